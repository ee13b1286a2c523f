// The one dispatcher of server messages: error path, routing of table
// messages, and every event name with the screen that handles it. Screens are
// reached through their single instance only while it exists, so each plugs
// in here as it lands.
#include <QDebug>

#include <functional>
#include <unordered_map>

#include "core/GS.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/SocketHandler.h"
#include "core/UiHooks.h"
#include "platform/Prefs.h"

namespace {
using Handler = std::function<void(GS&, const Json& env, const Json& data, const QString& message)>;

void alertWithMessage(const QString& message) { UiHooks::alert(message, "Alert"); }

void storeLiveCounts(GS& gs, const Json& data) {
    const Json empty = Json::object();
    const Json& online = data.is_object() && data.contains("playOnline") ? data["playOnline"] : empty;
    const Json& friends = data.is_object() && data.contains("playWithFriend") ? data["playWithFriend"] : empty;
    gs.playOnlineClassic = GS::INT_ParseAndGetValue(online, "classic", 0);
    gs.playOnlinePopuler = GS::INT_ParseAndGetValue(online, "popular", 0);
    gs.playOnlineQuick = GS::INT_ParseAndGetValue(online, "quick", 0);
    gs.playWithFriendsClassic = GS::INT_ParseAndGetValue(friends, "classic", 0);
    gs.playWithFriendsPopuler = GS::INT_ParseAndGetValue(friends, "popular", 0);
    gs.playWithFriendsQuick = GS::INT_ParseAndGetValue(friends, "quick", 0);
    gs.snakeNLadder = GS::INT_ParseAndGetValue(data, "SnakesAndLadders", 0);
}

// Each reply holds the whole list: it replaces the one before, so repeated
// replies cannot grow it.
void appendTexts(const Json& data, const char* key, QStringList& out) {
    if (!data.is_object()) return;
    auto it = data.find(key);
    if (it == data.end() || !it->is_array()) return;
    out.clear();
    for (const auto& item : *it) out << GS::jsonText(item);
}

// A key with a value; balance pushes without their key leave the balance alone.
bool has(const Json& data, const char* key) { return data.is_object() && data.contains(key); }

const std::unordered_map<std::string, Handler>& table() {
    static const std::unordered_map<std::string, Handler> t = {
        {"GAME_LOGIN", [](GS& gs, const Json& env, const Json& data, const QString&) { gs.onLoginReply(env, data); }},
        {"UC",
         [](GS& gs, const Json&, const Json& data, const QString&) {
             // A push without "chips" would otherwise write 0 over the balance.
             if (has(data, "chips")) gs._myDetail.chips = GS::DOUBLE_ParseAndGetValue(data, "chips", 0);
             UiHooks::refreshHeader();
             UiHooks::freeChipsBalance(gs._myDetail.chips);
         }},
        {"UD",
         [](GS& gs, const Json&, const Json& data, const QString&) {
             if (has(data, "diamond")) gs._myDetail.diamond = GS::DOUBLE_ParseAndGetValue(data, "diamond", 0);
             UiHooks::reRollDiamonds(gs._myDetail.diamond);
             UiHooks::refreshHeader();
         }},
        {"UCash", [](GS& gs, const Json&, const Json& data, const QString&) { gs.onCashPush(data); }},
        {"getLiveUserCount",
         [](GS& gs, const Json&, const Json& data, const QString&) {
             storeLiveCounts(gs, data);
             UiHooks::playerCounts();
         }},
        {"getLiveUserCountFromDB",
         [](GS& gs, const Json&, const Json& data, const QString&) {
             storeLiveCounts(gs, data);
             UiHooks::playerCounts();
         }},
        {"BlockUserByAdmin", [](GS& gs, const Json&, const Json&, const QString& m) { gs.onBlocked(m); }},
        {"multiLogin", [](GS& gs, const Json& env, const Json&, const QString&) { gs.onForcedLogout(env); }},
        {"userLogout", [](GS& gs, const Json& env, const Json&, const QString&) { gs.onForcedLogout(env); }},
        {"HP",
         [](GS&, const Json&, const Json&, const QString& m) {
             alertWithMessage(m);
             UiHooks::refreshHeader();
         }},
        {"GOD", [](GS&, const Json&, const Json&, const QString&) { UiHooks::showBusy(10); }},
        {"getLudoKingRules",
         [](GS& gs, const Json&, const Json& data, const QString&) {
             appendTexts(data, "create_challenge", gs.ludoKing_create_challenge);
             appendTexts(data, "submit_result", gs.ludoKing_submit_result);
             appendTexts(data, "warning", gs.ludoKing_warning);
             appendTexts(data, "rules", gs.ludoKing_rules);
         }},
        {"userGameHistory", nullptr},
        {"leaderBoardWinRatio", nullptr},
        {"buddyListForWatch", nullptr},
        {"leaderBoard", nullptr},
        {"createPrivateTable",
         [](GS& gs, const Json&, const Json&, const QString& m) {
             UiHooks::showBusy(10);
             gs.SocketHandler_OnSocketEmit("getPlayGroundTableList", Json::object());
             alertWithMessage(m);
         }},
        {"requestToJoinPrivateTable",
         [](GS& gs, const Json&, const Json& data, const QString&) {
             if (data.empty() || !data.is_structured()) return;
             gs.playGroundRequestCount += 1;
             UiHooks::screenEvent("requestToJoinPrivateTable", data);
         }},
        {"removeRequest",
         [](GS& gs, const Json&, const Json& data, const QString&) {
             gs.playGroundRequestCount -= 1;
             UiHooks::screenEvent("removeRequest", data);
         }},
        {"AcceptTableJoinRequest",
         [](GS& gs, const Json&, const Json& data, const QString&) {
             if (GS::STRING_ParseAndGetValue(data, "type", "") != "Reject") {
                 UiHooks::showBusy(10);
                 Json req = Json::object();
                 req["code"] = ss(GS::STRING_ParseAndGetValue(data, "privateTableCode", ""));
                 req["game"] = "ludo";
                 gs.SocketHandler_OnSocketEmit("joinPrivateTable", req);
             }
             UiHooks::screenEvent("AcceptTableJoinRequest", data);
         }},
        {"collectBonus",
         [](GS&, const Json&, const Json& data, const QString&) {
             const int amount = GS::INT_ParseAndGetValue(data, "bonus", 0);
             if (amount < 1) return;
             UiHooks::bonusFlight(amount, GS::STRING_ParseAndGetValue(data, "type", "") == "chips");
         }},
        {"changeProfile",
         [](GS& gs, const Json&, const Json& data, const QString&) {
             UiHooks::toast("Profile update successfully", 2);
             gs._myDetail.profilePicUrl = GS::STRING_ParseAndGetValue(data, "pp", "");
             Prefs::get().setString("gpp", gs._myDetail.profilePicUrl);
             UiHooks::refreshHeader();
         }},
        {"userProfile",
         [](GS&, const Json&, const Json& data, const QString&) {
             UiHooks::hideBusy();
             UiHooks::screenEvent("userProfile", data);
         }},
        {"cancelWithdrawReuest", [](GS&, const Json&, const Json&, const QString& m) { alertWithMessage(m); }},
        {"manualWithdrawReq",
         [](GS&, const Json&, const Json& data, const QString&) {
             UiHooks::screenEvent("manualWithdrawReq", data);
             UiHooks::alert("Request placed successfully", "Alert");
         }},
        {"addBankDetails",
         [](GS& gs, const Json&, const Json& data, const QString& m) {
             if (has(data, "bankDetails")) gs._myBankDetails = data["bankDetails"];
             UiHooks::screenEvent("addBankDetails", data);
             alertWithMessage(m);
         }},
        {"placeWithdrawReuest",
         [](GS&, const Json&, const Json& data, const QString& m) {
             UiHooks::screenEvent("placeWithdrawReuest", data);
             alertWithMessage(m);
         }},
        {"checkActivePaymentMethod",
         [](GS&, const Json&, const Json& data, const QString&) {
             if (GS::STRING_ParseAndGetValue(data, "method", "") == "merchantUpi" &&
                 GS::STRING_ParseAndGetValue(data, "merchantUPI", "").isEmpty()) {
                 UiHooks::alert("Internal Error, Please Try After Some Time!", "Alert");
                 return;
             }
             UiHooks::screenEvent("checkActivePaymentMethod", data);
         }},
        {"saveTransactionData",
         [](GS&, const Json&, const Json& data, const QString&) {
             UiHooks::showBusy(10);
             UiHooks::screenEvent("saveTransactionData", data);
         }},
        {"AMTA",
         [](GS&, const Json&, const Json& data, const QString& m) {
             UiHooks::screenEvent("AMTA", data);
             alertWithMessage(m);
         }},
        {"manualDeposit",
         [](GS&, const Json&, const Json& data, const QString&) {
             UiHooks::screenEvent("manualDeposit", data);
             UiHooks::alert("Request placed successfully", "Alert");
         }},
        {"transferCashToFriend",
         [](GS&, const Json&, const Json& data, const QString& m) {
             alertWithMessage(m);
             UiHooks::screenEvent("transferCashToFriend", data);
         }},
        {"validateReferralCode",
         [](GS&, const Json&, const Json& data, const QString& m) {
             alertWithMessage(m);
             if (GS::BOOL_ParseAndGetValue(data, "isValid", false)) UiHooks::screenEvent("validateReferralCode", data);
         }},
    };
    return t;
}

// Events whose whole handling belongs to a screen: handed on by name.
const char* const kScreenEvents[] = {
    "generateOtp", "verifyOtp", "UMP", "addBuddyReq", "inviteWatchingModeUser", "buddyList", "buddyNotification",
    "leaderBoardForGame", "getNotificationData", "getVideoLink", "getPlayGroundTableList", "pushLiveGameRoom",
    "popLiveGameRoom", "getTableJoinRequests", "getLiveGameRoom", "updateLiveGameRoom",
    "playWithFriendsGameHistory", "getCompleteGameHistory", "sendMsg", "chatHistory", "userDepositHistory",
    "userWithdrawalHistory", "cashTransferHistory", "userBankDetails", "verifyAdhaar",
};
}  // namespace

bool GS::isKnownEvent(const QString& en) {
    if (table().count(en.toStdString())) return true;
    for (const char* e : kScreenEvents)
        if (en == QLatin1String(e)) return true;
    return false;
}

void GS::SocketHandler_OnSocketResponse(const Json& obj) {
    const QString en = STRING_ParseAndGetValue(obj, "en", "");
    const QString game = STRING_ParseAndGetValue(obj, "game", "");
    const bool failed = !obj.is_object() || !obj.contains("status") || STRING_ParseAndGetValue(obj, "status", "") == "error";
    const QString message = STRING_ParseAndGetValue(obj, "message", "Nil");

    if (en == "RJT") isRejoin = false;
    if (!SkipLoaderEvents.contains(en)) UiHooks::hideBusy();

    if (failed) {
        ScreenBus::raiseError(en, message, obj);
        onErrorReply(en, message);
        return;
    }
    const Json data = obj.is_object() && obj.contains("data") ? obj["data"] : Json();
    if (game == "SnakesAndLadders" || game == "ludo") {
        if (!ScreenBus::raiseTable(game, obj)) UiHooks::tableMessage(game, obj);
        _gameName = game;
        return;
    }
    // The core's own part first, then every screen that listens.
    auto it = table().find(en.toStdString());
    if (it != table().end() && it->second) it->second(*this, obj, data, message);
    ScreenBus::raise(en, data, obj);
    if (it != table().end()) return;
    for (const char* e : kScreenEvents)
        if (en == QLatin1String(e)) {
            UiHooks::screenEvent(en, data);
            return;
        }
}

void GS::onErrorReply(const QString& en, const QString& message) {
    if (en == "GAME_LOGIN") UiHooks::logOut();
    UiHooks::closeAlert();
    if (en == "GT" || en == "createPrivateTable") {
        if (message.contains("no enough")) {
            if (!ScreenRegistry::open("FreeChips")) UiHooks::openFreeChips();
            return;
        }
        UiHooks::alert(message, "Notice!");
        return;
    }
    UiHooks::alert(message, "Alert");
}

void GS::onLoginReply(const Json& env, const Json& data) {
    if (isMusic) UiHooks::startMusic();
    UiHooks::closeRegister();
    UiHooks::hideSplash();
    isSocketDisconnect = false;
    onceTry = false;
    isReloginCalled = false;
    _tmpToken = STRING_ParseAndGetValue(env, "token", "");

    _myDetail._id = STRING_ParseAndGetValue(data, "_id", "");
    _myDetail.username = STRING_ParseAndGetValue(data, "userName", "");
    _myDetail.email = STRING_ParseAndGetValue(data, "email", "");
    _myDetail.chips = DOUBLE_ParseAndGetValue(data, "chips", 0);
    _myDetail.cash = DOUBLE_ParseAndGetValue(data, "cash", 0);
    _myDetail.winnCash = DOUBLE_ParseAndGetValue(data, "winnCash", 0);
    _myDetail.diamond = DOUBLE_ParseAndGetValue(data, "diamond", 0);
    _myDetail.profilePicUrl = STRING_ParseAndGetValue(data, "pp", "");
    _myDetail.mobile = STRING_ParseAndGetValue(data, "mobile", "");
    _myDetail.countryCode = STRING_ParseAndGetValue(data, "countryCode", "");
    if (data.is_object() && data.contains("bankDetails")) _myBankDetails = data["bankDetails"];
    _myDetail.fb_id = STRING_ParseAndGetValue(data, "fid", "");
    referalCode = STRING_ParseAndGetValue(data, "referralCode", "");
    isNew = BOOL_ParseAndGetValue(data, "new", false);

    auto& p = Prefs::get();
    p.setString("referralCode", referalCode);
    p.setString("userName", _myDetail.username);
    p.setString("chips", FormatNumber(_myDetail.chips));
    p.setString("cash", FormatNumber(_myDetail.cash));
    p.setString("diamond", FormatNumber(_myDetail.diamond));
    p.setString("mobile", _myDetail.mobile);
    p.setString("countryCode", _myDetail.countryCode);

    day_bonus_time = DOUBLE_ParseAndGetValue(data, "day_bonus_time", 86400);
    startDayBonusTimer();
    if (data.is_object() && data.contains("bonus")) {
        const Json& b = data["bonus"];
        isDailyBonus = true;
        total_chips = DOUBLE_ParseAndGetValue(b, "total_chips", 0);
        bonus_index = INT_ParseAndGetValue(b, "bonus_index", 0);
        DAY_BONUS = DOUBLE_ParseAndGetValue(b, "day_bonus", 0);
        DAY = DOUBLE_ParseAndGetValue(b, "day", 0);
    }
    _gameWon = data.is_object() && data.contains("classicStatus")
                   ? DOUBLE_ParseAndGetValue(data["classicStatus"], "gameWon", 0)
                   : 0;
    lastMedal = currentMedal = getLevel(_gameWon);

    const QString ult = STRING_ParseAndGetValue(data, "ult", "");
    session = ult == "fb" ? GameSession::fb : ult == "gmail" ? GameSession::gmail
                                          : ult == "apple"   ? GameSession::apple
                                                             : GameSession::Guest;
    p.setInt("session", int(session));

    const QString tbid = STRING_ParseAndGetValue(data, "tbid", "");
    if (!tbid.isEmpty()) {
        isFromSplash = false;
        isRejoin = true;
        Json rjt = Json::object();
        rjt["_id"] = ss(_myDetail._id);
        rjt["tbid"] = ss(tbid);
        SocketHandler_OnSocketEmit("RJT", rjt);
    }
    UiHooks::refreshHeader();
    UiHooks::loadSuccessDashboard();
    SocketHandler_OnSocketEmit("getLiveUserCountFromDB", Json::array());
}

void GS::onCashPush(const Json& data) {
    if (has(data, "cash")) _myDetail.cash = DOUBLE_ParseAndGetValue(data, "cash", 0);
    UiHooks::refreshHeader();
    const QString type = STRING_ParseAndGetValue(data, "type", "");
    const double action = DOUBLE_ParseAndGetValue(data, "actionCash", 0);
    if (type == "Deposit")
        UiHooks::alert("You have successfully added ₹" + FormatNumber(action) + " to your wallet", "Alert");
    if (type == "userWinner" || type == "Withdrawal" || type == "TransferToFriend") _myDetail.winnCash += action;
    UiHooks::screenEvent("UCash", data);
}

void GS::onBlocked(const QString& message) {
    UiHooks::leaveTablesForBlock();
    if (UiHooks::blockNoticeOpen()) return;
    onceTry = true;
    if (SocketHandler::Inst) {
        SocketHandler::Inst->isBlocked = true;
        SocketHandler::Inst->CloseSoft();
    }
    UiHooks::showBlockNotice(message, "Blocked");
}

void GS::onForcedLogout(const Json& env) {
    UiHooks::alert(STRING_ParseAndGetValue(env, "message", ""), "Alert");
    UiHooks::closeSetting();
    UiHooks::openScreen("LoginUI");
    // Clear what logout clears: keeping "session" and "mobile" would sign the
    // player straight back in at the next launch.
    auto& p = Prefs::get();
    p.deleteKey("remember");
    p.setInt("session", 0);
    p.deleteKey("mobile");
    session = GameSession::None;
    p.save();
    if (SocketHandler::Inst) SocketHandler::Inst->CloseSoft();
}
