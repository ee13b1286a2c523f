#pragma once
// Base of every popup: covers its layer with a dimmed background, holds a
// centred card (panel()), registers on the back stack when it opens and fades
// in and out over GS::build().transition on the engine clock.
//
//   auto* p = new WagerUI(MainWindow::lobbyLayer());   // build content in p->panel()
//   p->open();                                          // push, show, fade in
//   p->OnClose();                                       // pop, fade out, delete
//
// A subclass must carry Q_OBJECT: its class name is its back-stack type name.
// Buttons bound with bindKey() play the click sound, then call onButton(key).
// Screens that are not popups use bindUIKey() for the same convention.
#include <QPointer>
#include <QWidget>
#include <functional>
#include "core/ButtonHandler.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QGraphicsOpacityEffect;

// Click sound first, then `handler(key)`.
void bindUIKey(QAbstractButton* button, const QString& key, std::function<void(const QString&)> handler);

class PopupBase : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    explicit PopupBase(QWidget* layer);
    ~PopupBase() override;

    // The card in the middle of the dimmed background; lay out content in it.
    QFrame* panel() const { return panel_; }

    // Push on the back stack, show, fade the background from 0 to 1.
    void open();
    // The one instance of popup T (its `Inst`), made on `layer` and opened when there is none yet.
    template <class T>
    static T* openOne(QWidget* layer) {
        if (T::Inst) return T::Inst;
        auto* p = new T(layer);
        p->PopupBase::open();
        p->panel()->show();
        return p;
    }
    // Back key and close buttons: fade from 1 to 0, then finish the close.
    virtual void OnClose();
    // Close without the fade (the entry leaves the back stack at once).
    void closeNow();

    void onButton(const QString& key) override;
    QAbstractButton* bindKey(QAbstractButton* button, const QString& key);

    // The card's width in design units (430 by default).
    void setPanelWidth(double designUnits);
    // A title banner with a close button (key "close") at the top of the card;
    // returns the banner so the caller can change its text.
    QLabel* addTitleBar(const QString& title);
    // The card's layout (made on first use; a subclass may set its own layout
    // on panel() instead, and then never calls this).
    QVBoxLayout* content();

    // The fade value, 0 (clear) to 1 (fully shown).
    double opacity() const { return opacity_; }
    bool isOpen() const { return open_; }
    // Open and not on its way out: a closing popup no longer counts as the one open.
    static bool showing(const PopupBase* p) { return p && p->open_ && !p->closing_; }
    bool isClosing() const { return closing_; }
    // The back-stack type name (the class name).
    QString typeName() const;

protected:
    // Persistent popups (AlertUI) hide instead of deleting themselves.
    void setDeleteOnClose(bool on) { deleteOnClose_ = on; }
    // A popup the back key passes over (set before open()).
    void setJoinsBackStack(bool on) { joinsBackStack_ = on; }
    // Runs once the popup has closed, before it hides (and is deleted).
    virtual void onClosed() {}
    // A tap on the dimmed background outside the card; nothing by default.
    virtual void onBackgroundTap() {}
    // The button key Enter presses in `field`, a text field of the card: the
    // form's submit from its last field. None (the default) moves on to the
    // card's next text field, as a phone keyboard's Next does.
    virtual QString enterKey(const QLineEdit* field) const {
        (void)field;
        return {};
    }

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void setOpacity(double v);
    void finishClose();
    // Takes this popup's entry off the back stack (closing starts, or it is destroyed).
    void leaveBackStack();
    // The card's width bounds for the scale and the window.
    void fitPanel();

    QFrame* panel_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    double panelWidth_ = 430;
    double panelMinWidth_ = 360;
    QGraphicsOpacityEffect* effect_ = nullptr;
    double opacity_ = 0;
    bool open_ = false;
    bool closing_ = false;
    bool deleteOnClose_ = true;
    bool joinsBackStack_ = true;
};
