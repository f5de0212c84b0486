#include "snapmodel/entities/KPArrayInfo.h"

#include <sstream>

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

namespace {

// Keys of the values the array keeps in its extended-field store.
const char* const kMountHostId = "CTRLHOST_MOUNT_HOST_ID";
const char* const kFNHostName = "KPEFA_2";
const char* const kCopyId = "KPEFA_3";
const char* const kAppId = "KPEFA_4";
const char* const kPseudoClientName = "KPEFA_5";
const char* const kUniqueIdentifier = "KPEFA_6";
const char* const kJobId = "KPEFA_7";
const char* const kAddressType = "KPEFA_8";
const char* const kBaseArrayName = "KPEFA_9";
const char* const kArrayConfigsStr = "KPEFA_10";
const char* const kArrayAliasesStr = "KPEFA_11";

// The extended-values text carries the unique identifier as
// "KPEFA_6>>" <identifier> "||".
const char* const kExtValuesMarker = "KPEFA_6>>";
const char* const kExtValuesEnd = "||";

using snapmodel::triple::readInt32;
using snapmodel::triple::readString;

}  // namespace

// ---------------------------------------------------------------- KPArrayDS

KPArrayDS::KPArrayDS() { init(0); }

KPArrayDS::KPArrayDS(const KPArrayDS& other) { copy(other, 0); }

KPArrayDS& KPArrayDS::operator=(const KPArrayDS& other) {
    copy(other, 0);
    return *this;
}

KPArrayDS::~KPArrayDS() = default;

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
    Configs = other.Configs;
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
}

void KPArrayDS::reset(int) { init(0); }

// -------------------------------------------------------------- KPArrayImpl

KPArrayImpl::KPArrayImpl() : m_pDS(nullptr), m_pDSAlias(nullptr) { init(true, 0); }

KPArrayImpl::KPArrayImpl(const KPArrayImpl& other) : m_pDS(nullptr), m_pDSAlias(nullptr) {
    init(other, true, 0);
}

KPArrayImpl& KPArrayImpl::operator=(const KPArrayImpl& other) {
    copy(other, 0);
    return *this;
}

KPArrayImpl::~KPArrayImpl() { release(); }

void KPArrayImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPArrayImpl::init(const KPArrayImpl& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

void KPArrayImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPArrayImpl::copy(const KPArrayImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
}

void KPArrayImpl::reset(int) { init(false, 0); }

const KPArrayDS& KPArrayImpl::rec() const { return snapmodel::triple::readable(m_pDS); }

#define ARRAY_IMPL_FIELD(Name, Type)                                  \
    void KPArrayImpl::set##Name(const Type& v) {                      \
        if (m_pDS != nullptr) m_pDS->Name = v;                        \
    }                                                                 \
    const Type& KPArrayImpl::get##Name() const { return rec().Name; }

ARRAY_IMPL_FIELD(MsgVer, unsigned int)
ARRAY_IMPL_FIELD(ArrayNum, int)
ARRAY_IMPL_FIELD(EngineId, unsigned int)
ARRAY_IMPL_FIELD(HostPortNumber, unsigned int)
ARRAY_IMPL_FIELD(HostFlags, unsigned long)
ARRAY_IMPL_FIELD(HostStatus, unsigned int)
ARRAY_IMPL_FIELD(HostOption, unsigned int)
ARRAY_IMPL_FIELD(SourceId, unsigned int)
ARRAY_IMPL_FIELD(VendorName, std::string)
ARRAY_IMPL_FIELD(ArrayId, std::string)
ARRAY_IMPL_FIELD(HostIP, std::string)
ARRAY_IMPL_FIELD(HostName, std::string)
ARRAY_IMPL_FIELD(UserName, std::string)
ARRAY_IMPL_FIELD(Password, std::string)
ARRAY_IMPL_FIELD(Description, std::string)
ARRAY_IMPL_FIELD(EngineName, std::string)
ARRAY_IMPL_FIELD(DeviceGroupName, std::string)
ARRAY_IMPL_FIELD(CreateTime, unsigned int)
ARRAY_IMPL_FIELD(ModifyTime, unsigned int)
ARRAY_IMPL_FIELD(ClientId, unsigned int)
ARRAY_IMPL_FIELD(SoftState, unsigned int)
ARRAY_IMPL_FIELD(IsEnabled, unsigned int)
ARRAY_IMPL_FIELD(IsActive, unsigned int)
ARRAY_IMPL_FIELD(BrokenCode, unsigned int)
ARRAY_IMPL_FIELD(ReasonCode, unsigned int)
ARRAY_IMPL_FIELD(Flags, unsigned long)
ARRAY_IMPL_FIELD(GroupingId, long)

#undef ARRAY_IMPL_FIELD

void KPArrayImpl::setStatusCode(const unsigned int& v) {
    if (m_pDS != nullptr) m_pDS->Status.StatusCode = v;
}
const unsigned int& KPArrayImpl::getStatusCode() const { return rec().Status.StatusCode; }
void KPArrayImpl::setErrorCode(const int& v) {
    if (m_pDS != nullptr) m_pDS->Status.ErrorCode = v;
}
const int& KPArrayImpl::getErrorCode() const { return rec().Status.ErrorCode; }
void KPArrayImpl::setErrorString(const std::string& v) {
    if (m_pDS != nullptr) m_pDS->Status.ErrorString = v;
}
const std::string& KPArrayImpl::getErrorString() const { return rec().Status.ErrorString; }

void KPArrayImpl::setStatusAndErrorDetails(unsigned int statusCode, int errorCode,
                                           const std::string& errorString) {
    setStatusCode(statusCode);
    setErrorCode(errorCode);
    setErrorString(errorString);
}

void KPArrayImpl::resetStatusAndError() {
    if (m_pDS != nullptr) m_pDS->Status.reset();
}

void KPArrayImpl::setArrayConfigsObj(const KPConfigsDS& v) {
    if (m_pDS != nullptr) m_pDS->Configs = v;
}
const KPConfigsDS& KPArrayImpl::getArrayConfigsObj() const { return rec().Configs; }
void KPArrayImpl::setStatusObj(const KPStatusDS& v) {
    if (m_pDS != nullptr) m_pDS->Status = v;
}
const KPStatusDS& KPArrayImpl::getStatusObj() const { return rec().Status; }
void KPArrayImpl::setExtdFieldsObj(const KPExtendedFieldsDS& v) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields = v;
}
const KPExtendedFieldsDS& KPArrayImpl::getExtdFieldsObj() const { return rec().ExtendedFields; }

#define ARRAY_IMPL_EXT_INT(Name, Key)                                           \
    void KPArrayImpl::set##Name(int v) {                                        \
        if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt32(Key, v); \
    }                                                                           \
    int KPArrayImpl::get##Name() const { return readInt32(rec().ExtendedFields, Key); }

#define ARRAY_IMPL_EXT_STR(Name, Key)                                            \
    void KPArrayImpl::set##Name(const std::string& v) {                          \
        if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldString(Key, v); \
    }                                                                            \
    std::string KPArrayImpl::get##Name() const { return readString(rec().ExtendedFields, Key); }

ARRAY_IMPL_EXT_INT(FNHostId, kMountHostId)
ARRAY_IMPL_EXT_INT(MAHostId, kMountHostId)
ARRAY_IMPL_EXT_STR(FNHostName, kFNHostName)
ARRAY_IMPL_EXT_INT(CopyId, kCopyId)
ARRAY_IMPL_EXT_INT(AppId, kAppId)
ARRAY_IMPL_EXT_STR(PseudoClientName, kPseudoClientName)
ARRAY_IMPL_EXT_STR(UniqueIdentifier, kUniqueIdentifier)
ARRAY_IMPL_EXT_INT(AddressType, kAddressType)
ARRAY_IMPL_EXT_STR(BaseArrayName, kBaseArrayName)
ARRAY_IMPL_EXT_STR(ArrayConfigsStr, kArrayConfigsStr)
ARRAY_IMPL_EXT_INT(ReserveField1, snapmodel::extfields::kReserveField1)
ARRAY_IMPL_EXT_INT(ReserveField2, snapmodel::extfields::kReserveField2)
ARRAY_IMPL_EXT_INT(ReserveField3, snapmodel::extfields::kReserveField3)
ARRAY_IMPL_EXT_INT(ReserveField4, snapmodel::extfields::kReserveField4)
ARRAY_IMPL_EXT_STR(ReserveFieldStr, snapmodel::extfields::kReserveFieldStr)

#undef ARRAY_IMPL_EXT_INT
#undef ARRAY_IMPL_EXT_STR

void KPArrayImpl::setJobId(const long& v) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt64(kJobId, v);
}

long KPArrayImpl::getJobId() const {
    // Strict read: a value stored under the key with another width reads 0.
    long value = 0;
    if (m_pDS != nullptr) m_pDS->ExtendedFields.getExtendedFieldInt64(kJobId, value);
    return value;
}

void KPArrayImpl::setArrayAliasesStr(const std::string& v) {
    if (m_pDS == nullptr) return;
    m_pDS->ExtendedFields.setExtendedFieldString(kArrayAliasesStr, v);
    setReserveFieldStr(v);
}

std::string KPArrayImpl::getArrayAliasesStr() const {
    std::string aliases = readString(rec().ExtendedFields, kArrayAliasesStr);
    if (!aliases.empty()) return aliases;
    return getReserveFieldStr();
}

bool KPArrayImpl::getArrayConfigValueInt32(const std::string& name, int& value) const {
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
    return rec().Configs.getStringValueList(name, values) == 0;
}

void KPArrayImpl::dump(std::string& text, bool) const {
    // The array's text is the same whether it stands alone or is nested: it
    // ends with the extended-field store's nested dump.
    const KPArrayDS& r = rec();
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
    std::string part;
    r.Configs.dump(part, true);
    w.text(part);
    r.Status.dump(part, true);
    w.text(part);
    r.ExtendedFields.dump(part, true);
    w.text(part);
    text = w.str();
}

void KPArrayImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "EngineInfo"); }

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
        os << "array num -[" << r.ArrayNum << "]";
    } else if (bits & (1UL << 3)) {
        os << "array host name -[" << r.HostName << "]";
    } else if (bits & (1UL << 9)) {
        os << "array ID -[" << r.ArrayId << "]";
    } else if (bits & (1UL << 11)) {
        os << "array client id -[" << r.ClientId << "]";
    } else if (bits & (1UL << 12)) {
        os << "array client name -[" << getPseudoClientName() << "]";
    }
    os << " bits -[" << bits << "]";
    os << " copy id -[" << getCopyId() << "]";
    os << " app id -[" << getAppId() << "]";
    out = os.str();
    return out.c_str();
}

std::string KPArrayImpl::getExtendedValues() const {
    const std::string id = getUniqueIdentifier();
    if (id.empty()) return std::string();
    return std::string(kExtValuesMarker) + id + kExtValuesEnd;
}

void KPArrayImpl::setExtendedValues(const std::string& text) {
    const std::string marker(kExtValuesMarker);
    const std::string::size_type start = text.find(marker);
    if (start == std::string::npos) return;
    const std::string::size_type from = start + marker.size();
    const std::string::size_type end = text.find(kExtValuesEnd, from);
    if (end == std::string::npos) return;
    setUniqueIdentifier(text.substr(from, end - from));
}

// -------------------------------------------------------------- KPArrayInfo

KPArrayInfo::KPArrayInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

KPArrayInfo::KPArrayInfo(const KPArrayInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(other, true, 0);
}

KPArrayInfo& KPArrayInfo::operator=(const KPArrayInfo& other) {
    copy(other, 0);
    return *this;
}

KPArrayInfo::~KPArrayInfo() { release(); }

void KPArrayInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPArrayInfo::init(const KPArrayInfo& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPArrayInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPArrayInfo::copy(const KPArrayInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

void KPArrayInfo::reset(int) { init(false, 0); }

const KPArrayImpl& KPArrayInfo::impl() const {
    return snapmodel::triple::readable(m_pImpl);
}

#define ARRAY_INFO_FIELD(Name, Type)                                     \
    void KPArrayInfo::set##Name(const Type& v) {                         \
        if (m_pImpl != nullptr) m_pImpl->set##Name(v);                   \
    }                                                                    \
    const Type& KPArrayInfo::get##Name() const { return impl().get##Name(); }

#define ARRAY_INFO_VALUE(Name, SetType, GetType)                         \
    void KPArrayInfo::set##Name(SetType v) {                             \
        if (m_pImpl != nullptr) m_pImpl->set##Name(v);                   \
    }                                                                    \
    GetType KPArrayInfo::get##Name() const { return impl().get##Name(); }

ARRAY_INFO_FIELD(MsgVer, unsigned int)
ARRAY_INFO_FIELD(ArrayNum, int)
ARRAY_INFO_FIELD(EngineId, unsigned int)
ARRAY_INFO_FIELD(HostPortNumber, unsigned int)
ARRAY_INFO_FIELD(HostFlags, unsigned long)
ARRAY_INFO_FIELD(HostStatus, unsigned int)
ARRAY_INFO_FIELD(HostOption, unsigned int)
ARRAY_INFO_FIELD(SourceId, unsigned int)
ARRAY_INFO_FIELD(VendorName, std::string)
ARRAY_INFO_FIELD(ArrayId, std::string)
ARRAY_INFO_FIELD(HostIP, std::string)
ARRAY_INFO_FIELD(HostName, std::string)
ARRAY_INFO_FIELD(UserName, std::string)
ARRAY_INFO_FIELD(Password, std::string)
ARRAY_INFO_FIELD(Description, std::string)
ARRAY_INFO_FIELD(EngineName, std::string)
ARRAY_INFO_FIELD(DeviceGroupName, std::string)
ARRAY_INFO_FIELD(CreateTime, unsigned int)
ARRAY_INFO_FIELD(ModifyTime, unsigned int)
ARRAY_INFO_FIELD(ClientId, unsigned int)
ARRAY_INFO_FIELD(SoftState, unsigned int)
ARRAY_INFO_FIELD(IsEnabled, unsigned int)
ARRAY_INFO_FIELD(IsActive, unsigned int)
ARRAY_INFO_FIELD(BrokenCode, unsigned int)
ARRAY_INFO_FIELD(ReasonCode, unsigned int)
ARRAY_INFO_FIELD(Flags, unsigned long)
ARRAY_INFO_FIELD(GroupingId, long)
ARRAY_INFO_FIELD(StatusCode, unsigned int)
ARRAY_INFO_FIELD(ErrorCode, int)
ARRAY_INFO_FIELD(ErrorString, std::string)

ARRAY_INFO_VALUE(FNHostId, int, int)
ARRAY_INFO_VALUE(MAHostId, int, int)
ARRAY_INFO_VALUE(FNHostName, const std::string&, std::string)
ARRAY_INFO_VALUE(CopyId, int, int)
ARRAY_INFO_VALUE(AppId, int, int)
ARRAY_INFO_VALUE(PseudoClientName, const std::string&, std::string)
ARRAY_INFO_VALUE(UniqueIdentifier, const std::string&, std::string)
ARRAY_INFO_VALUE(JobId, const long&, long)
ARRAY_INFO_VALUE(AddressType, int, int)
ARRAY_INFO_VALUE(BaseArrayName, const std::string&, std::string)
ARRAY_INFO_VALUE(ArrayConfigsStr, const std::string&, std::string)
ARRAY_INFO_VALUE(ArrayAliasesStr, const std::string&, std::string)
ARRAY_INFO_VALUE(ReserveField1, int, int)
ARRAY_INFO_VALUE(ReserveField2, int, int)
ARRAY_INFO_VALUE(ReserveField3, int, int)
ARRAY_INFO_VALUE(ReserveField4, int, int)
ARRAY_INFO_VALUE(ReserveFieldStr, const std::string&, std::string)

#undef ARRAY_INFO_FIELD
#undef ARRAY_INFO_VALUE

void KPArrayInfo::setStatusAndErrorDetails(unsigned int statusCode, int errorCode,
                                           const std::string& errorString) {
    if (m_pImpl != nullptr) m_pImpl->setStatusAndErrorDetails(statusCode, errorCode, errorString);
}

void KPArrayInfo::resetStatusAndError() {
    if (m_pImpl != nullptr) m_pImpl->resetStatusAndError();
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

void KPArrayInfo::dump(std::string& text, bool nested) const { impl().dump(text, nested); }

void KPArrayInfo::dump(bool on) const { impl().dump(on); }

const char* KPArrayInfo::getMiniDump(std::string& out) const { return impl().getMiniDump(out); }

const char* KPArrayInfo::getInputDetails(unsigned long bits, std::string& out) const {
    return impl().getInputDetails(bits, out);
}

std::string KPArrayInfo::getExtendedValues() const { return impl().getExtendedValues(); }

void KPArrayInfo::setExtendedValues(const std::string& text) {
    if (m_pImpl != nullptr) m_pImpl->setExtendedValues(text);
}
