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

// The list writer of every wire family (snapmodel/core/WireMemory.h).
using wire::fillList;

// Appends one record per wire element, in array order.  A peer's count
// without an array reads as an empty list.
template <class Rec, class W>
void readList(std::list<Rec>& list, uint32_t count, const W* array) {
    wire::forEach(count, array, [&list](const W& element) { list.emplace_back(element); });
}

// The status trio (Status, ErrorCode, ErrorString) of a record set to 0 and
// empty.
template <class Rec>
void resetStatus(Rec& rec) {
    rec.Status = 0;
    rec.ErrorCode = 0;
    rec.ErrorString.clear();
}

// Copies the status trio and the Reserve block of another record of the
// same kind.
template <class Rec>
void copyStatusAndReserve(Rec& rec, const Rec& other) {
    rec.Status = other.Status;
    rec.ErrorCode = other.ErrorCode;
    rec.ErrorString = other.ErrorString;
    rec.Reserve = other.Reserve;
}

// Reads the status trio and the Reserve block that close a record's wire
// structure.
template <class Rec, class W>
void readStatusAndReserve(Rec& rec, const W& wire) {
    rec.Status = wire.Status;
    rec.ErrorCode = wire.ErrorCode;
    rec.ErrorString = wire::readString(wire.ErrorString);
    rec.Reserve = wire.Reserve;
}

// Writes the status trio into a record's wire structure.  -1 when the error
// text cannot be stored.
template <class Rec, class W>
int fillStatus(const Rec& rec, W& wire) {
    wire.Status = rec.Status;
    wire.ErrorCode = rec.ErrorCode;
    return cpStr(wire.ErrorString, rec.ErrorString) != 0 ? -1 : 0;
}

// Writes the status trio, then the Reserve block, into a record's wire
// structure.  -1 when the error text or the block cannot be stored.
template <class Rec, class W>
int fillStatusAndReserve(const Rec& rec, W& wire) {
    if (fillStatus(rec, wire) != 0) return -1;
    return rec.Reserve.fillXDRStruct(wire.Reserve) != 0 ? -1 : 0;
}

}  // namespace sprov
}  // namespace snapmodel

#endif
