#pragma once
// The online Ludo table on a full window, fed with server messages through the
// core dispatcher; requests are read back from the scripted link.
#include "UiFixture.h"
#include "Wire.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/PinCell.h"

struct LudoTableFixture : UiFixture {
    std::unique_ptr<Ludo_ServerEvents> events;

    void SetUp() override {
        UiFixture::SetUp();
        gs->session().setId("me");
        gs->session().setDiamonds(5);
        events = std::make_unique<Ludo_ServerEvents>();
    }
    void TearDown() override {
        events.reset();
        UiFixture::TearDown();
    }
    // One table message of the Ludo game, its data written as JSON text.
    void feed(const std::string& en, const std::string& data) {
        wire::feed(wire::envelope(en, Json::parse(data), "ludo"));
    }
    std::vector<Json> sent(const QString& en) const { return wire::sent(*link, en); }
    static LPlayUI* table() { return Ludo_ServerEvents::table(); }
    static LPlayer* slot(int k) { return table()->seats[size_t(k)]; }
    static PinCell* pawn(int k, int number) { return slot(k)->playerPawns[size_t(number)].data(); }
    // Two seats: the opponent "op" at seat 0, the signed-in player at seat 1.
    void twoSeats(const std::string& mode, const std::string& myDvp = "[-1,-1,-1,-1]",
                  const std::string& opDvp = "[-1,-1,-1,-1]", const std::string& extra = "") {
        feed("GT", R"({"_id":"t1","ms":2,"bv":10,"userTurnTimer":30,"gameMode":")" + mode + R"(",)" + extra +
                       R"("pi":[{"_id":"op","si":0,"name":"Opponent","chips":100,"color":"blue","dvp":)" + opDvp +
                       R"(},{"_id":"me","si":1,"name":"Me","chips":200,"color":"red","dvp":)" + myDvp + "}]}");
    }
    // A turn for seat `nt` with the positions of both seats.
    void turn(int nt, const std::string& opDvp, const std::string& myDvp, bool myLock = false) {
        feed("UTS", R"({"nt":)" + std::to_string(nt) + R"(,"turnTime":30,"PiValue":[{"si":0,"dvp":)" + opDvp +
                        R"(,"Ldv":0},{"si":1,"dvp":)" + myDvp + R"(,"homeLock":)" + (myLock ? "true" : "false") +
                        R"(,"Ldv":0}]})");
    }
};
