#pragma once
// For the start-up benchmark: with KESTROW_MARK_FIRST_FRAME set, prints
// "first-frame" on standard output when a widget first paints. Header-only so
// the benchmark's empty comparison program marks the same moment the same way.
#include <QApplication>
#include <QEvent>

#include <cstdio>

class FirstFrameMark : public QObject {
public:
    static void installIfAsked() {
        if (!qEnvironmentVariableIsSet("KESTROW_MARK_FIRST_FRAME")) return;
        qApp->installEventFilter(new FirstFrameMark(qApp));
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            std::printf("first-frame\n");
            std::fflush(stdout);
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    using QObject::QObject;
};
