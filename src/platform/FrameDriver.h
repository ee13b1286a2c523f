#pragma once
// Drives the engine clock from wall time at about 60 frames a second. This is
// the one timer of the program; everything else waits on the engine.
#include <QObject>
#include <QTimer>

class FrameDriver : public QObject {
public:
    explicit FrameDriver(QObject* parent = nullptr);
    void start();

private:
    QTimer timer_;
    double last_ = 0;
};
