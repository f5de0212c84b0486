#ifndef SNAPMODEL_TESTS_SM_CONTAINER_DERIVE_FIXTURE_H
#define SNAPMODEL_TESTS_SM_CONTAINER_DERIVE_FIXTURE_H

// Builders and readers for the tests of dumps, packing, overrides and the
// derived requests of the SM request container.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace derivetest {

// A container whose record the tests reach, for the values that have no
// accessor of their own.
using Probe = smtest::Request;

// The container-wide builders, with the arguments these tests give most.
inline SMVolumeInfo vol(int id, int64_t flags = 0) {
    SMVolumeInfo v = smtest::volume(id);
    v.setVolumeFlagsEx(flags);
    return v;
}

inline SMSnapInfo snap(int id, int64_t flags = 0, int host = 0) {
    SMSnapInfo s = smtest::snap(id);
    s.setSnapFlagsEx(flags);
    s.setControlHostId(host);
    return s;
}

// The reference first, then the type.
inline SMMetaDataInfo md(int id, int refType, int refId, int type, const std::string& text = "",
                         int dbOpMode = 0) {
    return smtest::md(id, type, refType, refId, text, dbOpMode);
}

inline SMVolSnapMapInfo vsmap(int id, int volumeId, int snapId, int metaDataId = 0) {
    return smtest::map(id, volumeId, snapId, metaDataId);
}

using smtest::engine;
using smtest::host;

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

using smtest::mapIds;
using smtest::snapIds;
using smtest::volumeIds;
inline std::vector<int> metaIds(const SMVolSnapInfo& c) { return smtest::metaDataIds(c); }

// The metadata list as rows (id, type, RefType, RefId, text, DbOpMode) and
// the map list as rows, for whole-list comparisons.
using smtest::MdRow;
inline std::vector<MdRow> metaRows(const SMVolSnapInfo& c) { return smtest::rows(c); }

struct MapRow {
    int id, volumeId, snapId, metaDataId, mode;
    bool operator==(const MapRow& o) const {
        return id == o.id && volumeId == o.volumeId && snapId == o.snapId && metaDataId == o.metaDataId &&
               mode == o.mode;
    }
};
inline std::ostream& operator<<(std::ostream& os, const MapRow& r) {
    return os << "{id " << r.id << ", volume " << r.volumeId << ", snap " << r.snapId << ", metadata "
              << r.metaDataId << ", mode " << r.mode << "}";
}
inline std::vector<MapRow> mapRows(const SMVolSnapInfo& c) {
    std::vector<MapRow> out;
    for (const SMVolSnapMapInfo& m : maps(c))
        out.push_back({m.getSMVolSnapMapId(), m.getSMVolumeId(), m.getSMSnapId(), m.getMetaDataId(),
                       m.getDbOpMode()});
    return out;
}

// The whole text of a request's dump.
inline std::string dumpOf(const SMVolSnapInfo& c) {
    std::string text;
    c.dump(text);
    return text;
}

}  // namespace derivetest

#endif
