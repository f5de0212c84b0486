#ifndef SNAPMODEL_WIRE_MM_SMHOSTENGINE_H
#define SNAPMODEL_WIRE_MM_SMHOSTENGINE_H

// Wire structures of the SM control host (second and release-8 forms) and of
// the SM snapshot engine.
//
// Plain structures of the platform's message definitions: numbers travel as
// signed 32-bit slots, texts as owned NUL-terminated strings (null for the
// empty text) or, in the release-8 form, as fixed character arrays.  The
// layouts are those of the 64-bit targets the peers are built for.

#include <cstddef>
#include <cstdint>

#include "snapmodel/wire/MM_SMControlHostInfo.h"

// Second form of a control host: the first form's identity and login members,
// then the state values, Flags and four values that only the SM layer keeps.
struct MM_SMControlHostInfo2 {
    int32_t ControlHostId;
    int32_t SnapShotEngineId;
    int32_t SMHostPortNumber;
    int32_t SMHostFlags;  // low 32 bits of HostFlags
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
    int32_t ClientId;
    int32_t SoftState;
    int32_t IsEnabled;  // never written nor read by the library
    int32_t IsActive;
    int32_t BrokenCode;
    int32_t ReasonCode;
    int32_t Flags;  // low 32 bits of Flags
    char* AdminConsole;
    char* Properties;
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    int32_t ReserveField5;
    int32_t ReserveField6;
    char* ReserveFieldStr;
};

// Older control-host form with fixed character arrays.
struct REL80_MM_SMControlHostInfo {
    int32_t ControlHostId;
    int32_t SnapShotEngineId;
    char SnapVendorName[128];
    char SMArrayId[1024];
    char SMHostIP[1024];
    char SMHostName[1024];
    int32_t SMHostPortNumber;
    char SMHostUserName[1024];
    char SMHostPassword[2048];
    int32_t SMHostFlags;  // low 32 bits of HostFlags
    int32_t SMHostStatus;
    char DeviceGroupName[1024];
    int32_t SMHostOption;
    int32_t ReserveField1;
    int32_t ReserveField2;
    char* ReserveFieldStr;
};

// A snapshot engine.  Capabilities bits 31 to 62 travel in ReserveField1.
struct MM_SMSnapShotEngineInfo {
    int32_t SnapShotEngineId;
    char* SnapVendorName;
    char* SnapEngineName;
    char* SnapEngineDLL;
    char* Version;
    char* SnapEngineExePath;
    int32_t Capabilities;  // bits 0 to 30
    int32_t SnapShotEngineFlags;  // low 32 bits of EngineFlags
    int32_t SnapEngineType;
    int32_t MountCacheExpiryInterval;
    int32_t MountStatusUpdateExpiryInterval;
    int32_t ReserveField1;  // borrowed: Capabilities bits 31 to 62
    int32_t ReserveField2;
    int32_t ReserveField3;
    int32_t ReserveField4;
    char* ReserveFieldStr;
};

#if defined(__LP64__) || defined(_LP64)
static_assert(sizeof(MM_SMControlHostInfo2) == 184, "MM_SMControlHostInfo2 is 184 bytes");
static_assert(offsetof(MM_SMControlHostInfo2, AdminConsole) == 136, "admin console at byte 136");
static_assert(offsetof(MM_SMControlHostInfo2, ReserveFieldStr) == 176, "reserve text at byte 176");
static_assert(offsetof(REL80_MM_SMControlHostInfo, ReserveFieldStr) == 7328, "release-8 reserve text at byte 7328");
static_assert(sizeof(MM_SMSnapShotEngineInfo) == 96, "MM_SMSnapShotEngineInfo is 96 bytes");
static_assert(offsetof(MM_SMSnapShotEngineInfo, Capabilities) == 48, "engine numbers start at byte 48");
static_assert(offsetof(MM_SMSnapShotEngineInfo, ReserveFieldStr) == 88, "engine reserve text at byte 88");
#endif

#endif
