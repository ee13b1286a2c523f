#pragma once
// Running public Ludo rooms to join, and the invitation to watch the current table.
#include <QPointer>
#include <vector>

#include "lobby/LobbyList.h"
#include "lobby/LobbyReplies.h"
#include "platform/Json.h"

class QLineEdit;

class LiveRoomUI : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<LiveRoomUI> Inst;
    explicit LiveRoomUI(QWidget* layer);
    // Opens the list and asks for the rooms.
    static LiveRoomUI* open();

    void Init(const LiveRoomList& list);
    void UpdateData(const LiveRoom& room);
    void onButton(const QString& key) override;
    // "Winning ₹" and the plain number of the pot less the commission.
    static QString prizeText(double bv, int ms, double commissionPer);

    struct Row {
        QString _id;
        QPointer<QFrame> frame;
    };
    std::vector<Row> cellList;
    QLabel* userBalance = nullptr;

private:
    void fill(QFrame* f, const LiveRoom& room);
};

class InviteUI : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<InviteUI> Inst;
    explicit InviteUI(QWidget* layer);
    static InviteUI* open(const InviteList& list);

    void InitUI(const InviteList& list);
    void onButton(const QString& key) override;

    struct Row {
        QString _id, userName, pp;
        bool isSelected = false;
        QPointer<QFrame> frame;
    };
    std::vector<Row> inviteList;
    QLineEdit* inviteFriendField = nullptr;
};
