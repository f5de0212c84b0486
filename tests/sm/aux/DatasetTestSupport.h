#ifndef SNAPMODEL_TESTS_SM_AUX_DATASETTESTSUPPORT_H
#define SNAPMODEL_TESTS_SM_AUX_DATASETTESTSUPPORT_H

// Helpers of the dataset, DFM report, operation and prune tests.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"

namespace dataset_test {

// A wire structure as a caller hands it over: every byte zero.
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
// reports anything left behind) and that a later fill can reuse.
template <class Wire, class Record>
void expectEveryAllocationFailureReported(const Record& record) {
    for (long n = 0; n < 10000; ++n) {
        auto w = zeroedWire<Wire>();
        int rc;
        {
            snapmodel::wire::faults::FailAllocationsAfter guard(n);
            rc = record.fillXDRStruct(*w);
        }
        if (rc == 0) {
            EXPECT_GT(n, 0) << "the fill allocates nothing";
            MMMsgSnapWrapper::freeXDRStruct(*w);
            return;
        }
        EXPECT_EQ(-1, rc) << "allocation " << n;
        EXPECT_EQ(0, record.fillXDRStruct(*w)) << "refill after failure at allocation " << n;
        MMMsgSnapWrapper::freeXDRStruct(*w);
    }
    ADD_FAILURE() << "the fill never succeeded";
}

}  // namespace dataset_test

#endif
