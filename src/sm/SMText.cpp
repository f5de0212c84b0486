#include "sm/SMText.h"

#include <charconv>
#include <climits>
#include <cstring>

namespace snapmodel {
namespace smtext {

namespace {

bool isBlank(char c) {
    // The "C" locale's white space, whatever locale the process runs in.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a signed decimal number, saturating at [lo, hi].
long long readClamped(const std::string& text, long long lo, long long hi) {
    std::string::size_type i = 0;
    const std::string::size_type n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (!negative) {
            if (value > (hi - digit) / 10) return hi;
            value = value * 10 + digit;
        } else {
            if (value < (lo + digit) / 10) return lo;
            value = value * 10 - digit;
        }
    }
    return value;
}

}  // namespace


namespace {

// <name>, the value's characters, </name>, written with one growth of out
// and no temporary text: the dumps and XML texts print tens of elements per
// record and may hold hundreds of thousands of records.
void appendElementChars(std::string& out, const char* name, const char* value, std::size_t length) {
    const std::size_t nameLength = std::strlen(name);
    const std::size_t at = out.size();
    out.resize(at + 2 * nameLength + 5 + length);
    char* p = &out[at];
    *p++ = '<';
    std::memcpy(p, name, nameLength);
    p += nameLength;
    *p++ = '>';
    if (length != 0) std::memcpy(p, value, length);
    p += length;
    *p++ = '<';
    *p++ = '/';
    std::memcpy(p, name, nameLength);
    p += nameLength;
    *p = '>';
}

}  // namespace

void appendElement(std::string& out, const char* name, const std::string& value) {
    appendElementChars(out, name, value.data(), value.size());
}

void appendElement(std::string& out, const char* name, int value) {
    appendNumberElement(out, name, value);
}

void appendNumberElement(std::string& out, const char* name, long long value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    appendElementChars(out, name, digits, static_cast<std::size_t>(end - digits));
}

int readInt(const std::string& text) {
    return static_cast<int>(readClamped(text, INT_MIN, INT_MAX));
}

long readLong(const std::string& text) {
    return static_cast<long>(readClamped(text, LONG_MIN, LONG_MAX));
}

}  // namespace smtext
}  // namespace snapmodel
