#ifndef SNAPMODEL_SM_SMVOLSNAPMAPINFO_H
#define SNAPMODEL_SM_SMVOLSNAPMAPINFO_H

#include <string>

#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMVolSnapEntities.h"
#include "snapmodel/wire/PlatformEnums.h"

// Holder of the core map entry behind an SM map object.
class SNAPMODEL_API SMVolSnapMapInfoDS {
public:
    SMVolSnapMapInfoDS();
    SMVolSnapMapInfoDS(const SMVolSnapMapInfoDS& other);
    SMVolSnapMapInfoDS& operator=(const SMVolSnapMapInfoDS& other);
    ~SMVolSnapMapInfoDS();

    void init();
    void copy(const SMVolSnapMapInfoDS& other);

    KPMapInfo* Map;
};

// The SM interface's link between a volume and one of its snapshots.
class SNAPMODEL_API SMVolSnapMapInfo {
public:
    SMVolSnapMapInfo();
    SMVolSnapMapInfo(const SMVolSnapMapInfo& other);
    SMVolSnapMapInfo(const MM_SMVolSnapMapInfo& wire);
    ~SMVolSnapMapInfo();

    SMVolSnapMapInfo& operator=(const SMVolSnapMapInfo& other);
    // Moves take the other's values; a moved-from object is a live one with a
    // new object's values.
    SMVolSnapMapInfo(SMVolSnapMapInfo&& other) noexcept;
    SMVolSnapMapInfo& operator=(SMVolSnapMapInfo&& other) noexcept;
    // Applies the structure over the current values: a null reserve text
    // keeps the one the entry had.
    SMVolSnapMapInfo& operator=(const MM_SMVolSnapMapInfo& wire);

    void init();
    void deinit();
    void reset();

    int fillXDRStruct(MM_SMVolSnapMapInfo& wire) const;

    void dump(std::string& text) const;
    void dump(bool enabled) const;

    int getSMVolSnapMapId() const;
    void setSMVolSnapMapId(int value);
    int getSMVolumeId() const;
    void setSMVolumeId(int value);
    int getSMSnapId() const;
    void setSMSnapId(int value);
    int getMetaDataId() const;
    void setMetaDataId(int value);
    int getGroupId() const;
    void setGroupId(int value);
    int getPruneFlags() const;
    void setPruneFlags(int value);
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
    // The mount map id is kept in ReserveField3; 0 unless it is positive.
    int getMountMapId() const;

private:
    void applyWire(const MM_SMVolSnapMapInfo& wire);

    SMVolSnapMapInfoDS* m_pDS;
};

#endif
