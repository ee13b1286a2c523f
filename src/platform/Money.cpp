/*
 * Converts rupee amounts between doubles, JSON, typed text, exact paise and display text.
 * Formatting, shares, subtraction and Cash::ofRupees take their doubles through toPaise, so they
 * agree on rounding. cashOf reads a JSON value and readCash adds a fallback to it. The Cash
 * overloads at the end mostly convert to rupees and reuse the double versions.
 */
#include "platform/Money.h"

#include <QDebug>
#include <charconv>
#include <cmath>
#include <string>

namespace {
// Separators in the integer digits the Indian way: the last three digits, then
// pairs (12,34,567; 1,00,000), in every language.
std::string grouped(const std::string& digits) {
    std::string out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        const int left = n - i;  // digits from here to the end
        // For 1234567 commas fall where 5 and 3 digits are left. Without i > 0, 12345 would start
        // with a comma, since 5 digits are left at once.
        if (i > 0 && left >= 3 && (left == 3 || (left - 3) % 2 == 0)) out += ',';
        out += digits[size_t(i)];
    }
    return out;
}

// Paise from rupees, rounded from the exact binary value (to_chars rounds
// correctly, so 0.1 + 0.2 gives 30 and 2.675 gives 267 like its printed text).
bool toPaise(double v, long long& paise) {
    // Below 1e15 rupees the paise stay below 1e17, which fits a long long.
    if (!std::isfinite(v) || std::fabs(v) >= 1e15) return false;
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    if (ec != std::errc()) return false;
    std::string s(buf, p);
    const bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    // Two fixed decimals put the point third from the end: "12.50" becomes "1250". A value like
    // -0.001 prints "-0.00" and ends as plain 0, so no minus sign survives.
    s.erase(s.size() - 3, 1);  // drop the decimal point
    long long x = 0;
    auto [q, ec2] = std::from_chars(s.data(), s.data() + s.size(), x);
    if (ec2 != std::errc() || q != s.data() + s.size()) return false;
    paise = neg ? -x : x;
    return true;
}
}  // namespace

namespace Money {
QString format(double rupees) {
    long long paise = 0;
    if (!toPaise(rupees, paise)) {
        // Beyond any real balance: the plain number, never an exponent.
        if (!std::isfinite(rupees)) return "0";
        // The largest double has 309 integer digits, so this buffer holds any finite value.
        char buf[400];
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, rupees, std::chars_format::fixed, 0);
        return ec == std::errc() ? QString::fromLatin1(buf, int(p - buf)) : QString("0");
    }
    const bool neg = paise < 0;
    // The sign is taken off before dividing, so -5 paise gives 0 rupees and 5 paise and prints
    // "-0.05".
    const unsigned long long a = neg ? 0ULL - (unsigned long long)paise : (unsigned long long)paise;
    std::string out = (neg ? "-" : "") + grouped(std::to_string(a / 100));
    if (a % 100) {
        const unsigned long long c = a % 100;
        out += '.';
        out += char('0' + c / 10);
        out += char('0' + c % 10);
    }
    return QString::fromStdString(out);
}

QString rupees(double amount) { return QString::fromUtf8("₹") + format(amount); }

double fraction(double part, double whole) {
    long long p = 0, w = 0;
    // A whole that rounds to zero paise, such as 0.004, gives 0 here instead of a division by
    // zero.
    if (!toPaise(part, p) || !toPaise(whole, w) || w <= 0) return 0;
    return double(p) / double(w);
}

QString percent(double part, double whole) {
    const double v = fraction(part, whole) * 100;
    char buf[64];
    // A whole percentage shows bare; any other with two decimals.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string s = ec == std::errc() ? std::string(buf, p) : std::string("0.00");
    if (s.size() > 3 && s.compare(s.size() - 3, 3, ".00") == 0) s.resize(s.size() - 3);
    // A tiny negative share, -0.01 of 1000, prints "-0.00" and is cut to "-0" above.
    if (s == "-0") s = "0";
    return QString::fromStdString(s) + "%";
}

double minus(double whole, double part) {
    long long w = 0, p = 0;
    // Amounts outside toPaise's range fall back to plain subtraction.
    if (!toPaise(whole, w) || !toPaise(part, p)) return whole - part;
    return double(w - p) / 100.0;
}

std::optional<qint64> parseWhole(const QString& text, qint64 max) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 20) return std::nullopt;
    int i = 0;
    const bool neg = t[0] == '-';
    if (neg) i = 1;
    if (i >= t.size()) return std::nullopt;
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
        // Checked after every digit, so with the default max v cannot overflow. The limit applies
        // to the size without its sign: -2147483648 is refused as well.
        if (v > max) return std::nullopt;
    }
    return neg ? -v : v;
}

QString paymentAmountText(double amount) {
    if (!std::isfinite(amount)) return "0.00";
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, amount);
    if (ec != std::errc()) return "0.00";
    const std::string s(buf, p);
    // The shortest form may be an exponent: 100000 comes out as "1e+05", so it is printed again as
    // "100000.00".
    if (s.find('e') != std::string::npos) {
        auto [q, ec2] = std::to_chars(buf, buf + sizeof buf, amount, std::chars_format::fixed, 2);
        return ec2 == std::errc() ? QString::fromLatin1(buf, int(q - buf)) : QString("0.00");
    }
    return QString::fromStdString(s) + (s.find('.') == std::string::npos ? ".00" : "");
}

std::optional<Cash> Cash::ofRupees(double rupees) {
    long long p = 0;
    // toPaise accepts up to about 1e17 paise, beyond kLimit. Such amounts are refused here,
    // because paise() would silently clamp them.
    if (!toPaise(rupees, p) || p > kLimit || p < -kLimit) return std::nullopt;
    return paise(p);
}

std::optional<Cash> cashOf(const Json& value) {
    if (value.is_number_integer()) {
        const qint64 r = value.get<qint64>();
        if (r > Cash::kLimit / 100 || r < -Cash::kLimit / 100) return std::nullopt;
        return Cash::whole(r);
    }
    if (value.is_number_unsigned()) {
        const auto r = value.get<std::uint64_t>();
        if (r > std::uint64_t(Cash::kLimit / 100)) return std::nullopt;
        return Cash::whole(qint64(r));
    }
    if (value.is_number_float()) return Cash::ofRupees(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    std::string s = value.get<std::string>();
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos || s.size() > 64) return std::nullopt;
    s = s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
    // from_chars accepts neither leading blanks nor a plus sign, so both go first: " +12.50 " is
    // read as 12.50, or 1250 paise.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must use up the whole text, so "12abc" gives nothing, while "1e3" is read as
    // 1000. Texts such as "inf" and "nan" do parse, and ofRupees turns them away.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return Cash::ofRupees(v);
}

Cash readCash(const Json& obj, const char* key, Cash fallback) {
    if (!obj.is_object()) return fallback;
    const auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (const auto c = cashOf(*it)) return *c;
    // A missing key falls back silently; a key that is present but unreadable, null included, also
    // logs its name, without the value.
    qWarning() << "money: unreadable amount under" << key;
    return fallback;
}

Json toJson(Cash amount) {
    if (amount.isWhole()) return Json(amount.inPaise() / 100);
    return Json(amount.rupees());
}

// Within the limit, paise / 100 as a double prints back to the same paise.
QString format(Cash amount) { return format(amount.rupees()); }
QString rupees(Cash amount) { return rupees(amount.rupees()); }
QString percent(Cash part, Cash whole) { return percent(part.rupees(), whole.rupees()); }
double fraction(Cash part, Cash whole) {
    // Both sides are already whole paise, so they divide directly with no rounding step.
    return whole.inPaise() <= 0 ? 0 : double(part.inPaise()) / double(whole.inPaise());
}
}  // namespace Money
