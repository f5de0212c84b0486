/*
 * Presents a KPArrayInfo core as the SM control-host entity and converts it to and from three wire
 * forms: MM_SMControlHostInfo, MM_SMControlHostInfo2, and the REL80 form whose texts are fixed
 * arrays. SMControlHostInfoDS owns the core and, next to it, AdminConsole, Properties and
 * ReserveField5/6, which only the second wire form carries. Reading a wire form first calls init
 * and then copies members in, skipping null texts. Writing first releases and zeroes the wire
 * structure and then allocates each text, returning -1 at the first allocation failure. Lookups of
 * named values in the reserve text go through arrayconfig::findRecord.
 */
#include "snapmodel/sm/SMControlHostInfo.h"

#include <cstdint>
#include <cstring>

#include "core/DumpWriter.h"
#include "sm/ArrayConfigText.h"
#include "platform/Format.h"
#include "sm/SMFacade.h"
#include "sm/SMText.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/wire/MM_SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMHostEngine.h"

namespace {

using snapmodel::smfacade::low32;
using snapmodel::smfacade::signExtend;

// Copies text into a fixed character field, cut so that a NUL always ends it.
template <std::size_t N>
void copyFixed(char (&field)[N], const std::string& text) {
    // The text is cut to N-1 bytes so the NUL always fits. With N = 8, "abcdefghij" is stored as
    // "abcdefg" plus a NUL; with "abc", bytes 4 to 7 keep what was there before, and the fill
    // methods have zeroed them beforehand.
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

template <std::size_t N>
std::string readFixed(const char (&field)[N]) {
    // N is passed along, so reading stops at the array's end even when the array holds no NUL.
    return snapmodel::wire::readFixed(field, N);
}

// The identity and login members that both pointer forms share (1 to 16).
template <class Wire>
void readHostMembers(KPArrayInfo& a, const Wire& w) {
    // Ids and states are stored as unsigned values in the core; the host flags go through
    // signExtend here and through low32 on writing, the same pair used for Flags.
    a.setArrayNum(w.ControlHostId);
    a.setEngineId(static_cast<unsigned int>(w.SnapShotEngineId));
    a.setHostPortNumber(static_cast<unsigned int>(w.SMHostPortNumber));
    a.setHostFlags(signExtend(w.SMHostFlags));
    a.setHostStatus(static_cast<unsigned int>(w.SMHostStatus));
    a.setHostOption(static_cast<unsigned int>(w.SMHostOption));
    a.setSourceId(static_cast<unsigned int>(w.SourceId));
    // A null text on the wire leaves the core's text as init left it, instead of setting it from a
    // null pointer.
    if (w.SnapVendorName != nullptr) a.setVendorName(w.SnapVendorName);
    if (w.SMArrayId != nullptr) a.setArrayId(w.SMArrayId);
    if (w.SMHostIP != nullptr) a.setHostIP(w.SMHostIP);
    if (w.SMHostName != nullptr) a.setHostName(w.SMHostName);
    if (w.SMHostUserName != nullptr) a.setUserName(w.SMHostUserName);
    if (w.SMHostPassword != nullptr) a.setPassword(w.SMHostPassword);
    if (w.SMHostDescription != nullptr) a.setDescription(w.SMHostDescription);
    if (w.SnapShotEngineName != nullptr) a.setEngineName(w.SnapShotEngineName);
    if (w.DeviceGroupName != nullptr) a.setDeviceGroupName(w.DeviceGroupName);
}

// Writes members 1 to 16; -1 at the first text that cannot be allocated.
template <class Wire>
int writeHostMembers(const KPArrayInfo& a, Wire& w) {
    // On a -1 return, texts allocated before the failing one stay in w; the next fillXDRStruct
    // call on the same structure releases them first.
    w.ControlHostId = a.getArrayNum();
    w.SnapShotEngineId = static_cast<int32_t>(a.getEngineId());
    w.SMHostPortNumber = static_cast<int32_t>(a.getHostPortNumber());
    w.SMHostFlags = low32(a.getHostFlags());
    w.SMHostStatus = static_cast<int32_t>(a.getHostStatus());
    w.SMHostOption = static_cast<int32_t>(a.getHostOption());
    w.SourceId = static_cast<int32_t>(a.getSourceId());
    if (cpStr(w.SnapVendorName, a.getVendorName()) != 0) return -1;
    if (cpStr(w.SMArrayId, a.getArrayId()) != 0) return -1;
    if (cpStr(w.SMHostIP, a.getHostIP()) != 0) return -1;
    if (cpStr(w.SMHostName, a.getHostName()) != 0) return -1;
    if (cpStr(w.SMHostUserName, a.getUserName()) != 0) return -1;
    if (cpStr(w.SMHostPassword, a.getPassword()) != 0) return -1;
    if (cpStr(w.SMHostDescription, a.getDescription()) != 0) return -1;
    if (cpStr(w.SnapShotEngineName, a.getEngineName()) != 0) return -1;
    if (cpStr(w.DeviceGroupName, a.getDeviceGroupName()) != 0) return -1;
    return 0;
}

}  // namespace

// ---- life cycle -------------------------------------------------------------

SMControlHostInfoDS::SMControlHostInfoDS() : m_pKPArrayInfo(nullptr), ReserveField5(0), ReserveField6(0) {
    // The DS pointer is null before init, so init starts from no core at all.
    init();
}

// The pointer is nulled first so that copyCore sees a null pointer rather than an uninitialised
// one.
SMControlHostInfoDS::SMControlHostInfoDS(const SMControlHostInfoDS& other)
    : m_pKPArrayInfo(nullptr), ReserveField5(0), ReserveField6(0) {
    copy(other);
}

SMControlHostInfoDS& SMControlHostInfoDS::operator=(const SMControlHostInfoDS& other) {
    // Self-assignment is handled by the check inside copy.
    copy(other);
    return *this;
}

// The core is released with the façade's destroy, the counterpart of initCore.
SMControlHostInfoDS::~SMControlHostInfoDS() { snapmodel::smfacade::destroy(m_pKPArrayInfo); }

void SMControlHostInfoDS::init() {
    // The DS extras are reset along with the core, so the members of the second wire form start
    // empty and zero.
    snapmodel::smfacade::initCore(m_pKPArrayInfo);
    AdminConsole.clear();
    Properties.clear();
    ReserveField5 = 0;
    ReserveField6 = 0;
}

void SMControlHostInfoDS::copy(const SMControlHostInfoDS& other) {
    // Copying onto itself must keep the values, so it is not re-initialised.
    if (&other == this) return;
    // copyCore receives this object's own pointer and the other's; the DS members outside the core
    // are copied after it.
    snapmodel::smfacade::copyCore(m_pKPArrayInfo, other.m_pKPArrayInfo);
    ReserveField5 = other.ReserveField5;
    ReserveField6 = other.ReserveField6;
    AdminConsole = other.AdminConsole;
    Properties = other.Properties;
}

SNAPMODEL_SM_FACADE_LIFE_CYCLE(SMControlHostInfo, m_pSMControlHostInfoDS)
SNAPMODEL_SM_FACADE_MOVES(SMControlHostInfo, m_pSMControlHostInfoDS)

SMControlHostInfo::SMControlHostInfo(const MM_SMControlHostInfo& wire) : m_pSMControlHostInfoDS(nullptr) {
    *this = wire;
}

// Each wire constructor starts from a null DS pointer and leaves all setup to the matching
// assignment, whose init call comes before any member is read.
SMControlHostInfo::SMControlHostInfo(const REL80_MM_SMControlHostInfo& wire) : m_pSMControlHostInfoDS(nullptr) {
    *this = wire;
}

SMControlHostInfo::SMControlHostInfo(const MM_SMControlHostInfo2& wire) : m_pSMControlHostInfoDS(nullptr) {
    *this = wire;
}

SMControlHostInfo& SMControlHostInfo::operator=(const MM_SMControlHostInfo& w) {
    // Because init runs before anything is read, members this form does not carry are whatever
    // init leaves, not values from before the assignment.
    init();
    KPArrayInfo& a = core();
    readHostMembers(a, w);
    a.setReserveField1(w.ReserveField1);
    a.setReserveField2(w.ReserveField2);
    a.setReserveField3(w.ReserveField3);
    a.setReserveField4(w.ReserveField4);
    // The first wire form brings only ReserveField1 to ReserveField4 and the reserve text, in
    // addition to the shared members.
    if (w.ReserveFieldStr != nullptr) a.setReserveFieldStr(w.ReserveFieldStr);
    return *this;
}

// This form also carries client and state members, plus four values that are kept in the DS rather
// than in the core.
SMControlHostInfo& SMControlHostInfo::operator=(const MM_SMControlHostInfo2& w) {
    init();
    KPArrayInfo& a = core();
    readHostMembers(a, w);
    a.setClientId(static_cast<unsigned int>(w.ClientId));
    a.setSoftState(static_cast<unsigned int>(w.SoftState));
    a.setIsActive(static_cast<unsigned int>(w.IsActive));
    a.setBrokenCode(static_cast<unsigned int>(w.BrokenCode));
    a.setReasonCode(static_cast<unsigned int>(w.ReasonCode));
    a.setFlags(signExtend(w.Flags));
    // AdminConsole and Properties are stored in the DS, not in the core; the fill method for this
    // form reads them back from the DS as well.
    if (w.AdminConsole != nullptr) m_pSMControlHostInfoDS->AdminConsole = w.AdminConsole;
    if (w.Properties != nullptr) m_pSMControlHostInfoDS->Properties = w.Properties;
    a.setReserveField1(w.ReserveField1);
    a.setReserveField2(w.ReserveField2);
    a.setReserveField3(w.ReserveField3);
    a.setReserveField4(w.ReserveField4);
    m_pSMControlHostInfoDS->ReserveField5 = w.ReserveField5;
    m_pSMControlHostInfoDS->ReserveField6 = w.ReserveField6;
    if (w.ReserveFieldStr != nullptr) a.setReserveFieldStr(w.ReserveFieldStr);
    return *this;
}

// This older form has no SourceId, Description, engine name or ReserveField3/4, so after init
// those members keep their initialised values.
SMControlHostInfo& SMControlHostInfo::operator=(const REL80_MM_SMControlHostInfo& w) {
    init();
    KPArrayInfo& a = core();
    a.setArrayNum(w.ControlHostId);
    a.setEngineId(static_cast<unsigned int>(w.SnapShotEngineId));
    a.setHostPortNumber(static_cast<unsigned int>(w.SMHostPortNumber));
    a.setHostFlags(signExtend(w.SMHostFlags));
    a.setHostStatus(static_cast<unsigned int>(w.SMHostStatus));
    a.setHostOption(static_cast<unsigned int>(w.SMHostOption));
    // A peer's array need not hold a NUL: never read past its last byte.
    a.setVendorName(readFixed(w.SnapVendorName));
    a.setArrayId(readFixed(w.SMArrayId));
    a.setHostIP(readFixed(w.SMHostIP));
    a.setHostName(readFixed(w.SMHostName));
    a.setUserName(readFixed(w.SMHostUserName));
    a.setPassword(readFixed(w.SMHostPassword));
    a.setDeviceGroupName(readFixed(w.DeviceGroupName));
    a.setReserveField1(w.ReserveField1);
    a.setReserveField2(w.ReserveField2);
    if (w.ReserveFieldStr != nullptr) a.setReserveFieldStr(w.ReserveFieldStr);
    return *this;
}

// ---- wire forms -------------------------------------------------------------

int SMControlHostInfo::fillXDRStruct(MM_SMControlHostInfo& w) const {
    // Releasing comes before memset. Zeroing first would lose the pointers of an earlier fill, and
    // zeroing afterwards makes every text pointer null and every other member zero before the
    // copy.
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPArrayInfo& a = core();
    if (writeHostMembers(a, w) != 0) return -1;
    w.ReserveField1 = a.getReserveField1();
    w.ReserveField2 = a.getReserveField2();
    w.ReserveField3 = a.getReserveField3();
    w.ReserveField4 = a.getReserveField4();
    // The result is 0 only when every text, including the reserve text, was allocated.
    return cpStr(w.ReserveFieldStr, a.getReserveFieldStr()) != 0 ? -1 : 0;
}

int SMControlHostInfo::fillXDRStruct(MM_SMControlHostInfo2& w) const {
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPArrayInfo& a = core();
    if (writeHostMembers(a, w) != 0) return -1;
    w.ClientId = static_cast<int32_t>(a.getClientId());
    w.SoftState = static_cast<int32_t>(a.getSoftState());
    w.IsActive = static_cast<int32_t>(a.getIsActive());
    w.BrokenCode = static_cast<int32_t>(a.getBrokenCode());
    w.ReasonCode = static_cast<int32_t>(a.getReasonCode());
    w.Flags = low32(a.getFlags());
    // These two texts come from the DS, which the first form's fill method never reads.
    if (cpStr(w.AdminConsole, m_pSMControlHostInfoDS->AdminConsole) != 0) return -1;
    if (cpStr(w.Properties, m_pSMControlHostInfoDS->Properties) != 0) return -1;
    w.ReserveField1 = a.getReserveField1();
    w.ReserveField2 = a.getReserveField2();
    w.ReserveField3 = a.getReserveField3();
    w.ReserveField4 = a.getReserveField4();
    w.ReserveField5 = m_pSMControlHostInfoDS->ReserveField5;
    w.ReserveField6 = m_pSMControlHostInfoDS->ReserveField6;
    return cpStr(w.ReserveFieldStr, a.getReserveFieldStr()) != 0 ? -1 : 0;
}

int SMControlHostInfo::fillXDRStruct(REL80_MM_SMControlHostInfo& w) const {
    // Only ReserveFieldStr is a pointer in this form; the host texts below are copied into arrays
    // inside the structure.
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPArrayInfo& a = core();
    w.ControlHostId = a.getArrayNum();
    w.SnapShotEngineId = static_cast<int32_t>(a.getEngineId());
    w.SMHostPortNumber = static_cast<int32_t>(a.getHostPortNumber());
    w.SMHostFlags = low32(a.getHostFlags());
    w.SMHostStatus = static_cast<int32_t>(a.getHostStatus());
    w.SMHostOption = static_cast<int32_t>(a.getHostOption());
    // Values longer than their array are cut without any error, so this method can return -1 only
    // when the reserve text fails to allocate.
    copyFixed(w.SnapVendorName, a.getVendorName());
    copyFixed(w.SMArrayId, a.getArrayId());
    copyFixed(w.SMHostIP, a.getHostIP());
    copyFixed(w.SMHostName, a.getHostName());
    copyFixed(w.SMHostUserName, a.getUserName());
    copyFixed(w.SMHostPassword, a.getPassword());
    copyFixed(w.DeviceGroupName, a.getDeviceGroupName());
    w.ReserveField1 = a.getReserveField1();
    w.ReserveField2 = a.getReserveField2();
    return cpStr(w.ReserveFieldStr, a.getReserveFieldStr()) != 0 ? -1 : 0;
}

// ---- texts --------------------------------------------------------------------

void SMControlHostInfo::dump(std::string& text) const { core().dump(text, false); }

const char* SMControlHostInfo::getMiniDump(std::string& out) const { return core().getMiniDump(out); }

const char* SMControlHostInfo::getInputDetails(unsigned long bits, std::string& out) const {
    return core().getInputDetails(bits, out);
}

void SMControlHostInfo::setStatusAndErrorDetails(unsigned int statusCode, int errorCode,
                                                 const std::string& errorString) {
    core().setStatusAndErrorDetails(statusCode, errorCode, errorString);
}

// The status code is returned as well as stored, so a caller can test it directly.
unsigned int SMControlHostInfo::getStatusAndErrorDetails(unsigned int& statusCode, int& errorCode,
                                                         std::string& errorString) const {
    const KPArrayInfo& a = core();
    statusCode = a.getStatusCode();
    errorCode = a.getErrorCode();
    errorString = a.getErrorString();
    return statusCode;
}

// For a reserve text "Timeout|1|30|::|" and name "Timeout", value is readInt("30") = 30 and the
// result is true. Without a match value is 0 and the result false. The record's type is not
// consulted, and if the name repeats, the last record wins.
bool SMControlHostInfo::getArrayConfigValueInt(const std::string& name, int& value) const {
    snapmodel::arrayconfig::Record record;
    const bool found = snapmodel::arrayconfig::findRecord(core().getReserveFieldStr(), name, record);
    value = found ? snapmodel::smtext::readInt(record.value) : 0;
    return found;
}

// value is empty when nothing matches, so an empty value and a missing record differ only in the
// return value.
bool SMControlHostInfo::getArrayConfigValueStr(const std::string& name, std::string& value) const {
    snapmodel::arrayconfig::Record record;
    const bool found = snapmodel::arrayconfig::findRecord(core().getReserveFieldStr(), name, record);
    value = found ? record.value : std::string();
    return found;
}

void SMControlHostInfo::setExtendedValues(const std::string& text) { core().setExtendedValues(text); }

std::string SMControlHostInfo::getExtendedValues() const { return core().getExtendedValues(); }

// out is replaced, not appended to. The password is written through maskPassword, and IsEnabled is
// read from the core even though none of the three assignments above sets it.
void SMControlHostInfo::xize(std::string& out) const {
    using snapmodel::smtext::appendElement;
    using snapmodel::text::appendf;
    const KPArrayInfo& a = core();
    const SMControlHostInfoDS& ds = *m_pSMControlHostInfoDS;
    out = "<SMControlHostInfo>";
    appendElement(out, "ControlHostId", getControlHostId());
    appendElement(out, "SnapShotEngineId", getSnapShotEngineId());
    appendElement(out, "SMHostPortNumber", getSMHostPortNumber());
    appendElement(out, "SMHostFlags", getSMHostFlags());
    appendElement(out, "SMHostStatus", getSMHostStatus());
    appendElement(out, "SMHostOption", getSMHostOption());
    appendElement(out, "SourceId", getSourceId());
    appendElement(out, "SnapVendorName", a.getVendorName());
    appendElement(out, "SMArrayId", a.getArrayId());
    appendElement(out, "SMHostIP", a.getHostIP());
    appendElement(out, "SMHostName", a.getHostName());
    appendElement(out, "SMHostUserName", a.getUserName());
    appendElement(out, "SMHostPassword", snapmodel::dump::maskPassword(a.getPassword()));
    appendElement(out, "SMHostDescription", a.getDescription());
    appendElement(out, "SnapShotEngineName", a.getEngineName());
    appendElement(out, "DeviceGroupName", a.getDeviceGroupName());
    appendElement(out, "ClientId", static_cast<int>(a.getClientId()));
    appendElement(out, "SoftState", static_cast<int>(a.getSoftState()));
    appendElement(out, "IsEnabled", static_cast<int>(a.getIsEnabled()));
    appendElement(out, "IsActive", static_cast<int>(a.getIsActive()));
    appendElement(out, "BrokenCode", static_cast<int>(a.getBrokenCode()));
    appendElement(out, "ReasonCode", static_cast<int>(a.getReasonCode()));
    // Flags is written from the core's full value with %llu, while getFlags below returns only
    // low32 of it.
    appendf(out, "<Flags>%llu</Flags>", static_cast<unsigned long long>(a.getFlags()));
    appendElement(out, "AdminConsole", ds.AdminConsole);
    appendElement(out, "Properties", ds.Properties);
    appendElement(out, "ReserveField1", a.getReserveField1());
    appendElement(out, "ReserveField2", a.getReserveField2());
    appendElement(out, "ReserveField3", a.getReserveField3());
    appendElement(out, "ReserveField4", a.getReserveField4());
    appendElement(out, "ReserveField5", ds.ReserveField5);
    appendElement(out, "ReserveField6", ds.ReserveField6);
    appendElement(out, "ReserveFieldStr", a.getReserveFieldStr());
    out += "</SMControlHostInfo>";
}

// ---- accessors ----------------------------------------------------------------

int SMControlHostInfo::getControlHostId() const { return core().getArrayNum(); }
// The control host id is kept in the core as its array number.
void SMControlHostInfo::setControlHostId(int v) { core().setArrayNum(v); }
int SMControlHostInfo::getSnapShotEngineId() const { return static_cast<int>(core().getEngineId()); }
void SMControlHostInfo::setSnapShotEngineId(int v) { core().setEngineId(static_cast<unsigned int>(v)); }
int SMControlHostInfo::getSMHostPortNumber() const { return static_cast<int>(core().getHostPortNumber()); }
void SMControlHostInfo::setSMHostPortNumber(int v) { core().setHostPortNumber(static_cast<unsigned int>(v)); }
// SMHostFlags reads through low32 and writes through signExtend, matching the conversions used for
// the wire forms.
int SMControlHostInfo::getSMHostFlags() const { return low32(core().getHostFlags()); }
void SMControlHostInfo::setSMHostFlags(int v) { core().setHostFlags(signExtend(v)); }
int SMControlHostInfo::getSMHostStatus() const { return static_cast<int>(core().getHostStatus()); }
void SMControlHostInfo::setSMHostStatus(int v) { core().setHostStatus(static_cast<unsigned int>(v)); }
int SMControlHostInfo::getSMHostOption() const { return static_cast<int>(core().getHostOption()); }
void SMControlHostInfo::setSMHostOption(int v) { core().setHostOption(static_cast<unsigned int>(v)); }
int SMControlHostInfo::getSourceId() const { return static_cast<int>(core().getSourceId()); }
void SMControlHostInfo::setSourceId(int v) { core().setSourceId(static_cast<unsigned int>(v)); }
std::string SMControlHostInfo::getSnapVendorName() const { return core().getVendorName(); }
void SMControlHostInfo::setSnapVendorName(std::string v) { core().setVendorName(v); }
std::string SMControlHostInfo::getSMArrayId() const { return core().getArrayId(); }
void SMControlHostInfo::setSMArrayId(std::string v) { core().setArrayId(v); }
std::string SMControlHostInfo::getSMHostIP() const { return core().getHostIP(); }
void SMControlHostInfo::setSMHostIP(std::string v) { core().setHostIP(v); }
std::string SMControlHostInfo::getSMHostName() const { return core().getHostName(); }
void SMControlHostInfo::setSMHostName(std::string v) { core().setHostName(v); }
std::string SMControlHostInfo::getSMHostUserName() const { return core().getUserName(); }
void SMControlHostInfo::setSMHostUserName(std::string v) { core().setUserName(v); }
std::string SMControlHostInfo::getSMHostPassword() const { return core().getPassword(); }
void SMControlHostInfo::setSMHostPassword(std::string v) { core().setPassword(v); }
std::string SMControlHostInfo::getSMHostDescription() const { return core().getDescription(); }
void SMControlHostInfo::setSMHostDescription(std::string v) { core().setDescription(v); }
std::string SMControlHostInfo::getSnapShotEngineName() const { return core().getEngineName(); }
void SMControlHostInfo::setSnapShotEngineName(std::string v) { core().setEngineName(v); }
std::string SMControlHostInfo::getDeviceGroupName() const { return core().getDeviceGroupName(); }
void SMControlHostInfo::setDeviceGroupName(std::string v) { core().setDeviceGroupName(v); }
int SMControlHostInfo::getReserveField1() const { return core().getReserveField1(); }
void SMControlHostInfo::setReserveField1(int v) { core().setReserveField1(v); }
int SMControlHostInfo::getReserveField2() const { return core().getReserveField2(); }
void SMControlHostInfo::setReserveField2(int v) { core().setReserveField2(v); }
int SMControlHostInfo::getReserveField3() const { return core().getReserveField3(); }
void SMControlHostInfo::setReserveField3(int v) { core().setReserveField3(v); }
int SMControlHostInfo::getReserveField4() const { return core().getReserveField4(); }
void SMControlHostInfo::setReserveField4(int v) { core().setReserveField4(v); }
std::string SMControlHostInfo::getReserveFieldStr() const { return core().getReserveFieldStr(); }
void SMControlHostInfo::setReserveFieldStr(std::string v) { core().setReserveFieldStr(v); }
// Flags uses the same low32 and signExtend pair as SMHostFlags.
int SMControlHostInfo::getFlags() const { return low32(core().getFlags()); }
void SMControlHostInfo::setFlags(int v) { core().setFlags(signExtend(v)); }
// The mount host id maps to the core's MAHostId, which none of the three wire forms above reads or
// writes.
int SMControlHostInfo::getMountHostId() const { return core().getMAHostId(); }
void SMControlHostInfo::setMountHostId(int v) { core().setMAHostId(v); }
unsigned int SMControlHostInfo::getClientId() const { return core().getClientId(); }
void SMControlHostInfo::setClientId(unsigned int v) { core().setClientId(v); }
// The pseudo client name can be reached only through these accessors; no wire form or xize handles
// it.
std::string SMControlHostInfo::getPseudoClientName() const { return core().getPseudoClientName(); }
void SMControlHostInfo::setPseudoClientName(const std::string& v) { core().setPseudoClientName(v); }
