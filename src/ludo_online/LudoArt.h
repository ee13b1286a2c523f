#pragma once
// Original art of the online Ludo table, painted in code: the board in its
// four colourings (one per local colour), pawns in four colours, dice faces.
#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

#include "core/Enums.h"

namespace LudoArt {
QColor colour(UserType t);
QColor darker(UserType t);
// The board in board units (LudoBoard::size()), local colour index c in slot 0.
void paintBoard(QPainter& p, int c);
// A pawn filling `r`, keeping its aspect.
void paintPawn(QPainter& p, const QRectF& r, UserType t);
// The same pawn from a picture painted once per colour, size and pixel ratio:
// a board repaint copies sixteen pictures instead of filling sixteen gradients.
void drawPawn(QPainter& p, const QRectF& r, UserType t, qreal devicePixelRatio);
// face 1..6; 0 the neutral face; tint is the seat colour.
void paintDice(QPainter& p, const QRectF& r, int face, const QColor& tint);
// One of the five frames of the spinning dice.
void paintDiceSpin(QPainter& p, const QRectF& r, int frame, const QColor& tint);
// The finishing crown with its place number, centred on `c` (board units).
void paintCrown(QPainter& p, const QPointF& c, int place);
// The leaver mark over a seat's corner square (board units).
void paintLeftMark(QPainter& p, const QRectF& square);
void paintStar(QPainter& p, const QPointF& c, double radius, const QColor& fill);
}  // namespace LudoArt
