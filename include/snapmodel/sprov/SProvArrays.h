#ifndef SNAPMODEL_SPROV_SPROVARRAYS_H
#define SNAPMODEL_SPROV_SPROVARRAYS_H

// The array-family tree of a provisioning request: families hold arrays,
// arrays storage pools, pools array volumes, volumes LUNs, and each LUN one
// mount block.  Every level carries a status, an error number and an error
// text.  init leaves a record's Reserve block, its cursors and a LUN's mount
// block alone; a copy never takes the source's cursors (a copy-constructed
// record has them unset, an assigned one keeps its own).

#include <cstdint>
#include <list>
#include <string>

#include "snapmodel/platform/export.h"
#include "snapmodel/sprov/SProvCommon.h"
#include "snapmodel/wire/MM_SProv.h"

class SNAPMODEL_API SProvMountLUNInfo {
public:
    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    std::string Text;
    int32_t Number4 = 0;
    int32_t Number5 = 0;
    int32_t Number6 = 0;
    int32_t Number7 = 0;
    int32_t Status = 0;
    int32_t ErrorCode = 0;
    std::string ErrorString;
    SProvReserve Reserve;

    SProvMountLUNInfo();
    SProvMountLUNInfo(const SProvMountLUNInfo& other);
    SProvMountLUNInfo(const MM_SProvMountLUNInfo& wire);
    SProvMountLUNInfo& operator=(const SProvMountLUNInfo& other);
    SProvMountLUNInfo& operator=(const MM_SProvMountLUNInfo& wire);
    ~SProvMountLUNInfo();

    int fillXDRStruct(MM_SProvMountLUNInfo& wire) const;
    void init();

    void resetStatusAndError();
    // Keeps at most the first 65,535 characters and logs whether it cut.
    void setErrorString(std::string text);
};

class SNAPMODEL_API SProvLUNInfo {
public:
    int32_t LUNId = 0;
    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    int32_t Number4 = 0;
    int32_t Number5 = 0;
    int32_t Number6 = 0;
    int32_t Number7 = 0;
    int32_t Number8 = 0;
    // Left alone by init; copied whole by every copy and read.
    SProvMountLUNInfo MountLUN;
    int32_t Status = 0;
    int32_t ErrorCode = 0;
    std::string ErrorString;
    SProvReserve Reserve;

    SProvLUNInfo();
    SProvLUNInfo(const SProvLUNInfo& other);
    SProvLUNInfo(const MM_SProvLUNInfo& wire);
    SProvLUNInfo& operator=(const SProvLUNInfo& other);
    SProvLUNInfo& operator=(const MM_SProvLUNInfo& wire);
    ~SProvLUNInfo();

    int fillXDRStruct(MM_SProvLUNInfo& wire) const;
    void init();

    void resetStatusAndError();
    // Keeps at most the first 65,535 characters and logs whether it cut.
    void setErrorString(std::string text);

    int32_t getLUNId() const { return LUNId; }
    int32_t getErrorCode() const { return ErrorCode; }
};

class SNAPMODEL_API SProvArrayVolumeInfo {
public:
    std::list<SProvLUNInfo>::iterator LUNCursor;
    std::list<SProvLUNInfo> LUNList;
    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    int32_t Number4 = 0;
    int32_t Number5 = 0;
    int32_t Status = 0;
    int32_t ErrorCode = 0;
    std::string ErrorString;
    SProvReserve Reserve;

    SProvArrayVolumeInfo();
    SProvArrayVolumeInfo(const SProvArrayVolumeInfo& other);
    SProvArrayVolumeInfo(const MM_SProvArrayVolumeInfo& wire);
    SProvArrayVolumeInfo& operator=(const SProvArrayVolumeInfo& other);
    SProvArrayVolumeInfo& operator=(const MM_SProvArrayVolumeInfo& wire);
    ~SProvArrayVolumeInfo();

    int fillXDRStruct(MM_SProvArrayVolumeInfo& wire) const;
    void init();

    void resetStatusAndError();
    // Keeps at most the first 65,535 characters and logs whether it cut.
    void setErrorString(std::string text);
};

class SNAPMODEL_API SProvStoragePoolInfo {
public:
    std::list<SProvArrayVolumeInfo>::iterator ArrayVolumeCursor;
    std::list<SProvArrayVolumeInfo> ArrayVolumeList;
    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    int32_t Number4 = 0;
    int32_t Status = 0;
    int32_t ErrorCode = 0;
    std::string ErrorString;
    SProvReserve Reserve;

    SProvStoragePoolInfo();
    SProvStoragePoolInfo(const SProvStoragePoolInfo& other);
    SProvStoragePoolInfo(const MM_SProvStoragePoolInfo& wire);
    SProvStoragePoolInfo& operator=(const SProvStoragePoolInfo& other);
    SProvStoragePoolInfo& operator=(const MM_SProvStoragePoolInfo& wire);
    ~SProvStoragePoolInfo();

    int fillXDRStruct(MM_SProvStoragePoolInfo& wire) const;
    void init();

    void resetStatusAndError();
    // Keeps at most the first 65,535 characters and logs whether it cut.
    void setErrorString(std::string text);
};

class SNAPMODEL_API SProvArrayInfo {
public:
    std::list<SProvStoragePoolInfo>::iterator StoragePoolCursor;
    std::list<SProvStoragePoolInfo> StoragePoolList;
    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    int32_t Status = 0;
    int32_t ErrorCode = 0;
    std::string ErrorString;
    SProvReserve Reserve;

    SProvArrayInfo();
    SProvArrayInfo(const SProvArrayInfo& other);
    SProvArrayInfo(const MM_SProvArrayInfo& wire);
    SProvArrayInfo& operator=(const SProvArrayInfo& other);
    SProvArrayInfo& operator=(const MM_SProvArrayInfo& wire);
    ~SProvArrayInfo();

    int fillXDRStruct(MM_SProvArrayInfo& wire) const;
    void init();

    void resetStatusAndError();
    // Keeps at most the first 65,535 characters and logs whether it cut.
    void setErrorString(std::string text);
};

class SNAPMODEL_API SProvArrayFamilyInfo {
public:
    std::list<SProvArrayInfo>::iterator ArrayCursor;
    std::list<SProvArrayInfo> ArrayList;
    int32_t Number1 = 0;
    std::string Text1;
    std::string Text2;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    int32_t Number4 = 0;
    int32_t Status = 0;
    int32_t ErrorCode = 0;
    std::string ErrorString;
    SProvReserve Reserve;

    SProvArrayFamilyInfo();
    SProvArrayFamilyInfo(const SProvArrayFamilyInfo& other);
    SProvArrayFamilyInfo(const MM_SProvArrayFamilyInfo& wire);
    SProvArrayFamilyInfo& operator=(const SProvArrayFamilyInfo& other);
    SProvArrayFamilyInfo& operator=(const MM_SProvArrayFamilyInfo& wire);
    ~SProvArrayFamilyInfo();

    int fillXDRStruct(MM_SProvArrayFamilyInfo& wire) const;
    void init();

    void resetStatusAndError();
    // Keeps at most the first 65,535 characters and logs whether it cut.
    void setErrorString(std::string text);
};

#endif
