/*
 * Tests KPStatusDS, a record of a status code, an error code and an error string: its exact dump
 * in nested and top-level form, init and reset restoring zeros and an empty string, and
 * independent copies.
 */
#include <gtest/gtest.h>

#include <string>

#include "snapmodel/core/KPStatusDS.h"

namespace {

// Row: the three field values, the nested flag and the full expected dump; the top-level form ends
// with one more line break.
struct StatusDumpCase {
    unsigned int status;
    int error;
    std::string text;
    bool nested;
    std::string expected;
};

TEST(RecordsStatusTest, DumpIsExactInBothModes) {
    const StatusDumpCase cases[] = {
        {0, 0, "", true, "Status >>> StatusCode-[0] ErrorCode-[0] ErrorString-[] \n"},
        {0, 0, "", false, "Status >>> StatusCode-[0] ErrorCode-[0] ErrorString-[] \n\n"},
        {4294967295u, -1, "bad", true, "Status >>> StatusCode-[4294967295] ErrorCode-[-1] ErrorString-[bad] \n"},
        // Values are printed as they are: brackets and line breaks unchanged.
        {7, 60218, "a]b\nc", false, "Status >>> StatusCode-[7] ErrorCode-[60218] ErrorString-[a]b\nc] \n\n"},
    };
    for (const auto& c : cases) {
        KPStatusDS s;
        s.StatusCode = c.status;
        s.ErrorCode = c.error;
        s.ErrorString = c.text;
        // The output starts filled to show that dump replaces the text rather than appending.
        std::string out = "previous content that must vanish";
        s.dump(out, c.nested);
        EXPECT_EQ(c.expected, out) << "nested=" << c.nested;
    }
}

TEST(RecordsStatusTest, InitAndResetRestoreInitialValues) {
    // init gives the same result for 0, 7 and -1, so its argument does not affect the cleared
    // values.
    for (int arg : {0, 7, -1}) {
        KPStatusDS s;
        s.StatusCode = 3;
        s.ErrorCode = -9;
        s.ErrorString = "x";
        s.init(arg);
        EXPECT_EQ(0u, s.StatusCode);
        EXPECT_EQ(0, s.ErrorCode);
        EXPECT_EQ("", s.ErrorString);
    }
    KPStatusDS s;
    s.StatusCode = 3;
    s.ErrorCode = 1;
    s.ErrorString = "y";
    s.reset();
    EXPECT_EQ(0u, s.StatusCode);
    EXPECT_EQ(0, s.ErrorCode);
    EXPECT_EQ("", s.ErrorString);
}

TEST(RecordsStatusTest, CopiesAreDeepAndSelfAssignmentIsHarmless) {
    KPStatusDS a;
    a.StatusCode = 11;
    a.ErrorCode = -2;
    a.ErrorString = "first";

    KPStatusDS& alias = a;
    a = alias;
    // Both self-assignment and copy from itself must leave all three fields as set.
    a.copy(a);
    EXPECT_EQ(11u, a.StatusCode);
    EXPECT_EQ(-2, a.ErrorCode);
    EXPECT_EQ("first", a.ErrorString);

    KPStatusDS b(a);
    KPStatusDS c;
    c = a;
    a.ErrorString = "changed";
    a.StatusCode = 1;
    for (const KPStatusDS* r : {&b, &c}) {
        EXPECT_EQ(11u, r->StatusCode);
        EXPECT_EQ(-2, r->ErrorCode);
        EXPECT_EQ("first", r->ErrorString);
    }
    // Changing c's string leaves b's unchanged, so the copies do not share storage.
    c.ErrorString = "other";
    EXPECT_EQ("first", b.ErrorString);
    EXPECT_EQ("changed", a.ErrorString);
}

}  // namespace
