// Screen broadcast, the back stack and the back key, popups' fades.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "UiFixture.h"
#include "core/Theme.h"

namespace {
// Checks what one press of the back key does: close the entry on top of the stack, leave it to a
// table, refuse with a toast, or ask whether to quit. The open screens sit in gs->screenUIStack
// with the top one last. A popup leaves that list as soon as it starts to close, but it fades on
// the engine clock and deletes itself only afterwards. The tests therefore hold popups by
// QPointer, read the stack straight after the press, and call settle before expecting the object
// to be gone. The small classes here count closes or record keys, so a request to close can be
// told from its result.
class ProfileUI : public PopupBase {
    Q_OBJECT
public:
    using PopupBase::PopupBase;
    int closes = 0;
    // Counts the request, then leaves the real closing to the base class. Without that call the
    // popup would neither fade nor leave the stack.
    void OnClose() override {
        ++closes;
        PopupBase::OnClose();
    }
};

// A two-field form: Enter in the name moves on, Enter in the amount sends.
class FormPopup : public PopupBase {
    Q_OBJECT
public:
    // The hidden field is created between the other two, so it also lies between them in the focus
    // order, and Enter has to step over it.
    explicit FormPopup(QWidget* layer) : PopupBase(layer) {
        name = new QLineEdit(panel());
        hidden = new QLineEdit(panel());
        hidden->hide();
        amount = new QLineEdit(panel());
        for (QLineEdit* f : {name, hidden, amount}) content()->addWidget(f);
    }
    // A key name means that Enter submits from this field; an empty string means that it only
    // moves the focus on.
    QString enterKey(const QLineEdit* field) const override { return field == amount ? "send" : QString(); }
    void onButton(const QString& key) override { pressed << key; }
    QLineEdit *name, *hidden, *amount;
    QStringList pressed;
};

// Not a popup, but closes by name the way the back key asks.
class SettingPanel : public QObject {
    Q_OBJECT
public:
    int closes = 0;
    // Must stay invokable: this class shares no base with the popups, so a call by name can find
    // the method only through Qt's meta-object.
    Q_INVOKABLE void OnClose() { ++closes; }
};

using BackStack = UiFixture;
}  // namespace

TEST_F(BackStack, QuitQuestionFollowsScreenLinkAndTables) {
    struct Case {
        const char* name;
        UIState state;
        bool linkDown;
        bool popupOpen;
        bool offlineTable;
        bool ludoTable;
        bool expectQuit;
        bool expectPopupClosed;
    };
    // The rows are best read in pairs. A broken link blocks the quit question on the dashboard but
    // not on sign-in, and there the question comes even with a popup open, which then stays. An
    // open table, offline or online, keeps the question away on either screen.
    const Case cases[] = {
        {"dashboard, link up, nothing open", UIState::Dashboard, false, false, false, false, true, false},
        {"dashboard, link down", UIState::Dashboard, true, false, false, false, false, false},
        {"sign-in, link down", UIState::Login, true, false, false, false, true, false},
        {"sign-in, link up", UIState::Login, false, false, false, false, true, false},
        {"dashboard with the offline table", UIState::Dashboard, false, false, true, false, false, false},
        {"sign-in with an online Ludo table", UIState::Login, false, false, false, true, false, false},
        {"at the Ludo table", UIState::LudoPlay, false, false, false, false, false, false},
        {"popup, link up: the popup closes", UIState::Dashboard, false, true, false, false, false, true},
        {"popup on the dashboard, link down", UIState::Dashboard, true, true, false, false, false, false},
        {"popup on sign-in, link down", UIState::Login, true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs->session().setState(c.state);
        gs->session().setLinkDown(c.linkDown);
        // Made anew for each row, so the answers below have an owner of their own. The lambdas
        // read the current row by reference and are needed only until the end of this pass.
        QObject tables;
        ScreenRegistry::answer(&tables, "offlineTableOpen", [&] { return c.offlineTable; });
        ScreenRegistry::answer(&tables, "ludoTableOpen", [&] { return c.ludoTable; });
        QPointer<ProfileUI> popup;
        if (c.popupOpen) {
            popup = new ProfileUI(MainWindow::lobbyLayer());
            popup->open();
            // Lets the popup finish opening, so the key meets a fully shown one.
            settle();
        }
        backKey();
        settle();
        EXPECT_EQ(quitQuestionShown(), c.expectQuit);
        if (c.popupOpen) {
            EXPECT_EQ(popup.isNull(), c.expectPopupClosed);
            // In the rows where the popup survives, it has to go before the next row. In the
            // others the pointer is already null, and deleting null does nothing.
            delete popup.data();
        }
        // The alert and the stack are shared by all rows, so both are emptied here or the next row
        // would start with leftovers.
        alert()->CloseAlert();
        gs->screenUIStack.clear();
    }
}

TEST_F(BackStack, OpenAlertClosesOnFirstPressQuitQuestionOnSecond) {
    gs->session().setState(UIState::Dashboard);
    alert()->InitAlert("Table is full", "Alert");
    settle();
    ASSERT_EQ(alert()->shownPanel(), alert()->bgAlert);
    backKey();
    // The closing fade runs on the engine clock before the alert goes.
    EXPECT_TRUE(alert()->isClosing());
    settle();
    EXPECT_EQ(alert()->shownPanel(), nullptr);
    // With the alert's entry gone nothing is left to close, which is why the second press reaches
    // the quit question.
    EXPECT_TRUE(gs->screenUIStack.empty());
    backKey();
    settle();
    EXPECT_TRUE(quitQuestionShown());
}

// However a popup goes while another opens above it, its entry goes with it at
// once: the next press closes the popup on top, the one after asks to quit.
TEST_F(BackStack, AGoingPopupLeavesTheStackAtOnceWhereverItSits) {
    enum class Going { FadesOut, ClosesNow, Destroyed };
    struct Case {
        const char* name;
        Going how;
    };
    const Case cases[] = {
        {"fades out while the next opens above it", Going::FadesOut},
        {"closes at once under the next", Going::ClosesNow},
        {"is destroyed without a close", Going::Destroyed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gs->session().setState(UIState::Dashboard);
        QPointer<ProfileUI> below = new ProfileUI(MainWindow::lobbyLayer());
        below->open();
        settle();
        auto* above = new ProfileUI(MainWindow::lobbyLayer());
        // Here the lower popup is already closing when the other one opens. In the remaining cases
        // it still has its entry underneath, so that entry must be taken from below the top.
        if (c.how == Going::FadesOut) {
            below->OnClose();
            above->open();
        } else {
            above->open();
            if (c.how == Going::ClosesNow) below->closeNow();
            else delete below.data();
        }
        // Checked before the clock runs: the entry must go at once, not at the end of the fade, or
        // a quick press would be spent on a popup that is already leaving.
        ASSERT_EQ(gs->screenUIStack.size(), 1u);
        EXPECT_EQ(gs->screenUIStack.back().data(), above);
        settle();
        EXPECT_TRUE(below.isNull());
        // The plain pointer is good only until the fade ends; this one turns null by itself and
        // can be asked afterwards.
        QPointer<ProfileUI> top = above;
        backKey();
        // Read before the clock runs: the closed popup deletes itself after its fade.
        EXPECT_EQ(above->closes, 1);
        settle();
        EXPECT_TRUE(top.isNull());
        EXPECT_FALSE(quitQuestionShown());
        backKey();
        settle();
        EXPECT_TRUE(quitQuestionShown());
        alert()->CloseAlert();
        settle();
        gs->screenUIStack.clear();
    }
}

TEST_F(BackStack, RefusedPopupStaysAndToastExplains) {
    gs->session().setState(UIState::Dashboard);
    auto* popup = new ProfileUI(MainWindow::lobbyLayer());
    popup->open();
    // The list holds class names, so this refuses the popup opened above while leaving it on the
    // stack.
    gs->ignoreScreensList << "ProfileUI";
    backKey();
    settle(0.2);
    EXPECT_EQ(popup->closes, 0);
    ASSERT_EQ(gs->screenUIStack.size(), 1u);
    EXPECT_EQ(gs->screenUIStack.back().data(), popup);
    EXPECT_EQ(ToastPlugin::ToastHelper::current(), "Back Button action cannot be performed here");
}

TEST_F(BackStack, NonPopupEntryIsClosedByNameAndTableBackHandlingWins) {
    SettingPanel panel;
    gs->screenUIStack.push_back(&panel);
    bool tableHandlesBack = true;
    // The lambda captures the local flag by reference, so changing the flag between the presses
    // changes the answer without registering it again.
    ScreenRegistry::answer(&panel, "ludoTableHandlesBack", [&] { return tableHandlesBack; });
    backKey();
    // While the table takes the key for itself, the entry on the stack is neither closed nor
    // removed.
    EXPECT_EQ(panel.closes, 0);
    EXPECT_EQ(gs->screenUIStack.size(), 1u);
    tableHandlesBack = false;
    backKey();
    EXPECT_EQ(panel.closes, 1);
    // The panel only counts its closes and never touches the stack, so the back key handling must
    // have removed the entry.
    EXPECT_TRUE(gs->screenUIStack.empty());
}

TEST_F(BackStack, RemoveScreenPopsOnlyAMatchingTop) {
    auto* profile = new ProfileUI(MainWindow::lobbyLayer());
    profile->open();
    alert()->InitAlert("x", "Alert");
    // The alert is on top, so the name does not match and both entries stay. A search further down
    // the stack would have removed the profile.
    gs->RemoveScreen("ProfileUI");
    ASSERT_EQ(gs->screenUIStack.size(), 2u);
    gs->RemoveScreen("AlertUI");
    ASSERT_EQ(gs->screenUIStack.size(), 1u);
    EXPECT_EQ(gs->screenUIStack.back().data(), profile);
    // A popup closed by the back key takes every entry of its own with it, and only its own.
    alert()->InitAlert("y", "Alert");
    // The stack is now profile, alert, profile. One press removes both profile entries and leaves
    // the alert, which stays shown.
    gs->screenUIStack.push_back(profile);  // the profile above the alert again
    backKey();
    settle();
    EXPECT_EQ(alert()->shownPanel(), alert()->bgAlert);
    ASSERT_EQ(gs->screenUIStack.size(), 1u);
    EXPECT_EQ(gs->screenUIStack.back().data(), alert());
}

TEST_F(BackStack, PopupFadesInAndOutOverTheTransitionThenDeletesItself) {
    BuildSettings build = gs->build();
    // With a transition of 0.4 s, an advance of 0.2 s should give half opacity, and 0.25 s more
    // passes the end, so the value must stop at exactly 1.
    build.transition = 0.4;
    gs->setBuild(build);
    auto* screen = new QWidget(MainWindow::screensLayer());
    screen->show();
    const QPoint middle(225, 400);
    EXPECT_EQ(win->childAt(middle), screen);  // empty layers let taps through
    QPointer<ProfileUI> popup = new ProfileUI(MainWindow::lobbyLayer());
    auto* text = Theme::plainLabel("Games Won: 12", popup->panel());
    popup->content()->addWidget(text);
    popup->open();
    EXPECT_TRUE(popup->panel()->isVisible());
    EXPECT_TRUE(text->isVisible());
    EXPECT_NE(win->childAt(middle), screen);  // the popup takes them now
    // The popup starts fully transparent, yet it already counts as visible and takes the taps, so
    // nothing beneath can be pressed during the fade.
    EXPECT_DOUBLE_EQ(popup->opacity(), 0.0);
    EXPECT_TRUE(Layer::isActive(MainWindow::lobbyLayer()));
    Engine::get().advance(0.2);
    EXPECT_NEAR(popup->opacity(), 0.5, 0.05);
    Engine::get().advance(0.25);
    EXPECT_DOUBLE_EQ(popup->opacity(), 1.0);
    EXPECT_EQ(popup->graphicsEffect(), nullptr);  // no effect left once fully shown

    popup->OnClose();
    Engine::get().advance(0.2);
    ASSERT_FALSE(popup.isNull());
    EXPECT_NEAR(popup->opacity(), 0.5, 0.05);
    EXPECT_TRUE(gs->screenUIStack.empty()) << "off the back stack as soon as it starts closing";
    // Together with the 0.2 s above this makes 0.5 s, past the 0.4 s fade, so the popup has
    // deleted itself.
    settle(0.3);
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(gs->screenUIStack.empty());
    // An empty layer hides, so it stops taking the taps meant for the screens.
    EXPECT_FALSE(Layer::isActive(MainWindow::lobbyLayer()));
    EXPECT_EQ(win->childAt(middle), screen);
}

TEST_F(BackStack, TitleBarCloseClicksThenFadesOut) {
    QPointer<ProfileUI> popup = new ProfileUI(MainWindow::lobbyLayer());
    popup->addTitleBar("PROFILE");
    popup->content()->addWidget(Theme::plainLabel("Games Won: 12", popup->panel()));
    popup->open();
    settle();
    auto* close = popup->panel()->findChild<QPushButton*>("close");
    ASSERT_NE(close, nullptr);
    // Drops any sound played while opening, so the list below holds just the click of the button.
    played.clear();
    close->click();
    EXPECT_EQ(played, QStringList{":/sounds/click.wav"});
    // The button goes through the same OnClose as other closes; the count rises at once, while the
    // object lives on until its fade ends.
    EXPECT_EQ(popup->closes, 1);
    EXPECT_FALSE(popup.isNull());  // still fading
    settle();
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(gs->screenUIStack.empty());
}

TEST_F(BackStack, BroadcastReachesEveryListenerWhileItLives) {
    QStringList heard;
    {
        QObject dashboard;
        // The connection is bound to the dashboard object and ends with it at the closing brace,
        // so the second broadcast adds nothing to the list.
        GS::OnOpenUI().connect(&dashboard, [&](const QString& s) { heard << "dash:" + s; });
        GS::OpenScreenUI("Dashboard");
    }
    GS::OpenScreenUI("LoginUI");  // the listener is gone
    EXPECT_EQ(heard, QStringList{"dash:Dashboard"});
    EXPECT_EQ(gs->gameServerEvents.data(), MainWindow::tableLayer());
}

#include "test_back_stack.moc"

// A wide card still fits a small window, whichever size it opened at.
TEST_F(BackStack, APopupsCardFitsTheWindowAfterAResize) {
    win->resize(450, 800);
    auto* popup = new ProfileUI(MainWindow::lobbyLayer());
    // Wider than two of the sizes below, so the card has to shrink there. The last size repeats
    // the first, to show that it recovers.
    popup->setPanelWidth(430);
    popup->open();
    for (const QSize size : {QSize(450, 800), QSize(360, 640), QSize(320, 560), QSize(450, 800)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        win->resize(size);
        settle(0.3);
        // A resize only posts the request for a new layout, so it is delivered here before the
        // geometry is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect card = popup->panel()->geometry();
        EXPECT_GE(card.left(), 0);
        EXPECT_LE(card.right(), popup->width() - 1);
        // Keeps the card from passing by shrinking too far. If Theme::px left numbers unchanged, a
        // popup 320 wide would need a card of at least 292, and one 450 wide at least 360.
        EXPECT_GE(card.width(), std::min(Theme::px(360), popup->width() - 2 * Theme::px(14)));
    }
    popup->closeNow();
}

TEST_F(BackStack, EnterMovesThroughAFormAndSubmitsFromItsLastField) {
    auto* form = new FormPopup(MainWindow::lobbyLayer());
    form->open();
    settle();
    form->activateWindow();
    // Builds the key event by hand because the auto-repeat flag must be settable. It is sent, not
    // posted, so its effect is complete when the call returns.
    auto enter = [](QLineEdit* f, bool repeat = false) {
        f->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), repeat);
        QApplication::sendEvent(f, &press);
    };
    enter(form->name);
    EXPECT_TRUE(form->pressed.isEmpty()) << "an earlier field sends nothing";
    EXPECT_EQ(form->focusWidget(), form->amount) << "and moves on past the hidden field";
    enter(form->amount);
    EXPECT_EQ(form->pressed, QStringList{"send"});
    enter(form->amount, true);
    EXPECT_EQ(form->pressed.size(), 1) << "a held key presses once";
    // Only starts the fade, so the fields still exist for the next Enter. After the final settle
    // the form must not be touched.
    form->OnClose();
    enter(form->amount);
    EXPECT_EQ(form->pressed.size(), 1) << "a closing form takes no more";
    settle();
}
