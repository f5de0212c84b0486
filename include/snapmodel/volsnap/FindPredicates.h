#ifndef SNAPMODEL_VOLSNAP_FINDPREDICATES_H
#define SNAPMODEL_VOLSNAP_FINDPREDICATES_H

// Find and ordering predicates over the entities of the request containers.
//
// These are small function objects defined inline here, so callers compile
// them in; they are not exported.  Each find predicate holds one id and tells
// whether an entity carries it.  The call operators for the core entities
// (KPSnapInfo, KPMetaDataInfo, KPMapInfo) are defined below.  The operators
// for the SM entity objects are declared here against forward declarations,
// so this header needs nothing of the SM interface, and are defined (and
// exported) with the SM entity objects.

#include <cstdint>

#include "snapmodel/core/KPMapInfo.h"
#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "snapmodel/platform/export.h"

class SMVolumeInfo;
class SMSnapInfo;
class SMMetaDataInfo;
class SMVolSnapMapInfo;
class SMControlHostInfo;

class findSnapId {
public:
    explicit findSnapId(std::int32_t id) : m_id(id) {}

    bool operator()(KPSnapInfo& snap) const { return snap.getSnapId() == m_id; }
    SNAPMODEL_API bool operator()(SMSnapInfo& snap) const;

private:
    std::int32_t m_id;
};

class findMetaDataId {
public:
    explicit findMetaDataId(std::int32_t id) : m_id(id) {}

    bool operator()(KPMetaDataInfo& md) const { return md.getMetaDataId() == m_id; }
    SNAPMODEL_API bool operator()(SMMetaDataInfo& md) const;

private:
    std::int32_t m_id;
};

class findMapId {
public:
    explicit findMapId(std::int32_t id) : m_id(id) {}

    bool operator()(KPMapInfo& map) const { return map.getMapId() == m_id; }
    SNAPMODEL_API bool operator()(SMVolSnapMapInfo& map) const;

private:
    std::int32_t m_id;
};

// SM volumes by SMVolumeId.
class findVolumeId {
public:
    explicit findVolumeId(std::int32_t id) : m_id(id) {}

    SNAPMODEL_API bool operator()(SMVolumeInfo& volume) const;

private:
    std::int32_t m_id;
};

// SM control hosts by ControlHostId.
class findControlHostId {
public:
    explicit findControlHostId(std::int32_t id) : m_id(id) {}

    SNAPMODEL_API bool operator()(SMControlHostInfo& host) const;

private:
    std::int32_t m_id;
};

// SM metadata entries by what they describe: RefType, RefId and type.
class findMetaDataByTypeRefIdRefType {
public:
    findMetaDataByTypeRefIdRefType(std::int32_t refId, std::int32_t refType, std::int32_t type)
        : m_refId(refId), m_refType(refType), m_type(type) {}

    SNAPMODEL_API bool operator()(SMMetaDataInfo& md) const;
    SNAPMODEL_API bool operator()(const SMMetaDataInfo& md) const;

private:
    std::int32_t m_refId;
    std::int32_t m_refType;
    std::int32_t m_type;
};

// Orderings by id (signed comparison), used to find the most negative id of a
// list when a temporary id is handed out.
class lessForKPVolumeInfo {
public:
    bool operator()(const KPVolumeInfo& a, const KPVolumeInfo& b) const {
        return a.getVolumeId() < b.getVolumeId();
    }
};

class lessForKPSnapInfo {
public:
    bool operator()(const KPSnapInfo& a, const KPSnapInfo& b) const {
        return a.getSnapId() < b.getSnapId();
    }
};

class lessForKPMetaDataInfo {
public:
    bool operator()(const KPMetaDataInfo& a, const KPMetaDataInfo& b) const {
        return a.getMetaDataId() < b.getMetaDataId();
    }
};

class lessForKPMapInfo {
public:
    bool operator()(const KPMapInfo& a, const KPMapInfo& b) const {
        return a.getMapId() < b.getMapId();
    }
};

// The same orderings over the SM entity objects.
class lessForSMVolumeInfo {
public:
    SNAPMODEL_API bool operator()(const SMVolumeInfo& a, const SMVolumeInfo& b) const;
};

class lessForSMSnapInfo {
public:
    SNAPMODEL_API bool operator()(const SMSnapInfo& a, const SMSnapInfo& b) const;
};

class lessForSMMetaDataInfo {
public:
    SNAPMODEL_API bool operator()(const SMMetaDataInfo& a, const SMMetaDataInfo& b) const;
};

class lessForSMVolSnapMapInfo {
public:
    SNAPMODEL_API bool operator()(const SMVolSnapMapInfo& a, const SMVolSnapMapInfo& b) const;
};

#endif
