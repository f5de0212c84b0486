// Copies of a core array into and out of the core array an SM control host
// owns.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/entities/SMArrayControllerInfo.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMHostEngine.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

namespace {

struct ArrayRow {
    const char* name;
    int32_t i32;
    uint32_t u32;
    int64_t i64;
    uint64_t u64;
    const char* text;  // "" leaves every text empty
};

const ArrayRow kRows[] = {
    {"zeros", 0, 0u, 0, 0u, ""},
    {"negatives_and_bit63", -7, 0x80000000u, INT64_MIN, 0x8000000000000001ull, "a"},
    {"bits31to63", INT32_MIN, 0xFFFFFFFFu, -1, 0xFFFFFFFF80000000ull, "] x\n"},
};

std::string text(const ArrayRow& r, int k) {
    return r.text[0] == '\0' ? std::string() : std::string(r.text) + std::to_string(k);
}

// Every field, the status and extended values, each with its own value so that one landing in another field shows.
KPArrayInfo makeArray(const ArrayRow& r) {
    KPArrayInfo a;
    a.setMsgVer(r.u32 + 1);
    a.setArrayNum(r.i32);
    a.setEngineId(r.u32 + 2);
    a.setHostPortNumber(r.u32 + 3);
    a.setHostFlags(r.u64);
    a.setHostStatus(r.u32 + 4);
    a.setHostOption(r.u32 + 5);
    a.setSourceId(r.u32 + 6);
    a.setVendorName(text(r, 1));
    a.setArrayId(text(r, 2));
    a.setHostIP(text(r, 3));
    a.setHostName(text(r, 4));
    a.setUserName(text(r, 5));
    a.setPassword(text(r, 6));
    a.setDescription(text(r, 7));
    a.setEngineName(text(r, 8));
    a.setDeviceGroupName(text(r, 9));
    a.setCreateTime(r.u32 + 7);
    a.setModifyTime(r.u32 + 8);
    a.setClientId(r.u32 + 9);
    a.setSoftState(r.u32 + 10);
    a.setIsEnabled(r.u32 + 11);
    a.setIsActive(r.u32 + 12);
    a.setBrokenCode(r.u32 + 13);
    a.setReasonCode(r.u32 + 14);
    a.setFlags(r.u64 + 1);
    a.setGroupingId(r.i64);
    a.setStatusAndErrorDetails(r.u32, r.i32, text(r, 10));
    if (r.text[0] != '\0') {
        a.setReserveField1(r.i32);
        a.setReserveFieldStr(text(r, 14));
        a.setMAHostId(r.i32 + 1);
        a.setPseudoClientName(text(r, 15));
        a.setUniqueIdentifier(text(r, 16));
    }
    return a;
}

// Field-by-field equality: the record dump covers every field, the
// configuration store, the status and the extended fields; it masks the
// password, which is compared on its own.
void expectSameArray(const KPArrayInfo& want, const KPArrayInfo& got) {
    std::string a, b;
    want.dump(a, false);
    got.dump(b, false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(want.getPassword(), got.getPassword());
}

}  // namespace

TEST(XdrControlHost, ArrayKP2SMThenSM2KPGivesAnEqualArray) {
    for (const ArrayRow& r : kRows) {
        SCOPED_TRACE(r.name);
        const KPArrayInfo in = makeArray(r);

        // A control host that already holds other values, including the four
        // values only the SM layer keeps.
        char admin[] = "console", stale[] = "stale";
        MM_SMControlHostInfo2 w{};
        w.ControlHostId = 99;
        w.SMHostName = stale;
        w.AdminConsole = admin;
        w.ReserveField5 = 5;
        w.ReserveFieldStr = stale;
        SMControlHostInfo h(w);

        ASSERT_EQ(0, SnapMsgXformer::arrayKP2SM(in, h));
        EXPECT_EQ(r.i32, h.getControlHostId());
        EXPECT_EQ(text(r, 4), h.getSMHostName());
        EXPECT_EQ(text(r, 6), h.getSMHostPassword());
        EXPECT_EQ(text(r, 14), h.getReserveFieldStr());
        // Only the core array is copied: the SM layer's own values stay.
        std::string xml;
        h.xize(xml);
        EXPECT_NE(std::string::npos, xml.find("<AdminConsole>console</AdminConsole>")) << xml;
        EXPECT_NE(std::string::npos, xml.find("<ReserveField5>5</ReserveField5>")) << xml;

        KPArrayInfo out = makeArray(kRows[1]);  // stale values to be replaced
        out.setReserveField3(3);
        ASSERT_EQ(0, SnapMsgXformer::arraySM2KP(h, out));
        expectSameArray(in, out);

        // Deep copies: changing one side leaves the others alone.
        out.setHostName("changed");
        out.setReserveField2(2);
        EXPECT_EQ(text(r, 4), h.getSMHostName());
        KPArrayInfo again;
        ASSERT_EQ(0, SnapMsgXformer::arraySM2KP(h, again));
        expectSameArray(in, again);
    }
}

// A control host whose holder was dropped, or an array that was released,
// is rebuilt rather than dereferenced or silently left unchanged.
TEST(XdrControlHost, ReleasedTargetsAndSourcesAreRebuilt) {
    const KPArrayInfo in = makeArray(kRows[2]);

    SMControlHostInfo h;
    h.deinit();
    ASSERT_EQ(0, SnapMsgXformer::arrayKP2SM(in, h));
    EXPECT_EQ(in.getArrayNum(), h.getControlHostId());
    EXPECT_EQ(in.getHostName(), h.getSMHostName());

    KPArrayInfo out;
    out.release();
    ASSERT_EQ(0, SnapMsgXformer::arraySM2KP(h, out));
    expectSameArray(in, out);

    // A control host without its holder reads as a new control host.
    SMControlHostInfo empty;
    empty.deinit();
    ASSERT_EQ(0, SnapMsgXformer::arraySM2KP(empty, out));
    expectSameArray(KPArrayInfo(), out);

    // A released source array copies as a new array.
    KPArrayInfo gone;
    gone.release();
    ASSERT_EQ(0, SnapMsgXformer::arrayKP2SM(gone, h));
    EXPECT_EQ(0, h.getControlHostId());
    EXPECT_EQ("", h.getSMHostName());
}

// The converter and the SM control host write the same control-host form
// from the same array, and a structure filled by either family is released
// by the other's release function (the sanitizer run reports any mismatch).
TEST(XdrControlHost, ConverterAndSMWritersAgreeAndReleaseEachOther) {
    const auto sameText = [](const char* a, const char* b) {
        return (a == nullptr || b == nullptr) ? a == b : std::string(a) == b;
    };
    for (const ArrayRow& r : kRows) {
        SCOPED_TRACE(r.name);
        KPArrayInfo in = makeArray(r);
        in.setReserveField3(r.i32 + 3);
        MM_SMControlHostInfo byConverter{};
        ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(in, byConverter));
        SMControlHostInfo h;
        ASSERT_EQ(0, SnapMsgXformer::arrayKP2SM(in, h));
        MM_SMControlHostInfo bySM{};
        ASSERT_EQ(0, h.fillXDRStruct(bySM));

#define SAME_NUM(M) EXPECT_EQ(bySM.M, byConverter.M) << #M;
#define SAME_TEXT(M) EXPECT_TRUE(sameText(bySM.M, byConverter.M)) << #M;
        SAME_NUM(ControlHostId) SAME_NUM(SnapShotEngineId) SAME_NUM(SMHostPortNumber) SAME_NUM(SMHostFlags)
        SAME_NUM(SMHostStatus) SAME_NUM(SMHostOption) SAME_NUM(SourceId) SAME_NUM(ReserveField1)
        SAME_NUM(ReserveField2) SAME_NUM(ReserveField3) SAME_NUM(ReserveField4)
        SAME_TEXT(SnapVendorName) SAME_TEXT(SMArrayId) SAME_TEXT(SMHostIP) SAME_TEXT(SMHostName)
        SAME_TEXT(SMHostUserName) SAME_TEXT(SMHostPassword) SAME_TEXT(SMHostDescription)
        SAME_TEXT(SnapShotEngineName) SAME_TEXT(DeviceGroupName) SAME_TEXT(ReserveFieldStr)
#undef SAME_TEXT
#undef SAME_NUM

        MMMsgSnapWrapper::freeXDRStruct(byConverter);
        EXPECT_EQ(nullptr, byConverter.SMHostPassword);
        EXPECT_EQ(nullptr, byConverter.ReserveFieldStr);
        SnapMsgXformer::releaseKPArrayXdr(bySM);
        EXPECT_EQ(nullptr, bySM.SMHostPassword);
        EXPECT_EQ(nullptr, bySM.ReserveFieldStr);
    }

    KPEngineInfo engine;
    engine.setVendorName("v");
    engine.setVPDPages("p");
    KPEngineXdr ex{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(engine, ex));
    MMMsgSnapWrapper::freeXDRStruct(ex);
    EXPECT_EQ(nullptr, ex.VendorName);
    EXPECT_EQ(nullptr, ex.VPDPages);

    SMArrayControllerInfo controller;
    controller.setClientName("c");
    controller.setErrorString("e");
    controller.setReserveField1(1);
    MM_KPArrayControllerXdr cx{};
    ASSERT_EQ(0, SnapMsgXformer::wrapper2xdr(controller, cx));
    MMMsgSnapWrapper::freeXDRStruct(cx);
    EXPECT_EQ(nullptr, cx.ClientName);
    EXPECT_EQ(nullptr, cx.Status.ErrorString);
    EXPECT_EQ(0u, cx.ExtendedFields.Int32Fields.Int32Fields_len);
}
