// The defaulting JSON readers: a missing or mistyped field reads as a default,
// never as a failure.
#include "core/Read.h"

#include <QDebug>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
const Json* field(const Json& obj, const Read::Key& key) {
    if (!obj.is_object()) return nullptr;
    const std::string_view k = key.view();
    for (const auto& [name, value] : obj.get_ref<const Json::object_t&>())
        if (name == k) return &value;
    return nullptr;
}

std::string_view trimQuotes(std::string_view s) {
    while (!s.empty() && s.front() == '"') s.remove_prefix(1);
    while (!s.empty() && s.back() == '"') s.remove_suffix(1);
    return s;
}

// Blanks around it and a leading plus sign go; the rest must be the number.
std::string_view numberPart(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    s = s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return s;
}

template <typename T>
bool readNumber(std::string_view text, T& v) {
    const std::string_view s = numberPart(text);
    if (s.empty()) return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

double decimalText(std::string_view text) {
    double v = 0;
    return readNumber(text, v) && std::isfinite(v) ? v : 0;
}

qint64 wholeText(std::string_view text) {
    qint64 v = 0;
    return readNumber(text, v) ? v : 0;
}

// A JSON string's text, quotes around it trimmed as the readers always have.
std::string_view stringOf(const Json& v) { return trimQuotes(v.get_ref<const std::string&>()); }
}  // namespace

// Keys are short plain names: an ASCII one is copied on the stack.
Read::Key::Key(const QString& key) {
    if (key.size() <= qsizetype(sizeof buf_) &&
        std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (qsizetype i = 0; i < key.size(); ++i) buf_[i] = char(key[i].unicode());
        view_ = std::string_view(buf_, std::size_t(key.size()));
    } else {
        wide_ = key.toStdString();
        view_ = wide_;
    }
}

std::string_view Read::view(const Json& obj, const Key& key) {
    const Json* f = field(obj, key);
    return f && f->is_string() ? stringOf(*f) : std::string_view();
}

// A value's text as the readers see it: strings decoded, everything else as compact JSON.
QString Read::valueText(const Json& v) {
    switch (v.type()) {
        case Json::value_t::string: {
            const std::string_view s = stringOf(v);
            return QString::fromUtf8(s.data(), qsizetype(s.size()));
        }
        case Json::value_t::number_integer:
            return QString::number(v.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return QString::number(v.get<std::uint64_t>());
        default: {
            const std::string text = v.dump();
            const std::string_view s = trimQuotes(text);
            return QString::fromUtf8(s.data(), qsizetype(s.size()));
        }
    }
}

double Read::parseNumber(const QString& text) { return decimalText(text.toStdString()); }

qint64 Read::parseWhole(const QString& text) { return wholeText(text.toStdString()); }

QString Read::text(const Json& obj, const Key& key, const QString& fallback) {
    const Json* f = field(obj, key);
    return f ? valueText(*f) : fallback;
}

int Read::checkedInt(double v, int fallback, int lo, int hi) {
    if (!std::isfinite(v)) return fallback;
    const double w = std::trunc(v);
    return w < double(lo) || w > double(hi) ? fallback : int(w);
}

int Read::integer(const Json& obj, const Key& key, int fallback) {
    const Json* f = field(obj, key);
    if (!f) return fallback;
    // Whole numbers as they are, numbers in strings as their text says; a
    // fraction, or anything past the int range, reads as 0.
    qint64 v = 0;
    switch (f->type()) {
        case Json::value_t::number_integer:
            v = f->get<std::int64_t>();
            break;
        case Json::value_t::number_unsigned:
            v = f->get<std::uint64_t>() > std::uint64_t(INT32_MAX) ? 0 : qint64(f->get<std::uint64_t>());
            break;
        case Json::value_t::string:
            v = wholeText(stringOf(*f));
            break;
        default:
            return 0;
    }
    return v < INT32_MIN || v > INT32_MAX ? 0 : int(v);
}

int Read::integerIn(const Json& obj, const Key& key, int missing, int lo, int hi, int fallback) {
    return checkedInt(integer(obj, key, missing), fallback, lo, hi);
}

double Read::number(const Json& obj, const Key& key, double fallback) {
    const Json* f = field(obj, key);
    if (!f) return fallback;
    if (f->is_number()) return f->get<double>();
    return f->is_string() ? decimalText(stringOf(*f)) : 0;
}

bool Read::flag(const Json& obj, const Key& key, bool fallback) {
    const Json* f = field(obj, key);
    if (!f) return fallback;
    // Only the JSON literal true reads as true; a string holding it does not.
    return f->is_boolean() && f->get<bool>();
}

QDateTime Read::dateTime(const QString& text) {
    const QString t = text.trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate);
    return d;
}

QColor Read::color(const QString& hex) {
    bool ok = hex.size() == 8;
    int parts[4] = {};
    for (int i = 0; ok && i < 4; ++i) parts[i] = hex.mid(i * 2, 2).toInt(&ok, 16);
    if (!ok) {
        qWarning("Something Wrong with parse string to Hex !!");
        return QColor(255, 255, 255, 255);
    }
    return QColor(parts[0], parts[1], parts[2], parts[3]);
}
