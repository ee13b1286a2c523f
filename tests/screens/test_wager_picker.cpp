#include <QLabel>

#include "LobbyFixture.h"
#include "platform/Prefs.h"

class WagerTest : public LobbyTest {
protected:
    WagerUI* openPicker(const char* preset = "goti4") {
        press(dash->button(preset));
        return WagerUI::Inst;
    }
};

TEST_F(WagerTest, StakeDoublesOnlyWhileTheBalanceCoversTwiceTheStake) {
    struct Case {
        double chips;
        int presses;
        double stake;
    } cases[] = {{1899, 1, 950}, {1900, 1, 1900}, {3799, 3, 1900}, {7599, 3, 3800}, {7600, 3, 7600}, {1e9, 4, 15200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chips);
        gs->_myDetail.chips = c.chips;
        WagerUI* w = openPicker();
        for (int i = 0; i < c.presses; ++i) press(w->plusBtn);
        EXPECT_EQ(w->betValue, c.stake);
        EXPECT_EQ(w->bootAmount->text(), GS::FormatNumber(c.stake));
        EXPECT_FALSE(w->closing());  // no free-chips popup yet: the picker stays
        delete w;
    }
}

TEST_F(WagerTest, StakeHalvesDownToTheFloorOnly) {
    gs->_myDetail.chips = 10000;
    WagerUI* w = openPicker();
    press(w->plusBtn);
    press(w->plusBtn);
    EXPECT_EQ(w->betValue, 3800);
    press(w->minusBtn);
    EXPECT_EQ(w->betValue, 1900);
    press(w->minusBtn);
    press(w->minusBtn);
    EXPECT_EQ(w->betValue, 950);
    EXPECT_EQ(w->bootAmount->text(), "950");
}

TEST_F(WagerTest, WinIsThePotOfAllSeatsLessCommissionAndFollowsTheSeats) {
    Config cfg;
    cfg.commissionPer = 10;
    gs->_config = cfg;
    gs->_myDetail.chips = 10000;
    WagerUI* w = openPicker();
    EXPECT_EQ(w->winningAmount->text(), "1710");  // 950 x 2 x 0.9
    press(w->playerList[1]);
    EXPECT_EQ(w->maxSeat, 4);
    EXPECT_EQ(w->winningAmount->text(), "3420");
    press(w->plusBtn);
    EXPECT_EQ(w->winningAmount->text(), "6840");
    press(w->playerList[0]);
    EXPECT_EQ(w->winningAmount->text(), "3420");
    // Without a configuration nothing is taken.
    gs->_config.reset();
    press(w->playerList[1]);
    EXPECT_EQ(w->winningAmount->text(), "7600");
}

TEST_F(WagerTest, PlaySendsThePickersRequestForEachPresetAndMode) {
    struct Case {
        const char* preset;
        int modeIndex;
        int seatIndex;
        int colour;
        const char* wire;
    } cases[] = {
        {"goti3", 2, 0, 0,
         R"({"bv":950,"ms":2,"_ip":0,"gameType":"normal","modeType":1,"scoreBased":false,"timeBased":false,)"
         R"("gameTimer":300,"color":"blue","game":"ludo","gameMode":"quick"})"},
        {"goti3", 0, 1, 2,
         R"({"bv":950,"ms":4,"_ip":0,"gameType":"normal","modeType":3,"scoreBased":false,"timeBased":false,)"
         R"("gameTimer":300,"color":"red","game":"ludo","gameMode":"classic"})"},
        {"goti2", 1, 0, 3,
         R"({"bv":950,"ms":2,"_ip":0,"gameType":"normal","modeType":2,"scoreBased":false,"timeBased":false,)"
         R"("gameTimer":300,"color":"yellow","game":"ludo","gameMode":"populer"})"},
        {"scoreBase", 0, 0, 1,
         R"({"bv":950,"ms":2,"_ip":0,"gameType":"normal","modeType":4,"scoreBased":true,"timeBased":false,)"
         R"("gameTimer":300,"color":"green","game":"ludo","gameMode":"classic"})"},
        {"timeBase", 0, 0, 0,
         R"({"bv":950,"ms":2,"_ip":0,"gameType":"normal","modeType":4,"scoreBased":false,"timeBased":true,)"
         R"("gameTimer":300,"color":"blue","game":"ludo","gameMode":"classic"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " mode " + std::to_string(c.modeIndex));
        link->sent.clear();
        gs->myGotiColor = 0;
        WagerUI* w = openPicker(c.preset);
        press(w->selectModeBtn[c.modeIndex]);
        if (c.seatIndex != 0) press(w->playerList[c.seatIndex]);
        if (c.colour != 0) press(w->pownbtnList[c.colour]);
        press(w->playBtn);
        press(w->playBtn);  // a second tap while it closes sends nothing more
        const auto got = sent("selectTableAndJoin");
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].dump(), std::string(c.wire));
        Engine::get().advance(gs->screenTransition + 0.05);
        flushDeletes();
        EXPECT_TRUE(WagerUI::Inst.isNull());
    }
}

TEST_F(WagerTest, ItRidesTheBackStackAndClosesAfterItsFade) {
    WagerUI* w = openPicker();
    ASSERT_EQ(gs->screenUIStack.size(), 1u);
    EXPECT_EQ(gs->screenUIStack.back().data(), w);
    Engine::get().advance(gs->screenTransition + 0.05);
    EXPECT_DOUBLE_EQ(w->fade(), 1.0);
    press(w->closeBtn);
    EXPECT_TRUE(gs->screenUIStack.empty());
    Engine::get().advance(gs->screenTransition / 2);
    EXPECT_GT(w->fade(), 0.0);
    EXPECT_LT(w->fade(), 1.0);
    Engine::get().advance(gs->screenTransition);
    flushDeletes();
    EXPECT_TRUE(WagerUI::Inst.isNull());

    // The back key closes it the same way.
    w = openPicker();
    settle(gs->screenTransition + 0.05);
    backKey();
    EXPECT_TRUE(w->closing());
    EXPECT_TRUE(gs->screenUIStack.empty());
    settle(gs->screenTransition + 0.05);
    EXPECT_TRUE(WagerUI::Inst.isNull());
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(WagerTest, ChosenColourSurvivesARestartAndABadStoredValueIsClamped) {
    WagerUI* w = openPicker();
    press(w->pownbtnList[2]);
    EXPECT_EQ(gs->myGotiColor, 2);
    delete w;
    gs->onPauseResumeQuit();
    delete dash;
    gs.reset();

    gs = std::make_unique<GS>();
    makeDashboard();
    EXPECT_EQ(gs->myGotiColor, 2);
    w = openPicker();
    EXPECT_EQ(w->color, "red");
    EXPECT_FALSE(w->pownbtnList[2]->isEnabled());
    EXPECT_TRUE(w->checkedObj[2]->isVisibleTo(w->pownbtnList[2]));
    EXPECT_FALSE(w->unCheckedObj[2]->isVisibleTo(w->pownbtnList[2]));
    delete w;

    gs->myGotiColor = 9;
    w = openPicker();
    EXPECT_EQ(w->color, "yellow");
    EXPECT_EQ(gs->myGotiColor, 3);
    delete w;
}

TEST_F(WagerTest, CountersShowEachModesPlayers) {
    gs->playOnlineClassic = 11;
    gs->playOnlinePopuler = 22;
    gs->playOnlineQuick = 33;
    WagerUI* w = openPicker();
    EXPECT_EQ(w->classicCount->text(), "Players: 11");
    EXPECT_EQ(w->populerCount->text(), "Players: 22");
    EXPECT_EQ(w->quickCount->text(), "Players: 33");
}
