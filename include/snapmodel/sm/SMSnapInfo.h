/*
 * An SM hardware snapshot is held as one SMSnapInfo object that owns a holder, SMSnapInfoDS, whose
 * only member points to the core KPSnapInfo entity, so the accessors reach their values through
 * that chain. Each of two wire forms, MM_SMSnapInfo and MM_SMSnapInfo2, can build an object, be
 * assigned onto one and be filled from one, with a private applyWire overload declared for each
 * form. Beside the number and text attributes, the object keeps SCSI inquiry pages that can be set
 * page by page or as a whole list and walked with vector iterators.
 */
#ifndef SNAPMODEL_SM_SMSNAPINFO_H
#define SNAPMODEL_SM_SMSNAPINFO_H

#include <cstdint>
#include <string>
#include <vector>

#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/QDSCSIInquiry.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMVolSnapEntities.h"
#include "snapmodel/wire/PlatformEnums.h"

// Holder of the core snapshot behind an SM snapshot object.
class SNAPMODEL_API SMSnapInfoDS {
public:
    SMSnapInfoDS();
    SMSnapInfoDS(const SMSnapInfoDS& other);
    SMSnapInfoDS& operator=(const SMSnapInfoDS& other);
    ~SMSnapInfoDS();

    void init();
    void copy(const SMSnapInfoDS& other);

    // The holder's only data; every value of the SM object is reached through this pointer.
    KPSnapInfo* Snap;
};

// The SM interface's hardware snapshot of a volume.
class SNAPMODEL_API SMSnapInfo {
public:
    using InquiryIterator = std::vector<QDSCSIInquiry>::iterator;
    using InquiryConstIterator = std::vector<QDSCSIInquiry>::const_iterator;

    SMSnapInfo();
    SMSnapInfo(const SMSnapInfo& other);
    SMSnapInfo(const MM_SMSnapInfo& wire);
    SMSnapInfo(const MM_SMSnapInfo2& wire);
    ~SMSnapInfo();

    SMSnapInfo& operator=(const SMSnapInfo& other);
    // Moves take the other's values; a moved-from object is a live one with a
    // new object's values.
    SMSnapInfo(SMSnapInfo&& other) noexcept;
    SMSnapInfo& operator=(SMSnapInfo&& other) noexcept;
    SMSnapInfo& operator=(const MM_SMSnapInfo& wire);
    SMSnapInfo& operator=(const MM_SMSnapInfo2& wire);

    void init();
    void deinit();
    void reset();

    int fillXDRStruct(MM_SMSnapInfo& wire) const;
    int fillXDRStruct(MM_SMSnapInfo2& wire) const;

    void dump(std::string& text) const;
    void dump(bool enabled) const;
    void xize(std::string& text) const;

    void resetStatusAndError();

    int getSMSnapId() const;
    void setSMSnapId(int value);
    int getSnapShotEngineId() const;
    void setSnapShotEngineId(int value);
    int getOriginalSnapEngineId() const;
    void setOriginalSnapEngineId(int value);
    int getControlHostId() const;
    void setControlHostId(int value);
    int getOriginalControlHostId() const;
    void setOriginalControlHostId(int value);
    int getGroupId() const;
    void setGroupId(int value);
    int getSnapType() const;
    void setSnapType(int value);
    int getSnapFlags() const;
    void setSnapFlags(int value);
    int64_t getSnapFlagsEx() const;
    void setSnapFlagsEx(const int64_t& value);
    int getPruneFlags() const;
    void setPruneFlags(int value);
    int getSnapStatus() const;
    void setSnapStatus(int value);
    int getSnapStatusUpdateTime() const;
    void setSnapStatusUpdateTime(int value);
    int getCreationTime() const;
    void setCreationTime(int value);
    int getRetryCount() const;
    void setRetryCount(int value);
    int getSnapReplicationStatus() const;
    void setSnapReplicationStatus(int value);
    // Unlike getSMMountSnapId this getter is not const, so it cannot be called through a const
    // object or reference; neither mount snap id has a setter here.
    int getMountSnapId();
    int getSMMountSnapId() const;
    int getDeviceEntryType() const;
    void setDeviceEntryType(int value);
    int getConnectionType() const;
    void setConnectionType(int value);

    // These text getters return copies and their setters take the string by value, so changing a
    // returned string leaves the stored one alone, and a caller can move a temporary in without a
    // further copy at the call.
    std::string getSnapSourceDevice() const;
    void setSnapSourceDevice(std::string value);
    std::string getSnapDevice() const;
    void setSnapDevice(std::string value);
    std::string getShadowCopyId() const;
    void setShadowCopyId(std::string value);
    std::string getUniqueIdentifier() const;
    void setUniqueIdentifier(std::string value);
    std::string getSourceIdentifier() const;
    void setSourceIdentifier(std::string value);
    std::string getTargetIdentifier() const;
    void setTargetIdentifier(std::string value);

    int getArrayVolumeId() const;
    void setArrayVolumeId(int value);
    int getLunId() const;
    void setLunId(int value);
    // A 64-bit byte count, so sizes above 2,147,483,647 bytes, the largest value of the int
    // fields, still fit.
    int64_t getUsedSpaceBytes() const;
    void setUsedSpaceBytes(int64_t value);
    int getSnapAged() const;
    void setSnapAged(int value);
    // Set with the enum but read back as int, so compare the result with the enum's values after a
    // cast.
    int getDbOpMode() const;
    void setDbOpMode(MMSMDbOpMode value);
    int getUnmapMode() const;
    void setUnmapMode(int value);

    int getStatus() const;
    void setStatus(int value);
    int getErrorCode() const;
    void setErrorCode(int value);
    std::string getErrorString() const;
    // Keeps at most 65,535 characters.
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

    std::string getBackendArrayName() const;
    void setBackendArrayName(const std::string& value);
    std::string getArray() const;
    void setArray(const std::string& value);
    std::string getLun() const;
    void setLun(const std::string& value);
    std::string getVolume() const;
    void setVolume(const std::string& value);
    std::string getVendor() const;
    void setVendor(const std::string& value);
    std::string getProduct() const;
    void setProduct(const std::string& value);
    std::string getDevId() const;
    void setDevId(const std::string& value);
    int getSnapDevStatus() const;
    void setSnapDevStatus(int value);

    // SCSI inquiry pages, at most one per page code.
    void newInquiry(const unsigned char& pageCode);
    // Stores at most 256 bytes; a null data pointer stores nothing.
    void setInquiry(const unsigned char& pageCode, const unsigned char* data, unsigned int length);
    unsigned char* getResponse(const unsigned char& pageCode);
    void setInquiryList(const std::vector<QDSCSIInquiry>& pages);
    void getInquiryList(std::vector<QDSCSIInquiry>& pages) const;
    // These are std::vector iterators, so a call that adds pages or replaces the list can
    // invalidate them; do not hold one across newInquiry, setInquiry or setInquiryList.
    InquiryIterator inquiryListBegin();
    InquiryIterator inquiryListEnd();
    // The const pair only allows reading the pages; the non-const pair lets a caller change pages
    // in place.
    InquiryConstIterator inquiryListBegin() const;
    InquiryConstIterator inquiryListEnd() const;

private:
    // Declared for each of the two wire forms that the constructors and wire assignments accept.
    void applyWire(const MM_SMSnapInfo& wire);
    void applyWire(const MM_SMSnapInfo2& wire);

    // The owned holder; every accessor depends on it and on the entity it points to being present.
    SMSnapInfoDS* m_pDS;
};

#endif
