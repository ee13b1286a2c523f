// The defaulting JSON readers and the small formatting routines of GS.
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/GS.h"
#include "core/Language.h"
#include "platform/AppSettings.h"
#include "platform/Engine.h"

namespace {
// Keys are short plain names: compared through a copy on the stack, so a read
// makes no string.
const Json* field(const Json& obj, const QString& key) {
    // Anything but an object, null included, counts as having no such key, so the readers below
    // return their default.
    if (!obj.is_object()) return nullptr;
    char buf[64];
    std::string wide;
    // `k` only views `buf` or `wide`, which is why both are declared out here: they must outlive
    // the loop that compares against it.
    std::string_view k;
    // ASCII characters are one byte each in UTF-8, so they can be copied one for one; longer or
    // non-ASCII keys need the real conversion in the else branch.
    if (key.size() <= qsizetype(sizeof buf) &&
        std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (qsizetype i = 0; i < key.size(); ++i) buf[i] = char(key[i].unicode());
        k = std::string_view(buf, std::size_t(key.size()));
    } else {
        wide = key.toStdString();
        k = wide;
    }
    // A plain walk over the members instead of a lookup by key. The pointer returned points into
    // `obj` and is good only while that object lives unchanged.
    for (const auto& [name, value] : obj.get_ref<const Json::object_t&>())
        if (name == k) return &value;
    return nullptr;
}

// Removes every quote at both ends, not just one pair. The result is a view into the caller's text
// and owns nothing.
std::string_view trimQuotes(std::string_view s) {
    while (!s.empty() && s.front() == '"') s.remove_prefix(1);
    while (!s.empty() && s.back() == '"') s.remove_suffix(1);
    return s;
}

// Blanks around it and a leading plus sign go; the rest must be the number.
std::string_view numberPart(std::string_view s) {
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are cut off first: "
    // +12 " becomes "12". A text of blanks alone gives an empty view, which readNumber refuses.
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    s = s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return s;
}

// True only when the whole text is one number that fits T. On "12abc" the parser has already
// stored 12 in `v` before the check on `p` fails, so callers must ignore `v` when this returns
// false.
template <typename T>
bool readNumber(std::string_view text, T& v) {
    const std::string_view s = numberPart(text);
    if (s.empty()) return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

double decimalText(std::string_view text) {
    double v = 0;
    // The parser also accepts "inf" and "nan", hence the finite check. These, unreadable text and
    // overflow such as "1e999" all read as 0.
    return readNumber(text, v) && std::isfinite(v) ? v : 0;
}

// Integers only: "12.5" stops at the point and "1e3" at the letter, so both read as 0, as does
// anything past 64 bits.
qint64 wholeText(std::string_view text) {
    qint64 v = 0;
    return readNumber(text, v) ? v : 0;
}

// A JSON string's text, quotes around it trimmed as the readers always have.
std::string_view stringOf(const Json& v) { return trimQuotes(v.get_ref<const std::string&>()); }
}  // namespace

// A value's text as the readers see it: strings decoded, everything else as compact JSON.
QString GS::jsonText(const Json& v) {
    switch (v.type()) {
        case Json::value_t::string: {
            const std::string_view s = stringOf(v);
            return QString::fromUtf8(s.data(), qsizetype(s.size()));
        }
        case Json::value_t::number_integer:
            return QString::number(v.get<std::int64_t>());
        // Kept apart from the signed case so that values above the signed 64-bit maximum print
        // correctly.
        case Json::value_t::number_unsigned:
            return QString::number(v.get<std::uint64_t>());
        default: {
            // Fractions, booleans, null, arrays and objects end up here. The dump needs its own
            // variable because `s` is a view into it.
            const std::string text = v.dump();
            const std::string_view s = trimQuotes(text);
            return QString::fromUtf8(s.data(), qsizetype(s.size()));
        }
    }
}

// Takes exponents, so "1e3" gives 1000; empty or partly numeric text gives 0.
double GS::parseNumberText(const QString& text) { return decimalText(text.toStdString()); }

qint64 GS::parseInt64Text(const QString& text) { return wholeText(text.toStdString()); }

QString GS::STRING_ParseAndGetValue(const Json& obj, const QString& key, const QString& _defaultVal) {
    const Json* f = field(obj, key);
    // The default stands in for a missing key only. A key that is present with a JSON null yields
    // the text "null".
    return f ? jsonText(*f) : _defaultVal;
}

// Cuts the fraction toward zero, then accepts `lo` to `hi` inclusive: with a `hi` of 5, 5.9 passes
// as 5 and 6 gives the fallback. The comparison is done in double because casting an out-of-range
// value to int is undefined.
int GS::checkedInt(double v, int fallback, int lo, int hi) {
    if (!std::isfinite(v)) return fallback;
    const double w = std::trunc(v);
    return w < double(lo) || w > double(hi) ? fallback : int(w);
}

int GS::INT_ParseAndGetValue(const Json& obj, const QString& key, int _defaultVal) {
    const Json* f = field(obj, key);
    // Only a missing key gives the default; a value that is present but unusable gives 0.
    if (!f) return _defaultVal;
    // Whole numbers as they are, numbers in strings as their text says; a
    // fraction, or anything past the int range, reads as 0.
    qint64 v = 0;
    switch (f->type()) {
        case Json::value_t::number_integer:
            v = f->get<std::int64_t>();
            break;
        case Json::value_t::number_unsigned:
            // Checked while still unsigned: a value above the signed 64-bit maximum would turn
            // negative in the conversion and could slip past the range test at the end.
            v = f->get<std::uint64_t>() > std::uint64_t(INT32_MAX) ? 0 : qint64(f->get<std::uint64_t>());
            break;
        case Json::value_t::string:
            v = wholeText(stringOf(*f));
            break;
        default:
            return 0;
    }
    // Catches signed numbers and numeric strings alike: "3000000000" fits 64 bits but not an int,
    // so it reads as 0.
    return v < INT32_MIN || v > INT32_MAX ? 0 : int(v);
}

int GS::INT_InRange(const Json& obj, const QString& key, int _defaultVal, int lo, int hi, int fallback) {
    // Overflow and unreadable values have already become 0 here, so they reach `fallback` only if
    // 0 lies outside `lo` to `hi`. The default is range-checked too: with 1 to 4 allowed, a
    // default of 9 gives `fallback`.
    return checkedInt(INT_ParseAndGetValue(obj, key, _defaultVal), fallback, lo, hi);
}

double GS::DOUBLE_ParseAndGetValue(const Json& obj, const QString& key, double _defaultVal) {
    const Json* f = field(obj, key);
    if (!f) return _defaultVal;
    // Unlike the int reader, this keeps fractions, but whole numbers beyond 2^53 may be rounded.
    // Booleans, null and containers read as 0.
    if (f->is_number()) return f->get<double>();
    return f->is_string() ? decimalText(stringOf(*f)) : 0;
}

bool GS::BOOL_ParseAndGetValue(const Json& obj, const QString& key, bool _defaultVal) {
    const Json* f = field(obj, key);
    if (!f) return _defaultVal;
    // Only the JSON literal true reads as true; a string holding it does not.
    return f->is_boolean() && f->get<bool>();
}

QString GS::FormatNumber(double Value) {
    // Handled first because std::to_chars would write "inf" and "nan" instead of these words.
    if (!std::isfinite(Value)) return Value > 0 ? "Infinity" : Value < 0 ? "-Infinity" : "NaN";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::general, 15);
    if (ec != std::errc()) return "0";
    // The buffer is not null-terminated, so the length has to come from `p`.
    QString s = QString::fromLatin1(buf, int(p - buf));
    s.replace('e', 'E');
    if (s == "-0") s = "0";
    return s;
}

QDateTime GS::readDateTime(const QString& text) {
    const QString t = text.trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate);
    return d;
}

QString GS::localDateText(const QString& text, const QString& format) {
    const QDateTime d = readDateTime(text);
    if (!d.isValid()) return {};
    // Qt reads a text without a zone as local time already, so the conversion only shifts texts
    // that carry a zone.
    return Language::locale().toString(d.toLocalTime(), format);
}

QString GS::GetFirstName(const QString& str) { return str.split(' ').value(0); }

QString GS::FirstLetterToUpper(const QString& str) {
    if (str.size() < 2) return str.toUpper();
    return str.left(1).toUpper() + str.mid(1);
}

namespace {
// Hours, minutes and seconds are remainders; callers must test `total` to notice a span longer
// than a day.
struct Span {
    qint64 total, h, m, s;
};
// Spans come from the server: anything past a century is shown as a century.
constexpr double kLongestSpan = 100.0 * 365 * 86400;
Span span(double seconds) {
    // Rounds down, so 59.9 s shows 59. For 93784 s (26 h 3 min 4 s), `total` stays 93784 while the
    // fields become 2, 3 and 4.
    const qint64 t = std::isfinite(seconds) ? qint64(std::floor(std::clamp(seconds, -kLongestSpan, kLongestSpan))) : 0;
    return {t, (t / 3600) % 24, (t / 60) % 60, t % 60};
}
QString d2(qint64 v) { return QString::number(v).rightJustified(2, '0'); }
// Over a day: the local date and time when the span ends.
QString later(double seconds, const char* fmt) {
    // Clamped again because this takes the raw seconds, not the Span.
    const qint64 s = std::isfinite(seconds) ? qint64(std::clamp(seconds, -kLongestSpan, kLongestSpan)) : 0;
    return Language::locale().toString(QDateTime::currentDateTime().addSecs(s), fmt);
}
}  // namespace

QString GS::getStringTimeSpan(double time_span) {
    const Span p = span(time_span);
    if (p.total > 86400) return later(time_span, "dd MMM, hh:mm AP");
    return d2(p.h) + "h: " + d2(p.m) + "m: " + d2(p.s) + "s";
}

QString GS::getStringTimeSpanWithSeconds(double time_span) {
    const Span p = span(time_span);
    if (p.total > 86400) return later(time_span, "dd MMM, hh:mm:ss AP");
    if (p.h == 0) return d2(p.m) + "m: " + d2(p.s) + "s";
    return d2(p.h) + "h: " + d2(p.m) + "m: " + d2(p.s) + "s";
}

QString GS::getStringTimeSpanWithSecondsWithoutHMS(double time_span) {
    const Span p = span(time_span);
    if (p.total > 86400) return later(time_span, "dd MMM, hh:mm:ss AP");
    if (p.h == 0) return d2(p.m) + ":" + d2(p.s);
    return d2(p.h) + ":" + d2(p.m) + ":" + d2(p.s);
}

QString GS::getMobileNumberXXXFormat(const QString& phoneNumber) {
    if (phoneNumber.size() < 4) return phoneNumber;
    // Two leading characters and one trailing one stay, so ten digits get seven X in between.
    return phoneNumber.left(2) + QString(phoneNumber.size() - 3, 'X') + phoneNumber.right(1);
}

QString GS::getStringifyURl(const QString& url) {
    QString u = url;
    u.remove("http:\\/\\/");
    u.remove('\\');
    u.replace(' ', "%20");
    if (!u.contains("http://")) u = "http://" + u;
    return u;
}

// Reads eight hex digits as red, green, blue, alpha, with no leading "#": "FF800040" gives 255,
// 128, 0, 64. Alpha comes last, unlike in Qt's own "#AARRGGBB" text.
QColor GS::HexToColor(const QString& hex) {
    bool ok = hex.size() == 8;
    int parts[4] = {};
    // `ok` starts as the length check, so a wrong length skips the loop and the first bad pair
    // ends it; both lead to opaque white.
    for (int i = 0; ok && i < 4; ++i) parts[i] = hex.mid(i * 2, 2).toInt(&ok, 16);
    if (!ok) {
        qWarning("Something Wrong with parse string to Hex !!");
        return QColor(255, 255, 255, 255);
    }
    return QColor(parts[0], parts[1], parts[2], parts[3]);
}

// Partners sit opposite each other: 0 with 2, 1 with 3. Seat 3 and any value outside 0 to 3 take
// the default branch.
int GS::GetPartnerSeatIndex(int si) {
    switch (si) {
        case 0:
            return 2;
        case 1:
            return 3;
        case 2:
            return 0;
        default:
            return 1;
    }
}

// Both limits belong to the lower level: 100 games is level 1, 101 to 400 level 2, 401 level 3.
int GS::getLevel(double totalPlayedGames) { return totalPlayedGames <= 100 ? 1 : totalPlayedGames <= 400 ? 2 : 3; }

// A cubic curve that starts at `p0` and ends at `p3`, with `p1` and `p2` only pulling on it. At t
// = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
QPointF GS::CalculateBezierPoint(double t, QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

std::vector<QPointF> GS::AddCurve(const std::vector<QPointF>& points, int segmentsCount) {
    std::vector<QPointF> out;
    // Exactly the first four points are used and further ones are ignored; too few points or no
    // segments give an empty path.
    if (points.size() < 4 || segmentsCount < 1) return out;
    for (int i = 0; i < segmentsCount; ++i) {
        // `segmentsCount` is the number of points returned, both ends included: 5 gives t = 0,
        // 0.25, 0.5, 0.75 and 1. A single point would divide by zero, so it takes the start of the
        // curve.
        const double t = segmentsCount == 1 ? 0 : double(i) / (segmentsCount - 1);
        out.push_back(CalculateBezierPoint(t, points[0], points[1], points[2], points[3]));
    }
    return out;
}

QString GS::getShareRateUrl() const {
    // Offline, or before the configuration arrives, shares carry the build's own link.
    if (_config && !_config->shareLink.isEmpty()) return _config->shareLink;
    return AppSettings::current().shareLink;
}

namespace {
// Counts a label up or down, one step a frame; the label's owner ends it.
Routine chipsAnimation(QPointer<QLabel> txt, double duration, double from, double to) {
    double t = 0;
    // A duration of zero or less skips the loop, and with it the division by `duration`, and goes
    // straight to the final value.
    while (t < duration) {
        co_await NextFrame{};
        // The label may be destroyed while the routine is suspended, so the QPointer is tested
        // after each wait and before the label is touched.
        if (!txt) co_return;
        t += Engine::get().deltaTime();
        // Capped at 1 so that a long last frame cannot overshoot. From 100 to 200 over 2 s, the
        // label shows 125 after 0.5 s.
        const double k = std::min(1.0, t / duration);
        txt->setText(QString::number(qint64(from + (to - from) * k)));
    }
    // Writes the exact target, free of rounding in the interpolation; the label is tested again
    // because the loop may not have run.
    if (txt) txt->setText(QString::number(qint64(to)));
}
}  // namespace

void GS::ChipsAnimation(QLabel* txt, double duration, double _from, double _to) {
    if (!txt) return;
    Engine::get().start(txt, chipsAnimation(txt, duration, _from, _to), "ChipsAnimation");
}
