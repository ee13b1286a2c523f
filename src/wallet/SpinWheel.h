#pragma once
// The daily prize wheel: one slot per prize, spun on the engine clock from its
// current angle by whole turns plus the offset of the server's bonus slot.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/Engine.h"

class QPushButton;

class SpinWheel : public QWidget {
    Q_OBJECT
public:
    explicit SpinWheel(QWidget* parent);

    // The slot of a landed angle (degrees, any value: taken modulo 360).
    static int slotForAngle(double z);

    void OnSpinBtnClick();
    void SetPrizeText();
    void StopSpinning();
    Routine SpinTheWheel(double time, double maxAngle);
    // The spin's easing: elapsed fraction to turned fraction.
    static double animationCurve(double t);

    std::vector<qint64> prize;
    std::vector<QString> prizes_Text;
    QPointer<QPushButton> spinBTN;
    double speed = 20;
    double anglePerItem = 0;
    int randomTime = 0;
    qint64 prizeValue = 0;
    int index = 0;

    double angle() const { return z_; }
    void setAngle(double z);
    bool spinning() const { return spinning_; }
    // What the owner does when the wheel has landed (texts) and stopped (collect panel).
    std::function<void()> onLanded;
    std::function<void()> onStopped;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double z_ = 0;
    bool spinning_ = false;
};
