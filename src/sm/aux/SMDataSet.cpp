/*
 * Converts three nested dataset description records between their MM_ wire structs and in-memory
 * objects, and renders them as nested element text. A details record holds a list of node records,
 * and each node holds a list of member records. applyWire reads a wire struct into the object,
 * fillXDRStruct writes the object back into a freshly cleared wire struct, and xize appends
 * element text to a caller's string. The nested lists go through the auxwire readList and fillList
 * helpers, so converting a details record also reaches its nodes and, through them, their members.
 * Members merge wire strings into the values they already hold, while nodes and details reset to
 * defaults before reading.
 */
#include "snapmodel/sm/aux/SMDataSet.h"

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "platform/Format.h"
#include "sm/SMText.h"
#include "sm/aux/AuxWire.h"

namespace {

using snapmodel::wire::readString;

// A present wire text replaces the field; a null one leaves it as it is.
void takeIfSet(std::string& field, const char* text) {
    if (text != nullptr) field = text;
}

using snapmodel::smtext::appendElement;

}  // namespace

// ================================================================ member

SMDataSetMember::SMDataSetMember() = default;
SMDataSetMember::SMDataSetMember(const SMDataSetMember& other) = default;
SMDataSetMember::~SMDataSetMember() = default;

// Starts from default-constructed fields, so any null wire string leaves that field at its default
// value.
SMDataSetMember::SMDataSetMember(const MM_SMDataSetMember& wire) { applyWire(wire); }

SMDataSetMember& SMDataSetMember::operator=(const SMDataSetMember& other) = default;

// Unlike the node and details assignments, this does not call init first. A null wire string keeps
// the value from before the assignment, while the six numeric fields are always overwritten. Call
// init beforehand when a full replacement is wanted.
SMDataSetMember& SMDataSetMember::operator=(const MM_SMDataSetMember& wire) {
    applyWire(wire);
    return *this;
}

// Resets by assigning a fresh default-constructed object, so init yields exactly the state a
// default-constructed member has.
void SMDataSetMember::init() { *this = SMDataSetMember(); }

// Ten string fields, ending with ReserveFieldStr, go through takeIfSet. The three volume space
// counters, LagTime and both reserve ints are copied unconditionally.
void SMDataSetMember::applyWire(const MM_SMDataSetMember& w) {
    takeIfSet(m_DataSetMemberId, w.DataSetMemberId);
    takeIfSet(m_DataSetMemberName, w.DataSetMemberName);
    takeIfSet(m_DataSetMemberType, w.DataSetMemberType);
    takeIfSet(m_SrcDataSetMemberId, w.SrcDataSetMemberId);
    takeIfSet(m_SrcDataSetMemberName, w.SrcDataSetMemberName);
    takeIfSet(m_FileServerName, w.FileServerName);
    takeIfSet(m_VolumeName, w.VolumeName);
    takeIfSet(m_vFilerUnitId, w.vFilerUnitId);
    takeIfSet(m_vFilerUnitName, w.vFilerUnitName);
    m_VolumeTotalSpace = w.VolumeTotalSpace;
    m_VolumeUsedSpace = w.VolumeUsedSpace;
    m_VolumeFreeSpace = w.VolumeFreeSpace;
    m_LagTime = w.LagTime;
    m_ReserveField1 = w.ReserveField1;
    m_ReserveField2 = w.ReserveField2;
    takeIfSet(m_ReserveFieldStr, w.ReserveFieldStr);
}

// Returns 0 when every string copy succeeds and -1 at the first cpStr failure. Fields after the
// failing one stay as releaseAndZero left them, so w is then only partly filled.
int SMDataSetMember::fillXDRStruct(MM_SMDataSetMember& w) const {
    snapmodel::auxwire::releaseAndZero(w);
    if (cpStr(w.DataSetMemberId, m_DataSetMemberId) != 0) return -1;
    if (cpStr(w.DataSetMemberName, m_DataSetMemberName) != 0) return -1;
    if (cpStr(w.DataSetMemberType, m_DataSetMemberType) != 0) return -1;
    if (cpStr(w.SrcDataSetMemberId, m_SrcDataSetMemberId) != 0) return -1;
    if (cpStr(w.SrcDataSetMemberName, m_SrcDataSetMemberName) != 0) return -1;
    if (cpStr(w.FileServerName, m_FileServerName) != 0) return -1;
    if (cpStr(w.VolumeName, m_VolumeName) != 0) return -1;
    if (cpStr(w.vFilerUnitId, m_vFilerUnitId) != 0) return -1;
    if (cpStr(w.vFilerUnitName, m_vFilerUnitName) != 0) return -1;
    w.VolumeTotalSpace = m_VolumeTotalSpace;
    w.VolumeUsedSpace = m_VolumeUsedSpace;
    w.VolumeFreeSpace = m_VolumeFreeSpace;
    w.LagTime = m_LagTime;
    w.ReserveField1 = m_ReserveField1;
    w.ReserveField2 = m_ReserveField2;
    if (cpStr(w.ReserveFieldStr, m_ReserveFieldStr) != 0) return -1;
    return 0;
}

// Appends one <SMDataSetMember> element to out without clearing it, so nested records can build
// one document by calling xize in turn. Element names follow the member names, except that the two
// source fields start with a lowercase 's'.
void SMDataSetMember::xize(std::string& out) const {
    using snapmodel::text::appendf;
    out += "<SMDataSetMember>";
    appendElement(out, "DataSetMemberId", m_DataSetMemberId);
    appendElement(out, "DataSetMemberName", m_DataSetMemberName);
    appendElement(out, "DataSetMemberType", m_DataSetMemberType);
    appendElement(out, "srcDataSetMemberId", m_SrcDataSetMemberId);
    appendElement(out, "srcDataSetMemberName", m_SrcDataSetMemberName);
    appendElement(out, "FileServerName", m_FileServerName);
    appendElement(out, "VolumeName", m_VolumeName);
    appendElement(out, "vFilerUnitId", m_vFilerUnitId);
    appendElement(out, "vFilerUnitName", m_vFilerUnitName);
    // The wide counters are cast to unsigned long long so they match %llu; the reserve ints print
    // signed with %d.
    appendf(out,
            "<VolumeTotalSpace>%llu</VolumeTotalSpace><VolumeUsedSpace>%llu</VolumeUsedSpace>"
            "<VolumeFreeSpace>%llu</VolumeFreeSpace><LagTime>%llu</LagTime>"
            "<ReserveField1>%d</ReserveField1><ReserveField2>%d</ReserveField2>",
            static_cast<unsigned long long>(m_VolumeTotalSpace),
            static_cast<unsigned long long>(m_VolumeUsedSpace),
            static_cast<unsigned long long>(m_VolumeFreeSpace), static_cast<unsigned long long>(m_LagTime),
            m_ReserveField1, m_ReserveField2);
    appendElement(out, "ReserveFieldStr", m_ReserveFieldStr);
    out += "</SMDataSetMember>";
}

// ================================================================ node

SMDataSetNodeInfo::SMDataSetNodeInfo() = default;
SMDataSetNodeInfo::SMDataSetNodeInfo(const SMDataSetNodeInfo& other) = default;
SMDataSetNodeInfo::~SMDataSetNodeInfo() = default;

// Starts from default values, which meets applyWire's after-init precondition without an explicit
// init call.
SMDataSetNodeInfo::SMDataSetNodeInfo(const MM_SMDataSetNodeInfo& wire) { applyWire(wire); }

SMDataSetNodeInfo& SMDataSetNodeInfo::operator=(const SMDataSetNodeInfo& other) = default;

// init runs first to meet applyWire's precondition, so this is a full replacement: the member list
// and strings from before do not survive the assignment.
SMDataSetNodeInfo& SMDataSetNodeInfo::operator=(const MM_SMDataSetNodeInfo& wire) {
    init();
    applyWire(wire);
    return *this;
}

void SMDataSetNodeInfo::init() { *this = SMDataSetNodeInfo(); }

// Expects the values after init.
void SMDataSetNodeInfo::applyWire(const MM_SMDataSetNodeInfo& w) {
    // Every string field is assigned from readString unconditionally, unlike the member's
    // takeIfSet merge.
    m_Relation = readString(w.Relation);
    m_ProvisioningPolicyName = readString(w.ProvisioningPolicyName);
    m_ReourcePoolName = readString(w.ReourcePoolName);
    m_vFilerUnitId = readString(w.vFilerUnitId);
    m_vFilerUnitName = readString(w.vFilerUnitName);
    m_StorageServiceNodeId = readString(w.StorageServiceNodeId);
    m_ReserveField1 = w.ReserveField1;
    m_ReserveField2 = w.ReserveField2;
    m_ReserveFieldStr = readString(w.ReserveFieldStr);
    snapmodel::auxwire::readList(m_DataSetMemberList, w.DataSetMemberList.DataSetMemberList_len,
                                     w.DataSetMemberList.DataSetMemberList_val);
}

// A string failure returns -1, but the list step returns whatever fillList returns, so a caller
// should treat any nonzero result as failure rather than only -1.
int SMDataSetNodeInfo::fillXDRStruct(MM_SMDataSetNodeInfo& w) const {
    snapmodel::auxwire::releaseAndZero(w);
    if (cpStr(w.Relation, m_Relation) != 0) return -1;
    if (cpStr(w.ProvisioningPolicyName, m_ProvisioningPolicyName) != 0) return -1;
    if (cpStr(w.ReourcePoolName, m_ReourcePoolName) != 0) return -1;
    if (cpStr(w.vFilerUnitId, m_vFilerUnitId) != 0) return -1;
    if (cpStr(w.vFilerUnitName, m_vFilerUnitName) != 0) return -1;
    if (cpStr(w.StorageServiceNodeId, m_StorageServiceNodeId) != 0) return -1;
    w.ReserveField1 = m_ReserveField1;
    w.ReserveField2 = m_ReserveField2;
    if (cpStr(w.ReserveFieldStr, m_ReserveFieldStr) != 0) return -1;
    return snapmodel::auxwire::fillList(m_DataSetMemberList, w.DataSetMemberList.DataSetMemberList_len,
                                            w.DataSetMemberList.DataSetMemberList_val);
}

// The position argument is ignored, although the details record passes each node's 1-based index.
// Three element names differ from the member names: ProvisioningPolicyName becomes
// ProvisioningPolicy, m_ReourcePoolName becomes ResourcePool, and StorageServiceNodeId becomes
// NodeId.
void SMDataSetNodeInfo::xize(std::string& out, int /*position*/) const {
    using snapmodel::text::appendf;
    out += "<SMDataSetNodeInfo>";
    appendElement(out, "Relation", m_Relation);
    appendElement(out, "ProvisioningPolicy", m_ProvisioningPolicyName);
    appendElement(out, "ResourcePool", m_ReourcePoolName);
    appendElement(out, "vFilerUnitId", m_vFilerUnitId);
    appendElement(out, "vFilerUnitName", m_vFilerUnitName);
    appendElement(out, "NodeId", m_StorageServiceNodeId);
    appendf(out, "<ReserveField1>%d</ReserveField1><ReserveField2>%d</ReserveField2>", m_ReserveField1,
            m_ReserveField2);
    appendElement(out, "ReserveFieldStr", m_ReserveFieldStr);
    // Members nest inside the node element in list order, after the node's own fields.
    for (const SMDataSetMember& member : m_DataSetMemberList) member.xize(out);
    out += "</SMDataSetNodeInfo>";
}

// ================================================================ details

SMDataSetDetailsInfo::SMDataSetDetailsInfo() = default;
SMDataSetDetailsInfo::SMDataSetDetailsInfo(const SMDataSetDetailsInfo& other) = default;
SMDataSetDetailsInfo::~SMDataSetDetailsInfo() = default;

// Starts from default values, like the node's wire constructor.
SMDataSetDetailsInfo::SMDataSetDetailsInfo(const MM_SMDataSetDetailsInfo& wire) { applyWire(wire); }

SMDataSetDetailsInfo& SMDataSetDetailsInfo::operator=(const SMDataSetDetailsInfo& other) = default;

// Full replacement: init empties the node list before applyWire reads the new one.
SMDataSetDetailsInfo& SMDataSetDetailsInfo::operator=(const MM_SMDataSetDetailsInfo& wire) {
    init();
    applyWire(wire);
    return *this;
}

void SMDataSetDetailsInfo::init() { *this = SMDataSetDetailsInfo(); }

// Expects the values after init.
void SMDataSetDetailsInfo::applyWire(const MM_SMDataSetDetailsInfo& w) {
    // StoragePolicyId is a plain int copy. The eight descriptive strings and ReserveFieldStr are
    // reassigned from readString, and then the node list is read.
    m_StoragePolicyId = w.StoragePolicyId;
    m_DataSetId = readString(w.DataSetId);
    m_DataSetName = readString(w.DataSetName);
    m_DataSetDescription = readString(w.DataSetDescription);
    m_StorageServiceId = readString(w.StorageServiceId);
    m_StorageServiceName = readString(w.StorageServiceName);
    m_StorageServiceDescription = readString(w.StorageServiceDescription);
    m_ProtectionPolicy = readString(w.ProtectionPolicy);
    m_DataConformanceStatus = readString(w.DataConformanceStatus);
    m_ReserveField1 = w.ReserveField1;
    m_ReserveField2 = w.ReserveField2;
    m_ReserveFieldStr = readString(w.ReserveFieldStr);
    snapmodel::auxwire::readList(m_DataSetNodeList, w.DataSetNodeList.DataSetNodeList_len,
                                     w.DataSetNodeList.DataSetNodeList_val);
}

// Follows the same result rules as the node record: -1 on a failed string copy, otherwise
// fillList's result for the node list.
int SMDataSetDetailsInfo::fillXDRStruct(MM_SMDataSetDetailsInfo& w) const {
    snapmodel::auxwire::releaseAndZero(w);
    w.StoragePolicyId = m_StoragePolicyId;
    if (cpStr(w.DataSetId, m_DataSetId) != 0) return -1;
    if (cpStr(w.DataSetName, m_DataSetName) != 0) return -1;
    if (cpStr(w.DataSetDescription, m_DataSetDescription) != 0) return -1;
    if (cpStr(w.StorageServiceId, m_StorageServiceId) != 0) return -1;
    if (cpStr(w.StorageServiceName, m_StorageServiceName) != 0) return -1;
    if (cpStr(w.StorageServiceDescription, m_StorageServiceDescription) != 0) return -1;
    if (cpStr(w.ProtectionPolicy, m_ProtectionPolicy) != 0) return -1;
    if (cpStr(w.DataConformanceStatus, m_DataConformanceStatus) != 0) return -1;
    w.ReserveField1 = m_ReserveField1;
    w.ReserveField2 = m_ReserveField2;
    if (cpStr(w.ReserveFieldStr, m_ReserveFieldStr) != 0) return -1;
    return snapmodel::auxwire::fillList(m_DataSetNodeList, w.DataSetNodeList.DataSetNodeList_len,
                                            w.DataSetNodeList.DataSetNodeList_val);
}

// The conformance status appears twice, under both element names the peers
// read.
void SMDataSetDetailsInfo::xize(std::string& out) const {
    using snapmodel::text::appendf;
    out += "<SMDataSetDetailsInfo>";
    // StoragePolicyId is written first, as a signed %d.
    appendf(out, "<StoragePolicyId>%d</StoragePolicyId>", m_StoragePolicyId);
    appendElement(out, "DataSetId", m_DataSetId);
    appendElement(out, "DataSetName", m_DataSetName);
    appendElement(out, "DataSetDescription", m_DataSetDescription);
    appendElement(out, "ConformanceStatus", m_DataConformanceStatus);
    appendElement(out, "StorageServiceId", m_StorageServiceId);
    appendElement(out, "StorageServiceName", m_StorageServiceName);
    appendElement(out, "StorageServiceDescription", m_StorageServiceDescription);
    appendElement(out, "ProtectionPolicy", m_ProtectionPolicy);
    appendElement(out, "DataConformanceStatus", m_DataConformanceStatus);
    appendf(out, "<ReserveField1>%d</ReserveField1><ReserveField2>%d</ReserveField2>", m_ReserveField1,
            m_ReserveField2);
    appendElement(out, "ReserveFieldStr", m_ReserveFieldStr);
    // Positions start at 1: the pre-increment passes 1 to the first node, 2 to the second, and so
    // on.
    int position = 0;
    for (const SMDataSetNodeInfo& node : m_DataSetNodeList) node.xize(out, ++position);
    out += "</SMDataSetDetailsInfo>";
}
