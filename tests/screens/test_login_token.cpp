// The token the server issues at a sign-in: kept, sent back by the
// remembered sign-in of a later run, and forgotten at logout.
#include <QLabel>

#include "AccountFixture.h"
#include "platform/Engine.h"
#include "platform/SecretStore.h"

namespace {
// The token of the last "GAME_LOGIN" envelope sent, or null when none was.
std::optional<std::string> sentLoginToken(const FakeLink& link) {
    std::optional<std::string> token;
    for (const auto& s : link.sent)
        if (s.event == "req" && s.data.is_object() && s.data.value("en", "") == "GAME_LOGIN")
            token = s.data.value("token", "");
    return token;
}
}  // namespace

TEST_F(AccountFixture, TheServersTokenSignsTheRememberedPlayerInAndGoesAtLogout) {
    struct Case {
        const char* name;
        const char* stored;  // what an earlier run kept; null for nothing
        std::string sent;  // the token the remembered sign-in carries
    };
    for (const Case& c : {Case{"a token from an earlier run", "issued-earlier", "issued-earlier"},
                          Case{"no token kept yet", nullptr, ""}}) {
        SCOPED_TRACE(c.name);
        if (c.stored) Secrets::set(Secrets::kLoginToken, c.stored);
        else Secrets::remove(Secrets::kLoginToken);
        startRememberedGuest();
        Engine::get().advance(0.5);
        ASSERT_EQ(sentLoginToken(*link), c.sent);

        // The reply's token replaces the kept one; a reply without one keeps it.
        feed(
            Json::parse(R"({"en":"GAME_LOGIN","status":"success","token":"fresh","data":{"_id":"u1","ult":"guest"}})"));
        EXPECT_EQ(Secrets::get(Secrets::kLoginToken), "fresh");
        feed(Json::parse(R"({"en":"GAME_LOGIN","status":"success","data":{"_id":"u1","ult":"guest"}})"));
        EXPECT_EQ(Secrets::get(Secrets::kLoginToken), "fresh");

        SettingUI::LogOut();
        EXPECT_TRUE(Secrets::get(Secrets::kLoginToken).isEmpty());
    }
}
