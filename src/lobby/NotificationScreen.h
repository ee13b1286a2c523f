#pragma once
// The messages the server keeps for the player; the popup asks for them itself.
#include <QPointer>

#include "lobby/LobbyList.h"
#include "lobby/LobbyReplies.h"

class NotificationScreen : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<NotificationScreen> Inst;
    explicit NotificationScreen(QWidget* layer);
    static NotificationScreen* open();
    void Init(const NotificationList& list);
};

namespace NotificationCell {
// One message: "type" is its title and "title" its text (the server crosses them).
QFrame* Init(ListPopup* list, const NotificationRow& row);
}  // namespace NotificationCell
