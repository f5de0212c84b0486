// Wire forms of the array (own and control-host forms), the snapshot engine,
// the core request container, the test clone, the mount reservation and the
// array controller.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "snapmodel/core/KPConfigsDS.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/entities/KPTestCloneInfo.h"
#include "snapmodel/entities/KPVolMountRsrvInfo.h"
#include "snapmodel/entities/SMArrayControllerInfo.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"
#include "snapmodel/xdr/SnapMsgXformer.h"
#include "xdr/XdrTestUtil.h"

using snapmodel::wire::faults::FailAllocationsAfter;

// X-macro lists consumed by DEFINE_FILL_CHECK. The counter k runs on across groups, so for Array,
// MsgVer gets u32+0, ReasonCode u32+13, HostFlags u64+14, Flags u64+15, and VendorName through
// DeviceGroupName get the texts keyed 16 to 24 (e.g. "path/a16"). Reordering a list shifts these
// values; fill and check stay in step because they share the same list.
#define ARR_U32(X)                                                                                \
    X(MsgVer) X(EngineId) X(HostPortNumber) X(HostStatus) X(HostOption) X(SourceId) X(CreateTime) \
    X(ModifyTime) X(ClientId) X(SoftState) X(IsEnabled) X(IsActive) X(BrokenCode) X(ReasonCode)
#define ARR_U64(X) X(HostFlags) X(Flags)
#define ARR_STR(X)                                                                       \
    X(VendorName) X(ArrayId) X(HostIP) X(HostName) X(UserName) X(Password) X(Description) \
    X(EngineName) X(DeviceGroupName)

#define ENG_U32(X) \
    X(MsgVer) X(EngineId) X(EngineType) X(MountCacheExpiryInterval) X(MountStatusUpdateExpiryInterval) X(VendorId)
#define ENG_U64(X) X(Capabilities) X(EngineFlags)
#define ENG_STR(X) \
    X(VendorName) X(EngineName) X(EngineDLL) X(Version) X(ExePath) X(SCSIVendorName) X(ProductName) X(VPDPages)

// UserId comes first and SourceClientId second, so they carry u32+0 and u32+1; the wire checks in
// RoundTripWithZeroExtendedSlots depend on this order.
#define TC_U32(X)                                                                                     \
    X(UserId) X(SourceClientId) X(SourceInstanceId) X(SourceSubClientId) X(TargetClientId)            \
    X(TargetInstanceId) X(TargetSubClientId) X(CreateTime) X(DeleteTime) X(ModifyTime) X(LastAlertTime) \
    X(OpStatus) X(ReasonCode)
// k continues from the 13 unsigned fields, so Id gets i64+13 and ParentId gets i64+18.
#define TC_I64(X) X(Id) X(OpJobId) X(ParentJobId) X(SrcEntityType) X(TgtEntityType) X(ParentId)
#define TC_U64(X) X(Flags)
#define TC_STR(X) X(SourceEntityName) X(TargetEntityName) X(StatusMsg)

// The controller uses only signed 32-bit fields, so positions 0 to 6 all come from r.i32.
#define AC_I32(X) X(ArrayControllerId) X(ControlHostId) X(ClientId) X(AssocId) X(AssocType) X(Options) X(Flags)

namespace {
// Each expansion defines a fillX/checkX pair inside the unnamed namespace for use by the tests
// below.
DEFINE_FILL_CHECK(Array, KPArrayInfo, NONE, ARR_U32, NONE, ARR_U64, ARR_STR)
DEFINE_FILL_CHECK(Engine, KPEngineInfo, NONE, ENG_U32, NONE, ENG_U64, ENG_STR)
DEFINE_FILL_CHECK(TestClone, KPTestCloneInfo, NONE, TC_U32, TC_I64, TC_U64, TC_STR)
DEFINE_FILL_CHECK(Controller, SMArrayControllerInfo, AC_I32, NONE, NONE, NONE, NONE)

void fillArrayRest(KPArrayInfo& a, const XdrValueRow& r) {
    // These members lie outside the X-macro lists and take the row's plain base values; text keys
    // 50 and 51 keep their texts distinct from the listed ones, which stop at 24.
    a.setArrayNum(r.i32);
    a.setGroupingId(r.i64);
    // The status code, error code and error text are set together here and read back separately
    // through getStatusCode, getErrorCode and getErrorString.
    a.setStatusAndErrorDetails(r.u32, r.i32, rowText(r, 50));
    a.setReserveField1(r.i32);
    a.setReserveField4(5);
    a.setReserveFieldStr(rowText(r, 51));
    a.setMAHostId(12);
    a.setPseudoClientName("pseudo");
}

// Runs a writer under a shrinking allocation budget: every failure that hits
// the extended fields must give -1, and every outcome must release cleanly.
// Returns the number of allocations the full write needs.
template <class X>
int sweepFailures(const std::function<int(X&)>& write, const std::function<void(X&)>& release) {
    // Budgets grow from 0, so the returned n is the smallest budget under which the writer returns
    // 0; every smaller budget must give -1.
    for (int n = 0; n < 200; ++n) {
        // A value-initialised structure for every attempt keeps a partial write from an earlier
        // budget out of the next one.
        X x{};
        int rc;
        {
            // The guard ends before release, so releasing runs with allocations working again.
            FailAllocationsAfter guard(n);
            rc = write(x);
        }
        release(x);
        if (rc == 0) return n;
        // The budget n is streamed into the message so a failing budget can be identified.
        EXPECT_EQ(-1, rc) << n;
    }
    // Reached only if 200 budgets are not enough for the writer to succeed.
    ADD_FAILURE() << "writer never succeeded";
    return -1;
}
}  // namespace

TEST(XdrArray, OwnFormRoundTripCarriesExtendedFieldsNotConfigs) {
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        KPArrayInfo in;
        fillArray(in, r);
        fillArrayRest(in, r);
        // Starts from a value-initialised structure so the writer's output is the only content.
        KPArrayXdr x{};
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        EXPECT_EQ(0u, x.Configs.Values.Values_len);
        // A configuration list in the structure is not read.
        char name[] = "cfg", value[] = "1";
        // A configuration list owned by this stack frame is attached after the write, to show that
        // the reader ignores it (checked below by getArrayConfigValueStr returning false).
        KPConfigValueXdr cfg[1] = {{0, name, value}};
        x.Configs.Values.Values_len = 1;
        x.Configs.Values.Values_val = cfg;
        EXPECT_EQ(in.getHostFlags(), x.HostFlags);  // all 64 bits travel
        KPArrayInfo out;
        ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        checkArray(out, r);
        EXPECT_EQ(r.i32, out.getArrayNum());
        EXPECT_EQ(r.i64, out.getGroupingId());
        EXPECT_EQ(r.u32, out.getStatusCode());
        EXPECT_EQ(r.i32, out.getErrorCode());
        EXPECT_EQ(rowText(r, 50), out.getErrorString());
        EXPECT_EQ(r.i32, out.getReserveField1());
        EXPECT_EQ(5, out.getReserveField4());
        EXPECT_EQ(rowText(r, 51), out.getReserveFieldStr());
        EXPECT_EQ(12, out.getMAHostId());
        EXPECT_EQ("pseudo", out.getPseudoClientName());
        std::string cfgValue;
        EXPECT_FALSE(out.getArrayConfigValueStr("cfg", cfgValue));
        // The stack-owned list is detached before release so release does not see the cfg array.
        x.Configs.Values.Values_len = 0;
        x.Configs.Values.Values_val = nullptr;

        // Release runs twice to show a second release of a released structure is harmless;
        // pointers come back null and extended-field counts zero.
        SnapMsgXformer::releaseKPArrayXdr(x);
        EXPECT_EQ(nullptr, x.Password);
        EXPECT_EQ(0u, x.ExtendedFields.Int32Fields.Int32Fields_len);
        SnapMsgXformer::releaseKPArrayXdr(x);
        // After a fresh write, reset must leave every byte of the structure zero.
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        SnapMsgXformer::resetKPArrayXdr(x);
        EXPECT_TRUE(allZero(x));
    }
}

TEST(XdrArray, OwnFormWriterPassesOnExtendedFieldFailure) {
    KPArrayInfo in;
    fillArray(in, kXdrRows[1]);
    fillArrayRest(in, kXdrRows[1]);
    // Row 1 is used because its texts are non-empty; empty texts are written as null pointers (see
    // the engine test), which would lower the count.
    const int needed = sweepFailures<KPArrayXdr>(
        [&](KPArrayXdr& x) { return SnapMsgXformer::wrapper2xdr(in, x); },
        [](KPArrayXdr& x) { SnapMsgXformer::releaseKPArrayXdr(x); });
    // 9 texts and the error text, then the extended fields: the int32 array
    // with 3 keys, the string array with 2 keys and 2 values.
    EXPECT_EQ(19, needed);
}

TEST(XdrArray, ControlHostFormSplitsFlagsAndKeepsReserveValues) {
    KPArrayInfo in;
    in.setArrayNum(-3);
    // 4294967295 is written to the 32-bit signed SnapShotEngineId as -1 and read back unchanged as
    // unsigned.
    in.setEngineId(4294967295u);
    // Bits 31, 32 and the low value 5: only the low 32 bits travel, so the wire holds 0x80000005
    // with bit 32 lost, and reading sign-extends it to 0xFFFFFFFF80000005.
    in.setHostFlags((1ul << 31) | (1ul << 32) | 5ul);
    in.setHostName("host");
    in.setPassword("secret");
    in.setReserveField1(1);
    in.setReserveField4(5);
    in.setFlags(9);  // not carried by this form
    // HostIP and ReserveFieldStr are left unset here, and the writer gives unset texts null
    // pointers.
    MM_SMControlHostInfo x{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    EXPECT_EQ(-3, x.ControlHostId);
    EXPECT_EQ(-1, x.SnapShotEngineId);
    EXPECT_EQ(static_cast<int32_t>(0x80000005u), x.SMHostFlags);  // only bit 31 of the high bits
    EXPECT_STREQ("secret", x.SMHostPassword);
    EXPECT_EQ(nullptr, x.SMHostIP);
    EXPECT_EQ(nullptr, x.ReserveFieldStr);

    KPArrayInfo out;
    // A stale reserve text is planted so the own-form check below can show the reader cleared it
    // when the wire text was null.
    out.setReserveFieldStr("stale");
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
    EXPECT_EQ(-3, out.getArrayNum());
    EXPECT_EQ(4294967295u, out.getEngineId());
    EXPECT_EQ(0xFFFFFFFF80000005ul, out.getHostFlags());  // bit 31 sign-extended
    EXPECT_EQ("host", out.getHostName());
    EXPECT_EQ("secret", out.getPassword());
    EXPECT_EQ(0ul, out.getFlags());
    // The array's own form shows which keys the store now holds: all four
    // reserve numbers, zero ones included, and no reserve text.
    KPArrayXdr own{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(out, own));
    const char* keys[] = {"CMMN_RESERVE_FIELD1", "CMMN_RESERVE_FIELD2", "CMMN_RESERVE_FIELD3",
                          "CMMN_RESERVE_FIELD4"};
    const int values[] = {1, 0, 0, 5};
    // Asserting the count first keeps the loop's four indexed reads inside the array.
    ASSERT_EQ(4u, own.ExtendedFields.Int32Fields.Int32Fields_len);
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(keys[i], own.ExtendedFields.Int32Fields.Int32Fields_val[i].Key);
        EXPECT_EQ(values[i], own.ExtendedFields.Int32Fields.Int32Fields_val[i].Value);
    }
    EXPECT_EQ(0u, own.ExtendedFields.StringFields.StringFields_len);
    SnapMsgXformer::releaseKPArrayXdr(own);

    // Releasing twice must be harmless, and it nulls the text pointers.
    SnapMsgXformer::releaseKPArrayXdr(x);
    EXPECT_EQ(nullptr, x.SMHostPassword);
    EXPECT_EQ(nullptr, x.SMHostName);
    SnapMsgXformer::releaseKPArrayXdr(x);
    // With ReserveFieldStr set, this form does carry the reserve text.
    in.setReserveFieldStr("cfg");
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    EXPECT_STREQ("cfg", x.ReserveFieldStr);
    SnapMsgXformer::resetKPArrayXdr(x);
    EXPECT_TRUE(allZero(x));
}

TEST(XdrArray, ControlHostFormWriterReportsLostTexts) {
    KPArrayInfo in;
    fillArray(in, kXdrRows[1]);
    in.setReserveFieldStr("r");
    MM_SMControlHostInfo x{};
    {
        // Only two allocations are allowed; SMArrayId got one, while HostIP and ReserveFieldStr,
        // written later, stay null.
        FailAllocationsAfter guard(2);
        // The remaining members are still written, but the loss is reported.
        EXPECT_EQ(-1, SnapMsgXformer::wrapper2xdr(in, x));
    }
    EXPECT_NE(nullptr, x.SMArrayId);
    EXPECT_EQ(nullptr, x.SMHostIP);
    EXPECT_EQ(nullptr, x.ReserveFieldStr);
    // Release runs after the guard is gone and frees whatever the partial write produced.
    SnapMsgXformer::releaseKPArrayXdr(x);
}

TEST(XdrEngine, RoundTripOverValueTable) {
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        KPEngineInfo in;
        fillEngine(in, r);
        // ReserveField2 is set but reads back as 0 and adds no int32 extended fields, so this
        // reserve value does not travel in the engine form.
        in.setReserveField2(3);
        KPEngineXdr x{};
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        // An empty text becomes a null pointer on the wire, while a non-empty one is allocated.
        EXPECT_EQ(r.text[0] == '\0', x.VPDPages == nullptr);
        EXPECT_EQ(0u, x.ExtendedFields.Int32Fields.Int32Fields_len);
        KPEngineInfo out;
        ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        checkEngine(out, r);
        EXPECT_EQ(0, out.getReserveField2());
        SnapMsgXformer::releaseKPEngineXdr(x);
        SnapMsgXformer::releaseKPEngineXdr(x);
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        SnapMsgXformer::resetKPEngineXdr(x);
        EXPECT_TRUE(allZero(x));
    }
}

// The structure is first filled with a non-zero byte pattern; the writer must zero it without
// reading those bytes, even though the container holds a job id and a volume.
TEST(XdrVolSnap, ContainerOnlyEmptiesItsTarget) {
    KPVolSnapInfo vs;
    vs.setJobId(44);
    KPVolumeInfo v;
    vs.addVolume(v, true);
    KPVolSnapXdr x;
    std::memset(static_cast<void*>(&x), 0x5A, sizeof x);
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(vs, x));
    EXPECT_TRUE(allZero(x));
    x.BasicInfo.JobId = 7;
    // Reading back sets JobId 7 on the wire, yet the container ends up empty with job id 0, so the
    // reader only empties its target.
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, vs));
    EXPECT_EQ(0u, vs.numOfVolumes());
    EXPECT_EQ(0, vs.getJobId());
    EXPECT_EQ(0, SnapMsgXformer::releaseKPVolSnapXdr(x));
    EXPECT_EQ(0, SnapMsgXformer::resetKPVolSnapXdr(x));
}

TEST(XdrTestClone, RoundTripWithZeroExtendedSlots) {
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        KPTestCloneInfo in;
        fillTestClone(in, r);
        in.setStatusCode(r.u32);
        in.setErrorString(rowText(r, 70));
        in.setReserveField3(r.i32);
        KPTestCloneDetailsXdr x{};
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        // The value u32+1 wraps within 32 bits before it is widened, e.g. 0xFFFFFF00+1 gives
        // 0xFFFFFF01, which becomes the 64-bit slot value 0x00000000FFFFFF01.
        EXPECT_EQ(static_cast<uint64_t>(static_cast<uint32_t>(r.u32 + 1)), x.SourceClientId);
        EXPECT_EQ(r.u32 + 0, x.UserId);
        KPTestCloneInfo out;
        ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        checkTestClone(out, r);
        EXPECT_EQ(r.u32, out.getStatusCode());
        EXPECT_EQ(rowText(r, 70), out.getErrorString());
        EXPECT_EQ(r.i32, out.getReserveField3());
        SnapMsgXformer::releaseKPTestCloneDetailsXdr(x);
        // Releasing twice must be harmless and leaves StatusMsg null.
        SnapMsgXformer::releaseKPTestCloneDetailsXdr(x);
        EXPECT_EQ(nullptr, x.StatusMsg);
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        SnapMsgXformer::resetKPTestCloneDetailsXdr(x);
        EXPECT_TRUE(allZero(x));
    }
}

TEST(XdrTestClone, SlotsAndEmptyStatusMessage) {
    KPTestCloneInfo in;
    in.setUserId(5);
    // The largest 32-bit id is zero-extended into the 64-bit slot, not sign-extended.
    in.setSourceClientId(4294967295u);
    KPTestCloneDetailsXdr x{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    EXPECT_EQ(5u, x.UserId);
    EXPECT_EQ(4294967295ull, x.SourceClientId);
    // A message that was never set is written as null and reads back as "".
    EXPECT_EQ(nullptr, x.StatusMsg);
    x.TargetClientId = 0xABCD00000007ull;  // a peer's upper half is dropped
    KPTestCloneInfo out;
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
    EXPECT_EQ(4294967295u, out.getSourceClientId());
    EXPECT_EQ(7u, out.getTargetClientId());
    EXPECT_EQ("", out.getStatusMsg());
    SnapMsgXformer::releaseKPTestCloneDetailsXdr(x);
}

TEST(XdrTestClone, WriterPassesOnExtendedFieldFailure) {
    KPTestCloneInfo in;
    // The message, the int32 reserve value and the reserve text are what make this writer
    // allocate.
    in.setStatusMsg("m");
    in.setReserveField1(1);
    in.setReserveFieldStr("s");
    const int needed = sweepFailures<KPTestCloneDetailsXdr>(
        [&](KPTestCloneDetailsXdr& x) { return SnapMsgXformer::wrapper2xdr(in, x); },
        [](KPTestCloneDetailsXdr& x) { SnapMsgXformer::releaseKPTestCloneDetailsXdr(x); });
    // message; int32 array and key; string array, key and value.
    EXPECT_EQ(6, needed);
}

TEST(XdrMountRsrv, BothReaders) {
    KPVolMountRsrvInfo in;
    in.setVolumeId(-2);
    in.setMountVolumeId(3);
    in.setMountJobId(77);
    in.setExpiryIntervalTime(30);
    in.setReserveField1(8);
    KPVolMountRsrvXdr x{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    for (char c : x.Spare) EXPECT_EQ(0, c);

    KPVolMountRsrvInfo first;
    // The two-argument reader leaves MountJobId and ExpiryIntervalTime at 0 even though they were
    // set on the input; the four-argument reader below takes them from its arguments.
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, first));
    EXPECT_EQ(-2, first.getVolumeId());
    EXPECT_EQ(3, first.getMountVolumeId());
    EXPECT_EQ(0, first.getMountJobId());
    EXPECT_EQ(0u, first.getExpiryIntervalTime());
    EXPECT_EQ(8, first.getReserveField1());

    KPVolMountRsrvInfo second;
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, second, 77, 30));
    EXPECT_EQ(77, second.getMountJobId());
    EXPECT_EQ(30u, second.getExpiryIntervalTime());
    EXPECT_EQ(8, second.getReserveField1());

    // Release leaves plain numbers such as VolumeId in place; only reset zeroes the whole
    // structure.
    SnapMsgXformer::releaseKPVolMountRsrvXdr(x);
    SnapMsgXformer::releaseKPVolMountRsrvXdr(x);
    EXPECT_EQ(-2, x.VolumeId);
    SnapMsgXformer::resetKPVolMountRsrvXdr(x);
    EXPECT_TRUE(allZero(x));

    const int needed = sweepFailures<KPVolMountRsrvXdr>(
        [&](KPVolMountRsrvXdr& w) { return SnapMsgXformer::wrapper2xdr(in, w); },
        [](KPVolMountRsrvXdr& w) { SnapMsgXformer::releaseKPVolMountRsrvXdr(w); });
    // Two allocations in all; budgets 0 and 1 must each give -1.
    EXPECT_EQ(2, needed);
}

TEST(XdrArrayController, RoundTripAndRewrite) {
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        SMArrayControllerInfo in;
        fillController(in, r);
        in.setClientName(rowText(r, 1));
        in.setStatusCode(r.u32);
        in.setErrorString(rowText(r, 2));
        in.setReserveFieldStr("rs");
        MM_KPArrayControllerXdr x{};
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        SMArrayControllerInfo out;
        ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        checkController(out, r);
        EXPECT_EQ(rowText(r, 1), out.getClientName());
        EXPECT_EQ(r.u32, out.getStatusCode());
        EXPECT_EQ(rowText(r, 2), out.getErrorString());
        EXPECT_EQ("rs", out.getReserveFieldStr());

        // A second write into the filled structure holds only the new name.
        in.setClientName("second");
        // Writing again into the filled structure replaces the earlier client name.
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        EXPECT_STREQ("second", x.ClientName);
        // Release nulls the texts, including the nested Status.ErrorString, and zeroes the string
        // extended-field count.
        SnapMsgXformer::releaseArrayControllerXdr(x);
        EXPECT_EQ(nullptr, x.ClientName);
        EXPECT_EQ(nullptr, x.Status.ErrorString);
        EXPECT_EQ(0u, x.ExtendedFields.StringFields.StringFields_len);
        SnapMsgXformer::releaseArrayControllerXdr(x);
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        SnapMsgXformer::resetArrayControllerXdr(x);
        EXPECT_TRUE(allZero(x));
    }
}

TEST(XdrArrayController, WriterPassesOnExtendedFieldFailure) {
    SMArrayControllerInfo in;
    in.setClientName("c");
    in.setReserveField2(2);
    const int needed = sweepFailures<MM_KPArrayControllerXdr>(
        [&](MM_KPArrayControllerXdr& x) { return SnapMsgXformer::wrapper2xdr(in, x); },
        [](MM_KPArrayControllerXdr& x) { SnapMsgXformer::releaseArrayControllerXdr(x); });
    // The full write needs three allocations; budgets 0 to 2 must each give -1.
    EXPECT_EQ(3, needed);
}

TEST(XdrReaders, ReleasedEntitiesAreRebuilt) {
    KPArrayXdr ax{};
    ax.ArrayNum = 5;
    KPArrayInfo a;
    // Reading into a released entity must still fill it: ArrayNum 5 comes back.
    a.release();
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(ax, a));
    EXPECT_EQ(5, a.getArrayNum());

    KPEngineInfo e;
    e.release();
    KPEngineXdr ex{};
    // A released engine writes a structure that is entirely zero.
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(e, ex));  // nothing to write
    EXPECT_TRUE(allZero(ex));
}

TEST(XdrPeerInput, CountsWithoutArraysAndEmptyTexts) {
    // Extended-field lists with counts but no arrays, as a peer may send them.
    KPArrayXdr ax{};
    // Value-initialisation leaves both array pointers null, so these counts describe arrays that
    // do not exist.
    ax.ArrayNum = 2;
    ax.ExtendedFields.Int32Fields.Int32Fields_len = 4;
    ax.ExtendedFields.StringFields.StringFields_len = 2;
    char empty[] = "";
    ax.HostName = empty;  // an empty text reads as absent
    KPArrayInfo a;
    a.setHostName("old");
    a.setReserveField1(3);
    // The reader survives the counts, replaces the old host name with "", and resets ReserveField1
    // from 3 to 0 because no reserve value arrived.
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(ax, a));
    EXPECT_EQ(2, a.getArrayNum());
    EXPECT_EQ("", a.getHostName());
    EXPECT_EQ(0, a.getReserveField1());
    // The pointer to the stack buffer is cleared before release so release does not see it.
    ax.HostName = nullptr;
    SnapMsgXformer::releaseKPArrayXdr(ax);
    // Release zeroes the counts even though no arrays were attached.
    EXPECT_EQ(0u, ax.ExtendedFields.Int32Fields.Int32Fields_len);
    EXPECT_EQ(0u, ax.ExtendedFields.StringFields.StringFields_len);

    // An extended field without a key is skipped; one without a value is "".
    char key[] = "CMMN_RESERVE_FIELDSTR";
    // Both extended fields are unusable as given: the string field without a key and the int32
    // field without a key are skipped, while the string field keyed CMMN_RESERVE_FIELDSTR with no
    // value sets the reserve text to "".
    KPStringExtFieldXdr strs[2] = {{nullptr, empty}, {key, nullptr}};
    KPInt32ExtFieldXdr ints[1] = {{nullptr, 5}};
    KPTestCloneDetailsXdr tx{};
    tx.ExtendedFields.StringFields = {2, strs};
    tx.ExtendedFields.Int32Fields = {1, ints};
    KPTestCloneInfo t;
    t.setReserveFieldStr("old");
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(tx, t));
    EXPECT_EQ("", t.getReserveFieldStr());
    KPTestCloneDetailsXdr back{};
    // The "" reserve text read above is written back as one string extended field with value "",
    // and no int32 field is written.
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(t, back));
    EXPECT_EQ(0u, back.ExtendedFields.Int32Fields.Int32Fields_len);
    ASSERT_EQ(1u, back.ExtendedFields.StringFields.StringFields_len);
    EXPECT_STREQ("", back.ExtendedFields.StringFields.StringFields_val[0].Value);
    SnapMsgXformer::releaseKPTestCloneDetailsXdr(back);

    // The mount reservation and the array controller read the same way.
    MM_KPArrayControllerXdr cx{};
    // The count of 3 has no array behind it, and the null ClientName turns the old name "old" into
    // "".
    cx.ExtendedFields.Int64Fields.Int64Fields_len = 3;
    cx.ClientId = -1;
    SMArrayControllerInfo c;
    c.setClientName("old");
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(cx, c));
    EXPECT_EQ(-1, c.getClientId());
    EXPECT_EQ("", c.getClientName());
    SnapMsgXformer::releaseArrayControllerXdr(cx);
    // Release zeroes this count as well, even though no array was attached.
    EXPECT_EQ(0u, cx.ExtendedFields.Int64Fields.Int64Fields_len);
}
