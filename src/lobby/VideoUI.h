#pragma once
// Help screens: the tutorial video list, an in-app player for one video, and
// the paged rules.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "core/ButtonHandler.h"
#include "lobby/LobbyList.h"
#include "lobby/LobbyReplies.h"
#include "platform/Json.h"

class VideoPlayback;
class QFrame;
class QLabel;

class VideoUI : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<VideoUI> Inst;
    explicit VideoUI(QWidget* layer);
    // Opens the list of a reply over the lobby; a list on screen stays as it is.
    static void openList(const VideoList& list);
    void InitList(const VideoList& list);
    void onButton(const QString& key) override;
    void OnClose() override;
};

namespace VideoCell {
inline const QString kNoDescription =
    "Discription Discription Discription Discription Discription Discription Discription Discription";
// A row for a video.
QFrame* Init(ListPopup* list, const VideoRow& row);
// Opens a video address with the system's link handler: http and https only.
bool onOptionClick(const QString& url);
}  // namespace VideoCell

// A full-window player for one video file or address.
class StreamVideo : public QWidget {
    Q_OBJECT
public:
    explicit StreamVideo(QWidget* parent);
    ~StreamVideo() override;
    void Init(const QString& videoPath);
    void onClose();
    void videoOver();

    QString videoPath;
    bool isShowAds = true;
    QLabel* image = nullptr;
    // Where the app keeps the videos it cached itself: the only files it may delete.
    static QString cacheFolder();

private:
    VideoPlayback* videoPlayer = nullptr;
};

// The rules, five pages leafed through with buttons or a swipe.
class RulesScript : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<RulesScript> Inst;
    static constexpr int kSwipePx = 150;
    explicit RulesScript(QWidget* parent);
    static RulesScript* open();

    void onButton(const QString& key) override;
    int page = 0;
    int noOfPage = 4;
    // The scroll position, 0 (first page) to 1 (last).
    double sb = 0;
    // A swipe from press to release of `dx` pixels.
    void swipe(int dx);
    // Opening and closing: the dimming fades and the card scales over kAnimSeconds.
    static constexpr double kAnimSeconds = 0.6;
    double blur() const { return blur_; }
    double cardScale() const { return scale_; }
    QFrame* card() const { return card_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void showPage();
    void close_();
    // Fades the dimming and scales the card from where they are to `to`, then runs `done`.
    void animate(double to, std::function<void()> done);
    void placeCard();
    QFrame* card_ = nullptr;
    QObject* anim_ = nullptr;  // owns the open and close tweens, apart from the page scroll
    double blur_ = 0, scale_ = 0;
    QLabel* pageTitle_ = nullptr;
    QLabel* pageText_ = nullptr;
    std::array<QLabel*, 5> rounds_{};
    int firstX_ = 0;
    bool closing_ = false;
};
