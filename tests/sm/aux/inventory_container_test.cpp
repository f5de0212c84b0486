// The array inventory container: keys and temporary ids of the add
// operations, wire form, XML and summary.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMVolSnapArrayInfo.h"
#include "sm/aux/AuxTestSupport.h"
#include "sm/aux/InventoryTestWire.h"
#include "xdr/XdrTestUtil.h"

namespace {

// Records are built through their input types and then converted; id 0 asks the inventory to
// assign a temporary id, while a non-zero id is kept as given.
SMArrayInfo makeArray(const std::string& name, int id = 0, int clientId = 0) {
    SMArrayInfoIn in;
    in.setArrayName(name);
    in.setId(id);
    in.setClientId(clientId);
    return SMArrayInfo(in);
}

// Pools are keyed by name together with client id.
SMStoragePoolInfo makePool(const std::string& name, int clientId) {
    SMStoragePoolInfoIn in;
    in.setName(name);
    in.setClientId(clientId);
    return SMStoragePoolInfo(in);
}

// A volume's key is its path and client id; the name, "v" by default, is not part of it.
SMArrayVolumeInfo makeVolume(const std::string& path, int clientId, const std::string& name = "v", int id = 0) {
    SMArrayVolumeInfoIn in;
    in.setPath(path);
    in.setClientId(clientId);
    in.setName(name);
    in.setId(id);
    return SMArrayVolumeInfo(in);
}

// A LUN's key is its path together with its volume id.
SMLUNInfo makeLun(const std::string& path, int volumeId, int id = 0) {
    SMLUNInfoIn in;
    in.setPath(path);
    in.setArrayVolumeId(volumeId);
    in.setId(id);
    return SMLUNInfo(in);
}

// A mount path carries both an Id and a MountPathId; the summary lists MountPathId, while finding
// an existing one returns its Id.
SMArrayMountPathMapInfo makeMountPath(const std::string& path, int id, int mountPathId) {
    SMArrayMountPathMapInfoInt in;
    in.setMountPath(path);
    in.setId(id);
    in.setMountPathId(mountPathId);
    return SMArrayMountPathMapInfo(in);
}

// getVolSnapInfoStr both replaces the text in out and returns it; starting from "left over" shows
// that it does not append.
std::string summary(const SMVolSnapArrayInfoIn& inv) {
    std::string out = "left over";
    const std::string copy = inv.getVolSnapInfoStr(out);
    EXPECT_EQ(copy, out);
    return out;
}

// Collects getId of each record between two cursors, in list order.
template <class It>
std::vector<int> idsOf(It begin, It end) {
    std::vector<int> ids;
    for (It it = begin; it != end; ++it) ids.push_back(it->getId());
    return ids;
}

std::vector<int> arrayIds(const SMVolSnapArrayInfoIn& inv) { return idsOf(inv.ArrayListBegin(), inv.ArrayListEnd()); }
std::vector<int> volumeIds(const SMVolSnapArrayInfoIn& inv) {
    return idsOf(inv.ArrayVolumeListBegin(), inv.ArrayVolumeListEnd());
}
std::vector<int> lunIds(const SMVolSnapArrayInfoIn& inv) { return idsOf(inv.LUNListBegin(), inv.LUNListEnd()); }

using OwnedInventoryWire = inventory_test::OwnedWire<MM_SMVolSnapArrayInfo>;

// ---------------------------------------------------------------------------
// Keys

// Two records entered one after the other: the second either finds the
// first (its id comes back, nothing is added) or is entered as well.
struct KeyCase {
    // Label shown by SCOPED_TRACE.
    const char* name;
    // Enters the first record and writes its id back through the int reference.
    std::function<int(SMVolSnapArrayInfoIn&, int&)> addFirst;
    std::function<int(SMVolSnapArrayInfoIn&, int&)> addSecond;
    // True when the second record has the same key and so must find the first.
    bool merged;
};

// Each pair either shares a key or differs in one part of it: array names compare
// case-sensitively, client id is not part of an array's key, a volume's name is not part of its
// key, and an empty path is still a valid key.
const std::vector<KeyCase>& keyCases() {
    static const std::vector<KeyCase> cases = {
        {"array same name", [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArray(makeArray("A"), id); },
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArray(makeArray("A", 0, 9), id); }, true},
        {"array name differs in case", [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArray(makeArray("A"), id); },
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArray(makeArray("a"), id); }, false},
        {"pool same name and client",
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addStoragePool(makePool("P", 1), id); },
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addStoragePool(makePool("P", 1), id); }, true},
        {"pool same name other client",
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addStoragePool(makePool("P", 1), id); },
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addStoragePool(makePool("P", 2), id); }, false},
        {"volume same path and client, other name",
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArrayVolume(makeVolume("/p", 1, "x"), id); },
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArrayVolume(makeVolume("/p", 1, "y"), id); }, true},
        {"volume same path other client",
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArrayVolume(makeVolume("/p", 1), id); },
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArrayVolume(makeVolume("/p", 2), id); }, false},
        {"path-less volumes of one client",
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArrayVolume(makeVolume("", 1, "x"), id); },
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addArrayVolume(makeVolume("", 1, "y"), id); }, true},
        {"LUN same path and volume",
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addLUN(makeLun("/dev/a", -1), id); },
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addLUN(makeLun("/dev/a", -1), id); }, true},
        {"LUN same path other volume",
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addLUN(makeLun("/dev/a", -1), id); },
         [](SMVolSnapArrayInfoIn& i, int& id) { return i.addLUN(makeLun("/dev/a", -2), id); }, false},
    };
    return cases;
}

TEST(InventoryKeys, SecondRecordFindsTheFirstExactlyWhenTheKeysAreEqual) {
    for (const KeyCase& c : keyCases()) {
        SCOPED_TRACE(c.name);
        SMVolSnapArrayInfoIn inv;
        int first = 0;
        // The add operations return 1 both when a record is added and when one is found.
        ASSERT_EQ(1, c.addFirst(inv, first));
        // The first record of a kind in a fresh inventory gets -1.
        EXPECT_EQ(-1, first);
        // A non-zero id on entry does not matter when the key is present.
        int second = c.merged ? 55 : 0;
        ASSERT_EQ(1, c.addSecond(inv, second));
        EXPECT_EQ(c.merged ? -1 : -2, second);
        // The summary group for that kind shows its count and ids, e.g. "2: -1 -2]" when both
        // records were entered.
        const std::string expectedGroup = c.merged ? "1: -1]" : "2: -1 -2]";
        EXPECT_NE(std::string::npos, summary(inv).find(expectedGroup)) << summary(inv);
    }
}

TEST(InventoryKeys, MountPathsAreKeyedByTheirTextAndKeepTheirOwnIds) {
    SMVolSnapArrayInfoIn inv;
    int id = 123;
    // Unlike the other kinds, a new mount path writes nothing back to id.
    EXPECT_EQ(1, inv.addMountPath(makeMountPath("/mnt/a", 4, 40), id));
    EXPECT_EQ(123, id);  // a new mount path leaves id alone
    EXPECT_EQ(1, inv.addMountPath(makeMountPath("/mnt/b", 5, 50), id));
    EXPECT_EQ(123, id);
    EXPECT_EQ(1, inv.addMountPath(makeMountPath("/mnt/a", 6, 60), id));
    EXPECT_EQ(4, id);  // the present record's Id
    // Only two mount paths were entered, and the summary shows their MountPathIds 40 and 50, not
    // their Ids 4 and 5.
    EXPECT_EQ(" [A-0:] [SP-0:] [AV-0:] [L-0:] [MP-2: 40 50]", summary(inv));
}

TEST(InventoryKeys, ChangesThroughACursorAreSeenByTheNextAdd) {
    SMVolSnapArrayInfoIn inv;
    int id = 0;
    inv.addArrayVolume(makeVolume("/p", 1), id);
    // The key comparison uses each record's current state, so changing the client to 2 through the
    // cursor changes the key.
    inv.ArrayVolumeListBegin()->setClientId(2);
    id = 0;
    inv.addArrayVolume(makeVolume("/p", 2), id);
    // Client 2 now matches the first volume, so its id -1 comes back.
    EXPECT_EQ(-1, id);
    id = 0;
    inv.addArrayVolume(makeVolume("/p", 1), id);
    // Client 1 no longer matches anything, so a second volume is entered with -2.
    EXPECT_EQ(-2, id);
    EXPECT_EQ((std::vector<int>{-1, -2}), volumeIds(inv));
}

// ---------------------------------------------------------------------------
// Temporary ids

TEST(InventoryTemporaryIds, FreshInventoryCountsDownPerKind) {
    SMVolSnapArrayInfoIn inv;
    std::vector<int> got;
    for (const char* name : {"a", "b", "c"}) {
        int id = 0;
        inv.addArray(makeArray(name), id);
        got.push_back(id);
    }
    int own = 7;
    inv.addArray(makeArray("d"), own);  // keeps its id, the counter stays
    int present = 0;
    inv.addArray(makeArray("b"), present);  // found: the counter stays too
    int next = 0;
    inv.addArray(makeArray("e"), next);
    got.push_back(own);
    got.push_back(present);
    got.push_back(next);
    // a, b and c get -1, -2 and -3; d keeps 7; finding b returns -2; and e gets -4 because neither
    // of the previous two moved the counter.
    EXPECT_EQ((std::vector<int>{-1, -2, -3, 7, -2, -4}), got);
    // Only five records were entered, since the second b was found.
    EXPECT_EQ((std::vector<int>{-1, -2, -3, 7, -4}), arrayIds(inv));

    // Each kind has its own counter.
    int pool = 0, volume = 0, lun = 0;
    inv.addStoragePool(makePool("p", 0), pool);
    inv.addArrayVolume(makeVolume("/v", 0), volume);
    // The LUN refers to the volume id that the previous add returned.
    inv.addLUN(makeLun("/l", volume), lun);
    EXPECT_EQ(-1, pool);
    EXPECT_EQ(-1, volume);
    EXPECT_EQ(-1, lun);
}

// Ids already in a list are skipped, wherever they came from.
struct IdCase {
    const char* name;
    std::vector<int> present;    // volume ids the inventory holds before
    bool viaWire;                // received (true) or copied (false)
    std::vector<int> expected;   // ids of four new volumes
};

// New ids count down from -1 and skip any id already in the list, e.g. with {-1, 7, -3}: -1 is
// taken so -2, -3 is taken so -4, then -5 and -6.
TEST(InventoryTemporaryIds, NewIdsSkipThoseOfReceivedOrCopiedRecords) {
    const std::vector<IdCase> cases = {
        {"received none", {}, true, {-1, -2, -3, -4}},
        {"received -1", {-1}, true, {-2, -3, -4, -5}},
        {"received stored ids", {5, 6}, true, {-1, -2, -3, -4}},
        {"received with a gap", {-1, 7, -3}, true, {-2, -4, -5, -6}},
        {"received out of order", {-4, -2, -1}, true, {-3, -5, -6, -7}},
        {"copied -1 -2", {-1, -2}, false, {-3, -4, -5, -6}},
        {"copied with duplicates", {-2, -2, -1}, false, {-3, -4, -5, -6}},
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.name);
        SMVolSnapArrayInfoIn source;
        for (std::size_t i = 0; i < c.present.size(); ++i) {
            int id = c.present[i];
            // Distinct paths keep every present id as its own record, duplicates included, since a
            // non-zero id is kept as given.
            source.addArrayVolume(makeVolume("/old" + std::to_string(i), 1), id);
        }
        SMVolSnapArrayInfoIn inv;
        OwnedInventoryWire wire;
        if (c.viaWire) {
            ASSERT_EQ(0, source.fillXDRStruct(wire.w));
            // Both wire assignment and copy assignment must take the ids of the incoming records
            // into account before new ids are counted.
            inv = wire.w;
        } else {
            inv = source;
        }
        std::vector<int> got;
        for (int i = 0; i < 4; ++i) {
            int id = 0;
            inv.addArrayVolume(makeVolume("/new" + std::to_string(i), 1), id);
            got.push_back(id);
        }
        EXPECT_EQ(c.expected, got);
    }
}

TEST(InventoryTemporaryIds, IdsEnteredByTheCallerOrThroughACursorAreSkippedToo) {
    SMVolSnapArrayInfoIn inv;
    int id = -2;
    // A caller-given -2 is below the counter, so the counter itself still starts at -1.
    inv.addLUN(makeLun("/a", 1), id);  // below the counter
    id = 0;
    inv.addLUN(makeLun("/b", 1), id);
    EXPECT_EQ(-1, id);
    id = 0;
    inv.addLUN(makeLun("/c", 1), id);
    // -2 is already taken, so the counter skips to -3.
    EXPECT_EQ(-3, id);

    // An id changed through a cursor to the counter's next value.
    inv.LUNListBegin()->setId(-4);
    id = 0;
    inv.addLUN(makeLun("/d", 1), id);
    // After -3 the next candidate is -4, which the cursor change just took, so -5 follows.
    EXPECT_EQ(-5, id);
    EXPECT_EQ((std::vector<int>{-4, -1, -3, -5}), lunIds(inv));
}

TEST(InventoryTemporaryIds, ReceivedVolumeKeepsItsLunsApartFromANewOne) {
    // A received volume -1 with its LUN; a new volume must not take -1.
    SMVolSnapArrayInfoIn sender;
    int vol = 0, lun = 0;
    sender.addArrayVolume(makeVolume("/v1", 3), vol);
    sender.addLUN(makeLun("/l", vol), lun);
    OwnedInventoryWire wire;
    ASSERT_EQ(0, sender.fillXDRStruct(wire.w));

    // Received volume -1 and its LUN -1 arrive through the wire.
    SMVolSnapArrayInfoIn received(wire.w);
    int vol2 = 0, lun2 = 0;
    received.addArrayVolume(makeVolume("/v2", 3), vol2);
    received.addLUN(makeLun("/l", vol2), lun2);
    // The received -1 is skipped, so the new volume gets -2.
    EXPECT_EQ(-2, vol2);
    EXPECT_EQ(-2, lun2);  // same path, other volume: a LUN of its own
    EXPECT_EQ(" [A-0:] [SP-0:] [AV-2: -1 -2] [L-2: -1 -2] [MP-0:]", summary(received));
}

TEST(InventoryTemporaryIds, ResetStartsAgainAtMinusOne) {
    SMVolSnapArrayInfoIn inv;
    int id = 0;
    inv.addArray(makeArray("a"), id);
    // id is reset inside the call, so b gets -2.
    inv.addArray(makeArray("b"), id = 0);
    // reset empties the lists and restarts the counters, so b is entered again as -1.
    inv.reset();
    id = 0;
    inv.addArray(makeArray("b"), id);
    EXPECT_EQ(-1, id);
    EXPECT_EQ((std::vector<int>{-1}), arrayIds(inv));
}

// ---------------------------------------------------------------------------
// Wire form

TEST(InventoryWire, EmptyInventoryFillsAnAllZeroStructure) {
    OwnedInventoryWire wire;
    wire.w.Status = 4;  // numbers are overwritten
    EXPECT_EQ(0, SMVolSnapArrayInfo().fillXDRStruct(wire.w));
    // allZero checks every field: empty lists fill zero counts and null arrays, and unset texts
    // fill null.
    EXPECT_TRUE(allZero(wire.w));
}

// Two arrays and one record of every other kind, with distinct status and reserve values so that
// each scalar's slot can be checked.
SMVolSnapArrayInfoIn smallInventory() {
    SMVolSnapArrayInfoIn inv;
    int id = 0;
    inv.addArray(makeArray("arr1", 0, 2), id);
    id = 0;
    inv.addArray(makeArray("arr2", 0, 3), id);
    id = 0;
    inv.addStoragePool(makePool("pool", 2), id);
    int vol = 0;
    inv.addArrayVolume(makeVolume("/vol", 2, "vol"), vol);
    id = 0;
    inv.addLUN(makeLun("/dev/lun", vol), id);
    // For a new mount path id is not written back, so its value here plays no part.
    inv.addMountPath(makeMountPath("/mnt", 7, 70), id);
    inv.setStatus(1);
    inv.setErrorCode(-2);
    inv.setErrorString("failed");
    inv.setReserveField1(11);
    inv.setReserveField2(12);
    inv.setReserveField3(13);
    inv.setReserveField4(14);
    inv.setReserveFieldStr("reserve");
    return inv;
}

TEST(InventoryWire, FillPutsEachListInItsSlotAndConstructionGivesTheSameInventory) {
    const SMVolSnapArrayInfoIn inv = smallInventory();
    OwnedInventoryWire wire;
    ASSERT_EQ(0, inv.fillXDRStruct(wire.w));
    ASSERT_EQ(2u, wire.w.ArrayList.ArrayList_len);
    EXPECT_STREQ("arr1", wire.w.ArrayList.ArrayList_val[0].ArrayName);
    EXPECT_STREQ("arr2", wire.w.ArrayList.ArrayList_val[1].ArrayName);
    ASSERT_EQ(1u, wire.w.StoragePoolList.StoragePoolList_len);
    EXPECT_STREQ("pool", wire.w.StoragePoolList.StoragePoolList_val[0].Name);
    ASSERT_EQ(1u, wire.w.ArrayVolumeList.ArrayVolumeList_len);
    EXPECT_STREQ("/vol", wire.w.ArrayVolumeList.ArrayVolumeList_val[0].Path);
    ASSERT_EQ(1u, wire.w.LUNList.LUNList_len);
    EXPECT_STREQ("/dev/lun", wire.w.LUNList.LUNList_val[0].Path);
    // The LUN refers to its volume by the volume's temporary id -1.
    EXPECT_EQ(-1, wire.w.LUNList.LUNList_val[0].ArrayVolumeId);
    ASSERT_EQ(1u, wire.w.MountPathList.MountPathList_len);
    EXPECT_EQ(70, wire.w.MountPathList.MountPathList_val[0].MountPathId);
    EXPECT_EQ(1, wire.w.Status);
    EXPECT_EQ(-2, wire.w.ErrorCode);
    EXPECT_STREQ("failed", wire.w.ErrorString);
    EXPECT_EQ(11, wire.w.ReserveField1);
    EXPECT_EQ(14, wire.w.ReserveField4);
    EXPECT_STREQ("reserve", wire.w.ReserveFieldStr);

    // Reading the filled structure back must give the same XML and the same summary.
    const SMVolSnapArrayInfoIn back(wire.w);
    std::string a, b;
    inv.xize(a);
    back.xize(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(summary(inv), summary(back));
    EXPECT_EQ("failed", back.getErrorString());
    EXPECT_EQ("reserve", back.getReserveFieldStr());
    EXPECT_EQ(1, back.getStatus());
    EXPECT_EQ(-2, back.getErrorCode());
    EXPECT_EQ(13, back.getReserveField3());
}

TEST(InventoryWire, FillingTwiceThenReleasingLeavesNothingOwned) {
    const SMVolSnapArrayInfo inv(smallInventory());
    MM_SMVolSnapArrayInfo w;
    // A plain structure, zeroed before its first fill.
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    ASSERT_EQ(0, inv.fillXDRStruct(w));
    // The second fill goes over the first one's content in the same structure.
    ASSERT_EQ(0, inv.fillXDRStruct(w));
    MMMsgSnapWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.ArrayList.ArrayList_val);
    EXPECT_EQ(0u, w.LUNList.LUNList_len);
    EXPECT_EQ(nullptr, w.ErrorString);
    // A second free on an already released structure.
    MMMsgSnapWrapper::freeXDRStruct(w);
}

TEST(InventoryWire, EveryAllocationFailureReportsMinusOneAndLeavesAReleasableStructure) {
    const SMVolSnapArrayInfo inv(smallInventory());
    aux_test::expectEveryAllocationFailureReported<MM_SMVolSnapArrayInfo>(inv);
}

TEST(InventoryWire, CountWithoutArrayReadsAsEmptyList) {
    MM_SMVolSnapArrayInfo w;
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    // Counts without arrays, as a peer could send them.
    w.ArrayList.ArrayList_len = 3;
    w.LUNList.LUNList_len = 2;
    const SMVolSnapArrayInfoIn inv(w);
    EXPECT_EQ(" [A-0:] [SP-0:] [AV-0:] [L-0:] [MP-0:]", summary(inv));
    MMMsgSnapWrapper::freeXDRStruct(w);
    // Free also resets the dangling count to zero.
    EXPECT_EQ(0u, w.ArrayList.ArrayList_len);
    EXPECT_EQ(nullptr, w.ArrayList.ArrayList_val);
}

// ---------------------------------------------------------------------------
// Copies, error text

TEST(InventoryCopies, CopiesAreDeepAndSelfAssignmentKeepsEverything) {
    SMVolSnapArrayInfo source(smallInventory());
    // After the copy, adding arr3 to the copy only gives it -3; the source keeps two arrays, so
    // the lists are not shared.
    SMVolSnapArrayInfo copy(source);
    int id = 0;
    copy.addArray(makeArray("arr3"), id);
    std::string s, c;
    source.getVolSnapInfoStr(s);
    copy.getVolSnapInfoStr(c);
    EXPECT_EQ(" [A-2: -1 -2] [SP-1: -1] [AV-1: -1] [L-1: -1] [MP-1: 70]", s);
    EXPECT_EQ(" [A-3: -1 -2 -3] [SP-1: -1] [AV-1: -1] [L-1: -1] [MP-1: 70]", c);

    SMVolSnapArrayInfo& alias = source;
    // Self-assignment must leave the summary unchanged.
    source = alias;
    source.getVolSnapInfoStr(c);
    EXPECT_EQ(s, c);

    std::vector<std::string> names;
    // The array cursor returns records in insertion order.
    for (auto it = source.ArrayListBegin(); it != source.ArrayListEnd(); ++it) names.push_back(it->getArrayName());
    EXPECT_EQ((std::vector<std::string>{"arr1", "arr2"}), names);
}

TEST(InventoryCopies, ErrorTextIsCutAt65535Characters) {
    SMVolSnapArrayInfoIn inv;
    inv.setErrorString(std::string(65535, 'x'));
    // Exactly 65535 characters are kept whole.
    EXPECT_EQ(65535u, inv.getErrorString().size());
    inv.setErrorString(std::string(65535, 'y') + "z");
    // One more character is dropped, leaving the first 65535.
    EXPECT_EQ(std::string(65535, 'y'), inv.getErrorString());
}

// ---------------------------------------------------------------------------
// Texts

TEST(InventoryTexts, EmptyInventory) {
    SMVolSnapArrayInfo inv;
    std::string xml = "old";
    inv.xize(xml);
    // Empty lists print as self-closing elements in this order: LUN, volume, pool, array, mount
    // path. This differs from the summary order.
    EXPECT_EQ(
        "<SMVolSnapArrayInfo><SMLUNArray/><SMArrayVolumeArray/><SMStoragePoolArray/><SMArrayArray/>"
        "<SMArrayMountPathMapArray/></SMVolSnapArrayInfo>",
        xml);
    std::string line;
    // The summary lists each kind with its count and a colon, even when the list is empty.
    EXPECT_EQ(" [A-0:] [SP-0:] [AV-0:] [L-0:] [MP-0:]", inv.getVolSnapInfoStr(line));
}

TEST(InventoryTexts, SummaryShowsTheFirstFiveIdsOfEachList) {
    SMVolSnapArrayInfoIn inv;
    for (int i = 0; i < 7; ++i) {
        int id = 0;
        inv.addArray(makeArray("a" + std::to_string(i)), id);
    }
    int id = 0;
    inv.addArrayVolume(makeVolume("/v", 0), id);
    // The count shows all 7 arrays, but only the first five ids follow it.
    EXPECT_EQ(" [A-7: -1 -2 -3 -4 -5] [SP-0:] [AV-1: -1] [L-0:] [MP-0:]", summary(inv));
}

TEST(InventoryTexts, SmallInventoryXmlListsLunsFirstAndMountPathsLast) {
    SMVolSnapArrayInfoIn inv;
    int id = 0;
    inv.addArray(makeArray("arr"), id);
    int vol = 0;
    inv.addArrayVolume(makeVolume("/vol", 2, "vol"), vol);
    id = 0;
    inv.addLUN(makeLun("/dev/lun", vol), id);
    inv.addMountPath(makeMountPath("/mnt", 7, 70), id);
    std::string xml;
    inv.xize(xml);
    // Unset numbers print 0 and unset texts print as empty elements; LoginPassword prints as ****
    // even though it was never set.
    EXPECT_EQ(
        "<SMVolSnapArrayInfo>"
        "<SMLUNArray><SMLUNInfo><Id>-1</Id><ArrayVolumeId>-1</ArrayVolumeId><SoftState>0</SoftState>"
        "<IsEnabled>0</IsEnabled><IsActive>0</IsActive><BrokenCode>0</BrokenCode><ReasonCode>0</ReasonCode>"
        "<Flags>0</Flags><TotalSpaceBytes>0</TotalSpaceBytes><UsedSpaceBytes>0</UsedSpaceBytes>"
        "<FreeSpaceBytes>0</FreeSpaceBytes><Name></Name><Type>0</Type><Path>/dev/lun</Path>"
        "<Description></Description><UniqueId></UniqueId><Properties></Properties>"
        "<OrigVornelId>0</OrigVornelId><GUID></GUID><ReservedField1>0</ReservedField1>"
        "<ReservedField2>0</ReservedField2><ReservedField3>0</ReservedField3><ReservedField4>0</ReservedField4>"
        "<ReservedFieldStr></ReservedFieldStr></SMLUNInfo></SMLUNArray>"
        "<SMArrayVolumeArray><SMArrayVolumeInfo><Id>-1</Id><ClientId>2</ClientId>"
        "<StoragePoolId>0</StoragePoolId><SoftState>0</SoftState><IsEnabled>0</IsEnabled>"
        "<IsActive>0</IsActive><BrokenCode>0</BrokenCode><ReasonCode>0</ReasonCode><Flags>0</Flags>"
        "<TotalSpaceMB>0</TotalSpaceMB><UsedSpaceMB>0</UsedSpaceMB><FreeSpaceMB>0</FreeSpaceMB>"
        "<Name>vol</Name><Path>/vol</Path><UniqueId></UniqueId><Properties></Properties>"
        "<OrigVornelId>0</OrigVornelId><GUID></GUID><ReservedField1>0</ReservedField1>"
        "<ReservedField2>0</ReservedField2><ReservedField3>0</ReservedField3><ReservedField4>0</ReservedField4>"
        "<ReservedFieldStr></ReservedFieldStr></SMArrayVolumeInfo></SMArrayVolumeArray>"
        "<SMStoragePoolArray/>"
        "<SMArrayArray><SMArrayInfo><Id>-1</Id><ClientId>0</ClientId><SoftState>0</SoftState>"
        "<IsEnabled>0</IsEnabled><IsActive>0</IsActive><BrokenCode>0</BrokenCode><ReasonCode>0</ReasonCode>"
        "<Flags>0</Flags><TotalSpaceMB>0</TotalSpaceMB><FreeSpaceMB>0</FreeSpaceMB><Name>arr</Name>"
        "<LoginName></LoginName><LoginPassword>****</LoginPassword><UniqueId></UniqueId>"
        "<SerialNumber></SerialNumber><ProductOSVersion></ProductOSVersion>"
        "<ProductFirmwareVersion></ProductFirmwareVersion><ProductModel></ProductModel>"
        "<AdminConsole></AdminConsole><Properties></Properties><OrigVornelId>0</OrigVornelId><GUID></GUID>"
        "<ReservedField1>0</ReservedField1><ReservedField2>0</ReservedField2><ReservedField3>0</ReservedField3>"
        "<ReservedField4>0</ReservedField4><ReservedFieldStr></ReservedFieldStr></SMArrayInfo></SMArrayArray>"
        "<SMArrayMountPathMapArray><SMArrayMountPathMapInfo><Id>7</Id><ArrayVolumeId>0</ArrayVolumeId>"
        "<LunId>0</LunId><MountPathId>70</MountPathId><MountPath>/mnt</MountPath><Flags>0</Flags>"
        "<ReserveField1>0</ReserveField1><ReserveField2>0</ReserveField2><ReserveField3>0</ReserveField3>"
        "<ReserveField4>0</ReserveField4><ReserveFieldStr></ReserveFieldStr></SMArrayMountPathMapInfo>"
        "</SMArrayMountPathMapArray>"
        "</SMVolSnapArrayInfo>",
        xml);
}

}  // namespace
