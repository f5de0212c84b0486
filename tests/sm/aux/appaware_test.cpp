/*
 * Covers three records against their wire structures: the application-aware snapshot with its int
 * list, the replication config that packs three SIDs into one reserved string using the "|::|"
 * separator, and the pre/post command request. Each section fills structures with fillXDRStruct,
 * reads them back through the wire constructor or assignment, and frees them with freeXDRStruct or
 * freeXDRReservedStr, checking that a release nulls its pointers and can be repeated. The SID
 * cases sit in tables that give what goes on the wire and what comes back. Every record is also
 * run through expectEveryAllocationFailureReported.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "AuxTestSupport.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMAppAware.h"

using aux_test::expectEveryAllocationFailureReported;
using aux_test::str;
using aux_test::zeroedWire;

// ---- application-aware snapshot --------------------------------------------

TEST(AppAwareSnap, RoundTripOverTable) {
    // The lists are empty, then holding a duplicate and a negative, then holding both int
    // extremes.
    const std::vector<std::vector<int>> lists = {{}, {5, -1, 5}, {INT_MIN, INT_MAX}};
    for (const auto& list : lists) {
        SMAppAwareSnapInfo a;
        a.AppAwareIntList = list;
        a.AppAwareValue1 = -3;
        a.AppAwareValue2 = 4;
        a.AppAwareValue64 = INT64_MIN;
        // The text is empty exactly when the list is, so both null cases on the wire come from the
        // same row.
        a.AppAwareText = list.empty() ? "" : "text";
        auto w = zeroedWire<MM_SMAppAwareSnapInfo>();
        ASSERT_EQ(0, a.fillXDRStruct(*w));
        ASSERT_EQ(0, a.fillXDRStruct(*w));
        EXPECT_EQ(list.size(), w->AppAwareIntList.AppAwareIntList_len);
        // An empty list goes out as count 0 with a null array, and an empty text as null.
        EXPECT_EQ(list.empty(), w->AppAwareIntList.AppAwareIntList_val == nullptr);
        EXPECT_EQ(list.empty(), w->AppAwareText == nullptr);
        EXPECT_EQ(-3, w->AppAwareValue1);
        EXPECT_EQ(4, w->AppAwareValue2);

        SMAppAwareSnapInfo back(*w);
        EXPECT_EQ(list, back.AppAwareIntList);
        EXPECT_EQ(a.AppAwareText, back.AppAwareText);
        EXPECT_EQ(-3, back.AppAwareValue1);
        EXPECT_EQ(4, back.AppAwareValue2);
        EXPECT_EQ(INT64_MIN, back.AppAwareValue64);

        SMAppAwareSnapInfo assigned;
        assigned.AppAwareIntList = {9, 9, 9, 9};
        assigned = *w;  // starts from init: the old list is gone
        EXPECT_EQ(list, assigned.AppAwareIntList);

        // Releasing twice shows that the first release resets count and pointers, leaving the
        // second nothing to free.
        MMMsgSnapWrapper::freeXDRStruct(*w);
        MMMsgSnapWrapper::freeXDRStruct(*w);
        EXPECT_EQ(0u, w->AppAwareIntList.AppAwareIntList_len);
        EXPECT_EQ(nullptr, w->AppAwareIntList.AppAwareIntList_val);
        EXPECT_EQ(nullptr, w->AppAwareText);
    }
}

TEST(AppAwareSnap, FailuresReportedAndFreeIntArray) {
    SMAppAwareSnapInfo a;
    a.AppAwareIntList = {1, 2};
    a.AppAwareText = "t";
    expectEveryAllocationFailureReported<MM_SMAppAwareSnapInfo>(
        [&a](MM_SMAppAwareSnapInfo& w) { return a.fillXDRStruct(w); },
        [](MM_SMAppAwareSnapInfo& w) { MMMsgSnapWrapper::freeXDRStruct(w); });

    // freeIntArray takes the caller's pointer as a variable and nulls it. A null pointer stays
    // null.
    int* none = nullptr;
    MMMsgSnapWrapper::freeIntArray(none);
    EXPECT_EQ(nullptr, none);
    int* some = snapmodel::wire::newArray<int>(3);
    MMMsgSnapWrapper::freeIntArray(some);
    EXPECT_EQ(nullptr, some);

    // A count without its array reads as an empty list.
    auto w = zeroedWire<MM_SMAppAwareSnapInfo>();
    w->AppAwareIntList.AppAwareIntList_len = 7;
    EXPECT_TRUE(SMAppAwareSnapInfo(*w).AppAwareIntList.empty());
}

// ---- application replication configuration --------------------------------

namespace {

// One SID packing case: the four texts set on the record, the expected wire ReserveFieldStr, and
// the four texts expected after reading it back.
struct SidCase {
    const char* name;
    const char* reserveFieldStr;
    const char* extRelationSID;
    const char* nodeSID;
    const char* dataSetSID;
    const char* wire;  // nullptr: no reserved string
    // After the round trip:
    const char* backReserve;
    const char* backExt;
    const char* backNode;
    const char* backDataSet;
};

// Once any SID is set, the wire string becomes ext|::|node|::|dataSet and the reserve text is
// dropped. So "abc" with NodeSID "sid7" sends "|::|sid7|::|" and reads back only NodeSID. With no
// SID set, the reserve text goes out as it is, and an empty one as null.
const SidCase kSidCases[] = {
    {"reserve text only", "abc", "", "", "", "abc", "abc", "", "", ""},
    {"nothing set", "", "", "", "", nullptr, "", "", "", ""},
    {"node SID only", "abc", "", "sid7", "", "|::|sid7|::|", "", "", "sid7", ""},
    {"all SIDs", "", "e", "n", "d", "e|::|n|::|d", "", "e", "n", "d"},
    // Kept on purpose, since peers rely on the packing: a reserve text
    // holding the separator comes back as SIDs.
    {"reserve text with separator", "x|::|y", "", "", "", "x|::|y", "", "x", "y", ""},
};

// AppId is 2^63 + 5, which dumps as 9223372036854775813 and checks that the unsigned 64-bit value
// keeps its top bit. The empty DataSetName is expected as null on the wire.
SMAppReplConfigInfo config() {
    SMAppReplConfigInfo c;
    c.AppId = (1ULL << 63) + 5;
    c.ArchGroupCopyId = 2;
    c.ControlHostId = 3;
    c.RelationId = -4;
    c.ExtRelationId = 5;
    c.ExtRelationName = "rel";
    c.NodeId = 6;
    c.DataSetId = 7;
    c.DataSetName = "";
    c.Flags = 7;
    c.ReserveField1 = 8;
    c.ReserveField2 = 9;
    c.ReserveField3 = 10;
    c.ReserveField4 = 11;
    c.AppReplExtraValue = -12;
    c.AppReplExtraText = "extra";
    return c;
}

}  // namespace

TEST(AppReplConfig, SidPackingOverTable) {
    for (const SidCase& t : kSidCases) {
        SCOPED_TRACE(t.name);
        SMAppReplConfigInfo c = config();
        c.ReserveFieldStr = t.reserveFieldStr;
        c.ExternalRelationSID = t.extRelationSID;
        c.NodeSID = t.nodeSID;
        c.DataSetSID = t.dataSetSID;
        auto w = zeroedWire<MM_SMAppReplConfigInfo>();
        ASSERT_EQ(0, c.fillXDRStruct(*w));
        // A null wire string compares as "<null>", matching the case rows whose wire entry is
        // nullptr.
        EXPECT_EQ(t.wire != nullptr ? std::string(t.wire) : std::string("<null>"), str(w->ReserveFieldStr));
        const SMAppReplConfigInfo back(*w);
        EXPECT_EQ(t.backReserve, back.ReserveFieldStr);
        EXPECT_EQ(t.backExt, back.ExternalRelationSID);
        EXPECT_EQ(t.backNode, back.NodeSID);
        EXPECT_EQ(t.backDataSet, back.DataSetSID);
        MMMsgSnapWrapper::freeXDRStruct(*w);
    }
}

// Reading splits on the separator into ext, node and dataSet. Parts after the third are dropped,
// so "a|::|b|::|c|::|d" gives a, b, c. A string with no separator becomes ReserveFieldStr, while a
// bare "|::|" leaves all four texts empty.
TEST(AppReplConfig, ReceivedReservedStrings) {
    const struct {
        const char* wire;
        const char* ext;
        const char* node;
        const char* dataSet;
        const char* reserve;
    } cases[] = {
        {"a|::|b", "a", "b", "", ""},
        {"a|::|b|::|c|::|d", "a", "b", "c", ""},
        {"|::|", "", "", "", ""},
        {"plain", "", "", "", "plain"},
        {"", "", "", "", ""},
    };
    for (const auto& t : cases) {
        auto w = zeroedWire<MM_SMAppReplConfigInfo>();
        // The string comes from the wire allocator so that freeXDRStruct can release it.
        w->ReserveFieldStr = snapmodel::wire::newString(std::string(t.wire));
        const SMAppReplConfigInfo c(*w);
        EXPECT_EQ(t.ext, c.ExternalRelationSID) << t.wire;
        EXPECT_EQ(t.node, c.NodeSID) << t.wire;
        EXPECT_EQ(t.dataSet, c.DataSetSID) << t.wire;
        EXPECT_EQ(t.reserve, c.ReserveFieldStr) << t.wire;
        MMMsgSnapWrapper::freeXDRStruct(*w);
    }
}

TEST(AppReplConfig, RoundTripAndReserveNumbersThatStayHome) {
    const SMAppReplConfigInfo c = config();
    auto w = zeroedWire<MM_SMAppReplConfigInfo>();
    // The fill zeroes ReservedNumber, so 77 must not survive.
    w->ReservedNumber = 77;
    ASSERT_EQ(0, c.fillXDRStruct(*w));
    ASSERT_EQ(0, c.fillXDRStruct(*w));
    EXPECT_EQ(0, w->ReservedNumber);
    EXPECT_EQ(nullptr, w->DataSetName);
    EXPECT_EQ(7, w->Flags);
    const SMAppReplConfigInfo back(*w);
    EXPECT_EQ(c.AppId, back.AppId);
    EXPECT_EQ(2, back.ArchGroupCopyId);
    EXPECT_EQ(3, back.ControlHostId);
    EXPECT_EQ(-4, back.RelationId);
    EXPECT_EQ(5, back.ExtRelationId);
    EXPECT_EQ("rel", back.ExtRelationName);
    EXPECT_EQ(6, back.NodeId);
    EXPECT_EQ(7, back.DataSetId);
    EXPECT_EQ("", back.DataSetName);
    EXPECT_EQ(7, back.Flags);
    EXPECT_EQ(8, back.ReserveField1);
    EXPECT_EQ(9, back.ReserveField2);
    // ReserveField3 and ReserveField4 come back 0: the wire round trip does not carry them, though
    // the copy below does.
    EXPECT_EQ(0, back.ReserveField3);
    EXPECT_EQ(0, back.ReserveField4);
    EXPECT_EQ(-12, back.AppReplExtraValue);
    EXPECT_EQ("extra", back.AppReplExtraText);

    SMAppReplConfigInfo copy(c);
    const SMAppReplConfigInfo& same = copy;
    copy = same;
    EXPECT_EQ(10, copy.ReserveField3);
    EXPECT_EQ(11, copy.ReserveField4);

    MMMsgSnapWrapper::freeXDRStruct(*w);
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(nullptr, w->ExtRelationName);
    EXPECT_EQ(nullptr, w->AppReplExtraText);

    // DataSetName and ReserveFieldStr are set so that these two texts also allocate and get fault
    // positions of their own.
    SMAppReplConfigInfo full = config();
    full.DataSetName = "ds";
    full.ReserveFieldStr = "r";
    expectEveryAllocationFailureReported<MM_SMAppReplConfigInfo>(
        [&full](MM_SMAppReplConfigInfo& x) { return full.fillXDRStruct(x); },
        [](MM_SMAppReplConfigInfo& x) { MMMsgSnapWrapper::freeXDRStruct(x); });
}

// The dump prints AppId unsigned, leaves out AppReplExtraValue and AppReplExtraText, and ends with
// two newlines.
TEST(AppReplConfig, Dump) {
    SMAppReplConfigInfo c = config();
    c.ExternalRelationSID = "e";
    c.NodeSID = "n";
    c.DataSetSID = "";
    c.ReserveFieldStr = "r";
    std::string text;
    c.dump(text);
    EXPECT_EQ(
        "Dump of SMAppReplConfigInfo\n"
        "AppId[9223372036854775813] ArchGroupCopyId[2] ControlHostId[3] RelationId[-4] ExtRelationId[5] "
        "ExtRelationName[rel] NodeId[6] DataSetId[7] DataSetName[] ExternalRelationSID[e] NodeSID[n] DataSetSID[] "
        "Flags[7] ReserveField1[8] ReserveField2[9] ReserveField3[10] ReserveField4[11] ReserveFieldStr[r]\n\n",
        text);
    c.init();
    c.dump(text);
    EXPECT_EQ(
        "Dump of SMAppReplConfigInfo\n"
        "AppId[0] ArchGroupCopyId[0] ControlHostId[0] RelationId[0] ExtRelationId[0] ExtRelationName[] NodeId[0] "
        "DataSetId[0] DataSetName[] ExternalRelationSID[] NodeSID[] DataSetSID[] Flags[0] ReserveField1[0] "
        "ReserveField2[0] ReserveField3[0] ReserveField4[0] ReserveFieldStr[]\n\n",
        text);
    // A text that looks like a format is printed as it is.
    c.ExtRelationName = "%s%n%d";
    c.dump(text);
    EXPECT_NE(std::string::npos, text.find("ExtRelationName[%s%n%d] NodeId[0]"));
}

// Each release frees its message's reserved string only.
TEST(AppReplConfig, ReservedStringsOfTheMessages) {
    // The generic lambda runs the same check on all eight message types. MessageFields[0] keeping
    // 42 shows that the release touches only ReservedStr.
    auto check = [](auto& message) {
        message.ReservedStr = snapmodel::wire::newString(std::string("reserved"));
        message.MessageFields[0] = 42;
        MMMsgSnapWrapper::freeXDRReservedStr(message);
        EXPECT_EQ(nullptr, message.ReservedStr);
        EXPECT_EQ(42, message.MessageFields[0]);
        MMMsgSnapWrapper::freeXDRReservedStr(message);  // null stays null
        EXPECT_EQ(nullptr, message.ReservedStr);
    };
    // Value-initialized, so every pointer starts null and the release frees only the string set
    // inside check.
    MM_SMGetAppReplConfigReq a = {};
    MM_SMGetAppReplConfigResp b = {};
    MM_SMAddAppReplConfigReq c = {};
    MM_SMAddAppReplConfigResp d = {};
    MM_SMIsReplEnabledReq e = {};
    MM_SMIsReplEnabledResp f = {};
    MM_SMProcessDetachVMDiskReq g = {};
    MM_SMProcessDetachVMDiskResp h = {};
    check(a);
    check(b);
    check(c);
    check(d);
    check(e);
    check(f);
    check(g);
    check(h);
}

// ---- pre/post command request ------------------------------------------------

TEST(PrePostCmd, InitFillsMinusOnesAndNulls) {
    // init sets PrePostValue64, PrePostValue1 and PrePostValue2 to -1, but ReserveField1 and
    // ReserveField2 to 0. Its texts are empty and so go out as null.
    SMExecutePrePostCmdReq r;
    r.PrePostValue1 = 5;
    r.PrePostText2 = "x";
    r.ReserveField3 = 1;
    r.init();
    auto w = zeroedWire<QDFNSMExecutePrePostCmdReq>();
    // The fill zeroes the header and reserved byte blocks, so the 9s written here must not
    // survive.
    w->MsgHeader[5] = 9;
    w->ReservedBytes[0] = 9;
    ASSERT_EQ(0, r.fillXDRStruct(*w));
    EXPECT_EQ(INT64_C(-1), w->PrePostValue64);
    EXPECT_EQ(-1, w->PrePostValue1);
    EXPECT_EQ(-1, w->PrePostValue2);
    EXPECT_EQ(0, w->ReserveField1);
    EXPECT_EQ(0, w->ReserveField2);
    EXPECT_EQ(0, w->MsgHeader[5]);
    EXPECT_EQ(0, w->ReservedBytes[0]);
    for (char* p : {w->PrePostText1, w->PrePostText2, w->PrePostText3, w->PrePostText4, w->ReserveFieldStr})
        EXPECT_EQ(nullptr, p);
}

TEST(PrePostCmd, RoundTripAndReleases) {
    SMExecutePrePostCmdReq r;
    r.PrePostValue64 = INT64_C(1) << 50;
    r.PrePostValue1 = 1;
    r.PrePostText1 = "pre";
    r.PrePostValue2 = 2;
    r.PrePostText2 = "post";
    r.PrePostText3 = "";
    r.PrePostText4 = "four";
    r.ReserveField1 = 3;
    r.ReserveField2 = 4;
    r.ReserveField3 = 5;
    r.ReserveField4 = 6;
    r.ReserveFieldStr = "res";

    // A record copy keeps ReserveField3 and ReserveField4, unlike the wire round trip below.
    const SMExecutePrePostCmdReq copy(r);
    EXPECT_EQ(5, copy.ReserveField3);
    EXPECT_EQ(6, copy.ReserveField4);

    auto w = zeroedWire<QDFNSMExecutePrePostCmdReq>();
    ASSERT_EQ(0, r.fillXDRStruct(*w));
    ASSERT_EQ(0, r.fillXDRStruct(*w));
    EXPECT_EQ(nullptr, w->PrePostText3);
    SMExecutePrePostCmdReq back;
    // Reading from the wire resets ReserveField3 to 0, since the structure does not carry it.
    back.ReserveField3 = 99;
    back = *w;
    EXPECT_EQ(INT64_C(1) << 50, back.PrePostValue64);
    EXPECT_EQ(1, back.PrePostValue1);
    EXPECT_EQ("pre", back.PrePostText1);
    EXPECT_EQ(2, back.PrePostValue2);
    EXPECT_EQ("post", back.PrePostText2);
    EXPECT_EQ("", back.PrePostText3);
    EXPECT_EQ("four", back.PrePostText4);
    EXPECT_EQ(3, back.ReserveField1);
    EXPECT_EQ(4, back.ReserveField2);
    EXPECT_EQ(0, back.ReserveField3);
    EXPECT_EQ(0, back.ReserveField4);
    EXPECT_EQ("res", back.ReserveFieldStr);

    // freeXDRReservedStr frees only ReserveFieldStr, and the other texts stay readable until
    // freeXDRStruct.
    MMMsgSnapWrapper::freeXDRReservedStr(*w);
    EXPECT_EQ(nullptr, w->ReserveFieldStr);
    EXPECT_EQ("pre", str(w->PrePostText1));
    EXPECT_EQ("four", str(w->PrePostText4));
    MMMsgSnapWrapper::freeXDRStruct(*w);
    MMMsgSnapWrapper::freeXDRStruct(*w);
    for (char* p : {w->PrePostText1, w->PrePostText2, w->PrePostText3, w->PrePostText4, w->ReserveFieldStr})
        EXPECT_EQ(nullptr, p);

    expectEveryAllocationFailureReported<QDFNSMExecutePrePostCmdReq>(
        [&r](QDFNSMExecutePrePostCmdReq& x) { return r.fillXDRStruct(x); },
        [](QDFNSMExecutePrePostCmdReq& x) { MMMsgSnapWrapper::freeXDRStruct(x); });
}
