#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "platform/DeviceInfo.h"

CommandLine CommandLine::parse(const QStringList& args, bool withQtOptions) {
    QCommandLineParser p;
    // Qt's own options keep their single dash (-platform offscreen).
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.setApplicationDescription(QCoreApplication::translate("CommandLine", "Ludo and Snake & Ladder, online."));
    const QCommandLineOption help({"h", "help"}, QCoreApplication::translate("CommandLine", "Show this help."));
    const QCommandLineOption version({"v", "version"}, QCoreApplication::translate("CommandLine", "Show the version."));
    const QCommandLineOption settings(
        "settings", QCoreApplication::translate("CommandLine", "Read the client's settings from FILE."), "FILE");
    const QCommandLineOption sms(
        "sms", QCoreApplication::translate("CommandLine", "Deliver TEXT as an SMS when a code is asked for."), "TEXT");
    const QCommandLineOption smsDelay("sms-delay",
                                      QCoreApplication::translate("CommandLine",
                                                                  "Seconds before that SMS arrives (default 3)."),
                                      "S", "3");
    p.addOptions({help, version, settings, sms, smsDelay});
    if (withQtOptions) {
        // QGuiApplication's and QApplication's own options.
        for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                                 "qwindowicon", "qwindowtitle", "display", "name", "style", "stylesheet", "session",
                                 "geometry", "title", "visual", "qmljsdebugger"}) {
            QCommandLineOption o(name, {}, "value");
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            p.addOption(o);
        }
        for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
            QCommandLineOption o(name);
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            p.addOption(o);
        }
    }

    CommandLine out;
    const QString usage = p.helpText();
    if (!p.parse(args)) {
        out.exitCode = 2;
        out.output = p.errorText() + "\n\n" + usage;
        return out;
    }
    if (!p.positionalArguments().isEmpty()) {
        out.exitCode = 2;
        out.output =
            QCoreApplication::translate("CommandLine", "Unexpected argument: %1").arg(p.positionalArguments().first()) +
            "\n\n" + usage;
        return out;
    }
    if (p.isSet(help)) {
        out.exitCode = 0;
        out.output = usage;
        return out;
    }
    if (p.isSet(version)) {
        out.exitCode = 0;
        out.output = DeviceInfo::productName() + " " + QStringLiteral(KESTROW_VERSION) + "\n";
        return out;
    }
    out.settingsPath = p.value(settings);
    out.sms = p.value(sms);
    if (p.isSet(smsDelay)) {
        bool ok = false;
        const double d = p.value(smsDelay).toDouble(&ok);
        if (!ok || !(d >= 0) || d > 3600) {
            out.exitCode = 2;
            out.output =
                QCoreApplication::translate("CommandLine", "--sms-delay needs a number of seconds from 0 to 3600.") +
                "\n\n" + usage;
            return out;
        }
        out.smsDelay = d;
    }
    return out;
}
