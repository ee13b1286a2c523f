/*
 * Lets the player send winnings to another player by ID, with the amount typed or taken from a
 * preset button. SelectButtons records the chosen preset, and "proceed" checks the recipient, then
 * the amount, then the balance, stopping at the first failure with a message. Only a request that
 * passes all three goes to Wallet::sendOnce.
 */
#include "wallet/TransferToFriends.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Money.h"
#include "wallet/WalletCommon.h"

TransferToFriends* TransferToFriends::open() { return openOne<TransferToFriends>(MainWindow::lobbyLayer()); }

TransferToFriends::TransferToFriends(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("TransferToFriends");
    addTitleBar(tr("Transfer to a Friend"));
    auto* c = content();
    c->setSpacing(Theme::px(6));
    const Money::Cash winn = GS::Inst ? GS::Inst->session().player().winnCash : Money::Cash();
    c->addWidget(Theme::label(tr("Winnings you can send: %1").arg(Money::rupees(winn)), panel(), 15, true), 0,
                 Qt::AlignHCenter);
    c->addWidget(Theme::label(tr("Friend's player ID"), panel(), 14, true));
    transferUserCode = Wallet::field(panel(), "transferUserCode", tr("Player ID"), 24);
    c->addWidget(transferUserCode);
    c->addLayout(Wallet::presetGrid(this, amountList, amountBtnList, [this](int i) { SelectButtons(i); }));
    amountField = Wallet::field(panel(), "amountField", tr("Amount"), 12);
    c->addWidget(amountField);
    c->addWidget(Wallet::keyButton(this, "proceed", tr("Send")));
    // Preselects 100, the first preset, so there is an amount to fall back on before any button is
    // pressed.
    SelectButtons(0);
}

void TransferToFriends::SelectButtons(int index) {
    // Keeps amountIndex inside amountList, which onButton indexes without a check of its own.
    if (index < 0 || index >= int(amountList.size())) return;
    amountIndex = index;
    Wallet::markPreset(amountBtnList, index, amountField, amountList[size_t(index)]);
}

void TransferToFriends::onButton(const QString& key) {
    if (key == "close") {
        OnClose();
        return;
    }
    if (key != "proceed" || isClosing()) return;
    qint64 amount = amountList[size_t(amountIndex)];
    const bool typed = !amountField->text().isEmpty();
    // Typed text wins over the preset: with 100 selected and 250 typed, 250 is sent. An empty
    // field means the preset, and text that does not parse is rejected below rather than replaced
    // by it.
    const auto parsed = typed ? Money::parseWhole(amountField->text()) : std::optional<qint64>(amount);
    const QString code = transferUserCode->text().trimmed();
    const QString mine = GS::Inst ? GS::Inst->session().referralCode().trimmed() : QString();
    // Letter case is ignored, so players cannot name themselves by typing their own code
    // differently.
    if (code.isEmpty() || code.compare(mine, Qt::CaseInsensitive) == 0) {
        Ui::toast(tr("Please Enter Valid ID"), 2);
        return;
    }
    if (!parsed || *parsed <= 0) {
        Ui::toast(tr("Please Add Valid Amount"), 2);
        return;
    }
    amount = *parsed;
    const auto& me = GS::Inst->session().player();
    // Compares with winnings only, and an amount equal to them passes. The request's senderBalance
    // carries the cash field instead.
    if (me.winnCash < Money::Cash::whole(amount)) {
        Ui::alert(tr("You don't have enough winning cash to transfer"), tr("Alert"));
        return;
    }
    Json req = Json::object();
    req["referralCode"] = ss(code);
    req["amount"] = amount;
    req["senderBalance"] = Money::toJson(me.cash);
    // Closes only when sendOnce reports success; otherwise the popup stays open with its fields.
    if (Wallet::sendOnce("transferCashToFriend", req)) OnClose();
}

QString TransferToFriends::enterKey(const QLineEdit* field) const {
    return field == amountField ? "proceed" : QString();
}
