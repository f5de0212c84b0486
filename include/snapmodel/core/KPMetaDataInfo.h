#ifndef SNAPMODEL_CORE_KPMETADATAINFO_H
#define SNAPMODEL_CORE_KPMETADATAINFO_H

// The metadata entity: one property of a request (a numbered kind, the thing
// it belongs to by RefType and RefId, a text and a database operation mode).
// Record (KPMetaDataDS), logic class (KPMetaDataImpl) and the facade callers
// hold (KPMetaDataInfo); copies are deep.

#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/platform/export.h"

class SnapMsgXformer;
namespace snapmodel {
struct CoreRecords;  // the library's own direct access to an entity's record
}  // namespace snapmodel

// The entry's data.  Every member is 0 or empty after construction, init and
// reset.
class SNAPMODEL_API KPMetaDataDS {
public:
    KPMetaDataDS();
    KPMetaDataDS(const KPMetaDataDS& other);
    KPMetaDataDS& operator=(const KPMetaDataDS& other);
    ~KPMetaDataDS();

    // The int arguments are not read; callers pass 0.
    void init(int unused = 0);
    void copy(const KPMetaDataDS& other, int unused = 0);
    void reset(int unused = 0);

    unsigned int MsgVer;
    int MetaDataId;
    unsigned int MetaDataType;
    unsigned int RefType;
    int RefId;
    unsigned int PruneFlags;
    std::string MetaData;
    unsigned int DbOpMode;
    int OriMetaDataId;
    KPStatusDS Status;
    KPExtendedFieldsDS ExtendedFields;
};

// Logic of the entity: owns its record.
//
// After release() the object owns nothing: getters then read the values of a
// default entry, setters do nothing, and copying from it acts as copying from
// a default entry.
class SNAPMODEL_API KPMetaDataImpl {
public:
    KPMetaDataImpl();
    KPMetaDataImpl(const KPMetaDataImpl& other);
    KPMetaDataImpl& operator=(const KPMetaDataImpl& other);
    ~KPMetaDataImpl();

    void init(bool allocate, int unused = 0);
    void init(const KPMetaDataImpl& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPMetaDataImpl& other, int unused = 0);
    void reset(int unused = 0);

    // Record fields: getters return a reference into the record.
    void setMsgVer(const unsigned int& value);
    const unsigned int& getMsgVer() const;
    void setMetaDataId(const int& value);
    const int& getMetaDataId() const;
    void setMetaDataType(const unsigned int& value);
    const unsigned int& getMetaDataType() const;
    void setRefType(const unsigned int& value);
    const unsigned int& getRefType() const;
    void setRefId(const int& value);
    const int& getRefId() const;
    void setPruneFlags(const unsigned int& value);
    const unsigned int& getPruneFlags() const;
    void setMetaData(const std::string& value);
    const std::string& getMetaData() const;
    void setDbOpMode(const unsigned int& value);
    const unsigned int& getDbOpMode() const;
    void setOriMetaDataId(const int& value);
    const int& getOriMetaDataId() const;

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

    // Values kept in the extended fields; absent reads 0 or "".
    void setExtRelationID(const std::string& value);  // "META_EXT_RELATION_ID"
    std::string getExtRelationID() const;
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

    // "MetaData >>> ..." replaces text; nested texts end with one line break,
    // top-level texts with two.  Every <sSMISPwd>...</sSMISPwd> span of the
    // text prints as the two tags around "**"; the stored text is unchanged.
    // That holds for every entry type and every printed text on purpose: a
    // password must never reach the log, whichever entry carries it.
    void dump(std::string& text, bool nested) const;
    // With true, the top-level text as one debug-log line ("MetaDataInfo").
    void dump(bool on) const;

private:
    friend class SnapMsgXformer;
    friend struct snapmodel::CoreRecords;

    KPMetaDataDS* m_pDS;
    KPMetaDataDS* m_pDSAlias;  // always equals m_pDS; never read
};

// The entry callers hold; forwards to its logic object.
class SNAPMODEL_API KPMetaDataInfo {
public:
    KPMetaDataInfo();
    KPMetaDataInfo(const KPMetaDataInfo& other);
    KPMetaDataInfo& operator=(const KPMetaDataInfo& other);
    // Moves take the other's entity; a moved-from entity is a live one with a
    // new entity's values.
    KPMetaDataInfo(KPMetaDataInfo&& other) noexcept;
    KPMetaDataInfo& operator=(KPMetaDataInfo&& other) noexcept;
    ~KPMetaDataInfo();

    void init(bool allocate, int unused = 0);
    void init(const KPMetaDataInfo& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPMetaDataInfo& other, int unused = 0);
    void reset(int unused = 0);

    void setMsgVer(const unsigned int& value);
    const unsigned int& getMsgVer() const;
    void setMetaDataId(const int& value);
    const int& getMetaDataId() const;
    void setMetaDataType(const unsigned int& value);
    const unsigned int& getMetaDataType() const;
    void setRefType(const unsigned int& value);
    const unsigned int& getRefType() const;
    void setRefId(const int& value);
    const int& getRefId() const;
    void setPruneFlags(const unsigned int& value);
    const unsigned int& getPruneFlags() const;
    void setMetaData(const std::string& value);
    const std::string& getMetaData() const;
    void setDbOpMode(const unsigned int& value);
    const unsigned int& getDbOpMode() const;
    void setOriMetaDataId(const int& value);
    const int& getOriMetaDataId() const;

    const unsigned int& getStatusCode() const;
    void setStatusCode(const unsigned int& value);
    const int& getErrorCode() const;
    void setErrorCode(const int& value);
    const std::string& getErrorString() const;
    void setErrorString(const std::string& value);
    void resetStatusAndError();

    void setExtRelationID(const std::string& value);  // "META_EXT_RELATION_ID"
    std::string getExtRelationID() const;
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

    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;

private:
    friend class SnapMsgXformer;
    friend struct snapmodel::CoreRecords;

    KPMetaDataImpl* m_pImpl;
    KPMetaDataImpl* m_pImplAlias;  // always equals m_pImpl; never read
};

#endif
