/*
 * Converts the host, user, group, client, criteria, protocol and end-point records between
 * in-memory objects and XDR wire structs. The host record carries six numbers plus the status trio
 * and reserve, read and written through the shared trio helpers; the others carry numbers, one
 * text and a reserve block, and the group adds two user lists. Each record is read by operator=
 * from its wire type after init, and written by fillXDRStruct, which resets the wire struct and
 * returns -1 on the first text, list or reserve copy that fails, 0 otherwise.
 */
#include "snapmodel/sprov/SProvHosts.h"

#include "sprov/SProvSupport.h"

using snapmodel::sprov::fillList;
using snapmodel::sprov::fillStatusAndReserve;
using snapmodel::sprov::readList;
using snapmodel::sprov::readStatusAndReserve;
using snapmodel::sprov::resetStatus;
using snapmodel::sprov::resetWire;
using snapmodel::wire::readString;

// ---------------------------------------------------------------------------
// SProvHostInfo

SProvHostInfo::SProvHostInfo() = default;
SProvHostInfo::SProvHostInfo(const SProvHostInfo& other) = default;
// Delegates to the wire assignment, so construction and reassignment read the same fields.
SProvHostInfo::SProvHostInfo(const MM_SProvHostInfo& wire) { *this = wire; }
SProvHostInfo& SProvHostInfo::operator=(const SProvHostInfo& other) = default;
SProvHostInfo::~SProvHostInfo() = default;

// The host owns no text of its own; its only text, the error string, comes in with the trio.
SProvHostInfo& SProvHostInfo::operator=(const MM_SProvHostInfo& wire) {
    init();
    Number1 = wire.Number1;
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Number4 = wire.Number4;
    Number5 = wire.Number5;
    Number6 = wire.Number6;
    readStatusAndReserve(*this, wire);
    return *this;
}

void SProvHostInfo::init() {
    Number1 = 0;
    Number2 = 0;
    Number3 = 0;
    Number4 = 0;
    Number5 = 0;
    Number6 = 0;
    resetStatusAndError();
}

// Can fail only inside fillStatusAndReserve, since every other field is a plain number.
int SProvHostInfo::fillXDRStruct(MM_SProvHostInfo& wire) const {
    resetWire(wire);
    wire.Number1 = Number1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    wire.Number4 = Number4;
    wire.Number5 = Number5;
    wire.Number6 = Number6;
    return fillStatusAndReserve(*this, wire);
}

void SProvHostInfo::resetStatusAndError() { resetStatus(*this); }

void SProvHostInfo::setErrorString(std::string text) {
    snapmodel::sprov::applyErrorString(ErrorString, text, "SProvHostInfo::setErrorString");
}

// ---------------------------------------------------------------------------
// SProvUserInfo

SProvUserInfo::SProvUserInfo() = default;
SProvUserInfo::SProvUserInfo(const SProvUserInfo& other) = default;
SProvUserInfo::SProvUserInfo(const MM_SProvUserInfo& wire) { *this = wire; }
SProvUserInfo& SProvUserInfo::operator=(const SProvUserInfo& other) = default;
SProvUserInfo::~SProvUserInfo() = default;

// Reserve goes through SProvReserve's wire assignment, which runs its own init first.
SProvUserInfo& SProvUserInfo::operator=(const MM_SProvUserInfo& wire) {
    init();
    Number1 = wire.Number1;
    Text = readString(wire.Text);
    Number2 = wire.Number2;
    Reserve = wire.Reserve;
    return *this;
}

// Reserve is left alone here; the wire assignment replaces it anyway.
void SProvUserInfo::init() {
    Number1 = 0;
    Text.clear();
    Number2 = 0;
}

// Number1 is set before the text copy, so on -1 it is already in the wire while Number2 and the
// reserve are not.
int SProvUserInfo::fillXDRStruct(MM_SProvUserInfo& wire) const {
    resetWire(wire);
    wire.Number1 = Number1;
    if (cpStr(wire.Text, Text) != 0) return -1;
    wire.Number2 = Number2;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------------------
// SProvGroupInfo

SProvGroupInfo::SProvGroupInfo() = default;

// The cursors start unset and the copy assignment takes every other member,
// so the members to copy are listed once.
SProvGroupInfo::SProvGroupInfo(const SProvGroupInfo& other) { *this = other; }

SProvGroupInfo::SProvGroupInfo(const MM_SProvGroupInfo& wire) { *this = wire; }
SProvGroupInfo::~SProvGroupInfo() = default;

// The guard is needed because init empties Text and both user lists before they are copied;
// without it a = a would lose them. Reserve is copied by plain assignment, since init does not
// touch it.
SProvGroupInfo& SProvGroupInfo::operator=(const SProvGroupInfo& other) {
    if (this == &other) return *this;
    init();
    Number1 = other.Number1;
    Text = other.Text;
    Number2 = other.Number2;
    Reserve = other.Reserve;
    FirstUserList = other.FirstUserList;
    SecondUserList = other.SecondUserList;
    return *this;
}

// Each user list is rebuilt through readList from its own count and array after init has emptied
// both.
SProvGroupInfo& SProvGroupInfo::operator=(const MM_SProvGroupInfo& wire) {
    init();
    Number1 = wire.Number1;
    Text = readString(wire.Text);
    Number2 = wire.Number2;
    Reserve = wire.Reserve;
    readList(FirstUserList, wire.FirstUserListCount, wire.FirstUserList);
    readList(SecondUserList, wire.SecondUserListCount, wire.SecondUserList);
    return *this;
}

void SProvGroupInfo::init() {
    Number1 = 0;
    Text.clear();
    Number2 = 0;
    FirstUserList.clear();
    SecondUserList.clear();
}

// Both lists are filled before any scalar or text. If FirstUserList fills and SecondUserList
// fails, -1 comes back with the first list already in the wire; the group overload of
// freeXDRStruct releases both lists, so the half-filled struct can still be freed.
int SProvGroupInfo::fillXDRStruct(MM_SProvGroupInfo& wire) const {
    resetWire(wire);
    if (fillList(FirstUserList, wire.FirstUserListCount, wire.FirstUserList) != 0) return -1;
    if (fillList(SecondUserList, wire.SecondUserListCount, wire.SecondUserList) != 0) return -1;
    wire.Number1 = Number1;
    if (cpStr(wire.Text, Text) != 0) return -1;
    wire.Number2 = Number2;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------------------
// SProvClientInfo

SProvClientInfo::SProvClientInfo() = default;
SProvClientInfo::SProvClientInfo(const SProvClientInfo& other) = default;
SProvClientInfo::SProvClientInfo(const MM_SProvClientInfo& wire) { *this = wire; }
SProvClientInfo& SProvClientInfo::operator=(const SProvClientInfo& other) = default;
SProvClientInfo::~SProvClientInfo() = default;

// Same shape as the user record: one number, the text, a second number and the reserve.
SProvClientInfo& SProvClientInfo::operator=(const MM_SProvClientInfo& wire) {
    init();
    Number1 = wire.Number1;
    Text = readString(wire.Text);
    Number2 = wire.Number2;
    Reserve = wire.Reserve;
    return *this;
}

void SProvClientInfo::init() {
    Number1 = 0;
    Text.clear();
    Number2 = 0;
}

int SProvClientInfo::fillXDRStruct(MM_SProvClientInfo& wire) const {
    resetWire(wire);
    wire.Number1 = Number1;
    if (cpStr(wire.Text, Text) != 0) return -1;
    wire.Number2 = Number2;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------------------
// SProvCriteriaInfo

SProvCriteriaInfo::SProvCriteriaInfo() = default;
SProvCriteriaInfo::SProvCriteriaInfo(const SProvCriteriaInfo& other) = default;
SProvCriteriaInfo::SProvCriteriaInfo(const MM_SProvCriteriaInfo& wire) { *this = wire; }
SProvCriteriaInfo& SProvCriteriaInfo::operator=(const SProvCriteriaInfo& other) = default;
SProvCriteriaInfo::~SProvCriteriaInfo() = default;

// Three numbers around one text; read and fill copy them in the same order.
SProvCriteriaInfo& SProvCriteriaInfo::operator=(const MM_SProvCriteriaInfo& wire) {
    init();
    Number1 = wire.Number1;
    Text = readString(wire.Text);
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Reserve = wire.Reserve;
    return *this;
}

void SProvCriteriaInfo::init() {
    Number1 = 0;
    Text.clear();
    Number2 = 0;
    Number3 = 0;
}

int SProvCriteriaInfo::fillXDRStruct(MM_SProvCriteriaInfo& wire) const {
    resetWire(wire);
    wire.Number1 = Number1;
    if (cpStr(wire.Text, Text) != 0) return -1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------------------
// SProvProtocolInfo

SProvProtocolInfo::SProvProtocolInfo() = default;
SProvProtocolInfo::SProvProtocolInfo(const SProvProtocolInfo& other) = default;
SProvProtocolInfo::SProvProtocolInfo(const MM_SProvProtocolInfo& wire) { *this = wire; }
SProvProtocolInfo& SProvProtocolInfo::operator=(const SProvProtocolInfo& other) = default;
SProvProtocolInfo::~SProvProtocolInfo() = default;

SProvProtocolInfo& SProvProtocolInfo::operator=(const MM_SProvProtocolInfo& wire) {
    init();
    Number1 = wire.Number1;
    Text = readString(wire.Text);
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Reserve = wire.Reserve;
    return *this;
}

void SProvProtocolInfo::init() {
    Number1 = 0;
    Text.clear();
    Number2 = 0;
    Number3 = 0;
}

int SProvProtocolInfo::fillXDRStruct(MM_SProvProtocolInfo& wire) const {
    resetWire(wire);
    wire.Number1 = Number1;
    if (cpStr(wire.Text, Text) != 0) return -1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------------------
// SProvEndPointInfo

SProvEndPointInfo::SProvEndPointInfo() = default;
SProvEndPointInfo::SProvEndPointInfo(const SProvEndPointInfo& other) = default;
SProvEndPointInfo::SProvEndPointInfo(const MM_SProvEndPointInfo& wire) { *this = wire; }
SProvEndPointInfo& SProvEndPointInfo::operator=(const SProvEndPointInfo& other) = default;
SProvEndPointInfo::~SProvEndPointInfo() = default;

// The text sits between the third and fourth numbers, and the fill below copies in that same
// order.
SProvEndPointInfo& SProvEndPointInfo::operator=(const MM_SProvEndPointInfo& wire) {
    init();
    Number1 = wire.Number1;
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Text = readString(wire.Text);
    Number4 = wire.Number4;
    Number5 = wire.Number5;
    Number6 = wire.Number6;
    Reserve = wire.Reserve;
    return *this;
}

void SProvEndPointInfo::init() {
    Number1 = 0;
    Number2 = 0;
    Number3 = 0;
    Text.clear();
    Number4 = 0;
    Number5 = 0;
    Number6 = 0;
}

// Number1 to Number3 are written before the text copy can fail; Number4 to Number6 and the reserve
// only after it succeeds.
int SProvEndPointInfo::fillXDRStruct(MM_SProvEndPointInfo& wire) const {
    resetWire(wire);
    wire.Number1 = Number1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    if (cpStr(wire.Text, Text) != 0) return -1;
    wire.Number4 = Number4;
    wire.Number5 = Number5;
    wire.Number6 = Number6;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}
