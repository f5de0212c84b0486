#ifndef SNAPMODEL_TESTS_SM_AUX_AUXTESTSUPPORT_H
#define SNAPMODEL_TESTS_SM_AUX_AUXTESTSUPPORT_H

// Helpers shared by the tests of the auxiliary SM records.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"

namespace aux_test {

// A wire structure as a peer or a caller hands it over: every byte zero.
// Heap-held, since some structures are large.
template <class T>
std::unique_ptr<T> zeroedWire() {
    std::unique_ptr<T> w(new T);
    std::memset(static_cast<void*>(w.get()), 0, sizeof(T));
    return w;
}

// A wire text as a test reads it: "<null>" for a null pointer.
inline std::string str(const char* p) { return p != nullptr ? std::string(p) : std::string("<null>"); }

// A heap text as a peer's decoder would leave it in a structure.
inline char* peerText(const char* text) { return snapmodel::wire::newString(std::string(text)); }

// Fills a zeroed structure with every allocation from the n-th on failing,
// for n = 0, 1, ... until the fill succeeds: each failing fill must report
// -1 and leave a structure that its release frees (the sanitizer build
// reports anything left behind) and that a second fill can reuse.
template <class Wire, class Fill, class Release>
void expectEveryAllocationFailureReported(Fill fill, Release release) {
    for (long n = 0; n < 10000; ++n) {
        auto w = zeroedWire<Wire>();
        int rc;
        {
            snapmodel::wire::faults::FailAllocationsAfter guard(n);
            rc = fill(*w);
        }
        if (rc == 0) {
            EXPECT_GT(n, 0) << "the fill allocates nothing";
            release(*w);
            return;
        }
        EXPECT_EQ(-1, rc) << "allocation " << n;
        EXPECT_EQ(0, fill(*w)) << "refill after failure at allocation " << n;
        release(*w);
    }
    ADD_FAILURE() << "the fill never succeeded";
}

// The same for a record's own fillXDRStruct and the structure's release.
template <class Wire, class Record>
void expectEveryAllocationFailureReported(const Record& record) {
    expectEveryAllocationFailureReported<Wire>([&record](Wire& w) { return record.fillXDRStruct(w); },
                                               [](Wire& w) { MMMsgSnapWrapper::freeXDRStruct(w); });
}

}  // namespace aux_test

#endif
