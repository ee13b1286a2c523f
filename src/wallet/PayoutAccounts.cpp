/*
 * Lets a player link a UPI id or bank account and withdraw winnings to it. The payout screen asks
 * for the saved accounts as it opens; Init shows what the reply holds, and OnTabSelect decides
 * which account a withdrawal goes to and whether the button is enabled. New accounts are sent as
 * "addBankDetails", and the screen changes only when the reply reaches OnAddBankDetails. That one
 * reply name also serves the bank form, which closes on it, and the UPI cell, which removes
 * itself. The exchange cell stands apart and sends only its offer's id.
 */
#include "wallet/PayoutAccounts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "platform/Money.h"
#include "wallet/WalletCommon.h"
#include "wallet/WithdrawalHistory.h"

namespace {
// For text that goes on a label or is compared with such text, hence the cut at 80 characters.
// Account numbers for a payout are read with Read::text directly, uncut.
QString text(const Json& d, const char* key) { return Read::text(d, key, "").left(80); }
// Null, an array and {} all count as no bank account.
bool hasEntries(const Json& j) { return j.is_object() && !j.empty(); }
}  // namespace

// ------------------------------------------------------------------ payout screen
WithdrawBankDetailsScreen* WithdrawBankDetailsScreen::open() {
    // An open screen is returned as it is, without asking the server again.
    if (Inst) return Inst;
    auto* w = new WithdrawBankDetailsScreen(MainWindow::lobbyLayer());
    w->PopupBase::open();
    w->panel()->show();
    // Sent after the constructor has subscribed to "userBankDetails", so the reply finds its
    // handler.
    Wallet::sendOnce("userBankDetails", Json::array());
    return w;
}

WithdrawBankDetailsScreen::WithdrawBankDetailsScreen(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("WithdrawBankDetailsScreen");
    addTitleBar(tr("Payout"));
    auto* c = content();
    withdrawAmount = Theme::label({}, panel(), 22, true, Theme::kGreen);
    withdrawAmount->setAlignment(Qt::AlignHCenter);
    c->addWidget(withdrawAmount);
    auto* tabs = new QHBoxLayout;
    // QT_TR_NOOP only marks the names for translation; the tr() in the loop looks them up when the
    // screen is built.
    const char* names[2] = {QT_TR_NOOP("UPI id"), QT_TR_NOOP("Bank account")};
    for (int i = 0; i < 2; ++i) {
        tabButtons[size_t(i)] = Theme::button(tr(names[i]), panel(), Theme::Button::Secondary);
        tabButtons[size_t(i)]->setObjectName(QStringLiteral("tab%1").arg(i));
        // A tab button appears only once its account is known, from Init or OnAddBankDetails.
        tabButtons[size_t(i)]->hide();
        // The index is captured by value: the loop variable is gone by the time of a click.
        connect(tabButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { OnTabSelect(i); });
        tabs->addWidget(tabButtons[size_t(i)]);
        tabObjs[size_t(i)] = new QWidget(panel());
    }
    c->addLayout(tabs);

    auto* up = new QVBoxLayout(tabObjs[0]);
    upiIDLbl = Theme::label(tr("No UPI id linked"), tabObjs[0], 14);
    up->addWidget(upiIDLbl);
    upiGroup = new QWidget(tabObjs[0]);
    auto* ug = new QHBoxLayout(upiGroup);
    upiIdText = Theme::label({}, upiGroup, 15, true);
    ug->addWidget(upiIdText);
    upiGroup->hide();
    up->addWidget(upiGroup);
    btnLinkUPI = Wallet::keyButton(this, "linkUPI", tr("Link UPI id"), false);
    up->addWidget(btnLinkUPI);
    UPIPopup = new QWidget(tabObjs[0]);
    auto* pp = new QVBoxLayout(UPIPopup);
    upiField = Wallet::field(UPIPopup, "upiField", tr("name@bank"), 60);
    pp->addWidget(upiField);
    pp->addWidget(Wallet::keyButton(this, "AddUPI", tr("Save UPI id")));
    UPIPopup->hide();
    up->addWidget(UPIPopup);

    auto* bk = new QVBoxLayout(tabObjs[1]);
    bankNameLbl = Theme::label(tr("No bank account added"), tabObjs[1], 14);
    bankNameText = Theme::label({}, tabObjs[1], 15, true);
    accountNumberText = Theme::label({}, tabObjs[1], 14);
    bankNameText->hide();
    bk->addWidget(bankNameLbl);
    bk->addWidget(bankNameText);
    bk->addWidget(accountNumberText);
    btnAddBank = Wallet::keyButton(this, "addBank", tr("Add bank account"), false);
    bk->addWidget(btnAddBank);
    for (QWidget* t : tabObjs) {
        t->hide();
        c->addWidget(t);
    }
    withdrawField = Wallet::field(panel(), "withdrawField", tr("Amount in rupees"), 12);
    c->addWidget(withdrawField);
    btnWithdraw = Wallet::keyButton(this, "withdraw", tr("Withdraw"));
    // OnTabSelect enables it when the chosen tab has an account to pay to.
    btnWithdraw->setEnabled(false);
    c->addWidget(btnWithdraw);
    c->addWidget(Wallet::keyButton(this, "history", tr("History"), false));

    Theme::setPlain(withdrawAmount, Money::rupees(GS::Inst ? GS::Inst->session().player().winnCash : Money::Cash()));
    ScreenBus::on(this, "userBankDetails", [this](const Json& d, const Json&) { Init(d); });
    ScreenBus::on(this, "addBankDetails", [this](const Json& d, const Json&) { OnAddBankDetails(d); });
    ScreenBus::on(this, "placeWithdrawReuest", [this](const Json& d, const Json&) { onPlaceWithdrawReuest(d); });
    ScreenBus::on(this, "UCash", [this](const Json&, const Json&) {
        // The push is only a signal; the winnings are read from the session, which must be updated
        // before it.
        if (GS::Inst) Theme::setPlain(withdrawAmount, Money::rupees(GS::Inst->session().player().winnCash));
    });
}

void WithdrawBankDetailsScreen::showBank(const Json& bank) {
    // The whole record is kept because a withdrawal needs the full account number, while the label
    // below gets the masked one.
    myBankDetails = bank;
    bankNameLbl->hide();
    bankNameText->show();
    Theme::setPlain(bankNameText, "Ac/- " + text(bank, "bankName"));
    Theme::setPlain(accountNumberText, Wallet::maskedAccount(Read::text(bank, "accountNumber", "")));
    tabButtons[1]->show();
    btnAddBank->hide();
}

void WithdrawBankDetailsScreen::Init(const Json& obj) {
    const Json bank = obj.is_object() && obj.contains("bankDetails") ? obj["bankDetails"] : Json::object();
    // BankDetailsScreen refills its fields from this session copy on "editBankDetails".
    if (GS::Inst) GS::Inst->session().setBankDetails(bank);
    myBankDetails = bank;
    // The bank comes first and UPI second, so UPI wins when both are saved. With a bank record and
    // one UPI id, both tab buttons show, OnTabSelect(1) runs, then OnTabSelect(0), and selectedTab
    // ends at 0.
    if (hasEntries(bank)) {
        showBank(bank);
        OnTabSelect(1);
    }
    const Json upis = obj.is_object() && obj.contains("UPI") ? obj["UPI"] : Json::array();
    // Set before OnTabSelect(0) below, which reads it to enable Withdraw. Only the first id of the
    // list is shown and used.
    hasUpi_ = upis.is_array() && !upis.empty();
    upiIDLbl->setVisible(!hasUpi_);
    upiGroup->setVisible(hasUpi_);
    if (hasUpi_) {
        tabButtons[0]->show();
        Theme::setPlain(upiIdText, Read::valueText(upis[0]).left(80));
        OnTabSelect(0);
    }
    btnLinkUPI->setVisible(!hasUpi_);
    btnAddBank->setVisible(!hasEntries(bank));
}

void WithdrawBankDetailsScreen::OnTabSelect(int i) {
    // Any index but 0 means the bank tab. The chosen tab's button is disabled, which marks it and
    // leaves only the other one to press.
    selectedTab = i == 0 ? 0 : 1;
    tabButtons[0]->setEnabled(i != 0);
    tabButtons[1]->setEnabled(i == 0);
    tabObjs[0]->setVisible(i == 0);
    tabObjs[1]->setVisible(i != 0);
    // Reads hasUpi_ or myBankDetails, so callers must update those before they select a tab;
    // otherwise the button reflects the old account.
    btnWithdraw->setEnabled(i == 0 ? hasUpi_ : hasEntries(myBankDetails));
}

void WithdrawBankDetailsScreen::onButton(const QString& key) {
    if (key == "close") {
        OnClose();
    } else if (key == "linkUPI") {
        OnTabSelect(0);
        UPIPopup->show();
    } else if (key == "addBank") {
        // The form's constructor sets Inst, so a second press while it is open does nothing.
        if (!BankDetailsScreen::Inst) {
            auto* b = new BankDetailsScreen(MainWindow::lobbyLayer());
            b->PopupBase::open();
            b->panel()->show();
        }
    } else if (key == "history") {
        WithdrawalHistory::open();
    } else if (key == "AddUPI") {
        // The id is not shown as linked yet; that waits for the reply handled in OnAddBankDetails.
        const QString upi = upiField->text().trimmed();
        if (upi.isEmpty()) {
            Ui::alert(tr("Please enter your UPI id"), tr("Alert"));
            return;
        }
        Json req = Json::object();
        req["type"] = "UPI";
        req["UPI"] = ss(upi);
        Wallet::sendOnce("addBankDetails", req);
    } else if (key == "withdraw") {
        const auto& me = GS::Inst->session().player();
        // The typed amount is judged against the current winnings. No value back means no request
        // goes out.
        const auto amount = Wallet::withdrawalAmount(withdrawField->text(), me.winnCash);
        if (!amount) return;
        Json req = Json::object();
        req["amount"] = *amount;
        Json bene = Json::object();
        // selectedTab picks the target: 1 pays the stored bank record by account number and IFSC,
        // under the holder's name; otherwise the UPI id is paid, under the player's username.
        if (selectedTab == 1) {
            req["transferMode"] = "banktransfer";
            bene["bankAccount"] = ss(Read::text(myBankDetails, "accountNumber", ""));
            bene["ifsc"] = ss(Read::text(myBankDetails, "IFSC", ""));
            bene["name"] = ss(Read::text(myBankDetails, "accountHolderName", ""));
        } else {
            req["transferMode"] = "upi";
            // Taken from the label, so the id paid is the id on screen.
            bene["vpa"] = ss(upiIdText->text());
            bene["name"] = ss(me.username);
        }
        bene["phone"] = ss(me.mobile);
        bene["email"] = ss(me.email);
        bene["address1"] = "india";
        req["beneDetails"] = bene;
        Wallet::sendOnce("withdrawMoney", req);
    }
}

void WithdrawBankDetailsScreen::onPlaceWithdrawReuest(const Json& obj) {
    // Emptied on the reply, so a second withdrawal needs its amount typed anew.
    withdrawField->clear();
    // The balance is optional. Without it the session and the label keep their figures until a
    // "UCash" push.
    if (GS::Inst && obj.is_object() && obj.contains("balance")) {
        GS::Inst->session().setWinnings(Money::readCash(obj, "balance", GS::Inst->session().player().winnCash));
        Theme::setPlain(withdrawAmount, Money::rupees(GS::Inst->session().player().winnCash));
    }
}

void WithdrawBankDetailsScreen::OnAddBankDetails(const Json& obj) {
    // Only "BANK" and "UPI" matter here. Another type, such as the "RMU" that UPIidCell sends,
    // leaves this screen unchanged.
    const QString type = text(obj, "type");
    if (type == "BANK") {
        const Json bank = obj.is_object() && obj.contains("bankDetails") ? obj["bankDetails"] : Json::object();
        // Must precede OnTabSelect(1): it stores the record which that call checks before enabling
        // Withdraw.
        showBank(bank);
        OnTabSelect(1);
    } else if (type == "UPI") {
        UPIPopup->hide();
        upiField->clear();
        Theme::setPlain(upiIdText, text(obj, "UPI"));
        // Must be set before OnTabSelect(0), or Withdraw would stay disabled for the id just
        // linked.
        hasUpi_ = true;
        upiIDLbl->hide();
        upiGroup->show();
        btnLinkUPI->hide();
        tabButtons[0]->show();
        OnTabSelect(0);
    }
}

// ------------------------------------------------------------------ bank form
BankDetailsScreen::BankDetailsScreen(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("BankDetailsScreen");
    addTitleBar(tr("Bank Account"));
    auto* c = content();
    accounterName = Wallet::field(panel(), "accounterName", tr("Account holder's name"), 60);
    BankName = Wallet::field(panel(), "BankName", tr("Bank name"), 60);
    accountNumber = Wallet::field(panel(), "accountNumber", tr("Account number"), 20);
    reAccountNumber = Wallet::field(panel(), "reAccountNumber", tr("Account number again"), 20);
    ifscCode = Wallet::field(panel(), "ifscCode", tr("IFSC code"), 11);
    // Only the first entry is masked; the repeat stays readable, so the player can check the
    // digits there.
    accountNumber->setEchoMode(QLineEdit::Password);
    for (QLineEdit* f : {accounterName, BankName, accountNumber, reAccountNumber, ifscCode}) c->addWidget(f);
    c->addWidget(Wallet::keyButton(this, "AddBankDetail", tr("Save")));
    // WithdrawBankDetailsScreen listens for the same reply and shows the new account, so this form
    // has only to close.
    ScreenBus::on(this, "addBankDetails", [this](const Json&, const Json&) { onButton("close"); });
}

void BankDetailsScreen::onButton(const QString& key) {
    if (key == "close") {
        OnClose();
    } else if (key == "AddBankDetail") {
        // Checked before the fields, so pressing Save again while a request is out raises no
        // alert.
        if (Wallet::inFlight("addBankDetails")) return;
        // Trimmed, so a field of spaces counts as empty. The first empty one stops the save, and
        // the player sees a single alert.
        for (QLineEdit* f : {accounterName, BankName, accountNumber, reAccountNumber, ifscCode})
            if (f->text().trimmed().isEmpty()) {
                Ui::alert(tr("Please fill all the fileds"), tr("Alert"));
                return;
            }
        // Both sides are trimmed: "1234 " and "1234" match, and the trimmed form is what gets
        // sent.
        if (accountNumber->text().trimmed() != reAccountNumber->text().trimmed()) {
            Ui::alert(tr("Account number not matched"), tr("Alert"));
            return;
        }
        Json bank = Json::object();
        bank["bankName"] = ss(BankName->text().trimmed());
        bank["accountHolderName"] = ss(accounterName->text().trimmed());
        bank["accountNumber"] = ss(accountNumber->text().trimmed());
        // Upper-cased, so "abcd0123456" is sent as "ABCD0123456".
        bank["IFSC"] = ss(ifscCode->text().trimmed().toUpper());
        Json req = Json::object();
        req["bankDetails"] = bank;
        req["type"] = "BANK";
        Wallet::sendOnce("addBankDetails", req);
    } else if (key == "editBankDetails" && GS::Inst) {
        const Json& b = GS::Inst->session().bankDetails();
        accountNumber->setText(Read::text(b, "accountNumber", ""));
        // The repeat is filled as well, so an edit that leaves the number alone passes the match
        // test on saving.
        reAccountNumber->setText(accountNumber->text());
        accounterName->setText(Read::text(b, "accountHolderName", ""));
        BankName->setText(Read::text(b, "bankName", ""));
        ifscCode->setText(Read::text(b, "IFSC", ""));
    }
}

// ------------------------------------------------------------------ cells
UPIidCell::UPIidCell(QWidget* parent) : QFrame(parent) {
    auto* l = new QHBoxLayout(this);
    upiText = Theme::label({}, this, 14, true);
    l->addWidget(upiText, 1);
    removeBtn = Theme::button(tr("Remove"), this, Theme::Button::Danger);
    removeBtn->setObjectName("remove");
    connect(removeBtn, &QPushButton::clicked, this, [this] { OnRemove(); });
    l->addWidget(removeBtn);
}

void UPIidCell::Init(const QString& upi) {
    // Cut at 80 like the text() helper, so the comparison with the reply in OnRemove sees both ids
    // cut the same way.
    upiId = upi.left(80);
    Theme::setPlain(upiText, upiId);
}

void UPIidCell::OnRemove() {
    Json req = Json::object();
    req["UPI"] = ss(upiId);
    req["type"] = "RMU";
    // When sendOnce returns false, the button stays enabled and no handlers are added.
    if (!Wallet::sendOnce("addBankDetails", req)) return;
    // Disabled while the answer is awaited; a reply that is not about this removal, or an error,
    // enables it again.
    removeBtn->setEnabled(false);
    ScreenBus::on(this, "addBankDetails", [this](const Json& d, const Json&) {
        // deleteLater rather than delete, because this handler belongs to the cell and is still
        // running.
        if (text(d, "type") == "RMU" || text(d, "UPI") == upiId) deleteLater();
        else removeBtn->setEnabled(true);
    });
    ScreenBus::onError(this, "addBankDetails", [this](const QString&, const Json&) { removeBtn->setEnabled(true); });
}

WithdrawCell::WithdrawCell(QWidget* parent) : QFrame(parent) {
    auto* l = new QHBoxLayout(this);
    coinTxt = Theme::label({}, this, 16, true);
    priceTxt = Theme::label({}, this, 14);
    l->addWidget(coinTxt);
    l->addWidget(priceTxt, 1);
    auto* b = Theme::button(tr("Exchange"), this);
    connect(b, &QPushButton::clicked, this, [this] {
        Ui::click();
        onTap();
    });
    l->addWidget(b);
}

void WithdrawCell::Init(const Json& obj) {
    // An offer such as id 3, chips 5000, amount 50 shows 50 as rupees and 5000 as chips. A missing
    // number becomes 0.
    id = Read::integer(obj, "id", 0);
    chips = Read::integer(obj, "chips", 0);
    amount = Read::integer(obj, "amount", 0);
    Theme::setPlain(coinTxt, Money::rupees(amount));
    Theme::setPlain(priceTxt, Format::number(chips) + " CHIPS");
}

void WithdrawCell::onTap() {
    Json req = Json::object();
    // Only the id is sent; the chips and the amount on the cell are for display.
    req["id"] = id;
    Wallet::sendOnce("withdrawChips", req);
}

QString WithdrawBankDetailsScreen::enterKey(const QLineEdit* field) const {
    // The key returned is one that onButton understands, so Enter runs the same checks as the
    // button. Other fields give an empty key.
    if (field == withdrawField) return "withdraw";
    return field == upiField ? "AddUPI" : QString();
}

QString BankDetailsScreen::enterKey(const QLineEdit* field) const {
    // Enter in the earlier fields gives no key, so a half-filled form is not submitted from them.
    return field == ifscCode ? "AddBankDetail" : QString();
}
