#pragma once
// The record of the current Snake & Ladder table, read from each table snapshot.
#include <QString>

#include "platform/Json.h"

enum class Variant { normal = 0, privateTable = 1 };

struct TableInfo {
    QString _id;
    Variant _variant = Variant::normal;
    int _bagAmount = 0;
    int _minPoint = -100;
    int _maxPoint = 100;
    int maxSeat = 4;
    int minSeat = 2;
    int round = 1;
    bool isPrivate = false;
    bool isPractice = false;  // a friends table for chips (else a play-ground table)
    double boot_amount = 10;

    TableInfo() = default;
    explicit TableInfo(const Json& data);
};

// A seat index the board can draw (0..3); anything else is not a seat.
inline bool validSeat(int si) { return si >= 0 && si < 4; }
