/*
 * Tests cloneForHPXV2_VMware and cloneForHPXV2_HyperV. Both read a JSON list of virtual machines,
 * each with a name, guid and datastores, append one new SMVolSnapInfo per accepted machine to the
 * output vector, and leave the source request unchanged. source() builds a request with two
 * datastore volumes, three snapshots, maps, metadata, control hosts and an engine, and the helpers
 * flatten a result's metadata, maps and snapshot ids into values that can be compared. The tests
 * trace how each clone gets one new volume named after its machine, takes the snapshots and
 * metadata of the volumes whose datastores match, and adds or rewrites a record of metadata type
 * 136 for each matched snapshot. They also show which inputs are refused, skipped or logged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/LogCapture.h"
#include "sm/container/PropsFixtures.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using namespace props_test;

namespace {

// A datastore request: volume 1 (DS1, archive file 35, datastore type 2,
// flag bit 15) holds snapshots 10 and 11, volume 2 (ds2, archive file 36, no
// datastore type) holds snapshot 20.
SMVolSnapInfo source() {
    SMVolSnapInfo r;
    // The second and third arguments come back as the fifth and fourth record fields: 900 and 35
    // for this volume, 901 and 36 for volume 2.
    SMVolumeInfo v1 = volume(1, 900, 35);
    v1.setSourceDevice("DS1");
    v1.setSourcePath("C:\\ds1");
    // Volume 1's mount status decides whether a machine may be cloned: the refusal table accepts
    // 39 and 40 and refuses 38 and 90, and HyperV also refuses 0.
    v1.setMountStatus(40);
    // The HyperV clone's volume carries these flags with bit 32 added (0x100008002), while the
    // VMware clone's volume carries only bit 32. With bit 15 set, HyperV records gain a seventh
    // field.
    v1.setVolumeFlags(0x8002);
    v1.setAppId(5);
    r.addVolume(v1, false);
    SMVolumeInfo v2 = volume(2, 901, 36);
    v2.setSourceDevice("ds2");
    v2.setMountStatus(89);
    r.addVolume(v2, false);
    // Every snapshot uses engine 7 and gets the unique identifier u plus its id; HyperV appends
    // that identifier to a record when volume 1 has flag bit 15.
    for (int id : {10, 11, 20}) {
        SMSnapInfo s = snap(id, 7);
        s.setUniqueIdentifier("u" + std::to_string(id));
        r.addSnap(s, false);
    }
    // Map 100 carries metadata id 77, yet every cloned map gets a new negative id, metadata 0,
    // mode 1, and group 1 or 2 for a snapshot of volume 1 or 2.
    SMVolSnapMapInfo m = map(100, 1, 10);
    m.setMetaDataId(77);
    r.addVolSnapMap(m, false);
    r.addVolSnapMap(map(101, 1, 11), false);
    r.addVolSnapMap(map(200, 2, 20), false);
    // Type 101 on volume 1 with text 2 is the datastore type that ends each volume 1 record;
    // volume 2 has no such entry, so its records end in -1.
    r.addMetaData(meta(501, 101, 1, 1, "2"), false);
    // Volume-referencing entries of both volumes end up in each clone, pointing at the clone's
    // volume -1, even where volume 2 is not matched (entry 502 in vm1).
    r.addMetaData(meta(502, 9, 1, 2, "vol2"), false);
    r.addMetaData(meta(503, 7, 2, 10, "snap10"), false);
    // Snapshot-referencing entries go only to clones whose matched datastores include that
    // snapshot, so 504 appears in vm2 but not in vm1.
    r.addMetaData(meta(504, 7, 2, 20, "snap20"), false);
    r.addMetaData(meta(505, 8, 4, 0, "request"), false);
    // The transient entry and the host-referencing entry 507 appear in no clone's metadata, though
    // both control hosts are copied.
    r.addMetaData(meta(506, 8, 4, 0, "transient", MMSM_DBOP_TRANSIENT), false);
    r.addMetaData(meta(507, 45, 5, 3, "host"), false);
    // This existing type 136 record for snapshot 11 is kept with id 508 and mode 0 in the clones,
    // and its text is replaced by the datastore record.
    r.addMetaData(meta(508, 136, 2, 11, "old record", MMSM_DBOP_EXISTING), false);
    r.addControlHost(host(3));
    r.addControlHost(host(4));
    // The engine's second argument feeds the clones' action flags: with 0x10000 they read
    // 0x10000000005, and with no engine they read 0x5. So 0x10000 lands 24 bits up, above the
    // request's own 0x5.
    r.addSnapShotEngine(engine(7, 0x10000));
    r.setJobId(900);
    r.setOpSource(2);
    r.setOpMode(SM_OPMODE_HW);
    r.setSnapOpType(6);
    r.setSnapActionFlagsEx(0x5);
    // Neither the request id nor the mount host name is carried into the clones, which read 0 and
    // an empty name.
    r.setRequestId(77);
    r.setMountHostName("host");
    return r;
}

// Comparing dump text taken before and after a clone call shows that the call did not change the
// source request.
std::string dumpOf(const SMVolSnapInfo& r) {
    std::string text;
    r.dump(text);
    return text;
}

// One metadata entry's id, type, reference kind, reference id, text and db-op mode, compared as a
// whole so that a test can list the expected entries in order.
struct Entry {
    int id, type, refType, refId;
    std::string text;
    int mode;
    bool operator==(const Entry& o) const {
        return id == o.id && type == o.type && refType == o.refType && refId == o.refId && text == o.text &&
               mode == o.mode;
    }
};

// Lets gtest print an Entry when an equality check fails.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << "{" << e.id << "," << e.type << "," << e.refType << "," << e.refId << ",\"" << e.text << "\","
              << e.mode << "}";
}

std::vector<Entry> entries(SMVolSnapInfo& r) {
    std::vector<Entry> out;
    for (const SMMetaDataInfo& m : metaData(r))
        out.push_back(Entry{m.getMetaDataId(), m.getMetaDataType(), m.getRefType(), m.getRefId(), m.getMetaData(),
                            m.getDbOpMode()});
    return out;
}

// Map entries as "id:volume:snapshot:group:metadata:mode".
std::vector<std::string> maps(SMVolSnapInfo& r) {
    std::vector<SMVolSnapMapInfo> list;
    r.getVolSnapMapList(list);
    std::vector<std::string> out;
    for (const SMVolSnapMapInfo& m : list)
        out.push_back(std::to_string(m.getSMVolSnapMapId()) + ":" + std::to_string(m.getSMVolumeId()) + ":" +
                      std::to_string(m.getSMSnapId()) + ":" + std::to_string(m.getGroupId()) + ":" +
                      std::to_string(m.getMetaDataId()) + ":" + std::to_string(m.getDbOpMode()));
    return out;
}

std::vector<int> snapIds(SMVolSnapInfo& r) {
    std::vector<SMSnapInfo> list;
    r.getSnapList(list);
    std::vector<int> out;
    for (const SMSnapInfo& s : list) out.push_back(s.getSMSnapId());
    return out;
}

// Keeps the text of the captured log lines from one module, in the order they were logged.
std::vector<std::string> messages(const snapmodel_test::LogCapture& log, const std::string& module) {
    std::vector<std::string> out;
    for (const auto& line : log.lines)
        if (line.module == module) out.push_back(line.text);
    return out;
}

// vm1 has datastore ds1, and vm2 has DS2 and ds1; these match volumes 2 and 1 by source device
// with letter case ignored.
const char* const kTwoMachines = R"({"VMs":[
    {"vmguid":"g-vm1","vmname":"vm1","datastores":[{"name":"ds1","guid":"dsg1"}]},
    {"vmguid":"g-vm2","vmname":"vm2","datastores":[{"name":"DS2","guid":"dsg2"},{"name":"ds1","guid":"dsg1"}]}]})";

}  // namespace

TEST(VMCloneVMware, EachMachineGetsItsOwnRequestAndTheSourceStays) {
    SMVolSnapInfo src = source();
    const std::string before = dumpOf(src);
    std::vector<SMVolSnapInfo> out(1);  // entries already there stay
    // A return of 0 means the machines were read; the output vector is appended to and not
    // cleared.
    ASSERT_EQ(0, src.cloneForHPXV2_VMware(kTwoMachines, out));
    EXPECT_EQ(before, dumpOf(src));
    ASSERT_EQ(3u, out.size());
    // The entry that was already at index 0 stays empty, and the two clones follow it.
    EXPECT_EQ(0, out[0].numOfVolume());

    SMVolSnapInfo& vm1 = out[1];
    std::vector<SMVolumeInfo> volumes;
    vm1.getVolumeList(volumes);
    ASSERT_EQ(1u, volumes.size());
    EXPECT_EQ(-1, volumes[0].getSMVolumeId());
    EXPECT_EQ("vm1", volumes[0].getSourceDevice());
    EXPECT_EQ("g-vm1", volumes[0].getSourceGUID());
    EXPECT_EQ(MMSM_DBOP_NEW, volumes[0].getDbOpMode());
    EXPECT_EQ(900, volumes[0].getMasterJobId());
    // VMware sets only bit 32 of the extended flags and does not copy the source's 0x8002, unlike
    // the HyperV clone.
    EXPECT_EQ(INT64_C(0x100000000), volumes[0].getVolumeFlagsEx());
    EXPECT_EQ(35, volumes[0].getArchFileId());  // the rest is the first volume's
    EXPECT_EQ(5, volumes[0].getAppId());

    EXPECT_EQ((std::vector<int>{10, 11}), snapIds(vm1));
    // Map ids count down from -1 within each clone, and every map points at the clone's volume -1.
    EXPECT_EQ((std::vector<std::string>{"-1:-1:10:1:0:1", "-2:-1:11:1:0:1"}), maps(vm1));
    // Fields in order: datastore name and guid as the JSON gives them, matched volume id, its
    // archive file id, the 900 given to volume() for it, and its datastore type from entry 501.
    const std::string record = "ds1|##|dsg1|##|1|##|35|##|900|##|2";
    // Entry 508 keeps its id and mode 0 but takes the record text, while snapshot 10 gets a new
    // record -1 with mode 1.
    EXPECT_EQ((std::vector<Entry>{{501, 101, 1, -1, "2", 0},
                                  {502, 9, 1, -1, "vol2", 0},
                                  {503, 7, 2, 10, "snap10", 0},
                                  {505, 8, 4, 0, "request", 0},
                                  {508, 136, 2, 11, record, 0},
                                  {-1, 136, 2, 10, record, 1}}),
              entries(vm1));
    EXPECT_EQ(2, vm1.numOfControlHost());
    EXPECT_EQ(1, vm1.numOfSnapShotEngine());
    EXPECT_EQ(900, vm1.getJobId());
    EXPECT_EQ(2, vm1.getOpSource());
    EXPECT_EQ(SM_OPMODE_HW, vm1.getOpMode());
    EXPECT_EQ(6, vm1.getSnapOpType());
    EXPECT_EQ(INT64_C(0x10000000005), vm1.getSnapActionFlagsEx());
    EXPECT_EQ(0, vm1.getRequestId());
    EXPECT_EQ("", vm1.getMountHostName());

    SMVolSnapInfo& vm2 = out[2];
    // The snapshots keep source order, while the maps follow vm2's datastore order, so snapshot 20
    // from DS2 is mapped first.
    EXPECT_EQ((std::vector<int>{10, 11, 20}), snapIds(vm2));
    EXPECT_EQ((std::vector<std::string>{"-1:-1:20:2:0:1", "-2:-1:10:1:0:1", "-3:-1:11:1:0:1"}), maps(vm2));
    std::vector<Entry> e2 = entries(vm2);
    ASSERT_EQ(8u, e2.size());
    EXPECT_EQ((Entry{504, 7, 2, 20, "snap20", 0}), e2[3]);
    EXPECT_EQ((Entry{508, 136, 2, 11, record, 0}), e2[5]);
    EXPECT_EQ((Entry{-1, 136, 2, 10, record, 1}), e2[6]);  // records in guid order: dsg1 first
    // DS2 keeps the JSON's capital letters in the record, although it matched source device ds2.
    EXPECT_EQ((Entry{-2, 136, 2, 20, "DS2|##|dsg2|##|2|##|36|##|901|##|-1", 1}), e2[7]);
}

TEST(VMCloneHyperV, ArchiveFileMatchAndUniqueIdentifiers) {
    SMVolSnapInfo src = source();
    const std::string before = dumpOf(src);
    std::vector<SMVolSnapInfo> out;
    // HyperV matches zzz through archiveFileId 36 to volume 2. The id x1 matches no archive file,
    // so c:\DS1 matches volume 1 through its path C:\ds1, letter case ignored.
    ASSERT_EQ(0, src.cloneForHPXV2_HyperV(R"({"VMs":[{"vmguid":"g","vmname":"hv","datastores":[
        {"name":"zzz","guid":"h1","archiveFileId":"36"},
        {"name":"c:\\DS1","guid":"h2","archiveFileId":"x1"}]}]})",
                                          out));
    EXPECT_EQ(before, dumpOf(src));
    ASSERT_EQ(1u, out.size());
    std::vector<SMVolumeInfo> volumes;
    out[0].getVolumeList(volumes);
    ASSERT_EQ(1u, volumes.size());
    // The HyperV volume keeps the source's flags 0x8002 under bit 32.
    EXPECT_EQ(INT64_C(0x100008002), volumes[0].getVolumeFlagsEx());
    EXPECT_EQ((std::vector<std::string>{"-1:-1:20:2:0:1", "-2:-1:10:1:0:1", "-3:-1:11:1:0:1"}), maps(out[0]));
    std::vector<Entry> e = entries(out[0]);
    ASSERT_EQ(8u, e.size());
    // Records in guid order: h1 (snapshot 20, new), h2 (10 new, 11 rewritten).
    EXPECT_EQ((Entry{508, 136, 2, 11, "c:\\DS1|##|h2|##|1|##|35|##|900|##|2|##|u11", 0}), e[5]);
    EXPECT_EQ((Entry{-1, 136, 2, 20, "zzz|##|h1|##|2|##|36|##|901|##|-1|##|u20", 1}), e[6]);
    EXPECT_EQ((Entry{-2, 136, 2, 10, "c:\\DS1|##|h2|##|1|##|35|##|900|##|2|##|u10", 1}), e[7]);

    // Without flag bit 15 on the first volume the seventh field stays empty.
    SMVolSnapInfo plain = source();
    plain.resetVolumeFlagsBitForAllVolumes(0x8000);
    std::vector<SMVolSnapInfo> out2;
    ASSERT_EQ(0, plain.cloneForHPXV2_HyperV(
                     R"({"VMs":[{"vmguid":"g","vmname":"hv","datastores":[{"name":"ds2","guid":"h1"}]}]})", out2));
    ASSERT_EQ(1u, out2.size());
    std::vector<Entry> e3 = entries(out2[0]);
    EXPECT_EQ("ds2|##|h1|##|2|##|36|##|901|##|-1|##|", e3.back().text);
}

TEST(VMClone, DatastoreMatchingTable) {
    struct Case {
        bool hyperV;
        std::string datastores;
        std::vector<int> snaps;
        std::size_t maps;
    };
    // A string archiveFileId that equals an archive file wins over the name, so 35 with name ds2
    // gives volume 1's snapshots. A non-matching or non-string id falls back to the name.
    const Case cases[] = {
        {false, R"([{"name":"Ds1","guid":"a"}])", {10, 11}, 2},
        {false, R"([{"name":"ds","guid":"a"}])", {}, 0},         // a prefix does not match
        {false, R"([{"name":"C:\\ds1","guid":"a"}])", {}, 0},     // VMware does not look at the path
        {true, R"([{"name":"C:\\DS1","guid":"a"}])", {10, 11}, 2},
        {true, R"([{"name":"ds2","guid":"a","archiveFileId":"0"}])", {20}, 1},
        {true, R"([{"name":"ds2","guid":"a","archiveFileId":"35"}])", {10, 11}, 2},
        {true, R"([{"name":"ds2","guid":"a","archiveFileId":37}])", {20}, 1},  // not a string: missing
        {false, R"([])", {}, 0},
        {false, R"([{"name":"ds1","guid":"a"},{"name":"ds1","guid":"a"}])", {10, 11}, 4},
    };
    for (const Case& c : cases) {
        SMVolSnapInfo src = source();
        std::vector<SMVolSnapInfo> out;
        // Each case wraps its datastore array in a request for one machine.
        const std::string json = R"({"VMs":[{"vmguid":"g","vmname":"n","datastores":)" + c.datastores + "}]}";
        ASSERT_EQ(0, c.hyperV ? src.cloneForHPXV2_HyperV(json, out) : src.cloneForHPXV2_VMware(json, out)) << json;
        ASSERT_EQ(1u, out.size()) << json;
        EXPECT_EQ(c.snaps, snapIds(out[0])) << json;
        // Maps can outnumber snapshots: ds1 listed twice gives four maps over two snapshots, one
        // map per datastore entry and snapshot.
        EXPECT_EQ(static_cast<int>(c.maps), out[0].numOfVolSnapMap()) << json;
        int records = 0;
        for (const Entry& e : entries(out[0]))
            if (e.type == 136 && e.mode == MMSM_DBOP_NEW) ++records;
        // One new record per snapshot but 11, which had one already.
        int expected = 0;
        for (int s : c.snaps) expected += s != 11 ? 1 : 0;
        EXPECT_EQ(expected, records) << json;
    }

    // Two datastores without guid share one table key: the later one's records only.
    SMVolSnapInfo src = source();
    std::vector<SMVolSnapInfo> out;
    ASSERT_EQ(0, src.cloneForHPXV2_VMware(
                     R"({"VMs":[{"vmguid":"g","vmname":"n","datastores":[{"name":"ds1"},{"name":"ds2"}]}]})", out));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ((std::vector<int>{10, 11, 20}), snapIds(out[0]));
    EXPECT_EQ(3, out[0].numOfVolSnapMap());
    std::vector<Entry> records;
    for (const Entry& e : entries(out[0]))
        if (e.type == 136) records.push_back(e);
    // The ds1 datastore's records are lost, so 508 keeps its old text, and ds2's record has an
    // empty guid field.
    EXPECT_EQ((std::vector<Entry>{{508, 136, 2, 11, "old record", 0},
                                  {-1, 136, 2, 20, "ds2|##||##|2|##|36|##|901|##|-1", 1}}),
              records);
}

TEST(VMClone, InputThatIsRefused) {
    struct Case {
        std::string json;
        int mountStatus;
        int result;
        std::vector<std::string> messages;
        std::size_t appended;
    };
    // The refusal text names volume 1, whose mount status each case sets, followed by the status
    // value.
    const std::string status38 =
        "Datastore volume passed is not yet created or deleted , can't proceed to create VM clones, "
        "DS Volume passed[1] , status[38]";
    // VMs that is missing or not an array returns -1. A machine with a missing or mistyped field
    // is logged and skipped. A refused status returns -1 and appends nothing, even after an
    // earlier machine was skipped.
    const Case cases[] = {
        {"not json", 40, -1, {"Array of VMs not passsed in JSON!!!"}, 0},
        {R"({"VMs":{}})", 40, -1, {"Array of VMs not passsed in JSON!!!"}, 0},
        {R"({"VMs":[]})", 10, 0, {}, 0},
        {R"({"VMs":[{"vmname":"a","datastores":[]},{"vmname":"b"}]})", 10, 0,
         {"VmGuid not passsed in JSON!!!", "VmGuid not passsed in JSON!!!"}, 0},
        {R"({"VMs":[{"vmguid":"a","datastores":[]}]})", 40, 0, {"VmName not passsed in JSON!!!"}, 0},
        {R"({"VMs":[{"vmguid":"a","vmname":"b","datastores":"x"}]})", 40, 0, {"No DataStores paased in JSON!!!"}, 0},
        {R"({"VMs":[1,"x",null]})", 40, 0,
         {"VmGuid not passsed in JSON!!!", "VmGuid not passsed in JSON!!!", "VmGuid not passsed in JSON!!!"}, 0},
        {R"({"VMs":[{"vmguid":"a","vmname":"b","datastores":[]}]})", 38, -1, {status38}, 0},
        {R"({"VMs":[{"vmguid":7,"vmname":"b","datastores":[]},{"vmguid":"a","vmname":"b","datastores":[]}]})", 90,
         -1, {"VmGuid not passsed in JSON!!!",
              "Datastore volume passed is not yet created or deleted , can't proceed to create VM clones, "
              "DS Volume passed[1] , status[90]"}, 0},
        {R"({"VMs":[{"vmguid":"a","vmname":"b","datastores":[]}]})", 39, 0, {}, 1},
    };
    for (const Case& c : cases) {
        snapmodel_test::LogCapture log;
        SMVolSnapInfo src = source();
        // Volume 1's status is looked at only for a machine with a string guid and a name; with
        // status 10, the machines lacking a guid log nothing else and the call returns 0.
        src.setMountStatus(1, c.mountStatus);
        // Two entries are already present, so the expected size shows that refused calls append
        // nothing and status 39 appends one clone.
        std::vector<SMVolSnapInfo> out(2);
        EXPECT_EQ(c.result, src.cloneForHPXV2_VMware(c.json, out)) << c.json;
        EXPECT_EQ(2 + c.appended, out.size()) << c.json;
        EXPECT_EQ(c.messages, messages(log, "cloneForHPXV2_VMware")) << c.json;
        for (const auto& line : log.lines) {
            if (line.module == "cloneForHPXV2_VMware") {
                EXPECT_EQ(-1, line.level);
            }
        }
    }

    snapmodel_test::LogCapture log;
    SMVolSnapInfo hv = source();
    // HyperV refuses status 0 and logs under its own module, with id where the VMware text says
    // passed.
    hv.setMountStatus(1, 0);
    std::vector<SMVolSnapInfo> out;
    EXPECT_EQ(-1, hv.cloneForHPXV2_HyperV(R"({"VMs":[{"vmguid":"a","vmname":"b","datastores":[]}]})", out));
    EXPECT_EQ((std::vector<std::string>{"Datastore volume passed is not yet created or deleted , can't proceed to "
                                        "create VM clones, DS Volume id[1] , status[0]"}),
              messages(log, "cloneForHPXV2_HyperV"));
}

TEST(VMClone, EmptyDatastoreListAndMissingEntities) {
    SMVolSnapInfo src = source();
    std::vector<SMVolSnapInfo> out;
    // With no datastores, the clone still gets its volume, both control hosts, and the
    // volume-referencing and request-level metadata, but no snapshots, maps or records.
    ASSERT_EQ(0, src.cloneForHPXV2_VMware(R"({"VMs":[{"vmguid":"a","vmname":"b","datastores":[]}]})", out));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(1, out[0].numOfVolume());
    EXPECT_EQ(0, out[0].numOfSnap());
    EXPECT_EQ(0, out[0].numOfVolSnapMap());
    // Entry 503 and record 508 are left out because no snapshot was matched.
    EXPECT_EQ((std::vector<Entry>{{501, 101, 1, -1, "2", 0}, {502, 9, 1, -1, "vol2", 0}, {505, 8, 4, 0, "request", 0}}),
              entries(out[0]));
    EXPECT_EQ(2, out[0].numOfControlHost());

    // No volume to build a machine from.
    SMVolSnapInfo empty;
    // A source without volumes makes VMware return -1, HyperV with an empty machine list returns
    // 0, and neither call appends, so out keeps its single clone.
    EXPECT_EQ(-1, empty.cloneForHPXV2_VMware(R"({"VMs":[{"vmguid":"a","vmname":"b","datastores":[]}]})", out));
    EXPECT_EQ(0, empty.cloneForHPXV2_HyperV(R"({"VMs":[]})", out));
    EXPECT_EQ(1u, out.size());

    // No engine: capability 0, the preparation goes on.
    SMVolSnapInfo noEngine = source();
    // Without engine 7, the shifted engine value drops out of the action flags and only the
    // request's 0x5 remains.
    noEngine.deleteSnapShotEngine(7);
    std::vector<SMVolSnapInfo> out2;
    ASSERT_EQ(0, noEngine.cloneForHPXV2_VMware(kTwoMachines, out2));
    ASSERT_EQ(2u, out2.size());
    EXPECT_EQ(INT64_C(0x5), out2[0].getSnapActionFlagsEx());
}

TEST(VMClone, SourceInsideTheOutputList) {
    std::vector<SMVolSnapInfo> out;
    out.push_back(source());
    // The source is out[0] and the call appends to the same vector; the checks show the source
    // keeps both volumes and vm2's clone at out[2] still gets all three snapshots.
    ASSERT_EQ(0, out[0].cloneForHPXV2_VMware(kTwoMachines, out));
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(2, out[0].numOfVolume());
    EXPECT_EQ((std::vector<int>{10, 11, 20}), snapIds(out[2]));
}

TEST(VMClone, SnapshotOfTwoDatastoresKeepsOneRecordWithTheLaterText) {
    // Both datastores are volume 1: records are written in guid order, so the
    // record of each snapshot ends with the text of datastore "b".
    SMVolSnapInfo src = source();
    std::vector<SMVolSnapInfo> out;
    ASSERT_EQ(0, src.cloneForHPXV2_VMware(R"({"VMs":[{"vmguid":"g","vmname":"n","datastores":[
        {"name":"ds1","guid":"b"},{"name":"DS1","guid":"a"}]}]})",
                                          out));
    ASSERT_EQ(1u, out.size());
    // Four maps, because each of the two datastore entries maps snapshots 10 and 11.
    EXPECT_EQ(4, out[0].numOfVolSnapMap());
    std::vector<Entry> records;
    for (const Entry& e : entries(out[0]))
        if (e.type == 136) records.push_back(e);
    const std::string text = "ds1|##|b|##|1|##|35|##|900|##|2";
    EXPECT_EQ((std::vector<Entry>{{508, 136, 2, 11, text, 0}, {-1, 136, 2, 10, text, 1}}), records);
}
