/*
 * Draws the coin, diamond and pawn pictures in code and helps buttons adapt to a change of scale.
 * Each picture starts as a transparent square from blank() and places its shapes as fractions of
 * the side s, so one routine serves different sizes. pawnIcon builds on pawn, which takes its
 * colour from pickerColor.
 */
#include "lobby/LobbyArt.h"

#include "core/Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace LobbyArt {
namespace {
// At least 1 by 1, because QPainter cannot draw on a null pixmap. A new QPixmap holds undefined
// pixels, hence the fill.
QPixmap blank(int s) {
    QPixmap pm(std::max(1, s), std::max(1, s));
    pm.fill(Qt::transparent);
    return pm;
}
}  // namespace

QPixmap coin(int s) {
    QPixmap pm = blank(s);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin leaves space for the outline, which is centred on the edge: at s = 100 the circle
    // starts at 4 and its pen of 5 reaches out to 1.5.
    const QRectF r(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QRadialGradient g(r.center() - QPointF(s * 0.15, s * 0.15), s * 0.6);
    g.setColorAt(0, QColor(0xff, 0xf0, 0x9a));
    g.setColorAt(0.6, QColor(0xf7, 0xb9, 0x1c));
    g.setColorAt(1, QColor(0xb8, 0x72, 0x0a));
    p.setPen(QPen(QColor(0x8a, 0x52, 0x06), std::max(1.0, s * 0.05)));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setPen(QPen(QColor(0xfff2b0), std::max(1.0, s * 0.04)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(s * 0.14, s * 0.14, -s * 0.14, -s * 0.14));
    QFont f;
    f.setBold(true);
    f.setPixelSize(std::max(1, int(s * 0.42)));
    p.setFont(f);
    p.setPen(QColor(0x8a, 0x52, 0x06));
    p.drawText(r, Qt::AlignCenter, "C");
    return pm;
}

QPixmap diamond(int s) {
    QPixmap pm = blank(s);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(s * 0.5, s * 0.94);
    path.lineTo(s * 0.04, s * 0.38);
    path.lineTo(s * 0.24, s * 0.1);
    path.lineTo(s * 0.76, s * 0.1);
    path.lineTo(s * 0.96, s * 0.38);
    path.closeSubpath();
    QLinearGradient g(0, 0, s, s);
    g.setColorAt(0, QColor(0xc9, 0xf6, 0xff));
    g.setColorAt(0.5, QColor(0x3c, 0xc4, 0xf0));
    g.setColorAt(1, QColor(0x14, 0x6e, 0xc2));
    p.setPen(QPen(QColor(0x0d, 0x4f, 0x8f), std::max(1.0, s * 0.04)));
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 170), std::max(1.0, s * 0.03)));
    p.drawLine(QPointF(s * 0.04, s * 0.38), QPointF(s * 0.96, s * 0.38));
    p.drawLine(QPointF(s * 0.34, s * 0.1), QPointF(s * 0.5, s * 0.94));
    p.drawLine(QPointF(s * 0.66, s * 0.1), QPointF(s * 0.5, s * 0.94));
    return pm;
}

// Indexes outside 1 to 3, 0 and negatives included, give blue.
QColor pickerColor(int i) {
    switch (i) {
        case 1:
            return QColor(0x2e, 0xa8, 0x43);
        case 2:
            return QColor(0xd8, 0x2b, 0x2b);
        case 3:
            return QColor(0xf2, 0xbf, 0x1d);
        default:
            return QColor(0x1f, 0x73, 0xd1);
    }
}

QPixmap pawn(int colorIndex, int s) {
    QPixmap pm = blank(s);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = pickerColor(colorIndex);
    QLinearGradient g(0, 0, s, s);
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c.darker(130));
    p.setPen(QPen(c.darker(200), std::max(1.0, s * 0.04)));
    p.setBrush(g);
    QPainterPath body;
    body.moveTo(s * 0.2, s * 0.92);
    body.quadTo(s * 0.5, s * 0.3, s * 0.8, s * 0.92);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QRectF(s * 0.3, s * 0.08, s * 0.4, s * 0.4));
    p.setBrush(QColor(255, 255, 255, 150));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(s * 0.38, s * 0.14, s * 0.12, s * 0.12));
    return pm;
}

QIcon pawnIcon(int colorIndex, int sizePx) {
    QIcon icon;
    const QPixmap p = pawn(colorIndex, sizePx);
    icon.addPixmap(p, QIcon::Normal);
    // Without a disabled picture of its own, the icon would be greyed by the style on a disabled
    // button.
    icon.addPixmap(p, QIcon::Disabled);
    return icon;
}

// The connection holds a copy of fit, so whatever fit points to must last as long as the
// connection.
void onScale(QObject* owner, std::function<void()> fit) {
    fit();
    Theme::scaleChanged().connect(owner, [fit](double) { fit(); });
}

// One size for the whole group, set by the tightest button. Buttons without text don't count, and
// an empty list gives maxPx. The room comes from the current width, so the buttons need their
// layout first.
int fittingFontPx(const std::vector<QPushButton*>& buttons, int maxPx) {
    int best = maxPx;
    for (QPushButton* b : buttons) {
        if (b->text().isEmpty()) continue;
        b->ensurePolished();
        QStyleOptionButton opt;
        opt.initFrom(b);
        const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        QFont f = b->font();
        f.setPixelSize(maxPx);
        const int need = QFontMetrics(f).horizontalAdvance(b->text());
        // Text width grows about linearly with the pixel size; step down to be sure.
        int px = need > room ? std::max(1, maxPx * room / std::max(1, need)) : maxPx;
        // With maxPx 20, a text of 120 and room for 90, the estimate is 20 * 90 / 120 = 15; the
        // loop then measures 15, 14 and so on until the text fits. Size 1 is accepted unmeasured.
        for (; px > 1; --px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).horizontalAdvance(b->text()) <= room) break;
        }
        best = std::min(best, px);
    }
    return best;
}
}  // namespace LobbyArt
