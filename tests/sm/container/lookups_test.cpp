/*
 * Exercises the lookups, bulk setters and flag helpers of SMVolSnapInfo against the fixture
 * container built by mapped(). Single-entity lookups copy the first match into an out parameter
 * and return false without touching it when nothing matches. List lookups walk the volume-snapshot
 * map entries in insertion order and append to the caller's vector. Setters either reach every
 * volume or snapshot, or only those carrying a given id. Mount status is derived from the
 * replication status of mapped snapshots.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core_fixture.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using namespace smtest;

namespace {

// Reduces a result list to its ids in list order, so a whole lookup result can be checked with one
// EXPECT_EQ and duplicates stay visible.
std::vector<int> snapIdsOf(const std::vector<SMSnapInfo>& list) {
    std::vector<int> out;
    for (const SMSnapInfo& s : list) out.push_back(s.getSMSnapId());
    return out;
}

std::vector<int> volumeIdsOf(const std::vector<SMVolumeInfo>& list) {
    std::vector<int> out;
    for (const SMVolumeInfo& v : list) out.push_back(v.getSMVolumeId());
    return out;
}

// Volumes 1, 2 (twice: the copies differ in SourcePath) and 3 (unmapped);
// snapshots -1, -2, 5; map entries in the order (1,-2) (1,-1) (2,5) (1,-2)
// (2,9: a snapshot that does not exist).
SMVolSnapInfo mapped() {
    SMVolSnapInfo c;
    c.addVolume(volume(1), false);
    // Both copies of volume 2 share an id and differ only in SourcePath, so a test can tell which
    // copy a lookup returned.
    SMVolumeInfo v = volume(2);
    v.setSourcePath("first");
    c.addVolume(v, false);
    v.setSourcePath("second");
    c.addVolume(v, false);
    c.addVolume(volume(3), false);
    c.addSnap(snap(-1), false);
    c.addSnap(snap(-2), false);
    c.addSnap(snap(5), false);
    // The second and third arguments are the volume and snapshot ids listed in the comment above;
    // entries 1 and 4 both pair volume 1 with snapshot -2 on purpose.
    c.addVolSnapMap(map(1, 1, -2), false);
    c.addVolSnapMap(map(2, 1, -1), false);
    c.addVolSnapMap(map(3, 2, 5), false);
    c.addVolSnapMap(map(4, 1, -2), false);
    c.addVolSnapMap(map(5, 2, 9), false);
    return c;
}

}  // namespace

TEST(SMVolSnapInfoLookups, ByIdCopiesTheFirstMatchOrLeavesOutAlone) {
    SMVolSnapInfo c = mapped();
    SMVolumeInfo v = volume(77);
    // Volume 2 exists twice; "first" shows that the earliest added copy wins.
    EXPECT_TRUE(c.GetVolumeInfoByVolumeId(2, v));
    EXPECT_EQ("first", v.getSourcePath());
    v = volume(77);
    // A miss must not write to the out parameter, which keeps the 77 set just before.
    EXPECT_FALSE(c.GetVolumeInfoByVolumeId(4, v));
    EXPECT_EQ(77, v.getSMVolumeId());
    SMVolSnapInfo empty;
    EXPECT_FALSE(empty.GetVolumeInfoByVolumeId(0, v));
    EXPECT_EQ(77, v.getSMVolumeId());

    SMSnapInfo s;
    EXPECT_TRUE(c.GetSnapInfoBySnapId(-2, s));
    EXPECT_EQ(-2, s.getSMSnapId());
    // Snapshot 9 appears only in a map entry, never in the snapshot list, so the lookup fails.
    EXPECT_FALSE(c.GetSnapInfoBySnapId(9, s));

    c.addSnapShotEngine(engine(44));
    SMSnapShotEngineInfo e;
    EXPECT_TRUE(c.GetEngineInfoByEngineId(44, e));
    EXPECT_EQ(44, e.getSnapShotEngineId());
    EXPECT_FALSE(c.GetEngineInfoByEngineId(45, e));
}

TEST(SMVolSnapInfoLookups, SnapshotsOfAVolumeFollowTheMapEntries) {
    SMVolSnapInfo c = mapped();
    std::vector<SMSnapInfo> out;
    EXPECT_TRUE(c.GetSnapInfoListByVolumeId(1, out));
    // Volume 1 has three map entries, so -2 appears twice; the result is neither deduplicated nor
    // sorted.
    EXPECT_EQ((std::vector<int>{-2, -1, -2}), snapIdsOf(out));

    // The list is appended to, not replaced; a missing snapshot adds nothing.
    EXPECT_TRUE(c.GetSnapInfoListByVolumeId(2, out));
    // Volume 2 maps to 5 and to the absent 9, so only 5 is appended.
    EXPECT_EQ((std::vector<int>{-2, -1, -2, 5}), snapIdsOf(out));

    // A volume without map entries: the result tells whether out holds any.
    std::vector<SMSnapInfo> none;
    // The return value reflects whether out is non-empty afterwards: the empty vector stays empty
    // and gives false, while out already holds four entries and gives true.
    EXPECT_FALSE(c.GetSnapInfoListByVolumeId(3, none));
    EXPECT_TRUE(c.GetSnapInfoListByVolumeId(3, out));
    // A volume named by a map entry but absent from the volume list.
    c.addVolSnapMap(map(6, 8, 5), false);
    // Volume 8 is not in the volume list, so this is false even though out is non-empty and
    // snapshot 5 exists.
    EXPECT_FALSE(c.GetSnapInfoListByVolumeId(8, out));

    SMSnapInfo first;
    EXPECT_TRUE(c.GetSnapInfoByVolumeId(1, first));
    EXPECT_EQ(-2, first.getSMSnapId());
    // A marker value that shows whether the failing call below overwrites the out parameter.
    first.setSMSnapId(100);
    EXPECT_FALSE(c.GetSnapInfoByVolumeId(3, first));
    EXPECT_EQ(100, first.getSMSnapId());

    // Any empty list of the three gives false.
    SMVolSnapInfo noMaps;
    noMaps.addVolume(volume(1), false);
    noMaps.addSnap(snap(1), false);
    // With no map entries the call fails even though out already holds snapshots.
    EXPECT_FALSE(noMaps.GetSnapInfoListByVolumeId(1, out));
}

TEST(SMVolSnapInfoLookups, VolumesOfASnapshotFollowTheMapEntries) {
    SMVolSnapInfo c = mapped();
    std::vector<SMVolumeInfo> out;
    EXPECT_TRUE(c.GetVolumeInfoListBySnapId(5, out));
    // Snapshot 5 maps only to volume id 2, yet both copies of that volume are appended, the second
    // being the "second" copy.
    EXPECT_EQ((std::vector<int>{2, 2}), volumeIdsOf(out));
    EXPECT_EQ("second", out[1].getSourcePath());
    std::vector<SMVolumeInfo> none;
    EXPECT_FALSE(c.GetVolumeInfoListBySnapId(9, none));  // mapped but no such snapshot
    SMVolumeInfo v;
    EXPECT_TRUE(c.GetVolumeInfoBySnapId(-1, v));
    EXPECT_EQ(1, v.getSMVolumeId());
}

TEST(SMVolSnapInfoLookups, SettersReachEveryEntityOrThoseWithTheId) {
    SMVolSnapInfo c = mapped();
    c.setMountStatus(20);
    // Only the two copies of volume 2 take 7, giving {20, 7, 7, 20} in list order.
    c.setMountStatus(2, 7);
    c.setPruneFlags(3);
    c.setTestEnvReservationTime(900);
    std::vector<int> status;
    for (auto it = c.volumeListBegin(); it != c.volumeListEnd(); ++it) {
        status.push_back(it->getMountStatus());
        EXPECT_EQ(3, it->getPruneFlags());
        // The reservation time set above is read back through getLogicalUnmountTime on every
        // volume.
        EXPECT_EQ(900, it->getLogicalUnmountTime());
    }
    EXPECT_EQ((std::vector<int>{20, 7, 7, 20}), status);

    c.setSnapStatus(4);
    c.setSnapStatus(-2, 6);
    std::vector<int> snapStatus;
    for (auto it = c.snapListBegin(); it != c.snapListEnd(); ++it) snapStatus.push_back(it->getSnapStatus());
    // Snapshot order is -1, -2, 5, so only the middle one takes 6.
    EXPECT_EQ((std::vector<int>{4, 6, 4}), snapStatus);

    c.addMetaData(metaData(1, 2, -2, 110, "a"), false);
    c.addMetaData(metaData(2, 2, -2, 110, "b"), false);
    c.addMetaData(metaData(3, 1, -2, 110, "c"), false);
    c.addMetaData(metaData(4, 2, -2, 111, "d"), false);
    // Only entries 1 and 2 match on all three of the second argument 2, the reference -2 and the
    // type 110; entry 3 differs in its second argument and entry 4 in its type.
    c.setMetaData(-2, 110, "new");
    c.setMetaData(-7, 110, "nobody");
    std::vector<std::string> texts;
    for (auto it = c.metaDataListBegin(); it != c.metaDataListEnd(); ++it) texts.push_back(it->getMetaData());
    EXPECT_EQ((std::vector<std::string>{"new", "new", "c", "d"}), texts);
    // The unmatched call for -7 adds no entry, so the count stays at four.
    EXPECT_EQ(4, c.numOfMetaData());
}

TEST(SMVolSnapInfoLookups, MountStatusFollowsTheReplicationOfMappedSnapshots) {
    SMVolSnapInfo c = mapped();
    SMSnapInfo replicated = snap(5);
    replicated.setSnapReplicationStatus(1);
    // Deleting snapshot 5 also removes its map entries, so one is added again below.
    c.deleteSnap(5);
    c.addSnap(replicated, false);
    c.addVolSnapMap(map(7, 2, 5), false);  // the cascade took the old ones
    c.setMountStatusFromSnapReplStatus();
    std::vector<int> status;
    for (auto it = c.volumeListBegin(); it != c.volumeListEnd(); ++it) status.push_back(it->getMountStatus());
    // Only the two copies of volume 2, mapped to the replicated snapshot, take 38; volumes 1 and 3
    // take 39.
    EXPECT_EQ((std::vector<int>{39, 38, 38, 39}), status);

    SMVolSnapInfo noSnaps;
    noSnaps.addVolume(volume(1), false);
    noSnaps.setMountStatusFromSnapReplStatus();
    // With no snapshots at all, the volume still takes 39.
    EXPECT_EQ(39, noSnaps.volumeListBegin()->getMountStatus());
}

TEST(SMVolSnapInfoLookups, SnapFlagBitsAreSetAndClearedInEverySnapshot) {
    SMVolSnapInfo c = mapped();
    // A bit above position 31 shows that the flags keep their full 64-bit width.
    const std::int64_t bit40 = std::int64_t(1) << 40;
    SMSnapInfo s = snap(8);
    s.setSnapFlagsEx(std::int64_t(0x5));
    c.addSnap(s, false);
    // Setting ORs the mask into each snapshot without clearing bits already set: snapshot 8 goes
    // from 0x5 to bit40 | 0x7.
    c.setSnapFlagsBitForAllSnapsEx(bit40 | 0x2);
    for (auto it = c.snapListBegin(); it != c.snapListEnd(); ++it) EXPECT_EQ(bit40 | 0x2, it->getSnapFlagsEx() & (bit40 | 0x2));
    // snapListEnd() - 1 is snapshot 8, the last one added.
    EXPECT_EQ(bit40 | 0x7, (c.snapListEnd() - 1)->getSnapFlagsEx());
    c.resetSnapFlagsBitForAllSnapsEx(bit40);
    EXPECT_EQ(0x7, (c.snapListEnd() - 1)->getSnapFlagsEx());
    // A zero mask clears nothing and leaves 0x7.
    c.resetSnapFlagsBitForAllSnapsEx(0);
    EXPECT_EQ(0x7, (c.snapListEnd() - 1)->getSnapFlagsEx());
}

TEST(SMVolSnapInfoLookups, SessionHandleHoldsNothing) {
    SMVolSnapInfo c;
    int anything = 0;
    c.setQDSession(&anything);
    // The setter keeps nothing, so the getter returns null even after it was given a valid
    // pointer.
    EXPECT_EQ(nullptr, c.getQDSession());
}
