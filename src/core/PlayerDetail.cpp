/*
 * Fills a player record from JSON through the defaulting readers, so an absent key never fails;
 * cash, winnCash, diamond, email and fb_id are not read and keep their initial values.
 */
#include "core/PlayerDetail.h"

#include "core/GS.h"
#include "core/Read.h"

PlayerDetail::PlayerDetail(const Json& obj) {
    _id = Read::text(obj, "_id", "");
    si = Read::integer(obj, "si", 0);
    username = Read::text(obj, "name", kDefaultName);
    countryCode = Read::text(obj, "countryCode", "in");
    referralCode = Read::text(obj, "referralCode", "");
    profilePicUrl = Read::text(obj, "pp", "");
    chips = Read::number(obj, "chips", 0);
    isRobo = Read::integer(obj, "isRobot", 0) == 1;
    mobile = Read::text(obj, "mobile", "");
    TCount = Read::integer(obj, "TCount", 0);
}
