#pragma once
// Widget helpers the panels of every subsystem share: the fade every panel
// runs on the engine clock, key buttons, the title row, the dimmed cover.
#include <QString>
#include <functional>

#include "core/Theme.h"
#include "platform/Engine.h"

class QGraphicsOpacityEffect;
class QLayout;
class QPushButton;
class QWidget;

namespace Ui {
// The layer that covers everything, for notices (null without a window).
QWidget* noticeLayer();
// An opacity effect on `w` (made once) so the panel can fade.
QGraphicsOpacityEffect* fadeGroup(QWidget* w);
// Fades `w` from `from` to `to` over `seconds`; `done` runs at the end.
Tween fade(QWidget* w, double from, double to, double seconds, std::function<void()> done = {});
// GS::build().transition, or a short default without GS.
double transition();
// A themed button named `key` whose click calls `handler(key)`.
QPushButton* keyButton(const QString& text, QWidget* parent, const QString& key, Theme::Button kind,
                       std::function<void(const QString&)> handler);
// The card's top: a centred title banner and a close button (key "close") at the right.
QLayout* titleRow(QWidget* card, const QString& title, std::function<void(const QString&)> handler);
// The dimmed cover behind a panel.
void paintDim(QWidget* w);
}  // namespace Ui
