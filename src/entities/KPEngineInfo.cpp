#include "snapmodel/entities/KPEngineInfo.h"

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

using snapmodel::triple::readInt32;
using snapmodel::triple::readString;

// --------------------------------------------------------------- KPEngineDS

KPEngineDS::KPEngineDS() { init(0); }

KPEngineDS::KPEngineDS(const KPEngineDS& other) { copy(other, 0); }

KPEngineDS& KPEngineDS::operator=(const KPEngineDS& other) {
    copy(other, 0);
    return *this;
}

KPEngineDS::~KPEngineDS() = default;

void KPEngineDS::init(int unused) {
    MsgVer = 0;
    EngineId = 0;
    VendorName.clear();
    EngineName.clear();
    EngineDLL.clear();
    Version.clear();
    ExePath.clear();
    Capabilities = 0;
    EngineFlags = 0;
    EngineType = 0;
    MountCacheExpiryInterval = 0;
    MountStatusUpdateExpiryInterval = 0;
    VendorId = 0;
    SCSIVendorName.clear();
    ProductName.clear();
    VPDPages.clear();
    ExtendedFields.init(unused);
}

void KPEngineDS::copy(const KPEngineDS& other, int) {
    if (&other == this) return;
    MsgVer = other.MsgVer;
    EngineId = other.EngineId;
    VendorName = other.VendorName;
    EngineName = other.EngineName;
    EngineDLL = other.EngineDLL;
    Version = other.Version;
    ExePath = other.ExePath;
    Capabilities = other.Capabilities;
    EngineFlags = other.EngineFlags;
    EngineType = other.EngineType;
    MountCacheExpiryInterval = other.MountCacheExpiryInterval;
    MountStatusUpdateExpiryInterval = other.MountStatusUpdateExpiryInterval;
    VendorId = other.VendorId;
    SCSIVendorName = other.SCSIVendorName;
    ProductName = other.ProductName;
    VPDPages = other.VPDPages;
    ExtendedFields = other.ExtendedFields;
}

void KPEngineDS::reset(int) { init(0); }

// ------------------------------------------------------------- KPEngineImpl

KPEngineImpl::KPEngineImpl() : m_pDS(nullptr), m_pDSAlias(nullptr) { init(true, 0); }

KPEngineImpl::KPEngineImpl(const KPEngineImpl& other) : m_pDS(nullptr), m_pDSAlias(nullptr) {
    init(other, true, 0);
}

KPEngineImpl& KPEngineImpl::operator=(const KPEngineImpl& other) { return copy(other, 0); }

KPEngineImpl::~KPEngineImpl() { release(); }

void KPEngineImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPEngineImpl::init(const KPEngineImpl& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

void KPEngineImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

KPEngineImpl& KPEngineImpl::copy(const KPEngineImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
    return *this;
}

void KPEngineImpl::reset(int) { init(false, 0); }

const KPEngineDS& KPEngineImpl::rec() const { return snapmodel::triple::readable(m_pDS); }

#define ENGINE_IMPL_FIELD(Name, Type)                                  \
    void KPEngineImpl::set##Name(const Type& v) {                      \
        if (m_pDS != nullptr) m_pDS->Name = v;                         \
    }                                                                  \
    const Type& KPEngineImpl::get##Name() const { return rec().Name; }

ENGINE_IMPL_FIELD(MsgVer, unsigned int)
ENGINE_IMPL_FIELD(EngineId, unsigned int)
ENGINE_IMPL_FIELD(VendorName, std::string)
ENGINE_IMPL_FIELD(EngineName, std::string)
ENGINE_IMPL_FIELD(EngineDLL, std::string)
ENGINE_IMPL_FIELD(Version, std::string)
ENGINE_IMPL_FIELD(ExePath, std::string)
ENGINE_IMPL_FIELD(Capabilities, unsigned long)
ENGINE_IMPL_FIELD(EngineFlags, unsigned long)
ENGINE_IMPL_FIELD(EngineType, unsigned int)
ENGINE_IMPL_FIELD(MountCacheExpiryInterval, unsigned int)
ENGINE_IMPL_FIELD(MountStatusUpdateExpiryInterval, unsigned int)
ENGINE_IMPL_FIELD(VendorId, unsigned int)
ENGINE_IMPL_FIELD(SCSIVendorName, std::string)
ENGINE_IMPL_FIELD(ProductName, std::string)
ENGINE_IMPL_FIELD(VPDPages, std::string)

#undef ENGINE_IMPL_FIELD

void KPEngineImpl::setExtdFieldsObj(const KPExtendedFieldsDS& v) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields = v;
}
const KPExtendedFieldsDS& KPEngineImpl::getExtdFieldsObj() const { return rec().ExtendedFields; }

#define ENGINE_IMPL_RESERVE_INT(Name, Key)                                         \
    void KPEngineImpl::set##Name(int v) {                                          \
        if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt32(Key, v); \
    }                                                                              \
    int KPEngineImpl::get##Name() const { return readInt32(rec().ExtendedFields, Key); }

ENGINE_IMPL_RESERVE_INT(ReserveField1, snapmodel::extfields::kReserveField1)
ENGINE_IMPL_RESERVE_INT(ReserveField2, snapmodel::extfields::kReserveField2)
ENGINE_IMPL_RESERVE_INT(ReserveField3, snapmodel::extfields::kReserveField3)
ENGINE_IMPL_RESERVE_INT(ReserveField4, snapmodel::extfields::kReserveField4)

#undef ENGINE_IMPL_RESERVE_INT

void KPEngineImpl::setReserveFieldStr(const std::string& v) {
    if (m_pDS != nullptr)
        m_pDS->ExtendedFields.setExtendedFieldString(snapmodel::extfields::kReserveFieldStr, v);
}

std::string KPEngineImpl::getReserveFieldStr() const {
    return readString(rec().ExtendedFields, snapmodel::extfields::kReserveFieldStr);
}

void KPEngineImpl::dump(std::string& text, bool nested) {
    // SCSIVendorName, ProductName and VPDPages are not part of the text.
    const KPEngineDS& r = rec();
    snapmodel::dump::Writer w;
    w.text("Engine >>> ")
        .field("MsgVer", r.MsgVer)
        .field("EngineId", r.EngineId)
        .field("VendorName", r.VendorName)
        .field("EngineName", r.EngineName)
        .field("EngineDLL", r.EngineDLL)
        .field("Version", r.Version)
        .field("ExePath", r.ExePath)
        .field("Capabilities", r.Capabilities)
        .field("EngineFlags", r.EngineFlags)
        .field("EngineType", r.EngineType)
        .field("MountCacheExpiryInterval", r.MountCacheExpiryInterval)
        .field("MountStatusUpdateExpiryInterval", r.MountStatusUpdateExpiryInterval)
        .field("VendorId", r.VendorId)
        .text("\n");
    std::string part;
    r.ExtendedFields.dump(part, true);
    w.text(part);
    if (!nested) w.text("\n");
    text = w.str();
}

void KPEngineImpl::dump(bool on) { snapmodel::triple::logDump(*this, on, "EngineInfo"); }

// ------------------------------------------------------------- KPEngineInfo

KPEngineInfo::KPEngineInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

KPEngineInfo::KPEngineInfo(const KPEngineInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(other, true, 0);
}

KPEngineInfo& KPEngineInfo::operator=(const KPEngineInfo& other) { return copy(other, 0); }

KPEngineInfo::~KPEngineInfo() { release(); }

void KPEngineInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPEngineInfo::init(const KPEngineInfo& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPEngineInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

KPEngineInfo& KPEngineInfo::copy(const KPEngineInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
    return *this;
}

void KPEngineInfo::reset(int) { init(false, 0); }

const KPEngineImpl& KPEngineInfo::impl() const {
    return snapmodel::triple::readable(m_pImpl);
}

#define ENGINE_INFO_FIELD(Name, Type)                                    \
    void KPEngineInfo::set##Name(const Type& v) {                        \
        if (m_pImpl != nullptr) m_pImpl->set##Name(v);                   \
    }                                                                    \
    const Type& KPEngineInfo::get##Name() const { return impl().get##Name(); }

#define ENGINE_INFO_VALUE(Name, SetType, GetType)                        \
    void KPEngineInfo::set##Name(SetType v) {                            \
        if (m_pImpl != nullptr) m_pImpl->set##Name(v);                   \
    }                                                                    \
    GetType KPEngineInfo::get##Name() const { return impl().get##Name(); }

ENGINE_INFO_FIELD(MsgVer, unsigned int)
ENGINE_INFO_FIELD(EngineId, unsigned int)
ENGINE_INFO_FIELD(VendorName, std::string)
ENGINE_INFO_FIELD(EngineName, std::string)
ENGINE_INFO_FIELD(EngineDLL, std::string)
ENGINE_INFO_FIELD(Version, std::string)
ENGINE_INFO_FIELD(ExePath, std::string)
ENGINE_INFO_FIELD(Capabilities, unsigned long)
ENGINE_INFO_FIELD(EngineFlags, unsigned long)
ENGINE_INFO_FIELD(EngineType, unsigned int)
ENGINE_INFO_FIELD(MountCacheExpiryInterval, unsigned int)
ENGINE_INFO_FIELD(MountStatusUpdateExpiryInterval, unsigned int)
ENGINE_INFO_FIELD(VendorId, unsigned int)
ENGINE_INFO_FIELD(SCSIVendorName, std::string)
ENGINE_INFO_FIELD(ProductName, std::string)
ENGINE_INFO_FIELD(VPDPages, std::string)

ENGINE_INFO_VALUE(ReserveField1, int, int)
ENGINE_INFO_VALUE(ReserveField2, int, int)
ENGINE_INFO_VALUE(ReserveField3, int, int)
ENGINE_INFO_VALUE(ReserveField4, int, int)
ENGINE_INFO_VALUE(ReserveFieldStr, const std::string&, std::string)

#undef ENGINE_INFO_FIELD
#undef ENGINE_INFO_VALUE

void KPEngineInfo::dump(std::string& text, bool nested) {
    if (m_pImpl != nullptr) {
        m_pImpl->dump(text, nested);
    } else {
        KPEngineImpl empty;
        empty.dump(text, nested);
    }
}

void KPEngineInfo::dump(bool on) {
    if (m_pImpl != nullptr) {
        m_pImpl->dump(on);
    } else if (on) {
        KPEngineImpl empty;
        empty.dump(on);
    }
}
