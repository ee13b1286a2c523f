#pragma once
// Small text formatters for what a player sees.
#include <QString>

namespace Format {
// A number as the server writes it: up to 15 digits, "E" exponents, no "-0".
QString number(double value);
// The first word of a full name.
QString firstName(const QString& str);
// The text with its first letter in capitals (a one-letter text all in capitals).
QString capitalized(const QString& str);
// "hh: mm: ss" with unit letters; past a day, the local date and time it ends.
QString timeSpan(double seconds);
// As timeSpan, the hours left out when there are none, seconds in the date past a day.
QString timeSpanSeconds(double seconds);
// As timeSpanSeconds, but a bare "mm:ss" / "hh:mm:ss" clock.
QString clock(double seconds);
// A server date-time text ("2024-03-05T14:07:00Z", with or without a zone) in the
// device's local time, printed with a Qt date format in the player's locale; "" when unreadable.
QString localDate(const QString& text, const QString& format);
// A phone number with all but its first two and last digits hidden.
QString maskedPhone(const QString& phoneNumber);
// A server link unescaped, spaces encoded, "http://" in front when missing.
QString link(const QString& url);
}  // namespace Format
