/*
 * Defines the snapshot record in three layers. KPSnapDS holds the fields, KPSnapImpl reaches one
 * through m_pDS and m_pDSAlias, and KPSnapInfo fronts an impl and forwards to it. Besides the
 * KP_SNAP_FIELDS list, the record holds Status, ExtendedFields, BackendArrayName, InquiryList,
 * ScsiInfo and SnapDevStatus, which init and copy handle by hand. Several accessors keep values in
 * extended fields under SNAP_ keys. The inquiry list holds entries per page code: setInquiry fills
 * an entry's response buffer and sets completed to 1, and getResponse hands that buffer out only
 * for such entries.
 */
#include "snapmodel/core/KPSnapInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

// The record's fields that print, in declaration order: type and name.
#define KP_SNAP_FIELDS(X) \
    X(unsigned int, MsgVer) \
    X(int, SnapId) \
    X(unsigned int, EngineId) \
    X(unsigned int, OriginalEngineId) \
    X(int, ArrayNum) \
    X(long, GroupId) \
    X(int, SnapType) \
    X(unsigned long, SnapFlags) \
    X(unsigned int, PruneFlags) \
    X(unsigned int, SnapStatus) \
    X(unsigned int, SnapStatusUpdateTime) \
    X(unsigned int, CreationTime) \
    X(unsigned long, ReplicationStatus) \
    X(unsigned int, DeviceEntryType) \
    X(unsigned int, ConnectionType) \
    X(std::string, SnapSourceDevice) \
    X(std::string, SnapDevice) \
    X(std::string, ShadowCopyId) \
    X(std::string, UniqueIdentifier) \
    X(std::string, SourceIdentifier) \
    X(std::string, TargetIdentifier) \
    X(unsigned long, SnapAged) \
    X(unsigned int, DbOpMode) \
    X(unsigned int, UnmapMode) \
    X(int, OriSnapId) \
    X(std::string, ArraySrcDev) \
    X(std::string, ArrayTgtDev)

namespace {

using snapmodel::triple::readable;
using InquiryList = std::vector<QDSCSIInquiry>;

const char* const kArrayVolumeIdKey = "SNAP_ARRAY_VOLUME_ID";
const char* const kLunIdKey = "SNAP_LUN_ID";
const char* const kUsedSpaceKey = "SNAP_USED_SPACE";
const char* const kMountSnapIdKey = "SNAP_MOUNT_SNAP_ID";
const char* const kReplStatusKey = "SNAP_REPL_STATUS";
const char* const kOrigArrayNumKey = "SNAP_ORIG_ARRAY_NUM";

// 0 when absent or stored with another kind.
unsigned long readUInt64(KPSnapDS* ds, const char* key) {
    // A null record returns 0 without any lookup. The getter zeroes value itself, so a failed
    // lookup also leaves 0.
    unsigned long value = 0;
    if (ds != nullptr) ds->ExtendedFields.getExtendedFieldUInt64(key, value);
    return value;
}

// An empty list that outlives every call, for the cursors of a snapshot that
// owns nothing (begin equals end, so nothing is ever read or written).
InquiryList& noInquiries() {
    static InquiryList empty;
    return empty;
}

// The order is listed fields, SCSI info, newline, Status, extended fields, then an "InquiryList
// >>>" header with each entry's nested dump. BackendArrayName and SnapDevStatus are not printed.
void dumpRecord(const KPSnapDS& r, std::string& text, bool nested) {
    snapmodel::dump::Writer w;
    w.text("Snap >>> ");
#define KP_SNAP_DUMP(T, N) w.field(#N, r.N);
    KP_SNAP_FIELDS(KP_SNAP_DUMP)
#undef KP_SNAP_DUMP
    w.text("SCSIInfo -[ ");
    w.field("Array", r.ScsiInfo.Array);
    w.field("Volume", r.ScsiInfo.Volume);
    w.field("Lun", r.ScsiInfo.Lun);
    w.field("Vendor", r.ScsiInfo.Vendor);
    w.field("Product", r.ScsiInfo.Product);
    w.field("Device Id", r.ScsiInfo.DevId);
    w.text("] ");
    w.text("\n");
    std::string scratch;
    snapmodel::dump::appendStatus(w.buffer(), r.Status);
    snapmodel::dump::appendExtendedFields(w.buffer(), r.ExtendedFields, true, false);
    w.text("InquiryList >>>\n");
    for (const QDSCSIInquiry& entry : r.InquiryList) {
        entry.dump(scratch, true);
        w.text(scratch);
    }
    // The blank line after the entries appears only when there is at least one entry.
    if (!r.InquiryList.empty()) w.text("\n");
    if (!nested) w.text("\n");
    w.moveTo(text);
}

}  // namespace

// ---------------------------------------------------------------- record

KPSnapDS::KPSnapDS() { init(0); }

KPSnapDS::KPSnapDS(const KPSnapDS& other) { copy(other, 0); }

KPSnapDS& KPSnapDS::operator=(const KPSnapDS& other) {
    copy(other, 0);
    return *this;
}

KPSnapDS::~KPSnapDS() {}

// A field added outside KP_SNAP_FIELDS must be reset here and copied in copy, or it keeps stale
// values.
void KPSnapDS::init(int unused) {
#define KP_SNAP_INIT(T, N) snapmodel::triple::clear(N);
    KP_SNAP_FIELDS(KP_SNAP_INIT)
#undef KP_SNAP_INIT
    Status.init(unused);
    ExtendedFields.init(unused);
    BackendArrayName.clear();
    InquiryList.clear();
    // ScsiInfo is reset by assigning a default-constructed SCSIInfo, which clears all six of its
    // printed members at once.
    ScsiInfo = SCSIInfo();
    SnapDevStatus = 0;
}

// Self-copy returns early. The members outside the list are assigned by hand after the listed
// ones.
void KPSnapDS::copy(const KPSnapDS& other, int) {
    if (&other == this) return;
#define KP_SNAP_COPY(T, N) N = other.N;
    KP_SNAP_FIELDS(KP_SNAP_COPY)
#undef KP_SNAP_COPY
    Status = other.Status;
    ExtendedFields = other.ExtendedFields;
    BackendArrayName = other.BackendArrayName;
    InquiryList = other.InquiryList;  // each entry copies its own buffer
    ScsiInfo = other.ScsiInfo;
    SnapDevStatus = other.SnapDevStatus;
}

void KPSnapDS::reset(int) { init(0); }

// ---------------------------------------------------------------- logic

KPSnapImpl::KPSnapImpl() : m_pDS(nullptr), m_pDSAlias(nullptr) { init(true, 0); }

KPSnapImpl::KPSnapImpl(const KPSnapImpl& other) : m_pDS(nullptr), m_pDSAlias(nullptr) { init(other, true, 0); }

KPSnapImpl& KPSnapImpl::operator=(const KPSnapImpl& other) {
    copy(other, 0);
    return *this;
}

KPSnapImpl::~KPSnapImpl() { release(); }

void KPSnapImpl::init(bool allocate, int unused) {
    snapmodel::triple::initRecord(m_pDS, m_pDSAlias, allocate, unused);
}

void KPSnapImpl::init(const KPSnapImpl& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initRecordFrom(m_pDS, m_pDSAlias, other.m_pDS, allocate, unused);
}

void KPSnapImpl::release() { snapmodel::triple::releaseOwned(m_pDS, m_pDSAlias); }

void KPSnapImpl::copy(const KPSnapImpl& other, int unused) {
    snapmodel::triple::copyRecord(m_pDS, other.m_pDS, unused);
}

void KPSnapImpl::reset(int) { init(false, 0); }

#define KP_SNAP_IMPL_FIELD(T, N) SNAPMODEL_LOGIC_FIELD(KPSnapImpl, T, N)
KP_SNAP_FIELDS(KP_SNAP_IMPL_FIELD)
#undef KP_SNAP_IMPL_FIELD

void KPSnapImpl::setBackendArrayName(const std::string& value) {
    // Writes are dropped when there is no record. Reads go through readable instead.
    if (m_pDS != nullptr) m_pDS->BackendArrayName = value;
}
std::string KPSnapImpl::getBackendArrayName() const { return readable(m_pDS).BackendArrayName; }
void KPSnapImpl::setSnapDevStatus(int value) {
    if (m_pDS != nullptr) m_pDS->SnapDevStatus = value;
}
const int& KPSnapImpl::getSnapDevStatus() const { return readable(m_pDS).SnapDevStatus; }

// From here to the inquiry functions, ArrayVolumeId, LunId, MountSnapId and OriginalArrayNum live
// as Int32 extended fields, and UsedSpaceBytes and SnapReplicationStatus as UInt64 ones whose
// getters give 0 when the key is absent or of another kind. The SCSI accessors read and write
// members of ScsiInfo.
SNAPMODEL_LOGIC_STATUS(KPSnapImpl)
SNAPMODEL_LOGIC_STATUS_OBJ(KPSnapImpl)
SNAPMODEL_LOGIC_EXTD_FIELDS_OBJ(KPSnapImpl)
SNAPMODEL_LOGIC_EXT_INT32(KPSnapImpl, ArrayVolumeId, const int&, kArrayVolumeIdKey)
SNAPMODEL_LOGIC_EXT_INT32(KPSnapImpl, LunId, const int&, kLunIdKey)
SNAPMODEL_LOGIC_EXT_INT32(KPSnapImpl, MountSnapId, const int&, kMountSnapIdKey)
SNAPMODEL_LOGIC_EXT_INT32(KPSnapImpl, OriginalArrayNum, const int&, kOrigArrayNumKey)
SNAPMODEL_LOGIC_RESERVE_FIELDS(KPSnapImpl)

#define KP_SNAP_EXT_UINT64(N, KEY)                                                      \
    void KPSnapImpl::set##N(const unsigned long& value) {                               \
        if (m_pDS != nullptr) m_pDS->ExtendedFields.setExtendedFieldUInt64(KEY, value); \
    }                                                                                   \
    unsigned long KPSnapImpl::get##N() const { return readUInt64(m_pDS, KEY); }
KP_SNAP_EXT_UINT64(UsedSpaceBytes, kUsedSpaceKey)
KP_SNAP_EXT_UINT64(SnapReplicationStatus, kReplStatusKey)
#undef KP_SNAP_EXT_UINT64

#define KP_SNAP_SCSI(N, MEMBER)                                           \
    void KPSnapImpl::set##N(const std::string& value) {                   \
        if (m_pDS != nullptr) m_pDS->ScsiInfo.MEMBER = value;             \
    }                                                                     \
    std::string KPSnapImpl::get##N() const { return readable(m_pDS).ScsiInfo.MEMBER; }
KP_SNAP_SCSI(Array, Array)
KP_SNAP_SCSI(Lun, Lun)
KP_SNAP_SCSI(Volume, Volume)
KP_SNAP_SCSI(Vendor, Vendor)
KP_SNAP_SCSI(Product, Product)
KP_SNAP_SCSI(DevId, DevId)
#undef KP_SNAP_SCSI

void KPSnapImpl::newInquiry(const unsigned char& pageCode) {
    // Creates at most one entry per page code. If find_pageCode already matches an entry, nothing
    // changes. Otherwise a default entry carrying only the page code is appended.
    if (m_pDS == nullptr) return;
    InquiryList& list = m_pDS->InquiryList;
    if (std::find_if(list.begin(), list.end(), find_pageCode(pageCode)) != list.end()) return;
    QDSCSIInquiry entry;
    entry.pageCode = pageCode;
    list.push_back(entry);
}

void KPSnapImpl::setInquiry(const unsigned char& pageCode, const unsigned char* data, unsigned int length) {
    if (m_pDS == nullptr) return;
    // The page code and the bytes are taken before the entry is touched: the
    // caller may pass a reference or a buffer that lives in this very list
    // (for example the result of getResponse), which re-initialising frees.
    // The buffer holds 256 bytes; longer data is cut, and no data leaves a
    // fresh zeroed buffer.
    const unsigned char code = pageCode;
    // Example: length 300 copies 256 bytes, length 16 copies 16, and a null data pointer copies
    // none whatever the length.
    std::size_t count = length < snapmodel::kInquiryResponseSize ? length : snapmodel::kInquiryResponseSize;
    if (data == nullptr) count = 0;
    std::vector<unsigned char> bytes(data, data + count);

    InquiryList& list = m_pDS->InquiryList;
    InquiryList::iterator found = std::find_if(list.begin(), list.end(), find_pageCode(code));
    QDSCSIInquiry fresh;
    QDSCSIInquiry* entry = &fresh;
    if (found != list.end()) {
        entry = &*found;
        // An existing entry is re-initialised in place and refilled, so it keeps its position in
        // the list.
        entry->init(0);
    } else {
        fresh.pageCode = code;
    }
    // When the entry has no buffer, only the completed flag is set.
    if (count > 0 && entry->response != nullptr) std::memcpy(entry->response, bytes.data(), count);
    entry->completed = 1;
    // A new entry is appended only after it is filled, and what goes into the list is a copy of
    // the local entry.
    if (entry == &fresh) list.push_back(fresh);
}

unsigned char* KPSnapImpl::getResponse(const unsigned char& pageCode) {
    if (m_pDS == nullptr) return nullptr;
    InquiryList& list = m_pDS->InquiryList;
    InquiryList::iterator found = std::find_if(list.begin(), list.end(), find_pageCode(pageCode));
    // The returned pointer is the entry's own buffer. A later setInquiry for the same page
    // re-initialises that entry.
    if (found == list.end() || found->completed != 1) return nullptr;
    return found->response;
}

void KPSnapImpl::setInquiryList(const std::vector<QDSCSIInquiry>& list) {
    // Passing the record's own list is skipped. Otherwise the whole list is replaced by copies.
    if (m_pDS != nullptr && &list != &m_pDS->InquiryList) m_pDS->InquiryList = list;
}

void KPSnapImpl::getInquiryList(std::vector<QDSCSIInquiry>& list) const {
    // If the caller passes the record's own list, it is left as is rather than assigned to itself.
    const InquiryList& own = readable(m_pDS).InquiryList;
    if (&list != &own) list = own;
}

std::vector<QDSCSIInquiry>::iterator KPSnapImpl::inquiryListBegin() {
    // With no record, begin and end come from the same empty static list, so loops over the range
    // do nothing.
    return m_pDS != nullptr ? m_pDS->InquiryList.begin() : noInquiries().begin();
}
std::vector<QDSCSIInquiry>::iterator KPSnapImpl::inquiryListEnd() {
    return m_pDS != nullptr ? m_pDS->InquiryList.end() : noInquiries().end();
}
std::vector<QDSCSIInquiry>::const_iterator KPSnapImpl::inquiryListBegin() const {
    // The const cursors go through readable instead of the static empty list.
    return readable(m_pDS).InquiryList.begin();
}
std::vector<QDSCSIInquiry>::const_iterator KPSnapImpl::inquiryListEnd() const {
    return readable(m_pDS).InquiryList.end();
}

void KPSnapImpl::dump(std::string& text, bool nested) const { dumpRecord(readable(m_pDS), text, nested); }

// Goes through triple::logDump with the label "SnapInfo".
void KPSnapImpl::dump(bool on) const { snapmodel::triple::logDump(*this, on, "SnapInfo"); }

// ---------------------------------------------------------------- facade

KPSnapInfo::KPSnapInfo() : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(true, 0); }

// The facade starts with a null impl pair before initLogicFrom takes from other.
KPSnapInfo::KPSnapInfo(const KPSnapInfo& other) : m_pImpl(nullptr), m_pImplAlias(nullptr) { init(other, true, 0); }

KPSnapInfo& KPSnapInfo::operator=(const KPSnapInfo& other) {
    copy(other, 0);
    return *this;
}

KPSnapInfo::~KPSnapInfo() { release(); }

SNAPMODEL_FACADE_MOVES(KPSnapInfo, KPSnapImpl)

void KPSnapInfo::init(bool allocate, int unused) {
    snapmodel::triple::initLogic(m_pImpl, m_pImplAlias, allocate, unused);
}

void KPSnapInfo::init(const KPSnapInfo& other, bool allocate, int unused) {
    if (&other == this) return;
    snapmodel::triple::initLogicFrom(m_pImpl, m_pImplAlias, other.m_pImpl, allocate, unused);
}

void KPSnapInfo::release() { snapmodel::triple::releaseOwned(m_pImpl, m_pImplAlias); }

void KPSnapInfo::copy(const KPSnapInfo& other, int unused) {
    snapmodel::triple::copyLogic(m_pImpl, other.m_pImpl, unused);
}

// Reset passes allocate as false, where the default constructor passes true.
void KPSnapInfo::reset(int) { init(false, 0); }

#define KP_SNAP_INFO_FIELD(T, N) SNAPMODEL_FACADE_FIELD(KPSnapInfo, T, N)
KP_SNAP_FIELDS(KP_SNAP_INFO_FIELD)
#undef KP_SNAP_INFO_FIELD
SNAPMODEL_FACADE_STATUS(KPSnapInfo)

void KPSnapInfo::setRetryCount(const unsigned long& value) { setReplicationStatus(value); }
// RetryCount has no storage of its own, since both calls use ReplicationStatus. Setting either one
// changes the other. This is distinct from SnapReplicationStatus, which is an extended field.
const unsigned long& KPSnapInfo::getRetryCount() const { return getReplicationStatus(); }

// In each forward, the second argument is the getter's return type and the fourth the setter's
// parameter type. This is why SnapDevStatus lists const int& and int, matching its impl accessors.
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, std::string, BackendArrayName, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, int, ArrayVolumeId, const int&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, int, LunId, const int&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, unsigned long, UsedSpaceBytes, const unsigned long&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, int, MountSnapId, const int&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, unsigned long, SnapReplicationStatus, const unsigned long&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, int, OriginalArrayNum, const int&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, std::string, Array, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, std::string, Lun, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, std::string, Volume, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, std::string, Vendor, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, std::string, Product, const std::string&)
SNAPMODEL_FACADE_FORWARD(KPSnapInfo, std::string, DevId, const std::string&)
SNAPMODEL_FACADE_RESERVE_FIELDS(KPSnapInfo)

SNAPMODEL_FACADE_FORWARD(KPSnapInfo, const int&, SnapDevStatus, int)

void KPSnapInfo::newInquiry(const unsigned char& pageCode) {
    // With no impl, the inquiry writers do nothing and getResponse returns null.
    if (m_pImpl != nullptr) m_pImpl->newInquiry(pageCode);
}
void KPSnapInfo::setInquiry(const unsigned char& pageCode, const unsigned char* data, unsigned int length) {
    if (m_pImpl != nullptr) m_pImpl->setInquiry(pageCode, data, length);
}
unsigned char* KPSnapInfo::getResponse(const unsigned char& pageCode) {
    return m_pImpl != nullptr ? m_pImpl->getResponse(pageCode) : nullptr;
}
void KPSnapInfo::setInquiryList(const std::vector<QDSCSIInquiry>& list) {
    if (m_pImpl != nullptr) m_pImpl->setInquiryList(list);
}
void KPSnapInfo::getInquiryList(std::vector<QDSCSIInquiry>& list) const { readable(m_pImpl).getInquiryList(list); }
std::vector<QDSCSIInquiry>::iterator KPSnapInfo::inquiryListBegin() {
    // Without an impl, the non-const cursors share the static empty list, so begin equals end.
    return m_pImpl != nullptr ? m_pImpl->inquiryListBegin() : noInquiries().begin();
}
std::vector<QDSCSIInquiry>::iterator KPSnapInfo::inquiryListEnd() {
    return m_pImpl != nullptr ? m_pImpl->inquiryListEnd() : noInquiries().end();
}
std::vector<QDSCSIInquiry>::const_iterator KPSnapInfo::inquiryListBegin() const {
    // The const cursors go through readable rather than checking the impl pointer.
    return readable(m_pImpl).inquiryListBegin();
}
std::vector<QDSCSIInquiry>::const_iterator KPSnapInfo::inquiryListEnd() const {
    return readable(m_pImpl).inquiryListEnd();
}

// Both dump forms are passed through to the impl unchanged.
void KPSnapInfo::dump(std::string& text, bool nested) const { readable(m_pImpl).dump(text, nested); }

void KPSnapInfo::dump(bool on) const { readable(m_pImpl).dump(on); }
