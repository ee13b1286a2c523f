/*
 * Paints the board and pawns with plain QPainter calls, storing nothing between them. Sizes are
 * fractions of one cell, a tenth of the board's width, so the picture scales with the rectangle it
 * is given. Cell numbers become points through at(), which the squares, ladders and snakes share,
 * so they line up. paintBoard works from back to front: frame, numbered squares, star, grid,
 * ladders, then snakes.
 */
#include "snakes_ladders/SnakeLadderArt.h"

#include <QPainterPath>
#include <cmath>

#include "ludo_online/LudoArt.h"
#include "snakes_ladders/SnakeLadderRules.h"

namespace SnakeArt {
namespace {
using SnakeRules::cellCentre;

// Scales the centre, given as fractions of the board, into `r`: a centre of (0.25, 0.75) in a
// 400-wide square at the origin lands on (100, 300).
QPointF at(const QRectF& r, int cell) {
    const QPointF c = cellCentre(cell);
    return {r.left() + c.x() * r.width(), r.top() + c.y() * r.height()};
}

// Cell colours: four warm tones laid so that no two neighbours match.
QColor cellColour(int cell) {
    static const QColor tones[4] = {QColor(0xff, 0xe9, 0xb0), QColor(0xff, 0xc9, 0x8a), QColor(0xc9, 0xe8, 0xa4),
                                    QColor(0xa9, 0xd8, 0xf0)};
    const int row = SnakeRules::rowOf(cell), col = SnakeRules::columnOf(cell);
    // Even rows use tones 0 and 1, odd rows 2 and 3, so touching rows never share a tone. The
    // column alternates within the pair, and row / 2 shifts that pattern every second row: row 3,
    // column 4 gives 2 + (4 + 1) % 2 = 3.
    return tones[(row % 2) * 2 + (col + row / 2) % 2];
}

void paintLadder(QPainter& p, const QRectF& r, int from, int to) {
    const QPointF a = at(r, from), b = at(r, to);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Coinciding ends have no direction, and the normal below would divide by zero.
    if (len <= 0) return;
    const QPointF n(-d.y() / len, d.x() / len);  // across the ladder
    const double cell = r.width() / 10.0;
    const QPointF half = n * (cell * 0.2);
    const QPointF a1 = a + half, a2 = a - half, b1 = b + half, b2 = b - half;
    // Shadow, rails, rungs.
    p.setPen(QPen(QColor(0, 0, 0, 60), cell * 0.14, Qt::SolidLine, Qt::RoundCap));
    const QPointF sh(cell * 0.04, cell * 0.05);
    p.drawLine(a1 + sh, b1 + sh);
    p.drawLine(a2 + sh, b2 + sh);
    // Counts the gaps, not the rungs: a ladder 3 cells long gives int(3 / 0.42) = 7 gaps and so 6
    // rungs. The minimum of 2 leaves a very short ladder one rung in the middle.
    const int rungs = std::max(2, int(len / (cell * 0.42)));
    QPen rung(QColor(0xb5, 0x7a, 0x3c), cell * 0.08, Qt::SolidLine, Qt::RoundCap);
    p.setPen(rung);
    for (int i = 1; i < rungs; ++i) {
        const double t = double(i) / rungs;
        p.drawLine(a1 + d * t, a2 + d * t);
    }
    // Rails go on after the rungs so that they cover the rung ends.
    QPen rail(QColor(0x7a, 0x46, 0x16), cell * 0.11, Qt::SolidLine, Qt::RoundCap);
    p.setPen(rail);
    p.drawLine(a1, b1);
    p.drawLine(a2, b2);
    p.setPen(QPen(QColor(0xe8, 0xb0, 0x6a), cell * 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a1 - n * (cell * 0.02), b1 - n * (cell * 0.02));
    p.drawLine(a2 - n * (cell * 0.02), b2 - n * (cell * 0.02));
}

// Samples a wavy centre line from head to tail, widens it into a closed outline, then lays bands
// and the head over it. `index` only picks the body colour, repeating after five snakes, and must
// not be negative.
void paintSnake(QPainter& p, const QRectF& r, int head, int tail, int index) {
    static const QColor bodies[5] = {QColor(0x2e, 0x9e, 0x3f), QColor(0xc6, 0x28, 0x28), QColor(0x8e, 0x3b, 0xc4),
                                     QColor(0xe6, 0x7e, 0x22), QColor(0x16, 0x80, 0x85)};
    const QColor body = bodies[index % 5];
    const QPointF a = at(r, head), b = at(r, tail);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len <= 0) return;
    const QPointF n(-d.y() / len, d.x() / len);
    const double cell = r.width() / 10.0;
    // The body: an S-curve sampled into a tapering ribbon.
    const int steps = 40;
    // One full wave per 2.2 cells of length, at least one: a snake 6.6 cells long gets 3.
    const double waves = std::max(1.0, len / (cell * 2.2));
    const double amp = cell * 0.38;
    std::vector<QPointF> spine;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // The second sine eases the sway in over the first quarter of the length. It is 0 at t =
        // 0, so the spine starts exactly at the head's cell centre.
        const double w = std::sin(t * waves * 2 * M_PI) * amp * std::sin(std::min(1.0, t * 4) * M_PI / 2);
        spine.push_back(a + d * t + n * w);
    }
    // Half the body's width: 0.2 of a cell at the head, 0.04 at the tail.
    auto widthAt = [cell](double t) { return cell * (0.2 - 0.16 * t); };
    QPainterPath ribbon;
    std::vector<QPointF> left, right;
    for (int i = 0; i <= steps; ++i) {
        // The direction at a point comes from its two neighbours. Clamping the indices makes the
        // first and last points use themselves as the missing neighbour.
        const QPointF tan = spine[size_t(std::min(i + 1, steps))] - spine[size_t(std::max(i - 1, 0))];
        // The floor keeps the division below finite if two samples coincide.
        const double tl = std::max(1e-6, std::hypot(tan.x(), tan.y()));
        const QPointF nn(-tan.y() / tl, tan.x() / tl);
        const double w = widthAt(double(i) / steps);
        left.push_back(spine[size_t(i)] + nn * w);
        right.push_back(spine[size_t(i)] - nn * w);
    }
    ribbon.moveTo(left[0]);
    for (const QPointF& q : left) ribbon.lineTo(q);
    // The right side is walked backwards, from tail to head, so the outline runs round the body
    // instead of crossing itself.
    for (auto it = right.rbegin(); it != right.rend(); ++it) ribbon.lineTo(*it);
    ribbon.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(ribbon.translated(cell * 0.04, cell * 0.05));
    p.setPen(QPen(body.darker(160), cell * 0.025));
    p.setBrush(body);
    p.drawPath(ribbon);
    // Light bands along the back.
    p.setPen(Qt::NoPen);
    p.setBrush(body.lighter(150));
    for (int i = 3; i < steps - 2; i += 4) {
        const double w = widthAt(double(i) / steps) * 0.55;
        p.drawEllipse(spine[size_t(i)], w, w);
    }
    // The head with eyes and a tongue.
    const QPointF dir = (spine[1] - spine[0]);
    const double dl = std::max(1e-6, std::hypot(dir.x(), dir.y()));
    // `dir` points from the head into the body, so it is negated to make the tongue and eyes face
    // away from it.
    const QPointF fwd(-dir.x() / dl, -dir.y() / dl), side(-fwd.y(), fwd.x());
    const double hr = cell * 0.26;
    p.setPen(QPen(QColor(0xc6, 0x28, 0x28), cell * 0.035, Qt::SolidLine, Qt::RoundCap));
    const QPointF tip = a + fwd * (hr * 1.7);
    p.drawLine(a + fwd * hr, tip);
    p.drawLine(tip, tip + fwd * (hr * 0.35) + side * (hr * 0.25));
    p.drawLine(tip, tip + fwd * (hr * 0.35) - side * (hr * 0.25));
    p.setPen(QPen(body.darker(160), cell * 0.025));
    // Painted after the ribbon, the head hides its blunt front end.
    p.setBrush(body.darker(115));
    p.drawEllipse(a, hr, hr * 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF e1 = a + fwd * (hr * 0.25) + side * (hr * 0.45), e2 = a + fwd * (hr * 0.25) - side * (hr * 0.45);
    p.drawEllipse(e1, hr * 0.28, hr * 0.28);
    p.drawEllipse(e2, hr * 0.28, hr * 0.28);
    p.setBrush(QColor(0x20, 0x10, 0x08));
    p.drawEllipse(e1 + fwd * (hr * 0.08), hr * 0.14, hr * 0.14);
    p.drawEllipse(e2 + fwd * (hr * 0.08), hr * 0.14, hr * 0.14);
}
}  // namespace

// In C++ the remainder keeps the sign, so 4 is added before the second one: seat -1 becomes 3 and
// seat 5 becomes 1, always a valid colour index.
QColor seatColour(int si) { return LudoArt::colour(UserType((si % 4 + 4) % 4)); }

void paintBoard(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double cell = r.width() / 10.0;
    // Frame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x46, 0x16));
    // The frame reaches 0.12 of a cell outside `r`, so the caller needs to leave that margin free
    // around the board.
    p.drawRoundedRect(r.adjusted(-cell * 0.12, -cell * 0.12, cell * 0.12, cell * 0.12), cell * 0.25, cell * 0.25);
    QFont f;
    f.setBold(true);
    // The floor keeps the numbers' pixel size positive on a tiny board, as QFont does not accept a
    // size of 0.
    f.setPixelSize(std::max(8, int(cell * 0.3)));
    p.setFont(f);
    for (int c = 1; c <= SnakeRules::kCells; ++c) {
        const QPointF m = at(r, c);
        const QRectF box(m.x() - cell / 2, m.y() - cell / 2, cell, cell);
        p.setPen(Qt::NoPen);
        p.setBrush(cellColour(c));
        p.drawRect(box);
        p.setPen(QColor(0x6e, 0x4a, 0x30));
        p.drawText(box.adjusted(cell * 0.06, cell * 0.02, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(c));
    }
    // Start and finish marks.
    p.setPen(QColor(0x3a, 0x1a, 0x0a));
    QFont small = f;
    small.setPixelSize(std::max(7, int(cell * 0.2)));
    p.setFont(small);
    const QPointF last = at(r, SnakeRules::kCells);
    LudoArt::paintStar(p, last + QPointF(cell * 0.12, cell * 0.08), cell * 0.3, QColor(0xff, 0xc8, 0x2e));
    p.setPen(QPen(QColor(0x3a, 0x1a, 0x0a, 70), std::max(1.0, cell * 0.02)));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i <= 10; ++i) {
        p.drawLine(QPointF(r.left() + i * cell, r.top()), QPointF(r.left() + i * cell, r.bottom()));
        p.drawLine(QPointF(r.left(), r.top() + i * cell), QPointF(r.right(), r.top() + i * cell));
    }
    for (const auto& j : SnakeRules::kLadders) paintLadder(p, r, j.from, j.to);
    int k = 0;
    // Snakes come after ladders and lie on top where they cross; `k` gives successive snakes
    // different body colours.
    for (const auto& j : SnakeRules::kSnakes) paintSnake(p, r, j.from, j.to, k++);
    p.restore();
}

void paintPawn(QPainter& p, const QRectF& r, int si, bool glow) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (glow) {
        // The glow fades to nothing at 0.75 of the width from the centre, a quarter of the width
        // beyond `r` on the left and right. It is drawn first so that the pawn stands on it.
        QRadialGradient g(r.center(), r.width() * 0.75);
        g.setColorAt(0, QColor(255, 255, 255, 230));
        g.setColorAt(0.6, QColor(255, 214, 46, 160));
        g.setColorAt(1, QColor(255, 214, 46, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r.center(), r.width() * 0.75, r.width() * 0.75);
    }
    LudoArt::paintPawn(p, r, UserType((si % 4 + 4) % 4));
    p.restore();
}
}  // namespace SnakeArt
