/*
 * Builds the set-up form in two steps that share one place on the panel, and turns the choices
 * into the requests that create or join a table. Each row of buttons calls its own handler, which
 * stores the value and marks the chosen button. firstFrame runs the same handlers for the
 * defaults, so stored values and marked buttons agree from the start. createRequest and
 * joinRequest read only those stored values, and the live counts come from the session whenever a
 * count reply arrives.
 */
#include "lobby/PlayWithFriendsUI.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "lobby/LobbyArt.h"
#include "lobby/TableRequest.h"

PlayWithFriendsUI::PlayWithFriendsUI(QWidget* layer) : FriendsTablePopup(layer, tr("Play With Friends"), true) {
    Inst = this;
    setObjectName("PlayWithFriendsUI");
    auto* box = setupBox();
    // Two steps: seats, colour and pawns, then the mode; each takes the other's
    // place, so the create tab fits a small phone.
    stepOne = new QWidget(panel());
    auto* one = new QVBoxLayout(stepOne);
    one->setContentsMargins(0, 0, 0, 0);
    one->setSpacing(Theme::px(4));
    box->addWidget(stepOne);
    playerList = choiceRow(stepOne, one, tr("Players"), {tr("2 Players"), tr("4 Players")}, "players");
    // The index is captured by value, because the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i < int(playerList.size()); ++i)
        bindUIKey(playerList[size_t(i)], "players", [this, i](const QString&) { OnSelectPlayer(i); });
    colorButtons = choiceRow(stepOne, one, tr("Your Colour"), {"", "", "", ""}, "colour");
    // A button's position is also its index into colorList and the pawn icons, so the three must
    // keep the same order.
    for (int i = 0; i < int(colorButtons.size()); ++i) {
        QPushButton* b = colorButtons[size_t(i)];
        b->setIcon(LobbyArt::pawnIcon(i, Theme::px(30)));
        b->setIconSize(QSize(Theme::px(30), Theme::px(30)));
        bindUIKey(b, "colour", [this, i](const QString&) { OnSelectPawnColor(i); });
    }
    pawnsBtn = choiceRow(stepOne, one, tr("Pawns to bring home"), {"1", "2", "3", "4"}, "goti");
    for (int i = 0; i < int(pawnsBtn.size()); ++i)
        bindUIKey(pawnsBtn[size_t(i)], "goti", [this, i](const QString&) { onPawnsSelection(i); });

    // "next" shows the modes, and the create button under them takes its place.
    next = Theme::button(tr("NEXT"), panel(), Theme::Button::Primary);
    next->setObjectName("next");
    next->setMinimumHeight(Theme::px(46));
    bindKey(next, "next");
    box->addWidget(next);
    modePopup = new QWidget(panel());
    auto* mv = new QVBoxLayout(modePopup);
    mv->setContentsMargins(0, 0, 0, 0);
    // The way back to the first step.
    auto* setUp = Theme::button(tr("Change set-up"), modePopup, Theme::Button::Secondary);
    setUp->setObjectName("setUp");
    bindKey(setUp, "setUp");
    mv->addWidget(setUp, 0, Qt::AlignLeft);
    selectModeBtn = choiceRow(modePopup, mv, tr("Mode"), {tr("Classic"), tr("Popular"), tr("Quick")}, "mode");
    auto* counts = new QHBoxLayout;
    for (QLabel** l : {&classicCount, &popularCount, &quickCount}) {
        *l = Theme::label(tr("Players: 0"), modePopup, 12, false, Theme::kGreen);
        (*l)->setAlignment(Qt::AlignCenter);
        counts->addWidget(*l);
    }
    mv->addLayout(counts);
    for (int i = 0; i < int(selectModeBtn.size()); ++i)
        bindUIKey(selectModeBtn[size_t(i)], "mode", [this, i](const QString&) { OnSelectMode(i); });
    box->addWidget(modePopup);
    modePopup->hide();
    // The create button stays hidden until "next" has shown the modes; onKey swaps it in together
    // with them.
    createBtn->hide();

    // Both replies only trigger a refill: PlayerCounts ignores their contents and reads the
    // session's counters.
    ScreenBus::on(this, "getLiveUserCount", [this](const Json&, const Json&) { PlayerCounts(); });
    ScreenBus::on(this, "getLiveUserCountFromDB", [this](const Json&, const Json&) { PlayerCounts(); });
}

PlayWithFriendsUI::~PlayWithFriendsUI() {
    // Another popup may have put itself in Inst by now, so only this one's own entry is cleared.
    if (Inst == this) Inst = nullptr;
}

void PlayWithFriendsUI::firstFrame() {
    OnSelectPlayer(0);
    OnSelectPawnColor(GS::Inst ? clampColorIndex(GS::Inst->session().pawnColor()) : 0);
    // The mode comes before the pawns, because onPawnsSelection looks at it: with classic set,
    // index 3 gives four pawns, while quick would force one.
    OnSelectMode(0);
    onPawnsSelection(3);
    PlayerCounts();
    FriendsTablePopup::firstFrame();
}

// Four widgets change together, so just one step and one of the two main buttons show at a time.
// Any key but "next" and "setUp" leaves them alone.
void PlayWithFriendsUI::onKey(const QString& key) {
    const bool modes = key == "next";
    if (!modes && key != "setUp") return;
    stepOne->setVisible(!modes);
    next->setVisible(!modes);
    modePopup->setVisible(modes);
    createBtn->setVisible(modes);
}

void PlayWithFriendsUI::OnClose() {
    if (GS::Inst) GS::Inst->RemoveScreen(typeName());
    FriendsTablePopup::OnClose();
}

void PlayWithFriendsUI::OnSelectPlayer(int index) {
    // The first button means two seats, any other index four.
    _selectedPlayers = index == 0 ? 2 : 4;
    markChoice(playerList, index);
}

void PlayWithFriendsUI::OnSelectPawnColor(int index) {
    // Clamped before it indexes colorList. The session keeps the colour too, and firstFrame reads
    // it back the next time the popup opens.
    index = clampColorIndex(index);
    if (GS::Inst) GS::Inst->session().setPawnColor(index);
    color = colorList[index];
    markChoice(colorButtons, index);
}

void PlayWithFriendsUI::onPawnsSelection(int index) {
    // Quick mode is played with one pawn, so whatever was tapped, the mark goes back to the first
    // button. Otherwise index 2 gives three pawns.
    const int position = mode == "quick" ? 0 : std::clamp(index, 0, 3);
    _selectedPawn = position + 1;
    markChoice(pawnsBtn, position);
}

void PlayWithFriendsUI::OnSelectMode(int index) {
    // These strings go into the create request as they stand, so a change of spelling here changes
    // what is sent.
    mode = index == 0 ? "classic" : index == 1 ? "populer" : "quick";
    markChoice(selectModeBtn, std::clamp(index, 0, 2));
    // Entering quick drops the count to one at once. Leaving it does not bring the earlier count
    // back; the player picks again.
    if (mode == "quick") onPawnsSelection(0);
}

void PlayWithFriendsUI::PlayerCounts() {
    if (!GS::Inst) return;
    classicCount->setText(tr("Players: %1").arg(QString::number(GS::Inst->session().counts().friendsClassic)));
    popularCount->setText(tr("Players: %1").arg(QString::number(GS::Inst->session().counts().friendsPopular)));
    quickCount->setText(tr("Players: %1").arg(QString::number(GS::Inst->session().counts().friendsQuick)));
}

Json PlayWithFriendsUI::createRequest() const {
    // Quick always sends one pawn, whatever count is stored.
    const int pawns = mode == "quick" ? 1 : int(_selectedPawn);
    return TableRequest::ludoFriends(betValue, int(_selectedPlayers), pawns, mode, color).toJson();
}

Json PlayWithFriendsUI::joinRequest(const QString& code) const {
    // A joiner sends just the code, the game and a colour; stake, seats and mode are left out.
    Json j = Json::object();
    j["code"] = ss(code);
    j["color"] = ss(color);
    j["game"] = "ludo";
    return j;
}
