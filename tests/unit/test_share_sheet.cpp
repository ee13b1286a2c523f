// The desktop share sheet and the screenshot file names.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "platform/ShareSheet.h"

TEST(DesktopShare, CopiesTheTextAndSaysWhereThePictureIs) {
    QTemporaryDir dir;
    const QString pic = dir.filePath("20261226_101010Screenshots.png");
    QImage(4, 4, QImage::Format_RGB32).save(pic);
    QStringList told;
    ShareSheet::setNotifier([&](const QString& m) { told << m; });
    DesktopShareSheet sheet;
    sheet.share({pic, "kestrow1.5", "line one\nline two", kTelegramPackage});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "line one\nline two");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(pic))) << told[0].toStdString();
    // A picture that is not there is not announced.
    sheet.share({dir.filePath("missing.png"), "s", "t", {}});
    ASSERT_EQ(told.size(), 2);
    EXPECT_FALSE(told[1].contains("missing.png"));
    ShareSheet::setNotifier(nullptr);

    EXPECT_EQ(Screenshot::fileNameAt(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "20260102_030405Screenshots.png");
}
