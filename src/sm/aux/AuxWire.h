#ifndef SNAPMODEL_SRC_SM_AUX_AUXWIRE_H
#define SNAPMODEL_SRC_SM_AUX_AUXWIRE_H

// Wire helpers of the auxiliary records: the release-and-zero that starts
// every fill, list release, list writing and list reading.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"

namespace snapmodel {
namespace auxwire {

// Releases what the structure owns, then zeroes all of it, padding included.
template <class W>
void releaseAndZero(W& wire) {
    MMMsgSnapWrapper::freeXDRStruct(wire);
    std::memset(static_cast<void*>(&wire), 0, sizeof wire);
}

// Releases a wire list of the messaging layer's form { X_len; X_val }, each
// element with its own release.
template <class Count, class T>
void releaseWireList(Count& count, T*& array) {
    wire::releaseList(count, array, [](T& element) { MMMsgSnapWrapper::freeXDRStruct(element); });
}

// Writes a record list into a zeroed wire list.  An empty list stays count 0
// and null; otherwise the array is attached with its count before the
// elements are filled, so that after a failure the release frees every
// element written.  -1 when the array cannot be allocated or an element
// fails (at the first one).
template <class List, class W>
int fillList(const List& list, uint32_t& count, W*& array) {
    if (list.empty()) return 0;
    W* elements = wire::newArray<W>(list.size());
    if (elements == nullptr) return -1;
    array = elements;
    count = static_cast<uint32_t>(list.size());
    std::size_t i = 0;
    for (const auto& record : list) {
        if (record.fillXDRStruct(elements[i++]) != 0) return -1;
    }
    return 0;
}

// Appends one record per wire element, in array order.  A count sent
// without its array reads as an empty list.
template <class Vector, class W>
void readList(Vector& list, uint32_t count, const W* array) {
    if (array == nullptr) return;
    list.reserve(list.size() + count);
    wire::forEach(count, array, [&list](const W& element) { list.emplace_back(element); });
}

}  // namespace auxwire
}  // namespace snapmodel

#endif
