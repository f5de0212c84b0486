/*
 * Checks the debug log, error texts and the JSON adapter. The debug log shows lines up to the
 * process level, prints arguments without reading them as formats, and keeps per-name application
 * levels. The debug log loses no lines under concurrent writers. Error texts are looked up by
 * number and cut to the caller's buffer size. The JSON adapter parses, reads, prints and converts
 * numbers to integers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/LogCapture.h"
#include "platform/Json.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/platform/MMS2BaseError.h"

namespace {

using snapmodel_test::LogCapture;

}  // namespace

TEST(EvDebugTest, WritesFormattedLinesUpToProcessLevel) {
    LogCapture cap;
    EvDebug log;
    // At the starting level, levels -1 and 0 are shown and level 1 is hidden. Debug writes without
    // a level under its own module.
    log.DebugLvl("Mod", -1, "error %d", 7);
    log.DebugLvl("Mod", 0, "%s", "dump");
    log.DebugLvl("Mod", 1, "hidden at level 0");
    log.Debug("Other", "plain %s", "line");
    // Raising the level to 2 shows level 2 and still hides level 3, so four lines arrive in all.
    snapmodel::debuglog::setLevel(2);
    log.DebugLvl("Mod", 2, "shown at %d", 2);
    log.DebugLvl("Mod", 3, "hidden at 2");
    ASSERT_EQ(4u, cap.lines.size());
    EXPECT_EQ("error 7", cap.lines[0].text);
    EXPECT_EQ(-1, cap.lines[0].level);
    EXPECT_EQ("dump", cap.lines[1].text);
    EXPECT_EQ("Other", cap.lines[2].module);
    EXPECT_EQ("plain line", cap.lines[2].text);
    EXPECT_EQ("shown at 2", cap.lines[3].text);
}

TEST(EvDebugTest, TextIsNotReinterpretedAsFormat) {
    LogCapture cap;
    EvDebug log;
    std::string text = "100% %s %n done";
    // The text is passed as an argument to "%s", so its own % directives come out as typed.
    log.DebugLvl("Mod", 0, "%s", text.c_str());
    ASSERT_EQ(1u, cap.lines.size());
    EXPECT_EQ(text, cap.lines[0].text);
}

TEST(EvDebugTest, AppDebugLevels) {
    EvDebug log;
    EXPECT_EQ(0, log.getAppDebugLevel("UnknownSwitchName"));
    // An unknown name and a null name both read 0.
    EXPECT_EQ(0, log.getAppDebugLevel(nullptr));
    snapmodel::debuglog::setAppDebugLevel("SnapDebugTestSwitch", 3);
    EXPECT_EQ(3, log.getAppDebugLevel("SnapDebugTestSwitch"));
    // Setting the switch back to 0 leaves no raised level behind.
    snapmodel::debuglog::setAppDebugLevel("SnapDebugTestSwitch", 0);
    EXPECT_EQ(0, log.getAppDebugLevel("SnapDebugTestSwitch"));
}

TEST(EvDebugTest, ConcurrentWritersAllArrive) {
    LogCapture cap;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            EvDebug log;
            for (int i = 0; i < 100; ++i) log.DebugLvl("T", 0, "line %d", i);
        });
    }
    for (auto& th : threads) th.join();
    // Four threads write 100 lines each, so 400 lines must arrive, none lost or merged.
    EXPECT_EQ(400u, cap.lines.size());
}

TEST(ErrorTextTest, KnownAndUnknownNumbers) {
    const int known[] = {60218, 60219, 60220, 60221, 60222, 60225, 60227, 60228, 60229, 60230,
                         60231, 60234, 60235, 60236, 60237, 60238, 60239, 60240, 60241, 60242,
                         60243, 60245, 60246, 60248, 60249, 60250, 60251, 60261, 60295, 60910,
                         60911};
    for (int n : known) {
        char buf[2048] = {};
        // The size passed is 2047 in a zeroed 2048-byte buffer, so the text always has a
        // terminator.
        EXPECT_EQ(0, MMS2BaseError::getErrorStringForCode(n, buf, 2047, 0)) << n;
        EXPECT_GT(std::strlen(buf), 0u) << n;
    }
    char buf[16];
    std::memset(buf, 'x', sizeof buf);
    // An unknown number returns -1, and the first byte becomes '\0' over the 'x' fill.
    EXPECT_EQ(-1, MMS2BaseError::getErrorStringForCode(12345, buf, sizeof buf, 0));
    EXPECT_EQ('\0', buf[0]);
}

TEST(ErrorTextTest, TextIsCutToBufferSize) {
    char buf[8];
    std::memset(buf, 'x', sizeof buf);
    // With size 5 the text is cut to 4 characters plus a terminator. buf[5] keeps its 'x', so
    // nothing is written past the given size.
    EXPECT_EQ(0, MMS2BaseError::getErrorStringForCode(60234, buf, 5, 0));
    EXPECT_EQ(4u, std::strlen(buf));
    EXPECT_EQ('x', buf[5]);
}

TEST(JsonAdapterTest, ParseReadAndPrint) {
    using snapmodel::json::Value;
    Value arr;
    ASSERT_TRUE(Value::parseArray(R"([{"pageCode":131,"completed":true,"response":"QUJD"}, 5])", arr));
    ASSERT_EQ(2u, arr.size());
    Value first = arr.at(0);
    EXPECT_TRUE(first.hasNumber("pageCode"));
    EXPECT_EQ(131, first.getInteger("pageCode"));
    EXPECT_TRUE(first.hasBool("completed"));
    // A boolean member is not a string, and the number element is not an object.
    EXPECT_FALSE(first.hasString("completed"));
    EXPECT_EQ("QUJD", first.getString("response"));
    EXPECT_FALSE(arr.at(1).isObject());
    // An index past the end yields an empty value.
    EXPECT_TRUE(arr.at(7).empty());

    Value obj;
    EXPECT_FALSE(Value::parseObject("{not json", obj));
    // A failed parse leaves the target empty. An array text is refused when an object is asked
    // for.
    EXPECT_TRUE(obj.empty());
    EXPECT_FALSE(Value::parseObject("[1]", obj));

    Value built = Value::object();
    built.set("a", std::string("x\"y"));
    built.set("n", 3LL);
    built.set("b", false);
    Value back;
    // The printed object parses back, including the escaped quote inside the string.
    ASSERT_TRUE(Value::parseObject(built.print(), back));
    EXPECT_EQ("x\"y", back.getString("a"));
    EXPECT_EQ(3, back.getInteger("n"));
    EXPECT_TRUE(back.hasBool("b"));
}

TEST(JsonAdapterTest, IntegerReadsAreTruncatedAndClamped) {
    using snapmodel::json::Value;
    Value v;
    ASSERT_TRUE(Value::parseObject(R"({"a":131.9,"b":-2.5,"c":1e300,"d":18446744073709551615})", v));
    // Fractions are truncated toward zero, so 131.9 gives 131 and -2.5 gives -2. Values beyond the
    // 64-bit range clamp to INT64_MAX. A missing key reads 0.
    EXPECT_EQ(131, v.getInteger("a"));
    EXPECT_EQ(-2, v.getInteger("b"));
    EXPECT_EQ(INT64_MAX, v.getInteger("c"));
    EXPECT_EQ(INT64_MAX, v.getInteger("d"));
    EXPECT_EQ(0, v.getInteger("missing"));
}

