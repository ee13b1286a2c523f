/*
 * Checks how Socket.IO text frames are read and written, and the delays between reconnects. There
 * are two ways to read an event: decode() reads the whole frame, while peekEvent() reads the name
 * and readEventArgs() carries on from where it stopped. Both must agree with each other and with
 * the general JSON parser on values, types, key order and refusals. The tables kDecode and kBad
 * are shared, so a frame added to one is also run through the test that compares the two ways.
 * Malformed frames come back as Drop with a reason.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/JsonReader.h"
#include "platform/SocketIOCodec.h"

namespace {
using K = sio::Packet::Kind;

// One frame and what decode() must make of it. The defaults describe a packet in the root
// namespace without name, data or ack id, so a row states only what differs.
struct DecodeCase {
    const char* wire;
    K kind;
    // Held as text and compared with dump(), so the order of keys is checked along with the
    // values.
    const char* data = "null";  // expected `data` as compact JSON
    const char* name = "";
    const char* nsp = "/";
    // Optional, so that a frame without an id differs from one with id 0.
    std::optional<std::int64_t> ackId = std::nullopt;
    // For an event, the arguments after the first, which is data; for an ack, the whole array,
    // while data stays null.
    const char* args = "null";
};

// A frame is the packet digit, for messages a second digit for the type, then an optional
// namespace ended by a comma, an optional ack id and the JSON. So 42/chat,7["msg","hi"] is an
// event in /chat with ack id 7, and 4213["q",{}] is an event with ack id 13.
const DecodeCase kDecode[] = {
    {"1", K::Close},
    {"2", K::Ping},
    {"3probe", K::Pong},
    {"6", K::Noop},
    {"40", K::Connect},
    {R"(40{"sid":"abc"})", K::Connect, R"({"sid":"abc"})"},
    {R"(40/admin,{"token":"t"})", K::Connect, R"({"token":"t"})", "", "/admin"},
    {"41", K::Disconnect},
    {"41/admin,", K::Disconnect, "null", "", "/admin"},
    {R"(42["res",{"en":"GT","data":{"b":1,"a":[1,2]}}])", K::Event, R"({"en":"GT","data":{"b":1,"a":[1,2]}})", "res"},
    {R"(42["hb"])", K::Event, "null", "hb"},
    {R"(42["hb",null])", K::Event, "null", "hb"},
    {R"(42["multi",1,"two",[3]])", K::Event, "1", "multi", "/", std::nullopt, R"(["two",[3]])"},
    {R"(42/chat,7["msg","hi"])", K::Event, R"("hi")", "msg", "/chat", 7},
    {R"(4213["q",{}])", K::Event, "{}", "q", "/", 13},
    {R"(42["ü名",{"t":"\u00e9\n"}])", K::Event, R"({"t":"é\n"})", "ü名"},
    {R"(42["a\"b" ,[]])", K::Event, "[]", "a\"b"},
    {R"(435[1,"x"])", K::Ack, "null", "", "/", 5, R"([1,"x"])"},
    {R"(44{"message":"Not authorized"})", K::ConnectError, R"({"message":"Not authorized"})"},
    {R"(44"old style")", K::ConnectError, R"("old style")"},
};

TEST(SocketIOCodec, DecodesTheWireTable) {
    for (const auto& c : kDecode) {
        SCOPED_TRACE(c.wire);
        const sio::Packet p = sio::decode(c.wire);
        // A Drop's reason is printed by the ASSERT below, which stops before fields of the wrong
        // kind of packet are compared.
        ASSERT_EQ(p.kind, c.kind) << p.reason;
        EXPECT_EQ(p.data.dump(), c.data);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.nsp, c.nsp);
        EXPECT_EQ(p.ackId, c.ackId);
        EXPECT_EQ(p.args.dump(), c.args);
    }
}

// Peeking covers only events in the root namespace without an ack id. Any other frame must give no
// head, which sends it to the full decode.
TEST(SocketIOCodec, PeekedEventHeadMatchesTheFullDecode) {
    std::string scratch;  // kept from frame to frame, as the client keeps it
    for (const auto& c : kDecode) {
        SCOPED_TRACE(c.wire);
        const auto head = sio::peekEvent(c.wire, scratch);
        if (c.kind == K::Event && std::string(c.nsp) == "/" && !c.ackId) {
            ASSERT_TRUE(head);
            EXPECT_EQ(head->name, c.name);
            // The arguments read from where the peeked name ends are the full decode's.
            Json data = Json::array({1, 2}), args = "kept";
            // Both targets start with old contents, so a value that is not overwritten would show:
            // for 42["hb"] each must come back as null.
            ASSERT_TRUE(sio::readEventArgs(c.wire, head->rest, data, args));
            EXPECT_EQ(data.dump(), c.data);
            EXPECT_EQ(args.dump(), c.args);
        } else {
            EXPECT_FALSE(head);
        }
    }
    // Frames that are cut short or carry an unusable name. The escaped name spells "disconnect",
    // so names must be unescaped before they are checked against the reserved ones.
    struct {
        const char* wire;
        const char* name;  // nullptr: no head
    } const heads[] = {
        {R"(42["res",)", "res"},  // the head reads; its arguments fail below
        {R"(42["re)", nullptr},
        {"42[1]", nullptr},
        {R"(42["disconn\u0065ct"])", nullptr},  // a reserved name, escaped
    };
    for (const auto& c : heads) {
        SCOPED_TRACE(c.wire);
        const auto head = sio::peekEvent(c.wire, scratch);
        ASSERT_EQ(head.has_value(), c.name != nullptr);
        // The rows without a head have no arguments to read.
        if (!head) continue;
        EXPECT_EQ(head->name, c.name);
        Json data, args;
        // A good head promises nothing about the rest: 42["res", gives the name, then fails here,
        // and the full decode must drop the same frame.
        EXPECT_FALSE(sio::readEventArgs(c.wire, head->rest, data, args));
        EXPECT_EQ(sio::decode(c.wire).kind, K::Drop);
    }
}

// Event payloads are read by our own JSON reader; it must give exactly the
// values, types and key order of the general parser, and refuse what it refuses.
TEST(SocketIOCodec, PayloadReaderAgreesWithTheGeneralParser) {
    std::string wide = "{";
    // Forty members with a comma after the last, so that k3 and k30 can be repeated below, one
    // early and one late in the object. A repeated key keeps its first place and takes its last
    // value.
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    wide += "\"k3\":\"again\",\"k30\":[true]}";
    // The whole numbers sit on both sides of the 64-bit limits: 18446744073709551615 is the
    // largest unsigned value, and one more must become a floating-point number. Tiny values such
    // as 1e-400 round to zero and are still valid.
    const std::string valid[] = {
        "0",
        "-0",
        "12",
        "-12",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1.5",
        "-1.5e-3",
        "1E5",
        "2e+2",
        "0.1",
        "123456789012345678901234567890",
        // Decimals read by the exact short path, and just past its reach.
        "1234.56",
        "-0.07",
        "-0.0",
        "0.30000000000000004",
        "999999999999999.9",
        "99999999999999.99",
        "99999999999999.9",
        "1e007",
        "9007199254740993.5",
        "123456789.123456789",
        "1.000000000000000000001",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "12.5e-1",
        "2.5e22",
        "25e21",
        "1e23",
        "4.9e-324",
        "1.7976931348623157e308",
        "-5e-577",
        "1e-400",
        "true",
        "false",
        "null",
        "\"\"",
        R"("\u00e9\ud83d\ude00\n\t\"\\\/\b\f\r")",
        "\"é😀ऋ\"",
        R"({"a":1,"b":2,"a":3})",
        R"({"z":{"y":[1,{"x":null}],"w":[]},"v":{}})",
        " [ 1 , \"a\" , { } ] ",
        "\t{\n\"a\" :\r[\n]\n}\n",
        wide,
    };
    for (const auto& text : valid) {
        SCOPED_TRACE(text);
        const Json want = Json::parse(text);
        // The text becomes the first argument of an event, so it passes through the payload reader
        // and not through Json::parse.
        const sio::Packet p = sio::decode("42[\"x\"," + text + "]");
        ASSERT_EQ(p.kind, K::Event) << p.reason;
        // The text of a number hides its type: a signed and an unsigned 12 both dump as 12, so the
        // types are compared as well.
        EXPECT_EQ(p.data.type(), want.type());
        EXPECT_EQ(p.data.dump(), want.dump());
    }
    // Bad numbers, commas, escapes and endings, and bytes that are not valid UTF-8: an overlong
    // form, a lone surrogate, a code point past the last one and a sequence cut short. Unlike a
    // value that is too small, one that is too large, such as 1e400, is refused.
    const std::string invalid[] = {
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        "1e+",
        "--1",
        "[1,]",
        "[1 2]",
        R"({"a"})",
        R"({"a":1,})",
        "{1:2}",
        R"("\x")",
        "\"\x01\"",
        R"("\ud800")",
        R"("\ud800\u0041")",
        R"("\udc00")",
        R"("\u12")",
        "\"\xc0\x80\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xe2\x82\"",
        "tru",
        "nul",
        "\"abc",
        "[",
        "{",
        "",
        "1 2",
        "1e400",
        "-2E+999",
    };
    for (const auto& text : invalid) {
        SCOPED_TRACE(text);
        // Shows first that the general parser refuses the text, so the row really tests agreement.
        EXPECT_FALSE(Json::accept(text));
        // The empty text makes 42["x",], so it also stands for a comma with no argument after it.
        EXPECT_EQ(sio::decode("42[\"x\"," + text + "]").kind, K::Drop);
    }
}

TEST(SocketIOCodec, EventKeepsKeyOrderOfTheServer) {
    const sio::Packet p = sio::decode(R"(42["res",{"z":1,"a":2,"m":{"y":0,"b":0}}])");
    ASSERT_EQ(p.kind, K::Event);
    // A map sorted by key would give a, m, z here; the keys must stay as they were sent, in the
    // inner object too.
    EXPECT_EQ(p.data.dump(), R"({"z":1,"a":2,"m":{"y":0,"b":0}})");
}

TEST(SocketIOCodec, OpenHandshake) {
    const sio::Packet p =
        sio::decode(R"(0{"sid":"lv_6fB","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000000})");
    ASSERT_EQ(p.kind, K::Open) << p.reason;
    EXPECT_EQ(p.handshake.sid, "lv_6fB");
    EXPECT_EQ(p.handshake.pingInterval, 300);
    EXPECT_EQ(p.handshake.pingTimeout, 200);
    EXPECT_EQ(p.handshake.maxPayload, 1000000);

    // A missing maxPayload takes the default of 1000000, but one that is present must be positive:
    // the same field with 0 is among the refused frames below.
    const sio::Packet noMax = sio::decode(R"(0{"sid":"s","pingInterval":25000,"pingTimeout":20000})");
    ASSERT_EQ(noMax.kind, K::Open);
    EXPECT_EQ(noMax.handshake.maxPayload, 1000000);
}

// Frames that must be dropped, either malformed or of a kind this client does not use, such as
// binary ones. The comparison with the general parser at the end reads them too.
const char* const kBad[] = {
    "",
    "7",
    "x42[]",
    "bAQID",  // base64 binary
    "5",  // upgrade
    "0",  // open without handshake
    "0{}",  //
    R"(0{"sid":"","pingInterval":1,"pingTimeout":1})",
    R"(0{"sid":"s","pingInterval":"25000","pingTimeout":20000})",
    R"(0{"sid":"s","pingInterval":-5,"pingTimeout":20000})",
    R"(0{"sid":"s","pingInterval":1.5,"pingTimeout":20000})",
    R"(0{"sid":"s","pingInterval":25000,"pingTimeout":20000,"maxPayload":0})",
    "0[1,2]",
    "4",  // empty message
    "47",  // unknown Socket.IO type
    "4x",
    R"(451-["bin",{"_placeholder":true,"num":0}])",
    R"(461-0[{"_placeholder":true,"num":0}])",
    "42",  // event without payload
    "42[]",
    "42{}",
    R"(42"res")",
    "42[1,2]",  // numeric name
    R"(42["res",)",
    R"(42["res",{"a":1}]trailing)",
    R"(42["disconnect"])",  // reserved name
    R"(42["connect",{}])",
    "4299999999999999999999[\"a\"]",  // ack id overflow
    "40[1]",
    "40\"x\"",
    "41{}",
    "43[1]",  // ack without id
    "435{}",
    "4412",
    "44[]",
    "42[\"res\",\"\xff\xfe\"]",  // invalid UTF-8
};

TEST(SocketIOCodec, DropsMalformedAndUnusedFrames) {
    for (const char* wire : kBad) {
        SCOPED_TRACE(wire);
        const sio::Packet p = sio::decode(wire);
        EXPECT_EQ(p.kind, K::Drop);
        // The reason is all that is left of a dropped frame, so it may not be empty.
        EXPECT_FALSE(p.reason.empty());
    }
}

TEST(SocketIOCodec, DropsDeepNestingButKeepsBracketsInsideStrings) {
    std::string deep = "42[\"res\",";
    // A reader that calls itself once per bracket could run out of stack at this depth, so the
    // frame must be refused on its nesting.
    deep += std::string(100000, '[');
    deep += std::string(100000, ']');
    deep += "]";
    EXPECT_EQ(sio::decode(deep).kind, K::Drop);

    // Brackets and escaped quotes inside strings don't count as nesting.
    std::string inString = R"(42["res",")" + std::string(500, '[') + R"(\"{{{{{"])";
    const sio::Packet p = sio::decode(inString);
    ASSERT_EQ(p.kind, K::Event) << p.reason;
    // 500 brackets, one quote once its escape is read, and five braces make 506 characters.
    EXPECT_EQ(p.data.get<std::string>().size(), 506u);
}

// Each row pairs an encoder's output with the exact frame. Missing or discarded data is written as
// null, so an event always carries an argument, and a namespace other than the root is followed by
// a comma even when nothing comes after it.
TEST(SocketIOCodec, EncodesCompactFramesInKeyOrder) {
    Json env;
    env["en"] = "GAME_LOGIN";
    env["did"] = "dev-1";
    env["token"] = "";
    env["data"] = {{"mobile", "98"}, {"amount", 12.5}, {"a", nullptr}};
    struct {
        std::string got;
        const char* want;
    } cases[] = {
        {sio::encodeEvent("req", env),
         R"(42["req",{"en":"GAME_LOGIN","did":"dev-1","token":"","data":{"mobile":"98","amount":12.5,"a":null}}])"},
        {sio::encodeEvent("hb", Json()), R"(42["hb",null])"},
        {sio::encodeEvent("hb", Json(Json::value_t::discarded)), R"(42["hb",null])"},
        {sio::encodeEvent("req", Json::array({1, "x"})), R"(42["req",[1,"x"]])"},
        {sio::encodeEvent("say", Json("a\"b\\c\n\u00e9")), "42[\"say\",\"a\\\"b\\\\c\\n\u00e9\"]"},
        {sio::encodeEvent("q", Json::object(), "/chat", 12), R"(42/chat,12["q",{}])"},
        {sio::encodeConnect(), "40"},
        {sio::encodeConnect("/", Json{{"token", "t"}}), R"(40{"token":"t"})"},
        {sio::encodeConnect("/admin"), "40/admin,"},
        {sio::encodeDisconnect(), "41"},
        {sio::encodeDisconnect("/admin"), "41/admin,"},
        {sio::encodeClose(), "1"},
        {sio::encodePong(), "3"},
        {sio::encodePong("probe"), "3probe"},
    };
    // EXPECT and not ASSERT, so one wrong frame does not hide the others.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Goes through the writer and back through the reader; 1e-7 and -3 show that small fractions and
// signs survive the trip.
TEST(SocketIOCodec, EncodedEventsDecodeBackUnchanged) {
    Json env = {{"en", "GT"}, {"data", {{"seats", Json::array({1, 2, 3})}, {"pot", 1e-7}, {"n", -3}}}};
    const sio::Packet p = sio::decode(sio::encodeEvent("res", env));
    ASSERT_EQ(p.kind, K::Event);
    EXPECT_EQ(p.name, "res");
    EXPECT_EQ(p.data, env);
}

// The arguments are the attempt counted from 0, the first delay, the cap and a jitter from 0 to 1.
// The jitter scales the capped delay by 0.8 to 1.2.
TEST(SocketIOCodec, BackoffDoublesToTheCapWithBoundedJitter) {
    // Middle of the jitter range gives the base delay.
    const double base[] = {1, 2, 4, 5, 5, 5};
    // Attempt 2 gives 4; attempt 3 would give 8 and is held at 5.
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(sio::backoffDelay(i, 1, 5, 0.5), base[i]) << i;
    // The lowest jitter takes a fifth off: 1 becomes 0.8.
    EXPECT_DOUBLE_EQ(sio::backoffDelay(0, 1, 5, 0.0), 0.8);
    EXPECT_NEAR(sio::backoffDelay(0, 1, 5, 0.999999), 1.2, 1e-5);
    // Out-of-range attempts and jitter stay inside the cap band.
    EXPECT_DOUBLE_EQ(sio::backoffDelay(100000, 1, 5, 2.0), 6.0);
    // A negative attempt counts as 0 and a jitter below 0 as 0, giving 1 times 0.8. Above, a
    // jitter of 2 counts as 1, giving 5 times 1.2, so the jitter may go past the cap.
    EXPECT_DOUBLE_EQ(sio::backoffDelay(-3, 1, 5, -1.0), 0.8);
}
}  // namespace

// The client reads each event's arguments with its own reader; every frame must
// come out exactly as the general parser reads the same text, and a frame that
// parser refuses is refused.
TEST(SocketIOCodec, LivePathAgreesWithTheGeneralParser) {
    // The order matters to what this covers: neighbouring frames differ in shape, length or key
    // order, so anything carried over from one to the next would show in the comparison.
    std::vector<std::string> frames = {
        R"(42["res",{"en":"A","data":{"seats":[{"si":0,"pn":"long enough to leave small-string storage","c":2},{"si":1}]},"x":0}])",
        R"(42["res",{"en":"A","data":{"seats":[{"si":0,"pn":"x"}]}}])",  // fewer members, shorter text
        R"(42["res",{"data":{"seats":[{"pn":"x","si":0}]},"en":"A"}])",  // same keys, new order
        R"(42["res",{"en":"B","en":"C","data":1,"en":"D"}])",  // repeated key: first place, last value
        R"(42["res",{"en":{"x":[1,2,3]},"data":[{"a":1},{"b":2},{"c":3}]}])",
        R"(42["res",{"en":"E","data":[[],{},"",0,-1,1.5,true,null]}])",  // containers become leaves
        R"(42["res",{"en":{},"data":[]}])",
        R"(42["res",[1,[2,[3]]],"more",{"k":1}])",
        R"(42["res",[4],"more"])",
        R"(42["res"])",
        R"(42[ "res" , { "a" : [ 1 , 2 ] } ] )",
        R"(42["res",{"a":[1,2)",  // broken mid-way
        R"(42["res",{"a":[1,2]}])",
        R"(42["disconnect",{"a":1}])",
        R"(42[7,{"a":1}])",
        // Shapes that change from message to message, as a table's pushes do:
        // optional members, a list under another name, lists that grow and
        // shrink, signed numbers where unsigned ones were, and strings kept
        // from earlier messages read into again.
        R"(42["res",{"t":"a table id long enough to be kept","s":[{"i":0,"p":"https://img.example/u/1.png","c":1.5,"d":[1,2],"st":"turn"},{"i":1,"c":2,"d":[3],"st":"wait"}],"n":7}])",
        R"(42["res",{"t":"a table id long enough to be kept","s":[{"i":0,"c":3,"d":[-1],"st":"wait"},{"i":1,"p":"https://img.example/u/2.png","c":4,"d":[],"st":"turn"},{"i":2,"p":"q","d":[-5,6]}],"n":-7}])",
        R"(42["res",{"t":"another id, long enough again","pi":[{"i":0,"c":5},{"i":1,"p":"https://img.example/u/3.png"}],"m":"a message long enough to be kept"}])",
        R"(42["res",{"t":7,"pi":"no longer a list","m":{"p":"https://img.example/u/4.png"}}])",
        R"(42["res",{"s":[{"st":"https://img.example/u/5.png","i":-1},{"p":[true,false],"c":-0.5}],"t":"x"}])",
    };
    std::string wide = R"(42["res",{)";
    // Only thirty names for forty members, so k0 to k9 come twice: k5 ends as 35 in the place of
    // its first 5. The closing k3 is the third of its name.
    for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i % 30) + "\":" + std::to_string(i) + ",";
    wide += R"("k3":"again"}])";
    frames.push_back(wide);
    // The same frame twice in a row, so a second reading of an equal shape is compared as well.
    frames.push_back(wide);
    for (const auto& c : kDecode) frames.push_back(c.wire);
    for (const char* b : kBad) frames.push_back(b);
    // The first frame comes back after all the broken ones, which must not have changed how it is
    // read. push_back may take an element of its own vector, even when it has to grow.
    frames.push_back(frames.front());

    std::string scratch;
    for (const auto& wire : frames) {
        SCOPED_TRACE(wire);
        const auto head = sio::peekEvent(wire, scratch);
        if (!head) continue;  // the client decodes it whole
        Json data, args;
        const bool ok = sio::readEventArgs(wire, head->rest, data, args);
        // Skips the "42"; a frame with a head has neither namespace nor ack id, so the rest is the
        // JSON array. With exceptions off, broken text gives a discarded value, which is no array
        // and so makes event false.
        const Json general = Json::parse(wire.substr(2), nullptr, false);
        // What counts as an event by the general parser alone: a non-empty array that starts with
        // the same name the peek found.
        const bool event = general.is_array() && !general.empty() && general[0].is_string() &&
                           general[0].get_ref<const std::string&>() == std::string(head->name);
        // Fails both when the reader accepts what the parser refuses and when it refuses what the
        // parser accepts.
        ASSERT_EQ(ok, event);
        if (!ok) {
            EXPECT_FALSE(sio::decode(wire).reason.empty());  // what the client logs
            continue;
        }
        // An event with no argument has null data, as in 42["res"].
        const Json wantData = general.size() > 1 ? general[1] : Json();
        Json wantArgs;
        // wantArgs starts as null and push_back turns it into an array, so it stays null when
        // nothing follows the data. For [1,[2,[3]]],"more",{"k":1} it becomes ["more",{"k":1}].
        for (std::size_t k = 2; k < general.size(); ++k) wantArgs.push_back(general[k]);
        EXPECT_EQ(data.type(), wantData.type());
        EXPECT_EQ(data.dump(), wantData.dump());
        EXPECT_EQ(args.type(), wantArgs.type());
        EXPECT_EQ(args.dump(), wantArgs.dump());
        EXPECT_EQ(data, wantData);
        // Comes after the comparisons because it takes the contents out of data.
        JsonReader::release(data);
        // Only arrays and objects must be left empty; a number, text or null has no members to
        // give up.
        EXPECT_TRUE(data.is_structured() ? data.empty() : true);
    }
}
