// The Snake & Ladder table driven through the dispatcher: seating and the
// waiting room, the start, turns, rolls and walks, time-outs, the end of a
// match, leaving, and a rejoin that puts every pawn back on its cell.
#include <QTest>

#include "SnakeTableFixture.h"
#include "WaitingRoomFit.h"
#include "account/CountryCodes.h"
#include "core/CoreEvents.h"
#include "core/ScreenRegistry.h"

using Snakes = SnakeTableFixture;

// Each row feeds a whole new snapshot to the same fixture and checks Play, the message and the
// search widgets, so a control left showing by the row before would fail the next one.
TEST_F(Snakes, StartRuleDecidesPlayTheMessageOrWaiting) {
    // The rows spell out the rule: a 2-seat table can start with 2 players, a 4-seat table with 3.
    // Once it can start, the creator gets Play and the others get the message. Below that number
    // both just wait, so 2 players at 4 seats appear once as creator and once not, with the same
    // result.
    const struct {
        int ms, players;
        bool creator;
        bool play, message;
    } cases[] = {
        {2, 1, true, false, false}, {2, 2, true, true, false},  {2, 2, false, false, true}, {4, 2, true, false, false},
        {4, 3, true, true, false},  {4, 3, false, false, true}, {4, 4, true, true, false},  {4, 2, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ms) + " seats, " + std::to_string(c.players) + (c.creator ? " creator" : ""));
        Json pi = Json::array({seat("me", 0)});
        for (int i = 1; i < c.players; ++i) pi.push_back(seat("p" + std::to_string(i), i));
        // When the creator is not "me" it is "p1", who sits in seat 1. That needs at least two
        // players, which every such row has.
        feed("GT", table(c.ms, pi, "", c.creator ? "me" : "p1"));
        ASSERT_TRUE(room() && room()->isOpened);
        EXPECT_EQ(room()->btnPlay->isVisibleTo(room()), c.play);
        EXPECT_EQ(room()->oppStartgameMsgTxt->isVisibleTo(room()), c.message);
        if (c.message) {
            // The text is compared exactly, including the two spaces after the name.
            EXPECT_EQ(room()->oppStartgameMsgTxt->text(), "Asha  will start the game");
        }
        // Either search widget counts as waiting, so the check does not depend on which one a
        // table size uses.
        const bool searching = room()->search2->isVisibleTo(room()) || room()->search4->isVisibleTo(room());
        EXPECT_EQ(searching, !c.play && !c.message);
    }
}

TEST_F(Snakes, CreatorAloneWaitsThenAFriendArrivesAndPlayStartsIt) {
    feed("GT", table(2, Json::array({seat("me", 0)})));
    ASSERT_TRUE(screen());
    EXPECT_EQ(room()->roomCode->text(), "246810");
    EXPECT_EQ(room()->entryLbl->text(), "Entry Amount: 100");
    EXPECT_EQ(screen()->waitingLbl->text(), "Waiting for other players");
    EXPECT_FALSE(room()->btnPlay->isVisibleTo(room()));
    // The network-lost overlay asks these: a Snake & Ladder table with its room showing.
    EXPECT_TRUE(ScreenRegistry::ask("snakeTableOpen"));
    EXPECT_TRUE(ScreenRegistry::ask("snakeWaitingShown"));
    // The same question under the ludo name must answer no, or a snake table would be taken for a
    // ludo one.
    EXPECT_FALSE(ScreenRegistry::ask("ludoWaitingShown"));
    feed("JT", seat("op", 1));
    feed("JT", seat("op", 1));  // a seat already shown is ignored
    EXPECT_EQ(screen()->playersData.size(), 2u);
    EXPECT_FALSE(screen()->waitingPanel->isVisibleTo(screen()));
    ASSERT_TRUE(room()->btnPlay->isVisibleTo(room()));
    EXPECT_EQ(room()->players[1]->playersName->text(), "op");

    // The handler is called by its button name, without a mouse click. Play hides as soon as the
    // request goes out, before any reply, and only an error for that request brings it back below.
    room()->onButton("gameStart");
    ASSERT_EQ(sent("startLudoPrivateGame").size(), 1u);
    EXPECT_EQ(sent("startLudoPrivateGame")[0].dump(), R"({"tbid":"tb-1"})");
    EXPECT_FALSE(room()->btnPlay->isVisibleTo(room()));
    // The server refuses: Play comes back so the creator can try again.
    feedError("startLudoPrivateGame", "Please wait");
    EXPECT_TRUE(room()->btnPlay->isVisibleTo(room()));
}

TEST_F(Snakes, CountdownThenBootsFillThePotAndTheMatchStarts) {
    feed("GT", table(2, Json::array({seat("me", 0), seat("op", 1)})));
    // The fraction is dropped for display: 3.7 reads "3" on both the waiting label and the room's
    // timer.
    feed("RTS", {{"rts", 3.7}, {"qid", "Q1"}});
    EXPECT_EQ(screen()->waitingLbl->text(), "Game starting in 3 second");
    EXPECT_EQ(room()->timerText->text(), "3");
    EXPECT_FALSE(room()->btnPlay->isVisibleTo(room()));
    // Leaving is blocked once the countdown runs.
    EXPECT_FALSE(room()->btnLeave->isEnabled());
    Engine::get().advance(1.05);
    EXPECT_EQ(screen()->waitingLbl->text(), "Game starting in 2 second");
    EXPECT_EQ(room()->timerText->text(), "2");
    // 3.15 of the 3.7 seconds have now passed and the panel is already hidden, so the fraction is
    // not waited for.
    Engine::get().advance(2.1);
    EXPECT_FALSE(screen()->waitingPanel->isVisibleTo(screen()));

    // The seat list mixes types on purpose. The number 0 and the numeric string "1" each count as
    // a paid boot, "x" does not: 2 x 100 gives the pot of 200.
    feed("CBV", {{"qid", "Q1"}, {"bv", 100}, {"s", {0, "1", "x"}}});
    EXPECT_DOUBLE_EQ(screen()->_tableAmount, 200);  // both boots, not 0
    EXPECT_EQ(screen()->tableAmountTxt->text(), "Pot : 200");
    // The boot also comes off the seat's own balance, leaving 900 here.
    EXPECT_DOUBLE_EQ(screen()->seatView(0)->_player.chips, 900);
    EXPECT_EQ(events->qId, "Q1");
    // The start event needs no fields: an empty object closes the waiting room and shows the
    // board.
    feed("startgame", Json::object());
    EXPECT_FALSE(room()->isOpened);
    EXPECT_TRUE(screen()->board->isVisibleTo(screen()));
}

TEST_F(Snakes, OnlyTheOwnTurnRollsAndOnlyOnce) {
    runningMatch();
    EXPECT_TRUE(screen()->isMyTurn);
    EXPECT_TRUE(screen()->YourTurnToolTip->isVisibleTo(screen()));
    EXPECT_TRUE(board()->playersTokenList[0]->TurnIndicator);
    // A roll tapped while the link is down sends nothing; the turn stays ready.
    link->connected = false;
    // The handler runs while the link is down. If it marked the turn as used without sending, the
    // next tap would do nothing and the count of one below would fail.
    screen()->onButton("diceClick");
    link->connected = true;
    EXPECT_TRUE(sent("rotateDice").empty());
    screen()->onButton("diceClick");
    // The second tap falls in the same turn, so it must not send another request.
    screen()->onButton("diceClick");
    ASSERT_EQ(sent("rotateDice").size(), 1u);
    // The request carries an empty array, not an empty object.
    EXPECT_EQ(sent("rotateDice")[0].dump(), "[]");
    EXPECT_FALSE(screen()->YourTurnToolTip->isVisibleTo(screen()));

    // "nt" is the seat whose turn it is. Seat 1 is the opponent, so the own pawn loses its mark
    // and a tap on the dice adds no request.
    feed("UTS", {{"nt", 1}, {"turnTime", 30}});
    EXPECT_FALSE(screen()->isMyTurn);
    EXPECT_FALSE(board()->playersTokenList[0]->TurnIndicator);
    screen()->onButton("diceClick");
    EXPECT_EQ(sent("rotateDice").size(), 1u);
    // A turn of a seat nobody holds recolours the dice and stops every ring.
    feed("UTS", {{"nt", 3}, {"turnTime", 30}});
    // Seat 1's ring was lit by the turn before, so it shows that an unknown seat still ends the
    // running turn.
    EXPECT_FALSE(screen()->seatView(1)->ringOn);
}

TEST_F(Snakes, TheOwnRollWalksClimbsAndIsReportedOnce) {
    runningMatch(1);
    // The arguments are the dice, the seat and the end cell. From cell 1 a 2 leads to 3, the foot
    // of a ladder to 21.
    roll(2, 0, 21);
    EXPECT_TRUE(screen()->dice->spinning());
    Engine::get().advance(0.1);
    EXPECT_EQ(board()->cellOf(0), 1);  // the pawn waits for the dice face
    Engine::get().advance(0.1);
    EXPECT_EQ(screen()->dice->face, 2);
    // The dice has stopped on its face, but nothing is reported until the pawn has finished its
    // walk.
    EXPECT_TRUE(sent("saveMove").empty());
    // Three step lengths and half a second cover the two cells and the climb.
    Engine::get().advance(3 * SnakeLadder_GameControl::kStep + 0.5);
    EXPECT_EQ(board()->cellOf(0), 21);
    ASSERT_EQ(sent("saveMove").size(), 1u);
    // The report holds the cell after the climb, 21, and not the foot of the ladder, 3.
    EXPECT_EQ(sent("saveMove")[0].dump(), R"({"movePos":21})");
}

TEST_F(Snakes, WhoReportsARoll) {
    // A pawn at 0 needs a 1 to enter, so a 2 leaves it there, and that roll is still reported, as
    // 0. From 20 a 3 reaches 23, where the snake leads down to 5. The last two rows expect no
    // report: the client answers only for its own seat, and not when the server made the move.
    const struct {
        const char* name;
        int start, dice, si;
        bool autoMove;
        std::vector<int> reports;
    } cases[] = {
        {"off the board, a 2 reports 0", 0, 2, 0, false, {0}}, {"entering on a 1 reports 1", 0, 1, 0, false, {1}},
        {"the snake at 23 reports 5", 20, 3, 0, false, {5}},   {"the server's own roll", 20, 3, 0, true, {}},
        {"the opponent's roll", 20, 3, 1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reports of the earlier rows must go first, or they would be counted in this one.
        link->sent.clear();
        // Both pawns start on the same cell, so the row that rolls for seat 1 begins at 20 too.
        runningMatch(c.start, c.start);
        // The end cell comes from the shared rules, so the message agrees with what the board
        // works out for itself.
        roll(c.dice, c.si, SnakeRules::move(c.start, c.dice).end, c.autoMove);
        Engine::get().advance(3);
        std::vector<int> got;
        for (const Json& s : sent("saveMove")) got.push_back(s["movePos"].get<int>());
        EXPECT_EQ(got, c.reports);
        // The pawn walks in every row, also where nothing is reported.
        EXPECT_EQ(board()->cellOf(c.si), SnakeRules::move(c.start, c.dice).end);
    }
}

TEST_F(Snakes, ARollDuringAWalkIsPlayedAfterItByItsOwnSeat) {
    runningMatch(10, 30);
    // The message names 16, the foot of the ladder, yet the pawn ends on 26 below: the board works
    // out the climb from the pawn's cell and the dice.
    roll(6, 0, 16);
    Engine::get().advance(0.5);  // my pawn is walking
    ASSERT_TRUE(board()->isMoving());
    roll(2, 1, 32);  // the opponent's roll arrives meanwhile
    Engine::get().advance(0.5);
    // One second after the first roll the opponent's pawn has not moved, so its roll is held back
    // and not played alongside.
    EXPECT_EQ(board()->cellOf(1), 30);  // waits for the walk
    Engine::get().advance(4);
    EXPECT_EQ(board()->cellOf(0), 26);  // 16 is a ladder to 26
    EXPECT_EQ(board()->cellOf(1), 48);  // 32 is a ladder to 48
    // Two rolls were played but only one is reported. The held roll keeps its own seat, so the
    // opponent's 48 is never sent as mine.
    ASSERT_EQ(sent("saveMove").size(), 1u);
    EXPECT_EQ(sent("saveMove")[0]["movePos"], 26);
}

TEST_F(Snakes, ARollWithoutAFaceOrASeatIsIgnored) {
    runningMatch(5);
    // Each roll breaks one condition: 0 and 7 are no dice faces, nobody holds seat 9, and the last
    // message has no fields at all.
    roll(0, 0, 5);
    roll(7, 0, 5);
    roll(3, 9, 5);
    feed("rotateDice", Json::object());
    // Two seconds give a roll that was wrongly accepted time to move the pawn or send a report.
    Engine::get().advance(2);
    EXPECT_EQ(board()->cellOf(0), 5);
    EXPECT_FALSE(board()->isMoving());
    EXPECT_TRUE(sent("saveMove").empty());
}

TEST_F(Snakes, TimeOutTakesALifeAndShowsTheBanner) {
    runningMatch();
    feed("TUT", {{"si", 0}, {"TCount", 2}});
    // Lives count down from five: 5 - 2 missed turns leaves 3, and for seat 1 below 5 - 1 leaves
    // 4.
    EXPECT_EQ(screen()->seatView(0)->lifeCount, 3);
    EXPECT_TRUE(screen()->seatView(0)->autoShown);
    EXPECT_TRUE(screen()->TimeOutObj->isVisibleTo(screen()));
    // The banner and the seat's auto mark clear by themselves after about two seconds, with no
    // message from the server.
    Engine::get().advance(2.1);
    EXPECT_FALSE(screen()->TimeOutObj->isVisibleTo(screen()));
    EXPECT_FALSE(screen()->seatView(0)->autoShown);
    feed("TUT", {{"si", 1}, {"TCount", 1}});
    EXPECT_EQ(screen()->seatView(1)->lifeCount, 4);
    // An opponent's time-out costs a life in its own view but does not raise the banner.
    EXPECT_FALSE(screen()->TimeOutObj->isVisibleTo(screen()));
}

TEST_F(Snakes, FourSeatsGetFourViewsAroundTheBoard) {
    feed("GT", table(4, Json::array({seat("a", 0), seat("b", 1), seat("me", 2), seat("d", 3)})));
    ASSERT_EQ(screen()->playersData.size(), 4u);
    // The own player always takes view 0 and the others follow in seat order: view = (seat - own
    // seat + 4) % 4. With "me" in seat 2, seat 3 goes to view 1, seat 0 to view 2 and seat 1 to
    // view 3.
    EXPECT_EQ(screen()->players[0]->_player._id, "me");
    EXPECT_EQ(screen()->players[1]->_player._id, "d");
    EXPECT_EQ(screen()->players[2]->_player._id, "a");
    EXPECT_EQ(screen()->players[3]->_player._id, "b");
    feed("RTS", {{"rts", 1}, {"qid", "Q"}});
    feed("CBV", {{"qid", "Q"}, {"bv", 50}, {"s", {0, 1, 2, 3}}});
    // Four boots of 50 make the pot of 200.
    EXPECT_DOUBLE_EQ(screen()->_tableAmount, 200);
    for (auto* v : screen()->playersData) EXPECT_DOUBLE_EQ(v->_player.chips, 950);
    // The message counts seats, not views: seat 3 is view 1 here, so that view must light up.
    feed("UTS", {{"nt", 3}, {"turnTime", 30}});
    EXPECT_TRUE(screen()->players[1]->isTurn);
    EXPECT_TRUE(screen()->players[1]->ringOn);
}

TEST_F(Snakes, RejoinPutsEveryPawnOnItsCellAndSpreadsSharedOnes) {
    // The "RoundStarted" state makes the snapshot restore a match in play. Two pawns share cell 45
    // and one is still at 0, off the board.
    feed("GT", table(4, Json::array({seat("me", 0, 37), seat("b", 1, 45), seat("c", 2, 45), seat("d", 3, 0)}),
                     "RoundStarted"));
    auto* b = board();
    EXPECT_EQ(b->cellOf(0), 37);
    EXPECT_EQ(b->cellOf(1), 45);
    EXPECT_EQ(b->cellOf(2), 45);
    EXPECT_EQ(b->cellOf(3), 0);
    // Pawns on a shared cell shrink to 0.8 and stand apart, so that both can be seen. A pawn alone
    // keeps its full size.
    EXPECT_DOUBLE_EQ(b->playersTokenList[1]->scale, 0.8);
    EXPECT_DOUBLE_EQ(b->playersTokenList[2]->scale, 0.8);
    EXPECT_NE(b->playersTokenList[1]->pos, b->playersTokenList[2]->pos);
    EXPECT_DOUBLE_EQ(b->playersTokenList[0]->scale, 1.0);
    // Cell 0 has no square on the board: each seat waits at its own start point.
    EXPECT_EQ(b->playersTokenList[3]->pos, b->startPoint(3));
    // One walks away: the other stands alone at full size after the next spread.
    feed("UTS", {{"nt", 1}, {"turnTime", 30}});
    roll(1, 1, 46);
    Engine::get().advance(1);
    EXPECT_DOUBLE_EQ(b->playersTokenList[2]->scale, 1.0);
    // The pawn left on 45 also moves back to the middle of the cell, not only to its full size.
    EXPECT_EQ(b->playersTokenList[2]->pos, b->cellPoint(45));
    shot("snakes_board_mid_match");
}

TEST_F(Snakes, ANewMatchSendsEveryPawnHome) {
    runningMatch(40, 60);
    // The countdown of the next match is enough to reset the pawns; no new snapshot is needed.
    feed("RTS", {{"rts", 3}, {"qid", "Q2"}});
    EXPECT_EQ(board()->cellOf(0), 0);
    EXPECT_EQ(board()->cellOf(1), 0);
}

TEST_F(Snakes, WinnerOpensTheResultsAfterHalfASecond) {
    runningMatch(97, 50);
    // The opponent's "chips" is text on purpose, to check that a balance without a number is
    // ignored.
    const Json result = {
        {"pi", Json::array({{{"_id", "me"},
                             {"si", 0},
                             {"name", "Asha"},
                             {"movePos", 100},
                             {"userWinnerChips", 180},
                             {"chips", 1180},
                             {"stat", {{"gamePlayed", 4}, {"gameWon", 1}, {"climbLadder", 7}, {"killedBySnake", 3}}}},
                            {{"_id", "op"}, {"si", 1}, {"name", "Op"}, {"movePos", 50}, {"chips", "lots"}}})}};
    const double opChips = screen()->seatView(1)->_player.chips;
    // The balance must be above zero to begin with, or a bad value read as 0 would pass unnoticed.
    ASSERT_GT(opChips, 0);
    feed("userWinner", result);
    // At 0.4 seconds the results are still held back, and at 0.6 they are open.
    Engine::get().advance(0.4);
    EXPECT_FALSE(SnakeLadder_ServerEvents::results());
    Engine::get().advance(0.2);
    ASSERT_TRUE(SnakeLadder_ServerEvents::results());
    SnakeLadder_WinUI* w = SnakeLadder_ServerEvents::results();
    EXPECT_TRUE(w->won);
    EXPECT_EQ(w->title->text(), "You Won");
    EXPECT_TRUE(w->lostBanner->isVisibleTo(w));  // the banner says "You Won"
    EXPECT_TRUE(w->particlesPlaying());
    EXPECT_EQ(w->renders[0]->playerName->text(), "Asha");
    EXPECT_EQ(w->renders[0]->chipsText->text(), "180");
    EXPECT_EQ(w->renders[1]->lbl->text(), "Lost");
    // The win just earned is added to the stored figure, 1 + 1 = 2, while the losses stay at 4 - 1
    // = 3.
    EXPECT_EQ(w->wonGame->text(), "2");
    EXPECT_EQ(w->loseGame->text(), "3");
    EXPECT_EQ(w->killByYou->text(), "7");
    EXPECT_EQ(w->yourKilled->text(), "3");  // snake bites: a count, with no sign
    EXPECT_EQ(w->mode->text(), "Room Code: 246810");
    // The results have a board of their own, filled from "movePos" in the message.
    EXPECT_EQ(w->board->cellOf(0), 100);
    EXPECT_DOUBLE_EQ(screen()->seatView(0)->_player.chips, 1180);
    EXPECT_DOUBLE_EQ(screen()->seatView(1)->_player.chips, opChips);  // no number, no new balance
    EXPECT_DOUBLE_EQ(screen()->_tableAmount, 0);
    Engine::get().advance(0.5);
    shot("snakes_results");

    // The server keeps the players at the table: the results close.
    feed("PlayAgain", Json::object());
    // Closing is not immediate, so the test lets it finish before it looks.
    settle(0.5);
    EXPECT_FALSE(SnakeLadder_ServerEvents::results());
}

TEST_F(Snakes, TheWinnerHeadsTheResultsAndEachPlayerReadsTheOutcome) {
    struct Case {
        const char* me;
        const char* title;
    };
    // The loser is listed first by the server; the winner "w" carries the prize.
    for (const Case& c : {Case{"l", "You Lost"}, Case{"w", "You Won"}}) {
        // The session id decides who is reading, so the same result is shown once to the loser and
        // once to the winner.
        gs->session().setId(c.me);
        Json loser = seat("l", 0, 60, "Lata");
        Json winner = seat("w", 1, 100, "Wasim");
        // The prize marks the winner. Wasim must come first although he is second in the list.
        winner["userWinnerChips"] = 180;
        auto* w = new SnakeLadder_WinUI(MainWindow::lobbyLayer());
        w->OpenWinUI({{"pi", Json::array({loser, winner})}}, true);
        EXPECT_EQ(w->renders[0]->playerName->text(), "Wasim") << c.me;
        EXPECT_EQ(w->renders[1]->playerName->text(), "Lata") << c.me;
        EXPECT_EQ(w->title->text(), c.title) << c.me;
        EXPECT_TRUE(w->title->isVisibleTo(w)) << c.me;
        // Each pass closes its own window, so the next one starts with none open.
        w->closeNow();
        settle(0.5);
    }
}

TEST_F(Snakes, ResultsThatArriveAsTheTableClosesOpenNothing) {
    runningMatch();
    feed("userWinner", {{"pi", Json::array({seat("me", 0)})}});
    // The table is left before the half second is over. The delayed opening must be dropped, or
    // the results would appear over the dashboard.
    GS::OpenScreenUI("Dashboard");
    Engine::get().advance(1);
    EXPECT_FALSE(SnakeLadder_ServerEvents::results());
}

TEST_F(Snakes, ResultsKeepToFourRowsAndARefillReplacesThem) {
    Json pi = Json::array();
    for (int i = 0; i < 3; ++i) pi.push_back(seat("p" + std::to_string(i), i, 10 + i));
    // Without "si" there is no seat to show, so this entry takes no row.
    pi.push_back({{"_id", "nosi"}, {"name", "No seat"}});  // no row
    // Three players and two leavers would make five rows, but only four fit: the first leaver gets
    // the last row and the second is cut.
    Json left = Json::array({seat("l1", 3, 0, "Gone"), seat("l2", 3, 0, "Robot")});
    left[1]["autoLeave"] = true;
    auto* w = new SnakeLadder_WinUI(MainWindow::lobbyLayer());
    w->OpenWinUI({{"privateTableCode", "999"}, {"pi", pi}, {"leaveUser", left}}, true);
    EXPECT_EQ(w->shownRows(), 4);
    EXPECT_EQ(w->renders[3]->lbl->text(), "Left");
    // The reader is not in the list at all, which counts as not having won.
    EXPECT_EQ(w->title->text(), "You Lost");
    EXPECT_TRUE(w->lostBanner->isVisibleTo(w));
    EXPECT_FALSE(w->dateTime->isVisibleTo(w));
    EXPECT_EQ(w->mode->text(), "Room Code: 999");
    EXPECT_TRUE(played.isEmpty());  // no sound in history mode
    // The same window is filled again, now with one player and the leaver marked "autoLeave", so
    // two rows remain and the label changes from "Left" to "Auto Exit".
    w->OpenWinUI({{"pi", Json::array({seat("x", 1, 5)})}, {"leaveUser", Json::array({left[1]})}}, true);
    EXPECT_EQ(w->shownRows(), 2);
    EXPECT_EQ(w->renders[0]->playerName->text(), "x");
    EXPECT_EQ(w->renders[1]->lbl->text(), "Auto Exit");
    // Seat 0 stood on cell 10 in the first fill, so a board that was not cleared would still show
    // it there.
    EXPECT_EQ(w->board->cellOf(0), 0);  // the earlier pawns are gone
    EXPECT_EQ(w->board->cellOf(1), 5);
}

TEST_F(Snakes, ResultsSoundSwitchIsThePlayersOneSetting) {
    gs->settings().setSound(true);
    int changes = 0;
    CoreEvents::settingsChanged().connect(gs.get(), [&] { ++changes; });
    auto* w = new SnakeLadder_WinUI(MainWindow::lobbyLayer());
    w->OpenWinUI({{"pi", Json::array({seat("x", 1, 5)})}}, true);
    w->onButton("sound");
    // Flipped through the shared switch, so it is saved like the settings panel's.
    EXPECT_FALSE(gs->settings().sound());
    // One tap must announce exactly one change.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(w->SoundOff->isVisibleTo(w));
    EXPECT_FALSE(w->SoundOn->isVisibleTo(w));
}

TEST_F(Snakes, HistoryReplyOfASnakeGameOpensItsResults) {
    // The reply goes in as a whole socket message, so the path that picks the results window by
    // the "game" name is tested too.
    gs->SocketHandler_OnSocketResponse(
        Json{{"en", "getCompleteGameHistory"},
             {"status", "success"},
             {"data", {{"game", "SnakesAndLadders"}, {"pi", Json::array({seat("me", 0, 9)})}}}});
    ASSERT_TRUE(SnakeLadder_ServerEvents::results());
    EXPECT_TRUE(SnakeLadder_ServerEvents::results()->isHistory);
    SnakeLadder_ServerEvents::results()->onButton("exit");
    // Closing a past game must not ask the server to leave a table.
    EXPECT_TRUE(sent("leaveTable").empty());
}

TEST_F(Snakes, LeavingTheResultsLeavesTheTableAndTheServerTakesThePlayerHome) {
    runningMatch();
    feed("userWinner", {{"pi", Json::array({seat("me", 0), seat("op", 1)})}});
    Engine::get().advance(0.6);
    ASSERT_TRUE(SnakeLadder_ServerEvents::results());
    SnakeLadder_ServerEvents::results()->OnClose();  // the back key, like "exit"
    // Closing the results only sends the request. The table screen stays until the server's own
    // "leaveTable" names this player.
    ASSERT_EQ(sent("leaveTable").size(), 1u);
    EXPECT_EQ(sent("leaveTable")[0].dump(), "{}");
    feed("leaveTable", {{"uid", "me"}, {"si", 0}});
    settle(0.3);
    EXPECT_FALSE(screen());
}

TEST_F(Snakes, AnotherPlayerLeavesAndTheServerClosesTheTable) {
    // With "op" as creator of a full table, the message that the creator will start is showing,
    // and it has to go once that player leaves.
    feed("GT", table(2, Json::array({seat("me", 0), seat("op", 1)}), "", "op"));
    feed("leaveTable", {{"uid", "op"}, {"si", 1}});
    EXPECT_EQ(screen()->playersData.size(), 1u);
    EXPECT_FALSE(room()->oppStartgameMsgTxt->isVisibleTo(room()));
    feed("leaveUserFromTb", Json::object());
    // The client answers the server's notice with a leave request of its own. Only the reply to
    // that raises the alert.
    ASSERT_EQ(sent("leaveTable").size(), 1u);
    feed("leaveTable", {{"uid", "me"}, {"si", 0}});
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->shownPanel(), alert()->bgAlert);
    EXPECT_EQ(alert()->Msg->text(), "Table Expired! Please Join Another One");
}

TEST_F(Snakes, ASeatTakenForMissedTurnsSaysWhyOverTheLobby) {
    runningMatch();
    // The "auto" flag tells a removal for missed turns from an ordinary leave and selects the
    // other text.
    feed("leaveTable", {{"uid", "me"}, {"si", 0}, {"auto", true}});
    settle(0.3);
    EXPECT_FALSE(screen());
    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->isVisible());
    EXPECT_EQ(alert()->shownPanel(), alert()->bgAlert);
    EXPECT_EQ(alert()->Msg->text(), "You missed 5 turns, so you were taken off the table.");
}

TEST_F(Snakes, RoomCodeCopiesWithItsToastAndTheWatcherSeesTheMark) {
    // Neither seat belongs to "me", which makes this client a watcher.
    feed("GT", table(2, Json::array({seat("a", 0), seat("b", 1)})));
    EXPECT_TRUE(screen()->watchingObj->isVisibleTo(screen()));
    EXPECT_EQ(screen()->privateTableTxt->text(), "CODE : 246810");
    screen()->onButton("private");
    // The clipboard's own notice first, then the table's.
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Copied Success");
    EXPECT_EQ(ToastPlugin::ToastHelper::pending(), 1);
    // A watcher reports nothing for seat 0.
    feed("UTS", {{"nt", 0}, {"turnTime", 30}});
    // A 1 that enters the board is reported when it is the own roll, so silence here comes from
    // watching and not from the dice.
    roll(1, 0, 1);
    Engine::get().advance(1);
    EXPECT_TRUE(sent("saveMove").empty());
}

TEST_F(Snakes, WaitingRoomPicture) {
    // Three players at a 4-seat table are enough to start, so Play is showing and takes part in
    // the layout check.
    feed("GT",
         table(4, Json::array({seat("me", 0, -1, "Asha"), seat("f1", 1, -1, "Farah"), seat("f2", 2, -1, "Kiran")})));
    Engine::get().advance(0.5);
    shot("snakes_waiting_room");
    // isVisible() needs every parent to be shown as well, which is stricter than isVisibleTo().
    ASSERT_TRUE(room()->btnPlay->isVisible());
    waitingfit::expectWholeAndApart(room(), win.get());
    win->resize(360, 640);
    Engine::get().advance(0.2);
    shot("snakes_waiting_room_360");
    waitingfit::expectWholeAndApart(room(), win.get());
}

TEST_F(Snakes, MidMatchAtTheSmallSizeShowsTheBoardAndEverySeatWhole) {
    win->resize(360, 640);
    // Two pawns share 45, so the small board also has to draw a spread cell.
    const int cells[] = {8, 45, 45, 64};
    feed("GT", table(4,
                     Json::array({seat("me", 0, cells[0], "Asha"), seat("b", 1, cells[1], "Farah"),
                                  seat("c", 2, cells[2], "Kiran"), seat("d", 3, cells[3], "Dev")}),
                     "RoundStarted"));
    feed("UTS", {{"nt", 0}, {"turnTime", 30}});
    Engine::get().advance(0.5);
    // Pending layout events must run before the positions are read, or the old geometry would be
    // measured.
    QCoreApplication::processEvents();
    shot("snakes_board_360");
    // Every pawn stands on its cell of the snapshot.
    for (int si = 0; si < 4; ++si) EXPECT_EQ(board()->cellOf(si), cells[si]) << "seat " << si;
    // The board and the four seats lie inside the small window, none over another.
    const QRect window = win->rect();
    // The parts have different parents, so their rectangles are mapped into the window before they
    // are compared.
    std::vector<std::pair<QString, QRect>> parts = {
        {"board", QRect(board()->mapTo(win.get(), QPoint(0, 0)), board()->size())}};
    for (int si = 0; si < 4; ++si) {
        QWidget* v = screen()->seatView(si);
        ASSERT_TRUE(v) << "seat " << si;
        EXPECT_TRUE(v->isVisible()) << "seat " << si;
        parts.push_back({QString("seat %1").arg(si), QRect(v->mapTo(win.get(), QPoint(0, 0)), v->size())});
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(window.contains(parts[i].second)) << qPrintable(parts[i].first);
        // Starting at i + 1 checks each pair once and never a part against itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].second.intersects(parts[j].second))
                << qPrintable(parts[i].first) << " covers " << qPrintable(parts[j].first);
    }
}

TEST_F(Snakes, AFloodOfRollsStaysBoundedAndInOrder) {
    runningMatch(10, 10);
    // No time passes between the rolls, so they all pile up behind the first. The end cell of 0
    // has no effect, as the dice alone moves the pawn.
    for (int i = 0; i < 200; ++i) roll(1, 1, 0);
    EXPECT_LE(board()->pendingMoves(), 16);
    // A minute is long enough for the queue to run empty. On its way the pawn passes the ladder
    // from 16 to 26, which carries it beyond 20.
    Engine::get().advance(60);
    // The first rolls were played one cell each, in order; the rest were dropped
    // (two hundred ones from cell 10 would have finished the board).
    EXPECT_GT(board()->cellOf(1), 20);
    EXPECT_LT(board()->cellOf(1), 100);
    EXPECT_FALSE(board()->isMoving());
    EXPECT_TRUE(sent("saveMove").empty());
}

TEST_F(Snakes, SnapshotStatesRestoreWhereTheTableStands) {
    // "Timer" 3 of the 10-second countdown has run: both countdowns show 7.
    Json t = table(2, Json::array({seat("me", 0), seat("op", 1)}), "RoundTimerStarted");
    t["Timer"] = 3;
    feed("GT", t);
    EXPECT_EQ(screen()->waitingLbl->text(), "Game starting in 7 second");
    EXPECT_EQ(room()->timerText->text(), "7");
    Json w = table(4, Json::array({seat("me", 0), seat("op", 1)}), "winnerDeclare");
    // The snapshot carries values in "ap" and "pv", yet the pot must read 0 in this state.
    w["ap"] = 4;
    w["pv"] = 500;
    feed("GT", w);
    EXPECT_EQ(screen()->waitingLbl->text(), "Wait for next round to start");
    EXPECT_DOUBLE_EQ(screen()->_tableAmount, 0);  // no pot at the end of a match
    feed("GT", table(2, Json::array({seat("me", 0)}), "-"));  // no state: seated, no room, no turn
    EXPECT_FALSE(room()->isOpened);
    EXPECT_FALSE(screen()->isMyTurn);
}

TEST_F(Snakes, PauseAfterAResumeClosesTheLink) {
    runningMatch();
    GS::OnApplicationPause()(true);  // a pause without a resume first keeps the link
    Engine::get().advance(1);
    EXPECT_EQ(link->closes, 0);
    GS::OnApplicationPause()(false);
    GS::OnApplicationPause()(true);
    Engine::get().advance(1);
    // One close is required and more are accepted.
    EXPECT_GE(link->closes, 1);
}

TEST_F(Snakes, EachSeatShowsItsPlayersCountryFlagOverItsPicture) {
    // The four seats cover a lower-case code, no code, an unknown code and an upper-case code. A
    // missing code falls back to "in", an unknown one shows no flag, and case does not matter.
    Json nepal = seat("a", 0), none = seat("me", 1), unknown = seat("c", 2), britain = seat("d", 3);
    nepal["countryCode"] = "np";
    unknown["countryCode"] = "zz";
    britain["countryCode"] = "GB";
    feed("GT", table(4, Json::array({nepal, none, unknown, britain}), "RoundStarted"));
    struct Case {
        const char* id;
        const char* flagOf;  // the code whose flag shows; null: none
    };
    for (const Case& c : {Case{"a", "np"}, Case{"me", "in"}, Case{"c", nullptr}, Case{"d", "gb"}}) {
        SCOPED_TRACE(c.id);
        SnakeLadder_SPlayer* v = nullptr;
        // The view is found by player id, because the own seat decides which view a player gets.
        for (auto* p : screen()->playersData)
            if (p->_player._id == c.id) v = p;
        ASSERT_TRUE(v);
        auto* shown = v->findChild<QLabel*>("countryFlag");
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->isVisibleTo(v), c.flagOf != nullptr);
        if (!c.flagOf) {
            EXPECT_TRUE(v->countryFlag.isNull());
            continue;
        }
        const QSize size = v->flagRect().toRect().size();
        // The expected flag is made at the same size, so the two images can be compared pixel by
        // pixel.
        EXPECT_EQ(v->countryFlag.toImage(), CountryCodes::flag(c.flagOf, size).toImage());
        // Drawn where it belongs, above the picture.
        const QImage seen = v->grab().toImage();
        const QImage own = v->countryFlag.toImage();
        const QRect r = v->flagRect().toRect();
        // A point a quarter of the way in lies clear of the flag's edges, where the picture below
        // could mix into the colour.
        const QPoint inFlag(r.width() / 4, r.height() / 4);
        // The point is in widget units. Each image has its own pixel ratio, so the point is scaled
        // separately for each.
        const QColor want = own.pixelColor(inFlag * v->countryFlag.devicePixelRatio());
        const QColor got = seen.pixelColor((r.topLeft() + inFlag) * seen.devicePixelRatio());
        // The same colour (the flag is drawn at a finer scale and smoothed down).
        EXPECT_LE(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                      std::abs(got.blue() - want.blue()),
                  60)
            << got.name().toStdString() << " vs " << want.name().toStdString();
    }
    for (const QSize size : {QSize(450, 800), QSize(360, 640)}) {
        win->resize(size);
        settle(0.5);
        // Only waiting layout requests are delivered, so the picture shows the new size. These
        // pictures are saved for viewing and nothing is compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        win->grab().save(testenv::artifactDir() + QString("/snakes_flags_%1.png").arg(size.width()));
    }
}
