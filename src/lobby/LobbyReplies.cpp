/*
 * Turns the server's JSON into the records the lobby's screens read, filling in defaults where
 * fields are missing or out of range. Most list replies go through rowsOf, which takes a null list
 * as empty, drops rows that are not valid and stops at the row cap. Join requests, room players
 * and history players have loops of their own, because they need their table's fields or a
 * different cap. No state is kept between calls. The keys are matched exactly as the server spells
 * them, odd spellings included.
 */
#include "lobby/LobbyReplies.h"

#include <cmath>

#include "core/Read.h"
#include "ludo_online/LudoEvents.h"

// The result points into obj, so it must not outlive it. A missing key and a value of another type
// both give null, which rowsOf reads as an empty list.
const Json* LobbyReply::listOf(const Json& obj, const char* key) {
    return obj.is_object() && obj.contains(key) && obj[key].is_array() ? &obj[key] : nullptr;
}

// An amount out of bounds becomes 0 rather than being clamped: 2e15 gives 0, not 1e15. The bound
// is on the absolute value, so negative amounts pass. The fallback goes through the same check.
double LobbyReply::amountOf(const Json& obj, const char* key, double fallback) {
    const double v = Read::number(obj, key, fallback);
    return std::isfinite(v) && std::fabs(v) <= kMaxAmount ? v : 0;
}

buddiesDetail buddiesDetail::from(const Json& item, int position) {
    buddiesDetail d;
    d.index = position + 1;
    d._id = Read::text(item, "_id", "");
    d.userName = Read::text(item, "userName", "");
    d.referralCode = Read::text(item, "referralCode", "");
    d.bReferral = Read::text(item, "bReferral", "");
    d.pp = Read::text(item, "pp", "");
    d.s = Read::text(item, "s", "");
    d.isOnline = Read::integer(item, "io", 0);
    return d;
}

BuddyList BuddyList::from(const Json& data) {
    return {LobbyReply::rowsOf<buddiesDetail>(data.is_array() ? &data : nullptr, buddiesDetail::from)};
}

// Both kinds of notice share this record, so the fields that belong to the other kind simply keep
// their defaults.
BuddyNotice BuddyNotice::from(const Json& data) {
    BuddyNotice n;
    n.picture = Read::text(data, "pp", "");
    n.s = Read::text(data, "s", "");
    n.id = Read::text(data, "_id", "");
    n.userName = Read::text(data, "userName", "");
    // Sent back to the server: a fraction or a number past a table's seats names no seat.
    n.oppSeat = LudoEvent::seatOf(data, "oppSeat", -1);
    n.tableId = Read::text(data, "tableId", "");
    n.inviteUser = Read::text(data, "inviteUser", "");
    n.senderUser = Read::text(data, "senderUser", "");
    n.isPrivate = Read::integer(data, "_ip", 0) == 1;
    n.gameType = Read::text(data, "gameType", "");
    n.stake = LobbyReply::amountOf(data, "bootAmount");
    return n;
}

// The values fill the struct by position, so their order must follow the order of its fields.
LeaderboardRow LeaderboardRow::from(const Json& item, int) {
    return {Read::text(item, "_id", ""), Read::text(item, "userName", ""), Read::text(item, "pp", ""),
            LobbyReply::amountOf(item, "totalAmount")};
}

Leaderboard Leaderboard::from(const Json& data) {
    Leaderboard b;
    b.type = Read::text(data, "type", "normal");
    b.subType = Read::text(data, "subType", "");
    // Rows stay in the order the server sent them; nothing is sorted here.
    b.rows = LobbyReply::rowsOf<LeaderboardRow>(LobbyReply::listOf(data, "historyData"), LeaderboardRow::from);
    return b;
}

NotificationRow NotificationRow::from(const Json& item, int) {
    return {Read::text(item, "type", ""), Read::text(item, "title", ""), Read::text(item, "cd", "")};
}

NotificationList NotificationList::from(const Json& data) {
    return {LobbyReply::rowsOf<NotificationRow>(LobbyReply::listOf(data, "PlayerNotofication"), NotificationRow::from)};
}

VideoRow VideoRow::from(const Json& item, int) {
    VideoRow v;
    v.url = Read::text(item, "URL", "");
    v.title = Read::text(item, "title", "");
    // Kept apart from the text so that a missing description can be told from an empty one.
    v.hasDescription = item.is_object() && item.contains("discription");
    v.description = Read::text(item, "discription", "");
    return v;
}

VideoList VideoList::from(const Json& data) {
    return {LobbyReply::rowsOf<VideoRow>(LobbyReply::listOf(data, "videoURL"), VideoRow::from)};
}

LiveRoom LiveRoom::from(const Json& data, int) {
    LiveRoom r;
    r.id = Read::text(data, "_id", "");
    r.gone = Read::flag(data, "leave", false);
    r.scoreBased = Read::flag(data, "scoreBased", false);
    r.timeBased = Read::flag(data, "timeBased", false);
    // Bad counts close the room instead of opening it. An "ms" of 7 gives 0 seats, and an "ap" of
    // 9 gives 4 seated; either way seated < seats is false and hasRoom says no.
    r.seats = Read::integerIn(data, "ms", 2, 1, kSeats, 0);
    r.seated = Read::integerIn(data, "ap", 0, 0, kSeats, kSeats);
    r.pawns = Read::integerIn(data, "modeType", 0, 0, 4, 0);
    r.stake = LobbyReply::amountOf(data, "bv");
    const Json* list = LobbyReply::listOf(data, "pi");
    if (list)
        for (const auto& p : *list) {
            // The cap counts the players kept, not the entries read: with six entries of which the
            // first two have no name, the other four all fit.
            if (int(r.players.size()) >= kSeats) break;
            // Only a player with a name holds a slot.
            if (!p.is_object() || !p.contains("name")) continue;
            r.players.push_back({Read::text(p, "name", ""), Read::text(p, "pp", "")});
        }
    return r;
}

LiveRoomList LiveRoomList::from(const Json& data) {
    return {LobbyReply::rowsOf<LiveRoom>(data.is_array() ? &data : nullptr, LiveRoom::from)};
}

InviteRow InviteRow::from(const Json& item, int) {
    return {Read::text(item, "_id", ""), Read::text(item, "userName", ""), Read::text(item, "pp", ""),
            Read::integer(item, "isOnline", 0) == 1};
}

InviteList InviteList::from(const Json& data) {
    return {LobbyReply::rowsOf<InviteRow>(data.is_array() ? &data : nullptr, InviteRow::from)};
}

PlayGroundTable PlayGroundTable::from(const Json& data, int) {
    PlayGroundTable t;
    // This alone decides valid(), so items that are not objects never become rows.
    t.isObject = data.is_object();
    t.id = Read::text(data, "_id", "");
    t.code = Read::text(data, "privateTableCode", "");
    t.gameMode = Read::text(data, "gameMode", "");
    t.pawns = Read::integerIn(data, "modeType", 0, 0, 4, 0);
    t.stake = LobbyReply::amountOf(data, "bv");
    if (t.isObject && data.contains("creatore")) {
        const Json& c = data["creatore"];
        t.creator = {Read::text(c, "_id", ""), Read::text(c, "userName", ""), Read::text(c, "referralCode", ""),
                     Read::text(c, "pp", "")};
    }
    return t;
}

PlayGroundList PlayGroundList::from(const Json& data) {
    return {LobbyReply::rowsOf<PlayGroundTable>(data.is_array() ? &data : nullptr, PlayGroundTable::from)};
}

// Flattens the requests of all tables into one list. The cap covers the whole list, not each
// table: after 150 requests from one table, a second table with 80 adds only 50.
JoinRequestList JoinRequestList::from(const Json& data) {
    JoinRequestList l;
    if (!data.is_array()) return l;
    for (const auto& table : data) {
        const Json* list = LobbyReply::listOf(table, "joinRequest");
        if (!list) continue;
        const std::string code = ss(Read::text(table, "privateTableCode", ""));
        const std::string game = ss(Read::text(table, "game", ""));
        for (const auto& item : *list) {
            if (l.requests.size() >= LobbyReply::kMaxRows) return l;
            if (!item.is_object()) continue;
            JoinRequest r;
            // A copy, since the table's code and game are written into it next, replacing any
            // values the request had under those keys. Items that are not objects were skipped
            // above, so setting by key works.
            r.data = item;
            r.data["privateTableCode"] = code;
            r.data["game"] = game;
            r.userName = Read::text(item, "userName", "");
            r.referralCode = Read::text(item, "referralCode", "");
            r.picture = Read::text(item, "pp", "");
            r.tableId = Read::text(item, "tbId", "");
            r.sender = Read::text(item, "sender", "");
            r.created = Read::text(item, "cd", "");
            r.code = QString::fromStdString(code);
            l.requests.push_back(std::move(r));
        }
    }
    return l;
}

// Reads the same two keys as a JoinRequest's tableId and sender, so the pair can be matched
// against the listed requests.
RemovedRequest RemovedRequest::from(const Json& data) {
    return {Read::text(data, "tbId", ""), Read::text(data, "sender", "")};
}

namespace {
// The name's key is a parameter because the creator comes with "userName", the winner and the
// players with "name".
HistoryRow::Player historyPlayer(const Json& p, const char* nameKey) {
    return {Read::text(p, "_id", ""), Read::text(p, nameKey, ""), Read::text(p, "referralCode", ""),
            Read::text(p, "pp", ""), p.is_object() && p.contains("referralCode")};
}

void addPlayers(HistoryRow& row, const Json* list) {
    if (!list) return;
    for (const auto& p : *list) {
        // Checks the row's total, so the cap spans both calls made for one row: 14 from "pi" leave
        // space for 2 from "leaveUser".
        if (row.players.size() >= HistoryRow::kMaxPlayers) return;
        if (p.is_object()) row.players.push_back(historyPlayer(p, "name"));
    }
}
}  // namespace

HistoryRow HistoryRow::from(const Json& data, int) {
    HistoryRow r;
    r.id = Read::text(data, "_id", "");
    r.isLudo = data.is_object() && data.contains("gameMode");
    r.gameMode = Read::text(data, "gameMode", "");
    r.pawns = Read::integerIn(data, "modeType", 0, 0, 4, 0);
    r.stake = LobbyReply::amountOf(data, "bv");
    r.seats = Read::integerIn(data, "ms", 0, 0, 4, 0);
    // The shape of "winner" chooses the field: one object fills winner, a list fills only
    // winnerIds, and anything else leaves both empty.
    if (data.is_object() && data.contains("winner")) {
        const Json& w = data["winner"];
        if (w.is_object()) r.winner = historyPlayer(w, "name");
        if (w.is_array())
            for (const auto& item : w) {
                if (r.winnerIds.size() >= kMaxPlayers) break;
                r.winnerIds.push_back(Read::text(item, "_id", ""));
            }
    }
    if (data.is_object() && data.contains("creatore") && data["creatore"].is_object())
        r.creator = historyPlayer(data["creatore"], "userName");
    r.created = Read::text(data, "cd", "");
    // Stays unset when the key is missing, which differs from a start time that is present but
    // empty.
    if (data.is_object() && data.contains("gst")) r.started = Read::text(data, "gst", "");
    r.code = Read::text(data, "privateTableCode", "");
    const Json* players = LobbyReply::listOf(data, "pi");
    // Tells a missing "pi" from an empty list, as both leave players empty.
    r.hasPlayers = players != nullptr;
    addPlayers(r, players);
    // Those who left count as further players, beside a list of the others only.
    if (players) addPlayers(r, LobbyReply::listOf(data, "leaveUser"));
    return r;
}

GameHistory GameHistory::from(const Json& data) {
    GameHistory h;
    // The two flags sit in a nested "data" object, while the games are read from the top level;
    // without "data" both flags stay false.
    if (data.is_object() && data.contains("data")) {
        const Json& flags = data["data"];
        h.playGround = Read::flag(flags, "playGround", false);
        h.all = Read::flag(flags, "all", false);
    }
    h.games = LobbyReply::rowsOf<HistoryRow>(LobbyReply::listOf(data, "History"), HistoryRow::from);
    return h;
}

// Only the exact text "Reject" marks a refusal; a missing or different type leaves rejected false.
JoinAnswer JoinAnswer::from(const Json& data) {
    return {Read::text(data, "type", "") == "Reject", Read::text(data, "privateTableCode", "")};
}

CollectedBonus CollectedBonus::from(const Json& data) {
    return {Read::integer(data, "bonus", 0), Read::text(data, "type", "") == "chips"};
}
