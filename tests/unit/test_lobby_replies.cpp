// The lobby's list replies read at the edge: defaults for what is missing,
// bounds for what is out of range, caps on lists.
#include <gtest/gtest.h>

#include <string>

#include "lobby/LobbyReplies.h"

namespace {
// Input reaches the readers as parsed JSON, so these tests vary the shape, type and range of
// values, never the syntax.
Json parse(const std::string& text) { return Json::parse(text); }

// A list of `n` copies of `item`, as JSON text.
std::string many(const std::string& item, std::size_t n) {
    std::string s = "[";
    // The comma goes before each item but the first: many("{}", 3) gives [{},{},{}], and a count
    // of 0 gives [].
    for (std::size_t i = 0; i < n; ++i) s += (i ? "," : "") + item;
    return s + "]";
}
}  // namespace

// A number may come as a number or as numeric text. Other types read as 0, and so does an amount
// too large to be real: it is not clamped to the limit. Note that true does not become 1.
TEST(LobbyReplies, AmountsAreFiniteAndBounded) {
    struct Case {
        const char* value;
        double amount;
    } cases[]{
        {"250", 250},     {"\"12.5\"", 12.5}, {"-40", -40}, {"null", 0},  {"\"abc\"", 0},
        {"true", 0},      {"[1]", 0},         {"{}", 0},    {"1e300", 0},  // past any stake
        {"\"1e400\"", 0},  // infinite
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is pasted in as raw JSON, so the escaped quotes in the table decide whether
        // the reader meets 12.5 or the text "12.5".
        EXPECT_DOUBLE_EQ(LobbyReply::amountOf(parse(std::string(R"({"v":)") + c.value + "}"), "v"), c.amount);
    }
    // The third argument is what a missing key yields; without it the fallback is 0, also when the
    // reply is no object.
    EXPECT_DOUBLE_EQ(LobbyReply::amountOf(parse("{}"), "v", 7), 7);
    EXPECT_DOUBLE_EQ(LobbyReply::amountOf(parse("[]"), "v"), 0);
}

// The index counts from 1 in the order received. The junk item keeps its place as an empty row,
// which is why the fourth item still gets index 4.
TEST(LobbyReplies, BuddyListKeepsItsOrderAndItsCap) {
    const BuddyList l = BuddyList::from(parse(R"([
        {"_id":"b1","userName":"Ravi","referralCode":"RV1","pp":"3","s":"k1","io":1},
        {"_id":"b2","userName":"Mira","bReferral":"MB2","io":"1"},
        "junk",
        {"_id":"b4","io":true}])"));
    ASSERT_EQ(l.rows.size(), 4u);
    EXPECT_EQ(l.rows[0].index, 1);
    EXPECT_EQ(l.rows[0]._id, "b1");
    EXPECT_EQ(l.rows[0].s, "k1");
    EXPECT_EQ(l.rows[0].shownId(), "RV1");
    EXPECT_EQ(l.rows[0].isOnline, 1);
    EXPECT_EQ(l.rows[1].shownId(), "MB2");  // no referral code: the other ID
    // The text "1" reads as 1 here, while the literal true in the fourth row reads as 0.
    EXPECT_EQ(l.rows[1].isOnline, 1);
    EXPECT_TRUE(l.rows[2]._id.isEmpty());  // an item that is no object is an empty row
    EXPECT_EQ(l.rows[3].index, 4);
    EXPECT_EQ(l.rows[3].isOnline, 0);  // only the number 1 is online
    // The reply has to be an array itself. An object that holds a list and a string that looks
    // like one are not unwrapped.
    for (const char* data : {"{}", R"({"rows":[{"_id":"x"}]})", "null", "7", "\"[]\""}) {
        SCOPED_TRACE(data);
        EXPECT_TRUE(BuddyList::from(parse(data)).rows.empty());
    }
    // A list that is too long is cut at kMaxRows, not refused.
    EXPECT_EQ(BuddyList::from(parse(many(R"({"_id":"b"})", 5000))).rows.size(), LobbyReply::kMaxRows);
}

// One type serves both messages, so the fields that the other kind would carry stay at their
// defaults. A plain request has no seat, and oppSeat is then -1.
TEST(LobbyReplies, BuddyNoticeReadsARequestAndAnInvitation) {
    const BuddyNotice r = BuddyNotice::from(parse(R"({"userName":"Ravi","s":"k9","_id":"q1","pp":"4"})"));
    EXPECT_EQ(r.userName, "Ravi");
    EXPECT_EQ(r.s, "k9");
    EXPECT_EQ(r.id, "q1");
    EXPECT_EQ(r.picture, "4");
    EXPECT_EQ(r.oppSeat, -1);

    struct Case {
        const char* data;
        int oppSeat;
        bool isPrivate;
        double stake;
    } cases[]{
        {R"({"oppSeat":2,"_ip":1,"bootAmount":500})", 2, true, 500},
        {R"({"oppSeat":"3","_ip":"1","bootAmount":"12.5"})", 3, true, 12.5},
        {R"({"oppSeat":0,"_ip":0})", 0, false, 0},
        {R"({})", -1, false, 0},  // no seat: none is sent back
        {R"({"oppSeat":4})", -1, false, 0},  // past a table's seats
        {R"({"oppSeat":-3})", -1, false, 0},
        {R"({"oppSeat":1.5})", -1, false, 0},  // not a seat, not seat 0
        {R"({"oppSeat":"x","_ip":true,"bootAmount":1e300})", 0, false, 0},  // the readers' 0
        {R"([1,2])", -1, false, 0},
    };
    // The values 0, 2 and 3 pass as seats, while 4, -3 and 1.5 become -1. Seat 0 is a real seat,
    // so code that tests for a missing one must compare with -1 and not with zero. The text "x"
    // first reads as the number 0 and so does land on seat 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const BuddyNotice n = BuddyNotice::from(parse(c.data));
        EXPECT_EQ(n.oppSeat, c.oppSeat);
        EXPECT_EQ(n.isPrivate, c.isPrivate);
        EXPECT_DOUBLE_EQ(n.stake, c.stake);
    }
    const BuddyNotice i = BuddyNotice::from(
        parse(R"({"tableId":"t7","inviteUser":["a"],"senderUser":"Asha","gameType":"normal","pp":""})"));
    EXPECT_EQ(i.tableId, "t7");
    EXPECT_EQ(i.inviteUser, R"(["a"])");  // as the readers give a list: kept, never shown
    EXPECT_EQ(i.senderUser, "Asha");
    EXPECT_EQ(i.gameType, "normal");
    EXPECT_TRUE(i.picture.isEmpty());
}

// Rows keep the server's order, and the position is the rank. The stray 7 therefore becomes an
// empty row: leaving it out would move everyone below it up by one.
TEST(LobbyReplies, LeaderboardReadsItsBoardAndRows) {
    const Leaderboard b = Leaderboard::from(parse(R"({"type":"ludo_king_challenges","subType":"week","historyData":[
        {"_id":"p1","userName":"Ravi","pp":"2","totalAmount":1500.5},
        {"_id":"p2","totalAmount":"40"},
        {"userName":"Mira","totalAmount":"lots"},
        7]})"));
    EXPECT_EQ(b.type, "ludo_king_challenges");
    EXPECT_EQ(b.subType, "week");
    ASSERT_EQ(b.rows.size(), 4u);  // every item holds a rank
    EXPECT_EQ(b.rows[0].id, "p1");
    EXPECT_EQ(b.rows[0].userName, "Ravi");
    EXPECT_EQ(b.rows[0].picture, "2");
    EXPECT_DOUBLE_EQ(b.rows[0].amount, 1500.5);
    EXPECT_DOUBLE_EQ(b.rows[1].amount, 40);
    EXPECT_DOUBLE_EQ(b.rows[2].amount, 0);
    EXPECT_TRUE(b.rows[3].userName.isEmpty());

    struct Case {
        const char* data;
        const char* type;
        std::size_t rows;
    } cases[]{
        {"{}", "normal", 0},
        {"[]", "normal", 0},
        {R"({"type":"normal","historyData":{"_id":"p"}})", "normal", 0},  // no list, no rows
        {R"({"historyData":null})", "normal", 0},
        {R"({"type":"","historyData":[{}]})", "", 1},  // an empty board name is the server's
    };
    // A missing "type" falls back to "normal", but a type that is present and empty is kept.
    // Presence, not emptiness, decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const Leaderboard l = Leaderboard::from(parse(c.data));
        EXPECT_EQ(l.type, c.type);
        EXPECT_EQ(l.rows.size(), c.rows);
    }
    EXPECT_EQ(Leaderboard::from(parse(R"({"historyData":)" + many("{}", 1000) + "}")).rows.size(),
              LobbyReply::kMaxRows);
}

// The list is looked up under "PlayerNotofication" exactly as spelt here. The loop below includes
// the spelling "PlayerNotification" and expects no rows, so changing the key in the reader would
// lose the list.
TEST(LobbyReplies, NotificationsKeepTheirCrossedKeys) {
    const NotificationList n = NotificationList::from(parse(R"({"PlayerNotofication":[
        {"type":"Bonus","title":"You got 50 chips","cd":"2024-03-05T14:07:00Z"},
        {"type":"News"},
        "junk"]})"));
    // The item "junk" still makes a row, unlike in the video list, where an item without an
    // address is left out.
    ASSERT_EQ(n.rows.size(), 3u);
    EXPECT_EQ(n.rows[0].type, "Bonus");
    EXPECT_EQ(n.rows[0].title, "You got 50 chips");
    EXPECT_EQ(n.rows[0].created, "2024-03-05T14:07:00Z");
    EXPECT_TRUE(n.rows[1].created.isEmpty());  // no date: an empty one
    for (const char* data : {"{}", "[]", R"({"PlayerNotification":[{}]})", R"({"PlayerNotofication":"x"})"}) {
        SCOPED_TRACE(data);
        EXPECT_TRUE(NotificationList::from(parse(data)).rows.empty());
    }
    EXPECT_EQ(NotificationList::from(parse(R"({"PlayerNotofication":)" + many("{}", 300) + "}")).rows.size(),
              LobbyReply::kMaxRows);
}

// A filled "URL" is what makes a row; the title is not needed. hasDescription reports whether the
// key "discription" was there, so an empty text and a missing one stay apart.
TEST(LobbyReplies, VideosWithoutAnAddressAreNoRows) {
    struct Case {
        const char* item;
        bool row;
        bool hasDescription;
    } cases[]{
        {R"({"URL":"https://v/1","title":"Start","discription":"How to"})", true, true},
        {R"({"URL":"https://v/2","discription":""})", true, true},  // an empty text is a text
        {R"({"URL":"https://v/3"})", true, false},
        {R"({"URL":""})", false, false},
        {R"({"title":"No address"})", false, false},
        {R"("https://v/4")", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const VideoList l = VideoList::from(parse(std::string(R"({"videoURL":[)") + c.item + "]}"));
        // The assertion ends the test on a wrong count, which keeps rows[0] below from reading an
        // empty list.
        ASSERT_EQ(l.rows.size(), c.row ? 1u : 0u);
        if (c.row) {
            EXPECT_EQ(l.rows[0].hasDescription, c.hasDescription);
        }
    }
    // A single object in place of the list is not taken as a list of one.
    EXPECT_TRUE(VideoList::from(parse(R"({"videoURL":{"URL":"https://v"}})")).rows.empty());
    // The cap counts rows, not the items skipped on the way.
    Json list = Json::array();
    // The 50 items without an address come first on purpose. If the cap counted items read, they
    // would use up part of it and the result would fall short of kMaxRows.
    for (int i = 0; i < 50; ++i) list.push_back(Json::object());
    for (int i = 0; i < 300; ++i) list.push_back(Json{{"URL", "https://v"}});
    const VideoList l = VideoList::from(Json{{"videoURL", list}});
    EXPECT_EQ(l.rows.size(), LobbyReply::kMaxRows);
}

// "ms" gives the seats and "ap" the number taken, and hasRoom() depends on both. The named players
// are a separate list with its own limit, so here four names stand beside a seated count of 3.
TEST(LobbyReplies, LiveRoomBoundsItsSeats) {
    const LiveRoom r = LiveRoom::from(parse(R"({"_id":"r1","ms":4,"ap":"3","bv":"250","modeType":2,
        "timeBased":true,"pi":[{"name":"Ravi","pp":"2"},{"pp":"no name"},{"name":""},"junk",
        {"name":"a"},{"name":"b"},{"name":"c"}]})"));
    EXPECT_EQ(r.id, "r1");
    EXPECT_FALSE(r.gone);
    EXPECT_TRUE(r.timeBased);
    EXPECT_FALSE(r.scoreBased);
    EXPECT_EQ(r.seats, 4);
    EXPECT_EQ(r.seated, 3);
    EXPECT_TRUE(r.hasRoom());
    EXPECT_EQ(r.pawns, 2);
    EXPECT_DOUBLE_EQ(r.stake, 250);
    // A player with a name, even an empty one, holds a slot; four slots at most.
    ASSERT_EQ(r.players.size(), 4u);
    EXPECT_EQ(r.players[0].name, "Ravi");
    EXPECT_EQ(r.players[0].picture, "2");
    EXPECT_TRUE(r.players[1].name.isEmpty());
    EXPECT_EQ(r.players[3].name, "b");

    struct Case {
        const char* data;
        int seats, seated;
        bool hasRoom;
    } cases[]{
        {"{}", 2, 0, true},
        {R"({"ms":2,"ap":2})", 2, 2, false},
        {R"({"ms":9,"ap":1})", 0, 1, false},  // no such room: nothing to join
        {R"({"ms":-2})", 0, 0, false},
        {R"({"ms":"x"})", 0, 0, false},  // the readers' 0, no seat count
        {R"({"ms":4,"ap":-1})", 4, 4, false},  // an unreadable count of the seated: full
        {R"({"ms":4,"ap":99})", 4, 4, false},
        {R"({"ms":4,"ap":1.5})", 4, 0, true},
        {"[]", 2, 0, true},
    };
    // A missing "ms" means 2 seats, but one that is out of range or unreadable means 0, and such a
    // room cannot be joined. An "ap" outside the range becomes the full seat count, so a bad
    // number closes the room and does not open it: 99 of 4 reads as 4 of 4. The fraction 1.5 reads
    // as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const LiveRoom l = LiveRoom::from(parse(c.data));
        EXPECT_EQ(l.seats, c.seats);
        EXPECT_EQ(l.seated, c.seated);
        EXPECT_EQ(l.hasRoom(), c.hasRoom);
    }
    // A "modeType" of 7 is no pawn count and reads as 0, where the 2 above was accepted.
    EXPECT_EQ(LiveRoom::from(parse(R"({"modeType":7,"bv":1e300})")).pawns, 0);
}

// The rooms that stay close up, so after b is left out, c moves to position 1. The text "true"
// does not count as having left.
TEST(LobbyReplies, LiveRoomListLeavesOutRoomsThatAreGone) {
    const LiveRoomList l = LiveRoomList::from(
        parse(R"([{"_id":"a"},{"_id":"b","leave":true},{"_id":"c","leave":"true"},{"_id":"d","leave":false}])"));
    ASSERT_EQ(l.rooms.size(), 3u);
    EXPECT_EQ(l.rooms[1].id, "c");  // only the literal true is gone
    EXPECT_EQ(l.rooms[2].id, "d");
    EXPECT_TRUE(LiveRoomList::from(parse(R"({"_id":"a"})")).rooms.empty());
    Json list = Json::array();
    // All 300 departed rooms come before the live ones. A cap on items read would be spent on them
    // and return an empty list.
    for (int i = 0; i < 300; ++i) list.push_back(Json{{"leave", true}});
    for (int i = 0; i < 300; ++i) list.push_back(Json{{"_id", "r"}});
    EXPECT_EQ(LiveRoomList::from(list).rooms.size(), LobbyReply::kMaxRows);  // rooms counted, not items
}

// Online follows the same reading as the buddy list: 1 and "1" count, while true and a missing key
// do not.
TEST(LobbyReplies, InviteListReadsWhoIsOnline) {
    const InviteList l =
        InviteList::from(parse(R"([{"_id":"u1","userName":"Ravi","pp":"3","isOnline":1},{"_id":"u2","isOnline":"1"},
                  {"_id":"u3","isOnline":true},{"_id":"u4"}])"));
    ASSERT_EQ(l.rows.size(), 4u);
    EXPECT_EQ(l.rows[0].userName, "Ravi");
    EXPECT_EQ(l.rows[0].picture, "3");
    EXPECT_TRUE(l.rows[0].online);
    EXPECT_TRUE(l.rows[1].online);
    EXPECT_FALSE(l.rows[2].online);
    EXPECT_FALSE(l.rows[3].online);
    // The list is not looked for under a "rows" key; only a top-level array is read.
    EXPECT_TRUE(InviteList::from(parse(R"({"rows":[]})")).rows.empty());
    EXPECT_EQ(InviteList::from(parse(many("{}", 1000))).rows.size(), LobbyReply::kMaxRows);
}

// Here items that are no objects are skipped, not turned into empty rows as in the buddy list. The
// second table shows that bad values alone do not remove one: they fall back to 0 or to an empty
// creator.
TEST(LobbyReplies, PlayGroundTablesAreObjectsWithTheirCreator) {
    const PlayGroundList l = PlayGroundList::from(parse(R"([
        {"_id":"t1","privateTableCode":"PG1","gameMode":"populer","modeType":4,"bv":"100",
         "creatore":{"_id":"c1","userName":"Ravi","referralCode":"RV","pp":"5"}},
        {"_id":"t2","modeType":9,"bv":1e300,"creatore":"me"},
        "t3", 7, null])"));
    ASSERT_EQ(l.tables.size(), 2u);  // only objects are tables
    const PlayGroundTable& t = l.tables[0];
    EXPECT_EQ(t.id, "t1");
    EXPECT_EQ(t.code, "PG1");
    EXPECT_EQ(t.gameMode, "populer");  // shown as it comes
    EXPECT_EQ(t.pawns, 4);
    EXPECT_DOUBLE_EQ(t.stake, 100);
    EXPECT_EQ(t.creator.id, "c1");
    EXPECT_EQ(t.creator.userName, "Ravi");
    EXPECT_EQ(t.creator.referralCode, "RV");
    EXPECT_EQ(t.creator.picture, "5");
    EXPECT_EQ(l.tables[1].pawns, 0);  // no such count of pawns
    EXPECT_DOUBLE_EQ(l.tables[1].stake, 0);
    EXPECT_TRUE(l.tables[1].creator.id.isEmpty());  // a creator that is no object is nobody
    // An array that contains the text "_id" is not an object with that key, so the table is
    // invalid.
    EXPECT_FALSE(PlayGroundTable::from(parse(R"(["_id"])")).valid());
    // A single table can be read outside a list, and an ID with nothing else is enough to identify
    // it.
    EXPECT_EQ(PlayGroundTable::from(parse(R"({"_id":"gone"})")).id, "gone");
    EXPECT_TRUE(PlayGroundList::from(parse(R"({"_id":"t1"})")).tables.empty());
    // An empty object counts as a table here, so the list does not filter by ID.
    EXPECT_EQ(PlayGroundList::from(parse(many("{}", 400))).tables.size(), LobbyReply::kMaxRows);
}

// The nested lists are flattened into one. The first table gives two requests, its "junk" being
// skipped, the second gives none because its "joinRequest" is no list, and the third gives one:
// three in all.
TEST(LobbyReplies, JoinRequestsCarryTheirTableBack) {
    const JoinRequestList l = JoinRequestList::from(parse(R"([
        {"privateTableCode":"PG1","game":"ludo","joinRequest":[
            {"userName":"Mira","referralCode":"MR","pp":"2","tbId":"t1","sender":"s1","cd":"2024-03-05T14:07:00Z",
             "privateTableCode":"forged"},
            "junk",
            {"tbId":"t1","sender":"s2"}]},
        {"privateTableCode":"PG2","joinRequest":{"tbId":"t2"}},
        {"joinRequest":[{"tbId":"t3"}]},
        "junk"])"));
    ASSERT_EQ(l.requests.size(), 3u);
    const JoinRequest& r = l.requests[0];
    EXPECT_EQ(r.userName, "Mira");
    EXPECT_EQ(r.referralCode, "MR");
    EXPECT_EQ(r.picture, "2");
    EXPECT_EQ(r.tableId, "t1");
    EXPECT_EQ(r.sender, "s1");
    EXPECT_EQ(r.created, "2024-03-05T14:07:00Z");
    // The table's code and game are the ones sent back, whatever the request said.
    EXPECT_EQ(r.code, "PG1");
    // data is the request as received, with the table's code and game written over it. The
    // "forged" code must lose, or the answer would name another table than the one the request was
    // listed under.
    EXPECT_EQ(r.data["privateTableCode"], "PG1");
    EXPECT_EQ(r.data["game"], "ludo");
    EXPECT_EQ(r.data["sender"], "s1");  // the rest as it came
    EXPECT_EQ(l.requests[1].sender, "s2");
    EXPECT_EQ(l.requests[2].tableId, "t3");
    // A table without a code or game still puts both keys into data, as empty text, so a reader of
    // data finds them present.
    EXPECT_EQ(l.requests[2].data["privateTableCode"], "");
    EXPECT_EQ(l.requests[2].data["game"], "");
    // A lone table object is not accepted without its surrounding list, and an inner array is no
    // table.
    for (const char* data : {"{}", "[]", R"({"joinRequest":[{"tbId":"t"}]})", "[[]]"}) {
        SCOPED_TRACE(data);
        EXPECT_TRUE(JoinRequestList::from(parse(data)).requests.empty());
    }
    // The cap counts the requests of every table together.
    Json tables = Json::array();
    // Three tables with 150 requests each make 450. A cap applied to each table on its own would
    // let more than kMaxRows through.
    for (int i = 0; i < 3; ++i) tables.push_back(Json{{"joinRequest", parse(many("{}", 150))}});
    EXPECT_EQ(JoinRequestList::from(tables).requests.size(), LobbyReply::kMaxRows);

    // Two of the requests above share the table t1, so the table and the sender are both needed to
    // tell which one was removed.
    const RemovedRequest gone = RemovedRequest::from(parse(R"({"tbId":"t1","sender":"s2"})"));
    EXPECT_EQ(gone.tableId, "t1");
    EXPECT_EQ(gone.sender, "s2");
    EXPECT_TRUE(RemovedRequest::from(parse("[]")).tableId.isEmpty());
}

// The row separates what is absent from what is empty or zero through its optional fields and
// flags, and the cases below go through those differences.
TEST(LobbyReplies, HistoryRowKeepsWhatARowShows) {
    const HistoryRow r = HistoryRow::from(parse(R"({"_id":"g1","gameMode":"populer","bv":500,"modeType":"2","ms":4,
        "winner":[{"_id":"x"},"junk",{"_id":"me"}],"cd":"2024-03-05T14:07:00Z","gst":"2024-03-05T13:07:00Z",
        "privateTableCode":"RC1","creatore":{"_id":"c1","userName":"creator","referralCode":"CR","pp":"1"},
        "pi":[{"_id":"c1","name":"creator","referralCode":"CR"},{"_id":"p2","name":"no code"},"junk"],
        "leaveUser":[{"_id":"p3","referralCode":"L3"}]})"));
    EXPECT_EQ(r.id, "g1");
    EXPECT_TRUE(r.isLudo);
    EXPECT_EQ(r.gameMode, "populer");
    EXPECT_EQ(r.pawns, 2);
    EXPECT_DOUBLE_EQ(r.stake, 500);
    EXPECT_EQ(r.seats, 4);
    // The shape of "winner" decides where it goes: a list fills winnerIds and leaves winner empty,
    // while an object, as in the third case below, sets winner.
    EXPECT_FALSE(r.winner);
    // The junk item stays as an empty ID, so the positions still match the server's list.
    EXPECT_EQ(r.winnerIds, (std::vector<QString>{"x", "", "me"}));
    ASSERT_TRUE(r.creator);
    EXPECT_EQ(r.creator->name, "creator");  // the creator's name is its "userName"
    EXPECT_EQ(r.created, "2024-03-05T14:07:00Z");
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.code, "RC1");
    EXPECT_TRUE(r.hasPlayers);
    // "pi" holds two objects and a string, and the string is dropped. The one from "leaveUser" is
    // appended after them, which makes p3 the third player.
    ASSERT_EQ(r.players.size(), 3u);  // the objects of "pi", then those who left
    EXPECT_FALSE(r.players[1].hasCode);
    EXPECT_EQ(r.players[2].id, "p3");
    EXPECT_TRUE(r.players[2].hasCode);

    struct Case {
        const char* data;
        bool isLudo, winner, creator, started;
        int pawns, seats;
        std::size_t players;
    } cases[]{
        {"{}", false, false, false, false, 0, 0, 0},
        {"[]", false, false, false, false, 0, 0, 0},
        {R"({"winner":{"_id":"w","name":"W"},"ms":2,"modeType":4})", false, true, false, false, 4, 2, 0},
        {R"({"gameMode":"","creatore":"c","gst":null})", true, false, false, true, 0, 0, 0},
        {R"({"modeType":12,"ms":-4})", false, false, false, false, 0, 0, 0},
        // Those who left are players only beside a list of the others.
        {R"({"leaveUser":[{"referralCode":"A"}]})", false, false, false, false, 0, 0, 0},
        {R"({"pi":{"referralCode":"A"},"leaveUser":[{"referralCode":"B"}]})", false, false, false, false, 0, 0, 0},
        {R"({"pi":[],"leaveUser":[{"referralCode":"B"}]})", false, false, false, false, 0, 0, 1},
    };
    // isLudo and started follow the presence of a key: an empty "gameMode" and a null "gst" still
    // set them. A creator must be an object. A missing "ms" gives 0 seats here, where LiveRoom
    // assumes 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const HistoryRow h = HistoryRow::from(parse(c.data));
        EXPECT_EQ(h.isLudo, c.isLudo);
        EXPECT_EQ(h.winner.has_value(), c.winner);
        EXPECT_EQ(h.creator.has_value(), c.creator);
        EXPECT_EQ(h.started.has_value(), c.started);
        EXPECT_EQ(h.pawns, c.pawns);
        EXPECT_EQ(h.seats, c.seats);
        EXPECT_EQ(h.players.size(), c.players);
    }
    // Both lists are cut at kMaxPlayers, the row's own limit, and not at the kMaxRows used for
    // lists of rows.
    const HistoryRow flood = HistoryRow::from(parse(R"({"pi":)" + many(R"({"referralCode":"A"})", 5000) +
                                                    R"(,"winner":)" + many(R"({"_id":"w"})", 5000) + "}"));
    EXPECT_EQ(flood.players.size(), HistoryRow::kMaxPlayers);
    EXPECT_EQ(flood.winnerIds.size(), HistoryRow::kMaxPlayers);
}

// The two flags sit inside "data" while the games sit beside it under "History". A flag needs the
// literal true: the text "true" leaves playGround off. If either part has the wrong shape, it is
// read as empty.
TEST(LobbyReplies, GameHistoryReadsItsFlagsAndGames) {
    struct Case {
        const char* data;
        bool playGround, all;
        std::size_t games;
    } cases[]{
        {R"({"data":{"playGround":true},"History":[{},{}]})", true, false, 2},
        {R"({"data":{"all":true,"playGround":"true"},"History":[{}]})", false, true, 1},
        {R"({"data":[true],"History":{"_id":"g"}})", false, false, 0},
        {R"({"History":[]})", false, false, 0},
        {"[]", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const GameHistory h = GameHistory::from(parse(c.data));
        EXPECT_EQ(h.playGround, c.playGround);
        EXPECT_EQ(h.all, c.all);
        EXPECT_EQ(h.games.size(), c.games);
    }
    // The games are capped like the other lists: 500 come in and kMaxRows remain.
    EXPECT_EQ(GameHistory::from(parse(R"({"History":)" + many("{}", 500) + "}")).games.size(), LobbyReply::kMaxRows);
}

TEST(LobbyReplies, JoinAnswersAndBonuses) {
    struct Answer {
        const char* data;
        bool rejected;
        const char* code;
    } answers[]{
        {R"({"type":"Accept","privateTableCode":"PG1"})", false, "PG1"},
        {R"({"type":"Reject","privateTableCode":"PG1"})", true, "PG1"},
        {R"({"type":"reject"})", false, ""},  // the server's spelling only
        {"{}", false, ""},
        {"[]", false, ""},
    };
    // Only the exact text "Reject" sets rejected. A missing or unknown type reads as not rejected,
    // so false alone does not prove that the server said "Accept". The code may be empty too.
    for (const auto& c : answers) {
        SCOPED_TRACE(c.data);
        const JoinAnswer a = JoinAnswer::from(parse(c.data));
        EXPECT_EQ(a.rejected, c.rejected);
        EXPECT_EQ(a.code, c.code);
    }
    struct Bonus {
        const char* data;
        int amount;
        bool chips;
    } bonuses[]{
        {R"({"bonus":500,"type":"chips"})", 500, true},
        {R"({"bonus":"20","type":"diamonds"})", 20, false},
        {R"({"bonus":2.5,"type":"chips"})", 0, true},  // no whole number: nothing flies
        {R"({"bonus":1e12})", 0, false},
        {R"({"bonus":"x"})", 0, false},
        {"null", 0, false},
    };
    // The amount and the currency are read apart: 2.5 gives an amount of 0 while chips stays true.
    // A value such as 1e12, which an int of the usual 32 bits cannot hold, becomes 0 and is not
    // wrapped or clamped.
    for (const auto& c : bonuses) {
        SCOPED_TRACE(c.data);
        const CollectedBonus b = CollectedBonus::from(parse(c.data));
        EXPECT_EQ(b.amount, c.amount);
        EXPECT_EQ(b.chips, c.chips);
    }
}
