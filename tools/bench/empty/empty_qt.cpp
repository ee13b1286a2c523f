// The comparison for the screen benchmarks: an empty Qt Widgets program with a
// window of the client's default size, and nothing else.
#include <QApplication>
#include <QWidget>

#include "platform/FirstFrameMark.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstFrameMark::installIfAsked();
    QWidget w;
    w.resize(450, 800);
    w.show();
    return app.exec();
}
