// The country table, the profile record, the picture upload's rules and the
// support links.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include "MiniHttp.h"
#include "TestEnv.h"
#include "account/CountryCodes.h"
#include "account/ProfilePicture.h"
#include "account/ProfileRecord.h"
#include "account/SupportLinks.h"
#include "platform/HttpClient.h"
#include "platform/LogMask.h"

TEST(CountryTable, HoldsEveryCodeOnceInListOrder) {
    const auto& all = CountryCodes::countryCodes();
    ASSERT_EQ(all.size(), 255u);
    QStringList codes;
    for (const auto& e : all) codes << e.code;
    // removeDuplicates returns how many entries it dropped, so 0 means that no code is repeated
    // and that the list is unchanged for the checks below.
    EXPECT_EQ(codes.removeDuplicates(), 0);
    EXPECT_EQ(codes.first(), "IN");
    const int gb = int(codes.indexOf("GB"));
    EXPECT_EQ(codes.mid(gb - 4, 5), (QStringList{"GB-ENG", "GB-NIR", "GB-SCT", "GB-WLS", "GB"}));
    // Apart from India first and the United Kingdom's parts, the codes are in alphabetical order.
    QStringList rest = codes.mid(1);
    // The four parts stand before GB, although a sort puts GB first as the shorter string. They
    // and the leading IN are set aside, and what remains must already be in sorted order.
    for (const char* part : {"GB-ENG", "GB-NIR", "GB-SCT", "GB-WLS"}) rest.removeOne(part);
    QStringList sorted = rest;
    sorted.sort();
    EXPECT_EQ(rest, sorted);
    EXPECT_FALSE(rest.contains("IN"));
}

TEST(CountryTable, NamesAreLookedUpExactly) {
    // Lookup by name is case-sensitive, unlike the flag lookup below, and a miss gives a fixed
    // text instead of an empty name.
    const struct {
        const char* code;
        QString name;
    } cases[] = {
        {"IN", "India"},
        {"in", "Country code not found"},
        {"ZZ", "Country code not found"},
        {"", "Country code not found"},
        {"GB-SCT", "Scotland"},
        {"CD", "Congo, the Democratic Republic of the"},
        {"SZ", "Swaziland"},
        {"AX", QString::fromUtf8("\xC3\x85land Islands")},
        {"RE", QString::fromUtf8("R\xC3\xA9union")},
    };
    for (const auto& c : cases) EXPECT_EQ(CountryCodes::GetCountryNameByCode(c.code), c.name) << c.code;
}

TEST(CountryTable, IvoryCoastAndCuracaoAreDecomposed) {
    const QString ci = CountryCodes::GetCountryNameByCode("CI");
    const QString cw = CountryCodes::GetCountryNameByCode("CW");
    // Each special letter is a plain letter followed by a combining mark: o with U+0302, c with
    // U+0327. QString compares code units without normalising, so putting the single characters
    // U+00F4 and U+00E7 in the table would fail here although the names look the same.
    EXPECT_EQ(ci, QString("Co") + QChar(0x0302) + "te d'Ivoire");
    EXPECT_EQ(cw, QString("Curac") + QChar(0x0327) + "ao");
    EXPECT_FALSE(ci.contains(QChar(0x00F4)));  // no precomposed letters
    EXPECT_FALSE(cw.contains(QChar(0x00E7)));
    // The others with special letters are precomposed.
    EXPECT_TRUE(CountryCodes::GetCountryNameByCode("BL").contains(QChar(0x00E9)));
}

TEST(CountryTable, EveryCodeHasAFlagAndTheMatchIgnoresCase) {
    const QSize size(30, 20);
    for (const auto& e : CountryCodes::countryCodes()) {
        const QPixmap pm = CountryCodes::flag(e.code, size);
        ASSERT_FALSE(pm.isNull()) << e.code.toStdString();
        // Only known layouts and marks: a typo would paint a grey field.
        const QString d = CountryCodes::flagDescription(e.code);
        EXPECT_TRUE(d.startsWith("f:") || d.startsWith("h:") || d.startsWith("v:")) << e.code.toStdString();
        // The point (15, 10) is the middle of the 30 by 20 flag, sampled for the grey of a field
        // that could not be painted.
        EXPECT_FALSE(pm.toImage().pixelColor(15, 10) == QColor("#cccccc")) << e.code.toStdString();
    }
    EXPECT_EQ(CountryCodes::flag("in", size).toImage(), CountryCodes::flag("IN", size).toImage());
    EXPECT_TRUE(CountryCodes::flag("ZZ", size).isNull());
    // India: saffron over white over green.
    const QImage in = CountryCodes::flag("IN", QSize(60, 40)).toImage();
    EXPECT_GT(in.pixelColor(10, 10).red(), 200);
    EXPECT_GT(in.pixelColor(10, 70).green(), in.pixelColor(10, 70).red());
}

TEST(ProfileRecordRead, DefaultsAndStatistics) {
    const ProfileRecord bare = ProfileRecord::read(Json::parse(R"({"_id":"u1"})"));
    EXPECT_EQ(bare.countryCode, "IN");
    EXPECT_EQ(bare.buddy, 0);
    EXPECT_FALSE(bare.existingRq);
    EXPECT_FALSE(bare.ludo.has_value());
    EXPECT_FALSE(bare.snake.has_value());

    const ProfileRecord r = ProfileRecord::read(Json::parse(
        R"({"_id":"u2","if":"1","existingRq":true,"LudoStatastics":{"gamePlayed":10,"gameWon":4,"killOpp":7,
            "killedByOpp":3},"SnakeStatastics":{"gamePlayed":"5","climbLadder":9}})"));
    EXPECT_EQ(r.buddy, 1);
    EXPECT_TRUE(r.existingRq);
    ASSERT_TRUE(r.ludo && r.snake);
    EXPECT_EQ(statText(r.ludo->gameWon), "4");
    EXPECT_EQ(statText(r.ludo->losses()), "6");
    EXPECT_EQ(r.ludo->made, 7);
    EXPECT_EQ(r.ludo->suffered, 3);
    // Losses are derived as played less won: 10 less 4 gives 6 for Ludo. Here the played count
    // arrives as text and gameWon is absent, so it is 5 less 0. The made count comes from killOpp
    // there and from climbLadder here.
    EXPECT_EQ(statText(r.snake->losses()), "5");
    EXPECT_EQ(r.snake->made, 9);
    EXPECT_EQ(statText(1234567), "1234567");  // no grouping
}

TEST(PictureUpload, OnlyAGoodAnswerNamesThePicture) {
    // Each answer comes from a server through the program's own HTTP client, as
    // an upload's does: the verdict is the client's and the picture's reader's.
    MiniHttp http;
    // Sets the test server's answer, requests it and pumps events until the callback has filled
    // got. If nothing arrives in time, the expectation fails and no name is returned.
    const auto answer = [&](int status, const QByteArray& body, const QString& url = {}) {
        http.status = status;
        http.body = body;
        std::optional<HttpResult> got;
        HttpClient::get().getText(nullptr, url.isEmpty() ? http.url("/upload") : url,
                                  [&](const HttpResult& r) { got = r; });
        EXPECT_TRUE(testenv::pumpUntil([&] { return got.has_value(); }, 10)) << status;
        return got ? ProfilePicture::uploadedName(*got) : std::optional<QString>();
    };
    // A name comes only from a successful status and an object with text under image. A
    // surrounding pre element and spaces around the name are removed. The last case is well-formed
    // JSON, but its 71680 bytes of padding take it past the limit.
    const struct {
        int status;
        QByteArray body;
        std::optional<QString> name;
    } cases[] = {
        {200, R"(<pre>{"image":"a.png"}</pre>)", QString("a.png")},
        {201, R"({"image":" b.png "})", QString("b.png")},
        {500, R"({"image":"a.png"})", std::nullopt},
        {404, "<html>missing</html>", std::nullopt},
        {200, "<html>Bad gateway</html>", std::nullopt},
        {200, "{}", std::nullopt},
        {200, R"({"image":""})", std::nullopt},
        {200, R"(["image"])", std::nullopt},
        // Over an answer's cap, however good the name in it.
        {200, R"({"image":"a.png","pad":")" + QByteArray(70 * 1024, 'x') + R"("})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(answer(c.status, c.body), c.name) << c.status << " " << c.body.left(40).constData();
    // A server that is not there: a transport error.
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the server straight away leaves an address
    // where nothing listens, so the connection fails.
    closed.listen(QHostAddress::LocalHost, 0);
    const QString gone = QStringLiteral("http://127.0.0.1:%1/upload").arg(closed.serverPort());
    closed.close();
    EXPECT_FALSE(answer(200, R"({"image":"a.png"})", gone));
}

TEST(PictureUpload, CentreSquareAt128AndFreshNames) {
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x) wide.setPixelColor(x, y, Qt::blue);  // the middle square is blue
    // The largest centred square is 100 wide and starts at x = (300 - 100) / 2 = 100, exactly the
    // blue part. It is then scaled to 128, and the samples at 2 and 125 lie near its edges, where
    // an off-centre crop would show red.
    const QImage sq = ProfilePicture::squareCrop(wide);
    EXPECT_EQ(sq.size(), QSize(128, 128));
    EXPECT_EQ(sq.pixelColor(2, 64), QColor(Qt::blue));
    EXPECT_EQ(sq.pixelColor(125, 64), QColor(Qt::blue));
    const QByteArray png = ProfilePicture::png(sq);
    EXPECT_TRUE(png.startsWith("\x89PNG"));

    const QString a = ProfilePicture::uploadFileName(), b = ProfilePicture::uploadFileName();
    EXPECT_NE(a, b);
    // The name has the form of a UUID without the braces that QUuid's text form adds by default.
    EXPECT_TRUE(
        QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png$").match(a).hasMatch())
        << a.toStdString();
}

TEST(SupportLinksTest, MailSubjectAndBodyAreEscaped) {
    const QUrl mail = SupportLinks::mail("help@kestrow.example", "Customer Support", "Please & thanks + more?");
    // Compared fully encoded, since QUrl's default text form decodes some escapes and would hide a
    // difference. An unescaped ampersand in the body would start another mail field, and a plus
    // can be read as a space.
    EXPECT_EQ(mail.toString(QUrl::FullyEncoded),
              "mailto:help@kestrow.example?subject=Customer%20Support&body=Please%20%26%20thanks%20%2B%20more%3F");
    // An address that would smuggle in its own query is refused.
    EXPECT_TRUE(SupportLinks::mail("a@b.c?cc=x@y.z", "s", "b").isEmpty());
    // Only the digits of the number go into the link: the plus, the space and the dash are
    // dropped.
    EXPECT_EQ(SupportLinks::chat("+91 98765-43210", "hello").toString(),
              "https://api.whatsapp.com/send?phone=919876543210&text=hello");
}

TEST(AccountLogs, CodesAndPasswordsAreMasked) {
    const Json sent = Json::parse(R"({"en":"changePassword","data":{"username":"asha","password":"old-secret",
        "newPassword":"new-secret","otp":"482913","mobile":"9876543210"}})");
    const std::string logged = LogMask::masked(sent).dump();
    // newPassword has to be masked under its own key, not just password. The mobile number is not
    // searched for, as its last digits may remain in a log.
    for (const char* secret : {"old-secret", "new-secret", "482913"})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
}
