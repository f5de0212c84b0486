/*
 * Bridges a volume record between the messaging layer's MM_SMVolumeInfo wire structure and the
 * core KPVolumeInfo held in m_pDS->Volume. applyWire writes each wire slot straight into the core
 * record, widening 32-bit slots into the record's unsigned or 64-bit fields. fillXDRStruct does
 * the reverse: it releases and zeroes the target first, then copies each text with cpStr. The
 * 64-bit VolumeFlags word is split across the VolumeFlags and ReserveField4 slots on the way out
 * and joined again on the way in. The rest of the file is macro-generated int and string
 * accessors, a text dump, and a few getters that derive their value from other fields.
 */
#include "snapmodel/sm/SMVolumeInfo.h"

#include <cstring>

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "platform/Format.h"
#include "core/CoreRecords.h"
#include "core/EntityTriple.h"
#include "sm/SMFacade.h"

namespace {

using snapmodel::smfacade::borrowedFlagSlot;
using snapmodel::smfacade::joinFlagWord;
using snapmodel::smfacade::low32;
using snapmodel::smfacade::lowFlagBits;
using snapmodel::smfacade::ownFlagSlot;
using snapmodel::smfacade::withLowFlagBits;

// Upper bound in bytes kept by setErrorString; a 70000-byte message keeps its first 65535. Texts
// that arrive through applyWire or the core record are not cut to this length.
constexpr std::size_t kMaxErrorString = 65535;

// A 32-bit wire slot read into an unsigned 32-bit core field, bit for bit.
inline uint32_t bits(int32_t v) { return static_cast<uint32_t>(v); }
// A signed 64-bit core id read from its 32-bit slot.
inline int64_t widen(int32_t v) { return static_cast<int64_t>(v); }

}  // namespace

// ---------------------------------------------------------------- life cycle

SNAPMODEL_SM_HOLDER(SMVolumeInfoDS, Volume)
SNAPMODEL_SM_FACADE_LIFE_CYCLE(SMVolumeInfo, m_pDS)
SNAPMODEL_SM_FACADE_MOVES(SMVolumeInfo, m_pDS)

SMVolumeInfo::SMVolumeInfo(const MM_SMVolumeInfo& wire) : m_pDS(nullptr) {
    // init must run first because applyWire dereferences m_pDS->Volume, and m_pDS starts out null.
    init();
    applyWire(wire);
}

// Takes the same two steps as the wire constructor, init and then applyWire, and returns *this so
// assignments can be chained.
SMVolumeInfo& SMVolumeInfo::operator=(const MM_SMVolumeInfo& wire) {
    init();
    applyWire(wire);
    return *this;
}

// ---------------------------------------------------------------- wire form

void SMVolumeInfo::applyWire(const MM_SMVolumeInfo& w) {
    KPVolumeInfo& v = *m_pDS->Volume;
    // Any positive wire value becomes 1, and zero or a negative value becomes 0; e.g. 7 stores 1
    // and -3 stores 0. setMountPathFlag(int) does not normalise its value this way.
    const uint64_t mountPathFlag = w.MountPathFlag > 0 ? 1 : 0;
    // Every field is written into the record itself, the texts with one copy
    // each, instead of through an accessor pair per field.
    if (KPVolumeDS* const r = snapmodel::CoreRecords::record(v)) {
        // These writes happen only when the record lookup succeeds; otherwise every field keeps
        // its previous value, and readReserveSlots below still runs.
        r->VolumeId = w.SMVolumeId;
        // bits keeps the bit pattern, so a wire -1 stores 0xFFFFFFFF in the unsigned field, and
        // the cast in fillXDRStruct sends it back as -1.
        r->SourceClientId = bits(w.SourceClientId);
        r->MountHostId = bits(w.MountHostId);
        r->VornelId = bits(w.VornelId);
        // widen sign-extends, so a wire -1 becomes the 64-bit id -1 and not 0xFFFFFFFF.
        r->JobId = widen(w.JobId);
        r->ArchFileId = widen(w.ArchFileId);
        r->CopyId = bits(w.CopyId);
        r->AppId = bits(w.AppId);
        r->AppTypeId = bits(w.AppTypeId);
        r->PruneFlags = bits(w.PruneFlags);
        // Bits 31 to 62 of the flag word travel in the ReserveField4 slot.
        r->VolumeFlags = joinFlagWord(w.VolumeFlags, w.ReserveField4);
        r->VolumeStatus = bits(w.VolumeStatus);
        r->VolumeStatusUpdateTime = bits(w.VolumeStatusUpdateTime);
        r->MountStatus = bits(w.MountStatus);
        r->MountStatusUpdateTime = bits(w.MountStatusUpdateTime);
        r->LogicalUnmountTime = bits(w.LogicalUnmountTime);
        r->CreationTime = bits(w.CreationTime);
        r->RetryCount = bits(w.RetryCount);
        // The Ux fields take the wire ints as they are, with no conversion.
        r->UxDevMode = w.DevMode;
        r->UxUserId = w.UserId;
        r->UxGroupId = w.GroupId;
        r->SnapSource = bits(w.SnapSource);
        r->MountProxyId = bits(w.MountProxyId);
        // The wire ints are cast straight into the enums, with no check against the enumerators.
        r->RemoteOp = static_cast<MMSMRemoteOpType>(w.RemoteOp);
        r->RemoteOpStatus = static_cast<MMSMRemoteOpStatus>(w.RemoteOpStatus);
        r->VmHostId = bits(w.VmHostId);
        r->RecoveryPointId = widen(w.RecoveryPointId);
        r->OriginClientId = bits(w.OriginClientId);
        r->MountPathFlag = mountPathFlag;
        r->IsValidArchFile = w.IsValidArchFile;
        r->IsReserved = w.IsReserved;
        r->OpCompleted = bits(w.OpCompleted);
        r->UnmountMode = bits(w.UnmountMode);
        r->DbOpMode = bits(w.DbOpMode);
        // The status triple lives in the record's nested Status member. The error text is copied
        // whole, without the kMaxErrorString cut that setErrorString applies.
        r->Status.StatusCode = bits(w.Status);
        r->Status.ErrorCode = w.ErrorCode;
        snapmodel::assignText(r->SourcePath, w.SourcePath);
        snapmodel::assignText(r->MountPath, w.MountPath);
        snapmodel::assignText(r->SourceGUID, w.SourceGUID);
        snapmodel::assignText(r->MountGUID, w.MountGUID);
        snapmodel::assignText(r->SourceDevice, w.SourceDevice);
        snapmodel::assignText(r->MountDevice, w.MountDevice);
        snapmodel::assignText(r->MountOptions, w.MountOptions);
        snapmodel::assignText(r->ShadowSetId, w.ShadowSetId);
        snapmodel::assignText(r->ShadowCopyId, w.ShadowCopyId);
        snapmodel::assignText(r->RepBasePath, w.RepBasePath);
        snapmodel::assignText(r->RepRelativePath, w.RepRelativePath);
        snapmodel::assignText(r->OriginSourcePath, w.OriginSourcePath);
        snapmodel::assignText(r->RPMountPath, w.RPMountPath);
        snapmodel::assignText(r->UnmountedPath, w.UnmountedPath);
        snapmodel::assignText(r->Status.ErrorString, w.ErrorString);
    }
    // ReserveField4 stays unset (reads 0): its slot carried the high flag bits.
    snapmodel::smfacade::readReserveSlots(v, w);
}

// Returns 0 when every text was copied and -1 at the first cpStr failure. After a failure, the
// fields after the failing one stay zero, and texts copied before it stay owned by w until the
// next freeXDRStruct.
int SMVolumeInfo::fillXDRStruct(MM_SMVolumeInfo& w) const {
    // The release must come before the memset; otherwise texts from an earlier fill would be lost,
    // not freed, once their pointers are zeroed.
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPVolumeInfo& v = *m_pDS->Volume;
    // Fields are read from the record itself, not through an accessor pair each.
    const KPVolumeDS& r = snapmodel::triple::readable(snapmodel::CoreRecords::record(v));
    // The 64-bit word is split over two 32-bit slots below, the reverse of joinFlagWord in
    // applyWire.
    const uint64_t flags = r.VolumeFlags;
    w.SMVolumeId = r.VolumeId;
    w.SourceClientId = static_cast<int32_t>(r.SourceClientId);
    w.MountHostId = static_cast<int32_t>(r.MountHostId);
    w.VornelId = static_cast<int32_t>(r.VornelId);
    // Each 64-bit id goes out through low32 because its wire slot holds 32 bits.
    w.JobId = low32(r.JobId);
    w.ArchFileId = low32(r.ArchFileId);
    w.CopyId = static_cast<int32_t>(r.CopyId);
    w.AppId = static_cast<int32_t>(r.AppId);
    w.AppTypeId = static_cast<int32_t>(r.AppTypeId);
    w.PruneFlags = static_cast<int32_t>(r.PruneFlags);
    w.VolumeFlags = ownFlagSlot(flags);
    // ReserveField4 is filled from the flag word, not from the stored ReserveField4; ReserveField1
    // to 3 below are read from their stored fields.
    w.ReserveField4 = borrowedFlagSlot(flags);
    w.VolumeStatus = static_cast<int32_t>(r.VolumeStatus);
    w.VolumeStatusUpdateTime = static_cast<int32_t>(r.VolumeStatusUpdateTime);
    w.MountStatus = static_cast<int32_t>(r.MountStatus);
    w.MountStatusUpdateTime = static_cast<int32_t>(r.MountStatusUpdateTime);
    w.LogicalUnmountTime = static_cast<int32_t>(r.LogicalUnmountTime);
    w.CreationTime = static_cast<int32_t>(r.CreationTime);
    w.RetryCount = static_cast<int32_t>(r.RetryCount);
    w.DevMode = r.UxDevMode;
    w.UserId = r.UxUserId;
    w.GroupId = r.UxGroupId;
    w.SnapSource = static_cast<int32_t>(r.SnapSource);
    w.MountProxyId = static_cast<int32_t>(r.MountProxyId);
    w.RemoteOp = static_cast<int32_t>(r.RemoteOp);
    w.RemoteOpStatus = static_cast<int32_t>(r.RemoteOpStatus);
    w.VmHostId = static_cast<int32_t>(r.VmHostId);
    w.RecoveryPointId = low32(r.RecoveryPointId);
    w.OriginClientId = static_cast<int32_t>(r.OriginClientId);
    // MountPathFlag is widened to 64 bits before low32. A stored 1 goes out as 1, and applyWire
    // turns any positive value back into 1.
    w.MountPathFlag = low32(static_cast<uint64_t>(r.MountPathFlag));
    if (cpStr(w.SourcePath, r.SourcePath) != 0) return -1;
    if (cpStr(w.MountPath, r.MountPath) != 0) return -1;
    if (cpStr(w.SourceGUID, r.SourceGUID) != 0) return -1;
    if (cpStr(w.MountGUID, r.MountGUID) != 0) return -1;
    if (cpStr(w.SourceDevice, r.SourceDevice) != 0) return -1;
    if (cpStr(w.MountDevice, r.MountDevice) != 0) return -1;
    if (cpStr(w.MountOptions, r.MountOptions) != 0) return -1;
    if (cpStr(w.ShadowSetId, r.ShadowSetId) != 0) return -1;
    if (cpStr(w.ShadowCopyId, r.ShadowCopyId) != 0) return -1;
    if (cpStr(w.RepBasePath, r.RepBasePath) != 0) return -1;
    if (cpStr(w.RepRelativePath, r.RepRelativePath) != 0) return -1;
    if (cpStr(w.OriginSourcePath, r.OriginSourcePath) != 0) return -1;
    w.IsValidArchFile = r.IsValidArchFile;
    w.IsReserved = r.IsReserved;
    w.OpCompleted = static_cast<int32_t>(r.OpCompleted);
    w.UnmountMode = static_cast<int32_t>(r.UnmountMode);
    w.DbOpMode = static_cast<int32_t>(r.DbOpMode);
    if (cpStr(w.RPMountPath, r.RPMountPath) != 0) return -1;
    if (cpStr(w.UnmountedPath, r.UnmountedPath) != 0) return -1;
    w.Status = static_cast<int32_t>(r.Status.StatusCode);
    w.ErrorCode = r.Status.ErrorCode;
    if (cpStr(w.ErrorString, r.Status.ErrorString) != 0) return -1;
    // The reserve fields come through the accessor pairs of v, not through the record r.
    w.ReserveField1 = v.getReserveField1();
    w.ReserveField2 = v.getReserveField2();
    w.ReserveField3 = v.getReserveField3();
    if (cpStr(w.ReserveFieldStr, v.getReserveFieldStr()) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------- dumps

void SMVolumeInfo::dump(std::string& text) const {
    using snapmodel::text::appendf;
    // Overwrites text rather than appending to it, then builds the dump in pieces: numbers go
    // through appendf, and each string is appended with += so that its length and any '%' in it
    // play no part in the formatting.
    const KPVolumeInfo& v = *m_pDS->Volume;
    text = "Dump of SMVolumeInfo\n";
    appendf(text,
            "SMVolumeId-[%d] SourceClientId-[%d] MountHostId-[%d] VornelId-[%d] JobId-[%lld] "
            "ArchFileId-[%lld] CopyId-[%d] AppId-[%d] AppTypeId-[%d] PruneFlags-[%d] "
            "VolumeFlags-[0x%llX] VolumeStatus-[%d] VolumeStatusUpdateTime-[%d] MountStatus-[%d] "
            "MountStatusUpdateTime-[%d] LogicalUnmountTime-[%d] CreationTime-[%d] RetryCount-[%d] "
            "DevMode-[%d] UserId-[%d] GroupId-[%d] SnapSource-[%d] MountProxyId-[%d] "
            "RemoteOp-[%d] RemoteOpStatus-[%d] VmHostId-[%d] RecoveryPointId-[%lld] "
            "OriginClientId-[%d] MountPathFlag-[0x%llX] SourcePath-[",
            v.getVolumeId(), static_cast<int>(v.getSourceClientId()),
            static_cast<int>(v.getMountHostId()), static_cast<int>(v.getVornelId()),
            static_cast<long long>(v.getJobId()), static_cast<long long>(v.getArchFileId()),
            static_cast<int>(v.getCopyId()), static_cast<int>(v.getAppId()),
            static_cast<int>(v.getAppTypeId()), static_cast<int>(v.getPruneFlags()),
            static_cast<unsigned long long>(v.getVolumeFlags()),
            static_cast<int>(v.getVolumeStatus()), static_cast<int>(v.getVolumeStatusUpdateTime()),
            static_cast<int>(v.getMountStatus()), static_cast<int>(v.getMountStatusUpdateTime()),
            static_cast<int>(v.getLogicalUnmountTime()), static_cast<int>(v.getCreationTime()),
            static_cast<int>(v.getRetryCount()), v.getUxDevMode(), v.getUxUserId(),
            v.getUxGroupId(), static_cast<int>(v.getSnapSource()),
            static_cast<int>(v.getMountProxyId()), static_cast<int>(v.getRemoteOp()),
            static_cast<int>(v.getRemoteOpStatus()), static_cast<int>(v.getVmHostId()),
            static_cast<long long>(v.getRecoveryPointId()), static_cast<int>(v.getOriginClientId()),
            static_cast<unsigned long long>(v.getMountPathFlag()));
    text += v.getSourcePath();
    text += "] MountPath-[";
    text += v.getMountPath();
    text += "] SourceGUID-[";
    text += v.getSourceGUID();
    text += "] MountGUID-[";
    text += v.getMountGUID();
    text += "] SourceDevice-[";
    text += v.getSourceDevice();
    text += "] MountDevice-[";
    text += v.getMountDevice();
    text += "] MountOptions-[";
    text += v.getMountOptions();
    text += "] ShadowSetId-[";
    text += v.getShadowSetId();
    text += "] ShadowCopyId-[";
    text += v.getShadowCopyId();
    text += "] RepBasePath-[";
    text += v.getRepBasePath();
    text += "] RepRelativePath-[";
    text += v.getRepRelativePath();
    text += "] OriginSourcePath-[";
    text += v.getOriginSourcePath();
    text += "] RPMountPath-[";
    text += v.getRPMountPath();
    text += "] UnmountedPath-[";
    text += v.getUnmountedPath();
    // OldSnapShotId appears only in this dump; fillXDRStruct does not send it.
    appendf(text,
            "] IsValidArchFile-[%d] IsReserved-[%d] OpCompleted-[%d] UnmountMode-[%d] "
            "DbOpMode-[%d] OldSnapShotId-[%d] Status-[%d] ErrorCode-[%d] ErrorString-[",
            v.getIsValidArchFile(), v.getIsReserved(), static_cast<int>(v.getOpCompleted()),
            static_cast<int>(v.getUnmountMode()), static_cast<int>(v.getDbOpMode()),
            static_cast<int>(v.getOldSnapShotId()), static_cast<int>(v.getStatusCode()),
            v.getErrorCode());
    text += v.getErrorString();
    // ReserveField4 here prints the stored field, not the flag bits that fillXDRStruct places in
    // that wire slot.
    appendf(text, "] ReserveField1-[%d] ReserveField2-[%d] ReserveField3-[%d] ReserveField4-[%d] ",
            v.getReserveField1(), v.getReserveField2(), v.getReserveField3(),
            v.getReserveField4());
    text += "ReserveFieldStr-[";
    text += v.getReserveFieldStr();
    text += "]\n\n";
}

// Zeroes the status code and error code and empties the error text; all other fields are kept.
void SMVolumeInfo::resetStatusAndError() {
    KPVolumeInfo& v = *m_pDS->Volume;
    v.setStatusCode(0u);
    v.setErrorCode(0);
    v.setErrorString(std::string());
}

// ---------------------------------------------------------------- accessors

#define SM_VOL (*m_pDS->Volume)
// Each macro defines a getter and setter pair over one core field, using an int-typed facade name.
// The U32 form casts between int and uint32_t, so setting -1 stores 0xFFFFFFFF.
#define SM_U32_ACCESSORS(SmName, CoreName)                                              \
    int SMVolumeInfo::get##SmName() const { return static_cast<int>(SM_VOL.get##CoreName()); } \
    void SMVolumeInfo::set##SmName(int value) { SM_VOL.set##CoreName(static_cast<uint32_t>(value)); }
// The I32 form passes the value through unchanged.
#define SM_I32_ACCESSORS(SmName, CoreName)                                 \
    int SMVolumeInfo::get##SmName() const { return SM_VOL.get##CoreName(); } \
    void SMVolumeInfo::set##SmName(int value) { SM_VOL.set##CoreName(static_cast<int32_t>(value)); }
// The I64 form widens on set and narrows through low32 on get. An id set from an int reads back
// the same; a larger id stored through the core record reads back only what low32 keeps.
#define SM_I64_ACCESSORS(SmName, CoreName)                                               \
    int SMVolumeInfo::get##SmName() const { return low32(SM_VOL.get##CoreName()); }      \
    void SMVolumeInfo::set##SmName(int value) { SM_VOL.set##CoreName(static_cast<int64_t>(value)); }
// String accessors take and return copies by value.
#define SM_STR_ACCESSORS(SmName, CoreName)                                         \
    std::string SMVolumeInfo::get##SmName() const { return SM_VOL.get##CoreName(); } \
    void SMVolumeInfo::set##SmName(std::string value) { SM_VOL.set##CoreName(value); }

// Some facade names share one core field: TestEnvReservationTime with LogicalUnmountTime,
// OriginalSourcePath with OriginSourcePath, and MountMode with UnmountMode. Setting either name of
// a pair changes what both getters return.
SM_I32_ACCESSORS(SMVolumeId, VolumeId)
SM_U32_ACCESSORS(SourceClientId, SourceClientId)
SM_U32_ACCESSORS(MountHostId, MountHostId)
SM_U32_ACCESSORS(VornelId, VornelId)
SM_I64_ACCESSORS(JobId, JobId)
SM_I64_ACCESSORS(ArchFileId, ArchFileId)
SM_U32_ACCESSORS(CopyId, CopyId)
SM_U32_ACCESSORS(AppId, AppId)
SM_U32_ACCESSORS(AppTypeId, AppTypeId)
SM_U32_ACCESSORS(PruneFlags, PruneFlags)
SM_U32_ACCESSORS(VolumeStatus, VolumeStatus)
SM_U32_ACCESSORS(VolumeStatusUpdateTime, VolumeStatusUpdateTime)
SM_U32_ACCESSORS(MountStatus, MountStatus)
SM_U32_ACCESSORS(MountStatusUpdateTime, MountStatusUpdateTime)
SM_U32_ACCESSORS(LogicalUnmountTime, LogicalUnmountTime)
SM_U32_ACCESSORS(TestEnvReservationTime, LogicalUnmountTime)
SM_U32_ACCESSORS(CreationTime, CreationTime)
SM_U32_ACCESSORS(RetryCount, RetryCount)
SM_I32_ACCESSORS(DevMode, UxDevMode)
SM_I32_ACCESSORS(UserId, UxUserId)
SM_I32_ACCESSORS(GroupId, UxGroupId)
SM_U32_ACCESSORS(SnapSource, SnapSource)
SM_U32_ACCESSORS(MountProxyId, MountProxyId)
SM_U32_ACCESSORS(VmHostId, VmHostId)
SM_I64_ACCESSORS(RecoveryPointId, RecoveryPointId)
SM_U32_ACCESSORS(OriginClientId, OriginClientId)
SM_STR_ACCESSORS(SourcePath, SourcePath)
SM_STR_ACCESSORS(MountPath, MountPath)
SM_STR_ACCESSORS(SourceGUID, SourceGUID)
SM_STR_ACCESSORS(MountGUID, MountGUID)
SM_STR_ACCESSORS(SourceDevice, SourceDevice)
SM_STR_ACCESSORS(MountDevice, MountDevice)
SM_STR_ACCESSORS(ShadowSetId, ShadowSetId)
SM_STR_ACCESSORS(ShadowCopyId, ShadowCopyId)
SM_STR_ACCESSORS(RepBasePath, RepBasePath)
SM_STR_ACCESSORS(OriginalSourcePath, OriginSourcePath)
SM_STR_ACCESSORS(OriginSourcePath, OriginSourcePath)
SM_I32_ACCESSORS(IsValidArchFile, IsValidArchFile)
SM_I32_ACCESSORS(IsReserved, IsReserved)
SM_U32_ACCESSORS(OpCompleted, OpCompleted)
SM_U32_ACCESSORS(UnmountMode, UnmountMode)
SM_U32_ACCESSORS(MountMode, UnmountMode)
SM_U32_ACCESSORS(Status, StatusCode)
SM_I32_ACCESSORS(ErrorCode, ErrorCode)
SM_I32_ACCESSORS(ReserveField1, ReserveField1)
SM_I32_ACCESSORS(ReserveField2, ReserveField2)
SM_I32_ACCESSORS(ReserveField3, ReserveField3)
SM_I32_ACCESSORS(OldSnapShotId, OldSnapShotId)

int SMVolumeInfo::getVolumeFlags() const { return lowFlagBits(SM_VOL.getVolumeFlags()); }

// Passes both the stored 64-bit word and value to withLowFlagBits, so the new word is built from
// what is already held. setVolumeFlagsEx replaces the whole word instead.
void SMVolumeInfo::setVolumeFlags(int value) {
    SM_VOL.setVolumeFlags(withLowFlagBits(SM_VOL.getVolumeFlags(), value));
}

// Returns the full 64-bit word with no masking; it is the wide counterpart of getVolumeFlags.
int64_t SMVolumeInfo::getVolumeFlagsEx() const {
    return static_cast<int64_t>(SM_VOL.getVolumeFlags());
}

// The unsigned cast keeps the bit pattern, so -1 sets every bit.
void SMVolumeInfo::setVolumeFlagsEx(int64_t value) {
    SM_VOL.setVolumeFlags(static_cast<uint64_t>(value));
}

MMSMRemoteOpType SMVolumeInfo::getRemoteOp() const { return SM_VOL.getRemoteOp(); }
void SMVolumeInfo::setRemoteOp(MMSMRemoteOpType value) { SM_VOL.setRemoteOp(value); }
MMSMRemoteOpStatus SMVolumeInfo::getRemoteOpStatus() const { return SM_VOL.getRemoteOpStatus(); }
void SMVolumeInfo::setRemoteOpStatus(MMSMRemoteOpStatus value) { SM_VOL.setRemoteOpStatus(value); }

// Any nonzero stored value reads as true.
bool SMVolumeInfo::getMountPathFlag() const { return SM_VOL.getMountPathFlag() != 0; }

void SMVolumeInfo::setMountPathFlag(bool value) {
    const uint64_t flag = value ? 1 : 0;
    SM_VOL.setMountPathFlag(flag);
}

// Sign-extends, so -1 stores all 64 bits set and 2 stores 2. The bool overload and applyWire store
// only 0 or 1, but getMountPathFlag reads any of these nonzero values as true.
void SMVolumeInfo::setMountPathFlag(int value) {
    SM_VOL.setMountPathFlag(static_cast<uint64_t>(static_cast<int64_t>(value)));
}

// The MNM option string wins when it is non-empty; otherwise the plain MountOptions field is
// returned. setMountOptions writes only the plain field, so after calling it this getter still
// returns the MNM string if one is set.
std::string SMVolumeInfo::getMountOptions() const {
    std::string mnm = SM_VOL.getMNMMountOptionsStr();
    if (!mnm.empty()) return mnm;
    return SM_VOL.getMountOptions();
}

void SMVolumeInfo::setMountOptions(std::string value) { SM_VOL.setMountOptions(value); }

// Always returns the plain MountOptions field, without the MNM preference of getMountOptions.
std::string SMVolumeInfo::getHPXMountMode() const { return SM_VOL.getMountOptions(); }

std::string SMVolumeInfo::getMNMMountOptionsStr() const { return SM_VOL.getMNMMountOptionsStr(); }

void SMVolumeInfo::setMNMMountOptionsStr(const std::string& value) {
    SM_VOL.setMNMMountOptionsStr(value);
}

// Derived from the base and origin paths, not from the stored RepRelativePath. Trailing slashes
// are stripped from the base before the origin is appended: base "/rep//" and origin "/vol1" give
// "/rep/vol1", and an all-slash base becomes empty.
std::string SMVolumeInfo::getRepRelativePath() const {
    std::string base = SM_VOL.getRepBasePath();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + SM_VOL.getOriginSourcePath();
}

// Writes the stored field, which fillXDRStruct and dump send; the getter above does not read it.
void SMVolumeInfo::setRepRelativePath(std::string value) { SM_VOL.setRepRelativePath(value); }

// Reads the UnmountMode field, the same one the UnmountMode and MountMode accessors use.
int SMVolumeInfo::getDeleteMode() const { return static_cast<int>(SM_VOL.getUnmountMode()); }

int SMVolumeInfo::getDbOpMode() const { return static_cast<int>(SM_VOL.getDbOpMode()); }

// The enum is stored as its uint32_t value, and getDbOpMode returns it as an int.
void SMVolumeInfo::setDbOpMode(MMSMDbOpMode value) {
    SM_VOL.setDbOpMode(static_cast<uint32_t>(value));
}

std::string SMVolumeInfo::getRPMountPath() const { return SM_VOL.getRPMountPath(); }
void SMVolumeInfo::setRPMountPath(const std::string& value) { SM_VOL.setRPMountPath(value); }
std::string SMVolumeInfo::getUnmountedPath() const { return SM_VOL.getUnmountedPath(); }
void SMVolumeInfo::setUnmountedPath(const std::string& value) { SM_VOL.setUnmountedPath(value); }

std::string SMVolumeInfo::getErrorString() const { return SM_VOL.getErrorString(); }

// A text longer than kMaxErrorString bytes is cut to that length before it is stored; shorter
// texts are stored as given.
void SMVolumeInfo::setErrorString(std::string value) {
    if (value.size() > kMaxErrorString) value.resize(kMaxErrorString);
    SM_VOL.setErrorString(value);
}

// Returns the stored field, not the high flag bits that share its wire slot.
int SMVolumeInfo::getReserveField4() const { return SM_VOL.getReserveField4(); }

void SMVolumeInfo::setReserveField4(int) {
    // The wire slot of this field carries bits 31 to 62 of VolumeFlags.
}

std::string SMVolumeInfo::getReserveFieldStr() const { return SM_VOL.getReserveFieldStr(); }
void SMVolumeInfo::setReserveFieldStr(std::string value) { SM_VOL.setReserveFieldStr(value); }

// ReserveField3 serves as the mount volume id here. Zero or negative values read as 0, so -5 gives
// 0 and 12 gives 12.
int SMVolumeInfo::getMountVolumeId() const {
    const int id = SM_VOL.getReserveField3();
    return id > 0 ? id : 0;
}

int SMVolumeInfo::getMasterJobId() const { return SM_VOL.getMasterJobId(); }
void SMVolumeInfo::setMasterJobId(const int& value) { SM_VOL.setMasterJobId(value); }

int SMVolumeInfo::setTestEnvUniqueId(const std::string&) { return 1; }

std::string SMVolumeInfo::getFormattedMountPath() { return SM_VOL.getFormattedMountPath(); }

#undef SM_STR_ACCESSORS
#undef SM_I64_ACCESSORS
#undef SM_I32_ACCESSORS
#undef SM_U32_ACCESSORS
#undef SM_VOL
