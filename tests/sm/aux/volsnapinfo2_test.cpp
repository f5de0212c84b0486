// The SM request with its array inventory: wire form, XML, summary, copies
// and addArrayElements.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMVolSnapInfo2.h"
#include "sm/aux/AuxTestSupport.h"
#include "sm/aux/InventoryTestWire.h"

namespace {

using OwnedRequestWire = inventory_test::OwnedWire<MM_SMVolSnapInfo2>;

// Builds an array record through its input form, with a name and the client id that
// addArrayElements later gives volumes entered under that name.
SMArrayInfo makeArray(const std::string& name, int clientId) {
    SMArrayInfoIn in;
    in.setArrayName(name);
    in.setClientId(clientId);
    return SMArrayInfo(in);
}

std::string summaryOf(const SMVolSnapInfo2& request) {
    std::string out;
    return request.getVolSnapInfoStr(out);
}

// The inventory part of the summary (after the request's groups).
std::string inventorySummaryOf(const SMVolSnapInfo2& request) {
    const std::string all = summaryOf(request);
    // Each inventory group is a tag, a count and the ids, e.g. [AV-2: -1 -2] for two volumes with
    // ids -1 and -2. The cut starts at the first group, leaving out the request's own groups.
    return all.substr(all.find(" [A-"));
}

// A request with one entity in each list and a small inventory.
SMVolSnapInfo2 sampleRequest() {
    // Each entity list gets one entry, and the inventory gets one array, one volume and one LUN,
    // as the counts checked later expect.
    SMVolSnapInfo2 request;
    SMVolumeInfo volume;
    volume.setSourceClientId(9);
    volume.setMountHostId(8);
    volume.setAppTypeId(33);
    request.addVolume(volume, true);
    SMSnapInfo snap;
    snap.setSnapShotEngineId(4);
    request.addSnap(snap, true);
    SMMetaDataInfo meta;
    meta.setMetaDataType(2);
    meta.setMetaData("text");
    request.addMetaData(meta, true);
    SMVolSnapMapInfo map;
    map.setSMVolumeId(-1);
    map.setSMSnapId(-1);
    request.addVolSnapMap(map, true);
    SMControlHostInfo host;
    host.setControlHostId(5);
    request.addControlHost(host);
    SMSnapShotEngineInfo engine;
    engine.setSnapShotEngineId(4);
    request.addSnapShotEngine(engine);

    request.setJobId(100);
    request.setRequestId(7);
    request.setErrorString("bad");
    request.setReserveField2(22);
    request.setReserveFieldStr("rsv");

    int id = 0;
    // vol1 becomes volume -1 and lun1 becomes LUN -1 under array arr of client 5.
    request.addArray(makeArray("arr", 5), id);
    request.addArrayElements("arr", "vol1", id, "lun1", "/dev/a");
    return request;
}

// ---------------------------------------------------------------------------
// addArrayElements

TEST(VolSnapInfo2ArrayElements, EmptyArrayOrVolumeNameIsRefusedAndLogged) {
    const struct {
        const char* array;
        const char* volume;
    } cases[] = {{"", "vol"}, {"arr", ""}, {"", ""}};
    // An empty array name, an empty volume name, or both must each be refused on their own.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.array) + "/" + c.volume);
        SMVolSnapInfo2 request;
        snapmodel_test::LogCapture log;
        // Preset so the check below shows the id is left alone on refusal.
        int id = 42;
        EXPECT_FALSE(request.addArrayElements(c.array, c.volume, id, "lun", "/p"));
        EXPECT_EQ(42, id);
        // Nothing was entered, so all five inventory groups stay empty.
        EXPECT_EQ(" [A-0:] [SP-0:] [AV-0:] [L-0:] [MP-0:]", inventorySummaryOf(request));
        ASSERT_EQ(1u, log.lines.size());
        EXPECT_EQ("SMVolSnapInfo2::addArrayElements", log.lines[0].module);
        // Refusals are logged at level -1 under the method's name.
        EXPECT_EQ(-1, log.lines[0].level);
        EXPECT_EQ("Invalid array or volume name !!!", log.lines[0].text);
    }
}

TEST(VolSnapInfo2ArrayElements, IdsAndKeysOfTheEnteredVolumesAndLuns) {
    // Each step: array, volume, LUN name, LUN path, the id expected, and the
    // inventory summary after it.
    struct Step {
        const char* array;
        const char* volume;
        const char* lun;
        const char* lunPath;
        int id;
        const char* inventory;
    };
    // Ids of new volumes and LUNs count down from -1 within each list. The id handed back is the
    // LUN's when a LUN name is given and the volume's otherwise: the last step finds vol1 (-1) but
    // returns -3, the new LUN.
    const Step steps[] = {
        {"arr", "vol1", "", "", -1, " [A-1: -1] [SP-0:] [AV-1: -1] [L-0:] [MP-0:]"},
        {"arr", "vol1", "lun1", "/dev/a", -1, " [A-1: -1] [SP-0:] [AV-1: -1] [L-1: -1] [MP-0:]"},
        // The same call again finds both.
        {"arr", "vol1", "lun1", "/dev/a", -1, " [A-1: -1] [SP-0:] [AV-1: -1] [L-1: -1] [MP-0:]"},
        // Another path-less volume of the same client is a volume of its own,
        // and a LUN path under it a LUN of its own.
        {"arr", "vol2", "", "", -2, " [A-1: -1] [SP-0:] [AV-2: -1 -2] [L-1: -1] [MP-0:]"},
        {"arr", "vol2", "lun1", "/dev/a", -2, " [A-1: -1] [SP-0:] [AV-2: -1 -2] [L-2: -1 -2] [MP-0:]"},
        // An unknown array: client id 0, another key.
        {"other", "vol1", "", "", -3, " [A-1: -1] [SP-0:] [AV-3: -1 -2 -3] [L-2: -1 -2] [MP-0:]"},
        // A LUN without a path.
        {"arr", "vol1", "lun2", "", -3, " [A-1: -1] [SP-0:] [AV-3: -1 -2 -3] [L-3: -1 -2 -3] [MP-0:]"},
    };
    SMVolSnapInfo2 request;
    int id = 0;
    request.addArray(makeArray("arr", 5), id);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.array) + "/" + s.volume + "/" + s.lun);
        // Reset before each step so a value left from the previous step cannot pass the check.
        id = 99;
        EXPECT_TRUE(request.addArrayElements(s.array, s.volume, id, s.lun, s.lunPath));
        EXPECT_EQ(s.id, id);
        EXPECT_EQ(s.inventory, inventorySummaryOf(request));
    }

    OwnedRequestWire wire;
    ASSERT_EQ(0, request.fillXDRStruct(wire.w));
    const MM_SMVolSnapArrayInfo& inv = wire.w.ArrayInfo;
    // Volumes are sent in entry order: arr/vol1 with client 5, then vol2, then other/vol1 with
    // client 0 because no array named other exists.
    ASSERT_EQ(3u, inv.ArrayVolumeList.ArrayVolumeList_len);
    EXPECT_EQ(5, inv.ArrayVolumeList.ArrayVolumeList_val[0].ClientId);
    EXPECT_STREQ("vol2", inv.ArrayVolumeList.ArrayVolumeList_val[1].Name);
    // A path-less volume and a path-less LUN go out with a null path.
    EXPECT_EQ(nullptr, inv.ArrayVolumeList.ArrayVolumeList_val[1].Path);
    EXPECT_EQ(0, inv.ArrayVolumeList.ArrayVolumeList_val[2].ClientId);
    ASSERT_EQ(3u, inv.LUNList.LUNList_len);
    // Each LUN carries the id of the volume it was entered under.
    EXPECT_EQ(-1, inv.LUNList.LUNList_val[0].ArrayVolumeId);
    EXPECT_EQ(-2, inv.LUNList.LUNList_val[1].ArrayVolumeId);
    EXPECT_STREQ("lun2", inv.LUNList.LUNList_val[2].Name);
    EXPECT_EQ(nullptr, inv.LUNList.LUNList_val[2].Path);
}

TEST(VolSnapInfo2ArrayElements, VolumesEnteredByNameAndByPathFindEachOtherUnderTheirOwnKeys) {
    // addArrayVolume keys by path and client only; addArrayElements keys a
    // path-less volume by its name as well.  Each sees the other's volumes.
    SMVolSnapInfo2 request;
    int id = 0;
    request.addArray(makeArray("arr", 5), id);
    // Builds a volume of client 5 with only a name, so both entry methods see it as path-less.
    auto pathless = [](const char* name) {
        SMArrayVolumeInfo v;
        v.setName(name);
        v.setClientId(5);
        return v;
    };
    struct Step {
        const char* how;  // "path": addArrayVolume, "name": addArrayElements
        const char* volume;
        int id;
    };
    // Step 4 enters z by path. addArrayVolume matches on path and client only, so z finds x, the
    // first path-less volume of client 5, and gets -1.
    const Step steps[] = {
        {"path", "x", -1},  // new
        {"name", "x", -1},  // found by name
        {"name", "y", -2},  // another name: a volume of its own
        {"path", "z", -1},  // path-less of client 5: the first one
        {"name", "y", -2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.how) + " " + s.volume);
        id = 0;
        if (std::string(s.how) == "path")
            EXPECT_EQ(1, request.addArrayVolume(pathless(s.volume), id));
        else
            EXPECT_TRUE(request.addArrayElements("arr", s.volume, id, "", ""));
        // Both methods hand back the id of the volume they found or made, and addArrayVolume
        // returns 1 in either case.
        EXPECT_EQ(s.id, id);
    }
    // Only two volumes came into being, x and y; z was never added as its own volume.
    EXPECT_EQ(" [A-1: -1] [SP-0:] [AV-2: -1 -2] [L-0:] [MP-0:]", inventorySummaryOf(request));
}

TEST(VolSnapInfo2ArrayElements, ClientIdOfTheLastArrayWithTheNameAndReceivedVolumesAreFound) {
    // Two arrays named alike arrive with a request: the last one counts.
    SMVolSnapArrayInfoIn sent;
    SMArrayInfoIn a;
    a.setArrayName("arr");
    a.setClientId(1);
    a.setId(10);
    // b copies a, name included, then takes another client and id.
    SMArrayInfoIn b(a);
    b.setClientId(2);
    b.setId(11);
    SMArrayVolumeInfoIn v;
    v.setName("vol");
    v.setClientId(2);
    // A received volume already holding id -1, under client 2.
    v.setId(-1);
    OwnedRequestWire wire;
    // Build the received inventory by hand: two arrays and a volume.
    MM_SMVolSnapArrayInfo& inv = wire.w.ArrayInfo;
    // The wire lists are filled by hand, as a peer would send them.
    inv.ArrayList.ArrayList_val = snapmodel::wire::newArray<MM_SMArrayInfo>(2);
    inv.ArrayList.ArrayList_len = 2;
    ASSERT_EQ(0, a.fillXDRStruct(inv.ArrayList.ArrayList_val[0]));
    ASSERT_EQ(0, b.fillXDRStruct(inv.ArrayList.ArrayList_val[1]));
    inv.ArrayVolumeList.ArrayVolumeList_val = snapmodel::wire::newArray<MM_SMArrayVolumeInfo>(1);
    inv.ArrayVolumeList.ArrayVolumeList_len = 1;
    ASSERT_EQ(0, v.fillXDRStruct(inv.ArrayVolumeList.ArrayVolumeList_val[0]));

    SMVolSnapInfo2 request(wire.w);
    int id = 0;
    // vol is found as the received volume because arr resolves to client 2, the client of b, which
    // is the last array with that name.
    EXPECT_TRUE(request.addArrayElements("arr", "vol", id, "", ""));
    EXPECT_EQ(-1, id);  // the received volume of client 2
    EXPECT_TRUE(request.addArrayElements("arr", "vol2", id, "", ""));
    EXPECT_EQ(-2, id);  // a new one, skipping the received -1
    // Received arrays keep their ids 10 and 11 in the summary.
    EXPECT_EQ(" [A-2: 10 11] [SP-0:] [AV-2: -1 -2] [L-0:] [MP-0:]", inventorySummaryOf(request));
}

// ---------------------------------------------------------------------------
// Wire form

TEST(VolSnapInfo2Wire, FillWritesEveryListTheHeaderAndTheInventory) {
    SMVolSnapInfo2 request = sampleRequest();
    OwnedRequestWire wire;
    ASSERT_EQ(0, request.fillXDRStruct(wire.w));
    EXPECT_EQ(1u, wire.w.VolumeList.VolumeList_len);
    EXPECT_EQ(1u, wire.w.SnapList.SnapList_len);
    EXPECT_EQ(1u, wire.w.MetaDataList.MetaDataList_len);  // no entry added on the way
    EXPECT_STREQ("text", wire.w.MetaDataList.MetaDataList_val[0].MetaData);
    EXPECT_EQ(1u, wire.w.VolSnapMapList.VolSnapMapList_len);
    EXPECT_EQ(1u, wire.w.ControlHostList.ControlHostList_len);
    EXPECT_EQ(1u, wire.w.SnapShotEngineList.SnapShotEngineList_len);
    EXPECT_EQ(100, wire.w.JobId);
    EXPECT_EQ(7, wire.w.RequestId);
    // A new request sends CopyParamType 2, OpSource 1 and OpMode 3 without being set, the same
    // values its XML shows when empty.
    EXPECT_EQ(2, wire.w.CopyParamType);
    EXPECT_EQ(1, wire.w.OpSource);
    EXPECT_EQ(3, wire.w.OpMode);
    // Derived values travel: the first volume's clients, the first engine.
    EXPECT_EQ(9, wire.w.SourceClientId);
    EXPECT_EQ(8, wire.w.MountHostId);
    EXPECT_EQ(4, wire.w.SnapShotEngineId);
    EXPECT_STREQ("bad", wire.w.ErrorString);
    EXPECT_EQ(22, wire.w.ReserveField2);
    EXPECT_STREQ("rsv", wire.w.ReserveFieldStr);
    EXPECT_EQ(1u, wire.w.ArrayInfo.ArrayList.ArrayList_len);
    EXPECT_EQ(1u, wire.w.ArrayInfo.ArrayVolumeList.ArrayVolumeList_len);
    EXPECT_EQ(1u, wire.w.ArrayInfo.LUNList.LUNList_len);
}

TEST(VolSnapInfo2Wire, RoundTripGivesTheSameRequestAndInventory) {
    SMVolSnapInfo2 request = sampleRequest();
    OwnedRequestWire wire;
    ASSERT_EQ(0, request.fillXDRStruct(wire.w));

    // One copy is built from the wire and one assigned from it; both must match the original in
    // summary, XML and a new fill.
    SMVolSnapInfo2 built(wire.w);
    SMVolSnapInfo2 assigned;
    int id = 0;
    // This inventory entry must not survive the assignment below, or the summaries would differ.
    assigned.addArrayElements("x", "y", id, "", "");  // replaced by the assignment
    assigned = wire.w;
    for (SMVolSnapInfo2* back : {&built, &assigned}) {
        EXPECT_EQ(summaryOf(request), summaryOf(*back));
        std::string a, b;
        request.xize(a);
        back->xize(b);
        EXPECT_EQ(a, b);
        OwnedRequestWire again;
        ASSERT_EQ(0, back->fillXDRStruct(again.w));
        EXPECT_EQ(wire.w.JobId, again.w.JobId);
        // The LUN path that was read back must go out again.
        EXPECT_STREQ(wire.w.ArrayInfo.LUNList.LUNList_val[0].Path, again.w.ArrayInfo.LUNList.LUNList_val[0].Path);
    }
}

TEST(VolSnapInfo2Wire, OnlyTheAssignmentGivesControlHostsTheirExtendedValues) {
    SMVolSnapInfo2 request;
    SMControlHostInfo host;
    host.setControlHostId(5);
    request.addControlHost(host);
    SMMetaDataInfo entry;
    // An entry of type 164 whose RefId 5 matches the control host's id.
    entry.setMetaDataType(164);
    entry.setRefType(5);
    entry.setRefId(5);
    entry.setMetaData("KPEFA_6>>uid-7||");
    request.addMetaData(entry, true);
    OwnedRequestWire wire;
    ASSERT_EQ(0, request.fillXDRStruct(wire.w));

    const SMVolSnapInfo2 built(wire.w);
    SMVolSnapInfo2 assigned;
    assigned = wire.w;
    // The control host lists are read through SMVolSnapInfo references.
    const SMVolSnapInfo& builtBase = built;
    const SMVolSnapInfo& assignedBase = assigned;
    EXPECT_EQ("", builtBase.controlHostListBegin()->getExtendedValues());
    // Only the assignment moves that entry's text onto the host as its extended values; the
    // constructor leaves them empty.
    EXPECT_EQ("KPEFA_6>>uid-7||", assignedBase.controlHostListBegin()->getExtendedValues());
}

TEST(VolSnapInfo2Wire, ActionFlagsTravelInThirtyOneBitsAndThePadStaysZero) {
    SMVolSnapInfo2 request;
    // Bits 40, 31 and 0 to 2 are set. Only the low 31 bits travel, so the wire and the XML both
    // hold 5.
    request.setSnapActionFlagsEx((std::int64_t{1} << 40) | (std::int64_t{1} << 31) | 5);
    OwnedRequestWire wire;
    // The pad is filled with a pattern first so the check below shows that the fill zeroes it.
    std::memset(wire.w.ReservePad, 0x5A, sizeof wire.w.ReservePad);
    ASSERT_EQ(0, request.fillXDRStruct(wire.w));
    EXPECT_EQ(5, wire.w.SnapActionFlags);
    for (char c : wire.w.ReservePad) EXPECT_EQ(0, c);
    std::string xml;
    request.xize(xml);
    EXPECT_NE(std::string::npos, xml.find("<SnapActionFlags>5</SnapActionFlags>"));
}

TEST(VolSnapInfo2Wire, EmptyInventoryLeavesItsCountsZeroAndFillTwiceThenReleaseFreesAll) {
    SMVolSnapInfo2 empty;
    OwnedRequestWire wire;
    ASSERT_EQ(0, empty.fillXDRStruct(wire.w));
    // With no inventory, every inventory list goes out with zero length and a null pointer.
    EXPECT_EQ(0u, wire.w.ArrayInfo.LUNList.LUNList_len);
    EXPECT_EQ(nullptr, wire.w.ArrayInfo.LUNList.LUNList_val);
    EXPECT_EQ(nullptr, wire.w.ArrayInfo.ArrayList.ArrayList_val);
    EXPECT_EQ(nullptr, wire.w.ArrayInfo.MountPathList.MountPathList_val);

    SMVolSnapInfo2 request = sampleRequest();
    MM_SMVolSnapInfo2 w;
    // A plain structure, zeroed by hand, filled twice and released once: the release must free the
    // second fill's allocations and null the pointers.
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    ASSERT_EQ(0, request.fillXDRStruct(w));
    ASSERT_EQ(0, request.fillXDRStruct(w));
    MMMsgSnapWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.VolumeList.VolumeList_val);
    EXPECT_EQ(nullptr, w.ArrayInfo.LUNList.LUNList_val);
    EXPECT_EQ(nullptr, w.ErrorString);
}

TEST(VolSnapInfo2Wire, EveryAllocationFailureReportsMinusOneAndLeavesAReleasableStructure) {
    SMVolSnapInfo2 request = sampleRequest();
    // Any allocation the fill makes may fail; each failure must give -1 and leave a structure the
    // release can free.
    aux_test::expectEveryAllocationFailureReported<MM_SMVolSnapInfo2>(
        [&request](MM_SMVolSnapInfo2& w) { return request.fillXDRStruct(w); },
        [](MM_SMVolSnapInfo2& w) { MMMsgSnapWrapper::freeXDRStruct(w); });
}

// ---------------------------------------------------------------------------
// Copies, init

TEST(VolSnapInfo2Copies, CopiesOwnTheirInventory) {
    SMVolSnapInfo2 source = sampleRequest();
    const std::string before = summaryOf(source);

    SMVolSnapInfo2 copy(source);
    int id = 0;
    // vol9 gets -2 after the sample's vol1, and only the copy changes because it holds its own
    // inventory.
    copy.addArrayElements("arr", "vol9", id, "", "");
    EXPECT_EQ(-2, id);
    EXPECT_EQ(before, summaryOf(source));
    EXPECT_NE(before, summaryOf(copy));

    SMVolSnapInfo2 assigned;
    // Assignment also copies the inventory rather than sharing it.
    assigned = source;
    EXPECT_EQ(before, summaryOf(assigned));
    assigned.addArrayElements("arr", "vol9", id, "", "");
    EXPECT_EQ(before, summaryOf(source));

    SMVolSnapInfo2& alias = source;
    // Self-assignment leaves the request unchanged.
    source = alias;
    EXPECT_EQ(before, summaryOf(source));
}

TEST(VolSnapInfo2Copies, InitEmptiesRequestAndInventory) {
    SMVolSnapInfo2 request = sampleRequest();
    request.init();
    EXPECT_EQ(summaryOf(SMVolSnapInfo2()), summaryOf(request));
    int id = 0;
    request.addArrayElements("arr", "vol", id, "", "");
    // Ids start again from -1 after init, so init also resets the inventory's numbering.
    EXPECT_EQ(-1, id);
}

// ---------------------------------------------------------------------------
// Texts

TEST(VolSnapInfo2Texts, InitialRequestXmlAndSummary) {
    SMVolSnapInfo2 request;
    std::string xml = "old";
    // xize replaces the old content of its argument rather than appending to it.
    request.xize(xml);
    // An empty request shows its snapshot array and inventory lists as empty elements, and every
    // number as 0 except CopyParamType 2, OpSource 1 and OpMode 3.
    EXPECT_EQ(
        "<SMVolSnapInfo2><SMSnapArray/>"
        "<SMVolSnapArrayInfo><SMLUNArray/><SMArrayVolumeArray/><SMStoragePoolArray/><SMArrayArray/>"
        "<SMArrayMountPathMapArray/></SMVolSnapArrayInfo>"
        "<JobId>0</JobId><SnapJobId>0</SnapJobId><VornelId>0</VornelId><ArchFileId>0</ArchFileId>"
        "<SMVolumeId>0</SMVolumeId><SourceClientId>0</SourceClientId><MountHostId>0</MountHostId>"
        "<MountProxyId>0</MountProxyId><SnapShotEngineId>0</SnapShotEngineId><BackupSetId>0</BackupSetId>"
        "<RecoveryPointId>0</RecoveryPointId><CopyParam>0</CopyParam><CopyParamType>2</CopyParamType>"
        "<OpSource>1</OpSource><OpMode>3</OpMode><SnapOpType>0</SnapOpType>"
        "<SnapActionFlags>0</SnapActionFlags><RetrieveValidFlags>0</RetrieveValidFlags><HopCount>0</HopCount>"
        "<OpFlags>0</OpFlags><OpExecModule>0</OpExecModule><RequestId>0</RequestId><Status>0</Status>"
        "<ErrorCode>0</ErrorCode><ErrorString></ErrorString><ReserveField1>0</ReserveField1>"
        "<ReserveField2>0</ReserveField2><ReserveField3>0</ReserveField3><ReserveField4>0</ReserveField4>"
        "<ReserveFieldStr></ReserveFieldStr><AppTypeId>0</AppTypeId><MountHostName></MountHostName>"
        "</SMVolSnapInfo2>",
        xml);

    SMVolSnapInfo base;
    std::string baseSummary;
    base.getVolSnapInfoStr(baseSummary);
    // The summary is the base class summary followed by the five inventory groups, all empty.
    EXPECT_EQ(baseSummary + " [A-0:] [SP-0:] [AV-0:] [L-0:] [MP-0:]", summaryOf(request));
}

TEST(VolSnapInfo2Texts, XmlCarriesSnapshotsInventoryAndTheValuesWithoutAWireSlot) {
    SMVolSnapInfo2 request = sampleRequest();
    // A name with angle brackets, which the XML shows character for character.
    request.setMountHostName("host<1>");
    std::string xml;
    request.xize(xml);

    std::string snap;
    // The first snapshot is printed alone to give the exact text expected at the start of the
    // request's XML.
    SMSnapInfo first = *static_cast<const SMVolSnapInfo&>(request).snapListBegin();
    first.xize(snap);
    EXPECT_EQ(0u, xml.find("<SMVolSnapInfo2><SMSnapArray>" + snap + "</SMSnapArray><SMVolSnapArrayInfo><SMLUNArray>"));
    // SourceClientId shows 9, the value taken from the first volume.
    EXPECT_NE(std::string::npos, xml.find("<SourceClientId>9</SourceClientId>"));
    EXPECT_NE(std::string::npos, xml.find("<ErrorString>bad</ErrorString>"));
    // AppTypeId shows 33, the value set on the volume, and MountHostName follows it at the end.
    EXPECT_NE(std::string::npos,
              xml.find("<ReserveFieldStr>rsv</ReserveFieldStr><AppTypeId>33</AppTypeId>"
                       "<MountHostName>host<1></MountHostName></SMVolSnapInfo2>"));
    // Volumes, metadata, maps, hosts and engines are not printed.
    EXPECT_EQ(std::string::npos, xml.find("<SMVolumeInfo>"));
    EXPECT_EQ(std::string::npos, xml.find("<SMControlHostInfo>"));
    EXPECT_EQ(std::string::npos, xml.find("<SMSnapShotEngineInfo>"));
}

}  // namespace
