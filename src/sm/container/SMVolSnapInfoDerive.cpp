// Request container: the derived requests.  In place: the secondary-array
// twins, the metro filter, the duplicate-metadata clean-up, the removal of
// the replica part and the merge from a copy.  Into a target: the
// replication, block-snapshot, application-aware and per-volume copies.
//
// Every copy that renumbers keeps one old-to-new id table per entity kind
// for the call; an id the table lacks maps to 0, so a reference to an entity
// that was not copied becomes 0.  Removals and look-ups go through hash sets
// so a request of any size costs one pass per list.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Format.h"
#include "sm/container/SMListOps.h"
#include "sm/container/SMMetaTypes.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using snapmodel::smlist::addEachMissing;
using snapmodel::smlist::addEntity;
using snapmodel::smlist::appendMissing;
using snapmodel::smlist::appendMissingHostsAndEngines;
using snapmodel::smlist::appendRenumbered;
using snapmodel::smlist::controlHostId;
using snapmodel::smlist::copyStoredHeader;
using snapmodel::smlist::engineId;
using snapmodel::smlist::eraseMatching;
using snapmodel::smlist::every;
using snapmodel::smlist::HeldIds;
using snapmodel::smlist::IdTable;
using snapmodel::smmeta::kRefControlHost;
using snapmodel::smmeta::kRefMap;
using snapmodel::smmeta::kRefSnap;
using snapmodel::smmeta::kRefVolume;

namespace {

constexpr int kVolumeFlagBlockVolumesOnly = 0x10000;          // bit 16, on the first volume
constexpr int kVolumeFlagReplica = 0x100000;                  // bit 20
constexpr std::int64_t kSnapFlagReplicationCopy = 0x1000000;  // bit 24
constexpr std::int64_t kSnapFlagSecondary = 0x400000000LL;    // bit 34
constexpr std::int64_t kSnapFlagMetroGroup = 0x800000000LL;   // bit 35

constexpr int kMountStatusReplication = 10;
constexpr int kMountStatusCopy = 39;
constexpr int kConnectionTypeReplicated = 4;

constexpr int kBlockSnapEngine = 53;
constexpr int kBlockSnapStatus = 5;
constexpr int kBlockSnapType = 4;
constexpr int kErrorBlockSnap = 60911;

using IdSet = std::unordered_set<int>;
using snapmodel::smlist::SMId;

// The RefId of a copied metadata entry: volumes and snapshots through their
// tables, every other kind of reference to 0.
int remapRefId(const SMMetaDataInfo& m, const IdTable& volumes, const IdTable& snaps) {
    switch (m.getRefType()) {
        case kRefVolume:
            return volumes.get(m.getRefId());
        case kRefSnap:
            return snaps.get(m.getRefId());
        default:
            return 0;
    }
}

// A volume of a derived request: new, not created yet, with the mount status
// of its kind of copy.
void markNewVolume(SMVolumeInfo& copy, int mountStatus) {
    copy.setDbOpMode(MMSM_DBOP_NEW);
    copy.setCreationTime(0);
    copy.setMountStatus(mountStatus);
    copy.setMountStatusUpdateTime(0);
}

// A volume of a copy job's request also carries the copy id, and the remote
// operation and virtual-machine host of the source do not hold for it.
void markCopyJobVolume(SMVolumeInfo& copy, int mountStatus, int copyId) {
    markNewVolume(copy, mountStatus);
    copy.setCopyId(copyId);
    copy.setRemoteOp(MMSM_REMOTE_OP_NONE);
    copy.setRemoteOpStatus(MMSM_REMOTE_OP_STATUS_NONE);
    copy.setVmHostId(0);
}

// Where the source volume is mounted does not hold for the copy.
void clearMountPlace(SMVolumeInfo& copy) {
    copy.setMountHostId(0);
    copy.setMountDevice(std::string());
    copy.setMountPath(std::string());
    copy.setMountGUID(std::string());
}

MMSMDbOpMode newOrTransient(const SMMetaDataInfo& m) {
    return m.getDbOpMode() == MMSM_DBOP_TRANSIENT ? MMSM_DBOP_TRANSIENT : MMSM_DBOP_NEW;
}

// What the replication and application-aware copies share once their
// volumes and snapshots are in the target: the stored metadata entries
// (transient and control-host entries left out) as new entries, retype(copy,
// original) giving the replication copy its replica forms; every map entry;
// references re-pointed through the tables; the control hosts and engines;
// the stored header.  The extended fields are not copied.
template <class Retype>
void finishRenumberedCopy(const SMVolSnapInfoDS& src, SMVolSnapInfoDS& dst, const IdTable& volumes,
                          const IdTable& snaps, Retype retype) {
    IdTable entries;
    appendRenumbered(src.MetaDataList, dst.MetaDataList, dst.metaDataCounter, dst.MetaDataIds, &entries,
                     [&](SMMetaDataInfo& copy, const SMMetaDataInfo& m) {
                         if (m.getDbOpMode() == MMSM_DBOP_TRANSIENT || m.getRefType() == kRefControlHost)
                             return false;
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         retype(copy, m);
                         copy.setRefId(remapRefId(m, volumes, snaps));
                         return true;
                     });
    appendRenumbered(src.VolSnapMapList, dst.VolSnapMapList, dst.volSnapMapCounter, dst.VolSnapMapIds,
                     nullptr,
                     [&](SMVolSnapMapInfo& copy, const SMVolSnapMapInfo& mp) {
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setSMVolumeId(volumes.get(mp.getSMVolumeId()));
                         copy.setSMSnapId(snaps.get(mp.getSMSnapId()));
                         if (mp.getMetaDataId() >= 1) copy.setMetaDataId(entries.get(mp.getMetaDataId()));
                         return true;
                     });
    appendMissingHostsAndEngines(src, dst);
    copyStoredHeader(src, dst);
}

struct MetaDataKey {
    int type;
    int refType;
    int refId;
    bool operator==(const MetaDataKey& o) const {
        return type == o.type && refType == o.refType && refId == o.refId;
    }
};

struct MetaDataKeyHash {
    std::size_t operator()(const MetaDataKey& k) const {
        std::size_t h = std::hash<int>()(k.type);
        h = h * 1000003u ^ std::hash<int>()(k.refType);
        return h * 1000003u ^ std::hash<int>()(k.refId);
    }
};

MetaDataKey keyOf(const SMMetaDataInfo& m) {
    return MetaDataKey{m.getMetaDataType(), m.getRefType(), m.getRefId()};
}

}  // namespace

// ---------------------------------------------------------------------------
// Secondary-array twins, metro filter, duplicate metadata
// ---------------------------------------------------------------------------

int SMVolSnapInfo::cloneSnapEntriesForSecondaryArray(const std::string& /*unused1*/,
                                                     const std::string& /*unused2*/) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    const HeldIds held(ds);

    // Each list is walked up to its size before the call: the twins are not
    // twinned again.
    IdTable snapTable;
    appendRenumbered(ds.SnapList, ds.SnapList, ds.snapCounter, ds.SnapIds, &snapTable,
                     [](SMSnapInfo& twin, const SMSnapInfo& s) {
                         twin.setDbOpMode(MMSM_DBOP_NEW);
                         twin.setCreationTime(0);
                         twin.setRetryCount(0);
                         twin.setSnapFlagsEx(s.getSnapFlagsEx() | kSnapFlagSecondary);
                         twin.setUniqueIdentifier(std::string());
                         return true;
                     });
    appendRenumbered(ds.MetaDataList, ds.MetaDataList, ds.metaDataCounter, ds.MetaDataIds, nullptr,
                     [&snapTable](SMMetaDataInfo& twin, const SMMetaDataInfo& m) {
                         const int type = m.getMetaDataType();
                         if (type == 60 || type == 61 || type == 91) return false;
                         if (m.getRefType() != kRefSnap) return false;
                         twin.setDbOpMode(newOrTransient(m));
                         twin.setRefId(snapTable.get(m.getRefId()));
                         return true;
                     });
    appendRenumbered(ds.VolSnapMapList, ds.VolSnapMapList, ds.volSnapMapCounter, ds.VolSnapMapIds, nullptr,
                     [&snapTable](SMVolSnapMapInfo& twin, const SMVolSnapMapInfo& mp) {
                         twin.setDbOpMode(MMSM_DBOP_NEW);
                         twin.setSMSnapId(snapTable.get(mp.getSMSnapId()));
                         return true;
                     });

    recalculateCounters();
    return 0;
}

int SMVolSnapInfo::filterSnapsForMetroConfig(bool useGroupId,
                                             const std::map<int, std::list<int>>& arrayHosts) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    const int mountHost = getMountHostId();

    struct Group {
        IdSet snaps;
        std::set<int> hosts;
    } groupA, groupB;
    for (const SMSnapInfo& s : ds.SnapList) {
        const std::int64_t flags = s.getSnapFlagsEx();
        if ((flags & kSnapFlagSecondary) == 0) continue;
        const bool inA = useGroupId ? s.getGroupId() == 1 : (flags & kSnapFlagMetroGroup) != 0;
        Group& g = inA ? groupA : groupB;
        g.snaps.insert(s.getSMSnapId());
        g.hosts.insert(s.getControlHostId());
    }
    if (groupA.snaps.empty() || groupB.snaps.empty()) return 1;

    // A group passes when the mount host may mount through every control
    // host of its snapshots.
    auto passes = [&arrayHosts, mountHost](const Group& g) {
        for (int host : g.hosts) {
            const auto it = arrayHosts.find(host);
            if (it == arrayHosts.end()) return false;
            if (std::find(it->second.begin(), it->second.end(), mountHost) == it->second.end()) return false;
        }
        return true;
    };
    const IdSet* remove = &groupB.snaps;
    if (!useGroupId && !passes(groupA) && passes(groupB)) remove = &groupA.snaps;

    const IdSet& gone = *remove;
    eraseMatching(ds.MetaDataList, [&gone](const SMMetaDataInfo& m) {
        return m.getRefType() == kRefSnap && gone.count(m.getRefId()) != 0;
    });
    eraseMatching(ds.VolSnapMapList,
                  [&gone](const SMVolSnapMapInfo& m) { return gone.count(m.getSMSnapId()) != 0; });
    eraseMatching(ds.SnapList, [&gone](const SMSnapInfo& s) { return gone.count(s.getSMSnapId()) != 0; });
    ds.MetaDataIds.forget();
    ds.VolSnapMapIds.forget();
    ds.SnapIds.forget();

    recalculateCounters();
    return 1;
}

int SMVolSnapInfo::cleanupDuplicateMetadata() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;

    struct Key {
        MetaDataKey id;
        std::string text;
        bool operator==(const Key& o) const { return id == o.id && text == o.text; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return MetaDataKeyHash()(k.id) * 31u ^ std::hash<std::string>()(k.text);
        }
    };
    std::unordered_set<Key, KeyHash> seen;
    seen.reserve(ds.MetaDataList.size());
    const std::size_t before = ds.MetaDataList.size();
    eraseMatching(ds.MetaDataList, [&seen](const SMMetaDataInfo& m) {
        return !seen.insert(Key{keyOf(m), m.getMetaData()}).second;
    });
    if (ds.MetaDataList.size() != before) ds.MetaDataIds.forget();
    return 0;
}

// ---------------------------------------------------------------------------
// Replication and block-snapshot copies
// ---------------------------------------------------------------------------

int SMVolSnapInfo::cloneForReplication(SMVolSnapInfo& target, int copyId) const {
    // Into itself: from a separate copy of this request.
    if (&target == this) return SMVolSnapInfo(*this).cloneForReplication(target, copyId);
    const SMVolSnapInfoDS& src = *m_pSMVolSnapInfoDS;
    target.reset(0);
    SMVolSnapInfoDS& dst = *target.m_pSMVolSnapInfoDS;
    const HeldIds held(dst);

    IdTable volumes;
    appendRenumbered(src.VolumeList, dst.VolumeList, dst.volCounter, dst.VolumeIds, &volumes,
                     [copyId](SMVolumeInfo& copy, const SMVolumeInfo& v) {
                         markCopyJobVolume(copy, kMountStatusReplication, copyId);
                         clearMountPlace(copy);
                         copy.setVolumeFlagsEx(v.getVolumeFlagsEx() | kVolumeFlagReplica);
                         copy.setReserveField1(v.getSMVolumeId());
                         return true;
                     });

    IdTable snaps;
    appendRenumbered(src.SnapList, dst.SnapList, dst.snapCounter, dst.SnapIds, &snaps,
                     [](SMSnapInfo& copy, const SMSnapInfo& s) {
                         const std::int64_t flags = s.getSnapFlagsEx();
                         std::int64_t copyFlags = flags | kSnapFlagReplicationCopy;
                         if ((flags & kSnapFlagSecondary) != 0) {
                             // A secondary-array entry is replicated only as part
                             // of a metro group, and then as an ordinary snapshot.
                             if ((flags & kSnapFlagMetroGroup) == 0) return false;
                             copyFlags &= ~(kSnapFlagSecondary | kSnapFlagMetroGroup);
                         }
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setCreationTime(0);
                         copy.setUniqueIdentifier(std::string());
                         copy.setSnapDevice(std::string());
                         copy.setSnapFlagsEx(copyFlags);
                         if (s.getConnectionType() == kConnectionTypeReplicated) copy.setConnectionType(0);
                         return true;
                     });

    finishRenumberedCopy(src, dst, volumes, snaps, [](SMMetaDataInfo& copy, const SMMetaDataInfo& m) {
        const int type = m.getMetaDataType();
        if (type == 6 || ((type == 0 || type == 1) && m.getRefType() == kRefSnap)) {
            // The replica form of the entry only travels with the message.
            copy.setMetaDataType(82);
            copy.setDbOpMode(MMSM_DBOP_TRANSIENT);
        }
    });
    return 0;
}

int SMVolSnapInfo::cloneForBlockSnap(int jobId, int copyId, const std::map<int, int>& archFileMap,
                                     SMSnapShotEngineInfo& engine, SMVolSnapInfo& target,
                                     std::string& errorText, bool volumeJob) const {
    // Into itself: from a separate copy of this request.
    if (&target == this)
        return SMVolSnapInfo(*this).cloneForBlockSnap(jobId, copyId, archFileMap, engine, target, errorText,
                                                      volumeJob);
    // The engine may be an element of the target's list, which the reset
    // below empties.
    const SMSnapShotEngineInfo blockEngine(engine);
    const SMVolSnapInfoDS& src = *m_pSMVolSnapInfoDS;
    target.reset(0);
    SMVolSnapInfoDS& dst = *target.m_pSMVolSnapInfoDS;
    const HeldIds held(dst);
    dst.JobId = jobId;

    const std::size_t volumeCount = src.VolumeList.size();
    std::vector<int> newVolumes;
    newVolumes.reserve(volumeCount);
    dst.VolumeList.reserve(volumeCount);
    for (const SMVolumeInfo& v : src.VolumeList) {
        const auto archFile = archFileMap.find(v.getArchFileId());
        if (archFile == archFileMap.end()) {
            errorText =
                snapmodel::text::format("BlockSnap: Source AFId[%d] not found in the ArchFile map[%u]",
                                        v.getArchFileId(), static_cast<unsigned>(archFileMap.size()));
            return kErrorBlockSnap;
        }
        SMVolumeInfo copy(v);
        copy.setCopyId(copyId);
        copy.setArchFileId(archFile->second);
        if (volumeJob) copy.setJobId(jobId);
        markNewVolume(copy, kMountStatusCopy);
        copy.setRetryCount(0);
        clearMountPlace(copy);
        newVolumes.push_back(addEntity(dst.VolumeList, std::move(copy), true, dst.volCounter, dst.VolumeIds));
    }

    // Without volumes there is no first volume to ask: the flag reads clear.
    if (volumeCount != 0 && (src.VolumeList.front().getVolumeFlags() & kVolumeFlagBlockVolumesOnly) != 0)
        return 0;

    std::vector<int> newSnaps;
    newSnaps.reserve(volumeCount);
    dst.SnapList.reserve(volumeCount);
    for (std::size_t i = 0; i < volumeCount; ++i) {
        SMSnapInfo snap;
        snap.setSnapShotEngineId(kBlockSnapEngine);
        snap.setSnapStatus(kBlockSnapStatus);
        snap.setSnapType(kBlockSnapType);
        snap.setSnapDevice(std::string());
        snap.setDbOpMode(MMSM_DBOP_NEW);
        newSnaps.push_back(addEntity(dst.SnapList, std::move(snap), true, dst.snapCounter, dst.SnapIds));
    }

    // Each volume's map entry is modelled on the source's map entry at the
    // volume's position; a volume beyond the source's map entries gets a
    // default one.
    dst.VolSnapMapList.reserve(volumeCount);
    for (std::size_t i = 0; i < volumeCount; ++i) {
        SMVolSnapMapInfo map = i < src.VolSnapMapList.size() ? src.VolSnapMapList[i] : SMVolSnapMapInfo();
        map.setDbOpMode(MMSM_DBOP_NEW);
        map.setSMVolumeId(newVolumes[i]);
        map.setSMSnapId(newSnaps[i]);
        map.setMetaDataId(0);
        addEntity(dst.VolSnapMapList, std::move(map), true, dst.volSnapMapCounter, dst.VolSnapMapIds);
    }

    appendMissing(dst.ControlHostList, src.ControlHostList, controlHostId, every<SMControlHostInfo>);
    // The block engine stands in for every engine of the source.
    if (!src.SnapShotEngineList.empty()) dst.SnapShotEngineList.push_back(blockEngine);
    return 0;
}

// ---------------------------------------------------------------------------
// Application-aware and per-volume copies
// ---------------------------------------------------------------------------

int SMVolSnapInfo::cloneForHPXAppAwareAppBackupCopy(SMVolSnapInfo& target, int copyId) const {
    // Into itself: from a separate copy of this request.
    if (&target == this) return SMVolSnapInfo(*this).cloneForHPXAppAwareAppBackupCopy(target, copyId);
    const SMVolSnapInfoDS& src = *m_pSMVolSnapInfoDS;
    target.reset(0);
    SMVolSnapInfoDS& dst = *target.m_pSMVolSnapInfoDS;
    const HeldIds held(dst);

    IdTable volumes;
    appendRenumbered(src.VolumeList, dst.VolumeList, dst.volCounter, dst.VolumeIds, &volumes,
                     [copyId](SMVolumeInfo& copy, const SMVolumeInfo&) {
                         markCopyJobVolume(copy, kMountStatusCopy, copyId);
                         copy.setRetryCount(0);
                         return true;
                     });

    IdTable snaps;
    appendRenumbered(src.SnapList, dst.SnapList, dst.snapCounter, dst.SnapIds, &snaps,
                     [](SMSnapInfo& copy, const SMSnapInfo&) {
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setCreationTime(0);
                         copy.setRetryCount(0);
                         return true;
                     });

    finishRenumberedCopy(src, dst, volumes, snaps, [](SMMetaDataInfo&, const SMMetaDataInfo&) {});
    return 0;
}

int SMVolSnapInfo::cloneVolSnapInfoByVolumeIds(const std::vector<int>& volumeIds,
                                               SMVolSnapInfo& target) const {
    // Into itself: from a separate copy of this request.
    if (&target == this) return SMVolSnapInfo(*this).cloneVolSnapInfoByVolumeIds(volumeIds, target);
    // volumeIds may belong to the caller's copy of the target's state; read
    // it before the target is reset.
    const IdSet chosenVolumes(volumeIds.begin(), volumeIds.end());
    const SMVolSnapInfoDS& src = *m_pSMVolSnapInfoDS;
    target.reset(0);
    SMVolSnapInfoDS& dst = *target.m_pSMVolSnapInfoDS;

    for (const SMVolumeInfo& v : src.VolumeList) {
        if (chosenVolumes.count(v.getSMVolumeId()) != 0) target.addVolume(v, false);
    }

    IdSet chosenMaps;
    IdSet chosenSnaps;
    for (const SMVolSnapMapInfo& mp : src.VolSnapMapList) {
        if (chosenVolumes.count(mp.getSMVolumeId()) == 0) continue;
        target.addVolSnapMap(mp, false);
        chosenMaps.insert(mp.getSMVolSnapMapId());
        chosenSnaps.insert(mp.getSMSnapId());
    }

    IdSet chosenEngines;
    IdSet chosenHosts;
    for (const SMSnapInfo& s : src.SnapList) {
        if (chosenSnaps.count(s.getSMSnapId()) == 0) continue;
        target.addSnap(s, false);
        chosenEngines.insert(s.getSnapShotEngineId());
        chosenHosts.insert(s.getControlHostId());
    }

    for (const SMMetaDataInfo& m : src.MetaDataList) {
        const int refId = m.getRefId();
        bool chosen = false;
        switch (m.getRefType()) {
            case kRefVolume:
                chosen = chosenVolumes.count(refId) != 0;
                break;
            case kRefSnap:
                chosen = chosenSnaps.count(refId) != 0;
                break;
            case kRefMap:
                chosen = chosenMaps.count(refId) != 0;
                break;
            default:
                break;
        }
        if (!chosen) continue;
        SMMetaDataInfo copy(m);
        copy.setDbOpMode(newOrTransient(m));
        addEntity(dst.MetaDataList, std::move(copy), false, dst.metaDataCounter, dst.MetaDataIds);
    }

    appendMissing(dst.SnapShotEngineList, src.SnapShotEngineList, engineId,
                  [&chosenEngines](const SMSnapShotEngineInfo& e) {
                      return chosenEngines.count(engineId(e)) != 0;
                  });
    appendMissing(dst.ControlHostList, src.ControlHostList, controlHostId,
                  [&chosenHosts](const SMControlHostInfo& h) {
                      return chosenHosts.count(controlHostId(h)) != 0;
                  });

    copyStoredHeader(src, dst);
    dst.ExtendedFields = src.ExtendedFields;
    dst.DumpEnabled = src.DumpEnabled;
    dst.DebugLevelKnown = src.DebugLevelKnown;
    target.recalculateCounters();
    return 0;
}

// ---------------------------------------------------------------------------
// Replica removal and merge from a copy
// ---------------------------------------------------------------------------

bool SMVolSnapInfo::getSnapIdListbyVolumeId(int volumeId, std::vector<int>& snapIds) const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    if (ds.VolumeList.empty() || ds.SnapList.empty() || ds.VolSnapMapList.empty()) return false;
    const bool known =
        std::any_of(ds.VolumeList.begin(), ds.VolumeList.end(),
                    [volumeId](const SMVolumeInfo& v) { return v.getSMVolumeId() == volumeId; });
    if (!known) return false;
    for (const SMVolSnapMapInfo& mp : ds.VolSnapMapList) {
        if (mp.getSMVolumeId() == volumeId) snapIds.push_back(mp.getSMSnapId());
    }
    return !snapIds.empty();
}

bool SMVolSnapInfo::deleteReplicaObjects() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;

    IdSet replicas;
    for (const SMVolumeInfo& v : ds.VolumeList) {
        if ((v.getVolumeFlags() & kVolumeFlagReplica) != 0) replicas.insert(v.getSMVolumeId());
    }
    if (replicas.empty()) return true;
    // Every replica volume must name at least one snapshot through a map
    // entry; otherwise nothing is removed.
    if (ds.SnapList.empty() || ds.VolSnapMapList.empty()) return false;

    IdSet mapped;
    IdSet snaps;
    IdSet maps;
    for (const SMVolSnapMapInfo& mp : ds.VolSnapMapList) {
        if (replicas.count(mp.getSMVolumeId()) == 0) continue;
        mapped.insert(mp.getSMVolumeId());
        snaps.insert(mp.getSMSnapId());
        maps.insert(mp.getSMVolSnapMapId());
    }
    if (mapped.size() != replicas.size()) return false;

    IdSet hosts;
    for (const SMSnapInfo& s : ds.SnapList) {
        if (snaps.count(s.getSMSnapId()) != 0) hosts.insert(s.getControlHostId());
    }

    // Of the control-host entries only the first of each removed host goes;
    // every entry of a removed volume or snapshot goes.
    IdSet hostEntryTaken;
    eraseMatching(ds.MetaDataList, [&](const SMMetaDataInfo& m) {
        const int refId = m.getRefId();
        switch (m.getRefType()) {
            case kRefVolume:
                return replicas.count(refId) != 0;
            case kRefSnap:
                return snaps.count(refId) != 0;
            case kRefControlHost:
                return hosts.count(refId) != 0 && hostEntryTaken.insert(refId).second;
            default:
                return false;
        }
    });
    eraseMatching(ds.VolSnapMapList, [&](const SMVolSnapMapInfo& mp) {
        return maps.count(mp.getSMVolSnapMapId()) != 0 || replicas.count(mp.getSMVolumeId()) != 0 ||
               snaps.count(mp.getSMSnapId()) != 0;
    });
    eraseMatching(ds.VolumeList,
                  [&](const SMVolumeInfo& v) { return replicas.count(v.getSMVolumeId()) != 0; });
    eraseMatching(ds.SnapList, [&](const SMSnapInfo& s) { return snaps.count(s.getSMSnapId()) != 0; });
    eraseMatching(ds.ControlHostList,
                  [&](const SMControlHostInfo& h) { return hosts.count(h.getControlHostId()) != 0; });
    ds.VolumeIds.forget();
    ds.SnapIds.forget();
    ds.MetaDataIds.forget();
    ds.VolSnapMapIds.forget();
    return true;
}

void SMVolSnapInfo::mergeFromCopy(const SMVolSnapInfo& copy) {
    if (&copy == this) return mergeFromCopy(SMVolSnapInfo(copy));
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    const SMVolSnapInfoDS& other = *copy.m_pSMVolSnapInfoDS;
    const HeldIds held(ds);

    // An entity of the copy is taken when no entity here, including one taken
    // earlier in this call, has its id; it keeps its id.
    addEachMissing(ds.VolumeList, other.VolumeList, &SMId<SMVolumeInfo>::get, every<SMVolumeInfo>,
                   [this](const SMVolumeInfo& v) { addVolume(v, false); });
    addEachMissing(ds.SnapList, other.SnapList, &SMId<SMSnapInfo>::get, every<SMSnapInfo>,
                   [this](const SMSnapInfo& s) { addSnap(s, false); });
    addEachMissing(ds.VolSnapMapList, other.VolSnapMapList, &SMId<SMVolSnapMapInfo>::get,
                   every<SMVolSnapMapInfo>,
                   [this](const SMVolSnapMapInfo& mp) { addVolSnapMap(mp, false); });

    // Metadata entries are matched by what they describe.
    std::unordered_set<MetaDataKey, MetaDataKeyHash> keys;
    keys.reserve(ds.MetaDataList.size() + other.MetaDataList.size());
    for (const SMMetaDataInfo& m : ds.MetaDataList) keys.insert(keyOf(m));
    for (const SMMetaDataInfo& m : other.MetaDataList) {
        if (keys.insert(keyOf(m)).second) addMetaData(m, m.getMetaDataId() <= 0);
    }

    appendMissing(ds.ControlHostList, other.ControlHostList, controlHostId, every<SMControlHostInfo>);

    recalculateCounters();
}
