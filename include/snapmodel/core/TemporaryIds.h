#ifndef SNAPMODEL_CORE_TEMPORARYIDS_H
#define SNAPMODEL_CORE_TEMPORARYIDS_H

// Temporary ids of a numbered list (volumes, snapshots, metadata entries, map
// entries, inventory records ...): an entity added before the server has
// numbered it gets one below the most negative id of its list, -1 in a list
// without negative ids.
//
// Finding the most negative id takes a pass over the list.  A request is
// assembled by adding thousands of entities in a row, so the smallest id is
// kept between adds: the add operations report every id they append, and
// every other write access to the list (erase, clear, assignment, a mutable
// iterator or element handed out) forgets it, so the next add finds it again
// with one pass.  The ids handed out are the same as with a pass every time.

#include <climits>
#include <cstddef>
#include <unordered_set>

namespace snapmodel {

class TemporaryIdCache {
public:
    // The list may have been changed behind the cache's back.
    void forget() noexcept { known_ = false; }

    // The next temporary id of the list.  idOf(element) reads an element's
    // id.  When the most negative id is already INT_MIN there is nothing
    // below it: the id becomes the highest negative id the list does not use
    // (0 when every negative id is taken), so the arithmetic never overflows.
    template <class List, class IdOf>
    int next(const List& list, IdOf idOf) {
        if (!known_) {
            smallest_ = 0;
            for (const auto& e : list) {
                const int id = idOf(e);
                if (id < smallest_) smallest_ = id;
            }
            known_ = true;
        }
        if (smallest_ > INT_MIN) return smallest_ - 1;
        std::unordered_set<int> used;
        used.reserve(list.size());
        for (const auto& e : list) {
            const int id = idOf(e);
            if (id < 0) used.insert(id);
        }
        int candidate = -1;
        while (used.count(candidate) != 0) {
            if (candidate == INT_MIN) return 0;
            --candidate;
        }
        return candidate;
    }

    // An element with this id was appended to the list.
    void added(int id) noexcept {
        if (known_ && id < smallest_) smallest_ = id;
    }

private:
    bool known_ = false;
    int smallest_ = 0;  // the smallest id of the list, or 0 when none is below 0
};

}  // namespace snapmodel

#endif
