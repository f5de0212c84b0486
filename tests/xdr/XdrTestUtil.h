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

// Field lists are X-macros, X(name) per field, grouped by kind; NONE is an
// empty list.  DEFINE_FILL_CHECK(Name, Entity, I32, U32, I64, U64, STR)
// defines fillName, which sets every field from a row (base + position), and
// checkName, which expects those values back.
#define NONE(X)

#define SET_I32(F) e.set##F(static_cast<int>(r.i32 + (k++)));
#define SET_U32(F) e.set##F(static_cast<unsigned int>(r.u32 + (k++)));
#define SET_I64(F) e.set##F(static_cast<long>(r.i64 + (k++)));
#define SET_U64(F) e.set##F(static_cast<unsigned long>(r.u64 + (k++)));
#define SET_STR(F) e.set##F(rowText(r, k++));
#define CHK_I32(F) EXPECT_EQ(static_cast<int>(r.i32 + (k++)), e.get##F()) << #F;
#define CHK_U32(F) EXPECT_EQ(static_cast<unsigned int>(r.u32 + (k++)), e.get##F()) << #F;
#define CHK_I64(F) EXPECT_EQ(static_cast<long>(r.i64 + (k++)), e.get##F()) << #F;
#define CHK_U64(F) EXPECT_EQ(static_cast<unsigned long>(r.u64 + (k++)), e.get##F()) << #F;
#define CHK_STR(F) EXPECT_EQ(rowText(r, k++), e.get##F()) << #F;

#define DEFINE_FILL_CHECK(Name, E, I32, U32, I64, U64, STR)             \
    void fill##Name(E& e, const XdrValueRow& r) {                        \
        int k = 0;                                                       \
        I32(SET_I32) U32(SET_U32) I64(SET_I64) U64(SET_U64) STR(SET_STR) \
    }                                                                    \
    void check##Name(const E& e, const XdrValueRow& r) {                 \
        int k = 0;                                                       \
        I32(CHK_I32) U32(CHK_U32) I64(CHK_I64) U64(CHK_U64) STR(CHK_STR) \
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
