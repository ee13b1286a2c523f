#pragma once
// Buddies: online, all, and pending requests; and the short-lived notice of a
// buddy request or an invitation to watch a game.
#include <QFrame>
#include <QPointer>
#include <QWidget>
#include <array>

#include "core/ButtonHandler.h"
#include "lobby/LobbyList.h"
#include "lobby/LobbyReplies.h"
#include "platform/Json.h"

class BuddiesUI : public ListPopup {
    Q_OBJECT
public:
    static inline QPointer<BuddiesUI> Inst;
    explicit BuddiesUI(QWidget* layer);
    static BuddiesUI* open();
    // Opens the list on its requests tab; a list on screen stays as it is.
    static void openRequests();

    void onButton(const QString& key) override;
    // A reply of "buddyList" or "buddyNotification": each fills only its own tabs.
    void InitList(const QString& en, const BuddyList& list);
    void OnClose() override;

    // How long a tab waits for its rows before it says it has none.
    static constexpr double kAnswerWait = 10;
    static QString emptyText(const QString& status);

    QString currentStatus = "allfriend";
    std::array<QPushButton*, 3> optionsImgs{};

private:
    void selectTab(int index);
};

namespace BuddieCell {
enum class Kind { Buddy, Request };
QFrame* Init(ListPopup* list, const buddiesDetail& d, Kind kind);
}  // namespace BuddieCell

// The notice over the lobby or a table: layout 0 a buddy request, 1 an
// invitation to watch a game. It hides itself after 10 s.
class BuddyReqCell : public QFrame, public ButtonHandler {
    Q_OBJECT
public:
    static constexpr double kShownSeconds = 10;
    // Growing in, and going (shrinking, or an invitation sliding back).
    static constexpr double kAnimSeconds = 0.3;
    explicit BuddyReqCell(QWidget* parent);
    // Where a notice goes now: over the table while a match is on, else over the lobby.
    static BuddyReqCell* arrive(const BuddyNotice& notice, int layout);

    void Init(const BuddyNotice& notice, int layout);
    void onButton(const QString& key) override;
    void HideRequest();

    int layout = 0;
    QString s, _id, inviteUser, senderUser, tableId;
    int oppSeat = -1;
    QLabel* nameText = nullptr;
    QLabel* msgTxt = nullptr;
    // Where the notice shows, and where an invitation goes back to.
    QRect shownRect;
    QPoint sourcePos;

private:
    // Its height at `v` of the shown one, about its middle.
    void scaleTo(double v);
    bool hiding_ = false;
};
