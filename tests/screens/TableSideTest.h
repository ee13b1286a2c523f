#pragma once
// A signed-in client on a scripted link, for the table-side screen tests.
#include <gtest/gtest.h>

#include "CoreLink.h"
#include "Wire.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "ludo_online/LudoOnlineScreens.h"

struct TableSideTest : ::testing::Test, CoreLink {
    TableSideTest() {
        gs.session().setId("me");
        provideLudoOnlineScreens();
    }
    // The payloads of every request `en` sent so far.
    std::vector<Json> sentData(const QString& en) const { return wire::sent(*link, en); }
    // One server message through the dispatcher.
    void feed(const std::string& en, const std::string& data) { wire::feed(wire::envelope(en, Json::parse(data))); }
};
