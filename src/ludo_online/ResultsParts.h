#pragma once
// The parts every results screen has, built the same way for each game: the
// clock and sound switch along the top, the "RESULTS" banner, the column of
// player rows, the small board beside a statistics grid, and the share row.
#include <QString>
#include <vector>

#include "platform/Json.h"

class PopupBase;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace ResultsParts {
// A column layout on the popup's card, with the top row and the banner in it.
// The clock keeps the local time while it is shown; both switches are bound to "sound".
QVBoxLayout* frame(PopupBase* popup, QLabel*& dateTime, QPushButton*& soundOn, QPushButton*& soundOff);
// An empty column for the player rows, `spacing` design units apart, added to `into`.
QWidget* rowColumn(PopupBase* popup, QVBoxLayout* into, double spacing);
// `count` hidden rows of type Row at the end of `column`, listed in `rows` too.
template <typename Row>
void addRows(QWidget* column, int count, std::vector<Row*>& rows);
// Places `row` at `index` in `column`, the rows after it moving down.
void moveRow(QWidget* column, QWidget* row, int index);
// Puts `first` at the top of `column`, in that order.
template <typename Row>
void putFirst(QWidget* column, const std::vector<Row*>& first) {
    for (std::size_t i = 0; i < first.size(); ++i) moveRow(column, first[i], int(i));
}
// The entries of a results message: the players in "pi", then those in
// "leaveUser", each marked "left".
std::vector<Json> entries(const Json& results);
// The small board (`side` design units square) beside an empty statistics grid,
// added to `into`; returns the grid.
QGridLayout* boardAndStats(QVBoxLayout* into, QWidget* board, double side);
// One named value of a statistics grid (row `row`); returns the value label.
QLabel* stat(QGridLayout* grid, PopupBase* popup, int row, const QString& name);
// A count of the statistics grid as shown: a whole number, never below 0.
QString count(double v);
// Share and Telegram ("share", "teleGram"), added to `into`.
void shareRow(PopupBase* popup, QVBoxLayout* into);
}  // namespace ResultsParts

template <typename Row>
void ResultsParts::addRows(QWidget* column, int count, std::vector<Row*>& rows) {
    for (int i = 0; i < count; ++i) {
        auto* r = new Row(column);
        r->hide();
        rows.push_back(r);
        moveRow(column, r, -1);
    }
}
