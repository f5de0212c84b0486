/*
 * Exercises three record classes that move between an in-memory form and a wire structure.
 * fillXDRStruct writes a record into its MM_ structure and returns 0 or -1, and the constructor
 * and assignment from that structure read it back. MMMsgSnapWrapper::freeXDRStruct releases the
 * heap texts the fill allocated. Most tests fill, fill again into the same structure, read back,
 * then free twice, so a repeated fill must succeed and a second free must find nothing left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "AuxTestSupport.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMSnapRecords.h"

using aux_test::expectEveryAllocationFailureReported;
using aux_test::str;
using aux_test::zeroedWire;

// ---- snapshot information record --------------------------------------------

namespace {

// Gives every field a value distinct from its neighbours and from the defaults, so a field that is
// dropped or swapped on the way shows up in the comparisons.
SMSnapShotInfo fullSnapShotInfo() {
    SMSnapShotInfo s;
    int* numbers[] = {&s.Number1,  &s.Number2,  &s.Number3,  &s.Number4,  &s.Number5,  &s.Number6,  &s.Number7,
                      &s.Number8,  &s.Number9,  &s.Number10, &s.Number11, &s.Number12, &s.Number13, &s.Number14,
                      &s.Number15, &s.Number16, &s.Number17, &s.Number18, &s.Number19, &s.Number20, &s.Number21,
                      &s.Number22, &s.Number23, &s.Number24, &s.Number25};
    int value = -12;
    // Post-increment makes Number1 -12000, Number2 -11000, Number13 0 and Number25 12000, so
    // negatives and a zero both travel.
    for (int* n : numbers) *n = value++ * 1000;
    std::string* texts[] = {&s.Text1, &s.Text2, &s.Text3, &s.Text4,  &s.Text5,  &s.Text6, &s.Text7,
                            &s.Text8, &s.Text9, &s.Text10, &s.Text11, &s.Text12, &s.Text13};
    int i = 1;
    // Texts become text1 to text13, each naming its own field, which the later checks on text11
    // and text12 rely on.
    for (std::string* t : texts) *t = "text" + std::to_string(i++);
    s.Flag = true;
    return s;
}

// Compares only a selection of the numbers and texts plus the flag; the round-trip tests pass or
// fail on these alone.
void expectSame(const SMSnapShotInfo& a, const SMSnapShotInfo& b) {
    EXPECT_EQ(a.Number1, b.Number1);
    EXPECT_EQ(a.Number5, b.Number5);
    EXPECT_EQ(a.Number9, b.Number9);
    EXPECT_EQ(a.Number15, b.Number15);
    EXPECT_EQ(a.Number16, b.Number16);
    EXPECT_EQ(a.Number18, b.Number18);
    EXPECT_EQ(a.Number21, b.Number21);
    EXPECT_EQ(a.Number22, b.Number22);
    EXPECT_EQ(a.Number25, b.Number25);
    EXPECT_EQ(a.Flag, b.Flag);
    EXPECT_EQ(a.Text1, b.Text1);
    EXPECT_EQ(a.Text3, b.Text3);
    EXPECT_EQ(a.Text7, b.Text7);
    EXPECT_EQ(a.Text8, b.Text8);
    EXPECT_EQ(a.Text9, b.Text9);
    EXPECT_EQ(a.Text10, b.Text10);
    EXPECT_EQ(a.Text11, b.Text11);
    EXPECT_EQ(a.Text12, b.Text12);
    EXPECT_EQ(a.Text13, b.Text13);
}

}  // namespace

TEST(SnapShotInfo, InitFillsAnAllZeroStructure) {
    SMSnapShotInfo s = fullSnapShotInfo();
    s.init();
    auto w = zeroedWire<MM_SMSnapShotInfo>();
    // Fills the target with a non-zero pattern first, so any byte the fill leaves unwritten fails
    // the loop below.
    std::memset(static_cast<void*>(w.get()), 0x5a, sizeof(MM_SMSnapShotInfo));
    // The two heap-text slots are cleared so the fill finds no earlier allocation there; every
    // other slot keeps the pattern.
    w->Text11 = nullptr;
    w->Text13 = nullptr;
    ASSERT_EQ(0, s.fillXDRStruct(*w));
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(w.get());
    // Every byte is checked, padding included: after init the fill must zero the whole structure,
    // with empty texts as null pointers and empty arrays.
    for (std::size_t i = 0; i < sizeof(MM_SMSnapShotInfo); ++i) ASSERT_EQ(0, bytes[i]) << "byte " << i;

    std::string text = "unchanged";
    // Dump of an initialised record leaves the text as it was.
    s.dump(text);
    EXPECT_EQ("unchanged", text);
}

TEST(SnapShotInfo, RoundTripFillTwiceAndRelease) {
    const SMSnapShotInfo s = fullSnapShotInfo();
    auto w = zeroedWire<MM_SMSnapShotInfo>();
    ASSERT_EQ(0, s.fillXDRStruct(*w));
    // A second fill into the already filled structure must also return 0.
    ASSERT_EQ(0, s.fillXDRStruct(*w));
    EXPECT_EQ(1, w->Flag);
    EXPECT_EQ("text11", str(w->Text11));
    // Text11 is a heap text read through str, while Text12 is a character array read in place.
    EXPECT_EQ("text12", std::string(w->Text12));
    const SMSnapShotInfo back(*w);
    expectSame(s, back);
    SMSnapShotInfo copy(back);
    const SMSnapShotInfo& same = copy;
    // Self-assignment through a reference; the record must come out unchanged.
    copy = same;
    expectSame(s, copy);

    MMMsgSnapWrapper::freeXDRStruct(*w);
    // The first release nulls the heap pointers, so the second has nothing to free.
    MMMsgSnapWrapper::freeXDRStruct(*w);
    EXPECT_EQ(nullptr, w->Text11);
    EXPECT_EQ(nullptr, w->Text13);
    EXPECT_EQ("text1", std::string(w->Text1));  // the arrays stay

    // The helper is handed the fill and the matching release, so it can free whatever a failed
    // fill left behind.
    expectEveryAllocationFailureReported<MM_SMSnapShotInfo>(
        [&s](MM_SMSnapShotInfo& x) { return s.fillXDRStruct(x); },
        [](MM_SMSnapShotInfo& x) { MMMsgSnapWrapper::freeXDRStruct(x); });
}

// Texts in character arrays are cut to the array's size less one character
// on the way out and read no further than the array on the way in.
TEST(SnapShotInfo, FixedSizeTextsAtTheirLimits) {
    // Names a text field by member pointer, with the size of its character array in the wire
    // structure and that array's byte offset.
    struct Limit {
        std::string SMSnapShotInfo::*field;
        std::size_t size;
        std::size_t offset;
    };
    const Limit limits[] = {
        {&SMSnapShotInfo::Text1, 1024, offsetof(MM_SMSnapShotInfo, Text1)},
        {&SMSnapShotInfo::Text8, 40, offsetof(MM_SMSnapShotInfo, Text8)},
        {&SMSnapShotInfo::Text9, 40, offsetof(MM_SMSnapShotInfo, Text9)},
        {&SMSnapShotInfo::Text12, 10984, offsetof(MM_SMSnapShotInfo, Text12)},
    };
    for (const Limit& limit : limits) {
        // Lengths one below, at and five above the array size: for the 40-byte Text8 that is 39,
        // 40 and 45 characters, each written as 39.
        for (std::size_t length : {limit.size - 1, limit.size, limit.size + 5}) {
            SCOPED_TRACE(std::to_string(limit.size) + "-byte array, text of " + std::to_string(length));
            SMSnapShotInfo s;
            s.*limit.field = std::string(length, 'x');
            s.Number16 = 16;
            auto w = zeroedWire<MM_SMSnapShotInfo>();
            ASSERT_EQ(0, s.fillXDRStruct(*w));
            // The array is reached by offset because the field is chosen at run time.
            const char* array = reinterpret_cast<const char*>(w.get()) + limit.offset;
            EXPECT_EQ('\0', array[limit.size - 1]);
            EXPECT_EQ(std::min(length, limit.size - 1), std::strlen(array));
            EXPECT_EQ(16, w->Number16);  // the neighbour is untouched
            const SMSnapShotInfo back(*w);
            // Reading back gives the cut text, e.g. 39 'x' for the 40-byte array.
            EXPECT_EQ(std::string(std::min(length, limit.size - 1), 'x'), back.*limit.field);
            EXPECT_EQ(length, (s.*limit.field).size());  // the record keeps the whole text
        }
    }

    // A peer's array without a NUL is read to its end and no further.
    auto w = zeroedWire<MM_SMSnapShotInfo>();
    // Fills both arrays to their last byte, leaving no NUL inside them.
    std::memset(w->Text8, 'a', sizeof(w->Text8));
    std::memset(w->Text12, 'b', sizeof(w->Text12));
    w->Number16 = 0x41414141;
    const SMSnapShotInfo s(*w);
    // The whole 40 characters are read, and not one more.
    EXPECT_EQ(std::string(40, 'a'), s.Text8);
    EXPECT_EQ(std::string(10984, 'b'), s.Text12);
}

TEST(SnapShotInfo, FlagAndHeapTextsFromTheWire) {
    const struct {
        int32_t slot;
        bool flag;
        int32_t written;
    } flags[] = {{7, true, 1}, {1, true, 1}, {0, false, 0}, {-1, false, 0}, {INT_MIN, false, 0}};
    for (const auto& f : flags) {
        auto w = zeroedWire<MM_SMSnapShotInfo>();
        w->Flag = f.slot;
        const SMSnapShotInfo s(*w);
        EXPECT_EQ(f.flag, s.Flag) << f.slot;
        ASSERT_EQ(0, s.fillXDRStruct(*w));
        EXPECT_EQ(f.written, w->Flag) << f.slot;
    }

    // Assignment does not clear first: absent heap texts keep their values,
    // everything else is replaced.
    SMSnapShotInfo s = fullSnapShotInfo();
    auto w = zeroedWire<MM_SMSnapShotInfo>();
    s = *w;
    EXPECT_EQ("text11", s.Text11);
    EXPECT_EQ("text13", s.Text13);
    EXPECT_EQ("", s.Text1);
    EXPECT_EQ(0, s.Number25);
    EXPECT_FALSE(s.Flag);
    // A record built from the same wire starts from the defaults, so there the absent Text11 reads
    // as empty.
    EXPECT_EQ("", SMSnapShotInfo(*w).Text11);
}

TEST(SnapShotInfo, FailedHeapTextStopsTheFill) {
    SMSnapShotInfo s = fullSnapShotInfo();
    auto w = zeroedWire<MM_SMSnapShotInfo>();
    {
        // The guard makes the first allocation fail; with 1 it lets one succeed and fails the
        // next.
        snapmodel::wire::faults::FailAllocationsAfter guard(0);
        EXPECT_EQ(-1, s.fillXDRStruct(*w));
    }
    // The fill writes fields in order and stops at the failed heap text. Text10 before it is
    // written, Text11 stays null, and Text12 and Number22 after it stay zero.
    EXPECT_EQ("text10", std::string(w->Text10));
    EXPECT_EQ(nullptr, w->Text11);
    EXPECT_EQ('\0', w->Text12[0]);
    EXPECT_EQ(0, w->Number22);
    {
        snapmodel::wire::faults::FailAllocationsAfter guard(1);
        EXPECT_EQ(-1, s.fillXDRStruct(*w));
    }
    // With Text11 allocated, the fill now gets past Text12 and Number25 and stops at Text13.
    EXPECT_EQ("text12", std::string(w->Text12));
    EXPECT_EQ(s.Number25, w->Number25);
    EXPECT_EQ(nullptr, w->Text13);
    // Releases the Text11 that the second attempt allocated.
    MMMsgSnapWrapper::freeXDRStruct(*w);
}

// ---- snapshot-to-snapshot relation ------------------------------------------

TEST(SnapToSnap, RoundTripKeepsOnlyTheCarriedFields) {
    SMSnapToSnapInfo init;
    MM_SMSnapToSnapInfo w = {};
    ASSERT_EQ(0, init.fillXDRStruct(w));
    // A default record's empty texts go out as null pointers.
    EXPECT_EQ(nullptr, w.Text1);
    EXPECT_EQ(nullptr, w.Text2);
    EXPECT_EQ(nullptr, w.Text3);
    const SMSnapToSnapInfo fresh(w);
    // A record read from the wire gets -1 in Number6 and 0 in Number7, the same values the full
    // record below reads back with.
    EXPECT_EQ(-1, fresh.Number6);
    EXPECT_EQ(0, fresh.Number7);
    EXPECT_EQ("", fresh.Text1);

    SMSnapToSnapInfo r;
    r.Number1 = 11;
    r.Number2 = -12;
    r.Number3 = 13;
    r.Number4 = 14;
    r.Number5 = 9;
    r.Number6 = 1;
    r.Number7 = 2;
    r.Number8 = 3;
    r.Number9 = 4;
    r.Number10 = 5;
    r.Text1 = "one";
    r.Text2 = "";
    r.Text3 = "three";
    ASSERT_EQ(0, r.fillXDRStruct(w));
    ASSERT_EQ(0, r.fillXDRStruct(w));
    EXPECT_EQ(3, w.Number8);
    // Text2 was empty, so its slot stays null.
    EXPECT_EQ(nullptr, w.Text2);
    SMSnapToSnapInfo back;
    // Preset so the checks below show that assignment resets Number9 rather than keeping 77.
    back.Number9 = 77;
    back = w;
    EXPECT_EQ(11, back.Number1);
    EXPECT_EQ(-12, back.Number2);
    EXPECT_EQ(13, back.Number3);
    EXPECT_EQ(14, back.Number4);
    EXPECT_EQ(9, back.Number5);
    // Numbers 6, 7, 9 and 10 are not taken from the wire: they come back as -1, 0, 0 and 0
    // whatever was set.
    EXPECT_EQ(-1, back.Number6);
    EXPECT_EQ(0, back.Number7);
    EXPECT_EQ(3, back.Number8);
    EXPECT_EQ(0, back.Number9);
    EXPECT_EQ(0, back.Number10);
    EXPECT_EQ("one", back.Text1);
    // A null text reads back as empty.
    EXPECT_EQ("", back.Text2);
    EXPECT_EQ("three", back.Text3);

    // A copy keeps the fields that the wire drops.
    SMSnapToSnapInfo copy(r);
    EXPECT_EQ(1, copy.Number6);
    EXPECT_EQ(5, copy.Number10);

    MMMsgSnapWrapper::freeXDRStruct(w);
    MMMsgSnapWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.Text1);
    EXPECT_EQ(nullptr, w.Text3);

    expectEveryAllocationFailureReported<MM_SMSnapToSnapInfo>(
        [&r](MM_SMSnapToSnapInfo& x) { return r.fillXDRStruct(x); },
        [](MM_SMSnapToSnapInfo& x) { MMMsgSnapWrapper::freeXDRStruct(x); });
}

// ---- DFM job record ---------------------------------------------------------

TEST(DFMJob, SidPackingOverTable) {
    // Each row gives the reserve text and the four SIDs set, the packed text expected on the wire,
    // and what reading it back yields.
    const struct {
        const char* name;
        const char* reserve;
        const char* sids[4];
        const char* wire;
        const char* backReserve;
        const char* backSids[4];
    } cases[] = {
        {"reserve text only", "abc", {"", "", "", ""}, "abc", "abc", {"", "", "", ""}},
        {"nothing set", "", {"", "", "", ""}, nullptr, "", {"", "", "", ""}},
        {"data set SID only", "abc", {"d1", "", "", ""}, "d1|::||::||::|", "", {"d1", "", "", ""}},
        {"all SIDs", "", {"a", "b", "c", "d"}, "a|::|b|::|c|::|d", "", {"a", "b", "c", "d"}},
        {"reserve text with separator", "x|::|y", {"", "", "", ""}, "x|::|y", "", {"x", "y", "", ""}},
    };
    // Once any SID is set, the fill sends all four joined by |::| in place of the reserve text, so
    // d1 alone gives d1|::||::||::| and abc is lost. With no SID the reserve text goes out as it
    // is, and with nothing set the slot stays a null pointer. On reading, a text containing the
    // separator is split into the SIDs with the reserve left empty, so x|::|y returns as SIDs x
    // and y.
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        SMDFMJobInfo j;
        j.ReserveFieldStr = t.reserve;
        j.DataSetSID = t.sids[0];
        j.ExtBackupVersionSID = t.sids[1];
        j.ExtBackupInstanceSID = t.sids[2];
        j.ExtJobSID = t.sids[3];
        MM_SMDFMJobInfo w = {};
        ASSERT_EQ(0, j.fillXDRStruct(w));
        // A null wire text is compared as <null>.
        EXPECT_EQ(t.wire != nullptr ? std::string(t.wire) : std::string("<null>"), str(w.ReserveFieldStr));
        const SMDFMJobInfo back(w);
        EXPECT_EQ(t.backReserve, back.ReserveFieldStr);
        EXPECT_EQ(t.backSids[0], back.DataSetSID);
        EXPECT_EQ(t.backSids[1], back.ExtBackupVersionSID);
        EXPECT_EQ(t.backSids[2], back.ExtBackupInstanceSID);
        EXPECT_EQ(t.backSids[3], back.ExtJobSID);
        MMMsgSnapWrapper::freeXDRStruct(w);
    }

    // Received texts of two and of five parts.
    MM_SMDFMJobInfo w = {};
    // A text with two parts fills the first two SIDs and leaves the others empty.
    w.ReserveFieldStr = snapmodel::wire::newString(std::string("a|::|b"));
    SMDFMJobInfo two(w);
    EXPECT_EQ("a", two.DataSetSID);
    EXPECT_EQ("b", two.ExtBackupVersionSID);
    EXPECT_EQ("", two.ExtBackupInstanceSID);
    EXPECT_EQ("", two.ExtJobSID);
    MMMsgSnapWrapper::freeXDRStruct(w);
    // With five parts the first four fill the SIDs in order, so the fourth becomes ExtJobSID; the
    // fifth is not kept, not even as the reserve text.
    w.ReserveFieldStr = snapmodel::wire::newString(std::string("1|::|2|::|3|::|4|::|5"));
    SMDFMJobInfo five(w);
    EXPECT_EQ("4", five.ExtJobSID);
    EXPECT_EQ("", five.ReserveFieldStr);
    MMMsgSnapWrapper::freeXDRStruct(w);
}

TEST(DFMJob, RoundTripAndDump) {
    SMDFMJobInfo j;
    j.AuxCopyJobId = 1;
    j.VornelId = 2;
    j.ArchGroupCopyId = 3;
    j.ControlHostId = 4;
    j.DataSetId = 5;
    j.ExtBackupVersion = 6;
    j.ExtBackupInstanceId = 7;
    j.ExtJobId = 8;
    j.Status = -9;
    j.FailureReason = "disk full";
    // -2^40 is -1099511627776, which needs 64 bits, so any narrowing on the way shows.
    j.BytesTransferred = -(INT64_C(1) << 40);
    j.LastModifiedTime = 1700000000;
    j.Flags = -1;
    j.ReserveField1 = 10;
    j.ReserveField2 = 11;
    j.DataSetSID = "ds";
    j.ExtJobSID = "job";
    MM_SMDFMJobInfo w = {};
    ASSERT_EQ(0, j.fillXDRStruct(w));
    ASSERT_EQ(0, j.fillXDRStruct(w));
    const SMDFMJobInfo back(w);
    EXPECT_EQ(-(INT64_C(1) << 40), back.BytesTransferred);
    EXPECT_EQ("disk full", back.FailureReason);
    EXPECT_EQ(-9, back.Status);
    EXPECT_EQ(1700000000, back.LastModifiedTime);
    std::string text;
    // The dump is a header line, then every field as Name[value] separated by spaces, then two
    // newlines. ReserveFieldStr is empty because the set SIDs went out packed in its slot and were
    // split back into them.
    back.dump(text);
    EXPECT_EQ(
        "Dump of SMDFMJobInfo\n"
        "AuxCopyJobId[1] VornelId[2] ArchGroupCopyId[3] ControlHostId[4] DataSetId[5] DataSetSID[ds] "
        "ExtBackupVersion[6] ExtBackupVersionSID[] ExtBackupInstanceId[7] ExtBackupInstanceSID[] ExtJobId[8] "
        "ExtJobSID[job] Status[-9] FailureReason[disk full] BytesTransferred[-1099511627776] "
        "LastModifiedTime[1700000000] Flags[-1] ReserveField1[10] ReserveField2[11] ReserveFieldStr[]\n\n",
        text);
    SMDFMJobInfo copy(back);
    const SMDFMJobInfo& same = copy;
    copy = same;
    copy.dump(text);
    EXPECT_NE(std::string::npos, text.find("FailureReason[disk full]"));
    copy.init();
    // The whole text is compared although it held the previous dump, so dump replaces its argument
    // rather than appending to it.
    copy.dump(text);
    EXPECT_EQ(
        "Dump of SMDFMJobInfo\n"
        "AuxCopyJobId[0] VornelId[0] ArchGroupCopyId[0] ControlHostId[0] DataSetId[0] DataSetSID[] "
        "ExtBackupVersion[0] ExtBackupVersionSID[] ExtBackupInstanceId[0] ExtBackupInstanceSID[] ExtJobId[0] "
        "ExtJobSID[] Status[0] FailureReason[] BytesTransferred[0] LastModifiedTime[0] Flags[0] ReserveField1[0] "
        "ReserveField2[0] ReserveFieldStr[]\n\n",
        text);
    // Releases the heap texts of the two fills above.
    MMMsgSnapWrapper::freeXDRStruct(w);

    expectEveryAllocationFailureReported<MM_SMDFMJobInfo>(
        [&j](MM_SMDFMJobInfo& x) { return j.fillXDRStruct(x); },
        [](MM_SMDFMJobInfo& x) { MMMsgSnapWrapper::freeXDRStruct(x); });
}
