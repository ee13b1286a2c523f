#pragma once
// The lobby's settings panel: sound, music and vibration switches, the app
// version, links to the game's pages, the support form, the account-deletion
// notice and logout. It lives for the whole run and is shown by fading.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "core/ButtonHandler.h"
#include "core/Theme.h"

class QLabel;
class QVBoxLayout;
class QPushButton;

class SettingUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<SettingUI> Inst;
    explicit SettingUI(QWidget* parent = nullptr);
    ~SettingUI() override;

    QWidget* _UI = nullptr;
    QWidget *SoundOn = nullptr, *SoundOff = nullptr;
    QWidget *musicOn = nullptr, *musicOff = nullptr;
    QWidget *VibrateOn = nullptr, *VibrateOff = nullptr;
    QPushButton *fb = nullptr, *insta = nullptr, *x = nullptr, *youtube = nullptr;
    QLabel* version = nullptr;
    QPushButton* logOutBtn = nullptr;
    // English, Panjabi, Hindi: the order of GameLanguage.
    std::array<QPushButton*, 3> languageBtns{};
    QWidget* DeleteRequestPopup = nullptr;
    bool resetTap = false;
    int childIndex = 0;
    bool isSiblingChange = false;

    void InitUI(bool isSiblingChange);
    void onButton(const QString& key) override;
    void CloseSetting();
    Q_INVOKABLE void OnClose() { CloseSetting(); }
    void ResetTAP() { resetTap = false; }
    // The local logout; works with or without the panel.
    static void LogOut();

    // 1 open, 0.001 closed.
    double scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void build();
    // The card's parts, top to bottom; each adds itself to `v`.
    void buildSwitches(QVBoxLayout* v);  // sound, music and vibration
    void buildLanguages(QVBoxLayout* v);  // the three languages, each in its own script
    void buildLinks(QVBoxLayout* v);  // where to find us, the rules, contact, delete, log out
    void buildDeleteNotice();  // how to delete the account
    // A button of the card that answers through the panel's key handler.
    QPushButton* keyButton(const QString& text, const QString& key, Theme::Button kind = Theme::Button::Secondary,
                           QWidget* parent = nullptr);
    std::function<void(const QString&)> keyHandler();
    void refreshSwitches();
    void showLanguage();
    void openConfigLink(const QString& key);

    double scale_ = 0.001;
    QLabel* findUsOn_ = nullptr;
};
