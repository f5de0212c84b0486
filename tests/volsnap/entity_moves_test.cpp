// Moves of the entity classes: cheap, and a moved-from entity stays a live
// entity that reads, writes and takes assignments like a new one.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/MoveChecks.h"
#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "snapmodel/core/QDSCSIInquiry.h"
#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"

namespace {

using movecheck::marked;

// Renders an entity through its own dump with false as the second argument, so two entities can be
// compared by text. It takes a non-const reference because dump is called on the entity itself.
template <class T>
std::string dumpOf(T& e) {
    std::string text;
    e.dump(text, false);
    return text;
}

// Empty fixture; it exists only so TYPED_TEST_SUITE can run every typed test once for each type in
// Entities.
template <class T>
class EntityMovesTest : public ::testing::Test {};

typedef ::testing::Types<KPVolumeInfo, KPSnapInfo, KPMetaDataInfo, KPMapInfo, KPArrayInfo, KPEngineInfo>
    Entities;
TYPED_TEST_SUITE(EntityMovesTest, Entities);

TYPED_TEST(EntityMovesTest, MovedFromEntityIsALiveNewOne) {
    // The shared move check compares states through dumpOf, so any field that dump prints takes
    // part in the comparison.
    movecheck::expectMovedFromIsALiveNewOne<TypeParam>([](TypeParam& e) { return dumpOf(e); });
    TypeParam blank;
    // A default-constructed entity's dump is the reference for what a new entity looks like.
    const std::string fresh = dumpOf(blank);

    TypeParam b = marked<TypeParam>("copied");
    b = std::move(b);  // moving onto itself keeps the values
    EXPECT_EQ("copied", b.getReserveFieldStr());

    // A released entity moves as a released one.
    TypeParam released = marked<TypeParam>("gone");
    // Releasing the entity before the move checks that a released state carries through move
    // construction. Both the target and the moved-from source must then dump exactly like a blank
    // entity.
    released.release();
    TypeParam taken(std::move(released));
    EXPECT_EQ(fresh, dumpOf(taken));
    EXPECT_EQ(fresh, dumpOf(released));
}

// Growing, inserting (which assigns copies to moved-from places) and erasing
// keep every value where a list of texts keeps it.
TYPED_TEST(EntityMovesTest, ListOperationsKeepEveryValue) {
    std::vector<TypeParam> list;
    std::vector<std::string> expected;
    // The entity list and the text list get the same operations. Forty appends, three inserted at
    // 10, one at 2 and an erase of [5,8) leave 40+3+1-3 = 41 entries in each.
    for (int i = 0; i < 40; ++i) {
        list.push_back(marked<TypeParam>("e" + std::to_string(i)));
        expected.push_back("e" + std::to_string(i));
    }
    const TypeParam inserted = marked<TypeParam>("ins");
    list.insert(list.begin() + 10, 3, inserted);
    expected.insert(expected.begin() + 10, 3, "ins");
    list.insert(list.begin() + 2, marked<TypeParam>("one"));
    expected.insert(expected.begin() + 2, "one");
    list.erase(list.begin() + 5, list.begin() + 8);
    expected.erase(expected.begin() + 5, expected.begin() + 8);
    ASSERT_EQ(expected.size(), list.size());
    // The index is streamed so a failure names the position that went wrong.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(expected[i], list[i].getReserveFieldStr()) << i;
}

TEST(InquiryMovesTest, MovedFromEntryHasAFreshBuffer) {
    static_assert(std::is_nothrow_move_constructible<QDSCSIInquiry>::value, "");
    static_assert(std::is_nothrow_move_assignable<QDSCSIInquiry>::value, "");
    QDSCSIInquiry page;
    page.pageCode = 0x83;
    page.completed = 1;
    page.response[0] = 'A';
    page.ExtendedFields.setExtendedFieldString("k", "v");
    // The buffer address is recorded so the test can show that the move hands the pointer over
    // instead of copying the bytes.
    const unsigned char* buffer = page.response;

    QDSCSIInquiry moved(std::move(page));
    EXPECT_EQ(0x83, moved.pageCode);
    EXPECT_EQ(1, moved.completed);
    EXPECT_EQ(buffer, moved.response);
    EXPECT_TRUE(moved.ExtendedFields.checkExtendedFieldString("k"));

    // The moved-from inquiry must own a new zeroed buffer with completed and extended fields
    // cleared, not a null or shared one.
    ASSERT_NE(nullptr, page.response);
    EXPECT_NE(buffer, page.response);
    EXPECT_EQ(0, page.response[0]);
    EXPECT_EQ(0, page.completed);
    EXPECT_FALSE(page.ExtendedFields.checkExtendedFieldString("k"));
    // Copy assignment into the moved-from object must fill its new buffer, restoring 'A'.
    page = moved;
    EXPECT_EQ('A', page.response[0]);

    std::vector<QDSCSIInquiry> pages(5);
    for (int i = 0; i < 5; ++i) pages[i].pageCode = static_cast<unsigned char>(i);
    // Trace: codes 0,1,2,3,4; inserting two copies at 1 gives 0,0x83,0x83,1,2,3,4; erasing the
    // first gives the six codes listed below.
    pages.insert(pages.begin() + 1, 2, moved);
    pages.erase(pages.begin());
    const unsigned char codes[] = {0x83, 0x83, 1, 2, 3, 4};
    ASSERT_EQ(6u, pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(codes[i], pages[i].pageCode) << i;
}

}  // namespace
