// Table chat and emoji: what is sent, what the list shows, fed through the dispatcher.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

#include "TableSideTest.h"
#include "TestEnv.h"
#include "core/Language.h"
#include "core/Theme.h"
#include "ludo_online/ChatUI.h"
#include "ludo_online/EmojiUI.h"
#include "ludo_online/Ludo_ServerEvents.h"

namespace {
// Runs the table chat and the emoji panel from both ends: buttons and keys on one side, with the
// requests they send, and server messages on the other, with the list they build. A sent line is
// not added to the list by the sender; it shows up when the server echoes it. The chat in use is
// reached through ChatUI::Inst, which is shared between tests, so whatever is left there is
// deleted after each one. Opening and closing take time on the engine clock, and sending by the
// button works only once the panel has finished opening.
struct Chat : TableSideTest {
    // Our own seat; it comes back as senderSI in the emoji requests.
    Chat() { gs.session().setSeat(2); }
    // A chat created by a server message may outlive the test body, and its lines would then show
    // up in the next test. When none is left the pointer is null and the delete does nothing.
    void TearDown() override { delete ChatUI::Inst.data(); }
    // The texts in list order, oldest first.
    static QStringList msgs(const ChatUI& c) {
        QStringList out;
        for (const auto& m : c.chatList) out << m.msg;
        return out;
    }
};
}  // namespace

TEST_F(Chat, SendIsLockedWhileOpeningThenGoesOutOnOneLine) {
    ChatUI chat;
    chat.InitUI();
    chat.chatInputField->setText("hi");
    chat.onButton("send");  // still opening: ignored
    EXPECT_TRUE(sentData("sendMsg").empty());
    EXPECT_TRUE(chat.isOpen());

    // Longer than the opening, so the lock on sending is released.
    Engine::get().advance(0.6);
    // A pasted multi-line text reaches the line edit with its breaks kept.
    chat.chatInputField->setText(QString("good\ngame\r\nwell played"));
    chat.onButton("send");
    ASSERT_EQ(sentData("sendMsg").size(), 1u);
    // Each break becomes one space, and the pair \r\n counts as a single break, so "game" and
    // "well" are not pushed two spaces apart.
    EXPECT_EQ(sentData("sendMsg")[0].dump(), R"({"msg":"good game well played"})");
    EXPECT_TRUE(chat.chatInputField->text().isEmpty());
    // Closed as soon as the line is sent, though the panel stays visible until its fade is over.
    EXPECT_FALSE(chat.isOpen());
    Engine::get().advance(0.6);
    EXPECT_FALSE(chat.isVisible());
    EXPECT_NEAR(chat.panelOpacity(), 0, 1e-9);

    // An empty text is sent as well; nothing is shown until the server echoes it.
    chat.InitUI();
    Engine::get().advance(0.6);
    chat.onButton("send");
    ASSERT_EQ(sentData("sendMsg").size(), 2u);
    EXPECT_EQ(sentData("sendMsg")[1].dump(), R"({"msg":""})");
    EXPECT_TRUE(chat.chatList.empty());
}

TEST_F(Chat, EnterSendsTheTypedLineAndKeepsThePanelOpen) {
    ChatUI chat;
    chat.InitUI();
    Engine::get().advance(0.6);
    // Enter and the button differ here: the button sends an empty text, as the test above shows,
    // while Enter ignores it.
    QTest::keyClick(chat.chatInputField, Qt::Key_Return);
    EXPECT_TRUE(sentData("sendMsg").empty()) << "Enter on an empty line sends nothing";
    QTest::keyClicks(chat.chatInputField, "well played");
    QTest::keyClick(chat.chatInputField, Qt::Key_Return);
    ASSERT_EQ(sentData("sendMsg").size(), 1u);
    EXPECT_EQ(sentData("sendMsg")[0].dump(), R"({"msg":"well played"})");
    EXPECT_TRUE(chat.chatInputField->text().isEmpty());
    EXPECT_TRUE(chat.isOpen()) << "the next line can follow at once";
}

TEST_F(Chat, HistoryReplacesTheListAndOpensThePanel) {
    // No chat exists yet, so this message makes one. Its line must then vanish when the history
    // arrives.
    feed("sendMsg", R"({"_id":"m0","userId":"u2","msg":"stale","userName":"Ravi"})");
    feed("chatHistory", R"([{"msg":"a"},{"msg":"b"},{"msg":"c"}])");
    ASSERT_TRUE(ChatUI::Inst);
    // The history comes newest first and the list runs oldest first, so a, b, c is turned round.
    // Later single messages are added at the end.
    EXPECT_EQ(msgs(*ChatUI::Inst), (QStringList{"c", "b", "a"}));
    EXPECT_TRUE(ChatUI::Inst->isOpen());
    feed("sendMsg", R"({"msg":"d","userId":"me"})");
    EXPECT_EQ(msgs(*ChatUI::Inst), (QStringList{"c", "b", "a", "d"}));

    // A rejoin sends the whole history again: shown once, not twice.
    feed("chatHistory", R"([{"msg":"d"},{"msg":"c"},{"msg":"b"},{"msg":"a"}])");
    // Had the history been added to what was there, each line would appear twice.
    EXPECT_EQ(msgs(*ChatUI::Inst), (QStringList{"a", "b", "c", "d"}));
}

TEST_F(Chat, ANewTableStartsWithAnEmptyChat) {
    QWidget table1, table2;
    ChatUI::ForTable(&table1)->RefreshScroll(Json::parse(R"({"msg":"old table"})"));
    // Asking again with the same table gives the same chat, with its message still in it.
    EXPECT_EQ(ChatUI::ForTable(&table1)->chatList.size(), 1u);
    // Another table gets a fresh chat, and Inst moves on to it, so later messages cannot land in
    // the old one.
    ChatUI* second = ChatUI::ForTable(&table2);
    EXPECT_TRUE(second->chatList.empty());
    EXPECT_EQ(ChatUI::Inst.data(), second);
}

TEST_F(Chat, RowsShowWhoWroteAndGrowWithTheText) {
    ChatUI chat;
    struct Case {
        int chars;
        int height;
    };
    // A row starts at 45 and grows by 20 for each full 35 characters: 34 gives 45, 35 gives 65, 69
    // still 65, and 70 gives 85.
    for (Case c : {Case{0, 45}, {34, 45}, {35, 65}, {69, 65}, {70, 85}}) {
        ChatCell cell;
        cell.bind(ChatCellDetail::from(Json{{"msg", std::string(std::size_t(c.chars), 'x')}, {"userId", "u2"}}));
        EXPECT_EQ(cell.height, c.height) << c.chars << " characters";
    }

    chat.RefreshScroll(
        Json::parse(R"({"userId":"me","msg":"mine","userName":"Me","time":"2026-12-26T10:07:27.000Z"})"));
    chat.RefreshScroll(Json::parse(R"({"userId":"u2","msg":"<b>x</b>","userName":"Ravi"})"));
    chat.RefreshScroll(Json::parse(R"({"userId":"u3"})"));
    ChatCell own, other, bare;
    own.ScrollCellIndex(chat, 0);
    other.ScrollCellIndex(chat, 1);
    bare.ScrollCellIndex(chat, 2);
    // Layout 1 is our own message and 0 somebody else's. The name line begins with the time, which
    // varies with zone and language, so only its end is compared.
    EXPECT_EQ(own.layout, 1);
    EXPECT_TRUE(own.cellNameTxt.endsWith("  You"));
    EXPECT_EQ(other.layout, 0);
    EXPECT_TRUE(other.cellNameTxt.endsWith("  Ravi"));
    EXPECT_EQ(other.cellTxt, "<b>x</b>");  // shown as typed, never as markup
    EXPECT_EQ(bare.cellTxt, "hello");
    EXPECT_TRUE(bare.cellNameTxt.endsWith("  you"));
}

TEST(ChatTime, FixedPlacesOfAUtcTextAreShownInLocalTimeAndShortTextsFallBackToNow) {
    const QDateTime t = ChatCellDetail::parseTime("2026-12-26T10:07:27.000Z");
    EXPECT_EQ(t.toUTC(), QDateTime(QDate(2026, 12, 26), QTime(10, 7, 27), QTimeZone::utc()));
    // A row tells the time where the player is: 15:37 in India.
    const QByteArray zone = qgetenv("TZ");
    // In this notation the sign is reversed: minus 5:30 lies east of UTC, so 10:07:27 becomes
    // 15:37:27.
    qputenv("TZ", "IST-5:30");
    ChatCell row;
    row.bind(ChatCellDetail::from(Json::parse(R"({"msg":"a","userName":"Ravi","time":"2026-12-26T10:07:27.000Z"})")));
    const QString shown =
        Language::locale().toString(QDateTime(QDate(2026, 12, 26), QTime(15, 37, 27)), QLocale::ShortFormat);
    if (zone.isNull()) qunsetenv("TZ");
    else qputenv("TZ", zone);
    EXPECT_EQ(row.cellNameTxt, shown + "  Ravi");
    // The separators are not read.
    EXPECT_EQ(ChatCellDetail::parseTime("2026/12/26 10:07:27"), t);
    // Too short in three ways, then letters in the year, then a month 13 with a day 40. Each must
    // give an invalid time and not a guessed one.
    for (const char* bad : {"", "2026-12-26", "2026-12-26T10:07", "20xx-12-26T10:07:27", "2026-13-40T10:07:27"})
        EXPECT_FALSE(ChatCellDetail::parseTime(bad).isValid()) << bad;

    // The fallback time is taken from the clock during the loop, so a second is allowed on either
    // side.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    for (const char* rec : {R"({"msg":"a"})", R"({"msg":"a","time":"2026-12"})"}) {
        const ChatCellDetail d = ChatCellDetail::from(Json::parse(rec));
        EXPECT_GE(d.time, before) << rec;
        EXPECT_LE(d.time, QDateTime::currentDateTime().addSecs(1)) << rec;
    }
}

TEST_F(Chat, EmojiIsThrownAtTheChosenSeatFromOurs) {
    EmojiUI emoji;
    emoji.ShowFor(3);
    EXPECT_TRUE(emoji.isVisible());
    emoji.OnClickEmoji(5);
    ASSERT_EQ(sentData("showEmoji").size(), 1u);
    // The request carries the emoji, the seat aimed at and our own seat, in that order.
    EXPECT_EQ(sentData("showEmoji")[0].dump(), R"({"index":5,"si":3,"senderSI":2})");
    EXPECT_FALSE(emoji.isVisible());

    // At a table the panel offers the other seated players as targets.
    Ludo_ServerEvents events;
    for (auto [id, si] : {std::pair{"me", 2}, {"a", 0}, {"b", 3}})
        events.ludoplayerInfoList.emplace_back(Json{{"_id", id}, {"si", si}, {"name", std::string("P") + id}});
    emoji.ShowFor(0);
    EXPECT_TRUE(emoji.findChild<QPushButton*>("target0"));
    EXPECT_FALSE(emoji.findChild<QPushButton*>("target2"));  // not at ourselves
    QPushButton* b = emoji.findChild<QPushButton*>("target3");
    ASSERT_TRUE(b);
    // The panel was opened for seat 0; picking another target replaces that, so the request names
    // seat 3.
    b->click();
    emoji.OnClickEmoji(1);
    ASSERT_EQ(sentData("showEmoji").size(), 2u);
    EXPECT_EQ(sentData("showEmoji")[1].dump(), R"({"index":1,"si":3,"senderSI":2})");
}

TEST_F(Chat, LabelsFollowTheLanguage) {
    ChatUI chat;
    EXPECT_EQ(chat.SEND->text(), gs.localData.chat.SEND);
    gs.localData.chat.SEND = QString::fromUtf8("भेजें");
    gs.localData.chat.CHATMESSAGES = QString::fromUtf8("चैट संदेश");
    // Changing the stored texts alone does not repaint anything; the labels are read again when
    // this signal is sent.
    GS::onLanguageChanged()(GameLanguage::Hindi);
    EXPECT_EQ(chat.SEND->text(), QString::fromUtf8("भेजें"));
    EXPECT_EQ(chat.CHATMESSAGES->text(), QString::fromUtf8("चैट संदेश"));
    // A text the language lacks falls back to English rather than to nothing.
    gs.localData.chat.Entertext.clear();
    GS::onLanguageChanged()(GameLanguage::Hindi);
    EXPECT_EQ(chat.chatInputField->placeholderText(), "Enter text...");
}

TEST_F(Chat, PictureOfTheOpenChat) {
    Theme::apply();
    QWidget table;
    table.resize(450, 800);
    QPalette pal = table.palette();
    pal.setColor(QPalette::Window, QColor(0x2a, 0x1a, 0x50));
    table.setPalette(pal);
    table.setAutoFillBackground(true);
    ChatUI* chat = ChatUI::ForTable(&table);
    // Given newest first, as the server does, with a long line and one holding markup so that
    // wrapping and plain display can be seen in the picture.
    chat->SetHistory(Json::parse(R"([
        {"userId":"me","userName":"Asha","msg":"good luck everyone!","time":"2026-12-26T10:01:00.000Z"},
        {"userId":"u2","userName":"Ravi","msg":"<b>you are going down</b> ;-D","time":"2026-12-26T10:00:30.000Z"},
        {"userId":"u3","userName":"Meena","msg":"hi all, first game here, how do the safe cells work?","time":"2026-12-26T10:00:00.000Z"}])"));
    Engine::get().advance(1.0);
    const QImage img = table.grab().toImage();
    ASSERT_TRUE(img.save(testenv::artifactDir() + "/table_chat.png"));
    // One point low in the table and one high up. The background is a single colour, so they
    // differ only if the panel is drawn over the lower one.
    EXPECT_NE(img.pixel(225, 700), img.pixel(225, 100));  // the panel covers the lower part
}

// A long table or a hostile server: the list keeps the newest messages only,
// each at most a screenful, so the chat cannot take the memory.
TEST_F(Chat, KeepsTheNewestMessagesAndCutsHugeOnes) {
    ChatUI chat;
    const std::size_t sent = ChatUI::kKept + 300;
    for (std::size_t i = 0; i < sent; ++i)
        chat.RefreshScroll(Json{{"msg", "line " + std::to_string(i)}, {"userId", "u2"}});
    ASSERT_EQ(chat.chatList.size(), ChatUI::kKept);
    EXPECT_EQ(msgs(chat).front(), QString("line %1").arg(sent - ChatUI::kKept));
    EXPECT_EQ(msgs(chat).back(), QString("line %1").arg(sent - 1));

    chat.RefreshScroll(Json{{"msg", std::string(1 << 20, 'z')}});
    EXPECT_EQ(chat.chatList.back().msg.size(), ChatCellDetail::kLongest + 1);  // and the "…"

    // A history longer than the list: its newest (it comes last first) in order.
    Json history = Json::array();
    // Written from the highest number down to h0, matching the order of a real history. After
    // turning and trimming, h300 should come first and the highest last.
    for (std::size_t i = 0; i < sent; ++i) history.push_back(Json{{"msg", "h" + std::to_string(sent - 1 - i)}});
    chat.SetHistory(history);
    ASSERT_EQ(chat.chatList.size(), ChatUI::kKept);
    EXPECT_EQ(msgs(chat).front(), QString("h%1").arg(sent - ChatUI::kKept));
    EXPECT_EQ(msgs(chat).back(), QString("h%1").arg(sent - 1));
}
