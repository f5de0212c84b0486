// The find and ordering predicates' call operators over the SM entity objects.

#include "snapmodel/volsnap/FindPredicates.h"

#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"
#include "snapmodel/sm/SMVolumeInfo.h"

// Each of these five predicates compares one entity's id getter against the stored m_id with ==;
// they take non-const references, so a const entity cannot be passed to them.
bool findSnapId::operator()(SMSnapInfo& snap) const { return snap.getSMSnapId() == m_id; }

bool findMetaDataId::operator()(SMMetaDataInfo& md) const { return md.getMetaDataId() == m_id; }

bool findMapId::operator()(SMVolSnapMapInfo& map) const { return map.getSMVolSnapMapId() == m_id; }

bool findVolumeId::operator()(SMVolumeInfo& volume) const { return volume.getSMVolumeId() == m_id; }

bool findControlHostId::operator()(SMControlHostInfo& host) const { return host.getControlHostId() == m_id; }

// A match needs all three values equal; && stops at the first comparison that fails.
bool findMetaDataByTypeRefIdRefType::operator()(const SMMetaDataInfo& md) const {
    return md.getRefType() == m_refType && md.getRefId() == m_refId && md.getMetaDataType() == m_type;
}

// The non-const overload forwards to the const one, so both forms keep the same matching rule.
bool findMetaDataByTypeRefIdRefType::operator()(SMMetaDataInfo& md) const {
    return (*this)(static_cast<const SMMetaDataInfo&>(md));
}

// These orderings sort ascending by id; two entities with equal ids compare equivalent, neither
// being less than the other.
bool lessForSMVolumeInfo::operator()(const SMVolumeInfo& a, const SMVolumeInfo& b) const {
    return a.getSMVolumeId() < b.getSMVolumeId();
}

bool lessForSMSnapInfo::operator()(const SMSnapInfo& a, const SMSnapInfo& b) const {
    return a.getSMSnapId() < b.getSMSnapId();
}

bool lessForSMMetaDataInfo::operator()(const SMMetaDataInfo& a, const SMMetaDataInfo& b) const {
    return a.getMetaDataId() < b.getMetaDataId();
}

bool lessForSMVolSnapMapInfo::operator()(const SMVolSnapMapInfo& a, const SMVolSnapMapInfo& b) const {
    return a.getSMVolSnapMapId() < b.getSMVolSnapMapId();
}
