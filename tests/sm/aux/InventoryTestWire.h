#ifndef SNAPMODEL_TESTS_SM_AUX_INVENTORYTESTWIRE_H
#define SNAPMODEL_TESTS_SM_AUX_INVENTORYTESTWIRE_H

// A wire structure of the array inventory or of the request that carries
// it, zeroed as a caller hands it over and released with what it owns when
// the test ends.

#include <cstring>

#include "snapmodel/sm/MMMsgSnapWrapper.h"

namespace inventory_test {

template <class W>
struct OwnedWire {
    W w;
    OwnedWire() { std::memset(static_cast<void*>(&w), 0, sizeof w); }
    ~OwnedWire() { MMMsgSnapWrapper::freeXDRStruct(w); }
    OwnedWire(const OwnedWire&) = delete;
    OwnedWire& operator=(const OwnedWire&) = delete;
};

}  // namespace inventory_test

#endif
