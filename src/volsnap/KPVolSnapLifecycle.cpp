// Request container: record, life cycle, reset and the text dumps.

#include <sstream>
#include <string>

#include "core/DumpWriter.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"

// ---------------------------------------------------------------------------
// KPVolSnapDS
// ---------------------------------------------------------------------------
KPVolSnapDS::KPVolSnapDS() : MsgVer(0) { init(0); }

KPVolSnapDS::KPVolSnapDS(const KPVolSnapDS& other) : MsgVer(0) { copy(other, 0); }

KPVolSnapDS& KPVolSnapDS::operator=(const KPVolSnapDS& other) {
    copy(other, 0);
    return *this;
}

KPVolSnapDS::~KPVolSnapDS() {}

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

void KPVolSnapDS::reset(int /*unused*/) { init(0); }

// ---------------------------------------------------------------------------
// KPVolSnapImpl life cycle
// ---------------------------------------------------------------------------
namespace {
const KPVolSnapDS& defaultRecord() {
    static const KPVolSnapDS record;
    return record;
}
}  // namespace

const KPVolSnapDS& KPVolSnapImpl::rd() const { return m_pDS != nullptr ? *m_pDS : defaultRecord(); }

KPVolSnapDS& KPVolSnapImpl::wr() {
    if (m_pDS == nullptr) {
        m_pDS = new KPVolSnapDS();
        m_pDSAlias = m_pDS;
    }
    return *m_pDS;
}

KPVolSnapImpl::KPVolSnapImpl()
    : m_pDS(nullptr),
      m_pDSAlias(nullptr),
      m_appTypeId(0),
      m_qdSession(nullptr),
      m_volCounter(0),
      m_snapCounter(0),
      m_metaCounter(0),
      m_mapCounter(0),
      m_debugOn(false),
      m_debugRead(false) {
    init(true, 0);
}

KPVolSnapImpl::KPVolSnapImpl(const KPVolSnapImpl& other)
    : m_pDS(nullptr),
      m_pDSAlias(nullptr),
      m_appTypeId(0),
      m_qdSession(nullptr),
      m_volCounter(0),
      m_snapCounter(0),
      m_metaCounter(0),
      m_mapCounter(0),
      m_debugOn(false),
      m_debugRead(false) {
    init(other, true, 0);
}

KPVolSnapImpl::~KPVolSnapImpl() { release(); }

KPVolSnapImpl& KPVolSnapImpl::operator=(const KPVolSnapImpl& other) {
    copy(other, 0);
    return *this;
}

void KPVolSnapImpl::init(bool allocate, int unused) {
    if (allocate) {
        release();
        m_pDS = new KPVolSnapDS();
        m_pDSAlias = m_pDS;
    } else if (m_pDS != nullptr) {
        m_pDS->init(unused);
    }
    m_appTypeId = 0;
    m_mountHostName.clear();
    m_qdSession = nullptr;
    m_volCounter = 0;
    m_snapCounter = 0;
    m_metaCounter = 0;
    m_mapCounter = 0;
    m_debugOn = false;
    m_debugRead = false;
    // The source-snapshot table outlives every initialisation on purpose.
}

void KPVolSnapImpl::init(const KPVolSnapImpl& other, bool allocate, int unused) {
    if (m_pDS == other.m_pDS) return;
    if (allocate) {
        // Copy first: other may be reached through this object's record.
        KPVolSnapDS* fresh = new KPVolSnapDS(other.rd());
        release();
        m_pDS = fresh;
        m_pDSAlias = fresh;
    } else if (m_pDS != nullptr) {
        m_pDS->init(unused);
    }
    m_appTypeId = other.m_appTypeId;
    m_mountHostName = other.m_mountHostName;
    m_qdSession = other.m_qdSession;
    m_volCounter = other.m_volCounter;
    m_snapCounter = other.m_snapCounter;
    m_metaCounter = other.m_metaCounter;
    m_mapCounter = other.m_mapCounter;
    m_debugOn = other.m_debugOn;
    m_debugRead = other.m_debugRead;
}

void KPVolSnapImpl::release() {
    if (m_pDS != nullptr) {
        delete m_pDS;
        m_pDS = nullptr;
        m_pDSAlias = nullptr;
    }
}

void KPVolSnapImpl::copy(const KPVolSnapImpl& other, int unused) {
    if (m_pDS == nullptr || m_pDS == other.m_pDS) return;
    m_pDS->copy(other.rd(), unused);
    m_appTypeId = other.m_appTypeId;
    m_mountHostName = other.m_mountHostName;
    m_qdSession = other.m_qdSession;
    m_volCounter = other.m_volCounter;
    m_snapCounter = other.m_snapCounter;
    m_metaCounter = other.m_metaCounter;
    m_mapCounter = other.m_mapCounter;
    m_debugOn = other.m_debugOn;
    m_debugRead = other.m_debugRead;
    // An assigned container keeps its own source-snapshot table.
}

void KPVolSnapImpl::reset(int flags) {
    if (flags == 0) {
        init(false, 0);
        return;
    }
    resetStatusAndError(true);
    KPVolSnapDS& ds = wr();
    if ((flags & 0x4) != 0) ds.VolumeList.clear();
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
        m_appTypeId = 0;
        m_mountHostName.clear();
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
        ds.ExtendedFields.init(0);
    }
}

void KPVolSnapImpl::resetStatusAndError(bool all) {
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
// Not every entity declares its text form const; the list elements are never
// const objects themselves, and dumping changes nothing.
template <class Entity>
void dumpNested(const Entity& entity, std::string& text) {
    const_cast<Entity&>(entity).dump(text, true);
}

template <class List>
void appendList(std::ostringstream& os, const char* heading, const List& list) {
    os << heading;
    if (list.empty()) return;
    std::string scratch;
    for (const auto& entity : list) {
        dumpNested(entity, scratch);
        os << scratch;
    }
    os << "\n";
}
}  // namespace

void KPVolSnapImpl::dump(std::string& text, bool nested) const {
    const KPVolSnapDS& ds = rd();
    std::ostringstream os;
    os << "VolSnap >>> ";
    os << "MsgVer-[" << ds.MsgVer << "] ";
    os << "AppTypeId-[" << m_appTypeId << "] ";
    os << "MountHostName-[" << m_mountHostName << "] ";
    os << "VolCounter-[" << m_volCounter << "] ";
    os << "SnapCounter-[" << m_snapCounter << "] ";
    os << "MetaCounter-[" << m_metaCounter << "] ";
    os << "MapCounter-[" << m_mapCounter << "] ";
    os << "\n";
    appendList(os, "Volumes >>>\n", ds.VolumeList);
    appendList(os, "Snaps >>>\n", ds.SnapList);
    appendList(os, "MetaData >>>\n", ds.MetaDataList);
    appendList(os, "Maps >>>\n", ds.MapList);
    appendList(os, "Arrays >>>\n", ds.ArrayList);
    appendList(os, "Engines >>>\n", ds.EngineList);
    std::string scratch;
    ds.BasicInfo.dump(scratch, true);
    os << scratch;
    ds.ExtdInfo.dump(scratch, true);
    os << scratch;
    ds.Status.dump(scratch, true);
    os << scratch;
    ds.ExtendedFields.dump(scratch, true);
    os << scratch;
    if (!nested) os << "\n";
    text = os.str();
}

void KPVolSnapImpl::dump(bool on) const {
    if (!on) return;
    std::string text;
    dump(text, false);
    snapmodel::dump::logText("VolSnapInfo", text);
}

void KPVolSnapImpl::dump(const char* title) {
    if (!m_debugRead) {
        m_debugRead = true;
        EvDebug probe;
        m_debugOn = probe.getAppDebugLevel("SnapDebug") > 0;
    }
    if (!m_debugOn) return;
    EvDebug log;
    std::string text;
    dump(text, false);
    log.DebugLvl("SMVolSnapInfo", 0, "##########  %s", title != nullptr ? title : "");
    snapmodel::dump::logText("SMVolSnapInfo", text);
}
