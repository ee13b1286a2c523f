#pragma once
// The lobby's list replies and pushes as records: each is read from its JSON
// once, here, with its defaults, bounds and list caps, and the screens read
// the record.
#include <QString>
#include <optional>
#include <vector>

#include "platform/Json.h"

namespace LobbyReply {
// The most rows a list holds, whatever the server sends.
inline constexpr std::size_t kMaxRows = 200;
// Stakes, prizes and winnings shown in a row: finite and within this, else 0.
inline constexpr double kMaxAmount = 1e15;

// obj[key] when it is a list, else null.
const Json* listOf(const Json& obj, const char* key);
// An amount from obj[key]: `fallback` when missing; 0 when not a finite number within kMaxAmount.
double amountOf(const Json& obj, const char* key, double fallback = 0);
// The rows `read` makes of the items of `list` that are valid, the first kMaxRows of them.
template <typename Row, typename ReadItem>
std::vector<Row> rowsOf(const Json* list, ReadItem read) {
    std::vector<Row> out;
    if (!list) return out;
    int position = 0;
    for (const auto& item : *list) {
        if (out.size() >= kMaxRows) break;
        if (Row r = read(item, position++); r.valid()) out.push_back(std::move(r));
    }
    return out;
}
}  // namespace LobbyReply

// One buddy, or one buddy request in the requests tab.
struct buddiesDetail {
    int index = 0;  // the position in the list + 1
    QString _id;  // "_id": the buddy, or the request
    QString userName;  // "userName"
    QString referralCode;  // "referralCode"
    QString bReferral;  // "bReferral": the ID where the referral code is empty
    QString pp;  // "pp": the picture
    QString s;  // "s": handed back as it came in the answer to a request
    int isOnline = 0;  // "io": 1 when online
    bool valid() const { return true; }
    // The ID shown and copied: the referral code, else "bReferral".
    QString shownId() const { return referralCode.isEmpty() ? bReferral : referralCode; }
    static buddiesDetail from(const Json& item, int position);
};

// "buddyList" and "buddyNotification": the rows are the data itself.
struct BuddyList {
    std::vector<buddiesDetail> rows;  // at most kMaxRows
    static BuddyList from(const Json& data);
};

// "addBuddyReq" (a buddy request) and "inviteWatchingModeUser" (an invitation
// to watch a table): the notice that pops up over the lobby or the table.
struct BuddyNotice {
    QString picture;  // "pp"
    // A buddy request.
    QString s, id, userName;  // "s", "_id", "userName"
    // An invitation.
    int oppSeat = -1;  // "oppSeat": -1 when absent or no seat of a table
    QString tableId, inviteUser, senderUser;  // "tableId", "inviteUser", "senderUser"
    bool isPrivate = false;  // "_ip" == 1
    QString gameType;  // "gameType"
    double stake = 0;  // "bootAmount"
    static BuddyNotice from(const Json& data);
};

// One ranked player of "leaderBoardForGame".
struct LeaderboardRow {
    QString id;  // "_id"
    QString userName;  // "userName"
    QString picture;  // "pp"
    double amount = 0;  // "totalAmount"
    bool valid() const { return true; }
    static LeaderboardRow from(const Json& item, int position = 0);
};

// "leaderBoardForGame": one board and period, best first.
struct Leaderboard {
    QString type = "normal";  // "type": "normal" or "ludo_king_challenges"
    QString subType;  // "subType": "daily", "week" or "month"
    std::vector<LeaderboardRow> rows;  // "historyData", at most kMaxRows
    static Leaderboard from(const Json& data);
};

// One message the server keeps for the player.
struct NotificationRow {
    QString type;  // "type": shown as the title
    QString title;  // "title": shown as the message
    QString created;  // "cd": a date-time text, empty when missing
    bool valid() const { return true; }
    static NotificationRow from(const Json& item, int position = 0);
};

// "getNotificationData".
struct NotificationList {
    std::vector<NotificationRow> rows;  // "PlayerNotofication", at most kMaxRows
    static NotificationList from(const Json& data);
};

// One tutorial video: a row only with an address.
struct VideoRow {
    QString url;  // "URL"
    QString title;  // "title"
    bool hasDescription = false;  // "discription" present
    QString description;  // "discription"
    bool valid() const { return !url.isEmpty(); }
    static VideoRow from(const Json& item, int position = 0);
};

// "getVideoLink".
struct VideoList {
    std::vector<VideoRow> rows;  // the "videoURL" items with an address, at most kMaxRows
    static VideoList from(const Json& data);
};

// A running public Ludo room ("getLiveGameRoom" items, "updateLiveGameRoom").
struct LiveRoom {
    static constexpr int kSeats = 4;  // the most a room seats
    struct Seat {
        QString name;  // "name"
        QString picture;  // "pp"
    };
    QString id;  // "_id"
    bool gone = false;  // "leave"
    bool scoreBased = false;  // "scoreBased"
    bool timeBased = false;  // "timeBased"
    int seats = 2;  // "ms": 2 when missing, 0 (no seat to take) when not 1 to kSeats
    int seated = 0;  // "ap": kSeats (full) when not 0 to kSeats
    int pawns = 0;  // "modeType"
    double stake = 0;  // "bv"
    std::vector<Seat> players;  // the "pi" items with a name, at most kSeats
    // A room to list: one not marked gone.
    bool valid() const { return !gone; }
    bool hasRoom() const { return seated < seats; }
    static LiveRoom from(const Json& data, int position = 0);
};

// "getLiveGameRoom": the rooms still running.
struct LiveRoomList {
    std::vector<LiveRoom> rooms;  // the items not marked gone, at most kMaxRows
    static LiveRoomList from(const Json& data);
};

// One name of the watch-invitation list.
struct InviteRow {
    QString id, userName, picture;  // "_id", "userName", "pp"
    bool online = false;  // "isOnline" == 1
    bool valid() const { return true; }
    static InviteRow from(const Json& item, int position = 0);
};

// The watch-invitation list: the rows are the data itself.
struct InviteList {
    std::vector<InviteRow> rows;  // at most kMaxRows
    static InviteList from(const Json& data);
};

// A play-ground table ("getPlayGroundTableList" items, "pushLiveGameRoom",
// "popLiveGameRoom"): a row only for an object.
struct PlayGroundTable {
    struct Creator {
        QString id, userName, referralCode, picture;  // "_id", "userName", "referralCode", "pp"
    };
    bool isObject = false;
    QString id;  // "_id"
    QString code;  // "privateTableCode"
    QString gameMode;  // "gameMode", shown as it comes
    int pawns = 0;  // "modeType", 0 to 4
    double stake = 0;  // "bv"
    Creator creator;  // "creatore"
    bool valid() const { return isObject; }
    static PlayGroundTable from(const Json& data, int position = 0);
};

// "getPlayGroundTableList": the rows are the data itself.
struct PlayGroundList {
    std::vector<PlayGroundTable> tables;  // at most kMaxRows
    static PlayGroundList from(const Json& data);
};

// One request to join the player's play-ground table.
struct JoinRequest {
    // The request as it came, with its table's "privateTableCode" and "game":
    // sent back with the answer.
    Json data;
    QString userName, referralCode, picture;  // "userName", "referralCode", "pp"
    QString tableId, sender;  // "tbId", "sender": what "removeRequest" names it by
    QString created;  // "cd": when it was asked, a date-time text
    QString code;  // its table's "privateTableCode"
    bool valid() const { return data.is_object(); }
};

// "getTableJoinRequests": the player's tables, each with its "joinRequest" list.
struct JoinRequestList {
    std::vector<JoinRequest> requests;  // of every table, in order, at most kMaxRows
    static JoinRequestList from(const Json& data);
};

// "removeRequest": the request the server took away.
struct RemovedRequest {
    QString tableId, sender;  // "tbId", "sender"
    static RemovedRequest from(const Json& data);
};

// One finished private game of "playWithFriendsGameHistory".
struct HistoryRow {
    static constexpr std::size_t kMaxPlayers = 16;  // players (and winners) a row keeps
    struct Player {
        QString id, name, code, picture;  // "_id", "name" ("userName" for the creator), "referralCode", "pp"
        bool hasCode = false;  // "referralCode" present
    };
    QString id;  // "_id"
    bool isLudo = false;  // "gameMode" present; a Snake & Ladder game has none
    QString gameMode;  // "gameMode"
    int pawns = 0;  // "modeType", 0 to 4
    double stake = 0;  // "bv"
    int seats = 0;  // "ms"
    std::optional<Player> winner;  // "winner" as one object (Snake & Ladder)
    std::vector<QString> winnerIds;  // the ids of "winner" as a list (Ludo)
    std::optional<Player> creator;  // "creatore", when an object
    QString created;  // "cd"
    std::optional<QString> started;  // "gst", when present
    QString code;  // "privateTableCode"
    // The objects of "pi", then of "leaveUser" (only beside a "pi" list).
    std::vector<Player> players;
    bool hasPlayers = false;  // "pi" is a list
    bool valid() const { return true; }
    static HistoryRow from(const Json& data, int position = 0);
};

// "playWithFriendsGameHistory".
struct GameHistory {
    bool playGround = false;  // "data" "playGround"
    bool all = false;  // "data" "all"
    std::vector<HistoryRow> games;  // "History", at most kMaxRows
    static GameHistory from(const Json& data);
};

// "AcceptTableJoinRequest": the creator's answer to a request to join.
struct JoinAnswer {
    bool rejected = false;  // "type" == "Reject"
    QString code;  // "privateTableCode": the table to take a seat at
    static JoinAnswer from(const Json& data);
};

// "collectBonus": a bonus to fly into its balance.
struct CollectedBonus {
    int amount = 0;  // "bonus", a whole number; 0 (nothing to fly) when unreadable
    bool chips = false;  // "type" == "chips"; diamonds otherwise
    static CollectedBonus from(const Json& data);
};
