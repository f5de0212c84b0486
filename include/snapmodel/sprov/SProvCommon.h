#ifndef SNAPMODEL_SPROV_SPROVCOMMON_H
#define SNAPMODEL_SPROV_SPROVCOMMON_H

// The blocks that the provisioning records embed: the reserve block (in every
// record), the common block (in the parameter block, and on its own in the
// host-management messages) and the parameter block of the request.
//
// Every provisioning record is a plain value class with public fields.  It is
// built from and filled into its wire structure; fillXDRStruct releases the
// structure's old content first, so the structure must be all zero or hold
// what an earlier fill wrote, and on -1 it holds what was written up to the
// failure, which the matching MMMsgSProvWrapper::freeXDRStruct frees.

#include <cstdint>
#include <string>

#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SProv.h"

class SNAPMODEL_API SProvReserve {
public:
    int32_t ReserveField1 = 0;
    int64_t ReserveField2 = 0;
    std::string ReserveFieldStr;

    SProvReserve();
    SProvReserve(const SProvReserve& other);
    SProvReserve(const MM_SProvReserve& wire);
    SProvReserve& operator=(const SProvReserve& other);
    SProvReserve& operator=(const MM_SProvReserve& wire);
    ~SProvReserve();

    int fillXDRStruct(MM_SProvReserve& wire) const;
    void init();
};

class SNAPMODEL_API SProvCommonInfo {
public:
    std::string Text;
    int64_t Number64 = 0;
    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    int32_t Flags = 0;
    // Left alone by init.
    SProvReserve Reserve;

    SProvCommonInfo();
    SProvCommonInfo(const SProvCommonInfo& other);
    SProvCommonInfo(const MM_SProvCommonInfo& wire);
    SProvCommonInfo& operator=(const SProvCommonInfo& other);
    SProvCommonInfo& operator=(const MM_SProvCommonInfo& wire);
    ~SProvCommonInfo();

    int fillXDRStruct(MM_SProvCommonInfo& wire) const;
    void init();

    int32_t getFlags() const { return Flags; }
};

class SNAPMODEL_API SProvParamInfo {
public:
    int32_t ClientId = 0;
    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    int64_t Number64 = 0;
    int32_t Number4 = 0;
    // 0 Get, 1 Create, 2 Delete, 3 Map, 4 Unmap.
    int32_t Operation = 0;
    int32_t Number5 = 0;
    int32_t Number6 = 0;
    int32_t Number7 = 0;
    int32_t Number8 = 0;
    int32_t Number9 = 0;
    int32_t Number10 = 0;
    int32_t Number11 = 0;
    SProvCommonInfo Common;
    SProvReserve Reserve;

    SProvParamInfo();
    SProvParamInfo(const SProvParamInfo& other);
    SProvParamInfo(const MM_SProvParamInfo& wire);
    SProvParamInfo& operator=(const SProvParamInfo& other);
    SProvParamInfo& operator=(const MM_SProvParamInfo& wire);
    ~SProvParamInfo();

    int fillXDRStruct(MM_SProvParamInfo& wire) const;
    // Unlike the other records, also runs init of the common block (which
    // leaves that block's reserve alone) and of its own reserve block.
    void init();

    int32_t getClientId() const { return ClientId; }
    int32_t getOperation() const { return Operation; }
    SProvCommonInfo getSProvCommon() const { return Common; }
};

#endif
