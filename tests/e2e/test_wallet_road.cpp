// The wallet played through the whole program against the peer, as a new
// player would: add money through the phone's payment app, withdraw winnings
// and cancel, send winnings to a friend, pay by manual transfer, check the
// identity and look at the payout accounts, with every log line at debug level
// kept and searched for payment and identity details.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLoggingCategory>
#include <QMutex>

#include "ProgramRun.h"
#include "core/AlertUI.h"
#include "core/ScreenRegistry.h"
#include "lobby/DashboardUI.h"
#include "platform/AppSettings.h"
#include "platform/UpiPaymentApp.h"
#include "wallet/AddMoney.h"
#include "wallet/KYCUI.h"
#include "wallet/ManualPayment.h"
#include "wallet/PayoutAccounts.h"
#include "wallet/TransferToFriends.h"
#include "wallet/WalletUI.h"
#include "wallet/WithdrawalHistory.h"
#include "wallet/WithdrawalUI.h"

namespace {
QMutex logMutex;
// Not owned: it points at the running fixture's list from SetUp to TearDown and is null otherwise,
// so keepLine drops a message that comes outside that span.
QStringList* logLines = nullptr;
void keepLine(QtMsgType, const QMessageLogContext&, const QString& msg) {
    QMutexLocker l(&logMutex);
    if (logLines) logLines->append(msg);
}

Json envelope(const char* en, const Json& data) { return {{"en", en}, {"status", "success"}, {"data", data}}; }

// A popup closed with deleteLater lives until its deferred delete is delivered, so that is forced
// here before looking. A widget that still exists but is hidden also counts as gone.
bool gone(const QPointer<QWidget>& w) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return w.isNull() || !w->isVisible();
}

class WalletRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.ok()) << peer.error().toStdString();
        peer.configPointsHere();
        peer.script("GAME_LOGIN", Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"tok-1","data":{
            "_id":"u77","userName":"asha verma","mobile":"9876543210","countryCode":"IN","ult":"guest","chips":5000,
            "cash":900,"winnCash":150,"diamond":12,"referralCode":"ASH77",
            "bankDetails":{"accountNumber":"001122334455","IFSC":"SBIN0001234","bankName":"State Bank",
            "accountHolderName":"Asha Verma"}}})"));
        peer.script("getLiveUserCountFromDB", envelope("getLiveUserCountFromDB", Json::object()));
        // The peer's wallet starts with the same 900 and 150 as the login reply, so balances it
        // reports later follow on from what the client first showed.
        peer.call("/_ctl/wallet/set", {{"cash", 900}, {"winnCash", 150}, {"method", "merchantUpi"}});
        AppSettings s = AppSettings::current();
        s.isDebugLog = true;
        AppSettings::setCurrent(s);
        auto stand = std::make_unique<ScriptedUpiApp>();
        // The raw pointer has to be taken before the move, which leaves stand empty. The test
        // reads the started payments through it.
        upi = stand.get();
        UpiPaymentApp::install(std::move(stand));
        // Without these rules Qt may discard debug messages before the handler sees them, and the
        // search at the end would prove less.
        QLoggingCategory::setFilterRules("kestrow.*=true\ndefault.debug=true");
        logLines = &lines;
        previous = qInstallMessageHandler(keepLine);
    }
    void TearDown() override {
        // The handler goes first, so no new message enters keepLine. The pointer is then cleared
        // under the lock, as another thread may still be inside keepLine appending to the list.
        qInstallMessageHandler(previous);
        {
            QMutexLocker l(&logMutex);
            logLines = nullptr;
        }
        QLoggingCategory::setFilterRules({});
        app.stop();
        UpiPaymentApp::install(nullptr);
    }
    void startSignedIn() {
        app.start([](Prefs& p) {
            p.setInt("session", 1);
            p.setString("mobile", "9876543210");
            p.save();
        });
        ASSERT_TRUE(waitFor([&] { return DashboardUI::Inst && DashboardUI::Inst->isVisible(); }, 20));
        // A visible dashboard does not prove that the login data is in the session, so the wait
        // goes on until cash reads 900.
        ASSERT_TRUE(waitFor([&] { return GS::Inst->session().player().cash == Money::Cash::whole(900); }, 10));
    }
    QString alertText() const {
        return AlertUI::Inst && AlertUI::Inst->shownPanel() && AlertUI::Inst->isVisible() ? AlertUI::Inst->Msg->text()
                                                                                          : QString();
    }
    bool alertSays(const QString& text) {
        return waitFor([&] { return alertText() == text; }, 10);
    }
    void dismissAlert() {
        if (AlertUI::Inst) AlertUI::Inst->CloseAlert();
        // The condition never holds, so this is a plain pause of 0.4 s that gives the alert time
        // to close before the next step.
        waitFor([] { return false; }, 0.4);
    }
    // A button of one popup (several popups name their buttons alike).
    static void tap(QWidget* popup, const char* name) {
        auto* b = popup ? popup->findChild<QPushButton*>(name) : nullptr;
        // A failed ASSERT here returns from tap only. The test is marked failed but carries on
        // with its next statement.
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Waits until a popup's card is fully shown, so taps land.
    template <typename T>
    T* shown(QPointer<T>& inst) {
        // Taken by reference so that a popup created during the wait is noticed. The outcome of
        // the wait is ignored: after a timeout the result may be null or a half-faded popup, which
        // is why callers assert it.
        waitFor([&] { return inst && inst->opacity() >= 1.0; }, 10);
        return inst;
    }

    // Declared before app, which is built from it, and so destroyed after it.
    Peer peer;
    ProgramRun app{peer};
    ScriptedUpiApp* upi = nullptr;
    QStringList lines;
    QtMessageHandler previous = nullptr;
};
}  // namespace

TEST_F(WalletRoad, DepositWithdrawCancelTransferAndNoSecretInTheLog) {
    startSignedIn();
    app.click("wallet");
    WalletUI* wallet = shown(WalletUI::Inst);
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->cashBalance->text(), QString::fromUtf8("₹900"));
    EXPECT_EQ(wallet->withdrawalBalance->text(), QString::fromUtf8("₹150"));
    app.shot("road_wallet");

    // Add 250 through the phone's UPI app.
    app.click("addMoney");
    ASSERT_TRUE(waitFor([&] { return AddMoney::Inst && AddMoney::Inst->opacity() >= 1.0; }, 10));
    app.type(AddMoney::Inst->amountField, "");
    AddMoney::Inst->amountField->setText("250");
    tap(AddMoney::Inst, "proceed");
    ASSERT_TRUE(waitFor([&] { return upi->started.size() == 1; }, 10));
    EXPECT_EQ(upi->started[0].amount, "250.00");
    EXPECT_EQ(upi->started[0].adminUpi, "kestrow.merchant@okaxis");
    // The expected answer is built from the tn the client itself sent, so the test need not know
    // that value beforehand.
    const QString answer = ScriptedUpiApp::resultText(ScriptedUpiApp::Answer::Success, upi->started[0].tn);
    ASSERT_TRUE(waitFor([&] { return app.sent("updatePaymentStatus") == 1; }, 10));
    // Comparing the printed text also checks key order and whether a value went out as a number or
    // a string.
    EXPECT_EQ(peer.receivedEvents("req", "updatePaymentStatus")[0]["data"].dump(),
              Json({{"responce", ss(answer)}}).dump());
    ASSERT_TRUE(alertSays(QString::fromUtf8("You have successfully added ₹250 to your wallet")));
    // 900 + 250 = 1150, which the label prints with a thousands separator.
    EXPECT_EQ(GS::Inst->session().player().cash, Money::Cash::whole(1150));
    EXPECT_EQ(wallet->cashBalance->text(), QString::fromUtf8("₹1,150"));
    EXPECT_EQ(app.sent("saveTransactionData"), 1);
    dismissAlert();

    // Withdraw all 150 of the winnings by UPI.
    app.click("withdraw");
    WithdrawalUI* form = shown(WithdrawalUI::Inst);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->withdrawField->text(), "150");
    app.type(form->upiField, "asha@okbank");
    app.shot("road_withdrawal_form");
    // Both popups are expected to go away once the request is placed, so they are watched through
    // QPointers, which turn null on deletion where the raw pointers would dangle.
    const QPointer<QWidget> formAlive(form), walletAlive(wallet);
    tap(form, "withdraw");
    ASSERT_TRUE(alertSays("Request placed successfully"));
    EXPECT_EQ(peer.receivedEvents("req", "placeWithdrawRequest")[0]["data"].dump(),
              R"({"amount":150,"u_upi":"asha@okbank","type":"manual"})");
    ASSERT_TRUE(waitFor([&] { return GS::Inst->session().player().winnCash == Money::Cash::whole(0); }, 10));
    ASSERT_TRUE(waitFor([&] { return gone(formAlive) && gone(walletAlive); }, 5));
    dismissAlert();

    // The history shows it pending; cancelling changes the row only on the answer.
    app.click("wallet");
    ASSERT_TRUE(shown(WalletUI::Inst));
    tap(WalletUI::Inst, "withdrawHistory");
    ASSERT_TRUE(waitFor([&] { return WithdrawalHistory::Inst && WithdrawalHistory::Inst->rows.size() == 4; }, 10));
    WithdrawalHistory* h = shown(WithdrawalHistory::Inst);
    // The request just placed is expected first among the four rows.
    WithdrawHistoryCell* row = h->rows[0];
    EXPECT_EQ(row->status->text(), "Pending");
    EXPECT_EQ(row->transfer->text(), QString::fromUtf8("₹150"));
    app.shot("road_history");
    QTest::mouseClick(row->btnCancel, Qt::LeftButton);
    // Checked straight after the click, before any wait lets the answer in: the row must not
    // change yet, while the disabled button stops a second cancel request.
    EXPECT_EQ(row->status->text(), "Pending");
    EXPECT_FALSE(row->btnCancel->isEnabled());
    ASSERT_TRUE(alertSays("Withdrawal request cancelled"));
    EXPECT_EQ(row->status->text(), "Cancelled");
    EXPECT_TRUE(row->btnCancel->isHidden());
    EXPECT_EQ(app.sent("cancelWithdrawReuest"), 1);
    ASSERT_TRUE(waitFor([&] { return GS::Inst->session().player().winnCash == Money::Cash::whole(150); }, 10));
    dismissAlert();
    h->OnClose();
    WalletUI::Inst->OnClose();
    waitFor([] { return false; }, 0.5);

    // Send 100 of the winnings to a friend's code.
    DashboardUI::Inst->onButton("transferToFriend");
    TransferToFriends* t = shown(TransferToFriends::Inst);
    ASSERT_TRUE(t);
    // Only the code is typed. The 100 sent below is the amount the form already holds.
    app.type(t->transferUserCode, "RAVI21");
    tap(t, "proceed");
    ASSERT_TRUE(alertSays(QString::fromUtf8("Sent ₹100 to Ravi Kumar")));
    EXPECT_EQ(peer.receivedEvents("req", "transferCashToFriend")[0]["data"].dump(),
              R"({"referralCode":"RAVI21","amount":100,"senderBalance":1150})");
    // The cancelled withdrawal brought winnings back to 150, and 150 - 100 leaves 50.
    ASSERT_TRUE(waitFor([&] { return GS::Inst->session().player().winnCash == Money::Cash::whole(50); }, 10));
    dismissAlert();

    // A manual transfer with its reference.
    peer.call("/_ctl/wallet/set", {{"method", "manual"}});
    ScreenRegistry::open("addMoney");
    ASSERT_TRUE(waitFor([&] { return AddMoney::Inst && AddMoney::Inst->isManual; }, 10));
    tap(shown(AddMoney::Inst), "proceed");
    ManualPayment* m = shown(ManualPayment::Inst);
    ASSERT_TRUE(m);
    app.type(m->clientUTR, "412345678901");
    app.type(m->clientUPI, "asha@okbank");
    tap(m, "proceed");
    ASSERT_TRUE(alertSays("Request placed successfully"));
    dismissAlert();

    // The identity check and the payout accounts.
    ScreenRegistry::open("kyc");
    KYCUI* k = shown(KYCUI::Inst);
    ASSERT_TRUE(k);
    app.type(k->adhharNumberField, "123412341234");
    tap(k, "otp");
    // The code is entered only once ref_id is filled, which happens some time after the otp tap.
    ASSERT_TRUE(waitFor([&] { return !k->ref_id.isEmpty(); }, 10));
    app.type(k->otpField, "864209");
    tap(k, "submit");
    ASSERT_TRUE(alertSays("KYC verified"));
    dismissAlert();
    ScreenRegistry::open("payoutAccounts");
    ASSERT_TRUE(waitFor(
        [&] {
            return WithdrawBankDetailsScreen::Inst &&
                   WithdrawBankDetailsScreen::Inst->accountNumberText->text() == "xxxx4455";
        },
        10));

    // Every line of the whole road, debug level included.
    QStringList all;
    {
        QMutexLocker l(&logMutex);
        // Copied under the lock so that the search below does not hold up threads that are still
        // logging.
        all = lines;
    }
    const QString log = all.join('\n');
    // An empty log would pass every check below, so this first proves that debug lines were
    // captured.
    EXPECT_TRUE(log.contains("SEND")) << "the debug log was not on";
    // Values typed during the run, such as the transfer reference and the one-time code, stand
    // beside ones from the login reply, such as the token and bank account. Each is searched for
    // whole, so a masked form like xxxx4455 is allowed.
    for (const char* secret :
         {"412345678901", "asha@okbank", "001122334455", "123412341234", "864209", "UPI820441279913",
          "kestrow.merchant@okaxis", "pay.kestrow@okicici", "SBIN0001234", "9876543210", "tok-1"})
        EXPECT_FALSE(log.contains(QString::fromLatin1(secret))) << secret;
}
