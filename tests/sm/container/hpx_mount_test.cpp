/*
 * Checks how SMVolSnapInfo carries HPX mount settings. The mount mode is written into each
 * volume's option strings, and datastore types are stored as metadata entries keyed by volume id.
 * convertHPXToFSMount rewrites snapshot source devices from those entries and the volume-snapshot
 * maps, and the peekview and reservation setters add transient metadata. Each test builds its own
 * container from the PropsFixtures helpers and reads results back through copied lists, so the
 * order of adds decides which volume counts as first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "snapmodel/sm/container/SMVolSnapInfo.h"
#include "sm/container/PropsFixtures.h"

using namespace props_test;

namespace {

// Copies the volume list and returns entry i, 0 by default; at throws on a short list, so a
// missing volume fails the test instead of reading past the end.
SMVolumeInfo firstVolume(SMVolSnapInfo& r, std::size_t i = 0) {
    std::vector<SMVolumeInfo> list;
    r.getVolumeList(list);
    return list.at(i);
}

SMSnapInfo snapAt(SMVolSnapInfo& r, std::size_t i) {
    std::vector<SMSnapInfo> list;
    r.getSnapList(list);
    return list.at(i);
}

const char* const kDummy = "\\\\.\\QD_HPX_NO_ESX_DS_DUMMY_DEV";

}  // namespace

TEST(HPXMount, MountModeKeepsEarlierOptionsOnce) {
    SMVolSnapInfo r;
    EXPECT_EQ(0, r.getHPXMountMode());
    r.setHPXMountMode(5);  // nothing to change without volumes

    SMVolumeInfo ro = volume(1);
    ro.setMountOptions("ro");
    r.addVolume(ro, false);
    r.addVolume(volume(2), false);
    // The first volume saves its own options "ro" and records mode 5, while the second, having no
    // options, saves an empty string.
    r.setHPXMountMode(5);
    EXPECT_EQ("ro", firstVolume(r).getMNMMountOptionsStr());
    EXPECT_EQ("5", firstVolume(r).getHPXMountMode());
    EXPECT_EQ("", firstVolume(r, 1).getMNMMountOptionsStr());
    // setMountMode changes the same mode getHPXMountMode reads, and the first volume's saved
    // options stay "ro" instead of being replaced by 5.
    r.setMountMode(7);
    EXPECT_EQ("ro", firstVolume(r).getMNMMountOptionsStr());
    EXPECT_EQ("ro", firstVolume(r).getMountOptions());
    EXPECT_EQ(7, r.getHPXMountMode());
    EXPECT_EQ(7, r.getMountMode());
    // A volume without options of its own keeps the previous mode instead.
    EXPECT_EQ("5", firstVolume(r, 1).getMNMMountOptionsStr());
    EXPECT_EQ("7", firstVolume(r, 1).getHPXMountMode());

    r.setHPXMountMode(-12);
    EXPECT_EQ(-12, r.getHPXMountMode());
    // 2^40 is kept whole in the volume's decimal text, while the container getter returns
    // INT32_MAX.
    r.setHPXMountMode(INT64_C(1) << 40);
    EXPECT_EQ("1099511627776", firstVolume(r).getHPXMountMode());
    EXPECT_EQ(INT32_MAX, r.getHPXMountMode());  // clamped, never undefined
}

// Datastore types are metadata entries with type value 101 keyed by volume id; this one refers to
// volume 4 with text "2". With no volumes every getter answers -1, and setting all volumes reports
// 1 but adds no entry.
TEST(HPXMount, DatastoreTypes) {
    SMVolSnapInfo r;
    r.addMetaData(meta(1, 101, 1, 4, "2"), false);
    EXPECT_EQ(-1, r.getHPXDatastoreTypeForVol(4));  // no volume at all
    EXPECT_EQ(-1, r.getHPXDatastoreTypeForFirstVol());
    EXPECT_EQ(1, r.setHPXDatastoreTypeForAllVols(3));
    EXPECT_EQ(1, r.numOfMetaData());

    r.addVolume(volume(4), false);
    r.addVolume(volume(5), false);
    EXPECT_EQ(2, r.getHPXDatastoreTypeForVol(4));
    EXPECT_EQ(2, r.getHPXDatastoreTypeForFirstVol());
    EXPECT_EQ(-1, r.getHPXDatastoreTypeForVol(5));

    // Volume 6 is not in the list, so 0 comes back and nothing is added; 2^35 for volume 5 is
    // stored and read back unclamped, as a new entry with op mode NEW and id -1.
    EXPECT_EQ(0, r.setHPXDatastoreTypeForVol(6, 3));
    EXPECT_EQ(1, r.numOfMetaData());
    EXPECT_EQ(1, r.setHPXDatastoreTypeForVol(5, INT64_C(1) << 35));
    EXPECT_EQ(INT64_C(1) << 35, r.getHPXDatastoreTypeForVol(5));
    std::vector<SMMetaDataInfo> entries = metaOfType(r, 101);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(MMSM_DBOP_NEW, entries[1].getDbOpMode());
    EXPECT_EQ(-1, entries[1].getMetaDataId());

    // Setters append; the first entry keeps counting.
    EXPECT_EQ(1, r.setHPXDatastoreTypeForAllVols(2));
    EXPECT_EQ(1, r.setHPXDatastoreTypeForAllVols(3));
    // Two entries before plus two per call gives 6, and the reads below still return the older
    // values.
    EXPECT_EQ(6u, metaOfType(r, 101).size());
    EXPECT_EQ(2, r.getHPXDatastoreTypeForVol(4));
    EXPECT_EQ(INT64_C(1) << 35, r.getHPXDatastoreTypeForVol(5));

    SMVolSnapInfo q;
    q.addVolume(volume(1), false);
    q.addMetaData(meta(1, 101, 1, 1, "abc"), false);
    q.addMetaData(meta(2, 101, 1, 1, "3"), false);
    // The first entry for volume 1 holds "abc", which does not parse, so -1 comes back even though
    // a later entry holds "3".
    EXPECT_EQ(-1, q.getHPXDatastoreTypeForVol(1));
    // " -7 x" reads as -7: the leading blank is skipped and the text after the number is ignored.
    q.addMetaData(meta(3, 101, 1, 2, " -7 x"), false);
    EXPECT_EQ(-7, q.getHPXDatastoreTypeForVol(2));  // any id, once there are volumes
}

// Volume 1 has type "3" and volume 3 has "2"; volume 2 has none. If every volume mapped to a
// snapshot has a type, each "krwtype:vmware" in its device becomes "krwtype:", in one replace pass
// per map entry (case 16 needs both passes). If any mapped volume lacks a type or is missing from
// the list, the device becomes kDummy whatever the map order. A snapshot with no map entry keeps
// its device, and every snapshot's source identifier receives its old device text.
TEST(HPXMount, ConvertToFileSystemMount) {
    SMVolSnapInfo r;
    r.addVolume(volume(1), false);
    r.addVolume(volume(2), false);
    r.addVolume(volume(3), false);
    r.addMetaData(meta(1, 101, 1, 1, "3"), false);
    r.addMetaData(meta(2, 101, 1, 3, "2"), false);
    r.addMetaData(meta(3, 101, 1, 3, "5"), false);  // the first entry counts
    struct SnapCase {
        int id;
        std::string device;
        std::vector<int> volumes;
        std::string expected;
    };
    const std::vector<SnapCase> cases = {
        {10, "a krwtype:vmware b", {1}, "a krwtype: b"},
        {11, "krwtype:vmwarekrwtype:vmware", {3}, "krwtype:krwtype:"},
        {12, "krwtype:vmware", {2}, kDummy},
        {13, "krwtype:vmware", {1, 2}, kDummy},
        {14, "krwtype:vmware", {2, 1}, kDummy},
        {15, "keep", {}, "keep"},
        {16, "krwtype:krwtype:vmwarevmware", {1, 3}, "krwtype:krwtype:"},  // replaced once per map entry
        {17, "x", {4}, kDummy},  // a volume missing from the list is no datastore volume
    };
    int mapId = 1;
    for (const SnapCase& c : cases) {
        SMSnapInfo s = snap(c.id);
        s.setSnapSourceDevice(c.device);
        s.setSourceIdentifier("old");
        r.addSnap(s, false);
        for (int v : c.volumes) r.addVolSnapMap(map(mapId++, v, c.id), false);
    }
    r.convertHPXToFSMount();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SMSnapInfo s = snapAt(r, i);
        EXPECT_EQ(cases[i].expected, s.getSnapSourceDevice()) << cases[i].id;
        EXPECT_EQ(cases[i].device, s.getSourceIdentifier()) << cases[i].id;
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(29, firstVolume(r, i).getAppTypeId());
    EXPECT_EQ(30u, std::string(kDummy).size());
}

// A marker needs the 0x40000 bit on every volume: with only the first volume flagged, nothing is
// added.
TEST(HPXMount, AppAwarePeekviewMarker) {
    SMVolSnapInfo empty;
    empty.setAppAwareHPXMountForAppPeekview();
    EXPECT_EQ(0, empty.numOfMetaData());

    SMVolSnapInfo r;
    SMVolumeInfo a = volume(3);
    a.setVolumeFlags(0x40000);
    SMVolumeInfo b = volume(4);
    b.setVolumeFlags(0x1);
    r.addVolume(a, false);
    r.addVolume(b, false);
    r.setAppAwareHPXMountForAppPeekview();
    EXPECT_EQ(0, r.numOfMetaData());

    r.setVolumeFlagsBitForAllVolumes(0x40000);
    // Two calls give one marker. It refers to the first volume, id 3 with ref type 1, and it is
    // transient with empty text and id -1.
    r.setAppAwareHPXMountForAppPeekview();
    r.setAppAwareHPXMountForAppPeekview();
    std::vector<SMMetaDataInfo> entries = metaOfType(r, 99);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(3, entries[0].getRefId());
    EXPECT_EQ(1, entries[0].getRefType());
    EXPECT_EQ(MMSM_DBOP_TRANSIENT, entries[0].getDbOpMode());
    EXPECT_EQ("", entries[0].getMetaData());
    EXPECT_EQ(-1, entries[0].getMetaDataId());

    SMVolSnapInfo marked;
    marked.addVolume(a, false);
    marked.addMetaData(meta(8, 99, 4, 0, ""), false);  // any reference stops a second marker
    marked.setAppAwareHPXMountForAppPeekview();
    EXPECT_EQ(1, marked.numOfMetaData());
}

TEST(HPXMount, ReservationPeriod) {
    SMVolSnapInfo r;
    r.setMountReservationPeriod(60);  // no volume to refer to
    EXPECT_EQ(0, r.numOfMetaData());
    r.addVolume(volume(6), false);
    // Zero and negative periods add nothing, while 2^33 below is written as its full decimal text
    // referring to volume 6.
    r.setMountReservationPeriod(0);
    r.setMountReservationPeriod(-5);
    EXPECT_EQ(0, r.numOfMetaData());
    r.setMountReservationPeriod(INT64_C(1) << 33);
    std::vector<SMMetaDataInfo> entries = metaOfType(r, 100);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("8589934592", entries[0].getMetaData());
    EXPECT_EQ(6, entries[0].getRefId());
    EXPECT_EQ(MMSM_DBOP_TRANSIENT, entries[0].getDbOpMode());

    SMVolSnapInfo q;
    q.addVolume(volume(6), false);
    q.addMetaData(meta(3, 100, 2, 44, "1", MMSM_DBOP_NEW), false);
    // The existing type-100 entry is updated in place: it takes the text "90" but keeps op mode
    // NEW and its own ref id 44, and no second entry appears.
    q.setMountReservationPeriod(90);
    entries = metaOfType(q, 100);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ("90", entries[0].getMetaData());
    EXPECT_EQ(MMSM_DBOP_NEW, entries[0].getDbOpMode());
    EXPECT_EQ(44, entries[0].getRefId());
}
