#ifndef SNAPMODEL_SRC_SPROV_SPROVSUPPORT_H
#define SNAPMODEL_SRC_SPROV_SPROVSUPPORT_H

// What the provisioning records share for their wire conversion and their
// status trio.

#include <cstdint>
#include <cstring>
#include <list>
#include <string>

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sprov/MMMsgSProvWrapper.h"

namespace snapmodel {
namespace sprov {

// Longest error text a record keeps; longer ones are cut.
constexpr std::size_t kMaxErrorStringLength = 65535;

// Stores text (cut to kMaxErrorStringLength characters) in target and logs
// under module whether it was cut.
void applyErrorString(std::string& target, const std::string& text, const char* module);

// Releases the old content of a wire structure and sets all of its bytes to
// zero, alignment gaps and reserved slots included.
template <class W>
void resetWire(W& w) {
    MMMsgSProvWrapper::freeXDRStruct(w);
    std::memset(static_cast<void*>(&w), 0, sizeof w);
}

// Writes a list into a zeroed wire list.  An empty list stays count 0 and
// null; otherwise the array is attached with its count before the elements
// are filled, so that after a failure the release frees every element that
// was written.  -1 when the array cannot be allocated or an element fails.
template <class Rec, class W>
int fillList(const std::list<Rec>& list, uint32_t& count, W*& array) {
    if (list.empty()) return 0;
    W* elements = wire::newArray<W>(list.size());
    if (elements == nullptr) return -1;
    array = elements;
    count = static_cast<uint32_t>(list.size());
    std::size_t i = 0;
    for (const Rec& rec : list) {
        if (rec.fillXDRStruct(elements[i++]) != 0) return -1;
    }
    return 0;
}

// Appends one record per wire element, in array order.  A peer's count
// without an array reads as an empty list.
template <class Rec, class W>
void readList(std::list<Rec>& list, uint32_t count, const W* array) {
    wire::forEach(count, array, [&list](const W& element) { list.emplace_back(element); });
}

}  // namespace sprov
}  // namespace snapmodel

#endif
