/*
 * Tests for the array entity: the facade KPArrayInfo, the logic class KPArrayImpl and the record
 * KPArrayDS. They fix the exact text of the dump, the mini dump and the input details, and check
 * that the password shows in no text or log line. They map each extended attribute to its key and
 * cover configuration look-ups, parsing of the extended-values text, deep copies, reset, release
 * and re-initialisation. The fill helper sets every dumped field to an edge value, so sign and
 * width mistakes show in the expected strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/entities/KPArrayInfo.h"

namespace {

using snapmodel_test::LogCapture;

// Header line of a new array's dump, with its fields in a fixed order. An empty password still
// prints as four stars, and the nine-character one from fill prints as six, so the mask length
// does not follow the password.
const std::string kDefaultFirstLine =
    "Array >>> MsgVer-[0] ArrayNum-[0] EngineId-[0] HostPortNumber-[0] HostFlags-[0] "
    "HostStatus-[0] HostOption-[0] SourceId-[0] VendorName-[] ArrayId-[] HostIP-[] HostName-[] "
    "UserName-[] Password-[****] Description-[] EngineName-[] DeviceGroupName-[] CreateTime-[0] "
    "ModifyTime-[0] ClientId-[0] SoftState-[0] IsEnabled-[0] IsActive-[0] BrokenCode-[0] "
    "ReasonCode-[0] Flags-[0] GroupingId-[0] \n";
// Sections after the header for an array with no configs, status or extended fields. Unlike the
// engine and the controller, both nested forms produce exactly this text.
const std::string kEmptyTail =
    "Configs >>> \n"
    "Status >>> StatusCode-[0] ErrorCode-[0] ErrorString-[] \n"
    "ExtendedFields >>>\n";

// Gives every dumped field a distinct or edge value: a negative ArrayNum, all-ones HostFlags, only
// the top bit of Flags, GroupingId -1, a password with % and a space, and a description holding ]
// and a newline, which the dump prints unescaped.
void fill(KPArrayInfo& a) {
    a.setMsgVer(3);
    a.setArrayNum(-3);
    a.setEngineId(4294967295u);
    a.setHostPortNumber(443);
    a.setHostFlags(~0UL);
    a.setHostStatus(5);
    a.setHostOption(6);
    a.setSourceId(7);
    a.setVendorName("Vendor");
    a.setArrayId("ARR-1");
    a.setHostIP("10.0.0.1");
    a.setHostName("ctl-host");
    a.setUserName("admin");
    a.setPassword("s3cr%t pw");
    a.setDescription("desc] with\nbreak");
    a.setEngineName("engine");
    a.setDeviceGroupName("dg");
    a.setCreateTime(8);
    a.setModifyTime(9);
    a.setClientId(10);
    a.setSoftState(11);
    a.setIsEnabled(1);
    a.setIsActive(1);
    a.setBrokenCode(12);
    a.setReasonCode(13);
    a.setFlags(1UL << 63);
    a.setGroupingId(-1);
}

// Besides the zero defaults, a failed configuration look-up must overwrite its receiver: before
// the calls the numbers were 5, the string was x and the list was non-empty.
TEST(ArrayEntity, NewArrayReadsAllZeroAndEmpty) {
    KPArrayInfo a;
    EXPECT_EQ(0u, a.getMsgVer());
    EXPECT_EQ(0, a.getArrayNum());
    EXPECT_EQ(0u, a.getHostFlags());
    EXPECT_EQ(0, a.getGroupingId());
    EXPECT_EQ("", a.getPassword());
    EXPECT_EQ(0, a.getFNHostId());
    EXPECT_EQ("", a.getFNHostName());
    EXPECT_EQ(0, a.getCopyId());
    EXPECT_EQ(0, a.getAppId());
    EXPECT_EQ(0, a.getJobId());
    EXPECT_EQ(0, a.getAddressType());
    EXPECT_EQ("", a.getArrayAliasesStr());
    EXPECT_EQ("", a.getReserveFieldStr());
    EXPECT_EQ(0, a.getReserveField4());

    int i = 5;
    long l = 5;
    std::string s = "x";
    std::vector<std::string> v{"x"};
    EXPECT_FALSE(a.getArrayConfigValueInt32("N", i));
    EXPECT_FALSE(a.getArrayConfigValueInt64("N", l));
    EXPECT_FALSE(a.getArrayConfigValueStr("N", s));
    EXPECT_FALSE(a.getArrayConfigValueList("N", v));
    EXPECT_EQ(0, i);
    EXPECT_EQ(0, l);
    EXPECT_EQ("", s);
    EXPECT_TRUE(v.empty());
}

// The target starts non-empty to show that both forms replace it.
TEST(ArrayEntity, DumpIsExactAndSameInBothForms) {
    KPArrayInfo a;
    for (bool nested : {false, true}) {
        std::string out = "old text";
        a.dump(out, nested);
        EXPECT_EQ(kDefaultFirstLine + kEmptyTail, out) << "nested=" << nested;
    }
}

// setStatusAndErrorDetails fills the Status line. FNHostId is the only extended value set here, so
// it is the only ExtdFields-I32 entry, under CTRLHOST_MOUNT_HOST_ID.
TEST(ArrayEntity, DumpOfFilledArrayMasksPasswordAndPrintsTypes) {
    KPArrayInfo a;
    fill(a);
    a.setStatusAndErrorDetails(2, -1, "err");
    a.setFNHostId(12);
    std::string out;
    a.dump(out, false);
    EXPECT_EQ(
        "Array >>> MsgVer-[3] ArrayNum-[-3] EngineId-[4294967295] HostPortNumber-[443] "
        "HostFlags-[18446744073709551615] HostStatus-[5] HostOption-[6] SourceId-[7] "
        "VendorName-[Vendor] ArrayId-[ARR-1] HostIP-[10.0.0.1] HostName-[ctl-host] UserName-[admin] "
        "Password-[******] Description-[desc] with\nbreak] EngineName-[engine] DeviceGroupName-[dg] "
        "CreateTime-[8] ModifyTime-[9] ClientId-[10] SoftState-[11] IsEnabled-[1] IsActive-[1] "
        "BrokenCode-[12] ReasonCode-[13] Flags-[9223372036854775808] GroupingId-[-1] \n"
        "Configs >>> \n"
        "Status >>> StatusCode-[2] ErrorCode-[-1] ErrorString-[err] \n"
        "ExtendedFields >>>\n"
        "    ExtdFields-I32 >>> CTRLHOST_MOUNT_HOST_ID-[12] \n",
        out);
}

// Pseudo client name and identifier are set so every input-details branch and the extended-values
// text have content. Bits 1, 8, 512, 2048 and 4096 each pick a different field, and 0 picks none.
TEST(ArrayEntity, PasswordShowsInNoTextForm) {
    KPArrayInfo a;
    fill(a);
    a.setPseudoClientName("pc");
    a.setUniqueIdentifier("U1");
    const std::string pw = a.getPassword();
    std::string dumpText, mini, details;
    a.dump(dumpText, true);
    a.getMiniDump(mini);
    for (unsigned long bits : {1UL, 8UL, 512UL, 2048UL, 4096UL, 0UL}) {
        a.getInputDetails(bits, details);
        EXPECT_EQ(std::string::npos, details.find(pw));
    }
    EXPECT_EQ(std::string::npos, dumpText.find(pw));
    EXPECT_EQ(std::string::npos, mini.find(pw));
    EXPECT_EQ(std::string::npos, a.getExtendedValues().find(pw));

    // The capture starts after the string dumps, so only the line from dump(true) is counted.
    LogCapture log;
    a.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ(std::string::npos, log.lines[0].text.find(pw));
}

// getMiniDump replaces out and returns out.c_str(). The name shown is ArrayId, flags is HostFlags
// (all ones after fill) and options is HostOption, not the Flags field.
TEST(ArrayEntity, MiniDump) {
    KPArrayInfo a;
    std::string out = "old";
    const char* p = a.getMiniDump(out);
    EXPECT_EQ("array - num [0] name [] host name [] IP addr [] flags [0] options [0]", out);
    EXPECT_EQ(out.c_str(), p);

    fill(a);
    a.getMiniDump(out);
    EXPECT_EQ(
        "array - num [-3] name [ARR-1] host name [ctl-host] IP addr [10.0.0.1] "
        "flags [18446744073709551615] options [6]",
        out);
}

// The bits pick one named field in priority order: 1 (num), 8 (host name), 512 (ID), 2048 (client
// id), 4096 (client name); copy id and app id always follow. For example 520 = 512 + 8 has no bit
// 1, so host name wins over ID. Bit 4 alone selects nothing and leaves the prefix empty.
TEST(ArrayEntity, InputDetailsPicksFirstSelectedBit) {
    KPArrayInfo a;
    a.setArrayNum(-3);
    a.setHostName("h");
    a.setArrayId("id");
    a.setClientId(4294967295u);
    a.setPseudoClientName("pc");
    a.setCopyId(-2);
    a.setAppId(9);
    struct Case {
        unsigned long bits;
        std::string expected;
    };
    const Case cases[] = {
        {520, "array host name -[h] bits -[520] copy id -[-2] app id -[9]"},
        {1 | 8 | 512 | 4096, "array num -[-3] bits -[4617] copy id -[-2] app id -[9]"},
        {512, "array ID -[id] bits -[512] copy id -[-2] app id -[9]"},
        {2048 | 4096, "array client id -[4294967295] bits -[6144] copy id -[-2] app id -[9]"},
        {4096, "array client name -[pc] bits -[4096] copy id -[-2] app id -[9]"},
        {4, " bits -[4] copy id -[-2] app id -[9]"},
        {~0UL, "array num -[-3] bits -[18446744073709551615] copy id -[-2] app id -[9]"},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        const char* p = a.getInputDetails(c.bits, out);
        EXPECT_EQ(c.expected, out) << c.bits;
        EXPECT_EQ(out.c_str(), p);
    }
    KPArrayInfo fresh;
    std::string out;
    fresh.getInputDetails(4096, out);
    EXPECT_EQ("array client name -[] bits -[4096] copy id -[0] app id -[0]", out);
}

// Each extended attribute lands under its own key. FNHostId goes under CTRLHOST_MOUNT_HOST_ID,
// which getMAHostId also reads, and the rest go under KPEFA_2 to KPEFA_10 with the types checked
// below. The getters return 0 on success, and KPEFA_1 stays absent.
TEST(ArrayEntity, ExtendedAttributesUseTheirKeys) {
    KPArrayImpl a;
    a.setFNHostId(12);
    a.setFNHostName("fn");
    a.setCopyId(-1);
    a.setAppId(4);
    a.setPseudoClientName("pc");
    a.setUniqueIdentifier("uid");
    a.setAddressType(6);
    a.setBaseArrayName("base");
    a.setArrayConfigsStr("cfg");
    a.setJobId(-5);
    // f is a copy taken at this point, so later changes to a do not reach it.
    KPExtendedFieldsDS f = a.getExtdFieldsObj();
    int i = 0;
    std::string s;
    long l = 0;
    EXPECT_EQ(0, f.getExtendedFieldInt32("CTRLHOST_MOUNT_HOST_ID", i));
    EXPECT_EQ(12, i);
    EXPECT_EQ(12, a.getMAHostId());
    EXPECT_EQ(0, f.getExtendedFieldString("KPEFA_2", s));
    EXPECT_EQ("fn", s);
    EXPECT_EQ(0, f.getExtendedFieldInt32("KPEFA_3", i));
    EXPECT_EQ(-1, i);
    EXPECT_EQ(0, f.getExtendedFieldInt32("KPEFA_4", i));
    EXPECT_EQ(4, i);
    EXPECT_EQ(0, f.getExtendedFieldString("KPEFA_5", s));
    EXPECT_EQ("pc", s);
    EXPECT_EQ(0, f.getExtendedFieldString("KPEFA_6", s));
    EXPECT_EQ("uid", s);
    EXPECT_EQ(0, f.getExtendedFieldInt64("KPEFA_7", l));
    EXPECT_EQ(-5, l);
    EXPECT_EQ(0, f.getExtendedFieldInt32("KPEFA_8", i));
    EXPECT_EQ(6, i);
    EXPECT_EQ(0, f.getExtendedFieldString("KPEFA_9", s));
    EXPECT_EQ("base", s);
    EXPECT_EQ(0, f.getExtendedFieldString("KPEFA_10", s));
    EXPECT_EQ("cfg", s);
    EXPECT_FALSE(f.checkExtendedFieldInt32("KPEFA_1"));
    EXPECT_FALSE(f.checkExtendedFieldString("KPEFA_1"));

    EXPECT_EQ(-5, a.getJobId());
    // reset(0) clears the extended attributes as well.
    a.reset(0);
    EXPECT_EQ(0, a.getFNHostId());
    EXPECT_EQ("", a.getUniqueIdentifier());
    EXPECT_EQ(0, a.getJobId());
}

// getJobId accepts KPEFA_7 only when it is stored as signed 64-bit. The same key stored as
// unsigned 64-bit or 32-bit reads as 0 until setJobId writes the signed form.
TEST(ArrayEntity, JobIdIsReadOnlyAsSigned64) {
    KPArrayImpl a;
    KPExtendedFieldsDS f;
    f.setExtendedFieldUInt64("KPEFA_7", 7UL);
    a.setExtdFieldsObj(f);
    EXPECT_EQ(0, a.getJobId());
    f.setExtendedFieldUInt32("KPEFA_7", 7u);
    a.setExtdFieldsObj(f);
    EXPECT_EQ(0, a.getJobId());
    a.setJobId(-9);
    EXPECT_EQ(-9, a.getJobId());
}

// setArrayAliasesStr writes both its own value and the reserve string, after which the two can
// differ. An array that only has a reserve string reads it back as its aliases.
TEST(ArrayEntity, AliasesFallBackToReserveString) {
    KPArrayInfo a;
    a.setArrayAliasesStr("a1,a2");
    EXPECT_EQ("a1,a2", a.getArrayAliasesStr());
    EXPECT_EQ("a1,a2", a.getReserveFieldStr());
    a.setReserveFieldStr("other");
    EXPECT_EQ("a1,a2", a.getArrayAliasesStr());
    EXPECT_EQ("other", a.getReserveFieldStr());

    KPArrayInfo b;
    b.setReserveFieldStr("legacy");
    EXPECT_EQ("legacy", b.getArrayAliasesStr());
    // Setting empty aliases clears the reserve string too, so the fallback also gives an empty
    // string.
    b.setArrayAliasesStr("");
    EXPECT_EQ("", b.getArrayAliasesStr());
    EXPECT_EQ("", b.getReserveFieldStr());
}

// The scalar getters parse or return the first value of an entry, and the list getter returns all
// of its values.
TEST(ArrayEntity, ConfigurationLookUpsReadFirstValue) {
    KPArrayImpl a;
    KPConfigsDS cfg;
    cfg.setValueList("X", {"64", "128"}, 3);
    cfg.setValueList("Empty", {}, 1);
    cfg.setValueList("Word", {"abc"}, 1);
    a.setArrayConfigsObj(cfg);

    int i = -1;
    long l = -1;
    std::string s = "old";
    std::vector<std::string> v{"old"};
    EXPECT_TRUE(a.getArrayConfigValueInt32("X", i));
    EXPECT_EQ(64, i);
    EXPECT_TRUE(a.getArrayConfigValueInt64("X", l));
    EXPECT_EQ(64, l);
    EXPECT_TRUE(a.getArrayConfigValueStr("X", s));
    EXPECT_EQ("64", s);
    EXPECT_TRUE(a.getArrayConfigValueList("X", v));
    EXPECT_EQ((std::vector<std::string>{"64", "128"}), v);

    // An entry without values: no first value, but the list exists.
    EXPECT_FALSE(a.getArrayConfigValueInt32("Empty", i));
    EXPECT_EQ(0, i);
    EXPECT_FALSE(a.getArrayConfigValueStr("Empty", s));
    EXPECT_EQ("", s);
    EXPECT_TRUE(a.getArrayConfigValueList("Empty", v));
    EXPECT_TRUE(v.empty());

    // A first value that is no number still gives true, with 0.
    i = 7;
    EXPECT_TRUE(a.getArrayConfigValueInt32("Word", i));
    EXPECT_EQ(0, i);

    // The facade forwards; a missing name gives false with the receivers reset.
    KPArrayInfo f;
    // The new facade has no configs at all, unlike the Empty entry above, where the list getter
    // succeeded.
    i = 3;
    s = "x";
    EXPECT_FALSE(f.getArrayConfigValueInt32("X", i));
    EXPECT_FALSE(f.getArrayConfigValueStr("X", s));
    EXPECT_EQ(0, i);
    EXPECT_EQ("", s);
}

// resetStatusAndError touches only the status code, error code and error string. Ids, names,
// extended attributes and, on the logic class, the configuration store keep their values.
TEST(ArrayEntity, StatusOperations) {
    KPArrayInfo a;
    a.setArrayNum(4);
    a.setHostName("h");
    a.setUniqueIdentifier("u");
    a.setStatusAndErrorDetails(2, -1, "text");
    EXPECT_EQ(2u, a.getStatusCode());
    EXPECT_EQ(-1, a.getErrorCode());
    EXPECT_EQ("text", a.getErrorString());
    a.resetStatusAndError();
    EXPECT_EQ(0u, a.getStatusCode());
    EXPECT_EQ(0, a.getErrorCode());
    EXPECT_EQ("", a.getErrorString());
    EXPECT_EQ(4, a.getArrayNum());
    EXPECT_EQ("h", a.getHostName());
    EXPECT_EQ("u", a.getUniqueIdentifier());

    // The configuration store stays as well.
    KPArrayImpl impl;
    KPConfigsDS cfg;
    cfg.setValueList("X", {"64"}, 0);
    impl.setArrayConfigsObj(cfg);
    impl.setStatusAndErrorDetails(2, -1, "text");
    impl.resetStatusAndError();
    EXPECT_EQ("", impl.getErrorString());
    int v = 0;
    EXPECT_TRUE(impl.getArrayConfigValueInt32("X", v));
    EXPECT_EQ(64, v);
}

// The extended-values text is KPEFA_6>>value|| for a non-empty unique identifier and empty
// otherwise. Parsing takes the first marker and ends the value at the first ||, so "prefix
// KPEFA_6>>first||KPEFA_6>>second||" yields first. A missing terminator or a malformed marker
// stores nothing.
TEST(ArrayEntity, ExtendedValuesText) {
    KPArrayInfo a;
    EXPECT_EQ("", a.getExtendedValues());
    a.setUniqueIdentifier("U1");
    EXPECT_EQ("KPEFA_6>>U1||", a.getExtendedValues());

    struct Case {
        std::string text;
        bool stored;
        std::string id;
    };
    const Case cases[] = {
        {"KPEFA_6>>U1||", true, "U1"},
        {"prefix KPEFA_6>>first||KPEFA_6>>second||", true, "first"},
        {"KPEFA_6>>a||b||", true, "a"},
        {"KPEFA_6>>||", true, ""},
        {"KPEFA_6>>no end", false, ""},
        {"KPEFA_6>|x||", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        KPArrayImpl b;
        b.setExtendedValues(c.text);
        EXPECT_EQ(c.stored, b.getExtdFieldsObj().checkExtendedFieldString("KPEFA_6")) << c.text;
        EXPECT_EQ(c.id, b.getUniqueIdentifier()) << c.text;
    }

    // A stored but empty identifier gives no text.
    KPArrayInfo e;
    e.setExtendedValues("KPEFA_6>>||");
    EXPECT_EQ("", e.getExtendedValues());
    std::string out;
    e.dump(out, true);
    // The stored empty identifier is still a string extended field, so the dump lists it even
    // though the extended-values text is empty.
    EXPECT_NE(std::string::npos, out.find("    ExtdFields-Str >>> KPEFA_6-[] \n"));

    // An unterminated marker leaves an existing identifier alone.
    a.setExtendedValues("KPEFA_6>>zz");
    EXPECT_EQ("U1", a.getUniqueIdentifier());
}

// Configs, status and extended attributes must be copied, not shared. Each copy is changed after
// it is checked, including replacing its store with an empty one, and src must keep its values and
// its configuration entry.
TEST(ArrayEntity, CopiesAreDeepOnEveryLevel) {
    KPArrayImpl src;
    KPConfigsDS cfg;
    cfg.setValueList("X", {"1"}, 0);
    src.setArrayConfigsObj(cfg);
    src.setArrayNum(5);
    src.setStatusAndErrorDetails(1, 2, "e");
    src.setCopyId(8);

    KPArrayImpl copied(src);
    KPArrayImpl assigned;
    assigned = src;
    for (KPArrayImpl* c : {&copied, &assigned}) {
        int v = 0;
        EXPECT_TRUE(c->getArrayConfigValueInt32("X", v));
        EXPECT_EQ(1, v);
        EXPECT_EQ(5, c->getArrayNum());
        EXPECT_EQ("e", c->getErrorString());
        EXPECT_EQ(8, c->getCopyId());
        c->setArrayNum(6);
        c->setCopyId(9);
        c->setArrayConfigsObj(KPConfigsDS());
    }
    int v = 0;
    EXPECT_TRUE(src.getArrayConfigValueInt32("X", v));
    EXPECT_EQ(5, src.getArrayNum());
    EXPECT_EQ(8, src.getCopyId());

    // The record copy owns its own Configs: writing Y in the copy leaves the original with its
    // single value 2.
    KPArrayDS rec;
    rec.ArrayNum = 3;
    rec.Configs.setValueList("Y", {"2"}, 0);
    KPArrayDS recCopy(rec);
    recCopy.Configs.setValueList("Y", {"3"}, 0);
    EXPECT_EQ(3, recCopy.ArrayNum);
    EXPECT_EQ(1u, rec.Configs.getCount("Y"));
    std::string y;
    rec.Configs.getStringValue("Y", y);
    EXPECT_EQ("2", y);

    // Facade copies dump identically, masked password included, and changing the copies leaves fa
    // alone.
    KPArrayInfo fa;
    fill(fa);
    fa.setReserveField1(11);
    KPArrayInfo fb(fa);
    KPArrayInfo fc;
    fc = fa;
    std::string da, db, dc;
    fa.dump(da, true);
    fb.dump(db, true);
    fc.dump(dc, true);
    EXPECT_EQ(da, db);
    EXPECT_EQ(da, dc);
    fb.setReserveField1(12);
    fc.setPassword("");
    EXPECT_EQ(11, fa.getReserveField1());
    EXPECT_EQ("s3cr%t pw", fa.getPassword());
}

// Self-assignment, copy from itself and init from itself with true must all leave the data as it
// was.
TEST(ArrayEntity, SelfCopyAndResetAndRelease) {
    KPArrayInfo a;
    fill(a);
    a.setFNHostId(1);
    std::string before, after;
    a.dump(before, true);
    KPArrayInfo& alias = a;
    a = alias;
    a.copy(a, 0);
    a.init(a, true, 0);
    a.dump(after, true);
    EXPECT_EQ(before, after);

    // The reference points into the live record, so it would dangle if reset swapped in a new
    // record instead of clearing this one.
    const int& ref = a.getArrayNum();
    a.reset(5);
    EXPECT_EQ(0, ref);  // reset keeps the same record
    a.dump(after, false);
    EXPECT_EQ(kDefaultFirstLine + kEmptyTail, after);

    // Released twice on purpose: the second release must do nothing.
    a.release();
    a.release();
    // A released array reads as a new one and ignores setters.
    a.setArrayNum(9);
    EXPECT_EQ(0, a.getArrayNum());
    a.dump(after, true);
    EXPECT_EQ(kDefaultFirstLine + kEmptyTail, after);
    std::string mini;
    a.getMiniDump(mini);
    // A copy constructed from a released array gets a record of its own and accepts writes.
    KPArrayInfo fromReleased(a);
    EXPECT_EQ(0, fromReleased.getArrayNum());
    fromReleased.setArrayNum(4);
    EXPECT_EQ(4, fromReleased.getArrayNum());
    KPArrayInfo target;
    fill(target);
    target = a;  // as from a default array
    EXPECT_EQ(0, target.getArrayNum());
    EXPECT_EQ("", target.getPassword());

    // init(true, 0) gives the released array a record again.
    a.init(true, 0);
    a.setArrayNum(2);
    EXPECT_EQ(2, a.getArrayNum());
}

// init(other, false) ignores other and reinitialises dst, so the 77 written earlier is lost; only
// true copies other's values.
TEST(ArrayEntity, InitFromOtherWithFalseOnlyReinitialises) {
    KPArrayInfo src;
    fill(src);
    KPArrayInfo dst;
    dst.setArrayNum(77);
    dst.init(src, false, 0);
    EXPECT_EQ(0, dst.getArrayNum());
    EXPECT_EQ("", dst.getHostName());
    dst.init(src, true, 0);
    EXPECT_EQ(-3, dst.getArrayNum());
    EXPECT_EQ("ctl-host", dst.getHostName());
}

// The description holds % sequences, and the log text must equal the string dump, so it is not
// used as a format.
TEST(ArrayEntity, DebugLogDump) {
    KPArrayInfo a;
    a.setDescription("100% %d %s");
    LogCapture log;
    a.dump(false);
    EXPECT_TRUE(log.lines.empty());
    a.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("EngineInfo", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    std::string expected;
    a.dump(expected, false);
    EXPECT_EQ(expected, log.lines[0].text);
}

}  // namespace
