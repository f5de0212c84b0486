#ifndef SNAPMODEL_SRC_CORE_IDTABLES_H
#define SNAPMODEL_SRC_CORE_IDTABLES_H

// Tables of entity ids that the request containers share: the old-to-new id
// table of their copies and the look-up of the ids a list holds already.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace snapmodel {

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
    int get(int id, int fallback = 0) const {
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

// The keep of addEachMissing that takes every entity.
template <class Entity>
bool every(const Entity&) {
    return true;
}

// Passes to add every entity of source that keep accepts and whose id
// (idOf) no entity of present has, nor one passed before it, in source
// order.  present is usually the list add appends to: it is read before the
// first add.
template <class Entity, class IdOf, class Keep, class Add>
void addEachMissing(const std::vector<Entity>& present, const std::vector<Entity>& source, IdOf idOf, Keep keep,
                    Add add) {
    FlatIdTable ids(present.size() + source.size());
    for (const Entity& e : present) ids.insert(idOf(e));
    for (const Entity& e : source)
        if (keep(e) && ids.insert(idOf(e))) add(e);
}

}  // namespace snapmodel

#endif
