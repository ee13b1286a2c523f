#pragma once
// Every log line written while it lives, kept (and still printed) so a test can
// look for secrets in them.
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture() {
        lines().clear();
        previous() = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& m) {
            lines() << m;
            if (previous()) previous()(type, ctx, m);
        });
    }
    ~LogCapture() { qInstallMessageHandler(previous()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The first line that holds one of `secrets`, or an empty text.
    static QString firstHolding(const QStringList& secrets) {
        for (const QString& l : lines())
            for (const QString& s : secrets)
                if (!s.isEmpty() && l.contains(s)) return s + " in: " + l.left(300);
        return {};
    }
    static QStringList& lines() {
        static QStringList l;
        return l;
    }

private:
    static QtMessageHandler& previous() {
        static QtMessageHandler p = nullptr;
        return p;
    }
};
