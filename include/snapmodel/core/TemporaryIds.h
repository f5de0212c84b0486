#ifndef SNAPMODEL_CORE_TEMPORARYIDS_H
#define SNAPMODEL_CORE_TEMPORARYIDS_H

// Temporary ids of a numbered list (volumes, snapshots, metadata entries,
// map entries, inventory records ...): an entity added before the server has
// numbered it gets one below the most negative id of its list, -1 in a list
// without negative ids.
//
// Finding the most negative id takes a pass over the list.  A request is
// assembled by adding thousands of entities in a row, so the smallest id is
// kept between adds: the add operations report every id they append, and
// every other write the library makes to the list forgets it, so the next add
// finds it again with one pass.
//
// A mutable cursor or element reference handed to a caller is different: the
// caller may change ids through it at any later time, unseen.  Such a cursor
// stays usable until the list's storage moves (an append that needs more
// room) or the list is replaced (init, reset, assignment, a read from the
// wire), so until then every add makes its pass and keeps nothing.  The ids
// handed out are always those a pass over the list at that moment gives.

#include <climits>
#include <cstddef>
#include <unordered_set>

namespace snapmodel {

// Whether what is kept of a list (a smallest id, a key index, a table of used
// ids) may be used, or a cursor handed out earlier may have changed the list
// behind it.  Every kept index of a list owns one.
class ListWatch {
public:
    // A mutable cursor or element reference into the list was handed out.
    template <class List>
    void handedOut(const List& list) noexcept {
        buffer_ = static_cast<const void*>(list.data());
        watching_ = true;
    }

    // The list was replaced, cleared or assigned: no cursor handed out before
    // can reach its elements any more.
    void replaced() noexcept { watching_ = false; }

    // A cursor was handed out and the list has not been seen replaced or
    // moved since.
    bool watching() const noexcept { return watching_; }

    // False while a cursor handed out earlier may still reach the elements.
    // A vector keeps its elements in one block until it needs more room; once
    // the block has moved, every cursor into the old one is void.
    template <class List>
    bool trusted(const List& list) noexcept {
        if (watching_ && static_cast<const void*>(list.data()) != buffer_) watching_ = false;
        return !watching_;
    }

private:
    const void* buffer_ = nullptr;
    bool watching_ = false;
};

// What every index kept over a list shares: whether it holds the list as it
// is now (known_), and the watch over mutable cursors handed out.
class KeptOverList {
public:
    // The library changed the list (erased, edited or moved elements).
    void forget() noexcept { known_ = false; }

    // A mutable cursor or element reference into the list was handed out.
    template <class List>
    void handedOut(const List& list) noexcept {
        known_ = false;
        watch_.handedOut(list);
    }

    // The list was replaced, cleared or assigned (see ListWatch::replaced).
    void replaced() noexcept {
        known_ = false;
        watch_.replaced();
    }

protected:
    bool known_ = false;
    ListWatch watch_;
};

class TemporaryIdCache : public KeptOverList {
public:
    // Held for the length of one library operation that adds many entities:
    // no caller code runs inside it, so no cursor can change an id there, and
    // its adds keep the smallest id from one to the next even while the list
    // is watched (the first of them still makes its pass).  When the hold
    // ends, a watched list's kept id is dropped again.
    class Hold {
    public:
        explicit Hold(TemporaryIdCache& cache) noexcept : cache_(cache) { ++cache_.holds_; }
        ~Hold() {
            if (--cache_.holds_ == 0 && cache_.watch_.watching()) cache_.known_ = false;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        TemporaryIdCache& cache_;
    };

    // The next temporary id of the list.  idOf(element) reads an element's
    // id.  When the most negative id is already INT_MIN there is nothing
    // below it: the id becomes the highest negative id the list does not use
    // (0 when every negative id is taken), so the arithmetic never overflows.
    template <class List, class IdOf>
    int next(const List& list, IdOf idOf) {
        // While a cursor may change ids unseen, the pass is made every time
        // and its result is not kept.
        const bool trusted = watch_.trusted(list) || holds_ > 0;
        if (!known_ || !trusted) {
            smallest_ = 0;
            for (const auto& e : list) {
                const int id = idOf(e);
                if (id < smallest_) smallest_ = id;
            }
        }
        known_ = trusted;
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
    int smallest_ = 0;  // the smallest id of the list, or 0 when none is below 0
    int holds_ = 0;
};

// Holds on the temporary-id caches of a request's four numbered lists
// (volumes, snapshots, metadata entries, map entries), for the length of one
// operation that adds many entities with new ids (see TemporaryIdCache::Hold).
// Never in the single adds: caller code runs between two of those.
class HeldIdCaches {
public:
    HeldIdCaches(TemporaryIdCache& volumes, TemporaryIdCache& snaps, TemporaryIdCache& metaData,
                 TemporaryIdCache& maps) noexcept
        : volumes_(volumes), snaps_(snaps), metaData_(metaData), maps_(maps) {}

private:
    TemporaryIdCache::Hold volumes_;
    TemporaryIdCache::Hold snaps_;
    TemporaryIdCache::Hold metaData_;
    TemporaryIdCache::Hold maps_;
};

}  // namespace snapmodel

#endif
