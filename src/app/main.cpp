// The program: reads the settings file, creates the persistent services and
// starts the frame driver.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

#include "app/Startup.h"
#include "platform/AppSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/FirstFrameMark.h"
#include "platform/Prefs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstFrameMark::installIfAsked();
    QApplication::setApplicationName(DeviceInfo::productName());
    QApplication::setOrganizationName(DeviceInfo::productName());

    QString error;
    const QString path = AppSettings::pathFrom(QApplication::arguments());
    const auto settings = AppSettings::load(path, &error);
    if (!settings) {
        std::fprintf(stderr, "kestrow: %s\n", qPrintable(error));
        if (qEnvironmentVariable("QT_QPA_PLATFORM") != "offscreen")
            QMessageBox::critical(nullptr, "Kestrow", "The client cannot start.\n\n" + error);
        return 2;
    }
    AppSettings::setCurrent(*settings);
    Prefs::install(Prefs::settingsFile(QDir(DeviceInfo::persistentDataPath()).filePath("preferences.ini")));

    // Torn down in order while the application still runs: the client, then
    // the preference store, which writes its file on the way out.
    auto client = std::make_unique<Startup>();
    client->start(QApplication::arguments());
    const int rc = app.exec();
    client.reset();
    Prefs::install(Prefs::memory());
    return rc;
}
