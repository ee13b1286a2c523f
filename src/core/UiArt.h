#pragma once
// Hands GS the pictures and clips the screens share: built-in avatars, the
// default and removed-picture avatars, and the UI sound clips.
#include <QPixmap>
#include <QString>

namespace UiArt {
inline constexpr int kAvatarCount = 10;
inline constexpr int kAvatarPx = 256;
// Fills GS::Inst's playerProfileList, defaultProfile, botIcon and globalClips
// when they are empty.
void install();
// A round-cropped copy of a picture (player pictures are shown in circles).
QPixmap circular(const QPixmap& src, int sizePx);
}  // namespace UiArt
