#ifndef SNAPMODEL_SM_CONTAINER_SMVOLSNAPINFO_H
#define SNAPMODEL_SM_CONTAINER_SMVOLSNAPINFO_H

// The SM request container: one snapshot request of the SM interface with
// its six entity lists (volumes, snapshots, metadata entries, map entries,
// control hosts, snapshot engines), the request header, the error text, the
// request's extended fields and the maps callers keep beside it.
//
// SMVolSnapInfoDS is the plain record; SMVolSnapInfo owns one and carries the
// request logic.  Copying a container copies every entity deeply.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/TemporaryIds.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMSnapShotEngineInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/sm/SMVolumeInfo.h"
#include "snapmodel/volsnap/FindPredicates.h"
#include "snapmodel/wire/MM_SMVolSnapInfo.h"
#include "snapmodel/wire/PlatformEnums.h"

// ---------------------------------------------------------------------------
// Record
// ---------------------------------------------------------------------------
class SNAPMODEL_API SMVolSnapInfoDS {
public:
    SMVolSnapInfoDS();
    SMVolSnapInfoDS(const SMVolSnapInfoDS& other);
    ~SMVolSnapInfoDS();

    // Back to the initial values; the mount maps, the string map and
    // SnapSourceIdMap are kept.
    void init();
    // Makes this record a deep copy of the other; a copy of itself is a no-op.
    void copy(const SMVolSnapInfoDS& other);

    // Entity lists, in insertion order.
    std::vector<SMVolumeInfo> VolumeList;
    std::vector<SMSnapInfo> SnapList;
    std::vector<SMMetaDataInfo> MetaDataList;
    std::vector<SMVolSnapMapInfo> VolSnapMapList;
    std::vector<SMControlHostInfo> ControlHostList;
    std::vector<SMSnapShotEngineInfo> SnapShotEngineList;

    // The 24 header words, in wire order.
    int JobId;
    int SnapJobId;
    int VornelId;
    int ArchFileId;
    int SMVolumeId;
    int SourceClientId;
    int MountHostId;
    int MountProxyId;
    int SnapShotEngineId;
    int BackupSetId;
    int RecoveryPointId;
    int CopyParam;
    SMCopyParamType CopyParamType;
    int OpSource;
    SMOpMode OpMode;
    int SnapOpType;
    std::int64_t SnapActionFlags;  // all 64 bits; the wire slot carries bits 0 to 30
    int RetrieveValidFlags;
    int HopCount;
    int OpFlags;
    int OpExecModule;
    int RequestId;
    int Status;
    int ErrorCode;

    std::string ErrorString;
    int ReserveField1;
    int ReserveField2;
    int ReserveField3;
    int ReserveField4;
    std::string ReserveFieldStr;
    KPExtendedFieldsDS ExtendedFields;
    int AppTypeId;
    std::string MountHostName;

    // List cursors: operations that walk a list by id set the cursor to the
    // start of its list first, so they carry nothing from call to call.
    std::vector<SMVolumeInfo>::iterator VolumeListIter;
    std::vector<SMSnapInfo>::iterator SnapListIter;
    std::vector<SMMetaDataInfo>::iterator MetaDataListIter;
    std::vector<SMVolSnapMapInfo>::iterator VolSnapMapListIter;
    std::vector<SMControlHostInfo>::iterator ControlHostListIter;
    std::vector<SMSnapShotEngineInfo>::iterator SnapShotEngineListIter;

    int volCounter;
    int snapCounter;
    int metaDataCounter;
    int volSnapMapCounter;

    bool DumpEnabled;
    bool DebugLevelKnown;

    std::map<int, int> VolumeMountMap;
    std::map<int, int> SnapMountMap;
    std::map<int, int> MapMountMap;
    std::map<std::string, std::string> StringMap;  // only ever cleared
    std::map<int, int> SnapSourceIdMap;            // new snapshot id -> source snapshot id
    std::list<std::string> DeviceToCleanup;

    // The most negative id of each numbered list, kept between adds; every
    // other write access to a list forgets it (see TemporaryIds.h).
    snapmodel::TemporaryIdCache VolumeIds;
    snapmodel::TemporaryIdCache SnapIds;
    snapmodel::TemporaryIdCache MetaDataIds;
    snapmodel::TemporaryIdCache VolSnapMapIds;

private:
    SMVolSnapInfoDS& operator=(const SMVolSnapInfoDS&) = delete;
};

// ---------------------------------------------------------------------------
// Container
// ---------------------------------------------------------------------------
class SNAPMODEL_API SMVolSnapInfo {
public:
    // ==== life cycle, wire construction, header, names, metadata-id copy ====
    SMVolSnapInfo();
    SMVolSnapInfo(const SMVolSnapInfo& other);
    virtual ~SMVolSnapInfo();
    SMVolSnapInfo& operator=(const SMVolSnapInfo& other);

    // ==== end life cycle section ====

    // ==== lists, look-ups, validation, array configuration, clone/move/merge ====
    // ==== end lists section ====

    // ==== dumps, packed metadata, overrides, derived copies ====
    // ==== end derived-copies section ====

    // ==== HPX views, VM clones, request and cloud properties, capabilities ====
    // ==== end properties section ====

protected:
    SMVolSnapInfoDS* m_pSMVolSnapInfoDS;
};

#endif
