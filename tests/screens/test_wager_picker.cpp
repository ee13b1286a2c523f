/*
 * Drives the stake picker by its own buttons and checks the ladder of stakes, the winnings shown,
 * the join request and the way it closes. The tests reach it through openPicker, which presses a
 * preset's key on the dashboard and hands back the instance that press left in WagerUI::Inst.
 * Balance, stake lists, chosen colour and player counts live in the session and the commission in
 * the configuration, so a test sets them there and reads the result from the picker's labels and
 * buttons. A test that opens the picker twice first deletes the old one or runs its fade out, so
 * that Inst means the new one.
 */
#include <QLabel>

#include "LobbyFixture.h"
#include "core/Format.h"
#include "platform/Prefs.h"

class WagerTest : public LobbyTest {
protected:
    WagerUI* openPicker(const char* preset = "goti4") {
        press(dash->button(preset));
        return WagerUI::Inst;
    }
};

TEST_F(WagerTest, StakeStartsAtTheLowestAndStepsUpOnlyToWhatTheBalanceCovers) {
    // The ladder from the bottom is 10, 20, 50, 100, 200, 500, 950, 1900, 3800. With 499 chips
    // four presses reach 200 and the fifth is refused, as 500 is not covered; with 1899 the climb
    // ends at 950. Nine chips do not cover even the lowest stake, yet the picker still opens at
    // 10.
    struct Case {
        double chips;
        int presses;
        double stake;
    } cases[] = {{9, 1, 10}, {19, 1, 10}, {20, 1, 20}, {499, 5, 200}, {950, 8, 950}, {1899, 8, 950}, {1e9, 8, 3800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chips);
        gs->session().setChips(c.chips);
        WagerUI* w = openPicker();
        // The picker opens at the quick match's stake, with nothing below it.
        EXPECT_EQ(w->betValue, 10);
        EXPECT_FALSE(w->minusBtn->isEnabled());
        // "+" stays enabled even with 9 chips: a step the balance cannot cover is refused on the
        // press, not by greying the key.
        EXPECT_TRUE(w->plusBtn->isEnabled());
        for (int i = 0; i < c.presses; ++i) press(w->plusBtn);
        EXPECT_EQ(w->betValue, c.stake);
        EXPECT_EQ(w->bootAmount->text(), Format::number(c.stake));
        EXPECT_EQ(w->minusBtn->isEnabled(), c.stake > 10);
        EXPECT_FALSE(w->closing());  // no free-chips popup yet: the picker stays
        // Deleted at once, without the fade, so the next round opens a fresh picker that starts
        // from the lowest stake again.
        delete w;
    }
}

TEST_F(WagerTest, StakeStepsDownToTheLowestAndUpToTheHighest) {
    // Far above the highest stake, so the balance never limits a step and only the ends of the
    // ladder do.
    gs->session().setChips(1e12);
    WagerUI* w = openPicker();
    for (double want : {20, 50, 100}) {
        press(w->plusBtn);
        EXPECT_EQ(w->betValue, want);
    }
    // The fourth press comes at the lowest stake and must leave it at 10.
    for (double want : {50, 20, 10, 10}) {
        press(w->minusBtn);
        EXPECT_EQ(w->betValue, want);
    }
    EXPECT_EQ(w->bootAmount->text(), "10");
    EXPECT_FALSE(w->minusBtn->isEnabled());
    // Past 500 the stakes double from 950 up to the highest, where "+" stops.
    for (int i = 0; i < 40 && w->plusBtn->isEnabled(); ++i) press(w->plusBtn);
    EXPECT_FALSE(w->plusBtn->isEnabled());
    // 950 doubled thirteen times is 7,782,400. From 10 that takes six presses to 950 and thirteen
    // more, so the cap of 40 matters only if "+" never greys out.
    EXPECT_EQ(w->betValue, 950 * 8192);
    press(w->minusBtn);
    EXPECT_EQ(w->betValue, 950 * 4096);
    EXPECT_TRUE(w->plusBtn->isEnabled());
}

TEST_F(WagerTest, TheConfigurationsStakesForThePresetAreTheLadder) {
    // The list is out of order, holds 100 twice and has a negative stake. The ladder must come out
    // sorted, with the duplicate and the -5 dropped.
    gs->session().setTableKinds({{"one_goti", {500, 100, 2500, -5, 100}}, {"foure_goti", {}}});
    gs->session().setChips(600);
    WagerUI* w = openPicker("goti1");
    EXPECT_EQ(w->stakes(), (std::vector<double>{100, 500, 2500}));
    EXPECT_EQ(w->betValue, 100);
    EXPECT_FALSE(w->minusBtn->isEnabled());
    press(w->plusBtn);
    EXPECT_EQ(w->betValue, 500);
    press(w->plusBtn);  // 2500 is more than the balance
    EXPECT_EQ(w->betValue, 500);
    delete w;
    // A preset without stakes of its own takes the built-in ladder.
    WagerUI* four = openPicker("goti4");
    EXPECT_EQ(four->stakes().front(), 10);
}

TEST_F(WagerTest, WinIsThePotOfAllSeatsLessCommissionAndFollowsTheSeats) {
    Config cfg;
    cfg.commissionPer = 10;
    gs->setConfig(cfg);
    gs->session().setChips(10000);
    WagerUI* w = openPicker();
    EXPECT_EQ(w->winningAmount->text(), "18");  // 10 x 2 x 0.9
    press(w->playerList[1]);
    // Four seats at stake 10 give 10 x 4 x 0.9 = 36. At stake 20 that becomes 72, and back at two
    // seats 20 x 2 x 0.9 = 36 again.
    EXPECT_EQ(w->maxSeat, 4);
    EXPECT_EQ(w->winningAmount->text(), "36");
    press(w->plusBtn);
    EXPECT_EQ(w->winningAmount->text(), "72");
    press(w->playerList[0]);
    EXPECT_EQ(w->winningAmount->text(), "36");
    // Without a configuration nothing is taken.
    gs->setConfig(std::nullopt);
    press(w->playerList[1]);
    // The stake is still 20, so four seats make the whole 80.
    EXPECT_EQ(w->winningAmount->text(), "80");
}

TEST_F(WagerTest, PlaySendsThePickersRequestForEachPresetAndMode) {
    // seatIndex 0 stands for two seats and 1 for four. modeType depends on preset and mode
    // together: goti3 goes out as 3 with classic but as 1 with quick, while the score and time
    // presets send 4 and set their own flag.
    struct Case {
        const char* preset;
        int modeIndex;
        int seatIndex;
        int colour;
        const char* wire;
    } cases[] = {
        {"goti3", 2, 0, 0,
         R"({"bv":10,"ms":2,"_ip":0,"gameType":"normal","modeType":1,"scoreBased":false,"timeBased":false,)"
         R"("gameTimer":300,"color":"blue","game":"ludo","gameMode":"quick"})"},
        {"goti3", 0, 1, 2,
         R"({"bv":10,"ms":4,"_ip":0,"gameType":"normal","modeType":3,"scoreBased":false,"timeBased":false,)"
         R"("gameTimer":300,"color":"red","game":"ludo","gameMode":"classic"})"},
        {"goti2", 1, 0, 3,
         R"({"bv":10,"ms":2,"_ip":0,"gameType":"normal","modeType":2,"scoreBased":false,"timeBased":false,)"
         R"("gameTimer":300,"color":"yellow","game":"ludo","gameMode":"populer"})"},
        {"scoreBase", 0, 0, 1,
         R"({"bv":10,"ms":2,"_ip":0,"gameType":"normal","modeType":4,"scoreBased":true,"timeBased":false,)"
         R"("gameTimer":300,"color":"green","game":"ludo","gameMode":"classic"})"},
        {"timeBase", 0, 0, 0,
         R"({"bv":10,"ms":2,"_ip":0,"gameType":"normal","modeType":4,"scoreBased":false,"timeBased":true,)"
         R"("gameTimer":300,"color":"blue","game":"ludo","gameMode":"classic"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " mode " + std::to_string(c.modeIndex));
        link->sent.clear();
        // The colour is kept in the session, so without this reset a round would start with the
        // colour the previous one chose.
        gs->session().setPawnColor(0);
        WagerUI* w = openPicker(c.preset);
        press(w->selectModeBtn[c.modeIndex]);
        if (c.seatIndex != 0) press(w->playerList[c.seatIndex]);
        if (c.colour != 0) press(w->colorButtons[c.colour]);
        press(w->playBtn);
        press(w->playBtn);  // a second tap while it closes sends nothing more
        const auto got = sent("selectTableAndJoin");
        ASSERT_EQ(got.size(), 1u);
        // The whole text is compared, so the order of the keys and the way numbers are written
        // count as well as the values.
        EXPECT_EQ(got[0].dump(), std::string(c.wire));
        Engine::get().advance(gs->build().transition + 0.05);
        flushDeletes();
        EXPECT_TRUE(WagerUI::Inst.isNull());
    }
}

TEST_F(WagerTest, ItRidesTheBackStackAndClosesAfterItsFade) {
    WagerUI* w = openPicker();
    ASSERT_EQ(gs->screenUIStack.size(), 1u);
    EXPECT_EQ(gs->screenUIStack.back().data(), w);
    Engine::get().advance(gs->build().transition + 0.05);
    EXPECT_DOUBLE_EQ(w->fade(), 1.0);
    press(w->closeBtn);
    // The picker leaves the back stack on the press, while it is still fading on the screen.
    EXPECT_TRUE(gs->screenUIStack.empty());
    Engine::get().advance(gs->build().transition / 2);
    EXPECT_GT(w->fade(), 0.0);
    EXPECT_LT(w->fade(), 1.0);
    Engine::get().advance(gs->build().transition);
    flushDeletes();
    EXPECT_TRUE(WagerUI::Inst.isNull());

    // The back key closes it the same way.
    w = openPicker();
    settle(gs->build().transition + 0.05);
    backKey();
    EXPECT_TRUE(w->closing());
    EXPECT_TRUE(gs->screenUIStack.empty());
    settle(gs->build().transition + 0.05);
    EXPECT_TRUE(WagerUI::Inst.isNull());
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(WagerTest, ChosenColourSurvivesARestartAndABadStoredValueIsClamped) {
    WagerUI* w = openPicker();
    press(w->colorButtons[2]);
    EXPECT_EQ(gs->session().pawnColor(), 2);
    delete w;
    gs->onPauseResumeQuit();
    delete dash;
    // The old GS has to be gone before the new one is built. Assigning over it directly would
    // construct the second while the first was still alive.
    gs.reset();

    gs = std::make_unique<GS>();
    makeDashboard();
    EXPECT_EQ(gs->session().pawnColor(), 2);
    w = openPicker();
    EXPECT_EQ(w->color, "red");
    EXPECT_FALSE(w->colorButtons[2]->isEnabled());
    EXPECT_TRUE(w->checkedObj[2]->isVisibleTo(w->colorButtons[2]));
    EXPECT_FALSE(w->unCheckedObj[2]->isVisibleTo(w->colorButtons[2]));
    delete w;

    // The four colours have the indexes 0 to 3, so 9 ends up at the last one, yellow, and the
    // session then reads 3 too.
    gs->session().setPawnColor(9);
    w = openPicker();
    EXPECT_EQ(w->color, "yellow");
    EXPECT_EQ(gs->session().pawnColor(), 3);
    delete w;
}

TEST_F(WagerTest, CountersShowEachModesPlayers) {
    // Three different numbers, so that two counters swapped by mistake would show.
    gs->session().setCounts({.onlineClassic = 11, .onlinePopular = 22, .onlineQuick = 33});
    WagerUI* w = openPicker();
    EXPECT_EQ(w->classicCount->text(), "Players: 11");
    EXPECT_EQ(w->popularCount->text(), "Players: 22");
    EXPECT_EQ(w->quickCount->text(), "Players: 33");
}
