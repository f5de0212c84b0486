/*
 * Extends the SMVolSnapInfo request with an owned inventory, an SMVolSnapArrayInfo held through
 * m_pArrayInfo. Construction and assignment copy the base part and build a fresh inventory, while
 * replaceInventory resets and deletes the previous one. fillXDRStruct writes six base lists, then
 * the header, then passes wire.ArrayInfo to the inventory. xize writes the snap list, the
 * inventory's XML in place and the header as elements. The add operations forward to the
 * inventory, and addArrayElements builds a path-less volume and an optional LUN from names.
 */
#include "snapmodel/sm/aux/SMVolSnapInfo2.h"

#include <cstddef>

#include "sm/aux/AuxWire.h"
#include "sm/SMText.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/platform/EvDebug.h"

using snapmodel::auxwire::fillList;
using snapmodel::auxwire::releaseAndZero;
using snapmodel::smtext::appendElement;

namespace {

// One of the base's lists as the list writer takes it: its elements from
// first to last, as many as the base's count operation gives.
template <class It>
struct BaseList {
    It first;
    It last;
    int count;
    // A count of zero or below makes empty() true whatever the iterators span.
    bool empty() const { return count <= 0; }
    std::size_t size() const { return static_cast<std::size_t>(count); }
    It begin() const { return first; }
    It end() const { return last; }
};

// Deduces the iterator type so the base's Begin/End pairs can be passed to fillList inline.
template <class It>
BaseList<It> baseList(It first, It last, int count) {
    return BaseList<It>{first, last, count};
}

}  // namespace

// The base is reset with 0 after construction and the inventory starts empty.
SMVolSnapInfo2::SMVolSnapInfo2() : SMVolSnapInfo(), m_pArrayInfo(new SMVolSnapArrayInfo()) { SMVolSnapInfo::reset(0); }

// Both parts come from the same wire struct: the base from its own fields, the inventory from
// wire.ArrayInfo.
SMVolSnapInfo2::SMVolSnapInfo2(const MM_SMVolSnapInfo2& wire)
    : SMVolSnapInfo(wire), m_pArrayInfo(new SMVolSnapArrayInfo(wire.ArrayInfo)) {}

SMVolSnapInfo2::SMVolSnapInfo2(const SMVolSnapInfo2& other)
    : SMVolSnapInfo(other), m_pArrayInfo(new SMVolSnapArrayInfo(*other.m_pArrayInfo)) {}

// Passing null resets and deletes the inventory and leaves m_pArrayInfo null.
SMVolSnapInfo2::~SMVolSnapInfo2() { replaceInventory(nullptr); }

SMVolSnapInfo2& SMVolSnapInfo2::operator=(const SMVolSnapInfo2& other) {
    if (this == &other) return *this;
    SMVolSnapInfo::operator=(other);
    // The copy is built before the old inventory is released, so a failing allocation leaves the
    // current inventory in place.
    replaceInventory(new SMVolSnapArrayInfo(*other.m_pArrayInfo));
    return *this;
}

SMVolSnapInfo2& SMVolSnapInfo2::operator=(const MM_SMVolSnapInfo2& wire) {
    SMVolSnapInfo::operator=(wire);
    replaceInventory(new SMVolSnapArrayInfo(wire.ArrayInfo));
    return *this;
}

// Takes ownership of inventory; the old one is reset before delete, and either may be null.
void SMVolSnapInfo2::replaceInventory(SMVolSnapArrayInfo* inventory) {
    if (m_pArrayInfo != nullptr) {
        m_pArrayInfo->reset();
        delete m_pArrayInfo;
    }
    m_pArrayInfo = inventory;
}

// Dereferences m_pArrayInfo, so it relies on the inventory being present, as it is from
// construction until the destructor.
void SMVolSnapInfo2::init() {
    SMVolSnapInfo::reset(0);
    m_pArrayInfo->reset();
}

// Returns 0 on success and -1 at the first failure; wire is cleared first, so after a failure it
// holds only what was filled before it.
int SMVolSnapInfo2::fillXDRStruct(MM_SMVolSnapInfo2& wire) {
    releaseAndZero(wire);

    // The six lists in wire order, each from the base's list as long as its
    // count operation says; the first failure ends the fill.
    const SMVolSnapInfo& base = *this;
    if (fillList(baseList(base.volumeListBegin(), base.volumeListEnd(), numOfVolume()),
                 wire.VolumeList.VolumeList_len, wire.VolumeList.VolumeList_val) != 0 ||
        fillList(baseList(base.snapListBegin(), base.snapListEnd(), numOfSnap()), wire.SnapList.SnapList_len,
                 wire.SnapList.SnapList_val) != 0 ||
        fillList(baseList(base.metaDataListBegin(), base.metaDataListEnd(), numOfMetaData()),
                 wire.MetaDataList.MetaDataList_len, wire.MetaDataList.MetaDataList_val) != 0 ||
        fillList(baseList(base.volSnapMapListBegin(), base.volSnapMapListEnd(), numOfVolSnapMap()),
                 wire.VolSnapMapList.VolSnapMapList_len, wire.VolSnapMapList.VolSnapMapList_val) != 0 ||
        fillList(baseList(base.controlHostListBegin(), base.controlHostListEnd(), numOfControlHost()),
                 wire.ControlHostList.ControlHostList_len, wire.ControlHostList.ControlHostList_val) != 0 ||
        fillList(baseList(base.snapEngineListBegin(), base.snapEngineListEnd(), numOfSnapShotEngine()),
                 wire.SnapShotEngineList.SnapShotEngineList_len, wire.SnapShotEngineList.SnapShotEngineList_val) != 0)
        return -1;

    // The header as the getters give it: the derived values travel.
    wire.JobId = getJobId();
    wire.SnapJobId = getSnapJobId();
    wire.VornelId = getVornelId();
    wire.ArchFileId = getArchFileId();
    wire.SMVolumeId = getSMVolumeId();
    wire.SourceClientId = getSourceClientId();
    wire.MountHostId = getMountHostId();
    wire.MountProxyId = getMountProxyId();
    wire.SnapShotEngineId = getSnapShotEngineId();
    wire.BackupSetId = getBackupSetId();
    wire.RecoveryPointId = getRecoveryPointId();
    wire.CopyParam = getCopyParam();
    wire.CopyParamType = static_cast<int32_t>(getCopyParamType());
    wire.OpSource = getOpSource();
    wire.OpMode = static_cast<int32_t>(getOpMode());
    wire.SnapOpType = getSnapOpType();
    // Bits 0 to 30 only: this form has no slot for the higher bits.
    wire.SnapActionFlags = getSnapActionFlags();
    wire.RetrieveValidFlags = getRetrieveValidFlags();
    wire.HopCount = getHopCount();
    wire.OpFlags = getOpFlags();
    wire.OpExecModule = getOpExecModule();
    wire.RequestId = getRequestId();
    wire.Status = getStatus();
    wire.ErrorCode = getErrorCode();

    // The error and reserve strings are the only header fields whose copy can fail.
    if (cpStr(wire.ErrorString, getErrorString()) != 0) return -1;
    wire.ReserveField1 = getReserveField1();
    wire.ReserveField2 = getReserveField2();
    wire.ReserveField3 = getReserveField3();
    wire.ReserveField4 = getReserveField4();
    if (cpStr(wire.ReserveFieldStr, getReserveFieldStr()) != 0) return -1;

    // The inventory is filled last, and its failure turns into -1 like the others.
    return m_pArrayInfo->fillXDRStruct(wire.ArrayInfo) != 0 ? -1 : 0;
}

void SMVolSnapInfo2::xize(std::string& out) {
    // Assigns rather than appends, so anything in out before the call is replaced.
    out = "<SMVolSnapInfo2>";
    const SMVolSnapInfo& base = *this;
    // Of the base's lists only the snap list is written; an empty one gives <SMSnapArray/>.
    if (base.snapListBegin() == base.snapListEnd()) {
        out += "<SMSnapArray/>";
    } else {
        out += "<SMSnapArray>";
        std::string fragment;
        for (auto it = base.snapListBegin(); it != base.snapListEnd(); ++it) {
            it->xize(fragment);
            out += fragment;
        }
        out += "</SMSnapArray>";
    }

    // Written in place: the inventory's text can be hundreds of megabytes.
    m_pArrayInfo->m_pIn->appendXml(out);

    // The header elements follow the inventory text; AppTypeId and MountHostName appear here but
    // are not among the fields fillXDRStruct writes.
    appendElement(out, "JobId", getJobId());
    appendElement(out, "SnapJobId", getSnapJobId());
    appendElement(out, "VornelId", getVornelId());
    appendElement(out, "ArchFileId", getArchFileId());
    appendElement(out, "SMVolumeId", getSMVolumeId());
    appendElement(out, "SourceClientId", getSourceClientId());
    appendElement(out, "MountHostId", getMountHostId());
    appendElement(out, "MountProxyId", getMountProxyId());
    appendElement(out, "SnapShotEngineId", getSnapShotEngineId());
    appendElement(out, "BackupSetId", getBackupSetId());
    appendElement(out, "RecoveryPointId", getRecoveryPointId());
    appendElement(out, "CopyParam", getCopyParam());
    appendElement(out, "CopyParamType", static_cast<int>(getCopyParamType()));
    appendElement(out, "OpSource", getOpSource());
    appendElement(out, "OpMode", static_cast<int>(getOpMode()));
    appendElement(out, "SnapOpType", getSnapOpType());
    appendElement(out, "SnapActionFlags", getSnapActionFlags());
    appendElement(out, "RetrieveValidFlags", getRetrieveValidFlags());
    appendElement(out, "HopCount", getHopCount());
    appendElement(out, "OpFlags", getOpFlags());
    appendElement(out, "OpExecModule", getOpExecModule());
    appendElement(out, "RequestId", getRequestId());
    appendElement(out, "Status", getStatus());
    appendElement(out, "ErrorCode", getErrorCode());
    appendElement(out, "ErrorString", getErrorString());
    appendElement(out, "ReserveField1", getReserveField1());
    appendElement(out, "ReserveField2", getReserveField2());
    appendElement(out, "ReserveField3", getReserveField3());
    appendElement(out, "ReserveField4", getReserveField4());
    appendElement(out, "ReserveFieldStr", getReserveFieldStr());
    appendElement(out, "AppTypeId", getAppTypeId());
    appendElement(out, "MountHostName", getMountHostName());
    out += "</SMVolSnapInfo2>";
}

// The base summary comes first, then the inventory groups; out is overwritten and a copy returned.
std::string SMVolSnapInfo2::getVolSnapInfoStr(std::string& out) const {
    std::string request;
    SMVolSnapInfo::getVolSnapInfoStr(request);
    std::string inventory;
    m_pArrayInfo->getVolSnapInfoStr(inventory);
    out = request + inventory;
    return out;
}

int SMVolSnapInfo2::addArray(const SMArrayInfo& array, int& id) { return m_pArrayInfo->addArray(array, id); }

int SMVolSnapInfo2::addStoragePool(const SMStoragePoolInfo& pool, int& id) {
    return m_pArrayInfo->addStoragePool(pool, id);
}

int SMVolSnapInfo2::addArrayVolume(const SMArrayVolumeInfo& volume, int& id) {
    return m_pArrayInfo->addArrayVolume(volume, id);
}

int SMVolSnapInfo2::addLUN(const SMLUNInfo& lun, int& id) { return m_pArrayInfo->addLUN(lun, id); }

int SMVolSnapInfo2::addMountPath(const SMArrayMountPathMapInfo& mountPath, int& id) {
    return m_pArrayInfo->addMountPath(mountPath, id);
}

bool SMVolSnapInfo2::addArrayElements(std::string arrayName, std::string volumeName, int& id, std::string lunName,
                                      std::string lunPath) {
    // Rejects empty array or volume names before touching id, so on false id keeps the caller's
    // value.
    if (arrayName.empty() || volumeName.empty()) {
        EvDebug().DebugLvl("SMVolSnapInfo2::addArrayElements", -1, "Invalid array or volume name !!!");
        return false;
    }
    // From here id ends as the volume's id, or as the LUN's id when lunName is not empty.
    id = 0;

    // The client id of the last array of that name (0 without one), from
    // the inventory's name index rather than a walk over every array.
    SMArrayVolumeInfo volume;
    volume.setName(std::move(volumeName));
    volume.setClientId(m_pArrayInfo->m_pIn->clientIdOfArray(arrayName));
    int volumeId = 0;
    // Entered by name as well: volumes of one client that have no path are
    // distinct volumes, each with its own id and its own LUNs.
    m_pArrayInfo->m_pIn->addArrayVolumeByName(volume, volumeId);
    id = volumeId;

    // An empty lunName adds no LUN. LUNs are matched on path and volume id, so two names with the
    // same path, empty or not, under one volume share one record and one id.
    if (!lunName.empty()) {
        SMLUNInfo lun;
        lun.setName(std::move(lunName));
        lun.setPath(std::move(lunPath));
        lun.setArrayVolumeId(volumeId);
        int lunId = 0;
        // Goes through the facade, unlike the volume, which reaches addArrayVolumeByName through
        // m_pIn.
        m_pArrayInfo->addLUN(lun, lunId);
        id = lunId;
    }
    return true;
}
