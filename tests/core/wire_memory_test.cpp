/*
 * Tests the allocation helpers in snapmodel::wire and the secret masking in snapmodel::dump.
 * newString copies up to the first NUL into zero-filled memory, newArray zero-fills, the delete
 * helpers null the pointer, and a FailAllocationsAfter guard makes allocations fail after a given
 * count until it leaves scope. fillArray and releaseList work as a pair: fillArray allocates and
 * fills an array element by element, and releaseList frees what was written and zeroes the count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "snapmodel/core/WireMemory.h"

TEST(WireMemoryTest, StringsAndArraysAreZeroFilled) {
    using namespace snapmodel::wire;
    // Five bytes with a NUL at index 2: the copy stops there, and byte 4 is still zero.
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
    // A zero-length request allocates nothing and returns null.
    EXPECT_EQ(nullptr, newArray<int>(0));
    EXPECT_EQ("abc", readFixed("abcdef", 3));
    EXPECT_EQ("", readString(nullptr));
}

TEST(WireMemoryTest, AllocationBudgetFailsAfterN) {
    using namespace snapmodel::wire;
    {
        // With a budget of 1 the first allocation succeeds and the second returns null; leaving
        // the scope restores normal allocation.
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
    // A count of 3 with a null array: releaseList must not call the callback, and still sets the
    // count to 0.
    uint32_t count = 3;
    char** arr = nullptr;
    int freed = 0;
    releaseList(count, arr, [&](char*&) { ++freed; });
    EXPECT_EQ(0u, count);
    EXPECT_EQ(0, freed);
}

#include "core/DumpWriter.h"

// The array is written in one pass: each element is zero when its fill
// starts, and after a failing element the ones not reached are zero too, so
// that the release frees exactly what was written (run under ASan).
TEST(WireMemoryTest, FillArrayZeroesEachElementAndTheRestAfterAFailure) {
    using namespace snapmodel::wire;
    struct Element {
        int seen;
        char* text;
    };
    auto release = [](std::uint32_t& count, Element*& array) {
        releaseList(count, array, [](Element& e) { deleteString(e.text); });
    };
    const std::size_t n = 5;
    // failAt 0, 2 and n-1 fail at the first, a middle and the last element; failAt n never fails.
    for (std::size_t failAt : {std::size_t{0}, std::size_t{2}, n - 1, n}) {
        SCOPED_TRACE(failAt);
        std::uint32_t count = 0;
        Element* array = nullptr;
        bool allZeroBefore = true;
        const int rc = fillArray(n, count, array, [&](std::size_t i, Element& e) {
            allZeroBefore = allZeroBefore && e.seen == 0 && e.text == nullptr;
            e.seen = static_cast<int>(i) + 1;
            e.text = newString("x", 1);
            return i == failAt ? -1 : 0;
        });
        EXPECT_TRUE(allZeroBefore);
        EXPECT_EQ(failAt < n ? -1 : 0, rc);
        // Even after a failure the count is n and the array is kept, so the caller must release
        // it.
        ASSERT_EQ(n, count);
        ASSERT_NE(nullptr, array);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(i <= failAt ? static_cast<int>(i) + 1 : 0, array[i].seen);
            EXPECT_EQ(i <= failAt, array[i].text != nullptr);
        }
        release(count, array);
    }
    std::uint32_t count = 7;
    Element* array = nullptr;
    // With n = 0 nothing is allocated, the callback is never called, 0 is returned and count keeps
    // its value 7.
    EXPECT_EQ(0, fillArray(0, count, array, [](std::size_t, Element&) { return -1; }));
    EXPECT_EQ(7u, count);
    EXPECT_EQ(nullptr, array);
}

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
    // Each span's content becomes "**"; an unclosed tag masks to the end and gains a closing tag,
    // and an empty span is masked too.
    for (const Case& c : cases) EXPECT_EQ(c.out, maskSecrets(c.in)) << c.in;
}
