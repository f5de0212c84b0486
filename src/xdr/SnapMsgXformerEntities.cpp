// Wire forms of the volume, snapshot, metadata-entry and map-entry entities.
// Their extended fields (and every value kept there) do not travel.

#include "snapmodel/xdr/SnapMsgXformer.h"

#include <string>

#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "core/EntityTriple.h"
#include "xdr/XdrFill.h"

using snapmodel::wire::deleteString;
using snapmodel::xdr::zeroFill;

// The record of a facade that XF_RESET_ENTITY has just reset (a logic object
// without one gets one).  Texts and the status are read straight into it, so
// each wire text is copied once.
#define XF_RECORD_OF(e)                                                                  \
    ((e).m_pImpl->m_pDS != nullptr ? *(e).m_pImpl->m_pDS                                 \
                                   : ((e).m_pImpl->init(true, 0), *(e).m_pImpl->m_pDS))
// Each record text is assigned from the wire member of the same name through assignText.
#define XF_STR_IN_REC(F) snapmodel::xdr::assignText(rec.F, x.F)
// Numbers straight between the record and the wire structure: the accessor
// pairs of these fields only store and return the record's member, and a
// converter that moves every field would otherwise make two calls through
// the facade and the logic object for each of them.
#define XF_NUM_IN_REC(F) rec.F = x.F
// These macros pair fields by name, so each field must exist under the same name in both the
// record and the wire structure.
#define XF_NUM_OUT_REC(F) x.F = rec.F
// Returns copyString's result, so the caller can set rc when a copy fails.
#define XF_STR_OUT_REC(F) SnapMsgXformer::copyString(x.F, rec.F)
// The record a facade reads from (one without a record reads as new).
#define XF_READABLE_RECORD_OF(e) snapmodel::triple::readable((e).m_pImpl->m_pDS)

// -------------------------------------------------------------------- volume

int SnapMsgXformer::releaseKPVolumeXdr(KPVolumeXdr& x) {
    // Frees the volume form's fourteen texts, then its nested status.
    deleteString(x.SourcePath);
    deleteString(x.MountPath);
    deleteString(x.SourceGUID);
    deleteString(x.MountGUID);
    deleteString(x.SourceDevice);
    deleteString(x.MountDevice);
    deleteString(x.MountOptions);
    deleteString(x.ShadowSetId);
    deleteString(x.ShadowCopyId);
    deleteString(x.RepBasePath);
    deleteString(x.RepRelativePath);
    deleteString(x.OriginSourcePath);
    deleteString(x.RPMountPath);
    deleteString(x.UnmountedPath);
    releaseKPStatusXdr(x.Status);
    return 0;
}

// Releases, then zeroes, with the same precondition on x as the other reset helpers.
int SnapMsgXformer::resetKPVolumeXdr(KPVolumeXdr& x) {
    releaseKPVolumeXdr(x);
    zeroFill(x);
    return 0;
}

// Reads through XF_READABLE_RECORD_OF, so a logic object without a record writes the values of a
// new record instead of failing. Numbers are copied outright. Each failed text copy sets rc, and
// copying continues with the next field.
int SnapMsgXformer::wrapper2xdr(const KPVolumeInfo& e, KPVolumeXdr& x) {
    int rc = 0;
    resetKPVolumeXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    // A const reference, so writing never creates a record.
    const auto& rec = XF_READABLE_RECORD_OF(e);
    XF_NUM_OUT_REC(MsgVer);
    XF_NUM_OUT_REC(VolumeId);
    XF_NUM_OUT_REC(SourceClientId);
    XF_NUM_OUT_REC(MountHostId);
    XF_NUM_OUT_REC(VornelId);
    XF_NUM_OUT_REC(JobId);
    XF_NUM_OUT_REC(ArchFileId);
    XF_NUM_OUT_REC(CopyId);
    XF_NUM_OUT_REC(AppId);
    XF_NUM_OUT_REC(AppTypeId);
    XF_NUM_OUT_REC(PruneFlags);
    XF_NUM_OUT_REC(VolumeFlags);
    XF_NUM_OUT_REC(VolumeStatus);
    XF_NUM_OUT_REC(VolumeStatusUpdateTime);
    XF_NUM_OUT_REC(MountStatus);
    XF_NUM_OUT_REC(MountStatusUpdateTime);
    XF_NUM_OUT_REC(LogicalUnmountTime);
    XF_NUM_OUT_REC(CreationTime);
    XF_NUM_OUT_REC(RetryCount);
    XF_NUM_OUT_REC(UxDevMode);
    XF_NUM_OUT_REC(UxUserId);
    XF_NUM_OUT_REC(UxGroupId);
    XF_NUM_OUT_REC(SnapSource);
    XF_NUM_OUT_REC(MountProxyId);
    XF_NUM_OUT_REC(RemoteOp);
    XF_NUM_OUT_REC(RemoteOpStatus);
    XF_NUM_OUT_REC(VmHostId);
    XF_NUM_OUT_REC(RecoveryPointId);
    XF_NUM_OUT_REC(OriginClientId);
    XF_NUM_OUT_REC(MountPathFlag);
    // For example, a failed MountPath copy alone makes the call return -1, while every other field
    // is still filled.
    if (XF_STR_OUT_REC(SourcePath) != 0) rc = -1;
    if (XF_STR_OUT_REC(MountPath) != 0) rc = -1;
    if (XF_STR_OUT_REC(SourceGUID) != 0) rc = -1;
    if (XF_STR_OUT_REC(MountGUID) != 0) rc = -1;
    if (XF_STR_OUT_REC(SourceDevice) != 0) rc = -1;
    if (XF_STR_OUT_REC(MountDevice) != 0) rc = -1;
    if (XF_STR_OUT_REC(MountOptions) != 0) rc = -1;
    if (XF_STR_OUT_REC(ShadowSetId) != 0) rc = -1;
    if (XF_STR_OUT_REC(ShadowCopyId) != 0) rc = -1;
    if (XF_STR_OUT_REC(RepBasePath) != 0) rc = -1;
    if (XF_STR_OUT_REC(RepRelativePath) != 0) rc = -1;
    if (XF_STR_OUT_REC(OriginSourcePath) != 0) rc = -1;
    XF_NUM_OUT_REC(IsValidArchFile);
    XF_NUM_OUT_REC(IsReserved);
    XF_NUM_OUT_REC(OpCompleted);
    XF_NUM_OUT_REC(UnmountMode);
    XF_NUM_OUT_REC(DbOpMode);
    if (XF_STR_OUT_REC(RPMountPath) != 0) rc = -1;
    if (XF_STR_OUT_REC(UnmountedPath) != 0) rc = -1;
    XF_NUM_OUT_REC(OriVolumeId);
    XF_NUM_OUT_REC(PartitionNum);
    XF_NUM_OUT_REC(UsedSpace);
    XF_NUM_OUT_REC(TotalSpace);
    XF_NUM_OUT_REC(PseudoClientId);
    XF_NUM_OUT_REC(MountFlags);
    XF_NUM_OUT_REC(ExpireTime);
    XF_NUM_OUT_REC(GroupingId);
    XF_NUM_OUT_REC(MntJobId);
    // The status goes through its own converter, straight from the record's member.
    if (wrapper2xdr(rec.Status, x.Status) != 0) rc = -1;
    return rc;
}

// Resets first so nothing from the entity's earlier contents survives, then overwrites each record
// field with its wire value. No value is checked here; zero or duplicate ids pass through
// unchanged.
int SnapMsgXformer::xdr2wrapper(const KPVolumeXdr& x, KPVolumeInfo& e) {
    XF_RESET_ENTITY(e);
    // When the reset left no record, XF_RECORD_OF creates one with init(true, 0), so rec refers to
    // a live record from here on.
    auto& rec = XF_RECORD_OF(e);
    XF_NUM_IN_REC(MsgVer);
    XF_NUM_IN_REC(VolumeId);
    XF_NUM_IN_REC(SourceClientId);
    XF_NUM_IN_REC(MountHostId);
    XF_NUM_IN_REC(VornelId);
    XF_NUM_IN_REC(JobId);
    XF_NUM_IN_REC(ArchFileId);
    XF_NUM_IN_REC(CopyId);
    XF_NUM_IN_REC(AppId);
    XF_NUM_IN_REC(AppTypeId);
    XF_NUM_IN_REC(PruneFlags);
    XF_NUM_IN_REC(VolumeFlags);
    XF_NUM_IN_REC(VolumeStatus);
    XF_NUM_IN_REC(VolumeStatusUpdateTime);
    XF_NUM_IN_REC(MountStatus);
    XF_NUM_IN_REC(MountStatusUpdateTime);
    XF_NUM_IN_REC(LogicalUnmountTime);
    XF_NUM_IN_REC(CreationTime);
    XF_NUM_IN_REC(RetryCount);
    XF_NUM_IN_REC(UxDevMode);
    XF_NUM_IN_REC(UxUserId);
    XF_NUM_IN_REC(UxGroupId);
    XF_NUM_IN_REC(SnapSource);
    XF_NUM_IN_REC(MountProxyId);
    XF_NUM_IN_REC(RemoteOp);
    XF_NUM_IN_REC(RemoteOpStatus);
    XF_NUM_IN_REC(VmHostId);
    XF_NUM_IN_REC(RecoveryPointId);
    XF_NUM_IN_REC(OriginClientId);
    XF_NUM_IN_REC(MountPathFlag);
    XF_STR_IN_REC(SourcePath);
    XF_STR_IN_REC(MountPath);
    XF_STR_IN_REC(SourceGUID);
    XF_STR_IN_REC(MountGUID);
    XF_STR_IN_REC(SourceDevice);
    XF_STR_IN_REC(MountDevice);
    XF_STR_IN_REC(MountOptions);
    XF_STR_IN_REC(ShadowSetId);
    XF_STR_IN_REC(ShadowCopyId);
    XF_STR_IN_REC(RepBasePath);
    XF_STR_IN_REC(RepRelativePath);
    XF_STR_IN_REC(OriginSourcePath);
    XF_NUM_IN_REC(IsValidArchFile);
    XF_NUM_IN_REC(IsReserved);
    XF_NUM_IN_REC(OpCompleted);
    XF_NUM_IN_REC(UnmountMode);
    XF_NUM_IN_REC(DbOpMode);
    XF_STR_IN_REC(RPMountPath);
    XF_STR_IN_REC(UnmountedPath);
    XF_NUM_IN_REC(OriVolumeId);
    XF_NUM_IN_REC(PartitionNum);
    XF_NUM_IN_REC(UsedSpace);
    XF_NUM_IN_REC(TotalSpace);
    XF_NUM_IN_REC(PseudoClientId);
    XF_NUM_IN_REC(MountFlags);
    XF_NUM_IN_REC(ExpireTime);
    XF_NUM_IN_REC(GroupingId);
    XF_NUM_IN_REC(MntJobId);
    // Reads the status straight into rec.Status. Its result is ignored, and the function returns 0
    // whatever happens.
    xdr2wrapper(x.Status, rec.Status);
    return 0;
}

// ------------------------------------------------------------------ snapshot

int SnapMsgXformer::releaseKPSnapXdr(KPSnapXdr& x) {
    // Frees the snapshot form's eight texts, then its nested status.
    deleteString(x.SnapSourceDevice);
    deleteString(x.SnapDevice);
    deleteString(x.ShadowCopyId);
    deleteString(x.UniqueIdentifier);
    deleteString(x.SourceIdentifier);
    deleteString(x.TargetIdentifier);
    deleteString(x.ArraySrcDev);
    deleteString(x.ArrayTgtDev);
    releaseKPStatusXdr(x.Status);
    return 0;
}

int SnapMsgXformer::resetKPSnapXdr(KPSnapXdr& x) {
    releaseKPSnapXdr(x);
    zeroFill(x);
    return 0;
}

// Follows the same pattern as the volume writer. A facade with no logic object gives a zeroed
// structure, and any failed text or status copy makes the result -1.
int SnapMsgXformer::wrapper2xdr(const KPSnapInfo& e, KPSnapXdr& x) {
    int rc = 0;
    resetKPSnapXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    const auto& rec = XF_READABLE_RECORD_OF(e);
    XF_NUM_OUT_REC(MsgVer);
    XF_NUM_OUT_REC(SnapId);
    XF_NUM_OUT_REC(EngineId);
    XF_NUM_OUT_REC(OriginalEngineId);
    XF_NUM_OUT_REC(ArrayNum);
    XF_NUM_OUT_REC(GroupId);
    XF_NUM_OUT_REC(SnapType);
    XF_NUM_OUT_REC(SnapFlags);
    XF_NUM_OUT_REC(PruneFlags);
    XF_NUM_OUT_REC(SnapStatus);
    XF_NUM_OUT_REC(SnapStatusUpdateTime);
    XF_NUM_OUT_REC(CreationTime);
    XF_NUM_OUT_REC(ReplicationStatus);
    XF_NUM_OUT_REC(DeviceEntryType);
    XF_NUM_OUT_REC(ConnectionType);
    if (XF_STR_OUT_REC(SnapSourceDevice) != 0) rc = -1;
    if (XF_STR_OUT_REC(SnapDevice) != 0) rc = -1;
    if (XF_STR_OUT_REC(ShadowCopyId) != 0) rc = -1;
    if (XF_STR_OUT_REC(UniqueIdentifier) != 0) rc = -1;
    if (XF_STR_OUT_REC(SourceIdentifier) != 0) rc = -1;
    if (XF_STR_OUT_REC(TargetIdentifier) != 0) rc = -1;
    XF_NUM_OUT_REC(SnapAged);
    XF_NUM_OUT_REC(DbOpMode);
    XF_NUM_OUT_REC(UnmapMode);
    XF_NUM_OUT_REC(OriSnapId);
    if (XF_STR_OUT_REC(ArraySrcDev) != 0) rc = -1;
    if (XF_STR_OUT_REC(ArrayTgtDev) != 0) rc = -1;
    if (wrapper2xdr(rec.Status, x.Status) != 0) rc = -1;
    return rc;
}

// Resets, then fills the record directly. The nested status result is not checked, and the
// function always returns 0.
int SnapMsgXformer::xdr2wrapper(const KPSnapXdr& x, KPSnapInfo& e) {
    XF_RESET_ENTITY(e);
    auto& rec = XF_RECORD_OF(e);
    XF_NUM_IN_REC(MsgVer);
    XF_NUM_IN_REC(SnapId);
    XF_NUM_IN_REC(EngineId);
    XF_NUM_IN_REC(OriginalEngineId);
    XF_NUM_IN_REC(ArrayNum);
    XF_NUM_IN_REC(GroupId);
    XF_NUM_IN_REC(SnapType);
    XF_NUM_IN_REC(SnapFlags);
    XF_NUM_IN_REC(PruneFlags);
    XF_NUM_IN_REC(SnapStatus);
    XF_NUM_IN_REC(SnapStatusUpdateTime);
    XF_NUM_IN_REC(CreationTime);
    XF_NUM_IN_REC(ReplicationStatus);
    XF_NUM_IN_REC(DeviceEntryType);
    XF_NUM_IN_REC(ConnectionType);
    XF_STR_IN_REC(SnapSourceDevice);
    XF_STR_IN_REC(SnapDevice);
    XF_STR_IN_REC(ShadowCopyId);
    XF_STR_IN_REC(UniqueIdentifier);
    XF_STR_IN_REC(SourceIdentifier);
    XF_STR_IN_REC(TargetIdentifier);
    XF_NUM_IN_REC(SnapAged);
    XF_NUM_IN_REC(DbOpMode);
    XF_NUM_IN_REC(UnmapMode);
    XF_NUM_IN_REC(OriSnapId);
    XF_STR_IN_REC(ArraySrcDev);
    XF_STR_IN_REC(ArrayTgtDev);
    xdr2wrapper(x.Status, rec.Status);
    return 0;
}

// ------------------------------------------------------------ metadata entry

int SnapMsgXformer::releaseKPMetaDataXdr(KPMetaDataXdr& x) {
    // MetaData is the only text in the metadata entry form.
    deleteString(x.MetaData);
    releaseKPStatusXdr(x.Status);
    return 0;
}

int SnapMsgXformer::resetKPMetaDataXdr(KPMetaDataXdr& x) {
    releaseKPMetaDataXdr(x);
    zeroFill(x);
    return 0;
}

// RefType and RefId travel unchanged, so the reference rules of isDataValidForDB apply to exactly
// what the sender set.
int SnapMsgXformer::wrapper2xdr(const KPMetaDataInfo& e, KPMetaDataXdr& x) {
    int rc = 0;
    resetKPMetaDataXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    const auto& rec = XF_READABLE_RECORD_OF(e);
    XF_NUM_OUT_REC(MsgVer);
    XF_NUM_OUT_REC(MetaDataId);
    XF_NUM_OUT_REC(MetaDataType);
    XF_NUM_OUT_REC(RefType);
    XF_NUM_OUT_REC(RefId);
    XF_NUM_OUT_REC(PruneFlags);
    if (XF_STR_OUT_REC(MetaData) != 0) rc = -1;
    XF_NUM_OUT_REC(DbOpMode);
    XF_NUM_OUT_REC(OriMetaDataId);
    if (wrapper2xdr(rec.Status, x.Status) != 0) rc = -1;
    return rc;
}

// Reads the metadata entry directly into its record. Zero ids and unresolved references arrive as
// they are.
int SnapMsgXformer::xdr2wrapper(const KPMetaDataXdr& x, KPMetaDataInfo& e) {
    XF_RESET_ENTITY(e);
    auto& rec = XF_RECORD_OF(e);
    XF_NUM_IN_REC(MsgVer);
    XF_NUM_IN_REC(MetaDataId);
    XF_NUM_IN_REC(MetaDataType);
    XF_NUM_IN_REC(RefType);
    XF_NUM_IN_REC(RefId);
    XF_NUM_IN_REC(PruneFlags);
    XF_STR_IN_REC(MetaData);
    XF_NUM_IN_REC(DbOpMode);
    XF_NUM_IN_REC(OriMetaDataId);
    xdr2wrapper(x.Status, rec.Status);
    return 0;
}

// ----------------------------------------------------------------- map entry

int SnapMsgXformer::releaseKPMapXdr(KPMapXdr&) { return 0; }

// The map entry holds only numbers, so releasing frees nothing and resetting just zeroes x.
int SnapMsgXformer::resetKPMapXdr(KPMapXdr& x) {
    releaseKPMapXdr(x);
    zeroFill(x);
    return 0;
}

// Without texts or a status this writer has no step that can fail, so it returns 0 on every path.
int SnapMsgXformer::wrapper2xdr(const KPMapInfo& e, KPMapXdr& x) {
    resetKPMapXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    const auto& rec = XF_READABLE_RECORD_OF(e);
    XF_NUM_OUT_REC(MsgVer);
    XF_NUM_OUT_REC(MapId);
    XF_NUM_OUT_REC(VolumeId);
    XF_NUM_OUT_REC(SnapId);
    XF_NUM_OUT_REC(MetaDataId);
    XF_NUM_OUT_REC(GroupId);
    XF_NUM_OUT_REC(PruneFlags);
    XF_NUM_OUT_REC(DbOpMode);
    XF_NUM_OUT_REC(Flags);
    XF_NUM_OUT_REC(GroupType);
    XF_NUM_OUT_REC(OriMapId);
    XF_NUM_OUT_REC(OriVolumeId);
    XF_NUM_OUT_REC(OriSnapId);
    XF_NUM_OUT_REC(OriMetaDataId);
    return 0;
}

// Copies every map number straight into the record. Whether the ids exist in the request is
// checked later by isDataValidForDB.
int SnapMsgXformer::xdr2wrapper(const KPMapXdr& x, KPMapInfo& e) {
    XF_RESET_ENTITY(e);
    auto& rec = XF_RECORD_OF(e);
    XF_NUM_IN_REC(MsgVer);
    XF_NUM_IN_REC(MapId);
    XF_NUM_IN_REC(VolumeId);
    XF_NUM_IN_REC(SnapId);
    XF_NUM_IN_REC(MetaDataId);
    XF_NUM_IN_REC(GroupId);
    XF_NUM_IN_REC(PruneFlags);
    XF_NUM_IN_REC(DbOpMode);
    XF_NUM_IN_REC(Flags);
    XF_NUM_IN_REC(GroupType);
    XF_NUM_IN_REC(OriMapId);
    XF_NUM_IN_REC(OriVolumeId);
    XF_NUM_IN_REC(OriSnapId);
    XF_NUM_IN_REC(OriMetaDataId);
    return 0;
}
