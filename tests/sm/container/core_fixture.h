#ifndef SNAPMODEL_TESTS_SM_CONTAINER_CORE_FIXTURE_H
#define SNAPMODEL_TESTS_SM_CONTAINER_CORE_FIXTURE_H

// Builders and readers for the tests of the SM request container's record,
// wire form, header and metadata-id copy.

#include <ostream>
#include <string>
#include <vector>

#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace coretest {

// A container whose record the tests may read and prepare directly.
class Request : public SMVolSnapInfo {
public:
    Request() = default;
    explicit Request(const MM_SMVolSnapInfo& w) : SMVolSnapInfo(w) {}
    explicit Request(const MM_SMVolSnapInfo2& w) : SMVolSnapInfo(w) {}
    using SMVolSnapInfo::operator=;
    SMVolSnapInfoDS& ds() { return *m_pSMVolSnapInfoDS; }
};

inline SMVolumeInfo vol(int id) {
    SMVolumeInfo v;
    v.setSMVolumeId(id);
    return v;
}

inline SMSnapInfo snap(int id) {
    SMSnapInfo s;
    s.setSMSnapId(id);
    return s;
}

inline SMMetaDataInfo md(int id, int type, int refType, int refId, const std::string& text = "", int mode = 0) {
    SMMetaDataInfo m;
    m.setMetaDataId(id);
    m.setMetaDataType(type);
    m.setRefType(refType);
    m.setRefId(refId);
    m.setMetaData(text);
    m.setDbOpMode(static_cast<MMSMDbOpMode>(mode));
    return m;
}

inline SMVolSnapMapInfo mapEntry(int id, int volumeId, int snapId, int metaDataId = 0) {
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

// The metadata list as (id, type, RefType, RefId, text, DbOpMode) rows.
struct MdRow {
    int id;
    int type;
    int refType;
    int refId;
    std::string text;
    int mode;
    bool operator==(const MdRow& o) const {
        return id == o.id && type == o.type && refType == o.refType && refId == o.refId && text == o.text &&
               mode == o.mode;
    }
};

inline std::ostream& operator<<(std::ostream& os, const MdRow& r) {
    return os << "{" << r.id << "," << r.type << "," << r.refType << "," << r.refId << ",\"" << r.text << "\","
              << r.mode << "}";
}

inline std::vector<MdRow> rows(SMVolSnapInfo& c) {
    std::vector<SMMetaDataInfo> list;
    c.getMetaDataList(list);
    std::vector<MdRow> out;
    for (const SMMetaDataInfo& m : list)
        out.push_back({m.getMetaDataId(), m.getMetaDataType(), m.getRefType(), m.getRefId(), m.getMetaData(),
                       m.getDbOpMode()});
    return out;
}

inline std::vector<int> volumeIds(SMVolSnapInfo& c) {
    std::vector<SMVolumeInfo> list;
    c.getVolumeList(list);
    std::vector<int> out;
    for (const SMVolumeInfo& v : list) out.push_back(v.getSMVolumeId());
    return out;
}

inline std::vector<int> snapIds(SMVolSnapInfo& c) {
    std::vector<SMSnapInfo> list;
    c.getSnapList(list);
    std::vector<int> out;
    for (const SMSnapInfo& s : list) out.push_back(s.getSMSnapId());
    return out;
}

inline std::vector<int> metaIds(SMVolSnapInfo& c) {
    std::vector<int> out;
    for (const MdRow& r : rows(c)) out.push_back(r.id);
    return out;
}

inline std::vector<int> mapIds(SMVolSnapInfo& c) {
    std::vector<SMVolSnapMapInfo> list;
    c.getVolSnapMapList(list);
    std::vector<int> out;
    for (const SMVolSnapMapInfo& m : list) out.push_back(m.getSMVolSnapMapId());
    return out;
}

}  // namespace coretest

#endif
