// Requests derived into a target: replication, block-snapshot,
// application-aware and per-volume copies.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "derive_fixture.h"

using namespace derivetest;

namespace {

// Single-bit masks for the 64-bit snapshot flags: 1<<24, 1<<34 and 1<<35. Bit 24 is expected only
// on snapshots produced by replication.
const int64_t kBit24 = 0x1000000;
const int64_t kBit34 = 0x400000000LL;
const int64_t kBit35 = 0x800000000LL;

// Every mount and bookkeeping field gets a distinct non-default value, so each derivation's
// expectations show which fields it clears, keeps or overwrites. For example, retry count 2
// survives replication but becomes 0 in the block-snapshot and application-aware copies.
SMVolumeInfo mountedVolume(int id, int archFile = 0) {
    SMVolumeInfo v = vol(id, 0x4);
    v.setMountHostId(5);
    v.setMountPath("/mnt");
    v.setMountDevice("/dev/m");
    v.setMountGUID("guid");
    v.setCreationTime(100);
    v.setRetryCount(2);
    v.setMountStatus(1);
    v.setMountStatusUpdateTime(9);
    v.setCopyId(1);
    v.setVmHostId(8);
    v.setArchFileId(archFile);
    v.setJobId(70);
    // ReserveField1 starts at -9. Replication overwrites it with the volume's old id, while the
    // application-aware copy keeps -9.
    v.setReserveField1(-9);
    v.setRemoteOp(static_cast<MMSMRemoteOpType>(3));
    v.setRemoteOpStatus(static_cast<MMSMRemoteOpStatus>(2));
    return v;
}

// Connection type, unique identifier and device are set, so replication can be seen clearing them
// and the application-aware copy keeping them.
SMSnapInfo richSnap(int id, int64_t flags, int host = 3) {
    SMSnapInfo s = snap(id, flags, host);
    s.setConnectionType(4);
    s.setUniqueIdentifier("uid");
    s.setSnapDevice("/dev/s");
    s.setCreationTime(50);
    s.setRetryCount(6);
    s.setSnapShotEngineId(53);
    return s;
}

// The source of the replication and application-aware copies.
Probe source() {
    Probe c;
    // Both volumes carry flags 0x4 and mount host 5. The replication test expects the mount host
    // cleared; the application-aware test expects it kept.
    c.addVolume(mountedVolume(7), false);
    c.addVolume(mountedVolume(9), false);
    c.addSnap(richSnap(20, 0), false);
    c.addSnap(richSnap(21, kBit34), false);           // secondary entry, not replicated
    c.addSnap(richSnap(22, kBit34 | kBit35), false);  // metro group entry
    // Each reference kind the derivations treat differently appears once: volume (RefType 1),
    // snapshot (2), a snapshot replication drops (21), host (5), request (4), map (3) and RefType
    // 12. Host entry 33 and entry 34 (type 112, DbOpMode -1) appear in neither derived copy.
    c.addMetaData(md(30, 1, 9, 0, "vol type 0"), false);
    c.addMetaData(md(31, 2, 20, 1, "snap type 1"), false);
    c.addMetaData(md(32, 2, 21, 7, "of dropped snap"), false);
    c.addMetaData(md(33, 5, 3, 45, "host"), false);
    c.addMetaData(md(34, 1, 7, 112, "transient", -1), false);
    c.addMetaData(md(35, 4, 0, 6, "request type 6"), false);
    c.addMetaData(md(36, 3, 40, 9, "map ref"), false);
    c.addMetaData(md(37, 12, 20, 10, "mount snap ref", 1), false);
    // Map 43 names snapshot 99, which is absent from the list, and temporary metadata id -6. Both
    // copies write 0 for the unknown snapshot and keep -6 unchanged.
    c.addVolSnapMap(vsmap(40, 9, 20, 30), false);
    c.addVolSnapMap(vsmap(41, 7, 21, 33), false);
    c.addVolSnapMap(vsmap(42, 7, 22, 0), false);
    c.addVolSnapMap(vsmap(43, 7, 99, -6), false);
    c.addControlHost(host(3));
    c.addControlHost(host(4));
    c.addSnapShotEngine(engine(53));
    SMVolSnapInfoDS& ds = c.ds();
    ds.JobId = 1;
    ds.SnapJobId = 2;
    ds.SourceClientId = 0;
    ds.MountHostId = 0;
    // Checked back through getSnapActionFlagsEx in the application-aware copy.
    ds.SnapActionFlags = 0x10000000001LL;
    ds.ErrorString = "err";
    ds.ReserveFieldStr = "rs";
    ds.AppTypeId = 33;
    ds.MountHostName = "mh";
    ds.HopCount = 4;
    // Shows in the dump as CopyType[5]. The replication target's header reads CopyType[0], and the
    // application-aware target has no such field at all.
    ds.ExtendedFields.setExtendedFieldInt32("VOLSNAP_COPY_TYPE", 5);
    return c;
}

// The target's earlier lists and header go; its SnapSourceIdMap stays.
Probe usedTarget() {
    Probe t;
    t.addVolume(vol(1), false);
    t.addMetaData(md(1, 1, 1, 1), false);
    // JobId 77 and extended field X are expected to be gone after a derivation. The
    // SnapSourceIdMap entry -1 -> 5 is expected to survive both replication and the per-volume
    // copy.
    t.ds().JobId = 77;
    t.ds().ExtendedFields.setExtendedFieldInt32("X", 1);
    t.ds().SnapSourceIdMap[-1] = 5;
    return t;
}

std::string header(SMVolSnapInfo& c) {
    // The header part of the dump: the first two lines.
    const std::string d = dumpOf(c);
    // When the dump has fewer than two newlines, the second find yields npos and substr returns
    // the whole text.
    return d.substr(0, d.find('\n', d.find('\n') + 1));
}

TEST(SMVolSnapInfoCloneForReplication, CopiesRenumbersAndMarks) {
    Probe src = source();
    const std::string srcBefore = dumpOf(src);
    Probe t = usedTarget();
    // The source dump is compared before and after, so replication is checked to leave its source
    // unchanged.
    EXPECT_EQ(0, src.cloneForReplication(t, 12));
    EXPECT_EQ(srcBefore, dumpOf(src));

    const std::vector<SMVolumeInfo> v = volumes(t);
    ASSERT_EQ(2u, v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Volumes are renumbered -1, -2 in list order, and the old ids 7 and 9 move into
        // ReserveField1.
        EXPECT_EQ(-static_cast<int>(i + 1), v[i].getSMVolumeId());
        EXPECT_EQ(i == 0 ? 7 : 9, v[i].getReserveField1());
        // The source flags 0x4 plus 0x100000.
        EXPECT_EQ(0x100004, v[i].getVolumeFlags());
        EXPECT_EQ(1, v[i].getDbOpMode());
        EXPECT_EQ(0, v[i].getCreationTime());
        // Mount status 10 and copy id 12 (the argument) replace 1 and 1. Mount location, remote op
        // and VM host are cleared.
        EXPECT_EQ(10, v[i].getMountStatus());
        EXPECT_EQ(0, v[i].getMountStatusUpdateTime());
        EXPECT_EQ(12, v[i].getCopyId());
        EXPECT_EQ(0, v[i].getRemoteOp());
        EXPECT_EQ(0, v[i].getRemoteOpStatus());
        EXPECT_EQ(0, v[i].getVmHostId());
        EXPECT_EQ(0, v[i].getMountHostId());
        EXPECT_EQ("", v[i].getMountPath());
        EXPECT_EQ("", v[i].getMountDevice());
        EXPECT_EQ("", v[i].getMountGUID());
        EXPECT_EQ(2, v[i].getRetryCount());  // not touched
    }

    // Snapshot 21, with only bit 34, is not copied. Snapshots 20 and 22 become -1 and -2, and both
    // end with exactly bit 24.
    const std::vector<SMSnapInfo> s = snaps(t);
    ASSERT_EQ(2u, s.size());
    EXPECT_EQ(-1, s[0].getSMSnapId());
    EXPECT_EQ(kBit24, s[0].getSnapFlagsEx());
    EXPECT_EQ(-2, s[1].getSMSnapId());
    EXPECT_EQ(kBit24, s[1].getSnapFlagsEx());  // bits 34 and 35 cleared
    for (const SMSnapInfo& x : s) {
        EXPECT_EQ(0, x.getConnectionType());
        EXPECT_EQ("", x.getUniqueIdentifier());
        EXPECT_EQ("", x.getSnapDevice());
        EXPECT_EQ(0, x.getCreationTime());
        EXPECT_EQ(1, x.getDbOpMode());
    }

    // Traced from the source: entry 30 refers to volume 9, now -2. Entries 31 (type 1) and 35
    // (type 6) both become type 82 with DbOpMode -1. Entry 32 loses its reference to dropped
    // snapshot 21, and map and RefType 12 references read 0. The other kept entries end with
    // DbOpMode 1.
    EXPECT_EQ((std::vector<MdRow>{
                  {-1, 0, 1, -2, "vol type 0", 1},
                  {-2, 82, 2, -1, "snap type 1", -1},
                  {-3, 7, 2, 0, "of dropped snap", 1},
                  {-4, 82, 4, 0, "request type 6", -1},
                  {-5, 9, 3, 0, "map ref", 1},
                  {-6, 10, 12, 0, "mount snap ref", 1},
              }),
              metaRows(t));
    // Map 40 (volume 9, snapshot 20, metadata 30) becomes (-2, -1, -1). Map 41 keeps volume 7 as
    // -1, but both its snapshot 21 and its host metadata 33 were dropped, so they read 0.
    EXPECT_EQ((std::vector<MapRow>{
                  {-1, -2, -1, -1, 1},
                  {-2, -1, 0, 0, 1},
                  {-3, -1, -2, 0, 1},
                  {-4, -1, 0, -6, 1},
              }),
              mapRows(t));

    // Control hosts and engines are copied as they are.
    EXPECT_EQ((std::vector<int>{3, 4}), hostIds(t));
    EXPECT_EQ((std::vector<int>{53}), engineIds(t));
    // Stored header word for word; the extended fields stay empty.
    EXPECT_EQ(header(src).replace(header(src).find("CopyType[5]"), 11, "CopyType[0]"),
              header(t).substr(0, header(t).size()));
    // The -1 result, set against 0 for a found field in the per-volume test, shows the target's
    // own field X did not survive.
    int value = 0;
    EXPECT_EQ(-1, t.ds().ExtendedFields.getExtendedFieldInt32("X", value));
    // The snap-source map is the one part of the target left in place.
    EXPECT_EQ((std::map<int, int>{{-1, 5}}), t.getSnapSourceIdMap());
    // The counters equal the numbers of renumbered volumes and metadata entries, 2 and 6.
    EXPECT_EQ(2, t.ds().volCounter);
    EXPECT_EQ(6, t.ds().metaDataCounter);
}

// A copy into its own source works as from a separate copy of the source.
TEST(SMVolSnapInfoDerivedCopies, IntoItself) {
    // Each case pairs a label with a derivation call; both calls pass copy id 3.
    struct Case {
        const char* name;
        std::function<int(const SMVolSnapInfo&, SMVolSnapInfo&)> derive;
    } cases[] = {
        {"replication", [](const SMVolSnapInfo& s, SMVolSnapInfo& t) { return s.cloneForReplication(t, 3); }},
        {"application-aware",
         [](const SMVolSnapInfo& s, SMVolSnapInfo& t) { return s.cloneForHPXAppAwareAppBackupCopy(t, 3); }},
    };
    // The expected result comes from a fresh source derived into an empty target. The same
    // derivation then runs with one container as both source and target, and the two dumps must
    // agree.
    for (const Case& k : cases) {
        Probe a = source();
        Probe expected;
        EXPECT_EQ(0, k.derive(source(), expected)) << k.name;
        EXPECT_EQ(0, k.derive(a, a)) << k.name;
        EXPECT_EQ(dumpOf(expected), dumpOf(a)) << k.name;
        // Rules out the dumps agreeing only because both came out empty.
        EXPECT_FALSE(volumes(a).empty()) << k.name;
    }
}

// ---------------------------------------------------------------- block snapshots

TEST(SMVolSnapInfoCloneForBlockSnap, VolumesSnapshotsAndMaps) {
    Probe src = source();
    // Archive file ids 100 and 101 must appear in the map argument, which maps them to 200 and
    // 201.
    src.ds().VolumeList[0].setArchFileId(100);
    src.ds().VolumeList[1].setArchFileId(101);
    // A second engine in the source, yet the target still ends with the block engine 60 alone.
    src.addSnapShotEngine(engine(54));
    SMSnapShotEngineInfo blockEngine = engine(60);
    Probe t = usedTarget();
    std::string error = "untouched";
    // Arguments: job id 500, copy id 8, the archive-file map, the block engine, the target, the
    // error text, and whether volumes take the job id. Success returns 0 and leaves the error text
    // unchanged.
    EXPECT_EQ(0, src.cloneForBlockSnap(500, 8, {{100, 200}, {101, 201}}, blockEngine, t, error, true));
    EXPECT_EQ("untouched", error);

    const std::vector<SMVolumeInfo> v = volumes(t);
    ASSERT_EQ(2u, v.size());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(-static_cast<int>(i + 1), v[i].getSMVolumeId());
        EXPECT_EQ(200 + static_cast<int>(i), v[i].getArchFileId());
        EXPECT_EQ(500, v[i].getJobId());
        EXPECT_EQ(8, v[i].getCopyId());
        // Mount status 39, retry count 0 and cleared mount fields are expected, while VM host 8
        // from mountedVolume is left alone.
        EXPECT_EQ(39, v[i].getMountStatus());
        EXPECT_EQ(0, v[i].getRetryCount());
        EXPECT_EQ(0, v[i].getCreationTime());
        EXPECT_EQ(0, v[i].getMountHostId());
        EXPECT_EQ("", v[i].getMountPath());
        EXPECT_EQ(8, v[i].getVmHostId());  // not touched
        EXPECT_EQ(1, v[i].getDbOpMode());
    }
    // One new snapshot per volume, numbered -1 and -2, regardless of the three source snapshots.
    // They carry engine id 53 although the target's engine list ends with only engine 60.
    const std::vector<SMSnapInfo> s = snaps(t);
    ASSERT_EQ(2u, s.size());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(-static_cast<int>(i + 1), s[i].getSMSnapId());
        EXPECT_EQ(53, s[i].getSnapShotEngineId());
        EXPECT_EQ(5, s[i].getSnapStatus());
        EXPECT_EQ(4, s[i].getSnapType());
        EXPECT_EQ(1, s[i].getDbOpMode());
    }
    // One map entry per volume pairs volume -i with snapshot -i and no metadata; the source's
    // metadata is not copied at all.
    const std::vector<SMVolSnapMapInfo> mp = maps(t);
    ASSERT_EQ(2u, mp.size());
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(-static_cast<int>(i + 1), mp[i].getSMVolSnapMapId());
        EXPECT_EQ(-static_cast<int>(i + 1), mp[i].getSMVolumeId());
        EXPECT_EQ(-static_cast<int>(i + 1), mp[i].getSMSnapId());
        EXPECT_EQ(0, mp[i].getMetaDataId());
    }
    EXPECT_TRUE(metas(t).empty());
    EXPECT_EQ((std::vector<int>{3, 4}), hostIds(t));
    EXPECT_EQ((std::vector<int>{60}), engineIds(t));
    // The header's job id comes from the argument; snapshot job id and error string are reset.
    EXPECT_EQ(500, t.getJobId());
    EXPECT_EQ(0, t.getSnapJobId());
    EXPECT_EQ("", t.getErrorString());

    // Without the volume job flag the volumes keep their job id.
    EXPECT_EQ(0, src.cloneForBlockSnap(500, 8, {{100, 200}, {101, 201}}, blockEngine, t, error, false));
    // Re-run with the flag off into the same target, replacing the previous result. Volumes then
    // keep 70, mountedVolume's job id.
    EXPECT_EQ(70, volumes(t)[0].getJobId());
}

TEST(SMVolSnapInfoCloneForBlockSnap, VolumesOnlyAndNoEngine) {
    Probe src;
    // With flags 0x10000 on the only volume, the result holds the volume alone, with no snapshot,
    // map, host or engine.
    src.addVolume(vol(1, 0x10000), false);
    src.addSnap(snap(2), false);
    src.addVolSnapMap(vsmap(3, 1, 2), false);
    src.addControlHost(host(4));
    src.addSnapShotEngine(engine(5));
    SMSnapShotEngineInfo e = engine(60);
    Probe t;
    std::string error;
    EXPECT_EQ(0, src.cloneForBlockSnap(1, 2, {{0, 9}}, e, t, error, false));
    EXPECT_EQ(1u, volumes(t).size());
    EXPECT_TRUE(snaps(t).empty());
    EXPECT_TRUE(maps(t).empty());
    EXPECT_TRUE(hostIds(t).empty());
    EXPECT_TRUE(engineIds(t).empty());

    // Fewer map entries than volumes: the volumes beyond them get a default
    // map entry; a source without engines gives no engine.
    Probe two;
    // The single source map entry, with ReserveField2 44, covers only the first of the two
    // volumes.
    two.addVolume(vol(1), false);
    two.addVolume(vol(2), false);
    SMVolSnapMapInfo tmpl = vsmap(9, 1, 2, 7);
    tmpl.setReserveField2(44);
    two.addVolSnapMap(tmpl, false);
    EXPECT_EQ(0, two.cloneForBlockSnap(1, 2, {{0, 9}}, e, t, error, false));
    const std::vector<SMVolSnapMapInfo> mp = maps(t);
    ASSERT_EQ(2u, mp.size());
    EXPECT_EQ(44, mp[0].getReserveField2());
    // The second volume's entry is built from defaults and points at volume -2 and snapshot -2.
    EXPECT_EQ(0, mp[1].getReserveField2());
    EXPECT_EQ(-2, mp[1].getSMVolumeId());
    EXPECT_EQ(-2, mp[1].getSMSnapId());
    // The engine argument is not used here because the source lists no engine.
    EXPECT_TRUE(engineIds(t).empty());

    // Without volumes: the job id, control hosts and engine only.
    Probe empty;
    empty.addControlHost(host(4));
    empty.addSnapShotEngine(engine(5));
    // With no volumes, the job id and hosts come from the source, and the engine list holds the
    // argument engine 60 instead of the source's engine 5.
    EXPECT_EQ(0, empty.cloneForBlockSnap(6, 2, {}, e, t, error, false));
    EXPECT_EQ(6, t.getJobId());
    EXPECT_TRUE(volumes(t).empty());
    EXPECT_TRUE(snaps(t).empty());
    EXPECT_EQ((std::vector<int>{4}), hostIds(t));
    EXPECT_EQ((std::vector<int>{60}), engineIds(t));
}

TEST(SMVolSnapInfoCloneForBlockSnap, MissingArchiveFile) {
    Probe src;
    src.addVolume(vol(1), false);
    src.ds().VolumeList[0].setArchFileId(100);
    src.addVolume(vol(2), false);
    // The second volume's archive file -5 is absent from the map argument, so the derivation fails
    // there.
    src.ds().VolumeList[1].setArchFileId(-5);
    SMSnapShotEngineInfo e = engine(60);
    Probe t = usedTarget();
    std::string error = "old";
    // Result code 60911, with the error text naming the missing id and the map's size 2.
    EXPECT_EQ(60911, src.cloneForBlockSnap(4, 2, {{100, 200}, {7, 8}}, e, t, error, true));
    EXPECT_EQ("BlockSnap: Source AFId[-5] not found in the ArchFile map[2]", error);
    // The first volume was already copied before the failure and stays in the target; job id 4 is
    // set.
    EXPECT_EQ(std::vector<int>{-1}, volumeIds(t));
    EXPECT_EQ(4, t.getJobId());
    // The failure shows only through the return value and error text. Neither container's
    // ErrorCode nor the target's error string is set.
    EXPECT_EQ(0, t.ds().ErrorCode);
    EXPECT_EQ("", t.getErrorString());
    EXPECT_EQ(0, src.ds().ErrorCode);

    // With an empty map, the first volume fails, the text reports map size 0, and the target holds
    // no volume.
    EXPECT_EQ(60911, src.cloneForBlockSnap(4, 2, {}, e, t, error, true));
    EXPECT_EQ("BlockSnap: Source AFId[100] not found in the ArchFile map[0]", error);
    EXPECT_TRUE(volumes(t).empty());
}

// The engine argument may live in the target that is emptied first.
TEST(SMVolSnapInfoCloneForBlockSnap, EngineFromTheTargetAndIntoItself) {
    Probe src;
    src.addVolume(vol(1), false);
    src.addSnapShotEngine(engine(5));
    Probe t;
    t.addSnapShotEngine(engine(61));
    std::string error;
    // The engine argument is an element of the very list the target clears, and engine 61 still
    // ends up in the target.
    EXPECT_EQ(0, src.cloneForBlockSnap(1, 2, {{0, 9}}, t.ds().SnapShotEngineList[0], t, error, false));
    EXPECT_EQ(std::vector<int>{61}, engineIds(t));

    // Into itself: the source's own engine 5 survives, and its snapshots are replaced by the
    // single new snapshot -1.
    EXPECT_EQ(0, src.cloneForBlockSnap(1, 2, {{0, 9}}, src.ds().SnapShotEngineList[0], src, error, false));
    EXPECT_EQ(std::vector<int>{5}, engineIds(src));
    EXPECT_EQ(std::vector<int>{-1}, snapIds(src));
}

// ---------------------------------------------------------------- application-aware copy

TEST(SMVolSnapInfoCloneForHPXAppAware, CopiesEverythingStored) {
    Probe src = source();
    Probe t = usedTarget();
    EXPECT_EQ(0, src.cloneForHPXAppAwareAppBackupCopy(t, 14));

    // Unlike replication, mount host, device and path are kept, flags stay 0x4, and ReserveField1
    // keeps -9. Mount status 39, copy id 14 and zeroed counters are set.
    const std::vector<SMVolumeInfo> v = volumes(t);
    ASSERT_EQ(2u, v.size());
    for (const SMVolumeInfo& x : v) {
        EXPECT_EQ(39, x.getMountStatus());
        EXPECT_EQ(14, x.getCopyId());
        EXPECT_EQ(0, x.getCreationTime());
        EXPECT_EQ(0, x.getRetryCount());
        EXPECT_EQ(0, x.getVmHostId());
        EXPECT_EQ(0, x.getRemoteOp());
        EXPECT_EQ(5, x.getMountHostId());
        EXPECT_EQ("/dev/m", x.getMountDevice());
        EXPECT_EQ("/mnt", x.getMountPath());
        EXPECT_EQ(4, x.getVolumeFlags());
        EXPECT_EQ(-9, x.getReserveField1());
    }
    // All three snapshots are copied, including 21 with only bit 34. Snapshot 22 keeps its flag
    // bits, identifier, device and connection type.
    const std::vector<SMSnapInfo> s = snaps(t);
    ASSERT_EQ(3u, s.size());
    EXPECT_EQ(kBit34 | kBit35, s[2].getSnapFlagsEx());
    EXPECT_EQ("uid", s[2].getUniqueIdentifier());
    EXPECT_EQ("/dev/s", s[2].getSnapDevice());
    EXPECT_EQ(4, s[2].getConnectionType());
    EXPECT_EQ(0, s[2].getRetryCount());
    EXPECT_EQ(0, s[2].getCreationTime());

    // Compared with replication, types 1 and 6 are kept and each entry ends with DbOpMode 1. Entry
    // 32 now points at snapshot 21's new id -2, while host entry 33 and entry 34 still go.
    EXPECT_EQ((std::vector<MdRow>{
                  {-1, 0, 1, -2, "vol type 0", 1},
                  {-2, 1, 2, -1, "snap type 1", 1},
                  {-3, 7, 2, -2, "of dropped snap", 1},
                  {-4, 6, 4, 0, "request type 6", 1},
                  {-5, 9, 3, 0, "map ref", 1},
                  {-6, 10, 12, 0, "mount snap ref", 1},
              }),
              metaRows(t));
    // Map 41 now refers to snapshot -2 because snapshot 21 is kept. Its host metadata 33 is still
    // dropped, so its metadata id reads 0.
    EXPECT_EQ((std::vector<MapRow>{
                  {-1, -2, -1, -1, 1},
                  {-2, -1, -2, 0, 1},
                  {-3, -1, -3, 0, 1},
                  {-4, -1, 0, -6, 1},
              }),
              mapRows(t));
    EXPECT_EQ((std::vector<int>{3, 4}), hostIds(t));
    EXPECT_EQ((std::vector<int>{53}), engineIds(t));
    // Header values are copied: job id, snap action flags and mount host name.
    EXPECT_EQ(1, t.getJobId());
    EXPECT_EQ(0x10000000001LL, t.getSnapActionFlagsEx());
    EXPECT_EQ("mh", t.getMountHostName());
    int value = 0;
    // VOLSNAP_COPY_TYPE is not carried over.
    EXPECT_EQ(-1, t.ds().ExtendedFields.getExtendedFieldInt32("VOLSNAP_COPY_TYPE", value));
}

// ---------------------------------------------------------------- per-volume copy

TEST(SMVolSnapInfoCloneByVolumeIds, ChosenVolumesAndWhatTheyReach) {
    Probe src;
    src.addVolume(vol(1), false);
    src.addVolume(vol(2), false);
    src.addVolume(vol(3), false);
    // Each snapshot has its own control host and engine. The copy keeps host 100 and engine 53 of
    // the chosen snapshot 10, and drops listed host 101 and engine 55.
    SMSnapInfo s10 = snap(10, 0, 100);
    s10.setSnapShotEngineId(53);
    SMSnapInfo s11 = snap(11, 0, 101);
    s11.setSnapShotEngineId(54);
    SMSnapInfo s12 = snap(12, 0, 102);
    s12.setSnapShotEngineId(55);
    src.addSnap(s10, false);
    src.addSnap(s11, false);
    src.addSnap(s12, false);
    src.addVolSnapMap(vsmap(20, 1, 10), false);
    src.addVolSnapMap(vsmap(21, 2, 10), false);  // shared snapshot
    src.addVolSnapMap(vsmap(22, 3, 12), false);
    // Metadata references volume 1, snapshot 10, map 21, map 22, the request, host 100, snapshot
    // 11 and volume 3, with assorted DbOpMode values.
    src.addMetaData(md(30, 1, 1, 7, "", 0), false);
    src.addMetaData(md(31, 2, 10, 7, "", -1), false);
    src.addMetaData(md(32, 3, 21, 7, "", 1), false);
    src.addMetaData(md(33, 3, 22, 7), false);
    src.addMetaData(md(34, 4, 0, 7), false);
    src.addMetaData(md(35, 5, 100, 7), false);
    src.addMetaData(md(36, 2, 11, 7), false);
    src.addMetaData(md(37, 1, 3, 7), false);
    src.addControlHost(host(100));
    src.addControlHost(host(101));
    src.addSnapShotEngine(engine(53));
    src.addSnapShotEngine(engine(55));
    src.ds().VolumeList[0].setDbOpMode(MMSM_DBOP_EXISTING);
    src.ds().JobId = 9;
    src.ds().ExtendedFields.setExtendedFieldString("VOL_COPY_NAME", "copy");
    src.ds().DumpEnabled = true;
    src.ds().DebugLevelKnown = true;

    Probe t = usedTarget();
    // Ids 2, 1, 2, 42: the result follows the source's list order, takes 2 once and ignores 42,
    // which names no volume.
    EXPECT_EQ(0, src.cloneVolSnapInfoByVolumeIds({2, 1, 2, 42}, t));
    EXPECT_EQ((std::vector<int>{1, 2}), volumeIds(t));
    // Maps 20 and 21 come with volumes 1 and 2, and both lead to snapshot 10; snapshots 11 and 12
    // are not reached.
    EXPECT_EQ((std::vector<int>{20, 21}), mapIds(t));
    EXPECT_EQ(std::vector<int>{10}, snapIds(t));
    // Only metadata on the chosen volumes, their maps or their snapshot is copied, keeping its
    // ids. Request entry 34 and host entry 35 are left out.
    EXPECT_EQ((std::vector<int>{30, 31, 32}), metaIds(t));
    // DbOpMode 0 on entry 30 becomes 1, while -1 and 1 are kept.
    EXPECT_EQ((std::vector<int>{1, -1, 1}),
              column(metas(t), [](const SMMetaDataInfo& m) { return m.getDbOpMode(); }));
    EXPECT_EQ(0, volumes(t)[0].getDbOpMode());
    EXPECT_EQ(std::vector<int>{53}, engineIds(t));
    EXPECT_EQ(std::vector<int>{100}, hostIds(t));
    // Header values are copied, including job id 9, the extended field, and the dump and debug
    // flags.
    EXPECT_EQ(9, t.getJobId());
    std::string copyName;
    EXPECT_EQ(0, t.ds().ExtendedFields.getExtendedFieldString("VOL_COPY_NAME", copyName));
    EXPECT_EQ("copy", copyName);
    EXPECT_TRUE(t.ds().DumpEnabled);
    EXPECT_TRUE(t.ds().DebugLevelKnown);
    // Counters equal the copied list sizes, since nothing was renumbered.
    EXPECT_EQ(2, t.ds().volCounter);
    EXPECT_EQ(1, t.ds().snapCounter);
    EXPECT_EQ(3, t.ds().metaDataCounter);
    EXPECT_EQ(2, t.ds().volSnapMapCounter);
    EXPECT_EQ((std::map<int, int>{{-1, 5}}), t.getSnapSourceIdMap());

    // No ids: empty lists, the header still goes along.
    EXPECT_EQ(0, src.cloneVolSnapInfoByVolumeIds({}, t));
    // Volumes and metadata come back empty, yet the header's job id 9 is still copied.
    EXPECT_TRUE(volumes(t).empty());
    EXPECT_TRUE(metas(t).empty());
    EXPECT_EQ(9, t.getJobId());

    // Into itself: as from a separate copy.
    Probe copy = src;
    Probe expected;
    // The expected result is built from an independent copy of the source.
    copy.cloneVolSnapInfoByVolumeIds({3}, expected);
    EXPECT_EQ(0, src.cloneVolSnapInfoByVolumeIds({3}, src));
    EXPECT_EQ(dumpOf(expected), dumpOf(src));
    // Volume 3 takes map 22 along, hence entry 33 on that map and entry 37 on the volume.
    EXPECT_EQ((std::vector<int>{33, 37}), metaIds(src));
}

}  // namespace
