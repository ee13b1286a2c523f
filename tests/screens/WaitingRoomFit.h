#pragma once
// Checks a shown waiting room against its window: every button and every text
// it shows lies inside the window, its text is whole, and no two of them (nor a
// seat card) cover each other.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "ludo_online/Ludo_MatchMaking.h"

namespace waitingfit {
inline QString nameOf(const QWidget* w) {
    if (auto* b = qobject_cast<const QPushButton*>(w)) return "button \"" + b->text() + "\"";
    if (auto* l = qobject_cast<const QLabel*>(w)) return "text \"" + l->text() + "\"";
    return w->metaObject()->className() + QString(" ") + w->objectName();
}

// The parts a player reads or presses: shown buttons, shown texts, seat cards.
inline std::vector<QWidget*> shownParts(const QWidget* room) {
    std::vector<QWidget*> out;
    for (QWidget* w : room->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        auto* label = qobject_cast<QLabel*>(w);
        if (qobject_cast<QPushButton*>(w) || qobject_cast<Ludo_Match_Player*>(w) || (label && !label->text().isEmpty()))
            out.push_back(w);
    }
    return out;
}

inline void expectWholeAndApart(const QWidget* room, const QWidget* window) {
    ASSERT_TRUE(room->isVisible());
    const QRect inside = window->rect();
    const std::vector<QWidget*> parts = shownParts(room);
    std::vector<QRect> at;
    for (QWidget* w : parts) {
        w->ensurePolished();
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        at.push_back(r);
        EXPECT_TRUE(inside.contains(r)) << qPrintable(nameOf(w)) << " lies at " << r.x() << "," << r.y() << " "
                                        << r.width() << "x" << r.height() << " in a " << inside.width() << "x"
                                        << inside.height() << " window";
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // The button's own wish for its text, padding and rims.
            const QSize need = b->sizeHint();
            EXPECT_LE(need.width(), b->width()) << qPrintable(nameOf(w)) << " cuts its text";
            EXPECT_LE(need.height(), b->height()) << qPrintable(nameOf(w)) << " cuts its text";
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            const QRect box = l->contentsRect();
            const QFontMetrics fm = l->fontMetrics();
            if (l->wordWrap()) {
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << qPrintable(nameOf(w)) << " cuts its lines";
            } else {
                EXPECT_LE(fm.horizontalAdvance(l->text()), box.width()) << qPrintable(nameOf(w)) << " is cut";
                EXPECT_LE(fm.height(), box.height()) << qPrintable(nameOf(w)) << " is cut";
            }
            // Legible on a small phone.
            EXPECT_GE(l->font().pixelSize(), 9) << qPrintable(nameOf(w));
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (parts[i]->isAncestorOf(parts[j]) || parts[j]->isAncestorOf(parts[i])) continue;
            EXPECT_FALSE(at[i].intersects(at[j]))
                << qPrintable(nameOf(parts[i])) << " covers " << qPrintable(nameOf(parts[j]));
        }
}
}  // namespace waitingfit
