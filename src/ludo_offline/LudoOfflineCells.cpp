/*
 * Paints and lays out the rows around the offline board, in the removal list and in the results.
 * Setters store what a row should show and ask for a repaint, and the paint handlers draw from
 * that stored state. Taps go out through callbacks that the owner fills in, and the owner also
 * decides when a row is shown. The turn highlight is computed from a time alone and reaches the
 * player rows as a plain colour.
 */
#include "ludo_offline/LudoOfflineCells.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "core/Theme.h"
#include "ludo_offline/OfflineTypes.h"

namespace {
const QColor kInk(0x2b, 0x1a, 0x0a);

// The side points start 30% down the box and the dips between reach 60% down; the middle point
// touches the top.
void drawCrown(QPainter& p, const QRectF& r, const QColor& fill) {
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + r.height() * 0.3);
    path.lineTo(r.left() + r.width() * 0.28, r.top() + r.height() * 0.6);
    path.lineTo(r.center().x(), r.top());
    path.lineTo(r.right() - r.width() * 0.28, r.top() + r.height() * 0.6);
    path.lineTo(r.right(), r.top() + r.height() * 0.3);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kInk, 2));
    p.setBrush(fill);
    p.drawPath(path);
}
}  // namespace

void paintOfflineTable(QPainter& p, const QRect& r, double opacity) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(0x7a, 0x3e, 0x12));
    g.setColorAt(1, QColor(0x4a, 0x22, 0x08));
    p.setOpacity(opacity);
    p.fillRect(r, g);
    // Opacity goes back to full, not to what the painter had before, so a caller with its own
    // opacity must set it again.
    p.setOpacity(1);
}

double LudoOfflineTurnIndicator::pingPong(double t, double length) {
    // A zero length would make fmod return NaN.
    if (length <= 0) return 0;
    // Rises for one length and falls for the next: with length 0.3, time 0.4 gives 0.6 - 0.4 =
    // 0.2, and time 0.7 wraps to 0.1.
    const double m = std::fmod(t, 2 * length);
    return m <= length ? m : 2 * length - m;
}

QColor LudoOfflineTurnIndicator::colorAt(double time) const {
    // f runs from 0 to pingPongSpeed, so the speed also sets how far the blend goes: at 0.3 the
    // blue part falls from 255 to about 192 and turns back, well short of the second colour's 46.
    const double f = pingPong(time, pingPongSpeed);
    const QColor &a = clrIndicators[0], &b = clrIndicators[1];
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * f, a.greenF() + (b.greenF() - a.greenF()) * f,
                            a.blueF() + (b.blueF() - a.blueF()) * f);
}

// ---------------------------------------------------------------- player row
LudoOffline_PlayerCell::LudoOffline_PlayerCell(QWidget* parent, bool diceOnLeft)
    : QFrame(parent), diceOnLeft_(diceOnLeft) {
    playerName_ = new QLabel(this);
    playerName_->setObjectName("playerName");
    Theme::fixedText(playerName_, 19, true, Qt::white);
    turnText_ = new QLabel(tr("YOUR TURN"), this);
    QFont t = turnText_->font();
    t.setBold(true);
    t.setPixelSize(12);
    turnText_->setFont(t);
    Theme::offlineTurnTag(turnText_);
    turnText_->hide();
    dicePos_ = new QWidget(this);
    dicePos_->setObjectName("dicePos");
    setMinimumHeight(76);
    hide();
}

void LudoOffline_PlayerCell::Init(int colorIndex) {
    _colorIndex = colorIndex;
    update();
}

void LudoOffline_PlayerCell::setName(const QString& name) {
    playerName_->setText(name);
    update();
}
QString LudoOffline_PlayerCell::name() const { return playerName_->text(); }

void LudoOffline_PlayerCell::setOnTurn(bool on) {
    onTurn_ = on;
    turnText_->setVisible(on);
    update();
}

void LudoOffline_PlayerCell::setHighlight(const QColor& c) {
    // The play screen sends a colour every frame. A row off turn stores it without repainting, so
    // it has the current glow when its turn comes.
    if (c == highlight_) return;
    highlight_ = c;
    if (onTurn_) update();
}

void LudoOffline_PlayerCell::resizeEvent(QResizeEvent*) {
    // At 200 by 80 the dice square is 72 wide and the text 104. With the dice on the left the text
    // runs from 86 to 190; with the dice on the right it ends at 116, before the square at 124.
    const int h = height(), side = h - 8;
    const int textW = width() - side - 24;
    if (diceOnLeft_) {
        dicePos_->setGeometry(4, 4, side, side);
        playerName_->setGeometry(side + 14, 8, textW, h / 2);
        turnText_->setGeometry(side + 14, h / 2 + 4, std::min(textW, turnText_->sizeHint().width()), 22);
    } else {
        dicePos_->setGeometry(width() - side - 4, 4, side, side);
        playerName_->setGeometry(12, 8, textW, h / 2);
        turnText_->setGeometry(12, h / 2 + 4, std::min(textW, turnText_->sizeHint().width()), 22);
    }
    // The play screen moves the board's dice into this holder, which has no layout, so it is
    // stretched by hand.
    for (auto* w : dicePos_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setGeometry(dicePos_->rect());
}

void LudoOffline_PlayerCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bg = offline::gameColors()[_colorIndex];
    // The inset of 3 is half of the 6 wide highlight outline, which would otherwise be cut off at
    // the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
    if (onTurn_) {
        p.setPen(QPen(highlight_, 6));
    } else {
        p.setPen(QPen(bg.darker(150), 2));
    }
    p.setBrush(onTurn_ ? bg : bg.darker(115));
    p.drawRoundedRect(r, 14, 14);
    if (playerName_->text().isEmpty()) {
        // A row without a name still says whose colour it is, faintly.
        QFont f = playerName_->font();
        f.setItalic(true);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255, 150));
        p.drawText(playerName_->geometry(), Qt::AlignLeft | Qt::AlignVCenter,
                   offline::colorName(offline::colorOfIndex(_colorIndex)));
    }
    if (!onTurn_) {
        // Rows waiting for their turn are dimmed so the one on turn stands out.
        p.setPen(Qt::NoPen);
        // The veil covers the card and the painted colour name; the name label is a child widget,
        // drawn later, and stays bright.
        p.setBrush(QColor(255, 248, 235, 70));
        p.drawRoundedRect(r, 14, 14);
    }
}

void LudoOffline_PlayerCell::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && onTap) onTap();
}

// ---------------------------------------------------------------- remove row
RemoveUserCell::RemoveUserCell(QWidget* parent) : QFrame(parent) {
    setMinimumHeight(56);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void RemoveUserCell::prepare(int seat, const QString& name, const QColor& tokenColor, int corner) {
    PlayerIndex = seat;
    name_ = name;
    token = tokenColor;
    leftObj = corner;
    // Rows are reused for a new game, so the mark of an earlier removal is cleared.
    disabled_ = false;
    setObjectName(QStringLiteral("removeRow%1").arg(seat));
    update();
}

void RemoveUserCell::setDisabledBg(bool on) {
    disabled_ = on;
    update();
}

void RemoveUserCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xff, 0xf6, 0xe4));
    p.drawRoundedRect(r, 12, 12);
    p.setBrush(token);
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(QPointF(r.left() + r.height() / 2 + 4, r.center().y()), r.height() * 0.3, r.height() * 0.3);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(kInk);
    const QString shown = name_.isEmpty() ? tr("(no name)") : name_;
    p.drawText(r.adjusted(r.height() + 16, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, shown);
    if (disabled_) {
        p.setPen(Qt::NoPen);
        // Drawn late so the veil dims name and token alike, while the word on top of it keeps its
        // full strength.
        p.setBrush(QColor(60, 45, 30, 150));
        p.drawRoundedRect(r, 12, 12);
        p.setPen(Qt::white);
        p.drawText(r.adjusted(0, 0, -12, 0), Qt::AlignVCenter | Qt::AlignRight, tr("Removed"));
    }
}

void RemoveUserCell::mousePressEvent(QMouseEvent* e) {
    // A removed player's row takes no second tap.
    if (e->button() == Qt::LeftButton && !disabled_ && onClick) onClick(this);
}

// ---------------------------------------------------------------- results row
LudoOffline_WinnerCell::LudoOffline_WinnerCell(QWidget* parent) : QFrame(parent) {
    setMinimumHeight(58);
    hide();
}

void LudoOffline_WinnerCell::set(const QString& name, int rank, bool withCrown, const QColor& color) {
    playerName = name;
    // The crown is separate from the rank because the results screen also ranks seats missing from
    // the winners' order, without a crown.
    rankText = QString::number(rank);
    crown = withCrown;
    color_ = color;
    update();
}

void LudoOffline_WinnerCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(color_.darker(150), 2));
    p.setBrush(color_);
    p.drawRoundedRect(r, 12, 12);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(24);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(r.left() + 8, r.top(), 40, r.height()), Qt::AlignCenter, rankText);
    f.setPixelSize(20);
    p.setFont(f);
    // The 60 kept free on the right holds the crown, which spans from 50 to 12 off the edge.
    p.drawText(r.adjusted(56, 0, -60, 0), Qt::AlignVCenter | Qt::AlignLeft, playerName);
    if (crown) drawCrown(p, QRectF(r.right() - 50, r.top() + 12, 38, r.height() - 24), QColor(0xff, 0xc8, 0x2e));
}
