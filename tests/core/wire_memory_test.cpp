#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "snapmodel/core/WireMemory.h"

TEST(WireMemoryTest, StringsAndArraysAreZeroFilled) {
    using namespace snapmodel::wire;
    char* s = newString(std::string("ab\0cd", 5));
    ASSERT_NE(nullptr, s);
    EXPECT_STREQ("ab", s);
    EXPECT_EQ('\0', s[4]);
    deleteString(s);
    EXPECT_EQ(nullptr, s);
    int* a = newArray<int>(4);
    ASSERT_NE(nullptr, a);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(0, a[i]);
    deleteArray(a);
    EXPECT_EQ(nullptr, newArray<int>(0));
    EXPECT_EQ("abc", readFixed("abcdef", 3));
    EXPECT_EQ("", readString(nullptr));
}

TEST(WireMemoryTest, AllocationBudgetFailsAfterN) {
    using namespace snapmodel::wire;
    {
        faults::FailAllocationsAfter guard(1);
        char* first = newString("x", 1);
        char* second = newString("y", 1);
        EXPECT_NE(nullptr, first);
        EXPECT_EQ(nullptr, second);
        deleteString(first);
    }
    char* again = newString("z", 1);
    EXPECT_NE(nullptr, again);
    deleteString(again);
}

TEST(WireMemoryTest, ReleaseListToleratesCountWithoutArray) {
    using namespace snapmodel::wire;
    uint32_t count = 3;
    char** arr = nullptr;
    int freed = 0;
    releaseList(count, arr, [&](char*&) { ++freed; });
    EXPECT_EQ(0u, count);
    EXPECT_EQ(0, freed);
}

#include "core/DumpWriter.h"

TEST(DumpWriterTest, MaskSecretsCoversEverySpan) {
    using snapmodel::dump::maskSecrets;
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"no secret", "no secret"},
        {"a<sSMISPwd>pw</sSMISPwd>b", "a<sSMISPwd>**</sSMISPwd>b"},
        {"<sSMISPwd>x</sSMISPwd><sSMISPwd>y</sSMISPwd>", "<sSMISPwd>**</sSMISPwd><sSMISPwd>**</sSMISPwd>"},
        {"u<sSMISPwd>open to the end", "u<sSMISPwd>**</sSMISPwd>"},
        {"<sSMISPwd></sSMISPwd>", "<sSMISPwd>**</sSMISPwd>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, maskSecrets(c.in)) << c.in;
}
