// The friends-table popups of the dashboard: stake steps and the free-chips
// path, the set-up of each game, the create and join requests, and which
// popup the back key closes.
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "LobbyFixture.h"
#include "TestEnv.h"
#include "core/Format.h"
#include "core/ScreenRegistry.h"
#include "lobby/FriendsTablePopup.h"
#include "lobby/PlayWithFriendsUI.h"
#include "lobby/PrivateUI.h"

// Opens the two friends-table popups from the dashboard's own buttons, works them through their
// key strings and slots, and checks what the player sees and what is sent. The set-up registers
// the popup screens on top of the lobby fixture, and the two openers press a button, let time pass
// and hand back the popup's static Inst. Inst doubles as the sign of open or closed, so a close or
// a create is followed by settled time before it is read. Requests are recorded in order and kept
// for the whole test, which is why a second create is found at index 1.
class FriendsTables : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        provideFriendsTableScreens();
    }
    PrivateUI* openSnakes() {
        press(dash->button("snakeLadder"));
        settle(0.5);
        return PrivateUI::Inst;
    }
    PlayWithFriendsUI* openLudo() {
        press(dash->button("playWithFriend"));
        settle(0.5);
        return PlayWithFriendsUI::Inst;
    }
};

TEST_F(FriendsTables, DashboardButtonsOpenThePopups) {
    ASSERT_TRUE(openSnakes());
    EXPECT_TRUE(PrivateUI::Inst->isVisible());
    EXPECT_TRUE(PrivateUI::Inst->privateObj->isVisibleTo(PrivateUI::Inst));
    EXPECT_EQ(PrivateUI::Inst->bootAmount->text(), "100");
    EXPECT_EQ(PrivateUI::Inst->chips[0]->text(), Format::number(5000));
    ASSERT_TRUE(openLudo());
    // The Ludo button has to lead to the popup and not answer with the placeholder toast, so the
    // toast is checked as well as Inst.
    EXPECT_NE(toastShown(), "Coming Soon");
}

TEST_F(FriendsTables, StakeStepsByAHundredBetweenTheFloorAndTheBalance) {
    // 350 lies between two steps: 200 and 300 can be paid, 400 cannot, so the ceiling is met
    // without landing on the balance exactly.
    gs->session().setChips(350);
    PrivateUI* p = openSnakes();
    ASSERT_TRUE(p);
    // The popup opens at a stake of 100, so this step down would give 0 and is refused.
    p->onPlusBet(false);
    EXPECT_DOUBLE_EQ(p->betValue, 100);  // the floor
    p->onPlusBet(true);
    p->onPlusBet(true);
    EXPECT_DOUBLE_EQ(p->betValue, 300);
    p->onPlusBet(true);  // 400 is more than the balance
    EXPECT_DOUBLE_EQ(p->betValue, 300);
    EXPECT_EQ(p->bootAmount->text(), "300");
}

TEST_F(FriendsTables, TooFewChipsOpenTheFreeChipsPath) {
    // 150 pays for the opening stake of 100 but not for the next step of 200.
    gs->session().setChips(150);
    int opened = 0;
    // Stands in for the free-chips screen: nothing is shown, the openings are only counted.
    ScreenRegistry::provide("freeChips", [&](const Json&) { ++opened; });
    PrivateUI* p = openSnakes();
    p->onPlusBet(true);
    EXPECT_DOUBLE_EQ(p->betValue, 100);
    EXPECT_EQ(opened, 1);
    settle(1);
    EXPECT_FALSE(PrivateUI::Inst);  // it made way for the free chips
    EXPECT_EQ(requestCount(), 0);

    // With the free-chips screen already showing, the step changes nothing.
    ScreenRegistry::answer(win.get(), "freeChipsOpen", [] { return true; });
    // The first popup is gone by now, so p must be read afresh; its old value points at a closed
    // popup.
    p = openSnakes();
    p->onPlusBet(true);
    EXPECT_EQ(opened, 1);
    settle(1);
    // The popup stays open this time, because it has nothing to make way for.
    EXPECT_TRUE(PrivateUI::Inst);
}

TEST_F(FriendsTables, SnakesCreateAndJoinRequests) {
    PrivateUI* p = openSnakes();
    p->OnPlayOptionsClick();
    ASSERT_EQ(sent("createPrivateTable").size(), 1u);
    // The whole text is compared, which pins the order of the keys along with their values. An
    // untouched popup sends the stake of 100, ms 2 and one token.
    EXPECT_EQ(sent("createPrivateTable")[0].dump(),
              R"({"bv":100,"ms":2,"modeType":1,"_ip":1,"gameType":"privateTable","gameMode":"classic",)"
              R"("game":"SnakesAndLadders","isPractice":true,"scoreBased":false,"timeBased":false,"gameTimer":300,)"
              R"("color":"blue"})");
    settle(0.5);
    EXPECT_FALSE(PrivateUI::Inst);

    p = openSnakes();
    // The argument is an index, not a number of players: index 1 sends ms 4, while the untouched
    // popup above sent 2.
    p->onPlayersSelection(1);
    p->onPlusBet(true);
    p->OnPlayOptionsClick();
    EXPECT_EQ(sent("createPrivateTable")[1]["ms"], 4);
    // One step up from the opening stake: 100 + 100 = 200. The stake of the earlier popup is not
    // carried over.
    EXPECT_EQ(sent("createPrivateTable")[1]["bv"], 200);

    p = openSnakes();
    p->onButton("join");
    EXPECT_TRUE(p->joinObj->isVisibleTo(p));
    // The spaces around the code must not reach the server; the request below carries the six
    // digits alone.
    p->joinCodeField->setText(" 246810 ");
    p->onButton("jointable");
    ASSERT_EQ(sent("joinPrivateTable").size(), 1u);
    EXPECT_EQ(sent("joinPrivateTable")[0].dump(), R"({"code":"246810","game":"SnakesAndLadders"})");
}

TEST_F(FriendsTables, TheRoomCodeFieldTakesTheKeysAndEnterJoins) {
    PrivateUI* p = openSnakes();
    ASSERT_TRUE(p);
    // Qt gives keyboard focus only within the active window, so without this wait hasFocus below
    // could fail whatever the popup does.
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    p->onButton("join");
    EXPECT_TRUE(p->joinCodeField->hasFocus()) << "typing goes elsewhere when the join tab opens";
    QTest::keyClick(p->joinCodeField, Qt::Key_Return);
    EXPECT_TRUE(sent("joinPrivateTable").empty()) << "Enter in an empty field joins nothing";
    // Typed as key events and not set as text, so the test also shows that the empty Enter left
    // the field ready for input.
    QTest::keyClicks(p->joinCodeField, "135790");
    QTest::keyClick(p->joinCodeField, Qt::Key_Return);
    ASSERT_EQ(sent("joinPrivateTable").size(), 1u);
    EXPECT_EQ(sent("joinPrivateTable")[0]["code"], "135790");
}

TEST_F(FriendsTables, BalancesShowOnEveryLabelOfEachPopup) {
    // The two openers return different classes; the std::function converts both to the shared
    // base, so one loop can check either popup.
    struct Case {
        const char* name;
        std::function<FriendsTablePopup*()> open;
        size_t chipLabels, diamondLabels;
    };
    const Case cases[] = {{"Ludo", [this] { return openLudo(); }, 2, 2},
                          {"Snake & Ladder", [this] { return openSnakes(); }, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FriendsTablePopup* p = c.open();
        ASSERT_TRUE(p);
        ASSERT_EQ(p->chips.size(), c.chipLabels);
        ASSERT_EQ(p->diamonds.size(), c.diamondLabels);
        // No balance is set in this test: 5000 and 12 are what the session starts with.
        for (QLabel* l : p->chips) EXPECT_EQ(l->text(), "5000");
        for (QLabel* l : p->diamonds) EXPECT_EQ(l->text(), "12");
        // Whichever tab is open, its balances show.
        for (const char* tab : {"join", "create"}) {
            p->onButton(tab);
            // Each visible label adds 1. Ludo has two chip labels and must show one of them on
            // either tab; Snakes & Ladders has a single label that must show on both.
            int shown = 0;
            for (QLabel* l : p->chips) shown += l->isVisibleTo(p);
            EXPECT_EQ(shown, 1) << tab;
        }
        p->onButton("next");
        win->resize(360, 640);
        settle(0.3);
        // The resize only posts its layout work. Delivering it here makes the positions read below
        // final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The first four letters name the picture: "Ludo" stays whole and "Snake & Ladder" becomes
        // "Snak".
        win->grab().save(testenv::artifactDir() + "/friends_" + QString(c.name).left(4).trimmed() + "_small.png");
        // The cast gives null for the Snakes & Ladders popup, which has no mode step to measure.
        if (auto* ludo = qobject_cast<PlayWithFriendsUI*>(p)) {
            // On the small window the mode step still fits: its counts sit below its buttons.
            EXPECT_FALSE(ludo->findChild<QPushButton*>("next")->isVisible());
            // Both positions are mapped into the popup's coordinates, since y values taken in
            // different parents could not be compared. The point at the button's height is its
            // lower edge.
            const int buttonsEnd = ludo->selectModeBtn[0]->mapTo(ludo, QPoint(0, ludo->selectModeBtn[0]->height())).y();
            EXPECT_GE(ludo->classicCount->mapTo(ludo, QPoint(0, 0)).y(), buttonsEnd);
        }
        // The window goes back to its usual size and the popup is really deleted, so the next case
        // starts from the same state.
        win->resize(450, 800);
        p->closeNow();
        flushDeletes();
    }
}

TEST_F(FriendsTables, SnakesPawnButtonsChooseTheTokensToBringHome) {
    PrivateUI* p = openSnakes();
    ASSERT_EQ(p->pawnBtns.size(), 4u);
    // The button of the current choice is the disabled one, so a disabled first button means one
    // token.
    EXPECT_FALSE(p->pawnBtns[0]->isEnabled()) << "one token until the player picks";
    // Index 0 is left out because click() does nothing on a disabled button. The round ends at
    // index 1, so the request below must carry 2 tokens.
    for (int i : {2, 3, 1}) {
        SCOPED_TRACE(i);
        p->pawnBtns[size_t(i)]->click();
        EXPECT_DOUBLE_EQ(p->_selectedPawn, i + 1);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(p->pawnBtns[size_t(j)]->isEnabled(), j != i);
    }
    p->OnPlayOptionsClick();
    ASSERT_EQ(sent("createPrivateTable").size(), 1u);
    EXPECT_EQ(sent("createPrivateTable")[0]["modeType"], 2);
}

TEST_F(FriendsTables, LudoSetUpReachesTheRequest) {
    // Set before the popup opens, because the popup reads its starting colour from the session: 2
    // comes out as red.
    gs->session().setPawnColor(2);
    PlayWithFriendsUI* p = openLudo();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->color, "red");
    EXPECT_DOUBLE_EQ(p->_selectedPawn, 4);
    // One step at a time: NEXT leads to the modes, where CREATE takes its place.
    QPushButton* next = p->findChild<QPushButton*>("next");
    QPushButton* create = p->findChild<QPushButton*>("createTable");
    ASSERT_TRUE(next && create);
    EXPECT_FALSE(p->modePopup->isVisibleTo(p));
    EXPECT_TRUE(next->isVisibleTo(p));
    EXPECT_FALSE(create->isVisibleTo(p));
    p->onButton("next");
    EXPECT_TRUE(p->modePopup->isVisibleTo(p));
    EXPECT_FALSE(p->stepOne->isVisibleTo(p));
    EXPECT_FALSE(next->isVisibleTo(p));
    EXPECT_TRUE(create->isVisibleTo(p));
    // And back to the first step, with NEXT again.
    p->onButton("setUp");
    EXPECT_TRUE(p->stepOne->isVisibleTo(p));
    EXPECT_TRUE(next->isVisibleTo(p));
    EXPECT_FALSE(create->isVisibleTo(p));
    p->onButton("next");
    p->onPawnsSelection(2);
    p->OnSelectMode(2);  // quick plays one pawn whatever was chosen
    // Index 1 again stands for four players, as the ms of 4 below shows.
    p->OnSelectPlayer(1);
    p->OnPlayOptionsClick();
    const Json r = sent("createPrivateTable").at(0);
    EXPECT_EQ(r["modeType"], 1);
    EXPECT_EQ(r["gameMode"], "quick");
    EXPECT_EQ(r["ms"], 4);
    EXPECT_EQ(r["color"], "red");
    EXPECT_EQ(r["game"], "ludo");

    // The create ended the first popup's work, so the join starts from a newly opened one.
    p = openLudo();
    p->OnSelectPawnColor(1);
    p->onButton("join");
    p->joinCodeField->setText("777");
    p->onButton("jointable");
    EXPECT_EQ(sent("joinPrivateTable").at(0).dump(), R"({"code":"777","color":"green","game":"ludo"})");
    // A colour picked in the popup is written back to the session, which held 2 at the start of
    // this test.
    EXPECT_EQ(gs->session().pawnColor(), 1);
}

TEST_F(FriendsTables, LiveCountsShowOnTheLudoModes) {
    PlayWithFriendsUI* p = openLudo();
    // The reply enters where socket messages arrive, so the routing to the open popup is tested
    // along with the labels.
    gs->SocketHandler_OnSocketResponse(Json::parse(
        R"({"en":"getLiveUserCount","status":"success","data":{"playWithFriend":{"classic":7,"popular":2,"quick":1}}})"));
    EXPECT_EQ(p->classicCount->text(), "Players: 7");
    EXPECT_EQ(p->popularCount->text(), "Players: 2");
    EXPECT_EQ(p->quickCount->text(), "Players: 1");
}

TEST_F(FriendsTables, BackKeyClosesTheLudoPopupButNotTheSnakesOne) {
    openSnakes();
    backKey();
    settle(1);
    EXPECT_TRUE(PrivateUI::Inst);
    // The popup outlived the back key, so it is closed by its own key before the Ludo half begins.
    PrivateUI::Inst->onButton("close");
    settle(1);
    EXPECT_FALSE(PrivateUI::Inst);

    openLudo();
    backKey();
    settle(1);
    EXPECT_FALSE(PlayWithFriendsUI::Inst);
}

TEST_F(FriendsTables, HistoryInviteAndTheSearchToast) {
    PrivateUI* p = openSnakes();
    p->onButton("history");
    ASSERT_EQ(sent("playWithFriendsGameHistory").size(), 1u);
    EXPECT_EQ(sent("playWithFriendsGameHistory")[0].dump(), "[]");
    // The join tab's control reaches the key; it sends nothing.
    p->onButton("join");
    // Counted after the history request, so only what the search control might send would change
    // it.
    const int before = requestCount();
    p->findChild<QPushButton*>("searchRoomCode")->click();
    EXPECT_EQ(toastShown(), "Comming Soon");
    EXPECT_EQ(requestCount(), before);
    win->grab().save(testenv::artifactDir() + "/friends_snakes_popup.png");
    p->onButton("close");
    settle(1);
    openLudo()->onButton("next");
    settle(0.2);
    win->grab().save(testenv::artifactDir() + "/friends_ludo_popup.png");
    win->resize(360, 640);
    settle(0.2);
    win->grab().save(testenv::artifactDir() + "/friends_ludo_popup_360.png");
}
