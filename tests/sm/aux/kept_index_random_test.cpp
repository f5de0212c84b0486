// Randomized runs against what the auxiliary SM records keep between calls
// (temporary ids, key indexes): thousands of adds, replacements, and reads
// and writes through kept cursors, every add's result compared with a pass
// over a model of the list made at that moment.  A cursor is used only while
// C++ counts it valid: for a list whose storage the test can see, until the
// first record's address changes; otherwise while the list holds no more
// records than it once held (an emptied list keeps its storage).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sm/aux/InventoryTestWire.h"
#include "sm/aux/KeptIndexTestLists.h"

namespace {

using namespace kept_index_test;

constexpr int kSteps = 4000;

// A fixed sequence of choices.
class Choices {
public:
    explicit Choices(unsigned seed) : rng_(seed) {}
    int below(std::size_t n) { return static_cast<int>(rng_() % n); }
    int between(int lo, int hi) { return lo + below(static_cast<std::size_t>(hi - lo + 1)); }

private:
    std::mt19937 rng_;
};

// A kept cursor into a list whose storage the test cannot see: the list once
// held room records, so its storage has room for that many, and while it
// holds no more its records have not moved.
template <class Iter>
struct BlindCursor {
    Iter it;
    bool held = false;
    std::size_t room = 0;

    // The list now holds size records.
    void grew(std::size_t size) {
        if (size <= room) return;
        room = size;
        held = false;  // the storage may have moved
    }
};

// ---------------------------------------------------------------------------
// Temporary ids of the replica request: one below the most negative id.

template <class L>
void replicaRun(unsigned seed) {
    Choices choose(seed);
    std::unique_ptr<SMArrayReplicaInfo> r(new SMArrayReplicaInfo());
    std::vector<int> ids;  // the list as it must be
    BlindCursor<typename L::Iter> cursor;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int op = choose.below(100);
        if (op < 50) {
            const bool temporary = op < 35;
            int expected = choose.between(-60, 20);
            const int given = expected;
            if (temporary) {
                int lowest = 0;
                for (int id : ids) lowest = std::min(lowest, id);
                expected = lowest - 1;
            }
            ASSERT_EQ(expected, L::add(*r, given, temporary));
            ids.push_back(expected);
            cursor.grew(ids.size());
        } else if (op < 63) {
            if (!cursor.held) continue;
            const int at = choose.below(ids.size());
            ids[at] = choose.between(-80, 20);
            L::setId(cursor.it[at], ids[at]);
        } else if (op < 73) {
            if (!cursor.held) continue;
            const int at = choose.below(ids.size());
            ASSERT_EQ(ids[at], L::id(cursor.it[at]));
        } else if (op < 86) {
            if (ids.empty()) continue;  // a cursor at the end of a list is void after any append
            cursor.it = L::begin(*r);
            cursor.held = true;
        } else if (op < 94) {
            cursor.held = false;
        } else if (op < 97) {
            r->init();
            ids.clear();
            cursor.held = false;
        } else if (op < 99) {
            SMArrayReplicaInfo other;
            ids.clear();
            for (int n = choose.below(8); n > 0; --n) ids.push_back(L::add(other, choose.between(-60, 20), false));
            *r = other;
            cursor.held = false;
            cursor.room = ids.size();  // the copy may have taken new storage
        } else {
            r.reset(new SMArrayReplicaInfo());  // new storage, room for nothing
            ids.clear();
            cursor = BlindCursor<typename L::Iter>();
        }
    }
}

TEST(KeptIndexRandom, ReplicaTemporaryIds) {
    {
        SCOPED_TRACE("groups");
        replicaRun<ReplicaGroups>(20u);
    }
    {
        SCOPED_TRACE("entities");
        replicaRun<ReplicaEntities>(21u);
    }
}

// ---------------------------------------------------------------------------
// Keys of the prune request: the first item with the key stops the scan.

template <class L>
void pruneRun(unsigned seed) {
    Choices choose(seed);
    std::unique_ptr<Prune> p(new Prune());
    std::vector<int> keys;  // the list as it must be
    BlindCursor<typename L::Iter> cursor;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int op = choose.below(100);
        if (op < 45) {
            const int key = choose.below(40);
            ASSERT_EQ(L::returned(key), L::add(*p, key));
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
            ASSERT_EQ(static_cast<int>(keys.size()), L::count(*p));
            cursor.grew(keys.size());
        } else if (op < 60) {
            if (!cursor.held) continue;
            const int at = choose.below(keys.size());
            keys[at] = choose.below(40);
            L::setKey(cursor.it[at], keys[at]);
        } else if (op < 70) {
            if (!cursor.held) continue;
            const int at = choose.below(keys.size());
            ASSERT_EQ(keys[at], L::key(cursor.it[at]));
        } else if (op < 84) {
            if (keys.empty()) continue;
            cursor.it = L::begin(*p);
            cursor.held = true;
        } else if (op < 93) {
            cursor.held = false;
        } else if (op < 96) {
            p->init();
            keys.clear();
            cursor.held = false;
        } else if (op < 99) {
            const Prune copy(*p);  // duplicates written through cursors come along
            *p = copy;
            cursor.held = false;
            cursor.room = keys.size();
        } else {
            p.reset(new Prune());
            keys.clear();
            cursor = BlindCursor<typename L::Iter>();
        }
    }
}

TEST(KeptIndexRandom, PruneKeys) {
    {
        SCOPED_TRACE("data sets");
        pruneRun<PruneDataSets>(30u);
    }
    {
        SCOPED_TRACE("data set members");
        pruneRun<PruneMembers>(31u);
    }
    {
        SCOPED_TRACE("storage services");
        pruneRun<PruneServices>(32u);
    }
    {
        SCOPED_TRACE("control hosts");
        pruneRun<PruneHosts>(33u);
    }
}

// ---------------------------------------------------------------------------
// The inventory: one record per key, new records numbered by a counter from
// -1 down that skips the ids its list holds.

struct Record {
    int key;
    int id;
};

template <class L>
void inventoryRun(unsigned seed) {
    Choices choose(seed);
    std::unique_ptr<Inventory> inv(new Inventory());
    std::vector<Record> records;  // the list as it must be
    int counter = -1;             // the next temporary id before skipping
    decltype(L::begin(*inv)) kept;
    const void* keptFirst = nullptr;  // the first record as the cursor was taken; null: no cursor
    const auto first = [&inv]() -> const void* { return &*L::cbegin(*inv); };
    const auto held = [&records](int id) {
        return std::any_of(records.begin(), records.end(), [id](const Record& r) { return r.id == id; });
    };
    // Ids at and just below the counter are the ones it may hand out next.
    const auto someId = [&choose, &counter] {
        return choose.below(2) == 0 ? counter - choose.below(3) : choose.between(-60, 20);
    };
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int op = choose.below(100);
        if (op < 40) {
            const int key = choose.below(30);
            const int given = op < 30 ? 0 : someId();
            const auto present = std::find_if(records.begin(), records.end(),
                                              [key](const Record& r) { return r.key == key; });
            int expected = given;
            if (present != records.end()) {
                expected = present->id;
            } else {
                if (L::numbered && given == 0) {
                    while (held(counter)) --counter;
                    expected = counter--;
                }
                records.push_back(Record{key, expected});
            }
            int id = given;
            L::add(*inv, L::make(key, given), id);
            ASSERT_EQ(expected, id);
            // Records that moved: the cursor is void; a caller takes a new one.
            if (keptFirst != nullptr && first() != keptFirst) {
                keptFirst = nullptr;
                if (choose.below(2) == 0) {
                    kept = L::begin(*inv);
                    keptFirst = first();
                }
            }
        } else if (op < 55) {
            if (keptFirst == nullptr) continue;
            Record& r = records[choose.below(records.size())];
            const std::size_t at = &r - records.data();
            if (choose.below(2) == 0)
                r.key = choose.below(30);
            else
                r.id = someId();
            kept[at] = L::make(r.key, r.id);
        } else if (op < 65) {
            if (keptFirst == nullptr) continue;
            const std::size_t at = choose.below(records.size());
            ASSERT_EQ(records[at].key, L::key(kept[at]));
            ASSERT_EQ(records[at].id, kept[at].getId());
        } else if (op < 80) {
            if (records.empty()) continue;
            kept = L::begin(*inv);
            keptFirst = first();
        } else if (op < 90) {
            keptFirst = nullptr;
        } else if (op < 93) {
            inv->reset();
            records.clear();
            counter = -1;
            keptFirst = nullptr;
        } else if (op < 96) {
            const Inventory copy(*inv);
            *inv = copy;  // the records as they are, the counters from -1 again
            counter = -1;
            keptFirst = nullptr;
        } else if (op < 99) {
            inventory_test::OwnedWire<MM_SMVolSnapArrayInfo> wire;
            ASSERT_EQ(0, inv->fillXDRStruct(wire.w));
            *inv = wire.w;
            counter = -1;
            keptFirst = nullptr;
        } else {
            inv.reset(new Inventory());
            records.clear();
            counter = -1;
            keptFirst = nullptr;
        }
    }
}

TEST(KeptIndexRandom, InventoryTemporaryIdsAndKeys) {
    {
        SCOPED_TRACE("arrays");
        inventoryRun<InventoryArrays>(40u);
    }
    {
        SCOPED_TRACE("storage pools");
        inventoryRun<InventoryPools>(41u);
    }
    {
        SCOPED_TRACE("array volumes");
        inventoryRun<InventoryVolumes>(42u);
    }
    {
        SCOPED_TRACE("LUNs");
        inventoryRun<InventoryLuns>(43u);
    }
    {
        SCOPED_TRACE("mount paths");
        inventoryRun<InventoryMountPaths>(44u);
    }
}

// ---------------------------------------------------------------------------
// The inventory's key index on its own, the first and the last record with a
// key, as its owner drives it: appends reported, cursors handed out, the
// list replaced.  Records with an empty text are not looked up.

template <bool Last>
void positionRun(unsigned seed) {
    using Index = snapmodel::inventory::PositionByKey<std::string, std::hash<std::string>, Last>;
    const auto keyOf = [](const std::string& record, std::string& key) {
        key = record;
        return !record.empty();
    };
    const auto text = [](int k) { return k == 0 ? std::string() : "k" + std::to_string(k); };
    Choices choose(seed);
    std::vector<std::string> list;
    Index index;
    std::string* kept = nullptr;  // a cursor: the first record as it was handed out
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int op = choose.below(100);
        if (op < 30) {
            const std::string key = text(choose.between(1, 25));
            std::size_t expected = snapmodel::inventory::kNotFound;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i] == key && (Last || expected == snapmodel::inventory::kNotFound)) expected = i;
            ASSERT_EQ(expected, index.find(list, keyOf, key));
        } else if (op < 60) {
            const std::string record = text(choose.between(0, 25));
            const std::string* before = list.data();
            list.push_back(record);
            if (!record.empty()) index.added(list, keyOf, record, list.size() - 1);
            if (list.data() != before) kept = nullptr;
        } else if (op < 75) {
            if (kept == nullptr) continue;
            kept[choose.below(list.size())] = text(choose.between(0, 25));
        } else if (op < 85) {
            if (list.empty()) continue;
            index.handedOut(list);
            kept = list.data();
        } else if (op < 92) {
            kept = nullptr;
        } else if (op < 96) {
            // Room to spare, as a caller's reserve gives it.
            const std::string* before = list.data();
            list.reserve(list.size() + choose.below(40));
            if (list.data() != before) kept = nullptr;
        } else {
            list.clear();
            index.replaced();
            kept = nullptr;
        }
    }
}

TEST(KeptIndexRandom, InventoryKeyIndexFirstAndLast) {
    {
        SCOPED_TRACE("first");
        positionRun<false>(50u);
    }
    {
        SCOPED_TRACE("last");
        positionRun<true>(51u);
    }
}

}  // namespace
