/*
 * Exercises the HPX volume and snapshot views: the defaults of a fresh view, a round trip through
 * every setter and getter, and what init, copying, release and moving do to the values. The
 * helpers snapView and volumeView build a sample whose fields all differ, so a getter that reads
 * the wrong field fails. expectDefault and expectSample compare every field against the empty and
 * the sample state, and each test checks its views against one of those two states after each
 * operation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "snapmodel/sm/container/SMHPXInfo.h"

namespace {

// The source device is derived from the device, so "d2" gives "src-d2", which expectSample checks
// on the second snapshot.
SMHPXSnapInfo snapView(int id, const std::string& device) {
    SMHPXSnapInfo s;
    s.SetSnapId(id);
    s.SetSnapDevice(device);
    s.SetSnapSourceDevice("src-" + device);
    s.SetSourceIdentifier("si");
    s.SetTargetIdentifier("ti");
    s.SetUniqueIdentifier("u");
    return s;
}

// The datastore type is 1 << 40, past 32 bits, so a narrowing store would be caught. The snapshots
// are appended through the mutable reference that GetSnapInfo returns.
SMHPXVolumeInfo volumeView() {
    SMHPXVolumeInfo v;
    v.SetGroupId(12);
    v.SetGuid("g-1");
    v.SetName("ds1");
    v.SetSnapUniqueIdentifier("u-7");
    v.SetArchiveFileId(345);
    v.SetJobId(678);
    v.SetHPXDatastoreType(int64_t(1) << 40);
    v.SetMountVolumeId(3);
    v.SetVornelId(4);
    v.SetCopyId(5);
    v.SetMountedArchvieFileId(6);
    v.SetIntReserve1(7);
    v.SetIntReserve2(8);
    v.SetStrReserve1("r1");
    v.SetStrReserve2("r2");
    v.GetSnapInfo().push_back(snapView(1, "d1"));
    v.GetSnapInfo().push_back(snapView(2, "d2"));
    return v;
}

// This is the state read after construction, init, release, and on the moved-from side of a move.
void expectDefault(SMHPXVolumeInfo& v) {
    EXPECT_EQ(0, v.GetGroupId());
    EXPECT_EQ("", v.GetGuid());
    EXPECT_EQ("", v.GetName());
    EXPECT_EQ("", v.GetSnapUniqueIdentifier());
    EXPECT_EQ(0, v.GetArchiveFileId());
    EXPECT_EQ(0, v.GetJobId());
    EXPECT_EQ(0, v.GetHPXDatastoreType());
    EXPECT_TRUE(v.GetSnapInfo().empty());
    EXPECT_EQ(0, v.GetMountVolumeId());
    EXPECT_EQ(0, v.GetVornelId());
    EXPECT_EQ(0, v.GetCopyId());
    EXPECT_EQ(0, v.GetMountedArchvieFileId());
    EXPECT_EQ(0, v.GetIntReserve1());
    EXPECT_EQ(0, v.GetIntReserve2());
    EXPECT_EQ("", v.GetStrReserve1());
    EXPECT_EQ("", v.GetStrReserve2());
}

// The ASSERT ends the test before index 1 is read when the list does not hold exactly two
// snapshots.
void expectSample(SMHPXVolumeInfo& v) {
    EXPECT_EQ(12, v.GetGroupId());
    EXPECT_EQ("g-1", v.GetGuid());
    EXPECT_EQ("ds1", v.GetName());
    EXPECT_EQ("u-7", v.GetSnapUniqueIdentifier());
    EXPECT_EQ(345, v.GetArchiveFileId());
    EXPECT_EQ(678, v.GetJobId());
    EXPECT_EQ(int64_t(1) << 40, v.GetHPXDatastoreType());
    EXPECT_EQ(3, v.GetMountVolumeId());
    EXPECT_EQ(4, v.GetVornelId());
    EXPECT_EQ(5, v.GetCopyId());
    EXPECT_EQ(6, v.GetMountedArchvieFileId());
    EXPECT_EQ(7, v.GetIntReserve1());
    EXPECT_EQ(8, v.GetIntReserve2());
    EXPECT_EQ("r1", v.GetStrReserve1());
    EXPECT_EQ("r2", v.GetStrReserve2());
    ASSERT_EQ(2u, v.GetSnapInfo().size());
    SMHPXSnapInfo& s = v.GetSnapInfo()[1];
    EXPECT_EQ(2, s.GetSnapId());
    EXPECT_EQ("d2", s.GetSnapDevice());
    EXPECT_EQ("src-d2", s.GetSnapSourceDevice());
    EXPECT_EQ("si", s.GetSourceIdentifier());
    EXPECT_EQ("ti", s.GetTargetIdentifier());
    EXPECT_EQ("u", s.GetUniqueIdentifier());
}

}  // namespace

TEST(HPXViews, DefaultsAndEveryAccessor) {
    SMHPXVolumeInfo fresh;
    expectDefault(fresh);
    SMHPXSnapInfo snap;
    EXPECT_EQ(0, snap.GetSnapId());
    EXPECT_EQ("", snap.GetSnapDevice());
    EXPECT_EQ("", snap.GetUniqueIdentifier());

    SMHPXVolumeInfo v = volumeView();
    expectSample(v);
    // init takes a filled view back to the values of a fresh one, snapshot list included.
    v.init();
    expectDefault(v);

    // The record type is used directly through its public fields, and its own init also zeroes
    // GroupId and empties SnapInfo.
    KPHPXVolumeDS record;
    record.GroupId = 3;
    record.SnapInfo.push_back(snapView(1, "d"));
    record.init();
    EXPECT_EQ(0, record.GroupId);
    EXPECT_TRUE(record.SnapInfo.empty());
}

// Negative ids and INT32_MIN round-trip unchanged, and the datastore type keeps a negative value
// of -(2^50), so it holds 64 bits.
TEST(HPXViews, IdFieldsAre32BitsWideOutside) {
    SMHPXVolumeInfo v;
    v.SetArchiveFileId(-5);
    EXPECT_EQ(-5, v.GetArchiveFileId());
    v.SetJobId(-1);
    EXPECT_EQ(-1, v.GetJobId());
    v.SetMountedArchvieFileId(INT32_MIN);
    EXPECT_EQ(INT32_MIN, v.GetMountedArchvieFileId());
    v.SetHPXDatastoreType(-(int64_t(1) << 50));
    EXPECT_EQ(-(int64_t(1) << 50), v.GetHPXDatastoreType());
}

TEST(HPXViews, CopiesAreDeepAndIndependent) {
    SMHPXVolumeInfo a = volumeView();
    // Pushing to b, editing its first snapshot and renaming it leave a untouched, so the snapshot
    // list is copied, not shared.
    SMHPXVolumeInfo b(a);
    b.GetSnapInfo().push_back(snapView(3, "d3"));
    b.GetSnapInfo()[0].SetSnapDevice("changed");
    b.SetName("other");
    expectSample(a);
    EXPECT_EQ("d1", a.GetSnapInfo()[0].GetSnapDevice());

    SMHPXVolumeInfo c;
    // Assignment copies all three of b's snapshots, and a write to c's first one leaves b's id at
    // 1.
    c = b;
    c.GetSnapInfo()[0].SetSnapId(99);
    EXPECT_EQ(1, b.GetSnapInfo()[0].GetSnapId());
    EXPECT_EQ(3u, c.GetSnapInfo().size());

    SMHPXVolumeInfo d;
    d.copy(a);
    expectSample(d);

    // Self-assignment and self-copy through a reference must keep every sample value.
    SMHPXVolumeInfo& self = a;
    a = self;
    a.copy(self);
    expectSample(a);

    a.SetSnapInfo(std::vector<SMHPXSnapInfo>());
    EXPECT_TRUE(a.GetSnapInfo().empty());
    // SetSnapInfo keeps its own copy: setting id 77 in d afterwards leaves a's first id at 1.
    a.SetSnapInfo(d.GetSnapInfo());
    d.GetSnapInfo()[0].SetSnapId(77);
    EXPECT_EQ(1, a.GetSnapInfo()[0].GetSnapId());
    // Handing a view its own list keeps both entries.
    a.SetSnapInfo(a.GetSnapInfo());
    EXPECT_EQ(2u, a.GetSnapInfo().size());
}

TEST(HPXViews, ReleasedViewsRecreateTheirRecord) {
    SMHPXVolumeInfo v = volumeView();
    // A second release is harmless, and getters and setters afterwards act on a new empty record.
    v.release();
    v.release();
    expectDefault(v);  // accessors after release see a fresh record
    v.SetName("again");
    EXPECT_EQ("again", v.GetName());

    SMHPXVolumeInfo source = volumeView();
    SMHPXVolumeInfo target;
    // Assigning into a released view refills it from the source.
    target.release();
    target = source;
    expectSample(target);

    SMHPXVolumeInfo releasedSource = volumeView();
    releasedSource.release();
    // Copying or assigning from a released source gives default values, not an error.
    SMHPXVolumeInfo fromReleased(releasedSource);
    expectDefault(fromReleased);
    target = releasedSource;
    expectDefault(target);

    // The snapshot view follows the same release rules.
    SMHPXSnapInfo s = snapView(4, "d");
    s.release();
    EXPECT_EQ(0, s.GetSnapId());
    SMHPXSnapInfo t(s);
    EXPECT_EQ("", t.GetSnapDevice());
}

TEST(HPXViews, MovedViewsKeepTheirValuesInLists) {
    std::vector<SMHPXVolumeInfo> views;
    // As the vector grows past its capacity, earlier views are relocated, and each must keep its
    // own GroupId.
    for (int i = 0; i < 20; ++i) {
        views.push_back(volumeView());
        views.back().SetGroupId(i);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(i, views[i].GetGroupId());

    // The move constructor takes the values (GroupId 0 here), and the source afterwards reads like
    // a fresh view.
    SMHPXVolumeInfo moved(std::move(views[0]));
    EXPECT_EQ(0, moved.GetGroupId());
    expectDefault(views[0]);  // a moved-from view reads as a fresh one
}
