#pragma once
// A shown screen in each language at each phone size: every text and button it
// shows lies inside the window, its text is whole (not cut, not elided), and no
// two of them cover each other. The waiting rooms' check, for any screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>
#include <functional>
#include <vector>

#include "core/Language.h"

namespace languagefit {
// The height one line of `text` takes as drawn in `font`, fallback fonts of other
// scripts included (their ascent and descent differ from the primary font's).
inline int lineHeight(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? qCeil(line.height()) : QFontMetrics(font).height();
}

inline QString nameOf(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return "button \"" + b->text() + "\"";
    if (auto* l = qobject_cast<const QLabel*>(w)) return "text \"" + l->text() + "\"";
    return w->metaObject()->className() + QString(" ") + w->objectName();
}

// What a screen's check holds it to beyond the common rules.
struct Fit {
    // Further parts that must lie inside the window and apart from the others (seat cards, say).
    std::function<bool(const QWidget*)> alsoPart;
    // A button must have the room it asks for (text, padding and rims), not only its text's.
    bool buttonHint = false;
    // The smallest text size, in pixels, legible on a small phone.
    int minPixelSize = 0;
};

// The parts a player reads or presses: shown buttons with a text and shown plain texts.
inline std::vector<QWidget*> shownParts(const QWidget* screen, const Fit& fit = {}) {
    std::vector<QWidget*> out;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 1) continue;
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && !button->text().isEmpty()) out.push_back(w);
        else if (label && !label->text().isEmpty() && !Qt::mightBeRichText(label->text())) out.push_back(w);
        else if (fit.alsoPart && fit.alsoPart(w)) out.push_back(w);
    }
    return out;
}

inline void expectWholeAndApart(const QWidget* screen, const QWidget* window, const Fit& fit = {}) {
    // What was shown last lays itself out on the next turn of the event loop.
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen->isVisible());
    const QRect inside = window->rect();
    const std::vector<QWidget*> parts = shownParts(screen, fit);
    std::vector<QRect> at;
    for (QWidget* w : parts) {
        w->ensurePolished();
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        at.push_back(r);
        // Clipped by a scrolling list's viewport is not cut: only what the window shows counts.
        const QRect seen =
            r.intersected(w->parentWidget()->mapTo(window, QPoint(0, 0)) == QPoint()
                              ? inside
                              : QRect(w->parentWidget()->mapTo(window, QPoint(0, 0)), w->parentWidget()->size()));
        if (seen.isEmpty()) continue;
        EXPECT_TRUE(inside.contains(r)) << qPrintable(nameOf(w)) << " lies at " << r.x() << "," << r.y() << " "
                                        << r.width() << "x" << r.height() << " in a " << inside.width() << "x"
                                        << inside.height() << " window";
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QFontMetrics fm = b->fontMetrics();
            // The text inside the part the style leaves it, within its rims and padding.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            EXPECT_LE(fm.horizontalAdvance(b->text()), room.width())
                << qPrintable(nameOf(w)) << " cuts its text: " << fm.horizontalAdvance(b->text()) << " wide in "
                << room.width();
            EXPECT_LE(lineHeight(b->text(), b->font()), b->height()) << qPrintable(nameOf(w)) << " cuts its text";
            if (fit.buttonHint) {
                EXPECT_LE(b->sizeHint().width(), b->width()) << qPrintable(nameOf(w)) << " cuts its text";
                EXPECT_LE(b->sizeHint().height(), b->height()) << qPrintable(nameOf(w)) << " cuts its text";
            }
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            const QRect box = l->contentsRect();
            const QFontMetrics fm = l->fontMetrics();
            if (l->wordWrap()) {
                EXPECT_LE(l->heightForWidth(l->width()), l->height() + 1) << qPrintable(nameOf(w)) << " cuts its lines";
                // A word longer than the line is cut, not wrapped.
                for (const QString& word : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
                    EXPECT_LE(fm.horizontalAdvance(word), box.width())
                        << qPrintable(nameOf(w)) << " cuts the word " << qPrintable(word);
            } else {
                for (const QString& line : l->text().split('\n'))
                    EXPECT_LE(fm.horizontalAdvance(line), box.width())
                        << qPrintable(nameOf(w)) << " is cut: " << fm.horizontalAdvance(line) << " wide in "
                        << box.width();
                const int need = lineHeight(l->text(), l->font());
                EXPECT_LE(need, box.height())
                    << qPrintable(nameOf(w)) << " is cut: " << need << " high in " << box.height();
            }
            if (fit.minPixelSize > 0) {
                EXPECT_GE(l->font().pixelSize(), fit.minPixelSize) << qPrintable(nameOf(w));
            }
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (parts[i]->isAncestorOf(parts[j]) || parts[j]->isAncestorOf(parts[i])) continue;
            EXPECT_FALSE(at[i].intersects(at[j]))
                << qPrintable(nameOf(parts[i])) << " covers " << qPrintable(nameOf(parts[j]));
        }
}

// Runs `check` in every language at 450x800 and 360x640 after `settle` lays the window out.
inline void inEveryLanguage(QWidget* window, const std::function<void()>& settle,
                            const std::function<void(GameLanguage, QSize)>& check) {
    for (GameLanguage gl : {GameLanguage::English, GameLanguage::Panjabi, GameLanguage::Hindi})
        for (QSize size : {QSize(450, 800), QSize(360, 640)}) {
            SCOPED_TRACE(testing::Message()
                         << "language " << int(gl) << " at " << size.width() << "x" << size.height());
            Language::choose(gl);
            QCoreApplication::sendPostedEvents();
            window->resize(size);
            settle();
            QCoreApplication::processEvents();
            check(gl, size);
        }
    Language::choose(GameLanguage::English);
}

inline const char* code(GameLanguage gl) {
    return gl == GameLanguage::Hindi ? "hi" : gl == GameLanguage::Panjabi ? "pa" : "en";
}
}  // namespace languagefit
