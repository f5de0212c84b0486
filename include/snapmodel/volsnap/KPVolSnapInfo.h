#ifndef SNAPMODEL_VOLSNAP_KPVOLSNAPINFO_H
#define SNAPMODEL_VOLSNAP_KPVOLSNAPINFO_H

// The core request container: one snapshot request with its header, six
// entity lists (volumes, snapshots, metadata entries, map entries, arrays,
// engines), a status record and extended fields.
//
// KPVolSnapDS is the plain record, KPVolSnapImpl the logic class that owns
// it, KPVolSnapInfo the facade callers hold; the facade forwards every
// operation to its logic object.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/core/KPVolSnapHeaderDS.h"
#include "snapmodel/core/TemporaryIds.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/volsnap/FindPredicates.h"
#include "snapmodel/wire/PlatformEnums.h"

class SnapMsgXformer;

// ---------------------------------------------------------------------------
// Record
// ---------------------------------------------------------------------------
class SNAPMODEL_API KPVolSnapDS {
public:
    KPVolSnapDS();
    KPVolSnapDS(const KPVolSnapDS& other);
    KPVolSnapDS& operator=(const KPVolSnapDS& other);
    ~KPVolSnapDS();

    // The int arguments are not read; callers pass 0.
    void init(int unused = 0);
    void copy(const KPVolSnapDS& other, int unused = 0);
    void reset(int unused = 0);

    std::uint32_t MsgVer;
    std::vector<KPVolumeInfo> VolumeList;
    std::vector<KPSnapInfo> SnapList;
    std::vector<KPMetaDataInfo> MetaDataList;
    std::vector<KPMapInfo> MapList;
    std::vector<KPArrayInfo> ArrayList;
    std::vector<KPEngineInfo> EngineList;
    KPVolSnapBasicDS BasicInfo;     // header I: job and operation
    KPVolSnapExtdDS ExtdInfo;       // header II: volume, clients, array, engine
    KPStatusDS Status;              // outcome of the whole request
    KPExtendedFieldsDS ExtendedFields;  // the container's own (reserve fields among them)
};

// ---------------------------------------------------------------------------
// Logic class
// ---------------------------------------------------------------------------
class SNAPMODEL_API KPVolSnapImpl {
public:
    typedef std::vector<KPVolumeInfo>::iterator VolumeIter;
    typedef std::vector<KPVolumeInfo>::const_iterator VolumeConstIter;
    typedef std::vector<KPSnapInfo>::iterator SnapIter;
    typedef std::vector<KPSnapInfo>::const_iterator SnapConstIter;
    typedef std::vector<KPMetaDataInfo>::iterator MetaDataIter;
    typedef std::vector<KPMetaDataInfo>::const_iterator MetaDataConstIter;
    typedef std::vector<KPMapInfo>::iterator MapIter;
    typedef std::vector<KPMapInfo>::const_iterator MapConstIter;
    typedef std::vector<KPArrayInfo>::iterator ArrayIter;
    typedef std::vector<KPArrayInfo>::const_iterator ArrayConstIter;
    typedef std::vector<KPEngineInfo>::iterator EngineIter;
    typedef std::vector<KPEngineInfo>::const_iterator EngineConstIter;

    // ---- life cycle, status and dumps ----
    KPVolSnapImpl();
    KPVolSnapImpl(const KPVolSnapImpl& other);
    ~KPVolSnapImpl();
    KPVolSnapImpl& operator=(const KPVolSnapImpl& other);

    void init(bool allocate, int unused = 0);
    void init(const KPVolSnapImpl& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPVolSnapImpl& other, int unused = 0);
    // 0: full re-initialisation.  Otherwise the status records are cleared
    // and 0x4 empties the volume list, 0x1 clears the job id, 0x2 returns the
    // rest of the header to its defaults.
    void reset(int flags);
    void resetStatusAndError(bool all);
    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;
    // Titled dump into the debug log when "SnapDebug" is above 0.
    void dump(const char* title);

    // ---- lists ----
    void setVolumeList(const std::vector<KPVolumeInfo>& list);
    void getVolumeList(std::vector<KPVolumeInfo>& list) const;
    VolumeIter volumeListBegin();
    VolumeIter volumeListEnd();
    VolumeConstIter volumeListBegin() const;
    VolumeConstIter volumeListEnd() const;

    void setSnapList(const std::vector<KPSnapInfo>& list);
    void getSnapList(std::vector<KPSnapInfo>& list) const;
    SnapIter snapListBegin();
    SnapIter snapListEnd();
    SnapConstIter snapListBegin() const;
    SnapConstIter snapListEnd() const;

    void setMetaDataList(const std::vector<KPMetaDataInfo>& list);
    void getMetaDataList(std::vector<KPMetaDataInfo>& list) const;
    MetaDataIter metaDataListBegin();
    MetaDataIter metaDataListEnd();
    MetaDataConstIter metaDataListBegin() const;
    MetaDataConstIter metaDataListEnd() const;

    void setMapList(const std::vector<KPMapInfo>& list);
    void getMapList(std::vector<KPMapInfo>& list) const;
    MapIter mapListBegin();
    MapIter mapListEnd();
    MapConstIter mapListBegin() const;
    MapConstIter mapListEnd() const;

    void setArrayList(const std::vector<KPArrayInfo>& list);
    void getArrayList(std::vector<KPArrayInfo>& list) const;
    ArrayIter arrayListBegin();
    ArrayIter arrayListEnd();
    ArrayConstIter arrayListBegin() const;
    ArrayConstIter arrayListEnd() const;

    void setEngineList(const std::vector<KPEngineInfo>& list);
    void getEngineList(std::vector<KPEngineInfo>& list) const;
    EngineIter engineListBegin();
    EngineIter engineListEnd();
    EngineConstIter engineListBegin() const;
    EngineConstIter engineListEnd() const;

    // Adding: with newId the copy gets a temporary id (one below the most
    // negative id of its list, -1 when there is none) and DbOpMode 1 unless
    // it is transient.  Returns the added entity's id.
    int addVolume(const KPVolumeInfo& volume, bool newId);
    int addSnap(const KPSnapInfo& snap, bool newId);
    int addMetaData(const KPMetaDataInfo& metaData, bool newId);
    int addMap(const KPMapInfo& map, bool newId);
    // Appends unless the number (id) is present; returns the list size.
    int addArray(const KPArrayInfo& array);
    std::uint32_t addEngine(const KPEngineInfo& engine);

    // Deleting removes every match and the entries that refer to it.
    void deleteVolume(const int& volumeId);
    void deleteSnap(const int& snapId);
    void deleteMetaData(const int& metaDataId);
    void deleteMap(const int& mapId);
    void deleteArray(const int& arrayNum);
    void deleteEngine(const std::uint32_t& engineId);

    std::uint32_t numOfVolumes() const;
    std::uint32_t numOfSnaps() const;
    std::uint32_t numOfMetaData() const;
    std::uint32_t numOfMaps() const;
    std::uint32_t numOfArrays() const;
    std::uint32_t numOfEngines() const;
    std::uint32_t numOfVolumesWithError() const;
    std::uint32_t numOfSnapsWithError() const;

    std::uint32_t resetVolCounter(std::uint32_t floor);
    std::uint32_t resetSnapCounter(std::uint32_t floor);
    std::uint32_t resetMetaDataCounter(std::uint32_t floor);
    std::uint32_t resetVolSnapMapCounter(std::uint32_t floor);
    void recalculateCounters();

    // ---- header objects (logic class only) ----
    void setBasicInfoObj(const KPVolSnapBasicDS& basic);
    const KPVolSnapBasicDS& getBasicInfoObj() const;
    void setExtdInfoObj(const KPVolSnapExtdDS& extd);
    const KPVolSnapExtdDS& getExtdInfoObj() const;
    void setStatusObj(const KPStatusDS& status);
    const KPStatusDS& getStatusObj() const;
    void setExtdFieldsObj(const KPExtendedFieldsDS& fields);
    const KPExtendedFieldsDS& getExtdFieldsObj() const;

    // ---- header fields ----
    std::int64_t getJobId() const;
    void setJobId(std::int64_t value);
    std::int64_t getSnapJobId() const;
    void setSnapJobId(std::int64_t value);
    std::uint32_t getVornelId() const;
    void setVornelId(std::uint32_t value);
    std::int64_t getArchFileId() const;
    void setArchFileId(std::int64_t value);
    std::uint32_t getMountHostId() const;  // falls back to the first volume
    void setMountHostId(std::uint32_t value);
    std::uint32_t getMountProxyId() const;
    void setMountProxyId(std::uint32_t value);
    std::uint32_t getOpSource() const;
    void setOpSource(std::uint32_t value);
    SMOpMode getOpMode() const;
    void setOpMode(SMOpMode value);
    std::uint32_t getSnapOpType() const;
    void setSnapOpType(std::uint32_t value);
    std::uint64_t getSnapActionFlags() const;
    void setSnapActionFlags(std::uint64_t value);
    std::uint32_t getHopCount() const;
    void setHopCount(std::uint32_t value);
    void incrementHopCount();
    void decrementHopCount();
    std::uint64_t getOpFlags() const;
    void setOpFlags(std::uint64_t value);
    std::uint32_t getOpExecModule() const;
    void setOpExecModule(std::uint32_t value);
    std::uint32_t getRequestId() const;
    void setRequestId(std::uint32_t value);

    std::int32_t getVolumeId() const;
    void setVolumeId(std::int32_t value);
    std::uint32_t getSourceClientId() const;  // falls back to the first volume
    void setSourceClientId(std::uint32_t value);
    std::uint32_t getOriginClientId() const;
    void setOriginClientId(std::uint32_t value);
    std::uint32_t getPseudoClientId() const;
    void setPseudoClientId(std::uint32_t value);
    std::int32_t getArrayNum() const;
    void setArrayNum(std::int32_t value);
    std::uint32_t getEngineId() const;  // prefers the first engine of the list
    void setEngineId(std::uint32_t value);
    std::uint32_t getBackupSetId() const;
    void setBackupSetId(std::uint32_t value);
    std::int64_t getRecoveryPointId() const;
    void setRecoveryPointId(std::int64_t value);
    std::uint32_t getCopyParam() const;
    void setCopyParam(std::uint32_t value);
    SMCopyParamType getCopyParamType() const;
    void setCopyParamType(SMCopyParamType value);
    std::uint64_t getRetrieveValidFlags() const;
    void setRetrieveValidFlags(std::uint64_t value);

    std::uint32_t getAppTypeId() const;  // prefers the first volume
    void setAppTypeId(std::uint32_t value);
    std::string getMountHostName() const;
    void setMountHostName(const std::string& value);
    const std::uint32_t& getMsgVer() const;
    void setMsgVer(const std::uint32_t& value);

    const std::uint32_t& getStatusCode() const;
    void setStatusCode(const std::uint32_t& value);
    const std::int32_t& getErrorCode() const;
    void setErrorCode(const std::int32_t& value);
    const std::string& getErrorString() const;
    void setErrorString(const std::string& value);

    std::int32_t getReserveField1() const;
    void setReserveField1(std::int32_t value);
    std::int32_t getReserveField2() const;
    void setReserveField2(std::int32_t value);
    std::int32_t getReserveField3() const;
    void setReserveField3(std::int32_t value);
    std::int32_t getReserveField4() const;
    void setReserveField4(std::int32_t value);
    std::string getReserveFieldStr() const;
    void setReserveFieldStr(const std::string& value);

    // Opaque caller handle: stored and returned, never followed or freed.
    void setQDSession(void* session);
    void* getQDSession() const;

    // ---- values from the lists, setters over every entity ----
    MMSMRemoteOpType getRemoteOp() const;
    MMSMRemoteOpStatus getRemoteOpStatus() const;
    std::uint32_t getVmHostId() const;
    int setRemoteOp(MMSMRemoteOpType value);
    int setRemoteOpStatus(MMSMRemoteOpStatus value);
    void setVmHostId(std::uint32_t value);
    void setPruneFlags(std::uint32_t value);
    void setTestEnvReservationTime(std::uint32_t value);
    void setMountStatus(std::uint32_t status);
    void setMountStatus(int volumeId, std::uint32_t status);
    void setSnapStatus(std::uint32_t status);
    void setSnapStatus(int snapId, std::uint32_t status);
    void setSnapFlagsBitForAllSnaps(std::uint64_t bits);
    void resetSnapFlagsBitForAllSnaps(std::uint64_t bits);
    void setVolumeFlagsBitForAllVolumes(std::uint64_t bits);
    void resetVolumeFlagsBitForAllVolumes(std::uint64_t bits);
    void resetMountDetails();

    int setMetaData(const KPMetaDataInfo& metaData);
    void setMetaData(int refId, std::uint32_t type, const std::string& text);

    // ---- per-volume look-ups and look-ups by id ----
    int getFirstVol() const;
    std::uint32_t getSnapEngineIdForVolume(int volumeId) const;
    std::uint32_t getOriginalSnapEngineIdForVolume(int volumeId) const;
    int getArrayNumForVolume(int volumeId) const;
    std::string getSnapEngineNameForVolume(int volumeId) const;
    std::string getArrayNameForVolume(int volumeId) const;
    int getSnapOpStatusForVolume(int volumeId) const;

    bool GetVolumeInfoByVolumeId(int volumeId, KPVolumeInfo& out) const;
    bool GetSnapInfoBySnapId(int snapId, KPSnapInfo& out) const;
    bool GetEngineInfoByEngineId(std::uint32_t engineId, KPEngineInfo& out) const;

    int getSourceSnapId(int snapId) const;
    void setMountStatusFromSnapReplStatus();

    // Array-configuration look-ups for a snapshot (arrayNum 0: the array of
    // snapshot snapId).
    bool getArrayIterForConfigRetrieval(int snapId, int arrayNum, ArrayIter& it);
    bool getArrayConfigValueInt32(int snapId, const std::string& name, std::int32_t& value,
                                  int arrayNum);
    bool getArrayConfigValueInt64(int snapId, const std::string& name, std::int64_t& value,
                                  int arrayNum);
    bool getArrayConfigValueStr(int snapId, const std::string& name, std::string& value,
                                int arrayNum);
    bool getArrayConfigValueList(int snapId, const std::string& name,
                                 std::vector<std::string>& values, int arrayNum);

    int checkWhetherSnapsSupportNonPersistentMount() const;

    // ---- name tables and summary lines ----
    std::string getSnapOpSource() const;
    std::string getSnapOpTypeStr(std::string& text) const;
    std::string getOpSourceStr(std::string& text) const;
    std::string getOpModeStr(std::string& text) const;
    std::string getVolSnapInfoStr(std::string& text) const;
    std::string getReqeustInfoStr(std::string& text, std::uint32_t unused) const;
    static int getErrStringForErrCode(int errorCode, std::string& text);

    // ---- validation before a database write ----
    bool isDataValidForDB();

    // ---- copy, move and merge ----
    int clone(const KPVolSnapImpl& source);
    int cloneSnapEntries();
    int moveSnapEntries(const std::vector<int>& snapIds, KPVolSnapImpl& target);
    int mergeFrom(const KPVolSnapImpl& source);
    int copyForMetaDataId(const KPVolSnapImpl& source, int metaDataId);

    // ---- derived requests (this container is the source) ----
    int clone(KPVolSnapImpl& target, int unused1, std::uint32_t copyId, int unused2);
    int cloneForReplication(KPVolSnapImpl& target, std::uint32_t copyId);
    int cloneForSCG(std::int64_t snapJobId, std::int64_t jobId, std::uint32_t appId,
                    const std::map<std::string, std::int64_t>& archFileMap,
                    KPVolSnapImpl& target, std::string& errorText);
    int cloneForBlockSnap(std::int64_t jobId, std::uint32_t copyId,
                          const std::map<std::int64_t, std::int64_t>& archFileMap,
                          const KPEngineInfo& engine, KPVolSnapImpl& target,
                          std::string& errorText);
    int setSnapConsistencyGroupId();

private:
    friend class SnapMsgXformer;

    // The owned record for reading (a default one after release()), and for
    // writing (re-created after release(), so no member reads through null).
    const KPVolSnapDS& rd() const;
    KPVolSnapDS& wr();
    // The record for writing by the add operations, which keep the smallest
    // ids up to date themselves; every other write access goes through wr(),
    // which forgets them.  A mutable cursor handed to a caller also marks its
    // list's cache (see IdCaches).
    KPVolSnapDS& wrForAdd();
    // The adds for an entity the caller gives up (a copy made for the add):
    // it is moved into the list instead of copied again.
    int addOwned(KPVolumeInfo&& volume, bool newId);
    int addOwned(KPSnapInfo&& snap, bool newId);
    int addOwned(KPMetaDataInfo&& metaData, bool newId);
    int addOwned(KPMapInfo&& map, bool newId);
    void deriveClone(KPVolSnapImpl& target, std::uint32_t copyId, bool forReplication) const;
    void takeOverCloneHeader(const KPVolSnapImpl& source);

    // The logic object's own values: an initialisation returns them to these
    // initial values, a copy takes the other's.
    struct OwnValues {
        std::uint32_t appTypeId = 0;
        std::string mountHostName;
        void* qdSession = nullptr;  // opaque caller handle
        std::uint32_t volCounter = 0;
        std::uint32_t snapCounter = 0;
        std::uint32_t metaCounter = 0;
        std::uint32_t mapCounter = 0;
        bool debugOn = false;    // "SnapDebug" was above 0 when last read
        bool debugRead = false;  // read since the last initialisation
    };

    KPVolSnapDS* m_pDS = nullptr;
    KPVolSnapDS* m_pDSAlias = nullptr;  // always equals m_pDS; never read
    OwnValues m_own;
    // Snapshot id here -> id it was copied from; outlives every initialisation.
    std::map<int, int> m_sourceSnapIds;

    // The smallest id of each numbered list, kept between adds so that
    // temporary ids cost no pass over the list.  The lists live in the record
    // and these caches here: whatever replaces the record (init, copy,
    // release, its re-creation) replaces every list and says so to every
    // cache.  A mutable cursor handed to a caller marks its list untrusted
    // until the list is replaced or its storage moves, so that an id changed
    // through it later is never missed (see TemporaryIds.h).
    struct IdCaches {
        snapmodel::TemporaryIdCache volumes;
        snapmodel::TemporaryIdCache snaps;
        snapmodel::TemporaryIdCache metaData;
        snapmodel::TemporaryIdCache maps;
        void forget() noexcept {
            volumes.forget();
            snaps.forget();
            metaData.forget();
            maps.forget();
        }
        void replaced() noexcept {
            volumes.replaced();
            snaps.replaced();
            metaData.replaced();
            maps.replaced();
        }
        // The holds of an operation that adds many entities to the lists.
        struct Held : snapmodel::HeldIdCaches {
            explicit Held(IdCaches& ids) noexcept
                : snapmodel::HeldIdCaches(ids.volumes, ids.snaps, ids.metaData, ids.maps) {}
        };
    };
    IdCaches m_ids;
};

// ---------------------------------------------------------------------------
// Facade
// ---------------------------------------------------------------------------
class SNAPMODEL_API KPVolSnapInfo {
public:
    typedef KPVolSnapImpl::VolumeIter VolumeIter;
    typedef KPVolSnapImpl::VolumeConstIter VolumeConstIter;
    typedef KPVolSnapImpl::SnapIter SnapIter;
    typedef KPVolSnapImpl::SnapConstIter SnapConstIter;
    typedef KPVolSnapImpl::MetaDataIter MetaDataIter;
    typedef KPVolSnapImpl::MetaDataConstIter MetaDataConstIter;
    typedef KPVolSnapImpl::MapIter MapIter;
    typedef KPVolSnapImpl::MapConstIter MapConstIter;
    typedef KPVolSnapImpl::ArrayIter ArrayIter;
    typedef KPVolSnapImpl::ArrayConstIter ArrayConstIter;
    typedef KPVolSnapImpl::EngineIter EngineIter;
    typedef KPVolSnapImpl::EngineConstIter EngineConstIter;

    KPVolSnapInfo();
    // The argument is not used; same as the default constructor.
    explicit KPVolSnapInfo(int unused);
    KPVolSnapInfo(const KPVolSnapInfo& other);
    ~KPVolSnapInfo();
    KPVolSnapInfo& operator=(const KPVolSnapInfo& other);

    void init(bool allocate, int unused = 0);
    void init(const KPVolSnapInfo& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPVolSnapInfo& other, int unused = 0);
    // Always a full re-initialisation; the argument is not used.
    void reset(int unused = 0);
    void resetStatusAndError(bool all);
    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;
    void dump(const char* title);

    void setVolumeList(const std::vector<KPVolumeInfo>& list);
    void getVolumeList(std::vector<KPVolumeInfo>& list) const;
    VolumeIter volumeListBegin();
    VolumeIter volumeListEnd();
    VolumeConstIter volumeListBegin() const;
    VolumeConstIter volumeListEnd() const;

    void setSnapList(const std::vector<KPSnapInfo>& list);
    void getSnapList(std::vector<KPSnapInfo>& list) const;
    SnapIter snapListBegin();
    SnapIter snapListEnd();
    SnapConstIter snapListBegin() const;
    SnapConstIter snapListEnd() const;

    void setMetaDataList(const std::vector<KPMetaDataInfo>& list);
    void getMetaDataList(std::vector<KPMetaDataInfo>& list) const;
    MetaDataIter metaDataListBegin();
    MetaDataIter metaDataListEnd();
    MetaDataConstIter metaDataListBegin() const;
    MetaDataConstIter metaDataListEnd() const;

    void setMapList(const std::vector<KPMapInfo>& list);
    void getMapList(std::vector<KPMapInfo>& list) const;
    MapIter mapListBegin();
    MapIter mapListEnd();
    MapConstIter mapListBegin() const;
    MapConstIter mapListEnd() const;

    void setArrayList(const std::vector<KPArrayInfo>& list);
    void getArrayList(std::vector<KPArrayInfo>& list) const;
    ArrayIter arrayListBegin();
    ArrayIter arrayListEnd();
    ArrayConstIter arrayListBegin() const;
    ArrayConstIter arrayListEnd() const;

    void setEngineList(const std::vector<KPEngineInfo>& list);
    void getEngineList(std::vector<KPEngineInfo>& list) const;
    EngineIter engineListBegin();
    EngineIter engineListEnd();
    EngineConstIter engineListBegin() const;
    EngineConstIter engineListEnd() const;

    int addVolume(const KPVolumeInfo& volume, bool newId);
    int addSnap(const KPSnapInfo& snap, bool newId);
    int addMetaData(const KPMetaDataInfo& metaData, bool newId);
    int addMap(const KPMapInfo& map, bool newId);
    int addArray(const KPArrayInfo& array);
    std::uint32_t addEngine(const KPEngineInfo& engine);

    void deleteVolume(const int& volumeId);
    void deleteSnap(const int& snapId);
    void deleteMetaData(const int& metaDataId);
    void deleteMap(const int& mapId);
    void deleteArray(const int& arrayNum);
    void deleteEngine(const std::uint32_t& engineId);

    std::uint32_t numOfVolumes() const;
    std::uint32_t numOfSnaps() const;
    std::uint32_t numOfMetaData() const;
    std::uint32_t numOfMaps() const;
    std::uint32_t numOfArrays() const;
    std::uint32_t numOfEngines() const;
    std::uint32_t numOfVolumesWithError() const;
    std::uint32_t numOfSnapsWithError() const;

    std::uint32_t resetVolCounter(std::uint32_t floor);
    std::uint32_t resetSnapCounter(std::uint32_t floor);
    std::uint32_t resetMetaDataCounter(std::uint32_t floor);
    std::uint32_t resetVolSnapMapCounter(std::uint32_t floor);
    void recalculateCounters();

    std::int64_t getJobId() const;
    void setJobId(std::int64_t value);
    std::int64_t getSnapJobId() const;
    void setSnapJobId(std::int64_t value);
    std::uint32_t getVornelId() const;
    void setVornelId(std::uint32_t value);
    std::int64_t getArchFileId() const;
    void setArchFileId(std::int64_t value);
    std::uint32_t getMountHostId() const;
    void setMountHostId(std::uint32_t value);
    std::uint32_t getMountProxyId() const;
    void setMountProxyId(std::uint32_t value);
    std::uint32_t getOpSource() const;
    void setOpSource(std::uint32_t value);
    SMOpMode getOpMode() const;
    void setOpMode(SMOpMode value);
    std::uint32_t getSnapOpType() const;
    void setSnapOpType(std::uint32_t value);
    std::uint64_t getSnapActionFlags() const;
    void setSnapActionFlags(std::uint64_t value);
    std::uint32_t getHopCount() const;
    void setHopCount(std::uint32_t value);
    void incrementHopCount();
    void decrementHopCount();
    std::uint64_t getOpFlags() const;
    void setOpFlags(std::uint64_t value);
    std::uint32_t getOpExecModule() const;
    void setOpExecModule(std::uint32_t value);
    std::uint32_t getRequestId() const;
    void setRequestId(std::uint32_t value);

    std::int32_t getVolumeId() const;
    void setVolumeId(std::int32_t value);
    std::uint32_t getSourceClientId() const;
    void setSourceClientId(std::uint32_t value);
    std::uint32_t getOriginClientId() const;
    void setOriginClientId(std::uint32_t value);
    std::uint32_t getPseudoClientId() const;
    void setPseudoClientId(std::uint32_t value);
    std::int32_t getArrayNum() const;
    void setArrayNum(std::int32_t value);
    std::uint32_t getEngineId() const;
    void setEngineId(std::uint32_t value);
    std::uint32_t getBackupSetId() const;
    void setBackupSetId(std::uint32_t value);
    std::int64_t getRecoveryPointId() const;
    void setRecoveryPointId(std::int64_t value);
    std::uint32_t getCopyParam() const;
    void setCopyParam(std::uint32_t value);
    SMCopyParamType getCopyParamType() const;
    void setCopyParamType(SMCopyParamType value);
    std::uint64_t getRetrieveValidFlags() const;
    void setRetrieveValidFlags(std::uint64_t value);

    std::uint32_t getAppTypeId() const;
    void setAppTypeId(std::uint32_t value);
    std::string getMountHostName() const;
    void setMountHostName(const std::string& value);
    const std::uint32_t& getMsgVer() const;
    void setMsgVer(const std::uint32_t& value);

    const std::uint32_t& getStatusCode() const;
    void setStatusCode(const std::uint32_t& value);
    const std::int32_t& getErrorCode() const;
    void setErrorCode(const std::int32_t& value);
    const std::string& getErrorString() const;
    void setErrorString(const std::string& value);

    std::int32_t getReserveField1() const;
    void setReserveField1(std::int32_t value);
    std::int32_t getReserveField2() const;
    void setReserveField2(std::int32_t value);
    std::int32_t getReserveField3() const;
    void setReserveField3(std::int32_t value);
    std::int32_t getReserveField4() const;
    void setReserveField4(std::int32_t value);
    std::string getReserveFieldStr() const;
    void setReserveFieldStr(const std::string& value);

    void setQDSession(void* session);
    void* getQDSession() const;

    MMSMRemoteOpType getRemoteOp() const;
    MMSMRemoteOpStatus getRemoteOpStatus() const;
    std::uint32_t getVmHostId() const;
    int setRemoteOp(MMSMRemoteOpType value);
    int setRemoteOpStatus(MMSMRemoteOpStatus value);
    void setVmHostId(std::uint32_t value);
    void setPruneFlags(std::uint32_t value);
    void setTestEnvReservationTime(std::uint32_t value);
    void setMountStatus(std::uint32_t status);
    void setMountStatus(int volumeId, std::uint32_t status);
    void setSnapStatus(std::uint32_t status);
    void setSnapStatus(int snapId, std::uint32_t status);
    void setSnapFlagsBitForAllSnaps(std::uint64_t bits);
    void resetSnapFlagsBitForAllSnaps(std::uint64_t bits);
    void setVolumeFlagsBitForAllVolumes(std::uint64_t bits);
    void resetVolumeFlagsBitForAllVolumes(std::uint64_t bits);
    void resetMountDetails();

    int setMetaData(const KPMetaDataInfo& metaData);
    void setMetaData(int refId, std::uint32_t type, const std::string& text);

    int getFirstVol() const;
    std::uint32_t getSnapEngineIdForVolume(int volumeId) const;
    std::uint32_t getOriginalSnapEngineIdForVolume(int volumeId) const;
    int getArrayNumForVolume(int volumeId) const;
    std::string getSnapEngineNameForVolume(int volumeId) const;
    std::string getArrayNameForVolume(int volumeId) const;
    int getSnapOpStatusForVolume(int volumeId) const;

    bool GetVolumeInfoByVolumeId(int volumeId, KPVolumeInfo& out) const;
    bool GetSnapInfoBySnapId(int snapId, KPSnapInfo& out) const;
    bool GetEngineInfoByEngineId(std::uint32_t engineId, KPEngineInfo& out) const;

    int getSourceSnapId(int snapId) const;
    void setMountStatusFromSnapReplStatus();

    bool getArrayConfigValueInt32(int snapId, const std::string& name, std::int32_t& value,
                                  int arrayNum);
    bool getArrayConfigValueInt64(int snapId, const std::string& name, std::int64_t& value,
                                  int arrayNum);
    bool getArrayConfigValueStr(int snapId, const std::string& name, std::string& value,
                                int arrayNum);
    bool getArrayConfigValueList(int snapId, const std::string& name,
                                 std::vector<std::string>& values, int arrayNum);

    int checkWhetherSnapsSupportNonPersistentMount() const;

    std::string getSnapOpSource() const;
    std::string getSnapOpTypeStr(std::string& text) const;
    std::string getOpSourceStr(std::string& text) const;
    std::string getOpModeStr(std::string& text) const;
    std::string getVolSnapInfoStr(std::string& text) const;
    std::string getReqeustInfoStr(std::string& text, std::uint32_t unused) const;
    static int getErrStringForErrCode(int errorCode, std::string& text);

    bool isDataValidForDB();

    int clone(const KPVolSnapInfo& source);
    int cloneSnapEntries();
    int moveSnapEntries(const std::vector<int>& snapIds, KPVolSnapInfo& target);
    int mergeFrom(const KPVolSnapInfo& source);
    int copyForMetaDataId(const KPVolSnapInfo& source, int metaDataId);

    int clone(KPVolSnapInfo& target, int unused1, std::uint32_t copyId, int unused2);
    int cloneForReplication(KPVolSnapInfo& target, std::uint32_t copyId);
    int cloneForSCG(std::int64_t snapJobId, std::int64_t jobId, std::uint32_t appId,
                    const std::map<std::string, std::int64_t>& archFileMap,
                    KPVolSnapInfo& target, std::string& errorText);
    int cloneForBlockSnap(std::int64_t jobId, std::uint32_t copyId,
                          const std::map<std::int64_t, std::int64_t>& archFileMap,
                          const KPEngineInfo& engine, KPVolSnapInfo& target,
                          std::string& errorText);
    int setSnapConsistencyGroupId();

private:
    friend class SnapMsgXformer;

    // The owned logic object for reading (a default one after release()), and
    // for writing (re-created after release()).
    const KPVolSnapImpl& rd() const;
    KPVolSnapImpl& wr();

    KPVolSnapImpl* m_pImpl = nullptr;
    KPVolSnapImpl* m_pImplAlias = nullptr;  // always equals m_pImpl; never read
};

#endif
