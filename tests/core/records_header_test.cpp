/*
 * Tests the two header records KPVolSnapBasicDS and KPVolSnapExtdDS through their dump text:
 * default values, how signed and unsigned fields print, and whether copy, assignment, reset and
 * init agree. Each dump is one line of "Name-[value] " pairs, then the dump of the record's
 * extended fields, with one more line break in the top-level form.
 */
#include <gtest/gtest.h>

#include <string>

#include "snapmodel/core/KPVolSnapHeaderDS.h"

namespace {

// Default basic record: every field 0 except OpSource 1 and OpMode 3, followed by the empty
// extended-field header.
const char* const kBasicDefault =
    "VolSnapBasic >>> JobId-[0] SnapJobId-[0] VornelId-[0] ArchFileId-[0] MountHostId-[0] "
    "MountProxyId-[0] OpSource-[1] OpMode-[3] SnapOpType-[0] SnapActionFlags-[0] HopCount-[0] "
    "OpFlags-[0] OpExecModule-[0] RequestId-[0] \n"
    "ExtendedFields >>>\n";

// Default extended record: every field 0 except CopyParamType 2.
const char* const kExtdDefault =
    "VolSnapExtd >>> VolumeId-[0] SourceClientId-[0] OriginClientId-[0] PseudoClientId-[0] "
    "ArrayNum-[0] EngineId-[0] BackupSetId-[0] RecoveryPointId-[0] CopyParam-[0] "
    "CopyParamType-[2] RetrieveValidFlags-[0] \n"
    "ExtendedFields >>>\n";

// Values sit at type edges, such as -1, a number above 32 bits, 4294967295 and top-bit flags, so
// the dump shows which fields print signed.
void fillBasic(KPVolSnapBasicDS& b) {
    b.JobId = -1;
    b.SnapJobId = 9000000000L;
    b.VornelId = 4294967295u;
    b.ArchFileId = 3;
    b.MountHostId = 4;
    b.MountProxyId = 5;
    b.OpSource = 2;
    b.OpMode = static_cast<SMOpMode>(-4);
    b.SnapOpType = 12;
    b.SnapActionFlags = 0x8000000000000000ul;
    b.HopCount = 7;
    b.OpFlags = ~0ul;
    b.OpExecModule = 8;
    b.RequestId = 9;
    b.ExtendedFields.setExtendedFieldInt32("k", 1);
}

void fillExtd(KPVolSnapExtdDS& e) {
    e.VolumeId = -2;
    e.SourceClientId = 1;
    e.OriginClientId = 2;
    e.PseudoClientId = 3;
    e.ArrayNum = 7;
    e.EngineId = 4;
    e.BackupSetId = 5;
    e.RecoveryPointId = -6;
    e.CopyParam = 4294967295u;
    e.CopyParamType = static_cast<SMCopyParamType>(-1);
    e.RetrieveValidFlags = 0x8000000000000001ul;
    e.ExtendedFields.setExtendedFieldString("s", "v");
}

TEST(RecordsHeaderTest, DefaultDumps) {
    KPVolSnapBasicDS b;
    KPVolSnapExtdDS e;
    std::string out = "junk";
    b.dump(out, true);
    EXPECT_EQ(kBasicDefault, out);
    b.dump(out, false);
    EXPECT_EQ(std::string(kBasicDefault) + "\n", out);
    e.dump(out, true);
    EXPECT_EQ(kExtdDefault, out);
    e.dump(out, false);
    EXPECT_EQ(std::string(kExtdDefault) + "\n", out);
}

// OpMode cast from -4 prints -4, so the enum prints as a signed number; SnapActionFlags
// 0x8000000000000000 prints 9223372036854775808 and OpFlags of all ones prints
// 18446744073709551615, so those print unsigned.
TEST(RecordsHeaderTest, FilledDumpsPrintSignedAndUnsignedByType) {
    KPVolSnapBasicDS b;
    fillBasic(b);
    std::string out;
    b.dump(out, false);
    EXPECT_EQ(
        "VolSnapBasic >>> JobId-[-1] SnapJobId-[9000000000] VornelId-[4294967295] ArchFileId-[3] "
        "MountHostId-[4] MountProxyId-[5] OpSource-[2] OpMode-[-4] SnapOpType-[12] "
        "SnapActionFlags-[9223372036854775808] HopCount-[7] OpFlags-[18446744073709551615] "
        "OpExecModule-[8] RequestId-[9] \n"
        "ExtendedFields >>>\n    ExtdFields-I32 >>> k-[1] \n\n",
        out);

    KPVolSnapExtdDS e;
    fillExtd(e);
    e.dump(out, true);
    EXPECT_EQ(
        "VolSnapExtd >>> VolumeId-[-2] SourceClientId-[1] OriginClientId-[2] PseudoClientId-[3] "
        "ArrayNum-[7] EngineId-[4] BackupSetId-[5] RecoveryPointId-[-6] CopyParam-[4294967295] "
        "CopyParamType-[-1] RetrieveValidFlags-[9223372036854775809] \n"
        "ExtendedFields >>>\n    ExtdFields-Str >>> s-[v] \n",
        out);
}

TEST(RecordsHeaderTest, CopyAssignResetRoundTrip) {
    KPVolSnapBasicDS b;
    fillBasic(b);
    KPVolSnapExtdDS e;
    fillExtd(e);
    std::string bText, eText, t;
    // The filled records' dumps are kept before reset so the copies can be compared with them
    // afterwards.
    b.dump(bText, true);
    e.dump(eText, true);

    KPVolSnapBasicDS b2(b);
    KPVolSnapBasicDS b3;
    b3 = b;
    KPVolSnapExtdDS e2(e);
    KPVolSnapExtdDS e3;
    e3 = e;
    EXPECT_EQ(7, e2.ArrayNum);
    EXPECT_EQ(7, e3.ArrayNum);

    // Self-assignment changes nothing.
    KPVolSnapBasicDS& bAlias = b;
    KPVolSnapExtdDS& eAlias = e;
    b = bAlias;
    e = eAlias;

    // reset and init(42) both restore the defaults, extended fields included.
    b.reset();
    e.init(42);
    b.dump(t, true);
    EXPECT_EQ(kBasicDefault, t);
    e.dump(t, true);
    EXPECT_EQ(kExtdDefault, t);

    // The copies keep what they took, extended fields included.
    for (const KPVolSnapBasicDS* r : {&b2, &b3}) {
        r->dump(t, true);
        EXPECT_EQ(bText, t);
    }
    for (const KPVolSnapExtdDS* r : {&e2, &e3}) {
        r->dump(t, true);
        EXPECT_EQ(eText, t);
    }
    // init(0) on a copy also restores the default dump.
    b2.init(0);
    b2.dump(t, true);
    EXPECT_EQ(kBasicDefault, t);
}

}  // namespace
