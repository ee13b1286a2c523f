#pragma once
// Colours, sizes and small widget makers the table-side screens share.
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace look {
inline const QColor kInk{0x3a, 0x1a, 0x0a};
inline const QColor kInkSoft{0x6e, 0x4a, 0x30};
inline const QColor kOnDark{0xff, 0xf8, 0xec};
inline const QColor kGold{0xff, 0xc8, 0x2e};
inline const QColor kGreen{0x2e, 0x9e, 0x3f};
inline const QColor kRed{0xc6, 0x28, 0x28};
inline const QColor kBlue{0x1e, 0x6f, 0xc8};
inline const QColor kPanel{0xff, 0xf4, 0xdc};
inline const QColor kPanelDark{0x4a, 0x12, 0x0a, 240};
inline const QColor kBgTop{0x7a, 0x1f, 0x12};
inline const QColor kBgBottom{0x3d, 0x0c, 0x07};
inline const QColor kMine{0xd7, 0xf5, 0xc8};
inline const QColor kTheirs{0xff, 0xff, 0xff};

// The four seat colours by UserType: blue, red, green, yellow.
QColor seatColor(int userType);

// Design units of the 450 x 800 layout to pixels.
int px(double units);
QFont font(double units, bool bold = false);
// A label that shows its text as typed (never markup).
QLabel* label(const QString& text, QWidget* parent, double size, bool bold = false, QColor color = kInk);
QPushButton* button(const QString& text, QWidget* parent, QColor color);
}  // namespace look
