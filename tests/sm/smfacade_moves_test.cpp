// Moves of the SM entity facades: a moved-from facade is a live one with a
// new facade's values, so its accessors work and it takes assignments.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMSnapShotEngineInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/sm/SMVolumeInfo.h"

namespace {

template <class T>
std::string dumpOf(const T& e) {
    std::string text;
    e.dump(text);
    return text;
}

template <class T>
T marked(const std::string& text) {
    T e;
    e.setReserveFieldStr(text);
    return e;
}

template <class T>
class SMFacadeMovesTest : public ::testing::Test {};

typedef ::testing::Types<SMVolumeInfo, SMSnapInfo, SMMetaDataInfo, SMVolSnapMapInfo, SMControlHostInfo,
                         SMSnapShotEngineInfo>
    Facades;
TYPED_TEST_SUITE(SMFacadeMovesTest, Facades);

TYPED_TEST(SMFacadeMovesTest, MovedFromFacadeIsALiveNewOne) {
    static_assert(std::is_nothrow_move_constructible<TypeParam>::value, "");
    static_assert(std::is_nothrow_move_assignable<TypeParam>::value, "");
    const std::string fresh = dumpOf(TypeParam());

    TypeParam a = marked<TypeParam>("payload");
    const std::string full = dumpOf(a);
    TypeParam b(std::move(a));
    EXPECT_EQ("payload", b.getReserveFieldStr());
    EXPECT_EQ(full, dumpOf(b));
    EXPECT_EQ(fresh, dumpOf(a));
    a.setReserveFieldStr("written");
    EXPECT_EQ("written", a.getReserveFieldStr());
    const TypeParam c = marked<TypeParam>("copied");
    a = c;
    EXPECT_EQ("copied", a.getReserveFieldStr());

    TypeParam d;
    d = std::move(b);
    EXPECT_EQ("payload", d.getReserveFieldStr());
    b = c;
    EXPECT_EQ("copied", b.getReserveFieldStr());
}

TYPED_TEST(SMFacadeMovesTest, ListOperationsKeepEveryValue) {
    std::vector<TypeParam> list;
    std::vector<std::string> expected;
    for (int i = 0; i < 30; ++i) {
        list.push_back(marked<TypeParam>("e" + std::to_string(i)));
        expected.push_back("e" + std::to_string(i));
    }
    const TypeParam inserted = marked<TypeParam>("ins");
    list.insert(list.begin() + 4, 3, inserted);
    expected.insert(expected.begin() + 4, 3, "ins");
    list.erase(list.begin() + 1, list.begin() + 3);
    expected.erase(expected.begin() + 1, expected.begin() + 3);
    ASSERT_EQ(expected.size(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(expected[i], list[i].getReserveFieldStr()) << i;
}

}  // namespace
