/*
 * Drives the dashboard as a player and a server would: it presses buttons, opens screens by name,
 * feeds server envelopes to the socket handler and resizes the window, then reads the labels, the
 * recorded requests and the screens that opened. Session values have to be set before the call
 * that copies them to the labels, such as OnOpenUI, DashboardDataUI or PlayerCounts. WagerUI::Inst
 * tracks the open wager picker, and a press on a table button keeps a picker that is already open,
 * so loops delete it between cases. Layout checks process the pending events after a resize before
 * they measure.
 */
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include "LobbyFixture.h"
#include "TestEnv.h"
#include "account/SettingUI.h"
#include "app/Startup.h"
#include "core/Format.h"
#include "lobby/LobbyMenu.h"
#include "ludo_offline/PassNPlay.h"
#include "platform/Prefs.h"
#include "platform/ShareSheet.h"

using DashboardTest = LobbyTest;

TEST_F(DashboardTest, QuickMatchSendsTheFixedRequestInItsKeyOrder) {
    press(dash->button("quickMatch"));
    const auto got = sent("selectTableAndJoin");
    ASSERT_EQ(got.size(), 1u);
    // The comparison is on the serialised text, so the key order and the value types count as
    // well: modeType is the number 4 here, not one of the mode strings the picker uses.
    EXPECT_EQ(got[0].dump(),
              R"({"bv":10,"ms":4,"_ip":0,"gameType":"normal","modeType":4,"timeBased":false,"scoreBased":false,)"
              R"("gameTimer":300,"game":"ludo","color":"blue"})");
}

TEST_F(DashboardTest, HeaderOnlineShowsTheFirstNameAndOfflineTheCachedValues) {
    auto& prefs = Prefs::get();
    // These cached values differ from the session's in the ID, chips and diamonds, so each row
    // shows which source the header read. Online, the name is cut to its first word and
    // capitalised; offline, the cached name appears as stored.
    prefs.setString("referralCode", "CACHED9");
    prefs.setString("userName", "asha verma");
    prefs.setString("chips", "4200");
    prefs.setString("diamond", "7");
    struct Case {
        const char* name;
        bool online;
        const char* username;
        const char* id;
        const char* shownName;
        const char* chips;
        const char* diamonds;
    } cases[] = {
        {"online", true, "asha verma", "ID : R7X2", "Asha", "5000", "12"},
        {"online, one letter", true, "q", "ID : R7X2", "Q", "5000", "12"},
        {"offline, stored and not shortened", false, "asha verma", "ID : CACHED9", "asha verma", "4200", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GS::setPlatformReachability(c.online);
        // Cleared before each opening, so an online row cannot pass on a true left over from the
        // row before it.
        gs->isReachable = false;
        gs->session().setName(c.username);
        GS::OnOpenUI()("Dashboard");
        EXPECT_EQ(dash->_userId->text(), QString(c.id));
        EXPECT_EQ(dash->_userName->text(), QString(c.shownName));
        EXPECT_EQ(dash->_userChip->text(), QString(c.chips));
        EXPECT_EQ(dash->_userDiamonds->text(), QString(c.diamonds));
    }
}

TEST_F(DashboardTest, OtherScreenNamesHideItAndParticlesStayOffAfterReturning) {
    GS::OnOpenUI()("Dashboard");
    EXPECT_TRUE(dash->isVisible());
    EXPECT_EQ(gs->session().state(), UIState::Dashboard);
    GS::OnOpenUI()("LudoPlay");
    EXPECT_FALSE(dash->isVisible());
    // isVisibleTo asks whether the particles would show if the dashboard did, so the answer does
    // not come merely from the dashboard being hidden.
    EXPECT_FALSE(dash->ParticlesObj->isVisibleTo(dash));
    // Set by hand so that the state check after reopening proves OnOpenUI writes Dashboard back,
    // and does not just find the earlier value untouched.
    gs->session().setState(UIState::LudoPlay);
    GS::OnOpenUI()("Dashboard");
    EXPECT_TRUE(dash->isVisible());
    EXPECT_EQ(gs->session().state(), UIState::Dashboard);
    EXPECT_FALSE(dash->ParticlesObj->isVisibleTo(dash));
}

TEST_F(DashboardTest, LiveCountsSumTheModes) {
    gs->session().setCounts({.onlineClassic = 120,
                             .onlinePopular = 30,
                             .onlineQuick = 7,
                             .friendsClassic = 4,
                             .friendsPopular = 5,
                             .friendsQuick = 6,
                             .snakes = 42});
    dash->PlayerCounts();
    // 120 + 30 + 7 online players give 157, and 4 + 5 + 6 with friends give 15; snakes has a
    // single count and takes no part in either sum.
    EXPECT_EQ(dash->playOnlineCount->text(), "Players: 157");
    EXPECT_EQ(dash->playWithFriendsCount->text(), "Players: 15");
    EXPECT_EQ(dash->snakeLadderCount->text(), "Players: 42");
}

TEST_F(DashboardTest, OfflineKeysShowTheBannerForOneAndAHalfSecondsAndSendNothing) {
    goOffline();
    press(dash->button("wallet"));
    EXPECT_TRUE(dash->bannerShown());
    Engine::get().advance(1.4);
    EXPECT_TRUE(dash->bannerShown());
    Engine::get().advance(0.2);
    EXPECT_FALSE(dash->bannerShown());

    // A second tap restarts the banner rather than stacking two.
    press(dash->button("coins"));
    Engine::get().advance(1.0);
    press(dash->button("coins"));
    // Two seconds after the first tap its own 1.5 s would be over, but the second tap came at 1.0
    // s, so the banner stays until 2.5 s. The check at 2.6 s finds it gone.
    Engine::get().advance(1.0);
    EXPECT_TRUE(dash->bannerShown());
    Engine::get().advance(0.6);
    EXPECT_FALSE(dash->bannerShown());

    // The table buttons are gated too, so no request waits behind the busy
    // overlay; pass and play is not.
    for (const char* key : {"goti2", "timeBase", "scoreBase", "quickMatch"}) {
        SCOPED_TRACE(key);
        // Lets the banner of the previous press run out, so that the one seen below belongs to
        // this key.
        Engine::get().advance(2);
        press(dash->button(key));
        EXPECT_TRUE(dash->bannerShown());
        EXPECT_TRUE(WagerUI::Inst.isNull());
        EXPECT_FALSE(PreLoader::Inst && PreLoader::Inst->isShown());
    }
    // The quickMatch banner came up just before and no time is advanced here, so it has to go
    // because of this press, not because its 1.5 s ended.
    press(dash->button("passnplay"));
    EXPECT_FALSE(PassNPlay::Inst.isNull());
    EXPECT_FALSE(dash->bannerShown());
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(DashboardTest, FooterTabsMarkOnlyTheChosenTab) {
    dash->SelectedFooterButtons(3);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The chosen tab is disabled and shows its selected picture, while the other four stay
        // enabled; that is why the press on tab 0 below can move the selection.
        EXPECT_EQ(dash->footerBtns[i]->isEnabled(), i != 3);
        EXPECT_EQ(dash->footerBtnsSelected[i]->isVisibleTo(dash), i == 3);
    }
    press(dash->footerBtns[0]);
    EXPECT_EQ(dash->selectedFooter(), 0);
}

TEST_F(DashboardTest, PresetsOpenOnePickerWithTheirPawnsAndMode) {
    struct Case {
        const char* button;
        int pawnsToWin;
        const char* modeType;
        bool timed;
    } cases[] = {{"goti1", 1, "one_goti", false},     {"goti2", 2, "two_goti", false},
                 {"goti3", 3, "three_goti", false},   {"goti4", 4, "foure_goti", false},
                 {"timeBase", 4, "time_based", true}, {"scoreBase", 4, "score_based", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Starts from the opposite value, so the button has to write the flag itself. For timeBase
        // it goes from false to true, for the other presets from true to false.
        gs->session().setTimedTable(!c.timed);
        press(dash->button(c.button));
        ASSERT_FALSE(WagerUI::Inst.isNull());
        EXPECT_EQ(WagerUI::Inst->maxSeat, 2);
        EXPECT_EQ(WagerUI::Inst->pawnsToWin, c.pawnsToWin);
        EXPECT_EQ(WagerUI::Inst->modeType, QString(c.modeType));
        EXPECT_EQ(gs->session().timedTable(), c.timed);
        // A second tap while it is open opens no second picker, yet sets the flags.
        WagerUI* first = WagerUI::Inst;
        press(dash->button("goti1"));
        EXPECT_EQ(WagerUI::Inst.data(), first);
        EXPECT_EQ(first->pawnsToWin, c.pawnsToWin);
        // Without this the next preset would find a picker already open and keep its pawns: goti2
        // would still see 1 instead of 2.
        delete first;
    }
}

TEST_F(DashboardTest, InTheProgramNoDashboardKeySaysComingSoon) {
    // The program's own start-up offers the screens, as main() builds it.
    delete dash;
    QObject owner;
    Startup::createPersistent(&owner);
    // The fixture's dashboard was deleted above, so dash must point at the one Startup built
    // before anything uses it again.
    dash = DashboardUI::Inst;
    ASSERT_TRUE(dash);
    const struct {
        const char* key;
        bool comingSoon;
    } cases[] = {
        {"wallet", false},       {"playGround", false},    {"leaderboard", false}, {"tab_buddies", false},
        {"coins", false},        {"diamonds", false},      {"refer", false},       {"tab_video", false},
        {"notification", false}, {"friendrequest", false}, {"request", false},     {"contactUs", false},
        {"youTube", false},      {"help", false},          {"addMoney", false},    {"transferToFriend", false},
        {"profile", false},      {"dailyBonus", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Clears the last toast, so a message raised by an earlier key is not counted against this
        // one.
        ToastPlugin::ToastHelper::reset();
        const int before = requestCount();
        // Some keys may have no button of their own; button() then gives null and the key goes
        // straight to onButton, the handler that takes it by name.
        if (QPushButton* b = dash->button(c.key)) {
            press(b);
        } else {
            dash->onButton(c.key);
        }
        EXPECT_EQ(toastShown() == "Coming Soon", c.comingSoon);
        if (c.comingSoon) {
            EXPECT_EQ(requestCount(), before);
        }
        settle(0.5);
    }
}

TEST_F(DashboardTest, ExitSettingsAndShareReachTheirScreens) {
    press(dash->button("exit"));
    EXPECT_TRUE(quitQuestionShown());
    alert()->CloseAlert();

    auto* settings = new SettingUI(MainWindow::lobbyLayer());
    press(dash->button("setting"));
    settle(1);
    EXPECT_EQ(settings->scale(), 1.0);

    RecordingShareSheet sheet;
    ShareSheet::set(&sheet);
    BuildSettings build = gs->build();
    build.shareText = "Play Ludo with me! ";
    gs->setBuild(build);
    Config cfg;
    cfg.shareLink = "https://example.invalid/get";
    gs->setConfig(cfg);
    press(dash->button("share"));
    // The sheet is a local object, so it is unregistered before it goes out of scope. Doing so
    // ahead of the ASSERT matters too, since a failed ASSERT returns from the test at once.
    ShareSheet::set(nullptr);
    ASSERT_EQ(sheet.shared.size(), 1u);
    EXPECT_EQ(sheet.shared[0].file, gs->shareIconFile());
    EXPECT_FALSE(QImage(sheet.shared[0].file).isNull());  // written when first shared
    EXPECT_EQ(sheet.shared[0].subject, Screenshot::shareSubject());
    // Text and link are joined with nothing between them; the space comes from the end of
    // shareText.
    EXPECT_EQ(sheet.shared[0].text, "Play Ludo with me! https://example.invalid/get");
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(DashboardTest, ServerMessagesReachTheHeaderAndTheCounters) {
    GS::OnOpenUI()("Dashboard");
    // The picker is opened before the counts arrive because it shows a count of its own: the
    // popular mode alone, 4, where the dashboard shows the sum 3 + 4 + 5 = 12.
    press(dash->button("goti4"));
    gs->SocketHandler_OnSocketResponse(Json::parse(R"({"en":"UC","status":"success","data":{"chips":7250.5}})"));
    // The diamonds arrive as a string here while the chips above are a number with a fraction;
    // both forms have to reach the label.
    gs->SocketHandler_OnSocketResponse(Json::parse(R"({"en":"UD","status":"success","data":{"diamond":"31"}})"));
    EXPECT_EQ(dash->_userChip->text(), "7250.5");
    EXPECT_EQ(dash->_userDiamonds->text(), "31");
    gs->SocketHandler_OnSocketResponse(Json::parse(
        R"({"en":"getLiveUserCountFromDB","status":"success","data":{"playOnline":{"classic":3,"popular":4,"quick":5},)"
        R"("playWithFriend":{"classic":1,"popular":1,"quick":1},"SnakesAndLadders":9}})"));
    EXPECT_EQ(dash->playOnlineCount->text(), "Players: 12");
    EXPECT_EQ(dash->playWithFriendsCount->text(), "Players: 3");
    EXPECT_EQ(dash->snakeLadderCount->text(), "Players: 9");
    ASSERT_FALSE(WagerUI::Inst.isNull());
    EXPECT_EQ(WagerUI::Inst->popularCount->text(), "Players: 4");
    gs->SocketHandler_OnSocketResponse(
        Json::parse(R"({"en":"collectBonus","status":"success","data":{"bonus":250,"type":"chips"}})"));
    // No time has been advanced since the reply, so this is the sprite that leaves at once; the
    // others follow at intervals.
    EXPECT_EQ(dash->flyingSprites(), 1);
}

TEST_F(DashboardTest, NarrowWindowKeepsTheBalancesWhole) {
    gs->session().setName("Asha Verma");
    gs->session().setChips(1234567);
    gs->session().setDiamonds(98765);
    dash->DashboardDataUI();
    dash->show();
    for (const QSize size : {QSize(450, 800), QSize(360, 640)}) {
        SCOPED_TRACE(size.width());
        win->resize(size);
        // The layout gives the labels their new widths while events are processed; measured
        // earlier, they could still have those of the previous size.
        QCoreApplication::processEvents();
        for (QLabel* l : {dash->_userChip, dash->_userDiamonds})
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
    }
}

namespace {
// Room for text inside a button: its width less the style's border and padding.
int contentsWidth(QPushButton* b) {
    // Makes sure the style is applied before measuring; an unpolished button may not yet have its
    // final font, border and padding.
    b->ensurePolished();
    QStyleOptionButton opt;
    opt.initFrom(b);
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
}
}  // namespace

TEST_F(DashboardTest, NarrowWindowFitsEveryButtonTextAndTheWholeBalance) {
    gs->session().setChips(123456789);
    gs->session().setDiamonds(98765);
    GS::OnOpenUI()("Dashboard");
    win->resize(360, 640);
    QCoreApplication::processEvents();
    const QString chips = Format::number(123456789);
    EXPECT_EQ(dash->_userChip->text(), chips);
    EXPECT_GE(dash->_userChip->width(), dash->_userChip->fontMetrics().horizontalAdvance(chips));
    auto checkTexts = [](QWidget* screen) {
        // Counts the texts measured and hands the number back, so the caller can demand a minimum.
        // Otherwise a screen with no visible labelled button would pass without a single check.
        int checked = 0;
        for (QPushButton* b : screen->findChildren<QPushButton*>()) {
            if (b->text().isEmpty() || !b->isVisibleTo(screen)) continue;
            SCOPED_TRACE(b->objectName().toStdString());
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), contentsWidth(b)) << b->text().toStdString();
            ++checked;
        }
        return checked;
    };
    EXPECT_GE(checkTexts(dash), 20);
    // The picker opened in the narrow window fits it as well.
    press(dash->button("goti1"));
    // Gives the picker a second to finish opening, so its final geometry is measured and not a
    // stage on the way.
    Engine::get().advance(1);
    ASSERT_FALSE(WagerUI::Inst.isNull());
    EXPECT_GE(checkTexts(WagerUI::Inst), 6);
    EXPECT_TRUE(WagerUI::Inst->rect().contains(WagerUI::Inst->popupMain->geometry()));
}

// Fonts and sizes follow the window both ways, and the pictures are kept for a look.
TEST_F(DashboardTest, SizesFollowTheWindowInBothDirections) {
    gs->session().setName("Asha Verma");
    gs->session().setChips(123456789);
    gs->session().setDiamonds(98765);
    GS::OnOpenUI()("Dashboard");
    struct Shot {
        QSize size;
        int quickFontPx, smallHeight;
    };
    std::vector<Shot> shots;
    // The first size comes back at the end, so shots[3] can be compared with shots[0] after the
    // window has been both smaller and larger. Sizes that only ever shrank or grew would fail
    // there.
    for (const QSize size : {QSize(450, 800), QSize(360, 640), QSize(720, 1280), QSize(450, 800)}) {
        SCOPED_TRACE(size.width());
        win->resize(size);
        QCoreApplication::processEvents();
        shots.push_back({size, dash->button("quickMatch")->font().pixelSize(), dash->button("exit")->height()});
        const QString name = QString("%1x%2.png").arg(size.width()).arg(size.height());
        win->grab().save(testenv::artifactDir() + "/dashboard_" + name);
        press(dash->button("goti1"));
        Engine::get().advance(1);
        win->grab().save(testenv::artifactDir() + "/wager_" + name);
        // Removes the picker so that the next pass builds a new one at its own size instead of
        // keeping this one.
        delete WagerUI::Inst.data();
        // The first name is readable whatever the width.
        EXPECT_GE(dash->_userName->width(), dash->_userName->fontMetrics().horizontalAdvance("Asha"));
    }
    EXPECT_LT(shots[1].quickFontPx, shots[0].quickFontPx);
    EXPECT_GT(shots[2].quickFontPx, shots[0].quickFontPx);
    EXPECT_GT(shots[2].smallHeight, shots[0].smallHeight);
    // Back at the first size, the first look returns.
    EXPECT_EQ(shots[3].quickFontPx, shots[0].quickFontPx);
    EXPECT_EQ(shots[3].smallHeight, shots[0].smallHeight);
}

TEST_F(DashboardTest, MoreMenuTextsFitTheirButtons) {
    dash->show();
    for (const QSize size : {QSize(450, 800), QSize(360, 640)}) {
        SCOPED_TRACE(size.width());
        win->resize(size);
        LobbyMenu* menu = LobbyMenu::open();
        settle(0.5);
        ASSERT_TRUE(menu);
        const auto buttons = menu->findChildren<QPushButton*>();
        int named = 0;
        for (QPushButton* b : buttons) {
            if (b->text().isEmpty() || b->objectName() == "close") continue;
            ++named;
            EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), contentsWidth(b))
                << b->text().toStdString();
        }
        // An exact count, so it has to change along with the menu's entries. It also shows that
        // the loop measured real buttons; the close button and those without text are left out.
        EXPECT_EQ(named, 10);
        win->grab().save(testenv::artifactDir() + QString("/lobby_menu_%1.png").arg(size.width()));
        // Closed and settled before the next pass, so that open() is called again with the window
        // at the new size and no menu left from this one.
        menu->closeNow();
        settle(0.5);
    }
}
