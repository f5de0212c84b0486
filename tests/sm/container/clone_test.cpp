/*
 * Tests the ways SMVolSnapInfo copies its own entries: a plain clone from a source, a clone into a
 * target for a copy job, doubling the snapshot entries in place, moving snapshot entries to
 * another container, and merging in missing ones. MetaDataView and MapView reduce entries to
 * tuples that can be compared and printed, so gtest can show a whole list on failure. source()
 * builds a container with metadata of every reference kind. It also includes an entry on a volume
 * that does not exist, and map entries that name metadata 0, a temporary metadata id and a missing
 * volume. Each test compares renumbered ids, repointed references and the entries that are left
 * out.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using namespace smtest;

namespace {

// The fields are in the order the expected lists are written. In the tests, a dbOpMode of 0 marks
// an existing entry, 1 a new one and -1 a transient one.
struct MetaDataView {
    int id, refType, refId, type, dbOpMode;
    bool operator==(const MetaDataView& o) const {
        return id == o.id && refType == o.refType && refId == o.refId && type == o.type && dbOpMode == o.dbOpMode;
    }
};
// The printers let gtest show failing elements as tuples instead of bytes.
std::ostream& operator<<(std::ostream& os, const MetaDataView& m) {
    return os << "{" << m.id << "," << m.refType << "," << m.refId << "," << m.type << "," << m.dbOpMode << "}";
}

std::vector<MetaDataView> metaDataOf(const SMVolSnapInfo& c) {
    std::vector<MetaDataView> out;
    for (auto it = c.metaDataListBegin(); it != c.metaDataListEnd(); ++it)
        out.push_back({it->getMetaDataId(), it->getRefType(), it->getRefId(), it->getMetaDataType(), it->getDbOpMode()});
    return out;
}

struct MapView {
    int id, volumeId, snapId, metaDataId;
    bool operator==(const MapView& o) const {
        return id == o.id && volumeId == o.volumeId && snapId == o.snapId && metaDataId == o.metaDataId;
    }
};
std::ostream& operator<<(std::ostream& os, const MapView& m) {
    return os << "{" << m.id << "," << m.volumeId << "," << m.snapId << "," << m.metaDataId << "}";
}

std::vector<MapView> mapsOf(const SMVolSnapInfo& c) {
    std::vector<MapView> out;
    for (auto it = c.volSnapMapListBegin(); it != c.volSnapMapListEnd(); ++it)
        out.push_back({it->getSMVolSnapMapId(), it->getSMVolumeId(), it->getSMSnapId(), it->getMetaDataId()});
    return out;
}

// Works on a copy and takes a plain int, so the tests can write -1 and 1 directly.
SMMetaDataInfo withMode(SMMetaDataInfo m, int mode) {
    m.setDbOpMode(static_cast<MMSMDbOpMode>(mode));
    return m;
}

// Volumes 7 and 9, snapshots 20 and 21, metadata of every reference kind,
// map entries to stored and missing metadata; control host 3, engine 4; a
// header and extended fields.
SMVolSnapInfo source() {
    SMVolSnapInfo c;
    c.addVolume(volume(7), false);
    c.addVolume(volume(9), false);
    c.addSnap(snap(20), false);
    c.addSnap(snap(21), false);
    // Metadata 30 and 38 point at volumes (RefType 1) and 31 and 37 at snapshots (RefType 2). The
    // entries of RefType 3, 4, 5, 10 and 12 carry RefIds that name nothing in the lists.
    c.addMetaData(metaData(30, 1, 9, 4), false);
    c.addMetaData(withMode(metaData(31, 2, 20, 110), -1), false);
    c.addMetaData(metaData(32, 3, 0, 8), false);
    c.addMetaData(metaData(33, 4, 0, 103), false);
    c.addMetaData(metaData(34, 5, 3, 45), false);
    c.addMetaData(metaData(35, 10, 66, 8), false);
    c.addMetaData(metaData(36, 12, 67, 8), false);
    c.addMetaData(metaData(37, 2, 21, 27), false);
    c.addMetaData(metaData(38, 1, 7, 27), false);
    c.addMetaData(withMode(metaData(39, 1, 8, 6), 1), false);  // volume 8 does not exist
    // Map 42 names metadata 0, and map 43 names missing volume 5 and temporary metadata -3.
    c.addVolSnapMap(map(40, 9, 20, 30), false);
    c.addVolSnapMap(map(41, 7, 21, 37), false);
    c.addVolSnapMap(map(42, 7, 20, 0), false);
    c.addVolSnapMap(map(43, 5, 20, -3), false);
    c.addControlHost(host(3));
    c.addSnapShotEngine(engine(4));
    c.setJobId(500);
    c.setSnapJobId(501);
    c.setOpSource(2);
    c.setSnapActionFlagsEx(std::int64_t(1) << 40);
    c.setErrorString("earlier");
    c.setMountHostName("host-a");
    c.setAppTypeId(33);
    // The extended field is set only to show that neither clone carries it. volCounter is set to
    // 11 so that copying the counters can be seen.
    Peek::ds(c).ExtendedFields.setExtendedFieldInt32("VOLSNAP_COPY_TYPE", 3);
    Peek::ds(c).volCounter = 11;
    return c;
}

}  // namespace

TEST(SMVolSnapInfoClone, CloneFromSourceRenumbersAndRepointsEveryReference) {
    SMVolSnapInfo src = source();
    SMVolSnapInfo t;
    // Volumes 7 and 9 become -1 and -2, and the metadata become -1 to -10 in list order. RefIds of
    // RefType 1 and 2 follow the renumbered entries. Entry 39 names volume 8, which does not
    // exist, so its RefId becomes 0. Other RefIds and all modes are kept.
    EXPECT_EQ(0, t.clone(src));
    EXPECT_EQ((std::vector<int>{-1, -2}), volumeIds(t));
    EXPECT_EQ((std::vector<int>{-1, -2}), snapIds(t));
    EXPECT_EQ((std::vector<MetaDataView>{{-1, 1, -2, 4, 0},
                                         {-2, 2, -1, 110, -1},
                                         {-3, 3, 0, 8, 0},
                                         {-4, 4, 0, 103, 0},
                                         {-5, 5, 3, 45, 0},
                                         {-6, 10, 66, 8, 0},
                                         {-7, 12, 67, 8, 0},
                                         {-8, 2, -2, 27, 0},
                                         {-9, 1, -1, 27, 0},
                                         {-10, 1, 0, 6, 1}}),
              metaDataOf(t));
    // Stored metadata ids follow their entries; 0 and temporary ids stay.
    EXPECT_EQ((std::vector<MapView>{{-1, -2, -1, -1}, {-2, -1, -2, -8}, {-3, -1, -1, 0}, {-4, 0, -1, -3}}),
              mapsOf(t));
    // The control host, engine and header fields are copied as they are.
    EXPECT_EQ(1, t.numOfControlHost());
    EXPECT_EQ(1, t.numOfSnapShotEngine());
    EXPECT_EQ(500, t.getJobId());
    EXPECT_EQ(501, t.getSnapJobId());
    EXPECT_EQ(2, t.getOpSource());
    EXPECT_EQ(std::int64_t(1) << 40, t.getSnapActionFlagsEx());
    EXPECT_EQ("earlier", t.getErrorString());
    EXPECT_EQ("host-a", t.getMountHostName());
    EXPECT_EQ(33, Peek::ds(t).AppTypeId);
    // The counters are copied unchanged, including volCounter 11, while the extended field is not
    // copied.
    EXPECT_EQ(counters(src), counters(t));
    EXPECT_FALSE(Peek::ds(t).ExtendedFields.checkExtendedFieldInt32("VOLSNAP_COPY_TYPE"));
    // The next temporary id continues below the renumbered ones.
    EXPECT_EQ(-3, t.addVolume(volume(0), true));

    // The source is unchanged; a clone of itself gives what a copy would.
    EXPECT_EQ((std::vector<int>{7, 9}), volumeIds(src));
    SMVolSnapInfo self = source();
    EXPECT_EQ(0, self.clone(self));
    // A clone into itself appends renumbered copies after the originals, and the last four map
    // entries match the separate clone.
    EXPECT_EQ((std::vector<int>{7, 9, -1, -2}), volumeIds(self));
    const std::vector<MapView> selfMaps = mapsOf(self);
    EXPECT_EQ(mapsOf(t), std::vector<MapView>(selfMaps.begin() + 4, selfMaps.end()));
}

TEST(SMVolSnapInfoClone, CloneIntoTargetBuildsTheCopyJobRequest) {
    SMVolSnapInfo src = source();
    SMVolSnapInfo t;
    // Key -2 will be overwritten by the clone, and key -9 stays.
    std::map<int, int> earlier{{-2, 99}, {-9, 98}};
    t.setSnapSourceIdMap(earlier);
    t.addVolume(volume(1), false);
    Peek::ds(t).ExtendedFields.setExtendedFieldInt32("LEFT_OVER", 1);

    // The 17 becomes every volume's copy id. Volume 1 and the LEFT_OVER field are gone afterwards,
    // so the target is cleared first.
    EXPECT_EQ(0, src.clone(t, 123, 17, 456));
    EXPECT_EQ((std::vector<int>{-1, -2}), volumeIds(t));
    for (auto it = t.volumeListBegin(); it != t.volumeListEnd(); ++it) {
        // Every cloned volume gets mount status 10 and mode new. The reserve field keeps the
        // source volume id, as the next two checks show.
        EXPECT_EQ(10, it->getMountStatus());
        EXPECT_EQ(1, it->getDbOpMode());
        EXPECT_EQ(17, it->getCopyId());
    }
    EXPECT_EQ(7, t.volumeListBegin()->getReserveField1());
    EXPECT_EQ(9, (t.volumeListBegin() + 1)->getReserveField1());
    EXPECT_EQ((std::vector<int>{-1, -2}), snapIds(t));
    // Each new snapshot id is mapped to its source id and merged into the map that was already
    // there.
    EXPECT_EQ((std::map<int, int>{{-1, 20}, {-2, 21}, {-9, 98}}), t.getSnapSourceIdMap());

    // Left out: RefType 5, and type 27 on a snapshot.  RefIds of RefType 3,
    // 4, 10 and 12 become 0; the transient entry stays transient.
    EXPECT_EQ((std::vector<MetaDataView>{{-1, 1, -2, 4, 1},
                                         {-2, 2, -1, 110, -1},
                                         {-3, 3, 0, 8, 1},
                                         {-4, 4, 0, 103, 1},
                                         {-5, 10, 0, 8, 1},
                                         {-6, 12, 0, 8, 1},
                                         {-7, 1, -1, 27, 1},
                                         {-8, 1, 0, 6, 1}}),
              metaDataOf(t));
    // Metadata 37 was left out: 0; 0 and temporary ids stay.
    EXPECT_EQ((std::vector<MapView>{{-1, -2, -1, -1}, {-2, -1, -2, 0}, {-3, -1, -1, 0}, {-4, 0, -1, -3}}),
              mapsOf(t));
    // Here the counters are the target's entry counts: 2 volumes, 2 snapshots, 8 metadata entries
    // and 4 map entries.
    EXPECT_EQ((std::vector<int>{2, 2, 8, 4}), counters(t));
    EXPECT_EQ(500, t.getJobId());
    EXPECT_EQ(2, t.getOpSource());
    EXPECT_FALSE(Peek::ds(t).ExtendedFields.checkExtendedFieldInt32("LEFT_OVER"));
    EXPECT_FALSE(Peek::ds(t).ExtendedFields.checkExtendedFieldInt32("VOLSNAP_COPY_TYPE"));
    EXPECT_EQ(1, t.numOfControlHost());

    // Into itself: as from a separate copy of the source.
    SMVolSnapInfo self = source();
    // Unlike clone(src), this form replaces the contents even when the target is the source.
    EXPECT_EQ(0, self.clone(self, 0, 17, 0));
    EXPECT_EQ(metaDataOf(t), metaDataOf(self));
    EXPECT_EQ(mapsOf(t), mapsOf(self));
}

TEST(SMVolSnapInfoClone, CloneSnapEntriesAddsSecondCopiesInPlace) {
    SMVolSnapInfo c;
    c.addVolume(volume(3), false);
    c.addSnap(snap(1), false);
    c.addSnap(snap(2), false);
    c.addMetaData(metaData(5, 2, 2, 110), false);
    c.addMetaData(withMode(metaData(6, 2, 1, 111), -1), false);
    c.addMetaData(metaData(7, 1, 3, 4), false);
    c.addVolSnapMap(map(8, 3, 2, 7), false);
    // Snapshots 1 and 2 get copies -1 and -2 in mode new. Snapshot metadata is copied in
    // metadata-list order: entry 5 on snapshot 2 becomes -1 on -2, and entry 6 on snapshot 1
    // becomes -2 on -1, staying transient. Volume entry 7 is not copied.
    EXPECT_EQ(0, c.cloneSnapEntries());
    EXPECT_EQ((std::vector<int>{1, 2, -1, -2}), snapIds(c));
    EXPECT_EQ(1, (c.snapListBegin() + 2)->getDbOpMode());
    EXPECT_EQ((std::vector<MetaDataView>{{5, 2, 2, 110, 0},
                                         {6, 2, 1, 111, -1},
                                         {7, 1, 3, 4, 0},
                                         {-1, 2, -2, 110, 1},
                                         {-2, 2, -1, 111, -1}}),
              metaDataOf(c));
    // The map copy points at the copied snapshot -2 and keeps metadata id 7.
    EXPECT_EQ((std::vector<MapView>{{8, 3, 2, 7}, {-1, 3, -2, 7}}), mapsOf(c));
    EXPECT_EQ((std::vector<int>{1, 4, 5, 2}), counters(c));

    SMVolSnapInfo noSnaps;
    noSnaps.addVolSnapMap(map(1, 3, 2), false);
    noSnaps.cloneSnapEntries();
    // Snapshot 2 is not in the list, so the copied map entry gets snapshot id 0.
    EXPECT_EQ((std::vector<MapView>{{1, 3, 2, 0}, {-1, 3, 0, 0}}), mapsOf(noSnaps));
}

TEST(SMVolSnapInfoClone, MoveSnapEntriesTakesSnapshotsMapsAndTheirMetadata) {
    SMVolSnapInfo src = source();
    SMVolSnapInfo t;
    t.addSnap(snap(-9), true);
    // Snapshot 20 and the map entries naming it (40, 42, 43) move in list order and are appended
    // after the target's own snapshot -1.
    EXPECT_EQ(0, src.moveSnapEntries({20}, t));
    EXPECT_EQ((std::vector<int>{21}), snapIds(src));
    EXPECT_EQ((std::vector<int>{-1, 20}), snapIds(t));
    EXPECT_EQ((std::vector<MapView>{{41, 7, 21, 37}}), mapsOf(src));
    EXPECT_EQ((std::vector<MapView>{{40, 9, 20, 30}, {42, 7, 20, 0}, {43, 5, 20, -3}}), mapsOf(t));
    // Only snapshot metadata moves, also when a moved map entry names other.
    EXPECT_EQ((std::vector<MetaDataView>{{31, 2, 20, 110, -1}}), metaDataOf(t));
    EXPECT_EQ(9, src.numOfMetaData());
    EXPECT_EQ((std::vector<int>{2, 1, 9, 1}), counters(src));
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0}), counters(t));  // target counters untouched
    // The target's next temporary snapshot id continues after its earlier -1.
    EXPECT_EQ(-2, t.addSnap(snap(0), true));

    SMVolSnapInfo none = source();
    none.moveSnapEntries({77}, t);
    EXPECT_EQ(2, none.numOfSnap());

    SMVolSnapInfo all = source();
    SMVolSnapInfo u;
    // The moved snapshots arrive in source-list order, not in the order they were asked for.
    all.moveSnapEntries({21, 20}, u);
    EXPECT_EQ(0, all.numOfSnap());
    EXPECT_EQ(0, all.numOfVolSnapMap());
    EXPECT_EQ((std::vector<int>{20, 21}), snapIds(u));

    // Onto itself: nothing is lost, the moved entries come last.
    SMVolSnapInfo self = source();
    // The moved snapshot and map entries are removed and then appended at the end; the metadata
    // count stays 10.
    self.moveSnapEntries({20}, self);
    EXPECT_EQ((std::vector<int>{21, 20}), snapIds(self));
    EXPECT_EQ((std::vector<int>{41, 40, 42, 43}), mapIds(self));
    EXPECT_EQ(10, self.numOfMetaData());
}

TEST(SMVolSnapInfoClone, MergeFromAddsOnlyWhatIsMissing) {
    SMVolSnapInfo c;
    c.addSnap(snap(1), false);
    c.addMetaData(metaData(5, 2, 1, 7, "mine"), false);
    SMVolSnapInfo other;
    other.addVolume(volume(3), false);
    other.addSnap(snap(2), false);
    other.addSnap(snap(1), false);
    other.addSnap(snap(2), false);
    other.addMetaData(metaData(5, 2, 1, 7, "theirs"), false);
    other.addMetaData(metaData(6, 2, 2, 7), false);
    other.addVolSnapMap(map(9, 3, 2), false);
    other.setJobId(4);
    // Snapshot 2, listed twice in other, is added once. Metadata 5 already exists and keeps
    // "mine". Volumes and the job id are not taken from other.
    EXPECT_EQ(0, c.mergeFrom(other));
    EXPECT_EQ((std::vector<int>{1, 2}), snapIds(c));
    EXPECT_EQ((std::vector<int>{5, 6}), metaDataIds(c));
    EXPECT_EQ("mine", c.metaDataListBegin()->getMetaData());
    EXPECT_EQ((std::vector<int>{9}), mapIds(c));
    EXPECT_EQ(0, c.numOfVolume());
    EXPECT_EQ(0, c.getJobId());
    EXPECT_EQ((std::vector<int>{0, 2, 2, 1}), counters(c));

    // Merging a container into itself adds nothing.
    EXPECT_EQ(0, c.mergeFrom(c));
    EXPECT_EQ((std::vector<int>{1, 2}), snapIds(c));
    EXPECT_EQ(2, c.numOfMetaData());
}
