#pragma once
#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <array>
#include <vector>

class LPlayer;
class PinCell;

// The board square: paints the board and the seat overlays; pawns and glows
// are children of its two layers. Board units map to pixels by unit().
// Taps are hit-tested here, not by widget stacking: a tap names the local
// player's selectable pawn under the point even when another seat's pawn is
// drawn over it.
class LudoBoardView : public QWidget {
    Q_OBJECT
public:
    explicit LudoBoardView(QWidget* parent);
    // The seat views whose corners the board paints, in slot order.
    void setSeats(const std::array<LPlayer*, 4>& seats);
    // The topmost pawn under `pos` (board pixels) that takes the local player's tap.
    PinCell* pawnAt(QPoint pos) const;
    double unit() const;  // pixels per board unit
    QPointF toPixels(const QPointF& board) const { return board * unit(); }
    int localColour = 0;
    std::vector<PinCell*> pins() const;
    // Repaints only the outlines of the pulsing turn frames, not the board and its pawns.
    void updateTurnFrames();
    // Lays out pawns sharing a cell; the selectable ones come last, full size.
    void stackPawns();
    void stackSelectable(const std::vector<PinCell*>& selectable);
    QWidget* otherParent = nullptr;  // glows
    QWidget* pinParent = nullptr;  // pawns

signals:
    void pawnTapped(PinCell* pawn);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    // A seat's corner square in board units.
    static QRectF cornerSquare(const LPlayer& seat);
    std::array<QPointer<LPlayer>, 4> seats_{};
    QPointer<PinCell> pressed_;
    // The board art, painted once per size and colour; it goes with the board.
    QPixmap cache_;
    int cacheColour_ = -1;
    // A seat's turn frame in its colour and in white, per size: the pulse blends
    // the two pictures instead of stroking the rounded outline on every beat.
    struct FrameArt {
        QRect at;
        QColor colour;
        QPixmap tint, white;
    };
    const FrameArt& frameArt(std::size_t seat, const QRectF& square);
    std::array<FrameArt, 4> frameArt_{};
    // What a beat repaints: the strips of the pulsing frames, for this size and these seats.
    QRegion framesRegion_;
    QSize framesSize_;
    unsigned framesFor_ = 0;
};
