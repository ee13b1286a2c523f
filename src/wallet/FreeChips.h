#pragma once
// Shown when the player lacks chips for a table: the chips balance, and a way
// to the store. At most one is open; it stays out of the back stack.
#include <QPointer>

#include "core/PopupBase.h"

class QLabel;

class FreeChips : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<FreeChips> Inst;
    explicit FreeChips(QWidget* layer);
    // Opens one under the dashboard unless one is open; returns it.
    static FreeChips* open();

    void onButton(const QString& str) override;
    void onClosePopup() { OnClose(); }
    void getFreeCoins();
    void setBalance(double chips);

    QLabel* userBalance = nullptr;
};
