#include "lobby/LobbyEvents.h"

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/PopupBase.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/UiServices.h"
#include "lobby/BuddiesUI.h"
#include "lobby/DashboardUI.h"
#include "lobby/LeaderboardUI.h"
#include "lobby/LiveRoomUI.h"
#include "lobby/LobbyMenu.h"
#include "lobby/LobbyReplies.h"
#include "lobby/NotificationScreen.h"
#include "lobby/PlayGroundUI.h"
#include "lobby/PlayWithFriendsUIHistory.h"
#include "lobby/PrivateMessageUI.h"
#include "lobby/VideoUI.h"

namespace {
// The lobby's popups sit above the table layer: a table that opens takes the screen from them.
void closeLobbyPopups() {
    QWidget* layer = MainWindow::lobbyLayer();
    if (!layer) return;
    for (auto* p : layer->findChildren<PopupBase*>(QString(), Qt::FindDirectChildrenOnly))
        if (p->isOpen()) p->closeNow();
}
}  // namespace

bool LobbyEvents::tableOpen() { return ScreenRegistry::ask("ludoTableOpen") || ScreenRegistry::ask("snakeTableOpen"); }

LobbyEvents::LobbyEvents(QObject* parent) : QObject(parent) {
    using D = const Json&;
    // "GT" seats the player at a table of either game.
    for (const char* game : {"ludo", "SnakesAndLadders"})
        ScreenBus::onTable(this, game, [](const Json& envelope) {
            if (Read::text(envelope, "en", "") == "GT") closeLobbyPopups();
        });
    // Asked for after any private table is made: a friends table already open keeps the screen.
    ScreenBus::on(this, "getPlayGroundTableList", [](D d, D) {
        if (!tableOpen()) PlayGroundUI::show(PlayGroundList::from(d));
    });
    ScreenBus::on(this, "getTableJoinRequests", [](D d, D) { PlayGroundRequestUI::show(JoinRequestList::from(d)); });
    ScreenBus::on(this, "AcceptTableJoinRequest", [](D d, D) {
        const JoinAnswer answer = JoinAnswer::from(d);
        if (answer.rejected) return;
        const QString& code = answer.code;
        // The creator who accepted has already asked for the seat.
        if (PlayGroundRequestUI::acceptedCodes().remove(code)) return;
        Ui::showBusy(10);
        Ui::send("joinPrivateTable", Json{{"code", ss(code)}, {"game", "ludo"}});
    });
    ScreenBus::on(this, "playWithFriendsGameHistory",
                  [](D d, D) { PlayWithFriendsUIHistory::show(GameHistory::from(d)); });
    ScreenBus::on(this, "buddyList", [](D d, D) { BuddiesUI::open()->InitList("buddyList", BuddyList::from(d)); });
    ScreenBus::on(this, "addBuddyReq", [](D d, D) { BuddyReqCell::arrive(BuddyNotice::from(d), 0); });
    ScreenBus::on(this, "inviteWatchingModeUser", [](D d, D) {
        // The push to an invited player names its sender; the answer to the inviter does not.
        if (d.is_object() && d.contains("senderUser")) BuddyReqCell::arrive(BuddyNotice::from(d), 1);
    });
    ScreenBus::on(this, "leaderBoardForGame", [](D d, D) { LeaderboardUI::open()->Init(Leaderboard::from(d)); });
    ScreenBus::on(this, "getVideoLink", [](D d, D) { VideoUI::openList(VideoList::from(d)); });
}

void provideLobbyScreens() {
    using A = const Json&;
    ScreenRegistry::provide("buddies", [](A) {
        Ui::showBusy(10);
        Ui::send("buddyList", Json::object());
    });
    ScreenRegistry::provide("video", [](A) {
        Ui::showBusy(10);
        Ui::send("getVideoLink", Json());
    });
    ScreenRegistry::provide("youTube", [](A) {
        Ui::showBusy(10);
        Ui::send("getVideoLink", Json());
    });
    ScreenRegistry::provide("playWithFriendsHistory", [](A) {
        Ui::showBusy(10);
        Ui::send("playWithFriendsGameHistory", Json{{"all", false}});
    });
    ScreenRegistry::provide("notification", [](A) { NotificationScreen::open(); });
    ScreenRegistry::provide("friendrequest", [](A) { BuddiesUI::openRequests(); });
    ScreenRegistry::provide("request", [](A) {
        Ui::showBusy(10);
        Ui::send("getTableJoinRequests", Json());
    });
    ScreenRegistry::provide("playGround", [](A) {
        Ui::showBusy(10);
        Ui::send("getPlayGroundTableList", Json());
    });
    ScreenRegistry::provide("leaderboard", [](A) { LeaderboardUI::retrieve("normal", "daily"); });
    ScreenRegistry::provide("help", [](A) { RulesScript::open(); });
    ScreenRegistry::provide("liveRooms", [](A) { LiveRoomUI::open(); });
    ScreenRegistry::provide("menu", [](A) { LobbyMenu::open(); });
    // No control opens it yet: reachable by key with the seat it is for.
    ScreenRegistry::provide("privateMessage",
                            [](A args) { PrivateMessageUI::OpenScreen(Read::integer(args, "toSi", -1)); });
}
