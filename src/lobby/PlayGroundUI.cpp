/*
 * Runs the private cash tables of the lobby in three popups: the list of open tables, a three-step
 * creator for a new one, and the join requests sent to a table's creator. Server pushes add and
 * remove rows, and each list keeps a cellList beside its widgets so that a push can find its row.
 * The request count lives in the session: the requests popup writes it and raises countChanged(),
 * and the table list reads it back for its badge. Accepting a request raises accepted(), which
 * closes the table list as well.
 */
#include "lobby/PlayGroundUI.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <cmath>

#include "core/Config.h"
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
#include "lobby/DashboardUI.h"
#include "lobby/LobbyArt.h"
#include "lobby/TableRequest.h"
#include "platform/Engine.h"
#include "platform/Money.h"

namespace {
// The count is shown as it is except for 4: 2 gives "2 Goti", 4 gives "Full".
QString pawnsText(int modeType) {
    return modeType == 4 ? QCoreApplication::translate("PlayGroundUI", "Full")
                         : QCoreApplication::translate("PlayGroundUI", "%1 Goti").arg(modeType);
}

// A whole row answers a tap, its buttons their own.
class TapRow : public QObject {
public:
    // Being a child of the row, the filter is deleted together with it, and fn_ with whatever it
    // captured.
    TapRow(QFrame* row, std::function<void()> fn) : QObject(row), fn_(std::move(fn)) { row->installEventFilter(this); }
    // Labels let a mouse release through to the row, while an enabled button keeps its own, so
    // pressing Join does not run the row's action a second time. Returning false leaves the event
    // to the row's normal handling.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && fn_) fn_();
        return false;
    }

private:
    std::function<void()> fn_;
};
}  // namespace

// ------------------------------------------------------------------ the list
PlayGroundUI::PlayGroundUI(QWidget* layer) : ListPopup(layer, tr("Play Ground")) {
    Inst = this;
    setObjectName("PlayGroundUI");
    Theme::setPlain(errorMsg, tr("No tables yet: create one!"));
    // The header goes in first, then the create button and the footer are appended, which fixes
    // their order from top to bottom.
    buildHeader();
    btnBetNow = Theme::button(tr("Create Table"), panel(), Theme::Button::Gold);
    btnBetNow->setObjectName("betNow");
    bindKey(btnBetNow, "betNow");
    content()->addWidget(btnBetNow, 0, Qt::AlignHCenter);
    buildFooter();
    buildMenu();

    // JoinNow is a child of the whole popup and not of the panel, so it belongs to no layout
    // there; joinNowConfirm() sizes, centres and raises it.
    JoinNow = Theme::panel(this);
    JoinNow->setObjectName("JoinNow");
    auto* jl = new QVBoxLayout(JoinNow);
    auto* q = Theme::plainLabel(tr("Ask the creator to let you join this table?"), JoinNow, Theme::Text::Body);
    q->setWordWrap(true);
    jl->addWidget(q);
    auto* jr = new QHBoxLayout;
    auto* yes = Theme::button(tr("Confirm"), JoinNow, Theme::Button::Primary);
    yes->setObjectName("confirm");
    bindKey(yes, "confirm");
    auto* no = Theme::button(tr("Cancel"), JoinNow, Theme::Button::Secondary);
    no->setObjectName("cancelJoin");
    bindKey(no, "cancelJoin");
    jr->addWidget(yes);
    jr->addWidget(no);
    jl->addLayout(jr);
    JoinNow->hide();

    // The two pushes mirror each other: one adds a table's row, the other needs no more than the
    // id to take it away.
    ScreenBus::on(this, "pushLiveGameRoom", [this](const Json& d, const Json&) { pushCell(PlayGroundTable::from(d)); });
    ScreenBus::on(this, "popLiveGameRoom",
                  [this](const Json& d, const Json&) { popCell(PlayGroundTable::from(d).id); });
    // Said when the server took a request, not before: a request lost with the link says nothing.
    // One subscription for the screen's life, so each answer says it once.
    ScreenBus::on(this, "requestToJoinPrivateTable", [](const Json& d, const Json&) {
        // The same event name carries two meanings. Null, {} and [] all pass this test and count
        // as the server's acknowledgement of the player's own request.
        if (d.is_structured() && !d.empty()) return;  // data with keys: a request for my table
        Ui::alert(tr("Your request successfully sent to admin please wait till accept"), tr("Alert"));
    });
    // A request for my table, one taken back or answered: the requests key's count follows, and
    // an answer either way ends the wait at the list.
    ScreenBus::on(this, "requestToJoinPrivateTable", [this](const Json& d, const Json&) {
        // A stricter test than the one above: just an object with keys is someone's request, so a
        // non-empty array sets off neither handler.
        if (d.is_object() && !d.empty()) updateReqCount();
    });
    ScreenBus::on(this, "removeRequest", [this](const Json&, const Json&) { updateReqCount(); });
    ScreenBus::on(this, "AcceptTableJoinRequest", [this](const Json&, const Json&) { OnClose(); });
    // These two events come from the requests popup, which may be open at the same time as this
    // list. The first refreshes the badge after a recount there, the second closes this list once
    // the player has accepted someone.
    PlayGroundRequestUI::countChanged().connect(this, [this] { updateReqCount(); });
    PlayGroundRequestUI::accepted().connect(this, [this] { OnClose(); });
    // The video and history tabs close back to none.
    DashboardUI::TabClosed().connect(this, [this](int tab) {
        if (tab == 2 || tab == 3) SelectedFooterButtons(-1);
    });
    // The payload is ignored because fillHeader() takes its values from the session; running it
    // twice for one change does no harm.
    ScreenBus::on(this, "UCash", [this](const Json&, const Json&) { fillHeader(); });
    CoreEvents::headerChanged().connect(this, [this] { fillHeader(); });
}

void PlayGroundUI::buildHeader() {
    auto* head = new QFrame(panel());
    head->setObjectName("header");
    Theme::fill(head, QColor(58, 26, 10, 40), 10);
    auto* hl = new QHBoxLayout(head);
    hl->setContentsMargins(Theme::px(6), Theme::px(4), Theme::px(6), Theme::px(4));
    profilePic = new QLabel(head);
    profilePic->setObjectName("profilePic");
    profilePic->setFixedSize(Theme::px(44), Theme::px(44));
    profilePic->setScaledContents(true);
    pictureLoader_ = new IMGLoader(profilePic);
    pictureLoader_->Clear();  // the default picture until the player's own is known
    hl->addWidget(profilePic);
    auto* who = new QVBoxLayout;
    who->setSpacing(0);
    _userName = Theme::plainLabel({}, head, Theme::Text::Heading);
    _userName->setObjectName("userName");
    // A minimum width of 1 overrides the label's own size hint, so a long name is cut short in its
    // column and cannot push the balances out. Zero would not do, since Qt layouts read it as "not
    // set".
    _userName->setMinimumWidth(1);
    _userId = Theme::plainLabel({}, head, Theme::Text::Caption);
    _userId->setObjectName("userId");
    _userName->setWordWrap(false);
    _userId->setWordWrap(false);
    who->addWidget(_userName);
    who->addWidget(_userId);
    hl->addLayout(who, 1);
    // Adds an optional icon and a value label to the header, and hands the label back through the
    // pointer so that fillHeader() can fill it later. A null pixmap adds no icon, which the cash
    // balance uses because its rupee sign is a text label.
    const auto balance = [&](QLabel** value, const QPixmap& icon, const char* name) {
        if (!icon.isNull()) {
            auto* pic = new QLabel(head);
            pic->setPixmap(icon);
            hl->addWidget(pic);
        }
        *value = Theme::plainLabel({}, head, Theme::Text::Heading);
        (*value)->setObjectName(name);
        (*value)->setWordWrap(false);
        hl->addWidget(*value);
    };
    auto* rupee = Theme::plainLabel(QStringLiteral("₹"), head, Theme::Text::Heading);
    rupee->setWordWrap(false);
    hl->addWidget(rupee);
    balance(&_userCash, QPixmap(), "userCash");
    balance(&_userDiamond, LobbyArt::diamond(Theme::px(20)), "userDiamond");
    // Slot 1 here and slot 2 for the requests row below keep both above the create button and the
    // footer, which are appended afterwards.
    content()->insertWidget(1, head);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* requests = Theme::button(tr("Requests"), panel(), Theme::Button::Secondary);
    requests->setObjectName("request");
    bindKey(requests, "request");
    row->addWidget(requests);
    reqCount = Theme::plainLabel({}, panel(), Theme::Text::Caption);
    reqCount->setObjectName("reqCount");
    Theme::tag(reqCount, Theme::kRed, Qt::white, Theme::px(9), "0 6px");
    row->addWidget(reqCount);
    content()->insertLayout(2, row);
}

void PlayGroundUI::buildFooter() {
    auto* foot = new QHBoxLayout;
    // The order here is a contract: position i is tab number i + 1 in SelectedFooterButtons(), so
    // "menu" is 1, "video" 2, "playWithFriendsHistory" 3 and "wallet" 4. Those numbers are written
    // out in onButton() and in the TabClosed handler, so moving an entry means changing them too.
    const std::pair<const char*, QString> tabs[kFooterTabs] = {{"menu", tr("Menu")},
                                                               {"video", tr("Videos")},
                                                               {"playWithFriendsHistory", tr("History")},
                                                               {"wallet", tr("Wallet")}};
    for (int i = 0; i < kFooterTabs; ++i) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(Theme::px(2));
        footerBtns[i] = Theme::button(tabs[i].second, panel(), Theme::Button::Secondary);
        footerBtns[i]->setObjectName(QString("footer_") + tabs[i].first);
        // Four to a row: the words need the room more than the padding does.
        Theme::sidePadding(footerBtns[i], Theme::px(2));
        footerBtns[i]->setMinimumWidth(1);
        bindKey(footerBtns[i], tabs[i].first);
        // The strip under each button marks the chosen tab; it stays hidden until
        // SelectedFooterButtons() shows it.
        footerBtnsSelected[i] = new QFrame(panel());
        footerBtnsSelected[i]->setObjectName("footerSelected");
        footerBtnsSelected[i]->setFixedHeight(Theme::px(4));
        Theme::fill(footerBtnsSelected[i], Theme::kGold, 2);
        footerBtnsSelected[i]->hide();
        cell->addWidget(footerBtns[i]);
        cell->addWidget(footerBtnsSelected[i]);
        foot->addLayout(cell);
    }
    content()->addLayout(foot);
}

void PlayGroundUI::buildMenu() {
    // Over the list's left side; every key the footer has no room for.
    MenuUI = Theme::panel(this);
    MenuUI->setObjectName("MenuUI");
    auto* ml = new QVBoxLayout(MenuUI);
    // Each key needs its own branch in onButton(), which has no fallback: an entry added here
    // alone would give a button that does nothing.
    const std::pair<const char*, QString> items[] = {
        {"profile", tr("Profile")},   {"addMoney", tr("Add Money")},           {"WithdrawalHistory", tr("Withdrawals")},
        {"diamonds", tr("Diamonds")}, {"friendrequest", tr("Buddy Requests")}, {"notification", tr("Notifications")},
        {"setting", tr("Settings")}};
    for (const auto& [key, text] : items) {
        auto* b = Theme::button(text, MenuUI, Theme::Button::Secondary);
        b->setObjectName(QString("menu_") + key);
        bindKey(b, key);
        ml->addWidget(b);
    }
    ml->addStretch(1);
    auto* close = Theme::button(tr("Close"), MenuUI, Theme::Button::Primary);
    close->setObjectName("closeMenu");
    bindKey(close, "closeMenu");
    ml->addWidget(close);
    MenuUI->hide();
}

void PlayGroundUI::resizeEvent(QResizeEvent* e) {
    ListPopup::resizeEvent(e);
    // The check covers a resize that arrives before buildMenu() has made the menu.
    if (MenuUI) placeMenu();
}

// Lays the menu over the panel's left side at full height, at most two thirds of its width. With a
// scale of 1, a card 300 wide gives a menu of 200, and a card 420 wide stops at 250, since two
// thirds would be 280. It has to run again after every resize, because no layout holds the menu.
void PlayGroundUI::placeMenu() {
    const QRect card = panel()->geometry();
    const int w = std::min(Theme::px(250), card.width() * 2 / 3);
    MenuUI->setGeometry(card.x(), card.y(), w, card.height());
}

void PlayGroundUI::fillHeader() {
    if (!GS::Inst) return;
    const auto& me = GS::Inst->session().player();
    // Takes the first word of the name: " ravi kumar " is trimmed first, since a leading space
    // would make section 0 empty, and gives "ravi".
    const QString first = me.username.trimmed().section(' ', 0, 0);
    Theme::setPlain(_userName, RowParts::bounded(Format::capitalized(first), 20));
    Theme::setPlain(_userId, "ID :" + GS::Inst->session().referralCode());
    Theme::setPlain(_userCash, Money::format(me.cash));
    Theme::setPlain(_userDiamond, Format::number(me.diamond));
    // The header is refilled on each balance change, so the last address is remembered and the
    // picture is loaded again just when it differs.
    if (me.profilePicUrl != shownPicture_) {
        shownPicture_ = me.profilePicUrl;
        if (me.profilePicUrl.isEmpty()) pictureLoader_->Clear();
        else pictureLoader_->LoadIMG(me.profilePicUrl);
    }
}

// Entry point for a fresh table list. A popup already showing is kept and refilled, so a repeated
// answer does not stack a second one on top; otherwise a new one is opened before its rows are
// filled in.
PlayGroundUI* PlayGroundUI::show(const PlayGroundList& list) {
    PlayGroundUI* p = PopupBase::showing(Inst) ? Inst.data() : nullptr;
    if (!p) {
        p = new PlayGroundUI(MainWindow::lobbyLayer());
        p->PopupBase::open();
        p->panel()->show();
    }
    p->Init(list);
    return p;
}

void PlayGroundUI::Init(const PlayGroundList& list) {
    updateReqCount();
    fillHeader();
    // The button and the own table id are reset before the loop because pushCell() sets them again
    // when it meets a table of the player's own. Done after the loop, the reset would wipe that
    // out.
    btnBetNow->setEnabled(true);
    ownTableId_.clear();
    // A refill replaces the rows, it does not add to them.
    clearRows();
    cellList.clear();
    for (const auto& t : list.tables) pushCell(t);
    refreshEmpty();
}

// Adds one table's row, both for a full list from Init() and for a single push from the server.
// Invalid tables are dropped without a message.
void PlayGroundUI::pushCell(const PlayGroundTable& table) {
    // A full list takes no more: pushes alone never grow it without end.
    if (!table.valid() || cellList.size() >= LobbyReply::kMaxRows) return;
    // The lambdas below outlive the table reference, so they capture these copies and not the
    // table itself.
    const QString id = table.id;
    const QString code = table.code;
    const QString creator = table.creator.id;
    // The empty check matters when neither id is known: two empty strings are equal, and a table
    // without a creator would pass for the player's own.
    const bool own = !creator.isEmpty() && creator == Ui::myId();
    QFrame* f = addRow();
    // The creator's picture asks for the creator's profile; the rest of the row asks to join.
    auto* face = new QPushButton(f);
    face->setObjectName("profileBtn");
    face->setFlat(true);
    face->setFixedSize(Theme::px(48), Theme::px(48));
    auto* pic = new QLabel(face);
    pic->setObjectName("profile");
    pic->setGeometry(0, 0, Theme::px(48), Theme::px(48));
    pic->setScaledContents(true);
    // The picture covers the whole button, so it has to let the mouse through or the button
    // beneath would get no clicks.
    pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new IMGLoader(pic))->LoadIMG(table.creator.picture);
    // Without a creator id there is no profile to ask for, so the button is disabled.
    face->setEnabled(!creator.isEmpty());
    connect(face, &QPushButton::clicked, this, [creator] {
        Ui::click();
        Ui::showBusy(10);
        Ui::send("userProfile", Json{{"userId", ss(creator)}});
    });
    f->layout()->addWidget(face);
    auto* col = new QVBoxLayout;
    col->addWidget(RowParts::text(f, table.creator.userName, true));
    col->addWidget(RowParts::text(f, tr("ID: %1").arg(table.creator.referralCode), false, true));
    static_cast<QHBoxLayout*>(f->layout())->addLayout(col, 1);
    auto* info = new QVBoxLayout;
    auto* boot = RowParts::text(f, Format::number(table.stake), true);
    boot->setObjectName("boot");
    auto* pawns = RowParts::text(f, pawnsText(table.pawns), false, true);
    pawns->setObjectName("goti");
    auto* mode = RowParts::text(f, table.gameMode, false, true);
    mode->setObjectName("mode");
    info->addWidget(boot);
    info->addWidget(pawns);
    info->addWidget(mode);
    static_cast<QHBoxLayout*>(f->layout())->addLayout(info);
    auto* btn = RowParts::button(f, own ? tr("You") : tr("Join"), own ? "btnYou" : "btnJoin", !own);
    btn->setEnabled(!own);
    f->layout()->addWidget(btn);
    // One action shared by the Join button and the tap on the rest of the row; it just opens the
    // question, and nothing is sent until Confirm.
    auto tap = [this, id, creator, code] { joinNowConfirm(id, creator, code); };
    connect(btn, &QPushButton::clicked, this, [tap] {
        Ui::click();
        tap();
    });
    new TapRow(f, tap);
    // popCell() finds the frame by this id, so each row needs its entry here; the size of this
    // list is also what the row limit is checked against.
    cellList.emplace_back(id, f);
    // While the player's own table is listed, Create Table stays disabled; popCell() enables it
    // again when that table goes.
    if (own) {
        ownTableId_ = id;
        btnBetNow->setEnabled(false);
    }
    refreshEmpty();
}

// Removes a table's row by id. An unknown id changes no row, which is normal for a table that was
// turned away by the row limit.
void PlayGroundUI::popCell(const QString& id) {
    auto it = std::find_if(cellList.begin(), cellList.end(), [&](const auto& c) { return c.first == id; });
    if (it != cellList.end()) {
        if (id == ownTableId_) {
            ownTableId_.clear();
            btnBetNow->setEnabled(true);
        }
        // The frame is read through the iterator, so the row has to go before erase() makes the
        // iterator invalid.
        removeRow(it->second);
        cellList.erase(it);
    }
    refreshEmpty();
}

// The number is taken from the session and not from the event that led here, so every subscription
// can call this without arguments. At zero the badge is hidden.
void PlayGroundUI::updateReqCount() {
    const int n = GS::Inst ? GS::Inst->session().requestCount() : 0;
    Theme::setPlain(reqCount, QString::number(n));
    reqCount->setVisible(n > 0);
}

// Stores the chosen table in members, because the Confirm button comes back through onButton()
// with nothing but its key. A second tap on another row simply replaces the choice.
void PlayGroundUI::joinNowConfirm(const QString& id, const QString& creator, const QString& code) {
    _joinTableId = id;
    _privateTableCode = code;
    isLocalCreator = creator == Ui::myId();
    // The row tap also leads here for the player's own table, whose button is disabled; there is
    // nobody to ask, so no question appears.
    if (isLocalCreator) return;
    // Leaves a margin of 20 on either side up to a width of 360. With a scale of 1, a popup 320
    // wide gives 280 at x 20, and one 800 wide gives 360 at x 220.
    const int w = std::min(width() - Theme::px(40), Theme::px(360));
    JoinNow->adjustSize();
    JoinNow->setGeometry((width() - w) / 2, (height() - JoinNow->sizeHint().height()) / 2, w,
                         JoinNow->sizeHint().height());
    JoinNow->show();
    JoinNow->raise();
}

// Selects a footer tab by its number, counted from 1. Any number outside 1 to 4 matches no button,
// so -1 clears the marks, enables all the buttons and hides the menu.
void PlayGroundUI::SelectedFooterButtons(int index) {
    footerIndex_ = index;
    for (int i = 0; i < kFooterTabs; ++i) {
        // The chosen tab's button is disabled, so it cannot be pressed again until another tab is
        // selected or the choice is cleared.
        footerBtns[i]->setEnabled(i + 1 != index);
        footerBtnsSelected[i]->setVisible(i + 1 == index);
    }
    MenuUI->setVisible(index == 1);
    if (index == 1) {
        // The menu is placed afresh each time it is shown, then raised above its sibling widgets.
        placeMenu();
        MenuUI->raise();
    }
    // The screens of the other tabs close.
    FooterSelected()(index);
    // The wallet is found by object name among the direct children of the lobby layer. Tab 4 skips
    // this, as it is the wallet's own tab; the showing() test passes over wallets that are not on
    // display.
    if (index != 4)
        if (QWidget* layer = MainWindow::lobbyLayer())
            for (auto* p : layer->findChildren<PopupBase*>("WalletUI", Qt::FindDirectChildrenOnly))
                if (PopupBase::showing(p)) p->OnClose();
}

Event<int>& PlayGroundUI::FooterSelected() {
    // A function-local static is made on first use and shared by every caller, so listeners can
    // connect before a PlayGroundUI exists and stay connected after it closes.
    static Event<int> e;
    return e;
}

// Central dispatch for the keys given to bindKey(). Most branches send a request or open a screen;
// the answers arrive elsewhere through server events.
void PlayGroundUI::onButton(const QString& key) {
    if (key == "confirm") {
        if (isLocalCreator) {
            Ui::showBusy(10);
            Ui::send("joinPrivateTable", Json{{"code", ss(_privateTableCode)}, {"game", "ludo"}});
        } else {
            // No busy overlay here: the server's empty answer to this event brings up the alert
            // subscribed to in the constructor.
            Ui::send("requestToJoinPrivateTable", Json{{"tbId", ss(_joinTableId)}, {"game", "ludo"}});
        }
        JoinNow->hide();
    } else if (key == "cancelJoin") {
        JoinNow->hide();
    } else if (key == "betNow") {
        // The creator popup is opened first and the list closed behind it; closing the creator
        // asks for the list again.
        PlayGroundBetNow::open();
        OnClose();
    } else if (key == "request") {
        Ui::send("getTableJoinRequests", Json());
    } else if (key == "menu") {
        SelectedFooterButtons(1);
    } else if (key == "closeMenu") {
        SelectedFooterButtons(-1);
    } else if (key == "video") {
        // The tab is marked before the request goes out; the TabClosed handler clears tabs 2 and 3
        // when their screen closes.
        SelectedFooterButtons(2);
        Ui::showBusy(10);
        Ui::send("getVideoLink", Json());
    } else if (key == "playWithFriendsHistory") {
        SelectedFooterButtons(3);
        Ui::showBusy(10);
        Ui::send("playWithFriendsGameHistory", Json{{"playGround", true}});
    } else if (key == "wallet") {
        // Selecting tab 4 leaves an open wallet alone, whereas any other tab closes it.
        SelectedFooterButtons(4);
        ScreenRegistry::open("wallet");
    } else if (key == "WithdrawalHistory") {
        Ui::showBusy(10);
        Ui::send("userWithdrawalHistory", Json::array());
    } else if (key == "friendrequest") {
        ScreenRegistry::open("friendrequest");
    } else if (key == "profile" || key == "setting" || key == "diamonds" || key == "notification" ||
               key == "addMoney") {
        // These menu keys are passed on unchanged as a dashboard key press, so their names must
        // match the ones its listeners expect.
        DashboardUI::KeyPressed()(key);
    } else if (key == "close") {
        OnClose();
    }
}

// ------------------------------------------------------------------ the creator
PlayGroundBetNow::PlayGroundBetNow(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("PlayGroundBetNow");
    setPanelWidth(420);
    addTitleBar(tr("Create a Cash Table"));
    // The balances: the card's own row, and again beside the stake.
    std::tie(chips, diamonds) = addBalanceRow(panel(), content(), "");
    content()->addWidget(buildGameStep());
    content()->addWidget(buildStakeStep());
    // The three steps are all built at once and share one place in the card; hiding two of them
    // leaves the game step as the start.
    betPopup->hide();
    content()->addWidget(buildModeStep());
    modePopup->hide();

    // The defaults go through the same methods as the clicks, so state and buttons agree from the
    // start. The buttons must exist by now, and the mode is set before the pawns because
    // onPawnsSelection() looks at it: "classic" lets index 3 stand for 4 pawns.
    onGameSelection(0);
    OnSelectPawnColor(GS::Inst ? clampColorIndex(GS::Inst->session().pawnColor()) : 0);
    OnSelectMode(0);
    onPawnsSelection(3);
    PlayerCounts();
    Balances();
    CoreEvents::headerChanged().connect(this, [this] { Balances(); });
    // The counts the server pushes while the creator is open.
    CoreEvents::playerCountsChanged().connect(this, [this] { PlayerCounts(); });
}

// Builds cash on the left and diamonds on the right, and returns the two value labels in that
// order. The suffix keeps object names apart: "" gives "chips" and "1" gives "chips1".
std::pair<QLabel*, QLabel*> PlayGroundBetNow::addBalanceRow(QWidget* parent, QBoxLayout* into, const QString& suffix) {
    auto* row = new QHBoxLayout;
    auto* c = Theme::plainLabel({}, parent, Theme::Text::Body);
    c->setObjectName("chips" + suffix);
    auto* pic = new QLabel(parent);
    pic->setPixmap(LobbyArt::diamond(Theme::px(18)));
    auto* d = Theme::plainLabel({}, parent, Theme::Text::Body);
    d->setObjectName("diamonds" + suffix);
    row->addWidget(c);
    row->addStretch(1);
    row->addWidget(pic);
    row->addWidget(d);
    into->addLayout(row);
    return std::pair{c, d};
}

QFrame* PlayGroundBetNow::buildGameStep() {
    gamePopup = new QFrame(panel());
    auto* gl = new QVBoxLayout(gamePopup);
    gl->addWidget(Theme::plainLabel(tr("Choose the game"), gamePopup, Theme::Text::Heading));
    auto* games = new QHBoxLayout;
    const QString gameNames[2] = {tr("Ludo"), tr("Snake & Ladder")};
    for (int i = 0; i < 2; ++i) {
        gamebtn[i] = Theme::button(gameNames[i], gamePopup, Theme::Button::Secondary);
        gamebtn[i]->setObjectName(QString("game%1").arg(i));
        // The index is captured by value, since the loop variable is gone by the time of a click.
        connect(gamebtn[i], &QPushButton::clicked, this, [this, i] {
            Ui::click();
            onGameSelection(i);
        });
        games->addWidget(gamebtn[i]);
    }
    gl->addLayout(games);
    auto* gameNext = Theme::button(tr("Next"), gamePopup, Theme::Button::Primary);
    gameNext->setObjectName("gameNext");
    bindKey(gameNext, "gameNext");
    gl->addWidget(gameNext, 0, Qt::AlignHCenter);
    return gamePopup;
}

QFrame* PlayGroundBetNow::buildStakeStep() {
    betPopup = new QFrame(panel());
    auto* bl = new QVBoxLayout(betPopup);
    std::tie(chips1, diamonds1) = addBalanceRow(betPopup, bl, "1");
    bl->addWidget(Theme::plainLabel(tr("Stake per player (₹)"), betPopup, Theme::Text::Heading));
    auto* row = new QHBoxLayout;
    for (int step : {-10, 10, 50}) {
        // Negative steps bring their own sign, so just the positive ones get a plus: -10, +10,
        // +50.
        auto* b = Theme::button((step > 0 ? "+" : "") + QString::number(step), betPopup, Theme::Button::Secondary);
        b->setObjectName(QString("bet%1").arg(step));
        connect(b, &QPushButton::clicked, this, [this, step] {
            Ui::click();
            onPlusBet(step);
        });
        row->addWidget(b);
    }
    bl->addLayout(row);
    bootAmount = Theme::lineEdit(betPopup, tr("Amount"));
    bootAmount->setObjectName("bootAmount");
    // Limits typing to whole numbers from 0 to 10,000,000. With a validator, editingFinished comes
    // just for acceptable text, so clearing the field does not reach OnEndEditTExt(); this is why
    // "betNext" reads the field once more.
    bootAmount->setValidator(new QIntValidator(0, 10'000'000, bootAmount));
    connect(bootAmount, &QLineEdit::editingFinished, this, [this] { OnEndEditTExt(); });
    bl->addWidget(bootAmount);
    auto* next = Theme::button(tr("Next"), betPopup, Theme::Button::Primary);
    next->setObjectName("betNext");
    bindKey(next, "betNext");
    bl->addWidget(next, 0, Qt::AlignHCenter);
    return betPopup;
}

QFrame* PlayGroundBetNow::buildModeStep() {
    modePopup = new QFrame(panel());
    auto* ml = new QVBoxLayout(modePopup);
    ml->addWidget(Theme::plainLabel(tr("Your colour"), modePopup, Theme::Text::Heading));
    auto* colours = new QHBoxLayout;
    // The captions come from this list and the values from colorName(), so both must follow the
    // same order.
    const QString names[4] = {tr("Blue"), tr("Green"), tr("Red"), tr("Yellow")};
    for (int i = 0; i < 4; ++i) {
        colorButtons[i] = Theme::button(names[i], modePopup, Theme::Button::Secondary);
        colorButtons[i]->setObjectName("colour_" + colorName(i));
        connect(colorButtons[i], &QPushButton::clicked, this, [this, i] {
            Ui::click();
            OnSelectPawnColor(i);
        });
        colours->addWidget(colorButtons[i]);
    }
    ml->addLayout(colours);
    ml->addWidget(Theme::plainLabel(tr("Pawns to bring home"), modePopup, Theme::Text::Heading));
    auto* pawnsBox = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // Button i stands for i + 1 pawns: the caption and object name carry the count, the
        // handler gets the index.
        pawnsBtn[i] = Theme::button(QString::number(i + 1), modePopup, Theme::Button::Secondary);
        pawnsBtn[i]->setObjectName(QString("goti%1").arg(i + 1));
        connect(pawnsBtn[i], &QPushButton::clicked, this, [this, i] {
            Ui::click();
            onPawnsSelection(i);
        });
        pawnsBox->addWidget(pawnsBtn[i]);
    }
    ml->addLayout(pawnsBox);
    ml->addWidget(Theme::plainLabel(tr("Mode"), modePopup, Theme::Text::Heading));
    auto* modes = new QHBoxLayout;
    const QString modeNames[3] = {tr("Classic"), tr("Popular"), tr("Quick")};
    for (int i = 0; i < 3; ++i) {
        auto* cell = new QVBoxLayout;
        selectModeBtn[i] = Theme::button(modeNames[i], modePopup, Theme::Button::Secondary);
        // These names repeat the list in OnSelectMode(), spelling included; the captions, the
        // names and counts[] must all keep the order classic, popular, quick.
        selectModeBtn[i]->setObjectName(QStringList{"classic", "populer", "quick"}[i]);
        connect(selectModeBtn[i], &QPushButton::clicked, this, [this, i] {
            Ui::click();
            OnSelectMode(i);
        });
        counts[i] = Theme::plainLabel({}, modePopup, Theme::Text::Caption);
        counts[i]->setAlignment(Qt::AlignCenter);
        cell->addWidget(selectModeBtn[i]);
        cell->addWidget(counts[i]);
        modes->addLayout(cell);
    }
    ml->addLayout(modes);
    auto* play = Theme::button(tr("Create"), modePopup, Theme::Button::Gold);
    play->setObjectName("play");
    // Connected directly and not through a key, so OnPlayOptionsClick() plays the click sound
    // itself.
    connect(play, &QPushButton::clicked, this, [this] { OnPlayOptionsClick(); });
    ml->addWidget(play, 0, Qt::AlignHCenter);
    return modePopup;
}

// Returns the creator already on display, with whatever was chosen in it, or opens a new one with
// the defaults.
PlayGroundBetNow* PlayGroundBetNow::open() {
    if (PopupBase::showing(Inst)) return Inst;
    auto* p = new PlayGroundBetNow(MainWindow::lobbyLayer());
    p->PopupBase::open();
    p->panel()->show();
    return p;
}

void PlayGroundBetNow::PlayerCounts() {
    if (!GS::Inst) return;
    // Index i here is the mode at index i in buildModeStep(); a different order would put a count
    // under the wrong mode.
    const int n[3] = {GS::Inst->session().counts().friendsClassic, GS::Inst->session().counts().friendsPopular,
                      GS::Inst->session().counts().friendsQuick};
    for (int i = 0; i < 3; ++i) Theme::setPlain(counts[i], tr("Players: %1").arg(n[i]));
}

// Without a session both balances fall back to zero, so the labels are filled in any case.
void PlayGroundBetNow::Balances() {
    const Money::Cash cash = GS::Inst ? GS::Inst->session().player().cash : Money::Cash();
    const double diamond = GS::Inst ? GS::Inst->session().player().diamond : 0;
    // These tables are played for cash, so cash is what the player sees here, not chips.
    for (QLabel* l : {chips, chips1}) Theme::setPlain(l, tr("Cash %1").arg(Money::rupees(cash)));
    for (QLabel* l : {diamonds, diamonds1}) Theme::setPlain(l, Format::number(diamond));
}

void PlayGroundBetNow::onGameSelection(int index) {
    // Only Ludo is played on these tables for now.
    if (index != 0) {
        // Returning here leaves the earlier choice and its button state as they were.
        Ui::toast(tr("Comming Soon"), 2);
        return;
    }
    game = "ludo";
    for (int i = 0; i < 2; ++i) gamebtn[i]->setEnabled(i != index);
}

// Applies a step button to the stake and stops at zero: from 20, three presses of -10 give 10, 0
// and 0. The amount is written back to the field, and setText() does not raise editingFinished, so
// no second update follows.
void PlayGroundBetNow::onPlusBet(int bet) {
    betValue = std::max(0.0, betValue + bet);
    bootAmount->setText(Format::number(betValue));
}

// Takes over a typed amount, so that the next step button counts on from it: after typing 100, +50
// gives 150. Text that is no whole number counts as 0.
void PlayGroundBetNow::OnEndEditTExt() {
    bool ok = false;
    const int v = bootAmount->text().trimmed().toInt(&ok);
    betValue = ok ? v : 0;
}

// The index is clamped before use, as it may come from the session. The choice is stored there
// again, which lets the next creator start with the same colour.
void PlayGroundBetNow::OnSelectPawnColor(int index) {
    index = clampColorIndex(index);
    color = colorName(index);
    if (GS::Inst) GS::Inst->session().setPawnColor(index);
    for (int i = 0; i < 4; ++i) colorButtons[i]->setEnabled(i != index);
}

// Keeps the pawn count within what the mode allows. Index 3 means 4 pawns in classic, but in quick
// mode a click on any button ends at index 0, that is 1 pawn.
void PlayGroundBetNow::onPawnsSelection(int index) {
    // Quick tables are won with one pawn.
    if (mode == "quick") index = 0;
    _selectedPawn = index + 1;
    for (int i = 0; i < 4; ++i) pawnsBtn[i]->setEnabled(i != index);
}

void PlayGroundBetNow::OnSelectMode(int index) {
    mode = QStringList{"classic", "populer", "quick"}[std::clamp(index, 0, 2)];
    for (int i = 0; i < 3; ++i) selectModeBtn[i]->setEnabled(i != index);
    // The mode has to be set by now, since onPawnsSelection() tests it. Leaving quick mode does
    // not restore the earlier count: it stays at 1 until the player picks another.
    if (mode == "quick") onPawnsSelection(0);
}

Json PlayGroundBetNow::tableRequest() const {
    return TableRequest::playGround(betValue, _selectedPawn, mode, game, color).toJson();
}

void PlayGroundBetNow::onButton(const QString& key) {
    if (key == "gameNext") {
        gamePopup->hide();
        betPopup->show();
    } else if (key == "betNext") {
        bool ok = false;
        const int typed = bootAmount->text().trimmed().toInt(&ok);
        // An empty field keeps the stake last held in betValue, while text that does not parse
        // becomes 0 and leads to the alert. With betValue 50, an empty field goes on with 50 and a
        // typed 0 is refused.
        const double v = bootAmount->text().trimmed().isEmpty() ? betValue : (ok ? typed : 0);
        if (v > 0) {
            betValue = v;
            betPopup->hide();
            modePopup->show();
        } else {
            Ui::alert(tr("Please fill bet amount"), tr("Alert"));
        }
    } else if (key == "close") {
        // Back to the list, which shows the player's tables.
        DashboardUI::KeyPressed()("playGround");
        OnClose();
    }
}

void PlayGroundBetNow::OnPlayOptionsClick() {
    Ui::click();
    Ui::showBusy(10);
    // The request is built from the members collected over the three steps, before the popup
    // closes. closeNow() is called directly, so unlike the "close" key this does not ask for the
    // table list again.
    const Json req = tableRequest();
    Ui::send("createPrivateTable", req);
    closeNow();
}

// ------------------------------------------------------------------ join requests
PlayGroundRequestUI::PlayGroundRequestUI(QWidget* layer) : ListPopup(layer, tr("Join Requests")) {
    Inst = this;
    setObjectName("PlayGroundRequestUI");
    Theme::setPlain(errorMsg, tr("No requests"));
    // Removal by push goes through popCell(), which recounts, so the badge on the table list
    // follows as well.
    ScreenBus::on(this, "removeRequest", [this](const Json& d, const Json&) { popCell(RemovedRequest::from(d)); });
    // An open list is rebuilt from a fresh answer when a request for my table arrives.
    ScreenBus::on(this, "requestToJoinPrivateTable", [](const Json& d, const Json&) {
        if (d.is_object() && !d.empty()) Ui::send("getTableJoinRequests", Json());
    });
}

// Raised by recount() after the session holds the new number, so a listener can read it from
// there.
Event<>& PlayGroundRequestUI::countChanged() {
    static Event<> e;
    return e;
}

Event<>& PlayGroundRequestUI::accepted() {
    static Event<> e;
    return e;
}

// One set for the whole run of the program, so a code stays in it after the popup that accepted it
// is gone.
QSet<QString>& PlayGroundRequestUI::acceptedCodes() {
    static QSet<QString> codes;
    return codes;
}

PlayGroundRequestUI* PlayGroundRequestUI::show(const JoinRequestList& list) {
    PlayGroundRequestUI* p = PopupBase::showing(Inst) ? Inst.data() : nullptr;
    if (!p) {
        p = new PlayGroundRequestUI(MainWindow::lobbyLayer());
        p->PopupBase::open();
        p->panel()->show();
    }
    p->Init(list);
    return p;
}

// Rebuilds the rows from a full answer. Each request has a limited life in seconds, taken from the
// config or 60 without one, and just the part still left is counted down here.
void PlayGroundRequestUI::Init(const JoinRequestList& list) {
    clearRows();
    cellList.clear();
    const int life = GS::Inst && GS::Inst->config() ? int(GS::Inst->config()->rmvReq) : 60;
    const QDateTime now = QDateTime::currentDateTime();
    for (const JoinRequest& req : list.requests) {
        const QDateTime cd = Read::dateTime(req.created);
        // An unreadable date counts as a full life, so such a request is skipped as expired.
        const qint64 age = cd.isValid() ? cd.toLocalTime().secsTo(now) : qint64(life);
        // With a life of 60, a request made 15 seconds ago has 45 left, and one exactly 60 seconds
        // old has 0. A creation time ahead of the local clock gives a negative age, which is
        // raised to 0 so that no more than the full life is granted.
        const int left = age < life ? int(life - std::max<qint64>(0, age)) : 0;
        if (left <= 0) continue;  // already expired: neither shown nor counted
        QFrame* f = addRow();
        RowParts::picture(f, 44)->LoadIMG(req.picture);
        auto* col = new QVBoxLayout;
        col->addWidget(RowParts::text(f, req.userName, true));
        col->addWidget(RowParts::text(f, tr("ID: %1").arg(req.referralCode), false, true));
        static_cast<QHBoxLayout*>(f->layout())->addLayout(col, 1);
        auto* timer = RowParts::text(f, QString::number(left), true);
        timer->setObjectName("timer");
        f->layout()->addWidget(timer);
        for (const char* type : {"accept", "reject"}) {
            auto* b = RowParts::button(f, type == QString("accept") ? tr("Accept") : tr("Reject"), type,
                                       type == QString("accept"));
            // The click handler belongs to the popup and could outlive the frame; the QPointer
            // turns null once the frame is deleted.
            QPointer<QFrame> row(f);
            const QString t = type;
            connect(b, &QPushButton::clicked, this, [this, row, t] {
                Ui::click();
                if (row) answer(row, t);
            });
            f->layout()->addWidget(b);
        }
        // Keeps what the row's later actions need: the raw data to send back, table and sender to
        // match a removal, the seconds left, and the code to join with.
        cellList.push_back({f, req.data, req.tableId, req.sender, left, req.code});
        QPointer<QFrame> row(f);
        // The first tick comes after one second, like those that follow, so the number first shown
        // stays for a full second. The timer is tied to the frame, which is how cancelInvokes()
        // stops this row alone.
        Engine::get().invokeRepeating(f, "updateTimer", 1.0, 1.0, [this, row] {
            if (row) tick(row);
        });
    }
    // Counted once after the loop, so listeners see the final number and not each step on the way.
    recount();
    refreshEmpty();
}

void PlayGroundRequestUI::recount() {
    // The session is written before the event goes out, because listeners read the count from it.
    if (GS::Inst) GS::Inst->session().setRequestCount(int(cellList.size()));
    countChanged()();
}

// Counts one row down by a second. A row at 45 shows 44 next; a row at 1 reaches 0 and is taken
// away, with the badge updated.
void PlayGroundRequestUI::tick(QFrame* row) {
    auto it = std::find_if(cellList.begin(), cellList.end(), [row](const Row& r) { return r.frame == row; });
    if (it == cellList.end()) return;
    if (--it->hideTimer > 0) {
        if (auto* t = row->findChild<QLabel*>("timer")) Theme::setPlain(t, QString::number(it->hideTimer));
        return;
    }
    // The timer is stopped first so that it cannot fire again for a row that is being removed.
    Engine::get().cancelInvokes(row);
    cellList.erase(it);
    removeRow(row);
    recount();
}

// Sends the creator's answer and drops the row. Accepting also joins the creator to the table and
// closes the popup, whereas a rejection leaves it open for the remaining requests.
void PlayGroundRequestUI::answer(QFrame* row, const QString& type) {
    auto it = std::find_if(cellList.begin(), cellList.end(), [row](const Row& r) { return r.frame == row; });
    if (it == cellList.end()) return;
    // A copy of the request as received, with just the "type" field set, so the server gets back
    // the fields it sent.
    Json req = it->data;
    const bool accept = type == "accept";
    req["type"] = accept ? "Accept" : "Reject";
    Ui::send("AcceptTableJoinRequest", req);
    if (accept) {
        // Copied out of the entry, which is erased further down.
        const QString code = it->code;
        // The server echoes the accept: this player is seated once, here.
        acceptedCodes().insert(code);
        Ui::send("joinPrivateTable", Json{{"code", ss(code)}, {"game", "ludo"}});
    }
    Engine::get().cancelInvokes(row);
    cellList.erase(it);
    removeRow(row);
    if (accept) {
        // Raised before this popup closes; the table list listens and closes itself too.
        accepted()();
        OnClose();
    }
}

void PlayGroundRequestUI::popCell(const RemovedRequest& removed) {
    const QString& tb = removed.tableId;
    const QString& sender = removed.sender;
    // Both table and sender must match, since one table can have requests from several players and
    // one player may ask at several tables.
    auto it = std::find_if(cellList.begin(), cellList.end(),
                           [&](const Row& r) { return r.tbId == tb && r.sender == sender; });
    if (it != cellList.end()) {
        if (it->frame) Engine::get().cancelInvokes(it->frame);
        // Here the frame is reached through the entry, so the row is removed before the entry is
        // erased.
        removeRow(it->frame);
        cellList.erase(it);
    }
    // The badge counts what is waiting, not what was taken away.
    recount();
    refreshEmpty();
}

void PlayGroundRequestUI::onButton(const QString& key) {
    if (key == "close") OnClose();
}
