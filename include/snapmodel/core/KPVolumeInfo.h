/*
 * Represents one volume of a snapshot request in three layers: KPVolumeDS is a plain record of
 * value fields, KPVolumeImpl owns one record through m_pDS and adds accessors, extended-field
 * values and printing, and KPVolumeInfo owns one KPVolumeImpl through m_pImpl and forwards its
 * calls to it. A caller's value thus travels from the facade to the logic object to the record,
 * and most field getters hand back references into that record. KPVolumeImpl also keeps
 * OldSnapShotId outside the record. SnapMsgXformer and snapmodel::CoreRecords are friends of both
 * classes and can reach those pointers directly.
 */
#ifndef SNAPMODEL_CORE_KPVOLUMEINFO_H
#define SNAPMODEL_CORE_KPVOLUMEINFO_H

// The volume entity: one volume of a protected host in a snapshot request.
// Record (KPVolumeDS), logic class (KPVolumeImpl) and the facade callers hold
// (KPVolumeInfo).  The facade owns one logic object, the logic object owns
// one record; copies are deep.

#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/wire/PlatformEnums.h"

// Declared here only to be named as a friend of KPVolumeImpl and KPVolumeInfo, which gives it
// access to their private pointers.
class SnapMsgXformer;
namespace snapmodel {
// Befriended by both classes, so the library can reach m_pDS and m_pImpl without going through the
// accessors.
struct CoreRecords;  // the library's own direct access to an entity's record
}  // namespace snapmodel

// The volume's data.  Every member is 0 or empty after construction, init and
// reset.
class SNAPMODEL_API KPVolumeDS {
public:
    KPVolumeDS();
    // Every member is a value (numbers, enums, strings and the nested Status and ExtendedFields
    // records), so a copied record shares no storage with its source.
    KPVolumeDS(const KPVolumeDS& other);
    KPVolumeDS& operator=(const KPVolumeDS& other);
    ~KPVolumeDS();

    // The int arguments are not read; callers pass 0.
    void init(int unused = 0);
    void copy(const KPVolumeDS& other, int unused = 0);
    void reset(int unused = 0);

    unsigned int MsgVer;
    int VolumeId;
    unsigned int SourceClientId;
    unsigned int MountHostId;
    unsigned int VornelId;
    // long is 64 bits on LP64 systems but 32 bits on LLP64 ones such as Windows, so JobId,
    // ArchFileId, RecoveryPointId, GroupingId and MntJobId have a platform-dependent range, unlike
    // the std::int64_t ids of KPVolSnapBasicDS and KPVolSnapExtdDS.
    long JobId;
    long ArchFileId;
    unsigned int CopyId;
    unsigned int AppId;
    unsigned int AppTypeId;
    unsigned int PruneFlags;
    // An unsigned long flag word: only its low 32 bits exist where unsigned long is 32 bits wide.
    unsigned long VolumeFlags;
    unsigned int VolumeStatus;
    unsigned int VolumeStatusUpdateTime;
    unsigned int MountStatus;
    unsigned int MountStatusUpdateTime;
    unsigned int LogicalUnmountTime;
    unsigned int CreationTime;
    // Unlike KPSnapInfo, where RetryCount is a second name of ReplicationStatus, this is a field
    // of its own.
    unsigned int RetryCount;
    int UxDevMode;
    int UxUserId;
    int UxGroupId;
    unsigned int SnapSource;
    unsigned int MountProxyId;
    // RemoteOp and RemoteOpStatus are stored as their PlatformEnums enum types, and their getters
    // return references of those types.
    MMSMRemoteOpType RemoteOp;
    MMSMRemoteOpStatus RemoteOpStatus;
    unsigned int VmHostId;
    long RecoveryPointId;
    unsigned int OriginClientId;
    unsigned long MountPathFlag;
    std::string SourcePath;
    std::string MountPath;
    std::string SourceGUID;
    std::string MountGUID;
    std::string SourceDevice;
    std::string MountDevice;
    std::string MountOptions;
    std::string ShadowSetId;
    std::string ShadowCopyId;
    std::string RepBasePath;
    std::string RepRelativePath;
    // Exposed by the facade also as OriginalSourcePath; both names read and write this one string.
    std::string OriginSourcePath;
    int IsValidArchFile;
    int IsReserved;
    unsigned int OpCompleted;
    // The facade's MountMode and DeleteMode both read and write this field, so the three names
    // share one value.
    unsigned int UnmountMode;
    unsigned int DbOpMode;
    std::string RPMountPath;
    std::string UnmountedPath;
    int OriVolumeId;
    unsigned int PartitionNum;
    // Where unsigned long is 32 bits, UsedSpace and TotalSpace top out at 4294967295, so a value
    // such as 5368709120 does not fit; on LP64 systems the limit is 2^64 - 1.
    unsigned long UsedSpace;
    unsigned long TotalSpace;
    unsigned int PseudoClientId;
    unsigned long MountFlags;
    // The facade also names this TestEnvReservationTime.
    unsigned int ExpireTime;
    long GroupingId;
    long MntJobId;
    // Nested by value: getStatusObj returns a reference to it, and setStatusObj replaces it whole,
    // with code, error number and text together.
    KPStatusDS Status;
    KPExtendedFieldsDS ExtendedFields;
};

// Logic of a volume: owns its record and keeps OldSnapShotId beside it.
//
// After release() the object owns nothing: getters then read the values of a
// default volume, setters do nothing, and copying from it acts as copying
// from a default volume.
class SNAPMODEL_API KPVolumeImpl {
public:
    KPVolumeImpl();
    KPVolumeImpl(const KPVolumeImpl& other);
    KPVolumeImpl& operator=(const KPVolumeImpl& other);
    ~KPVolumeImpl();

    // true: a new record; false: the record is re-initialised in place.
    void init(bool allocate, int unused = 0);
    // true: a new record copied from other's; false: re-initialised in place,
    // nothing of other's record copied.  OldSnapShotId is taken from other.
    void init(const KPVolumeImpl& other, bool allocate, int unused = 0);
    // init with allocate true gives a released object a new record; until then set calls are lost
    // and get calls return default values.
    void release();
    void copy(const KPVolumeImpl& other, int unused = 0);
    void reset(int unused = 0);

    // Record fields: getters return a reference into the record.
    void setMsgVer(const unsigned int& value);
    // References point into the current record: copy the value before calling release() or
    // init(true) if it must outlive them, since those drop or replace that record.
    const unsigned int& getMsgVer() const;
    void setVolumeId(const int& value);
    const int& getVolumeId() const;
    void setSourceClientId(const unsigned int& value);
    const unsigned int& getSourceClientId() const;
    void setMountHostId(const unsigned int& value);
    const unsigned int& getMountHostId() const;
    void setVornelId(const unsigned int& value);
    const unsigned int& getVornelId() const;
    void setJobId(const long& value);
    const long& getJobId() const;
    void setArchFileId(const long& value);
    const long& getArchFileId() const;
    void setCopyId(const unsigned int& value);
    const unsigned int& getCopyId() const;
    void setAppId(const unsigned int& value);
    const unsigned int& getAppId() const;
    void setAppTypeId(const unsigned int& value);
    const unsigned int& getAppTypeId() const;
    void setPruneFlags(const unsigned int& value);
    const unsigned int& getPruneFlags() const;
    void setVolumeFlags(const unsigned long& value);
    const unsigned long& getVolumeFlags() const;
    void setVolumeStatus(const unsigned int& value);
    const unsigned int& getVolumeStatus() const;
    void setVolumeStatusUpdateTime(const unsigned int& value);
    const unsigned int& getVolumeStatusUpdateTime() const;
    void setMountStatus(const unsigned int& value);
    const unsigned int& getMountStatus() const;
    void setMountStatusUpdateTime(const unsigned int& value);
    const unsigned int& getMountStatusUpdateTime() const;
    void setLogicalUnmountTime(const unsigned int& value);
    const unsigned int& getLogicalUnmountTime() const;
    void setCreationTime(const unsigned int& value);
    const unsigned int& getCreationTime() const;
    void setRetryCount(const unsigned int& value);
    const unsigned int& getRetryCount() const;
    void setUxDevMode(const int& value);
    const int& getUxDevMode() const;
    void setUxUserId(const int& value);
    const int& getUxUserId() const;
    void setUxGroupId(const int& value);
    const int& getUxGroupId() const;
    void setSnapSource(const unsigned int& value);
    const unsigned int& getSnapSource() const;
    void setMountProxyId(const unsigned int& value);
    const unsigned int& getMountProxyId() const;
    void setRemoteOp(const MMSMRemoteOpType& value);
    const MMSMRemoteOpType& getRemoteOp() const;
    void setRemoteOpStatus(const MMSMRemoteOpStatus& value);
    const MMSMRemoteOpStatus& getRemoteOpStatus() const;
    void setVmHostId(const unsigned int& value);
    const unsigned int& getVmHostId() const;
    void setRecoveryPointId(const long& value);
    const long& getRecoveryPointId() const;
    void setOriginClientId(const unsigned int& value);
    const unsigned int& getOriginClientId() const;
    void setMountPathFlag(const unsigned long& value);
    const unsigned long& getMountPathFlag() const;
    // The returned reference tracks the record, so a later setSourcePath changes what an
    // earlier-taken reference reads.
    void setSourcePath(const std::string& value);
    const std::string& getSourcePath() const;
    void setMountPath(const std::string& value);
    const std::string& getMountPath() const;
    void setSourceGUID(const std::string& value);
    const std::string& getSourceGUID() const;
    void setMountGUID(const std::string& value);
    const std::string& getMountGUID() const;
    void setSourceDevice(const std::string& value);
    const std::string& getSourceDevice() const;
    void setMountDevice(const std::string& value);
    const std::string& getMountDevice() const;
    void setMountOptions(const std::string& value);
    const std::string& getMountOptions() const;
    void setShadowSetId(const std::string& value);
    const std::string& getShadowSetId() const;
    void setShadowCopyId(const std::string& value);
    const std::string& getShadowCopyId() const;
    void setRepBasePath(const std::string& value);
    const std::string& getRepBasePath() const;
    void setRepRelativePath(const std::string& value);
    const std::string& getRepRelativePath() const;
    void setOriginSourcePath(const std::string& value);
    const std::string& getOriginSourcePath() const;
    void setIsValidArchFile(const int& value);
    const int& getIsValidArchFile() const;
    void setIsReserved(const int& value);
    const int& getIsReserved() const;
    void setOpCompleted(const unsigned int& value);
    const unsigned int& getOpCompleted() const;
    void setUnmountMode(const unsigned int& value);
    const unsigned int& getUnmountMode() const;
    void setDbOpMode(const unsigned int& value);
    const unsigned int& getDbOpMode() const;
    void setRPMountPath(const std::string& value);
    const std::string& getRPMountPath() const;
    void setUnmountedPath(const std::string& value);
    const std::string& getUnmountedPath() const;
    void setOriVolumeId(const int& value);
    const int& getOriVolumeId() const;
    void setPartitionNum(const unsigned int& value);
    const unsigned int& getPartitionNum() const;
    void setUsedSpace(const unsigned long& value);
    const unsigned long& getUsedSpace() const;
    void setTotalSpace(const unsigned long& value);
    const unsigned long& getTotalSpace() const;
    void setPseudoClientId(const unsigned int& value);
    const unsigned int& getPseudoClientId() const;
    void setMountFlags(const unsigned long& value);
    const unsigned long& getMountFlags() const;
    void setExpireTime(const unsigned int& value);
    const unsigned int& getExpireTime() const;
    void setGroupingId(const long& value);
    const long& getGroupingId() const;
    void setMntJobId(const long& value);
    const long& getMntJobId() const;

    // The types match KPStatusDS's StatusCode (std::uint32_t) and ErrorCode (std::int32_t) on the
    // common platforms where int is 32 bits.
    const unsigned int& getStatusCode() const;
    void setStatusCode(const unsigned int& value);
    const int& getErrorCode() const;
    void setErrorCode(const int& value);
    const std::string& getErrorString() const;
    void setErrorString(const std::string& value);
    void resetStatusAndError();

    const KPStatusDS& getStatusObj() const;
    // Replaces code, error number and text in one call, so a status taken from another entity can
    // be applied whole.
    void setStatusObj(const KPStatusDS& status);
    const KPExtendedFieldsDS& getExtdFieldsObj() const;
    // Replaces the entire extended-field set, including the MasterJobId, MountVolumeId and MNM
    // mount option values kept there.
    void setExtdFieldsObj(const KPExtendedFieldsDS& fields);

    // Values kept in the extended fields; absent reads 0 or "".
    void setMasterJobId(const int& value);       // "VOL_MASTER_JOB_ID"
    // Returned by value rather than by reference, because the value is read out of the extended
    // fields instead of a record member.
    int getMasterJobId() const;
    void setMountVolumeId(const int& value);     // "VOL_MOUNT_VOLUME_ID"
    int getMountVolumeId() const;
    void setMNMMountOptionsStr(const std::string& value);  // "VOL_MNM_MOUNT_OPTIONS"
    // Returns a copy; an empty result can't distinguish an absent key from one stored as an empty
    // string.
    std::string getMNMMountOptionsStr() const;

    // Reserve slots: four ints and one string with no meaning assigned here; the getters return by
    // value.
    void setReserveField1(int value);
    int getReserveField1() const;
    void setReserveField2(int value);
    int getReserveField2() const;
    void setReserveField3(int value);
    int getReserveField3() const;
    void setReserveField4(int value);
    int getReserveField4() const;
    void setReserveFieldStr(const std::string& value);
    std::string getReserveFieldStr() const;

    // OldSnapShotId is kept beside the record, not in it, so code that handles only KPVolumeDS,
    // such as a record copy or a friend reading m_pDS, never sees it.
    void setOldSnapShotId(const int& value);
    const int& getOldSnapShotId() const;

    // Accepted and ignored: the test-environment id is kept nowhere.
    // Returns 1.
    int setTestEnvUniqueId(const std::string& id);

    // For application type 106 the display form of the tagged mount path
    // ("vCenter : [..], ESXi host : [..], VM Kernel : [..], User name : [..]");
    // otherwise, or when the tagged list is incomplete, the mount path.
    std::string getFormattedMountPath();

    // "Volume >>> ..." replaces text; nested texts end with one line break,
    // top-level texts with two.
    void dump(std::string& text, bool nested) const;
    // With true, the top-level text as one debug-log line ("VolumeInfo").
    void dump(bool on) const;

private:
    friend class SnapMsgXformer;
    friend struct snapmodel::CoreRecords;

    // The record that the field accessors read and write; owned by this object.
    KPVolumeDS* m_pDS;
    KPVolumeDS* m_pDSAlias;  // always equals m_pDS; never read
    // Lives in the logic object, so swapping or copying only the record leaves it behind.
    int OldSnapShotId;
};

// The volume callers hold; forwards to its logic object.
class SNAPMODEL_API KPVolumeInfo {
public:
    // Each KPVolumeInfo owns one KPVolumeImpl, which owns the record; the accessors below go
    // through m_pImpl.
    KPVolumeInfo();
    KPVolumeInfo(const KPVolumeInfo& other);
    KPVolumeInfo& operator=(const KPVolumeInfo& other);
    // Moves take the other's entity; a moved-from entity is a live one with a
    // new entity's values.
    KPVolumeInfo(KPVolumeInfo&& other) noexcept;
    // Marked noexcept, so std::vector and similar containers move KPVolumeInfo elements on
    // reallocation instead of copying their records.
    KPVolumeInfo& operator=(KPVolumeInfo&& other) noexcept;
    ~KPVolumeInfo();

    void init(bool allocate, int unused = 0);
    // Passes other's logic object on, so OldSnapShotId comes from other whether allocate is true
    // or false.
    void init(const KPVolumeInfo& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPVolumeInfo& other, int unused = 0);
    void reset(int unused = 0);

    // Facade accessors mirror KPVolumeImpl's one for one, with the same reference lifetimes: a
    // returned reference points into the record the logic object owns.
    void setMsgVer(const unsigned int& value);
    const unsigned int& getMsgVer() const;
    void setVolumeId(const int& value);
    const int& getVolumeId() const;
    void setSourceClientId(const unsigned int& value);
    const unsigned int& getSourceClientId() const;
    void setMountHostId(const unsigned int& value);
    const unsigned int& getMountHostId() const;
    void setVornelId(const unsigned int& value);
    const unsigned int& getVornelId() const;
    void setJobId(const long& value);
    const long& getJobId() const;
    void setArchFileId(const long& value);
    const long& getArchFileId() const;
    void setCopyId(const unsigned int& value);
    const unsigned int& getCopyId() const;
    void setAppId(const unsigned int& value);
    const unsigned int& getAppId() const;
    void setAppTypeId(const unsigned int& value);
    const unsigned int& getAppTypeId() const;
    void setPruneFlags(const unsigned int& value);
    const unsigned int& getPruneFlags() const;
    void setVolumeFlags(const unsigned long& value);
    const unsigned long& getVolumeFlags() const;
    void setVolumeStatus(const unsigned int& value);
    const unsigned int& getVolumeStatus() const;
    void setVolumeStatusUpdateTime(const unsigned int& value);
    const unsigned int& getVolumeStatusUpdateTime() const;
    void setMountStatus(const unsigned int& value);
    const unsigned int& getMountStatus() const;
    void setMountStatusUpdateTime(const unsigned int& value);
    const unsigned int& getMountStatusUpdateTime() const;
    void setLogicalUnmountTime(const unsigned int& value);
    const unsigned int& getLogicalUnmountTime() const;
    void setCreationTime(const unsigned int& value);
    const unsigned int& getCreationTime() const;
    void setRetryCount(const unsigned int& value);
    const unsigned int& getRetryCount() const;
    void setUxDevMode(const int& value);
    const int& getUxDevMode() const;
    void setUxUserId(const int& value);
    const int& getUxUserId() const;
    void setUxGroupId(const int& value);
    const int& getUxGroupId() const;
    void setSnapSource(const unsigned int& value);
    const unsigned int& getSnapSource() const;
    void setMountProxyId(const unsigned int& value);
    const unsigned int& getMountProxyId() const;
    void setRemoteOp(const MMSMRemoteOpType& value);
    const MMSMRemoteOpType& getRemoteOp() const;
    void setRemoteOpStatus(const MMSMRemoteOpStatus& value);
    const MMSMRemoteOpStatus& getRemoteOpStatus() const;
    void setVmHostId(const unsigned int& value);
    const unsigned int& getVmHostId() const;
    void setRecoveryPointId(const long& value);
    const long& getRecoveryPointId() const;
    void setOriginClientId(const unsigned int& value);
    const unsigned int& getOriginClientId() const;
    void setMountPathFlag(const unsigned long& value);
    const unsigned long& getMountPathFlag() const;
    void setSourcePath(const std::string& value);
    const std::string& getSourcePath() const;
    void setMountPath(const std::string& value);
    const std::string& getMountPath() const;
    void setSourceGUID(const std::string& value);
    const std::string& getSourceGUID() const;
    void setMountGUID(const std::string& value);
    const std::string& getMountGUID() const;
    void setSourceDevice(const std::string& value);
    const std::string& getSourceDevice() const;
    void setMountDevice(const std::string& value);
    const std::string& getMountDevice() const;
    void setMountOptions(const std::string& value);
    const std::string& getMountOptions() const;
    void setShadowSetId(const std::string& value);
    const std::string& getShadowSetId() const;
    void setShadowCopyId(const std::string& value);
    const std::string& getShadowCopyId() const;
    void setRepBasePath(const std::string& value);
    const std::string& getRepBasePath() const;
    void setRepRelativePath(const std::string& value);
    const std::string& getRepRelativePath() const;
    void setOriginSourcePath(const std::string& value);
    const std::string& getOriginSourcePath() const;
    void setIsValidArchFile(const int& value);
    const int& getIsValidArchFile() const;
    void setIsReserved(const int& value);
    const int& getIsReserved() const;
    void setOpCompleted(const unsigned int& value);
    const unsigned int& getOpCompleted() const;
    void setUnmountMode(const unsigned int& value);
    const unsigned int& getUnmountMode() const;
    void setDbOpMode(const unsigned int& value);
    const unsigned int& getDbOpMode() const;
    void setRPMountPath(const std::string& value);
    const std::string& getRPMountPath() const;
    void setUnmountedPath(const std::string& value);
    const std::string& getUnmountedPath() const;
    void setOriVolumeId(const int& value);
    const int& getOriVolumeId() const;
    void setPartitionNum(const unsigned int& value);
    const unsigned int& getPartitionNum() const;
    void setUsedSpace(const unsigned long& value);
    const unsigned long& getUsedSpace() const;
    void setTotalSpace(const unsigned long& value);
    const unsigned long& getTotalSpace() const;
    void setPseudoClientId(const unsigned int& value);
    const unsigned int& getPseudoClientId() const;
    void setMountFlags(const unsigned long& value);
    const unsigned long& getMountFlags() const;
    void setExpireTime(const unsigned int& value);
    const unsigned int& getExpireTime() const;
    void setGroupingId(const long& value);
    const long& getGroupingId() const;
    void setMntJobId(const long& value);
    const long& getMntJobId() const;

    const unsigned int& getStatusCode() const;
    void setStatusCode(const unsigned int& value);
    const int& getErrorCode() const;
    void setErrorCode(const int& value);
    const std::string& getErrorString() const;
    void setErrorString(const std::string& value);
    void resetStatusAndError();

    // Same extended-field keys as KPVolumeImpl's accessors, since the facade forwards to them.
    void setMasterJobId(const int& value);
    int getMasterJobId() const;
    void setMountVolumeId(const int& value);
    int getMountVolumeId() const;
    void setMNMMountOptionsStr(const std::string& value);
    std::string getMNMMountOptionsStr() const;

    void setReserveField1(int value);
    int getReserveField1() const;
    void setReserveField2(int value);
    int getReserveField2() const;
    void setReserveField3(int value);
    int getReserveField3() const;
    void setReserveField4(int value);
    int getReserveField4() const;
    void setReserveFieldStr(const std::string& value);
    std::string getReserveFieldStr() const;

    // OldSnapShotId lives in the logic object, not the record, yet this getter still returns a
    // reference, valid while that logic object lives.
    void setOldSnapShotId(const int& value);
    const int& getOldSnapShotId() const;

    // Second names: MountMode and DeleteMode are UnmountMode,
    // TestEnvReservationTime is ExpireTime, OriginalSourcePath is
    // OriginSourcePath.
    void setMountMode(const unsigned int& value);
    // The second names return copies, so unlike getUnmountMode's reference they do not follow
    // later changes.
    unsigned int getMountMode() const;
    // DeleteMode and MountMode are the same field: after setMountMode(2) and then
    // setDeleteMode(5), both getMountMode() and getUnmountMode() return 5.
    void setDeleteMode(const unsigned int& value);
    unsigned int getDeleteMode() const;
    // Writing TestEnvReservationTime writes ExpireTime; for example,
    // setTestEnvReservationTime(600) makes getExpireTime() return 600.
    void setTestEnvReservationTime(const unsigned int& value);
    unsigned int getTestEnvReservationTime() const;
    // Reads and writes OriginSourcePath; the returned string is a copy.
    void setOriginalSourcePath(const std::string& value);
    std::string getOriginalSourcePath() const;

    // The fixed return value of 1 carries no outcome, so callers learn nothing from checking it.
    int setTestEnvUniqueId(const std::string& id);
    // Non-const, so it can't be called through a const KPVolumeInfo. With AppTypeId 106 and a
    // complete tagged list, the result is the labelled four-part form; with AppTypeId 5, or with
    // 106 and part of the list missing, it is getMountPath()'s text unchanged.
    std::string getFormattedMountPath();

    // Forwards to KPVolumeImpl's dump, so the text has the same form.
    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;

private:
    // The same two friends as KPVolumeImpl's, here reaching m_pImpl and through it the record.
    friend class SnapMsgXformer;
    friend struct snapmodel::CoreRecords;

    // The logic object this facade owns; its record holds the volume's fields.
    KPVolumeImpl* m_pImpl;
    KPVolumeImpl* m_pImplAlias;  // always equals m_pImpl; never read
};

#endif
