/*
 * Models an array controller in three layers: KPArrayControllerDS is the plain record of ids,
 * client name, status and extended fields; KPArrayControllerImpl holds a pointer to such a record
 * and exposes it through accessors and dump; SMArrayControllerInfo holds a pointer to an Impl and
 * forwards its accessors and dump to it. Both pointer-holding classes null their two pointers in
 * the initializer list before init runs, and their destructors call release. Allocation, copying,
 * release and reading go through the shared helpers in the triple namespace, so the two wrapper
 * classes follow one pattern.
 */
#include "snapmodel/entities/SMArrayControllerInfo.h"

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

// ------------------------------------------------------ KPArrayControllerDS

KPArrayControllerDS::KPArrayControllerDS() { init(0); }

KPArrayControllerDS::KPArrayControllerDS(const KPArrayControllerDS& other) { copy(other, 0); }

KPArrayControllerDS& KPArrayControllerDS::operator=(const KPArrayControllerDS& other) {
    copy(other, 0);
    return *this;
}

KPArrayControllerDS::~KPArrayControllerDS() = default;

// Sets every id and flag to zero, empties the client name and reinitialises the status and
// extended-field records; the constructor and reset both come through here.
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

// Copies every member, ClientName, Status and ExtendedFields included; copying onto itself returns
// at once.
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

// The copy constructor builds from other through the init helper, while assignment below goes
// through copy into the record already held.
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

// Reinitialises through the same helper as the constructor, but with allocate passed as false.
void KPArrayControllerImpl::reset(int) { init(false, 0); }

// All getters read through this accessor rather than dereferencing m_pDS directly; the setters
// instead test m_pDS themselves.
const KPArrayControllerDS& KPArrayControllerImpl::rec() const {
    return snapmodel::triple::readable(m_pDS);
}

// The ids are held unsigned and passed as int; the bits cross unchanged.
#define CONTROLLER_IMPL_ID(Name)                                                 \
    void KPArrayControllerImpl::set##Name(int v) {                               \
        if (m_pDS != nullptr) m_pDS->Name = static_cast<unsigned int>(v);        \
    }                                                                            \
    int KPArrayControllerImpl::get##Name() const { return static_cast<int>(rec().Name); }

// Each expansion defines a setter that writes only when a record is held, doing nothing otherwise,
// and a getter that reads through rec(); with a 32-bit unsigned int, setting -1 stores 4294967295
// and the getter gives -1 back.
CONTROLLER_IMPL_ID(ArrayControllerId)
CONTROLLER_IMPL_ID(ControlHostId)
CONTROLLER_IMPL_ID(ClientId)
CONTROLLER_IMPL_ID(AssocId)
CONTROLLER_IMPL_ID(AssocType)
CONTROLLER_IMPL_ID(Options)
CONTROLLER_IMPL_ID(Flags)

#undef CONTROLLER_IMPL_ID

SNAPMODEL_LOGIC_FIELD(KPArrayControllerImpl, std::string, ClientName)
SNAPMODEL_LOGIC_EXTD_FIELDS_OBJ(KPArrayControllerImpl)
SNAPMODEL_LOGIC_STATUS(KPArrayControllerImpl)
SNAPMODEL_LOGIC_RESERVE_FIELDS(KPArrayControllerImpl)

void KPArrayControllerImpl::dump(std::string& text, bool nested) const {
    // ClientName and the status record are not part of the text.
    const KPArrayControllerDS& r = rec();
    // Each of the seven ids is written as a named field on one header line, followed by the
    // extended fields as nested text; nested false adds a closing newline, and text is overwritten
    // with the result.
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
    // Same two-pointer pattern as KPArrayControllerImpl one level up: the pointers start null and
    // the helper fills them.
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

// The ids, AssocType, Options and Flags forward to the Impl's int accessors; ClientName, the
// status values and the reserve fields go through the field macros instead.
SNAPMODEL_FACADE_FORWARD(SMArrayControllerInfo, int, ArrayControllerId, int)
SNAPMODEL_FACADE_FORWARD(SMArrayControllerInfo, int, ControlHostId, int)
SNAPMODEL_FACADE_FORWARD(SMArrayControllerInfo, int, ClientId, int)
SNAPMODEL_FACADE_FIELD(SMArrayControllerInfo, std::string, ClientName)
SNAPMODEL_FACADE_FORWARD(SMArrayControllerInfo, int, AssocId, int)
SNAPMODEL_FACADE_FORWARD(SMArrayControllerInfo, int, AssocType, int)
SNAPMODEL_FACADE_FORWARD(SMArrayControllerInfo, int, Options, int)
SNAPMODEL_FACADE_FORWARD(SMArrayControllerInfo, int, Flags, int)
SNAPMODEL_FACADE_FIELD(SMArrayControllerInfo, unsigned int, StatusCode)
SNAPMODEL_FACADE_FIELD(SMArrayControllerInfo, int, ErrorCode)
SNAPMODEL_FACADE_FIELD(SMArrayControllerInfo, std::string, ErrorString)
SNAPMODEL_FACADE_RESERVE_FIELDS(SMArrayControllerInfo)

void SMArrayControllerInfo::dump(std::string& text, bool nested) const {
    // Produces exactly the Impl's text, so the facade adds no header of its own.
    impl().dump(text, nested);
}
