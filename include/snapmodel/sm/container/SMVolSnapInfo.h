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
#include <set>
#include <string>
#include <vector>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/TemporaryIds.h"
#include "snapmodel/sm/container/MMSMKPArrayConfig.h"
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
    // other write the container makes to a list forgets it, a replaced list
    // starts its cache afresh, and a mutable iterator handed to a caller
    // marks the list untrusted until the list is replaced or its storage
    // moves (see TemporaryIds.h).  They live beside their lists in this
    // record and go wherever the lists go; a copy of the record starts them
    // afresh (copy() runs init()).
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

    // Creates the record when there is none, then puts it back to its
    // initial values (the mount maps and SnapSourceIdMap are kept).
    void init();
    // The four id counters become the sizes of their lists.
    void recalculateCounters();
    // Clears the request's status, error number and error text; with true
    // also those of every volume and snapshot.
    void resetStatusAndError(bool all);
    // 0: init().  Otherwise clears the status (resetStatusAndError(true)) and
    // the parts selected by the bits 0x01 JobId, 0x02 the rest of the header,
    // 0x04 volumes, 0x08 control hosts, 0x10 snapshots, 0x20 map entries,
    // 0x40 metadata entries.
    void reset(int flags);
    // True when every snapshot engine has capability bit 33 (or there is none).
    bool checkMultiStorageEngineSupport();

    // -- wire form --
    // Built from a received request; the first form also unpacks the values
    // that travel as metadata entries (the entries stay in the list).  The
    // assignments keep SnapSourceIdMap; the mount maps and StringMap are
    // emptied.  The second form unpacks nothing, its assignment applies the
    // control hosts' extended values only.
    SMVolSnapInfo(const MM_SMVolSnapInfo& wire);
    SMVolSnapInfo& operator=(const MM_SMVolSnapInfo& wire);
    SMVolSnapInfo(const MM_SMVolSnapInfo2& wire);
    SMVolSnapInfo& operator=(const MM_SMVolSnapInfo2& wire);
    // Writes the request into the structure (its old content released first)
    // and keeps the values without a slot as transient metadata entries of
    // the container; a transient entry of a value that is no longer sent
    // (emptied, below its threshold) is removed on purpose: kept, it would
    // travel with its old text and the receiver would bring back the value
    // the caller cleared.  0, or -1 when an allocation fails.
    int fillXDRStruct(MM_SMVolSnapInfo& out);
    // Sets the text of the first entry with this RefId, RefType and type, or
    // adds one with a new temporary id as a transient entry (updateMetadata:
    // with the given mode).
    void updateTransientMetadata(int refId, int refType, int metaDataType, const std::string& text);
    void updateMetadata(int refId, int refType, int metaDataType, MMSMDbOpMode mode,
                        const std::string& text);

    // -- request header --
    int getJobId() const;
    void setJobId(int value);
    int getSnapJobId() const;
    void setSnapJobId(int value);
    int getVornelId() const;
    void setVornelId(int value);
    int getArchFileId() const;
    void setArchFileId(int value);
    int getSMVolumeId() const;
    void setSMVolumeId(int value);
    // The stored value when it is 1 or more, else the first volume's.
    int getSourceClientId();
    void setSourceClientId(int value);
    int getMountHostId();
    void setMountHostId(int value);
    int getMountProxyId() const;
    void setMountProxyId(int value);
    // The first engine's id when there is an engine, else the stored value.
    int getSnapShotEngineId() const;
    void setSnapShotEngineId(int value);
    int getBackupSetId() const;
    void setBackupSetId(int value);
    int getRecoveryPointId() const;
    void setRecoveryPointId(int value);
    int getCopyParam() const;
    void setCopyParam(int value);
    SMCopyParamType getCopyParamType() const;
    void setCopyParamType(SMCopyParamType value);
    int getOpSource() const;
    void setOpSource(int value);
    SMOpMode getOpMode() const;
    void setOpMode(SMOpMode value);
    int getSnapOpType() const;
    void setSnapOpType(int value);
    // Bits 0 to 30; the setter ignores a negative value and keeps bits 31-63.
    int getSnapActionFlags() const;
    void setSnapActionFlags(int value);
    std::int64_t getSnapActionFlagsEx() const;
    void setSnapActionFlagsEx(const std::int64_t& value);
    int getRetrieveValidFlags() const;
    void setRetrieveValidFlags(int value);
    int getHopCount() const;
    void setHopCount(int value);
    void incrementHopCount();
    void decrementHopCount();
    int getOpFlags() const;
    void setOpFlags(int value);
    int getOpExecModule() const;
    void setOpExecModule(int value);
    int getRequestId() const;
    void setRequestId(int value);
    int getStatus() const;
    void setStatus(int value);
    // The stored value when not 0, else the first positive error of a volume,
    // else of a snapshot, else 0.
    int getErrorCode();
    void setErrorCode(int value);
    std::string getErrorString() const;
    // Keeps at most the first 65,535 characters.
    void setErrorString(std::string value);
    int getReserveField1() const;
    void setReserveField1(int value);
    int getReserveField2() const;
    void setReserveField2(int value);
    int getReserveField3() const;
    void setReserveField3(int value);
    int getReserveField4() const;
    void setReserveField4(int value);
    std::string getReserveFieldStr() const;
    void setReserveFieldStr(std::string value);
    // The first volume's application type when there is a volume.
    int getAppTypeId() const;
    void setAppTypeId(int value);
    std::string getMountHostName() const;
    void setMountHostName(const std::string& value);

    // -- values of the first volume, written into every volume --
    int getVmHostId() const;
    void setVmHostId(int value);
    MMSMRemoteOpType getRemoteOp() const;
    MMSMRemoteOpStatus getRemoteOpStatus() const;
    // -1 when there is no volume, else 0.
    int setRemoteOp(MMSMRemoteOpType value);
    int setRemoteOpStatus(MMSMRemoteOpStatus value);
    int getFirstVol();
    void resetMountDetails();

    // -- flag bits over every entity --
    void setSnapFlagsBitForAllSnaps(int bits);
    void resetSnapFlagsBitForAllSnaps(int bits);
    void setVolumeFlagsBitForAllVolumes(int bits);
    void resetVolumeFlagsBitForAllVolumes(int bits);

    // -- id counters: raised (never lowered) only for requests of OpSource 4 --
    int resetVolCounter(int minimum);
    int resetSnapCounter(int minimum);
    int resetMetaDataCounter(int minimum);
    int resetVolSnapMapCounter(int minimum);

    // -- whole lists, deep copies --
    void getVolumeList(std::vector<SMVolumeInfo>& out);
    void setVolumeList(std::vector<SMVolumeInfo>& in);
    void getSnapList(std::vector<SMSnapInfo>& out);
    void setSnapList(std::vector<SMSnapInfo>& in);
    void getMetaDataList(std::vector<SMMetaDataInfo>& out);
    void setMetaDataList(std::vector<SMMetaDataInfo>& in);
    void getVolSnapMapList(std::vector<SMVolSnapMapInfo>& out);
    void setVolSnapMapList(std::vector<SMVolSnapMapInfo>& in);
    void getControlHostList(std::vector<SMControlHostInfo>& out);
    void setControlHostList(std::vector<SMControlHostInfo>& in);
    void getSnapShotEngineList(std::vector<SMSnapShotEngineInfo>& out);
    void setSnapShotEngineList(std::vector<SMSnapShotEngineInfo>& in);

    // -- ESX server credentials of a volume (metadata type 4, RefType 1) --
    std::string getESXServerCredentials(int volumeId) const;
    // 1 when an entry's text was replaced, 0 when a new entry was added.
    int setESXServerCredentials(int volumeId, const std::string& credentials);

    // -- per-volume look-ups through the map entries --
    int getSnapEngineIdForVolume(int volumeId);
    int getOriginalSnapEngineIdForVolume(int volumeId);
    int getCtrlHostIdForVolume(int volumeId);
    std::string getSnapEngineNameForVolume(int volumeId);
    std::string getArrayNameForVolume(int volumeId);
    // -1 unknown volume or no map entry, 0 an error, 1 success.
    int getSnapOpStatusForVolume(int volumeId);

    // -- id maps kept for callers; the setters add or overwrite pairs --
    std::map<int, int> getVolumeMountMap() const;
    std::map<int, int> getSnapMountMap() const;
    std::map<int, int> getMapMountMap() const;
    std::map<int, int> getSnapSourceIdMap() const;
    void setVolumeMountMap(std::map<int, int>& pairs);
    void setSnapMountMap(std::map<int, int>& pairs);
    void setMapMountMap(std::map<int, int>& pairs);
    void setSnapSourceIdMap(std::map<int, int>& pairs);
    // The source snapshot of a derived snapshot, 0 when unknown.
    int getSourceSMSnapId(int snapId) const;

    // -- names and summary lines --
    // The base text of an error number; returns the number.
    static int getErrStringForErrCode(int errorCode, std::string& text);
    std::string getSnapOpTypeStr(std::string& text) const;
    std::string getOpSourceStr(std::string& text) const;
    std::string getOpModeStr(std::string& text) const;
    std::string getSnapOpSource() const;
    std::string getReqeustInfoStr(std::string& text, int unused) const;
    std::string getVolSnapInfoStr(std::string& text) const;

    // -- the entries of one mount volume copied from another request --
    // 0, or 1 with ErrorCode and ErrorString set.
    int copyForMetaDataId(const SMVolSnapInfo& source, int metaDataId);
    // Reads a clone environment entry (type 50) into the three maps: with
    // true entity id -> mount id, with false mount id -> entity id.
    void createCloneEnvMapFromMetaData(const SMMetaDataInfo& entry, bool entityToMount,
                                       std::map<int, int>& volumes, std::map<int, int>& snaps,
                                       std::map<int, int>& maps);

    // ==== end life cycle section ====

    // ==== lists, look-ups, validation, array configuration, clone/move/merge ====
    typedef std::vector<SMVolumeInfo>::iterator VolumeListIterator;
    typedef std::vector<SMVolumeInfo>::const_iterator VolumeListConstIterator;
    typedef std::vector<SMSnapInfo>::iterator SnapListIterator;
    typedef std::vector<SMSnapInfo>::const_iterator SnapListConstIterator;
    typedef std::vector<SMMetaDataInfo>::iterator MetaDataListIterator;
    typedef std::vector<SMMetaDataInfo>::const_iterator MetaDataListConstIterator;
    typedef std::vector<SMVolSnapMapInfo>::iterator VolSnapMapListIterator;
    typedef std::vector<SMVolSnapMapInfo>::const_iterator VolSnapMapListConstIterator;
    typedef std::vector<SMControlHostInfo>::iterator ControlHostListIterator;
    typedef std::vector<SMControlHostInfo>::const_iterator ControlHostListConstIterator;
    typedef std::vector<SMSnapShotEngineInfo>::iterator SnapEngineListIterator;
    typedef std::vector<SMSnapShotEngineInfo>::const_iterator SnapEngineListConstIterator;

    // -- counts
    int numOfVolume() const;
    int numOfSnap() const;
    int numOfMetaData() const;
    int numOfVolSnapMap() const;
    int numOfControlHost() const;
    int numOfSnapShotEngine() const;
    // Entities whose error code is not 0 (negative codes included).
    int numOfVolumeWithError();
    int numOfSnapWithError();

    // -- iterators (valid until the list changes)
    VolumeListIterator volumeListBegin();
    VolumeListIterator volumeListEnd();
    VolumeListConstIterator volumeListBegin() const;
    VolumeListConstIterator volumeListEnd() const;
    SnapListIterator snapListBegin();
    SnapListIterator snapListEnd();
    SnapListConstIterator snapListBegin() const;
    SnapListConstIterator snapListEnd() const;
    MetaDataListIterator metaDataListBegin();
    MetaDataListIterator metaDataListEnd();
    MetaDataListConstIterator metaDataListBegin() const;
    MetaDataListConstIterator metaDataListEnd() const;
    VolSnapMapListIterator volSnapMapListBegin();
    VolSnapMapListIterator volSnapMapListEnd();
    VolSnapMapListConstIterator volSnapMapListBegin() const;
    VolSnapMapListConstIterator volSnapMapListEnd() const;
    ControlHostListIterator controlHostListBegin();
    ControlHostListIterator controlHostListEnd();
    ControlHostListConstIterator controlHostListBegin() const;
    ControlHostListConstIterator controlHostListEnd() const;
    SnapEngineListIterator snapEngineListBegin();
    SnapEngineListIterator snapEngineListEnd();
    SnapEngineListConstIterator snapEngineListBegin() const;
    SnapEngineListConstIterator snapEngineListEnd() const;

    // -- adding.  With newId the copy gets the next temporary id (one below
    // the most negative id of its list, -1 when there is none), is counted,
    // and is marked new unless it is transient; the new id is returned.
    // Without, the copy goes in unchanged and its own id is returned.
    int addVolume(const SMVolumeInfo& volume, bool newId);
    int addSnap(const SMSnapInfo& snap, bool newId);
    int addMetaData(const SMMetaDataInfo& metaData, bool newId);
    int addVolSnapMap(const SMVolSnapMapInfo& map, bool newId);
    // Appends unless an element with the same id is present; returns the size.
    int addControlHost(const SMControlHostInfo& host);
    int addSnapShotEngine(const SMSnapShotEngineInfo& engine);

    // -- deleting by id: every matching element, with the entries that depend
    // on it (volume/snapshot: their metadata and map entries; metadata: the
    // map entries that name it).
    void deleteVolume(const int& volumeId);
    void deleteSnap(const int& snapId);
    void deleteMetaData(const int& metaDataId);
    void deleteVolSnapMap(const int& mapId);
    void deleteControlHost(const int& controlHostId);
    void deleteSnapShotEngine(const int& engineId);
    // Removes the element at it (nothing at the end) and moves it to the next
    // element; no dependent entry is removed.
    MetaDataListIterator& deleteMetaData(MetaDataListIterator& it);
    VolSnapMapListIterator& deleteVolSnapMap(VolSnapMapListIterator& it);

    // Replaces the first entry with the same RefType, RefId and type by the
    // argument, keeping that entry's id; 0, or -1 when there is none.
    int setMetaData(const SMMetaDataInfo& metaData);

    // -- look-ups: copy the first match into out; false when there is none
    bool GetVolumeInfoByVolumeId(int volumeId, SMVolumeInfo& out) const;
    bool GetSnapInfoBySnapId(int snapId, SMSnapInfo& out) const;
    bool GetEngineInfoByEngineId(int engineId, SMSnapShotEngineInfo& out) const;
    // Appends the snapshots mapped to the volume (in map order); true when
    // out is not empty afterwards.
    bool GetSnapInfoListByVolumeId(int volumeId, std::vector<SMSnapInfo>& out) const;
    bool GetSnapInfoByVolumeId(int volumeId, SMSnapInfo& out) const;
    bool GetVolumeInfoListBySnapId(int snapId, std::vector<SMVolumeInfo>& out) const;
    bool GetVolumeInfoBySnapId(int snapId, SMVolumeInfo& out) const;

    // -- settings for every entity (or those with one id)
    void setPruneFlags(int pruneFlags);
    void setMountStatus(int mountStatus);
    void setMountStatus(int volumeId, int mountStatus);
    void setTestEnvReservationTime(int reservationTime);
    void setSnapStatus(int snapStatus);
    void setSnapStatus(int snapId, int snapStatus);
    // The text of every metadata entry of the snapshot with that type.
    void setMetaData(int snapId, int metaDataType, const std::string& text);
    // MountStatus 38 for volumes mapped to a replicated snapshot, 39 else.
    void setMountStatusFromSnapReplStatus();
    void setSnapFlagsBitForAllSnapsEx(std::int64_t mask);
    void resetSnapFlagsBitForAllSnapsEx(std::int64_t mask);
    // Holds nothing: always null.
    void* getQDSession();
    void setQDSession(void* session);

    // -- validation before a database write: false at the first rule that
    // fails, with ErrorCode and ErrorString set.
    bool isDataValidForDB();

    // -- array configuration (metadata type 45 of a control host).  The host
    // is controlHostId when it is 1 or more, else that of the snapshot.
    bool getArrayConfigValues(int snapId, std::map<std::string, MMSMKPArrayConfig>& configs,
                              int controlHostId);
    bool getArrayConfigValueInt(int snapId, const std::string& name, int& value, int controlHostId);
    bool getArrayConfigValueLong(int snapId, const std::string& name, long& value, int controlHostId);
    bool getArrayConfigValueStr(int snapId, const std::string& name, std::string& value,
                                int controlHostId);
    bool getArrayConfigValueList(int snapId, const std::string& name, std::vector<std::string>& values,
                                 int controlHostId);

    // -- clone, move and merge (each returns 0)
    // Called on an empty container: a copy of source renumbered -1, -2, ...
    int clone(const SMVolSnapInfo& source);
    // Called on the source: the request of a copy job in target.
    int clone(SMVolSnapInfo& target, int unused1, int copyId, int unused2);
    // A second copy of every snapshot, its metadata and every map entry.
    int cloneSnapEntries();
    // Moves the snapshots with these ids, their map entries and metadata.
    int moveSnapEntries(std::vector<int> snapIds, SMVolSnapInfo& target);
    // Adds the snapshots, map and metadata entries whose ids are not here yet.
    int mergeFrom(const SMVolSnapInfo& other);

    // -- consistency group
    // Every volume's RecoveryPointId becomes its JobId.
    void setSnapConsistencyGroupId();
    // The request of one job of the group in target; 0, 60910 or 60911.
    int cloneForSCG(int snapJobId, int jobId, int appId, const std::map<std::string, int>& archFileIds,
                    SMVolSnapInfo& target, std::string& errorText);
    // ==== end lists section ====

    // ==== dumps, packed metadata, overrides, derived copies ====
    // Dumps.  The string form replaces text with the whole request (stored
    // header, counters, every list through the entities' own dumps, secrets
    // masked).  The titled form logs the title and that text under
    // "SMVolSnapInfo" in pieces of at most 4,000 characters when the debug
    // switch "SnapDebug" is at least 1; the switch is read once per object.
    void dump(std::string& text) const;
    void dump(const char* title);

    // Packed metadata.  packMetaData folds every stored entry (RefId and
    // RefType at least 1, DbOpMode 0 or 1) into one carrier per referenced
    // object, in key order; it inserts the folded ids into ids and appends
    // the carriers to carriers, and leaves the container unchanged.  An entry
    // whose text or reserve text holds a carrier delimiter is not folded on
    // purpose: the carrier cannot escape it, so the entry would unpack as
    // something else.
    // unpackMetaData replaces every carrier (PruneFlags bit 4) by its entries,
    // added at the end with temporary ids.  Both return 0.
    int packMetaData(std::set<int>& ids, std::vector<SMMetaDataInfo>& carriers) const;
    int unpackMetaData();

    // Array-configuration overrides.  updateArrayConfig replaces the value of
    // the first record called name in the host's array configuration (type
    // 45) and records name, type, value and origin in the host's override
    // entry (type 128, created transient).  The host is controlHostId when it
    // is at least 1, else the control host of the first snapshot snapId.
    // Note the argument order: the typed forms take the origin fourth and the
    // control host last.  A list value is joined with "#".
    bool updateArrayConfig(int snapId, int controlHostId, const std::string& name,
                           const std::string& value, int origin);
    bool updateArrayConfigValueInt(int snapId, const std::string& name, const int& value, int origin,
                                   int controlHostId);
    bool updateArrayConfigValueLong(int snapId, const std::string& name, const long& value, int origin,
                                    int controlHostId);
    bool updateArrayConfigValueStr(int snapId, const std::string& name, const std::string& value,
                                   int origin, int controlHostId);
    bool updateArrayConfigValueList(int snapId, const std::string& name,
                                    const std::vector<std::string>& values, int origin,
                                    int controlHostId);
    // Replaces result with items joined by delim (between neighbours only):
    // no items give "", one item gives that item.  Reads no container state.
    static void joinByDelim(const std::vector<std::string>& items, const std::string& delim,
                            std::string& result);

    // In place: a secondary-array twin of every snapshot (SnapFlagsEx bit 34,
    // no UniqueIdentifier) with its snapshot metadata (less types 60, 61, 91)
    // and every map entry; the two texts are not read.  Returns 0.
    int cloneSnapEntriesForSecondaryArray(const std::string& unused1, const std::string& unused2);
    // Of the bit-34 snapshots, removes one group (group A: GroupId 1, or bit
    // 35 when useGroupId is false) with its snapshot metadata and map entries
    // when both groups are present.  arrayHosts maps a control host to the
    // hosts that may mount through it.  Returns 1.
    int filterSnapsForMetroConfig(bool useGroupId, const std::map<int, std::list<int>>& arrayHosts);
    // Removes every metadata entry that repeats an earlier one with the same
    // RefId, RefType, type and text.  Returns 0.
    int cleanupDuplicateMetadata();

    // Derived requests into target (reset first; a target that is this
    // container works from a copy of it).  Replication: replica-marked copies
    // with temporary ids, transient and control-host metadata left out.
    int cloneForReplication(SMVolSnapInfo& target, int copyId) const;
    // Block snapshots: every volume with the archive-file id the table maps
    // it to, and unless the first volume has flag bit 16 one new snapshot of
    // engine 53 and one map entry per volume.  60911 with errorText set when
    // a volume's archive file is not in the table, else 0.
    int cloneForBlockSnap(int jobId, int copyId, const std::map<int, int>& archFileMap,
                          SMSnapShotEngineInfo& engine, SMVolSnapInfo& target, std::string& errorText,
                          bool volumeJob) const;
    // Application-aware backup copy: everything with temporary ids, transient
    // and control-host metadata left out, volumes with MountStatus 39.
    int cloneForHPXAppAwareAppBackupCopy(SMVolSnapInfo& target, int copyId) const;
    // The chosen volumes with their map entries, snapshots, engines, control
    // hosts and metadata, ids kept; the whole header goes along.  Returns 0.
    int cloneVolSnapInfoByVolumeIds(const std::vector<int>& volumeIds, SMVolSnapInfo& target) const;

    // Appends the SMSnapId of every map entry of the volume to snapIds; true
    // when snapIds is not empty afterwards, false (nothing appended) when the
    // volume, snapshot or map list is empty or no volume has the id.
    bool getSnapIdListbyVolumeId(int volumeId, std::vector<int>& snapIds) const;
    // Removes the replica volumes (flag bit 20) with their map entries, the
    // snapshots these name, those snapshots' control hosts and the attached
    // metadata.  False, with nothing removed, when a replica volume has no
    // map entry.
    bool deleteReplicaObjects();
    // Adds the volumes, snapshots, map entries and control hosts of copy whose
    // ids this container lacks, and its metadata entries whose type, RefType
    // and RefId no entry here has.
    void mergeFromCopy(const SMVolSnapInfo& copy);
    // ==== end derived-copies section ====

    // ==== HPX views, VM clones, request and cloud properties, capabilities ====
    // -- virtual-machine clones.  json names the machines ("VMs": "vmguid",
    // "vmname", "datastores": "name", "guid", Hyper-V also "archiveFileId").
    // One new request per machine is appended to out: a machine volume (id
    // -1), the snapshots of its datastores with map entries, the metadata that
    // concern them, every control host and engine, four header values and a
    // datastore record (type 136) per snapshot.  This request stays as it
    // is.  0; -1 without a "VMs" array, without a first volume or when the
    // first volume's MountStatus is outside 39-89.
    int cloneForHPXV2_VMware(const std::string& json, std::vector<SMVolSnapInfo>& out);
    int cloneForHPXV2_HyperV(const std::string& json, std::vector<SMVolSnapInfo>& out);

    // -- HPX datastore views read back from the datastore records (type 136)
    enum HPXVolumeInfoFilter : int {
        HPX_VOLINFO_BY_JOBID = 0,      // volumes (id 1 or more) of this job
        HPX_VOLINFO_BY_ARCHFILEID = 1, // the first volume of this archive file
        HPX_VOLINFO_BY_VOLUMEID = 2,   // the map entries of this volume id
        HPX_VOLINFO_ALL = 3            // every volume
    };
    // Appends a view of every snapshot whose record names this guid (exact
    // bytes), in metadata order; snapshots with SnapFlagsEx bit 44 are left out.
    void getSnapInfoForDataStore(std::string guid, std::vector<class SMHPXSnapInfo>& out);
    // Appends one view per datastore (and archive file) of the selected
    // snapshots.  0; -1 when nothing is selected or a record is malformed.
    int getHPXVolumeInfoList(int id, std::vector<class SMHPXVolumeInfo>& out, HPXVolumeInfoFilter filter);

    // -- HPX mount properties
    // Every volume's MountOptions becomes the mode's decimal text; the options
    // in force before (getMountOptions), when not empty, become its MNM mount
    // options.
    void setHPXMountMode(const std::int64_t& mode);
    void setMountMode(const std::int64_t& mode);
    // The leading number of the first volume's MountOptions; 0 without volumes.
    int getHPXMountMode() const;
    int getMountMode() const;
    // Every volume gets application type 29; every snapshot keeps its device
    // as SourceIdentifier and gets "krwtype:" for "krwtype:vmware" when mapped
    // only to volumes of datastore type 2 or 3, else the dummy device.
    void convertHPXToFSMount();
    // Datastore type (type 101, appended; the first entry of a volume counts).
    int setHPXDatastoreTypeForAllVols(const std::int64_t& type);
    // 1 when the volume exists (entry added), else 0.
    int setHPXDatastoreTypeForVol(const int& volumeId, const std::int64_t& type);
    // -1 without volumes, without an entry or with a text that is no number.
    std::int64_t getHPXDatastoreTypeForVol(const int& volumeId) const;
    std::int64_t getHPXDatastoreTypeForFirstVol() const;
    // A transient type-99 marker on the first volume, once, when every volume
    // has flag bit 18.  Nothing without volumes.
    void setAppAwareHPXMountForAppPeekview();
    // The period (type 100) when above 0: the first type-100 entry's text, or
    // a new transient entry on the first volume (nothing without volumes).
    void setMountReservationPeriod(std::int64_t period);

    // -- request properties kept in the extended fields
    void setCopyType(int value);
    int getCopyType() const;
    void setSourceCopyType(int value);
    int getSourceCopyType() const;
    void setIsSourceCopyPrimarySnap(bool value);
    bool getIsSourceCopyPrimarySnap() const;
    void setArrayReplGroupInfo(const std::string& text);
    std::string getArrayReplGroupInfo() const;
    void setArrayReplPairInfo(const std::string& text);
    std::string getArrayReplPairInfo() const;
    // Name lists "id:name|::|id:name": a set appends a record, a get returns
    // the first record's name for the id ("" when none).
    void setSubClientNameStr(const int& id, const std::string& name);
    std::string getSubClientNameStr(const int& id) const;
    void setStoragePolicyNameStr(const int& id, const std::string& name);
    std::string getStoragePolicyNameStr(const int& id) const;
    void setCopyNameStr(const int& id, const std::string& name);
    std::string getCopyNameStr(const int& id) const;
    // The first control host's id; else BackupSetId when 1 or more; else -1.
    int getControlHostId() const;
    // Stored in the BackupSetId word.
    void setArrayNum(const unsigned int& arrayNum);
    // The first volume's AppId, 0 without volumes.
    int getAppId() const;
    // A non-empty list replaces the devices to clean up; both return 1.
    int setDeviceToCleanup(const std::list<std::string>& devices);
    int getDeviceToCleanup(std::list<std::string>& devices);

    // -- cloud snapshot properties; only engine 80 is served (false otherwise)
    // Tags of a snapshot (type 154: "zone|region|").
    bool setCloudSnapMetadata(int snapId, int engine, const std::map<std::string, std::string>& values,
                              bool newId);
    bool getCloudSnapMetadata(int snapId, int engine, std::map<std::string, std::string>& values);
    // Operation properties on the first volume: type 158 when the values hold
    // "destination-project-id", else guest-flush settings (type 166) when they
    // hold "EnableGuestFlush" or "GuestFlushStatus".
    bool setSnapOpProperties(int engine, const std::map<std::string, std::string>& values, bool newId);
    bool getSnapOpProperties(int engine, std::map<std::string, std::string>& values);
    // Clone options of a snapshot (type 159, a JSON object).
    bool setCloudCloneOptions(int snapId, int engine, const std::map<std::string, std::string>& values,
                              bool newId);
    bool getCloudCloneOptions(int snapId, int engine, std::map<std::string, std::string>& values);

    // -- request properties kept in metadata entries
    // The text of the first entry with this RefType, RefId and type (note the
    // argument order); false, text untouched, when there is none.
    bool getMetaData(int refType, int refId, int metaDataType, std::string& text) const;
    // Removes every entry whose id is in the set, in one pass; map entries
    // that name them stay.
    void deleteMetaData(const std::set<int>& metaDataIds);
    // Hypervisor type of a volume (type 92); always 1 / -1 when none.
    int setHypervisorType(int volumeId, int hypervisorType);
    int getHypervisorType(int volumeId) const;
    // Mount job id (type 39, ReserveField1); the job id when none is set.
    void setMountJobId(int jobId);
    void setMountJobIdEx(long jobId);
    int getMountJobId() const;
    long getMountJobIdEx() const;
    // SCSI server mount host (type 116): 1 stored, 0 no entry and no volume.
    int setSCSIServerMountHostId(int hostId);
    int getSCSIServerMountHostId() const;
    // Mount clone array information of every snapshot (type 144); 0 without
    // snapshots.
    int setMountCloneArrayInfo(const int& value);
    int getMountCloneArrayInfo() const;
    // Running job id (type 165, transient); 0 is not stored.
    void setRunningJobId(const std::int64_t& jobId);
    long getRunningJobId() const;
    // SnapActionFlags bit 32.
    bool IsPRDMEnabledForOperation() const;
    // PRDM enabled and the type-132 text holds "$13prexec" ... ":1%%".
    bool IsPRDMProxyExecuteReq() const;

    // -- capability checks
    // The first engine's CapabilitiesEx AND mask is above 0 (signed).
    bool isSnapEngineCapabilityBitSet(const std::int64_t& mask) const;
    bool isSnapEngineCapableForConsistentSnaps() const;
    // Every engine used by a snapshot (but 45 and 46) has capability bit 26.
    bool isSnapEngineMultiNodeCapable() const;
    // With 0: a volume (id 1 or more) is served by engine 81.  Any other id: false.
    bool isMirrorwayDirect(int volumeId) const;
    // The first snapshot has SnapFlagsEx bit 46; false without snapshots.
    bool IsReplicationTargetSiteSnap() const;
    // -2 no snapshots, 0 all, 1 none, -3 some with SnapFlagsEx bit 0.
    int checkWhetherSnapsSupportNonPersistentMount() const;
    // ==== end properties section ====

protected:
    SMVolSnapInfoDS* m_pSMVolSnapInfoDS;
};

#endif
