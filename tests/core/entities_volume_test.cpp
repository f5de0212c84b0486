/*
 * Unit tests for the KPVolumeInfo and KPVolumeImpl volume records. They cover the exact dump text
 * and how each value prints by its type, extended values kept only in the extended-field store,
 * and pairs of accessors that reach the same member. They also cover OldSnapShotId, which lives
 * outside the dumped record, the parsing done by getFormattedMountPath, and what a released volume
 * returns. Expected dump text is built from the constants below, so a change to the dump format
 * must be mirrored there.
 */
#include <gtest/gtest.h>

#include <string>

#include "snapmodel/core/KPVolumeInfo.h"

namespace {

const std::string kEmptyStatus = "Status >>> StatusCode-[0] ErrorCode-[0] ErrorString-[] \n";
const std::string kEmptyExtended = "ExtendedFields >>>\n";

// Every scalar item of a fresh volume in dump order, each followed by one space.
const std::string kDefaultItems =
    "MsgVer-[0] VolumeId-[0] SourceClientId-[0] MountHostId-[0] VornelId-[0] "
    "JobId-[0] ArchFileId-[0] CopyId-[0] AppId-[0] AppTypeId-[0] PruneFlags-[0] "
    "VolumeFlags-[0] VolumeStatus-[0] VolumeStatusUpdateTime-[0] MountStatus-[0] "
    "MountStatusUpdateTime-[0] LogicalUnmountTime-[0] CreationTime-[0] "
    "RetryCount-[0] UxDevMode-[0] UxUserId-[0] UxGroupId-[0] SnapSource-[0] "
    "MountProxyId-[0] RemoteOp-[0] RemoteOpStatus-[0] VmHostId-[0] "
    "RecoveryPointId-[0] OriginClientId-[0] MountPathFlag-[0] SourcePath-[] "
    "MountPath-[] SourceGUID-[] MountGUID-[] SourceDevice-[] MountDevice-[] "
    "MountOptions-[] ShadowSetId-[] ShadowCopyId-[] RepBasePath-[] "
    "RepRelativePath-[] OriginSourcePath-[] IsValidArchFile-[0] IsReserved-[0] "
    "OpCompleted-[0] UnmountMode-[0] DbOpMode-[0] RPMountPath-[] UnmountedPath-[] "
    "OriVolumeId-[0] PartitionNum-[0] UsedSpace-[0] TotalSpace-[0] "
    "PseudoClientId-[0] MountFlags-[0] ExpireTime-[0] GroupingId-[0] MntJobId-[0] ";

// The old text is replaced, not appended to; nested=false adds one final newline.
std::string dumpOf(const KPVolumeInfo& v, bool nested) {
    std::string text = "previous content";
    v.dump(text, nested);
    return text;
}

TEST(VolumeEntity, DefaultDumpNestedAndTopLevel) {
    KPVolumeInfo v;
    const std::string nested = "Volume >>> " + kDefaultItems + "\n" + kEmptyStatus + kEmptyExtended;
    EXPECT_EQ(nested, dumpOf(v, true));
    EXPECT_EQ(nested + "\n", dumpOf(v, false));
}

// Each value prints by its declared type, and strings print verbatim with no escaping, so a "]" or
// a newline in the mount path appears as-is.
TEST(VolumeEntity, DumpPrintsEachValueByItsType) {
    KPVolumeInfo v;
    v.setVornelId(7);
    v.setDbOpMode(4294967295u);
    v.setVolumeFlags(~0ul);
    v.setUxUserId(-1);
    v.setJobId(-9000000000l);
    // The invalid remote operation value and a status cast from -1 both print as -1.
    v.setRemoteOp(MMSM_REMOTE_OP_INVALID);
    v.setRemoteOpStatus(static_cast<MMSMRemoteOpStatus>(-1));
    v.setMountPath("a] b\nc");
    v.setErrorCode(-3);
    const std::string text = dumpOf(v, true);
    for (const char* item : {"VornelId-[7] ", "DbOpMode-[4294967295] ", "VolumeFlags-[18446744073709551615] ",
                             "UxUserId-[-1] ", "JobId-[-9000000000] ", "RemoteOp-[-1] ", "RemoteOpStatus-[-1] ",
                             "MountPath-[a] b\nc] ", "ErrorCode-[-3] "}) {
        EXPECT_NE(std::string::npos, text.find(item)) << item;
    }
}

// Extended values read 0 or "" when absent and never appear among the record's items.
TEST(VolumeEntity, ExtendedValuesLiveInTheStoreOnly) {
    KPVolumeInfo v;
    EXPECT_EQ(0, v.getMasterJobId());
    EXPECT_EQ(0, v.getMountVolumeId());
    EXPECT_EQ("", v.getMNMMountOptionsStr());
    v.setMasterJobId(12);
    v.setMountVolumeId(-4);
    v.setMNMMountOptionsStr("ro,noexec");
    v.setReserveField2(-7);
    EXPECT_EQ(12, v.getMasterJobId());
    EXPECT_EQ(-4, v.getMountVolumeId());
    EXPECT_EQ("ro,noexec", v.getMNMMountOptionsStr());
    EXPECT_EQ(0, v.getReserveField1());
    EXPECT_EQ(-7, v.getReserveField2());
    EXPECT_EQ(0, v.getReserveField3());
    EXPECT_EQ(0, v.getReserveField4());
    EXPECT_EQ("", v.getReserveFieldStr());

    // Extended values print under indented per-kind headers in key order, not the order they were
    // set: CMMN_RESERVE_FIELD2 comes first although it was set last.
    const std::string expected = "Volume >>> " + kDefaultItems + "\n" + kEmptyStatus +
                                 "ExtendedFields >>>\n"
                                 "    ExtdFields-I32 >>> CMMN_RESERVE_FIELD2-[-7] VOL_MASTER_JOB_ID-[12] "
                                 "VOL_MOUNT_VOLUME_ID-[-4] \n"
                                 "    ExtdFields-Str >>> VOL_MNM_MOUNT_OPTIONS-[ro,noexec] \n";
    EXPECT_EQ(expected, dumpOf(v, true));

    // reset(0) empties the extended store too.
    v.reset(0);
    EXPECT_EQ(0, v.getMasterJobId());
    EXPECT_EQ("", v.getMNMMountOptionsStr());
    EXPECT_EQ(0, v.getReserveField2());
}

// Mount, unmount and delete mode share one member, as do expire time and test-environment
// reservation time, and both source-path names.
TEST(VolumeEntity, SecondNamesReachTheSameMembers) {
    KPVolumeInfo v;
    v.setMountMode(2);
    EXPECT_EQ(2u, v.getUnmountMode());
    EXPECT_EQ(2u, v.getMountMode());
    EXPECT_EQ(2u, v.getDeleteMode());
    v.setDeleteMode(5);
    EXPECT_EQ(5u, v.getMountMode());
    v.setTestEnvReservationTime(300);
    EXPECT_EQ(300u, v.getExpireTime());
    v.setExpireTime(301);
    EXPECT_EQ(301u, v.getTestEnvReservationTime());
    v.setOriginalSourcePath("/src/a");
    EXPECT_EQ("/src/a", v.getOriginSourcePath());
    EXPECT_EQ("/src/a", v.getOriginalSourcePath());
}

TEST(VolumeEntity, TestEnvUniqueIdIsAcceptedAndKeptNowhere) {
    KPVolumeInfo v;
    const std::string before = dumpOf(v, false);
    // setTestEnvUniqueId returns 1 but stores nothing the dump can show.
    EXPECT_EQ(1, v.setTestEnvUniqueId("abc"));
    EXPECT_EQ(before, dumpOf(v, false));
}

TEST(VolumeEntity, OldSnapShotIdTravelsWithCopiesButIsNeverPrinted) {
    KPVolumeInfo source;
    const std::string fresh = dumpOf(source, false);
    // OldSnapShotId is missing from the dump, so setting it leaves the text unchanged.
    source.setOldSnapShotId(9);
    EXPECT_EQ(fresh, dumpOf(source, false));

    KPVolumeInfo copied;
    copied.copy(source, 0);
    EXPECT_EQ(9, copied.getOldSnapShotId());
    KPVolumeInfo constructed(source);
    EXPECT_EQ(9, constructed.getOldSnapShotId());

    // init from another with false keeps the record at its initial values but
    // takes the old snapshot id.
    source.setVolumeId(4);
    KPVolumeInfo target;
    target.setVolumeId(8);
    target.init(source, false, 0);
    EXPECT_EQ(0, target.getVolumeId());
    EXPECT_EQ(9, target.getOldSnapShotId());

    // reset(0) clears OldSnapShotId as well.
    copied.reset(0);
    EXPECT_EQ(0, copied.getOldSnapShotId());

    // KPVolumeImpl assignment carries OldSnapShotId, and init(false, 0) clears it.
    KPVolumeImpl impl;
    impl.setOldSnapShotId(6);
    KPVolumeImpl implCopy;
    implCopy = impl;
    EXPECT_EQ(6, implCopy.getOldSnapShotId());
    implCopy.init(false, 0);
    EXPECT_EQ(0, implCopy.getOldSnapShotId());
}

TEST(VolumeEntity, GettersReferToTheRecordAndWholeRecordAccessors) {
    KPVolumeImpl impl;
    // Getters return references into the record, so a reference taken earlier sees later sets.
    const std::string& path = impl.getSourcePath();
    impl.setSourcePath("/x");
    EXPECT_EQ("/x", path);

    KPStatusDS status;
    status.StatusCode = 4;
    status.ErrorCode = -2;
    status.ErrorString = "bad";
    impl.setStatusObj(status);
    EXPECT_EQ(4u, impl.getStatusCode());
    EXPECT_EQ("bad", impl.getStatusObj().ErrorString);
    // resetStatusAndError clears only the status code, error code and error string; the source
    // path survives.
    impl.resetStatusAndError();
    EXPECT_EQ(0u, impl.getStatusCode());
    EXPECT_EQ(0, impl.getErrorCode());
    EXPECT_EQ("", impl.getErrorString());
    EXPECT_EQ("/x", impl.getSourcePath());

    KPExtendedFieldsDS fields;
    fields.setExtendedFieldInt32("VOL_MASTER_JOB_ID", 77);
    // setExtdFieldsObj replaces the store, so getters read the new values at once.
    impl.setExtdFieldsObj(fields);
    EXPECT_EQ(77, impl.getMasterJobId());
    EXPECT_TRUE(impl.getExtdFieldsObj().checkExtendedFieldInt32("VOL_MASTER_JOB_ID"));
}

struct MountPathCase {
    const char* name;
    unsigned int appType;
    std::string mountPath;
    std::string expected;  // "=" means the mount path unchanged
};

// Builds the formatted form, in which the four values always come in this fixed order.
std::string display(const std::string& vc, const std::string& esx, const std::string& vmk, const std::string& user) {
    return "vCenter : [" + vc + "], ESXi host : [" + esx + "], VM Kernel : [" + vmk + "], User name : [" + user + "]";
}

// Only application type 106 is reformatted. vcname, esxname and username must each be present and
// end in a comma; vmkernel is optional. Key order does not matter; otherwise the path comes back
// unchanged. The result is cut to 1023 characters.
TEST(VolumeEntity, FormattedMountPath) {
    const std::string longValue(1100, 'v');
    const MountPathCase cases[] = {
        {"all four", 106, "vcname:vc1,esxname:esx1,vmkernel:vmk1,username:u1,", display("vc1", "esx1", "vmk1", "u1")},
        {"no kernel", 106, "vcname:vc1,esxname:esx1,username:u1,", display("vc1", "esx1", "", "u1")},
        {"other order", 106, "username:u1,vmkernel:vmk1,esxname:esx1,vcname:vc1,", display("vc1", "esx1", "vmk1", "u1")},
        {"last value unterminated", 106, "vcname:vc1,esxname:esx1,username:u1", "="},
        {"no esxname", 106, "vcname:vc1,username:u1,", "="},
        {"no username", 106, "vcname:vc1,esxname:esx1,", "="},
        {"kernel unterminated at end", 106, "vcname:vc1,esxname:esx1,username:u1,vmkernel:vmk1", "="},
        {"vcname unterminated", 106, "esxname:e,username:u,vcname:vc", "="},
        {"second esxname after vcname wins", 106, "esxname:first,vcname:vc1,esxname:second,username:u1,",
         display("vc1", "second", "", "u1")},
        {"empty values", 106, "vcname:,esxname:,username:,", display("", "", "", "")},
        {"no vcname", 106, "esxname:esx1,username:u1,", "="},
        {"other application type", 105, "vcname:vc1,esxname:esx1,vmkernel:vmk1,username:u1,", "="},
        {"plain path", 106, "/mnt/snap", "="},
        {"empty path", 106, "", ""},
        {"empty path other type", 3, "", ""},
        {"cut to 1023 characters", 106, "vcname:" + longValue + ",esxname:e,username:u,",
         display(longValue, "e", "", "u").substr(0, 1023)},
    };
    for (const MountPathCase& c : cases) {
        KPVolumeInfo v;
        v.setAppTypeId(c.appType);
        v.setMountPath(c.mountPath);
        // "=" stands for the unchanged mount path.
        const std::string expected = c.expected == "=" ? c.mountPath : c.expected;
        EXPECT_EQ(expected, v.getFormattedMountPath()) << c.name;
    }
}

}  // namespace

namespace {

// A released volume reads like a new one and ignores later setters: mount mode set to 2 afterwards
// still reads 0.
TEST(VolumeEntity, ReleasedVolumeReadsAsNew) {
    KPVolumeInfo v;
    v.setAppTypeId(106);
    v.setMountPath("vcname:a,esxname:b,username:c,");
    v.setMasterJobId(3);
    v.setOldSnapShotId(4);
    v.release();
    EXPECT_EQ("", v.getFormattedMountPath());
    EXPECT_EQ(0, v.getMasterJobId());
    EXPECT_EQ("", v.getMNMMountOptionsStr());
    EXPECT_EQ(0u, v.getMountMode());
    EXPECT_EQ("", v.getOriginalSourcePath());
    EXPECT_EQ(0, v.getOldSnapShotId());
    EXPECT_EQ(1, v.setTestEnvUniqueId("x"));
    v.setMountMode(2);
    v.setOldSnapShotId(5);
    v.resetStatusAndError();
    EXPECT_EQ(0u, v.getUnmountMode());

    // A released KPVolumeImpl still returns a zeroed status and an empty extended store, and
    // accepts whole-object setters.
    KPVolumeImpl impl;
    impl.release();
    EXPECT_EQ(0u, impl.getStatusObj().StatusCode);
    EXPECT_FALSE(impl.getExtdFieldsObj().checkExtendedFieldInt32("VOL_MASTER_JOB_ID"));
    impl.setStatusObj(KPStatusDS());
    impl.setExtdFieldsObj(KPExtendedFieldsDS());
    EXPECT_EQ("", impl.getFormattedMountPath());
}

}  // namespace

namespace {

// OldSnapShotId lives beside the record, so it must follow the rule for a
// released source on its own: every way of taking a released volume gives
// the value of a new one.
TEST(VolumeEntity, OldSnapShotIdFromAReleasedVolumeReadsAsNew) {
    struct Case {
        const char* name;
        void (*take)(KPVolumeInfo& target, const KPVolumeInfo& released);
    };
    // Every way of taking a released volume is tried against a target that holds non-zero values.
    const Case cases[] = {
        {"copy", [](KPVolumeInfo& t, const KPVolumeInfo& r) { t.copy(r, 0); }},
        {"assignment", [](KPVolumeInfo& t, const KPVolumeInfo& r) { t = r; }},
        {"init with true", [](KPVolumeInfo& t, const KPVolumeInfo& r) { t.init(r, true, 0); }},
        {"init with false", [](KPVolumeInfo& t, const KPVolumeInfo& r) { t.init(r, false, 0); }},
    };
    for (const Case& c : cases) {
        KPVolumeInfo released;
        released.setOldSnapShotId(4);
        released.release();
        KPVolumeInfo target;
        target.setOldSnapShotId(9);
        target.setVolumeId(3);
        // Both the value beside the record and the record itself must come out as a new volume's.
        c.take(target, released);
        EXPECT_EQ(0, target.getOldSnapShotId()) << c.name;
        EXPECT_EQ(0, target.getVolumeId()) << c.name;
    }
    // KPVolumeImpl assignment from a released object must also give the new value.
    KPVolumeImpl releasedImpl;
    releasedImpl.release();
    KPVolumeImpl impl;
    impl.setOldSnapShotId(9);
    impl = releasedImpl;
    EXPECT_EQ(0, impl.getOldSnapShotId());
}

}  // namespace
