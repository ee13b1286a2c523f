// The window as a desktop window: the back key, closing and quitting, full
// screen, its size and place kept between runs, and the portrait column at any size.
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <algorithm>

#include "LobbyFixture.h"
#include "TestEnv.h"
#include "lobby/VideoUI.h"
#include "ludo_offline/LudoOffline_PlayUI.h"
#include "ludo_offline/PassNPlay.h"

namespace {
// Drives the fixture's window the way a desktop would: close events, key presses and shortcut
// signals go in, and the tests read the outcome from AlertUI, the popups and the window's
// geometry. SetUp opens the dashboard and drains the event queue, so tests start from that screen.
// The two asked-helpers compare the panel being shown, which tells the quit question from the
// leave question instead of only noticing that some alert is open.
class WindowHabits : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        GS::OnOpenUI()("Dashboard");
        QCoreApplication::processEvents();
    }
    bool quitAsked() const {
        return AlertUI::Inst->isOpen() && AlertUI::Inst->shownPanel() == AlertUI::Inst->quitAlert;
    }
    bool leaveAsked() const {
        return AlertUI::Inst->isOpen() && AlertUI::Inst->shownPanel() == AlertUI::Inst->tableExitAlert;
    }
    // What the window manager's close button sends; true when the window let itself close.
    bool closeButton() {
        QCloseEvent e;
        // sendEvent() runs the window's handler before it returns, so the accepted flag can be
        // read at once. It bypasses QWidget::close(), which would also hide the window after an
        // accepted event.
        QCoreApplication::sendEvent(win.get(), &e);
        return e.isAccepted();
    }
};

TEST_F(WindowHabits, TheReleaseOfABackKeyWhosePressClosedTheRulesDoesNothingMore) {
    ASSERT_TRUE(RulesScript::open());
    QTest::keyPress(RulesScript::Inst.data(), Qt::Key_Escape);
    settle(1);
    EXPECT_FALSE(RulesScript::Inst);
    // The press went to the rules widget, which is gone by now, so its release lands on the window
    // instead. A window that treated a lone release as a back key would fail here.
    QTest::keyRelease(win.get(), Qt::Key_Escape);
    EXPECT_FALSE(AlertUI::Inst->isOpen()) << "the release of the key that closed the rules asked to quit";

    // The next whole press on the dashboard is the back key again.
    backKey();
    EXPECT_TRUE(quitAsked());
}

TEST_F(WindowHabits, CloseButtonAndCtrlQAskTheSameQuitQuestion) {
    EXPECT_FALSE(closeButton());
    EXPECT_TRUE(quitAsked());
    AlertUI::Inst->onButton("close");
    settle();
    // Without this check the next quitAsked() could pass on the question left over from the close
    // button, even if no shortcut were found.
    EXPECT_FALSE(AlertUI::Inst->isOpen());

    // The shortcut as the window's own key.
    for (QObject* o : win->children())
        if (auto* s = qobject_cast<QShortcut*>(o); s && s->key() == QKeySequence(Qt::CTRL | Qt::Key_Q))
            emit s->activated();
    EXPECT_TRUE(quitAsked());

    // Once the player says yes the window closes without asking again.
    AlertUI::Inst->onButton("exit");
    EXPECT_TRUE(closeButton());
}

TEST_F(WindowHabits, ClosingMidMatchAsksTheLeaveQuestionAndLeavingQuits) {
    for (const char* table : {"ludoTableOpen", "snakeTableOpen", "offlineTableOpen"}) {
        SCOPED_TRACE(table);
        QObject owner;
        ScreenRegistry::answer(&owner, table, [] { return true; });
        EXPECT_FALSE(closeButton());
        EXPECT_TRUE(leaveAsked()) << "the stake would be lost without a word";
        AlertUI::Inst->onButton("close");
        settle();
        EXPECT_FALSE(closeButton()) << "saying no keeps the window and asks again";
        AlertUI::Inst->onButton("close");
        settle();
    }
    QObject owner;
    ScreenRegistry::answer(&owner, "ludoTableOpen", [] { return true; });
    // Empties the record so that the single leaveTable counted below can only be one sent after
    // this point.
    link->sent.clear();
    EXPECT_FALSE(closeButton());
    AlertUI::Inst->onButton("leave");
    EXPECT_EQ(sent("leaveTable").size(), 1u);
    settle(0.5);
    // The lambda still answers true here, so the window cannot be closing because the table
    // reported itself gone; it has to act on the player's choice to leave.
    EXPECT_TRUE(closeButton()) << "after leaving, the program ends as the player asked";
}

TEST_F(WindowHabits, PassAndPlayNamesTabInSeatOrderAndEnterStarts) {
    auto* popup = PassNPlay::open(MainWindow::lobbyLayer());
    settle(0.3);
    win->activateWindow();
    // Keyboard focus needs an active window; without this wait focusWidget() could be null in the
    // Tab steps below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    QTest::mouseClick(popup->findChild<QPushButton*>("players3"), Qt::LeftButton);
    QTest::mouseClick(popup->findChild<QPushButton*>("colourBlue"), Qt::LeftButton);
    // The names in the order the popup shows them, top first.
    std::vector<QLineEdit*> shown;
    for (auto* e : popup->findChildren<QLineEdit*>())
        if (e->isVisibleTo(popup)) shown.push_back(e);
    // findChildren() follows the object tree, not the screen, so the fields are sorted by their
    // top edge in window coordinates.
    std::sort(shown.begin(), shown.end(), [](QLineEdit* a, QLineEdit* b) {
        return a->mapTo(a->window(), QPoint()).y() < b->mapTo(b->window(), QPoint()).y();
    });
    ASSERT_EQ(shown.size(), 3u);
    shown[0]->setFocus();
    for (size_t i = 1; i < shown.size(); ++i) {
        // Each Tab goes to whichever widget holds the focus now, so with three fields two Tabs
        // walk the names and a third must reach the play button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), shown[i]) << "Tab skipped to " << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), popup->findChild<QPushButton*>("play"));

    QTest::keyClicks(shown[1], "Meera");
    QTest::keyClick(shown[1], Qt::Key_Return);
    settle(0.3);
    ASSERT_TRUE(LudoOffline_PlayUI::Inst) << "Enter in a name starts the game";
    EXPECT_EQ(LudoOffline_PlayUI::Inst->playerCount, 3);
}

TEST_F(WindowHabits, EscapeIsTheBackKeyOnThePassAndPlayTableAndItsMenu) {
    PassNPlay::open(MainWindow::lobbyLayer());
    settle(0.3);
    backKey();
    settle(0.5);
    EXPECT_FALSE(PassNPlay::Inst) << "Escape closes the set-up";
    EXPECT_FALSE(AlertUI::Inst->isOpen());

    auto* ui = new LudoOffline_PlayUI(MainWindow::tableLayer());
    ui->Init(PlayerColor::Blue, 3, {"A", "B", "C"});
    settle(0.3);
    ASSERT_TRUE(ui);
    backKey();
    EXPECT_TRUE(ui->leavePopup->isVisible()) << "Escape on the table opens its menu";
    backKey();
    EXPECT_FALSE(ui->leavePopup->isVisible()) << "and again goes back to the game";
    backKey();
    ui->onButton("remove");
    ASSERT_TRUE(ui->removePlayerPopup->isVisible());
    backKey();
    EXPECT_TRUE(ui->leavePopup->isVisible()) << "from the menu's panels back to the menu";
    EXPECT_FALSE(ui->removePlayerPopup->isVisible());
    ui->onButton("leave");
    ASSERT_TRUE(leaveAsked());
    backKey();
    settle();
    EXPECT_FALSE(AlertUI::Inst->isOpen()) << "the question closes before the table hears the key";
    // A back key that also reached the table with its menu shut would have opened the menu, as the
    // first press on the table did.
    EXPECT_FALSE(ui->leavePopup->isVisible());
    EXPECT_TRUE(LudoOffline_PlayUI::Inst);
}

TEST_F(WindowHabits, F11TogglesFullScreen) {
    auto f11 = [&] {
        // Every match is fired, so a second F11 shortcut on the window would toggle twice and
        // cancel out.
        for (QObject* o : win->children())
            if (auto* s = qobject_cast<QShortcut*>(o); s && s->key() == QKeySequence(Qt::Key_F11)) emit s->activated();
    };
    f11();
    EXPECT_TRUE(win->windowState() & Qt::WindowFullScreen);
    f11();
    EXPECT_FALSE(win->windowState() & Qt::WindowFullScreen);
}

TEST_F(WindowHabits, SizeAndPlaceAreKeptForTheNextRun) {
    win->resize(620, 910);
    win->savePlacement();
    MainWindow next;
    next.restorePlacement();
    EXPECT_EQ(next.size(), QSize(620, 910));

    // Replaces the stored placement with text that cannot be decoded, so the fresh window must not
    // come up at 620 by 910.
    Prefs::get().setString("windowPlacement", "not a placement");
    MainWindow fresh;
    fresh.restorePlacement();
    EXPECT_EQ(fresh.size(), QSize(450, 800)) << "an unreadable placement falls back to the design size";
}

// Every shown widget of the dashboard inside the layer's column, and the column centred.
TEST_F(WindowHabits, ThePortraitColumnStaysCentredAndWholeAtAnySize) {
    for (const QSize size : {QSize(450, 800), QSize(360, 640), QSize(900, 1000), QSize(1600, 900)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        win->resize(size);
        QCoreApplication::processEvents();
        const QRect column = MainWindow::screensLayer()->geometry();
        EXPECT_EQ(column.height(), size.height());
        // This is width <= height * 450 / 800 + 1, multiplied out to avoid integer division. At
        // 1600x900 the exact width is 506.25 and the check admits up to 507.
        EXPECT_LE(column.width() * 800, size.height() * 450 + 800);
        EXPECT_LE(std::abs(column.center().x() - win->rect().center().x()), 1);
        for (QWidget* w : dash->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->width() == 0 || w->height() == 0) continue;
            // geometry() is in the parent's coordinates, so this skips widgets lying wholly
            // outside their parent, which are clipped and not seen.
            if (!w->parentWidget() || !w->parentWidget()->rect().intersects(w->geometry())) continue;
            const QRect r(w->mapTo(win.get(), QPoint(0, 0)), w->size());
            // Only labels and buttons have to fit; plain containers may reach past the column. The
            // one pixel of slack on each side absorbs rounding.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) {
                EXPECT_TRUE(column.adjusted(-1, -1, 1, 1).contains(r))
                    << w->objectName().toStdString() << " at " << r.x() << "," << r.y();
            }
        }
        win->grab().save(testenv::artifactDir() +
                         QString("/window_dashboard_%1x%2.png").arg(size.width()).arg(size.height()));
    }
}
}  // namespace
