// Reserve, common and parameter blocks: wire layout, life cycle, failures.
#include <gtest/gtest.h>

#include <cstring>

#include "SProvTestSupport.h"
#include "snapmodel/sprov/SProvCommon.h"

using namespace sprovtest;

TEST(SProvBlocks, ReserveRoundTripAndEmptyText) {
    // Seed 5 gives ReserveField2 = 10000000005 and the text "reserve-5", the values checked below.
    SProvReserve r = makeReserve(5);
    auto w = zeroed<MM_SProvReserve>();
    ASSERT_EQ(0, r.fillXDRStruct(w));
    EXPECT_EQ(5, w.ReserveField1);
    EXPECT_EQ(10000000005LL, w.ReserveField2);
    EXPECT_STREQ("reserve-5", w.ReserveFieldStr);
    EXPECT_EQ(describe(r), describe(SProvReserve(w)));

    // An empty text travels as a null pointer; the second fill frees the first.
    r.ReserveFieldStr.clear();
    ASSERT_EQ(0, r.fillXDRStruct(w));
    EXPECT_EQ(nullptr, w.ReserveFieldStr);

    // A null pointer reads as empty, also over a text the record held.
    SProvReserve target = makeReserve(9);
    target = w;
    EXPECT_EQ("", target.ReserveFieldStr);
    EXPECT_EQ(5, target.ReserveField1);

    // The pointer is already null after the empty-text fill. The fill of "again" then allocates,
    // and the two releases show that a released text is nulled and that releasing again is
    // harmless.
    w.ReserveFieldStr = nullptr;
    r.ReserveFieldStr = "again";
    ASSERT_EQ(0, r.fillXDRStruct(w));
    MMMsgSProvWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.ReserveFieldStr);
    MMMsgSProvWrapper::freeXDRStruct(w);
}

TEST(SProvBlocks, CommonBlockLayoutAndInitKeepsReserve) {
    SProvCommonInfo c = makeParam().Common;
    auto w = zeroed<MM_SProvCommonInfo>();
    // The common block owns two texts: its own Text and the one in its reserve block.
    ASSERT_EQ(0, c.fillXDRStruct(w));
    EXPECT_STREQ("common-text", w.Text);
    EXPECT_EQ(-(1LL << 35), w.Number64);
    EXPECT_EQ(0x41, w.Flags);
    EXPECT_STREQ("reserve-24", w.Reserve.ReserveFieldStr);
    SProvCommonInfo back(w);
    EXPECT_EQ(describe(c), describe(back));
    EXPECT_EQ(0x41, back.getFlags());
    MMMsgSProvWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.Text);
    EXPECT_EQ(nullptr, w.Reserve.ReserveFieldStr);

    // init resets the common block's own fields, but its reserve block still holds the seed-24
    // values afterwards.
    back.init();
    EXPECT_EQ("", back.Text);
    EXPECT_EQ(0, back.Number64);
    EXPECT_EQ(0, back.Flags);
    EXPECT_EQ(describe(makeReserve(24)), describe(back.Reserve));
}

TEST(SProvBlocks, ParamInitResetsOwnReserveButNotCommonsReserve) {
    SProvParamInfo p = makeParam();
    p.init();
    SProvParamInfo fresh;
    // The expected record is a default one except for Common.Reserve, because the common block's
    // init keeps that reserve while the parameter block's init resets its own reserve.
    fresh.Common.Reserve = makeReserve(24);
    EXPECT_EQ(describe(fresh), describe(p));
    EXPECT_EQ(0, p.Common.Flags);
    EXPECT_EQ("", p.Reserve.ReserveFieldStr);
}

TEST(SProvBlocks, ParamReservedSlotIsWrittenZeroAndNeverRead) {
    SProvParamInfo p = makeParam();
    auto w = zeroed<MM_SProvParamInfo>();
    // A nonzero value placed beforehand shows that the fill overwrites the slot with 0 rather than
    // leaving it untouched.
    w.ReservedSlot = 77;
    ASSERT_EQ(0, p.fillXDRStruct(w));
    EXPECT_EQ(0, w.ReservedSlot);
    EXPECT_EQ(42, w.ClientId);
    EXPECT_EQ(3, w.Operation);
    EXPECT_EQ(11, w.Number11);
    EXPECT_STREQ("common-text", w.Common.Text);

    // A value of -1 set before the read shows that the wire constructor ignores the slot, since
    // the rebuilt record still matches.
    w.ReservedSlot = -1;
    SProvParamInfo back(w);
    EXPECT_EQ(describe(p), describe(back));
    EXPECT_EQ(42, back.getClientId());
    EXPECT_EQ(3, back.getOperation());
    MMMsgSProvWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.Common.Text);
    EXPECT_EQ(nullptr, w.Common.Reserve.ReserveFieldStr);
    EXPECT_EQ(nullptr, w.Reserve.ReserveFieldStr);
}

TEST(SProvBlocks, GetSProvCommonIsAnIndependentCopy) {
    SProvParamInfo p = makeParam();
    SProvCommonInfo copy = p.getSProvCommon();
    copy.Flags = 9;
    copy.Text = "changed";
    EXPECT_EQ(0x41, p.Common.Flags);
    EXPECT_EQ("common-text", p.Common.Text);
}

namespace {

template <class Rec>
void expectSelfAssignmentKeeps(Rec rec) {
    const std::string before = describe(rec);
    // Assigning through a reference performs a self-assignment without writing rec = rec directly.
    Rec& alias = rec;
    rec = alias;
    EXPECT_EQ(before, describe(rec));
}

}  // namespace

// The records whose assignment starts with init must not wipe themselves.
TEST(SProvBlocks, SelfAssignmentLeavesRecordsUnchanged) {
    expectSelfAssignmentKeeps(makeParam());
    expectSelfAssignmentKeeps(makeGroup(1, 2, 2));
    expectSelfAssignmentKeeps(makeVolume(1, 2));
    expectSelfAssignmentKeeps(makePool(1));
    expectSelfAssignmentKeeps(makeArray(1));
    expectSelfAssignmentKeeps(makeFamily(1));
    expectSelfAssignmentKeeps(makeRequest());
}

// A nested block that cannot store its text makes the enclosing fill fail
// (instead of reporting a lost field as success), and what was written is
// released completely.
TEST(SProvBlocks, ParamFillFailsWhenCommonTextCannotBeStored) {
    SProvParamInfo p = makeParam();
    auto w = zeroed<MM_SProvParamInfo>();
    {
        // A limit of 0 fails the first allocation, which is the common block's text.
        snapmodel::wire::faults::FailAllocationsAfter guard(0);
        EXPECT_EQ(-1, p.fillXDRStruct(w));
    }
    EXPECT_EQ(42, w.ClientId);  // written before the failure
    EXPECT_EQ(nullptr, w.Common.Text);
    MMMsgSProvWrapper::freeXDRStruct(w);

    // The parameter block needs three allocations: Common.Text, the common block's reserve text
    // and its own reserve text. The common block needs two and a reserve block needs one.
    EXPECT_EQ(3, (sweepAllocationFailures<SProvParamInfo, MM_SProvParamInfo>(p)));
    EXPECT_EQ(2, (sweepAllocationFailures<SProvCommonInfo, MM_SProvCommonInfo>(p.Common)));
    EXPECT_EQ(1, (sweepAllocationFailures<SProvReserve, MM_SProvReserve>(p.Reserve)));
}
