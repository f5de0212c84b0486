/*
 * Checks the capability queries of SMVolSnapInfo, which answer from the snapshot engines,
 * snapshots, volumes and volume-snapshot maps added through the props_test builders. Each test
 * fills a fresh container and compares the answer with what the engine masks, the snapshots'
 * engine ids or the snapshot flag words imply. Most tests are table-driven, with one new container
 * per row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "snapmodel/sm/container/SMVolSnapInfo.h"
#include "sm/container/PropsFixtures.h"

using namespace props_test;

TEST(PropsCapabilities, FirstEngineBits) {
    SMVolSnapInfo r;
    // With no engine added, no mask reads as set, not even -1.
    for (int64_t mask : {int64_t(0), int64_t(1), int64_t(-1), int64_t(0x400000000)})
        EXPECT_FALSE(r.isSnapEngineCapabilityBitSet(mask));
    EXPECT_FALSE(r.isSnapEngineCapableForConsistentSnaps());

    // Engine 1's mask holds 0x4, 0x400000000 and bit 63. Engine 2's bits are never consulted.
    r.addSnapShotEngine(engine(1, 0x400000004LL | INT64_MIN));
    r.addSnapShotEngine(engine(2, 0x10000));
    EXPECT_TRUE(r.isSnapEngineCapabilityBitSet(0x4));
    EXPECT_TRUE(r.isSnapEngineCapableForConsistentSnaps());
    EXPECT_FALSE(r.isSnapEngineCapabilityBitSet(0x10000));  // only the first engine counts
    EXPECT_FALSE(r.isSnapEngineCapabilityBitSet(INT64_MIN)); // bit 63 alone reads negative
    EXPECT_FALSE(r.isSnapEngineCapabilityBitSet(INT64_MIN | 0x4));  // the common bits read negative

    SMVolSnapInfo q;
    q.addSnapShotEngine(engine(1, 0x4));
    // An engine with only 0x4 is not enough for consistent snaps, so that answer rests on other
    // bits of the first engine's mask.
    EXPECT_FALSE(q.isSnapEngineCapableForConsistentSnaps());
}

TEST(PropsCapabilities, MultiNodeTable) {
    struct Case {
        std::vector<int> snapEngines;
        std::vector<std::pair<int, int64_t>> engines;
        bool expected;
    };
    // Rows whose snapshots all use one engine id come out true whatever that engine's mask. With
    // two different ids, the listed engines' masks decide: 0x4000000 on engine 7 makes {45, 7}
    // true, while engine 9 without that bit makes {7, 9} false.
    const Case cases[] = {
        {{}, {{7, 0}}, true},
        {{45, 7}, {{7, 0}}, false},
        {{45, 7}, {{7, 0x4000000}}, true},
        {{46, 46}, {{46, 0}, {7, 0}}, true},
        {{8}, {{7, 0}}, true},                      // an engine missing from the list does not count
        {{7, 9}, {{7, 0x4000000}, {9, 0x1}}, false},
        {{7}, {{7, 0x4000000}, {7, 0}}, true},      // addSnapShotEngine keeps one engine per id
    };
    for (const Case& c : cases) {
        SMVolSnapInfo r;
        int id = 1;
        // Snapshot ids count from 1 in each row; only the engine ids matter.
        for (int e : c.snapEngines) r.addSnap(snap(id++, e), false);
        for (const auto& e : c.engines) r.addSnapShotEngine(engine(e.first, e.second));
        EXPECT_EQ(c.expected, r.isSnapEngineMultiNodeCapable()) << "case with " << c.snapEngines.size() << " snaps";
    }
}

TEST(PropsCapabilities, MirrorwayDirect) {
    SMVolSnapInfo r;
    EXPECT_FALSE(r.isMirrorwayDirect(0));
    r.addVolume(volume(1), false);
    r.addVolume(volume(2), false);
    r.addSnap(snap(10, 5), false);
    r.addSnap(snap(20, 81), false);
    r.addSnap(snap(30, 81), false);
    r.addVolSnapMap(map(1, 1, 10), false);
    r.addVolSnapMap(map(2, 2, 99), false);  // names no snapshot: passed over
    r.addVolSnapMap(map(3, 2, 20), false);
    // Volume 2's first resolvable map leads to engine 81, and with argument 0 that is enough even
    // though volume 1 is on engine 5. Argument 2 on the same data gives false.
    EXPECT_TRUE(r.isMirrorwayDirect(0));
    EXPECT_FALSE(r.isMirrorwayDirect(2));

    // The engine of a volume is that of its first mapped snapshot.
    SMVolSnapInfo q;
    q.addVolume(volume(1), false);
    q.addSnap(snap(10, 5), false);
    q.addSnap(snap(20, 81), false);
    q.addVolSnapMap(map(1, 1, 10), false);
    q.addVolSnapMap(map(2, 1, 20), false);
    EXPECT_FALSE(q.isMirrorwayDirect(0));

    // Volumes with id 0 or a temporary id are not looked at.
    SMVolSnapInfo t;
    t.addVolume(volume(-1), false);
    t.addVolume(volume(0), false);
    t.addSnap(snap(20, 81), false);
    t.addVolSnapMap(map(1, -1, 20), false);
    t.addVolSnapMap(map(2, 0, 20), false);
    EXPECT_FALSE(t.isMirrorwayDirect(0));
}

TEST(PropsCapabilities, SnapshotFlags) {
    SMVolSnapInfo r;
    EXPECT_FALSE(r.IsReplicationTargetSiteSnap());
    // The non-persistent mount check returns a code rather than a bool: -2 for a container without
    // snapshots.
    EXPECT_EQ(-2, r.checkWhetherSnapsSupportNonPersistentMount());

    struct Case {
        std::vector<int64_t> flags;
        int nonPersistent;
        bool replicationTarget;
    };
    // Each row's flag words go to snapshots 1, 2, 3 in order. The rows yield 0, 1 and -3, and only
    // the row holding 0x400000000001 is a replication target.
    const Case cases[] = {
        {{0x1, 0x3, 0x401}, 0, false},
        {{0x2, 0x0, 0x400000000000}, 1, false},
        {{0x400000000001, 0x1, 0x0}, -3, true},
        {{0x0, 0x400000000000}, 1, false},
    };
    for (const Case& c : cases) {
        SMVolSnapInfo s;
        int id = 1;
        for (int64_t f : c.flags) s.addSnap(snap(id++, 0, f), false);
        EXPECT_EQ(c.nonPersistent, s.checkWhetherSnapsSupportNonPersistentMount());
        EXPECT_EQ(c.replicationTarget, s.IsReplicationTargetSiteSnap());
    }
}
