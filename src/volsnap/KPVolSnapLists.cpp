// Request container: the six entity lists, temporary ids, deletes with their
// cascades, counts and the id counters.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "snapmodel/volsnap/KPVolSnapInfo.h"
#include "volsnap/EntityIds.h"

namespace {

using snapmodel::volsnap::EntityId;
using snapmodel::volsnap::kDbOpNew;
using snapmodel::volsnap::kDbOpTransient;

// The magnitude of an id as an unsigned 32-bit number (INT_MIN included).
std::uint32_t magnitude(int id) {
    // The negation is done in unsigned arithmetic, so no signed overflow can happen: -5 gives 5
    // and INT_MIN gives 2147483648.
    return id < 0 ? 0u - static_cast<std::uint32_t>(id) : static_cast<std::uint32_t>(id);
}

// Appends a copy of x; with newId gives the copy a temporary id (one below
// the most negative id of the list, -1 when there is none), raises the
// counter and marks the copy new unless it is transient.  x may be an element
// of the same list: its id is read and the new id chosen before the list can
// reallocate.  ids keeps the list's smallest id between adds.
template <class Entity, class Given>
int addEntity(std::vector<Entity>& list, Given&& x, bool newId, std::uint32_t& counter,
              snapmodel::TemporaryIdCache& ids) {
    const int givenId = EntityId<Entity>::get(x);
    // The id getter is passed to the cache, which uses it to find the list's smallest id when none
    // is kept; without newId no id is chosen and 0 stands unused.
    const int temporaryId = newId ? ids.next(list, [](const Entity& e) { return EntityId<Entity>::get(e); }) : 0;
    // Forwarding copies from the const overloads and moves from addOwned, so a moved entity is
    // left in its moved-from state.
    list.push_back(std::forward<Given>(x));
    // Without newId the element keeps its own id and the counter stays as it was, but the cache is
    // still told of the id so that a smaller given id is taken into account.
    if (!newId) {
        ids.added(givenId);
        return givenId;
    }
    // For example, with ids 7, -1 and -3 in the list the copy gets -4, the counter rises by one
    // and -4 is returned.
    ++counter;
    Entity& added = list.back();
    EntityId<Entity>::set(added, temporaryId);
    // A transient entity stays transient, while every other mode is overwritten with new.
    if (added.getDbOpMode() != kDbOpTransient) added.setDbOpMode(kDbOpNew);
    ids.added(temporaryId);
    return temporaryId;
}

// A mutable cursor into a numbered list goes to the caller, who may change
// ids through it at any later time: the list's cache stops trusting what it
// kept until the list is replaced or its storage moves.
template <class Entity>
std::vector<Entity>& handOut(std::vector<Entity>& list, snapmodel::TemporaryIdCache& ids) {
    // The cache is told before the reference leaves, so even a cursor that is never used for a
    // write counts as handed out.
    ids.handedOut(list);
    return list;
}

// Remove-then-erase keeps the order of the elements that stay, and a predicate that matches
// nothing leaves the list unchanged.
template <class Entity, class Match>
void eraseMatching(std::vector<Entity>& list, Match match) {
    list.erase(std::remove_if(list.begin(), list.end(), match), list.end());
}

template <class Entity>
void eraseById(std::vector<Entity>& list, int id) {
    // Every element carrying the id is removed, so duplicates go in one call.
    eraseMatching(list, [id](const Entity& e) { return EntityId<Entity>::get(e) == id; });
}

// The counters are raised only for requests of the snapshot test tool
// (OpSource 4); for every other source the floor is ignored.  Otherwise the
// counter becomes at least the largest id magnitude of its list, then at
// least the floor.
template <class Entity>
std::uint32_t raiseCounter(const KPVolSnapDS& ds, const std::vector<Entity>& list, std::uint32_t& counter,
                           std::uint32_t floor) {
    // For any other OpSource the counter is returned unchanged and the floor plays no part.
    if (ds.BasicInfo.OpSource != 4) return counter;
    // Magnitudes let temporary negative ids count too: ids 3 and -7 with a floor of 5 raise a
    // counter of 2 to 7, which the floor then leaves at 7.
    for (const Entity& e : list) counter = std::max(counter, magnitude(EntityId<Entity>::get(e)));
    // std::max only ever raises the counter; it is never lowered here.
    counter = std::max(counter, floor);
    return counter;
}

}  // namespace

// ---------------------------------------------------------------------------
// Whole lists and cursors
// ---------------------------------------------------------------------------
void KPVolSnapImpl::setVolumeList(const std::vector<KPVolumeInfo>& list) {
    // The whole list is swapped in, and the cache drops what it kept because the old ids no longer
    // apply.
    wr().VolumeList = list;
    m_ids.volumes.replaced();
}
// The caller receives a copy, so changes made to it never reach the container.
void KPVolSnapImpl::getVolumeList(std::vector<KPVolumeInfo>& list) const { list = rd().VolumeList; }
// Even fetching a mutable cursor writes through wr, which creates the record if none exists,
// forgets the kept ids and marks the list as handed out.
KPVolSnapImpl::VolumeIter KPVolSnapImpl::volumeListBegin() {
    return handOut(wr().VolumeList, m_ids.volumes).begin();
}
KPVolSnapImpl::VolumeIter KPVolSnapImpl::volumeListEnd() {
    return handOut(wr().VolumeList, m_ids.volumes).end();
}
// The const cursors read through rd and leave the id cache alone.
KPVolSnapImpl::VolumeConstIter KPVolSnapImpl::volumeListBegin() const { return rd().VolumeList.begin(); }
KPVolSnapImpl::VolumeConstIter KPVolSnapImpl::volumeListEnd() const { return rd().VolumeList.end(); }

void KPVolSnapImpl::setSnapList(const std::vector<KPSnapInfo>& list) {
    wr().SnapList = list;
    m_ids.snaps.replaced();
}
void KPVolSnapImpl::getSnapList(std::vector<KPSnapInfo>& list) const { list = rd().SnapList; }
KPVolSnapImpl::SnapIter KPVolSnapImpl::snapListBegin() {
    return handOut(wr().SnapList, m_ids.snaps).begin();
}
KPVolSnapImpl::SnapIter KPVolSnapImpl::snapListEnd() {
    return handOut(wr().SnapList, m_ids.snaps).end();
}
KPVolSnapImpl::SnapConstIter KPVolSnapImpl::snapListBegin() const { return rd().SnapList.begin(); }
KPVolSnapImpl::SnapConstIter KPVolSnapImpl::snapListEnd() const { return rd().SnapList.end(); }

void KPVolSnapImpl::setMetaDataList(const std::vector<KPMetaDataInfo>& list) {
    wr().MetaDataList = list;
    m_ids.metaData.replaced();
}
void KPVolSnapImpl::getMetaDataList(std::vector<KPMetaDataInfo>& list) const {
    list = rd().MetaDataList;
}
KPVolSnapImpl::MetaDataIter KPVolSnapImpl::metaDataListBegin() {
    return handOut(wr().MetaDataList, m_ids.metaData).begin();
}
KPVolSnapImpl::MetaDataIter KPVolSnapImpl::metaDataListEnd() {
    return handOut(wr().MetaDataList, m_ids.metaData).end();
}
KPVolSnapImpl::MetaDataConstIter KPVolSnapImpl::metaDataListBegin() const {
    return rd().MetaDataList.begin();
}
KPVolSnapImpl::MetaDataConstIter KPVolSnapImpl::metaDataListEnd() const {
    return rd().MetaDataList.end();
}

void KPVolSnapImpl::setMapList(const std::vector<KPMapInfo>& list) {
    wr().MapList = list;
    m_ids.maps.replaced();
}
void KPVolSnapImpl::getMapList(std::vector<KPMapInfo>& list) const { list = rd().MapList; }
KPVolSnapImpl::MapIter KPVolSnapImpl::mapListBegin() {
    return handOut(wr().MapList, m_ids.maps).begin();
}
KPVolSnapImpl::MapIter KPVolSnapImpl::mapListEnd() {
    return handOut(wr().MapList, m_ids.maps).end();
}
KPVolSnapImpl::MapConstIter KPVolSnapImpl::mapListBegin() const { return rd().MapList.begin(); }
KPVolSnapImpl::MapConstIter KPVolSnapImpl::mapListEnd() const { return rd().MapList.end(); }

// The array list has no id cache, so replacing it or handing out cursors tells nothing to m_ids.
void KPVolSnapImpl::setArrayList(const std::vector<KPArrayInfo>& list) { wr().ArrayList = list; }
void KPVolSnapImpl::getArrayList(std::vector<KPArrayInfo>& list) const { list = rd().ArrayList; }
KPVolSnapImpl::ArrayIter KPVolSnapImpl::arrayListBegin() { return wr().ArrayList.begin(); }
KPVolSnapImpl::ArrayIter KPVolSnapImpl::arrayListEnd() { return wr().ArrayList.end(); }
KPVolSnapImpl::ArrayConstIter KPVolSnapImpl::arrayListBegin() const { return rd().ArrayList.begin(); }
KPVolSnapImpl::ArrayConstIter KPVolSnapImpl::arrayListEnd() const { return rd().ArrayList.end(); }

// The engine list is handled like the array list, with no cache and no temporary ids.
void KPVolSnapImpl::setEngineList(const std::vector<KPEngineInfo>& list) { wr().EngineList = list; }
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
    // Adding goes through wrForAdd, so the volume cache keeps its smallest id between successive
    // adds.
    return addEntity(wrForAdd().VolumeList, volume, newId, m_own.volCounter, m_ids.volumes);
}

int KPVolSnapImpl::addSnap(const KPSnapInfo& snap, bool newId) {
    return addEntity(wrForAdd().SnapList, snap, newId, m_own.snapCounter, m_ids.snaps);
}

int KPVolSnapImpl::addMetaData(const KPMetaDataInfo& metaData, bool newId) {
    return addEntity(wrForAdd().MetaDataList, metaData, newId, m_own.metaCounter, m_ids.metaData);
}

int KPVolSnapImpl::addMap(const KPMapInfo& map, bool newId) {
    return addEntity(wrForAdd().MapList, map, newId, m_own.mapCounter, m_ids.maps);
}

// The rvalue overloads move the entity into the list instead of copying it.
int KPVolSnapImpl::addOwned(KPVolumeInfo&& volume, bool newId) {
    return addEntity(wrForAdd().VolumeList, std::move(volume), newId, m_own.volCounter, m_ids.volumes);
}

int KPVolSnapImpl::addOwned(KPSnapInfo&& snap, bool newId) {
    return addEntity(wrForAdd().SnapList, std::move(snap), newId, m_own.snapCounter, m_ids.snaps);
}

int KPVolSnapImpl::addOwned(KPMetaDataInfo&& metaData, bool newId) {
    return addEntity(wrForAdd().MetaDataList, std::move(metaData), newId, m_own.metaCounter, m_ids.metaData);
}

int KPVolSnapImpl::addOwned(KPMapInfo&& map, bool newId) {
    return addEntity(wrForAdd().MapList, std::move(map), newId, m_own.mapCounter, m_ids.maps);
}

// Arrays are kept unique by array number, and the list size is returned whether or not anything
// was added: with arrays 1 and 2 present, adding 2 again returns 2 and changes nothing.
int KPVolSnapImpl::addArray(const KPArrayInfo& array) {
    std::vector<KPArrayInfo>& list = wr().ArrayList;
    const int arrayNum = array.getArrayNum();
    const bool present = std::any_of(list.begin(), list.end(), [arrayNum](const KPArrayInfo& a) {
        return a.getArrayNum() == arrayNum;
    });
    if (!present) list.push_back(array);
    return static_cast<int>(list.size());
}

// Engines are kept unique by engine id in the same way, and the return value is again the list
// size, not the position of the engine.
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
    // Removing a volume also removes the metadata with reference type 1 and this id, and the maps
    // with this volume id.
    const int id = volumeId;
    KPVolSnapDS& ds = wr();
    eraseById(ds.VolumeList, id);
    eraseMatching(ds.MetaDataList, [id](const KPMetaDataInfo& m) {
        return m.getRefType() == 1 && m.getRefId() == id;
    });
    // The cascade goes one level deep: maps are matched on the volume id only, so a map tied only
    // through removed metadata stays.
    eraseMatching(ds.MapList, [id](const KPMapInfo& m) { return m.getVolumeId() == id; });
}

// Removing a snap cascades like a volume does, to metadata with reference type 2 and to maps whose
// snap id matches.
void KPVolSnapImpl::deleteSnap(const int& snapId) {
    const int id = snapId;
    KPVolSnapDS& ds = wr();
    eraseById(ds.SnapList, id);
    eraseMatching(ds.MetaDataList, [id](const KPMetaDataInfo& m) {
        return m.getRefType() == 2 && m.getRefId() == id;
    });
    eraseMatching(ds.MapList, [id](const KPMapInfo& m) { return m.getSnapId() == id; });
}

// Removing metadata also removes the maps that point to it; volumes and snaps are not touched.
void KPVolSnapImpl::deleteMetaData(const int& metaDataId) {
    const int id = metaDataId;
    KPVolSnapDS& ds = wr();
    eraseById(ds.MetaDataList, id);
    eraseMatching(ds.MapList, [id](const KPMapInfo& m) { return m.getMetaDataId() == id; });
}

void KPVolSnapImpl::deleteMap(const int& mapId) {
    eraseById(wr().MapList, mapId);  // the id is copied before anything is removed
}

// Every array with the given number is removed; a number that is not present changes nothing.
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
    // The counts are list sizes and are separate from the id counters, which can differ from them.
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

// An error code of 1 or more counts as an error, so zero and negative codes are not counted.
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

// Each of the four resets reads the list through rd and only raises its counter, as raiseCounter
// does; for example, a volume counter of 4 stays 4 when the largest id magnitude is 3 and the
// floor is 2.
std::uint32_t KPVolSnapImpl::resetVolCounter(std::uint32_t floor) {
    return raiseCounter(rd(), rd().VolumeList, m_own.volCounter, floor);
}

std::uint32_t KPVolSnapImpl::resetSnapCounter(std::uint32_t floor) {
    return raiseCounter(rd(), rd().SnapList, m_own.snapCounter, floor);
}

std::uint32_t KPVolSnapImpl::resetMetaDataCounter(std::uint32_t floor) {
    return raiseCounter(rd(), rd().MetaDataList, m_own.metaCounter, floor);
}

std::uint32_t KPVolSnapImpl::resetVolSnapMapCounter(std::uint32_t floor) {
    return raiseCounter(rd(), rd().MapList, m_own.mapCounter, floor);
}

// Unlike the resets, this sets each counter to its list's size, which can lower it, and it ignores
// OpSource: three volumes with ids -1, -2 and -5 give a volume counter of 3, not 5.
void KPVolSnapImpl::recalculateCounters() {
    const KPVolSnapDS& ds = rd();
    m_own.volCounter = static_cast<std::uint32_t>(ds.VolumeList.size());
    m_own.snapCounter = static_cast<std::uint32_t>(ds.SnapList.size());
    m_own.metaCounter = static_cast<std::uint32_t>(ds.MetaDataList.size());
    m_own.mapCounter = static_cast<std::uint32_t>(ds.MapList.size());
}
