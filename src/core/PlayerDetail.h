#pragma once
// One player's record: the signed-in player (Session::player()) and seated players.
#include <QString>
#include "platform/Json.h"
#include "platform/Money.h"

struct PlayerDetail {
    QString _id;
    int si = 0;
    QString username;
    QString countryCode = "IN";
    QString referralCode;
    QString email;
    double chips = 0;
    Money::Cash cash;  // the whole rupee balance
    double diamond = 0;
    Money::Cash winnCash;  // the part of it won, which may be withdrawn or sent
    QString profilePicUrl;
    QString fb_id;
    bool isRobo = false;
    QString mobile;
    int TCount = 0;

    static inline const char* kDefaultName = "Player";

    PlayerDetail() = default;
    explicit PlayerDetail(const Json& obj);
};
