/*
 * Tests SMSnapInfo: how its 64-bit flag word and its other values map onto the two wire forms
 * MM_SMSnapInfo and MM_SMSnapInfo2, the exact dump and XML texts, the inquiry page list, copies
 * and assignment, and fill under failing allocations. fullSnap gives most members distinct values,
 * so a round trip shows which members a form carries. kDefaultDump and kDefaultXml are the texts
 * of a default object; they also show that assignment from a wire form starts from defaults.
 * kFlagWords places bits around 30, 31, 32, 62 and 63, where the two forms split or cut the flag
 * word.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMSnapInfo.h"

namespace {

// The shift is done on a uint64_t, so bit(63) stays defined instead of overflowing a signed int.
constexpr uint64_t bit(int n) { return uint64_t{1} << n; }

const std::vector<uint64_t> kFlagWords = {
    0,       bit(0),          bit(30),          bit(31), bit(32), bit(62), bit(63),
    bit(0) | bit(31) | bit(32), bit(30) | bit(63), ~uint64_t{0}, 0x80000000FFFFFFFFull,
};

// The dump prints SnapFlags in hex and leaves out ArrayVolumeId, LunId and UsedSpaceBytes, all
// three of which the XML shows.
const char* const kDefaultDump =
    "Dump of SMSnapInfo\n"
    "SMSnapId-[0] SnapShotEngineId-[0] OriginalSnapEngineId-[0] ControlHostId-[0] "
    "OriginalControlHostId-[0] GroupId-[0] SnapType-[0] SnapFlags-[0x0] PruneFlags-[0] "
    "SnapStatus-[0] SnapStatusUpdateTime-[0] CreationTime-[0] RetryCount-[0] "
    "DeviceEntryType-[0] ConnectionType-[0] SnapSourceDevice-[] SnapDevice-[] ShadowCopyId-[] "
    "UniqueIdentifier-[] SourceIdentifier-[] TargetIdentifier-[] SnapAged-[0] DbOpMode-[0] "
    "UnmapMode-[0] Status-[0] ErrorCode-[0] ErrorString-[] ReserveField1-[0] ReserveField2-[0] "
    "ReserveField3-[0] ReserveField4-[0] ReserveFieldStr-[]\n\n";

const char* const kDefaultXml =
    "<SMSnapInfo><SMSnapId>0</SMSnapId><SnapShotEngineId>0</SnapShotEngineId>"
    "<OriginalSnapEngineId>0</OriginalSnapEngineId><ControlHostId>0</ControlHostId>"
    "<OriginalControlHostId>0</OriginalControlHostId><GroupId>0</GroupId><SnapType>0</SnapType>"
    "<SnapFlags>0</SnapFlags><PruneFlags>0</PruneFlags><SnapStatus>0</SnapStatus>"
    "<SnapStatusUpdateTime>0</SnapStatusUpdateTime><CreationTime>0</CreationTime>"
    "<RetryCount>0</RetryCount><DeviceEntryType>0</DeviceEntryType>"
    "<ConnectionType>0</ConnectionType><SnapSourceDevice></SnapSourceDevice>"
    "<SnapDevice></SnapDevice><ShadowCopyId></ShadowCopyId><UniqueIdentifier></UniqueIdentifier>"
    "<SourceIdentifier></SourceIdentifier><TargetIdentifier></TargetIdentifier>"
    "<ArrayVolumeId>0</ArrayVolumeId><LunId>0</LunId><UsedSpaceBytes>0</UsedSpaceBytes>"
    "<SnapAged>0</SnapAged><DbOpMode>0</DbOpMode><UnmapMode>0</UnmapMode><Status>0</Status>"
    "<ErrorCode>0</ErrorCode><ErrorString></ErrorString><ReserveField1>0</ReserveField1>"
    "<ReserveField2>0</ReserveField2><ReserveField3>0</ReserveField3>"
    "<ReserveField4>0</ReserveField4><ReserveFieldStr></ReserveFieldStr></SMSnapInfo>";

// OriginalControlHostId is never set here, yet the dumps show 20: it shares storage with
// ReserveField2, as IntAccessorsOfWideValues shows. Flags bit(1)|bit(33) show as 0x200000002 in
// the dump but as 2 in the XML.
SMSnapInfo fullSnap() {
    SMSnapInfo s;
    s.setSMSnapId(-3);
    s.setSnapShotEngineId(-1);
    s.setOriginalSnapEngineId(5);
    s.setControlHostId(6);
    s.setGroupId(-2);
    s.setSnapType(8);
    s.setSnapFlagsEx(static_cast<int64_t>(bit(1) | bit(33)));
    s.setPruneFlags(9);
    s.setSnapStatus(10);
    s.setSnapStatusUpdateTime(11);
    s.setCreationTime(12);
    s.setRetryCount(13);
    s.setConnectionType(14);
    s.setSnapSourceDevice("/dev/src");
    s.setSnapDevice("/dev/snap");
    s.setShadowCopyId("shadow");
    s.setUniqueIdentifier("uid");
    s.setSourceIdentifier("sid");
    s.setTargetIdentifier("tid");
    s.setSnapAged(15);
    s.setDbOpMode(MMSM_DBOP_NEW);
    s.setUnmapMode(16);
    s.setStatus(17);
    s.setErrorCode(-18);
    s.setErrorString("error %s");
    s.setReserveField1(19);
    s.setReserveField2(20);
    s.setReserveField3(21);
    s.setReserveField4(22);
    s.setReserveFieldStr("rs");
    return s;
}

std::string dumpOf(SMSnapInfo& s) {
    std::string text;
    s.dump(text);
    return text;
}

// The target starts with "old content", so the tests see whether xize replaces the text rather
// than appending to it.
std::string xmlOf(SMSnapInfo& s) {
    std::string text = "old content";
    s.xize(text);
    return text;
}

}  // namespace

// MM_SMSnapInfo carries flag bits 0–30 in SnapFlags and bits 31–62 in DeviceEntryType. The
// object's own DeviceEntryType of 7 is therefore not sent and reads back as 0, and flag bit 63 is
// dropped.
TEST(SMEntitiesSnapTest, FirstFormSplitsTheFlagWordAtBit31) {
    for (uint64_t flags : kFlagWords) {
        SCOPED_TRACE(flags);
        SMSnapInfo s;
        s.setSnapFlagsEx(static_cast<int64_t>(flags));
        s.setDeviceEntryType(7);
        MM_SMSnapInfo w{};
        ASSERT_EQ(0, s.fillXDRStruct(w));
        EXPECT_EQ(static_cast<int32_t>(flags & 0x7FFFFFFF), w.SnapFlags);
        EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(flags >> 31)), w.DeviceEntryType);
        SMSnapInfo back(w);
        // On receipt, DeviceEntryType is sign-extended before being put back at bit 31, so flag
        // bit 62, its top bit, also sets bit 63. For example, flags bit(62) travel as INT_MIN and
        // come back as bit(62)|bit(63).
        uint64_t expected = flags & ~bit(63);
        if ((flags & bit(62)) != 0) expected |= bit(63);
        EXPECT_EQ(expected, static_cast<uint64_t>(back.getSnapFlagsEx()));
        EXPECT_EQ(0, back.getDeviceEntryType());
        MMMsgSnapWrapper::freeXDRStruct(w);
    }
}

// MM_SMSnapInfo2 sends the low 32 flag bits, which read back sign-extended. For example,
// 0x80000000FFFFFFFF travels as -1 and comes back as -1, and bit(31) comes back with every higher
// bit set. DeviceEntryType has a member of its own here, so 7 survives.
TEST(SMEntitiesSnapTest, SecondFormCarriesLow32FlagBitsSignExtended) {
    for (uint64_t flags : kFlagWords) {
        SCOPED_TRACE(flags);
        SMSnapInfo s;
        s.setSnapFlagsEx(static_cast<int64_t>(flags));
        s.setDeviceEntryType(7);
        MM_SMSnapInfo2 w{};
        ASSERT_EQ(0, s.fillXDRStruct(w));
        EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(flags)), w.SnapFlags);
        SMSnapInfo back(w);
        const int64_t expected = static_cast<int32_t>(static_cast<uint32_t>(flags));
        EXPECT_EQ(expected, back.getSnapFlagsEx());
        EXPECT_EQ(7, back.getDeviceEntryType());
        MMMsgSnapWrapper::freeXDRStruct(w);
    }
}

TEST(SMEntitiesSnapTest, BothFormsRoundTripEveryCarriedValue) {
    SMSnapInfo s = fullSnap();
    s.setSnapType(0);  // has no slot in either form (SnapTypeHasNoWireSlot)
    s.setArrayVolumeId(31);
    s.setLunId(-32);
    s.setUsedSpaceBytes(-2);  // every bit but bit 0

    // The first form has no slot for ArrayVolumeId, LunId or UsedSpaceBytes, so they come back as
    // 0. The dumps still match because the dump omits those three.
    MM_SMSnapInfo w1{};
    ASSERT_EQ(0, s.fillXDRStruct(w1));
    SMSnapInfo back1(w1);
    EXPECT_EQ(dumpOf(s), dumpOf(back1));
    EXPECT_EQ(0, back1.getArrayVolumeId());
    EXPECT_EQ(0, back1.getLunId());
    EXPECT_EQ(0, back1.getUsedSpaceBytes());

    // The second form carries only the low 32 flag bits.
    s.setSnapFlagsEx(static_cast<int64_t>(bit(1) | bit(30)));
    MM_SMSnapInfo2 w2{};
    ASSERT_EQ(0, s.fillXDRStruct(w2));
    // UsedSpaceBytes travels as -2 in the second form and reads back as -2, like ArrayVolumeId and
    // LunId.
    EXPECT_EQ(-2, w2.UsedSpaceBytes);
    SMSnapInfo back2(w2);
    EXPECT_EQ(dumpOf(s), dumpOf(back2));
    EXPECT_EQ(xmlOf(s), xmlOf(back2));
    EXPECT_EQ(31, back2.getArrayVolumeId());
    EXPECT_EQ(-32, back2.getLunId());
    EXPECT_EQ(-2, back2.getUsedSpaceBytes());
    MMMsgSnapWrapper::freeXDRStruct(w1);
    MMMsgSnapWrapper::freeXDRStruct(w2);
}

TEST(SMEntitiesSnapTest, AssignmentFromEitherFormForgetsEarlierValues) {
    MM_SMSnapInfo w1{};
    MM_SMSnapInfo2 w2{};
    // A zeroed struct of either form, assigned over a full snap, yields the default dump. It also
    // clears members that no form carries: array, vendor, backend array name, device status and
    // the inquiry pages.
    for (int form = 1; form <= 2; ++form) {
        SMSnapInfo s = fullSnap();
        s.setArray("array");
        s.setVendor("vendor");
        s.setBackendArrayName("backend");
        s.setSnapDevStatus(3);
        const unsigned char data[3] = {1, 2, 3};
        s.setInquiry(0x83, data, 3);
        if (form == 1)
            s = w1;
        else
            s = w2;
        EXPECT_EQ(kDefaultDump, dumpOf(s));
        EXPECT_EQ("", s.getArray());
        EXPECT_EQ("", s.getVendor());
        EXPECT_EQ("", s.getBackendArrayName());
        EXPECT_EQ(0, s.getSnapDevStatus());
        EXPECT_TRUE(s.inquiryListBegin() == s.inquiryListEnd());
    }
}

TEST(SMEntitiesSnapTest, IntAccessorsOfWideValues) {
    SMSnapInfo s;
    s.setSnapFlagsEx(-1);
    // setSnapFlags changes only bits 0–30 and keeps the higher bits of the 64-bit word. After -1,
    // setting 5 leaves ~0x7FFFFFFF|5.
    s.setSnapFlags(-1);
    EXPECT_EQ(-1, s.getSnapFlagsEx());
    s.setSnapFlags(5);
    EXPECT_EQ(static_cast<int64_t>(~uint64_t{0x7FFFFFFF} | 5), s.getSnapFlagsEx());
    EXPECT_EQ(5, s.getSnapFlags());

    // RetryCount, SnapReplicationStatus and MountSnapId share one value. The dump prints it as
    // unsigned 64-bit, where -1 shows as 18446744073709551615, while the XML prints -1. Both forms
    // carry -1 and give the same value back.
    s.setRetryCount(-1);
    EXPECT_EQ(-1, s.getRetryCount());
    EXPECT_EQ(-1, s.getSnapReplicationStatus());
    EXPECT_EQ(-1, s.getMountSnapId());
    EXPECT_NE(std::string::npos, dumpOf(s).find("RetryCount-[18446744073709551615]"));
    EXPECT_NE(std::string::npos, xmlOf(s).find("<RetryCount>-1</RetryCount>"));
    MM_SMSnapInfo w1{};
    MM_SMSnapInfo2 w2{};
    ASSERT_EQ(0, s.fillXDRStruct(w1));
    ASSERT_EQ(0, s.fillXDRStruct(w2));
    EXPECT_EQ(-1, w1.RetryCount);
    EXPECT_EQ(-1, w2.RetryCount);
    SMSnapInfo b1(w1);
    SMSnapInfo b2(w2);
    EXPECT_NE(std::string::npos, dumpOf(b1).find("RetryCount-[18446744073709551615]"));
    EXPECT_NE(std::string::npos, dumpOf(b2).find("RetryCount-[18446744073709551615]"));

    s.setSnapReplicationStatus(9);
    EXPECT_EQ(9, s.getRetryCount());

    s.setGroupId(-2);
    EXPECT_EQ(-2, s.getGroupId());
    EXPECT_NE(std::string::npos, dumpOf(s).find("GroupId-[-2]"));

    // OriginalControlHostId and ReserveField2 share storage, and both names show the value in the
    // dump.
    s.setOriginalControlHostId(5);
    EXPECT_EQ(5, s.getReserveField2());
    EXPECT_NE(std::string::npos, dumpOf(s).find("OriginalControlHostId-[5]"));
    EXPECT_NE(std::string::npos, dumpOf(s).find("ReserveField2-[5]"));
    EXPECT_NE(std::string::npos, xmlOf(s).find("<OriginalControlHostId>5</OriginalControlHostId>"));

    // getSMMountSnapId reads ReserveField3 but reports 0 for zero or negative values: -4 gives 0
    // and 6 gives 6.
    for (int rf3 : {-4, 0, 6}) {
        s.setReserveField3(rf3);
        EXPECT_EQ(rf3 > 0 ? rf3 : 0, s.getSMMountSnapId());
    }

    s.setDbOpMode(MMSM_DBOP_TRANSIENT);
    EXPECT_EQ(-1, s.getDbOpMode());

    // The error string keeps at most 65535 characters, so 65536 and 70000 are both cut to that
    // length.
    for (std::size_t length : {std::size_t{65535}, std::size_t{65536}, std::size_t{70000}}) {
        s.setErrorString(std::string(length, 'x'));
        EXPECT_EQ(65535u, s.getErrorString().size());
    }
    s.resetStatusAndError();
    EXPECT_EQ("", s.getErrorString());
}

TEST(SMEntitiesSnapTest, DumpAndXmlAreExact) {
    SMSnapInfo s;
    EXPECT_EQ(kDefaultDump, dumpOf(s));
    EXPECT_EQ(kDefaultXml, xmlOf(s));

    // The dump shows all 64 flag bits in hex, while the XML shows only the low bits: 0xAB is 171.
    // Texts go in verbatim with no escaping, and UsedSpaceBytes -1 prints in the XML as
    // 18446744073709551615.
    s.setSnapFlagsEx(static_cast<int64_t>(bit(63) | 0xAB));
    s.setSnapDevice("<dev&>");
    s.setUsedSpaceBytes(-1);
    s.setErrorString("50%");
    std::string dump = dumpOf(s);
    EXPECT_NE(std::string::npos, dump.find("SnapFlags-[0x80000000000000AB]"));
    EXPECT_NE(std::string::npos, dump.find("SnapDevice-[<dev&>]"));
    EXPECT_NE(std::string::npos, dump.find("ErrorString-[50%]"));
    std::string xml = xmlOf(s);
    EXPECT_NE(std::string::npos, xml.find("<SnapFlags>171</SnapFlags>"));
    EXPECT_NE(std::string::npos, xml.find("<SnapDevice><dev&></SnapDevice>"));
    EXPECT_NE(std::string::npos, xml.find("<UsedSpaceBytes>18446744073709551615</UsedSpaceBytes>"));

    // Of dump(false) and dump(true), only one line reaches the log, under module SMSnapInfo.
    snapmodel_test::LogCapture log;
    s.dump(false);
    s.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("SMSnapInfo", log.lines[0].module);
}

// Every value printed, with the 64-bit, unsigned and alias values in the
// formats of their fields.
TEST(SMEntitiesSnapTest, DumpAndXmlOfEveryValueAreExact) {
    SMSnapInfo s = fullSnap();
    s.setArrayVolumeId(23);
    s.setLunId(-24);
    s.setUsedSpaceBytes(25);
    // Where fullSnap's values are concerned, the dump and XML differ only in the SnapFlags format
    // and in the three members the dump omits.
    EXPECT_EQ(
        "Dump of SMSnapInfo\n"
        "SMSnapId-[-3] SnapShotEngineId-[-1] OriginalSnapEngineId-[5] ControlHostId-[6] "
        "OriginalControlHostId-[20] GroupId-[-2] SnapType-[8] SnapFlags-[0x200000002] PruneFlags-[9] "
        "SnapStatus-[10] SnapStatusUpdateTime-[11] CreationTime-[12] RetryCount-[13] "
        "DeviceEntryType-[0] ConnectionType-[14] SnapSourceDevice-[/dev/src] SnapDevice-[/dev/snap] "
        "ShadowCopyId-[shadow] UniqueIdentifier-[uid] SourceIdentifier-[sid] TargetIdentifier-[tid] "
        "SnapAged-[15] DbOpMode-[1] UnmapMode-[16] Status-[17] ErrorCode-[-18] ErrorString-[error %s] "
        "ReserveField1-[19] ReserveField2-[20] ReserveField3-[21] ReserveField4-[22] "
        "ReserveFieldStr-[rs]\n\n",
        dumpOf(s));
    EXPECT_EQ(
        "<SMSnapInfo><SMSnapId>-3</SMSnapId><SnapShotEngineId>-1</SnapShotEngineId>"
        "<OriginalSnapEngineId>5</OriginalSnapEngineId><ControlHostId>6</ControlHostId>"
        "<OriginalControlHostId>20</OriginalControlHostId><GroupId>-2</GroupId><SnapType>8</SnapType>"
        "<SnapFlags>2</SnapFlags><PruneFlags>9</PruneFlags><SnapStatus>10</SnapStatus>"
        "<SnapStatusUpdateTime>11</SnapStatusUpdateTime><CreationTime>12</CreationTime>"
        "<RetryCount>13</RetryCount><DeviceEntryType>0</DeviceEntryType>"
        "<ConnectionType>14</ConnectionType><SnapSourceDevice>/dev/src</SnapSourceDevice>"
        "<SnapDevice>/dev/snap</SnapDevice><ShadowCopyId>shadow</ShadowCopyId>"
        "<UniqueIdentifier>uid</UniqueIdentifier><SourceIdentifier>sid</SourceIdentifier>"
        "<TargetIdentifier>tid</TargetIdentifier><ArrayVolumeId>23</ArrayVolumeId><LunId>-24</LunId>"
        "<UsedSpaceBytes>25</UsedSpaceBytes><SnapAged>15</SnapAged><DbOpMode>1</DbOpMode>"
        "<UnmapMode>16</UnmapMode><Status>17</Status><ErrorCode>-18</ErrorCode>"
        "<ErrorString>error %s</ErrorString><ReserveField1>19</ReserveField1>"
        "<ReserveField2>20</ReserveField2><ReserveField3>21</ReserveField3>"
        "<ReserveField4>22</ReserveField4><ReserveFieldStr>rs</ReserveFieldStr></SMSnapInfo>",
        xmlOf(s));
}

TEST(SMEntitiesSnapTest, InquiryPages) {
    SMSnapInfo s;
    const SMSnapInfo& cs = s;
    EXPECT_TRUE(s.inquiryListBegin() == s.inquiryListEnd());
    EXPECT_TRUE(cs.inquiryListBegin() == cs.inquiryListEnd());

    // A second newInquiry for the same code adds no page. A new page has no response yet, so
    // getResponse gives nullptr.
    s.newInquiry(0x80);
    s.newInquiry(0x80);
    EXPECT_EQ(1, cs.inquiryListEnd() - cs.inquiryListBegin());
    EXPECT_EQ(nullptr, s.getResponse(0x80));

    const unsigned char data[4] = {'S', 'N', '0', '1'};
    // setInquiry on a code that already has a page fills that page instead of adding another.
    s.setInquiry(0x80, data, 4);
    const unsigned char* response = s.getResponse(0x80);
    ASSERT_NE(nullptr, response);
    EXPECT_EQ(0, std::memcmp(response, data, 4));
    EXPECT_EQ(1, s.inquiryListEnd() - s.inquiryListBegin());

    // A missing buffer stores nothing; an over-long one stores 256 bytes.
    s.setInquiry(0x83, nullptr, 10);
    EXPECT_EQ(nullptr, s.getResponse(0x83));
    std::vector<unsigned char> big(300);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<unsigned char>(i);
    s.setInquiry(0x83, big.data(), 300);
    ASSERT_NE(nullptr, s.getResponse(0x83));
    EXPECT_EQ(0, std::memcmp(s.getResponse(0x83), big.data(), 256));

    // getInquiryList copies the pages, so writing 'X' into the copy leaves s's response unchanged.
    // Page 0x80 comes first.
    std::vector<QDSCSIInquiry> pages;
    s.getInquiryList(pages);
    ASSERT_EQ(2u, pages.size());
    pages[0].response[0] = 'X';
    EXPECT_EQ('S', s.getResponse(0x80)[0]);

    // Emptying copy's list leaves s with both pages, and copy then takes the modified pages as
    // given.
    SMSnapInfo copy(s);
    copy.setInquiryList(std::vector<QDSCSIInquiry>());
    EXPECT_EQ(2, s.inquiryListEnd() - s.inquiryListBegin());
    copy.setInquiryList(pages);
    EXPECT_EQ('X', copy.getResponse(0x80)[0]);
}

TEST(SMEntitiesSnapTest, SelfAssignmentAndDeepCopies) {
    SMSnapInfo s = fullSnap();
    s.setVendor("v");
    const unsigned char data[1] = {9};
    s.setInquiry(1, data, 1);
    const std::string before = dumpOf(s);
    SMSnapInfo& alias = s;
    s = alias;
    EXPECT_EQ(before, dumpOf(s));
    EXPECT_EQ("v", s.getVendor());
    ASSERT_NE(nullptr, s.getResponse(1));

    SMSnapInfo copy;
    copy = s;
    copy.setSnapDevice("other");
    copy.setVendor("w");
    EXPECT_EQ(before, dumpOf(s));
    EXPECT_EQ("v", s.getVendor());
    EXPECT_EQ("w", copy.getVendor());
    // The copy has a response buffer of its own at a different address, so page data is not
    // shared.
    EXPECT_NE(copy.getResponse(1), s.getResponse(1));

    // reset brings back the default dump and also clears members the dump does not show, such as
    // the vendor.
    copy.reset();
    EXPECT_EQ(kDefaultDump, dumpOf(copy));
    EXPECT_EQ("", copy.getVendor());
}

TEST(SMEntitiesSnapTest, FillTwiceAndFailedCopiesReleaseLeakFree) {
    SMSnapInfo s = fullSnap();
    MM_SMSnapInfo w1{};
    MM_SMSnapInfo2 w2{};
    // Filling each form twice must release the texts of the first fill. After the free nulls the
    // pointers, the second free releases nothing.
    ASSERT_EQ(0, s.fillXDRStruct(w1));
    ASSERT_EQ(0, s.fillXDRStruct(w1));
    ASSERT_EQ(0, s.fillXDRStruct(w2));
    ASSERT_EQ(0, s.fillXDRStruct(w2));
    MMMsgSnapWrapper::freeXDRStruct(w1);
    MMMsgSnapWrapper::freeXDRStruct(w2);
    EXPECT_EQ(nullptr, w1.SnapSourceDevice);
    EXPECT_EQ(nullptr, w2.ReserveFieldStr);
    MMMsgSnapWrapper::freeXDRStruct(w1);

    // fullSnap sets eight texts. Budgets 0 to 7 let that many copies succeed and fail the next
    // one, so every fill fails. At budget 7 only the last text, the reserve string, fails, and
    // ReserveField1 has already been written.
    for (long budget = 0; budget < 8; ++budget) {
        MM_SMSnapInfo a{};
        MM_SMSnapInfo2 b{};
        {
            snapmodel::wire::faults::FailAllocationsAfter guard(budget);
            EXPECT_EQ(-1, s.fillXDRStruct(a)) << budget;
        }
        {
            snapmodel::wire::faults::FailAllocationsAfter guard(budget);
            EXPECT_EQ(-1, s.fillXDRStruct(b)) << budget;
        }
        // Numbers after the failed text stay zero (the eighth text is the
        // last member).
        if (budget < 7) {
            EXPECT_EQ(0, a.ReserveField1);
            EXPECT_EQ(0, b.ReserveField1);
        }
        // Texts copied before the failure remain in the structs and are released here.
        MMMsgSnapWrapper::freeXDRStruct(a);
        MMMsgSnapWrapper::freeXDRStruct(b);
    }
}

// SnapType has no member in either snapshot form: it is neither sent nor
// changed on receipt, and the members after GroupId sit where the peers'
// declarations put them.
TEST(SMEntitiesSnapTest, SnapTypeHasNoWireSlot) {
    struct Slot {
        const char* name;
        std::size_t offset1;  // in MM_SMSnapInfo
        std::size_t offset2;  // in MM_SMSnapInfo2
    };
    const Slot slots[] = {
        {"GroupId", offsetof(MM_SMSnapInfo, GroupId), offsetof(MM_SMSnapInfo2, GroupId)},
        {"SnapFlags", offsetof(MM_SMSnapInfo, SnapFlags), offsetof(MM_SMSnapInfo2, SnapFlags)},
        {"PruneFlags", offsetof(MM_SMSnapInfo, PruneFlags), offsetof(MM_SMSnapInfo2, PruneFlags)},
        {"RetryCount", offsetof(MM_SMSnapInfo, RetryCount), offsetof(MM_SMSnapInfo2, RetryCount)},
        {"ConnectionType", offsetof(MM_SMSnapInfo, ConnectionType),
         offsetof(MM_SMSnapInfo2, ConnectionType)},
    };
    // Both forms place these members at the same offsets. GroupId at 16 and SnapFlags at 20 leave
    // room for just one 4-byte member, with no SnapType between them.
    const std::size_t expected[] = {16, 20, 24, 40, 48};
    for (std::size_t i = 0; i < sizeof(slots) / sizeof(slots[0]); ++i) {
        SCOPED_TRACE(slots[i].name);
        EXPECT_EQ(expected[i], slots[i].offset1);
        EXPECT_EQ(expected[i], slots[i].offset2);
    }

    SMSnapInfo s;
    s.setSnapType(8);
    s.setGroupId(-2);
    s.setSnapFlags(3);
    MM_SMSnapInfo w1{};
    MM_SMSnapInfo2 w2{};
    ASSERT_EQ(0, s.fillXDRStruct(w1));
    ASSERT_EQ(0, s.fillXDRStruct(w2));
    EXPECT_EQ(-2, w1.GroupId);
    EXPECT_EQ(3, w1.SnapFlags);
    EXPECT_EQ(3, w2.SnapFlags);
    SMSnapInfo back1(w1);
    SMSnapInfo back2(w2);
    // SnapType 8 is neither sent nor read, so both objects built from the wire come back with 0.
    EXPECT_EQ(0, back1.getSnapType());
    EXPECT_EQ(0, back2.getSnapType());
    EXPECT_EQ(3, back1.getSnapFlags());
    EXPECT_EQ(-2, back2.getGroupId());
    // The assignment from a form starts from the initial values.
    SMSnapInfo assigned;
    assigned.setSnapType(8);
    assigned = w1;
    EXPECT_EQ(0, assigned.getSnapType());
    MMMsgSnapWrapper::freeXDRStruct(w1);
    MMMsgSnapWrapper::freeXDRStruct(w2);
}
