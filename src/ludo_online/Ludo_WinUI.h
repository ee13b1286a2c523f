#pragma once
// The results of an online Ludo match: one row per player with place, prize
// or outcome, the signed-in player's statistics, a small copy of the board
// with every pawn where it finished (turned so the player's colour sits in
// slot 0), and share, play-again, sound and leave. Opens live on "userWinner"
// or from the game history ("getCompleteGameHistory").
#include <QPointer>
#include <vector>

#include "core/PopupBase.h"
#include "ludo_online/LudoRecords.h"
#include "ludo_online/ResultsParts.h"
#include "platform/Json.h"

class IMGLoader;
class QLabel;
class QPushButton;

class Ludo_WinnerRend : public QWidget {
    Q_OBJECT
public:
    explicit Ludo_WinnerRend(QWidget* parent);

    QLabel* playerName = nullptr;
    QLabel* playersID = nullptr;
    QLabel* chipsText = nullptr;
    QLabel* lbl = nullptr;
    QWidget* chipsIcon = nullptr;
    QWidget* winnerObj = nullptr;  // marks the signed-in player's row
    QWidget* crown = nullptr;
    int crownRank = 0;  // place badge shown in the crown (1 = first); 0 none
    int winnerNumber = 4;  // sort key
    IMGLoader* profileIMage = nullptr;

    void Init(const ResultRow& row, bool isLoadNew);
    // How a prize is written: two decimals when it has a fraction.
    static QString prizeText(double prize);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// One seat of the small board.
struct MiniSeat {
    bool shown = false;
    bool left = false;
    int place = 0;  // finishing place; 0 when the seat did not finish
    UserType userType = UserType::Blue;
    LUDOPlayerData player;
};

// A pawn of the small board: where it stands.
struct MiniPawn {
    int slot = 0;
    int pawnNumber = 0;
    int pathIndex = -1;  // capped at 56
    UserType colour = UserType::Blue;
};

class MiniBoard;

class Ludo_WinUI : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<Ludo_WinUI> Inst;

    // The screen for a table of `ms` seats (two rows or four) under `layer`.
    static Ludo_WinUI* Create(QWidget* layer, int ms);
    // The results screen that is up, or a new one as Create makes it.
    static Ludo_WinUI* Open(QWidget* layer, int ms);
    // The next match's countdown closes a live results screen.
    static void CloseForNextMatch();

    Ludo_WinUI(QWidget* layer, int rows);
    ~Ludo_WinUI() override;

    void OpenWinUI(const Json& obj, bool isHistory);
    void onButton(const QString& str) override;
    void OnClose() override;

    // Header texts: (`mode`, `mode2`, whether the parent of `mode` shows).
    struct Header {
        QString mode, mode2;
        bool modeShown = false;
    };
    static Header headerFor(bool isHistory, bool isPrivate, int pawnsToWin, const QString& gameMode,
                            const QString& code);
    static QString shareText();

    bool _isHistory = false;
    QString gameMode;
    int place = 4;  // the signed-in player's place; 4 when he did not win
    bool won = false;
    QLabel* title = nullptr;
    QLabel* mode = nullptr;
    QLabel* mode2 = nullptr;
    QLabel* dateTime = nullptr;
    QLabel* countDownTxt = nullptr;
    QLabel *wonGame = nullptr, *loseGame = nullptr, *killByYou = nullptr, *yourKilled = nullptr, *medal = nullptr;
    QPushButton* SoundOn = nullptr;
    QPushButton* SoundOff = nullptr;
    QPushButton* playAgainBtn = nullptr;  // live results only
    std::vector<Ludo_WinnerRend*> renders;  // in screen order after sorting
    std::array<MiniSeat, 4> miniSeats;  // the small board's seats, by slot
    std::vector<MiniPawn> pawns;
    int localSI = 0;
    int _ms = 2;
    bool effectsPlaying() const;
    QWidget* miniBoard() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void InitBoard(const std::vector<ResultRow>& rows, int seatCount);
    void showHeader(const MatchResults& results, bool isHistory);
    void fillRows(const std::vector<ResultRow>& rows, bool isHistory);
    void showOwnRow(const ResultRow& row);
    void showSound();
    void playEffects();
    void exitScreen();

    MiniBoard* board_ = nullptr;
    QWidget* rowsBox_ = nullptr;
    QWidget* effects_ = nullptr;
    std::vector<Ludo_WinnerRend*> views_;
};
