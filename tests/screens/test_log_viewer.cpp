// The in-app log viewer: on only when the server and the settings file both
// say so, fed with the server link's masked lines, bounded.
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>

#include "UiFixture.h"
#include "core/LogViewer.h"

namespace {
// Switches LogViewer on and off the way the program does: a test sets the local flag, passes a
// FRONTEND_LOG value to DataSplit, logs through Qt categories, advances the engine, then reads the
// kept lines and the widget. Of the two categories, kestrow.server must reach the viewer and
// kestrow.bus must not. The viewer is reached through static members shared by the tests, so the
// fixture turns it off after each one.
Q_LOGGING_CATEGORY(lcServerLines, "kestrow.server")
Q_LOGGING_CATEGORY(lcOther, "kestrow.bus")

struct LogViewerTest : UiFixture {
    void TearDown() override {
        LogViewer::apply(false, false, nullptr);
        UiFixture::TearDown();
    }
    // The configuration as the server sends it, read with this installation's switch.
    void configure(bool serverAsks, bool debugLog) {
        // Set before DataSplit, so the call sees this case's flag and not the previous one's.
        sh->isDebugLog = debugLog;
        sh->DataSplit(Json{{"FRONTEND_LOG", serverAsks ? 1 : 0}});
    }
};
}  // namespace

TEST_F(LogViewerTest, ShowsOnlyWhenTheServerAndTheSettingsFileBothSaySo) {
    struct Case {
        bool serverAsks, debugLog, shown;
    };
    const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "server " << c.serverAsks << ", settings " << c.debugLog);
        configure(c.serverAsks, c.debugLog);
        EXPECT_EQ(LogViewer::capturing(), c.shown);
        // Inst is null while the viewer is off, so it is tested before isVisible().
        EXPECT_EQ(bool(LogViewer::Inst) && LogViewer::Inst->isVisible(), c.shown);
        qCInfo(lcServerLines) << "a line";
        Engine::get().advance(0.05);
        EXPECT_EQ(LogViewer::lines().filter("a line").size(), c.shown ? 1 : 0);
        // Only the server's half is withdrawn; that alone must remove the viewer and empty its
        // lines, so the next case starts clean.
        configure(false, c.debugLog);
        EXPECT_FALSE(LogViewer::Inst) << "a later configuration turns it off";
        EXPECT_TRUE(LogViewer::lines().isEmpty());
    }
}

TEST_F(LogViewerTest, KeepsOnlyMaskedServerLinesAndAtMostItsBound) {
    win->resize(450, 800);
    configure(true, true);
    ASSERT_TRUE(LogViewer::Inst);
    EXPECT_FALSE(LogViewer::lines().filter("socketURL").isEmpty()) << "the link's own lines from the start";
    qCInfo(lcOther) << "bus: not traffic";
    // Without noquote() QDebug would wrap the string in quotes and escape the inner ones, so the
    // masking would see different text.
    qCInfo(lcServerLines).noquote() << "Received: {\"msg\":\"Your OTP is 482913\"}";
    Engine::get().advance(0.05);
    EXPECT_TRUE(LogViewer::lines().filter("not traffic").isEmpty()) << "only the server link's lines";
    const QStringList received = LogViewer::lines().filter("Received:");
    ASSERT_EQ(received.size(), 1);
    EXPECT_FALSE(received[0].contains("482913")) << received[0].toStdString();
    EXPECT_TRUE(LogViewer::Inst->text->toPlainText().contains("Received:"));
    for (int i = 0; i < LogViewer::kMaxLines + 50; ++i) qCInfo(lcServerLines).noquote() << "line " << i;
    qCInfo(lcServerLines).noquote() << QString(5000, 'x');
    Engine::get().advance(0.05);
    const QStringList kept = LogViewer::lines();
    ASSERT_EQ(kept.size(), LogViewer::kMaxLines);
    // The long line is last, so the loop's final one, i = kMaxLines + 49, comes just before it.
    // The second space is QDebug's own separator.
    EXPECT_EQ(kept[kept.size() - 2], QString("line  %1").arg(LogViewer::kMaxLines + 49));
    EXPECT_EQ(kept.back().size(), LogViewer::kMaxLineChars);
    EXPECT_LE(LogViewer::Inst->text->document()->blockCount(), LogViewer::kMaxLines);
    // Over the bottom of the window, and out of the way when folded.
    const QRect r = LogViewer::Inst->geometry();
    // QRect::bottom() is top + height - 1, so 799 in a window 800 high.
    EXPECT_EQ(r.bottom(), win->height() - 1);
    EXPECT_EQ(r.width(), win->width());
    LogViewer::Inst->toggle->click();
    EXPECT_LT(LogViewer::Inst->height(), r.height() / 3);
    EXPECT_FALSE(LogViewer::Inst->text->isVisible());
}
