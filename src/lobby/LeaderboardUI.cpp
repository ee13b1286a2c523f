/*
 * Shows a ranking with two board buttons and three period buttons; a press sends a request and
 * leaves the list as it is. The list changes when Init receives a board: it records the type,
 * disables the buttons of the board and period on screen, and rebuilds the rows. The period
 * buttons ask again for currentType, so that field carries one reply over into the next request.
 */
#include "lobby/LeaderboardUI.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/MainWindow.h"
#include "core/Theme.h"
#include "core/UiServices.h"

namespace {
// Period values as requests and replies carry them, in the order of subTypeTab. They differ from
// the button keys: the key "weekly" asks for "week".
const char* const kSubTypes[3] = {"daily", "week", "month"};
const char* const kMedalColors[3] = {"#ffc82e", "#c9ced6", "#d08a4a"};
}  // namespace

LeaderboardUI* LeaderboardUI::open() {
    if (PopupBase::showing(Inst)) return Inst;
    auto* l = new LeaderboardUI(MainWindow::lobbyLayer());
    // The static open() hides the inherited one, so the base call has to be qualified.
    l->PopupBase::open();
    l->panel()->show();
    return l;
}

LeaderboardUI::LeaderboardUI(QWidget* layer) : ListPopup(layer, tr("Leaderboard")) {
    Inst = this;
    setObjectName("LeaderboardUI");
    Theme::setPlain(errorMsg, tr("No records"));
    auto* boards = new QHBoxLayout;
    const std::pair<const char*, QString> b[2] = {{"leaderBoard", tr("Top Earners")},
                                                  {"leaderBoardWinRatio", tr("Win To Loss Ratio")}};
    for (int i = 0; i < 2; ++i) {
        optionsImgs[i] = Theme::button(b[i].second, panel(), Theme::Button::Secondary);
        optionsImgs[i]->setObjectName(b[i].first);
        bindKey(optionsImgs[i], b[i].first);
        boards->addWidget(optionsImgs[i]);
    }
    content()->insertLayout(1, boards);
    auto* periods = new QHBoxLayout;
    const std::pair<const char*, QString> p[3] = {{"daily", tr("Daily")},
                                                  {"weekly", tr("Weekly")},
                                                  {"monthly", tr("Monthly")}};
    for (int i = 0; i < 3; ++i) {
        subTypeTab[i] = Theme::button(p[i].second, panel(), Theme::Button::Secondary);
        subTypeTab[i]->setObjectName(p[i].first);
        bindKey(subTypeTab[i], p[i].first);
        periods->addWidget(subTypeTab[i]);
    }
    content()->insertLayout(2, periods);
}

void LeaderboardUI::retrieve(const QString& type, const QString& subType) {
    Ui::showBusy(10);
    Ui::send("leaderBoardForGame", Json{{"type", ss(type)}, {"subType", ss(subType)}});
}

// Any type but "normal" counts as the second board. A board of "normal" and "week" disables
// optionsImgs[0] and subTypeTab[1]; a period outside kSubTypes leaves all three enabled. Ranks
// follow the order of the rows, with no sorting here.
void LeaderboardUI::Init(const Leaderboard& board) {
    currentType = board.type;
    optionsImgs[0]->setEnabled(currentType != "normal");
    optionsImgs[1]->setEnabled(currentType == "normal");
    for (int i = 0; i < 3; ++i) subTypeTab[i]->setEnabled(board.subType != kSubTypes[i]);
    clearRows();
    int rank = 0;
    for (const auto& row : board.rows) LeaderboardCell::Init(this, ++rank, row);
    refreshEmpty();
}

void LeaderboardUI::onButton(const QString& key) {
    // A change of board starts at the daily period; a change of period keeps the board last shown.
    if (key == "leaderBoard") retrieve("normal", "daily");
    else if (key == "leaderBoardWinRatio") retrieve("ludo_king_challenges", "daily");
    else if (key == "daily") retrieve(currentType, "daily");
    else if (key == "weekly") retrieve(currentType, "week");
    else if (key == "monthly") retrieve(currentType, "month");
    else if (key == "close") OnClose();
}

// The own-row colour wins over the top-three colour, but the medal depends on rank alone: the
// player at rank 2 gets #ffe08a behind a silver medal. While the player's own id is empty, no row
// is marked as theirs.
QFrame* LeaderboardCell::Init(ListPopup* list, int rank, const LeaderboardRow& row) {
    QFrame* f = list->addRow();
    const bool own = row.id == Ui::myId() && !Ui::myId().isEmpty();
    // Backgrounds: the player's own row, the top three, the rest.
    f->setProperty("kind", own ? "own" : rank <= 3 ? "top" : "plain");
    Theme::listRow(f, QColor(own ? "#ffe08a" : rank <= 3 ? "#fff1c9" : "#fbe7c0"));
    auto* rankTxt = RowParts::text(f, QString::number(rank), true);
    rankTxt->setObjectName(rank <= 3 ? "rankImg" : "rankTxt");
    rankTxt->setFixedSize(Theme::px(34), Theme::px(34));
    rankTxt->setAlignment(Qt::AlignCenter);
    // The top three wear a medal: gold, silver, bronze.
    if (rank <= 3)
        Theme::tag(rankTxt, QColor(kMedalColors[rank - 1]), Theme::kInk, Theme::px(17), {}, 2, QColor("#8a5a12"));
    f->layout()->addWidget(rankTxt);
    RowParts::picture(f, 44)->LoadIMG(row.picture);
    auto* name = RowParts::text(f, row.userName, true);
    name->setObjectName("usernameTxt");
    static_cast<QHBoxLayout*>(f->layout())->addWidget(name, 1);
    auto* amount = RowParts::text(f, Format::number(row.amount), true);
    amount->setObjectName("userchipTxt");
    f->layout()->addWidget(amount);
    return f;
}
