/*
 * Exercises the platform layer from outside: AES encryption, the masking of log output, the
 * preference store, the settings loader and the stored device identifier. The masking tests pass
 * JSON or plain text through LogMask and search the result for what must be gone and what must
 * stay. The file tests work in a temporary directory and read back what was written, so a value
 * has to make the trip through the disk. DeviceInfo keeps a process-wide root, which its test has
 * to reset before it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Aes.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/LogMask.h"
#include "platform/Prefs.h"

namespace {
const QString kIv = "fedcba9876543210";
// Qt reports the rights of the owner and of the current user as separate flags, and on Unix both
// are set for one's own file. The tests compare for equality, so both pairs are listed.
const QFileDevice::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
// Used as a mask on folders: a folder also carries the owner's execute right, without which it
// cannot be entered, so comparing it with kOwnerFile would fail.
const QFileDevice::Permissions kOthers =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
const QString kPlain = QString::fromUtf8(R"({"en":"GAME_LOGIN","data":{"a":"₹"}})");
}  // namespace

TEST(AesLayer, KnownVectorsForEachKeyLength) {
    // Made with the openssl command line from the same key, IV and text.
    const std::pair<QString, QString> vectors[] = {
        {"0123456789abcdef", "pLE+A6NMGZoESANMo9uSjdHyJmicZqWomi+86v5Rg44Dut8nI7oL7RpAxOnrgfLw"},
        {"0123456789abcdef01234567", "EbTrU4yzqwEoq4xe6tXfmP8V9YXJYV5GWxWB6wyeJKzbT4fsCtt9mr2zN0ca1p4H"},
        {"0123456789abcdef0123456789abcdef", "elf/rarZu3fwrxR+VcGafltHmUsyuXnmBRi4GmUTJZwo4i1xFr6amUfCvH8LPrUk"},
    };
    // The keys are 16, 24 and 32 characters long, giving AES-128, AES-192 and AES-256. The rupee
    // sign takes three bytes in UTF-8, so the text has 38 bytes, padded to three blocks of 16: 48
    // bytes, or 64 Base64 characters. The fixed IV makes the result repeatable.
    for (const auto& [key, cipher] : vectors) {
        EXPECT_EQ(Aes::encrypt(kPlain, key, kIv), cipher) << key.size();
        EXPECT_EQ(Aes::decrypt(cipher, key, kIv), kPlain) << key.size();
    }
}

TEST(AesLayer, NamedErrors) {
    // Returns the name carried by the AesError. A call that throws nothing yields a text that
    // matches none of the expected names, and an exception of another type fails the test.
    auto what = [](auto fn) -> std::string {
        try {
            fn();
        } catch (const AesError& e) {
            return e.what();
        }
        return "no error";
    };
    const QString key = "0123456789abcdef";
    EXPECT_EQ(what([&] { Aes::encrypt("", key, kIv); }), "plainText");
    EXPECT_EQ(what([&] { Aes::decrypt("", key, kIv); }), "cipherText");
    EXPECT_EQ(what([&] { Aes::encrypt("x", "", kIv); }), "Key");
    EXPECT_EQ(what([&] { Aes::encrypt("x", key, ""); }), "Key");
    EXPECT_EQ(what([&] { Aes::encrypt("x", "short", kIv); }), "Key");
    // Qt's default Base64 decoding skips characters outside the alphabet, so refusing the spaces
    // and exclamation marks here needs a strict decode.
    EXPECT_EQ(what([&] { Aes::decrypt("not base64 !!", key, kIv); }), "cipherText");
    // Valid Base64 that is not a whole cipher block under this key.
    EXPECT_EQ(what([&] { Aes::decrypt("aGVsbG8=", key, kIv); }), "cipherText");
}

TEST(LogMasking, SecretsNeverReachTheLog) {
    const Json env = Json::parse(R"({"en":"GAME_LOGIN","did":"d1-device-uuid","token":"tok-123",
        "data":{"mobile":"9876543210","otp":"012345","nested":[{"upiId":"a@b","amount":5}],"password":"pw","token":"",
        "bankDetails":{"accountNo":{"value":"123456789012"}},"secret":{"inner":["s3cr3t"]},
        "phoneNumber":9876501234,"message":"Your OTP is 482913, valid 10 minutes"}})");
    const std::string out = LogMask::masked(env).dump();
    // The digits 98765 begin both phone numbers, one sent as text and one as a JSON integer, so a
    // single search covers both forms. The quotes limit the search for pw to a whole value.
    for (const char* secret :
         {"tok-123", "012345", "a@b", "\"pw\"", "d1-device-uuid", "123456789012", "s3cr3t", "98765", "482913"})
        EXPECT_EQ(out.find(secret), std::string::npos) << secret << " in " << out;
    EXPECT_NE(out.find("*******210"), std::string::npos) << out;  // the last digits stay, to tell numbers apart
    EXPECT_NE(out.find("*******234"), std::string::npos) << out;
    EXPECT_NE(out.find("valid 10 minutes"), std::string::npos) << out;
    EXPECT_NE(out.find("\"amount\":5"), std::string::npos);
    EXPECT_NE(out.find("\"en\":\"GAME_LOGIN\""), std::string::npos);
    // Digits in a text that names no code are left alone.
    EXPECT_EQ(LogMask::maskText("Table 123456 is full"), "Table 123456 is full");
    // After the word code the four digits are hidden, but two digits are too few to be taken for
    // one. The 10 minutes in the OTP message above stay as well.
    EXPECT_EQ(LogMask::maskText("Use code 4821 or 99"), "Use code **** or 99");
}

TEST(LogMasking, DeepValuesAreCutNotWalkedToTheEnd) {
    Json deep = "leaf";
    for (int i = 0; i < 100000; ++i) deep = Json::array({std::move(deep)});
    const Json out = LogMask::masked(deep);
    // Printed in full, 100000 levels need 200000 brackets, so a result under 1000 bytes shows that
    // the descent stopped early.
    EXPECT_LT(out.dump().size(), 1000u);
}

// A log line of a huge message stays short, says what it cut, and keeps no
// secret the cut would have hidden from the masker.
TEST(LogMasking, ALineOfAHugeMessageIsShortAndStillMasked) {
    const std::string big(10 * 1000 * 1000, 'x');
    const size_t kept = 256;  // bytes of a long text the line keeps
    Json many = Json::array();
    // With 64 entries kept, 100000 leaves 99936 to report, and the 1000 keys of the object below
    // leave 936.
    for (int i = 0; i < 100000; ++i) many.push_back(i);
    Json wide = Json::object();
    for (int i = 0; i < 1000; ++i) wide["k" + std::to_string(i)] = i;
    // A code whose naming word lies past the cut.
    const std::string lateWord = "482913 " + std::string(400, 'y') + " is your OTP";
    const struct {
        const char* name;
        Json value;
        const char* kept;  // what the line still says
        std::string gone;  // what it must not say
    } cases[] = {
        {"long text", Json{{"en", "h"}, {"data", big}}, "(10000000 bytes)", std::string(kept + 1, 'x')},
        {"long list", Json{{"data", many}}, "+99936 more", "99999"},
        {"wide object", Json{{"data", wide}}, "+936 more", "k999"},
        {"code named after the cut", Json{{"message", lateWord}}, "****** yyy", "482913"},
        {"secret key", Json{{"token", big}}, "\"token\":\"***\"", "xxxx"},
    };
    // The late code fixes the order of work: the word OTP stands more than 400 bytes in, beyond
    // the 256 kept, so the text must be masked before it is cut. Cutting first would lose the word
    // that marks 482913 as a secret.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString line = LogMask::line(c.value);
        EXPECT_LT(line.size(), 4000);
        EXPECT_TRUE(line.contains(QString::fromUtf8(c.kept))) << line.left(300).toStdString();
        EXPECT_FALSE(line.contains(qs(c.gone))) << line.left(300).toStdString();
    }
    // A short message is logged whole, as the masker leaves it.
    const Json small = Json::parse(R"({"en":"UC","data":{"chips":5,"otp":"1234"}})");
    EXPECT_EQ(LogMask::line(small), qs(LogMask::masked(small).dump()));
    // Text cut inside a character keeps the line valid UTF-8.
    const std::string hindi = std::string(255, 'a') + "\xe0\xa4\xb9" + std::string(300, 'b');
    // The three-byte letter starts after 255 bytes, so a cut at 256 would keep its first byte
    // alone. Decoding that stray byte gives U+FFFD, the replacement character searched for here.
    EXPECT_FALSE(LogMask::line(Json(hindi)).contains(QChar::ReplacementCharacter));
}

TEST(LogMasking, PaymentAndIdentityDetails) {
    // Wire keys as the payment screens send and receive them.
    const Json env = Json::parse(R"({"en":"x","data":{"responce":"txnId=T1&txnRef=R9&Status=SUCCESS",
        "adhaar":"123412341234","ref_id":"REF77","OTP":"654321","utr":"UTR5551","u_upi":"me@okbank",
        "UPI":["first@upi","second@upi"],"bankDetails":{"accountNumber":"001122334455","IFSC":"SBIN0001234",
        "accountHolderName":"Asha Verma","bankName":"State Bank"},"beneDetails":{"bankAccount":"99887766",
        "ifsc":"HDFC0000001","vpa":"v@upi","phone":"9123456780","email":"a@example.com"},
        "UPI_User":"row@upi","reqID":"RQ-42","customerPhone":"9000000001","amount":150,"status":"pending"}})");
    const std::string out = LogMask::masked(env).dump();
    // Both entries of the UPI list have to go, and so do the ids in the query string under
    // responce, which are not JSON keys themselves. OTP and IFSC also show that upper-case keys
    // must be recognised.
    for (const char* secret :
         {"T1",          "R9",         "123412341234", "REF77",         "654321",     "UTR5551",    "me@okbank",
          "first@upi",   "second@upi", "001122334455", "SBIN0001234",   "Asha Verma", "State Bank", "99887766",
          "HDFC0000001", "v@upi",      "9123456780",   "a@example.com", "row@upi",    "RQ-42",      "9000000001"})
        EXPECT_EQ(out.find(secret), std::string::npos) << secret;
    EXPECT_NE(out.find("\"amount\":150"), std::string::npos);
    EXPECT_NE(out.find("\"status\":\"pending\""), std::string::npos);
}

TEST(Preferences, KindsAndDefaultsSurviveTheFileStore) {
    QTemporaryDir dir;
    const QString path = dir.filePath("player/prefs.ini");
    {
        // The file store has to create the player folder itself, since the test never makes it.
        // This object is gone at the end of the block, so the checks below read through a second
        // store.
        auto p = Prefs::settingsFile(path);
        p->setInt("sound", 0);
        p->setString("mobile", "9876543210");
        p->setFloat("soundvolume", 0.5);
        p->save();
    }
    // The store holds the mobile number and the sign-in: the owner's alone.
    EXPECT_EQ(QFile::permissions(path), kOwnerFile);
    EXPECT_EQ(QFile::permissions(dir.filePath("player")) & kOthers, QFileDevice::Permissions());
    auto p = Prefs::settingsFile(path);
    EXPECT_EQ(p->getInt("sound", 1), 0);
    EXPECT_EQ(p->getString("mobile"), "9876543210");
    EXPECT_DOUBLE_EQ(p->getFloat("soundvolume", 1), 0.5);
    EXPECT_EQ(p->getInt("mobile", 7), 7);  // a text read as an integer gives the default
    EXPECT_EQ(p->getInt("missing", 3), 3);
    p->deleteKey("mobile");
    EXPECT_FALSE(p->hasKey("mobile"));
}

TEST(SettingsFile, ClearMessagesForMissingOrBrokenFiles) {
    QTemporaryDir dir;
    QString err;
    EXPECT_FALSE(AppSettings::load(dir.filePath("nope.json"), &err));
    EXPECT_TRUE(err.contains("nope.json")) << err.toStdString();

    QFile bad(dir.filePath("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{\"server\": \"Local\", ");
    bad.close();
    EXPECT_FALSE(AppSettings::load(bad.fileName(), &err));
    EXPECT_TRUE(err.contains("not a JSON object")) << err.toStdString();

    QFile partial(dir.filePath("partial.json"));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.write(R"({"server":"Local","isEncrypt":true})");
    partial.close();
    EXPECT_FALSE(AppSettings::load(partial.fileName(), &err));
    EXPECT_TRUE(err.contains("EncKeyString")) << err.toStdString();

    // The example in the source tree is loaded as it stands, so a newly required setting fails
    // here until the example has it too.
    const auto example = AppSettings::load(QStringLiteral(KESTROW_SOURCE_DIR) + "/settings/kestrow.example.json", &err);
    ASSERT_TRUE(example) << err.toStdString();
    EXPECT_EQ(example->versionUrls.size(), 3);
    EXPECT_FALSE(example->appVersion.isEmpty());
}

TEST(SettingsFile, AdUnitsAndTheTestRequestAreOptionalAndBounded) {
    QTemporaryDir dir;
    QFile base(QStringLiteral(KESTROW_SOURCE_DIR) + "/settings/kestrow.example.json");
    ASSERT_TRUE(base.open(QIODevice::ReadOnly));
    Json example = parseJson(base.readAll().toStdString());
    for (const char* key : {"isTesting", "adUnitIds", "testAdUnitIds", "testAdKeyword", "testAdExtras"})
        example.erase(key);
    // Lays the given top-level keys over the example, writes the result to the same s.json and
    // loads it back. It uses EXPECT because googletest's ASSERT macros return without a value,
    // which a lambda with a result does not allow; value_or then avoids reading an empty optional.
    const auto loadWith = [&](const Json& extra) {
        Json doc = example;
        for (auto it = extra.begin(); it != extra.end(); ++it) doc[it.key()] = it.value();
        QFile f(dir.filePath("s.json"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::fromStdString(doc.dump()));
        f.close();
        QString err;
        auto s = AppSettings::load(f.fileName(), &err);
        EXPECT_TRUE(s) << err.toStdString();
        return s.value_or(AppSettings{});
    };
    const AppSettings none = loadWith(Json::object());
    EXPECT_FALSE(none.isTesting);
    EXPECT_TRUE(none.adUnitIds.rewarded.isEmpty());
    EXPECT_TRUE(none.testAdKeyword.isEmpty());
    const AppSettings s = loadWith(Json::parse(R"({"isTesting": true,
        "adUnitIds": {"appOpen": "a1", "banner": "b1", "interstitial": "i1", "rewarded": "r1"},
        "testAdUnitIds": {"rewarded": "tr", "banner": 7},
        "testAdKeyword": "game", "testAdExtras": {"color_bg": "9B30FF", "bad": 3}})"));
    EXPECT_TRUE(s.isTesting);
    EXPECT_EQ(s.adUnitIds.appOpen, "a1");
    EXPECT_EQ(s.adUnitIds.interstitial, "i1");
    EXPECT_EQ(s.testAdUnitIds.rewarded, "tr");
    EXPECT_TRUE(s.testAdUnitIds.banner.isEmpty()) << "a wrong type is left out";
    EXPECT_EQ(s.testAdKeyword, "game");
    ASSERT_EQ(s.testAdExtras.size(), 1u);
    EXPECT_EQ(s.testAdExtras[0], (std::pair<QString, QString>{"color_bg", "9B30FF"}));
    // Wrong types in optional keys must not stop the load, which loadWith expects to succeed. The
    // raw string is split to insert a keyword of 500 letters, well over the limit of 120.
    const AppSettings wrong = loadWith(Json::parse(R"({"isTesting": "yes", "adUnitIds": [1],
        "testAdKeyword": ")" + std::string(500, 'k') +
                                                   R"("})"));
    EXPECT_FALSE(wrong.isTesting);
    EXPECT_LE(wrong.testAdKeyword.size(), 120);
}

TEST(Device, IdentifierIsGeneratedOnceAndKept) {
    QTemporaryDir dir;
    DeviceInfo::setRootForTests(dir.path());
    const QString id = DeviceInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32);
    EXPECT_EQ(QFile::permissions(dir.filePath("data/device-id")), kOwnerFile);
    EXPECT_EQ(QFile::permissions(dir.filePath("data")) & kOthers, QFileDevice::Permissions());
    DeviceInfo::setRootForTests(dir.path());  // forget the cached value: read back from disk
    EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), id);
    // The root is static and would outlive the temporary directory, which is deleted when this
    // test returns.
    DeviceInfo::setRootForTests({});
}
