#ifndef SNAPMODEL_TESTS_COMMON_KEPTIDSBULKCHECKS_H
#define SNAPMODEL_TESTS_COMMON_KEPTIDSBULKCHECKS_H

// Kept temporary ids around a library operation that adds many entities in
// one call.  No caller code runs inside it, so its adds may keep the smallest
// id from one to the next while the caller holds mutable cursors; it must
// still give the ids of a pass over each list, and once it has returned, a
// write through a cursor that is still valid must be seen again.  The list
// types are those of KeptIdsChecks.h.

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "common/KeptIdsChecks.h"

namespace keptids {

template <class L>
std::vector<int> idsOf(const typename L::Container& c) {
    std::vector<int> out;
    for (auto it = L::begin(c); it != L::end(c); ++it) out.push_back(L::idOf(*it));
    return out;
}

template <class L>
void expectSameIds(const typename L::Container& expected, const typename L::Container& got) {
    EXPECT_EQ(idsOf<L>(expected), idsOf<L>(got)) << L::name;
}

// A cursor at the first element of a list and where the list was then.
template <class L>
struct KeptCursor {
    typename L::Iter at;
    const void* where;
};

template <class L>
KeptCursor<L> keepCursor(typename L::Container& c) {
    return {L::begin(c), storage<L>(std::as_const(c))};
}

// A write through the kept cursor, below every id of its list, decides the
// next add with a new id, also when adds of stored ids move the list first:
// the move takes the cursor with it, not what was written through it.
template <class L>
void expectWriteSeen(typename L::Container& c, const KeptCursor<L>& kept) {
    if (kept.where == nullptr) return;  // the list was empty: no cursor
    ASSERT_EQ(kept.where, storage<L>(std::as_const(c))) << L::name << ": the cursor must still be valid";
    const int written = passOver<L>(std::as_const(c)) - 3;
    L::setId(*kept.at, written);
    for (int id = 5000; storage<L>(std::as_const(c)) == kept.where; ++id) {
        ASSERT_LT(id, 100000) << L::name << ": the list never moved";
        EXPECT_EQ(id, L::add(c, id, false)) << L::name;
    }
    EXPECT_EQ(written - 1, L::add(c, 0, true)) << L::name;
}

// op runs on c, with a cursor kept into each of the lists Ls (which need
// room for what op adds and one more), and on a copy of c without cursors:
// each list must come out with the same ids.  With cursorsSurvive (op
// replaces no list), each cursor's write is then seen by the next add.
template <class... Ls, class Container, class Op>
void expectBulkAddsExact(const char* name, Container& c, Op op, bool cursorsSurvive) {
    SCOPED_TRACE(name);
    Container plain(c);
    const std::tuple<KeptCursor<Ls>...> kept(keepCursor<Ls>(c)...);
    op(c);
    op(plain);
    (expectSameIds<Ls>(plain, c), ...);
    if (cursorsSurvive) (expectWriteSeen<Ls>(c, std::get<KeptCursor<Ls>>(kept)), ...);
}

}  // namespace keptids

#endif
