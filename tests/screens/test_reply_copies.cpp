// A reply is read once and travels by reference from the link through the
// server handler and the dispatcher to a seated table's subscribers. Counted
// with allocations: each message of the table stream is sent twice, once as
// it is and once with a bulky member no subscriber reads. A copy anywhere on
// the way costs the bulk's allocations again; without one the two differ by
// no more than reading the bulk once costs.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "TableStream.h"
#include "UiFixture.h"
#include "Wire.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LudoOnlineScreens.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "platform/SocketIOCodec.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every form of the global allocation functions, so that each allocation is
// counted and every pair meets (the sanitizers check that they do).
namespace {
void* counted(std::size_t n, std::size_t align = 0) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (n == 0) n = 1;
    if (align <= alignof(std::max_align_t)) return std::malloc(n);
    return std::aligned_alloc(align, (n + align - 1) / align * align);
}
void* orThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

void* operator new(std::size_t n) { return orThrow(counted(n)); }
void* operator new[](std::size_t n) { return orThrow(counted(n)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new(std::size_t n, std::align_val_t a) { return orThrow(counted(n, std::size_t(a))); }
void* operator new[](std::size_t n, std::align_val_t a) { return orThrow(counted(n, std::size_t(a))); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted(n, std::size_t(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return counted(n, std::size_t(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// Sixty small records: well over a hundred allocations to read or to copy.
Json bulk() {
    Json list = Json::array();
    for (int i = 0; i < 60; ++i)
        list.push_back({{"id", "a record id long enough to leave the string " + std::to_string(i)}, {"n", i}});
    return list;
}

struct ReplyCopies : UiFixture {
    std::unique_ptr<Ludo_ServerEvents> events;
    void SetUp() override {
        UiFixture::SetUp();
        gs->session().setId(tablestream::kMe);
        events = std::make_unique<Ludo_ServerEvents>();
        provideLudoOnlineScreens();
        sh->Init();
        wire::feed(tablestream::seatedTable());
        settle(2);
    }
    void TearDown() override {
        events.reset();
        UiFixture::TearDown();
    }
    // Allocations of reading `frame` as the link does, and of delivering what it read.
    std::pair<long, long> deliver(const std::string& frame) {
        std::string scratch;
        const long before = allocations.load();
        const auto head = sio::peekEvent(frame, scratch);
        Json data, args;
        EXPECT_TRUE(head && sio::readEventArgs(frame, head->rest, data, args));
        const long read = allocations.load();
        link->deliver("res", data);
        return {read - before, allocations.load() - read};
    }
};

TEST_F(ReplyCopies, ADeliveredReplyIsNeverCopiedOnItsWay) {
    ASSERT_TRUE(Ludo_ServerEvents::table());
    const Json pad = bulk();
    const std::string padText = pad.dump();
    long padRead = 0, plainDelivery = 0, paddedDelivery = 0, messages = 0;
    for (const Json& env : tablestream::pushes(6)) {
        SCOPED_TRACE(env.dump());
        Json padded = env;
        padded["pad"] = pad;  // beside the data: a copy of the envelope
        padded["data"]["pad"] = pad;  // inside it: a copy of the data
        const auto [plainRead, plain] = deliver(sio::encodeEvent("res", env));
        const auto [bulkyRead, bulky] = deliver(sio::encodeEvent("res", padded));
        padRead += bulkyRead - plainRead;
        plainDelivery += plain;
        paddedDelivery += bulky;
        ++messages;
        settle(0.05);
    }
    // Reading the two bulky members costs at least a hundred allocations a message.
    ASSERT_GT(padRead / messages, 100) << padRead;
    // What the bulk adds to a delivery, per message: a copy would add about padRead / messages.
    const long added = (paddedDelivery - plainDelivery) / messages;
    EXPECT_LT(added, padRead / messages / 10)
        << "delivery " << plainDelivery / messages << " allocations, padded " << paddedDelivery / messages
        << ", reading the bulk " << padRead / messages;
}

}  // namespace
