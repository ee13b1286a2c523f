/*
 * Plays the server's side of a match by handing hand-built messages straight to the GS dispatcher.
 * seat() and table() build the payloads, runningMatch() and roll() send the usual sequences, and
 * sent() reads back what the client asked for. The session id is "me", so the seat with that id is
 * the signed-in player's.
 */
#pragma once
// The Snake & Ladder table on a full window, fed with server messages through
// the core dispatcher; requests are read back from the scripted link.
#include <QLabel>
#include <QPushButton>

#include "TestEnv.h"
#include "UiFixture.h"
#include "core/ScreenBus.h"
#include "snakes_ladders/Dice.h"
#include "snakes_ladders/SnakeLadder_GameControl.h"
#include "snakes_ladders/SnakeLadder_MatchMakingPrivate.h"
#include "snakes_ladders/SnakeLadder_PlayUI.h"
#include "snakes_ladders/SnakeLadder_ServerEvents.h"
#include "snakes_ladders/SnakeLadder_WinUI.h"

struct SnakeTableFixture : UiFixture {
    std::unique_ptr<SnakeLadder_ServerEvents> events;

    void SetUp() override {
        UiFixture::SetUp();
        win->resize(450, 800);
        gs->session().setId("me");
        gs->session().setName("Asha");
        events = std::make_unique<SnakeLadder_ServerEvents>();
    }
    void TearDown() override {
        // The results screen is deleted on its own, if there is one, while the events object, the
        // window and the GS still exist.
        if (SnakeLadder_ServerEvents::results()) delete SnakeLadder_ServerEvents::results();
        events.reset();
        UiFixture::TearDown();
    }
    void feed(const std::string& en, const Json& data) {
        gs->SocketHandler_OnSocketResponse(
            Json{{"en", en}, {"game", "SnakesAndLadders"}, {"status", "success"}, {"data", data}});
    }
    void feedError(const std::string& en, const std::string& message) {
        gs->SocketHandler_OnSocketResponse(Json{{"en", en}, {"status", "error"}, {"message", message}});
    }
    std::vector<Json> sent(const QString& en) const {
        std::vector<Json> out;
        for (const auto& s : link->sent)
            if (s.data.value("en", "") == en.toStdString()) out.push_back(s.data["data"]);
        return out;
    }
    static Json seat(const std::string& id, int si, int movePos = -1, const std::string& name = "") {
        Json j = {{"_id", id},     {"si", si}, {"name", name.empty() ? id : name}, {"referralCode", id + "R"},
                  {"chips", 1000}, {"pp", ""}};
        // A negative position leaves the key out, while 0 is sent as a real cell: seat("op", 1)
        // has no movePos, seat("op", 1, 0) has movePos 0.
        if (movePos >= 0) j["movePos"] = movePos;
        return j;
    }
    // A friends table with these players; the creator is "me" unless told.
    static Json table(int ms, const Json& players, const std::string& tst = "", const std::string& creator = "me") {
        Json t = {{"_id", "tb-1"},
                  {"ms", ms},
                  {"bv", 100},
                  {"_ip", 1},
                  {"isPractice", true},
                  {"privateTableCode", "246810"},
                  {"creatore", {{"_id", creator}, {"userName", "Asha"}}},
                  {"pi", players}};
        // "-" is the marker for a table message without the tst key; other values are written as
        // given.
        if (tst != "-") t["tst"] = tst;
        return t;
    }
    static SnakeLadder_PlayUI* screen() { return SnakeLadder_ServerEvents::table(); }
    // Null while no table is open, whereas board() needs an open table.
    static SnakeLadder_MatchMakingPrivate* room() { return screen() ? screen()->waitingRoom : nullptr; }
    static SnakeLadder_GameControl* board() { return screen()->board; }
    // A running two-seat match: me at seat 0, "op" at seat 1, my turn.
    void runningMatch(int myCell = 0, int opCell = 0) {
        // The table message comes first because it brings the seats that the turn message then
        // refers to by index.
        feed("GT", table(2, Json::array({seat("me", 0, myCell), seat("op", 1, opCell)}), "RoundStarted"));
        feed("UTS", {{"nt", 0}, {"turnTime", 30}});
    }
    // movePos is the cell reached, not the step, and nothing here works it out: a 4 rolled from
    // cell 5 is roll(4, 0, 9).
    void roll(int dice, int si, int movePos, bool autoMove = false) {
        feed("rotateDice", {{"dice", dice}, {"si", si}, {"movePos", movePos}, {"autoMove", autoMove}});
    }
    void shot(const QString& name) {
        // Lets pending layout and paint events run so that the picture shows the current state.
        QCoreApplication::processEvents();
        win->grab().save(testenv::artifactDir() + "/" + name + ".png");
    }
};
