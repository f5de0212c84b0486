// Packed metadata: folding the stored entries of one referenced object into
// a carrier entry and unfolding carriers again.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "derive_fixture.h"

using namespace derivetest;

namespace {

// Returns a copy of m with its three reserve fields set, so a test can build an entry with reserve
// values in one expression.
SMMetaDataInfo withReserve(SMMetaDataInfo m, int r1, int r2, const std::string& rs) {
    m.setReserveField1(r1);
    m.setReserveField2(r2);
    m.setReserveFieldStr(rs);
    return m;
}

// Builds a carrier as the unpack tests expect it: metadata type 0 and prune flags 4. The unpack
// tests below show that the flag decides what counts as a carrier, not the id or the type.
SMMetaDataInfo carrier(int refId, int refType, const std::string& text, int id = 0) {
    SMMetaDataInfo c = md(id, refType, refId, 0, text);
    c.setPruneFlags(4);
    return c;
}

// Holds what packMetaData hands back: the ids of the entries it folded and the carriers built for
// them.
struct Packed {
    std::set<int> ids;
    std::vector<SMMetaDataInfo> carriers;
};

// Packs into empty outputs and expects return 0. Tests that need pre-filled outputs call
// packMetaData directly.
Packed pack(const SMVolSnapInfo& c) {
    Packed p;
    EXPECT_EQ(0, c.packMetaData(p.ids, p.carriers));
    return p;
}

TEST(SMVolSnapInfoPack, ItemsMasksAndCarrierOrder) {
    SMVolSnapInfo c;
    c.addMetaData(md(1, 1, 9, 45, "abc"), false);
    c.addMetaData(withReserve(md(2, 1, 9, 45, "abc"), 5, 0, ""), false);
    c.addMetaData(withReserve(md(3, 2, 10, 7, ""), 1, 2, "s#t"), false);
    c.addMetaData(withReserve(md(4, 1, 9, 8, "q"), -4, 0, ""), false);
    c.addMetaData(withReserve(md(5, 1, 9, 8, "w"), 0, 6, "z"), false);
    const std::vector<SMMetaDataInfo> before = metas(c);

    // Entries are grouped into one carrier per ref id and ref type. A carrier's text is the item
    // count and '#', then for each item a mask, '#', the type, '|::|', the text, '|::|', each
    // present field followed by '|::|', and a closing '|..|'. Entry 1, with plain text only, gets
    // mask 3. Entry 2, with reserve field 1 of 5, gets mask 7 and a '5' after its text. Entry 3,
    // with all three reserve fields, gets mask 31.
    Packed p = pack(c);
    EXPECT_EQ((std::set<int>{1, 2, 3, 4, 5}), p.ids);
    ASSERT_EQ(2u, p.carriers.size());
    // Key text order: "10_2" before "9_1".
    EXPECT_EQ("1#31#7|::||::|1|::|2|::|s#t|::||..|", p.carriers[0].getMetaData());
    EXPECT_EQ(10, p.carriers[0].getRefId());
    EXPECT_EQ(2, p.carriers[0].getRefType());
    // The ref-9 carrier holds entries 1, 2, 4 and 5 in the order they were added, hence the
    // leading count 4.
    EXPECT_EQ("4#3#45|::|abc|::||..|7#45|::|abc|::|5|::||..|3#8|::|q|::||..|27#8|::|w|::|6|::|z|::||..|",
              p.carriers[1].getMetaData());
    // Every carrier is type 0, id 0, db-op mode 0 and prune flags 4, whatever the folded entries
    // had.
    for (const SMMetaDataInfo& k : p.carriers) {
        EXPECT_EQ(0, k.getMetaDataType());
        EXPECT_EQ(4, k.getPruneFlags());
        EXPECT_EQ(0, k.getMetaDataId());
        EXPECT_EQ(0, k.getDbOpMode());
    }
    // Packing leaves the container as it was.
    EXPECT_EQ(before.size(), metas(c).size());
    // Compares against a container rebuilt from the list copied before packing, so any change
    // packMetaData made to an entry would show in the dump.
    EXPECT_EQ(dumpOf(c), [&] {
        SMVolSnapInfo same;
        for (const SMMetaDataInfo& m : before) same.addMetaData(m, false);
        return dumpOf(same);
    }());
}

TEST(SMVolSnapInfoPack, OnlyStoredReferencedEntriesAreFolded) {
    SMVolSnapInfo c;
    c.addMetaData(md(1, 4, 0, 103, "request"), false);  // RefId 0
    c.addMetaData(md(2, 0, 5, 2, "no ref"), false);     // RefType 0
    c.addMetaData(md(3, 1, 5, 112, "t", -1), false);    // transient
    c.addMetaData(md(4, 1, 5, 7, "new", 1), false);
    Packed p;
    // Outputs are pre-filled to show that packMetaData appends: id 99 and carrier 77 stay in front
    // of the new results.
    p.ids = {99};
    p.carriers.push_back(md(77, 1, 1, 1));
    EXPECT_EQ(0, c.packMetaData(p.ids, p.carriers));
    // Only entry 4 is folded. Ref id 0, ref type 0 and transient entries stay out, while a new
    // entry (mode 1) counts as stored.
    EXPECT_EQ((std::set<int>{4, 99}), p.ids);
    ASSERT_EQ(2u, p.carriers.size());
    EXPECT_EQ(77, p.carriers[0].getMetaDataId());
    EXPECT_EQ("1#3#7|::|new|::||..|", p.carriers[1].getMetaData());

    // A container with nothing foldable leaves both outputs empty.
    SMVolSnapInfo none;
    none.addMetaData(md(1, 4, 0, 103, "request"), false);
    Packed q = pack(none);
    EXPECT_TRUE(q.ids.empty());
    EXPECT_TRUE(q.carriers.empty());
}

// Texts that hold a carrier delimiter, or that would merge with the
// delimiters around them into one, stay unfolded.
TEST(SMVolSnapInfoPack, UnrepresentableTextsStayUnfolded) {
    const char* unsafe[] = {"a|::|b", "a|..|b", "ends|::", "..|starts", "ends|..", "..", "|..|"};
    for (const char* text : unsafe) {
        SMVolSnapInfo c;
        c.addMetaData(md(1, 1, 3, 7, text), false);
        // Each text is tried once as the entry text and once as the reserve string. Either way
        // only that entry stays out, and entry 3 in the same group is still folded into the single
        // carrier.
        c.addMetaData(withReserve(md(2, 1, 3, 8, "ok"), 0, 0, text), false);
        c.addMetaData(md(3, 1, 3, 9, "fine"), false);
        Packed p = pack(c);
        EXPECT_EQ((std::set<int>{3}), p.ids) << text;
        ASSERT_EQ(1u, p.carriers.size()) << text;
        EXPECT_EQ("1#3#9|::|fine|::||..|", p.carriers[0].getMetaData()) << text;
    }
}

// What a receiver sees: the caller replaces the folded entries by the
// carriers, and unpacking brings every entry back with a new temporary id.
TEST(SMVolSnapInfoPack, RoundTrip) {
    // These texts and reserve strings hold '#', '|', ':' and '.' in ways that form no carrier
    // delimiter, so all five are folded and must come back unchanged.
    const std::vector<SMMetaDataInfo> originals = {
        withReserve(md(11, 1, 9, 45, "abc"), 5, 0, ""),
        withReserve(md(12, 2, 10, 7, ""), 1, 2, "s#t|x"),
        md(13, 1, 9, 8, "a#b|c|:d:|e|"),
        withReserve(md(14, 5, 3, 164, "::|lead"), 0, 7, "|::x"),
        md(15, 1, 9, 8, "|.|.x"),
    };
    SMVolSnapInfo sender;
    for (const SMMetaDataInfo& m : originals) sender.addMetaData(m, false);
    sender.addMetaData(md(20, 4, 0, 103, "stays"), false);
    Packed p = pack(sender);
    ASSERT_EQ(5u, p.ids.size());

    // The receiver gets the unfolded entry 20 plus the carriers, as a caller would after replacing
    // the folded ids.
    SMVolSnapInfo receiver;
    receiver.addMetaData(md(20, 4, 0, 103, "stays"), false);
    for (const SMMetaDataInfo& k : p.carriers) receiver.addMetaData(k, false);
    EXPECT_EQ(0, receiver.unpackMetaData());

    const std::vector<SMMetaDataInfo> got = metas(receiver);
    ASSERT_EQ(6u, got.size());
    EXPECT_EQ("stays", got[0].getMetaData());
    // Carriers in key order (10_2, 3_5, 9_1), items in list order.
    const int order[] = {1, 3, 0, 2, 4};
    for (int i = 0; i < 5; ++i) {
        const SMMetaDataInfo& want = originals[order[i]];
        const SMMetaDataInfo& m = got[i + 1];
        // Unpacked entries get temporary ids -1, -2, and so on in output order, db-op mode 1 and
        // prune flags 0. Every other field must match its original.
        EXPECT_EQ(-(i + 1), m.getMetaDataId());
        EXPECT_EQ(1, m.getDbOpMode());
        EXPECT_EQ(0, m.getPruneFlags());
        EXPECT_EQ(want.getMetaDataType(), m.getMetaDataType());
        EXPECT_EQ(want.getRefId(), m.getRefId());
        EXPECT_EQ(want.getRefType(), m.getRefType());
        EXPECT_EQ(want.getMetaData(), m.getMetaData());
        EXPECT_EQ(want.getReserveField1(), m.getReserveField1());
        EXPECT_EQ(want.getReserveField2(), m.getReserveField2());
        EXPECT_EQ(want.getReserveFieldStr(), m.getReserveFieldStr());
    }
}

TEST(SMVolSnapInfoUnpack, MalformedCarriers) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> texts;  // unfolded entries' texts, in order
        std::vector<int> types;
        std::vector<int> reserve1;
    } cases[] = {
        {"well formed", "2#3#45|::|a|::||..|7#46|::|b|::|9|::||..|", {"a", "b"}, {45, 46}, {0, 9}},
        {"count larger than the items", "5#3#45|::|a|::||..|", {"a"}, {45}, {0}},
        {"count smaller than the items", "1#3#45|::|a|::||..|3#46|::|b|::||..|", {"a"}, {45}, {0}},
        {"zero count", "0#3#45|::|a|::||..|", {}, {}, {}},
        {"negative count", "-2#3#45|::|a|::||..|", {}, {}, {}},
        {"count no number", "x#3#45|::|a|::||..|", {}, {}, {}},
        {"empty text", "", {}, {}, {}},
        {"mask announces missing fields", "1#31#45|::|a|..|", {"a"}, {45}, {0}},
        {"item without a mask separator", "1#7|..|", {""}, {7}, {0}},
        {"mask no number", "1#x45|::|a|::|5|::||..|", {"a"}, {0}, {0}},
        {"unterminated last item", "2#3#45|::|a|::||..|3#46|::|b", {"a", "b"}, {45, 46}, {0, 0}},
    };
    // Parsing is lenient. The count caps how many items are read, and a larger count just stops at
    // the end of the text. A zero, negative or non-numeric count yields nothing. Fields that a
    // mask announces but the text lacks read as 0 or empty.
    for (const Case& k : cases) {
        SMVolSnapInfo c;
        // An ordinary entry ahead of the carrier shows that unpacking keeps other entries first
        // and appends the unfolded ones after them.
        c.addMetaData(md(5, 1, 2, 3, "before"), false);
        c.addMetaData(carrier(8, 1, k.text), false);
        // unpackMetaData returns 0 even for malformed carriers, and in every case the carrier
        // itself is removed.
        EXPECT_EQ(0, c.unpackMetaData());
        const std::vector<SMMetaDataInfo> got = metas(c);
        ASSERT_EQ(1 + k.texts.size(), got.size()) << k.name;
        EXPECT_EQ("before", got[0].getMetaData());
        for (std::size_t i = 0; i < k.texts.size(); ++i) {
            EXPECT_EQ(k.texts[i], got[i + 1].getMetaData()) << k.name;
            EXPECT_EQ(k.types[i], got[i + 1].getMetaDataType()) << k.name;
            EXPECT_EQ(k.reserve1[i], got[i + 1].getReserveField1()) << k.name;
            // Unfolded entries take their ref id and ref type from the carrier, here 8 and 1.
            EXPECT_EQ(8, got[i + 1].getRefId()) << k.name;
            EXPECT_EQ(1, got[i + 1].getRefType()) << k.name;
        }
    }
}

// Carriers go by their flag, not by their id: an entry that shares a
// carrier's id stays, and a carrier of any type is unfolded.
TEST(SMVolSnapInfoUnpack, RemovesExactlyTheCarriers) {
    SMVolSnapInfo c;
    // An entry with id 0 and type 0 but no prune flag 4 must survive.
    c.addMetaData(md(0, 1, 4, 0, "plain type 0, id 0"), false);
    // This carrier has id 0 and type 45, yet its prune flag still makes it unfolded.
    SMMetaDataInfo typed = carrier(4, 2, "1#3#7|::|x|::||..|", 0);
    typed.setMetaDataType(45);
    c.addMetaData(typed, false);
    c.addMetaData(md(-3, 1, 4, 8, "temp"), false);
    c.addMetaData(carrier(6, 1, "1#3#9|::|y|::||..|", -7), false);
    c.unpackMetaData();

    const std::vector<SMMetaDataInfo> got = metas(c);
    ASSERT_EQ(4u, got.size());
    EXPECT_EQ("plain type 0, id 0", got[0].getMetaData());
    EXPECT_EQ("temp", got[1].getMetaData());
    // The new ids count below the carriers' ids, which were still present.
    EXPECT_EQ(-8, got[2].getMetaDataId());
    EXPECT_EQ("x", got[2].getMetaData());
    EXPECT_EQ(2, got[2].getRefType());
    EXPECT_EQ(-9, got[3].getMetaDataId());
    EXPECT_EQ("y", got[3].getMetaData());

    // The next temporary id follows the list as it is now.
    EXPECT_EQ(-10, c.addMetaData(md(0, 1, 1, 1), true));
}

TEST(SMVolSnapInfoUnpack, NothingToUnpack) {
    SMVolSnapInfo c;
    c.addMetaData(md(1, 1, 4, 0, "1#3#7|::|x|::||..|"), false);  // type 0 without the flag
    const std::string before = dumpOf(c);
    EXPECT_EQ(0, c.unpackMetaData());
    // The dump is unchanged, so a type-0 entry shaped like a carrier is neither removed nor
    // unfolded without the flag.
    EXPECT_EQ(before, dumpOf(c));
}

}  // namespace
