/*
 * Builders for container tests, which set only an entity's id and, for metadata and map entries,
 * the ids it refers to. The ids helpers read a list's ids in list order for comparison with
 * expected vectors. Peek gives tests access to the container's protected record, so the four
 * per-list counters can be read where no accessor exists.
 */
#ifndef SNAPMODEL_TESTS_SM_CONTAINER_LISTS_FIXTURE_H
#define SNAPMODEL_TESTS_SM_CONTAINER_LISTS_FIXTURE_H

// Small builders for SM request container tests.

#include <string>

#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace smtest {

inline SMVolumeInfo volume(int id) {
    SMVolumeInfo v;
    v.setSMVolumeId(id);
    return v;
}

inline SMSnapInfo snap(int id) {
    SMSnapInfo s;
    s.setSMSnapId(id);
    return s;
}

// refType and refId name the owning entity. The metadata type defaults to 7 and the text to empty.
inline SMMetaDataInfo metaData(int id, int refType, int refId, int type = 7, const std::string& text = "") {
    SMMetaDataInfo m;
    m.setMetaDataId(id);
    m.setRefType(refType);
    m.setRefId(refId);
    m.setMetaDataType(type);
    m.setMetaData(text);
    return m;
}

// The metadata id defaults to 0, so a map entry built without one does not refer to any metadata
// id that a test deletes.
inline SMVolSnapMapInfo map(int id, int volumeId, int snapId, int metaDataId = 0) {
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

// This works with both mutable and const iterators. idOf picks the id out of each element.
template <class It, class IdOf>
std::vector<int> ids(It begin, It end, IdOf idOf) {
    std::vector<int> out;
    for (; begin != end; ++begin) out.push_back(idOf(*begin));
    return out;
}

inline std::vector<int> volumeIds(const SMVolSnapInfo& c) {
    return ids(c.volumeListBegin(), c.volumeListEnd(), [](const SMVolumeInfo& v) { return v.getSMVolumeId(); });
}
inline std::vector<int> snapIds(const SMVolSnapInfo& c) {
    return ids(c.snapListBegin(), c.snapListEnd(), [](const SMSnapInfo& s) { return s.getSMSnapId(); });
}
inline std::vector<int> metaDataIds(const SMVolSnapInfo& c) {
    return ids(c.metaDataListBegin(), c.metaDataListEnd(),
               [](const SMMetaDataInfo& m) { return m.getMetaDataId(); });
}
inline std::vector<int> mapIds(const SMVolSnapInfo& c) {
    return ids(c.volSnapMapListBegin(), c.volSnapMapListEnd(),
               [](const SMVolSnapMapInfo& m) { return m.getSMVolSnapMapId(); });
}

// The record of a container, for what has no accessor (counters, extended
// fields): reached through the protected member, without a cast.
class Peek : public SMVolSnapInfo {
public:
    // &Peek::m_pSMVolSnapInfoDS names the inherited protected member from inside a derived class,
    // which access rules allow. Because the member is declared in the base, the pointer's type is
    // a pointer to a member of SMVolSnapInfo, so .* can apply it to any SMVolSnapInfo.
    static SMVolSnapInfoDS& ds(SMVolSnapInfo& c) { return *(c.*(&Peek::m_pSMVolSnapInfoDS)); }
};

// The order is volumes, snapshots, metadata, then map entries.
inline std::vector<int> counters(SMVolSnapInfo& c) {
    const SMVolSnapInfoDS& d = Peek::ds(c);
    return {d.volCounter, d.snapCounter, d.metaDataCounter, d.volSnapMapCounter};
}

}  // namespace smtest

#endif
