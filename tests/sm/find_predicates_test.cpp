/*
 * Checks that findSnapId, findMetaDataId and findMapId, used with std::find_if, select the first
 * element whose snapshot, metadata or map id equals the given value, with negative ids and no
 * match covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/volsnap/FindPredicates.h"

TEST(FindPredicatesSM, MatchTheEntityId) {
    std::vector<SMSnapInfo> snaps(3);
    snaps[0].setSMSnapId(4);
    snaps[1].setSMSnapId(-1);
    snaps[2].setSMSnapId(9);
    // The match at index 1 shows that -1 is compared as an ordinary value, and 5 matches nothing,
    // so find_if returns end.
    EXPECT_EQ(1, std::find_if(snaps.begin(), snaps.end(), findSnapId(-1)) - snaps.begin());
    EXPECT_EQ(snaps.end(), std::find_if(snaps.begin(), snaps.end(), findSnapId(5)));

    std::vector<SMMetaDataInfo> md(2);
    md[1].setMetaDataId(12);
    EXPECT_EQ(1, std::find_if(md.begin(), md.end(), findMetaDataId(12)) - md.begin());

    std::vector<SMVolSnapMapInfo> maps(2);
    maps[0].setSMVolSnapMapId(7);
    EXPECT_EQ(0, std::find_if(maps.begin(), maps.end(), findMapId(7)) - maps.begin());
    // findMapId(0) matches the map at index 1, whose id was never set, so a default-made map reads
    // 0.
    EXPECT_EQ(1, std::find_if(maps.begin(), maps.end(), findMapId(0)) - maps.begin());
}
