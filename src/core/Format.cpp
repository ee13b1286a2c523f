// The small text formatters: numbers, names, time spans, dates, phone numbers, links.
#include "core/Format.h"

#include <QDateTime>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Language.h"
#include "core/Read.h"

// Fifteen significant digits drop binary rounding noise, so 0.1 + 0.2 prints as 0.3, while 1e15 no
// longer fits plain notation and prints as 1E+15.
QString Format::number(double value) {
    if (!std::isfinite(value)) return value > 0 ? "Infinity" : value < 0 ? "-Infinity" : "NaN";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc()) return "0";
    QString s = QString::fromLatin1(buf, int(p - buf));
    s.replace('e', 'E');
    if (s == "-0") s = "0";
    return s;
}

QString Format::localDate(const QString& text, const QString& format) {
    const QDateTime d = Read::dateTime(text);
    // An unreadable date gives an empty text, so the caller has to handle a blank.
    if (!d.isValid()) return {};
    return Language::locale().toString(d.toLocalTime(), format);
}

QString Format::firstName(const QString& str) { return str.split(' ').value(0); }

QString Format::capitalized(const QString& str) {
    if (str.size() < 2) return str.toUpper();
    return str.left(1).toUpper() + str.mid(1);
}

namespace {
// `total` keeps the whole span, while `h` wraps at 24, so the fields alone cannot show a span past
// a day.
struct Span {
    qint64 total, h, m, s;
};
// Spans come from the server: anything past a century is shown as a century.
constexpr double kLongestSpan = 100.0 * 365 * 86400;
Span span(double seconds) {
    // The clamp comes before the cast because converting an out-of-range double to an integer is
    // undefined; NaN and infinities count as 0.
    const qint64 t = std::isfinite(seconds) ? qint64(std::floor(std::clamp(seconds, -kLongestSpan, kLongestSpan))) : 0;
    return {t, (t / 3600) % 24, (t / 60) % 60, t % 60};
}
QString d2(qint64 v) { return QString::number(v).rightJustified(2, '0'); }
// Over a day: the local date and time when the span ends.
QString later(double seconds, const char* fmt) {
    const qint64 s = std::isfinite(seconds) ? qint64(std::clamp(seconds, -kLongestSpan, kLongestSpan)) : 0;
    return Language::locale().toString(QDateTime::currentDateTime().addSecs(s), fmt);
}
}  // namespace

QString Format::timeSpan(double seconds) {
    const Span p = span(seconds);
    // Past a day `h` has wrapped (90000 s would read as 01h), so the end date is shown instead.
    if (p.total > 86400) return later(seconds, "dd MMM, hh:mm AP");
    return d2(p.h) + "h: " + d2(p.m) + "m: " + d2(p.s) + "s";
}

QString Format::timeSpanSeconds(double seconds) {
    const Span p = span(seconds);
    if (p.total > 86400) return later(seconds, "dd MMM, hh:mm:ss AP");
    // For example, 125 s gives "02m: 05s", and 3725 s goes on to "01h: 02m: 05s".
    if (p.h == 0) return d2(p.m) + "m: " + d2(p.s) + "s";
    return d2(p.h) + "h: " + d2(p.m) + "m: " + d2(p.s) + "s";
}

QString Format::clock(double seconds) {
    const Span p = span(seconds);
    if (p.total > 86400) return later(seconds, "dd MMM, hh:mm:ss AP");
    if (p.h == 0) return d2(p.m) + ":" + d2(p.s);
    return d2(p.h) + ":" + d2(p.m) + ":" + d2(p.s);
}

QString Format::maskedPhone(const QString& phoneNumber) {
    // Texts under four characters come back unmasked; from four on, the X count below is at least
    // 1, and the length never changes.
    if (phoneNumber.size() < 4) return phoneNumber;
    return phoneNumber.left(2) + QString(phoneNumber.size() - 3, 'X') + phoneNumber.right(1);
}

QString Format::link(const QString& url) {
    QString u = url;
    u.remove("http:\\/\\/");
    u.remove('\\');
    u.replace(' ', "%20");
    if (!u.contains("http://")) u = "http://" + u;
    return u;
}
