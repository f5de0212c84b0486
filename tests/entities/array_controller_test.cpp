/*
 * Tests for the controller facade SMArrayControllerInfo, its logic class KPArrayControllerImpl and
 * its record KPArrayControllerDS. They pin the exact dump text and show which fields it leaves
 * out. They also check the status reset, deep copies, the released state and the single debug-log
 * line. Each test builds its own objects, so no test depends on the order the tests run in.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/LogCapture.h"
#include "snapmodel/entities/SMArrayControllerInfo.h"

namespace {

using snapmodel_test::LogCapture;

// Dump of a new controller in nested form: one line of seven ids, all zero, then an empty
// extended-fields header. The non-nested form adds one more newline.
const std::string kDefaultNested =
    "ArrayController >>> ArrayControllerId-[0] ControlHostId-[0] ClientId-[0] AssocId-[0] "
    "AssocType-[0] Options-[0] Flags-[0] \n"
    "ExtendedFields >>>\n";

// The target starts as "old" to show that dump replaces the string instead of appending to it.
TEST(ArrayController, NewControllerAndItsDump) {
    SMArrayControllerInfo c;
    EXPECT_EQ(0, c.getArrayControllerId());
    EXPECT_EQ("", c.getClientName());
    EXPECT_EQ(0u, c.getStatusCode());
    std::string out = "old";
    c.dump(out, true);
    EXPECT_EQ(kDefaultNested, out);
    c.dump(out, false);
    EXPECT_EQ(kDefaultNested + "\n", out);
}

// Ids are stored signed but dumped as unsigned 32-bit values. For example -1 prints 4294967295,
// the minimum int prints 2147483648 and -2 prints 4294967294, while the getters still return the
// signed values.
TEST(ArrayController, IdsPassTheirBitsUnchanged) {
    SMArrayControllerInfo c;
    c.setArrayControllerId(1);
    c.setControlHostId(-1);
    c.setClientId(3);
    c.setAssocId(-2147483647 - 1);
    c.setAssocType(5);
    c.setOptions(6);
    c.setFlags(-2);
    EXPECT_EQ(-1, c.getControlHostId());
    EXPECT_EQ(-2147483647 - 1, c.getAssocId());
    EXPECT_EQ(-2, c.getFlags());
    std::string out;
    c.dump(out, true);
    EXPECT_EQ(
        "ArrayController >>> ArrayControllerId-[1] ControlHostId-[4294967295] ClientId-[3] "
        "AssocId-[2147483648] AssocType-[5] Options-[6] Flags-[4294967294] \n"
        "ExtendedFields >>>\n",
        out);
}

// Client name, status code, error code and error string never appear in the dump. Reserve field 3
// appears as an indented int32 extended field under CMMN_RESERVE_FIELD3, and reset(0) clears both
// kinds of field.
TEST(ArrayController, NameAndStatusStayOutOfTheDumpReserveFieldsShow) {
    SMArrayControllerInfo c;
    c.setClientName("client");
    c.setStatusCode(1);
    c.setErrorCode(2);
    c.setErrorString("e");
    std::string out;
    c.dump(out, true);
    EXPECT_EQ(kDefaultNested, out);
    c.setReserveField3(5);
    c.dump(out, true);
    EXPECT_EQ(kDefaultNested + "    ExtdFields-I32 >>> CMMN_RESERVE_FIELD3-[5] \n", out);
    EXPECT_EQ(5, c.getReserveField3());
    c.reset(0);
    EXPECT_EQ(0, c.getReserveField3());
    EXPECT_EQ("", c.getClientName());
    EXPECT_EQ("", c.getErrorString());
}

// resetStatusAndError clears only the status code, error code and error string; ids, name and
// reserve fields survive. Reserve field 1 can be read both through its getter and from Int32Fields
// under CMMN_RESERVE_FIELD1.
TEST(ArrayController, ResetStatusAndErrorOnLogicClass) {
    KPArrayControllerImpl c;
    c.setControlHostId(7);
    c.setClientName("n");
    c.setReserveField1(4);
    c.setStatusCode(1);
    c.setErrorCode(-1);
    c.setErrorString("x");
    c.resetStatusAndError();
    EXPECT_EQ(0u, c.getStatusCode());
    EXPECT_EQ(0, c.getErrorCode());
    EXPECT_EQ("", c.getErrorString());
    EXPECT_EQ(7, c.getControlHostId());
    EXPECT_EQ("n", c.getClientName());
    EXPECT_EQ(4, c.getReserveField1());
    EXPECT_EQ(4, c.getExtdFieldsObj().Int32Fields.at("CMMN_RESERVE_FIELD1"));
}

// Each copy is changed after it is checked, so any string or record shared with src would show up
// as a change in src.
TEST(ArrayController, CopiesAreDeepOnEveryLevel) {
    SMArrayControllerInfo src;
    src.setClientName("n");
    src.setErrorString("err");
    src.setReserveFieldStr("r");
    src.setOptions(3);
    SMArrayControllerInfo copied(src);
    SMArrayControllerInfo assigned;
    assigned = src;
    for (SMArrayControllerInfo* c : {&copied, &assigned}) {
        EXPECT_EQ("n", c->getClientName());
        EXPECT_EQ("err", c->getErrorString());
        EXPECT_EQ("r", c->getReserveFieldStr());
        EXPECT_EQ(3, c->getOptions());
        c->setClientName("m");
        c->setReserveFieldStr("s");
    }
    EXPECT_EQ("n", src.getClientName());
    EXPECT_EQ("r", src.getReserveFieldStr());

    KPArrayControllerImpl impl;
    impl.setClientName("i");
    KPArrayControllerImpl implCopy(impl);
    EXPECT_EQ("i", implCopy.getClientName());
    // The plain record also copies its nested Status.
    KPArrayControllerDS rec;
    rec.ClientName = "d";
    rec.Status.ErrorCode = 3;
    KPArrayControllerDS recCopy(rec);
    EXPECT_EQ("d", recCopy.ClientName);
    EXPECT_EQ(3, recCopy.Status.ErrorCode);

    // Self-assignment through a reference must leave the values intact.
    SMArrayControllerInfo& alias = src;
    src = alias;
    EXPECT_EQ("n", src.getClientName());
}

// Release may be called twice. Afterwards setters are ignored and reads and dump give a new
// controller's values. Assigning from it overwrites the target with those values, and init(true,
// 0) makes it writable again.
TEST(ArrayController, ReleasedControllerIsSafe) {
    SMArrayControllerInfo c;
    c.setClientId(4);
    c.release();
    c.release();
    EXPECT_EQ(0, c.getClientId());
    EXPECT_EQ("", c.getClientName());
    c.setClientId(5);
    std::string out;
    c.dump(out, true);
    EXPECT_EQ(kDefaultNested, out);
    SMArrayControllerInfo target;
    target.setClientId(3);
    target = c;
    EXPECT_EQ(0, target.getClientId());
    c.init(true, 0);
    c.setClientId(5);
    EXPECT_EQ(5, c.getClientId());
}

// dump(false) logs nothing, while dump(true) writes one line at level 0 under module EngineInfo.
// Its text must equal the non-nested string dump, so the %s in the reserve string is not treated
// as a format.
TEST(ArrayController, DebugLogDumpOnLogicClass) {
    KPArrayControllerImpl c;
    c.setReserveFieldStr("%s");
    LogCapture log;
    c.dump(false);
    EXPECT_TRUE(log.lines.empty());
    c.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("EngineInfo", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    std::string expected;
    c.dump(expected, false);
    EXPECT_EQ(expected, log.lines[0].text);
}

}  // namespace
