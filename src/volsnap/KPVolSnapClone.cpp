// Request container: copy, move and merge, and the derived requests (copy
// job, consistency group, replication, block snapshot).
//
// An operation whose other container is this one works from a copy of this
// container taken first, so the result is what a distinct container would
// give.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Format.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"
#include "volsnap/EntityIds.h"

using snapmodel::text::format;

namespace {

using snapmodel::volsnap::kDbOpNew;
using snapmodel::volsnap::kDbOpTransient;
using snapmodel::volsnap::EntityId;

typedef snapmodel::FlatIdTable IdTable;  // old id -> new id, for one call

// A reference carried over through an id table: 0 when the old id is absent.
int carried(const IdTable& table, int oldId) { return table.get(oldId, 0); }

// Metadata of these types that hangs on a stored snapshot is not copied to a
// copy-job request (they describe the original snapshot only).
bool isSnapshotOnlyType(std::uint32_t type) {
    switch (type) {
    case 25: case 26: case 27: case 28: case 29: case 30: case 51: case 52:
        return true;
    default:
        return false;
    }
}

// The elements of a list from position first on, for a range-for.
template <class Entity>
struct Appended {
    std::vector<Entity>& list;
    std::size_t first;
    typename std::vector<Entity>::iterator begin() const { return list.begin() + first; }
    typename std::vector<Entity>::iterator end() const { return list.end(); }
};

// Appends copies of source numbered -1, -2, ... by position and records
// each old id against its new one.  Returns the appended copies.
template <class Entity>
Appended<Entity> appendRenumbered(std::vector<Entity>& list, const std::vector<Entity>& source, IdTable& table) {
    typedef snapmodel::volsnap::EntityId<Entity> Id;
    const std::size_t first = list.size();
    list.reserve(first + source.size());
    table.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const int newId = -static_cast<int>(i + 1);
        list.push_back(source[i]);
        Id::set(list.back(), newId);
        table.set(Id::get(source[i]), newId);
    }
    return Appended<Entity>{list, first};
}

}  // namespace

// ---------------------------------------------------------------------------
// clone: this container becomes a renumbered copy of the source
// ---------------------------------------------------------------------------
int KPVolSnapImpl::clone(const KPVolSnapImpl& source) {
    if (&source == this) {
        KPVolSnapImpl snapshot(*this);
        snapshot.m_sourceSnapIds = m_sourceSnapIds;
        return clone(snapshot);
    }
    KPVolSnapDS& ds = wr();
    const KPVolSnapDS& src = source.rd();

    // Callers pass an empty container.  Should the four numbered lists hold
    // anything, it stays and the copies are appended after it: nothing of the
    // caller's is dropped.  Their positional ids may then repeat temporary
    // ids already there; the check before a database write rejects a repeated
    // volume, snapshot or metadata id.

    IdTable volumes;
    IdTable snaps;
    IdTable metaData;
    appendRenumbered(ds.VolumeList, src.VolumeList, volumes);
    appendRenumbered(ds.SnapList, src.SnapList, snaps);
    for (KPMetaDataInfo& copy : appendRenumbered(ds.MetaDataList, src.MetaDataList, metaData)) {
        switch (copy.getRefType()) {
        case 1: copy.setRefId(carried(volumes, copy.getRefId())); break;
        case 2: copy.setRefId(carried(snaps, copy.getRefId())); break;
        case 3: copy.setRefId(0); break;
        default: break;  // array numbers, mount references and 0 stay
        }
    }
    IdTable maps;  // nothing refers to a map entry
    for (KPMapInfo& copy : appendRenumbered(ds.MapList, src.MapList, maps)) {
        copy.setVolumeId(carried(volumes, copy.getVolumeId()));
        copy.setSnapId(carried(snaps, copy.getSnapId()));
        if (copy.getMetaDataId() != 0) copy.setMetaDataId(carried(metaData, copy.getMetaDataId()));
    }

    takeOverCloneHeader(source);
    m_sourceSnapIds = source.m_sourceSnapIds;
    return 0;
}

// ---------------------------------------------------------------------------
// cloneSnapEntries: duplicate the snapshots with their metadata and maps
// ---------------------------------------------------------------------------
int KPVolSnapImpl::cloneSnapEntries() {
    const IdCaches::Held held(m_ids);
    const std::size_t snapCount = rd().SnapList.size();
    const std::size_t metaDataCount = rd().MetaDataList.size();
    const std::size_t mapCount = rd().MapList.size();

    // Each copy is taken before the add, which may move the list's storage.
    // Reads go through rd(): a write access would forget the smallest ids the
    // adds keep.
    IdTable snaps;
    snaps.reserve(snapCount);
    for (std::size_t i = 0; i < snapCount; ++i) {
        KPSnapInfo copy(rd().SnapList[i]);
        const int oldId = copy.getSnapId();
        copy.setDbOpMode(kDbOpNew);
        copy.setCreationTime(0);
        copy.setReplicationStatus(0);
        snaps.set(oldId, addOwned(std::move(copy), true));
    }
    for (std::size_t i = 0; i < metaDataCount; ++i) {
        if (rd().MetaDataList[i].getRefType() != 2) continue;
        KPMetaDataInfo copy(rd().MetaDataList[i]);
        copy.setDbOpMode(kDbOpNew);
        copy.setRefId(carried(snaps, copy.getRefId()));
        addOwned(std::move(copy), true);
    }
    for (std::size_t i = 0; i < mapCount; ++i) {
        KPMapInfo copy(rd().MapList[i]);
        copy.setDbOpMode(kDbOpNew);
        copy.setSnapId(carried(snaps, copy.getSnapId()));
        addOwned(std::move(copy), true);
    }
    recalculateCounters();
    return 0;
}

// ---------------------------------------------------------------------------
// moveSnapEntries: named snapshots with their maps and snapshot metadata
// ---------------------------------------------------------------------------
int KPVolSnapImpl::moveSnapEntries(const std::vector<int>& snapIds, KPVolSnapImpl& target) {
    IdTable wanted(snapIds.size());
    for (int id : snapIds) wanted.insert(id);
    if (&target == this) {
        // Moving onto itself: the entries leave their places and are
        // appended again, so nothing is lost.
        KPVolSnapImpl moved;
        moveSnapEntries(snapIds, moved);
        KPVolSnapDS& ds = wr();
        const KPVolSnapDS& out = moved.rd();
        ds.SnapList.insert(ds.SnapList.end(), out.SnapList.begin(), out.SnapList.end());
        ds.MapList.insert(ds.MapList.end(), out.MapList.begin(), out.MapList.end());
        ds.MetaDataList.insert(ds.MetaDataList.end(), out.MetaDataList.begin(), out.MetaDataList.end());
        recalculateCounters();
        return 0;
    }
    KPVolSnapDS& ds = wr();
    auto snapMoves = [&wanted](const KPSnapInfo& s) { return wanted.contains(s.getSnapId()); };
    auto mapMoves = [&wanted](const KPMapInfo& m) { return wanted.contains(m.getSnapId()); };
    auto metaDataMoves = [&wanted](const KPMetaDataInfo& m) {
        return m.getRefType() == 2 && wanted.contains(m.getRefId());
    };
    for (const KPSnapInfo& s : ds.SnapList) {
        if (snapMoves(s)) target.addSnap(s, false);
    }
    ds.SnapList.erase(std::remove_if(ds.SnapList.begin(), ds.SnapList.end(), snapMoves), ds.SnapList.end());
    for (const KPMapInfo& m : ds.MapList) {
        if (mapMoves(m)) target.addMap(m, false);
    }
    ds.MapList.erase(std::remove_if(ds.MapList.begin(), ds.MapList.end(), mapMoves), ds.MapList.end());
    for (const KPMetaDataInfo& m : ds.MetaDataList) {
        if (metaDataMoves(m)) target.addMetaData(m, false);
    }
    ds.MetaDataList.erase(std::remove_if(ds.MetaDataList.begin(), ds.MetaDataList.end(), metaDataMoves),
                          ds.MetaDataList.end());
    recalculateCounters();
    return 0;
}

// ---------------------------------------------------------------------------
// mergeFrom: add what this container lacks
// ---------------------------------------------------------------------------
int KPVolSnapImpl::mergeFrom(const KPVolSnapImpl& source) {
    if (&source == this) {
        const KPVolSnapImpl snapshot(*this);
        return mergeFrom(snapshot);
    }
    const KPVolSnapDS& src = source.rd();
    const KPVolSnapDS& ds = rd();
    // Ids this container holds are left out, and so is a second source
    // entity with an id added before it.
    using snapmodel::every;
    snapmodel::addEachMissing(ds.SnapList, src.SnapList, &EntityId<KPSnapInfo>::get, every<KPSnapInfo>,
                              [this](const KPSnapInfo& s) { addSnap(s, false); });
    snapmodel::addEachMissing(ds.MapList, src.MapList, &EntityId<KPMapInfo>::get, every<KPMapInfo>,
                              [this](const KPMapInfo& m) { addMap(m, false); });
    snapmodel::addEachMissing(ds.MetaDataList, src.MetaDataList, &EntityId<KPMetaDataInfo>::get,
                              every<KPMetaDataInfo>,
                              [this](const KPMetaDataInfo& m) { addMetaData(m, false); });
    recalculateCounters();
    return 0;
}

int KPVolSnapImpl::copyForMetaDataId(const KPVolSnapImpl& /*source*/, int /*metaDataId*/) { return 0; }

// ---------------------------------------------------------------------------
// Derived requests: this container is the source, the target is rebuilt
// ---------------------------------------------------------------------------
void KPVolSnapImpl::takeOverCloneHeader(const KPVolSnapImpl& source) {
    KPVolSnapDS& ds = wr();
    const KPVolSnapDS& src = source.rd();
    ds.ArrayList = src.ArrayList;
    ds.EngineList = src.EngineList;
    ds.BasicInfo = src.BasicInfo;
    ds.ExtdInfo = src.ExtdInfo;
    ds.Status = src.Status;
    ds.ExtendedFields = src.ExtendedFields;
    m_own.appTypeId = source.m_own.appTypeId;
    m_own.mountHostName = source.m_own.mountHostName;
    // The source's counters replace the counts the adds left.
    m_own.volCounter = source.m_own.volCounter;
    m_own.snapCounter = source.m_own.snapCounter;
    m_own.metaCounter = source.m_own.metaCounter;
    m_own.mapCounter = source.m_own.mapCounter;
}

// The copy-job clone and the replication clone share their shape; they
// differ in the fields they set and the metadata they carry.
void KPVolSnapImpl::deriveClone(KPVolSnapImpl& target, std::uint32_t copyId, bool forReplication) const {
    if (&target == this) {
        const KPVolSnapImpl source(*this);
        source.deriveClone(target, copyId, forReplication);
        return;
    }
    const KPVolSnapDS& src = rd();
    target.reset(0);
    const IdCaches::Held held(target.m_ids);
    {
        KPVolSnapDS& out = target.wr();
        out.VolumeList.reserve(src.VolumeList.size());
        out.SnapList.reserve(src.SnapList.size());
        out.MetaDataList.reserve(src.MetaDataList.size());
        out.MapList.reserve(src.MapList.size());
    }

    IdTable volumes;
    IdTable snaps;
    IdTable metaData;
    volumes.reserve(src.VolumeList.size());
    snaps.reserve(src.SnapList.size());
    metaData.reserve(src.MetaDataList.size());
    for (const KPVolumeInfo& v : src.VolumeList) {
        KPVolumeInfo copy(v);
        copy.setDbOpMode(kDbOpNew);
        copy.setCreationTime(0);
        copy.setMountStatus(10);
        copy.setMountStatusUpdateTime(0);
        copy.setCopyId(copyId);
        if (forReplication) {
            copy.setVolumeFlags(0x100000);
            copy.setRemoteOp(static_cast<MMSMRemoteOpType>(0));
            copy.setRemoteOpStatus(static_cast<MMSMRemoteOpStatus>(0));
            copy.setVmHostId(0);
        } else {
            copy.setRetryCount(0);
        }
        volumes.set(v.getVolumeId(), target.addOwned(std::move(copy), true));
    }
    for (const KPSnapInfo& s : src.SnapList) {
        KPSnapInfo copy(s);
        copy.setDbOpMode(kDbOpNew);
        copy.setCreationTime(0);
        if (forReplication) {
            copy.setUniqueIdentifier(std::string());
            copy.setSnapFlags(0x1000000);
        }
        const int newId = target.addOwned(std::move(copy), true);
        snaps.set(s.getSnapId(), newId);
        if (!forReplication) target.m_sourceSnapIds[newId] = s.getSnapId();
    }
    for (const KPMetaDataInfo& m : src.MetaDataList) {
        const std::uint32_t refType = m.getRefType();
        if (refType == 5) continue;
        if (forReplication) {
            if (m.getDbOpMode() == kDbOpTransient) continue;
        } else if (refType == 2 && m.getMetaDataId() >= 1 && isSnapshotOnlyType(m.getMetaDataType())) {
            continue;
        }
        KPMetaDataInfo copy(m);
        copy.setDbOpMode(kDbOpNew);
        if (forReplication && (m.getMetaDataType() == 6 || (m.getMetaDataType() == 0 && refType == 2))) {
            copy.setMetaDataType(82);
            copy.setDbOpMode(kDbOpTransient);
        }
        if (refType == 1) {
            copy.setRefId(carried(volumes, m.getRefId()));
        } else if (refType == 2) {
            copy.setRefId(carried(snaps, m.getRefId()));
        } else {
            copy.setRefId(0);
        }
        metaData.set(m.getMetaDataId(), target.addOwned(std::move(copy), true));
    }
    for (const KPMapInfo& m : src.MapList) {
        KPMapInfo copy(m);
        copy.setDbOpMode(kDbOpNew);
        copy.setVolumeId(carried(volumes, m.getVolumeId()));
        copy.setSnapId(carried(snaps, m.getSnapId()));
        if (m.getMetaDataId() >= 1) copy.setMetaDataId(carried(metaData, m.getMetaDataId()));
        target.addOwned(std::move(copy), true);
    }
    target.takeOverCloneHeader(*this);
}

int KPVolSnapImpl::clone(KPVolSnapImpl& target, int /*unused1*/, std::uint32_t copyId, int /*unused2*/) {
    deriveClone(target, copyId, false);
    return 0;
}

int KPVolSnapImpl::cloneForReplication(KPVolSnapImpl& target, std::uint32_t copyId) {
    deriveClone(target, copyId, true);
    return 0;
}

int KPVolSnapImpl::cloneForSCG(std::int64_t snapJobId, std::int64_t jobId, std::uint32_t appId,
                               const std::map<std::string, std::int64_t>& archFileMap, KPVolSnapImpl& target,
                               std::string& errorText) {
    if (&target == this) {
        KPVolSnapImpl source(*this);
        return source.cloneForSCG(snapJobId, jobId, appId, archFileMap, target, errorText);
    }
    const KPVolSnapDS& src = rd();
    target.reset(0);
    const IdCaches::Held held(target.m_ids);

    IdTable volumes;
    IdTable metaData;
    for (const KPVolumeInfo& v : src.VolumeList) {
        KPVolumeInfo copy(v);
        copy.setAppId(appId);
        copy.setJobId(jobId);
        const std::int64_t group = copy.getRecoveryPointId();
        if (group != snapJobId) {
            errorText = format(
                "Snap Consistency Group Id[%lld-%lld] in the source not matching with the snap job id[%lld]",
                static_cast<long long>(group), static_cast<long long>(group), static_cast<long long>(snapJobId));
            return 60910;
        }
        const unsigned long long archFileId = static_cast<unsigned long long>(v.getArchFileId());
        auto mapped = archFileMap.find(format("%llu", archFileId));
        if (mapped == archFileMap.end()) {
            errorText = format("Shared Snap: Source AFId[%llu] not found in the ArchFile map[%u]", archFileId,
                                   static_cast<unsigned>(archFileMap.size()));
            return 60911;
        }
        copy.setArchFileId(mapped->second);
        copy.setDbOpMode(kDbOpNew);
        copy.setRetryCount(0);
        copy.setCreationTime(0);
        copy.setMountStatusUpdateTime(0);
        volumes.set(v.getVolumeId(), target.addOwned(std::move(copy), true));
    }
    for (const KPSnapInfo& s : src.SnapList) target.addSnap(s, false);
    for (const KPMetaDataInfo& m : src.MetaDataList) {
        if (m.getMetaDataType() == 2 || m.getRefType() == 2) {
            target.addMetaData(m, false);
        } else if (m.getRefType() == 1) {
            KPMetaDataInfo copy(m);
            copy.setDbOpMode(kDbOpNew);
            copy.setRefId(carried(volumes, m.getRefId()));
            metaData.set(m.getMetaDataId(), target.addOwned(std::move(copy), true));
        }
    }
    for (const KPMapInfo& m : src.MapList) {
        KPMapInfo copy(m);
        copy.setDbOpMode(kDbOpNew);
        copy.setVolumeId(carried(volumes, m.getVolumeId()));
        if (m.getMetaDataId() >= 1) {
            if (metaData.contains(m.getMetaDataId())) copy.setMetaDataId(metaData.get(m.getMetaDataId(), 0));
        }
        target.addOwned(std::move(copy), true);
    }
    KPVolSnapDS& out = target.wr();
    out.ArrayList = src.ArrayList;
    out.EngineList = src.EngineList;
    out.BasicInfo.JobId = src.BasicInfo.JobId;
    out.BasicInfo.SnapJobId = src.BasicInfo.SnapJobId;
    return 0;
}

int KPVolSnapImpl::cloneForBlockSnap(std::int64_t jobId, std::uint32_t copyId,
                                     const std::map<std::int64_t, std::int64_t>& archFileMap,
                                     const KPEngineInfo& engine, KPVolSnapImpl& target, std::string& errorText) {
    // The engine may be an element of either container's list.
    const KPEngineInfo blockEngine(engine);
    if (&target == this) {
        KPVolSnapImpl source(*this);
        return source.cloneForBlockSnap(jobId, copyId, archFileMap, blockEngine, target, errorText);
    }
    const KPVolSnapDS& src = rd();
    target.reset(0);
    const IdCaches::Held held(target.m_ids);

    IdTable volumes;
    for (const KPVolumeInfo& v : src.VolumeList) {
        KPVolumeInfo copy(v);
        copy.setCopyId(copyId);
        auto mapped = archFileMap.find(v.getArchFileId());
        if (mapped == archFileMap.end()) {
            errorText = format("BlockSnap: Source AFId[%lld] not found in the ArchFile map[%u]",
                                   static_cast<long long>(v.getArchFileId()),
                                   static_cast<unsigned>(archFileMap.size()));
            return 60911;
        }
        copy.setArchFileId(mapped->second);
        copy.setDbOpMode(kDbOpNew);
        copy.setRetryCount(0);
        copy.setCreationTime(0);
        copy.setMountStatusUpdateTime(0);
        copy.setMountStatus(39);
        volumes.set(v.getVolumeId(), target.addOwned(std::move(copy), true));
    }
    // Block snapshots are fresh snapshots under the source ids; the block
    // engine (53) drives them.
    for (const KPSnapInfo& s : src.SnapList) {
        KPSnapInfo block;
        block.setSnapId(s.getSnapId());
        block.setEngineId(53);
        block.setSnapStatus(5);
        block.setSnapType(4);
        block.setDbOpMode(kDbOpNew);
        target.addOwned(std::move(block), false);
    }
    for (const KPMapInfo& m : src.MapList) {
        KPMapInfo copy(m);
        copy.setDbOpMode(kDbOpNew);
        copy.setVolumeId(carried(volumes, m.getVolumeId()));
        target.addOwned(std::move(copy), true);
    }
    for (const KPArrayInfo& a : src.ArrayList) target.addArray(a);
    for (std::size_t i = 0; i < src.EngineList.size(); ++i) target.addEngine(blockEngine);
    target.wr().BasicInfo.JobId = jobId;
    return 0;
}

int KPVolSnapImpl::setSnapConsistencyGroupId() {
    for (KPVolumeInfo& v : wr().VolumeList) v.setRecoveryPointId(v.getJobId());
    return 0;
}
