// The live decode path: one incoming WebSocket text frame through the event
// head peek and the argument reader the client uses, checked against the
// general JSON parser reading the same text. The two must take and refuse the
// same frames (ours also refuses nesting past its depth bound) and read the
// same values.
#include <algorithm>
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

// Deepest nesting of arrays and objects in the text, outside strings.
int textDepth(std::string_view s) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static std::string scratch;
    const std::string_view frame(reinterpret_cast<const char*>(bytes), size);
    const auto head = sio::peekEvent(frame, scratch);
    if (!head) return 0;
    Json data, args;
    const bool live = sio::readEventArgs(frame, head->rest, data, args);
    // The general parser ends its input at a NUL byte; no JSON text holds one.
    if (frame.find('\0') != std::string_view::npos) {
        agree(!live);
        return 0;
    }
    const Json general = Json::parse(frame.substr(2), nullptr, false);
    const bool event = !general.is_discarded() && general.is_array() && !general.empty() && general[0].is_string() &&
                       general[0].get_ref<const std::string&>() == head->name;
    if (live) {
        agree(event);
        const Json wantData = general.size() > 1 ? general[1] : Json();
        Json wantArgs;
        for (std::size_t k = 2; k < general.size(); ++k) wantArgs.push_back(general[k]);
        // Printed as well: equality takes a signed and an unsigned number of the same bits as equal.
        agree(data == wantData && args == wantArgs && data.dump() == wantData.dump() && args.dump() == wantArgs.dump());
        // Printing must not fail on anything the reader accepted.
        (void)sio::encodeEvent(head->name, data);
        JsonReader::release(data);
        JsonReader::release(args);
    } else if (event) {
        agree(textDepth(frame) > JsonReader::kMaxDepth);
    }
    // The whole-frame decode agrees with the live path on what is an event.
    agree(live == (sio::decode(frame).kind == sio::Packet::Kind::Event));
    return 0;
}
