/*
 * Draws the Ludo table's artwork with QPainter shapes alone: board, pawns, dice, crown and the
 * mark for a player who left. The board, pawns and dice share one table of player colours, from
 * which lighter and darker shades are derived. Most functions save and restore the painter, but
 * the small helpers leave their pen and brush set, so they are called between a save and a
 * restore. drawPawn is the one that keeps state, a cache of finished pawn pictures shared by all
 * its callers.
 */
#include "ludo_online/LudoArt.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <utility>
#include <vector>

#include "core/Theme.h"
#include "ludo_online/LudoBoard.h"

namespace LudoArt {

// A value outside the four player colours gives grey, so callers get a usable colour in any case.
QColor colour(UserType t) {
    switch (t) {
        case UserType::Blue:
            return QColor(0x2b, 0x7b, 0xe4);
        case UserType::Red:
            return QColor(0xe5, 0x39, 0x35);
        case UserType::Green:
            return QColor(0x2e, 0xa8, 0x4f);
        case UserType::Yellow:
            return QColor(0xf4, 0xc0, 0x20);
        default:
            return QColor(0x90, 0x90, 0x90);
    }
}

QColor darker(UserType t) { return colour(t).darker(150); }

// Leaves the painter's pen and brush changed; a caller that needs its own must save them.
void paintStar(QPainter& p, const QPointF& c, double r, const QColor& fill) {
    p.setPen(QPen(fill.darker(140), 1.2));
    p.setBrush(fill);
    p.drawPath(Theme::star(c, r));
}

namespace {
void paintArrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& col) {
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // Equal end points have no direction, and dividing by len would fail.
    if (len <= 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPainterPath a;
    a.moveTo(to);
    a.lineTo(to - u * 12 + n * 8);
    a.lineTo(to - u * 12 - n * 8);
    a.closeSubpath();
    p.setPen(QPen(col, 4, Qt::SolidLine, Qt::RoundCap));
    // The line stops 8 short of the tip, inside the 12 long head, so its round cap does not show
    // past the point.
    p.drawLine(from, to - u * 8);
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(a);
}
}  // namespace

// Paints in board coordinates from (0, 0), so the caller sets any offset or scale. The order
// matters: cells go over the bases, the centre over the cells, and the frame last. c only selects
// colours, through slotColour.
void paintBoard(QPainter& p, int c) {
    const auto& b = LudoBoard::get();
    const QRectF all(QPointF(0, 0), b.size());
    const double u = b.cellSize();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Frame and paper.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfd, 0xf8, 0xef));
    p.drawRoundedRect(all, 14, 14);

    // Bases: the 6 x 6 corner of each slot, with a white yard and four pawn spots.
    for (int s = 0; s < 4; ++s) {
        const UserType t = LudoGeometry::slotColour(c, s);
        const BoardArm& arm = b.arm(s);
        QRectF yard;
        for (const auto* cell : arm.homePositions) yard = yard.isNull() ? cell->rect : yard.united(cell->rect);
        // Opposite sides grow by the same amount, so the centre is still that of the four home
        // cells. Only this centre is used next, to place a square of 6 x 6 cells.
        const QRectF corner = yard.adjusted(-2 * u, -1.5 * u, 2 * u, 1.5 * u);
        const QRectF square(corner.center() - QPointF(3 * u, 3 * u), QSizeF(6 * u, 6 * u));
        QLinearGradient g(square.topLeft(), square.bottomRight());
        g.setColorAt(0, colour(t).lighter(115));
        g.setColorAt(1, colour(t));
        p.setBrush(g);
        p.setPen(QPen(darker(t), 2));
        p.drawRoundedRect(square.adjusted(3, 3, -3, -3), 12, 12);
        const QRectF inner(square.center() - QPointF(2 * u, 2 * u), QSizeF(4 * u, 4 * u));
        p.setBrush(QColor(255, 255, 255, 240));
        p.setPen(QPen(darker(t), 1.5));
        p.drawRoundedRect(inner, 16, 16);
        for (const auto* cell : arm.homePositions) {
            const QRectF dot = QRectF(cell->center() - QPointF(15, 15), QSizeF(30, 30));
            p.setBrush(colour(t).lighter(160));
            p.setPen(QPen(colour(t), 3));
            p.drawEllipse(dot);
        }
    }

    // Ring cells, home columns and the safe marks.
    for (int s = 0; s < 4; ++s) {
        const UserType t = LudoGeometry::slotColour(c, s);
        const BoardArm& arm = b.arm(s);
        p.setPen(QPen(QColor(0x6b, 0x5a, 0x48, 160), 1.2));
        // Each arm must supply at least 13 outer and 5 inner cells. Cell 8 takes the arm's colour,
        // and it and cell 3 get a star once all the cells are filled, so that no cell covers one.
        for (int i = 0; i < 13; ++i) {
            const auto* cell = arm.outerPath[size_t(i)];
            p.setBrush(i == 8 ? colour(t) : QColor(Qt::white));
            p.drawRect(cell->rect);
        }
        for (int i = 0; i < 5; ++i) {
            p.setBrush(colour(t));
            p.drawRect(arm.innerPath[size_t(i)]->rect);
        }
        paintStar(p, arm.outerPath[3]->center(), u * 0.36, QColor(0xd8, 0xd0, 0xc4));
        paintStar(p, arm.outerPath[8]->center(), u * 0.36, QColor(255, 255, 255, 220));
        // Entry arrow at the arm's outer end, pointing into the home column.
        const QPointF end = arm.outerPath[6]->center();
        const QPointF into = arm.innerPath[0]->center();
        // If the two centres are 40 apart, the arrow starts 12 outside the end cell's centre and
        // its tip lies 14 inside it, 26 long in all.
        paintArrow(p, end + (end - into) * 0.3, end - (end - into) * 0.35, colour(t).darker(110));
    }

    // Centre: four triangles meeting in the middle, each towards its colour's arm.
    const QPointF mid = all.center();
    const QRectF centre(mid - QPointF(1.5 * u, 1.5 * u), QSizeF(3 * u, 3 * u));
    const QPointF corners[4] = {centre.bottomLeft(), centre.topLeft(), centre.topRight(), centre.bottomRight()};
    for (int s = 0; s < 4; ++s) {
        // The triangle on the side of slot s's arm.
        const QPointF a = corners[s], bb = corners[(s + 3) % 4];
        QPolygonF tri{a, bb, mid};
        const UserType t = LudoGeometry::slotColour(c, s);
        p.setBrush(colour(t));
        p.setPen(QPen(darker(t), 1.5));
        p.drawPolygon(tri);
    }
    paintStar(p, mid, u * 0.5, QColor(255, 255, 255, 230));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6b, 0x5a, 0x48), 3));
    // Inset by half the 3 pixel pen, so the whole stroke falls inside the board.
    p.drawRoundedRect(all.adjusted(1.5, 1.5, -1.5, -1.5), 14, 14);
    p.restore();
}

void paintPawn(QPainter& p, const QRectF& box, UserType t) {
    // Aspect 38 : 44 kept inside the box.
    const double k = std::min(box.width() / 38.0, box.height() / 44.0);
    // A 76 x 66 box gives k = min(2, 1.5) = 1.5, so the pawn is 57 x 66 and centred. All the
    // shapes below are in units of k and scale together.
    const QRectF r(box.center() - QPointF(19 * k, 22 * k), QSizeF(38 * k, 44 * k));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = colour(t), dark = darker(t);
    // Shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(r.left() + 5 * k, r.bottom() - 8 * k, 28 * k, 8 * k));
    // Body: a tapered bell.
    QPainterPath body;
    body.moveTo(r.left() + 6 * k, r.bottom() - 5 * k);
    body.cubicTo(r.left() + 8 * k, r.top() + 24 * k, r.left() + 13 * k, r.top() + 20 * k, r.center().x(),
                 r.top() + 19 * k);
    body.cubicTo(r.right() - 13 * k, r.top() + 20 * k, r.right() - 8 * k, r.top() + 24 * k, r.right() - 6 * k,
                 r.bottom() - 5 * k);
    body.quadTo(r.center().x(), r.bottom() + 1 * k, r.left() + 6 * k, r.bottom() - 5 * k);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(0.6, base);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255), 1.6 * k));
    p.drawPath(body);
    // Head.
    const QRectF head(r.center().x() - 10 * k, r.top() + 2 * k, 20 * k, 20 * k);
    QRadialGradient hg(head.center() - QPointF(4 * k, 4 * k), 13 * k);
    hg.setColorAt(0, base.lighter(170));
    hg.setColorAt(0.5, base);
    hg.setColorAt(1, dark);
    p.setBrush(hg);
    p.drawEllipse(head);
    p.restore();
}

// Paints a pawn once per colour, pixel size and pixel ratio, then copies the picture. The cache
// has no lock, so calls belong on the GUI thread, as Qt expects of pixmaps.
void drawPawn(QPainter& p, const QRectF& r, UserType t, qreal dpr) {
    struct Key {
        int type, w, h;
        qreal dpr;
        bool operator==(const Key& o) const { return type == o.type && w == o.w && h == o.h && dpr == o.dpr; }
    };
    // A pawn swelling or shrinking passes through many sizes: the pictures are
    // few and small, and all of them are let go once there are too many.
    static std::vector<std::pair<Key, QPixmap>> cache;
    constexpr std::size_t kMaxPictures = 64;
    // Rounded up so that no edge is cut: 20.3 wide at ratio 1.5 is 30.45, hence 31 pixels. Sizes
    // that round to the same pixels share a picture.
    const QSize px(int(std::ceil(r.width() * dpr)), int(std::ceil(r.height() * dpr)));
    if (px.isEmpty()) return;
    const Key key{int(t), px.width(), px.height(), dpr};
    const QPixmap* pic = nullptr;
    for (const auto& [k, pm] : cache)
        if (k == key) pic = &pm;
    if (!pic) {
        if (cache.size() >= kMaxPictures) cache.clear();
        QPixmap pm(px);
        pm.setDevicePixelRatio(dpr);
        pm.fill(Qt::transparent);
        QPainter pp(&pm);
        paintPawn(pp, QRectF(0, 0, px.width() / dpr, px.height() / dpr), t);
        // The painter must let go of the pixmap before it is moved into the cache.
        pp.end();
        cache.emplace_back(key, std::move(pm));
        // Taken after the insertion, since a growing vector may move its elements and leave older
        // pointers dangling.
        pic = &cache.back().second;
    }
    p.drawPixmap(r.topLeft(), *pic);
}

namespace {
void diceBody(QPainter& p, const QRectF& r, const QColor& tint) {
    p.setPen(QPen(tint.darker(130), std::max(1.5, r.width() * 0.05)));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(0xe8, 0xe4, 0xdc));
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.2, r.width() * 0.2);
}
}  // namespace

void paintDice(QPainter& p, const QRectF& r, int face, const QColor& tint) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    diceBody(p, r, tint);
    // Each row is a 3 x 3 grid read left to right, top to bottom. Row 0 only fills the index: a
    // face outside 1 to 6 is drawn as a question mark.
    static const int pips[7][9] = {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0},
                                   {1, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                   {1, 0, 1, 0, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                   {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    const double d = r.width() * 0.17;
    p.setPen(Qt::NoPen);
    if (face < 1 || face > 6) {
        p.setPen(QPen(tint, r.width() * 0.06));
        QFont f = p.font();
        f.setPixelSize(int(r.height() * 0.55));
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, "?");
    } else {
        p.setBrush(face == 1 ? tint : QColor(0x26, 0x22, 0x1e));
        for (int i = 0; i < 9; ++i)
            if (pips[face][i]) {
                // Spot 5 is column 2, row 1, so its centre lies at 0.75 of the width and 0.5 of
                // the height.
                const double cx = r.left() + r.width() * (0.25 + 0.25 * (i % 3));
                const double cy = r.top() + r.height() * (0.25 + 0.25 * (i / 3));
                p.drawEllipse(QPointF(cx, cy), d / 2 * (face == 1 ? 1.4 : 1), d / 2 * (face == 1 ? 1.4 : 1));
            }
    }
    p.restore();
}

void paintDiceSpin(QPainter& p, const QRectF& r, int frame, const QColor& tint) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.center());
    // Five frames make a full turn, while the size alternates between 0.82 and 0.88. Frame 5 thus
    // has frame 0's angle but the other size, and the pattern repeats after ten. Frames are
    // expected to be 0 or more.
    p.rotate(frame * 72.0);
    const double s = 0.82 + 0.06 * (frame % 2);
    const QRectF rr(-r.width() * s / 2, -r.height() * s / 2, r.width() * s, r.height() * s);
    diceBody(p, rr, tint);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x26, 0x22, 0x1e, 160));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(rr.width() * (i - 1) * 0.22, rr.height() * (i - 1) * 0.22), 3.5, 3.5);
    p.restore();
}

}  // namespace LudoArt

// The crown has a fixed size, 88 wide and reaching from 32 above c to 20 below, so scaling is left
// to the painter's transform. place is printed as given, with no shift from a count that starts at
// 0.
void LudoArt::paintCrown(QPainter& p, const QPointF& c, int place) {
    QPainterPath crown;
    crown.moveTo(c + QPointF(-40, 20));
    crown.lineTo(c + QPointF(-44, -22));
    crown.lineTo(c + QPointF(-20, 0));
    crown.lineTo(c + QPointF(0, -32));
    crown.lineTo(c + QPointF(20, 0));
    crown.lineTo(c + QPointF(44, -22));
    crown.lineTo(c + QPointF(40, 20));
    crown.closeSubpath();
    p.save();
    p.setPen(QPen(QColor(0xa8, 0x74, 0x00), 2.5));
    p.setBrush(QColor(0xff, 0xc8, 0x2e));
    p.drawPath(crown);
    QFont f = p.font();
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x5a, 0x3a, 0x00));
    p.drawText(QRectF(c.x() - 30, c.y() - 14, 60, 36), Qt::AlignCenter, QString::number(place));
    p.restore();
}

// The word is translated at each call, so it follows a language change on the next repaint. Its
// size is fixed and does not adapt to the square.
void LudoArt::paintLeftMark(QPainter& p, const QRectF& square) {
    p.save();
    QFont f = p.font();
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x40, 0x30, 0x30));
    p.drawText(square, Qt::AlignCenter, QCoreApplication::translate("LudoArt", "LEFT"));
    p.restore();
}
