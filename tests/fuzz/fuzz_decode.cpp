// The live decode path: one incoming WebSocket text frame through the event
// head peek and the in-place argument reader the client uses, reading into the
// values the frames before left, and the fresh decode, which must agree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/JsonReader.h"
#include "platform/SocketIOCodec.h"

namespace {
void agree(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept across inputs as the client keeps them across frames.
    static Json keptData, keptArgs;
    static JsonReader::Storage keep;
    static std::string scratch;
    const std::string_view frame(reinterpret_cast<const char*>(data), size);
    const auto head = sio::peekEvent(frame, scratch);
    const bool live = head && sio::readEventArgs(frame, head->rest, keptData, keptArgs, &keep);
    const sio::Packet fresh = sio::decode(frame);
    using K = sio::Packet::Kind;
    // A peeked head is read to the end by the live path exactly when the whole frame decodes,
    // and only frames on the default namespace without an ack id have one.
    if (head) agree(live == (fresh.kind == K::Event));
    if (head && fresh.kind == K::Event) agree(head->name == fresh.name && fresh.nsp == "/" && !fresh.ackId);
    // Printed as well: equality takes a signed and an unsigned number of the same bits as equal.
    if (live)
        agree(keptData == fresh.data && keptArgs == fresh.args && keptData.dump() == fresh.data.dump() &&
              keptArgs.dump() == fresh.args.dump());
    if (fresh.kind == K::Event) {
        // Printing must not fail on anything the reader accepted.
        (void)sio::encodeEvent(fresh.name, fresh.data);
    }
    // As the client does after a large delivery.
    if (live && size > 64 * 1024) {
        for (Json* j : {&keptData, &keptArgs}) {
            JsonReader::release(*j);
            *j = Json();
        }
        keep.clear();
    }
    return 0;
}
