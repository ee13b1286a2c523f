/*
 * Runs two list popups: the public rooms a player can join, and the friends who can be invited to
 * watch a table. The room list is requested on opening; the full reply rebuilds it through Init,
 * and later pushes go through UpdateData, which adds, refills or removes a single room. Both draw
 * rows with fill and keep cellList in step with them, since the id stored there is how a push
 * finds its frame. The invitation popup filters and marks its rows locally and sends one message
 * on submit.
 */
#include "lobby/LiveRoomUI.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>

#include "core/Config.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/TableRequest.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "platform/Money.h"

// ------------------------------------------------------------------ live rooms
LiveRoomUI::LiveRoomUI(QWidget* layer) : ListPopup(layer, tr("Live Rooms")) {
    Inst = this;
    setObjectName("LiveRoomUI");
    Theme::setPlain(errorMsg, tr("No rooms are running"));
    userBalance = Theme::plainLabel({}, panel(), Theme::Text::Heading);
    userBalance->setObjectName("userBalance");
    content()->insertWidget(1, userBalance);
    // Both handlers turn the raw message into a typed one first, so Init and UpdateData never read
    // Json themselves.
    ScreenBus::on(this, "getLiveGameRoom", [this](const Json& d, const Json&) { Init(LiveRoomList::from(d)); });
    ScreenBus::on(this, "updateLiveGameRoom", [this](const Json& d, const Json&) { UpdateData(LiveRoom::from(d)); });
}

LiveRoomUI* LiveRoomUI::open() {
    if (PopupBase::showing(Inst)) return Inst;
    auto* l = new LiveRoomUI(MainWindow::lobbyLayer());
    l->PopupBase::open();
    l->panel()->show();
    // The chip balance is read once here, and room updates do not rewrite it. Without GS::Inst it
    // shows 0.
    Theme::setPlain(l->userBalance,
                    tr("Chips: %1").arg(Format::number(GS::Inst ? GS::Inst->session().player().chips : 0)));
    l->refreshEmpty();
    Ui::showBusy(10);
    Ui::send("getLiveGameRoom", Json::array());
    return l;
}

// A stake of 100 with 4 seats and 10 percent commission gives 100 * 4 * 0.9 = 360. The seats of
// the room count, not the players already in it.
QString LiveRoomUI::prizeText(double bv, int ms, double commissionPer) {
    return tr("Winning %1").arg(Money::rupees(bv * ms * (1.0 - commissionPer / 100.0)));
}

void LiveRoomUI::Init(const LiveRoomList& list) {
    Ui::hideBusy();
    clearRows();
    // Cleared together with the rows, so that no id stays paired with a frame that is gone.
    cellList.clear();
    for (const auto& room : list.rooms) {
        QFrame* f = addRow();
        fill(f, room);
        cellList.push_back({room.id, f});
    }
    refreshEmpty();
}

// A known room is removed or refilled in place, even when it can take no more players. An unknown
// one is added only while hasRoom() holds and the list is below the cap; otherwise the push
// changes nothing.
void LiveRoomUI::UpdateData(const LiveRoom& room) {
    const QString& id = room.id;
    const bool gone = room.gone;
    auto it = std::find_if(cellList.begin(), cellList.end(), [&](const Row& r) { return r._id == id; });
    if (it != cellList.end()) {
        if (gone) {
            // The frame goes first, because erase invalidates the iterator that leads to it.
            removeRow(it->frame);
            cellList.erase(it);
        } else if (it->frame) {
            // Refilled from scratch: a room's seats change as players come and go. The
            // labels of the nested columns belong to the row, not to their layouts.
            QLayoutItem* child;
            while ((child = it->frame->layout()->takeAt(0))) delete child;
            // Deleting a layout item leaves its widget alive, so the widgets go separately. Only
            // direct children are listed: a nested widget dies with its parent, and listing it too
            // would delete it twice.
            for (QWidget* w : it->frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete w;
            fill(it->frame, room);
        }
    } else if (!gone && room.hasRoom() && cellList.size() < LobbyReply::kMaxRows) {
        // A full list takes no more: pushes alone never grow it without end.
        QFrame* f = addRow(true);
        fill(f, room);
        cellList.insert(cellList.begin(), {id, f});
    }
    refreshEmpty();
}

// The frame's layout must be a QHBoxLayout, since the casts below are unchecked. Score-based wins
// over time-based, and a room that is neither shows its pawn count, such as "2 Goti".
void LiveRoomUI::fill(QFrame* f, const LiveRoom& room) {
    const int ms = room.seats;
    const double bv = room.stake;
    const QString id = room.id;
    auto* col = new QVBoxLayout;
    auto* type = RowParts::text(f,
                                room.scoreBased  ? tr("Score Based")
                                : room.timeBased ? tr("Time Based")
                                                 : QString::number(room.pawns) + " Goti",
                                true);
    type->setObjectName("TypeText");
    auto* entry = RowParts::text(f, Format::number(bv) + " Coins", false, true);
    entry->setObjectName("entryText");
    // With no configuration loaded the prize is shown without a commission deducted.
    const double commission = GS::Inst && GS::Inst->config() ? GS::Inst->config()->commissionPer : 0;
    auto* prize = RowParts::text(f, prizeText(bv, ms, commission), false, true);
    prize->setObjectName("prizePoolText");
    col->addWidget(type);
    col->addWidget(entry);
    col->addWidget(prize);
    static_cast<QHBoxLayout*>(f->layout())->addLayout(col, 1);
    // Every seated player with a name gets a slot of their own.
    for (const auto& p : room.players) {
        auto* cell = new QVBoxLayout;
        auto* pic = new QLabel(f);
        pic->setFixedSize(Theme::px(34), Theme::px(34));
        pic->setScaledContents(true);
        (new IMGLoader(pic))->LoadIMG(p.picture);
        cell->addWidget(pic, 0, Qt::AlignHCenter);
        cell->addWidget(RowParts::text(f, p.name.left(10), false, true));
        static_cast<QHBoxLayout*>(f->layout())->addLayout(cell);
    }
    if (room.hasRoom()) {
        auto* join = RowParts::button(f, tr("Join"), "btnJoin");
        // Captured by value: the room reference may end with this call, while the button can be
        // pressed much later.
        connect(join, &QPushButton::clicked, this, [id, ms, bv] {
            Ui::click();
            Ui::showBusy(10);
            const TableRequest r = TableRequest::liveRoom(id, ms, bv);
            Ui::send(r.eventName(), r.toJson());
        });
        f->layout()->addWidget(join);
    } else {
        auto* going = RowParts::text(f, tr("Runnig"), true);
        going->setObjectName("onGoingText");
        f->layout()->addWidget(going);
    }
}

void LiveRoomUI::onButton(const QString& key) {
    if (key == "close") OnClose();
}

// ------------------------------------------------------------------ watch invitations
InviteUI::InviteUI(QWidget* layer) : ListPopup(layer, tr("Invite Friends")) {
    Inst = this;
    setObjectName("InviteUI");
    setJoinsBackStack(false);
    Theme::setPlain(errorMsg, tr("No Friends"));
    auto* search = new QHBoxLayout;
    inviteFriendField = Theme::lineEdit(panel(), tr("Search user name"));
    inviteFriendField->setObjectName("inviteFriendField");
    inviteFriendField->setMaxLength(40);
    search->addWidget(inviteFriendField, 1);
    auto* go = Theme::button(tr("Search"), panel(), Theme::Button::Secondary);
    go->setObjectName("search");
    bindKey(go, "search");
    search->addWidget(go);
    content()->insertLayout(1, search);
    auto* send = Theme::button(tr("Send"), panel(), Theme::Button::Primary);
    send->setObjectName("submit");
    bindKey(send, "submit");
    content()->addWidget(send, 0, Qt::AlignHCenter);
}

// An existing popup is reused even when closed. A new one sits on the table layer if there is one,
// else on the lobby.
InviteUI* InviteUI::open(const InviteList& list) {
    auto* i = Inst ? Inst.data()
                   : new InviteUI(MainWindow::tableLayer() ? MainWindow::tableLayer() : MainWindow::lobbyLayer());
    if (!i->isOpen()) {
        i->PopupBase::open();
        i->panel()->show();
    }
    i->InitUI(list);
    return i;
}

void InviteUI::InitUI(const InviteList& list) {
    for (const auto& item : list.rows) {
        Row r{item.id, item.userName, item.picture, false, nullptr};
        QFrame* f = addRow();
        RowParts::picture(f, 40)->LoadIMG(r.pp);
        auto* dot = new QLabel(f);
        dot->setObjectName("statusFlag");
        dot->setFixedSize(Theme::px(10), Theme::px(10));
        Theme::fill(dot, item.online ? Theme::kGreen : Theme::kRed, Theme::px(5));
        f->layout()->addWidget(dot);
        static_cast<QHBoxLayout*>(f->layout())->addWidget(RowParts::text(f, r.userName, true), 1);
        auto* pick = RowParts::button(f, tr("Select"), "selectObj", false);
        pick->setCheckable(true);
        // The handler keeps a position, not a pointer, because push_back may move the entries. The
        // position stays right as long as entries are only appended.
        const int index = int(inviteList.size());
        connect(pick, &QPushButton::clicked, this, [this, index](bool on) {
            Ui::click();
            if (index < int(inviteList.size())) inviteList[size_t(index)].isSelected = on;
        });
        f->layout()->addWidget(pick);
        r.frame = f;
        inviteList.push_back(r);
    }
    refreshEmpty();
}

void InviteUI::onButton(const QString& key) {
    if (key == "search") {
        const QString q = inviteFriendField->text();
        // The filter only hides rows and respects case: "an" finds "Dan" but not "Anna". A hidden
        // row keeps its selection and is still sent on submit.
        for (auto& r : inviteList)
            if (r.frame) r.frame->setVisible(q.isEmpty() || r.userName.contains(q, Qt::CaseSensitive));
    } else if (key == "submit") {
        // Both arrays are filled in the same pass, so an index means the same friend in each.
        Json names = Json::array(), ids = Json::array();
        for (const auto& r : inviteList)
            if (r.isSelected) {
                names.push_back(ss(r.userName));
                ids.push_back(ss(r._id));
            }
        Json d = Json::object();
        d["gameType"] = "normal";
        const double pot = Ludo_ServerEvents::Inst ? Ludo_ServerEvents::Inst->L_Table.tblBootedAmount : 0;
        // The round trip through float keeps about seven digits: 16777217 is sent as 16777216.
        d["bootAmount"] = double(float(pot));
        d["senderUser"] = ss(GS::Inst ? GS::Inst->session().player().username : QString());
        d["inviteUser"] = names;
        // Names are not unique: the ids travel beside them for a server that reads them.
        d["inviteUserIds"] = ids;
        Ui::send("inviteWatchingModeUser", d);
        OnClose();
    } else if (key == "close") {
        OnClose();
    }
}
