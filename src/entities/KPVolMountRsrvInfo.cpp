/*
 * Holds one volume mount reservation record: four plain fields plus an extended-field set that
 * carries the reserve values. Construction, assignment and reset all go through init or copy, so
 * every member is set on each path. The reserve accessors read and write entries of ExtendedFields
 * by fixed keys rather than members of their own. dump turns the record into text, and dump(bool)
 * hands the whole object to the shared logging helper.
 */
#include "snapmodel/entities/KPVolMountRsrvInfo.h"

#include "core/DumpWriter.h"
#include "core/EntityTriple.h"

KPVolMountRsrvInfo::KPVolMountRsrvInfo() { init(0); }

KPVolMountRsrvInfo::KPVolMountRsrvInfo(const KPVolMountRsrvInfo& other) { copy(other, 0); }

KPVolMountRsrvInfo& KPVolMountRsrvInfo::operator=(const KPVolMountRsrvInfo& other) {
    copy(other, 0);
    return *this;
}

KPVolMountRsrvInfo::~KPVolMountRsrvInfo() = default;

// Zeroes every plain field and clears the extended fields; the constructor and reset both rely on
// it, so a new field needs a line here to start out set.
void KPVolMountRsrvInfo::init(int unused) {
    VolumeId = 0;
    MountVolumeId = 0;
    MountJobId = 0;
    ExpiryIntervalTime = 0;
    ExtendedFields.init(unused);
}

// The class owns nothing beyond its members, so there is nothing to free.
void KPVolMountRsrvInfo::release() {}

// Copies field by field, including the whole extended-field set; copying onto itself returns at
// once.
void KPVolMountRsrvInfo::copy(const KPVolMountRsrvInfo& other, int) {
    if (&other == this) return;
    VolumeId = other.VolumeId;
    MountVolumeId = other.MountVolumeId;
    MountJobId = other.MountJobId;
    ExpiryIntervalTime = other.ExpiryIntervalTime;
    ExtendedFields = other.ExtendedFields;
}

void KPVolMountRsrvInfo::reset(int) { init(0); }

void KPVolMountRsrvInfo::setVolumeId(const int& v) { VolumeId = v; }
// Returns a reference to the member, so it stays valid only while this object lives and shows
// later changes to it.
const int& KPVolMountRsrvInfo::getVolumeId() const { return VolumeId; }
void KPVolMountRsrvInfo::setMountVolumeId(const int& v) { MountVolumeId = v; }
const int& KPVolMountRsrvInfo::getMountVolumeId() const { return MountVolumeId; }
void KPVolMountRsrvInfo::setMountJobId(const long& v) { MountJobId = v; }
const long& KPVolMountRsrvInfo::getMountJobId() const { return MountJobId; }
void KPVolMountRsrvInfo::setExpiryIntervalTime(const unsigned int& v) { ExpiryIntervalTime = v; }
const unsigned int& KPVolMountRsrvInfo::getExpiryIntervalTime() const { return ExpiryIntervalTime; }

using snapmodel::triple::readInt32;
using snapmodel::triple::readString;

// The reserve values have no members of their own: each set/get pair stores its value in
// ExtendedFields under its own key, so they are copied, reset and dumped together with that set.
void KPVolMountRsrvInfo::setReserveField1(int v) {
    ExtendedFields.setExtendedFieldInt32(snapmodel::extfields::kReserveField1, v);
}
int KPVolMountRsrvInfo::getReserveField1() const {
    return readInt32(ExtendedFields, snapmodel::extfields::kReserveField1);
}
void KPVolMountRsrvInfo::setReserveField2(int v) {
    ExtendedFields.setExtendedFieldInt32(snapmodel::extfields::kReserveField2, v);
}
int KPVolMountRsrvInfo::getReserveField2() const {
    return readInt32(ExtendedFields, snapmodel::extfields::kReserveField2);
}
void KPVolMountRsrvInfo::setReserveField3(int v) {
    ExtendedFields.setExtendedFieldInt32(snapmodel::extfields::kReserveField3, v);
}
int KPVolMountRsrvInfo::getReserveField3() const {
    return readInt32(ExtendedFields, snapmodel::extfields::kReserveField3);
}
void KPVolMountRsrvInfo::setReserveField4(int v) {
    ExtendedFields.setExtendedFieldInt32(snapmodel::extfields::kReserveField4, v);
}
int KPVolMountRsrvInfo::getReserveField4() const {
    return readInt32(ExtendedFields, snapmodel::extfields::kReserveField4);
}
void KPVolMountRsrvInfo::setReserveFieldStr(const std::string& v) {
    ExtendedFields.setExtendedFieldString(snapmodel::extfields::kReserveFieldStr, v);
}
std::string KPVolMountRsrvInfo::getReserveFieldStr() const {
    return readString(ExtendedFields, snapmodel::extfields::kReserveFieldStr);
}

// Builds one header line of the four plain fields, then the extended fields dumped as nested text;
// when nested is false a final newline ends the block, and the result replaces any earlier
// contents of text.
void KPVolMountRsrvInfo::dump(std::string& text, bool nested) const {
    snapmodel::dump::Writer w;
    w.text("VolMountRsrv >>> ")
        .field("VolumeId", VolumeId)
        .field("MountVolumeId", MountVolumeId)
        .field("MountJobId", MountJobId)
        .field("ExpiryIntervalTime", ExpiryIntervalTime)
        .text("\n");
    std::string part;
    ExtendedFields.dump(part, true);
    w.text(part);
    if (!nested) w.text("\n");
    text = w.str();
}

void KPVolMountRsrvInfo::dump(bool on) const {
    snapmodel::triple::logDump(*this, on, "VolMountRsrvInfo");
}
