#ifndef SNAPMODEL_TESTS_SM_CONTAINER_DERIVE_FIXTURE_H
#define SNAPMODEL_TESTS_SM_CONTAINER_DERIVE_FIXTURE_H

// Builders and readers for the tests of dumps, packing, overrides and the
// derived requests of the SM request container.

#include <cstdint>
#include <string>
#include <vector>

#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace derivetest {

inline SMVolumeInfo vol(int id, int64_t flags = 0) {
    SMVolumeInfo v;
    v.setSMVolumeId(id);
    v.setVolumeFlagsEx(flags);
    return v;
}

inline SMSnapInfo snap(int id, int64_t flags = 0, int host = 0) {
    SMSnapInfo s;
    s.setSMSnapId(id);
    s.setSnapFlagsEx(flags);
    s.setControlHostId(host);
    return s;
}

inline SMMetaDataInfo md(int id, int refType, int refId, int type, const std::string& text = "",
                         int dbOpMode = 0) {
    SMMetaDataInfo m;
    m.setMetaDataId(id);
    m.setRefType(refType);
    m.setRefId(refId);
    m.setMetaDataType(type);
    m.setMetaData(text);
    m.setDbOpMode(static_cast<MMSMDbOpMode>(dbOpMode));
    return m;
}

inline SMVolSnapMapInfo vsmap(int id, int volumeId, int snapId, int metaDataId = 0) {
    SMVolSnapMapInfo m;
    m.setSMVolSnapMapId(id);
    m.setSMVolumeId(volumeId);
    m.setSMSnapId(snapId);
    m.setMetaDataId(metaDataId);
    return m;
}

inline SMControlHostInfo host(int id) {
    SMControlHostInfo h;
    h.setControlHostId(id);
    return h;
}

inline SMSnapShotEngineInfo engine(int id) {
    SMSnapShotEngineInfo e;
    e.setSnapShotEngineId(id);
    return e;
}

// Lists copied out of a container, for whole-list comparisons.
inline std::vector<SMVolumeInfo> volumes(const SMVolSnapInfo& c) {
    return std::vector<SMVolumeInfo>(c.volumeListBegin(), c.volumeListEnd());
}
inline std::vector<SMSnapInfo> snaps(const SMVolSnapInfo& c) {
    return std::vector<SMSnapInfo>(c.snapListBegin(), c.snapListEnd());
}
inline std::vector<SMMetaDataInfo> metas(const SMVolSnapInfo& c) {
    return std::vector<SMMetaDataInfo>(c.metaDataListBegin(), c.metaDataListEnd());
}
inline std::vector<SMVolSnapMapInfo> maps(const SMVolSnapInfo& c) {
    return std::vector<SMVolSnapMapInfo>(c.volSnapMapListBegin(), c.volSnapMapListEnd());
}
inline std::vector<int> hostIds(const SMVolSnapInfo& c) {
    std::vector<int> out;
    for (auto it = c.controlHostListBegin(); it != c.controlHostListEnd(); ++it)
        out.push_back(it->getControlHostId());
    return out;
}
inline std::vector<int> engineIds(const SMVolSnapInfo& c) {
    std::vector<int> out;
    for (auto it = c.snapEngineListBegin(); it != c.snapEngineListEnd(); ++it)
        out.push_back(it->getSnapShotEngineId());
    return out;
}

template <class List, class Get>
std::vector<int> column(const List& list, Get get) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(get(e));
    return out;
}

inline std::vector<int> volumeIds(const SMVolSnapInfo& c) {
    return column(volumes(c), [](const SMVolumeInfo& v) { return v.getSMVolumeId(); });
}
inline std::vector<int> snapIds(const SMVolSnapInfo& c) {
    return column(snaps(c), [](const SMSnapInfo& s) { return s.getSMSnapId(); });
}
inline std::vector<int> metaIds(const SMVolSnapInfo& c) {
    return column(metas(c), [](const SMMetaDataInfo& m) { return m.getMetaDataId(); });
}
inline std::vector<int> mapIds(const SMVolSnapInfo& c) {
    return column(maps(c), [](const SMVolSnapMapInfo& m) { return m.getSMVolSnapMapId(); });
}

// The whole text of a request's dump.
inline std::string dumpOf(const SMVolSnapInfo& c) {
    std::string text;
    c.dump(text);
    return text;
}

}  // namespace derivetest

#endif
