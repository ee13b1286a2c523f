#pragma once
// The painted offline board: board picture, pawns and dice as child widgets,
// trail marks and rank badges. It owns the game's engine and board set-up and
// turns the engine's outputs into animations and sounds on the engine clock.
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ludo_offline/GameBoardSetup.h"
#include "ludo_offline/GameLogic.h"

class OfflineBoardView;
class AudioSource;

// A pawn on the board. Taps go through the board view, which finds the
// offered pawn nearest the finger.
class PieceButton : public QWidget {
    Q_OBJECT
public:
    PieceButton(OfflineBoardView* board, GamePiece* piece);
    GamePiece* piece() const { return piece_; }
    // Shown position (board-local) and inner offset/scale, animated towards the model.
    QPointF shownPos, shownOffset;
    double shownScale = 1.0, swell = 1.0, spin = 0;
    void slide(double seconds, Ease ease, bool withSwell);
    void inner(double seconds);
    void snap();
    void relayout();
    void setIndication(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    OfflineBoardView* board_;
    GamePiece* piece_;
    Tween slideTw_, swellTw_, innerTw_;
    bool indicating_ = false;
};

// The dice of one corner; lives in the seat's player row once the play screen places it.
class DiceButton : public QWidget {
    Q_OBJECT
public:
    DiceButton(QWidget* parent, GameDice* dice, QPointer<GameLogic> logic);
    GameDice* dice() const { return dice_; }
    void setTint(const QColor& c) {
        tint_ = c;
        update();
    }
    void refresh();  // shown, pulse
    void PlayRollDiceTween(int value);
    void ShowDiceResult(int faceIndex);
    bool spinning() const { return animSteps == -1; }
    void tap();

    double changeRate = 0.02;
    int animSteps = 0;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    GameDice* dice_;
    QPointer<GameLogic> logic_;
    QColor tint_ = Qt::black;
    int face_ = 6;
    double pulse_ = 0;
    double spinScale_ = 1.0;
    Tween pulseTw_;
};

class OfflineBoardView : public QWidget, public GameLogicOutput {
    Q_OBJECT
public:
    explicit OfflineBoardView(QWidget* parent = nullptr);
    ~OfflineBoardView() override;

    GameLogic* logic() const { return logic_; }
    GameBoardSetup* boardSetup() const { return setup_; }
    bool SetupGameBoard(PlayerColor color, GameType kind, PlayerCount count);
    void LeftPlayer(int seat);  // hides the seat on the board, then removes it from the game
    void ClearGameBoard();

    DiceButton* dice(int corner) const { return dice_[corner]; }
    PieceButton* pieceButton(const GamePiece* p) const;
    // Pixel centre of a board-local point / of a pawn as shown.
    QPointF toPixel(QPointF boardLocal) const;
    QPoint pieceCentre(const GamePiece* p) const;
    double cellPixels() const;
    // Where to tap the removed mark of a corner, and whether it shows.
    bool leftMarkShown(int corner) const { return leftMark_[corner]; }
    void setLeftMark(int corner, bool on);

    // Called once the game is over, with the finishing order.
    std::function<void(const std::vector<int>&)> onGameOver;
    std::function<void(int seat)> onTurn;

    // GameLogicOutput
    void pieceSlide(GamePiece&, double seconds, Ease, bool swell) override;
    void pieceInner(GamePiece&, double seconds) override;
    void pieceChanged(GamePiece&) override;
    void sortingChanged() override;
    void diceChanged(GameDice&) override;
    void diceRoll(GameDice&, int value) override;
    void trailMark(QPointF at, QColor) override;
    void sound(OfflineSound) override;
    void winBadge(int corner, int rank) override;
    void hideWinBadges() override;
    void vibrate() override;
    void completeAnimations() override;
    void turnChanged(int seat) override;
    void gameOver(const std::vector<int>& winners) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void paintBoard(QPainter& p);
    void paintBases(QPainter& p);
    void paintCells(QPainter& p);
    void paintHome(QPainter& p);
    void paintTrail(QPainter& p);
    void paintBaseMarks(QPainter& p);
    // The board rect of `w` x `h` grid cells whose top-left cell is (`col`, `row`).
    QRectF cellRect(double col, double row, double w = 1, double h = 1) const;
    QColor cornerColor(int corner) const;
    void rebuildPieces();

    QPointer<GameLogic> logic_;
    QPointer<GameBoardSetup> setup_;
    std::array<DiceButton*, 4> dice_{};
    std::vector<PieceButton*> pieces_;
    struct Mark {
        QPointF at;
        QColor color;
        double scale = 0.5;
    };
    std::vector<std::shared_ptr<Mark>> marks_;
    std::array<int, 4> badges_{-1, -1, -1, -1};
    std::array<bool, 4> leftMark_{};
    // The board picture's geometry, read once from the layout assets.
    std::vector<QPointF> cellPos_;
    QPointer<AudioSource> pawnAudioSource_;
    std::array<std::vector<QPointF>, 4> baseSpots_;
};
