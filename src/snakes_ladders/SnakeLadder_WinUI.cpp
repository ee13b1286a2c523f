/*
 * Shows the outcome of a match from the record the server sent. The constructor lays out a fixed
 * set of rows, a small board and the statistic labels once, and OpenWinUI clears and refills them,
 * so one screen serves several fills. Each entry goes to one row's Init, then to the board and,
 * for a live game, to the matching seat of the table screen. The isHistory flag kept by OpenWinUI
 * later decides how exitScreen leaves: a live game may still have a table to leave on the server,
 * a history view just closes.
 */
#include "snakes_ladders/SnakeLadder_WinUI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/UiServices.h"
#include "ludo_online/Confetti.h"
#include "ludo_online/ResultsParts.h"
#include "ludo_online/TableLook.h"
#include "platform/ShareSheet.h"
#include "snakes_ladders/SnakeLadderRecords.h"
#include "snakes_ladders/SnakeLadder_GameControl.h"
#include "snakes_ladders/SnakeLadder_PlayUI.h"
#include "snakes_ladders/SnakeLadder_ServerEvents.h"

// ------------------------------------------------------------ one row
SnakeLadder_WinnerRend::SnakeLadder_WinnerRend(QWidget* parent) : Ludo_WinnerRend(parent) {}

// A positive prize is tested before the left flag, so it shows the amount and the crown whatever
// else the entry says. Without a prize, an entry with left and autoLeave set reads "Auto Exit",
// one with left alone reads "Left", and the rest read "Lost".
void SnakeLadder_WinnerRend::Init(const ResultRow& row, bool) {
    profileIMage->Clear();
    profileIMage->LoadIMG(row.picture, false);
    playerName->setText(row.name);
    playersID->setText(tr("ID: %1").arg(row.referralCode));
    const double prize = row.prize;
    chipsIcon->setVisible(prize > 0);
    crown->setVisible(prize > 0);
    crownRank = prize > 0 ? 1 : 0;
    // Rows are reused between fills. A row that showed a loss before has a red amount label, so
    // the ink colour is put back before the new text is set.
    Theme::styleLabel(chipsText, 17, true, look::kInk);
    if (prize > 0) {
        chipsText->setText(Format::number(prize));
        lbl->clear();
    } else if (row.left) {
        chipsText->clear();
        lbl->setText(row.autoLeave ? tr("Auto Exit") : tr("Left"));
    } else {
        lbl->setText(tr("Lost"));
        chipsText->clear();
        Theme::styleLabel(chipsText, 17, true, look::kRed);
        Theme::styleLabel(lbl, 15, true, look::kRed);
    }
    chipsText->setVisible(!chipsText->text().isEmpty());
    // With no player id known, an entry with an empty id would match it; the first test keeps such
    // a row from being marked as the player's own.
    winnerObj->setVisible(!Ui::myId().isEmpty() && row.id == Ui::myId());
    update();
}

// ------------------------------------------------------------ the screen
SnakeLadder_WinUI::SnakeLadder_WinUI(QWidget* layer) : PopupBase(layer) {
    setObjectName("SnakeLadder_WinUI");
    auto* v = ResultsParts::frame(this, dateTime, SoundOn, SoundOff);
    mode = Theme::label("", panel(), 14, true, look::kInk);
    mode->setAlignment(Qt::AlignCenter);
    v->addWidget(mode);
    lostBanner = new QWidget(panel());
    auto* lb = new QHBoxLayout(lostBanner);
    lb->setContentsMargins(0, 0, 0, 0);
    title = Theme::label("", lostBanner, 22, true, look::kRed);
    title->setAlignment(Qt::AlignCenter);
    lb->addWidget(title);
    v->addWidget(lostBanner);

    rowsBox_ = ResultsParts::rowColumn(this, v, 3);
    ResultsParts::addRows(rowsBox_, kRows, renders);

    board = new SnakeLadder_GameControl(panel(), true);
    auto* stats = ResultsParts::boardAndStats(v, board, 170);
    auto stat = [&](int row, const QString& name) { return ResultsParts::stat(stats, this, row, name); };
    wonGame = stat(0, tr("Games won"));
    loseGame = stat(1, tr("Games lost"));
    killByYou = stat(2, tr("Ladders climbed"));
    yourKilled = stat(3, tr("Snake bites"));

    ResultsParts::shareRow(this, v);
    auto named = [](QPushButton* b, const char* key) {
        b->setObjectName(key);
        return b;
    };
    v->addWidget(bindKey(named(look::button(tr("Exit"), panel(), Theme::Button::Danger), "exit"), "exit"));

    particles_ = new Confetti(this);
    particles_->hide();
    showSound();
}

SnakeLadder_WinUI::~SnakeLadder_WinUI() = default;

QString SnakeLadder_WinUI::shareText() {
    const QString link = GS::Inst ? GS::Inst->getShareRateUrl() : QString();
    return "I am playing Snake & Ladder in Kestrow ! \n This game is awesome ! \n You should try it! Install: \n\n "
           "Android: \n" +
           link;
}

// Tests isHidden and not isVisible: a row counts by its own flag, even while the screen around it
// is not on display.
int SnakeLadder_WinUI::shownRows() const {
    int n = 0;
    for (auto* r : renders) n += !r->isHidden();
    return n;
}

bool SnakeLadder_WinUI::particlesPlaying() const { return !particles_->isHidden(); }

// Fills the screen from obj and opens it when it is not open yet. The order inside matters: old
// rows and pawns are cleared first, the entries are then read in one pass, and only after that are
// the rows sorted and the title set, because the outcome is known only at the end of the pass.
void SnakeLadder_WinUI::OpenWinUI(const Json& obj, bool history) {
    isHistory = history;
    dateTime->setVisible(!history);
    showSound();
    if (!isOpen()) open();
    const auto* ev = SnakeLadder_ServerEvents::Inst.data();
    const MatchResults results = MatchResults::from(obj);
    // A history record brings its own room code; for a live game the code comes from the event
    // receiver, which outlives the table screen.
    const QString code = history ? results.code : (ev ? ev->privateTableCode : QString());
    mode->setText(tr("Room Code: %1").arg(code));
    if (!history && GS::Inst && GS::Inst->settings().sound()) GS::Inst->PlaySFX(2);

    const std::vector<ResultRow>& rows = results.rows;

    // A refill replaces the earlier rows and pawns.
    for (auto* r : renders) r->hide();
    board->ResetBoard();
    // The small board shows the pawns of the listed players only.
    for (auto* p : board->playersTokenList) p->hide();
    // Cleared on each fill, or a win from an earlier match would carry over to this one.
    won = false;
    std::vector<SnakeLadder_WinnerRend*> order;
    std::size_t next = 0;
    // Null for history, so that looking at an old game never changes the chips or the play of a
    // table that is open now.
    SnakeLadder_PlayUI* table = history ? nullptr : SnakeLadder_ServerEvents::table();
    for (const ResultRow& row : rows) {
        // One row per seat: more entries than rows are not shown.
        if (next >= renders.size()) break;
        const int si = row.seat;
        SnakeLadder_WinnerRend* r = renders[next++];
        r->show();
        r->Init(row, true);
        // The seat comes from the record and is used as an index into the pawns, so it is checked
        // first. A cell below 1 shows the pawn but leaves it where the reset put it.
        if (validSeat(si)) {
            board->playersTokenList[size_t(si)]->show();
            if (row.cell >= 1) board->SetWinningBoardData(si, row.cell);
        }
        const bool mine = !Ui::myId().isEmpty() && row.id == Ui::myId();
        // Only the winner's entry carries a prize: it heads the list for every player.
        const bool winner = row.hasPrize && !row.left;
        // Must come before the statistics below, which add this match to the totals by reading
        // won.
        if (mine && winner) won = true;
        if (winner) order.insert(order.begin(), r);
        else order.push_back(r);
        if (mine && row.stats) {
            // The stored totals are taken as they stood before this match. With 10 played and 4
            // won, a win shows 5 won and 10 + 1 - 5 = 6 lost; a loss shows 4 and 7. The lower
            // bound of 0 covers totals that do not add up.
            const ResultRow::Stats& st = *row.stats;
            const double w = st.won + (won ? 1 : 0);
            const double l = std::max(st.played + 1 - w, 0.0);
            wonGame->setText(ResultsParts::count(w));
            loseGame->setText(ResultsParts::count(l));
            killByYou->setText(ResultsParts::count(st.ladders));
            yourKilled->setText(ResultsParts::count(st.bites));
        }
        if (table && row.chips && validSeat(si))
            if (SnakeLadder_SPlayer* v = table->seatView(si)) {
                v->_player.chips = *row.chips;
                v->ShowPlayerChip();
            }
    }
    ResultsParts::putFirst(rowsBox_, order);
    // Brings renders into the order on screen: the filled rows first, the unused ones after them.
    // If rows A, B and C were filled and C won, order is C, A, B and renders becomes C, A, B, D.
    // No row is dropped, so the next fill has the full set again and starts from the top one.
    renders.erase(std::remove_if(renders.begin(), renders.end(),
                                 [&](SnakeLadder_WinnerRend* r) {
                                     return std::find(order.begin(), order.end(), r) != order.end();
                                 }),
                  renders.end());
    renders.insert(renders.begin(), order.begin(), order.end());
    if (won) particles_->play(3.0);
    // The banner tells the player the outcome either way.
    title->setText(won ? tr("You Won") : tr("You Lost"));
    Theme::styleLabel(title, 22, true, won ? look::kGreen : look::kRed);
    lostBanner->setVisible(true);
    // Left to the end because the loop above still writes to the table's seats.
    if (table) table->CleanPlay(true);
}

void SnakeLadder_WinUI::showSound() {
    const bool on = GS::Inst && GS::Inst->settings().sound();
    SoundOn->setVisible(on);
    SoundOff->setVisible(!on);
}

void SnakeLadder_WinUI::onButton(const QString& str) {
    if (str == "share" || str == "teleGram") {
        Screenshot::shareAfterFrame(this, shareText(), str == "teleGram" ? kTelegramPackage : "");
    } else if (str == "exit") {
        exitScreen();
    } else if (str == "sound") {
        Ui::toggle(Ui::Setting::Sound);
        showSound();
    }
}

// Shared by the exit key and OnClose. The leave message is sent only while a table screen still
// exists; without one there is nothing to leave, and only the music is restored.
void SnakeLadder_WinUI::exitScreen() {
    if (!isHistory) {
        if (SnakeLadder_ServerEvents::table()) {
            Ui::showBusy(10);
            Ui::send("leaveTable", Json::object());
        }
        Ui::restoreMusic();
    }
    closeNow();
}

void SnakeLadder_WinUI::OnClose() { exitScreen(); }
