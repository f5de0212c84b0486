// Request container: header accessors, values derived from the lists,
// setters over every entity, per-volume look-ups and array configuration.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/EntityTriple.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"
#include "volsnap/EntityIds.h"

using snapmodel::triple::readInt32;
using snapmodel::triple::readString;
using snapmodel::extfields::kReserveField1;
using snapmodel::extfields::kReserveField2;
using snapmodel::extfields::kReserveField3;
using snapmodel::extfields::kReserveField4;
using snapmodel::extfields::kReserveFieldStr;

// ---------------------------------------------------------------------------
// Header objects
// ---------------------------------------------------------------------------
void KPVolSnapImpl::setBasicInfoObj(const KPVolSnapBasicDS& basic) { wr().BasicInfo = basic; }
// Object getters return references into the record, so later setter calls show through them.
const KPVolSnapBasicDS& KPVolSnapImpl::getBasicInfoObj() const { return rd().BasicInfo; }
void KPVolSnapImpl::setExtdInfoObj(const KPVolSnapExtdDS& extd) { wr().ExtdInfo = extd; }
const KPVolSnapExtdDS& KPVolSnapImpl::getExtdInfoObj() const { return rd().ExtdInfo; }
void KPVolSnapImpl::setStatusObj(const KPStatusDS& status) { wr().Status = status; }
const KPStatusDS& KPVolSnapImpl::getStatusObj() const { return rd().Status; }
void KPVolSnapImpl::setExtdFieldsObj(const KPExtendedFieldsDS& fields) { wr().ExtendedFields = fields; }
const KPExtendedFieldsDS& KPVolSnapImpl::getExtdFieldsObj() const { return rd().ExtendedFields; }

// ---------------------------------------------------------------------------
// Header I
// ---------------------------------------------------------------------------
std::int64_t KPVolSnapImpl::getJobId() const { return rd().BasicInfo.JobId; }
void KPVolSnapImpl::setJobId(std::int64_t value) { wr().BasicInfo.JobId = value; }
std::int64_t KPVolSnapImpl::getSnapJobId() const { return rd().BasicInfo.SnapJobId; }
void KPVolSnapImpl::setSnapJobId(std::int64_t value) { wr().BasicInfo.SnapJobId = value; }
std::uint32_t KPVolSnapImpl::getVornelId() const { return rd().BasicInfo.VornelId; }
void KPVolSnapImpl::setVornelId(std::uint32_t value) { wr().BasicInfo.VornelId = value; }
std::int64_t KPVolSnapImpl::getArchFileId() const { return rd().BasicInfo.ArchFileId; }
void KPVolSnapImpl::setArchFileId(std::int64_t value) { wr().BasicInfo.ArchFileId = value; }

// The header value wins when non-zero; otherwise the first volume supplies it. Example: header 0,
// first volume host 17 gives 17; header 0 with no volumes gives 0.
std::uint32_t KPVolSnapImpl::getMountHostId() const {
    const KPVolSnapDS& ds = rd();
    if (ds.BasicInfo.MountHostId != 0) return ds.BasicInfo.MountHostId;
    return ds.VolumeList.empty() ? 0 : ds.VolumeList.front().getMountHostId();
}
void KPVolSnapImpl::setMountHostId(std::uint32_t value) { wr().BasicInfo.MountHostId = value; }
std::uint32_t KPVolSnapImpl::getMountProxyId() const { return rd().BasicInfo.MountProxyId; }
void KPVolSnapImpl::setMountProxyId(std::uint32_t value) { wr().BasicInfo.MountProxyId = value; }
std::uint32_t KPVolSnapImpl::getOpSource() const { return rd().BasicInfo.OpSource; }
void KPVolSnapImpl::setOpSource(std::uint32_t value) { wr().BasicInfo.OpSource = value; }
SMOpMode KPVolSnapImpl::getOpMode() const { return rd().BasicInfo.OpMode; }
void KPVolSnapImpl::setOpMode(SMOpMode value) { wr().BasicInfo.OpMode = value; }
std::uint32_t KPVolSnapImpl::getSnapOpType() const { return rd().BasicInfo.SnapOpType; }
void KPVolSnapImpl::setSnapOpType(std::uint32_t value) { wr().BasicInfo.SnapOpType = value; }
std::uint64_t KPVolSnapImpl::getSnapActionFlags() const { return rd().BasicInfo.SnapActionFlags; }
void KPVolSnapImpl::setSnapActionFlags(std::uint64_t value) { wr().BasicInfo.SnapActionFlags = value; }
std::uint32_t KPVolSnapImpl::getHopCount() const { return rd().BasicInfo.HopCount; }
void KPVolSnapImpl::setHopCount(std::uint32_t value) { wr().BasicInfo.HopCount = value; }
// Unsigned arithmetic without a floor: 0 decremented reads 4294967295.
void KPVolSnapImpl::incrementHopCount() { ++wr().BasicInfo.HopCount; }
void KPVolSnapImpl::decrementHopCount() { --wr().BasicInfo.HopCount; }
std::uint64_t KPVolSnapImpl::getOpFlags() const { return rd().BasicInfo.OpFlags; }
void KPVolSnapImpl::setOpFlags(std::uint64_t value) { wr().BasicInfo.OpFlags = value; }
std::uint32_t KPVolSnapImpl::getOpExecModule() const { return rd().BasicInfo.OpExecModule; }
void KPVolSnapImpl::setOpExecModule(std::uint32_t value) { wr().BasicInfo.OpExecModule = value; }
std::uint32_t KPVolSnapImpl::getRequestId() const { return rd().BasicInfo.RequestId; }
void KPVolSnapImpl::setRequestId(std::uint32_t value) { wr().BasicInfo.RequestId = value; }

// ---------------------------------------------------------------------------
// Header II
// ---------------------------------------------------------------------------
std::int32_t KPVolSnapImpl::getVolumeId() const { return rd().ExtdInfo.VolumeId; }
void KPVolSnapImpl::setVolumeId(std::int32_t value) { wr().ExtdInfo.VolumeId = value; }

// Same fallback as getMountHostId: a non-zero header value, else the first volume's, else 0.
std::uint32_t KPVolSnapImpl::getSourceClientId() const {
    const KPVolSnapDS& ds = rd();
    if (ds.ExtdInfo.SourceClientId != 0) return ds.ExtdInfo.SourceClientId;
    return ds.VolumeList.empty() ? 0 : ds.VolumeList.front().getSourceClientId();
}
void KPVolSnapImpl::setSourceClientId(std::uint32_t value) { wr().ExtdInfo.SourceClientId = value; }
std::uint32_t KPVolSnapImpl::getOriginClientId() const { return rd().ExtdInfo.OriginClientId; }
void KPVolSnapImpl::setOriginClientId(std::uint32_t value) { wr().ExtdInfo.OriginClientId = value; }
std::uint32_t KPVolSnapImpl::getPseudoClientId() const { return rd().ExtdInfo.PseudoClientId; }
void KPVolSnapImpl::setPseudoClientId(std::uint32_t value) { wr().ExtdInfo.PseudoClientId = value; }
std::int32_t KPVolSnapImpl::getArrayNum() const { return rd().ExtdInfo.ArrayNum; }
void KPVolSnapImpl::setArrayNum(std::int32_t value) { wr().ExtdInfo.ArrayNum = value; }

// Priority is the reverse of the other fallbacks: with engines [8, 3] and header 5 this returns 8,
// so setEngineId is only visible while EngineList is empty.
std::uint32_t KPVolSnapImpl::getEngineId() const {
    const KPVolSnapDS& ds = rd();
    if (!ds.EngineList.empty()) return ds.EngineList.front().getEngineId();
    return ds.ExtdInfo.EngineId;
}
void KPVolSnapImpl::setEngineId(std::uint32_t value) { wr().ExtdInfo.EngineId = value; }
std::uint32_t KPVolSnapImpl::getBackupSetId() const { return rd().ExtdInfo.BackupSetId; }
void KPVolSnapImpl::setBackupSetId(std::uint32_t value) { wr().ExtdInfo.BackupSetId = value; }
std::int64_t KPVolSnapImpl::getRecoveryPointId() const { return rd().ExtdInfo.RecoveryPointId; }
void KPVolSnapImpl::setRecoveryPointId(std::int64_t value) { wr().ExtdInfo.RecoveryPointId = value; }
std::uint32_t KPVolSnapImpl::getCopyParam() const { return rd().ExtdInfo.CopyParam; }
void KPVolSnapImpl::setCopyParam(std::uint32_t value) { wr().ExtdInfo.CopyParam = value; }
SMCopyParamType KPVolSnapImpl::getCopyParamType() const { return rd().ExtdInfo.CopyParamType; }
void KPVolSnapImpl::setCopyParamType(SMCopyParamType value) { wr().ExtdInfo.CopyParamType = value; }
std::uint64_t KPVolSnapImpl::getRetrieveValidFlags() const { return rd().ExtdInfo.RetrieveValidFlags; }
void KPVolSnapImpl::setRetrieveValidFlags(std::uint64_t value) {
    wr().ExtdInfo.RetrieveValidFlags = value;
}

// ---------------------------------------------------------------------------
// Own values, record and status
// ---------------------------------------------------------------------------
std::uint32_t KPVolSnapImpl::getAppTypeId() const {
    // Any volume overrides the stored value: stored 4 with first volume 9 gives 9; stored 4 with
    // no volumes gives 4.
    const KPVolSnapDS& ds = rd();
    return ds.VolumeList.empty() ? m_own.appTypeId : ds.VolumeList.front().getAppTypeId();
}
// Kept in m_own, beside the record rather than in it, and written without going through wr().
void KPVolSnapImpl::setAppTypeId(std::uint32_t value) { m_own.appTypeId = value; }
std::string KPVolSnapImpl::getMountHostName() const { return m_own.mountHostName; }
void KPVolSnapImpl::setMountHostName(const std::string& value) { m_own.mountHostName = value; }
// Returns a reference to the record field, not a copy.
const std::uint32_t& KPVolSnapImpl::getMsgVer() const { return rd().MsgVer; }
void KPVolSnapImpl::setMsgVer(const std::uint32_t& value) { wr().MsgVer = value; }

const std::uint32_t& KPVolSnapImpl::getStatusCode() const { return rd().Status.StatusCode; }
void KPVolSnapImpl::setStatusCode(const std::uint32_t& value) { wr().Status.StatusCode = value; }
const std::int32_t& KPVolSnapImpl::getErrorCode() const { return rd().Status.ErrorCode; }
void KPVolSnapImpl::setErrorCode(const std::int32_t& value) { wr().Status.ErrorCode = value; }
const std::string& KPVolSnapImpl::getErrorString() const { return rd().Status.ErrorString; }
void KPVolSnapImpl::setErrorString(const std::string& value) { wr().Status.ErrorString = value; }

// Reserve fields live in the extended-field set under fixed keys; reading goes through readInt32,
// writing through setExtendedFieldInt32.
std::int32_t KPVolSnapImpl::getReserveField1() const { return readInt32(rd().ExtendedFields, kReserveField1); }
void KPVolSnapImpl::setReserveField1(std::int32_t value) {
    wr().ExtendedFields.setExtendedFieldInt32(kReserveField1, value);
}
std::int32_t KPVolSnapImpl::getReserveField2() const { return readInt32(rd().ExtendedFields, kReserveField2); }
void KPVolSnapImpl::setReserveField2(std::int32_t value) {
    wr().ExtendedFields.setExtendedFieldInt32(kReserveField2, value);
}
std::int32_t KPVolSnapImpl::getReserveField3() const { return readInt32(rd().ExtendedFields, kReserveField3); }
void KPVolSnapImpl::setReserveField3(std::int32_t value) {
    wr().ExtendedFields.setExtendedFieldInt32(kReserveField3, value);
}
std::int32_t KPVolSnapImpl::getReserveField4() const { return readInt32(rd().ExtendedFields, kReserveField4); }
void KPVolSnapImpl::setReserveField4(std::int32_t value) {
    wr().ExtendedFields.setExtendedFieldInt32(kReserveField4, value);
}
// The string reserve field uses readString and setExtendedFieldString with its own key.
std::string KPVolSnapImpl::getReserveFieldStr() const {
    return readString(rd().ExtendedFields, kReserveFieldStr);
}
void KPVolSnapImpl::setReserveFieldStr(const std::string& value) {
    wr().ExtendedFields.setExtendedFieldString(kReserveFieldStr, value);
}

// Stored in m_own alongside appTypeId and mountHostName, not in the record.
void KPVolSnapImpl::setQDSession(void* session) { m_own.qdSession = session; }
void* KPVolSnapImpl::getQDSession() const { return m_own.qdSession; }

// ---------------------------------------------------------------------------
// Values from the lists and setters over every entity
// ---------------------------------------------------------------------------
MMSMRemoteOpType KPVolSnapImpl::getRemoteOp() const {
    // -1 cast to the enum marks an empty volume list; callers must not treat it as a real
    // operation.
    const KPVolSnapDS& ds = rd();
    return ds.VolumeList.empty() ? static_cast<MMSMRemoteOpType>(-1)
                                 : ds.VolumeList.front().getRemoteOp();
}

// Same -1 marker as getRemoteOp for an empty volume list.
MMSMRemoteOpStatus KPVolSnapImpl::getRemoteOpStatus() const {
    const KPVolSnapDS& ds = rd();
    return ds.VolumeList.empty() ? static_cast<MMSMRemoteOpStatus>(-1)
                                 : ds.VolumeList.front().getRemoteOpStatus();
}

// The first volume answers for the whole request; 0 with no volumes.
std::uint32_t KPVolSnapImpl::getVmHostId() const {
    const KPVolSnapDS& ds = rd();
    return ds.VolumeList.empty() ? 0 : ds.VolumeList.front().getVmHostId();
}

int KPVolSnapImpl::setRemoteOp(MMSMRemoteOpType value) {
    // Emptiness is checked through rd(), so an empty list returns -1 before wr() is reached.
    if (rd().VolumeList.empty()) return -1;
    for (KPVolumeInfo& v : wr().VolumeList) v.setRemoteOp(value);
    return 0;
}

int KPVolSnapImpl::setRemoteOpStatus(MMSMRemoteOpStatus value) {
    // Same empty-list guard as setRemoteOp, checked before wr().
    if (rd().VolumeList.empty()) return -1;
    for (KPVolumeInfo& v : wr().VolumeList) v.setRemoteOpStatus(value);
    return 0;
}

void KPVolSnapImpl::setVmHostId(std::uint32_t value) {
    // No emptiness check: an empty list is a silent no-op, unlike setRemoteOp's -1.
    for (KPVolumeInfo& v : wr().VolumeList) v.setVmHostId(value);
}

void KPVolSnapImpl::setPruneFlags(std::uint32_t value) {
    // Every volume gets the same prune flags; no emptiness check.
    for (KPVolumeInfo& v : wr().VolumeList) v.setPruneFlags(value);
}

void KPVolSnapImpl::setTestEnvReservationTime(std::uint32_t value) {
    // Every volume gets the same reservation time; no emptiness check.
    for (KPVolumeInfo& v : wr().VolumeList) v.setTestEnvReservationTime(value);
}

void KPVolSnapImpl::setMountStatus(std::uint32_t status) {
    // Every volume gets the same mount status.
    for (KPVolumeInfo& v : wr().VolumeList) v.setMountStatus(status);
}

void KPVolSnapImpl::setMountStatus(int volumeId, std::uint32_t status) {
    // The loop does not stop at the first match, so duplicate volume ids are all updated.
    for (KPVolumeInfo& v : wr().VolumeList) {
        if (v.getVolumeId() == volumeId) v.setMountStatus(status);
    }
}

// Every snapshot gets the same status.
void KPVolSnapImpl::setSnapStatus(std::uint32_t status) {
    for (KPSnapInfo& s : wr().SnapList) s.setSnapStatus(status);
}

void KPVolSnapImpl::setSnapStatus(int snapId, std::uint32_t status) {
    // Every snapshot with the id is updated, not just the first.
    for (KPSnapInfo& s : wr().SnapList) {
        if (s.getSnapId() == snapId) s.setSnapStatus(status);
    }
}

void KPVolSnapImpl::setSnapFlagsBitForAllSnaps(std::uint64_t bits) {
    // Example: flags 0b0101 with bits 0b0010 become 0b0111.
    for (KPSnapInfo& s : wr().SnapList) s.setSnapFlags(s.getSnapFlags() | bits);
}

void KPVolSnapImpl::resetSnapFlagsBitForAllSnaps(std::uint64_t bits) {
    // Example: flags 0b0111 with bits 0b0100 become 0b0011.
    for (KPSnapInfo& s : wr().SnapList) s.setSnapFlags(s.getSnapFlags() & ~bits);
}

void KPVolSnapImpl::setVolumeFlagsBitForAllVolumes(std::uint64_t bits) {
    // ORs the bits into each volume's flags, as the snapshot variant does.
    for (KPVolumeInfo& v : wr().VolumeList) v.setVolumeFlags(v.getVolumeFlags() | bits);
}

void KPVolSnapImpl::resetVolumeFlagsBitForAllVolumes(std::uint64_t bits) {
    // Clears the bits from each volume's flags, as the snapshot variant does.
    for (KPVolumeInfo& v : wr().VolumeList) v.setVolumeFlags(v.getVolumeFlags() & ~bits);
}

void KPVolSnapImpl::resetMountDetails() {
    // Only the per-volume details are cleared; BasicInfo.MountHostId stays, so getMountHostId
    // still returns it when non-zero.
    for (KPVolumeInfo& v : wr().VolumeList) {
        v.setMountHostId(0);
        v.setMountPath(std::string());
    }
}

int KPVolSnapImpl::setMetaData(const KPMetaDataInfo& metaData) {
    std::vector<KPMetaDataInfo>& list = wr().MetaDataList;
    // md may be an element of the list itself: copy it before replacing.
    const KPMetaDataInfo replacement(metaData);
    // A match needs all three of metadata type, ref id and ref type to be equal.
    for (KPMetaDataInfo& entry : list) {
        if (entry.getMetaDataType() == replacement.getMetaDataType() &&
            entry.getRefId() == replacement.getRefId() &&
            entry.getRefType() == replacement.getRefType()) {
            // The existing entry's id survives: an entry with id 5 replaced by data carrying id 9
            // still has id 5.
            const int keptId = entry.getMetaDataId();
            entry = replacement;
            entry.setMetaDataId(keptId);
            // Only the first match is replaced; later duplicates keep their old content.
            return 0;
        }
    }
    // No entry is appended when nothing matches.
    return -1;
}

void KPVolSnapImpl::setMetaData(int refId, std::uint32_t type, const std::string& text) {
    const std::string value(text);  // text may be the MetaData of an entry being changed
    for (KPMetaDataInfo& entry : wr().MetaDataList) {
        // Only entries with ref type 2 are touched, and every match is updated, unlike the
        // first-match replace above.
        if (entry.getRefType() == 2 && entry.getRefId() == refId && entry.getMetaDataType() == type) {
            entry.setMetaData(value);
        }
    }
}

// ---------------------------------------------------------------------------
// Per-volume look-ups
// ---------------------------------------------------------------------------
namespace {

using snapmodel::volsnap::findById;

// Copies the found entity out; false when it was not found.
template <class Entity>
bool copyOut(const std::vector<Entity>& list, typename std::vector<Entity>::const_iterator found, Entity& out) {
    // The end check must come first; dereferencing end would be undefined.
    if (found == list.end()) return false;
    out = *found;
    return true;
}

std::vector<KPEngineInfo>::const_iterator findEngine(const std::vector<KPEngineInfo>& engines,
                                                     std::uint32_t engineId) {
    // First engine with the id wins when ids repeat.
    return std::find_if(engines.begin(), engines.end(),
                        [engineId](const KPEngineInfo& e) { return e.getEngineId() == engineId; });
}

// Only the first map entry of a volume is used; volumes mapped to several snapshots are answered
// from that one entry.
std::vector<KPMapInfo>::const_iterator firstMapOfVolume(const std::vector<KPMapInfo>& maps, int volumeId) {
    return std::find_if(maps.begin(), maps.end(),
                        [volumeId](const KPMapInfo& m) { return m.getVolumeId() == volumeId; });
}

// The first snapshot of the volume's first map entry, or null.
const KPSnapInfo* snapOfVolume(const KPVolSnapDS& ds, int volumeId) {
    // A volume id that has map entries but no volume entry still yields null.
    if (findById(ds.VolumeList, volumeId) == ds.VolumeList.end()) return nullptr;
    auto map = firstMapOfVolume(ds.MapList, volumeId);
    if (map == ds.MapList.end()) return nullptr;
    auto snap = findById(ds.SnapList, map->getSnapId());
    return snap == ds.SnapList.end() ? nullptr : &*snap;
}

}  // namespace

// 0 stands for no volume.
int KPVolSnapImpl::getFirstVol() const {
    const KPVolSnapDS& ds = rd();
    return ds.VolumeList.empty() ? 0 : ds.VolumeList.front().getVolumeId();
}

std::uint32_t KPVolSnapImpl::getSnapEngineIdForVolume(int volumeId) const {
    const KPSnapInfo* snap = snapOfVolume(rd(), volumeId);
    // 0 for any missing link in volume, map or snapshot.
    return snap != nullptr ? snap->getEngineId() : 0;
}

std::uint32_t KPVolSnapImpl::getOriginalSnapEngineIdForVolume(int volumeId) const {
    // Same chain, reading the original engine id.
    const KPSnapInfo* snap = snapOfVolume(rd(), volumeId);
    return snap != nullptr ? snap->getOriginalEngineId() : 0;
}

int KPVolSnapImpl::getArrayNumForVolume(int volumeId) const {
    const KPSnapInfo* snap = snapOfVolume(rd(), volumeId);
    // -1 rather than 0 here, since array numbers below 1 mean no array further down.
    return snap != nullptr ? snap->getArrayNum() : -1;
}

std::string KPVolSnapImpl::getSnapEngineNameForVolume(int volumeId) const {
    // Engine id 0 is treated as not found, so an engine registered with id 0 is never named here.
    const std::uint32_t engineId = getSnapEngineIdForVolume(volumeId);
    if (engineId == 0) return std::string();
    const std::vector<KPEngineInfo>& engines = rd().EngineList;
    auto engine = findEngine(engines, engineId);
    return engine == engines.end() ? std::string() : engine->getEngineName();
}

std::string KPVolSnapImpl::getArrayNameForVolume(int volumeId) const {
    const int arrayNum = getArrayNumForVolume(volumeId);
    // The name prefers the array id and falls back to the host name when the id is empty.
    if (arrayNum < 1) return std::string();
    const std::vector<KPArrayInfo>& arrays = rd().ArrayList;
    auto array = std::find_if(arrays.begin(), arrays.end(),
                              [arrayNum](const KPArrayInfo& a) { return a.getArrayNum() == arrayNum; });
    if (array == arrays.end()) return std::string();
    return array->getArrayId().empty() ? array->getHostName() : array->getArrayId();
}

int KPVolSnapImpl::getSnapOpStatusForVolume(int volumeId) const {
    const KPVolSnapDS& ds = rd();
    auto volume = findById(ds.VolumeList, volumeId);
    if (volume == ds.VolumeList.end()) return -1;
    // The volume's own error is checked before its map entry, so a failed volume without a map
    // entry still gives 0.
    if (volume->getErrorCode() >= 1) return 0;
    auto map = firstMapOfVolume(ds.MapList, volumeId);
    if (map == ds.MapList.end()) return -1;
    const int snapId = map->getSnapId();
    // Every snapshot carrying the mapped id is checked, so one failed duplicate is enough for 0.
    const bool failed = std::any_of(ds.SnapList.begin(), ds.SnapList.end(), [snapId](const KPSnapInfo& s) {
        return s.getSnapId() == snapId && s.getErrorCode() >= 1;
    });
    return failed ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Look-ups by id
// ---------------------------------------------------------------------------
bool KPVolSnapImpl::GetVolumeInfoByVolumeId(int volumeId, KPVolumeInfo& out) const {
    // findById and copyOut must see the same list, or the end comparison would be meaningless.
    return copyOut(rd().VolumeList, findById(rd().VolumeList, volumeId), out);
}

bool KPVolSnapImpl::GetSnapInfoBySnapId(int snapId, KPSnapInfo& out) const {
    // Snapshot list searched by id and copied out.
    return copyOut(rd().SnapList, findById(rd().SnapList, snapId), out);
}

bool KPVolSnapImpl::GetEngineInfoByEngineId(std::uint32_t engineId, KPEngineInfo& out) const {
    // Engine list searched through findEngine and copied out.
    return copyOut(rd().EngineList, findEngine(rd().EngineList, engineId), out);
}

int KPVolSnapImpl::getSourceSnapId(int snapId) const {
    // Answered from m_sourceSnapIds, not from the snapshot list; unknown ids give 0.
    auto it = m_sourceSnapIds.find(snapId);
    return it == m_sourceSnapIds.end() ? 0 : it->second;
}

void KPVolSnapImpl::setMountStatusFromSnapReplStatus() {
    KPVolSnapDS& ds = wr();
    // Every volume is set to 39 first, then the loop below overrides mapped ones with 38.
    for (KPVolumeInfo& v : ds.VolumeList) v.setMountStatus(39);
    for (const KPSnapInfo& s : ds.SnapList) {
        // Snapshots with replication status 0 leave their volumes at 39.
        if (s.getSnapReplicationStatus() == 0) continue;
        const int snapId = s.getSnapId();
        // Example: snap 4 with a non-zero replication status and maps 4→1 and 4→2 set volumes 1
        // and 2 to 38; other volumes stay at 39.
        for (const KPMapInfo& m : ds.MapList) {
            if (m.getSnapId() != snapId) continue;
            const int volumeId = m.getVolumeId();
            for (KPVolumeInfo& v : ds.VolumeList) {
                if (v.getVolumeId() == volumeId) v.setMountStatus(38);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Array configuration
// ---------------------------------------------------------------------------
bool KPVolSnapImpl::getArrayIterForConfigRetrieval(int snapId, int arrayNum, ArrayIter& it) {
    // Goes through wr() because the out-parameter is a mutable iterator into the array list.
    std::vector<KPArrayInfo>& arrays = wr().ArrayList;
    // it is set to end first, so every false return leaves it at end.
    it = arrays.end();
    int wanted = arrayNum;
    // arrayNum 0 means take the array number from the snapshot: snap 4 carrying array 2 makes the
    // search look for array 2.
    if (wanted == 0) {
        const std::vector<KPSnapInfo>& snaps = rd().SnapList;
        auto snap = findById(snaps, snapId);
        if (snap == snaps.end()) return false;
        wanted = snap->getArrayNum();
    }
    // Numbers below 1, passed in or taken from the snapshot, never match an array.
    if (wanted < 1) return false;
    auto found = std::find_if(arrays.begin(), arrays.end(),
                              [wanted](const KPArrayInfo& a) { return a.getArrayNum() == wanted; });
    if (found == arrays.end()) return false;
    it = found;
    return true;
}

bool KPVolSnapImpl::getArrayConfigValueInt32(int snapId, const std::string& name, std::int32_t& value,
                                             int arrayNum) {
    // value is zeroed before the look-up, so a false return always leaves 0.
    value = 0;
    const std::string key(name);
    ArrayIter it;
    if (!getArrayIterForConfigRetrieval(snapId, arrayNum, it)) return false;
    return it->getArrayConfigValueInt32(key, value);
}

bool KPVolSnapImpl::getArrayConfigValueInt64(int snapId, const std::string& name, std::int64_t& value,
                                             int arrayNum) {
    // Zeroed before the look-up, as in the 32-bit variant.
    value = 0;
    const std::string key(name);
    ArrayIter it;
    if (!getArrayIterForConfigRetrieval(snapId, arrayNum, it)) return false;
    return it->getArrayConfigValueInt64(key, value);
}

bool KPVolSnapImpl::getArrayConfigValueStr(int snapId, const std::string& name, std::string& value,
                                           int arrayNum) {
    const std::string key(name);  // name and value may be the same string
    // Cleared only after name has been copied into key, since name and value may be the same
    // string.
    value.clear();
    ArrayIter it;
    if (!getArrayIterForConfigRetrieval(snapId, arrayNum, it)) return false;
    return it->getArrayConfigValueStr(key, value);
}

bool KPVolSnapImpl::getArrayConfigValueList(int snapId, const std::string& name,
                                            std::vector<std::string>& values, int arrayNum) {
    // The key is copied first so that clearing values cannot affect it.
    const std::string key(name);
    values.clear();
    ArrayIter it;
    if (!getArrayIterForConfigRetrieval(snapId, arrayNum, it)) return false;
    return it->getArrayConfigValueList(key, values);
}

int KPVolSnapImpl::checkWhetherSnapsSupportNonPersistentMount() const {
    const std::vector<KPSnapInfo>& snaps = rd().SnapList;
    // -2 with no snapshots at all, before any flags are counted.
    if (snaps.empty()) return -2;
    const auto counted = std::count_if(snaps.begin(), snaps.end(),
                                       [](const KPSnapInfo& s) { return (s.getSnapFlags() & 1u) != 0; });
    // Example with 3 snapshots: 3 carrying flag bit 0 give 0, none give 1, and 2 give -3.
    if (counted == static_cast<std::ptrdiff_t>(snaps.size())) return 0;
    if (counted == 0) return 1;
    return -3;
}
