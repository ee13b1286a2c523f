// Seat indices the table does not have, in the snapshot and in a join: each is
// dropped at the edge instead of taking the place of a seated player's view.
#include "LudoTableFixture.h"

namespace {
struct SeatCase {
    const char* name;
    std::string snapshot;  // "GT" data
    std::string join;  // "JT" data, or empty
    std::vector<std::pair<int, QString>> seated;  // seat index -> the player its view shows
    std::size_t stored;  // seat records kept
};
}  // namespace

TEST_F(LudoTableFixture, SeatsOutsideTheTableTakeNobodysPlace) {
    const std::vector<SeatCase> cases{
        {"a join past four seats",
         R"({"_id":"t","ms":4,"pi":[{"_id":"me","si":0},{"_id":"c","si":3}]})",
         R"({"_id":"x","si":7,"name":"Intruder"})",
         {{0, "me"}, {3, "c"}},
         2},
        {"a join past a two-seat table",
         R"({"_id":"t","ms":2,"pi":[{"_id":"me","si":0},{"_id":"op","si":1}]})",
         R"({"_id":"x","si":3})",
         {{0, "me"}, {1, "op"}},
         2},
        {"a negative join",
         R"({"_id":"t","ms":4,"pi":[{"_id":"me","si":0},{"_id":"c","si":3}]})",
         R"({"_id":"x","si":-1})",
         {{0, "me"}, {3, "c"}},
         2},
        {"a join at the lowest whole number",
         R"({"_id":"t","ms":4,"pi":[{"_id":"me","si":1},{"_id":"c","si":2}]})",
         R"({"_id":"x","si":-2147483648})",
         {{1, "me"}, {2, "c"}},
         2},
        {"a snapshot seat past the table",
         R"({"_id":"t","ms":4,"pi":[{"_id":"me","si":0},{"_id":"a","si":1},{"_id":"x","si":5}]})",
         "",
         {{0, "me"}, {1, "a"}},
         2},
        {"a snapshot seat in a string",
         R"({"_id":"t","ms":4,"pi":[{"_id":"me","si":0},{"_id":"a","si":"2"}]})",
         "",
         {{0, "me"}, {2, "a"}},
         2},
        {"a good join",
         R"({"_id":"t","ms":4,"pi":[{"_id":"me","si":0}]})",
         R"({"_id":"b","si":2})",
         {{0, "me"}, {2, "b"}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        feed("GT", c.snapshot);
        if (!c.join.empty()) feed("JT", c.join);
        ASSERT_TRUE(table());
        for (const auto& [si, id] : c.seated) {
            const LPlayer* v = table()->seatView(si);
            if (!v) {
                ADD_FAILURE() << "seat " << si << " has no view";
                continue;
            }
            EXPECT_EQ(v->_playerData.userID, id) << "seat " << si;
        }
        int shown = 0;
        for (const LPlayer* v : table()->seats) shown += !v->_playerData.isEmpty();
        EXPECT_EQ(shown, int(c.seated.size()));
        EXPECT_EQ(events->ludoplayerInfoList.size(), c.stored);
    }
}
