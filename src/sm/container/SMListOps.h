#ifndef SNAPMODEL_SRC_SM_CONTAINER_SMLISTOPS_H
#define SNAPMODEL_SRC_SM_CONTAINER_SMLISTOPS_H

// What the SM request container's list operations share: the id of each
// numbered entity read and written alike, the add with a temporary id, the
// one-pass erase, the old-to-new id tables of the copies, the renumbering
// append, the append of what a list lacks by id and the hold on the
// temporary-id caches of an operation that adds many entities.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/IdTables.h"
#include "snapmodel/core/TemporaryIds.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMSnapShotEngineInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/sm/SMVolumeInfo.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"
#include "snapmodel/wire/PlatformEnums.h"

namespace snapmodel {
namespace smlist {

template <class Entity>
struct SMId;

template <>
struct SMId<SMVolumeInfo> {
    static int get(const SMVolumeInfo& e) { return e.getSMVolumeId(); }
    static void set(SMVolumeInfo& e, int id) { e.setSMVolumeId(id); }
};

template <>
struct SMId<SMSnapInfo> {
    static int get(const SMSnapInfo& e) { return e.getSMSnapId(); }
    static void set(SMSnapInfo& e, int id) { e.setSMSnapId(id); }
};

template <>
struct SMId<SMMetaDataInfo> {
    static int get(const SMMetaDataInfo& e) { return e.getMetaDataId(); }
    static void set(SMMetaDataInfo& e, int id) { e.setMetaDataId(id); }
};

template <>
struct SMId<SMVolSnapMapInfo> {
    static int get(const SMVolSnapMapInfo& e) { return e.getSMVolSnapMapId(); }
    static void set(SMVolSnapMapInfo& e, int id) { e.setSMVolSnapMapId(id); }
};

// Appends x (copied, or moved when the caller hands over an rvalue).  With
// newId the appended element gets the list's next temporary id, the counter
// rises and the element is marked new unless it is transient.  x may be an
// element of the same list: its id is read and the new id chosen before the
// list can grow.
template <class Entity, class X>
int addEntity(std::vector<Entity>& list, X&& x, bool newId, int& counter, TemporaryIdCache& ids) {
    typedef SMId<Entity> Id;
    const int givenId = Id::get(x);
    const int temporaryId = newId ? ids.next(list, &Id::get) : 0;
    list.push_back(std::forward<X>(x));
    if (!newId) {
        ids.added(givenId);
        return givenId;
    }
    // The counter wraps instead of overflowing.
    counter = static_cast<int>(static_cast<std::uint32_t>(counter) + 1u);
    Entity& added = list.back();
    Id::set(added, temporaryId);
    if (added.getDbOpMode() != MMSM_DBOP_TRANSIENT) added.setDbOpMode(MMSM_DBOP_NEW);
    ids.added(temporaryId);
    return temporaryId;
}

// The holds of an operation that adds many entities to this record.
struct HeldIds : HeldIdCaches {
    explicit HeldIds(SMVolSnapInfoDS& ds) noexcept
        : HeldIdCaches(ds.VolumeIds, ds.SnapIds, ds.MetaDataIds, ds.VolSnapMapIds) {}
};

// Removes every element that matches, in one pass, keeping the others'
// order (elements are moved, not copied).
template <class Entity, class Match>
void eraseMatching(std::vector<Entity>& list, Match match) {
    list.erase(std::remove_if(list.begin(), list.end(), match), list.end());
}

// Old id -> new id for one copy operation; an id that was not copied reads
// 0, and a repeated source id maps to the copy made last.
using IdTable = snapmodel::FlatIdTable;

// Appends a copy of each of the first from.size() elements of from to to,
// each with the next temporary id of to, after adjust(copy, original) has
// set what the copy changes; an element for which adjust returns false is
// left out.  Old id -> new id goes into table when there is one.  from may
// be to itself: the copies are then not visited again.
template <class Entity, class Adjust>
void appendRenumbered(const std::vector<Entity>& from, std::vector<Entity>& to, int& counter,
                      TemporaryIdCache& ids, IdTable* table, Adjust adjust) {
    const std::size_t n = from.size();
    to.reserve(to.size() + n);
    if (table != nullptr) table->reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // from[i] is read before the list can grow.
        const int oldId = SMId<Entity>::get(from[i]);
        Entity copy(from[i]);
        if (!adjust(copy, from[i])) continue;
        const int newId = addEntity(to, std::move(copy), true, counter, ids);
        if (table != nullptr) table->set(oldId, newId);
    }
}

using snapmodel::addEachMissing;
using snapmodel::every;

// addEachMissing that appends a plain copy.
template <class Entity, class IdOf, class Keep>
void appendMissing(std::vector<Entity>& list, const std::vector<Entity>& source, IdOf idOf, Keep keep) {
    addEachMissing(list, source, idOf, keep, [&list](const Entity& e) { list.push_back(e); });
}

inline int controlHostId(const SMControlHostInfo& h) { return h.getControlHostId(); }
inline int engineId(const SMSnapShotEngineInfo& e) { return e.getSnapShotEngineId(); }

// Appends the control hosts and engines of from that to lacks, as
// addControlHost and addSnapShotEngine would one by one (first id wins).
inline void appendMissingHostsAndEngines(const SMVolSnapInfoDS& from, SMVolSnapInfoDS& to) {
    appendMissing(to.ControlHostList, from.ControlHostList, controlHostId, every<SMControlHostInfo>);
    appendMissing(to.SnapShotEngineList, from.SnapShotEngineList, engineId, every<SMSnapShotEngineInfo>);
}

// The header values copies carry word for word: the stored ones, not what
// the derived getters compute from the lists.
inline void copyStoredHeader(const SMVolSnapInfoDS& from, SMVolSnapInfoDS& to) {
    to.JobId = from.JobId;
    to.SnapJobId = from.SnapJobId;
    to.VornelId = from.VornelId;
    to.ArchFileId = from.ArchFileId;
    to.SMVolumeId = from.SMVolumeId;
    to.SourceClientId = from.SourceClientId;
    to.MountHostId = from.MountHostId;
    to.MountProxyId = from.MountProxyId;
    to.SnapShotEngineId = from.SnapShotEngineId;
    to.BackupSetId = from.BackupSetId;
    to.RecoveryPointId = from.RecoveryPointId;
    to.CopyParam = from.CopyParam;
    to.CopyParamType = from.CopyParamType;
    to.OpSource = from.OpSource;
    to.OpMode = from.OpMode;
    to.SnapOpType = from.SnapOpType;
    to.SnapActionFlags = from.SnapActionFlags;
    to.RetrieveValidFlags = from.RetrieveValidFlags;
    to.HopCount = from.HopCount;
    to.OpFlags = from.OpFlags;
    to.OpExecModule = from.OpExecModule;
    to.RequestId = from.RequestId;
    to.Status = from.Status;
    to.ErrorCode = from.ErrorCode;
    to.ErrorString = from.ErrorString;
    to.ReserveField1 = from.ReserveField1;
    to.ReserveField2 = from.ReserveField2;
    to.ReserveField3 = from.ReserveField3;
    to.ReserveField4 = from.ReserveField4;
    to.ReserveFieldStr = from.ReserveFieldStr;
    to.AppTypeId = from.AppTypeId;
    to.MountHostName = from.MountHostName;
}

}  // namespace smlist
}  // namespace snapmodel

#endif
