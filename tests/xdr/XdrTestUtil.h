#ifndef SNAPMODEL_TESTS_XDR_XDRTESTUTIL_H
#define SNAPMODEL_TESTS_XDR_XDRTESTUTIL_H

#include <cstdint>
#include <cstring>
#include <string>

// One row of a value table for the entity round trips.  Every field of a
// given kind gets base + its position in the field list, so a value that
// lands in the wrong field shows.
struct XdrValueRow {
    const char* name;
    int32_t i32;
    uint32_t u32;
    int64_t i64;
    uint64_t u64;
    const char* text;  // "" makes every text empty
};

inline const XdrValueRow kXdrRows[] = {
    {"zeros", 0, 0u, 0, 0u, ""},
    {"negatives_and_bit63", -100000, 0x80000000u, -(int64_t(1) << 40), 0x8000000000000001ull, "path/a"},
    {"extremes_bits31to63", INT32_MIN, 0xFFFFFF00u, INT64_MIN, 0xFFFFFFFF80000000ull, "] x\n%s%n"},
    {"bit31_only", 7, 0x7FFFFFF0u, 1, 0x0000000080000000ull, "x"},
};

inline std::string rowText(const XdrValueRow& r, int k) {
    if (r.text[0] == '\0') return std::string();
    return std::string(r.text) + std::to_string(k);
}

// True when every byte of the object is zero.
template <class T>
bool allZero(const T& x) {
    unsigned char buf[sizeof(T)];
    std::memcpy(buf, static_cast<const void*>(&x), sizeof(T));
    for (unsigned char c : buf)
        if (c != 0) return false;
    return true;
}

#endif
