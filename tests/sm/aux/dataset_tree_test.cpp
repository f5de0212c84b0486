// The dataset tree (members, nodes, details): wire round trips, the nested
// lists, wire assignment, peer input and the exact XML fragments.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "AuxTestSupport.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMDataSet.h"
#include "snapmodel/wire/MM_SMDataset.h"

using aux_test::expectEveryAllocationFailureReported;
using aux_test::peerText;
using aux_test::str;
using aux_test::zeroedWire;

namespace {

// Largest unsigned 64-bit value; the size fields must keep it across the wire and print it in full
// as 18446744073709551615 in the XML.
const uint64_t kMaxU64 = std::numeric_limits<uint64_t>::max();

// One row of member test data: text is the common prefix of all ten text fields, and the other
// values go straight to the numeric setters.
struct MemberValues {
    std::string text;  // every text field gets this with its own suffix
    uint64_t total, used, freeSpace, lag;
    int r1, r2;
};

// With empty text no text setter is called, so the member's texts stay unset; the round trip then
// expects those fields to reach the wire as null rather than as empty strings.
SMDataSetMember makeMember(const MemberValues& v) {
    SMDataSetMember m;
    if (!v.text.empty()) {
        m.setDataSetMemberId(v.text + "id");
        m.setDataSetMemberName(v.text + "name");
        m.setDataSetMemberType(v.text + "type");
        m.setSrcDataSetMemberId(v.text + "srcid");
        m.setSrcDataSetMemberName(v.text + "srcname");
        m.setFileServerName(v.text + "filer");
        m.setVolumeName(v.text + "vol");
        m.setvFilerUnitId(v.text + "vfid");
        m.setvFilerUnitName(v.text + "vfname");
        m.setReserveFieldStr(v.text + "res");
    }
    m.setVolumeTotalSpace(v.total);
    m.setVolumeUsedSpace(v.used);
    m.setVolumeFreeSpace(v.freeSpace);
    m.setLagTime(v.lag);
    m.setReserveField1(v.r1);
    m.setReserveField2(v.r2);
    return m;
}

// A member carrying only an id, so that list order can be checked by the id alone.
SMDataSetMember namedMember(const std::string& id) {
    SMDataSetMember m;
    m.setDataSetMemberId(id);
    return m;
}

// ReserveField2 gets the negation of r1 so the two reserve fields can be told apart: r1 = -1 gives
// ReserveField1 -1 and ReserveField2 1.
SMDataSetNodeInfo makeNode(const std::string& prefix, int r1) {
    SMDataSetNodeInfo n;
    n.setRelation(prefix + "rel");
    n.setProvisioningPolicyName(prefix + "pp");
    n.setReourcePoolName(prefix + "pool");
    n.setvFilerUnitId(prefix + "vfid");
    n.setvFilerUnitName(prefix + "vfname");
    n.setStorageServiceNodeId(prefix + "node");
    n.setReserveField1(r1);
    n.setReserveField2(-r1);
    n.setReserveFieldStr(prefix + "res");
    return n;
}

// Every field gets a distinct value, and StoragePolicyId is negative so that signed output is
// checked as well.
SMDataSetDetailsInfo makeDetails() {
    SMDataSetDetailsInfo d;
    d.setStoragePolicyId(-7);
    d.setDataSetId("ds1");
    d.setDataSetName("name");
    d.setDataSetDescription("desc");
    d.setStorageServiceId("ss");
    d.setStorageServiceName("ssname");
    d.setStorageServiceDescription("ssdesc");
    d.setProtectionPolicy("pp");
    d.setDataConformanceStatus("conformant");
    d.setReserveField1(1);
    d.setReserveField2(2);
    d.setReserveFieldStr("r");
    return d;
}

// Each overload renders into a fresh string, so two objects can be compared by their whole XML in
// one expectation.
std::string xml(const SMDataSetMember& m) {
    std::string s;
    m.xize(s);
    return s;
}
std::string xml(const SMDataSetNodeInfo& n) {
    std::string s;
    // The second argument is fixed at 1; the empty-node test shows that 1 and 99 give the same
    // text.
    n.xize(s, 1);
    return s;
}
std::string xml(const SMDataSetDetailsInfo& d) {
    std::string s;
    d.xize(s);
    return s;
}

}  // namespace

// Three rows: all empty and zero, small values with the smallest int, and XML special characters
// with the extremes of both integer types.
TEST(DatasetMember, WireRoundTripOverValues) {
    const MemberValues table[] = {
        {"", 0, 0, 0, 0, 0, 0},
        {"a", 1, 2, 3, 4, -1, std::numeric_limits<int>::min()},
        {"<&>", kMaxU64, kMaxU64 - 1, uint64_t(1) << 63, 42, std::numeric_limits<int>::max(), 7},
    };
    for (const MemberValues& v : table) {
        // Labels each pass with its text, so a failure names the row.
        SCOPED_TRACE(v.text);
        const SMDataSetMember m = makeMember(v);
        // The wire structure starts all zero, so fill begins from null pointers and zero counts.
        auto w = zeroedWire<MM_SMDataSetMember>();
        ASSERT_EQ(0, m.fillXDRStruct(*w));
        // Unset texts must stay null on the wire, not become allocated empty strings.
        if (v.text.empty()) {
            EXPECT_EQ(nullptr, w->DataSetMemberId);
            EXPECT_EQ(nullptr, w->ReserveFieldStr);
        } else {
            EXPECT_EQ(v.text + "srcid", str(w->SrcDataSetMemberId));
            EXPECT_EQ(v.text + "vfname", str(w->vFilerUnitName));
        }
        EXPECT_EQ(v.total, w->VolumeTotalSpace);
        EXPECT_EQ(v.lag, w->LagTime);
        EXPECT_EQ(v.r1, w->ReserveField1);

        // Building from the wire reads every field back; comparing the XML checks all of them at
        // once.
        const SMDataSetMember back(*w);
        EXPECT_EQ(xml(m), xml(back));
        EXPECT_EQ(v.freeSpace, back.getVolumeFreeSpace());
        EXPECT_EQ(v.used, back.getVolumeUsedSpace());

        // A second fill into the same structure frees the first one's texts.
        ASSERT_EQ(0, back.fillXDRStruct(*w));
        // The refilled structure is read back to show that the second fill replaced its content
        // rather than mixing old and new.
        EXPECT_EQ(xml(m), xml(SMDataSetMember(*w)));
        MMMsgSnapWrapper::freeXDRStruct(*w);
        // After release the text pointers are null, which is what lets the next free find nothing
        // left to release.
        EXPECT_EQ(nullptr, w->DataSetMemberName);
        MMMsgSnapWrapper::freeXDRStruct(*w);  // twice is harmless
    }
}

TEST(DatasetMember, XmlIsExactAndAppends) {
    const SMDataSetMember m = makeMember({"x", kMaxU64, 2, 3, 4, -1, 5});
    std::string s = "prefix";
    // xize appends to the string it is given, so "prefix" stays in front of the element.
    m.xize(s);
    EXPECT_EQ(
        "prefix<SMDataSetMember><DataSetMemberId>xid</DataSetMemberId><DataSetMemberName>xname</DataSetMemberName>"
        "<DataSetMemberType>xtype</DataSetMemberType><srcDataSetMemberId>xsrcid</srcDataSetMemberId>"
        "<srcDataSetMemberName>xsrcname</srcDataSetMemberName><FileServerName>xfiler</FileServerName>"
        "<VolumeName>xvol</VolumeName><vFilerUnitId>xvfid</vFilerUnitId><vFilerUnitName>xvfname</vFilerUnitName>"
        "<VolumeTotalSpace>18446744073709551615</VolumeTotalSpace><VolumeUsedSpace>2</VolumeUsedSpace>"
        "<VolumeFreeSpace>3</VolumeFreeSpace><LagTime>4</LagTime><ReserveField1>-1</ReserveField1>"
        "<ReserveField2>5</ReserveField2><ReserveFieldStr>xres</ReserveFieldStr></SMDataSetMember>",
        s);
    const std::string once = s;
    m.xize(s);
    // The second call appends one more element; the expected text is the first result followed by
    // itself without its 6-character "prefix".
    EXPECT_EQ(once + once.substr(6), s);

    // Text is inserted unchanged, a percent sign included.
    SMDataSetMember odd;
    // Only VolumeName is set, so every other element of this member prints empty or zero.
    odd.setVolumeName("a<b&c%s%n");
    EXPECT_NE(std::string::npos, xml(odd).find("<VolumeName>a<b&c%s%n</VolumeName>"));
}

// Assignment from a wire structure only overwrites the texts the wire actually carries, unlike
// construction and unlike node and details assignment.
TEST(DatasetMember, WireAssignmentKeepsTextsTheWireLacks) {
    SMDataSetMember m = makeMember({"old", 1, 1, 1, 1, 1, 1});
    auto w = zeroedWire<MM_SMDataSetMember>();
    // The wire carries only a name and a lag time; every other field stays null or zero.
    w->DataSetMemberName = peerText("new");
    w->LagTime = 9;
    m = *w;
    EXPECT_EQ("new", m.getDataSetMemberName());
    EXPECT_EQ("oldvol", m.getVolumeName());  // null on the wire: kept
    EXPECT_EQ("oldres", m.getReserveFieldStr());
    EXPECT_EQ(9u, m.getLagTime());           // numbers always overwritten
    // The 1 set by makeMember becomes the wire's 0.
    EXPECT_EQ(0u, m.getVolumeTotalSpace());
    MMMsgSnapWrapper::freeXDRStruct(*w);

    // Built from a structure, a null text is simply empty.
    auto empty = zeroedWire<MM_SMDataSetMember>();
    // Construction has no earlier value to keep, so a null text reads as an empty string.
    EXPECT_EQ("", SMDataSetMember(*empty).getVolumeName());
}

// For nodes and details, assignment resets every field, including texts and lists, to exactly what
// the wire holds.
TEST(DatasetNode, WireAssignmentReplacesEverything) {
    SMDataSetNodeInfo n = makeNode("old", 3);
    n.addDataSetMember(namedMember("m0"));
    auto w = zeroedWire<MM_SMDataSetNodeInfo>();
    w->Relation = peerText("mirror");
    n = *w;
    EXPECT_EQ("mirror", n.getRelation());
    // Was "oldpool"; a null text on the wire now empties the field instead of keeping the old
    // value.
    EXPECT_EQ("", n.getReourcePoolName());
    EXPECT_EQ(0, n.getReserveField1());
    // The member added earlier is dropped because the wire list has a count of zero.
    EXPECT_TRUE(n.getDataSetMemberList().empty());
    MMMsgSnapWrapper::freeXDRStruct(*w);

    SMDataSetDetailsInfo d = makeDetails();
    d.addDataSetNode(makeNode("n", 1));
    auto dw = zeroedWire<MM_SMDataSetDetailsInfo>();
    dw->DataSetName = peerText("other");
    d = *dw;
    EXPECT_EQ("other", d.getDataSetName());
    EXPECT_EQ("", d.getDataConformanceStatus());
    // Was -7 from makeDetails.
    EXPECT_EQ(0, d.getStoragePolicyId());
    EXPECT_TRUE(d.getDataSetNodeInfoList().empty());
    MMMsgSnapWrapper::freeXDRStruct(*dw);
}

TEST(DatasetNode, EmptyNodeFillsNoListAndXmlClosesAfterReserve) {
    const SMDataSetNodeInfo n = makeNode("p", -1);
    auto w = zeroedWire<MM_SMDataSetNodeInfo>();
    ASSERT_EQ(0, n.fillXDRStruct(*w));
    // A node with no members fills a zero count and no array at all.
    EXPECT_EQ(0u, w->DataSetMemberList.DataSetMemberList_len);
    EXPECT_EQ(nullptr, w->DataSetMemberList.DataSetMemberList_val);
    EXPECT_EQ("ppool", str(w->ReourcePoolName));
    EXPECT_EQ(-1, w->ReserveField1);
    // ReserveField2 is -r1, so -(-1) = 1.
    EXPECT_EQ(1, w->ReserveField2);
    MMMsgSnapWrapper::freeXDRStruct(*w);

    std::string a, b;
    n.xize(a, 1);
    n.xize(b, 99);
    // For a node without members the second xize argument makes no difference.
    EXPECT_EQ(a, b);
    // Tag names differ from the setter names (ProvisioningPolicy, ResourcePool, NodeId), and with
    // no members nothing is printed between ReserveFieldStr and the closing tag.
    EXPECT_EQ(
        "<SMDataSetNodeInfo><Relation>prel</Relation><ProvisioningPolicy>ppp</ProvisioningPolicy>"
        "<ResourcePool>ppool</ResourcePool><vFilerUnitId>pvfid</vFilerUnitId><vFilerUnitName>pvfname</vFilerUnitName>"
        "<NodeId>pnode</NodeId><ReserveField1>-1</ReserveField1><ReserveField2>1</ReserveField2>"
        "<ReserveFieldStr>pres</ReserveFieldStr></SMDataSetNodeInfo>",
        a);
}

TEST(DatasetNode, MemberListSettersCopyAndAppend) {
    SMDataSetNodeInfo n;
    std::vector<SMDataSetMember> given = {namedMember("a"), namedMember("b")};
    n.setDataSetMemberList(given);
    // Clearing the caller's vector leaves the node's two members in place, so the setter keeps its
    // own copy.
    given.clear();
    ASSERT_EQ(2u, n.getDataSetMemberList().size());
    // Setting an empty list, then adding one member, shows that add appends to the current list.
    n.setDataSetMemberList({});
    n.addDataSetMember(namedMember("c"));
    ASSERT_EQ(1u, n.getDataSetMemberList().size());
    EXPECT_EQ("c", n.getDataSetMemberList()[0].getDataSetMemberId());

    SMDataSetNodeInfo& self = n;
    // Self-assignment through a reference must keep the single member.
    n = self;
    EXPECT_EQ(1u, n.getDataSetMemberList().size());
    // init returns the node to its default state, so its XML matches that of a fresh node.
    n.init();
    EXPECT_EQ(xml(SMDataSetNodeInfo()), xml(n));
}

TEST(DatasetDetails, XmlPrintsConformanceTwiceAndNodesInOrder) {
    SMDataSetDetailsInfo d = makeDetails();
    SMDataSetNodeInfo node = makeNode("n", 4);
    node.addDataSetMember(makeMember({"m", 1, 2, 3, 4, 5, 6}));
    d.addDataSetNode(node);
    std::string s = "keep";
    d.xize(s);
    // Both ConformanceStatus and DataConformanceStatus show the value given to
    // setDataConformanceStatus; nodes follow ReserveFieldStr, each in its own xize form, in
    // insertion order.
    EXPECT_EQ("keep<SMDataSetDetailsInfo><StoragePolicyId>-7</StoragePolicyId><DataSetId>ds1</DataSetId>"
              "<DataSetName>name</DataSetName><DataSetDescription>desc</DataSetDescription>"
              "<ConformanceStatus>conformant</ConformanceStatus><StorageServiceId>ss</StorageServiceId>"
              "<StorageServiceName>ssname</StorageServiceName>"
              "<StorageServiceDescription>ssdesc</StorageServiceDescription><ProtectionPolicy>pp</ProtectionPolicy>"
              "<DataConformanceStatus>conformant</DataConformanceStatus><ReserveField1>1</ReserveField1>"
              "<ReserveField2>2</ReserveField2><ReserveFieldStr>r</ReserveFieldStr>" +
                  xml(node) + "</SMDataSetDetailsInfo>",
              s);
    // The node's XML contains its member's XML.
    EXPECT_NE(std::string::npos, xml(node).find(xml(node.getDataSetMemberList()[0])));
}

TEST(DatasetDetails, NestedTreeFillsAndReadsBackInOrder) {
    SMDataSetDetailsInfo d = makeDetails();
    SMDataSetNodeInfo first = makeNode("first", 1);
    // Three members, so the third position can be checked on the wire and after reading back.
    for (const char* id : {"m1", "m2", "m3"}) first.addDataSetMember(namedMember(id));
    d.addDataSetNode(first);
    d.addDataSetNode(makeNode("second", 2));

    auto w = zeroedWire<MM_SMDataSetDetailsInfo>();
    ASSERT_EQ(0, d.fillXDRStruct(*w));
    ASSERT_EQ(2u, w->DataSetNodeList.DataSetNodeList_len);
    const MM_SMDataSetNodeInfo& n0 = w->DataSetNodeList.DataSetNodeList_val[0];
    const MM_SMDataSetNodeInfo& n1 = w->DataSetNodeList.DataSetNodeList_val[1];
    EXPECT_EQ("firstrel", str(n0.Relation));
    EXPECT_EQ("secondrel", str(n1.Relation));
    ASSERT_EQ(3u, n0.DataSetMemberList.DataSetMemberList_len);
    EXPECT_EQ("m3", str(n0.DataSetMemberList.DataSetMemberList_val[2].DataSetMemberId));
    EXPECT_EQ(0u, n1.DataSetMemberList.DataSetMemberList_len);
    // The memberless second node has a zero count and a null array, matching the empty-node test
    // at the nested level.
    EXPECT_EQ(nullptr, n1.DataSetMemberList.DataSetMemberList_val);

    // Reading back rebuilds both levels: the node list and each node's member list.
    const SMDataSetDetailsInfo back(*w);
    ASSERT_EQ(2u, back.getDataSetNodeInfoList().size());
    const std::vector<SMDataSetMember>& members = back.getDataSetNodeInfoList()[0].getDataSetMemberList();
    ASSERT_EQ(3u, members.size());
    EXPECT_EQ("m1", members[0].getDataSetMemberId());
    EXPECT_EQ("m2", members[1].getDataSetMemberId());
    EXPECT_EQ("m3", members[2].getDataSetMemberId());
    EXPECT_TRUE(back.getDataSetNodeInfoList()[1].getDataSetMemberList().empty());
    // The rebuilt tree must match the original field for field, compared through the whole XML.
    EXPECT_EQ(xml(d), xml(back));

    // Refill over the previous content, then release everything.
    ASSERT_EQ(0, back.fillXDRStruct(*w));
    // Refilling a structure that already holds a full tree must give the same result as filling a
    // zeroed one.
    EXPECT_EQ(xml(d), xml(SMDataSetDetailsInfo(*w)));
    MMMsgSnapWrapper::freeXDRStruct(*w);
    // Release also clears the nested lists and resets their counts, leaving the structure
    // reusable.
    EXPECT_EQ(0u, w->DataSetNodeList.DataSetNodeList_len);
    EXPECT_EQ(nullptr, w->DataSetNodeList.DataSetNodeList_val);
    EXPECT_EQ(nullptr, w->DataSetId);

    // Copies are deep and self-assignment changes nothing.
    SMDataSetDetailsInfo copy(d);
    SMDataSetDetailsInfo& self = copy;
    copy = self;
    // d is reset after the copy was taken; the copy stays unchanged, so it does not share its
    // lists with d.
    d.init();
    // back holds d's former content, so the copy must still match it.
    EXPECT_EQ(xml(back), xml(copy));
    EXPECT_EQ(xml(SMDataSetDetailsInfo()), xml(d));
}

TEST(DatasetDetails, EveryAllocationFailureIsReported) {
    SMDataSetDetailsInfo d = makeDetails();
    SMDataSetNodeInfo node = makeNode("n", 1);
    node.addDataSetMember(makeMember({"a", 1, 2, 3, 4, 5, 6}));
    node.addDataSetMember(makeMember({"b", 1, 2, 3, 4, 5, 6}));
    d.addDataSetNode(node);
    d.addDataSetNode(makeNode("o", 2));
    // Checked at three levels: the whole tree (two nodes, one with two members), that node alone,
    // and a single member.
    expectEveryAllocationFailureReported<MM_SMDataSetDetailsInfo>(d);
    expectEveryAllocationFailureReported<MM_SMDataSetNodeInfo>(node);
    expectEveryAllocationFailureReported<MM_SMDataSetMember>(makeMember({"c", 1, 2, 3, 4, 5, 6}));
}

TEST(DatasetDetails, PeerCountWithoutArrayReadsAsEmptyList) {
    auto w = zeroedWire<MM_SMDataSetDetailsInfo>();
    // A count of 3 with a null array pointer, as a peer could send.
    w->DataSetNodeList.DataSetNodeList_len = 3;
    w->DataSetId = peerText("ds");
    const SMDataSetDetailsInfo d(*w);
    // The count without an array reads as an empty list, while the other fields are still read
    // normally.
    EXPECT_TRUE(d.getDataSetNodeInfoList().empty());
    EXPECT_EQ("ds", d.getDataSetId());
    MMMsgSnapWrapper::freeXDRStruct(*w);
    // Freeing a structure with a count but no array leaves the pointer null.
    EXPECT_EQ(nullptr, w->DataSetNodeList.DataSetNodeList_val);

    auto n = zeroedWire<MM_SMDataSetNodeInfo>();
    n->DataSetMemberList.DataSetMemberList_len = 2;
    // The same rule holds for a node's member list.
    EXPECT_TRUE(SMDataSetNodeInfo(*n).getDataSetMemberList().empty());
    MMMsgSnapWrapper::freeXDRStruct(*n);
}
