#include "core/PlayerDetail.h"

#include "core/GS.h"

PlayerDetail::PlayerDetail(const Json& obj) {
    _id = GS::STRING_ParseAndGetValue(obj, "_id", "");
    si = GS::INT_ParseAndGetValue(obj, "si", 0);
    username = GS::STRING_ParseAndGetValue(obj, "name", kDefaultName);
    countryCode = GS::STRING_ParseAndGetValue(obj, "countryCode", "in");
    referralCode = GS::STRING_ParseAndGetValue(obj, "referralCode", "");
    profilePicUrl = GS::STRING_ParseAndGetValue(obj, "pp", "");
    chips = GS::DOUBLE_ParseAndGetValue(obj, "chips", 0);
    isRobo = GS::INT_ParseAndGetValue(obj, "isRobot", 0) == 1;
    mobile = GS::STRING_ParseAndGetValue(obj, "mobile", "");
    TCount = GS::INT_ParseAndGetValue(obj, "TCount", 0);
}
