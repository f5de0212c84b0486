// SM request container: the copy of one mount volume's entries into another
// request and the clone environment reader.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "core_fixture.h"

using namespace smtest;

namespace {

SMVolumeInfo mountedVol(int id, int mountId, int wantedMetaData = 0) {
    SMVolumeInfo v = volume(id);
    v.setReserveField3(mountId);
    v.setReserveField1(wantedMetaData);
    return v;
}

SMSnapInfo mountedSnap(int id, int mountId) {
    SMSnapInfo s = snap(id);
    s.setReserveField3(mountId);
    return s;
}

SMVolSnapMapInfo mountedMap(int id, int volumeId, int snapId, int metaDataId, int mountId) {
    SMVolSnapMapInfo m = map(id, volumeId, snapId, metaDataId);
    m.setReserveField3(mountId);
    return m;
}

// Two mount volumes: 101 (volume 11, snapshots 21/22, map entry 31) and 102
// (volume 12, snapshot 23, map entry 32).
class CoreMetaCopy : public ::testing::Test {
protected:
    void SetUp() override {
        src.setJobId(5);
        src.setSMVolumeId(6);
        src.setOpSource(2);
        src.setSnapActionFlagsEx(std::int64_t(1) << 40);
        src.setMountHostName("mh");
        src.setStatus(9);
        src.addVolume(mountedVol(11, 101, 70), false);
        src.addVolume(mountedVol(12, 102), false);
        src.addSnap(mountedSnap(21, 201), false);
        src.addSnap(mountedSnap(22, 202), false);
        src.addSnap(mountedSnap(23, 203), false);
        src.addVolSnapMap(mountedMap(31, 11, 21, 71, 301), false);
        src.addVolSnapMap(mountedMap(32, 12, 23, 0, 302), false);
        const std::vector<SMMetaDataInfo> mds = {
            md(50, 50, 10, 101, "11:101,|22:202,21:201,|31:301,"),
            md(51, 50, 10, 102, "12:102,|23:203,|32:302,"),
            md(60, 7, 10, 101),   // the mount volume's entry
            md(61, 7, 10, 102),
            md(70, 8, 4, 0),      // wanted through the volume's ReserveField1
            md(71, 9, 4, 0),      // wanted through the map entry
            md(72, 9, 4, 0),      // wanted by nothing
            md(-5, 3, 1, 11),     // of the copied volume
            md(-6, 3, 12, 0),     // RefType 12 is copied only when wanted
            md(73, 3, 2, 21),     // of the copied snapshot
            md(74, 3, 2, 22),     // of a snapshot that is not copied
            md(75, 45, 5, 1),     // control host entries always
            md(76, 3, 1, 12),
        };
        for (const SMMetaDataInfo& m : mds) src.addMetaData(m, false);
        src.addControlHost(host(1));
        src.addControlHost(host(2));
        src.addSnapShotEngine(engine(3));
    }

    Request src;
};

}  // namespace

TEST_F(CoreMetaCopy, CopiesOneMountVolume) {
    Request t;
    t.setSMVolumeId(99);
    t.setErrorCode(4);
    t.ds().ExtendedFields.setExtendedFieldInt32("K", 1);
    ASSERT_EQ(0, t.copyForMetaDataId(src, 60));
    EXPECT_EQ((std::vector<int>{11}), volumeIds(t));
    EXPECT_EQ((std::vector<int>{21}), snapIds(t));  // the smallest snapshot id, not the first pair
    EXPECT_EQ((std::vector<int>{31}), mapIds(t));
    // The clone environment entry refers to the mount volume, so it goes too.
    EXPECT_EQ((std::vector<int>{50, 60, 70, 71, -5, 73, 75}), metaDataIds(t));
    EXPECT_EQ(2, t.numOfControlHost());
    EXPECT_EQ(1, t.numOfSnapShotEngine());
    EXPECT_EQ((std::map<int, int>{{101, 11}, {102, 12}}), t.getVolumeMountMap());
    EXPECT_EQ((std::map<int, int>{{201, 21}, {202, 22}, {203, 23}}), t.getSnapMountMap());
    EXPECT_EQ((std::map<int, int>{{301, 31}, {302, 32}}), t.getMapMountMap());
    // Header copied as stored; SMVolumeId, status, error and extended fields stay.
    EXPECT_EQ(5, t.getJobId());
    EXPECT_EQ(2, t.getOpSource());
    EXPECT_EQ(std::int64_t(1) << 40, t.getSnapActionFlagsEx());
    EXPECT_EQ("mh", t.getMountHostName());
    EXPECT_EQ(99, t.getSMVolumeId());
    EXPECT_EQ(0, t.getStatus());
    EXPECT_EQ(4, t.ds().ErrorCode);
    EXPECT_TRUE(t.ds().ExtendedFields.checkExtendedFieldInt32("K"));
    EXPECT_EQ(1, t.ds().volCounter);
    EXPECT_EQ(7, t.ds().metaDataCounter);

    // Again: nothing is added twice.
    ASSERT_EQ(0, t.copyForMetaDataId(src, 60));
    EXPECT_EQ(1, t.numOfVolume());
    EXPECT_EQ(1, t.numOfSnap());
    EXPECT_EQ(7, t.numOfMetaData());
    EXPECT_EQ(2, t.numOfControlHost());

    // The second mount volume joins.
    ASSERT_EQ(0, t.copyForMetaDataId(src, 61));
    EXPECT_EQ((std::vector<int>{11, 12}), volumeIds(t));
    EXPECT_EQ((std::vector<int>{21, 23}), snapIds(t));
    EXPECT_EQ((std::vector<int>{31, 32}), mapIds(t));
    EXPECT_EQ((std::vector<int>{50, 60, 70, 71, -5, 73, 75, 51, 61, 76}), metaDataIds(t));
}

TEST_F(CoreMetaCopy, FailuresSetTheErrorAndStop) {
    struct Case {
        const char* name;
        int metaDataId;
        std::string cloneEnvText;  // replaces entry 50's text when not empty
        int error;
        int volumes;
    };
    const Case cases[] = {
        {"id 0", 0, "", 60239, 0},
        {"unknown id", 999, "", 60237, 0},
        {"snapshot id 0", 60, "11:101,|0:200,21:201,|31:301,", 60238, 1},
        {"map id 0", 60, "11:101,|21:201,|0:300,", 60240, 1},
        {"no pipes", 60, "11:101,", 60237, 0},
        {"pair without colon", 60, "11:101,|21,|31:301,", 60237, 0},
        {"volume id unknown", 60, "13:101,|21:201,|31:301,", 60234, 0},
    };
    const std::string original = src.ds().MetaDataList[0].getMetaData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        src.ds().MetaDataList[0].setMetaData(c.cloneEnvText.empty() ? original : c.cloneEnvText);
        Request t;
        EXPECT_EQ(1, t.copyForMetaDataId(src, c.metaDataId));
        EXPECT_EQ(c.error, t.getErrorCode());
        std::string base;
        SMVolSnapInfo::getErrStringForErrCode(c.error, base);
        EXPECT_EQ(base, t.getErrorString());
        EXPECT_EQ(c.volumes, t.numOfVolume());
        EXPECT_EQ(5, t.getJobId());  // the header is copied first
    }
}

TEST_F(CoreMetaCopy, CopyFromItselfWorksOnACopy) {
    Request t;
    ASSERT_EQ(0, t.copyForMetaDataId(src, 60));
    // Source and target are one container: nothing new, no invalid access.
    EXPECT_EQ(0, t.copyForMetaDataId(t, 60));
    EXPECT_EQ(1, t.numOfVolume());
    EXPECT_EQ(0, src.copyForMetaDataId(src, 61));
    EXPECT_EQ(2, src.numOfVolume());
    EXPECT_EQ(13, src.numOfMetaData());
}

TEST(CoreCloneEnvironment, ReadsPairsInEitherDirection) {
    struct Case {
        std::string text;
        bool entityToMount;
        std::map<int, int> volumes, snaps, maps;
    };
    const Case cases[] = {
        {"5:50,6:50,||", false, {{50, 6}}, {}, {}},
        {"5:50,6:50,||", true, {{5, 50}, {6, 50}}, {}, {}},
        {"1:2|3:4|5:6", true, {}, {}, {}},  // no pair ends with ","
        // The map list runs to the end: "|7" reads as 0.
        {"1:2,x|3:4,|5:6,|7:8,", true, {{1, 2}}, {{3, 4}}, {{5, 6}, {0, 8}}},
        {" -1:+2,|99999999999:1,|", true, {{-1, 2}}, {{INT_MAX, 1}}, {}},
        {"", true, {}, {}, {}},
        {"1:2,", true, {}, {}, {}},             // fewer than two "|"
        {"1:2,|3,|5:6,", true, {}, {}, {}},     // a pair without ":" spoils the entry
        {"1:2,|3:4,|", true, {{1, 2}}, {{3, 4}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SMVolSnapInfo r;
        std::map<int, int> v = {{0, 0}};
        std::map<int, int> s;
        std::map<int, int> m;
        r.createCloneEnvMapFromMetaData(md(1, 50, 10, 1, c.text), c.entityToMount, v, s, m);
        std::map<int, int> expectedVolumes = c.volumes;
        expectedVolumes.emplace(0, 0);  // the maps are not emptied first
        EXPECT_EQ(expectedVolumes, v);
        EXPECT_EQ(c.snaps, s);
        EXPECT_EQ(c.maps, m);
    }
}

TEST_F(CoreMetaCopy, EveryCloneEnvironmentEntryOfTheVolumeAddsItsPair) {
    // A second clone environment entry for volume 11 / mount volume 101 with
    // its own smallest snapshot and map entry; the volume wants entry -6,
    // which a temporary id alone never earns.
    src.addVolSnapMap(mountedMap(33, 11, 22, 0, 303), false);
    src.addMetaData(md(52, 50, 10, 101, "11:101,|22:204,|33:303,"), false);
    src.ds().SnapList[1].setReserveField3(204);
    src.ds().VolumeList[0].setReserveField1(-6);
    Request t;
    ASSERT_EQ(0, t.copyForMetaDataId(src, 60));
    EXPECT_EQ((std::vector<int>{11}), volumeIds(t));
    EXPECT_EQ((std::vector<int>{31, 33}), mapIds(t));
    EXPECT_EQ((std::vector<int>{21, 22}), snapIds(t));
    // 74 now belongs to a copied snapshot; -6 (RefType 12) stays behind.
    EXPECT_EQ((std::vector<int>{50, 60, 71, -5, 73, 74, 75, 52}), metaDataIds(t));
}
