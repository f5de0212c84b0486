// SM request container: the six entity lists, their counts and iterators,
// the adds with temporary ids, the deletes with their cascades and the
// replacement of a metadata entry of the same kind.
//
// Every write to a numbered list other than the adds (a delete, an edit)
// makes the list's temporary-id cache forget what it knew, so the next add
// finds the most negative id again.  A mutable iterator handed to the caller
// may change ids at any later time: it marks the list untrusted until the
// list is replaced or its storage moves (see TemporaryIds.h).

#include <algorithm>
#include <vector>

#include "sm/container/SMListOps.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using snapmodel::smlist::addEntity;
using snapmodel::smlist::eraseMatching;

// ---------------------------------------------------------------------------
// Counts
// ---------------------------------------------------------------------------
int SMVolSnapInfo::numOfVolume() const { return static_cast<int>(m_pSMVolSnapInfoDS->VolumeList.size()); }
int SMVolSnapInfo::numOfSnap() const { return static_cast<int>(m_pSMVolSnapInfoDS->SnapList.size()); }
int SMVolSnapInfo::numOfMetaData() const { return static_cast<int>(m_pSMVolSnapInfoDS->MetaDataList.size()); }
int SMVolSnapInfo::numOfVolSnapMap() const {
    return static_cast<int>(m_pSMVolSnapInfoDS->VolSnapMapList.size());
}
int SMVolSnapInfo::numOfControlHost() const {
    return static_cast<int>(m_pSMVolSnapInfoDS->ControlHostList.size());
}
int SMVolSnapInfo::numOfSnapShotEngine() const {
    return static_cast<int>(m_pSMVolSnapInfoDS->SnapShotEngineList.size());
}

// Counts the volumes whose error code is nonzero, negative codes included: a list whose codes are
// 0, 5, 0 and -2 gives 2. The list itself is only read.
int SMVolSnapInfo::numOfVolumeWithError() {
    const std::vector<SMVolumeInfo>& list = m_pSMVolSnapInfoDS->VolumeList;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const SMVolumeInfo& v) { return v.getErrorCode() != 0; }));
}

// Counts the snapshots whose error code is nonzero, in the same way as the volume count; an empty
// list gives 0.
int SMVolSnapInfo::numOfSnapWithError() {
    const std::vector<SMSnapInfo>& list = m_pSMVolSnapInfoDS->SnapList;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const SMSnapInfo& s) { return s.getErrorCode() != 0; }));
}

// ---------------------------------------------------------------------------
// Iterators (a mutable one may change ids behind the cache's back, now or
// after later adds)
// ---------------------------------------------------------------------------
SMVolSnapInfo::VolumeListIterator SMVolSnapInfo::volumeListBegin() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // Marks the volume cache untrusted before a writable iterator leaves this object. Both begin
    // and end mark it, so a caller that fetches only one of them still makes the cache stop
    // trusting its most negative id.
    ds.VolumeIds.handedOut(ds.VolumeList);
    return ds.VolumeList.begin();
}
SMVolSnapInfo::VolumeListIterator SMVolSnapInfo::volumeListEnd() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.VolumeIds.handedOut(ds.VolumeList);
    return ds.VolumeList.end();
}
// The const iterators mark nothing: they cannot write an id, so the cache built by the adds stays
// trusted.
SMVolSnapInfo::VolumeListConstIterator SMVolSnapInfo::volumeListBegin() const {
    return m_pSMVolSnapInfoDS->VolumeList.begin();
}
SMVolSnapInfo::VolumeListConstIterator SMVolSnapInfo::volumeListEnd() const {
    return m_pSMVolSnapInfoDS->VolumeList.end();
}

SMVolSnapInfo::SnapListIterator SMVolSnapInfo::snapListBegin() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // Same marking as for volumes, on the snapshot list and its own cache; the other caches are
    // left alone.
    ds.SnapIds.handedOut(ds.SnapList);
    return ds.SnapList.begin();
}
SMVolSnapInfo::SnapListIterator SMVolSnapInfo::snapListEnd() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.SnapIds.handedOut(ds.SnapList);
    return ds.SnapList.end();
}
SMVolSnapInfo::SnapListConstIterator SMVolSnapInfo::snapListBegin() const {
    return m_pSMVolSnapInfoDS->SnapList.begin();
}
SMVolSnapInfo::SnapListConstIterator SMVolSnapInfo::snapListEnd() const {
    return m_pSMVolSnapInfoDS->SnapList.end();
}

SMVolSnapInfo::MetaDataListIterator SMVolSnapInfo::metaDataListBegin() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // Metadata iterators mark only the metadata cache; the map cache is not touched even though
    // map entries carry metadata ids.
    ds.MetaDataIds.handedOut(ds.MetaDataList);
    return ds.MetaDataList.begin();
}
SMVolSnapInfo::MetaDataListIterator SMVolSnapInfo::metaDataListEnd() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.MetaDataIds.handedOut(ds.MetaDataList);
    return ds.MetaDataList.end();
}
SMVolSnapInfo::MetaDataListConstIterator SMVolSnapInfo::metaDataListBegin() const {
    return m_pSMVolSnapInfoDS->MetaDataList.begin();
}
SMVolSnapInfo::MetaDataListConstIterator SMVolSnapInfo::metaDataListEnd() const {
    return m_pSMVolSnapInfoDS->MetaDataList.end();
}

SMVolSnapInfo::VolSnapMapListIterator SMVolSnapInfo::volSnapMapListBegin() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.VolSnapMapIds.handedOut(ds.VolSnapMapList);
    return ds.VolSnapMapList.begin();
}
SMVolSnapInfo::VolSnapMapListIterator SMVolSnapInfo::volSnapMapListEnd() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.VolSnapMapIds.handedOut(ds.VolSnapMapList);
    return ds.VolSnapMapList.end();
}
SMVolSnapInfo::VolSnapMapListConstIterator SMVolSnapInfo::volSnapMapListBegin() const {
    return m_pSMVolSnapInfoDS->VolSnapMapList.begin();
}
SMVolSnapInfo::VolSnapMapListConstIterator SMVolSnapInfo::volSnapMapListEnd() const {
    return m_pSMVolSnapInfoDS->VolSnapMapList.end();
}

// The control host and engine lists take no temporary ids here: their adds skip addEntity and
// their deletes forget nothing, so their writable iterators mark nothing either.
SMVolSnapInfo::ControlHostListIterator SMVolSnapInfo::controlHostListBegin() {
    return m_pSMVolSnapInfoDS->ControlHostList.begin();
}
SMVolSnapInfo::ControlHostListIterator SMVolSnapInfo::controlHostListEnd() {
    return m_pSMVolSnapInfoDS->ControlHostList.end();
}
SMVolSnapInfo::ControlHostListConstIterator SMVolSnapInfo::controlHostListBegin() const {
    return m_pSMVolSnapInfoDS->ControlHostList.begin();
}
SMVolSnapInfo::ControlHostListConstIterator SMVolSnapInfo::controlHostListEnd() const {
    return m_pSMVolSnapInfoDS->ControlHostList.end();
}

SMVolSnapInfo::SnapEngineListIterator SMVolSnapInfo::snapEngineListBegin() {
    return m_pSMVolSnapInfoDS->SnapShotEngineList.begin();
}
SMVolSnapInfo::SnapEngineListIterator SMVolSnapInfo::snapEngineListEnd() {
    return m_pSMVolSnapInfoDS->SnapShotEngineList.end();
}
SMVolSnapInfo::SnapEngineListConstIterator SMVolSnapInfo::snapEngineListBegin() const {
    return m_pSMVolSnapInfoDS->SnapShotEngineList.begin();
}
SMVolSnapInfo::SnapEngineListConstIterator SMVolSnapInfo::snapEngineListEnd() const {
    return m_pSMVolSnapInfoDS->SnapShotEngineList.end();
}

// ---------------------------------------------------------------------------
// Adding
// ---------------------------------------------------------------------------
int SMVolSnapInfo::addVolume(const SMVolumeInfo& volume, bool newId) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // addEntity gets the list, the caller's newId flag, this list's own counter and its id cache;
    // its result is returned unchanged. The other three numbered adds differ only in which list,
    // counter and cache they pass.
    return addEntity(ds.VolumeList, volume, newId, ds.volCounter, ds.VolumeIds);
}

int SMVolSnapInfo::addSnap(const SMSnapInfo& snap, bool newId) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    return addEntity(ds.SnapList, snap, newId, ds.snapCounter, ds.SnapIds);
}

int SMVolSnapInfo::addMetaData(const SMMetaDataInfo& metaData, bool newId) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    return addEntity(ds.MetaDataList, metaData, newId, ds.metaDataCounter, ds.MetaDataIds);
}

int SMVolSnapInfo::addVolSnapMap(const SMVolSnapMapInfo& map, bool newId) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    return addEntity(ds.VolSnapMapList, map, newId, ds.volSnapMapCounter, ds.VolSnapMapIds);
}

int SMVolSnapInfo::addControlHost(const SMControlHostInfo& host) {
    std::vector<SMControlHostInfo>& list = m_pSMVolSnapInfoDS->ControlHostList;
    // Duplicates are judged by control host id alone: a host whose id is already listed is dropped
    // even if its other fields differ.
    const int id = host.getControlHostId();
    const bool present = std::any_of(list.begin(), list.end(),
                                     [id](const SMControlHostInfo& h) { return h.getControlHostId() == id; });
    if (!present) list.push_back(host);
    // Returns the list size after the call, whether or not the host was added: with ids 3 and 5
    // listed, adding id 5 returns 2 and adding id 8 returns 3.
    return static_cast<int>(list.size());
}

int SMVolSnapInfo::addSnapShotEngine(const SMSnapShotEngineInfo& engine) {
    std::vector<SMSnapShotEngineInfo>& list = m_pSMVolSnapInfoDS->SnapShotEngineList;
    // Same rule as for control hosts: an engine whose id is already present is not added, and the
    // returned size does not show whether one was added.
    const int id = engine.getSnapShotEngineId();
    const bool present = std::any_of(list.begin(), list.end(), [id](const SMSnapShotEngineInfo& e) {
        return e.getSnapShotEngineId() == id;
    });
    if (!present) list.push_back(engine);
    return static_cast<int>(list.size());
}

// ---------------------------------------------------------------------------
// Deleting (ids are copied first: the caller may pass a field of an element
// that is about to be removed)
// ---------------------------------------------------------------------------
void SMVolSnapInfo::deleteVolume(const int& volumeId) {
    // The id is copied before any erase, since volumeId may refer into an element that the first
    // eraseMatching removes.
    const int id = volumeId;
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // Each list this delete can shrink drops its cache, the cascaded metadata and map lists
    // included, so a later add does not rely on elements that are gone.
    ds.VolumeIds.forget();
    ds.MetaDataIds.forget();
    ds.VolSnapMapIds.forget();
    // Every volume with the id goes, not only the first. Then metadata entries with RefType 1 and
    // that RefId go, and so does every map entry naming the volume; snapshots linked through those
    // maps stay.
    eraseMatching(ds.VolumeList, [id](const SMVolumeInfo& v) { return v.getSMVolumeId() == id; });
    eraseMatching(ds.MetaDataList,
                  [id](const SMMetaDataInfo& m) { return m.getRefType() == 1 && m.getRefId() == id; });
    eraseMatching(ds.VolSnapMapList, [id](const SMVolSnapMapInfo& m) { return m.getSMVolumeId() == id; });
}

void SMVolSnapInfo::deleteSnap(const int& snapId) {
    const int id = snapId;
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.SnapIds.forget();
    ds.MetaDataIds.forget();
    ds.VolSnapMapIds.forget();
    // Mirrors deleteVolume: the snapshot, the metadata entries with RefType 2 and that RefId, and
    // the maps naming it are removed. Volumes linked through those maps stay.
    eraseMatching(ds.SnapList, [id](const SMSnapInfo& s) { return s.getSMSnapId() == id; });
    eraseMatching(ds.MetaDataList,
                  [id](const SMMetaDataInfo& m) { return m.getRefType() == 2 && m.getRefId() == id; });
    eraseMatching(ds.VolSnapMapList, [id](const SMVolSnapMapInfo& m) { return m.getSMSnapId() == id; });
}

void SMVolSnapInfo::deleteMetaData(const int& metaDataId) {
    const int id = metaDataId;
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.MetaDataIds.forget();
    ds.VolSnapMapIds.forget();
    // Map entries carrying this metadata id go with it; metadata entries are not cascaded any
    // further.
    eraseMatching(ds.MetaDataList, [id](const SMMetaDataInfo& m) { return m.getMetaDataId() == id; });
    eraseMatching(ds.VolSnapMapList, [id](const SMVolSnapMapInfo& m) { return m.getMetaDataId() == id; });
}

void SMVolSnapInfo::deleteVolSnapMap(const int& mapId) {
    const int id = mapId;
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    ds.VolSnapMapIds.forget();
    // Only the map list changes, so only its cache forgets.
    eraseMatching(ds.VolSnapMapList, [id](const SMVolSnapMapInfo& m) { return m.getSMVolSnapMapId() == id; });
}

void SMVolSnapInfo::deleteControlHost(const int& controlHostId) {
    const int id = controlHostId;
    // No cache to forget here, since this list takes no temporary ids.
    eraseMatching(m_pSMVolSnapInfoDS->ControlHostList,
                  [id](const SMControlHostInfo& h) { return h.getControlHostId() == id; });
}

void SMVolSnapInfo::deleteSnapShotEngine(const int& engineId) {
    const int id = engineId;
    eraseMatching(m_pSMVolSnapInfoDS->SnapShotEngineList,
                  [id](const SMSnapShotEngineInfo& e) { return e.getSnapShotEngineId() == id; });
}

// The iterator goes back to the caller, moved on: it is a mutable cursor
// handed out like those of the iterator functions.
SMVolSnapInfo::MetaDataListIterator& SMVolSnapInfo::deleteMetaData(MetaDataListIterator& it) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // At the end nothing is erased and the iterator comes back unchanged.
    if (it != ds.MetaDataList.end()) {
        ds.MetaDataIds.forget();
        // erase returns the position after the removed element and it is written into the caller's
        // own iterator. Unlike deleteMetaData by id, no map entries are removed with it.
        it = ds.MetaDataList.erase(it);
    }
    // Marked even when nothing was erased, because the iterator returned is again a writable one
    // into this list.
    ds.MetaDataIds.handedOut(ds.MetaDataList);
    return it;
}

SMVolSnapInfo::VolSnapMapListIterator& SMVolSnapInfo::deleteVolSnapMap(VolSnapMapListIterator& it) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    if (it != ds.VolSnapMapList.end()) {
        ds.VolSnapMapIds.forget();
        // Same as the metadata version: the cache forgets only when something is actually erased.
        it = ds.VolSnapMapList.erase(it);
    }
    // Marked whether or not an element was erased, since the caller gets a writable iterator back.
    ds.VolSnapMapIds.handedOut(ds.VolSnapMapList);
    return it;
}

// ---------------------------------------------------------------------------
// Replacing an entry of the same kind
// ---------------------------------------------------------------------------
int SMVolSnapInfo::setMetaData(const SMMetaDataInfo& metaData) {
    std::vector<SMMetaDataInfo>& list = m_pSMVolSnapInfoDS->MetaDataList;
    // The entry replaced is the first one sharing the argument's ref id, ref type and metadata
    // type; any later matches stay as they were.
    auto found = std::find_if(
        list.begin(), list.end(),
        findMetaDataByTypeRefIdRefType(metaData.getRefId(), metaData.getRefType(), metaData.getMetaDataType()));
    // -1 when no entry matches; nothing is added in that case.
    if (found == list.end()) return -1;
    // The entry keeps its own id, so the temporary-id cache stays right.
    const int id = found->getMetaDataId();
    // Skips the assignment when the argument is the found element itself.
    if (&*found != &metaData) *found = metaData;
    // Puts the saved id back over the one copied in. An entry with id 7 replaced by an argument
    // with id -3 keeps 7 and takes every other field from the argument.
    found->setMetaDataId(id);
    return 0;
}
