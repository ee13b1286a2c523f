/*
 * Turns one text frame into a Packet and builds frames to send, keeping no state between calls.
 * decode() picks the Engine.IO type from the first character and passes a '0' to decodeOpen() and
 * a '4' to decodeSocketIO(); a frame of the wrong shape comes back through drop() as a packet with
 * a reason. Event frames also have a shorter path in two steps: peekEvent() finds the name and
 * where it ends, and readEventArgs() later parses the same frame from that offset.
 */
#include "platform/SocketIOCodec.h"

#include "platform/JsonReader.h"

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

// Parsed JSON, or a discarded value when broken or too deep.
Json parsePayload(std::string_view s) { return parseJson(s); }

// A discarded value has no JSON text, so null stands in and the frame around it stays valid.
// Invalid UTF-8 is replaced instead of making dump() throw.
std::string dumpCompact(const Json& j) {
    if (j.is_discarded()) return "null";
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Accepts whole numbers from 1 to max and leaves out untouched otherwise. Unsigned values are
// compared in their own type, because one above INT64_MAX would turn negative as a signed number.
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
    // One day is 86,400,000 ms, which fits an int, so the narrowing casts below lose nothing.
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    std::int64_t v = 0;
    auto interval = j.find("pingInterval");
    if (interval == j.end() || !positiveInt(*interval, kDay, v)) return drop("open: bad pingInterval");
    p.handshake.pingInterval = static_cast<int>(v);
    auto timeout = j.find("pingTimeout");
    if (timeout == j.end() || !positiveInt(*timeout, kDay, v)) return drop("open: bad pingTimeout");
    p.handshake.pingTimeout = static_cast<int>(v);
    // Optional: without it the default in Handshake stays, but a value that is present must be
    // valid.
    auto maxPayload = j.find("maxPayload");
    if (maxPayload != j.end()) {
        if (!positiveInt(*maxPayload, INT64_MAX, v)) return drop("open: bad maxPayload");
        p.handshake.maxPayload = v;
    }
    return p;
}

bool reservedEventName(std::string_view name) {
    static const std::array<std::string_view, 6> reserved = {"connect",       "connect_error", "disconnect",
                                                             "disconnecting", "newListener",   "removeListener"};
    return std::find(reserved.begin(), reserved.end(), name) != reserved.end();
}

// Reads the parts in wire order: type digit, namespace up to a comma, ack id, JSON. From
// 2/chat,17["hi",1] come namespace /chat, ack id 17, name hi and data 1.
Packet decodeSocketIO(std::string_view s) {
    if (s.empty()) return drop("message: empty");
    if (!isDigit(s[0]) || s[0] > '6') return drop("message: unknown Socket.IO type");
    const int type = s[0] - '0';
    if (type == 5 || type == 6) return drop("message: binary packets are not used");
    std::size_t i = 1;

    Packet p;
    if (i < s.size() && s[i] == '/') {
        const std::size_t comma = s.find(',', i);
        // Without a comma the namespace runs to the end, so 0/chat has no payload.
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
    // Starting as discarded keeps a missing payload apart from a JSON null; the type checks below
    // fail for it.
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
            // Tested left to right, so the first element is looked at only in a non-empty array.
            if (!payload.is_array() || payload.empty() || !payload[0].is_string())
                return drop("event: not an array starting with a name");
            p.name = payload[0].get<std::string>();
            if (reservedEventName(p.name)) return drop("event: reserved name");
            p.kind = Packet::Kind::Event;
            // The elements are moved out, not copied. ["a",1,2,3] gives data 1 and args [2,3];
            // ["a"] leaves both null.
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
            if (!payload.is_object() && !payload.is_string())
                return drop("connect error: payload is not an object or text");
            p.kind = Packet::Kind::ConnectError;
            p.data = std::move(payload);
            return p;
        default:
            break;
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
        case '0':
            return decodeOpen(rest);
        case '1':
            p.kind = Packet::Kind::Close;
            return p;
        case '2':
        case '3':
            p.kind = t == '2' ? Packet::Kind::Ping : Packet::Kind::Pong;
            p.text = std::string(rest);
            return p;
        case '4':
            return decodeSocketIO(rest);
        case '5':
            return drop("upgrade is not used on a WebSocket");
        case '6':
            p.kind = Packet::Kind::Noop;
            return p;
        case 'b':
            return drop("binary packets are not used");
        default:
            return drop("unknown Engine.IO type");
    }
}

// The prefix test already turns away ack ids and other namespaces, as in 427[ or 42/chat,. The
// name views the frame or scratch, so both must stay unchanged while the head is in use.
std::optional<EventHead> peekEvent(std::string_view frame, std::string& scratch) {
    if (frame.size() < 5 || frame.substr(0, 4) != "42[\"") return std::nullopt;
    EventHead head;
    // Names are short plain ASCII: read in place, with the general string
    // reader only for escapes and other bytes.
    std::size_t i = 4;
    // In 42["ping",1] the loop stops at offset 8, the closing quote, so the name is four bytes
    // long and rest is 9, the comma.
    while (i < frame.size()) {
        const auto c = static_cast<unsigned char>(frame[i]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++i;
    }
    if (i < frame.size() && frame[i] == '"') {
        head.name = frame.substr(4, i - 4);
        head.rest = i + 1;
    } else {
        scratch.clear();
        std::size_t end = 0;
        // Reading starts at the opening quote, offset 3, so 3 is added back to the end it reports.
        if (!JsonReader::leadingString(frame.substr(3), scratch, end)) return std::nullopt;
        head.name = scratch;
        head.rest = 3 + end;
    }
    if (reservedEventName(head.name)) return std::nullopt;
    return head;
}

bool readEventArgs(std::string_view frame, std::size_t rest, Json& data, Json& args) {
    // substr() would throw for an offset past the end; one equal to the size gives an empty tail.
    if (rest > frame.size()) return false;
    return JsonReader::eventArgs(frame.substr(rest), data, args);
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

// The name is dumped as a JSON string so that quotes in it are escaped. Null data is still
// written, as in 42["hi",null]; with a namespace and id the frame is 42/chat,7["hi",1].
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

// Clamping the attempt keeps the doubling finite. With first 1 and cap 5, attempts 0 to 3 give
// bases 1, 2, 4 and 5; jitter comes after the cap, so a capped delay lies between 4 and 6.
double backoffDelay(int attempt, double first, double cap, double unit) {
    const int n = std::clamp(attempt, 0, 30);
    const double base = std::min(cap, first * std::ldexp(1.0, n));
    return base * (0.8 + 0.4 * std::clamp(unit, 0.0, 1.0));
}

}  // namespace sio
