/*
 * Shows a single blocked-account notice whose exit button quits the app. Show() is the way in: it
 * builds the notice, makes it visible, then fills in the texts and starts the fade.
 */
#include "account/BlockUserAlert.h"

#include <QLabel>
#include <QPushButton>

#include "core/ScreenRegistry.h"
#include "core/UiServices.h"
#include "core/UiWidgets.h"

BlockUserAlert::BlockUserAlert(QWidget* layer) : NoticeBase(layer) {
    Inst = this;
    setObjectName("BlockUserAlert");
    // The fades act on the whole notice, not on a separate background widget.
    _BG = this;
    titleText = addBanner();
    Msg = addText();
    auto* exit = addButton(tr("Exit"), Theme::Button::Danger);
    exit->setObjectName("exit");
    connect(exit, &QPushButton::clicked, this, [this] { onButton("exit"); });
    ScreenRegistry::answer(this, "blockNoticeOpen", [] { return true; });
}

BlockUserAlert::~BlockUserAlert() = default;

BlockUserAlert* BlockUserAlert::Show(const QString& msg, const QString& title) {
    // While a notice exists its texts stay and the new ones are dropped. Inst is a QPointer, so it
    // clears itself on deletion.
    if (Inst) return Inst;
    auto* a = new BlockUserAlert(Ui::noticeLayer());
    a->setVisible(true);
    if (a->parentWidget()) a->raise();
    a->InitAlert(msg, title);
    return a;
}

void BlockUserAlert::InitAlert(const QString& msg, const QString& title) {
    Msg->setText(msg);
    titleText->setText(title);
    Ui::fade(_BG, 0, 1, Ui::transition());
}

void BlockUserAlert::onButton(const QString& key) {
    Ui::click();
    if (key == "exit") Ui::quitApp();
}

void BlockUserAlert::close() {
    Ui::fade(_BG, 1, 0, Ui::transition(), [this] { deleteLater(); });
}
