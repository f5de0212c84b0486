#ifndef SNAPMODEL_SRC_VOLSNAP_ENTITYIDS_H
#define SNAPMODEL_SRC_VOLSNAP_ENTITYIDS_H

// The id of each numbered entity of the request container (volume, snapshot,
// metadata entry, map entry): read and written alike, with the ordering that
// finds the most negative id of a list; and the database operation modes as
// the entity records hold them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/IdTables.h"
#include "snapmodel/volsnap/FindPredicates.h"
#include "snapmodel/wire/PlatformEnums.h"

namespace snapmodel {
namespace volsnap {

// The records keep DbOpMode unsigned, so transient reads 4294967295 there.
const std::uint32_t kDbOpNew = static_cast<std::uint32_t>(MMSM_DBOP_NEW);
const std::uint32_t kDbOpTransient = static_cast<std::uint32_t>(MMSM_DBOP_TRANSIENT);

template <class Entity>
struct EntityId;

template <>
struct EntityId<KPVolumeInfo> {
    typedef lessForKPVolumeInfo Less;
    static int get(const KPVolumeInfo& e) { return e.getVolumeId(); }
    static void set(KPVolumeInfo& e, int id) { e.setVolumeId(id); }
};

template <>
struct EntityId<KPSnapInfo> {
    typedef lessForKPSnapInfo Less;
    static int get(const KPSnapInfo& e) { return e.getSnapId(); }
    static void set(KPSnapInfo& e, int id) { e.setSnapId(id); }
};

template <>
struct EntityId<KPMetaDataInfo> {
    typedef lessForKPMetaDataInfo Less;
    static int get(const KPMetaDataInfo& e) { return e.getMetaDataId(); }
    static void set(KPMetaDataInfo& e, int id) { e.setMetaDataId(id); }
};

template <>
struct EntityId<KPMapInfo> {
    typedef lessForKPMapInfo Less;
    static int get(const KPMapInfo& e) { return e.getMapId(); }
    static void set(KPMapInfo& e, int id) { e.setMapId(id); }
};

// The first entity of the list that carries the id, or the list's end.
template <class Entity>
typename std::vector<Entity>::const_iterator findById(const std::vector<Entity>& list, int id) {
    return std::find_if(list.begin(), list.end(),
                        [id](const Entity& e) { return EntityId<Entity>::get(e) == id; });
}

}  // namespace volsnap
}  // namespace snapmodel

#endif
