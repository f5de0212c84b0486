/*
 * Models a test clone record in three layers: source and target client, instance, subclient and
 * entity data, job and parent ids, times, an op status and flags. KPTestCloneDS holds the fields
 * with Status and ExtendedFields stores, KPTestCloneImpl reaches it through m_pDS and m_pDSAlias,
 * and KPTestCloneInfo reaches the implementation through m_pImpl and m_pImplAlias. At both outer
 * layers, lifetime and copying use the snapmodel::triple helpers, with allocate true from
 * constructors and false from reset(). The facade offers field accessors and a const text dump
 * that forwards through impl().
 */
#include "snapmodel/entities/KPTestCloneInfo.h"

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

// ------------------------------------------------------------ KPTestCloneDS

KPTestCloneDS::KPTestCloneDS() { init(0); }

// copy() assigns every field that init() sets, so the copy constructor does not need init() first.
KPTestCloneDS::KPTestCloneDS(const KPTestCloneDS& other) { copy(other, 0); }

KPTestCloneDS& KPTestCloneDS::operator=(const KPTestCloneDS& other) {
    copy(other, 0);
    return *this;
}

KPTestCloneDS::~KPTestCloneDS() = default;

// Every plain field goes to zero or empty. The argument is used only by the two nested stores'
// init.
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
    // Returns early on self-assignment, so the nested stores are never assigned to themselves.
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
    // The two nested stores are copied last, each with its own assignment operator.
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
}

// Ignores its argument and does exactly what construction does.
void KPTestCloneDS::reset(int) { init(0); }

// ---------------------------------------------------------- KPTestCloneImpl

KPTestCloneImpl::KPTestCloneImpl() : m_pDS(nullptr), m_pDSAlias(nullptr) { init(true, 0); }

// Both pointers start null before initRecordFrom builds the record from other's m_pDS with
// allocate true.
KPTestCloneImpl::KPTestCloneImpl(const KPTestCloneImpl& other)
    : m_pDS(nullptr), m_pDSAlias(nullptr) {
    init(other, true, 0);
}

// Copies other's record into the one already held, through copyRecord.
KPTestCloneImpl& KPTestCloneImpl::operator=(const KPTestCloneImpl& other) {
    copy(other, 0);
    return *this;
}

KPTestCloneImpl::~KPTestCloneImpl() { release(); }

// allocate is true from the constructor and false from reset().
void KPTestCloneImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPTestCloneImpl::init(const KPTestCloneImpl& other, bool allocate, int unused) {
    // Self-initialisation is skipped.
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

void KPTestCloneImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPTestCloneImpl::copy(const KPTestCloneImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
}

// Ignores its argument and re-runs init with allocate false.
void KPTestCloneImpl::reset(int) { init(false, 0); }

// The const dump reads fields through this and does not test m_pDS itself.
const KPTestCloneDS& KPTestCloneImpl::rec() const {
    return snapmodel::triple::readable(m_pDS);
}

// One macro line for each record field, in init() order, followed by status, status object,
// extended-field store and reserve-field macros.
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, UserId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, long, Id)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, long, OpJobId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, SourceClientId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, SourceInstanceId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, SourceSubClientId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, TargetClientId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, TargetInstanceId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, TargetSubClientId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, long, ParentJobId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, long, SrcEntityType)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, std::string, SourceEntityName)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, long, TgtEntityType)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, std::string, TargetEntityName)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, CreateTime)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, DeleteTime)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, ModifyTime)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, LastAlertTime)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, OpStatus)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned int, ReasonCode)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, std::string, StatusMsg)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, long, ParentId)
SNAPMODEL_LOGIC_FIELD(KPTestCloneImpl, unsigned long, Flags)
SNAPMODEL_LOGIC_STATUS(KPTestCloneImpl)
SNAPMODEL_LOGIC_STATUS_OBJ(KPTestCloneImpl)
SNAPMODEL_LOGIC_EXTD_FIELDS_OBJ(KPTestCloneImpl)
SNAPMODEL_LOGIC_RESERVE_FIELDS(KPTestCloneImpl)

void KPTestCloneImpl::dump(std::string& text, bool nested) const {
    // UserId leads the record but closes the item list.
    const KPTestCloneDS& r = rec();
    // Fields are written from Id to Flags in record order, then UserId, and the line ends in a
    // newline before the stores' text.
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
    // part is reused for the Status dump and then the ExtendedFields dump; unlike the array dump,
    // there is no Configs store here.
    std::string part;
    r.Status.dump(part, true);
    w.text(part);
    r.ExtendedFields.dump(part, true);
    w.text(part);
    // Only a standalone dump gets this closing newline; a nested dump ends right after the
    // extended-field text.
    if (!nested) w.text("\n");
    text = w.str();
}

// Const, like the text dump it relies on, so it can be called through a const implementation.
void KPTestCloneImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "EngineInfo"); }

// ---------------------------------------------------------- KPTestCloneInfo

KPTestCloneInfo::KPTestCloneInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

// Both pointers start null before initLogicFrom builds the implementation from other's, with
// allocate true.
KPTestCloneInfo::KPTestCloneInfo(const KPTestCloneInfo& other)
    : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(other, true, 0);
}

// Copies other's implementation into the one already held, through copyLogic.
KPTestCloneInfo& KPTestCloneInfo::operator=(const KPTestCloneInfo& other) {
    copy(other, 0);
    return *this;
}

KPTestCloneInfo::~KPTestCloneInfo() { release(); }

// allocate is true from the constructor and false from reset().
void KPTestCloneInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPTestCloneInfo::init(const KPTestCloneInfo& other, bool allocate, int unused) {
    // Self-initialisation is skipped.
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPTestCloneInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPTestCloneInfo::copy(const KPTestCloneInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

// Ignores its argument and re-runs init with allocate false.
void KPTestCloneInfo::reset(int) { init(false, 0); }

// The const text dump goes through this, so it does not test m_pImpl itself.
const KPTestCloneImpl& KPTestCloneInfo::impl() const {
    return snapmodel::triple::readable(m_pImpl);
}

// One macro line for each record field in KPTestCloneImpl order. The status parts follow as three
// separate fields, StatusCode, ErrorCode and ErrorString.
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, UserId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, long, Id)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, long, OpJobId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, SourceClientId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, SourceInstanceId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, SourceSubClientId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, TargetClientId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, TargetInstanceId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, TargetSubClientId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, long, ParentJobId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, long, SrcEntityType)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, std::string, SourceEntityName)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, long, TgtEntityType)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, std::string, TargetEntityName)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, CreateTime)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, DeleteTime)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, ModifyTime)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, LastAlertTime)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, OpStatus)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, ReasonCode)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, std::string, StatusMsg)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, long, ParentId)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned long, Flags)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, unsigned int, StatusCode)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, int, ErrorCode)
SNAPMODEL_FACADE_FIELD(KPTestCloneInfo, std::string, ErrorString)

SNAPMODEL_FACADE_RESERVE_FIELDS(KPTestCloneInfo)

void KPTestCloneInfo::dump(std::string& text, bool nested) const { impl().dump(text, nested); }
