#pragma once
// A seated 4-seat online Ludo table and what its server pushes during play:
// turns, dice, moves, scores, balances and chat, each message different from
// the one before. Shared by the link benchmark and the test that counts what
// a delivered event costs, so both see the same stream.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace tablestream {

// The signed-in player's id; the stream seats them at seat 1.
inline const char* kMe = "64f0c2a91e7b3d0012ab0001";

inline Json envelope(const std::string& en, Json data, bool table) {
    Json e = Json::object();
    e["en"] = en;
    if (table) e["game"] = "ludo";
    e["status"] = "success";
    e["data"] = std::move(data);
    return e;
}

// The "GT" that seats four players, the signed-in one among them.
inline Json seatedTable() {
    const char* names[] = {"Aarav", "Me", "Diya Sharma", "ਗੁਰਪ੍ਰੀਤ"};
    const char* colors[] = {"blue", "red", "green", "yellow"};
    Json pi = Json::array();
    for (int si = 0; si < 4; ++si) {
        Json seat = Json::object();
        seat["_id"] = si == 1 ? std::string(kMe) : "64f0c2a91e7b3d0012ab100" + std::to_string(si);
        seat["si"] = si;
        seat["name"] = names[si];
        seat["chips"] = 1000 + 250 * si;
        seat["color"] = colors[si];
        seat["pp"] = "https://img.example/u/" + std::to_string(7000 + si) + ".png";
        seat["dvp"] = Json::array({-1, -1, -1, -1});
        pi.push_back(seat);
    }
    Json data = {{"_id", "6512ab34cd56ef7890112345"},
                 {"ms", 4},
                 {"bv", 10},
                 {"userTurnTimer", 30},
                 {"gameMode", "classic"},
                 {"pi", pi}};
    return envelope("GT", data, true);
}

// `rounds` rounds of play: for each seat in turn a turn, a roll, a move, and
// now and then a score, a balance push and a chat line.
inline std::vector<Json> pushes(int rounds) {
    std::uint32_t seed = 12345;
    auto rnd = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % n);
    };
    const char* lines[] = {"Good luck!", "नमस्ते दोस्तों", "That was close", "ਵਧੀਆ ਖੇਡ", "Hurry up please", "gg"};
    std::vector<std::vector<int>> pawns(4, std::vector<int>(4, -1));
    std::vector<Json> out;
    double chips = 1250;
    for (int round = 0; round < rounds; ++round) {
        for (int si = 0; si < 4; ++si) {
            Json piValue = Json::array();
            for (int s = 0; s < 4; ++s)
                piValue.push_back({{"si", s}, {"dvp", pawns[std::size_t(s)]}, {"Ldv", rnd(7)}, {"homeLock", false}});
            out.push_back(envelope("UTS", {{"nt", si}, {"turnTime", 30}, {"PiValue", piValue}}, true));
            const int dice = 1 + rnd(6);
            out.push_back(envelope("AD", {{"si", si}, {"diceValue", dice}, {"reRotation", false}}, true));
            auto& mine = pawns[std::size_t(si)];
            const int pawn = rnd(4);
            int& at = mine[std::size_t(pawn)];
            at = at < 0 ? (dice == 6 ? 0 : -1) : std::min(56, at + dice);
            out.push_back(
                envelope("MUK", {{"si", si}, {"dv", dice}, {"kukari", pawn}, {"score", rnd(60)}, {"dvp", mine}}, true));
            if (rnd(3) == 0) out.push_back(envelope("KUK", {{"si", si}, {"score", rnd(80)}}, true));
            if (rnd(4) == 0) {
                chips += rnd(2) ? 10 : -10;
                out.push_back(envelope("UC", {{"chips", chips}, {"cash", 12.5 + rnd(100) / 4.0}}, false));
            }
            if (rnd(5) == 0)
                out.push_back(envelope("sendMsg",
                                       {{"si", si},
                                        {"userId", "64f0c2a91e7b3d0012ab100" + std::to_string(si)},
                                        {"msg", lines[rnd(6)]},
                                        {"time", "2027-01-03T07:3" + std::to_string(rnd(10)) + ":00.000Z"}},
                                       false));
        }
    }
    return out;
}

}  // namespace tablestream
