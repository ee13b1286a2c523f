#include "account/SettingUI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "account/AccountUi.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "platform/DeviceInfo.h"
#include "platform/Prefs.h"

namespace {
const double kTapGuard = 0.4;

const char* kStyle = R"(
QLabel { color: #ffffff; font-size: 16px; }
QLabel[role="title"] { font-size: 22px; font-weight: bold; }
QLabel[role="version"] { color: #b8c6ee; font-size: 13px; }
QPushButton { border-radius: 10px; padding: 8px 14px; font-size: 15px; font-weight: bold;
              background: #ffb300; color: #3a2300; }
QPushButton:disabled { background: #8a7a55; color: #514630; }
QPushButton[role="on"] { background: #2fb34a; color: #ffffff; min-width: 64px; }
QPushButton[role="off"] { background: #5b6785; color: #dfe5f5; min-width: 64px; }
QPushButton[role="link"] { background: #e8eefc; color: #1d327a; min-width: 40px; }
QPushButton[role="plain"] { background: transparent; color: #ffd54a; text-decoration: underline; }
QPushButton[role="close"] { background: transparent; color: #ffffff; font-size: 20px; padding: 2px 8px; }
QWidget#DeleteRequestPopup { background: #14245a; border: 2px solid #9fb8ff; border-radius: 14px; }
)";
}  // namespace

SettingUI::SettingUI(QWidget* parent) : QWidget(parent) {
    Inst = this;
    build();
    if (parentWidget()) childIndex = parentWidget()->children().indexOf(this);
    setVisible(false);
}

SettingUI::~SettingUI() = default;

void SettingUI::build() {
    setObjectName("SettingUI");
    setStyleSheet(kStyle);
    auto key = [this](QPushButton* b, const QString& k) {
        b->setObjectName(k);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, k] { OnSettingBtnClick(k); });
        return b;
    };
    auto button = [&](const QString& text, const QString& k, const QString& role = {}) {
        auto* b = new QPushButton(text);
        if (!role.isEmpty()) b->setProperty("role", role);
        return key(b, k);
    };

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(28, 28, 28, 28);
    outer->addStretch(1);
    _UI = new QWidget(this);
    outer->addWidget(_UI);
    outer->addStretch(1);

    auto* v = new QVBoxLayout(_UI);
    v->setContentsMargins(22, 14, 22, 22);
    v->setSpacing(12);
    auto* top = new QHBoxLayout();
    auto* title = new QLabel("Settings");
    title->setProperty("role", "title");
    top->addWidget(title, 1);
    top->addWidget(button(QStringLiteral("✕"), "close", "close"));
    v->addLayout(top);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    auto addSwitch = [&](int row, const QString& name, const QString& k, QWidget** on, QWidget** off) {
        grid->addWidget(new QLabel(name), row, 0);
        auto* onB = button("ON", k, "on");
        auto* offB = button("OFF", k, "off");
        grid->addWidget(onB, row, 1);
        grid->addWidget(offB, row, 1);
        *on = onB;
        *off = offB;
    };
    addSwitch(0, "Sound", "sound", &SoundOn, &SoundOff);
    addSwitch(1, "Music", "music", &musicOn, &musicOff);
    addSwitch(2, "Vibration", "vibrate", &VibrateOn, &VibrateOff);
    v->addLayout(grid);

    auto* findUs = new QLabel("Find us on");
    v->addWidget(findUs);
    auto* links = new QHBoxLayout();
    fb = button("Facebook", "fb", "link");
    insta = button("Instagram", "insta", "link");
    x = button("X", "x", "link");
    youtube = button("YouTube", "youTube", "link");
    for (QPushButton* b : {fb, insta, x, youtube}) links->addWidget(b);
    v->addLayout(links);

    auto* more = new QHBoxLayout();
    more->addWidget(button("How to play", "rules", "plain"));
    more->addWidget(button("Contact us", "contactUs", "plain"));
    more->addWidget(button("Delete account", "Request", "plain"));
    v->addLayout(more);

    logOutBtn = button("Logout", "logout");
    v->addWidget(logOutBtn);
    version = new QLabel();
    version->setProperty("role", "version");
    version->setAlignment(Qt::AlignCenter);
    v->addWidget(version);

    DeleteRequestPopup = new QWidget(this);
    DeleteRequestPopup->setObjectName("DeleteRequestPopup");
    DeleteRequestPopup->setAttribute(Qt::WA_StyledBackground, true);
    auto* d = new QVBoxLayout(DeleteRequestPopup);
    d->setContentsMargins(18, 18, 18, 18);
    auto* msg = new QLabel(
        "To delete your account and its data, write to us from Contact us. Your balance and history will be "
        "removed for good.");
    msg->setWordWrap(true);
    d->addWidget(msg);
    auto* dRow = new QHBoxLayout();
    dRow->addWidget(button("Later", "later"));
    dRow->addWidget(button("OK", "delete"));
    d->addLayout(dRow);
    DeleteRequestPopup->setVisible(false);
}

void SettingUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(8, 14, 32, 170));
    const QRectF r = QRectF(_UI->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor("#3457b8"));
    g.setColorAt(1, QColor("#1d327a"));
    p.setBrush(g);
    p.setPen(QPen(QColor("#9fb8ff"), 2));
    p.drawRoundedRect(r, 18, 18);
}

void SettingUI::refreshSwitches() {
    GS* gs = GS::Inst;
    if (!gs) return;
    SoundOn->setVisible(gs->isSound);
    SoundOff->setVisible(!gs->isSound);
    musicOn->setVisible(gs->isMusic);
    musicOff->setVisible(!gs->isMusic);
    VibrateOn->setVisible(gs->isVibrate);
    VibrateOff->setVisible(!gs->isVibrate);
}

void SettingUI::InitUI(bool siblingChange) {
    GS* gs = GS::Inst;
    if (gs) gs->screenUIStack.push_back(this);
    version->setText("Version : " + DeviceInfo::appVersion());
    isSiblingChange = siblingChange;
    if (isSiblingChange && parentWidget()) raise();
    scale_ = 1;
    setVisible(true);
    refreshSwitches();
    DeleteRequestPopup->setVisible(false);
    AccountUi::fade(this, 0, 1, AccountUi::transition());
    resetTap = true;
    Engine::get().cancelInvoke(this, "ResetTAP");
    Engine::get().invoke(this, "ResetTAP", kTapGuard, [this] { ResetTAP(); });
    logOutBtn->setEnabled(gs && gs->currentState == UIState::Dashboard);
    const Config* cfg = gs && gs->_config ? &*gs->_config : nullptr;
    fb->setVisible(cfg && !cfg->fb.isEmpty());
    insta->setVisible(cfg && !cfg->insta.isEmpty());
    x->setVisible(cfg && !cfg->x.isEmpty());
    youtube->setVisible(cfg && !cfg->yt.isEmpty());
}

void SettingUI::openConfigLink(const QString& key) {
    GS* gs = GS::Inst;
    if (!gs || !gs->_config) return;
    const Config& c = *gs->_config;
    const QString address = key == "fb" ? c.fb : key == "insta" ? c.insta : key == "x" ? c.x
                          : key == "yt" ? c.yt : c.tutorialUrl;
    AccountUi::openLink(address);
}

void SettingUI::OnSettingBtnClick(const QString& key) {
    if (resetTap) return;
    AccountUi::click();
    GS* gs = GS::Inst;
    if (key == "sound") {
        if (gs) gs->isSound = !gs->isSound;
        refreshSwitches();
    } else if (key == "music") {
        if (gs) gs->isMusic = !gs->isMusic;
        refreshSwitches();
        if (gs) AccountUi::applyMusic(gs->isMusic);
    } else if (key == "vibrate") {
        if (gs) gs->isVibrate = !gs->isVibrate;
        refreshSwitches();
    } else if (key == "logout") {
        AccountUi::confirmLogout();
    } else if (key == "close") {
        CloseSetting();
    } else if (key == "contactUs") {
        // The support form opens here once it exists (SupportPopup under the lobby).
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
        DeleteRequestPopup->adjustSize();
        DeleteRequestPopup->move((width() - DeleteRequestPopup->width()) / 2,
                                 (height() - DeleteRequestPopup->height()) / 2);
    } else if (key == "later" || key == "delete") {
        DeleteRequestPopup->setVisible(false);
    }
}

void SettingUI::CloseSetting() {
    if (scale_ != 1) return;
    resetTap = true;
    AccountUi::fade(this, 1, 0, AccountUi::transition(), [this] {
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
    Engine::get().invoke(this, "ResetTAP", AccountUi::transition(), [this] { ResetTAP(); });
    if (GS* gs = GS::Inst) {
        auto& stack = gs->screenUIStack;
        if (!stack.empty() && stack.back() == this) stack.pop_back();
    }
}

void SettingUI::LogOut() {
    auto& p = Prefs::get();
    p.deleteKey("mobile");
    p.setInt("session", 0);
    p.save();
    GS* gs = GS::Inst;
    // A signed-in link would keep bringing the old account's pushes: close it
    // so the server ends that session. The reconnect that follows finds the
    // entry screen and sends no login.
    const bool signedIn = gs && !gs->_tmpToken.isEmpty();
    if (gs) {
        gs->session = GameSession::None;
        gs->_tmpToken.clear();
    }
    GS::OnOpenUI()("LoginUI");
    if (Inst) Inst->CloseSetting();
    if (signedIn && SocketHandler::Inst) SocketHandler::Inst->CloseSoft();
}
