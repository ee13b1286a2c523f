/*
 * Shows the player's notifications in a list popup that fetches its own content. open() puts up
 * the popup with a busy overlay and sends the request; the reply comes back through the
 * subscription made in the constructor, and Init() then lifts the overlay and rebuilds the rows.
 */
#include "lobby/NotificationScreen.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"

NotificationScreen::NotificationScreen(QWidget* layer) : ListPopup(layer, tr("Notifications")) {
    Inst = this;
    setObjectName("NotificationScreen");
    Theme::setPlain(errorMsg, tr("No notifications"));
    ScreenBus::on(this, "getNotificationData",
                  [this](const Json& reply, const Json&) { Init(NotificationList::from(reply)); });
}

NotificationScreen* NotificationScreen::open() {
    if (PopupBase::showing(Inst)) return Inst;
    auto* n = new NotificationScreen(MainWindow::lobbyLayer());
    // The static open() hides the base method of the same name, so the base one must be named in
    // full.
    n->PopupBase::open();
    n->panel()->show();
    n->refreshEmpty();
    Ui::showBusy(10);
    Ui::send("getNotificationData", Json::array());
    return n;
}

void NotificationScreen::Init(const NotificationList& list) {
    Ui::hideBusy();
    clearRows();
    for (const auto& r : list.rows) NotificationCell::Init(this, r);
    refreshEmpty();
}

QFrame* NotificationCell::Init(ListPopup* list, const NotificationRow& row) {
    QFrame* f = list->addRow();
    auto* col = new QVBoxLayout;
    auto* title = RowParts::text(f, row.type, true);
    title->setObjectName("title");
    auto* msg = RowParts::text(f, row.title, false, false, 400);
    msg->setObjectName("msg");
    msg->setWordWrap(true);
    auto* date =
        RowParts::text(f, row.created.isEmpty() ? QString() : Format::localDate(row.created, "dd-MM-yyyy HH:mm"), false,
                       true);
    date->setObjectName("date");
    col->addWidget(title);
    col->addWidget(msg);
    col->addWidget(date);
    // QLayout has no addLayout() with a stretch, hence the cast; it relies on addRow() giving the
    // frame a QHBoxLayout.
    static_cast<QHBoxLayout*>(f->layout())->addLayout(col, 1);
    return f;
}
