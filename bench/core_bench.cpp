// Workloads of the core request container and the core entities' wire form.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"
#include "snapmodel/wire/KPEntitiesXdr.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

namespace {

// Every snapshot gets engine 7, and its two device paths are numbered by i, so i = 12 gives
// "/dev/mapper/vg0-lv000012" and "/dev/mapper/vg0-snap000012".
KPSnapInfo snap(int i) {
    KPSnapInfo s;
    s.setEngineId(7);
    s.setSnapSourceDevice(bench::numbered("/dev/mapper/vg0-lv%06d", i));
    s.setSnapDevice(bench::numbered("/dev/mapper/vg0-snap%06d", i));
    return s;
}

// The three ids are the ones the add calls of assemble return, so each map entry links one volume,
// its snapshot and its metadata; every entry gets group 1.
KPMapInfo map(int volumeId, int snapId, int metaDataId) {
    KPMapInfo m;
    m.setVolumeId(volumeId);
    m.setSnapId(snapId);
    m.setMetaDataId(metaDataId);
    m.setGroupId(1);
    return m;
}

// A request of n volumes, snapshots, metadata entries and map entries, all
// numbered with temporary ids as a client assembles it.
void assemble(KPVolSnapInfo& req, int n) {
    // Order matters within each step: the volume is added first because its returned id becomes
    // the metadata's reference, and the map needs the ids of all three entities. Each step adds
    // four entities, which is why the workloads count 4 * n.
    for (int i = 0; i < n; ++i) {
        const int volumeId = req.addVolume(bench::volume<KPVolumeInfo>(i), true);
        const int snapId = req.addSnap(snap(i), true);
        const int metaDataId = req.addMetaData(bench::metaData<KPMetaDataInfo>(volumeId, i), true);
        req.addMap(map(volumeId, snapId, metaDataId), true);
    }
}

// The bytes of the request's entities on the wire: the structures and the
// texts they point to.
std::size_t wireBytes(const KPVolSnapInfo& req) {
    // One extra byte is counted per text: three for a volume, two for a snapshot, one for a
    // metadata entry. For volume 0 the texts are 27, 38 and 27 characters, so 95 bytes are added
    // to sizeof(KPVolumeXdr).
    std::size_t bytes = 0;
    for (auto it = req.volumeListBegin(); it != req.volumeListEnd(); ++it)
        bytes += sizeof(KPVolumeXdr) + it->getSourcePath().size() + it->getSourceGUID().size() +
                 it->getMountPath().size() + 3;
    for (auto it = req.snapListBegin(); it != req.snapListEnd(); ++it)
        bytes += sizeof(KPSnapXdr) + it->getSnapSourceDevice().size() + it->getSnapDevice().size() + 2;
    for (auto it = req.metaDataListBegin(); it != req.metaDataListEnd(); ++it)
        bytes += sizeof(KPMetaDataXdr) + it->getMetaData().size() + 1;
    // Map entries carry no text, so only their structure size counts.
    bytes += sizeof(KPMapXdr) * req.numOfMaps();
    return bytes;
}

// Each size is built once and never freed. The vector holds pointers, so a reference returned
// earlier stays valid when later sizes are added.
const KPVolSnapInfo& request(int n) {
    static std::vector<std::pair<int, KPVolSnapInfo*>> made;
    for (auto& m : made)
        if (m.first == n) return *m.second;
    KPVolSnapInfo* req = new KPVolSnapInfo();
    assemble(*req, n);
    made.emplace_back(n, req);
    return *req;
}

// Each iteration builds and destroys a whole request, so both are timed.
void BM_CoreAssemble(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        KPVolSnapInfo req;
        assemble(req, n);
        benchmark::DoNotOptimize(req.numOfMaps());
    }
    bench::setEntities(state, 4.0 * n);
}

void BM_CoreCloneDerived(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The loop clones from a private copy, not from the cached request.
    KPVolSnapInfo source(request(n));
    for (auto _ : state) {
        KPVolSnapInfo target;
        source.clone(target, 0, 9, 0);
        benchmark::DoNotOptimize(target.numOfMaps());
    }
    bench::setEntities(state, 4.0 * n);
}

// Only sizes 1k and 10k are registered for this workload.
void BM_CoreDeleteVolumesOneByOne(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const KPVolSnapInfo& source = request(n);
    std::vector<int> ids;
    // The ids are collected before timing starts, so the loop times only the deletes.
    for (auto it = source.volumeListBegin(); it != source.volumeListEnd(); ++it) ids.push_back(it->getVolumeId());
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<KPVolSnapInfo> req(new KPVolSnapInfo(source));
        state.ResumeTiming();
        // Volumes are deleted in list order, one call each.
        for (int id : ids) req->deleteVolume(id);
        benchmark::DoNotOptimize(req->numOfMaps());
        state.PauseTiming();
        req.reset();
        state.ResumeTiming();
    }
    bench::setEntities(state, 3.0 * n);  // each delete removes a volume, its metadata and its map entry
}

void BM_CoreIsDataValidForDB(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    KPVolSnapInfo req(request(n));
    // The request is checked once before timing. After SkipWithError the timing loop does not run,
    // and the run is reported as an error.
    if (!req.isDataValidForDB()) state.SkipWithError("the benchmark request is not valid");
    for (auto _ : state) benchmark::DoNotOptimize(req.isDataValidForDB());
    bench::setEntities(state, 4.0 * n);
}

void BM_CoreCloneSource(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const KPVolSnapInfo& source = request(n);
    for (auto _ : state) {
        KPVolSnapInfo target;
        target.clone(source);
        benchmark::DoNotOptimize(target.numOfMaps());
    }
    bench::setEntities(state, 4.0 * n);
}

void BM_CoreDump(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const KPVolSnapInfo& req = request(n);
    for (auto _ : state) {
        std::string text;
        req.dump(text, false);
        benchmark::DoNotOptimize(text.data());
    }
    bench::setEntities(state, 4.0 * n);
}

// The request's entities in their wire structures.
struct WireForm {
    // The vectors are sized once and reused in every iteration. fill writes by index, so their
    // sizes must match the request's counts.
    std::vector<KPVolumeXdr> volumes;
    std::vector<KPSnapXdr> snaps;
    std::vector<KPMetaDataXdr> metaData;
    std::vector<KPMapXdr> maps;

    // The sizes come from the same request that fill is later given; a different request could
    // index past the ends.
    explicit WireForm(const KPVolSnapInfo& req)
        : volumes(req.numOfVolumes()), snaps(req.numOfSnaps()), metaData(req.numOfMetaData()), maps(req.numOfMaps()) {}
    void fill(const KPVolSnapInfo& req) {
        // The index is reset before each list, since each list fills its own vector from 0.
        std::size_t i = 0;
        for (auto it = req.volumeListBegin(); it != req.volumeListEnd(); ++it) SnapMsgXformer::wrapper2xdr(*it, volumes[i++]);
        i = 0;
        for (auto it = req.snapListBegin(); it != req.snapListEnd(); ++it) SnapMsgXformer::wrapper2xdr(*it, snaps[i++]);
        i = 0;
        for (auto it = req.metaDataListBegin(); it != req.metaDataListEnd(); ++it)
            SnapMsgXformer::wrapper2xdr(*it, metaData[i++]);
        i = 0;
        for (auto it = req.mapListBegin(); it != req.mapListEnd(); ++it) SnapMsgXformer::wrapper2xdr(*it, maps[i++]);
    }
    // In these workloads each fill is followed by exactly one release before the next fill.
    void release() {
        for (auto& x : volumes) SnapMsgXformer::releaseKPVolumeXdr(x);
        for (auto& x : snaps) SnapMsgXformer::releaseKPSnapXdr(x);
        for (auto& x : metaData) SnapMsgXformer::releaseKPMetaDataXdr(x);
        for (auto& x : maps) SnapMsgXformer::releaseKPMapXdr(x);
    }
};

// New entities read from the wire structures, as a receiver builds them.
struct Entities {
    std::vector<KPVolumeInfo> volumes;
    std::vector<KPSnapInfo> snaps;
    std::vector<KPMetaDataInfo> metaData;
    std::vector<KPMapInfo> maps;

    // The vectors are default-constructed to the wire's sizes, then each element is overwritten
    // from the structure at the same index.
    explicit Entities(const WireForm& wire)
        : volumes(wire.volumes.size()), snaps(wire.snaps.size()), metaData(wire.metaData.size()), maps(wire.maps.size()) {
        for (std::size_t i = 0; i < volumes.size(); ++i) SnapMsgXformer::xdr2wrapper(wire.volumes[i], volumes[i]);
        for (std::size_t i = 0; i < snaps.size(); ++i) SnapMsgXformer::xdr2wrapper(wire.snaps[i], snaps[i]);
        for (std::size_t i = 0; i < metaData.size(); ++i) SnapMsgXformer::xdr2wrapper(wire.metaData[i], metaData[i]);
        for (std::size_t i = 0; i < maps.size(); ++i) SnapMsgXformer::xdr2wrapper(wire.maps[i], maps[i]);
    }
};

void BM_CoreToWire(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const KPVolSnapInfo& req = request(n);
    // The wire vectors are allocated outside the loop, so only conversion and release are timed.
    WireForm wire(req);
    for (auto _ : state) {
        wire.fill(req);
        wire.release();
    }
    bench::setEntities(state, 4.0 * n);
}

void BM_CoreFromWire(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const KPVolSnapInfo& req = request(n);
    // The structures are filled once before timing and released after the loop, so only the read
    // back is timed.
    WireForm wire(req);
    wire.fill(req);
    for (auto _ : state) {
        const Entities back(wire);
        benchmark::DoNotOptimize(back.maps.data());
    }
    wire.release();
    bench::setEntities(state, 4.0 * n);
}

// The request to its entities' wire structures and back to new entities,
// the structures released: both directions as one peer and the other see it.
void BM_CoreWireRoundTrip(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const KPVolSnapInfo& req = request(n);
    // Here one iteration times fill, the read back and release together.
    WireForm wire(req);
    for (auto _ : state) {
        wire.fill(req);
        const Entities back(wire);
        benchmark::DoNotOptimize(back.maps.data());
        wire.release();
    }
    bench::setEntities(state, 4.0 * n);
}

// Merging a request into one that holds every other entity of it: half of
// the source's entities are added, half are found present.
void BM_CoreMergeFrom(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const KPVolSnapInfo& source = request(n);
    // Volumes are not copied into half; only snapshots, metadata and map entries are.
    // addEveryOther takes the first, third and so on, so at n = 1000 half holds 500 of each.
    KPVolSnapInfo half;
    bench::addEveryOther(source.snapListBegin(), source.snapListEnd(), [&](const KPSnapInfo& e) { half.addSnap(e, false); });
    bench::addEveryOther(source.metaDataListBegin(), source.metaDataListEnd(),
                         [&](const KPMetaDataInfo& e) { half.addMetaData(e, false); });
    bench::addEveryOther(source.mapListBegin(), source.mapListEnd(), [&](const KPMapInfo& e) { half.addMap(e, false); });
    // A fresh copy of half is merged each iteration, so every iteration finds the same half
    // present.
    bench::runMergeFrom(state, half, source);
    bench::setEntities(state, 3.0 * n);  // snapshots, metadata entries and map entries of the source
}

void BM_Memcpy_CoreRequest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The copy moves the request's wire bytes and is divided by 4 * n entities, like the core
    // workloads, so the summary can compare ns per entity directly.
    bench::runMemcpy(state, wireBytes(request(n)), 4.0 * n);
}

}  // namespace

BENCHMARK(BM_CoreAssemble)->Apply(bench::requestSizes);
BENCHMARK(BM_CoreCloneDerived)->Apply(bench::requestSizes);
// Its loop makes a full copy per iteration and deletes one volume at a time, so 100k is not
// registered.
BENCHMARK(BM_CoreDeleteVolumesOneByOne)->Apply(bench::smallRequestSizes);
BENCHMARK(BM_CoreIsDataValidForDB)->Apply(bench::requestSizes);
BENCHMARK(BM_CoreCloneSource)->Apply(bench::requestSizes);
BENCHMARK(BM_CoreDump)->Apply(bench::requestSizes);
BENCHMARK(BM_CoreToWire)->Apply(bench::requestSizes);
BENCHMARK(BM_CoreFromWire)->Apply(bench::requestSizes);
BENCHMARK(BM_CoreWireRoundTrip)->Apply(bench::requestSizes);
BENCHMARK(BM_CoreMergeFrom)->Apply(bench::requestSizes);
BENCHMARK(BM_Memcpy_CoreRequest)->Apply(bench::requestSizes);
