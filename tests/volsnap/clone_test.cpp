// Copy, move, merge and the derived requests of the request container: the
// fixtures follow every kind of reference through the re-numbering.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VolSnapFixtures.h"

using namespace volsnaptest;

namespace {

// Volumes 7 and 3, snapshots 40 and 41, metadata of every reference kind,
// map entries naming volumes, snapshots and metadata, two arrays and two
// engines, a header, status, extended fields and counters of its own.
KPVolSnapInfo source() {
    // Volume 7 carries distinct values in fields that the derived requests reset or keep. The
    // metadata covers every reference kind, including references to entities that are not in the
    // request, so each renumbering rule has a case.
    KPVolSnapInfo src;
    KPVolumeInfo v7 = validVolume(7);
    v7.setRecoveryPointId(77);
    v7.setArchFileId(1200);
    v7.setMountStatus(3);
    v7.setRetryCount(4);
    v7.setCreationTime(5);
    v7.setVolumeFlags(0x40000);
    v7.setDbOpMode(0);
    KPVolumeInfo v3 = validVolume(3);
    v3.setRecoveryPointId(77);
    v3.setArchFileId(1300);
    src.addVolume(v7, false);
    src.addVolume(v3, false);
    KPSnapInfo s40 = validSnap(40);
    s40.setCreationTime(9);
    s40.setUniqueIdentifier("uid");
    s40.setSnapFlags(0x5);
    s40.setSnapSourceDevice("/dev/x");
    s40.setReplicationStatus(6);
    src.addSnap(s40, false);
    src.addSnap(validSnap(41), false);
    src.addMetaData(metaData(10, 9, 1, 3), false);    // volume 3
    src.addMetaData(metaData(11, 9, 1, 8), false);    // volume 8: not in the request
    src.addMetaData(metaData(12, 9, 2, 41), false);   // snapshot 41
    src.addMetaData(metaData(13, 9, 3, 4), false);    // map entry
    src.addMetaData(metaData(14, 9, 4, 0), false);    // whole request
    src.addMetaData(metaData(15, 27, 2, 40), false);  // snapshot-only type, stored
    src.addMetaData(metaData(-3, 27, 2, 40), false);  // snapshot-only type, temporary
    src.addMetaData(metaData(16, 9, 5, 2), false);    // array 2
    src.addMetaData(metaData(17, 9, 10, 7), false);   // mount volume
    src.addMetaData(metaData(18, 9, 12, 40), false);  // mount snapshot
    src.addMetaData(metaData(19, 6, 1, 7), false);    // type 6
    src.addMetaData(metaData(20, 0, 2, 40), false);   // type 0 on a snapshot
    src.addMetaData(metaData(21, 0, 1, 7), false);    // type 0 on a volume
    KPMetaDataInfo transient = metaData(22, 9, 1, 7);
    transient.setDbOpMode(kTransient);
    src.addMetaData(transient, false);
    src.addMetaData(metaData(23, 2, 0, 0), false);    // type 2
    src.addMap(map(100, 7, 40, 12), false);
    src.addMap(map(101, 3, 41, 0), false);
    src.addMap(map(102, 3, 40, 15), false);
    src.addMap(map(103, 7, 41, -3), false);
    src.addArray(array(2));
    src.addArray(array(5));
    src.addEngine(engine(8, "e8"));
    src.addEngine(engine(9, "e9"));
    src.setJobId(500);
    src.setSnapJobId(77);
    src.setVornelId(6);
    src.setOriginClientId(4);
    src.setErrorCode(3);
    src.setReserveField1(2);
    src.setAppTypeId(106);
    src.setMountHostName("mh");
    src.setMsgVer(9);
    // The volume added with true is then deleted by its id -1. It raises the volume counter to 1
    // while leaving only volumes 7 and 3, so a copied counter differs from one recomputed from the
    // lists.
    src.resetVolCounter(0);
    src.addVolume(volume(0), true);  // counters: vol 1
    src.deleteVolume(-1);
    return src;
}

template <class Entity>
std::vector<Entity> listOf(const KPVolSnapInfo& c, void (KPVolSnapInfo::*get)(std::vector<Entity>&) const) {
    std::vector<Entity> out;
    (c.*get)(out);
    return out;
}

std::vector<KPMetaDataInfo> metaList(const KPVolSnapInfo& c) { return listOf(c, &KPVolSnapInfo::getMetaDataList); }
std::vector<KPMapInfo> mapList(const KPVolSnapInfo& c) { return listOf(c, &KPVolSnapInfo::getMapList); }
std::vector<KPVolumeInfo> volumeList(const KPVolSnapInfo& c) { return listOf(c, &KPVolSnapInfo::getVolumeList); }
std::vector<KPSnapInfo> snapList(const KPVolSnapInfo& c) { return listOf(c, &KPVolSnapInfo::getSnapList); }

// (MetaDataId, MetaDataType, RefType, RefId, DbOpMode) of every entry.
struct Md {
    int id;
    unsigned type, refType;
    int refId;
    unsigned mode;
    bool operator==(const Md& o) const {
        return id == o.id && type == o.type && refType == o.refType && refId == o.refId && mode == o.mode;
    }
};
std::ostream& operator<<(std::ostream& os, const Md& m) {
    return os << "{" << m.id << "," << m.type << "," << m.refType << "," << m.refId << "," << m.mode << "}";
}
std::vector<Md> mds(const KPVolSnapInfo& c) {
    std::vector<Md> out;
    for (const KPMetaDataInfo& m : metaList(c)) {
        out.push_back({m.getMetaDataId(), m.getMetaDataType(), m.getRefType(), m.getRefId(), m.getDbOpMode()});
    }
    return out;
}

// (MapId, VolumeId, SnapId, MetaDataId) of every map entry.
std::vector<std::vector<int>> maps(const KPVolSnapInfo& c) {
    std::vector<std::vector<int>> out;
    for (const KPMapInfo& m : mapList(c)) {
        out.push_back({m.getMapId(), m.getVolumeId(), m.getSnapId(), m.getMetaDataId()});
    }
    return out;
}

// ---------------------------------------------------------------------------
// clone (renumbered copy into this container)
// ---------------------------------------------------------------------------
TEST(VolSnapClone, RenumbersByPositionAndFollowsEveryReference) {
    KPVolSnapInfo src = source();
    KPVolSnapInfo withTable;
    // withTable receives the renumbered copy and a source-snapshot table. Message version 4 is set
    // afterwards, so the later clone can show that the version is not carried over.
    src.clone(withTable, 0, 1, 0);  // gives withTable a source-snapshot table
    withTable.setMsgVer(4);

    KPVolSnapInfo target;
    // By position, volumes 7 and 3 become -1 and -2, and snapshots 40 and 41 become -1 and -2.
    // Every metadata entry is renumbered from -1 in order. Volume and snapshot references follow
    // the new ids; volume 8 and map entry 4, which the request lacks, become 0; array and mount
    // references keep their ids.
    EXPECT_EQ(0, target.clone(src));
    EXPECT_EQ(std::vector<int>({-1, -2}), volumeIds(target));
    EXPECT_EQ(std::vector<int>({-1, -2}), snapIds(target));
    const std::vector<Md> expected = {
        {-1, 9, 1, -2, 0},   {-2, 9, 1, 0, 0},    {-3, 9, 2, -2, 0},  {-4, 9, 3, 0, 0},
        {-5, 9, 4, 0, 0},    {-6, 27, 2, -1, 0},  {-7, 27, 2, -1, 0}, {-8, 9, 5, 2, 0},
        {-9, 9, 10, 7, 0},   {-10, 9, 12, 40, 0}, {-11, 6, 1, -1, 0}, {-12, 0, 2, -1, 0},
        {-13, 0, 1, -1, 0},  {-14, 9, 1, -1, kTransient}, {-15, 2, 0, 0, 0}};
    EXPECT_EQ(expected, mds(target));
    // Map references follow the new metadata ids, stored or temporary: 12, the third entry,
    // becomes -3; 15 becomes -6; and -3 becomes -7.
    EXPECT_EQ((std::vector<std::vector<int>>{{-1, -1, -1, -3}, {-2, -2, -2, 0}, {-3, -2, -1, -6}, {-4, -1, -2, -7}}),
              maps(target));
    EXPECT_EQ(2u, target.numOfArrays());
    EXPECT_EQ(2u, target.numOfEngines());
    EXPECT_EQ(500, target.getJobId());
    EXPECT_EQ(4u, target.getOriginClientId());
    EXPECT_EQ(3, target.getErrorCode());
    EXPECT_EQ(2, target.getReserveField1());
    EXPECT_EQ("mh", target.getMountHostName());
    // The message version is not carried, though the source set 9.
    EXPECT_EQ(0u, target.getMsgVer());
    const Counters c = counters(target);
    EXPECT_EQ(1u, c.vol);  // copied, not recomputed
    EXPECT_EQ(0u, c.snap);

    KPVolSnapInfo fromTable;
    fromTable.clone(withTable);
    // A plain clone copies the source-snapshot table, so the target still maps -1 to snapshot 40.
    EXPECT_EQ(40, fromTable.getSourceSnapId(-1));
    EXPECT_EQ(0u, fromTable.getMsgVer());
}

TEST(VolSnapClone, EmptySourceAndSelf) {
    KPVolSnapInfo empty;
    empty.setJobId(3);
    empty.setAppTypeId(4);
    KPVolSnapInfo target;
    // With nothing to renumber, the clone still copies the header fields, here the job id.
    target.clone(empty);
    EXPECT_EQ(0u, target.numOfVolumes());
    EXPECT_EQ(3, target.getJobId());

    // Onto itself: as from a separate copy, so the renumbered copies follow
    // the container's own entries.
    KPVolSnapInfo self = source();
    self.clone(self);
    EXPECT_EQ(std::vector<int>({7, 3, -1, -2}), volumeIds(self));
    EXPECT_EQ(std::vector<int>({40, 41, -1, -2}), snapIds(self));
    // This is fifteen metadata entries plus their fifteen copies: each list doubles, with the
    // copies after the originals.
    EXPECT_EQ(30u, self.numOfMetaData());
    EXPECT_EQ((std::vector<int>{100, 101, 102, 103, -1, -2, -3, -4}), mapIds(self));
    EXPECT_EQ(500, self.getJobId());
}

// A target that already holds entities keeps them; the renumbered copies are
// appended after them and name each other, never the target's own entries
// (unless an id repeats, which the database check rejects).
TEST(VolSnapClone, IntoANonEmptyContainerAppends) {
    KPVolSnapInfo src;
    src.addVolume(volume(7), false);
    src.addSnap(snap(40), false);
    src.addMetaData(metaData(12, 9, 1, 7), false);
    src.addMap(map(100, 7, 40, 12), false);
    src.setJobId(500);

    struct Case {
        const char* name;
        int ownId;  // id of each of the target's own entities
        std::vector<int> ids;
        bool clash;
    };
    // With stored ids (5), the target's entries and the copies' -1 stay apart. With temporary ids
    // (-1), each own entry shares its id with a copy, and isDataValidForDB is expected to reject
    // that with error 60241.
    const Case cases[] = {
        {"stored ids", 5, {5, -1}, false},
        {"temporary ids", -1, {-1, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KPVolSnapInfo target;
        KPVolumeInfo own = validVolume(c.ownId);
        own.setMountPath("/mine");
        target.addVolume(own, false);
        target.addSnap(validSnap(c.ownId), false);
        target.addMetaData(metaData(c.ownId, 9, 1, c.ownId), false);
        target.addMap(map(c.ownId, c.ownId, c.ownId), false);
        target.setJobId(9);

        EXPECT_EQ(0, target.clone(src));
        EXPECT_EQ(c.ids, volumeIds(target));
        EXPECT_EQ(c.ids, snapIds(target));
        EXPECT_EQ(c.ids, metaDataIds(target));
        EXPECT_EQ(c.ids, mapIds(target));
        EXPECT_EQ("/mine", volumeList(target)[0].getMountPath());
        // The target's own map entry is unchanged. The copied map entry names only the copies
        // (-1), whatever ids the target already used.
        EXPECT_EQ((std::vector<int>{c.ownId, c.ownId, c.ownId, 0}), maps(target)[0]);
        EXPECT_EQ((std::vector<int>{-1, -1, -1, -1}), maps(target)[1]);
        // The copied metadata referred to volume 7, whose copy is -1. In the clash case this
        // reference therefore cannot be told apart from the target's own -1.
        EXPECT_EQ(-1, metaList(target)[1].getRefId());
        EXPECT_EQ(500, target.getJobId());
        if (c.clash) {
            EXPECT_FALSE(target.isDataValidForDB());
            EXPECT_EQ(60241, target.getErrorCode());
        }
    }
}

// ---------------------------------------------------------------------------
// cloneSnapEntries, moveSnapEntries, mergeFrom
// ---------------------------------------------------------------------------
TEST(VolSnapClone, CloneSnapEntriesDuplicatesSnapshotsWithTheirEntries) {
    KPVolSnapInfo req;
    req.addVolume(volume(5), false);
    KPSnapInfo s1 = snap(1);
    s1.setCreationTime(3);
    s1.setReplicationStatus(4);
    req.addSnap(s1, false);
    req.addSnap(snap(2), false);
    req.addMetaData(metaData(30, 9, 2, 2), false);
    req.addMetaData(metaData(31, 9, 2, 99), false);  // snapshot not in the request
    req.addMetaData(metaData(32, 9, 1, 5), false);   // not duplicated
    req.addMap(map(50, 5, 2, 32), false);
    // The copies of snapshots 1 and 2 get -1 and -2. A snapshot-kind metadata entry is duplicated
    // even when its snapshot is absent (31 names 99, and its copy gets 0), but volume entry 32 is
    // not. The map entry naming snapshot 2 is duplicated with snapshot -2 and its metadata 32
    // unchanged.
    EXPECT_EQ(0, req.cloneSnapEntries());
    EXPECT_EQ(std::vector<int>({1, 2, -1, -2}), snapIds(req));
    std::vector<KPSnapInfo> snaps = snapList(req);
    // Copies reset creation time and replication status, and carry DbOpMode 1.
    EXPECT_EQ(0u, snaps[2].getCreationTime());
    EXPECT_EQ(0u, snaps[2].getReplicationStatus());
    EXPECT_EQ(1u, snaps[2].getDbOpMode());
    const std::vector<Md> expected = {{30, 9, 2, 2, 0}, {31, 9, 2, 99, 0}, {32, 9, 1, 5, 0},
                                      {-1, 9, 2, -2, 1}, {-2, 9, 2, 0, 1}};
    EXPECT_EQ(expected, mds(req));
    EXPECT_EQ((std::vector<std::vector<int>>{{50, 5, 2, 32}, {-1, 5, -2, 32}}), maps(req));
    // Afterwards each counter equals the length of its list: 1 volume, 4 snapshots, 5 metadata
    // entries and 2 map entries.
    const Counters c = counters(req);
    EXPECT_EQ(1u, c.vol);
    EXPECT_EQ(4u, c.snap);
    EXPECT_EQ(5u, c.meta);
    EXPECT_EQ(2u, c.map);

    KPVolSnapInfo lowest;
    lowest.addSnap(snap(-3), false);
    lowest.cloneSnapEntries();
    // New ids start one below the lowest id present, so -3 is copied as -4.
    EXPECT_EQ(std::vector<int>({-3, -4}), snapIds(lowest));

    KPVolSnapInfo noSnaps;
    noSnaps.addMap(map(7, 1, 9), false);
    noSnaps.cloneSnapEntries();
    // A map entry whose snapshot is absent is still duplicated, with id -1 and snapshot 0.
    EXPECT_EQ((std::vector<std::vector<int>>{{7, 1, 9, 0}, {-1, 1, 0, 0}}), maps(noSnaps));
}

TEST(VolSnapClone, MoveSnapEntries) {
    KPVolSnapInfo from;
    from.addVolume(volume(1), false);
    from.addSnap(snap(10), false);
    from.addSnap(snap(11), false);
    from.addSnap(snap(12), false);
    from.addMap(map(1, 1, 10), false);
    from.addMap(map(2, 1, 11), false);
    from.addMap(map(3, 1, 13), false);  // snapshot 13 is moved though absent
    from.addMetaData(metaData(5, 9, 2, 11), false);
    from.addMetaData(metaData(6, 9, 1, 11), false);
    from.addMetaData(metaData(7, 9, 2, 13), false);
    KPVolSnapInfo to;
    to.addSnap(snap(99), true);
    // Moved snapshots keep their ids. Every map entry naming a listed snapshot moves, whether that
    // snapshot is present or not. Metadata moves only when its reference kind is snapshot, so 6,
    // which names 11 as a volume, stays.
    EXPECT_EQ(0, from.moveSnapEntries({10, 11, 13}, to));
    EXPECT_EQ(std::vector<int>({12}), snapIds(from));
    EXPECT_EQ(std::vector<int>({}), mapIds(from));
    EXPECT_EQ(std::vector<int>({6}), metaDataIds(from));
    // to keeps its own snapshot -1 first, and the moved entries follow in their source order.
    EXPECT_EQ(std::vector<int>({-1, 10, 11}), snapIds(to));
    EXPECT_EQ(std::vector<int>({1, 2, 3}), mapIds(to));
    EXPECT_EQ(std::vector<int>({5, 7}), metaDataIds(to));
    // from's counters end equal to its remaining list lengths, while to's stay as they were: snap
    // 1 from its own add, and map 0 despite three moved map entries.
    EXPECT_EQ(1u, counters(from).vol);
    EXPECT_EQ(1u, counters(from).snap);
    EXPECT_EQ(0u, counters(from).map);
    EXPECT_EQ(1u, counters(to).snap);
    EXPECT_EQ(0u, counters(to).map);

    // Onto itself: the entries are appended again, nothing is lost.
    KPVolSnapInfo self;
    self.addSnap(snap(1), false);
    self.addSnap(snap(2), false);
    self.addMap(map(1, 1, 1), false);
    self.addMap(map(2, 1, 2), false);
    // Moving into itself removes the entries and appends them again, so snapshot 1 and its map
    // entry go to the end.
    self.moveSnapEntries({1}, self);
    EXPECT_EQ(std::vector<int>({2, 1}), snapIds(self));
    EXPECT_EQ(std::vector<int>({2, 1}), mapIds(self));
}

TEST(VolSnapClone, MergeFromAddsWhatIsMissing) {
    KPVolSnapInfo into;
    KPSnapInfo mine = snap(1);
    mine.setSnapStatus(1);
    into.addSnap(mine, false);
    into.addMetaData(metaData(5, 9, 4, 0), false);
    KPVolSnapInfo other;
    KPSnapInfo theirs = snap(1);
    theirs.setSnapStatus(2);
    other.addSnap(theirs, false);
    other.addSnap(snap(2), false);
    other.addSnap(snap(2), false);
    other.addMap(map(3, 77, 2), false);
    other.addMetaData(metaData(5, 1, 4, 0), false);
    other.addMetaData(metaData(6, 1, 4, 0), false);
    other.addVolume(volume(77), false);
    // Entries are matched by id. Snapshot 1 keeps its own status 1, and snapshot 2 is added once
    // although it is listed twice. Metadata 5 is not replaced, and 6 is added. The map entry is
    // added even though volume 77 is not, since volumes are not merged.
    EXPECT_EQ(0, into.mergeFrom(other));
    EXPECT_EQ(std::vector<int>({1, 2}), snapIds(into));
    EXPECT_EQ(1u, into.snapListBegin()->getSnapStatus());
    EXPECT_EQ(std::vector<int>({3}), mapIds(into));
    EXPECT_EQ(std::vector<int>({5, 6}), metaDataIds(into));
    EXPECT_EQ(0u, into.numOfVolumes());
    // The snapshot counter follows the two snapshots now held.
    EXPECT_EQ(2u, counters(into).snap);

    into.mergeFrom(into);
    EXPECT_EQ(std::vector<int>({1, 2}), snapIds(into));

    // Metadata 5 is already present, so the list stays as it was.
    EXPECT_EQ(0, into.copyForMetaDataId(other, 5));
    EXPECT_EQ(std::vector<int>({5, 6}), metaDataIds(into));
}

// ---------------------------------------------------------------------------
// Derived requests
// ---------------------------------------------------------------------------
TEST(VolSnapDerive, CopyJobClone) {
    const KPVolSnapInfo src = source();
    KPVolSnapInfo target;
    // An earlier derivation left -1 -> 70, -2 -> 71, -3 -> 72 in the target's
    // source-snapshot table; the new pairs replace -1 and -2, -3 stays.
    KPVolSnapInfo earlier;
    for (int id = 70; id <= 72; ++id) earlier.addSnap(snap(id), false);
    earlier.clone(target, 0, 1, 0);
    target.addVolume(volume(1), true);  // emptied first
    target.setMsgVer(8);
    // from is a copy of src, so comparing their dumps at the end shows that the derivation leaves
    // its source unchanged.
    KPVolSnapInfo from(src);
    // Copy id 33 goes into a target that already held a volume and a table. The target's lists are
    // replaced, and its table changes only for the new pairs.
    EXPECT_EQ(0, from.clone(target, 0, 33, 0));
    EXPECT_EQ(std::vector<int>({-1, -2}), volumeIds(target));
    std::vector<KPVolumeInfo> volumes = volumeList(target);
    // Volumes get mount status 10, DbOpMode 1 and copy id 33. Retry count and creation time are
    // reset, and flags are kept.
    EXPECT_EQ(10u, volumes[0].getMountStatus());
    EXPECT_EQ(1u, volumes[0].getDbOpMode());
    EXPECT_EQ(33u, volumes[0].getCopyId());
    EXPECT_EQ(0u, volumes[0].getRetryCount());
    EXPECT_EQ(0u, volumes[0].getCreationTime());
    EXPECT_EQ(0x40000u, volumes[0].getVolumeFlags());
    EXPECT_EQ(std::vector<int>({-1, -2}), snapIds(target));
    EXPECT_EQ(40, target.getSourceSnapId(-1));
    EXPECT_EQ(41, target.getSourceSnapId(-2));
    EXPECT_EQ(72, target.getSourceSnapId(-3));
    // A snapshot's creation time is reset, but its unique identifier is kept.
    EXPECT_EQ(0u, snapList(target)[0].getCreationTime());
    EXPECT_EQ("uid", snapList(target)[0].getUniqueIdentifier());

    // Left out: array references and stored snapshot-only types; every other
    // reference kind but volume and snapshot becomes 0.
    const std::vector<Md> expected = {
        {-1, 9, 1, -2, 1},  {-2, 9, 1, 0, 1},   {-3, 9, 2, -2, 1},  {-4, 9, 3, 0, 1},
        {-5, 9, 4, 0, 1},   {-6, 27, 2, -1, 1}, {-7, 9, 10, 0, 1},  {-8, 9, 12, 0, 1},
        {-9, 6, 1, -1, 1},  {-10, 0, 2, -1, 1}, {-11, 0, 1, -1, 1}, {-12, 9, 1, -1, 1},
        {-13, 2, 0, 0, 1}};
    // Every entry takes DbOpMode 1, the transient one included. The temporary snapshot-only entry
    // -3 is kept, as -6.
    EXPECT_EQ(expected, mds(target));
    // Map metadata 15 was left out (0); -3 stays as it is.
    EXPECT_EQ((std::vector<std::vector<int>>{{-1, -1, -1, -3}, {-2, -2, -2, 0}, {-3, -2, -1, 0}, {-4, -1, -2, -3}}),
              maps(target));
    EXPECT_EQ(2u, target.numOfArrays());
    EXPECT_EQ(2u, target.numOfEngines());
    EXPECT_EQ(500, target.getJobId());
    EXPECT_EQ(3, target.getErrorCode());
    EXPECT_EQ("mh", target.getMountHostName());
    EXPECT_EQ(0u, target.getMsgVer());
    EXPECT_EQ(1u, counters(target).vol);  // the source's counters
    EXPECT_EQ(0u, counters(target).meta);

    // The source is unchanged.
    std::string before, after;
    src.dump(before, true);
    from.dump(after, true);
    EXPECT_EQ(before, after);
}

TEST(VolSnapDerive, ReplicationClone) {
    KPVolSnapInfo src = source();
    KPVolSnapInfo target;
    KPVolSnapInfo earlier;
    // The replication clone must leave target's table alone, and the check after it reads -1.
    src.clone(earlier, 0, 1, 0);
    target = earlier;
    target.clone(earlier);  // gives target a table of its own (-1 -> 40)
    // Volumes take flags 0x100000 in place of 0x40000 and copy id 44, keep retry count 4, and get
    // mount status 10. Snapshots lose their unique identifier and take flags 0x1000000.
    EXPECT_EQ(0, src.cloneForReplication(target, 44));
    std::vector<KPVolumeInfo> volumes = volumeList(target);
    ASSERT_EQ(2u, volumes.size());
    EXPECT_EQ(0x100000u, volumes[0].getVolumeFlags());
    EXPECT_EQ(44u, volumes[0].getCopyId());
    EXPECT_EQ(10u, volumes[0].getMountStatus());
    EXPECT_EQ(4u, volumes[0].getRetryCount());
    EXPECT_EQ(0, static_cast<int>(volumes[0].getRemoteOp()));
    std::vector<KPSnapInfo> snaps = snapList(target);
    EXPECT_EQ("", snaps[0].getUniqueIdentifier());
    EXPECT_EQ(0x1000000u, snaps[0].getSnapFlags());
    EXPECT_EQ(40, target.getSourceSnapId(-1));  // untouched
    const std::vector<Md> expected = {
        {-1, 9, 1, -2, 1},  {-2, 9, 1, 0, 1},   {-3, 9, 2, -2, 1},  {-4, 9, 3, 0, 1},
        {-5, 9, 4, 0, 1},   {-6, 27, 2, -1, 1}, {-7, 27, 2, -1, 1}, {-8, 9, 10, 0, 1},
        {-9, 9, 12, 0, 1},  {-10, 82, 1, -1, kTransient}, {-11, 82, 2, -1, kTransient},
        {-12, 0, 1, -1, 1}, {-13, 2, 0, 0, 1}};
    // Unlike the copy-job clone, this keeps stored snapshot-only metadata 15 (as -6), and the map
    // keeps its reference to it. Type 6, and type 0 on a snapshot, become type 82 with the
    // all-ones mode. The transient entry and the array entry are dropped.
    EXPECT_EQ(expected, mds(target));
    EXPECT_EQ((std::vector<std::vector<int>>{{-1, -1, -1, -3}, {-2, -2, -2, 0}, {-3, -2, -1, -6}, {-4, -1, -2, -3}}),
              maps(target));
    EXPECT_EQ(500, target.getJobId());
    // A negative map metadata id is kept as it is (only stored ids are carried).
}

// The keys are archive-file ids written as decimal text: 1200 for volume 7 and 1300 for volume 3.
std::map<std::string, long> scgMap() { return {{"1200", 5000}, {"1300", 6000}}; }

TEST(VolSnapDerive, ConsistencyGroup) {
    KPVolSnapInfo src = source();
    KPVolSnapInfo target;
    std::string error = "kept";
    // The error text is written only on failure, so "kept" survives a success.
    EXPECT_EQ(0, src.cloneForSCG(77, 900, 12, scgMap(), target, error));
    EXPECT_EQ("kept", error);
    std::vector<KPVolumeInfo> volumes = volumeList(target);
    ASSERT_EQ(2u, volumes.size());
    // Volumes are renumbered and take the archive file from the map, job 900 and app id 12. They
    // reset the retry count and keep mount status 3. Snapshots keep their stored ids 40 and 41.
    EXPECT_EQ(-1, volumes[0].getVolumeId());
    EXPECT_EQ(5000, volumes[0].getArchFileId());
    EXPECT_EQ(6000, volumes[1].getArchFileId());
    EXPECT_EQ(900, volumes[0].getJobId());
    EXPECT_EQ(12u, volumes[0].getAppId());
    EXPECT_EQ(0u, volumes[0].getRetryCount());
    EXPECT_EQ(3u, volumes[0].getMountStatus());
    EXPECT_EQ(std::vector<int>({40, 41}), snapIds(target));
    // Snapshot and type-2 entries unchanged; volume entries renumbered; the
    // rest left out.
    const std::vector<Md> expected = {
        {-1, 9, 1, -2, 1},  {-2, 9, 1, 0, 1},  {12, 9, 2, 41, 0}, {15, 27, 2, 40, 0},
        {-3, 27, 2, 40, 0}, {-4, 6, 1, -1, 1}, {20, 0, 2, 40, 0}, {-5, 0, 1, -1, 1},
        {-6, 9, 1, -1, 1},  {23, 2, 0, 0, 0}};
    // Volume-kind entries become -1, -2, -4, -5 and -6, each with DbOpMode 1, the transient one
    // included. -3 stays with the kept temporary entry. Map, whole-request, array and mount
    // entries (13, 14, 16, 17, 18) are left out.
    EXPECT_EQ(expected, mds(target));
    // Map entries get new volume ids but keep their snapshot and metadata ids.
    EXPECT_EQ((std::vector<std::vector<int>>{{-1, -1, 40, 12}, {-2, -2, 41, 0}, {-3, -2, 40, 15}, {-4, -1, 41, -3}}),
              maps(target));
    EXPECT_EQ(500, target.getJobId());
    // The header takes snap job 77 and clears the vornel id, error code and reserve field. Job id,
    // arrays and engines come from the source.
    EXPECT_EQ(77, target.getSnapJobId());
    EXPECT_EQ(0u, target.getVornelId());
    EXPECT_EQ(0, target.getErrorCode());
    EXPECT_EQ(0, target.getReserveField1());
    EXPECT_EQ(2u, target.numOfArrays());
    EXPECT_EQ(2u, target.numOfEngines());
    EXPECT_EQ(2u, counters(target).vol);
}

TEST(VolSnapDerive, ConsistencyGroupFailures) {
    KPVolSnapInfo src = source();
    KPVolSnapInfo target;
    std::string error;
    std::map<std::string, long> partial = {{"1200", 5000}};
    // Volume 7 is converted before 1300 is missed, so the target holds -1 and nothing else. The
    // number in brackets is the map's size.
    EXPECT_EQ(60911, src.cloneForSCG(77, 900, 12, partial, target, error));
    EXPECT_EQ("Shared Snap: Source AFId[1300] not found in the ArchFile map[1]", error);
    EXPECT_EQ(std::vector<int>({-1}), volumeIds(target));
    EXPECT_EQ(0u, target.numOfSnaps());
    EXPECT_EQ(0u, target.numOfArrays());
    EXPECT_EQ(0, target.getJobId());
    EXPECT_EQ(3, src.getErrorCode());  // the source's status untouched

    src.volumeListBegin()->setRecoveryPointId(70);
    // Volume 7's recovery point 70 does not match snap job 77, so the call fails with 60910. The
    // target ends empty, although it held volume -1 before.
    EXPECT_EQ(60910, src.cloneForSCG(77, 900, 12, scgMap(), target, error));
    EXPECT_EQ("Snap Consistency Group Id[70-70] in the source not matching with the snap job id[77]", error);
    EXPECT_EQ(0u, target.numOfVolumes());

    for (KPVolSnapInfo::VolumeIter v = src.volumeListBegin(); v != src.volumeListEnd(); ++v) v->setJobId(77);
    // Once every volume's job id is 77, setSnapConsistencyGroupId sets volume 7's recovery point
    // to 77, and the clone succeeds.
    EXPECT_EQ(0, src.setSnapConsistencyGroupId());
    EXPECT_EQ(77, src.volumeListBegin()->getRecoveryPointId());
    EXPECT_EQ(0, src.cloneForSCG(77, 900, 12, scgMap(), target, error));

    // The map's key is the archive-file id written unsigned.
    KPVolSnapInfo negative;
    KPVolumeInfo v = validVolume(1);
    v.setArchFileId(-1);
    v.setRecoveryPointId(77);
    negative.addVolume(v, false);
    EXPECT_EQ(60911, negative.cloneForSCG(77, 900, 12, scgMap(), target, error));
    // -1 converted to a 64-bit unsigned value is 18446744073709551615, that is 2^64 - 1. The map
    // holds 2 keys, shown in brackets.
    EXPECT_EQ("Shared Snap: Source AFId[18446744073709551615] not found in the ArchFile map[2]", error);
    std::map<std::string, long> unsignedKey = {{"18446744073709551615", 4}};
    EXPECT_EQ(0, negative.cloneForSCG(77, 900, 12, unsignedKey, target, error));
    EXPECT_EQ(4, target.volumeListBegin()->getArchFileId());
}

TEST(VolSnapDerive, BlockSnapshots) {
    KPVolSnapInfo src = source();
    KPVolSnapInfo target;
    std::string error = "kept";
    std::map<long, long> files = {{1200, 8000}, {1300, 9000}};
    KPEngineInfo block = engine(53, "block");
    // Volumes take the archive file from files, mount status 39 and copy id 5. Snapshots keep
    // their ids and take the given engine, snap status 5, type 4, DbOpMode 1 and an empty source
    // device.
    EXPECT_EQ(0, src.cloneForBlockSnap(700, 5, files, block, target, error));
    EXPECT_EQ("kept", error);
    std::vector<KPVolumeInfo> volumes = volumeList(target);
    ASSERT_EQ(2u, volumes.size());
    EXPECT_EQ(8000, volumes[0].getArchFileId());
    EXPECT_EQ(39u, volumes[0].getMountStatus());
    EXPECT_EQ(5u, volumes[0].getCopyId());
    std::vector<KPSnapInfo> snaps = snapList(target);
    ASSERT_EQ(2u, snaps.size());
    EXPECT_EQ(40, snaps[0].getSnapId());
    EXPECT_EQ(53u, snaps[0].getEngineId());
    EXPECT_EQ(5u, snaps[0].getSnapStatus());
    EXPECT_EQ(4, snaps[0].getSnapType());
    EXPECT_EQ(1u, snaps[0].getDbOpMode());
    EXPECT_EQ("", snaps[0].getSnapSourceDevice());
    // No metadata is carried, yet map entries keep their metadata ids, the same shape as in the
    // consistency-group clone.
    EXPECT_EQ(0u, target.numOfMetaData());
    EXPECT_EQ((std::vector<std::vector<int>>{{-1, -1, 40, 12}, {-2, -2, 41, 0}, {-3, -2, 40, 15}, {-4, -1, 41, -3}}),
              maps(target));
    EXPECT_EQ(2u, target.numOfArrays());
    // The engine list is replaced by the single engine passed in. Job id becomes 700 and snap job
    // 0.
    ASSERT_EQ(1u, target.numOfEngines());
    EXPECT_EQ("block", target.engineListBegin()->getEngineName());
    EXPECT_EQ(700, target.getJobId());
    EXPECT_EQ(0, target.getSnapJobId());

    // With no engines in the source, the target gets none, even though an engine is passed.
    src.setEngineList({});
    src.cloneForBlockSnap(700, 5, files, block, target, error);
    EXPECT_EQ(0u, target.numOfEngines());
}

TEST(VolSnapDerive, BlockSnapshotFailureKeepsTheVolumesBefore) {
    KPVolSnapInfo src = source();
    KPVolumeInfo third = validVolume(9);
    third.setArchFileId(1400);
    src.addVolume(third, false);
    KPVolSnapInfo target;
    std::string error;
    std::map<long, long> files = {{1200, 8000}, {1400, 9000}};
    // The failure comes at the second volume (1300). Volume 7, already converted, stays as -1, and
    // nothing else is added.
    EXPECT_EQ(60911, src.cloneForBlockSnap(700, 5, files, engine(53), target, error));
    EXPECT_EQ("BlockSnap: Source AFId[1300] not found in the ArchFile map[2]", error);
    EXPECT_EQ(std::vector<int>({-1}), volumeIds(target));
    EXPECT_EQ(0u, target.numOfSnaps());
    EXPECT_EQ(0u, target.numOfEngines());
}

TEST(VolSnapDerive, TargetIsTheSourceItself) {
    const KPVolSnapInfo original = source();
    {
        KPVolSnapInfo self(original);
        KPVolSnapInfo separate;
        KPVolSnapInfo(original).clone(separate, 0, 2, 0);
        self.clone(self, 0, 2, 0);
        // Cloning into itself must give the same metadata and map entries as cloning a separate
        // copy into an empty container, and must keep -1 mapped to snapshot 40.
        EXPECT_EQ(mds(separate), mds(self));
        EXPECT_EQ(maps(separate), maps(self));
        EXPECT_EQ(40, self.getSourceSnapId(-1));
    }
    {
        KPVolSnapInfo self(original);
        KPVolSnapInfo separate;
        KPVolSnapInfo(original).cloneForReplication(separate, 2);
        self.cloneForReplication(self, 2);
        EXPECT_EQ(mds(separate), mds(self));
    }
    {
        KPVolSnapInfo self(original);
        std::string error;
        // Into itself, volumes become -1 and -2 and snapshots stay 40 and 41, as with a separate
        // target.
        EXPECT_EQ(0, self.cloneForSCG(77, 1, 2, scgMap(), self, error));
        EXPECT_EQ(std::vector<int>({40, 41}), snapIds(self));
        EXPECT_EQ(std::vector<int>({-1, -2}), volumeIds(self));
    }
    {
        // The engine passed in is an element of the container's own list.
        KPVolSnapInfo self(original);
        std::string error;
        std::map<long, long> files = {{1200, 1}, {1300, 2}};
        // The engine is read from the very list the call replaces. The result keeps engine 8, the
        // source's first engine.
        EXPECT_EQ(0, self.cloneForBlockSnap(1, 2, files, *self.engineListBegin(), self, error));
        ASSERT_EQ(1u, self.numOfEngines());
        EXPECT_EQ(8u, self.engineListBegin()->getEngineId());
    }
}

}  // namespace
