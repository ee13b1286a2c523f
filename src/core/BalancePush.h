#pragma once
// The balance pushes as one record: "UC" (chips), "UD" (diamonds) and "UCash"
// (cash, with what moved it). A balance the push carries no number for is
// absent, so the stored balance stays: null, text, a missing key or a number
// out of range never writes 0 over it.
#include <QString>
#include <optional>

#include "platform/Json.h"
#include "platform/Money.h"

struct BalancePush {
    std::optional<double> chips;  // "chips"
    std::optional<double> diamonds;  // "diamond"
    std::optional<Money::Cash> cash;  // "cash"
    QString cause;  // "type": "Deposit", "userWinner", "Withdrawal", "TransferToFriend"...
    Money::Cash moved;  // "actionCash": the amount `cause` moved, 0 when unreadable

    // A movement that counts towards the winnings.
    bool movesWinnings() const { return cause == "userWinner" || cause == "Withdrawal" || cause == "TransferToFriend"; }
    static BalancePush from(const Json& data);
};
