#include "platform/JsonReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace JsonReader {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scratch capacity past which it is let go after a read.
constexpr std::size_t kKeptScratch = 256;

// Members and elements of containers being read gather here, then move in
// whole. One per thread, kept across reads so a read costs no scratch allocation.
struct Scratch {
    std::vector<std::pair<std::string, Json>> members;
    std::vector<Json> elements;
    // After a read: scratch grown past its bound goes.
    void settle() {
        auto trim = [](auto& v) {
            if (v.capacity() > kKeptScratch) std::remove_reference_t<decltype(v)>().swap(v);
        };
        trim(members);
        trim(elements);
    }
};

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

// Several times faster than the general parser on the small objects the server
// sends. Depth is bounded because printing, copying and walking a value recurse.
class Reader {
public:
    Reader(std::string_view s, Scratch& keep) : begin_(s.data()), p_(s.data()), end_(s.data() + s.size()), k_(keep) {}
    ~Reader() { k_.settle(); }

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
        data = nullptr;
        args = nullptr;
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
                a.emplace_back();
                if (!value(a.back(), 1)) return false;
            }
            ++n;
        }
        ++p_;
        skipSpace();
        return p_ == end_;
    }

private:
    const char* begin_;
    const char* p_;
    const char* end_;
    Scratch& k_;

    // Keys are mostly a few letters: compared in line, without a call.
    static bool sameKey(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        if (a.size() > 16) return a.compare(b) == 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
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

    // Into `out`, which is null.
    bool value(Json& out, int depth) {
        skipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            case '{':
                return object(out, depth + 1);
            case '[':
                return array(out, depth + 1);
            case '"':
                out = Json::string_t();
                return string(out.get_ref<Json::string_t&>());
            case 't':
                out = true;
                return literal("true");
            case 'f':
                out = false;
                return literal("false");
            case 'n':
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
        auto& members = k_.members;
        const std::size_t base = members.size();
        skipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            out = Json::object();
            return true;
        }
        // Past a few keys a repeated key is found through an index, so a huge
        // object costs linear time, not quadratic.
        constexpr std::size_t kScan = 16;
        std::optional<std::unordered_map<std::string, std::size_t>> index;  // made only when needed
        for (;;) {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return unwind(base);
            members.emplace_back();
            std::string& key = members.back().first;
            if (!string(key)) return unwind(base);
            skipSpace();
            if (p_ == end_ || *p_ != ':') return unwind(base);
            ++p_;
            const std::size_t count = members.size() - 1 - base;
            std::size_t at = members.size() - 1;
            if (count <= kScan) {
                for (std::size_t i = base; i + 1 < members.size(); ++i)
                    if (sameKey(members[i].first, key)) at = i;
            } else {
                if (!index) {
                    index.emplace();
                    for (std::size_t i = base; i + 1 < members.size(); ++i) index->emplace(members[i].first, i);
                }
                auto [it, fresh] = index->emplace(key, at);
                if (!fresh) at = it->second;
            }
            if (at != members.size() - 1) members.pop_back();  // repeated: the last value wins
            Json v;
            if (!value(v, depth)) return unwind(base);
            members[at].second = std::move(v);
            const int sep = separator('}');
            if (sep < 0) return unwind(base);
            if (sep > 0) continue;
            out = Json::object();
            auto& m = out.get_ref<Json::object_t&>();
            m.reserve(members.size() - base);
            for (std::size_t i = base; i < members.size(); ++i)
                m.emplace_back(std::move(members[i].first), std::move(members[i].second));
            members.resize(base);
            return true;
        }
    }
    bool unwind(std::size_t base) {
        k_.members.resize(base);
        return false;
    }

    bool array(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        // Elements gather on a shared stack too: one exact allocation per array.
        auto& elements = k_.elements;
        const std::size_t base = elements.size();
        auto unwind = [&] {
            elements.resize(base);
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
            elements.push_back(std::move(v));
            const int sep = separator(']');
            if (sep < 0) return unwind();
            if (sep > 0) continue;
            out = Json::array();
            auto& a = out.get_ref<Json::array_t&>();
            a.reserve(elements.size() - base);
            for (std::size_t i = base; i < elements.size(); ++i) a.push_back(std::move(elements[i]));
            elements.resize(base);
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
    // The first byte from `p` on that is not copied as it is, or the end.
    const char* plainEnd(const char* p) const {
#if defined(__SSE2__)
        // Sixteen bytes at a time: a signed compare below the space also flags
        // every byte from 0x80 up.
        const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), space = _mm_set1_epi8(0x20);
        for (; end_ - p >= 16; p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                                                 _mm_cmplt_epi8(v, space));
            if (const int mask = _mm_movemask_epi8(special)) return p + std::countr_zero(unsigned(mask));
        }
#endif
        for (; end_ - p >= 8; p += 8) {
            const std::uint64_t m = specials8(p);
            if (m == 0) continue;
            // The first special byte; on a big-endian machine the byte loop finds it.
            if constexpr (std::endian::native == std::endian::little) p += std::countr_zero(m) >> 3;
            break;
        }
        while (p < end_ && kPlain[static_cast<unsigned char>(*p)]) ++p;
        return p;
    }

    bool string(std::string& out) {
        ++p_;
        for (;;) {
            const char* run = p_;
            p_ = plainEnd(p_);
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

    // One pass reads the number's form and its digits. A whole number of at
    // most 19 digits is exact as it stands. Otherwise, with at most 15
    // significant digits and a decimal scale within 22, the digits and the
    // power of ten are both exact doubles, so one division or product rounds
    // it correctly, as the general conversion does. Anything else goes to the
    // general conversion.
    bool number(Json& out) {
        static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !isDigit(*p_)) return false;
        std::uint64_t digits = 0;
        int significant = 0, scale = 0;
        auto take = [&](char c) {
            if (significant > 0 || c != '0') ++significant;
            if (significant <= 19) digits = digits * 10 + std::uint64_t(c - '0');
        };
        if (*p_ == '0') ++p_;
        else
            for (; p_ < end_ && isDigit(*p_); ++p_) take(*p_);
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !isDigit(*p_)) return false;
            for (; p_ < end_ && isDigit(*p_); ++p_) {
                take(*p_);
                ++scale;
            }
        }
        int exponent = 0;
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            whole = false;
            ++p_;
            const bool down = p_ < end_ && *p_ == '-';
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !isDigit(*p_)) return false;
            for (; p_ < end_ && isDigit(*p_); ++p_)
                if (exponent < 100000) exponent = exponent * 10 + (*p_ - '0');
            if (down) exponent = -exponent;
        }
        if (whole && significant <= 19) {
            constexpr std::uint64_t kMostNegative = std::uint64_t(1) << 63;
            if (!negative) {
                out = digits;
                return true;
            }
            if (digits <= kMostNegative) {
                out = digits == kMostNegative ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(digits);
                return true;
            }
        }
        if (!whole && significant <= 15) {
            const int k = scale - exponent;  // the value is digits / 10^k
            if (k >= -22 && k <= 22) {
                const double d = k >= 0 ? double(digits) / kPow10[k] : double(digits) * kPow10[-k];
                out = negative ? -d : d;
                return true;
            }
        }
        if (whole) {
            if (negative) {
                std::int64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            } else {
                std::uint64_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            }
        }
        double d = 0;
        const auto r = std::from_chars(start, p_, d);
        if (r.ec == std::errc::result_out_of_range) {
            // As the general parser: too small is zero, too large is refused.
            const char* e = std::find_if(start, p_, [](char c) { return c == 'e' || c == 'E'; });
            if (e == p_ || e + 1 == p_ || e[1] != '-') return false;
            out = negative ? -0.0 : 0.0;
            return true;
        }
        if (r.ec != std::errc()) return false;
        out = d;
        return true;
    }
};

}  // namespace

bool read(std::string_view text, Json& out) {
    out = nullptr;
    return Reader(text, scratch()).read(out);
}

bool leadingString(std::string_view text, std::string& out, std::size_t& end) {
    return Reader(text, scratch()).leadingString(out, end);
}

bool eventArgs(std::string_view text, Json& data, Json& args) { return Reader(text, scratch()).eventArgs(data, args); }

namespace {
void releaseAt(Json& value, int depth) {
    if (depth > kMaxDepth) return;  // the value's own destructor takes the rest
    if (value.is_array()) {
        auto& a = value.get_ref<Json::array_t&>();
        for (auto& c : a)
            if (c.is_structured()) releaseAt(c, depth + 1);
        a.clear();
    } else if (value.is_object()) {
        auto& m = value.get_ref<Json::object_t&>();
        for (auto& kv : m)
            if (kv.second.is_structured()) releaseAt(kv.second, depth + 1);
        m.clear();
    }
}
}  // namespace

void release(Json& value) { releaseAt(value, 0); }

}  // namespace JsonReader

Json parseJson(std::string_view text) {
    Json out;
    if (!JsonReader::read(text, out)) return Json(Json::value_t::discarded);
    return out;
}
