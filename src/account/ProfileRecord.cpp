/*
 * Reads a player's profile from JSON and shows its statistics and country on labels.
 * ProfileRecord::read() limits text lengths and fills in defaults, and ProfileStats::show() then
 * picks one of two blocks built in advance. A game's statistics are optional, so a missing group
 * is told apart from one full of zeros. Closing a popup schedules a header redraw that does not
 * depend on the popup.
 */
#include "account/ProfileRecord.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "account/CountryCodes.h"
#include "core/CoreEvents.h"
#include "core/GS.h"
#include "core/Read.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "core/UiWidgets.h"

namespace {
std::optional<ProfileRecord::Stats> readStats(const Json& data, const char* key, const char* made,
                                              const char* suffered) {
    // The key must be checked first, because indexing a const Json with a missing key is not
    // allowed.
    if (!data.is_object() || !data.contains(key)) return std::nullopt;
    const Json& s = data[key];
    ProfileRecord::Stats st;
    st.gamePlayed = Read::number(s, "gamePlayed", 0);
    st.gameWon = Read::number(s, "gameWon", 0);
    st.made = Read::number(s, made, 0);
    st.suffered = Read::number(s, suffered, 0);
    return st;
}

// A tile of one statistic: the value big, its caption under it.
QLabel* tile(QGridLayout* grid, QWidget* parent, int col, const QString& caption) {
    auto* box = new QWidget(parent);
    box->setObjectName("statTile");
    Theme::fill(box, QColor(0xff, 0xe7, 0xb8), 8);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(Theme::px(4), Theme::px(6), Theme::px(4), Theme::px(6));
    v->setSpacing(0);
    QLabel* value = Theme::plainLabel("0", box, Theme::Text::Heading);
    value->setAlignment(Qt::AlignCenter);
    value->setWordWrap(false);
    QLabel* cap = Theme::plainLabel(caption, box, Theme::Text::Caption);
    cap->setAlignment(Qt::AlignCenter);
    v->addWidget(value);
    v->addWidget(cap);
    grid->addWidget(box, 0, col);
    return value;
}

// Each entry of out is the address of a label member, filled with the tile made for the caption at
// the same index. Both lists therefore need four entries in the same order.
QWidget* block(QWidget* parent, const QString& title, const QStringList& captions, QLabel** out[4]) {
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(Theme::px(4));
    QLabel* head = Theme::plainLabel(title, w, Theme::Text::Heading);
    head->setAlignment(Qt::AlignCenter);
    v->addWidget(head);
    auto* grid = new QGridLayout;
    grid->setSpacing(Theme::px(6));
    for (int i = 0; i < 4; ++i) *out[i] = tile(grid, w, i, captions[i]);
    v->addLayout(grid);
    return w;
}
}  // namespace

ProfileRecord ProfileRecord::read(const Json& data) {
    ProfileRecord r;
    r._id = Read::text(data, "_id", "");
    r.pp = Read::text(data, "pp", "").left(1024);
    r.buddy = Read::integer(data, "if", 0);
    r.existingRq = Read::flag(data, "existingRq", false);
    r.isRobot = Read::flag(data, "isRobot", false);
    r.userName = Read::text(data, "userName", "").left(40);
    r.chips = Read::number(data, "chips", 0);
    r.diamond = Read::number(data, "diamond", 0);
    r.cash = Money::readCash(data, "cash");
    r.referralCode = Read::text(data, "referralCode", "").left(40);
    // A record without a country counts as "IN", so the country line still has a code to look up.
    r.countryCode = Read::text(data, "countryCode", "IN").left(16);
    r.ludo = readStats(data, "LudoStatastics", "killOpp", "killedByOpp");
    r.snake = readStats(data, "SnakeStatastics", "climbLadder", "killedBySnake");
    return r;
}

QString statText(double v) {
    // NaN and infinity have no usable digits and cannot be converted to an integer.
    if (!std::isfinite(v)) return "0";
    // The bound keeps the cast well inside qint64. So 12.0 gives "12", 0.5 falls through to "0.5",
    // and 1e15 itself becomes "1e+15".
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// Either label may be null. The flag picture is requested at the label's current size, so size the
// label before calling; a code without a picture hides it.
void showCountry(QLabel* flag, QLabel* name, const QString& code) {
    if (flag) {
        const QPixmap pm = CountryCodes::flag(code, flag->size());
        flag->setPixmap(pm);
        flag->setVisible(!pm.isNull());
    }
    if (name) Theme::setPlain(name, CountryCodes::GetCountryNameByCode(code));
}

ProfileStats::ProfileStats(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    // The order follows the captions below: yourKilled sits under "Captures" and killByYou under
    // "Captured". Reordering one list alone would put numbers under the wrong captions.
    QLabel** ludo[4] = {&wonGame, &loseGame, &yourKilled, &killByYou};
    ludoStat = block(this, tr("Ludo"), {tr("Won"), tr("Lost"), tr("Captures"), tr("Captured")}, ludo);
    QLabel** snake[4] = {&snakeWonGame, &snakeLoseGame, &snakeYourKilled, &snakeKillByYou};
    snakeStat = block(this, tr("Snake & Ladder"), {tr("Won"), tr("Lost"), tr("Ladders"), tr("Snake bites")}, snake);
    v->addWidget(ludoStat);
    v->addWidget(snakeStat);
    snakeStat->setVisible(false);
}

// The snake block needs both the record's snake group and the SnakeLadderPlay state; otherwise the
// ludo group is used if there is one. With 10 games played and 4 won, the labels read 4 and 6.
ProfileStats::Shown ProfileStats::show(const ProfileRecord& r, UIState state) {
    if (r.snake && state == UIState::SnakeLadderPlay) {
        ludoStat->setVisible(false);
        snakeStat->setVisible(true);
        snakeWonGame->setText(statText(r.snake->gameWon));
        snakeLoseGame->setText(statText(r.snake->losses()));
        snakeKillByYou->setText(statText(r.snake->suffered));
        snakeYourKilled->setText(statText(r.snake->made));
        return Shown::Snake;
    }
    if (r.ludo) {
        ludoStat->setVisible(true);
        snakeStat->setVisible(false);
        wonGame->setText(statText(r.ludo->gameWon));
        loseGame->setText(statText(r.ludo->losses()));
        killByYou->setText(statText(r.ludo->suffered));
        yourKilled->setText(statText(r.ludo->made));
        return Shown::Ludo;
    }
    // Neither block is touched here, so earlier numbers and visibility remain; the caller learns
    // of it from the result.
    return Shown::None;
}

void ProfilePopup::OnClose() {
    // A repeated call during the fade would otherwise schedule the redraw again.
    if (!isOpen() || isClosing()) return;
    PopupBase::OnClose();
    // The delayed call is tied to GS::Inst instead of this popup, so the redraw does not need the
    // popup to outlast its fade.
    Engine::get().invoke(GS::Inst, "profileClosed", Ui::transition(), [] { CoreEvents::headerChanged()(); });
}
