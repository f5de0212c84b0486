// Derivations inside one request: secondary-array twins, the metro filter,
// duplicate metadata, replica removal and the merge from a copy.

#include <list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "derive_fixture.h"

using namespace derivetest;

namespace {

const int64_t kBit34 = 0x400000000LL;
const int64_t kBit35 = 0x800000000LL;
// Volume flag that deleteReplicaObjects acts on. Volume 2 combines it with 0x4 and is still
// removed.
const int kReplica = 0x100000;

// ---------------------------------------------------------------- secondary array

TEST(SMVolSnapInfoSecondaryArray, TwinsWithTheirMetadataAndMaps) {
    Probe c;
    // Snapshot 4 carries flags, identifier, creation time and retry count, to show which of them
    // its twin takes.
    SMSnapInfo s4 = snap(4, 0x10);
    s4.setUniqueIdentifier("u4");
    s4.setCreationTime(77);
    s4.setRetryCount(3);
    c.addSnap(s4, false);
    c.addSnap(snap(5), false);
    // Entries 1 (type 91) and 3 (type 60) on snapshot 4 get no twin, and neither does volume entry
    // 4. Entries 2, 5 and 6 are twinned, in that order.
    c.addMetaData(md(1, 2, 4, 91, "smis"), false);
    c.addMetaData(md(2, 2, 5, 7, "seven"), false);
    c.addMetaData(md(3, 2, 4, 60), false);
    c.addMetaData(md(4, 1, 4, 7), false);  // a volume entry is not twinned
    c.addMetaData(md(5, 2, 4, 8, "t", -1), false);
    c.addMetaData(md(6, 2, 99, 8), false);  // names no snapshot
    // Map 1 references metadata 2; map 2 references snapshot 77, which is not in the list.
    c.addVolSnapMap(vsmap(1, 3, 4, 2), false);
    c.addVolSnapMap(vsmap(2, 3, 77), false);
    const std::string tail = "ignored";

    EXPECT_EQ(0, c.cloneSnapEntriesForSecondaryArray(tail, tail));

    const std::vector<SMSnapInfo> s = snaps(c);
    ASSERT_EQ(4u, s.size());
    EXPECT_EQ("u4", s[0].getUniqueIdentifier());
    EXPECT_EQ(0x10, s[0].getSnapFlagsEx());
    // Twins are appended after the originals: -1 for snapshot 4 and -2 for snapshot 5. Each gets
    // bit 34 on top of its flags, a cleared identifier, zero creation time and retry count, and
    // DbOpMode 1.
    EXPECT_EQ(-1, s[2].getSMSnapId());
    EXPECT_EQ(0x10 | kBit34, s[2].getSnapFlagsEx());
    EXPECT_EQ("", s[2].getUniqueIdentifier());
    EXPECT_EQ(0, s[2].getCreationTime());
    EXPECT_EQ(0, s[2].getRetryCount());
    EXPECT_EQ(1, s[2].getDbOpMode());
    EXPECT_EQ(-2, s[3].getSMSnapId());
    EXPECT_EQ(kBit34, s[3].getSnapFlagsEx());

    const std::vector<SMMetaDataInfo> m = metas(c);
    ASSERT_EQ(9u, m.size());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, -1, -2, -3}), metaIds(c));
    // The twin of entry 2 points at snapshot 5's twin -2. The twin of entry 5 points at -1 and
    // keeps DbOpMode -1. The twin of entry 6 points at 0, since snapshot 99 has no twin.
    EXPECT_EQ(7, m[6].getMetaDataType());
    EXPECT_EQ(-2, m[6].getRefId());
    EXPECT_EQ(1, m[6].getDbOpMode());
    EXPECT_EQ(-1, m[7].getRefId());
    EXPECT_EQ(-1, m[7].getDbOpMode());
    EXPECT_EQ(0, m[8].getRefId());

    const std::vector<SMVolSnapMapInfo> mp = maps(c);
    ASSERT_EQ(4u, mp.size());
    // Map twins keep the volume and the metadata id (2, not a twin's id) and take the twinned
    // snapshot. Map 2's twin gets 0 for unknown snapshot 77.
    EXPECT_EQ(-1, mp[2].getSMVolSnapMapId());
    EXPECT_EQ(3, mp[2].getSMVolumeId());
    EXPECT_EQ(-1, mp[2].getSMSnapId());
    EXPECT_EQ(2, mp[2].getMetaDataId());
    EXPECT_EQ(0, mp[3].getSMSnapId());
    // Counters match the grown lists: 4 snapshots, 9 metadata entries and 4 maps.
    EXPECT_EQ(4, c.ds().snapCounter);
    EXPECT_EQ(9, c.ds().metaDataCounter);
    EXPECT_EQ(4, c.ds().volSnapMapCounter);

    Probe none;
    // With no snapshots at all, the map entry is still twinned, with snapshot 0.
    none.addVolSnapMap(vsmap(1, 3, 4), false);
    none.cloneSnapEntriesForSecondaryArray("", "");
    EXPECT_EQ((std::vector<int>{4, 0}),
              column(maps(none), [](const SMVolSnapMapInfo& x) { return x.getSMSnapId(); }));
}

// ---------------------------------------------------------------- metro filter

// Snapshots 10 and 11 (bit 34), 12 (no bit 34) on hosts 3, 4 and 3.
Probe metro(bool byGroupId) {
    Probe c;
    SMVolumeInfo v = vol(1);
    v.setMountHostId(8);  // the header's MountHostId is 0
    c.addVolume(v, false);
    // With the group-id rule, the two bit-34 snapshots differ by group ids 1 and 2. Without it,
    // snapshot 10 also carries bit 35 and the host table decides.
    SMSnapInfo a = snap(10, byGroupId ? kBit34 : kBit34 | kBit35, 3);
    SMSnapInfo b = snap(11, kBit34, 4);
    if (byGroupId) {
        a.setGroupId(1);
        b.setGroupId(2);
    }
    c.addSnap(a, false);
    c.addSnap(b, false);
    c.addSnap(snap(12, 0, 3), false);
    // Entries 2 and 3 hang on snapshot 11; entry 4 is a volume entry whose RefId is also 11.
    c.addMetaData(md(1, 2, 10, 7), false);
    c.addMetaData(md(2, 2, 11, 7), false);
    c.addMetaData(md(3, 2, 11, 8), false);
    c.addMetaData(md(4, 1, 11, 7), false);
    c.addVolSnapMap(vsmap(1, 1, 10), false);
    c.addVolSnapMap(vsmap(2, 1, 11), false);
    c.addVolSnapMap(vsmap(3, 1, 12), false);
    return c;
}

TEST(SMVolSnapInfoMetroFilter, GroupIdRuleRemovesGroupB) {
    Probe c = metro(true);
    // Snapshot 11 of group 2 goes together with its metadata 2 and 3 and map 2, while entry 4
    // stays. The counters follow the shorter lists.
    EXPECT_EQ(1, c.filterSnapsForMetroConfig(true, {{3, {99}}}));
    EXPECT_EQ((std::vector<int>{10, 12}), snapIds(c));
    EXPECT_EQ((std::vector<int>{1, 4}), metaIds(c));
    EXPECT_EQ((std::vector<int>{1, 3}), mapIds(c));
    EXPECT_EQ(2, c.ds().snapCounter);
    EXPECT_EQ(2, c.ds().metaDataCounter);
}

TEST(SMVolSnapInfoMetroFilter, HostTableChoosesTheGroup) {
    // Keys are the snapshots' hosts 3 and 4, and the values are lists that may hold the volume's
    // mount host 8. Snapshot 10 goes only when host 4 lists 8 and host 3 is absent; in every other
    // case snapshot 11 goes.
    struct Case {
        const char* name;
        std::map<int, std::list<int>> table;
        std::vector<int> snapsLeft;
    } cases[] = {
        {"only group B passes: A goes", {{4, {8}}}, {11, 12}},
        {"both pass: B goes", {{3, {8}}, {4, {7, 8}}}, {10, 12}},
        {"neither passes: B goes", {}, {10, 12}},
        {"A passes: B goes", {{3, {8}}}, {10, 12}},
        {"mount host not listed: B goes", {{3, {7}}, {4, {9}}}, {10, 12}},
    };
    for (const Case& k : cases) {
        Probe c = metro(false);
        EXPECT_EQ(1, c.filterSnapsForMetroConfig(false, k.table)) << k.name;
        EXPECT_EQ(k.snapsLeft, snapIds(c)) << k.name;
    }
}

TEST(SMVolSnapInfoMetroFilter, OneGroupOnlyChangesNothing) {
    Probe c = metro(true);
    c.ds().SnapList[0].setGroupId(5);  // no bit-34 snapshot of group id 1
    // Set to 42 so that the unchanged dump also shows that no counter was recomputed.
    c.ds().snapCounter = 42;
    const std::string before = dumpOf(c);
    EXPECT_EQ(1, c.filterSnapsForMetroConfig(true, {}));
    EXPECT_EQ(before, dumpOf(c));

    Probe empty;
    // An empty container also returns 1.
    EXPECT_EQ(1, empty.filterSnapsForMetroConfig(false, {}));
}

// ---------------------------------------------------------------- duplicate metadata

TEST(SMVolSnapInfoCleanupDuplicates, KeepsTheFirstOfEachKind) {
    Probe c;
    // Entries 1, 2 and -7 agree in RefType, RefId, type and text. Entries 3, 4, 5 and 6 each
    // differ from entry 1 in one of these.
    c.addMetaData(md(1, 2, 5, 7, "x"), false);
    c.addMetaData(md(2, 2, 5, 7, "x", 1), false);
    c.addMetaData(md(3, 2, 5, 7, "y"), false);
    c.addMetaData(md(4, 2, 5, 8, "x"), false);
    c.addMetaData(md(5, 2, 6, 7, "x"), false);
    c.addMetaData(md(6, 1, 5, 7, "x"), false);
    c.addMetaData(md(-7, 2, 5, 7, "x", -1), false);
    // The map refers to the removed entry 2, and its metadata id is left as 2.
    c.addVolSnapMap(vsmap(1, 1, 1, 2), false);
    c.ds().metaDataCounter = 3;
    EXPECT_EQ(0, c.cleanupDuplicateMetadata());
    EXPECT_EQ((std::vector<int>{1, 3, 4, 5, 6}), metaIds(c));
    // The counter stays 3 with five entries left.
    EXPECT_EQ(3, c.ds().metaDataCounter);
    EXPECT_EQ(2, maps(c)[0].getMetaDataId());
    // The next temporary id follows the list as it is now.
    EXPECT_EQ(-1, c.addMetaData(md(0, 1, 1, 1), true));
}

// ---------------------------------------------------------------- replica removal

TEST(SMVolSnapInfoSnapIdList, ByVolume) {
    Probe c;
    c.addVolume(vol(1), false);
    c.addVolume(vol(2), false);
    c.addSnap(snap(10), false);
    c.addVolSnapMap(vsmap(1, 1, 10), false);
    c.addVolSnapMap(vsmap(2, 1, 10), false);
    c.addVolSnapMap(vsmap(3, 1, 77), false);

    std::vector<int> out;
    // Maps 1 and 2 both name snapshot 10, and map 3 names an unknown 77. All three ids come back
    // in map order, duplicate included.
    EXPECT_TRUE(c.getSnapIdListbyVolumeId(1, out));
    EXPECT_EQ((std::vector<int>{10, 10, 77}), out);

    // Volume 2 has no map entry, so the list is left as it is. The result is true with the held
    // list and false with an empty one.
    std::vector<int> held = {5};
    EXPECT_TRUE(c.getSnapIdListbyVolumeId(2, held));
    EXPECT_EQ(std::vector<int>{5}, held);
    std::vector<int> none;
    EXPECT_FALSE(c.getSnapIdListbyVolumeId(2, none));
    // Volume 3 is unknown: the result is false and the list is untouched.
    EXPECT_FALSE(c.getSnapIdListbyVolumeId(3, held));
    EXPECT_EQ(std::vector<int>{5}, held);

    Probe noSnaps;
    noSnaps.addVolume(vol(1), false);
    noSnaps.addVolSnapMap(vsmap(1, 1, 10), false);
    // With a map but an empty snapshot list, the result is false and nothing is added.
    EXPECT_FALSE(noSnaps.getSnapIdListbyVolumeId(1, none));
    EXPECT_TRUE(none.empty());
}

// Volume 1 (replica) -> snapshot 10 (host 3); volume 2 (replica) ->
// snapshot 11 (host 4), which volume 5 (no replica) also maps; volume 6 and
// snapshot 12 (host 3) stay.
Probe replicas() {
    Probe c;
    c.addVolume(vol(1, kReplica), false);
    c.addVolume(vol(2, kReplica | 0x4), false);
    c.addVolume(vol(5), false);
    c.addVolume(vol(6), false);
    c.addSnap(snap(10, 0, 3), false);
    c.addSnap(snap(11, 0, 4), false);
    c.addSnap(snap(12, 0, 3), false);
    c.addVolSnapMap(vsmap(20, 1, 10), false);
    c.addVolSnapMap(vsmap(21, 2, 11), false);
    c.addVolSnapMap(vsmap(22, 5, 11), false);
    c.addVolSnapMap(vsmap(23, 6, 12), false);
    c.addMetaData(md(30, 1, 1, 7), false);
    c.addMetaData(md(31, 1, 1, 8), false);
    c.addMetaData(md(32, 2, 11, 7), false);
    c.addMetaData(md(33, 5, 4, 45), false);
    c.addMetaData(md(34, 5, 4, 128), false);
    c.addMetaData(md(35, 5, 3, 45), false);
    c.addMetaData(md(36, 1, 6, 7), false);
    c.addMetaData(md(37, 3, 0, 7), false);
    c.addMetaData(md(38, 2, 12, 7), false);
    c.addControlHost(host(3));
    c.addControlHost(host(4));
    c.addControlHost(host(5));
    c.addSnapShotEngine(engine(53));
    return c;
}

TEST(SMVolSnapInfoDeleteReplicaObjects, RemovesTheReplicaPart) {
    Probe c = replicas();
    // Both replica volumes go, along with snapshots 10 and 11 and each map on them, including map
    // 22 of the non-replica volume 5. Volume entries 30 and 31 and snapshot entry 32 go too.
    EXPECT_TRUE(c.deleteReplicaObjects());
    EXPECT_EQ((std::vector<int>{5, 6}), volumeIds(c));
    EXPECT_EQ(std::vector<int>{12}, snapIds(c));
    EXPECT_EQ(std::vector<int>{23}, mapIds(c));
    // The second entry of host 4 stays, and host 3's entry goes with it
    // being the host of a removed snapshot, even though snapshot 12 stays.
    EXPECT_EQ((std::vector<int>{34, 36, 37, 38}), metaIds(c));
    // Hosts 3 and 4 of the removed snapshots go, while host 5 and the engine stay.
    EXPECT_EQ(std::vector<int>{5}, hostIds(c));
    EXPECT_EQ(std::vector<int>{53}, engineIds(c));
}

TEST(SMVolSnapInfoDeleteReplicaObjects, NothingToDoOrNothingDone) {
    Probe plain;
    plain.addVolume(vol(1), false);
    plain.addSnap(snap(2), false);
    plain.addVolSnapMap(vsmap(3, 1, 2), false);
    const std::string before = dumpOf(plain);
    // With no replica volume the result is true and nothing changes.
    EXPECT_TRUE(plain.deleteReplicaObjects());
    EXPECT_EQ(before, dumpOf(plain));

    // One replica volume without a map entry: nothing goes, not even the
    // other replica's entities.
    Probe c = replicas();
    c.addVolume(vol(9, kReplica), false);
    const std::string full = dumpOf(c);
    // The call returns false and the dump is unchanged.
    EXPECT_FALSE(c.deleteReplicaObjects());
    EXPECT_EQ(full, dumpOf(c));

    Probe noMaps;
    noMaps.addVolume(vol(1, kReplica), false);
    noMaps.addSnap(snap(2), false);
    // A replica volume with no map list at all: the result is false and the volume is kept.
    EXPECT_FALSE(noMaps.deleteReplicaObjects());
    EXPECT_EQ(1u, volumes(noMaps).size());
}

// ---------------------------------------------------------------- merge from a copy

TEST(SMVolSnapInfoMergeFromCopy, AddsWhatIsMissing) {
    Probe c;
    c.addVolume(vol(1), false);
    c.addSnap(snap(10), false);
    c.addVolSnapMap(vsmap(20, 1, 10), false);
    // The container's own host entry 30 and temporary entry -5 decide what the merge treats as
    // present and where new temporary ids start.
    c.addMetaData(md(30, 5, 3, 45, "mine"), false);
    c.addMetaData(md(-5, 1, 1, 7, "temp"), false);
    c.addControlHost(host(3));
    c.ds().JobId = 4;

    Probe copy;
    copy.addVolume(vol(1), false);
    copy.addVolume(vol(2), false);
    // Volume 2 appears twice and volume 1 is already present, to test duplicates.
    copy.addVolume(vol(2), false);
    copy.addSnap(snap(11), false);
    copy.addVolSnapMap(vsmap(21, 2, -3), false);
    copy.addMetaData(md(31, 5, 3, 45, "theirs"), false);  // same kind as 30
    copy.addMetaData(md(12, 2, 11, 7, "kept id"), false);
    copy.addMetaData(md(-3, 1, 2, 7, "temporary"), false);
    copy.addMetaData(md(-4, 1, 2, 8, "transient", -1), false);
    copy.addMetaData(md(13, 2, 11, 7, "same kind as 12"), false);
    copy.addControlHost(host(3));
    copy.addControlHost(host(6));
    copy.addSnapShotEngine(engine(53));
    copy.ds().JobId = 99;
    const std::string copyBefore = dumpOf(copy);

    c.mergeFromCopy(copy);
    // The copy is left unchanged.
    EXPECT_EQ(copyBefore, dumpOf(copy));
    // Volume 1 is not added again and volume 2 only once. Snapshot 11 and map 21 are appended, and
    // map 21 keeps snapshot id -3 as given.
    EXPECT_EQ((std::vector<int>{1, 2}), volumeIds(c));
    EXPECT_EQ((std::vector<int>{10, 11}), snapIds(c));
    EXPECT_EQ((std::vector<int>{20, 21}), mapIds(c));
    EXPECT_EQ(-3, maps(c)[1].getSMSnapId());
    // Entry 31 is skipped because of 30, and entry 13 because of 12, although their texts differ.
    // Entry 12 keeps its id, while temporaries -3 and -4 become -6 and -7, following -5.
    EXPECT_EQ((std::vector<int>{30, -5, 12, -6, -7}), metaIds(c));
    const std::vector<SMMetaDataInfo> m = metas(c);
    EXPECT_EQ("mine", m[0].getMetaData());
    EXPECT_EQ("temporary", m[3].getMetaData());
    // The renumbered temporary entry gets DbOpMode 1, and the -1 entry keeps -1.
    EXPECT_EQ(1, m[3].getDbOpMode());
    EXPECT_EQ(-1, m[4].getDbOpMode());
    // Hosts are merged without duplicates, engines are not merged, and the job id stays 4.
    EXPECT_EQ((std::vector<int>{3, 6}), hostIds(c));
    EXPECT_TRUE(engineIds(c).empty());
    EXPECT_EQ(4, c.getJobId());
    // Counters: 2 volumes and 5 metadata entries.
    EXPECT_EQ(2, c.ds().volCounter);
    EXPECT_EQ(5, c.ds().metaDataCounter);

    // With itself: nothing is added.
    const std::string merged = dumpOf(c);
    c.mergeFromCopy(c);
    EXPECT_EQ(merged, dumpOf(c));
}

}  // namespace
