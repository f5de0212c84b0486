/*
 * Declares the array-inventory structures and the container that groups them, and checks at
 * compile time that every member sits at the byte offset the peers read on 64-bit targets. The
 * container holds five independent owned arrays (LUNs, array volumes, storage pools, arrays and
 * mount-path maps) plus its own status, error and reserve slots. No element points to another, so
 * any link between entries can only run through numeric fields such as ArrayVolumeId,
 * StoragePoolId and LunId. None of these types has a constructor, so a default-initialised
 * instance holds indeterminate values and must be zeroed or filled completely before its texts or
 * arrays are freed.
 */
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

// Eight 32-bit state numbers fill bytes 0 to 31, so the two 64-bit space counts start 8-aligned at
// 32; unlike the pool and the volume, an array has no used-space count.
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
    // The ten owned texts from ArrayName to Properties occupy bytes 48 to 127 with no gaps between
    // them.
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
    // OrigVornelId is a lone 32-bit value between pointers, so 4 bytes of padding follow it and
    // GUID sits at 136; the pool, volume and LUN repeat this pattern.
    int32_t OrigVornelId;
    char* GUID;
    // The four inventory element types spell these ReservedField and ReservedFieldStr, while the
    // mount-path map and the container use ReserveField and ReserveFieldStr.
    int32_t ReservedField1;
    int32_t ReservedField2;
    int32_t ReservedField3;
    int32_t ReservedField4;
    char* ReservedFieldStr;
};

// A pool adds UsedSpaceMB and a 64-bit VolumeCount, so its four 64-bit counts fill bytes 32 to 63.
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
    // Type is 32-bit and is followed by 4 bytes of padding, which places Name at 72.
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

// StoragePoolId makes nine 32-bit numbers (bytes 0 to 35), so 4 bytes of padding precede
// TotalSpaceMB at 40, and with four texts the volume reaches OrigVornelId at 96 just as the pool
// does.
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

// A LUN has ArrayVolumeId and no ClientId, so eight 32-bit numbers precede the space counts again
// and the three 64-bit counts fill bytes 32 to 55.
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
    // Type sits between Name and Path, so 4 bytes of padding follow it and Path lands at 72.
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

// Four ids take bytes 0 to 15 and MountPath is the one owned text; the five 32-bit values from
// Flags to ReserveField4 fill bytes 24 to 43, leaving 4 bytes of padding before ReserveFieldStr at
// 48.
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
    // Each list takes 16 bytes: a 32-bit count, 4 bytes of padding and an 8-byte array pointer, so
    // the five lists fill bytes 0 to 79; their order differs from the order the element types are
    // declared in and is fixed by the asserts below.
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
    // Status and ErrorCode share the word at 80, so ErrorString is 8-aligned at 88, and the four
    // reserve numbers then fill bytes 96 to 111 without padding.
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
// Every slot at the byte the peers expect.
#define SNAPMODEL_WIRE_AT(S, F, OFF) static_assert(offsetof(S, F) == OFF, #S "." #F " at byte " #OFF)
// The size check and the per-member checks catch different mistakes: swapping two members of equal
// size keeps the size but moves an offset, and a widened member can keep every offset yet change
// the size.
static_assert(sizeof(MM_SMArrayInfo) == 168, "MM_SMArrayInfo is 168 bytes");
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, Id, 0);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ClientId, 4);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, SoftState, 8);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, IsEnabled, 12);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, IsActive, 16);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, BrokenCode, 20);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ReasonCode, 24);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, Flags, 28);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, TotalSpaceMB, 32);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, FreeSpaceMB, 40);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ArrayName, 48);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, LoginName, 56);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, LoginPassword, 64);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, UniqueId, 72);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, SerialNumber, 80);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ProductOSVersion, 88);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ProductFirmwareVersion, 96);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ProductModel, 104);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, AdminConsole, 112);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, Properties, 120);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, OrigVornelId, 128);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, GUID, 136);
// The four reserve numbers at 144 to 159 keep ReservedFieldStr at 160 and the array at 168 bytes
// with no tail padding.
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ReservedField1, 144);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ReservedField2, 148);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ReservedField3, 152);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ReservedField4, 156);
SNAPMODEL_WIRE_AT(MM_SMArrayInfo, ReservedFieldStr, 160);

// Pool and volume both total 136 bytes: the pool's extra 64-bit count and padded Type take the
// same span as the volume's extra id, padding and text.
static_assert(sizeof(MM_SMStoragePoolInfo) == 136, "MM_SMStoragePoolInfo is 136 bytes");
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, Id, 0);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, ClientId, 4);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, SoftState, 8);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, IsEnabled, 12);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, IsActive, 16);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, BrokenCode, 20);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, ReasonCode, 24);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, Flags, 28);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, TotalSpaceMB, 32);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, UsedSpaceMB, 40);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, FreeSpaceMB, 48);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, VolumeCount, 56);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, Type, 64);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, Name, 72);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, UniqueId, 80);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, Properties, 88);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, OrigVornelId, 96);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, GUID, 104);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, ReservedField1, 112);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, ReservedField2, 116);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, ReservedField3, 120);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, ReservedField4, 124);
SNAPMODEL_WIRE_AT(MM_SMStoragePoolInfo, ReservedFieldStr, 128);

static_assert(sizeof(MM_SMArrayVolumeInfo) == 136, "MM_SMArrayVolumeInfo is 136 bytes");
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, Id, 0);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, ClientId, 4);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, StoragePoolId, 8);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, SoftState, 12);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, IsEnabled, 16);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, IsActive, 20);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, BrokenCode, 24);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, ReasonCode, 28);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, Flags, 32);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, TotalSpaceMB, 40);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, UsedSpaceMB, 48);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, FreeSpaceMB, 56);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, Name, 64);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, Path, 72);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, UniqueId, 80);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, Properties, 88);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, OrigVornelId, 96);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, GUID, 104);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, ReservedField1, 112);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, ReservedField2, 116);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, ReservedField3, 120);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, ReservedField4, 124);
SNAPMODEL_WIRE_AT(MM_SMArrayVolumeInfo, ReservedFieldStr, 128);

static_assert(sizeof(MM_SMLUNInfo) == 144, "MM_SMLUNInfo is 144 bytes");
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, Id, 0);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, ArrayVolumeId, 4);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, SoftState, 8);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, IsEnabled, 12);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, IsActive, 16);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, BrokenCode, 20);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, ReasonCode, 24);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, Flags, 28);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, TotalSpaceBytes, 32);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, UsedSpaceBytes, 40);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, FreeSpaceBytes, 48);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, Name, 56);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, Type, 64);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, Path, 72);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, Description, 80);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, UniqueId, 88);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, Properties, 96);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, OrigVornelId, 104);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, GUID, 112);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, ReservedField1, 120);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, ReservedField2, 124);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, ReservedField3, 128);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, ReservedField4, 132);
SNAPMODEL_WIRE_AT(MM_SMLUNInfo, ReservedFieldStr, 136);

// The 4 bytes of padding after ReserveField4 are counted in these 56 bytes; without them
// ReserveFieldStr would sit misaligned at 44.
static_assert(sizeof(MM_SMArrayMountPathMap) == 56, "MM_SMArrayMountPathMap is 56 bytes");
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, Id, 0);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, ArrayVolumeId, 4);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, LunId, 8);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, MountPathId, 12);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, MountPath, 16);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, Flags, 24);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, ReserveField1, 28);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, ReserveField2, 32);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, ReserveField3, 36);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, ReserveField4, 40);
SNAPMODEL_WIRE_AT(MM_SMArrayMountPathMap, ReserveFieldStr, 48);

// 120 bytes are five 16-byte lists (0 to 79), status, error code and error text (80 to 95), and
// the reserve block (96 to 119).
static_assert(sizeof(MM_SMVolSnapArrayInfo) == 120, "MM_SMVolSnapArrayInfo is 120 bytes");
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, LUNList.LUNList_len, 0);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, LUNList.LUNList_val, 8);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ArrayVolumeList.ArrayVolumeList_len, 16);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ArrayVolumeList.ArrayVolumeList_val, 24);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, StoragePoolList.StoragePoolList_len, 32);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, StoragePoolList.StoragePoolList_val, 40);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ArrayList.ArrayList_len, 48);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ArrayList.ArrayList_val, 56);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, MountPathList.MountPathList_len, 64);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, MountPathList.MountPathList_val, 72);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, Status, 80);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ErrorCode, 84);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ErrorString, 88);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ReserveField1, 96);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ReserveField2, 100);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ReserveField3, 104);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ReserveField4, 108);
SNAPMODEL_WIRE_AT(MM_SMVolSnapArrayInfo, ReserveFieldStr, 112);
#undef SNAPMODEL_WIRE_AT
#endif

#endif
