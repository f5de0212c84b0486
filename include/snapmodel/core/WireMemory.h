#ifndef SNAPMODEL_CORE_WIREMEMORY_H
#define SNAPMODEL_CORE_WIREMEMORY_H

// Memory of the plain wire structures.
//
// Every string and element array that the library writes into a wire
// structure is allocated here with array new, zero-filled, and released with
// array delete, so that any release function may free what any writer filled.
// Allocation never throws: a failed allocation gives a null pointer, which the
// writers report as -1.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "snapmodel/platform/export.h"

namespace snapmodel {
namespace wire {

// Asks the allocation budget for one more block; false means "act as if the
// system had no memory".  Always true unless a test has set a budget.
SNAPMODEL_API bool allocationAllowed();

// A zero-filled (value-initialised) array of n elements, or null when n is 0
// or no memory could be obtained.
template <class T>
T* newArray(std::size_t n) {
    static_assert(std::is_trivially_destructible<T>::value, "wire elements have no destructor");
    if (n == 0 || !allocationAllowed()) return nullptr;
    return new (std::nothrow) T[n]();
}

// Frees a block of newArray or fillArray whatever its element type, and
// nulls the slot.  Wire elements have no destructor, so array new keeps no
// element count in front of them: the block is exactly what operator new[]
// gave, and a release that only holds an untyped slot frees it the same way
// as a typed one.
inline void deleteBlock(void*& p) noexcept {
    ::operator delete[](p);
    p = nullptr;
}

template <class T>
void deleteArray(T*& p) {
    static_assert(std::is_trivially_destructible<T>::value, "wire elements have no destructor");
    void* block = p;
    deleteBlock(block);
    p = nullptr;
}

// A zero-filled block of len + 1 characters holding text up to its first NUL
// (and at most len characters).  Null when no memory could be obtained.
SNAPMODEL_API char* newString(const char* text, std::size_t len);
inline char* newString(const std::string& text) { return newString(text.data(), text.size()); }

inline void deleteString(char*& p) { deleteArray(p); }

// Reads a wire string: a null pointer is the empty text.
inline std::string readString(const char* p) { return p != nullptr ? std::string(p) : std::string(); }

// Reads a fixed-size character field of a wire structure: up to its first NUL
// and never past its size.
SNAPMODEL_API std::string readFixed(const char* p, std::size_t size);

// Releases a wire list: every element with freeElement, then the array; the
// count becomes 0 and the pointer null.  A peer may send a count without an
// array: then nothing is touched but the count.
template <class Count, class T, class F>
void releaseList(Count& count, T*& array, F freeElement) {
    if (array != nullptr) {
        for (Count i = 0; i < count; ++i) freeElement(array[i]);
        deleteArray(array);
    }
    count = 0;
}

// releaseList with each element released by Releaser::freeXDRStruct (the
// release functions of one wire family).
template <class Releaser, class Count, class T>
void releaseListWith(Count& count, T*& array) {
    releaseList(count, array, [](T& element) { Releaser::freeXDRStruct(element); });
}

// Writes n elements into a new wire array in one pass over its memory: each
// element is zero-filled right before fill(i, element) writes it, while it is
// in cache, instead of the whole array first and every element again later.
// The array is attached with its count before the first element, so that
// after a failure the release frees every element written; the elements not
// reached are zero-filled then, so the release finds nothing in them.  n of
// 0 leaves count and array alone.  -1 when the array cannot be allocated or
// fill returns non-zero (at the first such element).
template <class Count, class W, class Fill>
int fillArray(std::size_t n, Count& count, W*& array, Fill fill) {
    static_assert(std::is_trivially_copyable<W>::value, "wire elements are plain data");
    static_assert(std::is_trivially_destructible<W>::value, "wire elements have no destructor");
    if (n == 0) return 0;
    if (!allocationAllowed()) return -1;
    W* elements = new (std::nothrow) W[n];
    if (elements == nullptr) return -1;
    array = elements;
    count = static_cast<Count>(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::memset(static_cast<void*>(&elements[i]), 0, sizeof(W));
        if (fill(i, elements[i]) != 0) {
            if (i + 1 < n) std::memset(static_cast<void*>(&elements[i + 1]), 0, (n - i - 1) * sizeof(W));
            return -1;
        }
    }
    return 0;
}

// Writes a record list (any sized range of records with fillXDRStruct) into
// a wire list.  An empty list stays count 0 and null.
template <class List, class Count, class W>
int fillList(const List& list, Count& count, W*& array) {
    auto record = list.begin();
    return fillArray(list.size(), count, array, [&record](std::size_t, W& element) {
        return (record++)->fillXDRStruct(element);
    });
}

// Visits the elements of a received wire list; a count without an array reads
// as an empty list.
template <class Count, class T, class F>
void forEach(Count count, T* array, F visit) {
    if (array == nullptr) return;
    for (Count i = 0; i < count; ++i) visit(array[i]);
}

namespace faults {
// Lets the next n allocations succeed and fails every one after them, until
// stopFailing().  For tests of the -1 paths.
SNAPMODEL_API void failAllocationsAfter(long n);
SNAPMODEL_API void stopFailing();

// Fails allocations after n successes for the life of the object.
class FailAllocationsAfter {
public:
    explicit FailAllocationsAfter(long n) { failAllocationsAfter(n); }
    ~FailAllocationsAfter() { stopFailing(); }
    FailAllocationsAfter(const FailAllocationsAfter&) = delete;
    FailAllocationsAfter& operator=(const FailAllocationsAfter&) = delete;
};
}  // namespace faults

}  // namespace wire
}  // namespace snapmodel

#endif
