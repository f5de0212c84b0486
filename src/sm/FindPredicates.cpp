// The find predicates' call operators over the SM entity objects.

#include "snapmodel/volsnap/FindPredicates.h"

#include "snapmodel/sm/SMMetaDataInfo.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SMVolSnapMapInfo.h"

bool findSnapId::operator()(SMSnapInfo& snap) const { return snap.getSMSnapId() == m_id; }

bool findMetaDataId::operator()(SMMetaDataInfo& md) const { return md.getMetaDataId() == m_id; }

bool findMapId::operator()(SMVolSnapMapInfo& map) const { return map.getSMVolSnapMapId() == m_id; }
