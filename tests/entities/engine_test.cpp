/*
 * Tests for the engine facade KPEngineInfo and its logic class KPEngineImpl. They cover the exact
 * dump text and the fields it leaves out, plus deep copies through copy, assignment and the copy
 * constructor. They also check reset, release and the debug-log line.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/LogCapture.h"
#include "snapmodel/entities/KPEngineInfo.h"

namespace {

using snapmodel_test::LogCapture;

// Dump of a new engine in nested form; the non-nested form adds one more newline.
const std::string kDefaultDump =
    "Engine >>> MsgVer-[0] EngineId-[0] VendorName-[] EngineName-[] EngineDLL-[] Version-[] "
    "ExePath-[] Capabilities-[0] EngineFlags-[0] EngineType-[0] MountCacheExpiryInterval-[0] "
    "MountStatusUpdateExpiryInterval-[0] VendorId-[0] \n"
    "ExtendedFields >>>\n";

// Fills every field with a distinct value: all-ones Capabilities and the top 32-bit value for
// EngineId and MountCacheExpiryInterval. It also sets the SCSI vendor name, product name and VPD
// pages, which the dump does not show.
void fill(KPEngineInfo& e) {
    e.setMsgVer(1);
    e.setEngineId(4294967295u);
    e.setVendorName("V");
    e.setEngineName("E");
    e.setEngineDLL("lib.so");
    e.setVersion("1.2");
    e.setExePath("/opt/x");
    e.setCapabilities(~0UL);
    e.setEngineFlags(2);
    e.setEngineType(3);
    e.setMountCacheExpiryInterval(4294967295u);
    e.setMountStatusUpdateExpiryInterval(5);
    e.setVendorId(6);
    e.setSCSIVendorName("SV");
    e.setProductName("P");
    e.setVPDPages("0x80,0x83");
}

TEST(EngineEntity, DumpOfNewAndFilledEngine) {
    KPEngineInfo e;
    std::string out = "old";
    e.dump(out, true);
    EXPECT_EQ(kDefaultDump, out);
    e.dump(out, false);
    EXPECT_EQ(kDefaultDump + "\n", out);

    fill(e);
    e.setReserveField4(9);
    e.dump(out, true);
    EXPECT_EQ(
        "Engine >>> MsgVer-[1] EngineId-[4294967295] VendorName-[V] EngineName-[E] "
        "EngineDLL-[lib.so] Version-[1.2] ExePath-[/opt/x] Capabilities-[18446744073709551615] "
        "EngineFlags-[2] EngineType-[3] MountCacheExpiryInterval-[4294967295] "
        "MountStatusUpdateExpiryInterval-[5] VendorId-[6] \n"
        "ExtendedFields >>>\n"
        "    ExtdFields-I32 >>> CMMN_RESERVE_FIELD4-[9] \n",
        out);
}

// Two objects that differ only in SCSI vendor name, product name and VPD pages dump the same, so
// these three fields are absent from the text.
TEST(EngineEntity, ScsiNamesAndVpdPagesAreNotDumped) {
    KPEngineInfo a;
    KPEngineInfo b;
    b.setSCSIVendorName("SV");
    b.setProductName("P");
    b.setVPDPages("pages");
    std::string da, db;
    a.dump(da, false);
    b.dump(db, false);
    EXPECT_EQ(da, db);
}

// copy(src, 0) and assignment both carry the undumped fields and the reserve string, and changing
// the copies leaves src unchanged.
TEST(EngineEntity, CopiesAreDeepAndResetClears) {
    KPEngineInfo src;
    fill(src);
    src.setReserveFieldStr("r");
    KPEngineInfo copied(src);
    KPEngineInfo assigned;
    assigned.copy(src, 0);
    KPEngineInfo& result = (assigned = src);  // assignment still hands back the object
    EXPECT_EQ(&assigned, &result);
    for (KPEngineInfo* c : {&copied, &assigned}) {
        EXPECT_EQ(1u, c->getMsgVer());
        EXPECT_EQ(~0UL, c->getCapabilities());
        EXPECT_EQ("SV", c->getSCSIVendorName());
        EXPECT_EQ("P", c->getProductName());
        EXPECT_EQ("0x80,0x83", c->getVPDPages());
        EXPECT_EQ("r", c->getReserveFieldStr());
        c->setVPDPages("changed");
        c->setReserveFieldStr("changed");
    }
    EXPECT_EQ("0x80,0x83", src.getVPDPages());
    EXPECT_EQ("r", src.getReserveFieldStr());

    // The logic class keeps reserve field 2 in Int32Fields under CMMN_RESERVE_FIELD2, and
    // assignment carries it over.
    KPEngineImpl impl;
    impl.setEngineId(3);
    impl.setReserveField2(-7);
    KPEngineImpl implCopy;
    implCopy = impl;
    EXPECT_EQ(3u, implCopy.getEngineId());
    EXPECT_EQ(-7, implCopy.getReserveField2());
    EXPECT_EQ(-7, implCopy.getExtdFieldsObj().Int32Fields.at("CMMN_RESERVE_FIELD2"));

    // reset(3) clears the undumped fields and the reserve fields too, not only what the dump
    // shows.
    src.reset(3);
    std::string out;
    src.dump(out, true);
    EXPECT_EQ(kDefaultDump, out);
    EXPECT_EQ("", src.getSCSIVendorName());
    EXPECT_EQ(0, src.getReserveField4());
    EXPECT_EQ("", src.getReserveFieldStr());
}

// Self-assignment and init from itself with true keep the data. After two releases, writes are
// ignored and copies and assignments from the engine give new-engine values. init(true, 0) revives
// it.
TEST(EngineEntity, SelfCopyAndReleasedEngine) {
    KPEngineInfo e;
    fill(e);
    std::string before, after;
    e.dump(before, true);
    KPEngineInfo& alias = e;
    e = alias;
    e.init(e, true, 0);
    e.dump(after, true);
    EXPECT_EQ(before, after);

    e.release();
    e.release();
    e.setEngineId(5);
    EXPECT_EQ(0u, e.getEngineId());
    e.dump(after, true);
    EXPECT_EQ(kDefaultDump, after);
    KPEngineInfo fromReleased(e);
    EXPECT_EQ(0u, fromReleased.getEngineId());
    KPEngineInfo target;
    fill(target);
    target = e;
    EXPECT_EQ("", target.getVendorName());
    e.init(true, 0);
    e.setEngineId(5);
    EXPECT_EQ(5u, e.getEngineId());
}

// The exe path holds a backslash and % sequences, and the logged text must equal the string dump
// character for character.
TEST(EngineEntity, DebugLogDump) {
    KPEngineInfo e;
    e.setExePath("C:\\%s%d");
    LogCapture log;
    e.dump(false);
    EXPECT_TRUE(log.lines.empty());
    e.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("EngineInfo", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    std::string expected;
    e.dump(expected, false);
    EXPECT_EQ(expected, log.lines[0].text);
}

}  // namespace
