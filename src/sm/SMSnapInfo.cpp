/*
 * Wraps a KPSnapInfo core entity, owned through the SMSnapInfoDS holder, as the SM snapshot
 * facade, and carries it to and from two wire elements, MM_SMSnapInfo and MM_SMSnapInfo2. Both
 * directions run through templated read and write helpers for the fields the forms share, in
 * structure order; each applyWire or fillXDRStruct handles the flag word, DeviceEntryType and the
 * second form's own fields. The first form splits the 64-bit flag word over its SnapFlags and
 * DeviceEntryType slots, while the second sends only its low 32 bits together with the real
 * DeviceEntryType. Constructors and wire assignments re-initialise before applyWire, since
 * readReserveSlots skips zero slots. The accessors present 64-bit and unsigned core values as int,
 * and dump and xize render the entity as text.
 */
#include "snapmodel/sm/SMSnapInfo.h"

#include <cstring>

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "platform/Format.h"
#include "core/CoreRecords.h"
#include "core/EntityTriple.h"
#include "sm/SMFacade.h"
#include "sm/SMText.h"

namespace {

using snapmodel::smfacade::borrowedFlagSlot;
using snapmodel::smfacade::joinFlagWord;
using snapmodel::smfacade::low32;
using snapmodel::smfacade::lowFlagBits;
using snapmodel::smfacade::ownFlagSlot;
using snapmodel::smfacade::withLowFlagBits;

// Longest ErrorString that setErrorString stores; a 70000-byte text keeps its first 65535 bytes.
constexpr std::size_t kMaxErrorString = 65535;

// These reinterpret between signed wire slots and unsigned core fields without changing bits: slot
// -1 is stored as 0xFFFFFFFF, and slot() gives -1 back.
inline uint32_t bits(int32_t v) { return static_cast<uint32_t>(v); }
inline int32_t slot(uint32_t v) { return static_cast<int32_t>(v); }

// The fields are read into and written from the core record itself (texts
// with one copy each), not through an accessor pair per field.
//
// Fields the two wire forms share, read in structure order.  The flag word,
// DeviceEntryType and the fields only the second form has are the caller's.
// SnapType has no slot in either form: it stays at its initial value on
// receipt and is not sent.
template <class Wire>
void readHead(KPSnapInfo& s, const Wire& w) {
    KPSnapDS* const record = snapmodel::CoreRecords::record(s);
    if (record == nullptr) return;  // the accessors would change nothing
    KPSnapDS& r = *record;
    r.SnapId = w.SMSnapId;
    r.EngineId = bits(w.SnapShotEngineId);
    r.OriginalEngineId = bits(w.OriginalSnapEngineId);
    r.ArrayNum = w.ControlHostId;
    // GroupId is widened as a signed value, so slot -2 stores -2; writeHead sends only the low 32
    // bits back.
    const int64_t groupId = w.GroupId;
    r.GroupId = groupId;
}

template <class Wire>
void readMiddle(KPSnapInfo& s, const Wire& w) {
    KPSnapDS* const record = snapmodel::CoreRecords::record(s);
    if (record == nullptr) return;  // the accessors would change nothing
    KPSnapDS& r = *record;
    r.PruneFlags = bits(w.PruneFlags);
    r.SnapStatus = bits(w.SnapStatus);
    r.SnapStatusUpdateTime = bits(w.SnapStatusUpdateTime);
    r.CreationTime = bits(w.CreationTime);
    // RetryCount is sign-extended to 64 bits: -1 is stored as all ones, and writeMiddle's low32
    // sends -1 again.
    const uint64_t retryCount = static_cast<uint64_t>(static_cast<int64_t>(w.RetryCount));
    s.setRetryCount(retryCount);
}

template <class Wire>
void readStrings(KPSnapInfo& s, const Wire& w) {
    KPSnapDS* const record = snapmodel::CoreRecords::record(s);
    if (record == nullptr) return;  // the accessors would change nothing
    KPSnapDS& r = *record;
    r.ConnectionType = bits(w.ConnectionType);
    // The texts go straight into the record: one copy each.
    snapmodel::assignText(r.SnapSourceDevice, w.SnapSourceDevice);
    snapmodel::assignText(r.SnapDevice, w.SnapDevice);
    snapmodel::assignText(r.ShadowCopyId, w.ShadowCopyId);
    snapmodel::assignText(r.UniqueIdentifier, w.UniqueIdentifier);
    snapmodel::assignText(r.SourceIdentifier, w.SourceIdentifier);
    snapmodel::assignText(r.TargetIdentifier, w.TargetIdentifier);
}

// Tail fields that both forms share, read last, as in the structure.
template <class Wire>
void readTail(KPSnapInfo& s, const Wire& w) {
    KPSnapDS* const record = snapmodel::CoreRecords::record(s);
    if (record == nullptr) return;  // the accessors would change nothing
    KPSnapDS& r = *record;
    // SnapAged is sign-extended into the unsigned core field, as RetryCount is.
    const uint64_t aged = static_cast<uint64_t>(static_cast<int64_t>(w.SnapAged));
    r.SnapAged = aged;
    r.DbOpMode = bits(w.DbOpMode);
    r.UnmapMode = bits(w.UnmapMode);
    // ErrorString is assigned into the record directly, not through setErrorString, so no length
    // cut is made here.
    r.Status.StatusCode = bits(w.Status);
    r.Status.ErrorCode = w.ErrorCode;
    snapmodel::assignText(r.Status.ErrorString, w.ErrorString);
    // Relies on init having run: zero slots are skipped rather than written, and every caller of
    // applyWire initialises first.
    snapmodel::smfacade::readReserveSlots(s, w);
    snapmodel::smfacade::readReserveField4(s, w);
}

// The writers mirror the readers: each core field goes back to its slot, signed where the wire is
// signed.
template <class Wire>
void writeHead(const KPSnapInfo& s, Wire& w) {
    const KPSnapDS& r = snapmodel::triple::readable(snapmodel::CoreRecords::record(s));
    w.SMSnapId = r.SnapId;
    w.SnapShotEngineId = slot(r.EngineId);
    w.OriginalSnapEngineId = slot(r.OriginalEngineId);
    w.ControlHostId = r.ArrayNum;
    // Only the low 32 bits are sent: a GroupId of 0x100000005 goes out as 5.
    w.GroupId = low32(static_cast<int64_t>(r.GroupId));
}

template <class Wire>
void writeMiddle(const KPSnapInfo& s, Wire& w) {
    const KPSnapDS& r = snapmodel::triple::readable(snapmodel::CoreRecords::record(s));
    w.PruneFlags = slot(r.PruneFlags);
    w.SnapStatus = slot(r.SnapStatus);
    w.SnapStatusUpdateTime = slot(r.SnapStatusUpdateTime);
    w.CreationTime = slot(r.CreationTime);
    // Also only the low 32 bits; a RetryCount of 0xFFFFFFFFFFFFFFFF goes out as -1.
    w.RetryCount = low32(static_cast<uint64_t>(s.getRetryCount()));
}

// The six device strings; false when one cannot be copied.
template <class Wire>
bool writeStrings(const KPSnapInfo& s, Wire& w) {
    const KPSnapDS& r = snapmodel::triple::readable(snapmodel::CoreRecords::record(s));
    w.ConnectionType = slot(r.ConnectionType);
    // The && chain stops at the first failed copy, leaving the later strings as memset left them.
    return cpStr(w.SnapSourceDevice, r.SnapSourceDevice) == 0 &&
           cpStr(w.SnapDevice, r.SnapDevice) == 0 &&
           cpStr(w.ShadowCopyId, r.ShadowCopyId) == 0 &&
           cpStr(w.UniqueIdentifier, r.UniqueIdentifier) == 0 &&
           cpStr(w.SourceIdentifier, r.SourceIdentifier) == 0 &&
           cpStr(w.TargetIdentifier, r.TargetIdentifier) == 0;
}

template <class Wire>
int writeTail(const KPSnapInfo& s, Wire& w) {
    const KPSnapDS& r = snapmodel::triple::readable(snapmodel::CoreRecords::record(s));
    w.SnapAged = low32(static_cast<uint64_t>(r.SnapAged));
    w.DbOpMode = slot(r.DbOpMode);
    w.UnmapMode = slot(r.UnmapMode);
    w.Status = slot(r.Status.StatusCode);
    w.ErrorCode = r.Status.ErrorCode;
    // A failed ErrorString copy returns -1 before any reserve slot is written.
    if (cpStr(w.ErrorString, r.Status.ErrorString) != 0) return -1;
    w.ReserveField1 = s.getReserveField1();
    w.ReserveField2 = s.getReserveField2();
    w.ReserveField3 = s.getReserveField3();
    w.ReserveField4 = s.getReserveField4();
    if (cpStr(w.ReserveFieldStr, s.getReserveFieldStr()) != 0) return -1;
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

SNAPMODEL_SM_HOLDER(SMSnapInfoDS, Snap)
SNAPMODEL_SM_FACADE_LIFE_CYCLE(SMSnapInfo, m_pDS)
SNAPMODEL_SM_FACADE_MOVES(SMSnapInfo, m_pDS)

SMSnapInfo::SMSnapInfo(const MM_SMSnapInfo& wire) : m_pDS(nullptr) {
    init();
    applyWire(wire);
}

SMSnapInfo::SMSnapInfo(const MM_SMSnapInfo2& wire) : m_pDS(nullptr) {
    init();
    applyWire(wire);
}

SMSnapInfo& SMSnapInfo::operator=(const MM_SMSnapInfo& wire) {
    // Every earlier value is dropped: init re-initialises the core entity, or creates a holder
    // when released, before the wire element is read.
    init();
    applyWire(wire);
    return *this;
}

SMSnapInfo& SMSnapInfo::operator=(const MM_SMSnapInfo2& wire) {
    init();
    applyWire(wire);
    return *this;
}

// ---------------------------------------------------------------- wire forms

void SMSnapInfo::applyWire(const MM_SMSnapInfo& w) {
    // The flag word is joined from two slots: SnapFlags 5 with DeviceEntryType 1 gives 0x80000005.
    KPSnapInfo& s = *m_pDS->Snap;
    readHead(s, w);
    // Bits 31 to 62 of the flag word travel in the DeviceEntryType slot.
    s.setSnapFlags(joinFlagWord(w.SnapFlags, w.DeviceEntryType));
    readMiddle(s, w);
    // This form has no slot for the real DeviceEntryType, so it is reset to 0.
    s.setDeviceEntryType(0u);
    readStrings(s, w);
    readTail(s, w);
}

void SMSnapInfo::applyWire(const MM_SMSnapInfo2& w) {
    KPSnapInfo& s = *m_pDS->Snap;
    readHead(s, w);
    // This form has only a 32-bit SnapFlags slot, and it is sign-extended: -1 sets all 64 bits,
    // and fillXDRStruct sends just the low 32 back.
    const uint64_t flags = static_cast<uint64_t>(static_cast<int64_t>(w.SnapFlags));
    s.setSnapFlags(flags);
    readMiddle(s, w);
    s.setDeviceEntryType(bits(w.DeviceEntryType));
    readStrings(s, w);
    s.setArrayVolumeId(w.ArrayVolumeId);
    s.setLunId(w.LunId);
    // The signed 64-bit slot is stored bit for bit; getUsedSpaceBytes casts it back.
    const uint64_t used = static_cast<uint64_t>(w.UsedSpaceBytes);
    s.setUsedSpaceBytes(used);
    readTail(s, w);
}

int SMSnapInfo::fillXDRStruct(MM_SMSnapInfo& w) const {
    // Zeroed after freeXDRStruct, so unset slots read 0 and no earlier pointer remains.
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPSnapInfo& s = *m_pDS->Snap;
    // The inverse of applyWire's join: 0x80000005 goes out as SnapFlags 5 and DeviceEntryType 1,
    // and joins back to 0x80000005.
    const uint64_t flags = s.getSnapFlags();
    writeHead(s, w);
    w.SnapFlags = ownFlagSlot(flags);
    writeMiddle(s, w);
    w.DeviceEntryType = borrowedFlagSlot(flags);
    if (!writeStrings(s, w)) return -1;
    // Returns writeTail's 0 or -1; a failed device string returns -1 before the tail is written.
    return writeTail(s, w);
}

int SMSnapInfo::fillXDRStruct(MM_SMSnapInfo2& w) const {
    MMMsgSnapWrapper::freeXDRStruct(w);
    std::memset(&w, 0, sizeof(w));
    const KPSnapInfo& s = *m_pDS->Snap;
    writeHead(s, w);
    // Bits 32 to 63 of the flag word are not sent in this form.
    w.SnapFlags = low32(static_cast<uint64_t>(s.getSnapFlags()));
    writeMiddle(s, w);
    // The real DeviceEntryType goes out only in this form.
    w.DeviceEntryType = slot(s.getDeviceEntryType());
    if (!writeStrings(s, w)) return -1;
    w.ArrayVolumeId = s.getArrayVolumeId();
    w.LunId = s.getLunId();
    // Sent back with all 64 bits.
    w.UsedSpaceBytes = static_cast<int64_t>(s.getUsedSpaceBytes());
    return writeTail(s, w);
}

// ---------------------------------------------------------------- text forms

void SMSnapInfo::dump(std::string& text) const {
    using snapmodel::text::appendf;
    const KPSnapInfo& s = *m_pDS->Snap;
    // Replaces text. OriginalControlHostId is printed from ReserveField2, its accessor's field, so
    // that value appears twice in the dump.
    text = "Dump of SMSnapInfo\n";
    appendf(text,
            "SMSnapId-[%d] SnapShotEngineId-[%d] OriginalSnapEngineId-[%d] ControlHostId-[%d] "
            "OriginalControlHostId-[%d] GroupId-[%lld] SnapType-[%d] SnapFlags-[0x%llX] "
            "PruneFlags-[%d] SnapStatus-[%d] SnapStatusUpdateTime-[%d] CreationTime-[%d] "
            "RetryCount-[%llu] DeviceEntryType-[%d] ConnectionType-[%d] SnapSourceDevice-[",
            s.getSnapId(), static_cast<int>(s.getEngineId()),
            static_cast<int>(s.getOriginalEngineId()), s.getArrayNum(), s.getReserveField2(),
            static_cast<long long>(s.getGroupId()), s.getSnapType(),
            static_cast<unsigned long long>(s.getSnapFlags()), static_cast<int>(s.getPruneFlags()),
            static_cast<int>(s.getSnapStatus()), static_cast<int>(s.getSnapStatusUpdateTime()),
            static_cast<int>(s.getCreationTime()),
            static_cast<unsigned long long>(s.getRetryCount()),
            static_cast<int>(s.getDeviceEntryType()), static_cast<int>(s.getConnectionType()));
    // Texts are appended with += so that a '%' in them is not read as a format directive.
    text += s.getSnapSourceDevice();
    text += "] SnapDevice-[";
    text += s.getSnapDevice();
    text += "] ShadowCopyId-[";
    text += s.getShadowCopyId();
    text += "] UniqueIdentifier-[";
    text += s.getUniqueIdentifier();
    text += "] SourceIdentifier-[";
    text += s.getSourceIdentifier();
    text += "] TargetIdentifier-[";
    text += s.getTargetIdentifier();
    appendf(text,
            "] SnapAged-[%llu] DbOpMode-[%d] UnmapMode-[%d] Status-[%d] ErrorCode-[%d] "
            "ErrorString-[",
            static_cast<unsigned long long>(s.getSnapAged()), static_cast<int>(s.getDbOpMode()),
            static_cast<int>(s.getUnmapMode()), static_cast<int>(s.getStatusCode()),
            s.getErrorCode());
    text += s.getErrorString();
    appendf(text, "] ReserveField1-[%d] ReserveField2-[%d] ReserveField3-[%d] ReserveField4-[%d] ",
            s.getReserveField1(), s.getReserveField2(), s.getReserveField3(),
            s.getReserveField4());
    text += "ReserveFieldStr-[";
    text += s.getReserveFieldStr();
    text += "]\n\n";
}

void SMSnapInfo::xize(std::string& text) const {
    using snapmodel::smtext::appendElement;
    using snapmodel::text::appendf;
    // Built in a local string and assigned at the end, so text is replaced. Values come through
    // the int or string accessors, so SnapFlags shows bits 0 to 30 only, and GroupId, RetryCount
    // and SnapAged show their low 32 bits.
    std::string x = "<SMSnapInfo>";
    appendElement(x, "SMSnapId", getSMSnapId());
    appendElement(x, "SnapShotEngineId", getSnapShotEngineId());
    appendElement(x, "OriginalSnapEngineId", getOriginalSnapEngineId());
    appendElement(x, "ControlHostId", getControlHostId());
    appendElement(x, "OriginalControlHostId", getOriginalControlHostId());
    appendElement(x, "GroupId", getGroupId());
    appendElement(x, "SnapType", getSnapType());
    appendElement(x, "SnapFlags", getSnapFlags());
    appendElement(x, "PruneFlags", getPruneFlags());
    appendElement(x, "SnapStatus", getSnapStatus());
    appendElement(x, "SnapStatusUpdateTime", getSnapStatusUpdateTime());
    appendElement(x, "CreationTime", getCreationTime());
    appendElement(x, "RetryCount", getRetryCount());
    appendElement(x, "DeviceEntryType", getDeviceEntryType());
    appendElement(x, "ConnectionType", getConnectionType());
    appendElement(x, "SnapSourceDevice", getSnapSourceDevice());
    appendElement(x, "SnapDevice", getSnapDevice());
    appendElement(x, "ShadowCopyId", getShadowCopyId());
    appendElement(x, "UniqueIdentifier", getUniqueIdentifier());
    appendElement(x, "SourceIdentifier", getSourceIdentifier());
    appendElement(x, "TargetIdentifier", getTargetIdentifier());
    appendElement(x, "ArrayVolumeId", getArrayVolumeId());
    appendElement(x, "LunId", getLunId());
    // UsedSpaceBytes keeps its 64 bits and is written as unsigned: a stored -1 appears as
    // 18446744073709551615.
    appendf(x, "<UsedSpaceBytes>%llu</UsedSpaceBytes>",
            static_cast<unsigned long long>(getUsedSpaceBytes()));
    appendElement(x, "SnapAged", getSnapAged());
    appendElement(x, "DbOpMode", getDbOpMode());
    appendElement(x, "UnmapMode", getUnmapMode());
    appendElement(x, "Status", getStatus());
    appendElement(x, "ErrorCode", getErrorCode());
    appendElement(x, "ErrorString", getErrorString());
    appendElement(x, "ReserveField1", getReserveField1());
    appendElement(x, "ReserveField2", getReserveField2());
    appendElement(x, "ReserveField3", getReserveField3());
    appendElement(x, "ReserveField4", getReserveField4());
    appendElement(x, "ReserveFieldStr", getReserveFieldStr());
    x += "</SMSnapInfo>";
    text = x;
}

// Only the status code, error code and error text are cleared; all other fields keep their values.
void SMSnapInfo::resetStatusAndError() {
    KPSnapInfo& s = *m_pDS->Snap;
    s.setStatusCode(0u);
    s.setErrorCode(0);
    s.setErrorString(std::string());
}

// ---------------------------------------------------------------- accessors

#define SM_SNAP (*m_pDS->Snap)
// An int shown over a uint32 core field: set(-1) stores 0xFFFFFFFF, and get gives -1 again.
#define SM_U32_ACCESSORS(SmName, CoreName)                                                       \
    int SMSnapInfo::get##SmName() const { return static_cast<int>(SM_SNAP.get##CoreName()); }     \
    void SMSnapInfo::set##SmName(int value) {                                                    \
        const uint32_t stored = static_cast<uint32_t>(value);                                    \
        SM_SNAP.set##CoreName(stored);                                                           \
    }
// Signed core fields pass through unchanged.
#define SM_I32_ACCESSORS(SmName, CoreName)                                  \
    int SMSnapInfo::get##SmName() const { return SM_SNAP.get##CoreName(); } \
    void SMSnapInfo::set##SmName(int value) {                              \
        const int32_t stored = value;                                       \
        SM_SNAP.set##CoreName(stored);                                      \
    }
// 64-bit core values shown as int: low 32 bits out, sign-extended in.
#define SM_W64_ACCESSORS(SmName, CoreName, CoreType)                                          \
    int SMSnapInfo::get##SmName() const {                                                     \
        return low32(static_cast<uint64_t>(SM_SNAP.get##CoreName()));                         \
    }                                                                                         \
    void SMSnapInfo::set##SmName(int value) {                                                 \
        const CoreType stored = static_cast<CoreType>(static_cast<int64_t>(value));           \
        SM_SNAP.set##CoreName(stored);                                                        \
    }
// Strings are taken by value and passed to the core; the CSTR variant below differs only in taking
// a const reference.
#define SM_STR_ACCESSORS(SmName, CoreName)                                           \
    std::string SMSnapInfo::get##SmName() const { return SM_SNAP.get##CoreName(); }  \
    void SMSnapInfo::set##SmName(std::string value) { SM_SNAP.set##CoreName(value); }
#define SM_CSTR_ACCESSORS(SmName, CoreName)                                                 \
    std::string SMSnapInfo::get##SmName() const { return SM_SNAP.get##CoreName(); }         \
    void SMSnapInfo::set##SmName(const std::string& value) { SM_SNAP.set##CoreName(value); }

// OriginalControlHostId and ReserveField2 read and write the same core field. For the 64-bit
// values, a core GroupId of 0x100000002 reads as 2, and setGroupId(-1) stores -1.
SM_I32_ACCESSORS(SMSnapId, SnapId)
SM_U32_ACCESSORS(SnapShotEngineId, EngineId)
SM_U32_ACCESSORS(OriginalSnapEngineId, OriginalEngineId)
SM_I32_ACCESSORS(ControlHostId, ArrayNum)
SM_I32_ACCESSORS(OriginalControlHostId, ReserveField2)
SM_W64_ACCESSORS(GroupId, GroupId, int64_t)
SM_I32_ACCESSORS(SnapType, SnapType)
SM_U32_ACCESSORS(PruneFlags, PruneFlags)
SM_U32_ACCESSORS(SnapStatus, SnapStatus)
SM_U32_ACCESSORS(SnapStatusUpdateTime, SnapStatusUpdateTime)
SM_U32_ACCESSORS(CreationTime, CreationTime)
// RetryCount and SnapReplicationStatus are one value: the record's
// ReplicationStatus.
SM_W64_ACCESSORS(RetryCount, RetryCount, uint64_t)
SM_W64_ACCESSORS(SnapReplicationStatus, RetryCount, uint64_t)
SM_U32_ACCESSORS(DeviceEntryType, DeviceEntryType)
SM_U32_ACCESSORS(ConnectionType, ConnectionType)
SM_STR_ACCESSORS(SnapSourceDevice, SnapSourceDevice)
SM_STR_ACCESSORS(SnapDevice, SnapDevice)
SM_STR_ACCESSORS(ShadowCopyId, ShadowCopyId)
SM_STR_ACCESSORS(UniqueIdentifier, UniqueIdentifier)
SM_STR_ACCESSORS(SourceIdentifier, SourceIdentifier)
SM_STR_ACCESSORS(TargetIdentifier, TargetIdentifier)
SM_I32_ACCESSORS(ArrayVolumeId, ArrayVolumeId)
SM_I32_ACCESSORS(LunId, LunId)
SM_W64_ACCESSORS(SnapAged, SnapAged, uint64_t)
SM_U32_ACCESSORS(UnmapMode, UnmapMode)
SM_U32_ACCESSORS(Status, StatusCode)
SM_I32_ACCESSORS(ErrorCode, ErrorCode)
SM_I32_ACCESSORS(ReserveField1, ReserveField1)
SM_I32_ACCESSORS(ReserveField2, ReserveField2)
SM_I32_ACCESSORS(ReserveField3, ReserveField3)
SM_I32_ACCESSORS(ReserveField4, ReserveField4)
SM_STR_ACCESSORS(ReserveFieldStr, ReserveFieldStr)
SM_CSTR_ACCESSORS(BackendArrayName, BackendArrayName)
SM_CSTR_ACCESSORS(Array, Array)
SM_CSTR_ACCESSORS(Lun, Lun)
SM_CSTR_ACCESSORS(Volume, Volume)
SM_CSTR_ACCESSORS(Vendor, Vendor)
SM_CSTR_ACCESSORS(Product, Product)
SM_CSTR_ACCESSORS(DevId, DevId)

int SMSnapInfo::getSnapFlags() const { return lowFlagBits(SM_SNAP.getSnapFlags()); }

// Replaces bits 0 to 30 and keeps the rest: on 0x80000005, setSnapFlags(3) gives 0x80000003; a
// negative value leaves the word as it was.
void SMSnapInfo::setSnapFlags(int value) {
    SM_SNAP.setSnapFlags(withLowFlagBits(SM_SNAP.getSnapFlags(), value));
}

// The whole 64-bit word, read as signed: a word with bit 63 set reads negative.
int64_t SMSnapInfo::getSnapFlagsEx() const { return static_cast<int64_t>(SM_SNAP.getSnapFlags()); }

void SMSnapInfo::setSnapFlagsEx(const int64_t& value) {
    const uint64_t flags = static_cast<uint64_t>(value);
    SM_SNAP.setSnapFlags(flags);
}

// The RetryCount value's low 32 bits, under another name.
int SMSnapInfo::getMountSnapId() { return getRetryCount(); }

int SMSnapInfo::getSMMountSnapId() const {
    // ReserveField3, with 0 for any value at or below 0: -4 reads as 0.
    const int id = SM_SNAP.getReserveField3();
    return id > 0 ? id : 0;
}

int64_t SMSnapInfo::getUsedSpaceBytes() const {
    return static_cast<int64_t>(SM_SNAP.getUsedSpaceBytes());
}

void SMSnapInfo::setUsedSpaceBytes(int64_t value) {
    const uint64_t used = static_cast<uint64_t>(value);
    SM_SNAP.setUsedSpaceBytes(used);
}

int SMSnapInfo::getDbOpMode() const { return static_cast<int>(SM_SNAP.getDbOpMode()); }

void SMSnapInfo::setDbOpMode(MMSMDbOpMode value) {
    const uint32_t mode = static_cast<uint32_t>(value);
    SM_SNAP.setDbOpMode(mode);
}

std::string SMSnapInfo::getErrorString() const { return SM_SNAP.getErrorString(); }

void SMSnapInfo::setErrorString(std::string value) {
    if (value.size() > kMaxErrorString) value.resize(kMaxErrorString);
    SM_SNAP.setErrorString(value);
}

int SMSnapInfo::getSnapDevStatus() const { return SM_SNAP.getSnapDevStatus(); }
void SMSnapInfo::setSnapDevStatus(int value) { SM_SNAP.setSnapDevStatus(value); }

// ---------------------------------------------------------------- inquiry pages

void SMSnapInfo::newInquiry(const unsigned char& pageCode) { SM_SNAP.newInquiry(pageCode); }

void SMSnapInfo::setInquiry(const unsigned char& pageCode, const unsigned char* data,
                            unsigned int length) {
    // A missing buffer has nothing to store (the core would add an empty
    // page); the core cuts longer data to the 256 bytes of the page buffer.
    if (data == nullptr) return;
    SM_SNAP.setInquiry(pageCode, data, length);
}

unsigned char* SMSnapInfo::getResponse(const unsigned char& pageCode) {
    return SM_SNAP.getResponse(pageCode);
}

void SMSnapInfo::setInquiryList(const std::vector<QDSCSIInquiry>& pages) {
    SM_SNAP.setInquiryList(pages);
}

void SMSnapInfo::getInquiryList(std::vector<QDSCSIInquiry>& pages) const {
    SM_SNAP.getInquiryList(pages);
}

SMSnapInfo::InquiryIterator SMSnapInfo::inquiryListBegin() { return SM_SNAP.inquiryListBegin(); }
SMSnapInfo::InquiryIterator SMSnapInfo::inquiryListEnd() { return SM_SNAP.inquiryListEnd(); }

// The const overloads bind a const reference so that the core's const begin and end are called,
// giving const iterators.
SMSnapInfo::InquiryConstIterator SMSnapInfo::inquiryListBegin() const {
    const KPSnapInfo& s = SM_SNAP;
    return s.inquiryListBegin();
}

SMSnapInfo::InquiryConstIterator SMSnapInfo::inquiryListEnd() const {
    const KPSnapInfo& s = SM_SNAP;
    return s.inquiryListEnd();
}

#undef SM_CSTR_ACCESSORS
#undef SM_STR_ACCESSORS
#undef SM_W64_ACCESSORS
#undef SM_I32_ACCESSORS
#undef SM_U32_ACCESSORS
#undef SM_SNAP
