// The status trio shared by eight records: setErrorString with its cut and
// debug line, and resetStatusAndError.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SProvTestSupport.h"

using namespace sprovtest;

namespace {

// One record kind seen through the trio: its module name and accessors.
struct TrioCase {
    const char* module;
    // Sets the given text on a fresh record whose status and error number are preset to 3 and 4.
    // It checks that both keep those values and returns the text the record stored.
    std::function<std::string(const std::string&)> setAndRead;
};

template <class Rec>
TrioCase trioCase(const char* module) {
    // The lambda captures nothing and builds a new Rec on each call, so no state carries over from
    // one length to the next.
    return TrioCase{module, [](const std::string& text) {
                        Rec rec;
                        rec.Status = 3;
                        rec.ErrorCode = 4;
                        rec.setErrorString(text);
                        // Status and error number stay as they were.
                        EXPECT_EQ(3, rec.Status);
                        EXPECT_EQ(4, rec.ErrorCode);
                        return rec.ErrorString;
                    }};
}

// Each case expects its log line under that record's own class-qualified setErrorString name.
std::vector<TrioCase> allTrioRecords() {
    return {
        trioCase<SProvHostInfo>("SProvHostInfo::setErrorString"),
        trioCase<SProvMountLUNInfo>("SProvMountLUNInfo::setErrorString"),
        trioCase<SProvLUNInfo>("SProvLUNInfo::setErrorString"),
        trioCase<SProvArrayVolumeInfo>("SProvArrayVolumeInfo::setErrorString"),
        trioCase<SProvStoragePoolInfo>("SProvStoragePoolInfo::setErrorString"),
        trioCase<SProvArrayInfo>("SProvArrayInfo::setErrorString"),
        trioCase<SProvArrayFamilyInfo>("SProvArrayFamilyInfo::setErrorString"),
        trioCase<SProvInfo>("SProvInfo::setErrorString"),
    };
}

}  // namespace

TEST(SProvStatus, SetErrorStringCutsAt65535AndLogsEachCall) {
    struct Length {
        std::size_t given;
        std::size_t kept;
        const char* line;
    };
    // 65535 is the largest length kept whole, while 65536 and 70000 are cut to it. Each call logs
    // exactly one line at level 0. For example, 70000 characters ending in z store 65535 x's and
    // log "Truncating 70000 to 65535 chars".
    const Length lengths[] = {
        {0, 0, "QLM: Not truncating 0 chars"},
        {65535, 65535, "QLM: Not truncating 65535 chars"},
        {65536, 65535, "QLM: Truncating 65536 to 65535 chars"},
        {70000, 65535, "QLM: Truncating 70000 to 65535 chars"},
    };
    for (const TrioCase& record : allTrioRecords()) {
        for (const Length& length : lengths) {
            SCOPED_TRACE(std::string(record.module) + " " + std::to_string(length.given));
            std::string text(length.given, 'x');
            if (length.given > 0) text.back() = 'z';  // the last character shows whether it was cut
            // Declared inside the loop, so each capture holds only the lines from this call.
            LogCapture log;
            const std::string stored = record.setAndRead(text);
            EXPECT_EQ(text.substr(0, length.kept), stored);
            ASSERT_EQ(1u, log.lines.size());
            EXPECT_EQ(record.module, log.lines[0].module);
            EXPECT_EQ(0, log.lines[0].level);
            EXPECT_EQ(length.line, log.lines[0].text);
        }
    }
}

// A text is data, never a format: conversion specifiers pass through as they are.
TEST(SProvStatus, ErrorTextWithFormatCharactersIsKeptVerbatim) {
    LogCapture log;
    SProvHostInfo host;
    // The text is eight characters long, so the log line reports 8. The stored text must equal the
    // input byte for byte, conversion specifiers included.
    host.setErrorString("%s %n %d");
    EXPECT_EQ("%s %n %d", host.ErrorString);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("QLM: Not truncating 8 chars", log.lines[0].text);
}

TEST(SProvStatus, ResetStatusAndErrorTouchesOnlyTheTrio) {
    SProvLUNInfo lun = makeLUN(7);
    // The expectation is a copy with only status, error number and error text cleared, so describe
    // catches any other member that the reset changes.
    SProvLUNInfo expected = lun;
    expected.Status = 0;
    expected.ErrorCode = 0;
    expected.ErrorString.clear();
    lun.resetStatusAndError();
    EXPECT_EQ(describe(expected), describe(lun));

    SProvInfo request = makeRequest();
    SProvInfo expectedRequest = request;
    expectedRequest.Status = 0;
    expectedRequest.ErrorCode = 0;
    expectedRequest.ErrorString.clear();
    request.resetStatusAndError();
    EXPECT_EQ(describe(expectedRequest), describe(request));

    SProvHostInfo host = makeHost(1, 5);
    // Here only accessors are checked: the error number reads 0, while the host's number and
    // reserve text keep the values makeHost gave them.
    host.resetStatusAndError();
    EXPECT_EQ(0, host.getErrorCode());
    EXPECT_EQ(2, host.Number1);
    EXPECT_EQ("reserve-9", host.Reserve.ReserveFieldStr);
}
