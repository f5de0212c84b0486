/*
 * Checks how KPVolMountRsrvInfo prints, resets, copies and logs itself. The string dump replaces
 * the target's content. With false it ends in one extra blank line. Set reserve fields show up in
 * typed extended sections. release keeps values while reset clears them. Copies share no storage.
 * The logging dump sends the same text to the debug log only when asked.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/LogCapture.h"
#include "snapmodel/entities/KPVolMountRsrvInfo.h"

namespace {

using snapmodel_test::LogCapture;

TEST(MountReservation, DumpOfNewAndFilledReservation) {
    KPVolMountRsrvInfo r;
    std::string out = "old";
    // The "old" content is gone afterwards, so dump overwrites rather than appends. No reserve
    // field is set, so the ExtendedFields section stays empty.
    r.dump(out, false);
    EXPECT_EQ(
        "VolMountRsrv >>> VolumeId-[0] MountVolumeId-[0] MountJobId-[0] ExpiryIntervalTime-[0] \n"
        "ExtendedFields >>>\n\n",
        out);

    // A negative id and the largest unsigned 32-bit value both print exactly, so signed and
    // unsigned fields print as such.
    r.setVolumeId(-4);
    r.setMountVolumeId(8);
    r.setMountJobId(-1);
    r.setExpiryIntervalTime(4294967295u);
    r.setReserveField4(9);
    r.setReserveFieldStr("s");
    // Only the reserve fields that were set are printed, grouped by type: field 4 under the I32
    // section and the string under Str. An unset field such as field 1 reads 0.
    r.dump(out, true);
    EXPECT_EQ(
        "VolMountRsrv >>> VolumeId-[-4] MountVolumeId-[8] MountJobId-[-1] "
        "ExpiryIntervalTime-[4294967295] \n"
        "ExtendedFields >>>\n"
        "    ExtdFields-I32 >>> CMMN_RESERVE_FIELD4-[9] \n"
        "    ExtdFields-Str >>> CMMN_RESERVE_FIELDSTR-[s] \n",
        out);
    EXPECT_EQ(9, r.getReserveField4());
    EXPECT_EQ(0, r.getReserveField1());
    EXPECT_EQ("s", r.getReserveFieldStr());
}

TEST(MountReservation, ReleaseKeepsResetClears) {
    KPVolMountRsrvInfo r;
    r.setVolumeId(1);
    r.setMountJobId(2);
    r.setReserveField1(3);
    // After release the values are still readable. reset(1) then zeroes the main fields and
    // empties the 32-bit extended map.
    r.release();
    EXPECT_EQ(1, r.getVolumeId());
    EXPECT_EQ(2, r.getMountJobId());
    EXPECT_EQ(3, r.getReserveField1());
    r.reset(1);
    EXPECT_EQ(0, r.getVolumeId());
    EXPECT_EQ(0, r.getMountJobId());
    EXPECT_EQ(0, r.getReserveField1());
    EXPECT_TRUE(r.ExtendedFields.Int32Fields.empty());
}

TEST(MountReservation, CopiesAreDeep) {
    KPVolMountRsrvInfo src;
    src.setVolumeId(1);
    src.setMountVolumeId(2);
    src.setMountJobId(3);
    src.setExpiryIntervalTime(4);
    src.setReserveFieldStr("a");
    KPVolMountRsrvInfo copied(src);
    KPVolMountRsrvInfo assigned;
    assigned = src;
    // Changing each copy while src stays unchanged shows that neither copying path shares storage
    // with the source.
    for (KPVolMountRsrvInfo* c : {&copied, &assigned}) {
        EXPECT_EQ(1, c->getVolumeId());
        EXPECT_EQ(2, c->getMountVolumeId());
        EXPECT_EQ(3, c->getMountJobId());
        EXPECT_EQ(4u, c->getExpiryIntervalTime());
        EXPECT_EQ("a", c->getReserveFieldStr());
        c->setVolumeId(9);
        c->setReserveFieldStr("b");
    }
    EXPECT_EQ(1, src.getVolumeId());
    EXPECT_EQ("a", src.getReserveFieldStr());

    KPVolMountRsrvInfo& alias = src;
    // Assigning the object to itself through a reference must keep its values.
    src = alias;
    EXPECT_EQ(1, src.getVolumeId());
    EXPECT_EQ("a", src.getReserveFieldStr());
}

TEST(MountReservation, DebugLogDump) {
    KPVolMountRsrvInfo r;
    // The reserve string holds printf directives. The logged text must equal the plain dump, so
    // the string reaches the log as data.
    r.setReserveFieldStr("%s%n");
    LogCapture log;
    r.dump(false);
    EXPECT_TRUE(log.lines.empty());
    // Only dump(true) writes, and it writes one line at level 0 under module VolMountRsrvInfo.
    r.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("VolMountRsrvInfo", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    std::string expected;
    r.dump(expected, false);
    EXPECT_EQ(expected, log.lines[0].text);
}

}  // namespace
