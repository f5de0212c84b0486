/*
 * Defines the metadata record in three layers. KPMetaDataDS holds the plain fields plus Status and
 * ExtendedFields. KPMetaDataImpl reaches one through m_pDS and m_pDSAlias, and KPMetaDataInfo
 * fronts an impl and forwards to it. KP_METADATA_FIELDS drives clearing, copying and the accessors
 * of both outer layers, but dumpRecord lists the fields by hand so the MetaData text can be
 * masked. ExtRelationID has no field of its own; it is a string extended field under
 * kExtRelationIDKey.
 */
#include "snapmodel/core/KPMetaDataInfo.h"

#include <string>

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

// The record's fields in declaration order: type and name.
#define KP_METADATA_FIELDS(X) \
    X(unsigned int, MsgVer) \
    X(int, MetaDataId) \
    X(unsigned int, MetaDataType) \
    X(unsigned int, RefType) \
    X(int, RefId) \
    X(unsigned int, PruneFlags) \
    X(std::string, MetaData) \
    X(unsigned int, DbOpMode) \
    X(int, OriMetaDataId)

namespace {

using snapmodel::triple::readable;

const char* const kExtRelationIDKey = "META_EXT_RELATION_ID";

// Unlike init and copy, this does not expand KP_METADATA_FIELDS. A field added to the list prints
// only once it is also added here.
void dumpRecord(const KPMetaDataDS& r, std::string& text, bool nested) {
    snapmodel::dump::Writer w;
    w.text("MetaData >>> ");
    w.field("MsgVer", r.MsgVer);
    w.field("MetaDataId", r.MetaDataId);
    w.field("MetaDataType", r.MetaDataType);
    w.field("RefType", r.RefType);
    w.field("RefId", r.RefId);
    w.field("PruneFlags", r.PruneFlags);
    // A secret never reaches the log: every <sSMISPwd>...</sSMISPwd> span of
    // every text printed (the metadata text and the extended texts, the
    // reserve text among them) is masked, whatever the entry's type.
    w.field("MetaData", snapmodel::dump::maskSecrets(r.MetaData));
    w.field("DbOpMode", r.DbOpMode);
    w.field("OriMetaDataId", r.OriMetaDataId);
    w.text("\n");
    // Status follows the field line, and the extended fields follow Status.
    snapmodel::dump::appendStatus(w.buffer(), r.Status);
    snapmodel::dump::appendExtendedFields(w.buffer(), r.ExtendedFields, true, /*maskTexts=*/true);
    if (!nested) w.text("\n");
    w.moveTo(text);
}

}  // namespace

// ---------------------------------------------------------------- record

KPMetaDataDS::KPMetaDataDS() { init(0); }

KPMetaDataDS::KPMetaDataDS(const KPMetaDataDS& other) { copy(other, 0); }

KPMetaDataDS& KPMetaDataDS::operator=(const KPMetaDataDS& other) {
    copy(other, 0);
    return *this;
}

KPMetaDataDS::~KPMetaDataDS() {}

// The listed fields are cleared first, then Status and ExtendedFields, neither of which is in the
// list.
void KPMetaDataDS::init(int unused) {
#define KP_METADATA_INIT(T, N) snapmodel::triple::clear(N);
    KP_METADATA_FIELDS(KP_METADATA_INIT)
#undef KP_METADATA_INIT
    Status.init(unused);
    ExtendedFields.init(unused);
}

void KPMetaDataDS::copy(const KPMetaDataDS& other, int) {
    // Self-copy returns early. Status and ExtendedFields are assigned by hand after the listed
    // fields.
    if (&other == this) return;
#define KP_METADATA_COPY(T, N) N = other.N;
    KP_METADATA_FIELDS(KP_METADATA_COPY)
#undef KP_METADATA_COPY
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
}

void KPMetaDataDS::reset(int) { init(0); }

// ---------------------------------------------------------------- logic

KPMetaDataImpl::KPMetaDataImpl() : m_pDS(nullptr), m_pDSAlias(nullptr) { init(true, 0); }

// Both pointers start null so the helper begins from an empty pair before taking from other.
KPMetaDataImpl::KPMetaDataImpl(const KPMetaDataImpl& other) : m_pDS(nullptr), m_pDSAlias(nullptr) { init(other, true, 0); }

KPMetaDataImpl& KPMetaDataImpl::operator=(const KPMetaDataImpl& other) {
    copy(other, 0);
    return *this;
}

KPMetaDataImpl::~KPMetaDataImpl() { release(); }

void KPMetaDataImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPMetaDataImpl::init(const KPMetaDataImpl& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

void KPMetaDataImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPMetaDataImpl::copy(const KPMetaDataImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
}

// Reset passes allocate as false, where the default constructor passes true.
void KPMetaDataImpl::reset(int) { init(false, 0); }

#define KP_METADATA_IMPL_FIELD(T, N) SNAPMODEL_LOGIC_FIELD(KPMetaDataImpl, T, N)
KP_METADATA_FIELDS(KP_METADATA_IMPL_FIELD)
#undef KP_METADATA_IMPL_FIELD
SNAPMODEL_LOGIC_STATUS(KPMetaDataImpl)
SNAPMODEL_LOGIC_STATUS_OBJ(KPMetaDataImpl)
SNAPMODEL_LOGIC_EXTD_FIELDS_OBJ(KPMetaDataImpl)
SNAPMODEL_LOGIC_EXT_STRING(KPMetaDataImpl, ExtRelationID, kExtRelationIDKey)
SNAPMODEL_LOGIC_RESERVE_FIELDS(KPMetaDataImpl)

void KPMetaDataImpl::dump(std::string& text, bool nested) const { dumpRecord(readable(m_pDS), text, nested); }

// Goes through triple::logDump with the label "MetaDataInfo".
void KPMetaDataImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "MetaDataInfo"); }

// ---------------------------------------------------------------- facade

KPMetaDataInfo::KPMetaDataInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

// The facade starts with a null impl pair before initLogicFrom takes from other.
KPMetaDataInfo::KPMetaDataInfo(const KPMetaDataInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(other, true, 0); }

KPMetaDataInfo& KPMetaDataInfo::operator=(const KPMetaDataInfo& other) {
    copy(other, 0);
    return *this;
}

KPMetaDataInfo::~KPMetaDataInfo() { release(); }

SNAPMODEL_FACADE_MOVES(KPMetaDataInfo, KPMetaDataImpl)

void KPMetaDataInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPMetaDataInfo::init(const KPMetaDataInfo& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPMetaDataInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPMetaDataInfo::copy(const KPMetaDataInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

void KPMetaDataInfo::reset(int) { init(false, 0); }

#define KP_METADATA_INFO_FIELD(T, N) SNAPMODEL_FACADE_FIELD(KPMetaDataInfo, T, N)
KP_METADATA_FIELDS(KP_METADATA_INFO_FIELD)
#undef KP_METADATA_INFO_FIELD
SNAPMODEL_FACADE_STATUS(KPMetaDataInfo)
SNAPMODEL_FACADE_FORWARD(KPMetaDataInfo, std::string, ExtRelationID, const std::string&)
SNAPMODEL_FACADE_RESERVE_FIELDS(KPMetaDataInfo)

void KPMetaDataInfo::dump(std::string& text, bool nested) const { readable(m_pImpl).dump(text, nested); }

// Both dump forms delegate to the impl, so masking applies to the facade's output too.
void KPMetaDataInfo::dump(bool on) const { readable(m_pImpl).dump(on); }
