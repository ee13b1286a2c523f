#pragma once
// Rows of the offline play screen: a player row, a row of the remove popup,
// a results row, and the pulsing turn highlight.
#include <QColor>
#include <QFrame>
#include <QPointer>

#include <array>
#include <functional>

class QLabel;
class QPainter;
class QPushButton;

// The warm wooden table behind the offline boards.
void paintOfflineTable(QPainter& p, const QRect& r, double opacity = 1.0);

// Colour of the turn highlight: the first colour blended towards the second by
// a triangle wave of the engine's time that peaks at `pingPongSpeed`.
struct LudoOfflineTurnIndicator {
    std::array<QColor, 2> clrIndicators{QColor(255, 255, 255), QColor(0xff, 0xc8, 0x2e)};
    double pingPongSpeed = 0.3;
    static double pingPong(double t, double length);
    QColor colorAt(double time) const;
};

class LudoOffline_PlayerCell : public QFrame {
    Q_OBJECT
public:
    explicit LudoOffline_PlayerCell(QWidget* parent, bool diceOnLeft);
    void Init(int colorIndex);
    void setName(const QString& name);
    QString name() const;
    void setOnTurn(bool on);
    void setHighlight(const QColor& c);
    QWidget* dicePos() const { return dicePos_; }
    QLabel* playerName() const { return playerName_; }
    int colorIndex() const { return _colorIndex; }
    std::function<void()> onTap;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QLabel* playerName_;
    QLabel* turnText_;
    QWidget* dicePos_;
    int _colorIndex = 0;
    bool onTurn_ = false;
    bool diceOnLeft_ = false;
    QColor highlight_ = Qt::white;
};

class RemoveUserCell : public QFrame {
    Q_OBJECT
public:
    explicit RemoveUserCell(QWidget* parent);
    void prepare(int seat, const QString& name, const QColor& token, int corner);
    void setDisabledBg(bool on);
    bool disabledBg() const { return disabled_; }
    int PlayerIndex = -1;
    int leftObj = -1;  // corner of the board's removed mark
    QColor token;
    std::function<void(RemoveUserCell*)> onClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QString name_;
    bool disabled_ = false;
};

class LudoOffline_WinnerCell : public QFrame {
    Q_OBJECT
public:
    explicit LudoOffline_WinnerCell(QWidget* parent);
    void set(const QString& name, int rank, bool crown, const QColor& color);
    QString playerName;
    QString rankText;
    bool crown = false;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_;
};
