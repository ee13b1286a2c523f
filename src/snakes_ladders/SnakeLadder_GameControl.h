#pragma once
// The Snake & Ladder board on screen: the painted board, four pawns by seat
// index, and the moves the server's rolls bring. Each roll is played as its
// own move (its seat, its roll, whether it is reported), one after another, so
// a roll that arrives while a pawn is walking waits for that walk to end.
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>

#include "platform/Engine.h"
#include "snakes_ladders/SnakeLadderRules.h"

class SnakeLadder_GameControl;

// One pawn: where it stands (cell 0 = waiting at its start), its walk and its turn highlight.
class FollowThePath : public QWidget {
    Q_OBJECT
public:
    FollowThePath(SnakeLadder_GameControl* board, int seat);

    int seat = 0;
    int waypointIndex = 0;  // the cell the pawn stands on
    int lastWayPoint = 0;  // kept equal to waypointIndex
    QPointF lastPosition;  // resting point on its cell, in board fractions
    QPointF pos;  // where it is drawn now, in board fractions
    double scale = 1;
    bool TurnIndicator = false;
    bool walking = false;

    void setWaypointIndex(int cell) { waypointIndex = lastWayPoint = cell; }
    // Place on a cell at once (cell < 1 does nothing).
    void SetRejoinData(int move);
    // Back to the start position, off the board.
    void reset();
    // One step of a walk: the punch of the scale and the move to `to`, 0.25 s in all.
    void stepTo(QPointF to);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SnakeLadder_GameControl* board_;
};

class SnakeLadder_GameControl : public QWidget {
    Q_OBJECT
public:
    // The board of the open table screen: the one server rolls act on.

    // A miniature board only shows final positions (the results screen).
    SnakeLadder_GameControl(QWidget* parent, bool miniature = false);
    ~SnakeLadder_GameControl() override;

    static constexpr double kStep = 0.25;  // one cell of a walk, and the slide

    std::array<FollowThePath*, 4> playersTokenList{};
    // For each seat, the cell (0-based) where its current move began.
    std::array<int, 4> playersStartWaypointList{0, 0, 0, 0};

    // Reports the local pawn's cell after a move ("saveMove").
    std::function<void(int cell)> onReport;
    // 1 snake, 2 ladder.
    std::function<void(int id)> onSound;

    // Plays a roll of seat `seat` after any move still running. `movePos` is the
    // server's cell for the roll (1 puts an entering pawn straight on cell 1);
    // `reports` says whether the end cell is reported.
    void MovePlayer(int seat, int roll, int movePos, bool reports);
    bool isMoving() const { return running_ != 0; }
    int pendingMoves() const { return int(queue_.size()); }

    void TurnIndicator(int si);
    void LeaveUser(int si);
    // Every pawn back to its start, every move forgotten (a new match or a new snapshot).
    void ResetBoard();
    void SetRejoinData(int si, int movePos);
    void SetWinningBoardData(int si, int movePos) { SetRejoinData(si, movePos); }
    void ReArrangePieceInSameNumber();
    int cellOf(int si) const;

    // Geometry: the board square and the start strip below it, in pixels.
    QRectF boardRect() const;
    QPointF toPixels(QPointF fraction) const;
    QPointF cellPoint(int cell) const;  // resting point of a pawn on a cell, in fractions
    QPointF startPoint(int si) const;  // start position of a seat, in fractions
    QSizeF pawnSize() const;  // at scale 1, in pixels
    void placePawn(FollowThePath* p);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    struct Pending {
        int seat, roll, movePos;
        bool reports;
    };
    void next();
    Routine play(Pending m);
    void report(const Pending& m, int cell);
    void blast(FollowThePath* p);

    bool miniature_ = false;
    std::deque<Pending> queue_;
    std::uint64_t running_ = 0;
    QImage cache_;
    int blasts_ = 0;
};
