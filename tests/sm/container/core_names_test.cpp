// SM request container: name tables, summary lines and error texts.

#include <gtest/gtest.h>

#include <string>

#include "core_fixture.h"

using namespace smtest;

// Each row feeds one integer to the op type, op source and op mode setters and then checks four
// name lookups. A value with no name still prints as "<n>: Unknown", while getSnapOpSource gives a
// bare "Unknown".
TEST(CoreNames, Tables) {
    struct Case {
        int value;
        const char* opType;
        const char* opSource;
        const char* origin;
        const char* opMode;
    };
    // The values -1 and 17 sit on each side of the named op types. The gaps (5 for op source and
    // op mode, 0 for origin) show that the four tables are separate.
    const Case cases[] = {
        {-1, "-1: Unknown", "-1: Unknown", "Unknown", "-1: Unknown"},
        {0, "0: Get", "0: None", "Unknown", "0: None"},
        {1, "1: Delete", "1: KRW", "Application", "1: HW"},
        {3, "3: Unmount", "3: MM", "Snap Cleanup", "3: HWDB"},
        {4, "4: Revert", "4: Unknown", "SnapTestTool", "4: VSS"},
        {5, "5: Prepare", "5: Unknown", "Unknown", "5: Unknown"},
        {12, "12: Remote-Delete", "12: Unknown", "Unknown", "12: Unknown"},
        {13, "13: Update", "13: Unknown", "Unknown", "13: Unknown"},
        {16, "16: Process-VPD", "16: Unknown", "Unknown", "16: Unknown"},
        {17, "17: Unknown", "17: Unknown", "Unknown", "17: Unknown"},
    };
    for (const Case& c : cases) {
        SMVolSnapInfo r;
        r.setSnapOpType(c.value);
        r.setOpSource(c.value);
        // The mode setter takes the enum type, so the plain int is cast, and values with no
        // enumerator still reach the name lookup.
        r.setOpMode(static_cast<SMOpMode>(c.value));
        // The out string is filled beforehand, so the checks below prove that each getter replaces
        // its content and returns the same text.
        std::string out = "stale";
        EXPECT_EQ(c.opType, r.getSnapOpTypeStr(out));
        EXPECT_EQ(c.opType, out);
        EXPECT_EQ(c.opSource, r.getOpSourceStr(out));
        EXPECT_EQ(c.opSource, out);
        EXPECT_EQ(c.opMode, r.getOpModeStr(out));
        EXPECT_EQ(c.opMode, out);
        // The origin lookup uses its own table: 1 gives "Application", 3 "Snap Cleanup", 4
        // "SnapTestTool", and both 0 and -1 give "Unknown".
        EXPECT_EQ(c.origin, r.getSnapOpSource());
    }
}

TEST(CoreNames, RequestLine) {
    SMVolSnapInfo r;
    r.setSnapOpType(6);
    r.setSnapJobId(77);
    r.setSourceClientId(55);  // the header's own value is not shown
    SMVolumeInfo v = volume(1);
    v.setSourceClientId(12);
    r.addVolume(v, false);
    std::string out = "stale";
    // The SrcClient field shows 12, taken from the added volume. OpSrc[1: KRW] and OpMode[3: HWDB]
    // were never set, so they are the values a new container starts with.
    const std::string expected =
        "OpType[6: Create] SnapJob[77] SrcClient[12] MountHost[0] VmHostId[0] OpSrc[1: KRW] OpMode[3: HWDB] "
        "Flags[0] HopCount[0] Status[0]";
    EXPECT_EQ(expected, r.getReqeustInfoStr(out, 0));
    EXPECT_EQ(expected, out);

    SMVolSnapInfo e;
    e.setSourceClientId(5);
    e.setMountHostId(6);
    e.setSnapActionFlagsEx((std::int64_t(1) << 35) | 9);
    e.setHopCount(2);
    e.setStatus(1);
    e.setErrorCode(-4);
    e.setErrorString("bad");
    // This container has no volumes, so SrcClient and MountHost print 0 although the header
    // setters got 5 and 6. Flags shows 9 because bit 35 of the 64-bit word is not printed.
    EXPECT_EQ(
        "OpType[0: Get] SnapJob[0] SrcClient[0] MountHost[0] VmHostId[0] OpSrc[1: KRW] OpMode[3: HWDB] Flags[9] "
        "HopCount[2] Status[1] Error[-4] ErrStr[bad]",
        e.getReqeustInfoStr(out, 3));
    e.setErrorCode(0);
    // With error code 0, neither the Error part nor the ErrStr part is appended.
    EXPECT_EQ(std::string::npos, e.getReqeustInfoStr(out, 0).find("Error"));
}

TEST(CoreNames, ListLine) {
    Request r;
    std::string out = "stale";
    // Each section reads "[tag-count: ids]" for volumes, mount statuses, snapshots, metadata,
    // vol-snap maps, control hosts and engines. The mount-status section has no count.
    EXPECT_EQ(" [V-0:] [MS:] [S-0:] [MD-0:] [M-0:] [C-0:] [E-0:]", r.getVolSnapInfoStr(out));
    EXPECT_EQ(" [V-0:] [MS:] [S-0:] [MD-0:] [M-0:] [C-0:] [E-0:]", out);

    SMVolumeInfo a = volume(7);
    SMVolumeInfo b = volume(8);
    b.setMountStatus(10);
    r.addVolume(a, false);
    r.addVolume(b, false);
    r.addSnap(snap(3), false);
    r.addVolSnapMap(map(9, 7, 3), false);
    r.addSnapShotEngine(engine(25));
    // The map shows its own id 9 rather than its volume id 7 or snap id 3, and the mount statuses
    // follow volume order (0 for a, 10 for b).
    EXPECT_EQ(" [V-2: 7 8] [MS: 0 10] [S-1: 3] [MD-0:] [M-1: 9] [C-0:] [E-1: 25]", r.getVolSnapInfoStr(out));

    Request many;
    for (int i = 1; i <= 7; ++i) {
        SMVolumeInfo v = volume(i);
        v.setMountStatus(i * 10);
        many.addVolume(v, false);
        // The metadata ids are negative and are listed exactly as given.
        many.addMetaData(md(-i, 1, 4, 0), false);
        many.addControlHost(host(i));
    }
    // The counts show all 7 entries, but each list prints only the first five ids or statuses.
    EXPECT_EQ(
        " [V-7: 1 2 3 4 5] [MS: 10 20 30 40 50] [S-0:] [MD-7: -1 -2 -3 -4 -5] [M-0:] [C-7: 1 2 3 4 5] [E-0:]",
        many.getVolSnapInfoStr(out));
}

TEST(CoreNames, ErrorTexts) {
    std::string text = "stale";
    // The lookup is static, returns the code it was given and writes the matching message into
    // text.
    EXPECT_EQ(60239, SMVolSnapInfo::getErrStringForErrCode(60239, text));
    EXPECT_EQ("Metadata id is not valid", text);
    EXPECT_EQ(-12345, SMVolSnapInfo::getErrStringForErrCode(-12345, text));
    // A code with no message writes an empty string rather than leaving "stale" in place.
    EXPECT_EQ("", text);
}
