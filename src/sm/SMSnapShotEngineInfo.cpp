/*
 * Wraps a KPEngineInfo record, reached through a holder object, and converts it to and from two
 * wire forms: MM_SMSnapShotEngineInfo, copied field by field, and KPEngineXdr, handed to
 * SnapMsgXformer. Both assignment operators call init() first and then fill the record that core()
 * returns, so every accessor assumes the holder exists. Wider record values are exposed as 32-bit
 * ints: the capability word is split across two wire slots, and the engine flags are sign-extended
 * on the way in and cut to their low 32 bits on the way out. A fixed table maps engine ids to the
 * SCSI vendor and product strings used by the name lookups.
 */
#include "snapmodel/sm/SMSnapShotEngineInfo.h"

#include <cstdint>
#include <cstring>

#include "platform/Format.h"
#include "sm/SMFacade.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/wire/KPEntitiesXdr.h"
#include "snapmodel/wire/MM_SMHostEngine.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

namespace {

using snapmodel::smfacade::borrowedFlagSlot;
using snapmodel::smfacade::joinFlagWord;
using snapmodel::smfacade::low32;
using snapmodel::smfacade::lowFlagBits;
using snapmodel::smfacade::ownFlagSlot;
using snapmodel::smfacade::signExtend;
using snapmodel::smfacade::withLowFlagBits;

// One row of the engine table: an engine id with fixed-width vendor and product texts, kept with
// their trailing spaces; an empty product means the table gives no product for that engine.
struct EngineIdentity {
    unsigned int engineId;
    const char* vendor;
    const char* product;
};

// SCSI vendor (8 characters) and product (16 characters) identification that
// the arrays driven by each engine report.
const EngineIdentity kEngineIdentities[] = {
    {3, "NETAPP  ", "LUN             "},
    {6, "DGC     ", ""},
    {7, "DGC     ", ""},
    {16, "NETAPP  ", "INF-01-00       "},
    {17, "NETAPP  ", "INF-01-00       "},
    {20, "IBM     ", "2145            "},
    {21, "IBM     ", "2145            "},
    {25, "3PARdata", "VV              "},
    {29, "FUJITSU ", "ETERNUS_DXL     "},
    {30, "FUJITSU ", "ETERNUS_DXL     "},
    {33, "HITACHI ", ""},
    {34, "HITACHI ", ""},
    {39, "HUAWEI  ", ""},
    {40, "HUAWEI  ", ""},
    {41, "FUJITSU ", "ETERNUS_DXL     "},
    {42, "NFINIDAT", "InfiniBox       "},
    {44, "Nimble  ", "Server          "},
    {52, "PURE    ", "FlashArray      "},
    {54, "NETAPP  ", "INF-01-00       "},
    {61, "SolidFir", "SSD SAN         "},
    {62, "XtremIO ", "XtremApp        "},
    {63, "EMC     ", "SYMMETRIX       "},
    {65, "DGC     ", "VRAID           "},
    {68, "TEGILE  ", "INTELLIFLASH    "},
    {69, "KMNRIO  ", "K2              "},
    {74, "COMPELNT", "Compellent Vol  "},
};

// Linear scan of the table that returns the first row whose id matches, or nullptr for an id the
// table does not list; each id appears once, so the first match is the only one.
const EngineIdentity* findIdentity(unsigned int engineId) {
    for (const EngineIdentity& e : kEngineIdentities) {
        if (e.engineId == engineId) return &e;
    }
    return nullptr;
}

}  // namespace

// ---- life cycle -------------------------------------------------------------

SNAPMODEL_SM_HOLDER(SMSnapShotEngineInfoDS, m_pKPEngineInfo)
SNAPMODEL_SM_FACADE_LIFE_CYCLE(SMSnapShotEngineInfo, m_pSMSnapShotEngineInfoDS)
SNAPMODEL_SM_FACADE_MOVES(SMSnapShotEngineInfo, m_pSMSnapShotEngineInfoDS)

SMSnapShotEngineInfo::SMSnapShotEngineInfo(const MM_SMSnapShotEngineInfo& wire) : m_pSMSnapShotEngineInfoDS(nullptr) {
    *this = wire;
}

// Resets the holder with init() and then copies the wire fields; a null wire string leaves that
// field as init() left it rather than clearing an earlier value.
SMSnapShotEngineInfo& SMSnapShotEngineInfo::operator=(const MM_SMSnapShotEngineInfo& w) {
    init();
    KPEngineInfo& e = core();
    // Negative wire ids wrap when cast to unsigned, and the getter casts them back, so -1
    // round-trips as -1.
    e.setEngineId(static_cast<unsigned int>(w.SnapShotEngineId));
    if (w.SnapVendorName != nullptr) e.setVendorName(w.SnapVendorName);
    if (w.SnapEngineName != nullptr) e.setEngineName(w.SnapEngineName);
    if (w.SnapEngineDLL != nullptr) e.setEngineDLL(w.SnapEngineDLL);
    if (w.Version != nullptr) e.setVersion(w.Version);
    if (w.SnapEngineExePath != nullptr) e.setExePath(w.SnapEngineExePath);
    // The word's bits 31 to 62 come in the borrowed ReserveField1 slot.
    e.setCapabilities(joinFlagWord(w.Capabilities, w.ReserveField1));
    // The 32-bit wire flags are sign-extended, so a set bit 31 also sets the high bits of the
    // stored word; fillXDRStruct keeps only the low 32 bits again.
    e.setEngineFlags(signExtend(w.SnapShotEngineFlags));
    e.setMountCacheExpiryInterval(static_cast<unsigned int>(w.MountCacheExpiryInterval));
    e.setMountStatusUpdateExpiryInterval(static_cast<unsigned int>(w.MountStatusUpdateExpiryInterval));
    e.setEngineType(static_cast<unsigned int>(w.SnapEngineType));
    // ReserveField1 is zeroed because its wire slot carried capability bits, not a value of its
    // own; setReserveField1 ignores its argument, so the field stays 0 through this facade.
    e.setReserveField1(0);
    e.setReserveField2(w.ReserveField2);
    e.setReserveField3(w.ReserveField3);
    e.setReserveField4(w.ReserveField4);
    if (w.ReserveFieldStr != nullptr) e.setReserveFieldStr(w.ReserveFieldStr);
    return *this;
}

// The XDR form has no borrowed slots; the transformer fills the freshly reset record directly.
SMSnapShotEngineInfo& SMSnapShotEngineInfo::operator=(const KPEngineXdr& w) {
    init();
    SnapMsgXformer::xdr2wrapper(w, core());
    return *this;
}

// Dereferences the holder without a check, so init() must have run, which both assignment
// operators ensure.
KPEngineInfo& SMSnapShotEngineInfo::core() { return *m_pSMSnapShotEngineInfoDS->m_pKPEngineInfo; }

const KPEngineInfo& SMSnapShotEngineInfo::core() const { return *m_pSMSnapShotEngineInfoDS->m_pKPEngineInfo; }

// ---- wire forms -------------------------------------------------------------

int SMSnapShotEngineInfo::fillXDRStruct(MM_SMSnapShotEngineInfo& w) const {
    // Frees any strings w still owns before the memset, because zeroing first would drop those
    // pointers and their memory would never be freed.
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPEngineInfo& e = core();
    w.SnapShotEngineId = static_cast<int32_t>(e.getEngineId());
    // Returns -1 at the first failed copy; fields copied before it stay set in w, and the rest
    // stay zero from the memset.
    if (cpStr(w.SnapVendorName, e.getVendorName()) != 0) return -1;
    if (cpStr(w.SnapEngineName, e.getEngineName()) != 0) return -1;
    if (cpStr(w.SnapEngineDLL, e.getEngineDLL()) != 0) return -1;
    if (cpStr(w.Version, e.getVersion()) != 0) return -1;
    if (cpStr(w.SnapEngineExePath, e.getExePath()) != 0) return -1;
    // Inverse of joinFlagWord: one capability word is split into the Capabilities slot and the
    // borrowed ReserveField1 slot, so ReserveField1 on the wire carries capability bits, not the
    // record's own ReserveField1.
    const unsigned long caps = e.getCapabilities();
    w.Capabilities = ownFlagSlot(caps);
    w.ReserveField1 = borrowedFlagSlot(caps);
    w.SnapShotEngineFlags = low32(e.getEngineFlags());
    w.MountCacheExpiryInterval = static_cast<int32_t>(e.getMountCacheExpiryInterval());
    w.MountStatusUpdateExpiryInterval = static_cast<int32_t>(e.getMountStatusUpdateExpiryInterval());
    w.SnapEngineType = static_cast<int32_t>(e.getEngineType());
    w.ReserveField2 = e.getReserveField2();
    w.ReserveField3 = e.getReserveField3();
    w.ReserveField4 = e.getReserveField4();
    return cpStr(w.ReserveFieldStr, e.getReserveFieldStr()) != 0 ? -1 : 0;
}

// The transformer reports no failure, so this overload always returns 0.
int SMSnapShotEngineInfo::fillXDRStruct(KPEngineXdr& w) const {
    SnapMsgXformer::wrapper2xdr(core(), w);
    return 0;
}

// ---- texts --------------------------------------------------------------------

void SMSnapShotEngineInfo::dump(std::string& text) const {
    using snapmodel::text::appendf;
    const KPEngineInfo& e = core();
    // Assigns rather than appends, so any earlier contents of text are replaced.
    text = "Dump of SMSnapShotEngineInfo\n";
    appendf(text, "SnapShotEngineId-[%d] SnapVendorName-[", static_cast<int>(e.getEngineId()));
    text += e.getVendorName();
    text += "] SnapEngineName-[";
    text += e.getEngineName();
    text += "] SnapEngineDLL-[";
    text += e.getEngineDLL();
    text += "] Version-[";
    text += e.getVersion();
    text += "] SnapEngineExePath-[";
    text += e.getExePath();
    // Capabilities is printed as the full unsigned word and the flags in hex; ReserveField1 is the
    // record's own field, which is 0 after an MM wire assignment.
    appendf(text,
            "] Capabilities-[%llu] SnapShotEngineFlags-[0x%llX] MountCacheExpiryInterval-[%d] "
            "MountStatusUpdateExpiryInterval-[%d] SnapEngineType-[%d] ReserveField1-[%d] ReserveField2-[%d] "
            "ReserveField3-[%d] ReserveField4-[%d] ",
            static_cast<unsigned long long>(e.getCapabilities()),
            static_cast<unsigned long long>(e.getEngineFlags()),
            static_cast<int>(e.getMountCacheExpiryInterval()),
            static_cast<int>(e.getMountStatusUpdateExpiryInterval()), static_cast<int>(e.getEngineType()),
            e.getReserveField1(), e.getReserveField2(), e.getReserveField3(), e.getReserveField4());
    text += "ReserveFieldStr-[";
    text += e.getReserveFieldStr();
    text += "]\n\n";
}

// Returns an empty string for ids the table does not list; the vendor keeps its 8-character
// padding, e.g. "IBM     " for engine 20.
std::string SMSnapShotEngineInfo::getVendorNameForEngine() const {
    const EngineIdentity* id = findIdentity(core().getEngineId());
    return id != nullptr ? std::string(id->vendor) : std::string();
}

// Also empty for listed engines without a product, such as 6 or 33, so an empty result does not by
// itself mean the id is unknown.
std::string SMSnapShotEngineInfo::getProductNameForEngine() const {
    const EngineIdentity* id = findIdentity(core().getEngineId());
    return id != nullptr ? std::string(id->product) : std::string();
}

// ---- accessors ----------------------------------------------------------------

int SMSnapShotEngineInfo::getSnapShotEngineId() const { return static_cast<int>(core().getEngineId()); }
void SMSnapShotEngineInfo::setSnapShotEngineId(int v) { core().setEngineId(static_cast<unsigned int>(v)); }
std::string SMSnapShotEngineInfo::getSnapVendorName() const { return core().getVendorName(); }
void SMSnapShotEngineInfo::setSnapVendorName(std::string v) { core().setVendorName(v); }
std::string SMSnapShotEngineInfo::getSnapEngineName() const { return core().getEngineName(); }
void SMSnapShotEngineInfo::setSnapEngineName(std::string v) { core().setEngineName(v); }
std::string SMSnapShotEngineInfo::getSnapEngineDLL() const { return core().getEngineDLL(); }
void SMSnapShotEngineInfo::setSnapEngineDLL(std::string v) { core().setEngineDLL(v); }
std::string SMSnapShotEngineInfo::getVersion() const { return core().getVersion(); }
void SMSnapShotEngineInfo::setVersion(std::string v) { core().setVersion(v); }
std::string SMSnapShotEngineInfo::getSnapEngineExePath() const { return core().getExePath(); }
void SMSnapShotEngineInfo::setSnapEngineExePath(std::string v) { core().setExePath(v); }

// Only the low part of the capability word fits the int result; getCapabilitiesEx returns the
// whole word.
int SMSnapShotEngineInfo::getCapabilities() const { return lowFlagBits(core().getCapabilities()); }

// Read-modify-write: only the low bits are replaced and the higher capability bits are kept, so
// calling this after setCapabilitiesEx does not erase the extended bits.
void SMSnapShotEngineInfo::setCapabilities(int v) {
    core().setCapabilities(withLowFlagBits(core().getCapabilities(), v));
}

int64_t SMSnapShotEngineInfo::getCapabilitiesEx() const { return static_cast<int64_t>(core().getCapabilities()); }
// The 64-bit value is cast to unsigned long as it stands, so every bit, including the high ones,
// replaces the stored word.
void SMSnapShotEngineInfo::setCapabilitiesEx(const int64_t& v) { core().setCapabilities(static_cast<unsigned long>(v)); }

int SMSnapShotEngineInfo::getSnapShotEngineFlags() const { return low32(core().getEngineFlags()); }
// Uses the same sign extension as the MM wire assignment, so values set here and values that came
// off the wire are stored alike.
void SMSnapShotEngineInfo::setSnapShotEngineFlags(int v) { core().setEngineFlags(signExtend(v)); }
int SMSnapShotEngineInfo::getSnapEngineType() const { return static_cast<int>(core().getEngineType()); }
void SMSnapShotEngineInfo::setSnapEngineType(int v) { core().setEngineType(static_cast<unsigned int>(v)); }
int SMSnapShotEngineInfo::getMountCacheExpiryInterval() const {
    return static_cast<int>(core().getMountCacheExpiryInterval());
}
void SMSnapShotEngineInfo::setMountCacheExpiryInterval(int v) {
    core().setMountCacheExpiryInterval(static_cast<unsigned int>(v));
}
int SMSnapShotEngineInfo::getMountStatusUpdateExpiryInterval() const {
    return static_cast<int>(core().getMountStatusUpdateExpiryInterval());
}
void SMSnapShotEngineInfo::setMountStatusUpdateExpiryInterval(int v) {
    core().setMountStatusUpdateExpiryInterval(static_cast<unsigned int>(v));
}
int SMSnapShotEngineInfo::getReserveField1() const { return core().getReserveField1(); }
// Deliberately ignores its argument; on the MM wire this slot belongs to the capability word.
void SMSnapShotEngineInfo::setReserveField1(int) {}
int SMSnapShotEngineInfo::getReserveField2() const { return core().getReserveField2(); }
void SMSnapShotEngineInfo::setReserveField2(int v) { core().setReserveField2(v); }
int SMSnapShotEngineInfo::getReserveField3() const { return core().getReserveField3(); }
void SMSnapShotEngineInfo::setReserveField3(int v) { core().setReserveField3(v); }
int SMSnapShotEngineInfo::getReserveField4() const { return core().getReserveField4(); }
void SMSnapShotEngineInfo::setReserveField4(int v) { core().setReserveField4(v); }
std::string SMSnapShotEngineInfo::getReserveFieldStr() const { return core().getReserveFieldStr(); }
void SMSnapShotEngineInfo::setReserveFieldStr(std::string v) { core().setReserveFieldStr(v); }
// The SCSI vendor, product and VPD pages live only in the record; the MM wire fill does not copy
// them, and they are independent of the engine-id table used by getVendorNameForEngine.
std::string SMSnapShotEngineInfo::getSCSIVendorName() const { return core().getSCSIVendorName(); }
void SMSnapShotEngineInfo::setSCSIVendorName(std::string v) { core().setSCSIVendorName(v); }
std::string SMSnapShotEngineInfo::getProductName() const { return core().getProductName(); }
void SMSnapShotEngineInfo::setProductName(std::string v) { core().setProductName(v); }
std::string SMSnapShotEngineInfo::getVPDPages() const { return core().getVPDPages(); }
void SMSnapShotEngineInfo::setVPDPages(std::string v) { core().setVPDPages(v); }
