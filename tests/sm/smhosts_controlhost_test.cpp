/*
 * Tests SMControlHostInfo against its three wire forms, MM_SMControlHostInfo,
 * MM_SMControlHostInfo2 and REL80_MM_SMControlHostInfo, and against its XML and dump. fillHost
 * gives the members distinct values; an element is filled with fillXDRStruct, rebuilt through a
 * constructor or assignment, and released with MMMsgSnapWrapper::freeXDRStruct, which nulls the
 * texts it frees. Each element is zeroed first because a fill releases texts the element already
 * holds. Flag words are followed from the 64-bit core array down to 32-bit slots, and injected
 * allocation failures check that a failed fill returns -1 and still releases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMHostEngine.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

namespace {

const uint64_t kBit31 = 1ULL << 31;

// A 64-bit flag word, its 32-bit slot and the word a receiver rebuilds by
// sign-extending the slot.
struct FlagCase {
    uint64_t word;
    int32_t slot;
    uint64_t received;
};

const std::vector<FlagCase>& flagCases() {
    // Slot is the low 32 bits as int32: 1<<32, 1<<62 and 1<<63 leave 0, while 1|bit31|bit32 leaves
    // 0x80000001, that is -2147483647, which sign-extends to 0xFFFFFFFF80000001.
    static const std::vector<FlagCase> cases = {
        {1ULL, 1, 1ULL},
        {1ULL << 30, 1 << 30, 1ULL << 30},
        {kBit31, INT32_MIN, 0xFFFFFFFF80000000ULL},
        {1ULL << 32, 0, 0},
        {1ULL << 62, 0, 0},
        {1ULL << 63, 0, 0},
        {1ULL | kBit31 | (1ULL << 32), -2147483647, 0xFFFFFFFF80000001ULL},
    };
    return cases;
}

// Sets every value a control host carries to something recognisable.
void fillHost(SMControlHostInfo& h) {
    h.setControlHostId(-3);
    h.setSnapShotEngineId(-7);
    h.setSMHostPortNumber(3260);
    h.setSMHostFlags(0x10);
    h.setSMHostStatus(2);
    h.setSMHostOption(4);
    h.setSourceId(11);
    h.setSnapVendorName("vendor");
    h.setSMArrayId("array-1");
    h.setSMHostIP("10.1.2.3");
    h.setSMHostName("host");
    h.setSMHostUserName("admin");
    h.setSMHostPassword("secret");
    h.setSMHostDescription("desc");
    h.setSnapShotEngineName("engine");
    h.setDeviceGroupName("dg");
    h.setReserveField1(1);
    h.setReserveField2(2);
    h.setReserveField3(3);
    h.setReserveField4(4);
    h.setReserveFieldStr("a|1|x|::|");
    h.setFlags(0x20);
    h.setClientId(4294967295u);
    h.setMountHostId(55);
    h.setPseudoClientName("pseudo");
}

// Values the first-form round trip and a self-assignment must keep; fillHost's other values are
// checked where a form carries them.
void expectCommonMembers(const SMControlHostInfo& h) {
    EXPECT_EQ(-3, h.getControlHostId());
    EXPECT_EQ(-7, h.getSnapShotEngineId());
    EXPECT_EQ(3260, h.getSMHostPortNumber());
    EXPECT_EQ(0x10, h.getSMHostFlags());
    EXPECT_EQ(2, h.getSMHostStatus());
    EXPECT_EQ(4, h.getSMHostOption());
    EXPECT_EQ("vendor", h.getSnapVendorName());
    EXPECT_EQ("array-1", h.getSMArrayId());
    EXPECT_EQ("10.1.2.3", h.getSMHostIP());
    EXPECT_EQ("host", h.getSMHostName());
    EXPECT_EQ("admin", h.getSMHostUserName());
    EXPECT_EQ("secret", h.getSMHostPassword());
    EXPECT_EQ("dg", h.getDeviceGroupName());
    EXPECT_EQ(1, h.getReserveField1());
    EXPECT_EQ(2, h.getReserveField2());
    EXPECT_EQ("a|1|x|::|", h.getReserveFieldStr());
}

// Exact XML of a freshly built host: elements in a fixed order, numbers 0, texts empty, and the
// empty password still shown as four asterisks.
std::string newHostXml() {
    return "<SMControlHostInfo><ControlHostId>0</ControlHostId><SnapShotEngineId>0</SnapShotEngineId>"
           "<SMHostPortNumber>0</SMHostPortNumber><SMHostFlags>0</SMHostFlags><SMHostStatus>0</SMHostStatus>"
           "<SMHostOption>0</SMHostOption><SourceId>0</SourceId><SnapVendorName></SnapVendorName>"
           "<SMArrayId></SMArrayId><SMHostIP></SMHostIP><SMHostName></SMHostName><SMHostUserName></SMHostUserName>"
           "<SMHostPassword>****</SMHostPassword><SMHostDescription></SMHostDescription>"
           "<SnapShotEngineName></SnapShotEngineName><DeviceGroupName></DeviceGroupName><ClientId>0</ClientId>"
           "<SoftState>0</SoftState><IsEnabled>0</IsEnabled><IsActive>0</IsActive><BrokenCode>0</BrokenCode>"
           "<ReasonCode>0</ReasonCode><Flags>0</Flags><AdminConsole></AdminConsole><Properties></Properties>"
           "<ReserveField1>0</ReserveField1><ReserveField2>0</ReserveField2><ReserveField3>0</ReserveField3>"
           "<ReserveField4>0</ReserveField4><ReserveField5>0</ReserveField5><ReserveField6>0</ReserveField6>"
           "<ReserveFieldStr></ReserveFieldStr></SMControlHostInfo>";
}

}  // namespace

TEST(SmHostsControlHost, FirstFormRoundTrip) {
    SMControlHostInfo h;
    fillHost(h);
    MM_SMControlHostInfo w;
    std::memset(&w, 0, sizeof(w));
    ASSERT_EQ(0, h.fillXDRStruct(w));
    EXPECT_EQ(-3, w.ControlHostId);
    // The wire form carries the password in clear, unlike the XML and the dump.
    EXPECT_STREQ("secret", w.SMHostPassword);
    EXPECT_EQ(4, w.ReserveField4);

    // Members fillHost set but this form has no slot for come back at their initial values.
    SMControlHostInfo back(w);
    expectCommonMembers(back);
    EXPECT_EQ(11, back.getSourceId());
    EXPECT_EQ("desc", back.getSMHostDescription());
    EXPECT_EQ("engine", back.getSnapShotEngineName());
    EXPECT_EQ(3, back.getReserveField3());
    EXPECT_EQ(4, back.getReserveField4());
    // Values the first form does not carry.
    EXPECT_EQ(0, back.getFlags());
    EXPECT_EQ(0u, back.getClientId());
    EXPECT_EQ(0, back.getMountHostId());
    EXPECT_EQ("", back.getPseudoClientName());

    // A second fill releases the first one's strings; one release frees all.
    ASSERT_EQ(0, h.fillXDRStruct(w));
    MMMsgSnapWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.SnapVendorName);
    EXPECT_EQ(nullptr, w.SMHostPassword);
    EXPECT_EQ(nullptr, w.ReserveFieldStr);
    EXPECT_EQ(-3, w.ControlHostId);
    // Releasing an element whose texts are already null is expected to leave it as it is.
    MMMsgSnapWrapper::freeXDRStruct(w);
}

TEST(SmHostsControlHost, SecondFormCarriesStateAndHolderValues) {
    MM_SMControlHostInfo2 in;
    std::memset(&in, 0, sizeof(in));
    in.ControlHostId = 9;
    in.ClientId = 21;
    in.SoftState = 22;
    // IsEnabled is set to 1 only to show that it does not come out again.
    in.IsEnabled = 1;
    in.IsActive = 23;
    in.BrokenCode = 24;
    in.ReasonCode = 25;
    in.Flags = 26;
    in.ReserveField5 = 5;
    in.ReserveField6 = 6;
    char admin[] = "a";
    char props[] = "b";
    in.AdminConsole = admin;
    in.Properties = props;

    SMControlHostInfo h(in);
    EXPECT_EQ(9, h.getControlHostId());
    EXPECT_EQ(21u, h.getClientId());
    EXPECT_EQ(26, h.getFlags());

    MM_SMControlHostInfo2 out;
    std::memset(&out, 0, sizeof(out));
    ASSERT_EQ(0, h.fillXDRStruct(out));
    EXPECT_EQ(21, out.ClientId);
    EXPECT_EQ(22, out.SoftState);
    EXPECT_EQ(0, out.IsEnabled);
    EXPECT_EQ(23, out.IsActive);
    EXPECT_EQ(24, out.BrokenCode);
    EXPECT_EQ(25, out.ReasonCode);
    EXPECT_EQ(26, out.Flags);
    EXPECT_STREQ("a", out.AdminConsole);
    EXPECT_STREQ("b", out.Properties);
    EXPECT_EQ(5, out.ReserveField5);
    EXPECT_EQ(6, out.ReserveField6);
    // The host built from this element has no vendor name, and an empty text goes out as a null
    // pointer.
    EXPECT_EQ(nullptr, out.SnapVendorName);

    std::string xml;
    h.xize(xml);
    EXPECT_NE(std::string::npos, xml.find("<AdminConsole>a</AdminConsole><Properties>b</Properties>"));
    EXPECT_NE(std::string::npos, xml.find("<ReserveField5>5</ReserveField5><ReserveField6>6</ReserveField6>"));
    // The library neither reads nor writes IsEnabled.
    EXPECT_NE(std::string::npos, xml.find("<IsEnabled>0</IsEnabled>"));

    // Filling the same element twice, then releasing it, frees everything.
    ASSERT_EQ(0, h.fillXDRStruct(out));
    MMMsgSnapWrapper::freeXDRStruct(out);
    EXPECT_EQ(nullptr, out.AdminConsole);
    EXPECT_EQ(nullptr, out.Properties);

    // Copies take the holder values along; init() clears them.
    SMControlHostInfo copy(h);
    // xize replaces the string's content instead of appending, as the exact comparison after reset
    // shows.
    copy.xize(xml);
    EXPECT_NE(std::string::npos, xml.find("<AdminConsole>a</AdminConsole>"));
    copy.reset();
    copy.xize(xml);
    EXPECT_EQ(newHostXml(), xml);
}

TEST(SmHostsControlHost, FlagWordsTravelAsTheirLow32Bits) {
    for (const FlagCase& c : flagCases()) {
        // Words above 32 bits reach a control host only through its core array.
        KPArrayInfo core;
        core.setHostFlags(c.word);
        core.setFlags(c.word);
        SMControlHostInfo h;
        // arrayKP2SM returns 0 on success; the XML then prints the whole 64-bit word in decimal,
        // for example 4294967296 for bit 32.
        ASSERT_EQ(0, SnapMsgXformer::arrayKP2SM(core, h));
        std::string xml;
        h.xize(xml);
        EXPECT_NE(std::string::npos, xml.find("<Flags>" + std::to_string(c.word) + "</Flags>")) << xml;

        MM_SMControlHostInfo w1;
        std::memset(&w1, 0, sizeof(w1));
        // Each form keeps only the low 32 bits; the second form writes them to both SMHostFlags
        // and Flags.
        ASSERT_EQ(0, h.fillXDRStruct(w1));
        EXPECT_EQ(c.slot, w1.SMHostFlags) << c.word;
        MM_SMControlHostInfo2 w2;
        std::memset(&w2, 0, sizeof(w2));
        ASSERT_EQ(0, h.fillXDRStruct(w2));
        EXPECT_EQ(c.slot, w2.SMHostFlags) << c.word;
        EXPECT_EQ(c.slot, w2.Flags) << c.word;
        REL80_MM_SMControlHostInfo w3;
        std::memset(&w3, 0, sizeof(w3));
        ASSERT_EQ(0, h.fillXDRStruct(w3));
        EXPECT_EQ(c.slot, w3.SMHostFlags) << c.word;

        // Rebuilt from the second form, the slot is sign-extended: bit 31 alone comes back as
        // 18446744071562067968 in the XML.
        SMControlHostInfo back(w2);
        EXPECT_EQ(c.slot, back.getSMHostFlags());
        EXPECT_EQ(c.slot, back.getFlags());
        back.xize(xml);
        const std::string flags = "<Flags>" + std::to_string(c.received) + "</Flags>";
        EXPECT_NE(std::string::npos, xml.find(flags)) << c.word << " " << xml;
        MMMsgSnapWrapper::freeXDRStruct(w1);
        MMMsgSnapWrapper::freeXDRStruct(w2);
        MMMsgSnapWrapper::freeXDRStruct(w3);
    }
}

TEST(SmHostsControlHost, FlagSettersSignExtend) {
    SMControlHostInfo h;
    // Flag setters take signed values: Flags set to -1 prints as 18446744073709551615, the
    // all-ones 64-bit word shown unsigned, while ClientId 4294967295 prints as -1.
    h.setSMHostFlags(-1);
    EXPECT_EQ(-1, h.getSMHostFlags());
    h.setFlags(-1);
    EXPECT_EQ(-1, h.getFlags());
    h.setClientId(4294967295u);
    std::string xml;
    h.xize(xml);
    EXPECT_NE(std::string::npos, xml.find("<SMHostFlags>-1</SMHostFlags>"));
    EXPECT_NE(std::string::npos, xml.find("<Flags>18446744073709551615</Flags>"));
    EXPECT_NE(std::string::npos, xml.find("<ClientId>-1</ClientId>"));
}

TEST(SmHostsControlHost, ReleaseEightFormCutsAndReadsBoundedArrays) {
    SMControlHostInfo h;
    fillHost(h);
    // Oversized texts: 200 vendor characters fit the 128-byte array as 127 plus a terminator, the
    // 2047-character password fits its 2048 bytes whole, and 5000 array-id characters are cut to
    // 1023.
    h.setSnapVendorName(std::string(200, 'v'));
    h.setSMHostPassword(std::string(2047, 'p'));
    h.setSMArrayId(std::string(5000, 'a'));
    REL80_MM_SMControlHostInfo w;
    std::memset(&w, 0, sizeof(w));
    ASSERT_EQ(0, h.fillXDRStruct(w));
    EXPECT_EQ(std::string(127, 'v'), std::string(w.SnapVendorName));
    EXPECT_EQ(std::string(2047, 'p'), std::string(w.SMHostPassword));
    EXPECT_EQ(std::string(1023, 'a'), std::string(w.SMArrayId));
    EXPECT_STREQ("a|1|x|::|", w.ReserveFieldStr);

    // A receiver built from this form keeps the values it does not carry at
    // their initial values, whatever it held before.
    SMControlHostInfo other;
    fillHost(other);
    other = w;
    EXPECT_EQ(0, other.getSourceId());
    EXPECT_EQ("", other.getSMHostDescription());
    EXPECT_EQ("", other.getSnapShotEngineName());
    EXPECT_EQ(0, other.getReserveField3());
    EXPECT_EQ(0, other.getReserveField4());
    EXPECT_EQ(std::string(127, 'v'), other.getSnapVendorName());

    // A peer's arrays without a terminating NUL are read up to their size.
    std::memset(w.SnapVendorName, 'x', sizeof(w.SnapVendorName));
    std::memset(w.SMHostPassword, 'y', sizeof(w.SMHostPassword));
    SMControlHostInfo peer(w);
    // Exactly the array sizes come back, 128 and 2048 characters.
    EXPECT_EQ(std::string(128, 'x'), peer.getSnapVendorName());
    EXPECT_EQ(std::string(2048, 'y'), peer.getSMHostPassword());

    // The release frees only the reserve text; arrays and numbers stay.
    MMMsgSnapWrapper::freeXDRStruct(w);
    EXPECT_EQ(nullptr, w.ReserveFieldStr);
    EXPECT_EQ('x', w.SnapVendorName[0]);
    EXPECT_EQ(-3, w.ControlHostId);
    MMMsgSnapWrapper::freeXDRStruct(w);
}

TEST(SmHostsControlHost, NullPointersReadAsEmptyAndEmptyStringsTravelAsNull) {
    MM_SMControlHostInfo w;
    std::memset(&w, 0, sizeof(w));
    SMControlHostInfo h;
    fillHost(h);
    // A zeroed element's null texts all read as empty.
    h = w;
    EXPECT_EQ("", h.getSnapVendorName());
    EXPECT_EQ("", h.getSMHostPassword());
    EXPECT_EQ("", h.getReserveFieldStr());
    ASSERT_EQ(0, h.fillXDRStruct(w));
    // All ten text pointers of the first form stay null, since every text is empty.
    for (char* p : {w.SnapVendorName, w.SMArrayId, w.SMHostIP, w.SMHostName, w.SMHostUserName, w.SMHostPassword,
                    w.SMHostDescription, w.SnapShotEngineName, w.DeviceGroupName, w.ReserveFieldStr}) {
        EXPECT_EQ(nullptr, p);
    }
}

TEST(SmHostsControlHost, SelfAssignmentAndCopiesAreDeep) {
    SMControlHostInfo h;
    fillHost(h);
    MM_SMControlHostInfo2 in;
    std::memset(&in, 0, sizeof(in));
    char admin[] = "console";
    in.AdminConsole = admin;
    in.ReserveField5 = 5;
    in.ControlHostId = -3;
    // h first takes the second form so that it holds AdminConsole and ReserveField5, which
    // fillHost leaves alone, and the self-assignment and copies below cover them too.
    h = in;
    fillHost(h);
    std::string before;
    h.xize(before);

    SMControlHostInfo& alias = h;
    // Assigning a host to itself through a reference must change neither its XML nor its members.
    h = alias;
    std::string after;
    h.xize(after);
    EXPECT_EQ(before, after);
    expectCommonMembers(h);

    SMControlHostInfo copy(h);
    // Changing the copy's name leaves the original's name as it was.
    copy.setSMHostName("changed");
    EXPECT_EQ("host", h.getSMHostName());
    SMControlHostInfo assigned;
    // Assigning into a new host reproduces the same XML, AdminConsole and ReserveField5 included.
    assigned = h;
    assigned.xize(after);
    EXPECT_EQ(before, after);

    // deinit() then init() gives a fresh object.
    assigned.deinit();
    assigned.init();
    assigned.xize(after);
    EXPECT_EQ(newHostXml(), after);
}

TEST(SmHostsControlHost, XmlOfANewHostAndPasswordMasking) {
    SMControlHostInfo h;
    std::string xml;
    h.xize(xml);
    EXPECT_EQ(newHostXml(), xml);

    fillHost(h);
    // SMHostFlags 0x10 prints as 16, Flags 0x20 as 32 and ClientId 4294967295 as -1, and six
    // asterisks stand for the password.
    h.xize(xml);
    // No password in clear, no mount host id, pseudo-client name or identifier.
    EXPECT_EQ(
        "<SMControlHostInfo><ControlHostId>-3</ControlHostId><SnapShotEngineId>-7</SnapShotEngineId>"
        "<SMHostPortNumber>3260</SMHostPortNumber><SMHostFlags>16</SMHostFlags><SMHostStatus>2</SMHostStatus>"
        "<SMHostOption>4</SMHostOption><SourceId>11</SourceId><SnapVendorName>vendor</SnapVendorName>"
        "<SMArrayId>array-1</SMArrayId><SMHostIP>10.1.2.3</SMHostIP><SMHostName>host</SMHostName>"
        "<SMHostUserName>admin</SMHostUserName><SMHostPassword>******</SMHostPassword>"
        "<SMHostDescription>desc</SMHostDescription><SnapShotEngineName>engine</SnapShotEngineName>"
        "<DeviceGroupName>dg</DeviceGroupName><ClientId>-1</ClientId><SoftState>0</SoftState>"
        "<IsEnabled>0</IsEnabled><IsActive>0</IsActive><BrokenCode>0</BrokenCode><ReasonCode>0</ReasonCode>"
        "<Flags>32</Flags><AdminConsole></AdminConsole><Properties></Properties><ReserveField1>1</ReserveField1>"
        "<ReserveField2>2</ReserveField2><ReserveField3>3</ReserveField3><ReserveField4>4</ReserveField4>"
        "<ReserveField5>0</ReserveField5><ReserveField6>0</ReserveField6><ReserveFieldStr>a|1|x|::|</ReserveFieldStr>"
        "</SMControlHostInfo>",
        xml);
}

TEST(SmHostsControlHost, DumpMasksThePasswordAndLogsOnlyWhenEnabled) {
    SMControlHostInfo h;
    fillHost(h);
    std::string text = "old";
    h.dump(text);
    // dump(string) replaces the old content, starts with Array >>> and hides the password.
    EXPECT_EQ(0u, text.rfind("Array >>> ", 0)) << text;
    EXPECT_EQ(std::string::npos, text.find("secret"));
    EXPECT_NE(std::string::npos, text.find("******"));

    snapmodel_test::LogCapture log;
    // dump(bool) logs only when given true: one line, module SMControlHostInfo, level 0, with the
    // same text as the string dump.
    h.dump(false);
    EXPECT_TRUE(log.lines.empty());
    h.dump(true);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("SMControlHostInfo", log.lines[0].module);
    EXPECT_EQ(0, log.lines[0].level);
    EXPECT_EQ(text, log.lines[0].text);
}

TEST(SmHostsControlHost, StatusAndSummaries) {
    SMControlHostInfo h;
    fillHost(h);
    h.setStatusAndErrorDetails(3, -9, "failed");
    unsigned int status = 0;
    int error = 0;
    std::string message;
    // Returns the status and also writes status, error and message to its outputs.
    EXPECT_EQ(3u, h.getStatusAndErrorDetails(status, error, message));
    EXPECT_EQ(3u, status);
    EXPECT_EQ(-9, error);
    EXPECT_EQ("failed", message);

    std::string mini;
    // Both summaries return the c_str of the string they fill, so the pointer lasts only while
    // that string stays unchanged.
    EXPECT_EQ(mini.c_str(), h.getMiniDump(mini));
    // The mini dump starts with the control host id, -3 here.
    EXPECT_EQ(0u, mini.rfind("array - num [-3]", 0)) << mini;
    std::string details;
    EXPECT_EQ(details.c_str(), h.getInputDetails(1, details));
    EXPECT_FALSE(details.empty());
}

TEST(SmHostsControlHost, ExtendedValuesCarryTheUniqueIdentifier) {
    SMControlHostInfo h;
    EXPECT_EQ("", h.getExtendedValues());
    // Keeps only the part from the marker through the first ||, dropping text on both sides; a
    // later text with no closing || leaves the stored value as it was.
    h.setExtendedValues("junk KPEFA_6>>abc||more");
    EXPECT_EQ("KPEFA_6>>abc||", h.getExtendedValues());
    h.setExtendedValues("KPEFA_6>>zzz");
    EXPECT_EQ("KPEFA_6>>abc||", h.getExtendedValues());
    // The identifier has no wire member and no XML element.
    std::string xml;
    h.xize(xml);
    EXPECT_EQ(std::string::npos, xml.find("abc"));
}

TEST(SmHostsControlHost, FailedAllocationsReturnMinusOneAndReleaseClean) {
    // The seed supplies AdminConsole and Properties, which fillHost leaves in place, so the second
    // form has twelve texts to allocate.
    MM_SMControlHostInfo2 seed;
    std::memset(&seed, 0, sizeof(seed));
    char admin[] = "a";
    char props[] = "b";
    seed.AdminConsole = admin;
    seed.Properties = props;
    SMControlHostInfo h(seed);
    fillHost(h);
    // 10 texts in the first form, 12 in the second; fail at each one.
    for (long n = 0; n < 10; ++n) {
        MM_SMControlHostInfo w;
        std::memset(&w, 0, sizeof(w));
        {
            // Lets n allocations succeed and fails the next, so n = 0 fails the first text and n =
            // 9 the tenth; the guard's scope ends before the release.
            snapmodel::wire::faults::FailAllocationsAfter guard(n);
            EXPECT_EQ(-1, h.fillXDRStruct(w)) << n;
        }
        // From n = 9 on, nine texts have succeeded, so ReserveField1 may hold 1 and is left
        // unchecked.
        if (n < 9) {
            EXPECT_EQ(0, w.ReserveField1) << n;  // written only after the nine texts
        }
        // The release must work on a partly filled element.
        MMMsgSnapWrapper::freeXDRStruct(w);
    }
    for (long n = 0; n < 12; ++n) {
        MM_SMControlHostInfo2 w;
        std::memset(&w, 0, sizeof(w));
        {
            snapmodel::wire::faults::FailAllocationsAfter guard(n);
            EXPECT_EQ(-1, h.fillXDRStruct(w)) << n;
        }
        MMMsgSnapWrapper::freeXDRStruct(w);
    }
    REL80_MM_SMControlHostInfo w;
    std::memset(&w, 0, sizeof(w));
    {
        snapmodel::wire::faults::FailAllocationsAfter guard(0);
        // This form's one allocated text is the reserve text; its numbers, such as ReserveField2,
        // are written first and survive the failed fill.
        EXPECT_EQ(-1, h.fillXDRStruct(w));
    }
    EXPECT_EQ(2, w.ReserveField2);
    MMMsgSnapWrapper::freeXDRStruct(w);
}
