/*
 * Builds volume, snapshot, metadata, map, array and engine entries with their id fields set, and a
 * complete request container that holds all of them. The readers copy each list out through the
 * container's get*List methods and keep one id per entry, so tests compare plain vectors of int.
 * counters parses the four id counters from the first line of the titled dump. LogCapture adds to
 * the shared capture by switching the "SnapDebug" level off when it is destroyed.
 */
#ifndef SNAPMODEL_TESTS_VOLSNAP_VOLSNAPFIXTURES_H
#define SNAPMODEL_TESTS_VOLSNAP_VOLSNAPFIXTURES_H

// Builders for the request-container tests.

#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"

namespace volsnaptest {

// All bits set. The clone tests use it as a DbOpMode and check where it survives a clone and where
// it is replaced.
const unsigned int kTransient = 0xFFFFFFFFu;

inline KPVolumeInfo volume(int id) {
    KPVolumeInfo v;
    v.setVolumeId(id);
    return v;
}

// A volume that passes every check before a database write.
inline KPVolumeInfo validVolume(int id) {
    KPVolumeInfo v = volume(id);
    v.setSourceClientId(2);
    v.setVornelId(3);
    v.setJobId(100);
    v.setArchFileId(200);
    v.setAppTypeId(33);
    v.setSourcePath("/data");
    v.setSourceGUID("guid-1");
    return v;
}

inline KPSnapInfo snap(int id) {
    KPSnapInfo s;
    s.setSnapId(id);
    return s;
}

inline KPSnapInfo validSnap(int id) {
    KPSnapInfo s = snap(id);
    s.setEngineId(7);
    s.setSnapSourceDevice("/dev/sda");
    return s;
}

// The clone tests pair reference kinds with ids like this: 1 with a volume, 2 with a snapshot, 3
// with a map entry, 4 with 0 for the whole request, and 5 with an array.
inline KPMetaDataInfo metaData(int id, unsigned int type, unsigned int refType, int refId) {
    KPMetaDataInfo m;
    m.setMetaDataId(id);
    m.setMetaDataType(type);
    m.setRefType(refType);
    m.setRefId(refId);
    return m;
}

inline KPMapInfo map(int id, int volumeId, int snapId, int metaDataId = 0) {
    KPMapInfo m;
    m.setMapId(id);
    m.setVolumeId(volumeId);
    m.setSnapId(snapId);
    m.setMetaDataId(metaDataId);
    return m;
}

inline KPArrayInfo array(int num) {
    KPArrayInfo a;
    a.setArrayNum(num);
    return a;
}

inline KPEngineInfo engine(unsigned int id, const std::string& name = std::string()) {
    KPEngineInfo e;
    e.setEngineId(id);
    e.setEngineName(name);
    return e;
}

// Keeps list order, so the tests compare order as well as membership.
template <class Entity, class Get>
std::vector<int> ids(const std::vector<Entity>& list, Get get) {
    std::vector<int> out;
    for (const Entity& e : list) out.push_back(get(e));
    return out;
}

inline std::vector<int> volumeIds(const KPVolSnapInfo& c) {
    std::vector<KPVolumeInfo> list;
    c.getVolumeList(list);
    return ids(list, [](const KPVolumeInfo& v) { return static_cast<int>(v.getVolumeId()); });
}

inline std::vector<int> snapIds(const KPVolSnapInfo& c) {
    std::vector<KPSnapInfo> list;
    c.getSnapList(list);
    return ids(list, [](const KPSnapInfo& s) { return static_cast<int>(s.getSnapId()); });
}

inline std::vector<int> metaDataIds(const KPVolSnapInfo& c) {
    std::vector<KPMetaDataInfo> list;
    c.getMetaDataList(list);
    return ids(list, [](const KPMetaDataInfo& m) { return static_cast<int>(m.getMetaDataId()); });
}

inline std::vector<int> mapIds(const KPVolSnapInfo& c) {
    std::vector<KPMapInfo> list;
    c.getMapList(list);
    return ids(list, [](const KPMapInfo& m) { return static_cast<int>(m.getMapId()); });
}

// The four id counters as the dump shows them ("VolCounter-[n] ..." etc.).
struct Counters {
    unsigned long vol, snap, meta, map;
};

// Finds "label-[" and parses the digits after it. std::stoul stops at the first non-digit, so
// "VolCounter-[3] SnapCounter-[0]" gives 3 for VolCounter. A missing label returns 99999999, which
// makes the comparison fail rather than throw.
inline unsigned long labelled(const std::string& text, const std::string& label) {
    const std::string key = label + "-[";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return 99999999;
    return std::stoul(text.substr(at + key.size()));
}

inline Counters counters(const KPVolSnapInfo& c) {
    std::string text;
    c.dump(text, true);
    // Only the first line of the titled dump is searched.
    const std::string head = text.substr(0, text.find('\n'));
    return {labelled(head, "VolCounter"), labelled(head, "SnapCounter"), labelled(head, "MetaCounter"),
            labelled(head, "MapCounter")};
}

// The shared debug-log capture; it also switches "SnapDebug" back off when
// it ends, since the titled dump tests turn it on.
struct LogCapture : snapmodel_test::LogCapture {
    ~LogCapture() { snapmodel::debuglog::setAppDebugLevel("SnapDebug", 0); }
};

// A request that passes every check: volumes 1 and 2, snapshots 10 and 20,
// one map entry per pair, metadata of several reference kinds, array 4.
inline KPVolSnapInfo validRequest() {
    // Metadata 100, 101 and 104 name volume 1, snapshot 20 and array 4, and map 1000 names
    // metadata 102.
    KPVolSnapInfo c;
    c.addVolume(validVolume(1), false);
    c.addVolume(validVolume(2), false);
    c.addSnap(validSnap(10), false);
    c.addSnap(validSnap(20), false);
    c.addArray(array(4));
    c.addMetaData(metaData(100, 9, 1, 1), false);
    c.addMetaData(metaData(101, 9, 2, 20), false);
    c.addMetaData(metaData(102, 9, 3, 0), false);
    c.addMetaData(metaData(103, 9, 4, 0), false);
    c.addMetaData(metaData(104, 9, 5, 4), false);
    c.addMetaData(metaData(105, 2, 0, 0), false);
    c.addMap(map(1000, 1, 10, 102), false);
    c.addMap(map(1001, 2, 20, 0), false);
    return c;
}

}  // namespace volsnaptest

#endif
