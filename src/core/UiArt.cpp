/*
 * Loads the shared pictures and sound clip paths into GS, and crops pictures to a circle.
 */
#include "core/UiArt.h"

#include <QPainter>
#include <QPainterPath>

#include "core/GS.h"
#include "core/Theme.h"

namespace UiArt {

// Does nothing until GS::Inst exists. Each item is filled only while empty, so a repeated call
// keeps what is already set.
void install() {
    GS* gs = GS::Inst;
    if (!gs) return;
    const QSize sz(kAvatarPx, kAvatarPx);
    if (gs->playerProfileList.empty())
        gs->playerProfileList.set(kAvatarCount, [sz](int i) { return Theme::icon(QString("avatar_%1").arg(i), sz); });
    if (gs->defaultProfile.isNull()) gs->defaultProfile = Theme::icon("default_profile", sz);
    if (gs->botIcon.isNull()) gs->botIcon = Theme::icon("bot_avatar", sz);
    if (gs->globalClips.isEmpty()) gs->globalClips = {":/sounds/click.wav", ":/sounds/turn.wav", ":/sounds/reward.wav"};
}

// A null source or a size of zero or less gives a null pixmap.
QPixmap circular(const QPixmap& src, int sizePx) {
    if (src.isNull() || sizePx <= 0) return {};
    QPixmap out(sizePx, sizePx);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addEllipse(QRectF(0, 0, sizePx, sizePx));
    p.setClipPath(clip);
    // Cover the circle: scale the short side to fit, centre the long one.
    const QPixmap s = src.scaled(sizePx, sizePx, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The offset is zero or negative on the long side: a 200 x 100 source at size 256 becomes 512
    // x 256 and is drawn at x = -128.
    p.drawPixmap((sizePx - s.width()) / 2, (sizePx - s.height()) / 2, s);
    return out;
}

}  // namespace UiArt
