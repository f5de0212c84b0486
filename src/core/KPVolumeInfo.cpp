#include "snapmodel/core/KPVolumeInfo.h"

#include <cstddef>
#include <string>

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

// The record's fields in declaration order: type and name.
#define KP_VOLUME_FIELDS(X) \
    X(unsigned int, MsgVer) \
    X(int, VolumeId) \
    X(unsigned int, SourceClientId) \
    X(unsigned int, MountHostId) \
    X(unsigned int, VornelId) \
    X(long, JobId) \
    X(long, ArchFileId) \
    X(unsigned int, CopyId) \
    X(unsigned int, AppId) \
    X(unsigned int, AppTypeId) \
    X(unsigned int, PruneFlags) \
    X(unsigned long, VolumeFlags) \
    X(unsigned int, VolumeStatus) \
    X(unsigned int, VolumeStatusUpdateTime) \
    X(unsigned int, MountStatus) \
    X(unsigned int, MountStatusUpdateTime) \
    X(unsigned int, LogicalUnmountTime) \
    X(unsigned int, CreationTime) \
    X(unsigned int, RetryCount) \
    X(int, UxDevMode) \
    X(int, UxUserId) \
    X(int, UxGroupId) \
    X(unsigned int, SnapSource) \
    X(unsigned int, MountProxyId) \
    X(MMSMRemoteOpType, RemoteOp) \
    X(MMSMRemoteOpStatus, RemoteOpStatus) \
    X(unsigned int, VmHostId) \
    X(long, RecoveryPointId) \
    X(unsigned int, OriginClientId) \
    X(unsigned long, MountPathFlag) \
    X(std::string, SourcePath) \
    X(std::string, MountPath) \
    X(std::string, SourceGUID) \
    X(std::string, MountGUID) \
    X(std::string, SourceDevice) \
    X(std::string, MountDevice) \
    X(std::string, MountOptions) \
    X(std::string, ShadowSetId) \
    X(std::string, ShadowCopyId) \
    X(std::string, RepBasePath) \
    X(std::string, RepRelativePath) \
    X(std::string, OriginSourcePath) \
    X(int, IsValidArchFile) \
    X(int, IsReserved) \
    X(unsigned int, OpCompleted) \
    X(unsigned int, UnmountMode) \
    X(unsigned int, DbOpMode) \
    X(std::string, RPMountPath) \
    X(std::string, UnmountedPath) \
    X(int, OriVolumeId) \
    X(unsigned int, PartitionNum) \
    X(unsigned long, UsedSpace) \
    X(unsigned long, TotalSpace) \
    X(unsigned int, PseudoClientId) \
    X(unsigned long, MountFlags) \
    X(unsigned int, ExpireTime) \
    X(long, GroupingId) \
    X(long, MntJobId)

namespace {

using snapmodel::triple::readable;
using snapmodel::triple::readInt32;
using snapmodel::triple::readString;

const char* const kMasterJobIdKey = "VOL_MASTER_JOB_ID";
const char* const kMountVolumeIdKey = "VOL_MOUNT_VOLUME_ID";
const char* const kMNMMountOptionsKey = "VOL_MNM_MOUNT_OPTIONS";

// Mount paths of this application type hold a tagged list of the VMware
// endpoints instead of a path.
const unsigned int kVMwareAppTypeId = 106;

int printable(MMSMRemoteOpType value) { return static_cast<int>(value); }
int printable(MMSMRemoteOpStatus value) { return static_cast<int>(value); }
using snapmodel::triple::printable;

// The value after a tag, up to the next ",".  The tag is looked for from
// 'from' first, then from the start.  Returns false when the tag is missing
// or its value is not ended by ","; 'found' tells the two apart.
bool readTaggedValue(const std::string& path, const std::string& tag, std::size_t from,
                     std::string& value, std::size_t& end, bool& found) {
    std::size_t at = path.find(tag, from);
    if (at == std::string::npos) at = path.find(tag);
    found = at != std::string::npos;
    if (!found) return false;
    std::size_t start = at + tag.size();
    std::size_t comma = path.find(',', start);
    if (comma == std::string::npos) return false;
    value = path.substr(start, comma - start);
    end = comma;
    return true;
}

void dumpRecord(const KPVolumeDS& r, std::string& text, bool nested) {
    snapmodel::dump::Writer w;
    w.text("Volume >>> ");
#define KP_VOLUME_DUMP(T, N) w.field(#N, printable(r.N));
    KP_VOLUME_FIELDS(KP_VOLUME_DUMP)
#undef KP_VOLUME_DUMP
    w.text("\n");
    std::string scratch;
    r.Status.dump(scratch, true);
    w.text(scratch);
    r.ExtendedFields.dump(scratch, true);
    w.text(scratch);
    if (!nested) w.text("\n");
    text = w.str();
}

}  // namespace

// ---------------------------------------------------------------- record

KPVolumeDS::KPVolumeDS() { init(0); }

KPVolumeDS::KPVolumeDS(const KPVolumeDS& other) { copy(other, 0); }

KPVolumeDS& KPVolumeDS::operator=(const KPVolumeDS& other) {
    copy(other, 0);
    return *this;
}

KPVolumeDS::~KPVolumeDS() {}

void KPVolumeDS::init(int unused) {
#define KP_VOLUME_INIT(T, N) snapmodel::triple::clear(N);
    KP_VOLUME_FIELDS(KP_VOLUME_INIT)
#undef KP_VOLUME_INIT
    Status.init(unused);
    ExtendedFields.init(unused);
}

void KPVolumeDS::copy(const KPVolumeDS& other, int) {
    if (&other == this) return;
#define KP_VOLUME_COPY(T, N) N = other.N;
    KP_VOLUME_FIELDS(KP_VOLUME_COPY)
#undef KP_VOLUME_COPY
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
}

void KPVolumeDS::reset(int) { init(0); }

// ---------------------------------------------------------------- logic

KPVolumeImpl::KPVolumeImpl() : m_pDS(nullptr), m_pDSAlias(nullptr), OldSnapShotId(0) { init(true, 0); }

KPVolumeImpl::KPVolumeImpl(const KPVolumeImpl& other)
    : m_pDS(nullptr), m_pDSAlias(nullptr), OldSnapShotId(0) {
    init(other, true, 0);
}

KPVolumeImpl& KPVolumeImpl::operator=(const KPVolumeImpl& other) {
    copy(other, 0);
    return *this;
}

KPVolumeImpl::~KPVolumeImpl() { release(); }

void KPVolumeImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
    OldSnapShotId = 0;
}

void KPVolumeImpl::init(const KPVolumeImpl& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
    // A released source reads as a new volume.
    OldSnapShotId = other.m_pDS != nullptr ? other.OldSnapShotId : 0;
}

void KPVolumeImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPVolumeImpl::copy(const KPVolumeImpl& other, int unused) {
    if (m_pDS == nullptr || m_pDS == other.m_pDS) return;
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
    // A released source reads as a new volume.
    OldSnapShotId = other.m_pDS != nullptr ? other.OldSnapShotId : 0;
}

void KPVolumeImpl::reset(int) { init(false, 0); }

#define KP_VOLUME_IMPL_ACCESSORS(T, N)                                               \
    void KPVolumeImpl::set##N(const T& value) {                                      \
        if (m_pDS != nullptr) m_pDS->N = value;                                      \
    }                                                                                \
    const T& KPVolumeImpl::get##N() const { return readable(m_pDS).N; }
KP_VOLUME_FIELDS(KP_VOLUME_IMPL_ACCESSORS)
#undef KP_VOLUME_IMPL_ACCESSORS

const unsigned int& KPVolumeImpl::getStatusCode() const { return readable(m_pDS).Status.StatusCode; }
void KPVolumeImpl::setStatusCode(const unsigned int& value) {
    if (m_pDS != nullptr) m_pDS->Status.StatusCode = value;
}
const int& KPVolumeImpl::getErrorCode() const { return readable(m_pDS).Status.ErrorCode; }
void KPVolumeImpl::setErrorCode(const int& value) {
    if (m_pDS != nullptr) m_pDS->Status.ErrorCode = value;
}
const std::string& KPVolumeImpl::getErrorString() const { return readable(m_pDS).Status.ErrorString; }
void KPVolumeImpl::setErrorString(const std::string& value) {
    if (m_pDS != nullptr) m_pDS->Status.ErrorString = value;
}
void KPVolumeImpl::resetStatusAndError() {
    if (m_pDS != nullptr) m_pDS->Status.reset();
}

const KPStatusDS& KPVolumeImpl::getStatusObj() const { return readable(m_pDS).Status; }
void KPVolumeImpl::setStatusObj(const KPStatusDS& status) {
    if (m_pDS != nullptr) m_pDS->Status = status;
}
const KPExtendedFieldsDS& KPVolumeImpl::getExtdFieldsObj() const { return readable(m_pDS).ExtendedFields; }
void KPVolumeImpl::setExtdFieldsObj(const KPExtendedFieldsDS& fields) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields = fields;
}

void KPVolumeImpl::setMasterJobId(const int& value) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt32(kMasterJobIdKey, value);
}
int KPVolumeImpl::getMasterJobId() const { return readInt32(m_pDS, kMasterJobIdKey); }
void KPVolumeImpl::setMountVolumeId(const int& value) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt32(kMountVolumeIdKey, value);
}
int KPVolumeImpl::getMountVolumeId() const { return readInt32(m_pDS, kMountVolumeIdKey); }
void KPVolumeImpl::setMNMMountOptionsStr(const std::string& value) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldString(kMNMMountOptionsKey, value);
}
std::string KPVolumeImpl::getMNMMountOptionsStr() const { return readString(m_pDS, kMNMMountOptionsKey); }

#define KP_VOLUME_RESERVE_INT(I, KEY)                                                  \
    void KPVolumeImpl::setReserveField##I(int value) {                                 \
        if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldInt32(KEY, value); \
    }                                                                                  \
    int KPVolumeImpl::getReserveField##I() const { return readInt32(m_pDS, KEY); }
KP_VOLUME_RESERVE_INT(1, snapmodel::extfields::kReserveField1)
KP_VOLUME_RESERVE_INT(2, snapmodel::extfields::kReserveField2)
KP_VOLUME_RESERVE_INT(3, snapmodel::extfields::kReserveField3)
KP_VOLUME_RESERVE_INT(4, snapmodel::extfields::kReserveField4)
#undef KP_VOLUME_RESERVE_INT
void KPVolumeImpl::setReserveFieldStr(const std::string& value) {
    if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldString(snapmodel::extfields::kReserveFieldStr, value);
}
std::string KPVolumeImpl::getReserveFieldStr() const {
    return readString(m_pDS, snapmodel::extfields::kReserveFieldStr);
}

void KPVolumeImpl::setOldSnapShotId(const int& value) { OldSnapShotId = value; }
const int& KPVolumeImpl::getOldSnapShotId() const { return OldSnapShotId; }

int KPVolumeImpl::setTestEnvUniqueId(const std::string&) { return 1; }

std::string KPVolumeImpl::getFormattedMountPath() {
    const std::string& path = readable(m_pDS).MountPath;
    if (path.empty()) return std::string();
    if (readable(m_pDS).AppTypeId != kVMwareAppTypeId || path.find("vcname:") == std::string::npos) {
        return path;
    }
    std::string vCenter, esxHost, vmKernel, userName;
    std::size_t end = 0;
    bool found = false;
    // Each tag is looked for after the "," that ended the value read last,
    // then from the start, so the tags may stand in any order.
    if (!readTaggedValue(path, "vcname:", 0, vCenter, end, found)) return path;
    if (!readTaggedValue(path, "esxname:", end, esxHost, end, found)) return path;
    if (!readTaggedValue(path, "vmkernel:", end, vmKernel, end, found) && found) return path;
    if (!readTaggedValue(path, "username:", end, userName, end, found)) return path;
    std::string formatted = "vCenter : [" + vCenter + "], ESXi host : [" + esxHost + "], VM Kernel : [" +
                            vmKernel + "], User name : [" + userName + "]";
    // The display form is bounded like a 1,024-byte C buffer.
    const std::size_t kMaxDisplayLength = 1023;
    if (formatted.size() > kMaxDisplayLength) formatted.resize(kMaxDisplayLength);
    return formatted;
}

void KPVolumeImpl::dump(std::string& text, bool nested) const { dumpRecord(readable(m_pDS), text, nested); }

void KPVolumeImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "VolumeInfo"); }

// ---------------------------------------------------------------- facade

KPVolumeInfo::KPVolumeInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

KPVolumeInfo::KPVolumeInfo(const KPVolumeInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(other, true, 0);
}

KPVolumeInfo& KPVolumeInfo::operator=(const KPVolumeInfo& other) {
    copy(other, 0);
    return *this;
}

KPVolumeInfo::~KPVolumeInfo() { release(); }

void KPVolumeInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPVolumeInfo::init(const KPVolumeInfo& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPVolumeInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPVolumeInfo::copy(const KPVolumeInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

void KPVolumeInfo::reset(int) { init(false, 0); }

#define KP_VOLUME_INFO_ACCESSORS(T, N)                               \
    void KPVolumeInfo::set##N(const T& value) {                      \
        if (m_pImpl != nullptr) m_pImpl->set##N(value);              \
    }                                                                \
    const T& KPVolumeInfo::get##N() const { return readable(m_pImpl).get##N(); }
KP_VOLUME_FIELDS(KP_VOLUME_INFO_ACCESSORS)
KP_VOLUME_INFO_ACCESSORS(unsigned int, StatusCode)
KP_VOLUME_INFO_ACCESSORS(int, ErrorCode)
KP_VOLUME_INFO_ACCESSORS(std::string, ErrorString)
KP_VOLUME_INFO_ACCESSORS(int, OldSnapShotId)
#undef KP_VOLUME_INFO_ACCESSORS

void KPVolumeInfo::resetStatusAndError() {
    if (m_pImpl != nullptr) m_pImpl->resetStatusAndError();
}

#define KP_VOLUME_INFO_VALUE(T, N, ARG)                              \
    void KPVolumeInfo::set##N(ARG value) {                           \
        if (m_pImpl != nullptr) m_pImpl->set##N(value);              \
    }                                                                \
    T KPVolumeInfo::get##N() const { return readable(m_pImpl).get##N(); }
KP_VOLUME_INFO_VALUE(int, MasterJobId, const int&)
KP_VOLUME_INFO_VALUE(int, MountVolumeId, const int&)
KP_VOLUME_INFO_VALUE(std::string, MNMMountOptionsStr, const std::string&)
KP_VOLUME_INFO_VALUE(int, ReserveField1, int)
KP_VOLUME_INFO_VALUE(int, ReserveField2, int)
KP_VOLUME_INFO_VALUE(int, ReserveField3, int)
KP_VOLUME_INFO_VALUE(int, ReserveField4, int)
KP_VOLUME_INFO_VALUE(std::string, ReserveFieldStr, const std::string&)
#undef KP_VOLUME_INFO_VALUE

void KPVolumeInfo::setMountMode(const unsigned int& value) { setUnmountMode(value); }
unsigned int KPVolumeInfo::getMountMode() const { return getUnmountMode(); }
void KPVolumeInfo::setDeleteMode(const unsigned int& value) { setUnmountMode(value); }
unsigned int KPVolumeInfo::getDeleteMode() const { return getUnmountMode(); }
void KPVolumeInfo::setTestEnvReservationTime(const unsigned int& value) { setExpireTime(value); }
unsigned int KPVolumeInfo::getTestEnvReservationTime() const { return getExpireTime(); }
void KPVolumeInfo::setOriginalSourcePath(const std::string& value) { setOriginSourcePath(value); }
std::string KPVolumeInfo::getOriginalSourcePath() const { return getOriginSourcePath(); }

int KPVolumeInfo::setTestEnvUniqueId(const std::string& id) {
    return m_pImpl != nullptr ? m_pImpl->setTestEnvUniqueId(id) : 1;
}

std::string KPVolumeInfo::getFormattedMountPath() {
    if (m_pImpl == nullptr) return std::string();
    return m_pImpl->getFormattedMountPath();
}

void KPVolumeInfo::dump(std::string& text, bool nested) const { readable(m_pImpl).dump(text, nested); }

void KPVolumeInfo::dump(bool on) const { readable(m_pImpl).dump(on); }
