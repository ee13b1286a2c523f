// Design units on screen: hand-placed rects at a screen's own scale, and labels
// that keep their look as the window's scale changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "core/Theme.h"

TEST(DesignMap, RoundsEdgesSoTouchingRectsStillTouch) {
    struct Case {
        double scale;
        double x, w;
        int left, width;
    } cases[] = {
        {1.0, 12, 190, 12, 190},
        {0.8, 135, 180, 108, 144},
        // 0.7: 1.4 + 1.4 is 2.8; rounding each size alone would give 1 + 1 and a gap.
        {0.7, 2, 2, 1, 2},
        {1.5, 0.5, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const Theme::DesignMap d(c.scale);
        const QRect r = d(c.x, c.x, c.w, c.w);
        EXPECT_EQ(r.left(), c.left);
        EXPECT_EQ(r.width(), c.width);
        EXPECT_EQ(r.height(), c.width);
        // The next rect starts on the pixel after this one ends.
        EXPECT_EQ(d(c.x + c.w, 0, 10, 10).left(), r.right() + 1);
    }
}

TEST(DesignMap, ScalesByAWidgetsOwnSize) {
    QWidget w;
    w.resize(360, 800);
    EXPECT_DOUBLE_EQ(Theme::DesignMap::byWidth(&w).scale(), 0.8);
    EXPECT_DOUBLE_EQ(Theme::DesignMap::fitting(&w).scale(), 0.8);
    w.resize(900, 800);
    EXPECT_DOUBLE_EQ(Theme::DesignMap::byWidth(&w).scale(), 2.0);
    EXPECT_DOUBLE_EQ(Theme::DesignMap::fitting(&w).scale(), 1.0);
    EXPECT_EQ(Theme::DesignMap(0.8)(50), 40);
}

TEST(ThemeLabel, ShowsTextAsTypedAndKeepsItsLatestLookAcrossScales) {
    QWidget parent;
    auto* l = Theme::label("<b>x</b>", &parent, 20, true, Theme::kGold);
    // The font as the label will paint it, once its style sheet applies.
    auto shown = [l] {
        l->ensurePolished();
        return l->font();
    };
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(l->text(), "<b>x</b>");
    EXPECT_EQ(shown().pixelSize(), 20);
    EXPECT_TRUE(shown().bold());
    // Restyled after it was made: a scale change keeps the new look, not the first.
    Theme::styleLabel(l, 10, false, Theme::kRed);
    Theme::setScale(2.0);
    EXPECT_EQ(shown().pixelSize(), 20);
    EXPECT_FALSE(shown().bold());
    EXPECT_TRUE(l->styleSheet().contains(Theme::kRed.name().mid(1))) << l->styleSheet().toStdString();
    Theme::setScale(1.0);
    EXPECT_EQ(shown().pixelSize(), 10);
}
