#pragma once
// The busy overlay: a modal layer with a spinner and an optional message, shown
// before a request and hidden by any reply (the dispatcher), by an explicit hide
// or by the earliest of its time limits.
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QFrame;
class Spinner;

class PreLoader : public QWidget {
    Q_OBJECT
public:
    static inline QPointer<PreLoader> Inst;
    explicit PreLoader(QWidget* layer);

    QLabel* loadTxt = nullptr;
    Spinner* SpecialLoader = nullptr;
    const QStringList loadindStr{"Connecting to server", "Connecting to server", "Get active players",
                                 "Retriving active tables."};

    // Show for at most `time` seconds; an empty message shows no message panel.
    void EnablePreloader(const QString& customeMsg, double time);
    // The same with the larger loading graphic; the message panel is left as it is.
    void SpecialEnablePreloader(const QString& customeMsg, double time);
    void DisablePreloader();

    bool isShown() const { return isVisibleTo(parentWidget()); }
    bool messageShown() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void present(const QString& customeMsg, double time, bool setPanel);
    QFrame* msgPanel_ = nullptr;
    Spinner* spinner_ = nullptr;
};

// A ring of dots turning on the engine clock while it is visible.
class Spinner : public QWidget {
    Q_OBJECT
public:
    // degreesPerSecond > 0 turns clockwise.
    Spinner(QWidget* parent, double designSize, double degreesPerSecond = 300);
    double angle() const { return angle_; }
    void setStep(double degreesPerFrame);  // a fixed turn per frame instead of per second

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    double angle_ = 0, speed_ = 300, perFrame_ = 0;
};
