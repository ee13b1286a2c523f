#pragma once
// The online Ludo table screen: the painted board with its four seat views,
// the pawns, the dice, the pot, the start countdown, the turn flow and the
// end of a match. Built on every table snapshot, it closes itself when any
// screen other than "LudoPlay" is opened.
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <vector>

#include "core/ButtonHandler.h"
#include "core/Enums.h"
#include "ludo_online/LudoBoardView.h"
#include "ludo_online/LudoEvents.h"
#include "ludo_online/LudoRecords.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Json.h"

class AudioSource;
class PinCell;
class LPlayer;
class LSubPlayer;
class DiceScript;
class Ludo_ReRotateDice;

class LPlayUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    explicit LPlayUI(QWidget* parent = nullptr);
    ~LPlayUI() override;

    // --- widgets ---
    QLabel* gameIDText = nullptr;
    QLabel* waitingLbl = nullptr;
    QWidget* waitingPanel = nullptr;
    QLabel* gameTimerText = nullptr;
    QWidget* gameTimerPanel = nullptr;
    QLabel* winningAmountText = nullptr;
    QLabel* winningCaption = nullptr;
    QLabel* ludoTablePotTxt = nullptr;
    QPushButton* ludoPrivateCodeTxt = nullptr;
    QLabel* versionTxt = nullptr;
    QLabel* dateTime = nullptr;
    QPushButton* ludoBackBtn = nullptr;
    QLabel* TimeOutObj = nullptr;
    QLabel* timeUpPopup = nullptr;
    QLabel* watchingObj = nullptr;
    LudoBoardView* board = nullptr;
    DiceScript* dice = nullptr;
    Ludo_ReRotateDice* reRotate = nullptr;
    // The table's own sounds.
    AudioSource* localTimerSFX = nullptr;  // the local turn clock runs low
    AudioSource* boardStartSFX = nullptr;  // a match starts
    AudioSource* pawnSFX = nullptr;  // a pawn lands on a safe cell
    std::array<LSubPlayer*, 4> seatCards{};  // the player cards round the board, by panel index
    std::array<LPlayer*, 4> seats{};  // the seat controllers, by slot (made once, never reordered)

    // --- run-time state ---
    UserType currentTurnType = UserType::None;
    double ludoBootVal = 0;
    double ludoPotVal = 0;
    std::vector<LudoTablePlayerInfo> gamePlayers;
    bool ispinMoving = false;
    bool isdiceRotating = false;
    bool isMyTurn = false;
    bool isDiceRolled = false;
    bool isAutoRotate = false;
    bool isBackPressed = false;
    bool isPlaying = false;
    bool isInBackground = false;
    double gameUIOpacity = 0;  // 1 once "LudoPlay" shows the board
    double backgroundOpacity = 0;  // faded in when the table is initialised
    bool topPlayersVisible = false, botomPlayersVisible = false;

    bool isDiceEnable() const { return isMyTurn && !ispinMoving && !isDiceRolled && !isdiceRotating; }
    LPlayer* currentPlayer() const;
    std::vector<PinCell*> allPawns() const;

    // Turn clock broadcast to the seat views: (user id, seconds); empty id stops all.
    static Event<const QString&, double>& onLudoTimer();
    static void OnLudoTimer(const QString& userId, double seconds);

    // --- table set-up (table events) ---
    void Init();
    void InitPrivateUI();
    void StartTable();
    void ClearPlay();
    void PlayerReOrder(int localPlayerSeatIndex, int localPlayerTypeIndex, bool isGT);
    void PlayerJoinTable(LudoPlayerInformation& info);
    void ResetAllPawns();
    void StartRoundTIMER(double seconds);
    void CollectBootAmount(const std::vector<int>& paid);  // the seats whose boot is collected
    void UpdatePotAmount();
    void LeaveUser(const LeaveEvent& e);
    void onButton(const QString& key) override;
    void showWaiting(const QString& text);
    void hideWaiting();
    void setGameId(const QString& qId);
    // The board stays hidden until the match shows ("LudoPlay").
    void showBoard();

    // --- board model ---
    int getPlayerPosIndex(int si) const;
    LPlayer* seatView(int si) const;  // the seat view whose player has seat si
    void InitPlayerData(int slot, const std::optional<PawnPositions>& indexs);
    void InitPawn(int slot);
    void RepositionPlayerPawn();
    void RepositionEnablePawnCells(const std::vector<PinCell*>& movablePawn);

    // --- the local player's intents: the table decides and reports ---
    void OnDiceTapped();
    void OnPawnTapped(PinCell* pawn);
    // The draw, "RC" and the local animation.
    void RollDice(bool isReRoll);
    // Marks the pawns the shown value lets move; a lone one in classic moves by itself.
    void MarkMovablePawns();
    // Starts the local player's move of `pawn` and reports it with "MUK".
    bool MoveLocalPawn(PinCell* pawn);
    // After a rejoin's snapshot: a move sent shortly before the link dropped, which
    // no answer confirmed and the snapshot shows not applied while the turn
    // (`turnSeat`) is still the player's, is sent again, once.
    void resendLostMove(int turnSeat);
    static constexpr double kResendWindow = 20;

    // --- turn flow and match end ---
    void PlayerTurn(const TurnEvent& e);
    void startPlayerTurn(int seatIndex, double wait, double turnTimer);
    void OpponentPlayerMovePawn(const MoveEvent& e);
    void showTimeOut();
    void HideTimeOut();
    void ShowTimeUp();
    void ShowPartialWinner(const FinishEvent& e);
    void OpenWinUI(const Json& data);
    void TurnINDICATE();
    void DisablePawnIndicator();
    // The time from now to the first pulse beat at least `atLeast` seconds of game
    // time away, or `atLeast` itself when nothing pulses. What steps on the beat
    // is drawn in the beat's frame instead of waking the table on its own.
    double untilBeat(double atLeast) const;
    void setGameClock(int seconds);  // < 0 hides the panel
    // Closes the screen: hidden at once, deleted at the end of the frame.
    void closeScreen();
    bool isClosing() const { return closing_; }
    void PlaySFX(int id);
    // Plays one of the table's own sounds when sound is on.
    static void PlayTableSound(AudioSource* source);
    static QString privateShareText(const QString& code, double bootValue);

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    static bool panelOnBackStack();

private:
    void buildCorners();
    void buildNotices();
    Routine roundTimer(double seconds);
    void layoutChildren();
    void onScreenName(const QString& name);
    void onAppPause(bool paused);
    void RemoveParticularUser(LPlayer* v);
    void refreshPotLabels();
    void collectChip(LPlayer* v, double amount);
    void setBackInteractable(bool on);
    QRect toolTipRect() const;
    bool anythingPulses() const;
    bool ensureBackdrop();  // true when it was painted anew
    // Hands the board and the cards their part of the backdrop once the table is opaque.
    void refreshUnderlays();
    void watchTable();
    void pulse();
    QPixmap backdrop_;  // the window's gradients, for the size and board place below
    QRect backdropBoard_;
    std::uint64_t roundTimerId_ = 0;
    bool toolTipShown_ = false;
    const LSubPlayer* diamondsPanel_ = nullptr;  // whose diamonds were last written, and how many
    double diamondsShown_ = 0;
    bool closing_ = false;
};
