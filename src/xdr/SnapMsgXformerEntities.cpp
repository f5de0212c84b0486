// Wire forms of the volume, snapshot, metadata-entry and map-entry entities.
// Their extended fields (and every value kept there) do not travel.

#include "snapmodel/xdr/SnapMsgXformer.h"

#include <string>

#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "xdr/XdrFill.h"

using snapmodel::wire::deleteString;
using snapmodel::xdr::zeroFill;

// The record of a facade that XF_RESET_ENTITY has just reset (a logic object
// without one gets one).  Texts and the status are read straight into it, so
// each wire text is copied once.
#define XF_RECORD_OF(e)                                                                  \
    ((e).m_pImpl->m_pDS != nullptr ? *(e).m_pImpl->m_pDS                                 \
                                   : ((e).m_pImpl->init(true, 0), *(e).m_pImpl->m_pDS))
#define XF_STR_IN_REC(F) snapmodel::xdr::assignText(rec.F, x.F)

// -------------------------------------------------------------------- volume

int SnapMsgXformer::releaseKPVolumeXdr(KPVolumeXdr& x) {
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

int SnapMsgXformer::resetKPVolumeXdr(KPVolumeXdr& x) {
    releaseKPVolumeXdr(x);
    zeroFill(x);
    return 0;
}

int SnapMsgXformer::wrapper2xdr(const KPVolumeInfo& e, KPVolumeXdr& x) {
    int rc = 0;
    resetKPVolumeXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    XF_NUM_OUT(MsgVer);
    XF_NUM_OUT(VolumeId);
    XF_NUM_OUT(SourceClientId);
    XF_NUM_OUT(MountHostId);
    XF_NUM_OUT(VornelId);
    XF_NUM_OUT(JobId);
    XF_NUM_OUT(ArchFileId);
    XF_NUM_OUT(CopyId);
    XF_NUM_OUT(AppId);
    XF_NUM_OUT(AppTypeId);
    XF_NUM_OUT(PruneFlags);
    XF_NUM_OUT(VolumeFlags);
    XF_NUM_OUT(VolumeStatus);
    XF_NUM_OUT(VolumeStatusUpdateTime);
    XF_NUM_OUT(MountStatus);
    XF_NUM_OUT(MountStatusUpdateTime);
    XF_NUM_OUT(LogicalUnmountTime);
    XF_NUM_OUT(CreationTime);
    XF_NUM_OUT(RetryCount);
    XF_NUM_OUT(UxDevMode);
    XF_NUM_OUT(UxUserId);
    XF_NUM_OUT(UxGroupId);
    XF_NUM_OUT(SnapSource);
    XF_NUM_OUT(MountProxyId);
    XF_NUM_OUT(RemoteOp);
    XF_NUM_OUT(RemoteOpStatus);
    XF_NUM_OUT(VmHostId);
    XF_NUM_OUT(RecoveryPointId);
    XF_NUM_OUT(OriginClientId);
    XF_NUM_OUT(MountPathFlag);
    if (XF_STR_OUT(SourcePath) != 0) rc = -1;
    if (XF_STR_OUT(MountPath) != 0) rc = -1;
    if (XF_STR_OUT(SourceGUID) != 0) rc = -1;
    if (XF_STR_OUT(MountGUID) != 0) rc = -1;
    if (XF_STR_OUT(SourceDevice) != 0) rc = -1;
    if (XF_STR_OUT(MountDevice) != 0) rc = -1;
    if (XF_STR_OUT(MountOptions) != 0) rc = -1;
    if (XF_STR_OUT(ShadowSetId) != 0) rc = -1;
    if (XF_STR_OUT(ShadowCopyId) != 0) rc = -1;
    if (XF_STR_OUT(RepBasePath) != 0) rc = -1;
    if (XF_STR_OUT(RepRelativePath) != 0) rc = -1;
    if (XF_STR_OUT(OriginSourcePath) != 0) rc = -1;
    XF_NUM_OUT(IsValidArchFile);
    XF_NUM_OUT(IsReserved);
    XF_NUM_OUT(OpCompleted);
    XF_NUM_OUT(UnmountMode);
    XF_NUM_OUT(DbOpMode);
    if (XF_STR_OUT(RPMountPath) != 0) rc = -1;
    if (XF_STR_OUT(UnmountedPath) != 0) rc = -1;
    XF_NUM_OUT(OriVolumeId);
    XF_NUM_OUT(PartitionNum);
    XF_NUM_OUT(UsedSpace);
    XF_NUM_OUT(TotalSpace);
    XF_NUM_OUT(PseudoClientId);
    XF_NUM_OUT(MountFlags);
    XF_NUM_OUT(ExpireTime);
    XF_NUM_OUT(GroupingId);
    XF_NUM_OUT(MntJobId);
    if (wrapper2xdr(e.m_pImpl->getStatusObj(), x.Status) != 0) rc = -1;
    return rc;
}

int SnapMsgXformer::xdr2wrapper(const KPVolumeXdr& x, KPVolumeInfo& e) {
    XF_RESET_ENTITY(e);
    auto& rec = XF_RECORD_OF(e);
    XF_NUM_IN(MsgVer);
    XF_NUM_IN(VolumeId);
    XF_NUM_IN(SourceClientId);
    XF_NUM_IN(MountHostId);
    XF_NUM_IN(VornelId);
    XF_NUM_IN(JobId);
    XF_NUM_IN(ArchFileId);
    XF_NUM_IN(CopyId);
    XF_NUM_IN(AppId);
    XF_NUM_IN(AppTypeId);
    XF_NUM_IN(PruneFlags);
    XF_NUM_IN(VolumeFlags);
    XF_NUM_IN(VolumeStatus);
    XF_NUM_IN(VolumeStatusUpdateTime);
    XF_NUM_IN(MountStatus);
    XF_NUM_IN(MountStatusUpdateTime);
    XF_NUM_IN(LogicalUnmountTime);
    XF_NUM_IN(CreationTime);
    XF_NUM_IN(RetryCount);
    XF_NUM_IN(UxDevMode);
    XF_NUM_IN(UxUserId);
    XF_NUM_IN(UxGroupId);
    XF_NUM_IN(SnapSource);
    XF_NUM_IN(MountProxyId);
    XF_NUM_IN(RemoteOp);
    XF_NUM_IN(RemoteOpStatus);
    XF_NUM_IN(VmHostId);
    XF_NUM_IN(RecoveryPointId);
    XF_NUM_IN(OriginClientId);
    XF_NUM_IN(MountPathFlag);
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
    XF_NUM_IN(IsValidArchFile);
    XF_NUM_IN(IsReserved);
    XF_NUM_IN(OpCompleted);
    XF_NUM_IN(UnmountMode);
    XF_NUM_IN(DbOpMode);
    XF_STR_IN_REC(RPMountPath);
    XF_STR_IN_REC(UnmountedPath);
    XF_NUM_IN(OriVolumeId);
    XF_NUM_IN(PartitionNum);
    XF_NUM_IN(UsedSpace);
    XF_NUM_IN(TotalSpace);
    XF_NUM_IN(PseudoClientId);
    XF_NUM_IN(MountFlags);
    XF_NUM_IN(ExpireTime);
    XF_NUM_IN(GroupingId);
    XF_NUM_IN(MntJobId);
    xdr2wrapper(x.Status, rec.Status);
    return 0;
}

// ------------------------------------------------------------------ snapshot

int SnapMsgXformer::releaseKPSnapXdr(KPSnapXdr& x) {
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

int SnapMsgXformer::wrapper2xdr(const KPSnapInfo& e, KPSnapXdr& x) {
    int rc = 0;
    resetKPSnapXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    XF_NUM_OUT(MsgVer);
    XF_NUM_OUT(SnapId);
    XF_NUM_OUT(EngineId);
    XF_NUM_OUT(OriginalEngineId);
    XF_NUM_OUT(ArrayNum);
    XF_NUM_OUT(GroupId);
    XF_NUM_OUT(SnapType);
    XF_NUM_OUT(SnapFlags);
    XF_NUM_OUT(PruneFlags);
    XF_NUM_OUT(SnapStatus);
    XF_NUM_OUT(SnapStatusUpdateTime);
    XF_NUM_OUT(CreationTime);
    XF_NUM_OUT(ReplicationStatus);
    XF_NUM_OUT(DeviceEntryType);
    XF_NUM_OUT(ConnectionType);
    if (XF_STR_OUT(SnapSourceDevice) != 0) rc = -1;
    if (XF_STR_OUT(SnapDevice) != 0) rc = -1;
    if (XF_STR_OUT(ShadowCopyId) != 0) rc = -1;
    if (XF_STR_OUT(UniqueIdentifier) != 0) rc = -1;
    if (XF_STR_OUT(SourceIdentifier) != 0) rc = -1;
    if (XF_STR_OUT(TargetIdentifier) != 0) rc = -1;
    XF_NUM_OUT(SnapAged);
    XF_NUM_OUT(DbOpMode);
    XF_NUM_OUT(UnmapMode);
    XF_NUM_OUT(OriSnapId);
    if (XF_STR_OUT(ArraySrcDev) != 0) rc = -1;
    if (XF_STR_OUT(ArrayTgtDev) != 0) rc = -1;
    if (wrapper2xdr(e.m_pImpl->getStatusObj(), x.Status) != 0) rc = -1;
    return rc;
}

int SnapMsgXformer::xdr2wrapper(const KPSnapXdr& x, KPSnapInfo& e) {
    XF_RESET_ENTITY(e);
    auto& rec = XF_RECORD_OF(e);
    XF_NUM_IN(MsgVer);
    XF_NUM_IN(SnapId);
    XF_NUM_IN(EngineId);
    XF_NUM_IN(OriginalEngineId);
    XF_NUM_IN(ArrayNum);
    XF_NUM_IN(GroupId);
    XF_NUM_IN(SnapType);
    XF_NUM_IN(SnapFlags);
    XF_NUM_IN(PruneFlags);
    XF_NUM_IN(SnapStatus);
    XF_NUM_IN(SnapStatusUpdateTime);
    XF_NUM_IN(CreationTime);
    XF_NUM_IN(ReplicationStatus);
    XF_NUM_IN(DeviceEntryType);
    XF_NUM_IN(ConnectionType);
    XF_STR_IN_REC(SnapSourceDevice);
    XF_STR_IN_REC(SnapDevice);
    XF_STR_IN_REC(ShadowCopyId);
    XF_STR_IN_REC(UniqueIdentifier);
    XF_STR_IN_REC(SourceIdentifier);
    XF_STR_IN_REC(TargetIdentifier);
    XF_NUM_IN(SnapAged);
    XF_NUM_IN(DbOpMode);
    XF_NUM_IN(UnmapMode);
    XF_NUM_IN(OriSnapId);
    XF_STR_IN_REC(ArraySrcDev);
    XF_STR_IN_REC(ArrayTgtDev);
    xdr2wrapper(x.Status, rec.Status);
    return 0;
}

// ------------------------------------------------------------ metadata entry

int SnapMsgXformer::releaseKPMetaDataXdr(KPMetaDataXdr& x) {
    deleteString(x.MetaData);
    releaseKPStatusXdr(x.Status);
    return 0;
}

int SnapMsgXformer::resetKPMetaDataXdr(KPMetaDataXdr& x) {
    releaseKPMetaDataXdr(x);
    zeroFill(x);
    return 0;
}

int SnapMsgXformer::wrapper2xdr(const KPMetaDataInfo& e, KPMetaDataXdr& x) {
    int rc = 0;
    resetKPMetaDataXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    XF_NUM_OUT(MsgVer);
    XF_NUM_OUT(MetaDataId);
    XF_NUM_OUT(MetaDataType);
    XF_NUM_OUT(RefType);
    XF_NUM_OUT(RefId);
    XF_NUM_OUT(PruneFlags);
    if (XF_STR_OUT(MetaData) != 0) rc = -1;
    XF_NUM_OUT(DbOpMode);
    XF_NUM_OUT(OriMetaDataId);
    if (wrapper2xdr(e.m_pImpl->getStatusObj(), x.Status) != 0) rc = -1;
    return rc;
}

int SnapMsgXformer::xdr2wrapper(const KPMetaDataXdr& x, KPMetaDataInfo& e) {
    XF_RESET_ENTITY(e);
    auto& rec = XF_RECORD_OF(e);
    XF_NUM_IN(MsgVer);
    XF_NUM_IN(MetaDataId);
    XF_NUM_IN(MetaDataType);
    XF_NUM_IN(RefType);
    XF_NUM_IN(RefId);
    XF_NUM_IN(PruneFlags);
    XF_STR_IN_REC(MetaData);
    XF_NUM_IN(DbOpMode);
    XF_NUM_IN(OriMetaDataId);
    xdr2wrapper(x.Status, rec.Status);
    return 0;
}

// ----------------------------------------------------------------- map entry

int SnapMsgXformer::releaseKPMapXdr(KPMapXdr&) { return 0; }

int SnapMsgXformer::resetKPMapXdr(KPMapXdr& x) {
    releaseKPMapXdr(x);
    zeroFill(x);
    return 0;
}

int SnapMsgXformer::wrapper2xdr(const KPMapInfo& e, KPMapXdr& x) {
    resetKPMapXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    XF_NUM_OUT(MsgVer);
    XF_NUM_OUT(MapId);
    XF_NUM_OUT(VolumeId);
    XF_NUM_OUT(SnapId);
    XF_NUM_OUT(MetaDataId);
    XF_NUM_OUT(GroupId);
    XF_NUM_OUT(PruneFlags);
    XF_NUM_OUT(DbOpMode);
    XF_NUM_OUT(Flags);
    XF_NUM_OUT(GroupType);
    XF_NUM_OUT(OriMapId);
    XF_NUM_OUT(OriVolumeId);
    XF_NUM_OUT(OriSnapId);
    XF_NUM_OUT(OriMetaDataId);
    return 0;
}

int SnapMsgXformer::xdr2wrapper(const KPMapXdr& x, KPMapInfo& e) {
    XF_RESET_ENTITY(e);
    XF_NUM_IN(MsgVer);
    XF_NUM_IN(MapId);
    XF_NUM_IN(VolumeId);
    XF_NUM_IN(SnapId);
    XF_NUM_IN(MetaDataId);
    XF_NUM_IN(GroupId);
    XF_NUM_IN(PruneFlags);
    XF_NUM_IN(DbOpMode);
    XF_NUM_IN(Flags);
    XF_NUM_IN(GroupType);
    XF_NUM_IN(OriMapId);
    XF_NUM_IN(OriVolumeId);
    XF_NUM_IN(OriSnapId);
    XF_NUM_IN(OriMetaDataId);
    return 0;
}
