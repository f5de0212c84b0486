/*
 * Converts the storage-hierarchy records (mount, LUN, array volume, storage pool, array and array
 * family) between in-memory objects and their XDR wire structs. Reading goes through operator=
 * from the wire type, which the wire constructor reuses: init clears the object, scalars and texts
 * are copied, nested lists go through readList, and readStatusAndReserve takes the status trio and
 * reserve block. Writing goes through fillXDRStruct, which resets the wire struct, then copies
 * lists, scalars, the trio and the reserve, returning -1 at the first failed copy and 0 otherwise.
 * Texts and lists written into a wire struct are the ones MMMsgSProvWrapper::freeXDRStruct
 * releases.
 */
#include "snapmodel/sprov/SProvArrays.h"

#include "sprov/SProvSupport.h"

using snapmodel::sprov::applyErrorString;
using snapmodel::sprov::copyStatusAndReserve;
using snapmodel::sprov::fillList;
using snapmodel::sprov::fillStatus;
using snapmodel::sprov::fillStatusAndReserve;
using snapmodel::sprov::readList;
using snapmodel::sprov::readStatusAndReserve;
using snapmodel::sprov::resetStatus;
using snapmodel::sprov::resetWire;
using snapmodel::wire::readString;

// ---------------------------------------------------------------------------
// SProvMountLUNInfo

SProvMountLUNInfo::SProvMountLUNInfo() = default;
SProvMountLUNInfo::SProvMountLUNInfo(const SProvMountLUNInfo& other) = default;
// Delegates to the wire assignment below, so construction and reassignment from the wire read
// fields the same way.
SProvMountLUNInfo::SProvMountLUNInfo(const MM_SProvMountLUNInfo& wire) { *this = wire; }
SProvMountLUNInfo& SProvMountLUNInfo::operator=(const SProvMountLUNInfo& other) = default;
SProvMountLUNInfo::~SProvMountLUNInfo() = default;

// init runs first so that any member the reads below leave unset holds zero or empty instead of
// the object's previous value.
SProvMountLUNInfo& SProvMountLUNInfo::operator=(const MM_SProvMountLUNInfo& wire) {
    init();
    Number1 = wire.Number1;
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Text = readString(wire.Text);
    Number4 = wire.Number4;
    Number5 = wire.Number5;
    Number6 = wire.Number6;
    Number7 = wire.Number7;
    readStatusAndReserve(*this, wire);
    return *this;
}

// Zeroes the seven numbers, empties the text and clears the status trio through
// resetStatusAndError; it is the first step of the wire assignment.
void SProvMountLUNInfo::init() {
    Number1 = 0;
    Number2 = 0;
    Number3 = 0;
    Text.clear();
    Number4 = 0;
    Number5 = 0;
    Number6 = 0;
    Number7 = 0;
    resetStatusAndError();
}

// The wire struct is reset before any field is written; if copying Text fails the method returns
// -1 at once, so Number4 to Number7 and the trio stay as the reset left them.
int SProvMountLUNInfo::fillXDRStruct(MM_SProvMountLUNInfo& wire) const {
    resetWire(wire);
    wire.Number1 = Number1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    if (cpStr(wire.Text, Text) != 0) return -1;
    wire.Number4 = Number4;
    wire.Number5 = Number5;
    wire.Number6 = Number6;
    wire.Number7 = Number7;
    return fillStatusAndReserve(*this, wire);
}

// Every record here clears its trio through the shared resetStatus, so the cleared state is the
// same for all of them.
void SProvMountLUNInfo::resetStatusAndError() { resetStatus(*this); }

// The text is taken by value and handed to applyErrorString together with this method's qualified
// name.
void SProvMountLUNInfo::setErrorString(std::string text) {
    applyErrorString(ErrorString, text, "SProvMountLUNInfo::setErrorString");
}

// ---------------------------------------------------------------------------
// SProvLUNInfo

SProvLUNInfo::SProvLUNInfo() = default;
SProvLUNInfo::SProvLUNInfo(const SProvLUNInfo& other) = default;
SProvLUNInfo::SProvLUNInfo(const MM_SProvLUNInfo& wire) { *this = wire; }
SProvLUNInfo& SProvLUNInfo::operator=(const SProvLUNInfo& other) = default;
SProvLUNInfo::~SProvLUNInfo() = default;

// MountLUN is read through SProvMountLUNInfo's wire assignment, so the nested block gets its own
// init and text copy.
SProvLUNInfo& SProvLUNInfo::operator=(const MM_SProvLUNInfo& wire) {
    init();
    LUNId = wire.LUNId;
    Number1 = wire.Number1;
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Number4 = wire.Number4;
    Number5 = wire.Number5;
    Number6 = wire.Number6;
    Number7 = wire.Number7;
    Number8 = wire.Number8;
    MountLUN = wire.MountLUN;
    readStatusAndReserve(*this, wire);
    return *this;
}

void SProvLUNInfo::init() {
    LUNId = 0;
    Number1 = 0;
    Number2 = 0;
    Number3 = 0;
    Number4 = 0;
    Number5 = 0;
    Number6 = 0;
    Number7 = 0;
    Number8 = 0;
    resetStatusAndError();
}

// All nine numbers are written first; -1 then comes from the first of three failing steps, in
// order the trio, the mount block and the reserve.
int SProvLUNInfo::fillXDRStruct(MM_SProvLUNInfo& wire) const {
    resetWire(wire);
    wire.LUNId = LUNId;
    wire.Number1 = Number1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    wire.Number4 = Number4;
    wire.Number5 = Number5;
    wire.Number6 = Number6;
    wire.Number7 = Number7;
    wire.Number8 = Number8;
    // fillStatus writes only the trio and not the reserve, which is why Reserve is filled by its
    // own call at the end.
    if (fillStatus(*this, wire) != 0) return -1;
    // The mount block comes between the trio and the reserve block; one that
    // lost a text is reported like any other failure.
    if (MountLUN.fillXDRStruct(wire.MountLUN) != 0) return -1;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}

void SProvLUNInfo::resetStatusAndError() { resetStatus(*this); }

void SProvLUNInfo::setErrorString(std::string text) {
    applyErrorString(ErrorString, text, "SProvLUNInfo::setErrorString");
}

// ---------------------------------------------------------------------------
// SProvArrayVolumeInfo

SProvArrayVolumeInfo::SProvArrayVolumeInfo() = default;

// The cursors start unset and the copy assignment takes every other member,
// so the members to copy are listed once.
SProvArrayVolumeInfo::SProvArrayVolumeInfo(const SProvArrayVolumeInfo& other) { *this = other; }

SProvArrayVolumeInfo::SProvArrayVolumeInfo(const MM_SProvArrayVolumeInfo& wire) { *this = wire; }
SProvArrayVolumeInfo::~SProvArrayVolumeInfo() = default;

// The self-check matters because init clears LUNList before it is copied: with a = a, the list
// would be emptied and then copied from itself, leaving it empty.
SProvArrayVolumeInfo& SProvArrayVolumeInfo::operator=(const SProvArrayVolumeInfo& other) {
    if (this == &other) return *this;
    init();
    LUNList = other.LUNList;
    Number1 = other.Number1;
    Number2 = other.Number2;
    Number3 = other.Number3;
    Number4 = other.Number4;
    Number5 = other.Number5;
    copyStatusAndReserve(*this, other);
    return *this;
}

SProvArrayVolumeInfo& SProvArrayVolumeInfo::operator=(const MM_SProvArrayVolumeInfo& wire) {
    init();
    // The list is rebuilt from the wire count and array through readList after init has emptied
    // it.
    readList(LUNList, wire.LUNListCount, wire.LUNList);
    Number1 = wire.Number1;
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Number4 = wire.Number4;
    Number5 = wire.Number5;
    readStatusAndReserve(*this, wire);
    return *this;
}

void SProvArrayVolumeInfo::init() {
    LUNList.clear();
    Number1 = 0;
    Number2 = 0;
    Number3 = 0;
    Number4 = 0;
    Number5 = 0;
    resetStatusAndError();
}

// The list goes first: if any LUN fails to fill, -1 is returned before a single number or the trio
// is written.
int SProvArrayVolumeInfo::fillXDRStruct(MM_SProvArrayVolumeInfo& wire) const {
    resetWire(wire);
    if (fillList(LUNList, wire.LUNListCount, wire.LUNList) != 0) return -1;
    wire.Number1 = Number1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    wire.Number4 = Number4;
    wire.Number5 = Number5;
    return fillStatusAndReserve(*this, wire);
}

void SProvArrayVolumeInfo::resetStatusAndError() { resetStatus(*this); }

void SProvArrayVolumeInfo::setErrorString(std::string text) {
    applyErrorString(ErrorString, text, "SProvArrayVolumeInfo::setErrorString");
}

// ---------------------------------------------------------------------------
// SProvStoragePoolInfo

SProvStoragePoolInfo::SProvStoragePoolInfo() = default;

// The cursors start unset and the copy assignment takes every other member,
// so the members to copy are listed once.
SProvStoragePoolInfo::SProvStoragePoolInfo(const SProvStoragePoolInfo& other) { *this = other; }

SProvStoragePoolInfo::SProvStoragePoolInfo(const MM_SProvStoragePoolInfo& wire) { *this = wire; }
SProvStoragePoolInfo::~SProvStoragePoolInfo() = default;

// Same self-assignment guard as the volume record: init would empty ArrayVolumeList before it is
// read back from other.
SProvStoragePoolInfo& SProvStoragePoolInfo::operator=(const SProvStoragePoolInfo& other) {
    if (this == &other) return *this;
    init();
    ArrayVolumeList = other.ArrayVolumeList;
    Number1 = other.Number1;
    Number2 = other.Number2;
    Number3 = other.Number3;
    Number4 = other.Number4;
    copyStatusAndReserve(*this, other);
    return *this;
}

SProvStoragePoolInfo& SProvStoragePoolInfo::operator=(const MM_SProvStoragePoolInfo& wire) {
    init();
    readList(ArrayVolumeList, wire.ArrayVolumeListCount, wire.ArrayVolumeList);
    Number1 = wire.Number1;
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Number4 = wire.Number4;
    readStatusAndReserve(*this, wire);
    return *this;
}

void SProvStoragePoolInfo::init() {
    ArrayVolumeList.clear();
    Number1 = 0;
    Number2 = 0;
    Number3 = 0;
    Number4 = 0;
    resetStatusAndError();
}

// Mirrors the volume fill: list first, then four numbers, then trio and reserve through
// fillStatusAndReserve.
int SProvStoragePoolInfo::fillXDRStruct(MM_SProvStoragePoolInfo& wire) const {
    resetWire(wire);
    if (fillList(ArrayVolumeList, wire.ArrayVolumeListCount, wire.ArrayVolumeList) != 0) return -1;
    wire.Number1 = Number1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    wire.Number4 = Number4;
    return fillStatusAndReserve(*this, wire);
}

void SProvStoragePoolInfo::resetStatusAndError() { resetStatus(*this); }

void SProvStoragePoolInfo::setErrorString(std::string text) {
    applyErrorString(ErrorString, text, "SProvStoragePoolInfo::setErrorString");
}

// ---------------------------------------------------------------------------
// SProvArrayInfo

SProvArrayInfo::SProvArrayInfo() = default;

// The cursors start unset and the copy assignment takes every other member,
// so the members to copy are listed once.
SProvArrayInfo::SProvArrayInfo(const SProvArrayInfo& other) { *this = other; }

SProvArrayInfo::SProvArrayInfo(const MM_SProvArrayInfo& wire) { *this = wire; }
SProvArrayInfo::~SProvArrayInfo() = default;

SProvArrayInfo& SProvArrayInfo::operator=(const SProvArrayInfo& other) {
    if (this == &other) return *this;
    init();
    StoragePoolList = other.StoragePoolList;
    Number1 = other.Number1;
    Number2 = other.Number2;
    Number3 = other.Number3;
    copyStatusAndReserve(*this, other);
    return *this;
}

SProvArrayInfo& SProvArrayInfo::operator=(const MM_SProvArrayInfo& wire) {
    init();
    readList(StoragePoolList, wire.StoragePoolListCount, wire.StoragePoolList);
    // The slot at byte 4 carries nothing for the records and is not read.
    Number1 = wire.Number1;
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    readStatusAndReserve(*this, wire);
    return *this;
}

void SProvArrayInfo::init() {
    StoragePoolList.clear();
    Number1 = 0;
    Number2 = 0;
    Number3 = 0;
    resetStatusAndError();
}

int SProvArrayInfo::fillXDRStruct(MM_SProvArrayInfo& wire) const {
    resetWire(wire);
    if (fillList(StoragePoolList, wire.StoragePoolListCount, wire.StoragePoolList) != 0) return -1;
    wire.Number1 = Number1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    return fillStatusAndReserve(*this, wire);
}

void SProvArrayInfo::resetStatusAndError() { resetStatus(*this); }

void SProvArrayInfo::setErrorString(std::string text) {
    applyErrorString(ErrorString, text, "SProvArrayInfo::setErrorString");
}

// ---------------------------------------------------------------------------
// SProvArrayFamilyInfo

SProvArrayFamilyInfo::SProvArrayFamilyInfo() = default;

// The cursors start unset and the copy assignment takes every other member,
// so the members to copy are listed once.
SProvArrayFamilyInfo::SProvArrayFamilyInfo(const SProvArrayFamilyInfo& other) { *this = other; }

SProvArrayFamilyInfo::SProvArrayFamilyInfo(const MM_SProvArrayFamilyInfo& wire) { *this = wire; }
SProvArrayFamilyInfo::~SProvArrayFamilyInfo() = default;

// The guard keeps init from emptying ArrayList, Text1 and Text2 before a self-copy reads them.
SProvArrayFamilyInfo& SProvArrayFamilyInfo::operator=(const SProvArrayFamilyInfo& other) {
    if (this == &other) return *this;
    init();
    ArrayList = other.ArrayList;
    Number1 = other.Number1;
    Text1 = other.Text1;
    Text2 = other.Text2;
    Number2 = other.Number2;
    Number3 = other.Number3;
    Number4 = other.Number4;
    copyStatusAndReserve(*this, other);
    return *this;
}

// The two texts are read before the trio here although the fill writes the error number between
// them; each field is copied on its own, so read order has no effect.
SProvArrayFamilyInfo& SProvArrayFamilyInfo::operator=(const MM_SProvArrayFamilyInfo& wire) {
    init();
    readList(ArrayList, wire.ArrayListCount, wire.ArrayList);
    Number1 = wire.Number1;
    Text1 = readString(wire.Text1);
    Text2 = readString(wire.Text2);
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Number4 = wire.Number4;
    readStatusAndReserve(*this, wire);
    return *this;
}

void SProvArrayFamilyInfo::init() {
    ArrayList.clear();
    Number1 = 0;
    Text1.clear();
    Text2.clear();
    Number2 = 0;
    Number3 = 0;
    Number4 = 0;
    resetStatusAndError();
}

// Once the list is filled, the four numbers, Status and ErrorCode are all set before any text copy
// can fail; failures are then checked as Text1, Text2, error text, reserve.
int SProvArrayFamilyInfo::fillXDRStruct(MM_SProvArrayFamilyInfo& wire) const {
    resetWire(wire);
    if (fillList(ArrayList, wire.ArrayListCount, wire.ArrayList) != 0) return -1;
    wire.Number1 = Number1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    wire.Number4 = Number4;
    // The family writes its two texts between the error number and the error
    // text, so it cannot use the trio helpers without changing that order.
    wire.Status = Status;
    wire.ErrorCode = ErrorCode;
    if (cpStr(wire.Text1, Text1) != 0) return -1;
    if (cpStr(wire.Text2, Text2) != 0) return -1;
    if (cpStr(wire.ErrorString, ErrorString) != 0) return -1;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}

void SProvArrayFamilyInfo::resetStatusAndError() { resetStatus(*this); }

void SProvArrayFamilyInfo::setErrorString(std::string text) {
    applyErrorString(ErrorString, text, "SProvArrayFamilyInfo::setErrorString");
}
