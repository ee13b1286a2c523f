// The balance pushes read at the edge: a balance changes only with a number.
#include <gtest/gtest.h>

#include <string>

#include "core/BalancePush.h"

// The same text goes under all three keys, so a row checks chips, diamonds and cash together. Cash
// is counted in paise, hundredths of the amount: "12.5", quoted and with blanks around it, gives
// 12.5 chips but 1250 paise.
TEST(BalancePush, ABalanceIsThereOnlyWithANumber) {
    struct Case {
        std::string value;
        std::optional<double> count;  // as chips and as diamonds
        std::optional<qint64> paise;  // as cash
    } cases[]{
        {"250", 250, 25000},   {"\" 12.5 \"", 12.5, 1250}, {"0", 0, 0},           {"-3", -3, -300}, {"null", {}, {}},
        {"\"\"", {}, {}},      {"\"abc\"", {}, {}},        {"\"12abc\"", {}, {}}, {"true", {}, {}}, {"{}", {}, {}},
        {"[]", {}, {}},        {"1e300", {}, {}},  // past any balance
        {"\"1e400\"", {}, {}},  // infinite
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is pasted in as raw JSON, so a row decides its own type: 250 becomes a number,
        // "\"abc\"" a string, {} an object.
        const BalancePush p = BalancePush::from(
            Json::parse(R"({"chips":)" + c.value + R"(,"diamond":)" + c.value + R"(,"cash":)" + c.value + "}"));
        EXPECT_EQ(p.chips, c.count);
        EXPECT_EQ(p.diamonds, c.count);
        // This must stop the test on a mismatch: with cash read but none expected, the next step
        // would dereference an empty optional.
        ASSERT_EQ(p.cash.has_value(), c.paise.has_value());
        if (p.cash) {
            EXPECT_EQ(p.cash->inPaise(), *c.paise);
        }
    }
    // The document itself may be no object at all. Each of these leaves the balances unset, the
    // cause empty and the moved amount at zero.
    for (const char* data : {"{}", "[]", "null", "7", R"({"other":1})"}) {
        SCOPED_TRACE(data);
        const BalancePush p = BalancePush::from(Json::parse(data));
        EXPECT_FALSE(p.chips);
        EXPECT_FALSE(p.diamonds);
        EXPECT_FALSE(p.cash);
        EXPECT_TRUE(p.cause.isEmpty());
        EXPECT_EQ(p.moved, Money::Cash());
    }
}

TEST(BalancePush, WhatMovedTheCash) {
    struct Case {
        const char* data;
        const char* cause;
        qint64 movedPaise;
        bool winnings;
    } cases[]{
        {R"({"type":"userWinner","actionCash":40.04})", "userWinner", 4004, true},
        {R"({"type":"Withdrawal","actionCash":"-43.92"})", "Withdrawal", -4392, true},
        {R"({"type":"TransferToFriend","actionCash":26.26})", "TransferToFriend", 2626, true},
        {R"({"type":"Deposit","actionCash":100})", "Deposit", 10000, false},
        {R"({"type":"Bonus","actionCash":99})", "Bonus", 9900, false},
        {R"({"type":"userWinner","actionCash":"x"})", "userWinner", 0, true},  // unreadable: nothing moved
        {R"({"type":"userWinner"})", "userWinner", 0, true},
        {R"({"type":"userwinner","actionCash":5})", "userwinner", 500, false},  // the server's spelling only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const BalancePush p = BalancePush::from(Json::parse(c.data));
        EXPECT_EQ(p.cause, c.cause);
        EXPECT_EQ(p.moved.inPaise(), c.movedPaise);
        // The type alone decides this, not the amount: a "userWinner" with an unreadable or
        // missing actionCash still counts as moving winnings, by 0 paise.
        EXPECT_EQ(p.movesWinnings(), c.winnings);
    }
}
