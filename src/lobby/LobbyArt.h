#pragma once
// Pictures the lobby paints itself: coins, diamonds and pawns.
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <functional>
#include <vector>

class QObject;
class QPushButton;
class QWidget;

namespace LobbyArt {
QPixmap coin(int sizePx);
QPixmap diamond(int sizePx);
// A pawn of one of the pickers' colours (0 blue, 1 green, 2 red, 3 yellow).
QPixmap pawn(int colorIndex, int sizePx);
QColor pickerColor(int colorIndex);
// The pawn as a colour button's icon. The chosen colour's button is disabled;
// its pawn keeps its colour rather than greying out.
QIcon pawnIcon(int colorIndex, int sizePx);
// Runs `fit` now and again whenever the window's scale changes, for as long as
// `owner` lives: sizes and fonts given in design units stay in proportion.
void onScale(QObject* owner, std::function<void()> fit);
// The largest pixel size, at most `maxPx`, at which every button's text fits
// inside its contents box (its width less border and padding).
int fittingFontPx(const std::vector<QPushButton*>& buttons, int maxPx);
}  // namespace LobbyArt
