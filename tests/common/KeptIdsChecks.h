#ifndef SNAPMODEL_TESTS_COMMON_KEPTIDSCHECKS_H
#define SNAPMODEL_TESTS_COMMON_KEPTIDSCHECKS_H

// What the request containers' tests of kept temporary ids share: an add
// must give the id a pass over the list at that moment gives, whatever the
// caller wrote through a mutable cursor that C++ still counts as valid.
//
// A numbered list is described by a list type L:
//   typedef Container, Iter (mutable), ConstIter; static const char* name;
//   static Iter begin(Container&), end(Container&);
//   static ConstIter begin(const Container&), end(const Container&);
//   static int add(Container&, int id, bool newId);   // returns the id
//   static int idOf(const Entity&); static void setId(Entity&, int);
//   static void remove(Container&, int id);           // delete by id
//   static void replaceList(Container&);              // set it to a copy of itself
//   static const bool kErasesByCursor;  when true also
//   static Iter& eraseAt(Container&, Iter&);          // the erase that hands back a cursor

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace keptids {

// The id a pass over the list gives: one below the most negative id, -1
// without negative ids; below INT_MIN there is nothing, so then the highest
// negative id the list does not use.
template <class L>
int passOver(const typename L::Container& c) {
    int smallest = 0;
    for (auto it = L::begin(c); it != L::end(c); ++it) smallest = std::min(smallest, L::idOf(*it));
    if (smallest > INT_MIN) return smallest - 1;
    std::set<int> used;
    for (auto it = L::begin(c); it != L::end(c); ++it) used.insert(L::idOf(*it));
    for (int candidate = -1;; --candidate) {
        if (used.count(candidate) == 0) return candidate;
        if (candidate == INT_MIN) return 0;
    }
}

// Where the list's elements are, to tell whether it has moved (a list that
// moves takes every cursor into it with it); null while it is empty.
template <class L>
const void* storage(const typename L::Container& c) {
    return L::begin(c) == L::end(c) ? nullptr : static_cast<const void*>(&*L::begin(c));
}

template <class L>
int lastId(const typename L::Container& c) {
    return L::idOf(*(L::end(c) - 1));
}

// Leaves the list empty with room for at least n elements: stored entities
// are added and deleted again (a delete keeps the list's room).
template <class L>
void makeRoom(typename L::Container& c, int n) {
    for (int i = 0; i < n; ++i) L::add(c, 1000 + i, false);
    for (int i = 0; i < n; ++i) L::remove(c, 1000 + i);
}

// ------------------------------------------------------ one kept cursor
//
// Three entities with new ids (-1, -2, -3), a cursor taken, a fourth add
// (-4) that moves nothing, then one write through the cursor: the next add
// must see it.
struct CursorWrite {
    const char* name;
    bool fromEnd;  // the cursor is end() - 1 (the third element), else begin()
    int offset;    // the element written is cursor + offset, after the fourth add
    int newId;
    int expected;  // the id of the fifth add
};

inline const std::vector<CursorWrite>& cursorWrites() {
    static const std::vector<CursorWrite> rows = {
        // The first element takes an id below every other: -5 -2 -3 -4.
        {"FirstTakesANewSmallest", false, 0, -5, -6},
        // The fourth element, appended after the cursor was taken, gives up
        // the smallest id: -1 -2 -3 9.
        {"AppendedOneGivesUpTheSmallest", false, 3, 9, -4},
        // Nothing lies below INT_MIN: -2 is free again.
        {"SecondTakesIntMin", false, 1, INT_MIN, -2},
        // A cursor from the end of the list works the same.
        {"ThroughACursorFromTheEnd", true, 0, -40, -41},
    };
    return rows;
}

template <class L>
void expectCursorWriteSeen(const CursorWrite& row) {
    SCOPED_TRACE(std::string(L::name) + " " + row.name);
    typename L::Container c;
    makeRoom<L>(c, 8);
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(-i, L::add(c, 0, true));
    const typename L::Iter cursor = row.fromEnd ? L::end(c) - 1 : L::begin(c);
    const void* before = storage<L>(std::as_const(c));
    ASSERT_EQ(-4, L::add(c, 0, true));
    ASSERT_EQ(before, storage<L>(std::as_const(c))) << "the cursor must still be valid";
    L::setId(*(cursor + row.offset), row.newId);
    EXPECT_EQ(row.expected, L::add(c, 0, true));
    EXPECT_EQ(row.expected, lastId<L>(c));
}

// A cursor written through, then adds until the list moves (which takes the
// cursor with it): each add gives the next id, before the move and after it;
// a cursor taken after the move is watched as the first one was.
template <class L>
void expectIdsRightAcrossAMove() {
    SCOPED_TRACE(L::name);
    typename L::Container c;
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(-i, L::add(c, 0, true));
    L::setId(*L::begin(c), -10);
    const void* first = storage<L>(std::as_const(c));
    int expected = -11;
    while (storage<L>(std::as_const(c)) == first) {
        ASSERT_EQ(expected, L::add(c, 0, true));
        --expected;
        ASSERT_GT(expected, -1000) << "the list never moved";
    }
    for (int i = 0; i < 3; ++i, --expected) EXPECT_EQ(expected, L::add(c, 0, true));
    L::setId(*(L::begin(c) + 1), -500);
    EXPECT_EQ(-501, L::add(c, 0, true));
    EXPECT_EQ(-502, L::add(c, 0, true));
}

// ------------------------------------------------------ randomized runs
//
// Adds with and without new ids, deletes by id, cursors taken, written and
// read, lists replaced and the container assigned, over every numbered list
// of one container at once (a delete reaches into the other lists).  Every
// add with a new id is compared with a pass over the list.  A cursor is used
// only while C++ counts it valid: no erase in the container and no
// replacement since it was taken, and its list has not moved.
template <class L>
struct ListState {
    typedef L List;
    std::vector<std::pair<std::size_t, typename L::Iter>> kept;  // position, cursor
    const void* at = nullptr;                                   // where the list was when they were taken
};

template <class Container, class... Ls>
class RandomRun {
public:
    explicit RandomRun(unsigned seed) : random_(seed) {
        each([this](auto& s) {
            typedef typename std::decay_t<decltype(s)>::List L;
            makeRoom<L>(c_, 48);
        });
    }

    void run(int operations) {
        for (int i = 0; i < operations && !::testing::Test::HasFatalFailure(); ++i) {
            const std::size_t which = pick(sizeof...(Ls));
            one(which, [this](auto& s) { step(s); });
        }
    }

private:
    template <class F>
    void each(F f) {
        std::apply([&f](auto&... s) { (f(s), ...); }, states_);
    }

    template <class F>
    void one(std::size_t which, F f) {
        std::size_t k = 0;
        each([&](auto& s) {
            if (k++ == which) f(s);
        });
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // An id as callers give them: small stored and temporary ids, now and
    // then the most negative one.
    int anyId() { return pick(200) == 0 ? INT_MIN : between(-60, 40); }

    // An id written through a cursor: mostly one that changes what the next
    // add must give (below the list's smallest id), else any id.
    template <class L>
    int writtenId(const Container& view) {
        const int below = passOver<L>(view);
        return pick(2) == 0 && below > INT_MIN + 3 ? below - between(0, 3) : anyId();
    }

    // The position of the list's (first) smallest id: a write there may
    // take the smallest away.
    template <class L>
    std::size_t smallestAt(const Container& view) {
        auto smallest = std::min_element(L::begin(view), L::end(view), [](const auto& a, const auto& b) {
            return L::idOf(a) < L::idOf(b);
        });
        return static_cast<std::size_t>(smallest - L::begin(view));
    }

    void dropAll() {
        each([](auto& s) { s.kept.clear(); });
    }

    // After an add: a list that moved took its cursors with it.
    void noteMoves() {
        each([this](auto& s) {
            typedef typename std::decay_t<decltype(s)>::List L;
            if (storage<L>(std::as_const(c_)) != s.at) s.kept.clear();
        });
    }

    template <class S>
    void step(S& s) {
        typedef typename S::List L;
        const Container& view = c_;
        const std::size_t size = static_cast<std::size_t>(L::end(view) - L::begin(view));
        const std::size_t op = pick(200);  // in half percent
        if (op < 70) {
            const int expected = passOver<L>(view);
            EXPECT_EQ(expected, L::add(c_, anyId(), true)) << L::name;
            EXPECT_EQ(expected, lastId<L>(view)) << L::name;
            noteMoves();
        } else if (op < 90) {
            const int id = anyId();
            EXPECT_EQ(id, L::add(c_, id, false)) << L::name;
            noteMoves();
        } else if (op < 106) {
            const int id =
                size != 0 ? L::idOf(*(L::begin(view) + static_cast<std::ptrdiff_t>(pick(size)))) : anyId();
            L::remove(c_, id);
            dropAll();
        } else if (op < 130) {
            if (size == 0) return;
            const std::size_t at = pick(2) == 0 ? smallestAt<L>(view) : pick(size);
            const typename L::Iter cursor = pick(2) == 0 ? L::begin(c_) + static_cast<std::ptrdiff_t>(at)
                                                         : L::end(c_) - static_cast<std::ptrdiff_t>(size - at);
            if (s.kept.size() >= 8) s.kept.erase(s.kept.begin() + pick(s.kept.size()));
            s.kept.emplace_back(at, cursor);
            s.at = storage<L>(view);
        } else if (op < 170) {
            if (s.kept.empty()) return;
            L::setId(*s.kept[pick(s.kept.size())].second, writtenId<L>(view));
        } else if (op < 186) {
            if (s.kept.empty()) return;
            const auto& k = s.kept[pick(s.kept.size())];
            const auto& element = *(L::begin(view) + static_cast<std::ptrdiff_t>(k.first));
            ASSERT_EQ(static_cast<const void*>(&element), static_cast<const void*>(&*k.second)) << L::name;
            EXPECT_EQ(L::idOf(element), L::idOf(*k.second)) << L::name;
        } else if (op < 194) {
            eraseThroughCursor(s, size);
        } else if (op < 199) {
            L::replaceList(c_);
            s.kept.clear();
        } else {
            const Container copy(c_);
            c_ = copy;
            dropAll();
        }
    }

    // The erase that hands its cursor back: the cursor stays usable, every
    // other one of the container is given up.
    template <class S>
    void eraseThroughCursor(S& s, std::size_t size) {
        typedef typename S::List L;
        if constexpr (L::kErasesByCursor) {
            if (size == 0) return;
            const std::size_t at = pick(size);
            typename L::Iter cursor = L::begin(c_) + static_cast<std::ptrdiff_t>(at);
            L::eraseAt(c_, cursor);
            dropAll();
            if (at + 1 < size) {
                s.kept.emplace_back(at, cursor);
                s.at = storage<L>(std::as_const(c_));
            }
        }
    }

    Container c_;
    std::tuple<ListState<Ls>...> states_;
    std::mt19937 random_;
};

template <class Container, class... Ls>
void runRandomly(unsigned seed, int operations) {
    RandomRun<Container, Ls...>(seed).run(operations);
}

}  // namespace keptids

#endif
