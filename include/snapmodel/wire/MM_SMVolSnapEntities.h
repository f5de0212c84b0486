/*
 * Element records for the counted entity lists of an SM request, each a flat run of 32-bit numbers
 * and owned text pointers with no constructors. Their members are therefore indeterminate until
 * set. MM_SMVolumeInfo and MM_SMSnapInfo carry flag words wider than 31 bits by keeping bits 0 to
 * 30 in the flag slot and borrowing another int32 slot for bits 31 to 62. The LP64-only
 * static_asserts fix each size and the offsets where padding first appears.
 */
#ifndef SNAPMODEL_WIRE_MM_SMVOLSNAPENTITIES_H
#define SNAPMODEL_WIRE_MM_SMVOLSNAPENTITIES_H

// Wire structures of the SM volume, snapshot, metadata and map entries.
//
// Plain structures of the platform's message definitions: numbers are carried
// as signed 32-bit slots, texts as owned NUL-terminated strings (null for the
// empty text).  The layouts below are those of the 64-bit targets the peers
// are built for; the static_asserts keep them there.

#include <cstddef>
#include <cstdint>

// The 29 numbers before SourcePath take 116 bytes, so four padding bytes precede the first pointer
// at 120.
struct MM_SMVolumeInfo {
    int32_t SMVolumeId;
    int32_t SourceClientId;
    int32_t MountHostId;
    int32_t VornelId;
    int32_t JobId;
    int32_t ArchFileId;
    int32_t CopyId;
    int32_t AppId;
    int32_t AppTypeId;
    int32_t PruneFlags;
    int32_t VolumeFlags;  // bits 0 to 30; bits 31 to 62 travel in ReserveField4
    int32_t VolumeStatus;
    int32_t VolumeStatusUpdateTime;
    int32_t MountStatus;
    int32_t MountStatusUpdateTime;
    int32_t LogicalUnmountTime;
    int32_t CreationTime;
    int32_t RetryCount;
    int32_t DevMode;
    int32_t UserId;
    int32_t GroupId;
    int32_t SnapSource;
    int32_t MountProxyId;
    int32_t RemoteOp;
    int32_t RemoteOpStatus;
    int32_t VmHostId;
    int32_t RecoveryPointId;
    int32_t OriginClientId;
    int32_t MountPathFlag;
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
    // IsValidArchFile to DbOpMode fill bytes 216 to 235, and four padding bytes follow before
    // RPMountPath at 240.
    int32_t IsValidArchFile;
    int32_t IsReserved;
    int32_t OpCompleted;
    int32_t UnmountMode;
    int32_t DbOpMode;
    char* RPMountPath;
    char* UnmountedPath;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    // Bit 31 of the full flag word becomes bit 0 here, and bit 62 becomes bit 31, the sign bit.
    // This slot therefore reads negative whenever bit 62 is set.
    int32_t ReserveField4;  // borrowed: VolumeFlags bits 31 to 62
    char* ReserveFieldStr;
};

// Thirteen numbers end at byte 52, and four padding bytes put SnapSourceDevice at 56. ErrorCode at
// 120 is likewise followed by padding before ErrorString at 128.
struct MM_SMSnapInfo {
    int32_t SMSnapId;
    int32_t SnapShotEngineId;
    int32_t OriginalSnapEngineId;
    int32_t ControlHostId;
    int32_t GroupId;
    int32_t SnapFlags;  // bits 0 to 30; bits 31 to 62 travel in DeviceEntryType
    int32_t PruneFlags;
    int32_t SnapStatus;
    int32_t SnapStatusUpdateTime;
    int32_t CreationTime;
    int32_t RetryCount;
    // As in MM_SMVolumeInfo, bit 62 of the full snapshot flag word becomes this slot's sign bit.
    int32_t DeviceEntryType;  // borrowed: SnapFlags bits 31 to 62
    int32_t ConnectionType;
    char* SnapSourceDevice;
    char* SnapDevice;
    char* ShadowCopyId;
    char* UniqueIdentifier;
    char* SourceIdentifier;
    char* TargetIdentifier;
    int32_t SnapAged;
    int32_t DbOpMode;
    int32_t UnmapMode;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char* ReserveFieldStr;
};

// The layout matches MM_SMSnapInfo up to the identifier texts. The inserted ArrayVolumeId, LunId
// and UsedSpaceBytes at bytes 104 to 119 shift every later member by 16 and grow the size from 160
// to 176.
struct MM_SMSnapInfo2 {
    int32_t SMSnapId;
    int32_t SnapShotEngineId;
    int32_t OriginalSnapEngineId;
    int32_t ControlHostId;
    int32_t GroupId;
    int32_t SnapFlags;  // low 32 bits of SnapFlags
    int32_t PruneFlags;
    int32_t SnapStatus;
    int32_t SnapStatusUpdateTime;
    int32_t CreationTime;
    int32_t RetryCount;
    int32_t DeviceEntryType;
    int32_t ConnectionType;
    char* SnapSourceDevice;
    char* SnapDevice;
    char* ShadowCopyId;
    char* UniqueIdentifier;
    char* SourceIdentifier;
    char* TargetIdentifier;
    int32_t ArrayVolumeId;
    int32_t LunId;
    int64_t UsedSpaceBytes;
    int32_t SnapAged;
    int32_t DbOpMode;
    int32_t UnmapMode;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char* ReserveFieldStr;
};

// Five numbers end at byte 20 and padding puts MetaData at 24. ReserveField4 at 48 is followed by
// four padding bytes before ReserveFieldStr at 56.
struct MM_SMMetaDataInfo {
    int32_t MetaDataId;
    int32_t MetaDataType;
    int32_t RefType;
    int32_t RefId;
    int32_t PruneFlags;
    char* MetaData;
    int32_t DbOpMode;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char* ReserveFieldStr;
};

// Eleven numbers take 44 bytes, and padding puts ReserveFieldStr at 48 for 56 bytes in all. Only
// the size is asserted.
struct MM_SMVolSnapMapInfo {
    int32_t SMVolSnapMapId;
    int32_t SMVolumeId;
    int32_t SMSnapId;
    int32_t MetaDataId;
    int32_t GroupId;
    int32_t PruneFlags;
    int32_t DbOpMode;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char* ReserveFieldStr;
};

#if defined(__LP64__) || defined(_LP64)
static_assert(sizeof(MM_SMVolumeInfo) == 296, "MM_SMVolumeInfo is 296 bytes");
static_assert(offsetof(MM_SMVolumeInfo, SourcePath) == 120, "volume texts start at byte 120");
static_assert(offsetof(MM_SMVolumeInfo, ReserveFieldStr) == 288, "volume reserve text at byte 288");
static_assert(sizeof(MM_SMSnapInfo) == 160, "MM_SMSnapInfo is 160 bytes");
static_assert(offsetof(MM_SMSnapInfo, SnapFlags) == 20, "snapshot flags at byte 20");
static_assert(offsetof(MM_SMSnapInfo, ConnectionType) == 48, "connection type at byte 48");
static_assert(offsetof(MM_SMSnapInfo, SnapSourceDevice) == 56, "snapshot texts start at byte 56");
static_assert(offsetof(MM_SMSnapInfo, ReserveFieldStr) == 152, "snapshot reserve text at byte 152");
static_assert(sizeof(MM_SMSnapInfo2) == 176, "MM_SMSnapInfo2 is 176 bytes");
static_assert(offsetof(MM_SMSnapInfo2, SnapFlags) == 20, "snapshot flags at byte 20");
static_assert(offsetof(MM_SMSnapInfo2, ArrayVolumeId) == 104, "array volume id at byte 104");
static_assert(offsetof(MM_SMSnapInfo2, UsedSpaceBytes) == 112, "UsedSpaceBytes at byte 112");
static_assert(offsetof(MM_SMSnapInfo2, ReserveFieldStr) == 168, "snapshot reserve text at byte 168");
static_assert(sizeof(MM_SMMetaDataInfo) == 64, "MM_SMMetaDataInfo is 64 bytes");
static_assert(offsetof(MM_SMMetaDataInfo, MetaData) == 24, "metadata text at byte 24");
static_assert(offsetof(MM_SMMetaDataInfo, DbOpMode) == 32, "metadata DbOpMode at byte 32");
static_assert(offsetof(MM_SMMetaDataInfo, ReserveField1) == 36, "metadata ReserveField1 at byte 36");
static_assert(offsetof(MM_SMMetaDataInfo, ReserveFieldStr) == 56, "metadata reserve text at byte 56");
static_assert(sizeof(MM_SMVolSnapMapInfo) == 56, "MM_SMVolSnapMapInfo is 56 bytes");
#endif

#endif
