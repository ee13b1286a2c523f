#pragma once
// The Snake & Ladder table screen: the board with its dice, a seat view for
// each of the four seats, the pot, the waiting and countdown notice, turn
// rings and lives, the time-out banner, the room code with its share, and
// leaving. Built on every table snapshot; it closes itself when any screen
// other than "SnakeLadderPlay" is opened.
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

#include "core/ButtonHandler.h"
#include "core/PlayerDetail.h"
#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Json.h"
#include "snakes_ladders/SnakeLadderEvents.h"

class Dice;
class IMGLoader;
class QLabel;
class QPushButton;
class SnakeLadder_GameControl;
class SnakeLadder_MatchMakingPrivate;
class SnakeLadder_PlayUI;

// One seat view: picture inside the turn ring, name, chips, the seat's pawn,
// five lives and the automatic-play mark.
class SnakeLadder_SPlayer : public QWidget {
    Q_OBJECT
public:
    SnakeLadder_SPlayer(SnakeLadder_PlayUI* table, int slot);

    int slot = 0;  // where it is drawn: 0 the local player, then clockwise
    PlayerDetail _player;
    int movePos = -1;  // the pawn's cell from the seat record
    bool isTurn = false;
    bool isActive = false;
    int lifeCount = 5;
    bool autoShown = false;
    double ringFill = 0;  // 1 = a whole turn left; 0 = ring off
    bool ringOn = false;
    bool ringRed = false;
    IMGLoader* profilePic = nullptr;
    // The seated player's country flag (none for a code the country table lacks).
    QPixmap countryFlag;
    // Where the flag is drawn: the lower outer corner of the picture.
    QRectF flagRect() const;

    bool isLocalUser() const;
    bool seated() const { return !_player._id.isEmpty(); }
    void bind(const SnakeSeat& seat);
    void clear();
    void ShowPlayerChip();
    void ImageUpdate();
    void UpdateLife();
    void EnableTimer(bool on);
    void OpenProfile();
    // Where the dice stands during this seat's turn, in the table's coordinates.
    QPoint diecPosRef(QSize diceSize) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void onTimerStart(const QString& id, double seconds);
    Routine ring(double t);
    QRectF avatarRect() const;
    void placeFlag();
    SnakeLadder_PlayUI* table_;
    QLabel* face_ = nullptr;
    QLabel* flag_ = nullptr;
    std::uint64_t ring_ = 0;
    bool warned_ = false;
};

class SnakeLadder_PlayUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    explicit SnakeLadder_PlayUI(QWidget* parent = nullptr);
    ~SnakeLadder_PlayUI() override;

    // --- parts ---
    SnakeLadder_GameControl* board = nullptr;
    Dice* dice = nullptr;
    SnakeLadder_MatchMakingPrivate* waitingRoom = nullptr;
    std::array<SnakeLadder_SPlayer*, 4> players{};  // by screen slot
    std::vector<SnakeLadder_SPlayer*> playersData;  // in use, in the order seated
    QWidget* waitingPanel = nullptr;
    QLabel* waitingLbl = nullptr;
    QLabel* tableAmountTxt = nullptr;
    QPushButton* privateTableTxt = nullptr;
    QPushButton* backBtn = nullptr;
    QLabel* TimeOutObj = nullptr;
    QLabel* watchingObj = nullptr;
    QLabel* dateTime = nullptr;
    QLabel* YourTurnToolTip = nullptr;

    // --- state ---
    bool isMyTurn = false;
    bool isDiceRotateComplete = false;
    QString privateTableCode;
    bool isDEstroy = false;
    double _tableAmount = 0;
    bool isPlaying = false;
    bool isInBackground = false;
    bool tournament = false;

    // A turn timer starts for the player with this id; an empty id stops every ring.
    static Event<const QString&, double>& onTimerStart();

    // --- the table events ---
    void AddTablePlayerDetail(const SnakeSeat& seat);
    void InitPrivateUI();
    void StartRoundTIMER(double time);
    void CollectBootAmount(const std::vector<int>& seats);
    void InitGame();
    void CleanPlay(bool isResetHandDetail);
    void UpdatePotValue(double amount);
    void SetReJoinData();
    void PlayerTurn(int seatIndex, double turnTime);
    void RotateDice(const SnakeRoll& roll);
    void showTimeOut();
    void HideTimeOut();
    void LeaveUser(const SnakeLeave& e);
    void ClearPlayTable();
    void onButton(const QString& key) override;
    void PlaySFX(int id);

    // Whether a roll of seat `si` is reported by this client: its own seat, not played by the server.
    bool reportsFor(int si, bool autoMove) const;
    SnakeLadder_SPlayer* seatView(int si) const;
    SnakeLadder_SPlayer* localView() const;
    int slotFor(int si) const;
    void showWaiting(const QString& text);
    void hideWaiting();
    void setToolTip(bool shown);
    // Hidden at once, deleted at the end of the frame.
    void closeScreen();
    static QString privateShareText(const QString& code, double bootValue);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    Routine roundTimer(double time);
    void layoutChildren();
    void onScreenName(const QString& name);
    void onAppPause(bool paused);
    void flyChip(SnakeLadder_SPlayer* from, double amount);
    void showPot();
    // Only seated players' pawns are on the board.
    void syncPawns();
    std::uint64_t roundTimerId_ = 0;
};
