// Hosts, users, groups, clients, criteria, protocols and endpoints.
#include <gtest/gtest.h>

#include <cstring>

#include "SProvTestSupport.h"

using namespace sprovtest;

TEST(SProvMembers, HostTravelsWithItsErrorText) {
    // Seed 10 gives Number1 11, Number6 16, Status 17 and a reserve built from seed 18. The error
    // code -3 is passed in directly.
    SProvHostInfo host = makeHost(10, -3);
    auto w = zeroed<MM_SProvHostInfo>();
    ASSERT_EQ(0, host.fillXDRStruct(w));
    EXPECT_EQ(11, w.Number1);
    EXPECT_EQ(16, w.Number6);
    EXPECT_EQ(17, w.Status);
    EXPECT_EQ(-3, w.ErrorCode);
    EXPECT_STREQ("host-error-10", w.ErrorString);
    EXPECT_STREQ("reserve-18", w.Reserve.ReserveFieldStr);
    SProvHostInfo back(w);
    EXPECT_EQ(describe(host), describe(back));
    EXPECT_EQ(-3, back.getErrorCode());
    MMMsgSProvWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.ErrorString);
    EXPECT_EQ(nullptr, w.Reserve.ReserveFieldStr);
    MMMsgSProvWrapper::freeXDRStruct(w);
}

TEST(SProvMembers, UserAndClientFillTheSameBytesAsDoCriteriaAndProtocol) {
    SProvUserInfo user = makeUser(3);
    SProvClientInfo client;
    client.Number1 = user.Number1;
    client.Text = user.Text;
    client.Number2 = user.Number2;
    client.Reserve = user.Reserve;
    auto wu = zeroed<MM_SProvUserInfo>();
    auto wc = zeroed<MM_SProvClientInfo>();
    ASSERT_EQ(0, user.fillXDRStruct(wu));
    ASSERT_EQ(0, client.fillXDRStruct(wc));
    // The texts are separate copies; compare them and then the bytes around them.
    EXPECT_STREQ(wu.Text, wc.Text);
    EXPECT_STREQ(wu.Reserve.ReserveFieldStr, wc.Reserve.ReserveFieldStr);
    // Working copies have their text pointers nulled, so memcmp compares only the numbers and the
    // padding, which both fills started from zero.
    MM_SProvUserInfo cu = wu;
    MM_SProvClientInfo cc = wc;
    cu.Text = cc.Text = nullptr;
    cu.Reserve.ReserveFieldStr = cc.Reserve.ReserveFieldStr = nullptr;
    EXPECT_EQ(0, std::memcmp(&cu, &cc, sizeof cu));
    EXPECT_EQ(describe(client), describe(SProvClientInfo(wc)));
    MMMsgSProvWrapper::freeXDRStruct(wu);
    MMMsgSProvWrapper::freeXDRStruct(wc);

    SProvCriteriaInfo criteria;
    criteria.Number1 = 1;
    criteria.Text = "t";
    criteria.Number2 = 2;
    criteria.Number3 = 3;
    SProvProtocolInfo protocol;
    protocol.Number1 = 1;
    protocol.Text = "t";
    protocol.Number2 = 2;
    protocol.Number3 = 3;
    auto wcr = zeroed<MM_SProvCriteriaInfo>();
    auto wpr = zeroed<MM_SProvProtocolInfo>();
    ASSERT_EQ(0, criteria.fillXDRStruct(wcr));
    ASSERT_EQ(0, protocol.fillXDRStruct(wpr));
    EXPECT_STREQ("t", wcr.Text);
    EXPECT_STREQ("t", wpr.Text);
    EXPECT_EQ(3, wcr.Number3);
    EXPECT_EQ(3, wpr.Number3);
    EXPECT_EQ(describe(criteria), describe(SProvCriteriaInfo(wcr)));
    EXPECT_EQ(describe(protocol), describe(SProvProtocolInfo(wpr)));
    MMMsgSProvWrapper::freeXDRStruct(wcr);
    MMMsgSProvWrapper::freeXDRStruct(wpr);
}

TEST(SProvMembers, EndPointTextAfterThreeNumbersAndGapsZero) {
    SProvEndPointInfo e;
    e.Number1 = 1;
    e.Number2 = 2;
    e.Number3 = 3;
    e.Text = "ep";
    e.Number4 = 4;
    e.Number5 = 5;
    e.Number6 = 6;
    auto w = zeroed<MM_SProvEndPointInfo>();
    ASSERT_EQ(0, e.fillXDRStruct(w));
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&w);
    // On the layout this test assumes, the three numbers take bytes 0 to 11 and the text pointer
    // starts at byte 16. Bytes 12 to 15 and 36 to 39 are gaps that must stay zero.
    for (int i : {12, 13, 14, 15, 36, 37, 38, 39}) EXPECT_EQ(0, bytes[i]) << "byte " << i;
    char* text = nullptr;
    // The pointer is copied out with memcpy so that the raw bytes at offset 16 are read as a char*
    // value.
    std::memcpy(&text, bytes + 16, sizeof text);
    EXPECT_STREQ("ep", text);
    EXPECT_EQ(describe(e), describe(SProvEndPointInfo(w)));
    MMMsgSProvWrapper::freeXDRStruct(w);
}

TEST(SProvMembers, GroupListsTravelIndependently) {
    SProvGroupInfo group = makeGroup(4, 2, 0);
    auto w = zeroed<MM_SProvGroupInfo>();
    ASSERT_EQ(0, group.fillXDRStruct(w));
    EXPECT_EQ(2u, w.FirstUserListCount);
    ASSERT_NE(nullptr, w.FirstUserList);
    EXPECT_STREQ("user-40", w.FirstUserList[0].Text);
    EXPECT_STREQ("user-41", w.FirstUserList[1].Text);
    EXPECT_EQ(0u, w.SecondUserListCount);
    // An empty list travels as a count of 0 and a null pointer.
    EXPECT_EQ(nullptr, w.SecondUserList);

    SProvGroupInfo back(w);
    EXPECT_EQ(describe(group), describe(back));
    EXPECT_EQ(2u, back.FirstUserList.size());
    EXPECT_TRUE(back.SecondUserList.empty());
    MMMsgSProvWrapper::freeXDRStruct(w);
    EXPECT_EQ(0u, w.FirstUserListCount);
    EXPECT_EQ(nullptr, w.FirstUserList);
    EXPECT_EQ(nullptr, w.Text);
}

TEST(SProvMembers, GroupAssignedFromWireReplacesItsUsers) {
    SProvGroupInfo source = makeGroup(6, 1, 1);
    auto w = zeroed<MM_SProvGroupInfo>();
    ASSERT_EQ(0, source.fillXDRStruct(w));
    // The target starts with three and four users. After assignment it has one of each, so
    // assignment replaces its lists instead of adding to them.
    SProvGroupInfo target = makeGroup(9, 3, 4);
    target = w;
    EXPECT_EQ(1u, target.FirstUserList.size());
    EXPECT_EQ(1u, target.SecondUserList.size());
    EXPECT_EQ(describe(source), describe(target));
    MMMsgSProvWrapper::freeXDRStruct(w);
}

TEST(SProvMembers, InitEmptiesListsAndKeepsReserveAndCursors) {
    SProvGroupInfo group = makeGroup(2, 2, 2);
    group.FirstUserCursor = group.FirstUserList.begin();
    const auto cursor = group.FirstUserCursor;
    group.init();
    EXPECT_TRUE(group.FirstUserList.empty());
    EXPECT_TRUE(group.SecondUserList.empty());
    EXPECT_EQ("", group.Text);
    EXPECT_EQ(0, group.Number1);
    // makeGroup(2,...) builds its reserve from seed 5, which init leaves unchanged.
    EXPECT_EQ(describe(makeReserve(5)), describe(group.Reserve));
    EXPECT_TRUE(cursor == group.FirstUserCursor);

    // The flat records: every field back to 0 / empty except the reserve block.
    SProvHostInfo host = makeHost(1, 2);
    host.init();
    SProvHostInfo expectedHost;
    // makeHost(1,2) builds its reserve from seed 9, and makeUser(1) below builds its reserve from
    // seed 4.
    expectedHost.Reserve = makeReserve(9);
    EXPECT_EQ(describe(expectedHost), describe(host));
    SProvUserInfo user = makeUser(1);
    user.init();
    SProvUserInfo expectedUser;
    expectedUser.Reserve = makeReserve(4);
    EXPECT_EQ(describe(expectedUser), describe(user));
}

TEST(SProvMembers, CopiedGroupHasUsersButNoCursors) {
    SProvGroupInfo group = makeGroup(1, 2, 1);
    group.FirstUserCursor = group.FirstUserList.begin();
    SProvGroupInfo copy(group);
    EXPECT_EQ(describe(group), describe(copy));
    EXPECT_TRUE(copy.FirstUserCursor == std::list<SProvUserInfo>::iterator());
    // The copy is deep.
    copy.FirstUserList.front().Text = "changed";
    // The first user of makeGroup(1,...) has seed 10, so the original must still read "user-10".
    EXPECT_EQ("user-10", group.FirstUserList.front().Text);

    // An assigned group keeps its own cursors.
    SProvGroupInfo assigned = makeGroup(3, 1, 0);
    assigned.SecondUserCursor = assigned.SecondUserList.end();
    const auto own = assigned.SecondUserCursor;
    // Assignment copies the users but not the cursors, so the target keeps the cursor position it
    // had before.
    assigned = group;
    EXPECT_TRUE(own == assigned.SecondUserCursor);
    EXPECT_EQ(describe(group), describe(assigned));
}

TEST(SProvMembers, FailedFillsReleaseCleanly) {
    // Only the failed-fill rules inside the sweep are checked here; the allocation count it
    // returns is not.
    sweepAllocationFailures<SProvGroupInfo, MM_SProvGroupInfo>(makeGroup(1, 2, 2));
    sweepAllocationFailures<SProvHostInfo, MM_SProvHostInfo>(makeHost(1, 1));
    SProvEndPointInfo e;
    e.Text = "x";
    e.Reserve = makeReserve(1);
    // The endpoint has two texts, its own and the reserve's, so it needs two allocations.
    EXPECT_EQ(2, (sweepAllocationFailures<SProvEndPointInfo, MM_SProvEndPointInfo>(e)));
}

// A peer may send a count without an array: it reads as an empty list and the
// release drops the count without touching anything.
TEST(SProvMembers, CountWithoutArrayReadsAsEmpty) {
    auto w = zeroed<MM_SProvGroupInfo>();
    // A count of 5 with a null array must read as an empty list and be cleared by the release.
    w.FirstUserListCount = 5;
    w.SecondUserListCount = 0;
    w.SecondUserList = nullptr;
    SProvGroupInfo g(w);
    EXPECT_TRUE(g.FirstUserList.empty());
    MMMsgSProvWrapper::freeXDRStruct(w);
    EXPECT_EQ(0u, w.FirstUserListCount);
}
