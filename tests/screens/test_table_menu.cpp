// The table menu and the table's side buttons.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "TableSideTest.h"
#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "ludo_online/ChatUI.h"
#include "ludo_online/EmojiUI.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_MatchMakingPrivate.h"
#include "ludo_online/TableBackOptions.h"

namespace {
// layer is never shown, so the tests ask isVisibleTo, which tells whether a widget would show once
// its ancestor does. A plain isVisible would be false throughout.
struct Menu : TableSideTest {
    QWidget layer;
    Menu() {
        layer.resize(450, 800);
        gs.installAudio();
    }
};
}  // namespace

TEST_F(Menu, SwitchesFlipTheSettingsAndMusicStartsAgain) {
    // Sound and vibration start on and music starts off, so one press on each switch covers a flip
    // in both directions.
    gs.settings().setSound(true);
    gs.settings().setVibration(true);
    gs.settings().setMusic(false);
    gs.BgSfx->setMute(true);  // the table muted it when it opened
    auto* m = TableBackOptions::Open(&layer);
    EXPECT_EQ(TableBackOptions::Open(&layer), m);  // one at a time
    EXPECT_TRUE(m->musicOff->isVisibleTo(m));
    QStringList clicks;
    // onPlayed is a static hook and the lambda holds the local list by reference. It must go back
    // to null before this test ends, or a later sound would write into a list that is gone.
    AudioSource::onPlayed = [&](const QString& clip) { clicks << clip; };
    m->onButton("sound");
    m->onButton("vibration");
    m->onButton("music");
    AudioSource::onPlayed = nullptr;
    EXPECT_FALSE(gs.settings().sound());
    EXPECT_FALSE(gs.settings().vibration());
    EXPECT_TRUE(gs.settings().music());
    EXPECT_TRUE(m->SoundOff->isVisibleTo(m));
    EXPECT_TRUE(m->VibrateOff->isVisibleTo(m));
    EXPECT_TRUE(m->musicOn->isVisibleTo(m));
    EXPECT_FALSE(gs.BgSfx->mute());
    EXPECT_TRUE(gs.BgSfx->isPlaying());
    EXPECT_FALSE(clicks.contains(gs.globalClips.value(0)));  // the menu makes no click sound
    m->onButton("music");
    EXPECT_TRUE(gs.BgSfx->mute());
}

TEST_F(Menu, LobbyHandsTheDecisionToTheConfirmationAndTheBackKeyClosesTheMenu) {
    AlertUI alert(&layer);
    auto* m = TableBackOptions::Open(&layer);
    ASSERT_EQ(gs.screenUIStack.size(), 1u);
    m->onButton("lobby");
    EXPECT_TRUE(alert.isAlertOpen);
    EXPECT_EQ(alert.shownPanel(), alert.tableExitAlert);
    // The clock has to move for the menu to finish closing, and its deferred delete runs only when
    // the posted events are delivered, as no event loop spins here. Inst would still be set
    // without both steps.
    Engine::get().advance(1.0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(TableBackOptions::Inst);
    ASSERT_EQ(gs.screenUIStack.size(), 1u);  // only the confirmation
    EXPECT_EQ(gs.screenUIStack.back().data(), &alert);

    // The back key pops the menu, not the table.
    TableBackOptions::Open(&layer);
    // The confirmation opened above still has its place on the back stack. Closing it first leaves
    // the menu as the screen the back key has to act on.
    alert.CloseAlert();
    Engine::get().advance(1.0);
    gs.BackKeyReleased();
    Engine::get().advance(1.0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(TableBackOptions::Inst);
}

TEST_F(Menu, TheTableGetsItsWaitingScreensChatAndButtons) {
    QWidget table;
    table.resize(450, 800);
    TableSideControls::Attach(&table);
    // An ASSERT, since the lines below go through these pointers without another check.
    ASSERT_TRUE(Ludo_MatchMaking::Inst && Ludo_MatchMakingPrivate::Inst && ChatUI::Inst && table.findChild<EmojiUI*>());
    EXPECT_EQ(Ludo_MatchMaking::Inst->parentWidget(), &table);
    EXPECT_EQ(Ludo_MatchMakingPrivate::Inst->parentWidget(), &table);
    EXPECT_EQ(ChatUI::Inst->parentWidget(), &table);
    auto* bar = table.findChild<TableSideControls*>();
    ASSERT_TRUE(bar);
    bar->onButton("chat");
    EXPECT_TRUE(ChatUI::Inst->isOpen());
    bar->onButton("emoji");
    EXPECT_TRUE(table.findChild<EmojiUI*>()->isVisibleTo(&table));
}
