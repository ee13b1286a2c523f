// The player's secrets: in the keyring where one answers (a double of the store
// here), in the preference file where none does, moved over once from the file.
#include <gtest/gtest.h>

#include <QHash>
#include <functional>
#include <vector>

#include "LogCapture.h"
#include "TestEnv.h"
#include "platform/Prefs.h"
#include "platform/SecretStore.h"

namespace {
struct StoreDouble : SecretStore {
    struct Shared {
        bool answers = true;
        bool keeps = true;  // false: every write is refused, as a dismissed prompt does
        bool deferred = false;  // true: a write ends only when the test ends it, as a prompt does
        std::vector<std::function<void()>> pending;
        QHash<QString, QString> values;
        int writes = 0, removes = 0;
    };
    explicit StoreDouble(Shared& s) : shared(s) {}
    Status read(const QString& key, QString* value) override {
        if (!shared.answers) return Status::Unavailable;
        if (!shared.values.contains(key)) return Status::Missing;
        *value = shared.values[key];
        return Status::Found;
    }
    void write(const QString& key, const QString& value, Done done) override {
        ++shared.writes;
        if (shared.deferred) {
            shared.pending.push_back([this, key, value, done] {
                if (shared.keeps) shared.values[key] = value;
                done(shared.keeps ? QString() : QString("dismissed"));
            });
            return;
        }
        if (shared.keeps) shared.values[key] = value;
        done(shared.keeps ? QString() : QString("dismissed"));
    }
    void remove(const QString& key) override {
        ++shared.removes;
        shared.values.remove(key);
    }
    Shared& shared;
};

class SecretsTest : public ::testing::Test {
protected:
    void SetUp() override { testenv::resetAll(); }
    void TearDown() override { testenv::resetAll(); }
    void run() { Secrets::open(std::make_unique<StoreDouble>(keyring)); }
    StoreDouble::Shared keyring;
};

TEST_F(SecretsTest, ASignInLeftInTheFileMovesToTheKeyringOnceAndLeavesTheFile) {
    Prefs::get().setString("mobile", "9876543210");
    run();
    EXPECT_TRUE(Secrets::inKeyring());
    EXPECT_EQ(keyring.values.value("mobile"), "9876543210");
    EXPECT_FALSE(Prefs::get().hasKey("mobile")) << "the moved sign-in stays in clear in the file";
    EXPECT_EQ(Secrets::get(Secrets::kMobile), "9876543210");

    // The next run reads it from the keyring and writes nothing.
    const int writes = keyring.writes;
    Secrets::close();
    run();
    EXPECT_EQ(keyring.writes, writes);
    EXPECT_EQ(Secrets::get(Secrets::kMobile), "9876543210");
}

TEST_F(SecretsTest, WithTheKeyringSetAndRemoveNeverTouchTheFile) {
    run();
    Secrets::set(Secrets::kMobile, "9123456780");
    EXPECT_EQ(keyring.values.value("mobile"), "9123456780");
    EXPECT_FALSE(Prefs::get().hasKey("mobile"));
    Secrets::set(Secrets::kMobile, "9123456780");
    EXPECT_EQ(keyring.writes, 1) << "the same value is not written again";
    Secrets::remove(Secrets::kMobile);
    EXPECT_FALSE(keyring.values.contains("mobile"));
    EXPECT_EQ(Secrets::get(Secrets::kMobile), "");
}

TEST_F(SecretsTest, WithoutAKeyringTheFileKeepsThemAndTheLogSaysSoOnce) {
    keyring.answers = false;
    Prefs::get().setString("mobile", "9876543210");
    LogCapture log;
    run();
    EXPECT_FALSE(Secrets::inKeyring());
    EXPECT_EQ(Secrets::get(Secrets::kMobile), "9876543210") << "the sign-in of the earlier version is kept";
    Secrets::set(Secrets::kMobile, "9000000001");
    EXPECT_EQ(Prefs::get().getString("mobile"), "9000000001");
    Secrets::remove(Secrets::kMobile);
    EXPECT_FALSE(Prefs::get().hasKey("mobile"));
    EXPECT_EQ(keyring.writes, 0);
    EXPECT_EQ(LogCapture::lines().filter("no keyring answers").size(), 1);
}

TEST_F(SecretsTest, ThePaymentKeyIsRandomKeptAndNotTheDevicesDerivedOne) {
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "keyring" : "file");
        testenv::resetAll();
        keyring = {};
        keyring.answers = answers;
        run();
        const QString k = Secrets::paymentKey();
        EXPECT_EQ(k.size(), 32);
        EXPECT_NE(k, Secrets::legacyPaymentKey());
        EXPECT_EQ(Secrets::paymentKey(), k);
        EXPECT_EQ(answers ? keyring.values.value("paymentKey") : Prefs::get().getString("paymentKey"), k);
        Secrets::close();
        run();
        EXPECT_EQ(Secrets::paymentKey(), k) << "a new key would leave the kept answers unreadable";
    }
}
}  // namespace

// A keyring that answers reads but refuses to keep (its prompt dismissed, no
// collection): nothing is lost, and it is not asked again in that run.
TEST_F(SecretsTest, AKeyringThatRefusesToKeepLeavesEverySecretInTheFile) {
    keyring.keeps = false;
    Prefs::get().setString("mobile", "9876543210");  // an earlier version's, moving over
    LogCapture log;
    run();
    EXPECT_FALSE(Secrets::inKeyring());
    EXPECT_EQ(Prefs::get().getString("mobile"), "9876543210") << "the moved sign-in is lost";
    const int writes = keyring.writes;
    Secrets::set(Secrets::kLoginToken, "tok-1");
    const QString key = Secrets::paymentKey();
    EXPECT_EQ(keyring.writes, writes) << "the keyring is asked again";
    EXPECT_EQ(Prefs::get().getString("loginToken"), "tok-1");
    EXPECT_EQ(Prefs::get().getString("paymentKey"), key);
    EXPECT_EQ(LogCapture::lines().filter("did not keep").size(), 1);

    // The next run finds them where they were kept.
    Secrets::close();
    run();
    EXPECT_EQ(Secrets::get(Secrets::kMobile), "9876543210");
    EXPECT_EQ(Secrets::get(Secrets::kLoginToken), "tok-1");
    EXPECT_EQ(Secrets::paymentKey(), key);
}

// A prompt per write: the keyring is asked one write at a time, and once the
// player dismisses one, the writes still waiting are not asked at all.
TEST_F(SecretsTest, TheKeyringIsAskedOneWriteAtATimeAndNoMoreOnceRefused) {
    keyring.deferred = true;
    run();
    Secrets::set(Secrets::kMobile, "9123456780");
    Secrets::set(Secrets::kLoginToken, "tok-2");
    Secrets::paymentKey();
    ASSERT_EQ(keyring.pending.size(), 1u) << "more than one prompt at a time";
    keyring.pending.front()();  // kept
    ASSERT_EQ(keyring.pending.size(), 2u);
    keyring.keeps = false;
    keyring.pending.back()();  // dismissed
    EXPECT_EQ(keyring.pending.size(), 2u) << "asked again after a refusal";
    EXPECT_FALSE(Secrets::inKeyring());
    EXPECT_EQ(Prefs::get().getString("loginToken"), "tok-2");
    EXPECT_EQ(Prefs::get().getString("paymentKey").size(), 32);
}
