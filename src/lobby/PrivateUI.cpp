/*
 * Adds two rows of choice buttons to the friends-table popup and turns the picked values into
 * request bodies. A tap stores its number in an inherited field and moves the mark;
 * createRequest() reads those numbers together with the stake.
 */
#include "lobby/PrivateUI.h"

#include <QFrame>
#include <QPushButton>

#include "core/GS.h"
#include "lobby/TableRequest.h"

PrivateUI::PrivateUI(QWidget* layer) : FriendsTablePopup(layer, tr("Snake & Ladder")) {
    Inst = this;
    setObjectName("PrivateUI");
    playersBtns = choiceRow(panel(), setupBox(), tr("Players"), {tr("2 Players"), tr("4 Players")}, "players");
    for (int i = 0; i < int(playersBtns.size()); ++i)
        bindUIKey(playersBtns[size_t(i)], "players", [this, i](const QString&) { onPlayersSelection(i); });
    markChoice(playersBtns, 0);
    pawnBtns = choiceRow(panel(), setupBox(), tr("Tokens to bring home"), {"1", "2", "3", "4"}, "pawns");
    for (int i = 0; i < int(pawnBtns.size()); ++i)
        bindUIKey(pawnBtns[size_t(i)], "pawns", [this, i](const QString&) { onPawnSelection(i); });
    // The stored count starts at 1 while the buttons count from 0, so a count of 3 marks button 2.
    markChoice(pawnBtns, int(_selectedPawn) - 1);
}

PrivateUI::~PrivateUI() {
    // A newer popup may have taken Inst over by now, and its pointer must survive this one's end.
    if (Inst == this) Inst = nullptr;
}

void PrivateUI::openAway() {
    open();
    if (GS::Inst) GS::Inst->RemoveScreen(typeName());
}

void PrivateUI::onPlayersSelection(int index) {
    // Button 0 means 2 seats and the other one 4.
    _selectedPlayers = index == 0 ? 2 : 4;
    markChoice(playersBtns, index);
}

void PrivateUI::onPawnSelection(int index) {
    _selectedPawn = index + 1;
    markChoice(pawnBtns, index);
}

Json PrivateUI::createRequest() const {
    return TableRequest::snakeFriends(betValue, int(_selectedPlayers), int(_selectedPawn)).toJson();
}

Json PrivateUI::joinRequest(const QString& code) const {
    Json j = Json::object();
    j["code"] = ss(code);
    j["game"] = "SnakesAndLadders";
    return j;
}
