#ifndef SNAPMODEL_SM_SMMETADATAINFO_H
#define SNAPMODEL_SM_SMMETADATAINFO_H

#include <string>
#include <vector>

#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMVolSnapEntities.h"
#include "snapmodel/wire/PlatformEnums.h"

// Holder of the core metadata entry behind an SM metadata object.
class SNAPMODEL_API SMMetaDataInfoDS {
public:
    SMMetaDataInfoDS();
    SMMetaDataInfoDS(const SMMetaDataInfoDS& other);
    SMMetaDataInfoDS& operator=(const SMMetaDataInfoDS& other);
    ~SMMetaDataInfoDS();

    void init();
    void copy(const SMMetaDataInfoDS& other);

    KPMetaDataInfo* MetaData;
};

// The SM interface's metadata entry: a typed text that refers to one entity.
class SNAPMODEL_API SMMetaDataInfo {
public:
    SMMetaDataInfo();
    SMMetaDataInfo(const SMMetaDataInfo& other);
    SMMetaDataInfo(const MM_SMMetaDataInfo& wire);
    ~SMMetaDataInfo();

    SMMetaDataInfo& operator=(const SMMetaDataInfo& other);
    // Moves take the other's values; a moved-from object is a live one with a
    // new object's values.
    SMMetaDataInfo(SMMetaDataInfo&& other) noexcept;
    SMMetaDataInfo& operator=(SMMetaDataInfo&& other) noexcept;
    // Applies the structure over the current values: a null text keeps the
    // text the entry had.
    SMMetaDataInfo& operator=(const MM_SMMetaDataInfo& wire);

    void init();
    void deinit();
    void reset();

    int fillXDRStruct(MM_SMMetaDataInfo& wire) const;

    void dump(std::string& text) const;
    void dump(bool enabled) const;

    // "RefId_RefType" and "RefId_RefType_MetaDataType".
    std::string getMetaDataKey();
    std::string getMetaDataTypeKey();

    // Splits a packed group entry (PruneFlags bit of value 4) into its single
    // entries; out is replaced.  Any other entry leaves out unchanged.
    void unpack(std::vector<SMMetaDataInfo>& out);

    int getMetaDataId() const;
    void setMetaDataId(int value);
    int getMetaDataType() const;
    void setMetaDataType(int value);
    int getRefType() const;
    void setRefType(int value);
    int getRefId() const;
    void setRefId(int value);
    int getPruneFlags() const;
    void setPruneFlags(int value);
    std::string getMetaData() const;
    void setMetaData(std::string value);
    int getDbOpMode() const;
    void setDbOpMode(MMSMDbOpMode value);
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
    // The relation id is kept in the reserve text.
    std::string getExtRelationID() const;
    void setExRelationID(std::string value);

private:
    void applyWire(const MM_SMMetaDataInfo& wire);

    SMMetaDataInfoDS* m_pDS;
};

#endif
