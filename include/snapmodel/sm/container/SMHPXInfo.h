#ifndef SNAPMODEL_SM_CONTAINER_SMHPXINFO_H
#define SNAPMODEL_SM_CONTAINER_SMHPXINFO_H

// The HPX views of a virtualisation host's datastores: SMHPXVolumeInfo
// describes one datastore (its name and guid, the request volume that holds
// it, the mount volume, deployment domain and copy) with the list of its
// snapshots; SMHPXSnapInfo describes one of those snapshots.
//
// Each view owns one plain record (KPHPXVolumeDS, KPHPXSnapDS).  Copying a
// view copies its record, the snapshot list included; no two views share a
// record.  After release() a view holds no record; any later accessor, copy
// or assignment first gives it a fresh record in its default state.

#include <cstdint>
#include <string>
#include <vector>

#include "snapmodel/platform/export.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

class SMHPXSnapInfo;
class SMHPXVolumeInfo;

// ---------------------------------------------------------------------------
// Snapshot view
// ---------------------------------------------------------------------------
class SNAPMODEL_API KPHPXSnapDS {
public:
    KPHPXSnapDS();
    KPHPXSnapDS(const KPHPXSnapDS& other);
    KPHPXSnapDS& operator=(const KPHPXSnapDS& other);
    ~KPHPXSnapDS();

    void init();
    void copy(const KPHPXSnapDS& other);

    std::string SourceIdentifier;
    std::string SnapSourceDevice;
    std::string SnapDevice;
    std::string TargetIdentifier;
    int SnapId;
    std::string UniqueIdentifier;
};

class SNAPMODEL_API SMHPXSnapInfo {
public:
    SMHPXSnapInfo();
    SMHPXSnapInfo(const SMHPXSnapInfo& other);
    SMHPXSnapInfo(SMHPXSnapInfo&& other) noexcept;
    SMHPXSnapInfo& operator=(const SMHPXSnapInfo& other);
    SMHPXSnapInfo& operator=(SMHPXSnapInfo&& other) noexcept;
    ~SMHPXSnapInfo();

    // Gives the view a new record in its default state.
    void init();
    // Frees the record; a second release does nothing.
    void release();
    void copy(const SMHPXSnapInfo& other);

    std::string GetSourceIdentifier();
    void SetSourceIdentifier(const std::string& value);
    std::string GetSnapSourceDevice();
    void SetSnapSourceDevice(const std::string& value);
    std::string GetSnapDevice();
    void SetSnapDevice(const std::string& value);
    std::string GetTargetIdentifier();
    void SetTargetIdentifier(const std::string& value);
    std::string GetUniqueIdentifier();
    void SetUniqueIdentifier(const std::string& value);
    int GetSnapId();
    void SetSnapId(const int& value);

private:
    KPHPXSnapDS& record();

    KPHPXSnapDS* m_pKPHPXSnapDS;
};

// ---------------------------------------------------------------------------
// Volume (datastore) view
// ---------------------------------------------------------------------------
class SNAPMODEL_API KPHPXVolumeDS {
public:
    KPHPXVolumeDS();
    KPHPXVolumeDS(const KPHPXVolumeDS& other);
    KPHPXVolumeDS& operator=(const KPHPXVolumeDS& other);
    ~KPHPXVolumeDS();

    void init();
    void copy(const KPHPXVolumeDS& other);

    int GroupId;  // SM volume id of the request volume that holds the datastore
    std::string Guid;
    std::string Name;
    std::string SnapUniqueIdentifier;
    std::int64_t ArchiveFileId;
    std::int64_t JobId;
    std::int64_t HPXDatastoreType;
    std::vector<SMHPXSnapInfo> SnapInfo;
    int MountVolumeId;
    int VornelId;
    int CopyId;
    std::int64_t MountedArchvieFileId;
    int IntReserve1;
    int IntReserve2;
    std::string StrReserve1;
    std::string StrReserve2;
};

class SNAPMODEL_API SMHPXVolumeInfo {
public:
    SMHPXVolumeInfo();
    SMHPXVolumeInfo(const SMHPXVolumeInfo& other);
    SMHPXVolumeInfo(SMHPXVolumeInfo&& other) noexcept;
    SMHPXVolumeInfo& operator=(const SMHPXVolumeInfo& other);
    SMHPXVolumeInfo& operator=(SMHPXVolumeInfo&& other) noexcept;
    ~SMHPXVolumeInfo();

    void init();
    void release();
    void copy(const SMHPXVolumeInfo& other);

    int GetGroupId();
    void SetGroupId(const int& value);
    std::string GetGuid();
    void SetGuid(const std::string& value);
    std::string GetName();
    void SetName(const std::string& value);
    std::string GetSnapUniqueIdentifier();
    void SetSnapUniqueIdentifier(const std::string& value);
    // The three id fields hold 64 bits but are set and read as 32-bit values:
    // the getter gives the low 32 bits, the setter stores the value
    // sign-extended.
    int GetArchiveFileId();
    void SetArchiveFileId(const int& value);
    int GetJobId();
    void SetJobId(const int& value);
    std::int64_t GetHPXDatastoreType();
    void SetHPXDatastoreType(const std::int64_t& value);
    // The view's own list: appending to it adds snapshots to the view.
    std::vector<SMHPXSnapInfo>& GetSnapInfo();
    void SetSnapInfo(const std::vector<SMHPXSnapInfo>& value);
    int GetMountVolumeId();
    void SetMountVolumeId(const int& value);
    int GetVornelId();
    void SetVornelId(const int& value);
    int GetCopyId();
    void SetCopyId(const int& value);
    int GetMountedArchvieFileId();
    void SetMountedArchvieFileId(const int& value);
    int GetIntReserve1();
    void SetIntReserve1(const int& value);
    int GetIntReserve2();
    void SetIntReserve2(const int& value);
    std::string GetStrReserve1();
    void SetStrReserve1(const std::string& value);
    std::string GetStrReserve2();
    void SetStrReserve2(const std::string& value);

private:
    KPHPXVolumeDS& record();

    KPHPXVolumeDS* m_pKPHPXVolumeDS;
};

// The selection of SMVolSnapInfo::getHPXVolumeInfoList, also under its
// plain names.
using HPXVolumeInfoFilter = SMVolSnapInfo::HPXVolumeInfoFilter;
inline constexpr HPXVolumeInfoFilter HPX_VOLINFO_BY_JOBID = SMVolSnapInfo::HPX_VOLINFO_BY_JOBID;
inline constexpr HPXVolumeInfoFilter HPX_VOLINFO_BY_ARCHFILEID = SMVolSnapInfo::HPX_VOLINFO_BY_ARCHFILEID;
inline constexpr HPXVolumeInfoFilter HPX_VOLINFO_BY_VOLUMEID = SMVolSnapInfo::HPX_VOLINFO_BY_VOLUMEID;
inline constexpr HPXVolumeInfoFilter HPX_VOLINFO_ALL = SMVolSnapInfo::HPX_VOLINFO_ALL;

#endif
