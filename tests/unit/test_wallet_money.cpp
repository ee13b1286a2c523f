// Amounts, shares, typed amounts, dates and statuses as the wallet shows them.
#include <gtest/gtest.h>

#include <clocale>

#include "platform/Money.h"
#include "wallet/WalletCommon.h"

TEST(Money, ShownExactlyInTheCLocaleAndGroupedTheIndianWay) {
    // A locale with a decimal comma must not leak into amounts.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // The last three digits form one group and the rest go in pairs: 1234567.5 becomes
    // 12,34,567.50. Rounding to two decimals comes first, and decimals that round to zero are
    // dropped, so 999.999 shows as 1,000 and 0.004 as 0. Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.30"},
        {1e6, "10,00,000"},
        {1e5, "1,00,000"},
        {99999, "99,999"},
        {1000, "1,000"},
        {100, "100"},
        {1234567.5, "12,34,567.50"},
        {123456789012, "1,23,45,67,89,012"},
        {-1234567, "-12,34,567"},
        {3, "3"},
        {2.5, "2.50"},
        {0, "0"},
        {-0.0, "0"},
        {999.999, "1,000"},
        {1234567.891, "12,34,567.89"},
        {-500, "-500"},
        {100.005, "100"},
        {12.3456, "12.35"},
        {0.004, "0"},
        {99.5, "99.50"},
    };
    for (const auto& [v, shown] : cases) EXPECT_EQ(Money::format(v).toStdString(), shown) << v;
    // The locale belongs to the whole process, so it is put back before other tests run.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(Money::rupees(250), QString::fromUtf8("₹250"));
    // An amount this large is written as plain digits without grouping.
    EXPECT_EQ(Money::format(1e20), "100000000000000000000");  // never an exponent
    EXPECT_EQ(Money::format(std::nan("")), "0");
}

TEST(Money, SharesOfTheCashBalance) {
    struct Case {
        double cash, winn;
        const char *deposited, *withdrawable;
        double barDeposited;
    };
    // Deposited is cash less winnings: 3 - 1 = 2, and 2 of 3 is 66.67%. An empty balance gives 0%
    // for both shares, with no division by zero.
    const Case cases[] = {
        {3, 1, "66.67%", "33.33%", 2.0 / 3},     {100, 25, "75%", "25%", 0.75}, {0, 0, "0%", "0%", 0},
        {0.3, 0.1, "66.67%", "33.33%", 2.0 / 3}, {150, 150, "0%", "100%", 0},
    };
    for (const auto& c : cases) {
        // Plain subtraction of 0.1 from 0.3 gives slightly less than 0.2 in binary, which is why
        // the difference goes through minus.
        const double dep = Money::minus(c.cash, c.winn);
        EXPECT_EQ(Money::percent(dep, c.cash).toStdString(), c.deposited) << c.cash << "/" << c.winn;
        EXPECT_EQ(Money::percent(c.winn, c.cash).toStdString(), c.withdrawable) << c.cash << "/" << c.winn;
        // Compared with a tolerance because 2/3 has no exact binary value.
        EXPECT_NEAR(Money::fraction(dep, c.cash), c.barDeposited, 1e-9);
    }
    EXPECT_EQ(Money::format(Money::minus(0.3, 0.1)), "0.20");
}

TEST(Money, TypedAmountsParseOnlyAsAWholeNumber) {
    // Spaces around the number are ignored and a minus is accepted, but a plus, a fraction or an
    // exponent is not. Zero is a real result, distinct from no result. Without a second argument
    // the largest accepted value is 2147483647.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"100abc", std::nullopt},
        {"1e3", std::nullopt},
        {"2147483648", std::nullopt},
        {"12.5", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {"0", 0},
        {"-5", -5},
        {" 150 ", 150},
        {"2147483647", 2147483647},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(Money::parseWhole(text), want) << text;
    // The second argument raises the upper limit, so the value refused above now parses.
    EXPECT_EQ(Money::parseWhole("2147483648", 9999999999LL), 2147483648LL);
}

TEST(Money, ServerAmountsReadToThePaisa) {
    // Results are in paise, rounded to the nearest: 12.345 becomes 1235. Numbers may also arrive
    // as text, where a plus sign and outer spaces are allowed. An amount too large to hold gives
    // no value: 9e18 rupees would be 9e20 paise, beyond 64 bits.
    const std::pair<Json, std::optional<qint64>> cases[] = {
        {Json(8.62), 862},
        {Json(-43.92), -4392},
        {Json(31), 3100},
        {Json(0.1 + 0.2), 30},
        {Json(12.345), 1235},
        {Json("26.26"), 2626},
        {Json(" 40.04 "), 4004},
        {Json("+5"), 500},
        {Json(std::uint64_t(7)), 700},
        {Json("40.04x"), std::nullopt},
        {Json(""), std::nullopt},
        {Json("1e400"), std::nullopt},
        {Json(1e300), std::nullopt},
        {Json(qint64(9'000'000'000'000'000'000)), std::nullopt},
        {Json(nullptr), std::nullopt},
        {Json(true), std::nullopt},
        {Json::array({1}), std::nullopt},
    };
    for (const auto& [v, paise] : cases) {
        const auto c = Money::cashOf(v);
        // Must stop the test on a mismatch, since the next step reads the expected value without
        // checking that it exists.
        ASSERT_EQ(c.has_value(), paise.has_value()) << v.dump();
        if (c) {
            EXPECT_EQ(c->inPaise(), *paise) << v.dump();
        }
    }
    // The fallback is returned in three situations: the value is unreadable, the key is missing,
    // or the container is not an object.
    const Json obj = {{"amount", "x"}, {"cash", 12.5}};
    const auto fallback = Money::Cash::whole(7);
    EXPECT_EQ(Money::readCash(obj, "cash").inPaise(), 1250);
    EXPECT_EQ(Money::readCash(obj, "amount", fallback), fallback);
    EXPECT_EQ(Money::readCash(obj, "missing", fallback), fallback);
    EXPECT_EQ(Money::readCash(Json::array(), "cash", fallback), fallback);
}

TEST(Money, BalancesAddExactlyAndGoOnTheWireAsTheyAre) {
    Money::Cash winn;
    // Summed in whole paise: 862 - 4392 + 2626 + 4004 = 3100, exactly 31 rupees. Adding the same
    // steps as doubles could leave a tiny remainder.
    for (double step : {8.62, -43.92, 26.26, 40.04}) winn += *Money::Cash::ofRupees(step);
    EXPECT_EQ(winn, Money::Cash::whole(31));
    // Equality of balances has to hold for ordering too, so a stake equal to the balance is not
    // taken as more than it.
    EXPECT_FALSE(winn < Money::Cash::whole(31));
    EXPECT_EQ(Money::rupees(winn), QString::fromUtf8("₹31"));
    EXPECT_EQ(Money::format(winn - *Money::Cash::ofRupees(0.5)), "30.50");
    // Whole rupees are written as an integer and other amounts with only the decimals they need.
    EXPECT_EQ(Money::toJson(winn).dump(), "31");
    EXPECT_EQ(Money::toJson(*Money::Cash::ofRupees(12.5)).dump(), "12.5");
    EXPECT_EQ(Money::toJson(*Money::Cash::ofRupees(-0.07)).dump(), "-0.07");
    EXPECT_EQ(Money::percent(*Money::Cash::ofRupees(0.1), *Money::Cash::ofRupees(0.3)), "33.33%");
    EXPECT_DOUBLE_EQ(Money::fraction(Money::Cash::whole(1), Money::Cash::whole(4)), 0.25);
    // A share of a zero total is 0.
    EXPECT_DOUBLE_EQ(Money::fraction(Money::Cash::whole(1), Money::Cash()), 0);
    // Sums stop at the limit instead of wrapping round.
    const auto top = Money::Cash::paise(Money::Cash::kLimit);
    EXPECT_EQ((top + top).inPaise(), Money::Cash::kLimit);
    // Starts from a default amount, which is zero, and subtracts twice to reach the lower limit,
    // the mirror of the upper one.
    EXPECT_EQ((Money::Cash() - top - top).inPaise(), -Money::Cash::kLimit);
    EXPECT_FALSE(Money::Cash::ofRupees(std::nan("")));
}

TEST(Money, AmountHandedToThePaymentApp) {
    // A whole amount gets two decimals, while a fractional one keeps its shortest form, so 99.5 is
    // not padded to 99.50.
    EXPECT_EQ(Money::paymentAmountText(250), "250.00");
    EXPECT_EQ(Money::paymentAmountText(99.5), "99.5");
    EXPECT_EQ(Money::paymentAmountText(150.25), "150.25");
}

TEST(WalletRows, DatesOnATwelveHourClockInTheDevicesZone) {
    // Offset of 5 hours 30 minutes in seconds. Passing the zone in keeps the results independent
    // of the machine: 15:07 UTC becomes 20:37, shown as 08:37.
    const QTimeZone ist(5 * 3600 + 1800);
    const QTimeZone utc(0);
    EXPECT_EQ(Wallet::shownDate("2024-03-05T15:07:00Z", utc), "03:07 | 05-Mar-2024");
    EXPECT_EQ(Wallet::shownDate("2024-03-05T15:07:00Z", ist), "08:37 | 05-Mar-2024");
    // The hour after midnight is written as 12, not 00, and fractions of a second are accepted.
    EXPECT_EQ(Wallet::shownDate("2024-03-05T00:15:00.250Z", utc), "12:15 | 05-Mar-2024");
    // 20:00 plus 5:30 passes midnight, so day, month and year must all move on with the time.
    EXPECT_EQ(Wallet::shownDate("2024-12-31T20:00:00Z", ist), "01:30 | 01-Jan-2025");
    for (const char* bad : {"", "yesterday", "2024-13-45T99:00:00Z"})
        EXPECT_EQ(Wallet::shownDate(bad, utc), "-") << bad;
}

TEST(WalletRows, StatusTonesAndMaskedDetails) {
    using T = Wallet::Tone;
    // Letter case is ignored. The word "payment" alone decides nothing: "payment done" is good,
    // "proceed for payment" is still neutral. An empty status is neutral as well.
    const std::pair<const char*, T> tones[] = {{"success", T::Good},
                                               {"SUCCESS", T::Good},
                                               {"pending", T::Neutral},
                                               {"Pending", T::Neutral},
                                               {"on hold", T::Neutral},
                                               {"rejected", T::Bad},
                                               {"cancelled", T::Bad},
                                               {"", T::Neutral},
                                               {"payment done", T::Good},
                                               {"Payment Done", T::Good},
                                               {"proceed for payment", T::Neutral}};
    for (const auto& [s, t] : tones) EXPECT_EQ(Wallet::statusTone(s), t) << s;
    // Shows the last four characters behind a fixed mask, so the length of the number is not
    // revealed. With fewer than four, none are shown.
    EXPECT_EQ(Wallet::maskedAccount("001122334455"), "xxxx4455");
    EXPECT_EQ(Wallet::maskedAccount("4455"), "xxxx4455");
    EXPECT_EQ(Wallet::maskedAccount("455"), "xxxx");
    EXPECT_EQ(Wallet::maskedAccount(""), "xxxx");
}

TEST(WalletRows, PictureAddressIsDecidedByItsScheme) {
    const QString base = "https://img.example/";
    // A stored name is joined to the base address and its space is percent-encoded; a full web
    // address ignores the base.
    EXPECT_EQ(Wallet::pictureAddress("uploads/qr 1.png", base), "https://img.example/uploads/qr%201.png");
    EXPECT_EQ(Wallet::pictureAddress("https://cdn.example/qr.png", base), "https://cdn.example/qr.png");
    // A name that merely contains the letters is still a name in the store.
    EXPECT_EQ(Wallet::pictureAddress("uploads/httpqr.png", base), "https://img.example/uploads/httpqr.png");
    // The name arrives with a JSON-style escaped slash, whose backslash has to be dropped before
    // joining.
    EXPECT_EQ(Wallet::pictureAddress("uploads\\/qr.png", base), "https://img.example/uploads/qr.png");
}
