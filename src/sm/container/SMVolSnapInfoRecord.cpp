// SM request container: the record, the container's life cycle and resets.

#include <cstdint>

#include "sm/container/SMListOps.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

// ---------------------------------------------------------------------------
// SMVolSnapInfoDS
// ---------------------------------------------------------------------------
namespace {
// Points the list's stored cursor at its first element. After a clear() or an assignment that is
// the new contents' begin(), so a later walk never starts from a position in discarded contents.
template <class List>
void resetCursor(List& list, typename List::iterator& cursor) {
    cursor = list.begin();
}
}  // namespace

// Scalars get the same defaults that init() and reset(0x02) write, including CopyParamType 2,
// OpSource 1 and OpMode 3.
SMVolSnapInfoDS::SMVolSnapInfoDS()
    : JobId(0),
      SnapJobId(0),
      VornelId(0),
      ArchFileId(0),
      SMVolumeId(0),
      SourceClientId(0),
      MountHostId(0),
      MountProxyId(0),
      SnapShotEngineId(0),
      BackupSetId(0),
      RecoveryPointId(0),
      CopyParam(0),
      CopyParamType(static_cast<SMCopyParamType>(2)),
      OpSource(1),
      OpMode(static_cast<SMOpMode>(3)),
      SnapOpType(0),
      SnapActionFlags(0),
      RetrieveValidFlags(0),
      HopCount(0),
      OpFlags(0),
      OpExecModule(0),
      RequestId(0),
      Status(0),
      ErrorCode(0),
      ReserveField1(0),
      ReserveField2(0),
      ReserveField3(0),
      ReserveField4(0),
      AppTypeId(0),
      volCounter(0),
      snapCounter(0),
      metaDataCounter(0),
      volSnapMapCounter(0),
      DumpEnabled(false),
      DebugLevelKnown(false) {
    // Lists, cursors and id caches then start out exactly as a later re-initialisation leaves
    // them.
    init();
}

// Delegating to the default constructor leaves copy() a fully initialised record to overwrite.
SMVolSnapInfoDS::SMVolSnapInfoDS(const SMVolSnapInfoDS& other) : SMVolSnapInfoDS() { copy(other); }

SMVolSnapInfoDS::~SMVolSnapInfoDS() {}

void SMVolSnapInfoDS::init() {
    DebugLevelKnown = false;
    DumpEnabled = false;
    volCounter = 0;
    snapCounter = 0;
    metaDataCounter = 0;
    volSnapMapCounter = 0;

    VolumeList.clear();
    SnapList.clear();
    MetaDataList.clear();
    VolSnapMapList.clear();
    ControlHostList.clear();
    SnapShotEngineList.clear();
    resetCursor(VolumeList, VolumeListIter);
    resetCursor(SnapList, SnapListIter);
    resetCursor(MetaDataList, MetaDataListIter);
    resetCursor(VolSnapMapList, VolSnapMapListIter);
    resetCursor(ControlHostList, ControlHostListIter);
    resetCursor(SnapShotEngineList, SnapShotEngineListIter);
    // The lists are emptied: no cursor handed out before reaches them.
    VolumeIds.replaced();
    SnapIds.replaced();
    MetaDataIds.replaced();
    VolSnapMapIds.replaced();

    JobId = 0;
    SnapJobId = 0;
    VornelId = 0;
    ArchFileId = 0;
    SMVolumeId = 0;
    SourceClientId = 0;
    MountHostId = 0;
    MountProxyId = 0;
    SnapShotEngineId = 0;
    BackupSetId = 0;
    RecoveryPointId = 0;
    CopyParam = 0;
    CopyParamType = static_cast<SMCopyParamType>(2);
    OpSource = 1;
    OpMode = static_cast<SMOpMode>(3);
    SnapOpType = 0;
    SnapActionFlags = 0;
    RetrieveValidFlags = 0;
    HopCount = 0;
    OpFlags = 0;
    OpExecModule = 0;
    RequestId = 0;
    Status = 0;
    ErrorCode = 0;

    ErrorString.clear();
    ReserveField1 = 0;
    ReserveField2 = 0;
    ReserveField3 = 0;
    ReserveField4 = 0;
    ReserveFieldStr.clear();
    AppTypeId = 0;
    MountHostName.clear();

    // ExtendedFields is reset through its own init() rather than emptied.
    ExtendedFields.init();
    DeviceToCleanup.clear();
    // The mount maps, StringMap and SnapSourceIdMap outlive a re-initialisation.
}

// Self-copy returns at once, because init() would otherwise wipe the very lists it is about to
// read.
void SMVolSnapInfoDS::copy(const SMVolSnapInfoDS& other) {
    if (this == &other) return;
    // Everything is reset first, and the id caches are signalled, before other's lists are taken,
    // so no cached id from the old contents survives.
    init();
    VolumeList = other.VolumeList;
    SnapList = other.SnapList;
    MetaDataList = other.MetaDataList;
    VolSnapMapList = other.VolSnapMapList;
    ControlHostList = other.ControlHostList;
    SnapShotEngineList = other.SnapShotEngineList;
    // The cursors are set again after the assignments, since those set by init() refer to the
    // lists' previous contents.
    resetCursor(VolumeList, VolumeListIter);
    resetCursor(SnapList, SnapListIter);
    resetCursor(MetaDataList, MetaDataListIter);
    resetCursor(VolSnapMapList, VolSnapMapListIter);
    resetCursor(ControlHostList, ControlHostListIter);
    resetCursor(SnapShotEngineList, SnapShotEngineListIter);

    snapmodel::smlist::copyStoredHeader(other, *this);

    // Counters are taken as stored in other, not recomputed from the list sizes;
    // recalculateCounters() derives them afresh.
    volCounter = other.volCounter;
    snapCounter = other.snapCounter;
    metaDataCounter = other.metaDataCounter;
    volSnapMapCounter = other.volSnapMapCounter;
    DumpEnabled = other.DumpEnabled;
    DebugLevelKnown = other.DebugLevelKnown;

    // init() keeps these maps, but copy replaces each of them entirely with other's.
    VolumeMountMap = other.VolumeMountMap;
    SnapMountMap = other.SnapMountMap;
    MapMountMap = other.MapMountMap;
    SnapSourceIdMap = other.SnapSourceIdMap;
    StringMap = other.StringMap;
    ExtendedFields = other.ExtendedFields;
    DeviceToCleanup = other.DeviceToCleanup;
    // init() has told the id caches that the lists were replaced.
}

// ---------------------------------------------------------------------------
// SMVolSnapInfo life cycle
// ---------------------------------------------------------------------------
SMVolSnapInfo::SMVolSnapInfo() : m_pSMVolSnapInfoDS(nullptr) { init(); }

// With a null pointer, init() allocates a fresh record; copy() then fills it from other's record,
// which every constructor has allocated.
SMVolSnapInfo::SMVolSnapInfo(const SMVolSnapInfo& other) : m_pSMVolSnapInfoDS(nullptr) {
    init();
    m_pSMVolSnapInfoDS->copy(*other.m_pSMVolSnapInfoDS);
}

// The wrapper owns its record and releases it here.
SMVolSnapInfo::~SMVolSnapInfo() {
    delete m_pSMVolSnapInfoDS;
    m_pSMVolSnapInfoDS = nullptr;
}

// Assignment copies into the record already held, so the pointer stays the same; self-assignment
// does nothing.
SMVolSnapInfo& SMVolSnapInfo::operator=(const SMVolSnapInfo& other) {
    if (this != &other) m_pSMVolSnapInfoDS->copy(*other.m_pSMVolSnapInfoDS);
    return *this;
}

// On the first call it allocates the record. After that it re-initialises the same object in
// place, so pointers to the record stay valid.
void SMVolSnapInfo::init() {
    if (m_pSMVolSnapInfoDS == nullptr) {
        m_pSMVolSnapInfoDS = new SMVolSnapInfoDS();
        return;  // the record's constructor has initialised it
    }
    m_pSMVolSnapInfoDS->init();
}

// Each counter becomes its list's size; for example, three volumes give volCounter 3. Control
// hosts and engines have no counter.
void SMVolSnapInfo::recalculateCounters() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.volCounter = static_cast<int>(ds.VolumeList.size());
    ds.snapCounter = static_cast<int>(ds.SnapList.size());
    ds.metaDataCounter = static_cast<int>(ds.MetaDataList.size());
    ds.volSnapMapCounter = static_cast<int>(ds.VolSnapMapList.size());
}

// With all false only the request's own Status, ErrorCode and ErrorString are cleared. With true,
// each volume and snapshot is reset as well.
void SMVolSnapInfo::resetStatusAndError(bool all) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.Status = 0;
    ds.ErrorCode = 0;
    ds.ErrorString.clear();
    if (!all) return;
    for (SMVolumeInfo& v : ds.VolumeList) v.resetStatusAndError();
    for (SMSnapInfo& s : ds.SnapList) s.resetStatusAndError();
}

// A flags value of 0 means a full init(). Otherwise each bit clears one group: 0x01 JobId, 0x02
// the other ids and operation fields, 0x04 volumes, 0x08 control hosts, 0x10 snapshots, 0x20 map
// entries, 0x40 metadata. For example, 0x14 drops volumes and snapshots but keeps JobId.
void SMVolSnapInfo::reset(int flags) {
    if (flags == 0) {
        init();
        return;
    }
    // Status is reset first, on the lists as they are before any bit below clears them.
    resetStatusAndError(true);
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    if ((flags & 0x04) != 0) {
        ds.VolumeList.clear();
        ds.VolumeIds.replaced();
    }
    if ((flags & 0x10) != 0) {
        ds.SnapList.clear();
        ds.SnapIds.replaced();
    }
    if ((flags & 0x20) != 0) {
        ds.VolSnapMapList.clear();
        ds.VolSnapMapIds.replaced();
    }
    if ((flags & 0x40) != 0) {
        ds.MetaDataList.clear();
        ds.MetaDataIds.replaced();
    }
    // JobId has its own bit, apart from the identifiers reset under 0x02.
    if ((flags & 0x01) != 0) ds.JobId = 0;
    if ((flags & 0x02) != 0) {
        ds.SnapJobId = 0;
        ds.VornelId = 0;
        ds.ArchFileId = 0;
        ds.SMVolumeId = 0;
        ds.SourceClientId = 0;
        ds.MountHostId = 0;
        ds.MountProxyId = 0;
        ds.SnapShotEngineId = 0;
        ds.BackupSetId = 0;
        ds.RecoveryPointId = 0;
        ds.AppTypeId = 0;
        ds.MountHostName.clear();
        ds.CopyParam = 0;
        ds.CopyParamType = static_cast<SMCopyParamType>(2);
        ds.OpSource = 1;
        ds.OpMode = static_cast<SMOpMode>(3);
        ds.SnapOpType = 0;
        ds.SnapActionFlags = 0;
        ds.RetrieveValidFlags = 0;
        ds.HopCount = 0;
        ds.OpFlags = 0;
        ds.OpExecModule = 0;
        ds.RequestId = 0;
        ds.ReserveField1 = 0;
        ds.ReserveField2 = 0;
        ds.ReserveField3 = 0;
        ds.ReserveField4 = 0;
        ds.ReserveFieldStr.clear();
    }
    if ((flags & 0x08) != 0) ds.ControlHostList.clear();
}

// Gives true only if every engine has bit 33 of CapabilitiesEx set; for example 0x200000000
// passes. An empty engine list also gives true.
bool SMVolSnapInfo::checkMultiStorageEngineSupport() {
    const std::int64_t multiEngine = std::int64_t(1) << 33;
    for (const SMSnapShotEngineInfo& e : m_pSMVolSnapInfoDS->SnapShotEngineList)
        if ((e.getCapabilitiesEx() & multiEngine) == 0) return false;
    return true;
}
