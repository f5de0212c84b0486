// Header accessors, derived values, look-ups, name tables and summary lines
// of the request container.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VolSnapFixtures.h"
#include "snapmodel/platform/MMS2BaseError.h"

using namespace volsnaptest;

namespace {

// Header values for the source client, mount host, app type and engine fall back to the lists when
// unset. Explicit source client and mount host setters then override the volume's 12 and 13.
TEST(VolSnapHeader, FallbacksToTheLists) {
    KPVolSnapInfo req;
    EXPECT_EQ(0u, req.getSourceClientId());
    EXPECT_EQ(0u, req.getMountHostId());
    KPVolumeInfo v = volume(1);
    v.setSourceClientId(12);
    v.setMountHostId(13);
    v.setAppTypeId(0);
    req.addVolume(v, false);
    EXPECT_EQ(12u, req.getSourceClientId());
    EXPECT_EQ(13u, req.getMountHostId());
    req.setSourceClientId(5);
    req.setMountHostId(6);
    EXPECT_EQ(5u, req.getSourceClientId());
    EXPECT_EQ(6u, req.getMountHostId());

    req.setAppTypeId(106);
    EXPECT_EQ(0u, req.getAppTypeId());  // the first volume wins
    req.deleteVolume(1);
    // With the only volume deleted, the header's own app type 106 shows through.
    EXPECT_EQ(106u, req.getAppTypeId());

    req.setEngineId(7);
    req.addEngine(engine(3));
    // The first engine in the list (3) is reported over the header's 7. Clearing the list brings 7
    // back.
    EXPECT_EQ(3u, req.getEngineId());
    req.setEngineList({});
    EXPECT_EQ(7u, req.getEngineId());
}

// Round trip of the plain header accessors, including negative ids and a 64-bit flags value with
// only the top bit set.
TEST(VolSnapHeader, PlainAccessorsAndReserveFields) {
    KPVolSnapInfo req;
    req.setJobId(-2);
    req.setSnapJobId(3);
    req.setVornelId(4);
    req.setArchFileId(5);
    req.setMountProxyId(6);
    req.setSnapActionFlags(0x8000000000000000ull);
    req.setOpFlags(9);
    req.setOpExecModule(10);
    req.setRequestId(11);
    req.setVolumeId(-12);
    req.setBackupSetId(13);
    req.setRecoveryPointId(14);
    req.setCopyParam(15);
    req.setRetrieveValidFlags(16);
    EXPECT_EQ(-2, req.getJobId());
    EXPECT_EQ(3, req.getSnapJobId());
    EXPECT_EQ(4u, req.getVornelId());
    EXPECT_EQ(5, req.getArchFileId());
    EXPECT_EQ(6u, req.getMountProxyId());
    EXPECT_EQ(0x8000000000000000ull, req.getSnapActionFlags());
    EXPECT_EQ(9u, req.getOpFlags());
    EXPECT_EQ(10u, req.getOpExecModule());
    EXPECT_EQ(11u, req.getRequestId());
    EXPECT_EQ(-12, req.getVolumeId());
    EXPECT_EQ(13u, req.getBackupSetId());
    EXPECT_EQ(14, req.getRecoveryPointId());
    EXPECT_EQ(15u, req.getCopyParam());
    EXPECT_EQ(16u, req.getRetrieveValidFlags());

    // Reserve fields start at zero or empty, and setting field 2 leaves fields 1 and 4 untouched.
    EXPECT_EQ(0, req.getReserveField3());
    EXPECT_EQ("", req.getReserveFieldStr());
    req.setReserveField2(-7);
    req.setReserveFieldStr("r");
    EXPECT_EQ(-7, req.getReserveField2());
    EXPECT_EQ(0, req.getReserveField1());
    EXPECT_EQ(0, req.getReserveField4());
    EXPECT_EQ("r", req.getReserveFieldStr());

    // The hop count is a 32-bit unsigned value: decrementing from 0 wraps to 4294967295, and two
    // increments wrap through 0 to 1.
    req.decrementHopCount();
    EXPECT_EQ(4294967295u, req.getHopCount());
    req.incrementHopCount();
    req.incrementHopCount();
    EXPECT_EQ(1u, req.getHopCount());
}

TEST(VolSnapHeader, SettersOverEveryEntity) {
    KPVolSnapInfo req;
    // With no volumes the remote op and status read -1, and setting them fails with -1. After
    // volumes are added the same calls return 0.
    EXPECT_EQ(-1, static_cast<int>(req.getRemoteOp()));
    EXPECT_EQ(-1, static_cast<int>(req.getRemoteOpStatus()));
    EXPECT_EQ(0u, req.getVmHostId());
    EXPECT_EQ(-1, req.setRemoteOp(static_cast<MMSMRemoteOpType>(3)));
    EXPECT_EQ(-1, req.setRemoteOpStatus(static_cast<MMSMRemoteOpStatus>(3)));

    KPVolumeInfo flagged = volume(5);
    flagged.setVolumeFlags(0x5);
    flagged.setMountPath("/mnt");
    flagged.setMountHostId(8);
    req.addVolume(flagged, false);
    req.addVolume(volume(5), false);
    req.addVolume(volume(6), false);
    KPSnapInfo s = snap(9);
    s.setSnapFlags(0x3);
    req.addSnap(s, false);
    req.addSnap(snap(10), false);

    EXPECT_EQ(0, req.setRemoteOp(static_cast<MMSMRemoteOpType>(3)));
    EXPECT_EQ(0, req.setRemoteOpStatus(static_cast<MMSMRemoteOpStatus>(4)));
    req.setVmHostId(21);
    req.setPruneFlags(22);
    req.setTestEnvReservationTime(300);
    req.setMountStatus(1);
    // The expected values show that both volumes with id 5 take 10, while volume 6 keeps the 1
    // from the one-argument call. Likewise, snapshot 9 keeps 2 and snapshot 10 takes 20.
    req.setMountStatus(5, 10);
    req.setSnapStatus(2);
    req.setSnapStatus(10, 20);
    req.setVolumeFlagsBitForAllVolumes(0x10);
    req.resetVolumeFlagsBitForAllVolumes(0x1);
    req.setSnapFlagsBitForAllSnaps(0x8);
    req.resetSnapFlagsBitForAllSnaps(0x2);
    req.resetMountDetails();

    EXPECT_EQ(3, static_cast<int>(req.getRemoteOp()));
    EXPECT_EQ(4, static_cast<int>(req.getRemoteOpStatus()));
    EXPECT_EQ(21u, req.getVmHostId());
    std::vector<KPVolumeInfo> volumes;
    req.getVolumeList(volumes);
    EXPECT_EQ(10u, volumes[0].getMountStatus());
    EXPECT_EQ(10u, volumes[1].getMountStatus());
    EXPECT_EQ(1u, volumes[2].getMountStatus());
    // Volume flags trace: 0x5 | 0x10 = 0x15, then clearing 0x1 gives 0x14. Volume 6 gets only
    // 0x10.
    EXPECT_EQ(0x14u, volumes[0].getVolumeFlags());
    EXPECT_EQ(0x10u, volumes[2].getVolumeFlags());
    // Prune flags, the reservation time (read back as expire time) and the remote op are all
    // pushed down into the volumes.
    EXPECT_EQ(22u, volumes[2].getPruneFlags());
    EXPECT_EQ(300u, volumes[1].getExpireTime());
    EXPECT_EQ(3, static_cast<int>(volumes[2].getRemoteOp()));
    // resetMountDetails clears the mount path and mount host on the volumes.
    EXPECT_EQ("", volumes[0].getMountPath());
    EXPECT_EQ(0u, volumes[0].getMountHostId());
    std::vector<KPSnapInfo> snaps;
    req.getSnapList(snaps);
    EXPECT_EQ(2u, snaps[0].getSnapStatus());
    EXPECT_EQ(20u, snaps[1].getSnapStatus());
    // Snapshot flags trace: 0x3 | 0x8 = 0xB, and clearing 0x2 gives 0x9. The plain snapshot gets
    // 0x8.
    EXPECT_EQ(0x9u, snaps[0].getSnapFlags());
    EXPECT_EQ(0x8u, snaps[1].getSnapFlags());
}

TEST(VolSnapHeader, SetMetaDataByKeyAndBySnapshot) {
    KPVolSnapInfo req;
    KPMetaDataInfo a = metaData(30, 25, 2, 7);
    a.setMetaData("old");
    req.addMetaData(a, false);
    req.addMetaData(metaData(31, 25, 1, 7), false);

    // This entry differs from the replacement below only in its last argument (8 versus 7). It
    // must fail and leave the list unchanged, so the id is not what decides the match.
    KPMetaDataInfo unmatched = metaData(99, 25, 2, 8);
    EXPECT_EQ(-1, req.setMetaData(unmatched));
    EXPECT_EQ(std::vector<int>({30, 31}), metaDataIds(req));

    KPMetaDataInfo replacement = metaData(99, 25, 2, 7);
    replacement.setMetaData("new");
    replacement.setDbOpMode(kTransient);
    // The matched entry keeps its own id 30 but takes the replacement's text and database op mode.
    EXPECT_EQ(0, req.setMetaData(replacement));
    EXPECT_EQ(30, req.metaDataListBegin()->getMetaDataId());
    EXPECT_EQ("new", req.metaDataListBegin()->getMetaData());
    EXPECT_EQ(kTransient, req.metaDataListBegin()->getDbOpMode());

    // Passing an element of the list itself is harmless.
    EXPECT_EQ(0, req.setMetaData(*req.metaDataListBegin()));

    // Only the first entry takes the text, even though both entries share 25 and 7.
    req.setMetaData(7, 25, "text");
    std::vector<KPMetaDataInfo> list;
    req.getMetaDataList(list);
    EXPECT_EQ("text", list[0].getMetaData());
    EXPECT_EQ("", list[1].getMetaData());
}

// Volume 4 -> map -> snapshot 9 (engine 53, array 2) -> array 2 and engine 53.
KPVolSnapInfo chain() {
    // Each link is needed by the look-up tests: the map ties volume 4 to snapshot 9, and the
    // snapshot names engine 53 and array 2.
    KPVolSnapInfo req;
    req.addVolume(volume(4), false);
    KPSnapInfo s = snap(9);
    s.setEngineId(53);
    s.setOriginalEngineId(54);
    s.setArrayNum(2);
    req.addSnap(s, false);
    req.addMap(map(1, 4, 9), false);
    req.addEngine(engine(53, "block"));
    KPArrayInfo a = array(2);
    a.setHostName("host2");
    req.addArray(a);
    return req;
}

TEST(VolSnapHeader, PerVolumeLookUps) {
    KPVolSnapInfo req = chain();
    EXPECT_EQ(4, req.getFirstVol());
    EXPECT_EQ(53u, req.getSnapEngineIdForVolume(4));
    EXPECT_EQ(54u, req.getOriginalSnapEngineIdForVolume(4));
    EXPECT_EQ(2, req.getArrayNumForVolume(4));
    // The array name falls back to the host name while the array id is empty; once an id is set,
    // the id is returned instead.
    EXPECT_EQ("block", req.getSnapEngineNameForVolume(4));
    EXPECT_EQ("host2", req.getArrayNameForVolume(4));
    req.arrayListBegin()->setArrayId("array-2");
    EXPECT_EQ("array-2", req.getArrayNameForVolume(4));
    // The status is 1 for a volume in the chain and -1 for an unknown volume.
    EXPECT_EQ(1, req.getSnapOpStatusForVolume(4));
    EXPECT_EQ(-1, req.getSnapOpStatusForVolume(5));

    // A snapshot error of 2 turns the status to 0, while -2 leaves it at 1. A volume error of 1
    // also gives 0.
    req.snapListBegin()->setErrorCode(2);
    EXPECT_EQ(0, req.getSnapOpStatusForVolume(4));
    req.snapListBegin()->setErrorCode(-2);
    EXPECT_EQ(1, req.getSnapOpStatusForVolume(4));
    req.volumeListBegin()->setErrorCode(1);
    EXPECT_EQ(0, req.getSnapOpStatusForVolume(4));

    // Deleting the only map breaks the volume-to-snapshot link, so every chained look-up returns
    // its empty value.
    req.deleteMap(1);
    EXPECT_EQ(0u, req.getSnapEngineIdForVolume(4));
    EXPECT_EQ(-1, req.getArrayNumForVolume(4));
    EXPECT_EQ("", req.getSnapEngineNameForVolume(4));
    EXPECT_EQ("", req.getArrayNameForVolume(4));

    KPVolSnapInfo empty;
    EXPECT_EQ(0, empty.getFirstVol());
    EXPECT_EQ(-1, empty.getSnapOpStatusForVolume(4));
}

// Found look-ups copy the stored entity into the output. A miss returns false and leaves the
// output as it was, so s keeps id 77.
TEST(VolSnapHeader, LookUpsById) {
    KPVolSnapInfo req = chain();
    KPVolumeInfo v = volume(77);
    EXPECT_TRUE(req.GetVolumeInfoByVolumeId(4, v));
    EXPECT_EQ(4, v.getVolumeId());
    KPSnapInfo s = snap(77);
    EXPECT_FALSE(req.GetSnapInfoBySnapId(8, s));
    EXPECT_EQ(77, s.getSnapId());
    KPEngineInfo e;
    EXPECT_TRUE(req.GetEngineInfoByEngineId(53, e));
    EXPECT_EQ("block", e.getEngineName());
    EXPECT_EQ(0, req.getSourceSnapId(9));
}

// Each volume's mount status is derived from the replication status of the snapshot its map points
// at.
TEST(VolSnapHeader, MountStatusFromReplication) {
    KPVolSnapInfo req;
    req.addVolume(volume(1), false);
    req.addVolume(volume(2), false);
    req.addSnap(snap(10), false);
    req.addSnap(snap(20), false);
    req.addMap(map(1, 1, 10), false);
    req.addMap(map(2, 2, 20), false);
    req.setMountStatusFromSnapReplStatus();
    EXPECT_EQ(39u, req.volumeListBegin()->getMountStatus());
    (req.snapListBegin() + 1)->setSnapReplicationStatus(3);
    // After snapshot 20's replication status becomes 3, only volume 2 changes (to 38). Volume 1
    // keeps 39.
    req.setMountStatusFromSnapReplStatus();
    EXPECT_EQ(39u, req.volumeListBegin()->getMountStatus());
    EXPECT_EQ(38u, (req.volumeListBegin() + 1)->getMountStatus());
}

// The array facade offers no way to fill its configuration store (the wire
// conversion fills it), so the selection is checked through the cursor and the
// look-ups through their cleared outputs.
TEST(VolSnapHeader, ArraySelectionForConfiguration) {
    // The cursor is passed by reference and set to the end whenever no array is selected.
    KPVolSnapImpl impl;
    impl.addArray(array(2));
    impl.addArray(array(3));
    KPVolSnapImpl::ArrayIter it = impl.arrayListBegin();
    EXPECT_FALSE(impl.getArrayIterForConfigRetrieval(9, 0, it));  // no snapshots
    EXPECT_TRUE(it == impl.arrayListEnd());

    KPSnapInfo s = snap(9);
    s.setArrayNum(2);
    impl.addSnap(s, false);
    KPSnapInfo unassigned = snap(8);
    impl.addSnap(unassigned, false);
    // With a number of 0, the snapshot's own array number (2) picks the array.
    ASSERT_TRUE(impl.getArrayIterForConfigRetrieval(9, 0, it));
    EXPECT_EQ(2, it->getArrayNum());
    ASSERT_TRUE(impl.getArrayIterForConfigRetrieval(9, 3, it));  // the number given wins
    EXPECT_EQ(3, it->getArrayNum());
    EXPECT_FALSE(impl.getArrayIterForConfigRetrieval(7, 0, it));  // snapshot absent
    EXPECT_TRUE(it == impl.arrayListEnd());
    EXPECT_FALSE(impl.getArrayIterForConfigRetrieval(8, 0, it));  // snapshot names array 0
    EXPECT_FALSE(impl.getArrayIterForConfigRetrieval(9, -4, it));
    EXPECT_FALSE(impl.getArrayIterForConfigRetrieval(9, 5, it));  // array absent

    // Every failed configuration look-up resets its output: numbers to 0, text to empty, list to
    // empty.
    KPVolSnapInfo req;
    req.addSnap(s, false);
    req.addArray(array(2));
    int value = -1;
    EXPECT_FALSE(req.getArrayConfigValueInt32(9, "limit", value, 0));
    EXPECT_EQ(0, value);
    long big = -1;
    EXPECT_FALSE(req.getArrayConfigValueInt64(7, "limit", big, 0));
    EXPECT_EQ(0, big);
    std::string text = "x";
    EXPECT_FALSE(req.getArrayConfigValueStr(9, "missing", text, 0));
    EXPECT_EQ("", text);
    std::vector<std::string> all = {"x"};
    EXPECT_FALSE(req.getArrayConfigValueList(9, "limit", all, -1));
    EXPECT_TRUE(all.empty());
}

// With no snapshots the result is -2; with all snapshots flagged 0x3 it is 0. A mix of flagged and
// unflagged snapshots gives -3.
TEST(VolSnapHeader, NonPersistentMountSupport) {
    KPVolSnapInfo req;
    EXPECT_EQ(-2, req.checkWhetherSnapsSupportNonPersistentMount());
    KPSnapInfo with = snap(1);
    with.setSnapFlags(0x3);
    req.addSnap(with, false);
    EXPECT_EQ(0, req.checkWhetherSnapsSupportNonPersistentMount());
    req.addSnap(snap(2), false);
    EXPECT_EQ(-3, req.checkWhetherSnapsSupportNonPersistentMount());
    req.deleteSnap(1);
    // Once only the unflagged snapshot is left, the result is 1.
    EXPECT_EQ(1, req.checkWhetherSnapsSupportNonPersistentMount());
}

// One number is fed to three name tables at once: op type, op source and origin.
struct NameCase {
    unsigned int value;
    const char* opType;
    const char* opSource;
    const char* origin;
};

TEST(VolSnapNames, Tables) {
    const NameCase cases[] = {
        {0, "0: Get", "0: None", "Unknown"},        {1, "1: Delete", "1: KRW", "Application"},
        {2, "2: Mount", "2: GUI", "User"},          {3, "3: Unmount", "3: MM", "Snap Cleanup"},
        {4, "4: Revert", "4: Unknown", "SnapTestTool"}, {6, "6: Create", "6: Unknown", "Unknown"},
        {12, "12: Remote-Delete", "12: Unknown", "Unknown"}, {13, "13: Unknown", "13: Unknown", "Unknown"},
        {4294967295u, "4294967295: Unknown", "4294967295: Unknown", "Unknown"},
    };
    // Names read "number: name", with "Unknown" for values outside the table. The origin text
    // carries no number, and 4294967295 prints unsigned.
    for (const NameCase& c : cases) {
        KPVolSnapInfo req;
        req.setSnapOpType(c.value);
        req.setOpSource(c.value);
        // The text starts as junk to show that the output is overwritten, not appended to.
        std::string text = "junk";
        EXPECT_EQ(c.opType, req.getSnapOpTypeStr(text));
        EXPECT_EQ(c.opType, text);
        EXPECT_EQ(c.opSource, req.getOpSourceStr(text));
        EXPECT_EQ(c.origin, req.getSnapOpSource());
    }
    const std::pair<int, const char*> modes[] = {{0, "0: None"}, {1, "1: HW"},   {2, "2: DB"},
                                                 {3, "3: HWDB"}, {4, "4: VSS"},  {5, "5: Unknown"},
                                                 {-1, "-1: Unknown"}};
    // Op modes print as signed, so -1 reads "-1: Unknown".
    for (const auto& m : modes) {
        KPVolSnapInfo req;
        req.setOpMode(static_cast<SMOpMode>(m.first));
        std::string text;
        EXPECT_EQ(m.second, req.getOpModeStr(text));
        EXPECT_EQ(m.second, text);
    }
    // The default op source is 1 (KRW) and the default op mode is 3 (HWDB).
    KPVolSnapInfo fresh;
    std::string text;
    EXPECT_EQ("1: KRW", fresh.getOpSourceStr(text));
    EXPECT_EQ("3: HWDB", fresh.getOpModeStr(text));
}

TEST(VolSnapNames, ListSummary) {
    KPVolSnapInfo empty;
    std::string text = "junk";
    // An empty container still prints every list tag, each with a count of 0 and nothing after the
    // colon.
    EXPECT_EQ(" [V-0:] [MS:] [S-0:] [MD-0:] [M-0:] [A-0:] [E-0:]", empty.getVolSnapInfoStr(text));
    EXPECT_EQ(" [V-0:] [MS:] [S-0:] [MD-0:] [M-0:] [A-0:] [E-0:]", text);

    // Each list shows its full count but at most the first five ids. MS lists the mount status of
    // those same five volumes, so volume 2's 38 appears second.
    KPVolSnapInfo req;
    for (int i = 1; i <= 7; ++i) {
        KPVolumeInfo v = volume(i);
        v.setMountStatus(i == 2 ? 38 : 0);
        req.addVolume(v, false);
    }
    for (int i = 1; i <= 6; ++i) req.addSnap(snap(-i), false);
    req.addMetaData(metaData(8, 1, 4, 0), false);
    req.addMap(map(9, 1, 1), false);
    req.addArray(array(-2));
    req.addEngine(engine(4294967295u));
    EXPECT_EQ(" [V-7: 1 2 3 4 5] [MS: 0 38 0 0 0] [S-6: -1 -2 -3 -4 -5] [MD-1: 8] [M-1: 9] [A-1: -2] "
              "[E-1: 4294967295]",
              req.getVolSnapInfoStr(text));
}

TEST(VolSnapNames, RequestSummary) {
    KPVolSnapInfo req;
    req.setSourceClientId(44);  // the header's own value is not shown
    req.setSnapOpType(6);
    req.setSnapJobId(-3);
    req.setSnapActionFlags(0xABCull);
    req.setHopCount(2);
    req.setStatusCode(1);
    req.setErrorCode(-5);
    req.setErrorString("50% [done]");
    std::string text = "junk";
    // SrcClient, MountHost and VmHostId come from the volumes, so they read 0 here despite the
    // header setter. Flags print in uppercase hex, and the error text goes in as is, brackets and
    // percent sign included.
    const std::string expected =
        "OpType[6: Create] SnapJob[-3] SrcClient[0] MountHost[0] VmHostId[0] OpSrc[1: KRW] OpMode[3: HWDB] "
        "Flags[0xABC] HopCount[2] Status[1] Error[-5] ErrStr[50% [done]]";
    EXPECT_EQ(expected, req.getReqeustInfoStr(text, 99));
    EXPECT_EQ(expected, text);

    KPVolumeInfo v = volume(1);
    v.setSourceClientId(7);
    v.setMountHostId(8);
    v.setVmHostId(9);
    req.addVolume(v, false);
    req.getReqeustInfoStr(text, 0);
    // Once a volume exists, its ids fill the three fields.
    EXPECT_NE(std::string::npos, text.find("SrcClient[7] MountHost[8] VmHostId[9]"));

    // The container's own error text as the target string.
    KPVolSnapImpl impl;
    impl.setErrorString("e");
    // The output string aliases the container's own error text. The summary must still end with
    // "ErrStr[e]", so the error text is read correctly even though the target is being rewritten.
    std::string& own = const_cast<std::string&>(impl.getErrorString());
    impl.getReqeustInfoStr(own, 0);
    EXPECT_EQ("e]", own.substr(own.size() - 2));
}

TEST(VolSnapNames, ErrorTextOfANumber) {
    std::string text = "junk";
    // The return value is the code itself, and the text matches what MMS2BaseError writes for that
    // code.
    EXPECT_EQ(60234, KPVolSnapInfo::getErrStringForErrCode(60234, text));
    char buffer[2048] = {0};
    MMS2BaseError::getErrorStringForCode(60234, buffer, 2047, 0);
    EXPECT_EQ(std::string(buffer), text);
    EXPECT_FALSE(text.empty());
    // For 12345 the text is cleared to empty, but the code is still returned.
    EXPECT_EQ(12345, KPVolSnapImpl::getErrStringForErrCode(12345, text));
    EXPECT_EQ("", text);
}

}  // namespace
