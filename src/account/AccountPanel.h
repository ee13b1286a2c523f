#pragma once
// The base of the start screen's account forms (e-mail registration, password
// reset and change): a dimmed cover with a cream card, faded in on its first
// frame and faded out and deleted on close. These forms stay off the back stack.
#include <QWidget>
#include "core/ButtonHandler.h"

class QFrame;
class QVBoxLayout;
class QPushButton;

class AccountPanel : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    explicit AccountPanel(QWidget* parent, const QString& title);
    QFrame* card() const { return card_; }
    QVBoxLayout* body() const { return body_; }
    // Taking input, not closing.
    bool isOpen() const { return !closing_; }
    // Stops taking input, fades out and deletes itself.
    void closePanel();
    // A button named `key` that plays the click sound and calls onButton(key).
    QPushButton* keyButton(const QString& text, QWidget* parent, const QString& key, int kind);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    virtual void beforeClose() {}

private:
    QFrame* card_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    bool closing_ = false;
};
