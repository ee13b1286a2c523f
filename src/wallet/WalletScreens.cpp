#include "wallet/WalletScreens.h"

#include <QCoreApplication>
#include <QPushButton>

#include "core/GS.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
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
// Answer events and the requests they settle.
const char* const kAnswers[] = {
    "userDepositHistory",   "userWithdrawalHistory", "cashTransferHistory", "checkActivePaymentMethod",
    "cancelWithdrawReuest", "saveTransactionData",   "placeDepositRequest", "manualDeposit",
    "placeWithdrawRequest", "manualWithdrawReq",     "userBankDetails",     "addBankDetails",
    "withdrawMoney",        "placeWithdrawReuest",   "withdrawChips",       "verifyAdhaar",
    "verifyAdhaarOtp",      "transferCashToFriend"};

void openHistory(const Json& data, bool isWithdrawal) {
    WithdrawalHistory* h = WithdrawalHistory::open();
    h->Init(data, isWithdrawal);
}
}  // namespace

WalletEvents::WalletEvents(QObject* parent) : QObject(parent) {
    if (Inst && Inst != this) delete Inst.data();
    Inst = this;
    Wallet::settleAll();
    // Every answer, heard or not by a screen (the core keeps some from them),
    // success or error, settles its request once the screens have had it.
    GS::OnSocketResponse().connect(this, [](const Json& msg) {
        const QString en = Read::text(msg, "en", "");
        // A new sign-in: nothing of the last link is still coming.
        if (en == "GAME_LOGIN") Wallet::settleAll();
        if (en == "UC") Wallet::settle("withdrawChips");
        for (const char* a : kAnswers)
            if (en == QLatin1String(a)) Wallet::settle(en);
    });

    ScreenBus::on(this, "checkActivePaymentMethod", [](const Json& data, const Json&) {
        // The core has already refused a UPI method without its payee.
        if (Read::text(data, "method", "") == "merchantUpi" && Read::text(data, "merchantUPI", "").isEmpty()) return;
        AddMoney::open(data);
    });
    ScreenBus::on(this, "userWithdrawalHistory", [](const Json& d, const Json&) { openHistory(d, true); });
    ScreenBus::on(this, "cashTransferHistory", [](const Json& d, const Json&) { openHistory(d, false); });
}

WalletEvents::~WalletEvents() = default;

void provideWalletScreens(QObject* owner) {
    QObject* o = owner ? owner : QCoreApplication::instance();
    new WalletEvents(o);
    if (!UPIPayment::Inst) new UPIPayment(o);
    if (!CashFeeCallback::Inst) new CashFeeCallback(o);

    ScreenRegistry::provide("wallet", [](const Json&) { WalletUI::open(); });
    // Every way to add money asks the server which way is open first.
    ScreenRegistry::provide("addMoney",
                            [](const Json&) { Wallet::sendOnce("checkActivePaymentMethod", Json::array()); });
    ScreenRegistry::provide("transferToFriend", [](const Json&) { TransferToFriends::open(); });
    ScreenRegistry::provide("depositHistory", [](const Json&) { WalletHistory::open(); });
    ScreenRegistry::provide("withdrawHistory",
                            [](const Json&) { Wallet::sendOnce("userWithdrawalHistory", Json::array()); });
    ScreenRegistry::provide("transferToFriendHistory",
                            [](const Json&) { Wallet::sendOnce("cashTransferHistory", Json::array()); });
    ScreenRegistry::provide("withdraw", [](const Json&) { WithdrawalUI::open(); });
    ScreenRegistry::provide("payoutAccounts", [](const Json&) { WithdrawBankDetailsScreen::open(); });
    ScreenRegistry::provide("kyc", [](const Json&) { KYCUI::open(); });
}
