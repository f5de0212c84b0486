#ifndef SNAPMODEL_TESTS_SM_AUX_REPLICASTESTSUPPORT_H
#define SNAPMODEL_TESTS_SM_AUX_REPLICASTESTSUPPORT_H

// Helpers of the replica, active-snapshot, application and snapshot-record
// tests.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "snapmodel/core/WireMemory.h"

namespace replicas_test {

// A wire structure as a peer or a caller hands it over: every byte zero.
// Heap-held, since some structures are large.
template <class T>
std::unique_ptr<T> zeroedWire() {
    std::unique_ptr<T> w(new T);
    std::memset(static_cast<void*>(w.get()), 0, sizeof(T));
    return w;
}

inline std::string str(const char* p) { return p != nullptr ? std::string(p) : std::string("<null>"); }

// Fills a fresh structure with every allocation from the n-th on failing,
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

}  // namespace replicas_test

#endif
