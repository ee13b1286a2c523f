#pragma once
// The private-message panel for one seat: it slides up over a dimmed
// background and back down, and sends nothing yet. Its message row and its
// stake chip are the pieces the panel will show once messages exist.
#include <QFrame>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/ButtonHandler.h"
#include "platform/Json.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

// One message: the player's picture and text on one side, the other seat's on the other.
class PrivateChatRend : public QFrame {
    Q_OBJECT
public:
    explicit PrivateChatRend(QWidget* parent);
    // No message reaches the panel yet: the row keeps what it shows.
    void InitMsg(const Json&) {}

    QLabel *profile = nullptr, *oppoProfile = nullptr;
    QLabel *msgtext = nullptr, *oppoMsgText = nullptr;
};

// A stake chip of a gift: its amount as a plain number; a tap uses it up.
class PrivateBetCell : public QFrame {
    Q_OBJECT
public:
    explicit PrivateBetCell(QWidget* parent);
    void Init(double value);
    void onClick();

    double amount = 0;
    QLabel* valueText = nullptr;
    QPushButton* btn = nullptr;
};

class PrivateMessageUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<PrivateMessageUI> Inst;
    // The slides: up with the fade in, down faster than the fade out.
    static constexpr double kFadeSeconds = 0.6, kOpenSlideSeconds = 0.6, kCloseSlideSeconds = 0.5;
    static constexpr double kStakes[] = {10, 50, 100, 500};

    explicit PrivateMessageUI(QWidget* layer);
    // Shows the panel for one seat (the same panel every time).
    static PrivateMessageUI* OpenScreen(int toSi);
    void onButton(const QString& key) override;

    // The dimming, 0 clear to 1 shown, and where the card is between its two places.
    double ValueUpdateAlpha() const { return alpha_; }
    bool isShown() const { return shown_; }
    // The card's top when shown (topRef) and when put away below the window (bottomRef).
    int topRef() const;
    int bottomRef() const;

    int _toSi = -1;
    QFrame* popUp = nullptr;
    QWidget* container = nullptr;
    std::vector<PrivateBetCell*> stakes;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void OnClose();
    void CloseScreen();
    void slideTo(int y, double seconds, bool opening);
    void setAlpha(double v);
    void placeCard(int y);

    double alpha_ = 0;
    bool shown_ = false;
};
