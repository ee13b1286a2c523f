#pragma once
// The one persistent alert with its six panels: a titled message, the quit
// question, the log-out question, the leave-table question, a rewarded-video
// offer and a permission request. Every button goes to onButton(key):
// "close", "continue", "leave", "exit", "logOut", "allow", "freechip".
#include <QPixmap>
#include <QPointer>

#include "core/PopupBase.h"

class QLabel;

class AlertUI : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<AlertUI> Inst;
    explicit AlertUI(QWidget* layer);

    // Labels.
    QLabel* title = nullptr;
    QLabel* Msg = nullptr;
    QLabel* ExitTxt = nullptr;
    QLabel* tableExitTxt = nullptr;
    QLabel* videoMessage = nullptr;
    QLabel* permissionText = nullptr;
    // The leave-table picture and its variants: 0 red, 1 the other.
    QLabel* tableExitImg = nullptr;
    QPixmap popupSprites[2];
    // Panels.
    QWidget* tableExitAlert = nullptr;
    QWidget* bgAlert = nullptr;
    QWidget* logoutAlert = nullptr;  // asks before logging out
    QWidget* videoAlert = nullptr;
    QWidget* permissionAlert = nullptr;
    QWidget* quitAlert = nullptr;  // asks before closing the program

    bool isTap = false;
    bool _isLogOut = false;
    bool isAlertOpen = false;
    bool quitAfterLeave = false;

    void InitAlert(const QString& msg, const QString& titleStr);
    void InitExitAlert();
    void InitLogOutAlert();
    // `quitAfter`: the window is closing; leaving the table also quits.
    void InitTableExitAlert(bool isRed, bool quitAfter = false);
    void InitVideoAlert(const QString& msg);
    void InitPermissionAlert(const QString& msg);

    void onButton(const QString& str) override;
    // Close at once, every panel.
    void CloseAlert();
    // Grants a random chips amount through the dashboard, then closes.
    void getFreeCoins();

    // The panel now showing, or null.
    QWidget* shownPanel() const;

    // The actions other screens own run by key through the ScreenRegistry:
    // "logOut", "grantChips" {"amount"}, "rewardAd", "quitApp" (default: quit),
    // and "endOfflineTable" for the leave question over the offline table.

protected:
    void onClosed() override;

private:
    QWidget* makePanel(QLabel** titleOut, QLabel** textOut, const QString& titleText,
                       const std::vector<std::pair<QString, QString>>& buttons, QLabel** pictureOut = nullptr);
    void hidePanels();
    void OpenAlert(QWidget* panel);
    void applyTexts();
    QLabel* exitTitle_ = nullptr;
    QLabel* logoutTitle_ = nullptr;
    QLabel* leaveTitle_ = nullptr;
    QLabel* videoTitle_ = nullptr;
    QLabel* permissionTitle_ = nullptr;
    QLabel* exitBody_ = nullptr;
};
