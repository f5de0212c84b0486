// Peer input that must neither crash the process nor reach the log in clear:
// JSON texts nested far deeper than the library's texts can be, and
// password spans in metadata reserve texts.

#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <string>
#include <vector>

#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SnapScsiJson.h"

namespace {

// Builds open repeated levels times, then inner, then close repeated levels times; reserve sizes
// the string once for the 100000-level texts.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string text;
    text.reserve((open.size() + close.size()) * levels + inner.size());
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// Runs work on a thread with a small stack, as a service's worker thread may
// have; returns false when the thread could not be run.
bool runOnSmallStack(const std::function<void()>& work, std::size_t stackBytes) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    if (pthread_attr_setstacksize(&attr, stackBytes) != 0) {
        pthread_attr_destroy(&attr);
        return false;
    }
    pthread_t thread;
    // The lambda has no captures, so it converts to the plain function pointer that pthread_create
    // needs; work reaches it through the void* argument.
    auto entry = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    // The const_cast is only there to fit the void* parameter; entry casts the pointer back to
    // const and only calls work.
    const int rc = pthread_create(&thread, &attr, entry, const_cast<std::function<void()>*>(&work));
    // The attributes can be destroyed as soon as pthread_create returns, whether or not the thread
    // started.
    pthread_attr_destroy(&attr);
    if (rc != 0) return false;
    // Joining waits for work to finish, so the references captured by the caller's lambda stay
    // valid for the whole run.
    return pthread_join(thread, nullptr) == 0;
}

// Every deep text below is parsed on a thread whose stack is this size, so a test passes only if
// parsing kDeep levels finishes within it.
constexpr std::size_t kSmallStack = 256 * 1024;
constexpr int kDeep = 100000;

std::string dumpOf(const SMMetaDataInfo& m) {
    std::string text;
    m.dump(text);
    return text;
}

}  // namespace

// The deep part sits in the whole array, in a pageCode value, in a second element after a good
// page, and in a member of a good page. Even the good page 131 is not appended.
TEST(HostileJsonTest, DeepInquiryTextsAppendNothingOnASmallStack) {
    const std::string texts[] = {
        nested("[", "", "]", kDeep),
        "[" + nested("{\"pageCode\":", "1", "}", kDeep) + "]",
        "[{\"pageCode\":131,\"completed\":true}," + nested("[", "", "]", kDeep) + "]",
        "[{\"pageCode\":131,\"x\":" + nested("[", "", "]", kDeep) + "}]",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        // pages starts with one page, so the checks show that a rejected text neither appends to
        // nor changes the existing pages.
        std::vector<QDSCSIInquiry> pages(1);
        pages[0].pageCode = 7;
        ASSERT_TRUE(runOnSmallStack([&] { parseQDSCSIInquiryJSON(text, pages); }, kSmallStack));
        ASSERT_EQ(1u, pages.size());
        EXPECT_EQ(7, pages[0].pageCode);
    }
}

// Array is set beforehand and must stay, and Lun and Vendor must stay empty, even in the text
// where Array "a" comes before the deep Lun.
TEST(HostileJsonTest, DeepIdentityTextsSetNothingOnASmallStack) {
    const std::string texts[] = {
        nested("{\"Array\":", "\"a\"", "}", kDeep),
        "{\"Array\":\"a\",\"Lun\":" + nested("[", "", "]", kDeep) + "}",
        nested("[", "", "]", kDeep),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        SCSIInfo info;
        info.Array = "kept";
        ASSERT_TRUE(runOnSmallStack([&] { parseSCSIInfoJSON(text, info); }, kSmallStack));
        EXPECT_EQ("kept", info.Array);
        EXPECT_EQ("", info.Lun);
        EXPECT_EQ("", info.Vendor);
    }
}

// The library's own texts, a little deeper than they are, still read.
TEST(HostileJsonTest, ShallowTextsStillRead) {
    std::vector<QDSCSIInquiry> pages;
    // Two array levels inside an extra member do not stop the read: both pages arrive, and
    // completed true reads as 1.
    parseQDSCSIInquiryJSON(R"([{"pageCode":131,"completed":true,"extra":[[1]]},{"pageCode":0}])", pages);
    ASSERT_EQ(2u, pages.size());
    EXPECT_EQ(131, pages[0].pageCode);
    EXPECT_EQ(1, pages[0].completed);

    SCSIInfo info;
    // Brackets inside a string value are text rather than nesting, and the nested member deep is
    // ignored while Array and Lun are read.
    parseSCSIInfoJSON(R"({"Array":"[{not nesting}]","Lun":"7","deep":{"a":{"b":[1]}}})", info);
    EXPECT_EQ("[{not nesting}]", info.Array);
    EXPECT_EQ("7", info.Lun);
}

// Reserve texts carry secrets as metadata texts do: every dump masks their
// spans the same way, and the stored text stays as it was.
TEST(HostileMetaDataTest, ReserveTextSecretsAreMaskedInDumps) {
    struct Case {
        std::string stored;
        std::string shown;
    } cases[] = {
        {"<sSMISPwd>pw1</sSMISPwd>", "<sSMISPwd>**</sSMISPwd>"},
        {"u=a <sSMISPwd>pw1</sSMISPwd> v <sSMISPwd>pw2</sSMISPwd>!",
         "u=a <sSMISPwd>**</sSMISPwd> v <sSMISPwd>**</sSMISPwd>!"},
        {"x<sSMISPwd>pw1 to the end", "x<sSMISPwd>**</sSMISPwd>"},
        {"a<sSMISPwd>pw1</sSMISPwd>b<sSMISPwd>pw2", "a<sSMISPwd>**</sSMISPwd>b<sSMISPwd>**</sSMISPwd>"},
        {"plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Types 91 and 4 are both tried, and the expected dump is the same for each.
        for (int type : {91, 4}) {
            SMMetaDataInfo m;
            m.setMetaDataType(type);
            m.setMetaData("m");
            m.setReserveFieldStr(c.stored);
            const std::string dump = dumpOf(m);
            // A span without its closing tag is masked to the end of the text and shown closed,
            // and each of several spans is masked separately.
            EXPECT_NE(std::string::npos, dump.find(" ReserveFieldStr-[" + c.shown + "]\n\n")) << dump;
            EXPECT_EQ(std::string::npos, dump.find("pw1"));
            EXPECT_EQ(std::string::npos, dump.find("pw2"));
            // Masking happens only in the dump; the getter returns the stored text.
            EXPECT_EQ(c.stored, m.getReserveFieldStr());
        }
    }
}

// An item of a packed entry with mask 16 puts its third field into the new
// entry's reserve text.
TEST(HostileMetaDataTest, UnpackedReserveTextSecretsAreMasked) {
    struct Case {
        std::string packed;
        std::string reserve;
        std::string shown;
    } cases[] = {
        {"1#16#91|::|v|::|<sSMISPwd>pw1</sSMISPwd>", "<sSMISPwd>pw1</sSMISPwd>", "<sSMISPwd>**</sSMISPwd>"},
        {"1#16#91|::|v|::|a<sSMISPwd>pw1", "a<sSMISPwd>pw1", "a<sSMISPwd>**</sSMISPwd>"},
        {"2#16#91|::|v|::|<sSMISPwd>pw1</sSMISPwd>|..|28#7|::|w|::|1|::|2|::|<sSMISPwd>pw1</sSMISPwd>x<sSMISPwd>pw2</sSMISPwd>",
         "<sSMISPwd>pw1</sSMISPwd>x<sSMISPwd>pw2</sSMISPwd>", "<sSMISPwd>**</sSMISPwd>x<sSMISPwd>**</sSMISPwd>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        SMMetaDataInfo m;
        m.setPruneFlags(4);
        m.setMetaDataType(91);
        m.setMetaData(c.packed);
        std::vector<SMMetaDataInfo> out;
        // unpack appends one entry per item to out. Only the last item's reserve text is checked,
        // but no entry's dump may show either password.
        m.unpack(out);
        ASSERT_FALSE(out.empty());
        const SMMetaDataInfo& last = out.back();
        // The reserve text is stored whole, including an unclosed span, and only the dump masks
        // it.
        EXPECT_EQ(c.reserve, last.getReserveFieldStr());
        const std::string dump = dumpOf(last);
        EXPECT_NE(std::string::npos, dump.find(" ReserveFieldStr-[" + c.shown + "]\n\n")) << dump;
        for (const SMMetaDataInfo& entry : out) {
            EXPECT_EQ(std::string::npos, dumpOf(entry).find("pw1"));
            EXPECT_EQ(std::string::npos, dumpOf(entry).find("pw2"));
        }
    }
}
