#include "lobby/PlayWithFriendsUIHistory.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "lobby/DashboardUI.h"
#include "lobby/PlayGroundUI.h"
#include "platform/Engine.h"

namespace {
constexpr int kFourSeatSlots = 3;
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
        if (tab != 3) ListPopup::OnClose();
    });
    PlayGroundUI::FooterSelected().connect(this, [this](int tab) {
        if (tab != 3 && PopupBase::showing(this)) Close();
    });
}

PlayWithFriendsUIHistory* PlayWithFriendsUIHistory::show(const Json& data) {
    PlayWithFriendsUIHistory* h = PopupBase::showing(Inst) ? Inst.data() : nullptr;
    if (!h) {
        h = new PlayWithFriendsUIHistory(MainWindow::lobbyLayer());
        h->PopupBase::open();
        h->panel()->show();
    }
    h->Init(data);
    return h;
}

void PlayWithFriendsUIHistory::Init(const Json& reply) {
    Ui::hideBusy();
    const Json empty = Json::object();
    const Json& flags =
        reply.is_object() && reply.contains("data") && reply["data"].is_object() ? reply["data"] : empty;
    setTitle(Read::flag(flags, "playGround", false) ? tr("Play Ground History")
             : Read::flag(flags, "all", false)      ? tr("All Game History")
                                                    : tr("Game History"));
    // A second reply replaces the rows.
    clearRows();
    if (reply.is_object() && reply.contains("History") && reply["History"].is_array())
        for (const auto& row : reply["History"]) PlayWithFriendsUIHistoryCell::Init(this, row);
    refreshEmpty();
}

void PlayWithFriendsUIHistory::onButton(const QString& key) {
    if (key == "close") OnClose();
}

void PlayWithFriendsUIHistory::OnClose() {
    if (isClosing()) return;
    DashboardUI::TabClosed()(3);
    Close();
}

namespace PlayWithFriendsUIHistoryCell {
View read(const Json& row, const QString& myId) {
    View v;
    v._id = Read::text(row, "_id", "");
    const QString pawns = Read::integer(row, "modeType", 0) == 4
                              ? QObject::tr("Full")
                              : QString::number(Read::integer(row, "modeType", 0)) + " Goti";
    const QString stake = Format::number(Read::number(row, "bv", 0));
    const bool ludo = row.is_object() && row.contains("gameMode");
    if (ludo) {
        v.mode = Format::capitalized(Read::text(row, "gameMode", ""));
        v.pawns = stake + " " + pawns;
    } else {
        v.pawns = stake + " Snake";
        v.mode = "& Ladder";
    }
    const Json empty = Json::object();
    const Json& winner = row.is_object() && row.contains("winner") ? row["winner"] : empty;
    View::Player main;
    if (!ludo && winner.is_object()) {
        main = {Read::text(winner, "_id", ""), Read::text(winner, "name", ""), Read::text(winner, "referralCode", ""),
                Read::text(winner, "pp", "")};
    }
    if (row.is_object() && row.contains("creatore") && row["creatore"].is_object()) {
        const Json& c = row["creatore"];
        main = {Read::text(c, "_id", ""), Read::text(c, "userName", ""), Read::text(c, "referralCode", ""),
                Read::text(c, "pp", "")};
    }
    v.name = main.name;
    v.idTxt = "ID: " + main.code;
    v.picture = main.picture;
    v.players.push_back(main);
    if (winner.is_array()) {
        for (const auto& w : winner)
            if (Read::text(w, "_id", "") == myId) v.won = true;
    } else if (winner.is_object()) {
        v.won = Read::text(winner, "_id", "") == myId;
    }
    v.screenShotTxt = "<color=" + QString(v.won ? "#1FFF00>" : "#FF1C1A>") +
                      (v.won ? QObject::tr("Win") : QObject::tr("Lost")) + "</color> " + QObject::tr("Screen Shot");
    v.date = Format::localDate(Read::text(row, "cd", ""), kDateForm);
    v.sDate =
        row.is_object() && row.contains("gst") ? Format::localDate(Read::text(row, "gst", ""), kDateForm) : QString();
    v.roomCode = Read::text(row, "privateTableCode", "");
    const int ms = Read::integer(row, "ms", 0);
    v.twoSeats = ms == 2;
    Json players = row.is_object() && row.contains("pi") && row["pi"].is_array() ? row["pi"] : Json();
    if (players.is_array() && row.contains("leaveUser") && row["leaveUser"].is_array())
        for (Json l : row["leaveUser"]) {
            if (l.is_object()) l["left"] = true;
            players.push_back(l);
        }
    if (!players.is_array()) return v;
    int filled = 0;
    for (const auto& p : players) {
        const QString code = Read::text(p, "referralCode", "");
        if (!p.is_object() || !p.contains("referralCode") || code == main.code) continue;
        if (ms == 4 && filled >= kFourSeatSlots) break;
        View::Player o{Read::text(p, "_id", ""), Read::text(p, "name", ""), code, Read::text(p, "pp", "")};
        // Two seats show one opponent: the last one listed.
        if (ms != 4 && v.players.size() > 1) v.players.back() = o;
        else v.players.push_back(o);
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
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QString uid = p.id;
        QObject::connect(b, &QPushButton::clicked, b, [uid] {
            Ui::click();
            Ui::showBusy(10);
            Ui::send("userProfile", Json{{"userId", ss(uid)}});
        });
        face = b;
    }
    face->setFixedSize(Theme::px(40), Theme::px(40));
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
    if (!v.sDate.isEmpty()) {
        // When the game started, beside when it was recorded.
        auto* started =
            RowParts::text(f, QObject::tr("Started: %1").arg(QString(v.sDate).replace(" \n ", " ")), false, true);
        started->setObjectName("sDate");
        col->addWidget(started, 0, Qt::AlignRight);
    }
}
}  // namespace

QFrame* Init(ListPopup* list, const Json& row) {
    const View v = read(row, Ui::myId());
    QFrame* f = list->addRow();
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
    const QString id = v._id;
    QObject::connect(open, &QPushButton::clicked, open, [id] {
        Ui::click();
        Ui::showBusy(10);
        Ui::send("getCompleteGameHistory", Json{{"_id", ss(id)}});
    });
    outer->addWidget(open);
    return f;
}
}  // namespace PlayWithFriendsUIHistoryCell
