#ifndef SNAPMODEL_SM_SMSNAPSHOTENGINEINFO_H
#define SNAPMODEL_SM_SMSNAPSHOTENGINEINFO_H

// The SM interface's snapshot engine: the component that drives the
// snapshots of one storage-array vendor.  The object owns one holder record,
// which owns the core engine entity where every value lives.

#include <cstdint>
#include <string>

#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMHostEngine.h"

class KPEngineInfo;
struct KPEngineXdr;

class SNAPMODEL_API SMSnapShotEngineInfoDS {
public:
    SMSnapShotEngineInfoDS();
    SMSnapShotEngineInfoDS(const SMSnapShotEngineInfoDS& other);
    SMSnapShotEngineInfoDS& operator=(const SMSnapShotEngineInfoDS& other);
    ~SMSnapShotEngineInfoDS();

    // Core entity back to its initial values (created when missing).
    void init();
    // init(), then a deep copy of the other holder's core; nothing when other is this.
    void copy(const SMSnapShotEngineInfoDS& other);

    KPEngineInfo* m_pKPEngineInfo;
};

class SNAPMODEL_API SMSnapShotEngineInfo {
public:
    SMSnapShotEngineInfo();
    SMSnapShotEngineInfo(const SMSnapShotEngineInfo& other);
    SMSnapShotEngineInfo(const MM_SMSnapShotEngineInfo& wire);
    ~SMSnapShotEngineInfo();

    SMSnapShotEngineInfo& operator=(const SMSnapShotEngineInfo& other);
    // Moves take the other's values; a moved-from object is a live one with a
    // new object's values.
    SMSnapShotEngineInfo(SMSnapShotEngineInfo&& other) noexcept;
    SMSnapShotEngineInfo& operator=(SMSnapShotEngineInfo&& other) noexcept;
    SMSnapShotEngineInfo& operator=(const MM_SMSnapShotEngineInfo& wire);
    SMSnapShotEngineInfo& operator=(const KPEngineXdr& wire);

    void init();
    void deinit();
    void reset();

    int fillXDRStruct(MM_SMSnapShotEngineInfo& wire) const;
    int fillXDRStruct(KPEngineXdr& wire) const;

    void dump(std::string& text) const;
    void dump(bool enabled) const;

    // SCSI standard INQUIRY identification of the arrays this engine drives:
    // 8 and 16 characters, blank-padded; empty for an engine not known.
    std::string getVendorNameForEngine() const;
    std::string getProductNameForEngine() const;

    int getSnapShotEngineId() const;
    void setSnapShotEngineId(int v);
    std::string getSnapVendorName() const;
    void setSnapVendorName(std::string v);
    std::string getSnapEngineName() const;
    void setSnapEngineName(std::string v);
    std::string getSnapEngineDLL() const;
    void setSnapEngineDLL(std::string v);
    std::string getVersion() const;
    void setVersion(std::string v);
    std::string getSnapEngineExePath() const;
    void setSnapEngineExePath(std::string v);
    // Bits 0 to 30 of the capability word; a negative value is ignored.
    int getCapabilities() const;
    void setCapabilities(int v);
    int64_t getCapabilitiesEx() const;
    void setCapabilitiesEx(const int64_t& v);
    int getSnapShotEngineFlags() const;
    void setSnapShotEngineFlags(int v);
    int getSnapEngineType() const;
    void setSnapEngineType(int v);
    int getMountCacheExpiryInterval() const;
    void setMountCacheExpiryInterval(int v);
    int getMountStatusUpdateExpiryInterval() const;
    void setMountStatusUpdateExpiryInterval(int v);
    // ReserveField1's slot carries the capability word's high bits, so the
    // value cannot be set.
    int getReserveField1() const;
    void setReserveField1(int v);
    int getReserveField2() const;
    void setReserveField2(int v);
    int getReserveField3() const;
    void setReserveField3(int v);
    int getReserveField4() const;
    void setReserveField4(int v);
    std::string getReserveFieldStr() const;
    void setReserveFieldStr(std::string v);
    std::string getSCSIVendorName() const;
    void setSCSIVendorName(std::string v);
    std::string getProductName() const;
    void setProductName(std::string v);
    std::string getVPDPages() const;
    void setVPDPages(std::string v);

private:
    KPEngineInfo& core();
    const KPEngineInfo& core() const;

    SMSnapShotEngineInfoDS* m_pSMSnapShotEngineInfoDS;
};

#endif
