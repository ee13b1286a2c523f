#pragma once
// The deposit history: one row per deposit, newest as the server orders them.
#include <QFrame>
#include <QPointer>
#include <vector>

#include "core/PopupBase.h"
#include "platform/Json.h"

class QLabel;
class QVBoxLayout;

class RecentWalletHistoryCell : public QFrame {
    Q_OBJECT
public:
    explicit RecentWalletHistoryCell(QWidget* parent);
    void Init(const Json& payload);

    QString _id;
    QLabel *credit = nullptr, *balance = nullptr, *wallet = nullptr, *walletLbl = nullptr, *dateTime = nullptr;
    QLabel *profilleObj = nullptr, *diamondObj = nullptr, *cashObj = nullptr;
    // The amount has reached the balance (a pending or refused deposit has not).
    bool credited = false;
};

class WalletHistory : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<WalletHistory> Inst;
    // Opens the history (and asks for its rows) unless one is open.
    static WalletHistory* open();
    explicit WalletHistory(QWidget* layer);

    void Init(const Json& payload);
    void onButton(const QString& key) override;

    QLabel* error = nullptr;
    QVBoxLayout* container = nullptr;
    std::vector<QPointer<RecentWalletHistoryCell>> historyList;
};

namespace Wallet {
// Rows shown at most in one history; the rest are the server's to page.
inline constexpr int kMaxRows = 200;
// A list that scrolls inside a popup card; rows go into the returned layout.
QVBoxLayout* scrollList(PopupBase* owner, QWidget** viewport = nullptr);
}  // namespace Wallet
