#pragma once
// The seat views of the online Ludo table: LPlayer owns one corner of the
// board (arm, colour, pawns, turn clock ring, home lock, crown); LSubPlayer
// is the player panel beside the board.
#include <QDateTime>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/PlayerDetail.h"
#include "ludo_online/LudoBoard.h"
#include "ludo_online/LudoRecords.h"
#include "ludo_online/TableLook.h"
#include "platform/Engine.h"

class PinCell;
class LPlayUI;
class LSubPlayer;
class IMGLoader;
class QLabel;

class LPlayer : public QObject {
    Q_OBJECT
public:
    LPlayer(LPlayUI* table, int slot);

    LPlayUI* table = nullptr;
    int slot = 0;
    // The corner's arm and base cells.
    const BoardArm* arm = nullptr;
    LUDOPlayerData _playerData;
    QColor userPawnColor;
    QPointer<LSubPlayer> _subPlayer;
    std::vector<QPointer<PinCell>> playerPawns;
    bool isHomeLocked = false;
    int Ldv = 0;
    int index = 0;  // panel index
    bool isProgress = false;
    double minimizedSeconds = 0;
    QDateTime lastMinimize;

    // What the board draws for this corner.
    bool BoxIndicateObj = false;  // turn frame
    bool PlayerPawnObj = false;  // base marking
    bool leftUserIcon = false;
    bool leftCorner = false;
    bool crownShown = false;
    int crownNumber = 0;  // 0-based place
    bool homeLockShown = false;
    double homeLockScale = 1, homeLockOpacity = 0;

    bool isLocalUser() const;
    void Init(int ms, int index);
    void applyColour(UserType t);
    void UpdatePlayerInfo(const Json& data);
    void ClearLudoPlayer();
    void ShowWinner(int i);
    void makeHomeLock();
    void openLock();
    void StopTimer();
    void onPause(bool paused);

private:
    void onTimer(const QString& userId, double seconds);
    Routine ringRoutine(double t);
    std::uint64_t ring_ = 0;
};

class LSubPlayer : public QWidget {
    Q_OBJECT
public:
    explicit LSubPlayer(QWidget* parent, int panelIndex);

    QString playerName, PlayerID, playerChips, ScoreText, playerDiamond;
    bool glow = false;
    double timerFill = 0;  // 1 = full time left
    bool timerRed = false;
    bool autoShown = false;
    bool scoreShown = false;
    bool isRightSide = false;
    PlayerDetail _player;
    int lifeCount = 5;
    int _playerIndex = 0;
    UserType pawn = UserType::Blue;
    LUDOPlayerData _data;
    bool shown = false;
    QLabel* picture = nullptr;  // the player's picture inside the turn ring
    IMGLoader* profilePic = nullptr;

    bool isLocalUser() const;
    void UpdateUserData(const LUDOPlayerData& data);
    void UpdateLife(int count);
    void UpdateScore(int count);
    void ShowPlayerChip();
    void OpenProfile();
    void setShown(bool on);
    // Where the dice stands during this seat's turn, in the table's coordinates.
    QPoint diecPosRef(QSize diceSize) const;
    // Shown life markers: marker i is "used" when i >= lifeCount.
    int usedLives() const { return 5 - std::clamp(lifeCount, 0, 5); }
    // The turn ring's state; repaints the ring alone, and only when it has visibly moved.
    void showTurnTime(double fill, bool red);
    // The ring's length in pixels: how finely its time is worth showing.
    double ringPixels() const;
    // What lies under the card in the table (null: nothing opaque yet).
    void setUnderlay(const QPixmap& whole, QPoint at) { underlay_.set(this, whole, at); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QRectF avatarRect() const;
    // Everything the card shows but the turn ring and the AUTO badge: painted
    // once per look, so a ring step copies pixels instead of shaping texts.
    struct CardLook {
        QSize size;
        qreal dpr = 0;
        bool glow = false;
        UserType pawn = UserType::Blue;
        QString initial, name, chips, score, country;
        int lives = 0;
        QFont font;
        qint64 under = 0;
        bool operator==(const CardLook&) const = default;
    };
    CardLook cardLook() const;
    void paintCard(QPainter& p, const CardLook& look) const;
    QPixmap card_;
    CardLook cardShown_;
    look::Underlay underlay_;
};
