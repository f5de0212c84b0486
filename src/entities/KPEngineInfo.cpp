/*
 * Models an engine record in three layers. KPEngineDS holds plain fields and an extended-field
 * store, KPEngineImpl reaches it through m_pDS and m_pDSAlias, and KPEngineInfo reaches the
 * implementation through m_pImpl and m_pImplAlias. Setup, release and copying go through the
 * snapmodel::triple helpers, with allocate true from constructors and false from reset(). The dump
 * methods here are not const, so the facade tests m_pImpl itself and dumps a fresh local engine
 * when it is null.
 */
#include "snapmodel/entities/KPEngineInfo.h"

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

// --------------------------------------------------------------- KPEngineDS

KPEngineDS::KPEngineDS() { init(0); }

// copy() assigns every field that init() sets, so the copy constructor does not need init() first.
KPEngineDS::KPEngineDS(const KPEngineDS& other) { copy(other, 0); }

KPEngineDS& KPEngineDS::operator=(const KPEngineDS& other) {
    copy(other, 0);
    return *this;
}

KPEngineDS::~KPEngineDS() = default;

// Every plain field goes to zero or empty. The argument is used only by the extended-field store's
// init.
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
    // Returns early on self-assignment, so ExtendedFields is never assigned to itself.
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

// Both pointers start null before initRecordFrom builds the record from other's m_pDS with
// allocate true.
KPEngineImpl::KPEngineImpl(const KPEngineImpl& other) : m_pDS(nullptr), m_pDSAlias(nullptr) {
    init(other, true, 0);
}

// Assignment copies other's record into the one already held, through copyRecord.
KPEngineImpl& KPEngineImpl::operator=(const KPEngineImpl& other) {
    copy(other, 0);
    return *this;
}

KPEngineImpl::~KPEngineImpl() { release(); }

// allocate is true from the constructor and false from reset().
void KPEngineImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPEngineImpl::init(const KPEngineImpl& other, bool allocate, int unused) {
    // Self-initialisation is skipped.
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

void KPEngineImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPEngineImpl::copy(const KPEngineImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
}

// Ignores its argument and re-runs init with allocate false.
void KPEngineImpl::reset(int) { init(false, 0); }

// Used by the dump to read fields without testing m_pDS.
const KPEngineDS& KPEngineImpl::rec() const { return snapmodel::triple::readable(m_pDS); }

// One macro line for each record field, in init() order. Unlike the array and test clone, the
// engine has no status macros.
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, unsigned int, MsgVer)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, unsigned int, EngineId)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, std::string, VendorName)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, std::string, EngineName)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, std::string, EngineDLL)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, std::string, Version)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, std::string, ExePath)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, unsigned long, Capabilities)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, unsigned long, EngineFlags)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, unsigned int, EngineType)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, unsigned int, MountCacheExpiryInterval)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, unsigned int, MountStatusUpdateExpiryInterval)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, unsigned int, VendorId)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, std::string, SCSIVendorName)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, std::string, ProductName)
SNAPMODEL_LOGIC_FIELD(KPEngineImpl, std::string, VPDPages)

SNAPMODEL_LOGIC_EXTD_FIELDS_OBJ(KPEngineImpl)
SNAPMODEL_LOGIC_RESERVE_FIELDS(KPEngineImpl)

void KPEngineImpl::dump(std::string& text, bool nested) {
    // SCSIVendorName, ProductName and VPDPages are not part of the text.
    const KPEngineDS& r = rec();
    // Fields are written in record order up to VendorId, and the line ends in a newline before the
    // store's nested text.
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
    // Only a standalone dump gets this extra closing newline; a nested dump ends right after the
    // extended-field text.
    if (!nested) w.text("\n");
    text = w.str();
}

// Not const, matching dump(std::string&, bool), which is also not const.
void KPEngineImpl::dump(bool on) { snapmodel::triple::logDump(*this, on, "EngineInfo"); }

// ------------------------------------------------------------- KPEngineInfo

KPEngineInfo::KPEngineInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

// Both pointers start null before initLogicFrom builds the implementation from other's, with
// allocate true.
KPEngineInfo::KPEngineInfo(const KPEngineInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(other, true, 0);
}

// Copies other's implementation into the one already held, through copyLogic.
KPEngineInfo& KPEngineInfo::operator=(const KPEngineInfo& other) {
    copy(other, 0);
    return *this;
}

KPEngineInfo::~KPEngineInfo() { release(); }

SNAPMODEL_FACADE_MOVES(KPEngineInfo, KPEngineImpl)

void KPEngineInfo::init(bool allocate, int unused) {
    // allocate is true from the constructor and false from reset().
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPEngineInfo::init(const KPEngineInfo& other, bool allocate, int unused) {
    if (&other == this) return;
    // Self-initialisation is skipped.
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPEngineInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPEngineInfo::copy(const KPEngineInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

// Ignores its argument and re-runs init with allocate false.
void KPEngineInfo::reset(int) { init(false, 0); }

// One macro line for each record field, in the same order as KPEngineImpl.
SNAPMODEL_FACADE_FIELD(KPEngineInfo, unsigned int, MsgVer)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, unsigned int, EngineId)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, std::string, VendorName)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, std::string, EngineName)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, std::string, EngineDLL)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, std::string, Version)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, std::string, ExePath)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, unsigned long, Capabilities)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, unsigned long, EngineFlags)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, unsigned int, EngineType)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, unsigned int, MountCacheExpiryInterval)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, unsigned int, MountStatusUpdateExpiryInterval)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, unsigned int, VendorId)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, std::string, SCSIVendorName)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, std::string, ProductName)
SNAPMODEL_FACADE_FIELD(KPEngineInfo, std::string, VPDPages)

SNAPMODEL_FACADE_RESERVE_FIELDS(KPEngineInfo)

// The engine's dump is not const, so a released facade dumps a scratch new
// engine rather than the shared read-only default one.
void KPEngineInfo::dump(std::string& text, bool nested) {
    if (m_pImpl != nullptr) {
        m_pImpl->dump(text, nested);
    } else {
        // The local engine is destroyed on return, so the text shows the default values of a newly
        // built engine.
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
