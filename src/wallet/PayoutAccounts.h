#pragma once
// Payout accounts and direct payouts: the two-tab payout screen (UPI id, bank
// account), the bank-account form, the saved-UPI-id cell and the chips-exchange
// offer cell. No control of the app opens them yet; they open by key.
#include <QFrame>
#include <QPointer>
#include <array>

#include "core/PopupBase.h"
#include "platform/Json.h"

class QLabel;
class QLineEdit;
class QPushButton;

class WithdrawBankDetailsScreen : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<WithdrawBankDetailsScreen> Inst;
    static WithdrawBankDetailsScreen* open();
    explicit WithdrawBankDetailsScreen(QWidget* layer);

    void Init(const Json& obj);
    void OnTabSelect(int i);
    void onButton(const QString& key) override;
    // Enter in the amount withdraws; in the UPI id, links it.
    QString enterKey(const QLineEdit* field) const override;
    void onPlaceWithdrawReuest(const Json& obj);
    void OnAddBankDetails(const Json& obj);

    std::array<QPushButton*, 2> tabButtons{};
    std::array<QWidget*, 2> tabObjs{};
    QPushButton *btnWithdraw = nullptr, *btnAddBank = nullptr, *btnLinkUPI = nullptr;
    QLabel *bankNameText = nullptr, *accountNumberText = nullptr, *upiIdText = nullptr, *bankNameLbl = nullptr;
    QLabel *upiIDLbl = nullptr, *withdrawAmount = nullptr;
    QWidget* upiGroup = nullptr;
    QLineEdit *withdrawField = nullptr, *upiField = nullptr;
    QWidget* UPIPopup = nullptr;
    Json myBankDetails = Json::object();
    int selectedTab = -1;

private:
    void showBank(const Json& bank);
    bool hasUpi_ = false;
};

class BankDetailsScreen : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<BankDetailsScreen> Inst;
    explicit BankDetailsScreen(QWidget* layer);
    void onButton(const QString& key) override;
    // Enter in the last field (the IFSC code) saves the account.
    QString enterKey(const QLineEdit* field) const override;

    QLineEdit *accounterName = nullptr, *accountNumber = nullptr, *reAccountNumber = nullptr, *ifscCode = nullptr,
              *BankName = nullptr;
};

class UPIidCell : public QFrame {
    Q_OBJECT
public:
    explicit UPIidCell(QWidget* parent);
    void Init(const QString& upi);
    void onTap() {}
    // Asks the server to remove the id; the cell goes only when it agrees.
    void OnRemove();

    QString upiId;
    QLabel* upiText = nullptr;
    QPushButton* removeBtn = nullptr;
};

class WithdrawCell : public QFrame {
    Q_OBJECT
public:
    explicit WithdrawCell(QWidget* parent);
    void Init(const Json& obj);
    void onTap();

    QLabel *coinTxt = nullptr, *priceTxt = nullptr;
    int id = 0, amount = 0, chips = 0;
};
