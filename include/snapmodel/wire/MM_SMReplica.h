#ifndef SNAPMODEL_WIRE_MM_SMREPLICA_H
#define SNAPMODEL_WIRE_MM_SMREPLICA_H

// Wire structures of array replication: one replication entity, one
// replication group, and the array replica request that carries lists of
// both.  Strings are owned NUL-terminated heap copies (null for the empty
// text); lists are an unsigned 32-bit count and an owned element array in the
// messaging layer's usual form { X_len; X_val }.  The 64-bit flag words travel
// whole.  Layouts of the 64-bit targets.

#include <cstddef>
#include <cstdint>

#include "snapmodel/wire/KPRecordsXdr.h"

struct MM_SMReplicaEntityInfo {
    int32_t ReplicaEntityId;
    int32_t ArrayNum;
    int32_t EntityType;
    char* EntityId;
    char* EntityName;
    uint64_t Flags;
    KPExtendedFieldsXdr ExtendedFields;

    // Every member zero or null; the padding is left as it is.
    MM_SMReplicaEntityInfo()
        : ReplicaEntityId(0), ArrayNum(0), EntityType(0), EntityId(nullptr), EntityName(nullptr), Flags(0),
          ExtendedFields() {}
};

struct MM_SMReplicaGroupInfo {
    int32_t ReplicaGroupId;
    int32_t SrcEntityId;
    int32_t TgtEntityId;
    char* GroupId;
    char* GroupName;
    int32_t GroupType;
    uint64_t Flags;
    int32_t ErrorCode;
    char* ErrorString;
    KPExtendedFieldsXdr ExtendedFields;

    // Every member zero or null; the padding is left as it is.
    MM_SMReplicaGroupInfo()
        : ReplicaGroupId(0), SrcEntityId(0), TgtEntityId(0), GroupId(nullptr), GroupName(nullptr), GroupType(0),
          Flags(0), ErrorCode(0), ErrorString(nullptr), ExtendedFields() {}
};

struct MM_SMArrayReplicaInfo {
    struct {
        uint32_t ReplicaGroupList_len;
        MM_SMReplicaGroupInfo* ReplicaGroupList_val;
    } ReplicaGroupList;
    struct {
        uint32_t ReplicaEntityList_len;
        MM_SMReplicaEntityInfo* ReplicaEntityList_val;
    } ReplicaEntityList;
    uint64_t Flags;
    int32_t OpStatus;
    int32_t ErrorCode;
    char* ErrorString;
    KPExtendedFieldsXdr ExtendedFields;  // carries the request properties
};

#if defined(__LP64__) || defined(_LP64)
static_assert(sizeof(MM_SMReplicaEntityInfo) == 88, "MM_SMReplicaEntityInfo is 88 bytes");
static_assert(offsetof(MM_SMReplicaEntityInfo, ArrayNum) == 4 && offsetof(MM_SMReplicaEntityInfo, EntityType) == 8 &&
                  offsetof(MM_SMReplicaEntityInfo, EntityId) == 16 &&
                  offsetof(MM_SMReplicaEntityInfo, EntityName) == 24 && offsetof(MM_SMReplicaEntityInfo, Flags) == 32 &&
                  offsetof(MM_SMReplicaEntityInfo, ExtendedFields) == 40,
              "MM_SMReplicaEntityInfo layout");

static_assert(sizeof(MM_SMReplicaGroupInfo) == 112, "MM_SMReplicaGroupInfo is 112 bytes");
static_assert(offsetof(MM_SMReplicaGroupInfo, SrcEntityId) == 4 && offsetof(MM_SMReplicaGroupInfo, TgtEntityId) == 8 &&
                  offsetof(MM_SMReplicaGroupInfo, GroupId) == 16 && offsetof(MM_SMReplicaGroupInfo, GroupName) == 24 &&
                  offsetof(MM_SMReplicaGroupInfo, GroupType) == 32 && offsetof(MM_SMReplicaGroupInfo, Flags) == 40 &&
                  offsetof(MM_SMReplicaGroupInfo, ErrorCode) == 48 &&
                  offsetof(MM_SMReplicaGroupInfo, ErrorString) == 56 &&
                  offsetof(MM_SMReplicaGroupInfo, ExtendedFields) == 64,
              "MM_SMReplicaGroupInfo layout");

static_assert(sizeof(MM_SMArrayReplicaInfo) == 104, "MM_SMArrayReplicaInfo is 104 bytes");
static_assert(offsetof(MM_SMArrayReplicaInfo, ReplicaGroupList.ReplicaGroupList_val) == 8 &&
                  offsetof(MM_SMArrayReplicaInfo, ReplicaEntityList) == 16 &&
                  offsetof(MM_SMArrayReplicaInfo, ReplicaEntityList.ReplicaEntityList_val) == 24 &&
                  offsetof(MM_SMArrayReplicaInfo, Flags) == 32 && offsetof(MM_SMArrayReplicaInfo, OpStatus) == 40 &&
                  offsetof(MM_SMArrayReplicaInfo, ErrorCode) == 44 &&
                  offsetof(MM_SMArrayReplicaInfo, ErrorString) == 48 &&
                  offsetof(MM_SMArrayReplicaInfo, ExtendedFields) == 56,
              "MM_SMArrayReplicaInfo layout");
#endif

#endif
