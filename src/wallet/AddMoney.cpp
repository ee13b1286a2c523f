/*
 * Takes a deposit amount from a preset or the text field and passes it to one of the ways to pay.
 * Init keeps the server's method record, and onButton reads it when "proceed" arrives: a manual
 * method opens the manual form, otherwise the deposit is registered with the server, provided a
 * payment app and a merchant id are there. The form closes once the amount has been handed on and
 * stays open after an input error, so the player can correct it.
 */
#include "wallet/AddMoney.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Money.h"
#include "platform/UpiPaymentApp.h"
#include "wallet/ManualPayment.h"
#include "wallet/UPIPayment.h"
#include "wallet/WalletCommon.h"

// A picker that is already open is kept and only gets the new record. The base class open is
// called by its qualified name because this static function hides it.
AddMoney* AddMoney::open(const Json& method) {
    AddMoney* a = Inst;
    if (!a) {
        a = new AddMoney(MainWindow::lobbyLayer());
        a->PopupBase::open();
        a->panel()->show();
    }
    a->Init(method);
    return a;
}

AddMoney::AddMoney(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("AddMoney");
    // The server took the deposit's amount: the form is done.
    ScreenBus::on(this, "AMTA", [this](const Json&, const Json&) { OnClose(); });
    addTitleBar(tr("Add Money"));
    auto* c = content();
    c->addWidget(Theme::label(tr("Choose an amount"), panel(), 16, true), 0, Qt::AlignHCenter);
    c->addLayout(Wallet::presetGrid(this, amountList, amountBtnList, [this](int i) { SelectButtons(i); }));
    c->addWidget(Theme::label(tr("or type the amount in rupees"), panel(), 14, false, Theme::kInkSoft));
    amountField = Wallet::field(panel(), "amountField", tr("Amount"), 12);
    amountField->setInputMethodHints(Qt::ImhDigitsOnly);
    c->addWidget(amountField);
    c->addSpacing(Theme::px(6));
    c->addWidget(Wallet::keyButton(this, "proceed", tr("Proceed")));
    // Comes last, since marking a preset needs the buttons and the amount field built above.
    SelectButtons(0);
}

// Anything but an object is replaced by an empty one, so later reads fall back to their defaults.
// The merchant id is handed to UPIPayment here, and onButton checks it there before it registers a
// deposit.
void AddMoney::Init(const Json& obj) {
    data = obj.is_object() ? obj : Json::object();
    method = Read::text(data, "method", "");
    isManual = method == "manual";
    if (!isManual && UPIPayment::Inst) UPIPayment::Inst->adminUpi = Read::text(data, "merchantUPI", "");
}

// An index outside the list is ignored, which keeps amountIndex valid for the unchecked lookup in
// onButton.
void AddMoney::SelectButtons(int index) {
    if (index < 0 || index >= int(amountList.size())) return;
    amountIndex = index;
    Wallet::markPreset(amountBtnList, index, amountField, amountList[size_t(index)]);
}

void AddMoney::onButton(const QString& key) {
    if (key == "close") {
        OnClose();
        return;
    }
    if (key != "proceed" || isClosing()) return;
    // The preset is only the starting value: text in the field overrides it, and text that does
    // not parse stops here instead of falling back to the preset.
    qint64 amount = amountList[size_t(amountIndex)];
    if (!amountField->text().isEmpty()) {
        const auto typed = Money::parseWhole(amountField->text());
        if (!typed) {
            Ui::toast(tr("Please Add Valid Amount"), 2);
            return;
        }
        amount = *typed;
    }
    if (isManual) {
        ManualPayment::open(data, amount);
        OnClose();
        return;
    }
    if (amount <= 0) {
        Ui::toast(tr("Please Add Valid Amount"), 2);
        return;
    }
    if (!UpiPaymentApp::get().available()) {
        // No payment app here: never register a deposit that cannot be paid.
        if (!Read::text(data, "UPI", "").isEmpty()) {
            // Changes a copy, so the stored record keeps the method the server chose.
            Json manual = data;
            manual["method"] = "manual";
            ManualPayment::open(manual, amount);
            Ui::alert(
                tr("UPI payment apps are on your phone. Here you can pay by manual UPI transfer: send the amount, "
                   "then enter the UTR number."),
                tr("Alert"));
            OnClose();
        } else {
            Ui::alert(tr("UPI payment apps are on your phone. Please add money from the phone app, or by manual UPI "
                         "transfer when it is offered."),
                      tr("Alert"));
        }
        return;
    }
    if (!UPIPayment::Inst || UPIPayment::Inst->adminUpi.isEmpty()) {
        Ui::alert(tr("Internal Error, Please Try After Some Time!"), tr("Alert"));
        return;
    }
    Json req = Json::object();
    req["type"] = "merchantUpi";
    req["amount"] = amount;
    // When nothing was sent the form stays open.
    if (Wallet::sendOnce("saveTransactionData", req)) OnClose();
}

QString AddMoney::enterKey(const QLineEdit* field) const { return field == amountField ? "proceed" : QString(); }
