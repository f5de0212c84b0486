#include "snapmodel/entities/KPTestCloneInfo.h"

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

using snapmodel::triple::readInt32;
using snapmodel::triple::readString;

// ------------------------------------------------------------ KPTestCloneDS

KPTestCloneDS::KPTestCloneDS() { init(0); }

KPTestCloneDS::KPTestCloneDS(const KPTestCloneDS& other) { copy(other, 0); }

KPTestCloneDS& KPTestCloneDS::operator=(const KPTestCloneDS& other) {
    copy(other, 0);
    return *this;
}

KPTestCloneDS::~KPTestCloneDS() = default;

void KPTestCloneDS::init(int unused) {
    UserId = 0;
    Id = 0;
    OpJobId = 0;
    SourceClientId = 0;
    SourceInstanceId = 0;
    SourceSubClientId = 0;
    TargetClientId = 0;
    TargetInstanceId = 0;
    TargetSubClientId = 0;
    ParentJobId = 0;
    SrcEntityType = 0;
    SourceEntityName.clear();
    TgtEntityType = 0;
    TargetEntityName.clear();
    CreateTime = 0;
    DeleteTime = 0;
    ModifyTime = 0;
    LastAlertTime = 0;
    OpStatus = 0;
    ReasonCode = 0;
    StatusMsg.clear();
    ParentId = 0;
    Flags = 0;
    Status.init(unused);
    ExtendedFields.init(unused);
}

void KPTestCloneDS::copy(const KPTestCloneDS& other, int) {
    if (&other == this) return;
    UserId = other.UserId;
    Id = other.Id;
    OpJobId = other.OpJobId;
    SourceClientId = other.SourceClientId;
    SourceInstanceId = other.SourceInstanceId;
    SourceSubClientId = other.SourceSubClientId;
    TargetClientId = other.TargetClientId;
    TargetInstanceId = other.TargetInstanceId;
    TargetSubClientId = other.TargetSubClientId;
    ParentJobId = other.ParentJobId;
    SrcEntityType = other.SrcEntityType;
    SourceEntityName = other.SourceEntityName;
    TgtEntityType = other.TgtEntityType;
    TargetEntityName = other.TargetEntityName;
    CreateTime = other.CreateTime;
    DeleteTime = other.DeleteTime;
    ModifyTime = other.ModifyTime;
    LastAlertTime = other.LastAlertTime;
    OpStatus = other.OpStatus;
    ReasonCode = other.ReasonCode;
    StatusMsg = other.StatusMsg;
    ParentId = other.ParentId;
    Flags = other.Flags;
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
}

void KPTestCloneDS::reset(int) { init(0); }

// ---------------------------------------------------------- KPTestCloneImpl

KPTestCloneImpl::KPTestCloneImpl() : m_pDS(nullptr), m_pDSAlias(nullptr) { init(true, 0); }

KPTestCloneImpl::KPTestCloneImpl(const KPTestCloneImpl& other)
    : m_pDS(nullptr), m_pDSAlias(nullptr) {
    init(other, true, 0);
}

KPTestCloneImpl& KPTestCloneImpl::operator=(const KPTestCloneImpl& other) {
    copy(other, 0);
    return *this;
}

KPTestCloneImpl::~KPTestCloneImpl() { release(); }

void KPTestCloneImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPTestCloneImpl::init(const KPTestCloneImpl& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

void KPTestCloneImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPTestCloneImpl::copy(const KPTestCloneImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
}

void KPTestCloneImpl::reset(int) { init(false, 0); }

const KPTestCloneDS& KPTestCloneImpl::rec() const {
    return snapmodel::triple::readable(m_pDS);
}

#define TESTCLONE_IMPL_FIELD(Name, Member, Type)                           \
    void KPTestCloneImpl::set##Name(const Type& v) {                       \
        if (m_pDS != nullptr) m_pDS->Member = v;                           \
    }                                                                      \
    const Type& KPTestCloneImpl::get##Name() const { return rec().Member; }

TESTCLONE_IMPL_FIELD(UserId, UserId, unsigned int)
TESTCLONE_IMPL_FIELD(Id, Id, long)
TESTCLONE_IMPL_FIELD(OpJobId, OpJobId, long)
TESTCLONE_IMPL_FIELD(SourceClientId, SourceClientId, unsigned int)
TESTCLONE_IMPL_FIELD(SourceInstanceId, SourceInstanceId, unsigned int)
TESTCLONE_IMPL_FIELD(SourceSubClientId, SourceSubClientId, unsigned int)
TESTCLONE_IMPL_FIELD(TargetClientId, TargetClientId, unsigned int)
TESTCLONE_IMPL_FIELD(TargetInstanceId, TargetInstanceId, unsigned int)
TESTCLONE_IMPL_FIELD(TargetSubClientId, TargetSubClientId, unsigned int)
TESTCLONE_IMPL_FIELD(ParentJobId, ParentJobId, long)
TESTCLONE_IMPL_FIELD(SrcEntityType, SrcEntityType, long)
TESTCLONE_IMPL_FIELD(SourceEntityName, SourceEntityName, std::string)
TESTCLONE_IMPL_FIELD(TgtEntityType, TgtEntityType, long)
TESTCLONE_IMPL_FIELD(TargetEntityName, TargetEntityName, std::string)
TESTCLONE_IMPL_FIELD(CreateTime, CreateTime, unsigned int)
TESTCLONE_IMPL_FIELD(DeleteTime, DeleteTime, unsigned int)
TESTCLONE_IMPL_FIELD(ModifyTime, ModifyTime, unsigned int)
TESTCLONE_IMPL_FIELD(LastAlertTime, LastAlertTime, unsigned int)
TESTCLONE_IMPL_FIELD(OpStatus, OpStatus, unsigned int)
TESTCLONE_IMPL_FIELD(ReasonCode, ReasonCode, unsigned int)
TESTCLONE_IMPL_FIELD(StatusMsg, StatusMsg, std::string)
TESTCLONE_IMPL_FIELD(ParentId, ParentId, long)
TESTCLONE_IMPL_FIELD(Flags, Flags, unsigned long)
TESTCLONE_IMPL_FIELD(StatusCode, Status.StatusCode, unsigned int)
TESTCLONE_IMPL_FIELD(ErrorCode, Status.ErrorCode, int)
TESTCLONE_IMPL_FIELD(ErrorString, Status.ErrorString, std::string)
TESTCLONE_IMPL_FIELD(StatusObj, Status, KPStatusDS)
TESTCLONE_IMPL_FIELD(ExtdFieldsObj, ExtendedFields, KPExtendedFieldsDS)

#undef TESTCLONE_IMPL_FIELD

void KPTestCloneImpl::resetStatusAndError() {
    if (m_pDS != nullptr) m_pDS->Status.reset();
}

#define TESTCLONE_IMPL_RESERVE_INT(Name, Key)                                      \
    void KPTestCloneImpl::set##Name(int v) {                                       \
        if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt32(Key, v); \
    }                                                                              \
    int KPTestCloneImpl::get##Name() const { return readInt32(rec().ExtendedFields, Key); }

TESTCLONE_IMPL_RESERVE_INT(ReserveField1, snapmodel::extfields::kReserveField1)
TESTCLONE_IMPL_RESERVE_INT(ReserveField2, snapmodel::extfields::kReserveField2)
TESTCLONE_IMPL_RESERVE_INT(ReserveField3, snapmodel::extfields::kReserveField3)
TESTCLONE_IMPL_RESERVE_INT(ReserveField4, snapmodel::extfields::kReserveField4)

#undef TESTCLONE_IMPL_RESERVE_INT

void KPTestCloneImpl::setReserveFieldStr(const std::string& v) {
    if (m_pDS != nullptr)
        m_pDS->ExtendedFields.setExtendedFieldString(snapmodel::extfields::kReserveFieldStr, v);
}

std::string KPTestCloneImpl::getReserveFieldStr() const {
    return readString(rec().ExtendedFields, snapmodel::extfields::kReserveFieldStr);
}

void KPTestCloneImpl::dump(std::string& text, bool nested) const {
    // UserId leads the record but closes the item list.
    const KPTestCloneDS& r = rec();
    snapmodel::dump::Writer w;
    w.text("TestClone >>> ")
        .field("Id", r.Id)
        .field("OpJobId", r.OpJobId)
        .field("SourceClientId", r.SourceClientId)
        .field("SourceInstanceId", r.SourceInstanceId)
        .field("SourceSubClientId", r.SourceSubClientId)
        .field("TargetClientId", r.TargetClientId)
        .field("TargetInstanceId", r.TargetInstanceId)
        .field("TargetSubClientId", r.TargetSubClientId)
        .field("ParentJobId", r.ParentJobId)
        .field("SrcEntityType", r.SrcEntityType)
        .field("SourceEntityName", r.SourceEntityName)
        .field("TgtEntityType", r.TgtEntityType)
        .field("TargetEntityName", r.TargetEntityName)
        .field("CreateTime", r.CreateTime)
        .field("DeleteTime", r.DeleteTime)
        .field("ModifyTime", r.ModifyTime)
        .field("LastAlertTime", r.LastAlertTime)
        .field("OpStatus", r.OpStatus)
        .field("ReasonCode", r.ReasonCode)
        .field("StatusMsg", r.StatusMsg)
        .field("ParentId", r.ParentId)
        .field("Flags", r.Flags)
        .field("UserId", r.UserId)
        .text("\n");
    std::string part;
    r.Status.dump(part, true);
    w.text(part);
    r.ExtendedFields.dump(part, true);
    w.text(part);
    if (!nested) w.text("\n");
    text = w.str();
}

void KPTestCloneImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "EngineInfo"); }

// ---------------------------------------------------------- KPTestCloneInfo

KPTestCloneInfo::KPTestCloneInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

KPTestCloneInfo::KPTestCloneInfo(const KPTestCloneInfo& other)
    : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(other, true, 0);
}

KPTestCloneInfo& KPTestCloneInfo::operator=(const KPTestCloneInfo& other) {
    copy(other, 0);
    return *this;
}

KPTestCloneInfo::~KPTestCloneInfo() { release(); }

void KPTestCloneInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPTestCloneInfo::init(const KPTestCloneInfo& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPTestCloneInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPTestCloneInfo::copy(const KPTestCloneInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

void KPTestCloneInfo::reset(int) { init(false, 0); }

const KPTestCloneImpl& KPTestCloneInfo::impl() const {
    return snapmodel::triple::readable(m_pImpl);
}

#define TESTCLONE_INFO_FIELD(Name, Type)                                 \
    void KPTestCloneInfo::set##Name(const Type& v) {                     \
        if (m_pImpl != nullptr) m_pImpl->set##Name(v);                   \
    }                                                                    \
    const Type& KPTestCloneInfo::get##Name() const { return impl().get##Name(); }

#define TESTCLONE_INFO_VALUE(Name, SetType, GetType)                     \
    void KPTestCloneInfo::set##Name(SetType v) {                         \
        if (m_pImpl != nullptr) m_pImpl->set##Name(v);                   \
    }                                                                    \
    GetType KPTestCloneInfo::get##Name() const { return impl().get##Name(); }

TESTCLONE_INFO_FIELD(UserId, unsigned int)
TESTCLONE_INFO_FIELD(Id, long)
TESTCLONE_INFO_FIELD(OpJobId, long)
TESTCLONE_INFO_FIELD(SourceClientId, unsigned int)
TESTCLONE_INFO_FIELD(SourceInstanceId, unsigned int)
TESTCLONE_INFO_FIELD(SourceSubClientId, unsigned int)
TESTCLONE_INFO_FIELD(TargetClientId, unsigned int)
TESTCLONE_INFO_FIELD(TargetInstanceId, unsigned int)
TESTCLONE_INFO_FIELD(TargetSubClientId, unsigned int)
TESTCLONE_INFO_FIELD(ParentJobId, long)
TESTCLONE_INFO_FIELD(SrcEntityType, long)
TESTCLONE_INFO_FIELD(SourceEntityName, std::string)
TESTCLONE_INFO_FIELD(TgtEntityType, long)
TESTCLONE_INFO_FIELD(TargetEntityName, std::string)
TESTCLONE_INFO_FIELD(CreateTime, unsigned int)
TESTCLONE_INFO_FIELD(DeleteTime, unsigned int)
TESTCLONE_INFO_FIELD(ModifyTime, unsigned int)
TESTCLONE_INFO_FIELD(LastAlertTime, unsigned int)
TESTCLONE_INFO_FIELD(OpStatus, unsigned int)
TESTCLONE_INFO_FIELD(ReasonCode, unsigned int)
TESTCLONE_INFO_FIELD(StatusMsg, std::string)
TESTCLONE_INFO_FIELD(ParentId, long)
TESTCLONE_INFO_FIELD(Flags, unsigned long)
TESTCLONE_INFO_FIELD(StatusCode, unsigned int)
TESTCLONE_INFO_FIELD(ErrorCode, int)
TESTCLONE_INFO_FIELD(ErrorString, std::string)

TESTCLONE_INFO_VALUE(ReserveField1, int, int)
TESTCLONE_INFO_VALUE(ReserveField2, int, int)
TESTCLONE_INFO_VALUE(ReserveField3, int, int)
TESTCLONE_INFO_VALUE(ReserveField4, int, int)
TESTCLONE_INFO_VALUE(ReserveFieldStr, const std::string&, std::string)

#undef TESTCLONE_INFO_FIELD
#undef TESTCLONE_INFO_VALUE

void KPTestCloneInfo::dump(std::string& text, bool nested) const { impl().dump(text, nested); }
