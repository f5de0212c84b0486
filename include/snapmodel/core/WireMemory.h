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

// releaseList with each element released by Releaser::freeXDRStruct (the
// release functions of one wire family).
template <class Releaser, class Count, class T>
void releaseListWith(Count& count, T*& array) {
    releaseList(count, array, [](T& element) { Releaser::freeXDRStruct(element); });
}

// Writes a record list (any sized range of records with fillXDRStruct) into
// a zeroed wire list.  An empty list stays count 0 and null; otherwise the
// array is attached with its count before the elements are filled, so that
// after a failure the release frees every element written.  -1 when the
// array cannot be allocated or an element fails (at the first one).
template <class List, class Count, class W>
int fillList(const List& list, Count& count, W*& array) {
    if (list.empty()) return 0;
    W* elements = newArray<W>(list.size());
    if (elements == nullptr) return -1;
    array = elements;
    count = static_cast<Count>(list.size());
    std::size_t i = 0;
    for (const auto& record : list) {
        if (record.fillXDRStruct(elements[i++]) != 0) return -1;
    }
    return 0;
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
