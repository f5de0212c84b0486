// The DFM report: carried values, string lists on the wire, the details
// tree, the exact XML and the release.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuxTestSupport.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMDFMReport.h"
#include "snapmodel/wire/MM_SMDataset.h"

using aux_test::expectEveryAllocationFailureReported;
using aux_test::peerText;
using aux_test::str;
using aux_test::zeroedWire;

namespace {

typedef std::vector<std::string> Strings;

// The nested strings are derived from the id, so "d1" yields relation "d1-rel" and member "d1-m",
// and deep wire fields can be found by value.
SMDataSetDetailsInfo details(const std::string& id) {
    SMDataSetDetailsInfo d;
    d.setDataSetId(id);
    SMDataSetNodeInfo n;
    n.setRelation(id + "-rel");
    SMDataSetMember m;
    m.setDataSetMemberId(id + "-m");
    n.addDataSetMember(m);
    d.addDataSetNode(n);
    return d;
}

// The three ReportString fields, the five ReportValue fields and both string lists are carried
// values: they travel on the wire but never appear in the XML.
SMDFMReportInfo fullReport() {
    SMDFMReportInfo r;
    r.setStoragePolicyId(12);
    r.setDFMServerName("dfm");
    r.setReserveField1(-1);
    r.setReserveField2(2);
    r.setReserveFieldStr("res");
    r.setReportString1("s1");
    r.setReportString2("s2");
    r.setReportString3("s3");
    r.setReportValue1(1);
    r.setReportValue2(-2);
    r.setReportValue3(3);
    r.setReportValue4(4);
    r.setReportValue5(5);
    r.setReportStringList1({"a", "b"});
    r.setReportStringList2({"c"});
    r.addDataSetDetails(details("d1"));
    r.addDataSetDetails(details("d2"));
    return r;
}

// xize replaces the string's contents, so the result is the XML alone.
std::string xml(const SMDFMReportInfo& r) {
    std::string s;
    r.xize(s);
    return s;
}

// Every value, the carried ones included.
void expectSameReport(const SMDFMReportInfo& expected, const SMDFMReportInfo& actual) {
    // The XML does not include the carried values, so each of them is compared through its getter
    // as well.
    EXPECT_EQ(xml(expected), xml(actual));
    EXPECT_EQ(expected.getReportString1(), actual.getReportString1());
    EXPECT_EQ(expected.getReportString2(), actual.getReportString2());
    EXPECT_EQ(expected.getReportString3(), actual.getReportString3());
    EXPECT_EQ(expected.getReportValue1(), actual.getReportValue1());
    EXPECT_EQ(expected.getReportValue2(), actual.getReportValue2());
    EXPECT_EQ(expected.getReportValue3(), actual.getReportValue3());
    EXPECT_EQ(expected.getReportValue4(), actual.getReportValue4());
    EXPECT_EQ(expected.getReportValue5(), actual.getReportValue5());
    EXPECT_EQ(expected.getReportStringList1(), actual.getReportStringList1());
    EXPECT_EQ(expected.getReportStringList2(), actual.getReportStringList2());
}

}  // namespace

// An empty report leaves every list array null with a zero count, and DFMServerName is null. Its
// XML still prints the five own fields, with the server name under the DFMHostName tag.
TEST(DFMReport, EmptyReportFillsNoListsAndPrintsItsOwnFields) {
    const SMDFMReportInfo r;
    auto w = zeroedWire<MM_SMDFMReportInfo>();
    ASSERT_EQ(0, r.fillXDRStruct(*w));
    EXPECT_EQ(0u, w->DataSetDetailsList.DataSetDetailsList_len);
    EXPECT_EQ(nullptr, w->DataSetDetailsList.DataSetDetailsList_val);
    EXPECT_EQ(0u, w->ReportStringList1.ReportStringList1_len);
    EXPECT_EQ(nullptr, w->ReportStringList1.ReportStringList1_val);
    EXPECT_EQ(nullptr, w->ReportStringList2.ReportStringList2_val);
    EXPECT_EQ(nullptr, w->DFMServerName);
    MMMsgSnapWrapper::freeXDRStruct(*w);

    std::string s = "old text";
    r.xize(s);  // replaces
    EXPECT_EQ("<SMDFMReportInfo><StoragePolicyId>0</StoragePolicyId><DFMHostName></DFMHostName>"
              "<ReserveField1>0</ReserveField1><ReserveField2>0</ReserveField2><ReserveFieldStr></ReserveFieldStr>"
              "</SMDFMReportInfo>",
              s);
}

TEST(DFMReport, XmlListsDetailsInOrderWithoutCarriedValues) {
    const SMDFMReportInfo r = fullReport();
    std::string d1, d2;
    r.getDataSetDetailsList()[0].xize(d1);
    r.getDataSetDetailsList()[1].xize(d2);
    // The details entries follow the five own fields in add order, each rendered by its own xize.
    // The absence of "s1" shows that carried strings stay out of the XML.
    EXPECT_EQ("<SMDFMReportInfo><StoragePolicyId>12</StoragePolicyId><DFMHostName>dfm</DFMHostName>"
              "<ReserveField1>-1</ReserveField1><ReserveField2>2</ReserveField2><ReserveFieldStr>res</ReserveFieldStr>" +
                  d1 + d2 + "</SMDFMReportInfo>",
              xml(r));
    EXPECT_NE(std::string::npos, d1.find("<DataSetId>d1</DataSetId>"));
    EXPECT_EQ(std::string::npos, xml(r).find("s1"));
}

TEST(DFMReport, WireRoundTripCarriesEveryValue) {
    const SMDFMReportInfo r = fullReport();
    auto w = zeroedWire<MM_SMDFMReportInfo>();
    ASSERT_EQ(0, r.fillXDRStruct(*w));
    ASSERT_EQ(2u, w->DataSetDetailsList.DataSetDetailsList_len);
    // Details index 1 is "d2", and the member id is reached through the node and member arrays
    // that details() built.
    EXPECT_EQ("d2", str(w->DataSetDetailsList.DataSetDetailsList_val[1].DataSetId));
    EXPECT_EQ("d1-m", str(w->DataSetDetailsList.DataSetDetailsList_val[0]
                              .DataSetNodeList.DataSetNodeList_val[0]
                              .DataSetMemberList.DataSetMemberList_val[0]
                              .DataSetMemberId));
    EXPECT_EQ("s3", str(w->ReportString3));
    EXPECT_EQ(-2, w->ReportValue2);
    ASSERT_EQ(2u, w->ReportStringList1.ReportStringList1_len);
    EXPECT_EQ("b", str(w->ReportStringList1.ReportStringList1_val[1].Value));

    SMDFMReportInfo back(*w);
    expectSameReport(r, back);

    // Fill over the previous fill, assign from it, and copy.
    ASSERT_EQ(0, back.fillXDRStruct(*w));
    SMDFMReportInfo assigned = fullReport();
    assigned.setReportStringList1({"stale"});
    assigned = *w;
    expectSameReport(r, assigned);
    const SMDFMReportInfo copy(assigned);
    expectSameReport(r, copy);
    SMDFMReportInfo& self = assigned;
    assigned = self;
    expectSameReport(r, assigned);

    // Freeing zeroes the counts and nulls the pointers, so the second free finds nothing to
    // release.
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(0u, w->DataSetDetailsList.DataSetDetailsList_len);
    EXPECT_EQ(0u, w->ReportStringList2.ReportStringList2_len);
    EXPECT_EQ(nullptr, w->ReportStringList2.ReportStringList2_val);
    EXPECT_EQ(nullptr, w->ReserveFieldStr);
    MMMsgSnapWrapper::freeXDRStruct(*w);
}

TEST(DFMReport, EmptyListEntryTravelsAsNullAndIsDroppedOnReceipt) {
    SMDFMReportInfo r;
    r.setReportStringList2({"a", "", "b"});
    auto w = zeroedWire<MM_SMDFMReportInfo>();
    ASSERT_EQ(0, r.fillXDRStruct(*w));
    ASSERT_EQ(3u, w->ReportStringList2.ReportStringList2_len);
    EXPECT_EQ("a", str(w->ReportStringList2.ReportStringList2_val[0].Value));
    // The empty middle entry is sent as a null Value. On receipt, null entries are dropped, so
    // "a", "", "b" comes back as "a", "b".
    EXPECT_EQ(nullptr, w->ReportStringList2.ReportStringList2_val[1].Value);
    EXPECT_EQ("b", str(w->ReportStringList2.ReportStringList2_val[2].Value));
    EXPECT_EQ((Strings{"a", "b"}), SMDFMReportInfo(*w).getReportStringList2());
    MMMsgSnapWrapper::freeXDRStruct(*w);

    // Two null elements, and a count sent without its array: empty lists.
    w->ReportStringList1.ReportStringList1_val = snapmodel::wire::newArray<MMString>(2);
    w->ReportStringList1.ReportStringList1_len = 2;
    // Counts of 4 and 5 sent without arrays become empty lists. Only the server name from peerText
    // comes through.
    w->ReportStringList2.ReportStringList2_len = 4;
    w->DataSetDetailsList.DataSetDetailsList_len = 5;
    w->DFMServerName = peerText("dfm");
    const SMDFMReportInfo peer(*w);
    EXPECT_TRUE(peer.getReportStringList1().empty());
    EXPECT_TRUE(peer.getReportStringList2().empty());
    EXPECT_TRUE(peer.getDataSetDetailsList().empty());
    EXPECT_EQ("dfm", peer.getDFMServerName());
    MMMsgSnapWrapper::freeXDRStruct(*w);
}

TEST(DFMReport, ResetAndAddKeepTheirPromises) {
    SMDFMReportInfo r = fullReport();
    // After reset, every value, carried ones included, matches a default report. Each
    // addDataSetDetails returns 1 no matter how many details are already held.
    r.reset();
    expectSameReport(SMDFMReportInfo(), r);
    EXPECT_EQ(1, r.addDataSetDetails(details("x")));
    EXPECT_EQ(1, r.addDataSetDetails(details("y")));
    ASSERT_EQ(2u, r.getDataSetDetailsList().size());
    EXPECT_EQ("y", r.getDataSetDetailsList()[1].getDataSetId());
    // init also brings the report back to the default state, dropping the two details just added.
    r.init();
    expectSameReport(SMDFMReportInfo(), r);
}

TEST(DFMReport, EveryAllocationFailureIsReported) {
    SMDFMReportInfo r = fullReport();
    // The empty middle entry puts an element with a null Value into the list while the allocation
    // failures are exercised.
    r.setReportStringList2({"c", "", "d"});
    expectEveryAllocationFailureReported<MM_SMDFMReportInfo>(r);
}
