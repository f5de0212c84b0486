#ifndef SNAPMODEL_WIRE_MM_SMCONTROLHOSTINFO_H
#define SNAPMODEL_WIRE_MM_SMCONTROLHOSTINFO_H

// The control host's first SM wire form (128 bytes).  Numbers are signed
// 32-bit; each char pointer is an owned NUL-terminated heap copy (null for the
// empty text).  It has no constructor: lists of it are zero-filled.

#include <cstddef>
#include <cstdint>

struct MM_SMControlHostInfo {
    int32_t ControlHostId;
    int32_t SnapShotEngineId;
    int32_t SMHostPortNumber;
    int32_t SMHostFlags;
    int32_t SMHostStatus;
    int32_t SMHostOption;
    int32_t SourceId;
    char* SnapVendorName;
    char* SMArrayId;
    char* SMHostIP;
    char* SMHostName;
    char* SMHostUserName;
    char* SMHostPassword;
    char* SMHostDescription;
    char* SnapShotEngineName;
    char* DeviceGroupName;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char* ReserveFieldStr;
};

static_assert(sizeof(MM_SMControlHostInfo) == 128, "control host wire form is 128 bytes");
static_assert(offsetof(MM_SMControlHostInfo, SnapVendorName) == 32 &&
                  offsetof(MM_SMControlHostInfo, ReserveField1) == 104 &&
                  offsetof(MM_SMControlHostInfo, ReserveFieldStr) == 120,
              "control host wire form layout");

#endif
