#ifndef SNAPMODEL_WIRE_KPSNAPOPSTATXDR_H
#define SNAPMODEL_WIRE_KPSNAPOPSTATXDR_H

// Wire structures of the operation statistics: the record with its counted
// volume list and its extended fields, and one volume element.
//
// Plain structures of the messaging layer; the list in its usual form
//     struct { uint32_t X_len; Elem* X_val; } X;
// The volume array is allocated as an array of default-constructed elements
// (snapmodel/core/WireMemory.h) and released by MMMsgSnapWrapper::freeXDRStruct.

#include <cstddef>
#include <cstdint>

#include "snapmodel/wire/KPRecordsXdr.h"

struct KPSnapOpStatVolXdr {
    int32_t First;
    int32_t Second;
    KPExtendedFieldsXdr ExtendedFields;  // always sent empty, ignored on receipt

    KPSnapOpStatVolXdr() : First(0), Second(0), ExtendedFields() {}
};

struct KPSnapOpStatXdr {
    int32_t ReqId;
    uint64_t WorkerThreadId;
    uint64_t WorkerProcessId;
    int64_t JobId;
    int32_t OpType;
    int32_t OpSrc;
    int64_t QueueTime;
    int64_t StartTime;
    int64_t EndTime;
    int64_t Flag;
    struct {
        uint32_t VolList_len;
        KPSnapOpStatVolXdr* VolList_val;
    } VolList;
    KPExtendedFieldsXdr ExtendedFields;
};

static_assert(sizeof(KPSnapOpStatVolXdr) == 56, "operation-statistics volume element is 56 bytes");
static_assert(offsetof(KPSnapOpStatVolXdr, Second) == 4 && offsetof(KPSnapOpStatVolXdr, ExtendedFields) == 8,
              "volume element: the pair at 0 and 4, extended fields at 8");

static_assert(sizeof(KPSnapOpStatXdr) == 136, "operation-statistics record is 136 bytes");
static_assert(offsetof(KPSnapOpStatXdr, WorkerThreadId) == 8 && offsetof(KPSnapOpStatXdr, WorkerProcessId) == 16 &&
                  offsetof(KPSnapOpStatXdr, JobId) == 24,
              "operation statistics: ids at 8, 16 and 24");
static_assert(offsetof(KPSnapOpStatXdr, OpType) == 32 && offsetof(KPSnapOpStatXdr, OpSrc) == 36,
              "operation statistics: type and source at 32 and 36");
static_assert(offsetof(KPSnapOpStatXdr, QueueTime) == 40 && offsetof(KPSnapOpStatXdr, StartTime) == 48 &&
                  offsetof(KPSnapOpStatXdr, EndTime) == 56 && offsetof(KPSnapOpStatXdr, Flag) == 64,
              "operation statistics: times and flag at 40 to 64");
static_assert(offsetof(KPSnapOpStatXdr, VolList.VolList_len) == 72 &&
                  offsetof(KPSnapOpStatXdr, VolList.VolList_val) == 80,
              "operation statistics: volume count at 72, array at 80");
static_assert(offsetof(KPSnapOpStatXdr, ExtendedFields) == 88, "operation statistics: extended fields at 88");

#endif
