/*
 * Declares the array entity in three layers nested by ownership. KPArrayInfo holds a KPArrayImpl
 * through m_pImpl. KPArrayImpl holds a KPArrayDS through m_pDS. KPArrayDS keeps the values in
 * public fields, together with embedded configuration, status and extended-field objects. The
 * facade's calls match the logic class's by name and signature, so a caller's request passes from
 * facade to logic object to record. Only the logic class offers whole-object accessors for
 * configs, status and extended fields. SnapMsgXformer, a friend of both classes, can reach their
 * private pointers directly.
 */
#ifndef SNAPMODEL_ENTITIES_KPARRAYINFO_H
#define SNAPMODEL_ENTITIES_KPARRAYINFO_H

// The array entity: one storage array as a request reaches it through its
// control host.  Record KPArrayDS, logic class KPArrayImpl (owns one record),
// facade KPArrayInfo (owns one logic object and forwards to it).
//
// After release() an object owns nothing: getters then read the values of a
// default array, setters do nothing, and copying from it acts as copying from
// a default array.  The same holds for every triple of this area.

#include <string>
#include <vector>

#include "snapmodel/core/KPConfigsDS.h"
#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/platform/export.h"

// Only the friend declarations below name this class, so a declaration is enough and this header
// needs no definition of it.
class SnapMsgXformer;

// Plain record with every value in a public field, so code holding a KPArrayDS reads and writes
// the values without the accessor layers. Configs, Status and ExtendedFields are member objects
// that are created and destroyed with the record.
class SNAPMODEL_API KPArrayDS {
public:
    KPArrayDS();
    KPArrayDS(const KPArrayDS& other);
    KPArrayDS& operator=(const KPArrayDS& other);
    ~KPArrayDS();

    void init(int unused = 0);
    void copy(const KPArrayDS& other, int unused = 0);
    void reset(int unused = 0);

    unsigned int MsgVer;
    int ArrayNum;
    unsigned int EngineId;
    unsigned int HostPortNumber;
    // unsigned long holds at least 32 bits, and 64 only where the platform's long is 64 bits, as
    // on 64-bit Linux but not on 64-bit Windows. So a flag at bit 40 fits on the first platform
    // and cannot be represented on the second.
    unsigned long HostFlags;
    unsigned int HostStatus;
    unsigned int HostOption;
    unsigned int SourceId;
    std::string VendorName;
    std::string ArrayId;
    std::string HostIP;
    std::string HostName;
    std::string UserName;
    std::string Password;  // shown by no text form
    std::string Description;
    std::string EngineName;
    std::string DeviceGroupName;
    unsigned int CreateTime;
    unsigned int ModifyTime;
    unsigned int ClientId;
    unsigned int SoftState;
    unsigned int IsEnabled;
    unsigned int IsActive;
    unsigned int BrokenCode;
    unsigned int ReasonCode;
    // Same width rule as HostFlags: only bits 0 to 31 are portable.
    unsigned long Flags;
    // Signed long, so negative values are kept; values above 2147483647 fit only where long is 64
    // bits.
    long GroupingId;
    KPConfigsDS Configs;
    KPStatusDS Status;
    KPExtendedFieldsDS ExtendedFields;
};

// Logic layer over one record reached through m_pDS. Record-field getters return const references,
// not copies. Extended-field and reserve getters return by value, so only their results stay valid
// after the object changes or is destroyed.
class SNAPMODEL_API KPArrayImpl {
public:
    KPArrayImpl();
    KPArrayImpl(const KPArrayImpl& other);
    KPArrayImpl& operator=(const KPArrayImpl& other);
    ~KPArrayImpl();

    void init(bool allocate, int unused = 0);
    void init(const KPArrayImpl& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPArrayImpl& other, int unused = 0);
    void reset(int unused = 0);

    // Accessor pairs match the record fields one to one. A returned reference refers to storage
    // the object reads from, so copy the value first if the old value is needed after a later
    // setter on the same field.
    void setMsgVer(const unsigned int& v);
    const unsigned int& getMsgVer() const;
    void setArrayNum(const int& v);
    const int& getArrayNum() const;
    void setEngineId(const unsigned int& v);
    const unsigned int& getEngineId() const;
    void setHostPortNumber(const unsigned int& v);
    const unsigned int& getHostPortNumber() const;
    void setHostFlags(const unsigned long& v);
    const unsigned long& getHostFlags() const;
    void setHostStatus(const unsigned int& v);
    const unsigned int& getHostStatus() const;
    void setHostOption(const unsigned int& v);
    const unsigned int& getHostOption() const;
    void setSourceId(const unsigned int& v);
    const unsigned int& getSourceId() const;
    void setVendorName(const std::string& v);
    const std::string& getVendorName() const;
    void setArrayId(const std::string& v);
    const std::string& getArrayId() const;
    void setHostIP(const std::string& v);
    const std::string& getHostIP() const;
    void setHostName(const std::string& v);
    const std::string& getHostName() const;
    void setUserName(const std::string& v);
    const std::string& getUserName() const;
    void setPassword(const std::string& v);
    const std::string& getPassword() const;
    void setDescription(const std::string& v);
    const std::string& getDescription() const;
    void setEngineName(const std::string& v);
    const std::string& getEngineName() const;
    void setDeviceGroupName(const std::string& v);
    const std::string& getDeviceGroupName() const;
    void setCreateTime(const unsigned int& v);
    const unsigned int& getCreateTime() const;
    void setModifyTime(const unsigned int& v);
    const unsigned int& getModifyTime() const;
    void setClientId(const unsigned int& v);
    const unsigned int& getClientId() const;
    void setSoftState(const unsigned int& v);
    const unsigned int& getSoftState() const;
    void setIsEnabled(const unsigned int& v);
    const unsigned int& getIsEnabled() const;
    void setIsActive(const unsigned int& v);
    const unsigned int& getIsActive() const;
    void setBrokenCode(const unsigned int& v);
    const unsigned int& getBrokenCode() const;
    void setReasonCode(const unsigned int& v);
    const unsigned int& getReasonCode() const;
    void setFlags(const unsigned long& v);
    const unsigned long& getFlags() const;
    void setGroupingId(const long& v);
    const long& getGroupingId() const;

    void setStatusCode(const unsigned int& v);
    const unsigned int& getStatusCode() const;
    void setErrorCode(const int& v);
    const int& getErrorCode() const;
    void setErrorString(const std::string& v);
    const std::string& getErrorString() const;
    // Takes all three values in one call. errorCode is signed and statusCode unsigned, so -1 is
    // kept as an error code, while -1 passed as a status code converts to 4294967295 where
    // unsigned int is 32 bits.
    void setStatusAndErrorDetails(unsigned int statusCode, int errorCode, const std::string& errorString);
    void resetStatusAndError();

    // Each setter takes a complete object, and each getter returns a const reference that cannot
    // be edited. To change one entry, copy the object, change the copy and set it back.
    void setArrayConfigsObj(const KPConfigsDS& v);
    const KPConfigsDS& getArrayConfigsObj() const;
    void setStatusObj(const KPStatusDS& v);
    const KPStatusDS& getStatusObj() const;
    void setExtdFieldsObj(const KPExtendedFieldsDS& v);
    const KPExtendedFieldsDS& getExtdFieldsObj() const;

    // Values kept in the extended-field store; an absent key reads 0 or "".
    void setFNHostId(int v);
    int getFNHostId() const;
    // The mount-host id under its second name (same key as FNHostId).
    void setMAHostId(int v);
    int getMAHostId() const;
    void setFNHostName(const std::string& v);
    std::string getFNHostName() const;
    void setCopyId(int v);
    int getCopyId() const;
    void setAppId(int v);
    int getAppId() const;
    void setPseudoClientName(const std::string& v);
    std::string getPseudoClientName() const;
    void setUniqueIdentifier(const std::string& v);
    std::string getUniqueIdentifier() const;
    void setJobId(const long& v);
    long getJobId() const;
    void setAddressType(int v);
    int getAddressType() const;
    void setBaseArrayName(const std::string& v);
    std::string getBaseArrayName() const;
    void setArrayConfigsStr(const std::string& v);
    std::string getArrayConfigsStr() const;
    void setArrayAliasesStr(const std::string& v);
    std::string getArrayAliasesStr() const;

    // Four integer slots and one string slot, each returned by value like the extended-field
    // values above.
    void setReserveField1(int v);
    int getReserveField1() const;
    void setReserveField2(int v);
    int getReserveField2() const;
    void setReserveField3(int v);
    int getReserveField3() const;
    void setReserveField4(int v);
    int getReserveField4() const;
    void setReserveFieldStr(const std::string& v);
    std::string getReserveFieldStr() const;

    // First value of a configuration entry; true when the store has one.
    bool getArrayConfigValueInt32(const std::string& name, int& value) const;
    // Writes a long, so where long is 32 bits the range of value is that of int.
    bool getArrayConfigValueInt64(const std::string& name, long& value) const;
    bool getArrayConfigValueStr(const std::string& name, std::string& value) const;
    // Test the returned bool before reading value or values. They are plain out-parameters, and
    // after a false result they hold whatever the method leaves there.
    bool getArrayConfigValueList(const std::string& name, std::vector<std::string>& values) const;

    // nested has no default, so both arguments are needed. A string literal passed alone, as in
    // dump("x"), cannot bind to std::string&; it converts to bool and selects dump(bool on) with
    // on true.
    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;
    // out belongs to the caller. Where the returned pointer points into out, it stays valid only
    // until out is changed or destroyed.
    const char* getMiniDump(std::string& out) const;
    const char* getInputDetails(unsigned long bits, std::string& out) const;
    std::string getExtendedValues() const;
    void setExtendedValues(const std::string& text);

private:
    // Lets SnapMsgXformer read and write m_pDS and call rec() directly, so any change to how the
    // record is held must be matched there.
    friend class SnapMsgXformer;

    // The owned record; null only after release().
    KPArrayDS* m_pDS;
    KPArrayDS* m_pDSAlias;  // always equals m_pDS, never read

    // The owned object, or a default one after release().
    const KPArrayDS& rec() const;
};

// Facade used by callers. It holds one KPArrayImpl through m_pImpl and offers the same calls
// except the whole-object accessors for configs, status and extended fields.
class SNAPMODEL_API KPArrayInfo {
public:
    KPArrayInfo();
    KPArrayInfo(const KPArrayInfo& other);
    KPArrayInfo& operator=(const KPArrayInfo& other);
    // Moves take the other's entity; a moved-from entity is a live one with a
    // new entity's values.
    KPArrayInfo(KPArrayInfo&& other) noexcept;
    // Because both moves are noexcept, a std::vector<KPArrayInfo> growing from 4 to 8 elements
    // moves its 4 existing elements instead of copying them.
    KPArrayInfo& operator=(KPArrayInfo&& other) noexcept;
    ~KPArrayInfo();

    void init(bool allocate, int unused = 0);
    void init(const KPArrayInfo& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPArrayInfo& other, int unused = 0);
    void reset(int unused = 0);

    // Getter references come from the logic object, so the same rule holds: copy a value that must
    // outlive a later setter or this facade.
    void setMsgVer(const unsigned int& v);
    const unsigned int& getMsgVer() const;
    void setArrayNum(const int& v);
    const int& getArrayNum() const;
    void setEngineId(const unsigned int& v);
    const unsigned int& getEngineId() const;
    void setHostPortNumber(const unsigned int& v);
    const unsigned int& getHostPortNumber() const;
    void setHostFlags(const unsigned long& v);
    const unsigned long& getHostFlags() const;
    void setHostStatus(const unsigned int& v);
    const unsigned int& getHostStatus() const;
    void setHostOption(const unsigned int& v);
    const unsigned int& getHostOption() const;
    void setSourceId(const unsigned int& v);
    const unsigned int& getSourceId() const;
    void setVendorName(const std::string& v);
    const std::string& getVendorName() const;
    void setArrayId(const std::string& v);
    const std::string& getArrayId() const;
    void setHostIP(const std::string& v);
    const std::string& getHostIP() const;
    void setHostName(const std::string& v);
    const std::string& getHostName() const;
    void setUserName(const std::string& v);
    const std::string& getUserName() const;
    void setPassword(const std::string& v);
    const std::string& getPassword() const;
    void setDescription(const std::string& v);
    const std::string& getDescription() const;
    void setEngineName(const std::string& v);
    const std::string& getEngineName() const;
    void setDeviceGroupName(const std::string& v);
    const std::string& getDeviceGroupName() const;
    void setCreateTime(const unsigned int& v);
    const unsigned int& getCreateTime() const;
    void setModifyTime(const unsigned int& v);
    const unsigned int& getModifyTime() const;
    void setClientId(const unsigned int& v);
    const unsigned int& getClientId() const;
    void setSoftState(const unsigned int& v);
    const unsigned int& getSoftState() const;
    void setIsEnabled(const unsigned int& v);
    const unsigned int& getIsEnabled() const;
    void setIsActive(const unsigned int& v);
    const unsigned int& getIsActive() const;
    void setBrokenCode(const unsigned int& v);
    const unsigned int& getBrokenCode() const;
    void setReasonCode(const unsigned int& v);
    const unsigned int& getReasonCode() const;
    void setFlags(const unsigned long& v);
    const unsigned long& getFlags() const;
    void setGroupingId(const long& v);
    const long& getGroupingId() const;

    void setStatusCode(const unsigned int& v);
    const unsigned int& getStatusCode() const;
    void setErrorCode(const int& v);
    const int& getErrorCode() const;
    void setErrorString(const std::string& v);
    const std::string& getErrorString() const;
    void setStatusAndErrorDetails(unsigned int statusCode, int errorCode, const std::string& errorString);
    void resetStatusAndError();

    void setFNHostId(int v);
    int getFNHostId() const;
    void setMAHostId(int v);
    int getMAHostId() const;
    void setFNHostName(const std::string& v);
    std::string getFNHostName() const;
    void setCopyId(int v);
    int getCopyId() const;
    void setAppId(int v);
    int getAppId() const;
    void setPseudoClientName(const std::string& v);
    std::string getPseudoClientName() const;
    void setUniqueIdentifier(const std::string& v);
    std::string getUniqueIdentifier() const;
    void setJobId(const long& v);
    long getJobId() const;
    void setAddressType(int v);
    int getAddressType() const;
    void setBaseArrayName(const std::string& v);
    std::string getBaseArrayName() const;
    void setArrayConfigsStr(const std::string& v);
    std::string getArrayConfigsStr() const;
    void setArrayAliasesStr(const std::string& v);
    std::string getArrayAliasesStr() const;

    void setReserveField1(int v);
    int getReserveField1() const;
    void setReserveField2(int v);
    int getReserveField2() const;
    void setReserveField3(int v);
    int getReserveField3() const;
    void setReserveField4(int v);
    int getReserveField4() const;
    void setReserveFieldStr(const std::string& v);
    std::string getReserveFieldStr() const;

    bool getArrayConfigValueInt32(const std::string& name, int& value) const;
    bool getArrayConfigValueInt64(const std::string& name, long& value) const;
    bool getArrayConfigValueStr(const std::string& name, std::string& value) const;
    bool getArrayConfigValueList(const std::string& name, std::vector<std::string>& values) const;

    // Same overload rule as in KPArrayImpl: dump("x") selects dump(bool on).
    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;
    const char* getMiniDump(std::string& out) const;
    const char* getInputDetails(unsigned long bits, std::string& out) const;
    std::string getExtendedValues() const;
    void setExtendedValues(const std::string& text);

private:
    // Gives SnapMsgXformer direct access to m_pImpl and impl().
    friend class SnapMsgXformer;

    // The owned logic object; null only after release().
    KPArrayImpl* m_pImpl;
    KPArrayImpl* m_pImplAlias;  // always equals m_pImpl, never read

    // The owned object, or a default one after release().
    const KPArrayImpl& impl() const;
};

#endif
