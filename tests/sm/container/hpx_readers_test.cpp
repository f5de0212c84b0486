/*
 * Checks the readers that turn snapshot metadata records into HPX views. A record is a set of
 * fields joined by "|##|": name, guid, group, archive file, job and type, then an optional unique
 * identifier, all stored against a snapshot id. getSnapInfoForDataStore appends one snapshot view
 * per record that names a guid. getHPXVolumeInfoList selects snapshots by job, archive file,
 * volume or all through the volume-snapshot map, reads their records and groups them into volume
 * views per datastore.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "snapmodel/sm/container/SMHPXInfo.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"
#include "common/LogCapture.h"
#include "sm/container/PropsFixtures.h"

using namespace props_test;

namespace {

const int64_t kLeftOut = 0x100000000000;  // SnapFlagsEx bit 44

// Joins the six required fields in the order the readers parse them; callers append "|##|" and a
// unique identifier when one is needed.
std::string record(const std::string& name, const std::string& guid, const std::string& group,
                   const std::string& arch, const std::string& job, const std::string& type) {
    return name + "|##|" + guid + "|##|" + group + "|##|" + arch + "|##|" + job + "|##|" + type;
}

// Records take type value 136 and 2 as the third fixture argument; an entry given 1 there is not
// read as a snapshot record.
void addRecord(SMVolSnapInfo& r, int metaId, int snapId, const std::string& text) {
    r.addMetaData(meta(metaId, 136, 2, snapId, text), false);
}

// Gives each snapshot device and identifier texts derived from its id, so copied fields can be
// traced back to their snapshot.
void addSnap(SMVolSnapInfo& r, int id, int64_t flags = 0) {
    SMSnapInfo s = snap(id, 0, flags);
    s.setSnapDevice("dev" + std::to_string(id));
    s.setSnapSourceDevice("src" + std::to_string(id));
    s.setSourceIdentifier("si" + std::to_string(id));
    s.setTargetIdentifier("ti" + std::to_string(id));
    s.setUniqueIdentifier("uid" + std::to_string(id));
    r.addSnap(s, false);
}

std::vector<int> snapIds(std::vector<SMHPXSnapInfo>& views) {
    std::vector<int> ids;
    for (SMHPXSnapInfo& v : views) ids.push_back(v.GetSnapId());
    return ids;
}

// Renders each view as guid/archive file id, so a whole result list is compared in one check.
std::vector<std::string> guids(std::vector<SMHPXVolumeInfo>& views) {
    std::vector<std::string> out;
    for (SMHPXVolumeInfo& v : views) out.push_back(v.GetGuid() + "/" + std::to_string(v.GetArchiveFileId()));
    return out;
}

// Two volumes of job 7 and one of job 8; snapshots 1 to 4 with records.
SMVolSnapInfo request() {
    // Volume 1 maps to snapshots 2 then 1, volume 2 to 3 and volume 3 to 4. Snapshots 1 and 2
    // share g-1 with archive file 345, snapshot 3 is on g-2 with unique identifier u-7, and
    // snapshot 4 on g-3 has an empty unique part. The container is returned by value, so each test
    // changes its own copy.
    SMVolSnapInfo r;
    SMVolumeInfo v1 = volume(1, 7, 100);
    v1.setVornelId(21);
    v1.setCopyId(22);
    v1.setReserveField3(41);
    r.addVolume(v1, false);
    SMVolumeInfo v2 = volume(2, 7, 200);
    v2.setReserveField3(42);
    r.addVolume(v2, false);
    r.addVolume(volume(3, 8, 300), false);
    for (int id = 1; id <= 4; ++id) addSnap(r, id);
    r.addVolSnapMap(map(1, 1, 2), false);
    r.addVolSnapMap(map(2, 1, 1), false);
    r.addVolSnapMap(map(3, 2, 3), false);
    r.addVolSnapMap(map(4, 3, 4), false);
    addRecord(r, 10, 1, record("ds1", "g-1", "12", "345", "678", "2"));
    addRecord(r, 11, 2, record("ds1", "g-1", "12", "345", "678", "2"));
    addRecord(r, 12, 3, record("ds2", "g-2", "13", "346", "679", "3") + "|##|u-7");
    addRecord(r, 13, 4, record("ds3", "g-3", "14", "347", "680", "3") + "|##|");
    return r;
}

}  // namespace

TEST(HPXReaders, SnapInfoForDataStore) {
    SMVolSnapInfo r = request();
    addRecord(r, 14, 3, record("ds1", "g-1", "1", "1", "1", "1"));   // snapshot 3 also on g-1
    addRecord(r, 15, 9, record("ds1", "g-1", "1", "1", "1", "1"));   // names no snapshot
    addRecord(r, 16, 4, "ds1|##|g-1|##|1|##|1|##|1");               // five parts: passed over
    addRecord(r, 17, 1, record("ds1", "g-1", "1", "1", "1", "1"));   // twice for snapshot 1
    r.addMetaData(meta(18, 136, 1, 2, record("ds1", "g-1", "1", "1", "1", "1")), false);  // not a snapshot entry

    std::vector<SMHPXSnapInfo> out;
    // A default entry with snapshot id 0 sits first and stays, so results are appended to the
    // vector instead of replacing it.
    out.push_back(SMHPXSnapInfo());
    r.getSnapInfoForDataStore("g-1", out);
    // Records are read in metadata order, one view per matching record: 10 for snapshot 1, 11 for
    // 2, 14 for 3 and 17 for 1 again, since repeats are not merged. Records 15, 16 and 18 add
    // nothing.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 1}), snapIds(out));
    // Device and identifier texts are copied from the snapshot, but its unique identifier is not.
    EXPECT_EQ("dev2", out[2].GetSnapDevice());
    EXPECT_EQ("src2", out[2].GetSnapSourceDevice());
    EXPECT_EQ("si2", out[2].GetSourceIdentifier());
    EXPECT_EQ("ti2", out[2].GetTargetIdentifier());
    EXPECT_EQ("", out[2].GetUniqueIdentifier());

    std::vector<SMHPXSnapInfo> none;
    r.getSnapInfoForDataStore("G-1", none);  // letter case counts
    EXPECT_TRUE(none.empty());

    // A snapshot with bit 44 is in no view.
    SMVolSnapInfo q;
    addSnap(q, 1, kLeftOut);
    addSnap(q, 2);
    addRecord(q, 1, 1, record("a", "g", "1", "1", "1", "1"));
    addRecord(q, 2, 2, record("a", "g", "1", "1", "1", "1"));
    std::vector<SMHPXSnapInfo> views;
    q.getSnapInfoForDataStore("g", views);
    EXPECT_EQ((std::vector<int>{2}), snapIds(views));
}

// Parsing is lenient. A non-number gives 0 and "7x" gives 7, while a value beyond 32 bits clamps
// to 2147483647. An empty or blank part keeps the previous number, so an empty job after archive
// 345 reads 345, and an empty group at the start reads 0. The seventh part is the unique
// identifier, an empty one gives "", and later parts are ignored.
TEST(HPXReaders, RecordFieldsOfAView) {
    struct Case {
        std::string text;
        int group, arch, job;
        int64_t type;
        std::string unique;
    };
    const Case cases[] = {
        {record("ds1", "g-1", "12", "345", "678", "2"), 12, 345, 678, 2, ""},
        {record("ds1", "g-1", "12", "345", "678", "2") + "|##|u-7", 12, 345, 678, 2, "u-7"},
        {record("ds1", "g-1", "12", "345", "678", "2") + "|##|", 12, 345, 678, 2, ""},
        {record("ds1", "g-1", "12", "345", "678", "2") + "|##|u|##|extra", 12, 345, 678, 2, "u"},
        {record("ds1", "g-1", "12", "345", "", "2"), 12, 345, 345, 2, ""},  // an empty part keeps the previous value
        {record("ds1", "g-1", "abc", "345", " ", ""), 0, 345, 345, 345, ""},
        {record("ds1", "g-1", "", "7x", "-4", "99999999999"), 0, 7, -4, 2147483647, ""},
    };
    for (const Case& c : cases) {
        SMVolSnapInfo r;
        SMVolumeInfo v = volume(1);
        v.setVornelId(5);
        v.setCopyId(6);
        v.setReserveField3(33);
        v.setArchFileId(44);
        r.addVolume(v, false);
        addSnap(r, 1);
        r.addVolSnapMap(map(1, 1, 1), false);
        addRecord(r, 1, 1, c.text);
        std::vector<SMHPXVolumeInfo> out;
        ASSERT_EQ(0, r.getHPXVolumeInfoList(1, out, SMVolSnapInfo::HPX_VOLINFO_BY_VOLUMEID)) << c.text;
        ASSERT_EQ(1u, out.size()) << c.text;
        // Vornel id and copy id come from the volume, the mount volume id from its reserve field
        // 3, and the mounted archive file from its archive file id.
        SMHPXVolumeInfo& view = out[0];
        EXPECT_EQ("ds1", view.GetName());
        EXPECT_EQ("g-1", view.GetGuid());
        EXPECT_EQ(c.group, view.GetGroupId()) << c.text;
        EXPECT_EQ(c.arch, view.GetArchiveFileId()) << c.text;
        EXPECT_EQ(c.job, view.GetJobId()) << c.text;
        EXPECT_EQ(c.type, view.GetHPXDatastoreType()) << c.text;
        EXPECT_EQ(c.unique, view.GetSnapUniqueIdentifier()) << c.text;
        EXPECT_EQ(5, view.GetVornelId());
        EXPECT_EQ(6, view.GetCopyId());
        EXPECT_EQ(33, view.GetMountVolumeId());
        EXPECT_EQ(44, view.GetMountedArchvieFileId());
        EXPECT_EQ((std::vector<int>{1}), snapIds(view.GetSnapInfo()));
    }
}

// The results on request() show that filter 0 selects by job id, 1 by archive file id, 2 by volume
// id and 3 takes all. An id with no match, or a filter outside 0 to 3, returns -1 with no views.
TEST(HPXReaders, FiltersSelectSnapshots) {
    struct Case {
        int id;
        int filter;
        int result;
        std::vector<std::string> views;
    };
    const Case cases[] = {
        {7, 0, 0, {"g-1/345", "g-2/346"}},
        {8, 0, 0, {"g-3/347"}},
        {9, 0, -1, {}},
        {200, 1, 0, {"g-2/346"}},
        {100, 1, 0, {"g-1/345"}},
        {1, 2, 0, {"g-1/345"}},
        {3, 2, 0, {"g-3/347"}},
        {5, 2, -1, {}},
        {0, 3, 0, {"g-1/345", "g-2/346", "g-3/347"}},
        {0, 4, -1, {}},
        {0, -1, -1, {}},
    };
    for (const Case& c : cases) {
        SMVolSnapInfo r = request();
        std::vector<SMHPXVolumeInfo> out;
        EXPECT_EQ(c.result, r.getHPXVolumeInfoList(c.id, out, static_cast<HPXVolumeInfoFilter>(c.filter)))
            << c.id << "/" << c.filter;
        EXPECT_EQ(c.views, guids(out)) << c.id << "/" << c.filter;
    }
}

TEST(HPXReaders, FiltersOverTemporaryIdsAndSharedArchiveFiles) {
    // Volumes -1 (job 7, archive file 100), 2 (job 7, archive file 200) and
    // 3 (job 8, archive file 200), each with one snapshot and its record.
    SMVolSnapInfo r;
    r.addVolume(volume(-1, 7, 100), false);
    r.addVolume(volume(2, 7, 200), false);
    r.addVolume(volume(3, 8, 200), false);
    const int volumes[] = {-1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        const int snapId = i + 1;
        addSnap(r, snapId);
        // Map and record ids equal the snapshot id, so each volume maps to exactly one snapshot.
        r.addVolSnapMap(map(snapId, volumes[i], snapId), false);
        addRecord(r, snapId, snapId,
                  record("ds", "g-" + std::to_string(snapId), "0", std::to_string(snapId), "0", "0"));
    }
    struct Case {
        int id;
        HPXVolumeInfoFilter filter;
        int result;
        std::vector<std::string> views;
    };
    const Case cases[] = {
        {7, HPX_VOLINFO_BY_JOBID, 0, {"g-2/2"}},          // the temporary id is passed over
        {100, HPX_VOLINFO_BY_ARCHFILEID, -1, {}},         // only volume -1 has it
        {200, HPX_VOLINFO_BY_ARCHFILEID, 0, {"g-2/2"}},   // the first volume of the archive file
        {-1, HPX_VOLINFO_BY_VOLUMEID, 0, {"g-1/1"}},      // by map entry, whatever the id
        {0, HPX_VOLINFO_ALL, 0, {"g-1/1", "g-2/2", "g-3/3"}},
    };
    for (const Case& c : cases) {
        std::vector<SMHPXVolumeInfo> out;
        EXPECT_EQ(c.result, r.getHPXVolumeInfoList(c.id, out, c.filter)) << c.id << "/" << c.filter;
        EXPECT_EQ(c.views, guids(out)) << c.id << "/" << c.filter;
    }
}

TEST(HPXReaders, ViewsOfOneDatastoreAndTheirSnapshots) {
    SMVolSnapInfo r = request();
    std::vector<SMHPXVolumeInfo> out;
    // Job 7 selects volumes 1 and 2, which map to snapshots 2, 1 and 3, giving one view for
    // g-1/345 and one for g-2/346.
    ASSERT_EQ(0, r.getHPXVolumeInfoList(7, out, SMVolSnapInfo::HPX_VOLINFO_BY_JOBID));
    ASSERT_EQ(2u, out.size());
    // Snapshots 1 and 2 share g-1/345: one view listing both, in metadata order.
    EXPECT_EQ((std::vector<int>{1, 2}), snapIds(out[0].GetSnapInfo()));
    EXPECT_EQ(41, out[0].GetMountVolumeId());  // reached through volume 1
    EXPECT_EQ(100, out[0].GetMountedArchvieFileId());
    // The second view takes its mount volume id from volume 2's reserve field 3, which is 42.
    EXPECT_EQ(42, out[1].GetMountVolumeId());
    EXPECT_EQ(21, out[1].GetVornelId());       // always the first volume's
    EXPECT_EQ(22, out[1].GetCopyId());
    EXPECT_EQ("u-7", out[1].GetSnapUniqueIdentifier());

    // A view also lists snapshots of its datastore that were not selected.
    std::vector<SMHPXVolumeInfo> byVolume;
    // Snapshot 4 belongs to volume 3 but now also has a record on g-2/346, so the view built from
    // volume 2's snapshot 3 lists it as well.
    addRecord(r, 20, 4, record("ds2", "g-2", "0", "346", "0", "0"));
    ASSERT_EQ(0, r.getHPXVolumeInfoList(2, byVolume, SMVolSnapInfo::HPX_VOLINFO_BY_VOLUMEID));
    ASSERT_EQ(1u, byVolume.size());
    EXPECT_EQ((std::vector<int>{3, 4}), snapIds(byVolume[0].GetSnapInfo()));
}

TEST(HPXReaders, GuidsAndArchiveFilesAreRememberedApart) {
    SMVolSnapInfo r;
    r.addVolume(volume(1), false);
    for (int id = 1; id <= 3; ++id) {
        addSnap(r, id);
        r.addVolSnapMap(map(id, 1, id), false);
    }
    addRecord(r, 1, 1, record("a", "g1", "0", "a1", "0", "0"));
    addRecord(r, 2, 2, record("b", "g2", "0", "a2", "0", "0"));
    // This record repeats guid g1 from snapshot 1 and archive text a2 from snapshot 2, and it adds
    // no third view.
    addRecord(r, 3, 3, record("c", "g1", "0", "a2", "0", "0"));
    std::vector<SMHPXVolumeInfo> out;
    ASSERT_EQ(0, r.getHPXVolumeInfoList(1, out, HPX_VOLINFO_BY_VOLUMEID));
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ("g1", out[0].GetGuid());
    EXPECT_EQ("g2", out[1].GetGuid());
}

TEST(HPXReaders, SnapshotsPassedOver) {
    SMVolSnapInfo r;
    r.addVolume(volume(1), false);
    addSnap(r, 1, kLeftOut);
    addSnap(r, 2);
    r.addVolSnapMap(map(1, 1, 1), false);
    r.addVolSnapMap(map(2, 1, 2), false);
    r.addVolSnapMap(map(3, 1, 9), false);  // names no snapshot: its record is still read
    addRecord(r, 1, 1, record("a", "g1", "0", "1", "0", "0"));
    addRecord(r, 2, 2, record("b", "g2", "0", "2", "0", "0"));
    addRecord(r, 3, 9, record("c", "g3", "0", "3", "0", "0"));
    std::vector<SMHPXVolumeInfo> out;
    ASSERT_EQ(0, r.getHPXVolumeInfoList(1, out, SMVolSnapInfo::HPX_VOLINFO_BY_VOLUMEID));
    // Snapshot 1 carries bit 44 and gives no view. The map entry naming missing snapshot 9 still
    // yields g3/3, with an empty snapshot list.
    EXPECT_EQ((std::vector<std::string>{"g2/2", "g3/3"}), guids(out));
    EXPECT_TRUE(out[1].GetSnapInfo().empty());

    // Unmount requests pass over snapshots with UnmapMode 1.
    struct Case {
        int opType;
        int unmapMode;
        std::size_t views;
    };
    // Op type 3 with unmap mode 1 gives no view, and changing either value brings the single view
    // back.
    for (const Case& c : {Case{3, 1, 0}, Case{3, 0, 1}, Case{2, 1, 1}}) {
        SMVolSnapInfo q;
        q.setSnapOpType(c.opType);
        q.addVolume(volume(1), false);
        SMSnapInfo s = snap(1);
        s.setUnmapMode(c.unmapMode);
        q.addSnap(s, false);
        q.addVolSnapMap(map(1, 1, 1), false);
        addRecord(q, 1, 1, record("a", "g1", "0", "1", "0", "0"));
        std::vector<SMHPXVolumeInfo> views;
        EXPECT_EQ(0, q.getHPXVolumeInfoList(0, views, SMVolSnapInfo::HPX_VOLINFO_ALL));
        EXPECT_EQ(c.views, views.size());
    }
}

TEST(HPXReaders, MessagesAndMalformedRecords) {
    snapmodel_test::LogCapture log;
    SMVolSnapInfo r = request();
    std::vector<SMHPXVolumeInfo> out;
    // Filter 4 returns -1 and logs one message at level -1 under the method's name, quoting the id
    // and the filter.
    EXPECT_EQ(-1, r.getHPXVolumeInfoList(5, out, static_cast<SMVolSnapInfo::HPXVolumeInfoFilter>(4)));
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("getHPXVolumeInfoList", log.lines[0].module);
    EXPECT_EQ(-1, log.lines[0].level);
    EXPECT_EQ("Did not find any snaps passed in params are Id  5, filter 4 ", log.lines[0].text);

    // A short record stops the walk; views built before stay.
    addRecord(r, 30, 3, "x|##|y");
    log.lines.clear();
    // With all snapshots selected, snapshots 2 and 1 give g-1/345. Snapshot 3's first record gives
    // g-2/346, and its short record then stops the walk with -1 before snapshot 4, so g-3 never
    // appears.
    EXPECT_EQ(-1, r.getHPXVolumeInfoList(0, out, SMVolSnapInfo::HPX_VOLINFO_ALL));
    EXPECT_EQ((std::vector<std::string>{"g-1/345", "g-2/346"}), guids(out));
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("Found Metadata but not in right format,  params are Id  0, filter 3  , metadata x|##|y",
              log.lines[0].text);

    // Selected snapshots without records: nothing appended, no message.
    SMVolSnapInfo bare;
    bare.addVolume(volume(1), false);
    addSnap(bare, 1);
    bare.addVolSnapMap(map(1, 1, 1), false);
    log.lines.clear();
    std::vector<SMHPXVolumeInfo> none;
    EXPECT_EQ(0, bare.getHPXVolumeInfoList(1, none, SMVolSnapInfo::HPX_VOLINFO_BY_VOLUMEID));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST(HPXReaders, VolumeFilterWithoutVolumes) {
    SMVolSnapInfo r;
    addSnap(r, 1);
    r.addVolSnapMap(map(1, 6, 1), false);
    addRecord(r, 1, 1, record("a", "g", "1", "2", "3", "4"));
    std::vector<SMHPXVolumeInfo> out;
    // No volumes are listed, yet volume id 6 is found through the map entry alone; the fields a
    // view takes from a volume stay 0.
    ASSERT_EQ(0, r.getHPXVolumeInfoList(6, out, SMVolSnapInfo::HPX_VOLINFO_BY_VOLUMEID));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(0, out[0].GetVornelId());
    EXPECT_EQ(0, out[0].GetCopyId());
    EXPECT_EQ(0, out[0].GetMountVolumeId());
}
