/*
 * Provides shared helpers for the container tests. Builders return a fresh entity with its id set
 * and, for metadata and map entries, their references, so a test can adjust the value before
 * adding it. Readers turn the container's lists into plain id vectors or comparable metadata rows.
 * Two subclasses expose the container's protected record pointer, so tests can read or seed fields
 * that have no accessor.
 */
#ifndef SNAPMODEL_TESTS_SM_CONTAINER_CORE_FIXTURE_H
#define SNAPMODEL_TESTS_SM_CONTAINER_CORE_FIXTURE_H

// Builders and readers for the tests of the SM request container's record,
// wire form, header, lists, look-ups, validation and copies.

#include <ostream>
#include <string>
#include <vector>

#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace smtest {

// ---------------------------------------------------------------------------
// Entity builders
// ---------------------------------------------------------------------------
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

// Arguments run id, RefType, RefId, then type. Type defaults to 7 and text to empty, which is what
// most tests that ignore those fields rely on.
inline SMMetaDataInfo metaData(int id, int refType, int refId, int type = 7, const std::string& text = "") {
    SMMetaDataInfo m;
    m.setMetaDataId(id);
    m.setRefType(refType);
    m.setRefId(refId);
    m.setMetaDataType(type);
    m.setMetaData(text);
    return m;
}

// The same entry with the type first, as the carried-value tables read.
inline SMMetaDataInfo md(int id, int type, int refType, int refId, const std::string& text = "", int mode = 0) {
    // Delegates to metaData and then casts the plain int mode to the DbOpMode enum. For example,
    // md(-7, 1, 4, 0) gives id -7, type 1, RefType 4, RefId 0 and mode 0.
    SMMetaDataInfo m = metaData(id, refType, refId, type, text);
    m.setDbOpMode(static_cast<MMSMDbOpMode>(mode));
    return m;
}

// A map entry with no metadata id argument carries metadata id 0.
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

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------
template <class It, class IdOf>
std::vector<int> ids(It begin, It end, IdOf idOf) {
    // Walks any iterator range in order and applies idOf to each element, so the result keeps list
    // order and an empty range gives an empty vector.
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

// The metadata list as (id, type, RefType, RefId, text, DbOpMode) rows.
struct MdRow {
    // Fields follow md's argument order, so an expected row can be written exactly as the md call
    // that built it.
    int id;
    int type;
    int refType;
    int refId;
    std::string text;
    int mode;
    // Compares all six fields, which lets gtest use EXPECT_EQ on whole vectors of rows.
    bool operator==(const MdRow& o) const {
        return id == o.id && type == o.type && refType == o.refType && refId == o.refId && text == o.text &&
               mode == o.mode;
    }
};

// Lets gtest print a differing row as {id,type,refType,refId,"text",mode} instead of raw bytes.
inline std::ostream& operator<<(std::ostream& os, const MdRow& r) {
    return os << "{" << r.id << "," << r.type << "," << r.refType << "," << r.refId << ",\"" << r.text << "\","
              << r.mode << "}";
}

inline std::vector<MdRow> rows(const SMVolSnapInfo& c) {
    // Yields one row per metadata entry, in list order.
    std::vector<MdRow> out;
    for (auto it = c.metaDataListBegin(); it != c.metaDataListEnd(); ++it)
        out.push_back({it->getMetaDataId(), it->getMetaDataType(), it->getRefType(), it->getRefId(),
                       it->getMetaData(), it->getDbOpMode()});
    return out;
}

// ---------------------------------------------------------------------------
// The record, for what has no accessor (counters, extended fields, flags)
// ---------------------------------------------------------------------------
// A container whose record the tests may read and prepare directly.
class Request : public SMVolSnapInfo {
public:
    Request() = default;
    // Both wire-form constructors only forward to the base, so a Request built from a wire struct
    // decodes exactly as a plain container would.
    explicit Request(const MM_SMVolSnapInfo& w) : SMVolSnapInfo(w) {}
    explicit Request(const MM_SMVolSnapInfo2& w) : SMVolSnapInfo(w) {}
    using SMVolSnapInfo::operator=;
    // Returns the record behind the protected pointer. The reference is only usable while this
    // container is alive.
    SMVolSnapInfoDS& ds() { return *m_pSMVolSnapInfoDS; }
};

// The record of any container, reached through the protected member without
// a cast.
class Peek : public SMVolSnapInfo {
public:
    // The member pointer formed inside the derived class may be applied to any SMVolSnapInfo, so
    // the record of a plain container can be reached without casting it to Request.
    static SMVolSnapInfoDS& ds(SMVolSnapInfo& c) { return *(c.*(&Peek::m_pSMVolSnapInfoDS)); }
};

inline std::vector<int> counters(SMVolSnapInfo& c) {
    const SMVolSnapInfoDS& d = Peek::ds(c);
    // Order is volume, snapshot, metadata, then map counter.
    return {d.volCounter, d.snapCounter, d.metaDataCounter, d.volSnapMapCounter};
}

}  // namespace smtest

#endif
