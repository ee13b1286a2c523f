#pragma once
// Pictures the lobby paints itself: coins, diamonds, pawns and the card look.
#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

namespace LobbyArt {
QPixmap coin(int sizePx);
QPixmap diamond(int sizePx);
// A pawn of one of the pickers' colours (0 blue, 1 green, 2 red, 3 yellow).
QPixmap pawn(int colorIndex, int sizePx);
QColor pickerColor(int colorIndex);
// A plain-text label (server texts never turn into markup) of a pixel size.
QLabel* label(const QString& text, QWidget* parent, int px, bool bold, const QString& color);
// Style sheet of a big rounded action card in `color`.
QString cardStyle(const QColor& color);
}  // namespace LobbyArt
