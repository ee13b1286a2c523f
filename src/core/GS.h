#pragma once
// GS: the client's service hub, one for the whole run (GS::Inst): the
// dispatcher, reachability and the UI service bits. It holds the session, the
// player's settings, the configuration and the build settings and hands them out.
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/BuildSettings.h"
#include "core/Config.h"
#include "core/Enums.h"
#include "core/LocalizationData.h"
#include "core/PlayerSettings.h"
#include "core/Session.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Json.h"

class QWidget;
class QLabel;
class AudioSource;

class GS : public QObject {
    Q_OBJECT
public:
    static inline QPointer<GS> Inst;

    explicit GS(QObject* parent = nullptr);
    ~GS() override;

    // The build's settings, fixed for the whole run.
    const BuildSettings& build() const { return build_; }
    // Start-up (or a test's fixture) sets them once, before the link opens.
    void setBuild(BuildSettings settings) { build_ = std::move(settings); }
    // The signed-in player, balances, link and table state.
    Session& session() { return session_; }
    // The same, read-only.
    const Session& session() const { return session_; }
    // The player's switches and language.
    PlayerSettings& settings() { return settings_; }
    // The same, read-only.
    const PlayerSettings& settings() const { return settings_; }
    // The server's configuration document, once it has arrived.
    const std::optional<Config>& config() const { return config_; }
    // Set when the document arrives (tests set their own, or none).
    void setConfig(std::optional<Config> config) { config_ = std::move(config); }

    // Layer above the table screens for table-level popups; set by the window.
    QPointer<QWidget> gameServerEvents;

    // Every reply the link hands on, before the dispatcher routes it.
    static Event<const Json&>& OnSocketResponse();
    // The screen-name broadcast (OpenScreenUI).
    static Event<const QString&>& OnOpenUI();
    // The language was switched; its texts are installed.
    static Event<GameLanguage>& onLanguageChanged();
    // The app goes to the background (true: minimised or suspended) or comes
    // back (false). Table screens close the link on a pause after a resume.
    static Event<bool>& OnApplicationPause();

    // The back stack: the open popups and panels the back key closes, last on top.
    std::vector<QPointer<QObject>> screenUIStack;
    // Class names the back key may not close (it says so instead).
    QStringList ignoreScreensList;
    // The "RJT" requests of the current link: the table asked for, how many are
    // unanswered, and whether a snapshot of it has come on this link.
    struct RejoinAsk {
        QString table;
        int link = -1;  // SocketHandler::linkDrops() when asked
        int unanswered = 0;
        bool ahead = false;  // asked before the login reply
        bool loginSeen = false;  // the login reply of this link has come
        bool refused = false;  // answered without the table before the login reply
        bool askedAgain = false;
        bool rebuilt = false;
        double at = 0;  // engine real time of the last ask; answers later than kRejoinWait are not waited for
    } rejoinAsk;
    QString tableOnScreen;  // the table of the last snapshot
    // The challenge rules' texts ("getLudoKingRules"), each list replaced whole by a reply.
    QStringList ludoKing_create_challenge, ludoKing_submit_result, ludoKing_warning, ludoKing_rules;
    // The reachability probe's last answer.
    bool isReachable = false;

    // --- UI services (GS_ui.cpp) ---
    // Scene values of the UI: built-in avatars (a one- or two-digit picture
    // value indexes them), the fallback picture, the removed-picture avatar,
    // the UI sound clips (resource paths) and one JSON text per GameLanguage.
    // The avatars are drawn the first time each is shown: a run shows few of them.
    class Avatars {
    public:
        using Draw = std::function<QPixmap(int index)>;
        void set(int count, Draw draw) {
            drawn_.assign(size_t(std::max(0, count)), QPixmap());
            draw_ = std::move(draw);
        }
        size_t size() const { return drawn_.size(); }
        bool empty() const { return drawn_.empty(); }
        const QPixmap& operator[](size_t i) const {
            if (drawn_[i].isNull() && draw_) drawn_[i] = draw_(int(i));
            return drawn_[i];
        }

    private:
        mutable std::vector<QPixmap> drawn_;
        Draw draw_;
    };
    // The built-in avatars.
    Avatars playerProfileList;
    // The fallback picture and the removed-picture avatar.
    QPixmap defaultProfile, botIcon;
    // The UI sound clips by id (resource paths).
    QStringList globalClips;
    // The UI sound source and the background music's.
    QPointer<AudioSource> globalSFX, BgSfx;
    // One JSON text of language resources per GameLanguage.
    QStringList languageJsonList;
    // The language resources of the language in use.
    LocalizationData localData;

    // Screen-name broadcast: "LoginUI", "Dashboard", "LudoPlay", "SnakeLadderPlay".
    static void OpenScreenUI(const QString& str);
    // Pops the top of the back stack when it is a `className`.
    void RemoveScreen(const QString& className);
    // The back key was released (Escape / Android back).
    void BackKeyReleased();
    // A short notice; duration 1 is the long toast, anything else the short one.
    static void ShowToastMsg(const QString& str, int duration);
    // UI sound by id (0 click, 1 Snake & Ladder turn, 2 reward) when sound is on.
    void PlaySFX(int id);
    // One short vibration when vibration is on.
    void Vibrate();
    // Creates the UI sound and music sources (called by the window).
    void installAudio();
    // Takes the stored language (a first start: the desktop's) and its resources.
    void AssignGameLanguage();
    // Loads the resources of the language in use.
    void UpdateLanguage();
    // Reloads them and raises onLanguageChanged, where anyone listens.
    void UpdateLanguage(GameLanguage gl);

    // --- reachability ---
    // The platform's answer where it has a reachability back end (false when it
    // reports no network at all); where it has none, the probe's last result.
    bool networkReachable() const;
    // The platform's answer where it has one, else the probe's.
    static bool reachableFrom(std::optional<bool> platform, bool probe) { return platform.value_or(probe); }
    // What the platform reports: nothing where it has no back end or does not know yet.
    static std::optional<bool> platformReachability();
    // Wait before the next reachability probe while the link is down: capped, jittered.
    static double probeDelay(int round, double unit);
    // Test seam: force what the platform reports.
    static void setPlatformReachability(std::optional<bool> forced);

    // --- start-up and lifecycle ---
    // Starts the reachability probe once the window shows.
    void firstFrame();
    // The app icon as a file, which the share sheet attaches to invitations. It is
    // written on the first share: Qt's image reader and writer load every
    // image-format plug-in (about 1 MiB resident) the first time they run.
    const QString& shareIconFile();
    // Saves the player's switches and pawn colour on a pause or quit.
    void onPauseResumeQuit();
    // What the daily bonus's status line says while `seconds` are left until it is due.
    static QString bonusWaitText(double seconds);
    // Starts the daily bonus' countdown from the session's wait.
    void startDayBonusTimer();

    // --- requests (server link) ---
    // Sends a request in its envelope (screens go through Ui::send).
    void SocketHandler_OnSocketEmit(const QString& EN, const Json& obj);

    // --- the message dispatcher (Dispatcher.cpp) ---
    // Routes one reply: the core's part, then the screens on the bus.
    void SocketHandler_OnSocketResponse(const Json& obj);
    // The routing table or the screens' list names the event.
    static bool isKnownEvent(const QString& en);
    // Every event name the dispatcher knows, sorted.
    static QStringList knownEvents();
    // Tells the player what a failed reply says.
    void onErrorReply(const QString& en, const QString& message);
    // Takes the login reply into the session and goes to the lobby or back to the table.
    void onLoginReply(const Json& env, const Json& data);
    // A rejoin waits this long for the table's snapshot before the seat counts as gone.
    static constexpr double kRejoinWait = 15;
    // The rejoin is over: by the snapshot, or the seat is gone (the player is told, then the lobby).
    void endRejoin(bool seatLost);
    // Asks for the table on screen right behind the re-login's request, in the
    // same burst, when the link came back: one round trip less to the table.
    // The login reply still decides; a refused or unanswered early ask is asked
    // again after it, and a second snapshot of that table is not shown again.
    void rejoinAhead();
    // How long after the login reply the early ask may still be answered before it is asked again.
    static constexpr double kAheadGrace = 1.0;
    // Tells the player their table ended while the link was down, and opens the lobby.
    void tableEndedWhileAway();
    // Takes a "UCash" push: the cash balance, a deposit's notice, the winnings moved.
    void onCashPush(const Json& data);
    // The core part of a block; the screens still hear it.
    bool onBlocked(const QString& message);
    // Signs the player out at the server's word and forgets the remembered sign-in.
    void onForcedLogout(const Json& env);

    // The link shares carry: the configuration's, else the build's.
    QString getShareRateUrl() const;

    // Copies a text and says so.
    void CopyToClipboard(const QString& str);
    // Asks for the challenge rules unless they have come.
    void RetriveLudoKingRules();
    // Counts a label from one whole number to another over `duration`, one step a frame.
    void ChipsAnimation(QLabel* txt, double duration, double _from, double _to);

private:
    Routine probe();
    // False when a message answers this link's "RJT" in a way the screens must not see again.
    bool rejoinAnswer(const QString& en, const QString& game, bool failed, const Json& obj);
    void askRejoin(const QString& table, bool ahead);
    void askRejoinAgain();
    void dayBonusStep();
    BuildSettings build_;
    Session session_;
    PlayerSettings settings_;
    std::optional<Config> config_;
    QString iconPath_;  // where shareIconFile() writes the icon
    bool shareIconWritten_ = false;
};
