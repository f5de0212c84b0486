// The request container's kept temporary ids against ids changed through
// mutable cursors that are still valid.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "VolSnapFixtures.h"
#include "common/KeptIdsBulkChecks.h"
#include "common/KeptIdsChecks.h"

using namespace volsnaptest;

namespace {

// The four numbered lists as the shared checks take them.
struct Volumes {
    typedef KPVolSnapInfo Container;
    typedef KPVolSnapInfo::VolumeIter Iter;
    typedef KPVolSnapInfo::VolumeConstIter ConstIter;
    static constexpr const char* name = "volumes";
    static constexpr bool kErasesByCursor = false;
    static Iter begin(Container& c) { return c.volumeListBegin(); }
    static Iter end(Container& c) { return c.volumeListEnd(); }
    static ConstIter begin(const Container& c) { return c.volumeListBegin(); }
    static ConstIter end(const Container& c) { return c.volumeListEnd(); }
    static int add(Container& c, int id, bool newId) { return c.addVolume(volume(id), newId); }
    static int idOf(const KPVolumeInfo& e) { return e.getVolumeId(); }
    static void setId(KPVolumeInfo& e, int id) { e.setVolumeId(id); }
    static void remove(Container& c, int id) { c.deleteVolume(id); }
    static void replaceList(Container& c) {
        std::vector<KPVolumeInfo> list;
        c.getVolumeList(list);
        c.setVolumeList(list);
    }
};

struct Snaps {
    typedef KPVolSnapInfo Container;
    typedef KPVolSnapInfo::SnapIter Iter;
    typedef KPVolSnapInfo::SnapConstIter ConstIter;
    static constexpr const char* name = "snapshots";
    static constexpr bool kErasesByCursor = false;
    static Iter begin(Container& c) { return c.snapListBegin(); }
    static Iter end(Container& c) { return c.snapListEnd(); }
    static ConstIter begin(const Container& c) { return c.snapListBegin(); }
    static ConstIter end(const Container& c) { return c.snapListEnd(); }
    static int add(Container& c, int id, bool newId) { return c.addSnap(snap(id), newId); }
    static int idOf(const KPSnapInfo& e) { return e.getSnapId(); }
    static void setId(KPSnapInfo& e, int id) { e.setSnapId(id); }
    static void remove(Container& c, int id) { c.deleteSnap(id); }
    static void replaceList(Container& c) {
        std::vector<KPSnapInfo> list;
        c.getSnapList(list);
        c.setSnapList(list);
    }
};

struct MetaData {
    typedef KPVolSnapInfo Container;
    typedef KPVolSnapInfo::MetaDataIter Iter;
    typedef KPVolSnapInfo::MetaDataConstIter ConstIter;
    static constexpr const char* name = "metadata";
    static constexpr bool kErasesByCursor = false;
    static Iter begin(Container& c) { return c.metaDataListBegin(); }
    static Iter end(Container& c) { return c.metaDataListEnd(); }
    static ConstIter begin(const Container& c) { return c.metaDataListBegin(); }
    static ConstIter end(const Container& c) { return c.metaDataListEnd(); }
    // Entries of volumes 0 and 1: a volume's delete takes some of them along.
    static int add(Container& c, int id, bool newId) { return c.addMetaData(metaData(id, 1, 1, id & 1), newId); }
    static int idOf(const KPMetaDataInfo& e) { return e.getMetaDataId(); }
    static void setId(KPMetaDataInfo& e, int id) { e.setMetaDataId(id); }
    static void remove(Container& c, int id) { c.deleteMetaData(id); }
    static void replaceList(Container& c) {
        std::vector<KPMetaDataInfo> list;
        c.getMetaDataList(list);
        c.setMetaDataList(list);
    }
};

struct Maps {
    typedef KPVolSnapInfo Container;
    typedef KPVolSnapInfo::MapIter Iter;
    typedef KPVolSnapInfo::MapConstIter ConstIter;
    static constexpr const char* name = "map entries";
    static constexpr bool kErasesByCursor = false;
    static Iter begin(Container& c) { return c.mapListBegin(); }
    static Iter end(Container& c) { return c.mapListEnd(); }
    static ConstIter begin(const Container& c) { return c.mapListBegin(); }
    static ConstIter end(const Container& c) { return c.mapListEnd(); }
    // Entries of volumes 0 and 1, snapshot 2 and metadata entry 0, which
    // deletes of those take along.
    static int add(Container& c, int id, bool newId) { return c.addMap(map(id, id & 1, 2, 0), newId); }
    static int idOf(const KPMapInfo& e) { return e.getMapId(); }
    static void setId(KPMapInfo& e, int id) { e.setMapId(id); }
    static void remove(Container& c, int id) { c.deleteMap(id); }
    static void replaceList(Container& c) {
        std::vector<KPMapInfo> list;
        c.getMapList(list);
        c.setMapList(list);
    }
};

// Room in every list, then stored and temporary ids in each: volumes 5 -1,
// snapshots 7 -1 -2, metadata entries 4 -1 -2 (of snapshots and a volume),
// map entries 3 -1.
void withRoomAndEntities(KPVolSnapInfo& c) {
    keptids::makeRoom<Volumes>(c, 64);
    keptids::makeRoom<Snaps>(c, 64);
    keptids::makeRoom<MetaData>(c, 64);
    keptids::makeRoom<Maps>(c, 64);
    c.addVolume(volume(5), false);
    c.addVolume(volume(0), true);
    c.addSnap(snap(7), false);
    c.addSnap(snap(0), true);
    c.addSnap(snap(0), true);
    c.addMetaData(metaData(4, 7, 2, 7), false);
    c.addMetaData(metaData(0, 7, 2, -1), true);
    c.addMetaData(metaData(0, 7, 1, 5), true);
    c.addMap(map(3, 5, 7), false);
    c.addMap(map(0, -1, -1), true);
}

// Operations that add many entities with new ids in one call.
struct BulkAdds {
    const char* name;
    std::function<void(KPVolSnapInfo&)> run;
    bool cursorsSurvive;  // false: it replaces the lists (a copy into the container)
};

const std::vector<BulkAdds>& bulkAdds() {
    static const std::vector<BulkAdds> rows = {
        {"cloneSnapEntries", [](KPVolSnapInfo& c) { c.cloneSnapEntries(); }, true},
        {"copy-job clone into it",
         [](KPVolSnapInfo& c) {
             KPVolSnapInfo source;
             withRoomAndEntities(source);
             source.clone(c, 0, 9, 0);
         },
         false},
    };
    return rows;
}

}  // namespace

// The kept cursor's write is seen by the next add in every numbered list.
TEST(VolSnapKeptIds, AWriteThroughAValidCursorIsSeenByTheNextAdd) {
    for (const keptids::CursorWrite& row : keptids::cursorWrites()) {
        keptids::expectCursorWriteSeen<Volumes>(row);
        keptids::expectCursorWriteSeen<Snaps>(row);
        keptids::expectCursorWriteSeen<MetaData>(row);
        keptids::expectCursorWriteSeen<Maps>(row);
    }
}

TEST(VolSnapKeptIds, IdsStayRightWhenTheListMoves) {
    keptids::expectIdsRightAcrossAMove<Volumes>();
    keptids::expectIdsRightAcrossAMove<Snaps>();
    keptids::expectIdsRightAcrossAMove<MetaData>();
    keptids::expectIdsRightAcrossAMove<Maps>();
}

TEST(VolSnapKeptIds, RandomOperationsMatchAPassOverTheList) {
    keptids::runRandomly<KPVolSnapInfo, Volumes, Snaps, MetaData, Maps>(20240611u, 3000);
}

// An operation that adds many entities gives the ids it gives without any
// cursor, and what it keeps between its adds does not outlive it.
TEST(VolSnapKeptIds, BulkAddsGiveThePassIdsAndLeaveCursorsWatched) {
    for (const BulkAdds& row : bulkAdds()) {
        KPVolSnapInfo c;
        withRoomAndEntities(c);
        keptids::expectBulkAddsExact<Volumes, Snaps, MetaData, Maps>(row.name, c, row.run, row.cursorsSurvive);
    }
}
