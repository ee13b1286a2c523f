/*
 * Builds the emoji picker, draws its faces as vector shapes and sends the chosen one to the
 * server. Opening it rebuilds the row of target seats from the current player list, then lays out
 * the popup around it. receiverSI carries the target through the whole path: ShowFor() or a target
 * button sets it, and OnClickEmoji() puts it in the message and closes the panel. A press outside
 * the popup closes the panel without sending.
 */
#include "ludo_online/EmojiUI.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/Read.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/TableLook.h"

namespace {
// Paints only the emoji and never calls the base paint, so no button frame or pressed look is
// drawn.
class EmojiButton : public QPushButton {
public:
    EmojiButton(int index, QWidget* parent) : QPushButton(parent), index_(index) {
        setFixedSize(look::px(58), look::px(58));
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
        setObjectName(QString("emoji%1").arg(index));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        EmojiUI::paintEmoji(p, QRectF(rect()).adjusted(4, 4, -4, -4), index_);
    }

private:
    int index_;
};
}  // namespace

// Every face is laid out as fractions of the width of r, so it scales with the rectangle, which is
// expected to be square. The painter's state is saved and restored, so callers keep their own pen
// and brush.
void EmojiUI::paintEmoji(QPainter& p, const QRectF& r, int index) {
    p.save();
    const double s = r.width();
    const QColor face = index == 5 ? QColor(0xf0, 0x5a, 0x3c) : QColor(0xff, 0xcc, 0x33);
    p.setPen(QPen(QColor(0x9a, 0x5a, 0x00), s * 0.04));
    p.setBrush(face);
    p.drawEllipse(r);
    const QPointF c = r.center();
    const QPointF le(c.x() - s * 0.17, c.y() - s * 0.1), re(c.x() + s * 0.17, c.y() - s * 0.1);
    p.setBrush(QColor(0x3a, 0x1a, 0x0a));
    p.setPen(Qt::NoPen);
    auto eye = [&](QPointF at) { p.drawEllipse(at, s * 0.06, s * 0.08); };
    QPen mouth(QColor(0x3a, 0x1a, 0x0a), s * 0.06, Qt::SolidLine, Qt::RoundCap);
    const QRectF smile(c.x() - s * 0.22, c.y() - s * 0.12, s * 0.44, s * 0.4);
    // The remainder keeps larger numbers drawable: 8 gives the smile again, while 7 falls to the
    // default case.
    switch (index % EmojiUI::kEmojiCount) {
        case 0:  // smile
            eye(le), eye(re);
            // Angles are sixteenths of a degree, counter-clockwise from three o'clock. From 200
            // the arc runs 140 degrees through the bottom (270) to 340, which curves as a smile.
            p.setPen(mouth), p.setBrush(Qt::NoBrush), p.drawArc(smile, 200 * 16, 140 * 16);
            break;
        case 1: {  // laugh
            eye(le), eye(re);
            QPainterPath m;
            m.moveTo(c.x() - s * 0.24, c.y() + s * 0.06);
            m.quadTo(c.x(), c.y() + s * 0.42, c.x() + s * 0.24, c.y() + s * 0.06);
            m.closeSubpath();
            p.setBrush(QColor(0x8a, 0x1a, 0x1a)), p.drawPath(m);
            break;
        }
        case 2:  // wink
            eye(re);
            p.setPen(mouth), p.drawLine(le + QPointF(-s * 0.07, 0), le + QPointF(s * 0.07, 0));
            p.setBrush(Qt::NoBrush), p.drawArc(smile, 200 * 16, 140 * 16);
            break;
        case 3: {  // love
            p.setBrush(QColor(0xe0, 0x20, 0x40));
            // Each heart is two mirrored curves from the lower tip to the notch and back, with k =
            // 0.09 of the face width as its unit.
            for (QPointF e : {le, re}) {
                QPainterPath h;
                const double k = s * 0.09;
                h.moveTo(e.x(), e.y() + k);
                h.cubicTo(e.x() - 2 * k, e.y() - k * 0.3, e.x() - k * 0.6, e.y() - 1.6 * k, e.x(), e.y() - k * 0.5);
                h.cubicTo(e.x() + k * 0.6, e.y() - 1.6 * k, e.x() + 2 * k, e.y() - k * 0.3, e.x(), e.y() + k);
                p.drawPath(h);
            }
            p.setPen(mouth), p.setBrush(Qt::NoBrush), p.drawArc(smile, 200 * 16, 140 * 16);
            break;
        }
        case 4:  // surprised
            eye(le), eye(re);
            // The mouth reuses the dark brush and the missing outline that the eyes were drawn
            // with.
            p.drawEllipse(QPointF(c.x(), c.y() + s * 0.2), s * 0.08, s * 0.1);
            break;
        case 5:  // angry
            eye(le), eye(re);
            p.setPen(mouth);
            p.drawLine(le + QPointF(-s * 0.09, -s * 0.12), le + QPointF(s * 0.08, -s * 0.05));
            p.drawLine(re + QPointF(s * 0.09, -s * 0.12), re + QPointF(-s * 0.08, -s * 0.05));
            // The same rectangle moved down, with an arc from 30 to 150 degrees over its top,
            // turns the smile into a frown.
            p.setBrush(Qt::NoBrush), p.drawArc(smile.translated(0, s * 0.28), 30 * 16, 120 * 16);
            break;
        case 6:  // crying
            eye(le), eye(re);
            p.setBrush(QColor(0x4a, 0xa8, 0xff));
            p.drawEllipse(QPointF(le.x(), le.y() + s * 0.17), s * 0.05, s * 0.09);
            p.setPen(mouth), p.setBrush(Qt::NoBrush), p.drawArc(smile.translated(0, s * 0.28), 30 * 16, 120 * 16);
            break;
        default:  // cool
            p.setBrush(QColor(0x20, 0x20, 0x20));
            p.drawRoundedRect(QRectF(c.x() - s * 0.32, c.y() - s * 0.18, s * 0.28, s * 0.16), 4, 4);
            p.drawRoundedRect(QRectF(c.x() + s * 0.04, c.y() - s * 0.18, s * 0.28, s * 0.16), 4, 4);
            p.setPen(mouth), p.setBrush(Qt::NoBrush), p.drawArc(smile, 210 * 16, 120 * 16);
            break;
    }
    p.restore();
}

EmojiUI::EmojiUI(QWidget* parent) : QWidget(parent) {
    setObjectName("EmojiUI");
    setProperty("layerFree", true);
    container = new QWidget(this);
    popup = new QWidget(container);
    popup->setObjectName("emojiPopup");
    Theme::emojiCard(popup);
    auto* v = new QVBoxLayout(popup);
    v->setContentsMargins(look::px(10), look::px(10), look::px(10), look::px(10));
    targets = new QWidget(popup);
    auto* th = new QHBoxLayout(targets);
    th->setContentsMargins(0, 0, 0, 0);
    v->addWidget(targets);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kEmojiCount; ++i) {
        auto* b = new EmojiButton(i, popup);
        connect(b, &QPushButton::clicked, this, [this, i] { OnClickEmoji(i); });
        // Four buttons to a row: index 5 lands in row 1, column 1.
        grid->addWidget(b, i / 4, i % 4);
    }
    v->addLayout(grid);
    look::fillParent(this);
    hide();
}

void EmojiUI::resizeEvent(QResizeEvent*) {
    container->setGeometry(rect());
    const QSize s = popup->sizeHint();
    // Centred across the panel, with the lower edge look::px(120) above the panel's bottom.
    popup->setGeometry((width() - s.width()) / 2, height() - s.height() - look::px(120), s.width(), s.height());
}

// Rebuilds the target row from the players now seated, leaving out the local one. Without a table
// the row stays empty.
void EmojiUI::refreshTargets() {
    // Deleted at once rather than later, so the old buttons are out of the layout before the popup
    // is measured. The button groups are separate children and would otherwise pile up with each
    // opening.
    for (auto* b : targets->findChildren<QPushButton*>()) delete b;
    for (auto* g : targets->findChildren<QButtonGroup*>()) delete g;
    const Ludo_ServerEvents* ev = Ludo_ServerEvents::Inst;
    if (!ev) return;
    auto* group = new QButtonGroup(targets);
    for (const auto& p : ev->ludoplayerInfoList) {
        if (p._id == Ui::myId()) continue;
        const int si = Read::integer(p.data, "si", 0);
        auto* b = look::smallButton(Read::text(p.data, "name", ""), targets, Theme::Button::Secondary, 13);
        Theme::goldWhenChecked(b);
        b->setObjectName(QString("target%1").arg(si));
        b->setFixedHeight(look::px(30));
        b->setCheckable(true);
        // The seat already in receiverSI starts out pressed, so a target given to ShowFor() or
        // kept from the last opening shows as the current choice.
        b->setChecked(si == receiverSI);
        group->addButton(b);
        connect(b, &QPushButton::clicked, this, [this, si] { receiverSI = si; });
        targets->layout()->addWidget(b);
    }
}

void EmojiUI::Show(bool isShow) {
    if (isShow) {
        refreshTargets();
        // Called directly because the popup's size depends on the buttons just rebuilt, and
        // setGeometry() below sends no resize event when the panel's size is unchanged. The
        // handler ignores its argument, so null works here.
        resizeEvent(nullptr);
        if (parentWidget()) setGeometry(parentWidget()->rect());
        show();
        if (parentWidget()) raise();
    } else {
        hide();
    }
}

void EmojiUI::ShowFor(int seatIndex) {
    // Set before Show(), which reads it to decide which target button starts out pressed.
    receiverSI = seatIndex;
    Show(true);
}

void EmojiUI::mousePressEvent(QMouseEvent* e) {
    // The container fills the panel from its origin, so the popup's geometry and the mouse
    // position use the same coordinates.
    if (!popup->geometry().contains(e->pos())) Show(false);
}

void EmojiUI::OnClickEmoji(int index) {
    Json payload = Json::object();
    payload["index"] = index;
    payload["si"] = receiverSI;
    // The sender's seat comes from the session, or is 0 when there is none.
    payload["senderSI"] = GS::Inst ? GS::Inst->session().player().si : 0;
    Ui::send("showEmoji", payload);
    Show(false);
}
