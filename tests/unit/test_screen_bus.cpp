// The screen bus between the dispatcher and the screens.
#include <gtest/gtest.h>

#include <QObject>

#include "CoreLink.h"
#include "TestEnv.h"
#include "Wire.h"
#include "core/GS.h"
#include "core/ScreenBus.h"
#include "core/SocketHandler.h"

namespace {
// Joins the gtest fixture with CoreLink, so a test can feed raw envelopes and read back what its
// subscribers noted. gtest builds a new Bus for each test, so no test sees another's list.
struct Bus : ::testing::Test, CoreLink {
    // Subscribers append here as they are called, so comparing the whole list checks the order,
    // the channel and the absence of extra calls.
    QStringList heard;

    void feed(const char* text) { wire::feed(text); }
};
}  // namespace

TEST_F(Bus, RepliesReachSubscribersInOrderAndEndWithTheirOwner) {
    // On the heap because its lifetime must end in the middle of the test, while second lives on.
    auto* first = new QObject;
    QObject second;
    ScreenBus::on(first, "buddyList", [this](const Json& d, const Json&) { heard << "first " + qs(d["n"].dump()); });
    // A subscriber gets the data object first and the whole envelope second; en is read from the
    // envelope.
    ScreenBus::on(&second, "buddyList", [this](const Json& d, const Json& env) {
        heard << "second " + qs(d["n"].dump()) + " " + qs(env["en"].get<std::string>());
    });
    feed(R"({"en":"buddyList","status":"success","data":{"n":1}})");
    // Deleting the owner is the only unsubscribe here. The second message must therefore add
    // "second 2" and no "first 2".
    delete first;
    feed(R"({"en":"buddyList","status":"success","data":{"n":2}})");
    EXPECT_EQ(heard, (QStringList{"first 1", "second 1 buddyList", "second 2 buddyList"}));
}

TEST_F(Bus, CoreHandlersRunBeforeScreensHearTheirEvent) {
    QObject screen;
    // No chip count is -1, so a handler that never ran would show.
    double seen = -1;
    // Reads the session at the moment of the call, not after feed() returns; that is what proves
    // the core handler stored the chips first.
    ScreenBus::on(&screen, "UC", [&](const Json&, const Json&) { seen = gs.session().player().chips; });
    feed(R"({"en":"UC","status":"success","data":{"chips":"250"}})");
    EXPECT_DOUBLE_EQ(seen, 250);
}

TEST_F(Bus, FailuresAndTableMessagesHaveTheirOwnChannels) {
    QObject screen;
    ScreenBus::onError(&screen, "createPrivateTable", [this](const QString& m, const Json&) { heard << "error " + m; });
    ScreenBus::onTable(&screen, "SnakesAndLadders",
                       [this](const Json& env) { heard << "table " + qs(env["en"].get<std::string>()); });
    // An error envelope reaches onError with its message text, under the same event name a reply
    // would use.
    feed(R"({"en":"createPrivateTable","status":"error","message":"no seats"})");
    // Table messages are chosen by the game field; en only tells the subscriber which one came.
    feed(R"({"en":"GT","game":"SnakesAndLadders","status":"success","data":{}})");
    EXPECT_EQ(heard, (QStringList{"error no seats", "table GT"}));
}

TEST_F(Bus, ARaiseNobodyHearsIsNotedOnceByName) {
    feed(R"({"en":"nobodyListens","status":"success","data":{}})");
    feed(R"({"en":"nobodyListens","status":"success","data":{}})");
    // Notes carry the channel before the name, so the key is "reply:nobodyListens" and not the
    // bare event name.
    EXPECT_EQ(ScreenBus::unheard().count("reply:nobodyListens"), 1);
    QObject late;
    ScreenBus::on(&late, "nobodyListens", [](const Json&, const Json&) {});
    EXPECT_TRUE(ScreenBus::heard("nobodyListens"));
}
