/*
 * Builds the lobby's main screen in code and turns its button presses into screens, wager pickers
 * and server requests. Keyed buttons and keys raised by other screens meet in onButton(), which
 * checks the connection, then tries the footer tabs, ScreenRegistry and its own few cases. The
 * pawn, timed and scored presets go through openWager(), while the quick match sends its request
 * directly. Labels are filled from the GS session, or from Prefs when the dashboard opens offline.
 * A reward is a round trip: UpdateUserChips() sends "collectBonus" and the reply handler starts
 * PathAnimation().
 */
#include "lobby/DashboardUI.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/AdsManager.h"
#include "core/AlertUI.h"
#include "core/CoreEvents.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/LobbyArt.h"
#include "lobby/LobbyReplies.h"
#include "lobby/TableRequest.h"
#include "lobby/WagerUI.h"
#include "platform/Prefs.h"
#include "platform/ShareSheet.h"

namespace {
// Keys whose screens may not be part of this client: unless a subsystem
// provides them (ScreenRegistry), they answer "Coming Soon" rather than doing nothing.
const char* const kComingSoon[] = {"buddies",
                                   "video",
                                   "playWithFriendsHistory",
                                   "coins",
                                   "diamonds",
                                   "profile",
                                   "refer",
                                   "wallet",
                                   "addMoney",
                                   "transferToFriend",
                                   "notification",
                                   "friendrequest",
                                   "request",
                                   "playGround",
                                   "contactUs",
                                   "youTube",
                                   "help",
                                   "leaderboard",
                                   "dailyBonus"};

// A free function has no tr(), so the translation context is named by hand; it must stay
// "DashboardUI" to share the class's translations. countText(20) gives "Players: 20" when
// untranslated.
QString countText(int n) { return QCoreApplication::translate("DashboardUI", "Players: %1").arg(n); }
}  // namespace

// The view is built before the events are connected, because the handlers write to its labels,
// footer buttons and picture loader without checking them for null.
DashboardUI::DashboardUI(QWidget* parent) : QWidget(parent) {
    Inst = this;
    setObjectName("DashboardUI");
    buildView();
    // Out of sight until the "Dashboard" broadcast, even once the window shows.
    hide();
    // Listens for the whole run; the screen itself is never destroyed.
    GS::OnOpenUI().connect(this, [this](const QString& name) { OpenDashboardUI(name); });
    // The alert's rewarded-video offer grants its chips through the dashboard.
    // The store grants diamonds the same way ({"diamonds": true}).
    ScreenRegistry::provide("grantChips", [self = QPointer<DashboardUI>(this)](const Json& args) {
        // A request without an amount falls back to 0. This path grants chips only; diamonds come
        // through GrantAsked(). The QPointer turns a late call into a no-op once the dashboard is
        // gone.
        const double amount = Read::number(args, "amount", 0);
        if (self) Engine::get().start(self, self->UpdateUserChips(amount, false), "UpdateUserChips");
    });
    GrantAsked().connect(this, [this](double amount, bool isDiamonds) {
        Engine::get().start(this, UpdateUserChips(amount, isDiamonds), "UpdateUserChips");
    });
    // A key pressed by another screen takes the same path as a real click, so it gets the same
    // click call, offline check and tab selection.
    KeyPressed().connect(this, [this](const QString& key) { onButton(key); });
    // The index of the closing tab is ignored: whichever tab closes, the footer returns to home.
    TabClosed().connect(this, [this](int) { SelectedFooterButtons(0); });
    CoreEvents::headerChanged().connect(this, [this] {
        DashboardDataUI();
        // A new picture value (an avatar, an upload, none) is loaded; the same one is not fetched again.
        if (GS::Inst && GS::Inst->session().player().profilePicUrl != shownPicture_) ImageUpdate();
    });
    // Subscribed before any wager picker exists, so the dashboard hears the counts first.
    CoreEvents::playerCountsChanged().connect(this, [this] { PlayerCounts(); });
    // The second half of UpdateUserChips(): the bonus is shown from the server's reply, not from
    // the amount that was asked for.
    ScreenBus::on(this, "collectBonus", [this](const Json& reply, const Json&) {
        const CollectedBonus bonus = CollectedBonus::from(reply);
        PathAnimation(bonus.amount, bonus.chips);
    });
}

DashboardUI::~DashboardUI() = default;

// Registers the button under its key and routes its clicks to onButton(). The key is also the
// object name. A second button with the same key would replace the first in buttons_, though both
// would still react to clicks.
QPushButton* DashboardUI::keyButton(QPushButton* b, const QString& key) {
    buttons_[key] = b;
    b->setObjectName(key);
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QPushButton::clicked, this, [this, key] { onButton(key); });
    return b;
}

// Looks the key up with find() rather than operator[], which would insert a null entry for an
// unknown key and cannot be used in a const method. Footer tabs are found as "tab_home",
// "tab_coins" and so on.
QPushButton* DashboardUI::button(const QString& key) const {
    auto it = buttons_.find(key);
    return it == buttons_.end() ? nullptr : it->second;
}

// The callback outlives the build method that registers it, so it must capture its widgets and
// layouts by value. Capturing a builder's local pointer by reference would leave it dangling at
// the next scale change.
void DashboardUI::scaled(std::function<void()> fit) { LobbyArt::onScale(this, std::move(fit)); }

// Adds the parts to the root layout from top to bottom; the three equal stretches share the spare
// height between the title block, the cards, the shortcuts and the footer. The banner alone stays
// out of the layout, so it can float over the header without pushing anything down.
void DashboardUI::buildView() {
    auto* root = new QVBoxLayout(this);
    scaled([root] {
        root->setContentsMargins(Theme::px(10), Theme::px(8), Theme::px(10), 0);
        root->setSpacing(Theme::px(8));
    });
    buildHeader(root);
    buildTitle(root);
    buildOnlineCard(root);
    root->addStretch(1);
    buildGameCards(root);
    root->addStretch(1);
    buildShortcuts(root);
    root->addStretch(1);
    buildFooter(root);
    buildNoInternetBanner();
    // Last, so the new sizes are laid out before the words are fitted.
    scaled([this] {
        layout()->activate();
        fitSmallButtons();
    });
    // Has to follow buildFooter(), which fills the button and marker lists this call walks. It
    // also raises FooterSelected() with 0.
    SelectedFooterButtons(0);
}

void DashboardUI::buildHeader(QVBoxLayout* root) {
    auto* header = new QFrame(this);
    header->setObjectName("header");
    auto* hl = new QHBoxLayout(header);
    profilePic = new QLabel(header);
    scaled([=, this] {
        Theme::fill(header, QColor(40, 6, 2, 150), Theme::px(14));
        hl->setContentsMargins(Theme::px(8), Theme::px(6), Theme::px(8), Theme::px(6));
        hl->setSpacing(Theme::px(6));
        profilePic->setFixedSize(Theme::px(48), Theme::px(48));
        // An uploaded picture is square: shown round like the avatars.
        profilePic->setMask(QRegion(0, 0, Theme::px(48), Theme::px(48), QRegion::Ellipse));
        // The corner radius is half the picture's side, which makes the frame a circle that
        // matches the elliptical mask.
        Theme::pictureFrame(profilePic, Theme::px(2), Theme::px(48) / 2);
    });
    profilePic->setAlignment(Qt::AlignCenter);
    // The label stretches whatever pixmap it is given, so pictures of different sizes all fill the
    // same square.
    profilePic->setScaledContents(true);
    pictureLoader_ = new IMGLoader(profilePic);
    pictureLoader_->Clear();  // the default picture until the player's own arrives
    // The picture and the name together are the "profile" key.
    auto* me = keyButton(new QPushButton(header), "profile");
    me->setFlat(true);
    Theme::bareButton(me);
    me->setMinimumWidth(1);
    auto* meRow = new QHBoxLayout(me);
    meRow->setContentsMargins(0, 0, 0, 0);
    meRow->setSpacing(Theme::px(6));
    // A button does not size itself by its layout: it is as tall as the picture.
    scaled([=] { me->setMinimumHeight(Theme::px(50)); });
    meRow->addWidget(profilePic);
    auto* who = new QVBoxLayout;
    who->setSpacing(0);
    _userName = Theme::label(tr("Player"), header, 16, true, Theme::kOnDark);
    _userId = Theme::label(tr("ID : "), header, 13, false, Theme::kOnDarkSoft);
    // In a narrow window the name gives way first, so the balances stay whole.
    _userName->setMinimumWidth(1);
    _userId->setMinimumWidth(1);
    who->addWidget(_userName);
    who->addWidget(_userId);
    meRow->addLayout(who, 1);
    hl->addWidget(me, 1);
    // The pill creates the label and stores it through the pointer, so _userChip and _userDiamonds
    // stay null until these two calls. Both "+" keys lead to footer tab 4 in onButton().
    hl->addWidget(buildBalancePill(header, &_userChip, &LobbyArt::coin, "coins"));
    hl->addWidget(buildBalancePill(header, &_userDiamonds, &LobbyArt::diamond, "diamonds"));
    auto* gear = keyButton(new QPushButton(QString::fromUtf8("\u2699"), header), "setting");
    scaled([=] {
        Theme::roundButton(gear, Theme::px(34),
                           {.fill = Theme::kGold,
                            .text = Theme::kInk,
                            .rim = Theme::kPanelEdge,
                            .fontPx = Theme::px(20),
                            .rimPx = Theme::px(2)});
    });
    hl->addWidget(gear);
    root->addWidget(header);
}

// A balance in the header: its picture, its value and a "+" that opens its store.
QFrame* DashboardUI::buildBalancePill(QFrame* header, QLabel** value, QPixmap (*pic)(int), const QString& key) {
    auto* box = new QFrame(header);
    box->setObjectName("pill");
    auto* l = new QHBoxLayout(box);
    auto* icon = new QLabel(box);
    l->addWidget(icon);
    // The label goes to the caller's member and to a local copy. The scale callback below uses the
    // copy, so it needs no second look through the caller's pointer.
    QLabel* v = *value = Theme::label("0", box, 14, true, Theme::kOnDark);
    l->addWidget(v);
    auto* plus = keyButton(new QPushButton("+", box), key);
    l->addWidget(plus);
    scaled([=] {
        Theme::fill(box, QColor(0, 0, 0, 110), Theme::px(12));
        l->setContentsMargins(Theme::px(4), Theme::px(2), Theme::px(2), Theme::px(2));
        l->setSpacing(Theme::px(4));
        icon->setPixmap(pic(Theme::px(22)));
        // The minimum width keeps the pill from shrinking around a short value such as "0"; longer
        // balances can still widen it.
        v->setMinimumWidth(Theme::px(44));
        Theme::roundButton(plus, Theme::px(22),
                           {.fill = Theme::kGreen,
                            .text = Qt::white,
                            .rim = QColor(0x1b, 0x6a, 0x27),
                            .fontPx = Theme::px(15),
                            .rimPx = 1,
                            .bold = true});
    });
    return box;
}

void DashboardUI::buildTitle(QVBoxLayout* root) {
    auto* title = Theme::label(tr("LUDO"), this, 48, true, Theme::kGold);
    title->setAlignment(Qt::AlignCenter);
    root->addWidget(title);
    auto* sparkle = Theme::label(QString::fromUtf8("\u2726  \u2727  \u2726"), this, 14, false, "#ffe6a0");
    sparkle->setAlignment(Qt::AlignCenter);
    ParticlesObj = sparkle;
    root->addWidget(ParticlesObj);
}

// The buttons on this card are entered in buttons_ by hand instead of through keyButton(), because
// each one calls its own play handler and must not also reach onButton().
void DashboardUI::buildOnlineCard(QVBoxLayout* root) {
    auto* online = new QFrame(this);
    online->setObjectName("online");
    auto* ol = new QVBoxLayout(online);
    auto* ot = new QHBoxLayout;
    ot->addWidget(Theme::label(tr("Play Online"), online, 20, true), 1);
    playOnlineCount = Theme::label(countText(0), online, 15, true, Theme::kGreen);
    ot->addWidget(playOnlineCount);
    ol->addLayout(ot);
    auto* quick = new QPushButton(tr("QUICK MATCH"), online);
    quick->setObjectName("quickMatch");
    buttons_["quickMatch"] = quick;
    connect(quick, &QPushButton::clicked, this, [this] { OnPlayNow("quick"); });
    ol->addWidget(quick);
    auto* pawnsRow = new QHBoxLayout;
    // Keys run from "goti1" to "goti4". The loop variable is captured by value in both lambdas, so
    // each button keeps its own pawn count after the loop has moved on.
    for (int pawns = 1; pawns <= 4; ++pawns) {
        auto* b = new QPushButton(pawns == 1 ? tr("1 Pawn") : tr("%1 Pawns").arg(pawns), online);
        const QString key = "goti" + QString::number(pawns);
        b->setObjectName(key);
        // Dark letters on the yellow pawn's card.
        const QColor text = pawns == 4 ? Theme::kInk : QColor();
        scaled([=] {
            b->setMinimumHeight(Theme::px(40));
            // Picker colours count from 0 and pawns from 1, so the 4 Pawns button takes colour 3.
            // The default QColor passed for the other three is an invalid colour, meaning no text
            // colour was chosen here.
            Theme::cardButton(b, LobbyArt::pickerColor(pawns - 1), Theme::px(17), text);
        });
        buttons_[key] = b;
        connect(b, &QPushButton::clicked, this, [this, pawns] { OnPawnsPlayNow(pawns); });
        pawnsRow->addWidget(b);
    }
    ol->addLayout(pawnsRow);
    auto* tsRow = new QHBoxLayout;
    for (const auto& [k, text] : {std::pair<QString, QString>{"timeBase", tr("Time Based")},
                                  std::pair<QString, QString>{"scoreBase", tr("Score Based")}}) {
        const QString key = k;  // clang 14 cannot capture a structured binding
        auto* b = new QPushButton(text, online);
        b->setObjectName(key);
        scaled([=] {
            b->setMinimumHeight(Theme::px(36));
            Theme::cardButton(b, Theme::kBanner, Theme::px(17));
        });
        buttons_[key] = b;
        connect(b, &QPushButton::clicked, this, [this, key] { OnTimeScoreBasePlay(key); });
        tsRow->addWidget(b);
    }
    ol->addLayout(tsRow);
    scaled([=] {
        Theme::fill(online, Theme::kPanel, Theme::px(16), Theme::px(3), Theme::kPanelEdge);
        ol->setContentsMargins(Theme::px(10), Theme::px(8), Theme::px(10), Theme::px(10));
        ol->setSpacing(Theme::px(6));
        ot->setSpacing(Theme::px(6));
        pawnsRow->setSpacing(Theme::px(6));
        tsRow->setSpacing(Theme::px(6));
        quick->setMinimumHeight(Theme::px(48));
        Theme::cardButton(quick, Theme::kGreen, Theme::px(18));
    });
    root->addWidget(online);
}

void DashboardUI::buildGameCards(QVBoxLayout* root) {
    auto* grid = new QGridLayout;
    scaled([=] { grid->setSpacing(Theme::px(8)); });
    // Creates one card and, when count is not null, a live player label that is handed back
    // through it; the two cards without a count pass nullptr. The colour arrives by reference, but
    // the scale callback's [=] copies the QColor itself, so it stays valid after the call.
    auto card = [&](const QString& key, const QString& text, const QColor& c, QLabel** count, int row, int col) {
        auto* b = keyButton(new QPushButton(this), key);
        auto* bl = new QVBoxLayout(b);
        bl->setSpacing(0);
        scaled([=] {
            b->setMinimumHeight(Theme::px(78));
            Theme::cardButton(b, c);
            bl->setContentsMargins(Theme::px(6), Theme::px(4), Theme::px(6), Theme::px(4));
        });
        auto* t = Theme::label(text, b, 16, true, Theme::kOnDark);
        t->setAlignment(Qt::AlignCenter);
        // The labels lie on top of the button. Letting mouse events pass through them makes the
        // whole card one click target with one hover state.
        t->setAttribute(Qt::WA_TransparentForMouseEvents);
        bl->addWidget(t);
        if (count) {
            *count = Theme::label(countText(0), b, 14, false, "#ffeec8");
            (*count)->setAlignment(Qt::AlignCenter);
            (*count)->setAttribute(Qt::WA_TransparentForMouseEvents);
            bl->addWidget(*count);
        }
        grid->addWidget(b, row, col);
    };
    card("playWithFriend", tr("Play With Friends"), Theme::kBlue, &playWithFriendsCount, 0, 0);
    card("snakeLadder", tr("Snake & Ladder"), QColor(0x8e, 0x3b, 0xc4), &snakeLadderCount, 0, 1);
    card("passnplay", tr("Pass N Play"), QColor(0xe0, 0x7a, 0x10), nullptr, 1, 0);
    card("playGround", tr("Play Ground"), QColor(0x0f, 0x8a, 0x82), nullptr, 1, 1);
    root->addLayout(grid);
}

void DashboardUI::buildShortcuts(QVBoxLayout* root) {
    auto* smallRow = new QHBoxLayout;
    scaled([=] { smallRow->setSpacing(Theme::px(4)); });
    // QT_TR_NOOP only marks the words for the translation tools; the lookup happens in tr(text)
    // when each button is made. The first string is the key given to onButton(), the second the
    // visible word.
    const std::pair<const char*, const char*> smalls[] = {
        {"freechips", QT_TR_NOOP("Free")}, {"dailyBonus", QT_TR_NOOP("Bonus")}, {"leaderboard", QT_TR_NOOP("Ranks")},
        {"refer", QT_TR_NOOP("Refer")},    {"share", QT_TR_NOOP("Share")},      {"wallet", QT_TR_NOOP("Wallet")},
        {"menu", QT_TR_NOOP("More")},      {"exit", QT_TR_NOOP("Exit")}};
    for (const auto& [key, text] : smalls) {
        auto* b = keyButton(new QPushButton(tr(text), this), key);
        // Equal shares of the row whatever the text; the font shrinks to fit instead.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        scaled([b] { b->setMinimumHeight(Theme::px(38)); });
        smallBtns_.push_back(b);
        smallRow->addWidget(b);
    }
    root->addLayout(smallRow);
}

// The position in this list is the tab index used by SelectedFooterButtons(), by FooterSelected()
// and by kFooterOf in onButton(). Reordering or inserting a tab means changing those numbers too.
void DashboardUI::buildFooter(QVBoxLayout* root) {
    auto* footer = new QFrame(this);
    footer->setObjectName("footer");
    auto* fl = new QHBoxLayout(footer);
    const std::pair<const char*, const char*> tabs[] = {{"home", QT_TR_NOOP("Home")},
                                                        {"buddies", QT_TR_NOOP("Buddies")},
                                                        {"video", QT_TR_NOOP("Videos")},
                                                        {"playWithFriendsHistory", QT_TR_NOOP("History")},
                                                        {"coins", QT_TR_NOOP("Store")}};
    for (const auto& [key, text] : tabs) {
        auto* cell = new QVBoxLayout;
        scaled([cell] { cell->setSpacing(Theme::px(2)); });
        auto* b = new QPushButton(tr(text), footer);
        // The "tab_" prefix keeps the footer's store tab apart from the header's "coins" button,
        // which would otherwise be overwritten in buttons_. The click below still sends the bare
        // key.
        b->setObjectName(QString("tab_") + key);
        buttons_[b->objectName()] = b;
        scaled([b] {
            b->setMinimumHeight(Theme::px(40));
            Theme::tabButton(b, Theme::px(17));
        });
        const QString k = key;
        connect(b, &QPushButton::clicked, this, [this, k] { onButton(k); });
        auto* mark = new QFrame(footer);
        scaled([mark] {
            mark->setFixedHeight(Theme::px(4));
            Theme::fill(mark, Theme::kGold, Theme::px(2));
        });
        cell->addWidget(b);
        cell->addWidget(mark);
        fl->addLayout(cell);
        // The two lists are filled in step, so one index picks both a tab's button and its gold
        // marker.
        footerBtns.push_back(b);
        footerBtnsSelected.push_back(mark);
    }
    scaled([=] {
        Theme::footerBar(footer, Theme::px(2));
        fl->setContentsMargins(Theme::px(4), Theme::px(4), Theme::px(4), Theme::px(6));
        fl->setSpacing(Theme::px(6));
    });
    root->addWidget(footer);
}

// The banner is a plain child of the dashboard: resizeEvent() places it and showNoInternet()
// raises, shows and hides it.
void DashboardUI::buildNoInternetBanner() {
    auto* banner = Theme::label(tr("No Internet Connection"), this, 15, true, Theme::kOnDark);
    banner->setAlignment(Qt::AlignCenter);
    // Registered after the label's own restyle, so this look wins on every scale change.
    scaled([banner] { Theme::alertStrip(banner); });
    banner->hide();
    noInternetConnection = banner;
}

void DashboardUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x7a, 0x1f, 0x12));
    g.setColorAt(1, QColor(0x3d, 0x0c, 0x07));
    p.fillRect(rect(), g);
    // A faint board pattern behind the cards.
    p.setPen(Qt::NoPen);
    // A cell is a fifteenth of the width but at least 12 pixels: a width of 450 gives 30, a width
    // of 150 would give 10 and is lifted to 12. The floor also keeps the cell above zero, without
    // which the loops below would never end.
    const int cell = std::max(12, width() / 15);
    // Even rows fill columns 0, 2, 4 and odd rows 1, 3, 5, which gives the checkerboard. Counting
    // cells until they pass the edge lets the last row and column be cut off instead of leaving a
    // gap.
    for (int y = 0; y * cell < height(); ++y)
        for (int x = (y % 2); x * cell < width(); x += 2)
            p.fillRect(x * cell, y * cell, cell, cell, QColor(255, 255, 255, 8));
}

// Does by hand what the layout cannot: places the floating banner, refits the shortcut font to the
// new button widths and moves the flight paths. The paths are rebuilt only if they were built
// before, which first happens when the dashboard opens.
void DashboardUI::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The pointer is null until the last part of the view is built. The banner keeps px(20) free
    // on each side, hence the width less px(40).
    if (noInternetConnection)
        noInternetConnection->setGeometry(Theme::px(20), Theme::px(70), width() - Theme::px(40), Theme::px(40));
    fitSmallButtons();
    // The paths follow the labels, which move with the window.
    if (!_freeCoins.empty()) buildPaths();
}

void DashboardUI::fitSmallButtons() {
    // Each button gets an equal share of the row; the row's one font is the
    // largest at which the longest word still fits its share.
    auto style = [this](int fontPx) {
        for (QPushButton* b : smallBtns_) Theme::shortcutButton(b, fontPx);
    };
    const int full = Theme::px(15);
    // Going back to full size first undoes a smaller font from an earlier, narrower window, so the
    // words can grow again when the window does.
    style(full);
    style(LobbyArt::fittingFontPx(smallBtns_, full));
}

// ------------------------------------------------------------------ showing and hiding
void DashboardUI::OpenDashboardUI(const QString& name) {
    if (name != "Dashboard") {
        if (ParticlesObj) ParticlesObj->hide();
        hide();
        return;
    }
    Ui::hideBusy();
    show();
    raise();
    if (GS::Inst) GS::Inst->session().setState(UIState::Dashboard);
    // Built on the first opening and kept after that; resizeEvent() keeps the paths current once
    // they exist.
    if (_freeCoins.empty()) buildPaths();
    if (Ui::online()) {
        DashboardDataUI();
        ImageUpdate();
        // Opening the dashboard always lands on the home tab, and the event this raises tells the
        // other tabs' screens to close.
        SelectedFooterButtons(0);
    } else {
        showCachedHeader();
    }
}

// Shows the saved strings exactly as stored, without the name and number formatting that
// DashboardDataUI() applies. A value that was never saved shows as empty text.
void DashboardUI::showCachedHeader() {
    auto& prefs = Prefs::get();
    _userId->setText(tr("ID : %1").arg(prefs.getString("referralCode", "")));
    _userName->setText(prefs.getString("userName", ""));
    _userChip->setText(prefs.getString("chips", ""));
    _userDiamonds->setText(prefs.getString("diamond", ""));
    showDefaultPicture();
}

// Copies the session's player into the header and does nothing before a session exists. Slot 0 of
// countingUp_ stands for chips and slot 1 for diamonds, so a running chip count-up does not hold
// back a diamond refresh.
void DashboardUI::DashboardDataUI() {
    if (!GS::Inst) return;
    const auto& me = GS::Inst->session().player();
    _userId->setText(tr("ID : %1").arg(GS::Inst->session().referralCode()));
    _userName->setText(Format::capitalized(Format::firstName(me.username)));
    if (!countingUp_[0]) _userChip->setText(Format::number(me.chips));
    if (!countingUp_[1]) _userDiamonds->setText(Format::number(me.diamond));
    // Set while the dashboard is hidden, a longer balance would show in the old width.
    for (QLabel* v : {_userChip, _userDiamonds}) v->parentWidget()->updateGeometry();
}

void DashboardUI::ImageUpdate() {
    if (!GS::Inst) return;
    // Remembered before the load starts, so a header change that arrives meanwhile with the same
    // value does not start a second load.
    shownPicture_ = GS::Inst->session().player().profilePicUrl;
    pictureLoader_->LoadIMG(shownPicture_);
}

void DashboardUI::showDefaultPicture() {
    // Forgetting the loaded value makes the next header change with a picture count as new, so the
    // player's own picture replaces the default once there is one.
    shownPicture_.clear();
    pictureLoader_->Clear();
}

// Each label sums the modes behind its card: 12 classic, 5 popular and 3 quick players online show
// as "Players: 20". Snake & Ladder has a single count.
void DashboardUI::PlayerCounts() {
    if (!GS::Inst) return;
    const auto& g = GS::Inst->session().counts();
    playOnlineCount->setText(countText(g.onlineClassic + g.onlinePopular + g.onlineQuick));
    playWithFriendsCount->setText(countText(g.friendsClassic + g.friendsPopular + g.friendsQuick));
    snakeLadderCount->setText(countText(g.snakes));
}

// The selected tab is disabled, so it cannot be pressed twice, and only its marker is visible. The
// footer is updated before the event goes out, so listeners already see the new selectedFooter().
void DashboardUI::SelectedFooterButtons(int index) {
    selectedFooter_ = index;
    for (int i = 0; i < int(footerBtns.size()); ++i) {
        footerBtns[i]->setEnabled(i != index);
        footerBtnsSelected[i]->setVisible(i == index);
    }
    // The screens of the other tabs close themselves.
    FooterSelected()(index);
}

// The event is a local static, created on first use, so other screens can connect to it before a
// dashboard exists. The three events below work the same way.
Event<int>& DashboardUI::FooterSelected() {
    static Event<int> e;
    return e;
}

Event<int>& DashboardUI::TabClosed() {
    static Event<int> e;
    return e;
}

Event<const QString&>& DashboardUI::KeyPressed() {
    static Event<const QString&> e;
    return e;
}

Event<double, bool>& DashboardUI::GrantAsked() {
    static Event<double, bool> e;
    return e;
}

// ------------------------------------------------------------------ buttons
void DashboardUI::comingSoon() { Ui::toast(tr("Coming Soon"), 2); }

// The order of the checks matters: connection first, then home, the footer tabs, the registered
// screens, and last the cases handled here. A key that matches none of them does nothing beyond
// the click.
void DashboardUI::onButton(const QString& key) {
    Ui::click();
    if (!Ui::online()) {
        // Stopping the running banner first means a repeated press restarts its 1.5 seconds;
        // otherwise the older routine would hide the new banner early.
        if (showNoInternetRout) Engine::get().stop(showNoInternetRout);
        showNoInternetRout = 0;
        noInternetConnection->hide();
        // Leaving the game and passing one device around go on without a connection; the other
        // keys end here with the banner.
        if (key != "exit" && key != "passnplay") {
            showNoInternetRout = Engine::get().start(this, showNoInternet(), "showNoInternet");
            return;
        }
    }
    auto& gs = *GS::Inst;
    if (key == "home") {
        SelectedFooterButtons(0);
        return;
    }
    // Footer tabs and the keys that belong to one select their tab first.
    static const std::map<QString, int> kFooterOf = {
        {"buddies", 1}, {"video", 2}, {"playWithFriendsHistory", 3}, {"coins", 4}, {"diamonds", 4}};
    if (auto tab = kFooterOf.find(key); tab != kFooterOf.end()) {
        // Asked before the footer changes, so a tab without a screen leaves the current selection
        // alone. When there is one, the tab is selected first, which lets the other tabs' screens
        // close before the new one opens.
        if (!ScreenRegistry::has(key)) return comingSoon();
        SelectedFooterButtons(tab->second);
        ScreenRegistry::open(key);
        return;
    }
    // The screens of the subsystems above the lobby open by key.
    if (ScreenRegistry::open(key)) return;
    // Reached only when no screen opened for "freechips"; the rewarded ad is the fallback.
    if (key == "freechips") {
        if (!AdsManager::isRewardAdAvailable()) {
            Ui::toast(tr("Reward ad have not loaded"), 2);
            return;
        }
        // The callback is set before the ad is shown, so it is in place when the ad completes. It
        // holds a QPointer because the ad may finish after the dashboard is gone.
        AdsManager::Inst->onRewardComplete = [self = QPointer<DashboardUI>(this)] {
            if (self) self->getFreeCoins();
        };
        AdsManager::Inst->showRewardAd();
        onButton("coins");
        return;
    }
    if (key == "exit") {
        if (AlertUI::Inst) AlertUI::Inst->InitExitAlert();
        return;
    }
    if (key == "share") {
        ShareSheet::get().share(
            {gs.shareIconFile(), Screenshot::shareSubject(), gs.build().shareText + gs.getShareRateUrl(), {}});
        return;
    }
    // By now no registered screen has taken the key, so the listed ones get the notice.
    for (const char* k : kComingSoon)
        if (key == k) return comingSoon();
}

// Prefers the window's lobby layer, then the dashboard's parent, then the dashboard itself, so a
// popup always has a parent. The const_cast is needed because a const method hands out a widget
// that callers will modify.
QWidget* DashboardUI::popupLayer() const {
    QWidget* layer = MainWindow::lobbyLayer();
    return layer ? layer : parentWidget() ? parentWidget() : const_cast<DashboardUI*>(this);
}

Routine DashboardUI::showNoInternet() {
    noInternetConnection->show();
    noInternetConnection->raise();
    co_await WaitRealSeconds{1.5};
    noInternetConnection->hide();
    // Zero means no banner is running. Without this reset, the next offline press would try to
    // stop a routine that has already ended.
    showNoInternetRout = 0;
}

// isVisibleTo() reports the banner's own state even while the dashboard itself is hidden, where
// isVisible() would be false.
bool DashboardUI::bannerShown() const { return noInternetConnection && noInternetConnection->isVisibleTo(this); }

void DashboardUI::openWager(int pawnsToWin, const QString& modeType) {
    // If a picker answers that it is already open, the press is dropped, so a double click does
    // not stack two of them.
    if (ScreenRegistry::ask("wagerOpen")) return;
    auto* w = new WagerUI(popupLayer());
    // The presets are set before open(), so the picker has them from the start. Every preset from
    // the dashboard asks for two seats.
    w->maxSeat = 2;
    w->pawnsToWin = pawnsToWin;
    w->modeType = modeType;
    w->open();
}

// Offline, a table request can never be answered: show the banner instead.
bool DashboardUI::blockedOffline() {
    if (Ui::online()) return false;
    // Restarts the banner's time as onButton() does. True tells the caller to stop before it
    // changes the session or sends anything.
    if (showNoInternetRout) Engine::get().stop(showNoInternetRout);
    showNoInternetRout = Engine::get().start(this, showNoInternet(), "showNoInternet");
    return true;
}

void DashboardUI::OnPawnsPlayNow(int pawns) {
    Ui::click();
    if (blockedOffline()) return;
    // Clears the flag that an earlier Time Based choice may have left in the session.
    GS::Inst->session().setTimedTable(false);
    static const char* presets[] = {"one_goti", "two_goti", "three_goti"};
    // Pawns 1 to 3 index the table from 0, so 2 gives "two_goti"; 4, or a value out of range,
    // gives "foure_goti". The range check keeps the array access in bounds.
    openWager(pawns, (pawns >= 1 && pawns <= 3) ? presets[pawns - 1] : "foure_goti");
}

void DashboardUI::OnTimeScoreBasePlay(const QString& type) {
    if (blockedOffline()) return;
    // Any type other than "timeBase" counts as score based. Both variants are played with four
    // pawns to win.
    const bool timed = type == "timeBase";
    GS::Inst->session().setTimedTable(timed);
    openWager(4, timed ? "time_based" : "score_based");
}

// Skips the wager picker and asks the server for a table at once. The argument is not used.
void DashboardUI::OnPlayNow(const QString&) {
    // Without this the busy overlay would block the dashboard for ten seconds.
    if (blockedOffline()) return;
    Ui::showBusy(10);
    const TableRequest r = TableRequest::quickMatch();
    Ui::send(r.eventName(), r.toJson());
}

// ------------------------------------------------------------------ rewards
Routine DashboardUI::UpdateUserChips(double bonus, bool isDiamonds) {
    co_await WaitRealSeconds{1};
    while (!Ui::linkReady()) co_await WaitRealSeconds{0.1};
    // Read after the waits, so the recorded starting balance is the one that holds when the
    // request goes out, not the one from a second or more earlier.
    const auto& me = GS::Inst->session().player();
    askedAt_[isDiamonds ? 1 : 0] = isDiamonds ? me.diamond : me.chips;
    Json payload = Json::object();
    // The server is sent a whole number with the fraction cut off, not rounded: 250.9 becomes 250.
    payload["bonus"] = static_cast<long long>(std::trunc(bonus));
    payload["type"] = isDiamonds ? "diamonds" : "chips";
    Ui::send("collectBonus", payload);
}

// The reward for a watched ad is a fixed 250 chips, requested the same way as the other grants.
void DashboardUI::getFreeCoins() { Engine::get().start(this, UpdateUserChips(250, false), "UpdateUserChips"); }
