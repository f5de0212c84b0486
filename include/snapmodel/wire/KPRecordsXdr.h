#ifndef SNAPMODEL_WIRE_KPRECORDSXDR_H
#define SNAPMODEL_WIRE_KPRECORDSXDR_H

// Wire structures of the shared core records: status, extended fields,
// configuration store, the two halves of the request header, and the
// one-string list element.
//
// They are plain structures of the messaging layer.  Strings are owned,
// NUL-terminated heap copies (a null pointer is the empty text); a list is a
// 32-bit unsigned count followed by a pointer to an owned element array,
// declared in the messaging layer's usual form
//     struct { uint32_t X_len; Elem* X_val; } X;
// Memory is allocated and freed only through snapmodel/core/WireMemory.h.

#include <cstddef>
#include <cstdint>

struct KPStatusXdr {
    uint32_t StatusCode;
    int32_t ErrorCode;
    char* ErrorString;
};

struct KPInt32ExtFieldXdr {
    char* Key;
    int32_t Value;
};

struct KPInt64ExtFieldXdr {
    char* Key;
    int64_t Value;
    uint16_t Kind;  // 0 unset, 1 uint32, 2 int64, 3 uint64
};

struct KPStringExtFieldXdr {
    char* Key;
    char* Value;
};

struct KPExtendedFieldsXdr {
    struct {
        uint32_t Int32Fields_len;
        KPInt32ExtFieldXdr* Int32Fields_val;
    } Int32Fields;
    struct {
        uint32_t Int64Fields_len;
        KPInt64ExtFieldXdr* Int64Fields_val;
    } Int64Fields;
    struct {
        uint32_t StringFields_len;
        KPStringExtFieldXdr* StringFields_val;
    } StringFields;

    KPExtendedFieldsXdr()
        : Int32Fields{0, nullptr}, Int64Fields{0, nullptr}, StringFields{0, nullptr} {}
};

static_assert(sizeof(KPInt32ExtFieldXdr) == 16, "int32 extended-field element is 16 bytes");
static_assert(sizeof(KPInt64ExtFieldXdr) == 24, "64-bit extended-field element is 24 bytes");
static_assert(offsetof(KPInt64ExtFieldXdr, Value) == 8 && offsetof(KPInt64ExtFieldXdr, Kind) == 16,
              "64-bit extended-field element layout");
static_assert(sizeof(KPStringExtFieldXdr) == 16, "string extended-field element is 16 bytes");
static_assert(sizeof(KPExtendedFieldsXdr) == 48, "extended-field block is 48 bytes");
static_assert(offsetof(KPExtendedFieldsXdr, Int64Fields) == 16 &&
                  offsetof(KPExtendedFieldsXdr, StringFields) == 32,
              "extended-field lists at 0, 16 and 32");
static_assert(offsetof(KPExtendedFieldsXdr, Int32Fields.Int32Fields_val) == 8 &&
                  offsetof(KPExtendedFieldsXdr, Int64Fields.Int64Fields_val) == 24 &&
                  offsetof(KPExtendedFieldsXdr, StringFields.StringFields_val) == 40,
              "extended-field element arrays at 8, 24 and 40");
static_assert(offsetof(KPInt32ExtFieldXdr, Value) == 8 && offsetof(KPStringExtFieldXdr, Value) == 8,
              "extended-field element values at 8");

// One scalar configuration entry.
struct KPConfigValueXdr {
    int32_t Type;
    char* Name;
    char* Value;
};

// One list configuration entry (type 10).  The values are a plain array of
// owned strings.
struct KPConfigValueListXdr {
    int32_t Type;
    char* Name;
    struct {
        uint32_t Values_len;
        char** Values_val;
    } Values;
};

struct KPConfigsXdr {
    struct {
        uint32_t Values_len;
        KPConfigValueXdr* Values_val;
    } Values;
    struct {
        uint32_t ValueLists_len;
        KPConfigValueListXdr* ValueLists_val;
    } ValueLists;
};

// Request header, part I.
struct KPVolSnapBasicXdr {
    int64_t JobId;
    int64_t SnapJobId;
    uint32_t VornelId;
    int64_t ArchFileId;
    uint32_t MountHostId;
    uint32_t MountProxyId;
    uint32_t OpSource;
    int32_t OpMode;
    uint32_t SnapOpType;
    uint64_t SnapActionFlags;
    uint32_t HopCount;
    uint64_t OpFlags;
    uint32_t OpExecModule;
    uint32_t RequestId;
    KPExtendedFieldsXdr ExtendedFields;  // not used: the header's own extended fields do not travel
};

// Request header, part II.
struct KPVolSnapExtdXdr {
    int32_t VolumeId;
    uint32_t SourceClientId;
    uint32_t OriginClientId;
    uint32_t PseudoClientId;
    int32_t ArrayNum;  // not used: the array number does not travel here
    uint32_t EngineId;
    uint32_t BackupSetId;
    int64_t RecoveryPointId;
    uint32_t CopyParam;
    int32_t CopyParamType;
    uint64_t RetrieveValidFlags;
    KPExtendedFieldsXdr ExtendedFields;  // not used
};

// Element of string lists.
struct MMString {
    char* Value;

    MMString() : Value(nullptr) {}
};

static_assert(sizeof(MMString) == 8, "string list element is 8 bytes");

#endif
