/*
 * Connects server replies and screen keys to the account popups. A profile opens in two steps:
 * askProfile sends the request, and the "userProfile" reply comes back through ScreenBus to
 * OpenProfile, which picks the popup.
 */
#include "account/AccountScreens.h"

#include "account/BlockUserAlert.h"
#include "account/LoginUI.h"
#include "account/OppProfileUI.h"
#include "account/PasswordForms.h"
#include "account/ProfileUI.h"
#include "account/SupportPopup.h"
#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Read.h"
#include "core/ScreenBus.h"
#include "core/ScreenRegistry.h"
#include "core/UiServices.h"

namespace AccountScreens {
void askProfile(const QString& userId) {
    // An empty id returns before the busy overlay goes up, since no reply would follow.
    if (userId.isEmpty()) return;
    Ui::showBusy(10);
    Json d = Json::object();
    d["userId"] = ss(userId);
    Ui::send("userProfile", d);
}

void OpenProfile(const Json& data) {
    const bool atTable = ScreenRegistry::ask("ludoTableOpen") || ScreenRegistry::ask("snakeTableOpen");
    QWidget* parent = atTable ? MainWindow::tableLayer() : MainWindow::lobbyLayer();
    const QString id = Read::text(data, "_id", "");
    const bool inLobby = GS::Inst && GS::Inst->session().state() == UIState::Dashboard && !atTable;
    // All three conditions must hold for the own profile. The player's own id at an open table, or
    // a reply without "_id", goes to OppProfileUI below.
    if (!id.isEmpty() && id == Ui::myId() && inLobby) {
        // A popup that is fading out counts as absent, so the data goes into a new one rather than
        // one about to vanish.
        ProfileUI* p = ProfileUI::Inst && !ProfileUI::Inst->isClosing() ? ProfileUI::Inst.data() : nullptr;
        if (!p) {
            p = new ProfileUI(parent);
            p->open();
        }
        p->Init(data);
        return;
    }
    OppProfileUI* o = OppProfileUI::Inst && !OppProfileUI::Inst->isClosing() ? OppProfileUI::Inst.data() : nullptr;
    if (!o) o = new OppProfileUI(parent);
    o->Init(data);
}
}  // namespace AccountScreens

void provideAccountScreens() {
    // A blocked account gets its notice whichever screen shows; a second block keeps the first notice.
    ScreenBus::on(nullptr, "BlockUserByAdmin", [](const Json&, const Json& envelope) {
        // The message is read from the envelope, the handler's second argument, not from the data.
        BlockUserAlert::Show(Read::text(envelope, "message", "Nil"), "Blocked");
    });
    ScreenRegistry::provide("profile", [](const Json&) {
        if (ProfileUI::Inst && !ProfileUI::Inst->isClosing()) return;
        AccountScreens::askProfile(Ui::myId());
    });
    ScreenRegistry::provide("oppProfile",
                            [](const Json& args) { AccountScreens::askProfile(Read::text(args, "userId", "")); });
    ScreenRegistry::provide("support", [](const Json&) { SupportPopup::Open(MainWindow::lobbyLayer()); });
    ScreenRegistry::provide("contactUs", [](const Json&) { ContactUs::Open(MainWindow::lobbyLayer()); });
    // Evaluated when the form is opened, not when it is registered: the login screen is the parent
    // if it exists then, otherwise the lobby layer.
    const auto form = [] { return LoginUI::Inst ? static_cast<QWidget*>(LoginUI::Inst) : MainWindow::lobbyLayer(); };
    ScreenRegistry::provide("forgotPassword", [form](const Json&) { ForgotPassword::Open(form()); });
    ScreenRegistry::provide("changePassword", [](const Json&) { ChangePasswordUI::Open(MainWindow::lobbyLayer()); });
    // Every profile reply opens a popup, so the handler lives for the whole run.
    ScreenBus::on(nullptr, "userProfile", [](const Json& data, const Json&) { AccountScreens::OpenProfile(data); });
}
