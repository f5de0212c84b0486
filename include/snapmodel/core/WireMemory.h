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
#include <new>
#include <string>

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
    if (n == 0 || !allocationAllowed()) return nullptr;
    return new (std::nothrow) T[n]();
}

template <class T>
void deleteArray(T*& p) {
    delete[] p;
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
