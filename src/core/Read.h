#pragma once
// Readers of outside values (server JSON, stored texts). They never fail: a
// missing field gives the caller's fallback, a mistyped one reads as zero.
#include <climits>
#include <string>
#include <string_view>

#include <QColor>
#include <QDateTime>
#include <QString>

#include "platform/Json.h"

namespace Read {
// A field's name. A literal is looked up as it is and a QString through a copy
// on the stack, so a read makes no string: a table event reads a dozen fields.
class Key {
public:
    Key(const char* name) : view_(name) {}
    Key(const QString& name);
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    std::string_view view() const { return view_; }

private:
    char buf_[64];
    std::string wide_;
    std::string_view view_;
};
// A field's text; strings decoded, anything else as compact JSON; `fallback` when missing.
QString text(const Json& obj, const Key& key, const QString& fallback);
// A field's whole number (also from a string); 0 for a fraction or past the int range.
int integer(const Json& obj, const Key& key, int fallback);
// A field's number (also from a string); 0 when it is not one.
double number(const Json& obj, const Key& key, double fallback);
// True only for the JSON literal true; `fallback` when missing.
bool flag(const Json& obj, const Key& key, bool fallback);
// A string field's text as it lies in the value, quotes around it trimmed as
// text() trims them; empty when missing or not a string. Valid while `obj` is.
std::string_view view(const Json& obj, const Key& key);
// One array item or value read as the readers read fields.
QString valueText(const Json& v);
// A text's decimal number; 0 when not a number.
double parseNumber(const QString& text);
// A text's whole number; 0 when not a whole number.
qint64 parseWhole(const QString& text);
// The one conversion of an outside number to an integer: its whole part
// when it is finite and within [lo, hi], else `fallback`. A raw int() of
// an outside double is undefined past the int range.
int checkedInt(double v, int fallback, int lo = INT_MIN, int hi = INT_MAX);
// integer(), then checkedInt: `missing` when absent, `fallback` when outside [lo, hi].
int integerIn(const Json& obj, const Key& key, int missing, int lo, int hi, int fallback);
// A server date-time text (ISO 8601, with or without milliseconds and a zone); invalid when unreadable.
QDateTime dateTime(const QString& text);
// An "RRGGBBAA" colour; opaque white, with a log line, when unreadable.
QColor color(const QString& hex);
}  // namespace Read
