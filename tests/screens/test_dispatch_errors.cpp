// The dispatcher's error path as the player sees it: which alert, with which title.
#include <QLabel>

#include "UiFixture.h"
#include "Wire.h"

namespace {
// Feeds raw envelopes to the dispatcher and reads back the alert. Both readers give an empty
// string when there is no alert object or its panel is not shown, which is how a case expects
// silence.
struct ErrorPath : UiFixture {
    void feed(const char* text) { wire::feed(text); }
    QString shownTitle() const {
        return AlertUI::Inst && AlertUI::Inst->shownPanel() ? AlertUI::Inst->title->text() : "";
    }
    QString shownMessage() const {
        return AlertUI::Inst && AlertUI::Inst->shownPanel() ? AlertUI::Inst->Msg->text() : "";
    }
};
}  // namespace

TEST_F(ErrorPath, TitlesAndMessagesByEventAndStatus) {
    struct Case {
        const char* envelope;
        const char* title;  // "" when no alert shows
        const char* message;
    };
    // GT and createPrivateTable errors are titled "Notice!", the other events here "Alert". A
    // missing status counts as an error and a missing message reads "Nil". The status is compared
    // with its case, so "Error" is no error, yet HP still shows its text.
    const Case cases[] = {
        {R"({"en":"HP","message":"no status at all"})", "Alert", "no status at all"},
        {R"({"en":"UC","status":"error"})", "Alert", "Nil"},
        {R"({"en":"GT","game":"ludo","status":"error","message":"Table full"})", "Notice!", "Table full"},
        {R"({"en":"createPrivateTable","status":"error","message":"bad code"})", "Notice!", "bad code"},
        {R"({"en":"GT","game":"ludo","message":"missing status goes the error way"})", "Notice!",
         "missing status goes the error way"},
        {R"({"en":"HP","status":"Error","message":"capital E is success"})", "Alert", "capital E is success"},
        {R"({"en":"GT","status":"error","message":"no enough chips"})", "", ""},
    };
    for (const auto& c : cases) {
        // Closes the alert of the previous case; the last row expects none and would otherwise see
        // the old one.
        AlertUI::Inst->CloseAlert();
        feed(c.envelope);
        EXPECT_EQ(shownTitle(), c.title) << c.envelope;
        EXPECT_EQ(shownMessage(), c.message) << c.envelope;
    }
}

TEST_F(ErrorPath, FailedLoginAlertsWithTheServerText) {
    feed(R"({"en":"GAME_LOGIN","status":"error","message":"Session expired"})");
    EXPECT_EQ(shownTitle(), "Alert");
    EXPECT_EQ(shownMessage(), "Session expired");
    // A refused login must leave no token in the session.
    EXPECT_TRUE(gs->session().token().isEmpty());
}

TEST_F(ErrorPath, ServerMessagesShowAsPlainText) {
    feed(R"({"en":"HP","status":"error","message":"<b>bold</b> & <i>x</i>"})");
    ASSERT_TRUE(AlertUI::Inst->Msg);
    EXPECT_EQ(AlertUI::Inst->Msg->textFormat(), Qt::PlainText);
    EXPECT_EQ(AlertUI::Inst->Msg->text(), "<b>bold</b> & <i>x</i>");
}

TEST_F(ErrorPath, DepositPushShowsItsAlert) {
    feed(R"({"en":"UCash","status":"success","data":{"cash":600,"type":"Deposit","actionCash":500}})");
    // The text names actionCash, the 500 just added, and not cash, which is 600.
    EXPECT_EQ(shownMessage(), QString::fromUtf8("You have successfully added ₹500 to your wallet"));
}
