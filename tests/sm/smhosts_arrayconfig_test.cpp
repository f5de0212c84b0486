/*
 * Tests the reader of the array configuration text a control host keeps in its reserve text, where
 * each record ends at |::| and holds a name, a numeric type and a value between '|' separators.
 * Table cases pin the splitting rules; the name map and lookup keep the last record of a name; the
 * number readers follow strtol and clamp to their type. SMControlHostInfo's getters are then
 * checked over a reserve text, and a seeded random run compares the record count with the
 * terminator count.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "sm/ArrayConfigText.h"
#include "sm/SMText.h"
#include "snapmodel/sm/SMControlHostInfo.h"

using snapmodel::arrayconfig::Record;

namespace {

// One input text and the records it must split into, in order.
struct RecordCase {
    const char* text;
    std::vector<Record> expected;
};

void expectRecords(const std::vector<Record>& expected, const std::vector<Record>& actual, const char* text) {
    // ASSERT on the size first, so a count mismatch returns before any indexing; every mismatch
    // names the text and the record index.
    ASSERT_EQ(expected.size(), actual.size()) << text;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].name, actual[i].name) << text << " #" << i;
        EXPECT_EQ(expected[i].type, actual[i].type) << text << " #" << i;
        EXPECT_EQ(expected[i].value, actual[i].value) << text << " #" << i;
    }
}

}  // namespace

TEST(SmHostsArrayConfigText, SplitsRecordsByTheGrammar) {
    // Expected rules: the name runs to the first '|', the type is a number read after it, and the
    // value is the rest with any '|' kept (n|1|p|q gives p|q); a lone ':' between bars ends
    // nothing and an unterminated tail is dropped. With one '|' the value is the whole record
    // (k|1), and with none the type is read from the record's start (42abc gives 42).
    const std::vector<RecordCase> cases = {
        {"", {}},
        {"no terminator at all", {}},
        {"a|1|x|::|b|0|y|::|a|2|z|::|", {{"a", 1, "x"}, {"b", 0, "y"}, {"a", 2, "z"}}},
        {"n|1|p|q|::|", {{"n", 1, "p|q"}}},
        {"a|1|5|::|b|1|7", {{"a", 1, "5"}}},
        {"k|1|::|", {{"k", 1, "k|1"}}},
        {"42abc|::|", {{"42abc", 42, "42abc"}}},
        {"|::||::|", {{"", 0, ""}, {"", 0, ""}}},
        {"MaxSnaps|1|255|::|Pools|10|gold|:|silver|::|", {{"MaxSnaps", 1, "255"}, {"Pools", 10, "gold|:|silver"}}},
        {"A|1|12|::|B|8|x|::|tail", {{"A", 1, "12"}, {"B", 8, "x"}}},
        {"t| -7xyz|v|::|", {{"t", -7, "v"}}},
        {"e||v|::|", {{"e", 0, "v"}}},
    };
    for (const RecordCase& c : cases) {
        expectRecords(c.expected, snapmodel::arrayconfig::parseRecords(c.text), c.text);
    }
}

TEST(SmHostsArrayConfigText, MapAndLookupKeepTheLastRecordOfAName) {
    const std::string text = "a|1|x|::|b|0|y|::|a|2|z|::|";
    // a appears twice, so the map holds 2 entries and the later record, type 2 and value z, wins.
    auto byName = snapmodel::arrayconfig::parseMap(text);
    ASSERT_EQ(2u, byName.size());
    EXPECT_EQ("z", byName["a"].value);
    EXPECT_EQ(2, byName["a"].type);

    Record r;
    EXPECT_TRUE(snapmodel::arrayconfig::findRecord(text, "a", r));
    EXPECT_EQ("z", r.value);
    // Names match case for case.
    EXPECT_FALSE(snapmodel::arrayconfig::findRecord(text, "A", r));
}

TEST(SmHostsArrayConfigText, NumbersFollowStrtolClampedToTheTarget) {
    struct NumberCase {
        const char* text;
        int asInt;
        long asLong;
    };
    // Leading whitespace and one sign are taken, digits stop at the first other character, no
    // digits gives 0, and overflow clamps: 2147483648 gives INT_MAX as int but stays exact as
    // long.
    const std::vector<NumberCase> cases = {
        {"", 0, 0},
        {"abc", 0, 0},
        {" 42abc", 42, 42},
        {"\t\n-8", -8, -8},
        {"+5", 5, 5},
        {"-", 0, 0},
        {"- 5", 0, 0},
        {"2147483647", INT_MAX, 2147483647L},
        {"2147483648", INT_MAX, 2147483648L},
        {"-2147483649", INT_MIN, -2147483649L},
        {"99999999999999999999999", INT_MAX, LONG_MAX},
        {"-99999999999999999999999", INT_MIN, LONG_MIN},
        {"9223372036854775807", INT_MAX, LONG_MAX},
        {"-9223372036854775808", INT_MIN, LONG_MIN},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(c.asInt, snapmodel::smtext::readInt(c.text)) << c.text;
        EXPECT_EQ(c.asLong, snapmodel::smtext::readLong(c.text)) << c.text;
    }
}

TEST(SmHostsArrayConfig, ControlHostLooksUpItsReserveText) {
    SMControlHostInfo host;
    int number = 99;
    std::string text = "stale";
    // Before any reserve text both getters fail and still reset their output, 99 to 0 and stale to
    // empty.
    EXPECT_FALSE(host.getArrayConfigValueInt("a", number));
    EXPECT_EQ(0, number);
    EXPECT_FALSE(host.getArrayConfigValueStr("a", text));
    EXPECT_EQ("", text);

    // Runs the grammar cases through the host: a repeated name, a '|' in a value, a short record,
    // a padded number, a negative one and an unterminated last record.
    host.setReserveFieldStr("a|1|x|::|b|0|y|::|a|2|z|::|n|1|p|q|::|k|1|::|i|1| 42abc|::|m|1|-8|::|c|1|5");
    EXPECT_TRUE(host.getArrayConfigValueStr("a", text));
    EXPECT_EQ("z", text);
    number = 3;
    EXPECT_TRUE(host.getArrayConfigValueInt("b", number));
    EXPECT_EQ(0, number);
    // A failed lookup resets the number to 0, as the unterminated case below shows starting from
    // 7.
    EXPECT_FALSE(host.getArrayConfigValueInt("A", number));
    EXPECT_EQ(0, number);
    EXPECT_TRUE(host.getArrayConfigValueStr("n", text));
    EXPECT_EQ("p|q", text);
    EXPECT_TRUE(host.getArrayConfigValueStr("k", text));
    EXPECT_EQ("k|1", text);
    EXPECT_TRUE(host.getArrayConfigValueInt("i", number));
    EXPECT_EQ(42, number);
    EXPECT_TRUE(host.getArrayConfigValueInt("m", number));
    EXPECT_EQ(-8, number);
    // The unterminated tail is no record.
    number = 7;
    EXPECT_FALSE(host.getArrayConfigValueInt("c", number));
    EXPECT_EQ(0, number);
    // The list is read, never changed.
    EXPECT_EQ("a|1|x|::|b|0|y|::|a|2|z|::|n|1|p|q|::|k|1|::|i|1| 42abc|::|m|1|-8|::|c|1|5", host.getReserveFieldStr());
}

TEST(SmHostsArrayConfigText, RandomTextsNeverReadPastTheirEnd) {
    // Bounded, deterministic: texts over the grammar's own characters.
    const char alphabet[] = {'|', ':', 'a', '1', '-', ' ', '9'};
    // Linear congruential step from a fixed seed, so every run sees the same 2000 texts of 0 to 39
    // characters.
    unsigned int seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const unsigned length = next() % 40;
        for (unsigned i = 0; i < length; ++i) text += alphabet[next() % sizeof(alphabet)];

        size_t terminators = 0;
        // Counts terminators without overlap, resuming 4 characters after each one; |::|::| counts
        // once, matching one record with the leftover ::| dropped.
        for (size_t at = text.find("|::|"); at != std::string::npos; at = text.find("|::|", at + 4)) ++terminators;
        const std::vector<Record> records = snapmodel::arrayconfig::parseRecords(text);
        ASSERT_EQ(terminators, records.size()) << text;
        // No name may hold a '|' and no value may outgrow its source text; the number readers then
        // run on the same text with their results discarded.
        for (const Record& r : records) {
            EXPECT_EQ(std::string::npos, r.name.find('|')) << text;
            EXPECT_LE(r.value.size(), text.size()) << text;
        }
        (void)snapmodel::smtext::readInt(text);
        (void)snapmodel::smtext::readLong(text);
    }
}
