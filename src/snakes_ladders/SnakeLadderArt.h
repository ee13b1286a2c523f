#pragma once
// Original art of the Snake & Ladder table, painted in code: the numbered
// board with its ladders and snakes, the four pawn colours and the turn glow.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace SnakeArt {
// The seat colours, by seat index 0..3.
QColor seatColour(int si);
// The whole board (cells, numbers, ladders, snakes) filling the square `r`.
void paintBoard(QPainter& p, const QRectF& r);
// A pawn of seat `si` filling `r` (keeping its aspect); `glow` rings it for the turn.
void paintPawn(QPainter& p, const QRectF& r, int si, bool glow);
}  // namespace SnakeArt
