#pragma once
// The window with its shared services and the dashboard on its main-screen
// layer, over the scripted link; the player has a name, a code and balances.
#include <QPushButton>

#include "UiFixture.h"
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
        gs->_myDetail.username = "asha verma";
        gs->_myDetail.chips = 5000;
        gs->_myDetail.diamond = 12;
        gs->referalCode = "R7X2";
    }
    void TearDown() override {
        UiFixture::TearDown();
        GS::setPlatformReachability(std::nullopt);
    }
    void makeDashboard() { dash = new DashboardUI(MainWindow::screensLayer()); }
    void goOffline() {
        GS::setPlatformReachability(false);
        gs->isReachable = false;
    }
    // Payloads of the requests sent under one event name.
    std::vector<Json> sent(const QString& en) const {
        std::vector<Json> out;
        for (const auto& s : link->sent)
            if (s.event == "req" && s.data.value("en", "") == ss(en)) out.push_back(s.data.value("data", Json()));
        return out;
    }
    int requestCount() const { return link->count("req"); }
    static void press(QPushButton* b) {
        ASSERT_NE(b, nullptr);
        b->click();
    }
    QString toastShown() const { return ToastPlugin::ToastHelper::current(); }

    DashboardUI* dash = nullptr;
};
