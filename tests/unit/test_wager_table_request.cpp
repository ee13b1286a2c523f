/*
 * Checks the requests that open or join a table by comparing their event name and serialized JSON
 * with literal text. Each factory function builds a request from a few choices and fills in the
 * remaining keys itself, and the comparison covers the result as it would be sent. A separate test
 * checks how a stored colour index becomes the colour name used in such requests.
 */
#include <gtest/gtest.h>

#include "lobby/TableRequest.h"

namespace {
// The name labels a failure; the request is built when the table is, so the loop only reads it.
struct Case {
    const char* name;
    TableRequest request;
    const char* event;
    const char* wire;  // exact text: keys, order and number forms
};
}  // namespace

TEST(TableRequest, EachSenderWritesItsKeysInItsOrder) {
    // Key order differs between senders: the wager picker writes scoreBased before timeBased,
    // quick match the reverse. Stakes stay whole or fractional as each sender requires, 250.9
    // becoming 250 for a live room but 12.5 staying 12.5 for the play ground.
    const Case cases[] = {
        {"wager picker", TableRequest::wager(1900, 4, 3, false, true, "green", "populer"), "selectTableAndJoin",
         R"({"bv":1900,"ms":4,"_ip":0,"gameType":"normal","modeType":3,"scoreBased":false,"timeBased":true,)"
         R"("gameTimer":300,"color":"green","game":"ludo","gameMode":"populer"})"},
        {"quick match", TableRequest::quickMatch(), "selectTableAndJoin",
         R"({"bv":10,"ms":4,"_ip":0,"gameType":"normal","modeType":4,"timeBased":false,"scoreBased":false,)"
         R"("gameTimer":300,"game":"ludo","color":"blue"})"},
        {"live room, stake truncated", TableRequest::liveRoom("t-77", 2, 250.9), "selectTableAndJoin",
         R"({"tbId":"t-77","ms":2,"bv":250,"color":"blue"})"},
        {"play ground, fractional cash stake", TableRequest::playGround(12.5, 2, "quick", "ludo", "red"),
         "createPrivateTable",
         R"({"bv":12.5,"ms":2,"modeType":2,"_ip":1,"gameType":"privateTable","gameMode":"quick","game":"ludo",)"
         R"("isPractice":false,"scoreBased":false,"timeBased":false,"gameTimer":300,"color":"red"})"},
        {"ludo friends", TableRequest::ludoFriends(500, 4, 1, "classic", "yellow"), "createPrivateTable",
         R"({"bv":500,"ms":4,"modeType":1,"_ip":1,"gameType":"privateTable","gameMode":"classic","game":"ludo",)"
         R"("isPractice":true,"scoreBased":false,"timeBased":false,"gameTimer":300,"color":"yellow"})"},
        {"snake friends", TableRequest::snakeFriends(100, 2, 4), "createPrivateTable",
         R"({"bv":100,"ms":2,"modeType":4,"_ip":1,"gameType":"privateTable","gameMode":"classic",)"
         R"("game":"SnakesAndLadders","isPractice":true,"scoreBased":false,"timeBased":false,"gameTimer":300,)"
         R"("color":"blue"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.request.eventName(), QString(c.event));
        // Comparing the dumped text, not parsed JSON, is what makes a changed key order or a 10.0
        // in place of 10 fail.
        EXPECT_EQ(c.request.toJson().dump(), std::string(c.wire));
    }
}

TEST(TableRequest, StoredColourIndexIsClampedIntoTheFourColours) {
    const struct {
        int stored;
        // Valid indexes are 0 to 3. Below that the first colour is used, above it the last, so 4
        // and 99 both give yellow.
        const char* name;
    } cases[] = {{0, "blue"}, {1, "green"}, {2, "red"}, {3, "yellow"}, {-1, "blue"}, {4, "yellow"}, {99, "yellow"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(colorName(c.stored), QString(c.name));
    }
}
