#include "platform/JsonReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace JsonReader {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Several times faster than the general parser on the small objects the server
// sends. Depth is bounded because printing, copying and walking a value recurse.
class Reader {
public:
    explicit Reader(std::string_view s) : begin_(s.data()), p_(s.data()), end_(s.data() + s.size()) {}

    bool read(Json& out) {
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_;
    }
    bool leadingString(std::string& out, std::size_t& end) {
        if (p_ == end_ || *p_ != '"' || !string(out)) return false;
        end = std::size_t(p_ - begin_);
        return true;
    }
    bool eventArgs(Json& data, Json& args) {
        std::size_t n = 0;
        for (;;) {
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') break;
            if (*p_ != ',') return false;
            ++p_;
            if (n == 0) {
                if (!value(data, 1)) return false;
            } else {
                if (!args.is_array()) args = Json::array();
                auto& a = args.get_ref<Json::array_t&>();
                if (n - 1 == a.size()) a.emplace_back();
                if (!value(a[n - 1], 1)) return false;
            }
            ++n;
        }
        ++p_;
        skipSpace();
        if (p_ != end_) return false;
        if (n == 0) data = nullptr;
        if (n <= 1) args = nullptr;
        else args.get_ref<Json::array_t&>().resize(n - 1);
        return true;
    }

private:
    const char* begin_;
    const char* p_;
    const char* end_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> elements_;
    std::string key_;  // scratch for keys read in place

    // A scalar written over one of its own type in place, skipping the general
    // assignment's temporary and destruction.
    template <typename T>
    static void set(Json& out, T v) {
        if (auto* p = out.get_ptr<T*>()) *p = v;
        else out = v;
    }
    // Keys are mostly a few letters of the same length: the first byte tells most apart.
    static bool sameKey(const std::string& a, const std::string& b) {
        return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a.compare(b) == 0));
    }

    void skipSpace() {
        if (p_<end_&& static_cast<unsigned char>(*p_)> ' ') return;  // the common case: compact text
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool literal(std::string_view word) {
        if (std::size_t(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    // After a member or element: another follows (1), the container ends at
    // `close` (0), or the text is broken (-1).
    int separator(char close) {
        skipSpace();
        if (p_ == end_) return -1;
        if (*p_ == ',') {
            ++p_;
            return 1;
        }
        if (*p_ != close) return -1;
        ++p_;
        return 0;
    }

    bool value(Json& out, int depth) {
        skipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            // A value that already holds a container or string of the same kind is
            // overwritten in place, its allocations kept.
            case '{':
                return out.is_object() && !out.empty() ? objectInPlace(out, depth + 1) : object(out, depth + 1);
            case '[':
                return out.is_array() && !out.empty() ? arrayInPlace(out, depth + 1) : array(out, depth + 1);
            case '"': {
                if (out.is_string()) out.get_ref<Json::string_t&>().clear();
                else out = Json::string_t();
                return string(out.get_ref<Json::string_t&>());
            }
            case 't':
                set(out, true);
                return literal("true");
            case 'f':
                set(out, false);
                return literal("false");
            case 'n':
                out = nullptr;
                return literal("null");
            default:
                return number(out);
        }
    }

    bool object(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        // Members gather on a shared stack and move into the object at its end:
        // the object's own keys are const and would be copied on every growth.
        const std::size_t base = members_.size();
        skipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            out = Json::object();
            return true;
        }
        // Past a few keys a repeated key is found through an index, so a huge
        // object costs linear time, not quadratic.
        constexpr std::size_t kScan = 16;
        std::unordered_map<std::string, std::size_t> index;
        for (;;) {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return unwind(base);
            members_.emplace_back();
            std::string& key = members_.back().first;
            if (!string(key)) return unwind(base);
            skipSpace();
            if (p_ == end_ || *p_ != ':') return unwind(base);
            ++p_;
            const std::size_t count = members_.size() - 1 - base;
            std::size_t at = members_.size() - 1;
            if (count <= kScan) {
                for (std::size_t i = base; i + 1 < members_.size(); ++i)
                    if (sameKey(members_[i].first, key)) at = i;
            } else {
                if (index.empty())
                    for (std::size_t i = base; i + 1 < members_.size(); ++i) index.emplace(members_[i].first, i);
                auto [it, fresh] = index.emplace(key, at);
                if (!fresh) at = it->second;
            }
            if (at != members_.size() - 1) members_.pop_back();  // repeated: the last value wins
            Json v;
            if (!value(v, depth)) return unwind(base);
            members_[at].second = std::move(v);
            const int sep = separator('}');
            if (sep < 0) return unwind(base);
            if (sep > 0) continue;
            out = Json::object();
            auto& m = out.get_ref<Json::object_t&>();
            m.reserve(members_.size() - base);
            for (std::size_t i = base; i < members_.size(); ++i)
                m.emplace_back(std::move(members_[i].first), std::move(members_[i].second));
            members_.resize(base);
            return true;
        }
    }
    // As object(), into an object that holds members already: a member whose
    // key matches the one parsed at its place gets the new value in place;
    // from the first mismatch on, the old members go.
    bool objectInPlace(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        auto& m = out.get_ref<Json::object_t&>();
        using Members = std::vector<Json::object_t::value_type>;
        auto& v = static_cast<Members&>(m);
        std::size_t n = 0;  // members parsed so far, all at the front
        auto keepFirst = [&](std::size_t count) {
            while (v.size() > count) {
                recycle(v.back().second);
                v.pop_back();
            }
        };
        skipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            keepFirst(0);
            return true;
        }
        constexpr std::size_t kScan = 16;
        std::unordered_map<std::string, std::size_t> index;
        for (;;) {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return false;
            key_.clear();
            if (!string(key_)) return false;
            skipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            std::size_t at = n;
            if (n <= kScan) {
                for (std::size_t i = 0; i < n; ++i)
                    if (sameKey(v[i].first, key_)) at = i;
            } else {
                if (index.empty())
                    for (std::size_t i = 0; i < n; ++i) index.emplace(v[i].first, i);
                auto [it, fresh] = index.emplace(key_, n);
                if (!fresh) at = it->second;
            }
            if (at == n) {  // not repeated: this member takes place n
                if (n >= v.size() || v[n].first != key_) {
                    keepFirst(n);
                    skipSpace();
                    v.emplace_back(key_, reuse());
                }
                ++n;
            }
            if (!value(v[at].second, depth)) return false;
            const int sep = separator('}');
            if (sep < 0) return false;
            if (sep > 0) continue;
            keepFirst(n);
            return true;
        }
    }

    // Values let go while reading in place, for later values of the same kind
    // in the same text to be read into, their storage kept: the members after
    // an optional key, a list under a key that changed name.
    static constexpr int kBin = 8;
    Json bin_[kBin];
    int binned_ = 0;
    void recycle(Json& v) {
        if (binned_ < kBin && (v.is_structured() ? !v.empty() : v.is_string())) bin_[binned_++] = std::move(v);
    }
    // A recycled value of the kind the text at p_ starts (after any space), or null.
    Json reuse() {
        if (binned_ == 0 || p_ == end_) return Json();
        const Json::value_t want = *p_ == '{'   ? Json::value_t::object
                                   : *p_ == '[' ? Json::value_t::array
                                   : *p_ == '"' ? Json::value_t::string
                                                : Json::value_t::null;
        if (want == Json::value_t::null) return Json();
        for (int i = binned_ - 1; i >= 0; --i)
            if (bin_[i].type() == want) {
                if (i != binned_ - 1) bin_[i].swap(bin_[binned_ - 1]);
                return std::move(bin_[--binned_]);
            }
        return Json();
    }

    // As array(), into an array that holds elements already.
    bool arrayInPlace(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        auto& a = out.get_ref<Json::array_t&>();
        std::size_t n = 0;
        skipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            a.clear();
            return true;
        }
        for (;;) {
            if (n == a.size()) {
                skipSpace();
                a.push_back(reuse());
            }
            if (!value(a[n], depth)) return false;
            ++n;
            const int sep = separator(']');
            if (sep < 0) return false;
            if (sep > 0) continue;
            while (a.size() > n) {
                recycle(a.back());
                a.pop_back();
            }
            return true;
        }
    }

    bool unwind(std::size_t base) {
        members_.resize(base);
        return false;
    }

    bool array(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        // Elements gather on a shared stack too: one exact allocation per array.
        const std::size_t base = elements_.size();
        auto unwind = [&] {
            elements_.resize(base);
            return false;
        };
        skipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            out = Json::array();
            return true;
        }
        for (;;) {
            Json v;
            if (!value(v, depth)) return unwind();
            elements_.push_back(std::move(v));
            const int sep = separator(']');
            if (sep < 0) return unwind();
            if (sep > 0) continue;
            out = Json::array();
            auto& a = out.get_ref<Json::array_t&>();
            a.reserve(elements_.size() - base);
            for (std::size_t i = base; i < elements_.size(); ++i) a.push_back(std::move(elements_[i]));
            elements_.resize(base);
            return true;
        }
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool hex4(unsigned& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex(p_[i]);
            if (h < 0) return false;
            out = out * 16 + unsigned(h);
        }
        p_ += 4;
        return true;
    }
    static void appendUtf8(std::string& s, unsigned cp) {
        if (cp < 0x80) {
            s += char(cp);
        } else if (cp < 0x800) {
            s += char(0xC0 | (cp >> 6));
            s += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += char(0xE0 | (cp >> 12));
            s += char(0x80 | ((cp >> 6) & 0x3F));
            s += char(0x80 | (cp & 0x3F));
        } else {
            s += char(0xF0 | (cp >> 18));
            s += char(0x80 | ((cp >> 12) & 0x3F));
            s += char(0x80 | ((cp >> 6) & 0x3F));
            s += char(0x80 | (cp & 0x3F));
        }
    }
    // Length of the valid UTF-8 sequence at p_ (lead byte >= 0x80), 0 when invalid.
    int utf8Length() const {
        const auto* u = reinterpret_cast<const unsigned char*>(p_);
        const std::size_t left = std::size_t(end_ - p_);
        auto cont = [&](std::size_t i) { return i < left && (u[i] & 0xC0) == 0x80; };
        if (u[0] >= 0xC2 && u[0] <= 0xDF) return cont(1) ? 2 : 0;
        if (u[0] >= 0xE0 && u[0] <= 0xEF) {
            if (left < 3 || !cont(1) || !cont(2)) return 0;
            if (u[0] == 0xE0 && u[1] < 0xA0) return 0;  // overlong
            if (u[0] == 0xED && u[1] > 0x9F) return 0;  // surrogate
            return 3;
        }
        if (u[0] >= 0xF0 && u[0] <= 0xF4) {
            if (left < 4 || !cont(1) || !cont(2) || !cont(3)) return 0;
            if (u[0] == 0xF0 && u[1] < 0x90) return 0;  // overlong
            if (u[0] == 0xF4 && u[1] > 0x8F) return 0;  // above U+10FFFF
            return 4;
        }
        return 0;
    }

    // Bytes copied as they are inside a string: printable ASCII but the quote and the backslash.
    static constexpr auto kPlain = [] {
        std::array<bool, 256> t{};
        for (int c = 0x20; c < 0x80; ++c) t[std::size_t(c)] = c != '"' && c != '\\';
        return t;
    }();

    // The eight bytes at `at` as loaded: the high bit of each byte that is a
    // quote, backslash, control or non-ASCII byte. Only the lowest set bit is
    // exact (a borrow may flag bytes above it), and that is the one used.
    static std::uint64_t specials8(const char* at) {
        std::uint64_t v;
        std::memcpy(&v, at, 8);
        constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
        auto zeroByte = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
        return zeroByte(v ^ (ones * '"')) | zeroByte(v ^ (ones * '\\')) | ((v - ones * 0x20) & ~v & highs) |
               (v & highs);
    }

    // At the opening quote; appends the decoded text.
    bool string(std::string& out) {
        ++p_;
        for (;;) {
            const char* run = p_;
            for (;;) {
                if (end_ - p_ < 8) {
                    while (p_ < end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
                    break;
                }
                const std::uint64_t m = specials8(p_);
                if (m == 0) {
                    p_ += 8;
                    continue;
                }
                // The first special byte; on a big-endian machine the byte loop finds it.
                if constexpr (std::endian::native == std::endian::little) p_ += std::countr_zero(m) >> 3;
                while (kPlain[static_cast<unsigned char>(*p_)]) ++p_;
                break;
            }
            out.append(run, std::size_t(p_ - run));
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const int n = utf8Length();
                if (n == 0) return false;
                out.append(p_, std::size_t(n));
                p_ += n;
                continue;
            }
            // Escape.
            if (++p_ == end_) return false;
            switch (*p_++) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned cp = 0;
                    if (!hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned lo = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                        p_ += 2;
                        if (!hex4(lo) || lo < 0xDC00 || lo > 0xDFFF) return false;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return false;
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default:
                    return false;
            }
        }
    }

    // A well-formed number of at most 15 significant digits whose decimal
    // scale is within 22: its digits and the power of ten are both exact
    // doubles, so one division or product rounds it correctly, as the general
    // conversion does, at a fraction of the cost. False for any other.
    static bool exactDecimal(const char* s, const char* e, double& out) {
        static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const bool negative = *s == '-';
        if (negative) ++s;
        std::uint64_t digits = 0;
        int significant = 0, scale = 0;
        auto take = [&](char c) {
            if (significant > 0 || c != '0') ++significant;
            digits = digits * 10 + std::uint64_t(c - '0');
            return significant <= 15;
        };
        for (; s < e && isDigit(*s); ++s)
            if (!take(*s)) return false;
        if (s < e && *s == '.')
            for (++s; s < e && isDigit(*s); ++s) {
                if (!take(*s)) return false;
                ++scale;
            }
        int exponent = 0;
        if (s < e) {  // the exponent: the reader checked its form
            ++s;
            const bool down = *s == '-';
            if (*s == '-' || *s == '+') ++s;
            if (e - s > 3) return false;
            for (; s < e; ++s) exponent = exponent * 10 + (*s - '0');
            if (down) exponent = -exponent;
        }
        const int k = scale - exponent;  // the value is digits / 10^k
        if (k < -22 || k > 22) return false;
        double d = double(digits);
        d = k >= 0 ? d / kPow10[k] : d * kPow10[-k];
        out = negative ? -d : d;
        return true;
    }

    bool number(Json& out) {
        const char* start = p_;
        if (p_ < end_ && *p_ == '-') ++p_;
        if (p_ == end_ || !isDigit(*p_)) return false;
        if (*p_ == '0') ++p_;
        else
            while (p_ < end_ && isDigit(*p_)) ++p_;
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !isDigit(*p_)) return false;
            while (p_ < end_ && isDigit(*p_)) ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !isDigit(*p_)) return false;
            while (p_ < end_ && isDigit(*p_)) ++p_;
        }
        if (whole) {
            if (*start == '-') {
                std::int64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    set(out, v);
                    return true;
                }
            } else {
                std::uint64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    set(out, v);
                    return true;
                }
            }
        }
        double d = 0;
        if (exactDecimal(start, p_, d)) {
            set(out, d);
            return true;
        }
        const auto r = std::from_chars(start, p_, d);
        if (r.ec == std::errc::result_out_of_range) {
            // As the general parser: too small is zero, too large is refused.
            const char* e = std::find_if(start, p_, [](char c) { return c == 'e' || c == 'E'; });
            if (e == p_ || e + 1 == p_ || e[1] != '-') return false;
            out = *start == '-' ? -0.0 : 0.0;
            return true;
        }
        if (r.ec != std::errc()) return false;
        set(out, d);
        return true;
    }
};

}  // namespace

bool read(std::string_view text, Json& out) { return Reader(text).read(out); }

bool leadingString(std::string_view text, std::string& out, std::size_t& end) {
    return Reader(text).leadingString(out, end);
}

bool eventArgs(std::string_view text, Json& data, Json& args) { return Reader(text).eventArgs(data, args); }

}  // namespace JsonReader

Json parseJson(std::string_view text) {
    Json out;
    if (!JsonReader::read(text, out)) return Json(Json::value_t::discarded);
    return out;
}
