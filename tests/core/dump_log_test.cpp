// A dump written to the debug log keeps everything after a NUL byte in a
// value: fixed-width SCSI identity fields arrive padded with zero bytes.

#include <gtest/gtest.h>

#include <string>

#include "common/LogCapture.h"
#include "snapmodel/core/KPSnapInfo.h"

TEST(DumpToLog, NulBytesInAValueDoNotCutTheLine) {
    KPSnapInfo snap;
    snap.setVendor(std::string("ABC\0\0\0\0\0", 8));
    snap.setProduct("DISK");
    snap.setSnapDevice("/dev/sdz");

    std::string text;
    snap.dump(text, false);
    snapmodel_test::LogCapture capture;
    snap.dump(true);
    ASSERT_EQ(1u, capture.lines.size());
    const std::string& line = capture.lines[0].text;
    EXPECT_NE(std::string::npos, line.find("Vendor-[ABC\\0\\0\\0\\0\\0]"));
    EXPECT_NE(std::string::npos, line.find("Product-[DISK]"));
    // Apart from the shown NUL bytes, the line is the dump text itself.
    std::string expected;
    for (char c : text) expected += (c == '\0') ? std::string("\\0") : std::string(1, c);
    EXPECT_EQ(expected, line);
}
