#pragma once
// Rupee amounts, read and shown one way everywhere: rounded to the paisa from
// the exact binary value, printed in the C locale with the Indian grouping
// (lakhs and crores), whole amounts without decimals and any other with exactly
// two ("₹10,00,000", "₹12,34,567.50", "₹0.30"). Amounts typed by the player are whole rupees and parse only when
// the whole text is a number that fits.
#include <QString>
#include <optional>

namespace Money {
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
}  // namespace Money
