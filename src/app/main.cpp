// The program: reads the command line and the settings, makes sure it is the
// only client of this user, creates the persistent services and starts the frame driver.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <memory>

#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "core/MainWindow.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/FirstFrameMark.h"
#include "platform/Prefs.h"
#include "platform/SecretStore.h"

int main(int argc, char** argv) {
    // Help, the version and a wrong command line are answered without a display.
    {
        QCoreApplication probe(argc, argv);
        QCoreApplication::setApplicationName(DeviceInfo::productName());
        const CommandLine early = CommandLine::parse(QCoreApplication::arguments(), true);
        if (early.exitNow()) {
            std::fputs(qPrintable(early.output), early.exitCode == 0 ? stdout : stderr);
            return early.exitCode;
        }
    }
    QApplication app(argc, argv);
    FirstFrameMark::installIfAsked();
    QApplication::setApplicationName(DeviceInfo::productName());
    QApplication::setOrganizationName(DeviceInfo::productName());
    QApplication::setApplicationVersion(QStringLiteral(KESTROW_VERSION));
    QGuiApplication::setDesktopFileName(DeviceInfo::desktopId());
    QApplication::setWindowIcon(QIcon::fromTheme(DeviceInfo::desktopId(), QIcon(":/ui/icon.svg")));

    const CommandLine options = CommandLine::parse(QApplication::arguments());
    if (options.exitNow()) {  // only what Qt's options hid from the first reading
        std::fputs(qPrintable(options.output), options.exitCode == 0 ? stdout : stderr);
        return options.exitCode;
    }

    SingleInstance instance;
    switch (instance.claim()) {
        case SingleInstance::Claim::RaisedOther:
            return 0;
        case SingleInstance::Claim::Failed:
            std::fprintf(stderr, "kestrow: another client of this user runs and does not answer\n");
            return 1;
        case SingleInstance::Claim::First:
            break;
    }

    QString error;
    const auto where = AppSettings::locate(options.settingsPath);
    const auto settings = AppSettings::load(where.path, &error);
    if (!settings) {
        std::fprintf(stderr, "kestrow: %s\n", qPrintable(error));
        if (qEnvironmentVariable("QT_QPA_PLATFORM") != "offscreen")
            QMessageBox::critical(nullptr, "Kestrow", "The client cannot start.\n\n" + error);
        return 2;
    }
    AppSettings::setCurrent(*settings);
    qInfo().noquote() << "settings:" << where.path << "(" + AppSettings::sourceName(where.source) + "); server"
                      << settings->serverAddress();
    Prefs::install(Prefs::settingsFile(QDir(DeviceInfo::persistentDataPath()).filePath("preferences.ini")));
    Secrets::open(SecretStore::keyring());

    // Torn down in order while the application still runs: the client, then
    // the preference store, which writes its file on the way out.
    auto client = std::make_unique<Startup>();
    Startup::Notice notice;
    if (where.source == AppSettings::Source::Example) notice.exampleServer = settings->serverAddress();
    client->start(options, notice);
    instance.onRaise([] {
        if (MainWindow::Inst) MainWindow::Inst->bringToFront();
    });
    const int rc = app.exec();
    client.reset();
    Secrets::close();
    Prefs::install(Prefs::memory());
    return rc;
}
