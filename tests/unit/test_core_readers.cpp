/*
 * Checks how the core turns outside data into values the client can use: server fields,
 * configuration documents, player records, route tables, and the text shown for numbers, names and
 * times. Most tests run a table whose rows pair an input with the wanted result and name the row
 * on failure. Literals go through J(), which parses well-formed text, while the depth test uses
 * parseJson, which reports a refusal as a discarded value instead. The tests build their own
 * inputs and depend on no order. The platform reachability is static in GS, so the test that sets
 * it puts it back to unknown at its end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/Config.h"
#include "core/Curve.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/PlayerDetail.h"
#include "core/Read.h"
#include "core/Rules.h"
#include "platform/Reachability.h"

namespace {
Json J(const char* text) { return Json::parse(text); }
}  // namespace

// Reads each field in four ways with defaults that differ from the wanted result. A field that is
// there but unreadable gives zero or false, not the default: "x" read as an integer is 0, not 99.
// The default is for a missing key.
TEST(Readers, TableOfFieldForms) {
    const Json o = J(R"({"n":12,"s":"12","x":"x","f":2.5,"e":1e3,"neg":" -7 ","nul":null,"t":true,
                        "ts":"true","TS":" TRUE ","obj":{"a":1},"url":"http:\/\/a\/b","big":4294967296,
                        "esc":"a\"b","plus":"+5","quoted":"\"7\"","huge":18446744073709551615,
                        "low":-9223372036854775808,"fs":"1.5","es":"1e3","arr":[1],"pad":" 8","inf":"inf"})");
    struct Case {
        const char* key;
        QString str;
        // Set only for a whole number within int. 4294967296 is too large and gives 0 here while
        // the double keeps it; 2.5 gives 0 and not 2; 1e3 gives 0 because it is written as a
        // floating number.
        int i;
        double d;
        // The default passed is true, so a false result proves that the field was looked at. Only
        // the JSON literal true counts.
        bool b;
    };
    const Case cases[] = {
        {"n", "12", 12, 12, false},
        {"s", "12", 12, 12, false},
        {"x", "x", 0, 0, false},
        {"f", "2.5", 0, 2.5, false},
        {"e", "1000.0", 0, 1000, false},
        {"neg", " -7 ", -7, -7, false},
        {"nul", "null", 0, 0, false},
        {"t", "true", 0, 0, true},
        {"ts", "true", 0, 0, false},  // a string holding true is not the literal
        {"obj", "{\"a\":1}", 0, 0, false},
        {"url", "http://a/b", 0, 0, false},  // escapes resolved
        {"big", "4294967296", 0, 4294967296.0, false},
        {"esc", "a\"b", 0, 0, false},
        {"plus", "+5", 5, 5, false},
        {"quoted", "7", 7, 7, false},  // quotes inside the text are trimmed
        {"huge", "18446744073709551615", 0, 18446744073709551615.0, false},
        {"low", "-9223372036854775808", 0, -9223372036854775808.0, false},
        {"fs", "1.5", 0, 1.5, false},  // a fraction is not a whole number
        {"es", "1e3", 0, 1000, false},
        {"arr", "[1]", 0, 0, false},
        {"pad", " 8", 8, 8, false},
        {"inf", "inf", 0, 0, false},  // not a finite number
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read::text(o, c.key, "def"), c.str) << c.key;
        EXPECT_EQ(Read::integer(o, c.key, 99), c.i) << c.key;
        EXPECT_DOUBLE_EQ(Read::number(o, c.key, 99), c.d) << c.key;
        EXPECT_EQ(Read::flag(o, c.key, true), c.b) << c.key;
        // A name held in a QString finds the same field as the literal.
        EXPECT_EQ(Read::integer(o, QString::fromUtf8(c.key), 99), c.i) << c.key;
        // The text as it lies in the value, for strings only.
        const bool string = o[c.key].is_string();
        // The view need not end in a zero byte, so its length is passed along. For values that are
        // not strings the view is empty, which compares equal to a null QString.
        EXPECT_EQ(QString::fromUtf8(Read::view(o, c.key).data(), qsizetype(Read::view(o, c.key).size())),
                  string ? c.str : QString())
            << c.key;
    }
    // Names past the stack copy or outside ASCII are found too.
    const std::string longName(80, 'k');
    // A key of 80 characters and one in Devanagari script cover both ways in which a name can miss
    // a short ASCII path.
    const Json named = {{longName, 3}, {"सीट", 4}};
    EXPECT_EQ(Read::integer(named, QString::fromStdString(longName), 0), 3);
    EXPECT_EQ(Read::integer(named, QString::fromUtf8("सीट"), 0), 4);
    // One character fewer must not match, so a lookup that compared only a cut-off copy of the
    // long name would be caught here.
    EXPECT_EQ(Read::integer(named, QString(79, 'k'), 0), 0);
    EXPECT_TRUE(Read::view(named, "missing").empty());
    // A missing key gives the caller's default, also on a non-object.
    EXPECT_EQ(Read::text(o, "missing", "def"), "def");
    EXPECT_EQ(Read::integer(o, "missing", 99), 99);
    // An array or a null has no fields, so the lookup must fall back to the default instead of
    // failing on the type.
    EXPECT_DOUBLE_EQ(Read::number(Json::array(), "n", 7.5), 7.5);
    EXPECT_TRUE(Read::flag(Json(), "t", true));
}

TEST(Formatting, NumbersNamesAndMasks) {
    // Numbers show up to 15 significant digits, which hides the binary tail of 0.1 + 0.2. From
    // 1e15 up the exponent form takes over. 16777217 is one more than a float can hold exactly, so
    // a detour through float would print 16777216.
    const std::pair<double, const char*> numbers[] = {
        {2500, "2500"},  {12.5, "12.5"},  {0.1 + 0.2, "0.3"},
        {-500, "-500"},  {0, "0"},        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"}, {1e-5, "1E-05"}, {16777217, "16777217"}};
    for (auto [v, text] : numbers) EXPECT_EQ(Format::number(v), text) << v;

    EXPECT_EQ(Format::firstName("Asha Rani Devi"), "Asha");
    EXPECT_EQ(Format::firstName("Solo"), "Solo");
    // The name is cut at the first blank, so a leading blank leaves nothing in front of it.
    EXPECT_EQ(Format::firstName(" lead"), "");
    EXPECT_EQ(Format::capitalized("a"), "A");
    EXPECT_EQ(Format::capitalized("raJ"), "RaJ");
    // The first two characters and the last stay readable and the rest become X: seven of them for
    // ten digits, one for four. Three digits leave nothing to mask.
    EXPECT_EQ(Format::maskedPhone("9876543210"), "98XXXXXXX0");
    EXPECT_EQ(Format::maskedPhone("987"), "987");
    EXPECT_EQ(Format::maskedPhone("9876"), "98X6");
    EXPECT_EQ(Rules::partnerSeat(0), 2);
    EXPECT_EQ(Rules::partnerSeat(2), 0);
    // Seat 5 gives 1, where (5 + 2) % 4 would give 3. The mapping is not plain arithmetic on every
    // input, so keep this case when changing it.
    EXPECT_EQ(Rules::partnerSeat(5), 1);
    // 100 still belongs to level 1.
    EXPECT_EQ(Rules::level(100), 1);
    EXPECT_EQ(Rules::level(401), 3);
    // Escaped slashes left in the text become plain ones, and a blank is percent-encoded so that
    // the address stays usable.
    EXPECT_EQ(Format::link("http:\\/\\/img.example\\/my pic.png"), "http://img.example/my%20pic.png");
    // The digits run red, green, blue, alpha, so the last pair 80 is an alpha of 128. Unreadable
    // text gives opaque white.
    EXPECT_EQ(Read::color("FF000080"), QColor(255, 0, 0, 128));
    EXPECT_EQ(Read::color("zz"), QColor(255, 255, 255, 255));
}

TEST(Formatting, TimeSpans) {
    EXPECT_EQ(Format::timeSpan(3725), "01h: 02m: 05s");
    // Exactly one day still uses the hour form, with the hours wrapped to 00. Only a longer span
    // switches to a date.
    EXPECT_EQ(Format::timeSpan(86400), "00h: 00m: 00s");
    EXPECT_EQ(Format::timeSpanSeconds(65), "01m: 05s");
    EXPECT_EQ(Format::timeSpanSeconds(3725), "01h: 02m: 05s");
    EXPECT_EQ(Format::clock(65), "01:05");
    EXPECT_EQ(Format::clock(3725), "01:02:05");
    // Over a day: the date when the span ends, 12-hour clock with AM/PM.
    const QString later = Format::timeSpan(25 * 3600);
    EXPECT_TRUE(later.contains(", ")) << later.toStdString();
    EXPECT_TRUE(later.endsWith("AM") || later.endsWith("PM")) << later.toStdString();
}

// Five points stand at t = 0, 0.25, 0.5, 0.75 and 1. In the middle the four control points weigh
// 1/8, 3/8, 3/8 and 1/8, so x = 3.75 + 1.25 = 5 and y = 3.75 + 3.75 = 7.5.
TEST(Formatting, BezierCurveEndsOnItsControlPoints) {
    const std::vector<QPointF> pts{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const auto curve = Curve::points(pts, 5);
    ASSERT_EQ(curve.size(), 5u);
    EXPECT_EQ(curve.front(), QPointF(0, 0));
    EXPECT_EQ(curve.back(), QPointF(10, 0));
    EXPECT_DOUBLE_EQ(curve[2].x(), 5);
    EXPECT_DOUBLE_EQ(curve[2].y(), 7.5);
    // A single control point makes no curve, and callers get an empty list.
    EXPECT_TRUE(Curve::points({{0, 0}}, 5).empty());
}

// A record built without data and one read from a seat differ in the case of the default country
// code, "IN" against "in". Code comparing countries has to allow for both.
TEST(PlayerRecord, DefaultsDifferBetweenEmptyAndSeatedRecords) {
    const PlayerDetail empty;
    EXPECT_EQ(empty.countryCode, "IN");
    EXPECT_EQ(empty.chips, 0);
    const PlayerDetail seated(J(R"({"_id":"u1","si":"2","chips":"150.5","isRobot":true,"TCount":2})"));
    EXPECT_EQ(seated.username, PlayerDetail::kDefaultName);
    EXPECT_EQ(seated.countryCode, "in");
    EXPECT_EQ(seated.si, 2);
    EXPECT_DOUBLE_EQ(seated.chips, 150.5);
    EXPECT_FALSE(seated.isRobo);  // only the number 1 marks a robot
    // The text "1" is read as the number and marks a robot too, while the literal true above does
    // not.
    EXPECT_TRUE(PlayerDetail(J(R"({"isRobot":"1"})")).isRobo);
    EXPECT_EQ(seated.TCount, 2);
}

TEST(ConfigDocument, ReadsKeysWithDefaults) {
    const Config c(J(R"({"host_local":"127.0.0.1","port":"3000","FRONTEND_LOG":"1","DAILY_BONUS":[100,"x",250],
                        "gameList":[{"Gamename":"teenpatti","WAGER":["5",10]}],"findUsOn":{"fb":"f","yt":"y"},
                        "IS_DEV_MODE":true,"wager":{"one_goti":[1,"2"]}})"),
                   "https://share.example/");
    EXPECT_EQ(c.proto, "http");
    EXPECT_EQ(c.STT, 30);
    EXPECT_EQ(c.NRT, 10);
    EXPECT_TRUE(c.FRONTEND_LOG);
    // An unreadable prize becomes 0 and keeps its place, so the entries after it do not move up.
    EXPECT_EQ(c.prize, (std::vector<qint64>{100, 0, 250}));
    ASSERT_EQ(c.gameList.size(), 1u);
    // The server's "teenpatti" is renamed on reading, so later code has to look for "classic".
    EXPECT_EQ(c.gameList[0].Gamename, "classic");
    EXPECT_EQ(c.gameList[0].BetValues, (std::vector<double>{5, 10}));
    EXPECT_EQ(c.fb, "f");
    EXPECT_EQ(c.insta, "");
    EXPECT_TRUE(c.IS_DEV_MODE);
    EXPECT_EQ(c.shareLink, "https://share.example/");
    EXPECT_EQ(c.socketUrl(0), "ws://127.0.0.1:3000/socket.io/?EIO=4&transport=websocket");
    // The log switch takes "1" but not the word "true".
    EXPECT_FALSE(Config(J(R"({"FRONTEND_LOG":"true"})"), "").FRONTEND_LOG);

    const auto cats = Config::wagerCategories(J(R"({"wager":{"one_goti":[1,"2"]}})"));
    // Once "wager" is there all six categories come back in a fixed order, those not given with an
    // empty list. Without "wager" the whole result is empty, so check the size before indexing.
    ASSERT_EQ(cats.size(), 6u);
    EXPECT_EQ(cats[0].bvList, (std::vector<double>{1, 2}));
    EXPECT_EQ(cats[3].name, "foure_goti");
    EXPECT_TRUE(cats[3].bvList.empty());
    EXPECT_TRUE(Config::wagerCategories(J("{}")).empty());
}

// The server number picks the host: 0 local, 1 dev, 2 live. In these rows "http" leads to ws,
// while "https" and also "ws" lead to wss.
TEST(ConfigDocument, SocketProtocolAndHostByServer) {
    struct Case {
        const char* doc;
        int server;
        const char* url;
    };
    const Case cases[] = {
        {R"({"host_live":"live.example","host_dev":"dev.example","host_local":"loc","port":"443","proto":"https"})", 2,
         "wss://live.example:443/socket.io/?EIO=4&transport=websocket"},
        {R"({"host_live":"live.example","host_dev":"dev.example","host_local":"loc","port":"80","proto":"http"})", 1,
         "ws://dev.example:80/socket.io/?EIO=4&transport=websocket"},
        {R"({"host_local":"loc","port":"1","proto":"ws"})", 0, "wss://loc:1/socket.io/?EIO=4&transport=websocket"},
    };
    for (const auto& c : cases) EXPECT_EQ(Config(J(c.doc), "").socketUrl(c.server), c.url) << c.doc;
}

// The required version arrives as a number and the client's own as text with up to three parts. A
// client at 1.2.9 is behind 1.3 and forced, one at 1.2.1 is ahead of 1.2 and is not. Without avfd
// even an older client may go on.
TEST(ConfigDocument, VersionGateNeverForcesAnEqualVersion) {
    struct Case {
        const char* av;
        bool avfd;
        const char* app;
        bool forced;
    };
    const Case cases[] = {
        {"2.0", false, "1.5", false}, {"2.0", true, "1.5", true},    {"1.5", true, "1.5", false},
        {"1.3", true, "1.3", false},  {"1.4", true, "1.4", false},   {"1.8", true, "1.8", false},
        {"2.1", true, "2.1", false},  {"1.4", true, "1.5", false},   {"1.51", true, "1.5", true},
        {"1.3", true, "1.2.9", true}, {"1.2", true, "1.2.1", false},
    };
    for (const auto& c : cases) {
        Json doc = Json::object();
        doc["av"] = std::stod(c.av);
        doc["avfd"] = c.avfd;
        EXPECT_EQ(Config(doc, "").updateForced(c.app), c.forced) << c.av << " vs " << c.app;
    }
}

// The fraction is dropped before the range is checked, so -0.5 becomes 0 and fits 0 to 5. Anything
// outside gives the fallback, -1 here. Converting 1e308, infinity or NaN to int directly would be
// undefined behaviour.
TEST(Readers, OutsideNumbersReachIntegersOnlyThroughTheCheckedConversion) {
    struct Case {
        double v;
        int lo, hi, want;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {12.9, INT_MIN, INT_MAX, 12},
        {-12.9, INT_MIN, INT_MAX, -12},
        {1e308, INT_MIN, INT_MAX, -1},
        {-1e308, INT_MIN, INT_MAX, -1},
        {inf, INT_MIN, INT_MAX, -1},
        {std::nan(""), INT_MIN, INT_MAX, -1},
        {2147483647.0, INT_MIN, INT_MAX, INT_MAX},
        {2147483648.0, INT_MIN, INT_MAX, -1},
        {6, 0, 5, -1},
        {5, 0, 5, 5},
        {-0.5, 0, 5, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Read::checkedInt(c.v, -1, c.lo, c.hi), c.want) << c.v;
    const Json o = J(R"({"lives":"-2147483648","t":3})");
    // The third argument answers for a missing key and the last for a value outside the range.
    // "lives" is a valid int but below 0, so it gives 5, while "none" gives 2.
    EXPECT_EQ(Read::integerIn(o, "lives", 0, 0, 5, 5), 5);
    EXPECT_EQ(Read::integerIn(o, "t", 0, 0, 5, 5), 3);
    EXPECT_EQ(Read::integerIn(o, "none", 2, 0, 5, 5), 2);
    // Spans from the server of any size format without overflow.
    for (double s : {1e308, -1e308, inf, std::nan("")}) {
        EXPECT_FALSE(Format::timeSpan(s).isEmpty());
        EXPECT_FALSE(Format::clock(s).isEmpty());
    }
}

// The limit lies somewhere between 60 and 100000 levels. Text past it comes back as a discarded
// value, which callers have to test for before use.
TEST(Readers, OutsideJsonIsDepthBounded) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_TRUE(parseJson(deep).is_discarded());
    const std::string ok = std::string(60, '[') + std::string(60, ']');
    EXPECT_FALSE(parseJson(ok).is_discarded());
    EXPECT_EQ(parseJson(R"({"a":[1,"b",{"c":null}]})").dump(), R"({"a":[1,"b",{"c":null}]})");
}

// The first argument is the platform's answer and the second the last probe's. The probe counts
// only while the platform has no answer.
TEST(Reachability, ThePlatformAnswersWhereItHasABackEndAndTheProbeElsewhere) {
    EXPECT_TRUE(GS::reachableFrom(true, false));
    EXPECT_FALSE(GS::reachableFrom(false, true));
    EXPECT_TRUE(GS::reachableFrom(std::nullopt, true));
    EXPECT_FALSE(GS::reachableFrom(std::nullopt, false));
    GS gs;
    GS::setPlatformReachability(false);
    gs.isReachable = true;
    EXPECT_FALSE(gs.networkReachable());  // an offline platform is offline, whatever the last probe said
    // The setting is static and would outlive this GS, leaving later tests offline.
    GS::setPlatformReachability(std::nullopt);
}

TEST(Reachability, ADefaultRouteThatIsUpAndNotRejectedIsANetwork) {
    const QByteArray v4Head = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // A default route has an all-zero destination and mask. The second line is the local network,
    // with a destination of its own, and does not count. Flags are hexadecimal, and 0002 in v4Down
    // lacks the lowest bit, the one that says the route is up.
    const QByteArray v4Default = v4Head +
                                 "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                                 "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const QByteArray v4LanOnly = v4Head + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
    const QByteArray v4Down = v4Head + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
    const QByteArray v6Zero(32, '0');
    // Builds one line of the IPv6 table: a zero destination of 32 hex digits with prefix length 00
    // is the default route, so the cases differ only in flags and interface.
    auto v6 = [&](const char* flags, const char* iface) {
        return v6Zero + " 00 " + v6Zero + " 00 " + v6Zero + " 00000400 00000003 00000000 " + flags + "     " + iface +
               "\n";
    };
    // The kernel's own "unreachable" default on lo is no way out.
    const QByteArray v6Unreachable = v6("00200200", "lo");
    const QByteArray v6Default = v6Unreachable + v6("00000003", "eth0");
    const QByteArray v6Rejected = v6("00000201", "eth0");
    const struct {
        // No value means that the table could not be read, while an empty array is a table without
        // routes. So two empty tables give false, and only two missing ones give no answer.
        std::optional<QByteArray> v4, v6;
        std::optional<bool> want;
        const char* what;
    } cases[] = {
        {v4Default, v6Unreachable, true, "IPv4 default route"},
        {v4LanOnly, v6Default, true, "IPv6 default route only"},
        {v4LanOnly, v6Unreachable, false, "a local network only"},
        {v4Down, std::nullopt, false, "a default route that is down"},
        {v4Head, v6Rejected, false, "a rejecting IPv6 default"},
        {std::nullopt, v6Default, true, "no IPv4 table"},
        {QByteArray(), QByteArray(), false, "empty tables"},
        {std::nullopt, std::nullopt, std::nullopt, "neither table readable: the platform does not know"},
    };
    for (const auto& c : cases) EXPECT_EQ(Reachability::fromRouteTables(c.v4, c.v6), c.want) << c.what;
}
