// The player's language: the catalogues are whole and in their script, the
// settings choose and store the language, and every open screen follows a
// change at once.
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>

#include "AccountFixture.h"
#include "core/AlertUI.h"
#include "core/Language.h"
#include "core/Theme.h"
#include "platform/DeviceInfo.h"
#include "platform/Money.h"

namespace {
struct Entry {
    QString context, source, translation;
    bool unfinished = false;
};

std::vector<Entry> readCatalogue(const QString& code) {
    QFile f(QString(KESTROW_SOURCE_DIR "/translations/kestrow_%1.ts").arg(code));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
    std::vector<Entry> out;
    QXmlStreamReader x(&f);
    QString context;
    Entry e;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == u"name") context = x.readElementText();
        else if (x.name() == u"message") e = Entry{context, {}, {}, false};
        else if (x.name() == u"source") e.source = x.readElementText();
        else if (x.name() == u"translation") {
            e.unfinished = x.attributes().value("type") == u"unfinished";
            e.translation = x.readElementText();
            out.push_back(e);
        }
    }
    EXPECT_FALSE(x.hasError()) << qPrintable(x.errorString());
    return out;
}

// The words players use in Latin letters whatever their language, the names
// that are never translated, and the command line's value names (its usage
// line shows them as they are).
const QStringList& latinWords() {
    static const QStringList w{"Ludo", "LUDO", "OTP",      "KYC",       "UPI",     "UTR",      "ID",   "IFSC",
                               "VS",   "X",    "Facebook", "Instagram", "YouTube", "Telegram", "name", "bank",
                               "m",    "s",    "G",        "SMS",       "FILE",    "TEXT"};
    return w;
}

// The Latin words of a text that are not on the list above.
QStringList strayLatin(const QString& text) {
    QStringList out;
    static const QRegularExpression word("[A-Za-z]+");
    // An option's name is typed as it is: "--sms-delay" stays whole in every language.
    static const QRegularExpression option("--[a-z][a-z-]*");
    for (auto it = word.globalMatch(QString(text).remove(option)); it.hasNext();) {
        const QString w = it.next().captured();
        if (!latinWords().contains(w, Qt::CaseInsensitive)) out << w;
    }
    return out;
}

QStringList placeholders(const QString& s) {
    QStringList out;
    static const QRegularExpression p("%[0-9]+");
    for (auto it = p.globalMatch(s); it.hasNext();) out << it.next().captured();
    out.sort();
    return out;
}

QList<QLabel*> labelsReading(QWidget* root, const QString& text) {
    QList<QLabel*> out;
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->text() == text) out << l;
    return out;
}

QList<QPushButton*> buttonsReading(QWidget* root, const QString& text) {
    QList<QPushButton*> out;
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->text() == text) out << b;
    return out;
}

struct Languages : AccountFixture {
    void choose(int n) {
        panel->onButton("language" + QString::number(n));
        // The screens' own change events are posted to each window.
        QCoreApplication::sendPostedEvents();
    }
};
}  // namespace

TEST(Catalogues, EveryEntryIsFinishedInItsScriptWithItsPlaceholders) {
    struct Lang {
        const char* code;
        char16_t lo, hi;
    };
    for (const Lang& lang : {Lang{"hi", 0x0900, 0x097F}, Lang{"pa", 0x0A00, 0x0A7F}}) {
        SCOPED_TRACE(lang.code);
        const std::vector<Entry> entries = readCatalogue(lang.code);
        EXPECT_GT(entries.size(), 600u);
        for (const Entry& e : entries) {
            const std::string where = qPrintable(e.context + ": " + e.source);
            EXPECT_FALSE(e.unfinished) << where;
            EXPECT_FALSE(e.translation.isEmpty()) << where;
            EXPECT_EQ(placeholders(e.translation), placeholders(e.source)) << where;
            EXPECT_TRUE(strayLatin(e.translation).isEmpty())
                << where << " keeps English: " << qPrintable(strayLatin(e.translation).join(' '));
            // A text with words of its own must show the language's letters, not only kept words.
            int own = 0, letters = 0;
            for (QChar c : e.translation)
                if (c.isLetter() || c.isMark()) {
                    ++letters;
                    own += c.unicode() >= lang.lo && c.unicode() <= lang.hi;
                }
            if (!strayLatin(e.source).isEmpty() && e.source != e.translation && letters > 0) {
                EXPECT_GT(own, 0) << where;
            }
        }
    }
}

TEST(Catalogues, EveryTextRendersWithoutMissingGlyphs) {
    for (const char* code : {"hi", "pa"}) {
        for (const Entry& e : readCatalogue(code)) {
            for (bool bold : {false, true}) {
                QTextLayout layout(e.translation, Theme::font(16, bold));
                layout.beginLayout();
                while (layout.createLine().isValid()) {
                }
                layout.endLayout();
                for (const QGlyphRun& run : layout.glyphRuns())
                    for (quint32 g : run.glyphIndexes())
                        EXPECT_NE(g, 0u) << code << " " << qPrintable(e.translation) << " in "
                                         << qPrintable(run.rawFont().familyName());
            }
        }
    }
}

TEST(Catalogues, DesktopLanguageNamesChooseTheLanguage) {
    const std::pair<const char*, GameLanguage> cases[] = {
        {"hi_IN", GameLanguage::Hindi},        {"hi", GameLanguage::Hindi},   {"pa_IN", GameLanguage::Panjabi},
        {"pa_Guru_IN", GameLanguage::Panjabi}, {"pa", GameLanguage::Panjabi}, {"en_IN", GameLanguage::English},
        {"de_DE", GameLanguage::English},      {"C", GameLanguage::English},  {"", GameLanguage::English},
        {"ta_IN", GameLanguage::English},
    };
    for (const auto& [name, lang] : cases) EXPECT_EQ(Language::fromLocaleName(name), lang) << name;
}

TEST(Catalogues, MonthNamesFollowTheLanguageAndMoneyStaysGrouped) {
    const QDate d(2026, 3, 9);
    const std::tuple<GameLanguage, const char*> cases[] = {
        {GameLanguage::English, "09-Mar-2026"},
        {GameLanguage::Hindi, "09-मार्च-2026"},
        {GameLanguage::Panjabi, "09-ਮਾਰਚ-2026"},
    };
    for (const auto& [lang, shown] : cases) {
        Language::apply(lang);
        EXPECT_EQ(Language::locale().toString(d, "dd-MMM-yyyy"), QString::fromUtf8(shown));
        // Amounts keep Latin digits and the Indian grouping in every language.
        EXPECT_EQ(Money::rupees(1234567.5), QString::fromUtf8("₹12,34,567.50"));
    }
    Language::apply(GameLanguage::English);
}

TEST_F(Languages, TheSettingsChooseStoreAndReSetEveryOpenScreen) {
    panel->InitUI(false);
    Engine::get().advance(0.5);
    Ui::alert("Server says: table 42 closed");  // a server text, with the alert's own title
    struct Case {
        int choice;
        const char *settings, *logout, *version, *alertTitle;
    };
    const Case cases[] = {
        {2, "सेटिंग्स", "लॉग आउट", "वर्ज़न : ", "सूचना"},
        {1, "ਸੈਟਿੰਗਾਂ", "ਲੌਗ ਆਊਟ", "ਵਰਜ਼ਨ : ", "ਸੂਚਨਾ"},
        {0, "Settings", "Logout", "Version : ", "Alert"},
        {2, "सेटिंग्स", "लॉग आउट", "वर्ज़न : ", "सूचना"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        choose(c.choice);
        EXPECT_EQ(Prefs::get().getInt("gameLanguage", -1), c.choice);
        EXPECT_EQ(int(gs->settings().language()), c.choice);
        EXPECT_EQ(int(Language::current()), c.choice);
        EXPECT_EQ(labelsReading(panel, QString::fromUtf8(c.settings)).size(), 1);
        EXPECT_EQ(buttonsReading(panel, QString::fromUtf8(c.logout)).size(), 1);
        // A text with a value filled in keeps the value.
        EXPECT_EQ(panel->version->text(), QString::fromUtf8(c.version) + DeviceInfo::appVersion());
        // The language names stay in their own scripts whatever is chosen.
        for (const char* name : {"English", "ਪੰਜਾਬੀ", "हिन्दी"})
            EXPECT_EQ(buttonsReading(panel, QString::fromUtf8(name)).size(), 1) << name;
        // The open alert: its title follows, the server's words stay as they came.
        EXPECT_EQ(AlertUI::Inst->title->text(), QString::fromUtf8(c.alertTitle));
        EXPECT_EQ(AlertUI::Inst->Msg->text(), "Server says: table 42 closed");
        // The resource texts follow too.
        EXPECT_EQ(gs->localData.chat.SEND,
                  Language::translate(GameLanguage(c.choice), "LocalizationData", "SEND", "chat.SEND"));
    }
    EXPECT_EQ(gs->localData.chat.SEND, QString::fromUtf8("भेजें"));
}

TEST_F(Languages, AStoredChoiceHoldsOverARestart) {
    choose(1);
    start();
    Language::apply(gs->settings().language());
    EXPECT_EQ(gs->settings().language(), GameLanguage::Panjabi);
    panel->InitUI(false);
    EXPECT_EQ(labelsReading(panel, QString::fromUtf8("ਸੈਟਿੰਗਾਂ")).size(), 1);
}

TEST_F(Languages, TextsSetAfterAChangeAndTheirPatternsAreInTheNewLanguage) {
    choose(2);
    // Built after the change: straight from the catalogue.
    auto* w = new QWidget(MainWindow::screensLayer());
    auto* count = new QLabel(QCoreApplication::translate("WagerUI", "Players: %1").arg(7), w);
    auto* hint = new QLineEdit(w);
    hint->setPlaceholderText(QCoreApplication::translate("SigninUI", "Mobile number"));
    hint->setText("Mobile number");  // typed by the player: never translated
    EXPECT_EQ(count->text(), QString::fromUtf8("खिलाड़ी: 7"));
    choose(1);
    EXPECT_EQ(count->text(), QString::fromUtf8("ਖਿਡਾਰੀ: 7"));
    EXPECT_EQ(hint->placeholderText(), QString::fromUtf8("ਮੋਬਾਈਲ ਨੰਬਰ"));
    EXPECT_EQ(hint->text(), "Mobile number");
    choose(0);
    EXPECT_EQ(count->text(), "Players: 7");
    EXPECT_EQ(hint->placeholderText(), "Mobile number");
    delete w;
}
