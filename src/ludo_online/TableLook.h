#pragma once
// What the table-side screens add to the theme: seat colours, chat bubbles,
// dark panels and buttons sized per use.
#include <QColor>
#include <QFont>
#include <QString>

#include "core/Theme.h"

class QPainter;
class QPixmap;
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

// The four seat colours by UserType: blue, red, green, yellow.
QColor seatColor(int userType);

inline int px(double units) { return Theme::px(units); }
inline QFont font(double units, bool bold = false) { return Theme::font(units, bold); }
// A rounded dark panel for notices over the board.
QWidget* darkPanel(QWidget* parent, double radius);
QPushButton* button(const QString& text, QWidget* parent, Theme::Button kind);
// A themed button made small enough for a corner switch.
// Keep `w` covering its parent as the parent resizes.
void fillParent(QWidget* w);
QPushButton* smallButton(const QString& text, QWidget* parent, Theme::Button kind, double fontSize = 13);
}  // namespace look
