#pragma once
// Small components several screens share: the chip amount that flies into the
// pot (collectChip), scale-by-distance (fishEyeView), a constant spin
// (CustomizeRotate), the board fit for narrow screens (ScreenResolutionManager)
// and the countdown with its new-day check (TimerController).
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

// A chip with its amount; it flies to a point of its parent, then deletes itself.
class collectChip : public QWidget {
    Q_OBJECT
public:
    explicit collectChip(QWidget* parent);
    QLabel* chips = nullptr;
    double _amount = 0;

    // `destination` is the point (in the parent's coordinates) the chip's centre flies to.
    void InitCollectChipsAndAnimation(QPoint destination, double amount, double time);
    void InitChipsAndAnimation(QPoint destination, double amount, double time);
    // The same, to the centre of another widget.
    void InitCollectChipsAndAnimation(QWidget* destination, double amount, double time);

private:
    QPixmap icon_;
};

// Scales an item by its distance from a centre: full size there, 0.8 at 40 units or more.
class fishEyeView : public QObject {
    Q_OBJECT
public:
    // `apply` receives the scale each frame; distances are measured in design units.
    fishEyeView(QWidget* item, QWidget* center, std::function<void(double)> apply);
    static double scaleFor(double distance);

private:
    QPointer<QWidget> item_, center_;
    std::function<void(double)> apply_;
};

// Turns by speed x 100 degrees a second on each enabled axis.
class CustomizeRotate : public QObject {
    Q_OBJECT
public:
    CustomizeRotate(QObject* owner, std::function<void(double x, double y, double z)> apply);
    double angle[3] = {0, 0, 0};
    bool isXAxis = false, isYAxis = true, isZAxis = false;
    float speed = 1;

private:
    std::function<void(double, double, double)> apply_;
};

// Boards are laid out for 3:4 and wider; narrower screens scale the board down.
struct ScreenResolutionManager {
    // The board scale for a screen size, or none when the board stays as it is.
    static std::optional<double> boardScale(double width, double height);
};

class TimerController : public QObject {
    Q_OBJECT
public:
    explicit TimerController(QObject* parent = nullptr, int seconds = 0);

    int _index = 0;
    int _time = 0;
    bool initlized = false;
    double CollectTimeSpan = 0;  // seconds
    QString CollectTimer;
    int _Days = 0;

    void InitTimer();
    void StartCollectChipTimer(int sec);
    // True once on the first call of a new day (after the stored launch date).
    bool IsResetDaily();
    // "LaunchDate" is written by the daily reset and by the daily-bonus collect, in one form.
    static void storeLaunchDate(const QDateTime& localTime);

    // The local time the checks use; tests set it.
    static inline std::function<QDateTime()> now;

private:
    void UpdateCollectTimer();
    void refreshText();
};
