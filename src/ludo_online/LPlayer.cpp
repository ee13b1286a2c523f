/*
 * Runs one corner of an online Ludo table and paints the player card beside it. A turn comes in as
 * a user id with a number of seconds: the seat holding that id starts a clock routine, the others
 * stop theirs. The routine hands the remaining share of time to the card, which redraws just the
 * square around the avatar when the arc has visibly moved. The rest of the card is kept as a ready
 * pixmap and painted again when its look changes. Init must run before player data arrives, since
 * it picks the card to fill.
 */
#include "ludo_online/LPlayer.h"

#include "account/CountryCodes.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include <QLabel>
#include "core/Format.h"
#include "core/GS.h"
#include "core/IMGLoader.h"
#include "core/Read.h"
#include "core/ScreenRegistry.h"
#include "core/UiServices.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/LPlayUI.h"
#include "ludo_online/LudoArt.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/PinCell.h"
#include "ludo_online/TableLook.h"

// ---------------------------------------------------------------- LPlayer
LPlayer::LPlayer(LPlayUI* t, int s) : QObject(t), table(t), slot(s), index(s) {
    arm = &LudoBoard::get().arm(s);
    _playerData.ClearPlayerData();
    LPlayUI::onLudoTimer().connect(this, [this](const QString& id, double secs) { onTimer(id, secs); });
}

bool LPlayer::isLocalUser() const {
    return GS::Inst && !_playerData.userID.isEmpty() && _playerData.userID == GS::Inst->session().player()._id;
}

// The first argument is unused, and idx must lie within seatCards. The card stays hidden until
// UpdatePlayerInfo shows it; clearing playerPawns drops the pointers without deleting a pawn.
void LPlayer::Init(int, int idx) {
    // Every seat's panel stands by its own corner, whatever the number of seats:
    // at a two-seat table the opponent opposite sits at the top, by his pawns.
    index = idx;
    if (table) _subPlayer = table->seatCards[size_t(index)];
    if (_subPlayer) {
        _subPlayer->_playerIndex = index;
        _subPlayer->setShown(false);
    }
    playerPawns.clear();
}

void LPlayer::applyColour(UserType t) {
    _playerData.userType = t;
    userPawnColor = LudoArt::colour(t);
    setObjectName(userTypeName(t));
    if (_subPlayer) {
        _subPlayer->setObjectName("sub_" + userTypeName(t));
        _subPlayer->pawn = t;
    }
}

// _playerData is filled first because the card copies its name, chips, colour and lives from it.
// Panels 1 and 2 are the top corners, the others the bottom ones.
void LPlayer::UpdatePlayerInfo(const Json& data) {
    if (table) {
        if (index == 1 || index == 2) table->topPlayersVisible = true;
        else table->botomPlayersVisible = true;
    }
    _playerData.SetPlayerData(data);
    if (_subPlayer) {
        _subPlayer->UpdateUserData(_playerData);
        _subPlayer->setShown(true);
    }
    PlayerPawnObj = true;
    // A rejoin's snapshot keeps the crowns of seats that already finished.
    if (const int place = finishPlace(data); place >= 1) ShowWinner(place - 1);
}

// The clock stops first, so that no ring goes on running for a player whose data is gone. Panel
// index, colour and home lock keep their values.
void LPlayer::ClearLudoPlayer() {
    StopTimer();
    if (_subPlayer) {
        _subPlayer->lifeCount = 5;
        _subPlayer->UpdateLife(5);
        _subPlayer->setShown(false);
        _subPlayer->ScoreText.clear();
    }
    _playerData.ClearPlayerData();
    PlayerPawnObj = false;
    crownShown = false;
}

void LPlayer::ShowWinner(int i) {
    crownShown = true;
    crownNumber = i;
    if (table) table->board->update();
}

void LPlayer::makeHomeLock() {
    isHomeLocked = true;
    homeLockShown = true;
    homeLockOpacity = 1;
    homeLockScale = 1;
}

// isHomeLocked drops at once, so a second call returns early, while homeLockShown stays true until
// the tween ends and the board can draw the lock fading. At k = 0.5 it is 2.5 times its size and
// half transparent.
void LPlayer::openLock() {
    if (!isHomeLocked) return;
    isHomeLocked = false;
    Engine::get()
        .tween(this, 0, 1, 0.5)
        .onUpdate([this](double k) {
            homeLockScale = 1 + 3 * k;
            homeLockOpacity = 1 - k;
            if (table) table->board->update();
        })
        .onComplete([this] {
            homeLockScale = 1;
            homeLockShown = false;
            homeLockOpacity = 0;
        });
}

// Clearing minimizedSeconds keeps time spent away in one turn from being charged to the next.
void LPlayer::StopTimer() {
    minimizedSeconds = 0;
    if (ring_) Engine::get().stop(ring_);
    ring_ = 0;
    isProgress = false;
    BoxIndicateObj = false;
    if (table) table->board->turnFramesChanged();
    // Every turn stops every seat's clock: a card whose clock was not running is left alone.
    if (_subPlayer && (_subPlayer->glow || _subPlayer->timerFill != 0 || _subPlayer->timerRed)) {
        _subPlayer->glow = false;
        _subPlayer->timerFill = 0;
        _subPlayer->timerRed = false;
        _subPlayer->update();
    }
}

// An empty id stops the clock of every seat. Without that check it would match a seat whose own
// userID is empty.
void LPlayer::onTimer(const QString& userId, double seconds) {
    if (userId.isEmpty() || userId != _playerData.userID) {
        StopTimer();
        return;
    }
    // The old ring must go before a new one starts, or two routines would write to the same card.
    // This also clears glow, so the turn's first showTurnTime repaints the whole card with its lit
    // border.
    StopTimer();
    BoxIndicateObj = true;
    if (table) table->board->turnFramesChanged();
    ring_ = Engine::get().start(this, ringRoutine(seconds), "ring");
}

Routine LPlayer::ringRoutine(double t) {
    // A table without a turn length falls back to this turn's own time, so the
    // ring starts full instead of running out at once.
    double T = Ludo_ServerEvents::Inst ? Ludo_ServerEvents::Inst->L_Table.userTurnTimer : 0;
    if (T <= 0) T = t;
    if (T <= 0) co_return;
    // T is the whole turn and t the time left: with T = 30 and t = 12 progress is 0.6 and the ring
    // starts at 0.4. When t exceeds T, progress starts below 0 and the clamp holds the ring full
    // until the extra time has passed.
    double progress = (T - t) / T;
    const double rate = 1 / T;
    minimizedSeconds = 0;
    bool warned = false;
    isProgress = true;
    while (progress < 1) {
        // onPause leaves the seconds spent away here. Six seconds of a 30 s turn add 0.2, and
        // zeroing the field counts them once.
        if (minimizedSeconds > 0) {
            progress += minimizedSeconds / T;
            minimizedSeconds = 0;
        }
        const double fill = std::clamp(1 - progress, 0.0, 1.0);
        if (_subPlayer) {
            const bool red = fill < 0.3;
            if (red && !_subPlayer->timerRed && isLocalUser() && !warned) {
                warned = true;
                if (table) LPlayUI::PlayTableSound(table->localTimerSFX);
            }
            // Once red, the ring stays red until the clock is stopped or runs out.
            _subPlayer->showTurnTime(fill, red || _subPlayer->timerRed);
        }
        // The ring moves on when its arc has shortened by about a pixel, not every
        // frame, and on the turn frame's beat, so the two share their wake-ups.
        const double before = Engine::get().time();
        // A 30 s turn on a 150 pixel ring steps every 0.2 s. Without a card 60 pixels are assumed,
        // which gives 0.5 s and is cut to 0.25.
        double step = std::clamp(T / (_subPlayer ? _subPlayer->ringPixels() : 60.0), 1.0 / 60, 0.25);
        if (table) step = table->untilBeat(step);
        // The last step ends the turn on time, off the beat if need be.
        step = std::min(step, std::max((1 - progress) * T, 1.0 / 60));
        co_await WaitSeconds{step};
        // The measured time is added rather than step, so a late wake-up does not lengthen the
        // turn.
        progress += (Engine::get().time() - before) * rate;
    }
    isProgress = false;
    if (table) {
        // The time ran out, whichever seat had the turn. The card's glow and the turn frame stay
        // on until the next StopTimer.
        table->isDiceRolled = true;
        table->isdiceRotating = true;
        table->isMyTurn = false;
        table->DisablePawnIndicator();
    }
    if (auto* open = Ludo_ServerEvents::table()) open->reRotate->Enable(false);
    if (_subPlayer) {
        _subPlayer->timerFill = 0;
        _subPlayer->timerRed = false;
        _subPlayer->update();
    }
}

// UTC keeps a time zone or daylight saving change out of the difference. A resume without an
// earlier pause does nothing, because lastMinimize is invalid then.
void LPlayer::onPause(bool paused) {
    if (paused) {
        lastMinimize = QDateTime::currentDateTimeUtc();
    } else if (lastMinimize.isValid()) {
        minimizedSeconds = lastMinimize.msecsTo(QDateTime::currentDateTimeUtc()) / 1000.0;
        lastMinimize = {};
    }
}

// ---------------------------------------------------------------- LSubPlayer
LSubPlayer::LSubPlayer(QWidget* parent, int panelIndex) : QWidget(parent), _playerIndex(panelIndex) {
    isRightSide = panelIndex == 2 || panelIndex == 3;
    _data.ClearPlayerData();
    picture = new QLabel(this);
    // Clicks on the picture pass through to the card, whose mouseReleaseEvent opens the profile.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setScaledContents(true);
    profilePic = new IMGLoader(picture);
    setShown(false);
}

bool LSubPlayer::isLocalUser() const {
    return GS::Inst && !_player._id.isEmpty() && _player._id == GS::Inst->session().player()._id;
}

void LSubPlayer::setShown(bool on) {
    shown = on;
    setVisible(on);
}

void LSubPlayer::UpdateUserData(const LUDOPlayerData& player) {
    _data = player;
    // Starting from a fresh record keeps fields of the seat's previous player from lingering.
    _player = PlayerDetail();
    _player.si = player.seatIndex;
    _player._id = player.userID;
    _player.username = player.userName;
    _player.isRobo = player.isRobo;
    _player.chips = player.userchips;
    // Ten characters or more become the first eight and two dots; a name of nine is shown whole.
    playerName = player.userName.size() >= 10 ? player.userName.left(8) + ".." : player.userName;
    PlayerID = "ID: " + player.referralCode;
    playerChips = Format::number(player.userchips);
    if (isLocalUser() && GS::Inst) playerDiamond = Format::number(GS::Inst->session().player().diamond);
    profilePic->LoadIMG(player.userPP, player.isRobo);
    pawn = player.userType;
    lifeCount = 5 - Read::checkedInt(player.TCount, 5, 0, 5);
    UpdateLife(lifeCount);
    const auto* ev = Ludo_ServerEvents::Inst.data();
    scoreShown = ev && (ev->L_Table.scoreBased || ev->L_Table.timeBased);
    update();
}

// The argument is ignored: the dots are painted from lifeCount, so callers set that field first.
void LSubPlayer::UpdateLife(int) { update(); }

void LSubPlayer::UpdateScore(int count) {
    ScoreText = count > 0 ? QString::number(count) : QString();
    update();
}

void LSubPlayer::ShowPlayerChip() {
    playerChips = Format::number(_player.chips);
    update();
}

void LSubPlayer::OpenProfile() {
    if (_player._id.isEmpty() || !GS::Inst) return;
    // The account screens ask for the profile and open it above the table.
    Json args = Json::object();
    args["userId"] = _player._id.toStdString();
    if (ScreenRegistry::open("oppProfile", args)) return;
    Ui::showBusy(10);
    Json d = Json::object();
    d["userId"] = _player._id.toStdString();
    Ui::send("userProfile", d);
}

// Qt sends the release to the widget that was pressed, even with the pointer elsewhere by then;
// sliding off the card cancels the click.
void LSubPlayer::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) OpenProfile();
}

QPoint LSubPlayer::diecPosRef(QSize dice) const {
    const QRect g = geometry();
    const int x = isRightSide ? g.left() - dice.width() - 6 : g.right() + 6;
    return {x, g.center().y() - dice.height() / 2};
}

// The picture, ring, badge and texts are all placed from this square. A 204 x 104 card leaves 200
// x 100 after the inset, so the side is min(78, 72) = 72, set 8 pixels in from the card's outer
// side.
QRectF LSubPlayer::avatarRect() const {
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const double av = std::min(r.height() * 0.78, r.width() * 0.36);
    const QPointF ac =
        isRightSide ? QPointF(r.right() - av / 2 - 8, r.center().y()) : QPointF(r.left() + av / 2 + 8, r.center().y());
    return QRectF(ac - QPointF(av / 2, av / 2), QSizeF(av, av));
}

double LSubPlayer::ringPixels() const { return std::max(1.0, M_PI * avatarRect().width()); }

void LSubPlayer::showTurnTime(double fill, bool red) {
    // The card's border lights up with the turn: that is the one whole repaint.
    if (!glow) {
        glow = true;
        timerFill = fill;
        timerRed = red;
        update();
        return;
    }
    const double px = ringPixels();
    // Compares whole pixels of arc. On a 226 pixel ring, going from 0.5 to 0.498 stays at 113 and
    // draws nothing, while 0.495 gives 112 and repaints.
    const bool moved = std::ceil(fill * px) != std::ceil(timerFill * px) || red != timerRed;
    timerFill = fill;
    timerRed = red;
    // The arc lies on the avatar's edge: only that square is redrawn.
    if (moved) update(avatarRect().adjusted(-3, -3, 3, 3).toAlignedRect());
}

void LSubPlayer::resizeEvent(QResizeEvent*) {
    underlay_.resized(this);
    // A child widget is drawn over its parent, so the picture is inset by 5 to stay clear of the
    // 4.5 pixel ring painted by the card.
    const QRectF a = avatarRect().adjusted(5, 5, -5, -5);
    picture->setGeometry(a.toRect());
    // Round pictures: the label is masked to its circle.
    picture->setMask(QRegion(picture->rect(), QRegion::Ellipse));
}

// Whatever paintCard draws that can change must be listed here, or paintEvent would go on showing
// the old pixmap. Size and pixel ratio belong to it, and the underlay's key covers a change of
// background.
LSubPlayer::CardLook LSubPlayer::cardLook() const {
    CardLook k;
    k.size = size();
    k.dpr = devicePixelRatioF();
    k.glow = glow;
    k.pawn = pawn;
    k.initial = _player.username.left(1).toUpper();
    k.name = playerName;
    k.country = _data.countryCode;
    k.chips = QString::fromUtf8("\u25CF ") + playerChips +
              (playerDiamond.isEmpty() ? QString() : QString::fromUtf8("   \u25C6 ") + playerDiamond);
    k.score = scoreShown ? ScoreText : QString();
    k.lives = lifeCount;
    k.font = font();
    k.under = underlay_.key();
    return k;
}

void LSubPlayer::paintCard(QPainter& p, const CardLook& k) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(k.size)).adjusted(2, 2, -2, -2);
    const QColor col = LudoArt::colour(k.pawn);
    p.setPen(QPen(k.glow ? col.lighter(130) : QColor(255, 255, 255, 60), k.glow ? 3 : 1.5));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x3b, 0x2a, 0x6e, 235));
    g.setColorAt(1, QColor(0x22, 0x17, 0x48, 235));
    p.setBrush(g);
    p.drawRoundedRect(r, 12, 12);

    // The avatar's disc and initial, under the picture and the ring.
    const QRectF avatar = avatarRect();
    const double av = avatar.width();
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(avatar.adjusted(4, 4, -4, -4));
    QFont f = k.font;
    f.setBold(true);
    f.setPixelSize(int(av * 0.42));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(avatar, Qt::AlignCenter, k.initial);

    // Texts.
    const QRectF text = isRightSide
                            ? QRectF(r.left() + 8, r.top() + 4, avatar.left() - r.left() - 14, r.height() - 8)
                            : QRectF(avatar.right() + 6, r.top() + 4, r.right() - avatar.right() - 12, r.height() - 8);
    const Qt::Alignment al = (isRightSide ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    f.setPixelSize(std::max(11, int(r.height() * 0.2)));
    p.setFont(f);
    // The seat's country flag beside the name; the name gives way to it.
    const QFontMetricsF fm(f);
    const QSize flagSize(int(fm.height() * 1.2), int(fm.height() * 0.8));
    const QPixmap flag = k.country.isEmpty() ? QPixmap() : CountryCodes::flag(k.country, flagSize);
    QRectF nameBox = text;
    if (!flag.isNull()) {
        nameBox.setWidth(std::max(0.0, text.width() - flagSize.width() - 5));
        if (isRightSide) nameBox.moveRight(text.right());
    }
    const QString name = fm.elidedText(k.name, Qt::ElideRight, nameBox.width());
    p.drawText(nameBox, al, name);
    if (!flag.isNull()) {
        // Measured after eliding, so the flag sits 5 pixels from the name as drawn, on its left
        // side on mirrored cards.
        const double w = fm.horizontalAdvance(name);
        const double x = isRightSide ? nameBox.right() - w - 5 - flagSize.width() : nameBox.left() + w + 5;
        p.drawPixmap(QPoint(qRound(x), qRound(text.top() + (fm.height() - flagSize.height()) / 2)), flag);
    }
    f.setBold(false);
    f.setPixelSize(std::max(9, int(r.height() * 0.15)));
    p.setFont(f);
    p.setPen(QColor(0xff, 0xd6, 0x6b));
    p.drawText(text.adjusted(0, r.height() * 0.27, 0, 0), al, k.chips);
    // Lives: five dots, used ones dimmed.
    const double d = std::max(6.0, r.height() * 0.11);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double x = isRightSide ? text.right() - (i + 1) * (d + 3) : text.left() + i * (d + 3);
        // With 3 lives, dots 3 and 4 are dimmed; counting starts at the card's outer end of the
        // row.
        p.setBrush(i >= k.lives ? QColor(255, 255, 255, 50) : QColor(0xff, 0x4d, 0x6d));
        p.drawEllipse(QRectF(x, text.bottom() - d - 2, d, d));
    }
    if (!k.score.isEmpty()) {
        f.setBold(true);
        f.setPixelSize(std::max(11, int(r.height() * 0.2)));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(text, (isRightSide ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom, k.score);
    }
}

void LSubPlayer::paintEvent(QPaintEvent* e) {
    const CardLook now = cardLook();
    if (card_.isNull() || !(now == cardShown_)) {
        card_ = underlay_.picture(now.size, now.dpr);
        // This painter ends with the block, before card_ is drawn onto the widget.
        QPainter cp(&card_);
        paintCard(cp, now);
        cardShown_ = now;
    }
    QPainter p(this);
    look::drawExposed(p, e->region(), card_);

    // The turn ring around the avatar, and the AUTO badge over it.
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF avatar = avatarRect();
    const double av = avatar.width();
    if (timerFill > 0) {
        p.setPen(
            QPen(timerRed ? QColor(0xff, 0x3b, 0x30) : QColor(0x4c, 0xd9, 0x64), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc starts at twelve; a fill of 0.25 spans 1440 units, or 90 degrees, and ends at nine
        // o'clock.
        p.drawArc(avatar.adjusted(1, 1, -1, -1), 90 * 16, int(timerFill * 360 * 16));
    }
    if (autoShown) {
        QRectF badge(avatar.left(), avatar.bottom() - av * 0.32, av, av * 0.32);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x95, 0x00));
        p.drawRoundedRect(badge, 5, 5);
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(int(av * 0.2));
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(badge, Qt::AlignCenter, tr("AUTO"));
    }
}
