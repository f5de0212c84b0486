#ifndef SNAPMODEL_WIRE_MM_SMVOLSNAPINFO_H
#define SNAPMODEL_WIRE_MM_SMVOLSNAPINFO_H

// The two container wire forms of an SM request: six counted entity lists,
// the 24 header words, the error text, the reserve values and (second form)
// the embedded array inventory.
//
// Plain structures of the messaging layer; lists in its usual form
//     struct { uint32_t X_len; Elem* X_val; } X;
// strings are owned NUL-terminated heap copies (null for the empty text).

#include <cstddef>
#include <cstdint>

#include "snapmodel/wire/MM_SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMHostEngine.h"
#include "snapmodel/wire/MM_SMInventory.h"
#include "snapmodel/wire/MM_SMVolSnapEntities.h"

struct MM_SMVolSnapInfo {
    struct {
        uint32_t VolumeList_len;
        MM_SMVolumeInfo* VolumeList_val;
    } VolumeList;
    struct {
        uint32_t SnapList_len;
        MM_SMSnapInfo* SnapList_val;
    } SnapList;
    struct {
        uint32_t MetaDataList_len;
        MM_SMMetaDataInfo* MetaDataList_val;
    } MetaDataList;
    struct {
        uint32_t VolSnapMapList_len;
        MM_SMVolSnapMapInfo* VolSnapMapList_val;
    } VolSnapMapList;
    struct {
        uint32_t ControlHostList_len;
        MM_SMControlHostInfo* ControlHostList_val;
    } ControlHostList;
    struct {
        uint32_t SnapShotEngineList_len;
        MM_SMSnapShotEngineInfo* SnapShotEngineList_val;
    } SnapShotEngineList;
    int32_t JobId;
    int32_t SnapJobId;
    int32_t VornelId;
    int32_t ArchFileId;
    int32_t SMVolumeId;
    int32_t SourceClientId;
    int32_t MountHostId;
    int32_t MountProxyId;
    int32_t SnapShotEngineId;
    int32_t BackupSetId;
    int32_t RecoveryPointId;
    int32_t CopyParam;
    int32_t CopyParamType;
    int32_t OpSource;
    int32_t OpMode;
    int32_t SnapOpType;
    int32_t SnapActionFlags;  // bits 0 to 30; higher bits travel as metadata
    int32_t RetrieveValidFlags;
    int32_t HopCount;
    int32_t OpFlags;
    int32_t OpExecModule;
    int32_t RequestId;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char* ReserveFieldStr;
};

// Second form: second element forms of snapshots and control hosts, and the
// array inventory at the end.
struct MM_SMVolSnapInfo2 {
    struct {
        uint32_t VolumeList_len;
        MM_SMVolumeInfo* VolumeList_val;
    } VolumeList;
    struct {
        uint32_t SnapList_len;
        MM_SMSnapInfo2* SnapList_val;
    } SnapList;
    struct {
        uint32_t MetaDataList_len;
        MM_SMMetaDataInfo* MetaDataList_val;
    } MetaDataList;
    struct {
        uint32_t VolSnapMapList_len;
        MM_SMVolSnapMapInfo* VolSnapMapList_val;
    } VolSnapMapList;
    struct {
        uint32_t ControlHostList_len;
        MM_SMControlHostInfo2* ControlHostList_val;
    } ControlHostList;
    struct {
        uint32_t SnapShotEngineList_len;
        MM_SMSnapShotEngineInfo* SnapShotEngineList_val;
    } SnapShotEngineList;
    int32_t JobId;
    int32_t SnapJobId;
    int32_t VornelId;
    int32_t ArchFileId;
    int32_t SMVolumeId;
    int32_t SourceClientId;
    int32_t MountHostId;
    int32_t MountProxyId;
    int32_t SnapShotEngineId;
    int32_t BackupSetId;
    int32_t RecoveryPointId;
    int32_t CopyParam;
    int32_t CopyParamType;
    int32_t OpSource;
    int32_t OpMode;
    int32_t SnapOpType;
    int32_t SnapActionFlags;  // bits 0 to 30
    int32_t RetrieveValidFlags;
    int32_t HopCount;
    int32_t OpFlags;
    int32_t OpExecModule;
    int32_t RequestId;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char ReservePad[8];  // never written (zero after a fill) and never read
    char* ReserveFieldStr;
    MM_SMVolSnapArrayInfo ArrayInfo;
};

#if defined(__LP64__) || defined(_LP64)
static_assert(sizeof(MM_SMVolSnapInfo) == 224, "MM_SMVolSnapInfo is 224 bytes");
static_assert(offsetof(MM_SMVolSnapInfo, SnapShotEngineList.SnapShotEngineList_val) == 88, "engine array at byte 88");
static_assert(offsetof(MM_SMVolSnapInfo, JobId) == 96, "header starts at byte 96");
static_assert(offsetof(MM_SMVolSnapInfo, SnapActionFlags) == 160, "action flags at byte 160");
static_assert(offsetof(MM_SMVolSnapInfo, ErrorString) == 192, "error text at byte 192");
static_assert(offsetof(MM_SMVolSnapInfo, ReserveFieldStr) == 216, "reserve text at byte 216");
static_assert(sizeof(MM_SMVolSnapInfo2) == 352, "MM_SMVolSnapInfo2 is 352 bytes");
static_assert(offsetof(MM_SMVolSnapInfo2, ErrorString) == 192, "error text at byte 192");
static_assert(offsetof(MM_SMVolSnapInfo2, ReservePad) == 216, "pad at byte 216");
static_assert(offsetof(MM_SMVolSnapInfo2, ReserveFieldStr) == 224, "reserve text at byte 224");
static_assert(offsetof(MM_SMVolSnapInfo2, ArrayInfo) == 232, "array inventory at byte 232");
#endif

#endif
