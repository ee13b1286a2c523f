#include "snakes_ladders/SnakeLadderRecords.h"

#include "core/GS.h"

TableInfo::TableInfo(const Json& d) {
    _id = GS::STRING_ParseAndGetValue(d, "_id", "");
    _minPoint = GS::INT_ParseAndGetValue(d, "minPoint", -100);
    _maxPoint = GS::INT_ParseAndGetValue(d, "maxPoint", 100);
    // Only two- and four-seat layouts exist; any other count is drawn as four.
    maxSeat = GS::INT_ParseAndGetValue(d, "ms", 4) == 2 ? 2 : 4;
    minSeat = GS::INT_ParseAndGetValue(d, "mins", 2);
    round = GS::INT_ParseAndGetValue(d, "round", 1);
    isPrivate = GS::INT_ParseAndGetValue(d, "_ip", 0) == 1;
    isPractice = GS::BOOL_ParseAndGetValue(d, "isPractice", false);
    boot_amount = GS::DOUBLE_ParseAndGetValue(d, "bv", 10);
}
