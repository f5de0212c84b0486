#ifndef SNAPMODEL_WIRE_MM_SMINVENTORY_H
#define SNAPMODEL_WIRE_MM_SMINVENTORY_H

// Wire structures of the array inventory: storage arrays, storage pools,
// array volumes, LUNs, mount paths and the inventory container that the
// second form of an SM request embeds at its end.
//
// Plain structures of the platform's message definitions; strings are owned
// NUL-terminated heap copies (null for the empty text); a list is an unsigned
// 32-bit count and an owned element array in the messaging layer's usual form
//     struct { uint32_t X_len; Elem* X_val; } X;
// Layouts of the 64-bit targets.

#include <cstddef>
#include <cstdint>

struct MM_SMArrayInfo {
    int32_t Id;
    int32_t ClientId;
    int32_t SoftState;
    int32_t IsEnabled;
    int32_t IsActive;
    int32_t BrokenCode;
    int32_t ReasonCode;
    int32_t Flags;
    int64_t TotalSpaceMB;
    int64_t FreeSpaceMB;
    char* ArrayName;
    char* LoginName;
    char* LoginPassword;
    char* UniqueId;
    char* SerialNumber;
    char* ProductOSVersion;
    char* ProductFirmwareVersion;
    char* ProductModel;
    char* AdminConsole;
    char* Properties;
    int32_t OrigVornelId;
    char* GUID;
    int32_t ReservedField1;
    int32_t ReservedField2;
    int32_t ReservedField3;
    int32_t ReservedField4;
    char* ReservedFieldStr;
};

struct MM_SMStoragePoolInfo {
    int32_t Id;
    int32_t ClientId;
    int32_t SoftState;
    int32_t IsEnabled;
    int32_t IsActive;
    int32_t BrokenCode;
    int32_t ReasonCode;
    int32_t Flags;
    int64_t TotalSpaceMB;
    int64_t UsedSpaceMB;
    int64_t FreeSpaceMB;
    int64_t VolumeCount;
    int32_t Type;
    char* Name;
    char* UniqueId;
    char* Properties;
    int32_t OrigVornelId;
    char* GUID;
    int32_t ReservedField1;
    int32_t ReservedField2;
    int32_t ReservedField3;
    int32_t ReservedField4;
    char* ReservedFieldStr;
};

struct MM_SMArrayVolumeInfo {
    int32_t Id;
    int32_t ClientId;
    int32_t StoragePoolId;
    int32_t SoftState;
    int32_t IsEnabled;
    int32_t IsActive;
    int32_t BrokenCode;
    int32_t ReasonCode;
    int32_t Flags;
    int64_t TotalSpaceMB;
    int64_t UsedSpaceMB;
    int64_t FreeSpaceMB;
    char* Name;
    char* Path;
    char* UniqueId;
    char* Properties;
    int32_t OrigVornelId;
    char* GUID;
    int32_t ReservedField1;
    int32_t ReservedField2;
    int32_t ReservedField3;
    int32_t ReservedField4;
    char* ReservedFieldStr;
};

struct MM_SMLUNInfo {
    int32_t Id;
    int32_t ArrayVolumeId;
    int32_t SoftState;
    int32_t IsEnabled;
    int32_t IsActive;
    int32_t BrokenCode;
    int32_t ReasonCode;
    int32_t Flags;
    int64_t TotalSpaceBytes;
    int64_t UsedSpaceBytes;
    int64_t FreeSpaceBytes;
    char* Name;
    int32_t Type;
    char* Path;
    char* Description;
    char* UniqueId;
    char* Properties;
    int32_t OrigVornelId;
    char* GUID;
    int32_t ReservedField1;
    int32_t ReservedField2;
    int32_t ReservedField3;
    int32_t ReservedField4;
    char* ReservedFieldStr;
};

struct MM_SMArrayMountPathMap {
    int32_t Id;
    int32_t ArrayVolumeId;
    int32_t LunId;
    int32_t MountPathId;
    char* MountPath;
    int32_t Flags;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char* ReserveFieldStr;
};

// The inventory container.
struct MM_SMVolSnapArrayInfo {
    struct {
        uint32_t LUNList_len;
        MM_SMLUNInfo* LUNList_val;
    } LUNList;
    struct {
        uint32_t ArrayVolumeList_len;
        MM_SMArrayVolumeInfo* ArrayVolumeList_val;
    } ArrayVolumeList;
    struct {
        uint32_t StoragePoolList_len;
        MM_SMStoragePoolInfo* StoragePoolList_val;
    } StoragePoolList;
    struct {
        uint32_t ArrayList_len;
        MM_SMArrayInfo* ArrayList_val;
    } ArrayList;
    struct {
        uint32_t MountPathList_len;
        MM_SMArrayMountPathMap* MountPathList_val;
    } MountPathList;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char* ReserveFieldStr;
};

#if defined(__LP64__) || defined(_LP64)
static_assert(sizeof(MM_SMArrayInfo) == 168, "MM_SMArrayInfo is 168 bytes");
static_assert(offsetof(MM_SMArrayInfo, ArrayName) == 48, "array name at byte 48");
static_assert(offsetof(MM_SMArrayInfo, GUID) == 136, "array GUID at byte 136");
static_assert(offsetof(MM_SMArrayInfo, ReservedFieldStr) == 160, "array reserve text at byte 160");
static_assert(sizeof(MM_SMStoragePoolInfo) == 136, "MM_SMStoragePoolInfo is 136 bytes");
static_assert(offsetof(MM_SMStoragePoolInfo, Name) == 72, "pool name at byte 72");
static_assert(offsetof(MM_SMStoragePoolInfo, GUID) == 104, "pool GUID at byte 104");
static_assert(offsetof(MM_SMStoragePoolInfo, ReservedFieldStr) == 128, "pool reserve text at byte 128");
static_assert(sizeof(MM_SMArrayVolumeInfo) == 136, "MM_SMArrayVolumeInfo is 136 bytes");
static_assert(offsetof(MM_SMArrayVolumeInfo, Name) == 64, "volume name at byte 64");
static_assert(offsetof(MM_SMArrayVolumeInfo, GUID) == 104, "volume GUID at byte 104");
static_assert(offsetof(MM_SMArrayVolumeInfo, ReservedFieldStr) == 128, "volume reserve text at byte 128");
static_assert(sizeof(MM_SMLUNInfo) == 144, "MM_SMLUNInfo is 144 bytes");
static_assert(offsetof(MM_SMLUNInfo, Name) == 56, "LUN name at byte 56");
static_assert(offsetof(MM_SMLUNInfo, Path) == 72, "LUN path at byte 72");
static_assert(offsetof(MM_SMLUNInfo, GUID) == 112, "LUN GUID at byte 112");
static_assert(offsetof(MM_SMLUNInfo, ReservedFieldStr) == 136, "LUN reserve text at byte 136");
static_assert(sizeof(MM_SMArrayMountPathMap) == 56, "MM_SMArrayMountPathMap is 56 bytes");
static_assert(offsetof(MM_SMArrayMountPathMap, MountPath) == 16, "mount path at byte 16");
static_assert(offsetof(MM_SMArrayMountPathMap, ReserveFieldStr) == 48, "mount-path reserve text at byte 48");
static_assert(sizeof(MM_SMVolSnapArrayInfo) == 120, "MM_SMVolSnapArrayInfo is 120 bytes");
static_assert(offsetof(MM_SMVolSnapArrayInfo, ArrayList.ArrayList_val) == 56, "array list at byte 56");
static_assert(offsetof(MM_SMVolSnapArrayInfo, MountPathList.MountPathList_val) == 72, "mount-path list at byte 72");
static_assert(offsetof(MM_SMVolSnapArrayInfo, ErrorString) == 88, "inventory error text at byte 88");
static_assert(offsetof(MM_SMVolSnapArrayInfo, ReserveFieldStr) == 112, "inventory reserve text at byte 112");
#endif

#endif
