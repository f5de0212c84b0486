/*
 * Describes a volume record in three layers. KPVolumeDS is the plain record: its members come from
 * the single KP_VOLUME_FIELDS list, plus Status and ExtendedFields. KPVolumeImpl holds the record
 * through m_pDS and m_pDSAlias and keeps OldSnapShotId outside it. KPVolumeInfo is a facade over
 * KPVolumeImpl through m_pImpl and m_pImplAlias and forwards to it. Because init, copy, dump and
 * every accessor expand the same field list, adding an entry to it adds the field to all of them
 * at once. getFormattedMountPath turns VMware mount paths into a readable line.
 */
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

// These keys go to the SNAPMODEL_LOGIC_EXT_* accessors below for MasterJobId, MountVolumeId and
// MNMMountOptionsStr, which are not in the field list. Changing a key changes which stored entry
// those accessors use.
const char* const kMasterJobIdKey = "VOL_MASTER_JOB_ID";
const char* const kMountVolumeIdKey = "VOL_MOUNT_VOLUME_ID";
const char* const kMNMMountOptionsKey = "VOL_MNM_MOUNT_OPTIONS";

// Mount paths of this application type hold a tagged list of the VMware
// endpoints instead of a path.
const unsigned int kVMwareAppTypeId = 106;

// The value after a tag, up to the next ",".  The tag is looked for from
// 'from' first, then from the start.  Returns false when the tag is missing
// or its value is not ended by ","; 'found' tells the two apart.
bool readTaggedValue(const std::string& path, const std::string& tag, std::size_t from,
                     std::string& value, std::size_t& end, bool& found) {
    // Searching from 'from' first picks the occurrence after the last value read, and the fallback
    // lets a tag stand earlier in the string. For "vcname:a,esxname:b,", "esxname:" searched from
    // 8 is found at 9, giving the value "b" and end 18.
    std::size_t at = path.find(tag, from);
    if (at == std::string::npos) at = path.find(tag);
    // found is set before the comma check, so a caller can tell a missing tag (false, found false)
    // from an unterminated value (false, found true).
    found = at != std::string::npos;
    if (!found) return false;
    std::size_t start = at + tag.size();
    std::size_t comma = path.find(',', start);
    // A value must be followed by ",", so a last tag without a trailing comma fails even though
    // the tag itself was found.
    if (comma == std::string::npos) return false;
    value = path.substr(start, comma - start);
    // end is the comma itself, not one past it; a search from there still works because no tag
    // starts with ",".
    end = comma;
    return true;
}

void dumpRecord(const KPVolumeDS& r, std::string& text, bool nested) {
    snapmodel::dump::Writer w;
    w.text("Volume >>> ");
    // RemoteOp and RemoteOpStatus print as the signed numbers they promote to.
#define KP_VOLUME_DUMP(T, N) w.field(#N, r.N);
    // Each list entry expands to one w.field call, so fields print in declaration order.
    KP_VOLUME_FIELDS(KP_VOLUME_DUMP)
#undef KP_VOLUME_DUMP
    w.text("\n");
    // Status and then ExtendedFields are written after the field line, into the same buffer.
    snapmodel::dump::appendStatus(w.buffer(), r.Status);
    snapmodel::dump::appendExtendedFields(w.buffer(), r.ExtendedFields, true, false);
    if (!nested) w.text("\n");
    w.moveTo(text);
}

}  // namespace

// ---------------------------------------------------------------- record

KPVolumeDS::KPVolumeDS() { init(0); }

// There is no init first: copy assigns every listed field plus Status and ExtendedFields, so each
// member is written.
KPVolumeDS::KPVolumeDS(const KPVolumeDS& other) { copy(other, 0); }

KPVolumeDS& KPVolumeDS::operator=(const KPVolumeDS& other) {
    copy(other, 0);
    return *this;
}

KPVolumeDS::~KPVolumeDS() {}

void KPVolumeDS::init(int unused) {
// One snapmodel::triple::clear call runs per list entry, covering every field in the list.
#define KP_VOLUME_INIT(T, N) snapmodel::triple::clear(N);
    KP_VOLUME_FIELDS(KP_VOLUME_INIT)
#undef KP_VOLUME_INIT
    Status.init(unused);
    ExtendedFields.init(unused);
}

void KPVolumeDS::copy(const KPVolumeDS& other, int) {
    if (&other == this) return;
// Each list entry becomes one member-wise assignment.
#define KP_VOLUME_COPY(T, N) N = other.N;
    KP_VOLUME_FIELDS(KP_VOLUME_COPY)
#undef KP_VOLUME_COPY
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
}

// The argument is ignored, and reset is a full init.
void KPVolumeDS::reset(int) { init(0); }

// ---------------------------------------------------------------- logic

KPVolumeImpl::KPVolumeImpl() : m_pDS(nullptr), m_pDSAlias(nullptr), OldSnapShotId(0) { init(true, 0); }

// The members start null so that init(other, ...) begins with no record of its own.
KPVolumeImpl::KPVolumeImpl(const KPVolumeImpl& other)
    : m_pDS(nullptr), m_pDSAlias(nullptr), OldSnapShotId(0) {
    init(other, true, 0);
}

// Assignment goes through copy, not init, so it keeps this object's own record and overwrites its
// contents.
KPVolumeImpl& KPVolumeImpl::operator=(const KPVolumeImpl& other) {
    copy(other, 0);
    return *this;
}

KPVolumeImpl::~KPVolumeImpl() { release(); }

// OldSnapShotId is reset here because it lives outside the record that initRecord handles.
void KPVolumeImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
    OldSnapShotId = 0;
}

void KPVolumeImpl::init(const KPVolumeImpl& other, bool allocate, int unused) {
    // Self-initialisation would leave the object as it was, so it returns here.
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
    // A released source reads as a new volume.
    OldSnapShotId = other.m_pDS != nullptr ? other.OldSnapShotId : 0;
}

void KPVolumeImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPVolumeImpl::copy(const KPVolumeImpl& other, int unused) {
    // Nothing changes when this object holds no record, or when both sides share one record, which
    // also covers self-assignment.
    if (m_pDS == nullptr || m_pDS == other.m_pDS) return;
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
    // A released source reads as a new volume.
    OldSnapShotId = other.m_pDS != nullptr ? other.OldSnapShotId : 0;
}

// Unlike the default constructor, reset passes allocate false to init.
void KPVolumeImpl::reset(int) { init(false, 0); }

#define KP_VOLUME_IMPL_FIELD(T, N) SNAPMODEL_LOGIC_FIELD(KPVolumeImpl, T, N)
// One getter/setter pair per list entry, reading and writing the record behind m_pDS.
KP_VOLUME_FIELDS(KP_VOLUME_IMPL_FIELD)
#undef KP_VOLUME_IMPL_FIELD
SNAPMODEL_LOGIC_STATUS(KPVolumeImpl)
SNAPMODEL_LOGIC_STATUS_OBJ(KPVolumeImpl)
SNAPMODEL_LOGIC_EXTD_FIELDS_OBJ(KPVolumeImpl)
SNAPMODEL_LOGIC_EXT_INT32(KPVolumeImpl, MasterJobId, const int&, kMasterJobIdKey)
SNAPMODEL_LOGIC_EXT_INT32(KPVolumeImpl, MountVolumeId, const int&, kMountVolumeIdKey)
SNAPMODEL_LOGIC_EXT_STRING(KPVolumeImpl, MNMMountOptionsStr, kMNMMountOptionsKey)
SNAPMODEL_LOGIC_RESERVE_FIELDS(KPVolumeImpl)

void KPVolumeImpl::setOldSnapShotId(const int& value) { OldSnapShotId = value; }
// The getter returns a reference to the member, so it changes if setOldSnapShotId is called later.
const int& KPVolumeImpl::getOldSnapShotId() const { return OldSnapShotId; }

// The id is ignored and the result is always 1; the facade also returns 1 when it has no
// implementation.
int KPVolumeImpl::setTestEnvUniqueId(const std::string&) { return 1; }

// Example: AppTypeId 106 and the path "vcname:vc1,esxname:h1,vmkernel:k,username:u," give "vCenter
// : [vc1], ESXi host : [h1], VM Kernel : [k], User name : [u]". Without the comma after "u", the
// raw path comes back.
std::string KPVolumeImpl::getFormattedMountPath() {
    const std::string& path = readable(m_pDS).MountPath;
    if (path.empty()) return std::string();
    // Other application types, and paths without "vcname:", come back exactly as stored.
    if (readable(m_pDS).AppTypeId != kVMwareAppTypeId || path.find("vcname:") == std::string::npos) {
        return path;
    }
    std::string vCenter, esxHost, vmKernel, userName;
    std::size_t end = 0;
    bool found = false;
    // Each tag is looked for after the "," that ended the value read last,
    // then from the start, so the tags may stand in any order.
    if (!readTaggedValue(path, "vcname:", 0, vCenter, end, found)) return path;
    // A missing or unterminated vcname, esxname or username value makes the method give up and
    // return the raw path.
    if (!readTaggedValue(path, "esxname:", end, esxHost, end, found)) return path;
    // vmkernel is optional: when the tag is absent, vmKernel stays empty and end is unchanged, so
    // username is searched from after the esxname value. A present but unterminated vmkernel value
    // still returns the raw path.
    if (!readTaggedValue(path, "vmkernel:", end, vmKernel, end, found) && found) return path;
    if (!readTaggedValue(path, "username:", end, userName, end, found)) return path;
    std::string formatted = "vCenter : [" + vCenter + "], ESXi host : [" + esxHost + "], VM Kernel : [" +
                            vmKernel + "], User name : [" + userName + "]";
    // The display form is bounded like a 1,024-byte C buffer.
    const std::size_t kMaxDisplayLength = 1023;
    // A string longer than 1,023 characters is cut to its first 1,023.
    if (formatted.size() > kMaxDisplayLength) formatted.resize(kMaxDisplayLength);
    return formatted;
}

void KPVolumeImpl::dump(std::string& text, bool nested) const { dumpRecord(readable(m_pDS), text, nested); }

// The record is logged through logDump under the label "VolumeInfo".
void KPVolumeImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "VolumeInfo"); }

// ---------------------------------------------------------------- facade

KPVolumeInfo::KPVolumeInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

// m_pImpl starts null so that init(other, ...) begins with no implementation of its own.
KPVolumeInfo::KPVolumeInfo(const KPVolumeInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) {
    init(other, true, 0);
}

// As in KPVolumeImpl, assignment copies into the existing implementation rather than building a
// new one.
KPVolumeInfo& KPVolumeInfo::operator=(const KPVolumeInfo& other) {
    copy(other, 0);
    return *this;
}

KPVolumeInfo::~KPVolumeInfo() { release(); }

SNAPMODEL_FACADE_MOVES(KPVolumeInfo, KPVolumeImpl)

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

// Like KPVolumeImpl::reset, this passes allocate false to init.
void KPVolumeInfo::reset(int) { init(false, 0); }

#define KP_VOLUME_INFO_FIELD(T, N) SNAPMODEL_FACADE_FIELD(KPVolumeInfo, T, N)
// Each list entry gets a facade getter/setter forwarding to the matching KPVolumeImpl accessor.
KP_VOLUME_FIELDS(KP_VOLUME_INFO_FIELD)
#undef KP_VOLUME_INFO_FIELD
SNAPMODEL_FACADE_FIELD(KPVolumeInfo, int, OldSnapShotId)
SNAPMODEL_FACADE_STATUS(KPVolumeInfo)
SNAPMODEL_FACADE_FORWARD(KPVolumeInfo, int, MasterJobId, const int&)
SNAPMODEL_FACADE_FORWARD(KPVolumeInfo, int, MountVolumeId, const int&)
SNAPMODEL_FACADE_FORWARD(KPVolumeInfo, std::string, MNMMountOptionsStr, const std::string&)
SNAPMODEL_FACADE_RESERVE_FIELDS(KPVolumeInfo)

void KPVolumeInfo::setMountMode(const unsigned int& value) { setUnmountMode(value); }
// MountMode and DeleteMode are both other names for UnmountMode: setting either one changes what
// the other and getUnmountMode return.
unsigned int KPVolumeInfo::getMountMode() const { return getUnmountMode(); }
void KPVolumeInfo::setDeleteMode(const unsigned int& value) { setUnmountMode(value); }
unsigned int KPVolumeInfo::getDeleteMode() const { return getUnmountMode(); }
// TestEnvReservationTime reads and writes ExpireTime.
void KPVolumeInfo::setTestEnvReservationTime(const unsigned int& value) { setExpireTime(value); }
unsigned int KPVolumeInfo::getTestEnvReservationTime() const { return getExpireTime(); }
// OriginalSourcePath reads and writes OriginSourcePath.
void KPVolumeInfo::setOriginalSourcePath(const std::string& value) { setOriginSourcePath(value); }
std::string KPVolumeInfo::getOriginalSourcePath() const { return getOriginSourcePath(); }

int KPVolumeInfo::setTestEnvUniqueId(const std::string& id) {
    // Without an implementation the result is 1, the same value the implementation always returns.
    return m_pImpl != nullptr ? m_pImpl->setTestEnvUniqueId(id) : 1;
}

std::string KPVolumeInfo::getFormattedMountPath() {
    // Without an implementation this returns an empty string, the same as an empty mount path.
    if (m_pImpl == nullptr) return std::string();
    return m_pImpl->getFormattedMountPath();
}

void KPVolumeInfo::dump(std::string& text, bool nested) const { readable(m_pImpl).dump(text, nested); }

void KPVolumeInfo::dump(bool on) const { readable(m_pImpl).dump(on); }
