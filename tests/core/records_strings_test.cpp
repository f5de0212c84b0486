#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"

namespace {

using Parts = std::vector<std::string>;

TEST(RecordsStringsTest, CaseInsensitiveCompare) {
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"Snap", "sNAP", true}, {"Snap", "Snaps", false}, {"Snaps", "Snap", false},
        {"", "", true},         {"a", "", false},         {"abc", "abd", false},
        {"A1-_z", "a1-_Z", true},
    };
    for (const auto& c : cases) {
        std::string a = c.a, b = c.b;
        EXPECT_EQ(c.equal, caseInSensStringCompare(a, b)) << c.a << " / " << c.b;
        const std::string ca = c.a, cb = c.b;
        EXPECT_EQ(c.equal, caseInSensStringCompare(ca, cb)) << c.a << " / " << c.b;
    }
    // Bytes above 127 are compared as unsigned values, never as negative ones.
    std::string hi1 = "\xE9x", hi2 = "\xE9X", hi3 = "\xC9x";
    EXPECT_TRUE(caseInSensStringCompare(hi1, hi2));
    EXPECT_FALSE(caseInSensStringCompare(hi1, hi3));  // the "C" locale maps no byte above 127
    char x = 'q', y = 'Q', z = '\xFF';
    EXPECT_TRUE(compareChar(x, y));
    EXPECT_FALSE(compareChar(x, z));
    EXPECT_TRUE(compareChar(z, z));
}

TEST(RecordsStringsTest, CpStrCopiesAndReleases) {
    char* p = nullptr;
    EXPECT_EQ(0, cpStr(p, "abc"));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, std::memcmp(p, "abc\0", 4));

    // Replacing releases the old block (ASan watches for the leak).
    EXPECT_EQ(0, cpStr(p, "longer text"));
    EXPECT_STREQ("longer text", p);

    // An empty source releases and leaves null.
    EXPECT_EQ(0, cpStr(p, ""));
    EXPECT_EQ(nullptr, p);
    EXPECT_EQ(0, cpStr(p, ""));
    EXPECT_EQ(nullptr, p);

    // A NUL inside the source cuts the copy there.
    EXPECT_EQ(0, cpStr(p, std::string("ab\0cd", 5)));
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("ab", p);
    EXPECT_EQ(0, std::memcmp(p, "ab\0\0\0\0", 6));
    snapmodel::wire::deleteString(p);
}

TEST(RecordsStringsTest, CpStrReportsAllocationFailure) {
    char* p = nullptr;
    ASSERT_EQ(0, cpStr(p, "old"));
    {
        snapmodel::wire::faults::FailAllocationsAfter guard(0);
        EXPECT_EQ(-1, cpStr(p, "new"));
        EXPECT_EQ(nullptr, p);  // the old block is released, nothing leaks
        // An empty source needs no memory.
        EXPECT_EQ(0, cpStr(p, ""));
        EXPECT_EQ(nullptr, p);
    }
    EXPECT_EQ(0, cpStr(p, "again"));
    EXPECT_STREQ("again", p);
    snapmodel::wire::deleteString(p);
}

struct SplitCase {
    const char* text;
    const char* delim;
    Parts parts;
};

TEST(RecordsStringsTest, SplitByDelim) {
    const SplitCase cases[] = {
        {"a|b|c", "|", {"a", "b", "c"}},
        {"a||b", "|", {"a", "", "b"}},
        {"a|", "|", {"a", ""}},
        {"|a", "|", {"", "a"}},
        {"|", "|", {"", ""}},
        {"abc", "|", {"abc"}},
        {"", "|", {""}},
        {"x|::|y", "|::|", {"x", "y"}},
        {"x|::|y|::|", "|::|", {"x", "y", ""}},
        {"x|:|y", "|::|", {"x|:|y"}},
        {"aaaa", "aa", {"", "", ""}},  // occurrences never overlap
        {"aaa", "aa", {"", "a"}},
        {"1,2,3", ",", {"1", "2", "3"}},
        {"keep", "", {"keep"}},  // an empty delimiter occurs nowhere
    };
    for (const auto& c : cases) {
        Parts parts;
        splitByDelim(c.text, c.delim, parts);
        EXPECT_EQ(c.parts, parts) << "'" << c.text << "' at '" << c.delim << "'";
    }
}

TEST(RecordsStringsTest, SplitByDelimAppends) {
    Parts parts{"front"};
    splitByDelim("a|b", "|", parts);
    splitByDelim("c", "|", parts);
    EXPECT_EQ((Parts{"front", "a", "b", "c"}), parts);
}

// The text or the delimiter may be an element of the very list that receives
// the parts; appending must not pull them out from under the split.
TEST(RecordsStringsTest, SplitByDelimIntoTheListHoldingItsArguments) {
    Parts fromText{"a|b|c|d|e|f|g|h|i"};
    fromText.shrink_to_fit();
    splitByDelim(fromText[0], "|", fromText);
    EXPECT_EQ((Parts{"a|b|c|d|e|f|g|h|i", "a", "b", "c", "d", "e", "f", "g", "h", "i"}), fromText);

    Parts fromDelim{"::", "x::y::z"};
    fromDelim.shrink_to_fit();
    splitByDelim(std::string("1::2::3::4"), fromDelim[0], fromDelim);
    EXPECT_EQ((Parts{"::", "x::y::z", "1", "2", "3", "4"}), fromDelim);
}

struct EscCase {
    std::string plain;
    std::string escaped;
};

TEST(RecordsStringsTest, JsonEscapesRoundTrip) {
    const EscCase cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a\nb\"c\vd", "a\\nb\\\"c\vd"},  // vertical tab unchanged
        {"\b\t\n\f\r", "\\b\\t\\n\\f\\r"},
        {"\"/\\", "\\\"\\/\\\\"},
        {std::string("\x01\x1F\x80\xFF", 4), std::string("\x01\x1F\x80\xFF", 4)},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.escaped, SnapGenUtils::addEscSeqToJSONString(c.plain));
        EXPECT_EQ(c.plain, SnapGenUtils::RemoveEscSeqFromJSONString(c.escaped));
    }
}

TEST(RecordsStringsTest, JsonUnescapeOfOtherSequences) {
    const EscCase cases[] = {
        {"ab", "ab\\"},            // a trailing backslash is dropped
        {"u00e9", "\\u00e9"},      // no code-point decoding
        {"x'", "\\x\\'"},          // other bytes are copied
        {"\\", "\\\\\\"},          // escaped backslash, then a dropped trailing one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.plain, SnapGenUtils::RemoveEscSeqFromJSONString(c.escaped)) << c.escaped;
    }
}

}  // namespace
