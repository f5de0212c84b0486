/*
 * Checks the active-snapshot record and its message against their wire structures. Each test
 * builds a record, fills a zeroed or reused wire structure with fillXDRStruct, and reads it back
 * through the wire constructor or wire assignment. Results are compared field by field or against
 * exact dump text, and every filled structure is released with the snapshot wrapper's
 * freeXDRStruct, sometimes twice to show that a second release does nothing. FailAllocationsAfter
 * injects allocation faults to check that a partial fill returns -1 and still leaves a structure
 * the release can free. The logging test switches the SnapDebug level around dump calls and reads
 * what LogCapture collected.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "AuxTestSupport.h"
#include "common/LogCapture.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMActiveSnap.h"

using aux_test::expectEveryAllocationFailureReported;
using aux_test::str;
using aux_test::zeroedWire;

namespace {

// Sets every field, including the extremes -1 and INT_MIN, so a round trip that drops or narrows a
// field shows up. sReserveField1 follows whether array is empty, which gives both the null-on-wire
// and the text case for that field. sReserveField2 is always empty and is expected to travel as a
// null pointer.
SMActiveSnapInfo snap(int id, const std::string& array, const std::string& source, const std::string& target) {
    SMActiveSnapInfo s;
    s.SMSnapId = id;
    s.sArrayName = array;
    s.sSourceDevice = source;
    s.sTargetDevice = target;
    s.nStatus = 2;
    s.nFlags = -1;
    s.nReserveField1 = 5;
    s.nReserveField2 = INT_MIN;
    s.sReserveField1 = array.empty() ? "" : "r1";
    s.sReserveField2 = "";
    return s;
}

// All ten fields are compared one at a time, so a failure names the field that differs.
void expectSameSnap(const SMActiveSnapInfo& a, const SMActiveSnapInfo& b) {
    EXPECT_EQ(a.SMSnapId, b.SMSnapId);
    EXPECT_EQ(a.sArrayName, b.sArrayName);
    EXPECT_EQ(a.sSourceDevice, b.sSourceDevice);
    EXPECT_EQ(a.sTargetDevice, b.sTargetDevice);
    EXPECT_EQ(a.nStatus, b.nStatus);
    EXPECT_EQ(a.nFlags, b.nFlags);
    EXPECT_EQ(a.nReserveField1, b.nReserveField1);
    EXPECT_EQ(a.nReserveField2, b.nReserveField2);
    EXPECT_EQ(a.sReserveField1, b.sReserveField1);
    EXPECT_EQ(a.sReserveField2, b.sReserveField2);
}

// The jobId lies below INT32_MIN, so a narrowed 64-bit field would show. The second element has an
// empty array name and source device, which puts null texts next to the first element's full ones.
// DumpTexts expects exactly these values.
SMActiveSnapInfoMsg twoSnapMessage() {
    SMActiveSnapInfoMsg m;
    m.eOpType = 3;
    m.nStatus = -1;
    m.jobId = INT64_C(-5000000000);
    m.nErrCode = 60911;
    m.sErrString = "bad";
    m.nReserveField1 = 1;
    m.nReserveField2 = 2;
    m.sReserveField1 = "a";
    m.sReserveField2 = "";
    m.activeSnapInfoList.push_back(snap(7, "arr", "/dev/src", "/dev/tgt"));
    m.activeSnapInfoList.push_back(snap(-8, "", "", "t2"));
    return m;
}

}  // namespace

TEST(ActiveSnap, RoundTripOverTable) {
    // Covers the default record, INT_MIN and INT_MAX ids, and a 3000-character array name, so long
    // texts are copied whole.
    const SMActiveSnapInfo cases[] = {
        SMActiveSnapInfo(), snap(7, "arr", "/dev/src", "/dev/tgt"), snap(INT_MIN, "", "", "only target"),
        snap(INT_MAX, std::string(3000, 'a'), "s", ""),
    };
    for (const SMActiveSnapInfo& c : cases) {
        MM_SMActiveSnapInfo w;
        ASSERT_EQ(0, c.fillXDRStruct(w));
        // An empty text goes on the wire as a null pointer, which str prints as "<null>". The
        // expected value therefore depends on whether the name is empty.
        EXPECT_EQ(c.sArrayName.empty() ? "<null>" : c.sArrayName, str(w.sArrayName));
        EXPECT_EQ(nullptr, w.sReserveField2);
        const SMActiveSnapInfo back(w);
        expectSameSnap(c, back);
        // Starts from a record holding other values, so wire assignment must overwrite every field
        // rather than merge with what was there.
        SMActiveSnapInfo assigned = snap(1, "x", "y", "z");
        assigned = w;
        expectSameSnap(c, assigned);
        MMMsgSnapWrapper::freeXDRStruct(w);
    }
}

TEST(ActiveSnap, InitAndDump) {
    SMActiveSnapInfo s = snap(7, "arr", "/dev/src", "/dev/tgt");
    std::string text;
    s.dump(text);
    EXPECT_EQ(
        "Dump of SMActiveSnapInfo\n"
        "SMSnapId-[7] sArrayName-[arr] sSourceDevice-[/dev/src] sTargetDevice-[/dev/tgt] nStatus-[2] nFlags-[-1] "
        "nReserveField1-[5] nReserveField2-[-2147483648] sReserveField1-[r1] sReserveField2-[]",
        text);
    // init brings every number back to 0 and every text to empty. The reused text shows that dump
    // replaces its output instead of appending to it.
    s.init();
    s.dump(text);
    EXPECT_EQ(
        "Dump of SMActiveSnapInfo\n"
        "SMSnapId-[0] sArrayName-[] sSourceDevice-[] sTargetDevice-[] nStatus-[0] nFlags-[0] "
        "nReserveField1-[0] nReserveField2-[0] sReserveField1-[] sReserveField2-[]",
        text);
    // A long device name is printed whole.
    const std::string longName(5000, 'd');
    s.sSourceDevice = longName;
    s.dump(text);
    EXPECT_NE(std::string::npos, text.find("sSourceDevice-[" + longName + "] sTargetDevice-[]"));
}

// An empty message ends right after "Printing activeSnapInfoList:" with no newline. Each element
// adds "\nDevice-[i]: " and its own dump, and a non-empty list ends with one newline.
TEST(ActiveSnapMsg, DumpTexts) {
    SMActiveSnapInfoMsg m;
    std::string text;
    m.dump(text);
    EXPECT_EQ(
        "Dump of SMActiveSnapInfoMsg\n"
        "eOpType-[0] nStatus-[0] jobId-[0] nErrCode[0] sErrString-[] activeSnapInfoListSize-[0] "
        "nReserveField1-[0] nReserveField2-[0] sReserveField1-[] sReserveField2-[]"
        "\nPrinting activeSnapInfoList:",
        text);

    twoSnapMessage().dump(text);
    EXPECT_EQ(
        "Dump of SMActiveSnapInfoMsg\n"
        "eOpType-[3] nStatus-[-1] jobId-[-5000000000] nErrCode[60911] sErrString-[bad] activeSnapInfoListSize-[2] "
        "nReserveField1-[1] nReserveField2-[2] sReserveField1-[a] sReserveField2-[]"
        "\nPrinting activeSnapInfoList:"
        "\nDevice-[0]: Dump of SMActiveSnapInfo\n"
        "SMSnapId-[7] sArrayName-[arr] sSourceDevice-[/dev/src] sTargetDevice-[/dev/tgt] nStatus-[2] nFlags-[-1] "
        "nReserveField1-[5] nReserveField2-[-2147483648] sReserveField1-[r1] sReserveField2-[]"
        "\nDevice-[1]: Dump of SMActiveSnapInfo\n"
        "SMSnapId-[-8] sArrayName-[] sSourceDevice-[] sTargetDevice-[t2] nStatus-[2] nFlags-[-1] "
        "nReserveField1-[5] nReserveField2-[-2147483648] sReserveField1-[] sReserveField2-[]"
        "\n",
        text);
}

TEST(ActiveSnapMsg, RoundTripFillTwiceAndRelease) {
    const SMActiveSnapInfoMsg m = twoSnapMessage();
    auto w = zeroedWire<MM_SMActiveSnapInfoMsg>();
    w->MsgHeader[0] = 0x7f;  // the leading block is zeroed by the fill
    // The second fill runs over a structure that already holds the first fill's texts and array.
    // It must still succeed and leave the release with nothing extra to free.
    ASSERT_EQ(0, m.fillXDRStruct(*w));
    ASSERT_EQ(0, m.fillXDRStruct(*w));
    EXPECT_EQ(0, w->MsgHeader[0]);
    ASSERT_EQ(2u, w->activeSnapInfoList.activeSnapInfoList_len);
    EXPECT_EQ("/dev/src", str(w->activeSnapInfoList.activeSnapInfoList_val[0].sSourceDevice));
    EXPECT_EQ(nullptr, w->sReserveField2);
    EXPECT_EQ(INT64_C(-5000000000), w->jobId);

    SMActiveSnapInfoMsg back(*w);
    ASSERT_EQ(2u, back.activeSnapInfoList.size());
    expectSameSnap(m.activeSnapInfoList[0], back.activeSnapInfoList[0]);
    expectSameSnap(m.activeSnapInfoList[1], back.activeSnapInfoList[1]);
    EXPECT_EQ(3, back.eOpType);
    EXPECT_EQ(-1, back.nStatus);
    EXPECT_EQ(INT64_C(-5000000000), back.jobId);
    EXPECT_EQ(60911, back.nErrCode);
    EXPECT_EQ("bad", back.sErrString);
    EXPECT_EQ("a", back.sReserveField1);
    EXPECT_EQ("", back.sReserveField2);

    // Self-assignment through a const reference must keep the list intact, not clear it before
    // copying.
    SMActiveSnapInfoMsg copy(back);
    const SMActiveSnapInfoMsg& same = copy;
    copy = same;
    EXPECT_EQ(2u, copy.activeSnapInfoList.size());
    copy.init();
    EXPECT_TRUE(copy.activeSnapInfoList.empty());
    EXPECT_EQ(0, copy.eOpType);
    EXPECT_EQ("", copy.sErrString);

    // The release nulls every pointer and zeroes the count, so the second release just below finds
    // nothing to free.
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(0u, w->activeSnapInfoList.activeSnapInfoList_len);
    EXPECT_EQ(nullptr, w->activeSnapInfoList.activeSnapInfoList_val);
    EXPECT_EQ(nullptr, w->sErrString);
    EXPECT_EQ(nullptr, w->sReserveField1);
    MMMsgSnapWrapper::freeXDRStruct(*w);

    // An empty list travels as count 0 and a null array.
    ASSERT_EQ(0, SMActiveSnapInfoMsg().fillXDRStruct(*w));
    EXPECT_EQ(0u, w->activeSnapInfoList.activeSnapInfoList_len);
    EXPECT_EQ(nullptr, w->activeSnapInfoList.activeSnapInfoList_val);
}

// A lost element is reported: the fill stops with -1 at the first element
// that cannot be written, and the array it attached is freed by the release.
TEST(ActiveSnapMsg, FailingElementIsReported) {
    const SMActiveSnapInfoMsg m = twoSnapMessage();
    // Allocations: the element array, then the first element's four texts;
    // the fifth is the second element's first text.
    auto w = zeroedWire<MM_SMActiveSnapInfoMsg>();
    {
        // Allocations 0 to 4 succeed: the array plus "arr", "/dev/src", "/dev/tgt" and "r1". The
        // empty sReserveField2 needs no allocation. In the second element the array and source
        // names are empty, so its first allocation is the "t2" target, and that one fails.
        snapmodel::wire::faults::FailAllocationsAfter guard(5);
        EXPECT_EQ(-1, m.fillXDRStruct(*w));
    }
    // The count and array were attached before the element failed, so the release can reach
    // element 0's texts through them.
    ASSERT_EQ(2u, w->activeSnapInfoList.activeSnapInfoList_len);
    ASSERT_NE(nullptr, w->activeSnapInfoList.activeSnapInfoList_val);
    EXPECT_EQ("r1", str(w->activeSnapInfoList.activeSnapInfoList_val[0].sReserveField1));
    EXPECT_EQ(nullptr, w->activeSnapInfoList.activeSnapInfoList_val[1].sTargetDevice);
    // The fill stopped in the list, before it set the message's own error text.
    EXPECT_EQ(nullptr, w->sErrString);
    MMMsgSnapWrapper::freeXDRStruct(*w);

    // Repeats the check for every fault position, from the first allocation up to the fill that
    // succeeds.
    expectEveryAllocationFailureReported<MM_SMActiveSnapInfoMsg>(
        [&m](MM_SMActiveSnapInfoMsg& x) { return m.fillXDRStruct(x); },
        [](MM_SMActiveSnapInfoMsg& x) { MMMsgSnapWrapper::freeXDRStruct(x); });
}

TEST(ActiveSnapMsg, CountWithoutArrayReadsEmpty) {
    auto w = zeroedWire<MM_SMActiveSnapInfoMsg>();
    // A count of 4 with a null array must be read as an empty list and must not be indexed.
    w->activeSnapInfoList.activeSnapInfoList_len = 4;
    w->eOpType = 9;
    SMActiveSnapInfoMsg m(*w);
    EXPECT_TRUE(m.activeSnapInfoList.empty());
    EXPECT_EQ(9, m.eOpType);
    // Even with no array present, the release resets the count to 0.
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(0u, w->activeSnapInfoList.activeSnapInfoList_len);
}

// dump with a C string checks the debug level on each call. At level 0 it logs nothing. At level 1
// it logs two lines under module SMActiveSnapInfoMsg at level 0: the caller's text after a row of
// hashes, then the same text that dump into a string produces.
TEST(ActiveSnapMsg, DebugLogFollowsTheSwitchAtEveryCall) {
    snapmodel_test::LogCapture log;
    const SMActiveSnapInfoMsg m;
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0);
    m.dump("first");
    EXPECT_TRUE(log.lines.empty());

    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 1);
    // The "%s" is logged as it stands and is not expanded as a format.
    m.dump("second %s");
    snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0);
    ASSERT_EQ(2u, log.lines.size());
    EXPECT_EQ("SMActiveSnapInfoMsg", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    EXPECT_EQ("##########  second %s", log.lines[0].text);
    std::string text;
    m.dump(text);
    EXPECT_EQ(text, log.lines[1].text);

    // Once the level is back at 0, the call adds no line.
    m.dump("third");
    EXPECT_EQ(2u, log.lines.size());
}
