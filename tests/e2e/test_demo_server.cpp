// The whole program against the demo server, with no script at all: a new
// player signs in, spins the daily wheel and collects the bonus, plays a public match against
// computer players to its results (tapping the dice and a pawn each turn),
// plays again and leaves; and a friend joins the player's private table by
// its code, the two play, the friend leaves, the player wins the pot and finds
// the game in the history.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "ProgramRun.h"
#include "account/LoginUI.h"
#include "account/SigninUI.h"
#include "core/AlertUI.h"
#include "core/Format.h"
#include "core/Read.h"
#include "core/ScreenRegistry.h"
#include "lobby/DashboardUI.h"
#include "lobby/PlayWithFriendsUIHistory.h"
#include "lobby/TableRequest.h"
#include "lobby/WagerUI.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LPlayer.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_MatchMakingPrivate.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/Ludo_WinUI.h"
#include "ludo_online/PinCell.h"
#include "platform/SecretStore.h"
#include "platform/SocketIOClient.h"
#include "wallet/DailyBonusUI.h"
#include "wallet/SpinWheel.h"

namespace {
bool resultsGone() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Ludo_WinUI::Inst.isNull();
}

// One tap the player would make now at the table: the dice when it may be
// rolled, else the marked pawn furthest along. Returns whether it tapped.
bool tapOnce() {
    LPlayUI* t = Ludo_ServerEvents::table();
    if (!t || !t->isMyTurn || t->ispinMoving) return false;
    if (t->isDiceEnable()) {
        QTest::mouseClick(t->dice, Qt::LeftButton);
        return true;
    }
    LPlayer* me = t->seats[0];
    if (!me) return false;
    PinCell* best = nullptr;
    for (const auto& p : me->playerPawns)
        if (p && p->pawnIndicatorObj && (!best || p->_pawn.pawnIndex > best->_pawn.pawnIndex)) best = p;
    if (!best) return false;
    QTest::mouseClick(best, Qt::LeftButton, {}, best->rect().center());
    return true;
}

// Plays the player's turns until `done` holds or `seconds` pass.
bool playUntil(const std::function<bool()>& done, double seconds, int* taps = nullptr) {
    return waitFor(
        [&] {
            if (done()) return true;
            if (tapOnce() && taps) ++*taps;
            return false;
        },
        seconds);
}

// A second player on a link of its own, as another device would be.
struct Friend {
    SocketIOClient link;
    QString token, id;
    int seat = -1;
    std::vector<Json> got;
    Json pawns = Json::array({-1, -1, -1, -1});

    explicit Friend(Peer& server) {
        link.setUrl(QUrl(server.url()));
        link.on("res", [this](const Json& e) { onRes(e); });
        link.open();
    }
    void send(const char* en, const Json& data) {
        link.emitEvent("req", {{"en", en}, {"did", "friend-device"}, {"token", ss(token)}, {"data", data}});
    }
    const Json* last(const std::string& en) const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (enOf(*it) == en) return &*it;
        return nullptr;
    }
    int count(const std::string& en) const {
        int n = 0;
        for (const auto& e : got) n += enOf(e) == en;
        return n;
    }
    static std::string enOf(const Json& e) { return ss(Read::text(e, "en", {})); }
    // The members of `d`'s array `key` that are objects.
    static std::vector<Json> objects(const Json& d, const char* key) {
        std::vector<Json> out;
        const auto it = d.find(key);
        if (it != d.end() && it->is_array())
            for (const auto& v : *it)
                if (v.is_object()) out.push_back(v);
        return out;
    }
    // Plays its own turns simply: a roll, then the first pawn that can take the
    // value the server rolled.
    // Reads the replies as the program does, so an odd one fails the test's
    // waits instead of throwing out of the link.
    void onRes(const Json& e) {
        if (!e.is_object()) return;
        got.push_back(e);
        const auto data = e.find("data");
        const Json d = data != e.end() && data->is_object() ? *data : Json::object();
        const std::string en = enOf(e);
        if (en == "GAME_LOGIN") {
            token = Read::text(e, "token", {});
            id = Read::text(d, "_id", {});
        }
        if (en == "GT")
            for (const auto& p : objects(d, "pi"))
                if (Read::text(p, "_id", {}) == id) seat = Read::integer(p, "si", -1);
        if (en == "UTS" && Read::integer(d, "nt", -1) == seat) {
            for (const auto& p : objects(d, "PiValue"))
                if (Read::integer(p, "si", -1) == seat && p.contains("dvp")) pawns = p["dvp"];
            send("RC", {{"diceValue", 6}, {"si", seat}, {"reRotation", false}});
            return;
        }
        if (en != "AD" || !Read::flag(d, "blankData", false) || Read::integer(d, "si", -1) != seat) return;
        const int v = Read::integer(d, "diceValue", 0);
        if (!pawns.is_array() || pawns.size() != 4) return;
        for (int i = 0; i < 4; ++i) {
            const int at = pawns[size_t(i)].is_number_integer() ? pawns[size_t(i)].get<int>() : -2;
            if ((at == -1 && v == 6) || (at >= 0 && at + v <= 56)) {
                send("MUK", {{"kukari", i}, {"wk", false}});
                break;
            }
        }
    }
};
}  // namespace

TEST(DemoServer, NewPlayerBonusPublicMatchPlayAgainLeave) {
    QTemporaryDir data;
    Peer demo(Peer::demo(data.path()));
    ASSERT_TRUE(demo.ok()) << demo.error().toStdString();
    ProgramRun app(demo);
    app.start();

    // Sign-in with a new number: the server fills the code in itself.
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("LoginUI"); }, 15));
    app.click("login");
    SigninUI* ui = SigninUI::Inst;
    ASSERT_TRUE(ui && waitFor([&] { return ui->isVisible(); }, 3));
    app.type(ui->mobileNumber, "9123456780");
    waitFor([] { return false; }, 0.5);
    app.click("getOtp");
    ASSERT_TRUE(waitFor([&] { return ui->otp->text().size() == 6; }, 10));
    app.click("signIn");
    ASSERT_TRUE(waitFor([&] { return ui->nameAndMailVerify->isVisible(); }, 10));
    app.type(ui->userName, "Asha");
    app.click("register");
    ASSERT_TRUE(waitFor([&] { return DashboardUI::Inst && DashboardUI::Inst->isVisible(); }, 15));
    DashboardUI* dash = DashboardUI::Inst;
    EXPECT_EQ(dash->_userName->text(), "Asha");
    ASSERT_TRUE(waitFor([&] { return dash->playOnlineCount->text() != "Players: 0"; }, 10));

    // A new player's bonus is due: the wheel lands on the server's slot and the collect pays its total.
    ASSERT_TRUE(GS::Inst->session().bonusDue());
    const double before = GS::Inst->session().player().chips, bonus = GS::Inst->session().bonusTotal();
    ASSERT_GT(bonus, 0);
    app.click("dailyBonus");  // the dashboard's Bonus key
    ASSERT_TRUE(waitFor([] { return DailyBonusUI::Inst && DailyBonusUI::Inst->btnSpin->isEnabled(); }, 5));
    waitFor([] { return false; }, 1);
    QTest::mouseClick(DailyBonusUI::Inst->btnSpin, Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return DailyBonusUI::Inst && DailyBonusUI::Inst->collectBtn->isVisible(); }, 15));
    EXPECT_EQ(DailyBonusUI::Inst->Spinner->prizeValue + GS::Inst->session().dayBonus(), bonus);
    app.shot("demo_daily_bonus");
    QTest::mouseClick(DailyBonusUI::Inst->collectBtn, Qt::LeftButton);
    ASSERT_TRUE(
        waitFor([&] { return GS::Inst->session().player().chips == before + bonus && !GS::Inst->session().bonusDue(); },
                10));
    ASSERT_TRUE(waitFor([] { return DailyBonusUI::Inst.isNull(); }, 10));
    ASSERT_TRUE(waitFor([&] { return dash->_userChip->text() == Format::number(before + bonus); }, 5));
    app.shot("demo_dashboard");

    // One pawn home wins: the first preset of the picker, two seats.
    app.click("goti1");
    ASSERT_TRUE(WagerUI::Inst && waitFor([] { return WagerUI::Inst->fade() >= 1.0; }, 10));
    const double stake = WagerUI::Inst->betValue;
    app.click("play");
    ASSERT_TRUE(waitFor([] { return Ludo_MatchMaking::Inst && Ludo_MatchMaking::Inst->isOpened; }, 15));
    ASSERT_TRUE(
        waitFor([] { return Ludo_ServerEvents::Inst && Ludo_ServerEvents::Inst->ludoplayerInfoList.size() == 2; }, 15));
    const Json opponent = Ludo_ServerEvents::Inst->ludoplayerInfoList[1].data;
    EXPECT_EQ(opponent.value("isRobot", 0), 1);
    EXPECT_EQ(opponent.value("name", "").rfind("Bot ", 0), 0u) << opponent.dump();
    waitFor([] { return false; }, 0.4);
    app.shot("demo_waiting");
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("LudoPlay"); }, 20));
    ASSERT_TRUE(
        waitFor([&] { return Ludo_ServerEvents::table() && Ludo_ServerEvents::table()->ludoPotVal == 2 * stake; }, 10));

    // The match, to its results: the player taps; the computer rolls and moves on the server.
    int taps = 0;
    ASSERT_TRUE(playUntil([&] { return taps >= 12 || Ludo_WinUI::Inst; }, 150, &taps));
    if (!Ludo_WinUI::Inst) app.shot("demo_match");
    ASSERT_TRUE(playUntil([] { return Ludo_WinUI::Inst && Ludo_WinUI::Inst->isVisible(); }, 400, &taps))
        << "taps " << taps;
    EXPECT_GT(taps, 2);
    // The next countdown may close the results while the checks below wait.
    const QPointer<Ludo_WinUI> win = Ludo_WinUI::Inst;
    ASSERT_EQ(win->renders.size(), 2u);
    waitFor([] { return false; }, 0.8);
    ASSERT_TRUE(win) << "the results closed before their checks";
    app.shot("demo_results");
    // The winner takes the pot less the commission of the configuration (10 %).
    const double prize = 2 * stake * 0.9;
    const bool won = win->title->isHidden();
    ASSERT_TRUE(
        waitFor([&] { return GS::Inst->session().player().chips == before + bonus - stake + (won ? prize : 0); }, 10))
        << GS::Inst->session().player().chips;
    ASSERT_TRUE(win) << "the results closed before their checks";
    // A first match: the statistics count it once.
    EXPECT_EQ(win->wonGame->text(), won ? "1" : "0");
    EXPECT_EQ(win->loseGame->text(), won ? "0" : "1");

    // Again at the same table: the next countdown closes the results and a turn follows.
    app.click("playAgain");
    ASSERT_TRUE(waitFor(resultsGone, 20));
    ASSERT_TRUE(waitFor(
        [] {
            return Ludo_ServerEvents::table() && Ludo_ServerEvents::table()->isPlaying &&
                   Ludo_ServerEvents::table()->ludoBackBtn->isEnabled();
        },
        30));

    // Leaving through the back button and the leave question.
    QTest::mouseClick(Ludo_ServerEvents::table()->ludoBackBtn, Qt::LeftButton);
    ASSERT_TRUE(
        waitFor([] { return AlertUI::Inst && AlertUI::Inst->shownPanel() == AlertUI::Inst->tableExitAlert; }, 5));
    waitFor([] { return false; }, 0.4);
    app.click("leave");
    ASSERT_TRUE(waitFor([] { return !Ludo_ServerEvents::table(); }, 10));
    ASSERT_TRUE(waitFor([&] { return dash->isVisible(); }, 10));
    EXPECT_EQ(GS::Inst->session().state(), UIState::Dashboard);
}

TEST(DemoServer, FriendJoinsThePrivateTableByItsCode) {
    QTemporaryDir data;
    Peer demo(Peer::demo(data.path()));
    ASSERT_TRUE(demo.ok()) << demo.error().toStdString();

    ProgramRun app(demo);
    // Before the program runs nothing ticks the clock that delivers the links' events.
    const auto pump = [](const std::function<bool()>& pred) { return testenv::pumpUntil(pred, 10); };
    const auto signUp = [&](Friend& f, const char* mobile, const char* name) {
        if (!pump([&] { return f.link.isConnected(); })) return false;
        f.send("generateOtp", {{"mobile", mobile}, {"cCode", "+91"}});
        if (!pump([&] { return f.last("generateOtp"); })) return false;
        const Json otp = f.last("generateOtp")->value(Json::json_pointer("/data/otp"), Json());
        if (!otp.is_string() && !otp.is_number()) return false;
        f.send("GAME_LOGIN", {{"un", name}, {"mobile", mobile}, {"otp", otp}, {"ult", "guest"}});
        return pump([&] { return !f.token.isEmpty(); });
    };
    // The friend signs up on a device of its own; the player signed up earlier on this one.
    QString earlierToken;
    Friend pal(demo);
    ASSERT_TRUE(signUp(pal, "9000011111", "Farah"));
    {
        Friend earlier(demo);
        ASSERT_TRUE(signUp(earlier, "9876500000", "Asha"));
        earlierToken = earlier.token;
        earlier.link.close();
    }

    // The program signs in by itself with the remembered number.
    app.start([&earlierToken](Prefs& p) {
        p.setInt("session", 1);
        p.setString("mobile", "9876500000");
        p.setString(Secrets::kLoginToken, earlierToken);
        p.save();
    });
    ASSERT_TRUE(waitFor([&] { return DashboardUI::Inst && DashboardUI::Inst->isVisible(); }, 20));
    EXPECT_EQ(DashboardUI::Inst->_userName->text(), "Asha");
    const double before = GS::Inst->session().player().chips;

    // What the friends popup sends; the server seats the creator and gives the code.
    const TableRequest req = TableRequest::ludoFriends(200, 2, 1, "classic", "green");
    GS::Inst->SocketHandler_OnSocketEmit(req.eventName(), req.toJson());
    ASSERT_TRUE(waitFor([] { return Ludo_MatchMakingPrivate::Inst && Ludo_MatchMakingPrivate::Inst->isOpened; }, 10));
    const QPointer<Ludo_MatchMakingPrivate> waiting = Ludo_MatchMakingPrivate::Inst;
    const QString code = waiting->roomCode->text();
    ASSERT_EQ(code.size(), 6);
    EXPECT_FALSE(waiting->btnPlay->isVisible());

    pal.send("joinPrivateTable", {{"code", ss(code)}, {"color", "blue"}, {"game", "ludo"}});
    ASSERT_TRUE(waitFor([&] { return waiting && waiting->btnPlay->isVisible(); }, 10));
    EXPECT_EQ(pal.seat, 1);
    ASSERT_GT(waiting->players.size(), 1u);
    ASSERT_TRUE(waiting->players[1]);
    EXPECT_EQ(waiting->players[1]->playersName->text(), "Farah");
    // Colours go round from the creator's: the friend sits opposite, in blue.
    const Json* gt = pal.last("GT");
    ASSERT_TRUE(gt) << "the friend has no table";
    EXPECT_EQ(gt->value(Json::json_pointer("/data/pi/1/color"), Json()), "blue") << gt->dump();
    waitFor([] { return false; }, 0.3);
    app.shot("demo_private_ready");

    app.click("btnPlay");
    ASSERT_TRUE(waitFor([&] { return app.broadcasts.contains("LudoPlay") && pal.count("GameStart") == 1; }, 20));
    // Both take turns for a while; the friend's moves show on the player's board.
    int taps = 0;
    ASSERT_TRUE(playUntil([&] { return pal.count("MUK") >= 4 && taps >= 2; }, 120, &taps));
    app.shot("demo_private_match");

    // The friend leaves mid-match: the player is the last at the table and wins the pot.
    pal.send("leaveTable", Json::object());
    ASSERT_TRUE(waitFor([] { return Ludo_WinUI::Inst && Ludo_WinUI::Inst->isVisible(); }, 20));
    EXPECT_TRUE(Ludo_WinUI::Inst->title->isHidden());  // first place
    ASSERT_TRUE(waitFor([&] { return GS::Inst->session().player().chips == before - 200 + 360; }, 10))
        << GS::Inst->session().player().chips;
    waitFor([] { return false; }, 0.8);
    app.shot("demo_private_results");
    app.click("exit");
    ASSERT_TRUE(waitFor([] { return !Ludo_ServerEvents::table(); }, 10));
    EXPECT_TRUE(waitFor([] { return DashboardUI::Inst && DashboardUI::Inst->isVisible(); }, 10));
    ASSERT_TRUE(waitFor(resultsGone, 5));
    pal.link.close();

    // The game is in the history.
    app.click("tab_playWithFriendsHistory");
    ASSERT_TRUE(
        waitFor([] { return PlayWithFriendsUIHistory::Inst && PlayWithFriendsUIHistory::Inst->rowCount() == 1; }, 10));
    waitFor([] { return false; }, 0.6);
    app.shot("demo_history");
    // Its row opens the full results again.
    app.click("result");
    ASSERT_TRUE(waitFor([] { return Ludo_WinUI::Inst && Ludo_WinUI::Inst->isVisible(); }, 10));
    ASSERT_EQ(Ludo_WinUI::Inst->renders.size(), 2u);
    EXPECT_EQ(Ludo_WinUI::Inst->renders[0]->playerName->text(), "Asha");
}
