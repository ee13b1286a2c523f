#pragma once
// The shared UI services the sign-in screens use, in one place: toasts, the
// busy overlay, the click sound, alerts, music, the link handler, quitting,
// the fade every panel of this subsystem runs on the engine clock, and the
// few widget helpers the panels share.
#include <QString>
#include <QUrl>
#include <functional>

#include "core/Theme.h"
#include "platform/Engine.h"

class QWidget;
class QGraphicsOpacityEffect;
class QPushButton;
class QLayout;

namespace AccountUi {
void toast(const QString& message);
void showBusy(const QString& text, double seconds);
void hideBusy();
void click();
void alert(const QString& message, const QString& title);
// The logout question; its confirm button logs out.
void confirmLogout();
// The layer that covers everything, for the two notices (null without a window).
QWidget* noticeLayer();

// Opens http(s) addresses with the system's link handler; anything else
// (empty, file:, custom schemes from the configuration) is refused.
bool openLink(const QString& address);
void quitApp();

// Test seams: see what would have been opened or quit.
inline std::function<void(const QUrl&)> linkOpener;
inline std::function<void()> quitter;

// An opacity effect on `w` (made once) so the panel can fade.
QGraphicsOpacityEffect* fadeGroup(QWidget* w);
// Fades `w` from `from` to `to` over `seconds`; `done` runs at the end.
Tween fade(QWidget* w, double from, double to, double seconds, std::function<void()> done = {});
// GS::screenTransition, or a short default without GS.
double transition();

// A themed button named `key` whose click calls `handler(key)`.
QPushButton* keyButton(const QString& text, QWidget* parent, const QString& key, Theme::Button kind,
                       std::function<void(const QString&)> handler);
// The card's top: a centred title banner and a close button (key "close") at the right.
QLayout* titleRow(QWidget* card, const QString& title, std::function<void(const QString&)> handler);
// The dimmed cover behind a panel.
void paintDim(QWidget* w);
}  // namespace AccountUi
