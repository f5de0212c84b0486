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
    wire::releaseListWith<MMMsgSnapWrapper>(count, array);
}

// The list writer of every wire family (snapmodel/core/WireMemory.h).
using wire::fillList;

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
