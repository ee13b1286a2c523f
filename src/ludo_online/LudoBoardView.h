#pragma once
#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <array>
#include <vector>

#include "ludo_online/TableLook.h"

class LPlayer;
class PawnGlows;
class PinCell;

// The board square: paints the board and the seat overlays; the pawns are
// children of one layer over it, the walks' glows are drawn by another.
// Board units map to pixels by unit().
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
    QRectF toPixels(const QRectF& board) const { return {toPixels(board.topLeft()), toPixels(board.bottomRight())}; }
    int localColour = 0;
    std::vector<PinCell*> pawns() const;
    // A beat of the turn frames' pulse: repaints only their outlines, not the board
    // and its pawns. False when no seat's frame pulses.
    bool updateTurnFrames();
    // A seat's turn frame started or stopped.
    void turnFramesChanged();
    // Lays out pawns sharing a cell; the selectable ones come last, full size.
    void stackPawns();
    void stackSelectable(const std::vector<PinCell*>& selectable);
    // What lies under the board in the table (null: nothing opaque yet).
    void setUnderlay(const QPixmap& whole, QPoint at) { underlay_.set(this, whole, at); }
    PawnGlows* glows = nullptr;  // the walks' glows, over the board
    QWidget* pawnParent = nullptr;  // pawns
    // Where the board's origin lies in the pawns' layer.
    QPoint pawnOffset() const;

signals:
    void pawnTapped(PinCell* pawn);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void placePawnLayer();
    // Orders the pawns as sending `lowered` to the back in turn would, moving only those out of place.
    void restack(const std::vector<PinCell*>& lowered);
    // A seat's corner square in board units.
    static QRectF cornerSquare(const LPlayer& seat);
    std::array<QPointer<LPlayer>, 4> seats_{};
    QPointer<PinCell> pressed_;
    // The board art, painted once per size and colour; it goes with the board.
    QPixmap cache_;
    int cacheColour_ = -1;
    look::Underlay underlay_;
    qint64 cacheUnder_ = -1;
    // A pulsing seat's turn frame: the four bands of the board's picture that the
    // frame lies on (the sides of its corner square), with the frame drawn on them
    // at each step of the pulse between the seat colour and white. A beat copies
    // the frame's strips from one step: no stroke, no blend.
    static constexpr int kFrameSteps = 4;
    struct FrameBand {
        QRect at;
        QPixmap picture;
    };
    struct FrameArt {
        QRectF square;
        QColor colour;
        qint64 board = 0;
        std::array<std::array<FrameBand, 4>, kFrameSteps> steps;
    };
    // The pixels a seat's frame may cover, and the seats whose frames are on.
    QRegion frameRegion(std::size_t seat);
    struct FrameRegion {
        QRectF square;
        QRegion region;
    };
    std::array<FrameRegion, 4> frameRegions_{};
    QSize frameRegionsSize_;
    unsigned pulsingSeats() const;
    const std::array<FrameBand, 4>& frameStep(std::size_t seat, const QRectF& square, int step);
    std::array<FrameArt, 4> frameArt_{};
    // What a beat repaints: the strips of the pulsing frames, for this size and these seats.
    QRegion framesRegion_;
    QSize framesSize_;
    unsigned framesFor_ = 0;
    unsigned framesShown_ = 0;  // the seats whose frames the screen shows
    unsigned beat_ = 0;
};
