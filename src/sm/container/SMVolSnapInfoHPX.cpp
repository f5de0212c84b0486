// HPX side of the SM request: the datastore records (type 136) read back as
// HPX views, and the mount properties of an HPX mount (mount mode, datastore
// types, conversion into a file-system mount, application-aware marker,
// reservation period).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <boost/algorithm/string/replace.hpp>

#include "sm/SMText.h"
#include "sm/container/SMListOps.h"
#include "sm/container/SMMetaTypes.h"
#include "sm/container/SMPropsMeta.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/sm/container/SMHPXInfo.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using snapmodel::smprops::findFirst;
using snapmodel::smprops::findFirstOfType;
using snapmodel::smprops::newEntry;
namespace meta = snapmodel::smmeta;
namespace props = snapmodel::smprops;

namespace {

// A snapshot with this SnapFlagsEx bit gets no datastore view. The index below drops its records,
// and the volume listing skips it.
const std::int64_t kSnapLeftOutOfHPXViews = 0x100000000000;  // SnapFlagsEx bit 44
// The peekview marker is added only when every volume in the request carries this flag.
const int kVolumeAppAwareHPXMount = 0x40000;                   // VolumeFlags bit 18
// Compared against the request's SnapOpType. During this operation, a snapshot whose unmap mode is
// 1 is left out of the volume listing.
const int kSnapOpUnmount = 3;
const int kFileSystemAppType = 29;
const char* const kDummyDevice = "\\\\.\\QD_HPX_NO_ESX_DS_DUMMY_DEV";

// Both readers need at least six fields: name, guid, group id, archive file id, job id and
// datastore type. They read a seventh field, when present, as the snapshot unique identifier.
std::vector<std::string> splitRecord(const std::string& text) {
    std::vector<std::string> parts;
    splitByDelim(text, props::kDatastoreFieldDelim, parts);
    return parts;
}

// Reads a record field the way formatted stream extraction into one int
// variable does: a field of blanks only (or none) leaves the variable as the
// previous field set it; a field that does not start with a number gives 0; a
// number beyond the int range gives the nearest limit.
void readRecordInt(const std::string& field, int& value) {
    std::string::size_type i = 0;
    while (i < field.size() && props::isBlank(field[i])) ++i;
    // Returning here lets a blank field carry over the previous number, because the volume listing
    // reuses one variable for all fields. For example, fields "7" then "" give group id 7 and
    // archive file id 7.
    if (i == field.size()) return;
    value = snapmodel::smtext::readInt(field);
}

// The position of the first snapshot with each SM snapshot id.
std::unordered_map<int, std::size_t> firstSnapOfId(const std::vector<SMSnapInfo>& snaps) {
    std::unordered_map<int, std::size_t> index;
    index.reserve(snaps.size());
    // Emplace keeps the first position on a duplicate id. For example, ids 4, 9, 4 map to 4→0 and
    // 9→1.
    for (std::size_t i = 0; i < snaps.size(); ++i) index.emplace(snaps[i].getSMSnapId(), i);
    return index;
}

// The snapshot views of one datastore guid: the snapshots whose record names
// the guid, in metadata order.  Built in one pass over the metadata and kept
// for the call, so that many views of one request cost no rescan each.
class DatastoreSnapIndex {
public:
    DatastoreSnapIndex(const std::vector<SMMetaDataInfo>& metaData, const std::vector<SMSnapInfo>& snaps)
        : snaps_(snaps), snapAt_(firstSnapOfId(snaps)) {
        for (const SMMetaDataInfo& md : metaData) {
            // Only datastore records that refer to a snapshot are indexed. Other metadata of the
            // request is ignored.
            if (md.getRefType() != meta::kRefSnap || md.getMetaDataType() != props::kTypeDatastoreRecord) continue;
            const int snapId = md.getRefId();
            auto at = snapAt_.find(snapId);
            // A record whose snapshot id is missing from the list is still indexed here.
            // appendViews drops it later when the lookup fails.
            if (at != snapAt_.end() && (snaps_[at->second].getSnapFlagsEx() & kSnapLeftOutOfHPXViews) != 0) continue;
            const std::vector<std::string> parts = splitRecord(md.getMetaData());
            // Short records are skipped silently here. The volume listing instead returns -1 when
            // it meets one.
            if (parts.size() < 6) continue;
            // A snapshot with two records naming the same guid is pushed twice and yields two
            // views.
            snapIdsOfGuid_[parts[1]].push_back(snapId);
        }
    }

    // Views are appended, not assigned, so the caller's earlier entries stay. An unknown guid adds
    // nothing.
    void appendViews(const std::string& guid, std::vector<SMHPXSnapInfo>& out) const {
        auto ids = snapIdsOfGuid_.find(guid);
        if (ids == snapIdsOfGuid_.end()) return;
        out.reserve(out.size() + ids->second.size());
        for (int snapId : ids->second) {
            auto at = snapAt_.find(snapId);
            if (at == snapAt_.end()) continue;
            const SMSnapInfo& snap = snaps_[at->second];
            SMHPXSnapInfo view;
            view.SetSnapDevice(snap.getSnapDevice());
            view.SetSnapId(snap.getSMSnapId());
            view.SetSnapSourceDevice(snap.getSnapSourceDevice());
            view.SetSourceIdentifier(snap.getSourceIdentifier());
            view.SetTargetIdentifier(snap.getTargetIdentifier());
            out.push_back(std::move(view));
        }
    }

private:
    // Only a reference is held, together with positions into the vector. The snapshot list must
    // outlive the index and must not change while the index is used.
    const std::vector<SMSnapInfo>& snaps_;
    std::unordered_map<int, std::size_t> snapAt_;
    std::unordered_map<std::string, std::vector<int>> snapIdsOfGuid_;
};

}  // namespace

// ------------------------------------------------------------ datastore readers

void SMVolSnapInfo::getSnapInfoForDataStore(std::string guid, std::vector<SMHPXSnapInfo>& out) {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // The index is rebuilt for each call, so every call scans all metadata once.
    DatastoreSnapIndex(r.MetaDataList, r.SnapList).appendViews(guid, out);
}

// Returns 0 after appending views to out, which is never cleared. Returns -1 when no snapshot is
// selected or a record is short. In the short-record case, views appended before that record stay
// in out.
int SMVolSnapInfo::getHPXVolumeInfoList(int id, std::vector<SMHPXVolumeInfo>& out, HPXVolumeInfoFilter filter) {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    EvDebug log;
    const int filterValue = static_cast<int>(filter);

    // The map entries of each volume id, in map order.
    std::unordered_map<int, std::vector<int>> snapsOfVolume;
    // Keyed by volume id as the map entries give it. These ids need not appear in VolumeList.
    for (const SMVolSnapMapInfo& map : r.VolSnapMapList) snapsOfVolume[map.getSMVolumeId()].push_back(map.getSMSnapId());

    // Selected snapshot ids in ascending order, each with the volume through
    // which it was reached first.
    std::map<int, int> selected;
    // Because selected is an ordered map, emplace keeps the first volume per snapshot. For
    // example, volume 3 mapping snaps 8 and 5, then volume 7 mapping 5, gives {5→3, 8→3}.
    auto selectVolume = [&](int volumeId) {
        auto it = snapsOfVolume.find(volumeId);
        if (it == snapsOfVolume.end()) return;
        for (int snapId : it->second) selected.emplace(snapId, volumeId);
    };
    switch (filterValue) {
    // Every volume with this job id and a volume id of at least 1 is used.
    case HPX_VOLINFO_BY_JOBID:
        for (const SMVolumeInfo& volume : r.VolumeList)
            if (volume.getJobId() == id && volume.getSMVolumeId() >= 1) selectVolume(volume.getSMVolumeId());
        break;
    case HPX_VOLINFO_BY_ARCHFILEID:
        for (const SMVolumeInfo& volume : r.VolumeList) {
            // Only the first volume with this archive file id is tried. If its volume id is below
            // 1, nothing is selected and later matches are not looked at.
            if (volume.getArchFileId() != id) continue;
            if (volume.getSMVolumeId() >= 1) selectVolume(volume.getSMVolumeId());
            break;
        }
        break;
    case HPX_VOLINFO_BY_VOLUMEID:
        // The id is used directly and need not name a volume in VolumeList.
        selectVolume(id);
        break;
    case HPX_VOLINFO_ALL:
        // Unlike the filters above, this one has no lower bound on the volume id.
        for (const SMVolumeInfo& volume : r.VolumeList) selectVolume(volume.getSMVolumeId());
        break;
    default:
        // An unknown filter selects nothing, so the call returns -1 below.
        break;
    }
    if (selected.empty()) {
        log.DebugLvl("getHPXVolumeInfoList", -1, "Did not find any snaps passed in params are Id  %d, filter %d ", id,
                     filterValue);
        return -1;
    }

    const std::unordered_map<int, std::size_t> snapAt = firstSnapOfId(r.SnapList);
    std::unordered_map<int, std::size_t> volumeAt;
    volumeAt.reserve(r.VolumeList.size());
    // Emplace keeps the first position of a repeated volume id.
    for (std::size_t i = 0; i < r.VolumeList.size(); ++i) volumeAt.emplace(r.VolumeList[i].getSMVolumeId(), i);
    // The datastore records of each snapshot, in metadata order.
    std::unordered_map<int, std::vector<std::size_t>> recordsOfSnap;
    for (std::size_t i = 0; i < r.MetaDataList.size(); ++i) {
        const SMMetaDataInfo& md = r.MetaDataList[i];
        if (md.getRefType() == meta::kRefSnap && md.getMetaDataType() == props::kTypeDatastoreRecord)
            recordsOfSnap[md.getRefId()].push_back(i);
    }
    // The same vornel and copy id, taken from the first volume, go into every view.
    const int vornelId = r.VolumeList.empty() ? 0 : r.VolumeList.front().getVornelId();
    const int copyId = r.VolumeList.empty() ? 0 : r.VolumeList.front().getCopyId();
    const DatastoreSnapIndex datastoreSnaps(r.MetaDataList, r.SnapList);

    // Guids and archive files are remembered in two separate sets: a record
    // is passed over when its guid and its archive file were each seen before,
    // even if never together.
    std::set<std::string> guidsSeen;
    std::set<std::string> archFilesSeen;
    for (const auto& choice : selected) {
        const int snapId = choice.first;
        auto snap = snapAt.find(snapId);
        // A selected snapshot that is absent from SnapList is not filtered and still has its
        // records read.
        if (snap != snapAt.end()) {
            const SMSnapInfo& s = r.SnapList[snap->second];
            if ((s.getSnapFlagsEx() & kSnapLeftOutOfHPXViews) != 0) continue;
            if (r.SnapOpType == kSnapOpUnmount && s.getUnmapMode() == 1) continue;
        }
        auto records = recordsOfSnap.find(snapId);
        if (records == recordsOfSnap.end()) continue;
        for (std::size_t at : records->second) {
            const std::string text = r.MetaDataList[at].getMetaData();
            const std::vector<std::string> parts = splitRecord(text);
            if (parts.size() < 6) {
                log.DebugLvl("getHPXVolumeInfoList", -1,
                             "Found Metadata but not in right format,  params are Id  %d, filter %d  , metadata %s", id,
                             filterValue, text.c_str());
                return -1;
            }
            if (guidsSeen.count(parts[1]) != 0 && archFilesSeen.count(parts[3]) != 0) continue;

            SMHPXVolumeInfo view;
            view.SetName(parts[0]);
            view.SetGuid(parts[1]);
            // One variable serves all four numeric fields, so a blank field repeats the field
            // before it.
            int number = 0;
            readRecordInt(parts[2], number);
            view.SetGroupId(number);
            readRecordInt(parts[3], number);
            view.SetArchiveFileId(number);
            readRecordInt(parts[4], number);
            view.SetJobId(number);
            readRecordInt(parts[5], number);
            view.SetHPXDatastoreType(number);
            view.SetVornelId(vornelId);
            view.SetCopyId(copyId);
            // Both keys are recorded only after a view is built. Records skipped earlier in this
            // loop never mark a guid as seen.
            guidsSeen.insert(parts[1]);
            archFilesSeen.insert(parts[3]);
            if (parts.size() >= 7) view.SetSnapUniqueIdentifier(parts[6]);
            // choice.second is the volume through which this snapshot was first reached. If that
            // id is not in VolumeList, the mount volume and archive fields stay unset.
            auto volume = volumeAt.find(choice.second);
            if (volume != volumeAt.end()) {
                const SMVolumeInfo& v = r.VolumeList[volume->second];
                view.SetMountVolumeId(v.getMountVolumeId());
                view.SetMountedArchvieFileId(v.getArchFileId());
            }
            // The view receives every snapshot whose record names this guid, including snapshots
            // that were not selected.
            datastoreSnaps.appendViews(parts[1], view.GetSnapInfo());
            out.push_back(std::move(view));
        }
    }
    return 0;
}

// ------------------------------------------------------------ mount mode

void SMVolSnapInfo::setHPXMountMode(const std::int64_t& mode) {
    // Each volume receives the mode as decimal text.
    const std::string text = std::to_string(mode);
    for (SMVolumeInfo& volume : m_pSMVolSnapInfoDS->VolumeList) {
        // The options set before the first mode are kept as the MNM options.
        const std::string options = volume.getMountOptions();
        // The copy takes whatever the mount options hold at that moment. For example, modes 2 then
        // 5 leave MNM options "2" and mount options "5".
        if (!options.empty()) volume.setMNMMountOptionsStr(options);
        volume.setMountOptions(text);
    }
}

void SMVolSnapInfo::setMountMode(const std::int64_t& mode) { setHPXMountMode(mode); }

int SMVolSnapInfo::getHPXMountMode() const {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // Returns 0 with no volumes. Otherwise it reads only the first volume's value.
    return r.VolumeList.empty() ? 0 : snapmodel::smtext::readInt(r.VolumeList.front().getHPXMountMode());
}

int SMVolSnapInfo::getMountMode() const { return getHPXMountMode(); }

// ------------------------------------------------------------ datastore types

int SMVolSnapInfo::setHPXDatastoreTypeForAllVols(const std::int64_t& type) {
    const std::string text = std::to_string(type);
    std::vector<int> volumeIds;
    volumeIds.reserve(m_pSMVolSnapInfoDS->VolumeList.size());
    // Ids are collected before any entry is added, so the loop never walks VolumeList while
    // addMetaData runs. The held object below stays alive across all additions.
    for (const SMVolumeInfo& volume : m_pSMVolSnapInfoDS->VolumeList) volumeIds.push_back(volume.getSMVolumeId());
    const snapmodel::smlist::HeldIds held(*m_pSMVolSnapInfoDS);
    for (int volumeId : volumeIds)
        addMetaData(newEntry(props::kTypeHPXDatastoreType, meta::kRefVolume, volumeId, MMSM_DBOP_NEW, text), true);
    // Returns 1 even when there are no volumes and nothing was added.
    return 1;
}

int SMVolSnapInfo::setHPXDatastoreTypeForVol(const int& volumeId, const std::int64_t& type) {
    const int id = volumeId;
    bool known = false;
    for (const SMVolumeInfo& volume : m_pSMVolSnapInfoDS->VolumeList)
        if (volume.getSMVolumeId() == id) {
            known = true;
            break;
        }
    // Returns 0, adding nothing, for a volume id that is not in VolumeList.
    if (!known) return 0;
    addMetaData(newEntry(props::kTypeHPXDatastoreType, meta::kRefVolume, id, MMSM_DBOP_NEW, std::to_string(type)), true);
    return 1;
}

std::int64_t SMVolSnapInfo::getHPXDatastoreTypeForVol(const int& volumeId) const {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    if (r.VolumeList.empty()) return -1;
    const long at = findFirst(r.MetaDataList, volumeId, meta::kRefVolume, props::kTypeHPXDatastoreType);
    long type = -1;
    // Returns -1 when no entry exists or its text has no leading number. Only the first matching
    // entry is read.
    if (at < 0 || !props::readLeadingNumber(r.MetaDataList[at].getMetaData(), type)) return -1;
    return type;
}

std::int64_t SMVolSnapInfo::getHPXDatastoreTypeForFirstVol() const {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // With no volumes the result is -1, even if type entries exist.
    if (r.VolumeList.empty()) return -1;
    return getHPXDatastoreTypeForVol(r.VolumeList.front().getSMVolumeId());
}

// ------------------------------------------------------------ file-system mount

void SMVolSnapInfo::convertHPXToFSMount() {
    SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;

    // The datastore type of each volume: its first type-101 entry.
    std::unordered_map<int, std::int64_t> typeOfVolume;
    for (const SMMetaDataInfo& md : r.MetaDataList) {
        if (md.getMetaDataType() != props::kTypeHPXDatastoreType || md.getRefType() != meta::kRefVolume) continue;
        // The first entry per volume wins. An entry whose text has no leading number is recorded
        // as -1, which never counts as a datastore type.
        if (typeOfVolume.count(md.getRefId()) != 0) continue;
        long type = -1;
        if (!props::readLeadingNumber(md.getMetaData(), type)) type = -1;
        typeOfVolume.emplace(md.getRefId(), type);
    }
    std::unordered_set<int> datastoreVolumes;
    for (SMVolumeInfo& volume : r.VolumeList) {
        auto it = typeOfVolume.find(volume.getSMVolumeId());
        // Only types 2 and 3 put a volume in this set. Every volume's application type is changed
        // whatever its type.
        if (it != typeOfVolume.end() && (it->second == 2 || it->second == 3))
            datastoreVolumes.insert(volume.getSMVolumeId());
        volume.setAppTypeId(kFileSystemAppType);
    }

    // The volumes of each snapshot id, in map order.
    std::unordered_map<int, std::vector<int>> volumesOfSnap;
    for (const SMVolSnapMapInfo& map : r.VolSnapMapList) volumesOfSnap[map.getSMSnapId()].push_back(map.getSMVolumeId());
    for (SMSnapInfo& snap : r.SnapList) {
        std::string device = snap.getSnapSourceDevice();
        // The unmodified source device is kept as the source identifier before any rewriting.
        snap.setSourceIdentifier(device);
        auto volumes = volumesOfSnap.find(snap.getSMSnapId());
        // A snapshot with no map entries keeps its device unchanged.
        if (volumes == volumesOfSnap.end()) continue;
        // Volumes are applied in map order, and a non-datastore volume replaces the whole device.
        // So a snapshot mapped to a datastore volume and then another volume ends with the dummy
        // device. Later replacements leave the dummy unchanged.
        for (int volumeId : volumes->second) {
            if (datastoreVolumes.count(volumeId) != 0)
                boost::algorithm::replace_all(device, "krwtype:vmware", "krwtype:");
            else
                device = kDummyDevice;
        }
        snap.setSnapSourceDevice(device);
    }
}

// ------------------------------------------------------------ markers

void SMVolSnapInfo::setAppAwareHPXMountForAppPeekview() {
    SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // No volumes, any volume without the flag, or an existing marker all leave the metadata
    // untouched.
    if (r.VolumeList.empty()) return;
    for (const SMVolumeInfo& volume : r.VolumeList)
        if ((volume.getVolumeFlags() & kVolumeAppAwareHPXMount) == 0) return;
    if (findFirstOfType(r.MetaDataList, props::kTypeAppAwarePeekview) >= 0) return;
    // The marker has empty text and is tied to the first volume.
    addMetaData(newEntry(props::kTypeAppAwarePeekview, meta::kRefVolume, r.VolumeList.front().getSMVolumeId(),
                         MMSM_DBOP_TRANSIENT, std::string()),
                true);
}

void SMVolSnapInfo::setMountReservationPeriod(std::int64_t period) {
    // A zero or negative period is ignored.
    if (period <= 0) return;
    SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    const std::string text = std::to_string(period);
    const long at = findFirstOfType(r.MetaDataList, props::kTypeReservationPeriod);
    // The first entry of this type is updated in place, whatever volume it refers to.
    if (at >= 0) {
        r.MetaDataList[at].setMetaData(text);
        return;
    }
    // With no existing entry and no volume to tie one to, the period is dropped.
    if (r.VolumeList.empty()) return;
    addMetaData(newEntry(props::kTypeReservationPeriod, meta::kRefVolume, r.VolumeList.front().getSMVolumeId(),
                         MMSM_DBOP_TRANSIENT, text),
                true);
}
