// The wallet as a player uses it: balances, histories with mixed statuses,
// adding money through the server's chosen way, withdrawing, transferring and
// the identity check, asserting on what is shown and what is sent.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QTextDocumentFragment>
#include <array>
#include <filesystem>
#include <functional>

#include <QLoggingCategory>
#include "WalletFixture.h"
#include "core/IMGLoader.h"
#include "core/Theme.h"

#include "lobby/PlayGroundUI.h"
#include "platform/Aes.h"
#include "platform/CheckoutPlugin.h"
#include "platform/SecretStore.h"
#include "wallet/AddMoney.h"
#include "wallet/CashFeeCallback.h"
#include "wallet/KYCUI.h"
#include "wallet/ManualPayment.h"
#include "wallet/PayoutAccounts.h"
#include "wallet/TransferToFriends.h"
#include "wallet/UPIPayment.h"
#include "wallet/WalletCommon.h"
#include "wallet/WalletHistory.h"
#include "wallet/WalletUI.h"
#include "wallet/WithdrawalHistory.h"
#include "wallet/WithdrawalUI.h"

namespace {
// The two answers the server can give to the question of how to pay: through a UPI app to
// merchantUPI, or by hand to the UPI id and the QR picture of the second one.
const Json kUpiMethod = Json::parse(R"({"method":"merchantUpi","merchantUPI":"kestrow@okaxis","UPI":"","QR":""})");
const Json kManualMethod =
    Json::parse(R"({"method":"manual","merchantUPI":"","UPI":"pay.kestrow@okicici","QR":"uploads/qr 1.png"})");

// One row for each kind of status, in mixed case. Only the first is pending, so it is the only one
// that may offer a cancel key, and "on hold" is a word the screen does not know.
Json withdrawalRows() {
    return Json::parse(R"([
      {"_id":"w1","type":"manual","amount":150,"status":"pending","mobile":"98XXXXXXX0","UPI_User":"asha@okbank",
       "reqID":"RQ-1001","cd":"2024-03-05T15:07:00Z"},
      {"_id":"w2","type":"manual","amount":500,"status":"SUCCESS","mobile":"98XXXXXXX0","UPI_User":"asha@okbank",
       "reqID":"RQ-0990","cd":"2024-03-01T09:30:00Z"},
      {"_id":"w3","type":"manual","amount":75.5,"status":"rejected","mobile":"98XXXXXXX0","UPI_User":"asha@okbank",
       "reqID":"RQ-0981","cd":"2024-02-26T18:45:00Z","reson":"UPI id does not match the account name"},
      {"_id":"w4","type":"manual","amount":200,"status":"cancelled","mobile":"98XXXXXXX0","UPI_User":"asha@okbank",
       "reqID":"RQ-0970","cd":"2024-02-20T12:00:00Z"},
      {"_id":"w5","type":"manual","amount":300,"status":"on hold","mobile":"98XXXXXXX0","UPI_User":"asha@okbank",
       "reqID":"RQ-0962","cd":"2024-02-18T08:10:00Z"}])");
}

Json transferRows() {
    return Json::parse(R"([
      {"type":"TFF","amount":100,"receiver":"RAVI21","receiver_name":"Ravi Kumar","receiver_pp":"3","status":"success",
       "cd":"2024-03-04T10:00:00Z"},
      {"type":"TFF","amount":250,"receiver":"MEERA9","receiver_name":"Meera","receiver_pp":"5","status":"pending",
       "cd":"2024-03-03T10:00:00Z"},
      {"type":"TFF","amount":50,"receiver":"JO7","receiver_name":"Jo","receiver_pp":"2","status":"failed",
       "cd":"2024-03-02T10:00:00Z"}])");
}

// Returns the whole style sheet; the callers search it for a colour's name.
QString styleColour(QLabel* l) { return l->styleSheet(); }
}  // namespace

TEST_F(WalletTest, BalancesAndTheirSharesAsATable) {
    // winn is the part of cash that can be withdrawn, and the rest counts as deposited. For 3 and
    // 1 that is 2 and 1, so 2/3 reads 66.67% and the bar, which counts in thousandths, stands at
    // 667. A total of 0 has to give 0% on both sides and not a division by zero.
    struct Case {
        double cash, winn;
        const char *total, *deposited, *withdrawable, *depPct, *winPct;
        int depBar;
    };
    const Case cases[] = {
        {3, 1, "₹3", "₹2", "₹1", "66.67%", "33.33%", 667},
        {100, 25, "₹100", "₹75", "₹25", "75%", "25%", 750},
        {0, 0, "₹0", "₹0", "₹0", "0%", "0%", 0},
        {0.3, 0.1, "₹0.30", "₹0.20", "₹0.10", "66.67%", "33.33%", 667},
        {1e6, 0, "₹10,00,000", "₹10,00,000", "₹0", "100%", "0%", 1000},
    };
    for (const auto& c : cases) {
        // ofRupees gives back something that has to be dereferenced, while Cash::whole, used
        // further down, gives the amount directly.
        gs->session().setCash(*Money::Cash::ofRupees(c.cash));
        gs->session().setWinnings(*Money::Cash::ofRupees(c.winn));
        ASSERT_TRUE(ScreenRegistry::open("wallet"));
        WalletUI* w = WalletUI::Inst;
        ASSERT_TRUE(w);
        EXPECT_EQ(w->cashBalance->text(), QString::fromUtf8(c.total)) << c.cash;
        EXPECT_EQ(w->cashAmount->text(), QString::fromUtf8(c.deposited)) << c.cash;
        EXPECT_EQ(w->withdrawalBalance->text(), QString::fromUtf8(c.withdrawable)) << c.cash;
        EXPECT_EQ(w->cashAmountProgressTxt->text(), c.depPct) << c.cash;
        EXPECT_EQ(w->withdrawalBalanceProgressTxt->text(), c.winPct) << c.cash;
        EXPECT_EQ(w->cashAmountProgress->value(), c.depBar) << c.cash;
        // Done for one case only. In the push, cash is the new total that the label takes and
        // actionCash is the change that the message names.
        if (c.cash == 100) {
            // The wallet's balances follow a cash push.
            reply("UCash", {{"cash", 350}, {"type", "Deposit"}, {"actionCash", 250}});
            EXPECT_EQ(w->cashBalance->text(), QString::fromUtf8("₹350"));
            EXPECT_EQ(alertText(), QString::fromUtf8("You have successfully added ₹250 to your wallet"));
            closeAlert();
        }
        // Closed and run out, so the next case opens a wallet that reads the new balances.
        w->closeNow();
        settle();
    }
}

TEST_F(WalletTest, DashboardWalletKeyOpensOneWalletAndItsPicture) {
    gs->session().setCash(*Money::Cash::ofRupees(1250.5));
    gs->session().setWinnings(Money::Cash::whole(400));
    dash->onButton("wallet");
    // The second press finds the wallet already open, and the count of children below proves that
    // no second one was stacked over it.
    dash->onButton("wallet");
    ASSERT_TRUE(WalletUI::Inst);
    EXPECT_EQ(win->findChildren<WalletUI*>().size(), 1);
    EXPECT_EQ(WalletUI::Inst->cashBalance->text(), QString::fromUtf8("₹1,250.50"));
    EXPECT_TRUE(toastShown().isEmpty());
    grab("wallet");
    WalletUI::Inst->closeNow();
    settle();
    // The wallet was closed before the resize, so the next one is laid out for the narrow window
    // from the start.
    win->resize(360, 640);
    settle();
    dash->onButton("wallet");
    ASSERT_TRUE(WalletUI::Inst);
    const QImage small = grab("wallet_360");
    EXPECT_EQ(small.size(), QSize(360, 640));
    // The card stays inside the narrow window.
    const QRect card(WalletUI::Inst->panel()->mapTo(win.get(), QPoint(0, 0)), WalletUI::Inst->panel()->size());
    // The failure text includes the panel's minimum width, because a minimum above 360 is what
    // would push the card out.
    EXPECT_TRUE(QRect(0, 0, 360, 640).contains(card))
        << card.x() << "," << card.y() << " " << card.width() << "x" << card.height() << " min "
        << WalletUI::Inst->panel()->minimumSizeHint().width();
}

TEST_F(WalletTest, DepositHistoryShowsOnlyCreditedAmountsInTheBalance) {
    ScreenRegistry::open("wallet");
    press(find<QPushButton>(WalletUI::Inst, "depositHistory"));
    // A second press while the first request is unanswered neither asks again nor opens another
    // screen.
    press(find<QPushButton>(WalletUI::Inst, "depositHistory"));
    EXPECT_EQ(sent("userDepositHistory").size(), 1u);
    ASSERT_TRUE(WalletHistory::Inst);
    EXPECT_EQ(win->findChildren<WalletHistory*>().size(), 1);
    reply("userDepositHistory", Json::array());
    // An empty list shows the notice. The next reply fills the same screen and has to hide it
    // again.
    EXPECT_FALSE(WalletHistory::Inst->error->isHidden());

    reply("userDepositHistory", Json::parse(R"([
      {"_id":"d1","type":"merchantUpi","status":"SUCCESS","amount":250,"preBalance":650,"cd":"2024-03-05T15:07:00Z"},
      {"_id":"d2","type":"manual","status":"PENDING","amount":500,"preBalance":650,"cd":"2024-03-05T11:00:00Z"},
      {"_id":"d3","type":"manual","status":"pending","amount":100,"preBalance":650,"cd":"2024-03-04T11:00:00Z"},
      {"_id":"d4","type":"diamond","status":"SUCCESS","amount":0.1,"preBalance":0.2,"cd":"2024-03-03T11:00:00Z"},
      {"_id":"d5","type":"transfer","status":"REJECTED","amount":40,"preBalance":610,"cd":"not a date"}])"));
    auto& rows = WalletHistory::Inst->historyList;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(WalletHistory::Inst->error->isHidden());
    // A credited row shows the sum, 650 + 250 = 900, with the balance from before beside it. In a
    // row that is not credited the second column changes its label and carries the status instead.
    EXPECT_EQ(rows[0]->balance->text(), "900");
    EXPECT_EQ(rows[0]->wallet->text(), "650");
    // Money that has not arrived is never in the balance.
    EXPECT_EQ(rows[1]->balance->text(), "650");
    EXPECT_EQ(rows[1]->walletLbl->text(), "Status");
    EXPECT_EQ(rows[1]->wallet->text(), "Pending");
    EXPECT_EQ(rows[2]->balance->text(), "650");
    // Amounts with a fraction show two decimals, so 0.1 on top of 0.2 reads 0.30, while whole ones
    // such as 900 show none.
    EXPECT_EQ(rows[3]->credit->text(), "0.10");
    EXPECT_EQ(rows[3]->balance->text(), "0.30");
    EXPECT_FALSE(rows[3]->diamondObj->isHidden());
    EXPECT_EQ(rows[4]->wallet->text(), "Rejected");
    // A date that cannot be read becomes a dash and the row is still listed.
    EXPECT_EQ(rows[4]->dateTime->text(), "-");
    EXPECT_FALSE(rows[4]->profilleObj->isHidden());
    grab("deposit_history");
}

TEST_F(WalletTest, DepositRowsReadTheServersWordsInAnyCase) {
    // Upper and lower case and spaces around the word do not matter. Success, successful and
    // completed add 250 to 650; pending, in review and processing all read "Pending" and leave
    // 650; failed and rejected keep their own word, and they alone are red.
    const struct {
        const char* status;
        const char *balance, *label, *wallet;
        bool red;
    } cases[] = {
        {"success", "900", "Wallet", "650", false},       {"Success", "900", "Wallet", "650", false},
        {"SUCCESSFUL", "900", "Wallet", "650", false},    {"Completed", "900", "Wallet", "650", false},
        {" completed ", "900", "Wallet", "650", false},   {"", "900", "Wallet", "650", false},
        {"PENDING", "650", "Status", "Pending", false},   {"pending", "650", "Status", "Pending", false},
        {"IN_REVIEW", "650", "Status", "Pending", false}, {"processing", "650", "Status", "Pending", false},
        {"FAILED", "650", "Status", "Failed", true},      {"Rejected", "650", "Status", "Rejected", true},
    };
    WalletHistory::open();
    Json rows = Json::array();
    for (const auto& c : cases)
        rows.push_back({{"_id", "d"},
                        {"type", "manual"},
                        {"status", c.status},
                        {"amount", 250},
                        {"preBalance", 650},
                        {"cd", "2024-03-05T15:07:00Z"}});
    reply("userDepositHistory", rows);
    auto& cells = WalletHistory::Inst->historyList;
    // Ends the test if a row is missing, as the loop below uses one index for both lists.
    ASSERT_EQ(cells.size(), std::size(cases));
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(cells[i]->balance->text(), c.balance) << c.status;
        EXPECT_EQ(cells[i]->walletLbl->text(), c.label) << c.status;
        EXPECT_EQ(cells[i]->wallet->text(), c.wallet) << c.status;
        // Compared with the flag in both directions, so red on a row that has not failed is an
        // error too.
        EXPECT_EQ(cells[i]->wallet->styleSheet().contains(Theme::kRed.name()), c.red) << c.status;
    }
}

TEST_F(WalletTest, HistoryRowsShowTheirOwnStatusAndCancelWaitsForTheServer) {
    ScreenRegistry::open("wallet");
    press(find<QPushButton>(WalletUI::Inst, "transferToFriendHistory"));
    reply("cashTransferHistory", transferRows());
    ASSERT_TRUE(WithdrawalHistory::Inst);
    WithdrawalHistory* h = WithdrawalHistory::Inst;
    EXPECT_EQ(h->Title->text(), "Friend Transfer History");
    ASSERT_EQ(h->rows.size(), 3u);
    EXPECT_EQ(h->rows[0]->status->text(), "Success");
    EXPECT_TRUE(styleColour(h->rows[0]->status).contains(Theme::kGreen.name()));
    EXPECT_EQ(h->rows[1]->status->text(), "Pending");
    // Pending is neither green nor red, so it cannot be taken for either outcome.
    EXPECT_FALSE(styleColour(h->rows[1]->status).contains(Theme::kGreen.name()));
    EXPECT_FALSE(styleColour(h->rows[1]->status).contains(Theme::kRed.name()));
    EXPECT_EQ(h->rows[2]->status->text(), "Failed");
    EXPECT_TRUE(styleColour(h->rows[2]->status).contains(Theme::kRed.name()));
    EXPECT_EQ(h->rows[0]->idTxt->text(), "ID : RAVI21");
    EXPECT_TRUE(h->rows[0]->btnCancel->isHidden());

    // A second reply refills the same screen.
    press(find<QPushButton>(WalletUI::Inst, "withdrawHistory"));
    reply("userWithdrawalHistory", withdrawalRows());
    // The same object with new content: the title and the rows change while the screen stays. The
    // row pointer used below is therefore taken after this reply.
    EXPECT_EQ(WithdrawalHistory::Inst, h);
    EXPECT_EQ(h->Title->text(), "Withdrawal History");
    ASSERT_EQ(h->rows.size(), 5u);
    WithdrawHistoryCell* pending = h->rows[0];
    EXPECT_TRUE(styleColour(h->rows[1]->status).contains(Theme::kGreen.name()));  // SUCCESS in capitals
    EXPECT_TRUE(styleColour(h->rows[2]->status).contains(Theme::kRed.name()));
    EXPECT_FALSE(styleColour(h->rows[4]->status).contains(Theme::kRed.name()));  // unknown is no failure
    EXPECT_EQ(h->rows[2]->transfer->text(), QString::fromUtf8("₹75.50"));
    ASSERT_TRUE(pending->btnCancel->isVisible());
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(h->rows[size_t(i)]->btnCancel->isHidden()) << i;
    grab("history_mixed");

    // Cancel: the row goes back key for key; nothing changes until the answer.
    const std::string asReceived = withdrawalRows()[0].dump();
    press(pending->btnCancel);
    // The second press falls while the first request is still waiting and must not send another.
    press(pending->btnCancel);
    ASSERT_EQ(sent("cancelWithdrawReuest").size(), 1u);
    EXPECT_EQ(sent("cancelWithdrawReuest")[0].dump(), asReceived);
    EXPECT_EQ(pending->status->text(), "Pending");
    EXPECT_TRUE(pending->btnCancel->isVisible());
    fail("cancelWithdrawReuest", "Withdrawal already processed");
    EXPECT_EQ(alertText(), "Withdrawal already processed");
    // A refusal shows the server's words and puts everything back as it was: the row is still
    // pending and its key can be pressed again.
    EXPECT_EQ(pending->status->text(), "Pending");
    EXPECT_TRUE(pending->btnCancel->isEnabled());
    closeAlert();

    press(pending->btnCancel);
    ASSERT_EQ(sent("cancelWithdrawReuest").size(), 2u);
    reply("cancelWithdrawReuest", Json::object(), "success", "Withdrawal request cancelled");
    EXPECT_EQ(alertText(), "Withdrawal request cancelled");
    // Only the success reply changes the row. The label, the key and the stored data change
    // together, so whatever reads the row later finds the new status.
    EXPECT_EQ(pending->status->text(), "Cancelled");
    EXPECT_TRUE(pending->btnCancel->isHidden());
    EXPECT_EQ(pending->_data["status"], "cancelled");
}

TEST_F(WalletTest, StatusPageLayouts) {
    // The details page is opened through the history screen's instance, so that screen has to
    // exist first.
    WithdrawalHistory::open();
    // The status decides the whole page. The words are matched with their case here: "Pending" and
    // "pending" lead to different status lines. Where title is null, the heading of the fourth
    // point is not checked.
    struct Case {
        const char *status, *label, *title, *note;
        const char *state, *colour;  // the status line and the colour it is drawn in ("" plain)
        bool paymentStep;  // the "proceed for payment" step is shown
    };
    const char* green = "#2e9e3f";
    const char* red = "#c62828";
    const Case cases[] = {
        {"rejected", "Rejected On", "Withdrawal rejected", "UPI id does not match", "Withdrawal rejected", red, false},
        {"cancelled", "Cancelled On", "Withdrawal cancelled", "Withdrawal Amount Credited In Your Wallet",
         "Withdrawal cancelled", red, false},
        {"Pending", "Expected By", "Withdrawal Pending", "Withdrawal Amount Credited In Your Wallet",
         "Withdrawal Pending", red, false},
        {"payment done", "Successful On", "Withdrawal successfull", "Withdrawal Amount Credited In Your Bank Account",
         "Withdrawal successfull", green, true},
        {"pending", "Expected By", nullptr, "", "Request Undergoing Checks", "", false},
        {"proceed for payment", "Successful On", nullptr, "", "Request Proceed For Payment", "", true},
    };
    for (const auto& c : cases) {
        Json row = {{"status", c.status},
                    {"withdrawalType", "UPI"},
                    {"UPI", "asha@okbank"},
                    {"withdrawAmount", "150"},
                    {"withdraw_id", "WD-1"},
                    {"actionDate", ""},
                    {"reson", "UPI id does not match"}};
        WithdrawalHistory::Inst->OpenWithdrawDetails(row);
        ASSERT_TRUE(WithdrawalDetails::Inst);
        WithdrawalDetails* d = WithdrawalDetails::Inst;
        EXPECT_EQ(d->SuccessfullLbl->text(), c.label) << c.status;
        if (c.title) {
            EXPECT_TRUE(d->point4TitleText->text().contains(c.title)) << c.status;
        }
        EXPECT_EQ(d->point4NoteText->text(), c.note) << c.status;
        // The label holds rich text, so the markup is taken off before the words are compared. The
        // colour is searched in the raw text, where it still stands.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(d->StatusLbl->text()).toPlainText(), c.state) << c.status;
        if (*c.colour) {
            EXPECT_TRUE(d->StatusLbl->text().contains(c.colour)) << c.status;
        } else {
            // A plain status line must carry neither of the two colours.
            EXPECT_FALSE(d->StatusLbl->text().contains(green) || d->StatusLbl->text().contains(red)) << c.status;
        }
        EXPECT_EQ(d->point3->isVisibleTo(d), c.paymentStep) << c.status;
        if (c.paymentStep) {
            EXPECT_TRUE(d->point3Text->text().contains(green)) << c.status;
            EXPECT_EQ(QTextDocumentFragment::fromHtml(d->point3Text->text()).toPlainText(),
                      "Request Proceed For Payment");
        }
        // Without a usable date a dash stands in its place, whatever the status.
        EXPECT_EQ(d->SuccessfullOntxt->text(), "-");
        EXPECT_EQ(d->BeneficiaryDetailsText->text(), "asha@okbank");
        d->closeNow();
        settle();
    }
}

// The status page's timeline: which marks and lines show for each status.
TEST_F(WalletTest, StatusPageTimelineMarksTheStepsReached) {
    WithdrawalHistory::open();
    // marks follows the steps from top to bottom. "proceed for payment" has reached two of them
    // and "payment done" four; rejected and cancelled light the first two and the fifth, which
    // stands for the bad end. The two white lines belong to the stretches not reached.
    struct Case {
        const char* status;
        std::array<bool, 5> marks;
        bool line1, point3, white1, white2;
    };
    const Case cases[] = {
        {"pending", {true, false, false, false, false}, false, false, true, false},
        {"proceed for payment", {true, true, false, false, false}, true, true, false, false},
        {"payment done", {true, true, true, true, false}, true, true, false, false},
        {"rejected", {true, true, false, false, true}, true, false, false, true},
        {"cancelled", {true, true, false, false, true}, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        WithdrawalHistory::Inst->OpenWithdrawDetails(
            {{"status", c.status}, {"time", "10:15 | 02-Jan-2027"}, {"withdrawAmount", "150"}, {"actionDate", "x"}});
        WithdrawalDetails* d = WithdrawalDetails::Inst;
        ASSERT_TRUE(d);
        EXPECT_EQ(d->point1Text->text(), "10:15 | 02-Jan-2027");
        // Both of the first two steps carry the request's own time.
        EXPECT_EQ(d->point2Text->text(), "10:15 | 02-Jan-2027");
        for (int i = 0; i < 5; ++i) EXPECT_EQ(d->greenRedRights[size_t(i)]->isVisibleTo(d), c.marks[size_t(i)]) << i;
        // The first line shows for all the statuses, so it has no column in the table.
        EXPECT_TRUE(d->greenLines[0]->isVisibleTo(d));
        EXPECT_EQ(d->greenLines[1]->isVisibleTo(d), c.line1);
        EXPECT_EQ(d->point3->isVisibleTo(d), c.point3);
        EXPECT_EQ(d->whiteLine1->isVisibleTo(d), c.white1);
        EXPECT_EQ(d->whiteLine2->isVisibleTo(d), c.white2);
        if (std::string(c.status) == "rejected") {
            settle();
            // A pending layout request would leave the widgets at their old places in the picture,
            // so it is delivered before the window is grabbed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            win->grab().save(testenv::artifactDir() + "/wallet_status_rejected.png");
        }
        d->closeNow();
        settle();
    }
}

TEST_F(WalletTest, DepositHistoryDiamondsKeyOpensTheStoresDiamonds) {
    QStringList opened;
    // Puts a recorder in place of the store's opener. The test is about which name the key asks
    // for, not about the store itself.
    ScreenRegistry::provide("diamonds", [&](const Json&) { opened << "diamonds"; });
    WalletHistory::open();
    press(find<QPushButton>(WalletHistory::Inst, "diamonds"));
    EXPECT_EQ(opened, QStringList{"diamonds"});
}

TEST_F(WalletTest, EveryAddMoneyKeyAsksTheServerFirst) {
    // The dashboard, the wallet and the deposit history all route through the query.
    dash->onButton("addMoney");
    // No popup yet: the server first has to say which way of paying is active.
    EXPECT_FALSE(AddMoney::Inst);
    EXPECT_EQ(sent("checkActivePaymentMethod").size(), 1u);
    dash->onButton("addMoney");
    EXPECT_EQ(sent("checkActivePaymentMethod").size(), 1u);  // one in flight
    reply("checkActivePaymentMethod", {{"method", "merchantUpi"}, {"merchantUPI", ""}});
    EXPECT_EQ(alertText(), "Internal Error, Please Try After Some Time!");
    // An answer that cannot be used opens nothing, but it does end the wait: the next press below
    // is sent as a second request.
    EXPECT_FALSE(AddMoney::Inst);
    closeAlert();

    WalletHistory::open();
    press(find<QPushButton>(WalletHistory::Inst, "addMoney"));
    EXPECT_EQ(sent("checkActivePaymentMethod").size(), 2u);
    reply("checkActivePaymentMethod", kManualMethod);
    ASSERT_TRUE(AddMoney::Inst);
    // The popup takes its mode from the server's answer, not from the key that was pressed.
    EXPECT_TRUE(AddMoney::Inst->isManual);
}

TEST_F(WalletTest, UpiDepositSendsTheAppsAnswerUnchanged) {
    dash->onButton("addMoney");
    reply("checkActivePaymentMethod", kUpiMethod);
    ASSERT_TRUE(AddMoney::Inst);
    AddMoney* a = AddMoney::Inst;
    press(a->amountBtnList[2]);
    EXPECT_EQ(a->amountField->text(), "500");
    // The chosen preset is disabled to mark it, and the others stay free to press.
    EXPECT_FALSE(a->amountBtnList[2]->isEnabled());
    EXPECT_TRUE(a->amountBtnList[0]->isEnabled());
    grab("add_money");
    // Typing replaces the preset's 500, and the request below must carry the typed amount.
    typeInto(a->amountField, "250");
    QPushButton* proceed = find<QPushButton>(a, "proceed");
    press(proceed);
    press(proceed);
    ASSERT_EQ(sent("saveTransactionData").size(), 1u);
    EXPECT_EQ(sent("saveTransactionData")[0].dump(), R"({"type":"merchantUpi","amount":250})");
    settle();
    EXPECT_FALSE(AddMoney::Inst);
    // The popup has closed, but the payment app waits until the server has stored the transaction
    // and given it an id.
    EXPECT_TRUE(upiApp->started.empty());

    // Set before the reply, because the reply is what starts the app.
    upiApp->answer = ScriptedUpiApp::Answer::Success;
    reply("saveTransactionData", {{"amount", 250}, {"_id", "TXN-5501"}});
    ASSERT_EQ(upiApp->started.size(), 1u);
    // A whole amount goes to the app with two decimals, while the 99.5 further down keeps its
    // digits. The payee comes from the method the server chose earlier.
    EXPECT_EQ(upiApp->started[0].amount, "250.00");
    EXPECT_EQ(upiApp->started[0].adminUpi, "kestrow@okaxis");
    // The server's transaction id travels with the payment and comes back in the app's answer,
    // which ties the two together.
    EXPECT_EQ(upiApp->started[0].tn, "TXN-5501");
    // The login reply marks the player as signed in, and kept answers are sent only after that.
    reply("GAME_LOGIN", {{"_id", "u77"}, {"cash", 900}, {"winnCash", 150}});
    settle(0.5);
    const auto status = sent("updatePaymentStatus");
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0]["responce"], ss(ScriptedUpiApp::resultText(ScriptedUpiApp::Answer::Success, "TXN-5501")));
    // Nothing says the money arrived before the server's push does.
    EXPECT_EQ(alertText(), "");
    settle(2);
    // Two more seconds without a reply do not lead to a second send. The answer stays kept until
    // the server confirms it.
    EXPECT_EQ(sent("updatePaymentStatus").size(), 1u);
    reply("updatePaymentStatus", Json::object());
    // The last answer has been confirmed, so the file goes too.
    EXPECT_FALSE(QFile::exists(UPIPayment::storePath()));

    // 99.5 from the server goes to the app as it is; a failed or empty answer credits nothing.
    upiApp->answer = ScriptedUpiApp::Answer::Empty;
    // Set by hand because this payment does not pass through the popup, which hands over the payee
    // in the normal flow.
    UPIPayment::Inst->adminUpi = "kestrow@okaxis";
    reply("saveTransactionData", {{"amount", 99.5}, {"_id", "TXN-5502"}});
    EXPECT_EQ(upiApp->started.back().amount, "99.5");
    settle(1);
    EXPECT_EQ(sent("updatePaymentStatus").size(), 1u);
    // An answer without content is not passed to the server; the player only gets the toast.
    EXPECT_EQ(toastShown(), "No payment was made");
}

TEST_F(WalletTest, AnswerWhileTheLinkIsDownIsKeptAndSentOnceAfterTheLoginReply) {
    reply("GAME_LOGIN", {{"_id", "u77"}});
    UPIPayment::Inst->adminUpi = "kestrow@okaxis";
    upiApp->answer = ScriptedUpiApp::Answer::Failure;
    upiApp->delaySeconds = 3;
    // The link goes down just before the app answers, so the result arrives when it cannot be
    // sent. The delay of 3 seconds lies within the 4 that the test lets pass.
    upiApp->beforeAnswer = [this] { link->drop(); };
    reply("saveTransactionData", {{"amount", 250}, {"_id", "TXN-6001"}});
    settle(4);
    EXPECT_TRUE(sent("updatePaymentStatus").empty());
    ASSERT_TRUE(QFile::exists(UPIPayment::storePath()));
    // Private to the user: read and write for the owner, nothing for anyone else.
    const auto perms = std::filesystem::status(UPIPayment::storePath().toStdString()).permissions();
    // Masked to the permission bits and compared for equality, so one extra bit for group or
    // others fails.
    EXPECT_EQ(perms & std::filesystem::perms::mask,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(UPIPayment::Inst->pendingCount(), 1);
    {
        QFile kept(UPIPayment::storePath());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        const QByteArray bytes = kept.readAll();
        EXPECT_FALSE(bytes.contains("TXN-6001"));  // never in clear
        EXPECT_FALSE(bytes.contains("Status"));
    }

    // The link is back, but nothing goes before the player is signed in again.
    link->up();
    // The line is open again and the session knows it, which still leaves the sign-in to wait for.
    gs->session().setLinkDown(false);
    settle(1);
    EXPECT_TRUE(sent("updatePaymentStatus").empty());
    reply("GAME_LOGIN", {{"_id", "u77"}});
    settle(1);
    ASSERT_EQ(sent("updatePaymentStatus").size(), 1u);
    EXPECT_EQ(sent("updatePaymentStatus")[0]["responce"],
              ss(ScriptedUpiApp::resultText(ScriptedUpiApp::Answer::Failure, "TXN-6001")));
    // A second login reply while the first send is unanswered must not send the answer again.
    reply("GAME_LOGIN", {{"_id", "u77"}});
    settle(1);
    EXPECT_EQ(sent("updatePaymentStatus").size(), 1u);

    // A restart before the server answered: the kept answer goes again, once.
    delete UPIPayment::Inst.data();
    // The new object knows only what is in the file, not that the answer was already sent. It
    // therefore sends again after the next login, which the server has to expect. The old one is
    // deleted first so that Inst refers to this one.
    new UPIPayment(win.get());
    settle(1);
    EXPECT_EQ(sent("updatePaymentStatus").size(), 1u);
    reply("GAME_LOGIN", {{"_id", "u77"}});
    settle(1);
    EXPECT_EQ(sent("updatePaymentStatus").size(), 2u);
    reply("updatePaymentStatus", Json::object());
    // Confirmed, so nothing is left to send, neither now nor after another restart.
    EXPECT_EQ(UPIPayment::Inst->pendingCount(), 0);
}

TEST_F(WalletTest, AKeptAnswerOutlivesTryLaterAndGoesAgainAfterABackOff) {
    reply("GAME_LOGIN", {{"_id", "u77"}});
    const QString answer = "txnId=A&txnRef=TXN-7001&Status=SUCCESS&responseCode=00";
    UPIPayment::Inst->SaveOrder(answer);
    settle(0.5);
    ASSERT_EQ(sent("updatePaymentStatus").size(), 1u);
    // Each "try later" keeps the answer; the waits from one try to the next double.
    size_t expected = 1;
    for (double wait : {30.0, 60.0, 120.0}) {
        fail("updatePaymentStatus", "try later");
        // A refusal may open an alert. It is closed if there is one, so that it does not stand in
        // the way of the next round.
        if (AlertUI::Inst) AlertUI::Inst->CloseAlert();
        EXPECT_EQ(UPIPayment::Inst->pendingCount(), 1);
        // Stops one second short of the wait to show that nothing goes early, then the last second
        // brings the send. The waits are 30, 60 and 120 seconds, counted from each refusal.
        settle(wait - 1);
        EXPECT_EQ(sent("updatePaymentStatus").size(), expected) << "too early for the wait of " << wait;
        settle(1);
        // The count is raised inside the check, which is fine because gtest evaluates each
        // argument once.
        ASSERT_EQ(sent("updatePaymentStatus").size(), ++expected) << "not again after " << wait;
        EXPECT_EQ(sent("updatePaymentStatus").back()["responce"], ss(answer));
    }
    reply("updatePaymentStatus", Json::object());
    EXPECT_EQ(UPIPayment::Inst->pendingCount(), 0);
    EXPECT_FALSE(QFile::exists(UPIPayment::storePath()));
    // Longer than the waits seen above, so a timer left over from the refusals would have fired by
    // now.
    settle(200);
    EXPECT_EQ(sent("updatePaymentStatus").size(), expected);

    // One answer the server keeps refusing does not hold up the next one.
    const QString second = "txnId=B&txnRef=TXN-7002&Status=SUCCESS&responseCode=00";
    // With the link down both answers are queued before either can go, which makes their order
    // certain: first saved, first sent.
    link->drop();
    UPIPayment::Inst->SaveOrder(answer);
    UPIPayment::Inst->SaveOrder(second);
    link->up();
    gs->session().setLinkDown(false);
    reply("GAME_LOGIN", {{"_id", "u77"}});
    settle(0.5);
    ASSERT_EQ(sent("updatePaymentStatus").size(), ++expected);
    EXPECT_EQ(sent("updatePaymentStatus").back()["responce"], ss(answer));
    fail("updatePaymentStatus", "try later");
    if (AlertUI::Inst) AlertUI::Inst->CloseAlert();
    // Just past the first wait of 30 seconds. The refused answer has moved behind the other one,
    // so it is the second that goes now.
    settle(31);
    ASSERT_EQ(sent("updatePaymentStatus").size(), ++expected);
    EXPECT_EQ(sent("updatePaymentStatus").back()["responce"], ss(second));
    reply("updatePaymentStatus", Json::object());
    // The one left is the refused answer. It goes again shortly after the other was accepted,
    // without holding it up.
    EXPECT_EQ(UPIPayment::Inst->pendingCount(), 1);
    settle(0.5);
    ASSERT_EQ(sent("updatePaymentStatus").size(), ++expected);
    EXPECT_EQ(sent("updatePaymentStatus").back()["responce"], ss(answer));
}

TEST_F(WalletTest, AnswersTheServerNeverTakesAreSetAsideNotDropped) {
    // A clock the test can move. The hook refers to this local, so ClockBack sets it to null on
    // the way out, even when an ASSERT ends the test early.
    qint64 now = 1'700'000'000;
    UPIPayment::clock = [&now] { return now; };
    struct ClockBack {
        ~ClockBack() { UPIPayment::clock = nullptr; }
    } clockBack;
    // With the link down nothing can leave, so the answers below pile up as the test needs.
    link->drop();
    // A kept file that cannot be read is moved aside whole, not written over.
    {
        // The directory may not exist yet, and opening a file for writing does not create it.
        QDir().mkpath(QFileInfo(UPIPayment::storePath()).absolutePath());
        // Lives only in this block, so it is closed and its bytes are on the disk before SaveOrder
        // reads the path.
        QFile bad(UPIPayment::storePath());
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("not what this client writes");
    }
    UPIPayment::Inst->SaveOrder("txnRef=TXN-X&Status=SUCCESS");
    {
        QFile moved(UPIPayment::storePath() + ".unreadable");
        ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
        EXPECT_EQ(moved.readAll(), "not what this client writes");
    }
    // The new answer starts a file of its own after the unreadable one was moved away.
    EXPECT_EQ(UPIPayment::Inst->pendingCount(), 1);
    // More answers than are kept: the oldest goes aside, not away.
    for (int i = 0; i < 16; ++i) UPIPayment::Inst->SaveOrder(QString("txnRef=TXN-%1&Status=SUCCESS").arg(i));
    // With the one saved before there are 17 answers and room for 16, so exactly one is set aside.
    EXPECT_EQ(UPIPayment::Inst->pendingCount(), 16);
    EXPECT_EQ(UPIPayment::asideCount(), 1);
    // A week and a day later the rest are past their bound: aside, never sent.
    now += UPIPayment::kKeepSeconds + 86400;
    link->up();
    gs->session().setLinkDown(false);
    reply("GAME_LOGIN", {{"_id", "u77"}});
    settle(3);
    EXPECT_TRUE(sent("updatePaymentStatus").empty());
    EXPECT_EQ(UPIPayment::Inst->pendingCount(), 0);
    // The one from before and the 16 that grew too old: 1 + 16 = 17. The count shows that none was
    // lost on the way.
    EXPECT_EQ(UPIPayment::asideCount(), 17);
    // A fresh answer still goes.
    UPIPayment::Inst->SaveOrder("txnRef=TXN-99&Status=SUCCESS");
    // This one takes its time from the moved clock, so it is within its bound although the others
    // were not.
    settle(0.5);
    EXPECT_EQ(sent("updatePaymentStatus").size(), 1u);
}

TEST_F(WalletTest, APaymentWithoutItsPayeeIdOrAmountIsRefused) {
    const struct {
        const char *adminUpi, *id;
        double amount;
    } cases[] = {{"", "TXN-1", 250}, {"kestrow@okaxis", "", 250}, {"kestrow@okaxis", "TXN-1", 0}};
    for (const auto& c : cases) {
        UPIPayment::Inst->adminUpi = c.adminUpi;
        reply("saveTransactionData", {{"amount", c.amount}, {"_id", c.id}});
        EXPECT_EQ(alertText(), "Internal Error, Please Try After Some Time!") << c.adminUpi << c.id;
        // The check comes before the start, so the app is never opened for a payment that cannot
        // be completed.
        EXPECT_TRUE(upiApp->started.empty()) << c.adminUpi << c.id;
        closeAlert();
    }
    UPIPayment::Inst->adminUpi = "kestrow@okaxis";
    // The same request with payee, id and amount all present does start the app, so the refusals
    // above came from the part that was left out.
    reply("saveTransactionData", {{"amount", 250}, {"_id", "TXN-1"}});
    EXPECT_EQ(upiApp->started.size(), 1u);
}

TEST_F(WalletTest, AnswerKeptByAnEarlierVersionIsSentAndTheNextWriteUsesTheKeptKey) {
    // An earlier version encrypted the file with a key derived from the device identifier.
    const QString iv = "0123456789abcdef";
    const QString answer = "txnId=OLD&txnRef=TXN-5001&Status=SUCCESS&responseCode=00";
    {
        QDir().mkpath(QFileInfo(UPIPayment::storePath()).absolutePath());
        QFile f(UPIPayment::storePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each entry names the player it belongs to beside the app's answer, which is how the
        // sender can tell whose it is after a login.
        const Json items = Json::array({{{"user", "u77"}, {"responce", ss(answer)}}});
        // The file has two lines: the initialisation vector in clear and the encrypted list. The
        // vector has 16 characters, the length of one AES block.
        f.write(iv.toLatin1() + '\n' + Aes::encrypt(qs(items.dump()), Secrets::legacyPaymentKey(), iv).toLatin1());
    }
    reply("GAME_LOGIN", {{"_id", "u77"}});
    settle(1);
    ASSERT_EQ(sent("updatePaymentStatus").size(), 1u);
    EXPECT_EQ(sent("updatePaymentStatus")[0]["responce"], ss(answer));

    // Keeps the next answer from being sent, so it has to be written and the file can be examined.
    link->drop();
    UPIPayment::Inst->SaveOrder("txnId=NEW&txnRef=B&Status=SUCCESS&responseCode=00");
    QFile f(UPIPayment::storePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> parts = f.readAll().split('\n');
    // One vector and one encrypted text. A line break inside the encrypted part would make the
    // split give more.
    ASSERT_EQ(parts.size(), 2);
    // True only if the key decrypts the file and the new answer is found in it. A wrong key may
    // throw or may yield nonsense, and both count as not opened.
    auto opens = [&](const QString& key) {
        try {
            return Aes::decrypt(QString::fromLatin1(parts[1]), key, QString::fromLatin1(parts[0]))
                .contains("txnId=NEW");
        } catch (const AesError&) {
            return false;
        }
    };
    // The file written in the old way could be read with the derived key, but the first write
    // after it goes over to the stored one.
    EXPECT_FALSE(opens(Secrets::legacyPaymentKey())) << "the device-derived key still opens the file";
    EXPECT_TRUE(opens(Secrets::paymentKey()));
}

TEST_F(WalletTest, AnotherPlayersKeptAnswerStaysTheirs) {
    reply("GAME_LOGIN", {{"_id", "u77"}});
    link->drop();
    UPIPayment::Inst->SaveOrder("txnId=A&txnRef=B&Status=SUCCESS&responseCode=00");
    link->up();
    gs->session().setLinkDown(false);
    // Another player signs in on the same device while the first one's answer is still kept.
    gs->session().setId("u88");
    reply("GAME_LOGIN", {{"_id", "u88"}});
    settle(1);
    // The answer was stored under u77, so the login of u88 does not send it.
    EXPECT_TRUE(sent("updatePaymentStatus").empty());
}

TEST_F(WalletTest, DesktopWithoutAPaymentAppOffersTheManualTransfer) {
    // Stands for a machine that has no UPI app to hand the payment to.
    UpiPaymentApp::install(nullptr);
    dash->onButton("addMoney");
    Json method = kUpiMethod;
    // Gives the method an address for a manual transfer as well, which the popup can fall back on.
    method["UPI"] = "pay.kestrow@okicici";
    reply("checkActivePaymentMethod", method);
    ASSERT_TRUE(AddMoney::Inst);
    press(find<QPushButton>(AddMoney::Inst, "proceed"));
    // Nothing is stored at the server, because no app could carry the payment out.
    EXPECT_TRUE(sent("saveTransactionData").empty());
    EXPECT_TRUE(alertText().contains("UPI payment apps are on your phone"));
    ASSERT_TRUE(ManualPayment::Inst);
    // The popup works on a method changed to "manual", although the server had named merchantUpi.
    EXPECT_EQ(ManualPayment::Inst->method, "manual");
}

// The text counts as a whole, so "100abc" is refused and not read as 100. 2147483648 is 2^31, one
// more than a 32-bit int can hold.
TEST_F(WalletTest, DepositAmountsAsATable) {
    const std::pair<const char*, bool> cases[] = {{"", true},    {"abc", false}, {"100abc", false},
                                                  {"0", false},  {"-5", false},  {"2147483648", false},
                                                  {"900", true}, {"901", true}};
    int expected = 0;
    for (const auto& [text, sends] : cases) {
        AddMoney::open(kUpiMethod);
        typeInto(AddMoney::Inst->amountField, text);
        press(find<QPushButton>(AddMoney::Inst, "proceed"));
        // A bool adds 0 or 1, so expected is the number of requests so far and a refused amount
        // must leave it unchanged.
        expected += sends;
        ASSERT_EQ(int(sent("saveTransactionData").size()), expected) << text;
        if (!sends) {
            EXPECT_EQ(toastShown(), "Please Add Valid Amount") << text;
        }
        // Ends the wait with an error, so the next case is not held back by a request still in
        // flight.
        reply("saveTransactionData", Json::object(), "error", "try later");
        closeAlert();
        // A refused amount leaves the popup open and an accepted one may have closed it already,
        // hence the check.
        if (AddMoney::Inst) AddMoney::Inst->closeNow();
        settle();
    }
    EXPECT_EQ(sent("saveTransactionData")[0]["amount"], 100);  // the first preset when the field is empty
}

TEST_F(WalletTest, ManualPaymentShowsTheQrAndSendsTheReference) {
    std::vector<QString> fetched;
    // Takes the place of the download and answers at once, in the same call. The lambda refers to
    // the local list, so the hook is set back to null further down.
    IMGLoader::fetcher = [&](QObject*, const QString& a, IMGLoader::Done done) {
        fetched.push_back(a);
        // A code-like picture: three finder squares and scattered modules.
        QImage qr(29, 29, QImage::Format_RGB32);
        qr.fill(Qt::white);
        auto finder = [&](int ox, int oy) {
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 7; ++x) {
                    // A finder square is a ring one pixel wide around a core of 3 x 3, with a
                    // white gap between them.
                    const bool ring = x == 0 || y == 0 || x == 6 || y == 6, core = x > 1 && x < 5 && y > 1 && y < 5;
                    if (ring || core) qr.setPixel(ox + x, oy + y, qRgb(0, 0, 0));
                }
        };
        // A fixed seed and plain unsigned arithmetic, which may wrap without harm, draw the same
        // picture on every run.
        unsigned seed = 12345;
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 29; ++x) {
                seed = seed * 1103515245u + 12345u;
                // Keeps an 8 x 8 corner free for each finder square: seven pixels for the square
                // and one white row and column beside it. On the right the square starts at 22, so
                // column 21 stays white.
                const bool inFinder = (x < 8 && y < 8) || (x > 20 && y < 8) || (x < 8 && y > 20);
                if (!inFinder && (seed >> 16) % 2) qr.setPixel(x, y, qRgb(0, 0, 0));
            }
        finder(0, 0);
        finder(22, 0);
        finder(0, 22);
        done(true, qr);
    };
    sh->_uploadImgpaths = QStringList{"https://img.kestrow.example/", "", ""};
    // Picks the first of the upload paths, in front of which the method's QR path is then set.
    sh->_server = 0;
    dash->onButton("addMoney");
    reply("checkActivePaymentMethod", kManualMethod);
    typeInto(AddMoney::Inst->amountField, "500");
    press(find<QPushButton>(AddMoney::Inst, "proceed"));
    settle();
    ASSERT_TRUE(ManualPayment::Inst);
    ManualPayment* m = ManualPayment::Inst;
    ASSERT_EQ(fetched.size(), 1u);
    // The space in the file name has to be escaped for the address, so "qr 1.png" becomes
    // "qr%201.png".
    EXPECT_EQ(fetched[0], "https://img.kestrow.example/uploads/qr%201.png");
    EXPECT_TRUE(m->qrLoaded);
    EXPECT_TRUE(m->qrCode->isVisibleTo(m));
    EXPECT_EQ(m->amountTxt->text(), QString::fromUtf8("Send ₹500 on"));
    EXPECT_EQ(m->admin_UPI->text(), "pay.kestrow@okicici");
    grab("manual_payment");

    QPushButton* submit = find<QPushButton>(m, "proceed");
    press(submit);
    // The reference number is asked for before anything is sent, as it is what the deposit can be
    // found by.
    EXPECT_EQ(alertText(), "Please enter your UTR number");
    closeAlert();
    // The spaces around the number are taken off; the request below carries the twelve digits
    // alone.
    typeInto(m->clientUTR, " 412345678901 ");
    typeInto(m->clientUPI, "asha@okbank");
    press(submit);
    // A second press while the first request waits is swallowed.
    press(submit);
    ASSERT_EQ(sent("placeDepositRequest").size(), 1u);
    EXPECT_EQ(sent("placeDepositRequest")[0].dump(),
              R"({"amount":500,"a_upi":"pay.kestrow@okicici","u_upi":"asha@okbank","utr":"412345678901",)"
              R"("screenShot":"","type":"manual"})");
    // The answer comes under another name than the request: placeDepositRequest goes out and
    // manualDeposit comes back. Only that answer closes the popup.
    reply("manualDeposit", Json::object());
    EXPECT_EQ(alertText(), "Request placed successfully");
    settle();
    EXPECT_FALSE(ManualPayment::Inst);
    IMGLoader::fetcher = nullptr;

    // An amount of 0 reaches the manual popup and is refused there.
    ManualPayment::open(kManualMethod, 0);
    // Filled in so that the check of the reference passes and the one for the amount is reached.
    typeInto(ManualPayment::Inst->clientUTR, "412345678901");
    press(find<QPushButton>(ManualPayment::Inst, "proceed"));
    EXPECT_EQ(alertText(), "Amount should greater then zero");
    EXPECT_EQ(sent("placeDepositRequest").size(), 1u);
}

TEST_F(WalletTest, WithdrawalFormChecksInOrderAndSendsOnce) {
    ScreenRegistry::open("wallet");
    press(find<QPushButton>(WalletUI::Inst, "withdraw"));
    // Pressed twice, and there must still be one form only.
    press(find<QPushButton>(WalletUI::Inst, "withdraw"));
    EXPECT_EQ(win->findChildren<WithdrawalUI*>().size(), 1);
    WithdrawalUI* w = WithdrawalUI::Inst;
    ASSERT_TRUE(w);
    // The form offers the full winnings, which are 150 here.
    EXPECT_EQ(w->withdrawField->text(), "150");
    typeInto(w->upiField, "asha@okbank");
    grab("withdrawal_form");
    struct Case {
        // The order is: an amount is there, it is a whole number, it is large enough, the winnings
        // cover it, and then the UPI id. So 151 fails on the balance although its id is good, and
        // only an amount of 150 gets as far as the id.
        const char *amount, *upi, *alert;
    };
    const Case cases[] = {
        {"", "asha@okbank", "Please enter withdrawal amount"},
        {"", "", "Please enter withdrawal amount"},
        {"abc", "asha@okbank", "Please enter the amount in whole rupees"},
        {"100abc", "asha@okbank", "Please enter the amount in whole rupees"},
        {"2147483648", "asha@okbank", "Please enter the amount in whole rupees"},
        {"0", "asha@okbank", "Amount should greater then ₹1"},
        {"-5", "asha@okbank", "Amount should greater then ₹1"},
        {"151", "asha@okbank", "You don't have enough cash to withdraw"},
        {"150", "", "Please enter your upi"},
    };
    QPushButton* go = find<QPushButton>(w, "withdraw");
    for (const auto& c : cases) {
        typeInto(w->withdrawField, c.amount);
        typeInto(w->upiField, c.upi);
        press(go);
        EXPECT_EQ(alertText(), QString::fromUtf8(c.alert)) << c.amount;
        closeAlert();
    }
    // None of the refused forms above may have reached the server.
    EXPECT_TRUE(sent("placeWithdrawRequest").empty());
    typeInto(w->withdrawField, "150");
    typeInto(w->upiField, "asha@okbank");
    press(go);
    press(go);
    ASSERT_EQ(sent("placeWithdrawRequest").size(), 1u);
    EXPECT_EQ(sent("placeWithdrawRequest")[0].dump(), R"({"amount":150,"u_upi":"asha@okbank","type":"manual"})");
    // As with the deposit, the answer has a name of its own: manualWithdrawReq for
    // placeWithdrawRequest.
    reply("manualWithdrawReq", Json::object());
    EXPECT_EQ(alertText(), "Request placed successfully");
    settle();
    EXPECT_FALSE(WithdrawalUI::Inst);
    // Success closes the form and the wallet beneath it, too.
    EXPECT_FALSE(WalletUI::Inst);
}

TEST_F(WalletTest, TransferChecksInOrder) {
    // The winnings are far below the cash, which makes it visible which of the two limits a
    // transfer.
    gs->session().setWinnings(Money::Cash::whole(100));
    gs->session().setCash(Money::Cash::whole(900));
    gs->session().setReferralCode("ASH77");
    struct Case {
        // The code is checked before the amount. The player's own code is refused whatever its
        // case and the spaces around it. 101 is more than the winnings of 100, so it fails
        // although the cash is 900. Bad input gives a toast and a balance too low gives an alert.
        const char *code, *amount, *toast, *alert;
        bool sends;
    };
    const Case cases[] = {
        {"", "0", "Please Enter Valid ID", "", false},
        {" ash77 ", "50", "Please Enter Valid ID", "", false},
        {"RAVI21", "", "", "", true},  // the first preset, 100
        {"RAVI21", "abc", "Please Add Valid Amount", "", false},
        {"RAVI21", "100abc", "Please Add Valid Amount", "", false},
        {"RAVI21", "0", "Please Add Valid Amount", "", false},
        {"RAVI21", "-5", "Please Add Valid Amount", "", false},
        {"RAVI21", "2147483648", "Please Add Valid Amount", "", false},
        {"RAVI21", "101", "", "You don't have enough winning cash to transfer", false},
        {"ravi21", "100", "", "", true},
    };
    size_t expected = 0;
    for (const auto& c : cases) {
        // Clears the last toast, or a case that shows none would still read the one before it.
        ToastPlugin::ToastHelper::reset();
        ScreenRegistry::open("transferToFriend");
        TransferToFriends* t = TransferToFriends::Inst;
        ASSERT_TRUE(t);
        typeInto(t->transferUserCode, c.code);
        if (*c.amount) {
            typeInto(t->amountField, c.amount);
        } else {
            t->amountField->clear();
        }
        press(find<QPushButton>(t, "proceed"));
        expected += c.sends;
        ASSERT_EQ(sent("transferCashToFriend").size(), expected) << c.code << " " << c.amount;
        EXPECT_EQ(toastShown(), c.toast) << c.code << " " << c.amount;
        EXPECT_EQ(alertText(), QString::fromUtf8(c.alert)) << c.code << " " << c.amount;
        closeAlert();
        // Only a request that was sent gets an answer, which frees the key for the next case.
        if (c.sends) reply("transferCashToFriend", Json::object(), "success", "Transfer successful");
        closeAlert();
        if (TransferToFriends::Inst) TransferToFriends::Inst->closeNow();
        settle();
    }
    // senderBalance is the whole cash of 900, not the winnings that limited the amount.
    EXPECT_EQ(sent("transferCashToFriend")[0].dump(), R"({"referralCode":"RAVI21","amount":100,"senderBalance":900})");
    // The code goes out as it was typed. Ignoring case applies only to the comparison with the own
    // code.
    EXPECT_EQ(sent("transferCashToFriend")[1]["referralCode"], "ravi21");
}

TEST_F(WalletTest, WinningsSummedFromPushesAreWithdrawnAndSentToThePaisa) {
    reply("GAME_LOGIN", {{"_id", "u77"}, {"cash", 500}, {"winnCash", 0}});
    // 8.62 - 43.92 + 26.26 + 40.04 is exactly 31, or 3100 paise. Added up as doubles the sum may
    // land a hair beside it, and then a withdrawal of 31 could be refused as too much. The second
    // step also takes the running sum below zero, to -35.30, and it must not be cut off there.
    for (double step : {8.62, -43.92, 26.26, 40.04})
        reply("UCash", {{"cash", 500}, {"type", "userWinner"}, {"actionCash", step}});
    ScreenRegistry::open("wallet");
    ASSERT_TRUE(WalletUI::Inst);
    EXPECT_EQ(WalletUI::Inst->withdrawalBalance->text(), QString::fromUtf8("₹31"));
    // The cash is 500 in each push, so the deposited part is 500 - 31 = 469.
    EXPECT_EQ(WalletUI::Inst->cashAmount->text(), QString::fromUtf8("₹469"));
    press(find<QPushButton>(WalletUI::Inst, "withdraw"));
    ASSERT_TRUE(WithdrawalUI::Inst);
    EXPECT_EQ(WithdrawalUI::Inst->withdrawField->text(), "31");
    typeInto(WithdrawalUI::Inst->upiField, "asha@okbank");
    press(find<QPushButton>(WithdrawalUI::Inst, "withdraw"));
    // No alert: the 31 that the form offered is covered by the winnings to the paisa.
    EXPECT_EQ(alertText(), "");
    ASSERT_EQ(sent("placeWithdrawRequest").size(), 1u);
    EXPECT_EQ(sent("placeWithdrawRequest")[0]["amount"], 31);
    WithdrawalUI::Inst->closeNow();
    WalletUI::Inst->closeNow();
    settle();

    gs->session().setReferralCode("ASH77");
    ScreenRegistry::open("transferToFriend");
    ASSERT_TRUE(TransferToFriends::Inst);
    typeInto(TransferToFriends::Inst->transferUserCode, "RAVI21");
    // The withdrawal above was never answered, so the winnings are still 31 and a transfer may
    // take all of them.
    typeInto(TransferToFriends::Inst->amountField, "31");
    press(find<QPushButton>(TransferToFriends::Inst, "proceed"));
    EXPECT_EQ(alertText(), "");
    ASSERT_EQ(sent("transferCashToFriend").size(), 1u);
    EXPECT_EQ(sent("transferCashToFriend")[0].dump(), R"({"referralCode":"RAVI21","amount":31,"senderBalance":500})");

    // A fractional balance offers its whole rupees and goes out as it is.
    reply("UCash", {{"cash", 500.75}, {"type", "userWinner"}, {"actionCash", 0.75}});
    ScreenRegistry::open("wallet");
    press(find<QPushButton>(WalletUI::Inst, "withdraw"));
    ASSERT_TRUE(WithdrawalUI::Inst);
    // The winnings are now 31.75. The form takes whole rupees, so it offers 31 and leaves the
    // fraction in the balance.
    EXPECT_EQ(WithdrawalUI::Inst->withdrawField->text(), "31");
    // The amount is held in paise, so 500.75 is 50075 with nothing rounded away.
    EXPECT_EQ(gs->session().player().cash.inPaise(), 50075);

    // The play ground's header shows the cash in the one money format, and follows its push.
    auto* ground = PlayGroundUI::show({});
    // Looked up by its name once; the same label has to show the new amount after the push,
    // without the screen being opened again.
    auto* userCash = find<QLabel>(ground, "userCash");
    ASSERT_NE(userCash, nullptr);
    EXPECT_EQ(userCash->text(), "500.75");
    reply("UCash", {{"cash", 1250.5}, {"type", "Deposit"}, {"actionCash", 749.75}});
    EXPECT_EQ(userCash->text(), "1,250.50");
}

TEST_F(WalletTest, AnUnansweredRequestGivesItsKeyBackWithAMessage) {
    ASSERT_TRUE(ScreenRegistry::open("kyc"));
    typeInto(KYCUI::Inst->adhharNumberField, "123412341234");
    QPushButton* otp = find<QPushButton>(KYCUI::Inst, "otp");
    press(otp);
    // One second before the wait ends the key is still locked, so the next press sends nothing.
    settle(Wallet::kAnswerWait - 1);
    press(otp);
    EXPECT_EQ(sent("verifyAdhaar").size(), 1u) << "still waiting";
    EXPECT_EQ(alertText(), "");
    settle(2);
    EXPECT_EQ(alertText(), "No answer from the server yet. Please try again.");
    // The end of the wait clears the mark for this request as well as showing the message. If the
    // mark stayed, the key would be dead from then on.
    EXPECT_FALSE(Wallet::inFlight("verifyAdhaar"));
    closeAlert();
    press(otp);
    EXPECT_EQ(sent("verifyAdhaar").size(), 2u);
    // An answer in time ends the wait: no message later.
    reply("verifyAdhaar", {{"ref_id", "REF-88"}});
    // Runs past the whole wait once more to show that the reply has stopped its timer.
    settle(Wallet::kAnswerWait + 1);
    EXPECT_EQ(alertText(), "");
}

TEST_F(WalletTest, IdentityCheckLocksTheNumberOnceTheCodeIsAskedFor) {
    ASSERT_TRUE(ScreenRegistry::open("kyc"));
    KYCUI* k = KYCUI::Inst;
    QPushButton* otp = find<QPushButton>(k, "otp");
    QPushButton* submit = find<QPushButton>(k, "submit");
    // Submitting before a code was asked for sends nothing, not an empty reference.
    typeInto(k->otpField, "123456");
    // Goes straight to the handler, so the rule holds whatever state the key itself is in.
    k->onButton("submit");
    EXPECT_EQ(alertText(), "Please ask for the OTP first");
    closeAlert();
    // Eleven and thirteen digits, one on either side of the twelve that are accepted.
    for (const char* n : {"", "12345678901", "1234567890123"}) {
        k->adhharNumberField->setText(n);
        press(otp);
        EXPECT_EQ(alertText(), "Please enter valid Adhaar number") << n;
        closeAlert();
    }
    typeInto(k->adhharNumberField, "123412341234");
    press(otp);
    press(otp);
    ASSERT_EQ(sent("verifyAdhaar").size(), 1u);
    EXPECT_EQ(sent("verifyAdhaar")[0].dump(), R"({"adhaar":"123412341234"})");
    reply("verifyAdhaar", {{"ref_id", "REF-88"}});
    // The reference from the server belongs to this number. The field is locked so that a code
    // cannot be sent for a number changed afterwards.
    EXPECT_FALSE(k->adhharNumberField->isEnabled());
    EXPECT_FALSE(otp->isEnabled());
    EXPECT_TRUE(k->enterOtpObj->isVisible());
    // Five digits are refused on the spot; a code has six.
    typeInto(k->otpField, "12345");
    press(submit);
    EXPECT_EQ(alertText(), "Please enter valid OTP");
    closeAlert();
    typeInto(k->otpField, "654321");
    press(submit);
    ASSERT_EQ(sent("verifyAdhaarOtp").size(), 1u);
    // The reference is the one the server gave in its answer, and it goes back together with the
    // code.
    EXPECT_EQ(sent("verifyAdhaarOtp")[0].dump(), R"({"ref_id":"REF-88","OTP":"654321"})");
    // A wrong code can be typed again with the same reference.
    fail("verifyAdhaarOtp", "Invalid OTP");
    closeAlert();
    press(submit);
    // The refusal ended the wait but kept the reference and the typed code, so the same press
    // sends again without asking for a new code.
    EXPECT_EQ(sent("verifyAdhaarOtp").size(), 2u);
    reply("verifyAdhaarOtp", Json::object(), "success", "KYC verified");
    EXPECT_EQ(alertText(), "KYC verified");
    EXPECT_TRUE(KYCUI::Inst->isClosing());
}

TEST_F(WalletTest, PayoutAccountsAndTheirAnswers) {
    gs->session().setEmail("asha@example.com");
    gs->session().setName("asha verma");
    ASSERT_TRUE(ScreenRegistry::open("payoutAccounts"));
    WithdrawBankDetailsScreen* p = WithdrawBankDetailsScreen::Inst;
    ASSERT_TRUE(p);
    // Opening the screen asks for the saved accounts by itself.
    EXPECT_EQ(sent("userBankDetails").size(), 1u);
    // A bank record and no UPI id: the bank tab, the UPI link offered, the bank button gone.
    reply("userBankDetails", Json::parse(R"({"bankDetails":{"accountNumber":"001122334455","IFSC":"SBIN0001234",
        "bankName":"State Bank","accountHolderName":"Asha Verma"},"UPI":[]})"));
    EXPECT_EQ(p->selectedTab, 1);
    // Only the last four digits are shown, with a fixed mask in front.
    EXPECT_EQ(p->accountNumberText->text(), "xxxx4455");
    EXPECT_EQ(p->bankNameText->text(), "Ac/- State Bank");
    EXPECT_FALSE(p->btnLinkUPI->isHidden());
    EXPECT_TRUE(p->btnAddBank->isHidden());
    // The record goes into the session too, where the bank form reads it from later.
    EXPECT_EQ(gs->session().bankDetails()["IFSC"], "SBIN0001234");
    // One rupee more than the winnings, which are 150 here.
    typeInto(p->withdrawField, "151");
    press(p->btnWithdraw);
    EXPECT_EQ(alertText(), "You don't have enough cash to withdraw");
    closeAlert();
    typeInto(p->withdrawField, "150");
    press(p->btnWithdraw);
    press(p->btnWithdraw);
    ASSERT_EQ(sent("withdrawMoney").size(), 1u);
    // The payee part is put together from two places: account, code and name from the bank record,
    // mail address from the session. The name is the one on the account, "Asha Verma", and not the
    // player's "asha verma".
    EXPECT_EQ(sent("withdrawMoney")[0].dump(),
              R"({"amount":150,"transferMode":"banktransfer","beneDetails":{"bankAccount":"001122334455",)"
              R"("ifsc":"SBIN0001234","name":"Asha Verma","phone":"9876543210","email":"asha@example.com",)"
              R"("address1":"india"}})");
    reply("placeWithdrawReuest", {{"balance", 0}}, "success", "Payout requested");
    // The answer, again under a name of its own, brings the balance that is left. It becomes the
    // winnings in the session, and the label follows. The amount field is emptied so that the same
    // sum is not sent again by accident.
    EXPECT_EQ(gs->session().player().winnCash, Money::Cash::whole(0));
    EXPECT_EQ(p->withdrawAmount->text(), QString::fromUtf8("₹0"));
    EXPECT_TRUE(p->withdrawField->text().isEmpty());
    closeAlert();

    // A bank form closes on the answer, not before it.
    press(p->btnAddBank);
    ASSERT_TRUE(BankDetailsScreen::Inst);
    BankDetailsScreen* b = BankDetailsScreen::Inst;
    // Fills the form from the saved record, so only the repeated account number has to be typed.
    b->onButton("editBankDetails");
    EXPECT_EQ(b->accountNumber->text(), "001122334455");
    // Differs from the account number in the last digit alone; the form must refuse it before it
    // sends anything.
    typeInto(b->reAccountNumber, "001122334456");
    b->onButton("AddBankDetail");
    EXPECT_EQ(alertText(), "Account number not matched");
    closeAlert();
    typeInto(b->reAccountNumber, "001122334455");
    b->onButton("AddBankDetail");
    ASSERT_EQ(sent("addBankDetails").size(), 1u);
    // Still open after the send. It closes when the server has saved the account, so a refusal
    // would not lose what was typed.
    EXPECT_FALSE(b->isClosing());
    reply("addBankDetails", Json::parse(R"({"type":"BANK","bankDetails":{"accountNumber":"77","bankName":"Co-op",
        "accountHolderName":"Asha","IFSC":"COOP0000001"}})"),
          "success", "Bank account saved");
    EXPECT_TRUE(b->isClosing());
    EXPECT_EQ(p->accountNumberText->text(), "xxxx");  // too short to show any digit
    closeAlert();

    // A saved UPI id goes only when the server agrees.
    auto* cell = new UPIidCell(p->panel());
    cell->Init("asha@okbank");
    // Turns null when the cell is deleted, which lets the test ask about the cell after it may be
    // gone.
    QPointer<UPIidCell> alive(cell);
    cell->OnRemove();
    // Removing goes out under the same request name as adding. The type tells them apart, and the
    // same type in the answer says what was done.
    EXPECT_EQ(sent("addBankDetails").back().dump(), R"({"UPI":"asha@okbank","type":"RMU"})");
    fail("addBankDetails", "Try again");
    closeAlert();
    // The server refused, so the id is still saved and its cell has to stay.
    EXPECT_TRUE(alive);
    cell->OnRemove();
    reply("addBankDetails", {{"type", "RMU"}, {"UPI", "asha@okbank"}});
    settle();
    EXPECT_FALSE(alive);

    auto* offer = new WithdrawCell(p->panel());
    offer->Init({{"id", 3}, {"chips", 10000}, {"amount", 50}});
    EXPECT_EQ(offer->coinTxt->text(), QString::fromUtf8("₹50"));
    // The amount is written as money and the chips as a bare number without grouping.
    EXPECT_EQ(offer->priceTxt->text(), "10000 CHIPS");
}

TEST_F(WalletTest, CheckoutAnswersAndWhatItLogs) {
    auto plugin = std::make_unique<ScriptedCheckout>();
    // The plugin is handed over in the next line, so this pointer is the test's way to script it
    // while it stays installed.
    ScriptedCheckout* co = plugin.get();
    CheckoutPlugin::install(std::move(plugin));
    ASSERT_TRUE(CashFeeCallback::Inst);
    CashFeeCallback* cf = CashFeeCallback::Inst;
    QStringList logged;
    // Qt takes a plain function as message handler, so the lambda cannot capture anything. It
    // reaches the list through this static pointer, which is null whenever no list is there.
    static QStringList* sink = nullptr;
    sink = &logged;
    // Switches on the client's log categories down to debug, so that the search for secrets also
    // covers the most talkative messages.
    QLoggingCategory::setFilterRules("kestrow.*=true");
    auto prev = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (sink) sink->append(m);
    });

    // An order without a stage and one with "PROD" both go out as "prod", and "sandbox" becomes
    // "test". When the order has a UserId but no customer name, the id stands in for the name.
    struct Case {
        Json order;
        const char* stage;
        const char* name;
    };
    const Case cases[] = {
        {{{"UserId", "u77"}, {"customerName", "Asha"}}, "prod", "Asha"},
        {{{"stage", "PROD"}}, "prod", "Asha"},
        {{{"stage", "sandbox"}, {"UserId", "u77"}}, "test", "u77"},
    };
    for (const auto& c : cases) {
        Json order = c.order;
        // Three private values go into each order. The log is searched for them at the end.
        order["token"] = "tok-secret-9";
        order["customerPhone"] = "9123456780";
        order["customerEmail"] = "asha@example.com";
        co->answer = ScriptedCheckout::Answer::Verify;
        cf->OnReceieveCashFreeRequest(order);
        settle(0.1);
        const Json req = Json::parse(co->lastRequest.toStdString());
        EXPECT_EQ(req["stage"], c.stage);
        EXPECT_EQ(req["customerName"], c.name);
    }
    // A success callback that reports a failure says so; any other says nothing.
    co->answer = ScriptedCheckout::Answer::Success;
    // The kind of callback and the status inside it are two things: the text decides, so this one
    // is reported as a failure with its own message.
    co->text = R"({"txStatus":"FAILED","txMsg":"Card declined"})";
    cf->OnClickProcess();
    settle(0.1);
    EXPECT_EQ(alertText(), "Card declined");
    closeAlert();
    co->text = R"({"txStatus":"SUCCESS","txMsg":"ok"})";
    cf->OnClickProcess();
    settle(0.1);
    EXPECT_EQ(alertText(), "");
    co->answer = ScriptedCheckout::Answer::Failed;
    cf->OnClickProcess();
    settle(0.1);
    EXPECT_EQ(alertText(), "Payment Failed.");
    closeAlert();

    // The old handler comes back before logged goes out of scope, and the sink is cleared after
    // that. The other way round is harmless as well, since the handler checks the pointer.
    qInstallMessageHandler(prev);
    sink = nullptr;
    QLoggingCategory::setFilterRules({});
    CheckoutPlugin::install(nullptr);
    const QString all = logged.join('\n');
    // Makes sure that something was logged at all. Without this the search for secrets would also
    // pass on an empty log.
    EXPECT_TRUE(all.contains("checkout"));
    for (const char* secret : {"tok-secret-9", "9123456780", "asha@example.com"})
        EXPECT_FALSE(all.contains(secret)) << secret;
}

// Enter in a wallet form: an earlier field moves on and sends nothing (a
// friend's id never sends a transfer before its amount); the last one sends,
// once, as its button does.
TEST_F(WalletTest, EnterMovesThroughAFormAndSendsFromItsLastField) {
    reply("GAME_LOGIN", {{"_id", "u77"}, {"cash", 500}, {"winnCash", 200}});
    gs->session().setReferralCode("ASH77");
    // Gives the field the focus first, so that the test can see where it moves, and sends the key
    // event directly to it.
    auto enter = [](QLineEdit* f) {
        f->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"));
        QApplication::sendEvent(f, &press);
    };
    struct Case {
        const char* name;
        const char* screen;
        // A function and not a list, because the screens and their fields exist only after the
        // screen was opened, long after this table is built.
        std::function<std::vector<std::pair<QLineEdit*, QString>>()> fields;  // in order, the last sends
        const char* request;
    };
    const Case cases[] = {
        {"transfer", "transferToFriend",
         [] {
             return std::vector<std::pair<QLineEdit*, QString>>{{TransferToFriends::Inst->transferUserCode, "RAVI21"},
                                                                {TransferToFriends::Inst->amountField, "31"}};
         },
         "transferCashToFriend"},
        {"identity number", "kyc",
         [] {
             return std::vector<std::pair<QLineEdit*, QString>>{{KYCUI::Inst->adhharNumberField, "123412341234"}};
         },
         "verifyAdhaar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ScreenRegistry::open(c.screen));
        settle();
        const auto fields = c.fields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            typeInto(fields[i].first, fields[i].second);
            enter(fields[i].first);
            if (i + 1 < fields.size()) {
                EXPECT_TRUE(sent(c.request).empty()) << "sent from field " << i;
                // Asks the window which of its widgets holds the focus, which also works when the
                // window is not the active one on the desktop.
                EXPECT_EQ(fields[i].first->window()->focusWidget(), fields[i + 1].first);
            }
        }
        // One request exactly: Enter in the last field must not send both by itself and through
        // the button.
        EXPECT_EQ(sent(c.request).size(), 1u);
        closeAlert();
        settle();
    }
}

// A payment method without a code shows the UPI id alone, not an empty box.
TEST_F(WalletTest, AManualPaymentWithoutACodeShowsNoEmptyBox) {
    ManualPayment::open(Json{{"method", "manual"}, {"UPI", "pay@okbank"}, {"QR", ""}}, 100);
    settle();
    ASSERT_TRUE(ManualPayment::Inst);
    EXPECT_FALSE(ManualPayment::Inst->qrCode->isVisibleTo(ManualPayment::Inst));
    EXPECT_EQ(ManualPayment::Inst->admin_UPI->text(), "pay@okbank");
    ManualPayment::Inst->closeNow();
    settle();
}
