#pragma once
// The window with its shared services and the dashboard on its main-screen
// layer, over the scripted link; the player has a name, a code and balances.
#include <QPushButton>

#include "UiFixture.h"
#include "Wire.h"
#include "lobby/DashboardUI.h"
#include "lobby/WagerUI.h"
#include "ludo_offline/OfflineScreens.h"

class LobbyTest : public UiFixture {
protected:
    void SetUp() override {
        GS::setPlatformReachability(true);
        UiFixture::SetUp();
        win->resize(450, 800);
        provideLudoOfflineScreens();
        makeDashboard();
        gs->session().setName("asha verma");
        gs->session().setChips(5000);
        gs->session().setDiamonds(12);
        gs->session().setReferralCode("R7X2");
    }
    void makeDashboard() { dash = new DashboardUI(MainWindow::screensLayer()); }
    void goOffline() {
        GS::setPlatformReachability(false);
        gs->isReachable = false;
    }
    // Payloads of the requests sent under one event name.
    std::vector<Json> sent(const QString& en) const { return wire::sent(*link, en); }
    int requestCount() const { return link->count("req"); }
    static void press(QPushButton* b) {
        ASSERT_NE(b, nullptr);
        b->click();
    }
    QString toastShown() const { return ToastPlugin::ToastHelper::current(); }

    DashboardUI* dash = nullptr;
};
