#ifndef SNAPMODEL_ENTITIES_KPVOLMOUNTRSRVINFO_H
#define SNAPMODEL_ENTITIES_KPVOLMOUNTRSRVINFO_H

// A volume's reservation for a mount.  One plain class with public fields
// (the wire conversion reads and writes them directly); no logic class, no
// facade, no status record.

#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/platform/export.h"

class SNAPMODEL_API KPVolMountRsrvInfo {
public:
    KPVolMountRsrvInfo();
    KPVolMountRsrvInfo(const KPVolMountRsrvInfo& other);
    KPVolMountRsrvInfo& operator=(const KPVolMountRsrvInfo& other);
    ~KPVolMountRsrvInfo();

    void init(int unused = 0);
    void release();
    void copy(const KPVolMountRsrvInfo& other, int unused = 0);
    void reset(int unused = 0);

    void setVolumeId(const int& v);
    const int& getVolumeId() const;
    void setMountVolumeId(const int& v);
    const int& getMountVolumeId() const;
    void setMountJobId(const long& v);
    const long& getMountJobId() const;
    // The unit is the caller's: the class stores the number only.
    void setExpiryIntervalTime(const unsigned int& v);
    const unsigned int& getExpiryIntervalTime() const;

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

    void dump(std::string& text, bool nested) const;
    void dump(bool on) const;

    int VolumeId;
    int MountVolumeId;
    long MountJobId;
    unsigned int ExpiryIntervalTime;
    KPExtendedFieldsDS ExtendedFields;
};

#endif
