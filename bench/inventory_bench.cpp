// Workloads of the array inventory (SMVolSnapArrayInfo) and of the request
// that carries it (SMVolSnapInfo2): assembly through the add operations,
// the wire round trip, copies and the texts.
//
// One "unit" of an inventory is what a caller reports of one array: the
// array, one storage pool, one array volume, one LUN and one mount path.

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/aux/SMArrayInventory.h"
#include "snapmodel/sm/aux/SMVolSnapArrayInfo.h"
#include "snapmodel/sm/aux/SMVolSnapInfo2.h"
#include "snapmodel/wire/MM_SMInventory.h"
#include "snapmodel/wire/MM_SMVolSnapInfo.h"

namespace {

using bench::numbered;

// Records as an array's discovery reports them: the key fields and the
// identifying texts a real record carries.
SMArrayInfo invArray(int i, int clientId) {
    SMArrayInfoIn in;
    in.setClientId(clientId);
    in.setIsEnabled(1);
    in.setTotalSpaceMB(1 << 20);
    in.setFreeSpaceMB(1 << 19);
    in.setArrayName(numbered("array%06d.storage.example", i));
    in.setLoginName("svc-snap");
    in.setUniqueId(numbered("600a0980-0000-4000-8000-%012d", i));
    in.setSerialNumber(numbered("SN%010d", i));
    in.setProductModel("FAS8300");
    in.setGUID(numbered("{a1b2c3d4-0000-4000-8000-%012d}", i));
    return SMArrayInfo(in);
}

SMStoragePoolInfo invPool(int i, int clientId) {
    SMStoragePoolInfoIn in;
    in.setClientId(clientId);
    in.setTotalSpaceMB(1 << 18);
    in.setName(numbered("aggr%06d", i));
    in.setUniqueId(numbered("pool-0000-4000-8000-%012d", i));
    in.setGUID(numbered("{b1b2c3d4-0000-4000-8000-%012d}", i));
    return SMStoragePoolInfo(in);
}

SMArrayVolumeInfo invVolume(int i, int clientId, int poolId) {
    SMArrayVolumeInfoIn in;
    in.setClientId(clientId);
    in.setStoragePoolId(poolId);
    in.setTotalSpaceMB(1 << 16);
    in.setName(numbered("vol%06d", i));
    in.setPath(numbered("/vol/vol%06d", i));
    in.setUniqueId(numbered("vol-0000-4000-8000-%012d", i));
    in.setGUID(numbered("{c1b2c3d4-0000-4000-8000-%012d}", i));
    return SMArrayVolumeInfo(in);
}

SMLUNInfo invLun(int i, int volumeId) {
    SMLUNInfoIn in;
    in.setArrayVolumeId(volumeId);
    in.setTotalSpaceBytes(int64_t{1} << 36);
    in.setName(numbered("lun%06d", i));
    in.setPath(numbered("/vol/vol%06d/lun0", i));
    in.setUniqueId(numbered("lun-0000-4000-8000-%012d", i));
    in.setGUID(numbered("{d1b2c3d4-0000-4000-8000-%012d}", i));
    return SMLUNInfo(in);
}

SMArrayMountPathMapInfo invMountPath(int i, int volumeId, int lunId) {
    SMArrayMountPathMapInfoInt in;
    in.setArrayVolumeId(volumeId);
    in.setLunId(lunId);
    in.setMountPathId(i + 1);
    in.setMountPath(numbered("/mnt/snap/lun%06d", i));
    return SMArrayMountPathMapInfo(in);
}

// Every unit of its own: n arrays, each with one pool, volume, LUN and mount
// path, all entered with temporary ids; then, as the request side names
// them, one volume and LUN per array by name (addArrayElements).  7 records
// per unit.
template <class Target>
void addUnit(Target& inv, int i) {
    int arrayId = 0;
    inv.addArray(invArray(i, 100 + i), arrayId);
    int poolId = 0;
    inv.addStoragePool(invPool(i, 100 + i), poolId);
    int volumeId = 0;
    inv.addArrayVolume(invVolume(i, 100 + i, poolId), volumeId);
    int lunId = 0;
    inv.addLUN(invLun(i, volumeId), lunId);
    int unused = 0;
    inv.addMountPath(invMountPath(i, volumeId, lunId), unused);
}

void assembleUnique(SMVolSnapInfo2& req, int n) {
    for (int i = 0; i < n; ++i) addUnit(req, i);
    for (int i = 0; i < n; ++i) {
        int id = 0;
        req.addArrayElements(numbered("array%06d.storage.example", i), numbered("named-vol%06d", i), id,
                             numbered("named-lun%06d", i), numbered("/dev/named-lun%06d", i));
    }
}

// The shape of a real discovery: few arrays and pools reported again and
// again with each of their volumes, every volume and LUN reported twice
// (once by the host scan, once by the array scan), half of the mount paths
// shared, and the request naming each by-name volume twice.  7 records per
// unit, of which about half are found present.
void assembleRepeated(SMVolSnapInfo2& req, int n) {
    const int arrays = n / 100 > 0 ? n / 100 : 1;
    const int pools = n / 10 > 0 ? n / 10 : 1;
    for (int i = 0; i < n; ++i) {
        const int a = i % arrays;
        const int p = i % pools;
        const int v = i / 2;
        int arrayId = 0;
        req.addArray(invArray(a, 100 + a), arrayId);
        int poolId = 0;
        req.addStoragePool(invPool(p, 100 + a), poolId);
        int volumeId = 0;
        req.addArrayVolume(invVolume(v, 100 + a, poolId), volumeId);
        int lunId = 0;
        req.addLUN(invLun(v, volumeId), lunId);
        int unused = 0;
        req.addMountPath(invMountPath(v, volumeId, lunId), unused);
    }
    for (int i = 0; i < n; ++i) {
        const int v = i / 2;
        int id = 0;
        req.addArrayElements(numbered("array%06d.storage.example", v % arrays), numbered("named-vol%06d", v), id,
                             numbered("named-lun%06d", v), numbered("/dev/named-lun%06d", v));
    }
}

// An inventory of n units (5 records each), built once per size.
const SMVolSnapArrayInfo& inventory(int n) {
    static std::vector<std::pair<int, SMVolSnapArrayInfo*>> made;
    for (auto& m : made)
        if (m.first == n) return *m.second;
    SMVolSnapArrayInfo* inv = new SMVolSnapArrayInfo();
    for (int i = 0; i < n; ++i) addUnit(*inv, i);
    made.emplace_back(n, inv);
    return *inv;
}

// A request carrying that inventory (the request's own lists empty).
const SMVolSnapInfo2& request2(int n) {
    static std::vector<std::pair<int, SMVolSnapInfo2*>> made;
    for (auto& m : made)
        if (m.first == n) return *m.second;
    SMVolSnapInfo2* req = new SMVolSnapInfo2();
    for (int i = 0; i < n; ++i) addUnit(*req, i);
    made.emplace_back(n, req);
    return *req;
}

// The bytes of a filled inventory structure: the element arrays and every
// text they point to.
#define INV_BYTES_I32(F)
#define INV_BYTES_I64(F)
#define INV_BYTES_STR(F) \
    if (e.F != nullptr) bytes += std::strlen(e.F) + 1;
#define INV_BYTES_PWD(F) INV_BYTES_STR(F)
#define INV_BYTES(kind, F, xml) INV_BYTES_##kind(F)

template <class W, class F>
std::size_t listBytes(uint32_t count, const W* array, F textBytes) {
    std::size_t bytes = sizeof(W) * count;
    for (uint32_t i = 0; array != nullptr && i < count; ++i) bytes += textBytes(array[i]);
    return bytes;
}

std::size_t wireBytes(const MM_SMVolSnapArrayInfo& w) {
    std::size_t bytes = sizeof(w);
    bytes += listBytes(w.ArrayList.ArrayList_len, w.ArrayList.ArrayList_val, [](const MM_SMArrayInfo& e) {
        std::size_t bytes = 0;
        SNAPMODEL_SMARRAYINFO_FIELDS(INV_BYTES)
        return bytes;
    });
    bytes += listBytes(w.StoragePoolList.StoragePoolList_len, w.StoragePoolList.StoragePoolList_val,
                       [](const MM_SMStoragePoolInfo& e) {
                           std::size_t bytes = 0;
                           SNAPMODEL_SMSTORAGEPOOLINFO_FIELDS(INV_BYTES)
                           return bytes;
                       });
    bytes += listBytes(w.ArrayVolumeList.ArrayVolumeList_len, w.ArrayVolumeList.ArrayVolumeList_val,
                       [](const MM_SMArrayVolumeInfo& e) {
                           std::size_t bytes = 0;
                           SNAPMODEL_SMARRAYVOLUMEINFO_FIELDS(INV_BYTES)
                           return bytes;
                       });
    bytes += listBytes(w.LUNList.LUNList_len, w.LUNList.LUNList_val, [](const MM_SMLUNInfo& e) {
        std::size_t bytes = 0;
        SNAPMODEL_SMLUNINFO_FIELDS(INV_BYTES)
        return bytes;
    });
    bytes += listBytes(w.MountPathList.MountPathList_len, w.MountPathList.MountPathList_val,
                       [](const MM_SMArrayMountPathMap& e) {
                           std::size_t bytes = 0;
                           SNAPMODEL_SMARRAYMOUNTPATHMAPINFO_FIELDS(INV_BYTES)
                           return bytes;
                       });
    return bytes;
}

std::size_t inventoryWireBytes(int n) {
    MM_SMVolSnapArrayInfo wire;
    std::memset(static_cast<void*>(&wire), 0, sizeof(wire));
    inventory(n).fillXDRStruct(wire);
    const std::size_t bytes = wireBytes(wire);
    MMMsgSnapWrapper::freeXDRStruct(wire);
    return bytes;
}

void BM_InventoryAssembleUnique(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SMVolSnapInfo2 req;
        assembleUnique(req, n);
        benchmark::DoNotOptimize(&req);
    }
    bench::setEntities(state, 7.0 * n);
}

void BM_InventoryAssembleRepeated(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SMVolSnapInfo2 req;
        assembleRepeated(req, n);
        benchmark::DoNotOptimize(&req);
    }
    bench::setEntities(state, 7.0 * n);
}

// The inventory to its wire structure and back, and the structure released.
void BM_InventoryWireRoundTrip(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SMVolSnapArrayInfo inv(inventory(n));
    for (auto _ : state) {
        MM_SMVolSnapArrayInfo wire;
        std::memset(static_cast<void*>(&wire), 0, sizeof(wire));
        inv.fillXDRStruct(wire);
        SMVolSnapArrayInfo back(wire);
        benchmark::DoNotOptimize(&back);
        MMMsgSnapWrapper::freeXDRStruct(wire);
    }
    bench::setEntities(state, 5.0 * n);
}

// The same through the request's second wire form.
void BM_InventoryRequest2WireRoundTrip(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SMVolSnapInfo2 req(request2(n));
    for (auto _ : state) {
        MM_SMVolSnapInfo2 wire;
        std::memset(static_cast<void*>(&wire), 0, sizeof(wire));
        req.fillXDRStruct(wire);
        SMVolSnapInfo2 back(wire);
        benchmark::DoNotOptimize(&back);
        MMMsgSnapWrapper::freeXDRStruct(wire);
    }
    bench::setEntities(state, 5.0 * n);
}

void BM_InventoryCopy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const SMVolSnapArrayInfo& source = inventory(n);
    for (auto _ : state) {
        SMVolSnapArrayInfo copy(source);
        benchmark::DoNotOptimize(&copy);
    }
    bench::setEntities(state, 5.0 * n);
}

// Assignment over an inventory that already holds as many records.
void BM_InventoryAssign(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const SMVolSnapArrayInfo& source = inventory(n);
    SMVolSnapArrayInfo target(source);
    for (auto _ : state) {
        target = source;
        benchmark::DoNotOptimize(&target);
    }
    bench::setEntities(state, 5.0 * n);
}

void BM_InventoryRequest2Copy(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const SMVolSnapInfo2& source = request2(n);
    for (auto _ : state) {
        SMVolSnapInfo2 copy(source);
        benchmark::DoNotOptimize(&copy);
    }
    bench::setEntities(state, 5.0 * n);
}

void BM_InventoryXml(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const SMVolSnapArrayInfo& inv = inventory(n);
    for (auto _ : state) {
        std::string text;
        inv.xize(text);
        benchmark::DoNotOptimize(text.data());
    }
    bench::setEntities(state, 5.0 * n);
}

// The same into one text kept from call to call, as a caller that prints
// request after request would: beyond 32 MiB (the text of about 10,000
// units) a new text is memory fresh from the system, whose first touch
// costs more than writing the text; a kept one shows the library's own cost.
void BM_InventoryXmlIntoKeptText(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const SMVolSnapArrayInfo& inv = inventory(n);
    std::string text;
    inv.xize(text);
    for (auto _ : state) {
        inv.xize(text);
        benchmark::DoNotOptimize(text.data());
    }
    bench::setEntities(state, 5.0 * n);
}

// The request's XML: its snapshots (none here), the inventory and the header.
void BM_InventoryRequest2Xml(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SMVolSnapInfo2 req(request2(n));
    for (auto _ : state) {
        std::string text;
        req.xize(text);
        benchmark::DoNotOptimize(text.data());
    }
    bench::setEntities(state, 5.0 * n);
}

// The summary shows at most five ids of each of the five lists: 25 records
// whatever the size, so its time per record must not grow with n.
void BM_InventorySummary(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const SMVolSnapInfo2& req = request2(n);
    for (auto _ : state) {
        std::string text;
        benchmark::DoNotOptimize(req.getVolSnapInfoStr(text));
    }
    bench::setEntities(state, n < 5 ? 5.0 * n : 25.0);
}

void BM_Memcpy_InventoryRequest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench::runMemcpy(state, inventoryWireBytes(n), 5.0 * n);
}

}  // namespace

BENCHMARK(BM_InventoryAssembleUnique)->Apply(bench::requestSizes);
BENCHMARK(BM_InventoryAssembleRepeated)->Apply(bench::requestSizes);
BENCHMARK(BM_InventoryWireRoundTrip)->Apply(bench::requestSizes);
BENCHMARK(BM_InventoryRequest2WireRoundTrip)->Apply(bench::requestSizes);
BENCHMARK(BM_InventoryCopy)->Apply(bench::requestSizes);
BENCHMARK(BM_InventoryAssign)->Apply(bench::requestSizes);
BENCHMARK(BM_InventoryRequest2Copy)->Apply(bench::requestSizes);
BENCHMARK(BM_InventoryXml)->Apply(bench::requestSizes);
BENCHMARK(BM_InventoryXmlIntoKeptText)->Apply(bench::requestSizes);
BENCHMARK(BM_InventoryRequest2Xml)->Apply(bench::requestSizes);
BENCHMARK(BM_InventorySummary)->Apply(bench::requestSizes);
BENCHMARK(BM_Memcpy_InventoryRequest)->Apply(bench::requestSizes);
