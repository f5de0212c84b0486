// SM request container: the plain copies between requests (clone from a
// source, clone into a copy-job target, second copies of the snapshot
// entries, moving snapshot entries, merging) and the consistency-group copy.
//
// An operation whose other container is this one works from a copy of this
// container taken first, so the result is what a distinct container would
// give.  Every renumbering keeps one old-to-new id table per entity kind for
// the call; a reference to an entity that was not copied becomes 0.

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Format.h"
#include "sm/container/SMListOps.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using snapmodel::smlist::addEachMissing;
using snapmodel::smlist::addEntity;
using snapmodel::smlist::appendMissingHostsAndEngines;
using snapmodel::smlist::appendRenumbered;
using snapmodel::smlist::copyStoredHeader;
using snapmodel::smlist::every;
using snapmodel::smlist::HeldIds;
using snapmodel::smlist::IdTable;
using snapmodel::smlist::SMId;

namespace {

// Snapshot metadata of these types describes the original snapshot only and
// is not copied into a copy-job request.
bool isSnapshotOnlyType(int type) {
    switch (type) {
    case 25: case 26: case 27: case 28: case 29: case 30: case 51: case 52:
        return true;
    default:
        return false;
    }
}

// Appends copies of source numbered -1, -2, ... by source position (the
// list's counter and temporary ids are not consulted) and records each old
// id against its new one.  Returns the position of the first copy.
template <class Entity>
std::size_t appendNumberedByPosition(std::vector<Entity>& list, const std::vector<Entity>& source,
                                     IdTable& table) {
    // Worked example: a source whose ids are 7, 9 and 4 gets copies numbered -1, -2 and -3, and
    // the table records 7→-1, 9→-2 and 4→-3. The numbering starts at -1 on every call, whatever
    // the list already holds.
    typedef SMId<Entity> Id;
    const std::size_t first = list.size();
    // Both reserves are made up front, so the loop's push_back and table.set do not reallocate
    // partway through.
    list.reserve(first + source.size());
    table.reserve(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const int newId = -static_cast<int>(i + 1);
        list.push_back(source[i]);
        // The new id is written on the copy after it is in the list. The table is keyed by the
        // untouched source element's id, so later lookups use the old numbers.
        Id::set(list.back(), newId);
        table.set(Id::get(source[i]), newId);
    }
    return first;
}

// Used before lists are refilled wholesale, so that none of the four id caches still describes the
// lists' earlier contents.
void forgetAllIds(SMVolSnapInfoDS& ds) {
    ds.VolumeIds.forget();
    ds.SnapIds.forget();
    ds.MetaDataIds.forget();
    ds.VolSnapMapIds.forget();
}

// Moves every element of list that matches into out (through add), keeping
// the others in order, in one pass.
template <class Entity, class Match, class Add>
void moveOut(std::vector<Entity>& list, Match match, Add add) {
    // keep is the write position for the elements that stay. Everything before it is already
    // compacted.
    auto keep = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (match(*it)) {
            add(std::move(*it));
        } else {
            // Until the first match, keep and it are the same element, so no self-move happens.
            // Example: for [a, B, c] with B matching, B goes to add, c moves into slot 1, and the
            // erase below drops the moved-from tail slot.
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    list.erase(keep, list.end());
}

}  // namespace

// ---------------------------------------------------------------------------
// clone from a source: this (empty) container becomes a renumbered copy
// ---------------------------------------------------------------------------
int SMVolSnapInfo::clone(const SMVolSnapInfo& source) {
    if (&source == this) {
        const SMVolSnapInfo copy(*this);
        return clone(copy);
    }
    const SMVolSnapInfoDS& src = *source.m_pSMVolSnapInfoDS;
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // The caches are dropped before the lists grow, because every entry appended below gets a
    // negative number that no cache has seen.
    forgetAllIds(ds);

    // Volumes and snapshots are copied first: the metadata references are rewritten through their
    // tables. Metadata is copied before the map entries, because the map entries rewrite their
    // metadata ids through the metaData table.
    IdTable volumes, snaps, metaData, maps;
    appendNumberedByPosition(ds.VolumeList, src.VolumeList, volumes);
    appendNumberedByPosition(ds.SnapList, src.SnapList, snaps);

    const std::size_t firstMetaData = appendNumberedByPosition(ds.MetaDataList, src.MetaDataList, metaData);
    for (std::size_t i = firstMetaData; i < ds.MetaDataList.size(); ++i) {
        SMMetaDataInfo& md = ds.MetaDataList[i];
        // Ref type 1 points at a volume and ref type 2 at a snapshot, as the tables used show. Any
        // other ref type, apart from 3, keeps its RefId unchanged.
        switch (md.getRefType()) {
        case 1: md.setRefId(volumes.get(md.getRefId())); break;
        case 2: md.setRefId(snaps.get(md.getRefId())); break;
        case 3: md.setRefId(0); break;  // map entries are numbered afterwards
        default: break;
        }
    }

    // By this point all three tables are complete. Map entries need every one of them, and nothing
    // refers to a map entry by its new number.
    const std::size_t firstMap = appendNumberedByPosition(ds.VolSnapMapList, src.VolSnapMapList, maps);
    for (std::size_t i = firstMap; i < ds.VolSnapMapList.size(); ++i) {
        SMVolSnapMapInfo& map = ds.VolSnapMapList[i];
        // A source volume or snapshot id that is not in the table, such as 0 or a dangling id,
        // comes out as 0.
        map.setSMVolumeId(volumes.get(map.getSMVolumeId()));
        map.setSMSnapId(snaps.get(map.getSMSnapId()));
        // A stored metadata id follows its entry's new number; 0 and
        // temporary ids are kept as they were.
        if (map.getMetaDataId() > 0) map.setMetaDataId(metaData.get(map.getMetaDataId()));
    }

    // Control hosts and engines are appended as they are: no renumbering, and no check against
    // entries this container already holds.
    ds.ControlHostList.insert(ds.ControlHostList.end(), src.ControlHostList.begin(), src.ControlHostList.end());
    ds.SnapShotEngineList.insert(ds.SnapShotEngineList.end(), src.SnapShotEngineList.begin(),
                                 src.SnapShotEngineList.end());

    copyStoredHeader(src, ds);
    // The counters are taken from the source as they stand rather than recalculated from the
    // renumbered lists.
    ds.volCounter = src.volCounter;
    ds.snapCounter = src.snapCounter;
    ds.metaDataCounter = src.metaDataCounter;
    ds.volSnapMapCounter = src.volSnapMapCounter;
    return 0;
}

// ---------------------------------------------------------------------------
// clone into a target: the request of a copy job
// ---------------------------------------------------------------------------
int SMVolSnapInfo::clone(SMVolSnapInfo& target, int unused1, int copyId, int unused2) {
    // A copy job into itself works from a snapshot of this container, because reset below would
    // otherwise empty the source too.
    if (&target == this) {
        SMVolSnapInfo source(*this);
        return source.clone(target, unused1, copyId, unused2);
    }
    const SMVolSnapInfoDS& src = *m_pSMVolSnapInfoDS;
    // src was bound before this reset. This is correct only because target is a different object,
    // which the check above guarantees.
    target.reset(0);
    SMVolSnapInfoDS& t = *target.m_pSMVolSnapInfoDS;
    const HeldIds held(t);

    IdTable volumes, snaps, metaData;
    appendRenumbered(src.VolumeList, t.VolumeList, t.volCounter, t.VolumeIds, &volumes,
                     [copyId](SMVolumeInfo& copy, const SMVolumeInfo& v) {
                         // Reserve field 1 keeps the source volume's id, the only link from the
                         // copied volume back to its original. Creation and status times are
                         // zeroed because the copy does not exist yet.
                         copy.setReserveField1(v.getSMVolumeId());
                         copy.setMountStatus(10);
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setCopyId(copyId);
                         copy.setRetryCount(0);
                         copy.setCreationTime(0);
                         copy.setMountStatusUpdateTime(0);
                         return true;
                     });

    // The position is taken before appending, so the loop below can pair each copy with its source
    // entry by index.
    const std::size_t firstSnap = t.SnapList.size();
    appendRenumbered(src.SnapList, t.SnapList, t.snapCounter, t.SnapIds, &snaps,
                     [](SMSnapInfo& copy, const SMSnapInfo&) {
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setCreationTime(0);
                         return true;
                     });
    // Every snapshot is copied, in order: the copy at firstSnap + i is of
    // source entry i.
    for (std::size_t i = 0; i < src.SnapList.size(); ++i)
        t.SnapSourceIdMap[t.SnapList[firstSnap + i].getSMSnapId()] = src.SnapList[i].getSMSnapId();

    appendRenumbered(src.MetaDataList, t.MetaDataList, t.metaDataCounter, t.MetaDataIds, &metaData,
                     [&volumes, &snaps](SMMetaDataInfo& copy, const SMMetaDataInfo& m) {
                         const int refType = m.getRefType();
                         // Skipped entries get no table entry. A map entry that names one of them
                         // therefore ends up with metadata id 0.
                         if (refType == 5 || (refType == 2 && isSnapshotOnlyType(m.getMetaDataType())))
                             return false;
                         // Transient entries stay transient. Every other mode, including one
                         // already marked new, becomes new.
                         copy.setDbOpMode(m.getDbOpMode() == MMSM_DBOP_TRANSIENT ? MMSM_DBOP_TRANSIENT
                                                                                 : MMSM_DBOP_NEW);
                         if (refType == 1)
                             copy.setRefId(volumes.get(m.getRefId()));
                         else if (refType == 2)
                             copy.setRefId(snaps.get(m.getRefId()));
                         else
                             copy.setRefId(0);
                         return true;
                     });

    appendRenumbered(src.VolSnapMapList, t.VolSnapMapList, t.volSnapMapCounter, t.VolSnapMapIds, nullptr,
                     [&](SMVolSnapMapInfo& copy, const SMVolSnapMapInfo& m) {
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setSMVolumeId(volumes.get(m.getSMVolumeId()));
                         copy.setSMSnapId(snaps.get(m.getSMSnapId()));
                         // Only positive metadata ids are renumbered. An id of 0 (none) or a
                         // negative temporary id is left as it was.
                         if (m.getMetaDataId() > 0) copy.setMetaDataId(metaData.get(m.getMetaDataId()));
                         return true;
                     });

    // Hosts and engines go through a helper that skips ones the target already has. Unlike the
    // plain clone, the target's counters here come from appendRenumbered, not from the source.
    appendMissingHostsAndEngines(src, t);
    copyStoredHeader(src, t);
    return 0;
}

// ---------------------------------------------------------------------------
// cloneSnapEntries: a second copy of the snapshot entries, in place
// ---------------------------------------------------------------------------
int SMVolSnapInfo::cloneSnapEntries() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    const HeldIds held(ds);
    // Each list is walked up to its size before the call: the copies are not
    // copied again.
    IdTable snaps;
    // Source and destination are the same list. Each twin takes a fresh number from snapCounter,
    // and snaps records original→twin for the metadata and map passes.
    appendRenumbered(ds.SnapList, ds.SnapList, ds.snapCounter, ds.SnapIds, &snaps,
                     [](SMSnapInfo& copy, const SMSnapInfo&) {
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setCreationTime(0);
                         copy.setRetryCount(0);
                         return true;
                     });
    appendRenumbered(ds.MetaDataList, ds.MetaDataList, ds.metaDataCounter, ds.MetaDataIds, nullptr,
                     [&snaps](SMMetaDataInfo& copy, const SMMetaDataInfo& m) {
                         // Only metadata that belongs to a snapshot is twinned. Volume and map
                         // metadata stay single.
                         if (m.getRefType() != 2) return false;
                         // The twin starts as a copy of m, so checking the twin's mode is the same
                         // as checking m's. Transient stays transient and everything else becomes
                         // new.
                         if (copy.getDbOpMode() != MMSM_DBOP_TRANSIENT) copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setRefId(snaps.get(m.getRefId()));
                         return true;
                     });
    // A twin map entry keeps the original's volume id and metadata id; only its snapshot id moves
    // to the twin snapshot. Both map entries therefore point at the same volume.
    appendRenumbered(ds.VolSnapMapList, ds.VolSnapMapList, ds.volSnapMapCounter, ds.VolSnapMapIds, nullptr,
                     [&snaps](SMVolSnapMapInfo& copy, const SMVolSnapMapInfo& m) {
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setSMSnapId(snaps.get(m.getSMSnapId()));
                         return true;
                     });

    recalculateCounters();
    return 0;
}

// ---------------------------------------------------------------------------
// moveSnapEntries: named snapshots with their map entries and metadata
// ---------------------------------------------------------------------------
int SMVolSnapInfo::moveSnapEntries(std::vector<int> snapIds, SMVolSnapInfo& target) {
    // Without the detour, the entries would be moved out of and into the same vectors while those
    // vectors are being compacted.
    if (&target == this) {
        // Moving onto itself: the entries leave their places and are
        // appended again, so nothing is lost.
        SMVolSnapInfo moved;
        // The temporary ends up holding exactly the moved entries. Adding them back below puts
        // them at the ends of their lists, in the order snapshots, map entries, then metadata.
        moveSnapEntries(std::move(snapIds), moved);
        SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
        SMVolSnapInfoDS& out = *moved.m_pSMVolSnapInfoDS;
        for (SMSnapInfo& s : out.SnapList) addEntity(ds.SnapList, std::move(s), false, ds.snapCounter, ds.SnapIds);
        for (SMVolSnapMapInfo& m : out.VolSnapMapList)
            addEntity(ds.VolSnapMapList, std::move(m), false, ds.volSnapMapCounter, ds.VolSnapMapIds);
        for (SMMetaDataInfo& m : out.MetaDataList)
            addEntity(ds.MetaDataList, std::move(m), false, ds.metaDataCounter, ds.MetaDataIds);
        recalculateCounters();
        return 0;
    }
    // The set turns each membership test into a hash lookup. Duplicate ids in snapIds have no
    // effect.
    const std::unordered_set<int> wanted(snapIds.begin(), snapIds.end());
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    SMVolSnapInfoDS& t = *target.m_pSMVolSnapInfoDS;
    // The three lists are compacted below, so their cached ids are dropped first. Volumes do not
    // move, and their cache is kept.
    ds.SnapIds.forget();
    ds.VolSnapMapIds.forget();
    ds.MetaDataIds.forget();

    moveOut(
        ds.SnapList, [&wanted](const SMSnapInfo& s) { return wanted.count(s.getSMSnapId()) != 0; },
        [&t](SMSnapInfo&& s) { addEntity(t.SnapList, std::move(s), false, t.snapCounter, t.SnapIds); });
    // A map entry follows its snapshot, matched on snapshot id. Its volume stays here regardless.
    moveOut(
        ds.VolSnapMapList, [&wanted](const SMVolSnapMapInfo& m) { return wanted.count(m.getSMSnapId()) != 0; },
        [&t](SMVolSnapMapInfo&& m) {
            addEntity(t.VolSnapMapList, std::move(m), false, t.volSnapMapCounter, t.VolSnapMapIds);
        });
    // Only metadata with ref type 2 that names a moved snapshot goes along. Metadata that hangs
    // off a moved map entry stays behind.
    moveOut(
        ds.MetaDataList,
        [&wanted](const SMMetaDataInfo& m) { return m.getRefType() == 2 && wanted.count(m.getRefId()) != 0; },
        [&t](SMMetaDataInfo&& m) {
            addEntity(t.MetaDataList, std::move(m), false, t.metaDataCounter, t.MetaDataIds);
        });

    // Only this container's counters are recalculated. The target's counters are whatever
    // addEntity left.
    recalculateCounters();
    return 0;
}

// ---------------------------------------------------------------------------
// mergeFrom: add the entries whose ids this container does not hold yet
// ---------------------------------------------------------------------------
namespace {

template <class Entity>
void mergeList(std::vector<Entity>& list, const std::vector<Entity>& other, int& counter,
               snapmodel::TemporaryIdCache& ids) {
    // The every predicate lets each element of other through. An element is added only when no
    // element of list, including one added earlier in this call, has its id.
    addEachMissing(list, other, &SMId<Entity>::get, every<Entity>,
                   [&](const Entity& e) { addEntity(list, e, false, counter, ids); });
}

}  // namespace

// Only snapshots, map entries and metadata are merged. Volumes, control hosts and engines of other
// are not taken.
int SMVolSnapInfo::mergeFrom(const SMVolSnapInfo& other) {
    if (&other != this) {
        const SMVolSnapInfoDS& src = *other.m_pSMVolSnapInfoDS;
        SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
        mergeList(ds.SnapList, src.SnapList, ds.snapCounter, ds.SnapIds);
        mergeList(ds.VolSnapMapList, src.VolSnapMapList, ds.volSnapMapCounter, ds.VolSnapMapIds);
        mergeList(ds.MetaDataList, src.MetaDataList, ds.metaDataCounter, ds.MetaDataIds);
    }
    // With itself every id is present already: nothing is added.
    recalculateCounters();
    return 0;
}

// ---------------------------------------------------------------------------
// Consistency group
// ---------------------------------------------------------------------------
void SMVolSnapInfo::setSnapConsistencyGroupId() {
    // The volume's own job id becomes its recovery point id. cloneForSCG below accepts only
    // volumes whose recovery point id equals the snap job id it is given.
    for (SMVolumeInfo& v : m_pSMVolSnapInfoDS->VolumeList) v.setRecoveryPointId(v.getJobId());
}

int SMVolSnapInfo::cloneForSCG(int snapJobId, int jobId, int appId, const std::map<std::string, int>& archFileIds,
                               SMVolSnapInfo& target, std::string& errorText) {
    if (&target == this) {
        SMVolSnapInfo source(*this);
        return source.cloneForSCG(snapJobId, jobId, appId, archFileIds, target, errorText);
    }
    const SMVolSnapInfoDS& src = *m_pSMVolSnapInfoDS;
    // reset runs after the self-check, so src still refers to a live, different container.
    target.reset(0);
    SMVolSnapInfoDS& t = *target.m_pSMVolSnapInfoDS;
    const HeldIds held(t);

    // The first volume that fails stops the copy: it and every volume after
    // it are left out and its error is returned.
    IdTable volumes, metaData;
    int error = 0;
    appendRenumbered(src.VolumeList, t.VolumeList, t.volCounter, t.VolumeIds, &volumes,
                     [&](SMVolumeInfo& copy, const SMVolumeInfo& v) {
                         if (error != 0) return false;
                         copy.setAppId(appId);
                         copy.setJobId(jobId);
                         // The copy starts as v, so this is the source volume's recovery point id.
                         const int groupId = copy.getRecoveryPointId();
                         if (groupId != snapJobId) {
                             errorText = snapmodel::text::format(
                                 "Snap Consistency Group Id[%d-%d] in the source not matching with the snap job "
                                 "id[%d]",
                                 groupId, groupId, snapJobId);
                             error = 60910;
                             return false;
                         }
                         const int archFileId = v.getArchFileId();
                         // The map is keyed by the decimal text of the arch file id: arch file id
                         // 42 is looked up as "42".
                         auto found = archFileIds.find(snapmodel::text::format("%d", archFileId));
                         if (found == archFileIds.end()) {
                             errorText = snapmodel::text::format(
                                 "Shared Snap: Source AFId[%d] not found in the ArchFile map[%u]", archFileId,
                                 static_cast<unsigned>(archFileIds.size()));
                             error = 60911;
                             return false;
                         }
                         copy.setArchFileId(found->second);
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setRetryCount(0);
                         copy.setCreationTime(0);
                         copy.setMountStatusUpdateTime(0);
                         return true;
                     });
    // On failure the target keeps the volumes copied before the failing one, and nothing else.
    if (error != 0) return error;

    t.SnapList.reserve(src.SnapList.size());
    // Snapshots are added unchanged, with no table. Map entries below therefore keep the source
    // snapshot ids.
    for (const SMSnapInfo& s : src.SnapList) addEntity(t.SnapList, s, false, t.snapCounter, t.SnapIds);

    t.MetaDataList.reserve(src.MetaDataList.size());
    for (const SMMetaDataInfo& m : src.MetaDataList) {
        // Entries of metadata type 2 or ref type 2 are copied as they stand: mode and RefId are
        // untouched. Entries with ref type 1 are rebuilt below. All other metadata is dropped.
        if (m.getMetaDataType() == 2 || m.getRefType() == 2) {
            addEntity(t.MetaDataList, m, false, t.metaDataCounter, t.MetaDataIds);
        } else if (m.getRefType() == 1) {
            SMMetaDataInfo copy(m);
            copy.setDbOpMode(MMSM_DBOP_NEW);
            copy.setRefId(volumes.get(m.getRefId()));
            // The id returned by addEntity is recorded, so a map entry naming this metadata can be
            // re-pointed.
            metaData.set(m.getMetaDataId(),
                         addEntity(t.MetaDataList, std::move(copy), true, t.metaDataCounter, t.MetaDataIds));
        }
    }

    appendRenumbered(src.VolSnapMapList, t.VolSnapMapList, t.volSnapMapCounter, t.VolSnapMapIds, nullptr,
                     [&volumes, &metaData](SMVolSnapMapInfo& copy, const SMVolSnapMapInfo& m) {
                         copy.setDbOpMode(MMSM_DBOP_NEW);
                         copy.setSMVolumeId(volumes.get(m.getSMVolumeId()));
                         const int metaDataId = m.getMetaDataId();
                         // The contains check keeps metadata ids of entries that were copied
                         // unchanged, or not at all, as they were, instead of turning them into 0.
                         if (metaDataId >= 1 && metaData.contains(metaDataId))
                             copy.setMetaDataId(metaData.get(metaDataId));
                         return true;
                     });

    appendMissingHostsAndEngines(src, t);
    // Only JobId and SnapJobId are carried over here. copyStoredHeader is not called in this copy.
    t.JobId = src.JobId;
    t.SnapJobId = src.SnapJobId;
    return 0;
}
