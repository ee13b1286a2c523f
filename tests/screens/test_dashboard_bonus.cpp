/*
 * Steps simulated time with Engine::advance to check how a bonus is requested, credited and shown.
 * UpdateUserChips runs as an Engine routine that sends collectBonus once the link and the login
 * allow it; PathAnimation flies sprites to a balance label and counts that label up. The session
 * holds the stored balance and DashboardDataUI copies it to the labels, so a test calls it after
 * setChips when the label has to start from the new value. Balances a test leaves alone start at
 * 5000 chips and 12 diamonds.
 */
#include <QLabel>

#include "LobbyFixture.h"
#include "core/Format.h"

using DashboardBonusTest = LobbyTest;

TEST_F(DashboardBonusTest, BonusWaitsForTheLinkAndTheLoginReplyThenSendsOnce) {
    link->connected = false;
    // The fraction is cut off, not rounded: 250.7 goes out as 250. False as the second argument
    // selects chips, true selects diamonds.
    Engine::get().start(dash, dash->UpdateUserChips(250.7, false), "UpdateUserChips");
    Engine::get().advance(5);
    EXPECT_EQ(requestCount(), 0);

    // Back up, but the re-login is still under way.
    link->connected = true;
    gs->session().setReloginSent(true);
    Engine::get().advance(2);
    EXPECT_EQ(requestCount(), 0);
    gs->session().setReloginSent(false);
    // This flag goes up right after the other drops, with no time advanced in between, so the
    // routine gets no moment in which both are clear.
    gs->session().setReconnecting(true);
    Engine::get().advance(2);
    EXPECT_EQ(requestCount(), 0);

    gs->session().setReconnecting(false);  // the login reply clears both
    // 0.15 s is far less than the usual one-second delay, so the waiting routine has to send soon
    // after the flags clear, not begin that delay again.
    Engine::get().advance(0.15);
    const auto got = sent("collectBonus");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].dump(), R"({"bonus":250,"type":"chips"})");
    Engine::get().advance(5);
    EXPECT_EQ(requestCount(), 1);
}

TEST_F(DashboardBonusTest, BonusIsSentAfterOneSecondWhenTheLinkIsUp) {
    Engine::get().start(dash, dash->UpdateUserChips(4, true), "UpdateUserChips");
    Engine::get().advance(0.9);
    EXPECT_EQ(requestCount(), 0);
    Engine::get().advance(0.2);
    const auto got = sent("collectBonus");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].dump(), R"({"bonus":4,"type":"diamonds"})");
}

// The stored balance is what the label shows: the reply credits the bonus unless
// a "UC" already did, and never a second time, whichever arrives first.
TEST_F(DashboardBonusTest, CollectedChipsAreCountedOnceWhateverTheOrderOfReplyAndBalance) {
    enum class UC { Before, During, Never };
    struct Case {
        const char* name;
        UC uc;
        const char* shownAtEnd;
        double balanceAtEnd;
    } cases[] = {
        {"balance push before the reply", UC::Before, "5250", 5250},
        {"balance push during the count-up", UC::During, "5250", 5250},
        {"no balance push", UC::Never, "5250", 5250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case credited; otherwise the second case would start at 5250
        // instead of 5000.
        gs->session().setChips(5000);
        dash->DashboardDataUI();
        Engine::get().start(dash, dash->UpdateUserChips(250, false), "UpdateUserChips");
        Engine::get().advance(1.2);
        if (c.uc == UC::Before) {
            gs->session().setChips(5250);
            dash->DashboardDataUI();
        }
        // The flag reads the other way round from UpdateUserChips: here true is chips. In the
        // first case 5250 is already stored, so the count must end there and not at 5500.
        dash->PathAnimation(250, true);
        Engine::get().advance(1.0);
        const double mid = dash->_userChip->text().toDouble();
        EXPECT_GE(mid, 5000);
        EXPECT_LE(mid, 5250);
        if (c.uc == UC::During) {
            gs->session().setChips(5250);
            dash->DashboardDataUI();
            EXPECT_EQ(dash->_userChip->text().toDouble(), mid);  // the count-up keeps its label
        }
        Engine::get().advance(1.2);
        EXPECT_EQ(dash->_userChip->text(), QString(c.shownAtEnd));
        EXPECT_EQ(gs->session().player().chips, c.balanceAtEnd);
        dash->DashboardDataUI();  // the next header refresh keeps the gain
        EXPECT_EQ(dash->_userChip->text(), QString(c.shownAtEnd));
        link->sent.clear();
    }
}

TEST_F(DashboardBonusTest, CollectedBonusTypeChoosesTheBalance) {
    // Only "chips" is chips; every other type is diamonds.
    struct Case {
        const char* type;
        double chips, diamonds;
    };
    for (const Case& c :
         {Case{"chips", 5030, 12}, Case{"diamonds", 5000, 42}, Case{"Chips", 5000, 42}, Case{"", 5000, 42}}) {
        SCOPED_TRACE(c.type);
        gs->session().setChips(5000);
        gs->session().setDiamonds(12);
        dash->DashboardDataUI();
        Json env = Json::parse(R"({"en":"collectBonus","status":"success","data":{"bonus":30}})");
        env["data"]["type"] = c.type;
        gs->SocketHandler_OnSocketResponse(env);
        // By 2.2 s the count-up has ended, so the label agrees with the stored balance: 5000 + 30
        // chips, or 12 + 30 diamonds.
        Engine::get().advance(2.2);
        EXPECT_EQ(gs->session().player().chips, c.chips);
        EXPECT_EQ(gs->session().player().diamond, c.diamonds);
        EXPECT_EQ(dash->_userChip->text(), Format::number(c.chips));
        EXPECT_EQ(dash->_userDiamonds->text(), Format::number(c.diamonds));
    }
}

TEST_F(DashboardBonusTest, CountUpKeepsEveryDigitOfLargeBalances) {
    gs->session().setChips(123456789);  // beyond what single precision holds exactly
    dash->DashboardDataUI();
    std::vector<double> seen;
    dash->PathAnimation(250, true);
    // 150 frames of 1/60 s make 2.5 s, longer than the count-up, so the samples run past its end.
    // In single precision the start would become 123456792 and the end 123457040.
    for (int i = 0; i < 150; ++i) {
        Engine::get().advance(1.0 / 60);
        seen.push_back(dash->_userChip->text().toDouble());
    }
    for (double v : seen) {
        EXPECT_GE(v, 123456789);
        EXPECT_LE(v, 123457039);
    }
    EXPECT_EQ(dash->_userChip->text(), "123457039");
}

TEST_F(DashboardBonusTest, FlightSendsFourteenSpritesATenthApartAlongTheRightPath) {
    GS::OnOpenUI()("Dashboard");
    ASSERT_EQ(dash->_freeCoins.size(), 20u);
    ASSERT_EQ(dash->_freeDiamonds.size(), 20u);
    // Both paths end on their balance label.
    const QPointF chip = dash->_userChip->mapTo(dash, dash->_userChip->rect().center());
    const QPointF dia = dash->_userDiamonds->mapTo(dash, dash->_userDiamonds->rect().center());
    EXPECT_LT(QLineF(dash->_freeCoins.back(), chip).length(), 2.0);
    EXPECT_LT(QLineF(dash->_freeDiamonds.back(), dia).length(), 2.0);

    dash->PathAnimation(4, false);
    EXPECT_EQ(dash->flyingSprites(), 1);
    // One sprite leaves at once and another every 0.1 s, so 0.5 s adds five and makes six. At 1.55
    // s all fourteen have left, the last at 1.3 s, and the first has not yet been removed.
    Engine::get().advance(0.55);
    EXPECT_EQ(dash->flyingSprites(), 6);
    Engine::get().advance(1.0);
    EXPECT_EQ(dash->flyingSprites(), 14);
    Engine::get().advance(2.2);
    flushDeletes();
    EXPECT_EQ(dash->flyingSprites(), 0);
    // Diamonds counted on the diamond label; chips untouched.
    EXPECT_EQ(dash->_userDiamonds->text(), "16");
    EXPECT_EQ(dash->_userChip->text(), "5000");
}

TEST_F(DashboardBonusTest, ABonusBelowOneStartsNothing) {
    dash->DashboardDataUI();
    dash->PathAnimation(0, true);
    Engine::get().advance(0.5);
    EXPECT_EQ(dash->flyingSprites(), 0);
    EXPECT_EQ(dash->_userChip->text(), "5000");
}

TEST_F(DashboardBonusTest, ASecondRewardDuringTheCountUpEndsOnTheLatestBalance) {
    dash->DashboardDataUI();
    dash->PathAnimation(250, true);
    Engine::get().advance(0.5);
    gs->session().setChips(5250);  // the server credits the first
    dash->DashboardDataUI();
    dash->PathAnimation(250, true);  // and a second reward arrives meanwhile
    // The first count-up would now be 2.05 s old; the second is 1.55 s old and runs from 5250
    // towards 5500, so a value below 5500 shows it is still counting.
    Engine::get().advance(1.55);  // past the end the first count-up had
    const double mid = dash->_userChip->text().toDouble();
    EXPECT_GE(mid, 5250);
    EXPECT_LT(mid, 5500);
    dash->DashboardDataUI();  // the second count-up still owns the label
    EXPECT_EQ(dash->_userChip->text().toDouble(), mid);
    // No refresh follows, so the count-up itself has to land on the stored 5500, without adding
    // the reward again to make 5750.
    gs->session().setChips(5500);
    Engine::get().advance(1.0);
    EXPECT_EQ(dash->_userChip->text(), "5500");
}
