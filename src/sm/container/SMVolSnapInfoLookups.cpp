// SM request container: look-ups by id (copies out of the lists, and the
// snapshots of a volume or the volumes of a snapshot through the map
// entries), the settings applied to every volume or snapshot, and the
// session handle that holds nothing.

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace {

// Copies the first element whose id (read with idOf) is id into out.
template <class Entity, class IdOf>
bool copyFirst(const std::vector<Entity>& list, int id, Entity& out, IdOf idOf) {
    auto found = std::find_if(list.begin(), list.end(), [&](const Entity& e) { return idOf(e) == id; });
    if (found == list.end()) return false;
    out = *found;
    return true;
}

// For each map entry that matches, in map order, appends every element of
// list (in list order) whose id is the one the entry names.  The elements of
// the named ids are indexed in one pass, so the cost stays linear however
// many map entries match.
template <class Entity, class Matches, class NamedId, class IdOf>
void appendLinked(const std::vector<SMVolSnapMapInfo>& maps, const std::vector<Entity>& list, Matches matches,
                  NamedId namedId, IdOf idOf, std::vector<Entity>& out) {
    std::vector<int> named;
    for (const SMVolSnapMapInfo& m : maps)
        if (matches(m)) named.push_back(namedId(m));
    if (named.empty()) return;
    if (named.size() == 1) {
        for (const Entity& e : list)
            if (idOf(e) == named.front()) out.push_back(e);
        return;
    }
    std::unordered_map<int, std::vector<std::size_t>> positions;
    positions.reserve(named.size());
    for (int id : named) positions[id];
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto it = positions.find(idOf(list[i]));
        if (it != positions.end()) it->second.push_back(i);
    }
    for (int id : named)
        for (std::size_t i : positions[id]) out.push_back(list[i]);
}

}  // namespace

// ---------------------------------------------------------------------------
// Look-ups
// ---------------------------------------------------------------------------
bool SMVolSnapInfo::GetVolumeInfoByVolumeId(int volumeId, SMVolumeInfo& out) const {
    return copyFirst(m_pSMVolSnapInfoDS->VolumeList, volumeId, out,
                     [](const SMVolumeInfo& v) { return v.getSMVolumeId(); });
}

bool SMVolSnapInfo::GetSnapInfoBySnapId(int snapId, SMSnapInfo& out) const {
    return copyFirst(m_pSMVolSnapInfoDS->SnapList, snapId, out,
                     [](const SMSnapInfo& s) { return s.getSMSnapId(); });
}

bool SMVolSnapInfo::GetEngineInfoByEngineId(int engineId, SMSnapShotEngineInfo& out) const {
    return copyFirst(m_pSMVolSnapInfoDS->SnapShotEngineList, engineId, out,
                     [](const SMSnapShotEngineInfo& e) { return e.getSnapShotEngineId(); });
}

bool SMVolSnapInfo::GetSnapInfoListByVolumeId(int volumeId, std::vector<SMSnapInfo>& out) const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    if (ds.VolumeList.empty() || ds.SnapList.empty() || ds.VolSnapMapList.empty()) return false;
    const bool known = std::any_of(ds.VolumeList.begin(), ds.VolumeList.end(),
                                   [volumeId](const SMVolumeInfo& v) { return v.getSMVolumeId() == volumeId; });
    if (!known) return false;
    appendLinked(
        ds.VolSnapMapList, ds.SnapList, [volumeId](const SMVolSnapMapInfo& m) { return m.getSMVolumeId() == volumeId; },
        [](const SMVolSnapMapInfo& m) { return m.getSMSnapId(); }, [](const SMSnapInfo& s) { return s.getSMSnapId(); },
        out);
    return !out.empty();
}

bool SMVolSnapInfo::GetSnapInfoByVolumeId(int volumeId, SMSnapInfo& out) const {
    std::vector<SMSnapInfo> snaps;
    if (!GetSnapInfoListByVolumeId(volumeId, snaps)) return false;
    out = snaps.front();
    return true;
}

bool SMVolSnapInfo::GetVolumeInfoListBySnapId(int snapId, std::vector<SMVolumeInfo>& out) const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    if (ds.VolumeList.empty() || ds.SnapList.empty() || ds.VolSnapMapList.empty()) return false;
    const bool known = std::any_of(ds.SnapList.begin(), ds.SnapList.end(),
                                   [snapId](const SMSnapInfo& s) { return s.getSMSnapId() == snapId; });
    if (!known) return false;
    appendLinked(
        ds.VolSnapMapList, ds.VolumeList, [snapId](const SMVolSnapMapInfo& m) { return m.getSMSnapId() == snapId; },
        [](const SMVolSnapMapInfo& m) { return m.getSMVolumeId(); },
        [](const SMVolumeInfo& v) { return v.getSMVolumeId(); }, out);
    return !out.empty();
}

bool SMVolSnapInfo::GetVolumeInfoBySnapId(int snapId, SMVolumeInfo& out) const {
    std::vector<SMVolumeInfo> volumes;
    if (!GetVolumeInfoListBySnapId(snapId, volumes)) return false;
    out = volumes.front();
    return true;
}

// ---------------------------------------------------------------------------
// Settings (no id changes, so the temporary-id caches stay right)
// ---------------------------------------------------------------------------
void SMVolSnapInfo::setPruneFlags(int pruneFlags) {
    for (SMVolumeInfo& v : m_pSMVolSnapInfoDS->VolumeList) v.setPruneFlags(pruneFlags);
}

void SMVolSnapInfo::setMountStatus(int mountStatus) {
    for (SMVolumeInfo& v : m_pSMVolSnapInfoDS->VolumeList) v.setMountStatus(mountStatus);
}

void SMVolSnapInfo::setMountStatus(int volumeId, int mountStatus) {
    for (SMVolumeInfo& v : m_pSMVolSnapInfoDS->VolumeList)
        if (v.getSMVolumeId() == volumeId) v.setMountStatus(mountStatus);
}

void SMVolSnapInfo::setTestEnvReservationTime(int reservationTime) {
    for (SMVolumeInfo& v : m_pSMVolSnapInfoDS->VolumeList) v.setTestEnvReservationTime(reservationTime);
}

void SMVolSnapInfo::setSnapStatus(int snapStatus) {
    for (SMSnapInfo& s : m_pSMVolSnapInfoDS->SnapList) s.setSnapStatus(snapStatus);
}

void SMVolSnapInfo::setSnapStatus(int snapId, int snapStatus) {
    for (SMSnapInfo& s : m_pSMVolSnapInfoDS->SnapList)
        if (s.getSMSnapId() == snapId) s.setSnapStatus(snapStatus);
}

void SMVolSnapInfo::setMetaData(int snapId, int metaDataType, const std::string& text) {
    for (SMMetaDataInfo& m : m_pSMVolSnapInfoDS->MetaDataList)
        if (m.getRefType() == 2 && m.getRefId() == snapId && m.getMetaDataType() == metaDataType)
            m.setMetaData(text);
}

void SMVolSnapInfo::setMountStatusFromSnapReplStatus() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    setMountStatus(39);
    // The snapshots with a replication status, then the volumes mapped to
    // them: one pass over each list.
    std::unordered_set<int> replicated;
    for (const SMSnapInfo& s : ds.SnapList)
        if (s.getSnapReplicationStatus() >= 1) replicated.insert(s.getSMSnapId());
    if (replicated.empty()) return;
    std::unordered_set<int> marked;
    for (const SMVolSnapMapInfo& m : ds.VolSnapMapList)
        if (replicated.count(m.getSMSnapId()) != 0) marked.insert(m.getSMVolumeId());
    for (SMVolumeInfo& v : ds.VolumeList)
        if (marked.count(v.getSMVolumeId()) != 0) v.setMountStatus(38);
}

void SMVolSnapInfo::setSnapFlagsBitForAllSnapsEx(std::int64_t mask) {
    for (SMSnapInfo& s : m_pSMVolSnapInfoDS->SnapList) s.setSnapFlagsEx(s.getSnapFlagsEx() | mask);
}

void SMVolSnapInfo::resetSnapFlagsBitForAllSnapsEx(std::int64_t mask) {
    for (SMSnapInfo& s : m_pSMVolSnapInfoDS->SnapList) s.setSnapFlagsEx(s.getSnapFlagsEx() & ~mask);
}

// ---------------------------------------------------------------------------
// Session handle: kept for callers' source compatibility, holds nothing
// ---------------------------------------------------------------------------
void* SMVolSnapInfo::getQDSession() { return nullptr; }

void SMVolSnapInfo::setQDSession(void* session) { (void)session; }
