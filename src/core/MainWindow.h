#pragma once
// The one portrait window (450 x 800 by default, resizable; Theme::px scales the
// content with it) and its layers, back to front:
//
//   screensLayer()  main screens: sign-in, dashboard, the table screens
//   lobbyLayer()    lobby popups ("on the dashboard" and "on the main canvas")
//   tableLayer()    table-level popups and the offline table; also GS::Inst->gameServerEvents
//   busyLayer()     the busy overlay (PreLoader)
//   networkLayer()  the network-lost overlay (NetworkPreLoader)
//   alertLayer()    AlertUI
//   toastLayer()    toasts; never takes input
//
// Every layer covers the window and stretches its direct children to its own
// size (a child with the property "layerFree" set keeps its own geometry). A
// layer other than the main screens takes taps only while one of its children is
// shown, so an empty layer never swallows taps meant for the layers below
// (Layer::isActive()). The toast layer never takes taps.
//
// The accessors return null while no window exists (tests that need no window).
// The back key (Escape, and Qt::Key_Back where the platform reports it) goes to
// GS::BackKeyReleased() when released, and only when no widget took its press (a
// popup that closed itself on the press has had its back key).
//
// On a screen of another shape the layers keep the portrait column, centred, at
// most 450:800 wide, over the window's backdrop. Closing the window and Ctrl+Q ask
// first (the quit question, or on a table the leave question, since the stake is
// lost); F11 toggles full screen.
#include <QPointer>
#include <QWidget>

class Layer : public QWidget {
    Q_OBJECT
public:
    // `autoHide`: takes taps only while a child is shown.
    Layer(QWidget* parent, const QString& name, bool autoHide);
    bool isActive() const { return !testAttribute(Qt::WA_TransparentForMouseEvents); }
    static bool isActive(const QWidget* layer) {
        return layer && !layer->testAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void fit(QWidget* child);
    void refresh();
    bool autoHide_;
};

class MainWindow : public QWidget {
    Q_OBJECT
public:
    static inline QPointer<MainWindow> Inst;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Creates the persistent UI services in their layers: PreLoader,
    // NetworkPreLoader, AlertUI, AudioFX, and installs the art GS hands out
    // (avatars, default picture) and the UI sound clips. Call once, after GS.
    void createServices();

    static QWidget* screensLayer();
    static QWidget* lobbyLayer();
    static QWidget* tableLayer();
    static QWidget* busyLayer();
    static QWidget* networkLayer();
    static QWidget* alertLayer();
    static QWidget* toastLayer();

    // The portrait column the layers take in a window of `size`.
    static QRect columnFor(const QSize& size);
    // Asks before quitting, as the close button does.
    void askToQuit();
    // Quits without asking again: the player has said yes.
    static void quitConfirmed();
    // Shows the window in front of the others (a second start asks for it).
    void bringToFront();
    // The size and place of the last run, kept in the preferences.
    void restorePlacement();
    void savePlacement() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPointer<Layer> screens_, lobby_, table_, busy_, network_, alert_, toast_;
    bool backArmed_ = false;  // a back-key press reached the window untaken
    bool quitting_ = false;
    bool shownOnce_ = false;
};
