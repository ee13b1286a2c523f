#pragma once
// The start screen: the splash that covers the start, the entry screen that
// leads to the sign-in panel, and the one place every sign-in sends
// "GAME_LOGIN" from. Also the remembered sign-in at start and after a reconnect.
#include <QPointer>
#include <QWidget>

#include "core/ButtonHandler.h"
#include "platform/Engine.h"
#include "platform/Json.h"

class SigninUI;

class LoginUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<LoginUI> Inst;
    explicit LoginUI(QWidget* parent = nullptr);
    ~LoginUI() override;

    QWidget* splashUI = nullptr;
    QWidget* entryUI = nullptr;
    QPointer<SigninUI> signin;

    // Appends the device part and sends "GAME_LOGIN".
    static void GameLogin(Json data);
    // The device part, in wire order, appended to `data`.
    static void appendDevicePart(Json& data);
    void GuestLogin();
    void LoginUser();
    void RememberLogin();
    void showDashboard();
    void OpenLoginUI(const QString& str);
    void onButton(const QString& str) override;
    void HideSplash();

    // The start screen's own first frame: the offline dashboard or the splash.
    void firstFrame();

    // 1 shown, 0.001 out of sight.
    double scale() const { return scale_; }
    bool splashShown() const { return splashScale_ == 1; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    Routine rememberLoginRoutine();
    void setScale(double s);
    void build();

    double scale_ = 1;
    double splashScale_ = 1;
};
