// Arbitrary bytes as one incoming WebSocket text frame. The first byte picks
// whether the AES layer is on, the rest is the frame.
#include <QCoreApplication>
#include <cstdint>
#include <string_view>

#include "FakeLink.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "platform/AppSettings.h"
#include "platform/Engine.h"
#include "platform/SocketIOCodec.h"

namespace {
struct World {
    int argc = 1;
    char name[8] = "fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    GS gs;
    FakeLink* link = new FakeLink;
    SocketHandler sh{nullptr, link};
    World() {
        link->setParent(&sh);
        link->connected = true;
        gs.EncKeyString = "0123456789abcdef0123456789abcdef";
        gs.EncIvString = "fedcba9876543210";
        gs.currentState = UIState::Dashboard;
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World* w = new World;
    if (size == 0) return 0;
    w->sh.isEncrypt = data[0] & 1;
    const std::string_view frame(reinterpret_cast<const char*>(data + 1), size - 1);
    const sio::Packet p = sio::decode(frame);
    if (p.kind == sio::Packet::Kind::Event && p.name == "res") {
        Json msg;
        if (w->sh.decodeResponse(p.data, &msg)) w->gs.SocketHandler_OnSocketResponse(msg);
    }
    // Let anything the message scheduled run, bounded.
    Engine::get().tick(0.5);
    w->link->sent.clear();
    return 0;
}
