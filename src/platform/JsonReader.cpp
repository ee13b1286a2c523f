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

// Values dropped while reading in place are kept here for later values to be
// read into. Each kept value is shallow (its containers are kept apart, or let
// go) and small, so what a Storage holds stays under a megabyte whatever came.
constexpr std::size_t kHeldPerKind = 32;
constexpr std::size_t kHeldMembers = 32;  // room for members or elements of a kept container
constexpr std::size_t kHeldString = 256;  // capacity of a kept string
// Scratch capacity past which it is let go after a read.
constexpr std::size_t kKeptScratch = 256;

using Members = std::vector<Json::object_t::value_type>;
Members& membersOf(Json& object) { return static_cast<Members&>(object.get_ref<Json::object_t&>()); }

}  // namespace

struct Storage::Parts {
    std::vector<Json> objects, arrays, strings;
    // Members dropped from the objects being read in place, with their keys, for
    // later members of the same object: a stack, one span per open object.
    std::vector<std::pair<std::string, Json>> dropped;
    // Members and elements of fresh containers gather here, then move in whole.
    std::vector<std::pair<std::string, Json>> members;
    std::vector<Json> elements;
    std::string key;  // a key read in place

    ~Parts() { clear(); }
    void clear() {
        for (auto* pool : {&objects, &arrays, &strings}) {
            for (Json& v : *pool) release(v);
            pool->clear();
        }
        releaseDropped();
    }
    void releaseDropped() {
        for (auto& kv : dropped) release(kv.second);
        dropped.clear();
    }
    // After a read: what it left and scratch grown past its bound go.
    void settle() {
        releaseDropped();
        auto trim = [](auto& v) {
            if (v.capacity() > kKeptScratch) std::remove_reference_t<decltype(v)>().swap(v);
        };
        trim(dropped);
        trim(members);
        trim(elements);
        trim(key);
    }
};

Storage::Storage() : d(std::make_unique<Parts>()) {}
Storage::~Storage() = default;
void Storage::clear() { d->clear(); }
std::size_t Storage::held() const { return d->objects.size() + d->arrays.size() + d->strings.size(); }

namespace {

// Several times faster than the general parser on the small objects the server
// sends. Depth is bounded because printing, copying and walking a value recurse.
class Reader {
public:
    Reader(std::string_view s, Storage::Parts& keep)
        : begin_(s.data()), p_(s.data()), end_(s.data() + s.size()), k_(keep) {}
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
                if (!args.is_array()) {
                    hold(args);
                    args = Json::array();
                }
                auto& a = args.get_ref<Json::array_t&>();
                if (n - 1 == a.size()) a.emplace_back();
                if (!value(a[n - 1], 1)) return false;
            }
            ++n;
        }
        ++p_;
        skipSpace();
        if (p_ != end_) return false;
        if (n == 0) hold(data);
        if (n <= 1) hold(args);
        else keepFirst(args.get_ref<Json::array_t&>(), n - 1);
        return true;
    }

private:
    const char* begin_;
    const char* p_;
    const char* end_;
    Storage::Parts& k_;

    // A scalar written over one of its own type in place, skipping the general
    // assignment's temporary and destruction.
    // The type is compared whole: a signed pointer is also handed out for an
    // unsigned value, which would keep reading a negative number as unsigned.
    template <typename T>
    void set(Json& out, T v) {
        constexpr Json::value_t kind = std::is_same_v<T, bool>            ? Json::value_t::boolean
                                       : std::is_same_v<T, std::int64_t>  ? Json::value_t::number_integer
                                       : std::is_same_v<T, std::uint64_t> ? Json::value_t::number_unsigned
                                                                          : Json::value_t::number_float;
        static_assert(kind != Json::value_t::number_float || std::is_same_v<T, double>);
        if (out.type() == kind) {
            *out.get_ptr<T*>() = v;
            return;
        }
        hold(out);
        out = v;
    }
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

    // Lets a value go, into the storage when it is worth keeping, leaving null.
    // A kept container keeps its keys and short strings, which later reads fill
    // in place; its own containers are held apart or let go.
    void hold(Json& v, int depth = 0) {
        static const std::size_t kShort = std::string().capacity();  // kept inside the string itself
        // An entry of a kept container: its containers are held apart, its long strings let go.
        auto shallow = [&](Json& entry) {
            if (entry.is_structured()) {
                hold(entry, depth + 1);
            } else if (entry.is_string()) {
                auto& str = entry.get_ref<Json::string_t&>();
                if (str.capacity() > kHeldString) Json::string_t().swap(str);
            }
        };
        switch (v.type()) {
            case Json::value_t::string: {
                const std::size_t cap = v.get_ref<Json::string_t&>().capacity();
                if (cap > kShort && cap <= kHeldString && k_.strings.size() < kHeldPerKind) {
                    k_.strings.push_back(std::move(v));
                    return;
                }
                break;
            }
            case Json::value_t::object: {
                auto& m = membersOf(v);
                if (m.capacity() == 0 || m.capacity() > kHeldMembers || depth > kMaxDepth ||
                    k_.objects.size() >= kHeldPerKind ||
                    std::any_of(m.begin(), m.end(), [](const auto& kv) { return kv.first.capacity() > kHeldString; }))
                    break;
                for (auto& kv : m) shallow(kv.second);
                k_.objects.push_back(std::move(v));
                return;
            }
            case Json::value_t::array: {
                auto& a = v.get_ref<Json::array_t&>();
                if (a.capacity() == 0 || a.capacity() > kHeldMembers || depth > kMaxDepth ||
                    k_.arrays.size() >= kHeldPerKind)
                    break;
                for (auto& e : a) shallow(e);
                k_.arrays.push_back(std::move(v));
                return;
            }
            default:
                break;
        }
        if (v.is_structured()) release(v);
        v = nullptr;
    }
    // Shortens a list to its first `count` entries, holding the rest.
    void keepFirst(Json::array_t& a, std::size_t count) {
        while (a.size() > count) {
            hold(a.back());
            a.pop_back();
        }
    }
    static Json take(std::vector<Json>& pool) {
        if (pool.empty()) return Json();
        Json v = std::move(pool.back());
        pool.pop_back();
        return v;
    }
    // The kind of value the text at p_ starts; null for a scalar.
    Json::value_t kindAt() const {
        if (p_ == end_) return Json::value_t::null;
        switch (*p_) {
            case '{':
                return Json::value_t::object;
            case '[':
                return Json::value_t::array;
            case '"':
                return Json::value_t::string;
            default:
                return Json::value_t::null;
        }
    }
    std::vector<Json>* poolOf(Json::value_t kind) {
        switch (kind) {
            case Json::value_t::object:
                return &k_.objects;
            case Json::value_t::array:
                return &k_.arrays;
            case Json::value_t::string:
                return &k_.strings;
            default:
                return nullptr;
        }
    }
    // A kept value of the kind the text at p_ starts, or null.
    Json reuse() {
        auto* pool = poolOf(kindAt());
        return pool ? take(*pool) : Json();
    }

    bool value(Json& out, int depth) {
        skipSpace();
        if (p_ == end_) return false;
        switch (*p_) {
            // A value that holds a container or string of the same kind, or is
            // given a kept one, is overwritten in place, its allocations kept.
            case '{':
                if (!out.is_object()) {
                    hold(out);
                    out = take(k_.objects);
                }
                return out.is_object() && membersOf(out).capacity() > 0 ? objectInPlace(out, depth + 1)
                                                                        : object(out, depth + 1);
            case '[':
                if (!out.is_array()) {
                    hold(out);
                    out = take(k_.arrays);
                }
                return out.is_array() && out.get_ref<Json::array_t&>().capacity() > 0 ? arrayInPlace(out, depth + 1)
                                                                                      : array(out, depth + 1);
            case '"': {
                if (!out.is_string()) {
                    hold(out);
                    out = take(k_.strings);
                    if (!out.is_string()) out = Json::string_t();
                }
                auto& text = out.get_ref<Json::string_t&>();
                text.clear();
                return string(text);
            }
            case 't':
                set(out, true);
                return literal("true");
            case 'f':
                set(out, false);
                return literal("false");
            case 'n':
                hold(out);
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
    // As object(), into an object that holds members or room for them: a
    // member whose key matches the one parsed at its place gets the new value
    // in place; from the first mismatch on, the old members are dropped, and
    // each new member takes the dropped value of its own key, else one of its
    // kind, else a kept one.
    bool objectInPlace(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        auto& v = membersOf(out);
        auto& dropped = k_.dropped;
        const std::size_t base = dropped.size();
        std::size_t n = 0;  // members parsed so far, all at the front
        auto dropFrom = [&](std::size_t count) {
            while (v.size() > count) {
                dropped.emplace_back(v.back().first, std::move(v.back().second));
                v.pop_back();
            }
        };
        auto finish = [&] {
            dropFrom(n);
            for (std::size_t i = base; i < dropped.size(); ++i) hold(dropped[i].second);
            dropped.resize(base);
            return true;
        };
        skipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return finish();
        }
        constexpr std::size_t kScan = 16;
        std::optional<std::unordered_map<std::string, std::size_t>> index;  // made only when needed
        std::string& key = k_.key;
        for (;;) {
            skipSpace();
            if (p_ == end_ || *p_ != '"') return false;
            // The key at its old place, as plain text or written another way:
            // an object's keys differ, so it repeats none of those before it.
            const bool atPlace = !index && n < v.size();
            const bool same = atPlace && plainKey(v[n].first);
            if (!same) {
                key.clear();
                if (!string(key)) return false;
            }
            skipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            std::size_t at = n;
            if (same || (atPlace && sameKey(v[n].first, key))) {
                ++n;
            } else {
                if (n <= kScan) {
                    for (std::size_t i = 0; i < n; ++i)
                        if (sameKey(v[i].first, key)) at = i;
                } else {
                    if (!index) {
                        index.emplace();
                        for (std::size_t i = 0; i < n; ++i) index->emplace(v[i].first, i);
                    }
                    auto [it, fresh] = index->emplace(key, n);
                    if (!fresh) at = it->second;
                }
                if (at == n) {  // not repeated: this member takes place n
                    dropFrom(n);
                    skipSpace();
                    v.emplace_back(key, reclaim(base, key));
                    ++n;
                }
            }
            if (!value(v[at].second, depth)) return false;
            const int sep = separator('}');
            if (sep < 0) return false;
            if (sep > 0) continue;
            return finish();
        }
    }
    // At an opening quote: the text is `key` in plain printable ASCII and its
    // closing quote, which it steps past. False, moving nothing, for any other text.
    bool plainKey(const std::string& key) {
        const std::size_t size = key.size();
        if (std::size_t(end_ - p_) < size + 2 || p_[size + 1] != '"') return false;
        const char* t = p_ + 1;
        for (std::size_t i = 0; i < size; ++i)
            if (t[i] != key[i] || !kPlain[static_cast<unsigned char>(t[i])]) return false;
        p_ += size + 2;
        return true;
    }
    // For a new member `key` of the object whose dropped members start at
    // `base`: the value dropped under the same key, else one of the kind the
    // text at p_ starts, else a kept one.
    Json reclaim(std::size_t base, const std::string& key) {
        auto& dropped = k_.dropped;
        for (std::size_t i = base; i < dropped.size(); ++i)
            if (sameKey(dropped[i].first, key)) return std::move(dropped[i].second);
        const Json::value_t want = kindAt();
        auto* pool = poolOf(want);
        if (!pool) return Json();
        for (std::size_t i = dropped.size(); i-- > base;)
            if (dropped[i].second.type() == want) return std::move(dropped[i].second);
        return take(*pool);
    }

    // As array(), into an array that holds elements or room for them.
    bool arrayInPlace(Json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;
        auto& a = out.get_ref<Json::array_t&>();
        std::size_t n = 0;
        auto finish = [&] {
            keepFirst(a, n);
            return true;
        };
        skipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return finish();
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
            return finish();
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
                set(out, digits);
                return true;
            }
            if (digits <= kMostNegative) {
                set(out, digits == kMostNegative ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(digits));
                return true;
            }
        }
        if (!whole && significant <= 15) {
            const int k = scale - exponent;  // the value is digits / 10^k
            if (k >= -22 && k <= 22) {
                const double d = k >= 0 ? double(digits) / kPow10[k] : double(digits) * kPow10[-k];
                set(out, negative ? -d : d);
                return true;
            }
        }
        if (whole) {
            if (negative) {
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
        const auto r = std::from_chars(start, p_, d);
        if (r.ec == std::errc::result_out_of_range) {
            // As the general parser: too small is zero, too large is refused.
            const char* e = std::find_if(start, p_, [](char c) { return c == 'e' || c == 'E'; });
            if (e == p_ || e + 1 == p_ || e[1] != '-') return false;
            set(out, negative ? -0.0 : 0.0);
            return true;
        }
        if (r.ec != std::errc()) return false;
        set(out, d);
        return true;
    }
};

}  // namespace

bool read(std::string_view text, Json& out) {
    Storage::Parts own;
    return Reader(text, own).read(out);
}

bool leadingString(std::string_view text, std::string& out, std::size_t& end) {
    Storage::Parts own;
    return Reader(text, own).leadingString(out, end);
}

bool eventArgs(std::string_view text, Json& data, Json& args) {
    Storage::Parts own;
    return Reader(text, own).eventArgs(data, args);
}

bool eventArgs(std::string_view text, Json& data, Json& args, Storage& keep) {
    return Reader(text, keep.parts()).eventArgs(data, args);
}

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
