/*
 * Draws the start and entry screens and turns start-up, reconnect and button events into either a
 * login request or a change of screen. The constructor builds the widgets and subscribes to the
 * events; configuration ready leads through RememberLogin to LoginUser, and GuestLogin builds the
 * payload that GameLogin completes and sends. The reply comes back as a "GAME_LOGIN" message,
 * which stores the server's token and, unless a table is being rejoined, takes the splash down.
 * Screen names announced through OnOpenUI reach OpenLoginUI, which shows this widget for "LoginUI"
 * and hides it for other names.
 */
#include "account/LoginUI.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "account/DownloadPopup.h"
#include "account/FirebaseManager.h"
#include "account/RegisterUI.h"
#include "account/SettingUI.h"
#include "account/SigninUI.h"
#include "core/AlertUI.h"
#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/SocketHandler.h"
#include "core/UiServices.h"
#include "core/UiWidgets.h"
#include "platform/DeviceInfo.h"
#include "platform/Prefs.h"
#include "platform/SecretStore.h"

namespace {
// The start screen's own art: four coloured corners of a board around a title.
class StartArt : public QWidget {
public:
    StartArt(QWidget* parent, bool splash) : QWidget(parent), splash_(splash) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        QRadialGradient bg(r.center(), std::max(r.width(), r.height()) * 0.75);
        bg.setColorAt(0, Theme::kBgTop);
        bg.setColorAt(1, Theme::kBgBottom);
        p.fillRect(r, bg);

        const double side = std::min(r.width(), r.height()) * 0.62;
        // The board sits higher on the entry screen, which leaves more room below it for the
        // buttons. On 400 x 800 the side is 248 and the top lies at 176 for the splash, 96 for the
        // entry screen.
        const QRectF board(r.center().x() - side / 2, r.height() * (splash_ ? 0.22 : 0.12), side, side);
        const QColor corners[4] = {QColor("#2e7bf0"), QColor("#e53935"), QColor("#2fb34a"), QColor("#f6c21b")};
        // Two cells of 0.42 leave a gap of 0.16 of the side between them, just the width of the
        // middle square drawn below. With a side of 500 the cells are 210, the gap is 80 and h is
        // 40.
        const double q = side * 0.42;
        const QRectF cells[4] = {{board.left(), board.top(), q, q},
                                 {board.right() - q, board.top(), q, q},
                                 {board.right() - q, board.bottom() - q, q, q},
                                 {board.left(), board.bottom() - q, q, q}};
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::kPanel);
        p.setPen(QPen(Theme::kPanelEdge, std::max(2.0, side * 0.015)));
        p.drawRoundedRect(board, side * 0.06, side * 0.06);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(corners[i]);
            p.drawRoundedRect(cells[i].adjusted(4, 4, -4, -4), q * 0.12, q * 0.12);
            p.setBrush(QColor(255, 255, 255, 230));
            p.drawEllipse(cells[i].center(), q * 0.22, q * 0.22);
            p.setBrush(corners[i].darker(115));
            p.drawEllipse(cells[i].center(), q * 0.12, q * 0.12);
        }
        // The home triangle in the middle.
        const QPointF c = board.center();
        const double h = side * 0.08;
        for (int i = 0; i < 4; ++i) {
            QPainterPath tri;
            const QPointF a[4] = {{c.x() - h, c.y() - h},
                                  {c.x() + h, c.y() - h},
                                  {c.x() + h, c.y() + h},
                                  {c.x() - h, c.y() + h}};
            tri.moveTo(c);
            tri.lineTo(a[i]);
            tri.lineTo(a[(i + 1) % 4]);
            tri.closeSubpath();
            // Corners run clockwise from the top left, and each triangle takes the colour of the
            // cell at its clockwise end: the top one (i = 0) is red like the top right cell. The
            // modulo brings the last triangle back to the first corner.
            p.setBrush(corners[(i + 1) % 4]);
            p.drawPath(tri);
        }

        QFont title = Theme::font(40, true);
        p.setFont(title);
        p.setPen(Theme::kGold);
        const QRectF titleRect(r.left(), board.bottom() + side * 0.08, r.width(), title.pixelSize() * 1.4);
        p.drawText(titleRect, Qt::AlignCenter,
                   DeviceInfo::productName().left(1).toUpper() + DeviceInfo::productName().mid(1));
        QFont sub = Theme::font(18);
        p.setFont(sub);
        p.setPen(Theme::kOnDark);
        p.drawText(QRectF(r.left(), titleRect.bottom(), r.width(), sub.pixelSize() * 1.8), Qt::AlignCenter,
                   splash_ ? LoginUI::tr("Loading...") : LoginUI::tr("Ludo  ·  Snake & Ladder"));
    }

private:
    bool splash_;
};
}  // namespace

LoginUI::LoginUI(QWidget* parent) : QWidget(parent) {
    Inst = this;
    build();
    GS::OnOpenUI().connect(this, [this](const QString& name) { OpenLoginUI(name); });
    CoreEvents::configReady().connect(this, [this] { RememberLogin(); });
    CoreEvents::reloginNeeded().connect(this, [this] { LoginUser(); });
    CoreEvents::forcedUpdate().connect(this, [] { DownloadPopup::Create(); });
    // A login that rejoins a table keeps the splash up until the table's snapshot
    // replaces it: neither the entry screen nor the lobby flashes in between.
    ScreenBus::on(this, "GAME_LOGIN", [this](const Json&, const Json&) {
        if (!GS::Inst || !GS::Inst->session().rejoining()) HideSplash();
    });
    // The server's token signs the remembered player in at the next start.
    ScreenBus::on(this, "GAME_LOGIN", [](const Json&, const Json& env) {
        // The token is read from the envelope, the second argument. A reply without one leaves the
        // stored token as it was.
        const QString token = Read::text(env, "token", "");
        if (token.isEmpty()) return;
        Secrets::set(Secrets::kLoginToken, token);
        Prefs::get().save();
    });
}

LoginUI::~LoginUI() = default;

void LoginUI::build() {
    setObjectName("LoginUI");
    entryUI = new StartArt(this, false);
    entryUI->setObjectName("entryUI");
    auto* v = new QVBoxLayout(entryUI);
    v->setContentsMargins(Theme::px(40), 0, Theme::px(40), Theme::px(56));
    v->setSpacing(Theme::px(14));
    v->addStretch(1);
    v->addWidget(Ui::keyButton(tr("Login with Mobile Number"), entryUI, "login", Theme::Button::Gold,
                               [this](const QString& key) { onButton(key); }));
    QPushButton* email = Ui::keyButton(tr("Register with E-mail"), entryUI, "register", Theme::Button::Secondary,
                                       [this](const QString& key) { onButton(key); });
    email->setObjectName("registerEmail");  // the sign-in panel has its own "register"
    v->addWidget(email);
    QLabel* note = Theme::plainLabel(tr("Play fair, have fun. Your number is only used to sign you in."), entryUI,
                                     Theme::Text::OnDark);
    note->setAlignment(Qt::AlignCenter);
    v->addWidget(note);

    // Created after the entry screen, so it lies above it; the splash comes last and covers both
    // until HideSplash.
    signin = new SigninUI(this);
    splashUI = new StartArt(this, true);
    splashUI->setObjectName("splashUI");
    splashUI->raise();
}

void LoginUI::resizeEvent(QResizeEvent*) {
    for (QWidget* w : {entryUI, static_cast<QWidget*>(signin.data()), splashUI})
        if (w) w->setGeometry(rect());
}

// Only exactly 1 shows the widget; the 0.001 that OpenLoginUI passes hides it, splash and panels
// included.
void LoginUI::setScale(double s) {
    scale_ = s;
    setVisible(s == 1);
}

// ------------------------------------------------------------ the login request
void LoginUI::appendDevicePart(Json& data) {
    // Both version fields carry the same version and both device fields the same identifier.
    // Assignment replaces fields of these names that the caller already set.
    const QString deviceType = DeviceInfo::kType;
    const QString version = DeviceInfo::appVersion();
    const QString id = DeviceInfo::deviceUniqueIdentifier();
    data["det"] = ss(deviceType);
    data["av"] = ss(version);
    data["iv"] = ss(version);
    data["firebaseTokenId"] = ss(FirebaseManager::tokenForLogin());
    data["DeviceId"] = ss(id);
    data["SerialNumber"] = ss(id);
    data["countryCode"] = ss(Prefs::get().getString("countryCode", "IN"));
}

void LoginUI::GameLogin(Json data) {
    // An array or string would fail when a named field is assigned, so anything but an object is
    // replaced by an empty one.
    if (!data.is_object()) data = Json::object();
    appendDevicePart(data);
    Ui::send("GAME_LOGIN", data);
}

void LoginUI::GuestLogin() {
    Json payload = Json::object();
    payload["un"] = "Guest";
    payload["ue"] = "EN";
    payload["ult"] = "guest";
    payload["mobile"] = ss(Secrets::get(Secrets::kMobile));
    // A new run has no token yet: the one the server issued last time goes with the request.
    if (GS::Inst && GS::Inst->session().token().isEmpty())
        GS::Inst->session().setToken(Secrets::get(Secrets::kLoginToken));
    GameLogin(payload);
}

void LoginUI::LoginUser() {
    // Checked here as well because reloginNeeded calls this directly, without the check in the
    // routine.
    if (!GS::Inst || GS::Inst->session().loginKind() != GameSession::Guest) return;
    GuestLogin();
    // The table on screen is asked for in the same burst, not a round trip after the reply.
    GS::Inst->rejoinAhead();
}

void LoginUI::RememberLogin() {
    // Stopping an earlier run first keeps a single routine waiting when the configuration becomes
    // ready again, so the two do not both go on to log in.
    Engine::get().stop(this, "RememberLogin");
    Engine::get().start(this, rememberLoginRoutine(), "RememberLogin");
}

// Polls for an open socket every 0.1 seconds without giving up, suspended between checks, then
// sends the remembered login or opens the entry screen. claimLogin is asked right before sending,
// so a login already claimed on this link is not sent twice.
Routine LoginUI::rememberLoginRoutine() {
    while (!(SocketHandler::Inst && SocketHandler::Inst->isSocketConnected())) co_await WaitRealSeconds{0.1};
    // Only a mobile (guest) login can be sent again; any other stored type
    // would leave the splash up for good, so it leads to the entry screen.
    if (GS::Inst && GS::Inst->session().loginKind() == GameSession::Guest) {
        // A re-login may already have signed in on this link.
        if (!SocketHandler::Inst || SocketHandler::Inst->claimLogin()) LoginUser();
    } else GS::OnOpenUI()("LoginUI");
}

// ------------------------------------------------------------ start-up
void LoginUI::firstFrame() {
    GS* gs = GS::Inst;
    if (!gs) return;
    // Online, the splash stays and the connection is looked at once more after a delay of 1.0;
    // offline, the dashboard opens at once, which hides this widget through OpenLoginUI.
    if (gs->networkReachable() && gs->isReachable)
        Engine::get().invoke(this, "showDashboard", 1.0, [this] { showDashboard(); });
    else GS::OnOpenUI()("Dashboard");
}

void LoginUI::showDashboard() {
    GS* gs = GS::Inst;
    // Acts only if the connection was lost during the wait; otherwise the splash stays until a
    // login reply or the entry screen removes it.
    if (gs && (!gs->networkReachable() || !gs->isReachable)) GS::OnOpenUI()("Dashboard");
}

void LoginUI::HideSplash() {
    // Both are set because splashShown reads the scale, not the widget's visibility.
    splashScale_ = 0;
    splashUI->setVisible(false);
}

void LoginUI::OpenLoginUI(const QString& str) {
    if (str == "LoginUI") {
        HideSplash();
        if (GS::Inst) GS::Inst->session().setState(UIState::Login);
        setScale(1);
        if (parentWidget()) raise();
    } else {
        // splashScale_ is left alone, so splashShown can stay true while the whole widget is
        // hidden by another screen.
        setScale(0.001);
    }
}

void LoginUI::onButton(const QString& str) {
    Ui::click();
    if (str == "login" && signin) signin->show();
    if (str == "register") RegisterUI::Open(this);
}
