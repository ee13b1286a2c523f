/*
 * Shows the buddy lists in a lobby popup and announces single requests and invitations in a notice
 * card. Choosing a tab records it in currentStatus, sends the request and starts a timeout;
 * InitList then fills the rows only if the reply belongs to that tab. Row buttons send their
 * answer and remove the row at once, without waiting for the server. The notice card ends in
 * HideRequest, whether by a button or by its timer, and deletes itself after the closing
 * animation.
 */
#include "lobby/BuddiesUI.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Enums.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/DashboardUI.h"
#include "platform/Engine.h"

BuddiesUI::BuddiesUI(QWidget* layer) : ListPopup(layer, tr("Buddies")) {
    Inst = this;
    setObjectName("BuddiesUI");
    auto* tabs = new QHBoxLayout;
    const std::pair<const char*, QString> t[3] = {{"online", tr("Online")},
                                                  {"allfriend", tr("All Friends")},
                                                  {"request", tr("Requests")}};
    for (int i = 0; i < 3; ++i) {
        optionsImgs[i] = Theme::button(t[i].second, panel(), Theme::Button::Secondary);
        optionsImgs[i]->setObjectName(QString("tab_") + t[i].first);
        bindKey(optionsImgs[i], t[i].first);
        tabs->addWidget(optionsImgs[i]);
    }
    content()->insertLayout(1, tabs);
    // Tab 1 matches the initial currentStatus, "allfriend". Nothing is requested here; that
    // happens in onButton.
    selectTab(1);
    Theme::setPlain(errorMsg, tr("No Friends"));
    // Another footer tab closes this one (the footer is already where the player put it).
    DashboardUI::FooterSelected().connect(this, [this](int tab) {
        if (tab != 1) ListPopup::OnClose();
    });
    ScreenBus::on(this, "buddyNotification", [this](const Json& d, const Json&) {
        // The popup may be closing while its subscription still lives, so replies count only while
        // it is showing.
        if (PopupBase::showing(this)) InitList("buddyNotification", BuddyList::from(d));
    });
    // A refused list is an empty one: the tab says so instead of staying blank.
    for (const char* en : {"buddyList", "buddyNotification"})
        ScreenBus::onError(this, en, [this, en](const QString&, const Json&) {
            if (PopupBase::showing(this)) InitList(en, BuddyList{});
        });
}

BuddiesUI* BuddiesUI::open() {
    // At most one list is on screen: a second call returns the one already showing, with its tab
    // and rows untouched.
    if (PopupBase::showing(Inst)) return Inst;
    auto* b = new BuddiesUI(MainWindow::lobbyLayer());
    // The static open() of this class hides the inherited one, so the base has to be named.
    b->PopupBase::open();
    b->panel()->show();
    return b;
}

void BuddiesUI::openRequests() {
    if (!PopupBase::showing(Inst)) open()->onButton("request");
}

void BuddiesUI::selectTab(int index) {
    // The current tab's button is disabled, which marks it and keeps a second click from sending
    // the same request again.
    for (int i = 0; i < 3; ++i) optionsImgs[i]->setEnabled(i != index);
}

void BuddiesUI::onButton(const QString& key) {
    if (key == "close") return OnClose();
    if (key != "online" && key != "allfriend" && key != "request") return;
    // Set before the request goes out, because InitList compares each reply with it.
    currentStatus = key;
    Ui::showBusy(kAnswerWait);
    selectTab(key == "online" ? 0 : key == "allfriend" ? 1 : 2);
    // The tab's own empty text waits under the spinner; an answer that never comes leaves it, not a blank.
    clearRows();
    Theme::setPlain(errorMsg, emptyText(key));
    errorMsg->hide();
    // Runs only if no fitting reply came within kAnswerWait; InitList cancels it by this same
    // name, so the two must stay equal.
    Engine::get().invoke(this, "answerLate", kAnswerWait, [this] {
        Ui::hideBusy();
        refreshEmpty();
    });
    // Online and All Friends use the same "buddyList" request; InitList picks out the online rows.
    Ui::send(key == "request" ? "buddyNotification" : "buddyList", Json::object());
}

QString BuddiesUI::emptyText(const QString& status) {
    return status == "request" ? tr("No Requests") : tr("No Friends");
}

void BuddiesUI::InitList(const QString& en, const BuddyList& list) {
    Ui::hideBusy();
    // A late reply for a tab the player has left is not this tab's list.
    const bool requests = en == "buddyNotification";
    // On the requests tab a "buddyList" reply gives false != true and is dropped. After a switch
    // from Online to All Friends a late "buddyList" is still used, since both tabs draw from the
    // same list.
    if (requests != (currentStatus == "request")) return;
    Engine::get().cancelInvoke(this, "answerLate");
    clearRows();
    if (currentStatus == "online") {
        selectTab(0);
        setTitle(tr("Online"));
        Theme::setPlain(errorMsg, emptyText(currentStatus));
        for (const auto& d : list.rows)
            if (d.isOnline == 1) BuddieCell::Init(this, d, BuddieCell::Kind::Buddy);
    } else if (currentStatus == "allfriend") {
        selectTab(1);
        setTitle(tr("All Friends"));
        Theme::setPlain(errorMsg, emptyText(currentStatus));
        for (const auto& d : list.rows) BuddieCell::Init(this, d, BuddieCell::Kind::Buddy);
    } else {
        selectTab(2);
        setTitle(tr("Requests"));
        Theme::setPlain(errorMsg, emptyText(currentStatus));
        for (const auto& d : list.rows) BuddieCell::Init(this, d, BuddieCell::Kind::Request);
    }
    refreshEmpty();
}

void BuddiesUI::OnClose() {
    // A second call during the closing animation must not raise TabClosed again.
    if (isClosing()) return;
    DashboardUI::TabClosed()(1);
    ListPopup::OnClose();
}

// Builds one row for a buddy or a request. The click handlers keep their own copy of d, because
// the list it comes from need not outlive the call that fills the rows.
QFrame* BuddieCell::Init(ListPopup* list, const buddiesDetail& d, Kind kind) {
    QFrame* f = list->addRow();
    RowParts::picture(f)->LoadIMG(d.pp);
    auto* col = new QVBoxLayout;
    auto* name = RowParts::text(f, d.userName, true);
    name->setObjectName("usernameTxt");
    col->addWidget(name);
    auto* idRow = new QHBoxLayout;
    auto* id = RowParts::text(f, QCoreApplication::translate("BuddiesUI", "ID: ") + d.shownId(), false, true);
    id->setObjectName("id");
    idRow->addWidget(id);
    auto* copy = RowParts::button(f, QObject::tr("Copy"), "copy", false);
    // Copies the id as displayed, without the "ID: " label.
    const QString shown = d.shownId();
    QObject::connect(copy, &QPushButton::clicked, copy, [shown] {
        Ui::click();
        Ui::copy(shown);
    });
    idRow->addWidget(copy);
    idRow->addStretch(1);
    col->addLayout(idRow);
    // The cast relies on addRow giving the row a QHBoxLayout. The stretch of 1 lets the text
    // column take the spare width and pushes the dot and buttons to the right.
    static_cast<QHBoxLayout*>(f->layout())->addLayout(col, 1);
    if (d.isOnline == 1) {
        auto* dot = new QLabel(f);
        dot->setObjectName("online");
        dot->setFixedSize(Theme::px(12), Theme::px(12));
        Theme::fill(dot, Theme::kGreen, Theme::px(6));
        f->layout()->addWidget(dot);
    }
    // Guarded pointers, since the list or the row may already be gone when a click is handled.
    QPointer<ListPopup> owner(list);
    QPointer<QFrame> row(f);
    if (kind == Kind::Request) {
        // The loop value is also what is sent as "accepted": 1 for Accept, 0 for Decline.
        for (int accepted : {1, 0}) {
            auto* b = RowParts::button(f, accepted ? QObject::tr("Accept") : QObject::tr("Decline"),
                                       accepted ? "accept" : "decline", accepted == 1);
            QObject::connect(b, &QPushButton::clicked, b, [owner, row, d, accepted] {
                Ui::click();
                Ui::send("handelBuddyReq", Json{{"accepted", accepted}, {"s", ss(d.s)}, {"_id", ss(d._id)}});
                if (owner) owner->removeRow(row);
            });
            f->layout()->addWidget(b);
        }
    } else {
        auto* remove = RowParts::button(f, QObject::tr("Remove"), "removeBuddy", false);
        QObject::connect(remove, &QPushButton::clicked, remove, [owner, row, d] {
            Ui::click();
            Ui::send("removeBuddy", Json{{"BuId", ss(d._id)}});
            if (owner) owner->removeRow(row);
        });
        f->layout()->addWidget(remove);
    }
    return f;
}

// ------------------------------------------------------------------ the notice
BuddyReqCell::BuddyReqCell(QWidget* parent) : QFrame(parent) {
    setObjectName("BuddyReqCell");
    // A card near the top, not a cover of the whole layer.
    setProperty("layerFree", true);
    Theme::fill(this, Theme::kPanel, 14, 2, Theme::kPanelEdge);
}

BuddyReqCell* BuddyReqCell::arrive(const BuddyNotice& notice, int layout) {
    // Without GS the state counts as None, which leads to the lobby layer. The layer is chosen
    // once; a notice already shown does not move when the state changes.
    const auto state = GS::Inst ? GS::Inst->session().state() : UIState::None;
    const bool atTable = state == UIState::LudoPlay || state == UIState::SnakeLadderPlay;
    QWidget* parent = atTable ? MainWindow::tableLayer() : MainWindow::lobbyLayer();
    if (!parent) return nullptr;
    auto* n = new BuddyReqCell(parent);
    n->Init(notice, layout);
    return n;
}

// Fills the card, places it and starts both its animation and its timer. It is meant to run once
// per card and needs a parent widget, because the position is worked out from the parent's width;
// arrive sees to both.
void BuddyReqCell::Init(const BuddyNotice& notice, int lay) {
    layout = lay;
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(Theme::px(10), Theme::px(8), Theme::px(10), Theme::px(8));
    auto* pic = new QLabel(this);
    pic->setFixedSize(Theme::px(48), Theme::px(48));
    pic->setScaledContents(true);
    l->addWidget(pic);
    auto* loader = new IMGLoader(pic);
    if (!notice.picture.isEmpty()) loader->LoadIMG(notice.picture);
    auto* col = new QVBoxLayout;
    nameText = Theme::plainLabel({}, this, Theme::Text::Heading);
    nameText->setObjectName("nameText");
    msgTxt = new QLabel(this);
    msgTxt->setObjectName("msgTxt");
    // The message carries colour tags that are turned into HTML, while the name above it is set as
    // plain text.
    msgTxt->setTextFormat(Qt::RichText);
    Theme::textColor(msgTxt, Theme::kInk);
    col->addWidget(nameText);
    col->addWidget(msgTxt);
    l->addLayout(col, 1);
    QString yes, no;
    if (layout == 1) {
        oppSeat = notice.oppSeat;
        tableId = notice.tableId;
        inviteUser = notice.inviteUser;
        senderUser = notice.senderUser;
        Theme::setPlain(nameText, RowParts::bounded(senderUser));
        const QString type = notice.isPrivate ? tr("PRIVATE") : notice.gameType.toUpper().left(20);
        msgTxt->setText(Theme::colorTagsToHtml("<color=#FCCA52>" + tr("Game type: ") + "</color>" + type +
                                               "\n<color=#FCCA52>" + tr("Bet Amount:") + "</color>" +
                                               Format::number(notice.stake)));
        // The final digit matters in onButton: with 1 the table id goes out as "tbid" and no seat
        // is sent.
        yes = "acceptinvitereq1";
        no = "declineinvitereq";
    } else {
        s = notice.s;
        _id = notice.id;
        Theme::setPlain(nameText, RowParts::bounded(notice.userName));
        msgTxt->setText(Theme::colorTagsToHtml(tr("send you buddy request!")));
        yes = "acceptbuddyreq";
        no = "declinebuddyreq";
    }
    for (const auto& [key, text, kind] : {std::tuple{yes, tr("Accept"), Theme::Button::Primary},
                                          std::tuple{no, tr("Decline"), Theme::Button::Danger}}) {
        auto* b = Theme::button(text, this, kind);
        b->setObjectName(key);
        // The tuple ends with the loop, so the handler needs its own copy of the key.
        const QString k = key;
        connect(b, &QPushButton::clicked, this, [this, k] { onButton(k); });
        l->addWidget(b);
    }
    // Near the top of its layer, full width less a margin; it grows in from its middle.
    QWidget* p = parentWidget();
    // At a scale of 1, a layer 360 wide gives a card of 340, and one 800 wide gives 430 starting
    // at x = 185.
    const int w = std::min(p->width() - Theme::px(20), Theme::px(430));
    const int h = std::max(sizeHint().height(), Theme::px(76));
    shownRect = QRect((p->width() - w) / 2, Theme::px(70), w, h);
    // Where an invitation goes back to when it is done: just above the layer.
    sourcePos = QPoint(shownRect.x(), -h);
    // Collapsed before show(), so the card does not flash at full size ahead of the first tween
    // step.
    scaleTo(0);
    show();
    raise();
    // OutBack runs slightly past 1 before settling, so the card is briefly taller than shownRect;
    // scaleTo sets no upper limit for that reason.
    Engine::get().tween(this, 0.0, 1.0, kAnimSeconds).ease(Ease::OutBack).onUpdate([this](double v) { scaleTo(v); });
    Engine::get().invoke(this, "HideRequest", kShownSeconds, [this] { HideRequest(); });
}

void BuddyReqCell::scaleTo(double v) {
    // The height stays at least 1 and the middle stays put: with a shown height of 76 at y = 70, v
    // = 0.5 gives height 38 at y = 89.
    const int hh = std::max(1, int(shownRect.height() * std::max(0.0, v)));
    setGeometry(shownRect.x(), shownRect.y() + (shownRect.height() - hh) / 2, shownRect.width(), hh);
}

void BuddyReqCell::onButton(const QString& key) {
    Ui::click();
    // "declineinvitereq" matches neither branch: nothing is sent and the card just goes away.
    if (key == "acceptbuddyreq" || key == "declinebuddyreq") {
        Ui::send("handelBuddyReq", Json{{"accepted", key == "acceptbuddyreq" ? 1 : 0}, {"s", ss(s)}, {"_id", ss(_id)}});
    } else if (key == "acceptinvitereq0" || key == "acceptinvitereq1") {
        // The table asked to watch is the invitation's own, whatever table is open here.
        Json d = Json::object();
        d["userName"] = ss(senderUser);
        // A seat of -1 means none was given, so the field is left out.
        if (key == "acceptinvitereq0" && oppSeat != -1) d["oppSeat"] = oppSeat;
        if (!tableId.isEmpty()) d[key == "acceptinvitereq0" ? "tableId" : "tbid"] = ss(tableId);
        Ui::send("acceptWatchingModeReq", d);
    }
    HideRequest();
}

void BuddyReqCell::HideRequest() {
    // Button and timer can both lead here; the flag lets only the first start the closing
    // animation and the deletion.
    if (hiding_) return;
    hiding_ = true;
    Engine::get().cancelInvoke(this, "HideRequest");
    // Stops the growing tween, which would otherwise go on setting the geometry against the
    // closing one.
    Engine::get().cancelTweens(this);
    setEnabled(false);  // answered: its buttons are done
    // Taken from the real geometry, so a card answered while still growing leaves from the size it
    // has reached.
    const QRect from = geometry();
    if (layout == 1) {
        // An invitation slides back where it came from.
        const QPoint to = sourcePos;
        Engine::get()
            .tween(this, 0.0, 1.0, kAnimSeconds)
            .onUpdate([this, from, to](double v) {
                // From y = 70 to -76, v = 0.5 puts the card at y = -3. The end point is one card
                // height above the layer, so it is fully out of view when deleted.
                move(from.x() + int((to.x() - from.x()) * v), from.y() + int((to.y() - from.y()) * v));
            })
            .onComplete([this] { deleteLater(); });
        return;
    }
    // scaleTo measures from shownRect. Taking over the current geometry makes v = 1 the present
    // height, so a half-grown card shrinks without first jumping to full size.
    shownRect = from;
    Engine::get()
        .tween(this, 1.0, 0.0, kAnimSeconds)
        .ease(Ease::InBack)
        .onUpdate([this](double v) { scaleTo(v); })
        .onComplete([this] { deleteLater(); });
}
