// Request properties of the SM request: values kept in the extended fields
// and header words, values kept in metadata entries of fixed types, and the
// capability checks over the engines and snapshots.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "sm/SMText.h"
#include "sm/container/SMListOps.h"
#include "sm/container/SMMetaTypes.h"
#include "sm/container/SMPropsMeta.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using snapmodel::smprops::findFirst;
using snapmodel::smprops::findFirstOfType;
using snapmodel::smprops::newEntry;
namespace meta = snapmodel::smmeta;
namespace props = snapmodel::smprops;

namespace {

// Separator between the "id:name" records of the name lists kept in extended string fields.
const char* const kRecordSeparator = "|::|";

int readInt(const std::string& text) { return snapmodel::smtext::readInt(text); }

// value starts at 0, so this returns 0 whenever the lookup leaves it unset.
int intExtendedField(const KPExtendedFieldsDS& fields, const char* key) {
    int value = 0;
    fields.getExtendedFieldInt32(key, value);
    return value;
}

// Starts empty, so this returns an empty string whenever the lookup leaves the value unset.
std::string stringExtendedField(const KPExtendedFieldsDS& fields, const char* key) {
    std::string value;
    fields.getExtendedFieldString(key, value);
    return value;
}

// Name lists: records "id:name" separated by "|::|".  A new record is
// appended, even for an id that has one already.
void appendNameRecord(KPExtendedFieldsDS& fields, const char* key, int id, const std::string& name) {
    // With "3:A" stored, appending id 5 with name B gives "3:A|::|5:B". An empty field gets the
    // record with no separator in front.
    std::string text = stringExtendedField(fields, key);
    if (!text.empty()) text += kRecordSeparator;
    text += std::to_string(id);
    text += ':';
    text += name;
    fields.setExtendedFieldString(key, text);
}

// The name of the first record of the id; a record starts at the beginning of
// the text or right after a separator, so id 1 never matches inside 11 or -1.
std::string findNameRecord(const KPExtendedFieldsDS& fields, const char* key, int id) {
    const std::string text = stringExtendedField(fields, key);
    const std::string head = std::to_string(id) + ":";
    const std::string separator = kRecordSeparator;
    std::string::size_type start = 0;
    while (true) {
        // Compares the id prefix at the current record start only. On "11:x|::|1:y", id 1 fails at
        // 0, moves to position 8 after the separator, and returns "y".
        if (text.compare(start, head.size(), head) == 0) {
            const std::string::size_type nameStart = start + head.size();
            const std::string::size_type end = text.find(separator, nameStart);
            // The name runs to the next separator or to the end of the text. Only the first record
            // of an id is ever read, so a name appended later for the same id stays hidden.
            return text.substr(nameStart, end == std::string::npos ? std::string::npos : end - nameStart);
        }
        const std::string::size_type next = text.find(separator, start);
        // An id with no record yields an empty string, the same as a record with an empty name.
        if (next == std::string::npos) return std::string();
        start = next + separator.size();
    }
}

}  // namespace

// ------------------------------------------------------------- extended fields

void SMVolSnapInfo::setCopyType(int value) {
    m_pSMVolSnapInfoDS->ExtendedFields.setExtendedFieldInt32(meta::kKeyCopyType, value);
}
int SMVolSnapInfo::getCopyType() const {
    return intExtendedField(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeyCopyType);
}
void SMVolSnapInfo::setSourceCopyType(int value) {
    m_pSMVolSnapInfoDS->ExtendedFields.setExtendedFieldInt32(meta::kKeySourceCopyType, value);
}
int SMVolSnapInfo::getSourceCopyType() const {
    return intExtendedField(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeySourceCopyType);
}
void SMVolSnapInfo::setIsSourceCopyPrimarySnap(bool value) {
    m_pSMVolSnapInfoDS->ExtendedFields.setExtendedFieldInt32(meta::kKeySourceCopyPrimary, value ? 1 : 0);
}
// Only a stored 1 reads as true; a missing key reads as 0 and so as false.
bool SMVolSnapInfo::getIsSourceCopyPrimarySnap() const {
    return intExtendedField(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeySourceCopyPrimary) == 1;
}
void SMVolSnapInfo::setArrayReplGroupInfo(const std::string& text) {
    m_pSMVolSnapInfoDS->ExtendedFields.setExtendedFieldString(meta::kKeyReplGroupInfo, text);
}
std::string SMVolSnapInfo::getArrayReplGroupInfo() const {
    return stringExtendedField(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeyReplGroupInfo);
}
void SMVolSnapInfo::setArrayReplPairInfo(const std::string& text) {
    m_pSMVolSnapInfoDS->ExtendedFields.setExtendedFieldString(meta::kKeyReplPairInfo, text);
}
std::string SMVolSnapInfo::getArrayReplPairInfo() const {
    return stringExtendedField(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeyReplPairInfo);
}

// Appends a record, so setting a second name for the same id does not change what
// getSubClientNameStr returns. The other two name setters behave the same way.
void SMVolSnapInfo::setSubClientNameStr(const int& id, const std::string& name) {
    appendNameRecord(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeySubClientName, id, name);
}
std::string SMVolSnapInfo::getSubClientNameStr(const int& id) const {
    return findNameRecord(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeySubClientName, id);
}
void SMVolSnapInfo::setStoragePolicyNameStr(const int& id, const std::string& name) {
    appendNameRecord(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeyStoragePolicyName, id, name);
}
std::string SMVolSnapInfo::getStoragePolicyNameStr(const int& id) const {
    return findNameRecord(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeyStoragePolicyName, id);
}
void SMVolSnapInfo::setCopyNameStr(const int& id, const std::string& name) {
    appendNameRecord(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeyCopyName, id, name);
}
std::string SMVolSnapInfo::getCopyNameStr(const int& id) const {
    return findNameRecord(m_pSMVolSnapInfoDS->ExtendedFields, meta::kKeyCopyName, id);
}

// ----------------------------------------------------- header and first entities

int SMVolSnapInfo::getControlHostId() const {
    // Takes the first control host when there is one. Otherwise it uses BackupSetId, which
    // setArrayNum writes, and gives -1 when that is below 1. With no control hosts, setArrayNum(7)
    // then reads back 7, while setArrayNum(0) reads back -1.
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    if (!r.ControlHostList.empty()) return r.ControlHostList.front().getControlHostId();
    return r.BackupSetId >= 1 ? r.BackupSetId : -1;
}

void SMVolSnapInfo::setArrayNum(const unsigned int& arrayNum) {
    // The request has no word of its own for the array number.
    m_pSMVolSnapInfoDS->BackupSetId = static_cast<int>(arrayNum);
}

// 0 when the request has no volumes.
int SMVolSnapInfo::getAppId() const {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    return r.VolumeList.empty() ? 0 : r.VolumeList.front().getAppId();
}

int SMVolSnapInfo::setDeviceToCleanup(const std::list<std::string>& devices) {
    // An empty list leaves the stored list as it was, so this never clears it. Passing the stored
    // list itself skips a self-assignment.
    if (!devices.empty() && &devices != &m_pSMVolSnapInfoDS->DeviceToCleanup)
        m_pSMVolSnapInfoDS->DeviceToCleanup = devices;
    return 1;
}

int SMVolSnapInfo::getDeviceToCleanup(std::list<std::string>& devices) {
    // Guards against copying the stored list onto itself. Like the setter, it returns 1 in every
    // case.
    if (&devices == &m_pSMVolSnapInfoDS->DeviceToCleanup) return 1;
    devices = m_pSMVolSnapInfoDS->DeviceToCleanup;
    return 1;
}

// --------------------------------------------------------- metadata entries

bool SMVolSnapInfo::getMetaData(int refType, int refId, int metaDataType, std::string& text) const {
    // Matches on all three keys and takes the first hit. On a miss, text keeps whatever the caller
    // had in it.
    for (const SMMetaDataInfo& md : m_pSMVolSnapInfoDS->MetaDataList) {
        if (md.getRefType() == refType && md.getRefId() == refId && md.getMetaDataType() == metaDataType) {
            text = md.getMetaData();
            return true;
        }
    }
    return false;
}

void SMVolSnapInfo::deleteMetaData(const std::set<int>& metaDataIds) {
    if (metaDataIds.empty()) return;
    // Copied first: the set may belong to the caller's view of this request.
    const std::unordered_set<int> ids(metaDataIds.begin(), metaDataIds.end());
    // The unordered_set makes each entry's membership test constant time, and every entry whose id
    // is in the set is removed.
    snapmodel::smlist::eraseMatching(m_pSMVolSnapInfoDS->MetaDataList, [&ids](const SMMetaDataInfo& md) {
        return ids.count(md.getMetaDataId()) != 0;
    });
    m_pSMVolSnapInfoDS->MetaDataIds.forget();
}

int SMVolSnapInfo::setHypervisorType(int volumeId, int hypervisorType) {
    std::vector<SMMetaDataInfo>& list = m_pSMVolSnapInfoDS->MetaDataList;
    const std::string text = std::to_string(hypervisorType);
    // Updates the first matching volume entry and marks it EXISTING; otherwise it adds a NEW
    // entry. The result is 1 either way.
    const long at = findFirst(list, volumeId, meta::kRefVolume, props::kTypeHypervisorType);
    if (at >= 0) {
        list[at].setMetaData(text);
        list[at].setDbOpMode(MMSM_DBOP_EXISTING);
    } else {
        addMetaData(newEntry(props::kTypeHypervisorType, meta::kRefVolume, volumeId, MMSM_DBOP_NEW, text), true);
    }
    return 1;
}

int SMVolSnapInfo::getHypervisorType(int volumeId) const {
    for (const SMMetaDataInfo& md : m_pSMVolSnapInfoDS->MetaDataList) {
        if (md.getRefType() != meta::kRefVolume || md.getRefId() != volumeId ||
            md.getMetaDataType() != props::kTypeHypervisorType)
            continue;
        const std::string text = md.getMetaData();
        // Entries with empty text are skipped, so the first matching entry that holds text wins.
        // -1 means no such entry.
        if (!text.empty()) return readInt(text);
    }
    return -1;
}

void SMVolSnapInfo::setMountJobId(int jobId) {
    std::vector<SMMetaDataInfo>& list = m_pSMVolSnapInfoDS->MetaDataList;
    const long at = findFirst(list, 0, meta::kRefRequest, props::kTypeMountJobId);
    if (at >= 0) {
        // The job id lives in ReserveField1 of a request-level entry with ref id 0, and the
        // entry's text stays empty.
        list[at].setReserveField1(jobId);
        return;
    }
    SMMetaDataInfo md = newEntry(props::kTypeMountJobId, meta::kRefRequest, 0, MMSM_DBOP_NEW, std::string());
    md.setReserveField1(jobId);
    addMetaData(md, true);
}

void SMVolSnapInfo::setMountJobIdEx(long jobId) {
    // Keeps the low 32 bits and reads them as an int: 4294967301 becomes 5, and 4294967295 becomes
    // -1.
    setMountJobId(static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long>(jobId))));
}

int SMVolSnapInfo::getMountJobId() const {
    const std::vector<SMMetaDataInfo>& list = m_pSMVolSnapInfoDS->MetaDataList;
    // Looks up the first entry of this type under any reference, whereas the setter searches
    // request-level entries only. A stored value below 1, such as after setMountJobId(0), falls
    // back to the header JobId.
    const long at = findFirstOfType(list, props::kTypeMountJobId);
    if (at >= 0 && list[at].getReserveField1() >= 1) return list[at].getReserveField1();
    return m_pSMVolSnapInfoDS->JobId;
}

// Only widens the int; the upper bits dropped by setMountJobIdEx are not recovered.
long SMVolSnapInfo::getMountJobIdEx() const { return getMountJobId(); }

int SMVolSnapInfo::setSCSIServerMountHostId(int hostId) {
    SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    const std::string text = std::to_string(hostId);
    // An existing entry of this type is updated wherever it hangs. A new one is attached to the
    // first volume, and with no volumes nothing is stored and 0 is returned.
    const long at = findFirstOfType(r.MetaDataList, props::kTypeSCSIServerMountHost);
    if (at >= 0) {
        r.MetaDataList[at].setMetaData(text);
        return 1;
    }
    if (r.VolumeList.empty()) return 0;
    addMetaData(newEntry(props::kTypeSCSIServerMountHost, meta::kRefVolume, r.VolumeList.front().getSMVolumeId(),
                         MMSM_DBOP_NEW, text),
                true);
    return 1;
}

int SMVolSnapInfo::getSCSIServerMountHostId() const {
    const std::vector<SMMetaDataInfo>& list = m_pSMVolSnapInfoDS->MetaDataList;
    const long at = findFirstOfType(list, props::kTypeSCSIServerMountHost);
    // 0 when there is no such entry.
    return at >= 0 ? readInt(list[at].getMetaData()) : 0;
}

int SMVolSnapInfo::setMountCloneArrayInfo(const int& value) {
    SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // Gives every snapshot the value, and returns 0 without changes when there are no snapshots.
    if (r.SnapList.empty()) return 0;
    const std::string text = std::to_string(value);
    // The first type-144 entry of each snapshot, found in one pass; a snapshot
    // without one gets a new entry (as updateMetadata does, without a search
    // of the whole list per snapshot).
    std::unordered_map<int, std::size_t> entryOf;
    for (std::size_t i = 0; i < r.MetaDataList.size(); ++i) {
        const SMMetaDataInfo& md = r.MetaDataList[i];
        if (md.getRefType() == meta::kRefSnap && md.getMetaDataType() == props::kTypeMountCloneArrayInfo)
            entryOf.emplace(md.getRefId(), i);
    }
    std::vector<int> snapIds;
    snapIds.reserve(r.SnapList.size());
    for (const SMSnapInfo& snap : r.SnapList) snapIds.push_back(snap.getSMSnapId());
    const snapmodel::smlist::HeldIds held(r);
    for (int snapId : snapIds) {
        auto it = entryOf.find(snapId);
        if (it != entryOf.end()) {
            // Positions are stored rather than references, because adding entries can reallocate
            // the list while leaving existing positions valid.
            m_pSMVolSnapInfoDS->MetaDataList[it->second].setMetaData(text);
            continue;
        }
        addMetaData(newEntry(props::kTypeMountCloneArrayInfo, meta::kRefSnap, snapId, MMSM_DBOP_NEW, text), true);
        // Records the new entry as the last element of the list, so a duplicate snapshot id in
        // SnapList updates that entry instead of adding a second one.
        entryOf.emplace(snapId, m_pSMVolSnapInfoDS->MetaDataList.size() - 1);
    }
    return 1;
}

int SMVolSnapInfo::getMountCloneArrayInfo() const {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // Reads only the first snapshot's entry. It returns 0 when there are no snapshots, no entry,
    // or empty text.
    if (r.SnapList.empty()) return 0;
    const long at =
        findFirst(r.MetaDataList, r.SnapList.front().getSMSnapId(), meta::kRefSnap, props::kTypeMountCloneArrayInfo);
    if (at < 0) return 0;
    const std::string text = r.MetaDataList[at].getMetaData();
    return text.empty() ? 0 : readInt(text);
}

void SMVolSnapInfo::setRunningJobId(const std::int64_t& jobId) {
    // A zero id is ignored, so a running job id stored earlier stays in place.
    if (jobId == 0) return;
    updateTransientMetadata(0, meta::kRefRequest, props::kTypeRunningJobId, std::to_string(jobId));
}

long SMVolSnapInfo::getRunningJobId() const {
    std::string text;
    if (!getMetaData(meta::kRefRequest, 0, props::kTypeRunningJobId, text)) return 0;
    // 0 when the request-level entry is missing.
    return snapmodel::smtext::readLong(text);
}

bool SMVolSnapInfo::IsPRDMEnabledForOperation() const {
    // Tests bit 32 of the extended action flags.
    return (static_cast<std::uint64_t>(getSnapActionFlagsEx()) & 0x100000000ull) != 0;
}

bool SMVolSnapInfo::IsPRDMProxyExecuteReq() const {
    if (!IsPRDMEnabledForOperation()) return false;
    std::string text;
    if (!getMetaData(meta::kRefRequest, 0, props::kTypePRDMSettings, text)) return false;
    // The value sits between the first ':' after the marker and the first "%%" after it.
    // "$13prexec:1%%" gives true, while "$13prexec:10%%" gives false.
    const std::string::size_type name = text.find("$13prexec");
    if (name == std::string::npos) return false;
    const std::string::size_type end = text.find("%%", name);
    if (end == std::string::npos) return false;
    const std::string::size_type colon = text.find(':', name);
    if (colon == std::string::npos) return false;
    const std::string::size_type start = colon + 1;
    // A "%%" before the colon leaves the value running to the end of the text.
    const std::string value = end < start ? text.substr(start) : text.substr(start, end - start);
    return value == "1";
}

// --------------------------------------------------------- capability checks

namespace {
const std::int64_t kCapMultiNode = 0x4000000;           // bit 26
const std::int64_t kCapConsistentSnaps = 0x400000000;   // bit 34
const std::int64_t kSnapNonPersistentMount = 0x1;       // bit 0
const std::int64_t kSnapReplicationTarget = 0x400000000000;  // bit 46
// Snapshots on engines with these two ids are left out of the multi-node check.
const int kEngineNoMultiNodeA = 45;
const int kEngineNoMultiNodeB = 46;
const int kEngineMirrorway = 81;
}  // namespace

bool SMVolSnapInfo::isSnapEngineCapabilityBitSet(const std::int64_t& mask) const {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    if (r.SnapShotEngineList.empty()) return false;
    // Only the first engine is consulted, and an empty engine list gives false.
    return (r.SnapShotEngineList.front().getCapabilitiesEx() & mask) > 0;
}

bool SMVolSnapInfo::isSnapEngineCapableForConsistentSnaps() const {
    return isSnapEngineCapabilityBitSet(kCapConsistentSnaps);
}

bool SMVolSnapInfo::isSnapEngineMultiNodeCapable() const {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // Collects the engines the snapshots use. Every listed engine among them must have bit 26 set.
    // Unused engines, and used ids with no listed engine, do not count against the result. No
    // snapshots gives true.
    std::unordered_set<int> used;
    for (const SMSnapInfo& snap : r.SnapList) {
        const int engine = snap.getSnapShotEngineId();
        if (engine != kEngineNoMultiNodeA && engine != kEngineNoMultiNodeB) used.insert(engine);
    }
    for (const SMSnapShotEngineInfo& engine : r.SnapShotEngineList) {
        if (used.count(engine.getSnapShotEngineId()) != 0 && (engine.getCapabilitiesEx() & kCapMultiNode) == 0)
            return false;
    }
    return true;
}

bool SMVolSnapInfo::isMirrorwayDirect(int volumeId) const {
    // Any volumeId other than 0 gives false at once. For 0, the result is true if any volume with
    // an id of 1 or more maps to engine 81.
    if (volumeId != 0) return false;
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // A volume's engine is that of the first snapshot (in map order) one of
    // its map entries names; found for every volume in one pass over the map.
    std::unordered_map<int, int> engineOfSnap;
    engineOfSnap.reserve(r.SnapList.size());
    for (const SMSnapInfo& snap : r.SnapList) engineOfSnap.emplace(snap.getSMSnapId(), snap.getSnapShotEngineId());
    std::unordered_map<int, int> engineOfVolume;
    for (const SMVolSnapMapInfo& map : r.VolSnapMapList) {
        auto snap = engineOfSnap.find(map.getSMSnapId());
        // emplace keeps the first map entry per volume, giving the map-order rule.
        if (snap != engineOfSnap.end()) engineOfVolume.emplace(map.getSMVolumeId(), snap->second);
    }
    for (const SMVolumeInfo& volume : r.VolumeList) {
        // Volumes with ids below 1 are skipped.
        if (volume.getSMVolumeId() < 1) continue;
        auto it = engineOfVolume.find(volume.getSMVolumeId());
        if (it != engineOfVolume.end() && it->second == kEngineMirrorway) return true;
    }
    return false;
}

bool SMVolSnapInfo::IsReplicationTargetSiteSnap() const {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    if (r.SnapList.empty()) return false;
    // Only the first snapshot's flag is consulted.
    return (r.SnapList.front().getSnapFlagsEx() & kSnapReplicationTarget) != 0;
}

int SMVolSnapInfo::checkWhetherSnapsSupportNonPersistentMount() const {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // -2 means no snapshots, 0 means all support it, 1 means none do, and -3 means some do. Three
    // snapshots with two flagged give -3.
    if (r.SnapList.empty()) return -2;
    std::size_t supporting = 0;
    for (const SMSnapInfo& snap : r.SnapList)
        if ((snap.getSnapFlagsEx() & kSnapNonPersistentMount) != 0) ++supporting;
    if (supporting == r.SnapList.size()) return 0;
    return supporting == 0 ? 1 : -3;
}
