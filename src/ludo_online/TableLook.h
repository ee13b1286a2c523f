#pragma once
// What the table-side screens add to the theme: seat colours, chat bubbles,
// dark panels and buttons sized per use.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include "core/Theme.h"

class QPainter;
class QRegion;
class QPushButton;
class QWidget;

namespace look {
using Theme::kBgBottom;
using Theme::kBgTop;
using Theme::kBlue;
using Theme::kGold;
using Theme::kGreen;
using Theme::kInk;
using Theme::kInkSoft;
using Theme::kOnDark;
using Theme::kPanel;
using Theme::kRed;
inline const QColor kPanelDark{0x4a, 0x12, 0x0a, 240};
inline const QColor kMine{0xd7, 0xf5, 0xc8};
inline const QColor kTheirs{0xff, 0xff, 0xff};

// Copies a cached picture drawn at the widget's origin into the exposed part
// only, in bands (Theme::forEachBand): drawn whole under a small clip, the
// whole picture goes to Qt's painting threads and a ring's repaint costs a window's.
// A picture drawn elsewhere goes by its top left corner `at`.
void drawExposed(QPainter& p, const QRegion& exposed, const QPixmap& picture, QPoint at = {});

// A child's share of its parent's backdrop. Drawn first into the child's own
// cached picture, it lets the child paint opaque, so that the child's small
// repaints (a ring step, a pulse) do not repaint the parent under it too.
class Underlay {
public:
    // Takes the parent's picture `whole` (null: none) with the child's place in
    // it, shared, not copied, and marks `w` opaque while the picture covers it.
    void set(QWidget* w, const QPixmap& whole, QPoint at);
    // After `w` resized: a place of the old size no longer fits and is let go.
    void resized(QWidget* w);
    // Changes whenever what the underlay shows changes.
    qint64 key() const { return serial_; }
    // A picture of the child's size in device pixels holding the underlay, or
    // transparent when there is none, to paint the child's own art on.
    QPixmap picture(QSize size, qreal dpr) const;

private:
    bool covers(const QWidget* w) const;
    QPixmap whole_;
    QRect place_;
    qint64 serial_ = 0;
};

// The four seat colours by UserType: blue, red, green, yellow.
QColor seatColor(int userType);

inline int px(double units) { return Theme::px(units); }
inline QFont font(double units, bool bold = false) { return Theme::font(units, bold); }
// A rounded dark panel for notices over the board.
QWidget* darkPanel(QWidget* parent, double radius);
QPushButton* button(const QString& text, QWidget* parent, Theme::Button kind);
// Keep `w` covering its parent as the parent resizes.
void fillParent(QWidget* w);
// A themed button made small enough for a corner switch (Theme::compactKey at the window's scale).
QPushButton* smallButton(const QString& text, QWidget* parent, Theme::Button kind, double fontSize = 13);
}  // namespace look
