/*
 * Defines the in-memory form of storage-provisioning data as plain structures, and pins each one's
 * size and member offsets with static assertions, so a build whose layout differs from the
 * expected 64-bit one stops at compile time. A reserve block closes every other structure. Common
 * and parameter blocks head the request body MM_SProvInfo, which owns eight lists. One of those
 * lists is the root of a tree that runs from array family through array, storage pool and array
 * volume down to LUN. The message structures put that body, or the common and host blocks, behind
 * a response header or opaque leading bytes.
 */
#ifndef SNAPMODEL_WIRE_MM_SPROV_H
#define SNAPMODEL_WIRE_MM_SPROV_H

// Wire structures of the storage-provisioning records and of the messages
// that carry them.
//
// Plain structures with the natural alignment of a 64-bit target: an int32 at
// a multiple of 4, an int64 and a pointer at a multiple of 8.  Strings are
// NUL-terminated heap copies owned by the structure (null means empty); a list
// is a uint32 count followed by a pointer to an owned array of exactly count
// elements (count 0 and null when empty); the count starts a new 8-byte
// unit, so a list always takes 16 bytes.  A structure is empty (all zero) or
// filled by a record's fillXDRStruct, and is emptied again by the matching
// MMMsgSProvWrapper::freeXDRStruct overload.  The alignment gaps are left
// implicit; the fills zero the whole structure before writing it.

#include <cstddef>
#include <cstdint>

#include "snapmodel/wire/MMSResponseHdr.h"

// ---------------------------------------------------------------------------
// Shared blocks
// ---------------------------------------------------------------------------

struct MM_SProvReserve {
    int32_t ReserveField1;
    int64_t ReserveField2;
    char* ReserveFieldStr;
};
// 24 bytes: the int32 at 0 is followed by 4 gap bytes so the int64 can start at 8, and the string
// pointer fills 16 to 24. No tail padding is needed because 24 is already a multiple of 8.
static_assert(sizeof(MM_SProvReserve) == 24, "MM_SProvReserve is 24 bytes");
static_assert(offsetof(MM_SProvReserve, ReserveField1) == 0, "layout");
static_assert(offsetof(MM_SProvReserve, ReserveField2) == 8, "layout");
static_assert(offsetof(MM_SProvReserve, ReserveFieldStr) == 16, "layout");

// Laid out with no inner gaps: pointer 0 to 8, int64 8 to 16, the four int32 16 to 32, then the
// 8-aligned reserve block 32 to 56. Adding one more int32 anywhere before Reserve would push
// Reserve to 40 and the size to 64.
struct MM_SProvCommonInfo {
    char* Text;
    int64_t Number64;
    int32_t Number1;
    int32_t Number2;
    int32_t Number3;
    int32_t Flags;
    // Held by value, so its ReserveFieldStr belongs to this block: emptying a common block has to
    // free that string as well as Text.
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvCommonInfo) == 56, "MM_SProvCommonInfo is 56 bytes");
static_assert(offsetof(MM_SProvCommonInfo, Text) == 0, "layout");
static_assert(offsetof(MM_SProvCommonInfo, Number64) == 8, "layout");
static_assert(offsetof(MM_SProvCommonInfo, Number1) == 16, "layout");
static_assert(offsetof(MM_SProvCommonInfo, Number2) == 20, "layout");
static_assert(offsetof(MM_SProvCommonInfo, Number3) == 24, "layout");
static_assert(offsetof(MM_SProvCommonInfo, Flags) == 28, "layout");
static_assert(offsetof(MM_SProvCommonInfo, Reserve) == 32, "layout");

// Common fills 0 to 56, and ClientId with Number1 to Number3 fill 56 to 72, which leaves Number64
// on an 8-byte boundary at 72 with no gap. The ten int32 from Number4 to Number11 (ReservedSlot
// included) take 80 to 120, and Reserve ends the structure at 144.
struct MM_SProvParamInfo {
    MM_SProvCommonInfo Common;
    int32_t ClientId;
    int32_t Number1;
    int32_t Number2;
    int32_t Number3;
    int64_t Number64;
    int32_t Number4;
    int32_t Operation;
    // Not used by the records: a fill leaves it 0 and reading ignores it.
    int32_t ReservedSlot;
    // Number5 sits at 92 only because ReservedSlot holds 88 to 92. Dropping that slot would move
    // this and every later member up by 4 and fail the layout assertions.
    int32_t Number5;
    int32_t Number6;
    int32_t Number7;
    int32_t Number8;
    int32_t Number9;
    int32_t Number10;
    int32_t Number11;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvParamInfo) == 144, "MM_SProvParamInfo is 144 bytes");
static_assert(offsetof(MM_SProvParamInfo, Common) == 0, "layout");
static_assert(offsetof(MM_SProvParamInfo, ClientId) == 56, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number1) == 60, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number2) == 64, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number3) == 68, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number64) == 72, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number4) == 80, "layout");
static_assert(offsetof(MM_SProvParamInfo, Operation) == 84, "layout");
static_assert(offsetof(MM_SProvParamInfo, ReservedSlot) == 88, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number5) == 92, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number6) == 96, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number7) == 100, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number8) == 104, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number9) == 108, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number10) == 112, "layout");
static_assert(offsetof(MM_SProvParamInfo, Number11) == 116, "layout");
static_assert(offsetof(MM_SProvParamInfo, Reserve) == 120, "layout");

// ---------------------------------------------------------------------------
// Hosts, users, groups, clients, criteria, protocols, endpoints
// ---------------------------------------------------------------------------

struct MM_SProvHostInfo {
    int32_t Number1;
    int32_t Number2;
    int32_t Number3;
    int32_t Number4;
    int32_t Number5;
    int32_t Number6;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvHostInfo) == 64, "MM_SProvHostInfo is 64 bytes");
static_assert(offsetof(MM_SProvHostInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvHostInfo, Number2) == 4, "layout");
static_assert(offsetof(MM_SProvHostInfo, Number3) == 8, "layout");
static_assert(offsetof(MM_SProvHostInfo, Number4) == 12, "layout");
static_assert(offsetof(MM_SProvHostInfo, Number5) == 16, "layout");
static_assert(offsetof(MM_SProvHostInfo, Number6) == 20, "layout");
static_assert(offsetof(MM_SProvHostInfo, Status) == 24, "layout");
static_assert(offsetof(MM_SProvHostInfo, ErrorCode) == 28, "layout");
static_assert(offsetof(MM_SProvHostInfo, ErrorString) == 32, "layout");
static_assert(offsetof(MM_SProvHostInfo, Reserve) == 40, "layout");

// Each int32 is followed by 4 gap bytes: Number1 at 0 pads to Text at 8, and Number2 at 16 pads to
// Reserve at 24. So 8 of the 48 bytes are padding, and putting the two int32 side by side would
// change the layout.
struct MM_SProvUserInfo {
    int32_t Number1;
    char* Text;
    int32_t Number2;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvUserInfo) == 48, "MM_SProvUserInfo is 48 bytes");
static_assert(offsetof(MM_SProvUserInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvUserInfo, Text) == 8, "layout");
static_assert(offsetof(MM_SProvUserInfo, Number2) == 16, "layout");
static_assert(offsetof(MM_SProvUserInfo, Reserve) == 24, "layout");

// Same shape as the user; a structure of its own.
struct MM_SProvClientInfo {
    int32_t Number1;
    char* Text;
    int32_t Number2;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvClientInfo) == 48, "MM_SProvClientInfo is 48 bytes");
static_assert(offsetof(MM_SProvClientInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvClientInfo, Text) == 8, "layout");
static_assert(offsetof(MM_SProvClientInfo, Number2) == 16, "layout");
static_assert(offsetof(MM_SProvClientInfo, Reserve) == 24, "layout");

// Number3 occupies the 4 bytes that are padding in the user structure (20 to 24), so the extra
// field costs nothing and the size stays 48.
struct MM_SProvCriteriaInfo {
    int32_t Number1;
    char* Text;
    int32_t Number2;
    int32_t Number3;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvCriteriaInfo) == 48, "MM_SProvCriteriaInfo is 48 bytes");
static_assert(offsetof(MM_SProvCriteriaInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvCriteriaInfo, Text) == 8, "layout");
static_assert(offsetof(MM_SProvCriteriaInfo, Number2) == 16, "layout");
static_assert(offsetof(MM_SProvCriteriaInfo, Number3) == 20, "layout");
static_assert(offsetof(MM_SProvCriteriaInfo, Reserve) == 24, "layout");

// Same shape as the criteria; a structure of its own.
struct MM_SProvProtocolInfo {
    int32_t Number1;
    char* Text;
    int32_t Number2;
    int32_t Number3;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvProtocolInfo) == 48, "MM_SProvProtocolInfo is 48 bytes");
static_assert(offsetof(MM_SProvProtocolInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvProtocolInfo, Text) == 8, "layout");
static_assert(offsetof(MM_SProvProtocolInfo, Number2) == 16, "layout");
static_assert(offsetof(MM_SProvProtocolInfo, Number3) == 20, "layout");
static_assert(offsetof(MM_SProvProtocolInfo, Reserve) == 24, "layout");

// Number1 to Number3 fill 0 to 12, then 4 gap bytes put Text at 16. Number4 to Number6 run 24 to
// 36, and 4 more gap bytes put Reserve at 40, for 64 in all.
struct MM_SProvEndPointInfo {
    int32_t Number1;
    int32_t Number2;
    int32_t Number3;
    char* Text;
    int32_t Number4;
    int32_t Number5;
    int32_t Number6;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvEndPointInfo) == 64, "MM_SProvEndPointInfo is 64 bytes");
static_assert(offsetof(MM_SProvEndPointInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvEndPointInfo, Number2) == 4, "layout");
static_assert(offsetof(MM_SProvEndPointInfo, Number3) == 8, "layout");
static_assert(offsetof(MM_SProvEndPointInfo, Text) == 16, "layout");
static_assert(offsetof(MM_SProvEndPointInfo, Number4) == 24, "layout");
static_assert(offsetof(MM_SProvEndPointInfo, Number5) == 28, "layout");
static_assert(offsetof(MM_SProvEndPointInfo, Number6) == 32, "layout");
static_assert(offsetof(MM_SProvEndPointInfo, Reserve) == 40, "layout");

// Number2 ends at 20, the two user lists take 24 to 40 and 40 to 56, and Reserve ends the
// structure at 80. The two lists are separate element arrays, each owned by this group.
struct MM_SProvGroupInfo {
    int32_t Number1;
    char* Text;
    int32_t Number2;
    // Without alignas(8) the count would sit at 20, right after Number2, and the list would take
    // 12 bytes. The alignment moves it to 24 and the pointer to 32, as the assertions expect.
    alignas(8) uint32_t FirstUserListCount;
    // Each element owns its own Text and reserve string, so emptying a group has to walk both user
    // arrays element by element before freeing the arrays themselves.
    MM_SProvUserInfo* FirstUserList;
    alignas(8) uint32_t SecondUserListCount;
    MM_SProvUserInfo* SecondUserList;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvGroupInfo) == 80, "MM_SProvGroupInfo is 80 bytes");
static_assert(offsetof(MM_SProvGroupInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvGroupInfo, Text) == 8, "layout");
static_assert(offsetof(MM_SProvGroupInfo, Number2) == 16, "layout");
static_assert(offsetof(MM_SProvGroupInfo, FirstUserListCount) == 24, "layout");
static_assert(offsetof(MM_SProvGroupInfo, FirstUserList) == 32, "layout");
static_assert(offsetof(MM_SProvGroupInfo, SecondUserListCount) == 40, "layout");
static_assert(offsetof(MM_SProvGroupInfo, SecondUserList) == 48, "layout");
static_assert(offsetof(MM_SProvGroupInfo, Reserve) == 56, "layout");

// ---------------------------------------------------------------------------
// Array-family tree
// ---------------------------------------------------------------------------

struct MM_SProvMountLUNInfo {
    int32_t Number1;
    int32_t Number2;
    int32_t Number3;
    char* Text;
    int32_t Number4;
    int32_t Number5;
    int32_t Number6;
    int32_t Number7;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvMountLUNInfo) == 80, "MM_SProvMountLUNInfo is 80 bytes");
static_assert(offsetof(MM_SProvMountLUNInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, Number2) == 4, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, Number3) == 8, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, Text) == 16, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, Number4) == 24, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, Number5) == 28, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, Number6) == 32, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, Number7) == 36, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, Status) == 40, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, ErrorCode) == 44, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, ErrorString) == 48, "layout");
static_assert(offsetof(MM_SProvMountLUNInfo, Reserve) == 56, "layout");

// The nine int32 end at 36, and the embedded MountLUN needs 8-byte alignment, so 4 gap bytes put
// it at 40. It runs 80 bytes to 120, after which the Status trio and Reserve bring the total to
// 160.
struct MM_SProvLUNInfo {
    int32_t LUNId;
    int32_t Number1;
    int32_t Number2;
    int32_t Number3;
    int32_t Number4;
    int32_t Number5;
    int32_t Number6;
    int32_t Number7;
    int32_t Number8;
    // Embedded by value, not a list: every LUN carries exactly one mount block. That block's Text,
    // ErrorString and reserve string are owned through the LUN and must be freed when the LUN is
    // emptied.
    MM_SProvMountLUNInfo MountLUN;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvLUNInfo) == 160, "MM_SProvLUNInfo is 160 bytes");
static_assert(offsetof(MM_SProvLUNInfo, LUNId) == 0, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Number1) == 4, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Number2) == 8, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Number3) == 12, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Number4) == 16, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Number5) == 20, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Number6) == 24, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Number7) == 28, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Number8) == 32, "layout");
static_assert(offsetof(MM_SProvLUNInfo, MountLUN) == 40, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Status) == 120, "layout");
static_assert(offsetof(MM_SProvLUNInfo, ErrorCode) == 124, "layout");
static_assert(offsetof(MM_SProvLUNInfo, ErrorString) == 128, "layout");
static_assert(offsetof(MM_SProvLUNInfo, Reserve) == 136, "layout");

// The five int32 end at 20, the aligned count moves the LUN list to 24 to 40, the Status trio
// fills 40 to 56 and Reserve ends the structure at 80.
struct MM_SProvArrayVolumeInfo {
    int32_t Number1;
    int32_t Number2;
    int32_t Number3;
    int32_t Number4;
    int32_t Number5;
    alignas(8) uint32_t LUNListCount;
    // Each element is a 160-byte LUN, so a count of 3 means an owned array of 480 bytes, and each
    // element holds its own strings and mount block.
    MM_SProvLUNInfo* LUNList;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvArrayVolumeInfo) == 80, "MM_SProvArrayVolumeInfo is 80 bytes");
static_assert(offsetof(MM_SProvArrayVolumeInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, Number2) == 4, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, Number3) == 8, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, Number4) == 12, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, Number5) == 16, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, LUNListCount) == 24, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, LUNList) == 32, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, Status) == 40, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, ErrorCode) == 44, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, ErrorString) == 48, "layout");
static_assert(offsetof(MM_SProvArrayVolumeInfo, Reserve) == 56, "layout");

// Four int32 end exactly at 16, so here the count is naturally aligned, with the list at 16 to 32,
// the Status trio to 48 and Reserve to 72.
struct MM_SProvStoragePoolInfo {
    int32_t Number1;
    int32_t Number2;
    int32_t Number3;
    int32_t Number4;
    alignas(8) uint32_t ArrayVolumeListCount;
    // Elements are the 80-byte array-volume structures, each owning its own LUN array in turn.
    MM_SProvArrayVolumeInfo* ArrayVolumeList;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvStoragePoolInfo) == 72, "MM_SProvStoragePoolInfo is 72 bytes");
static_assert(offsetof(MM_SProvStoragePoolInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvStoragePoolInfo, Number2) == 4, "layout");
static_assert(offsetof(MM_SProvStoragePoolInfo, Number3) == 8, "layout");
static_assert(offsetof(MM_SProvStoragePoolInfo, Number4) == 12, "layout");
static_assert(offsetof(MM_SProvStoragePoolInfo, ArrayVolumeListCount) == 16, "layout");
static_assert(offsetof(MM_SProvStoragePoolInfo, ArrayVolumeList) == 24, "layout");
static_assert(offsetof(MM_SProvStoragePoolInfo, Status) == 32, "layout");
static_assert(offsetof(MM_SProvStoragePoolInfo, ErrorCode) == 36, "layout");
static_assert(offsetof(MM_SProvStoragePoolInfo, ErrorString) == 40, "layout");
static_assert(offsetof(MM_SProvStoragePoolInfo, Reserve) == 48, "layout");

// Number1, ReservedSlot, Number2 and Number3 fill 0 to 16, the pool list 16 to 32, the Status trio
// 32 to 48 and Reserve 48 to 72.
struct MM_SProvArrayInfo {
    int32_t Number1;
    // Not used by the records: a fill leaves it 0 and reading ignores it.
    int32_t ReservedSlot;
    // Sits at 8 only because ReservedSlot fills 4 to 8. Without it Number2, Number3 and the count
    // would each move up by 4.
    int32_t Number2;
    int32_t Number3;
    alignas(8) uint32_t StoragePoolListCount;
    MM_SProvStoragePoolInfo* StoragePoolList;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvArrayInfo) == 72, "MM_SProvArrayInfo is 72 bytes");
static_assert(offsetof(MM_SProvArrayInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvArrayInfo, ReservedSlot) == 4, "layout");
static_assert(offsetof(MM_SProvArrayInfo, Number2) == 8, "layout");
static_assert(offsetof(MM_SProvArrayInfo, Number3) == 12, "layout");
static_assert(offsetof(MM_SProvArrayInfo, StoragePoolListCount) == 16, "layout");
static_assert(offsetof(MM_SProvArrayInfo, StoragePoolList) == 24, "layout");
static_assert(offsetof(MM_SProvArrayInfo, Status) == 32, "layout");
static_assert(offsetof(MM_SProvArrayInfo, ErrorCode) == 36, "layout");
static_assert(offsetof(MM_SProvArrayInfo, ErrorString) == 40, "layout");
static_assert(offsetof(MM_SProvArrayInfo, Reserve) == 48, "layout");

// Number1 at 0 pads to Text1 at 8, Text2 is at 16, and Number2 to Number4 run 24 to 36. The list
// therefore needs the alignment below, then the Status trio takes 56 to 72 and Reserve 72 to 96.
struct MM_SProvArrayFamilyInfo {
    int32_t Number1;
    char* Text1;
    char* Text2;
    int32_t Number2;
    int32_t Number3;
    int32_t Number4;
    // Natural placement would be 36, right after Number4; alignas(8) moves the count to 40 and the
    // pointer to 48.
    alignas(8) uint32_t ArrayListCount;
    // The root of the owned tree. An element array holds the only pointers to the next level, so
    // emptying has to go depth-first: array, pool, volume, LUN and mount block are freed before
    // each enclosing array, or the inner blocks are lost.
    MM_SProvArrayInfo* ArrayList;
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvArrayFamilyInfo) == 96, "MM_SProvArrayFamilyInfo is 96 bytes");
static_assert(offsetof(MM_SProvArrayFamilyInfo, Number1) == 0, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, Text1) == 8, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, Text2) == 16, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, Number2) == 24, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, Number3) == 28, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, Number4) == 32, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, ArrayListCount) == 40, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, ArrayList) == 48, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, Status) == 56, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, ErrorCode) == 60, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, ErrorString) == 64, "layout");
static_assert(offsetof(MM_SProvArrayFamilyInfo, Reserve) == 72, "layout");

// ---------------------------------------------------------------------------
// The provisioning request
// ---------------------------------------------------------------------------

struct MM_SProvInfo {
    MM_SProvParamInfo Param;
    // Status and ErrorCode fill 144 to 152 exactly, so ErrorString needs no gap before 152.
    int32_t Status;
    int32_t ErrorCode;
    char* ErrorString;
    // Each list count here lands on a multiple of 8 anyway, since every list before it ends on
    // one. The alignas keeps that true if a member ahead of it changes.
    alignas(8) uint32_t GroupListCount;
    MM_SProvGroupInfo* GroupList;
    alignas(8) uint32_t ClientListCount;
    MM_SProvClientInfo* ClientList;
    alignas(8) uint32_t HostListCount;
    MM_SProvHostInfo* HostList;
    alignas(8) uint32_t CriteriaListCount;
    MM_SProvCriteriaInfo* CriteriaList;
    alignas(8) uint32_t ProtocolListCount;
    MM_SProvProtocolInfo* ProtocolList;
    alignas(8) uint32_t EndPointListCount;
    MM_SProvEndPointInfo* EndPointList;
    alignas(8) uint32_t ArrayFamilyListCount;
    MM_SProvArrayFamilyInfo* ArrayFamilyList;
    alignas(8) uint32_t LUNListCount;
    // A top-level list of the same 160-byte LUN structure that array volumes hold. It owns its own
    // array, apart from the LUNs inside the array-family tree.
    MM_SProvLUNInfo* LUNList;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvInfo) == 312, "MM_SProvInfo is 312 bytes");
static_assert(offsetof(MM_SProvInfo, Param) == 0, "layout");
static_assert(offsetof(MM_SProvInfo, Status) == 144, "layout");
static_assert(offsetof(MM_SProvInfo, ErrorCode) == 148, "layout");
static_assert(offsetof(MM_SProvInfo, ErrorString) == 152, "layout");
static_assert(offsetof(MM_SProvInfo, GroupListCount) == 160, "layout");
static_assert(offsetof(MM_SProvInfo, GroupList) == 168, "layout");
static_assert(offsetof(MM_SProvInfo, ClientListCount) == 176, "layout");
static_assert(offsetof(MM_SProvInfo, ClientList) == 184, "layout");
static_assert(offsetof(MM_SProvInfo, HostListCount) == 192, "layout");
static_assert(offsetof(MM_SProvInfo, HostList) == 200, "layout");
static_assert(offsetof(MM_SProvInfo, CriteriaListCount) == 208, "layout");
static_assert(offsetof(MM_SProvInfo, CriteriaList) == 216, "layout");
static_assert(offsetof(MM_SProvInfo, ProtocolListCount) == 224, "layout");
static_assert(offsetof(MM_SProvInfo, ProtocolList) == 232, "layout");
static_assert(offsetof(MM_SProvInfo, EndPointListCount) == 240, "layout");
static_assert(offsetof(MM_SProvInfo, EndPointList) == 248, "layout");
static_assert(offsetof(MM_SProvInfo, ArrayFamilyListCount) == 256, "layout");
static_assert(offsetof(MM_SProvInfo, ArrayFamilyList) == 264, "layout");
static_assert(offsetof(MM_SProvInfo, LUNListCount) == 272, "layout");
static_assert(offsetof(MM_SProvInfo, LUNList) == 280, "layout");
static_assert(offsetof(MM_SProvInfo, Reserve) == 288, "layout");

// ---------------------------------------------------------------------------
// Messages
//
// The library releases only the provisioning members of these structures
// (and the text of a response header).  The leading values of a request and
// the platform values in front of the body of the data-mover forms belong to
// the messaging layer; they are declared as opaque bytes and pass through
// untouched.
// ---------------------------------------------------------------------------

struct MM_SProvManageHostReq {
    // 32 opaque bytes, the same span the response header takes in the matching response, so Common
    // sits at 32 in both forms.
    unsigned char PlatformValues[32];
    MM_SProvCommonInfo Common;
    // Common ends at 88. These 8 bytes carry Host to 96, where its pointers are 8-aligned. Host
    // runs to 160 and Reserve to 184.
    unsigned char PlatformValues2[8];
    MM_SProvHostInfo Host;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvManageHostReq) == 184, "MM_SProvManageHostReq is 184 bytes");
static_assert(offsetof(MM_SProvManageHostReq, Common) == 32, "layout");
static_assert(offsetof(MM_SProvManageHostReq, PlatformValues2) == 88, "layout");
static_assert(offsetof(MM_SProvManageHostReq, Host) == 96, "layout");
static_assert(offsetof(MM_SProvManageHostReq, Reserve) == 160, "layout");

struct MM_SProvManageHostResp {
    // The header's text is owned here and is released with the provisioning members.
    MMSResponseHdr Hdr;
    MM_SProvCommonInfo Common;
    unsigned char PlatformValues2[8];
    MM_SProvHostInfo Host;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvManageHostResp) == 184, "MM_SProvManageHostResp is 184 bytes");
static_assert(offsetof(MM_SProvManageHostResp, Hdr) == 0, "layout");
static_assert(offsetof(MM_SProvManageHostResp, Common) == 32, "layout");
static_assert(offsetof(MM_SProvManageHostResp, PlatformValues2) == 88, "layout");
static_assert(offsetof(MM_SProvManageHostResp, Host) == 96, "layout");
static_assert(offsetof(MM_SProvManageHostResp, Reserve) == 160, "layout");

// The get-info, update-info and LUN-management messages share one shape: the
// leading values (or the response header), the request body and a reserve
// block.  Each is a structure of its own.

struct MM_SProvGetInfoReq {
    // 32 leading bytes plus the 312-byte body put Reserve at 344 and the total at 368.
    unsigned char PlatformValues[32];
    MM_SProvInfo Info;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvGetInfoReq) == 368, "MM_SProvGetInfoReq is 368 bytes");
static_assert(offsetof(MM_SProvGetInfoReq, Info) == 32, "layout");
static_assert(offsetof(MM_SProvGetInfoReq, Reserve) == 344, "layout");

// Same offsets as the request: header 0 to 32, body 32 to 344, Reserve to 368.
struct MM_SProvGetInfoResp {
    MMSResponseHdr Hdr;
    MM_SProvInfo Info;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvGetInfoResp) == 368, "MM_SProvGetInfoResp is 368 bytes");
static_assert(offsetof(MM_SProvGetInfoResp, Hdr) == 0, "layout");
static_assert(offsetof(MM_SProvGetInfoResp, Info) == 32, "layout");
static_assert(offsetof(MM_SProvGetInfoResp, Reserve) == 344, "layout");

struct MM_SProvUpdateInfoReq {
    unsigned char PlatformValues[32];
    MM_SProvInfo Info;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvUpdateInfoReq) == 368, "MM_SProvUpdateInfoReq is 368 bytes");
static_assert(offsetof(MM_SProvUpdateInfoReq, Info) == 32, "layout");
static_assert(offsetof(MM_SProvUpdateInfoReq, Reserve) == 344, "layout");

struct MM_SProvUpdateInfoResp {
    MMSResponseHdr Hdr;
    MM_SProvInfo Info;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvUpdateInfoResp) == 368, "MM_SProvUpdateInfoResp is 368 bytes");
static_assert(offsetof(MM_SProvUpdateInfoResp, Hdr) == 0, "layout");
static_assert(offsetof(MM_SProvUpdateInfoResp, Info) == 32, "layout");
static_assert(offsetof(MM_SProvUpdateInfoResp, Reserve) == 344, "layout");

// Same 368-byte shape as the get-info request.
struct MM_SProvManageLUNReq {
    unsigned char PlatformValues[32];
    MM_SProvInfo Info;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvManageLUNReq) == 368, "MM_SProvManageLUNReq is 368 bytes");
static_assert(offsetof(MM_SProvManageLUNReq, Info) == 32, "layout");
static_assert(offsetof(MM_SProvManageLUNReq, Reserve) == 344, "layout");

struct MM_SProvManageLUNResp {
    MMSResponseHdr Hdr;
    MM_SProvInfo Info;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvManageLUNResp) == 368, "MM_SProvManageLUNResp is 368 bytes");
static_assert(offsetof(MM_SProvManageLUNResp, Hdr) == 0, "layout");
static_assert(offsetof(MM_SProvManageLUNResp, Info) == 32, "layout");
static_assert(offsetof(MM_SProvManageLUNResp, Reserve) == 344, "layout");

// Data-mover form of the LUN-management request.
struct QDFNSProvManageLunReq {
    // 104 opaque bytes, a multiple of 8, keep the pointers in Info aligned. 104 plus 312 puts
    // Reserve at 416 and the total at 440.
    unsigned char PlatformValues[104];
    MM_SProvInfo Info;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(QDFNSProvManageLunReq) == 440, "QDFNSProvManageLunReq is 440 bytes");
static_assert(offsetof(QDFNSProvManageLunReq, Info) == 104, "layout");
static_assert(offsetof(QDFNSProvManageLunReq, Reserve) == 416, "layout");

// Data-mover form of the LUN-management response; it carries no response
// header of the usual kind.
struct MM_SProvManageLUNQDFNResp {
    // 272 opaque bytes in place of a response header; Info runs 272 to 584 and Reserve to 608.
    unsigned char PlatformValues[272];
    MM_SProvInfo Info;
    MM_SProvReserve Reserve;
};
static_assert(sizeof(MM_SProvManageLUNQDFNResp) == 608, "MM_SProvManageLUNQDFNResp is 608 bytes");
static_assert(offsetof(MM_SProvManageLUNQDFNResp, Info) == 272, "layout");
static_assert(offsetof(MM_SProvManageLUNQDFNResp, Reserve) == 584, "layout");

#endif
