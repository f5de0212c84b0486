// Consistency check of a request before a database write.

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "VolSnapFixtures.h"

using namespace volsnaptest;

namespace {

// Looks up the fixed message for an error number through getErrStringForErrCode; the failure rows
// expect the request's message to be this text followed by the row's detail, e.g. 60218 gives
// baseText(60218) + " - Invalid SourceClientId [0] for VolumeId [1]."
std::string baseText(int number) {
    std::string text;
    KPVolSnapInfo::getErrStringForErrCode(number, text);
    return text;
}

// One failing row: spoil damages the valid request in place, number is the error code the check
// must report, and detail is the suffix expected after the base text, empty where only the base
// text is expected.
struct FailureCase {
    const char* name;
    std::function<void(KPVolSnapInfo&)> spoil;
    int number;
    const char* detail;
};

// Parameters print as their row name, not as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// The suite runs TEST_P once per kFailures row; GetParam hands each instance its own row.
class ValidationFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Plants a status code and an error text before the row's damage so the expectations below can
// show what a failed check overwrites and what it leaves alone.
TEST_P(ValidationFailureTest, ReportsTheNumberAndItsText) {
    const FailureCase& c = GetParam();
    KPVolSnapInfo req = validRequest();
    // The status code 77 has to survive the failed check, while the planted text "previous" must
    // be replaced outright rather than kept as a prefix of the new message.
    req.setStatusCode(77);
    req.setErrorString("previous");
    // The damage is applied after the planted values, so a row may add, clear or edit entries
    // without touching the status fields.
    c.spoil(req);
    EXPECT_FALSE(req.isDataValidForDB());
    EXPECT_EQ(c.number, req.getErrorCode());
    // With an empty detail the message must equal the base text exactly, e.g. VolumeIdTwice
    // expects baseText(60241) and nothing after it.
    EXPECT_EQ(baseText(c.number) + c.detail, req.getErrorString());
    EXPECT_EQ(77u, req.getStatusCode());
}

// Edits the first volume in place through volumeListBegin, which is why the expected details name
// VolumeId [1]; the volume list must not be empty when this runs.
void firstVolume(KPVolSnapInfo& r, const std::function<void(KPVolumeInfo&)>& f) { f(*r.volumeListBegin()); }
// Edits the first snapshot in place, the one the details name as SnapId [10]; the snapshot list
// must not be empty.
void firstSnap(KPVolSnapInfo& r, const std::function<void(KPSnapInfo&)>& f) { f(*r.snapListBegin()); }
// Builds metadata from id, type, refType and refId and adds it with false as the second argument,
// like the other rows; id 0 added this way fails as MetaDataIdZero.
void addMeta(KPVolSnapInfo& r, int id, unsigned type, unsigned refType, int refId) {
    r.addMetaData(metaData(id, type, refType, refId), false);
}

// Several numbers recur with different details, so the detail text is what tells the rows apart.
// The 60227 rows differ by refType, and their details tie it to a target kind: 1 a VolumeId, 2 a
// SnapId, 5 an ArrayNum, 10 and 12 mount ids, and 4 accepting only RefId 0. The LowestFirst rows
// add the higher id first yet expect the lower one reported, e.g. snaps 9 then 4 gives SnapId [4].
// In RefVolumeMissing, the map naming volume 7 shows that a map entry does not make the volume
// exist.
const FailureCase kFailures[] = {
    {"NoVolumes", [](KPVolSnapInfo& r) { r.setVolumeList({}); r.setSnapList({}); r.setMapList({}); }, 60234, ""},
    {"NoSnaps", [](KPVolSnapInfo& r) { r.setSnapList({}); }, 60235, ""},
    {"NoMaps", [](KPVolSnapInfo& r) { r.setMapList({}); }, 60236, ""},
    {"VolumeIdZero", [](KPVolSnapInfo& r) { r.addVolume(volume(0), false); }, 60237, ""},
    {"VolumeIdTwice", [](KPVolSnapInfo& r) { r.addVolume(volume(2), false); }, 60241, ""},
    {"SourceClient", [](KPVolSnapInfo& r) { firstVolume(r, [](KPVolumeInfo& v) { v.setSourceClientId(0); }); },
     60218, " - Invalid SourceClientId [0] for VolumeId [1]."},
    {"Vornel", [](KPVolSnapInfo& r) { firstVolume(r, [](KPVolumeInfo& v) { v.setVornelId(0); }); }, 60219,
     " - Invalid VornelId [0] for VolumeId [1]."},
    {"JobNegative", [](KPVolSnapInfo& r) { firstVolume(r, [](KPVolumeInfo& v) { v.setJobId(-5); }); }, 60220,
     " - Invalid JobId [-5] for VolumeId [1]."},
    {"ArchFile", [](KPVolSnapInfo& r) { firstVolume(r, [](KPVolumeInfo& v) { v.setArchFileId(0); }); }, 60221,
     " - Invalid ArchFileId [0] for VolumeId [1]."},
    {"AppType", [](KPVolSnapInfo& r) { firstVolume(r, [](KPVolumeInfo& v) { v.setAppTypeId(0); }); }, 60222,
     " - Invalid AppTypeId [0] for VolumeId [1]."},
    {"SourcePath", [](KPVolSnapInfo& r) { firstVolume(r, [](KPVolumeInfo& v) { v.setSourcePath(""); }); }, 60229,
     " - SourcePath is empty for VolumeId [1]."},
    {"SourceGuid", [](KPVolSnapInfo& r) { firstVolume(r, [](KPVolumeInfo& v) { v.setSourceGUID(""); }); }, 60230,
     " - SourceGuid is empty for VolumeId [1]."},
    {"SnapIdZero", [](KPVolSnapInfo& r) { r.addSnap(snap(0), false); }, 60238, " - Invalid SnapId [0] in SnapInfo."},
    {"SnapIdTwice", [](KPVolSnapInfo& r) { r.addSnap(snap(10), false); }, 60242,
     " - Duplicate SnapId [10] in SMSnapInfo."},
    {"Engine", [](KPVolSnapInfo& r) { firstSnap(r, [](KPSnapInfo& s) { s.setEngineId(0); }); }, 60225,
     " - Invalid EngineId [0] for SnapId [10]."},
    {"SnapSourceDevice", [](KPVolSnapInfo& r) { firstSnap(r, [](KPSnapInfo& s) { s.setSnapSourceDevice(""); }); },
     60231, " - SnapSourceDevice is empty for SnapId [10]."},
    {"MetaDataIdZero", [](KPVolSnapInfo& r) { addMeta(r, 0, 9, 4, 0); }, 60239,
     " - Invalid MetaDataId [0] in MetaDataInfo."},
    {"MetaDataIdTwice", [](KPVolSnapInfo& r) { addMeta(r, 101, 9, 4, 0); }, 60243,
     " - Duplicated MetaDataId [101] in MetaDataInfo."},
    {"RefVolumeZero", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 1, 0); }, 60227,
     " - Invalid RefId [VolumeId: 0] set for MetaDataId [-1] in MetaDataInfo."},
    {"RefVolumeMissing", [](KPVolSnapInfo& r) { r.addMap(map(5, 7, 10), false); addMeta(r, -1, 9, 1, 7); }, 60245,
     " - Ref Volume [VolumeId: 7] for MetaDataId [-1] not found in VolSnapInfo."},
    {"RefMountVolumeZero", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 10, 0); }, 60227,
     " - Invalid RefId [VolumeId: 0] set for MetaDataId [-1] RefType [SM_MRT_MOUNT_VOLUME] in MetaDataInfo."},
    {"RefSnapZero", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 2, 0); }, 60227,
     " - Invalid RefId [SnapId: 0] set for MetaDataId [-1] in MetaDataInfo."},
    {"RefSnapMissing", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 2, 99); }, 60246,
     " - Ref Snap [SnapId: 99] for MetaDataId [-1] not found in VolSnapInfo."},
    {"RefMountSnapZero", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 12, 0); }, 60227,
     " - Invalid RefId [MountSnapId: 0] set for MetaDataId [-1] RefType [SM_MRT_MOUNT_SNAP] in MetaDataInfo."},
    {"RefRequestNotZero", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 4, 3); }, 60227,
     " - Invalid RefId[3] set for MetaDataId[-1] RefType[4] MetaDataType[9] in MetaDataInfo."},
    {"RefArrayZero", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 5, 0); }, 60227,
     " - Invalid RefId [ArrayNum: 0] set for MetaDataId [-1] in MetaDataInfo."},
    {"RefArrayMissing", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 5, 9); }, 60295,
     " - Ref Snap [ArrayNum: 9] for MetaDataId [-1] not found in VolSnapInfo."},
    {"Type2WithRefType3", [](KPVolSnapInfo& r) { addMeta(r, -1, 2, 3, 0); }, 60261,
     " - Wrong MetaData Reference RefType [3] RefId [0] MetaDataType [2] for MetaDataId [-1] in VolSnapInfo."},
    {"Type2WithRefId", [](KPVolSnapInfo& r) { addMeta(r, -1, 2, 0, 6); }, 60261,
     " - Wrong MetaData Reference RefType [0] RefId [6] MetaDataType [2] for MetaDataId [-1] in VolSnapInfo."},
    {"RefTypeNone", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 0, 0); }, 60228,
     " - Invalid RefType [0] for MetaDataId [-1] in VolSnapInfo."},
    {"RefTypeUnknown", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 77, 1); }, 60228,
     " - Invalid RefType [77] for MetaDataId [-1] in VolSnapInfo."},
    {"RefMapWithRefId", [](KPVolSnapInfo& r) { addMeta(r, -1, 9, 3, 4); }, 60227,
     " - Invalid RefId [4] for MetaDataId [-1] in VolSnapInfo."},
    {"MapSnapMissingLowestFirst",
     [](KPVolSnapInfo& r) { r.addMap(map(5, 1, 9), false); r.addMap(map(6, 1, 4), false); }, 60248,
     " - SnapId [4] in MapList does not exist in SnapList."},
    {"MapMetaDataMissing", [](KPVolSnapInfo& r) { r.addMap(map(5, 1, 10, 12), false); }, 60249,
     " - MetaDataId [12] in MapList does not exist in MetaDataList with RefId = 0."},
    {"VolumeUnmappedLowestFirst",
     [](KPVolSnapInfo& r) { r.addVolume(validVolume(3), false); r.addVolume(validVolume(-2), false); }, 60250,
     " - VolumeId [-2] in VolumeList does not exist in MapList."},
    {"SnapUnmapped", [](KPVolSnapInfo& r) { r.addSnap(validSnap(30), false); }, 60251,
     " - SnapId [30] in SnapList does not exist in MapList."},
};

// The name generator returns each row's name, so names must stay distinct and use only characters
// gtest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Numbers, ValidationFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Error code 5 and the text "kept" are set before validation; the expectations show that a
// successful check leaves the error fields untouched rather than clearing them.
TEST(VolSnapValidation, ValidRequestPassesAndKeepsTheStatus) {
    KPVolSnapInfo req = validRequest();
    req.setErrorCode(5);
    req.setErrorString("kept");
    // References that need no target: mount references, type 2 without one.
    req.addMetaData(metaData(-7, 9, 10, 7), false);
    // RefId 70 names no snapshot in the request, yet refType 12 passes, whereas refType 2 with a
    // missing id fails as RefSnapMissing.
    req.addMetaData(metaData(-8, 9, 12, 70), false);
    std::vector<KPMapInfo> maps;
    EXPECT_TRUE(req.isDataValidForDB());
    EXPECT_EQ(5, req.getErrorCode());
    EXPECT_EQ("kept", req.getErrorString());
    // Reading the map list back shows validation left the request's two maps in place.
    req.getMapList(maps);
    EXPECT_EQ(2u, maps.size());
}

// Starts from an empty request and wires the map to whatever ids addVolume and addSnap return when
// called with true. The volume and snapshot are built with id 0, which with false fails as
// VolumeIdZero.
TEST(VolSnapValidation, TemporaryIdsPass) {
    KPVolSnapInfo req;
    const int v = req.addVolume(validVolume(0), true);
    const int s = req.addSnap(validSnap(0), true);
    req.addMap(map(0, v, s), true);
    EXPECT_TRUE(req.isDataValidForDB());
}

// Once the metadata list is emptied, a map naming metadata 12 passes; with metadata present, the
// same map fails with 60249 in MapMetaDataMissing.
TEST(VolSnapValidation, MapMetaDataIsCheckedOnlyWhenThereIsMetaData) {
    KPVolSnapInfo req = validRequest();
    req.setMetaDataList({});
    req.addMap(map(5, 1, 10, 12), false);
    EXPECT_TRUE(req.isDataValidForDB());
}

// A call reports only one number, so each block plants several faults and reads which one comes
// out first.
TEST(VolSnapValidation, ChecksFireInOrder) {
    {
        // Volumes one at a time: the first volume's path before the second's id.
        KPVolSnapInfo req = validRequest();
        // The first volume's empty path (60229) wins over the zero id of the volume appended after
        // it, so volumes are checked one at a time in list order rather than all ids first.
        req.volumeListBegin()->setSourcePath("");
        req.addVolume(volume(0), false);
        EXPECT_FALSE(req.isDataValidForDB());
        EXPECT_EQ(60229, req.getErrorCode());
    }
    {
        // A duplicate id before any field of that volume.
        KPVolSnapInfo req = validRequest();
        // The duplicate of id 1 is reported with the bare base text, without the detail suffix
        // that field errors carry.
        req.addVolume(volume(1), false);
        EXPECT_FALSE(req.isDataValidForDB());
        EXPECT_EQ(60241, req.getErrorCode());
        EXPECT_EQ(baseText(60241), req.getErrorString());
    }
    {
        // Volumes before snapshots, snapshots before metadata, metadata before maps.
        KPVolSnapInfo req = validRequest();
        // Faults planted in order: map 9 names missing snap 99, metadata id 0, an appended
        // snapshot with id 0, map 10 linking volume 2 to snap 30, the first snapshot's engine 0
        // and the second volume's VornelId 0.
        req.addMap(map(9, 1, 99), false);
        req.addMetaData(metaData(0, 9, 4, 0), false);
        KPSnapInfo unnumbered = validSnap(0);
        req.addSnap(unnumbered, false);
        req.addMap(map(10, 2, 30), false);
        // The loop repairs each fault right after it is reported so the next check becomes
        // reachable; 60248 from map 9 is never repaired and ends the list.
        req.snapListBegin()->setEngineId(0);
        (req.volumeListBegin() + 1)->setVornelId(0);
        const int expected[] = {60219, 60225, 60238, 60239, 60248};
        for (int number : expected) {
            EXPECT_FALSE(req.isDataValidForDB());
            EXPECT_EQ(number, req.getErrorCode());
            switch (number) {
            case 60219: (req.volumeListBegin() + 1)->setVornelId(3); break;
            case 60225: req.snapListBegin()->setEngineId(7); break;
            // Giving the appended snapshot id 30 clears 60238 and also makes map 10 point at it,
            // so it does not later fail as unmapped.
            case 60238: (req.snapListEnd() - 1)->setSnapId(30); break;
            // 106 is a fresh id, so clearing 60239 does not trade it for the duplicate error
            // 60243.
            case 60239: (req.metaDataListEnd() - 1)->setMetaDataId(106); break;
            default: break;
            }
        }
    }
    {
        // The metadata id before its reference; RefType rows before the last three.
        KPVolSnapInfo req = validRequest();
        // This entry repeats id 101 and also carries refType 1 with RefId 0, which alone gives
        // 60227; the duplicate id is reported first.
        req.addMetaData(metaData(101, 2, 1, 0), false);
        EXPECT_FALSE(req.isDataValidForDB());
        EXPECT_EQ(60243, req.getErrorCode());
        req.deleteMetaData(101);
        // Type 2 with refType 1 and RefId 0 gives 60227 rather than the 60261 seen in
        // Type2WithRefType3, so the per-refType RefId check runs before the type 2 reference
        // check.
        req.addMetaData(metaData(-3, 2, 1, 0), false);
        EXPECT_FALSE(req.isDataValidForDB());
        EXPECT_EQ(60227, req.getErrorCode());
    }
    {
        // Map snapshots, then map metadata, then unmapped volumes, then unmapped snapshots.
        KPVolSnapInfo req = validRequest();
        // Four faults: unmapped snap 30, unmapped volume 3, map 7 naming missing metadata 55, and
        // map 8 naming missing snap 44. The loop deletes each fault's source right after it is
        // reported.
        req.addSnap(validSnap(30), false);
        req.addVolume(validVolume(3), false);
        req.addMap(map(7, 1, 10, 55), false);
        req.addMap(map(8, 1, 44), false);
        const int expected[] = {60248, 60249, 60250, 60251};
        for (int number : expected) {
            EXPECT_FALSE(req.isDataValidForDB());
            EXPECT_EQ(number, req.getErrorCode());
            switch (number) {
            case 60248: req.deleteMap(8); break;
            case 60249: req.deleteMap(7); break;
            case 60250: req.deleteVolume(3); break;
            default: break;
            }
        }
        // The loop leaves 60251 in place; deleting snap 30 removes the last fault, and the request
        // passes again.
        req.deleteSnap(30);
        EXPECT_TRUE(req.isDataValidForDB());
    }
}

// Compares a dump taken before a failed check with one taken after the error code and text are set
// back to 0 and "". Equality shows the failure changed nothing else, assuming the valid request
// starts with those two values.
TEST(VolSnapValidation, NothingButTheStatusChanges) {
    KPVolSnapInfo req = validRequest();
    req.addVolume(volume(0), false);
    std::string before;
    req.dump(before, true);
    EXPECT_FALSE(req.isDataValidForDB());
    req.setErrorCode(0);
    req.setErrorString("");
    std::string after;
    req.dump(after, true);
    EXPECT_EQ(before, after);
}

}  // namespace
