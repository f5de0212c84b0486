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

// A table from id to id kept in two flat arrays (open addressing), sized
// once for the number of ids expected: no allocation per id.  Any int is a
// valid id.
class FlatIdTable {
public:
    explicit FlatIdTable(std::size_t expected = 0) { rehash(expected); }

    void reserve(std::size_t expected) {
        if (expected * 2 + 2 > keys_.size()) rehash(expected);
    }

    // Sets the value of id (replacing an earlier one).
    void set(int id, int value) {
        if ((count_ + 1) * 2 > keys_.size()) rehash(keys_.size());
        std::size_t at = slot(id);
        if (!used_[at]) {
            used_[at] = 1;
            keys_[at] = id;
            ++count_;
        }
        values_[at] = value;
    }

    // Adds id; false when it was there already.
    bool insert(int id) {
        if (contains(id)) return false;
        set(id, 0);
        return true;
    }

    bool contains(int id) const { return used_[slot(id)] != 0; }

    // The value of id, or fallback when the table does not hold it.
    int get(int id, int fallback) const {
        const std::size_t at = slot(id);
        return used_[at] ? values_[at] : fallback;
    }

private:
    std::size_t slot(int id) const {
        const std::size_t mask = keys_.size() - 1;
        std::size_t at = (static_cast<std::uint32_t>(id) * 2654435761u) & mask;
        while (used_[at] && keys_[at] != id) at = (at + 1) & mask;
        return at;
    }

    // Room for at least twice the ids expected, in a power of two.
    void rehash(std::size_t expected) {
        std::size_t size = 16;
        while (size < expected * 2 + 2) size *= 2;
        std::vector<int> keys(size);
        std::vector<int> values(size);
        std::vector<unsigned char> used(size, 0);
        keys.swap(keys_);
        values.swap(values_);
        used.swap(used_);
        count_ = 0;
        for (std::size_t i = 0; i < used.size(); ++i)
            if (used[i]) set(keys[i], values[i]);
    }

    std::vector<int> keys_;
    std::vector<int> values_;
    std::vector<unsigned char> used_;
    std::size_t count_ = 0;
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
