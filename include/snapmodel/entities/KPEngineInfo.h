/*
 * Declares the snapshot-engine entity in the same three nested layers. KPEngineInfo holds a
 * KPEngineImpl through m_pImpl, which holds a KPEngineDS through m_pDS. KPEngineDS keeps the
 * engine's values in public fields plus one embedded extended-field object. The facade's accessors
 * match the logic class's one for one, except that only the logic class exposes the extended-field
 * object whole. Unlike the array and test-clone classes, both dump overloads here are non-const,
 * so neither can be called on a const object or through a const reference.
 */
#ifndef SNAPMODEL_ENTITIES_KPENGINEINFO_H
#define SNAPMODEL_ENTITIES_KPENGINEINFO_H

// The snapshot-engine entity: the component that drives the arrays of one
// vendor.  Record KPEngineDS, logic class KPEngineImpl, facade KPEngineInfo.

#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/platform/export.h"

// Only the friend declarations below name this class, so no definition is needed here.
class SnapMsgXformer;

// Record with all values in public fields; ExtendedFields is a member object, created and
// destroyed with the record.
class SNAPMODEL_API KPEngineDS {
public:
    KPEngineDS();
    KPEngineDS(const KPEngineDS& other);
    KPEngineDS& operator=(const KPEngineDS& other);
    ~KPEngineDS();

    void init(int unused = 0);
    void copy(const KPEngineDS& other, int unused = 0);
    void reset(int unused = 0);

    unsigned int MsgVer;
    unsigned int EngineId;
    std::string VendorName;
    std::string EngineName;
    std::string EngineDLL;
    std::string Version;
    std::string ExePath;
    // Capabilities and EngineFlags are unsigned long, so bits 32 to 63 exist only where long is 64
    // bits. A capability at bit 33 cannot be represented where long is 32 bits.
    unsigned long Capabilities;
    unsigned long EngineFlags;
    unsigned int EngineType;
    // Both expiry intervals are unsigned, so they cannot hold a negative value. A negative int
    // passed in converts to a large positive one, such as -1 to 4294967295 where unsigned int is
    // 32 bits.
    unsigned int MountCacheExpiryInterval;
    unsigned int MountStatusUpdateExpiryInterval;
    unsigned int VendorId;
    std::string SCSIVendorName;
    std::string ProductName;
    std::string VPDPages;
    KPExtendedFieldsDS ExtendedFields;
};

// Logic layer over one record reached through m_pDS. Record-field getters return const references
// rather than copies, and reserve getters return values.
class SNAPMODEL_API KPEngineImpl {
public:
    KPEngineImpl();
    KPEngineImpl(const KPEngineImpl& other);
    KPEngineImpl& operator=(const KPEngineImpl& other);
    ~KPEngineImpl();

    void init(bool allocate, int unused = 0);
    void init(const KPEngineImpl& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPEngineImpl& other, int unused = 0);
    void reset(int unused = 0);

    void setMsgVer(const unsigned int& v);
    const unsigned int& getMsgVer() const;
    void setEngineId(const unsigned int& v);
    const unsigned int& getEngineId() const;
    void setVendorName(const std::string& v);
    const std::string& getVendorName() const;
    void setEngineName(const std::string& v);
    const std::string& getEngineName() const;
    void setEngineDLL(const std::string& v);
    const std::string& getEngineDLL() const;
    void setVersion(const std::string& v);
    const std::string& getVersion() const;
    void setExePath(const std::string& v);
    const std::string& getExePath() const;
    void setCapabilities(const unsigned long& v);
    const unsigned long& getCapabilities() const;
    void setEngineFlags(const unsigned long& v);
    const unsigned long& getEngineFlags() const;
    void setEngineType(const unsigned int& v);
    const unsigned int& getEngineType() const;
    void setMountCacheExpiryInterval(const unsigned int& v);
    const unsigned int& getMountCacheExpiryInterval() const;
    void setMountStatusUpdateExpiryInterval(const unsigned int& v);
    const unsigned int& getMountStatusUpdateExpiryInterval() const;
    void setVendorId(const unsigned int& v);
    const unsigned int& getVendorId() const;
    void setSCSIVendorName(const std::string& v);
    const std::string& getSCSIVendorName() const;
    void setProductName(const std::string& v);
    const std::string& getProductName() const;
    void setVPDPages(const std::string& v);
    const std::string& getVPDPages() const;

    // The getter's const reference cannot be edited, so change a copy of the object and pass it
    // back through setExtdFieldsObj.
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

    // Neither overload is const, so a const KPEngineImpl cannot dump. A string literal passed
    // alone, as in dump("x"), converts to bool and selects dump(bool on).
    void dump(std::string& text, bool nested);
    void dump(bool on);

private:
    // Lets SnapMsgXformer use m_pDS and rec() directly.
    friend class SnapMsgXformer;

    // The owned record; null only after release().
    KPEngineDS* m_pDS;
    KPEngineDS* m_pDSAlias;  // always equals m_pDS, never read

    // The owned object, or a default one after release().
    const KPEngineDS& rec() const;
};

// Facade holding one KPEngineImpl through m_pImpl. With noexcept moves, a std::vector of these
// moves its elements on growth instead of copying them.
class SNAPMODEL_API KPEngineInfo {
public:
    KPEngineInfo();
    KPEngineInfo(const KPEngineInfo& other);
    KPEngineInfo& operator=(const KPEngineInfo& other);
    // Moves take the other's entity; a moved-from entity is a live one with a
    // new entity's values.
    KPEngineInfo(KPEngineInfo&& other) noexcept;
    KPEngineInfo& operator=(KPEngineInfo&& other) noexcept;
    ~KPEngineInfo();

    void init(bool allocate, int unused = 0);
    void init(const KPEngineInfo& other, bool allocate, int unused = 0);
    void release();
    void copy(const KPEngineInfo& other, int unused = 0);
    void reset(int unused = 0);

    void setMsgVer(const unsigned int& v);
    const unsigned int& getMsgVer() const;
    void setEngineId(const unsigned int& v);
    const unsigned int& getEngineId() const;
    void setVendorName(const std::string& v);
    const std::string& getVendorName() const;
    void setEngineName(const std::string& v);
    const std::string& getEngineName() const;
    void setEngineDLL(const std::string& v);
    const std::string& getEngineDLL() const;
    void setVersion(const std::string& v);
    const std::string& getVersion() const;
    void setExePath(const std::string& v);
    const std::string& getExePath() const;
    void setCapabilities(const unsigned long& v);
    const unsigned long& getCapabilities() const;
    void setEngineFlags(const unsigned long& v);
    const unsigned long& getEngineFlags() const;
    void setEngineType(const unsigned int& v);
    const unsigned int& getEngineType() const;
    void setMountCacheExpiryInterval(const unsigned int& v);
    const unsigned int& getMountCacheExpiryInterval() const;
    void setMountStatusUpdateExpiryInterval(const unsigned int& v);
    const unsigned int& getMountStatusUpdateExpiryInterval() const;
    void setVendorId(const unsigned int& v);
    const unsigned int& getVendorId() const;
    void setSCSIVendorName(const std::string& v);
    const std::string& getSCSIVendorName() const;
    void setProductName(const std::string& v);
    const std::string& getProductName() const;
    void setVPDPages(const std::string& v);
    const std::string& getVPDPages() const;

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

    // Non-const here too: to dump through a const KPEngineInfo reference, make a non-const copy
    // first.
    void dump(std::string& text, bool nested);
    void dump(bool on);

private:
    // Lets SnapMsgXformer use m_pImpl directly.
    friend class SnapMsgXformer;

    // The owned logic object; null only after release().
    KPEngineImpl* m_pImpl;
    KPEngineImpl* m_pImplAlias;  // always equals m_pImpl, never read
};

#endif
