/*
 * Tests cloneForSCG, which builds the container for one job of a snap consistency group from a
 * shared source. Each source volume is given a new temporary id, the job, app and snap job ids
 * passed in, and the archive file id that kArchFiles maps its old one to. Snapshots are copied as
 * they are; volume metadata is renumbered and repointed, and some kinds of metadata are left out.
 * group() builds a source of three volumes of job 15 with metadata of every kind. The tests check
 * a full clone, stopping at the first volume that fails, a source without volumes, and a clone
 * into the source itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using namespace smtest;

namespace {

// Retry count and both times are nonzero, so the checks that the clone resets them to 0 mean
// something.
SMVolumeInfo groupVolume(int id, int jobId, int archFileId) {
    SMVolumeInfo v = volume(id);
    v.setJobId(jobId);
    v.setArchFileId(archFileId);
    v.setRetryCount(3);
    v.setCreationTime(1000);
    v.setMountStatusUpdateTime(2000);
    return v;
}

// Three volumes of snap job 15 (archive files 300, -4, 302), two snapshots,
// metadata of every kind, map entries.
SMVolSnapInfo group() {
    SMVolSnapInfo c;
    c.addVolume(groupVolume(7, 15, 300), false);
    c.addVolume(groupVolume(8, 15, -4), false);
    c.addVolume(groupVolume(9, 15, 302), false);
    // Called after the volumes are added. The failure texts below report 15, the volumes' job id,
    // as the group id that is compared with the snap job id.
    c.setSnapConsistencyGroupId();
    c.addSnap(snap(20), false);
    c.addSnap(snap(-21), false);
    // A transient entry on volume 8. In the clone it becomes id -1, with RefId -2 (volume 8 is the
    // second volume) and mode new.
    SMMetaDataInfo transientVolumeEntry = metaData(30, 1, 8, 112);
    transientVolumeEntry.setDbOpMode(MMSM_DBOP_TRANSIENT);
    c.addMetaData(transientVolumeEntry, false);
    c.addMetaData(metaData(-31, 2, 20, 110), false);
    c.addMetaData(metaData(32, 0, 0, 2), false);
    c.addMetaData(metaData(33, 4, 0, 103), false);
    c.addMetaData(metaData(34, 5, 3, 45), false);
    c.addMetaData(metaData(35, 3, 0, 8), false);
    // Map 41 names metadata 35, which is not cloned, but the clone keeps 35. Map 42 names volume
    // 6, which is absent, and its volume id becomes 0.
    c.addVolSnapMap(map(40, 8, 20, 30), false);
    c.addVolSnapMap(map(41, 9, -21, 35), false);
    c.addVolSnapMap(map(42, 6, 20, 0), false);
    // Host 3 is added twice; the clone ends up with a single control host.
    c.addControlHost(host(3));
    c.addControlHost(host(3));
    c.addSnapShotEngine(engine(4));
    c.setJobId(15);
    c.setSnapJobId(16);
    c.setOpSource(3);
    return c;
}

// Keys are source archive file ids as text, values are target ids. The key "-4" shows that
// negative ids are looked up as well.
const std::map<std::string, int> kArchFiles{{"300", 600}, {"-4", 604}, {"302", 602}};

}  // namespace

TEST(SMVolSnapInfoConsistencyGroup, CloneForSCGGivesTheJobItsOwnVolumes) {
    SMVolSnapInfo src = group();
    SMVolSnapInfo t;
    // Snapshot 1 is gone after the clone, so the target's earlier contents are replaced.
    t.addSnap(snap(1), false);
    std::string error = "untouched";
    EXPECT_EQ(0, src.cloneForSCG(15, 70, 5, kArchFiles, t, error));
    EXPECT_EQ("untouched", error);

    EXPECT_EQ((std::vector<int>{-1, -2, -3}), volumeIds(t));
    std::vector<int> archFiles;
    for (auto it = t.volumeListBegin(); it != t.volumeListEnd(); ++it) {
        archFiles.push_back(it->getArchFileId());
        EXPECT_EQ(70, it->getJobId());
        EXPECT_EQ(5, it->getAppId());
        EXPECT_EQ(15, it->getRecoveryPointId());
        EXPECT_EQ(1, it->getDbOpMode());
        EXPECT_EQ(0, it->getRetryCount());
        EXPECT_EQ(0, it->getCreationTime());
        EXPECT_EQ(0, it->getMountStatusUpdateTime());
    }
    EXPECT_EQ((std::vector<int>{600, 604, 602}), archFiles);
    EXPECT_EQ((std::vector<int>{20, -21}), snapIds(t));

    // Snapshot metadata and type 2 unchanged; the volume entry renumbered
    // and made new; the rest left out.
    EXPECT_EQ((std::vector<int>{-1, -31, 32}), metaDataIds(t));
    auto volumeEntry = t.metaDataListBegin();
    EXPECT_EQ(-2, volumeEntry->getRefId());
    EXPECT_EQ(1, volumeEntry->getDbOpMode());

    std::vector<int> mapVolumes, mapMetaData;
    for (auto it = t.volSnapMapListBegin(); it != t.volSnapMapListEnd(); ++it) {
        mapVolumes.push_back(it->getSMVolumeId());
        mapMetaData.push_back(it->getMetaDataId());
        EXPECT_EQ(1, it->getDbOpMode());
    }
    EXPECT_EQ((std::vector<int>{-1, -2, -3}), mapIds(t));
    EXPECT_EQ((std::vector<int>{-2, -3, 0}), mapVolumes);
    EXPECT_EQ((std::vector<int>{-1, 35, 0}), mapMetaData);

    EXPECT_EQ(1, t.numOfControlHost());
    EXPECT_EQ(1, t.numOfSnapShotEngine());
    EXPECT_EQ(15, t.getJobId());
    EXPECT_EQ(16, t.getSnapJobId());
    EXPECT_EQ(1, t.getOpSource());  // the reset default, not the source's
    EXPECT_EQ(3, t.getOpMode());
}

TEST(SMVolSnapInfoConsistencyGroup, CloneForSCGStopsAtTheFirstVolumeThatFails) {
    struct Case {
        const char* what;
        int snapJobId;
        std::map<std::string, int> archFiles;
        int badVolume;  // index whose group id or archive file is off
        int result;
        std::string text;
        int volumesBefore;
    } cases[] = {
        {"group id", 15, kArchFiles, 1, 60910,
         "Snap Consistency Group Id[12-12] in the source not matching with the snap job id[15]", 1},
        {"archive file of a negative id", 15, {{"300", 1}, {"302", 2}}, -1, 60911,
         "Shared Snap: Source AFId[-4] not found in the ArchFile map[2]", 1},
        {"first volume", 16, kArchFiles, -1, 60910,
         "Snap Consistency Group Id[15-15] in the source not matching with the snap job id[16]", 0},
    };
    for (const Case& k : cases) {
        SMVolSnapInfo src = group();
        // Setting the recovery point to 12 makes the text read [12-12], so the group id checked
        // for each volume is its recovery point id.
        if (k.badVolume >= 0) (src.volumeListBegin() + k.badVolume)->setRecoveryPointId(12);
        SMVolSnapInfo t;
        std::string error = "earlier";
        EXPECT_EQ(k.result, src.cloneForSCG(k.snapJobId, 1, 1, k.archFiles, t, error)) << k.what;
        EXPECT_EQ(k.text, error) << k.what;
        EXPECT_EQ(k.volumesBefore, t.numOfVolume()) << k.what;
        // On failure, volumes cloned before the bad one stay in the target but nothing else is
        // added. The error text is overwritten, and the source and its error code are left
        // unchanged.
        EXPECT_EQ(0, t.numOfSnap() + t.numOfMetaData() + t.numOfVolSnapMap() + t.numOfControlHost()) << k.what;
        EXPECT_EQ(0, src.getErrorCode()) << k.what;
        EXPECT_EQ(3, src.numOfVolume()) << k.what;
    }
}

TEST(SMVolSnapInfoConsistencyGroup, CloneForSCGWithoutVolumesAndIntoItself) {
    SMVolSnapInfo src = group();
    for (int id : {7, 8, 9}) src.deleteVolume(id);
    SMVolSnapInfo t;
    std::string error;
    // With no volumes left, snap job 99 and an empty archive-file map still succeed, because there
    // is no volume to check. Entry 30 is dropped along with its volume, and the one remaining map
    // entry has volume id 0.
    EXPECT_EQ(0, src.cloneForSCG(99, 1, 1, {}, t, error));
    EXPECT_EQ(2, t.numOfSnap());
    EXPECT_EQ((std::vector<int>{-31, 32}), metaDataIds(t));
    EXPECT_EQ((std::vector<int>{-1}), mapIds(t));
    EXPECT_EQ(0, t.volSnapMapListBegin()->getSMVolumeId());

    SMVolSnapInfo expected;
    group().cloneForSCG(15, 70, 5, kArchFiles, expected, error);
    SMVolSnapInfo self = group();
    // Cloning into itself gives the same ids as cloning into a separate target.
    EXPECT_EQ(0, self.cloneForSCG(15, 70, 5, kArchFiles, self, error));
    EXPECT_EQ(volumeIds(expected), volumeIds(self));
    EXPECT_EQ(metaDataIds(expected), metaDataIds(self));
    EXPECT_EQ(mapIds(expected), mapIds(self));
}
