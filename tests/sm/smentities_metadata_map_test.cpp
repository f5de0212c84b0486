/*
 * Tests the SMMetaDataInfo and SMVolSnapMapInfo entities: their string keys, how unpack splits one
 * packed group entry into separate entries, how the dump masks secrets, and round trips through
 * their wire structures. The helper packed builds an entry whose ref type, ref id, metadata id and
 * prune flags are all known. That lets each unpack test see which of these values the unpacked
 * entries inherit and which they drop. Wire tests pair fillXDRStruct with
 * MMMsgSnapWrapper::freeXDRStruct. They also use FailAllocationsAfter: judging by the checks, it
 * lets the given number of allocations succeed and fails the next, so a test can see which members
 * a failed fill had already written.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"

namespace {

// Returns what dump(std::string&) writes, so two objects can be compared through their whole dump
// text.
std::string dumpOf(SMMetaDataInfo& m) {
    std::string text;
    m.dump(text);
    return text;
}

std::string dumpOf(SMVolSnapMapInfo& m) {
    std::string text;
    m.dump(text);
    return text;
}

// The source entry keeps id 77 and prune flags 4 after unpack. The entries unpack makes from it
// get ref type 1 and ref id 12 but id 0 and prune flags 0.
SMMetaDataInfo packed(const std::string& text, int refType = 1, int refId = 12) {
    SMMetaDataInfo m;
    m.setPruneFlags(4);
    m.setRefType(refType);
    m.setRefId(refId);
    m.setMetaDataId(77);
    m.setMetaData(text);
    return m;
}

// One unpacked item as a case expects it. A field the packed item does not announce or does not
// contain is expected as 0 or the empty string.
struct Expected {
    int type;
    std::string text;
    int reserve1;
    int reserve2;
    std::string reserveStr;
};

}  // namespace

// ---------------------------------------------------------------- metadata

TEST(SMEntitiesMetaDataTest, KeysNameTheEntityAndType) {
    SMMetaDataInfo m;
    m.setRefId(-3);
    m.setRefType(2);
    m.setMetaDataType(91);
    EXPECT_EQ("-3_2", m.getMetaDataKey());
    EXPECT_EQ("-3_2_91", m.getMetaDataTypeKey());
    // INT_MIN and -1 check that each part of the key is printed as the full signed value, with
    // nothing cut or wrapped.
    m.setRefId(INT_MIN);
    m.setRefType(-1);
    m.setMetaDataType(-1);
    EXPECT_EQ("-2147483648_-1_-1", m.getMetaDataTypeKey());
}

TEST(SMEntitiesMetaDataTest, UnpackSplitsAPackedGroupEntry) {
    // In the example, the leading 2 is the item count. Each item is a number followed by '#', then
    // fields separated by '|::|', and the item ends with '|..|'. The cases show that type and text
    // are read in every item, while values 4, 8 and 16 in the number before '#' announce reserve1,
    // reserve2 and the reserve string: 7 gives reserve1, 17 gives the string, 31 gives all three,
    // and 28 announces all three with none present, which leaves them 0.
    struct Case {
        const char* name;
        std::string text;
        std::vector<Expected> expected;
    } cases[] = {
        {"example",
         "2#3#92|::|abc|::||..|7#100|::|3600|::|5|::||..|",
         {{92, "abc", 0, 0, ""}, {100, "3600", 5, 0, ""}}},
        {"string right after the text", "1#17#45|::|t|::|s|::|", {{45, "t", 0, 0, "s"}}},
        {"all reserve values", "1#31#7|::|x|::|-4|::|9|::|str|::||..|", {{7, "x", -4, 9, "str"}}},
        {"no final separator", "2#3#1|::|a|..|3#2|::|b", {{1, "a", 0, 0, ""}, {2, "b", 0, 0, ""}}},
        {"count zero", "0#", {}},
        {"negative count", "-2#3#1|::|a|..|", {}},
        {"count without digits", "x#3#1|::|a|..|", {}},
        {"count beyond the items", "5#3#1|::|a|..|3#2|::|b",
         {{1, "a", 0, 0, ""}, {2, "b", 0, 0, ""}}},
        {"huge count", "99999999999999999999#3#1|::|a", {{1, "a", 0, 0, ""}}},
        {"missing announced fields", "1#28#5|::|t", {{5, "t", 0, 0, ""}}},
        {"item without text", "1#3#8", {{8, "", 0, 0, ""}}},
        {"item without hash", "1#42|::|z", {{42, "z", 0, 0, ""}}},
        {"text without hash", "1", {{1, "", 0, 0, ""}}},
        {"clamped numbers", "1#5#99999999999|::|t|::|-99999999999|::|",
         {{INT_MAX, "t", INT_MIN, 0, ""}}},
        {"blanks and signs", "1# 7#  +12|::|v|::| -3|::|", {{12, "v", -3, 0, ""}}},
        {"empty text", "", {}},
    };
    // Each case's list starts with three default entries, yet each expects only the unpacked
    // items. So unpack on a packed entry replaces the list's contents rather than appending to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SMMetaDataInfo m = packed(c.text);
        std::vector<SMMetaDataInfo> out(3);
        m.unpack(out);
        ASSERT_EQ(c.expected.size(), out.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(c.expected[i].type, out[i].getMetaDataType());
            EXPECT_EQ(c.expected[i].text, out[i].getMetaData());
            EXPECT_EQ(c.expected[i].reserve1, out[i].getReserveField1());
            EXPECT_EQ(c.expected[i].reserve2, out[i].getReserveField2());
            EXPECT_EQ(c.expected[i].reserveStr, out[i].getReserveFieldStr());
            // These hold for every unpacked item: ref type and ref id come from the packed entry,
            // while id, prune flags and DbOpMode start at 0.
            EXPECT_EQ(1, out[i].getRefType());
            EXPECT_EQ(12, out[i].getRefId());
            EXPECT_EQ(0, out[i].getMetaDataId());
            EXPECT_EQ(0, out[i].getPruneFlags());
            EXPECT_EQ(0, out[i].getDbOpMode());
        }
        EXPECT_EQ(c.text, m.getMetaData());  // the packed entry is unchanged
        EXPECT_EQ(77, m.getMetaDataId());
    }
}

TEST(SMEntitiesMetaDataTest, UnpackLeavesOtherEntriesAndCopesWithItselfInTheList) {
    // plain is not made by packed, so it lacks the values packed sets. Its unpack leaves the
    // two-entry list and the 'keep' text as they were.
    SMMetaDataInfo plain;
    plain.setMetaData("1#3#92|::|abc");
    std::vector<SMMetaDataInfo> out(2);
    out[0].setMetaData("keep");
    plain.unpack(out);
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ("keep", out[0].getMetaData());

    // The packed entry unpacks into the very list that holds it. Its text must still be read
    // correctly while that list is rewritten, ending with exactly its two items.
    std::vector<SMMetaDataInfo> list;
    list.push_back(packed("2#3#1|::|a|..|3#2|::|b|..|"));
    list[0].unpack(list);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ("a", list[0].getMetaData());
    EXPECT_EQ("b", list[1].getMetaData());
}

// Peer texts built from the fragments of the packed grammar and the password
// tags, in random order: unpack never reads past what a text holds, never
// makes more entries than the text has items, and the dump never shows what
// follows an opening password tag.
TEST(SMEntitiesMetaDataTest, RandomPackedTextsStayInsideTheirText) {
    // Separators, digits, a sign, a blank, a letter, the two tags and a number beyond int range.
    // Random joins of these give malformed counts, field announcements and unclosed tags.
    const char* const fragments[] = {"#", "|::|", "|..|", "|", ":", ".", "0", "1", "4", "17",
                                     "-", " ", "x", "<sSMISPwd>", "</sSMISPwd>", "99999999999"};
    const std::string open = "<sSMISPwd>";
    const std::string closedMask = "<sSMISPwd>**</sSMISPwd>";
    // A fixed seed makes every run use the same 3000 texts, so a failure can be reproduced from
    // the trace.
    std::mt19937 rng(20261214);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int n = static_cast<int>(rng() % 24);
        for (int k = 0; k < n; ++k) text += fragments[rng() % (sizeof(fragments) / sizeof(fragments[0]))];
        SCOPED_TRACE(text);

        SMMetaDataInfo m = packed(text);
        std::vector<SMMetaDataInfo> out(1);
        m.unpack(out);
        // A text with k '|..|' separators holds at most k+1 items; for example "a|..|b" gives 2.
        // Each search resumes after the four separator characters, so separators that overlap are
        // not counted twice.
        std::size_t items = 1;
        for (std::size_t at = text.find("|..|"); at != std::string::npos; at = text.find("|..|", at + 4))
            ++items;
        ASSERT_LE(out.size(), items);
        for (SMMetaDataInfo& entry : out) {
            EXPECT_EQ(12, entry.getRefId());
            EXPECT_EQ(1, entry.getRefType());
            EXPECT_EQ(0, entry.getMetaDataId());
        }
        EXPECT_EQ(text, m.getMetaData());

        // Type 91 is set only after unpack, so it cannot change unpack's result. In
        // DumpMasksSecrets types 4, 158 and 159 replace the whole text, while 91 masks between
        // tags, so this check exercises tag masking.
        m.setMetaDataType(91);
        const std::string dump = dumpOf(m);
        // The +10 skips the ten characters of "MetaData-[". rfind locates the closing "]
        // DbOpMode-[" even when the shown text itself contains ']'.
        const std::size_t begin = dump.find("MetaData-[") + 10;
        const std::string shown = dump.substr(begin, dump.rfind("] DbOpMode-[") - begin);
        // Each opening tag must begin a complete masked pair. That covers a closed tag whose
        // content was replaced and an unclosed tag that hides the rest of the text.
        for (std::size_t at = shown.find(open); at != std::string::npos; at = shown.find(open, at + 1))
            ASSERT_EQ(0u, shown.compare(at, closedMask.size(), closedMask)) << shown;
    }
}

TEST(SMEntitiesMetaDataTest, DumpMasksSecrets) {
    // Types 4, 158 and 159 replace the whole text: six stars when it has content and four when it
    // is empty. Other types mask only between tags, and a '%' in the text is printed as is.
    struct Case {
        int type;
        std::string text;
        std::string shown;
    } cases[] = {
        {91, "user=a <sSMISPwd>secret</sSMISPwd> x <sSMISPwd>two</sSMISPwd>",
         "user=a <sSMISPwd>**</sSMISPwd> x <sSMISPwd>**</sSMISPwd>"},
        // An opening tag without a closing one hides everything after it.
        {91, "a<sSMISPwd>open", "a<sSMISPwd>**</sSMISPwd>"},
        {91, "no tags", "no tags"},
        // Every type gets its tagged passwords masked.
        {45, "<sSMISPwd>pw</sSMISPwd>", "<sSMISPwd>**</sSMISPwd>"},
        {4, "", "****"},
        {4, "esx:user:pw", "******"},
        {158, "dest password", "******"},
        {159, "key", "******"},
        {159, "", "****"},
        {92, "plain 100%d", "plain 100%d"},
    };
    for (const Case& c : cases) {
        SMMetaDataInfo m;
        m.setMetaDataType(c.type);
        m.setMetaData(c.text);
        // Every field prints as Name-[value] in this fixed order, and the dump ends with two
        // newlines.
        const std::string expected =
            "Dump of SMMetaDataInfo\nMetaDataId-[0] MetaDataType-[" + std::to_string(c.type) +
            "] RefType-[0] RefId-[0] PruneFlags-[0] MetaData-[" + c.shown +
            "] DbOpMode-[0] ReserveField1-[0] ReserveField2-[0] ReserveField3-[0] "
            "ReserveField4-[0] ReserveFieldStr-[]\n\n";
        EXPECT_EQ(expected, dumpOf(m)) << c.text;
        EXPECT_EQ(c.text, m.getMetaData());  // the entry itself is not changed
    }

    // Of dump(false) and dump(true), only one reaches the log. That logged line, under module
    // SMMetaDataInfo, masks type 4 text just as the string dump does.
    snapmodel_test::LogCapture log;
    SMMetaDataInfo m;
    m.setMetaDataType(4);
    m.setMetaData("password");
    m.dump(false);
    m.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("SMMetaDataInfo", log.lines[0].module);
    EXPECT_EQ(std::string::npos, log.lines[0].text.find("password"));
}

TEST(SMEntitiesMetaDataTest, WireRoundTripAndAssignmentWithoutInit) {
    SMMetaDataInfo m;
    m.setMetaDataId(-5);
    m.setMetaDataType(-1);
    m.setRefType(2);
    m.setRefId(-9);
    m.setPruneFlags(INT_MIN);
    m.setMetaData("text");
    // MMSM_DBOP_TRANSIENT travels as -1 in the wire DbOpMode.
    m.setDbOpMode(MMSM_DBOP_TRANSIENT);
    m.setReserveField1(1);
    m.setReserveField2(2);
    m.setReserveField3(3);
    m.setReserveField4(4);
    // setExRelationID writes the reserve string, and getExtRelationID reads the same value back.
    m.setExRelationID("rel");
    EXPECT_EQ("rel", m.getReserveFieldStr());
    EXPECT_EQ("rel", m.getExtRelationID());

    MM_SMMetaDataInfo w{};
    ASSERT_EQ(0, m.fillXDRStruct(w));
    EXPECT_EQ(-1, w.DbOpMode);
    EXPECT_EQ(INT_MIN, w.PruneFlags);
    SMMetaDataInfo back(w);
    EXPECT_EQ(dumpOf(m), dumpOf(back));

    // A wire struct with null text pointers builds an entry with empty texts. Assigning that
    // struct instead keeps the entry's texts and takes every number from it, zeros included: type
    // 3 and ReserveField1 0.
    MM_SMMetaDataInfo nulls{};
    nulls.MetaDataType = 3;
    SMMetaDataInfo fresh(nulls);
    EXPECT_EQ("", fresh.getMetaData());
    back = nulls;  // no init: null texts keep the entry's texts
    EXPECT_EQ("text", back.getMetaData());
    EXPECT_EQ("rel", back.getReserveFieldStr());
    EXPECT_EQ(3, back.getMetaDataType());
    EXPECT_EQ(0, back.getReserveField1());

    SMMetaDataInfo empty;
    MM_SMMetaDataInfo e{};
    // Empty texts are filled as null pointers, not as empty strings.
    ASSERT_EQ(0, empty.fillXDRStruct(e));
    EXPECT_EQ(nullptr, e.MetaData);
    EXPECT_EQ(nullptr, e.ReserveFieldStr);

    ASSERT_EQ(0, m.fillXDRStruct(w));  // second fill releases the first
    MMMsgSnapWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.MetaData);
    // After the first free has nulled the text pointers, a second free must release nothing again.
    MMMsgSnapWrapper::freeXDRStruct(w);

    {
        // With no allocation allowed, copying MetaData fails and fill returns -1. The checks below
        // show that DbOpMode and the reserve numbers are written only after MetaData.
        snapmodel::wire::faults::FailAllocationsAfter guard(0);
        EXPECT_EQ(-1, m.fillXDRStruct(w));
    }
    EXPECT_EQ(nullptr, w.MetaData);
    EXPECT_EQ(0, w.DbOpMode);  // members after the text stay zero
    EXPECT_EQ(0, w.ReserveField1);
    {
        // With one allocation allowed, MetaData is copied and the reserve string fails.
        // ReserveField4 is already 4, so the numbers come between the two texts. The text copied
        // before the failure stays in w and is released by the free below.
        snapmodel::wire::faults::FailAllocationsAfter guard(1);
        EXPECT_EQ(-1, m.fillXDRStruct(w));
    }
    EXPECT_STREQ("text", w.MetaData);
    EXPECT_EQ(4, w.ReserveField4);
    MMMsgSnapWrapper::freeXDRStruct(w);
}

TEST(SMEntitiesMetaDataTest, SelfAssignmentAndCopies) {
    SMMetaDataInfo m = packed("1#3#1|::|a");
    m.setReserveField3(8);
    const std::string before = dumpOf(m);
    SMMetaDataInfo& alias = m;
    m = alias;
    EXPECT_EQ(before, dumpOf(m));
    // The copy owns its texts: changing its MetaData leaves m's dump unchanged.
    SMMetaDataInfo copy(m);
    copy.setMetaData("other");
    EXPECT_EQ(before, dumpOf(m));
    // reset brings numbers back to 0 and texts to empty, reserve fields included.
    copy.reset();
    EXPECT_EQ(0, copy.getReserveField3());
    EXPECT_EQ("", copy.getMetaData());
}

// ---------------------------------------------------------------- map entries

TEST(SMEntitiesMapTest, GroupIdTravelsAsLow32BitsSignExtended) {
    // GroupId is an int on the entity and an int32_t on the wire. The extreme values must come
    // back unchanged and print in the dump as signed decimals.
    struct Case {
        int set;
        int32_t wire;
        const char* dumped;
    } cases[] = {
        {0, 0, "GroupId-[0]"},
        {-1, -1, "GroupId-[-1]"},
        {INT_MIN, INT_MIN, "GroupId-[-2147483648]"},
        {INT_MAX, INT_MAX, "GroupId-[2147483647]"},
    };
    for (const Case& c : cases) {
        SMVolSnapMapInfo m;
        m.setGroupId(c.set);
        EXPECT_NE(std::string::npos, dumpOf(m).find(c.dumped));
        MM_SMVolSnapMapInfo w{};
        ASSERT_EQ(0, m.fillXDRStruct(w));
        EXPECT_EQ(c.wire, w.GroupId);
        SMVolSnapMapInfo back(w);
        EXPECT_EQ(c.set, back.getGroupId());
        EXPECT_EQ(dumpOf(m), dumpOf(back));
    }
}

TEST(SMEntitiesMapTest, WireRoundTripDumpAndAssignmentWithoutInit) {
    SMVolSnapMapInfo m;
    // A default entry dumps every field as 0 and the reserve string as empty, in this fixed field
    // order.
    EXPECT_EQ(
        "Dump of SMVolSnapMapInfo\nSMVolSnapMapId-[0] SMVolumeId-[0] SMSnapId-[0] MetaDataId-[0] "
        "GroupId-[0] PruneFlags-[0] DbOpMode-[0] ReserveField1-[0] ReserveField2-[0] "
        "ReserveField3-[0] ReserveField4-[0] ReserveFieldStr-[]\n\n",
        dumpOf(m));
    m.setSMVolSnapMapId(-1);
    m.setSMVolumeId(-2);
    m.setSMSnapId(-3);
    m.setMetaDataId(-4);
    m.setPruneFlags(-5);
    m.setDbOpMode(MMSM_DBOP_TRANSIENT);
    m.setReserveField1(1);
    m.setReserveField2(2);
    m.setReserveField3(3);
    m.setReserveField4(4);
    m.setReserveFieldStr("r");
    EXPECT_EQ(
        "Dump of SMVolSnapMapInfo\nSMVolSnapMapId-[-1] SMVolumeId-[-2] SMSnapId-[-3] "
        "MetaDataId-[-4] GroupId-[0] PruneFlags-[-5] DbOpMode-[-1] ReserveField1-[1] "
        "ReserveField2-[2] ReserveField3-[3] ReserveField4-[4] ReserveFieldStr-[r]\n\n",
        dumpOf(m));

    MM_SMVolSnapMapInfo w{};
    ASSERT_EQ(0, m.fillXDRStruct(w));
    SMVolSnapMapInfo back(w);
    EXPECT_EQ(dumpOf(m), dumpOf(back));

    MM_SMVolSnapMapInfo nulls{};
    nulls.SMVolumeId = 9;
    EXPECT_EQ("", SMVolSnapMapInfo(nulls).getReserveFieldStr());
    back = nulls;
    EXPECT_EQ("r", back.getReserveFieldStr());
    EXPECT_EQ(9, back.getSMVolumeId());

    // getMountMapId reads ReserveField3 but reports 0 for zero or negative values: -5 gives 0 and
    // 7 gives 7. ReserveField3 itself keeps -5.
    for (int rf3 : {0, -5, 7}) {
        SMVolSnapMapInfo e;
        if (rf3 != 0) e.setReserveField3(rf3);
        EXPECT_EQ(rf3 > 0 ? rf3 : 0, e.getMountMapId());
        EXPECT_EQ(rf3, e.getReserveField3());
    }

    ASSERT_EQ(0, m.fillXDRStruct(w));
    MMMsgSnapWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.ReserveFieldStr);
    MMMsgSnapWrapper::freeXDRStruct(w);
    {
        // w was freed just before. Here the failing reserve string is the only allocation, so
        // every number has already been written when fill fails.
        snapmodel::wire::faults::FailAllocationsAfter guard(0);
        EXPECT_EQ(-1, m.fillXDRStruct(w));
    }
    EXPECT_EQ(4, w.ReserveField4);  // every number is written before the text
    EXPECT_EQ(nullptr, w.ReserveFieldStr);

    // Filling from an entry with an empty reserve string sets the wire pointer to null again.
    SMVolSnapMapInfo empty;
    ASSERT_EQ(0, empty.fillXDRStruct(w));
    EXPECT_EQ(nullptr, w.ReserveFieldStr);

    snapmodel_test::LogCapture log;
    m.dump(false);
    m.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("SMVolSnapMapInfo", log.lines[0].module);
}

// The self-assignment through an alias must leave m as it was. Assigning to copy and then changing
// copy leaves m unchanged.
TEST(SMEntitiesMapTest, SelfAssignmentAndCopies) {
    SMVolSnapMapInfo m;
    m.setSMSnapId(4);
    m.setReserveFieldStr("s");
    const std::string before = dumpOf(m);
    SMVolSnapMapInfo& alias = m;
    m = alias;
    EXPECT_EQ(before, dumpOf(m));
    SMVolSnapMapInfo copy;
    copy = m;
    copy.setSMSnapId(5);
    EXPECT_EQ(before, dumpOf(m));
    EXPECT_EQ(5, copy.getSMSnapId());
}
