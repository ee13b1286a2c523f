#pragma once
#include <QPointF>
#include <QWidget>
#include <vector>

class PinCell;

// The board square: paints the board and the seat overlays; pawns and glows
// are children of its two layers. Board units map to pixels by unit().
class LudoBoardView : public QWidget {
    Q_OBJECT
public:
    explicit LudoBoardView(QWidget* parent);
    double unit() const;  // pixels per board unit
    QPointF toPixels(const QPointF& board) const { return board * unit(); }
    int localColour = 0;
    std::vector<PinCell*> pins() const;
    // Lays out pawns sharing a cell; the selectable ones come last, full size.
    void stackPawns();
    void stackSelectable(const std::vector<PinCell*>& selectable);
    QWidget* otherParent = nullptr;  // glows
    QWidget* pinParent = nullptr;    // pawns

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
};
