// The lobby's rooms fed with server messages as the server sends them: the play
// ground and its join requests, the history, live rooms, buddies, the
// leaderboard, notifications, videos and the rules.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "LobbyFixture.h"
#include "TestEnv.h"
#include "core/Config.h"
#include "core/Language.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/Theme.h"
#include "lobby/BuddiesUI.h"
#include "lobby/LeaderboardUI.h"
#include "lobby/LiveRoomUI.h"
#include "lobby/LobbyEvents.h"
#include "lobby/NotificationScreen.h"
#include "lobby/PlayGroundUI.h"
#include "lobby/PlayWithFriendsUIHistory.h"
#include "lobby/PrivateMessageUI.h"
#include "lobby/VideoUI.h"

namespace {
// Feeds server messages to the lobby's rooms and checks the rows, badges, alerts and requests that
// come of them. The fixture registers the lobby screens and creates the LobbyEvents object, feed
// wraps data in the server's envelope, and a test then reads a screen through its static Inst or
// the requests recorded in link->sent. Animations and countdowns move when the engine is advanced,
// and widgets marked for deletion go when they are flushed, so the order of those calls matters.
// isoAgo takes the real clock and dates a message the given number of seconds back, which gives it
// a chosen age.
QString isoAgo(int seconds) { return QDateTime::currentDateTimeUtc().addSecs(-seconds).toString(Qt::ISODate); }

class LobbyRooms : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        testenv::resetAll();
        // Needs the window, so it is made after the base set-up, and before any message is fed.
        events = new LobbyEvents(win.get());
        provideLobbyScreens();
        gs->session().setId("me");
        Config config;
        // Join requests live for 60 seconds in these tests; the ages and countdowns below are
        // worked out from this value.
        config.rmvReq = 60;
        config.commissionPer = 10;
        gs->setConfig(config);
    }
    // Undoes the set-up in reverse: the events object goes before the base fixture takes down what
    // it was built on.
    void TearDown() override {
        delete events;
        LobbyTest::TearDown();
        testenv::resetAll();
    }
    // Enters at the point where socket replies arrive, so routing is tested too. The status is a
    // success unless a test plays a refusal.
    void feed(const std::string& en, const Json& data, const char* status = "success") {
        gs->SocketHandler_OnSocketResponse(Json{{"en", en}, {"status", status}, {"data", data}});
    }
    // The same screen at the default size and at the small one.
    void shots(const QString& name, double settleFirst = 1) {
        shot(name, settleFirst);
        win->resize(360, 640);
        shot(name + "_small", 0.1);
        // Back to the usual size, so the checks after the pictures see the same layout as those
        // before.
        win->resize(450, 800);
        settle(0.1);
    }
    void shot(const QString& name, double settleFirst = 1) {
        settle(settleFirst);
        // Texts set since the last layout pass are laid out as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        win->grab().save(testenv::artifactDir() + "/lobby_" + name + ".png");
    }
    // Reads the visible labels of one object name, in the order Qt lists the children. isVisibleTo
    // ignores whether the root itself is shown, and a hidden label is left out altogether, so it
    // gives no empty entry.
    static QStringList texts(QWidget* root, const char* name) {
        QStringList out;
        for (auto* l : root->findChildren<QLabel*>(name))
            if (l->isVisibleTo(root)) out << l->text();
        return out;
    }
    QStringList names() const { return link->requestNames(); }
    LobbyEvents* events = nullptr;
};

// The creator is u2 while the fixture's player is "me", so this table can be joined and does not
// count as the player's own.
Json otherTable() {
    return {{"_id", "t-2"},
            {"privateTableCode", "O2"},
            {"modeType", 4},
            {"bv", 100},
            {"creatore", {{"_id", "u2"}, {"userName", "ravi"}}}};
}

// Builds one server reply from pairs of sender and age in seconds. All the requests belong to
// table t1, so only the sender tells them apart.
Json joinRequests(std::initializer_list<std::pair<const char*, int>> senders) {
    Json reqs = Json::array();
    for (const auto& [sender, age] : senders)
        reqs.push_back({{"tbId", "t1"},
                        {"sender", sender},
                        {"userName", std::string("player ") + sender},
                        {"referralCode", "R" + std::string(sender)},
                        {"pp", "2"},
                        {"cd", ss(isoAgo(age))}});
    // The reply is a list of tables, here a single one whose code PG7 covers all its requests.
    return Json::array({{{"privateTableCode", "PG7"}, {"game", "ludo"}, {"joinRequest", reqs}}});
}
}  // namespace

// ------------------------------------------------------------------ join requests
TEST_F(LobbyRooms, RequestsCountDownFromTheirAgeAndExpiredOnesAreNeitherShownNorCounted) {
    // With a life of 60 seconds the ages leave 15, 0, -15 and 50. A request aged exactly 60 has
    // already expired, so a and d remain.
    feed("getTableJoinRequests", joinRequests({{"a", 45}, {"b", 60}, {"c", 75}, {"d", 10}}));
    auto* list = PlayGroundRequestUI::Inst.data();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(gs->session().requestCount(), 2);
    EXPECT_EQ(texts(list, "timer"), (QStringList{"15", "50"}));
    shot("join_requests", 0.5);
    // With the half second taken by the picture, 14.5 seconds have gone: 15 reads 1 and 50 reads
    // 36, the part second not yet counted.
    Engine::get().advance(14);
    EXPECT_EQ(texts(list, "timer"), (QStringList{"1", "36"}));
    // At 15.5 seconds the first request has run out and its row leaves on its own, with no server
    // message.
    Engine::get().advance(1);
    EXPECT_EQ(list->rowCount(), 1);
}

TEST_F(LobbyRooms, RemoveRequestTakesOnlyTheMatchingSenderAndTheBadgeNeverDrifts) {
    // The play ground is opened first because the badge checked below is one of its labels.
    feed("getPlayGroundTableList", Json::array());
    feed("getTableJoinRequests", joinRequests({{"a", 5}, {"b", 5}}));
    auto* list = PlayGroundRequestUI::Inst.data();
    // Both rows carry t1, so a match on the table alone would take the wrong one or both.
    feed("removeRequest", {{"tbId", "t1"}, {"sender", "b"}});
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->cellList[0].sender, "a");
    EXPECT_EQ(gs->session().requestCount(), 1);
    // Sent twice for a sender that is not listed: a count lowered by each message would now read
    // -1 and not 1.
    feed("removeRequest", {{"tbId", "t1"}, {"sender", "zz"}});
    feed("removeRequest", {{"tbId", "t1"}, {"sender", "zz"}});
    EXPECT_EQ(gs->session().requestCount(), 1) << "the rows still waiting are the count";
    EXPECT_EQ(PlayGroundUI::Inst->reqCount->text(), "1");
    // With the request list really gone, the messages that follow have no rows to act on.
    list->closeNow();
    flushDeletes();
    for (int i = 0; i < 3; ++i) feed("removeRequest", {{"tbId", "t9"}, {"sender", "x"}});
    EXPECT_EQ(gs->session().requestCount(), 0);
    // The badge is hidden at 0 and does not show a zero.
    EXPECT_FALSE(PlayGroundUI::Inst->reqCount->isVisibleTo(PlayGroundUI::Inst));
}

TEST_F(LobbyRooms, AnAcceptSeatsTheCreatorOnceAndTheAskerOnItsPush) {
    feed("getTableJoinRequests", joinRequests({{"a", 5}}));
    PlayGroundRequestUI::Inst->findChild<QPushButton*>("accept")->click();
    // One click sends two requests, in this order: the answer to the asker, then the creator's own
    // seat at the table.
    ASSERT_EQ(names(), (QStringList{"AcceptTableJoinRequest", "joinPrivateTable"}));
    // Kept as a copy because it is fed back below as the server's echo.
    const Json sentAccept = link->sent[0].data["data"];
    EXPECT_EQ(sentAccept["type"], "Accept");
    EXPECT_EQ(sentAccept["privateTableCode"], "PG7");
    EXPECT_EQ(sentAccept["sender"], "a");
    // The server's echo to the creator seats nobody again.
    feed("AcceptTableJoinRequest", sentAccept);
    // The echo holds the sender, as the request did; the push that the asker gets next holds only
    // the type and the code.
    EXPECT_EQ(names().count("joinPrivateTable"), 1);
    // The asker hears the accept as a push and takes the seat.
    feed("AcceptTableJoinRequest", {{"type", "Accept"}, {"privateTableCode", "PG8"}});
    ASSERT_EQ(names().count("joinPrivateTable"), 2);
    EXPECT_EQ(link->sent.back().data["data"].dump(), R"({"code":"PG8","game":"ludo"})");
    // A refusal comes under the same message name as an accept, so the type decides whether a seat
    // is asked for.
    feed("AcceptTableJoinRequest", {{"type", "Reject"}, {"privateTableCode", "PG9"}});
    EXPECT_EQ(names().count("joinPrivateTable"), 2);
}

// ------------------------------------------------------------------ play ground
TEST_F(LobbyRooms, PlayGroundOwnTableBlocksCreatingUntilItIsPopped) {
    // The creator's id equals the session id set by the fixture, which makes this the player's own
    // table.
    const Json mine = {{"_id", "t-mine"},
                       {"privateTableCode", "M1"},
                       {"gameMode", "classic"},
                       {"modeType", 4},
                       {"bv", 50},
                       {"creatore", {{"_id", "me"}, {"userName", "asha"}, {"referralCode", "R7X2"}}}};
    const Json other = {{"_id", "t-2"},
                        {"privateTableCode", "O2"},
                        {"gameMode", "quick"},
                        {"modeType", 2},
                        {"bv", 100},
                        {"creatore", {{"_id", "u2"}, {"userName", "ravi"}, {"referralCode", "RV"}}}};
    feed("getPlayGroundTableList", Json::array({other, mine}));
    auto* pg = PlayGroundUI::Inst.data();
    ASSERT_TRUE(pg);
    // Rows keep the order of the reply. A modeType of 2 reads "2 Goti" and 4 reads "Full".
    EXPECT_EQ(texts(pg, "goti"), (QStringList{"2 Goti", "Full"}));
    EXPECT_FALSE(pg->btnBetNow->isEnabled());
    shot("play_ground");
    // A refill replaces the rows.
    feed("getPlayGroundTableList", Json::array({other, mine}));
    // The same two tables sent again must give 2 rows, not 4.
    EXPECT_EQ(pg->rowCount(), 2);
    feed("popLiveGameRoom", {{"_id", "t-mine"}});
    // With the player's own table gone, creating is allowed again although another table is still
    // listed.
    EXPECT_TRUE(pg->btnBetNow->isEnabled());
    // This removes the last row, and the message for an empty list takes its place.
    feed("popLiveGameRoom", {{"_id", "t-2"}});
    EXPECT_TRUE(pg->errorMsg->isVisibleTo(pg));
    feed("pushLiveGameRoom", other);
    EXPECT_EQ(pg->rowCount(), 1);
    // Pushes alone never grow the list past its cap.
    for (std::size_t i = 0; i < LobbyReply::kMaxRows + 20; ++i) {
        // Each push needs an id of its own so that it counts as a new table and not as one already
        // listed.
        Json t = other;
        t["_id"] = "p" + std::to_string(i);
        feed("pushLiveGameRoom", t);
    }
    // One row was there and the cap plus 20 were pushed, yet the list ends exactly at the cap.
    EXPECT_EQ(pg->rowCount(), int(LobbyReply::kMaxRows));
}

TEST_F(LobbyRooms, PlayGroundHeaderShowsThePlayerAndTheRowsTheirCreators) {
    // 125050 paise are 1250.50 rupees, shown below with a thousands comma and no currency sign.
    gs->session().setCash(Money::Cash::paise(125050));
    // A picture still on its way: the default one shows meanwhile.
    gs->session().setPicture("http://127.0.0.1:9/pictures/asha.png");
    feed("getPlayGroundTableList", Json::array({otherTable()}));
    auto* pg = PlayGroundUI::Inst.data();
    ASSERT_TRUE(pg);
    // Checked right after the reply: the picture label must not be empty while the real picture is
    // still loading.
    EXPECT_FALSE(pg->profilePic->pixmap().isNull());
    gs->session().setPicture("3");
    EXPECT_EQ(pg->_userName->text(), "Asha") << "the first word, upper-cased";
    EXPECT_EQ(pg->_userId->text(), "ID :R7X2");
    EXPECT_EQ(pg->_userCash->text(), "1,250.50");
    EXPECT_EQ(pg->_userDiamond->text(), "12");
    // Changed with the list open and no new reply, so only the session's own change can update the
    // header.
    gs->session().setDiamonds(30);
    EXPECT_EQ(pg->_userDiamond->text(), "30") << "the header follows the balances";
    EXPECT_FALSE(pg->profilePic->pixmap().isNull());
    gs->session().setPicture({});
    EXPECT_FALSE(pg->profilePic->pixmap().isNull()) << "no picture of their own: the default one";
    EXPECT_EQ(texts(pg, "boot"), QStringList{"100"});
    pg->findChild<QPushButton*>("profileBtn")->click();
    EXPECT_EQ(names(), QStringList{"userProfile"});
    // The id is that of the table's creator, not of the player who clicks.
    EXPECT_EQ(link->sent.back().data["data"].dump(), R"({"userId":"u2"})");
    EXPECT_FALSE(pg->JoinNow->isVisible()) << "the picture asks for the profile, not to join";
    shots("play_ground_header");
}

// Every key the list handles has a control that reaches it.
TEST_F(LobbyRooms, PlayGroundMenuAndFooterReachEveryKey) {
    QStringList opened;
    for (const char* key : {"wallet", "addMoney", "profile", "setting", "diamonds", "notification", "friendrequest"})
        ScreenRegistry::provide(key, [&opened, key](const Json&) { opened << key; });
    feed("getPlayGroundTableList", Json::array());
    auto* pg = PlayGroundUI::Inst.data();
    // One row for each control. Footer tabs are numbered from 1 here and -1 means that none is
    // chosen; a null in opens or sends means that nothing of that kind may happen.
    struct Case {
        const char* control;
        const char* opens;  // a screen by key, or
        const char* sends;  // a request
        int footer;  // the footer tab selected after it
        const char* payload = nullptr;  // the request's data
    };
    // The order matters, since all rows run on the same open list: the first opens the menu, the
    // menu entries need it open, and closeMenu ends it before the other tabs are tried.
    const Case cases[] = {
        {"footer_menu", nullptr, nullptr, 1},
        {"menu_profile", "profile", nullptr, 1},
        {"menu_addMoney", "addMoney", nullptr, 1},
        {"menu_WithdrawalHistory", nullptr, "userWithdrawalHistory", 1, "[]"},
        {"menu_diamonds", "diamonds", nullptr, 1},
        {"menu_friendrequest", "friendrequest", nullptr, 1},
        {"menu_notification", "notification", nullptr, 1},
        {"menu_setting", "setting", nullptr, 1},
        {"closeMenu", nullptr, nullptr, -1},
        {"footer_video", nullptr, "getVideoLink", 2},
        {"footer_playWithFriendsHistory", nullptr, "playWithFriendsGameHistory", 3, R"({"playGround":true})"},
        {"footer_wallet", "wallet", nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Both records are emptied so that each row sees only the effect of its own click.
        opened.clear();
        link->sent.clear();
        auto* b = pg->findChild<QPushButton*>(c.control);
        ASSERT_TRUE(b);
        b->click();
        EXPECT_EQ(opened, c.opens ? QStringList{c.opens} : QStringList());
        EXPECT_EQ(names(), c.sends ? QStringList{c.sends} : QStringList());
        // The empty case is ruled out first, because a failed check above does not stop the test
        // and back() needs an element.
        if (c.payload && !link->sent.empty()) {
            EXPECT_EQ(link->sent.back().data["data"].dump(), c.payload);
        }
        EXPECT_EQ(pg->footerIndex(), c.footer);
        EXPECT_EQ(pg->MenuUI->isVisible(), c.footer == 1);
        // The buttons are indexed from 0 and the tabs from 1, hence i + 1. The chosen tab's button
        // is disabled and its selected picture shows; for the rest it is the other way round.
        for (int i = 0; i < PlayGroundUI::kFooterTabs; ++i) {
            EXPECT_EQ(pg->footerBtns[i]->isEnabled(), i + 1 != c.footer) << i;
            EXPECT_EQ(pg->footerBtnsSelected[i]->isVisibleTo(pg), i + 1 == c.footer) << i;
        }
        if (c.footer == 1) shots("play_ground_menu", 0.3);
    }
    // Another tab closes the list of the one before.
    feed("getVideoLink", Json::array({{{"URL", "https://example.org/v"}, {"title", "How to"}}}));
    // The tab's click only sends the request; the list opens once the answer has come.
    ASSERT_TRUE(PopupBase::showing(VideoUI::Inst));
    pg->findChild<QPushButton*>("footer_playWithFriendsHistory")->click();
    EXPECT_FALSE(PopupBase::showing(VideoUI::Inst));
    // Closing a tab's screen leaves the footer with no tab chosen.
    for (const char* tab : {"footer_video", "footer_playWithFriendsHistory"}) {
        SCOPED_TRACE(tab);
        settle();
        pg->findChild<QPushButton*>(tab)->click();
        // Turned into a std::string because comparing two C strings with == would compare
        // addresses.
        if (std::string(tab) == "footer_video") {
            feed("getVideoLink", Json::array({{{"URL", "https://example.org/v"}, {"title", "How to"}}}));
            ASSERT_TRUE(PopupBase::showing(VideoUI::Inst));
            VideoUI::Inst->OnClose();
        } else {
            // The reply carries playGround back, as the request of this tab sent it.
            feed("playWithFriendsGameHistory", {{"data", {{"playGround", true}}}, {"History", Json::array()}});
            ASSERT_TRUE(PopupBase::showing(PlayWithFriendsUIHistory::Inst));
            PlayWithFriendsUIHistory::Inst->OnClose();
        }
        EXPECT_EQ(pg->footerIndex(), -1);
    }
}

TEST_F(LobbyRooms, TheCreatorChoosesLudoShowsCashAndStepsToTheStake) {
    gs->session().setCash(Money::Cash::whole(300));
    auto* c = PlayGroundBetNow::open();
    // The game step and the stake step have balance labels of their own, and both are filled from
    // the start, the hidden one too.
    for (QLabel* l : {c->chips, c->chips1}) EXPECT_EQ(l->text(), "Cash ₹300");
    for (QLabel* l : {c->diamonds, c->diamonds1}) EXPECT_EQ(l->text(), "12");
    EXPECT_TRUE(c->gamePopup->isVisibleTo(c));
    EXPECT_FALSE(c->betPopup->isVisibleTo(c));
    // The second game is not on offer: the click answers with a toast and must leave Ludo as the
    // choice.
    c->gamebtn[1]->click();
    EXPECT_EQ(toastShown(), "Comming Soon");
    EXPECT_EQ(c->game, "ludo");
    EXPECT_FALSE(c->gamebtn[0]->isEnabled()) << "Ludo stays chosen";
    EXPECT_TRUE(c->gamebtn[1]->isEnabled());
    shots("play_ground_creator_game", 0.5);
    c->findChild<QPushButton*>("gameNext")->click();
    EXPECT_FALSE(c->gamePopup->isVisibleTo(c));
    EXPECT_TRUE(c->betPopup->isVisibleTo(c));
    // The label on the stake step follows the session while it is open. 27525 paise read 275.25,
    // whereas the whole 300 above was shown without decimals.
    gs->session().setCash(Money::Cash::paise(27525));
    EXPECT_EQ(c->chips1->text(), "Cash ₹275.25");
}

TEST_F(LobbyRooms, AJoinRequestIsConfirmedOnlyWhenTheServerTookIt) {
    const Json other = {{"_id", "t-2"},
                        {"privateTableCode", "O2"},
                        {"modeType", 4},
                        {"bv", 100},
                        {"creatore", {{"_id", "u2"}, {"userName", "ravi"}}}};
    feed("getPlayGroundTableList", Json::array({other}));
    auto* pg = PlayGroundUI::Inst.data();
    pg->findChild<QPushButton*>("btnJoin")->click();
    ASSERT_TRUE(pg->JoinNow->isVisible());
    pg->onButton("confirm");
    ASSERT_EQ(names(), QStringList{"requestToJoinPrivateTable"});
    EXPECT_EQ(link->sent[0].data["data"].dump(), R"({"tbId":"t-2","game":"ludo"})");
    // Sending alone confirms nothing. The alert waits for the server's reply, an empty object
    // here.
    EXPECT_FALSE(alert()->isOpen());
    feed("requestToJoinPrivateTable", Json::object());
    EXPECT_TRUE(alert()->isOpen());
}

TEST_F(LobbyRooms, EachJoinAnswerSaysItOnceHoweverOftenThePlayerConfirmed) {
    feed("getPlayGroundTableList", Json::array({otherTable()}));
    auto* pg = PlayGroundUI::Inst.data();
    // Three rounds of join and confirm give three requests. If each round added a listener of its
    // own, one reply would raise three alerts.
    for (int i = 0; i < 3; ++i) {
        pg->findChild<QPushButton*>("btnJoin")->click();
        pg->onButton("confirm");
    }
    ASSERT_EQ(names().count("requestToJoinPrivateTable"), 3);
    // Counts the alert's entries on the back stack, so an alert raised twice for one reply shows
    // up there although only one is seen.
    const auto alertsRaised = [&] {
        return std::count_if(gs->screenUIStack.begin(), gs->screenUIStack.end(),
                             [&](const QPointer<QObject>& e) { return e == alert(); });
    };
    for (int reply = 1; reply <= 2; ++reply) {
        SCOPED_TRACE(reply);
        feed("requestToJoinPrivateTable", Json::object());
        EXPECT_TRUE(alert()->isOpen());
        EXPECT_EQ(alertsRaised(), 1) << "one answer, one alert";
        // Closed and settled, so the next reply is judged from a state with no alert open.
        alert()->CloseAlert();
        settle();
    }
    // A request for one of my tables is no answer to mine.
    feed("requestToJoinPrivateTable", {{"tbId", "t-mine"}, {"sender", "u5"}});
    // This message names a table and a sender, unlike the empty object that answers the player's
    // own request.
    EXPECT_FALSE(alert()->isOpen());
}

TEST_F(LobbyRooms, AnyAnswerToAJoinRequestClosesTheList) {
    for (const char* type : {"Reject", "Accept"}) {
        SCOPED_TRACE(type);
        // Opened anew in each round, since the answer in the round before closed it.
        feed("getPlayGroundTableList", Json::array({otherTable()}));
        ASSERT_TRUE(PopupBase::showing(PlayGroundUI::Inst));
        feed("AcceptTableJoinRequest", {{"type", type}, {"privateTableCode", "O2"}});
        settle();
        EXPECT_FALSE(PlayGroundUI::Inst);
        // An accept also asks for the seat, while a refusal only closes the list.
        EXPECT_EQ(names().count("joinPrivateTable"), type == std::string("Accept") ? 1 : 0);
        // Emptied so that the next round counts only its own requests.
        link->sent.clear();
    }
}

// The lists hand over to another screen or a table; the back key keeps working after them.
TEST_F(LobbyRooms, TheBackKeyWorksAfterTheListsHandOver) {
    // Each case leaves the list in its own way and says how many back presses are needed to close
    // what it left open: one for the creator, none after an accept, when both lists are gone.
    struct Case {
        const char* name;
        std::function<void()> handOver;
        int pressesToEmpty;  // presses that close what the hand-over left open
    };
    const Case cases[] = {
        {"create a table: the creator replaces the list",
         [&] { PlayGroundUI::Inst->findChild<QPushButton*>("betNow")->click(); }, 1},
        {"accept a request: both lists close",
         [&] {
             // The request list opens on top of the play ground, so the accept has two lists to
             // close.
             feed("getTableJoinRequests", joinRequests({{"a", 5}}));
             settle();
             PlayGroundRequestUI::Inst->findChild<QPushButton*>("accept")->click();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the session in the dashboard state, where a back press with nothing left open is
        // expected to ask about quitting.
        gs->session().setState(UIState::Dashboard);
        feed("getPlayGroundTableList", Json::array({otherTable()}));
        settle();
        c.handOver();
        settle();
        for (int i = 0; i < c.pressesToEmpty; ++i) {
            backKey();
            settle();
            // This press must close the screen left open and go no further.
            EXPECT_FALSE(quitQuestionShown());
        }
        EXPECT_FALSE(PopupBase::showing(PlayGroundBetNow::Inst));
        backKey();
        settle();
        EXPECT_TRUE(quitQuestionShown()) << "no dead entry swallows the press";
        alert()->CloseAlert();
        settle();
        // Whatever the quit alert left behind is dropped, so the next case counts its presses from
        // an empty stack.
        gs->screenUIStack.clear();
    }
}

TEST_F(LobbyRooms, TheCreatorsPlayerCountsFollowTheServer) {
    auto* c = PlayGroundBetNow::open();
    for (const char* en : {"getLiveUserCount", "getLiveUserCountFromDB"}) {
        SCOPED_TRACE(en);
        // The two messages carry different numbers, 7 and 9, so the second cannot pass on text
        // left by the first.
        const int classic = en == std::string("getLiveUserCount") ? 7 : 9;
        feed(en, {{"playWithFriend", {{"classic", classic}, {"popular", 3}, {"quick", 1}}}});
        EXPECT_EQ(c->counts[0]->text(), "Players: " + QString::number(classic));
        EXPECT_EQ(c->counts[1]->text(), "Players: 3");
        EXPECT_EQ(c->counts[2]->text(), "Players: 1");
    }
    // In the player's language.
    Language::choose(GameLanguage::Hindi);
    // Counts sent after the change have to use the new language's pattern with the number filled
    // in.
    feed("getLiveUserCount", {{"playWithFriend", {{"classic", 2}, {"popular", 3}, {"quick", 1}}}});
    EXPECT_EQ(c->counts[0]->text(), QString::fromUtf8("खिलाड़ी: 2"));
    // The language outlasts this test, and later tests compare English texts.
    Language::choose(GameLanguage::English);
}

TEST_F(LobbyRooms, TheCreatorSendsThePlayGroundTableAndItsCloseShowsTheList) {
    gs->session().setCash(Money::Cash::whole(300));
    auto* c = PlayGroundBetNow::open();
    settle(0.5);
    // The stake field is still empty, so the step is refused and an alert explains it.
    c->onButton("betNext");
    EXPECT_TRUE(alert()->isOpen()) << "no stake";
    alert()->CloseAlert();
    // 50 lies within the cash of 300 set above, so the same key now leads on to the modes.
    c->bootAmount->setText("50");
    c->onButton("betNext");
    EXPECT_TRUE(c->modePopup->isVisibleTo(c));
    c->OnSelectMode(2);  // quick forces one pawn
    // Index 2 is red, the same numbering as in the Ludo friends popup.
    c->OnSelectPawnColor(2);
    shot("play_ground_creator");
    c->OnPlayOptionsClick();
    ASSERT_EQ(names(), QStringList{"createPrivateTable"});
    // Compared as a whole, key order included. isPractice is false here, whereas the Snakes &
    // Ladders friends table sends true.
    EXPECT_EQ(link->sent[0].data["data"].dump(),
              R"({"bv":50,"ms":2,"modeType":1,"_ip":1,"gameType":"privateTable","gameMode":"quick","game":"ludo",)"
              R"("isPractice":false,"scoreBased":false,"timeBased":false,"gameTimer":300,"color":"red"})");
    // The first creator ended with its request, so the close key is tried on a newly opened one.
    auto* again = PlayGroundBetNow::open();
    again->onButton("close");
    EXPECT_EQ(names().last(), "getPlayGroundTableList");
}

// ------------------------------------------------------------------ history
TEST_F(LobbyRooms, HistoryRowsReadAsTheServerMeansThem) {
    // History dates are shown in local time, so the zone is fixed to make the expected texts hold
    // on any machine. The C library takes up the change at tzset.
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    const Json ludo = Json::parse(R"({"_id":"g1","gameMode":"populer","bv":500,"modeType":2,"ms":2,
        "winner":[{"_id":"x"},{"_id":"me"}],"cd":"2024-03-05T14:07:00Z","privateTableCode":"RC1",
        "creatore":{"_id":"c1","userName":"creator","referralCode":"CR","pp":"1"},
        "pi":[{"_id":"c1","name":"creator","referralCode":"CR"},{"_id":"p2","name":"first","referralCode":"F1"},
              {"_id":"p3","name":"second","referralCode":"S2"}]})");
    // read works on the row and the player's id alone, so the texts can be checked without
    // building any widget.
    auto v = PlayWithFriendsUIHistoryCell::read(HistoryRow::from(ludo), "me");
    EXPECT_EQ(v.mode, "Populer");
    // The stake and the pawns share one text: a bv of 500 and a modeType of 2 give "500 2 Goti".
    EXPECT_EQ(v.pawns, "500 2 Goti");
    // The winners come as a list here, and the player is the second of them.
    EXPECT_TRUE(v.won);
    // 14:07 UTC plus the zone's 5 hours 30 is 19:37, shown as 07:37 PM.
    EXPECT_EQ(v.date, "05-03-2024 \n 07:37 PM");
    EXPECT_EQ(v.sDate, "");
    // The creator takes one place and ms 2 leaves one more. p2 and p3 both want it, and the later
    // one stays.
    ASSERT_EQ(v.players.size(), 2u);
    EXPECT_EQ(v.players[1].id, "p3") << "two seats show the last listed opponent";
    // A differently shaped record: the winner is a single object and not a list, and there is no
    // game mode, creator or date.
    const Json snake = Json::parse(R"({"_id":"g2","bv":10,"ms":4,"winner":{"_id":"w","name":"winner",
        "referralCode":"W1"},"pi":[{"_id":"a","referralCode":"A"},{"_id":"b","referralCode":"B"}],
        "leaveUser":[{"_id":"c","referralCode":"C"},{"_id":"d","referralCode":"D"}]})");
    v = PlayWithFriendsUIHistoryCell::read(HistoryRow::from(snake), "me");
    // Without a game mode the game's name is split over two texts, the first part after the stake
    // and the rest in the place of the mode.
    EXPECT_EQ(v.pawns, "10 Snake");
    EXPECT_EQ(v.mode, "& Ladder");
    // With no creator in the record, the row goes under the winner's name.
    EXPECT_EQ(v.name, "winner");
    EXPECT_FALSE(v.won);
    ASSERT_EQ(v.players.size(), 4u) << "three opponent slots, leavers among them";
    // The opponent places go to a and b first and then to c, the first who left; d finds none
    // free.
    EXPECT_EQ(v.players[3].id, "c");
    // The zone is handed back and read in again, so tests that follow see the machine's own time.
    qunsetenv("TZ");
    tzset();

    feed("playWithFriendsGameHistory", {{"data", {{"playGround", true}}}, {"History", Json::array({ludo, snake})}});
    auto* h = PlayWithFriendsUIHistory::Inst.data();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->title->text(), "Play Ground History");
    shot("history");
    feed("playWithFriendsGameHistory", {{"data", {{"all", true}}}, {"History", Json::array({ludo})}});
    EXPECT_EQ(h->rowCount(), 1) << "a second reply replaces the rows";
    // Each picture asks for its own player's profile.
    flushDeletes();
    // The flush before this removes the replaced rows; without it their buttons would be counted
    // too. One row with two seats has two pictures.
    auto buttons = h->findChildren<QPushButton*>("profileBtn");
    ASSERT_EQ(buttons.size(), 2);
    buttons[1]->click();
    EXPECT_EQ(link->sent.back().data["data"].dump(), R"({"userId":"p3"})");
    h->findChild<QPushButton*>("result")->click();
    // The result button asks by the game's id, not by a player's.
    EXPECT_EQ(link->sent.back().data["data"].dump(), R"({"_id":"g1"})");
}

TEST_F(LobbyRooms, HistoryAsksOnlyForPlayersItKnowsAndShowsTheStart) {
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    // The player is in the list of players here and there is no creator, so only p9 is left to
    // show as an opponent.
    const Json noCreator = Json::parse(R"({"_id":"g3","gameMode":"classic","bv":50,"modeType":4,"ms":2,
        "winner":[{"_id":"me"}],"cd":"2024-03-05T14:07:00Z","gst":"2024-03-05T13:50:00Z","privateTableCode":"RC3",
        "pi":[{"_id":"me","name":"asha","referralCode":"R7X2"},{"_id":"p9","name":"ravi","referralCode":"RV"}]})");
    const Json withCreator = Json::parse(R"({"_id":"g4","gameMode":"quick","bv":10,"modeType":1,"ms":2,
        "cd":"2024-03-05T14:07:00Z","creatore":{"_id":"c1","userName":"creator","referralCode":"CR"},
        "pi":[{"_id":"p2","name":"first","referralCode":"F1"}]})");
    feed("playWithFriendsGameHistory", {{"History", Json::array({noCreator, withCreator})}});
    // The zone can be restored at once, because the rows were given their texts while the reply
    // was handled.
    qunsetenv("TZ");
    tzset();
    auto* h = PlayWithFriendsUIHistory::Inst.data();
    ASSERT_TRUE(h);
    // 13:50 UTC plus 5 hours 30 is 19:20. The second row has no gst, and its label is absent, not
    // blank.
    EXPECT_EQ(texts(h, "sDate"), QStringList{"Started: 05-03-2024 07:20 PM"}) << "only the row with a start";
    // The row without a creator keeps its ID label with nothing after the colon.
    EXPECT_EQ(texts(h, "idTxt"), (QStringList{"ID: ", "ID: CR"}));
    EXPECT_EQ(texts(h, "nametxt"), (QStringList{"", "creator"}));
    QStringList asked;
    // Clicks every picture button and keeps what was asked, so a button too many would show as an
    // extra entry.
    for (auto* b : h->findChildren<QPushButton*>("profileBtn")) {
        b->click();
        asked << QString::fromStdString(link->sent.back().data["data"].dump());
    }
    EXPECT_EQ(asked, (QStringList{R"({"userId":"p9"})", R"({"userId":"c1"})", R"({"userId":"p2"})"}))
        << "the creator-less row's main picture asks for nobody";
    // Two rows but one main picture: the row without a creator has none.
    EXPECT_EQ(h->findChildren<QLabel*>("profile").size(), 1);
}

// ------------------------------------------------------------------ live rooms
TEST_F(LobbyRooms, LiveRoomsKeepTheirListCurrent) {
    // The prize is stake times seats less the percentage: 100 * 4 = 400, less 10% is 360. Below,
    // 15 * 2 = 30 less 3 is 27, and 33.5 * 2 with nothing taken off is 67.
    EXPECT_EQ(LiveRoomUI::prizeText(100, 4, 10), "Winning ₹360");
    EXPECT_EQ(LiveRoomUI::prizeText(15, 2, 10), "Winning ₹27");
    EXPECT_EQ(LiveRoomUI::prizeText(33.5, 2, 0), "Winning ₹67");
    auto* l = LiveRoomUI::open();
    EXPECT_EQ(names(), QStringList{"getLiveGameRoom"});
    // Builds a room of four seats where ap says how many are taken, and leave marks a room that is
    // to go.
    const auto room = [](const char* id, int ap, bool leave = false) {
        return Json{{"_id", id},
                    {"leave", leave},
                    {"modeType", 4},
                    {"ms", 4},
                    {"ap", ap},
                    {"bv", 100},
                    {"pi", Json::array({{{"name", "ravi"}, {"pp", "1"}}, {{"name", "mina"}, {"pp", "2"}}})}};
    };
    feed("getLiveGameRoom", Json::array({room("r1", 2), room("r2", 4), room("r3", 1, true)}));
    // r3 is marked as leaving, so it is dropped even from the first list.
    EXPECT_EQ(l->rowCount(), 2);
    // Only r2 has as many players as seats, so only its row shows the label of a game under way.
    EXPECT_EQ(texts(l, "onGoingText"), QStringList{"Runnig"});
    feed("updateLiveGameRoom", room("r9", 4));
    EXPECT_EQ(l->rowCount(), 2) << "an unknown full room is not added";
    feed("updateLiveGameRoom", room("r4", 1));
    ASSERT_EQ(l->cellList.size(), 3u);
    // An unknown room with free seats is added, and it goes to the top of the list.
    EXPECT_EQ(l->cellList[0]._id, "r4");
    shot("live_rooms");
    // A known room marked as leaving is removed, whatever its number of players.
    feed("updateLiveGameRoom", room("r1", 2, true));
    feed("updateLiveGameRoom", room("r2", 2, true));
    feed("updateLiveGameRoom", room("r4", 2, true));
    EXPECT_EQ(l->rowCount(), 0);
    EXPECT_TRUE(l->errorMsg->isVisibleTo(l));
    // Updates of rooms it does not hold never grow the list past its cap.
    for (std::size_t i = 0; i < LobbyReply::kMaxRows + 20; ++i)
        feed("updateLiveGameRoom", room(("n" + std::to_string(i)).c_str(), 1));
    // The list was empty before the loop, so the cap plus 20 new rooms must stop at the cap.
    EXPECT_EQ(l->rowCount(), int(LobbyReply::kMaxRows));
}

TEST_F(LobbyRooms, ARoomRefilledInPlaceShowsOnlyItsNewSeats) {
    auto* l = LiveRoomUI::open();
    // The number of players is taken from the seats given, so the two always agree in these
    // messages.
    const auto room = [](Json seated) {
        return Json{{"_id", "r1"}, {"modeType", 2}, {"ms", 4}, {"ap", int(seated.size())}, {"bv", 100}, {"pi", seated}};
    };
    feed("getLiveGameRoom", Json::array({room(Json::array({{{"name", "ravi"}}, {{"name", "mina"}}}))}));
    // The id is the same as before, so the existing row is filled again: two players give way to
    // one.
    feed("updateLiveGameRoom", room(Json::array({{{"name", "zoya"}}})));
    // The old labels are only marked for deletion by the refill; before the flush the search below
    // could still find them.
    flushDeletes();
    ASSERT_EQ(l->cellList.size(), 1u);
    QStringList shown;
    // Hidden labels are read as well, so anything left over from the first filling would be
    // caught.
    for (auto* label : l->cellList[0].frame->findChildren<QLabel*>()) shown << label->text();
    EXPECT_TRUE(shown.contains("zoya"));
    EXPECT_FALSE(shown.contains("ravi")) << shown.join(", ").toStdString();
    EXPECT_FALSE(shown.contains("mina"));
    EXPECT_EQ(shown.count("2 Goti"), 1) << "one column of room details, not two";
}

// A table that opens takes the screen from every lobby popup, whichever game it is.
TEST_F(LobbyRooms, ATableOpeningClosesTheLobbyPopups) {
    for (const char* game : {"ludo", "SnakesAndLadders"}) {
        SCOPED_TRACE(game);
        // Two popups are opened, so the test shows that all of them go and not just the one in
        // front.
        LiveRoomUI::open();
        feed("getPlayGroundTableList", Json::array({otherTable()}));
        ASSERT_TRUE(PopupBase::showing(LiveRoomUI::Inst));
        ASSERT_TRUE(PopupBase::showing(PlayGroundUI::Inst));
        // Another table message changes nothing.
        ScreenBus::raiseTable(game, Json{{"en", "JT"}, {"game", game}, {"data", Json::object()}});
        // JT comes on the same channel, so the popups have to look at the message and not merely
        // at its arrival.
        EXPECT_TRUE(PopupBase::showing(LiveRoomUI::Inst));
        ScreenBus::raiseTable(game, Json{{"en", "GT"}, {"game", game}, {"data", Json::object()}});
        flushDeletes();
        EXPECT_FALSE(LiveRoomUI::Inst);
        EXPECT_FALSE(PlayGroundUI::Inst);
        // The closed popups must leave no entry on the back stack either, or a later back press
        // would be spent on nothing.
        EXPECT_TRUE(gs->screenUIStack.empty());
    }
    // The play-ground list asked for after a friends table was made stays shut while the table is open.
    for (const char* answer : {"ludoTableOpen", "snakeTableOpen"}) {
        SCOPED_TRACE(answer);
        // The answer is registered for this object, which ends with each round. The last check of
        // the test relies on no answer being left.
        QObject table;
        ScreenRegistry::answer(&table, answer, [] { return true; });
        feed("getPlayGroundTableList", Json::array({otherTable()}));
        EXPECT_FALSE(PlayGroundUI::Inst);
    }
    feed("getPlayGroundTableList", Json::array({otherTable()}));
    EXPECT_TRUE(PlayGroundUI::Inst) << "no table: the list opens";
}

// ------------------------------------------------------------------ private messages
TEST_F(LobbyRooms, PrivateMessagesSlideUpAndDownAndSendNothing) {
    ASSERT_TRUE(ScreenRegistry::open("privateMessage", {{"toSi", 2}}));
    // A guarded pointer turns null if the panel is deleted, so the checks below cannot read a dead
    // one unnoticed.
    QPointer<PrivateMessageUI> p = PrivateMessageUI::Inst.data();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->_toSi, 2);
    EXPECT_TRUE(gs->screenUIStack.empty()) << "the panel keeps off the back stack";
    // The panel starts below at its lower position, before any time has passed.
    EXPECT_EQ(p->popUp->y(), p->bottomRef());
    Engine::get().advance(0.3);
    // Opening takes 0.6 seconds, so 0.3 seconds bring the dimming to one half.
    EXPECT_NEAR(p->ValueUpdateAlpha(), 0.5, 0.05);
    EXPECT_LT(p->popUp->y(), p->bottomRef());
    // 0.61 seconds in all: the small extra puts the clock past the end, so the values are final.
    Engine::get().advance(0.31);
    EXPECT_DOUBLE_EQ(p->ValueUpdateAlpha(), 1.0);
    EXPECT_EQ(p->popUp->y(), p->topRef());
    shots("private_message", 0);
    // The stake chips: the amount as a plain number; a tap uses one up.
    ASSERT_EQ(p->stakes.size(), std::size(PrivateMessageUI::kStakes));
    EXPECT_EQ(p->stakes[1]->valueText->text(), "50");
    // A chip can be given another amount after it was built, and its text has to follow.
    p->stakes[0]->Init(250);
    EXPECT_EQ(p->stakes[0]->amount, 250);
    EXPECT_EQ(p->stakes[0]->valueText->text(), "250");
    p->stakes[0]->btn->click();
    EXPECT_FALSE(p->stakes[0]->btn->isEnabled());
    // Using up one chip leaves the others open to taps.
    EXPECT_TRUE(p->stakes[1]->btn->isEnabled());
    p->onButton("gift");
    Engine::get().advance(1);
    EXPECT_TRUE(p->isVisible()) << "another key only clicks";
    for (const char* key : {"close", "send", "all"}) {
        SCOPED_TRACE(key);
        // The panel is hidden and not deleted on closing, so the same object comes back for each
        // of the three keys.
        ASSERT_EQ(PrivateMessageUI::OpenScreen(1), p.data()) << "the same panel every time";
        // Longer than the 0.6 seconds of the opening, so the way down starts from the top.
        Engine::get().advance(0.7);
        p->findChild<QPushButton*>(key)->click();
        Engine::get().advance(0.5);
        EXPECT_EQ(p->popUp->y(), p->bottomRef()) << "down in half a second";
        EXPECT_TRUE(p->isVisible()) << "while the dimming still fades";
        // The slide takes 0.5 seconds but the dimming 0.6, so 0.1 of 0.6 is still left: 1/6.
        EXPECT_NEAR(p->ValueUpdateAlpha(), 1.0 / 6, 0.05);
        // Past 0.6 seconds the dimming is over as well, and only then is the panel hidden.
        Engine::get().advance(0.11);
        EXPECT_FALSE(p->isVisible());
        EXPECT_DOUBLE_EQ(p->ValueUpdateAlpha(), 0.0);
    }
    EXPECT_EQ(requestCount(), 0);
    EXPECT_EQ(p->container->findChildren<PrivateChatRend*>().size(), 0) << "no message reaches the panel";
    PrivateChatRend row(p->container);
    // The row is given a message with text and still shows none.
    row.InitMsg(Json{{"msg", "hi"}});
    EXPECT_TRUE(row.msgtext->text().isEmpty());
}

// ------------------------------------------------------------------ buddies
TEST_F(LobbyRooms, BuddyTabsFillOnlyFromTheirOwnReplies) {
    // The three differ in where their code stands: ravi has a referralCode, mina a bReferral and
    // zoya neither, which leaves her label with nothing after "ID: ".
    const Json three = Json::parse(R"([{"_id":"b1","userName":"ravi","referralCode":"RV","io":1},
        {"_id":"b2","userName":"mina","bReferral":"MB","io":0},{"_id":"b3","userName":"zoya","io":0}])");
    press(dash->button("tab_buddies"));
    EXPECT_EQ(names(), QStringList{"buddyList"});
    EXPECT_EQ(dash->selectedFooter(), 1);
    feed("buddyList", three);
    auto* b = BuddiesUI::Inst.data();
    ASSERT_TRUE(b);
    EXPECT_EQ(texts(b, "id"), (QStringList{"ID: RV", "ID: MB", "ID: "}));
    shot("buddies");
    b->onButton("online");
    feed("buddyList", three);
    // The reply is the same for both tabs. The online tab keeps only entries with an io of 1, here
    // just ravi.
    EXPECT_EQ(b->rowCount(), 1);
    b->onButton("request");
    // The online tab's reply arriving late does not fill the requests tab.
    feed("buddyList", three);
    // The requests tab is filled by buddyNotification alone; taking buddyList would list friends
    // as if they were requests.
    EXPECT_EQ(b->rowCount(), 0);
    EXPECT_TRUE(b->findChildren<QPushButton*>("accept").isEmpty());
    feed("buddyNotification", Json::parse(R"([{"_id":"q1","userName":"new","s":"S1"}])"));
    EXPECT_EQ(b->rowCount(), 1);
    EXPECT_FALSE(b->errorMsg->isVisibleTo(b));
    b->findChild<QPushButton*>("accept")->click();
    // The answer takes s and _id from the row it stands in.
    EXPECT_EQ(link->sent.back().data["data"].dump(), R"({"accepted":1,"s":"S1","_id":"q1"})");
    // The row goes with the click, before the server has answered.
    EXPECT_EQ(b->rowCount(), 0);
    // Another footer tab closes the buddies.
    press(dash->button("tab_video"));
    settle(1);
    EXPECT_FALSE(BuddiesUI::Inst);
    // The footer keeps the video tab chosen although the buddies closed after it was pressed.
    EXPECT_EQ(dash->selectedFooter(), 2);
}

// The requests tab never ends blank: an empty, refused or missing answer says there are none.
TEST_F(LobbyRooms, AnEmptyRequestsTabSaysSo) {
    // Each case is one way in which the answer can come to nothing; all of them must end in the
    // same message.
    struct Case {
        const char* name;
        std::function<void()> answer;
    };
    const Case cases[] = {
        {"an empty list", [this] { feed("buddyNotification", Json::array()); }},
        {"no data", [this] { feed("buddyNotification", Json()); }},
        {"a refusal", [this] { feed("buddyNotification", Json(), "error"); }},
        {"no answer", [] { Engine::get().advance(BuddiesUI::kAnswerWait + 0.1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This key opens the buddies on the requests tab, which asks for its list at once.
        ScreenRegistry::open("friendrequest");
        auto* b = BuddiesUI::Inst.data();
        ASSERT_TRUE(b);
        ASSERT_EQ(names().last(), "buddyNotification");
        // The wait has to look different from an empty answer, so the message stays away until
        // then.
        EXPECT_FALSE(b->errorMsg->isVisibleTo(b)) << "nothing said before the answer";
        c.answer();
        EXPECT_TRUE(b->errorMsg->isVisibleTo(b));
        EXPECT_EQ(b->errorMsg->text(), "No Requests");
        // It stands in the middle of the empty list, not under it.
        QCoreApplication::processEvents();
        const QWidget* view = b->container->parentWidget();
        // Subtracting two global positions gives the message's middle within the view, whatever
        // widgets lie between the two.
        const QPoint middle = b->errorMsg->mapToGlobal(b->errorMsg->rect().center()) - view->mapToGlobal(QPoint());
        // A tenth of the view's height either way still counts as the middle.
        EXPECT_NEAR(middle.y(), view->height() / 2, view->height() / 10);
        // Really deleted, so the next case opens a new screen and not one that already shows the
        // message.
        b->closeNow();
        flushDeletes();
    }
}

TEST_F(LobbyRooms, NoticesOfRequestsAndInvitations) {
    feed("addBuddyReq", {{"userName", "ravi"}, {"s", "S9"}, {"_id", "q9"}, {"pp", ""}});
    // Notices have no static Inst to read, so they are looked up by type under the window.
    auto cells = win->findChildren<BuddyReqCell*>();
    ASSERT_EQ(cells.size(), 1);
    shot("buddy_notice");
    Engine::get().advance(10.5);
    // The notice deletes itself later, so it is flushed before the window is searched for it.
    flushDeletes();
    EXPECT_TRUE(win->findChildren<BuddyReqCell*>().isEmpty()) << "gone after 10 s";
    feed("inviteWatchingModeUser",
         {{"senderUser", "mina"}, {"tableId", "tbl-7"}, {"gameType", "normal"}, {"_ip", 1}, {"bootAmount", 1900}});
    auto* invite = win->findChild<BuddyReqCell*>();
    ASSERT_TRUE(invite);
    // The _ip of 1 in the message is what makes the text speak of a private table.
    EXPECT_TRUE(invite->msgTxt->text().contains("PRIVATE"));
    invite->onButton("acceptinvitereq1");
    // The tableId of the invitation goes back under another key, tbid, with the name of the player
    // who sent it.
    EXPECT_EQ(link->sent.back().data["data"].dump(), R"({"userName":"mina","tbid":"tbl-7"})");
}

// A notice grows in; a buddy request shrinks away, an invitation slides back up.
TEST_F(LobbyRooms, NoticesGrowInAndGoTheirOwnWay) {
    // The two kinds share the way in and differ in the way out, which slidesBack says; each is
    // closed with its own answer key.
    struct Case {
        const char* name;
        const char* en;
        Json data;
        const char* answer;
        bool slidesBack;
    };
    const Case cases[] = {
        {"buddy request", "addBuddyReq", {{"userName", "ravi"}, {"s", "S9"}, {"_id", "q9"}}, "declinebuddyreq", false},
        {"watch invitation",
         "inviteWatchingModeUser",
         {{"senderUser", "mina"}, {"tableId", "t7"}, {"gameType", "normal"}, {"bootAmount", 100}},
         "declineinvitereq",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        feed(c.en, c.data);
        QPointer<BuddyReqCell> cell = win->findChild<BuddyReqCell*>();
        ASSERT_TRUE(cell);
        // The final place is known from the start, so the way in and out can be measured against
        // it.
        const QRect full = cell->shownRect;
        EXPECT_LE(cell->height(), 2) << "it starts from nothing";
        Engine::get().advance(BuddyReqCell::kAnimSeconds / 2);
        EXPECT_GT(cell->height(), 2);
        // The second half with 0.05 seconds to spare, so rounding cannot leave the animation just
        // short of its end.
        Engine::get().advance(BuddyReqCell::kAnimSeconds / 2 + 0.05);
        EXPECT_EQ(cell->geometry(), full);
        cell->onButton(c.answer);
        // Most of the way (a shrink first swells a little, as its curve does).
        Engine::get().advance(BuddyReqCell::kAnimSeconds * 0.8);
        ASSERT_TRUE(cell);
        if (c.slidesBack) {
            EXPECT_EQ(cell->height(), full.height()) << "it keeps its size";
            EXPECT_LT(cell->y(), full.y());
            // Still on its way: above its shown place but not yet back at the point it came from.
            EXPECT_GT(cell->y(), cell->sourcePos.y());
        } else {
            EXPECT_LT(cell->height(), full.height());
            // Shrinking about the middle lowers the top edge: a notice 100 high at y 20, once 50
            // high, has its top at 45.
            EXPECT_GT(cell->y(), full.y()) << "about its middle";
        }
        // The last fifth of the time, after which the notice deletes itself.
        Engine::get().advance(BuddyReqCell::kAnimSeconds * 0.2 + 0.05);
        flushDeletes();
        EXPECT_FALSE(cell);
    }
}

TEST_F(LobbyRooms, RulesOpenAndCloseWithTheirAnimations) {
    // Guarded, because the screen deletes itself after closing and the last check has to see that.
    QPointer<RulesScript> r = RulesScript::open();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->blur(), 0);
    EXPECT_EQ(r->cardScale(), 0);
    Engine::get().advance(RulesScript::kAnimSeconds / 2);
    EXPECT_GT(r->blur(), 0.9) << "the dimming comes in fast, then settles";
    // The card grows evenly, so half the time gives half the size, while the dimming is already
    // almost complete.
    EXPECT_NEAR(r->cardScale(), 0.5, 0.05);
    r->onButton("next");  // the page scroll runs beside the opening, not instead of it
    Engine::get().advance(RulesScript::kAnimSeconds / 2 + 0.05);
    EXPECT_DOUBLE_EQ(r->blur(), 1.0);
    EXPECT_DOUBLE_EQ(r->cardScale(), 1.0);
    EXPECT_EQ(r->page, 1);
    // The card leaves 14 on either side and stops at 430, both scaled. At a scale of 1, a width of
    // 450 gives min(422, 430) = 422.
    EXPECT_EQ(r->card()->width(), std::min(r->width() - 2 * Theme::px(14), Theme::px(430)));
    EXPECT_EQ(r->card()->geometry().center().x(), r->rect().center().x());
    r->onButton("close");
    Engine::get().advance(RulesScript::kAnimSeconds / 2);
    ASSERT_TRUE(r) << "it shrinks away first";
    EXPECT_NEAR(r->cardScale(), 0.5, 0.05);
    // On the way out the dimming again runs ahead of the card, which is still at half its size.
    EXPECT_LT(r->blur(), 0.1);
    Engine::get().advance(RulesScript::kAnimSeconds / 2 + 0.05);
    flushDeletes();
    EXPECT_FALSE(r);
}

// ------------------------------------------------------------------ leaderboard, notifications
TEST_F(LobbyRooms, LeaderboardAndNotifications) {
    press(dash->button("leaderboard"));
    ASSERT_EQ(names(), QStringList{"leaderBoardForGame"});
    // Opening asks for the daily table of the normal type without any choice by the player.
    EXPECT_EQ(link->sent[0].data["data"].dump(), R"({"type":"normal","subType":"daily"})");
    // The reply says week although the day was asked for; the screen has to follow the reply.
    feed("leaderBoardForGame", Json::parse(R"({"type":"normal","subType":"week","historyData":[
        {"_id":"a","userName":"ravi","totalAmount":9000},{"_id":"b","userName":"mina","totalAmount":5000},
        {"_id":"me","userName":"asha","totalAmount":1200},{"_id":"c","userName":"zoya"}]})"));
    auto* lb = LeaderboardUI::Inst.data();
    ASSERT_TRUE(lb);
    // Only the fourth row shows its rank in this label; the first three have none visible under
    // that name.
    EXPECT_EQ(texts(lb, "rankTxt"), QStringList{"4"});
    auto rows = lb->container->findChildren<QFrame*>("row", Qt::FindDirectChildrenOnly);
    // The player is third in the data, so the row at index 2 is marked as their own.
    EXPECT_EQ(rows[2]->property("kind").toString(), "own");
    // Index 1 is the weekly tab; it is disabled because it is the one shown.
    EXPECT_FALSE(lb->subTypeTab[1]->isEnabled());
    shot("leaderboard");
    lb->onButton("monthly");
    // The key is "monthly" but the server's word in the request is "month".
    EXPECT_EQ(link->sent.back().data["data"].dump(), R"({"type":"normal","subType":"month"})");
    feed("leaderBoardForGame", {{"type", "normal"}, {"subType", "month"}, {"historyData", Json::array()}});
    EXPECT_EQ(lb->rowCount(), 0);
    EXPECT_TRUE(lb->errorMsg->isVisibleTo(lb));
    lb->closeNow();

    dash->onButton("notification");
    ASSERT_TRUE(NotificationScreen::Inst);
    EXPECT_EQ(link->sent.back().data.value("en", ""), "getNotificationData");
    // The first entry has no cd and must show an empty date, not one made up.
    feed("getNotificationData", Json::parse(R"({"PlayerNotofication":[{"type":"Bonus","title":"You got 50 chips"},
        {"type":"Tables","title":"New tables","cd":"2024-03-05T14:07:00"}]})"));
    auto* n = NotificationScreen::Inst.data();
    EXPECT_EQ(texts(n, "title"), (QStringList{"Bonus", "Tables"}));
    EXPECT_EQ(texts(n, "msg"), (QStringList{"You got 50 chips", "New tables"}));
    // The time in the message names no zone and is shown with the same hour and minute, unlike the
    // history rows.
    EXPECT_EQ(texts(n, "date"), (QStringList{"", "05-03-2024 14:07"}));
    shot("notifications");
}

// ------------------------------------------------------------------ videos and rules
TEST_F(LobbyRooms, VideosSkipRowsWithoutAnAddressAndOpenOnlyWebLinks) {
    press(dash->button("tab_video"));
    EXPECT_EQ(names(), QStringList{"getVideoLink"});
    feed("getVideoLink", Json::parse(R"({"videoURL":[{"title":"How to play","URL":"https://v.example/1"},
        {"title":"No link"},{"title":"Tips","URL":"https://v.example/2","discription":"Win more"}]})"));
    auto* v = VideoUI::Inst.data();
    ASSERT_TRUE(v);
    // The entry without an address gets no row, so three entries give two.
    EXPECT_EQ(v->rowCount(), 2);
    // The first video has no text of its own and gets the stock line in its place.
    EXPECT_EQ(texts(v, "description"), (QStringList{VideoCell::kNoDescription, "Win more"}));
    feed("getVideoLink", Json::parse(R"({"videoURL":[]})"));
    EXPECT_EQ(v->rowCount(), 2) << "a second reply is dropped";
    shot("videos");
    // Neither of these two schemes is a web address, and the false result says that the link was
    // refused.
    EXPECT_FALSE(VideoCell::onOptionClick("file:///etc/passwd"));
    EXPECT_FALSE(VideoCell::onOptionClick("javascript:alert(1)"));
}

TEST_F(LobbyRooms, RulesPagesTurnBySwipeOrKeysWithinTheirBounds) {
    dash->onButton("help");
    auto* r = RulesScript::Inst.data();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->page, 0);
    // A swipe must be longer than 150: -150 leaves the page, -151 turns it. A negative distance
    // goes forward, a positive one back.
    r->swipe(-150);
    EXPECT_EQ(r->page, 0);
    r->swipe(-151);
    EXPECT_EQ(r->page, 1);
    r->swipe(151);
    EXPECT_EQ(r->page, 0);
    // Long enough to turn, but there is no page before the first.
    r->swipe(200);
    EXPECT_EQ(r->page, 0);
    // Six steps where four reach the last page: the page stays at index 4 and does not wrap round.
    for (int i = 0; i < 6; ++i) r->onButton("next");
    EXPECT_EQ(r->page, 4);
    // Lets the scroll finish, since the page number changes before the view has arrived.
    settle(0.5);
    EXPECT_DOUBLE_EQ(r->sb, 1.0);
    shot("rules");
    r->onButton("close");
    settle(1);
    flushDeletes();
    EXPECT_FALSE(RulesScript::Inst);
}
