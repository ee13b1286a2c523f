/*
 * Builds the in-game menu popup and the strip of buttons that opens it. Attach() sets up the strip
 * together with the waiting screens, chat and emoji panel of the same table. A click on the strip
 * arrives in its onButton() as a text key and leads to the menu, the chat or the emoji panel.
 * Inside the menu, clicks are likewise routed by key, and a switch changes the shared setting
 * first and then redraws itself from GS, so the popup holds no copy of the switch states.
 */
#include "ludo_online/TableBackOptions.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "ludo_online/ChatUI.h"
#include "ludo_online/EmojiUI.h"
#include "ludo_online/Ludo_MatchMaking.h"
#include "ludo_online/Ludo_MatchMakingPrivate.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/TableLook.h"

// An open menu is handed back as it is, even when `layer` differs from the one it was opened
// under. Inst is a QPointer, so it reads null again once the popup is destroyed and the next call
// builds a new one.
TableBackOptions* TableBackOptions::Open(QWidget* layer) {
    if (Inst) return Inst;
    auto* m = new TableBackOptions(layer);
    m->open();
    return m;
}

TableBackOptions::TableBackOptions(QWidget* layer) : PopupBase(layer) {
    Inst = this;
    setObjectName("TableBackOptions");
    auto* v = new QVBoxLayout(panel());
    v->setContentsMargins(look::px(18), look::px(14), look::px(18), look::px(18));
    v->setSpacing(look::px(10));
    v->addWidget(Theme::banner(tr("MENU"), panel()), 0, Qt::AlignHCenter);
    // The menu's buttons make no click sound.
    auto key = [this](QPushButton* b, const QString& k) {
        // The key serves as both object name and onButton() argument, so the strings here must
        // match the ones compared there.
        b->setObjectName(k);
        connect(b, &QPushButton::clicked, this, [this, k] { onButton(k); });
        return b;
    };
    v->addWidget(key(look::button(tr("Back to Lobby"), panel(), Theme::Button::Danger), "lobby"));
    auto* grid = new QGridLayout;
    auto row = [&](int r, const QString& name, QPushButton*& on, QPushButton*& off, const QString& k) {
        grid->addWidget(Theme::label(name, panel(), 17, true, look::kInk), r, 0);
        on = key(look::smallButton(tr("ON"), panel(), Theme::Button::Primary, 15), k);
        off = key(look::smallButton(tr("OFF"), panel(), Theme::Button::Secondary, 15), k);
        for (QPushButton* b : {on, off}) b->setFixedSize(look::px(90), look::px(34));
        // ON and OFF share one grid cell and one key. showSwitches() leaves just one of them
        // visible, so a click on whichever is showing means "toggle".
        grid->addWidget(on, r, 1);
        grid->addWidget(off, r, 1);
    };
    row(0, "Sound", SoundOn, SoundOff, "sound");
    row(1, "Vibration", VibrateOn, VibrateOff, "vibration");
    row(2, "Music", musicOn, musicOff, "music");
    v->addLayout(grid);
    v->addWidget(key(look::button(tr("Close"), panel(), Theme::Button::Secondary), "close"));
    showSwitches();
}

// Without a GS the three settings count as off and the OFF buttons show. onButton() ignores the
// switches in that case too.
void TableBackOptions::showSwitches() {
    const GS* gs = GS::Inst;
    const bool sound = gs && gs->settings().sound(), vib = gs && gs->settings().vibration(),
               music = gs && gs->settings().music();
    SoundOn->setVisible(sound);
    SoundOff->setVisible(!sound);
    VibrateOn->setVisible(vib);
    VibrateOff->setVisible(!vib);
    musicOn->setVisible(music);
    musicOff->setVisible(!music);
}

void TableBackOptions::onButton(const QString& str) {
    GS* gs = GS::Inst;
    if (str == "lobby") {
        // Gone at once, so the confirmation sits alone on the back stack.
        closeNow();
        Ui::confirmLeaveTable(false);
    } else if (str == "sound" && gs) {
        Ui::toggle(Ui::Setting::Sound);
    } else if (str == "vibration" && gs) {
        Ui::toggle(Ui::Setting::Vibration);
    } else if (str == "music" && gs) {
        Ui::toggle(Ui::Setting::Music);
    } else if (str == "close") {
        OnClose();
    }
    // Read back after the toggle, so the buttons follow the stored value and not an assumed one.
    showSwitches();
}

// ------------------------------------------------------------ the table's buttons
TableSideControls* TableSideControls::Attach(QWidget* table) {
    auto* bar = new TableSideControls(table);
    // A waiting screen is kept if it already belongs to this table. One left under another parent
    // does not count, and a new one is made as a child of `table`.
    if (!Ludo_MatchMaking::Inst || Ludo_MatchMaking::Inst->parentWidget() != table) new Ludo_MatchMaking(table);
    if (!Ludo_MatchMakingPrivate::Inst || Ludo_MatchMakingPrivate::Inst->parentWidget() != table)
        new Ludo_MatchMakingPrivate(table);
    ChatUI::ForTable(table);
    bar->emoji_ = new EmojiUI(table);
    return bar;
}

TableSideControls::TableSideControls(QWidget* table) : QWidget(table) {
    setObjectName("TableSideControls");
    setProperty("layerFree", true);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(look::px(6));
    // The pairs hold the button text and its key. QT_TR_NOOP only marks "Chat" for the
    // translators; tr() in the loop does the lookup.
    for (auto [text, k] : {std::pair{"☰", "menu"}, {QT_TR_NOOP("Chat"), "chat"}, {"☺", "emoji"}}) {
        auto* b = look::smallButton(tr(text), this, Theme::Button::Gold, 17);
        b->setObjectName(k);
        // The word needs more room than the single symbols. The QString makes this a comparison of
        // text and not of pointers.
        b->setFixedSize(look::px(k == QString("chat") ? 64 : 42), look::px(36));
        bindUIKey(b, k, [this](const QString& key) { onButton(key); });
        h->addWidget(b);
    }
    // Resize events go to the table and not to this bar, so the bar has to listen in on its
    // parent.
    table->installEventFilter(this);
    place();
    // A child added to a parent that is already on screen stays hidden until it is shown
    // explicitly.
    show();
    raise();
}

void TableSideControls::onButton(const QString& key) {
    if (key == "menu") {
        // The first layer available wins: the server events object, then the main window's table
        // layer, then the bar's own parent.
        QWidget* layer =
            GS::Inst && GS::Inst->gameServerEvents ? GS::Inst->gameServerEvents.data() : MainWindow::tableLayer();
        TableBackOptions::Open(layer ? layer : parentWidget());
    } else if (key == "chat") {
        ChatUI::ForTable(parentWidget())->InitUI();
    } else if (key == "emoji") {
        // Thrown at the first opponent seated at the table.
        int target = 0;
        // The player's own entry is skipped and the search stops at the first other one in list
        // order. The target stays 0 if there is no such entry.
        if (const Ludo_ServerEvents* ev = Ludo_ServerEvents::Inst)
            for (const auto& p : ev->ludoplayerInfoList)
                if (p._id != Ui::myId()) {
                    target = Read::integer(p.data, "si", 0);
                    break;
                }
        // The QPointer goes null if the panel was destroyed, in which case a new one is made for
        // this table.
        if (!emoji_) emoji_ = new EmojiUI(parentWidget());
        emoji_->ShowFor(target);
    }
}

bool TableSideControls::eventFilter(QObject* watched, QEvent* e) {
    // Only the position is updated here. The event is not consumed, so the table still handles its
    // own resize.
    if (watched == parentWidget() && e->type() == QEvent::Resize) place();
    return QWidget::eventFilter(watched, e);
}

void TableSideControls::place() {
    // The size must be settled first because the position depends on height(). With px() leaving
    // units unchanged, a bar 36 high on a table 720 high lands at y = 720 - 36 - 44 = 640.
    adjustSize();
    if (parentWidget()) move(look::px(10), parentWidget()->height() - height() - look::px(44));
}
