// The main screens and popups laid out in English, Panjabi and Hindi at both
// phone sizes: every text whole and apart. The dashboard, the table, the wallet
// and the sign-in are kept as pictures in each language under build/screens/.
#include <QImage>
#include <QLabel>
#include <algorithm>

#include "AccountFixture.h"
#include "LanguageFit.h"
#include "LudoTableFixture.h"
#include "TableSideTest.h"
#include "TestEnv.h"
#include "WalletFixture.h"
#include "account/AccountScreens.h"
#include "account/SettingUI.h"
#include "core/Theme.h"
#include "lobby/FriendsTablePopup.h"
#include "lobby/LobbyEvents.h"
#include "lobby/WagerUI.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/Ludo_WinUI.h"
#include "ludo_online/TableBackOptions.h"
#include "wallet/RewardScreens.h"
#include "wallet/WalletUI.h"

namespace {
// Lays out screens in each language and window size and has languagefit check that their texts are
// whole and apart. Each test gives inEveryLanguage a widget, a step that lets time pass and a
// callback that opens, checks and closes its screens, so that one round leaves nothing for the
// next to trip over. Lobby, account and table screens sit in the fixture's window, while the
// table's menu and results sit on a bare layer with its own scale. A picture is saved only at 450
// by 800 and only for languages other than English; other calls return early.
void keepPicture(QWidget* window, const QString& screen, GameLanguage gl, QSize size) {
    if (gl == GameLanguage::English || size != QSize(450, 800)) return;
    const QString path = testenv::artifactDir() + "/" + screen + "_" + languagefit::code(gl) + ".png";
    EXPECT_TRUE(window->grab().save(path)) << qPrintable(path);
}

// The empty subclasses give these tests suite names of their own while they reuse the set-up of
// the wallet, account and table fixtures.
struct FitLobby : WalletTest {};
struct FitAccount : AccountFixture {};
struct FitTable : LudoTableFixture {};
}  // namespace

TEST_F(FitLobby, DashboardWagerPickerAndWallet) {
    gs->session().setCounts({.onlineClassic = 812});
    // Long amounts take the most room in the header. The cash below is 123456750 paise, which is
    // 1234567.50 rupees.
    gs->session().setChips(1234567);
    gs->session().setCash(Money::Cash::paise(123456750));
    gs->session().setWinnings(Money::Cash::whole(100000));
    dash->PlayerCounts();
    languagefit::inEveryLanguage(
        win.get(), [this] { settle(0.5); },
        [this](GameLanguage gl, QSize size) {
            // Each round starts from the dashboard, whatever the round before left in front.
            GS::OpenScreenUI("Dashboard");
            settle(0.5);
            languagefit::expectWholeAndApart(dash, win.get());
            keepPicture(win.get(), "dashboard", gl, size);

            press(dash->button("goti4"));
            // A fatal check inside this lambda returns from the lambda alone: the round ends here,
            // and the other languages and sizes are still tried.
            ASSERT_FALSE(WagerUI::Inst.isNull());
            // The picker is measured a little after its transition, since texts have no final
            // place while it moves.
            settle(gs->build().transition + 0.1);
            // Only the picker's own panel is checked, not the dashboard behind it.
            languagefit::expectWholeAndApart(WagerUI::Inst->popupMain, win.get());
            WagerUI::Inst->OnClose();
            settle(1);

            ASSERT_TRUE(ScreenRegistry::open("wallet"));
            settle(1);
            ASSERT_TRUE(WalletUI::Inst);
            languagefit::expectWholeAndApart(WalletUI::Inst, win.get());
            keepPicture(win.get(), "wallet", gl, size);
            WalletUI::Inst->onButton("close");
            settle(1);
        });
}

TEST_F(FitAccount, SignInAndSettings) {
    languagefit::inEveryLanguage(
        win.get(), [this] { Engine::get().advance(0.5); },
        [this](GameLanguage gl, QSize size) {
            ui().show();
            Engine::get().advance(0.5);
            languagefit::expectWholeAndApart(&ui(), win.get());
            keepPicture(win.get(), "signin", gl, size);
            // The sign-in shares the window with the settings and is hidden so that it is not in
            // the settings picture.
            ui().hide();

            panel->InitUI(false);
            Engine::get().advance(0.5);
            languagefit::expectWholeAndApart(panel->_UI, win.get());
            keepPicture(win.get(), "settings", gl, size);
            panel->CloseSetting();
            Engine::get().advance(1);
        });
}

TEST_F(FitTable, TheTableWithTwoSeats) {
    // The table is opened once, before the rounds, so each language change has to reach widgets
    // that already exist.
    twoSeats("classic");
    languagefit::inEveryLanguage(
        win.get(), [this] { settle(0.5); },
        [this](GameLanguage gl, QSize size) {
            ASSERT_TRUE(table());
            // The open table follows the language: its waiting line was set before the change.
            const QString waiting = Language::translate(gl, "Ludo_ServerEvents", "Please Waiting For Other Players");
            // Exactly one label must read the translated line: 0 means that it kept the old
            // language, 2 that it is shown twice.
            int shown = 0;
            for (QLabel* l : table()->findChildren<QLabel*>()) shown += l->isVisible() && l->text() == waiting;
            EXPECT_EQ(shown, 1) << qPrintable(waiting);
            languagefit::expectWholeAndApart(table(), win.get());
            keepPicture(win.get(), "table", gl, size);
        });
}

namespace {
// The shown screens of the lobby's layers, the dashboard aside.
std::vector<QWidget*> shownPopups(const QWidget* dash) {
    // Only direct children of a layer are popups; a deeper search would list their inner widgets
    // too. Both layers are read because a key may open its screen on either.
    std::vector<QWidget*> out;
    for (QWidget* layer : {MainWindow::screensLayer(), MainWindow::lobbyLayer()})
        for (QWidget* w : layer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != dash && w->isVisible()) out.push_back(w);
    return out;
}
}  // namespace

TEST_F(FitLobby, EveryLobbyPopupOpenedByKey) {
    // The keys below belong to several families of screens, so each family has to be registered
    // first.
    provideAccountScreens();
    provideLobbyScreens();
    provideFriendsTableScreens();
    provideRewardScreens();
    const char* const keys[] = {"playWithFriend",   "snakeLadder",    "freeChips", "coins",   "refer",     "withdraw",
                                "transferToFriend", "payoutAccounts", "kyc",       "support", "contactUs", "menu",
                                "dailyBonus",       "changePassword"};
    languagefit::inEveryLanguage(
        win.get(), [this] { settle(0.5); },
        [this, &keys](GameLanguage, QSize) {
            for (const char* key : keys) {
                SCOPED_TRACE(key);
                GS::OpenScreenUI("Dashboard");
                settle(0.5);
                // A key that opens nothing is recorded as a failure and the loop goes on, so one
                // run names every such key.
                if (!ScreenRegistry::open(key)) {
                    ADD_FAILURE() << "nothing opens " << key;
                    continue;
                }
                settle(1);
                const std::vector<QWidget*> shown = shownPopups(dash);
                // A true answer from open is not enough: something must also be visible.
                EXPECT_FALSE(shown.empty());
                for (QWidget* w : shown) {
                    SCOPED_TRACE(w->metaObject()->className());
                    languagefit::expectWholeAndApart(w, win.get());
                    // Hidden at once but deleted later, so the pointers in the list stay valid
                    // until the loop is through.
                    w->hide();
                    w->deleteLater();
                }
                // Deferred deletes wait for an event loop that the test does not run. They are
                // carried out here so that the next key finds none of these popups.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        });
}

namespace {
// The popups on a bare layer, styled and scaled as the window styles and
// scales its layers, whatever window an earlier test left the theme with.
struct FitTableSide : TableSideTest {
    QWidget layer;
    FitTableSide() {
        layer.resize(450, 800);
        Theme::apply();
    }
    void settle() {
        // The smaller of the two ratios is used, so the design fits both the width and the height
        // of the layer. It is worked out anew on each call because the layer's size changes
        // between rounds.
        Theme::setScale(std::min(layer.width() / Theme::kDesignWidth, layer.height() / Theme::kDesignHeight));
        Engine::get().advance(1);
    }
};
}  // namespace

TEST_F(FitTableSide, MenuAndResults) {
    // A child counts as visible only when its parent is shown, so the layer is shown before the
    // first popup opens.
    layer.show();
    languagefit::inEveryLanguage(
        &layer, [this] { settle(); },
        [this](GameLanguage, QSize size) {
            auto* menu = TableBackOptions::Open(&layer);
            // No window sizes the popups here, so each gets the round's size by hand.
            menu->resize(size);
            Engine::get().advance(1);
            languagefit::expectWholeAndApart(menu, &layer);
            menu->hide();
            menu->deleteLater();

            auto* results = Ludo_WinUI::Create(&layer, 4);
            results->resize(size);
            // The rows differ on purpose: a long and a short prize, one player with statistics,
            // and one with neither a win nor a prize.
            results->OpenWinUI(Json::parse(R"({"gameMode":"classic","modeType":2,"pi":[
            {"_id":"a","si":1,"name":"Ana","isWin":true,"winPosition":1,"userWinnerChips":1234567},
            {"_id":"me","si":0,"name":"Me","isWin":true,"winPosition":2,"userWinnerChips":100,
             "stat":{"gamePlayed":10,"gameWon":4,"killOpp":7,"killedByOpp":3}},
            {"_id":"b","si":2,"name":"Bo","winPosition":3}]})"),
                               true);
            Engine::get().advance(1);
            languagefit::expectWholeAndApart(results, &layer);
            results->hide();
            results->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
}
