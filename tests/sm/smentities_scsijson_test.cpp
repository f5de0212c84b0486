/*
 * Tests the base64 helpers and the JSON builders and parsers that carry a SMSnapInfo's SCSI
 * inquiry pages and device identity. Encoding is checked against fixed vectors, and decoding
 * against inputs it must stop early on. Build-then-parse round trips show that each page is a
 * 256-byte buffer sent as base64, and that identity fields are padded or cut to fixed widths. The
 * parsers take only members of the expected JSON type and ignore the rest, and a random-input loop
 * runs the decoder and both parsers on malformed text.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SnapScsiJson.h"

namespace {

// Passes the string's bytes as unsigned char to base64_encode, narrowing the size to unsigned int.
std::string encode(const std::string& bytes) {
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<unsigned int>(bytes.size()));
}

// Copies the whole 256-byte response buffer of a page, so a test can compare all of it, trailing
// zeros included.
std::vector<unsigned char> responseOf(const QDSCSIInquiry& page) {
    return std::vector<unsigned char>(page.response, page.response + 256);
}

}  // namespace

TEST(SMEntitiesBase64Test, EncodesStandardVectors) {
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"ABC", "QUJD"},
        {std::string("\0\0\0", 3), "AAAA"},
        {"\xFF\xFE\xFD", "//79"},
        {"\xFB\xEF", "++8="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, encode(c.bytes)) << c.text;
        EXPECT_EQ(c.bytes, base64_decode_msg(c.text)) << c.text;
    }
    // A null buffer gives an empty text even with a nonzero length.
    EXPECT_EQ("", base64_encode(nullptr, 5));

    // 256 bytes are 85 full groups of three plus one byte. That makes 86 groups of four
    // characters, 344 in all, and the last group ends in "==".
    std::vector<unsigned char> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<unsigned char>(i);
    const std::string text = base64_encode(all.data(), 256);
    EXPECT_EQ(344u, text.size());
    EXPECT_EQ("==", text.substr(342));
    const std::string back = base64_decode_msg(text);
    ASSERT_EQ(256u, back.size());
    EXPECT_EQ(0, std::memcmp(all.data(), back.data(), 256));
}

TEST(SMEntitiesBase64Test, DecodingStopsAtFillOrForeignCharacters) {
    // Decoding keeps the bytes that complete before the first '=' or before any character outside
    // the alphabet. "QUJD=REVG" gives "ABC". A lone trailing character such as the R in "QUJDR"
    // adds nothing, because six bits make no byte. "QU-JD" keeps only "A": two characters give 12
    // bits, which is one byte.
    struct Case {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"QQ==", "A"},
        {"QQ", "A"},
        {"Q", ""},
        {"", ""},
        {"QUJD=REVG", "ABC"},
        {"QUJD\nREVG", "ABC"},
        {"QUJD REVG", "ABC"},
        {"QUJDR", "ABC"},
        {"=QUJD", ""},
        {"QU-JD", "A"},
        {"QUJ\xC4" "D", "AB"},
        {std::string("QU\0JD", 5), "A"},
        {"QUI", "AB"},
        {"QUJ", "AB"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bytes, base64_decode_msg(c.text)) << c.text;
}

TEST(SMEntitiesBase64Test, AlphabetDoesNotDependOnTheLocale) {
    // setlocale with nullptr returns the current locale's name. It is copied into a string because
    // the next setlocale call may overwrite the text it points to.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    // Whatever locale the process runs in (a Latin-1 one would call 0xC4 a
    // letter), bytes outside the alphabet end the input.
    std::setlocale(LC_ALL, "");
    // After "QU" yields "A", the first byte above 0x7F ends the input whichever locale ""
    // selected. The saved locale is restored afterwards.
    EXPECT_EQ("A", base64_decode_msg("QU\xC4\xE9JD"));
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(SMEntitiesScsiJsonTest, InquiryPagesRoundTrip) {
    SMSnapInfo snap;
    std::string out = "stale";
    // With no pages, the builder writes an empty string, replacing "stale".
    buildQDSCSIInquiryJSONString(snap, out);
    EXPECT_EQ("", out);

    std::vector<unsigned char> data(256);
    for (int i = 0; i < 256; ++i) data[i] = static_cast<unsigned char>(255 - i);
    // The pages go in as code 0x83 with a full 256-byte response, 0x00 made by newInquiry with no
    // response, and 0x80 with three bytes, and the JSON array keeps this order.
    snap.setInquiry(0x83, data.data(), 256);
    snap.newInquiry(0x00);
    const unsigned char serial[3] = {'S', 'N', 0};
    snap.setInquiry(0x80, serial, 3);
    buildQDSCSIInquiryJSONString(snap, out);
    ASSERT_FALSE(out.empty());

    snapmodel::json::Value parsed;
    ASSERT_TRUE(snapmodel::json::Value::parseArray(out, parsed));
    ASSERT_EQ(3u, parsed.size());
    // The page made by newInquiry appears with completed false and no response member. 344
    // characters is the base64 length of 256 bytes.
    EXPECT_FALSE(parsed.at(1).getBool("completed"));
    EXPECT_FALSE(parsed.at(1).hasString("response"));
    EXPECT_EQ(344u, parsed.at(0).getString("response").size());

    // pages starts with two entries and ends with five, so parsing appends rather than replacing.
    std::vector<QDSCSIInquiry> pages(2);
    parseQDSCSIInquiryJSON(out, pages);
    ASSERT_EQ(5u, pages.size());
    EXPECT_EQ(0x83, pages[2].pageCode);
    EXPECT_EQ(1, pages[2].completed);
    EXPECT_EQ(data, responseOf(pages[2]));
    EXPECT_EQ(0x00, pages[3].pageCode);
    // A page sent without a response parses with completed 0 and a zero buffer.
    EXPECT_EQ(0, pages[3].completed);
    EXPECT_EQ(0, pages[3].response[0]);
    EXPECT_EQ(0x80, pages[4].pageCode);
    EXPECT_EQ(1, pages[4].completed);
    EXPECT_EQ('S', pages[4].response[0]);
    EXPECT_EQ('N', pages[4].response[1]);

    SMSnapInfo other;
    // Rebuilding from the parsed pages gives the same text, so the JSON carries everything the
    // builder writes.
    other.setInquiryList(std::vector<QDSCSIInquiry>(pages.begin() + 2, pages.end()));
    std::string again;
    buildQDSCSIInquiryJSONString(other, again);
    EXPECT_EQ(out, again);
}

TEST(SMEntitiesScsiJsonTest, InquiryElementsAreReadMemberByMember) {
    // pageCode must be a JSON number, and a string gives 0. Numbers become a byte: 300 gives 44
    // (300 - 256), -1 gives 255, 131.9 gives 131 and 1e300 gives 255. completed must be a boolean,
    // so the string "true" gives 0. A base64 response fills the start of the buffer and leaves
    // zeros after it.
    struct Case {
        const char* json;
        int pageCode;
        int completed;
        std::string responseStart;
    } cases[] = {
        {R"([{"pageCode":131,"completed":true}])", 131, 1, std::string(1, '\0')},
        {R"([{"pageCode":"131","completed":"true"}])", 0, 0, std::string(1, '\0')},
        {R"([{"pageCode":300}])", 44, 0, std::string(1, '\0')},
        {R"([{"pageCode":-1}])", 255, 0, std::string(1, '\0')},
        {R"([{"pageCode":131.9}])", 131, 0, std::string(1, '\0')},
        {R"([{"pageCode":1e300}])", 255, 0, std::string(1, '\0')},
        {R"([{"pageCode":12,"completed":false,"response":"QUJD"}])", 12, 0,
         std::string("ABC\0\0", 5)},
        {R"([{"response":""}])", 0, 0, std::string(1, '\0')},
        {R"([{"response":5}])", 0, 0, std::string(1, '\0')},
    };
    for (const Case& c : cases) {
        std::vector<QDSCSIInquiry> pages;
        parseQDSCSIInquiryJSON(c.json, pages);
        ASSERT_EQ(1u, pages.size()) << c.json;
        EXPECT_EQ(c.pageCode, pages[0].pageCode) << c.json;
        EXPECT_EQ(c.completed, pages[0].completed) << c.json;
        EXPECT_EQ(0, std::memcmp(pages[0].response, c.responseStart.data(), c.responseStart.size()))
            << c.json;
    }

    // A response longer than the buffer is cut at 256 bytes.
    const std::string big(400, 'z');
    std::vector<QDSCSIInquiry> pages;
    parseQDSCSIInquiryJSON("[{\"completed\":true,\"response\":\"" + encode(big) + "\"}]", pages);
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(std::vector<unsigned char>(256, 'z'), responseOf(pages[0]));

    // Texts that are no array of objects add no page.
    for (const char* bad : {"", "{}", "[", "not json", "[1, \"x\", null, []]", "{\"pageCode\":1}",
                            "[{\"pageCode\":1e400}]"}) {
        // Non-object elements add no page, and neither does a pageCode of 1e400, which is beyond
        // double range, unlike the 1e300 case above.
        std::vector<QDSCSIInquiry> none;
        parseQDSCSIInquiryJSON(bad, none);
        EXPECT_TRUE(none.empty()) << bad;
    }
}

TEST(SMEntitiesScsiJsonTest, IdentityRoundTrip) {
    SMSnapInfo snap;
    std::string out = "stale";
    buildSCSIInfoJSONString(snap, out);
    // With no identity set, the builder writes an empty string.
    EXPECT_EQ("", out);

    snap.setLun("lun 7");
    buildSCSIInfoJSONString(snap, out);
    snapmodel::json::Value parsed;
    ASSERT_TRUE(snapmodel::json::Value::parseObject(out, parsed));
    // Only fields with content are written: Lun appears, while Array and Vendor are absent.
    EXPECT_EQ("lun 7", parsed.getString("Lun"));
    EXPECT_FALSE(parsed.hasString("Array"));
    EXPECT_FALSE(parsed.hasString("Vendor"));

    snap.setArray("array \"one\"");
    snap.setVolume("vol\\1");
    snap.setVendor("ABC");
    snap.setProduct("a product name longer than sixteen");
    snap.setDevId(std::string("d\0v", 3));
    buildSCSIInfoJSONString(snap, out);
    ASSERT_TRUE(snapmodel::json::Value::parseObject(out, parsed));
    // Vendor is padded with zeros to 8 bytes ("ABC" plus five NULs) and sent as base64, which
    // takes 12 characters.
    EXPECT_EQ(12u, parsed.getString("Vendor").size());
    EXPECT_EQ(encode(std::string("ABC\0\0\0\0\0", 8)), parsed.getString("Vendor"));

    SCSIInfo info;
    info.Lun = "old";
    // Parsing replaces "old" in Lun. The quote in Array and the backslash in Volume survive the
    // JSON escaping. Product is cut to its first 16 characters. DevId keeps its embedded NUL and
    // is padded with zeros to 8 bytes.
    parseSCSIInfoJSON(out, info);
    EXPECT_EQ("array \"one\"", info.Array);
    EXPECT_EQ("lun 7", info.Lun);
    EXPECT_EQ("vol\\1", info.Volume);
    EXPECT_EQ(std::string("ABC\0\0\0\0\0", 8), info.Vendor);
    EXPECT_EQ("a product name l", info.Product);
    EXPECT_EQ(std::string("d\0v\0\0\0\0\0", 8), info.DevId);
}

TEST(SMEntitiesScsiJsonTest, IdentityParserSetsOnlyStringMembers) {
    SCSIInfo info;
    info.Array = "a";
    info.Lun = "l";
    info.Volume = "v";
    info.Product = "p";
    info.DevId = "d";
    // Only members that are JSON strings are taken, so the number, null and array leave Array, Lun
    // and Volume as they were. Vendor "QUJD" decodes to "ABC" with no padding, because padding is
    // done only by the builder.
    parseSCSIInfoJSON(R"({"Vendor":"QUJD","Array":5,"Lun":null,"Volume":["x"]})", info);
    EXPECT_EQ("ABC", info.Vendor);
    EXPECT_EQ("a", info.Array);
    EXPECT_EQ("l", info.Lun);
    EXPECT_EQ("v", info.Volume);
    EXPECT_EQ("p", info.Product);
    EXPECT_EQ("d", info.DevId);

    // A text that is not an object, including an array of objects, changes no member.
    for (const char* bad : {"", "[]", "{", "garbage", "[{\"Array\":\"x\"}]"}) {
        parseSCSIInfoJSON(bad, info);
        EXPECT_EQ("a", info.Array) << bad;
    }
}

TEST(SMEntitiesScsiJsonTest, RandomInputNeverBreaksTheDecoderOrTheParsers) {
    std::mt19937 rng(20261214);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 96);
    const std::string seeds[] = {
        R"([{"pageCode":131,"completed":true,"response":"QUJD"}])",
        R"({"Array":"a","Vendor":"QUJD","DevId":"//79"})",
        "QUJDREVG==",
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Every third round uses up to 96 random bytes. The other rounds change one to four bytes
        // of a valid seed, so the parsers get past their first byte.
        if (round % 3 == 0) {
            const int n = length(rng);
            for (int i = 0; i < n; ++i) text += static_cast<char>(byte(rng));
        } else {
            // Mutate a valid text so the parsers get past their first byte.
            text = seeds[round % 3];
            const int edits = 1 + round % 4;
            for (int e = 0; e < edits && !text.empty(); ++e)
                text[static_cast<std::size_t>(byte(rng)) % text.size()] = static_cast<char>(byte(rng));
        }
        const std::string decoded = base64_decode_msg(text);
        // Four base64 characters give at most three bytes, so a 10-character text decodes to at
        // most 8 bytes.
        EXPECT_LE(decoded.size(), text.size() * 3 / 4 + 1);
        std::vector<QDSCSIInquiry> pages;
        parseQDSCSIInquiryJSON(text, pages);
        // Whatever the input, completed is only ever 0 or 1.
        for (const QDSCSIInquiry& page : pages) EXPECT_LE(page.completed, 1);
        SCSIInfo info;
        parseSCSIInfoJSON(text, info);
    }
}
