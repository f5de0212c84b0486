// Workloads of the SM request container and its wire form.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/sm/SMVolumeInfo.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace {

// Builds the snapshot for index i: engine id 7, with i formatted into both device path patterns,
// so each index gives its own source and snapshot device.
SMSnapInfo smSnap(int i) {
    SMSnapInfo s;
    s.setSnapShotEngineId(7);
    s.setSnapSourceDevice(bench::numbered("/dev/mapper/vg0-lv%06d", i));
    s.setSnapDevice(bench::numbered("/dev/mapper/vg0-snap%06d", i));
    return s;
}

// Builds a map entry that links the given volume, snapshot and metadata ids, always in group 1.
SMVolSnapMapInfo smMap(int volumeId, int snapId, int metaDataId) {
    SMVolSnapMapInfo m;
    m.setSMVolumeId(volumeId);
    m.setSMSnapId(snapId);
    m.setMetaDataId(metaDataId);
    m.setGroupId(1);
    return m;
}

// Adds n groups of four entities: a volume, a snapshot, a metadata entry and a map entry. The ids
// that addVolume and addSnap return tie each group together: the metadata entry gets the volume
// id, and the map entry gets both ids.
void smAssemble(SMVolSnapInfo& req, int n) {
    for (int i = 0; i < n; ++i) {
        const int volumeId = req.addVolume(bench::volume<SMVolumeInfo>(i), true);
        const int snapId = req.addSnap(smSnap(i), true);
        req.addMetaData(bench::metaData<SMMetaDataInfo>(volumeId, i), true);
        // A map entry names only metadata entries that belong to no entity.
        req.addVolSnapMap(smMap(volumeId, snapId, 0), true);
    }
}

// Keeps one assembled request per n in a function-local cache and searches it linearly. A request
// is built on first use and stays for the rest of the process. Benchmarks with the same n get the
// same object, so any benchmark that changes it must work on a copy.
const SMVolSnapInfo& smRequest(int n) {
    static std::vector<std::pair<int, SMVolSnapInfo*>> made;
    for (auto& m : made)
        if (m.first == n) return *m.second;
    SMVolSnapInfo* req = new SMVolSnapInfo();
    smAssemble(*req, n);
    made.emplace_back(n, req);
    return *req;
}

// The bytes of the request's entities on the wire (structures and texts).
std::size_t smWireBytes(int n) {
    // The texts come to 111 + 52 + 44 = 207 bytes per group. For n = 10 the result is 10 times the
    // sum of the four structure sizes plus 2070.
    const std::size_t texts = 3 * 37 + 2 * 26 + 44;  // the texts of one volume, snapshot and metadata entry
    return static_cast<std::size_t>(n) * (sizeof(MM_SMVolumeInfo) + sizeof(MM_SMSnapInfo) + sizeof(MM_SMMetaDataInfo) +
                                          sizeof(MM_SMVolSnapMapInfo) + texts);
}

// The request is built inside the loop, so each iteration times n groups of adds into an empty
// container.
void BM_SMAssemble(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SMVolSnapInfo req;
        smAssemble(req, n);
        benchmark::DoNotOptimize(&req);
    }
    // Counts four entities per group, the same count that smAssemble adds.
    bench::setEntities(state, 4.0 * n);
}

void BM_SMCloneDerived(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Clones from a local copy of the cached request.
    SMVolSnapInfo source(smRequest(n));
    for (auto _ : state) {
        SMVolSnapInfo target;
        source.clone(target, 0, 9, 0);
        benchmark::DoNotOptimize(&target);
    }
    bench::setEntities(state, 4.0 * n);
}

void BM_SMIsDataValidForDB(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SMVolSnapInfo req(smRequest(n));
    // Validity is checked once before timing. When the check fails, the run is marked as an error
    // and its timing loop does not run.
    if (!req.isDataValidForDB()) state.SkipWithError("the benchmark request is not valid");
    for (auto _ : state) benchmark::DoNotOptimize(req.isDataValidForDB());
    bench::setEntities(state, 4.0 * n);
}

void BM_SMCloneSource(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Reads the cached request by reference, since clone only reads its source.
    const SMVolSnapInfo& source = smRequest(n);
    for (auto _ : state) {
        SMVolSnapInfo target;
        target.clone(source);
        benchmark::DoNotOptimize(&target);
    }
    bench::setEntities(state, 4.0 * n);
}

void BM_SMDump(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const SMVolSnapInfo& req = smRequest(n);
    for (auto _ : state) {
        std::string text;
        req.dump(text);
        benchmark::DoNotOptimize(text.data());
    }
    bench::setEntities(state, 4.0 * n);
}

// The request to its wire structure and back, and the structure released.
void BM_SMWireRoundTrip(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // A local copy of the cached request is filled on every iteration.
    SMVolSnapInfo req(smRequest(n));
    for (auto _ : state) {
        MM_SMVolSnapInfo wire;
        // Each iteration starts from an all-zero structure before fillXDRStruct writes to it.
        std::memset(static_cast<void*>(&wire), 0, sizeof(wire));
        req.fillXDRStruct(wire);
        // The request is rebuilt from the structure before freeXDRStruct releases it, and the
        // release is part of the timed work.
        SMVolSnapInfo back(wire);
        benchmark::DoNotOptimize(&back);
        MMMsgSnapWrapper::freeXDRStruct(wire);
    }
    bench::setEntities(state, 4.0 * n);
}

// Merging a request into one that holds every other entity of it.
void BM_SMMergeFrom(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const SMVolSnapInfo& source = smRequest(n);
    // No volumes are added to half. It holds the first, third, fifth and so on of the source's
    // snapshots, metadata entries and map entries.
    SMVolSnapInfo half;
    bench::addEveryOther(source.snapListBegin(), source.snapListEnd(), [&](const SMSnapInfo& e) { half.addSnap(e, false); });
    bench::addEveryOther(source.metaDataListBegin(), source.metaDataListEnd(),
                         [&](const SMMetaDataInfo& e) { half.addMetaData(e, false); });
    bench::addEveryOther(source.volSnapMapListBegin(), source.volSnapMapListEnd(),
                         [&](const SMVolSnapMapInfo& e) { half.addVolSnapMap(e, false); });
    bench::runMergeFrom(state, half, source);
    bench::setEntities(state, 3.0 * n);  // snapshots, metadata entries and map entries of the source
}

void BM_Memcpy_SMRequest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Copies as many bytes as smWireBytes(n) and counts the same 4n entities, so the copy rate is
    // a baseline for the request benchmarks.
    bench::runMemcpy(state, smWireBytes(n), 4.0 * n);
}

}  // namespace

// Each benchmark runs once for every request size that bench::requestSizes applies.
BENCHMARK(BM_SMAssemble)->Apply(bench::requestSizes);
BENCHMARK(BM_SMCloneDerived)->Apply(bench::requestSizes);
BENCHMARK(BM_SMIsDataValidForDB)->Apply(bench::requestSizes);
BENCHMARK(BM_SMCloneSource)->Apply(bench::requestSizes);
BENCHMARK(BM_SMDump)->Apply(bench::requestSizes);
BENCHMARK(BM_SMWireRoundTrip)->Apply(bench::requestSizes);
BENCHMARK(BM_SMMergeFrom)->Apply(bench::requestSizes);
BENCHMARK(BM_Memcpy_SMRequest)->Apply(bench::requestSizes);
