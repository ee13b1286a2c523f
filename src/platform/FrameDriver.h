#pragma once
// Drives the engine clock from wall time at about 60 frames a second while
// anything animates, and sleeps otherwise: with only delayed calls pending it
// wakes once at the earliest one's due time; with nothing pending it waits for
// the next event. This is the one timer of the program; everything else waits
// on the engine.
#include <QObject>
#include <QTimer>

class FrameDriver : public QObject {
public:
    explicit FrameDriver(QObject* parent = nullptr);
    ~FrameDriver() override;
    void start();

private:
    void frame();
    void plan();

    QTimer timer_;
    double last_ = 0;
    bool inFrame_ = false;
};
