// Pass-and-play screens driven by taps on the real widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <deque>

#include "TestEnv.h"
#include "UiFixture.h"
#include "core/GS.h"
#include "ludo_offline/GameUI.h"
#include "ludo_offline/LudoOffline_PlayUI.h"
#include "ludo_offline/OfflineBoardView.h"
#include "ludo_offline/PassNPlay.h"
#include "platform/AppSettings.h"
#include "platform/Engine.h"
#include "platform/ShareSheet.h"

namespace {
using Phase = GameLogic::Phase;

// Fixture for the screens without the app's main window. Each test gets a 450 by 800 host widget
// that is already shown, because click() insists on isVisible(), which in Qt is true only when the
// ancestors are shown too.
class OfflineScreens : public ::testing::Test {
protected:
    // Stays null when a GS already exists at SetUp; TearDown's reset then destroys nothing. Tests
    // therefore reach the object through GS::Inst and not through this pointer.
    std::unique_ptr<GS> gs;
    std::unique_ptr<QWidget> host;
    // Dice script, consumed from the front by the source that startGame installs. Once it is empty
    // every roll is a 5, which brings no pawn out.
    std::deque<int> rolls;

    void SetUp() override {
        if (!GS::Inst) gs = std::make_unique<GS>();
        host = std::make_unique<QWidget>();
        host->resize(450, 800);
        host->show();
    }
    // The order matters: the widgets go first, then whatever they scheduled with deleteLater(),
    // and GS last, so that no widget is destroyed after the GS this fixture made.
    void TearDown() override {
        host.reset();
        QApplication::processEvents();
        // processEvents() does not run deleteLater() deletions when no event loop is active, so
        // those events have to be sent by hand. settle() ends the same way.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gs.reset();
    }
    // Moves the engine's clock, not real time, in steps of 0.05 s. Qt events run after each step,
    // so what one step triggers is handled before the next: settle(0.1) is two steps, each
    // followed by processEvents().
    static void settle(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            Engine::get().advance(0.05, 0.05);
            QApplication::processEvents();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Clicks the centre unless a point is given. QPoint(0, 0) counts as null, so the top left
    // corner cannot be asked for. A failed ASSERT leaves only this helper; the calling test runs
    // on.
    static void click(QWidget* w, QPoint at = {}) {
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
        QApplication::processEvents();
    }
    template <class T>
    T* find(QWidget* root, const char* name) {
        return root->findChild<T*>(QString::fromLatin1(name));
    }
    // Goes through the set-up popup as a player would and returns the new game's UI, or null when
    // none opened, so callers assert the result. Colour and player count are picked before the
    // names, since each name field must be visible when it is filled.
    LudoOffline_PlayUI* startGame(const char* colour, const char* players,
                                  std::vector<std::pair<const char*, QString>> names) {
        auto* popup = PassNPlay::open(host.get());
        settle(0.3);
        EXPECT_NEAR(popup->bgAlpha(), 1.0, 1e-6);
        click(find<QPushButton>(popup, colour));
        click(find<QPushButton>(popup, players));
        for (auto& [field, text] : names) {
            auto* e = find<QLineEdit>(popup, field);
            // ASSERT cannot be used in a function that returns a value, so a missing field is
            // reported here and then skipped by the null check below.
            EXPECT_TRUE(e && e->isVisible()) << field;
            if (e) e->setText(text);
        }
        click(find<QPushButton>(popup, "play"));
        settle(0.3);
        EXPECT_FALSE(PassNPlay::Inst) << "the popup goes away once the game starts";
        auto* ui = LudoOffline_PlayUI::Inst.data();
        if (ui) {
            // The source captures the fixture and reads rolls at every throw, so a test may assign
            // a new script after the game has started, even between two turns.
            ui->board()->logic()->setRollSource([this] {
                if (rolls.empty()) return 5;
                const int r = rolls.front();
                rolls.pop_front();
                return r;
            });
        }
        return ui;
    }
    // The dice of the seat on turn, tapped in its player row.
    void tapDice(LudoOffline_PlayUI* ui) {
        auto* logic = ui->board()->logic();
        // Seat index and board corner are not the same number: in a two-player game, seat 1 plays
        // from corner 2. The dice must therefore be looked up through cornerOfSeat.
        auto* dice = ui->board()->dice(offline::cornerOfSeat(ui->playerCount, logic->TURN_INDEX));
        ASSERT_TRUE(dice->isVisible());
        ASSERT_TRUE(ui->cells[logic->TURN_INDEX]->isAncestorOf(dice)) << "the dice sits in its seat's row";
        click(dice);
    }
    // The click goes to the board widget at the pawn's centre as it is at the time of the call.
    // Let a running move settle first, or the point may be out of date.
    void tapPawn(LudoOffline_PlayUI* ui, int seat, int pawn) {
        auto* board = ui->board();
        click(board, board->pieceCentre(board->logic()->piece(seat, pawn)));
    }
};

// Seats follow the colour circle Blue, Red, Green, Yellow, starting at the chosen colour. Green
// with four players gives Green, Yellow, Blue, Red; Red with two players faces Yellow, two steps
// on.
TEST_F(OfflineScreens, SetUpPopupBuildsTheSeatsAndNamesFromTheirOwnColours) {
    struct Row {
        const char* colour;
        const char* players;
        std::vector<std::pair<const char*, QString>> names;
        QStringList expected;
        std::vector<int> rows;  // player rows in use
    } rows[] = {
        {"colourRed", "players2", {{"nameRed", "Asha"}, {"nameYellow", "Dev"}}, {"Asha", "Dev"}, {0, 2}},
        {"colourBlue",
         "players3",
         {{"nameBlue", "Ma"}, {"nameRed", "Pa"}, {"nameGreen", "Kid"}},
         {"Ma", "Pa", "Kid"},
         {0, 1, 2}},
        // Green first: every seat is named from its own colour's field.
        {"colourGreen",
         "players4",
         {{"nameGreen", "G"}, {"nameYellow", "Y"}, {"nameBlue", "B"}, {"nameRed", "R"}},
         {"G", "Y", "B", "R"},
         {0, 1, 2, 3}},
        {"colourYellow", "players2", {{"nameYellow", "Y"}}, {"Y", ""}, {0, 2}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.colour + std::string(" ") + r.players);
        auto* ui = startGame(r.colour, r.players, r.names);
        ASSERT_TRUE(ui);
        // An ASSERT, because the loop below indexes cells up to expected.size().
        ASSERT_EQ(ui->cells.size(), r.expected.size());
        for (int j = 0; j < r.expected.size(); ++j) {
            // cells is packed by seat, while playersCell is fixed by position. With two players
            // cells[1] is playersCell[2], and rows 1 and 3 must stay hidden; with three or four
            // players the indices agree.
            EXPECT_EQ(ui->cells[j], ui->playersCell[r.rows[j]]);
            EXPECT_EQ(ui->cells[j]->name(), r.expected[j]);
            EXPECT_TRUE(ui->cells[j]->isVisible());
        }
        for (int c = 0; c < 4; ++c)
            if (std::find(r.rows.begin(), r.rows.end(), c) == r.rows.end()) {
                EXPECT_FALSE(ui->playersCell[c]->isVisible());
            }
        // The old game has to be gone before the next pass, or startGame could pick it up through
        // LudoOffline_PlayUI::Inst. settle() also flushes the deferred deletion.
        ui->DestroyAll();
        settle(0.1);
        EXPECT_FALSE(LudoOffline_PlayUI::Inst);
    }
}

TEST_F(OfflineScreens, PlayAtOnceStartsFourPlayersBlueFirst) {
    auto* popup = PassNPlay::open(host.get());
    EXPECT_EQ(PassNPlay::open(host.get()), popup) << "one popup at a time";
    // There is no settle() before this tap and no choice is made: the play button must work as
    // soon as the popup opens, using the popup's defaults.
    click(find<QPushButton>(popup, "play"));
    settle(0.1);
    auto* ui = LudoOffline_PlayUI::Inst.data();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->playerCount, 4);
    EXPECT_EQ(ui->board()->boardSetup()->currentUserColor, PlayerColor::Blue);
    EXPECT_EQ(ui->cells[0]->colorIndex(), 0);
}

TEST_F(OfflineScreens, ClosingThePopupFadesItOut) {
    auto* popup = PassNPlay::open(host.get());
    settle(0.3);
    // A QPointer turns null when its object is deleted. The raw popup pointer would dangle after
    // the fade and could not be tested.
    QPointer<PassNPlay> alive = popup;
    click(find<QPushButton>(popup, "close"));
    // Catches the fade halfway: after 0.1 s the popup still exists with an alpha between 0 and 1,
    // and 0.3 s later it must have been deleted.
    settle(0.1);
    ASSERT_TRUE(alive);
    EXPECT_LT(alive->bgAlpha(), 1.0);
    EXPECT_GT(alive->bgAlpha(), 0.0);
    settle(0.3);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(LudoOffline_PlayUI::Inst) << "closing starts no game";
}

TEST_F(OfflineScreens, TurnsPlayedByTaps) {
    auto* ui = startGame("colourRed", "players3", {{"nameRed", "Nani"}, {"nameGreen", "Ravi"}, {"nameYellow", "Mira"}});
    ASSERT_TRUE(ui);
    auto* logic = ui->board()->logic();
    EXPECT_TRUE(ui->turnBanner->text().contains("Nani"));

    // The first 6 brings pawn 2 out to index 0, the second moves it to 6, and the 3 takes it to 9
    // and passes the turn. The 2 goes to seat 1, which has no pawn out, so the turn moves on to
    // seat 2.
    rolls = {6, 6, 3, 2};
    tapDice(ui);  // Nani: 6, all four offered
    settle(0.7);
    ASSERT_EQ(logic->phase(), Phase::Choosing);
    tapPawn(ui, 0, 2);
    settle(0.6);
    EXPECT_EQ(logic->piece(0, 2)->currentIndex, 0);
    EXPECT_EQ(logic->TURN_INDEX, 0) << "a six rolls again";

    tapDice(ui);  // 6 again: the pawn on the board or a new one
    settle(0.7);
    ASSERT_EQ(logic->phase(), Phase::Choosing);
    tapPawn(ui, 0, 2);
    // Allows 0.28 s for each cell walked plus a margin, here 2.18 s. The next wait has a further
    // 0.5 s in front for the roll, because no pawn tap separates the roll from the walk.
    settle(6 * 0.28 + 0.5);
    EXPECT_EQ(logic->piece(0, 2)->currentIndex, 6);

    tapDice(ui);  // 3: one pawn can move, it walks by itself
    settle(0.5 + 3 * 0.28 + 0.5);
    EXPECT_EQ(logic->piece(0, 2)->currentIndex, 9);
    EXPECT_EQ(logic->TURN_INDEX, 1);
    EXPECT_TRUE(ui->turnBanner->text().contains("Ravi"));
    EXPECT_FALSE(ui->board()->dice(0)->isVisible()) << "only the dice on turn is out";

    // A stray tap on the board or on a waiting player's dice does nothing.
    click(ui->board(), ui->board()->rect().center());
    click(ui->cells[2]);
    // An unchanged phase and turn show that neither tap rolled or moved anything, so the 2 is
    // still first in the script for the tap on the right row.
    EXPECT_EQ(logic->phase(), Phase::WaitingRoll);
    EXPECT_EQ(logic->TURN_INDEX, 1);

    click(ui->cells[1]);  // the whole row is the dice's tap area
    settle(1.0);
    EXPECT_EQ(logic->TURN_INDEX, 2);

    // Look at it as a family would: whose turn, big dice, readable names.
    rolls = {6};
    tapDice(ui);
    settle(0.7);
    // The picture is kept for a person to look at; the test checks only that it was rendered and
    // written. It shows seat 2 after a 6.
    const QImage shot = ui->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(testenv::artifactDir() + "/offline_play.png"));
}

TEST_F(OfflineScreens, MenuRemovesPlayersUntilTwoRemain) {
    auto* ui = startGame("colourBlue", "players3", {{"nameBlue", "A"}, {"nameRed", "B"}, {"nameGreen", "C"}});
    ASSERT_TRUE(ui);
    auto* logic = ui->board()->logic();
    click(ui->button("back"));
    ASSERT_TRUE(ui->leavePopup->isVisible());
    EXPECT_TRUE(ui->btnLeaveUser->isEnabled());
    click(ui->btnLeaveUser);
    ASSERT_TRUE(ui->removePlayerPopup->isVisible());
    // Removing the seat on turn is the harder case: besides hiding the row and marking the board,
    // the game has to pass the turn from seat 0 to seat 1.
    click(ui->removePlayersCell[0]);  // the seat on turn
    ASSERT_TRUE(ui->removeConfirm->isVisible()) << "removal asks once more";
    click(find<QPushButton>(ui, "confirmRemove"));
    EXPECT_FALSE(ui->removePlayerPopup->isVisible());
    EXPECT_TRUE(ui->removePlayersCell[0]->disabledBg());
    EXPECT_TRUE(ui->board()->leftMarkShown(0));
    EXPECT_FALSE(ui->cells[0]->isVisible());
    settle(0.5);
    EXPECT_EQ(logic->TURN_INDEX, 1);
    EXPECT_EQ(logic->leftUsers, std::vector<int>{0});

    click(ui->button("back"));
    // Three players minus one leaves two, so the button that was enabled at the first opening is
    // now disabled. The back button toggles: the next press closes the menu again.
    EXPECT_FALSE(ui->btnLeaveUser->isEnabled()) << "two players are the least";
    click(ui->button("back"));
    EXPECT_FALSE(ui->leavePopup->isVisible());

    // Results: finishers with crowns, then the others in seat order.
    ui->ShowGameOverScreen({2});
    ASSERT_TRUE(ui->gameOverScreenPanel->isVisible());
    // The argument holds seat numbers, so {2} puts C first. The rest follow by seat, A and then B,
    // and A is listed although it was removed earlier. The fourth row has no player and stays
    // hidden.
    const auto& w = ui->winnerListArray;
    EXPECT_EQ(w[0]->playerName, "C");
    EXPECT_TRUE(w[0]->crown);
    EXPECT_EQ(w[1]->playerName, "A");
    EXPECT_EQ(w[1]->rankText, "2");
    EXPECT_FALSE(w[1]->crown);
    EXPECT_EQ(w[2]->playerName, "B");
    EXPECT_FALSE(w[3]->isVisible());
    click(find<QPushButton>(ui, "resultsDone"));
    settle(0.1);
    EXPECT_FALSE(LudoOffline_PlayUI::Inst);
}

TEST_F(OfflineScreens, ShareWithoutAConfigurationCarriesTheBuildsLink) {
    // AppSettings is shared by the whole process, so the old value is kept and put back before the
    // assertions on the shared text, which could end the test early.
    AppSettings saved = AppSettings::current();
    AppSettings s = saved;
    s.shareLink = "https://kestrow.example/get";
    AppSettings::setCurrent(s);
    GS::Inst->setConfig(std::nullopt);
    BuildSettings build = GS::Inst->build();
    build.shareText = "Play with me! ";
    GS::Inst->setBuild(build);
    auto* ui = startGame("colourRed", "players2", {});
    ASSERT_TRUE(ui);
    RecordingShareSheet sheet;
    ShareSheet::set(&sheet);
    ui->onButton("share");
    // The sheet is a local object registered by address. It is taken out again here so that no
    // pointer to it remains once the test returns.
    ShareSheet::set(nullptr);
    AppSettings::setCurrent(saved);
    ASSERT_EQ(sheet.shared.size(), 1u);
    // Text and link are joined as they are; the space between them comes from the end of
    // shareText.
    EXPECT_EQ(sheet.shared[0].text, "Play with me! https://kestrow.example/get");
}

TEST_F(OfflineScreens, TwoPlayersCannotRemoveAndLeavingAsksFirst) {
    auto* ui = startGame("colourRed", "players2", {});
    ASSERT_TRUE(ui);
    click(ui->button("back"));
    EXPECT_FALSE(ui->btnLeaveUser->isEnabled());
    // Without the app window the game asks with its own leaveConfirm panel. In the window tests
    // below the same button opens the alert's table exit panel instead.
    click(ui->button("leave"));
    ASSERT_TRUE(ui->leaveConfirm->isVisible());
    EXPECT_TRUE(LudoOffline_PlayUI::Inst);
    click(find<QPushButton>(ui, "confirmLeave"));
    settle(0.1);
    EXPECT_FALSE(LudoOffline_PlayUI::Inst);
}

TEST_F(OfflineScreens, SoundButtonSwitchesTheAppWideSwitch) {
    auto* ui = startGame("colourRed", "players2", {});
    ASSERT_TRUE(ui && GS::Inst);
    // Starting from the current value lets the test pass in either state. With sound on, SoundOn
    // is the visible button; tapping it switches sound off and shows SoundOff in its place. The
    // old value is restored at the end.
    const bool before = GS::Inst->settings().sound();
    click(before ? ui->SoundOn : ui->SoundOff);
    EXPECT_EQ(GS::Inst->settings().sound(), !before);
    EXPECT_EQ(ui->SoundOff->isVisible(), before);
    EXPECT_EQ(ui->SoundOn->isVisible(), !before);
    GS::Inst->settings().setSound(before);
}

// ---------------------------------------------------------------- stand-alone menu
TEST_F(OfflineScreens, MenuStartsLocalOrComputerGamesAndGoesHome) {
    auto* menu = new GameUI(host.get());
    EXPECT_EQ(GameUI::Inst, menu);
    EXPECT_FALSE(menu->gameplayBoard->isVisible());
    EXPECT_FALSE(menu->gameOverScreenPanel->isVisible());
    EXPECT_EQ(menu->selectedUserColor, PlayerColor::Red);
    EXPECT_EQ(menu->selectedGameType, GameType::Local);
    EXPECT_EQ(menu->selectedPlayerCount, PlayerCount::Two);

    click(menu->modeToggles[1]);  // against the computer
    click(menu->colorToggles[static_cast<int>(PlayerColor::Green)]);
    EXPECT_EQ(menu->selectedGameType, GameType::WithBot);
    EXPECT_EQ(menu->selectedUserColor, PlayerColor::Green);
    EXPECT_TRUE(menu->modeToggles[1]->isChecked());
    EXPECT_FALSE(menu->modeToggles[0]->isChecked());
    // onButton is called directly so that the key is tried while a computer game is selected. It
    // must do nothing; the play button below starts that type of game.
    menu->onButton("playNow");
    EXPECT_FALSE(menu->gameplayBoard->isVisible()) << "playNow starts only pass-and-play games";

    click(find<QPushButton>(menu, "play"));
    ASSERT_TRUE(menu->gameplayBoard->isVisible());
    auto* logic = menu->gameplayBoard->logic();
    EXPECT_EQ(logic->currentGameType, GameType::WithBot);
    // The 5 is the user's roll and the 3 the computer's. Neither brings a pawn out, so the turn
    // goes from 0 to 1 and back to 0. The script is captured by reference, so its emptiness shows
    // that the computer has rolled.
    std::deque<int> script{5, 3};
    logic->setRollSource([&] {
        if (script.empty()) return 5;
        const int r = script.front();
        script.pop_front();
        return r;
    });
    click(menu->gameplayBoard->dice(0));
    // Long enough for the user's roll to finish and the turn to pass. The computer gets another
    // 1.5 s below to roll and hand the turn back.
    settle(0.8);
    EXPECT_EQ(logic->TURN_INDEX, 1);
    EXPECT_FALSE(menu->gameplayBoard->dice(2)->isEnabled()) << "the computer's dice takes no taps";
    settle(1.5);
    EXPECT_TRUE(script.empty()) << "the computer rolled by itself";
    EXPECT_TRUE(menu->grab().toImage().save(testenv::artifactDir() + "/offline_menu_game.png"));
    EXPECT_EQ(logic->TURN_INDEX, 0);

    // Home asks first; No keeps the game.
    click(menu->homeButton);
    settle(0.4);
    ASSERT_TRUE(menu->confirmationUI->isVisible());
    EXPECT_EQ(menu->confirmationUI->pos(), menu->confirmationUI_RefStart);
    click(find<QPushButton>(menu, "confirmNo"));
    settle(0.6);
    EXPECT_FALSE(menu->confirmationUI->isVisible());
    EXPECT_TRUE(menu->gameplayBoard->isVisible());
    click(menu->homeButton);
    settle(0.4);
    click(find<QPushButton>(menu, "confirmYes"));
    EXPECT_FALSE(menu->gameplayBoard->isVisible());
    EXPECT_TRUE(menu->mainSelectionScreenPanel->isVisible());
    // The board and its logic outlive the game and are used again, so going home must empty the
    // pieces and set the angle back to 0. It takes effect with the tap, with no wait in between.
    EXPECT_TRUE(logic->globalPieces.empty());
    EXPECT_EQ(menu->gameplayBoard->boardSetup()->boardAngle, 0);

    // A pass-and-play game from playNow.
    click(menu->modeToggles[0]);
    menu->onButton("playNow");
    EXPECT_TRUE(menu->gameplayBoard->isVisible());
    EXPECT_EQ(logic->currentGameType, GameType::Local);
    // Runs the set-up twice without going home in between. The angle has to be assigned, not
    // added: two added quarter turns would give 180.
    menu->OnClickPlay();  // a second set-up on the same board
    EXPECT_EQ(menu->gameplayBoard->boardSetup()->boardAngle, 90)
        << "the picture turns once, not on top of the last game";
}

// ---------------------------------------------------------------- in the app window
struct OfflineInWindow : UiFixture {
    // Buttons are found by their uiKey property, and hidden ones are passed over so that a match
    // can really be pressed. The result is null when nothing fits, which tap() reports.
    static QAbstractButton* keyButton(QWidget* root, const QString& key) {
        for (auto* b : root->findChildren<QAbstractButton*>())
            if (b->property("uiKey").toString() == key && b->isVisible()) return b;
        return nullptr;
    }
    static void tap(QWidget* w, QPoint at = {}) {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
    }
    LudoOffline_PlayUI* start() {
        auto* popup = PassNPlay::open(nullptr);
        EXPECT_EQ(popup->parentWidget(), MainWindow::lobbyLayer());
        settle(0.5);
        win->grab().toImage().save(testenv::artifactDir() + "/offline_setup.png");
        EXPECT_TRUE(popup->playButton->isVisible()) << "the card shows with the popup";
        tap(popup->playButton);
        flushDeletes();
        return LudoOffline_PlayUI::Inst.data();
    }
};

TEST_F(OfflineInWindow, WithoutNetworkTheGameOpensOnTheTableLayerAndSendsNothing) {
    // Overrides the reachability for the whole process, so the last line of the test hands it back
    // with nullopt.
    GS::setPlatformReachability(false);
    link->connected = false;
    auto* ui = start();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->parentWidget(), GS::Inst->gameServerEvents.data());
    EXPECT_TRUE(ScreenRegistry::ask("offlineTableOpen"));
    ui->board()->logic()->setRollSource([] { return 6; });
    played.clear();
    tap(ui->board()->dice(0));
    settle(0.7);
    EXPECT_TRUE(played.contains(":/sounds/dice_unroll.wav"));
    tap(ui->board(), ui->board()->pieceCentre(ui->board()->logic()->piece(0, 0)));
    settle(1.0);
    EXPECT_EQ(ui->board()->logic()->piece(0, 0)->currentIndex, 0);
    EXPECT_TRUE(played.contains(":/sounds/toggle.wav")) << "the start cell is a safe landing";
    EXPECT_TRUE(link->sent.empty());
    EXPECT_TRUE(win->grab().toImage().save(testenv::artifactDir() + "/offline_window.png"));
    GS::setPlatformReachability(std::nullopt);
}

TEST_F(OfflineInWindow, SoundSwitchSilencesTheBoard) {
    auto* ui = start();
    ASSERT_TRUE(ui);
    GS::Inst->settings().setSound(false);
    played.clear();
    ui->board()->logic()->setRollSource([] { return 6; });
    tap(ui->board()->dice(0));
    settle(0.7);
    tap(ui->board(), ui->board()->pieceCentre(ui->board()->logic()->piece(0, 1)));
    settle(1.0);
    // Shows that the pawn really came out. Without this check the empty sound list could also mean
    // that nothing had happened on the board.
    EXPECT_EQ(ui->board()->logic()->piece(0, 1)->currentIndex, 0);
    EXPECT_TRUE(played.isEmpty()) << played.join(",").toStdString();
    GS::Inst->settings().setSound(true);
}

TEST_F(OfflineInWindow, LeavingGoesThroughTheTableExitAlertAndBringsTheMusicBack) {
    // With the music setting on, the mute seen while the board is open can come only from the
    // table, and leaving has to lift it again.
    GS::Inst->settings().setMusic(true);
    auto* ui = start();
    ASSERT_TRUE(ui);
    settle(0.1);
    ASSERT_TRUE(GS::Inst->BgSfx);
    EXPECT_TRUE(GS::Inst->BgSfx->mute()) << "music is off while the board is open";
    // A block from the server presses the table's back button: the menu opens.
    gs->SocketHandler_OnSocketResponse(Json::parse(R"({"en":"BlockUserByAdmin","status":"success","message":"b"})"));
    EXPECT_TRUE(ui->leavePopup->isVisible());
    tap(ui->button("back"));
    EXPECT_FALSE(ui->leavePopup->isVisible());
    tap(ui->button("back"));
    tap(ui->button("leave"));
    ASSERT_EQ(alert()->shownPanel(), alert()->tableExitAlert);
    EXPECT_TRUE(LudoOffline_PlayUI::Inst) << "nothing ends before the player confirms";
    tap(keyButton(alert()->tableExitAlert, "leave"));
    settle(0.5);
    EXPECT_FALSE(LudoOffline_PlayUI::Inst);
    EXPECT_FALSE(ScreenRegistry::ask("offlineTableOpen"));
    EXPECT_FALSE(GS::Inst->BgSfx->mute());
    // No request at all may have been recorded, not even the leaveTable that this alert sends for
    // an online table.
    EXPECT_TRUE(link->requestNames().isEmpty());
}
}  // namespace
