// SM request container: the request header, the values derived from the
// first volume or engine, the values written into every volume, the id
// counters, whole-list copies, ESX server credentials, per-volume look-ups
// and the id maps kept for callers.

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "sm/container/SMMetaTypes.h"
#include "snapmodel/platform/MMS2BaseError.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace meta = snapmodel::smmeta;

namespace {
// setErrorString cuts longer texts to this many bytes. A 70000-byte text keeps its first 65535
// bytes. The count is in bytes, not characters.
const std::size_t kMaxErrorString = 65535;
// This masks the low 31 bits of the 64-bit SnapActionFlags word. The int accessors read and write
// only these bits. Bits 31 to 63 are reached only through the Ex accessors.
const std::int64_t kLow31 = 0x7FFFFFFF;

// Wraps instead of overflowing.
int addWrapping(int value, int delta) {
    // The sum is done in unsigned 32-bit arithmetic, where overflow is defined, and then cast back
    // to int. On two's-complement targets, INT_MAX plus 1 yields INT_MIN and 0 minus 1 yields -1.
    return static_cast<int>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(delta));
}
}  // namespace

// ---------------------------------------------------------------------------
// Plain header words
// ---------------------------------------------------------------------------
#define SMVS_INT_FIELD(Name)                                                  \
    int SMVolSnapInfo::get##Name() const { return m_pSMVolSnapInfoDS->Name; } \
    void SMVolSnapInfo::set##Name(int value) { m_pSMVolSnapInfoDS->Name = value; }

// Each expansion defines a getter and a setter that read and write the same-named int of the
// shared data block directly, with no range check.
SMVS_INT_FIELD(JobId)
SMVS_INT_FIELD(SnapJobId)
SMVS_INT_FIELD(VornelId)
SMVS_INT_FIELD(ArchFileId)
SMVS_INT_FIELD(SMVolumeId)
SMVS_INT_FIELD(MountProxyId)
SMVS_INT_FIELD(BackupSetId)
SMVS_INT_FIELD(RecoveryPointId)
SMVS_INT_FIELD(CopyParam)
SMVS_INT_FIELD(OpSource)
SMVS_INT_FIELD(SnapOpType)
SMVS_INT_FIELD(RetrieveValidFlags)
SMVS_INT_FIELD(HopCount)
SMVS_INT_FIELD(OpFlags)
SMVS_INT_FIELD(OpExecModule)
SMVS_INT_FIELD(RequestId)
SMVS_INT_FIELD(Status)
SMVS_INT_FIELD(ReserveField1)
SMVS_INT_FIELD(ReserveField2)
SMVS_INT_FIELD(ReserveField3)
SMVS_INT_FIELD(ReserveField4)

#undef SMVS_INT_FIELD

void SMVolSnapInfo::setSourceClientId(int value) { m_pSMVolSnapInfoDS->SourceClientId = value; }
// These setters store only the header's own value. Their getters further down may return a value
// taken from the first volume, the first engine or a list scan instead.
void SMVolSnapInfo::setMountHostId(int value) { m_pSMVolSnapInfoDS->MountHostId = value; }
void SMVolSnapInfo::setSnapShotEngineId(int value) { m_pSMVolSnapInfoDS->SnapShotEngineId = value; }
void SMVolSnapInfo::setErrorCode(int value) { m_pSMVolSnapInfoDS->ErrorCode = value; }
void SMVolSnapInfo::setAppTypeId(int value) { m_pSMVolSnapInfoDS->AppTypeId = value; }

SMCopyParamType SMVolSnapInfo::getCopyParamType() const { return m_pSMVolSnapInfoDS->CopyParamType; }
void SMVolSnapInfo::setCopyParamType(SMCopyParamType value) { m_pSMVolSnapInfoDS->CopyParamType = value; }
SMOpMode SMVolSnapInfo::getOpMode() const { return m_pSMVolSnapInfoDS->OpMode; }
void SMVolSnapInfo::setOpMode(SMOpMode value) { m_pSMVolSnapInfoDS->OpMode = value; }

// Masking drops bits 31 to 63, so the result is never negative even when higher bits were set
// through the Ex setter. A word of 0x100000005 reads back as 5.
int SMVolSnapInfo::getSnapActionFlags() const {
    return static_cast<int>(m_pSMVolSnapInfoDS->SnapActionFlags & kLow31);
}

void SMVolSnapInfo::setSnapActionFlags(int value) {
    // A negative int would sign-extend and set bits 31 to 63 in the OR below, so it is ignored and
    // the word stays unchanged.
    if (value < 0) return;
    std::int64_t& flags = m_pSMVolSnapInfoDS->SnapActionFlags;
    // Bits 31 to 63 are kept and only the low 31 bits are replaced. With flags 0x100000003 and
    // value 4, the result is 0x100000004.
    flags = (flags & ~kLow31) | value;
}

std::int64_t SMVolSnapInfo::getSnapActionFlagsEx() const { return m_pSMVolSnapInfoDS->SnapActionFlags; }
// This writes the whole 64-bit word, including the bits the int getter masks off.
void SMVolSnapInfo::setSnapActionFlagsEx(const std::int64_t& value) { m_pSMVolSnapInfoDS->SnapActionFlags = value; }

// Going through addWrapping keeps the counter defined at the INT_MAX and INT_MIN edges instead of
// overflowing a signed int.
void SMVolSnapInfo::incrementHopCount() { m_pSMVolSnapInfoDS->HopCount = addWrapping(m_pSMVolSnapInfoDS->HopCount, 1); }
void SMVolSnapInfo::decrementHopCount() { m_pSMVolSnapInfoDS->HopCount = addWrapping(m_pSMVolSnapInfoDS->HopCount, -1); }

std::string SMVolSnapInfo::getErrorString() const { return m_pSMVolSnapInfoDS->ErrorString; }

void SMVolSnapInfo::setErrorString(std::string value) {
    if (value.size() > kMaxErrorString) value.resize(kMaxErrorString);
    // Taking the string by value lets a caller's temporary be moved in without a second copy.
    m_pSMVolSnapInfoDS->ErrorString = std::move(value);
}

std::string SMVolSnapInfo::getReserveFieldStr() const { return m_pSMVolSnapInfoDS->ReserveFieldStr; }
void SMVolSnapInfo::setReserveFieldStr(std::string value) { m_pSMVolSnapInfoDS->ReserveFieldStr = std::move(value); }
std::string SMVolSnapInfo::getMountHostName() const { return m_pSMVolSnapInfoDS->MountHostName; }
void SMVolSnapInfo::setMountHostName(const std::string& value) { m_pSMVolSnapInfoDS->MountHostName = value; }

// ---------------------------------------------------------------------------
// Derived values
// ---------------------------------------------------------------------------
int SMVolSnapInfo::getSourceClientId() {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // A header value of 1 or more wins. A value of 0 or less falls back to the first volume's id,
    // or to 0 when there are no volumes. For example, a header of 0 and a first volume of 12 give
    // 12.
    if (ds.SourceClientId >= 1) return ds.SourceClientId;
    return ds.VolumeList.empty() ? 0 : ds.VolumeList.front().getSourceClientId();
}

int SMVolSnapInfo::getMountHostId() {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // This follows the same rule as the source client id: a header value of 1 or more, else the
    // first volume's value, else 0.
    if (ds.MountHostId >= 1) return ds.MountHostId;
    return ds.VolumeList.empty() ? 0 : ds.VolumeList.front().getMountHostId();
}

int SMVolSnapInfo::getSnapShotEngineId() const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // Unlike the client id, a non-empty engine list always wins over the header's
    // SnapShotEngineId, even after setSnapShotEngineId stored a value. The header value is used
    // only when the list is empty.
    return ds.SnapShotEngineList.empty() ? ds.SnapShotEngineId : ds.SnapShotEngineList.front().getSnapShotEngineId();
}

int SMVolSnapInfo::getAppTypeId() const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // The first volume always wins when volumes exist. The header's AppTypeId is returned only for
    // an empty volume list.
    return ds.VolumeList.empty() ? ds.AppTypeId : ds.VolumeList.front().getAppTypeId();
}

int SMVolSnapInfo::getErrorCode() {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // Any nonzero header code, negative ones included, is returned as is. Only then are volumes,
    // and after them snaps, scanned in list order for the first code of 1 or more. Negative
    // per-item codes are skipped, giving 0 if nothing else is found.
    if (ds.ErrorCode != 0) return ds.ErrorCode;
    for (const SMVolumeInfo& v : ds.VolumeList)
        if (v.getErrorCode() >= 1) return v.getErrorCode();
    for (const SMSnapInfo& s : ds.SnapList)
        if (s.getErrorCode() >= 1) return s.getErrorCode();
    return 0;
}

int SMVolSnapInfo::getVmHostId() const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // No header value backs this one. With no volumes it reads 0, and setVmHostId on an empty list
    // stores nothing.
    return ds.VolumeList.empty() ? 0 : ds.VolumeList.front().getVmHostId();
}

MMSMRemoteOpType SMVolSnapInfo::getRemoteOp() const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // The enum value -1 marks that there is no volume to read from. setRemoteOp reports the same
    // empty case by returning -1.
    return ds.VolumeList.empty() ? static_cast<MMSMRemoteOpType>(-1) : ds.VolumeList.front().getRemoteOp();
}

MMSMRemoteOpStatus SMVolSnapInfo::getRemoteOpStatus() const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    return ds.VolumeList.empty() ? static_cast<MMSMRemoteOpStatus>(-1) : ds.VolumeList.front().getRemoteOpStatus();
}

int SMVolSnapInfo::getFirstVol() {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    return ds.VolumeList.empty() ? 0 : ds.VolumeList.front().getSMVolumeId();
}

// ---------------------------------------------------------------------------
// Values written into every volume, flag bits over a list
// ---------------------------------------------------------------------------
void SMVolSnapInfo::setVmHostId(int value) {
    // The value is written into every volume and never into the header. getVmHostId reads it back
    // from the first volume only.
    for (SMVolumeInfo& v : m_pSMVolSnapInfoDS->VolumeList) v.setVmHostId(value);
}

int SMVolSnapInfo::setRemoteOp(MMSMRemoteOpType value) {
    std::vector<SMVolumeInfo>& list = m_pSMVolSnapInfoDS->VolumeList;
    // With no volumes this returns -1 and changes nothing. Otherwise it writes every volume and
    // returns 0.
    if (list.empty()) return -1;
    for (SMVolumeInfo& v : list) v.setRemoteOp(value);
    return 0;
}

int SMVolSnapInfo::setRemoteOpStatus(MMSMRemoteOpStatus value) {
    std::vector<SMVolumeInfo>& list = m_pSMVolSnapInfoDS->VolumeList;
    if (list.empty()) return -1;
    for (SMVolumeInfo& v : list) v.setRemoteOpStatus(value);
    return 0;
}

void SMVolSnapInfo::resetMountDetails() {
    for (SMVolumeInfo& v : m_pSMVolSnapInfoDS->VolumeList) {
        // Every volume loses its mount host id and path. getMountHostId then returns the header
        // value if that is 1 or more, else 0 from the first volume.
        v.setMountHostId(0);
        v.setMountPath(std::string());
    }
}

// The int mask is widened with its sign: bit 31 stands for bits 31 to 63.
void SMVolSnapInfo::setSnapFlagsBitForAllSnaps(int bits) { setSnapFlagsBitForAllSnapsEx(static_cast<std::int64_t>(bits)); }
// Example: bits 0x80000000 as an int is negative and widens to 0xFFFFFFFF80000000, so bits 31 to
// 63 are cleared on every snap.
void SMVolSnapInfo::resetSnapFlagsBitForAllSnaps(int bits) {
    resetSnapFlagsBitForAllSnapsEx(static_cast<std::int64_t>(bits));
}

// The volume's int flag setter ignores negative values, so a mask with bit
// 31 set leaves every volume as it is.
void SMVolSnapInfo::setVolumeFlagsBitForAllVolumes(int bits) {
    // The mask is ORed into each volume's current flags. The reset below clears bits by ANDing
    // with the mask's complement.
    for (SMVolumeInfo& v : m_pSMVolSnapInfoDS->VolumeList) v.setVolumeFlags(v.getVolumeFlags() | bits);
}

void SMVolSnapInfo::resetVolumeFlagsBitForAllVolumes(int bits) {
    // If the current flags are non-negative, ANDing with the complement keeps the result
    // non-negative, so the setter accepts it. For example, flags 7 with bits 2 give 5.
    for (SMVolumeInfo& v : m_pSMVolSnapInfoDS->VolumeList) v.setVolumeFlags(v.getVolumeFlags() & ~bits);
}

// ---------------------------------------------------------------------------
// Id counters
// ---------------------------------------------------------------------------
namespace {
// The counters move only when OpSource equals this value. For any other source the reset calls
// return the counter unchanged and ignore minimum.
const int kOpSourceTestTool = 4;

// Raises counter to the largest id magnitude of the list (INT_MIN counts as
// INT_MAX, the largest the counter can hold) and then to minimum.
template <class List, class IdOf>
int raiseCounter(int opSource, const List& list, IdOf idOf, int& counter, int minimum) {
    if (opSource != kOpSourceTestTool) return counter;
    std::int64_t largest = 0;
    for (const auto& e : list) {
        const std::int64_t id = idOf(e);
        // Ids are widened to 64 bits before negation so that INT_MIN's magnitude, 2147483648,
        // fits. The clamp below then brings it down to INT_MAX.
        const std::int64_t magnitude = id < 0 ? -id : id;
        if (magnitude > largest) largest = magnitude;
    }
    if (largest > INT_MAX) largest = INT_MAX;
    // The counter only ever rises. With counter 10, ids {3, -25} and minimum 5, the result is 25.
    // With minimum 40 instead, it is 40.
    if (largest > counter) counter = static_cast<int>(largest);
    if (minimum > counter) counter = minimum;
    return counter;
}
}  // namespace

// The four reset calls share raiseCounter, each over its own list's ids and its own counter field.
// Each returns the counter's value afterwards.
int SMVolSnapInfo::resetVolCounter(int minimum) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    return raiseCounter(ds.OpSource, ds.VolumeList, [](const SMVolumeInfo& v) { return v.getSMVolumeId(); },
                        ds.volCounter, minimum);
}

int SMVolSnapInfo::resetSnapCounter(int minimum) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    return raiseCounter(ds.OpSource, ds.SnapList, [](const SMSnapInfo& s) { return s.getSMSnapId(); },
                        ds.snapCounter, minimum);
}

int SMVolSnapInfo::resetMetaDataCounter(int minimum) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    return raiseCounter(ds.OpSource, ds.MetaDataList, [](const SMMetaDataInfo& m) { return m.getMetaDataId(); },
                        ds.metaDataCounter, minimum);
}

int SMVolSnapInfo::resetVolSnapMapCounter(int minimum) {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    return raiseCounter(ds.OpSource, ds.VolSnapMapList,
                        [](const SMVolSnapMapInfo& m) { return m.getSMVolSnapMapId(); }, ds.volSnapMapCounter,
                        minimum);
}

// ---------------------------------------------------------------------------
// Whole lists
// ---------------------------------------------------------------------------
void SMVolSnapInfo::getVolumeList(std::vector<SMVolumeInfo>& out) { out = m_pSMVolSnapInfoDS->VolumeList; }
// Each getter assigns a copy of the list into out, replacing whatever out held. Later edits to out
// do not reach the container.
void SMVolSnapInfo::getSnapList(std::vector<SMSnapInfo>& out) { out = m_pSMVolSnapInfoDS->SnapList; }
void SMVolSnapInfo::getMetaDataList(std::vector<SMMetaDataInfo>& out) { out = m_pSMVolSnapInfoDS->MetaDataList; }
void SMVolSnapInfo::getVolSnapMapList(std::vector<SMVolSnapMapInfo>& out) { out = m_pSMVolSnapInfoDS->VolSnapMapList; }
void SMVolSnapInfo::getControlHostList(std::vector<SMControlHostInfo>& out) {
    out = m_pSMVolSnapInfoDS->ControlHostList;
}
void SMVolSnapInfo::getSnapShotEngineList(std::vector<SMSnapShotEngineInfo>& out) {
    out = m_pSMVolSnapInfoDS->SnapShotEngineList;
}

// A replaced list may hold other ids, and no cursor handed out before reaches
// it any more: its temporary-id cache starts afresh.
void SMVolSnapInfo::setVolumeList(std::vector<SMVolumeInfo>& in) {
    // Passing the container's own list is a no-op, so a self-assignment leaves the id cache as it
    // was.
    if (&in == &m_pSMVolSnapInfoDS->VolumeList) return;
    m_pSMVolSnapInfoDS->VolumeList = in;
    m_pSMVolSnapInfoDS->VolumeIds.replaced();
}

void SMVolSnapInfo::setSnapList(std::vector<SMSnapInfo>& in) {
    if (&in == &m_pSMVolSnapInfoDS->SnapList) return;
    m_pSMVolSnapInfoDS->SnapList = in;
    m_pSMVolSnapInfoDS->SnapIds.replaced();
}

void SMVolSnapInfo::setMetaDataList(std::vector<SMMetaDataInfo>& in) {
    if (&in == &m_pSMVolSnapInfoDS->MetaDataList) return;
    m_pSMVolSnapInfoDS->MetaDataList = in;
    m_pSMVolSnapInfoDS->MetaDataIds.replaced();
}

void SMVolSnapInfo::setVolSnapMapList(std::vector<SMVolSnapMapInfo>& in) {
    if (&in == &m_pSMVolSnapInfoDS->VolSnapMapList) return;
    m_pSMVolSnapInfoDS->VolSnapMapList = in;
    m_pSMVolSnapInfoDS->VolSnapMapIds.replaced();
}

// Control host and engine lists have no id cache here, so replacing them is only the copy.
void SMVolSnapInfo::setControlHostList(std::vector<SMControlHostInfo>& in) {
    if (&in == &m_pSMVolSnapInfoDS->ControlHostList) return;
    m_pSMVolSnapInfoDS->ControlHostList = in;
}

void SMVolSnapInfo::setSnapShotEngineList(std::vector<SMSnapShotEngineInfo>& in) {
    if (&in == &m_pSMVolSnapInfoDS->SnapShotEngineList) return;
    m_pSMVolSnapInfoDS->SnapShotEngineList = in;
}

// ---------------------------------------------------------------------------
// ESX server credentials
// ---------------------------------------------------------------------------
namespace {
// A credentials entry must match on three fields: the volume reference type, a reference id equal
// to the volume id, and the ESX credentials metadata type.
bool isCredentialsOf(const SMMetaDataInfo& m, int volumeId) {
    return m.getRefType() == meta::kRefVolume && m.getRefId() == volumeId &&
           m.getMetaDataType() == meta::kTypeEsxCredentials;
}
}  // namespace

std::string SMVolSnapInfo::getESXServerCredentials(int volumeId) const {
    // The first matching entry in list order wins. The empty string returned when there is no
    // entry cannot be told apart from stored empty credentials.
    for (const SMMetaDataInfo& m : m_pSMVolSnapInfoDS->MetaDataList)
        if (isCredentialsOf(m, volumeId)) return m.getMetaData();
    return std::string();
}

int SMVolSnapInfo::setESXServerCredentials(int volumeId, const std::string& credentials) {
    // An existing entry is updated in place and 1 is returned. Its other fields, including its db
    // op mode, stay as they were.
    for (SMMetaDataInfo& m : m_pSMVolSnapInfoDS->MetaDataList) {
        if (isCredentialsOf(m, volumeId)) {
            m.setMetaData(credentials);
            return 1;
        }
    }
    // With no entry yet, a new one marked with the new db op mode is built, handed to addMetaData
    // and 0 is returned.
    SMMetaDataInfo entry;
    entry.setRefId(volumeId);
    entry.setRefType(meta::kRefVolume);
    entry.setMetaDataType(meta::kTypeEsxCredentials);
    entry.setMetaData(credentials);
    entry.setDbOpMode(static_cast<MMSMDbOpMode>(meta::kDbOpNew));
    addMetaData(entry, true);
    return 0;
}

// ---------------------------------------------------------------------------
// Per-volume look-ups through the map entries
// ---------------------------------------------------------------------------
int SMVolSnapInfo::getSnapEngineIdForVolume(int volumeId) {
    std::vector<SMSnapInfo> snaps;
    // A false result from GetSnapInfoListByVolumeId gives -1. Otherwise the first snap in the list
    // it filled supplies the id. The two helpers below use the same pattern.
    if (!GetSnapInfoListByVolumeId(volumeId, snaps)) return -1;
    return snaps.front().getSnapShotEngineId();
}

int SMVolSnapInfo::getOriginalSnapEngineIdForVolume(int volumeId) {
    std::vector<SMSnapInfo> snaps;
    if (!GetSnapInfoListByVolumeId(volumeId, snaps)) return -1;
    return snaps.front().getOriginalSnapEngineId();
}

int SMVolSnapInfo::getCtrlHostIdForVolume(int volumeId) {
    std::vector<SMSnapInfo> snaps;
    if (!GetSnapInfoListByVolumeId(volumeId, snaps)) return -1;
    return snaps.front().getControlHostId();
}

std::string SMVolSnapInfo::getSnapEngineNameForVolume(int volumeId) {
    // Ids below 1, including the -1 from a failed look-up, give an empty name. An id that matches
    // no engine in the list also gives an empty name.
    const int engineId = getSnapEngineIdForVolume(volumeId);
    if (engineId < 1) return std::string();
    for (const SMSnapShotEngineInfo& e : m_pSMVolSnapInfoDS->SnapShotEngineList)
        if (e.getSnapShotEngineId() == engineId) return e.getSnapEngineName();
    return std::string();
}

std::string SMVolSnapInfo::getArrayNameForVolume(int volumeId) {
    const int hostId = getCtrlHostIdForVolume(volumeId);
    if (hostId < 1) return std::string();
    for (const SMControlHostInfo& h : m_pSMVolSnapInfoDS->ControlHostList) {
        if (h.getControlHostId() != hostId) continue;
        std::string arrayId = h.getSMArrayId();
        // Only the first host with a matching id is considered. Its array id is preferred, and the
        // host name is used only when the array id is empty.
        return arrayId.empty() ? h.getSMHostName() : arrayId;
    }
    return std::string();
}

// Only the volume's first map entry counts; a mapped snapshot that is not in
// the request counts as success.
int SMVolSnapInfo::getSnapOpStatusForVolume(int volumeId) {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // Returns -1 when the volume or its map entry is missing. Returns 0 when the volume or its
    // mapped snap has an error code of 1 or more. Otherwise returns 1.
    const SMVolumeInfo* volume = nullptr;
    for (const SMVolumeInfo& v : ds.VolumeList) {
        if (v.getSMVolumeId() == volumeId) {
            volume = &v;
            break;
        }
    }
    if (volume == nullptr) return -1;
    // The volume's own error is checked before the map is searched, so a failed volume with no map
    // entry reads 0, not -1.
    if (volume->getErrorCode() >= 1) return 0;
    const SMVolSnapMapInfo* map = nullptr;
    for (const SMVolSnapMapInfo& m : ds.VolSnapMapList) {
        if (m.getSMVolumeId() == volumeId) {
            map = &m;
            break;
        }
    }
    if (map == nullptr) return -1;
    const int snapId = map->getSMSnapId();
    for (const SMSnapInfo& s : ds.SnapList)
        if (s.getSMSnapId() == snapId && s.getErrorCode() >= 1) return 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Id maps
// ---------------------------------------------------------------------------
namespace {
void mergeInto(std::map<int, int>& target, const std::map<int, int>& pairs) {
    if (&target == &pairs) return;
    // Existing keys are overwritten and keys absent from pairs are kept. For example, {1:5, 2:6}
    // merged with {2:9} gives {1:5, 2:9}. The set methods below therefore never remove entries.
    for (const auto& p : pairs) target[p.first] = p.second;
}
}  // namespace

// Each getter returns its map by value, so edits to the result do not reach the container. To
// change an entry, pass pairs to the matching setter.
std::map<int, int> SMVolSnapInfo::getVolumeMountMap() const { return m_pSMVolSnapInfoDS->VolumeMountMap; }
std::map<int, int> SMVolSnapInfo::getSnapMountMap() const { return m_pSMVolSnapInfoDS->SnapMountMap; }
std::map<int, int> SMVolSnapInfo::getMapMountMap() const { return m_pSMVolSnapInfoDS->MapMountMap; }
std::map<int, int> SMVolSnapInfo::getSnapSourceIdMap() const { return m_pSMVolSnapInfoDS->SnapSourceIdMap; }

void SMVolSnapInfo::setVolumeMountMap(std::map<int, int>& pairs) {
    mergeInto(m_pSMVolSnapInfoDS->VolumeMountMap, pairs);
}

void SMVolSnapInfo::setSnapMountMap(std::map<int, int>& pairs) {
    mergeInto(m_pSMVolSnapInfoDS->SnapMountMap, pairs);
}

void SMVolSnapInfo::setMapMountMap(std::map<int, int>& pairs) {
    mergeInto(m_pSMVolSnapInfoDS->MapMountMap, pairs);
}

void SMVolSnapInfo::setSnapSourceIdMap(std::map<int, int>& pairs) {
    mergeInto(m_pSMVolSnapInfoDS->SnapSourceIdMap, pairs);
}

int SMVolSnapInfo::getSourceSMSnapId(int snapId) const {
    const std::map<int, int>& m = m_pSMVolSnapInfoDS->SnapSourceIdMap;
    auto it = m.find(snapId);
    // A snap id with no entry in the source map yields 0.
    return it == m.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------
// Error texts
// ---------------------------------------------------------------------------
int SMVolSnapInfo::getErrStringForErrCode(int errorCode, std::string& text) {
    // The buffer is zero-initialised, and one byte less than its size is offered to the call. The
    // last byte therefore stays zero and ends the text copied below.
    char buffer[2048] = {};
    MMS2BaseError::getErrorStringForCode(errorCode, buffer, sizeof(buffer) - 1, 0);
    text = buffer;
    // The code is returned unchanged, whatever text was found for it.
    return errorCode;
}
