/*
 * Converts a provisioning request record between its in-memory form (status trio, parameters,
 * reserve block and eight entity lists) and the wire structure MM_SProvInfo, and builds short text
 * summaries of it. Both assignment operators begin with init, so an assigned record keeps no list
 * entries or status from before. fillXDRStruct resets the wire structure first, then writes the
 * fields in a fixed order and stops at the first one that cannot be stored. getSProvInfoStr moves
 * the member LUNCursor, which is why it is not const.
 */
#include "snapmodel/sprov/SProvInfo.h"

#include "sprov/SProvSupport.h"

using snapmodel::sprov::fillList;
using snapmodel::sprov::readList;
using snapmodel::sprov::resetStatus;
using snapmodel::sprov::resetWire;
using snapmodel::wire::readString;

SProvInfo::SProvInfo() = default;

// The cursors start unset and the copy assignment takes every other member,
// so the members to copy are listed once.
SProvInfo::SProvInfo(const SProvInfo& other) { *this = other; }

// Delegates to the wire assignment, which empties every list before reading, so the new record
// holds only what the wire structure carries.
SProvInfo::SProvInfo(const MM_SProvInfo& wire) { *this = wire; }
SProvInfo::~SProvInfo() = default;

SProvInfo& SProvInfo::operator=(const SProvInfo& other) {
    // Without this guard, init would empty this record's own lists before they were copied, and
    // the copy would come out empty.
    if (this == &other) return *this;
    init();
    Status = other.Status;
    ErrorCode = other.ErrorCode;
    ErrorString = other.ErrorString;
    Param = other.Param;
    Reserve = other.Reserve;
    GroupList = other.GroupList;
    ClientList = other.ClientList;
    HostList = other.HostList;
    CriteriaList = other.CriteriaList;
    ProtocolList = other.ProtocolList;
    EndPointList = other.EndPointList;
    ArrayFamilyList = other.ArrayFamilyList;
    LUNList = other.LUNList;
    return *this;
}

SProvInfo& SProvInfo::operator=(const MM_SProvInfo& wire) {
    init();
    Status = wire.Status;
    ErrorCode = wire.ErrorCode;
    // readList appends, so the lists emptied by init end up holding exactly the wire elements, in
    // array order.
    readList(GroupList, wire.GroupListCount, wire.GroupList);
    readList(ClientList, wire.ClientListCount, wire.ClientList);
    readList(HostList, wire.HostListCount, wire.HostList);
    readList(CriteriaList, wire.CriteriaListCount, wire.CriteriaList);
    readList(ProtocolList, wire.ProtocolListCount, wire.ProtocolList);
    readList(EndPointList, wire.EndPointListCount, wire.EndPointList);
    readList(ArrayFamilyList, wire.ArrayFamilyListCount, wire.ArrayFamilyList);
    readList(LUNList, wire.LUNListCount, wire.LUNList);
    ErrorString = readString(wire.ErrorString);
    Param = wire.Param;
    Reserve = wire.Reserve;
    return *this;
}

void SProvInfo::init() {
    GroupList.clear();
    ClientList.clear();
    HostList.clear();
    CriteriaList.clear();
    ProtocolList.clear();
    EndPointList.clear();
    ArrayFamilyList.clear();
    LUNList.clear();
    resetStatusAndError();
    Param.init();
    Reserve.init();
}

int SProvInfo::fillXDRStruct(MM_SProvInfo& wire) const {
    // Because the structure is zeroed here, a -1 return leaves the lists written before the
    // failure in place and every later count and field at zero.
    resetWire(wire);
    wire.Status = Status;
    wire.ErrorCode = ErrorCode;
    if (fillList(GroupList, wire.GroupListCount, wire.GroupList) != 0) return -1;
    if (fillList(ClientList, wire.ClientListCount, wire.ClientList) != 0) return -1;
    if (fillList(HostList, wire.HostListCount, wire.HostList) != 0) return -1;
    if (fillList(CriteriaList, wire.CriteriaListCount, wire.CriteriaList) != 0) return -1;
    if (fillList(ProtocolList, wire.ProtocolListCount, wire.ProtocolList) != 0) return -1;
    if (fillList(EndPointList, wire.EndPointListCount, wire.EndPointList) != 0) return -1;
    if (fillList(ArrayFamilyList, wire.ArrayFamilyListCount, wire.ArrayFamilyList) != 0) return -1;
    if (fillList(LUNList, wire.LUNListCount, wire.LUNList) != 0) return -1;
    if (cpStr(wire.ErrorString, ErrorString) != 0) return -1;
    // The parameters and the reserve block are part of the request: a text
    // of theirs that cannot be stored fails the fill like any other.
    if (Param.fillXDRStruct(wire.Param) != 0) return -1;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}

// Sets Status and ErrorCode to 0 and empties ErrorString, leaving the lists, Param and Reserve
// untouched.
void SProvInfo::resetStatusAndError() { resetStatus(*this); }

void SProvInfo::setErrorString(std::string text) {
    // Text longer than 65535 characters is cut to that length; the method name is the module the
    // debug log entry is filed under.
    snapmodel::sprov::applyErrorString(ErrorString, text, "SProvInfo::setErrorString");
}

// The flags live in the common part of the parameters, not in the record itself.
int32_t SProvInfo::getFlags() const { return Param.getSProvCommon().getFlags(); }

std::list<SProvLUNInfo>::iterator SProvInfo::lunListBegin() { return LUNList.begin(); }

std::list<SProvLUNInfo>::iterator SProvInfo::lunListEnd() { return LUNList.end(); }

// Writes the summary into out and returns a copy of it. For example, operation 3 gives "3: Map",
// and any value outside 0 to 4, such as 7, gives "7: Unknown".
std::string SProvInfo::getSProvOpTypeStr(std::string& out) const {
    const int32_t operation = Param.getOperation();
    const char* name;
    switch (operation) {
        case 0: name = "Get"; break;
        case 1: name = "Create"; break;
        case 2: name = "Delete"; break;
        case 3: name = "Map"; break;
        case 4: name = "Unmap"; break;
        default: name = "Unknown"; break;
    }
    out = std::to_string(operation) + ": " + name;
    return out;
}

std::string SProvInfo::getReqeustInfoStr(std::string& out, int n) const {
    (void)n;  // kept for callers; the summary has one form only
    std::string opType;
    getSProvOpTypeStr(opType);
    out = "OpType[" + opType + "] ClientId[" + std::to_string(Param.getClientId()) + "] Flags[" +
          std::to_string(getFlags()) + "] Status[" + std::to_string(Status) + "] Error[" +
          std::to_string(ErrorCode) + "] ErrStr[";
    out += ErrorString;
    out += "]";
    return out;
}

std::string SProvInfo::getSProvInfoStr(std::string& out) {
    // At most this many LUN ids are listed.
    const int kMaxListed = 5;
    // The count is the full list size, while at most five ids follow. For example, seven LUNs with
    // ids 10 to 16 give " [L-7: 10 11 12 13 14]", and an empty list gives " [L-0:]".
    std::string work = "L-" + std::to_string(static_cast<unsigned int>(LUNList.size())) + ":";
    int listed = 0;
    LUNCursor = LUNList.begin();
    while (LUNCursor != LUNList.end()) {
        work += " " + std::to_string(LUNCursor->LUNId);
        if (++listed == kMaxListed) break;  // the cursor stays on the last one listed
        ++LUNCursor;
    }
    out = " [" + work + "]";
    return out;
}

// Counts the LUN entries whose error code is nonzero; an empty list gives 0.
int32_t SProvInfo::numOfLUNWithError() const {
    int32_t count = 0;
    for (const SProvLUNInfo& lun : LUNList) {
        if (lun.getErrorCode() != 0) ++count;
    }
    return count;
}

// Counts the host entries whose error code is nonzero; an empty list gives 0.
int32_t SProvInfo::numOfHostWithError() const {
    int32_t count = 0;
    for (const SProvHostInfo& host : HostList) {
        if (host.getErrorCode() != 0) ++count;
    }
    return count;
}
