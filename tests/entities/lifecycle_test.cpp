// The life cycle shared by every triple of this area.
//
// A released logic object or facade owns nothing.  Every operation on it
// must stay away from the missing record: writes are ignored, reads and
// dumps give the values of a new object, and copying from it acts as copying
// from a new object.  Each entity is driven through every writer it has, on
// both layers, so that one forgotten check shows up as a crash under the
// sanitizers.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/entities/KPTestCloneInfo.h"
#include "snapmodel/entities/SMArrayControllerInfo.h"

namespace {

using snapmodel_test::LogCapture;

// A non-empty extended-fields object, so that setExtdFieldsObj changes what a live object dumps.
KPExtendedFieldsDS someFields() {
    KPExtendedFieldsDS f;
    f.setExtendedFieldInt32("k", 1);
    return f;
}

// ErrorCode 3 differs from the error codes the writers set, so setStatusObj visibly changes the
// status.
KPStatusDS someStatus() {
    KPStatusDS s;
    s.ErrorCode = 3;
    return s;
}

// Calls every array writer with distinct values, and later calls overwrite earlier ones. The
// extended-values text replaces the identifier uid with x, and setReserveFieldStr changes the
// reserve string after the aliases copied al into it.
template <class A>
void writeArray(A& a) {
    a.setMsgVer(1);
    a.setArrayNum(2);
    a.setEngineId(3);
    a.setHostPortNumber(4);
    a.setHostFlags(5);
    a.setHostStatus(6);
    a.setHostOption(7);
    a.setSourceId(8);
    a.setVendorName("v");
    a.setArrayId("a");
    a.setHostIP("ip");
    a.setHostName("h");
    a.setUserName("u");
    a.setPassword("p");
    a.setDescription("d");
    a.setEngineName("e");
    a.setDeviceGroupName("g");
    a.setCreateTime(9);
    a.setModifyTime(10);
    a.setClientId(11);
    a.setSoftState(12);
    a.setIsEnabled(13);
    a.setIsActive(14);
    a.setBrokenCode(15);
    a.setReasonCode(16);
    a.setFlags(17);
    a.setGroupingId(18);
    a.resetStatusAndError();
    a.setStatusAndErrorDetails(1, 2, "x");
    a.setStatusCode(19);
    a.setErrorCode(20);
    a.setErrorString("err");
    a.setFNHostId(21);
    a.setMAHostId(22);
    a.setFNHostName("fn");
    a.setCopyId(23);
    a.setAppId(24);
    a.setPseudoClientName("pc");
    a.setUniqueIdentifier("uid");
    a.setJobId(25);
    a.setAddressType(26);
    a.setBaseArrayName("b");
    a.setArrayConfigsStr("c");
    a.setArrayAliasesStr("al");
    a.setReserveField1(27);
    a.setReserveField2(28);
    a.setReserveField3(29);
    a.setReserveField4(30);
    a.setReserveFieldStr("r");
    a.setExtendedValues("KPEFA_6>>x||");
    // Only the logic class gets the whole-object setters, after all the field writers.
    if constexpr (std::is_same<A, KPArrayImpl>::value) {
        KPConfigsDS cfg;
        cfg.setValueList("n", {"1"}, 0);
        a.setArrayConfigsObj(cfg);
        a.setStatusObj(someStatus());
        a.setExtdFieldsObj(someFields());
    }
}

// Calls every engine writer, including those for the fields the dump omits.
template <class E>
void writeEngine(E& e) {
    e.setMsgVer(1);
    e.setEngineId(2);
    e.setVendorName("v");
    e.setEngineName("n");
    e.setEngineDLL("l");
    e.setVersion("1");
    e.setExePath("x");
    e.setCapabilities(3);
    e.setEngineFlags(4);
    e.setEngineType(5);
    e.setMountCacheExpiryInterval(6);
    e.setMountStatusUpdateExpiryInterval(7);
    e.setVendorId(8);
    e.setSCSIVendorName("s");
    e.setProductName("p");
    e.setVPDPages("vpd");
    e.setReserveField1(9);
    e.setReserveField2(10);
    e.setReserveField3(11);
    e.setReserveField4(12);
    e.setReserveFieldStr("r");
    if constexpr (std::is_same<E, KPEngineImpl>::value) e.setExtdFieldsObj(someFields());
}

// Calls every test-clone writer; KPTestCloneImpl also gets the status reset and the whole-object
// setters.
template <class T>
void writeTestClone(T& t) {
    t.setUserId(1);
    t.setId(2);
    t.setOpJobId(3);
    t.setSourceClientId(4);
    t.setSourceInstanceId(5);
    t.setSourceSubClientId(6);
    t.setTargetClientId(7);
    t.setTargetInstanceId(8);
    t.setTargetSubClientId(9);
    t.setParentJobId(10);
    t.setSrcEntityType(11);
    t.setSourceEntityName("s");
    t.setTgtEntityType(12);
    t.setTargetEntityName("t");
    t.setCreateTime(13);
    t.setDeleteTime(14);
    t.setModifyTime(15);
    t.setLastAlertTime(16);
    t.setOpStatus(17);
    t.setReasonCode(18);
    t.setStatusMsg("m");
    t.setParentId(19);
    t.setFlags(20);
    t.setStatusCode(21);
    t.setErrorCode(22);
    t.setErrorString("e");
    t.setReserveField1(23);
    t.setReserveField2(24);
    t.setReserveField3(25);
    t.setReserveField4(26);
    t.setReserveFieldStr("r");
    if constexpr (std::is_same<T, KPTestCloneImpl>::value) {
        t.resetStatusAndError();
        t.setStatusObj(someStatus());
        t.setExtdFieldsObj(someFields());
    }
}

// Calls every controller writer. On KPArrayControllerImpl the status reset runs after the status
// writers, so its status code, error code and error string end up cleared.
template <class C>
void writeController(C& c) {
    c.setArrayControllerId(1);
    c.setControlHostId(2);
    c.setClientId(3);
    c.setClientName("n");
    c.setAssocId(4);
    c.setAssocType(5);
    c.setOptions(6);
    c.setFlags(7);
    c.setStatusCode(8);
    c.setErrorCode(9);
    c.setErrorString("e");
    c.setReserveField1(10);
    c.setReserveField2(11);
    c.setReserveField3(12);
    c.setReserveField4(13);
    c.setReserveFieldStr("r");
    if constexpr (std::is_same<C, KPArrayControllerImpl>::value) {
        c.resetStatusAndError();
        c.setExtdFieldsObj(someFields());
    }
}

// One overload per layer lets the generic checks call writeAll(T&) for any of the eight types.
void writeAll(KPArrayInfo& o) { writeArray(o); }
void writeAll(KPArrayImpl& o) { writeArray(o); }
void writeAll(KPEngineInfo& o) { writeEngine(o); }
void writeAll(KPEngineImpl& o) { writeEngine(o); }
void writeAll(KPTestCloneInfo& o) { writeTestClone(o); }
void writeAll(KPTestCloneImpl& o) { writeTestClone(o); }
void writeAll(SMArrayControllerInfo& o) { writeController(o); }
void writeAll(KPArrayControllerImpl& o) { writeController(o); }

// Every layer of every triple, while it owns its object: init from another
// with false only re-initialises, with true copies; init(true) and reset
// bring back a new object's values.
template <class T>
void checkLifeCycle() {
    // freshText and writtenText are the two reference dumps that every later state is compared
    // with.
    T fresh;
    std::string freshText;
    fresh.dump(freshText, false);
    T written;
    writeAll(written);
    std::string writtenText;
    written.dump(writtenText, false);

    std::string text;
    T dst;
    // dst is written first, so init(other, false) has to clear dst's own values and not merely
    // avoid copying other's.
    writeAll(dst);
    dst.init(written, false, 0);
    dst.dump(text, false);
    EXPECT_EQ(freshText, text) << "init(other, false) copies nothing of the other's record";

    dst.init(written, true, 0);
    dst.dump(text, false);
    EXPECT_EQ(writtenText, text);

    dst.init(true, 0);
    dst.dump(text, false);
    EXPECT_EQ(freshText, text);

    dst = written;
    dst.reset(5);
    dst.dump(text, false);
    EXPECT_EQ(freshText, text);
    written.dump(text, false);
    EXPECT_EQ(writtenText, text) << "resetting a copy leaves its source alone";
}

// Every layer of every triple: a released object ignores all writes, dumps
// as a new one, logs one line, and passes a new object's values on.
template <class T, bool LogsItself>
void checkReleased() {
    // The dump of a new object is the text a released object must match throughout.
    T fresh;
    std::string freshText;
    fresh.dump(freshText, false);

    T written;
    writeAll(written);
    std::string writtenText;
    written.dump(writtenText, false);
    ASSERT_NE(freshText, writtenText) << "the writers must change a live object";

    // obj goes through a second release, every writer, reset, init(false), copy and init from a
    // written object while released. None of these may bring back or alter a record, so its dump
    // must still equal a new object's.
    T obj;
    writeAll(obj);
    obj.release();
    obj.release();
    writeAll(obj);
    obj.reset(0);
    obj.init(false, 0);
    obj.copy(written, 0);  // copying onto a released object does nothing
    obj.init(written, false, 0);
    // text starts as old, so even a released object's dump must replace it.
    std::string text = "old";
    obj.dump(text, false);
    EXPECT_EQ(freshText, text);

    // Only layers instantiated with true are checked for their own log line; the test-clone and
    // controller facades pass false.
    if constexpr (LogsItself) {
        LogCapture log;
        obj.dump(true);
        ASSERT_EQ(1u, log.lines.size());
        EXPECT_EQ(freshText, log.lines[0].text);
    }

    // Copy-constructing from a released object must give a fresh record that then accepts writes.
    T copied(obj);
    copied.dump(text, false);
    EXPECT_EQ(freshText, text);
    writeAll(copied);  // the copy owns a record of its own
    copied.dump(text, false);
    EXPECT_EQ(writtenText, text);

    // target holds written values first, so assignment and init(obj, true) from the released
    // object must overwrite them with new-object values.
    T target;
    writeAll(target);
    target = obj;
    target.dump(text, false);
    EXPECT_EQ(freshText, text);

    target.init(obj, true, 0);
    target.dump(text, false);
    EXPECT_EQ(freshText, text);

    // Brought back to life, the object works again.
    obj.init(true, 0);
    // After init(true, 0) the same writers must take effect again.
    writeAll(obj);
    obj.dump(text, false);
    EXPECT_EQ(writtenText, text);
}

// Each triple's life-cycle and released checks run on both of its layers.
TEST(EntityLifeCycle, ArrayLayers) {
    checkLifeCycle<KPArrayInfo>();
    checkLifeCycle<KPArrayImpl>();
}

TEST(ReleasedEntity, ArrayLayers) {
    checkReleased<KPArrayInfo, true>();
    checkReleased<KPArrayImpl, true>();

    // The text forms and look-ups of a released array read a new one.
    KPArrayImpl a;
    a.release();
    std::string out;
    EXPECT_STREQ("array - num [0] name [] host name [] IP addr [] flags [0] options [0]",
                 a.getMiniDump(out));
    // Bit 1 selects array num, here 0, followed by zero copy and app ids.
    EXPECT_STREQ("array num -[0] bits -[1] copy id -[0] app id -[0]", a.getInputDetails(1, out));
    EXPECT_EQ("", a.getExtendedValues());
    EXPECT_EQ("", a.getArrayAliasesStr());
    EXPECT_EQ(0, a.getJobId());
    int i = 7;
    std::vector<std::string> list{"x"};
    // The look-ups fail and reset their receivers, and the status and config objects come back
    // empty.
    EXPECT_FALSE(a.getArrayConfigValueInt32("n", i));
    EXPECT_FALSE(a.getArrayConfigValueList("n", list));
    EXPECT_EQ(0, i);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(0u, a.getStatusObj().StatusCode);
    EXPECT_EQ(0u, a.getArrayConfigsObj().Configs.size());
}

TEST(EntityLifeCycle, EngineLayers) {
    checkLifeCycle<KPEngineInfo>();
    checkLifeCycle<KPEngineImpl>();
}

TEST(ReleasedEntity, EngineLayers) {
    checkReleased<KPEngineInfo, true>();
    checkReleased<KPEngineImpl, true>();
}

TEST(EntityLifeCycle, TestCloneLayers) {
    checkLifeCycle<KPTestCloneInfo>();
    checkLifeCycle<KPTestCloneImpl>();
}

// The test-clone facade is not checked for its own log line; its logic class is.
TEST(ReleasedEntity, TestCloneLayers) {
    checkReleased<KPTestCloneInfo, false>();
    checkReleased<KPTestCloneImpl, true>();
}

TEST(EntityLifeCycle, ArrayControllerLayers) {
    checkLifeCycle<SMArrayControllerInfo>();
    checkLifeCycle<KPArrayControllerImpl>();
}

// Likewise, only the controller's logic class is checked for the log line.
TEST(ReleasedEntity, ArrayControllerLayers) {
    checkReleased<SMArrayControllerInfo, false>();
    checkReleased<KPArrayControllerImpl, true>();
}

}  // namespace
