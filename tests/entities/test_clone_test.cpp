/*
 * Checks KPTestCloneInfo and KPTestCloneImpl. The dump is a main line plus nested Status and
 * ExtendedFields sections, and fill drives every field to edge values. Reserve fields live in the
 * signed 32-bit extended map. resetStatusAndError clears only the status part. Copies are deep at
 * every level, including the plain KPTestCloneDS record. A released clone ignores setters until
 * init.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/LogCapture.h"
#include "snapmodel/entities/KPTestCloneInfo.h"

namespace {

using snapmodel_test::LogCapture;

// This is the dump of a fresh clone with true. Every number is 0 and every text is empty.
const std::string kDefaultNested =
    "TestClone >>> Id-[0] OpJobId-[0] SourceClientId-[0] SourceInstanceId-[0] "
    "SourceSubClientId-[0] TargetClientId-[0] TargetInstanceId-[0] TargetSubClientId-[0] "
    "ParentJobId-[0] SrcEntityType-[0] SourceEntityName-[] TgtEntityType-[0] TargetEntityName-[] "
    "CreateTime-[0] DeleteTime-[0] ModifyTime-[0] LastAlertTime-[0] OpStatus-[0] ReasonCode-[0] "
    "StatusMsg-[] ParentId-[0] Flags-[0] UserId-[0] \n"
    "Status >>> StatusCode-[0] ErrorCode-[0] ErrorString-[] \n"
    "ExtendedFields >>>\n";

// Sets every main field, many to edge values. OpJobId gets 9000000000, beyond 32 bits. Two
// unsigned fields get 4294967295. Several fields get negatives. Flags gets all bits set.
void fill(KPTestCloneInfo& t) {
    t.setUserId(5);
    t.setId(-2);
    t.setOpJobId(9000000000L);
    t.setSourceClientId(4294967295u);
    t.setSourceInstanceId(2);
    t.setSourceSubClientId(3);
    t.setTargetClientId(4);
    t.setTargetInstanceId(5);
    t.setTargetSubClientId(6);
    t.setParentJobId(7);
    t.setSrcEntityType(-1);
    t.setSourceEntityName("src");
    t.setTgtEntityType(8);
    t.setTargetEntityName("tgt");
    t.setCreateTime(4294967295u);
    t.setDeleteTime(10);
    t.setModifyTime(11);
    t.setLastAlertTime(12);
    t.setOpStatus(13);
    t.setReasonCode(14);
    t.setStatusMsg("msg");
    t.setParentId(-15);
    t.setFlags(~0UL);
}

TEST(TestCloneEntity, DumpOfNewAndFilledClone) {
    KPTestCloneInfo t;
    std::string out = "old";
    t.dump(out, true);
    EXPECT_EQ(kDefaultNested, out);
    // dump with false yields the same text plus one trailing newline.
    t.dump(out, false);
    EXPECT_EQ(kDefaultNested + "\n", out);

    fill(t);
    t.setErrorCode(-3);
    t.setReserveField2(7);
    // Flags prints as 18446744073709551615, which is all 64 bits set. ErrorCode shows -3 while
    // StatusCode stays 0. The only extended entry is the one reserve field that was set.
    t.dump(out, true);
    EXPECT_EQ(
        "TestClone >>> Id-[-2] OpJobId-[9000000000] SourceClientId-[4294967295] "
        "SourceInstanceId-[2] SourceSubClientId-[3] TargetClientId-[4] TargetInstanceId-[5] "
        "TargetSubClientId-[6] ParentJobId-[7] SrcEntityType-[-1] SourceEntityName-[src] "
        "TgtEntityType-[8] TargetEntityName-[tgt] CreateTime-[4294967295] DeleteTime-[10] "
        "ModifyTime-[11] LastAlertTime-[12] OpStatus-[13] ReasonCode-[14] StatusMsg-[msg] "
        "ParentId-[-15] Flags-[18446744073709551615] UserId-[5] \n"
        "Status >>> StatusCode-[0] ErrorCode-[-3] ErrorString-[] \n"
        "ExtendedFields >>>\n"
        "    ExtdFields-I32 >>> CMMN_RESERVE_FIELD2-[7] \n",
        out);
}

TEST(TestCloneEntity, ReserveFieldsLiveInTheSigned32Map) {
    KPTestCloneImpl t;
    EXPECT_EQ(0, t.getReserveField1());
    EXPECT_EQ("", t.getReserveFieldStr());
    t.setReserveField2(7);
    EXPECT_EQ(7, t.getReserveField2());
    // Reserve field 2 is stored under the key CMMN_RESERVE_FIELD2 in Int32Fields.
    EXPECT_EQ(7, t.getExtdFieldsObj().Int32Fields.at("CMMN_RESERVE_FIELD2"));

    KPExtendedFieldsDS f;
    f.setExtendedFieldInt64("CMMN_RESERVE_FIELD3", 4L);
    // The whole extended object is replaced. Field 2 is therefore gone. Field 3 reads 0 because it
    // sits only in the 64-bit map, which the getter does not read.
    t.setExtdFieldsObj(f);
    EXPECT_EQ(0, t.getReserveField3());
    EXPECT_EQ(0, t.getReserveField2());
}

TEST(TestCloneEntity, ResetStatusAndErrorKeepsOtherFields) {
    KPTestCloneImpl t;
    t.setId(4);
    t.setSourceEntityName("n");
    t.setReserveField1(3);
    KPStatusDS s;
    s.StatusCode = 1;
    s.ErrorCode = 2;
    s.ErrorString = "e";
    t.setStatusObj(s);
    EXPECT_EQ("e", t.getErrorString());
    // This clears status code, error code and error string. The id, the source entity name and
    // reserve field 1 stay as set.
    t.resetStatusAndError();
    EXPECT_EQ(0u, t.getStatusCode());
    EXPECT_EQ(0, t.getErrorCode());
    EXPECT_EQ("", t.getStatusObj().ErrorString);
    EXPECT_EQ(4, t.getId());
    EXPECT_EQ("n", t.getSourceEntityName());
    EXPECT_EQ(3, t.getReserveField1());
}

TEST(TestCloneEntity, CopiesAreDeepOnEveryLevel) {
    KPTestCloneInfo src;
    fill(src);
    src.setStatusCode(4);
    src.setErrorString("err");
    src.setReserveFieldStr("r");
    KPTestCloneInfo copied(src);
    KPTestCloneInfo assigned;
    assigned = src;
    std::string ds, dc, da;
    src.dump(ds, false);
    copied.dump(dc, false);
    assigned.dump(da, false);
    // Equal full dumps show that every field, including nested status and extended texts, was
    // copied.
    EXPECT_EQ(ds, dc);
    EXPECT_EQ(ds, da);
    // Changing a copy's nested status or extended string must leave src unchanged.
    copied.setErrorString("x");
    assigned.setReserveFieldStr("y");
    EXPECT_EQ("err", src.getErrorString());
    EXPECT_EQ("r", src.getReserveFieldStr());

    KPTestCloneDS rec;
    rec.StatusMsg = "m";
    rec.Status.ErrorCode = 5;
    KPTestCloneDS recCopy;
    // Assigning the plain record copies its nested Status, and later changes to the copy stay out
    // of the source.
    recCopy = rec;
    recCopy.StatusMsg = "z";
    EXPECT_EQ(5, recCopy.Status.ErrorCode);
    EXPECT_EQ("m", rec.StatusMsg);

    // reset(0) brings the whole dump back to the default text.
    src.reset(0);
    src.dump(ds, true);
    EXPECT_EQ(kDefaultNested, ds);
}

TEST(TestCloneEntity, SelfCopyAndReleasedClone) {
    KPTestCloneInfo t;
    fill(t);
    std::string before, after;
    t.dump(before, true);
    KPTestCloneInfo& alias = t;
    // Both self-assignment and copy from itself must leave the dump unchanged.
    t = alias;
    t.copy(t, 0);
    t.dump(after, true);
    EXPECT_EQ(before, after);

    // A second release is allowed. After release, setters have no effect (setId(3) reads 0) and
    // the dump shows defaults.
    t.release();
    t.release();
    t.setId(3);
    EXPECT_EQ(0, t.getId());
    t.dump(after, true);
    EXPECT_EQ(kDefaultNested, after);
    // A clone copied from a released one works normally. init(true, 0) makes the released clone
    // usable again.
    KPTestCloneInfo fromReleased(t);
    fromReleased.setId(3);
    EXPECT_EQ(3, fromReleased.getId());
    t.init(true, 0);
    t.setId(6);
    EXPECT_EQ(6, t.getId());
}

TEST(TestCloneEntity, DebugLogDumpOnLogicClass) {
    KPTestCloneImpl t;
    // The message holds a format directive. The log line is compared with the plain dump, and it
    // is written under module EngineInfo at level 0.
    t.setStatusMsg("50%d");
    LogCapture log;
    t.dump(false);
    EXPECT_TRUE(log.lines.empty());
    t.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("EngineInfo", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    std::string expected;
    t.dump(expected, false);
    EXPECT_EQ(expected, log.lines[0].text);
}

}  // namespace
