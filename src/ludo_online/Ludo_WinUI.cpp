/*
 * Shows how a Ludo match ended, from one JSON message that is either live or taken from the
 * history. OpenWinUI parses it into rows and passes these through showHeader, InitBoard and
 * fillRows, in that order, because each later step reads what an earlier one stored. InitBoard
 * fills miniSeats and pawns, which MiniBoard reads straight from the screen on each paint.
 * fillRows hands the rows to the row widgets, which are then sorted by winnerNumber. Live results
 * also draw on Ludo_ServerEvents for the seat count, pawns to win and room code, while history
 * relies on the message alone. Button keys arrive in onButton, which shares, asks for another
 * game, toggles the sound or leaves.
 */
#include "ludo_online/Ludo_WinUI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "ludo_online/Confetti.h"
#include "ludo_online/LudoArt.h"
#include "ludo_online/LudoBoard.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/ResultsParts.h"
#include "ludo_online/TableLook.h"
#include "platform/Rng.h"
#include "platform/ShareSheet.h"

// ------------------------------------------------------------ the small board
class MiniBoard : public QWidget {
public:
    // Keeps a plain pointer to the screen and no copy of its data, so the screen must call
    // update() after changing miniSeats or pawns.
    MiniBoard(Ludo_WinUI* win, QWidget* parent) : QWidget(parent), win_(win) {}

protected:
    // Paints from back to front: yards and paths, then seat marks, then pawns, so a pawn is never
    // hidden by a yard or a crown.
    void paintEvent(QPaintEvent*) override {
        const LudoBoard& b = LudoBoard::get();
        if (!b.valid()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double side = std::min(width(), height());
        // The longer board side is fitted to the shorter widget side. A 300 by 190 widget and a
        // 760 unit square board give k = 190 / 760 = 0.25, and the next line shifts the board 55
        // pixels right to centre it.
        const double k = side / std::max(b.size().width(), b.size().height());
        p.translate((width() - side) / 2, (height() - side) / 2);
        p.scale(k, k);
        // Pen widths are divided by k because the painter is already scaled: at k = 0.25 a width
        // of 8 units comes out as 2 pixels.
        p.setPen(QPen(look::kInk, 2 / k));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(QPointF(0, 0), b.size()), 10, 10);
        paintYards(p, k);
        paintSeatMarks(p);
        paintPawns(p, k);
    }

private:
    // The board in each seat's colour: base yard, path and home column (`k`: board units to pixels).
    void paintYards(QPainter& p, double k) {
        const LudoBoard& b = LudoBoard::get();
        for (int slot = 0; slot < 4; ++slot) {
            const BoardArm& arm = b.arm(slot);
            // InitBoard gives all four slots a colour, including those without a player, so an
            // empty seat's arm is painted too.
            const QColor c = look::seatColor(int(win_->miniSeats[size_t(slot)].userType));
            // The base yard around the four base cells.
            QRectF yard;
            for (const BoardCell* cell : arm.homePositions)
                if (cell) yard = yard.isNull() ? cell->rect : yard.united(cell->rect);
            // The coloured yard reaches 0.9 of a cell beyond the base cells and the white one
            // inside it 0.45 of that, which leaves a coloured frame about half a cell wide.
            const double pad = b.cellSize() * 0.9;
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawRoundedRect(yard.adjusted(-pad, -pad, pad, pad), 8, 8);
            p.setBrush(Qt::white);
            p.drawRoundedRect(yard.adjusted(-pad * 0.45, -pad * 0.45, pad * 0.45, pad * 0.45), 6, 6);
            p.setPen(QPen(QColor(0, 0, 0, 60), 1 / k));
            for (const BoardCell* cell : arm.outerPath) {
                if (!cell) continue;
                // Only the cell at index 8 of the arm's outer path takes the seat's colour; the
                // rest of that path stays white.
                p.setBrush(cell == arm.outerPath[8] ? c : QColor(Qt::white));
                p.drawRect(cell->rect);
            }
            for (int i = 0; i < 6; ++i)
                if (arm.innerPath[size_t(i)]) {
                    // The last of the six home column cells is drawn darker, to set the end of the
                    // column apart.
                    p.setBrush(i == 5 ? c.darker(115) : c);
                    p.drawRect(arm.innerPath[size_t(i)]->rect);
                }
            p.setBrush(c.lighter(150));
            for (const BoardCell* cell : arm.homePositions)
                if (cell) p.drawEllipse(cell->rect.adjusted(3, 3, -3, -3));
        }
    }

    // Crowns of the seats that finished and the marks of those who left.
    void paintSeatMarks(QPainter& p) {
        const LudoBoard& b = LudoBoard::get();
        for (int slot = 0; slot < 4; ++slot) {
            const MiniSeat& seat = win_->miniSeats[size_t(slot)];
            if (!seat.shown) continue;
            QRectF yard;
            for (const BoardCell* cell : b.arm(slot).homePositions)
                if (cell) yard = yard.isNull() ? cell->rect : yard.united(cell->rect);
            const double cell = b.cellSize();
            // A square of six by six cells around the middle of the base cells, so the marks keep
            // their proportion to the board at any scale.
            const QRectF square(yard.center() - QPointF(3 * cell, 3 * cell), QSizeF(6 * cell, 6 * cell));
            // Leaving takes precedence over a place: a seat that left shows the left mark and no
            // crown, even if its place is set.
            if (seat.left) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, 150));
                p.drawRoundedRect(square.adjusted(4, 4, -4, -4), 12, 12);
                LudoArt::paintLeftMark(p, square);
            } else if (seat.place >= 1) {
                LudoArt::paintCrown(p, square.center(), seat.place);
            }
        }
    }

    // Pawns, stacked as on the table.
    void paintPawns(QPainter& p, double k) {
        const LudoBoard& b = LudoBoard::get();
        std::vector<std::pair<const BoardCell*, const MiniPawn*>> placed;
        // Cells are looked up once for all pawns, because the loop below compares each pawn with
        // every other. A pawn without a cell stays in the list as null and is skipped when
        // drawing.
        for (const MiniPawn& pw : win_->pawns) placed.push_back({cellOf(pw), &pw});
        for (const auto& [cell, pw] : placed) {
            if (!cell) continue;
            int n = 0, kpos = 0;
            for (const auto& [other, opw] : placed) {
                // Cells are compared by address, so pawns of different seats stack when their
                // paths share a cell object. A pawn still in its base (negative pathIndex) counts
                // nobody, not even itself, so n stays 0 and it is drawn full size on its own base
                // cell.
                if (other != cell || pw->pathIndex < 0) continue;
                // The pawn's rank among those on the cell, in list order: the second of three gets
                // kpos 1 while n ends at 3.
                if (opw == pw) kpos = n;
                ++n;
            }
            QPointF at = cell->center();
            double r = b.cellSize() * 0.36;
            if (n > 1) {
                const QPointF off = LudoGeometry::stackOffset(n, kpos, b.isHorizonalSet(cell));
                // The offset's y is negated because y grows downwards here, and it is scaled from
                // a 44 unit cell to this board's: with a cell size of 22 the pawns move half as
                // far.
                at += QPointF(off.x(), -off.y()) * (b.cellSize() / 44.0);
                r *= 0.62;
            }
            p.setPen(QPen(look::kInk, 1.5 / k));
            p.setBrush(look::seatColor(int(pw->colour)));
            p.drawEllipse(at, r, r);
            p.setBrush(QColor(255, 255, 255, 170));
            p.setPen(Qt::NoPen);
            p.drawEllipse(at - QPointF(r * 0.3, r * 0.3), r * 0.3, r * 0.3);
        }
    }

    // Finds the cell a pawn stands on. A negative index means its base, where the mask keeps the
    // pawn number within 0 to 3; otherwise the index, capped at 56, runs along the slot's path.
    // The result is null when the path is too short or a base cell is missing, so callers must
    // check it.
    static const BoardCell* cellOf(const MiniPawn& pw) {
        const LudoBoard& b = LudoBoard::get();
        if (pw.pathIndex < 0) return b.arm(pw.slot).homePositions[size_t(pw.pawnNumber & 3)];
        const auto path = b.movePositions(pw.slot);
        const int i = std::min(pw.pathIndex, 56);
        return i < int(path.size()) ? path[size_t(i)] : nullptr;
    }
    Ludo_WinUI* win_;
};

// ------------------------------------------------------------ one row
namespace {
// The crown at the start of a row. It reads crownRank from the row on each paint, and a rank of 0
// leaves the crown without a number.
class CrownBadge : public QWidget {
public:
    CrownBadge(Ludo_WinnerRend* row, QWidget* parent) : QWidget(parent), row_(row) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        QPainterPath crown;
        crown.moveTo(w * 0.1, h * 0.8);
        crown.lineTo(w * 0.1, h * 0.3);
        crown.lineTo(w * 0.3, h * 0.55);
        crown.lineTo(w * 0.5, h * 0.15);
        crown.lineTo(w * 0.7, h * 0.55);
        crown.lineTo(w * 0.9, h * 0.3);
        crown.lineTo(w * 0.9, h * 0.8);
        crown.closeSubpath();
        p.setPen(QPen(QColor(0x9a, 0x5a, 0x00), 1.5));
        p.setBrush(look::kGold);
        p.drawPath(crown);
        if (row_->crownRank > 0) {
            p.setPen(look::kInk);
            p.setFont(look::font(11, true));
            p.drawText(QRectF(0, h * 0.45, w, h * 0.4), Qt::AlignCenter, QString::number(row_->crownRank));
        }
    }

private:
    Ludo_WinnerRend* row_;
};

// A round portrait that paints the player's initial on a disc. The face label is a child and so
// lies above the disc: the letter shows wherever the label has no picture to cover it.
class Avatar : public QWidget {
public:
    Avatar(Ludo_WinnerRend* row, QWidget* parent) : QWidget(parent), row_(row) {
        face = new QLabel(this);
        face->setScaledContents(true);
    }
    QLabel* face;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
        p.setPen(QPen(look::kGold, 2));
        p.setBrush(look::kBlue);
        p.drawEllipse(r);
        p.setPen(look::kOnDark);
        p.setFont(look::font(16, true));
        // Reads the name label at paint time. The row creates this widget before playerName, which
        // works because painting starts only after the constructor has finished.
        p.drawText(r, Qt::AlignCenter, row_->playerName->text().left(1).toUpper());
    }
    void resizeEvent(QResizeEvent*) override { face->setGeometry(rect().adjusted(3, 3, -3, -3)); }

private:
    Ludo_WinnerRend* row_;
};

}  // namespace

// Builds an empty row; Init fills it, and may do so again for another match. The crown and
// portrait receive a pointer to this row and read its fields when they paint, so they must not
// outlive it.
Ludo_WinnerRend::Ludo_WinnerRend(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(look::px(58));
    winnerObj = new QWidget(this);
    winnerObj->setObjectName("ownRow");
    Theme::ownRowHighlight(winnerObj);
    // The highlight is not in the layout. It is lowered behind the other children, and resizeEvent
    // stretches it over the whole row.
    winnerObj->lower();
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(look::px(8), look::px(4), look::px(8), look::px(4));
    crown = new CrownBadge(this, this);
    crown->setFixedSize(look::px(34), look::px(34));
    auto* face = new Avatar(this, this);
    face->setFixedSize(look::px(44), look::px(44));
    profileIMage = new IMGLoader(face->face);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    playerName = Theme::label("", this, 16, true, look::kInk);
    playersID = Theme::label("", this, 12, false, look::kInkSoft);
    names->addWidget(playerName);
    names->addWidget(playersID);
    chipsIcon = new QLabel(this);
    static_cast<QLabel*>(chipsIcon)->setPixmap(Theme::icon("coin", QSize(look::px(22), look::px(22))));
    chipsIcon->setFixedSize(look::px(22), look::px(22));
    chipsText = Theme::label("", this, 17, true, look::kInk);
    lbl = Theme::label("", this, 15, true, look::kInkSoft);
    h->addWidget(crown);
    h->addWidget(face);
    // The names take the spare width, which pushes the outcome, coin and prize to the right edge.
    h->addLayout(names, 1);
    h->addWidget(lbl);
    h->addWidget(chipsIcon);
    h->addWidget(chipsText);
}

void Ludo_WinnerRend::resizeEvent(QResizeEvent*) { winnerObj->setGeometry(rect()); }

void Ludo_WinnerRend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), look::px(10), look::px(10));
}

// Whole amounts go through Format::number, others get two decimals: 12.5 becomes "12.50".
QString Ludo_WinnerRend::prizeText(double prize) {
    if (prize != std::floor(prize)) return QString::number(prize, 'f', 2);
    return Format::number(prize);
}

// Writes one result into the row. Labels, icon and colour are first set back to the prize layout,
// since the same row may have shown another outcome before. With isLoadNew false the portrait is
// left alone, and fillRows loads it from the seat instead.
void Ludo_WinnerRend::Init(const ResultRow& result, bool isLoadNew) {
    if (isLoadNew) {
        profileIMage->Clear();
        profileIMage->LoadIMG(result.picture, result.robot);
    }
    playerName->setText(result.name);
    playersID->setText(tr("ID: %1").arg(result.referralCode));
    const double prize = result.prize;
    chipsText->setText(Format::number(prize));
    lbl->clear();
    chipsIcon->show();
    chipsText->show();
    Theme::styleLabel(chipsText, 17, true, look::kInk);
    const bool isWin = result.isWin;
    const bool win = result.win;
    // Two flags can mark a win, and a row has lost only when neither is set. A winner with a prize
    // shows the amount; one without shows the word "Won" in place of the coin and amount.
    if (!isWin && !win) {
        QString outcome = tr("Lost");
        // autoLeave matters only for a player who left: it tells an automatic exit from a chosen
        // one.
        if (result.left) outcome = result.autoLeave ? tr("Auto Exit") : tr("Left");
        else Theme::styleLabel(chipsText, 17, true, look::kRed);
        chipsText->setText(outcome);
        lbl->setText(outcome);
        chipsIcon->hide();
        chipsText->hide();
    } else if (prize > 0) {
        chipsText->setText(prizeText(prize));
    } else {
        Theme::styleLabel(chipsText, 17, true, look::kGreen);
        chipsText->setText(tr("Won"));
        lbl->setText(tr("Won"));
        chipsIcon->hide();
        chipsText->hide();
    }
    const bool mine = result.id == Ui::myId();
    winnerObj->setVisible(mine);
    // A win without a prize is recognised by the text in chipsText, which holds the outcome even
    // while hidden. Both sides use the same tr() string, so this holds in any language; changing
    // one of them alone would lose the crown.
    crown->setVisible(prize > 0 || chipsText->text() == tr("Won"));
    int placeNo = result.winPosition;
    // A win marked only by `win` counts as first place. Otherwise winPosition is used, and 0 (no
    // position) becomes 4, which sorts the row behind places 1 to 3.
    if (win && !isWin) placeNo = 1;
    if (placeNo == 0) placeNo = 4;
    winnerNumber = placeNo;
    if (placeNo >= 1 && placeNo <= 4) crownRank = placeNo;
    update();
}

// ------------------------------------------------------------ the screen
Ludo_WinUI* Ludo_WinUI::Create(QWidget* layer, int ms) { return new Ludo_WinUI(layer, ms == 2 ? 2 : 4); }

// A screen that is already up is reused with the number of rows it was built with; ms matters only
// when a new one is made.
Ludo_WinUI* Ludo_WinUI::Open(QWidget* layer, int ms) { return Inst ? Inst.data() : Create(layer, ms); }

// A history screen stays open, because it does not belong to the table whose next match is
// starting.
void Ludo_WinUI::CloseForNextMatch() {
    if (Inst && !Inst->_isHistory) Inst->closeNow();
}

// Builds all widgets once and leaves them empty; OpenWinUI fills them, possibly several times. The
// newest screen becomes Inst, which is a QPointer and so turns null when the screen is destroyed.
Ludo_WinUI::Ludo_WinUI(QWidget* layer, int rows) : PopupBase(layer) {
    Inst = this;
    setObjectName("Ludo_WinUI");
    ScreenRegistry::answer(this, "ludoResultsOpen", [] { return true; });
    // This call supplies the date label and both sound buttons, which showSound and OpenWinUI use
    // without a null check.
    auto* v = ResultsParts::frame(this, dateTime, SoundOn, SoundOff);
    mode = Theme::label("", panel(), 14, true, look::kInk);
    mode2 = Theme::label("", panel(), 14, true, look::kInk);
    for (QLabel* l : {mode, mode2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    title = Theme::label("", panel(), 22, true, look::kRed);
    title->setAlignment(Qt::AlignCenter);
    v->addWidget(title);

    rowsBox_ = ResultsParts::rowColumn(this, v, 4);
    ResultsParts::addRows(rowsBox_, rows, views_);

    // The board reads miniSeats and pawns from this screen, and these stay at their defaults until
    // InitBoard runs.
    board_ = new MiniBoard(this, panel());
    auto* stats = ResultsParts::boardAndStats(v, board_, 190);
    auto stat = [&](int row, const QString& name) { return ResultsParts::stat(stats, this, row, name); };
    wonGame = stat(0, tr("Games won"));
    loseGame = stat(1, tr("Games lost"));
    killByYou = stat(2, tr("Times captured"));
    yourKilled = stat(3, tr("Pawns captured"));
    medal = stat(4, tr("Medals"));

    countDownTxt = Theme::label("", panel(), 14, true, look::kInk);
    countDownTxt->setAlignment(Qt::AlignCenter);
    v->addWidget(countDownTxt);

    ResultsParts::shareRow(this, v);
    auto named = [](QPushButton* b, const char* key) {
        b->setObjectName(key);
        return b;
    };
    auto* main = new QHBoxLayout;
    // The keys bound here are the strings onButton compares with, so a key must be changed in both
    // places.
    main->addWidget(bindKey(named(look::button(tr("Exit"), panel(), Theme::Button::Danger), "exit"), "exit"));
    playAgainBtn = named(look::button(tr("Play Again"), panel(), Theme::Button::Primary), "playAgain");
    main->addWidget(bindKey(playAgainBtn, "playAgain"));
    v->addLayout(main);

    // The confetti belongs to the popup and not to its panel, so it can cover the whole screen. It
    // stays hidden until playEffects.
    effects_ = new Confetti(this);
    effects_->hide();
    Engine::get().invoke(this, "showSound", 0, [this] { showSound(); });
    showSound();
}

Ludo_WinUI::~Ludo_WinUI() = default;

// The confetti is in no layout, so its size has to follow the popup's here.
void Ludo_WinUI::resizeEvent(QResizeEvent* e) {
    PopupBase::resizeEvent(e);
    effects_->setGeometry(rect());
}

// Builds the header without touching the screen. A private table with 2 pawns to win and code 1234
// gives "2G > ", the game name and " > Room Code: 1234" in `mode`. A public one gives "Play Online
// > 2G > " and the name in `mode2`, with `mode` empty. With 4 pawns "Full" replaces "4G".
Ludo_WinUI::Header Ludo_WinUI::headerFor(bool isHistory, bool isPrivate, int pawns, const QString& gameMode,
                                         const QString& code) {
    const QString P = (pawns == 4 ? tr("Full") : tr("%1G").arg(pawns)) + " > ";
    const QString N = Format::capitalized(gameMode);
    Header h;
    h.mode = (isHistory || isPrivate ? P : tr("Play Online") + " > " + P) + N;
    if (isHistory) {
        h.mode += " > " + tr("Room Code: %1").arg(code);
        // A past game without a room code, whether empty or the text "null", is shown as an online
        // game through `mode2`.
        h.modeShown = !code.isEmpty() && code != "null";
    } else if (isPrivate) {
        h.mode += " > " + tr("Room Code: %1").arg(code);
        h.modeShown = true;
    }
    if (!h.modeShown) {
        h.mode2 = tr("Play Online") + " > " + P + N;
        h.mode.clear();
    }
    return h;
}

QString Ludo_WinUI::shareText() {
    const QString link = GS::Inst ? GS::Inst->getShareRateUrl() : QString();
    return "I am playing Kestrow ! \n This game is awesome ! \n You should try it! Install: \n\n Android: \n" + link;
}

// Fills the screen and opens it if needed. It can run again on a screen that is already open, so
// the steps below set their state anew and do not add to it.
void Ludo_WinUI::OpenWinUI(const Json& obj, bool isHistory) {
    _isHistory = isHistory;
    dateTime->setVisible(!isHistory);
    // A past game has no table to return to: the last live table is another one.
    playAgainBtn->setVisible(!isHistory);
    if (!isHistory && GS::Inst) GS::Inst->PlaySFX(2);
    // A screen still open from the last match is filled again, not stacked twice.
    if (!isOpen()) open();
    const Ludo_ServerEvents* ev = Ludo_ServerEvents::Inst;
    const MatchResults results = MatchResults::from(obj);
    // Must come before InitBoard: it stores gameMode, from which InitBoard takes the start
    // positions of rows that carry no pawns.
    showHeader(results, isHistory);
    countDownTxt->clear();

    // The table's seat count places the seats; the rows may be fewer (a seat left empty).
    int seats = isHistory || !ev ? results.seats : ev->L_Table.ms;
    // Must come before fillRows, which finds each row's player through miniSeats.
    InitBoard(results.rows, seats);
    fillRows(results.rows, isHistory);

    // The sort is stable, so rows with equal numbers keep the order of the message: 4, 1, 4
    // becomes the second row, then the first, then the third.
    std::stable_sort(renders.begin(), renders.end(), [](const Ludo_WinnerRend* a, const Ludo_WinnerRend* b) {
        return a->winnerNumber < b->winnerNumber;
    });
    ResultsParts::putFirst(rowsBox_, renders);
    // `won` and `place` are set by fillRows for this match, so confetti and title can only be
    // decided after it.
    if (won) playEffects();
    const QString text = place == 2 ? tr("Second Winner") : place == 3 ? tr("Third Winner") : tr("You Lost");
    title->setText(text);
    // First place hides the title, so the "You Lost" text it would carry is never seen. The
    // default place of 4 shows that text.
    title->setVisible(place > 1);
    board_->update();
}

// The mode line (or lines) over the rows: game, pawns to win and room code.
void Ludo_WinUI::showHeader(const MatchResults& results, bool isHistory) {
    const Ludo_ServerEvents* ev = Ludo_ServerEvents::Inst;
    gameMode = results.gameMode;
    // Live, the table record tells how many pawns win; for a past game, or without the event
    // receiver, the message does.
    const int pawnsToWin = isHistory || !ev ? results.pawns : ev->L_Table.modeType;
    const bool isPrivate = !isHistory && ev && ev->_isPrivate;
    const QString code = isHistory ? results.code : (ev ? ev->privateTableCode : QString());
    const Header h = headerFor(isHistory, isPrivate, pawnsToWin, gameMode, code);
    mode->setText(h.mode);
    mode->setVisible(h.modeShown);
    mode2->setText(h.mode2);
    mode2->setVisible(!h.mode2.isEmpty());
}

// One row per entry in the order given; the signed-in player's entry also sets
// the place, the outcome and the statistics.
void Ludo_WinUI::fillRows(const std::vector<ResultRow>& rows, bool isHistory) {
    renders.clear();
    // Set back to "did not win" first, as showOwnRow changes these only for a win and the screen
    // may still hold the last match.
    place = 4;
    won = false;
    std::size_t next = 0;
    for (const ResultRow& row : rows) {
        // Entries beyond the rows the screen was built with are left out.
        if (next >= views_.size()) continue;
        Ludo_WinnerRend* view = views_[next++];
        const int si = row.seat;
        // Live, the table's seats hold the pictures; the small board's seats otherwise.
        const MiniSeat* seat = nullptr;
        for (const MiniSeat& s : miniSeats)
            if (s.shown && si != ResultRow::kNoSeat && s.player.seatIndex == si) seat = &s;
        view->show();
        // Live rows load the picture named in the result; in the history the next line takes it
        // from the seat's player record.
        view->Init(row, isHistory ? false : true);
        if (isHistory && seat) view->profileIMage->LoadIMG(seat->player.userPP, seat->player.isRobo);
        // An entry without a matching seat is still shown, but does not join renders and so takes
        // no part in the sorting.
        if (!seat) continue;
        // The check for an empty id keeps a seat with an empty user id from passing for the
        // signed-in player when nobody is signed in.
        const bool mine = !Ui::myId().isEmpty() && seat->player.userID == Ui::myId();
        if (mine) showOwnRow(row);
        renders.push_back(view);
    }
    for (std::size_t i = next; i < views_.size(); ++i) views_[i]->hide();
}

// The signed-in player's outcome and statistics from his entry.
void Ludo_WinUI::showOwnRow(const ResultRow& row) {
    // Follows the same rule as the row's own Init: isWin brings its position, and a win by `win`
    // alone is first place.
    if (row.won()) {
        won = true;
        place = row.isWin ? row.winPosition : 1;
    }
    if (!row.stats) return;
    const ResultRow::Stats& st = *row.stats;
    // The games count this match on top of the server's figures; the
    // captures the server counts as they happen, so its figures hold them.
    const double played = st.played + 1;
    // With 10 games played and 4 won before, a win now gives 5 won and 11 - 5 = 6 lost; a defeat
    // gives 4 won and 7 lost.
    const double wins = st.won + (won ? 1 : 0);
    wonGame->setText(ResultsParts::count(wins));
    loseGame->setText(ResultsParts::count(played - wins));
    killByYou->setText(ResultsParts::count(st.capturedBy));
    yourKilled->setText(ResultsParts::count(st.captured));
    medal->setText("0");
}

// Works in two passes, because the slots can only be computed once the local seat and the seat
// count are known. The table's count is used when it is 2 to 4 and not below the number of seated
// rows: 4 with three rows stays 4. Otherwise the rows decide: a count of 0 gives 4 for three rows
// and 2 for two. If the signed-in player is not among the rows, seat 0 and colour index 0 stand
// in.
void Ludo_WinUI::InitBoard(const std::vector<ResultRow>& rows, int seatCount) {
    int count = 0;
    int c = 0;
    localSI = 0;
    for (const ResultRow& r : rows) {
        if (r.seat == ResultRow::kNoSeat) continue;
        ++count;
        if (r.id == Ui::myId()) {
            localSI = r.seat;
            c = ludoColorIndex(r.color);
        }
    }
    // Seats placed by the rows alone would put a seat on our slot when one seat
    // of a larger table was empty; the table's own count keeps slots apart.
    _ms = seatCount >= 2 && seatCount <= 4 && seatCount >= count ? seatCount : (count > 2 ? 4 : 2);
    // Clears all four slots, so no seat of an earlier match remains. Colours are counted from the
    // local player's, and slots without a player keep theirs for the yards.
    for (int slot = 0; slot < 4; ++slot) {
        miniSeats[size_t(slot)] = MiniSeat{};
        miniSeats[size_t(slot)].userType = LudoGeometry::slotColour(c, slot);
        miniSeats[size_t(slot)].player.ClearPlayerData();
    }
    pawns.clear();
    for (const ResultRow& r : rows) {
        if (r.seat == ResultRow::kNoSeat) continue;
        // Slots are turned relative to the local seat, so the signed-in player's own row comes to
        // slot 0.
        const int slot = LudoGeometry::slotOfSeat(r.seat, localSI, _ms);
        MiniSeat& seat = miniSeats[size_t(slot)];
        seat.shown = true;
        seat.left = r.left;
        seat.player = r.player;
        // A crown for the rows that won, numbered as the table numbers a finish.
        seat.place = r.won() ? r.finish : 0;
        // A player who left has no pawns on the board, only the mark over the yard.
        if (!seat.left) {
            const PawnPositions pos = r.pawns.value_or(startPositions(gameMode));
            // Only the upper end is capped, at 56; a negative position passes through and means
            // the base.
            for (int i = 0; i < 4; ++i) pawns.push_back({slot, i, std::min(pos[size_t(i)], 56), seat.userType});
        }
    }
}

// Asks for the hidden flag and not for visibility, so the answer does not depend on whether the
// window itself is shown.
bool Ludo_WinUI::effectsPlaying() const { return !effects_->isHidden(); }

QWidget* Ludo_WinUI::miniBoard() const { return board_; }

void Ludo_WinUI::playEffects() { static_cast<Confetti*>(effects_)->play(3.0); }

// Shows exactly one of the two sound buttons; without GS the sound counts as off.
void Ludo_WinUI::showSound() {
    const bool on = GS::Inst && GS::Inst->settings().sound();
    SoundOn->setVisible(on);
    SoundOff->setVisible(!on);
}

void Ludo_WinUI::onButton(const QString& str) {
    if (str == "share" || str == "teleGram") {
        // Both keys share the same text and differ only in the target package, which is empty for
        // the general share.
        Screenshot::shareAfterFrame(this, shareText(), str == "teleGram" ? kTelegramPackage : "");
    } else if ((str == "playAgain" || str == "playAgainPopup") && !_isHistory) {
        const QString tableId = Ludo_ServerEvents::Inst ? Ludo_ServerEvents::Inst->L_Table._id : QString();
        // From the history without a table joined in this run there is nothing to return to.
        if (tableId.isEmpty()) return;
        // The screen stays open after the request; a live one is closed by CloseForNextMatch when
        // the next match begins.
        Ui::showBusy(10);
        Json payload = Json::object();
        payload["tbId"] = ss(tableId);
        Ui::send("playAgain", payload);
    } else if (str == "exit") {
        exitScreen();
    } else if (str == "sound") {
        // The setting must change before showSound, which reads it back to choose the button.
        Ui::toggle(Ui::Setting::Sound);
        showSound();
    }
}

// Leaving live results also gives up the seat, but only while a table screen is open, and it
// brings the music back in either case. Closing a past game sends nothing, so a table the player
// may be sitting at is not affected.
void Ludo_WinUI::exitScreen() {
    if (!_isHistory) {
        if (ScreenRegistry::ask("ludoTableOpen")) {
            Ui::showBusy(10);
            Ui::send("leaveTable", Json::object());
        }
        Ui::restoreMusic();
    }
    closeNow();
}

// Takes the same path as the exit button, so a live table is left this way too.
void Ludo_WinUI::OnClose() { exitScreen(); }
