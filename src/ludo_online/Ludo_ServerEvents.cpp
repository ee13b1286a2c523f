#include "ludo_online/Ludo_ServerEvents.h"

#include "core/GS.h"
#include "ludo_online/LudoBoard.h"

Ludo_ServerEvents::Ludo_ServerEvents(QObject* parent) : QObject(parent) { Inst = this; }

Ludo_ServerEvents::~Ludo_ServerEvents() = default;

bool Ludo_ServerEvents::IsPointInRT(const BoardCell* a, const BoardCell* b) { return LudoGeometry::samePlace(a, b); }

LudoPlayerInformation* Ludo_ServerEvents::storedPlayer(const QString& id) {
    for (auto& p : ludoplayerInfoList)
        if (p._id == id) return &p;
    return nullptr;
}

void Ludo_ServerEvents::updateStoredChips(const QString& id, double chips) {
    for (auto& p : ludoplayerInfoList)
        if (p._id == id) p.data["chips"] = chips;
}

void Ludo_ServerEvents::SocketHandler_OnSocketResponse(const Json& obj) {
    if (GS::STRING_ParseAndGetValue(obj, "game", "") != "ludo") return;
    const QString en = GS::STRING_ParseAndGetValue(obj, "en", "");
    static const Json empty = Json::object();
    const Json& data = obj.is_object() && obj.contains("data") && obj["data"].is_object() ? obj["data"] : empty;
    if (en == "GT") onGT(data);
    else if (en == "JT") onJT(data);
}

void Ludo_ServerEvents::onGT(const Json& data) {
    L_Table = L_TableDetail(data);
    ludoplayerInfoList.clear();
    privateTableCode = GS::STRING_ParseAndGetValue(data, "privateTableCode", "");
    _isPrivate = GS::INT_ParseAndGetValue(data, "_ip", 0) == 1;
    _gameTimer = GS::INT_ParseAndGetValue(data, "gameTimer", 0);
    _isCreator = _isPrivateTableCreator = false;
    if (data.contains("creatore") && data["creatore"].is_object()) {
        const Json& c = data["creatore"];
        _isPrivateTableCreator = GS::Inst && GS::STRING_ParseAndGetValue(c, "_id", "") == GS::Inst->_myDetail._id;
        _privateTableCreatorName = GS::STRING_ParseAndGetValue(c, "userName", "");
        _isCreator = _isPrivateTableCreator;
    }
    if (GS::Inst) GS::Inst->_myDetail.si = 0;
    if (data.contains("pi") && data["pi"].is_array())
        for (const auto& item : data["pi"]) {
            if (!item.is_object() || !item.contains("si")) continue;
            ludoplayerInfoList.emplace_back(item);
            if (GS::Inst && GS::STRING_ParseAndGetValue(item, "_id", "") == GS::Inst->_myDetail._id)
                GS::Inst->_myDetail.si = GS::INT_ParseAndGetValue(item, "si", 0);
        }
}

void Ludo_ServerEvents::onJT(const Json&) {}
void Ludo_ServerEvents::onRTS(const Json&) {}
void Ludo_ServerEvents::onCBV(const Json&) {}
void Ludo_ServerEvents::onGameStart() {}
void Ludo_ServerEvents::onAD(const Json&) {}
void Ludo_ServerEvents::onRD(const Json&) {}
void Ludo_ServerEvents::onTUT(const Json&) {}
void Ludo_ServerEvents::onLeaveTable(const Json&) {}
void Ludo_ServerEvents::onLeaveUserFromTb() {}
void Ludo_ServerEvents::startGameClock(double) {}
