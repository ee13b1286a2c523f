/*
 * Shows the update notice as a single card on the notice layer. Create hands back the live
 * instance or builds a new one; the constructor fills the card and leaves its text and opening
 * animation to firstFrame, which it hands to the engine with a zero delay. The update button opens
 * the configured share link and leaves the notice up, while the other button fades it out and then
 * deletes it.
 */
#include "account/DownloadPopup.h"

#include <QLabel>
#include <QPushButton>

#include "core/GS.h"
#include "core/UiServices.h"
#include "core/UiWidgets.h"

namespace {
const double kFade = 0.5;
}

DownloadPopup::DownloadPopup(QWidget* layer) : NoticeBase(layer) {
    Inst = this;
    setObjectName("DownloadPopup");
    _UI = this;
    panelRect = card();
    addBanner()->setText(tr("Update"));
    msgText = addText();
    auto* update = addButton(tr("Update Now"));
    update->setObjectName("update");
    connect(update, &QPushButton::clicked, this, [this] { OnUpdateApp(); });
    auto* later = addButton(tr("Not now"), Theme::Button::Secondary);
    later->setObjectName("close");
    connect(later, &QPushButton::clicked, this, [this] { onClose(); });
    Engine::get().invoke(this, "firstFrame", 0, [this] { firstFrame(); });
}

DownloadPopup::~DownloadPopup() = default;

DownloadPopup* DownloadPopup::Create() {
    if (Inst) return Inst;
    auto* p = new DownloadPopup(Ui::noticeLayer());
    p->setVisible(true);
    if (p->parentWidget()) p->raise();
    return p;
}

void DownloadPopup::firstFrame() {
    msgText->setText(tr("We suggest you to upgrade the new version for improved gameplay and crash-free experiences."));
    Ui::fade(this, 0, 1, kFade);
    Engine::get().tween(panelRect, 0, 1, kFade).onUpdate([this](double v) { panelScale_ = v; });
}

void DownloadPopup::OnUpdateApp() {
    const GS* gs = GS::Inst;
    if (gs && gs->config()) Ui::openLink(gs->config()->shareLink);
}

void DownloadPopup::onClose() {
    // Shrinks from the scale reached so far, so closing during the opening animation does not jump
    // to full size first.
    Engine::get().tween(panelRect, panelScale_, 0, kFade).onUpdate([this](double v) { panelScale_ = v; });
    Ui::fade(this, 1, 0, kFade, [this] { deleteLater(); });
}
