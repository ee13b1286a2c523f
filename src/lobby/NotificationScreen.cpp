#include "lobby/NotificationScreen.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/Theme.h"
#include "core/UiServices.h"

NotificationScreen::NotificationScreen(QWidget* layer) : ListPopup(layer, tr("Notifications")) {
    Inst = this;
    setObjectName("NotificationScreen");
    Theme::setPlain(errorMsg, tr("No notifications"));
    ScreenBus::on(this, "getNotificationData", [this](const Json& reply, const Json&) {
        Init(reply.is_object() && reply.contains("PlayerNotofication") ? reply["PlayerNotofication"] : Json::array());
    });
}

NotificationScreen* NotificationScreen::open() {
    if (PopupBase::showing(Inst)) return Inst;
    auto* n = new NotificationScreen(MainWindow::lobbyLayer());
    n->PopupBase::open();
    n->panel()->show();
    n->refreshEmpty();
    Ui::showBusy(10);
    Ui::send("getNotificationData", Json::array());
    return n;
}

void NotificationScreen::Init(const Json& rows) {
    Ui::hideBusy();
    clearRows();
    if (rows.is_array())
        for (const auto& r : rows) NotificationCell::Init(this, r);
    refreshEmpty();
}

QFrame* NotificationCell::Init(ListPopup* list, const Json& row) {
    QFrame* f = list->addRow();
    auto* col = new QVBoxLayout;
    auto* title = RowParts::text(f, Read::text(row, "type", ""), true);
    title->setObjectName("title");
    auto* msg = RowParts::text(f, Read::text(row, "title", ""), false, false, 400);
    msg->setObjectName("msg");
    msg->setWordWrap(true);
    const QString cd = Read::text(row, "cd", "");
    auto* date = RowParts::text(f, cd.isEmpty() ? QString() : Format::localDate(cd, "dd-MM-yyyy HH:mm"), false, true);
    date->setObjectName("date");
    col->addWidget(title);
    col->addWidget(msg);
    col->addWidget(date);
    static_cast<QHBoxLayout*>(f->layout())->addLayout(col, 1);
    return f;
}
