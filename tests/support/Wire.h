#pragma once
// Server messages as the dispatcher receives them, and the requests the
// client sent, for every suite.
#include <string>
#include <vector>

#include "FakeLink.h"
#include "core/GS.h"
#include "platform/Json.h"

namespace wire {
// A reply envelope: "en", "game" when given, "status", "data".
inline Json envelope(const std::string& en, const Json& data, const char* game = nullptr,
                     const char* status = "success") {
    Json e = {{"en", en}};
    if (game) e["game"] = game;
    e["status"] = status;
    e["data"] = data;
    return e;
}
// One message through the dispatcher, as the link delivers it.
inline void feed(const Json& env) {
    if (GS::Inst) GS::Inst->SocketHandler_OnSocketResponse(env);
}
inline void feed(const char* envelopeText) { feed(Json::parse(envelopeText)); }
// The payloads of every request `en` sent on the scripted link so far.
inline std::vector<Json> sent(const FakeLink& link, const QString& en) {
    std::vector<Json> out;
    for (const auto& s : link.sent)
        if (s.event == "req" && s.data.is_object() && s.data.value("en", "") == en.toStdString())
            out.push_back(s.data.value("data", Json()));
    return out;
}
}  // namespace wire
