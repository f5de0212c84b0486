/*
 * Tests KPConfigsDS, a store that maps case-sensitive names to a list of text values plus one
 * numeric tag per name. Each test fills a store through setValue or setValueList and then checks
 * the readers: positional reads, typed conversions through str2num, whole-list reads, the exact
 * dump text and copying. The shown readers return 0 on success, -1 for an absent name and -2 for a
 * position past the end, and on either failure they clear the receiver, so a caller never sees a
 * value left over from an earlier read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "snapmodel/core/KPConfigsDS.h"

namespace {

// Shared fixture: the name "X" holding "64" then "128" under tag 7. Returning by value gives each
// test its own store.
KPConfigsDS storeWithX() {
    KPConfigsDS s;
    s.setValueList("X", {"64", "128"}, 7);
    return s;
}

// One row of the positional read table: the position asked for, the expected return code, and the
// value and tag the receivers must hold afterwards.
struct PositionCase {
    unsigned long position;
    int rc;
    const char* value;
    unsigned short type;
};

TEST(RecordsConfigsTest, GetValueByPosition) {
    const KPConfigsDS s = storeWithX();
    EXPECT_EQ(2u, s.getCount("X"));
    const PositionCase cases[] = {
        {0, 0, "64", 7},
        {1, 0, "128", 7},
        {2, -2, "", 0},
        {ooi, -2, "", 0},
    };
    for (const auto& c : cases) {
        // The receivers start as "junk" and 99, so a failing read that left them untouched would
        // show up as a mismatch.
        std::string v = "junk";
        unsigned short t = 99;
        EXPECT_EQ(c.rc, s.getValue("X", v, t, c.position)) << c.position;
        EXPECT_EQ(c.value, v);
        EXPECT_EQ(c.type, t);
    }
    int i = 0;
    EXPECT_EQ(0, s.getInt32Value("X", i, 0));
    EXPECT_EQ(64, i);
    // Position 2 is past the two-element list, so the read returns -2 and still zeroes i, which
    // held 64 from the read just before.
    EXPECT_EQ(-2, s.getInt32Value("X", i, 2));
    EXPECT_EQ(0, i);
    // The list starts as 1, 2, 3 to prove the list read replaces its contents: the result is
    // exactly 64, 128 with nothing appended.
    std::vector<unsigned long> list{1, 2, 3};
    EXPECT_EQ(0, s.getUInt64ValueList("X", list));
    EXPECT_EQ((std::vector<unsigned long>{64, 128}), list);
}

TEST(RecordsConfigsTest, AbsentNameReadsAsNothing) {
    const KPConfigsDS s = storeWithX();
    std::string v = "x";
    unsigned short t = 3;
    bool b = true;
    int i = 1;
    unsigned int u = 1;
    long l = 1;
    unsigned long ul = 1;
    std::vector<std::string> sv{"x"};
    std::vector<bool> bv{true};
    std::vector<int> iv{1};
    std::vector<unsigned int> uv{1};
    std::vector<long> lv{1};
    std::vector<unsigned long> ulv{1};
    // Every single-value and list reader is tried on the absent name "Y", each receiver starting
    // from a nonzero or non-empty value so that clearing is visible.
    EXPECT_EQ(0u, s.getCount("Y"));
    EXPECT_EQ(-1, s.getValue("Y", v, t, 0));
    EXPECT_EQ("", v);
    EXPECT_EQ(0, t);
    EXPECT_EQ(-1, s.getBoolValue("Y", b, 0));
    EXPECT_EQ(-1, s.getInt32Value("Y", i, 0));
    EXPECT_EQ(-1, s.getUInt32Value("Y", u, 0));
    EXPECT_EQ(-1, s.getInt64Value("Y", l, 0));
    EXPECT_EQ(-1, s.getUInt64Value("Y", ul, 0));
    // getValue above already emptied v, so v is set to "x" again; otherwise the later check that
    // getStringValue empties it would pass without proving anything.
    v = "x";
    EXPECT_EQ(-1, s.getStringValue("Y", v, 0));
    EXPECT_FALSE(b);
    EXPECT_EQ(0, i);
    EXPECT_EQ(0u, u);
    EXPECT_EQ(0, l);
    EXPECT_EQ(0u, ul);
    EXPECT_EQ("", v);
    // getValue above already set t to 0, so it is set to 3 again before the list read is checked.
    t = 3;
    EXPECT_EQ(-1, s.getValueList("Y", sv, t));
    EXPECT_TRUE(sv.empty());
    EXPECT_EQ(0, t);
    sv = {"x"};
    EXPECT_EQ(-1, s.getStringValueList("Y", sv));
    EXPECT_EQ(-1, s.getBoolValueList("Y", bv));
    EXPECT_EQ(-1, s.getInt32ValueList("Y", iv));
    EXPECT_EQ(-1, s.getUInt32ValueList("Y", uv));
    EXPECT_EQ(-1, s.getInt64ValueList("Y", lv));
    EXPECT_EQ(-1, s.getUInt64ValueList("Y", ulv));
    EXPECT_TRUE(sv.empty() && bv.empty() && iv.empty() && uv.empty() && lv.empty() && ulv.empty());
    // Names are case-sensitive.
    EXPECT_EQ(0u, s.getCount("x"));
}

TEST(RecordsConfigsTest, SetValueAndSetValueList) {
    KPConfigsDS s;
    std::string v;
    unsigned short t = 0;
    EXPECT_EQ(0, s.setValue("A", "first", 4, 0));
    EXPECT_EQ(0, s.getValue("A", v, t, 0));
    EXPECT_EQ("first", v);
    EXPECT_EQ(4, t);

    // A position inside the list overwrites; any other position appends; the
    // tag stays.
    EXPECT_EQ(0, s.setValue("A", "second", 9, ooi));
    EXPECT_EQ(0, s.setValue("A", "FIRST", 9, 0));
    EXPECT_EQ(0, s.setValue("A", "third", 9, 50));
    std::vector<std::string> list;
    EXPECT_EQ(0, s.getValueList("A", list, t));
    EXPECT_EQ((std::vector<std::string>{"FIRST", "second", "third"}), list);
    EXPECT_EQ(4, t);

    // setValueList replaces the list of a present name and keeps its tag.
    EXPECT_EQ(0, s.setValueList("A", {"n"}, 10));
    EXPECT_EQ(0, s.getValueList("A", list, t));
    EXPECT_EQ((std::vector<std::string>{"n"}), list);
    EXPECT_EQ(4, t);
    EXPECT_EQ(0, s.setValueList("B", {}, 10));
    EXPECT_EQ(0, s.getValueList("B", list, t));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(10, t);
    std::vector<int> ints{5};
    // An empty list reads as success with the receiver emptied, while a positional read at 0
    // returns -2, since 0 is already past the end.
    EXPECT_EQ(0, s.getInt32ValueList("B", ints));
    EXPECT_TRUE(ints.empty());
    EXPECT_EQ(-2, s.getStringValue("B", v, 0));

    // The value receiver may be the name itself.
    std::string io = "A";
    EXPECT_EQ(0, s.getStringValue(io, io, 0));
    EXPECT_EQ("n", io);
}

TEST(RecordsConfigsTest, TypedReadsConvertEveryValue) {
    KPConfigsDS s;
    // The seven values cover a clean 1 and 0, leading space with trailing letters, non-numeric
    // text, empty text, a negative number and the largest 64-bit unsigned value.
    s.setValueList("V", {"1", "0", " 42abc", "abc", "", "-7", "18446744073709551615"}, 0);
    const struct {
        unsigned long pos;
        bool b;
        int i;
        long l;
    } cases[] = {
        // bool reads numerically; a number other than 0 or 1 reads as true
        // (what the stream extraction gives).
        {0, true, 1, 1}, {1, false, 0, 0}, {2, true, 42, 42}, {3, false, 0, 0}, {4, false, 0, 0},
        {5, true, -7, -7},
    };
    for (const auto& c : cases) {
        // Receivers start at the opposite truth value or at 99, so a conversion that did nothing
        // would fail the checks.
        bool b = !c.b;
        int i = 99;
        long l = 99;
        EXPECT_EQ(0, s.getBoolValue("V", b, c.pos));
        EXPECT_EQ(0, s.getInt32Value("V", i, c.pos));
        EXPECT_EQ(0, s.getInt64Value("V", l, c.pos));
        EXPECT_EQ(c.i, i) << c.pos;
        EXPECT_EQ(c.l, l) << c.pos;
        EXPECT_EQ(c.b, b) << c.pos;
    }
    unsigned long ul = 0;
    EXPECT_EQ(0, s.getUInt64Value("V", ul, 6));
    EXPECT_EQ(ULONG_MAX, ul);
    unsigned int u = 0;
    EXPECT_EQ(0, s.getUInt32Value("V", u, 2));
    EXPECT_EQ(42u, u);

    std::vector<int> ints;
    EXPECT_EQ(0, s.getInt32ValueList("V", ints));
    // The last value overflows int and saturates to INT_MAX, as str2num does below; "abc" and ""
    // convert to 0 without making the list read fail.
    EXPECT_EQ((std::vector<int>{1, 0, 42, 0, 0, -7, INT_MAX}), ints);
    std::vector<bool> bools;
    EXPECT_EQ(0, s.getBoolValueList("V", bools));
    ASSERT_EQ(7u, bools.size());
    EXPECT_TRUE(bools[0]);
    EXPECT_FALSE(bools[1]);
    EXPECT_FALSE(bools[3]);
}

struct Str2NumCase {
    const char* text;
    int i;
    long l;
    bool b;
};

// str2num skips leading whitespace, takes an optional sign and stops at the first non-digit, so "
// 12 34" gives 12. "0x1F" gives 0 because reading stops at the x. "9876543210" saturates to
// INT_MAX as int but fits in long.
TEST(RecordsConfigsTest, Str2NumReadsLeadingNumber) {
    const Str2NumCase cases[] = {
        {"0", 0, 0, false},         {"1", 1, 1, true},       {"  12 34", 12, 12, false},
        {"\t-3x", -3, -3, false},   {"abc", 0, 0, false},    {"", 0, 0, false},
        {"+8", 8, 8, false},        {"9876543210", INT_MAX, 9876543210L, false},
        {"0x1F", 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.i, str2num<int>(c.text)) << c.text;
        EXPECT_EQ(c.l, str2num<long>(c.text)) << c.text;
    }
    EXPECT_FALSE(str2num<bool>("0"));
    EXPECT_TRUE(str2num<bool>("1"));
    EXPECT_FALSE(str2num<bool>(""));
    EXPECT_FALSE(str2num<bool>("true"));  // numeric form only
    EXPECT_EQ(4294967295u, str2num<unsigned int>("4294967295"));
    EXPECT_EQ(0u, str2num<unsigned int>("x"));
    EXPECT_EQ(ULONG_MAX, str2num<unsigned long>("18446744073709551615"));
}

struct ConfigsDumpCase {
    const char* name;
    void (*fill)(KPConfigsDS&);
    bool nested;
    const char* expected;
};

TEST(RecordsConfigsTest, DumpIsExact) {
    // Dump format: "Configs >>> ", then per name "name-[" followed by "{[value]}, " for each value
    // and "] ". Names come in byte order, so "A" precedes "b", and an empty list prints "A-[]".
    // The top-level form adds one more line break.
    const ConfigsDumpCase cases[] = {
        {"empty nested", [](KPConfigsDS&) {}, true, "Configs >>> \n"},
        {"empty top", [](KPConfigsDS&) {}, false, "Configs >>> \n\n"},
        {"two values", [](KPConfigsDS& s) { s.setValueList("X", {"a", "b"}, 3); }, true,
         "Configs >>> X-[{[a]}, {[b]}, ] \n"},
        {"name order and empty entry",
         [](KPConfigsDS& s) {
             s.setValueList("b", {"1"}, 0);
             s.setValueList("A", {}, 10);
         },
         false, "Configs >>> A-[] b-[{[1]}, ] \n\n"},
    };
    for (const auto& c : cases) {
        KPConfigsDS s;
        c.fill(s);
        // The output starts as "junk" to show that dump replaces the text rather than appending to
        // it.
        std::string out = "junk";
        s.dump(out, c.nested);
        EXPECT_EQ(c.expected, out) << c.name;
    }
}

TEST(RecordsConfigsTest, CopiesAreDeep) {
    KPConfigsDS a = storeWithX();
    KPConfigsDS b(a);
    KPConfigsDS c;
    c.setValue("old", "v", 1, 0);
    // Assignment discards c's own entry "old"; after the source changes, both copies still hold
    // "64", "128" with tag 7.
    c = a;
    a.setValueList("X", {"changed"}, 0);
    for (const KPConfigsDS* r : {&b, &c}) {
        std::vector<std::string> list;
        unsigned short t = 0;
        EXPECT_EQ(0, r->getValueList("X", list, t));
        EXPECT_EQ((std::vector<std::string>{"64", "128"}), list);
        EXPECT_EQ(7, t);
        EXPECT_EQ(0u, r->getCount("old"));
    }
    KPConfigsDS& alias = b;
    // Self-assignment through a reference must leave both values in place.
    b = alias;
    EXPECT_EQ(2u, b.getCount("X"));
    b.reset();
    EXPECT_TRUE(b.Configs.empty());
    // init clears the store whatever its argument, here 5.
    c.init(5);
    EXPECT_TRUE(c.Configs.empty());

    // KPConfigValues defaults to an empty list and type 0; its copy keeps "q" and 10 after the
    // original is reset.
    KPConfigValues v;
    EXPECT_TRUE(v.Values.empty());
    EXPECT_EQ(0, v.Type);
    v.Values = {"q"};
    v.Type = 10;
    KPConfigValues w(v);
    v.reset();
    EXPECT_EQ((std::vector<std::string>{"q"}), w.Values);
    EXPECT_EQ(10, w.Type);
    EXPECT_TRUE(v.Values.empty());
    EXPECT_EQ(0, v.Type);
}

}  // namespace
