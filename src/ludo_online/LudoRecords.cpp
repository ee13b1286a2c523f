#include "ludo_online/LudoRecords.h"

#include <QStringList>
#include <algorithm>

#include "core/GS.h"
#include "ludo_online/Ludo_ServerEvents.h"

L_TableDetail::L_TableDetail(const Json& obj) {
    _id = GS::STRING_ParseAndGetValue(obj, "_id", "");
    Tournament_id = GS::STRING_ParseAndGetValue(obj, "Tournament_id", "");
    _name = GS::STRING_ParseAndGetValue(obj, "name", "");
    ms = GS::INT_ParseAndGetValue(obj, "ms", 0);
    ap = GS::DOUBLE_ParseAndGetValue(obj, "ap", 0);
    userTurnTimer = GS::DOUBLE_ParseAndGetValue(obj, "userTurnTimer", 0) - 1.5;
    tblBootedAmount = GS::DOUBLE_ParseAndGetValue(obj, "tblBootedAmount", 0);
    bv = GS::DOUBLE_ParseAndGetValue(obj, "bv", 0);
    pv = GS::DOUBLE_ParseAndGetValue(obj, "pv", 0);
    modeType = GS::INT_ParseAndGetValue(obj, "modeType", 0);
    isTournament = GS::BOOL_ParseAndGetValue(obj, "isTournament", false);
    timeBased = GS::BOOL_ParseAndGetValue(obj, "timeBased", false);
    scoreBased = GS::BOOL_ParseAndGetValue(obj, "scoreBased", false);
    gameMode = GS::STRING_ParseAndGetValue(obj, "gameMode", "");
    isPractice = GS::BOOL_ParseAndGetValue(obj, "isPractice", false);
}

LudoPlayerInformation::LudoPlayerInformation(const Json& d) : data(d) {
    _id = GS::STRING_ParseAndGetValue(d, "_id", "");
}

void LUDOPlayerData::SetPlayerData(const Json& obj) {
    userID = GS::STRING_ParseAndGetValue(obj, "_id", "");
    seatIndex = GS::INT_ParseAndGetValue(obj, "si", 0);
    userName = GS::STRING_ParseAndGetValue(obj, "name", "");
    referralCode = GS::STRING_ParseAndGetValue(obj, "referralCode", "");
    userchips = GS::DOUBLE_ParseAndGetValue(obj, "chips", 0);
    userPP = GS::STRING_ParseAndGetValue(obj, "pp", "");
    countryCode = GS::STRING_ParseAndGetValue(obj, "countryCode", "");
    isRobo = GS::INT_ParseAndGetValue(obj, "isRobot", 0) == 1;
    TCount = GS::INT_ParseAndGetValue(obj, "TCount", 0);
}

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

std::optional<PawnPositions> parseDvp(const Json& v) {
    if (!v.is_array() || v.size() < 4) return std::nullopt;
    PawnPositions out{};
    for (int i = 0; i < 4; ++i) {
        const QString text = GS::jsonText(v[i]).trimmed();
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok || n < -1 || n > 57) return std::nullopt;
        out[i] = n;
    }
    return out;
}

LudoTablePlayerInfo::LudoTablePlayerInfo(UserType t)
    : LudoTablePlayerInfo(t, Ludo_ServerEvents::Inst ? Ludo_ServerEvents::Inst->L_Table.gameMode : QString()) {}

LudoTablePlayerInfo::LudoTablePlayerInfo(UserType t, const QString& gameMode) {
    userType = t;
    kukriPos = startPositions(gameMode);
}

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

const QStringList& ludoColorNames() {
    static const QStringList names{"blue", "red", "green", "yellow"};
    return names;
}

int ludoColorIndex(const QString& name) {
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
    const bool isWin = GS::BOOL_ParseAndGetValue(d, "isWin", false);
    const bool win = GS::BOOL_ParseAndGetValue(d, "win", false);
    const int wp = GS::INT_ParseAndGetValue(d, "winPosition", 0);
    if (win && !isWin && wp == 0) return 1;
    return std::max(wp, 0);
}
