#pragma once
// The look both end-of-use notices share: a dimmed cover with a centred card
// that fades in and out on the engine clock.
#include <QWidget>

#include "core/Theme.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

class NoticeBase : public QWidget {
    Q_OBJECT
public:
    explicit NoticeBase(QWidget* layer);

    QWidget* card() const { return card_; }
    QVBoxLayout* content() const { return content_; }
    QLabel* addBanner();
    QLabel* addText();
    QPushButton* addButton(const QString& text, Theme::Button kind = Theme::Button::Primary);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QWidget* card_ = nullptr;
    QVBoxLayout* content_ = nullptr;
};
