/*
 * Tests the four numbered lists of SMVolSnapInfo (volumes, snapshots, metadata and map entries)
 * mostly through the kKinds table, so one expectation runs on each list. The tests cover how an
 * add with a new id picks the temporary id, the db op mode stored with it and the per-list
 * counters. They also cover how deletes cascade to dependent entries, deletes by iterator,
 * duplicate refusal for control hosts and engines, error counts, setMetaData matching, const
 * iterators and the lookup and ordering predicates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core_fixture.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using namespace smtest;

namespace {

// One numbered list of the container: how to add to it, read its counter
// and its ids.
struct ListKind {
    const char* name;
    // add builds an entity with the given id and db op mode and returns what the container's add
    // returns, which is the stored id.
    int (*add)(SMVolSnapInfo&, int id, bool newId, int dbOpMode);
    std::vector<int> (*ids)(const SMVolSnapInfo&);
    // This reads the last element through end() - 1, so it must only be called after an add.
    int (*dbOpModeOfLast)(const SMVolSnapInfo&);
};

template <class Entity>
void setMode(Entity& e, int mode) {
    e.setDbOpMode(static_cast<MMSMDbOpMode>(mode));
}

const ListKind kKinds[] = {
    {"volumes",
     [](SMVolSnapInfo& c, int id, bool n, int mode) {
         SMVolumeInfo v = volume(id);
         setMode(v, mode);
         return c.addVolume(v, n);
     },
     volumeIds, [](const SMVolSnapInfo& c) { return (c.volumeListEnd() - 1)->getDbOpMode(); }},
    {"snapshots",
     [](SMVolSnapInfo& c, int id, bool n, int mode) {
         SMSnapInfo s = snap(id);
         setMode(s, mode);
         return c.addSnap(s, n);
     },
     snapIds, [](const SMVolSnapInfo& c) { return (c.snapListEnd() - 1)->getDbOpMode(); }},
    {"metadata",
     [](SMVolSnapInfo& c, int id, bool n, int mode) {
         // Every metadata entry shares one fixed owner reference, so only the ids differ between
         // cases.
         SMMetaDataInfo m = metaData(id, 4, 0);
         setMode(m, mode);
         return c.addMetaData(m, n);
     },
     metaDataIds, [](const SMVolSnapInfo& c) { return (c.metaDataListEnd() - 1)->getDbOpMode(); }},
    {"map entries",
     [](SMVolSnapInfo& c, int id, bool n, int mode) {
         SMVolSnapMapInfo m = map(id, 1, 1);
         setMode(m, mode);
         return c.addVolSnapMap(m, n);
     },
     mapIds, [](const SMVolSnapInfo& c) { return (c.volSnapMapListEnd() - 1)->getDbOpMode(); }},
};

}  // namespace

// A temporary id is one below the most negative id, or -1 when no id is negative. For example,
// {12, -3, 40} gives -4, {5, 7} gives -1, and {INT_MIN + 1} gives INT_MIN.
TEST(SMVolSnapInfoLists, TemporaryIdIsOneBelowTheMostNegativeId) {
    struct Case {
        std::vector<int> present;
        int expected;
    } cases[] = {
        {{}, -1},
        {{12, -3, 40}, -4},
        {{5, 7}, -1},
        {{0}, -1},
        {{-2, -7, -5}, -8},
        {{INT_MIN + 1}, INT_MIN},
        // Nothing lies below INT_MIN: the highest unused negative id.
        {{INT_MIN, -1, -2}, -3},
    };
    for (const ListKind& kind : kKinds) {
        for (const Case& c : cases) {
            SMVolSnapInfo container;
            for (int id : c.present) kind.add(container, id, false, 0);
            // The id 99 passed in is discarded in favour of the temporary id, which is also the
            // last id in the list.
            EXPECT_EQ(c.expected, kind.add(container, 99, true, 0)) << kind.name;
            EXPECT_EQ(c.expected, kind.ids(container).back()) << kind.name;
        }
    }
}

TEST(SMVolSnapInfoLists, SuccessiveAddsCountAndMarkNewButKeepTransient) {
    for (const ListKind& kind : kKinds) {
        SMVolSnapInfo c;
        EXPECT_EQ(-1, kind.add(c, 50, true, 0)) << kind.name;
        EXPECT_EQ(1, kind.dbOpModeOfLast(c)) << kind.name;
        EXPECT_EQ(-2, kind.add(c, 50, true, -1)) << kind.name;
        EXPECT_EQ(-1, kind.dbOpModeOfLast(c)) << kind.name;
        // Without the flag the entity goes in as it is, duplicates included.
        EXPECT_EQ(77, kind.add(c, 77, false, 0)) << kind.name;
        EXPECT_EQ(0, kind.dbOpModeOfLast(c)) << kind.name;
        EXPECT_EQ(77, kind.add(c, 77, false, 0)) << kind.name;
        EXPECT_EQ((std::vector<int>{-1, -2, 77, 77}), kind.ids(c)) << kind.name;
        // The positive 77 does not affect the choice, so the next id is one below -2.
        EXPECT_EQ(-3, kind.add(c, 0, true, 0)) << kind.name;
    }
    // The counters count the adds with a new id, not the list sizes (with
    // OpSource other than 4 the counter resets only read them).
    SMVolSnapInfo c;
    // Expected counters: one volume add with a new id, no such snapshot add, two metadata adds and
    // one map add.
    c.addVolume(volume(1), true);
    c.addVolume(volume(1), false);
    c.addSnap(snap(1), false);
    c.addMetaData(metaData(1, 4, 0), true);
    c.addMetaData(metaData(2, 4, 0), true);
    c.addVolSnapMap(map(1, 1, 1), true);
    EXPECT_EQ(1, c.resetVolCounter(0));
    EXPECT_EQ(0, c.resetSnapCounter(0));
    EXPECT_EQ(2, c.resetMetaDataCounter(0));
    EXPECT_EQ(1, c.resetVolSnapMapCounter(0));
    // Deleting a metadata entry leaves its counter at 2, because the counter counts adds and not
    // the entries present.
    c.deleteMetaData(-1);
    EXPECT_EQ(2, c.resetMetaDataCounter(0));
}

TEST(SMVolSnapInfoLists, ArgumentOfAnAddIsNotChanged) {
    SMVolSnapInfo c;
    const SMVolumeInfo v = volume(8);
    // The argument is const, and after the add it still has id 8 and mode 0, not the temporary id
    // or mode 1.
    c.addVolume(v, true);
    EXPECT_EQ(8, v.getSMVolumeId());
    EXPECT_EQ(0, v.getDbOpMode());
    // An element of the list itself may be added again.
    c.addVolume(*c.volumeListBegin(), true);
    c.addVolume(*c.volumeListBegin(), false);
    EXPECT_EQ((std::vector<int>{-1, -2, -1}), volumeIds(c));
}

// The most negative id is kept between adds; every other write access must
// make the next add look again.
TEST(SMVolSnapInfoLists, TemporaryIdsFollowEveryOtherChangeOfTheList) {
    SMVolSnapInfo c;
    // This stores -1, -2 and -3. Deleting -3 frees it, so the next add must look again and give
    // -3, not -4.
    for (int i = 0; i < 3; ++i) c.addVolume(volume(0), true);
    c.deleteVolume(-3);
    EXPECT_EQ(-3, c.addVolume(volume(0), true));

    // An id changed through a mutable iterator.
    (c.volumeListEnd() - 1)->setSMVolumeId(-10);
    EXPECT_EQ(-11, c.addVolume(volume(0), true));
    c.volumeListBegin()->setSMVolumeId(-40);
    EXPECT_EQ(-41, c.addVolume(volume(0), true));

    // Reset and init empty the lists.
    c.reset(0);
    EXPECT_EQ(-1, c.addVolume(volume(0), true));
    c.addVolume(volume(-20), false);
    EXPECT_EQ(-21, c.addVolume(volume(0), true));

    // Metadata through a delete by iterator, map entries through a cascade.
    SMVolSnapInfo d;
    // The two adds store -1 and -2. Deleting the second by iterator makes -2 free again.
    d.addMetaData(metaData(0, 4, 0), true);
    d.addMetaData(metaData(0, 4, 0), true);
    SMVolSnapInfo::MetaDataListIterator it = d.metaDataListBegin() + 1;
    d.deleteMetaData(it);
    EXPECT_EQ(-2, d.addMetaData(metaData(0, 4, 0), true));
    // Map -1 refers to metadata -2 and map -2 to metadata 0. Deleting metadata -2 takes map -1
    // with it, so the next map id is -3. Deleting snapshot 1 removes every map entry, which gives
    // -1 again.
    d.addVolSnapMap(map(0, 1, 1, -2), true);
    d.addVolSnapMap(map(0, 1, 1, 0), true);
    d.deleteMetaData(-2);
    EXPECT_EQ((std::vector<int>{-2}), mapIds(d));
    EXPECT_EQ(-3, d.addVolSnapMap(map(0, 1, 1), true));
    d.deleteSnap(1);
    EXPECT_EQ(-1, d.addVolSnapMap(map(0, 1, 1), true));

    // A copy of the container continues where the original was.
    SMVolSnapInfo e(d);
    EXPECT_EQ(-2, e.addVolSnapMap(map(0, 1, 1), true));
    e = c;
    EXPECT_EQ(-22, e.addVolume(volume(0), true));
}

TEST(SMVolSnapInfoLists, ControlHostsAndEnginesRefuseDuplicates) {
    SMVolSnapInfo c;
    // Each add returns the list size. A second host with id 4 is refused and does not update the
    // stored one, whose engine id stays 0. Ids -4 and 4 are distinct.
    EXPECT_EQ(1, c.addControlHost(host(4)));
    EXPECT_EQ(2, c.addControlHost(host(-4)));
    SMControlHostInfo again = host(4);
    again.setSnapShotEngineId(9);
    EXPECT_EQ(2, c.addControlHost(again));
    EXPECT_EQ(0, c.controlHostListBegin()->getSnapShotEngineId());
    EXPECT_EQ(1, c.addSnapShotEngine(engine(3)));
    EXPECT_EQ(1, c.addSnapShotEngine(engine(3)));
    EXPECT_EQ(2, c.addSnapShotEngine(engine(0)));
    EXPECT_EQ(2, c.numOfControlHost());
    EXPECT_EQ(2, c.numOfSnapShotEngine());
    c.deleteControlHost(4);
    c.deleteSnapShotEngine(3);
    EXPECT_EQ(-4, c.controlHostListBegin()->getControlHostId());
    EXPECT_EQ(0, c.snapEngineListBegin()->getSnapShotEngineId());
}

namespace {

// Volumes 5, 5, 6; snapshots 1, 2; metadata on each kind of owner; map
// entries linking them, two of them to metadata 9.
SMVolSnapInfo cascadeFixture() {
    // Volume 5 is stored twice so that a delete by id has to remove every match, not only the
    // first.
    SMVolSnapInfo c;
    c.addVolume(volume(5), false);
    c.addVolume(volume(6), false);
    c.addVolume(volume(5), false);
    c.addSnap(snap(1), false);
    c.addSnap(snap(2), false);
    c.addMetaData(metaData(9, 3, 0), false);
    c.addMetaData(metaData(10, 1, 5), false);
    c.addMetaData(metaData(11, 2, 5), false);  // snapshot 5 does not exist: stays
    c.addMetaData(metaData(12, 2, 1), false);
    c.addMetaData(metaData(13, 1, 6), false);
    c.addMetaData(metaData(14, 5, 5), false);
    c.addVolSnapMap(map(20, 5, 1, 9), false);
    c.addVolSnapMap(map(21, 6, 2, 9), false);
    c.addVolSnapMap(map(22, 6, 1, 0), false);
    c.addVolSnapMap(map(23, 5, 2, 0), false);
    return c;
}

}  // namespace

TEST(SMVolSnapInfoLists, DeletesRemoveEveryMatchAndTheirDependents) {
    // The results show reference type 1 tying metadata to a volume id and type 2 to a snapshot id.
    // Deleting volume 5 removes both copies, metadata 10 and map entries 20 and 23. Deleting
    // snapshot 1 removes metadata 12 and map entries 20 and 22. Deleting metadata 9 removes the
    // map entries naming it.
    struct Case {
        const char* what;
        void (*del)(SMVolSnapInfo&);
        std::vector<int> volumes, snaps, metaData, maps;
    } cases[] = {
        {"volume 5", [](SMVolSnapInfo& c) { c.deleteVolume(5); }, {6}, {1, 2}, {9, 11, 12, 13, 14}, {21, 22}},
        {"snapshot 1", [](SMVolSnapInfo& c) { c.deleteSnap(1); }, {5, 6, 5}, {2}, {9, 10, 11, 13, 14}, {21, 23}},
        {"metadata 9", [](SMVolSnapInfo& c) { c.deleteMetaData(9); }, {5, 6, 5}, {1, 2},
         {10, 11, 12, 13, 14}, {22, 23}},
        {"map 22", [](SMVolSnapInfo& c) { c.deleteVolSnapMap(22); }, {5, 6, 5}, {1, 2},
         {9, 10, 11, 12, 13, 14}, {20, 21, 23}},
        {"absent ids", [](SMVolSnapInfo& c) {
             c.deleteVolume(7);
             c.deleteSnap(7);
             c.deleteMetaData(7);
             c.deleteVolSnapMap(7);
         },
         {5, 6, 5}, {1, 2}, {9, 10, 11, 12, 13, 14}, {20, 21, 22, 23}},
    };
    for (const Case& k : cases) {
        SMVolSnapInfo c = cascadeFixture();
        k.del(c);
        EXPECT_EQ(k.volumes, volumeIds(c)) << k.what;
        EXPECT_EQ(k.snaps, snapIds(c)) << k.what;
        EXPECT_EQ(k.metaData, metaDataIds(c)) << k.what;
        EXPECT_EQ(k.maps, mapIds(c)) << k.what;
    }
}

TEST(SMVolSnapInfoLists, DeleteByIteratorRemovesOnlyThatElement) {
    SMVolSnapInfo c = cascadeFixture();
    // The delete advances the caller's iterator in place and returns that same object, which now
    // points at 10.
    SMVolSnapInfo::MetaDataListIterator it = c.metaDataListBegin();
    SMVolSnapInfo::MetaDataListIterator& same = c.deleteMetaData(it);
    EXPECT_EQ(&it, &same);
    EXPECT_EQ(10, it->getMetaDataId());
    // A delete by iterator removes only that element. Map entries 20 and 21 still name the deleted
    // metadata 9.
    EXPECT_EQ(4, c.numOfVolSnapMap());  // map entries naming 9 stay

    // Walk and remove every map entry of volume 6.
    for (SMVolSnapInfo::VolSnapMapListIterator m = c.volSnapMapListBegin(); m != c.volSnapMapListEnd();) {
        // The delete moves m on to the next element, so only the other branch increments it.
        // Incrementing after a delete would skip an entry.
        if (m->getSMVolumeId() == 6)
            c.deleteVolSnapMap(m);
        else
            ++m;
    }
    EXPECT_EQ((std::vector<int>{20, 23}), mapIds(c));

    SMVolSnapInfo::VolSnapMapListIterator end = c.volSnapMapListEnd();
    // A delete at end() removes nothing and hands back end.
    EXPECT_TRUE(c.deleteVolSnapMap(end) == c.volSnapMapListEnd());
    EXPECT_EQ(2, c.numOfVolSnapMap());
}

TEST(SMVolSnapInfoLists, CountsWithErrorIncludeNegativeCodes) {
    SMVolSnapInfo c;
    SMVolumeInfo v = volume(1);
    c.addVolume(v, false);
    v.setErrorCode(-1);
    c.addVolume(v, false);
    v.setErrorCode(60001);
    c.addVolume(v, false);
    SMSnapInfo s = snap(1);
    s.setErrorCode(3);
    c.addSnap(s, false);
    c.addSnap(snap(2), false);
    // Any nonzero error code counts, negative or positive. Volumes with -1 and 60001 give 2, and
    // the snapshot with 3 gives 1.
    EXPECT_EQ(2, c.numOfVolumeWithError());
    EXPECT_EQ(1, c.numOfSnapWithError());
}

TEST(SMVolSnapInfoLists, SetMetaDataReplacesTheFirstEntryOfItsKindKeepingItsId) {
    SMVolSnapInfo c;
    c.addMetaData(metaData(-4, 2, 7, 110, "old"), false);
    c.addMetaData(metaData(-5, 2, 7, 110, "second"), false);
    SMMetaDataInfo replacement = metaData(30, 2, 7, 110, "new");
    replacement.setDbOpMode(MMSM_DBOP_TRANSIENT);
    // The match uses type, refId and refType. The first match takes the new text and the
    // replacement's mode -1 but keeps its own id -4, and the second match is untouched.
    EXPECT_EQ(0, c.setMetaData(replacement));
    EXPECT_EQ(-4, c.metaDataListBegin()->getMetaDataId());
    EXPECT_EQ("new", c.metaDataListBegin()->getMetaData());
    EXPECT_EQ(-1, c.metaDataListBegin()->getDbOpMode());
    EXPECT_EQ("second", (c.metaDataListBegin() + 1)->getMetaData());

    // RefId and RefType are not interchangeable.
    EXPECT_EQ(-1, c.setMetaData(metaData(1, 7, 2, 110, "x")));
    EXPECT_EQ(2, c.numOfMetaData());
    // An element of the list handed back to itself.
    EXPECT_EQ(0, c.setMetaData(*(c.metaDataListBegin() + 1)));
    EXPECT_EQ(-4, c.metaDataListBegin()->getMetaDataId());
    EXPECT_EQ("second", c.metaDataListBegin()->getMetaData());
}

TEST(SMVolSnapInfoLists, ConstIteratorsWalkTheLists) {
    SMVolSnapInfo c = cascadeFixture();
    c.addControlHost(host(3));
    c.addSnapShotEngine(engine(4));
    const SMVolSnapInfo& k = c;
    // The const overloads are used through k, and each distance equals the list's size.
    EXPECT_EQ(3, k.volumeListEnd() - k.volumeListBegin());
    EXPECT_EQ(2, k.snapListEnd() - k.snapListBegin());
    EXPECT_EQ(6, k.metaDataListEnd() - k.metaDataListBegin());
    EXPECT_EQ(4, k.volSnapMapListEnd() - k.volSnapMapListBegin());
    EXPECT_EQ(1, k.controlHostListEnd() - k.controlHostListBegin());
    EXPECT_EQ(1, k.snapEngineListEnd() - k.snapEngineListBegin());
    SMVolSnapInfo empty;
    EXPECT_TRUE(empty.volumeListBegin() == empty.volumeListEnd());
}

TEST(SMVolSnapInfoLists, PredicatesMatchAndOrderById) {
    std::vector<SMMetaDataInfo> md{metaData(1, 7, 2, 110), metaData(2, 2, 7, 110), metaData(3, 2, 7, 111)};
    // The arguments match refId 7, refType 2 and type 110 in that order, so element 0, which has
    // the two reference values swapped, is skipped.
    EXPECT_EQ(1, std::find_if(md.begin(), md.end(), findMetaDataByTypeRefIdRefType(7, 2, 110)) - md.begin());
    const std::vector<SMMetaDataInfo>& cmd = md;
    EXPECT_EQ(2, std::find_if(cmd.begin(), cmd.end(), findMetaDataByTypeRefIdRefType(7, 2, 111)) - cmd.begin());

    std::vector<SMVolumeInfo> vols{volume(3), volume(-2), volume(8)};
    EXPECT_EQ(1, std::find_if(vols.begin(), vols.end(), findVolumeId(-2)) - vols.begin());
    // The ordering predicates compare by id, so -2 is the minimum, -5 orders before -4, and 3 does
    // not order before -3.
    EXPECT_EQ(1, std::min_element(vols.begin(), vols.end(), lessForSMVolumeInfo()) - vols.begin());
    std::vector<SMControlHostInfo> hosts{host(1), host(6)};
    EXPECT_EQ(1, std::find_if(hosts.begin(), hosts.end(), findControlHostId(6)) - hosts.begin());

    EXPECT_TRUE(lessForSMSnapInfo()(snap(-5), snap(-4)));
    EXPECT_FALSE(lessForSMMetaDataInfo()(metaData(3, 0, 0), metaData(-3, 0, 0)));
    EXPECT_TRUE(lessForSMVolSnapMapInfo()(map(-1, 0, 0), map(0, 0, 0)));
}
