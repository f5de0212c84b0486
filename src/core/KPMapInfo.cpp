/*
 * Defines the map record in three layers. KPMapDS holds the plain fields. KPMapImpl reaches one
 * through m_pDS and m_pDSAlias and supplies accessors, and KPMapInfo fronts an impl through
 * m_pImpl and m_pImplAlias and forwards to it. KP_MAP_FIELDS is expanded for clearing, copying,
 * dumping and both layers' accessors, so a field added there reaches each of them. MountMapId has
 * no field of its own; it lives in the record's extended fields as an Int32 under kMountMapIdKey.
 */
#include "snapmodel/core/KPMapInfo.h"

#include <string>

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

// The record's fields in declaration order: type and name.
#define KP_MAP_FIELDS(X) \
    X(unsigned int, MsgVer) \
    X(int, MapId) \
    X(int, VolumeId) \
    X(int, SnapId) \
    X(int, MetaDataId) \
    X(long, GroupId) \
    X(unsigned int, PruneFlags) \
    X(unsigned int, DbOpMode) \
    X(unsigned long, Flags) \
    X(unsigned int, GroupType) \
    X(int, OriMapId) \
    X(int, OriVolumeId) \
    X(int, OriSnapId) \
    X(int, OriMetaDataId)

namespace {

using snapmodel::triple::readable;

const char* const kMountMapIdKey = "MAP_MOUNT_MAP_ID";

// Prints every listed field as name and value in list order, then a newline, then the extended
// fields nested and unmasked. An extra newline follows when nested is false, and text receives the
// writer's contents.
void dumpRecord(const KPMapDS& r, std::string& text, bool nested) {
    snapmodel::dump::Writer w;
    w.text("Map >>> ");
#define KP_MAP_DUMP(T, N) w.field(#N, r.N);
    KP_MAP_FIELDS(KP_MAP_DUMP)
#undef KP_MAP_DUMP
    w.text("\n");
    snapmodel::dump::appendExtendedFields(w.buffer(), r.ExtendedFields, true, false);
    if (!nested) w.text("\n");
    w.moveTo(text);
}

}  // namespace

// ---------------------------------------------------------------- record

KPMapDS::KPMapDS() { init(0); }

KPMapDS::KPMapDS(const KPMapDS& other) { copy(other, 0); }

KPMapDS& KPMapDS::operator=(const KPMapDS& other) {
    copy(other, 0);
    return *this;
}

KPMapDS::~KPMapDS() {}

// Every listed field is cleared through triple::clear. ExtendedFields, which is outside the list,
// is emptied separately.
void KPMapDS::init(int unused) {
#define KP_MAP_INIT(T, N) snapmodel::triple::clear(N);
    KP_MAP_FIELDS(KP_MAP_INIT)
#undef KP_MAP_INIT
    ExtendedFields.init(unused);
}

void KPMapDS::copy(const KPMapDS& other, int) {
    // Self-copy returns early. ExtendedFields is assigned by hand after the listed fields because
    // the list does not include it.
    if (&other == this) return;
#define KP_MAP_COPY(T, N) N = other.N;
    KP_MAP_FIELDS(KP_MAP_COPY)
#undef KP_MAP_COPY
    ExtendedFields = other.ExtendedFields;
}

void KPMapDS::reset(int) { init(0); }

// ---------------------------------------------------------------- logic

KPMapImpl::KPMapImpl() : m_pDS(nullptr), m_pDSAlias(nullptr) { init(true, 0); }

// Both pointers start null so the helper begins from an empty pair before taking from other.
KPMapImpl::KPMapImpl(const KPMapImpl& other) : m_pDS(nullptr), m_pDSAlias(nullptr) { init(other, true, 0); }

KPMapImpl& KPMapImpl::operator=(const KPMapImpl& other) {
    copy(other, 0);
    return *this;
}

KPMapImpl::~KPMapImpl() { release(); }

void KPMapImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPMapImpl::init(const KPMapImpl& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

void KPMapImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPMapImpl::copy(const KPMapImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
}

// Reset passes allocate as false, where the default constructor passes true.
void KPMapImpl::reset(int) { init(false, 0); }

#define KP_MAP_IMPL_FIELD(T, N) SNAPMODEL_LOGIC_FIELD(KPMapImpl, T, N)
KP_MAP_FIELDS(KP_MAP_IMPL_FIELD)
#undef KP_MAP_IMPL_FIELD
SNAPMODEL_LOGIC_EXTD_FIELDS_OBJ(KPMapImpl)
SNAPMODEL_LOGIC_EXT_INT32(KPMapImpl, MountMapId, const int&, kMountMapIdKey)
SNAPMODEL_LOGIC_RESERVE_FIELDS(KPMapImpl)

void KPMapImpl::dump(std::string& text, bool nested) const { dumpRecord(readable(m_pDS), text, nested); }

// Goes through triple::logDump with the label "MapInfo".
void KPMapImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "MapInfo"); }

// ---------------------------------------------------------------- facade

KPMapInfo::KPMapInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

KPMapInfo::KPMapInfo(const KPMapInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(other, true, 0); }

KPMapInfo& KPMapInfo::operator=(const KPMapInfo& other) {
    copy(other, 0);
    return *this;
}

KPMapInfo::~KPMapInfo() { release(); }

SNAPMODEL_FACADE_MOVES(KPMapInfo, KPMapImpl)

void KPMapInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPMapInfo::init(const KPMapInfo& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPMapInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPMapInfo::copy(const KPMapInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

// Like the impl, reset passes allocate as false.
void KPMapInfo::reset(int) { init(false, 0); }

#define KP_MAP_INFO_FIELD(T, N) SNAPMODEL_FACADE_FIELD(KPMapInfo, T, N)
KP_MAP_FIELDS(KP_MAP_INFO_FIELD)
#undef KP_MAP_INFO_FIELD
SNAPMODEL_FACADE_FORWARD(KPMapInfo, int, MountMapId, const int&)
SNAPMODEL_FACADE_RESERVE_FIELDS(KPMapInfo)

void KPMapInfo::dump(std::string& text, bool nested) const { readable(m_pImpl).dump(text, nested); }

void KPMapInfo::dump(bool on) const { readable(m_pImpl).dump(on); }
