// Wire forms of the volume, snapshot, metadata-entry and map-entry entities.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPVolSnapHeaderDS.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/xdr/SnapMsgXformer.h"
#include "xdr/XdrTestUtil.h"

using snapmodel::wire::faults::FailAllocationsAfter;

// Field lists by kind: X(name).
#define VOL_I32(X) X(VolumeId) X(UxDevMode) X(UxUserId) X(UxGroupId) X(IsValidArchFile) X(IsReserved) X(OriVolumeId)
// Each list names the fields of one value kind as X(name), so a single macro can set every field
// from a row value of the matching width and later compare it. The lists hold the volume's 7
// int32, 25 uint32, 5 int64 and 5 uint64 fields and its 14 texts.
#define VOL_U32(X)                                                                                 \
    X(MsgVer) X(SourceClientId) X(MountHostId) X(VornelId) X(CopyId) X(AppId) X(AppTypeId)        \
    X(PruneFlags) X(VolumeStatus) X(VolumeStatusUpdateTime) X(MountStatus) X(MountStatusUpdateTime) \
    X(LogicalUnmountTime) X(CreationTime) X(RetryCount) X(SnapSource) X(MountProxyId) X(VmHostId)  \
    X(OriginClientId) X(OpCompleted) X(UnmountMode) X(DbOpMode) X(PartitionNum) X(PseudoClientId) \
    X(ExpireTime)
#define VOL_I64(X) X(JobId) X(ArchFileId) X(RecoveryPointId) X(GroupingId) X(MntJobId)
#define VOL_U64(X) X(VolumeFlags) X(MountPathFlag) X(UsedSpace) X(TotalSpace) X(MountFlags)
#define VOL_STR(X)                                                                             \
    X(SourcePath) X(MountPath) X(SourceGUID) X(MountGUID) X(SourceDevice) X(MountDevice)       \
    X(MountOptions) X(ShadowSetId) X(ShadowCopyId) X(RepBasePath) X(RepRelativePath)           \
    X(OriginSourcePath) X(RPMountPath) X(UnmountedPath)

// The snapshot lists carry one int64 field, GroupId, and end with ArrayTgtDev. That last text is
// the one the round trip checks for a null pointer.
#define SNAP_I32(X) X(SnapId) X(ArrayNum) X(SnapType) X(OriSnapId)
#define SNAP_U32(X)                                                                            \
    X(MsgVer) X(EngineId) X(OriginalEngineId) X(PruneFlags) X(SnapStatus) X(SnapStatusUpdateTime) \
    X(CreationTime) X(DeviceEntryType) X(ConnectionType) X(DbOpMode) X(UnmapMode)
#define SNAP_I64(X) X(GroupId)
#define SNAP_U64(X) X(SnapFlags) X(ReplicationStatus) X(SnapAged)
#define SNAP_STR(X)                                                                           \
    X(SnapSourceDevice) X(SnapDevice) X(ShadowCopyId) X(UniqueIdentifier) X(SourceIdentifier) \
    X(TargetIdentifier) X(ArraySrcDev) X(ArrayTgtDev)

// A metadata entry has a single text, MetaData, and no 64-bit fields. It therefore passes NONE for
// both 64-bit lists below.
#define META_I32(X) X(MetaDataId) X(RefId) X(OriMetaDataId)
#define META_U32(X) X(MsgVer) X(MetaDataType) X(RefType) X(PruneFlags) X(DbOpMode)
#define META_STR(X) X(MetaData)

// A map entry has no text list at all. This is what lets its round trip run with every allocation
// failing.
#define MAP_I32(X) X(MapId) X(VolumeId) X(SnapId) X(MetaDataId) X(OriMapId) X(OriVolumeId) X(OriSnapId) X(OriMetaDataId)
#define MAP_U32(X) X(MsgVer) X(PruneFlags) X(DbOpMode) X(GroupType)
#define MAP_I64(X) X(GroupId)
#define MAP_U64(X) X(Flags)

namespace {
// These lines produce the fillVolume/checkVolume pairs and the others used below. A NONE in place
// of a list leaves that kind out.
DEFINE_FILL_CHECK(Volume, KPVolumeInfo, VOL_I32, VOL_U32, VOL_I64, VOL_U64, VOL_STR)
DEFINE_FILL_CHECK(Snap, KPSnapInfo, SNAP_I32, SNAP_U32, SNAP_I64, SNAP_U64, SNAP_STR)
DEFINE_FILL_CHECK(Meta, KPMetaDataInfo, META_I32, META_U32, NONE, NONE, META_STR)
DEFINE_FILL_CHECK(Map, KPMapInfo, MAP_I32, MAP_U32, MAP_I64, MAP_U64, NONE)

template <class E>
void fillStatus(E& e, const XdrValueRow& r) {
    // Status code, error code and error text come from three different row values. A writer that
    // swapped two of them would fail checkStatus.
    e.setStatusCode(r.u32);
    e.setErrorCode(r.i32);
    e.setErrorString(rowText(r, 99));
}

template <class E>
void checkStatus(const E& e, const XdrValueRow& r) {
    // The text is rebuilt with the same rowText(r, 99) call as in fillStatus, so it matches
    // exactly what was set.
    EXPECT_EQ(r.u32, e.getStatusCode());
    EXPECT_EQ(r.i32, e.getErrorCode());
    EXPECT_EQ(rowText(r, 99), e.getErrorString());
}
}  // namespace

// Every row of the shared value table goes out to the wire structure and back. The test then
// exercises releasing, refilling and resetting that structure.
TEST(XdrVolume, RoundTripOverValueTable) {
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        KPVolumeInfo in;
        fillVolume(in, r);
        fillStatus(in, r);
        // The two remote-op enums get r.i32 + 1 and r.i32 + 2. Their values then differ from
        // ErrorCode and from each other, so a field mix-up shows.
        in.setRemoteOp(static_cast<MMSMRemoteOpType>(r.i32 + 1));
        in.setRemoteOpStatus(static_cast<MMSMRemoteOpStatus>(r.i32 + 2));
        KPVolumeXdr x{};
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        // An empty text is written as a null pointer and a non-empty one as an allocated string.
        // The first and last text members are both checked.
        EXPECT_EQ(r.text[0] == '\0', x.SourcePath == nullptr);
        EXPECT_EQ(r.text[0] == '\0', x.UnmountedPath == nullptr);
        EXPECT_EQ(in.getVolumeFlags(), x.VolumeFlags);  // all 64 bits travel
        KPVolumeInfo out;
        ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        checkVolume(out, r);
        checkStatus(out, r);
        EXPECT_EQ(r.i32 + 1, static_cast<int>(out.getRemoteOp()));
        EXPECT_EQ(r.i32 + 2, static_cast<int>(out.getRemoteOpStatus()));

        // Release twice, then write into the released structure.
        SnapMsgXformer::releaseKPVolumeXdr(x);
        // Release nulls every text pointer, including the one inside the status block. That is why
        // the second release just below frees nothing twice.
        EXPECT_EQ(nullptr, x.SourcePath);
        EXPECT_EQ(nullptr, x.Status.ErrorString);
        SnapMsgXformer::releaseKPVolumeXdr(x);
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));  // frees the earlier fill
        // After the second fill, reset must leave every byte of the structure zero.
        SnapMsgXformer::resetKPVolumeXdr(x);
        EXPECT_TRUE(allZero(x));
    }
}

// The reserve field, reserve text, master job id and old snapshot id are not written. The
// structure's int32 extended-field list stays empty.
TEST(XdrVolume, ExtendedValuesDoNotTravel) {
    KPVolumeInfo in;
    in.setVolumeId(3);
    in.setReserveField1(5);
    in.setReserveFieldStr("r");
    in.setMasterJobId(8);
    in.setOldSnapShotId(4);
    KPVolumeXdr x{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    EXPECT_EQ(0u, x.ExtendedFields.Int32Fields.Int32Fields_len);
    // Reading into the same volume discards what it held.
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, in));
    // The id written out comes back. The four extended values read as 0 and an empty string, so
    // they were cleared rather than kept from before.
    EXPECT_EQ(3, in.getVolumeId());
    EXPECT_EQ(0, in.getReserveField1());
    EXPECT_EQ("", in.getReserveFieldStr());
    EXPECT_EQ(0, in.getMasterJobId());
    EXPECT_EQ(0, in.getOldSnapShotId());
    SnapMsgXformer::releaseKPVolumeXdr(x);
}

TEST(XdrVolume, UnallocatableTextsAreReported) {
    KPVolumeInfo in;
    fillVolume(in, kXdrRows[1]);
    fillStatus(in, kXdrRows[1]);
    KPVolumeXdr x{};
    {
        // The guard lets three allocations succeed and fails the rest until it leaves scope. The
        // expectations show SourceGUID got memory while MountGUID, UnmountedPath and the status
        // text stayed null. The writer reports -1.
        FailAllocationsAfter guard(3);
        EXPECT_EQ(-1, SnapMsgXformer::wrapper2xdr(in, x));
    }
    EXPECT_NE(nullptr, x.SourceGUID);
    EXPECT_EQ(nullptr, x.MountGUID);
    EXPECT_EQ(nullptr, x.UnmountedPath);
    EXPECT_EQ(nullptr, x.Status.ErrorString);
    // Release must still free the partly written structure without a leak.
    SnapMsgXformer::releaseKPVolumeXdr(x);
}

// The snapshot round trip follows the volume one, ending with a double release, a refill and a
// reset to all zero bytes.
TEST(XdrSnap, RoundTripOverValueTable) {
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        KPSnapInfo in;
        fillSnap(in, r);
        fillStatus(in, r);
        KPSnapXdr x{};
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        EXPECT_EQ(r.text[0] == '\0', x.ArrayTgtDev == nullptr);
        KPSnapInfo out;
        ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        checkSnap(out, r);
        checkStatus(out, r);
        SnapMsgXformer::releaseKPSnapXdr(x);
        SnapMsgXformer::releaseKPSnapXdr(x);
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        SnapMsgXformer::resetKPSnapXdr(x);
        EXPECT_TRUE(allZero(x));
    }
}

// The array name, device id, SCSI inquiry page 0x83, LUN id and backend array name are not
// carried. Reading the structure back into the same entity leaves them empty, zero or null.
TEST(XdrSnap, ScsiDataAndExtendedValuesDoNotTravel) {
    KPSnapInfo in;
    in.setSnapId(6);
    in.setArray("arr");
    in.setDevId("dev");
    const unsigned char page[4] = {1, 2, 3, 4};
    in.setInquiry(0x83, page, 4);
    in.setLunId(9);
    in.setBackendArrayName("backend");
    KPSnapXdr x{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, in));
    EXPECT_EQ(6, in.getSnapId());
    EXPECT_EQ("", in.getArray());
    EXPECT_EQ("", in.getDevId());
    EXPECT_EQ(nullptr, in.getResponse(0x83));
    EXPECT_EQ(0, in.getLunId());
    EXPECT_EQ("", in.getBackendArrayName());
    SnapMsgXformer::releaseKPSnapXdr(x);
}

TEST(XdrMetaData, RoundTripOverValueTableWithZeroSpares) {
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        KPMetaDataInfo in;
        fillMeta(in, r);
        fillStatus(in, r);
        // ReserveField2 is set to 4 but must come back as 0, since it does not travel.
        in.setReserveField2(4);
        KPMetaDataXdr x{};
        // The spares are dirtied before writing. The zero checks below then prove the writer
        // clears Spare1 and Spare2 itself instead of relying on the zero-initialized structure.
        std::memset(x.Spare1, 'x', sizeof x.Spare1);  // reset clears them
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
        EXPECT_EQ(r.text[0] == '\0', x.MetaData == nullptr);
        for (char c : x.Spare1) EXPECT_EQ(0, c);
        for (char c : x.Spare2) EXPECT_EQ(0, c);
        KPMetaDataInfo out;
        ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        checkMeta(out, r);
        checkStatus(out, r);
        EXPECT_EQ(0, out.getReserveField2());
        SnapMsgXformer::releaseKPMetaDataXdr(x);
        // The second release must leave MetaData null and free nothing again.
        SnapMsgXformer::releaseKPMetaDataXdr(x);
        EXPECT_EQ(nullptr, x.MetaData);
    }
}

TEST(XdrMap, RoundTripWithoutAnyAllocation) {
    for (const XdrValueRow& r : kXdrRows) {
        SCOPED_TRACE(r.name);
        KPMapInfo in;
        fillMap(in, r);
        in.setReserveField1(1);
        KPMapXdr x{};
        KPMapInfo out;
        {
            // With no allocation allowed, both directions must still return 0. A map entry has
            // only numbers, so neither the writer nor the reader may ask for memory.
            FailAllocationsAfter guard(0);
            ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, x));
            ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(x, out));
        }
        checkMap(out, r);
        EXPECT_EQ(0, out.getReserveField1());
        // Release returns 0 but leaves the number members as they were. Only reset zeroes them.
        EXPECT_EQ(0, SnapMsgXformer::releaseKPMapXdr(x));
        EXPECT_EQ(in.getFlags(), x.Flags);  // numbers stay after a release
        SnapMsgXformer::resetKPMapXdr(x);
        EXPECT_TRUE(allZero(x));
    }
}

// The structures are zero-initialized, so every text pointer is null. Reading them overwrites the
// entity's earlier texts ("old") with empty strings.
TEST(XdrEntities, NullTextsReadAsEmpty) {
    KPVolumeXdr v{};
    // A negative id checks that the int32 field keeps its sign.
    v.VolumeId = -4;
    KPVolumeInfo vol;
    vol.setMountPath("old");
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(v, vol));
    EXPECT_EQ(-4, vol.getVolumeId());
    EXPECT_EQ("", vol.getMountPath());
    EXPECT_EQ("", vol.getErrorString());

    KPMetaDataXdr m{};
    KPMetaDataInfo meta;
    meta.setMetaData("old");
    ASSERT_EQ(0, SnapMsgXformer::xdr2wrapper(m, meta));
    EXPECT_EQ("", meta.getMetaData());
}

// A peer may fill the ExtendedFields member of the structures whose entity
// keeps its extended fields at home; the readers must not take them in.
TEST(XdrPeerInput, ExtendedFieldsThatDoNotTravelAreNotRead) {
    // The keys are the names under which an entity's reserve int and reserve text would be looked
    // up. The peer's values, 9 and "peer", must not arrive.
    char key[] = "CMMN_RESERVE_FIELD1", strKey[] = "CMMN_RESERVE_FIELDSTR", value[] = "peer";
    KPInt32ExtFieldXdr ints[1] = {{key, 9}};
    KPStringExtFieldXdr strs[1] = {{strKey, value}};
    // This installs a one-element int32 list and a one-element string list. Both point into the
    // local arrays above.
    const auto peerFields = [&](KPExtendedFieldsXdr& f) {
        f.Int32Fields = {1, ints};
        f.StringFields = {1, strs};
    };
    // Each case reads a structure carrying peer fields into an entity that
    // held other reserve values, and gives the reserve values it ends with.
    struct Case {
        const char* name;
        std::function<std::pair<int, std::string>()> read;
    };
// Entity cases start with reserve values 3 and "old". An ending of 0 and "" shows the reader reset
// them without taking the peer's 9 or "peer".
#define NOT_READ(Entity, Xdr)                                                  \
    {#Xdr, [&] {                                                               \
         Xdr x{};                                                              \
         peerFields(x.ExtendedFields);                                         \
         Entity e;                                                             \
         e.setReserveField1(3);                                                \
         e.setReserveFieldStr("old");                                          \
         EXPECT_EQ(0, SnapMsgXformer::xdr2wrapper(x, e));                      \
         return std::make_pair(e.getReserveField1(), e.getReserveFieldStr());  \
     }}
// Header records keep an ExtendedFields member of their own, preset with key = 3. After the read,
// v and t must still be 0 and empty, so neither the preset nor the peer's entries may remain.
#define NOT_READ_HEADER(Record, Xdr)                                                             \
    {#Xdr, [&] {                                                                                 \
         Xdr x{};                                                                                \
         peerFields(x.ExtendedFields);                                                           \
         Record r;                                                                               \
         r.ExtendedFields.setExtendedFieldInt32(key, 3);                                         \
         EXPECT_EQ(0, SnapMsgXformer::xdr2wrapper(x, r));                                        \
         int v = 0;                                                                              \
         r.ExtendedFields.getExtendedFieldInt32(key, v);                                         \
         std::string t;                                                                          \
         r.ExtendedFields.getExtendedFieldString(strKey, t);                                     \
         return std::make_pair(v, t);                                                            \
     }}
    const Case cases[] = {
        NOT_READ(KPVolumeInfo, KPVolumeXdr),
        NOT_READ(KPSnapInfo, KPSnapXdr),
        NOT_READ(KPMetaDataInfo, KPMetaDataXdr),
        NOT_READ(KPMapInfo, KPMapXdr),
        NOT_READ(KPEngineInfo, KPEngineXdr),
        NOT_READ_HEADER(KPVolSnapBasicDS, KPVolSnapBasicXdr),
        NOT_READ_HEADER(KPVolSnapExtdDS, KPVolSnapExtdXdr),
    };
#undef NOT_READ_HEADER
#undef NOT_READ
    for (const Case& c : cases) {
        const auto got = c.read();
        // The structure's name is attached to each failure, so a failing row identifies its
        // structure.
        EXPECT_EQ(0, got.first) << c.name;
        EXPECT_EQ("", got.second) << c.name;
    }
}
