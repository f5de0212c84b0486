// Request container facade: owns one logic object and forwards every
// operation to it unchanged.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/EntityTriple.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"

// Reads of a released facade see a new container; writes re-create its
// logic object first.
const KPVolSnapImpl& KPVolSnapInfo::rd() const { return snapmodel::triple::readable(m_pImpl); }

// Passes both m_pImpl and m_pImplAlias so createOwned can set the pointer and its alias together.
// The null check means an existing logic object is reused, so a write never discards state the
// facade already holds. Every setter, add, delete and non-const iterator call in this file goes
// through here.
KPVolSnapImpl& KPVolSnapInfo::wr() {
    if (m_pImpl == nullptr) snapmodel::triple::createOwned(m_pImpl, m_pImplAlias);
    return *m_pImpl;
}

// ---------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------
KPVolSnapInfo::KPVolSnapInfo() { init(true, 0); }
// The int argument is ignored; this builds exactly what the default constructor builds, an
// allocated logic object through init(true, 0).
KPVolSnapInfo::KPVolSnapInfo(int /*unused*/) { init(true, 0); }
// Delegates to the two-argument init, which hands other's m_pImpl to initLogicFrom together with
// this facade's pointer and alias. Only the logic object travels; the facade itself holds nothing
// else.
KPVolSnapInfo::KPVolSnapInfo(const KPVolSnapInfo& other) { init(other, true, 0); }
// Releases through releaseOwned with the same pointer and alias pair that init and wr set up, so
// the three helpers must agree on which of the two fields marks ownership.
KPVolSnapInfo::~KPVolSnapInfo() { release(); }

// Assignment goes through copy(), not through init(other, ...), so it never reaches the self-check
// in the copying init. Whatever copyLogic does when both pointers are equal decides
// self-assignment.
KPVolSnapInfo& KPVolSnapInfo::operator=(const KPVolSnapInfo& other) {
    copy(other, 0);
    return *this;
}

// allocate is true from the constructors and false from reset(); the int is passed on unchanged to
// initLogic.
void KPVolSnapInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPVolSnapInfo::init(const KPVolSnapInfo& other, bool allocate, int unused) {
    // Returns before touching anything when a facade is initialised from itself. Without this
    // check, initLogicFrom would receive the same object as source and target.
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

// Used by the destructor. After it, the rd/wr comment above describes what a later read or write
// sees.
void KPVolSnapInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPVolSnapInfo::copy(const KPVolSnapInfo& other, int unused) {
    // Only the two logic pointers are passed here; unlike init and release, the alias field is not
    // handed on.
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

// Always the full re-initialisation; the partial reset by flags belongs to
// the logic class.
void KPVolSnapInfo::reset(int /*unused*/) { init(false, 0); }

// Calls the logic class directly and never touches m_pImpl, so it works the same on a released
// facade and needs no instance state.
int KPVolSnapInfo::getErrStringForErrCode(int errorCode, std::string& text) {
    return KPVolSnapImpl::getErrStringForErrCode(errorCode, text);
}

// ---------------------------------------------------------------------------
// Forwarding: status, dumps and lists
// ---------------------------------------------------------------------------
void KPVolSnapInfo::resetStatusAndError(bool all) { wr().resetStatusAndError(all); }
// Const dumps read through rd() and never create a logic object; the string overload appends or
// writes into text as the logic class decides, with nested forwarded unchanged.
void KPVolSnapInfo::dump(std::string& text, bool nested) const { rd().dump(text, nested); }
void KPVolSnapInfo::dump(bool on) const { rd().dump(on); }
// This overload is non-const and goes through wr(), so dumping a released facade by title
// re-creates its logic object first.
void KPVolSnapInfo::dump(const char* title) { wr().dump(title); }

// The list is passed by const reference; whether the logic object copies or swaps it in is decided
// there.
void KPVolSnapInfo::setVolumeList(const std::vector<KPVolumeInfo>& list) { wr().setVolumeList(list); }
// Fills the caller's vector from the logic object; the const overload never creates a logic
// object.
void KPVolSnapInfo::getVolumeList(std::vector<KPVolumeInfo>& list) const { rd().getVolumeList(list); }
// On a non-const facade, both begin and end call wr(), so a released facade gets its logic object
// back on the first call and both iterators then point into the same volume list.
KPVolSnapInfo::VolumeIter KPVolSnapInfo::volumeListBegin() { return wr().volumeListBegin(); }
KPVolSnapInfo::VolumeIter KPVolSnapInfo::volumeListEnd() { return wr().volumeListEnd(); }
// On a const facade the const overloads are picked and go through rd(); these return the const
// iterator type, which cannot be mixed with the non-const one.
KPVolSnapInfo::VolumeConstIter KPVolSnapInfo::volumeListBegin() const { return rd().volumeListBegin(); }
KPVolSnapInfo::VolumeConstIter KPVolSnapInfo::volumeListEnd() const { return rd().volumeListEnd(); }

// Same pattern as the volume list: setter and non-const iterators write through wr(), getter and
// const iterators read through rd().
void KPVolSnapInfo::setSnapList(const std::vector<KPSnapInfo>& list) { wr().setSnapList(list); }
void KPVolSnapInfo::getSnapList(std::vector<KPSnapInfo>& list) const { rd().getSnapList(list); }
// Non-const iterators hand out mutable access to the logic object's snapshot list; edits through
// them change the request in place.
KPVolSnapInfo::SnapIter KPVolSnapInfo::snapListBegin() { return wr().snapListBegin(); }
KPVolSnapInfo::SnapIter KPVolSnapInfo::snapListEnd() { return wr().snapListEnd(); }
KPVolSnapInfo::SnapConstIter KPVolSnapInfo::snapListBegin() const { return rd().snapListBegin(); }
KPVolSnapInfo::SnapConstIter KPVolSnapInfo::snapListEnd() const { return rd().snapListEnd(); }

// Metadata list accessors follow the same split as the volume and snap lists.
void KPVolSnapInfo::setMetaDataList(const std::vector<KPMetaDataInfo>& list) { wr().setMetaDataList(list); }
void KPVolSnapInfo::getMetaDataList(std::vector<KPMetaDataInfo>& list) const { rd().getMetaDataList(list); }
// Mutable metadata iterators come from wr(), so they also recreate a released logic object.
KPVolSnapInfo::MetaDataIter KPVolSnapInfo::metaDataListBegin() { return wr().metaDataListBegin(); }
KPVolSnapInfo::MetaDataIter KPVolSnapInfo::metaDataListEnd() { return wr().metaDataListEnd(); }
KPVolSnapInfo::MetaDataConstIter KPVolSnapInfo::metaDataListBegin() const { return rd().metaDataListBegin(); }
KPVolSnapInfo::MetaDataConstIter KPVolSnapInfo::metaDataListEnd() const { return rd().metaDataListEnd(); }

// Map list accessors follow the same rd/wr split.
void KPVolSnapInfo::setMapList(const std::vector<KPMapInfo>& list) { wr().setMapList(list); }
void KPVolSnapInfo::getMapList(std::vector<KPMapInfo>& list) const { rd().getMapList(list); }
// Non-const map iterators come from wr(); the volume-to-snapshot look-ups in the logic class read
// this same list.
KPVolSnapInfo::MapIter KPVolSnapInfo::mapListBegin() { return wr().mapListBegin(); }
KPVolSnapInfo::MapIter KPVolSnapInfo::mapListEnd() { return wr().mapListEnd(); }
KPVolSnapInfo::MapConstIter KPVolSnapInfo::mapListBegin() const { return rd().mapListBegin(); }
KPVolSnapInfo::MapConstIter KPVolSnapInfo::mapListEnd() const { return rd().mapListEnd(); }

// Array list accessors follow the same rd/wr split.
void KPVolSnapInfo::setArrayList(const std::vector<KPArrayInfo>& list) { wr().setArrayList(list); }
void KPVolSnapInfo::getArrayList(std::vector<KPArrayInfo>& list) const { rd().getArrayList(list); }
// Non-const array iterators come from wr(); array configuration look-ups search this same list.
KPVolSnapInfo::ArrayIter KPVolSnapInfo::arrayListBegin() { return wr().arrayListBegin(); }
KPVolSnapInfo::ArrayIter KPVolSnapInfo::arrayListEnd() { return wr().arrayListEnd(); }
KPVolSnapInfo::ArrayConstIter KPVolSnapInfo::arrayListBegin() const { return rd().arrayListBegin(); }
KPVolSnapInfo::ArrayConstIter KPVolSnapInfo::arrayListEnd() const { return rd().arrayListEnd(); }

// Engine list accessors follow the same rd/wr split.
void KPVolSnapInfo::setEngineList(const std::vector<KPEngineInfo>& list) { wr().setEngineList(list); }
void KPVolSnapInfo::getEngineList(std::vector<KPEngineInfo>& list) const { rd().getEngineList(list); }
// Non-const engine iterators come from wr(); getEngineId on the logic class prefers the first
// entry of this list.
KPVolSnapInfo::EngineIter KPVolSnapInfo::engineListBegin() { return wr().engineListBegin(); }
KPVolSnapInfo::EngineIter KPVolSnapInfo::engineListEnd() { return wr().engineListEnd(); }
KPVolSnapInfo::EngineConstIter KPVolSnapInfo::engineListBegin() const { return rd().engineListBegin(); }
KPVolSnapInfo::EngineConstIter KPVolSnapInfo::engineListEnd() const { return rd().engineListEnd(); }

// ---------------------------------------------------------------------------
// Adding, deleting, counts and counters
// ---------------------------------------------------------------------------
int KPVolSnapInfo::addVolume(const KPVolumeInfo& volume, bool newId) { return wr().addVolume(volume, newId); }
// newId is forwarded as is; how ids are assigned and what the int result means is decided by the
// logic class.
int KPVolSnapInfo::addSnap(const KPSnapInfo& snap, bool newId) { return wr().addSnap(snap, newId); }

// Same as addSnap: the newId flag and the return value pass through unchanged.
int KPVolSnapInfo::addMetaData(const KPMetaDataInfo& metaData, bool newId) {
    return wr().addMetaData(metaData, newId);
}

// Same forwarding as the other add methods with a newId flag.
int KPVolSnapInfo::addMap(const KPMapInfo& map, bool newId) { return wr().addMap(map, newId); }
// Arrays and engines are added without a newId flag; addEngine returns an unsigned value, matching
// the unsigned engine ids used by deleteEngine.
int KPVolSnapInfo::addArray(const KPArrayInfo& array) { return wr().addArray(array); }
std::uint32_t KPVolSnapInfo::addEngine(const KPEngineInfo& engine) { return wr().addEngine(engine); }

// Ids are taken by const reference and passed on; all deletes go through wr(), so deleting from a
// released facade first re-creates an empty logic object.
void KPVolSnapInfo::deleteVolume(const int& volumeId) { wr().deleteVolume(volumeId); }
// Snap deletion is forwarded by id through wr().
void KPVolSnapInfo::deleteSnap(const int& snapId) { wr().deleteSnap(snapId); }
// Metadata deletion is forwarded by id through wr().
void KPVolSnapInfo::deleteMetaData(const int& metaDataId) { wr().deleteMetaData(metaDataId); }
// Map deletion is forwarded by id through wr().
void KPVolSnapInfo::deleteMap(const int& mapId) { wr().deleteMap(mapId); }
// Arrays are deleted by their array number, not by a separate id.
void KPVolSnapInfo::deleteArray(const int& arrayNum) { wr().deleteArray(arrayNum); }
// Engine ids are unsigned, unlike the int ids of the other entity kinds.
void KPVolSnapInfo::deleteEngine(const std::uint32_t& engineId) { wr().deleteEngine(engineId); }

// Counts are read through rd() and never create a logic object.
std::uint32_t KPVolSnapInfo::numOfVolumes() const { return rd().numOfVolumes(); }
// Snap count, read through rd().
std::uint32_t KPVolSnapInfo::numOfSnaps() const { return rd().numOfSnaps(); }
// Metadata count, read through rd().
std::uint32_t KPVolSnapInfo::numOfMetaData() const { return rd().numOfMetaData(); }
// Map count, read through rd().
std::uint32_t KPVolSnapInfo::numOfMaps() const { return rd().numOfMaps(); }
// Array count, read through rd().
std::uint32_t KPVolSnapInfo::numOfArrays() const { return rd().numOfArrays(); }
// Engine count, read through rd().
std::uint32_t KPVolSnapInfo::numOfEngines() const { return rd().numOfEngines(); }
// Error counts are worked out by the logic class from its volume and snapshot entries.
std::uint32_t KPVolSnapInfo::numOfVolumesWithError() const { return rd().numOfVolumesWithError(); }
// Snapshots counted with an error, read through rd().
std::uint32_t KPVolSnapInfo::numOfSnapsWithError() const { return rd().numOfSnapsWithError(); }

// floor is passed through; the unsigned result is whatever the logic class returns for the
// counter.
std::uint32_t KPVolSnapInfo::resetVolCounter(std::uint32_t floor) { return wr().resetVolCounter(floor); }
// Snap counter reset with a floor, forwarded through wr().
std::uint32_t KPVolSnapInfo::resetSnapCounter(std::uint32_t floor) { return wr().resetSnapCounter(floor); }

// Metadata counter reset with a floor, forwarded through wr().
std::uint32_t KPVolSnapInfo::resetMetaDataCounter(std::uint32_t floor) {
    return wr().resetMetaDataCounter(floor);
}

// Map counter reset with a floor, forwarded through wr().
std::uint32_t KPVolSnapInfo::resetVolSnapMapCounter(std::uint32_t floor) {
    return wr().resetVolSnapMapCounter(floor);
}

// Forwarded through wr(), so counters are recalculated on a re-created object if the facade was
// released.
void KPVolSnapInfo::recalculateCounters() { wr().recalculateCounters(); }

// ---------------------------------------------------------------------------
// Header fields, own values and status
// ---------------------------------------------------------------------------
std::int64_t KPVolSnapInfo::getJobId() const { return rd().getJobId(); }
// Header setters all write through wr(); getters read through rd().
void KPVolSnapInfo::setJobId(std::int64_t value) { wr().setJobId(value); }
// Snap job id getter, read through rd().
std::int64_t KPVolSnapInfo::getSnapJobId() const { return rd().getSnapJobId(); }
// Snap job id setter, written through wr().
void KPVolSnapInfo::setSnapJobId(std::int64_t value) { wr().setSnapJobId(value); }
// Vornel id getter, read through rd().
std::uint32_t KPVolSnapInfo::getVornelId() const { return rd().getVornelId(); }
// Vornel id setter, written through wr().
void KPVolSnapInfo::setVornelId(std::uint32_t value) { wr().setVornelId(value); }
// Archive file id getter, read through rd().
std::int64_t KPVolSnapInfo::getArchFileId() const { return rd().getArchFileId(); }
// Archive file id setter, written through wr().
void KPVolSnapInfo::setArchFileId(std::int64_t value) { wr().setArchFileId(value); }
// The logic class falls back to the first volume's mount host when the header value is 0, so this
// can return a value setMountHostId never wrote.
std::uint32_t KPVolSnapInfo::getMountHostId() const { return rd().getMountHostId(); }
// Mount host id setter, written through wr().
void KPVolSnapInfo::setMountHostId(std::uint32_t value) { wr().setMountHostId(value); }
// Mount proxy id getter, read through rd().
std::uint32_t KPVolSnapInfo::getMountProxyId() const { return rd().getMountProxyId(); }
// Mount proxy id setter, written through wr().
void KPVolSnapInfo::setMountProxyId(std::uint32_t value) { wr().setMountProxyId(value); }
// Op source getter, read through rd().
std::uint32_t KPVolSnapInfo::getOpSource() const { return rd().getOpSource(); }
// Op source setter, written through wr().
void KPVolSnapInfo::setOpSource(std::uint32_t value) { wr().setOpSource(value); }
// Op mode getter, read through rd().
SMOpMode KPVolSnapInfo::getOpMode() const { return rd().getOpMode(); }
// Op mode setter, written through wr().
void KPVolSnapInfo::setOpMode(SMOpMode value) { wr().setOpMode(value); }
// Snap op type getter, read through rd().
std::uint32_t KPVolSnapInfo::getSnapOpType() const { return rd().getSnapOpType(); }
// Snap op type setter, written through wr().
void KPVolSnapInfo::setSnapOpType(std::uint32_t value) { wr().setSnapOpType(value); }
// Snap action flags getter, read through rd().
std::uint64_t KPVolSnapInfo::getSnapActionFlags() const { return rd().getSnapActionFlags(); }
// Snap action flags setter, written through wr().
void KPVolSnapInfo::setSnapActionFlags(std::uint64_t value) { wr().setSnapActionFlags(value); }
// Hop count getter, read through rd().
std::uint32_t KPVolSnapInfo::getHopCount() const { return rd().getHopCount(); }
// Hop count setter, written through wr().
void KPVolSnapInfo::setHopCount(std::uint32_t value) { wr().setHopCount(value); }
// Both hop count steps change the stored value in place through wr(); see the logic class for how
// the unsigned counter behaves at its limits.
void KPVolSnapInfo::incrementHopCount() { wr().incrementHopCount(); }
void KPVolSnapInfo::decrementHopCount() { wr().decrementHopCount(); }
// Op flags getter, read through rd().
std::uint64_t KPVolSnapInfo::getOpFlags() const { return rd().getOpFlags(); }
// Op flags setter, written through wr().
void KPVolSnapInfo::setOpFlags(std::uint64_t value) { wr().setOpFlags(value); }
// Op exec module getter, read through rd().
std::uint32_t KPVolSnapInfo::getOpExecModule() const { return rd().getOpExecModule(); }
// Op exec module setter, written through wr().
void KPVolSnapInfo::setOpExecModule(std::uint32_t value) { wr().setOpExecModule(value); }
// Request id getter, read through rd().
std::uint32_t KPVolSnapInfo::getRequestId() const { return rd().getRequestId(); }
// Request id setter, written through wr().
void KPVolSnapInfo::setRequestId(std::uint32_t value) { wr().setRequestId(value); }

// Volume id getter, read through rd().
std::int32_t KPVolSnapInfo::getVolumeId() const { return rd().getVolumeId(); }
// Volume id setter, written through wr().
void KPVolSnapInfo::setVolumeId(std::int32_t value) { wr().setVolumeId(value); }
// Like the mount host, the logic class falls back to the first volume's source client when the
// header value is 0.
std::uint32_t KPVolSnapInfo::getSourceClientId() const { return rd().getSourceClientId(); }
// Source client id setter, written through wr().
void KPVolSnapInfo::setSourceClientId(std::uint32_t value) { wr().setSourceClientId(value); }
// Origin client id getter, read through rd().
std::uint32_t KPVolSnapInfo::getOriginClientId() const { return rd().getOriginClientId(); }
// Origin client id setter, written through wr().
void KPVolSnapInfo::setOriginClientId(std::uint32_t value) { wr().setOriginClientId(value); }
// Pseudo client id getter, read through rd().
std::uint32_t KPVolSnapInfo::getPseudoClientId() const { return rd().getPseudoClientId(); }
// Pseudo client id setter, written through wr().
void KPVolSnapInfo::setPseudoClientId(std::uint32_t value) { wr().setPseudoClientId(value); }
// Array number getter, read through rd().
std::int32_t KPVolSnapInfo::getArrayNum() const { return rd().getArrayNum(); }
// Array number setter, written through wr().
void KPVolSnapInfo::setArrayNum(std::int32_t value) { wr().setArrayNum(value); }
// The logic class returns the first engine's id whenever the engine list is non-empty, so
// setEngineId only shows up here while that list is empty.
std::uint32_t KPVolSnapInfo::getEngineId() const { return rd().getEngineId(); }
// Engine id setter, written through wr().
void KPVolSnapInfo::setEngineId(std::uint32_t value) { wr().setEngineId(value); }
// Backup set id getter, read through rd().
std::uint32_t KPVolSnapInfo::getBackupSetId() const { return rd().getBackupSetId(); }
// Backup set id setter, written through wr().
void KPVolSnapInfo::setBackupSetId(std::uint32_t value) { wr().setBackupSetId(value); }
// Recovery point id getter, read through rd().
std::int64_t KPVolSnapInfo::getRecoveryPointId() const { return rd().getRecoveryPointId(); }
// Recovery point id setter, written through wr().
void KPVolSnapInfo::setRecoveryPointId(std::int64_t value) { wr().setRecoveryPointId(value); }
// Copy parameter getter, read through rd().
std::uint32_t KPVolSnapInfo::getCopyParam() const { return rd().getCopyParam(); }
// Copy parameter setter, written through wr().
void KPVolSnapInfo::setCopyParam(std::uint32_t value) { wr().setCopyParam(value); }
// Copy parameter type getter, read through rd().
SMCopyParamType KPVolSnapInfo::getCopyParamType() const { return rd().getCopyParamType(); }
// Copy parameter type setter, written through wr().
void KPVolSnapInfo::setCopyParamType(SMCopyParamType value) { wr().setCopyParamType(value); }
// Retrieve-valid flags getter, read through rd().
std::uint64_t KPVolSnapInfo::getRetrieveValidFlags() const { return rd().getRetrieveValidFlags(); }
// Retrieve-valid flags setter, written through wr().
void KPVolSnapInfo::setRetrieveValidFlags(std::uint64_t value) { wr().setRetrieveValidFlags(value); }

// Answered from the first volume when volumes exist; the value stored by setAppTypeId is seen only
// while the volume list is empty.
std::uint32_t KPVolSnapInfo::getAppTypeId() const { return rd().getAppTypeId(); }
// App type id setter, forwarded through wr().
void KPVolSnapInfo::setAppTypeId(std::uint32_t value) { wr().setAppTypeId(value); }
// Returned by value, so the caller's string is independent of later setMountHostName calls.
std::string KPVolSnapInfo::getMountHostName() const { return rd().getMountHostName(); }
// Mount host name setter, forwarded through wr().
void KPVolSnapInfo::setMountHostName(const std::string& value) { wr().setMountHostName(value); }
// Returns a reference into the logic object's record, not a copy; it follows later setMsgVer calls
// and must not outlive that object.
const std::uint32_t& KPVolSnapInfo::getMsgVer() const { return rd().getMsgVer(); }
// Message version setter, written through wr().
void KPVolSnapInfo::setMsgVer(const std::uint32_t& value) { wr().setMsgVer(value); }

// Status and error getters also return references into the logic object's status record, with the
// same lifetime rule as getMsgVer.
const std::uint32_t& KPVolSnapInfo::getStatusCode() const { return rd().getStatusCode(); }
// Status code setter, written through wr().
void KPVolSnapInfo::setStatusCode(const std::uint32_t& value) { wr().setStatusCode(value); }
// Error code getter, returned by reference from the status record.
const std::int32_t& KPVolSnapInfo::getErrorCode() const { return rd().getErrorCode(); }
// Error code setter, written through wr().
void KPVolSnapInfo::setErrorCode(const std::int32_t& value) { wr().setErrorCode(value); }
// Error string getter, returned by reference from the status record.
const std::string& KPVolSnapInfo::getErrorString() const { return rd().getErrorString(); }
// Error string setter, written through wr().
void KPVolSnapInfo::setErrorString(const std::string& value) { wr().setErrorString(value); }

// Reserve fields are kept as keyed extended fields in the logic object, not as plain members.
std::int32_t KPVolSnapInfo::getReserveField1() const { return rd().getReserveField1(); }
// Reserve field 1 setter, written through wr().
void KPVolSnapInfo::setReserveField1(std::int32_t value) { wr().setReserveField1(value); }
// Reserve field 2 getter, read through rd().
std::int32_t KPVolSnapInfo::getReserveField2() const { return rd().getReserveField2(); }
// Reserve field 2 setter, written through wr().
void KPVolSnapInfo::setReserveField2(std::int32_t value) { wr().setReserveField2(value); }
// Reserve field 3 getter, read through rd().
std::int32_t KPVolSnapInfo::getReserveField3() const { return rd().getReserveField3(); }
// Reserve field 3 setter, written through wr().
void KPVolSnapInfo::setReserveField3(std::int32_t value) { wr().setReserveField3(value); }
// Reserve field 4 getter, read through rd().
std::int32_t KPVolSnapInfo::getReserveField4() const { return rd().getReserveField4(); }
// Reserve field 4 setter, written through wr().
void KPVolSnapInfo::setReserveField4(std::int32_t value) { wr().setReserveField4(value); }
// String reserve field getter, returned by value.
std::string KPVolSnapInfo::getReserveFieldStr() const { return rd().getReserveFieldStr(); }
// String reserve field setter, written through wr().
void KPVolSnapInfo::setReserveFieldStr(const std::string& value) { wr().setReserveFieldStr(value); }

// Only the raw pointer is stored; the facade neither copies nor frees what it points to.
void KPVolSnapInfo::setQDSession(void* session) { wr().setQDSession(session); }
// Returns the stored session pointer unchanged.
void* KPVolSnapInfo::getQDSession() const { return rd().getQDSession(); }

// ---------------------------------------------------------------------------
// Values from the lists, setters over every entity, look-ups
// ---------------------------------------------------------------------------
MMSMRemoteOpType KPVolSnapInfo::getRemoteOp() const { return rd().getRemoteOp(); }
// With no volumes the logic class returns -1 cast to the enum, not a real status.
MMSMRemoteOpStatus KPVolSnapInfo::getRemoteOpStatus() const { return rd().getRemoteOpStatus(); }
// Read from the first volume; 0 when there are no volumes.
std::uint32_t KPVolSnapInfo::getVmHostId() const { return rd().getVmHostId(); }
// Returns -1 without changing anything when there are no volumes, 0 after setting every volume.
int KPVolSnapInfo::setRemoteOp(MMSMRemoteOpType value) { return wr().setRemoteOp(value); }
// Same contract as setRemoteOp: -1 on an empty volume list, 0 after setting every volume.
int KPVolSnapInfo::setRemoteOpStatus(MMSMRemoteOpStatus value) { return wr().setRemoteOpStatus(value); }
// Applied to every volume; with no volumes nothing is stored and getVmHostId keeps returning 0.
void KPVolSnapInfo::setVmHostId(std::uint32_t value) { wr().setVmHostId(value); }
// Prune flags are applied to every volume.
void KPVolSnapInfo::setPruneFlags(std::uint32_t value) { wr().setPruneFlags(value); }
// Reservation time is applied to every volume.
void KPVolSnapInfo::setTestEnvReservationTime(std::uint32_t value) { wr().setTestEnvReservationTime(value); }
// Without a volume id, every volume gets the status.
void KPVolSnapInfo::setMountStatus(std::uint32_t status) { wr().setMountStatus(status); }

// Only volumes whose id matches are changed; an unknown id changes nothing and reports nothing.
void KPVolSnapInfo::setMountStatus(int volumeId, std::uint32_t status) {
    wr().setMountStatus(volumeId, status);
}

// Without a snap id, every snapshot gets the status.
void KPVolSnapInfo::setSnapStatus(std::uint32_t status) { wr().setSnapStatus(status); }
// Only snapshots whose id matches are changed; an unknown id changes nothing.
void KPVolSnapInfo::setSnapStatus(int snapId, std::uint32_t status) { wr().setSnapStatus(snapId, status); }
// Bits are ORed into each snapshot's flags; the reset variant clears them with AND NOT.
void KPVolSnapInfo::setSnapFlagsBitForAllSnaps(std::uint64_t bits) { wr().setSnapFlagsBitForAllSnaps(bits); }

// Clears the given bits in every snapshot's flags.
void KPVolSnapInfo::resetSnapFlagsBitForAllSnaps(std::uint64_t bits) {
    wr().resetSnapFlagsBitForAllSnaps(bits);
}

// ORs the given bits into every volume's flags.
void KPVolSnapInfo::setVolumeFlagsBitForAllVolumes(std::uint64_t bits) {
    wr().setVolumeFlagsBitForAllVolumes(bits);
}

// Clears the given bits in every volume's flags.
void KPVolSnapInfo::resetVolumeFlagsBitForAllVolumes(std::uint64_t bits) {
    wr().resetVolumeFlagsBitForAllVolumes(bits);
}

// Clears mount host and path on each volume; the header's own mount host id is left as it is.
void KPVolSnapInfo::resetMountDetails() { wr().resetMountDetails(); }
// 0 when an existing entry was replaced, -1 when none matched; no entry is appended.
int KPVolSnapInfo::setMetaData(const KPMetaDataInfo& metaData) { return wr().setMetaData(metaData); }

// Updates the text of matching entries in place and reports nothing.
void KPVolSnapInfo::setMetaData(int refId, std::uint32_t type, const std::string& text) {
    wr().setMetaData(refId, type, text);
}

// 0 when there are no volumes.
int KPVolSnapInfo::getFirstVol() const { return rd().getFirstVol(); }

// 0 when the volume, its map entry or the mapped snapshot is missing.
std::uint32_t KPVolSnapInfo::getSnapEngineIdForVolume(int volumeId) const {
    return rd().getSnapEngineIdForVolume(volumeId);
}

// Same look-up as getSnapEngineIdForVolume, but returns the snapshot's original engine id.
std::uint32_t KPVolSnapInfo::getOriginalSnapEngineIdForVolume(int volumeId) const {
    return rd().getOriginalSnapEngineIdForVolume(volumeId);
}

// -1 when the volume, map entry or snapshot is missing.
int KPVolSnapInfo::getArrayNumForVolume(int volumeId) const { return rd().getArrayNumForVolume(volumeId); }

// Empty string when no engine id is found or no engine carries it.
std::string KPVolSnapInfo::getSnapEngineNameForVolume(int volumeId) const {
    return rd().getSnapEngineNameForVolume(volumeId);
}

// Empty string when the array number is below 1 or no array matches.
std::string KPVolSnapInfo::getArrayNameForVolume(int volumeId) const {
    return rd().getArrayNameForVolume(volumeId);
}

// Tri-state: -1 unknown volume or no map entry, 0 failed, 1 no error found.
int KPVolSnapInfo::getSnapOpStatusForVolume(int volumeId) const {
    return rd().getSnapOpStatusForVolume(volumeId);
}

// These copy the entity into out and return false, leaving out untouched, when the id is absent.
bool KPVolSnapInfo::GetVolumeInfoByVolumeId(int volumeId, KPVolumeInfo& out) const {
    return rd().GetVolumeInfoByVolumeId(volumeId, out);
}

// Snapshot look-up by id, copied into out.
bool KPVolSnapInfo::GetSnapInfoBySnapId(int snapId, KPSnapInfo& out) const {
    return rd().GetSnapInfoBySnapId(snapId, out);
}

// Engine look-up by id, copied into out.
bool KPVolSnapInfo::GetEngineInfoByEngineId(std::uint32_t engineId, KPEngineInfo& out) const {
    return rd().GetEngineInfoByEngineId(engineId, out);
}

// 0 when the logic object holds no source for that snap id.
int KPVolSnapInfo::getSourceSnapId(int snapId) const { return rd().getSourceSnapId(snapId); }
// Resets every volume's mount status and then overrides it for volumes mapped to snapshots with a
// replication status.
void KPVolSnapInfo::setMountStatusFromSnapReplStatus() { wr().setMountStatusFromSnapReplStatus(); }

// Config reads go through wr() because the logic class finds the array through a mutable array
// iterator, so they cannot be called on a const facade.
bool KPVolSnapInfo::getArrayConfigValueInt32(int snapId, const std::string& name, std::int32_t& value,
                                             int arrayNum) {
    return wr().getArrayConfigValueInt32(snapId, name, value, arrayNum);
}

// 64-bit config read, same array selection as the 32-bit one.
bool KPVolSnapInfo::getArrayConfigValueInt64(int snapId, const std::string& name, std::int64_t& value,
                                             int arrayNum) {
    return wr().getArrayConfigValueInt64(snapId, name, value, arrayNum);
}

// String config read; value is cleared before the array is looked up.
bool KPVolSnapInfo::getArrayConfigValueStr(int snapId, const std::string& name, std::string& value,
                                           int arrayNum) {
    return wr().getArrayConfigValueStr(snapId, name, value, arrayNum);
}

// List config read; values is cleared before the array is looked up.
bool KPVolSnapInfo::getArrayConfigValueList(int snapId, const std::string& name,
                                            std::vector<std::string>& values, int arrayNum) {
    return wr().getArrayConfigValueList(snapId, name, values, arrayNum);
}

// -2 with no snapshots, 0 when all carry flag bit 0, 1 when none do, -3 when mixed.
int KPVolSnapInfo::checkWhetherSnapsSupportNonPersistentMount() const {
    return rd().checkWhetherSnapsSupportNonPersistentMount();
}

// ---------------------------------------------------------------------------
// Name tables, summaries and validation
// ---------------------------------------------------------------------------
std::string KPVolSnapInfo::getSnapOpSource() const { return rd().getSnapOpSource(); }
// These both fill text and return a string, as the logic class decides.
std::string KPVolSnapInfo::getSnapOpTypeStr(std::string& text) const { return rd().getSnapOpTypeStr(text); }
// Op source name, filled into text and returned.
std::string KPVolSnapInfo::getOpSourceStr(std::string& text) const { return rd().getOpSourceStr(text); }
// Op mode name, filled into text and returned.
std::string KPVolSnapInfo::getOpModeStr(std::string& text) const { return rd().getOpModeStr(text); }
// Request summary, filled into text and returned.
std::string KPVolSnapInfo::getVolSnapInfoStr(std::string& text) const { return rd().getVolSnapInfoStr(text); }

// The uint32 argument is forwarded unchanged.
std::string KPVolSnapInfo::getReqeustInfoStr(std::string& text, std::uint32_t unused) const {
    return rd().getReqeustInfoStr(text, unused);
}

// Non-const and routed through wr(), so validating a released facade re-creates its logic object.
bool KPVolSnapInfo::isDataValidForDB() { return wr().isDataValidForDB(); }

// ---------------------------------------------------------------------------
// Copy, move, merge and derived requests (the other facade's logic object
// is passed on)
// ---------------------------------------------------------------------------
int KPVolSnapInfo::clone(const KPVolSnapInfo& source) { return wr().clone(source.rd()); }
// Works only on this facade's own logic object.
int KPVolSnapInfo::cloneSnapEntries() { return wr().cloneSnapEntries(); }

int KPVolSnapInfo::moveSnapEntries(const std::vector<int>& snapIds, KPVolSnapInfo& target) {
    // Both sides go through wr(), so a released target gets a fresh logic object before entries
    // are moved into it.
    return wr().moveSnapEntries(snapIds, target.wr());
}

// The source is read through rd(), so merging from a released source never re-creates its logic
// object.
int KPVolSnapInfo::mergeFrom(const KPVolSnapInfo& source) { return wr().mergeFrom(source.rd()); }

// The source is read through rd(); metaDataId selects what is copied.
int KPVolSnapInfo::copyForMetaDataId(const KPVolSnapInfo& source, int metaDataId) {
    return wr().copyForMetaDataId(source.rd(), metaDataId);
}

// Unlike clone(source), here this facade is the source and target is written, both through wr().
int KPVolSnapInfo::clone(KPVolSnapInfo& target, int unused1, std::uint32_t copyId, int unused2) {
    return wr().clone(target.wr(), unused1, copyId, unused2);
}

// Target is written through wr(); copyId is forwarded unchanged.
int KPVolSnapInfo::cloneForReplication(KPVolSnapInfo& target, std::uint32_t copyId) {
    return wr().cloneForReplication(target.wr(), copyId);
}

int KPVolSnapInfo::cloneForSCG(std::int64_t snapJobId, std::int64_t jobId, std::uint32_t appId,
                               const std::map<std::string, std::int64_t>& archFileMap,
                               KPVolSnapInfo& target, std::string& errorText) {
    // The archive file map is keyed by string here, unlike cloneForBlockSnap's 64-bit keys.
    return wr().cloneForSCG(snapJobId, jobId, appId, archFileMap, target.wr(), errorText);
}

int KPVolSnapInfo::cloneForBlockSnap(std::int64_t jobId, std::uint32_t copyId,
                                     const std::map<std::int64_t, std::int64_t>& archFileMap,
                                     const KPEngineInfo& engine, KPVolSnapInfo& target,
                                     std::string& errorText) {
    // The engine is passed by const reference and errorText is filled by the logic class.
    return wr().cloneForBlockSnap(jobId, copyId, archFileMap, engine, target.wr(), errorText);
}

// Forwarded through wr(); the int result comes from the logic class.
int KPVolSnapInfo::setSnapConsistencyGroupId() { return wr().setSnapConsistencyGroupId(); }
