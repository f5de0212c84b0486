// What the add operations keep between calls (the temporary ids of a list,
// the keys of a list) against records changed through a mutable cursor that
// is still valid: an append with room to spare, or an add that appends
// nothing, moves no record, so a cursor taken before it still reaches the
// records afterwards.  Every add must give what a pass over the list at that
// moment gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sm/aux/KeptIndexTestLists.h"

namespace {

using namespace kept_index_test;

// Room for this many records in every list the scenarios use: the lists are
// filled that far and emptied again (an emptied list keeps its storage), so
// that the scenarios' appends move nothing.
constexpr int kRoom = 8;

template <class Owner, class Add, class Reset>
void makeRoom(Owner& owner, Add add, Reset reset) {
    for (int i = 0; i < kRoom; ++i) add(owner, 100 + i);
    reset(owner);
}

const auto resetInventory = [](auto& inv) { inv.reset(); };
const auto initRequest = [](auto& request) { request.init(); };

// The id the inventory's add reports for a record with this key entered
// with the id given (0: a temporary one).
template <class L, class Owner>
int enter(Owner& inv, int key, int given) {
    int id = given;
    L::add(inv, L::make(key, given), id);
    return id;
}

// ---------------------------------------------------------------------------
// Temporary ids: three records with new ids, a mutable cursor to the first,
// a fourth record, an id written through the cursor, a fifth record.

// add(owner, n) enters the n-th record of the list with a new id and returns
// that id; begin(owner) hands out a mutable cursor; setId(record, id).
template <class Owner, class Add, class Begin, class SetId, class Reset>
std::vector<int> newIdsAroundAKeptCursor(Add add, Begin begin, SetId setId, Reset reset, int written) {
    Owner owner;
    makeRoom(owner, add, reset);
    std::vector<int> ids;
    for (int n = 0; n < 3; ++n) ids.push_back(add(owner, n));
    auto kept = begin(owner);
    const void* first = &*kept;
    ids.push_back(add(owner, 3));
    setId(*kept, written);
    ids.push_back(add(owner, 4));
    // The records never moved, so the cursor was valid when it was written
    // through.  Asked only now: taking a cursor again would itself make the
    // adds look the list over.
    EXPECT_EQ(first, static_cast<const void*>(&*begin(owner)));
    return ids;
}

template <class L>
std::vector<int> replicaIds(int written) {
    return newIdsAroundAKeptCursor<SMArrayReplicaInfo>([](SMArrayReplicaInfo& r, int) { return L::add(r, 0, true); },
                                                       L::begin, L::setId, initRequest, written);
}

template <class L>
std::vector<int> inventoryIds(int written) {
    return newIdsAroundAKeptCursor<Inventory>([](Inventory& inv, int n) { return enter<L>(inv, n, 0); }, L::begin,
                                              [](typename L::Rec& r, int id) { r.setId(id); }, resetInventory,
                                              written);
}

// The facade's own cursor and add.
std::vector<int> inventoryFacadeIds(int written) {
    return newIdsAroundAKeptCursor<SMVolSnapArrayInfo>(
        [](SMVolSnapArrayInfo& inv, int n) { return enter<InventoryArrays>(inv, n, 0); },
        [](SMVolSnapArrayInfo& inv) { return inv.ArrayListBegin(); }, [](SMArrayInfo& a, int id) { a.setId(id); },
        resetInventory, written);
}

// How a list numbers its new records.
enum class Numbering {
    BelowMostNegative,  // one below the most negative id the list holds
    CountingDown,       // a counter from -1 down, skipping ids the list holds
};

TEST(KeptIndexCursor, NewIdsSeeIdsWrittenThroughACursorThatIsStillValid) {
    struct List {
        const char* name;
        Numbering numbering;
        std::function<std::vector<int>(int written)> run;
    };
    const List lists[] = {
        {"replica groups", Numbering::BelowMostNegative, replicaIds<ReplicaGroups>},
        {"replica entities", Numbering::BelowMostNegative, replicaIds<ReplicaEntities>},
        {"inventory arrays", Numbering::CountingDown, inventoryIds<InventoryArrays>},
        {"inventory storage pools", Numbering::CountingDown, inventoryIds<InventoryPools>},
        {"inventory array volumes", Numbering::CountingDown, inventoryIds<InventoryVolumes>},
        {"inventory LUNs", Numbering::CountingDown, inventoryIds<InventoryLuns>},
        {"inventory facade arrays", Numbering::CountingDown, inventoryFacadeIds},
    };
    // The id written into the first record (-1) through the kept cursor, and
    // the fifth record's id as a pass over the list gives it: one below the
    // most negative of -2 -3 -4 and the written id; or the counter's next id
    // (-5), walking past ids the list holds.
    struct Change {
        int written;
        int belowMostNegative;
        int countingDown;
    };
    const Change changes[] = {
        {-5, -6, -6},  // the id the fifth record would otherwise get
        {-7, -8, -5},  // below the counter: the counter's id is free
        {7, -5, -5},   // no longer negative
        {-3, -5, -5},  // now twice in the list
    };
    for (const List& list : lists) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(list.name) + ", written " + std::to_string(change.written));
            const int fifth =
                list.numbering == Numbering::BelowMostNegative ? change.belowMostNegative : change.countingDown;
            EXPECT_EQ((std::vector<int>{-1, -2, -3, -4, fifth}), list.run(change.written));
        }
    }
}

// The facade's moves hand its storage object over whole: a cursor into the
// records stays valid, and what is kept of the list goes with it.
TEST(KeptIndexCursor, InventoryMovesCarryWhatIsKeptWithTheirLists) {
    // Arrays are keyed by their name, "a<key>".
    const auto add = [](SMVolSnapArrayInfo& inv, int key) { return enter<InventoryArrays>(inv, key, 0); };
    SMVolSnapArrayInfo a;
    makeRoom(a, add, resetInventory);
    for (int key : {1, 2, 3}) add(a, key);
    auto kept = a.ArrayListBegin();
    const SMArrayInfo* first = &*kept;

    SMVolSnapArrayInfo b(std::move(a));
    EXPECT_EQ(-4, add(b, 4));
    kept->setId(-5);
    EXPECT_EQ(-6, add(b, 5));
    EXPECT_EQ(-1, add(a, 1));  // the moved-from facade holds a new, empty inventory

    SMVolSnapArrayInfo c;
    c = std::move(b);  // the two exchange their storage objects
    kept->setId(-7);
    EXPECT_EQ(-8, add(c, 6));  // the counter's -7 is held now
    EXPECT_EQ(-1, add(b, 1));
    *kept = InventoryArrays::make(9, kept->getId());
    EXPECT_EQ(-9, add(c, 1));  // no record has key 1 any more
    EXPECT_EQ(-7, add(c, 9));

    std::swap(a, c);
    *kept = InventoryArrays::make(10, kept->getId());
    EXPECT_EQ(-7, add(a, 10));
    EXPECT_EQ(-10, add(a, 9));
    EXPECT_EQ(first, &*static_cast<const SMVolSnapArrayInfo&>(a).ArrayListBegin());
}

// ---------------------------------------------------------------------------
// Keys of the inventory: records with keys 1, 2, 3; a mutable cursor to the
// first; key 2 entered again (found: nothing appended); the first record's
// key changed to 9 through the cursor.  Key 1 is then unknown, key 9 is the
// first record's.  Mount paths keep their own ids (ten times the key) and
// leave the caller's id (-99) as it is when they are new.

template <class L>
void keyChangedThroughAKeptCursor() {
    const int given = L::numbered ? 0 : -99;
    const auto add = [given](Inventory& inv, int key) {
        int id = given;
        L::add(inv, L::make(key, 10 * key), id);
        return id;
    };
    Inventory inv;
    const Inventory& view = inv;
    makeRoom(inv, add, resetInventory);
    for (int key : {1, 2, 3}) add(inv, key);
    const int firstId = L::cbegin(view)[0].getId();
    const int secondId = L::cbegin(view)[1].getId();
    const auto count = [&view] { return L::cend(view) - L::cbegin(view); };

    auto kept = L::begin(inv);
    EXPECT_EQ(secondId, add(inv, 2));
    EXPECT_EQ(3, count());
    *kept = L::make(9, kept->getId());
    EXPECT_EQ(L::numbered ? -4 : given, add(inv, 1));
    EXPECT_EQ(4, count());
    EXPECT_EQ(firstId, add(inv, 9));
    EXPECT_EQ(4, count());
    EXPECT_EQ(&*kept, &*L::cbegin(view));  // the records never moved
}

TEST(KeptIndexCursor, InventoryKeysChangedThroughACursorThatIsStillValid) {
    {
        SCOPED_TRACE("arrays by name");
        keyChangedThroughAKeptCursor<InventoryArrays>();
    }
    {
        SCOPED_TRACE("storage pools by name and client");
        keyChangedThroughAKeptCursor<InventoryPools>();
    }
    {
        SCOPED_TRACE("array volumes by path and client");
        keyChangedThroughAKeptCursor<InventoryVolumes>();
    }
    {
        SCOPED_TRACE("LUNs by path and volume");
        keyChangedThroughAKeptCursor<InventoryLuns>();
    }
    {
        SCOPED_TRACE("mount paths by path");
        keyChangedThroughAKeptCursor<InventoryMountPaths>();
    }
}

// ---------------------------------------------------------------------------
// Keys of the prune request: items 1, 2, 3; a mutable cursor to the first;
// item 2 entered again (known: nothing appended); the first item changed
// through the cursor; then one more add.

struct PruneOutcome {
    int returned;
    int count;
};

template <class L>
std::function<PruneOutcome()> pruneScenario(std::function<void(typename L::Item&)> change, int key) {
    return [change, key] {
        Prune p;
        makeRoom(p, L::add, initRequest);
        for (int k : {1, 2, 3}) L::add(p, k);
        auto kept = L::begin(p);
        const void* first = &*kept;
        EXPECT_EQ(L::returned(2), L::add(p, 2));
        EXPECT_EQ(3, L::count(p));
        change(*kept);
        const PruneOutcome outcome{L::add(p, key), L::count(p)};
        EXPECT_EQ(first, static_cast<const void*>(&*L::begin(p)));  // the items never moved
        return outcome;
    };
}

TEST(KeptIndexCursor, PruneKeysChangedThroughACursorThatIsStillValid) {
    // Storage services here have relation node 0 (keys below 8).
    struct Case {
        const char* list;
        const char* change;
        std::function<PruneOutcome()> run;
        int returned;
        int count;
    };
    const Case cases[] = {
        {"data sets", "id 1 -> 100, add 1",
         pruneScenario<PruneDataSets>([](SMDataSetOpInfo& op) { op.setDataSetId(100); }, 1), 1, 4},
        {"data sets", "id 1 -> 100, add 100",
         pruneScenario<PruneDataSets>([](SMDataSetOpInfo& op) { op.setDataSetId(100); }, 100), 100, 3},
        {"data sets", "id 1 -> 3, add 1",
         pruneScenario<PruneDataSets>([](SMDataSetOpInfo& op) { op.setDataSetId(3); }, 1), 1, 4},
        {"data set members", "id 1 -> 100, add 1",
         pruneScenario<PruneMembers>([](SMDataSetMemberOpInfo& op) { op.setDataSetMemberId(100); }, 1), 1, 4},
        {"data set members", "id 1 -> 100, add 100",
         pruneScenario<PruneMembers>([](SMDataSetMemberOpInfo& op) { op.setDataSetMemberId(100); }, 100), 100, 3},
        {"storage services", "node 0 -> 7, add relation 1 node 0",
         pruneScenario<PruneServices>([](SMRelationOpInfo& op) { op.setSMRelationNodeId(7); }, 1), 1, 4},
        {"storage services", "relation 1 -> 5, add relation 5 node 0",
         pruneScenario<PruneServices>([](SMRelationOpInfo& op) { op.setSMRelationId(5); }, 5), 5, 3},
        {"control hosts", "id 1 -> 100, add 1",
         pruneScenario<PruneHosts>([](SMControlHostInfo& h) { h.setControlHostId(100); }, 1), 1, 4},
        {"control hosts", "id 1 -> 100, add 100",
         pruneScenario<PruneHosts>([](SMControlHostInfo& h) { h.setControlHostId(100); }, 100), 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + ": " + c.change);
        const PruneOutcome outcome = c.run();
        EXPECT_EQ(c.returned, outcome.returned);
        EXPECT_EQ(c.count, outcome.count);
    }
}

}  // namespace
