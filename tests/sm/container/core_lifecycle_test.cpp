// SM request container: record defaults, copies, resets and the engine test.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core_fixture.h"

using namespace smtest;

namespace {

// A request with something in every list and a non-default value in every
// header word, string, map and counter.
void fill(Request& r) {
    // One entity per list, each with a distinct id. Map 41 joins volume 11 and snapshot 21, and
    // metadata 31 points at volume 11 through RefType 1.
    r.addVolume(volume(11), false);
    r.addSnap(snap(21), false);
    r.addMetaData(md(31, 7, 1, 11, "m"), false);
    r.addVolSnapMap(map(41, 11, 21), false);
    r.addControlHost(host(51));
    r.addSnapShotEngine(engine(61));
    // Writes the record directly because many fields have no setter. Each gets a distinct value,
    // so describe shows which field a copy or reset lost.
    SMVolSnapInfoDS& d = r.ds();
    d.JobId = 1;
    d.SnapJobId = 2;
    d.VornelId = 3;
    d.ArchFileId = 4;
    d.SMVolumeId = 5;
    d.SourceClientId = 6;
    d.MountHostId = 7;
    d.MountProxyId = 8;
    d.SnapShotEngineId = 9;
    d.BackupSetId = 10;
    d.RecoveryPointId = 11;
    d.CopyParam = 12;
    d.CopyParamType = static_cast<SMCopyParamType>(13);
    d.OpSource = 14;
    d.OpMode = static_cast<SMOpMode>(15);
    d.SnapOpType = 16;
    // Bit 40 is set so that losing the high word of the flags shows up.
    d.SnapActionFlags = (std::int64_t(1) << 40) | 17;
    d.RetrieveValidFlags = 18;
    d.HopCount = 19;
    d.OpFlags = 20;
    d.OpExecModule = 21;
    d.RequestId = 22;
    d.Status = 23;
    d.ErrorCode = 24;
    d.ErrorString = "err";
    d.ReserveField1 = 25;
    d.ReserveField2 = 26;
    d.ReserveField3 = 27;
    d.ReserveField4 = 28;
    d.ReserveFieldStr = "rsv";
    d.ExtendedFields.setExtendedFieldString("K", "V");
    d.AppTypeId = 29;
    d.MountHostName = "host";
    // Nonzero counters, so a copy that dropped them or a reset that cleared them would be visible.
    d.volCounter = 30;
    d.snapCounter = 31;
    d.metaDataCounter = 32;
    d.volSnapMapCounter = 33;
    d.DumpEnabled = true;
    d.DebugLevelKnown = true;
    d.VolumeMountMap[1] = 2;
    d.SnapMountMap[3] = 4;
    d.MapMountMap[5] = 6;
    d.SnapSourceIdMap[7] = 8;
    d.StringMap["a"] = "b";
    d.DeviceToCleanup = {"/dev/x"};
}

// Everything of the record that a copy must carry, as one comparable text.
std::string describe(Request& r) {
    SMVolSnapInfoDS& d = r.ds();
    std::string s;
    // Renders a value as name=number, so the enum and bool fields compare as plain integers.
    auto add = [&s](const std::string& name, long long v) { s += name + "=" + std::to_string(v) + " "; };
    add("vols", d.VolumeList.size());
    add("snaps", d.SnapList.size());
    add("mds", d.MetaDataList.size());
    add("maps", d.VolSnapMapList.size());
    add("hosts", d.ControlHostList.size());
    add("engines", d.SnapShotEngineList.size());
    // Every int-sized header word, including the cast enums and the four counters, in a fixed
    // order.
    const int header[] = {d.JobId,         d.SnapJobId,        d.VornelId,        d.ArchFileId,
                          d.SMVolumeId,    d.SourceClientId,   d.MountHostId,     d.MountProxyId,
                          d.SnapShotEngineId, d.BackupSetId,   d.RecoveryPointId, d.CopyParam,
                          d.CopyParamType, d.OpSource,         d.OpMode,          d.SnapOpType,
                          d.RetrieveValidFlags, d.HopCount,    d.OpFlags,         d.OpExecModule,
                          d.RequestId,     d.Status,           d.ErrorCode,       d.ReserveField1,
                          d.ReserveField2, d.ReserveField3,    d.ReserveField4,   d.AppTypeId,
                          d.volCounter,    d.snapCounter,      d.metaDataCounter, d.volSnapMapCounter};
    for (int v : header) add("h", v);
    // Added on its own as a 64-bit value, so bit 40 survives the comparison.
    add("flags", d.SnapActionFlags);
    add("dump", d.DumpEnabled);
    add("known", d.DebugLevelKnown);
    // The strings are separated by '|', so "err" and "rsv" cannot run together.
    s += d.ErrorString + "|" + d.ReserveFieldStr + "|" + d.MountHostName + "|";
    std::string ext;
    d.ExtendedFields.getExtendedFieldString("K", ext);
    s += ext + "|";
    // The four id maps are appended in a fixed order, each entry labelled by its key.
    for (const auto* m : {&d.VolumeMountMap, &d.SnapMountMap, &d.MapMountMap, &d.SnapSourceIdMap})
        for (const auto& p : *m) add("m" + std::to_string(p.first), p.second);
    for (const auto& p : d.StringMap) s += p.first + ":" + p.second + " ";
    for (const auto& dev : d.DeviceToCleanup) s += dev + " ";
    return s;
}

}  // namespace

TEST(CoreLifecycle, NewContainerHoldsTheInitialValues) {
    Request r;
    SMVolSnapInfoDS& d = r.ds();
    // Every list starts empty, and CopyParamType, OpSource and OpMode hold the nonzero starting
    // values 2, 1 and 3.
    EXPECT_TRUE(d.VolumeList.empty() && d.SnapList.empty() && d.MetaDataList.empty() && d.VolSnapMapList.empty() &&
                d.ControlHostList.empty() && d.SnapShotEngineList.empty());
    EXPECT_EQ(2, d.CopyParamType);
    EXPECT_EQ(1, d.OpSource);
    EXPECT_EQ(3, d.OpMode);
    EXPECT_EQ(0, d.SnapActionFlags);
    EXPECT_EQ(0, d.JobId);
    EXPECT_EQ(0, d.ErrorCode);
    EXPECT_EQ("", d.ErrorString);
    EXPECT_EQ("", d.MountHostName);
    EXPECT_TRUE(d.ExtendedFields.Int32Fields.empty() && d.ExtendedFields.StringFields.empty());
    // All four counters start at 0, so the first temporary id of each kind is -1.
    EXPECT_EQ(0, d.volCounter + d.snapCounter + d.metaDataCounter + d.volSnapMapCounter);
    EXPECT_FALSE(d.DumpEnabled);
    EXPECT_FALSE(d.DebugLevelKnown);
    EXPECT_TRUE(d.VolumeMountMap.empty() && d.SnapSourceIdMap.empty() && d.DeviceToCleanup.empty());
}

TEST(CoreLifecycle, CopyAndAssignmentCarryEverything) {
    Request a;
    fill(a);
    const std::string expected = describe(a);

    // Base copy constructor first, then base assignment into a Request. Both paths must carry
    // every field that describe covers.
    SMVolSnapInfo copied(a);
    Request viaCopy;
    // The cast picks the base class's assignment, which is the behaviour under test.
    static_cast<SMVolSnapInfo&>(viaCopy) = copied;
    EXPECT_EQ(expected, describe(viaCopy));

    // Assignment over a container holding other values replaces them all,
    // the kept maps included.
    Request b;
    // The stale map key 99 and volume 5 must not survive the assignment. An exact match with
    // expected shows both are gone.
    b.ds().VolumeMountMap[99] = 99;
    b.addVolume(volume(5), false);
    static_cast<SMVolSnapInfo&>(b) = a;
    EXPECT_EQ(expected, describe(b));
}

TEST(CoreLifecycle, SelfAssignmentChangesNothing) {
    Request a;
    fill(a);
    const std::string before = describe(a);
    SMVolSnapInfo& base = a;
    // Assigning through a reference to the same object must leave every field as it was.
    base = *&base;
    EXPECT_EQ(before, describe(a));
    // The record's own copy from itself is checked separately from the container's assignment.
    a.ds().copy(a.ds());
    EXPECT_EQ(before, describe(a));
}

TEST(CoreLifecycle, CopyOfVolumeLessRequestKeepsAppTypeId) {
    SMVolSnapInfo a;
    // With no volume, the stored 33 is what getAppTypeId returns, and the copy keeps it.
    a.setAppTypeId(33);
    SMVolSnapInfo b(a);
    EXPECT_EQ(33, b.getAppTypeId());
}

TEST(CoreLifecycle, InitAndResetZeroKeepTheMaps) {
    // Runs the same checks once after init and once after reset(0). Both empty the lists, header,
    // counters, flags, extended fields and cleanup list, but keep the four id maps and StringMap.
    for (int viaReset = 0; viaReset < 2; ++viaReset) {
        Request r;
        fill(r);
        if (viaReset)
            r.reset(0);
        else
            r.init();
        SMVolSnapInfoDS& d = r.ds();
        EXPECT_TRUE(d.VolumeList.empty() && d.SnapShotEngineList.empty());
        EXPECT_EQ(0, d.JobId);
        EXPECT_EQ(3, d.OpMode);
        EXPECT_EQ(0, d.volCounter);
        EXPECT_FALSE(d.DumpEnabled || d.DebugLevelKnown);
        EXPECT_TRUE(d.ExtendedFields.StringFields.empty());
        EXPECT_TRUE(d.DeviceToCleanup.empty());
        EXPECT_EQ(2, d.VolumeMountMap[1]);
        EXPECT_EQ(4, d.SnapMountMap[3]);
        EXPECT_EQ(6, d.MapMountMap[5]);
        EXPECT_EQ(8, r.getSourceSMSnapId(7));
        EXPECT_EQ("b", d.StringMap["a"]);
        // Adds after a re-initialisation start again at -1.
        EXPECT_EQ(-1, r.addVolume(volume(0), true));
    }
}

TEST(CoreLifecycle, ResetBitsClearTheirPartsOnly) {
    struct Case {
        int flags;
        bool vols, snaps, maps, mds, hosts;
        bool jobId, rest;
    };
    // Each bit clears one part: 0x01 JobId, 0x02 the rest of the header, 0x04 volumes, 0x08
    // control hosts, 0x10 snapshots, 0x20 map entries and 0x40 metadata. 0x80 clears none of
    // these, and 0x7F clears all of them.
    const Case cases[] = {
        {0x01, false, false, false, false, false, true, false},
        {0x02, false, false, false, false, false, false, true},
        {0x04, true, false, false, false, false, false, false},
        {0x08, false, false, false, false, true, false, false},
        {0x10, false, true, false, false, false, false, false},
        {0x20, false, false, true, false, false, false, false},
        {0x40, false, false, false, true, false, false, false},
        {0x80, false, false, false, false, false, false, false},
        {0x7F, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Request r;
        fill(r);
        // Entity error codes are seeded so the test can see that a reset clears them inside any
        // list it keeps.
        r.volumeListBegin()->setErrorCode(5);
        r.snapListBegin()->setErrorCode(6);
        r.reset(c.flags);
        SMVolSnapInfoDS& d = r.ds();
        // Status, error code and error string are cleared whatever the bits are, including 0x80.
        EXPECT_EQ(0, d.Status);
        EXPECT_EQ(0, d.ErrorCode);
        EXPECT_EQ("", d.ErrorString);
        EXPECT_EQ(c.vols, d.VolumeList.empty());
        EXPECT_EQ(c.snaps, d.SnapList.empty());
        EXPECT_EQ(c.maps, d.VolSnapMapList.empty());
        EXPECT_EQ(c.mds, d.MetaDataList.empty());
        EXPECT_EQ(c.hosts, d.ControlHostList.empty());
        // No bit empties the engine list.
        EXPECT_EQ(1u, d.SnapShotEngineList.size());
        if (!c.vols) {
            EXPECT_EQ(0, d.VolumeList[0].getErrorCode());
        }
        if (!c.snaps) {
            EXPECT_EQ(0, d.SnapList[0].getErrorCode());
        }
        EXPECT_EQ(c.jobId ? 0 : 1, d.JobId);
        EXPECT_EQ(c.rest ? 0 : 2, d.SnapJobId);
        EXPECT_EQ(c.rest ? 0 : 11, d.RecoveryPointId);
        // A header reset restores the starting values 2, 1 and 3 rather than zeroing these fields.
        EXPECT_EQ(c.rest ? 2 : 13, d.CopyParamType);
        EXPECT_EQ(c.rest ? 1 : 14, d.OpSource);
        EXPECT_EQ(c.rest ? 3 : 15, d.OpMode);
        EXPECT_EQ(c.rest ? 0 : (std::int64_t(1) << 40) | 17, d.SnapActionFlags);
        EXPECT_EQ(c.rest ? 0 : 22, d.RequestId);
        EXPECT_EQ(c.rest ? 0 : 28, d.ReserveField4);
        EXPECT_EQ(c.rest ? "" : "rsv", d.ReserveFieldStr);
        EXPECT_EQ(c.rest ? 0 : 29, d.AppTypeId);
        EXPECT_EQ(c.rest ? "" : "host", d.MountHostName);
        // Never touched by a reset with bits.
        EXPECT_EQ(30, d.volCounter);
        EXPECT_TRUE(d.ExtendedFields.checkExtendedFieldString("K"));
        EXPECT_TRUE(d.DumpEnabled);
        EXPECT_EQ(1u, d.DeviceToCleanup.size());
    }
}

TEST(CoreLifecycle, ResetStatusAndErrorWithoutEntities) {
    Request r;
    fill(r);
    r.volumeListBegin()->setErrorCode(5);
    // With false, only the header's error is cleared, and the volume keeps its 5.
    r.resetStatusAndError(false);
    EXPECT_EQ(0, r.ds().ErrorCode);
    EXPECT_EQ(5, r.ds().VolumeList[0].getErrorCode());
}

TEST(CoreLifecycle, MultiStorageEngineSupportNeedsBit33OnEveryEngine) {
    const std::int64_t bit33 = std::int64_t(1) << 33;
    struct Case {
        std::vector<std::int64_t> caps;
        bool expected;
    };
    const Case cases[] = {
        {{}, true},
        {{bit33}, true},
        {{bit33, bit33 | 1}, true},
        {{bit33, ~bit33}, false},
        {{0, bit33}, false},
    };
    for (const Case& c : cases) {
        SMVolSnapInfo r;
        int id = 1;
        for (std::int64_t cap : c.caps) {
            SMSnapShotEngineInfo e = engine(id++);
            e.setCapabilitiesEx(cap);
            r.addSnapShotEngine(e);
        }
        EXPECT_EQ(c.expected, r.checkMultiStorageEngineSupport());
    }
}
