// The live decode path: one incoming WebSocket text frame through the event
// head peek and the in-place argument reader the client uses, the decoder that
// reads into the last packet, and the fresh decode, which must all agree.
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
    static Json keptData, keptArgs;
    static std::string scratch;
    const std::string_view frame(reinterpret_cast<const char*>(data), size);
    const auto name = sio::peekEventName(frame);
    const auto head = sio::peekEvent(frame, scratch);
    const bool live = head && sio::readEventArgs(frame, head->rest, keptData, keptArgs);
    const sio::Packet fresh = sio::decode(frame);
    const sio::Packet& reused = kept.decode(frame);
    using K = sio::Packet::Kind;
    agree(reused.kind == fresh.kind);
    // A peeked head is read to the end by the live path exactly when the whole frame decodes.
    if (head) agree(live == (fresh.kind == K::Event));
    if (live) agree(head->name == fresh.name && keptData == fresh.data && keptArgs == fresh.args);
    if (fresh.kind == K::Event) {
        if (name && fresh.nsp == "/" && !fresh.ackId) agree(*name == fresh.name);
        agree(reused.name == fresh.name);
        agree(reused.data == fresh.data);
        agree(reused.args == fresh.args);
        // Printing must not fail on anything the reader accepted.
        (void)sio::encodeEvent(fresh.name, fresh.data);
    }
    if (size > 64 * 1024) {
        kept.trim();
        keptData = Json();
        keptArgs = Json();
    }
    return 0;
}
