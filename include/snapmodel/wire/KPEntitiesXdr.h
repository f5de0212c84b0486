#ifndef SNAPMODEL_WIRE_KPENTITIESXDR_H
#define SNAPMODEL_WIRE_KPENTITIESXDR_H

// Wire structures of the core entities: volume, snapshot, metadata entry,
// map entry, array, snapshot engine, request container, test clone, mount
// reservation and array controller.  Plain structures of the messaging
// layer, members in their wire order with natural alignment; strings and
// lists follow the rules of KPRecordsXdr.h.

#include <cstddef>
#include <cstdint>

#include "snapmodel/wire/KPRecordsXdr.h"
#include "snapmodel/wire/PlatformEnums.h"

struct KPVolumeXdr {
    uint32_t MsgVer;
    int32_t VolumeId;
    uint32_t SourceClientId;
    uint32_t MountHostId;
    uint32_t VornelId;
    int64_t JobId;
    int64_t ArchFileId;
    uint32_t CopyId;
    uint32_t AppId;
    uint32_t AppTypeId;
    uint32_t PruneFlags;
    uint64_t VolumeFlags;
    uint32_t VolumeStatus;
    uint32_t VolumeStatusUpdateTime;
    uint32_t MountStatus;
    uint32_t MountStatusUpdateTime;
    uint32_t LogicalUnmountTime;
    uint32_t CreationTime;
    uint32_t RetryCount;
    int32_t UxDevMode;
    int32_t UxUserId;
    int32_t UxGroupId;
    uint32_t SnapSource;
    uint32_t MountProxyId;
    MMSMRemoteOpType RemoteOp;  // 32-bit enumeration
    MMSMRemoteOpStatus RemoteOpStatus;
    uint32_t VmHostId;
    int64_t RecoveryPointId;
    uint32_t OriginClientId;
    uint64_t MountPathFlag;
    char* SourcePath;
    char* MountPath;
    char* SourceGUID;
    char* MountGUID;
    char* SourceDevice;
    char* MountDevice;
    char* MountOptions;
    char* ShadowSetId;
    char* ShadowCopyId;
    char* RepBasePath;
    char* RepRelativePath;
    char* OriginSourcePath;
    int32_t IsValidArchFile;
    int32_t IsReserved;
    uint32_t OpCompleted;
    uint32_t UnmountMode;
    uint32_t DbOpMode;
    char* RPMountPath;
    char* UnmountedPath;
    int32_t OriVolumeId;
    uint32_t PartitionNum;
    uint64_t UsedSpace;
    uint64_t TotalSpace;
    uint32_t PseudoClientId;
    uint64_t MountFlags;
    uint32_t ExpireTime;
    int64_t GroupingId;
    int64_t MntJobId;
    KPStatusXdr Status;
    KPExtendedFieldsXdr ExtendedFields;  // not used: the volume's extended fields do not travel
};

struct KPSnapXdr {
    uint32_t MsgVer;
    int32_t SnapId;
    uint32_t EngineId;
    uint32_t OriginalEngineId;
    int32_t ArrayNum;
    int64_t GroupId;
    int32_t SnapType;
    uint64_t SnapFlags;
    uint32_t PruneFlags;
    uint32_t SnapStatus;
    uint32_t SnapStatusUpdateTime;
    uint32_t CreationTime;
    uint64_t ReplicationStatus;
    uint32_t DeviceEntryType;
    uint32_t ConnectionType;
    char* SnapSourceDevice;
    char* SnapDevice;
    char* ShadowCopyId;
    char* UniqueIdentifier;
    char* SourceIdentifier;
    char* TargetIdentifier;
    uint64_t SnapAged;
    uint32_t DbOpMode;
    uint32_t UnmapMode;
    int32_t OriSnapId;
    char* ArraySrcDev;
    char* ArrayTgtDev;
    KPStatusXdr Status;
    KPExtendedFieldsXdr ExtendedFields;  // not used
};

struct KPMetaDataXdr {
    uint32_t MsgVer;
    int32_t MetaDataId;
    uint32_t MetaDataType;
    uint32_t RefType;
    int32_t RefId;
    uint32_t PruneFlags;
    char* MetaData;
    char Spare1[16];  // reserved, always zero; plain bytes
    uint32_t DbOpMode;
    char Spare2[16];  // reserved, always zero; plain bytes
    int32_t OriMetaDataId;
    KPStatusXdr Status;
    KPExtendedFieldsXdr ExtendedFields;  // not used
};

struct KPMapXdr {
    uint32_t MsgVer;
    int32_t MapId;
    int32_t VolumeId;
    int32_t SnapId;
    int32_t MetaDataId;
    int64_t GroupId;
    uint32_t PruneFlags;
    uint32_t DbOpMode;
    uint64_t Flags;
    uint32_t GroupType;
    int32_t OriMapId;
    int32_t OriVolumeId;
    int32_t OriSnapId;
    int32_t OriMetaDataId;
    KPExtendedFieldsXdr ExtendedFields;  // not used
};

struct KPArrayXdr {
    uint32_t MsgVer;
    int32_t ArrayNum;
    uint32_t EngineId;
    uint32_t HostPortNumber;
    uint64_t HostFlags;
    uint32_t HostStatus;
    uint32_t HostOption;
    uint32_t SourceId;
    char* VendorName;
    char* ArrayId;
    char* HostIP;
    char* HostName;
    char* UserName;
    char* Password;
    char* Description;
    char* EngineName;
    char* DeviceGroupName;
    uint32_t CreateTime;
    uint32_t ModifyTime;
    uint32_t ClientId;
    uint32_t SoftState;
    uint32_t IsEnabled;
    uint32_t IsActive;
    uint32_t BrokenCode;
    uint32_t ReasonCode;
    uint64_t Flags;
    int64_t GroupingId;
    KPConfigsXdr Configs;  // not used: the configuration store does not travel here
    KPStatusXdr Status;
    KPExtendedFieldsXdr ExtendedFields;
};

struct KPEngineXdr {
    uint32_t MsgVer;
    uint32_t EngineId;
    char* VendorName;
    char* EngineName;
    char* EngineDLL;
    char* Version;
    char* ExePath;
    uint64_t Capabilities;
    uint64_t EngineFlags;
    uint32_t EngineType;
    uint32_t MountCacheExpiryInterval;
    uint32_t MountStatusUpdateExpiryInterval;
    uint32_t VendorId;
    KPExtendedFieldsXdr ExtendedFields;  // not used
    char* SCSIVendorName;
    char* ProductName;
    char* VPDPages;
};

// Wire structure of the core request container.  Nothing of the container
// travels in it; the converter only zero-fills it, so it holds just the two
// header halves, which own no memory.
struct KPVolSnapXdr {
    KPVolSnapBasicXdr BasicInfo;
    KPVolSnapExtdXdr ExtdInfo;
};

struct KPTestCloneDetailsXdr {
    int64_t Id;
    int64_t OpJobId;
    // 64-bit slots carrying 32-bit unsigned values, zero-extended.
    uint64_t SourceClientId;
    uint64_t SourceInstanceId;
    uint64_t SourceSubClientId;
    uint64_t TargetClientId;
    uint64_t TargetInstanceId;
    uint64_t TargetSubClientId;
    int64_t ParentJobId;
    int64_t SrcEntityType;
    char* SourceEntityName;
    int64_t TgtEntityType;
    char* TargetEntityName;
    uint64_t CreateTime;
    uint64_t DeleteTime;
    uint64_t ModifyTime;
    uint64_t LastAlertTime;
    uint64_t OpStatus;
    uint64_t ReasonCode;
    char* StatusMsg;
    int64_t ParentId;
    uint32_t UserId;
    uint64_t Flags;
    KPStatusXdr Status;
    KPExtendedFieldsXdr ExtendedFields;
};

struct KPVolMountRsrvXdr {
    int32_t VolumeId;
    int32_t MountVolumeId;
    char Spare[8];  // reserved, always zero; plain bytes
    KPExtendedFieldsXdr ExtendedFields;
};

struct MM_KPArrayControllerXdr {
    int32_t ArrayControllerId;
    int32_t ControlHostId;
    int32_t ClientId;
    int32_t AssocId;
    int32_t AssocType;
    int32_t Options;
    int32_t Flags;
    char* ClientName;
    KPStatusXdr Status;
    KPExtendedFieldsXdr ExtendedFields;
};

#endif
