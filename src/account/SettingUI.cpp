#include "account/SettingUI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "account/LoginUI.h"
#include "account/SupportPopup.h"
#include "core/GS.h"
#include "core/Language.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/SocketHandler.h"
#include "core/UiServices.h"
#include "core/UiWidgets.h"
#include "platform/DeviceInfo.h"
#include "platform/Prefs.h"
#include "platform/SecretStore.h"

namespace {
const double kTapGuard = 0.4;
}  // namespace

SettingUI::SettingUI(QWidget* parent) : QWidget(parent) {
    Inst = this;
    build();
    if (parentWidget()) childIndex = parentWidget()->children().indexOf(this);
    setVisible(false);
    // The log-out question of the shared alert, and a sign-in the server refused.
    ScreenRegistry::provide("logOut", [](const Json&) { LogOut(); });
    // The dashboard's gear opens the panel by key.
    ScreenRegistry::provide("setting", [self = QPointer<SettingUI>(this)](const Json&) {
        if (self) self->InitUI(false);
    });
    ScreenBus::onError(this, "GAME_LOGIN", [](const QString&, const Json&) { LogOut(); });
    // Signed out by the server: the panel goes with the session.
    for (const char* en : {"multiLogin", "userLogout"})
        ScreenBus::on(this, en, [this](const Json&, const Json&) { CloseSetting(); });
}

SettingUI::~SettingUI() = default;

void SettingUI::build() {
    setObjectName("SettingUI");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(Theme::px(26), Theme::px(26), Theme::px(26), Theme::px(26));
    outer->addStretch(1);
    _UI = Theme::panel(this);
    outer->addWidget(_UI);
    outer->addStretch(1);

    auto* v = new QVBoxLayout(_UI);
    v->setContentsMargins(Theme::px(20), Theme::px(12), Theme::px(20), Theme::px(20));
    v->setSpacing(Theme::px(12));
    v->addLayout(Ui::titleRow(_UI, tr("Settings"), keyHandler()));
    buildSwitches(v);
    buildLanguages(v);
    buildLinks(v);
    buildDeleteNotice();
}

std::function<void(const QString&)> SettingUI::keyHandler() {
    return [this](const QString& key) { onButton(key); };
}

QPushButton* SettingUI::keyButton(const QString& text, const QString& key, Theme::Button kind, QWidget* parent) {
    return Ui::keyButton(text, parent ? parent : this, key, kind, keyHandler());
}

void SettingUI::buildSwitches(QVBoxLayout* v) {
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(Theme::px(12));
    grid->setVerticalSpacing(Theme::px(10));
    auto addSwitch = [&](int row, const QString& name, const QString& key, QWidget** on, QWidget** off) {
        grid->addWidget(Theme::plainLabel(name, _UI, Theme::Text::Heading), row, 0);
        QPushButton* onB = keyButton(tr("ON"), key, Theme::Button::Primary);
        QPushButton* offB = keyButton(tr("OFF"), key, Theme::Button::Danger);
        for (QPushButton* b : {onB, offB}) {
            b->setMinimumWidth(Theme::px(96));
            grid->addWidget(b, row, 1, Qt::AlignRight);
        }
        *on = onB;
        *off = offB;
    };
    addSwitch(0, tr("Sound"), "sound", &SoundOn, &SoundOff);
    addSwitch(1, tr("Music"), "music", &musicOn, &musicOff);
    addSwitch(2, tr("Vibration"), "vibrate", &VibrateOn, &VibrateOff);
    v->addLayout(grid);
}

void SettingUI::buildLanguages(QVBoxLayout* v) {
    // The language, each named in its own script so a player finds theirs whatever is shown.
    // The heading on a line of its own: beside it, three names do not fit a phone's width.
    v->addWidget(Theme::plainLabel(tr("Language"), _UI, Theme::Text::Heading));
    auto* langRow = new QHBoxLayout();
    langRow->setSpacing(Theme::px(8));
    const char* const languageNames[3] = {"English", "ਪੰਜਾਬੀ", "हिन्दी"};
    for (int i = 0; i < 3; ++i) {
        languageBtns[size_t(i)] = keyButton(QString::fromUtf8(languageNames[i]), "language" + QString::number(i));
        langRow->addWidget(languageBtns[size_t(i)], 1);
    }
    v->addLayout(langRow);
    showLanguage();
}

void SettingUI::buildLinks(QVBoxLayout* v) {
    findUsOn_ = Theme::plainLabel(tr("Find us on"), _UI, Theme::Text::Caption);
    v->addWidget(findUsOn_);
    auto* links = new QGridLayout();
    fb = keyButton(tr("Facebook"), "fb");
    insta = keyButton(tr("Instagram"), "insta");
    x = keyButton(tr("X"), "x");
    youtube = keyButton(tr("YouTube"), "youTube");
    links->addWidget(fb, 0, 0);
    links->addWidget(insta, 0, 1);
    links->addWidget(x, 1, 0);
    links->addWidget(youtube, 1, 1);
    v->addLayout(links);

    auto* more = new QHBoxLayout();
    more->addWidget(keyButton(tr("How to play"), "rules"));
    more->addWidget(keyButton(tr("Contact us"), "contactUs"));
    v->addLayout(more);
    v->addWidget(keyButton(tr("Delete account"), "Request", Theme::Button::Icon), 0, Qt::AlignHCenter);

    logOutBtn = keyButton(tr("Logout"), "logout", Theme::Button::Danger);
    v->addWidget(logOutBtn);
    version = Theme::plainLabel("", _UI, Theme::Text::Caption);
    version->setAlignment(Qt::AlignCenter);
    v->addWidget(version);
}

void SettingUI::buildDeleteNotice() {
    DeleteRequestPopup = Theme::panel(this);
    DeleteRequestPopup->setObjectName("DeleteRequestPopup");
    auto* d = new QVBoxLayout(DeleteRequestPopup);
    d->setContentsMargins(Theme::px(18), Theme::px(18), Theme::px(18), Theme::px(18));
    d->addWidget(Theme::plainLabel(
        tr("To delete your account and its data, write to us from Contact us. Your balance and history will be "
           "removed for good."),
        DeleteRequestPopup, Theme::Text::Body));
    auto* dRow = new QHBoxLayout();
    dRow->addWidget(keyButton(tr("Later"), "later", Theme::Button::Secondary, DeleteRequestPopup));
    dRow->addWidget(keyButton(tr("OK"), "delete", Theme::Button::Primary, DeleteRequestPopup));
    d->addLayout(dRow);
    DeleteRequestPopup->setVisible(false);
}

void SettingUI::paintEvent(QPaintEvent*) { Ui::paintDim(this); }

void SettingUI::refreshSwitches() {
    GS* gs = GS::Inst;
    if (!gs) return;
    SoundOn->setVisible(gs->settings().sound());
    SoundOff->setVisible(!gs->settings().sound());
    musicOn->setVisible(gs->settings().music());
    musicOff->setVisible(!gs->settings().music());
    VibrateOn->setVisible(gs->settings().vibration());
    VibrateOff->setVisible(!gs->settings().vibration());
}

void SettingUI::InitUI(bool siblingChange) {
    GS* gs = GS::Inst;
    if (gs) gs->screenUIStack.push_back(this);
    version->setText(tr("Version : %1").arg(DeviceInfo::appVersion()));
    isSiblingChange = siblingChange;
    if (isSiblingChange && parentWidget()) raise();
    scale_ = 1;
    setVisible(true);
    refreshSwitches();
    DeleteRequestPopup->setVisible(false);
    Ui::fade(this, 0, 1, Ui::transition());
    resetTap = true;
    Engine::get().cancelInvoke(this, "ResetTAP");
    Engine::get().invoke(this, "ResetTAP", kTapGuard, [this] { ResetTAP(); });
    logOutBtn->setEnabled(gs && gs->session().state() == UIState::Dashboard);
    const Config* cfg = gs && gs->config() ? &*gs->config() : nullptr;
    fb->setVisible(cfg && !cfg->fb.isEmpty());
    insta->setVisible(cfg && !cfg->insta.isEmpty());
    x->setVisible(cfg && !cfg->x.isEmpty());
    youtube->setVisible(cfg && !cfg->yt.isEmpty());
    findUsOn_->setVisible(cfg && !(cfg->fb.isEmpty() && cfg->insta.isEmpty() && cfg->x.isEmpty() && cfg->yt.isEmpty()));
}

void SettingUI::openConfigLink(const QString& key) {
    GS* gs = GS::Inst;
    if (!gs || !gs->config()) return;
    const Config& c = *gs->config();
    const QString address = key == "fb"      ? c.fb
                            : key == "insta" ? c.insta
                            : key == "x"     ? c.x
                            : key == "yt"    ? c.yt
                                             : c.tutorialUrl;
    Ui::openLink(address);
}

void SettingUI::showLanguage() {
    const int now = int(Language::current());
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = languageBtns[size_t(i)];
        b->setProperty("kind", i == now ? "primary" : "secondary");
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

void SettingUI::onButton(const QString& key) {
    if (resetTap) return;
    Ui::click();
    if (key == "sound") {
        Ui::toggle(Ui::Setting::Sound);
        refreshSwitches();
    } else if (key == "music") {
        Ui::toggle(Ui::Setting::Music);
        refreshSwitches();
    } else if (key == "vibrate") {
        Ui::toggle(Ui::Setting::Vibration);
        refreshSwitches();
    } else if (key.startsWith("language")) {
        const int n = key.mid(8).toInt();
        if (n >= 0 && n <= 2 && GameLanguage(n) != Language::current()) Language::choose(GameLanguage(n));
        showLanguage();
    } else if (key == "logout") {
        Ui::confirmLogout();
    } else if (key == "close") {
        CloseSetting();
    } else if (key == "contactUs") {
        SupportPopup::Open(MainWindow::lobbyLayer());
        CloseSetting();
    } else if (key == "fb" || key == "insta" || key == "x") {
        openConfigLink(key);
    } else if (key == "youTube") {
        openConfigLink("yt");
    } else if (key == "rules" || key == "view") {
        openConfigLink("tutorialUrl");
    } else if (key == "Request") {
        DeleteRequestPopup->setVisible(true);
        DeleteRequestPopup->raise();
        const int w = std::min(width() - Theme::px(40), Theme::px(380));
        DeleteRequestPopup->setFixedWidth(w);
        DeleteRequestPopup->adjustSize();
        DeleteRequestPopup->move((width() - w) / 2, (height() - DeleteRequestPopup->height()) / 2);
    } else if (key == "later" || key == "delete") {
        DeleteRequestPopup->setVisible(false);
    }
}

void SettingUI::CloseSetting() {
    if (scale_ != 1) return;
    resetTap = true;
    Ui::fade(this, 1, 0, Ui::transition(), [this] {
        scale_ = 0.001;
        setVisible(false);
        if (isSiblingChange && parentWidget()) {
            // Back to its own place among its siblings.
            const auto& sibs = parentWidget()->children();
            if (childIndex + 1 < sibs.size())
                if (auto* next = qobject_cast<QWidget*>(sibs.at(childIndex + 1))) stackUnder(next);
        }
    });
    Engine::get().cancelInvoke(this, "ResetTAP");
    Engine::get().invoke(this, "ResetTAP", Ui::transition(), [this] { ResetTAP(); });
    if (GS::Inst) GS::Inst->RemoveScreen("SettingUI");
}

void SettingUI::LogOut() {
    auto& p = Prefs::get();
    Secrets::remove(Secrets::kMobile);
    Secrets::remove(Secrets::kLoginToken);
    p.setInt("session", 0);
    p.save();
    GS* gs = GS::Inst;
    // A signed-in link would keep bringing the old account's pushes: close it
    // so the server ends that session. The reconnect that follows finds the
    // entry screen and sends no login.
    const bool signedIn = gs && !gs->session().token().isEmpty();
    if (gs) {
        gs->session().setLoginKind(GameSession::None);
        gs->session().setToken({});
    }
    GS::OnOpenUI()("LoginUI");
    // Logout is confirmed from an alert above the panel, so the panel is not on
    // top of the back stack when it closes: drop its entry, or the first back
    // press on the entry screen would only close the already hidden panel.
    if (gs && Inst) std::erase(gs->screenUIStack, QPointer<QObject>(Inst.data()));
    if (Inst) Inst->CloseSetting();
    if (signedIn && SocketHandler::Inst) SocketHandler::Inst->CloseSoft();
}
