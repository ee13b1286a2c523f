// The live decode path: one incoming WebSocket text frame through the event
// name peek, the decoder that reads into the last packet, and the fresh decode,
// which must all agree.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/SocketIOCodec.h"

namespace {
void agree(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept across inputs as the client keeps it across frames.
    static sio::EventDecoder kept;
    const std::string_view frame(reinterpret_cast<const char*>(data), size);
    const auto name = sio::peekEventName(frame);
    const sio::Packet fresh = sio::decode(frame);
    const sio::Packet& reused = kept.decode(frame);
    using K = sio::Packet::Kind;
    agree(reused.kind == fresh.kind);
    if (fresh.kind == K::Event) {
        if (name && fresh.nsp == "/" && !fresh.ackId) agree(*name == fresh.name);
        agree(reused.name == fresh.name);
        agree(reused.data == fresh.data);
        agree(reused.args == fresh.args);
        // Printing must not fail on anything the reader accepted.
        (void)sio::encodeEvent(fresh.name, fresh.data);
    }
    if (size > 64 * 1024) kept.trim();
    return 0;
}
