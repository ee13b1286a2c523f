// The desktop share sheet and the screenshot file names.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "platform/ShareSheet.h"

// Runs the sheet against a temporary home folder. The text must reach the clipboard in every case,
// while the notice may name a folder below home but no full path and no file name.
TEST(DesktopShare, CopiesTheTextAndNamesOnlyAFolderAPlayerBrowses) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // Set before the first share, so that the temporary folder counts as home and its Pictures
    // folder as the player's.
    qputenv("HOME", home.path().toUtf8());
    const auto picture = [&](const QString& rel) {
        const QString path = QDir(home.path()).filePath(rel);
        // QImage::save does not create folders, so the parent must exist first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage(4, 4, QImage::Format_RGB32).save(path);
        return path;
    };
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath("a.png");
    QImage(4, 4, QImage::Format_RGB32).save(outside);
    struct Case {
        const char* name;
        QString file;
        QString folder;  // the folder the notice names; empty: no picture words at all
    };
    // The picture() calls write their files while this array is built, so they exist before the
    // first share. The missing picture is only a path; nothing is written there.
    const Case cases[] = {
        {"a screenshot in the Pictures folder", picture("Pictures/kestrow/20261226_101010Screenshots.png"),
         "Pictures/kestrow"},
        {"the cached icon under a hidden folder", picture(".cache/kestrow/icon.png"), ""},
        {"a file outside the home folder", outside, ""},
        {"a file that is not there", QDir(home.path()).filePath("Pictures/missing.png"), ""},
        {"text only", QString(), ""},
    };
    QStringList told;
    ShareSheet::setNotifier([&](const QString& m) { told << m; });
    DesktopShareSheet sheet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the size check below counts the notices of this share alone.
        told.clear();
        sheet.share({c.file, "kestrow1.5", "line one\nline two", kTelegramPackage});
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "line one\nline two");
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith("Share text copied to the clipboard")) << told[0].toStdString();
        EXPECT_FALSE(told[0].contains(home.path())) << "never a path: " << told[0].toStdString();
        EXPECT_FALSE(told[0].contains(elsewhere.path())) << told[0].toStdString();
        EXPECT_FALSE(told[0].contains(".png")) << told[0].toStdString();
        // Without a folder to name the notice is compared whole, so any hint of a picture would
        // fail.
        if (c.folder.isEmpty()) EXPECT_EQ(told[0], "Share text copied to the clipboard");
        else EXPECT_TRUE(told[0].contains("the " + c.folder + " folder of your home folder")) << told[0].toStdString();
    }
    // The notifier holds told by reference, so it is taken away before told goes out of scope.
    ShareSheet::setNotifier(nullptr);
    qputenv("HOME", oldHome);

    // Each part is padded to two digits: 3:04:05 on 2 January gives 20260102_030405, so names sort
    // by time.
    EXPECT_EQ(Screenshot::fileNameAt(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))), "20260102_030405Screenshots.png");
}
