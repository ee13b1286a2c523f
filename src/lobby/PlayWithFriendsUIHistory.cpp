/*
 * Lists finished games and lets a row ask for its full result. Replies enter through show, which
 * reuses an open list, and Init then replaces the rows. For each game, read first turns the reply
 * into a plain View of texts and players, and the widget helpers then lay that View out without
 * looking at the reply again. The list also follows the footers of the dashboard and the play
 * ground, closing when a tab other than its own is selected.
 */
#include "lobby/PlayWithFriendsUIHistory.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/DashboardUI.h"
#include "lobby/PlayGroundUI.h"
#include "platform/Engine.h"

namespace {
// The opponents a four-seat game can show; the main player takes the fourth place.
constexpr int kFourSeatSlots = 3;
// The line break puts the time under the date. addFooter looks for exactly this " \n " to join the
// two again, so both must change together.
const char* kDateForm = "dd-MM-yyyy \n hh:mm AP";
}  // namespace

PlayWithFriendsUIHistory::PlayWithFriendsUIHistory(QWidget* layer) : ListPopup(layer, tr("Game History")) {
    Inst = this;
    setObjectName("PlayWithFriendsUIHistory");
    Theme::setPlain(errorMsg, tr("No games yet"));
    // A past game's results open over the list, which stays beneath them to come back to.
    ScreenBus::on(this, "getCompleteGameHistory",
                  [this](const Json&, const Json&) { Engine::get().invoke(this, "lower", 0, [this] { lower(); }); });
    // Another footer tab closes this one (the footer is already where the player put it).
    DashboardUI::FooterSelected().connect(this, [this](int tab) {
        // Goes straight to the base class, because this class's OnClose would also raise TabClosed
        // for a tab the player has already left.
        if (tab != 3) ListPopup::OnClose();
    });
    PlayGroundUI::FooterSelected().connect(this, [this](int tab) {
        // Tab -1, no selection, closes the list as well. The check skips a list that is no longer
        // showing.
        if (tab != 3 && PopupBase::showing(this)) Close();
    });
}

PlayWithFriendsUIHistory* PlayWithFriendsUIHistory::show(const GameHistory& history) {
    // An open list is refilled in place, so a second reply does not stack another popup on top.
    PlayWithFriendsUIHistory* h = PopupBase::showing(Inst) ? Inst.data() : nullptr;
    if (!h) {
        h = new PlayWithFriendsUIHistory(MainWindow::lobbyLayer());
        h->PopupBase::open();
        h->panel()->show();
    }
    h->Init(history);
    return h;
}

void PlayWithFriendsUIHistory::Init(const GameHistory& history) {
    Ui::hideBusy();
    // The play ground flag is tested first, so it decides the title even when the reply also
    // covers all games.
    setTitle(history.playGround ? tr("Play Ground History")
             : history.all      ? tr("All Game History")
                                : tr("Game History"));
    // A second reply replaces the rows.
    clearRows();
    for (const auto& row : history.games) PlayWithFriendsUIHistoryCell::Init(this, row);
    refreshEmpty();
}

void PlayWithFriendsUIHistory::onButton(const QString& key) {
    if (key == "close") OnClose();
}

void PlayWithFriendsUIHistory::OnClose() {
    // A second call while the popup is closing stops here, so TabClosed is raised once per
    // closing.
    if (isClosing()) return;
    DashboardUI::TabClosed()(3);
    Close();
}

namespace PlayWithFriendsUIHistoryCell {
View read(const HistoryRow& row, const QString& myId) {
    View v;
    v._id = row.id;
    // Four pawns read "Full", two read "2 Goti".
    const QString pawns = row.pawns == 4 ? QObject::tr("Full") : QString::number(row.pawns) + " Goti";
    const QString stake = Format::number(row.stake);
    if (row.isLudo) {
        v.mode = Format::capitalized(row.gameMode);
        v.pawns = stake + " " + pawns;
    } else {
        // The name is split over two fields because headRow sets pawns and mode side by side:
        // after the stake they read "Snake" and "& Ladder".
        v.pawns = stake + " Snake";
        v.mode = "& Ladder";
    }
    // The creator is the main player whenever there is one. Failing that, a Snake game falls back
    // on its winner, while a Ludo game keeps an empty player, whose picture then gets no profile
    // button.
    HistoryRow::Player main;
    if (!row.isLudo && row.winner) main = *row.winner;
    if (row.creator) main = *row.creator;
    v.name = main.name;
    v.idTxt = "ID: " + main.code;
    v.picture = main.picture;
    v.players.push_back({main.id, main.name, main.code, main.picture});
    // A single winner settles the result alone; the list of winner ids counts only when there is
    // none.
    v.won = row.winner ? row.winner->id == myId
                       : std::find(row.winnerIds.begin(), row.winnerIds.end(), myId) != row.winnerIds.end();
    // The colour tags are not HTML yet; Init converts them before the label shows them.
    v.screenShotTxt = "<color=" + QString(v.won ? "#1FFF00>" : "#FF1C1A>") +
                      (v.won ? QObject::tr("Win") : QObject::tr("Lost")) + "</color> " + QObject::tr("Screen Shot");
    v.date = Format::localDate(row.created, kDateForm);
    // Stays empty for a game without a start time, and addFooter then leaves that line out.
    v.sDate = row.started ? Format::localDate(*row.started, kDateForm) : QString();
    v.roomCode = row.code;
    v.twoSeats = row.seats == 2;
    int filled = 0;
    for (const auto& p : row.players) {
        // Players without a code are skipped, and so is the main player, who is already first in
        // the list.
        if (!p.hasCode || p.code == main.code) continue;
        if (row.seats == 4 && filled >= kFourSeatSlots) break;
        View::Player o{p.id, p.name, p.code, p.picture};
        // Two seats show one opponent: the last one listed.
        if (row.seats != 4 && v.players.size() > 1) v.players.back() = o;
        else v.players.push_back(o);
        // Counts the opponents for the four-seat limit. With two seats, a main player A and listed
        // players A, B and C, B is added and C then replaces B, leaving A and C.
        ++filled;
    }
    return v;
}

namespace {
// The pawns to win and the mode, side by side.
QHBoxLayout* headRow(QFrame* f, const View& v) {
    auto* head = new QHBoxLayout;
    auto* pawns = RowParts::text(f, v.pawns, true);
    pawns->setObjectName("goti");
    pawns->setWordWrap(false);
    auto* mode = RowParts::text(f, v.mode, false);
    mode->setObjectName("mode");
    mode->setWordWrap(false);
    head->addWidget(pawns);
    head->addWidget(mode);
    // The stretch takes the spare width, so both labels stay together on the left.
    head->addStretch(1);
    return head;
}

// A player's picture; a tap asks for the profile of a player with an id.
QWidget* playerFace(QFrame* f, const View::Player& p) {
    QWidget* face = nullptr;
    QLabel* pic = nullptr;
    if (p.id.isEmpty()) {
        pic = new QLabel(f);
        pic->setObjectName("profile");
        face = pic;
    } else {
        auto* b = new QPushButton(f);
        b->setObjectName("profileBtn");
        b->setFlat(true);
        pic = new QLabel(b);
        pic->setGeometry(0, 0, Theme::px(40), Theme::px(40));
        // The picture covers the whole button, so it must let taps through or the button would
        // never be clicked.
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Copied for the click handler, because the View that p belongs to is gone once Init
        // returns.
        const QString uid = p.id;
        QObject::connect(b, &QPushButton::clicked, b, [uid] {
            Ui::click();
            Ui::showBusy(10);
            Ui::send("userProfile", Json{{"userId", ss(uid)}});
        });
        face = b;
    }
    face->setFixedSize(Theme::px(40), Theme::px(40));
    // The loaded picture is scaled to the fixed square, whatever its own size.
    pic->setScaledContents(true);
    (new IMGLoader(pic))->LoadIMG(p.picture);
    return face;
}

// The players' pictures and names, the main player first.
QHBoxLayout* playersRow(QFrame* f, const View& v) {
    auto* players = new QHBoxLayout;
    // Each picture is bound to its own player, however the filled shift; a player
    // without an id (a Ludo game without its creator) has a picture but no profile to ask for.
    bool first = true;
    for (const auto& p : v.players) {
        QWidget* face = playerFace(f, p);
        auto* cell = new QVBoxLayout;
        cell->addWidget(face, 0, Qt::AlignHCenter);
        if (first) {
            // The main player: the name over the ID line.
            auto* name = RowParts::text(f, p.name, false, true, 14);
            name->setObjectName("nametxt");
            auto* id = RowParts::text(f, v.idTxt, false, true, 16);
            id->setObjectName("idTxt");
            cell->addWidget(name, 0, Qt::AlignHCenter);
            cell->addWidget(id, 0, Qt::AlignHCenter);
        } else {
            // An opponent without a name is shown by the ID code instead.
            cell->addWidget(RowParts::text(f, p.name.isEmpty() ? "ID: " + p.code : p.name, false, true, 14), 0,
                            Qt::AlignHCenter);
        }
        first = false;
        players->addLayout(cell);
    }
    players->addStretch(1);
    return players;
}

// The room code and date, and when the game started.
void addFooter(QFrame* f, QVBoxLayout* col, const View& v) {
    auto* foot = new QHBoxLayout;
    auto* room = RowParts::text(f, QObject::tr("Room: %1").arg(v.roomCode), false, true);
    room->setObjectName("roomCode");
    auto* date = RowParts::text(f, v.date, false, true);
    date->setObjectName("date");
    foot->addWidget(room);
    foot->addStretch(1);
    foot->addWidget(date);
    col->addLayout(foot);
    // The start time goes on one line here, so the break inside the date form is replaced by a
    // space.
    if (!v.sDate.isEmpty()) {
        // When the game started, beside when it was recorded.
        auto* started =
            RowParts::text(f, QObject::tr("Started: %1").arg(QString(v.sDate).replace(" \n ", " ")), false, true);
        started->setObjectName("sDate");
        col->addWidget(started, 0, Qt::AlignRight);
    }
}
}  // namespace

QFrame* Init(ListPopup* list, const HistoryRow& row) {
    // Won or lost is judged for the player who is signed in, not for the main player of the row.
    const View v = read(row, Ui::myId());
    QFrame* f = list->addRow();
    // The cast is unchecked: it relies on addRow giving each row a horizontal layout.
    auto* outer = static_cast<QHBoxLayout*>(f->layout());
    auto* col = new QVBoxLayout;
    col->addLayout(headRow(f, v));
    auto* result = new QLabel(Theme::colorTagsToHtml(v.screenShotTxt), f);
    result->setObjectName("screenShotTxt");
    result->setTextFormat(Qt::RichText);
    Theme::tag(result, Theme::kInk, Qt::white, 6, "2px 6px");
    col->addWidget(result, 0, Qt::AlignLeft);
    col->addLayout(playersRow(f, v));
    addFooter(f, col, v);
    outer->addLayout(col, 1);
    auto* open = RowParts::button(f, QObject::tr("Result"), "result");
    // The handler keeps its own copy of the id, since v ends with this call.
    const QString id = v._id;
    QObject::connect(open, &QPushButton::clicked, open, [id] {
        Ui::click();
        Ui::showBusy(10);
        // The reply to this request is also what the list's constructor listens for, to move the
        // list beneath the results.
        Ui::send("getCompleteGameHistory", Json{{"_id", ss(id)}});
    });
    outer->addWidget(open);
    return f;
}
}  // namespace PlayWithFriendsUIHistoryCell
