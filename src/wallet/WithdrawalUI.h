#pragma once
// Manual withdrawal of winning cash to a UPI id.
#include <QPointer>

#include "core/PopupBase.h"

class QLabel;
class QLineEdit;

class WithdrawalUI : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<WithdrawalUI> Inst;
    // One form at a time: a second "withdraw" brings nothing new.
    static WithdrawalUI* open();
    explicit WithdrawalUI(QWidget* layer);

    void onButton(const QString& key) override;
    // Enter in the UPI id, the form's last field, asks for the withdrawal.
    QString enterKey(const QLineEdit* field) const override;
    void CloseUI() { OnClose(); }

    QLabel* withdrawAmount = nullptr;
    QLineEdit *withdrawField = nullptr, *upiField = nullptr;
};
