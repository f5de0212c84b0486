// The array-family tree: families, arrays, pools, volumes, LUNs, mount blocks.
#include <gtest/gtest.h>

#include "SProvTestSupport.h"

using namespace sprovtest;

// Fills a whole family tree and checks a few values at each depth. It then reads the tree back,
// fills again from the copy, releases both structures and checks that the release empties the top
// level.
TEST(SProvTree, FamilyRoundTripCarriesTheWholeTree) {
    SProvArrayFamilyInfo family = makeFamily(3);
    auto w = zeroed<MM_SProvArrayFamilyInfo>();
    ASSERT_EQ(0, family.fillXDRStruct(w));

    // Spot checks down the tree, at the places the layout gives.
    ASSERT_EQ(2u, w.ArrayListCount);
    EXPECT_STREQ("family-text1-3", w.Text1);
    EXPECT_STREQ("family-text2-3", w.Text2);
    // The path goes to the second array, that array's only pool, the pool's first volume and that
    // volume's second LUN. This reaches the mount block four levels below the family.
    const MM_SProvArrayInfo& array = w.ArrayList[1];
    EXPECT_EQ(33, array.Number1);
    EXPECT_EQ(0, array.ReservedSlot);
    EXPECT_EQ(34, array.Number2);
    ASSERT_EQ(1u, array.StoragePoolListCount);
    const MM_SProvStoragePoolInfo& pool = array.StoragePoolList[0];
    ASSERT_EQ(2u, pool.ArrayVolumeListCount);
    const MM_SProvArrayVolumeInfo& volume = pool.ArrayVolumeList[0];
    ASSERT_EQ(2u, volume.LUNListCount);
    const MM_SProvLUNInfo& lun = volume.LUNList[1];
    EXPECT_EQ(32111, lun.LUNId);
    EXPECT_STREQ("mount-3211100", lun.MountLUN.Text);
    EXPECT_STREQ("mount-error-3211100", lun.MountLUN.ErrorString);
    EXPECT_STREQ("lun-error-32111", lun.ErrorString);

    // Construction from the wire structure reads it back. describe covers every member, so any
    // value lost on the way fails the comparison.
    SProvArrayFamilyInfo back(w);
    EXPECT_EQ(describe(family), describe(back));

    // Filling again from the copy gives the same tree.
    auto w2 = zeroed<MM_SProvArrayFamilyInfo>();
    ASSERT_EQ(0, back.fillXDRStruct(w2));
    EXPECT_EQ(describe(family), describe(SProvArrayFamilyInfo(w2)));

    // Each structure is released once here. The release at the end runs on w a second time and
    // must do nothing.
    MMMsgSProvWrapper::freeXDRStruct(w);
    MMMsgSProvWrapper::freeXDRStruct(w2);
    EXPECT_EQ(0u, w.ArrayListCount);
    EXPECT_EQ(nullptr, w.ArrayList);
    EXPECT_EQ(nullptr, w.Text1);
    EXPECT_EQ(nullptr, w.Text2);
    EXPECT_EQ(nullptr, w.ErrorString);
    EXPECT_EQ(nullptr, w.Reserve.ReserveFieldStr);
    MMMsgSProvWrapper::freeXDRStruct(w);
}

TEST(SProvTree, VolumeWithThreeLUNsKeepsMountBlocks) {
    SProvArrayVolumeInfo volume = makeVolume(8, 3);
    auto w = zeroed<MM_SProvArrayVolumeInfo>();
    ASSERT_EQ(0, volume.fillXDRStruct(w));
    // The record read from the first fill is filled again, and the loop compares each LUN's mount
    // block across both fills, so a block dropped on read would show up.
    SProvArrayVolumeInfo read(w);
    auto w2 = zeroed<MM_SProvArrayVolumeInfo>();
    ASSERT_EQ(0, read.fillXDRStruct(w2));
    ASSERT_EQ(3u, w2.LUNListCount);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(w.LUNList[i].MountLUN.Text, w2.LUNList[i].MountLUN.Text);
        EXPECT_EQ(w.LUNList[i].MountLUN.Number7, w2.LUNList[i].MountLUN.Number7);
    }
    EXPECT_EQ(describe(volume), describe(read));
    MMMsgSProvWrapper::freeXDRStruct(w);
    MMMsgSProvWrapper::freeXDRStruct(w2);
}

TEST(SProvTree, LUNInitKeepsMountBlockWhileAssignmentReplacesIt) {
    SProvLUNInfo lun = makeLUN(4);
    // As the checks show, init clears the id and error text but keeps the mount block and reserve
    // that makeLUN(4) built.
    lun.init();
    EXPECT_EQ(0, lun.LUNId);
    EXPECT_EQ("", lun.ErrorString);
    EXPECT_EQ(describe(makeMount(400)), describe(lun.MountLUN));
    EXPECT_EQ(describe(makeReserve(4000)), describe(lun.Reserve));

    SProvLUNInfo other = makeLUN(5);
    // Assignment, unlike init, replaces the mount block with the other LUN's.
    lun = other;
    EXPECT_EQ(describe(makeMount(500)), describe(lun.MountLUN));

    auto w = zeroed<MM_SProvLUNInfo>();
    ASSERT_EQ(0, makeLUN(6).fillXDRStruct(w));
    lun = w;
    EXPECT_EQ(describe(makeLUN(6)), describe(lun));
    MMMsgSProvWrapper::freeXDRStruct(w);
    // The release also frees the texts inside the nested mount block and its reserve.
    EXPECT_EQ(nullptr, w.MountLUN.Text);
    EXPECT_EQ(nullptr, w.MountLUN.Reserve.ReserveFieldStr);

    // Appended and copied with its volume, a LUN keeps its mount block.
    SProvArrayVolumeInfo volume;
    volume.LUNList.push_back(makeLUN(7));
    SProvArrayVolumeInfo copy(volume);
    EXPECT_EQ(describe(makeMount(700)), describe(copy.LUNList.front().MountLUN));
}

TEST(SProvTree, ArrayReservedSlotIsZeroAfterFillAndIgnoredOnRead) {
    SProvArrayInfo array;
    array.Number1 = 1;
    array.Number2 = 2;
    array.Number3 = 3;
    auto w = zeroed<MM_SProvArrayInfo>();
    // Preset to 99 so the check shows that the fill writes 0 here. It is set to 5 afterwards to
    // show that reading ignores the slot.
    w.ReservedSlot = 99;
    ASSERT_EQ(0, array.fillXDRStruct(w));
    EXPECT_EQ(0, w.ReservedSlot);
    EXPECT_EQ(0u, w.StoragePoolListCount);
    EXPECT_EQ(nullptr, w.StoragePoolList);
    w.ReservedSlot = 5;
    SProvArrayInfo back(w);
    EXPECT_EQ(describe(array), describe(back));
    MMMsgSProvWrapper::freeXDRStruct(w);
}

TEST(SProvTree, EmptyFamilyFillsNoArray) {
    SProvArrayFamilyInfo family;
    auto w = zeroed<MM_SProvArrayFamilyInfo>();
    ASSERT_EQ(0, family.fillXDRStruct(w));
    EXPECT_TRUE(allZero(w));
    // A count of zero reads as empty whatever the pointer holds.
    MM_SProvArrayInfo stray = {};
    // From here on, w points at a local object and is not released afterwards.
    w.ArrayList = &stray;
    EXPECT_TRUE(SProvArrayFamilyInfo(w).ArrayList.empty());
}

TEST(SProvTree, InitEmptiesListsKeepsReserveAndCursors) {
    SProvArrayFamilyInfo family = makeFamily(2);
    // The cursor is taken before init. The expected record keeps makeReserve(13), the reserve
    // makeFamily(2) built, while every list ends empty.
    family.ArrayCursor = family.ArrayList.begin();
    const auto cursor = family.ArrayCursor;
    family.init();
    SProvArrayFamilyInfo expected;
    expected.Reserve = makeReserve(13);
    EXPECT_EQ(describe(expected), describe(family));
    EXPECT_TRUE(cursor == family.ArrayCursor);

    SProvArrayFamilyInfo copy(makeFamily(2));
    // A copy starts with a default cursor rather than one pointing into the source's list.
    EXPECT_TRUE(copy.ArrayCursor == std::list<SProvArrayInfo>::iterator());
}

// A failure anywhere in the tree (a LUN's text, a mount block's text, a
// reserve text, an element array) fails the family's fill at once and leaves
// a structure that the release frees completely.
TEST(SProvTree, FailureAnywhereInTheTreeFailsTheFillAndReleasesCleanly) {
    SProvArrayFamilyInfo family = makeFamily(1);
    // For makeFamily(1) the sweep is expected to report more than 50. For a LUN whose only text is
    // the mount block's, it is expected to report exactly 1.
    const long needed = sweepAllocationFailures<SProvArrayFamilyInfo, MM_SProvArrayFamilyInfo>(family);
    EXPECT_GT(needed, 50);

    // The mount block in particular: its failure is not swallowed by the LUN.
    SProvLUNInfo lun;
    lun.MountLUN.Text = "only-text";
    EXPECT_EQ(1, (sweepAllocationFailures<SProvLUNInfo, MM_SProvLUNInfo>(lun)));
    auto w = zeroed<MM_SProvLUNInfo>();
    {
        // Inside the scope, allocations fail from the first one on. The guard ends before the
        // release, so the release itself runs without faults.
        snapmodel::wire::faults::FailAllocationsAfter guard(0);
        EXPECT_EQ(-1, lun.fillXDRStruct(w));
    }
    MMMsgSProvWrapper::freeXDRStruct(w);
}

TEST(SProvTree, CountWithoutArrayReadsAsEmptyAndReleasesWithoutTouching) {
    auto w = zeroed<MM_SProvStoragePoolInfo>();
    // A count of 3 with a null array reads as an empty list. The release then sets the count back
    // to 0, so every byte ends zero.
    w.ArrayVolumeListCount = 3;
    SProvStoragePoolInfo pool(w);
    EXPECT_TRUE(pool.ArrayVolumeList.empty());
    MMMsgSProvWrapper::freeXDRStruct(w);
    EXPECT_TRUE(allZero(w));
}
