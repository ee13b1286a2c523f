#pragma once
// The parts every results screen has, built the same way for each game: the
// clock and sound switch along the top, the "RESULTS" banner, the column of
// player rows, the small board beside a statistics grid, and the share row.
#include <QString>
#include <optional>
#include <vector>

#include "ludo_online/LudoRecords.h"
#include "platform/Json.h"

class PopupBase;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// One player's result, of either game: an item of the results' "pi", or of
// their "leaveUser" (a player who left).
struct ResultRow {
    static constexpr int kNoSeat = -1;
    static constexpr double kMaxPrize = 1e15;  // past it a prize reads 0
    // The statistics the server holds ("stat"): Ludo's captures, or Snake &
    // Ladder's ladders and bites.
    struct Stats {
        double played = 0, won = 0;  // "gamePlayed", "gameWon"
        double captured = 0, capturedBy = 0;  // "killOpp", "killedByOpp"
        double ladders = 0, bites = 0;  // "climbLadder", "killedBySnake"
    };
    int seat = kNoSeat;  // "si", a seat of the board; a row without one places nothing
    QString id;  // "_id"
    QString name, referralCode, picture;  // "name", "referralCode", "pp"
    bool robot = false;  // "isRobot" == 1
    bool hasPrize = false;  // "userWinnerChips" present
    double prize = 0;  // "userWinnerChips": 0 when no finite number
    bool isWin = false;  // "isWin": finished as a winner
    bool win = false;  // "win": won; without "isWin", first place
    int winPosition = 0;  // "winPosition", 1 to 4; 0 when missing or out of range
    int finish = 0;  // the finishing place the table numbers (finishPlace), 0 to 4
    bool left = false;  // listed in "leaveUser", or marked "left"
    bool autoLeave = false;  // "autoLeave": taken off the table by the server
    QString color = "blue";  // "color"
    std::optional<PawnPositions> pawns;  // "dvp"
    int cell = -1;  // "movePos": a Snake & Ladder pawn's cell, 1 to 100; -1 otherwise
    std::optional<double> chips;  // "chips": the balance after the match, when a number
    std::optional<Stats> stats;  // "stat", when an object
    LUDOPlayerData player;  // the seat's record as the table reads it
    bool won() const { return isWin || win; }
    bool valid() const { return hasSeat; }
    bool hasSeat = false;  // "si" present: an item without it is skipped everywhere
    static ResultRow from(const Json& item, bool leaver = false);
};

// A results message of either game ("userWinner", "getCompleteGameHistory"):
// what the header shows in history mode, and the rows.
struct MatchResults {
    QString gameMode;  // "gameMode": Ludo's mode, which places pawns without "dvp"
    int pawns = 0;  // "modeType": pawns to win, 0 to 4
    int seats = 0;  // "ms": the table's seats, 0 to 4
    QString code;  // "privateTableCode"
    std::vector<ResultRow> rows;  // ResultsParts::rows
    static MatchResults from(const Json& data);
};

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
// The rows of a results message with a seat: the players in "pi", then those
// in "leaveUser", marked left; at most kMaxRows.
inline constexpr std::size_t kMaxRows = 8;
std::vector<ResultRow> rows(const Json& results);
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
