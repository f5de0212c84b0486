/*
 * Pairs two plain value records, one for an HPX snapshot and one for an HPX volume, with handle
 * classes that each own one heap copy of their record through a raw pointer. Every handle getter
 * and setter goes through record(), which recreates a default record when release() or a move has
 * left the pointer null, so no order of calls leads to a null read. Copying a handle copies the
 * record's contents into the handle's own record, while moving hands the pointer over. A volume
 * record holds its snapshots as a vector of snapshot handles, so copying a volume duplicates every
 * snapshot record too.
 */
#include "snapmodel/sm/container/SMHPXInfo.h"

#include <utility>

namespace {

// The three id fields of the volume view are 64 bits wide behind 32-bit
// accessors.
int low32(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

// A view's record, created in its default state when the view holds none
// (after release), so that no accessor reads through a null record.
template <class DS>
DS& ensure(DS*& record) {
    // The record is allocated lazily and stays owned by the handle whose pointer was passed in.
    if (record == nullptr) record = new DS();
    return *record;
}

template <class DS>
void destroy(DS*& record) {
    // Deleting a null record does nothing, so release() followed by the destructor frees once;
    // nulling the pointer lets ensure() rebuild a record later.
    delete record;
    record = nullptr;
}

// Copies the other view's record into this view's own one; a released other
// reads as a view in its default state.
template <class DS>
void copyRecord(DS*& record, const DS* other) {
    // The record is created before the self check, so copying a released handle onto itself still
    // leaves it holding a default record.
    DS& mine = ensure(record);
    // Same record means self-assignment, so there is nothing to copy.
    if (&mine == other) return;
    if (other != nullptr)
        mine.copy(*other);
    else
        mine.init();
}

}  // namespace

// ---------------------------------------------------------------- KPHPXSnapDS

KPHPXSnapDS::KPHPXSnapDS() { init(); }
// No init() first: copy() assigns all six fields, so SnapId takes its value from other.
KPHPXSnapDS::KPHPXSnapDS(const KPHPXSnapDS& other) { copy(other); }
KPHPXSnapDS& KPHPXSnapDS::operator=(const KPHPXSnapDS& other) {
    copy(other);
    return *this;
}
KPHPXSnapDS::~KPHPXSnapDS() = default;

void KPHPXSnapDS::init() {
    SourceIdentifier.clear();
    SnapSourceDevice.clear();
    SnapDevice.clear();
    TargetIdentifier.clear();
    SnapId = 0;
    UniqueIdentifier.clear();
}

void KPHPXSnapDS::copy(const KPHPXSnapDS& other) {
    // Guards self-assignment through operator=.
    if (this == &other) return;
    SourceIdentifier = other.SourceIdentifier;
    SnapSourceDevice = other.SnapSourceDevice;
    SnapDevice = other.SnapDevice;
    TargetIdentifier = other.TargetIdentifier;
    UniqueIdentifier = other.UniqueIdentifier;
    SnapId = other.SnapId;
}

// -------------------------------------------------------------- SMHPXSnapInfo

SMHPXSnapInfo::SMHPXSnapInfo() : m_pKPHPXSnapDS(nullptr) { init(); }
// init() allocates the default record that copy() then fills in place.
SMHPXSnapInfo::SMHPXSnapInfo(const SMHPXSnapInfo& other) : m_pKPHPXSnapDS(nullptr) {
    init();
    copy(other);
}
// Leaves other with a null record; its destructor then deletes nothing, and any later accessor on
// it starts from a default record.
SMHPXSnapInfo::SMHPXSnapInfo(SMHPXSnapInfo&& other) noexcept : m_pKPHPXSnapDS(other.m_pKPHPXSnapDS) {
    other.m_pKPHPXSnapDS = nullptr;
}
SMHPXSnapInfo& SMHPXSnapInfo::operator=(const SMHPXSnapInfo& other) {
    copy(other);
    return *this;
}
SMHPXSnapInfo& SMHPXSnapInfo::operator=(SMHPXSnapInfo&& other) noexcept {
    // other receives this handle's previous record and frees it when it is destroyed or released.
    std::swap(m_pKPHPXSnapDS, other.m_pKPHPXSnapDS);
    return *this;
}
SMHPXSnapInfo::~SMHPXSnapInfo() { release(); }

void SMHPXSnapInfo::init() {
    // Any record already held is freed and replaced by a fresh default one, so init() also resets
    // a handle.
    destroy(m_pKPHPXSnapDS);
    m_pKPHPXSnapDS = new KPHPXSnapDS();
}
// After release the handle holds nothing until the next accessor or copy recreates a default
// record.
void SMHPXSnapInfo::release() { destroy(m_pKPHPXSnapDS); }
void SMHPXSnapInfo::copy(const SMHPXSnapInfo& other) { copyRecord(m_pKPHPXSnapDS, other.m_pKPHPXSnapDS); }
KPHPXSnapDS& SMHPXSnapInfo::record() { return ensure(m_pKPHPXSnapDS); }

std::string SMHPXSnapInfo::GetSourceIdentifier() { return record().SourceIdentifier; }
void SMHPXSnapInfo::SetSourceIdentifier(const std::string& value) { record().SourceIdentifier = value; }
std::string SMHPXSnapInfo::GetSnapSourceDevice() { return record().SnapSourceDevice; }
void SMHPXSnapInfo::SetSnapSourceDevice(const std::string& value) { record().SnapSourceDevice = value; }
std::string SMHPXSnapInfo::GetSnapDevice() { return record().SnapDevice; }
void SMHPXSnapInfo::SetSnapDevice(const std::string& value) { record().SnapDevice = value; }
std::string SMHPXSnapInfo::GetTargetIdentifier() { return record().TargetIdentifier; }
void SMHPXSnapInfo::SetTargetIdentifier(const std::string& value) { record().TargetIdentifier = value; }
std::string SMHPXSnapInfo::GetUniqueIdentifier() { return record().UniqueIdentifier; }
void SMHPXSnapInfo::SetUniqueIdentifier(const std::string& value) { record().UniqueIdentifier = value; }
int SMHPXSnapInfo::GetSnapId() { return record().SnapId; }
void SMHPXSnapInfo::SetSnapId(const int& value) { record().SnapId = value; }

// -------------------------------------------------------------- KPHPXVolumeDS

KPHPXVolumeDS::KPHPXVolumeDS() { init(); }
// init() gives every field a value first; copy() then overwrites all sixteen.
KPHPXVolumeDS::KPHPXVolumeDS(const KPHPXVolumeDS& other) {
    init();
    copy(other);
}
KPHPXVolumeDS& KPHPXVolumeDS::operator=(const KPHPXVolumeDS& other) {
    copy(other);
    return *this;
}
KPHPXVolumeDS::~KPHPXVolumeDS() = default;

void KPHPXVolumeDS::init() {
    GroupId = 0;
    Guid.clear();
    Name.clear();
    SnapUniqueIdentifier.clear();
    ArchiveFileId = 0;
    JobId = 0;
    HPXDatastoreType = 0;
    SnapInfo.clear();
    MountVolumeId = 0;
    VornelId = 0;
    CopyId = 0;
    MountedArchvieFileId = 0;
    IntReserve1 = 0;
    IntReserve2 = 0;
    StrReserve1.clear();
    StrReserve2.clear();
}

void KPHPXVolumeDS::copy(const KPHPXVolumeDS& other) {
    // copy() and init() cover the same sixteen fields, so a field added to the record belongs in
    // both.
    if (this == &other) return;
    GroupId = other.GroupId;
    Guid = other.Guid;
    Name = other.Name;
    SnapUniqueIdentifier = other.SnapUniqueIdentifier;
    ArchiveFileId = other.ArchiveFileId;
    JobId = other.JobId;
    HPXDatastoreType = other.HPXDatastoreType;
    SnapInfo = other.SnapInfo;  // each element through its own copy: a record of its own
    IntReserve1 = other.IntReserve1;
    IntReserve2 = other.IntReserve2;
    StrReserve1 = other.StrReserve1;
    StrReserve2 = other.StrReserve2;
    MountVolumeId = other.MountVolumeId;
    VornelId = other.VornelId;
    CopyId = other.CopyId;
    MountedArchvieFileId = other.MountedArchvieFileId;
}

// ------------------------------------------------------------ SMHPXVolumeInfo

SMHPXVolumeInfo::SMHPXVolumeInfo() : m_pKPHPXVolumeDS(nullptr) { init(); }
SMHPXVolumeInfo::SMHPXVolumeInfo(const SMHPXVolumeInfo& other) : m_pKPHPXVolumeDS(nullptr) {
    init();
    copy(other);
}
SMHPXVolumeInfo::SMHPXVolumeInfo(SMHPXVolumeInfo&& other) noexcept : m_pKPHPXVolumeDS(other.m_pKPHPXVolumeDS) {
    other.m_pKPHPXVolumeDS = nullptr;
}
SMHPXVolumeInfo& SMHPXVolumeInfo::operator=(const SMHPXVolumeInfo& other) {
    copy(other);
    return *this;
}
SMHPXVolumeInfo& SMHPXVolumeInfo::operator=(SMHPXVolumeInfo&& other) noexcept {
    std::swap(m_pKPHPXVolumeDS, other.m_pKPHPXVolumeDS);
    return *this;
}
// Destroying the volume record destroys its snapshot handles, each of which frees its own record.
SMHPXVolumeInfo::~SMHPXVolumeInfo() { release(); }

void SMHPXVolumeInfo::init() {
    destroy(m_pKPHPXVolumeDS);
    m_pKPHPXVolumeDS = new KPHPXVolumeDS();
}
void SMHPXVolumeInfo::release() { destroy(m_pKPHPXVolumeDS); }
void SMHPXVolumeInfo::copy(const SMHPXVolumeInfo& other) { copyRecord(m_pKPHPXVolumeDS, other.m_pKPHPXVolumeDS); }
KPHPXVolumeDS& SMHPXVolumeInfo::record() { return ensure(m_pKPHPXVolumeDS); }

int SMHPXVolumeInfo::GetGroupId() { return record().GroupId; }
void SMHPXVolumeInfo::SetGroupId(const int& value) { record().GroupId = value; }
std::string SMHPXVolumeInfo::GetGuid() { return record().Guid; }
void SMHPXVolumeInfo::SetGuid(const std::string& value) { record().Guid = value; }
std::string SMHPXVolumeInfo::GetName() { return record().Name; }
void SMHPXVolumeInfo::SetName(const std::string& value) { record().Name = value; }
std::string SMHPXVolumeInfo::GetSnapUniqueIdentifier() { return record().SnapUniqueIdentifier; }
void SMHPXVolumeInfo::SetSnapUniqueIdentifier(const std::string& value) { record().SnapUniqueIdentifier = value; }
// Only the low 32 bits come back: an ArchiveFileId of 4294967301 (2^32 + 5) reads as 5.
int SMHPXVolumeInfo::GetArchiveFileId() { return low32(record().ArchiveFileId); }
// The int is widened to 64 bits, so any value set here reads back unchanged.
void SMHPXVolumeInfo::SetArchiveFileId(const int& value) { record().ArchiveFileId = value; }
int SMHPXVolumeInfo::GetJobId() { return low32(record().JobId); }
void SMHPXVolumeInfo::SetJobId(const int& value) { record().JobId = value; }
// The datastore type is read and written at its full 64-bit width, unlike the three ids read
// through low32.
std::int64_t SMHPXVolumeInfo::GetHPXDatastoreType() { return record().HPXDatastoreType; }
void SMHPXVolumeInfo::SetHPXDatastoreType(const std::int64_t& value) { record().HPXDatastoreType = value; }
// The reference points into the current record; release(), init(), destruction or a move
// assignment take that record away from this handle, leaving the reference on freed or foreign
// storage.
std::vector<SMHPXSnapInfo>& SMHPXVolumeInfo::GetSnapInfo() { return record().SnapInfo; }
void SMHPXVolumeInfo::SetSnapInfo(const std::vector<SMHPXSnapInfo>& value) {
    KPHPXVolumeDS& r = record();
    // Passing the vector returned by GetSnapInfo leaves it untouched instead of copying it onto
    // itself.
    if (&r.SnapInfo != &value) r.SnapInfo = value;
}
int SMHPXVolumeInfo::GetMountVolumeId() { return record().MountVolumeId; }
void SMHPXVolumeInfo::SetMountVolumeId(const int& value) { record().MountVolumeId = value; }
int SMHPXVolumeInfo::GetVornelId() { return record().VornelId; }
void SMHPXVolumeInfo::SetVornelId(const int& value) { record().VornelId = value; }
int SMHPXVolumeInfo::GetCopyId() { return record().CopyId; }
void SMHPXVolumeInfo::SetCopyId(const int& value) { record().CopyId = value; }
// Read through the same low-32-bit truncation as the archive-file and job ids.
int SMHPXVolumeInfo::GetMountedArchvieFileId() { return low32(record().MountedArchvieFileId); }
void SMHPXVolumeInfo::SetMountedArchvieFileId(const int& value) { record().MountedArchvieFileId = value; }
int SMHPXVolumeInfo::GetIntReserve1() { return record().IntReserve1; }
void SMHPXVolumeInfo::SetIntReserve1(const int& value) { record().IntReserve1 = value; }
int SMHPXVolumeInfo::GetIntReserve2() { return record().IntReserve2; }
void SMHPXVolumeInfo::SetIntReserve2(const int& value) { record().IntReserve2 = value; }
std::string SMHPXVolumeInfo::GetStrReserve1() { return record().StrReserve1; }
void SMHPXVolumeInfo::SetStrReserve1(const std::string& value) { record().StrReserve1 = value; }
std::string SMHPXVolumeInfo::GetStrReserve2() { return record().StrReserve2; }
void SMHPXVolumeInfo::SetStrReserve2(const std::string& value) { record().StrReserve2 = value; }
