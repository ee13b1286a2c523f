#pragma once
// Engine.IO 4 / Socket.IO 5 wire codec: text in, packets out, no socket.
//
// One WebSocket text frame is one Engine.IO packet; a "message" packet carries
// one Socket.IO packet. Anything this client cannot use (binary attachments,
// upgrades, broken JSON, wrong shapes) decodes to Kind::Drop with a reason, so
// a hostile or broken peer can never crash the link.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace sio {

struct Handshake {
    std::string sid;
    int pingInterval = 25000;  // milliseconds
    int pingTimeout = 20000;  // milliseconds
    std::int64_t maxPayload = 1000000;
};

struct Packet {
    enum class Kind {
        Drop,
        // Engine.IO
        Open,
        Close,
        Ping,
        Pong,
        Noop,
        // Socket.IO, inside an Engine.IO message
        Connect,
        Disconnect,
        Event,
        Ack,
        ConnectError,
    };
    Kind kind = Kind::Drop;
    std::string reason;  // Drop: why the frame was not usable
    Handshake handshake;  // Open
    std::string text;  // Ping/Pong probe payload
    std::string nsp = "/";  // Socket.IO namespace
    std::optional<std::int64_t> ackId;
    std::string name;  // Event: the event name
    Json data;  // Event: first argument (null when none); Connect: auth/sid object;
                // ConnectError: the error (object or text)
    Json args;  // Event: the arguments after the first (an array; null when none);
                // Ack: all reply arguments
};

// Deepest nesting of arrays and objects accepted in a payload.
inline constexpr int kMaxDepth = 64;  // JsonReader::kMaxDepth

Packet decode(std::string_view frame);
// Where the name of an EVENT frame ends, read once.
struct EventHead {
    std::string_view name;  // into the frame, or into the caller's scratch when it had escapes
    std::size_t rest = 0;  // offset of what follows the name in the frame
};
// The head of a 42["name",...] frame on the default namespace without an ack
// id, with a name that is not reserved, read without parsing the rest; nullopt
// for any other frame. A frame with a head may still fail readEventArgs().
std::optional<EventHead> peekEvent(std::string_view frame, std::string& scratch);
// The arguments of a frame whose head was peeked, read afresh into `data`
// (the first; null when none) and `args` (the others; null when none). False
// when the frame is broken.
bool readEventArgs(std::string_view frame, std::size_t rest, Json& data, Json& args);

// Engine.IO packets the client sends.
inline std::string encodeClose() { return "1"; }
inline std::string encodePong(std::string_view probe = {}) { return "3" + std::string(probe); }
// 40, 40{auth} or 40/nsp,{auth}
std::string encodeConnect(std::string_view nsp = "/", const Json& auth = Json());
// 41 or 41/nsp,
std::string encodeDisconnect(std::string_view nsp = "/");
// 42["name",data] compact, keys in insertion order; 42/nsp,ID[...] when given.
std::string encodeEvent(std::string_view name, const Json& data, std::string_view nsp = "/",
                        std::optional<std::int64_t> ackId = std::nullopt);

// Delay before re-open attempt `attempt` (0 = first after a drop): doubles from
// `first` up to `cap`, then scaled by a jitter factor in [0.8, 1.2) taken from
// `unit` in [0, 1).
double backoffDelay(int attempt, double first, double cap, double unit);

}  // namespace sio
