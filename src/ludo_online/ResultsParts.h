#pragma once
// The parts every results screen has, built the same way for each game: the
// clock and sound switch along the top, the "RESULTS" banner, a statistics
// grid, and the share row.
#include <QString>

class PopupBase;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ResultsParts {
// A column layout on the popup's card, with the top row and the banner in it.
// The clock keeps the local time while it is shown; both switches are bound to "sound".
QVBoxLayout* frame(PopupBase* popup, QLabel*& dateTime, QPushButton*& soundOn, QPushButton*& soundOff);
// One named value of a statistics grid (row `row`); returns the value label.
QLabel* stat(QGridLayout* grid, PopupBase* popup, int row, const QString& name);
// A count of the statistics grid as shown: a whole number, never below 0.
QString count(double v);
// Share and Telegram ("share", "teleGram"), added to `into`.
void shareRow(PopupBase* popup, QVBoxLayout* into);
}  // namespace ResultsParts
