// Language texts, colour tags, picture values and the small shared helpers.
#include <gtest/gtest.h>

#include <QFile>

#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/Language.h"
#include "core/SharedWidgets.h"
#include "core/Theme.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

namespace {
// Each test starts with an empty in-memory store, so a language or launch date saved by one test
// can't change the outcome of the next.
struct Texts : ::testing::Test {
    void SetUp() override { Prefs::install(Prefs::memory()); }
};

// Share of a text's letters that fall in a Unicode block.
double scriptShare(const QString& s, char16_t lo, char16_t hi) {
    // Counts only letters and combining marks, so spaces, punctuation and digits neither help nor
    // hurt the share. Marks must count because Gurmukhi and Devanagari write vowel signs as marks:
    // "ਭੇਜੋ" is two letters and two marks, 4 of 4 in the block, giving 1.0.
    int letters = 0, in = 0;
    for (QChar c : s) {
        if (!c.isLetterOrNumber() && !c.isMark()) continue;
        if (c.isDigit()) continue;
        ++letters;
        if (c.unicode() >= lo && c.unicode() <= hi) ++in;
    }
    // A text without letters scores 0 and so fails a minimum share, instead of dividing by zero.
    return letters ? double(in) / letters : 0;
}
}  // namespace

TEST_F(Texts, StoredLanguageChoosesTheTextsAndAnUnknownOneFallsBackToEnglish) {
    struct Case {
        std::optional<int> stored;
        GameLanguage expect;
        const char* send;
    };
    // 7 and -1 lie outside the known languages, one on each side, and both must end as English.
    const Case cases[] = {
        {1, GameLanguage::Panjabi, "ਭੇਜੋ"},
        {2, GameLanguage::Hindi, "भेजें"},
        {7, GameLanguage::English, "SEND"},
        {-1, GameLanguage::English, "SEND"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? *c.stored : -100);
        // A new store for each case; otherwise the language written by the previous GS would still
        // be there.
        Prefs::install(Prefs::memory());
        if (c.stored) Prefs::get().setInt("gameLanguage", *c.stored);
        // Built after the preference is set, because the stored language is picked up during
        // construction.
        GS gs;
        EXPECT_EQ(gs.settings().language(), c.expect);
        // The default -5 matches no language, so a missing key fails here. For stored 7 this also
        // shows that the fallback is written back over the bad value.
        EXPECT_EQ(Prefs::get().getInt("gameLanguage", -5), int(c.expect));
        EXPECT_EQ(gs.localData.chat.SEND, QString::fromUtf8(c.send));
    }
}

TEST_F(Texts, AFirstStartTakesTheDesktopsLanguageAndStoresIt) {
    // The expected language is worked out from the machine's own locale, so the test holds on any
    // desktop.
    const GameLanguage desktop = Language::fromLocaleName(QLocale::system().name());
    GS gs;
    EXPECT_EQ(gs.settings().language(), desktop);
    EXPECT_EQ(Prefs::get().getInt("gameLanguage", -5), int(desktop));
}

TEST_F(Texts, EveryLanguageHasEveryTextInItsOwnScript) {
    // The resources as GS reads them: made from the English texts and the catalogues.
    const LocalizationData en = LocalizationData::fromJson(Localization::document(GameLanguage::English));
    const LocalizationData pa = LocalizationData::fromJson(Localization::document(GameLanguage::Panjabi));
    const LocalizationData hi = LocalizationData::fromJson(Localization::document(GameLanguage::Hindi));
    const QStringList keys = LocalizationData::allKeys();
    // The sum is 96. Adding or removing a text means changing this count too.
    EXPECT_EQ(keys.size(), 24 + 7 + 8 + 3 + 11 + 3 + 9 + 14 + 8 + 7 + 2);
    for (const QString& k : keys) {
        SCOPED_TRACE(k.toStdString());
        EXPECT_FALSE(en.text(k).isEmpty());
        EXPECT_FALSE(pa.text(k).isEmpty());
        EXPECT_FALSE(hi.text(k).isEmpty());
        // The 0.9 leaves room for a little Latin inside a translated text: 19 of 20 letters (0.95)
        // passes, 18 of 20 is exactly 0.9 and fails. A text left in English scores 0.
        EXPECT_GT(scriptShare(pa.text(k), 0x0A00, 0x0A7F), 0.9) << pa.text(k).toStdString();
        EXPECT_GT(scriptShare(hi.text(k), 0x0900, 0x097F), 0.9) << hi.text(k).toStdString();
    }
}

TEST_F(Texts, MissingKeysStayAbsentAndUnknownOnesAreIgnored) {
    // Three kinds of bad input at once: an unknown key in a known section, a number where a text
    // belongs, and an unknown section. The valid text beside them must still be read.
    const auto d = LocalizationData::fromJson(R"({"chat":{"Entertext":"Type","Extra":"x","SEND":5},"nope":{}})");
    EXPECT_EQ(d.chat.Entertext, "Type");
    EXPECT_TRUE(d.chat.SEND.isNull());  // not a text: absent
    EXPECT_TRUE(d.buddies.NoRequests.isNull());
    EXPECT_TRUE(LocalizationData::fromJson("not json").Alert.OK.isNull());
}

TEST_F(Texts, LanguageBroadcastOnlyWithListeners) {
    GS gs;
    // Slot 0 is the source that an English update reads; changing it makes a reload visible as
    // "Go" instead of "SEND".
    gs.languageJsonList[0] = R"({"chat":{"SEND":"Go"}})";
    gs.UpdateLanguage(GameLanguage::English);  // nobody listens: nothing reloads
    EXPECT_EQ(gs.localData.chat.SEND, "SEND");
    QObject chat;
    QString seen;
    // The text is read inside the callback, so this also proves that the new texts are in place
    // before listeners are told.
    GS::onLanguageChanged().connect(&chat, [&](GameLanguage) { seen = gs.localData.chat.SEND; });
    gs.UpdateLanguage(GameLanguage::English);
    EXPECT_EQ(seen, "Go");
}

TEST(ColorTags, TurnIntoMarkupAndEscapeTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    // An eight-digit colour carries its alpha last, while Qt reads it first, so 00ff0080 becomes
    // 8000ff00. A tag left open is closed at the end of the text, and a colour given by name is no
    // tag and gets escaped like other text.
    const Case cases[] = {
        {"<color=#ff0000>Won</color> 50", "<span style=\"color:#ff0000\">Won</span> 50"},
        {"<color=#00ff0080>half</color>", "<span style=\"color:#8000ff00\">half</span>"},
        {"a <b>b</b> & c", "a &lt;b&gt;b&lt;/b&gt; &amp; c"},
        {"<color=red>x</color>", "&lt;color=red&gt;x&lt;/color&gt;"},
        {"<color=#abc>open", "<span style=\"color:#abc\">open</span>"},
        {"line\nnext", "line<br>next"},
    };
    for (const Case& c : cases) EXPECT_EQ(Theme::colorTagsToHtml(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
}

TEST(PictureValues, AvatarsLinksAndStoreNames) {
    using R = IMGLoader::Resolved;
    const QString base = "https://img.example.com/u/";
    struct Case {
        const char* value;
        R::Kind kind;
        int avatar;
        const char* address;
    };
    // With 10 avatars, a plain number from 0 to 9 is an avatar, leading zero allowed. Other names
    // are appended to the base address, percent-encoded and with backslashes removed; full web
    // addresses are kept apart from that removal.
    const Case cases[] = {
        {"", R::None, -1, ""},
        {"3", R::Avatar, 3, ""},
        {"09", R::Avatar, 9, ""},
        {"12", R::Download, -1, "https://img.example.com/u/12"},  // beyond 10 avatars: a picture name
        {"-1", R::Download, -1, "https://img.example.com/u/-1"},
        {"https://cdn.example.org/p.png", R::Download, -1, "https://cdn.example.org/p.png"},
        {"http:\\/\\/cdn.example.org\\/p.png", R::Download, -1, "http://cdn.example.org/p.png"},
        {"my pic.png", R::Download, -1, "https://img.example.com/u/my%20pic.png"},
        {"dir\\\\name.png", R::Download, -1, "https://img.example.com/u/dirname.png"},
        // Values another player chose that name no web address are never fetched.
        {"file:///etc/passwd#http", R::Refused, -1, nullptr},
        {"qrc:/ui/coin.svg?http", R::Refused, -1, nullptr},
        {"http", R::Refused, -1, nullptr},
        {"ftp://http.example.org/a", R::Refused, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const R r = IMGLoader::resolve(QString::fromUtf8(c.value), 10, base);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.avatar, c.avatar);
        // Refused cases carry a null address, which skips this check; an empty string still
        // demands an empty address.
        if (c.address) {
            EXPECT_EQ(r.address, QString::fromUtf8(c.address));
        }
    }
    // A store name without a web base address is not fetched either.
    EXPECT_EQ(IMGLoader::resolve("p.png", 10, "").kind, R::Refused);
}

TEST(SharedHelpers, FishEyeAndBoardFit) {
    // The scale falls by 0.1 for every 20 units and stops at 0.8, so 400 gives the same as 40.
    EXPECT_DOUBLE_EQ(fishEyeView::scaleFor(0), 1.0);
    EXPECT_DOUBLE_EQ(fishEyeView::scaleFor(20), 0.9);
    EXPECT_DOUBLE_EQ(fishEyeView::scaleFor(40), 0.8);
    EXPECT_DOUBLE_EQ(fishEyeView::scaleFor(400), 0.8);
    EXPECT_DOUBLE_EQ(*ScreenResolutionManager::boardScale(1080, 1920), 11.25);
    EXPECT_DOUBLE_EQ(*ScreenResolutionManager::boardScale(1536, 2048), 15.0);
    EXPECT_FALSE(ScreenResolutionManager::boardScale(1920, 1080).has_value());
}

TEST_F(Texts, CollectTimerCountsDownAndStops) {
    TimerController t(nullptr, 75);
    t.InitTimer();
    EXPECT_EQ(t.CollectTimer, "01:15");
    // The extra hundredth carries the clock safely past the tick due at 15 seconds: 75 - 15 leaves
    // 60, shown as 01:00.
    Engine::get().advance(15.01);
    EXPECT_EQ(t.CollectTimer, "01:00");
    Engine::get().advance(60);
    EXPECT_EQ(t.CollectTimer, "00:00");
    // Reaching 00:00 does not end the repeating call; the tick after it does.
    EXPECT_TRUE(Engine::get().isInvoking(&t, "UpdateCollectTimer"));
    Engine::get().advance(1);
    EXPECT_EQ(t._time, 0);
    EXPECT_FALSE(Engine::get().isInvoking(&t, "UpdateCollectTimer"));
    t.InitTimer();  // only the first call starts it
    EXPECT_FALSE(Engine::get().isInvoking(&t, "UpdateCollectTimer"));
}

TEST_F(Texts, NewDayIsReportedOncePerDay) {
    QDateTime clock(QDate(2026, 3, 1), QTime(22, 0));
    // The clock is captured by reference, so moving the local variable moves the time the
    // controller sees.
    TimerController::now = [&] { return clock; };
    TimerController t;
    EXPECT_FALSE(t.IsResetDaily());  // first launch stores today
    clock = clock.addSecs(3 * 3600);  // 01:00 the next day
    EXPECT_TRUE(t.IsResetDaily());
    EXPECT_EQ(t._Days, 1);
    // Now 21:00 on the same date as the last report, so nothing new is due. The calendar date
    // decides, not the hours elapsed.
    clock = clock.addSecs(20 * 3600);
    EXPECT_FALSE(t.IsResetDaily());
    // A stored date that can't be read counts as a new day.
    Prefs::get().setString("LaunchDate", "garbage");
    EXPECT_TRUE(t.IsResetDaily());
    // The hook is static and refers to a local variable, so it must be cleared before this test
    // returns.
    TimerController::now = nullptr;
}
