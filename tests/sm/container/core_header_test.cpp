// SM request container: header accessors, derived values, counters, list
// copies, ESX credentials, per-volume look-ups and the id maps.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core_fixture.h"

using namespace smtest;

TEST(CoreHeader, NewContainerDerivedValues) {
    // No volume or engine has been added, so every value that can come from the first entity falls
    // back to the header, whose ids start at 0. RemoteOp and its status read -1, and
    // CopyParamType, OpSource and OpMode start at 2, 1 and 3.
    SMVolSnapInfo r;
    EXPECT_EQ(0, r.getSourceClientId());
    EXPECT_EQ(0, r.getMountHostId());
    EXPECT_EQ(0, r.getSnapShotEngineId());
    EXPECT_EQ(0, r.getAppTypeId());
    EXPECT_EQ(0, r.getErrorCode());
    EXPECT_EQ(0, r.getVmHostId());
    EXPECT_EQ(0, r.getFirstVol());
    EXPECT_EQ(-1, static_cast<int>(r.getRemoteOp()));
    EXPECT_EQ(-1, static_cast<int>(r.getRemoteOpStatus()));
    EXPECT_EQ(2, r.getCopyParamType());
    EXPECT_EQ(1, r.getOpSource());
    EXPECT_EQ(3, r.getOpMode());
}

TEST(CoreHeader, SourceClientAndMountHostFallBackToFirstVolume) {
    struct Case {
        int stored;
        bool withVolume;
        int expected;
    };
    // A stored value of -5 or 0 gives way to the first volume's 9 when there is a volume, and to 0
    // otherwise. A positive stored value of 7 wins either way. Trace: {-5, false, 0} returns 0,
    // not -5.
    const Case cases[] = {{-5, false, 0}, {-5, true, 9}, {0, true, 9}, {7, true, 7}, {7, false, 7}};
    for (const Case& c : cases) {
        SMVolSnapInfo r;
        if (c.withVolume) {
            SMVolumeInfo v = volume(1);
            v.setSourceClientId(9);
            v.setMountHostId(9);
            r.addVolume(v, false);
        }
        // The header is set after the volume is added, so the fallback is decided when the value
        // is read, not when it is stored.
        r.setSourceClientId(c.stored);
        r.setMountHostId(c.stored);
        EXPECT_EQ(c.expected, r.getSourceClientId());
        EXPECT_EQ(c.expected, r.getMountHostId());
    }
}

TEST(CoreHeader, EngineAndAppTypeComeFromTheFirstEntityWhenThereIsOne) {
    Request r;
    r.setSnapShotEngineId(12);
    r.addSnapShotEngine(engine(40));
    // Once an engine exists, its id 40 replaces the stored 12. Deleting the engine brings the
    // stored header value back.
    EXPECT_EQ(40, r.getSnapShotEngineId());
    r.deleteSnapShotEngine(40);
    EXPECT_EQ(12, r.getSnapShotEngineId());

    r.setAppTypeId(12);
    SMVolumeInfo v = volume(1);
    v.setAppTypeId(40);
    r.addVolume(v, false);
    // AppTypeId follows the same rule, with the first volume in place of the first engine.
    EXPECT_EQ(40, r.getAppTypeId());
    r.deleteVolume(1);
    EXPECT_EQ(12, r.getAppTypeId());
}

TEST(CoreHeader, ErrorCodeFallsBackToPositiveEntityErrors) {
    Request r;
    SMVolumeInfo a = volume(1);
    a.setErrorCode(5);
    r.addVolume(a, false);
    r.setErrorCode(-3);
    // The header's nonzero -3 is returned even though a volume holds 5.
    EXPECT_EQ(-3, r.getErrorCode());

    Request q;
    SMVolumeInfo z = volume(1);
    SMVolumeInfo n = volume(2);
    n.setErrorCode(-2);
    SMSnapInfo s = snap(1);
    s.setErrorCode(4);
    q.addVolume(z, false);
    q.addVolume(n, false);
    q.addSnap(s, false);
    // With the header at 0, volume z's 0 and volume n's -2 are passed over, and the snapshot's
    // positive 4 is returned.
    EXPECT_EQ(4, q.getErrorCode());
}

TEST(CoreHeader, ActionFlagsSplitAtBit31) {
    SMVolSnapInfo r;
    const std::int64_t high = std::int64_t(1) << 40;
    // The 64-bit setter keeps bit 40. The 32-bit getter shows only the low bits, here 5.
    r.setSnapActionFlagsEx(high + 5);
    EXPECT_EQ(5, r.getSnapActionFlags());
    // Replaces only the low part: high plus 7. A negative 32-bit value leaves the flags unchanged.
    r.setSnapActionFlags(7);
    EXPECT_EQ(high + 7, r.getSnapActionFlagsEx());
    r.setSnapActionFlags(-1);
    EXPECT_EQ(high + 7, r.getSnapActionFlagsEx());
    r.setSnapActionFlagsEx(-1);
    // From an all-ones value, the 32-bit view keeps only bits 0 to 30, which is 0x7FFFFFFF.
    EXPECT_EQ(0x7FFFFFFF, r.getSnapActionFlags());
}

TEST(CoreHeader, ErrorStringIsCutAt65535) {
    SMVolSnapInfo r;
    r.setErrorString(std::string(65535, 'a'));
    EXPECT_EQ(65535u, r.getErrorString().size());
    // A 65536-character string keeps its first 65535 characters, and a string of exactly 65535 is
    // kept whole.
    r.setErrorString(std::string(65536, 'b'));
    EXPECT_EQ(std::string(65535, 'b'), r.getErrorString());
}

TEST(CoreHeader, HopCountWrapsInsteadOfOverflowing) {
    SMVolSnapInfo r;
    r.incrementHopCount();
    EXPECT_EQ(1, r.getHopCount());
    r.decrementHopCount();
    r.decrementHopCount();
    EXPECT_EQ(-1, r.getHopCount());
    r.setHopCount(INT_MAX);
    // One past INT_MAX reads INT_MIN, and one below INT_MIN reads INT_MAX again.
    r.incrementHopCount();
    EXPECT_EQ(INT_MIN, r.getHopCount());
    r.decrementHopCount();
    EXPECT_EQ(INT_MAX, r.getHopCount());
}

TEST(CoreHeader, ValuesWrittenIntoEveryVolume) {
    SMVolSnapInfo empty;
    // With no volume there is nothing to write into, so both setters return -1. setVmHostId leaves
    // getVmHostId at 0.
    EXPECT_EQ(-1, empty.setRemoteOp(static_cast<MMSMRemoteOpType>(2)));
    EXPECT_EQ(-1, empty.setRemoteOpStatus(static_cast<MMSMRemoteOpStatus>(2)));
    empty.setVmHostId(4);
    EXPECT_EQ(0, empty.getVmHostId());

    Request r;
    for (int id : {3, 4}) {
        SMVolumeInfo v = volume(id);
        v.setMountHostId(8);
        v.setMountPath("/mnt");
        r.addVolume(v, false);
    }
    // With volumes, each setter returns 0 and writes its value into each volume. The loop below
    // checks both volumes.
    EXPECT_EQ(0, r.setRemoteOp(static_cast<MMSMRemoteOpType>(2)));
    EXPECT_EQ(0, r.setRemoteOpStatus(static_cast<MMSMRemoteOpStatus>(3)));
    r.setVmHostId(6);
    r.setMountHostId(11);
    // Clears mount host and path inside each volume, so the per-volume 8 and "/mnt" become 0 and
    // "".
    r.resetMountDetails();
    for (const SMVolumeInfo& v : r.ds().VolumeList) {
        EXPECT_EQ(2, v.getRemoteOp());
        EXPECT_EQ(3, v.getRemoteOpStatus());
        EXPECT_EQ(6, v.getVmHostId());
        EXPECT_EQ(0, v.getMountHostId());
        EXPECT_EQ("", v.getMountPath());
    }
    EXPECT_EQ(11, r.getMountHostId());  // the header's value is not touched
    // getFirstVol gives the id of the first volume added, 3.
    EXPECT_EQ(3, r.getFirstVol());
    EXPECT_EQ(6, r.getVmHostId());
}

TEST(CoreHeader, FlagBitsOverEveryEntity) {
    Request r;
    r.addVolume(volume(1), false);
    r.addSnap(snap(1), false);
    r.setVolumeFlagsBitForAllVolumes(0x5);
    // Setting 0x5 and then clearing 0x1 leaves 0x4 in the volume's flags.
    r.resetVolumeFlagsBitForAllVolumes(0x1);
    EXPECT_EQ(0x4, r.ds().VolumeList[0].getVolumeFlags());
    r.setVolumeFlagsBitForAllVolumes(INT_MIN | 0x8);  // negative: the volume ignores it
    EXPECT_EQ(0x4, r.ds().VolumeList[0].getVolumeFlags());

    // INT_MIN widens to 64 bits with its sign, so every snapshot flag bit from 31 upward is set.
    // Resetting with INT_MIN | 1 clears all of them back to 0.
    r.setSnapFlagsBitForAllSnaps(INT_MIN);
    EXPECT_EQ(static_cast<std::int64_t>(~std::uint64_t(0) << 31), r.ds().SnapList[0].getSnapFlagsEx());
    r.resetSnapFlagsBitForAllSnaps(INT_MIN | 1);
    EXPECT_EQ(0, r.ds().SnapList[0].getSnapFlagsEx());
}

TEST(CoreHeader, CountersRaisedOnlyForTestToolRequests) {
    Request r;
    r.addVolume(volume(-3), false);
    r.addVolume(volume(2), false);
    r.ds().volCounter = 1;
    // With OpSource 1 the call changes nothing and returns the seeded counter, 1.
    EXPECT_EQ(1, r.resetVolCounter(10));  // OpSource 1
    r.setOpSource(4);
    // With OpSource 4 the counter rises to at least the size of each id: -3 gives 3, which beats
    // the argument 0.
    EXPECT_EQ(3, r.resetVolCounter(0));
    EXPECT_EQ(10, r.resetVolCounter(10));
    // A smaller argument never lowers the counter, so 10 stays 10.
    EXPECT_EQ(10, r.resetVolCounter(5));

    // The most negative id has no positive counterpart: the counter stops at
    // the largest int.
    r.addSnap(snap(INT_MIN), false);
    EXPECT_EQ(INT_MAX, r.resetSnapCounter(0));
    r.addMetaData(md(-7, 1, 4, 0), false);
    // The -7 id gives 7. The negative argument does not pull the result below it.
    EXPECT_EQ(7, r.resetMetaDataCounter(-20));
    r.addVolSnapMap(map(9, 1, 1), false);
    // Positive ids count too: map id 9 gives 9.
    EXPECT_EQ(9, r.resetVolSnapMapCounter(0));
}

TEST(CoreHeader, WholeListsAreDeepCopies) {
    Request r;
    std::vector<SMVolumeInfo> in = {volume(4), volume(4)};
    // The duplicate ids 4 and 4 are both kept. The later change to in never reaches the container.
    r.setVolumeList(in);
    in[0].setSMVolumeId(99);
    EXPECT_EQ((std::vector<int>{4, 4}), volumeIds(r));
    std::vector<SMVolumeInfo> out = {volume(1), volume(2), volume(3)};
    // The two stored volumes replace the three entries out held before.
    r.getVolumeList(out);
    ASSERT_EQ(2u, out.size());
    out[0].setSMVolumeId(7);
    EXPECT_EQ((std::vector<int>{4, 4}), volumeIds(r));
    // The next temporary id is found in the replaced list.
    std::vector<SMMetaDataInfo> mds = {md(-9, 1, 4, 0)};
    r.addMetaData(md(0, 1, 4, 0), true);
    r.setMetaDataList(mds);
    // After the list is replaced, the next temporary id is one below the lowest id in the new
    // list: -9 gives -10.
    EXPECT_EQ(-10, r.addMetaData(md(0, 1, 4, 0), true));
}

TEST(CoreHeader, EsxCredentialsLiveInOneEntryPerVolume) {
    Request r;
    EXPECT_EQ("", r.getESXServerCredentials(5));
    // Returns 0 when it creates the entry and 1 when it overwrites it.
    EXPECT_EQ(0, r.setESXServerCredentials(5, "a"));
    EXPECT_EQ(1, r.setESXServerCredentials(5, "b"));
    // The one entry has temporary id -1, type 4, RefType 1, RefId 5 and DbOpMode 1. Taking that
    // single temporary id leaves metaDataCounter at 1.
    const std::vector<MdRow> expected = {{-1, 4, 1, 5, "b", 1}};
    EXPECT_EQ(expected, rows(r));
    EXPECT_EQ("b", r.getESXServerCredentials(5));
    EXPECT_EQ("", r.getESXServerCredentials(6));
    EXPECT_EQ(1, r.ds().metaDataCounter);
}

TEST(CoreHeader, PerVolumeLookUps) {
    Request r;
    SMVolumeInfo failed = volume(1);
    failed.setErrorCode(3);
    r.addVolume(failed, false);
    r.addVolume(volume(2), false);
    r.addVolume(volume(3), false);
    r.addVolume(volume(4), false);
    SMSnapInfo good = snap(10);
    good.setSnapShotEngineId(7);
    good.setControlHostId(20);
    SMSnapInfo bad = snap(11);
    bad.setErrorCode(9);
    r.addSnap(good, false);
    r.addSnap(bad, false);
    r.addVolSnapMap(map(1, 2, 10), false);
    r.addVolSnapMap(map(2, 2, 11), false);
    r.addVolSnapMap(map(3, 3, 11), false);
    r.addVolSnapMap(map(4, 4, 55), false);  // a snapshot the request does not hold
    SMSnapShotEngineInfo e = engine(7);
    e.setSnapEngineName("eng");
    r.addSnapShotEngine(e);
    SMControlHostInfo h = host(20);
    h.setSMHostName("hostname");
    r.addControlHost(h);

    // Volume 2's first map entry points at snapshot 10, whose engine is 7.
    EXPECT_EQ(7, r.getSnapEngineIdForVolume(2));
    // Volume 1 has no map entry, so no engine is found.
    EXPECT_EQ(-1, r.getSnapEngineIdForVolume(1));
    EXPECT_EQ(20, r.getCtrlHostIdForVolume(2));
    EXPECT_EQ("eng", r.getSnapEngineNameForVolume(2));
    EXPECT_EQ("", r.getSnapEngineNameForVolume(3));  // engine id 0
    EXPECT_EQ("hostname", r.getArrayNameForVolume(2));
    r.ds().ControlHostList[0].setSMArrayId("array");
    // The array name is the control host's name until the host has an array id, which then takes
    // over.
    EXPECT_EQ("array", r.getArrayNameForVolume(2));

    EXPECT_EQ(0, r.getSnapOpStatusForVolume(1));   // its own error
    EXPECT_EQ(1, r.getSnapOpStatusForVolume(2));   // only the first map entry counts
    EXPECT_EQ(0, r.getSnapOpStatusForVolume(3));
    EXPECT_EQ(1, r.getSnapOpStatusForVolume(4));   // a missing snapshot counts as success
    EXPECT_EQ(-1, r.getSnapOpStatusForVolume(99));
    r.addVolume(volume(5), false);
    EXPECT_EQ(-1, r.getSnapOpStatusForVolume(5));  // no map entry
}

TEST(CoreHeader, MapSettersAddOrOverwrite) {
    SMVolSnapInfo r;
    std::map<int, int> first = {{-1, 9}, {-2, 10}};
    std::map<int, int> second = {{-1, 15}};
    std::map<int, int> none;
    r.setSnapSourceIdMap(first);
    r.setSnapSourceIdMap(second);
    r.setSnapSourceIdMap(none);
    // Maps merge: key -1 is overwritten with 15, key -2 keeps 10, and an empty map changes
    // nothing.
    EXPECT_EQ((std::map<int, int>{{-1, 15}, {-2, 10}}), r.getSnapSourceIdMap());
    EXPECT_EQ(10, r.getSourceSMSnapId(-2));
    // A key not in the map reads 0.
    EXPECT_EQ(0, r.getSourceSMSnapId(-3));
    r.setVolumeMountMap(first);
    // Each of the three mount maps is set and read on its own.
    r.setSnapMountMap(second);
    r.setMapMountMap(first);
    EXPECT_EQ(first, r.getVolumeMountMap());
    EXPECT_EQ(second, r.getSnapMountMap());
    EXPECT_EQ(first, r.getMapMountMap());
}
