/*
 * Declares the dataset structures that pass between the library and its peers, and pins each one's
 * 64-bit layout with static_asserts. The tree nests through owned arrays: a DFM report holds
 * dataset details, each details entry holds nodes, and each node holds members. Releasing a report
 * therefore has to walk every level and free each string and array below it. The prune request
 * gathers four flat lists (dataset, member, relation and first-form control-host entries) beside
 * its own job, status and extended fields. Only the member, node, details and the three operation
 * types have constructors; the report, member info, map, messages and prune request hold
 * indeterminate values when default-initialised.
 */
#ifndef SNAPMODEL_WIRE_MM_SMDATASET_H
#define SNAPMODEL_WIRE_MM_SMDATASET_H

// Wire structures of the dataset family: the dataset tree that a DFM server
// reports (members, nodes, details and the report that holds them), dataset
// member info, the snapshot-to-member map, the dataset, member and relation
// operations, the prune request that gathers them, and the four dataset
// member messages as far as the library touches them.
//
// Plain structures of the platform's message definitions; strings are owned
// NUL-terminated heap copies (null for the empty text); a list is an unsigned
// 32-bit count and an owned element array in the messaging layer's usual form
//     struct { uint32_t X_len; Elem* X_val; } X;
// Layouts of the 64-bit targets.

#include <cstddef>
#include <cstdint>

#include "snapmodel/wire/KPRecordsXdr.h"
#include "snapmodel/wire/MM_SMControlHostInfo.h"

// ------------------------------------------------------------ dataset tree

struct MM_SMDataSetMember {
    // Nine owned texts fill bytes 0 to 71, so the four unsigned 64-bit space and lag counters that
    // follow start 8-aligned at byte 72 with no padding.
    char* DataSetMemberId;
    char* DataSetMemberName;
    char* DataSetMemberType;
    char* SrcDataSetMemberId;
    char* SrcDataSetMemberName;
    char* FileServerName;
    char* VolumeName;
    char* vFilerUnitId;
    char* vFilerUnitName;
    uint64_t VolumeTotalSpace;
    uint64_t VolumeUsedSpace;
    uint64_t VolumeFreeSpace;
    uint64_t LagTime;
    // The two reserve numbers share one 8-byte word at 104 and 108, which keeps ReserveFieldStr
    // 8-aligned at 112 and the member at 120 bytes.
    int32_t ReserveField1;
    int32_t ReserveField2;
    char* ReserveFieldStr;

    // Nulls every text and zeroes every number, so a default-constructed member, including each
    // element of an array made with new[], holds no owned text and can be filled or released
    // without first freeing anything.
    MM_SMDataSetMember()
        : DataSetMemberId(nullptr), DataSetMemberName(nullptr), DataSetMemberType(nullptr),
          SrcDataSetMemberId(nullptr), SrcDataSetMemberName(nullptr), FileServerName(nullptr),
          VolumeName(nullptr), vFilerUnitId(nullptr), vFilerUnitName(nullptr), VolumeTotalSpace(0),
          VolumeUsedSpace(0), VolumeFreeSpace(0), LagTime(0), ReserveField1(0), ReserveField2(0),
          ReserveFieldStr(nullptr) {}
};

// A node carries six owned texts and then its members; releasing a node means releasing each of
// its DataSetMemberList_len members before freeing the member array itself.
struct MM_SMDataSetNodeInfo {
    char* Relation;
    char* ProvisioningPolicyName;
    // Spelled ReourcePoolName; any code that names this member must use that spelling.
    char* ReourcePoolName;
    char* vFilerUnitId;
    char* vFilerUnitName;
    char* StorageServiceNodeId;
    int32_t ReserveField1;
    int32_t ReserveField2;
    char* ReserveFieldStr;
    // The 32-bit count is followed by 4 bytes of padding, so the array pointer lands 8-aligned at
    // byte 72 and the node ends at 80 bytes.
    struct {
        uint32_t DataSetMemberList_len;
        MM_SMDataSetMember* DataSetMemberList_val;
    } DataSetMemberList;

    // Starts with no owned text and an empty member list, count 0 with a null array.
    MM_SMDataSetNodeInfo()
        : Relation(nullptr), ProvisioningPolicyName(nullptr), ReourcePoolName(nullptr),
          vFilerUnitId(nullptr), vFilerUnitName(nullptr), StorageServiceNodeId(nullptr),
          ReserveField1(0), ReserveField2(0), ReserveFieldStr(nullptr), DataSetMemberList{0, nullptr} {}
};

// StoragePolicyId is the only number before the texts, so 4 bytes of padding follow it and
// DataSetId begins at byte 8.
struct MM_SMDataSetDetailsInfo {
    int32_t StoragePolicyId;
    char* DataSetId;
    char* DataSetName;
    char* DataSetDescription;
    char* StorageServiceId;
    char* StorageServiceName;
    char* StorageServiceDescription;
    char* ProtectionPolicy;
    char* DataConformanceStatus;
    int32_t ReserveField1;
    int32_t ReserveField2;
    char* ReserveFieldStr;
    // Each node in this array owns its own member array, so a details entry is the middle of the
    // three levels a release has to walk.
    struct {
        uint32_t DataSetNodeList_len;
        MM_SMDataSetNodeInfo* DataSetNodeList_val;
    } DataSetNodeList;

    // Like the member and node constructors, this leaves no owned text and an empty node list,
    // count 0 with a null array.
    MM_SMDataSetDetailsInfo()
        : StoragePolicyId(0), DataSetId(nullptr), DataSetName(nullptr), DataSetDescription(nullptr),
          StorageServiceId(nullptr), StorageServiceName(nullptr), StorageServiceDescription(nullptr),
          ProtectionPolicy(nullptr), DataConformanceStatus(nullptr), ReserveField1(0), ReserveField2(0),
          ReserveFieldStr(nullptr), DataSetNodeList{0, nullptr} {}
};

// A DFM server's report.  The three texts, five numbers and two text lists
// named Report* are carried for the peers without being read here.
struct MM_SMDFMReportInfo {
    // Unlike the nested types there is no constructor here, so a report must be value-initialised
    // or zeroed before its texts and lists can be treated as empty.
    int32_t StoragePolicyId;
    char* DFMServerName;
    char* ReportString1;
    char* ReportString2;
    // ReportValue1 at byte 32 is followed by 4 bytes of padding, so ReportStringList1 begins at
    // 40; each text list then takes 16 bytes: count, padding, array pointer.
    int32_t ReportValue1;
    struct {
        uint32_t ReportStringList1_len;
        MMString* ReportStringList1_val;
    } ReportStringList1;
    struct {
        uint32_t ReportStringList2_len;
        MMString* ReportStringList2_val;
    } ReportStringList2;
    // The four values 2 to 5 pack into bytes 72 to 87, leaving ReportString3 aligned at 88 without
    // padding.
    int32_t ReportValue2;
    int32_t ReportValue3;
    int32_t ReportValue4;
    int32_t ReportValue5;
    char* ReportString3;
    int32_t ReserveField1;
    int32_t ReserveField2;
    char* ReserveFieldStr;
    // The details list is the last slot, at bytes 112 to 127, so the report ends at exactly 128
    // bytes with no tail padding.
    struct {
        uint32_t DataSetDetailsList_len;
        MM_SMDataSetDetailsInfo* DataSetDetailsList_val;
    } DataSetDetailsList;
};

// ------------------------------------------- member info and member map

struct MM_SMDataSetMemberInfo {
    // The first three values take bytes 0 to 11 and 4 bytes of padding put MemberInfoText1 at 16;
    // MemberInfoValue4 at 24 is padded the same way so MemberInfoText2 starts at 32.
    int32_t MemberInfoValue1;
    int32_t MemberInfoValue2;
    int32_t MemberInfoValue3;
    char* MemberInfoText1;
    int32_t MemberInfoValue4;
    char* MemberInfoText2;
    char* MemberInfoText3;
    // MemberInfoValue5 and MemberInfoValue6 share the word at 48 and 52, keeping the 64-bit
    // reserve value 8-aligned at 56.
    int32_t MemberInfoValue5;
    int32_t MemberInfoValue6;
    int64_t MemberInfoReserveValue;  // neither written nor read by the record
    char* MemberInfoReserveStr;      // neither written nor read; freed by the release
};

// Sixteen bytes of values and sixteen of reserved numbers with no pointers, so the map owns
// nothing to free and is trivially copyable.
struct MM_SMSnapDataSetMemberMapInfo {
    int32_t MapValue1;
    int32_t MapValue2;
    int32_t MapValue3;
    int32_t MapValue4;
    int32_t MapReserved[4];  // zero after a fill, never read
};

// The add-member and map-member messages: the library only releases their
// reserved string; what precedes it belongs to the messaging layer.
struct MM_SMAddDataSetMemberReq {
    // These 56 bytes are never interpreted here; only their length matters, since it fixes
    // ReservedStr at byte 56 as the assert below requires, and the same holds for the three
    // messages that follow.
    unsigned char MessageFields[56];
    char* ReservedStr;
};

struct MM_SMAddDataSetMemberResp {
    unsigned char MessageFields[56];
    char* ReservedStr;
};

struct MM_SMMapSnapDataSetMemberReq {
    unsigned char MessageFields[56];
    char* ReservedStr;
};

struct MM_SMMapSnapDataSetMemberResp {
    unsigned char MessageFields[56];
    char* ReservedStr;
};

// ------------------------------------------------------------- operations
//
// The flag words travel whole in their 64-bit slots.

struct MM_SMDataSetOpInfo {
    // Three 32-bit ids take bytes 0 to 11, and 4 bytes of padding follow so the 64-bit Flags sits
    // at byte 16.
    int32_t DataSetId;
    int32_t SMRelationId;
    int32_t ControlHostId;
    uint64_t Flags;
    char* ExtDataSetId;
    char* ExtDataSetName;
    int32_t OpStatus;
    int32_t ErrorCode;
    char* ErrorString;
    // ExtendedFields begins at 56 in a 104-byte struct, which leaves 48 bytes for it; the member
    // and relation operations and the prune request leave the same 48 bytes.
    KPExtendedFieldsXdr ExtendedFields;

    // Zeroes every number and nulls each text, and ExtendedFields() value-initialises the extended
    // fields, so a fresh operation holds no owned text.
    MM_SMDataSetOpInfo()
        : DataSetId(0), SMRelationId(0), ControlHostId(0), Flags(0), ExtDataSetId(nullptr),
          ExtDataSetName(nullptr), OpStatus(0), ErrorCode(0), ErrorString(nullptr), ExtendedFields() {}
};

struct MM_SMDataSetMemberOpInfo {
    // With only two ids ahead of it, Flags starts at byte 8 here instead of 16, which moves every
    // later slot 8 bytes earlier than in the dataset operation.
    int32_t DataSetMemberId;
    int32_t DataSetId;
    uint64_t Flags;
    char* ExtDataSetMemberId;
    char* ExtDataSetMemberName;
    int32_t OpStatus;
    int32_t ErrorCode;
    char* ErrorString;
    KPExtendedFieldsXdr ExtendedFields;

    MM_SMDataSetMemberOpInfo()
        : DataSetMemberId(0), DataSetId(0), Flags(0), ExtDataSetMemberId(nullptr),
          ExtDataSetMemberName(nullptr), OpStatus(0), ErrorCode(0), ErrorString(nullptr), ExtendedFields() {}
};

struct MM_SMRelationOpInfo {
    int32_t SMRelationId;
    int32_t ControlHostId;
    char* ExtRelationId;
    char* ExtRelationName;
    // Here Flags comes after the two texts, at byte 24, while the dataset and member operations
    // put it before theirs; code that fills these three types must not assume one member order.
    uint64_t Flags;
    int32_t OpStatus;
    int32_t ErrorCode;
    char* ErrorString;
    KPExtendedFieldsXdr ExtendedFields;

    MM_SMRelationOpInfo()
        : SMRelationId(0), ControlHostId(0), ExtRelationId(nullptr), ExtRelationName(nullptr), Flags(0),
          OpStatus(0), ErrorCode(0), ErrorString(nullptr), ExtendedFields() {}
};

// The prune request.  Value-initialise it (`MM_SMDataSetAndMemberPruneInfo
// p{};`) or zero it before the first fill.
struct MM_SMDataSetAndMemberPruneInfo {
    // Four lists, each a 32-bit count, 4 bytes of padding and an array pointer, fill bytes 0 to 63
    // in the order datasets, members, relations, control hosts.
    struct {
        uint32_t DataSetList_len;
        MM_SMDataSetOpInfo* DataSetList_val;
    } DataSetList;
    struct {
        uint32_t DataSetMemberList_len;
        MM_SMDataSetMemberOpInfo* DataSetMemberList_val;
    } DataSetMemberList;
    // The relation operations travel in the list named StorageServiceList, so the list name and
    // its element type do not match.
    struct {
        uint32_t StorageServiceList_len;
        MM_SMRelationOpInfo* StorageServiceList_val;
    } StorageServiceList;
    // Its elements are first-form control hosts, which have no constructor, unlike the element
    // types of the three operation lists.
    struct {
        uint32_t ControlHostList_len;
        MM_SMControlHostInfo* ControlHostList_val;
    } ControlHostList;
    // FerrynodeId and OpType share the word at 64 and 68, so JobId is 8-aligned at 72 with no
    // padding.
    int32_t FerrynodeId;
    int32_t OpType;
    int64_t JobId;
    uint64_t Flags;
    int32_t OpStatus;
    int32_t ErrorCode;
    char* ErrorString;
    KPExtendedFieldsXdr ExtendedFields;
};

#if defined(__LP64__) || defined(_LP64)
// Each block pins a structure's size and the slots whose position depends on padding, so changing
// a member's type or order above fails the build on 64-bit targets instead of shifting bytes the
// peers read.
static_assert(sizeof(MM_SMDataSetMember) == 120, "dataset member is 120 bytes");
static_assert(offsetof(MM_SMDataSetMember, vFilerUnitName) == 64 &&
                  offsetof(MM_SMDataSetMember, VolumeTotalSpace) == 72 &&
                  offsetof(MM_SMDataSetMember, LagTime) == 96 &&
                  offsetof(MM_SMDataSetMember, ReserveField1) == 104 &&
                  offsetof(MM_SMDataSetMember, ReserveField2) == 108 &&
                  offsetof(MM_SMDataSetMember, ReserveFieldStr) == 112,
              "dataset member layout");

static_assert(sizeof(MM_SMDataSetNodeInfo) == 80, "dataset node is 80 bytes");
static_assert(offsetof(MM_SMDataSetNodeInfo, StorageServiceNodeId) == 40 &&
                  offsetof(MM_SMDataSetNodeInfo, ReserveField1) == 48 &&
                  offsetof(MM_SMDataSetNodeInfo, ReserveFieldStr) == 56 &&
                  offsetof(MM_SMDataSetNodeInfo, DataSetMemberList.DataSetMemberList_len) == 64 &&
                  offsetof(MM_SMDataSetNodeInfo, DataSetMemberList.DataSetMemberList_val) == 72,
              "dataset node layout");

static_assert(sizeof(MM_SMDataSetDetailsInfo) == 104, "dataset details are 104 bytes");
static_assert(offsetof(MM_SMDataSetDetailsInfo, DataSetId) == 8 &&
                  offsetof(MM_SMDataSetDetailsInfo, DataConformanceStatus) == 64 &&
                  offsetof(MM_SMDataSetDetailsInfo, ReserveField1) == 72 &&
                  offsetof(MM_SMDataSetDetailsInfo, ReserveFieldStr) == 80 &&
                  offsetof(MM_SMDataSetDetailsInfo, DataSetNodeList.DataSetNodeList_len) == 88 &&
                  offsetof(MM_SMDataSetDetailsInfo, DataSetNodeList.DataSetNodeList_val) == 96,
              "dataset details layout");

static_assert(sizeof(MM_SMDFMReportInfo) == 128, "DFM report is 128 bytes");
static_assert(offsetof(MM_SMDFMReportInfo, DFMServerName) == 8 &&
                  offsetof(MM_SMDFMReportInfo, ReportString2) == 24 &&
                  offsetof(MM_SMDFMReportInfo, ReportValue1) == 32 &&
                  offsetof(MM_SMDFMReportInfo, ReportStringList1.ReportStringList1_len) == 40 &&
                  offsetof(MM_SMDFMReportInfo, ReportStringList1.ReportStringList1_val) == 48 &&
                  offsetof(MM_SMDFMReportInfo, ReportStringList2.ReportStringList2_len) == 56 &&
                  offsetof(MM_SMDFMReportInfo, ReportStringList2.ReportStringList2_val) == 64 &&
                  offsetof(MM_SMDFMReportInfo, ReportValue2) == 72 &&
                  offsetof(MM_SMDFMReportInfo, ReportValue5) == 84 &&
                  offsetof(MM_SMDFMReportInfo, ReportString3) == 88 &&
                  offsetof(MM_SMDFMReportInfo, ReserveField1) == 96 &&
                  offsetof(MM_SMDFMReportInfo, ReserveFieldStr) == 104 &&
                  offsetof(MM_SMDFMReportInfo, DataSetDetailsList.DataSetDetailsList_len) == 112 &&
                  offsetof(MM_SMDFMReportInfo, DataSetDetailsList.DataSetDetailsList_val) == 120,
              "DFM report layout");

static_assert(sizeof(MM_SMDataSetMemberInfo) == 72, "dataset member info is 72 bytes");
static_assert(offsetof(MM_SMDataSetMemberInfo, MemberInfoText1) == 16 &&
                  offsetof(MM_SMDataSetMemberInfo, MemberInfoValue4) == 24 &&
                  offsetof(MM_SMDataSetMemberInfo, MemberInfoText2) == 32 &&
                  offsetof(MM_SMDataSetMemberInfo, MemberInfoText3) == 40 &&
                  offsetof(MM_SMDataSetMemberInfo, MemberInfoValue5) == 48 &&
                  offsetof(MM_SMDataSetMemberInfo, MemberInfoValue6) == 52 &&
                  offsetof(MM_SMDataSetMemberInfo, MemberInfoReserveValue) == 56 &&
                  offsetof(MM_SMDataSetMemberInfo, MemberInfoReserveStr) == 64,
              "dataset member info layout");

static_assert(sizeof(MM_SMSnapDataSetMemberMapInfo) == 32, "snapshot-to-member map is 32 bytes");
static_assert(offsetof(MM_SMSnapDataSetMemberMapInfo, MapValue4) == 12 &&
                  offsetof(MM_SMSnapDataSetMemberMapInfo, MapReserved) == 16,
              "snapshot-to-member map layout");

static_assert(offsetof(MM_SMAddDataSetMemberReq, ReservedStr) == 56 &&
                  offsetof(MM_SMAddDataSetMemberResp, ReservedStr) == 56 &&
                  offsetof(MM_SMMapSnapDataSetMemberReq, ReservedStr) == 56 &&
                  offsetof(MM_SMMapSnapDataSetMemberResp, ReservedStr) == 56,
              "reserved string of the dataset member messages at byte 56");

static_assert(sizeof(MM_SMDataSetOpInfo) == 104, "dataset operation is 104 bytes");
static_assert(offsetof(MM_SMDataSetOpInfo, Flags) == 16 && offsetof(MM_SMDataSetOpInfo, ExtDataSetId) == 24 &&
                  offsetof(MM_SMDataSetOpInfo, OpStatus) == 40 && offsetof(MM_SMDataSetOpInfo, ErrorCode) == 44 &&
                  offsetof(MM_SMDataSetOpInfo, ErrorString) == 48 &&
                  offsetof(MM_SMDataSetOpInfo, ExtendedFields) == 56,
              "dataset operation layout");

static_assert(sizeof(MM_SMDataSetMemberOpInfo) == 96, "dataset member operation is 96 bytes");
static_assert(offsetof(MM_SMDataSetMemberOpInfo, Flags) == 8 &&
                  offsetof(MM_SMDataSetMemberOpInfo, ExtDataSetMemberId) == 16 &&
                  offsetof(MM_SMDataSetMemberOpInfo, OpStatus) == 32 &&
                  offsetof(MM_SMDataSetMemberOpInfo, ErrorString) == 40 &&
                  offsetof(MM_SMDataSetMemberOpInfo, ExtendedFields) == 48,
              "dataset member operation layout");

static_assert(sizeof(MM_SMRelationOpInfo) == 96, "relation operation is 96 bytes");
static_assert(offsetof(MM_SMRelationOpInfo, ExtRelationId) == 8 && offsetof(MM_SMRelationOpInfo, Flags) == 24 &&
                  offsetof(MM_SMRelationOpInfo, OpStatus) == 32 && offsetof(MM_SMRelationOpInfo, ErrorString) == 40 &&
                  offsetof(MM_SMRelationOpInfo, ExtendedFields) == 48,
              "relation operation layout");

// 152 bytes are four 16-byte lists (0 to 63), forty bytes of job, flag and result slots (64 to
// 103) and forty-eight bytes of extended fields.
static_assert(sizeof(MM_SMDataSetAndMemberPruneInfo) == 152, "prune request is 152 bytes");
static_assert(offsetof(MM_SMDataSetAndMemberPruneInfo, DataSetMemberList.DataSetMemberList_len) == 16 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, StorageServiceList.StorageServiceList_val) == 40 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, ControlHostList.ControlHostList_len) == 48 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, ControlHostList.ControlHostList_val) == 56 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, FerrynodeId) == 64 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, OpType) == 68 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, JobId) == 72 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, Flags) == 80 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, OpStatus) == 88 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, ErrorCode) == 92 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, ErrorString) == 96 &&
                  offsetof(MM_SMDataSetAndMemberPruneInfo, ExtendedFields) == 104,
              "prune request layout");
#endif

#endif
