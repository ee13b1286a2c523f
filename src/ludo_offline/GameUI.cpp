/*
 * Runs the offline Ludo screen as one widget that moves between a setup card, the board, a
 * game-over card and a leave question by showing and hiding them. The toggles write the chosen
 * colour, game type and player count into three fields, which are handed to the board when play
 * starts. The board calls back with the finishing order, and that fills the game-over card. The
 * home key on that card and a Yes to the leave question end in the same clean-up. Positions are
 * computed by hand in layoutAll, which reads dice and corner colours from the board, so the board
 * must be built first.
 */
#include "ludo_offline/GameUI.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/Theme.h"
#include "ludo_offline/LudoOfflineCells.h"
#include "ludo_offline/OfflineBoardView.h"
#include "platform/DeviceInfo.h"
#include "platform/Engine.h"
#include "platform/ShareSheet.h"

namespace {
// The value each toggle stands for.
GenericGameModeToggle modeOf(int i) { return {i == 0 ? GameType::Local : GameType::WithBot}; }
GenericPlayerColorToggle colorOf(int i) { return {static_cast<PlayerColor>(i)}; }
// Button 0 stands for two players, so i = 2 gives PlayerCount 4.
GenericPlayerCountToggle countOf(int i) { return {static_cast<PlayerCount>(i + 2)}; }
}  // namespace

// The build order matters: later siblings lie above earlier ones in Qt, which puts the home key
// over the board and the leave question over both. The hiding and the first selection below need
// the widgets to exist.
GameUI::GameUI(QWidget* parent) : QWidget(parent) {
    Inst = this;
    setObjectName("GameUI");

    buildSetup();
    buildBoard();
    buildGameOver();
    buildConfirmation();

    HideScreen(gameplayBoard);
    HideScreen(homeButton);
    HideScreen(gameOverScreenPanel);
    InitializeUserSelection();
    // Seam: the program's frame driver already runs at 60 frames a second.
    if (parent) setGeometry(parent->rect());
    // A child created under a parent that is already visible stays hidden until it is shown.
    show();
}

GameUI::~GameUI() = default;

// The setup card: the chips, the game, colour and player choices, play and share.
void GameUI::buildSetup() {
    mainSelectionScreenPanel = new QFrame(this);
    Theme::offlineCard(mainSelectionScreenPanel);
    Theme::offlineInk(mainSelectionScreenPanel);
    auto* l = new QVBoxLayout(mainSelectionScreenPanel);
    l->setContentsMargins(18, 14, 18, 18);
    userChip = new QLabel(mainSelectionScreenPanel);
    userChip->setObjectName("userChip");
    Theme::fixedText(userChip, 16, true);
    l->addWidget(userChip);
    // Adds a title and an empty row to the card and returns the row for the caller to fill.
    auto section = [&](const QString& title) {
        auto* t = new QLabel(title, mainSelectionScreenPanel);
        Theme::fixedText(t, 18, true);
        l->addWidget(t);
        auto* row = new QHBoxLayout;
        l->addLayout(row);
        return row;
    };
    auto* modes = section(tr("Game"));
    // The order must match modeOf, because a button is tied to its value by index alone.
    const QString modeNames[2] = {tr("Pass and play"), tr("Against computer")};
    for (int i = 0; i < 2; ++i) {
        modeToggles[i] =
            toggle(mainSelectionScreenPanel, modeNames[i], [this](QPushButton* b) { OnValueChangedGameModeToggle(b); });
        modes->addWidget(modeToggles[i]);
    }
    auto* colours = section(tr("Your colour"));
    for (int i = 0; i < 4; ++i) {
        // The index is cast straight to PlayerColor, here for the label and in colorOf for the
        // value, so the two agree.
        colorToggles[i] = toggle(mainSelectionScreenPanel, offline::colorName(static_cast<PlayerColor>(i)),
                                 [this](QPushButton* b) { OnValueChangedPlayerColorToggle(b); });
        colours->addWidget(colorToggles[i]);
    }
    auto* counts = section(tr("Players"));
    for (int i = 0; i < 3; ++i) {
        countToggles[i] = toggle(mainSelectionScreenPanel, QString::number(i + 2),
                                 [this](QPushButton* b) { OnValueChangedPlayerCountToggle(b); });
        counts->addWidget(countToggles[i]);
    }
    auto* play = new QPushButton(tr("PLAY"), mainSelectionScreenPanel);
    play->setObjectName("play");
    play->setMinimumHeight(56);
    Theme::offlineStartKey(play);
    connect(play, &QPushButton::clicked, this, [this] { OnClickPlay(); });
    l->addWidget(play);
    auto* share = new QPushButton(tr("Share"), mainSelectionScreenPanel);
    share->setObjectName("share");
    Theme::offlineToggle(share);
    connect(share, &QPushButton::clicked, this, [this] { onButton("share"); });
    l->addWidget(share);
}

// The board and the home key over it.
void GameUI::buildBoard() {
    gameplayBoard = new OfflineBoardView(this);
    // Set while the board is built, before any game can start, so the end of a game finds its
    // receiver.
    gameplayBoard->onGameOver = [this](const std::vector<int>& order) { showGameOver(order); };
    homeButton = new QPushButton(tr("Home"), this);
    homeButton->setObjectName("home");
    Theme::offlineToggle(homeButton);
    connect(homeButton, &QPushButton::clicked, this, [this] { ShowConfirmation(); });
}

// The game-over card: the places and a way home.
void GameUI::buildGameOver() {
    gameOverScreenPanel = new QFrame(this);
    Theme::offlineCard(gameOverScreenPanel);
    Theme::offlineInk(gameOverScreenPanel);
    auto* g = new QVBoxLayout(gameOverScreenPanel);
    resultsText = new QLabel(gameOverScreenPanel);
    resultsText->setAlignment(Qt::AlignCenter);
    Theme::fixedText(resultsText, 20, true);
    g->addWidget(resultsText);
    auto* again = new QPushButton(tr("Home"), gameOverScreenPanel);
    again->setObjectName("homeFromGameover");
    Theme::offlineToggle(again);
    connect(again, &QPushButton::clicked, this, [this] { OnClickHomeFromGameover(); });
    g->addWidget(again);
}

// The leave question and the dimming behind it.
void GameUI::buildConfirmation() {
    confirmationUIBK = new QFrame(this);
    Theme::offlineDim(confirmationUIBK);
    confirmationUI = new QFrame(this);
    Theme::offlineCard(confirmationUI);
    Theme::offlineInk(confirmationUI);
    auto* c = new QVBoxLayout(confirmationUI);
    auto* q = new QLabel(tr("Leave this game?"), confirmationUI);
    q->setAlignment(Qt::AlignCenter);
    Theme::fixedText(q, 20, true);
    c->addWidget(q);
    auto* yes = new QPushButton(tr("Yes"), confirmationUI);
    yes->setObjectName("confirmYes");
    Theme::offlineToggle(yes);
    connect(yes, &QPushButton::clicked, this, [this] { ConfirmationYes(); });
    c->addWidget(yes);
    auto* no = new QPushButton(tr("No"), confirmationUI);
    no->setObjectName("confirmNo");
    Theme::offlineToggle(no);
    connect(no, &QPushButton::clicked, this, [this] { ConfirmationNo(); });
    c->addWidget(no);
    confirmationUIBK->hide();
    confirmationUI->hide();
}

QPushButton* GameUI::toggle(QWidget* parent, const QString& text, std::function<void(QPushButton*)> onOn) {
    auto* b = new QPushButton(text, parent);
    b->setCheckable(true);
    Theme::offlineToggle(b);
    connect(b, &QPushButton::toggled, this, [b, onOn](bool on) {
        if (on) onOn(b);
    });
    return b;
}

// Also reads the chip count, which shows as 0 when there is no GS instance.
void GameUI::InitializeUserSelection() {
    selectedUserColor = PlayerColor::Red;
    selectedGameType = GameType::Local;
    selectedPlayerCount = PlayerCount::Two;
    syncToggles();
    const double chips = GS::Inst ? GS::Inst->session().player().chips : 0;
    userChip->setText(tr("Chips: %1").arg(Format::number(chips)));
}

// Makes the buttons mirror the three selected fields, which hold the real choice. The checkable
// buttons are not in a Qt button group, so this is what clears the previously chosen one.
void GameUI::syncToggles() {
    auto set = [](QPushButton* b, bool on) {
        // setChecked emits toggled, which would call the change handlers and through them this
        // method again; the blocker stops that until it leaves scope.
        const QSignalBlocker block(b);
        b->setChecked(on);
    };
    for (int i = 0; i < 2; ++i) set(modeToggles[i], modeOf(i).gameType == selectedGameType);
    for (int i = 0; i < 4; ++i) set(colorToggles[i], colorOf(i).playerColor == selectedUserColor);
    for (int i = 0; i < 3; ++i) set(countToggles[i], countOf(i).playerCount == selectedPlayerCount);
}

// The handler finds the value by the button's index, then syncs so that the button chosen before
// is switched off. The colour and count handlers work the same way.
void GameUI::OnValueChangedGameModeToggle(QPushButton* t) {
    for (int i = 0; i < 2; ++i)
        if (modeToggles[i] == t) selectedGameType = modeOf(i).gameType;
    syncToggles();
}

void GameUI::OnValueChangedPlayerColorToggle(QPushButton* t) {
    for (int i = 0; i < 4; ++i)
        if (colorToggles[i] == t) selectedUserColor = colorOf(i).playerColor;
    syncToggles();
}

void GameUI::OnValueChangedPlayerCountToggle(QPushButton* t) {
    for (int i = 0; i < 3; ++i)
        if (countToggles[i] == t) selectedPlayerCount = countOf(i).playerCount;
    syncToggles();
}

void GameUI::onButton(const QString& key) {
    if (key == "playNow") {
        // This key starts a pass-and-play game only; the PLAY button calls OnClickPlay directly
        // and so starts either type.
        if (selectedGameType == GameType::Local) OnClickPlay();
    } else if (key == "share") {
        // The icon file and the link both come from GS, so without it nothing is shared.
        if (!GS::Inst) return;
        ShareSheet::get().share({GS::Inst->shareIconFile(),
                                 Screenshot::shareSubject(),
                                 "Hey, buddy! Let's Play Quarnel. If you had not Ludo, you can download it from \n" +
                                     GS::Inst->getShareRateUrl(),
                                 {}});
    }
}

void GameUI::OnClickPlay() {
    HideScreen(mainSelectionScreenPanel);
    HideScreen(gameOverScreenPanel);
    // The board widget is reused from game to game, so badges of the last one are cleared before
    // the new setup.
    gameplayBoard->hideWinBadges();
    gameplayBoard->SetupGameBoard(selectedUserColor, selectedGameType, selectedPlayerCount);
    // The dice of each corner sit at its corner of the board.
    ShowScreen(gameplayBoard);
    ShowScreen(homeButton);
    // Runs after SetupGameBoard because the dice tints are read from the board's setup.
    layoutAll();
}

// `order` lists seats by place: {2, 0} prints the colour of seat 2 as number 1 and that of seat 0
// as number 2.
void GameUI::showGameOver(const std::vector<int>& order) {
    QStringList lines;
    auto* setup = gameplayBoard->boardSetup();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int s = order[i];
        // A seat number is not a colour, so it goes through the board's seat table first.
        const QString who = offline::colorName(offline::colorOfIndex(setup->seatColorIndex[s]));
        lines << tr("%1. %2").arg(i + 1).arg(who);
    }
    resultsText->setText(tr("Game over") + "\n" + lines.join("\n"));
    HideScreen(homeButton);
    ShowScreen(gameOverScreenPanel);
    layoutAll();
}

// Stops the running routines before the board is cleared, so none of those owned by this widget
// goes on with a cleared game. The selected fields stay untouched, and the setup card comes back
// with the last choices.
void GameUI::OnClickHomeFromGameover() {
    Engine::get().stopAll(this);
    gameplayBoard->ClearGameBoard();
    // Slides, scales and turns end where they are, without their completion steps.
    Engine::get().cancelTweens(this);
    // The slide of the leave card is registered on the card itself, so cancelling for `this` does
    // not cover it.
    Engine::get().cancelTweens(confirmationUI);
    HideScreen(gameplayBoard);
    HideScreen(homeButton);
    HideScreen(gameOverScreenPanel);
    ShowScreen(mainSelectionScreenPanel);
}

void GameUI::ShowConfirmation() {
    ShowScreen(confirmationUIBK);
    confirmationUIBK->raise();
    // Starts just below the bottom edge, keeping the resting x that layoutAll computed.
    confirmationUI->move(confirmationUI_RefStart.x(), height());
    ShowScreen(confirmationUI);
    confirmationUI->raise();
    const QPoint from = confirmationUI->pos(), to = confirmationUI_RefStart;
    // A slide-out begun by No may still be running; left alone, it would pull the card back down
    // and hide it on completion.
    Engine::get().cancelTweens(confirmationUI);
    // With a height of 800 and a resting y of 300, an eased t of 0.5 puts the card at y = 550.
    Engine::get().tween(confirmationUI, 0, 1, 0.3).ease(Ease::OutQuad).onUpdate([this, from, to](double t) {
        confirmationUI->move(from + (to - from) * t);
    });
}

void GameUI::ConfirmationYes() {
    HideScreen(confirmationUIBK);
    HideScreen(confirmationUI);
    OnClickHomeFromGameover();
}

void GameUI::ConfirmationNo() {
    // Starts from the current position, so a No pressed during the slide-in turns the card round
    // without a jump.
    const QPoint from = confirmationUI->pos(), to(confirmationUI_RefStart.x(), height());
    Engine::get().cancelTweens(confirmationUI);
    Engine::get()
        .tween(confirmationUI, 0, 1, 0.5)
        .ease(Ease::OutQuad)
        .onUpdate([this, from, to](double t) { confirmationUI->move(from + (to - from) * t); })
        .onComplete([this] { HideScreen(confirmationUI); });
    // The dimming goes at once, while the card is hidden only when its slide ends.
    HideScreen(confirmationUIBK);
}

void GameUI::ShowScreen(QWidget* w) {
    if (w) w->show();
}
void GameUI::HideScreen(QWidget* w) {
    if (w) w->hide();
}

void GameUI::resizeEvent(QResizeEvent*) { layoutAll(); }

void GameUI::layoutAll() {
    const int w = width(), h = height();
    // At most 420 wide, with at least 12 on either side on a narrow screen: w = 400 gives 376.
    const int pw = std::min(w - 24, 420);
    const QSize hint = mainSelectionScreenPanel->sizeHint();
    mainSelectionScreenPanel->setGeometry((w - pw) / 2, std::max(12, (h - hint.height()) / 2), pw, hint.height());
    // Home button, then the top corners' dice, the board, the bottom corners' dice.
    const int boardTop = 136;
    // The 74 leaves room below the board for the bottom dice, 60 high with a gap of 4, plus a
    // margin. At 400 by 800 the side is min(388, 590) = 388.
    const int side = std::max(150, std::min(w - 12, h - boardTop - 74));
    gameplayBoard->setGeometry((w - side) / 2, boardTop, side, side);
    homeButton->setGeometry(12, 12, 120, 48);
    // Without player rows the dice sit beside their corner of the board.
    const int d = 60;
    const QRect b = gameplayBoard->geometry();
    // Corners run clockwise from the top left, and this order must match the board's dice
    // numbering. The top dice start at 136 - 64 = 72, clear of the home key, which ends at 60.
    const QPoint at[4] = {{b.left(), b.top() - d - 4},
                          {b.right() - d, b.top() - d - 4},
                          {b.right() - d, b.bottom() + 4},
                          {b.left(), b.bottom() + 4}};
    for (int c = 0; c < 4; ++c) {
        auto* dice = gameplayBoard->dice(c);
        // The dice lie outside the board's rectangle, where a child of the board would be clipped,
        // and `at` is in this widget's coordinates. The check avoids repeating the move, since
        // setParent hides a widget.
        if (dice->parentWidget() != this) dice->setParent(this);
        dice->setGeometry(QRect(at[c], QSize(d, d)));
        dice->setTint(offline::gameColors()[offline::colorIndexOf(
            static_cast<PlayerColor>(gameplayBoard->boardSetup()->pieceColorSpritesIndex[c]))]);
        dice->refresh();
        dice->raise();
    }
    gameOverScreenPanel->setGeometry((w - pw) / 2, h / 2 - 120, pw, 240);
    confirmationUIBK->setGeometry(rect());
    // The resting place of the leave card, which both slides use; it is refreshed on each layout
    // so that they follow the current size.
    confirmationUI_RefStart = QPoint((w - pw) / 2, h / 2 - 100);
    // A hidden card is parked below the edge; a visible one is left where it is, so a new layout
    // does not throw it off the screen.
    if (!confirmationUI->isVisible()) confirmationUI->move(confirmationUI_RefStart.x(), h);
    confirmationUI->resize(pw, 200);
}

void GameUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintOfflineTable(p, rect());
}
