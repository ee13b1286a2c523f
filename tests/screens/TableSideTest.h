#pragma once
// A signed-in client on a scripted link, for the table-side screen tests.
#include <gtest/gtest.h>

#include "FakeLink.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "ludo_online/LudoOnlineScreens.h"

struct TableSideTest : ::testing::Test {
    GS gs;
    FakeLink* link = new FakeLink;
    SocketHandler sh{nullptr, link};

    TableSideTest() {
        link->setParent(&sh);
        link->connected = true;
        gs._myDetail._id = "me";
        provideLudoOnlineScreens();
    }
    // The payloads of every request `en` sent so far.
    std::vector<Json> sentData(const QString& en) const {
        std::vector<Json> out;
        for (const auto& s : link->sent)
            if (s.data.value("en", "") == ss(en)) out.push_back(s.data["data"]);
        return out;
    }
    // One server message through the dispatcher.
    void feed(const std::string& en, const std::string& data) {
        gs.SocketHandler_OnSocketResponse(
            Json::parse(R"({"en":")" + en + R"(","status":"success","data":)" + data + "}"));
    }
};
