#include "core/UiHooks.h"

#include <QDebug>

#include "account/BlockUserAlert.h"
#include "account/LoginUI.h"
#include "account/SettingUI.h"
#include "account/SigninUI.h"
#include "core/AlertUI.h"
#include "core/AudioFX.h"
#include "core/GS.h"
#include "core/PreLoader.h"
#include "core/TableScreens.h"
#include "lobby/DashboardUI.h"
#include "lobby/WagerUI.h"
#include "ludo_online/DiceScript.h"
#include "ludo_online/Ludo_ServerEvents.h"
#include "ludo_online/ChatUI.h"
#include "ludo_online/Ludo_WinUI.h"
#include "ludo_offline/LudoOffline_PlayUI.h"
#include "core/MainWindow.h"

// Each screen fills its own calls here as it lands.
namespace UiHooks {
void alert(const QString& message, const QString& title) {
    if (AlertUI::Inst) AlertUI::Inst->InitAlert(message, title);
    else qInfo().noquote() << "alert:" << title << message;
}
void closeAlert() {
    if (AlertUI::Inst) AlertUI::Inst->CloseAlert();
}
void toast(const QString& message, double duration) { GS::ShowToastMsg(message, int(duration)); }
void showBusy(double seconds) {
    if (PreLoader::Inst) PreLoader::Inst->EnablePreloader("", seconds);
}
void hideBusy() {
    if (PreLoader::Inst) PreLoader::Inst->DisablePreloader();
}
void openScreen(const QString& name) { GS::OpenScreenUI(name); }
void startMusic() {
    if (GS::Inst && GS::Inst->BgSfx && GS::Inst->isMusic) GS::Inst->BgSfx->Play();
}

void logOut() { SettingUI::LogOut(); }
void hideSplash() {
    if (LoginUI::Inst) LoginUI::Inst->HideSplash();
}
void closeRegister() {}
void closeSetting() {
    if (SettingUI::Inst) SettingUI::Inst->CloseSetting();
}
void loadSuccessDashboard() {
    if (LoginUI::Inst) {
        LoginUI::Inst->LoadSuccessDashboard();
        return;
    }
    hideBusy();
    openScreen("Dashboard");
}
bool blockNoticeOpen() { return !BlockUserAlert::Inst.isNull(); }
void showBlockNotice(const QString& message, const QString& title) { BlockUserAlert::Show(message, title); }

void refreshHeader() {
    if (DashboardUI::Inst) DashboardUI::Inst->DashboardDataUI();
}
void playerCounts() {
    if (DashboardUI::Inst) DashboardUI::Inst->PlayerCounts();
    if (WagerUI::Inst) WagerUI::Inst->PlayerCounts();
}
void bonusFlight(int amount, bool isChips) {
    if (DashboardUI::Inst) DashboardUI::Inst->PathAnimation(amount, isChips);
}
// The free-chips popup is not built yet: say why the table could not be joined.
void openFreeChips() { toast("Not enough chips for this table", 2); }
void freeChipsBalance(double) {}

void tableMessage(const QString& game, const Json& envelope) {
    if (game == "ludo" && Ludo_ServerEvents::Inst) Ludo_ServerEvents::Inst->SocketHandler_OnSocketResponse(envelope);
}
void reRollDiamonds(double diamonds) {
    if (Ludo_ReRotateDice::Inst) Ludo_ReRotateDice::Inst->setDiamonds(diamonds);
}
void leaveTablesForBlock() {
    // An online table is left before the link closes, so the request still goes out;
    // the table screen itself returns to the dashboard when it hears the block.
    // The offline table answers a block by opening its menu, as its back button does.
    const bool online = TableScreens::ask(TableScreens::ludoTableOpen) || TableScreens::ask(TableScreens::snakeTableOpen);
    if (online && GS::Inst) GS::Inst->SocketHandler_OnSocketEmit("leaveTable", Json::object());
    if (!online && LudoOffline_PlayUI::Inst) LudoOffline_PlayUI::Inst->OnUIClick("back");
}

void screenEvent(const QString& en, const Json& data) {
    if (en == "generateOtp" || en == "verifyOtp" || en == "validateReferralCode") {
        SigninUI* signin = SigninUI::Inst;
        if (!signin) return;
        if (en == "generateOtp")
            signin->OnGenerateOtpReply(data);
        else if (en == "verifyOtp")
            signin->OnVerifyOtpReply(data);
        else
            signin->OnValidatedCode(data);
        return;
    }
    // table chat
    if (en == "sendMsg") return ChatUI::Current()->RefreshScroll(data);
    if (en == "chatHistory") return ChatUI::Current()->SetHistory(data);
    // a past Ludo match from the game history
    if (en == "getCompleteGameHistory" && GS::STRING_ParseAndGetValue(data, "game", "") == "ludo") {
        if (Ludo_WinUI::Inst) return;
        Ludo_WinUI::Create(MainWindow::lobbyLayer(), GS::INT_ParseAndGetValue(data, "ms", 0))->OpenWinUI(data, true);
        return;
    }
}
}  // namespace UiHooks
