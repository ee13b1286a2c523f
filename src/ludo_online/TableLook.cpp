#include "ludo_online/TableLook.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace look {
QColor seatColor(int t) {
    static const QColor c[4] = {QColor(0x1e, 0x6f, 0xc8), QColor(0xd6, 0x2b, 0x2b), QColor(0x2e, 0x9e, 0x3f),
                                QColor(0xf2, 0xb8, 0x0c)};
    return c[std::clamp(t, 0, 3)];
}

int px(double units) { return std::max(1, int(units + 0.5)); }

QFont font(double units, bool bold) {
    QFont f("Noto Sans");
    f.setPixelSize(px(units));
    f.setBold(bold);
    return f;
}

QLabel* label(const QString& text, QWidget* parent, double size, bool bold, QColor color) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font(size, bold));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

QPushButton* button(const QString& text, QWidget* parent, QColor color) {
    auto* b = new QPushButton(text, parent);
    b->setFont(font(15, true));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QString("QPushButton{background:%1;color:#fff8ec;border:2px solid #ffc82e;border-radius:%2px;"
                             "padding:4px 14px;}QPushButton:disabled{background:#8a7a70;}")
                         .arg(color.name())
                         .arg(px(12)));
    return b;
}
}  // namespace look
