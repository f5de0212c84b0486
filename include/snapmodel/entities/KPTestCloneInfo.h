/*
 * Declares the test-clone entity in the same nested layers as the array entity. KPTestCloneInfo
 * holds a KPTestCloneImpl through m_pImpl, which holds a KPTestCloneDS through m_pDS.
 * KPTestCloneDS keeps source and target identifiers, times and status values in public fields,
 * plus embedded status and extended-field objects. The facade's value and status accessors match
 * the logic class's. Only the logic class offers resetStatusAndError, the whole status and
 * extended-field objects, and dump(bool). The facade declares copy operations but no move
 * operations, so every move of it is a copy.
 */
#ifndef SNAPMODEL_ENTITIES_KPTESTCLONEINFO_H
#define SNAPMODEL_ENTITIES_KPTESTCLONEINFO_H

// The test-clone entity: record KPTestCloneDS, logic class KPTestCloneImpl,
// facade KPTestCloneInfo.  A test clone stands alone; the library stores,
// copies and prints its values only.

#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/platform/export.h"

// Only the friend declarations below name this class, so no definition is needed here.
class SnapMsgXformer;

// Record whose values are public fields; Status and ExtendedFields are member objects created and
// destroyed with the record. The source and target sides each have a client, instance and
// subclient id plus an entity type and name.
class SNAPMODEL_API KPTestCloneDS {
public:
    KPTestCloneDS();
    KPTestCloneDS(const KPTestCloneDS& other);
    KPTestCloneDS& operator=(const KPTestCloneDS& other);
    ~KPTestCloneDS();

    void init(int unused = 0);
    void copy(const KPTestCloneDS& other, int unused = 0);
    void reset(int unused = 0);

    unsigned int UserId;
    // Id and the job and parent ids are signed long. They keep negative values, and values above
    // 2147483647 fit only where long is 64 bits.
    long Id;
    long OpJobId;
    unsigned int SourceClientId;
    unsigned int SourceInstanceId;
    unsigned int SourceSubClientId;
    unsigned int TargetClientId;
    unsigned int TargetInstanceId;
    unsigned int TargetSubClientId;
    long ParentJobId;
    long SrcEntityType;
    std::string SourceEntityName;
    long TgtEntityType;
    std::string TargetEntityName;
    // Times are unsigned int, so values up to 4294967295 fit where unsigned int is 32 bits, and a
    // negative value passed in wraps to a large positive one.
    unsigned int CreateTime;
    unsigned int DeleteTime;
    unsigned int ModifyTime;
    unsigned int LastAlertTime;
    unsigned int OpStatus;
    unsigned int ReasonCode;
    std::string StatusMsg;
    long ParentId;
    // Only bits 0 to 31 are portable, since unsigned long is 32 bits on some 64-bit platforms.
    unsigned long Flags;
    KPStatusDS Status;
    KPExtendedFieldsDS ExtendedFields;
};

// Logic layer over one record reached through m_pDS. Field getters return const references rather
// than copies, and reserve getters return values.
class SNAPMODEL_API KPTestCloneImpl {
public:
    KPTestCloneImpl();
    KPTestCloneImpl(const KPTestCloneImpl& other);
    KPTestCloneImpl& operator=(const KPTestCloneImpl& other);
    ~KPTestCloneImpl();

    void init(bool allocate, int unused = 0);
    void init(const KPTestCloneImpl& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPTestCloneImpl& other, int unused = 0);
    void reset(int unused = 0);

    void setUserId(const unsigned int& v);
    const unsigned int& getUserId() const;
    void setId(const long& v);
    const long& getId() const;
    void setOpJobId(const long& v);
    const long& getOpJobId() const;
    void setSourceClientId(const unsigned int& v);
    const unsigned int& getSourceClientId() const;
    void setSourceInstanceId(const unsigned int& v);
    const unsigned int& getSourceInstanceId() const;
    void setSourceSubClientId(const unsigned int& v);
    const unsigned int& getSourceSubClientId() const;
    void setTargetClientId(const unsigned int& v);
    const unsigned int& getTargetClientId() const;
    void setTargetInstanceId(const unsigned int& v);
    const unsigned int& getTargetInstanceId() const;
    void setTargetSubClientId(const unsigned int& v);
    const unsigned int& getTargetSubClientId() const;
    void setParentJobId(const long& v);
    const long& getParentJobId() const;
    void setSrcEntityType(const long& v);
    const long& getSrcEntityType() const;
    void setSourceEntityName(const std::string& v);
    const std::string& getSourceEntityName() const;
    void setTgtEntityType(const long& v);
    const long& getTgtEntityType() const;
    void setTargetEntityName(const std::string& v);
    const std::string& getTargetEntityName() const;
    void setCreateTime(const unsigned int& v);
    const unsigned int& getCreateTime() const;
    void setDeleteTime(const unsigned int& v);
    const unsigned int& getDeleteTime() const;
    void setModifyTime(const unsigned int& v);
    const unsigned int& getModifyTime() const;
    void setLastAlertTime(const unsigned int& v);
    const unsigned int& getLastAlertTime() const;
    void setOpStatus(const unsigned int& v);
    const unsigned int& getOpStatus() const;
    void setReasonCode(const unsigned int& v);
    const unsigned int& getReasonCode() const;
    void setStatusMsg(const std::string& v);
    const std::string& getStatusMsg() const;
    void setParentId(const long& v);
    const long& getParentId() const;
    void setFlags(const unsigned long& v);
    const unsigned long& getFlags() const;

    // errorCode is signed and the status code unsigned. So -1 stays -1 as an error code but
    // becomes 4294967295 as a status code where unsigned int is 32 bits.
    void setStatusCode(const unsigned int& v);
    const unsigned int& getStatusCode() const;
    void setErrorCode(const int& v);
    const int& getErrorCode() const;
    void setErrorString(const std::string& v);
    const std::string& getErrorString() const;
    void resetStatusAndError();

    // Getters return const references that cannot be edited, so to change one part, copy the
    // object, change the copy and set it back.
    void setStatusObj(const KPStatusDS& v);
    const KPStatusDS& getStatusObj() const;
    void setExtdFieldsObj(const KPExtendedFieldsDS& v);
    const KPExtendedFieldsDS& getExtdFieldsObj() const;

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

    // Both overloads are const. A string literal passed alone, as in dump("x"), cannot bind to
    // std::string&; it converts to bool and selects dump(bool on).
    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;

private:
    // Lets SnapMsgXformer use m_pDS and rec() directly.
    friend class SnapMsgXformer;

    // The owned record; null only after release().
    KPTestCloneDS* m_pDS;
    KPTestCloneDS* m_pDSAlias;  // always equals m_pDS, never read

    // The owned object, or a default one after release().
    const KPTestCloneDS& rec() const;
};

// Facade holding one KPTestCloneImpl through m_pImpl. Its status accessors are three single-value
// pairs, with no call that sets all three at once.
class SNAPMODEL_API KPTestCloneInfo {
public:
    KPTestCloneInfo();
    // The user-declared copy constructor, copy assignment and destructor suppress implicit moves.
    // So std::move(info) binds to the copy operations, and a std::vector of these copies each
    // element when it grows.
    KPTestCloneInfo(const KPTestCloneInfo& other);
    KPTestCloneInfo& operator=(const KPTestCloneInfo& other);
    ~KPTestCloneInfo();

    void init(bool allocate, int unused = 0);
    void init(const KPTestCloneInfo& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPTestCloneInfo& other, int unused = 0);
    void reset(int unused = 0);

    void setUserId(const unsigned int& v);
    const unsigned int& getUserId() const;
    void setId(const long& v);
    const long& getId() const;
    void setOpJobId(const long& v);
    const long& getOpJobId() const;
    void setSourceClientId(const unsigned int& v);
    const unsigned int& getSourceClientId() const;
    void setSourceInstanceId(const unsigned int& v);
    const unsigned int& getSourceInstanceId() const;
    void setSourceSubClientId(const unsigned int& v);
    const unsigned int& getSourceSubClientId() const;
    void setTargetClientId(const unsigned int& v);
    const unsigned int& getTargetClientId() const;
    void setTargetInstanceId(const unsigned int& v);
    const unsigned int& getTargetInstanceId() const;
    void setTargetSubClientId(const unsigned int& v);
    const unsigned int& getTargetSubClientId() const;
    void setParentJobId(const long& v);
    const long& getParentJobId() const;
    void setSrcEntityType(const long& v);
    const long& getSrcEntityType() const;
    void setSourceEntityName(const std::string& v);
    const std::string& getSourceEntityName() const;
    void setTgtEntityType(const long& v);
    const long& getTgtEntityType() const;
    void setTargetEntityName(const std::string& v);
    const std::string& getTargetEntityName() const;
    void setCreateTime(const unsigned int& v);
    const unsigned int& getCreateTime() const;
    void setDeleteTime(const unsigned int& v);
    const unsigned int& getDeleteTime() const;
    void setModifyTime(const unsigned int& v);
    const unsigned int& getModifyTime() const;
    void setLastAlertTime(const unsigned int& v);
    const unsigned int& getLastAlertTime() const;
    void setOpStatus(const unsigned int& v);
    const unsigned int& getOpStatus() const;
    void setReasonCode(const unsigned int& v);
    const unsigned int& getReasonCode() const;
    void setStatusMsg(const std::string& v);
    const std::string& getStatusMsg() const;
    void setParentId(const long& v);
    const long& getParentId() const;
    void setFlags(const unsigned long& v);
    const unsigned long& getFlags() const;

    void setStatusCode(const unsigned int& v);
    const unsigned int& getStatusCode() const;
    void setErrorCode(const int& v);
    const int& getErrorCode() const;
    void setErrorString(const std::string& v);
    const std::string& getErrorString() const;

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

    // The only dump form: nested has no default, so both arguments are required, and text must be
    // a modifiable std::string.
    void dump(std::string& text, bool nested) const;

private:
    // Lets SnapMsgXformer use m_pImpl and impl() directly.
    friend class SnapMsgXformer;

    // The owned logic object; null only after release().
    KPTestCloneImpl* m_pImpl;
    KPTestCloneImpl* m_pImplAlias;  // always equals m_pImpl, never read

    // The owned object, or a default one after release().
    const KPTestCloneImpl& impl() const;
};

#endif
