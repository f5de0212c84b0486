/*
 * Converts replication descriptions between value classes and their MM_ wire structs, in both
 * directions. Assigning from a wire struct first calls init(), then reads numbers directly,
 * strings through readString and extended fields through xdr2wrapper. fillXDRStruct first releases
 * what the wire struct holds, then writes the members back and returns -1 at the first string,
 * list or extended-field copy that fails. SMArrayReplicaInfo holds a list of replica groups and a
 * list of replica entities, each paired with a TemporaryIdCache. Elements added with tempId get a
 * negative id through addWithId, and the cache is told through replaced() or handedOut() when a
 * list is rebuilt or opened to callers. The request copy, app and job ids have no members of their
 * own and live only in the extended fields.
 */
#include "snapmodel/sm/aux/SMReplica.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "core/DumpWriter.h"
#include "sm/aux/AuxWire.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

using snapmodel::auxwire::fillList;
using snapmodel::auxwire::readList;
using snapmodel::auxwire::releaseAndZero;
using snapmodel::wire::readString;

namespace {

constexpr const char* kReqCopyIdKey = "OFFLINE_REPL_UPDATE_REPL_GROUP_COPY_ID";
constexpr const char* kReqAppIdKey = "OFFLINE_REPL_UPDATE_REPL_GROUP_APP_ID";
constexpr const char* kReqJobIdKey = "OFFLINE_REPL_UPDATE_REPL_GROUP_JOB_ID";

}  // namespace

// ============================================================ replica entity

SMReplicaEntityInfo::SMReplicaEntityInfo() { init(); }

SMReplicaEntityInfo::SMReplicaEntityInfo(const SMReplicaEntityInfo& other) = default;

SMReplicaEntityInfo::SMReplicaEntityInfo(SMReplicaEntityInfo&& other) noexcept = default;

// Builds through the wire assignment, which resets the fields with init() before reading.
SMReplicaEntityInfo::SMReplicaEntityInfo(const MM_SMReplicaEntityInfo& wire) { *this = wire; }

SMReplicaEntityInfo::~SMReplicaEntityInfo() = default;

SMReplicaEntityInfo& SMReplicaEntityInfo::operator=(const SMReplicaEntityInfo& other) = default;

SMReplicaEntityInfo& SMReplicaEntityInfo::operator=(SMReplicaEntityInfo&& other) noexcept = default;

// init() runs first, so m_ExtendedFields is reset with init(0) before xdr2wrapper fills it from
// the wire.
SMReplicaEntityInfo& SMReplicaEntityInfo::operator=(const MM_SMReplicaEntityInfo& w) {
    init();
    m_ReplicaEntityId = w.ReplicaEntityId;
    m_ArrayNum = w.ArrayNum;
    m_EntityType = w.EntityType;
    m_EntityId = readString(w.EntityId);
    m_EntityName = readString(w.EntityName);
    m_Flags = w.Flags;
    SnapMsgXformer::xdr2wrapper(w.ExtendedFields, m_ExtendedFields);
    return *this;
}

void SMReplicaEntityInfo::init() {
    m_ReplicaEntityId = 0;
    m_ArrayNum = 0;
    m_EntityType = 0;
    m_EntityId.clear();
    m_EntityName.clear();
    m_Flags = 0;
    m_ExtendedFields.init(0);
}

// freeXDRStruct releases what w held before anything is written, so one wire struct can be filled
// again; a failing string or extended-field copy returns -1 and leaves w holding only the steps
// done before it.
int SMReplicaEntityInfo::fillXDRStruct(MM_SMReplicaEntityInfo& w) const {
    MMMsgSnapWrapper::freeXDRStruct(w);
    w.ReplicaEntityId = m_ReplicaEntityId;
    w.ArrayNum = m_ArrayNum;
    w.EntityType = m_EntityType;
    w.Flags = m_Flags;
    if (cpStr(w.EntityId, m_EntityId) != 0) return -1;
    if (cpStr(w.EntityName, m_EntityName) != 0) return -1;
    if (SnapMsgXformer::wrapper2xdr(m_ExtendedFields, w.ExtendedFields) != 0) return -1;
    return 0;
}

// Assigns to text rather than appending to it, and the extended fields are not printed.
void SMReplicaEntityInfo::dump(std::string& text) const {
    snapmodel::dump::Writer out;
    out.text("Dump of SMReplicaEntity\n")
        .field("ReplicaEntityId", m_ReplicaEntityId)
        .field("ArrayNum", m_ArrayNum)
        .field("EntityType", m_EntityType)
        .field("EntityId", m_EntityId)
        .field("EntityName", m_EntityName)
        .field("flags", m_Flags)
        .text("\n");
    text = out.str();
}

int SMReplicaEntityInfo::getReplicaEntityId() const { return m_ReplicaEntityId; }
void SMReplicaEntityInfo::setReplicaEntityId(int value) { m_ReplicaEntityId = value; }
int SMReplicaEntityInfo::getArrayNum() const { return m_ArrayNum; }
void SMReplicaEntityInfo::setArrayNum(int value) { m_ArrayNum = value; }
int SMReplicaEntityInfo::getEntityType() const { return m_EntityType; }
void SMReplicaEntityInfo::setEntityType(int value) { m_EntityType = value; }
std::string SMReplicaEntityInfo::getEntityId() const { return m_EntityId; }
void SMReplicaEntityInfo::setEntityId(const std::string& value) { m_EntityId = value; }
std::string SMReplicaEntityInfo::getEntityName() const { return m_EntityName; }
void SMReplicaEntityInfo::setEntityName(const std::string& value) { m_EntityName = value; }
uint64_t SMReplicaEntityInfo::getFlags() const { return m_Flags; }
void SMReplicaEntityInfo::setFlags(uint64_t value) { m_Flags = value; }

// ============================================================= replica group

SMReplicaGroupInfo::SMReplicaGroupInfo() { init(); }

SMReplicaGroupInfo::SMReplicaGroupInfo(const SMReplicaGroupInfo& other) = default;

SMReplicaGroupInfo::SMReplicaGroupInfo(SMReplicaGroupInfo&& other) noexcept = default;

// Builds through the wire assignment, so init() resets the fields first.
SMReplicaGroupInfo::SMReplicaGroupInfo(const MM_SMReplicaGroupInfo& wire) { *this = wire; }

SMReplicaGroupInfo::~SMReplicaGroupInfo() = default;

SMReplicaGroupInfo& SMReplicaGroupInfo::operator=(const SMReplicaGroupInfo& other) = default;

SMReplicaGroupInfo& SMReplicaGroupInfo::operator=(SMReplicaGroupInfo&& other) noexcept = default;

// Same pattern as the entity: init() first, the three strings through readString and the extended
// fields through xdr2wrapper.
SMReplicaGroupInfo& SMReplicaGroupInfo::operator=(const MM_SMReplicaGroupInfo& w) {
    init();
    m_ReplicaGroupId = w.ReplicaGroupId;
    m_SrcEntityId = w.SrcEntityId;
    m_TgtEntityId = w.TgtEntityId;
    m_GroupId = readString(w.GroupId);
    m_GroupName = readString(w.GroupName);
    m_GroupType = w.GroupType;
    m_Flags = w.Flags;
    m_ErrorCode = w.ErrorCode;
    m_ErrorString = readString(w.ErrorString);
    SnapMsgXformer::xdr2wrapper(w.ExtendedFields, m_ExtendedFields);
    return *this;
}

void SMReplicaGroupInfo::init() {
    m_ReplicaGroupId = 0;
    m_SrcEntityId = 0;
    m_TgtEntityId = 0;
    m_GroupId.clear();
    m_GroupName.clear();
    m_GroupType = 0;
    m_Flags = 0;
    m_ErrorCode = 0;
    m_ErrorString.clear();
    m_ExtendedFields.init(0);
}

// Numbers are copied directly; only the three strings and the extended fields can fail, giving -1
// with w partly written.
int SMReplicaGroupInfo::fillXDRStruct(MM_SMReplicaGroupInfo& w) const {
    MMMsgSnapWrapper::freeXDRStruct(w);
    w.ReplicaGroupId = m_ReplicaGroupId;
    if (cpStr(w.GroupId, m_GroupId) != 0) return -1;
    if (cpStr(w.GroupName, m_GroupName) != 0) return -1;
    w.GroupType = m_GroupType;
    w.SrcEntityId = m_SrcEntityId;
    w.TgtEntityId = m_TgtEntityId;
    w.Flags = m_Flags;
    w.ErrorCode = m_ErrorCode;
    if (cpStr(w.ErrorString, m_ErrorString) != 0) return -1;
    if (SnapMsgXformer::wrapper2xdr(m_ExtendedFields, w.ExtendedFields) != 0) return -1;
    return 0;
}

// The fields print in another order than they are declared: ids and names
// first, then the entity numbers, type, flags and error.
void SMReplicaGroupInfo::dump(std::string& text) const {
    snapmodel::dump::Writer out;
    out.text("Dump of SMReplicaGroupInfo\n")
        .field("ReplicaGroupId", m_ReplicaGroupId)
        .field("GroupId", m_GroupId)
        .field("GroupName", m_GroupName)
        .field("SrcEntityId", m_SrcEntityId)
        .field("TgtEntityId", m_TgtEntityId)
        .field("GroupType", m_GroupType)
        .field("flags", m_Flags)
        .field("ErrorCode", m_ErrorCode)
        .field("ErrorString", m_ErrorString)
        .text("\n");
    text = out.str();
}

int SMReplicaGroupInfo::getReplicaGroupId() const { return m_ReplicaGroupId; }
void SMReplicaGroupInfo::setReplicaGroupId(int value) { m_ReplicaGroupId = value; }
int SMReplicaGroupInfo::getSrcEntityId() const { return m_SrcEntityId; }
void SMReplicaGroupInfo::setSrcEntityId(int value) { m_SrcEntityId = value; }
int SMReplicaGroupInfo::getTgtEntityId() const { return m_TgtEntityId; }
void SMReplicaGroupInfo::setTgtEntityId(int value) { m_TgtEntityId = value; }
std::string SMReplicaGroupInfo::getGroupId() const { return m_GroupId; }
void SMReplicaGroupInfo::setGroupId(const std::string& value) { m_GroupId = value; }
std::string SMReplicaGroupInfo::getGroupName() const { return m_GroupName; }
void SMReplicaGroupInfo::setGroupName(const std::string& value) { m_GroupName = value; }
int SMReplicaGroupInfo::getGroupType() const { return m_GroupType; }
void SMReplicaGroupInfo::setGroupType(int value) { m_GroupType = value; }
uint64_t SMReplicaGroupInfo::getFlags() const { return m_Flags; }
void SMReplicaGroupInfo::setFlags(uint64_t value) { m_Flags = value; }
int SMReplicaGroupInfo::getErrorCode() const { return m_ErrorCode; }
void SMReplicaGroupInfo::setErrorCode(int value) { m_ErrorCode = value; }
std::string SMReplicaGroupInfo::getErrorString() const { return m_ErrorString; }
void SMReplicaGroupInfo::setErrorString(const std::string& value) { m_ErrorString = value; }

// ===================================================== array replica request

SMArrayReplicaInfo::SMArrayReplicaInfo() { init(); }

// Copies every data member except m_GroupIds and m_EntityIds, which are default-constructed here
// rather than copied from other.
SMArrayReplicaInfo::SMArrayReplicaInfo(const SMArrayReplicaInfo& other)
    : m_GroupList(other.m_GroupList),
      m_EntityList(other.m_EntityList),
      m_Flags(other.m_Flags),
      m_OpStatus(other.m_OpStatus),
      m_ErrorCode(other.m_ErrorCode),
      m_ErrorString(other.m_ErrorString),
      m_ExtendedFields(other.m_ExtendedFields) {}

SMArrayReplicaInfo::SMArrayReplicaInfo(const MM_SMArrayReplicaInfo& wire) { *this = wire; }

SMArrayReplicaInfo::~SMArrayReplicaInfo() = default;

// The id caches are not copied; after both lists are overwritten wholesale, replaced() is called
// on each, the same call init() makes when it clears them.
SMArrayReplicaInfo& SMArrayReplicaInfo::operator=(const SMArrayReplicaInfo& other) {
    if (this == &other) return *this;
    m_GroupList = other.m_GroupList;
    m_EntityList = other.m_EntityList;
    m_Flags = other.m_Flags;
    m_OpStatus = other.m_OpStatus;
    m_ErrorCode = other.m_ErrorCode;
    m_ErrorString = other.m_ErrorString;
    m_ExtendedFields.copy(other.m_ExtendedFields);
    m_GroupIds.replaced();
    m_EntityIds.replaced();
    return *this;
}

// Both lists are refilled from the wire arrays and their lengths after init() has cleared them and
// called replaced() on both caches.
SMArrayReplicaInfo& SMArrayReplicaInfo::operator=(const MM_SMArrayReplicaInfo& w) {
    init();
    readList(m_GroupList, w.ReplicaGroupList.ReplicaGroupList_len, w.ReplicaGroupList.ReplicaGroupList_val);
    readList(m_EntityList, w.ReplicaEntityList.ReplicaEntityList_len, w.ReplicaEntityList.ReplicaEntityList_val);
    m_Flags = w.Flags;
    m_OpStatus = w.OpStatus;
    m_ErrorCode = w.ErrorCode;
    m_ErrorString = readString(w.ErrorString);
    SnapMsgXformer::xdr2wrapper(w.ExtendedFields, m_ExtendedFields);
    return *this;
}

// Lists are cleared without going through addWithId, so replaced() is called on both caches, as
// copy assignment does.
void SMArrayReplicaInfo::init() {
    m_GroupList.clear();
    m_EntityList.clear();
    m_Flags = 0;
    m_OpStatus = 0;
    m_ErrorCode = 0;
    m_ErrorString.clear();
    m_ExtendedFields.init(0);
    m_GroupIds.replaced();
    m_EntityIds.replaced();
}

namespace {
// Appends a copy of element; with tempId the copy gets -(m + 1), m being the
// absolute value of the list's most negative id (0 when none is below 0).
// That is computed wide: when the list holds INT_MIN no 32-bit id is left,
// so nothing is appended and 0 is returned.
//
// The cache sees ids clamped to INT_MIN + 1, so it always answers with
// "smallest - 1" and never searches for a gap.  Only its answer INT_MIN is
// ambiguous (the list's most negative id is INT_MIN + 1 or INT_MIN), and only
// then does a pass over the list find the most negative id.
template <class List, class Elem, class GetId, class SetId>
int addWithId(List& list, snapmodel::TemporaryIdCache& ids, const Elem& element, bool tempId, GetId getId,
              SetId setId) {
    // Used only for the cache: INT_MIN is shown to it as INT_MIN + 1, so its answer "smallest - 1"
    // is never below INT_MIN.
    const auto clampedId = [&getId](const Elem& e) {
        const int id = getId(e);
        return id == INT_MIN ? INT_MIN + 1 : id;
    };
    // Without tempId the element keeps its own id, which is both stored and returned.
    int id = getId(element);
    if (tempId) {
        // By the rule above, ids {5, -3} give m = 3 and the answer -4; ids {5, 7} give m = 0 and
        // the answer -1.
        id = ids.next(list, clampedId);
        // Lowest id INT_MIN + 1 gives m = 2147483647 and -(m + 1) = INT_MIN, so the element is
        // appended with INT_MIN; lowest id INT_MIN gives m = 2147483648 and -2147483649, below
        // INT_MIN, so 0 comes back with the list unchanged.
        if (id == INT_MIN) {
            int64_t lowest = 0;
            for (const Elem& e : list) lowest = std::min<int64_t>(lowest, getId(e));
            const int64_t m = -lowest;
            if (-(m + 1) < INT_MIN) return 0;
        }
    }
    // The copy is pushed first and its id set afterwards, so the caller's element is never
    // changed.
    list.push_back(element);
    if (tempId) setId(list.back(), id);
    // The cache hears of the new id clamped the same way as clampedId, so INT_MIN never enters its
    // view.
    ids.added(id == INT_MIN ? INT_MIN + 1 : id);
    return id;
}
}  // namespace

// Stores a copy of group keyed by ReplicaGroupId and returns the id it was stored under, or 0 when
// tempId finds no 32-bit id left.
int SMArrayReplicaInfo::addReplGroup(const SMReplicaGroupInfo& group, bool tempId) {
    return addWithId(
        m_GroupList, m_GroupIds, group, tempId, [](const SMReplicaGroupInfo& g) { return g.getReplicaGroupId(); },
        [](SMReplicaGroupInfo& g, int id) { g.setReplicaGroupId(id); });
}

// Stores a copy of entity keyed by ReplicaEntityId, with the same id rules and return value as
// addReplGroup.
int SMArrayReplicaInfo::addReplEntity(const SMReplicaEntityInfo& entity, bool tempId) {
    return addWithId(
        m_EntityList, m_EntityIds, entity, tempId, [](const SMReplicaEntityInfo& e) { return e.getReplicaEntityId(); },
        [](SMReplicaEntityInfo& e, int id) { e.setReplicaEntityId(id); });
}

// A caller may change ids through these iterators at any time they stay
// valid, so the kept smallest id is not relied on until then.
SMArrayReplicaInfo::GroupList::iterator SMArrayReplicaInfo::ReplicaGroupListBegin() {
    m_GroupIds.handedOut(m_GroupList);
    return m_GroupList.begin();
}

SMArrayReplicaInfo::GroupList::iterator SMArrayReplicaInfo::ReplicaGroupListEnd() {
    m_GroupIds.handedOut(m_GroupList);
    return m_GroupList.end();
}

// As with the group list, begin and end each call handedOut on their own, so a caller that takes
// only one of them still triggers it.
SMArrayReplicaInfo::EntityList::iterator SMArrayReplicaInfo::ReplicaEntityListBegin() {
    m_EntityIds.handedOut(m_EntityList);
    return m_EntityList.begin();
}

SMArrayReplicaInfo::EntityList::iterator SMArrayReplicaInfo::ReplicaEntityListEnd() {
    m_EntityIds.handedOut(m_EntityList);
    return m_EntityList.end();
}

uint64_t SMArrayReplicaInfo::getFlags() const { return m_Flags; }
void SMArrayReplicaInfo::setFlags(uint64_t value) { m_Flags = value; }
int SMArrayReplicaInfo::getOpStatus() const { return m_OpStatus; }
void SMArrayReplicaInfo::setOpStatus(int value) { m_OpStatus = value; }
int SMArrayReplicaInfo::getErrorCode() const { return m_ErrorCode; }
void SMArrayReplicaInfo::setErrorCode(int value) { m_ErrorCode = value; }
std::string SMArrayReplicaInfo::getErrorString() const { return m_ErrorString; }
void SMArrayReplicaInfo::setErrorString(const std::string& value) { m_ErrorString = value; }

// The lookup's status is not checked; value starts at 0, and that is what comes back when the call
// leaves it untouched.
int SMArrayReplicaInfo::getReqCopyId() {
    int value = 0;
    m_ExtendedFields.getExtendedFieldInt32(kReqCopyIdKey, value);
    return value;
}

// Stored in m_ExtendedFields, so the value reaches the wire through the wrapper2xdr call in
// fillXDRStruct.
void SMArrayReplicaInfo::setReqCopyId(int value) { m_ExtendedFields.setExtendedFieldInt32(kReqCopyIdKey, value); }

int SMArrayReplicaInfo::getReqAppId() {
    int value = 0;
    m_ExtendedFields.getExtendedFieldInt32(kReqAppIdKey, value);
    return value;
}

void SMArrayReplicaInfo::setReqAppId(int value) { m_ExtendedFields.setExtendedFieldInt32(kReqAppIdKey, value); }

// An entry stored with another 64-bit kind reads as 0.
int64_t SMArrayReplicaInfo::getReqJobId() {
    // The extended-field call takes a long here, so the result passes through one before it is
    // returned as int64_t.
    long value = 0;
    if (m_ExtendedFields.getExtendedFieldInt64(kReqJobIdKey, value) != 0) return 0;
    return value;
}

void SMArrayReplicaInfo::setReqJobId(int64_t value) {
    // Converted to long, the type the extended-field setter takes here.
    const long stored = value;
    m_ExtendedFields.setExtendedFieldInt64(kReqJobIdKey, stored);
}

// Returns an empty string; no member contributes to it.
std::string SMArrayReplicaInfo::getSummary() const { return std::string(); }

int SMArrayReplicaInfo::fillXDRStruct(MM_SMArrayReplicaInfo& w) const {
    // releaseAndZero clears w first; the group list is filled before the entity list, and a
    // failing list, string or extended-field copy returns -1 with the later parts of w still
    // cleared.
    releaseAndZero(w);
    if (fillList(m_GroupList, w.ReplicaGroupList.ReplicaGroupList_len, w.ReplicaGroupList.ReplicaGroupList_val) !=
        0)
        return -1;
    if (fillList(m_EntityList, w.ReplicaEntityList.ReplicaEntityList_len,
                     w.ReplicaEntityList.ReplicaEntityList_val) != 0)
        return -1;
    w.Flags = m_Flags;
    w.OpStatus = m_OpStatus;
    w.ErrorCode = m_ErrorCode;
    if (cpStr(w.ErrorString, m_ErrorString) != 0) return -1;
    if (SnapMsgXformer::wrapper2xdr(m_ExtendedFields, w.ExtendedFields) != 0) return -1;
    return 0;
}

// The request properties live in the extended fields and are not printed.
void SMArrayReplicaInfo::dump(std::string& text) const {
    snapmodel::dump::Writer out;
    out.text("Dump of SMArrayReplicaInfo\n")
        .field("Flags", m_Flags)
        .field("OpStatus", m_OpStatus)
        .field("ErrorCode", m_ErrorCode)
        .field("ErrorString", m_ErrorString, "\n");
    text = out.str();
    // element is reused because each element's dump assigns to its argument rather than appending,
    // so it holds only the current element.
    std::string element;
    // Groups print before entities, each in list order and each under its own header.
    for (const SMReplicaGroupInfo& g : m_GroupList) {
        g.dump(element);
        text += element;
    }
    for (const SMReplicaEntityInfo& e : m_EntityList) {
        e.dump(element);
        text += element;
    }
    text += "\n";
}
