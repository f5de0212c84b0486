/*
 * Defines five record types exchanged over the wire: dataset member info, a snapshot-to-member
 * map, and operation records for a dataset, a dataset member and a relation. Each follows one
 * pattern: a wire constructor and wire assignment read an MM_ struct, fillXDRStruct writes the
 * record back, and init resets it to defaults. The three operation records also carry an
 * extended-fields wrapper that SnapMsgXformer converts in both directions, plus a dump that
 * renders their plain fields as text. The relation record keeps five more values in its extended
 * fields under fixed keys, and typed getters and setters read and write them.
 */
#include "snapmodel/sm/aux/SMDatasetOps.h"

#include <cstring>
#include <utility>

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/xdr/SnapMsgXformer.h"
#include "core/DumpWriter.h"
#include "sm/aux/AuxWire.h"

namespace {

using snapmodel::wire::readString;

// Keys of the relation operation's properties.
const char* const kArchGroupId = "REL_ARCH_GRP_ID";
const char* const kArchGroupCopyId = "REL_ARCH_GRP_COPY_ID";
const char* const kRelationNodeId = "REL_SM_REL_NODE_ID";
const char* const kExtRelationNodeId = "REL_EXT_REL_NODE_ID";
// setIsDeletePolicy stores this key as the int 1 or 0.
const char* const kDeletePolicy = "REL_DELETE_POLICY";

}  // namespace

// ===================================================== dataset member info

SMDataSetMemberInfo::SMDataSetMemberInfo() = default;
SMDataSetMemberInfo::SMDataSetMemberInfo(const SMDataSetMemberInfo& other) = default;
SMDataSetMemberInfo::~SMDataSetMemberInfo() = default;

// Delegates to the wire assignment, which sets all nine fields, so no field keeps its default
// value.
SMDataSetMemberInfo::SMDataSetMemberInfo(const MM_SMDataSetMemberInfo& wire) { *this = wire; }

SMDataSetMemberInfo& SMDataSetMemberInfo::operator=(const SMDataSetMemberInfo& other) = default;

// Overwrites every field: the three text fields go through readString, and the six values are
// copied as they are. No init is needed because nothing is merged.
SMDataSetMemberInfo& SMDataSetMemberInfo::operator=(const MM_SMDataSetMemberInfo& w) {
    MemberInfoValue1 = w.MemberInfoValue1;
    MemberInfoValue2 = w.MemberInfoValue2;
    MemberInfoValue3 = w.MemberInfoValue3;
    MemberInfoText1 = readString(w.MemberInfoText1);
    MemberInfoValue4 = w.MemberInfoValue4;
    MemberInfoText2 = readString(w.MemberInfoText2);
    MemberInfoText3 = readString(w.MemberInfoText3);
    MemberInfoValue5 = w.MemberInfoValue5;
    MemberInfoValue6 = w.MemberInfoValue6;
    return *this;
}

// Resets by assigning a default-constructed object, the same pattern each record in this file
// uses.
void SMDataSetMemberInfo::init() { *this = SMDataSetMemberInfo(); }

// Returns -1 at the first failing text copy, leaving later fields as releaseAndZero set them.
// Values and texts are written in wire-field order.
int SMDataSetMemberInfo::fillXDRStruct(MM_SMDataSetMemberInfo& w) const {
    snapmodel::auxwire::releaseAndZero(w);
    w.MemberInfoValue1 = MemberInfoValue1;
    w.MemberInfoValue2 = MemberInfoValue2;
    w.MemberInfoValue3 = MemberInfoValue3;
    if (cpStr(w.MemberInfoText1, MemberInfoText1) != 0) return -1;
    w.MemberInfoValue4 = MemberInfoValue4;
    if (cpStr(w.MemberInfoText2, MemberInfoText2) != 0) return -1;
    if (cpStr(w.MemberInfoText3, MemberInfoText3) != 0) return -1;
    w.MemberInfoValue5 = MemberInfoValue5;
    w.MemberInfoValue6 = MemberInfoValue6;
    return 0;
}

// ================================================= snapshot-to-member map

SMSnapDataSetMemberMapInfo::SMSnapDataSetMemberMapInfo() = default;
SMSnapDataSetMemberMapInfo::SMSnapDataSetMemberMapInfo(const SMSnapDataSetMemberMapInfo& other) = default;
SMSnapDataSetMemberMapInfo::~SMSnapDataSetMemberMapInfo() = default;

// Wire construction is just the wire assignment, which copies the four values.
SMSnapDataSetMemberMapInfo::SMSnapDataSetMemberMapInfo(const MM_SMSnapDataSetMemberMapInfo& wire) {
    *this = wire;
}

SMSnapDataSetMemberMapInfo& SMSnapDataSetMemberMapInfo::operator=(const SMSnapDataSetMemberMapInfo& other) = default;

SMSnapDataSetMemberMapInfo& SMSnapDataSetMemberMapInfo::operator=(const MM_SMSnapDataSetMemberMapInfo& w) {
    MapValue1 = w.MapValue1;
    MapValue2 = w.MapValue2;
    MapValue3 = w.MapValue3;
    MapValue4 = w.MapValue4;
    return *this;
}

void SMSnapDataSetMemberMapInfo::init() { *this = SMSnapDataSetMemberMapInfo(); }

// Clears w with memset rather than releaseAndZero, then copies the four values, so it returns 0 on
// every path.
int SMSnapDataSetMemberMapInfo::fillXDRStruct(MM_SMSnapDataSetMemberMapInfo& w) const {
    std::memset(static_cast<void*>(&w), 0, sizeof w);
    w.MapValue1 = MapValue1;
    w.MapValue2 = MapValue2;
    w.MapValue3 = MapValue3;
    w.MapValue4 = MapValue4;
    return 0;
}

// ====================================================== dataset operation

SMDataSetOpInfo::SMDataSetOpInfo() = default;
SMDataSetOpInfo::~SMDataSetOpInfo() = default;

SMDataSetOpInfo::SMDataSetOpInfo(const SMDataSetOpInfo& other) = default;

SMDataSetOpInfo::SMDataSetOpInfo(SMDataSetOpInfo&& other) noexcept = default;

// Construction from the wire reads every plain field and then the extended fields.
SMDataSetOpInfo::SMDataSetOpInfo(const MM_SMDataSetOpInfo& wire) { applyWire(wire); }

SMDataSetOpInfo& SMDataSetOpInfo::operator=(const SMDataSetOpInfo& other) = default;

SMDataSetOpInfo& SMDataSetOpInfo::operator=(SMDataSetOpInfo&& other) noexcept = default;

// No init is needed beforehand, because applyWire assigns every member. Whether the extended
// fields are replaced or merged is decided by xdr2wrapper.
SMDataSetOpInfo& SMDataSetOpInfo::operator=(const MM_SMDataSetOpInfo& wire) {
    applyWire(wire);
    return *this;
}

void SMDataSetOpInfo::init() { *this = SMDataSetOpInfo(); }

void SMDataSetOpInfo::applyWire(const MM_SMDataSetOpInfo& w) {
    m_DataSetId = w.DataSetId;
    m_SMRelationId = w.SMRelationId;
    m_ControlHostId = w.ControlHostId;
    m_Flags = w.Flags;
    m_ExtDataSetId = readString(w.ExtDataSetId);
    m_ExtDataSetName = readString(w.ExtDataSetName);
    m_OpStatus = w.OpStatus;
    m_ErrorCode = w.ErrorCode;
    m_ErrorString = readString(w.ErrorString);
    SnapMsgXformer::xdr2wrapper(w.ExtendedFields, m_ExtendedFields);
}

// Returns -1 if a string copy fails or wrapper2xdr reports nonzero, and 0 otherwise. The extended
// fields are written last, so they are attempted only after all plain fields are in place.
int SMDataSetOpInfo::fillXDRStruct(MM_SMDataSetOpInfo& w) const {
    snapmodel::auxwire::releaseAndZero(w);
    w.DataSetId = m_DataSetId;
    w.SMRelationId = m_SMRelationId;
    w.ControlHostId = m_ControlHostId;
    w.Flags = m_Flags;
    w.OpStatus = m_OpStatus;
    if (cpStr(w.ExtDataSetId, m_ExtDataSetId) != 0) return -1;
    if (cpStr(w.ExtDataSetName, m_ExtDataSetName) != 0) return -1;
    w.ErrorCode = m_ErrorCode;
    if (cpStr(w.ErrorString, m_ErrorString) != 0) return -1;
    return SnapMsgXformer::wrapper2xdr(m_ExtendedFields, w.ExtendedFields) == 0 ? 0 : -1;
}

// Builds the text with a dump Writer and then replaces text with it, so a caller that reuses one
// string gets only this record. The output lists the nine plain fields; extended fields are not
// shown.
void SMDataSetOpInfo::dump(std::string& text) const {
    snapmodel::dump::Writer out;
    out.text("Dump of SMDataSetOpInfo\n")
        .field("DataSetId", m_DataSetId)
        .field("SMRelationId", m_SMRelationId)
        .field("ControlHostId", m_ControlHostId)
        .field("Flags", m_Flags)
        .field("ExtDataSetId", m_ExtDataSetId)
        .field("ExtDataSetName", m_ExtDataSetName)
        .field("OpStatus", m_OpStatus)
        .field("ErrorCode", m_ErrorCode)
        .field("ErrorString", m_ErrorString, "\n");
    text = out.str();
}

// =============================================== dataset member operation

SMDataSetMemberOpInfo::SMDataSetMemberOpInfo() = default;
SMDataSetMemberOpInfo::~SMDataSetMemberOpInfo() = default;

SMDataSetMemberOpInfo::SMDataSetMemberOpInfo(const SMDataSetMemberOpInfo& other) = default;

SMDataSetMemberOpInfo::SMDataSetMemberOpInfo(SMDataSetMemberOpInfo&& other) noexcept = default;

SMDataSetMemberOpInfo::SMDataSetMemberOpInfo(const MM_SMDataSetMemberOpInfo& wire) { applyWire(wire); }

SMDataSetMemberOpInfo& SMDataSetMemberOpInfo::operator=(const SMDataSetMemberOpInfo& other) = default;

SMDataSetMemberOpInfo& SMDataSetMemberOpInfo::operator=(SMDataSetMemberOpInfo&& other) noexcept = default;

// As with the dataset operation, every member is assigned, so nothing from the earlier state is
// merged.
SMDataSetMemberOpInfo& SMDataSetMemberOpInfo::operator=(const MM_SMDataSetMemberOpInfo& wire) {
    applyWire(wire);
    return *this;
}

void SMDataSetMemberOpInfo::init() { *this = SMDataSetMemberOpInfo(); }

void SMDataSetMemberOpInfo::applyWire(const MM_SMDataSetMemberOpInfo& w) {
    m_DataSetMemberId = w.DataSetMemberId;
    m_DataSetId = w.DataSetId;
    m_Flags = w.Flags;
    m_ExtDataSetMemberId = readString(w.ExtDataSetMemberId);
    m_ExtDataSetMemberName = readString(w.ExtDataSetMemberName);
    m_OpStatus = w.OpStatus;
    m_ErrorCode = w.ErrorCode;
    m_ErrorString = readString(w.ErrorString);
    SnapMsgXformer::xdr2wrapper(w.ExtendedFields, m_ExtendedFields);
}

// Follows the same result rules as SMDataSetOpInfo::fillXDRStruct: -1 on a failed string copy or a
// nonzero wrapper2xdr, and 0 otherwise.
int SMDataSetMemberOpInfo::fillXDRStruct(MM_SMDataSetMemberOpInfo& w) const {
    snapmodel::auxwire::releaseAndZero(w);
    w.DataSetMemberId = m_DataSetMemberId;
    w.DataSetId = m_DataSetId;
    w.Flags = m_Flags;
    w.OpStatus = m_OpStatus;
    if (cpStr(w.ExtDataSetMemberId, m_ExtDataSetMemberId) != 0) return -1;
    if (cpStr(w.ExtDataSetMemberName, m_ExtDataSetMemberName) != 0) return -1;
    w.ErrorCode = m_ErrorCode;
    if (cpStr(w.ErrorString, m_ErrorString) != 0) return -1;
    return SnapMsgXformer::wrapper2xdr(m_ExtendedFields, w.ExtendedFields) == 0 ? 0 : -1;
}

// Replaces text with the record's eight plain fields, ending the last one with a newline.
void SMDataSetMemberOpInfo::dump(std::string& text) const {
    snapmodel::dump::Writer out;
    out.text("Dump of SMDataSetMemberOpInfo\n")
        .field("DataSetMemberId", m_DataSetMemberId)
        .field("DataSetId", m_DataSetId)
        .field("Flags", m_Flags)
        .field("ExtDataSetMemberId", m_ExtDataSetMemberId)
        .field("ExtDataSetMemberName", m_ExtDataSetMemberName)
        .field("OpStatus", m_OpStatus)
        .field("ErrorCode", m_ErrorCode)
        .field("ErrorString", m_ErrorString, "\n");
    text = out.str();
}

// ===================================================== relation operation

SMRelationOpInfo::SMRelationOpInfo() = default;
SMRelationOpInfo::~SMRelationOpInfo() = default;

SMRelationOpInfo::SMRelationOpInfo(const SMRelationOpInfo& other) = default;

SMRelationOpInfo::SMRelationOpInfo(SMRelationOpInfo&& other) noexcept = default;

SMRelationOpInfo::SMRelationOpInfo(const MM_SMRelationOpInfo& wire) { applyWire(wire); }

SMRelationOpInfo& SMRelationOpInfo::operator=(const SMRelationOpInfo& other) = default;

SMRelationOpInfo& SMRelationOpInfo::operator=(SMRelationOpInfo&& other) noexcept = default;

SMRelationOpInfo& SMRelationOpInfo::operator=(const MM_SMRelationOpInfo& wire) {
    applyWire(wire);
    return *this;
}

void SMRelationOpInfo::init() { *this = SMRelationOpInfo(); }

// Copies the plain fields and then the extended fields. The five values behind the getters below
// live only in ExtendedFields, so they arrive with it.
void SMRelationOpInfo::applyWire(const MM_SMRelationOpInfo& w) {
    m_SMRelationId = w.SMRelationId;
    m_ControlHostId = w.ControlHostId;
    m_ExtRelationId = readString(w.ExtRelationId);
    m_ExtRelationName = readString(w.ExtRelationName);
    m_Flags = w.Flags;
    m_OpStatus = w.OpStatus;
    m_ErrorCode = w.ErrorCode;
    m_ErrorString = readString(w.ErrorString);
    SnapMsgXformer::xdr2wrapper(w.ExtendedFields, m_ExtendedFields);
}

// Follows the same result rules as the other operation records. The five getter values travel
// inside ExtendedFields through wrapper2xdr.
int SMRelationOpInfo::fillXDRStruct(MM_SMRelationOpInfo& w) const {
    snapmodel::auxwire::releaseAndZero(w);
    w.SMRelationId = m_SMRelationId;
    w.ControlHostId = m_ControlHostId;
    if (cpStr(w.ExtRelationId, m_ExtRelationId) != 0) return -1;
    if (cpStr(w.ExtRelationName, m_ExtRelationName) != 0) return -1;
    w.Flags = m_Flags;
    w.OpStatus = m_OpStatus;
    w.ErrorCode = m_ErrorCode;
    if (cpStr(w.ErrorString, m_ErrorString) != 0) return -1;
    return SnapMsgXformer::wrapper2xdr(m_ExtendedFields, w.ExtendedFields) == 0 ? 0 : -1;
}

// The flag word prints before the external id and name.
void SMRelationOpInfo::dump(std::string& text) const {
    // Besides the plain fields, the five extended-field values are printed through their getters.
    // If a lookup leaves its starting value untouched, an absent key prints as 0, an empty string
    // or false.
    snapmodel::dump::Writer out;
    out.text("Dump of SMRelationOpInfo\n")
        .field("SMRelationId", m_SMRelationId)
        .field("ControlHostId", m_ControlHostId)
        .field("Flags", m_Flags)
        .field("ExtRelationId", m_ExtRelationId)
        .field("ExtRelationName", m_ExtRelationName)
        .field("ArchGroupId", getArchGroupId())
        .field("ArchGroupCopyId", getArchGroupCopyId())
        .field("SMRelationNodeId", getSMRelationNodeId())
        .field("ExtRelationNodeId", getExtRelationNodeId())
        .field("IsDeletePolicy", getIsDeletePolicy())
        .field("OpStatus", m_OpStatus)
        .field("ErrorCode", m_ErrorCode)
        .field("ErrorString", m_ErrorString, "\n");
    text = out.str();
}

// value starts at 0 and the lookup's result is ignored, so 0 comes back whenever
// getExtendedFieldInt32 leaves value unchanged. In that case a stored 0 reads the same as an
// absent key.
int SMRelationOpInfo::getArchGroupId() const {
    int value = 0;
    m_ExtendedFields.getExtendedFieldInt32(kArchGroupId, value);
    return value;
}

// Writes under kArchGroupId in the extended fields, which fillXDRStruct sends through wrapper2xdr.
void SMRelationOpInfo::setArchGroupId(int v) { m_ExtendedFields.setExtendedFieldInt32(kArchGroupId, v); }

int SMRelationOpInfo::getArchGroupCopyId() const {
    int value = 0;
    m_ExtendedFields.getExtendedFieldInt32(kArchGroupCopyId, value);
    return value;
}

void SMRelationOpInfo::setArchGroupCopyId(int v) { m_ExtendedFields.setExtendedFieldInt32(kArchGroupCopyId, v); }

// The node id also forms the low 32 bits of the storage service key that the prune request uses to
// keep relation operations unique.
int SMRelationOpInfo::getSMRelationNodeId() const {
    int value = 0;
    m_ExtendedFields.getExtendedFieldInt32(kRelationNodeId, value);
    return value;
}

void SMRelationOpInfo::setSMRelationNodeId(int v) { m_ExtendedFields.setExtendedFieldInt32(kRelationNodeId, v); }

// Starts empty, so an absent key yields an empty string if the lookup leaves value unchanged.
std::string SMRelationOpInfo::getExtRelationNodeId() const {
    std::string value;
    m_ExtendedFields.getExtendedFieldString(kExtRelationNodeId, value);
    return value;
}

void SMRelationOpInfo::setExtRelationNodeId(const std::string& v) {
    m_ExtendedFields.setExtendedFieldString(kExtRelationNodeId, v);
}

// Any positive stored value counts as true: 1 or 7 give true, while 0 and negative values such as
// -1 give false.
bool SMRelationOpInfo::getIsDeletePolicy() const {
    int value = 0;
    m_ExtendedFields.getExtendedFieldInt32(kDeletePolicy, value);
    return value > 0;
}

// Stores only 1 or 0, so getIsDeletePolicy reads back exactly what was set.
void SMRelationOpInfo::setIsDeletePolicy(bool v) { m_ExtendedFields.setExtendedFieldInt32(kDeletePolicy, v ? 1 : 0); }
