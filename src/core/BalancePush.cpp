/*
 * Reads each field of a push on its own, so an unusable chips value does not keep the diamonds,
 * cash or cause from being filled.
 */
#include "core/BalancePush.h"

#include <cmath>

#include "core/GS.h"
#include "core/Read.h"

namespace {
// Chips and diamonds are play counts: finite and within what a double counts exactly.
constexpr double kMaxCount = 9'007'199'254'740'992.0;  // 2^53

std::optional<double> countOf(const Json& data, const char* key) {
    if (!data.is_object() || !data.contains(key)) return std::nullopt;
    const Json& v = data[key];
    double d = 0;
    if (v.is_number()) {
        d = v.get<double>();
    } else if (v.is_string()) {
        bool ok = false;
        d = QString::fromStdString(v.get<std::string>()).trimmed().toDouble(&ok);
        if (!ok) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // The finite test is needed beside the range test: NaN compares false with kMaxCount, so the
    // range test alone would let it through. A count of exactly 2^53 still passes.
    if (!std::isfinite(d) || std::fabs(d) > kMaxCount) return std::nullopt;
    return d;
}
}  // namespace

BalancePush BalancePush::from(const Json& data) {
    BalancePush b;
    b.chips = countOf(data, "chips");
    b.diamonds = countOf(data, "diamond");
    if (data.is_object() && data.contains("cash")) b.cash = Money::cashOf(data["cash"]);
    b.cause = Read::text(data, "type", "");
    b.moved = Money::readCash(data, "actionCash");
    return b;
}
