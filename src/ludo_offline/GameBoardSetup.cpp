/*
 * Turns a colour, a game kind and a player count into a ready board and hands it to the engine.
 * SetupGameBoard works in a fixed order: angle and corner colours, then the per-seat vectors read
 * from the JSON assets, then the pawns built from those vectors. The pawns belong to pieces_ and
 * the dice to gameDice; the other vectors and the engine hold raw pointers into them, which is why
 * teardown clears the engine before the pawns go.
 */
#include "ludo_offline/GameBoardSetup.h"

#include <QFile>

GameBoardSetup::GameBoardSetup(GameLogic* logic, QObject* parent) : QObject(parent), GameLogicRef(logic) {
    for (int c = 0; c < 4; ++c) gameDice[c].corner = c;
}

GameBoardSetup::~GameBoardSetup() {
    // The engine must not outlive the pawns it points at.
    if (GameLogicRef) GameLogicRef->ClearGameData();
}

QString GameBoardSetup::ReadJson(const QString& name) {
    QFile f(QStringLiteral(":/ludo_offline/") + name + QStringLiteral(".json"));
    // A file that cannot be opened gives an empty string, so a missing asset shows up only when
    // the caller parses the text.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool GameBoardSetup::SetupGameBoard(PlayerColor color, GameType kind, PlayerCount count) {
    for (auto& d : gameDice) d.face = 6;
    currentGameType = kind;
    currentPlayerCount = count;
    currentUserColor = color;
    PieceColorSetup();
    // The order matters: PrepareGameBoard reads the seat vectors that ApplyUserSelection fills,
    // and is skipped when that fails.
    return ApplyUserSelection() && PrepareGameBoard();
}

void GameBoardSetup::PieceColorSetup() {
    // Absolute, so a second set-up on the same board cannot add turns up.
    boardAngle = offline::boardAngleFor(currentUserColor);
    pieceColorSpritesIndex = offline::cornerColors(currentUserColor);
    // All four corners are reset because a two-player game uses only two; PrepareGameBoard shows
    // the used ones again and gives them their seat as diceID.
    for (auto& d : gameDice) {
        d.shown = d.colliderOn = d.pulsing = false;
        d.diceID = -1;
    }
}

// Fills parallel vectors indexed by seat, so they must be cleared and pushed together. Corner 2,
// for example, reads its base spots from "03" and its path from "3".
bool GameBoardSetup::ApplyUserSelection() {
    CURRENT_PLAYER_COUNT = static_cast<int>(currentPlayerCount);
    currentGameDice.clear();
    currentPlayerHomePositions.clear();
    playerPath.clear();
    seatCorner.clear();
    seatColorIndex.clear();
    for (int s = 0; s < CURRENT_PLAYER_COUNT; ++s) {
        const int c = offline::cornerOfSeat(CURRENT_PLAYER_COUNT, s);
        auto home = readHomePositions(parseJson(ss(ReadJson(QStringLiteral("0%1").arg(c + 1)))));
        auto path = readPlayerPath(parseJson(ss(ReadJson(QString::number(c + 1)))));
        if (!home || !path || home->homePositions.size() != 4 ||
            path->movablePositionIndex.size() != static_cast<std::size_t>(offline::kPathLength))
            return false;
        std::array<QPointF, 4> spots;
        for (int k = 0; k < 4; ++k) spots[k] = home->homePositions[k].Position();
        currentGameDice.push_back(&gameDice[c]);
        currentPlayerHomePositions.push_back(spots);
        playerPath.push_back(*path);
        seatCorner.push_back(c);
        seatColorIndex.push_back(offline::seatColorIndex(currentUserColor, CURRENT_PLAYER_COUNT, s));
    }
    return true;
}

// The cell table is checked before the old pawns are dropped, so a bad asset leaves them alive.
bool GameBoardSetup::PrepareGameBoard() {
    auto cells = readMovablePositions(parseJson(ss(ReadJson(QStringLiteral("MovableBoardPositions")))));
    if (!cells || cells->movablePositions.size() != static_cast<std::size_t>(offline::kCellCount)) return false;
    pieces_.clear();
    currentPlayerPieces.clear();
    for (int s = 0; s < CURRENT_PLAYER_COUNT; ++s) {
        gameDice[seatCorner[s]].diceID = s;
        gameDice[seatCorner[s]].shown = true;
        std::array<GamePiece*, 4> seat{};
        for (int k = 0; k < 4; ++k) {
            auto p = std::make_unique<GamePiece>();
            p->playerID = s;
            p->pieceID = k;
            p->name = QStringLiteral("Piece%1%2").arg(s).arg(k);
            p->corner = seatCorner[s];
            p->colorIndex = seatColorIndex[s];
            p->tokenColor = tokenColors[seatColorIndex[s]];
            p->homePosition = p->position = currentPlayerHomePositions[s][k];
            // The raw pointer stays valid when pieces_ grows, since only the unique_ptr moves and
            // not the pawn.
            seat[k] = p.get();
            pieces_.push_back(std::move(p));
        }
        currentPlayerPieces.push_back(seat);
    }
    // This comes last because SetupGameData opens seat 0's turn at once, and a bot there starts
    // rolling straight away.
    if (GameLogicRef)
        GameLogicRef->SetupGameData(currentPlayerPieces, currentUserColor, currentGameType, currentPlayerCount, *cells,
                                    playerPath, currentGameDice);
    return true;
}

// Only hides the seat's dice and pawns. Nothing is erased, so seat numbers and the engine's
// pointers keep their meaning.
void GameBoardSetup::LeftPlayer(int seat) {
    if (seat < 0 || seat >= static_cast<int>(currentPlayerPieces.size())) return;
    auto* d = currentGameDice[seat];
    d->shown = d->colliderOn = d->pulsing = false;
    for (auto* p : currentPlayerPieces[seat]) p->hidden = true;
}

void GameBoardSetup::ClearGameBoard() {
    Engine::get().stopAll(this);
    if (GameLogicRef) GameLogicRef->ClearGameData();
    currentPlayerPieces.clear();
    pieces_.clear();
    for (auto& d : gameDice) d.shown = d.colliderOn = d.pulsing = false;
    boardAngle = 0;
}
