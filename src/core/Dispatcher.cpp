// The one dispatcher of server messages: the error path, the routing of table
// messages, and the core's own part of each event. Every reply is then raised
// on the ScreenBus, where the screens that exist listen; the core never names
// a screen. An event this table does not know is still raised on the bus.
#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "core/AudioFX.h"
#include "core/BalancePush.h"
#include "core/CoreEvents.h"
#include "core/Format.h"
#include "core/GS.h"
#include "core/Read.h"
#include "core/Rules.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/SocketHandler.h"
#include "core/UiServices.h"
#include "platform/Engine.h"
#include "platform/Money.h"
#include "platform/Prefs.h"
#include "platform/SecretStore.h"

namespace {
Q_LOGGING_CATEGORY(lcRejoin, "kestrow.rejoin")

// The link a request went out on: answers on another link never come.
int currentLink() { return SocketHandler::Inst ? SocketHandler::Inst->linkDrops() : -1; }

void sendRejoinAsk(GS& gs) {
    ++gs.rejoinAsk.unanswered;
    gs.rejoinAsk.at = Engine::get().realTime();
    Json rjt = Json::object();
    rjt["_id"] = ss(gs.session().player()._id);
    rjt["tbid"] = ss(gs.rejoinAsk.table);
    gs.SocketHandler_OnSocketEmit("RJT", rjt);
}

// The context of the core's own messages to the player.
struct Dispatcher {
    Q_DECLARE_TR_FUNCTIONS(Dispatcher)
};

// The core's part of one event; returns false when the screens must not hear it
// (the reply is unusable and the core has already told the player).
using Handler = std::function<bool(GS&, const Json& env, const Json& data, const QString& message)>;

void alertWithMessage(const QString& message) { Ui::alert(message, Dispatcher::tr("Alert")); }
void refreshHeader() { CoreEvents::headerChanged()(); }

void storeLiveCounts(GS& gs, const Json& data) {
    const Json empty = Json::object();
    const Json& online = data.is_object() && data.contains("playOnline") ? data["playOnline"] : empty;
    const Json& friends = data.is_object() && data.contains("playWithFriend") ? data["playWithFriend"] : empty;
    PlayerCounts counts;
    counts.onlineClassic = Read::integer(online, "classic", 0);
    counts.onlinePopular = Read::integer(online, "popular", 0);
    counts.onlineQuick = Read::integer(online, "quick", 0);
    counts.friendsClassic = Read::integer(friends, "classic", 0);
    counts.friendsPopular = Read::integer(friends, "popular", 0);
    counts.friendsQuick = Read::integer(friends, "quick", 0);
    counts.snakes = Read::integer(data, "SnakesAndLadders", 0);
    gs.session().setCounts(counts);
}

// Each reply holds the whole list: it replaces the one before, so repeated
// replies cannot grow it.
void appendTexts(const Json& data, const char* key, QStringList& out) {
    if (!data.is_object()) return;
    auto it = data.find(key);
    if (it == data.end() || !it->is_array()) return;
    out.clear();
    for (const auto& item : *it) out << Read::valueText(item);
}

// A key with a value.
bool has(const Json& data, const char* key) { return data.is_object() && data.contains(key); }

// For the events whose core part never keeps the screens from hearing them.
template <typename F>
Handler always(F f) {
    return [f](GS& gs, const Json& env, const Json& data, const QString& m) {
        f(gs, env, data, m);
        return true;
    };
}
using A = const Json&;
using M = const QString&;

const std::unordered_map<std::string, Handler>& table() {
    static const std::unordered_map<std::string, Handler> t = {
        {"GAME_LOGIN", always([](GS& gs, A env, A data, M) { gs.onLoginReply(env, data); })},
        {"UC", always([](GS& gs, A, A data, M) {
             if (const auto chips = BalancePush::from(data).chips) gs.session().setChips(*chips);
         })},
        {"UD", always([](GS& gs, A, A data, M) {
             if (const auto diamonds = BalancePush::from(data).diamonds) gs.session().setDiamonds(*diamonds);
         })},
        {"UCash", always([](GS& gs, A, A data, M) { gs.onCashPush(data); })},
        {"getLiveUserCount", always([](GS& gs, A, A data, M) { storeLiveCounts(gs, data); })},
        {"getLiveUserCountFromDB", always([](GS& gs, A, A data, M) { storeLiveCounts(gs, data); })},
        {"BlockUserByAdmin", [](GS& gs, A, A, M m) { return gs.onBlocked(m); }},
        {"multiLogin", always([](GS& gs, A env, A, M) { gs.onForcedLogout(env); })},
        {"userLogout", always([](GS& gs, A env, A, M) { gs.onForcedLogout(env); })},
        {"HP", always([](GS&, A, A, M m) {
             alertWithMessage(m);
             refreshHeader();
         })},
        {"GOD", always([](GS&, A, A, M) { Ui::showBusy(10); })},
        {"getLudoKingRules", always([](GS& gs, A, A data, M) {
             appendTexts(data, "create_challenge", gs.ludoKing_create_challenge);
             appendTexts(data, "submit_result", gs.ludoKing_submit_result);
             appendTexts(data, "warning", gs.ludoKing_warning);
             appendTexts(data, "rules", gs.ludoKing_rules);
         })},
        {"createPrivateTable", always([](GS& gs, A, A, M m) {
             Ui::showBusy(10);
             gs.SocketHandler_OnSocketEmit("getPlayGroundTableList", Json::object());
             alertWithMessage(m);
         })},
        // With a request in it: one more for the player's tables; without: the
        // server took this player's own request (the play ground says so).
        {"requestToJoinPrivateTable", always([](GS& gs, A, A data, M) {
             if (!data.empty() && data.is_structured()) gs.session().setRequestCount(gs.session().requestCount() + 1);
         })},
        // Never below zero; an open request list recounts its rows.
        {"removeRequest",
         always([](GS& gs, A, A, M) { gs.session().setRequestCount(gs.session().requestCount() - 1); })},
        // Seating after an accept is the lobby's: it knows whether this player accepted.
        {"AcceptTableJoinRequest", nullptr},
        // A bonus of nothing has nothing to show.
        {"collectBonus", [](GS&, A, A data, M) { return Read::integer(data, "bonus", 0) >= 1; }},
        {"changeProfile", always([](GS& gs, A, A data, M) {
             // The reply confirms the new picture (or its removal): say that.
             Ui::toast(Dispatcher::tr("Profile picture changed"), 2);
             gs.session().setPicture(Read::text(data, "pp", ""));
             Prefs::get().setString("gpp", gs.session().player().profilePicUrl);
         })},
        {"userProfile", always([](GS&, A, A, M) { Ui::hideBusy(); })},
        {"cancelWithdrawReuest", always([](GS&, A, A, M m) { alertWithMessage(m); })},
        {"manualWithdrawReq", always([](GS&, A, A, M) { Ui::alert(Dispatcher::tr("Request placed successfully"), Dispatcher::tr("Alert")); })},
        {"addBankDetails", always([](GS& gs, A, A data, M m) {
             if (has(data, "bankDetails")) gs.session().setBankDetails(data["bankDetails"]);
             alertWithMessage(m);
         })},
        {"placeWithdrawReuest", always([](GS&, A, A, M m) { alertWithMessage(m); })},
        {"checkActivePaymentMethod",
         [](GS&, A, A data, M) {
             // A merchant payment without its address cannot be made: the screens never see it.
             if (Read::text(data, "method", "") == "merchantUpi" &&
                 Read::text(data, "merchantUPI", "").isEmpty()) {
                 Ui::alert(Dispatcher::tr("Internal Error, Please Try After Some Time!"), Dispatcher::tr("Alert"));
                 return false;
             }
             return true;
         }},
        {"saveTransactionData", always([](GS&, A, A, M) { Ui::showBusy(10); })},
        {"AMTA", always([](GS&, A, A, M m) { alertWithMessage(m); })},
        {"manualDeposit", always([](GS&, A, A, M) { Ui::alert(Dispatcher::tr("Request placed successfully"), Dispatcher::tr("Alert")); })},
        {"transferCashToFriend", always([](GS&, A, A, M m) { alertWithMessage(m); })},
        {"validateReferralCode",
         [](GS&, A, A data, M m) {
             alertWithMessage(m);
             // Only a valid code reaches the screens.
             return Read::flag(data, "isValid", false);
         }},
    };
    return t;
}

// Events whose whole handling belongs to the screens: the core only knows their names.
const char* const kScreenEvents[] = {
    "generateOtp",
    "verifyOtp",
    "UMP",
    "addBuddyReq",
    "inviteWatchingModeUser",
    "buddyList",
    "buddyNotification",
    "leaderBoardForGame",
    "getNotificationData",
    "getVideoLink",
    "getPlayGroundTableList",
    "pushLiveGameRoom",
    "popLiveGameRoom",
    "getTableJoinRequests",
    "getLiveGameRoom",
    "updateLiveGameRoom",
    "playWithFriendsGameHistory",
    "getCompleteGameHistory",
    "sendMsg",
    "chatHistory",
    "userDepositHistory",
    "userWithdrawalHistory",
    "cashTransferHistory",
    "userBankDetails",
    "verifyAdhaar",
    "userGameHistory",
    "leaderBoardWinRatio",
    "buddyListForWatch",
    "leaderBoard",
};
}  // namespace

QStringList GS::knownEvents() {
    QStringList out;
    for (const auto& [name, handler] : table()) out << QString::fromStdString(name);
    for (const char* e : kScreenEvents) out << QString::fromLatin1(e);
    out.sort();
    return out;
}

bool GS::isKnownEvent(const QString& en) {
    if (table().count(en.toStdString())) return true;
    for (const char* e : kScreenEvents)
        if (en == QLatin1String(e)) return true;
    return false;
}

void GS::SocketHandler_OnSocketResponse(const Json& obj) {
    const QString en = Read::text(obj, "en", "");
    const QString game = Read::text(obj, "game", "");
    const bool failed = !obj.is_object() || !obj.contains("status") || Read::text(obj, "status", "") == "error";
    const QString message = Read::text(obj, "message", "Nil");

    if (!rejoinAnswer(en, game, failed, obj)) return;
    // The rejoin's answer is the table's snapshot; a refused rejoin means the seat is gone.
    if (session_.rejoining() && (en == "RJT" || en == "GT")) endRejoin(en == "RJT" && failed);
    // The challenge lists refresh in the background and leave a busy overlay to what it waits for.
    if (en != "getMyChallenges" && en != "getLiveChallenges") Ui::hideBusy();

    if (failed) {
        ScreenBus::raiseError(en, message, obj);
        onErrorReply(en, message);
        return;
    }
    static const Json kNoData;
    const auto at = obj.is_object() ? obj.find("data") : obj.end();
    const Json& data = obj.is_object() && at != obj.end() ? *at : kNoData;
    if (game == "SnakesAndLadders" || game == "ludo") {
        ScreenBus::raiseTable(game, obj);
        return;
    }
    // The core's own part first, then every screen that listens.
    auto it = table().find(en.toStdString());
    if (it != table().end() && it->second && !it->second(*this, obj, data, message)) return;
    ScreenBus::raise(en, data, obj);
}

void GS::onErrorReply(const QString& en, const QString& message) {
    if (en == "RJT") return;  // the rejoin's own notice has told the player
    Ui::closeAlert();
    if (en == "GT" || en == "createPrivateTable") {
        if (message.contains("no enough")) {
            // Without a free-chips screen, say why the table could not be joined.
            if (!ScreenRegistry::open("freeChips")) Ui::toast(tr("Not enough chips for this table"), 2);
            return;
        }
        Ui::alert(message, tr("Notice!"));
        return;
    }
    Ui::alert(message, tr("Alert"));
}

void GS::onLoginReply(const Json& env, const Json& data) {
    if (settings_.music() && BgSfx) BgSfx->Play();
    session_.setLinkDown(false);
    session_.setReconnecting(false);
    session_.setReloginSent(false);
    session_.setToken(Read::text(env, "token", ""));

    PlayerDetail me = session_.player();
    me._id = Read::text(data, "_id", "");
    me.username = Read::text(data, "userName", "");
    me.email = Read::text(data, "email", "");
    me.chips = Read::number(data, "chips", 0);
    me.cash = Money::readCash(data, "cash");
    me.winnCash = Money::readCash(data, "winnCash");
    me.diamond = Read::number(data, "diamond", 0);
    me.profilePicUrl = Read::text(data, "pp", "");
    me.mobile = Read::text(data, "mobile", "");
    me.countryCode = Read::text(data, "countryCode", "");
    if (data.is_object() && data.contains("bankDetails")) session_.setBankDetails(data["bankDetails"]);
    me.fb_id = Read::text(data, "fid", "");
    session_.setPlayer(me);
    session_.setReferralCode(Read::text(data, "referralCode", ""));
    session_.setNew(Read::flag(data, "new", false));

    auto& p = Prefs::get();
    p.setString("referralCode", session_.referralCode());
    p.setString("userName", me.username);
    p.setString("chips", Format::number(me.chips));
    p.setString("cash", Format::number(me.cash.rupees()));
    p.setString("diamond", Format::number(me.diamond));
    Secrets::set(Secrets::kMobile, me.mobile);
    p.setString("countryCode", me.countryCode);

    session_.setBonusWait(Read::number(data, "day_bonus_time", 86400));
    startDayBonusTimer();
    if (data.is_object() && data.contains("bonus")) {
        const Json& b = data["bonus"];
        session_.setBonusDue(true);
        session_.setBonusTotal(Read::number(b, "total_chips", 0));
        session_.setBonusSlot(Read::integer(b, "bonus_index", 0));
        session_.setDayBonus(Read::number(b, "day_bonus", 0));
    }
    session_.setGamesWon(
        data.is_object() && data.contains("classicStatus") ? Read::number(data["classicStatus"], "gameWon", 0) : 0);
    session_.setLevel(Rules::level(session_.gamesWon()));

    const QString ult = Read::text(data, "ult", "");
    session_.setLoginKind(ult == "fb"      ? GameSession::fb
                          : ult == "gmail" ? GameSession::gmail
                          : ult == "apple" ? GameSession::apple
                                           : GameSession::Guest);
    p.setInt("session", int(session_.loginKind()));

    const QString tbid = Read::text(data, "tbid", "");
    const bool tableOpen = ScreenRegistry::ask("ludoTableOpen") || ScreenRegistry::ask("snakeTableOpen");
    RejoinAsk& ask = rejoinAsk;
    const bool askedAhead = !tbid.isEmpty() && ask.ahead && ask.link == currentLink() && ask.table == tbid;
    if (askedAhead) ask.loginSeen = true;
    // Asked ahead and its snapshot has come: the table is back already.
    if (!tbid.isEmpty() && !(askedAhead && ask.rebuilt)) {
        session_.setRejoining(true);
        if (!askedAhead) askRejoin(tbid, false);
        else if (ask.refused) askRejoinAgain();
        else
            // A server that handled the early ask in order has answered it right
            // behind this reply; one that dropped it (not signed in yet) never will.
            Engine::get().invoke(
                this, "rejoinAgain", kAheadGrace,
                [this] {
                    if (session_.rejoining() && !rejoinAsk.rebuilt && !rejoinAsk.askedAgain &&
                        rejoinAsk.link == currentLink())
                        askRejoinAgain();
                },
                true);
        // The snapshot rebuilds the table; the lobby never shows in between.
        Engine::get().invoke(
            this, "rejoinDeadline", kRejoinWait, [this] { endRejoin(true); }, true);
    }
    refreshHeader();
    Ui::hideBusy();
    if (tbid.isEmpty() && tableOpen) tableEndedWhileAway();
    else if (tbid.isEmpty()) OpenScreenUI("Dashboard");
    SocketHandler_OnSocketEmit("getLiveUserCountFromDB", Json::array());
}

void GS::rejoinAhead() {
    if (tableOnScreen.isEmpty() || session_.player()._id.isEmpty()) return;
    if (!SocketHandler::Inst || !SocketHandler::Inst->isSocketConnected()) return;
    if (!ScreenRegistry::ask("ludoTableOpen") && !ScreenRegistry::ask("snakeTableOpen")) return;
    askRejoin(tableOnScreen, true);
}

void GS::askRejoin(const QString& table, bool ahead) {
    rejoinAsk = RejoinAsk{};
    rejoinAsk.table = table;
    rejoinAsk.link = currentLink();
    rejoinAsk.ahead = ahead;
    sendRejoinAsk(*this);
}

void GS::askRejoinAgain() {
    rejoinAsk.askedAgain = true;
    sendRejoinAsk(*this);
}

// Up to two "RJT" may be out on one link (the early ask and the one after the
// login reply): the first snapshot of the table rebuilds it, a second does not.
// An answer without the table counts only when nothing else can still bring it:
// before the login reply it may mean "not signed in yet", so it is asked again once.
bool GS::rejoinAnswer(const QString& en, const QString& game, bool failed, const Json& obj) {
    const bool snapshot = en == "GT" && !failed && (game == "ludo" || game == "SnakesAndLadders");
    const QString id = snapshot && obj.contains("data") ? Read::text(obj["data"], "_id", "") : QString();
    if (!id.isEmpty()) tableOnScreen = id;
    RejoinAsk& ask = rejoinAsk;
    if (ask.unanswered <= 0 || ask.link != currentLink() || Engine::get().realTime() - ask.at > kRejoinWait)
        return true;
    if (snapshot) {
        if (id != ask.table) return true;
        --ask.unanswered;
        if (ask.rebuilt) {
            qCInfo(lcRejoin) << "a second snapshot of the rejoined table is not shown again";
            return false;
        }
        ask.rebuilt = true;
        return true;
    }
    if (en != "RJT") return true;
    --ask.unanswered;
    if (ask.rebuilt || ask.unanswered > 0) return false;
    if (ask.ahead && !ask.loginSeen) {
        ask.refused = true;
        return false;
    }
    if (ask.ahead && !ask.askedAgain) {
        askRejoinAgain();
        return false;
    }
    return true;
}

void GS::tableEndedWhileAway() {
    Ui::alert(QCoreApplication::translate("GS", "The table ended while you were away"), "Notice!");
    OpenScreenUI("Dashboard");
}

void GS::endRejoin(bool seatLost) {
    if (!session_.rejoining()) return;
    session_.setRejoining(false);
    Engine::get().cancelInvoke(this, "rejoinDeadline");
    Engine::get().wake();  // the network-lost overlay looks again
    if (seatLost) tableEndedWhileAway();
}

void GS::onCashPush(const Json& data) {
    const BalancePush push = BalancePush::from(data);
    if (push.cash) session_.setCash(*push.cash);
    if (push.cause == "Deposit")
        Ui::alert(tr("You have successfully added %1 to your wallet").arg(Money::rupees(push.moved)), tr("Alert"));
    // Summed in paise: a running double drifts off the server's balance.
    if (push.movesWinnings()) session_.setWinnings(session_.player().winnCash + push.moved);
}

bool GS::onBlocked(const QString&) {
    // The notice shows once; while it is open the link is already closed for this block.
    if (ScreenRegistry::ask("blockNoticeOpen")) return true;
    // An online table is left while the link still carries the request; the
    // table screen hears the block and returns to the dashboard.
    if (ScreenRegistry::ask("ludoTableOpen") || ScreenRegistry::ask("snakeTableOpen"))
        SocketHandler_OnSocketEmit("leaveTable", Json::object());
    session_.setReconnecting(true);
    if (SocketHandler::Inst) {
        SocketHandler::Inst->isBlocked = true;
        SocketHandler::Inst->CloseSoft();
    }
    return true;
}

void GS::onForcedLogout(const Json& env) {
    Ui::alert(Read::text(env, "message", ""), "Alert");
    OpenScreenUI("LoginUI");
    // Clear what logout clears: keeping "session" and "mobile" would sign the
    // player straight back in at the next launch.
    auto& p = Prefs::get();
    p.deleteKey("remember");
    p.setInt("session", 0);
    Secrets::remove(Secrets::kMobile);
    Secrets::remove(Secrets::kLoginToken);
    session_.setLoginKind(GameSession::None);
    p.save();
    if (SocketHandler::Inst) SocketHandler::Inst->CloseSoft();
}
