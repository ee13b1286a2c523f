#include "platform/SocketIOCodec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace sio {
namespace {

Packet drop(std::string reason) {
    Packet p;
    p.reason = std::move(reason);
    return p;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A JSON reader for frames: several times faster than the general parser on
// the small objects the server sends, with the same values (non-negative whole
// numbers unsigned, negative ones signed, others double; a repeated key keeps
// its first place and its last value). Depth is bounded because printing and
// walking a value recurse. Strings must be valid UTF-8.
class FrameJsonReader {
public:
    explicit FrameJsonReader(std::string_view s) : p_(s.data()), end_(s.data() + s.size()) {}

    bool read(Json& out) {
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_;
    }
    // The JSON string the text starts with.
    bool leadingString(std::string& out) { return p_ < end_ && *p_ == '"' && string(out); }
    // The whole text as an event array ["name", data, args...]: the name into
    // `name`, the first argument into `data` (null when none), the rest into
    // `args` (null when none). Each is overwritten in place, keeping the
    // strings and containers it already holds. False when the text is anything
    // else, with the outputs left in an unspecified but valid state.
    bool eventArray(std::string& name, Json& data, Json& args) {
        skipSpace();
        if (p_ == end_ || *p_ != '[') return false;
        ++p_;
        skipSpace();
        name.clear();
        if (p_ == end_ || *p_ != '"' || !string(name)) return false;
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
    const char* p_;
    const char* end_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> elements_;
    std::string key_;  // scratch for keys read in place

    void skipSpace() {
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
        case '{': return out.is_object() && !out.empty() ? objectInPlace(out, depth + 1) : object(out, depth + 1);
        case '[': return out.is_array() && !out.empty() ? arrayInPlace(out, depth + 1) : array(out, depth + 1);
        case '"': {
            if (out.is_string()) out.get_ref<Json::string_t&>().clear();
            else out = Json::string_t();
            return string(out.get_ref<Json::string_t&>());
        }
        case 't': out = true; return literal("true");
        case 'f': out = false; return literal("false");
        case 'n': out = nullptr; return literal("null");
        default: return number(out);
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
                    if (members_[i].first == key) at = i;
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
            while (v.size() > count) v.pop_back();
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
                    if (v[i].first == key_) at = i;
            } else {
                if (index.empty())
                    for (std::size_t i = 0; i < n; ++i) index.emplace(v[i].first, i);
                auto [it, fresh] = index.emplace(key_, n);
                if (!fresh) at = it->second;
            }
            if (at == n) {  // not repeated: this member takes place n
                if (n >= v.size() || v[n].first != key_) {
                    keepFirst(n);
                    v.emplace_back(key_, Json());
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
            if (n == a.size()) a.emplace_back();
            if (!value(a[n], depth)) return false;
            ++n;
            const int sep = separator(']');
            if (sep < 0) return false;
            if (sep > 0) continue;
            a.resize(n);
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

    // At the opening quote; appends the decoded text.
    bool string(std::string& out) {
        ++p_;
        for (;;) {
            const char* run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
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
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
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
            default: return false;
            }
        }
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
            out = *start == '-' ? -0.0 : 0.0;
            return true;
        }
        if (r.ec != std::errc()) return false;
        out = d;
        return true;
    }
};

// Parsed JSON, or a discarded value when broken or too deep.
Json parsePayload(std::string_view s) {
    Json out;
    if (!FrameJsonReader(s).read(out)) return Json(Json::value_t::discarded);
    return out;
}

std::string dumpCompact(const Json& j) {
    if (j.is_discarded()) return "null";
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool positiveInt(const Json& j, std::int64_t max, std::int64_t& out) {
    if (!j.is_number_integer() && !j.is_number_unsigned()) return false;
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v == 0 || v > static_cast<std::uint64_t>(max)) return false;
        out = static_cast<std::int64_t>(v);
        return true;
    }
    const auto v = j.get<std::int64_t>();
    if (v <= 0 || v > max) return false;
    out = v;
    return true;
}

Packet decodeOpen(std::string_view body) {
    const Json j = parsePayload(body);
    if (!j.is_object()) return drop("open: handshake is not a JSON object");
    Packet p;
    p.kind = Packet::Kind::Open;
    auto sid = j.find("sid");
    if (sid == j.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty())
        return drop("open: no session id");
    p.handshake.sid = sid->get<std::string>();
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    std::int64_t v = 0;
    auto interval = j.find("pingInterval");
    if (interval == j.end() || !positiveInt(*interval, kDay, v)) return drop("open: bad pingInterval");
    p.handshake.pingInterval = static_cast<int>(v);
    auto timeout = j.find("pingTimeout");
    if (timeout == j.end() || !positiveInt(*timeout, kDay, v)) return drop("open: bad pingTimeout");
    p.handshake.pingTimeout = static_cast<int>(v);
    auto maxPayload = j.find("maxPayload");
    if (maxPayload != j.end()) {
        if (!positiveInt(*maxPayload, INT64_MAX, v)) return drop("open: bad maxPayload");
        p.handshake.maxPayload = v;
    }
    return p;
}

bool reservedEventName(const std::string& name) {
    static const std::array<std::string_view, 6> reserved = {"connect",       "connect_error", "disconnect",
                                                             "disconnecting", "newListener",   "removeListener"};
    return std::find(reserved.begin(), reserved.end(), name) != reserved.end();
}

Packet decodeSocketIO(std::string_view s) {
    if (s.empty()) return drop("message: empty");
    if (!isDigit(s[0]) || s[0] > '6') return drop("message: unknown Socket.IO type");
    const int type = s[0] - '0';
    if (type == 5 || type == 6) return drop("message: binary packets are not used");
    std::size_t i = 1;

    Packet p;
    if (i < s.size() && s[i] == '/') {
        const std::size_t comma = s.find(',', i);
        const std::size_t end = comma == std::string_view::npos ? s.size() : comma;
        p.nsp = std::string(s.substr(i, end - i));
        i = comma == std::string_view::npos ? s.size() : comma + 1;
    }
    if (i < s.size() && isDigit(s[i])) {
        std::size_t j = i;
        while (j < s.size() && isDigit(s[j])) ++j;
        std::int64_t id = 0;
        const auto r = std::from_chars(s.data() + i, s.data() + j, id);
        if (r.ec != std::errc() || j - i > 15) return drop("message: bad ack id");
        p.ackId = id;
        i = j;
    }
    const std::string_view body = s.substr(i);
    Json payload(Json::value_t::discarded);
    if (!body.empty()) {
        payload = parsePayload(body);
        if (payload.is_discarded()) return drop("message: payload is not JSON");
    }

    switch (type) {
    case 0:
        if (!body.empty() && !payload.is_object()) return drop("connect: payload is not an object");
        p.kind = Packet::Kind::Connect;
        if (payload.is_object()) p.data = std::move(payload);
        return p;
    case 1:
        if (!body.empty()) return drop("disconnect: unexpected payload");
        p.kind = Packet::Kind::Disconnect;
        return p;
    case 2: {
        if (!payload.is_array() || payload.empty() || !payload[0].is_string())
            return drop("event: not an array starting with a name");
        p.name = payload[0].get<std::string>();
        if (reservedEventName(p.name)) return drop("event: reserved name");
        p.kind = Packet::Kind::Event;
        auto& arr = payload.get_ref<Json::array_t&>();
        if (arr.size() > 1) p.data = std::move(arr[1]);
        if (arr.size() > 2) {
            p.args = Json::array();
            for (std::size_t k = 2; k < arr.size(); ++k) p.args.push_back(std::move(arr[k]));
        }
        return p;
    }
    case 3:
        if (!payload.is_array()) return drop("ack: payload is not an array");
        if (!p.ackId) return drop("ack: no id");
        p.kind = Packet::Kind::Ack;
        p.args = std::move(payload);
        return p;
    case 4:
        if (!payload.is_object() && !payload.is_string()) return drop("connect error: payload is not an object or text");
        p.kind = Packet::Kind::ConnectError;
        p.data = std::move(payload);
        return p;
    default: break;
    }
    return drop("message: unknown Socket.IO type");
}

}  // namespace

Packet decode(std::string_view frame) {
    if (frame.empty()) return drop("empty frame");
    const char t = frame[0];
    const std::string_view rest = frame.substr(1);
    Packet p;
    switch (t) {
    case '0': return decodeOpen(rest);
    case '1': p.kind = Packet::Kind::Close; return p;
    case '2':
    case '3':
        p.kind = t == '2' ? Packet::Kind::Ping : Packet::Kind::Pong;
        p.text = std::string(rest);
        return p;
    case '4': return decodeSocketIO(rest);
    case '5': return drop("upgrade is not used on a WebSocket");
    case '6': p.kind = Packet::Kind::Noop; return p;
    case 'b': return drop("binary packets are not used");
    default: return drop("unknown Engine.IO type");
    }
}

void release(Json& value, int depth) {
    if (depth > kMaxDepth) return;  // the value's own destructor takes the rest
    if (value.is_array()) {
        auto& a = value.get_ref<Json::array_t&>();
        for (auto& c : a)
            if (c.is_structured()) release(c, depth + 1);
        a.clear();
    } else if (value.is_object()) {
        auto& m = value.get_ref<Json::object_t&>();
        for (auto& kv : m)
            if (kv.second.is_structured()) release(kv.second, depth + 1);
        m.clear();
    }
}

const Packet& EventDecoder::decode(std::string_view frame) {
    // The common frame, 42["name",...] on "/" without an ack id, is read into
    // the packet kept from the last call; everything else takes the general path.
    if (frame.size() > 3 && frame.substr(0, 3) == "42[") {
        Packet& p = packet_;
        if (FrameJsonReader(frame.substr(2)).eventArray(p.name, p.data, p.args) && !reservedEventName(p.name)) {
            p.kind = Packet::Kind::Event;
            p.reason.clear();
            p.nsp = "/";
            p.ackId.reset();
            return p;
        }
    }
    packet_ = sio::decode(frame);
    return packet_;
}

void EventDecoder::trim() {
    release(packet_.data);
    release(packet_.args);
    packet_ = Packet();
}

std::optional<std::string> peekEventName(std::string_view frame) {
    if (frame.size() < 5 || frame.substr(0, 3) != "42[") return std::nullopt;
    std::string name;
    if (!FrameJsonReader(frame.substr(3)).leadingString(name)) return std::nullopt;
    return name;
}

namespace {
std::string nspPrefix(std::string_view nsp) {
    if (nsp.empty() || nsp == "/") return {};
    return std::string(nsp) + ",";
}
}  // namespace

std::string encodeConnect(std::string_view nsp, const Json& auth) {
    std::string out = "40" + nspPrefix(nsp);
    if (auth.is_object()) out += dumpCompact(auth);
    return out;
}

std::string encodeDisconnect(std::string_view nsp) { return "41" + nspPrefix(nsp); }

std::string encodeEvent(std::string_view name, const Json& data, std::string_view nsp,
                        std::optional<std::int64_t> ackId) {
    std::string out = "42" + nspPrefix(nsp);
    if (ackId) out += std::to_string(*ackId);
    out += '[';
    out += dumpCompact(Json(std::string(name)));
    out += ',';
    out += dumpCompact(data);
    out += ']';
    return out;
}

double backoffDelay(int attempt, double first, double cap, double unit) {
    const int n = std::clamp(attempt, 0, 30);
    const double base = std::min(cap, first * std::ldexp(1.0, n));
    return base * (0.8 + 0.4 * std::clamp(unit, 0.0, 1.0));
}

}  // namespace sio
