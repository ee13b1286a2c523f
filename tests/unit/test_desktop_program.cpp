// The program as a desktop program: its command line, where it finds its
// settings, and one client per user.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include "ProgramEnv.h"
#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "platform/AppSettings.h"

namespace {
// One command line and what parsing must make of it. A refused line leaves the fields at their
// defaults, so those rows still want empty texts and a delay of 3.
struct LineCase {
    QStringList args;
    int exitCode;  // -1: runs
    QString settings, sms;
    double delay;
    const char* output;  // a part of what is printed
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << (QStringList{"kestrow"} + c.args).join(' ').toStdString(); }

class CommandLineTable : public ::testing::TestWithParam<LineCase> {};

// The exit codes fall into three groups: -1 goes on to run, 0 has answered a request such as
// --help, and 2 refuses the line.
TEST_P(CommandLineTable, ReadsTheOptionsOrStopsWithTheRightCode) {
    const LineCase& c = GetParam();
    const CommandLine cl = CommandLine::parse(QStringList{"kestrow"} + c.args);
    EXPECT_EQ(cl.exitCode, c.exitCode) << cl.output.toStdString();
    EXPECT_EQ(cl.settingsPath, c.settings);
    EXPECT_EQ(cl.sms, c.sms);
    EXPECT_DOUBLE_EQ(cl.smsDelay, c.delay);
    // Every text contains the empty one, so rows that give "" make no demand on the output.
    EXPECT_TRUE(cl.output.contains(c.output)) << cl.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTable,
    ::testing::Values(
        LineCase{{}, -1, "", "", 3, ""}, LineCase{{"--settings", "/x.json"}, -1, "/x.json", "", 3, ""},
        LineCase{{"--settings=/y.json"}, -1, "/y.json", "", 3, ""},
        LineCase{{"--sms", "Your code is 204060", "--sms-delay", "0.5"}, -1, "", "Your code is 204060", 0.5, ""},
        LineCase{{"--help"}, 0, "", "", 3, "--settings <FILE>"}, LineCase{{"-h"}, 0, "", "", 3, "--sms-delay <S>"},
        LineCase{{"--version"}, 0, "", "", 3, "kestrow " KESTROW_VERSION},
        LineCase{{"--bogus"}, 2, "", "", 3, "Unknown option 'bogus'"},
        LineCase{{"--settings"}, 2, "", "", 3, "Missing value after '--settings'"},
        LineCase{{"stray"}, 2, "", "", 3, "Unexpected argument: stray"},
        LineCase{{"--sms-delay", "soon"}, 2, "", "", 3, "--sms-delay needs"},
        LineCase{{"--sms-delay", "-1"}, 2, "", "", 3, "--sms-delay needs"}));

TEST(CommandLine, UsageFollowsAnUnknownOption) {
    const CommandLine cl = CommandLine::parse({"kestrow", "--nope"});
    EXPECT_TRUE(cl.output.contains("Usage:")) << cl.output.toStdString();
}

// Qt removes the options it knows from the arguments when the application object is built. A parse
// before that, with true as second argument, has to step over "-platform offscreen" and "-reverse"
// and still find --settings. The same line parsed later is refused with code 2.
TEST(CommandLine, QtsOwnOptionsPassOnlyBeforeQtTookThem) {
    const QStringList args{"kestrow", "-platform", "offscreen", "--settings", "/s.json", "-reverse"};
    const CommandLine early = CommandLine::parse(args, true);
    EXPECT_FALSE(early.exitNow()) << early.output.toStdString();
    EXPECT_EQ(early.settingsPath, "/s.json");
    EXPECT_EQ(CommandLine::parse(args).exitCode, 2);
}

// Where the settings come from: each case lays out files and says which is read.
struct LookupCase {
    const char* name;
    QString fromLine;
    bool env, user, system, example;
    AppSettings::Source source;
    const char* endsWith;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class SettingsLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SettingsLookup, TakesTheFirstPlaceThatHasThem) {
    const LookupCase& c = GetParam();
    QTemporaryDir dir;
    // Creates a file with an empty JSON object below the temporary directory, parents included,
    // and returns its full path.
    auto file = [&](const QString& rel) {
        const QString p = dir.filePath(rel);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
        return p;
    };
    AppSettings::Places places;
    // The first directory counts as the user's and later ones as the system's. Nothing is put into
    // xdg1 or the first example path, so the search has to go past a place without a file.
    places.configDirs = {dir.filePath("user"), dir.filePath("xdg1"), dir.filePath("xdg2")};
    places.examples = {dir.filePath("prefix/share/kestrow/kestrow.example.json"),
                       dir.filePath("usr/share/kestrow/kestrow.example.json")};
    if (c.user) file("user/settings.json");
    if (c.system) file("xdg2/settings.json");
    if (c.example) file("usr/share/kestrow/kestrow.example.json");
    // The variable belongs to the whole process. It is set or cleared before the lookup and
    // cleared after it, so neither the surrounding shell nor an earlier row can decide the result.
    if (c.env) qputenv("KESTROW_SETTINGS", file("env.json").toUtf8());
    else qunsetenv("KESTROW_SETTINGS");
    const auto found = AppSettings::locate(c.fromLine, places);
    qunsetenv("KESTROW_SETTINGS");
    EXPECT_EQ(found.source, c.source) << c.name;
    // An empty ending stands for no path at all. The "line" row names /given.json, which the test
    // does not create: a path from the command line wins without its file having to exist.
    if (*c.endsWith) EXPECT_TRUE(found.path.endsWith(c.endsWith)) << c.name << ": " << found.path.toStdString();
    else EXPECT_TRUE(found.path.isEmpty()) << found.path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Order, SettingsLookup,
    ::testing::Values(
        LookupCase{"line", "/given.json", true, true, true, true, AppSettings::Source::CommandLine, "/given.json"},
        LookupCase{"env", "", true, true, true, true, AppSettings::Source::Environment, "env.json"},
        LookupCase{"user", "", false, true, true, true, AppSettings::Source::User, "user/settings.json"},
        LookupCase{"system", "", false, false, true, true, AppSettings::Source::System, "xdg2/settings.json"},
        LookupCase{"example", "", false, false, false, true, AppSettings::Source::Example,
                   "usr/share/kestrow/kestrow.example.json"},
        LookupCase{"none", "", false, false, false, false, AppSettings::Source::None, ""}));

// The server number indexes the configuration addresses, and only host and port are shown. The
// port appears when the address names one: index 1 gives "b.example:8443", index 0 just
// "a.example".
TEST(SettingsLookup, TheServerNamedIsTheConfigurationHost) {
    AppSettings s;
    s.server = 1;
    s.versionUrls = {"http://a.example/config", "https://b.example:8443/config", "http://c.example/"};
    EXPECT_EQ(s.serverAddress(), "b.example:8443");
    s.server = 0;
    EXPECT_EQ(s.serverAddress(), "a.example");
}

// One client per user.
TEST(SingleInstance, ASecondStartRaisesTheFirstAndAStaleLockIsTakenOver) {
    // A directory of its own keeps lock and socket apart from a client that may be running on the
    // machine.
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    int raised = 0;
    // Set before the claim, so no request can arrive without a handler.
    first.onRaise([&] { ++raised; });
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);

    // The request waits in the socket until the first client's loop runs.
    SingleInstance second(dir.path());
    EXPECT_EQ(second.claim(), SingleInstance::Claim::RaisedOther);
    EXPECT_TRUE(testenv::waitFor([&] { return raised == 1; }, 3));
}

TEST(SingleInstance, ALockWhoseProcessIsGoneDoesNotBlockTheNextStart) {
    QTemporaryDir dir;
    // This one makes no claim. It only tells which lock path the next instance in the same
    // directory will use.
    SingleInstance probe(dir.path());
    {
        // What QLockFile leaves behind when its process dies: the process id, the
        // program, the host. The id is past the kernel's largest.
        QFile f(probe.lockPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The host has to be this machine's: QLockFile can check for a living process only on its
        // own host, and a lock from another would not count as stale this way. The file closes
        // with the block, so the text is written before the claim.
        f.write("4194305\nkestrow\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    SingleInstance next(dir.path());
    EXPECT_EQ(next.claim(), SingleInstance::Claim::First);
}
}  // namespace
