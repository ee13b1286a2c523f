/*
 * Supplies the shared look of the table screens and the means to repaint them cheaply. For cheap
 * repaints, a child widget stores its part of the parent's backdrop with Underlay::set(), compares
 * key() to learn when its cached art is stale, and starts new art from picture().
 * Underlay::resized() has to follow a resize of the child, or the stored place no longer matches.
 */
#include "ludo_online/TableLook.h"

#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <QEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace {
// Lives as a child of the widget it stretches and so goes away with it. The filter sits on the
// parent found at construction, so that parent must exist and the widget should keep it.
class ParentFill : public QObject {
public:
    explicit ParentFill(QWidget* w) : QObject(w), w_(w) { w->parentWidget()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == w_->parentWidget() && e->type() == QEvent::Resize) w_->setGeometry(w_->parentWidget()->rect());
        return false;
    }

private:
    QWidget* w_;
};
}  // namespace

namespace look {
void fillParent(QWidget* w) {
    if (!w->parentWidget()) return;
    w->setGeometry(w->parentWidget()->rect());
    new ParentFill(w);
}

QColor seatColor(int t) {
    static const QColor c[4] = {QColor(0x1e, 0x6f, 0xc8), QColor(0xd6, 0x2b, 0x2b), QColor(0x2e, 0x9e, 0x3f),
                                QColor(0xf2, 0xb8, 0x0c)};
    // Out-of-range values take the nearest end: -1 gives the first colour, 7 the last.
    return c[std::clamp(t, 0, 3)];
}

QWidget* darkPanel(QWidget* parent, double radius) {
    auto* w = new QWidget(parent);
    w->setAttribute(Qt::WA_StyledBackground);
    Theme::fill(w, kPanelDark, px(radius));
    return w;
}

QPushButton* button(const QString& text, QWidget* parent, Theme::Button kind) {
    auto* b = Theme::button(text, parent, kind);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}
QPushButton* smallButton(const QString& text, QWidget* parent, Theme::Button kind, double fontSize) {
    auto* b = look::button(text, parent, kind);
    Theme::compactKey(b, px(fontSize), px(6), px(3));
    return b;
}
void drawExposed(QPainter& p, const QRegion& exposed, const QPixmap& picture, QPoint at) {
    const qreal dpr = picture.devicePixelRatio();
    const QRect area(at, (QSizeF(picture.size()) / dpr).toSize());
    Theme::forEachBand(exposed.intersected(area), [&](const QRect& r) {
        // Bands are in logical units, the source in the picture's pixels. With a ratio of 2 and
        // `at.x()` 10, a band at x = 30 reads from pixel (30 - 10) * 2 = 40.
        const QRectF source((r.x() - at.x()) * dpr, (r.y() - at.y()) * dpr, r.width() * dpr, r.height() * dpr);
        p.drawPixmap(QRectF(r), picture, source);
    });
}

void Underlay::set(QWidget* w, const QPixmap& whole, QPoint at) {
    const QRect place(at, w->size());
    if (whole.cacheKey() == whole_.cacheKey() && place == place_) return;
    whole_ = whole;
    place_ = place;
    // covers() reads both fields, so they are stored before this test. A picture that does not
    // cover the widget is dropped.
    if (!covers(w)) whole_ = QPixmap();
    ++serial_;
    // Qt paints nothing beneath an opaque widget, so the flag may be on only while the backdrop
    // fills all of it.
    w->setAttribute(Qt::WA_OpaquePaintEvent, !whole_.isNull());
    w->update();
}

bool Underlay::covers(const QWidget* w) const {
    if (whole_.isNull() || place_.size() != w->size()) return false;
    // Compared in logical units: 800 pixels at ratio 2 are 400 wide, so a place from 350 to 450
    // does not fit.
    return QRect(QPoint(0, 0), (QSizeF(whole_.size()) / whole_.devicePixelRatio()).toSize()).contains(place_);
}

void Underlay::resized(QWidget* w) {
    if (!whole_.isNull() && !covers(w)) set(w, QPixmap(), {});
}

QPixmap Underlay::picture(QSize size, qreal dpr) const {
    QPixmap onto(size * dpr);
    onto.setDevicePixelRatio(dpr);
    if (whole_.isNull()) {
        onto.fill(Qt::transparent);
        return onto;
    }
    // An opaque fill keeps the picture in an opaque format: copied, not blended.
    onto.fill(Qt::black);
    const qreal wd = whole_.devicePixelRatio();
    QPainter p(&onto);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(QPointF(0, 0), whole_, QRectF(QPointF(place_.topLeft()) * wd, QSizeF(place_.size()) * wd));
    return onto;
}
}  // namespace look
