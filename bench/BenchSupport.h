#ifndef SNAPMODEL_BENCH_BENCHSUPPORT_H
#define SNAPMODEL_BENCH_BENCHSUPPORT_H

// What every workload of the benchmark shares: the request sizes, the
// counters that the summary reads, and a memcpy of a given number of bytes
// to compare a workload with.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// Requests of 1,000, 10,000 and 100,000 entities of each kind.
inline void requestSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}
inline void smallRequestSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}

// The counters the summary reads: the request size and how many entities
// one iteration handles (the time per entity is the time divided by it).
inline void setEntities(benchmark::State& state, double entities) {
    state.counters["n"] = static_cast<double>(state.range(0));
    state.counters["entities"] = entities;
}

// Copies bytes bytes per iteration, as the memory system's floor for a
// workload that moves that many bytes.
inline void runMemcpy(benchmark::State& state, std::size_t bytes, double entities) {
    std::vector<unsigned char> from(bytes, 0x5A);
    std::vector<unsigned char> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    setEntities(state, entities);
}

// Times target.mergeFrom(source) on a fresh copy of start each iteration;
// the copy is made and destroyed outside the timing.
template <class Request>
void runMergeFrom(benchmark::State& state, const Request& start, const Request& source) {
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Request> target(new Request(start));
        state.ResumeTiming();
        target->mergeFrom(source);
        benchmark::DoNotOptimize(target.get());
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
}

// Adds every other element of [begin, end), the first included.
template <class It, class Add>
void addEveryOther(It begin, It end, Add add) {
    bool take = true;
    for (It it = begin; it != end; ++it, take = !take)
        if (take) add(*it);
}

inline std::string numbered(const char* pattern, int i) {
    char buf[96];
    std::snprintf(buf, sizeof(buf), pattern, i);
    return buf;
}

// Entities as a request of a file-system snapshot carries them: the fields
// the check before a database write wants, and a few paths and names.  The
// core and SM volumes and metadata entries share these setters.
template <class Volume>
Volume volume(int i) {
    Volume v;
    v.setSourceClientId(2);
    v.setVornelId(3);
    v.setJobId(4);
    v.setArchFileId(5);
    v.setAppTypeId(6);
    v.setSourcePath(numbered("/data/projects/volume%06d", i));
    v.setSourceGUID(numbered("{4f2a9c1e-0000-4000-8000-%012d}", i));
    v.setMountPath(numbered("/mnt/snapshots/volume%06d", i));
    return v;
}

template <class MetaData>
MetaData metaData(int volumeId, int i) {
    MetaData m;
    m.setMetaDataType(91);
    m.setRefType(1);
    m.setRefId(volumeId);
    m.setMetaData(numbered("mount-options=rw,noatime;label=volume%06d", i));
    return m;
}

}  // namespace bench

#endif
