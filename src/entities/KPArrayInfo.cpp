/*
 * Models an array record in three layers. KPArrayDS holds the plain fields plus three nested
 * stores: Configs, Status and ExtendedFields. KPArrayImpl reaches a KPArrayDS through m_pDS and
 * m_pDSAlias and adds accessors, text dumps and parsing. KPArrayInfo reaches a KPArrayImpl through
 * m_pImpl and m_pImplAlias and forwards each call to it. At both outer layers, pointer setup,
 * release and copying go through the snapmodel::triple helpers: constructors pass allocate as true
 * and reset() passes false. Values with no record field, such as the copy, app and job ids, live
 * in the extended-field store under the keys below; const reads go through rec() or impl(), and
 * setters skip their work when the pointer is null.
 */
#include "snapmodel/entities/KPArrayInfo.h"

#include <sstream>

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

namespace {

// Keys of the values the array keeps in its extended-field store.
const char* const kMountHostId = "CTRLHOST_MOUNT_HOST_ID";
// Each remaining key backs one accessor pair further down. kJobId is the only one read and written
// with the store's 64-bit calls directly rather than through an accessor macro.
const char* const kFNHostName = "KPEFA_2";
const char* const kCopyId = "KPEFA_3";
const char* const kAppId = "KPEFA_4";
const char* const kPseudoClientName = "KPEFA_5";
const char* const kUniqueIdentifier = "KPEFA_6";
const char* const kJobId = "KPEFA_7";
const char* const kAddressType = "KPEFA_8";
const char* const kBaseArrayName = "KPEFA_9";
const char* const kArrayConfigsStr = "KPEFA_10";
// Aliases are written under this key and also copied into the reserve string, which
// getArrayAliasesStr falls back to when the keyed value is empty.
const char* const kArrayAliasesStr = "KPEFA_11";

// The extended-values text carries the unique identifier as
// "KPEFA_6>>" <identifier> "||".
const char* const kExtValuesMarker = "KPEFA_6>>";
// setExtendedValues searches for this terminator only after the marker, so a "||" that comes
// earlier in the text is ignored.
const char* const kExtValuesEnd = "||";

}  // namespace

// ---------------------------------------------------------------- KPArrayDS

KPArrayDS::KPArrayDS() { init(0); }

// copy() assigns every member that init() sets, so no field is left unset even though the copy
// constructor never calls init().
KPArrayDS::KPArrayDS(const KPArrayDS& other) { copy(other, 0); }

// Plain fields are overwritten one by one; the three nested stores are replaced through their own
// assignment.
KPArrayDS& KPArrayDS::operator=(const KPArrayDS& other) {
    copy(other, 0);
    return *this;
}

KPArrayDS::~KPArrayDS() = default;

// Every plain field goes to zero or empty. The argument is not used here and only reaches the
// three nested stores' own init calls.
void KPArrayDS::init(int unused) {
    MsgVer = 0;
    ArrayNum = 0;
    EngineId = 0;
    HostPortNumber = 0;
    HostFlags = 0;
    HostStatus = 0;
    HostOption = 0;
    SourceId = 0;
    VendorName.clear();
    ArrayId.clear();
    HostIP.clear();
    HostName.clear();
    UserName.clear();
    Password.clear();
    Description.clear();
    EngineName.clear();
    DeviceGroupName.clear();
    CreateTime = 0;
    ModifyTime = 0;
    ClientId = 0;
    SoftState = 0;
    IsEnabled = 0;
    IsActive = 0;
    BrokenCode = 0;
    ReasonCode = 0;
    Flags = 0;
    GroupingId = 0;
    Configs.init(unused);
    Status.init(unused);
    ExtendedFields.init(unused);
}

void KPArrayDS::copy(const KPArrayDS& other, int) {
    // Returns early on self-assignment, so the nested stores are never assigned to themselves.
    if (&other == this) return;
    MsgVer = other.MsgVer;
    ArrayNum = other.ArrayNum;
    EngineId = other.EngineId;
    HostPortNumber = other.HostPortNumber;
    HostFlags = other.HostFlags;
    HostStatus = other.HostStatus;
    HostOption = other.HostOption;
    SourceId = other.SourceId;
    VendorName = other.VendorName;
    ArrayId = other.ArrayId;
    HostIP = other.HostIP;
    HostName = other.HostName;
    UserName = other.UserName;
    Password = other.Password;
    Description = other.Description;
    EngineName = other.EngineName;
    DeviceGroupName = other.DeviceGroupName;
    CreateTime = other.CreateTime;
    ModifyTime = other.ModifyTime;
    ClientId = other.ClientId;
    SoftState = other.SoftState;
    IsEnabled = other.IsEnabled;
    IsActive = other.IsActive;
    BrokenCode = other.BrokenCode;
    ReasonCode = other.ReasonCode;
    Flags = other.Flags;
    GroupingId = other.GroupingId;
    // The nested stores are copied after the plain fields, each with its own assignment operator.
    Configs = other.Configs;
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
}

// Ignores its argument and does exactly what construction does, leaving the record as a new one.
void KPArrayDS::reset(int) { init(0); }

// -------------------------------------------------------------- KPArrayImpl

KPArrayImpl::KPArrayImpl() : m_pDS(nullptr), m_pDSAlias(nullptr) { init(true, 0); }

// Both pointers start null so that initRecordFrom sees an empty object; the new record is then
// built from other's m_pDS with allocate set to true.
KPArrayImpl::KPArrayImpl(const KPArrayImpl& other) : m_pDS(nullptr), m_pDSAlias(nullptr) {
    init(other, true, 0);
}

// Unlike the copy constructor, assignment copies other's record into the one this object already
// holds through copyRecord, without setting the pointers up again.
KPArrayImpl& KPArrayImpl::operator=(const KPArrayImpl& other) {
    copy(other, 0);
    return *this;
}

KPArrayImpl::~KPArrayImpl() { release(); }

// allocate is true when called from the constructor and false when called from reset(). The helper
// receives both pointers by reference and sets them.
void KPArrayImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPArrayImpl::init(const KPArrayImpl& other, bool allocate, int unused) {
    // Self-initialisation would hand the helper this object's own record as the source, so it is
    // skipped.
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

// The destructor calls this. m_pDS and m_pDSAlias are handed over together, as in init.
void KPArrayImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPArrayImpl::copy(const KPArrayImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
}

// Ignores its argument and re-runs init with allocate false, unlike the constructor.
void KPArrayImpl::reset(int) { init(false, 0); }

// Const readers such as the dumps and config lookups use rec(). setJobId, getJobId and the other
// writers test m_pDS themselves.
const KPArrayDS& KPArrayImpl::rec() const { return snapmodel::triple::readable(m_pDS); }

// One macro line for each record field, in the order init() resets them. The last four lines cover
// the status, the status and extended-field store objects, and the Configs member exposed as
// ArrayConfigsObj.
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, MsgVer)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, int, ArrayNum)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, EngineId)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, HostPortNumber)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned long, HostFlags)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, HostStatus)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, HostOption)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, SourceId)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, std::string, VendorName)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, std::string, ArrayId)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, std::string, HostIP)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, std::string, HostName)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, std::string, UserName)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, std::string, Password)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, std::string, Description)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, std::string, EngineName)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, std::string, DeviceGroupName)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, CreateTime)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, ModifyTime)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, ClientId)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, SoftState)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, IsEnabled)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, IsActive)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, BrokenCode)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned int, ReasonCode)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, unsigned long, Flags)
SNAPMODEL_LOGIC_FIELD(KPArrayImpl, long, GroupingId)
SNAPMODEL_LOGIC_STATUS(KPArrayImpl)
SNAPMODEL_LOGIC_STATUS_OBJ(KPArrayImpl)
SNAPMODEL_LOGIC_EXTD_FIELDS_OBJ(KPArrayImpl)
SNAPMODEL_LOGIC_MEMBER(KPArrayImpl, KPConfigsDS, ArrayConfigsObj, Configs)

void KPArrayImpl::setStatusAndErrorDetails(unsigned int statusCode, int errorCode,
                                           const std::string& errorString) {
    // The three parts are stored one after another exactly as given; nothing checks that the
    // status code and the error code agree.
    setStatusCode(statusCode);
    setErrorCode(errorCode);
    setErrorString(errorString);
}

// FNHostId and MAHostId are both bound to kMountHostId, so they share one stored value: setting
// either changes what the other returns.
SNAPMODEL_LOGIC_EXT_INT32(KPArrayImpl, FNHostId, int, kMountHostId)
SNAPMODEL_LOGIC_EXT_INT32(KPArrayImpl, MAHostId, int, kMountHostId)
SNAPMODEL_LOGIC_EXT_STRING(KPArrayImpl, FNHostName, kFNHostName)
SNAPMODEL_LOGIC_EXT_INT32(KPArrayImpl, CopyId, int, kCopyId)
SNAPMODEL_LOGIC_EXT_INT32(KPArrayImpl, AppId, int, kAppId)
SNAPMODEL_LOGIC_EXT_STRING(KPArrayImpl, PseudoClientName, kPseudoClientName)
SNAPMODEL_LOGIC_EXT_STRING(KPArrayImpl, UniqueIdentifier, kUniqueIdentifier)
SNAPMODEL_LOGIC_EXT_INT32(KPArrayImpl, AddressType, int, kAddressType)
SNAPMODEL_LOGIC_EXT_STRING(KPArrayImpl, BaseArrayName, kBaseArrayName)
SNAPMODEL_LOGIC_EXT_STRING(KPArrayImpl, ArrayConfigsStr, kArrayConfigsStr)
SNAPMODEL_LOGIC_RESERVE_FIELDS(KPArrayImpl)

void KPArrayImpl::setJobId(const long& v) {
    // When the record is released the value is dropped. It is stored as 64-bit, which is the width
    // the strict read in getJobId expects.
    if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt64(kJobId, v);
}

long KPArrayImpl::getJobId() const {
    // Strict read: a value stored under the key with another width reads 0.
    // The store's 64-bit read is not const, so it cannot go through rec();
    // a released array reads 0 like a new one.
    long value = 0;
    if (m_pDS != nullptr) m_pDS->ExtendedFields.getExtendedFieldInt64(kJobId, value);
    return value;
}

void KPArrayImpl::setArrayAliasesStr(const std::string& v) {
    // The keyed value and the reserve string both receive v, so both hold the same text right
    // after this call.
    snapmodel::triple::writeString(m_pDS, kArrayAliasesStr, v);
    setReserveFieldStr(v);
}

std::string KPArrayImpl::getArrayAliasesStr() const {
    std::string aliases = snapmodel::triple::readString(m_pDS, kArrayAliasesStr);
    // An empty keyed value falls through to the reserve string. Example: if the key holds "" and
    // setReserveFieldStr later stored "a1", the getter returns "a1".
    if (!aliases.empty()) return aliases;
    return getReserveFieldStr();
}

bool KPArrayImpl::getArrayConfigValueInt32(const std::string& name, int& value) const {
    // Each config lookup returns true only when the Configs store reports 0. value is passed
    // straight to the store.
    return rec().Configs.getInt32Value(name, value, 0) == 0;
}

bool KPArrayImpl::getArrayConfigValueInt64(const std::string& name, long& value) const {
    return rec().Configs.getInt64Value(name, value, 0) == 0;
}

bool KPArrayImpl::getArrayConfigValueStr(const std::string& name, std::string& value) const {
    return rec().Configs.getStringValue(name, value, 0) == 0;
}

bool KPArrayImpl::getArrayConfigValueList(const std::string& name,
                                          std::vector<std::string>& values) const {
    // The list lookup takes no third argument and follows the same rule of 0 meaning success.
    return rec().Configs.getStringValueList(name, values) == 0;
}

void KPArrayImpl::dump(std::string& text, bool) const {
    // The array's text is the same whether it stands alone or is nested: it
    // ends with the extended-field store's nested dump.
    const KPArrayDS& r = rec();
    // Fields go out in record order, and Password first passes through maskPassword. The fields
    // line ends in a newline before the stores' text.
    snapmodel::dump::Writer w;
    w.text("Array >>> ")
        .field("MsgVer", r.MsgVer)
        .field("ArrayNum", r.ArrayNum)
        .field("EngineId", r.EngineId)
        .field("HostPortNumber", r.HostPortNumber)
        .field("HostFlags", r.HostFlags)
        .field("HostStatus", r.HostStatus)
        .field("HostOption", r.HostOption)
        .field("SourceId", r.SourceId)
        .field("VendorName", r.VendorName)
        .field("ArrayId", r.ArrayId)
        .field("HostIP", r.HostIP)
        .field("HostName", r.HostName)
        .field("UserName", r.UserName)
        .field("Password", snapmodel::dump::maskPassword(r.Password))
        .field("Description", r.Description)
        .field("EngineName", r.EngineName)
        .field("DeviceGroupName", r.DeviceGroupName)
        .field("CreateTime", r.CreateTime)
        .field("ModifyTime", r.ModifyTime)
        .field("ClientId", r.ClientId)
        .field("SoftState", r.SoftState)
        .field("IsEnabled", r.IsEnabled)
        .field("IsActive", r.IsActive)
        .field("BrokenCode", r.BrokenCode)
        .field("ReasonCode", r.ReasonCode)
        .field("Flags", r.Flags)
        .field("GroupingId", r.GroupingId)
        .text("\n");
    // part is reused for the three nested store dumps, which are appended in the order Configs,
    // Status, ExtendedFields.
    std::string part;
    r.Configs.dump(part, true);
    w.text(part);
    r.Status.dump(part, true);
    w.text(part);
    r.ExtendedFields.dump(part, true);
    w.text(part);
    // text is replaced as a whole, not appended to.
    text = w.str();
}

void KPArrayImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "EngineInfo"); }

// Builds a one-line summary of the number, ID, host name, IP, host flags and options. The returned
// pointer is out's buffer, so it stays valid only while out lives and is not changed.
const char* KPArrayImpl::getMiniDump(std::string& out) const {
    const KPArrayDS& r = rec();
    std::ostringstream os;
    os << "array - num [" << r.ArrayNum << "] name [" << r.ArrayId << "] host name [" << r.HostName
       << "] IP addr [" << r.HostIP << "] flags [" << r.HostFlags << "] options [" << r.HostOption
       << "]";
    out = os.str();
    return out.c_str();
}

const char* KPArrayImpl::getInputDetails(unsigned long bits, std::string& out) const {
    const KPArrayDS& r = rec();
    std::ostringstream os;
    // Only the first of these bits that is set names the array.
    if (bits & (1UL << 0)) {
        // Example: bits 9, with bits 0 and 3 set, writes only the array number, because bit 0 is
        // tested first.
        os << "array num -[" << r.ArrayNum << "]";
    } else if (bits & (1UL << 3)) {
        os << "array host name -[" << r.HostName << "]";
    } else if (bits & (1UL << 9)) {
        os << "array ID -[" << r.ArrayId << "]";
    } else if (bits & (1UL << 11)) {
        os << "array client id -[" << r.ClientId << "]";
    } else if (bits & (1UL << 12)) {
        // The client name comes from the extended-field store rather than from a record field.
        os << "array client name -[" << getPseudoClientName() << "]";
    }
    // The tail is always written. With bits 4, none of the five tested bits is set, so the text
    // starts directly with " bits -[4]" and then gives the copy id and the app id.
    os << " bits -[" << bits << "]";
    os << " copy id -[" << getCopyId() << "]";
    os << " app id -[" << getAppId() << "]";
    out = os.str();
    return out.c_str();
}

std::string KPArrayImpl::getExtendedValues() const {
    // An empty identifier yields an empty string rather than a bare marker. An identifier "abc"
    // yields the marker, then "abc", then "||", which setExtendedValues reads back as "abc".
    const std::string id = getUniqueIdentifier();
    if (id.empty()) return std::string();
    return std::string(kExtValuesMarker) + id + kExtValuesEnd;
}

void KPArrayImpl::setExtendedValues(const std::string& text) {
    const std::string marker(kExtValuesMarker);
    const std::string::size_type start = text.find(marker);
    // Only the first marker counts. Text without a marker leaves the stored identifier unchanged.
    if (start == std::string::npos) return;
    const std::string::size_type from = start + marker.size();
    // Example: "x KPEFA_6>>abc||y" stores "abc"; with no "||" after the marker nothing is stored;
    // "KPEFA_6>>||" stores an empty identifier.
    const std::string::size_type end = text.find(kExtValuesEnd, from);
    if (end == std::string::npos) return;
    setUniqueIdentifier(text.substr(from, end - from));
}

// -------------------------------------------------------------- KPArrayInfo

KPArrayInfo::KPArrayInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

// Both pointers start null so that initLogicFrom builds this facade's implementation from other's,
// with allocate true.
KPArrayInfo::KPArrayInfo(const KPArrayInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(other, true, 0);
}

// Assignment copies other's implementation into the one already held, through copyLogic.
KPArrayInfo& KPArrayInfo::operator=(const KPArrayInfo& other) {
    copy(other, 0);
    return *this;
}

KPArrayInfo::~KPArrayInfo() { release(); }

SNAPMODEL_FACADE_MOVES(KPArrayInfo, KPArrayImpl)

void KPArrayInfo::init(bool allocate, int unused) {
    // allocate is true when called from the constructor and false when called from reset().
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPArrayInfo::init(const KPArrayInfo& other, bool allocate, int unused) {
    // Self-initialisation is skipped.
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPArrayInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPArrayInfo::copy(const KPArrayInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

// Ignores its argument and re-runs init with allocate false.
void KPArrayInfo::reset(int) { init(false, 0); }

// Const forwards below go through impl() and do not test m_pImpl themselves, unlike the setters
// further down.
const KPArrayImpl& KPArrayInfo::impl() const {
    return snapmodel::triple::readable(m_pImpl);
}

// One macro line for each record field, in the same order as KPArrayImpl, followed by the status
// accessors.
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, MsgVer)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, int, ArrayNum)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, EngineId)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, HostPortNumber)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned long, HostFlags)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, HostStatus)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, HostOption)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, SourceId)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, std::string, VendorName)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, std::string, ArrayId)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, std::string, HostIP)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, std::string, HostName)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, std::string, UserName)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, std::string, Password)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, std::string, Description)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, std::string, EngineName)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, std::string, DeviceGroupName)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, CreateTime)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, ModifyTime)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, ClientId)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, SoftState)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, IsEnabled)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, IsActive)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, BrokenCode)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned int, ReasonCode)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, unsigned long, Flags)
SNAPMODEL_FACADE_FIELD(KPArrayInfo, long, GroupingId)
SNAPMODEL_FACADE_STATUS(KPArrayInfo)

SNAPMODEL_FACADE_FORWARD(KPArrayInfo, int, FNHostId, int)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, int, MAHostId, int)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, std::string, FNHostName, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, int, CopyId, int)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, int, AppId, int)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, std::string, PseudoClientName, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, std::string, UniqueIdentifier, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, long, JobId, const long&)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, int, AddressType, int)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, std::string, BaseArrayName, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, std::string, ArrayConfigsStr, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPArrayInfo, std::string, ArrayAliasesStr, const std::string&)
SNAPMODEL_FACADE_RESERVE_FIELDS(KPArrayInfo)

void KPArrayInfo::setStatusAndErrorDetails(unsigned int statusCode, int errorCode,
                                           const std::string& errorString) {
    // On a released facade the call is dropped silently.
    if (m_pImpl != nullptr) m_pImpl->setStatusAndErrorDetails(statusCode, errorCode, errorString);
}

bool KPArrayInfo::getArrayConfigValueInt32(const std::string& name, int& value) const {
    return impl().getArrayConfigValueInt32(name, value);
}

bool KPArrayInfo::getArrayConfigValueInt64(const std::string& name, long& value) const {
    return impl().getArrayConfigValueInt64(name, value);
}

bool KPArrayInfo::getArrayConfigValueStr(const std::string& name, std::string& value) const {
    return impl().getArrayConfigValueStr(name, value);
}

bool KPArrayInfo::getArrayConfigValueList(const std::string& name,
                                          std::vector<std::string>& values) const {
    return impl().getArrayConfigValueList(name, values);
}

// nested is passed on, but KPArrayImpl::dump ignores it.
void KPArrayInfo::dump(std::string& text, bool nested) const { impl().dump(text, nested); }

void KPArrayInfo::dump(bool on) const { impl().dump(on); }

// The returned pointer comes from out, as in KPArrayImpl::getMiniDump.
const char* KPArrayInfo::getMiniDump(std::string& out) const { return impl().getMiniDump(out); }

const char* KPArrayInfo::getInputDetails(unsigned long bits, std::string& out) const {
    return impl().getInputDetails(bits, out);
}

std::string KPArrayInfo::getExtendedValues() const { return impl().getExtendedValues(); }

void KPArrayInfo::setExtendedValues(const std::string& text) {
    // On a released facade nothing is parsed or stored.
    if (m_pImpl != nullptr) m_pImpl->setExtendedValues(text);
}
