// The dataset and member prune request: keyed adds, the summary line, the
// wire form with its four lists, the dump and the release.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "AuxTestSupport.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/aux/SMDatasetOps.h"
#include "snapmodel/wire/MM_SMDataset.h"

using aux_test::expectEveryAllocationFailureReported;
using aux_test::peerText;
using aux_test::str;
using aux_test::zeroedWire;

namespace {

// Sets only the data set id, which is the key that addDataSet matches on, and the external name,
// which AddsKeepOneItemPerKey uses to tell which of two same-key items was kept.
SMDataSetOpInfo dataSet(int id, const std::string& name = "") {
    SMDataSetOpInfo op;
    op.setDataSetId(id);
    op.setExtDataSetName(name);
    return op;
}

SMDataSetMemberOpInfo member(int id) {
    SMDataSetMemberOpInfo op;
    op.setDataSetMemberId(id);
    return op;
}

// Storage services are matched on the pair of relation id and node id, so service(9, 1) and
// service(9, 2) are both kept, while a second service(9, 1) is dropped.
SMRelationOpInfo service(int relationId, int nodeId, const std::string& name = "") {
    SMRelationOpInfo op;
    op.setSMRelationId(relationId);
    op.setSMRelationNodeId(nodeId);
    op.setExtRelationName(name);
    return op;
}

SMControlHostInfo host(int id) {
    SMControlHostInfo h;
    h.setControlHostId(id);
    return h;
}

// Starts from an empty string, so the result holds the dump alone and can be compared whole
// against another request's dump.
std::string dumpOf(const SMDataSetAndMemberPruneInfo& p) {
    std::string s;
    p.dump(s);
    return s;
}

// The dump up to the control hosts, whose own dump shows the reserve fields
// they take from the wire as extended fields.
std::string dumpBeforeHosts(const SMDataSetAndMemberPruneInfo& p) {
    // If no control host is present, find returns npos and substr keeps the whole text, so
    // requests without hosts are still compared in full.
    const std::string text = dumpOf(p);
    return text.substr(0, text.find("Array >>>"));
}

template <class Item>
std::string itemDump(const Item& item) {
    std::string s;
    item.dump(s);
    return s;
}

// Uses edge values throughout: a negative data set id (-4), a service with node id 0, JobId -1,
// Flags at the uint64 maximum, one extended string field, and a host password that the dump must
// not show.
SMDataSetAndMemberPruneInfo fullRequest() {
    SMDataSetAndMemberPruneInfo p;
    p.addDataSet(dataSet(12, "ds"));
    p.addDataSet(dataSet(-4));
    p.addDataSetMember(member(8));
    p.addStorageService(service(9, 0, "svc"));
    p.addStorageService(service(3, 4));
    SMControlHostInfo h = host(2);
    h.setSMHostPassword("secret");
    h.setSMHostName("array");
    p.addControlHost(h);
    p.setFerrynodeId(5);
    p.setOpType(-6);
    p.setJobId(-1);
    p.setFlags(std::numeric_limits<uint64_t>::max());
    p.setOpStatus(7);
    p.setErrorCode(8);
    p.setErrorString("err");
    p.getExtendedFields().setExtendedFieldString("K", "v");
    return p;
}

}  // namespace

// A default request shows five summary groups, each with a count of 0 and no ids. Its dump is the
// header line with every scalar at zero and an empty ErrorString, then only the closing newline,
// because there are no items to append.
TEST(DatasetPrune, NewRequestSummaryAndDump) {
    const SMDataSetAndMemberPruneInfo p;
    EXPECT_EQ("[Storage Service-0: ] [Storage Service Node-0: ] [Dataset-0: ] [DS Member-0: ] [ControlHost-0: ] ",
              p.getSummary());
    EXPECT_EQ("Dump of SMDataSetAndMemberPruneInfo\nFerrynodeId-[0] OpType-[0] JobId-[0] Flags-[0] OpStatus-[0] "
              "ErrorCode-[0] ErrorString-[]\n\n",
              dumpOf(p));
}

// Relation ids 9, 3, 9 collapse to "3 9", with a count of 2. Node ids 0, 4, 4 give only "4",
// because 0 is left out.
TEST(DatasetPrune, SummaryListsDistinctAscendingServicesAndFirstIds) {
    SMDataSetAndMemberPruneInfo p;
    // Relation ids 9, 3, 9 with node ids 0, 4, 4 (three distinct pairs).
    p.addStorageService(service(9, 0));
    p.addStorageService(service(3, 4));
    p.addStorageService(service(9, 4));
    p.addDataSet(dataSet(12));
    p.addControlHost(host(2));
    EXPECT_EQ("[Storage Service-2: 3 9 ] [Storage Service Node-1: 4 ] [Dataset-1: 12 ] [DS Member-0: ] "
              "[ControlHost-1: 2 ] ",
              p.getSummary());

    // A negative relation id comes first; node ids of 0 or below are left out.
    p.addStorageService(service(-5, -1));
    // Relation ids become -5 3 9, with a count of 3, while node -1 is dropped like 0. A find
    // result of 0 pins the match to the very start of the summary.
    EXPECT_EQ(0u, p.getSummary().find("[Storage Service-3: -5 3 9 ] [Storage Service Node-1: 4 ] "));
}

TEST(DatasetPrune, SummaryCapsEachGroupAtTwentyIds) {
    SMDataSetAndMemberPruneInfo p;
    std::string firstTwenty;
    // Data sets are listed in add order and cut after the twentieth, but the group count still
    // reads 25.
    for (int i = 1; i <= 25; ++i) {
        p.addDataSet(dataSet(100 + i));
        if (i <= 20) firstTwenty += std::to_string(100 + i) + " ";
    }
    // 25 distinct services added in descending order: the smallest 20 shown.
    std::string smallest;
    // The ids run 25 down to 1, and the summary sorts them ascending, so both the service group
    // and the node group show 1 through 20.
    for (int i = 25; i >= 1; --i) p.addStorageService(service(i, i));
    for (int i = 1; i <= 20; ++i) smallest += std::to_string(i) + " ";
    const std::string summary = p.getSummary();
    EXPECT_NE(std::string::npos, summary.find("[Dataset-25: " + firstTwenty + "] "));
    EXPECT_EQ(0u, summary.find("[Storage Service-25: " + smallest + "] [Storage Service Node-25: " + smallest + "] "));

    // A request read from the wire keeps duplicates; the list groups show them.
    auto w = zeroedWire<MM_SMDataSetAndMemberPruneInfo>();
    SMDataSetAndMemberPruneInfo dup;
    dup.addDataSetMember(member(1));
    ASSERT_EQ(0, dup.fillXDRStruct(*w));
    MM_SMDataSetMemberOpInfo* twice = snapmodel::wire::newArray<MM_SMDataSetMemberOpInfo>(2);
    twice[0].DataSetMemberId = 1;
    twice[1].DataSetMemberId = 1;
    // Releases the single-member array that fillXDRStruct allocated before its pointer is
    // overwritten. The final free then releases the two-element array built here.
    MMMsgSnapWrapper::freeXDRStruct(*w);
    w->DataSetMemberList.DataSetMemberList_val = twice;
    w->DataSetMemberList.DataSetMemberList_len = 2;
    // Building from the wire does not merge equal keys, so the count is 2 and the summary lists "1
    // 1".
    const SMDataSetAndMemberPruneInfo received(*w);
    EXPECT_EQ(2, received.numOfDataSetMembers());
    EXPECT_NE(std::string::npos, received.getSummary().find("[DS Member-2: 1 1 ] "));
    MMMsgSnapWrapper::freeXDRStruct(*w);
}

TEST(DatasetPrune, AddsKeepOneItemPerKey) {
    SMDataSetAndMemberPruneInfo p;
    // Both adds return the key 12 whether or not the item was stored. The first item stays, so its
    // name remains "first".
    EXPECT_EQ(12, p.addDataSet(dataSet(12, "first")));
    EXPECT_EQ(12, p.addDataSet(dataSet(12, "second")));
    EXPECT_EQ(1, p.numOfDataSets());
    EXPECT_EQ("first", p.DataSetListBegin()->getExtDataSetName());

    EXPECT_EQ(3, p.addDataSetMember(member(3)));
    EXPECT_EQ(3, p.addDataSetMember(member(3)));
    EXPECT_EQ(1, p.numOfDataSetMembers());

    EXPECT_EQ(9, p.addStorageService(service(9, 1)));
    EXPECT_EQ(9, p.addStorageService(service(9, 2)));  // another node: added
    EXPECT_EQ(9, p.addStorageService(service(9, 1)));  // both equal: dropped
    EXPECT_EQ(2, p.numOfStorageServices());

    EXPECT_EQ(4, p.addControlHost(host(4)));
    EXPECT_EQ(4, p.addControlHost(host(4)));
    // The host count is read as the distance between the list cursors.
    EXPECT_EQ(1, p.ControlHostListEnd() - p.ControlHostListBegin());

    // A key changed through a cursor is the key that counts afterwards.
    p.DataSetListBegin()->setDataSetId(13);
    // The stored id is now 13, so 12 no longer matches and is added, making 2 items. 13 then
    // matches the changed item and is dropped.
    EXPECT_EQ(12, p.addDataSet(dataSet(12)));
    EXPECT_EQ(2, p.numOfDataSets());
    EXPECT_EQ(13, p.addDataSet(dataSet(13)));
    EXPECT_EQ(2, p.numOfDataSets());
    (p.StorageServiceListBegin() + 1)->setSMRelationNodeId(7);
    p.addStorageService(service(9, 2));
    p.addStorageService(service(9, 7));
    EXPECT_EQ(3, p.numOfStorageServices());
}

TEST(DatasetPrune, WireRoundTripKeepsListsAndValues) {
    const SMDataSetAndMemberPruneInfo p = fullRequest();
    auto w = zeroedWire<MM_SMDataSetAndMemberPruneInfo>();
    // Lists go to the wire in add order, so data set index 1 carries the id -4 added second.
    ASSERT_EQ(0, p.fillXDRStruct(*w));
    ASSERT_EQ(2u, w->DataSetList.DataSetList_len);
    EXPECT_EQ(-4, w->DataSetList.DataSetList_val[1].DataSetId);
    EXPECT_EQ(1u, w->DataSetMemberList.DataSetMemberList_len);
    ASSERT_EQ(2u, w->StorageServiceList.StorageServiceList_len);
    EXPECT_EQ("svc", str(w->StorageServiceList.StorageServiceList_val[0].ExtRelationName));
    ASSERT_EQ(1u, w->ControlHostList.ControlHostList_len);
    EXPECT_EQ(2, w->ControlHostList.ControlHostList_val[0].ControlHostId);
    EXPECT_EQ("array", str(w->ControlHostList.ControlHostList_val[0].SMHostName));
    EXPECT_EQ(-1, w->JobId);
    EXPECT_EQ(std::numeric_limits<uint64_t>::max(), w->Flags);
    EXPECT_EQ("err", str(w->ErrorString));
    EXPECT_EQ(1u, w->ExtendedFields.StringFields.StringFields_len);

    SMDataSetAndMemberPruneInfo back(*w);
    // The hosts are left out of this comparison, so the host name and password are checked through
    // getters instead. The second service's node id 4 must survive the trip.
    EXPECT_EQ(dumpBeforeHosts(p), dumpBeforeHosts(back));
    EXPECT_EQ("array", back.ControlHostListBegin()->getSMHostName());
    EXPECT_EQ("secret", back.ControlHostListBegin()->getSMHostPassword());
    EXPECT_EQ(p.getSummary(), back.getSummary());
    EXPECT_EQ(4, (back.StorageServiceListBegin() + 1)->getSMRelationNodeId());
    std::string value;
    EXPECT_EQ(0, back.getExtendedFields().getExtendedFieldString("K", value));
    EXPECT_EQ("v", value);

    // Fill again over the first fill; assignment from the wire replaces all.
    ASSERT_EQ(0, back.fillXDRStruct(*w));
    SMDataSetAndMemberPruneInfo assigned;
    assigned.addDataSet(dataSet(99));
    assigned = *w;
    EXPECT_EQ(dumpOf(back), dumpOf(assigned));
    // freeXDRStruct sets every count to zero and every pointer to null, so the second free finds
    // nothing left to release.
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(0u, w->DataSetList.DataSetList_len);
    EXPECT_EQ(nullptr, w->DataSetList.DataSetList_val);
    EXPECT_EQ(nullptr, w->ControlHostList.ControlHostList_val);
    EXPECT_EQ(nullptr, w->StorageServiceList.StorageServiceList_val);
    EXPECT_EQ(nullptr, w->ErrorString);
    EXPECT_EQ(nullptr, w->ExtendedFields.StringFields.StringFields_val);
    MMMsgSnapWrapper::freeXDRStruct(*w);

    // An empty request fills four empty lists.
    ASSERT_EQ(0, SMDataSetAndMemberPruneInfo().fillXDRStruct(*w));
    EXPECT_EQ(nullptr, w->DataSetMemberList.DataSetMemberList_val);
    EXPECT_EQ(0u, w->ControlHostList.ControlHostList_len);
    EXPECT_EQ(nullptr, w->ErrorString);
    EXPECT_EQ(nullptr, w->ExtendedFields.Int32Fields.Int32Fields_val);
    MMMsgSnapWrapper::freeXDRStruct(*w);
}

TEST(DatasetPrune, DumpAppendsItemDumpsInListOrder) {
    const SMDataSetAndMemberPruneInfo p = fullRequest();
    SMDataSetAndMemberPruneInfo copy = p;
    std::string expected =
        "Dump of SMDataSetAndMemberPruneInfo\nFerrynodeId-[5] OpType-[-6] JobId-[-1] Flags-[18446744073709551615] "
        "OpStatus-[7] ErrorCode-[8] ErrorString-[err]\n";
    // The cursors are walked on a copy of the same request. Items come in the order data sets,
    // members, services, hosts, with a final newline after the hosts.
    for (auto it = copy.DataSetListBegin(); it != copy.DataSetListEnd(); ++it) expected += itemDump(*it);
    for (auto it = copy.DataSetMemberListBegin(); it != copy.DataSetMemberListEnd(); ++it) expected += itemDump(*it);
    for (auto it = copy.StorageServiceListBegin(); it != copy.StorageServiceListEnd(); ++it)
        expected += itemDump(*it);
    for (auto it = copy.ControlHostListBegin(); it != copy.ControlHostListEnd(); ++it) expected += itemDump(*it);
    expected += "\n";
    // Because the text starts as "old" and must equal the expected text exactly, this shows that
    // dump replaces the string instead of appending to it.
    std::string text = "old";
    p.dump(text);
    EXPECT_EQ(expected, text);
    EXPECT_NE(std::string::npos, text.find("ExtDataSetName-[ds]"));
    // The host password set in fullRequest must not appear anywhere in the dump.
    EXPECT_EQ(std::string::npos, text.find("secret"));
}

TEST(DatasetPrune, CopyInitAndSelfAssignment) {
    SMDataSetAndMemberPruneInfo p = fullRequest();
    const std::string before = dumpOf(p);
    SMDataSetAndMemberPruneInfo& self = p;
    // Assigning a request to itself through a reference must leave its dump unchanged.
    p = self;
    EXPECT_EQ(before, dumpOf(p));

    SMDataSetAndMemberPruneInfo other;
    other.addDataSet(dataSet(1));
    other = p;
    EXPECT_EQ(before, dumpOf(other));
    // The key 12 is already known to the copy, so the add returns 12 without growing the list.
    EXPECT_EQ(12, other.addDataSet(dataSet(12)));  // the copy knows its keys
    EXPECT_EQ(2, other.numOfDataSets());

    // init clears the lists, the scalars, the extended fields and the known keys, so 12 can be
    // added again as a new item.
    p.init();
    EXPECT_EQ(dumpOf(SMDataSetAndMemberPruneInfo()), dumpOf(p));
    EXPECT_TRUE(p.getExtendedFields().StringFields.empty());
    EXPECT_EQ(12, p.addDataSet(dataSet(12)));
    EXPECT_EQ(1, p.numOfDataSets());
}

TEST(DatasetPrune, PeerInput) {
    auto w = zeroedWire<MM_SMDataSetAndMemberPruneInfo>();
    // A peer may send counts with no arrays and a null ErrorString. Receiving these yields empty
    // lists and an empty string, and the free still resets both counts to zero.
    w->DataSetList.DataSetList_len = 4;  // counts without arrays
    w->ControlHostList.ControlHostList_len = 2;
    w->ErrorString = nullptr;
    const SMDataSetAndMemberPruneInfo p(*w);
    EXPECT_EQ(0, p.numOfDataSets());
    EXPECT_EQ("", p.getErrorString());
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(0u, w->DataSetList.DataSetList_len);
    EXPECT_EQ(0u, w->ControlHostList.ControlHostList_len);
}

TEST(DatasetPrune, EveryAllocationFailureIsReported) {
    // The full request is used so that every list, string and extended field takes part in the
    // allocation-failure check.
    expectEveryAllocationFailureReported<MM_SMDataSetAndMemberPruneInfo>(fullRequest());
}

TEST(DatasetPrune, ManyAddsStayCheap) {
    SMDataSetAndMemberPruneInfo p;
    const int n = 100000;
    // 100000 adds over 50000 distinct ids means each id arrives twice and the second copy is
    // dropped.
    for (int i = 0; i < n; ++i) p.addDataSetMember(member(i % (n / 2)));
    EXPECT_EQ(n / 2, p.numOfDataSetMembers());
}
