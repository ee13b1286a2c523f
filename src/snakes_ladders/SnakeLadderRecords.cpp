#include "snakes_ladders/SnakeLadderRecords.h"

#include "core/GS.h"
#include "core/Read.h"

TableInfo::TableInfo(const Json& d) {
    _id = Read::text(d, "_id", "");
    _minPoint = Read::integer(d, "minPoint", -100);
    _maxPoint = Read::integer(d, "maxPoint", 100);
    // Only two- and four-seat layouts exist; any other count is drawn as four.
    maxSeat = Read::integer(d, "ms", 4) == 2 ? 2 : 4;
    minSeat = Read::integer(d, "mins", 2);
    round = Read::integer(d, "round", 1);
    isPrivate = Read::integer(d, "_ip", 0) == 1;
    isPractice = Read::flag(d, "isPractice", false);
    boot_amount = Read::number(d, "bv", 10);
}
