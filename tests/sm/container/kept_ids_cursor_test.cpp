// The SM request container's kept temporary ids against ids changed through
// mutable cursors that are still valid.

#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "common/KeptIdsBulkChecks.h"
#include "common/KeptIdsChecks.h"
#include "core_fixture.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"

using namespace smtest;

namespace {

// The four numbered lists as the shared checks take them.
struct Volumes {
    typedef SMVolSnapInfo Container;
    typedef SMVolSnapInfo::VolumeListIterator Iter;
    typedef SMVolSnapInfo::VolumeListConstIterator ConstIter;
    static constexpr const char* name = "volumes";
    static constexpr bool kErasesByCursor = false;
    static Iter begin(Container& c) { return c.volumeListBegin(); }
    static Iter end(Container& c) { return c.volumeListEnd(); }
    static ConstIter begin(const Container& c) { return c.volumeListBegin(); }
    static ConstIter end(const Container& c) { return c.volumeListEnd(); }
    static int add(Container& c, int id, bool newId) { return c.addVolume(volume(id), newId); }
    static int idOf(const SMVolumeInfo& e) { return e.getSMVolumeId(); }
    static void setId(SMVolumeInfo& e, int id) { e.setSMVolumeId(id); }
    static void remove(Container& c, int id) { c.deleteVolume(id); }
    static void replaceList(Container& c) {
        std::vector<SMVolumeInfo> list;
        c.getVolumeList(list);
        c.setVolumeList(list);
    }
};

struct Snaps {
    typedef SMVolSnapInfo Container;
    typedef SMVolSnapInfo::SnapListIterator Iter;
    typedef SMVolSnapInfo::SnapListConstIterator ConstIter;
    static constexpr const char* name = "snapshots";
    static constexpr bool kErasesByCursor = false;
    static Iter begin(Container& c) { return c.snapListBegin(); }
    static Iter end(Container& c) { return c.snapListEnd(); }
    static ConstIter begin(const Container& c) { return c.snapListBegin(); }
    static ConstIter end(const Container& c) { return c.snapListEnd(); }
    static int add(Container& c, int id, bool newId) { return c.addSnap(snap(id), newId); }
    static int idOf(const SMSnapInfo& e) { return e.getSMSnapId(); }
    static void setId(SMSnapInfo& e, int id) { e.setSMSnapId(id); }
    static void remove(Container& c, int id) { c.deleteSnap(id); }
    static void replaceList(Container& c) {
        std::vector<SMSnapInfo> list;
        c.getSnapList(list);
        c.setSnapList(list);
    }
};

struct MetaData {
    typedef SMVolSnapInfo Container;
    typedef SMVolSnapInfo::MetaDataListIterator Iter;
    typedef SMVolSnapInfo::MetaDataListConstIterator ConstIter;
    static constexpr const char* name = "metadata";
    static constexpr bool kErasesByCursor = true;
    static Iter begin(Container& c) { return c.metaDataListBegin(); }
    static Iter end(Container& c) { return c.metaDataListEnd(); }
    static ConstIter begin(const Container& c) { return c.metaDataListBegin(); }
    static ConstIter end(const Container& c) { return c.metaDataListEnd(); }
    // Entries of volumes 0 and 1: a volume's delete takes some of them along.
    static int add(Container& c, int id, bool newId) { return c.addMetaData(metaData(id, 1, id & 1), newId); }
    static int idOf(const SMMetaDataInfo& e) { return e.getMetaDataId(); }
    static void setId(SMMetaDataInfo& e, int id) { e.setMetaDataId(id); }
    static void remove(Container& c, int id) { c.deleteMetaData(id); }
    static Iter& eraseAt(Container& c, Iter& it) { return c.deleteMetaData(it); }
    static void replaceList(Container& c) {
        std::vector<SMMetaDataInfo> list;
        c.getMetaDataList(list);
        c.setMetaDataList(list);
    }
};

struct Maps {
    typedef SMVolSnapInfo Container;
    typedef SMVolSnapInfo::VolSnapMapListIterator Iter;
    typedef SMVolSnapInfo::VolSnapMapListConstIterator ConstIter;
    static constexpr const char* name = "map entries";
    static constexpr bool kErasesByCursor = true;
    static Iter begin(Container& c) { return c.volSnapMapListBegin(); }
    static Iter end(Container& c) { return c.volSnapMapListEnd(); }
    static ConstIter begin(const Container& c) { return c.volSnapMapListBegin(); }
    static ConstIter end(const Container& c) { return c.volSnapMapListEnd(); }
    // Entries of volumes 0 and 1, snapshot 2 and metadata entry 0, which
    // deletes of those take along.
    static int add(Container& c, int id, bool newId) { return c.addVolSnapMap(map(id, id & 1, 2, 0), newId); }
    static int idOf(const SMVolSnapMapInfo& e) { return e.getSMVolSnapMapId(); }
    static void setId(SMVolSnapMapInfo& e, int id) { e.setSMVolSnapMapId(id); }
    static void remove(Container& c, int id) { c.deleteVolSnapMap(id); }
    static Iter& eraseAt(Container& c, Iter& it) { return c.deleteVolSnapMap(it); }
    static void replaceList(Container& c) {
        std::vector<SMVolSnapMapInfo> list;
        c.getVolSnapMapList(list);
        c.setVolSnapMapList(list);
    }
};

// The cursor an erase by cursor hands back is as much the caller's as one
// from the iterator functions: -1 is erased, the cursor moves on to -2, a
// fifth add (-5) moves nothing, and the write through the cursor is seen.
template <class L>
void expectErasedCursorWatched() {
    SCOPED_TRACE(L::name);
    SMVolSnapInfo c;
    keptids::makeRoom<L>(c, 8);
    for (int i = 1; i <= 4; ++i) ASSERT_EQ(-i, L::add(c, 0, true));
    typename L::Iter cursor = L::begin(c);
    L::eraseAt(c, cursor);
    ASSERT_EQ(-2, L::idOf(*cursor));
    const void* before = keptids::storage<L>(std::as_const(c));
    ASSERT_EQ(-5, L::add(c, 0, true));
    ASSERT_EQ(before, keptids::storage<L>(std::as_const(c))) << "the cursor must still be valid";
    L::setId(*cursor, -9);
    EXPECT_EQ(-10, L::add(c, 0, true));
}

// Room in every list, then stored and temporary ids in each: volumes 5 -1,
// snapshots 7 -1 -2, metadata entries 4 -1 -2 (of snapshots and a volume),
// map entries 3 -1.
void withRoomAndEntities(SMVolSnapInfo& c) {
    keptids::makeRoom<Volumes>(c, 64);
    keptids::makeRoom<Snaps>(c, 64);
    keptids::makeRoom<MetaData>(c, 64);
    keptids::makeRoom<Maps>(c, 64);
    c.addVolume(volume(5), false);
    c.addVolume(volume(0), true);
    c.addSnap(snap(7), false);
    c.addSnap(snap(0), true);
    c.addSnap(snap(0), true);
    c.addMetaData(metaData(4, 2, 7), false);
    c.addMetaData(metaData(0, 2, -1), true);
    c.addMetaData(metaData(0, 1, 5), true);
    c.addVolSnapMap(map(3, 5, 7), false);
    c.addVolSnapMap(map(0, -1, -1), true);
}

// Operations that add many entities with new ids in one call.
struct BulkAdds {
    const char* name;
    std::function<void(SMVolSnapInfo&)> prepare;  // what the operation needs besides the entities
    std::function<void(SMVolSnapInfo&)> run;
    bool cursorsSurvive;  // false: it replaces the lists (a copy into the container)
};

const std::vector<BulkAdds>& bulkAdds() {
    static const std::vector<BulkAdds> rows = {
        {"cloneSnapEntries", [](SMVolSnapInfo&) {}, [](SMVolSnapInfo& c) { c.cloneSnapEntries(); }, true},
        {"setMountCloneArrayInfo", [](SMVolSnapInfo&) {}, [](SMVolSnapInfo& c) { c.setMountCloneArrayInfo(3); },
         true},
        {"mergeFromCopy", [](SMVolSnapInfo&) {},
         [](SMVolSnapInfo& c) {
             SMVolSnapInfo copy;
             copy.addMetaData(metaData(0, 2, 7, 50), false);
             copy.addMetaData(metaData(-9, 1, 5, 51), false);
             c.mergeFromCopy(copy);
         },
         true},
        // Every entry folded into carriers at the end of the list.
        {"unpackMetaData",
         [](SMVolSnapInfo& c) {
             std::set<int> folded;
             std::vector<SMMetaDataInfo> carriers;
             c.packMetaData(folded, carriers);
             for (const SMMetaDataInfo& k : carriers) c.addMetaData(k, false);
         },
         [](SMVolSnapInfo& c) { c.unpackMetaData(); }, true},
        // Three values carried as transient entries.
        {"fillXDRStruct",
         [](SMVolSnapInfo& c) {
             SMVolumeInfo v = volume(0);
             v.setMasterJobId(12);
             c.addVolume(v, true);
             v.setMNMMountOptionsStr("ro");
             c.addVolume(v, true);
         },
         [](SMVolSnapInfo& c) {
             MM_SMVolSnapInfo w{};
             EXPECT_EQ(0, c.fillXDRStruct(w));
             MMMsgSnapWrapper::freeXDRStruct(w);
         },
         true},
        {"clone into it", [](SMVolSnapInfo&) {},
         [](SMVolSnapInfo& c) {
             SMVolSnapInfo source;
             withRoomAndEntities(source);
             source.clone(c, 0, 9, 0);
         },
         false},
    };
    return rows;
}

}  // namespace

// The kept cursor's write is seen by the next add in every numbered list.
TEST(SMVolSnapInfoKeptIds, AWriteThroughAValidCursorIsSeenByTheNextAdd) {
    for (const keptids::CursorWrite& row : keptids::cursorWrites()) {
        keptids::expectCursorWriteSeen<Volumes>(row);
        keptids::expectCursorWriteSeen<Snaps>(row);
        keptids::expectCursorWriteSeen<MetaData>(row);
        keptids::expectCursorWriteSeen<Maps>(row);
    }
    expectErasedCursorWatched<MetaData>();
    expectErasedCursorWatched<Maps>();
}

TEST(SMVolSnapInfoKeptIds, IdsStayRightWhenTheListMoves) {
    keptids::expectIdsRightAcrossAMove<Volumes>();
    keptids::expectIdsRightAcrossAMove<Snaps>();
    keptids::expectIdsRightAcrossAMove<MetaData>();
    keptids::expectIdsRightAcrossAMove<Maps>();
}

TEST(SMVolSnapInfoKeptIds, RandomOperationsMatchAPassOverTheList) {
    keptids::runRandomly<SMVolSnapInfo, Volumes, Snaps, MetaData, Maps>(20240611u, 3000);
}

// An operation that adds many entities gives the ids it gives without any
// cursor, and what it keeps between its adds does not outlive it.
TEST(SMVolSnapInfoKeptIds, BulkAddsGiveThePassIdsAndLeaveCursorsWatched) {
    for (const BulkAdds& row : bulkAdds()) {
        SMVolSnapInfo c;
        withRoomAndEntities(c);
        row.prepare(c);
        keptids::expectBulkAddsExact<Volumes, Snaps, MetaData, Maps>(row.name, c, row.run, row.cursorsSurvive);
    }
}
