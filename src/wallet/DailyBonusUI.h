#pragma once
// The daily bonus: the prize wheel, then a panel with the day's bonus and the
// total to collect. The server grants it: the collect waits for the link, asks
// once, and only a confirmation marks the bonus collected.
#include <QPointer>

#include "core/PopupBase.h"
#include "platform/Engine.h"

class QLabel;
class QPushButton;
class QFrame;
class SpinWheel;

class DailyBonusUI : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<DailyBonusUI> Inst;
    explicit DailyBonusUI(QWidget* layer);
    ~DailyBonusUI() override;
    static DailyBonusUI* open();

    void ShowWheel();
    void onButton(const QString& str) override;
    void ShowCollectPopup(bool isShow);
    void playAnim();
    void LoadDashboard();
    void OnClose() override { LoadDashboard(); }

    SpinWheel* Spinner = nullptr;
    QPushButton* btnSpin = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* errorText = nullptr;
    bool _isDailySpin = false;
    QFrame* CollectPopup = nullptr;
    QPushButton* collectBtn = nullptr;
    QLabel* bonusText = nullptr;
    QLabel* dayBonusText = nullptr;
    QLabel* totalText = nullptr;

    // Sent and waiting for the server's word.
    bool collecting() const { return collecting_; }
    static constexpr double kCollectWait = 20;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Routine sendWhenLinked(qint64 bonus);
    void onCollected();
    // The server said no, or nothing in time: the panel is as before the tap.
    void notCollected(const QString& why);
    void placeCollectPopup(double shown);
    void showStatus(const QString& text, bool ready);

    bool collecting_ = false;
    bool collected_ = false;
    double collectShown_ = 0;
    double chipsAtSend_ = 0;
    qint64 bonus_ = 0;
};
