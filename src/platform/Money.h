#pragma once
// Rupee amounts, read and shown one way everywhere: rounded to the paisa from
// the exact binary value, printed in the C locale with the Indian grouping
// (lakhs and crores), whole amounts without decimals and any other with exactly
// two ("₹10,00,000", "₹12,34,567.50", "₹0.30"). Amounts typed by the player are whole rupees and parse only when
// the whole text is a number that fits.
#include <QString>
#include <compare>
#include <optional>

#include "platform/Json.h"

namespace Money {
// A rupee amount held exactly, in whole paise: balances add, subtract and
// compare without the drift of a running double (8.62 − 43.92 + 26.26 + 40.04
// is 31, not 30.999999999999996). Kept within ±10^15 paise, where the shown
// text and the wire number round-trip exactly; sums saturate there.
class Cash {
public:
    static constexpr qint64 kLimit = 1'000'000'000'000'000;  // paise

    constexpr Cash() = default;
    static constexpr Cash paise(qint64 p) {
        Cash c;
        c.p_ = p > kLimit ? kLimit : p < -kLimit ? -kLimit : p;
        return c;
    }
    // Rounded to the paisa from the number's exact binary value, like its shown
    // text; nothing for NaN, infinities and amounts past the limit.
    static std::optional<Cash> ofRupees(double rupees);
    static constexpr Cash whole(qint64 rupees) {
        return paise(rupees > kLimit / 100 ? kLimit : rupees < -kLimit / 100 ? -kLimit : rupees * 100);
    }

    constexpr qint64 inPaise() const { return p_; }
    // For drawing only (bars, the shared format): exact to the paisa within the limit.
    double rupees() const { return double(p_) / 100.0; }
    constexpr bool isWhole() const { return p_ % 100 == 0; }

    constexpr Cash operator+(Cash o) const { return paise(p_ + o.p_); }
    constexpr Cash operator-(Cash o) const { return paise(p_ - o.p_); }
    constexpr Cash& operator+=(Cash o) { return *this = *this + o; }
    constexpr Cash& operator-=(Cash o) { return *this = *this - o; }
    constexpr auto operator<=>(const Cash&) const = default;

private:
    qint64 p_ = 0;
};

// An amount from a server value: a JSON number, or a text holding one (blanks
// around it allowed). Nothing for anything else or an amount past the limit.
std::optional<Cash> cashOf(const Json& value);
// obj[key] read by cashOf; `fallback` when the key is missing or unreadable.
Cash readCash(const Json& obj, const char* key, Cash fallback = {});
// The amount on the wire: a whole number when it is whole (900, not 900.0),
// otherwise the rupees with their paise (12.5).
Json toJson(Cash amount);

// "1,250" / "12.50" / "-3"; the same digits the server's number carries, to the paisa.
QString format(double rupees);
// "₹" before format().
QString rupees(double amount);
// part * 100 / whole as shown beside a bar: "25%", "33.33%"; "0%" when whole is not positive.
QString percent(double part, double whole);
// The share as a fraction 0..1 for a bar (0 when whole is not positive).
double fraction(double part, double whole);
// whole − part without binary drift (0.3 − 0.1 is 0.2).
double minus(double whole, double part);
// A typed whole amount: optional blanks around an optional '-' and digits only,
// no larger than `max`. "100abc", "1e3", "2147483648" and "" give nothing.
std::optional<qint64> parseWhole(const QString& text, qint64 max = 2147483647);
// The number's shortest decimal text with ".00" added to a whole number
// (100 -> "100.00", 150.5 -> "150.5"): the amount a payment app is handed.
QString paymentAmountText(double amount);

// The same texts and shares for an exact amount.
QString format(Cash amount);
QString rupees(Cash amount);
QString percent(Cash part, Cash whole);
double fraction(Cash part, Cash whole);
}  // namespace Money
