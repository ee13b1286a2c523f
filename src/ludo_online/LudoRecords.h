#pragma once
// Records of the online Ludo table: the table snapshot's record, the stored
// seat records, the player fields a seat shows, the per-seat path record and
// the pawn record.
#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/Enums.h"
#include "platform/Json.h"

struct BoardCell;

// The phase of a table as the snapshot reports it ("tst").
namespace TableState {
inline const QString Waiting = "";
inline const QString RoundTimerStarted = "RoundTimerStarted";
inline const QString RoundStarted = "RoundStarted";
inline const QString WinnerDeclare = "winnerDeclare";
}  // namespace TableState

struct L_TableDetail {
    QString _id;
    QString Tournament_id;
    QString _name;
    int ms = 0;
    double ap = 0;
    double userTurnTimer = 0;  // the server's value minus 1.5
    double tblBootedAmount = 0;
    double bv = 0;
    double pv = 0;
    int modeType = 0;
    bool isTournament = false;
    bool timeBased = false;
    bool scoreBased = false;
    QString gameMode;
    bool isPractice = false;

    L_TableDetail() = default;
    explicit L_TableDetail(const Json& obj);

    bool isQuick() const { return gameMode == "quick"; }
    bool isClassic() const { return gameMode == "classic"; }
    // The board always has four arms; a seat count the slot formula cannot use
    // (missing, zero, above four) falls back to four.
    int seatCount() const { return ms >= 1 && ms <= 4 ? ms : 4; }
};

// A seated player as stored by the table-event dispatcher; `data` is the
// server's seat record, kept and changed in place.
struct LudoPlayerInformation {
    QString _id;
    Json data;
    LudoPlayerInformation() = default;
    explicit LudoPlayerInformation(const Json& d);
};

struct LudoPlayerProperty {
    QString userID;
    QString userName;
    QString countryCode;
    QString referralCode;
    QString userPP;
    int seatIndex = 0;
    int TCount = 0;
    bool isRobo = false;
    double userchips = 0;
    UserType userType = UserType::Blue;
};

struct LUDOPlayerData : LudoPlayerProperty {
    void SetPlayerData(const Json& obj);
    void ClearPlayerData();
    bool isEmpty() const { return seatIndex == -1; }
};

using PawnPositions = std::array<int, 4>;

// Start positions of a mode: two pawns on the start cell in "quick".
PawnPositions startPositions(const QString& gameMode);
// A seat's "dvp": exactly four whole numbers from -1 to 57, or nothing.
std::optional<PawnPositions> parseDvp(const Json& v);
// The finishing place a seat record or a "PartialWiner" carries: "winPosition",
// or 1 for a plain "win" without a place; 0 when the seat has not finished.
// The snapshot, the finishing event and the results all read a finish this way.
int finishPlace(const Json& d);

struct LudoTablePlayerInfo : LudoPlayerProperty {
    std::vector<const BoardCell*> homePositions;
    std::vector<const BoardCell*> movePositions;
    std::vector<const BoardCell*> homeLockMovePositions;
    PawnPositions kukriPos{-1, -1, -1, -1};
    QColor pawnColor;

    explicit LudoTablePlayerInfo(UserType t);  // mode of the current table
    LudoTablePlayerInfo(UserType t, const QString& gameMode);
};

struct PIN {
    int pawnIndex = -1;
    int pawnNumber = 0;
    int seatIndex = 0;
    UserType pawnType = UserType::Blue;
    QColor pawnColor{0, 0, 0, 0};
    std::vector<const BoardCell*> movePath;  // base cell, then path indices 0..56
    std::vector<const BoardCell*> homeLockMovePath;  // ring indices 0..51

    bool isPawnSafe() const { return isSafeIndex(pawnIndex); }
    static bool isSafeIndex(int pathIndex);
};

// Colour names on the wire, by UserType value.
const QStringList& ludoColorNames();
// Index of a wire colour name; 0 (blue) for anything unknown.
int ludoColorIndex(const QString& name);
QString userTypeName(UserType t);
