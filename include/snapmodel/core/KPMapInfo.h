#ifndef SNAPMODEL_CORE_KPMAPINFO_H
#define SNAPMODEL_CORE_KPMAPINFO_H

// The volume-snapshot map entity: links one volume, one snapshot and one
// metadata entry of a request.  Record (KPMapDS), logic class (KPMapImpl) and
// the facade callers hold (KPMapInfo); copies are deep.  A map entry has no
// status record.

#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/platform/export.h"

class SnapMsgXformer;
namespace snapmodel {
struct CoreRecords;  // the library's own direct access to an entity's record
}  // namespace snapmodel

// The entry's data.  Every number is 0 and the extended fields are empty
// after construction, init and reset.
class SNAPMODEL_API KPMapDS {
public:
    KPMapDS();
    KPMapDS(const KPMapDS& other);
    KPMapDS& operator=(const KPMapDS& other);
    ~KPMapDS();

    // The int arguments are not read; callers pass 0.
    void init(int unused = 0);
    void copy(const KPMapDS& other, int unused = 0);
    void reset(int unused = 0);

    unsigned int MsgVer;
    int MapId;
    int VolumeId;
    int SnapId;
    int MetaDataId;
    long GroupId;
    unsigned int PruneFlags;
    unsigned int DbOpMode;
    unsigned long Flags;
    unsigned int GroupType;
    int OriMapId;
    int OriVolumeId;
    int OriSnapId;
    int OriMetaDataId;
    KPExtendedFieldsDS ExtendedFields;
};

// Logic of the entity: owns its record.
//
// After release() the object owns nothing: getters then read the values of a
// default entry, setters do nothing, and copying from it acts as copying from
// a default entry.
class SNAPMODEL_API KPMapImpl {
public:
    KPMapImpl();
    KPMapImpl(const KPMapImpl& other);
    KPMapImpl& operator=(const KPMapImpl& other);
    ~KPMapImpl();

    void init(bool allocate, int unused = 0);
    void init(const KPMapImpl& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPMapImpl& other, int unused = 0);
    void reset(int unused = 0);

    // Record fields: getters return a reference into the record.
    void setMsgVer(const unsigned int& value);
    const unsigned int& getMsgVer() const;
    void setMapId(const int& value);
    const int& getMapId() const;
    void setVolumeId(const int& value);
    const int& getVolumeId() const;
    void setSnapId(const int& value);
    const int& getSnapId() const;
    void setMetaDataId(const int& value);
    const int& getMetaDataId() const;
    void setGroupId(const long& value);
    const long& getGroupId() const;
    void setPruneFlags(const unsigned int& value);
    const unsigned int& getPruneFlags() const;
    void setDbOpMode(const unsigned int& value);
    const unsigned int& getDbOpMode() const;
    void setFlags(const unsigned long& value);
    const unsigned long& getFlags() const;
    void setGroupType(const unsigned int& value);
    const unsigned int& getGroupType() const;
    void setOriMapId(const int& value);
    const int& getOriMapId() const;
    void setOriVolumeId(const int& value);
    const int& getOriVolumeId() const;
    void setOriSnapId(const int& value);
    const int& getOriSnapId() const;
    void setOriMetaDataId(const int& value);
    const int& getOriMetaDataId() const;

    const KPExtendedFieldsDS& getExtdFieldsObj() const;
    void setExtdFieldsObj(const KPExtendedFieldsDS& fields);

    // Values kept in the extended fields; absent reads 0 or "".
    void setMountMapId(const int& value);  // "MAP_MOUNT_MAP_ID"
    int getMountMapId() const;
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

    // "Map >>> ..." replaces text; nested texts end with one line break,
    // top-level texts with two.
    void dump(std::string& text, bool nested) const;
    // With true, the top-level text as one debug-log line ("MapInfo").
    void dump(bool on) const;

private:
    friend class SnapMsgXformer;
    friend struct snapmodel::CoreRecords;

    KPMapDS* m_pDS;
    KPMapDS* m_pDSAlias;  // always equals m_pDS; never read
};

// The entry callers hold; forwards to its logic object.
class SNAPMODEL_API KPMapInfo {
public:
    KPMapInfo();
    KPMapInfo(const KPMapInfo& other);
    KPMapInfo& operator=(const KPMapInfo& other);
    // Moves take the other's entity; a moved-from entity is a live one with a
    // new entity's values.
    KPMapInfo(KPMapInfo&& other) noexcept;
    KPMapInfo& operator=(KPMapInfo&& other) noexcept;
    ~KPMapInfo();

    void init(bool allocate, int unused = 0);
    void init(const KPMapInfo& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPMapInfo& other, int unused = 0);
    void reset(int unused = 0);

    void setMsgVer(const unsigned int& value);
    const unsigned int& getMsgVer() const;
    void setMapId(const int& value);
    const int& getMapId() const;
    void setVolumeId(const int& value);
    const int& getVolumeId() const;
    void setSnapId(const int& value);
    const int& getSnapId() const;
    void setMetaDataId(const int& value);
    const int& getMetaDataId() const;
    void setGroupId(const long& value);
    const long& getGroupId() const;
    void setPruneFlags(const unsigned int& value);
    const unsigned int& getPruneFlags() const;
    void setDbOpMode(const unsigned int& value);
    const unsigned int& getDbOpMode() const;
    void setFlags(const unsigned long& value);
    const unsigned long& getFlags() const;
    void setGroupType(const unsigned int& value);
    const unsigned int& getGroupType() const;
    void setOriMapId(const int& value);
    const int& getOriMapId() const;
    void setOriVolumeId(const int& value);
    const int& getOriVolumeId() const;
    void setOriSnapId(const int& value);
    const int& getOriSnapId() const;
    void setOriMetaDataId(const int& value);
    const int& getOriMetaDataId() const;


    void setMountMapId(const int& value);  // "MAP_MOUNT_MAP_ID"
    int getMountMapId() const;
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

    KPMapImpl* m_pImpl;
    KPMapImpl* m_pImplAlias;  // always equals m_pImpl; never read
};

#endif
