#pragma once
// The wallet: total, deposited and withdrawable cash with their shares, and
// the way to every money operation and history.
#include <QPointer>

#include "core/PopupBase.h"

class QLabel;
class QProgressBar;

class WalletUI : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<WalletUI> Inst;
    // Opens the wallet unless one is open.
    static WalletUI* open();
    explicit WalletUI(QWidget* layer);

    void onButton(const QString& key) override;
    // Balances from the player record.
    void refresh();

    QLabel *cashBalance = nullptr, *cashAmount = nullptr, *withdrawalBalance = nullptr;
    QLabel *cashAmountProgressTxt = nullptr, *withdrawalBalanceProgressTxt = nullptr;
    QProgressBar *cashAmountProgress = nullptr, *withdrawalBalanceProgress = nullptr;
};
