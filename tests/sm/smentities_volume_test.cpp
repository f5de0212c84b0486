/*
 * Tests SMVolumeInfo's trip to and from the MM_SMVolumeInfo wire structure, along with its dump
 * text, accessors and copy rules. Most tests follow one path: set values, call fillXDRStruct on a
 * zero-initialised structure, rebuild an object from it by constructor or assignment, compare the
 * two dumps, then release the structure's strings with MMMsgSnapWrapper::freeXDRStruct.
 * kDefaultDump is the exact dump of a default object, and later tests edit single fields of it.
 * fullVolume gives every carried field a distinct value, so a dropped or swapped field shows up as
 * a dump mismatch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMVolumeInfo.h"

namespace {

// The uint64_t operand keeps shifts up to 63 defined; a plain int 1 << 63 would not be.
constexpr uint64_t bit(int n) { return uint64_t{1} << n; }

// Bits 0 to 62 survive the split at bit 31; bit 63 comes back as bit 62.
uint64_t afterSplit(uint64_t flags) {
    // Bit 63 is lost because flags >> 31 is truncated to 32 bits on the way out.
    uint64_t kept = flags & ~bit(63);
    // Bit 62 is the top bit of the 32-bit ReserveField4, and rebuilding carries it into bit 63.
    // For example, bit(62) comes back as bit(62) | bit(63), while bit(63) alone comes back as 0.
    if ((flags & bit(62)) != 0) kept |= bit(63);
    return kept;
}

// The words sit on each side of the bit 30/31/32 boundary, on the top bits 62 and 63, and at all
// ones with and without bit 63.
const std::vector<uint64_t> kFlagWords = {
    0,
    bit(0),
    bit(30),
    bit(31),
    bit(32),
    bit(62),
    bit(63),
    bit(0) | bit(62),
    bit(30) | bit(31),
    bit(31) | bit(32) | bit(63),
    ~uint64_t{0},
    0x7FFFFFFFFFFFFFFFull,
};

// Each field prints as Name-[value] with single spaces between fields. Flag words print in hex
// with 0x, empty texts print as [], and the text ends with two newlines. Tests find and replace
// single fields in this string.
const char* const kDefaultDump =
    "Dump of SMVolumeInfo\n"
    "SMVolumeId-[0] SourceClientId-[0] MountHostId-[0] VornelId-[0] JobId-[0] ArchFileId-[0] "
    "CopyId-[0] AppId-[0] AppTypeId-[0] PruneFlags-[0] VolumeFlags-[0x0] VolumeStatus-[0] "
    "VolumeStatusUpdateTime-[0] MountStatus-[0] MountStatusUpdateTime-[0] "
    "LogicalUnmountTime-[0] CreationTime-[0] RetryCount-[0] DevMode-[0] UserId-[0] GroupId-[0] "
    "SnapSource-[0] MountProxyId-[0] RemoteOp-[0] RemoteOpStatus-[0] VmHostId-[0] "
    "RecoveryPointId-[0] OriginClientId-[0] MountPathFlag-[0x0] SourcePath-[] MountPath-[] "
    "SourceGUID-[] MountGUID-[] SourceDevice-[] MountDevice-[] MountOptions-[] ShadowSetId-[] "
    "ShadowCopyId-[] RepBasePath-[] RepRelativePath-[] OriginSourcePath-[] RPMountPath-[] "
    "UnmountedPath-[] IsValidArchFile-[0] IsReserved-[0] OpCompleted-[0] UnmountMode-[0] "
    "DbOpMode-[0] OldSnapShotId-[0] Status-[0] ErrorCode-[0] ErrorString-[] ReserveField1-[0] "
    "ReserveField2-[0] ReserveField3-[0] ReserveField4-[0] ReserveFieldStr-[]\n\n";

// A volume with a distinct value in every field the wire structure carries.
SMVolumeInfo fullVolume() {
    // The negative ids check that signs survive the wire.
    SMVolumeInfo v;
    v.setSMVolumeId(-7);
    v.setSourceClientId(-1);
    v.setMountHostId(3);
    v.setVornelId(4);
    v.setJobId(-2);
    v.setArchFileId(6);
    v.setCopyId(7);
    v.setAppId(8);
    v.setAppTypeId(9);
    v.setPruneFlags(10);
    // Bit 0 stays in VolumeFlags, while bit 31 lands in ReserveField4 as bit 0 and bit 40 as bit
    // 9, giving the 1 | (1 << 9) checked later.
    v.setVolumeFlagsEx(static_cast<int64_t>(bit(0) | bit(31) | bit(40)));
    v.setVolumeStatus(12);
    v.setVolumeStatusUpdateTime(13);
    v.setMountStatus(14);
    v.setMountStatusUpdateTime(15);
    v.setLogicalUnmountTime(16);
    v.setCreationTime(17);
    v.setRetryCount(18);
    v.setDevMode(19);
    v.setUserId(20);
    v.setGroupId(21);
    v.setSnapSource(22);
    v.setMountProxyId(23);
    v.setRemoteOp(static_cast<MMSMRemoteOpType>(24));
    v.setRemoteOpStatus(static_cast<MMSMRemoteOpStatus>(25));
    v.setVmHostId(26);
    v.setRecoveryPointId(-27);
    v.setOriginClientId(28);
    v.setMountPathFlag(true);
    v.setSourcePath("/src");
    v.setMountPath("/mnt");
    v.setSourceGUID("sguid");
    v.setMountGUID("mguid");
    v.setSourceDevice("/dev/sda");
    v.setMountDevice("/dev/sdb");
    v.setMountOptions("ro");
    v.setShadowSetId("set");
    v.setShadowCopyId("copy");
    // The trailing slash matters for the derived relative path: "/base/" with "origin" reads back
    // as "/baseorigin".
    v.setRepBasePath("/base/");
    v.setRepRelativePath("rel");
    v.setOriginSourcePath("origin");
    v.setIsValidArchFile(1);
    v.setIsReserved(-1);
    v.setOpCompleted(31);
    v.setUnmountMode(32);
    v.setDbOpMode(MMSM_DBOP_TRANSIENT);
    v.setRPMountPath("/rp");
    v.setUnmountedPath("/unmounted");
    v.setStatus(35);
    v.setErrorCode(-36);
    // The %d checks that the text is copied literally and not used as a format.
    v.setErrorString("failed 100%d");
    v.setReserveField1(37);
    v.setReserveField2(-38);
    v.setReserveField3(39);
    v.setReserveFieldStr("reserve");
    return v;
}

// Returning the dump as a string lets whole objects be compared by value.
std::string dumpOf(SMVolumeInfo& v) {
    std::string text;
    v.dump(text);
    return text;
}

}  // namespace

TEST(SMEntitiesVolumeTest, FlagWordSplitsAtBit31AndJoinsBack) {
    for (uint64_t flags : kFlagWords) {
        SCOPED_TRACE(flags);
        SMVolumeInfo v;
        v.setVolumeFlagsEx(static_cast<int64_t>(flags));
        MM_SMVolumeInfo w{};
        // fillXDRStruct returns 0 on success and -1 when a text copy fails, as the last test
        // shows.
        ASSERT_EQ(0, v.fillXDRStruct(w));
        // Only bits 0 to 30 go in VolumeFlags. For bit(30) | bit(31), VolumeFlags is 0x40000000
        // and ReserveField4 is 1.
        EXPECT_EQ(static_cast<int32_t>(flags & 0x7FFFFFFF), w.VolumeFlags);
        EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(flags >> 31)), w.ReserveField4);
        SMVolumeInfo back(w);
        EXPECT_EQ(afterSplit(flags), static_cast<uint64_t>(back.getVolumeFlagsEx()));
        // The rebuilt object reads ReserveField4 as 0 because that slot was taken as flag bits.
        EXPECT_EQ(0, back.getReserveField4());
        // Each iteration releases its own structure before the next fill.
        MMMsgSnapWrapper::freeXDRStruct(w);
    }
}

TEST(SMEntitiesVolumeTest, WireRoundTripKeepsEveryCarriedValue) {
    SMVolumeInfo v = fullVolume();
    MM_SMVolumeInfo w{};
    ASSERT_EQ(0, v.fillXDRStruct(w));
    EXPECT_EQ(-7, w.SMVolumeId);
    EXPECT_EQ(-1, w.SourceClientId);
    EXPECT_EQ(-2, w.JobId);
    EXPECT_EQ(1, w.VolumeFlags);
    // This is bit 31 moved to bit 0 and bit 40 moved to bit 9.
    EXPECT_EQ(1 | (1 << 9), w.ReserveField4);
    // MMSM_DBOP_TRANSIENT travels as -1.
    EXPECT_EQ(-1, w.DbOpMode);
    EXPECT_STREQ("ro", w.MountOptions);
    EXPECT_STREQ("rel", w.RepRelativePath);  // the stored field, not the derived one
    EXPECT_STREQ("/unmounted", w.UnmountedPath);

    SMVolumeInfo back(w);
    // Equal dumps mean every printed field survived the round trip.
    EXPECT_EQ(dumpOf(v), dumpOf(back));
    EXPECT_EQ(-2, back.getJobId());
    EXPECT_EQ(-1, back.getDbOpMode());
    EXPECT_EQ(-1, back.getSourceClientId());
    EXPECT_EQ("failed 100%d", back.getErrorString());
    // The getter derives the path: the trailing slash of "/base/" is dropped and "origin" is
    // appended with no separator.
    EXPECT_EQ("/base" + std::string("origin"), back.getRepRelativePath());

    // Assignment from the structure first forgets what the object held.
    SMVolumeInfo other;
    other.setMasterJobId(5);
    other.setOldSnapShotId(9);
    other = w;
    // The dump includes OldSnapShotId, so this match shows that the 9 was cleared as well.
    EXPECT_EQ(dumpOf(v), dumpOf(other));
    EXPECT_EQ(0, other.getMasterJobId());
    MMMsgSnapWrapper::freeXDRStruct(w);
}

TEST(SMEntitiesVolumeTest, ValuesTheStructureDoesNotCarryStayAtDefaults) {
    SMVolumeInfo v;
    v.setMasterJobId(12);
    // The MNM string is separate from the plain MountOptions, which is what the structure carries.
    v.setMNMMountOptionsStr("mnm");
    v.setOldSnapShotId(4);
    // The ReserveField4 setter has no visible effect, as DerivedAndAliasedValues shows.
    v.setReserveField4(99);
    MM_SMVolumeInfo w{};
    ASSERT_EQ(0, v.fillXDRStruct(w));
    EXPECT_EQ(nullptr, w.MountOptions);  // the plain field is empty
    SMVolumeInfo back(w);
    EXPECT_EQ(0, back.getMasterJobId());
    EXPECT_EQ("", back.getMNMMountOptionsStr());
    // MasterJobId, MNM options and OldSnapShotId all come back at their defaults.
    EXPECT_EQ(0, back.getOldSnapShotId());
    MMMsgSnapWrapper::freeXDRStruct(w);
}

TEST(SMEntitiesVolumeTest, MountPathFlagTravelsAsLow32BitsAndArrivesAsZeroOrOne) {
    struct Case {
        int32_t slot;
        bool expected;
    } cases[] = {{-3, false}, {0, false}, {1, true}, {7, true}, {INT32_MIN, false}};
    for (const Case& c : cases) {
        MM_SMVolumeInfo w{};
        w.MountPathFlag = c.slot;
        SMVolumeInfo v(w);
        EXPECT_EQ(c.expected, v.getMountPathFlag()) << c.slot;
        MM_SMVolumeInfo out{};
        ASSERT_EQ(0, v.fillXDRStruct(out));
        // Written back, the flag is always 1 or 0, whatever the slot held.
        EXPECT_EQ(c.expected ? 1 : 0, out.MountPathFlag);
    }

    SMVolumeInfo v;
    v.setMountPathFlag(-1);
    EXPECT_TRUE(v.getMountPathFlag());
    std::string text;
    v.dump(text);
    // The setter keeps the full 64-bit value, so -1 prints as sixteen F digits even though the
    // getter reports true.
    EXPECT_NE(std::string::npos, text.find("MountPathFlag-[0xFFFFFFFFFFFFFFFF]"));
    MM_SMVolumeInfo w{};
    ASSERT_EQ(0, v.fillXDRStruct(w));
    // Only the low 32 bits travel, so the slot holds -1.
    EXPECT_EQ(-1, w.MountPathFlag);
    // -1 is not positive, so the flag reads false after the round trip.
    EXPECT_FALSE(SMVolumeInfo(w).getMountPathFlag());
    v.setMountPathFlag(false);
    EXPECT_FALSE(v.getMountPathFlag());
}

TEST(SMEntitiesVolumeTest, IntFlagAccessorsTouchOnlyBits0To30) {
    SMVolumeInfo v;
    v.setVolumeFlagsEx(static_cast<int64_t>(bit(31) | bit(32) | bit(1)));
    // A negative int leaves the whole word unchanged, as the next check confirms.
    v.setVolumeFlags(-1);
    EXPECT_EQ(static_cast<int64_t>(bit(31) | bit(32) | bit(1)), v.getVolumeFlagsEx());
    // 5 replaces bits 0 to 30, so bit 1 is cleared while bits 31 and 32 stay.
    v.setVolumeFlags(5);
    EXPECT_EQ(static_cast<int64_t>(bit(0) | bit(2) | bit(31) | bit(32)), v.getVolumeFlagsEx());
    EXPECT_EQ(5, v.getVolumeFlags());
    v.setVolumeFlagsEx(-1);
    // The getter masks to bits 0 to 30, so an all-ones word reads as 2^31 - 1.
    EXPECT_EQ(2147483647, v.getVolumeFlags());
}

TEST(SMEntitiesVolumeTest, DerivedAndAliasedValues) {
    struct RepCase {
        const char* base;
        const char* origin;
        const char* expected;
    } reps[] = {
        {"/base", "/o", "/base/o"},      {"/base/", "o", "/baseo"},
        {"/base//", "/o", "/base/o"},    {"///", "/o", "/o"},
        {"", "/o", "/o"},                {"a/b", "", "a/b"},
    };
    // The expected values follow one rule: strip every trailing slash from the base, then append
    // the origin as is. For example, "///" with "/o" gives "/o", and "a/b" with "" gives "a/b".
    // The stored "stored" value is never returned.
    for (const RepCase& c : reps) {
        SMVolumeInfo v;
        v.setRepBasePath(c.base);
        v.setOriginSourcePath(c.origin);
        v.setRepRelativePath("stored");
        EXPECT_EQ(c.expected, v.getRepRelativePath()) << c.base;
    }

    SMVolumeInfo v;
    v.setMountOptions("plain");
    EXPECT_EQ("plain", v.getMountOptions());
    v.setMNMMountOptionsStr("mnm");
    // Once set, the MNM string takes over getMountOptions, while the plain value stays readable as
    // the HPX mount mode.
    EXPECT_EQ("mnm", v.getMountOptions());
    EXPECT_EQ("plain", v.getHPXMountMode());

    for (int rf3 : {-5, 0, 7}) {
        v.setReserveField3(rf3);
        // getMountVolumeId returns ReserveField3 when it is positive and 0 otherwise.
        EXPECT_EQ(rf3 > 0 ? rf3 : 0, v.getMountVolumeId());
    }

    v.setTestEnvReservationTime(77);
    // setTestEnvReservationTime writes the logical unmount time, and setMountMode writes the value
    // that both getUnmountMode and getDeleteMode read.
    EXPECT_EQ(77, v.getLogicalUnmountTime());
    v.setMountMode(3);
    EXPECT_EQ(3, v.getUnmountMode());
    EXPECT_EQ(3, v.getDeleteMode());
    v.setOriginalSourcePath("op");
    EXPECT_EQ("op", v.getOriginSourcePath());

    const std::string before = dumpOf(v);
    // This setter returns 1 and changes nothing the dump prints.
    EXPECT_EQ(1, v.setTestEnvUniqueId("anything"));
    v.setReserveField4(12);
    EXPECT_EQ(0, v.getReserveField4());
    EXPECT_EQ(before, dumpOf(v));

    v.setMasterJobId(44);
    EXPECT_EQ(44, v.getMasterJobId());
    v.setStatus(3);
    v.setErrorCode(4);
    v.setErrorString("x");
    // resetStatusAndError clears the status, the error code and the error string together.
    v.resetStatusAndError();
    EXPECT_EQ(0, v.getStatus());
    EXPECT_EQ(0, v.getErrorCode());
    EXPECT_EQ("", v.getErrorString());
}

TEST(SMEntitiesVolumeTest, ErrorStringKeepsAtMost65535Characters) {
    for (std::size_t length : {std::size_t{0}, std::size_t{65535}, std::size_t{65536}, std::size_t{70000}}) {
        SMVolumeInfo v;
        v.setErrorString(std::string(length, 'e'));
        // Longer texts are cut to 65535 characters. For example, 70000 keeps 65535, while 65535
        // and shorter keep their full length.
        EXPECT_EQ(std::min<std::size_t>(length, 65535), v.getErrorString().size());
    }
}

TEST(SMEntitiesVolumeTest, NullTextsReadEmptyAndEmptyTextsTravelAsNull) {
    MM_SMVolumeInfo w{};
    SMVolumeInfo v(w);
    // A structure with every text null reads as the default dump, so null texts become empty
    // strings.
    EXPECT_EQ(kDefaultDump, dumpOf(v));
    MM_SMVolumeInfo out{};
    ASSERT_EQ(0, v.fillXDRStruct(out));
    const char* const* texts[] = {&out.SourcePath,   &out.MountPath,       &out.SourceGUID,
                                  &out.MountGUID,    &out.SourceDevice,    &out.MountDevice,
                                  &out.MountOptions, &out.ShadowSetId,     &out.ShadowCopyId,
                                  &out.RepBasePath,  &out.RepRelativePath, &out.OriginSourcePath,
                                  &out.RPMountPath,  &out.UnmountedPath,   &out.ErrorString,
                                  &out.ReserveFieldStr};
    // Each empty text goes out as a null pointer, not as an empty string.
    for (const char* const* t : texts) EXPECT_EQ(nullptr, *t);
}

TEST(SMEntitiesVolumeTest, DumpTextIsExact) {
    SMVolumeInfo v;
    EXPECT_EQ(kDefaultDump, dumpOf(v));

    v.setJobId(-2);
    // The flags print as uppercase hex without padding.
    v.setVolumeFlagsEx(0xABCDEF0123ll);
    v.setDbOpMode(MMSM_DBOP_TRANSIENT);
    // Markup characters are printed unescaped.
    v.setSourcePath("<a&b>");
    v.setErrorString("50%d done");
    v.setReserveFieldStr("r");
    // OldSnapShotId is printed even though the wire structure does not carry it.
    v.setOldSnapShotId(-4);
    std::string expected = kDefaultDump;
    auto replace = [&expected](const std::string& from, const std::string& to) {
        const std::size_t at = expected.find(from);
        // ASSERT_NE ends only the lambda, but it still marks the test as failed.
        ASSERT_NE(std::string::npos, at) << from;
        expected.replace(at, from.size(), to);
    };
    replace("JobId-[0]", "JobId-[-2]");
    replace("VolumeFlags-[0x0]", "VolumeFlags-[0xABCDEF0123]");
    replace("DbOpMode-[0]", "DbOpMode-[-1]");
    replace("SourcePath-[]", "SourcePath-[<a&b>]");
    replace("OldSnapShotId-[0]", "OldSnapShotId-[-4]");
    replace("ErrorString-[]", "ErrorString-[50%d done]");
    replace("ReserveFieldStr-[]", "ReserveFieldStr-[r]");
    EXPECT_EQ(expected, dumpOf(v));
}

TEST(SMEntitiesVolumeTest, DumpToLogWritesOneLineUnderTheClassName) {
    snapmodel_test::LogCapture log;
    SMVolumeInfo v;
    v.setErrorString("100%s%d");
    // dump(false) writes nothing to the log, while dump(true) writes one line at level 0 under the
    // module name SMVolumeInfo.
    v.dump(false);
    EXPECT_TRUE(log.lines.empty());
    v.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ(0, log.lines[0].level);
    EXPECT_EQ("SMVolumeInfo", log.lines[0].module);
    // The format characters appear literally in the log text.
    EXPECT_NE(std::string::npos, log.lines[0].text.find("ErrorString-[100%s%d]"));
}

TEST(SMEntitiesVolumeTest, CopiesAreDeepAndSelfAssignmentKeepsValues) {
    SMVolumeInfo v = fullVolume();
    v.setMasterJobId(5);
    v.setOldSnapShotId(6);
    const std::string before = dumpOf(v);
    SMVolumeInfo& alias = v;
    // Self-assignment must keep every value, not clear them first.
    v = alias;
    EXPECT_EQ(before, dumpOf(v));
    // Unlike assignment from the structure, copying between objects keeps MasterJobId.
    EXPECT_EQ(5, v.getMasterJobId());

    SMVolumeInfo copy(v);
    SMVolumeInfo assigned;
    assigned = v;
    copy.setSourcePath("changed");
    assigned.setJobId(1);
    // Edits to the copy and to the assigned object leave the source unchanged, so the copies do
    // not share storage.
    EXPECT_EQ(before, dumpOf(v));
    EXPECT_EQ(6, copy.getOldSnapShotId());
    EXPECT_EQ(5, assigned.getMasterJobId());

    v.reset();
    EXPECT_EQ(kDefaultDump, dumpOf(v));
    // After deinit, init brings the object back to defaults.
    v.deinit();
    v.init();
    EXPECT_EQ(kDefaultDump, dumpOf(v));
}

TEST(SMEntitiesVolumeTest, FillTwiceThenReleaseLeavesNothing) {
    SMVolumeInfo v = fullVolume();
    MM_SMVolumeInfo w{};
    ASSERT_EQ(0, v.fillXDRStruct(w));
    ASSERT_EQ(0, v.fillXDRStruct(w));  // releases the strings of the first fill
    MMMsgSnapWrapper::freeXDRStruct(w);
    // Release nulls each pointer it frees, which makes the second release below harmless.
    EXPECT_EQ(nullptr, w.SourcePath);
    EXPECT_EQ(nullptr, w.RPMountPath);
    EXPECT_EQ(nullptr, w.UnmountedPath);
    EXPECT_EQ(nullptr, w.ReserveFieldStr);
    MMMsgSnapWrapper::freeXDRStruct(w);  // a second release frees nothing
}

TEST(SMEntitiesVolumeTest, FailedTextCopyStopsTheFillAndLeavesTheRestZero) {
    SMVolumeInfo v = fullVolume();
    // Texts in structure order: SourcePath, MountPath, ... ; the third fails.
    MM_SMVolumeInfo w{};
    {
        // Two allocations succeed and the third fails, which is SourceGUID.
        snapmodel::wire::faults::FailAllocationsAfter guard(2);
        EXPECT_EQ(-1, v.fillXDRStruct(w));
    }
    EXPECT_STREQ("/src", w.SourcePath);
    EXPECT_STREQ("/mnt", w.MountPath);
    EXPECT_EQ(nullptr, w.SourceGUID);
    EXPECT_EQ(28, w.OriginClientId);  // numbers before the text are written
    // Once a copy fails, the fill stops, so later fields keep the zeros of the initialiser.
    EXPECT_EQ(0, w.IsValidArchFile);  // and those after it stay zero
    EXPECT_EQ(0, w.ReserveField1);
    MMMsgSnapWrapper::freeXDRStruct(w);

    // fullVolume sets sixteen texts, so budgets 0 to 15 make each text in turn the failing copy.
    // Release must then free whatever was copied before that point.
    for (long budget = 0; budget < 16; ++budget) {
        MM_SMVolumeInfo partial{};
        {
            snapmodel::wire::faults::FailAllocationsAfter guard(budget);
            EXPECT_EQ(-1, v.fillXDRStruct(partial)) << budget;
        }
        MMMsgSnapWrapper::freeXDRStruct(partial);
    }
}
