#ifndef SNAPMODEL_WIRE_MM_SMDFMJOBINFO_H
#define SNAPMODEL_WIRE_MM_SMDFMJOBINFO_H

// Wire structure of one DFM job (80 bytes on the 64-bit targets).  The two
// strings are owned NUL-terminated heap copies, null for the empty text.

#include <cstddef>
#include <cstdint>

struct MM_SMDFMJobInfo {
    int32_t AuxCopyJobId;
    int32_t VornelId;
    int32_t ArchGroupCopyId;
    int32_t ControlHostId;
    int32_t DataSetId;
    int32_t ExtBackupVersion;
    int32_t ExtBackupInstanceId;
    int32_t ExtJobId;
    int32_t Status;
    char* FailureReason;
    int64_t BytesTransferred;
    int32_t LastModifiedTime;
    int32_t Flags;
    int32_t ReserveField1;
    int32_t ReserveField2;
    char* ReserveFieldStr;  // the reserve text, or the four SIDs packed
};

#if defined(__LP64__) || defined(_LP64)
static_assert(sizeof(MM_SMDFMJobInfo) == 80, "MM_SMDFMJobInfo is 80 bytes");
static_assert(offsetof(MM_SMDFMJobInfo, FailureReason) == 40, "failure reason at byte 40");
static_assert(offsetof(MM_SMDFMJobInfo, ReserveFieldStr) == 72, "reserved string at byte 72");
#endif

#endif
