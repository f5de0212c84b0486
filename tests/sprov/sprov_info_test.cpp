// The provisioning request: whole-tree round trip, texts, counts, release.
#include <gtest/gtest.h>

#include <cstring>

#include "SProvTestSupport.h"

using namespace sprovtest;

TEST(SProvRequest, DefaultRequestFillsAnAllZeroStructure) {
    // A default request has no texts and no list entries, so the fill allocates nothing and writes
    // no nonzero byte.
    SProvInfo request;
    MM_SProvInfo w = zeroed<MM_SProvInfo>();
    ASSERT_EQ(0, request.fillXDRStruct(w));
    EXPECT_TRUE(allZero(w));
}

TEST(SProvRequest, WholeRequestRoundTrip) {
    SProvInfo request = makeRequest();
    MM_SProvInfo w = zeroed<MM_SProvInfo>();
    ASSERT_EQ(0, request.fillXDRStruct(w));

    EXPECT_EQ(7, w.Status);
    EXPECT_EQ(60218, w.ErrorCode);
    EXPECT_STREQ("request-error", w.ErrorString);
    EXPECT_EQ(42, w.Param.ClientId);
    EXPECT_STREQ("common-text", w.Param.Common.Text);
    EXPECT_STREQ("reserve-26", w.Reserve.ReserveFieldStr);
    // Group 0 comes from makeGroup(1,2,1) and has two first-list users. Group 1 comes from
    // makeGroup(2,0,2) and has two second-list users, which is what the next two checks read.
    ASSERT_EQ(2u, w.GroupListCount);
    EXPECT_EQ(2u, w.GroupList[0].FirstUserListCount);
    EXPECT_EQ(2u, w.GroupList[1].SecondUserListCount);
    EXPECT_EQ(1u, w.ClientListCount);
    EXPECT_EQ(3u, w.HostListCount);
    EXPECT_EQ(1u, w.CriteriaListCount);
    EXPECT_EQ(1u, w.ProtocolListCount);
    EXPECT_EQ(1u, w.EndPointListCount);
    EXPECT_EQ(1u, w.ArrayFamilyListCount);
    ASSERT_EQ(3u, w.LUNListCount);
    EXPECT_EQ(1, w.LUNList[0].LUNId);
    EXPECT_EQ(3, w.LUNList[2].LUNId);

    SProvInfo back(w);
    EXPECT_EQ(describe(request), describe(back));
    EXPECT_EQ(2u, back.GroupList.size());
    EXPECT_EQ(3u, back.LUNList.size());

    // Filling again over the filled structure frees the first content.
    ASSERT_EQ(0, back.fillXDRStruct(w));
    EXPECT_EQ(describe(request), describe(SProvInfo(w)));

    MMMsgSProvWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.ErrorString);
    EXPECT_EQ(nullptr, w.Param.Common.Text);
    EXPECT_EQ(nullptr, w.Param.Common.Reserve.ReserveFieldStr);
    EXPECT_EQ(nullptr, w.Param.Reserve.ReserveFieldStr);
    EXPECT_EQ(nullptr, w.Reserve.ReserveFieldStr);
    // Each entry pairs a list count with its array pointer. After the release every count must be
    // 0 and every pointer null.
    const std::pair<uint32_t, const void*> lists[] = {
        {w.GroupListCount, w.GroupList},       {w.ClientListCount, w.ClientList},
        {w.HostListCount, w.HostList},         {w.CriteriaListCount, w.CriteriaList},
        {w.ProtocolListCount, w.ProtocolList}, {w.EndPointListCount, w.EndPointList},
        {w.ArrayFamilyListCount, w.ArrayFamilyList}, {w.LUNListCount, w.LUNList},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(0u, list.first);
        EXPECT_EQ(nullptr, list.second);
    }
    // A second release of an already released structure must also succeed.
    MMMsgSProvWrapper::freeXDRStruct(w);
}

TEST(SProvRequest, FailedFillsAtEveryAllocationReleaseCleanly) {
    const long needed = sweepAllocationFailures<SProvInfo, MM_SProvInfo>(makeRequest());
    // The populated request, with its nested family tree, must need more than 100 allocations, so
    // the sweep covers a failure at each of them.
    EXPECT_GT(needed, 100);
}

// The parameter block and the reserve block come last in the fill: a text of
// theirs that cannot be stored still fails the request.
TEST(SProvRequest, NestedBlockFailureIsReported) {
    SProvInfo request;
    // This is the only text in the request, so with a limit of 0 the only allocation that fails is
    // the one inside the parameter block.
    request.Param.Common.Text = "only text of the request";
    MM_SProvInfo w = zeroed<MM_SProvInfo>();
    {
        snapmodel::wire::faults::FailAllocationsAfter guard(0);
        EXPECT_EQ(-1, request.fillXDRStruct(w));
    }
    // The structure is released before being reused for the next fill, since a fill expects a
    // released or zeroed structure.
    MMMsgSProvWrapper::freeXDRStruct(w);

    SProvInfo withReserve;
    withReserve.Reserve.ReserveFieldStr = "reserve only";
    {
        snapmodel::wire::faults::FailAllocationsAfter guard(0);
        EXPECT_EQ(-1, withReserve.fillXDRStruct(w));
    }
    MMMsgSProvWrapper::freeXDRStruct(w);
}

TEST(SProvRequest, CopyHasSameValuesButUnsetCursors) {
    SProvInfo request = makeRequest();
    std::string ignored;
    // This call moves the request's LUN cursor, so the copy below shows that a copy does not take
    // over the cursor position.
    request.getSProvInfoStr(ignored);
    SProvInfo copy(request);
    EXPECT_EQ(describe(request), describe(copy));
    EXPECT_TRUE(copy.LUNCursor == std::list<SProvLUNInfo>::iterator());
    std::string line;
    // The copy's summary line still lists ids 1 to 3, which shows the LUNs themselves were copied.
    EXPECT_EQ(" [L-3: 1 2 3]", copy.getSProvInfoStr(line));

    // Deep: the copy's tree is its own.
    copy.ArrayFamilyList.front().ArrayList.front().StoragePoolList.front().Number1 = -1;
    EXPECT_NE(describe(request), describe(copy));

    // init keeps the cursors and the reserve block inside the common block
    // (the common block's own init leaves it), and empties everything else.
    SProvInfo assigned = makeRequest();
    assigned.getSProvInfoStr(line);
    // The cursor is saved after the summary call has moved it, so init can be shown to leave it in
    // place.
    const auto cursor = assigned.LUNCursor;
    assigned.init();
    EXPECT_TRUE(cursor == assigned.LUNCursor);
    SProvInfo expected;
    expected.Param.Common.Reserve = makeReserve(24);
    // Only the reserve block inside the common block keeps its seed-24 values; every other field
    // and list goes back to its default.
    EXPECT_EQ(describe(expected), describe(assigned));
}

TEST(SProvRequest, OperationText) {
    const std::pair<int, const char*> cases[] = {
        {0, "0: Get"},    {1, "1: Create"},    {2, "2: Delete"}, {3, "3: Map"},
        {4, "4: Unmap"}, {-1, "-1: Unknown"}, {7, "7: Unknown"},
    };
    for (const auto& c : cases) {
        SProvInfo request;
        request.Param.Operation = c.first;
        // The output string starts with old content, so the check also shows that the result
        // replaces it rather than being appended.
        std::string out = "old content";
        EXPECT_EQ(c.second, request.getSProvOpTypeStr(out));
        EXPECT_EQ(c.second, out);
    }
}

TEST(SProvRequest, RequestSummaryLine) {
    SProvInfo request = makeRequest();
    std::string out = "old content";
    const std::string expected =
        "OpType[3: Map] ClientId[42] Flags[65] Status[7] Error[60218] ErrStr[request-error]";
    // Flags[65] is the common block's 0x41 in decimal. The second argument, 99 here and 0 below,
    // changes nothing in the line.
    EXPECT_EQ(expected, request.getReqeustInfoStr(out, 99));
    EXPECT_EQ(expected, out);
    EXPECT_EQ(65, request.getFlags());

    SProvInfo empty;
    EXPECT_EQ("OpType[0: Get] ClientId[0] Flags[0] Status[0] Error[0] ErrStr[]", empty.getReqeustInfoStr(out, 0));

    // The error text is not limited and is taken as text, not as a format.
    SProvInfo longError;
    longError.ErrorString = std::string(70000, 'e') + "%s";
    const std::string line = longError.getReqeustInfoStr(out, 0);
    EXPECT_EQ("OpType[0: Get] ClientId[0] Flags[0] Status[0] Error[0] ErrStr[" + longError.ErrorString + "]", line);
}

TEST(SProvRequest, LUNSummaryListsAtMostFiveAndLeavesTheCursor) {
    struct Case {
        int luns;
        const char* line;
        int cursorId;  // 0: at the end
    };
    // With five or more LUNs the summary lists only the first five and the cursor stops on the
    // fifth. With fewer, every id is listed and the cursor ends at the list end.
    const Case cases[] = {
        {0, " [L-0:]", 0},
        {4, " [L-4: 1 2 3 4]", 0},
        {5, " [L-5: 1 2 3 4 5]", 5},
        {7, " [L-7: 1 2 3 4 5]", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.luns);
        SProvInfo request;
        for (int id = 1; id <= c.luns; ++id) request.LUNList.push_back(makeLUN(id));
        std::string out = "old";
        EXPECT_EQ(c.line, request.getSProvInfoStr(out));
        EXPECT_EQ(c.line, out);
        if (c.cursorId == 0) {
            EXPECT_TRUE(request.LUNCursor == request.lunListEnd());
        } else {
            ASSERT_TRUE(request.LUNCursor != request.lunListEnd());
            EXPECT_EQ(c.cursorId, request.LUNCursor->getLUNId());
        }
    }
    SProvInfo negative;
    negative.LUNList.push_back(makeLUN(-4));
    std::string out;
    // A negative LUN id is printed with its sign.
    EXPECT_EQ(" [L-1: -4]", negative.getSProvInfoStr(out));
}

TEST(SProvRequest, ListBoundsAndErrorCounts) {
    SProvInfo request = makeRequest();
    EXPECT_EQ(1, request.lunListBegin()->getLUNId());
    EXPECT_EQ(3, std::distance(request.lunListBegin(), request.lunListEnd()));
    // LUNs 1 and 3 carry error 1; hosts carry 0, -5 and 12.
    EXPECT_EQ(2, request.numOfLUNWithError());
    EXPECT_EQ(2, request.numOfHostWithError());

    // Only the flat list counts, not the LUNs inside the families.
    request.LUNList.clear();
    EXPECT_EQ(0, request.numOfLUNWithError());
    EXPECT_TRUE(request.lunListBegin() == request.lunListEnd());
}

TEST(SProvRequest, PeerCountsWithoutArraysReadAsEmpty) {
    MM_SProvInfo w = zeroed<MM_SProvInfo>();
    // The counts are set while the array pointers stay null, as a peer might send them.
    w.GroupListCount = 2;
    w.HostListCount = 1;
    w.LUNListCount = 9;
    SProvInfo request(w);
    EXPECT_TRUE(request.GroupList.empty());
    EXPECT_TRUE(request.HostList.empty());
    EXPECT_TRUE(request.LUNList.empty());
    MMMsgSProvWrapper::freeXDRStruct(w);
    // The release also drops the counts, so the structure ends up entirely zero again.
    EXPECT_TRUE(allZero(w));
}
