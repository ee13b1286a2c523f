/*
 * Fills the table, seat and pawn records from server JSON and holds the small lookups that go with
 * them: start positions, safe cells, colour names and the finishing place. The records are plain
 * values; only the one-argument LudoTablePlayerInfo constructor looks at shared state, the
 * dispatcher's current table.
 */
#include "ludo_online/LudoRecords.h"

#include <QStringList>
#include <algorithm>

#include "core/GS.h"
#include "core/Read.h"
#include "ludo_online/Ludo_ServerEvents.h"

L_TableDetail::L_TableDetail(const Json& obj) {
    _id = Read::text(obj, "_id", "");
    Tournament_id = Read::text(obj, "Tournament_id", "");
    _name = Read::text(obj, "name", "");
    ms = Read::integer(obj, "ms", 0);
    ap = Read::number(obj, "ap", 0);
    // A sent 15 is kept as 13.5.
    userTurnTimer = Read::number(obj, "userTurnTimer", 0) - 1.5;
    tblBootedAmount = Read::number(obj, "tblBootedAmount", 0);
    bv = Read::number(obj, "bv", 0);
    pv = Read::number(obj, "pv", 0);
    modeType = Read::integer(obj, "modeType", 0);
    isTournament = Read::flag(obj, "isTournament", false);
    timeBased = Read::flag(obj, "timeBased", false);
    scoreBased = Read::flag(obj, "scoreBased", false);
    gameMode = Read::text(obj, "gameMode", "");
    isPractice = Read::flag(obj, "isPractice", false);
}

LudoPlayerInformation::LudoPlayerInformation(const Json& d) : data(d) { _id = Read::text(d, "_id", ""); }

void LUDOPlayerData::SetPlayerData(const Json& obj) {
    userID = Read::text(obj, "_id", "");
    // A missing "si" becomes 0, not -1, so isEmpty() is false after this call whatever the record
    // held.
    seatIndex = Read::integer(obj, "si", 0);
    userName = Read::text(obj, "name", "");
    referralCode = Read::text(obj, "referralCode", "");
    userchips = Read::number(obj, "chips", 0);
    userPP = Read::text(obj, "pp", "");
    countryCode = Read::text(obj, "countryCode", "");
    isRobo = Read::integer(obj, "isRobot", 0) == 1;
    TCount = Read::integer(obj, "TCount", 0);
}

// isEmpty() looks at seatIndex alone. The picture and the country get "0" and "IN" rather than
// empty strings, so their text does not tell whether the seat is free.
void LUDOPlayerData::ClearPlayerData() {
    userchips = 0;
    userID.clear();
    userName.clear();
    referralCode.clear();
    userPP = "0";
    seatIndex = -1;
    TCount = 0;
    countryCode = "IN";
}

PawnPositions startPositions(const QString& gameMode) {
    if (gameMode == "quick") return {0, 0, -1, -1};
    return {-1, -1, -1, -1};
}

// One bad entry rejects the whole list, so a caller never gets a half-read set of pawns. Entries
// after the fourth are not looked at.
std::optional<PawnPositions> parseDvp(const Json& v) {
    if (!v.is_array() || v.size() < 4) return std::nullopt;
    PawnPositions out{};
    for (int i = 0; i < 4; ++i) {
        // Whole numbers, as every turn sends them, are read as they are.
        if (v[i].is_number_unsigned()) {
            // Unsigned values must be handled before the signed branch, which would accept them
            // too: 18446744073709551615 read as a signed 64-bit number is -1 and would pass for a
            // pawn at base.
            const std::uint64_t n = v[i].get<std::uint64_t>();
            if (n > 57) return std::nullopt;
            out[i] = int(n);
            continue;
        }
        if (v[i].is_number_integer()) {
            const std::int64_t n = v[i].get<std::int64_t>();
            if (n < -1 || n > 57) return std::nullopt;
            out[i] = int(n);
            continue;
        }
        // What is left, such as the string "12", is parsed as text; "3.5" fails toInt() and
        // rejects the list.
        const QString text = Read::valueText(v[i]).trimmed();
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok || n < -1 || n > 57) return std::nullopt;
        out[i] = n;
    }
    return out;
}

// Before a dispatcher exists the mode is empty, which startPositions() answers with all four pawns
// at base.
LudoTablePlayerInfo::LudoTablePlayerInfo(UserType t)
    : LudoTablePlayerInfo(t, Ludo_ServerEvents::Inst ? Ludo_ServerEvents::Inst->L_Table.gameMode : QString()) {}

LudoTablePlayerInfo::LudoTablePlayerInfo(UserType t, const QString& gameMode) {
    userType = t;
    kukriPos = startPositions(gameMode);
}

// The listed cells are two per arm, 13 apart: 0, 13, 26, 39 and 8, 21, 34, 47. Everything past 50
// is safe too; base, -1, is not.
bool PIN::isSafeIndex(int i) {
    switch (i) {
        case 0:
        case 8:
        case 13:
        case 21:
        case 26:
        case 34:
        case 39:
        case 47:
            return true;
        default:
            return i > 50;
    }
}

// The order is part of the meaning, as ludoColorIndex() returns the position in this list.
const QStringList& ludoColorNames() {
    static const QStringList names{"blue", "red", "green", "yellow"};
    return names;
}

int ludoColorIndex(const QString& name) {
    // The match is case-sensitive: "red" gives 1, but "Red", as userTypeName() spells it, gives 0.
    const int i = ludoColorNames().indexOf(name);
    return i < 0 ? 0 : i;
}

QString userTypeName(UserType t) {
    switch (t) {
        case UserType::Blue:
            return "Blue";
        case UserType::Red:
            return "Red";
        case UserType::Green:
            return "Green";
        case UserType::Yellow:
            return "Yellow";
        default:
            return "None";
    }
}

int finishPlace(const Json& d) {
    const bool isWin = Read::flag(d, "isWin", false);
    const bool win = Read::flag(d, "win", false);
    const int wp = Read::integer(d, "winPosition", 0);
    // {"win": true} alone gives 1, and "winPosition": 3 gives 3. With "isWin" set and no position
    // the result is 0. There is no upper limit here; FinishEvent applies its own.
    if (win && !isWin && wp == 0) return 1;
    return std::max(wp, 0);
}
