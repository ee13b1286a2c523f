#pragma once
// A dashboard in a 450 x 800 host over a scripted link that records requests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "core/GS.h"
#include "core/SocketHandler.h"
#include "lobby/DashboardUI.h"
#include "lobby/WagerUI.h"
#include "platform/Engine.h"
#include "platform/SocketIOClient.h"

class LobbyLink : public SocketIOClient {
public:
    bool connected = true;
    std::vector<Json> requests;  // envelopes of "req"
    bool isConnected() const override { return connected; }
    bool isClosed() const override { return false; }
    void open() override {}
    void close() override { connected = false; }
    void closeSoft() override {}
    void emitEvent(const QString& name, const Json& data) override {
        if (connected && name == "req") requests.push_back(data);
    }
    void on(const QString&, std::function<void(const Json&)>) override {}

    std::vector<Json> sent(const QString& en) const {
        std::vector<Json> out;
        for (const auto& r : requests)
            if (r.value("en", "") == ss(en)) out.push_back(r.value("data", Json()));
        return out;
    }
};

class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override {
        GS::setPlatformReachability(true);
        gs = std::make_unique<GS>();
        link = new LobbyLink;
        socket = std::make_unique<SocketHandler>(nullptr, link);
        link->setParent(socket.get());
        host = std::make_unique<QWidget>();
        host->resize(450, 800);
        dash = new DashboardUI(host.get());
        dash->setGeometry(host->rect());
        host->show();
        gs->_myDetail.username = "asha verma";
        gs->_myDetail.chips = 5000;
        gs->_myDetail.diamond = 12;
        gs->referalCode = "R7X2";
    }
    void TearDown() override {
        host.reset();
        socket.reset();
        gs.reset();
        GS::setPlatformReachability(std::nullopt);
        DashboardUI::screenOpeners.clear();
    }
    void goOffline() {
        GS::setPlatformReachability(false);
        gs->isReachable = false;
    }
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static void press(QPushButton* b) {
        ASSERT_NE(b, nullptr);
        b->click();
    }

    std::unique_ptr<GS> gs;
    std::unique_ptr<SocketHandler> socket;
    LobbyLink* link = nullptr;
    std::unique_ptr<QWidget> host;
    DashboardUI* dash = nullptr;
};
