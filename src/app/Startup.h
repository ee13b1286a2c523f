#pragma once
// Creates the persistent services of the client in their order and wires the
// application's pause, resume and quit to them.
#include <QObject>
#include <memory>

#include "app/CommandLine.h"

class FrameDriver;
class GS;
class MainWindow;
class SocketHandler;

class Startup : public QObject {
public:
    Startup();
    ~Startup() override;
    // What the player is told at the start.
    struct Notice {
        QString exampleServer;  // set when the installed example settings are used: the server they name
    };
    void start(const CommandLine& options = {}, const Notice& notice = {});
    // The handlers and screens that live for the whole run, over a window
    // whose services exist; also what the fuzz and hostile-server tests build.
    static void createPersistent(QObject* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void setPaused(bool paused);
    bool paused_ = false;
    std::unique_ptr<GS> gs_;
    std::unique_ptr<SocketHandler> socket_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<FrameDriver> frames_;
};
