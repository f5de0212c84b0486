// Dataset member info, the snapshot-to-member map, the four member messages
// and the dataset, member and relation operations: wire round trips, the
// extended fields, the relation's properties and the exact dumps.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "AuxTestSupport.h"
#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMDatasetOps.h"
#include "snapmodel/wire/MM_SMDataset.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

using aux_test::expectEveryAllocationFailureReported;
using aux_test::peerText;
using aux_test::str;
using aux_test::zeroedWire;

namespace {

// The top bit alone and all 64 bits show that Flags travels as a full unsigned 64-bit value and is
// dumped unsigned.
const uint64_t kBit63 = uint64_t(1) << 63;
const uint64_t kAllBits = std::numeric_limits<uint64_t>::max();

// Returns the store's dump text so two stores can be compared with EXPECT_EQ.
std::string dumpOf(const KPExtendedFieldsDS& store) {
    std::string s;
    store.dump(s, false);
    return s;
}

template <class Record>
std::string dumpOf(const Record& r) {
    std::string s;
    r.dump(s);
    return s;
}

// Fills the record, builds a new one from the structure, fills that into the
// same structure again: dumps and stores must agree all the way.
template <class Wire, class Record>
void expectRoundTrip(const Record& r) {
    auto w = zeroedWire<Wire>();
    ASSERT_EQ(0, r.fillXDRStruct(*w));
    const Record back(*w);
    EXPECT_EQ(dumpOf(r), dumpOf(back));
    EXPECT_EQ(dumpOf(r.getExtendedFields()), dumpOf(back.getExtendedFields()));
    // back is filled into the structure that still holds r's fill, so a refill over a used
    // structure is checked too.
    ASSERT_EQ(0, back.fillXDRStruct(*w));
    const Record again(*w);
    EXPECT_EQ(dumpOf(r), dumpOf(again));
    EXPECT_EQ(dumpOf(r.getExtendedFields()), dumpOf(again.getExtendedFields()));
    // After the release, the error text is null, the string-field count is 0 and the int32 array
    // is null, so the second release has nothing left.
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(nullptr, w->ErrorString);
    EXPECT_EQ(0u, w->ExtendedFields.StringFields.StringFields_len);
    EXPECT_EQ(nullptr, w->ExtendedFields.Int32Fields.Int32Fields_val);
    MMMsgSnapWrapper::freeXDRStruct(*w);
}

// Puts one entry into each of the four maps: negative int32, a 64-bit value below INT32_MIN, the
// all-ones unsigned, and both a text and an empty text.
void storeSample(KPExtendedFieldsDS& store) {
    store.setExtendedFieldInt32("I", -3);
    store.setExtendedFieldInt64("L", -5000000000L);
    store.setExtendedFieldUInt64("U", ~0UL);
    store.setExtendedFieldString("S", "text");
    store.setExtendedFieldString("E", "");
}

// Shared values for the three operation records, whose setters spread a, b and c over different id
// fields.
struct OpValues {
    int a, b, c;
    uint64_t flags;
    std::string text;
    int status, error;
};

// Rows give all zeros, then the top flag bit with a negative status, then the int extremes with
// all flag bits. The last row's text holds "%s" and the "|::|" separator, to show that dumps
// neither format nor split it.
const OpValues kOpTable[] = {
    {0, 0, 0, 0, "", 0, 0},
    {1, -2, 3, kBit63, "x", -1, 60218},
    {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 7, kAllBits, "<%s|::|>", 2, -9},
};

SMDataSetOpInfo dataSetOp(const OpValues& v) {
    SMDataSetOpInfo op;
    op.setDataSetId(v.a);
    op.setSMRelationId(v.b);
    op.setControlHostId(v.c);
    op.setFlags(v.flags);
    // Suffixes keep each text field distinct, so a swapped field shows in the dump. An empty row
    // leaves every text empty.
    op.setExtDataSetId(v.text.empty() ? "" : v.text + "id");
    op.setExtDataSetName(v.text);
    op.setOpStatus(v.status);
    op.setErrorCode(v.error);
    op.setErrorString(v.text.empty() ? "" : v.text + "err");
    return op;
}

SMDataSetMemberOpInfo memberOp(const OpValues& v) {
    SMDataSetMemberOpInfo op;
    op.setDataSetMemberId(v.a);
    op.setDataSetId(v.b);
    op.setFlags(v.flags);
    op.setExtDataSetMemberId(v.text.empty() ? "" : v.text + "id");
    op.setExtDataSetMemberName(v.text);
    op.setOpStatus(v.status);
    op.setErrorCode(v.error);
    op.setErrorString(v.text);
    return op;
}

SMRelationOpInfo relationOp(const OpValues& v) {
    SMRelationOpInfo op;
    op.setSMRelationId(v.a);
    op.setControlHostId(v.c);
    op.setExtRelationId(v.text);
    op.setExtRelationName(v.text.empty() ? "" : v.text + "name");
    op.setFlags(v.flags);
    op.setOpStatus(v.status);
    op.setErrorCode(v.error);
    op.setErrorString(v.text);
    // The relation's store-backed properties are set only for rows with text, so the all-zero row
    // leaves them absent.
    if (!v.text.empty()) {
        op.setArchGroupId(v.b);
        op.setArchGroupCopyId(v.c);
        op.setSMRelationNodeId(v.a);
        op.setExtRelationNodeId(v.text + "node");
        op.setIsDeletePolicy(true);
    }
    return op;
}

}  // namespace

// ------------------------------------------------------------ member info

TEST(DatasetMemberInfo, WireRoundTripIgnoresReservedSlots) {
    SMDataSetMemberInfo info;
    info.MemberInfoValue1 = 1;
    info.MemberInfoValue2 = -2;
    info.MemberInfoValue3 = 3;
    info.MemberInfoText1 = "t1";
    info.MemberInfoValue4 = 4;
    info.MemberInfoText3 = "t3";
    info.MemberInfoValue5 = std::numeric_limits<int>::min();
    info.MemberInfoValue6 = 6;

    auto w = zeroedWire<MM_SMDataSetMemberInfo>();
    // The fill zeroes MemberInfoReserveValue and nulls MemberInfoReserveStr, as the checks just
    // below show.
    w->MemberInfoReserveValue = 77;
    w->MemberInfoReserveStr = peerText("sender's");  // freed by the fill's release
    ASSERT_EQ(0, info.fillXDRStruct(*w));
    EXPECT_EQ(0, w->MemberInfoReserveValue);
    EXPECT_EQ(nullptr, w->MemberInfoReserveStr);
    EXPECT_EQ("t1", str(w->MemberInfoText1));
    // MemberInfoText2 was never set, so it goes out as null and reads back as empty.
    EXPECT_EQ(nullptr, w->MemberInfoText2);
    EXPECT_EQ(4, w->MemberInfoValue4);

    // Reserve slots set on the incoming structure leave every named field of the record unchanged.
    w->MemberInfoReserveValue = -1;
    w->MemberInfoReserveStr = peerText("ignored");
    SMDataSetMemberInfo back(*w);
    EXPECT_EQ(1, back.MemberInfoValue1);
    EXPECT_EQ(-2, back.MemberInfoValue2);
    EXPECT_EQ(3, back.MemberInfoValue3);
    EXPECT_EQ("t1", back.MemberInfoText1);
    EXPECT_EQ("", back.MemberInfoText2);
    EXPECT_EQ("t3", back.MemberInfoText3);
    EXPECT_EQ(std::numeric_limits<int>::min(), back.MemberInfoValue5);
    EXPECT_EQ(6, back.MemberInfoValue6);

    // Wire assignment: a null text empties the field.
    back.MemberInfoText2 = "stale";
    back = *w;
    EXPECT_EQ("", back.MemberInfoText2);

    ASSERT_EQ(0, back.fillXDRStruct(*w));  // fill twice
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(nullptr, w->MemberInfoText1);
    EXPECT_EQ(nullptr, w->MemberInfoText3);
    MMMsgSnapWrapper::freeXDRStruct(*w);

    // Self-assignment must keep the texts rather than clear them before copying.
    SMDataSetMemberInfo& self = back;
    back = self;
    EXPECT_EQ("t3", back.MemberInfoText3);
    back.init();
    EXPECT_EQ(0, back.MemberInfoValue1);
    EXPECT_EQ("", back.MemberInfoText1);

    expectEveryAllocationFailureReported<MM_SMDataSetMemberInfo>(info);
}

TEST(DatasetMemberMap, FillZeroesTheReservedBytes) {
    SMSnapDataSetMemberMapInfo map;
    map.MapValue1 = 1;
    map.MapValue2 = -2;
    map.MapValue3 = 3;
    map.MapValue4 = std::numeric_limits<int>::max();
    MM_SMSnapDataSetMemberMapInfo w;
    // Filling every byte with 0xA5 shows that the fill writes zeros into all MapReserved slots
    // instead of leaving them alone.
    std::memset(&w, 0xA5, sizeof w);
    ASSERT_EQ(0, map.fillXDRStruct(w));
    for (int r : w.MapReserved) EXPECT_EQ(0, r);
    const SMSnapDataSetMemberMapInfo back(w);
    EXPECT_EQ(1, back.MapValue1);
    EXPECT_EQ(-2, back.MapValue2);
    EXPECT_EQ(3, back.MapValue3);
    EXPECT_EQ(std::numeric_limits<int>::max(), back.MapValue4);
    SMSnapDataSetMemberMapInfo copy;
    copy = back;
    copy.init();
    EXPECT_EQ(0, copy.MapValue4);
}

TEST(DatasetMemberMessages, ReservedStringReleasesAreRepeatable) {
    MM_SMAddDataSetMemberReq addReq{};
    MM_SMAddDataSetMemberResp addResp{};
    MM_SMMapSnapDataSetMemberReq mapReq{};
    MM_SMMapSnapDataSetMemberResp mapResp{};
    addReq.ReservedStr = peerText("a");
    addResp.ReservedStr = peerText("b");
    mapReq.ReservedStr = peerText("c");
    mapResp.ReservedStr = peerText("d");
    // The second pass finds each ReservedStr already null and must do nothing.
    for (int i = 0; i < 2; ++i) {
        MMMsgSnapWrapper::freeXDRReservedStr(addReq);
        MMMsgSnapWrapper::freeXDRReservedStr(addResp);
        MMMsgSnapWrapper::freeXDRReservedStr(mapReq);
        MMMsgSnapWrapper::freeXDRReservedStr(mapResp);
    }
    EXPECT_EQ(nullptr, addReq.ReservedStr);
    EXPECT_EQ(nullptr, addResp.ReservedStr);
    EXPECT_EQ(nullptr, mapReq.ReservedStr);
    EXPECT_EQ(nullptr, mapResp.ReservedStr);
}

// ------------------------------------------------------------- operations

TEST(DatasetOps, WireRoundTripOverValues) {
    for (const OpValues& v : kOpTable) {
        SCOPED_TRACE(v.text);
        SMDataSetOpInfo ds = dataSetOp(v);
        SMDataSetMemberOpInfo member = memberOp(v);
        SMRelationOpInfo relation = relationOp(v);
        // Only rows with text get a store sample, so the all-zero row round-trips an empty store.
        if (!v.text.empty()) {
            storeSample(ds.getExtendedFields());
            storeSample(member.getExtendedFields());
            storeSample(relation.getExtendedFields());
        }
        expectRoundTrip<MM_SMDataSetOpInfo>(ds);
        expectRoundTrip<MM_SMDataSetMemberOpInfo>(member);
        expectRoundTrip<MM_SMRelationOpInfo>(relation);
    }
}

TEST(DatasetOps, FlagsTravelWholeAndWireFieldsSitWhereTheyBelong) {
    SMDataSetMemberOpInfo op = memberOp(kOpTable[1]);
    auto w = zeroedWire<MM_SMDataSetMemberOpInfo>();
    ASSERT_EQ(0, op.fillXDRStruct(*w));
    // The top bit arrives as 2^63 and is neither sign-extended nor cut to 32 bits.
    EXPECT_EQ(kBit63, w->Flags);
    EXPECT_EQ(1, w->DataSetMemberId);
    EXPECT_EQ(-2, w->DataSetId);
    EXPECT_EQ(kBit63, SMDataSetMemberOpInfo(*w).getFlags());
    MMMsgSnapWrapper::freeXDRStruct(*w);

    // Row 2 gives ArchGroupId = b = INT_MIN, ArchGroupCopyId = c = 7, SMRelationNodeId = a =
    // INT_MAX and the node text "<%s|::|>node".
    SMRelationOpInfo rel = relationOp(kOpTable[2]);
    auto rw = zeroedWire<MM_SMRelationOpInfo>();
    ASSERT_EQ(0, rel.fillXDRStruct(*rw));
    EXPECT_EQ(kAllBits, rw->Flags);
    const SMRelationOpInfo back(*rw);
    EXPECT_EQ(7, back.getArchGroupCopyId());
    EXPECT_EQ(std::numeric_limits<int>::min(), back.getArchGroupId());
    EXPECT_EQ(std::numeric_limits<int>::max(), back.getSMRelationNodeId());
    EXPECT_EQ("<%s|::|>node", back.getExtRelationNodeId());
    EXPECT_TRUE(back.getIsDeletePolicy());
    MMMsgSnapWrapper::freeXDRStruct(*rw);
}

TEST(DatasetOps, FreshDumpsAreExact) {
    // Fresh dumps show zeros and empty texts. The relation also lists its store-backed properties,
    // which read 0 or empty when absent.
    EXPECT_EQ("Dump of SMDataSetOpInfo\nDataSetId-[0] SMRelationId-[0] ControlHostId-[0] Flags-[0] ExtDataSetId-[] "
              "ExtDataSetName-[] OpStatus-[0] ErrorCode-[0] ErrorString-[]\n",
              dumpOf(SMDataSetOpInfo()));
    EXPECT_EQ("Dump of SMDataSetMemberOpInfo\nDataSetMemberId-[0] DataSetId-[0] Flags-[0] ExtDataSetMemberId-[] "
              "ExtDataSetMemberName-[] OpStatus-[0] ErrorCode-[0] ErrorString-[]\n",
              dumpOf(SMDataSetMemberOpInfo()));
    EXPECT_EQ("Dump of SMRelationOpInfo\nSMRelationId-[0] ControlHostId-[0] Flags-[0] ExtRelationId-[] "
              "ExtRelationName-[] ArchGroupId-[0] ArchGroupCopyId-[0] SMRelationNodeId-[0] ExtRelationNodeId-[] "
              "IsDeletePolicy-[0] OpStatus-[0] ErrorCode-[0] ErrorString-[]\n",
              dumpOf(SMRelationOpInfo()));
}

// init on a filled record gives the fresh record back, store included.
template <class Record>
void expectInitGivesFreshRecord(Record filled) {
    // The record is taken by value, so the store sample and init touch only this copy.
    storeSample(filled.getExtendedFields());
    filled.init();
    EXPECT_EQ(dumpOf(Record()), dumpOf(filled));
    EXPECT_EQ(dumpOf(Record().getExtendedFields()), dumpOf(filled.getExtendedFields()));
}

TEST(DatasetOps, InitGivesTheFreshRecord) {
    for (const OpValues& v : kOpTable) {
        expectInitGivesFreshRecord(dataSetOp(v));
        expectInitGivesFreshRecord(memberOp(v));
        expectInitGivesFreshRecord(relationOp(v));
    }
}

TEST(DatasetOps, DumpsPrintValuesAndFlagsUnsigned) {
    // The preset text must be replaced by the dump, not prefixed to it.
    std::string text = "replaced";
    dataSetOp(kOpTable[2]).dump(text);
    EXPECT_EQ("Dump of SMDataSetOpInfo\nDataSetId-[2147483647] SMRelationId-[-2147483648] ControlHostId-[7] "
              "Flags-[18446744073709551615] ExtDataSetId-[<%s|::|>id] ExtDataSetName-[<%s|::|>] OpStatus-[2] "
              "ErrorCode-[-9] ErrorString-[<%s|::|>err]\n",
              text);
    EXPECT_EQ("Dump of SMDataSetMemberOpInfo\nDataSetMemberId-[1] DataSetId-[-2] Flags-[9223372036854775808] "
              "ExtDataSetMemberId-[xid] ExtDataSetMemberName-[x] OpStatus-[-1] ErrorCode-[60218] ErrorString-[x]\n",
              dumpOf(memberOp(kOpTable[1])));
    EXPECT_EQ("Dump of SMRelationOpInfo\nSMRelationId-[1] ControlHostId-[3] Flags-[9223372036854775808] "
              "ExtRelationId-[x] ExtRelationName-[xname] ArchGroupId-[-2] ArchGroupCopyId-[3] SMRelationNodeId-[1] "
              "ExtRelationNodeId-[xnode] IsDeletePolicy-[1] OpStatus-[-1] ErrorCode-[60218] ErrorString-[x]\n",
              dumpOf(relationOp(kOpTable[1])));
}

TEST(DatasetOps, RelationPropertiesLiveInTheStore) {
    SMRelationOpInfo op;
    // A fresh record has no REL_DELETE_POLICY entry and reads false. Setting false creates the
    // entry, so presence and value are separate.
    EXPECT_FALSE(op.getIsDeletePolicy());
    EXPECT_FALSE(op.getExtendedFields().checkExtendedFieldInt32("REL_DELETE_POLICY"));
    op.setIsDeletePolicy(false);
    EXPECT_FALSE(op.getIsDeletePolicy());
    EXPECT_TRUE(op.getExtendedFields().checkExtendedFieldInt32("REL_DELETE_POLICY"));
    op.setIsDeletePolicy(true);
    EXPECT_NE(std::string::npos, dumpOf(op).find("IsDeletePolicy-[1]"));

    const struct {
        int stored;
        bool reads;
    } policies[] = {{-1, false}, {0, false}, {1, true}, {7, true}};
    // Stored -1 and 0 read false, while 1 and 7 read true.
    for (const auto& p : policies) {
        op.getExtendedFields().setExtendedFieldInt32("REL_DELETE_POLICY", p.stored);
        EXPECT_EQ(p.reads, op.getIsDeletePolicy()) << p.stored;
    }

    // A value in the wrong map is not seen.
    SMRelationOpInfo wrongMap;
    // getArchGroupId reads the int32 map, so a 64-bit entry under the same key leaves it at 0.
    wrongMap.getExtendedFields().setExtendedFieldInt64("REL_ARCH_GRP_ID", 5);
    EXPECT_EQ(0, wrongMap.getArchGroupId());

    op.setArchGroupId(11);
    op.setExtRelationNodeId("n");
    // init empties the store, which removes the properties kept there.
    op.init();
    EXPECT_EQ(0, op.getArchGroupId());
    EXPECT_EQ("", op.getExtRelationNodeId());
    EXPECT_FALSE(op.getExtendedFields().checkExtendedFieldInt32("REL_DELETE_POLICY"));
}

TEST(DatasetOps, WireAssignmentReplacesTextsAndStore) {
    SMDataSetOpInfo op = dataSetOp(kOpTable[1]);
    // The assignment below must drop this entry along with the rest of the old store.
    op.getExtendedFields().setExtendedFieldString("OLD", "gone");

    // A peer's structure: one entry without a key is skipped, a text value
    // that is null reads as empty.
    auto w = zeroedWire<MM_SMDataSetOpInfo>();
    w->DataSetId = 5;
    w->ExtDataSetName = peerText("peer");
    w->ExtendedFields.StringFields.StringFields_val = snapmodel::wire::newArray<KPStringExtFieldXdr>(2);
    w->ExtendedFields.StringFields.StringFields_len = 2;
    w->ExtendedFields.StringFields.StringFields_val[0].Key = peerText("K");
    w->ExtendedFields.StringFields.StringFields_val[1].Value = peerText("orphan");
    w->ExtendedFields.Int32Fields.Int32Fields_len = 3;  // count without an array
    // Wire assignment replaces every field. Texts the peer left null come back empty, and numbers
    // it left zero come back 0.
    op = *w;
    EXPECT_EQ(5, op.getDataSetId());
    EXPECT_EQ("peer", op.getExtDataSetName());
    EXPECT_EQ("", op.getErrorString());
    EXPECT_EQ("", op.getExtDataSetId());
    EXPECT_EQ(0u, op.getFlags());
    // Only the keyed entry survives. Its null value reads as "", and the int32 count without an
    // array gives an empty map.
    ASSERT_EQ(1u, op.getExtendedFields().StringFields.size());
    EXPECT_EQ("", op.getExtendedFields().StringFields.at("K"));
    EXPECT_TRUE(op.getExtendedFields().Int32Fields.empty());
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(nullptr, w->ExtendedFields.StringFields.StringFields_val);
}

TEST(DatasetOps, CopiesCarryTheStoreAndSelfAssignmentKeepsAll) {
    SMRelationOpInfo rel = relationOp(kOpTable[1]);
    storeSample(rel.getExtendedFields());
    SMRelationOpInfo other;
    other = rel;
    EXPECT_EQ(dumpOf(rel), dumpOf(other));
    EXPECT_EQ(dumpOf(rel.getExtendedFields()), dumpOf(other.getExtendedFields()));
    SMRelationOpInfo& self = other;
    other = self;
    EXPECT_EQ(dumpOf(rel.getExtendedFields()), dumpOf(other.getExtendedFields()));

    SMDataSetMemberOpInfo member = memberOp(kOpTable[2]);
    storeSample(member.getExtendedFields());
    const SMDataSetMemberOpInfo copied(member);
    EXPECT_EQ(dumpOf(member.getExtendedFields()), dumpOf(copied.getExtendedFields()));
    // moved is checked against copied, which was taken before the move.
    SMDataSetMemberOpInfo moved(std::move(member));
    EXPECT_EQ(dumpOf(copied), dumpOf(moved));
    EXPECT_EQ(dumpOf(copied.getExtendedFields()), dumpOf(moved.getExtendedFields()));

    SMDataSetOpInfo ds = dataSetOp(kOpTable[2]);
    const std::string before = dumpOf(ds);
    SMDataSetOpInfo& dsSelf = ds;
    ds = dsSelf;
    EXPECT_EQ(before, dumpOf(ds));
}

TEST(DatasetOps, LongErrorTextIsKeptWhole) {
    SMDataSetOpInfo op;
    // A 100000-character error text must travel and come back without being cut.
    op.setErrorString(std::string(100000, 'e'));
    auto w = zeroedWire<MM_SMDataSetOpInfo>();
    ASSERT_EQ(0, op.fillXDRStruct(*w));
    EXPECT_EQ(100000u, std::strlen(w->ErrorString));
    EXPECT_EQ(100000u, SMDataSetOpInfo(*w).getErrorString().size());
    MMMsgSnapWrapper::freeXDRStruct(*w);
}

TEST(DatasetOps, EveryAllocationFailureIsReported) {
    SMDataSetOpInfo ds = dataSetOp(kOpTable[1]);
    SMDataSetMemberOpInfo member = memberOp(kOpTable[1]);
    SMRelationOpInfo relation = relationOp(kOpTable[1]);
    // Full stores give every map entry its own allocations, and so its own fault positions.
    storeSample(ds.getExtendedFields());
    storeSample(member.getExtendedFields());
    storeSample(relation.getExtendedFields());
    expectEveryAllocationFailureReported<MM_SMDataSetOpInfo>(ds);
    expectEveryAllocationFailureReported<MM_SMDataSetMemberOpInfo>(member);
    expectEveryAllocationFailureReported<MM_SMRelationOpInfo>(relation);
}
