#pragma once
// The table menu over the online Ludo table: back to the lobby (through the
// leave confirmation) and the sound, vibration and music switches. Shown,
// used, destroyed when closed. TableSideControls is the strip of table
// buttons that opens it, the chat and the emoji panel.
#include <QPointer>

#include "core/ButtonHandler.h"
#include "core/PopupBase.h"

class QPushButton;

class TableBackOptions : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<TableBackOptions> Inst;

    // Opens the menu under `layer` (one at a time).
    static TableBackOptions* Open(QWidget* layer);

    explicit TableBackOptions(QWidget* layer);

    void onButton(const QString& str) override;

    QPushButton *SoundOn = nullptr, *SoundOff = nullptr;
    QPushButton *VibrateOn = nullptr, *VibrateOff = nullptr;
    QPushButton *musicOn = nullptr, *musicOff = nullptr;

private:
    void showSwitches();
};

// Chat, emoji and menu buttons along the table screen's edge. Attach() also
// creates the table's waiting screens, chat and emoji panel under it.
class EmojiUI;

class TableSideControls : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static TableSideControls* Attach(QWidget* tableScreen);
    explicit TableSideControls(QWidget* tableScreen);
    void onButton(const QString& key) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void place();

    QPointer<EmojiUI> emoji_;  // the table's emoji picker, made with the bar
};
