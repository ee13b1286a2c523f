/*
 * Takes an amount and a UPI id and sends a request to withdraw winnings. The constructor fills the
 * form from the player's winning cash, and onButton checks the input and sends it. Sending does
 * not close the form; the manualWithdrawReq event does.
 */
#include "wallet/WithdrawalUI.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Money.h"
#include "wallet/WalletCommon.h"

WithdrawalUI* WithdrawalUI::open() { return openOne<WithdrawalUI>(MainWindow::lobbyLayer()); }

WithdrawalUI::WithdrawalUI(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("WithdrawalUI");
    // A withdrawal the server took closes the form (and the wallet beneath it).
    ScreenBus::on(this, "manualWithdrawReq", [this](const Json&, const Json&) { CloseUI(); });
    addTitleBar(tr("Withdraw"));
    auto* c = content();
    c->setSpacing(Theme::px(6));
    c->addWidget(Theme::label(tr("Withdrawable winnings"), panel(), 14, false, Theme::kInkSoft), 0, Qt::AlignHCenter);
    withdrawAmount = Theme::label({}, panel(), 30, true, Theme::kGreen);
    withdrawAmount->setObjectName("withdrawAmount");
    withdrawAmount->setAlignment(Qt::AlignHCenter);
    c->addWidget(withdrawAmount);
    c->addWidget(Theme::label(tr("Amount"), panel(), 14, true));
    withdrawField = Wallet::field(panel(), "withdrawField", tr("Amount in rupees"), 12);
    // Only a hint for on-screen keyboards; other characters can still be entered, so the text is
    // checked when the request is made.
    withdrawField->setInputMethodHints(Qt::ImhDigitsOnly);
    c->addWidget(withdrawField);
    c->addWidget(Theme::label(tr("Your UPI id"), panel(), 14, true));
    upiField = Wallet::field(panel(), "upiField", tr("name@bank"), 60);
    c->addWidget(upiField);
    c->addWidget(
        Wallet::note(tr("Only winnings can be withdrawn. The request is checked before it is paid."), panel(), 12));
    c->addWidget(Wallet::keyButton(this, "withdraw", tr("Withdraw")));
    // Without a session a default amount is used. With 12345 paise won, the heading gets the full
    // sum and the field 12345 / 100 = 123; a negative balance would put 0 in the field.
    const Money::Cash winn = GS::Inst ? GS::Inst->session().player().winnCash : Money::Cash();
    Theme::setPlain(withdrawAmount, Money::rupees(winn));
    // Withdrawals are whole rupees: the field offers every whole rupee won.
    withdrawField->setText(QString::number(std::max<qint64>(0, winn.inPaise() / 100)));
}

void WithdrawalUI::onButton(const QString& key) {
    if (key == "close") {
        OnClose();
        return;
    }
    // A press while the form is closing sends nothing.
    if (key != "withdraw" || isClosing()) return;
    // Read again, as the balance may have changed since the form opened.
    const Money::Cash winn = GS::Inst ? GS::Inst->session().player().winnCash : Money::Cash();
    const auto amount = Wallet::withdrawalAmount(withdrawField->text(), winn);
    // The amount is settled before the UPI id, so the alert below comes only once the amount is
    // accepted.
    if (!amount) return;
    // An id of spaces alone counts as empty.
    const QString upi = upiField->text().trimmed();
    if (upi.isEmpty()) {
        Ui::alert(tr("Please enter your upi"), tr("Alert"));
        return;
    }
    Json req = Json::object();
    req["amount"] = *amount;
    req["u_upi"] = ss(upi);
    req["type"] = "manual";
    Wallet::sendOnce("placeWithdrawRequest", req);
}

QString WithdrawalUI::enterKey(const QLineEdit* field) const { return field == upiField ? "withdraw" : QString(); }
