/*
 * Encodes and decodes Base64 and uses it to carry binary SCSI data inside JSON text. The encoder
 * pads the last group with '='. The decoder accepts text that ends early or holds foreign bytes by
 * stopping at the first byte outside the alphabet. The two build functions turn a SMSnapInfo's
 * inquiry pages and its array, LUN, volume, vendor, product and device id into JSON, leaving the
 * output empty when there is nothing to write; the two parse functions read that JSON back,
 * decoding the Base64 fields. Vendor, product and device id are encoded at fixed widths, so their
 * decoded forms keep the zero padding.
 */
#include "snapmodel/sm/SnapScsiJson.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "platform/Json.h"
#include "snapmodel/sm/SMSnapInfo.h"

namespace {

// Keeps the standard streams usable from the library's own static
// initialisers and destructors.
const std::ios_base::Init streamGuard;

constexpr char base64_chars[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "0123456789+/";

// The value of each character of the alphabet, and kNotBase64 for every
// other byte (whatever the locale).
constexpr unsigned char kNotBase64 = 0xFF;

// Built at compile time by the constexpr constructor. value() zeroes the array first, so every
// member is initialised before the loops fill in the entries.
struct DecodeTable {
    unsigned char value[256];
    constexpr DecodeTable() : value() {
        for (int c = 0; c < 256; ++c) value[c] = kNotBase64;
        for (int i = 0; i < 26; ++i) {
            value['A' + i] = static_cast<unsigned char>(i);
            value['a' + i] = static_cast<unsigned char>(26 + i);
        }
        for (int i = 0; i < 10; ++i) value['0' + i] = static_cast<unsigned char>(52 + i);
        value[static_cast<unsigned char>('+')] = 62;
        value[static_cast<unsigned char>('/')] = 63;
    }
};

// Indexed by unsigned char, so every byte value, including those from 128 up, maps to an entry.
constexpr DecodeTable kDecode;

// The Base64 text of exactly width bytes: the text's first bytes, cut or
// filled with zero bytes.
std::string encodeFixed(const std::string& text, std::size_t width) {
    // Zero-filled buffer of exactly width bytes, into which at most width bytes of text are
    // copied. With width 8, "ab" becomes 'a', 'b' and six zero bytes, and a 20-byte text keeps its
    // first 8 bytes.
    std::string bytes(width, '\0');
    std::memcpy(&bytes[0], text.data(), std::min(width, text.size()));
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<unsigned int>(width));
}

}  // namespace

std::string base64_encode(const unsigned char* bytes, unsigned int length) {
    std::string out;
    // A null pointer or a zero length gives an empty string.
    if (bytes == nullptr || length == 0) return out;
    // Four characters for each started group of three bytes; 4 bytes take (4+2)/3*4 = 8
    // characters.
    out.resize((static_cast<std::size_t>(length) + 2) / 3 * 4);
    char* to = &out[0];
    unsigned int i = 0;
    // Full groups come first: each three bytes form a 24-bit value that is read out as four 6-bit
    // indexes.
    for (; i + 3 <= length; i += 3) {
        const unsigned int group = (static_cast<unsigned int>(bytes[i]) << 16) |
                                   (static_cast<unsigned int>(bytes[i + 1]) << 8) | bytes[i + 2];
        to[0] = base64_chars[(group >> 18) & 0x3F];
        to[1] = base64_chars[(group >> 12) & 0x3F];
        to[2] = base64_chars[(group >> 6) & 0x3F];
        to[3] = base64_chars[group & 0x3F];
        to += 4;
    }
    // One leftover byte gives two characters and "==", and two leftover bytes give three
    // characters and "="; the missing bytes count as zero.
    const unsigned int left = length - i;
    if (left > 0) {
        unsigned int group = static_cast<unsigned int>(bytes[i]) << 16;
        if (left == 2) group |= static_cast<unsigned int>(bytes[i + 1]) << 8;
        to[0] = base64_chars[(group >> 18) & 0x3F];
        to[1] = base64_chars[(group >> 12) & 0x3F];
        to[2] = left == 2 ? base64_chars[(group >> 6) & 0x3F] : '=';
        to[3] = '=';
    }
    return out;
}

std::string base64_decode_msg(const std::string& text) {
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    // Large enough for three bytes per whole group plus two bytes from a tail; the string is
    // resized to the bytes actually written at the end.
    std::string out(size / 4 * 3 + 2, '\0');
    char* to = &out[0];
    // Whole groups of four characters of the alphabet; "=" and every byte
    // outside it end the text (kNotBase64 is the only value with bit 7 set).
    std::size_t at = 0;
    for (; at + 4 <= size; at += 4) {
        const unsigned a = kDecode.value[in[at]];
        const unsigned b = kDecode.value[in[at + 1]];
        const unsigned c = kDecode.value[in[at + 2]];
        const unsigned d = kDecode.value[in[at + 3]];
        if (((a | b | c | d) & 0x80u) != 0) break;
        const unsigned group = (a << 18) | (b << 12) | (c << 6) | d;
        to[0] = static_cast<char>(group >> 16);
        to[1] = static_cast<char>((group >> 8) & 0xFFu);
        to[2] = static_cast<char>(group & 0xFFu);
        to += 3;
    }
    // The last characters up to the end of the text: two give one byte,
    // three give two, a single one gives nothing.
    unsigned quad[3] = {0, 0, 0};
    std::size_t have = 0;
    // Reads at most three more alphabet characters, starting where the group loop stopped. For
    // example, eight characters ending in '=' give three bytes from the first group; the second
    // group then breaks, and its first three characters give two more, five bytes in all.
    for (; at < size && have < 3; ++at) {
        const unsigned bits = kDecode.value[in[at]];
        if (bits == kNotBase64) break;
        quad[have++] = bits;
    }
    // A lone character carries only 6 bits, less than a byte, so it is dropped.
    if (have >= 2) *to++ = static_cast<char>((quad[0] << 2) | (quad[1] >> 4));
    if (have >= 3) *to++ = static_cast<char>(((quad[1] & 0x0Fu) << 4) | (quad[2] >> 2));
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

void buildQDSCSIInquiryJSONString(SMSnapInfo& snap, std::string& out) {
    using snapmodel::json::Value;
    out.clear();
    // With no pages, out stays empty; otherwise each page becomes one object in a JSON array.
    if (snap.inquiryListBegin() == snap.inquiryListEnd()) return;
    Value pages = Value::array();
    for (auto it = snap.inquiryListBegin(); it != snap.inquiryListEnd(); ++it) {
        Value page = Value::object();
        page.set("pageCode", static_cast<long long>(it->pageCode));
        page.set("completed", it->completed == 1);
        // The response is encoded only for a completed page that has a buffer, and always at the
        // full kInquiryResponseSize.
        if (it->completed == 1 && it->response != nullptr)
            page.set("response", base64_encode(it->response, snapmodel::kInquiryResponseSize));
        pages.append(page);
    }
    if (!pages.empty()) out = pages.print();
}

void buildSCSIInfoJSONString(SMSnapInfo& snap, std::string& out) {
    using snapmodel::json::Value;
    out.clear();
    Value info = Value::object();
    const std::string array = snap.getArray();
    const std::string lun = snap.getLun();
    const std::string volume = snap.getVolume();
    const std::string vendor = snap.getVendor();
    const std::string product = snap.getProduct();
    const std::string devId = snap.getDevId();
    // Each field is written only when it is non-empty, and out stays empty if all of them are.
    if (!array.empty()) info.set("Array", array);
    if (!lun.empty()) info.set("Lun", lun);
    if (!volume.empty()) info.set("Volume", volume);
    // The widths of the vendor and product identification of standard
    // INQUIRY data, and of the device id.
    if (!vendor.empty()) info.set("Vendor", encodeFixed(vendor, 8));
    if (!product.empty()) info.set("Product", encodeFixed(product, 16));
    if (!devId.empty()) info.set("DevId", encodeFixed(devId, 8));
    if (!info.empty()) out = info.print();
}

// Appends to pages without clearing it. Elements that are not objects are skipped, and a missing
// pageCode or completed leaves that field at 0.
void parseQDSCSIInquiryJSON(std::string text, std::vector<QDSCSIInquiry>& pages) {
    using snapmodel::json::Value;
    Value array;
    Value::parseArray(text, array);
    for (std::size_t i = 0; i < array.size(); ++i) {
        const Value element = array.at(i);
        // An element that is not an object describes no page.
        if (!element.isObject()) continue;
        QDSCSIInquiry page;
        page.pageCode = 0;
        page.completed = 0;
        if (element.hasNumber("pageCode")) {
            // Integer part, low 8 bits; a value that is not finite reads 0.
            const long long code = element.getInteger("pageCode");
            // Only the low byte is kept, so 300 becomes 44 and -1 becomes 255.
            page.pageCode = static_cast<unsigned char>(static_cast<unsigned long long>(code) & 0xFF);
        }
        // completed is read only as a JSON bool; a number in its place leaves 0.
        if (element.hasBool("completed")) page.completed = element.getBool("completed") ? 1 : 0;
        if (page.response != nullptr) {
            const std::string response =
                element.hasString("response") ? element.getString("response") : std::string();
            if (!response.empty()) {
                const std::string bytes = base64_decode_msg(response);
                const std::size_t n = std::min<std::size_t>(bytes.size(), snapmodel::kInquiryResponseSize);
                // The buffer is zeroed before the copy, so a short decode leaves zeros after it; a
                // longer decode is cut at kInquiryResponseSize.
                std::memset(page.response, 0, snapmodel::kInquiryResponseSize);
                std::memcpy(page.response, bytes.data(), n);
            } else {
                page.response[0] = 0;
            }
        }
        pages.push_back(page);
    }
}

// Only keys present as strings overwrite info; all other fields keep what info already held.
// Vendor, Product and DevId are Base64-decoded and keep any zero padding added by encodeFixed; for
// example, an 8-byte Vendor comes back with six trailing zero bytes.
void parseSCSIInfoJSON(std::string text, SCSIInfo& info) {
    using snapmodel::json::Value;
    Value object;
    Value::parseObject(text, object);
    if (object.hasString("Array")) info.Array = object.getString("Array");
    if (object.hasString("Lun")) info.Lun = object.getString("Lun");
    if (object.hasString("Volume")) info.Volume = object.getString("Volume");
    if (object.hasString("Vendor")) info.Vendor = base64_decode_msg(object.getString("Vendor"));
    if (object.hasString("Product")) info.Product = base64_decode_msg(object.getString("Product"));
    if (object.hasString("DevId")) info.DevId = base64_decode_msg(object.getString("DevId"));
}
