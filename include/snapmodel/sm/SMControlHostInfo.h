#ifndef SNAPMODEL_SM_SMCONTROLHOSTINFO_H
#define SNAPMODEL_SM_SMCONTROLHOSTINFO_H

// The SM interface's control host: the host through which the platform
// reaches one storage array.  The object owns one holder record, which owns
// the core array entity (every attribute lives there) and four values that
// only the SM layer keeps.

#include <string>

#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMHostEngine.h"

class KPArrayInfo;
class SnapMsgXformer;

class SNAPMODEL_API SMControlHostInfoDS {
public:
    SMControlHostInfoDS();
    SMControlHostInfoDS(const SMControlHostInfoDS& other);
    SMControlHostInfoDS& operator=(const SMControlHostInfoDS& other);
    ~SMControlHostInfoDS();

    // Core entity back to its initial values (created when missing), the four
    // SM values emptied.
    void init();
    // init(), then a deep copy of the other holder; nothing when other is this.
    void copy(const SMControlHostInfoDS& other);

    KPArrayInfo* m_pKPArrayInfo;
    std::string AdminConsole;
    std::string Properties;
    int ReserveField5;
    int ReserveField6;
};

class SNAPMODEL_API SMControlHostInfo {
public:
    SMControlHostInfo();
    SMControlHostInfo(const SMControlHostInfo& other);
    SMControlHostInfo(const MM_SMControlHostInfo& wire);
    SMControlHostInfo(const REL80_MM_SMControlHostInfo& wire);
    SMControlHostInfo(const MM_SMControlHostInfo2& wire);
    ~SMControlHostInfo();

    SMControlHostInfo& operator=(const SMControlHostInfo& other);
    // Moves take the other's values; a moved-from object is a live one with a
    // new object's values.
    SMControlHostInfo(SMControlHostInfo&& other) noexcept;
    SMControlHostInfo& operator=(SMControlHostInfo&& other) noexcept;
    SMControlHostInfo& operator=(const MM_SMControlHostInfo& wire);
    SMControlHostInfo& operator=(const REL80_MM_SMControlHostInfo& wire);
    SMControlHostInfo& operator=(const MM_SMControlHostInfo2& wire);

    void init();
    void deinit();
    void reset();

    int fillXDRStruct(MM_SMControlHostInfo& wire) const;
    int fillXDRStruct(MM_SMControlHostInfo2& wire) const;
    int fillXDRStruct(REL80_MM_SMControlHostInfo& wire) const;

    void dump(std::string& text) const;
    void dump(bool enabled) const;
    const char* getMiniDump(std::string& out) const;
    const char* getInputDetails(unsigned long bits, std::string& out) const;

    void setStatusAndErrorDetails(unsigned int statusCode, int errorCode, const std::string& errorString);
    unsigned int getStatusAndErrorDetails(unsigned int& statusCode, int& errorCode, std::string& errorString) const;

    // Array configuration kept in the reserve text, looked up by name.
    bool getArrayConfigValueInt(const std::string& name, int& value) const;
    bool getArrayConfigValueStr(const std::string& name, std::string& value) const;

    // The array's unique identifier as "KPEFA_6>>id||".
    void setExtendedValues(const std::string& text);
    std::string getExtendedValues() const;

    void xize(std::string& out) const;

    int getControlHostId() const;
    void setControlHostId(int v);
    int getSnapShotEngineId() const;
    void setSnapShotEngineId(int v);
    int getSMHostPortNumber() const;
    void setSMHostPortNumber(int v);
    int getSMHostFlags() const;
    void setSMHostFlags(int v);
    int getSMHostStatus() const;
    void setSMHostStatus(int v);
    int getSMHostOption() const;
    void setSMHostOption(int v);
    int getSourceId() const;
    void setSourceId(int v);
    std::string getSnapVendorName() const;
    void setSnapVendorName(std::string v);
    std::string getSMArrayId() const;
    void setSMArrayId(std::string v);
    std::string getSMHostIP() const;
    void setSMHostIP(std::string v);
    std::string getSMHostName() const;
    void setSMHostName(std::string v);
    std::string getSMHostUserName() const;
    void setSMHostUserName(std::string v);
    std::string getSMHostPassword() const;
    void setSMHostPassword(std::string v);
    std::string getSMHostDescription() const;
    void setSMHostDescription(std::string v);
    std::string getSnapShotEngineName() const;
    void setSnapShotEngineName(std::string v);
    std::string getDeviceGroupName() const;
    void setDeviceGroupName(std::string v);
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
    int getFlags() const;
    void setFlags(int v);
    int getMountHostId() const;
    void setMountHostId(int v);
    unsigned int getClientId() const;
    void setClientId(unsigned int v);
    std::string getPseudoClientName() const;
    void setPseudoClientName(const std::string& v);

private:
    friend class SnapMsgXformer;  // reads and writes the owned core array directly

    // Inline so that the converter needs nothing of this class's code.
    KPArrayInfo& core() { return *m_pSMControlHostInfoDS->m_pKPArrayInfo; }
    const KPArrayInfo& core() const { return *m_pSMControlHostInfoDS->m_pKPArrayInfo; }

    SMControlHostInfoDS* m_pSMControlHostInfoDS;
};

#endif
