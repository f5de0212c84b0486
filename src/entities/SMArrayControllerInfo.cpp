#include "snapmodel/entities/SMArrayControllerInfo.h"

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

using snapmodel::triple::readInt32;
using snapmodel::triple::readString;

// ------------------------------------------------------ KPArrayControllerDS

KPArrayControllerDS::KPArrayControllerDS() { init(0); }

KPArrayControllerDS::KPArrayControllerDS(const KPArrayControllerDS& other) { copy(other, 0); }

KPArrayControllerDS& KPArrayControllerDS::operator=(const KPArrayControllerDS& other) {
    copy(other, 0);
    return *this;
}

KPArrayControllerDS::~KPArrayControllerDS() = default;

void KPArrayControllerDS::init(int unused) {
    ArrayControllerId = 0;
    ControlHostId = 0;
    ClientId = 0;
    AssocId = 0;
    AssocType = 0;
    Options = 0;
    Flags = 0;
    ClientName.clear();
    Status.init(unused);
    ExtendedFields.init(unused);
}

void KPArrayControllerDS::copy(const KPArrayControllerDS& other, int) {
    if (&other == this) return;
    ArrayControllerId = other.ArrayControllerId;
    ControlHostId = other.ControlHostId;
    ClientId = other.ClientId;
    AssocId = other.AssocId;
    AssocType = other.AssocType;
    Options = other.Options;
    Flags = other.Flags;
    ClientName = other.ClientName;
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
}

void KPArrayControllerDS::reset(int) { init(0); }

// ---------------------------------------------------- KPArrayControllerImpl

KPArrayControllerImpl::KPArrayControllerImpl() : m_pDS(nullptr), m_pDSAlias(nullptr) {
    init(true, 0);
}

KPArrayControllerImpl::KPArrayControllerImpl(const KPArrayControllerImpl& other)
    : m_pDS(nullptr), m_pDSAlias(nullptr) {
    init(other, true, 0);
}

KPArrayControllerImpl& KPArrayControllerImpl::operator=(const KPArrayControllerImpl& other) {
    copy(other, 0);
    return *this;
}

KPArrayControllerImpl::~KPArrayControllerImpl() { release(); }

void KPArrayControllerImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPArrayControllerImpl::init(const KPArrayControllerImpl& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

void KPArrayControllerImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPArrayControllerImpl::copy(const KPArrayControllerImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
}

void KPArrayControllerImpl::reset(int) { init(false, 0); }

const KPArrayControllerDS& KPArrayControllerImpl::rec() const {
    return snapmodel::triple::readable(m_pDS);
}

// The ids are held unsigned and passed as int; the bits cross unchanged.
#define CONTROLLER_IMPL_ID(Name)                                                 \
    void KPArrayControllerImpl::set##Name(int v) {                               \
        if (m_pDS != nullptr) m_pDS->Name = static_cast<unsigned int>(v);        \
    }                                                                            \
    int KPArrayControllerImpl::get##Name() const { return static_cast<int>(rec().Name); }

CONTROLLER_IMPL_ID(ArrayControllerId)
CONTROLLER_IMPL_ID(ControlHostId)
CONTROLLER_IMPL_ID(ClientId)
CONTROLLER_IMPL_ID(AssocId)
CONTROLLER_IMPL_ID(AssocType)
CONTROLLER_IMPL_ID(Options)
CONTROLLER_IMPL_ID(Flags)

#undef CONTROLLER_IMPL_ID

#define CONTROLLER_IMPL_FIELD(Name, Member, Type)                            \
    void KPArrayControllerImpl::set##Name(const Type& v) {                   \
        if (m_pDS != nullptr) m_pDS->Member = v;                             \
    }                                                                        \
    const Type& KPArrayControllerImpl::get##Name() const { return rec().Member; }

CONTROLLER_IMPL_FIELD(ClientName, ClientName, std::string)
CONTROLLER_IMPL_FIELD(ExtdFieldsObj, ExtendedFields, KPExtendedFieldsDS)
CONTROLLER_IMPL_FIELD(StatusCode, Status.StatusCode, unsigned int)
CONTROLLER_IMPL_FIELD(ErrorCode, Status.ErrorCode, int)
CONTROLLER_IMPL_FIELD(ErrorString, Status.ErrorString, std::string)

#undef CONTROLLER_IMPL_FIELD

void KPArrayControllerImpl::resetStatusAndError() {
    if (m_pDS != nullptr) m_pDS->Status.reset();
}

#define CONTROLLER_IMPL_RESERVE_INT(Name, Key)                                     \
    void KPArrayControllerImpl::set##Name(int v) {                                 \
        if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt32(Key, v); \
    }                                                                              \
    int KPArrayControllerImpl::get##Name() const { return readInt32(rec().ExtendedFields, Key); }

CONTROLLER_IMPL_RESERVE_INT(ReserveField1, snapmodel::extfields::kReserveField1)
CONTROLLER_IMPL_RESERVE_INT(ReserveField2, snapmodel::extfields::kReserveField2)
CONTROLLER_IMPL_RESERVE_INT(ReserveField3, snapmodel::extfields::kReserveField3)
CONTROLLER_IMPL_RESERVE_INT(ReserveField4, snapmodel::extfields::kReserveField4)

#undef CONTROLLER_IMPL_RESERVE_INT

void KPArrayControllerImpl::setReserveFieldStr(const std::string& v) {
    if (m_pDS != nullptr)
        m_pDS->ExtendedFields.setExtendedFieldString(snapmodel::extfields::kReserveFieldStr, v);
}

std::string KPArrayControllerImpl::getReserveFieldStr() const {
    return readString(rec().ExtendedFields, snapmodel::extfields::kReserveFieldStr);
}

void KPArrayControllerImpl::dump(std::string& text, bool nested) const {
    // ClientName and the status record are not part of the text.
    const KPArrayControllerDS& r = rec();
    snapmodel::dump::Writer w;
    w.text("ArrayController >>> ")
        .field("ArrayControllerId", r.ArrayControllerId)
        .field("ControlHostId", r.ControlHostId)
        .field("ClientId", r.ClientId)
        .field("AssocId", r.AssocId)
        .field("AssocType", r.AssocType)
        .field("Options", r.Options)
        .field("Flags", r.Flags)
        .text("\n");
    std::string part;
    r.ExtendedFields.dump(part, true);
    w.text(part);
    if (!nested) w.text("\n");
    text = w.str();
}

void KPArrayControllerImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "EngineInfo"); }

// ---------------------------------------------------- SMArrayControllerInfo

SMArrayControllerInfo::SMArrayControllerInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(true, 0);
}

SMArrayControllerInfo::SMArrayControllerInfo(const SMArrayControllerInfo& other)
    : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(other, true, 0);
}

SMArrayControllerInfo& SMArrayControllerInfo::operator=(const SMArrayControllerInfo& other) {
    copy(other, 0);
    return *this;
}

SMArrayControllerInfo::~SMArrayControllerInfo() { release(); }

void SMArrayControllerInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void SMArrayControllerInfo::init(const SMArrayControllerInfo& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void SMArrayControllerInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void SMArrayControllerInfo::copy(const SMArrayControllerInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

void SMArrayControllerInfo::reset(int) { init(false, 0); }

const KPArrayControllerImpl& SMArrayControllerInfo::impl() const {
    return snapmodel::triple::readable(m_pImpl);
}

#define CONTROLLER_INFO_VALUE(Name, SetType, GetType)                    \
    void SMArrayControllerInfo::set##Name(SetType v) {                   \
        if (m_pImpl != nullptr) m_pImpl->set##Name(v);                   \
    }                                                                    \
    GetType SMArrayControllerInfo::get##Name() const { return impl().get##Name(); }

CONTROLLER_INFO_VALUE(ArrayControllerId, int, int)
CONTROLLER_INFO_VALUE(ControlHostId, int, int)
CONTROLLER_INFO_VALUE(ClientId, int, int)
CONTROLLER_INFO_VALUE(ClientName, const std::string&, const std::string&)
CONTROLLER_INFO_VALUE(AssocId, int, int)
CONTROLLER_INFO_VALUE(AssocType, int, int)
CONTROLLER_INFO_VALUE(Options, int, int)
CONTROLLER_INFO_VALUE(Flags, int, int)
CONTROLLER_INFO_VALUE(StatusCode, const unsigned int&, const unsigned int&)
CONTROLLER_INFO_VALUE(ErrorCode, const int&, const int&)
CONTROLLER_INFO_VALUE(ErrorString, const std::string&, const std::string&)
CONTROLLER_INFO_VALUE(ReserveField1, int, int)
CONTROLLER_INFO_VALUE(ReserveField2, int, int)
CONTROLLER_INFO_VALUE(ReserveField3, int, int)
CONTROLLER_INFO_VALUE(ReserveField4, int, int)
CONTROLLER_INFO_VALUE(ReserveFieldStr, const std::string&, std::string)

#undef CONTROLLER_INFO_VALUE

void SMArrayControllerInfo::dump(std::string& text, bool nested) const {
    impl().dump(text, nested);
}
