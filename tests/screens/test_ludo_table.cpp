#include "LudoTableFixture.h"

#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include <QClipboard>
#include <QGuiApplication>
#include "TestEnv.h"
#include "core/Read.h"
#include "core/Toast.h"
#include "platform/ShareSheet.h"

#include "account/AccountScreens.h"
#include "account/BlockUserAlert.h"
#include "account/CountryCodes.h"
#include "ludo_online/ChatUI.h"
#include "ludo_online/LudoBoard.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "platform/Rng.h"

namespace {
const BoardArm& arm(int slot) { return LudoBoard::get().arm(slot); }
}  // namespace

TEST_F(LudoTableFixture, SnapshotSeatsPlayersAroundTheLocalColour) {
    feed("GT", R"({"_id":"t","ms":4,"bv":10,"userTurnTimer":30,"gameMode":"classic","pi":[
        {"_id":"a","si":0,"name":"Asha","color":"red"},
        {"_id":"me","si":3,"name":"Me","color":"green","dvp":[-1,0,50,57]},
        {"_id":"b","si":1,"name":"Bartholomew"},
        {"_id":"nosi","name":"skipped"}]})");
    ASSERT_TRUE(table());
    EXPECT_EQ(gs->session().player().si, 3);
    EXPECT_EQ(events->ludoplayerInfoList.size(), 3u);
    EXPECT_DOUBLE_EQ(events->L_Table.userTurnTimer, 28.5);
    // Seen from seat 3: seats 0, 1 in slots 1, 2; green, yellow, blue, red around the board.
    EXPECT_EQ(slot(0)->_playerData.userID, "me");
    EXPECT_EQ(slot(1)->_playerData.userID, "a");
    EXPECT_EQ(slot(2)->_playerData.userID, "b");
    EXPECT_TRUE(slot(3)->_playerData.isEmpty());
    const UserType colours[] = {UserType::Green, UserType::Yellow, UserType::Blue, UserType::Red};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(slot(k)->_playerData.userType, colours[k]);
    EXPECT_EQ(table()->board->localColour, 2);
    // "dvp" places the pawns: base, start cell, last ring cell, the extra cell.
    EXPECT_EQ(pawn(0, 0)->sourceRect, arm(0).homePositions[0]);
    EXPECT_EQ(pawn(0, 1)->sourceRect, arm(0).outerPath[8]);
    EXPECT_EQ(pawn(0, 2)->sourceRect, arm(0).outerPath[6]);
    EXPECT_EQ(pawn(0, 3)->sourceRect, arm(0)._57Numberpath);
    EXPECT_EQ(pawn(0, 1)->objectName(), "Green1");
    EXPECT_EQ(pawn(1, 2)->sourceRect, arm(1).homePositions[2]);
    // Placed once: the stored record forgets "dvp" so later resets start fresh.
    EXPECT_FALSE(events->storedPlayer("me")->data.contains("dvp"));
    EXPECT_TRUE(table()->waitingPanel->isVisible());
    EXPECT_EQ(table()->waitingLbl->text(), "Please Waiting For Other Players");
    EXPECT_EQ(slot(2)->_subPlayer->playerName, "Bartholo..");
    EXPECT_FALSE(table()->watchingObj->isVisible());
    // Only pawns of the local seat take taps.
    EXPECT_TRUE(pawn(0, 0)->acceptsTaps);
    EXPECT_FALSE(pawn(1, 0)->acceptsTaps);

    // "JT" seats a newcomer; a second "JT" for a taken seat changes nothing.
    feed("JT", R"({"_id":"c","si":2,"name":"Cy","color":"blue"})");
    EXPECT_EQ(slot(3)->_playerData.userID, "c");
    EXPECT_EQ(slot(3)->playerPawns.size(), 4u);
    feed("JT", R"({"_id":"d","si":2,"name":"Dup"})");
    EXPECT_EQ(slot(3)->_playerData.userID, "c");
    EXPECT_EQ(events->ludoplayerInfoList.size(), 4u);

    // A new snapshot builds a new screen; a watcher keeps seat 0's view.
    QPointer<LPlayUI> old = table();
    feed("GT", R"({"_id":"t2","ms":2,"pi":[{"_id":"x","si":0},{"_id":"y","si":1}]})");
    EXPECT_TRUE(old.isNull());
    ASSERT_TRUE(table());
    EXPECT_EQ(gs->session().player().si, 0);
    EXPECT_EQ(slot(0)->_playerData.userID, "x");
    EXPECT_EQ(slot(2)->_playerData.userID, "y");
    EXPECT_TRUE(table()->watchingObj->isVisibleTo(table()));
}

TEST_F(LudoTableFixture, EachSeatsPanelSitsByItsColoursCorner) {
    struct Case {
        const char* table;
        int seats;
    };
    const Case cases[] = {
        {R"({"_id":"t","ms":2,"gameMode":"classic","pi":[{"_id":"op","si":0,"color":"blue"},
            {"_id":"me","si":1,"color":"red"}]})",
         2},
        {R"({"_id":"t","ms":4,"gameMode":"classic","pi":[{"_id":"me","si":0,"color":"green"},
            {"_id":"a","si":1},{"_id":"b","si":2},{"_id":"c","si":3}]})",
         4},
    };
    for (const Case& c : cases) {
        feed("GT", c.table);
        ASSERT_TRUE(table());
        QCoreApplication::processEvents();
        const QPoint middle = table()->board->geometry().center();
        int seated = 0;
        for (int k = 0; k < 4; ++k) {
            LPlayer* v = slot(k);
            if (v->_playerData.isEmpty()) continue;
            ++seated;
            ASSERT_TRUE(v->_subPlayer);
            EXPECT_TRUE(v->_subPlayer->isVisibleTo(table())) << c.seats << " seats, slot " << k;
            // The corner's square on the board and the panel lie on the same side of the middle, both ways.
            const QPoint corner =
                table()->board->mapTo(table(),
                                      table()->board->toPixels(v->arm->homePositions[0]->rect.center()).toPoint());
            const QPoint panel = v->_subPlayer->geometry().center();
            EXPECT_EQ(corner.x() < middle.x(), panel.x() < middle.x()) << c.seats << " seats, slot " << k;
            EXPECT_EQ(corner.y() < middle.y(), panel.y() < middle.y()) << c.seats << " seats, slot " << k;
        }
        EXPECT_EQ(seated, c.seats);
        for (const QSize size : {QSize(450, 800), QSize(360, 640)}) {
            win->resize(size);
            QCoreApplication::processEvents();
            win->grab().save(testenv::artifactDir() +
                             QString("/ludo_table_%1seats_%2.png").arg(c.seats).arg(size.width()));
        }
    }
}

TEST_F(LudoTableFixture, EachSeatsPanelShowsItsCountrysFlag) {
    feed("GT", R"({"_id":"t","ms":4,"gameMode":"classic","pi":[{"_id":"me","si":0,"countryCode":"IN"},
        {"_id":"a","si":1,"countryCode":"in"},{"_id":"b","si":2},{"_id":"c","si":3,"countryCode":"ZZ"}]})");
    ASSERT_TRUE(table());
    QCoreApplication::processEvents();
    // India's top stripe, as the flag is painted; no other part of a card has it.
    const QImage india = CountryCodes::flag("IN", QSize(30, 20)).toImage();
    const QRgb saffron = india.pixel(india.width() / 2, india.height() / 6);
    struct Case {
        const char* id;
        bool flag;
    };
    const Case cases[] = {{"me", true}, {"a", true}, {"b", false}, {"c", false}};
    for (const Case& c : cases) {
        LSubPlayer* card = nullptr;
        for (int k = 0; k < 4; ++k)
            if (slot(k)->_playerData.userID == c.id) card = slot(k)->_subPlayer;
        ASSERT_TRUE(card) << c.id;
        const QImage shot = card->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int stripe = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) stripe += (shot.pixel(x, y) & 0xffffff) == (saffron & 0xffffff);
        EXPECT_EQ(stripe > 10, c.flag) << c.id << ": " << stripe;
    }
}

TEST_F(LudoTableFixture, MalformedSnapshotValuesLeaveAUsableTable) {
    // No seat count, a short "dvp", a value below -1, and a turn with positions out of range.
    feed("GT", R"({"_id":"t","gameMode":"quick","pi":[
        {"_id":"op","si":0,"dvp":[1,2]},{"_id":"me","si":1,"dvp":[-5,0,0,0]},{"_id":"z","si":7}]})");
    ASSERT_TRUE(table());
    EXPECT_EQ(pawn(0, 0)->_pawn.pawnIndex, 0);  // quick start positions
    EXPECT_EQ(pawn(0, 2)->_pawn.pawnIndex, -1);
    feed("UTS", R"({"nt":1,"turnTime":20,"PiValue":[{"si":1,"dvp":[99,0,-1,-1]},{"si":0,"dvp":"bad"}]})");
    EXPECT_EQ(pawn(0, 0)->_pawn.pawnIndex, 0);
    EXPECT_TRUE(table()->isMyTurn);
    EXPECT_TRUE(table()->isDiceEnable());
}

TEST_F(LudoTableFixture, CountdownBootCollectionAndPot) {
    Config config;
    config.commissionPer = 10;
    GS::Inst->setConfig(config);
    feed("GT", R"({"_id":"t","ms":4,"bv":10,"pi":[{"_id":"me","si":0,"chips":50},{"_id":"a","si":1,"chips":40},
        {"_id":"b","si":2,"chips":30}],"tst":"RoundTimerStarted","Timer":0.2,"qId":"Q7"})");
    EXPECT_EQ(table()->gameIDText->text(), "Game Id : Q7");
    EXPECT_EQ(table()->waitingLbl->text(), "Game Starting In 9 Seconds");
    EXPECT_FALSE(table()->ludoBackBtn->isEnabled());
    Engine::get().advance(3.05);
    EXPECT_EQ(table()->waitingLbl->text(), "Game Starting In 6 Seconds");
    Engine::get().advance(6.1);
    EXPECT_FALSE(table()->waitingPanel->isVisible());
    EXPECT_FALSE(table()->ludoBackBtn->isEnabled());  // until the first turn

    // Items that are not seats are skipped; no empty seat view is charged.
    feed("CBV", R"({"s":["0","x",-1,1,"2",3],"bv":10})");
    EXPECT_TRUE(table()->isPlaying);
    EXPECT_DOUBLE_EQ(table()->ludoPotVal, 30);
    EXPECT_EQ(table()->ludoTablePotTxt->text(), QString::fromUtf8("Pot : ₹30"));
    EXPECT_EQ(table()->winningAmountText->text(), "27");
    EXPECT_EQ(slot(0)->_subPlayer->playerChips, "40");
    EXPECT_TRUE(slot(3)->_playerData.isEmpty());
    EXPECT_DOUBLE_EQ(Read::number(events->storedPlayer("a")->data, "chips", 0), 30);

    feed("UTS", R"({"nt":1,"turnTime":30})");
    EXPECT_TRUE(table()->ludoBackBtn->isEnabled());

    // The results write each balance back; the next board shows it, not the old one.
    feed("userWinner", R"({"pi":[{"_id":"me","si":0,"chips":555},{"_id":"a","si":1,"chips":12}]})");
    EXPECT_EQ(slot(0)->_subPlayer->playerChips, "555");
    EXPECT_EQ(slot(1)->_subPlayer->playerChips, "12");
    EXPECT_EQ(table()->waitingLbl->text(), "New game starts shortly");
    feed("RTS", R"({"rts":5,"qId":"Q8"})");
    Engine::get().advance(0.3);
    EXPECT_EQ(slot(0)->_subPlayer->playerChips, "555");
    EXPECT_EQ(table()->gameIDText->text(), "Game Id : Q8");
}

TEST_F(LudoTableFixture, BoardStaysHiddenUntilTheMatchShows) {
    // A rejoin during the countdown: the board waits for "GameStart".
    feed("GT", R"({"_id":"t","ms":2,"bv":10,"pi":[{"_id":"me","si":0},{"_id":"a","si":1}],
        "tst":"RoundTimerStarted","Timer":4})");
    EXPECT_FALSE(table()->board->isVisibleTo(table()));
    EXPECT_DOUBLE_EQ(table()->backgroundOpacity, 0);
    Engine::get().advance(0.12);
    EXPECT_GT(table()->backgroundOpacity, 0.2);
    EXPECT_LT(table()->backgroundOpacity, 0.8);
    Engine::get().advance(0.2);
    EXPECT_DOUBLE_EQ(table()->backgroundOpacity, 1);
    Engine::get().advance(5);
    EXPECT_FALSE(table()->board->isVisibleTo(table()));
    feed("GameStart", "{}");
    EXPECT_TRUE(table()->board->isVisibleTo(table()));
    // A running match shows it at once.
    feed("GT",
         R"({"_id":"t","ms":2,"pi":[{"_id":"me","si":0},{"_id":"a","si":1}],"tst":"RoundStarted","Timer":9,"tos":1})");
    EXPECT_TRUE(table()->board->isVisibleTo(table()));
}

TEST_F(LudoTableFixture, TheTablePlaysItsOwnSounds) {
    twoSeats("classic", "[-1,-1,-1,-1]", "[2,20,-1,-1]");
    feed("GameStart", "{}");
    EXPECT_TRUE(played.contains(":/sounds/board_start.wav"));
    EXPECT_FALSE(played.contains(":/sounds/turn.wav"));  // not the shared turn chime
    // Another seat's pawn walks 2 -> 8, a star: the safe landing sounds once it arrives.
    turn(0, "[2,20,-1,-1]", "[-1,-1,-1,-1]");
    feed("MUK", R"({"si":0,"dv":6,"kukari":0,"dvp":[8,20,-1,-1]})");
    Engine::get().advance(6 * 0.37 - 0.1);
    EXPECT_FALSE(played.contains(":/sounds/safe.wav"));
    Engine::get().advance(0.4);
    EXPECT_EQ(played.count(":/sounds/safe.wav"), 1);
    // And 20 -> 23, an ordinary cell, does not.
    turn(0, "[8,20,-1,-1]", "[-1,-1,-1,-1]");
    feed("MUK", R"({"si":0,"dv":3,"kukari":1,"dvp":[8,23,-1,-1]})");
    Engine::get().advance(2);
    EXPECT_EQ(played.count(":/sounds/safe.wav"), 1);
    // The local turn clock's warning has a sound of its own, once.
    turn(1, "[8,23,-1,-1]", "[-1,-1,-1,-1]");
    played.clear();
    Engine::get().advance(21);
    EXPECT_EQ(played.count(":/sounds/timer_warning.wav"), 1);
    EXPECT_FALSE(played.contains(":/sounds/click.wav"));
}

TEST_F(LudoTableFixture, TurnRingRunsOutAndBlocksTheDice) {
    twoSeats("classic");
    turn(1, "[-1,-1,-1,-1]", "[-1,-1,-1,-1]");
    LSubPlayer* mine = slot(0)->_subPlayer;
    EXPECT_TRUE(table()->isMyTurn);
    EXPECT_TRUE(slot(0)->BoxIndicateObj);
    EXPECT_FALSE(slot(2)->BoxIndicateObj);
    EXPECT_TRUE(table()->dice->Arrow);
    Engine::get().advance(0.05);
    EXPECT_NEAR(mine->timerFill, 1.0, 0.01);  // 28.8 s on a 28.5 s ring starts full
    EXPECT_TRUE(mine->glow);
    Engine::get().advance(19.5);
    EXPECT_FALSE(mine->timerRed);
    Engine::get().advance(1.5);
    EXPECT_TRUE(mine->timerRed);
    EXPECT_TRUE(table()->isDiceEnable());
    Engine::get().advance(8);
    EXPECT_FALSE(table()->isDiceEnable());
    EXPECT_FALSE(table()->isMyTurn);
    EXPECT_DOUBLE_EQ(mine->timerFill, 0);
    table()->dice->OnDiceClick();
    EXPECT_TRUE(sent("RC").empty());

    // "TUT": a life fewer, the banner for 2 s, the auto-play badge.
    feed("TUT", R"({"si":1,"TCount":2})");
    EXPECT_EQ(mine->lifeCount, 3);
    EXPECT_EQ(mine->usedLives(), 2);
    EXPECT_TRUE(table()->TimeOutObj->isVisible());
    EXPECT_TRUE(mine->autoShown);
    Engine::get().advance(2.1);
    EXPECT_FALSE(table()->TimeOutObj->isVisible());
    EXPECT_FALSE(mine->autoShown);

    // The other seat's turn moves the ring there.
    turn(0, "[-1,-1,-1,-1]", "[-1,-1,-1,-1]");
    EXPECT_FALSE(slot(0)->BoxIndicateObj);
    EXPECT_TRUE(slot(2)->BoxIndicateObj);
    EXPECT_FALSE(table()->dice->Arrow);
}

namespace {
// Counts the paint events a widget gets.
struct PaintCount : QObject {
    int n = 0;
    explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};
int channelGap(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}
}  // namespace

TEST_F(LudoTableFixture, AtRestTheRingStepsOnTheFramesBeatOverTheTablesBackdrop) {
    twoSeats("classic");
    turn(0, "[-1,-1,-1,-1]", "[-1,-1,-1,-1]");  // the opponent's turn: its frame pulses, its ring runs
    Engine::get().advance(0.5);
    QCoreApplication::processEvents();
    LudoBoardView* board = table()->board;
    LSubPlayer* card = slot(2)->_subPlayer;
    ASSERT_TRUE(slot(2)->BoxIndicateObj);
    // Faded in, the board and the cards paint opaque, so their repaints stop at them.
    EXPECT_TRUE(board->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(card->testAttribute(Qt::WA_OpaquePaintEvent));

    PaintCount boardPaints(board), cardPaints(card);
    int boardFrames = 0, cardFrames = 0, cardOffBeat = 0;
    for (int f = 0; f < 180; ++f) {
        const int b = boardPaints.n, c = cardPaints.n;
        Engine::get().tick(1.0 / 60);
        QCoreApplication::sendPostedEvents();
        const bool boardPainted = boardPaints.n > b, cardPainted = cardPaints.n > c;
        boardFrames += boardPainted;
        cardFrames += cardPainted;
        cardOffBeat += cardPainted && !boardPainted;
    }
    EXPECT_GT(cardFrames, 3);  // the ring moved on
    EXPECT_EQ(cardOffBeat, 0);  // only in frames the frame's beat wakes anyway
    EXPECT_LE(boardFrames, 40);  // the beat, not every frame

    // What the small repaints left on screen is what whole repaints draw: no trail of the ring.
    const QImage screen = win->screen()->grabWindow(win->winId()).toImage();
    for (QWidget* w : {static_cast<QWidget*>(board), static_cast<QWidget*>(card)}) {
        // The board's pawns stand in a layer of the table over it.
        const QImage whole = table()->grab(w->geometry()).toImage();
        const QPoint at = w->mapTo(win.get(), QPoint(0, 0));
        int worst = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                worst = std::max(worst, channelGap(whole.pixelColor(x, y), screen.pixelColor(at + QPoint(x, y))));
        EXPECT_LE(worst, 2) << w->metaObject()->className();
    }

    // Their transparent corners show the table's backdrop where they stand.
    const QImage shot = table()->grab().toImage();
    for (const QWidget* w : {static_cast<QWidget*>(board), static_cast<QWidget*>(card)}) {
        const QPoint corner = w->geometry().topLeft() + QPoint(1, 1);
        EXPECT_LE(channelGap(shot.pixelColor(corner), shot.pixelColor(corner - QPoint(4, 0))), 3)
            << w->metaObject()->className();
    }
}

namespace {
// Frames as the program runs them: a tick, then the repaints it asked for, band by band.
void runFrames(double seconds) {
    for (int f = 0; f < int(std::lround(seconds * 60)); ++f) {
        Engine::get().tick(1.0 / 60);
        QCoreApplication::sendPostedEvents();
    }
}
// The pixels in which what the small repaints left on screen differs from a whole repaint of `w`.
int pixelsUnlikeAWholeRepaint(MainWindow& win, QWidget* w, const QRegion& skip = {}) {
    const QImage screen = win.screen()->grabWindow(win.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = w->mapTo(&win, QPoint(0, 0));
    EXPECT_TRUE(screen.rect().contains(QRect(at, whole.size()))) << screen.width() << "x" << screen.height();
    int differ = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (!skip.contains(QPoint(x, y)) && whole.pixel(x, y) != screen.pixel(at + QPoint(x, y))) ++differ;
    return differ;
}
}  // namespace

TEST_F(LudoTableFixture, TurnsAndMovesLeaveWhatAWholeRepaintDraws) {
    twoSeats("classic", "[13,20,-1,-1]", "[4,-1,-1,-1]");
    QCoreApplication::processEvents();
    runFrames(0.5);  // faded in
    // The opponent's turn and move, the local player's roll and move, the opponent's turn again.
    turn(0, "[4,-1,-1,-1]", "[13,20,-1,-1]");
    runFrames(0.6);
    feed("AD", R"({"si":0,"diceValue":3})");
    runFrames(0.4);
    feed("MUK", R"({"si":0,"dv":3,"kukari":0,"score":3,"dvp":[7,-1,-1,-1]})");
    runFrames(1.5);
    turn(1, "[7,-1,-1,-1]", "[13,20,-1,-1]");
    runFrames(0.6);
    table()->dice->OnDiceClick();
    runFrames(0.5);
    ASSERT_TRUE(pawn(0, 1)->pawnIndicatorObj);
    table()->OnPawnTapped(pawn(0, 1));
    runFrames(3.0);
    turn(0, "[7,-1,-1,-1]", "[13," + std::to_string(pawn(0, 1)->_pawn.pawnIndex) + ",-1,-1]");
    runFrames(0.7);
    ASSERT_TRUE(slot(2)->BoxIndicateObj);
    ASSERT_FALSE(slot(0)->BoxIndicateObj);
    // The clock at the foot tells the wall time, which a later repaint may read a second on.
    EXPECT_EQ(pixelsUnlikeAWholeRepaint(*win, table(), QRegion(table()->dateTime->geometry())), 0);
}

TEST_F(LudoTableFixture, FourSeatTurnsWithACrownAndALeaverLeaveWhatAWholeRepaintDraws) {
    feed("GT", R"({"_id":"t4","ms":4,"bv":10,"userTurnTimer":30,"gameMode":"classic","pi":[
        {"_id":"me","si":0,"name":"Me","color":"blue","dvp":[3,-1,-1,-1]},
        {"_id":"a","si":1,"name":"Asha","dvp":[10,-1,-1,-1]},
        {"_id":"b","si":2,"name":"Bo","dvp":[20,-1,-1,-1]},
        {"_id":"c","si":3,"name":"Cy","dvp":[30,-1,-1,-1]}]})");
    QCoreApplication::processEvents();
    runFrames(0.5);
    const auto turnOf = [&](int nt) {
        feed("UTS", R"({"nt":)" + std::to_string(nt) + R"(,"turnTime":30,"PiValue":[)" +
                        R"({"si":0,"dvp":[3,-1,-1,-1]},{"si":1,"dvp":[10,-1,-1,-1]},)" +
                        R"({"si":2,"dvp":[20,-1,-1,-1]},{"si":3,"dvp":[30,-1,-1,-1]}]})");
        runFrames(0.6);
    };
    // Round the table, a move of another seat, a seat that finishes, one that leaves.
    for (int nt : {1, 2, 3}) turnOf(nt);
    feed("MUK", R"({"si":3,"dv":2,"kukari":0,"score":2,"dvp":[32,-1,-1,-1]})");
    runFrames(1.2);
    feed("PartialWiner", R"({"si":1,"isWin":true,"win":true,"winPosition":1})");
    runFrames(0.3);
    turnOf(2);
    feed("leaveTable", R"({"uid":"c"})");
    runFrames(0.3);
    turnOf(1);
    EXPECT_EQ(pixelsUnlikeAWholeRepaint(*win, table(), QRegion(table()->dateTime->geometry())), 0);
}

TEST_F(LudoTableFixture, APawnOnTheTopRowIsDrawnWhole) {
    win->resize(450, 800);
    twoSeats("classic");
    runFrames(0.5);
    // The cell of the local path nearest the board's top edge.
    PinCell* p = pawn(0, 0);
    int top = 0;
    for (int k = 0; k < 51; ++k)
        if (p->_pawn.movePath[size_t(k + 1)]->rect.top() < p->_pawn.movePath[size_t(top + 1)]->rect.top()) top = k;
    turn(1, "[-1,-1,-1,-1]", "[" + std::to_string(top) + ",-1,-1,-1]");
    runFrames(0.2);
    for (const bool halo : {false, true}) {
        p->setIndicator(halo);
        // Lifted as it walks, at full size.
        p->setBoardSize({38, 44});
        p->setBoardPos(p->sourceRect->center() - QPointF(0, 4));
        EXPECT_EQ(p->visibleRegion().boundingRect(), p->rect()) << "halo " << halo;
        EXPECT_LT(p->mapTo(table(), QPoint(0, 0)).y(), table()->board->y()) << "halo " << halo;
    }
}

TEST_F(LudoTableFixture, TableWithoutTurnLengthUsesTheTurnTime) {
    // No "userTurnTimer": the ring would be -1.5 s long and block every turn at once.
    feed("GT", R"({"_id":"t","ms":2,"gameMode":"classic","pi":[{"_id":"op","si":0},{"_id":"me","si":1}]})");
    feed("UTS", R"({"nt":1,"turnTime":20})");
    Engine::get().advance(1);
    EXPECT_TRUE(table()->isDiceEnable());
    EXPECT_NEAR(slot(0)->_subPlayer->timerFill, 1 - 1 / 18.8, 0.01);
    Engine::get().advance(18);
    EXPECT_FALSE(table()->isDiceEnable());
}

TEST_F(LudoTableFixture, LocalRollMoveAndCapture) {
    twoSeats("classic", "[13,20,-1,-1]");
    turn(1, "[-1,-1,-1,-1]", "[13,20,-1,-1]");
    QTest::mouseClick(table()->dice, Qt::LeftButton);
    ASSERT_EQ(sent("RC").size(), 1u);
    const Json rc = sent("RC")[0];
    const int v = rc["diceValue"].get<int>();
    EXPECT_EQ(rc["si"], 1);
    EXPECT_EQ(rc["reRotation"], false);
    EXPECT_TRUE(table()->isdiceRotating);
    QTest::mouseClick(table()->dice, Qt::LeftButton);  // a second tap while it spins
    EXPECT_EQ(sent("RC").size(), 1u);
    Engine::get().advance(0.25);
    EXPECT_EQ(table()->dice->steps, v);
    EXPECT_FALSE(table()->isdiceRotating);
    EXPECT_TRUE(pawn(0, 0)->pawnIndicatorObj);
    EXPECT_TRUE(pawn(0, 1)->pawnIndicatorObj);
    EXPECT_EQ(pawn(0, 2)->pawnIndicatorObj, v == 6);

    // A lone opponent pawn on the target, on an unsafe index of its own path.
    PinCell* victim = pawn(2, 0);
    victim->updateForcePawnPosition(39 + v);
    ASSERT_TRUE(LudoGeometry::samePlace(victim->sourceRect, pawn(0, 0)->_pawn.movePath[size_t(13 + v + 1)]));
    QTest::mouseClick(pawn(0, 0), Qt::LeftButton, {}, pawn(0, 0)->rect().center());
    ASSERT_EQ(sent("MUK").size(), 1u);
    EXPECT_EQ(sent("MUK")[0], Json::parse(R"({"kukari":0,"wk":true,"okukari":0,"osi":0})"));
    EXPECT_TRUE(table()->ispinMoving);
    EXPECT_FALSE(table()->isMyTurn);
    EXPECT_FALSE(slot(0)->BoxIndicateObj);  // the clock stops once the move is sent
    EXPECT_FALSE(pawn(0, 1)->pawnIndicatorObj);
    table()->OnPawnTapped(pawn(0, 1));
    EXPECT_EQ(sent("MUK").size(), 1u);

    // The walk (0.37 s a cell), then the victim walks back (0.05 s a cell) and home to base.
    Engine::get().advance(v * 0.37 + 0.05);
    EXPECT_EQ(pawn(0, 0)->_pawn.pawnIndex, 13 + v);
    EXPECT_EQ(victim->_pawn.pawnIndex, -1);
    EXPECT_TRUE(table()->ispinMoving);
    Engine::get().advance((40 + v) * 0.05 + 0.5);
    EXPECT_FALSE(table()->ispinMoving);
    EXPECT_EQ(victim->sourceRect, arm(2).homePositions[0]);
    EXPECT_EQ(pawn(0, 0)->sourceRect, pawn(0, 0)->_pawn.movePath[size_t(13 + v + 1)]);
    EXPECT_EQ(pawn(0, 0)->boardSize(), QSizeF(38, 44));
    EXPECT_EQ(victim->boardSize(), QSizeF(35, 40));
    for (const char* clip : {":/sounds/dice_roll.wav", ":/sounds/pawn_step.wav", ":/sounds/capture.wav"})
        EXPECT_TRUE(played.contains(clip)) << clip;
}

TEST_F(LudoTableFixture, PressAtTheCentreOfAnOwnPawnUnderAnOpponentMovesIt) {
    // The local pawn on its star (index 8) and the opponent's on the same cell (its 34).
    twoSeats("classic", "[8,20,-1,-1]", "[34,-1,-1,-1]");
    turn(1, "[34,-1,-1,-1]", "[8,20,-1,-1]");
    PinCell* mine = pawn(0, 0);
    PinCell* theirs = pawn(2, 0);
    ASSERT_TRUE(LudoGeometry::samePlace(mine->sourceRect, theirs->sourceRect));
    QTest::mouseClick(table()->dice, Qt::LeftButton);
    Engine::get().advance(0.25);
    ASSERT_TRUE(mine->pawnIndicatorObj);
    // The opponent's pawn is drawn over the centre of the local one.
    theirs->raise();
    const QPoint centre = mine->geometry().center();
    ASSERT_TRUE(theirs->geometry().contains(centre));
    // A real press through the window, hit-tested as a player's finger would be.
    QWindow* w = win->windowHandle();
    ASSERT_TRUE(w);
    const QPoint at = mine->mapTo(win.get(), mine->rect().center());
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    ASSERT_EQ(sent("MUK").size(), 1u);
    EXPECT_EQ(sent("MUK")[0]["kukari"], 0);
    // A press on the opponent's pawn alone, away from any own pawn, does nothing.
    turn(1, "[34,-1,-1,-1]", "[8,20,-1,-1]");
    QTest::mouseClick(table()->dice, Qt::LeftButton);
    Engine::get().advance(0.25);
    QTest::mouseClick(w, Qt::LeftButton, {}, pawn(2, 1)->mapTo(win.get(), pawn(2, 1)->rect().center()));
    EXPECT_EQ(sent("MUK").size(), 1u);
}

TEST_F(LudoTableFixture, ExtraCellPawnIsNotOfferedOnceTheHomeLockBroke) {
    twoSeats("quick", "[57,10,-1,-1]", "[0,0,-1,-1]");
    turn(1, "[0,0,-1,-1]", "[57,10,-1,-1]", true);
    feed("BreakHomeLock", R"({"si":1})");
    table()->dice->OnDiceClick();
    Engine::get().advance(0.25);
    EXPECT_FALSE(pawn(0, 0)->pawnIndicatorObj);  // no move is left on the extra cell
    EXPECT_TRUE(pawn(0, 1)->pawnIndicatorObj);
    // While the lock holds, the same pawn circles on.
    turn(1, "[0,0,-1,-1]", "[57,10,-1,-1]", true);
    table()->dice->OnDiceClick();
    Engine::get().advance(0.25);
    EXPECT_TRUE(pawn(0, 0)->pawnIndicatorObj);
}

TEST_F(LudoTableFixture, LonePawnOutMovesByItselfInClassic) {
    twoSeats("classic", "[20,-1,-1,-1]");
    // Seed for a roll other than 6 so only the pawn out can move.
    for (std::uint64_t seed = 1;; ++seed) {
        Rng::global().seed(seed);
        const int v = Rng::global().range(0, 6) + 1;
        if (v != 6) {
            Rng::global().seed(seed);
            break;
        }
    }
    turn(1, "[-1,-1,-1,-1]", "[20,-1,-1,-1]");
    table()->dice->OnDiceClick();
    const int v = sent("RC").at(0)["diceValue"].get<int>();
    ASSERT_NE(v, 6);
    Engine::get().advance(0.25);
    EXPECT_TRUE(sent("MUK").empty());  // 0.55 s before the automatic move
    Engine::get().advance(0.6);
    ASSERT_EQ(sent("MUK").size(), 1u);
    EXPECT_EQ(sent("MUK")[0], Json::parse(R"({"kukari":0,"wk":false})"));
    EXPECT_EQ(pawn(0, 0)->_pawn.pawnIndex, 20 + v);
}

TEST_F(LudoTableFixture, OtherSeatsRollsAndMoves) {
    twoSeats("quick");
    turn(0, "[0,0,-1,-1]", "[0,0,-1,-1]");
    DiceScript* dice = table()->dice;
    // Quick mode: another seat's first roll shows 2 s later, leaving room for its re-roll.
    feed("AD", R"({"si":0,"diceValue":4,"reRotation":false})");
    EXPECT_TRUE(dice->isRotateInDelay);
    Engine::get().advance(1.9);
    EXPECT_EQ(dice->steps, -1);
    Engine::get().advance(0.5);
    EXPECT_EQ(dice->steps, 4);

    // Its move arriving first shows the held roll at once and walks the pawn.
    feed("AD", R"({"si":0,"diceValue":5,"reRotation":false})");
    feed("MUK", R"({"si":0,"dv":5,"kukari":1,"score":7,"dvp":[0,5,-1,-1]})");
    EXPECT_FALSE(dice->isRotateInDelay);
    EXPECT_TRUE(table()->isdiceRotating);
    EXPECT_EQ(pawn(2, 1)->_pawn.pawnIndex, 5);
    EXPECT_EQ(slot(2)->_subPlayer->ScoreText, "7");
    EXPECT_TRUE(sent("MUK").empty());  // moves of others are not reported
    // Five cells at 0.37 s each (plus up to a frame a cell): walking at 1.8 s, arrived by 2 s.
    Engine::get().advance(1.8);
    EXPECT_NE(pawn(2, 1)->sourceRect, pawn(2, 1)->_pawn.movePath[6]);
    EXPECT_TRUE(table()->ispinMoving);
    Engine::get().advance(0.2);
    EXPECT_EQ(pawn(2, 1)->sourceRect, pawn(2, 1)->_pawn.movePath[6]);
    EXPECT_FALSE(table()->ispinMoving);

    // A re-roll shows at once; the local seat's own roll is not shown again.
    feed("AD", R"({"si":0,"diceValue":3,"reRotation":true})");
    EXPECT_FALSE(dice->isRotateInDelay);
    Engine::get().advance(0.3);
    EXPECT_EQ(dice->steps, 3);
    feed("AD", R"({"si":1,"diceValue":6})");
    feed("AD", R"({"si":3,"diceValue":5,"reRotation":true})");  // no such seat
    Engine::get().advance(0.3);
    EXPECT_EQ(dice->steps, 3);
    // "RD" shows a value at once, only with "blankData" and for a seat at the table.
    feed("RD", R"({"si":0,"dv":2})");
    feed("RD", R"({"si":3,"dv":4,"blankData":true})");
    EXPECT_EQ(dice->steps, 3);
    feed("RD", R"({"si":0,"dv":2,"blankData":true})");
    EXPECT_EQ(dice->steps, 2);
    // The server's roll for the local player's expired turn shows but marks nothing.
    turn(1, "[0,5,-1,-1]", "[0,0,-1,-1]");
    feed("AD", R"({"si":1,"diceValue":6,"onTurnExpire":true})");
    Engine::get().advance(0.3);
    EXPECT_EQ(dice->steps, 6);
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(pawn(0, n)->pawnIndicatorObj);
    // The server's automatic move of the local pawn is played; a plain own "MUK" is not.
    feed("MUK", R"({"si":1,"dv":6,"kukari":0,"autoMove":true,"dvp":[6,0,-1,-1]})");
    EXPECT_EQ(pawn(0, 0)->_pawn.pawnIndex, 6);
    feed("MUK", R"({"si":1,"dv":2,"kukari":1,"score":3})");
    EXPECT_EQ(pawn(0, 1)->_pawn.pawnIndex, 0);
    EXPECT_EQ(dice->steps, 2);
}

TEST_F(LudoTableFixture, AWalkLeavesAGlowPerStepThatFadesAndAFloodKeepsFew) {
    twoSeats("classic", "[-1,-1,-1,-1]", "[13,20,-1,-1]");
    turn(0, "[13,20,-1,-1]", "[-1,-1,-1,-1]");
    const PawnGlows* glows = table()->board->glows;
    // Three cells at 0.37 s each: a glow on each, each gone 0.7 s after it came.
    feed("MUK", R"({"si":0,"dv":3,"kukari":0,"dvp":[16,20,-1,-1]})");
    EXPECT_EQ(glows->count(), 1u);
    Engine::get().advance(0.4);
    EXPECT_EQ(glows->count(), 2u);
    Engine::get().advance(0.37);
    EXPECT_EQ(glows->count(), 2u);  // the first has faded
    Engine::get().advance(1.5);
    EXPECT_EQ(glows->count(), 0u);
    // Moves pushed faster than their glows fade keep no more than the bound.
    for (int i = 0; i < 3 * int(PawnGlows::kMost); ++i)
        feed("MUK", R"({"si":0,"dv":1,"kukari":1,"dvp":[16,20,-1,-1]})");
    EXPECT_EQ(glows->count(), PawnGlows::kMost);
    Engine::get().advance(1);
    EXPECT_LE(glows->count(), PawnGlows::kMost);
    Engine::get().advance(3);
    EXPECT_EQ(glows->count(), 0u);
}

TEST_F(LudoTableFixture, ReRollIsOfferedOncePerTurnAndOnlyWithDiamonds) {
    twoSeats("quick");
    ASSERT_TRUE(table()->reRotate);
    Ludo_ReRotateDice* re = table()->reRotate;
    EXPECT_TRUE(re->isVisibleTo(table()));
    turn(1, "[0,0,-1,-1]", "[0,0,-1,-1]");
    table()->dice->OnDiceClick();
    Engine::get().advance(0.25);
    EXPECT_TRUE(re->btnInteractable);
    Engine::get().advance(1);
    EXPECT_NEAR(re->InitHomeIndicator, 0.5, 0.05);
    // A double tap sends one paid re-roll.
    QTest::mouseClick(re, Qt::LeftButton);
    QTest::mouseClick(re, Qt::LeftButton);
    ASSERT_EQ(sent("RC").size(), 2u);
    EXPECT_EQ(sent("RC")[1]["reRotation"], true);
    Engine::get().advance(0.25);
    EXPECT_FALSE(re->btnInteractable);  // one re-roll per turn

    // With fewer than 3 diamonds it is never offered.
    gs->session().setDiamonds(2);
    turn(1, "[0,0,-1,-1]", "[0,0,-1,-1]");
    table()->dice->OnDiceClick();
    Engine::get().advance(0.25);
    EXPECT_FALSE(re->btnInteractable);
    EXPECT_EQ(sent("RC").size(), 3u);

    // A balance push at a million reads as every balance does.
    gs->SocketHandler_OnSocketResponse(Json::parse(R"({"en":"UD","status":"success","data":{"diamond":1234567}})"));
    EXPECT_EQ(re->diamonds, "1234567");
    re->Enable(false);
    EXPECT_EQ(re->diamonds, "1234567");

    // Classic tables have no re-roll control.
    twoSeats("classic");
    EXPECT_FALSE(table()->reRotate->isVisibleTo(table()));
}

TEST_F(LudoTableFixture, PlayersLeavingTheTable) {
    feed("GT", R"({"_id":"t","ms":4,"userTurnTimer":30,"pi":[{"_id":"me","si":0},{"_id":"a","si":1},
        {"_id":"b","si":2}]})");
    feed("UTS", R"({"nt":1,"turnTime":30})");
    Engine::get().advance(1);
    // A tap on a seat panel asks for that player's profile.
    QTest::mouseClick(slot(1)->_subPlayer, Qt::LeftButton);
    ASSERT_EQ(sent("userProfile").size(), 1u);
    EXPECT_EQ(sent("userProfile")[0], Json::parse(R"({"userId":"a"})"));
    // Without a user id nobody leaves (an empty id would match an empty seat).
    feed("leaveTable", R"({"auto":true})");
    EXPECT_TRUE(slot(3)->_playerData.isEmpty());
    EXPECT_FALSE(slot(3)->leftUserIcon);
    // A third player leaving mid-turn leaves the ring of the player on turn running.
    feed("leaveTable", R"({"uid":"b"})");
    EXPECT_TRUE(slot(2)->_playerData.isEmpty());
    EXPECT_TRUE(slot(2)->leftUserIcon);
    EXPECT_TRUE(slot(2)->playerPawns.empty());
    EXPECT_EQ(events->ludoplayerInfoList.size(), 2u);
    EXPECT_TRUE(slot(1)->BoxIndicateObj);
    EXPECT_TRUE(slot(1)->isProgress);
    EXPECT_EQ(table()->allPawns().size(), 8u);

    // The local player leaving returns to the dashboard and closes the table.
    QStringList names;
    GS::OnOpenUI().connect(events.get(), [&](const QString& n) { names << n; });
    feed("leaveTable", R"({"uid":"me"})");
    EXPECT_EQ(names, QStringList{"Dashboard"});
    EXPECT_FALSE(table());
    Engine::get().advance(0.05);
    EXPECT_TRUE(events->ludoplayerInfoList.size() == 1u);
    feed("UTS", R"({"nt":1,"turnTime":30})");  // no screen: ignored
}

TEST_F(LudoTableFixture, BlockedPlayerLeavesTheOnlineTableBeforeTheLinkCloses) {
    provideAccountScreens();  // the blocked notice
    twoSeats("classic");
    turn(1, "[-1,-1,-1,-1]", "[-1,-1,-1,-1]");
    QStringList names;
    GS::OnOpenUI().connect(events.get(), [&](const QString& n) { names << n; });
    gs->SocketHandler_OnSocketResponse(
        Json::parse(R"({"en":"BlockUserByAdmin","status":"success","message":"Your account is blocked"})"));
    ASSERT_EQ(sent("leaveTable").size(), 1u);
    EXPECT_EQ(sent("leaveTable")[0], Json::object());
    EXPECT_EQ(link->softCloses, 1);
    EXPECT_FALSE(table());
    EXPECT_EQ(names, QStringList{"Dashboard"});
    ASSERT_TRUE(BlockUserAlert::Inst);
    EXPECT_TRUE(BlockUserAlert::Inst->isVisible());
    // A second block neither sends nor shows anything more.
    gs->SocketHandler_OnSocketResponse(
        Json::parse(R"({"en":"BlockUserByAdmin","status":"success","message":"again"})"));
    EXPECT_EQ(sent("leaveTable").size(), 1u);
    delete BlockUserAlert::Inst.data();
}

TEST_F(LudoTableFixture, ASeatTakenForMissedTurnsSaysWhyOverTheLobby) {
    struct Case {
        const char* leave;
        bool told;
    };
    const Case cases[] = {
        {R"({"uid":"me","auto":true})", true},
        {R"({"uid":"me"})", false},  // the player's own leave
        {R"({"uid":"me","auto":false})", false},
        {R"({"uid":"op","auto":true})", false},  // another player's seat
    };
    for (const Case& c : cases) {
        twoSeats("classic");
        turn(1, "[-1,-1,-1,-1]", "[-1,-1,-1,-1]");
        if (alert()) alert()->CloseAlert();
        feed("leaveTable", c.leave);
        settle(0.3);
        const bool shown = alert() && alert()->isVisible() && alert()->shownPanel() == alert()->bgAlert;
        EXPECT_EQ(shown, c.told) << c.leave;
        if (c.told) {
            EXPECT_FALSE(table()) << "the lobby shows under the alert";
            EXPECT_EQ(alert()->Msg->text(), "You missed 5 turns, so you were taken off the table.");
        }
    }
}

TEST_F(LudoTableFixture, ExpiredTableLeavesWithTheAlertUnlessCreator) {
    feed("GT", R"({"_id":"t","ms":2,"_ip":1,"privateTableCode":"AB12","creatore":{"_id":"op","userName":"Op"},
        "pi":[{"_id":"op","si":0},{"_id":"me","si":1}]})");
    EXPECT_TRUE(events->_isPrivate);
    EXPECT_FALSE(events->_isCreator);
    EXPECT_EQ(events->_privateTableCreatorName, "Op");
    // Sharing the code: clipboard and the share sheet with the invitation.
    RecordingShareSheet sheet;
    ShareSheet::set(&sheet);
    table()->ludoBootVal = 1500;
    table()->onButton("private");
    ShareSheet::set(nullptr);
    ASSERT_EQ(sheet.shared.size(), 1u);
    const QString text = sheet.shared[0].text;
    EXPECT_TRUE(text.startsWith("Hey, Let's go! Use my private table code 'AB12' of Ludo")) << text.toStdString();
    EXPECT_TRUE(text.contains("table on 1500 Tokens.")) << text.toStdString();
    EXPECT_TRUE(text.contains("from" + gs->getShareRateUrl())) << text.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "AB12");

    feed("leaveUserFromTb", "{}");
    ASSERT_EQ(sent("leaveTable").size(), 1u);
    EXPECT_EQ(sent("leaveTable")[0], Json::object());
    EXPECT_TRUE(events->_isForceLeave);
    feed("leaveTable", R"({"uid":"me"})");
    EXPECT_FALSE(events->_isForceLeave);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->shownPanel(), alert()->bgAlert);
    EXPECT_EQ(alert()->Msg->text(), "Table Expired! Please Join Another One");
}

TEST_F(LudoTableFixture, SharedCellsStackAsOnePlace) {
    // The local pawn on the extra ring cell and the opponent's on the ring cell under it.
    twoSeats("quick", "[57,-1,-1,-1]", "[25,25,-1,-1]");
    PinCell* mine = pawn(0, 0);
    EXPECT_EQ(mine->sourceRect, arm(0)._57Numberpath);
    EXPECT_EQ(pawn(2, 0)->sourceRect, arm(0).outerPath[7]);
    for (PinCell* p : {mine, pawn(2, 0), pawn(2, 1)}) EXPECT_EQ(p->boardSize(), QSizeF(22, 26));
    // Spread sideways on the bottom arm: three different x, one y.
    std::set<double> xs{mine->boardPos().x(), pawn(2, 0)->boardPos().x(), pawn(2, 1)->boardPos().x()};
    EXPECT_EQ(xs.size(), 3u);
    EXPECT_DOUBLE_EQ(mine->boardPos().y(), pawn(2, 0)->boardPos().y());
    // Lower pawn numbers are drawn over higher ones of the same stack.
    const auto order = table()->allPawns();
    auto at = [&](PinCell* p) { return std::find(order.begin(), order.end(), p) - order.begin(); };
    EXPECT_GT(at(mine), at(pawn(2, 1)));
}

TEST_F(LudoTableFixture, AfterEachWalkPawnsLowerOnScreenAreDrawnOverHigherOnes) {
    feed("GT", R"({"_id":"t4","ms":4,"bv":10,"userTurnTimer":30,"gameMode":"classic","pi":[
        {"_id":"me","si":0,"name":"Me","color":"blue","dvp":[3,9,-1,-1]},
        {"_id":"a","si":1,"name":"Asha","dvp":[10,22,-1,-1]},
        {"_id":"b","si":2,"name":"Bo","dvp":[20,31,-1,-1]},
        {"_id":"c","si":3,"name":"Cy","dvp":[30,44,-1,-1]}]})");
    // Seats 1 to 3 walk in turn; each walk raises its pawn, the restack puts it back in place.
    std::vector<std::vector<int>> at{{3, 9, -1, -1}, {10, 22, -1, -1}, {20, 31, -1, -1}, {30, 44, -1, -1}};
    auto list = [](const std::vector<int>& v) {
        return "[" + std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," +
               std::to_string(v[3]) + "]";
    };
    for (int round = 0; round < 6; ++round) {
        const int si = 1 + round % 3, number = round % 2, steps = 2 + round % 4;
        std::string seats;
        for (int s = 0; s < 4; ++s)
            seats +=
                std::string(s ? "," : "") + R"({"si":)" + std::to_string(s) + R"(,"dvp":)" + list(at[size_t(s)]) + "}";
        feed("UTS", R"({"nt":)" + std::to_string(si) + R"(,"turnTime":30,"PiValue":[)" + seats + "]}");
        at[size_t(si)][size_t(number)] += steps;
        feed("MUK", R"({"si":)" + std::to_string(si) + R"(,"dv":)" + std::to_string(steps) + R"(,"kukari":)" +
                        std::to_string(number) + R"(,"dvp":)" + list(at[size_t(si)]) + "}");
        Engine::get().advance(3);
        const auto order = table()->allPawns();
        for (std::size_t i = 0; i < order.size(); ++i)
            for (std::size_t j = i + 1; j < order.size(); ++j) {
                const PinCell *under = order[i], *over = order[j];
                if (under->_pawn.pawnIndex == -1 || over->_pawn.pawnIndex == -1 ||
                    LudoGeometry::samePlace(under->sourceRect, over->sourceRect))
                    continue;
                EXPECT_LE(under->boardPos().y(), over->boardPos().y())
                    << "round " << round << ": " << under->objectName().toStdString() << " drawn under "
                    << over->objectName().toStdString();
            }
    }
}

TEST_F(LudoTableFixture, MatchPicturesForAPlayer) {
    feed("GT", R"({"_id":"t","ms":4,"bv":25,"userTurnTimer":30,"gameMode":"quick","scoreBased":true,"pi":[
        {"_id":"me","si":0,"name":"Ravi Kumar","chips":1250,"color":"red","dvp":[5,21,-1,52]},
        {"_id":"a","si":1,"name":"Asha","chips":980,"dvp":[10,10,-1,-1],"TCount":1},
        {"_id":"b","si":2,"name":"Bhavesh Patel","chips":340,"dvp":[0,30,44,-1]},
        {"_id":"c","si":3,"name":"Chitra","chips":2210,"dvp":[-1,-1,56,12]}],
        "tst":"RoundStarted","Timer":24,"tos":0,"pv":100,"qId":"LX-2041"})");
    ASSERT_TRUE(table());
    win->resize(450, 800);
    table()->resize(450, 800);
    feed("KUK", R"({"si":1,"score":14})");
    Engine::get().advance(8);
    table()->dice->OnDiceClick();
    Engine::get().advance(0.3);
    QCoreApplication::processEvents();
    // The clock's text at the foot stays clear of the re-roll button and its diamond count.
    auto clockClearOfReRoll = [&] {
        const QLabel* d = table()->dateTime;
        ASSERT_FALSE(d->text().isEmpty());
        ASSERT_TRUE(table()->reRotate->isVisible());
        const QSize text(d->fontMetrics().horizontalAdvance(d->text()), d->fontMetrics().height());
        const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, d->alignment(), text, d->contentsRect());
        EXPECT_FALSE(drawn.translated(d->pos()).intersects(table()->reRotate->geometry()))
            << table()->width() << "x" << table()->height();
    };
    const QImage shot = win->grab().toImage();
    EXPECT_TRUE(shot.save(testenv::artifactDir() + "/ludo_table_midmatch.png"));
    clockClearOfReRoll();
    // A small phone.
    win->resize(360, 640);
    QCoreApplication::processEvents();
    EXPECT_TRUE(win->grab().toImage().save(testenv::artifactDir() + "/ludo_table_small.png"));
    clockClearOfReRoll();
    EXPECT_LE(table()->board->geometry().right(), 360);
    EXPECT_LE(table()->seatCards[0]->geometry().bottom(), 640);
    EXPECT_EQ(table()->ludoTablePotTxt->text(), QString::fromUtf8("Pot : ₹100"));
}

TEST_F(LudoTableFixture, GameClockCrownsHomeLockAndTimeUp) {
    // A rejoin in a running match takes the match time left from the snapshot.
    twoSeats("quick", "[0,0,-1,-1]", "[0,0,-1,-1]",
             R"("timeBased":true,"gameTimer":300,"tst":"RoundStarted","Timer":10,"tos":0,"gTimer":125.6,)");
    EXPECT_EQ(table()->gameTimerText->text(), "02:05");
    EXPECT_TRUE(table()->gameTimerPanel->isVisibleTo(table()));
    Engine::get().advance(1.02);
    EXPECT_EQ(table()->gameTimerText->text(), "02:04");
    Engine::get().advance(124);
    EXPECT_EQ(table()->gameTimerText->text(), "00:01");
    Engine::get().advance(1.1);
    EXPECT_FALSE(table()->gameTimerPanel->isVisibleTo(table()));
    // "GameStart" starts it from the snapshot's match length.
    feed("GameStart", "{}");
    EXPECT_EQ(table()->gameTimerText->text(), "05:00");

    struct Crown {
        const char* data;
        bool shown;
        int number;
    };
    const Crown crowns[] = {
        {R"({"si":0,"isWin":false,"win":true,"winPosition":0})", true, 0},
        {R"({"si":0,"isWin":false,"win":false,"winPosition":2})", true, 1},
        {R"({"si":0,"isWin":false,"win":false,"winPosition":0})", false, 0},
        {R"({"si":0,"win":true})", false, 0},  // without "isWin" nothing happens
    };
    for (const auto& c : crowns) {
        slot(2)->crownShown = false;
        feed("PartialWiner", c.data);
        EXPECT_EQ(slot(2)->crownShown, c.shown) << c.data;
        if (c.shown) {
            EXPECT_EQ(slot(2)->crownNumber, c.number) << c.data;
        }
    }

    // The home lock comes with the turn event and opens on "BreakHomeLock".
    turn(1, "[0,0,-1,-1]", "[48,0,-1,-1]", true);
    EXPECT_TRUE(slot(0)->isHomeLocked);
    EXPECT_TRUE(slot(0)->homeLockShown);
    feed("BreakHomeLock", R"({"si":1})");
    EXPECT_FALSE(slot(0)->isHomeLocked);
    Engine::get().advance(0.6);
    EXPECT_FALSE(slot(0)->homeLockShown);
    feed("BreakHomeLock", R"({"si":0})");  // not locked: nothing
    EXPECT_FALSE(slot(2)->homeLockShown);

    feed("TimeUp", "{}");
    EXPECT_TRUE(table()->timeUpPopup->isVisible());
    feed("userWinner", R"({"pi":[]})");
    EXPECT_FALSE(table()->timeUpPopup->isVisible());
}

TEST_F(LudoTableFixture, RejoinSnapshotKeepsTheCrownsOfSeatsThatFinished) {
    // The finish is read as "PartialWiner" reads it: "winPosition", or 1 for a plain win.
    feed("GT", R"({"_id":"t","ms":4,"gameMode":"classic","tst":"RoundStarted","Timer":10,"tos":0,"pi":[
        {"_id":"me","si":0},
        {"_id":"a","si":1,"isWin":false,"win":false,"winPosition":2},
        {"_id":"b","si":2,"win":true,"isWin":false,"winPosition":0},
        {"_id":"c","si":3,"isWin":false,"win":false,"winPosition":0}]})");
    EXPECT_FALSE(slot(0)->crownShown);
    EXPECT_TRUE(slot(1)->crownShown);
    EXPECT_EQ(slot(1)->crownNumber, 1);
    EXPECT_TRUE(slot(2)->crownShown);
    EXPECT_EQ(slot(2)->crownNumber, 0);
    EXPECT_FALSE(slot(3)->crownShown);
}

TEST_F(LudoTableFixture, BackKeyOpensTheExitAlertOnlyWhenAllowed) {
    twoSeats("classic");
    feed("RTS", R"({"rts":3})");
    QTest::keyClick(win.get(), Qt::Key_Escape);
    EXPECT_FALSE(alert()->isAlertOpen);  // the countdown disables the back button
    Engine::get().advance(3.2);
    turn(1, "[-1,-1,-1,-1]", "[-1,-1,-1,-1]");
    QTest::keyClick(win.get(), Qt::Key_Escape);
    EXPECT_TRUE(alert()->isAlertOpen);
    EXPECT_EQ(alert()->shownPanel(), alert()->tableExitAlert);
    EXPECT_TRUE(table());  // the global back handling left the key to the table
    Engine::get().advance(0.3);
    EXPECT_FALSE(table()->isBackPressed);
}

TEST_F(LudoTableFixture, OpenWaitingScreenStaysAboveTheTablesCountdownNotice) {
    feed("GT", R"({"_id":"t","ms":2,"bv":10,"tst":"","pi":[{"_id":"me","si":1,"chips":50}]})");
    Ludo_MatchMaking* w = Ludo_MatchMaking::Inst;
    ASSERT_TRUE(w && w->isOpened);
    feed("JT", R"({"_id":"op","si":0,"chips":40})");
    feed("RTS", R"({"rts":5,"qId":"Q1"})");
    const auto above = [&] {
        const QObjectList& z = table()->children();  // stacking order, back to front
        return z.indexOf(w) > z.indexOf(table()->waitingPanel);
    };
    EXPECT_TRUE(table()->waitingPanel->isVisible());
    EXPECT_TRUE(above());
    Engine::get().advance(2.05);  // the notice's countdown rewrites it every second
    EXPECT_TRUE(above());
}

TEST_F(LudoTableFixture, BackKeyClosesTheOpenChatBeforeAskingToLeave) {
    twoSeats("classic");
    turn(1, "[-1,-1,-1,-1]", "[-1,-1,-1,-1]");
    ASSERT_TRUE(table()->ludoBackBtn->isEnabled());
    ChatUI* chat = ChatUI::Inst;
    ASSERT_TRUE(chat && chat->parentWidget() == table());
    chat->InitUI();
    settle(0.6);
    QTest::keyClick(win.get(), Qt::Key_Escape);
    EXPECT_FALSE(chat->isOpen());
    EXPECT_FALSE(alert() && alert()->isAlertOpen);
    settle(0.6);
    QTest::keyClick(win.get(), Qt::Key_Escape);
    EXPECT_TRUE(alert() && alert()->isAlertOpen);
    EXPECT_FALSE(chat->isOpen());
}

// A tap while the link is down or a re-login is under way sends nothing, says
// the table waits, and leaves the dice (and then the pawns) ready for the tap
// that follows once the link is back.
TEST_F(LudoTableFixture, TapsWhileTheLinkIsNotSteadySendNothingAndSayItWaits) {
    struct Case {
        const char* name;
        std::function<void(LudoTableFixture&)> breakLink, mendLink;
    };
    const Case cases[] = {
        {"link down", [](LudoTableFixture& f) { f.link->connected = false; },
         [](LudoTableFixture& f) { f.link->connected = true; }},
        {"re-login under way", [](LudoTableFixture& f) { f.gs->session().setReloginSent(true); },
         [](LudoTableFixture& f) { f.gs->session().setReloginSent(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link->sent.clear();
        ToastPlugin::ToastHelper::reset();
        twoSeats("classic", "[13,20,-1,-1]");
        turn(1, "[-1,-1,-1,-1]", "[13,20,-1,-1]");
        c.breakLink(*this);
        QTest::mouseClick(table()->dice, Qt::LeftButton);
        c.mendLink(*this);
        EXPECT_TRUE(sent("RC").empty());
        EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Waiting for the connection…");
        EXPECT_TRUE(table()->isDiceEnable()) << "the roll is still the player's";
        QTest::mouseClick(table()->dice, Qt::LeftButton);
        ASSERT_EQ(sent("RC").size(), 1u);
        Engine::get().advance(0.25);
        ASSERT_TRUE(pawn(0, 0)->pawnIndicatorObj);

        c.breakLink(*this);
        QTest::mouseClick(pawn(0, 0), Qt::LeftButton, {}, pawn(0, 0)->rect().center());
        c.mendLink(*this);
        EXPECT_TRUE(sent("MUK").empty());
        EXPECT_TRUE(pawn(0, 0)->pawnIndicatorObj) << "the pawn stays selectable";
        EXPECT_TRUE(table()->isMyTurn);
        QTest::mouseClick(pawn(0, 0), Qt::LeftButton, {}, pawn(0, 0)->rect().center());
        EXPECT_EQ(sent("MUK").size(), 1u);
        Engine::get().advance(3);
    }
}

// A move sent shortly before the link dropped is sent again after the rejoin's
// snapshot only when nothing confirmed it, the snapshot shows it not applied and
// the turn is still the player's; never twice.
TEST_F(LudoTableFixture, MoveLostInADropIsSentAgainOnceAfterTheRejoin) {
    struct Case {
        const char* name;
        bool confirmed, drop;
        const char* myDvp;  // in the rejoin's snapshot; the move was pawn 0 from 13
        int turnSeat;
        int expectedMoves;
    };
    const Case cases[] = {
        {"not applied, still the player's turn", false, true, "[13,20,-1,-1]", 1, 2},
        {"applied before the drop", false, true, "", 1, 1},
        {"the turn moved on", false, true, "[13,20,-1,-1]", 0, 1},
        {"confirmed by the server's answer", true, true, "[13,20,-1,-1]", 1, 1},
        {"the link held", false, false, "[13,20,-1,-1]", 1, 1},
    };
    sh->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link->up();
        twoSeats("classic", "[13,20,-1,-1]", "[-1,-1,-1,-1]", R"("tst":"RoundStarted","tos":1,)");
        turn(1, "[-1,-1,-1,-1]", "[13,20,-1,-1]");
        link->sent.clear();
        QTest::mouseClick(table()->dice, Qt::LeftButton);
        Engine::get().advance(0.25);
        const int v = table()->dice->steps;
        QTest::mouseClick(pawn(0, 0), Qt::LeftButton, {}, pawn(0, 0)->rect().center());
        ASSERT_EQ(sent("MUK").size(), 1u);
        if (c.confirmed) feed("MUK", R"({"si":1,"dv":)" + std::to_string(v) + R"(,"kukari":0,"score":5})");
        if (c.drop) link->drop();
        Engine::get().advance(3);
        link->up();
        const std::string mine = *c.myDvp ? c.myDvp : "[" + std::to_string(13 + v) + ",20,-1,-1]";
        const std::string tos = R"("tst":"RoundStarted","tos":)" + std::to_string(c.turnSeat) + ",";
        twoSeats("classic", mine, "[-1,-1,-1,-1]", tos);
        EXPECT_EQ(int(sent("MUK").size()), c.expectedMoves);
        if (c.expectedMoves == 2) {
            EXPECT_EQ(sent("MUK")[1], sent("MUK")[0]);
        }
        twoSeats("classic", mine, "[-1,-1,-1,-1]", tos);  // a second snapshot sends nothing more
        EXPECT_EQ(int(sent("MUK").size()), c.expectedMoves);
        Engine::get().stop(sh.get(), "reconnect");
        gs->session().setLinkDown(false);  // as a login reply leaves them
        gs->session().setReconnecting(false);
        gs->session().setReloginSent(false);
    }
}
