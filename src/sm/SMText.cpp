#include "sm/SMText.h"

#include <climits>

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


void appendElement(std::string& out, const char* name, const std::string& value) {
    out += '<';
    out += name;
    out += '>';
    out += value;
    out += "</";
    out += name;
    out += '>';
}

void appendElement(std::string& out, const char* name, int value) {
    appendElement(out, name, std::to_string(value));
}

int readInt(const std::string& text) {
    return static_cast<int>(readClamped(text, INT_MIN, INT_MAX));
}

long readLong(const std::string& text) {
    return static_cast<long>(readClamped(text, LONG_MIN, LONG_MAX));
}

}  // namespace smtext
}  // namespace snapmodel
