/*
 * Adapts the shared private waiting room to this table: Init copies the last snapshot's table
 * record into a MatchMakingTable for the base class, and Show and seatedCount work through the
 * table screen given to the constructor.
 */
#include "snakes_ladders/SnakeLadder_MatchMakingPrivate.h"

#include <QLabel>

#include "core/Format.h"
#include "core/GS.h"
#include "core/ScreenRegistry.h"
#include "snakes_ladders/SnakeLadder_PlayUI.h"
#include "snakes_ladders/SnakeLadder_ServerEvents.h"

SnakeLadder_MatchMakingPrivate::SnakeLadder_MatchMakingPrivate(SnakeLadder_PlayUI* table, QWidget* parent)
    : Ludo_MatchMakingPrivate(parent, OtherGameTag{}), tableScreen_(table) {
    setObjectName("SnakeLadder_MatchMakingPrivate");
    title->setText(tr("Snake & Ladder"));
    // The network-lost overlay stays away while the room shows.
    ludoRoom_ = false;
    ScreenRegistry::answer(this, "snakeWaitingShown", [this] { return isOpened; });
}

SnakeLadder_MatchMakingPrivate::~SnakeLadder_MatchMakingPrivate() = default;

QString SnakeLadder_MatchMakingPrivate::shareText(const QString& code) {
    const QString link = GS::Inst ? GS::Inst->getShareRateUrl() : QString();
    return "Play Snake & Ladder with me! \n Room Code: " + code +
           " \n  Start Game > Snake & Ladder > Join > Enter Room code \n \n Install Kestrow: \n Android: " + link;
}

void SnakeLadder_MatchMakingPrivate::Init() {
    // Without a server event handler the room is filled from the defaults of MatchMakingTable.
    MatchMakingTable t;
    if (const auto* ev = SnakeLadder_ServerEvents::Inst.data()) {
        t.ms = ev->_tableInfo.maxSeat;
        t.isPractice = ev->_tableInfo.isPractice;
        t.tableId = ev->_tableInfo._id;
        t.privateCode = ev->privateTableCode;
        t.creatorName = ev->_privateTableCreatorName;
        t.isCreator = ev->_isTableCreator;
        t.bootValue = ev->_tableInfo.boot_amount;
        t.gameMode = "classic";
    }
    Ludo_MatchMakingPrivate::Init(t);
    entryLbl->setText(tr("Entry Amount: %1").arg(Format::number(t.bootValue)));
}

void SnakeLadder_MatchMakingPrivate::Show(bool value) {
    if (isOpened && !value && GS::Inst && GS::Inst->settings().sound() && tableScreen_) tableScreen_->PlaySFX(3);
    // The creator of a play-ground table never sees the room.
    if (value && SnakeLadder_ServerEvents::Inst && SnakeLadder_ServerEvents::Inst->_isCreator) {
        // Just the flag is set, so snakeWaitingShown answers true while no room is on screen;
        // showWaiting in the table screen tests isVisible as well as isOpened.
        isOpened = true;
        return;
    }
    Ludo_MatchMaking::Show(value);
}

int SnakeLadder_MatchMakingPrivate::seatedCount() const {
    // Counts the panels bound on the table screen, so the room's own slots play no part; without a
    // table the count is 0.
    return tableScreen_ ? int(tableScreen_->playersData.size()) : 0;
}
