// Moves of the SM entity facades: a moved-from facade is a live one with a
// new facade's values, so its accessors work and it takes assignments.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/MoveChecks.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMSnapShotEngineInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/sm/SMVolumeInfo.h"

namespace {

using movecheck::marked;

// Returns the text the entity's own dump writes, so every facade type can be compared through one
// function.
template <class T>
std::string dumpOf(const T& e) {
    std::string text;
    e.dump(text);
    return text;
}

template <class T>
class SMFacadeMovesTest : public ::testing::Test {};

typedef ::testing::Types<SMVolumeInfo, SMSnapInfo, SMMetaDataInfo, SMVolSnapMapInfo, SMControlHostInfo,
                         SMSnapShotEngineInfo>
    Facades;
TYPED_TEST_SUITE(SMFacadeMovesTest, Facades);

TYPED_TEST(SMFacadeMovesTest, MovedFromFacadeIsALiveNewOne) {
    // dumpOf is how the check reads each object's state, the moved-from one included.
    movecheck::expectMovedFromIsALiveNewOne<TypeParam>([](const TypeParam& e) { return dumpOf(e); });
}

TYPED_TEST(SMFacadeMovesTest, ListOperationsKeepEveryValue) {
    std::vector<TypeParam> list;
    std::vector<std::string> expected;
    // Thirty entities, each marked with its own text, so the vector's regrowth relocates them
    // several times; the string vector mirrors every step.
    for (int i = 0; i < 30; ++i) {
        list.push_back(marked<TypeParam>("e" + std::to_string(i)));
        expected.push_back("e" + std::to_string(i));
    }
    const TypeParam inserted = marked<TypeParam>("ins");
    // Three copies of one entity go in at index 4, then indexes 1 and 2 are erased and the rest
    // shift down: e0 e3 ins ins ins e4 … with 31 entries in all.
    list.insert(list.begin() + 4, 3, inserted);
    expected.insert(expected.begin() + 4, 3, "ins");
    list.erase(list.begin() + 1, list.begin() + 3);
    expected.erase(expected.begin() + 1, expected.begin() + 3);
    ASSERT_EQ(expected.size(), list.size());
    // The expectations take the text given to marked to come back through getReserveFieldStr.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(expected[i], list[i].getReserveFieldStr()) << i;
}

}  // namespace
