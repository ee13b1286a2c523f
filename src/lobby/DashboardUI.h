#pragma once
// The lobby's hub, one of the two main screens that live for the whole run:
// header with balances, live player counts, footer tabs, the quick match, the
// wager-picker presets and every button that leads to another lobby screen.
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "core/ButtonHandler.h"
#include "platform/Engine.h"
#include "platform/Event.h"

class QFrame;
class QLabel;
class QPixmap;
class QVBoxLayout;
class QPushButton;
class IMGLoader;
class WagerUI;

class DashboardUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<DashboardUI> Inst;

    explicit DashboardUI(QWidget* parent = nullptr);
    ~DashboardUI() override;

    // --- view ---
    QLabel* _userId = nullptr;
    QLabel* _userName = nullptr;
    QLabel* _userChip = nullptr;
    QLabel* _userDiamonds = nullptr;
    QLabel* profilePic = nullptr;
    QLabel* playOnlineCount = nullptr;
    QLabel* playWithFriendsCount = nullptr;
    QLabel* snakeLadderCount = nullptr;
    std::vector<QPushButton*> footerBtns;  // 0 home, 1 buddies, 2 videos, 3 history, 4 store
    std::vector<QWidget*> footerBtnsSelected;
    QWidget* noInternetConnection = nullptr;
    QWidget* ParticlesObj = nullptr;

    // Chip and diamond flight paths, in the dashboard's own coordinates.
    std::vector<QPointF> _freeCoins, _freeDiamonds;
    bool _isChipsAnim = true;

    // --- entry points bound to controls ---
    void onButton(const QString& key) override;
    void OnPawnsPlayNow(int pawns);
    void OnTimeScoreBasePlay(const QString& type);
    void OnPlayNow(const QString& type = {});

    // --- called by other screens and the dispatcher ---
    void OpenDashboardUI(const QString& name);
    void SelectedFooterButtons(int index);
    // Raised with the selected footer tab; each tab's screen closes on another tab.
    static Event<int>& FooterSelected();
    // Raised by a footer tab's screen as it closes, with the tab's index: the footer goes back home.
    static Event<int>& TabClosed();
    // Another screen presses one of the dashboard's keys (the side menu, the play ground, free chips).
    static Event<const QString&>& KeyPressed();
    // The store grants chips or diamonds (true) through the dashboard's collect request.
    static Event<double, bool>& GrantAsked();
    void DashboardDataUI();
    void ImageUpdate();
    void PlayerCounts();
    void updateReqCount() {}
    // Asks the server for a reward once the link allows it; start with Engine::start.
    Routine UpdateUserChips(double bonus, bool isDiamonds);
    void getFreeCoins();
    // Count-up and flight of a collected bonus.
    void PathAnimation(int coin, bool isChips);

    // The selected footer tab.
    int selectedFooter() const { return selectedFooter_; }
    // Sprites of the running flight.
    int flyingSprites() const;
    // The running "no internet" banner.
    bool bannerShown() const;

    // A button by its key (tests and the picture grab press them like a player).
    QPushButton* button(const QString& key) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QString shownPicture_;  // the picture value the header loaded last
    void buildView();
    // The parts of the screen, top to bottom; each adds itself to `root`.
    void buildHeader(QVBoxLayout* root);  // picture, name and ID, chips, diamonds, settings
    QFrame* buildBalancePill(QFrame* header, QLabel** value, QPixmap (*pic)(int), const QString& key);
    void buildTitle(QVBoxLayout* root);  // the game's name over a sparkle
    void buildOnlineCard(QVBoxLayout* root);  // quick match, pawns-to-win presets, timed and scored
    void buildGameCards(QVBoxLayout* root);  // friends, Snake & Ladder, pass and play, play ground
    void buildShortcuts(QVBoxLayout* root);  // the row of small buttons
    void buildFooter(QVBoxLayout* root);  // the tabs
    void buildNoInternetBanner();  // the banner over the header while offline
    // Runs `fit` now and on every scale change while the screen lives.
    void scaled(std::function<void()> fit);
    // Sets the small buttons' font so every word fits its button.
    void fitSmallButtons();
    QPushButton* keyButton(QPushButton* b, const QString& key);
    void openWager(int pawnsToWin, const QString& modeType);
    void showCachedHeader();
    void showDefaultPicture();
    void buildPaths();
    void CollectValueUpdate(double v);
    Routine showNoInternet();
    bool blockedOffline();
    Routine CoinCollectAnimation(bool isChips);
    void launchSprite(bool isChips);
    void comingSoon();
    // Where the dashboard's popups go: the window's lobby layer.
    QWidget* popupLayer() const;

    int selectedFooter_ = 0;
    std::uint64_t showNoInternetRout = 0;
    std::map<QString, QPushButton*> buttons_;
    std::vector<QPushButton*> smallBtns_;
    // Balance when each kind of reward was asked for (chips, diamonds): the
    // reply's count-up starts there when the server has already credited it.
    double askedAt_[2] = {-1, -1};
    // A count-up owns its label until it ends; header refreshes wait for it.
    bool countingUp_[2] = {false, false};
    Tween countUp_[2];
    std::vector<QPointer<QWidget>> sprites_;
    IMGLoader* pictureLoader_ = nullptr;
};
