#pragma once
// One pawn of the online Ludo board: its view, the walk along its path,
// captures and the walk back to base. Taps reach the board, which names the
// pawn chosen; the table decides and reports the move.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "core/Enums.h"
#include "ludo_online/LudoRecords.h"
#include "platform/Engine.h"
#include "platform/Json.h"

struct BoardCell;
class LudoBoardView;

class PinCell : public QWidget {
    Q_OBJECT
public:
    PinCell(LudoBoardView* board, QWidget* layer);

    PIN _pawn;
    bool pawnIndicatorObj = false;
    bool isReset = false;
    const BoardCell* sourceRect = nullptr;
    const BoardCell* targetRect = nullptr;
    MoveType _move = MoveType::Normal;
    std::vector<QPointF> _movePath;
    std::vector<QPointF> _killPath;
    std::vector<QPointer<PinCell>> killList;
    double oneMoveTime = 0.27;
    bool isKilled = false;
    bool acceptsTaps = false;

    // Board placement: centre in board units, size in board units, scale.
    // Each setter lays the pawn out at once.
    QPointF boardPos() const { return pos_; }
    QSizeF boardSize() const { return size_; }
    void setBoardPos(const QPointF& p);
    void setBoardSize(const QSizeF& s);
    void setScale(double s);
    void place(const QPointF& p, const QSizeF& s);
    // Centre + local offset (engine orientation, y up) inside a cell.
    void placeOn(const BoardCell* cell, QPointF local, QSizeF size);
    void relayout();
    void setIndicator(bool on);

    void InitPawn(const PIN& pawn, int initPos);
    // Starts a move of the dice's steps; false when the rules allow none.
    // `dvp`, for a move pushed by the server, snaps the seat's pawns after the walk.
    bool MoveKukri(const std::optional<PawnPositions>& dvp = std::nullopt);
    // The pawn this move captures, if any.
    PinCell* victim() const;
    void updateForcePawnPosition(int v);
    const BoardCell* cellOfIndex(int v) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void TapMoved();
    void NormalMove(size_t i);
    void LastMove();
    void startKillWalk(PinCell* victim);
    Routine moveOppPawn(PawnPositions dvp, size_t points);
    QPointF walkPoint(const BoardCell* c) const;
    QPointer<LudoBoardView> board_;
    std::uint64_t syncRoutine_ = 0;
    QPointF pos_;
    QSizeF size_{35, 40};
    double scale_ = 1;
    bool laidOut_ = false;  // the geometry follows the placement
};

// The short glows walking pawns leave on their cells, all drawn by one layer
// over the board: a glow is a place, a tint and a size on the engine's clock,
// so a step costs no widget of its own (nor its polish through the table's
// style sheet). At most kMost at once: under a flood of moves the oldest goes.
class PawnGlows : public QWidget {
    Q_OBJECT
public:
    PawnGlows(LudoBoardView* board);
    static constexpr std::size_t kMost = 32;
    void add(QPointF boardPos, QColor tint);
    std::size_t count() const { return glows_.size(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Glow {
        std::uint64_t id = 0;
        QRect at;  // in the board's pixels, where a glow of its own would stand
        QColor tint;  // already lightened
        double scale = 1;
        std::uint64_t life = 0;  // its routine
        Tween fade;
    };
    Routine life(std::uint64_t id);
    Glow* find(std::uint64_t id);
    void remove(std::uint64_t id);
    LudoBoardView* board_;
    std::vector<Glow> glows_;
    std::uint64_t next_ = 0;
};
