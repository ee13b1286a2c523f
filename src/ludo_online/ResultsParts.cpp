/*
 * Reads the server's match results into plain records and builds the widgets that the results
 * screens share. MatchResults::from takes the header fields and calls ResultsParts::rows, which
 * makes one ResultRow per listed player and drops items without a seat key. Missing or unusable
 * numbers mostly become 0 or a "none" value, so a malformed field does not cost the whole row. The
 * widget helpers work on a PopupBase panel: frame returns the column layout, and the other parts
 * are added into it.
 */
#include "ludo_online/ResultsParts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/PopupBase.h"
#include "core/Read.h"
#include "core/UiServices.h"
#include "ludo_online/TableLook.h"
#include "platform/Engine.h"

namespace {
// A number the server sends as a number or a numeric text; nothing otherwise.
std::optional<double> numberOf(const Json& obj, const char* key) {
    if (!obj.is_object() || !obj.contains(key)) return std::nullopt;
    const Json& v = obj[key];
    bool ok = v.is_number();
    double d = ok ? v.get<double>() : 0;
    if (v.is_string()) d = QString::fromStdString(v.get<std::string>()).trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// For fields where a missing number and 0 mean the same; chips uses numberOf itself to keep them
// apart.
double countOf(const Json& obj, const char* key) { return numberOf(obj, key).value_or(0); }
}  // namespace

// An item that is not an object gives a default row, whose hasSeat is false, so rows leaves it
// out.
ResultRow ResultRow::from(const Json& item, bool leaver) {
    ResultRow r;
    if (!item.is_object()) return r;
    r.hasSeat = item.contains("si");
    // A fraction or a number past the board's four seats is no seat: it would
    // take another seat's place on the small board.
    const double si = Read::number(item, "si", 0);
    // A seat of 2.5 or 7 gives kNoSeat, but hasSeat stays true: the player is still listed and
    // only has no place on the board.
    r.seat = r.hasSeat && si == std::trunc(si) && si >= 0 && si < 4 ? int(si) : kNoSeat;
    r.id = Read::text(item, "_id", "");
    r.name = Read::text(item, "name", "");
    r.referralCode = Read::text(item, "referralCode", "");
    r.picture = Read::text(item, "pp", "");
    r.robot = Read::integer(item, "isRobot", 0) == 1;
    r.hasPrize = item.contains("userWinnerChips");
    const double prize = countOf(item, "userWinnerChips");
    // A prize beyond kMaxPrize on either side of zero is replaced by 0, not cut to the limit.
    r.prize = std::fabs(prize) <= kMaxPrize ? prize : 0;
    r.isWin = Read::flag(item, "isWin", false);
    r.win = Read::flag(item, "win", false);
    r.winPosition = Read::integerIn(item, "winPosition", 0, 0, 4, 0);
    const int finish = finishPlace(item);
    // A place above 4 counts as none.
    r.finish = finish <= 4 ? finish : 0;
    r.left = leaver || item.contains("left");
    r.autoLeave = Read::flag(item, "autoLeave", false);
    r.color = Read::text(item, "color", "blue");
    if (item.contains("dvp")) r.pawns = parseDvp(item["dvp"]);
    r.cell = Read::integerIn(item, "movePos", -1, 1, 100, -1);
    r.chips = numberOf(item, "chips");
    if (item.contains("stat") && item["stat"].is_object()) {
        const Json& st = item["stat"];
        r.stats = Stats{countOf(st, "gamePlayed"),  countOf(st, "gameWon"),     countOf(st, "killOpp"),
                        countOf(st, "killedByOpp"), countOf(st, "climbLadder"), countOf(st, "killedBySnake")};
    }
    r.player.SetPlayerData(item);
    return r;
}

MatchResults MatchResults::from(const Json& data) {
    MatchResults m;
    m.gameMode = Read::text(data, "gameMode", "");
    m.pawns = Read::integerIn(data, "modeType", 0, 0, 4, 0);
    m.seats = Read::integerIn(data, "ms", 0, 0, 4, 0);
    m.code = Read::text(data, "privateTableCode", "");
    m.rows = ResultsParts::rows(data);
    return m;
}

namespace ResultsParts {
// Fills the three reference arguments and returns the layout for the caller to add further parts
// below the banner. The date label takes the spare width, which pushes the switches to the right.
QVBoxLayout* frame(PopupBase* popup, QLabel*& dateTime, QPushButton*& soundOn, QPushButton*& soundOff) {
    QWidget* card = popup->panel();
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(look::px(14), look::px(10), look::px(14), look::px(12));
    v->setSpacing(look::px(6));
    auto* top = new QHBoxLayout;
    dateTime = Theme::label("", card, 11, false, look::kInkSoft);
    soundOn = look::smallButton(QCoreApplication::translate("ResultsParts", "Sound: On"), card, Theme::Button::Primary);
    soundOff =
        look::smallButton(QCoreApplication::translate("ResultsParts", "Sound: Off"), card, Theme::Button::Danger);
    for (QPushButton* b : {soundOn, soundOff}) {
        b->setFixedHeight(look::px(28));
        popup->bindKey(b, "sound");
    }
    top->addWidget(dateTime, 1);
    top->addWidget(soundOn);
    top->addWidget(soundOff);
    v->addLayout(top);
    v->addWidget(Theme::banner(QCoreApplication::translate("ResultsParts", "RESULTS"), card), 0, Qt::AlignHCenter);
    // Renewed once a second, not every frame: the clock sleeps between.
    Ui::keepClock(dateTime);
    return v;
}

QWidget* rowColumn(PopupBase* popup, QVBoxLayout* into, double spacing) {
    auto* column = new QWidget(popup->panel());
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(look::px(spacing));
    into->addWidget(column);
    return column;
}

// The column must come from rowColumn, as the cast relies on its QVBoxLayout. The row is taken out
// first, so index counts the remaining rows: with A, B, C, moving C to 0 gives C, A, B. An index
// of -1 appends, which addRows uses.
void moveRow(QWidget* column, QWidget* row, int index) {
    auto* rows = static_cast<QVBoxLayout*>(column->layout());
    rows->removeWidget(row);
    rows->insertWidget(index, row);
}

// Players in "pi" come first, so the kMaxRows limit cuts leavers before them. Skipped items do not
// count towards the limit, and a player found in both lists gets two rows.
std::vector<ResultRow> rows(const Json& results) {
    std::vector<ResultRow> out;
    for (const char* key : {"pi", "leaveUser"}) {
        if (!results.is_object() || !results.contains(key) || !results[key].is_array()) continue;
        for (const auto& item : results[key]) {
            if (out.size() >= kMaxRows) return out;
            // Comparing with a std::string compares the text; two const char pointers would
            // compare addresses.
            if (ResultRow r = ResultRow::from(item, key == std::string("leaveUser")); r.valid())
                out.push_back(std::move(r));
        }
    }
    return out;
}

// The board keeps a fixed square and the grid takes the remaining width.
QGridLayout* boardAndStats(QVBoxLayout* into, QWidget* board, double side) {
    auto* mid = new QHBoxLayout;
    board->setFixedSize(look::px(side), look::px(side));
    mid->addWidget(board);
    auto* stats = new QGridLayout;
    mid->addLayout(stats, 1);
    into->addLayout(mid);
    return stats;
}

// Puts the name in column 0 and the value right-aligned in column 1. The value shows 0 until the
// caller sets the returned label.
QLabel* stat(QGridLayout* grid, PopupBase* popup, int row, const QString& name) {
    grid->addWidget(Theme::label(name, popup->panel(), 13, false, look::kInkSoft), row, 0);
    auto* value = Theme::label("0", popup->panel(), 15, true, look::kInk);
    grid->addWidget(value, row, 1, Qt::AlignRight);
    return value;
}

QString count(double v) {
    // A count is a whole number of games or pawns: a value from the server below
    // zero, or not a number, reads 0; a fraction is dropped.
    return QString::number(Read::checkedInt(std::floor(std::max(v, 0.0)), 0, 0, 1'000'000'000));
}

// The key serves as both object name and popup binding. QT_TRANSLATE_NOOP only marks "Share" for
// the translation tools; the lookup happens in the loop, when the button is made.
void shareRow(PopupBase* popup, QVBoxLayout* into) {
    auto* row = new QHBoxLayout;
    for (const auto& [key, text] :
         {std::pair{"share", QT_TRANSLATE_NOOP("ResultsParts", "Share")}, std::pair{"teleGram", "Telegram"}}) {
        QPushButton* b = look::smallButton(QCoreApplication::translate("ResultsParts", text), popup->panel(),
                                           Theme::Button::Secondary, 16);
        b->setObjectName(key);
        row->addWidget(popup->bindKey(b, key));
    }
    into->addLayout(row);
}
}  // namespace ResultsParts
