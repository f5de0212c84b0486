// Virtual-machine clone preparation: one new SM request per virtual machine
// named in a JSON text, built from a request that describes the datastore
// volumes of a virtualisation host (VMware or Hyper-V).

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Json.h"
#include "sm/container/SMMetaTypes.h"
#include "sm/container/SMPropsMeta.h"
#include "snapmodel/core/KPConfigsDS.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/sm/container/SMHPXInfo.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace meta = snapmodel::smmeta;
namespace props = snapmodel::smprops;
using snapmodel::json::Value;

namespace {

const int kMountStatusFirst = 39;
const int kMountStatusLast = 89;
const std::int64_t kVolumeIsVirtualMachine = 0x100000000;  // VolumeFlagsEx bit 32
const int kVolumeRecordsUniqueIds = 0x8000;                 // VolumeFlags bit 15 (Hyper-V)
const std::int64_t kEngineCapFlagForVm = 0x10000;           // CapabilitiesEx bit 16
const std::int64_t kActionFlagForVm = 0x10000000000;        // SnapActionFlags bit 40

enum class Hypervisor { VMware, HyperV };

struct Kind {
    Hypervisor hypervisor;
    const char* module;
    const char* dumpTitle;
};

const Kind kVMware{Hypervisor::VMware, "cloneForHPXV2_VMware", "Input SMVolSnapInfo to cloneForHPXV2_VMware"};
const Kind kHyperV{Hypervisor::HyperV, "cloneForHPXV2_HyperV", "Input SMVolSnapInfo to cloneForHPXV2_HyperV"};

void logStatus(EvDebug& log, const Kind& kind, int volumeId, int status) {
    if (kind.hypervisor == Hypervisor::VMware)
        log.DebugLvl(kind.module, -1,
                     "Datastore volume passed is not yet created or deleted , can't proceed to create VM clones, "
                     "DS Volume passed[%d] , status[%d]",
                     volumeId, status);
    else
        log.DebugLvl(kind.module, -1,
                     "Datastore volume passed is not yet created or deleted , can't proceed to create VM clones, "
                     "DS Volume id[%d] , status[%d]",
                     volumeId, status);
}

// Reads the array member key of a JSON object into out; false when the
// object has no such member or it is no array.
bool arrayMember(const Value& object, const char* key, Value& out) {
    if (!object.hasArray(key)) return false;
    out = object.get(key);
    return true;
}

// Case-insensitive key of a name, as caseInSensStringCompare compares.
std::string upperKey(const std::string& text) {
    std::string key(text);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// What the preparation looks up in the source request, indexed once per
// call so that each machine and datastore costs no pass over the lists.
class SourceIndex {
public:
    explicit SourceIndex(const SMVolSnapInfoDS& r) : r_(r) {
        for (std::size_t i = 0; i < r.VolumeList.size(); ++i) {
            const SMVolumeInfo& v = r.VolumeList[i];
            byDevice_.emplace(upperKey(v.getSourceDevice()), i);
            byPath_.emplace(upperKey(v.getSourcePath()), i);
            byArchFile_.emplace(v.getArchFileId(), i);
        }
        for (const SMVolSnapMapInfo& m : r.VolSnapMapList) snapsOfVolume_[m.getSMVolumeId()].push_back(m.getSMSnapId());
        for (std::size_t i = 0; i < r.SnapList.size(); ++i) snapsAt_[r.SnapList[i].getSMSnapId()].push_back(i);
        for (std::size_t i = 0; i < r.MetaDataList.size(); ++i) {
            const SMMetaDataInfo& md = r.MetaDataList[i];
            if (md.getMetaDataType() == props::kTypeHPXDatastoreType && md.getRefType() == meta::kRefVolume &&
                datastoreType_.count(md.getRefId()) == 0) {
                long type = -1;
                if (!props::readLeadingNumber(md.getMetaData(), type)) type = -1;
                datastoreType_.emplace(md.getRefId(), type);
            }
            // Transient entries and those of control hosts reach no machine.
            if (md.getDbOpMode() == MMSM_DBOP_TRANSIENT || md.getRefType() == meta::kRefControlHost) continue;
            if (md.getRefType() == meta::kRefSnap)
                snapMetaAt_[md.getRefId()].push_back(i);
            else
                everyMachineMeta_.push_back(i);
        }
    }

    // The first volume (list order) that holds the datastore, or null.
    const SMVolumeInfo* match(Hypervisor hypervisor, const std::string& name, int archiveFileId) const {
        if (hypervisor == Hypervisor::HyperV && archiveFileId >= 1) return at(byArchFile_, archiveFileId);
        const std::string key = upperKey(name);
        const SMVolumeInfo* device = at(byDevice_, key);
        if (hypervisor == Hypervisor::VMware) return device;
        const SMVolumeInfo* path = at(byPath_, key);
        if (device == nullptr) return path;
        if (path == nullptr) return device;
        return device < path ? device : path;  // the first in list order
    }

    const std::vector<int>* snapsOfVolume(int volumeId) const {
        auto it = snapsOfVolume_.find(volumeId);
        return it == snapsOfVolume_.end() ? nullptr : &it->second;
    }

    // The first snapshot (list order) with the id, or null.
    const SMSnapInfo* snap(int snapId) const {
        auto it = snapsAt_.find(snapId);
        return it == snapsAt_.end() ? nullptr : &r_.SnapList[it->second.front()];
    }

    // Positions, in list order, of every snapshot whose id is in the set.
    std::vector<std::size_t> snapPositions(const std::unordered_set<int>& snapIds) const {
        std::vector<std::size_t> at;
        for (int snapId : snapIds) {
            auto it = snapsAt_.find(snapId);
            if (it != snapsAt_.end()) at.insert(at.end(), it->second.begin(), it->second.end());
        }
        std::sort(at.begin(), at.end());
        return at;
    }

    // Positions, in list order, of the metadata entries a machine with these
    // snapshots receives: every kept entry that refers to no snapshot, and
    // those that refer to one of its snapshots.
    std::vector<std::size_t> metaDataPositions(const std::unordered_set<int>& snapIds) const {
        std::vector<std::size_t> ofSnaps;
        for (int snapId : snapIds) {
            auto it = snapMetaAt_.find(snapId);
            if (it != snapMetaAt_.end()) ofSnaps.insert(ofSnaps.end(), it->second.begin(), it->second.end());
        }
        std::sort(ofSnaps.begin(), ofSnaps.end());
        std::vector<std::size_t> at;
        at.reserve(everyMachineMeta_.size() + ofSnaps.size());
        std::merge(everyMachineMeta_.begin(), everyMachineMeta_.end(), ofSnaps.begin(), ofSnaps.end(),
                   std::back_inserter(at));
        return at;
    }

    // As getHPXDatastoreTypeForVol: the first type-101 entry, -1 when none.
    std::int64_t datastoreType(int volumeId) const {
        auto it = datastoreType_.find(volumeId);
        return it == datastoreType_.end() ? -1 : it->second;
    }

private:
    template <class Key>
    const SMVolumeInfo* at(const std::unordered_map<Key, std::size_t>& index, const Key& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &r_.VolumeList[it->second];
    }

    const SMVolSnapInfoDS& r_;
    std::unordered_map<std::string, std::size_t> byDevice_;
    std::unordered_map<std::string, std::size_t> byPath_;
    std::unordered_map<int, std::size_t> byArchFile_;
    std::unordered_map<int, std::vector<int>> snapsOfVolume_;
    std::unordered_map<int, std::vector<std::size_t>> snapsAt_;
    std::unordered_map<int, std::int64_t> datastoreType_;
    std::vector<std::size_t> everyMachineMeta_;
    std::unordered_map<int, std::vector<std::size_t>> snapMetaAt_;
};

// The datastore record of one snapshot of a datastore view.
std::string datastoreRecord(SMHPXVolumeInfo& view, SMHPXSnapInfo& snap, const Kind& kind, bool withUniqueIds) {
    const std::string delim = props::kDatastoreFieldDelim;
    std::string text = view.GetName() + delim + view.GetGuid() + delim + std::to_string(view.GetGroupId()) + delim +
                       std::to_string(view.GetArchiveFileId()) + delim + std::to_string(view.GetJobId()) + delim +
                       std::to_string(view.GetHPXDatastoreType());
    if (kind.hypervisor == Hypervisor::HyperV) {
        text += delim;
        if (withUniqueIds) text += snap.GetUniqueIdentifier();
    }
    return text;
}

// Sets the text of the request's first datastore record of each snapshot, or
// adds one, with the outcome of one updateMetadata call per record.  The
// writes are gathered and applied at the end, adds first: the texts are
// written through the request's mutable list, and after that every add would
// search the whole list for its temporary id again.  The adds only append,
// so the positions of the records rewritten stay as they were.
class RecordWriter {
public:
    explicit RecordWriter(const SMVolSnapInfo& request) {
        std::size_t i = 0;
        for (auto it = request.metaDataListBegin(); it != request.metaDataListEnd(); ++it, ++i)
            if (isRecord(*it)) existing_.emplace(it->getRefId(), i);
    }

    void write(int snapId, std::string text) {
        auto it = existing_.find(snapId);
        if (it != existing_.end()) {
            rewritten_[it->second] = std::move(text);
            return;
        }
        auto added = addedAt_.emplace(snapId, added_.size());
        if (added.second)
            added_.emplace_back(snapId, std::move(text));
        else
            added_[added.first->second].second = std::move(text);
    }

    void apply(SMVolSnapInfo& request) {
        for (const auto& entry : added_)
            request.addMetaData(
                props::newEntry(props::kTypeDatastoreRecord, meta::kRefSnap, entry.first, MMSM_DBOP_NEW, entry.second),
                true);
        if (!rewritten_.empty()) {
            const auto begin = request.metaDataListBegin();
            for (auto& entry : rewritten_) (begin + static_cast<long>(entry.first))->setMetaData(entry.second);
        }
    }

private:
    static bool isRecord(const SMMetaDataInfo& md) {
        return md.getRefType() == meta::kRefSnap && md.getMetaDataType() == props::kTypeDatastoreRecord;
    }

    std::unordered_map<int, std::size_t> existing_;        // snapshot id -> its first record in the request
    std::unordered_map<std::size_t, std::string> rewritten_;  // position -> newest text
    std::vector<std::pair<int, std::string>> added_;       // new records in the order of their first write
    std::unordered_map<int, std::size_t> addedAt_;
};

// The request of one virtual machine.  The source is only read.
void prepareMachine(const SMVolSnapInfoDS& source, const SourceIndex& index, const Kind& kind, const Value& machine,
                    const Value& list, std::int64_t actionFlags, SMVolSnapInfo& request) {
    const SMVolumeInfo& firstVolume = source.VolumeList.front();

    SMVolumeInfo machineVolume(firstVolume);
    machineVolume.setSourceDevice(machine.getString("vmname"));
    machineVolume.setSourceGUID(machine.getString("vmguid"));
    machineVolume.setDbOpMode(MMSM_DBOP_NEW);
    machineVolume.setMasterJobId(machineVolume.getJobId());
    machineVolume.setVolumeFlagsEx(kind.hypervisor == Hypervisor::HyperV
                                       ? (static_cast<std::int64_t>(firstVolume.getVolumeFlags()) | kVolumeIsVirtualMachine)
                                       : kVolumeIsVirtualMachine);

    const int machineVolumeId = request.addVolume(machineVolume, true);

    std::map<std::string, SMHPXVolumeInfo> datastores;  // by guid, ascending
    std::unordered_set<int> machineSnaps;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value datastore = list.at(i);
        SMHPXVolumeInfo view;
        view.SetName(datastore.getString("name"));
        view.SetGuid(datastore.getString("guid"));
        const int archiveFileId = kind.hypervisor == Hypervisor::HyperV && datastore.hasString("archiveFileId")
                                      ? str2num<int>(datastore.getString("archiveFileId"))
                                      : 0;

        int groupId = 0;
        if (const SMVolumeInfo* held = index.match(kind.hypervisor, view.GetName(), archiveFileId)) {
            groupId = held->getSMVolumeId();
            view.SetGroupId(groupId);
            view.SetArchiveFileId(held->getArchFileId());
            view.SetJobId(held->getJobId());
            view.SetHPXDatastoreType(index.datastoreType(groupId));
        }

        std::set<int> datastoreSnaps;
        if (const std::vector<int>* snaps = index.snapsOfVolume(groupId)) {
            for (int snapId : *snaps) {
                datastoreSnaps.insert(snapId);
                machineSnaps.insert(snapId);
            }
        }
        for (int snapId : datastoreSnaps) {
            SMHPXSnapInfo snapView;
            snapView.SetSnapId(snapId);
            if (kind.hypervisor == Hypervisor::HyperV) {
                if (const SMSnapInfo* s = index.snap(snapId)) snapView.SetUniqueIdentifier(s->getUniqueIdentifier());
            }
            view.GetSnapInfo().push_back(std::move(snapView));

            // Only reached through a map entry, so the map list is not empty.
            SMVolSnapMapInfo entry(source.VolSnapMapList.front());
            entry.setDbOpMode(MMSM_DBOP_NEW);
            entry.setSMVolumeId(machineVolumeId);
            entry.setSMSnapId(snapId);
            entry.setGroupId(groupId);
            entry.setMetaDataId(0);
            request.addVolSnapMap(entry, true);
        }
        const std::string guid = view.GetGuid();
        datastores[guid] = std::move(view);
    }

    for (std::size_t at : index.snapPositions(machineSnaps)) request.addSnap(source.SnapList[at], false);

    // Each entry is copied before its reference is changed: the source keeps
    // referring to its own volumes.
    for (std::size_t at : index.metaDataPositions(machineSnaps)) {
        SMMetaDataInfo copy(source.MetaDataList[at]);
        if (copy.getRefType() == meta::kRefVolume) copy.setRefId(machineVolumeId);
        request.addMetaData(copy, false);
    }

    for (const SMControlHostInfo& host : source.ControlHostList) request.addControlHost(host);
    for (const SMSnapShotEngineInfo& engine : source.SnapShotEngineList) request.addSnapShotEngine(engine);

    request.setJobId(source.JobId);
    request.setOpSource(source.OpSource);
    request.setOpMode(source.OpMode);
    request.setSnapOpType(source.SnapOpType);
    request.setSnapActionFlagsEx(actionFlags);

    const bool withUniqueIds = (firstVolume.getVolumeFlags() & kVolumeRecordsUniqueIds) != 0;
    RecordWriter records(request);
    for (auto& datastore : datastores)
        for (SMHPXSnapInfo& snapView : datastore.second.GetSnapInfo())
            records.write(snapView.GetSnapId(), datastoreRecord(datastore.second, snapView, kind, withUniqueIds));
    records.apply(request);
}

int prepareClones(SMVolSnapInfo& source, const SMVolSnapInfoDS& r, const Kind& kind, const std::string& json,
                  std::vector<SMVolSnapInfo>& out) {
    EvDebug log;
    Value input;
    Value::parseObject(json, input);
    source.dump(kind.dumpTitle);
    Value machines;
    if (!arrayMember(input, "VMs", machines)) {
        log.DebugLvl(kind.module, -1, "Array of VMs not passsed in JSON!!!");
        return -1;
    }

    // A missing engine counts as one without capabilities.
    const bool engineFlag =
        !r.SnapShotEngineList.empty() && (r.SnapShotEngineList.front().getCapabilitiesEx() & kEngineCapFlagForVm) != 0;
    const std::int64_t actionFlags = (engineFlag ? kActionFlagForVm : 0) | r.SnapActionFlags;

    // Built apart and appended at the end: out may hold this request.  Held
    // by pointer so that a growing list does not copy whole requests.
    std::vector<std::unique_ptr<SMVolSnapInfo>> prepared;
    const SourceIndex index(r);
    for (std::size_t i = 0; i < machines.size(); ++i) {
        const Value machine = machines.at(i);
        if (!machine.hasString("vmguid")) {
            log.DebugLvl(kind.module, -1, "VmGuid not passsed in JSON!!!");
            continue;
        }
        if (!machine.hasString("vmname")) {
            log.DebugLvl(kind.module, -1, "VmName not passsed in JSON!!!");
            continue;
        }
        Value datastores;
        if (!arrayMember(machine, "datastores", datastores)) {
            log.DebugLvl(kind.module, -1, "No DataStores paased in JSON!!!");
            continue;
        }
        // The machine volume is made from the first source volume.
        if (r.VolumeList.empty()) return -1;
        const SMVolumeInfo& firstVolume = r.VolumeList.front();
        const int status = firstVolume.getMountStatus();
        if (status < kMountStatusFirst || status > kMountStatusLast) {
            logStatus(log, kind, firstVolume.getSMVolumeId(), status);
            return -1;
        }
        prepared.push_back(std::make_unique<SMVolSnapInfo>());
        prepareMachine(r, index, kind, machine, datastores, actionFlags, *prepared.back());
    }
    out.reserve(out.size() + prepared.size());
    for (const auto& request : prepared) out.push_back(*request);
    return 0;
}

}  // namespace

int SMVolSnapInfo::cloneForHPXV2_VMware(const std::string& json, std::vector<SMVolSnapInfo>& out) {
    return prepareClones(*this, *m_pSMVolSnapInfoDS, kVMware, json, out);
}

int SMVolSnapInfo::cloneForHPXV2_HyperV(const std::string& json, std::vector<SMVolSnapInfo>& out) {
    return prepareClones(*this, *m_pSMVolSnapInfoDS, kHyperV, json, out);
}
