#pragma once
// Rules engine of pass-and-play Ludo. Headless: it holds the whole game state,
// runs its waits as routines on the engine clock, draws dice from Rng::global()
// and reports everything visible through GameLogicOutput, which the board
// screen turns into pictures and sounds. No rule depends on an animation.
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "ludo_offline/OfflineTypes.h"
#include "platform/Engine.h"

// One pawn: its place in the rules and how it is drawn.
struct GamePiece {
    int playerID = 0;  // seat
    int pieceID = 0;  // 0..3
    QString name;  // "Piece" + seat + pawn
    int corner = 0;
    int colorIndex = 0;
    QColor tokenColor;
    QPointF homePosition;  // base spot, board-local
    QPointF position;  // where the pawn stands (or is walking to), board-local
    int currentIndex = -1;  // path index; -1 base, 56 home
    int currentGlobalIndex = -1;
    bool isScaleDown = false;
    QPointF innerOffset;  // offset of the sprites inside a shared cell
    double innerScale = 1.0;
    bool hidden = false;  // a removed seat's pawns are scaled to nothing
    bool indicated = false;  // the move indicator is shown
    bool colliderOn = false;  // takes taps
    QString sortingLayer = QStringLiteral("PlayerNormal");
    int sortingOrder = 0;
};

// The dice of one board corner.
struct GameDice {
    int diceID = -1;  // seat, -1 while unused
    int corner = 0;
    bool shown = false;
    bool colliderOn = false;
    bool pulsing = false;  // the tap-invite pulse
    int face = 6;  // value shown, 1..6
};

enum class OfflineSound { Step, SafeLanding, HomeLanding, Kill, DiceRoll, PieceAtFinalHome };

// What the engine shows and plays. Every call is optional.
class GameLogicOutput {
public:
    virtual ~GameLogicOutput() = default;
    // The pawn slides to its `position` over `seconds`; `swell` adds the step's pulse.
    virtual void pieceSlide(GamePiece&, double /*seconds*/, Ease, bool /*swell*/) {}
    // The pawn's inner offset or scale changed: animate over `seconds`.
    virtual void pieceInner(GamePiece&, double /*seconds*/) {}
    // Indication, tap area, visibility or drawing order changed.
    virtual void pieceChanged(GamePiece&) {}
    virtual void sortingChanged() {}
    virtual void diceChanged(GameDice&) {}
    virtual void diceRoll(GameDice&, int /*value*/) {}
    virtual void trailMark(QPointF /*at*/, QColor) {}
    virtual void sound(OfflineSound) {}
    virtual void winBadge(int /*corner*/, int /*rank*/) {}
    virtual void hideWinBadges() {}
    // Seat 0 got the turn: the handset vibrates when vibration is switched on.
    virtual void vibrate() {}
    // A roll snaps every running slide and scale to its end.
    virtual void completeAnimations() {}
    virtual void turnChanged(int /*seat*/) {}
    virtual void gameOver(const std::vector<int>& /*winners*/) {}
};

class GameLogic : public QObject {
    Q_OBJECT
public:
    enum class Phase { Idle, WaitingRoll, Rolling, Choosing, Walking, WalkingBack, TurnChange, Over };

    static constexpr double WAITTIME_FOR_TURNCHANGE = 0.2;
    static constexpr double WAITTIME_FOR_ROLLDICE = 0.5;
    static constexpr double WAITTIME_FOR_PIECEMOVE = 0.28;
    static constexpr double WAITTIME_FOR_PIECEMOVE_BACKWARD = 0.05;
    static constexpr double WAITTIME_FOR_SCALEUPDOWN = 0.1;
    static constexpr double WAITTIME_FOR_BOTPIECEMOVE = 0.5;
    static constexpr double WAITTIME_FOR_BOTROLLDICE = 0.5;
    double SPEED_FOR_PIECEMOVE = 0.25;
    double SPEED_FOR_PIECEMOVE_BACKWARD = 0.05;
    double SPEED_FOR_ROLLDICE = 0.05;
    double SPEED_FOR_SCALEUPDOWN = 0.05;

    static constexpr std::array<int, 14> diceValueArray{6, 1, 2, 6, 3, 4, 5, 6, 1, 2, 6, 3, 4, 5};

    explicit GameLogic(QObject* parent = nullptr);
    ~GameLogic() override;

    void setOutput(GameLogicOutput* out) { out_ = out; }
    GameLogicOutput* output() const { return out_; }
    // Where rolls come from; by default a uniform pick from diceValueArray with Rng::global().
    // Tests script their rolls here.
    void setRollSource(std::function<int()> fn) { rollSource_ = std::move(fn); }

    void SetupGameData(std::vector<std::array<GamePiece*, 4>> pieces, PlayerColor color, GameType kind,
                       PlayerCount count, MovablePositionsOnBoard cells, std::vector<PlayerPath> paths,
                       std::vector<GameDice*> dice);
    // Tap on the dice of `seat`; ignored unless that seat waits for its roll.
    void GenerateDiceCount(int seat);
    // Tap on a pawn; ignored unless it is one of the pawns offered to the seat on turn.
    void MovePiece(int seat, int pawn);
    void LeftPlayer(int seat);
    void ClearGameData();
    void FindAndMoveBotPiece(int seat, int roll);

    // A pawn in base moves only on a six; a pawn on the board only when it lands on home or before.
    static bool canMove(int currentIndex, int roll);

    // --- state, read by the screens and tests ---
    Phase phase() const { return phase_; }
    bool isOver() const { return phase_ == Phase::Over; }
    bool isBotSeat(int seat) const { return currentGameType == GameType::WithBot && seat != 0; }
    bool isRemoved(int seat) const;
    bool hasFinished(int seat) const;
    int playingSeats() const;  // seats neither finished nor removed
    GamePiece* piece(int seat, int pawn) const;
    std::vector<GamePiece*> offeredPieces() const;
    std::vector<GamePiece*> movablePieces(int seat, int roll) const;

    PlayerColor currentUserColor = PlayerColor::Red;
    GameType currentGameType = GameType::Local;
    PlayerCount currentPlayerCount = PlayerCount::Four;
    std::vector<std::array<GamePiece*, 4>> currentPlayerPieces;
    MovablePositionsOnBoard playerMovablePosition;
    std::vector<PlayerPath> playerPath;
    std::vector<GamePiece*> globalPieces;
    std::vector<GameDice*> currentGameDice;
    std::vector<int> winnerIndexList;
    std::vector<int> highlightedPieceGlobalIndexList;
    std::vector<int> leftUsers;
    int CURRENT_PLAYER_COUNT = 0;
    int TURN_INDEX = 0;
    int CURRENT_DICE_COUNT = 0;
    bool isApplicableForSequentialTurn = false;
    long moveCount = 0;  // pawns moved this game

    // --- cell layout of shared cells ---
    static QPointF stackOffset(int n, int k, bool horizontal, bool offering);
    bool isHorizonalSet(const GamePiece& p) const;
    void PieceArrangmentPatternTHREE();
    void PieceArrangmentPatternONE(GamePiece& p);
    void RearrangeSortingOrder();
    void PieceArrangmentOnGrid(int cell);
    void PieceArrangmentOfHighlightedPieces(int cell);
    void RepositionEnablePawnCells(const std::vector<GamePiece*>& offered);

private:
    void EnableClickOfDice(int seat);
    void FindMovablePiece(int seat, int roll);
    bool forcedMove(const std::vector<GamePiece*>& movable);
    void startMove(GamePiece* p);
    void DiscoverKillPossibilities(int seat, GamePiece* mover);
    void FinishPlayerTurn(int seat);
    void startChangeTurn();
    void EnableWinElementOf(int seat, int rank);
    int GetNextNonWinnerIndex(int after) const;
    void disableAllPieceTaps();
    void stopTurnRoutines();
    void offer(const std::vector<GamePiece*>& offered);
    void PlayPieceMove(const GamePiece& p, bool isLast);
    QPointF cellPosition(int cell) const;
    int pathCell(int seat, int index) const;
    bool bookedAsFinished(int seat) const;
    void notifyDice(GameDice* d);
    void notifyPiece(GamePiece& p);
    void liftForMove(GamePiece& p);
    // Back in its base, off the board.
    void sendHome(GamePiece& p);

    Routine RollDice(int seat);
    Routine Move(int seat, int pawn, int roll);
    Routine BackwardMove(int capturer, int seat, int pawn);
    Routine ChangeTurn();
    Routine EndGame();

    GameLogicOutput* out_ = nullptr;
    Phase phase_ = Phase::Idle;
    GamePiece* walkingBack_ = nullptr;
    std::function<int()> rollSource_;
};
