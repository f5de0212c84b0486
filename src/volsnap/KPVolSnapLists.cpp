// Request container: the six entity lists, temporary ids, deletes with their
// cascades, counts and the id counters.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "snapmodel/volsnap/KPVolSnapInfo.h"

namespace {

const std::uint32_t kDbOpTransient = 0xFFFFFFFFu;  // MMSMDbOpMode -1 in an unsigned field
const std::uint32_t kDbOpNew = 1;

// The magnitude of an id as an unsigned 32-bit number (INT_MIN included).
std::uint32_t magnitude(int id) {
    return id < 0 ? 0u - static_cast<std::uint32_t>(id) : static_cast<std::uint32_t>(id);
}

// The temporary id for the next entity of a list: one below the most negative
// id (found with the list's ordering), -1 when the list holds none.
//
// When the most negative id is already INT_MIN there is nothing below it; the
// id then becomes the highest negative id the list does not use, so the
// arithmetic never overflows and the id stays unique within the list.
template <class Entity, class Less, class GetId>
int nextTemporaryId(const std::vector<Entity>& list, Less less, GetId getId) {
    if (list.empty()) return -1;
    const int smallest = getId(*std::min_element(list.begin(), list.end(), less));
    if (smallest >= 0) return -1;
    if (smallest > INT_MIN) return smallest - 1;
    std::set<int> used;
    for (const Entity& e : list) {
        const int id = getId(e);
        if (id < 0) used.insert(id);
    }
    int candidate = -1;
    while (candidate > INT_MIN && used.count(candidate) != 0) --candidate;
    return candidate;
}

// Appends a copy of x; with newId gives the copy a temporary id, raises the
// counter and marks the copy new unless it is transient.  x may be an element
// of the same list: its id is read and the new id chosen before the list can
// reallocate.
template <class Entity, class Less, class GetId, class SetId>
int addEntity(std::vector<Entity>& list, const Entity& x, bool newId, std::uint32_t& counter,
              Less less, GetId getId, SetId setId) {
    const int givenId = getId(x);
    const int temporaryId = newId ? nextTemporaryId(list, less, getId) : 0;
    list.push_back(x);
    if (!newId) return givenId;
    ++counter;
    Entity& added = list.back();
    setId(added, temporaryId);
    if (added.getDbOpMode() != kDbOpTransient) added.setDbOpMode(kDbOpNew);
    return temporaryId;
}

template <class Entity, class Match>
void eraseMatching(std::vector<Entity>& list, Match match) {
    list.erase(std::remove_if(list.begin(), list.end(), match), list.end());
}

template <class Entity, class GetId>
std::uint32_t largestMagnitude(const std::vector<Entity>& list, GetId getId) {
    std::uint32_t largest = 0;
    for (const Entity& e : list) largest = std::max(largest, magnitude(getId(e)));
    return largest;
}

std::uint32_t raiseCounter(std::uint32_t& counter, std::uint32_t largest, std::uint32_t floor) {
    if (counter < largest) counter = largest;
    if (counter < floor) counter = floor;
    return counter;
}

int volumeIdOf(const KPVolumeInfo& v) { return v.getVolumeId(); }
int snapIdOf(const KPSnapInfo& s) { return s.getSnapId(); }
int metaDataIdOf(const KPMetaDataInfo& m) { return m.getMetaDataId(); }
int mapIdOf(const KPMapInfo& m) { return m.getMapId(); }

}  // namespace

// ---------------------------------------------------------------------------
// Whole lists and cursors
// ---------------------------------------------------------------------------
void KPVolSnapImpl::setVolumeList(const std::vector<KPVolumeInfo>& list) {
    if (&list != &wr().VolumeList) wr().VolumeList = list;
}
void KPVolSnapImpl::getVolumeList(std::vector<KPVolumeInfo>& list) const { list = rd().VolumeList; }
KPVolSnapImpl::VolumeIter KPVolSnapImpl::volumeListBegin() { return wr().VolumeList.begin(); }
KPVolSnapImpl::VolumeIter KPVolSnapImpl::volumeListEnd() { return wr().VolumeList.end(); }
KPVolSnapImpl::VolumeConstIter KPVolSnapImpl::volumeListBegin() const { return rd().VolumeList.begin(); }
KPVolSnapImpl::VolumeConstIter KPVolSnapImpl::volumeListEnd() const { return rd().VolumeList.end(); }

void KPVolSnapImpl::setSnapList(const std::vector<KPSnapInfo>& list) {
    if (&list != &wr().SnapList) wr().SnapList = list;
}
void KPVolSnapImpl::getSnapList(std::vector<KPSnapInfo>& list) const { list = rd().SnapList; }
KPVolSnapImpl::SnapIter KPVolSnapImpl::snapListBegin() { return wr().SnapList.begin(); }
KPVolSnapImpl::SnapIter KPVolSnapImpl::snapListEnd() { return wr().SnapList.end(); }
KPVolSnapImpl::SnapConstIter KPVolSnapImpl::snapListBegin() const { return rd().SnapList.begin(); }
KPVolSnapImpl::SnapConstIter KPVolSnapImpl::snapListEnd() const { return rd().SnapList.end(); }

void KPVolSnapImpl::setMetaDataList(const std::vector<KPMetaDataInfo>& list) {
    if (&list != &wr().MetaDataList) wr().MetaDataList = list;
}
void KPVolSnapImpl::getMetaDataList(std::vector<KPMetaDataInfo>& list) const {
    list = rd().MetaDataList;
}
KPVolSnapImpl::MetaDataIter KPVolSnapImpl::metaDataListBegin() { return wr().MetaDataList.begin(); }
KPVolSnapImpl::MetaDataIter KPVolSnapImpl::metaDataListEnd() { return wr().MetaDataList.end(); }
KPVolSnapImpl::MetaDataConstIter KPVolSnapImpl::metaDataListBegin() const {
    return rd().MetaDataList.begin();
}
KPVolSnapImpl::MetaDataConstIter KPVolSnapImpl::metaDataListEnd() const {
    return rd().MetaDataList.end();
}

void KPVolSnapImpl::setMapList(const std::vector<KPMapInfo>& list) {
    if (&list != &wr().MapList) wr().MapList = list;
}
void KPVolSnapImpl::getMapList(std::vector<KPMapInfo>& list) const { list = rd().MapList; }
KPVolSnapImpl::MapIter KPVolSnapImpl::mapListBegin() { return wr().MapList.begin(); }
KPVolSnapImpl::MapIter KPVolSnapImpl::mapListEnd() { return wr().MapList.end(); }
KPVolSnapImpl::MapConstIter KPVolSnapImpl::mapListBegin() const { return rd().MapList.begin(); }
KPVolSnapImpl::MapConstIter KPVolSnapImpl::mapListEnd() const { return rd().MapList.end(); }

void KPVolSnapImpl::setArrayList(const std::vector<KPArrayInfo>& list) {
    if (&list != &wr().ArrayList) wr().ArrayList = list;
}
void KPVolSnapImpl::getArrayList(std::vector<KPArrayInfo>& list) const { list = rd().ArrayList; }
KPVolSnapImpl::ArrayIter KPVolSnapImpl::arrayListBegin() { return wr().ArrayList.begin(); }
KPVolSnapImpl::ArrayIter KPVolSnapImpl::arrayListEnd() { return wr().ArrayList.end(); }
KPVolSnapImpl::ArrayConstIter KPVolSnapImpl::arrayListBegin() const { return rd().ArrayList.begin(); }
KPVolSnapImpl::ArrayConstIter KPVolSnapImpl::arrayListEnd() const { return rd().ArrayList.end(); }

void KPVolSnapImpl::setEngineList(const std::vector<KPEngineInfo>& list) {
    if (&list != &wr().EngineList) wr().EngineList = list;
}
void KPVolSnapImpl::getEngineList(std::vector<KPEngineInfo>& list) const { list = rd().EngineList; }
KPVolSnapImpl::EngineIter KPVolSnapImpl::engineListBegin() { return wr().EngineList.begin(); }
KPVolSnapImpl::EngineIter KPVolSnapImpl::engineListEnd() { return wr().EngineList.end(); }
KPVolSnapImpl::EngineConstIter KPVolSnapImpl::engineListBegin() const {
    return rd().EngineList.begin();
}
KPVolSnapImpl::EngineConstIter KPVolSnapImpl::engineListEnd() const { return rd().EngineList.end(); }

// ---------------------------------------------------------------------------
// Adding
// ---------------------------------------------------------------------------
int KPVolSnapImpl::addVolume(const KPVolumeInfo& volume, bool newId) {
    return addEntity(wr().VolumeList, volume, newId, m_volCounter, lessForKPVolumeInfo(),
                     volumeIdOf, [](KPVolumeInfo& v, int id) { v.setVolumeId(id); });
}

int KPVolSnapImpl::addSnap(const KPSnapInfo& snap, bool newId) {
    return addEntity(wr().SnapList, snap, newId, m_snapCounter, lessForKPSnapInfo(), snapIdOf,
                     [](KPSnapInfo& s, int id) { s.setSnapId(id); });
}

int KPVolSnapImpl::addMetaData(const KPMetaDataInfo& metaData, bool newId) {
    return addEntity(wr().MetaDataList, metaData, newId, m_metaCounter, lessForKPMetaDataInfo(),
                     metaDataIdOf, [](KPMetaDataInfo& m, int id) { m.setMetaDataId(id); });
}

int KPVolSnapImpl::addMap(const KPMapInfo& map, bool newId) {
    return addEntity(wr().MapList, map, newId, m_mapCounter, lessForKPMapInfo(), mapIdOf,
                     [](KPMapInfo& m, int id) { m.setMapId(id); });
}

int KPVolSnapImpl::addArray(const KPArrayInfo& array) {
    std::vector<KPArrayInfo>& list = wr().ArrayList;
    const int arrayNum = array.getArrayNum();
    const bool present = std::any_of(list.begin(), list.end(), [arrayNum](const KPArrayInfo& a) {
        return a.getArrayNum() == arrayNum;
    });
    if (!present) list.push_back(array);
    return static_cast<int>(list.size());
}

std::uint32_t KPVolSnapImpl::addEngine(const KPEngineInfo& engine) {
    std::vector<KPEngineInfo>& list = wr().EngineList;
    const std::uint32_t engineId = engine.getEngineId();
    const bool present = std::any_of(list.begin(), list.end(), [engineId](const KPEngineInfo& e) {
        return e.getEngineId() == engineId;
    });
    if (!present) list.push_back(engine);
    return static_cast<std::uint32_t>(list.size());
}

// ---------------------------------------------------------------------------
// Deleting (ids are copied first: the caller may pass a field of an element
// that is about to be removed)
// ---------------------------------------------------------------------------
void KPVolSnapImpl::deleteVolume(const int& volumeId) {
    const int id = volumeId;
    KPVolSnapDS& ds = wr();
    eraseMatching(ds.VolumeList, [id](const KPVolumeInfo& v) { return v.getVolumeId() == id; });
    eraseMatching(ds.MetaDataList, [id](const KPMetaDataInfo& m) {
        return m.getRefType() == 1 && m.getRefId() == id;
    });
    eraseMatching(ds.MapList, [id](const KPMapInfo& m) { return m.getVolumeId() == id; });
}

void KPVolSnapImpl::deleteSnap(const int& snapId) {
    const int id = snapId;
    KPVolSnapDS& ds = wr();
    eraseMatching(ds.SnapList, [id](const KPSnapInfo& s) { return s.getSnapId() == id; });
    eraseMatching(ds.MetaDataList, [id](const KPMetaDataInfo& m) {
        return m.getRefType() == 2 && m.getRefId() == id;
    });
    eraseMatching(ds.MapList, [id](const KPMapInfo& m) { return m.getSnapId() == id; });
}

void KPVolSnapImpl::deleteMetaData(const int& metaDataId) {
    const int id = metaDataId;
    KPVolSnapDS& ds = wr();
    eraseMatching(ds.MetaDataList,
                  [id](const KPMetaDataInfo& m) { return m.getMetaDataId() == id; });
    eraseMatching(ds.MapList, [id](const KPMapInfo& m) { return m.getMetaDataId() == id; });
}

void KPVolSnapImpl::deleteMap(const int& mapId) {
    const int id = mapId;
    eraseMatching(wr().MapList, [id](const KPMapInfo& m) { return m.getMapId() == id; });
}

void KPVolSnapImpl::deleteArray(const int& arrayNum) {
    const int num = arrayNum;
    eraseMatching(wr().ArrayList, [num](const KPArrayInfo& a) { return a.getArrayNum() == num; });
}

void KPVolSnapImpl::deleteEngine(const std::uint32_t& engineId) {
    const std::uint32_t id = engineId;
    eraseMatching(wr().EngineList, [id](const KPEngineInfo& e) { return e.getEngineId() == id; });
}

// ---------------------------------------------------------------------------
// Counts and counters
// ---------------------------------------------------------------------------
std::uint32_t KPVolSnapImpl::numOfVolumes() const {
    return static_cast<std::uint32_t>(rd().VolumeList.size());
}
std::uint32_t KPVolSnapImpl::numOfSnaps() const {
    return static_cast<std::uint32_t>(rd().SnapList.size());
}
std::uint32_t KPVolSnapImpl::numOfMetaData() const {
    return static_cast<std::uint32_t>(rd().MetaDataList.size());
}
std::uint32_t KPVolSnapImpl::numOfMaps() const {
    return static_cast<std::uint32_t>(rd().MapList.size());
}
std::uint32_t KPVolSnapImpl::numOfArrays() const {
    return static_cast<std::uint32_t>(rd().ArrayList.size());
}
std::uint32_t KPVolSnapImpl::numOfEngines() const {
    return static_cast<std::uint32_t>(rd().EngineList.size());
}

std::uint32_t KPVolSnapImpl::numOfVolumesWithError() const {
    const std::vector<KPVolumeInfo>& list = rd().VolumeList;
    return static_cast<std::uint32_t>(std::count_if(
        list.begin(), list.end(), [](const KPVolumeInfo& v) { return v.getErrorCode() >= 1; }));
}

std::uint32_t KPVolSnapImpl::numOfSnapsWithError() const {
    const std::vector<KPSnapInfo>& list = rd().SnapList;
    return static_cast<std::uint32_t>(std::count_if(
        list.begin(), list.end(), [](const KPSnapInfo& s) { return s.getErrorCode() >= 1; }));
}

// The counters are raised only for requests of the snapshot test tool
// (OpSource 4); for every other source the floor is ignored.
std::uint32_t KPVolSnapImpl::resetVolCounter(std::uint32_t floor) {
    if (rd().BasicInfo.OpSource != 4) return m_volCounter;
    return raiseCounter(m_volCounter, largestMagnitude(rd().VolumeList, volumeIdOf), floor);
}

std::uint32_t KPVolSnapImpl::resetSnapCounter(std::uint32_t floor) {
    if (rd().BasicInfo.OpSource != 4) return m_snapCounter;
    return raiseCounter(m_snapCounter, largestMagnitude(rd().SnapList, snapIdOf), floor);
}

std::uint32_t KPVolSnapImpl::resetMetaDataCounter(std::uint32_t floor) {
    if (rd().BasicInfo.OpSource != 4) return m_metaCounter;
    return raiseCounter(m_metaCounter, largestMagnitude(rd().MetaDataList, metaDataIdOf), floor);
}

std::uint32_t KPVolSnapImpl::resetVolSnapMapCounter(std::uint32_t floor) {
    if (rd().BasicInfo.OpSource != 4) return m_mapCounter;
    return raiseCounter(m_mapCounter, largestMagnitude(rd().MapList, mapIdOf), floor);
}

void KPVolSnapImpl::recalculateCounters() {
    const KPVolSnapDS& ds = rd();
    m_volCounter = static_cast<std::uint32_t>(ds.VolumeList.size());
    m_snapCounter = static_cast<std::uint32_t>(ds.SnapList.size());
    m_metaCounter = static_cast<std::uint32_t>(ds.MetaDataList.size());
    m_mapCounter = static_cast<std::uint32_t>(ds.MapList.size());
}
