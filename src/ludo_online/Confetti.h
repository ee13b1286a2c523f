#pragma once
// The celebration over a won match: coloured bits that fall and sway. The
// owner steps it from 0 to 1 (a tween) and hides it at the end.
#include <QWidget>
#include <vector>

class Confetti : public QWidget {
    Q_OBJECT
public:
    explicit Confetti(QWidget* parent);
    void step(double t);
    // Shown over its parent, falling for `seconds`, then hidden.
    void play(double seconds = 3.0);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Bit {
        double x, y, speed;
        int colour;
    };
    std::vector<Bit> bits_;
    double t_ = 0;
};
