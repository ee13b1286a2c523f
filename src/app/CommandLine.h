#pragma once
// The program's options, read in one place. Qt's own options (-platform, -style...)
// are taken by QApplication before these are read.
#include <QString>
#include <QStringList>

struct CommandLine {
    QString settingsPath;  // --settings FILE; empty when not given
    QString sms;  // --sms TEXT: a development SMS that carries the code
    double smsDelay = 3;  // --sms-delay S
    // Set when the program must stop at once: with this code, after printing `output`
    // (on standard output for 0, standard error otherwise).
    int exitCode = -1;
    QString output;

    bool exitNow() const { return exitCode >= 0; }
    // `args` as QCoreApplication::arguments() gives them, the program's name first.
    // `withQtOptions`: the arguments before QApplication took its own (-platform,
    // -style...), which are then accepted and left to it.
    static CommandLine parse(const QStringList& args, bool withQtOptions = false);
};
