#pragma once
// Builds one offline board: seats to corners, colours, dice, paths, base spots
// and pawns from the layout assets, then hands the game to GameLogic.
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "ludo_offline/GameLogic.h"
#include "ludo_offline/OfflineTypes.h"

class GameBoardSetup : public QObject {
    Q_OBJECT
public:
    explicit GameBoardSetup(GameLogic* logic, QObject* parent = nullptr);
    ~GameBoardSetup() override;

    // The text of a layout asset by name ("MovableBoardPositions", "1".."4", "01".."04");
    // empty when there is none.
    static QString ReadJson(const QString& name);

    // False when an asset is missing or does not parse: then no game starts.
    bool SetupGameBoard(PlayerColor color, GameType kind, PlayerCount count);
    void LeftPlayer(int seat);
    void ClearGameBoard();

    QPointer<GameLogic> GameLogicRef;
    PlayerColor currentUserColor = PlayerColor::Red;
    GameType currentGameType = GameType::Local;
    PlayerCount currentPlayerCount = PlayerCount::Four;
    int CURRENT_PLAYER_COUNT = 0;
    double boardAngle = 0;  // degrees, counter-clockwise
    std::array<int, 4> pieceColorSpritesIndex{0, 1, 2, 3};
    std::array<GameDice, 4> gameDice;  // per corner
    std::vector<std::array<QPointF, 4>> currentPlayerHomePositions;
    std::vector<std::array<GamePiece*, 4>> currentPlayerPieces;
    std::vector<PlayerPath> playerPath;
    std::vector<GameDice*> currentGameDice;
    std::vector<int> seatCorner;  // per seat
    std::vector<int> seatColorIndex;  // per seat, colour index order
    // Token colours in colour index order; the play screen may set its own.
    std::array<QColor, 4> tokenColors = offline::gameColors();

private:
    void PieceColorSetup();
    bool ApplyUserSelection();
    bool PrepareGameBoard();

    std::vector<std::unique_ptr<GamePiece>> pieces_;
};
