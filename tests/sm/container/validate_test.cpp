/*
 * Tests SMVolSnapInfo::isDataValidForDB by starting from a request that passes every rule and
 * changing one field at a time. Each change must make validation return false, set that rule's
 * error number, and replace the error string with that number's base text from
 * getErrStringForErrCode plus a detail suffix. The helpers build fully populated volumes and
 * snapshots, and valid() puts them together with metadata and map entries into the passing request
 * that every case starts from. Further tests pin the order in which rules are checked and show
 * that a passing call leaves an earlier error code and text in place. The last test captures the
 * debug log to show that a repeated snapshot id is logged rather than refused when the first
 * volume's app type is 106.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using namespace smtest;

namespace {

// Starts from the fixture's volume(id) and sets every field that some volume rule checks to a
// nonzero id or a non-empty text, so that each case in the table can break exactly one of them and
// nothing else fails first.
SMVolumeInfo validVolume(int id) {
    SMVolumeInfo v = volume(id);
    v.setSourceClientId(2);
    v.setVornelId(3);
    v.setJobId(4);
    v.setArchFileId(5);
    v.setAppTypeId(6);
    v.setSourcePath("/data");
    v.setSourceGUID("guid");
    return v;
}

// Sets the two fields the snapshot rules check, the engine id (rule 60225) and the source device
// (rule 60231), on the fixture's snap(id).
SMSnapInfo validSnap(int id) {
    SMSnapInfo s = snap(id);
    s.setSnapShotEngineId(9);
    s.setSnapSourceDevice("/dev/sda");
    return s;
}

// A request that passes: volumes 1 and -1, snapshots 10 and -2, metadata of
// every accepted reference kind, each volume and snapshot mapped.
SMVolSnapInfo valid() {
    SMVolSnapInfo c;
    c.addVolume(validVolume(1), false);
    c.addVolume(validVolume(-1), false);
    c.addSnap(validSnap(10), false);
    c.addSnap(validSnap(-2), false);
    c.addControlHost(host(8));
    // The second argument is the reference kind and the third the referenced id, as the failure
    // texts below show: kind 1 names a volume, 2 a snapshot, 5 a control host, while kinds 10 and
    // 12 take ids 77 and 78 that no list here holds and still pass.
    c.addMetaData(metaData(100, 1, -1), false);
    c.addMetaData(metaData(101, 2, 10), false);
    // Entries of kinds 3 and 4 pass with reference id 0 and fail with the nonzero ids the cases
    // give them; the case texts show that entry -103 carries metadata type 7.
    c.addMetaData(metaData(102, 3, 0), false);
    c.addMetaData(metaData(-103, 4, 0), false);
    c.addMetaData(metaData(104, 5, 8), false);
    c.addMetaData(metaData(105, 10, 77), false);
    c.addMetaData(metaData(106, 12, 78), false);
    // Entry 107 has kind 0 and a fourth argument 2, which its failure text reports as MetaDataType
    // [2]; changing its reference id to 1 or its kind to 3 fails with 60261.
    c.addMetaData(metaData(107, 0, 0, 2), false);
    // The fourth argument is the metadata the map uses, and it must name an entry whose reference
    // id is 0: 102 passes, while case 60249 fails with 101, whose reference id is 10.
    c.addVolSnapMap(map(1, 1, 10, 102), false);
    c.addVolSnapMap(map(2, -1, -2, 0), false);
    c.addVolSnapMap(map(3, 55, 10, 0), false);  // a volume that is not here: no rule
    return c;
}

// Fetches the fixed text for an error number, the prefix that every failing case expects before
// its detail suffix.
std::string baseText(int number) {
    std::string text;
    SMVolSnapInfo::getErrStringForErrCode(number, text);
    return text;
}

// Advances an iterator by i so that a case can reach the i-th volume, snapshot or metadata entry;
// positions follow valid()'s insertion order, so index 2 of the metadata is 102 and index 7 is
// 107.
template <class It>
It at(It begin, int i) {
    return begin + i;
}

}  // namespace

TEST(SMVolSnapInfoValidate, AValidRequestPassesAndKeepsAnEarlierError) {
    SMVolSnapInfo c = valid();
    c.setErrorCode(5);
    c.setErrorString("earlier");
    // Validation writes the error code and text only when a rule fails, so the report of an
    // earlier failure outlives a later pass.
    EXPECT_TRUE(c.isDataValidForDB());
    EXPECT_EQ(5, c.getErrorCode());
    EXPECT_EQ("earlier", c.getErrorString());

    // Only newly added entities: temporary ids pass every id rule.
    SMVolSnapInfo fresh;
    // With true, each add returns the id it gives the entity, and the later adds use these
    // returned ids as references. The map and the volume-referencing metadata therefore point at
    // entities that exist.
    const int v = fresh.addVolume(validVolume(0), true);
    const int s = fresh.addSnap(validSnap(0), true);
    // Kind 3 with reference id 0 is the kind of entry that a map may name, so m can serve as the
    // map's metadata.
    const int m = fresh.addMetaData(metaData(0, 3, 0), true);
    fresh.addMetaData(metaData(0, 1, v), true);
    fresh.addVolSnapMap(map(0, v, s, m), true);
    EXPECT_TRUE(fresh.isDataValidForDB()) << fresh.getErrorString();
}

// Several numbers appear more than once because one rule covers many reference kinds, and the
// detail text then names the kind that was checked.
TEST(SMVolSnapInfoValidate, EachRuleFailsWithItsNumberAndText) {
    struct Case {
        int number;
        std::function<void(SMVolSnapInfo&)> change;
        std::string detail;
    } cases[] = {
        {60234, [](SMVolSnapInfo& c) { c.deleteVolume(1), c.deleteVolume(-1); }, ""},
        {60235, [](SMVolSnapInfo& c) { c.deleteSnap(10), c.deleteSnap(-2); }, ""},
        {60236, [](SMVolSnapInfo& c) { for (int id : {1, 2, 3}) c.deleteVolSnapMap(id); }, ""},
        {60237, [](SMVolSnapInfo& c) { c.volumeListBegin()->setSMVolumeId(0); }, ""},
        {60241, [](SMVolSnapInfo& c) { at(c.volumeListBegin(), 1)->setSMVolumeId(1); }, ""},
        {60218, [](SMVolSnapInfo& c) { at(c.volumeListBegin(), 1)->setSourceClientId(0); },
         " - Invalid SourceClientId [0] for SMVolumeId [-1]."},
        {60218, [](SMVolSnapInfo& c) { c.volumeListBegin()->setSourceClientId(INT_MIN); },
         " - Invalid SourceClientId [-2147483648] for SMVolumeId [1]."},
        {60219, [](SMVolSnapInfo& c) { c.volumeListBegin()->setVornelId(-7); },
         " - Invalid VornelId [-7] for SMVolumeId [1]."},
        {60220, [](SMVolSnapInfo& c) { c.volumeListBegin()->setJobId(0); },
         " - Invalid JobId [0] for SMVolumeId [1]."},
        {60221, [](SMVolSnapInfo& c) { c.volumeListBegin()->setArchFileId(0); },
         " - Invalid ArchFileId [0] for SMVolumeId [1]."},
        {60222, [](SMVolSnapInfo& c) { c.volumeListBegin()->setAppTypeId(0); },
         " - Invalid AppTypeId [0] for SMVolumeId [1]."},
        {60229, [](SMVolSnapInfo& c) { c.volumeListBegin()->setSourcePath(""); },
         " - SourcePath is empty for SMVolumeId [1]."},
        {60230, [](SMVolSnapInfo& c) { c.volumeListBegin()->setSourceGUID(""); },
         " - SourceGuid is empty for SMVolumeId [1]."},
        {60238, [](SMVolSnapInfo& c) { c.snapListBegin()->setSMSnapId(0); },
         " - Invalid SMSnapId [0] in SMSnapInfo."},
        {60242, [](SMVolSnapInfo& c) { at(c.snapListBegin(), 1)->setSMSnapId(10); },
         " - Duplicated SMSnapId [10] in SMSnapInfo"},
        {60225, [](SMVolSnapInfo& c) { at(c.snapListBegin(), 1)->setSnapShotEngineId(0); },
         " - Invalid SnapShotEngineId [0] for SMSnapId [-2]."},
        {60231, [](SMVolSnapInfo& c) { c.snapListBegin()->setSnapSourceDevice(""); },
         " - SnapSourceDevice is empty for SMSnapId [10]."},
        {60239, [](SMVolSnapInfo& c) { c.metaDataListBegin()->setMetaDataId(0); },
         " - Invalid MetaDataId [0] in SMMetaDataInfo."},
        {60243, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 2)->setMetaDataId(100); },
         " - Duplicated MetaDataId [100] in SMMetaDataInfo."},
        {60227, [](SMVolSnapInfo& c) { c.metaDataListBegin()->setRefId(0); },
         " - Invalid RefId [SMVolumeId: 0] set for MetaDataId [100] in SMMetaDataInfo."},
        {60245, [](SMVolSnapInfo& c) { c.metaDataListBegin()->setRefId(55); },
         " - Ref Volume [SMVolumeId: 55] for MetaDataId [100] not found in SMVolSnapInfo."},
        {60227, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 5)->setRefId(0); },
         " - Invalid RefId [SMVolumeId: 0] set for MetaDataId [105] RefType [SM_MRT_MOUNT_VOLUME] in "
         "SMMetaDataInfo."},
        {60227, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 1)->setRefId(0); },
         " - Invalid RefId [SMSnapId: 0] set for MetaDataId [101] in SMMetaDataInfo."},
        {60246, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 1)->setRefId(-3); },
         " - Ref Snap [SMSnapId: -3] for MetaDataId [101] not found in SMVolSnapInfo."},
        {60227, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 6)->setRefId(0); },
         " - Invalid RefId [SMMountSnapId: 0] set for MetaDataId [106] RefType [SM_MRT_MOUNT_SNAP] in "
         "SMMetaDataInfo."},
        {60227, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 3)->setRefId(4); },
         " - Invalid RefId[4] set for MetaDataId[-103] RefType[4] MetaDataType[7] in SMMetaDataInfo."},
        {60227, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 4)->setRefId(0); },
         " - Invalid RefId [SMControlHostId: 0] set for MetaDataId [104] in SMMetaDataInfo."},
        {60295, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 4)->setRefId(9); },
         " - Ref Snap [SMControlHostId: 9] for MetaDataId [104] not found in SMVolSnapInfo."},
        {60261, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 7)->setRefId(1); },
         " - Wrong MetaData Reference RefType [0] RefId [1] MetaDataType [2] for MetaDataId [107] in "
         "SMVolSnapInfo."},
        {60261, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 7)->setRefType(3); },
         " - Wrong MetaData Reference RefType [3] RefId [0] MetaDataType [2] for MetaDataId [107] in "
         "SMVolSnapInfo."},
        {60228, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 2)->setRefType(0); },
         " - Invalid RefType [0] for MetaDataId [102] in SMVolSnapInfo."},
        {60228, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 2)->setRefType(11); },
         " - Invalid RefType [11] for MetaDataId [102] in SMVolSnapInfo."},
        {60227, [](SMVolSnapInfo& c) { at(c.metaDataListBegin(), 2)->setRefId(6); },
         " - Invalid RefId [6] for MetaDataId [102] in SMVolSnapInfo."},
        {60248, [](SMVolSnapInfo& c) { c.addVolSnapMap(map(4, 1, 30), false), c.addVolSnapMap(map(5, 1, -30), false); },
         " - SMSnapId [-30] in VolSnapMapList does not exist in SnapList."},
        {60249, [](SMVolSnapInfo& c) { c.addVolSnapMap(map(4, 1, 10, 101), false); },
         " - SMMetaDataId [101] in VolSnapMapList does not exist in MetaDataList with RefId = 0."},
        {60250, [](SMVolSnapInfo& c) {
             // Volumes 3 and -5 and snapshot 7 are all unmapped, yet the text names volume -5. The
             // smallest unmapped volume id is reported, and a volume fault comes before the
             // snapshot's.
             c.addVolume(validVolume(3), false), c.addVolume(validVolume(-5), false);
             c.addSnap(validSnap(7), false);
         },
         " - SMVolumeId [-5] in VolumeList does not exist in VolSnapMapList."},
        {60251, [](SMVolSnapInfo& c) { c.addSnap(validSnap(7), false), c.addSnap(validSnap(6), false); },
         " - SMSnapId [6] in SnapList does not exist in VolSnapMapList."},
    };
    // Every case gets a fresh copy of valid(), so no change carries over into the next case.
    for (const Case& k : cases) {
        SMVolSnapInfo c = valid();
        k.change(c);
        // The earlier text is longer than any expected one, so a text written over it only in part
        // would leave a tail that the exact comparison below catches.
        c.setErrorString("a much longer earlier text that must go entirely");
        EXPECT_FALSE(c.isDataValidForDB()) << k.number << k.detail;
        EXPECT_EQ(k.number, c.getErrorCode()) << k.detail;
        // Where more than one entity breaks a rule, as with unmapped snapshots 7 and 6 or unknown
        // snapshots 30 and -30, the expected text names the smallest id.
        EXPECT_EQ(baseText(k.number) + k.detail, c.getErrorString());
    }
}

TEST(SMVolSnapInfoValidate, TheFirstRuleInOrderFires) {
    // A volume fault comes before a snapshot fault, whatever the list order.
    SMVolSnapInfo c = valid();
    c.snapListBegin()->setSMSnapId(0);
    at(c.volumeListBegin(), 1)->setJobId(0);
    EXPECT_FALSE(c.isDataValidForDB());
    // 60220 is the JobId failure of the second volume, not 60238 for the zero snapshot id, even
    // though that snapshot is first in its own list.
    EXPECT_EQ(60220, c.getErrorCode());

    // Within one volume: the id rules, then the fields in their order.
    c = valid();
    at(c.volumeListBegin(), 1)->setSMVolumeId(1);
    at(c.volumeListBegin(), 1)->setSourceClientId(0);
    EXPECT_FALSE(c.isDataValidForDB());
    // 60241 is the duplicated volume id number from the case table, not 60218 for the zero client
    // id.
    EXPECT_EQ(60241, c.getErrorCode());

    // Without metadata the map entries' metadata ids are not looked at.
    c = valid();
    // With metadata present, case 60249 shows a map's metadata id being checked; here map 9's
    // reference to 555 passes because the list is empty.
    for (int id : {100, 101, 102, -103, 104, 105, 106, 107}) c.deleteMetaData(id);
    c.addVolSnapMap(map(9, 1, 10, 555), false);
    EXPECT_TRUE(c.isDataValidForDB()) << c.getErrorString();

    // The smallest unmapped volume is reported before any unmapped snapshot.
    c = valid();
    c.addSnap(validSnap(-9), false);
    c.addVolume(validVolume(4), false);
    c.addVolume(validVolume(2), false);
    EXPECT_FALSE(c.isDataValidForDB());
    EXPECT_EQ(60250, c.getErrorCode());
    EXPECT_NE(std::string::npos, c.getErrorString().find("SMVolumeId [2]"));

    // A successful call after a failed one keeps the failure's text.
    c.deleteVolume(4);
    c.deleteVolume(2);
    c.deleteSnap(-9);
    EXPECT_TRUE(c.isDataValidForDB());
    EXPECT_EQ(60250, c.getErrorCode());
}

TEST(SMVolSnapInfoValidate, RepeatedSnapshotsOfAnHPXTestCloneAreLoggedNotRefused) {
    std::vector<std::string> lines;
    // Only lines logged under the module isDataValidForDB are kept, so the count below is the
    // number of duplicate reports alone.
    snapmodel::debuglog::setSink([&lines](const std::string& module, int, const std::string& text) {
        if (module == "isDataValidForDB") lines.push_back(text);
    });
    SMVolSnapInfo c = valid();
    // App type 106 on the first volume turns the duplicate snapshot id into a log line; case 60242
    // shows the same duplicate failing with app type 6. The two added copies of 10 give two lines.
    c.volumeListBegin()->setAppTypeId(106);
    c.addSnap(validSnap(10), false);
    c.addSnap(validSnap(10), false);
    EXPECT_TRUE(c.isDataValidForDB()) << c.getErrorString();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("Duplicate SMSnapId [10] in SMSnapInfo could be a valid case for HPX test clone where multiple "
              "datastores are shared across multiple VMs",
              lines[0]);

    // The repeated snapshot still has to pass the other snapshot rules.
    SMSnapInfo noEngine = validSnap(10);
    noEngine.setSnapShotEngineId(0);
    // A third copy of 10 with engine 0 is reported as 60225, so checking goes on past the logged
    // duplicate.
    c.addSnap(noEngine, false);
    EXPECT_FALSE(c.isDataValidForDB());
    EXPECT_EQ(60225, c.getErrorCode());
    // Restores the default sink so that later tests do not write into the lambda's captured
    // vector, which goes out of scope when this test ends.
    snapmodel::debuglog::resetSink();
}
