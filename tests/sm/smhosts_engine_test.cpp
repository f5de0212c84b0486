/*
 * Tests SMSnapShotEngineInfo against its wire element MM_SMSnapShotEngineInfo, the core form
 * KPEngineXdr, its dump text and its vendor table. The capability word is 64-bit but the element
 * has 32-bit slots, so the tests follow how its bits are split across Capabilities and
 * ReserveField1 and rebuilt. fillEngine sets distinct values, including SCSI texts that only the
 * core form carries; zeroed gives an element with null texts, as a fill releases texts already
 * there. Injected allocation failures check that a failed fill returns -1 and still releases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMSnapShotEngineInfo.h"
#include "snapmodel/wire/KPEntitiesXdr.h"
#include "snapmodel/wire/MM_SMHostEngine.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

namespace {

MM_SMSnapShotEngineInfo zeroed() {
    MM_SMSnapShotEngineInfo w;
    std::memset(&w, 0, sizeof(w));
    return w;
}

void fillEngine(SMSnapShotEngineInfo& e) {
    e.setSnapShotEngineId(3);
    e.setSnapVendorName("vendor");
    e.setSnapEngineName("name");
    e.setSnapEngineDLL("libengine.so");
    e.setVersion("1.2");
    e.setSnapEngineExePath("/opt/engine");
    // 2 to the 33 plus 5, that is 8589934597, so the capability word has bits above 32.
    e.setCapabilitiesEx(0x200000005L);
    e.setSnapShotEngineFlags(0x40);
    e.setSnapEngineType(7);
    e.setMountCacheExpiryInterval(60);
    e.setMountStatusUpdateExpiryInterval(90);
    e.setReserveField2(2);
    e.setReserveField3(3);
    e.setReserveField4(4);
    e.setReserveFieldStr("reserve");
    e.setSCSIVendorName("scsi");
    e.setProductName("product");
    e.setVPDPages("0,83");
}

// Dump of a new engine: capabilities in decimal, flags in hex, each member as Name-[value].
const char* kNewEngineDump =
    "Dump of SMSnapShotEngineInfo\nSnapShotEngineId-[0] SnapVendorName-[] SnapEngineName-[] SnapEngineDLL-[] "
    "Version-[] SnapEngineExePath-[] Capabilities-[0] SnapShotEngineFlags-[0x0] MountCacheExpiryInterval-[0] "
    "MountStatusUpdateExpiryInterval-[0] SnapEngineType-[0] ReserveField1-[0] ReserveField2-[0] ReserveField3-[0] "
    "ReserveField4-[0] ReserveFieldStr-[]\n\n";

}  // namespace

TEST(SmHostsEngine, CapabilitiesSplitAtBit31) {
    struct Case {
        uint64_t word;
        int32_t own;
        int32_t borrowed;
        uint64_t received;
    };
    // Low 31 bits go to Capabilities, bits 31 to 62 go shifted down 31 into ReserveField1, and bit
    // 63 is lost: 1|bit31|bit33 gives 1 and 5. Rebuilding sign-extends ReserveField1, so bit 62
    // alone returns with bit 63 set and ~0 comes back whole.
    const std::vector<Case> cases = {
        {1ULL, 1, 0, 1ULL},
        {1ULL << 30, 1 << 30, 0, 1ULL << 30},
        {1ULL << 31, 0, 1, 1ULL << 31},
        {1ULL << 32, 0, 2, 1ULL << 32},
        {1ULL << 62, 0, INT32_MIN, (1ULL << 62) | (1ULL << 63)},
        {1ULL << 63, 0, 0, 0},
        {1ULL | (1ULL << 31) | (1ULL << 33), 1, 5, 1ULL | (1ULL << 31) | (1ULL << 33)},
        {~0ULL, 0x7FFFFFFF, -1, ~0ULL},
    };
    for (const Case& c : cases) {
        SMSnapShotEngineInfo e;
        e.setCapabilitiesEx(static_cast<long>(c.word));
        MM_SMSnapShotEngineInfo w = zeroed();
        ASSERT_EQ(0, e.fillXDRStruct(w));
        EXPECT_EQ(c.own, w.Capabilities) << c.word;
        EXPECT_EQ(c.borrowed, w.ReserveField1) << c.word;
        SMSnapShotEngineInfo back(w);
        // ReserveField1 carries those bits only on the wire; the rebuilt engine reads it as 0, and
        // getCapabilities gives the low 31 bits.
        EXPECT_EQ(static_cast<long>(c.received), back.getCapabilitiesEx()) << c.word;
        EXPECT_EQ(static_cast<int>(c.received & 0x7FFFFFFF), back.getCapabilities()) << c.word;
        EXPECT_EQ(0, back.getReserveField1()) << c.word;
        MMMsgSnapWrapper::freeXDRStruct(w);
    }
}

TEST(SmHostsEngine, IntCapabilitySetterKeepsTheHighBits) {
    SMSnapShotEngineInfo e;
    e.setCapabilitiesEx(static_cast<long>((1ULL << 31) | (1ULL << 33)));
    // The int setter changes only the low bits: 5 joins bits 31 and 33 without clearing them, and
    // -1 leaves the word as it was.
    e.setCapabilities(5);
    EXPECT_EQ(static_cast<long>((1ULL << 31) | (1ULL << 33) | 5ULL), e.getCapabilitiesEx());
    e.setCapabilities(-1);
    EXPECT_EQ(static_cast<long>((1ULL << 31) | (1ULL << 33) | 5ULL), e.getCapabilitiesEx());
    e.setCapabilitiesEx(-1L);
    // From an all-ones word the int getter gives the low 31 bits, 2147483647.
    EXPECT_EQ(2147483647, e.getCapabilities());
}

TEST(SmHostsEngine, EngineFlagsTravelAsLow32BitsSignExtended) {
    SMSnapShotEngineInfo e;
    e.setSnapShotEngineFlags(-2);
    EXPECT_EQ(-2, e.getSnapShotEngineFlags());
    std::string text;
    e.dump(text);
    // Flags are held as 64 bits, so -2 dumps as 0xFFFFFFFFFFFFFFFE, while on the wire it is the
    // 32-bit -2.
    EXPECT_NE(std::string::npos, text.find("SnapShotEngineFlags-[0xFFFFFFFFFFFFFFFE]"));
    MM_SMSnapShotEngineInfo w = zeroed();
    ASSERT_EQ(0, e.fillXDRStruct(w));
    EXPECT_EQ(-2, w.SnapShotEngineFlags);
    // A peer's INT32_MIN is sign-extended when read back.
    w.SnapShotEngineFlags = INT32_MIN;
    SMSnapShotEngineInfo back(w);
    back.dump(text);
    EXPECT_NE(std::string::npos, text.find("SnapShotEngineFlags-[0xFFFFFFFF80000000]"));
    MMMsgSnapWrapper::freeXDRStruct(w);
}

TEST(SmHostsEngine, WireRoundTripKeepsWhatTheFormCarries) {
    SMSnapShotEngineInfo e;
    fillEngine(e);
    e.setReserveField1(7);
    // ReserveField1 reads 0 after being set to 7; on the wire that slot holds the capability high
    // bits.
    EXPECT_EQ(0, e.getReserveField1());

    MM_SMSnapShotEngineInfo w = zeroed();
    ASSERT_EQ(0, e.fillXDRStruct(w));
    ASSERT_EQ(0, e.fillXDRStruct(w));  // the second fill releases the first
    SMSnapShotEngineInfo back;
    // The SCSI texts are not in this form and come back empty.
    back = w;
    EXPECT_EQ(3, back.getSnapShotEngineId());
    EXPECT_EQ("vendor", back.getSnapVendorName());
    EXPECT_EQ("name", back.getSnapEngineName());
    EXPECT_EQ("libengine.so", back.getSnapEngineDLL());
    EXPECT_EQ("1.2", back.getVersion());
    EXPECT_EQ("/opt/engine", back.getSnapEngineExePath());
    EXPECT_EQ(0x200000005L, back.getCapabilitiesEx());
    EXPECT_EQ(0x40, back.getSnapShotEngineFlags());
    EXPECT_EQ(7, back.getSnapEngineType());
    EXPECT_EQ(60, back.getMountCacheExpiryInterval());
    EXPECT_EQ(90, back.getMountStatusUpdateExpiryInterval());
    EXPECT_EQ(2, back.getReserveField2());
    EXPECT_EQ(3, back.getReserveField3());
    EXPECT_EQ(4, back.getReserveField4());
    EXPECT_EQ("reserve", back.getReserveFieldStr());
    EXPECT_EQ("", back.getSCSIVendorName());
    EXPECT_EQ("", back.getProductName());
    EXPECT_EQ("", back.getVPDPages());
    MMMsgSnapWrapper::freeXDRStruct(w);
    // The six texts this form carries are all released and nulled.
    for (char* p : {w.SnapVendorName, w.SnapEngineName, w.SnapEngineDLL, w.Version, w.SnapEngineExePath,
                    w.ReserveFieldStr}) {
        EXPECT_EQ(nullptr, p);
    }
    MMMsgSnapWrapper::freeXDRStruct(w);

    // Null texts read as empty; empty texts travel as null.
    MM_SMSnapShotEngineInfo empty = zeroed();
    SMSnapShotEngineInfo blank(empty);
    EXPECT_EQ("", blank.getSnapVendorName());
    // Every text of blank is empty, so none of them goes out as a pointer.
    ASSERT_EQ(0, blank.fillXDRStruct(empty));
    EXPECT_EQ(nullptr, empty.SnapVendorName);
    EXPECT_EQ(nullptr, empty.ReserveFieldStr);
}

TEST(SmHostsEngine, CoreWireFormKeepsScsiTextsButNoReserveValues) {
    SMSnapShotEngineInfo e;
    fillEngine(e);
    // Value-initialized, the core form's counterpart of zeroed().
    KPEngineXdr x{};
    EXPECT_EQ(0, e.fillXDRStruct(x));
    SMSnapShotEngineInfo back;
    back = x;
    EXPECT_EQ("scsi", back.getSCSIVendorName());
    EXPECT_EQ("product", back.getProductName());
    EXPECT_EQ("0,83", back.getVPDPages());
    // The full capability word, 0x200000005, comes back whole through this form.
    EXPECT_EQ(0x200000005L, back.getCapabilitiesEx());
    EXPECT_EQ(0, back.getReserveField2());
    EXPECT_EQ("", back.getReserveFieldStr());
    // Filled again before the release, then released twice, as with the other form.
    EXPECT_EQ(0, e.fillXDRStruct(x));
    MMMsgSnapWrapper::freeXDRStruct(x);
    EXPECT_EQ(nullptr, x.VendorName);
    EXPECT_EQ(nullptr, x.VPDPages);
    MMMsgSnapWrapper::freeXDRStruct(x);
}

TEST(SmHostsEngine, DumpTextAndLog) {
    SMSnapShotEngineInfo e;
    std::string text = "old";
    e.dump(text);
    // dump(string) replaces the old content.
    EXPECT_EQ(kNewEngineDump, text);

    fillEngine(e);
    e.dump(text);
    // Capabilities-[8589934597] is 0x200000005 in decimal; the flags stay in hex.
    EXPECT_EQ(
        "Dump of SMSnapShotEngineInfo\nSnapShotEngineId-[3] SnapVendorName-[vendor] SnapEngineName-[name] "
        "SnapEngineDLL-[libengine.so] Version-[1.2] SnapEngineExePath-[/opt/engine] Capabilities-[8589934597] "
        "SnapShotEngineFlags-[0x40] MountCacheExpiryInterval-[60] MountStatusUpdateExpiryInterval-[90] "
        "SnapEngineType-[7] ReserveField1-[0] ReserveField2-[2] ReserveField3-[3] ReserveField4-[4] "
        "ReserveFieldStr-[reserve]\n\n",
        text);

    snapmodel_test::LogCapture log;
    e.dump(false);
    // Only dump(true) writes a log line.
    e.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("SMSnapShotEngineInfo", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    EXPECT_EQ(text, log.lines[0].text);
}

TEST(SmHostsEngine, SelfAssignmentCopiesAndReset) {
    SMSnapShotEngineInfo e;
    fillEngine(e);
    std::string before;
    e.dump(before);
    SMSnapShotEngineInfo& alias = e;
    e = alias;
    std::string after;
    e.dump(after);
    EXPECT_EQ(before, after);
    EXPECT_EQ("scsi", e.getSCSIVendorName());

    SMSnapShotEngineInfo copy(e);
    copy.setVersion("9");
    EXPECT_EQ("1.2", e.getVersion());
    copy = e;
    copy.dump(after);
    EXPECT_EQ(before, after);
    // reset, and deinit followed by init, each bring back a new engine's dump.
    copy.reset();
    copy.dump(after);
    EXPECT_EQ(kNewEngineDump, after);
    copy.deinit();
    copy.init();
    copy.dump(after);
    EXPECT_EQ(kNewEngineDump, after);
}

TEST(SmHostsEngine, VendorAndProductTable) {
    struct Case {
        int id;
        const char* vendor;
        const char* product;
    };
    // Listed ids give a vendor padded with spaces to 8 characters and a product padded to 16 or
    // left empty; ids not in the table, such as 0, 4, 75 and -3, give both empty.
    const std::vector<Case> cases = {
        {3, "NETAPP  ", "LUN             "}, {6, "DGC     ", ""},
        {7, "DGC     ", ""},                 {16, "NETAPP  ", "INF-01-00       "},
        {20, "IBM     ", "2145            "}, {25, "3PARdata", "VV              "},
        {29, "FUJITSU ", "ETERNUS_DXL     "}, {33, "HITACHI ", ""},
        {40, "HUAWEI  ", ""},                 {42, "NFINIDAT", "InfiniBox       "},
        {44, "Nimble  ", "Server          "}, {52, "PURE    ", "FlashArray      "},
        {54, "NETAPP  ", "INF-01-00       "}, {61, "SolidFir", "SSD SAN         "},
        {62, "XtremIO ", "XtremApp        "}, {63, "EMC     ", "SYMMETRIX       "},
        {65, "DGC     ", "VRAID           "}, {68, "TEGILE  ", "INTELLIFLASH    "},
        {69, "KMNRIO  ", "K2              "}, {74, "COMPELNT", "Compellent Vol  "},
        {0, "", ""},                          {1, "", ""},
        {2, "", ""},                          {4, "", ""},
        {75, "", ""},                         {-3, "", ""},
    };
    for (const Case& c : cases) {
        SMSnapShotEngineInfo e;
        e.setSnapShotEngineId(c.id);
        const std::string vendor = e.getVendorNameForEngine();
        const std::string product = e.getProductNameForEngine();
        EXPECT_EQ(c.vendor, vendor) << c.id;
        EXPECT_EQ(c.product, product) << c.id;
        // Any non-empty result must have the fixed width, whatever the id.
        if (!vendor.empty()) {
            EXPECT_EQ(8u, vendor.size()) << c.id;
        }
        if (!product.empty()) {
            EXPECT_EQ(16u, product.size()) << c.id;
        }
    }
}

TEST(SmHostsEngine, FailedAllocationsReturnMinusOneAndReleaseClean) {
    SMSnapShotEngineInfo e;
    fillEngine(e);
    // This form allocates six texts; n of them succeed before one fails, so every n from 0 to 5
    // must make the fill return -1.
    for (long n = 0; n < 6; ++n) {
        MM_SMSnapShotEngineInfo w = zeroed();
        {
            snapmodel::wire::faults::FailAllocationsAfter guard(n);
            EXPECT_EQ(-1, e.fillXDRStruct(w)) << n;
        }
        // Below n = 5 a text fails before the numbers are written, so SnapEngineType stays 0.
        if (n < 5) {
            EXPECT_EQ(0, w.SnapEngineType) << n;  // numbers follow the five texts
        }
        MMMsgSnapWrapper::freeXDRStruct(w);
    }
}
