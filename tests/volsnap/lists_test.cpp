// Lists, temporary ids, cascading deletes and id counters of the request
// container.

#include <climits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "VolSnapFixtures.h"

using namespace volsnaptest;

namespace {

// One row of the temporary id rule. With {-3, 7, -1} the lowest id is -3, so the new one is -4.
// With no negative id it is -1. The id passed in plays no part.
struct TemporaryIdCase {
    const char* name;
    std::vector<int> existing;  // ids in the list before the add
    int givenId;                // id of the entity passed in
    int expected;
};

// Parameters print as their row name, not as raw bytes.
void PrintTo(const TemporaryIdCase& c, std::ostream* os) { *os << c.name; }

class TemporaryIdTest : public ::testing::TestWithParam<TemporaryIdCase> {};

// The same rule holds in each of the four numbered lists.
TEST_P(TemporaryIdTest, EveryNumberedListFollowsTheRule) {
    // The same stored ids go into all four lists. Each row then checks every add's return value
    // and that this value is the id stored at the back.
    const TemporaryIdCase& c = GetParam();
    KPVolSnapInfo req;
    for (int id : c.existing) {
        req.addVolume(volume(id), false);
        req.addSnap(snap(id), false);
        req.addMetaData(metaData(id, 1, 4, 0), false);
        req.addMap(map(id, 1, 1), false);
    }
    EXPECT_EQ(c.expected, req.addVolume(volume(c.givenId), true));
    EXPECT_EQ(c.expected, req.addSnap(snap(c.givenId), true));
    EXPECT_EQ(c.expected, req.addMetaData(metaData(c.givenId, 1, 4, 0), true));
    EXPECT_EQ(c.expected, req.addMap(map(c.givenId, 1, 1), true));
    EXPECT_EQ(c.expected, volumeIds(req).back());
    EXPECT_EQ(c.expected, snapIds(req).back());
    EXPECT_EQ(c.expected, metaDataIds(req).back());
    EXPECT_EQ(c.expected, mapIds(req).back());
}

// The test names come from each row's name field, so a failing case is reported under its row
// name.
INSTANTIATE_TEST_SUITE_P(
    Ids, TemporaryIdTest,
    ::testing::Values(TemporaryIdCase{"Empty", {}, 5, -1}, TemporaryIdCase{"OnlyStored", {12, 40}, 0, -1},
                      TemporaryIdCase{"Mixed", {-3, 7, -1}, 0, -4},
                      TemporaryIdCase{"GivenIdIgnored", {-2}, -50, -3},
                      TemporaryIdCase{"ZeroOnly", {0}, 0, -1},
                      // Nothing lies below INT_MIN: the highest free negative id is used.
                      TemporaryIdCase{"AtMostNegative", {INT_MIN, -1, -2}, 0, -3},
                      TemporaryIdCase{"AtMostNegativeAlone", {INT_MIN}, 0, -1}),
    [](const ::testing::TestParamInfo<TemporaryIdCase>& info) { return info.param.name; });

TEST(VolSnapLists, AddWithNewIdMarksNewUnlessTransientAndRaisesCounter) {
    KPVolSnapInfo req;
    // A new-id add stores modes 0, 1 and 7 all as 1, and leaves kTransient as it is. Each add
    // raises the metadata counter, which ends at 4.
    const std::vector<unsigned int> modes = {0, 1, 7, kTransient};
    for (unsigned int mode : modes) {
        KPMetaDataInfo m = metaData(0, 1, 4, 0);
        m.setDbOpMode(mode);
        req.addMetaData(m, true);
    }
    std::vector<KPMetaDataInfo> list;
    req.getMetaDataList(list);
    ASSERT_EQ(4u, list.size());
    EXPECT_EQ(1u, list[0].getDbOpMode());
    EXPECT_EQ(1u, list[1].getDbOpMode());
    EXPECT_EQ(1u, list[2].getDbOpMode());
    EXPECT_EQ(kTransient, list[3].getDbOpMode());
    EXPECT_EQ(4u, counters(req).meta);
}

TEST(VolSnapLists, AddWithoutNewIdKeepsEverything) {
    KPVolSnapInfo req;
    KPMapInfo m = map(0, 1, 1);
    m.setDbOpMode(7);
    // Without a new id the entity goes in as passed: id 0 and mode 7 stay, and the map counter
    // does not move.
    EXPECT_EQ(0, req.addMap(m, false));
    std::vector<KPMapInfo> list;
    req.getMapList(list);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(0, list[0].getMapId());
    EXPECT_EQ(7u, list[0].getDbOpMode());
    EXPECT_EQ(0u, counters(req).map);
}

TEST(VolSnapLists, CallerObjectIsUntouched) {
    KPVolSnapInfo req;
    KPSnapInfo s = snap(9);
    // The add works on a stored copy, which gets id -1. The caller's snap keeps id 9 and mode 0,
    // and the counter still rises to 1.
    EXPECT_EQ(-1, req.addSnap(s, true));
    EXPECT_EQ(9, s.getSnapId());
    EXPECT_EQ(0u, s.getDbOpMode());
    EXPECT_EQ(1u, counters(req).snap);
}

TEST(VolSnapLists, AddingAnElementOfTheSameListWorks) {
    KPVolSnapInfo req;
    req.addVolume(volume(5), false);
    // Each pass copies the first element (id 5) with a new id. The ids come out as -1, -2, ...
    // -40, and the first element keeps 5 throughout.
    for (int i = 0; i < 40; ++i) {
        // The argument lives in the list that grows (and reallocates).
        const int id = req.addVolume(*req.volumeListBegin(), true);
        EXPECT_EQ(-(i + 1), id);
    }
    EXPECT_EQ(5, volumeIds(req).front());
    EXPECT_EQ(-40, volumeIds(req).back());
}

TEST(VolSnapLists, TemporaryIdComesFromTheListNotTheCounter) {
    KPVolSnapInfo req;
    EXPECT_EQ(-1, req.addSnap(snap(0), true));
    // Deleting -1 leaves no negative id, so the next add gives -1 again. The counter still rises
    // to 2.
    req.deleteSnap(-1);
    EXPECT_EQ(-1, req.addSnap(snap(0), true));
    EXPECT_EQ(2u, counters(req).snap);
}

TEST(VolSnapLists, AddArrayAndEngineSkipPresentIds) {
    KPVolSnapInfo req;
    KPArrayInfo first = array(3);
    first.setHostName("first");
    // addArray and addEngine return the list size after the call. An id already present is
    // skipped, so the first entry stays (host first, engine name a) and the size stays 1.
    EXPECT_EQ(1, req.addArray(first));
    KPArrayInfo second = array(3);
    second.setHostName("second");
    EXPECT_EQ(1, req.addArray(second));
    EXPECT_EQ(2, req.addArray(array(4)));
    EXPECT_EQ("first", req.arrayListBegin()->getHostName());

    EXPECT_EQ(1u, req.addEngine(engine(8, "a")));
    EXPECT_EQ(1u, req.addEngine(engine(8, "b")));
    EXPECT_EQ(2u, req.addEngine(engine(9)));
    EXPECT_EQ("a", req.engineListBegin()->getEngineName());
}

// One request with references of every kind; each row deletes one id and
// lists what must remain.
struct DeleteCase {
    // which selects the delete call. The four id lists hold the ids expected to remain, in order,
    // and the last two fields hold the expected array and engine counts.
    const char* name;
    int which;  // 0 volume, 1 snap, 2 metadata, 3 map, 4 array, 5 engine
    int id;
    std::vector<int> volumes, snaps, metaData, maps;
    unsigned arrays, engines;
};

// Parameters print as their row name, not as raw bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

// Metadata entries refer to other entities by their third and fourth arguments, as the notes mark.
// Map entries refer to a volume, a snap and a metadata id. Volume 5 appears twice, so a delete
// must remove every match.
KPVolSnapInfo deleteFixture() {
    KPVolSnapInfo req;
    req.addVolume(volume(5), false);
    req.addVolume(volume(6), false);
    req.addVolume(volume(5), false);
    req.addSnap(snap(50), false);
    req.addSnap(snap(60), false);
    req.addMetaData(metaData(1, 9, 1, 5), false);   // volume 5
    req.addMetaData(metaData(2, 9, 2, 50), false);  // snap 50
    req.addMetaData(metaData(3, 9, 10, 5), false);  // mount volume 5
    req.addMetaData(metaData(4, 9, 12, 50), false); // mount snap 50
    req.addMetaData(metaData(5, 9, 3, 0), false);
    req.addMetaData(metaData(6, 9, 5, 2), false);   // array 2
    req.addMetaData(metaData(7, 9, 1, 7), false);   // volume 7 (absent)
    req.addMap(map(100, 5, 50, 5), false);
    req.addMap(map(101, 6, 60, 0), false);
    req.addMap(map(102, 7, 60, 0), false);
    req.addArray(array(2));
    req.addEngine(engine(11));
    return req;
}

class DeleteTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteTest, RemovesEveryMatchAndItsReferences) {
    const DeleteCase& c = GetParam();
    KPVolSnapInfo req = deleteFixture();
    const Counters before = counters(req);
    switch (c.which) {
    case 0: req.deleteVolume(c.id); break;
    case 1: req.deleteSnap(c.id); break;
    case 2: req.deleteMetaData(c.id); break;
    case 3: req.deleteMap(c.id); break;
    case 4: req.deleteArray(c.id); break;
    default: req.deleteEngine(static_cast<unsigned>(c.id)); break;
    }
    EXPECT_EQ(c.volumes, volumeIds(req));
    EXPECT_EQ(c.snaps, snapIds(req));
    EXPECT_EQ(c.metaData, metaDataIds(req));
    EXPECT_EQ(c.maps, mapIds(req));
    EXPECT_EQ(c.arrays, req.numOfArrays());
    EXPECT_EQ(c.engines, req.numOfEngines());
    // Deletes leave the volume and map counters where they were.
    EXPECT_EQ(before.vol, counters(req).vol);
    EXPECT_EQ(before.map, counters(req).map);
}

// Deleting volume 5 drops both copies, metadata 1 and map 100, but keeps metadata 3, which is
// marked as a mount reference. In the same way, deleting snap 50 keeps metadata 4. Deleting
// metadata 5 also drops map 100, which refers to it. Volume 7 is absent, yet its metadata 7 and
// map 102 still go.
INSTANTIATE_TEST_SUITE_P(
    Cascades, DeleteTest,
    ::testing::Values(
        DeleteCase{"VolumeBothDuplicates", 0, 5, {6}, {50, 60}, {2, 3, 4, 5, 6, 7}, {101, 102}, 1, 1},
        DeleteCase{"VolumeAbsentStillCascades", 0, 7, {5, 6, 5}, {50, 60}, {1, 2, 3, 4, 5, 6}, {100, 101}, 1, 1},
        DeleteCase{"Snap", 1, 50, {5, 6, 5}, {60}, {1, 3, 4, 5, 6, 7}, {101, 102}, 1, 1},
        DeleteCase{"MetaData", 2, 5, {5, 6, 5}, {50, 60}, {1, 2, 3, 4, 6, 7}, {101, 102}, 1, 1},
        DeleteCase{"Map", 3, 101, {5, 6, 5}, {50, 60}, {1, 2, 3, 4, 5, 6, 7}, {100, 102}, 1, 1},
        DeleteCase{"ArrayKeepsItsMetaData", 4, 2, {5, 6, 5}, {50, 60}, {1, 2, 3, 4, 5, 6, 7}, {100, 101, 102}, 0, 1},
        DeleteCase{"Engine", 5, 11, {5, 6, 5}, {50, 60}, {1, 2, 3, 4, 5, 6, 7}, {100, 101, 102}, 1, 0}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

TEST(VolSnapLists, DeleteByAFieldOfTheRemovedElement) {
    KPVolSnapInfo req = deleteFixture();
    // The id is passed by reference into the element that goes first.
    req.deleteVolume(req.volumeListBegin()->getVolumeId());
    // Both copies of volume 5 are removed, so the id must still hold 5 after the element it was
    // read from is erased.
    EXPECT_EQ(std::vector<int>({6}), volumeIds(req));
    // After the volume delete the maps are 101 and 102. Deleting the first leaves 102.
    req.deleteMap(req.mapListBegin()->getMapId());
    EXPECT_EQ(std::vector<int>({102}), mapIds(req));
    // Metadata 1 went with volume 5, so the first entry is now 2, and deleting it leaves 3 to 7.
    req.deleteMetaData(req.metaDataListBegin()->getMetaDataId());
    EXPECT_EQ(std::vector<int>({3, 4, 5, 6, 7}), metaDataIds(req));
}

TEST(VolSnapLists, CountsWithError) {
    KPVolSnapInfo req;
    const int codes[] = {1, -1, 0, 5};
    for (int code : codes) {
        KPSnapInfo s = snap(1);
        s.setErrorCode(code);
        req.addSnap(s, false);
        KPVolumeInfo v = volume(1);
        v.setErrorCode(code);
        req.addVolume(v, false);
    }
    // Only positive codes count as errors: of 1, -1, 0 and 5, two are counted.
    EXPECT_EQ(2u, req.numOfSnapsWithError());
    EXPECT_EQ(2u, req.numOfVolumesWithError());
    EXPECT_EQ(4u, req.numOfSnaps());
}

TEST(VolSnapLists, CounterResetOnlyForTheTestTool) {
    KPVolSnapInfo req;
    req.addSnap(snap(0), true);
    req.addSnap(snap(0), true);
    req.addSnap(snap(0), true);  // counter 3, ids -1 -2 -3
    req.deleteSnap(-1);
    req.deleteSnap(-2);
    req.deleteSnap(-3);
    req.addSnap(snap(-5), false);
    req.addSnap(snap(2), false);
    // With the default op source the counter is returned unchanged at 3.
    EXPECT_EQ(3u, req.resetSnapCounter(100));  // OpSource 1: unchanged
    req.setOpSource(4);
    // With op source 4 the counter is raised to at least the largest id magnitude in the list (-5
    // gives 5) and to the requested value. It is never lowered.
    EXPECT_EQ(5u, req.resetSnapCounter(0));
    EXPECT_EQ(100u, req.resetSnapCounter(100));
    EXPECT_EQ(100u, req.resetSnapCounter(7));  // only raises

    KPVolSnapInfo most;
    most.setOpSource(4);
    most.addVolume(volume(INT_MIN), false);
    // INT_MIN gives 2147483648, its magnitude as an unsigned value.
    EXPECT_EQ(2147483648u, most.resetVolCounter(0));
    most.addMetaData(metaData(-9, 1, 4, 0), false);
    // -9 gives 9 although only 1 is requested. The positive id 4 below likewise gives 4.
    EXPECT_EQ(9u, most.resetMetaDataCounter(1));
    most.addMap(map(4, 1, 1), false);
    EXPECT_EQ(4u, most.resetVolSnapMapCounter(0));
}

TEST(VolSnapLists, RecalculateCountersUsesListSizes) {
    KPVolSnapInfo req;
    for (int i = 0; i < 5; ++i) req.addVolume(volume(0), true);
    req.deleteVolume(-1);
    req.deleteVolume(-4);
    // The counters are set to the list sizes: five adds minus two deletes give 3, not the 5 the
    // adds had reached.
    req.recalculateCounters();
    EXPECT_EQ(3u, counters(req).vol);
}

TEST(VolSnapLists, ReplaceAndCopyOutLists) {
    KPVolSnapInfo req;
    req.setSnapList({snap(3), snap(4)});
    std::vector<KPSnapInfo> out = {snap(99)};
    // getSnapList replaces the contents of out (99 is gone) with copies, so changing out leaves
    // the stored snap at 3. setSnapList leaves the counter at 0.
    req.getSnapList(out);
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ(3, out[0].getSnapId());
    out[0].setSnapId(77);
    EXPECT_EQ(3, req.snapListBegin()->getSnapId());
    const KPVolSnapInfo& view = req;
    EXPECT_EQ(2, view.snapListEnd() - view.snapListBegin());
    EXPECT_EQ(0u, counters(req).snap);
}

TEST(VolSnapLists, FindAndOrderingPredicates) {
    KPSnapInfo s = snap(4);
    KPMetaDataInfo m = metaData(5, 1, 4, 0);
    KPMapInfo mp = map(6, 1, 1);
    EXPECT_TRUE(findSnapId(4)(s));
    EXPECT_FALSE(findSnapId(5)(s));
    EXPECT_TRUE(findMetaDataId(5)(m));
    EXPECT_FALSE(findMetaDataId(-5)(m));
    EXPECT_TRUE(findMapId(6)(mp));
    // The orderings compare by id alone: -3 comes before 1, equal ids are not less, and INT_MIN
    // comes before 0.
    EXPECT_TRUE(lessForKPVolumeInfo()(volume(-3), volume(1)));
    EXPECT_FALSE(lessForKPSnapInfo()(snap(2), snap(2)));
    EXPECT_TRUE(lessForKPMetaDataInfo()(metaData(INT_MIN, 0, 0, 0), metaData(0, 0, 0, 0)));
    EXPECT_TRUE(lessForKPMapInfo()(map(1, 0, 0), map(2, 0, 0)));
}

}  // namespace
