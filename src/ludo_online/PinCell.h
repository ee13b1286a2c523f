#pragma once
// One pawn of the online Ludo board: its view, the walk along its path,
// captures and the walk back to base. Taps reach the board, which names the
// pawn chosen; the table decides and reports the move.
#include <QPointer>
#include <QWidget>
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
    QPointF boardPos;
    QSizeF boardSize{35, 40};
    double scale = 1;
    void setBoardPos(const QPointF& p);
    void setBoardSize(const QSizeF& s);
    void setScale(double s);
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
};

// The short glow a walking pawn leaves on each cell.
class WhiteGlow : public QWidget {
    Q_OBJECT
public:
    WhiteGlow(LudoBoardView* board, QWidget* layer, QPointF boardPos, QColor tint);
    double scale = 1;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Routine life();
    QPointer<LudoBoardView> board_;
    QPointF pos_;
    QColor tint_;
};
