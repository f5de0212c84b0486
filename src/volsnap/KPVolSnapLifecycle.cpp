// Request container: record, life cycle, reset and the text dumps.

#include <string>

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"

// ---------------------------------------------------------------------------
// KPVolSnapDS
// ---------------------------------------------------------------------------
KPVolSnapDS::KPVolSnapDS() : MsgVer(0) { init(0); }

// The copy constructor zeroes MsgVer and then lets copy assign every member, so the new record
// matches other field for field.
KPVolSnapDS::KPVolSnapDS(const KPVolSnapDS& other) : MsgVer(0) { copy(other, 0); }

// A self-assignment is caught inside copy, which returns at once when both objects are the same.
KPVolSnapDS& KPVolSnapDS::operator=(const KPVolSnapDS& other) {
    copy(other, 0);
    return *this;
}

KPVolSnapDS::~KPVolSnapDS() {}

// Every list is emptied and MsgVer is set to zero, while the argument is passed unchanged to the
// init of each of the four nested records.
void KPVolSnapDS::init(int unused) {
    MsgVer = 0;
    VolumeList.clear();
    SnapList.clear();
    MetaDataList.clear();
    MapList.clear();
    ArrayList.clear();
    EngineList.clear();
    BasicInfo.init(unused);
    ExtdInfo.init(unused);
    Status.init(unused);
    ExtendedFields.init(unused);
}

// Each member is assigned from other, including the four nested records, so the lists are copied
// together with the records.
void KPVolSnapDS::copy(const KPVolSnapDS& other, int /*unused*/) {
    if (this == &other) return;
    MsgVer = other.MsgVer;
    VolumeList = other.VolumeList;
    SnapList = other.SnapList;
    MetaDataList = other.MetaDataList;
    MapList = other.MapList;
    ArrayList = other.ArrayList;
    EngineList = other.EngineList;
    BasicInfo = other.BasicInfo;
    ExtdInfo = other.ExtdInfo;
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
}

// The argument is ignored; a reset is the same as a fresh init(0).
void KPVolSnapDS::reset(int /*unused*/) { init(0); }

// ---------------------------------------------------------------------------
// KPVolSnapImpl life cycle
// ---------------------------------------------------------------------------
const KPVolSnapDS& KPVolSnapImpl::rd() const { return snapmodel::triple::readable(m_pDS); }

// The record is created only when none exists yet, and the id caches are then marked replaced
// because the lists are new. The kept smallest ids are not forgotten here, because an add only
// appends and addEntity reports each new id back to the cache.
KPVolSnapDS& KPVolSnapImpl::wrForAdd() {
    if (m_pDS == nullptr) {
        snapmodel::triple::createOwned(m_pDS, m_pDSAlias);
        m_ids.replaced();
    }
    return *m_pDS;
}

// Whoever writes may change or remove ids: the kept smallest ids are found
// again on the next add.  That covers the library's own writes only; a
// mutable cursor handed to a caller can write long after this call, so its
// list's cache also watches for it (see the list cursors).
KPVolSnapDS& KPVolSnapImpl::wr() {
    // Forgetting comes before the lazy creation, so even the first write leaves no kept ids
    // behind.
    m_ids.forget();
    return wrForAdd();
}

// The default container allocates its record at once (allocate is true).
KPVolSnapImpl::KPVolSnapImpl() { init(true, 0); }

KPVolSnapImpl::KPVolSnapImpl(const KPVolSnapImpl& other) { init(other, true, 0); }

// Releasing also marks the id caches replaced, so no kept id outlives the record.
KPVolSnapImpl::~KPVolSnapImpl() { release(); }

KPVolSnapImpl& KPVolSnapImpl::operator=(const KPVolSnapImpl& other) {
    copy(other, 0);
    return *this;
}

// The source-snapshot table outlives every initialisation on purpose.
void KPVolSnapImpl::init(bool allocate, int unused) {
    // OwnValues() clears the counters, the app type id, the mount host name and both debug flags,
    // so the next dump(title) reads the debug level again.
    m_ids.replaced();
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
    m_own = OwnValues();
}

void KPVolSnapImpl::init(const KPVolSnapImpl& other, bool allocate, int unused) {
    // When both containers already share one record, nothing changes, m_own included.
    if (m_pDS == other.m_pDS) return;
    m_ids.replaced();
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
    // The counters and debug flags are taken over from other together with the record.
    m_own = other.m_own;
}

void KPVolSnapImpl::release() {
    m_ids.replaced();
    snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias);
}

// An assigned container keeps its own source-snapshot table.
void KPVolSnapImpl::copy(const KPVolSnapImpl& other, int unused) {
    // A container without a record, or one sharing other's record, is left as it is, and its m_own
    // is not copied either.
    if (m_pDS == nullptr || m_pDS == other.m_pDS) return;
    m_ids.replaced();
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
    m_own = other.m_own;
}

void KPVolSnapImpl::reset(int flags) {
    // Flags 0 re-initialises the container without allocating a record; any other value keeps the
    // record and clears only the selected parts.
    if (flags == 0) {
        init(false, 0);
        return;
    }
    // Status and error are cleared on the container and on its volume, snap, metadata and array
    // elements before any bit is looked at.
    resetStatusAndError(true);
    KPVolSnapDS& ds = wr();
    // Bit 0x4 empties the volume list; for example, flags 0x5 clears the volumes and the job id
    // but keeps the snap, volume and engine ids that bit 0x2 would clear.
    if ((flags & 0x4) != 0) {
        ds.VolumeList.clear();
        // The volume cache must drop its kept smallest id, because the list it was taken from is
        // gone.
        m_ids.volumes.replaced();
    }
    if ((flags & 0x1) != 0) ds.BasicInfo.JobId = 0;
    if ((flags & 0x2) != 0) {
        KPVolSnapBasicDS& b = ds.BasicInfo;
        KPVolSnapExtdDS& e = ds.ExtdInfo;
        b.SnapJobId = 0;
        b.VornelId = 0;
        b.ArchFileId = 0;
        e.VolumeId = 0;
        e.SourceClientId = 0;
        b.MountHostId = 0;
        b.MountProxyId = 0;
        e.EngineId = 0;
        e.BackupSetId = 0;
        e.RecoveryPointId = 0;
        // The app type id and mount host name live in m_own rather than in the record, so they are
        // cleared here by hand; the counters are kept.
        m_own.appTypeId = 0;
        m_own.mountHostName.clear();
        e.CopyParam = 0;
        e.CopyParamType = static_cast<SMCopyParamType>(2);
        b.OpSource = 1;
        b.OpMode = static_cast<SMOpMode>(3);
        b.SnapOpType = 0;
        b.SnapActionFlags = 0;
        e.RetrieveValidFlags = 0;
        b.HopCount = 0;
        b.OpFlags = 0;
        b.OpExecModule = 0;
        b.RequestId = 0;
        // The extended fields are re-initialised as a whole instead of field by field.
        ds.ExtendedFields.init(0);
    }
}

// The container status is always reset. With all set, the volume, snap, metadata and array
// elements are reset too, while the map and engine elements are not touched.
void KPVolSnapImpl::resetStatusAndError(bool all) {
    // Writing goes through wr, so the kept smallest ids are forgotten even when only status
    // changes.
    KPVolSnapDS& ds = wr();
    ds.Status.reset();
    if (!all) return;
    for (KPVolumeInfo& v : ds.VolumeList) v.resetStatusAndError();
    for (KPSnapInfo& s : ds.SnapList) s.resetStatusAndError();
    for (KPMetaDataInfo& m : ds.MetaDataList) m.resetStatusAndError();
    for (KPArrayInfo& a : ds.ArrayList) a.resetStatusAndError();
}

// ---------------------------------------------------------------------------
// Dumps
// ---------------------------------------------------------------------------
namespace {
// Appends the nested text of an entity or record.  The engine does not
// declare its text form const; the list elements are never const objects
// themselves, and dumping changes nothing.
template <class Entity>
void appendNested(std::string& out, std::string& scratch, const Entity& entity) {
    // The entity is asked for its nested form, and one scratch string is reused by every call
    // instead of a fresh one per element.
    const_cast<Entity&>(entity).dump(scratch, true);
    out += scratch;
}

// The heading is written even for an empty list, but the closing newline only when the list has
// elements; an empty volume list adds just "Volumes >>>\n".
template <class List>
void appendList(std::string& out, std::string& scratch, const char* heading, const List& list) {
    out += heading;
    if (list.empty()) return;
    for (const auto& entity : list) appendNested(out, scratch, entity);
    out += "\n";
}
}  // namespace

// The whole text is written into one buffer, sized for a typical entity text.
void KPVolSnapImpl::dump(std::string& text, bool nested) const {
    // The text is built in this order: the header line with MsgVer and the m_own values, then the
    // six lists, then the basic, extended, status and extended-field records.
    const KPVolSnapDS& ds = rd();
    snapmodel::dump::Writer w;
    w.text("VolSnap >>> ")
        .field("MsgVer", ds.MsgVer)
        .field("AppTypeId", m_own.appTypeId)
        .field("MountHostName", m_own.mountHostName)
        .field("VolCounter", m_own.volCounter)
        .field("SnapCounter", m_own.snapCounter)
        .field("MetaCounter", m_own.metaCounter)
        .field("MapCounter", m_own.mapCounter)
        .text("\n");
    std::string& out = w.buffer();
    const std::size_t entities = ds.VolumeList.size() + ds.SnapList.size() + ds.MetaDataList.size() +
                                 ds.MapList.size() + ds.ArrayList.size() + ds.EngineList.size();
    // With 3 volumes and 2 snaps, for example, the reservation adds 1024 + 5 * 640 = 4224 bytes to
    // what the header already used.
    out.reserve(out.size() + 1024 + entities * 640);
    std::string scratch;
    appendList(out, scratch, "Volumes >>>\n", ds.VolumeList);
    appendList(out, scratch, "Snaps >>>\n", ds.SnapList);
    appendList(out, scratch, "MetaData >>>\n", ds.MetaDataList);
    appendList(out, scratch, "Maps >>>\n", ds.MapList);
    appendList(out, scratch, "Arrays >>>\n", ds.ArrayList);
    appendList(out, scratch, "Engines >>>\n", ds.EngineList);
    appendNested(out, scratch, ds.BasicInfo);
    appendNested(out, scratch, ds.ExtdInfo);
    appendNested(out, scratch, ds.Status);
    appendNested(out, scratch, ds.ExtendedFields);
    // A nested dump leaves out the closing newline so that the enclosing text controls the line
    // breaks.
    if (!nested) out += "\n";
    // The finished buffer is handed over to text in one step instead of being appended piece by
    // piece.
    w.moveTo(text);
}

// The full text goes to the shared log helper under the tag "VolSnapInfo", with on passed through
// as its switch.
void KPVolSnapImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "VolSnapInfo"); }

void KPVolSnapImpl::dump(const char* title) {
    // The debug level is looked up once per container, and later calls reuse the cached debugOn
    // until init clears m_own.
    if (!m_own.debugRead) {
        m_own.debugRead = true;
        EvDebug probe;
        // Any level above zero turns dumping on; zero or a negative level keeps every later call
        // silent.
        m_own.debugOn = probe.getAppDebugLevel("SnapDebug") > 0;
    }
    if (!m_own.debugOn) return;
    EvDebug log;
    // A null title is logged as an empty string so that the format call always gets a valid
    // pointer.
    log.DebugLvl("SMVolSnapInfo", 0, "##########  %s", title != nullptr ? title : "");
    snapmodel::triple::logDump(*this, true, "SMVolSnapInfo");
}
