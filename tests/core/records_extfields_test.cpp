/*
 * Tests KPExtendedFieldsDS, which keeps three separate maps keyed by name: 32-bit signed values,
 * 64-bit cells and strings. The three 64-bit setters all write into the 64-bit map and store a
 * kind with the value (1 for unsigned 32-bit, 2 for signed 64-bit, 3 for unsigned 64-bit), and
 * each getter accepts only its own kind, so a cell reads back only through the getter matching its
 * setter. Getters return 0, -1 for an absent key and -2 for a kind mismatch, and clear the
 * receiver on failure. The dump prints one line per non-empty map.
 */
#include <gtest/gtest.h>

#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"

namespace {

TEST(RecordsExtFieldsTest, EmptyStoreFindsNothingAndResetsReceivers) {
    KPExtendedFieldsDS s;
    int i32 = 5;
    unsigned int u32 = 5;
    long i64 = 5;
    unsigned long u64 = 5;
    std::string str = "old";
    // On the empty store every getter returns -1 and clears a receiver that started at 5 or "old".
    EXPECT_EQ(-1, s.getExtendedFieldInt32("k", i32));
    EXPECT_EQ(-1, s.getExtendedFieldUInt32("k", u32));
    EXPECT_EQ(-1, s.getExtendedFieldInt64("k", i64));
    EXPECT_EQ(-1, s.getExtendedFieldUInt64("k", u64));
    EXPECT_EQ(-1, s.getExtendedFieldString("k", str));
    EXPECT_EQ(0, i32);
    EXPECT_EQ(0u, u32);
    EXPECT_EQ(0, i64);
    EXPECT_EQ(0u, u64);
    EXPECT_EQ("", str);
    EXPECT_FALSE(s.checkExtendedFieldInt32("k"));
    EXPECT_FALSE(s.checkExtendedFieldInt64("k"));
    EXPECT_FALSE(s.checkExtendedFieldString("k"));
}

// Which 64-bit getter reads a cell depends only on the kind it was stored with.
enum class Setter { UInt32, Int64, UInt64 };

// Row: which setter writes "K", the bits passed, the return of each 64-bit getter, the receiver
// values afterwards and the kind stored. A receiver value of 0 on a mismatch shows the getter
// cleared it.
struct KindCase {
    Setter setter;
    unsigned long bits;  // value passed, as bits
    int rcU32, rcI64, rcU64;
    unsigned int u32;
    long i64;
    unsigned long u64;
    unsigned short kind;
};

TEST(RecordsExtFieldsTest, SixtyFourBitGettersAreStrictAboutKind) {
    // For example, -5 set through setExtendedFieldInt64 is stored with kind 2, so only the signed
    // 64-bit getter returns 0 and gives -5; the other two return -2 and leave 0. The row storing 0
    // shows a zero value still carries kind 3.
    const KindCase cases[] = {
        {Setter::UInt32, 4294967295ul, 0, -2, -2, 4294967295u, 0, 0, 1},
        {Setter::Int64, static_cast<unsigned long>(-5L), -2, 0, -2, 0, -5, 0, 2},
        {Setter::UInt64, ~0ul, -2, -2, 0, 0, 0, ~0ul, 3},
        {Setter::UInt64, 0ul, -2, -2, 0, 0, 0, 0, 3},
    };
    for (const auto& c : cases) {
        KPExtendedFieldsDS s;
        switch (c.setter) {
            case Setter::UInt32: {
                unsigned int v = static_cast<unsigned int>(c.bits);
                EXPECT_EQ(0, s.setExtendedFieldUInt32("K", v));
                break;
            }
            case Setter::Int64: {
                long v = static_cast<long>(c.bits);
                EXPECT_EQ(0, s.setExtendedFieldInt64("K", v));
                break;
            }
            case Setter::UInt64: EXPECT_EQ(0, s.setExtendedFieldUInt64("K", c.bits)); break;
        }
        // Receivers start at 9 so that a mismatching getter is seen to reset them to 0.
        unsigned int u32 = 9;
        long i64 = 9;
        unsigned long u64 = 9;
        EXPECT_EQ(c.rcU32, s.getExtendedFieldUInt32("K", u32));
        EXPECT_EQ(c.rcI64, s.getExtendedFieldInt64("K", i64));
        EXPECT_EQ(c.rcU64, s.getExtendedFieldUInt64("K", u64));
        EXPECT_EQ(c.u32, u32);
        EXPECT_EQ(c.i64, i64);
        EXPECT_EQ(c.u64, u64);
        EXPECT_TRUE(s.checkExtendedFieldInt64("K"));
        // operator[] would insert a default cell for a missing key; the check just above has shown
        // "K" exists.
        EXPECT_EQ(c.kind, s.Int64Fields["K"].Kind);
    }
}

TEST(RecordsExtFieldsTest, UnsignedThirtyTwoIsZeroExtendedAndResettingReplacesKind) {
    KPExtendedFieldsDS s;
    s.setExtendedFieldUInt32("K", 4294967295u);
    // 4294967295 is stored as the positive 64-bit value, not as -1, so the unsigned 32-bit setter
    // zero-extends.
    EXPECT_EQ(4294967295L, s.Int64Fields["K"].Value);

    long i64 = 0;
    unsigned long u64 = 0;
    // Setting the same key through another setter replaces value and kind together: after the
    // unsigned set the signed getter returns -2, and the map still holds a single entry.
    s.setExtendedFieldInt64("K", -5L);
    s.setExtendedFieldUInt64("K", 7ul);
    EXPECT_EQ(-2, s.getExtendedFieldInt64("K", i64));
    EXPECT_EQ(0, s.getExtendedFieldUInt64("K", u64));
    EXPECT_EQ(7u, u64);
    EXPECT_EQ(1u, s.Int64Fields.size());
}

TEST(RecordsExtFieldsTest, MapsAreIndependent) {
    KPExtendedFieldsDS s;
    s.setExtendedFieldInt32("X", 42);
    s.setExtendedFieldString("X", "text");
    // The same key in the 32-bit and string maps creates nothing in the 64-bit map.
    EXPECT_FALSE(s.checkExtendedFieldInt64("X"));
    int i = 0;
    std::string t;
    EXPECT_EQ(0, s.getExtendedFieldInt32("X", i));
    EXPECT_EQ(0, s.getExtendedFieldString("X", t));
    EXPECT_EQ(42, i);
    EXPECT_EQ("text", t);
    s.setExtendedFieldInt32("X", -1);  // overwrite
    // The empty string is accepted as an ordinary key.
    s.setExtendedFieldString("", "empty key");
    EXPECT_EQ(0, s.getExtendedFieldInt32("X", i));
    EXPECT_EQ(-1, i);
    EXPECT_EQ(0, s.getExtendedFieldString("", t));
    EXPECT_EQ("empty key", t);
    EXPECT_EQ(1u, s.Int32Fields.size());

    // Reading through a constant store.
    const KPExtendedFieldsDS& cs = s;
    // The check and get methods are also callable through a constant reference.
    EXPECT_TRUE(cs.checkExtendedFieldInt32("X"));
    EXPECT_TRUE(cs.checkExtendedFieldString(""));
    EXPECT_EQ(0, cs.getExtendedFieldString("X", t));
}

TEST(RecordsExtFieldsTest, StringGetMayUseTheKeyAsReceiver) {
    KPExtendedFieldsDS s;
    s.setExtendedFieldString("name", "value");
    std::string io = "name";
    // Key and receiver are the same string, so the lookup must finish before "value" is written
    // into it.
    EXPECT_EQ(0, s.getExtendedFieldString(io, io));
    EXPECT_EQ("value", io);
}

struct DumpCase {
    const char* name;
    void (*fill)(KPExtendedFieldsDS&);
    bool nested;
    const char* expected;
};

TEST(RecordsExtFieldsTest, DumpIsExact) {
    // Each map line is four spaces, "ExtdFields-" and the map name, " >>> ", then "key-[value] "
    // per entry in byte order of keys. A 64-bit cell prints as kind, dash, signed value, so "2--7"
    // is kind 2 with -7 and the unsigned maximum prints "3--1". Values are printed unescaped, as
    // "a b]" shows.
    const DumpCase cases[] = {
        {"empty nested", [](KPExtendedFieldsDS&) {}, true, "ExtendedFields >>>\n"},
        {"empty top", [](KPExtendedFieldsDS&) {}, false, "ExtendedFields >>>\n\n"},
        {"one per map",
         [](KPExtendedFieldsDS& s) {
             s.setExtendedFieldString("S", "a b]");
             s.setExtendedFieldUInt32("U", 4294967295u);
             s.setExtendedFieldInt32("I", -3);
         },
         true,
         "ExtendedFields >>>\n"
         "    ExtdFields-I32 >>> I-[-3] \n"
         "    ExtdFields-I64 >>> U-[1-4294967295] \n"
         "    ExtdFields-Str >>> S-[a b]] \n"},
        {"key order and signed 64-bit print",
         [](KPExtendedFieldsDS& s) {
             s.setExtendedFieldUInt64("b", ~0ul);
             s.setExtendedFieldInt64("B", -7L);
             s.setExtendedFieldInt32("a", 2);
             s.setExtendedFieldInt32("B", 1);
         },
         false,
         "ExtendedFields >>>\n"
         "    ExtdFields-I32 >>> B-[1] a-[2] \n"
         "    ExtdFields-I64 >>> B-[2--7] b-[3--1] \n"
         "\n"},
        {"only strings",
         [](KPExtendedFieldsDS& s) { s.setExtendedFieldString("CMMN_RESERVE_FIELDSTR", ""); },
         true,
         "ExtendedFields >>>\n    ExtdFields-Str >>> CMMN_RESERVE_FIELDSTR-[] \n"},
    };
    for (const auto& c : cases) {
        KPExtendedFieldsDS s;
        c.fill(s);
        // Starting from "junk" shows the dump replaces the output text.
        std::string out = "junk";
        s.dump(out, c.nested);
        EXPECT_EQ(c.expected, out) << c.name;
    }
}

TEST(RecordsExtFieldsTest, CopyInitAndReset) {
    KPExtendedFieldsDS a;
    a.setExtendedFieldInt32("i", 1);
    a.setExtendedFieldInt64("l", 2L);
    a.setExtendedFieldString("s", "3");

    KPExtendedFieldsDS b(a);
    KPExtendedFieldsDS c;
    c.setExtendedFieldString("gone", "x");
    // Assignment drops c's "gone"; later changes to a reach neither b nor c.
    c = a;
    a.setExtendedFieldInt32("i", 100);
    a.setExtendedFieldString("new", "n");
    for (KPExtendedFieldsDS* r : {&b, &c}) {
        int i = 0;
        long l = 0;
        std::string s;
        EXPECT_EQ(0, r->getExtendedFieldInt32("i", i));
        EXPECT_EQ(0, r->getExtendedFieldInt64("l", l));
        EXPECT_EQ(0, r->getExtendedFieldString("s", s));
        EXPECT_EQ(1, i);
        EXPECT_EQ(2, l);
        EXPECT_EQ("3", s);
        EXPECT_FALSE(r->checkExtendedFieldString("new"));
        EXPECT_FALSE(r->checkExtendedFieldString("gone"));
    }

    KPExtendedFieldsDS& alias = a;
    // Self-assignment must keep a's two strings.
    a = alias;
    EXPECT_EQ(2u, a.StringFields.size());

    // init with any argument and reset both empty all three maps.
    a.init(9);
    EXPECT_TRUE(a.Int32Fields.empty() && a.Int64Fields.empty() && a.StringFields.empty());
    b.reset();
    EXPECT_TRUE(b.Int32Fields.empty() && b.Int64Fields.empty() && b.StringFields.empty());
}

TEST(RecordsExtFieldsTest, Int64CellLifeCycle) {
    KPInt64ExtField f;
    EXPECT_EQ(0, f.Value);
    EXPECT_EQ(0, f.Kind);
    KPInt64ExtField g(-9L, 3);
    EXPECT_EQ(-9, g.Value);
    EXPECT_EQ(3, g.Kind);
    f = g;
    KPInt64ExtField h(g);
    EXPECT_EQ(-9, f.Value);
    EXPECT_EQ(3, h.Kind);
    // The two-argument init sets value and kind; the one-argument init(0) leaves both at 0.
    f.init(5L, 1);
    EXPECT_EQ(5, f.Value);
    EXPECT_EQ(1, f.Kind);
    f.init(0);
    EXPECT_EQ(0, f.Value);
    EXPECT_EQ(0, f.Kind);
    g.reset();
    EXPECT_EQ(0, g.Value);
    EXPECT_EQ(0, g.Kind);

    // A cell of kind 0 placed directly is read by no 64-bit getter.
    KPExtendedFieldsDS s;
    // Writing into the map directly bypasses the setters, so the cell keeps kind 0, which no
    // getter accepts: all three return -2 and zero their receivers.
    s.Int64Fields["raw"] = KPInt64ExtField(4L, 0);
    unsigned int u32 = 1;
    long i64 = 1;
    unsigned long u64 = 1;
    EXPECT_EQ(-2, s.getExtendedFieldUInt32("raw", u32));
    EXPECT_EQ(-2, s.getExtendedFieldInt64("raw", i64));
    EXPECT_EQ(-2, s.getExtendedFieldUInt64("raw", u64));
    EXPECT_EQ(0u, u32);
    EXPECT_EQ(0, i64);
    EXPECT_EQ(0u, u64);
}

}  // namespace
