#include "wallet/WalletUI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "platform/Money.h"
#include "wallet/WalletCommon.h"
#include "wallet/WalletHistory.h"
#include "wallet/WithdrawalUI.h"

namespace {
QProgressBar* bar(QWidget* parent, const QColor& fill) {
    auto* b = new QProgressBar(parent);
    b->setRange(0, 1000);
    b->setTextVisible(false);
    b->setFixedHeight(Theme::px(12));
    Theme::progressBar(b, fill);
    return b;
}
}  // namespace

WalletUI* WalletUI::open() { return openOne<WalletUI>(MainWindow::lobbyLayer()); }

WalletUI::WalletUI(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("WalletUI");
    addTitleBar(tr("Wallet"));
    auto* c = content();
    c->setSpacing(Theme::px(8));

    c->addWidget(Theme::label(tr("Total cash"), panel(), 15, false, Theme::kInkSoft), 0, Qt::AlignHCenter);
    cashBalance = Theme::label({}, panel(), 34, true);
    cashBalance->setObjectName("cashBalance");
    cashBalance->setAlignment(Qt::AlignHCenter);
    c->addWidget(cashBalance);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Theme::px(14));
    grid->setVerticalSpacing(Theme::px(4));
    auto addShare = [&](int col, const QString& title, QLabel*& amount, QLabel*& pct, QProgressBar*& b, QColor tone) {
        grid->addWidget(Theme::label(title, panel(), 14, false, Theme::kInkSoft), 0, col);
        amount = Theme::label({}, panel(), 22, true);
        grid->addWidget(amount, 1, col);
        b = bar(panel(), tone);
        grid->addWidget(b, 2, col);
        pct = Theme::label({}, panel(), 14, true, tone);
        grid->addWidget(pct, 3, col);
    };
    addShare(0, tr("Deposited"), cashAmount, cashAmountProgressTxt, cashAmountProgress, Theme::kBlue);
    addShare(1, tr("Withdrawable"), withdrawalBalance, withdrawalBalanceProgressTxt, withdrawalBalanceProgress,
             Theme::kGreen);
    cashAmount->setObjectName("cashAmount");
    withdrawalBalance->setObjectName("withdrawalBalance");
    c->addLayout(grid);

    auto* money = new QHBoxLayout;
    money->addWidget(Wallet::keyButton(this, "addMoney", tr("Add Money")));
    money->addWidget(Wallet::keyButton(this, "withdraw", tr("Withdraw")));
    c->addSpacing(Theme::px(6));
    c->addLayout(money);
    c->addWidget(Wallet::keyButton(this, "transferToFriend", tr("Transfer to a Friend"), false));
    c->addSpacing(Theme::px(4));
    for (const auto& [key, text] :
         {std::pair{"depositHistory", tr("Deposit history")}, std::pair{"withdrawHistory", tr("Withdrawal history")},
          std::pair{"transferToFriendHistory", tr("Transfer history")}})
        c->addWidget(Wallet::keyButton(this, key, text, false));

    // Balances follow the server's cash pushes while the wallet is open.
    ScreenBus::on(this, "UCash", [this](const Json&, const Json&) { refresh(); });
    // A withdrawal or a transfer the server took ends the visit to the wallet.
    for (const char* en : {"manualWithdrawReq", "transferCashToFriend"})
        ScreenBus::on(this, en, [this](const Json&, const Json&) { OnClose(); });
    ScreenBus::on(this, "GAME_LOGIN", [this](const Json&, const Json&) { refresh(); });
    refresh();
}

void WalletUI::refresh() {
    if (!GS::Inst) return;
    const auto& me = GS::Inst->session().player();
    const Money::Cash deposited = me.cash - me.winnCash;
    Theme::setPlain(cashBalance, Money::rupees(me.cash));
    Theme::setPlain(cashAmount, Money::rupees(deposited));
    Theme::setPlain(withdrawalBalance, Money::rupees(me.winnCash));
    Theme::setPlain(cashAmountProgressTxt, Money::percent(deposited, me.cash));
    Theme::setPlain(withdrawalBalanceProgressTxt, Money::percent(me.winnCash, me.cash));
    auto fill = [](QProgressBar* b, double f) { b->setValue(int(std::lround(std::clamp(f, 0.0, 1.0) * 1000))); };
    fill(cashAmountProgress, Money::fraction(deposited, me.cash));
    fill(withdrawalBalanceProgress, Money::fraction(me.winnCash, me.cash));
}

void WalletUI::onButton(const QString& key) {
    if (key == "depositHistory") {
        WalletHistory::open();
    } else if (key == "withdraw") {
        WithdrawalUI::open();
    } else if (key == "transferToFriend") {
        ScreenRegistry::open("transferToFriend");
    } else if (key == "withdrawHistory") {
        Wallet::sendOnce("userWithdrawalHistory", Json::array());
    } else if (key == "transferToFriendHistory") {
        Wallet::sendOnce("cashTransferHistory", Json::array());
    } else if (key == "addMoney") {
        Wallet::sendOnce("checkActivePaymentMethod", Json::array());
    } else if (key == "close") {
        OnClose();
    }
}
