#pragma once
// The look both end-of-use notices share: a dimmed cover with a centred card
// that fades in and out on the engine clock.
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

class NoticeBase : public QWidget {
    Q_OBJECT
public:
    explicit NoticeBase(QWidget* layer);

    QWidget* card() const { return card_; }
    QVBoxLayout* content() const { return content_; }
    QLabel* addText(const QString& role);
    QPushButton* addButton(const QString& text);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QWidget* card_ = nullptr;
    QVBoxLayout* content_ = nullptr;
};
