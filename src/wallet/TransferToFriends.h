#pragma once
// Sending winning cash to another player named by their player ID.
#include <QPointer>
#include <array>

#include "core/PopupBase.h"

class QLineEdit;
class QPushButton;

class TransferToFriends : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<TransferToFriends> Inst;
    static TransferToFriends* open();
    explicit TransferToFriends(QWidget* layer);

    void SelectButtons(int index);
    void onButton(const QString& key) override;
    // Enter sends only from the amount: from the player id it moves on to the amount.
    QString enterKey(const QLineEdit* field) const override;

    static constexpr std::array<int, 6> amountList{100, 200, 500, 1000, 2000, 5000};
    std::array<QPushButton*, 6> amountBtnList{};
    QLineEdit *amountField = nullptr, *transferUserCode = nullptr;
    int amountIndex = 0;
};
