#ifndef SNAPMODEL_CORE_KPSNAPINFO_H
#define SNAPMODEL_CORE_KPSNAPINFO_H

// The snapshot entity: one hardware snapshot taken on a storage array, with
// the SCSI inquiry pages and SCSI identity of its device.  Record (KPSnapDS),
// logic class (KPSnapImpl) and the facade callers hold (KPSnapInfo); copies
// are deep, inquiry buffers included.

#include <string>
#include <vector>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/core/QDSCSIInquiry.h"
#include "snapmodel/platform/export.h"

class SnapMsgXformer;
namespace snapmodel {
struct CoreRecords;  // the library's own direct access to an entity's record
}  // namespace snapmodel

// The snapshot's data.  Every member is 0 or empty after construction, init
// and reset.
class SNAPMODEL_API KPSnapDS {
public:
    KPSnapDS();
    KPSnapDS(const KPSnapDS& other);
    KPSnapDS& operator=(const KPSnapDS& other);
    ~KPSnapDS();

    // The int arguments are not read; callers pass 0.
    void init(int unused = 0);
    void copy(const KPSnapDS& other, int unused = 0);
    void reset(int unused = 0);

    unsigned int MsgVer;
    int SnapId;
    unsigned int EngineId;
    unsigned int OriginalEngineId;
    int ArrayNum;
    long GroupId;
    int SnapType;
    unsigned long SnapFlags;
    unsigned int PruneFlags;
    unsigned int SnapStatus;
    unsigned int SnapStatusUpdateTime;
    unsigned int CreationTime;
    unsigned long ReplicationStatus;
    unsigned int DeviceEntryType;
    unsigned int ConnectionType;
    std::string SnapSourceDevice;
    std::string SnapDevice;
    std::string ShadowCopyId;
    std::string UniqueIdentifier;
    std::string SourceIdentifier;
    std::string TargetIdentifier;
    unsigned long SnapAged;
    unsigned int DbOpMode;
    unsigned int UnmapMode;
    int OriSnapId;
    std::string ArraySrcDev;
    std::string ArrayTgtDev;
    KPStatusDS Status;
    KPExtendedFieldsDS ExtendedFields;
    std::string BackendArrayName;  // not printed
    std::vector<QDSCSIInquiry> InquiryList;
    SCSIInfo ScsiInfo;
    int SnapDevStatus;  // not printed
};

// Logic of a snapshot: owns its record.
//
// After release() the object owns nothing: getters then read the values of a
// default snapshot, setters do nothing, and copying from it acts as copying
// from a default snapshot.
class SNAPMODEL_API KPSnapImpl {
public:
    KPSnapImpl();
    KPSnapImpl(const KPSnapImpl& other);
    KPSnapImpl& operator=(const KPSnapImpl& other);
    ~KPSnapImpl();

    void init(bool allocate, int unused = 0);
    void init(const KPSnapImpl& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPSnapImpl& other, int unused = 0);
    void reset(int unused = 0);

    // Record fields: getters return a reference into the record.
    void setMsgVer(const unsigned int& value);
    const unsigned int& getMsgVer() const;
    void setSnapId(const int& value);
    const int& getSnapId() const;
    void setEngineId(const unsigned int& value);
    const unsigned int& getEngineId() const;
    void setOriginalEngineId(const unsigned int& value);
    const unsigned int& getOriginalEngineId() const;
    void setArrayNum(const int& value);
    const int& getArrayNum() const;
    void setGroupId(const long& value);
    const long& getGroupId() const;
    void setSnapType(const int& value);
    const int& getSnapType() const;
    void setSnapFlags(const unsigned long& value);
    const unsigned long& getSnapFlags() const;
    void setPruneFlags(const unsigned int& value);
    const unsigned int& getPruneFlags() const;
    void setSnapStatus(const unsigned int& value);
    const unsigned int& getSnapStatus() const;
    void setSnapStatusUpdateTime(const unsigned int& value);
    const unsigned int& getSnapStatusUpdateTime() const;
    void setCreationTime(const unsigned int& value);
    const unsigned int& getCreationTime() const;
    void setReplicationStatus(const unsigned long& value);
    const unsigned long& getReplicationStatus() const;
    void setDeviceEntryType(const unsigned int& value);
    const unsigned int& getDeviceEntryType() const;
    void setConnectionType(const unsigned int& value);
    const unsigned int& getConnectionType() const;
    void setSnapSourceDevice(const std::string& value);
    const std::string& getSnapSourceDevice() const;
    void setSnapDevice(const std::string& value);
    const std::string& getSnapDevice() const;
    void setShadowCopyId(const std::string& value);
    const std::string& getShadowCopyId() const;
    void setUniqueIdentifier(const std::string& value);
    const std::string& getUniqueIdentifier() const;
    void setSourceIdentifier(const std::string& value);
    const std::string& getSourceIdentifier() const;
    void setTargetIdentifier(const std::string& value);
    const std::string& getTargetIdentifier() const;
    void setSnapAged(const unsigned long& value);
    const unsigned long& getSnapAged() const;
    void setDbOpMode(const unsigned int& value);
    const unsigned int& getDbOpMode() const;
    void setUnmapMode(const unsigned int& value);
    const unsigned int& getUnmapMode() const;
    void setOriSnapId(const int& value);
    const int& getOriSnapId() const;
    void setArraySrcDev(const std::string& value);
    const std::string& getArraySrcDev() const;
    void setArrayTgtDev(const std::string& value);
    const std::string& getArrayTgtDev() const;
    void setBackendArrayName(const std::string& value);
    std::string getBackendArrayName() const;
    void setSnapDevStatus(int value);
    const int& getSnapDevStatus() const;

    const unsigned int& getStatusCode() const;
    void setStatusCode(const unsigned int& value);
    const int& getErrorCode() const;
    void setErrorCode(const int& value);
    const std::string& getErrorString() const;
    void setErrorString(const std::string& value);
    void resetStatusAndError();

    const KPStatusDS& getStatusObj() const;
    void setStatusObj(const KPStatusDS& status);
    const KPExtendedFieldsDS& getExtdFieldsObj() const;
    void setExtdFieldsObj(const KPExtendedFieldsDS& fields);

    // Values kept in the extended fields; absent reads 0 (the 64-bit ones
    // also when stored with another kind).
    void setArrayVolumeId(const int& value);                 // "SNAP_ARRAY_VOLUME_ID"
    int getArrayVolumeId() const;
    void setLunId(const int& value);                         // "SNAP_LUN_ID"
    int getLunId() const;
    void setUsedSpaceBytes(const unsigned long& value);      // "SNAP_USED_SPACE"
    unsigned long getUsedSpaceBytes() const;
    void setMountSnapId(const int& value);                   // "SNAP_MOUNT_SNAP_ID"
    int getMountSnapId() const;
    void setSnapReplicationStatus(const unsigned long& value);  // "SNAP_REPL_STATUS"
    unsigned long getSnapReplicationStatus() const;
    void setOriginalArrayNum(const int& value);              // "SNAP_ORIG_ARRAY_NUM"
    int getOriginalArrayNum() const;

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

    // The SCSI identity; getters return copies.
    void setArray(const std::string& value);
    std::string getArray() const;
    void setLun(const std::string& value);
    std::string getLun() const;
    void setVolume(const std::string& value);
    std::string getVolume() const;
    void setVendor(const std::string& value);
    std::string getVendor() const;
    void setProduct(const std::string& value);
    std::string getProduct() const;
    void setDevId(const std::string& value);
    std::string getDevId() const;

    // Inquiry pages, at most one per page code when filled through these.
    // Appends an entry for the page code unless one exists.
    void newInquiry(const unsigned char& pageCode);
    // Stores up to 256 response bytes for the page (re-initialising its entry,
    // or appending one) and marks it completed.  A null data pointer or length
    // 0 stores a zeroed buffer.
    void setInquiry(const unsigned char& pageCode, const unsigned char* data, unsigned int length);
    // The buffer of the first entry with the page code when it is completed,
    // else null.  Valid until that entry or the list changes.
    unsigned char* getResponse(const unsigned char& pageCode);
    void setInquiryList(const std::vector<QDSCSIInquiry>& list);
    void getInquiryList(std::vector<QDSCSIInquiry>& list) const;
    std::vector<QDSCSIInquiry>::iterator inquiryListBegin();
    std::vector<QDSCSIInquiry>::iterator inquiryListEnd();
    std::vector<QDSCSIInquiry>::const_iterator inquiryListBegin() const;
    std::vector<QDSCSIInquiry>::const_iterator inquiryListEnd() const;

    // "Snap >>> ..." replaces text; nested texts end with one line break,
    // top-level texts with two.
    void dump(std::string& text, bool nested) const;
    // With true, the top-level text as one debug-log line ("SnapInfo").
    void dump(bool on) const;

private:
    friend class SnapMsgXformer;
    friend struct snapmodel::CoreRecords;

    KPSnapDS* m_pDS;
    KPSnapDS* m_pDSAlias;  // always equals m_pDS; never read
};

// The snapshot callers hold; forwards to its logic object.
class SNAPMODEL_API KPSnapInfo {
public:
    KPSnapInfo();
    KPSnapInfo(const KPSnapInfo& other);
    KPSnapInfo& operator=(const KPSnapInfo& other);
    // Moves take the other's entity; a moved-from entity is a live one with a
    // new entity's values.
    KPSnapInfo(KPSnapInfo&& other) noexcept;
    KPSnapInfo& operator=(KPSnapInfo&& other) noexcept;
    ~KPSnapInfo();

    void init(bool allocate, int unused = 0);
    void init(const KPSnapInfo& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPSnapInfo& other, int unused = 0);
    void reset(int unused = 0);

    void setMsgVer(const unsigned int& value);
    const unsigned int& getMsgVer() const;
    void setSnapId(const int& value);
    const int& getSnapId() const;
    void setEngineId(const unsigned int& value);
    const unsigned int& getEngineId() const;
    void setOriginalEngineId(const unsigned int& value);
    const unsigned int& getOriginalEngineId() const;
    void setArrayNum(const int& value);
    const int& getArrayNum() const;
    void setGroupId(const long& value);
    const long& getGroupId() const;
    void setSnapType(const int& value);
    const int& getSnapType() const;
    void setSnapFlags(const unsigned long& value);
    const unsigned long& getSnapFlags() const;
    void setPruneFlags(const unsigned int& value);
    const unsigned int& getPruneFlags() const;
    void setSnapStatus(const unsigned int& value);
    const unsigned int& getSnapStatus() const;
    void setSnapStatusUpdateTime(const unsigned int& value);
    const unsigned int& getSnapStatusUpdateTime() const;
    void setCreationTime(const unsigned int& value);
    const unsigned int& getCreationTime() const;
    void setReplicationStatus(const unsigned long& value);
    const unsigned long& getReplicationStatus() const;
    void setDeviceEntryType(const unsigned int& value);
    const unsigned int& getDeviceEntryType() const;
    void setConnectionType(const unsigned int& value);
    const unsigned int& getConnectionType() const;
    void setSnapSourceDevice(const std::string& value);
    const std::string& getSnapSourceDevice() const;
    void setSnapDevice(const std::string& value);
    const std::string& getSnapDevice() const;
    void setShadowCopyId(const std::string& value);
    const std::string& getShadowCopyId() const;
    void setUniqueIdentifier(const std::string& value);
    const std::string& getUniqueIdentifier() const;
    void setSourceIdentifier(const std::string& value);
    const std::string& getSourceIdentifier() const;
    void setTargetIdentifier(const std::string& value);
    const std::string& getTargetIdentifier() const;
    void setSnapAged(const unsigned long& value);
    const unsigned long& getSnapAged() const;
    void setDbOpMode(const unsigned int& value);
    const unsigned int& getDbOpMode() const;
    void setUnmapMode(const unsigned int& value);
    const unsigned int& getUnmapMode() const;
    void setOriSnapId(const int& value);
    const int& getOriSnapId() const;
    void setArraySrcDev(const std::string& value);
    const std::string& getArraySrcDev() const;
    void setArrayTgtDev(const std::string& value);
    const std::string& getArrayTgtDev() const;
    void setBackendArrayName(const std::string& value);
    std::string getBackendArrayName() const;
    void setSnapDevStatus(int value);
    const int& getSnapDevStatus() const;

    // Second name of ReplicationStatus.
    void setRetryCount(const unsigned long& value);
    const unsigned long& getRetryCount() const;

    const unsigned int& getStatusCode() const;
    void setStatusCode(const unsigned int& value);
    const int& getErrorCode() const;
    void setErrorCode(const int& value);
    const std::string& getErrorString() const;
    void setErrorString(const std::string& value);
    void resetStatusAndError();

    // Values kept in the extended fields; absent reads 0 (the 64-bit ones
    // also when stored with another kind).
    void setArrayVolumeId(const int& value);                 // "SNAP_ARRAY_VOLUME_ID"
    int getArrayVolumeId() const;
    void setLunId(const int& value);                         // "SNAP_LUN_ID"
    int getLunId() const;
    void setUsedSpaceBytes(const unsigned long& value);      // "SNAP_USED_SPACE"
    unsigned long getUsedSpaceBytes() const;
    void setMountSnapId(const int& value);                   // "SNAP_MOUNT_SNAP_ID"
    int getMountSnapId() const;
    void setSnapReplicationStatus(const unsigned long& value);  // "SNAP_REPL_STATUS"
    unsigned long getSnapReplicationStatus() const;
    void setOriginalArrayNum(const int& value);              // "SNAP_ORIG_ARRAY_NUM"
    int getOriginalArrayNum() const;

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

    // The SCSI identity; getters return copies.
    void setArray(const std::string& value);
    std::string getArray() const;
    void setLun(const std::string& value);
    std::string getLun() const;
    void setVolume(const std::string& value);
    std::string getVolume() const;
    void setVendor(const std::string& value);
    std::string getVendor() const;
    void setProduct(const std::string& value);
    std::string getProduct() const;
    void setDevId(const std::string& value);
    std::string getDevId() const;

    // Inquiry pages, at most one per page code when filled through these.
    // Appends an entry for the page code unless one exists.
    void newInquiry(const unsigned char& pageCode);
    // Stores up to 256 response bytes for the page (re-initialising its entry,
    // or appending one) and marks it completed.  A null data pointer or length
    // 0 stores a zeroed buffer.
    void setInquiry(const unsigned char& pageCode, const unsigned char* data, unsigned int length);
    // The buffer of the first entry with the page code when it is completed,
    // else null.  Valid until that entry or the list changes.
    unsigned char* getResponse(const unsigned char& pageCode);
    void setInquiryList(const std::vector<QDSCSIInquiry>& list);
    void getInquiryList(std::vector<QDSCSIInquiry>& list) const;
    std::vector<QDSCSIInquiry>::iterator inquiryListBegin();
    std::vector<QDSCSIInquiry>::iterator inquiryListEnd();
    std::vector<QDSCSIInquiry>::const_iterator inquiryListBegin() const;
    std::vector<QDSCSIInquiry>::const_iterator inquiryListEnd() const;

    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;

private:
    friend class SnapMsgXformer;
    friend struct snapmodel::CoreRecords;

    KPSnapImpl* m_pImpl;
    KPSnapImpl* m_pImplAlias;  // always equals m_pImpl; never read
};

#endif
