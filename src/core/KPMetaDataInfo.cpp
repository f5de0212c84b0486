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
using snapmodel::triple::readInt32;
using snapmodel::triple::readString;

const char* const kExtRelationIDKey = "META_EXT_RELATION_ID";

void dumpRecord(const KPMetaDataDS& r, std::string& text, bool nested) {
    snapmodel::dump::Writer w;
    w.text("MetaData >>> ");
    w.field("MsgVer", r.MsgVer);
    w.field("MetaDataId", r.MetaDataId);
    w.field("MetaDataType", r.MetaDataType);
    w.field("RefType", r.RefType);
    w.field("RefId", r.RefId);
    w.field("PruneFlags", r.PruneFlags);
    // A secret never reaches the log: every <sSMISPwd>...</sSMISPwd> span is
    // masked, whatever the entry's type.
    w.field("MetaData", snapmodel::dump::maskSecrets(r.MetaData));
    w.field("DbOpMode", r.DbOpMode);
    w.field("OriMetaDataId", r.OriMetaDataId);
    w.text("\n");
    std::string scratch;
    r.Status.dump(scratch, true);
    w.text(scratch);
    r.ExtendedFields.dump(scratch, true);
    w.text(scratch);
    if (!nested) w.text("\n");
    text = w.str();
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

void KPMetaDataDS::init(int unused) {
#define KP_METADATA_INIT(T, N) snapmodel::triple::clear(N);
    KP_METADATA_FIELDS(KP_METADATA_INIT)
#undef KP_METADATA_INIT
    Status.init(unused);
    ExtendedFields.init(unused);
}

void KPMetaDataDS::copy(const KPMetaDataDS& other, int) {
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

void KPMetaDataImpl::reset(int) { init(false, 0); }

#define KP_METADATA_IMPL_ACCESSORS(T, N)                                   \
    void KPMetaDataImpl::set##N(const T& value) {                          \
        if (m_pDS != nullptr) m_pDS->N = value;                        \
    }                                                                 \
    const T& KPMetaDataImpl::get##N() const { return readable(m_pDS).N; }
KP_METADATA_FIELDS(KP_METADATA_IMPL_ACCESSORS)
#undef KP_METADATA_IMPL_ACCESSORS

const unsigned int& KPMetaDataImpl::getStatusCode() const { return readable(m_pDS).Status.StatusCode; }
void KPMetaDataImpl::setStatusCode(const unsigned int& value) {
    if (m_pDS != nullptr) m_pDS->Status.StatusCode = value;
}
const int& KPMetaDataImpl::getErrorCode() const { return readable(m_pDS).Status.ErrorCode; }
void KPMetaDataImpl::setErrorCode(const int& value) {
    if (m_pDS != nullptr) m_pDS->Status.ErrorCode = value;
}
const std::string& KPMetaDataImpl::getErrorString() const { return readable(m_pDS).Status.ErrorString; }
void KPMetaDataImpl::setErrorString(const std::string& value) {
    if (m_pDS != nullptr) m_pDS->Status.ErrorString = value;
}
void KPMetaDataImpl::resetStatusAndError() {
    if (m_pDS != nullptr) m_pDS->Status.reset();
}

const KPStatusDS& KPMetaDataImpl::getStatusObj() const { return readable(m_pDS).Status; }
void KPMetaDataImpl::setStatusObj(const KPStatusDS& status) {
    if (m_pDS != nullptr) m_pDS->Status = status;
}
const KPExtendedFieldsDS& KPMetaDataImpl::getExtdFieldsObj() const { return readable(m_pDS).ExtendedFields; }
void KPMetaDataImpl::setExtdFieldsObj(const KPExtendedFieldsDS& fields) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields = fields;
}

void KPMetaDataImpl::setExtRelationID(const std::string& value) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldString(kExtRelationIDKey, value);
}
std::string KPMetaDataImpl::getExtRelationID() const { return readString(m_pDS, kExtRelationIDKey); }

#define KP_METADATA_RESERVE_INT(I, KEY)                                                     \
    void KPMetaDataImpl::setReserveField##I(int value) {                                   \
        if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt32(KEY, value); \
    }                                                                                 \
    int KPMetaDataImpl::getReserveField##I() const { return readInt32(m_pDS, KEY); }
KP_METADATA_RESERVE_INT(1, snapmodel::extfields::kReserveField1)
KP_METADATA_RESERVE_INT(2, snapmodel::extfields::kReserveField2)
KP_METADATA_RESERVE_INT(3, snapmodel::extfields::kReserveField3)
KP_METADATA_RESERVE_INT(4, snapmodel::extfields::kReserveField4)
#undef KP_METADATA_RESERVE_INT
void KPMetaDataImpl::setReserveFieldStr(const std::string& value) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldString(snapmodel::extfields::kReserveFieldStr, value);
}
std::string KPMetaDataImpl::getReserveFieldStr() const { return readString(m_pDS, snapmodel::extfields::kReserveFieldStr); }

void KPMetaDataImpl::dump(std::string& text, bool nested) const { dumpRecord(readable(m_pDS), text, nested); }

void KPMetaDataImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "MetaDataInfo"); }

// ---------------------------------------------------------------- facade

KPMetaDataInfo::KPMetaDataInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

KPMetaDataInfo::KPMetaDataInfo(const KPMetaDataInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(other, true, 0); }

KPMetaDataInfo& KPMetaDataInfo::operator=(const KPMetaDataInfo& other) {
    copy(other, 0);
    return *this;
}

KPMetaDataInfo::~KPMetaDataInfo() { release(); }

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

#define KP_METADATA_INFO_ACCESSORS(T, N)                      \
    void KPMetaDataInfo::set##N(const T& value) {             \
        if (m_pImpl != nullptr) m_pImpl->set##N(value);   \
    }                                                    \
    const T& KPMetaDataInfo::get##N() const { return readable(m_pImpl).get##N(); }
KP_METADATA_FIELDS(KP_METADATA_INFO_ACCESSORS)
KP_METADATA_INFO_ACCESSORS(unsigned int, StatusCode)
KP_METADATA_INFO_ACCESSORS(int, ErrorCode)
KP_METADATA_INFO_ACCESSORS(std::string, ErrorString)
#undef KP_METADATA_INFO_ACCESSORS

void KPMetaDataInfo::resetStatusAndError() {
    if (m_pImpl != nullptr) m_pImpl->resetStatusAndError();
}

#define KP_METADATA_INFO_VALUE(T, N, ARG)                     \
    void KPMetaDataInfo::set##N(ARG value) {                  \
        if (m_pImpl != nullptr) m_pImpl->set##N(value);   \
    }                                                    \
    T KPMetaDataInfo::get##N() const { return readable(m_pImpl).get##N(); }
KP_METADATA_INFO_VALUE(std::string, ExtRelationID, const std::string&)
KP_METADATA_INFO_VALUE(int, ReserveField1, int)
KP_METADATA_INFO_VALUE(int, ReserveField2, int)
KP_METADATA_INFO_VALUE(int, ReserveField3, int)
KP_METADATA_INFO_VALUE(int, ReserveField4, int)
KP_METADATA_INFO_VALUE(std::string, ReserveFieldStr, const std::string&)
#undef KP_METADATA_INFO_VALUE

void KPMetaDataInfo::dump(std::string& text, bool nested) const { readable(m_pImpl).dump(text, nested); }

void KPMetaDataInfo::dump(bool on) const { readable(m_pImpl).dump(on); }
