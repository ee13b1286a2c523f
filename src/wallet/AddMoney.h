#pragma once
// Adding money: the amount picker, then the server's chosen way to pay.
#include <QPointer>
#include <array>

#include "core/PopupBase.h"
#include "platform/Json.h"

class QLineEdit;
class QPushButton;

class AddMoney : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<AddMoney> Inst;
    // Opens the picker for the payment-method record unless one is open; Init either way.
    static AddMoney* open(const Json& method);
    explicit AddMoney(QWidget* layer);

    void Init(const Json& obj);
    void SelectButtons(int index);
    void onButton(const QString& key) override;
    // Enter in the amount sends it, as the button does.
    QString enterKey(const QLineEdit* field) const override;

    static constexpr std::array<int, 6> amountList{100, 200, 500, 1000, 2000, 5000};
    std::array<QPushButton*, 6> amountBtnList{};
    QLineEdit* amountField = nullptr;
    int amountIndex = 0;
    Json data = Json::object();
    bool isManual = false;
    QString method;
};
