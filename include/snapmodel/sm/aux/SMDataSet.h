#ifndef SNAPMODEL_SM_AUX_SMDATASET_H
#define SNAPMODEL_SM_AUX_SMDATASET_H

// The dataset tree that a DFM server reports: one dataset's details hold the
// nodes of its storage service, and each node holds the dataset's members on
// it.  The records carry the server's values unchanged; each builds from and
// fills its wire structure and appends its XML fragment to a text.
//
// Wire reading: a null string is an absent value (an empty field; a member
// assigned from the wire keeps its old value there), and a count sent without
// its array reads as an empty list.

#include <cstdint>
#include <string>
#include <vector>

#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMDataset.h"

class SNAPMODEL_API SMDataSetMember {
public:
    SMDataSetMember();
    SMDataSetMember(const SMDataSetMember& other);
    SMDataSetMember(SMDataSetMember&& other) noexcept = default;
    SMDataSetMember(const MM_SMDataSetMember& wire);
    ~SMDataSetMember();

    SMDataSetMember& operator=(const SMDataSetMember& other);
    SMDataSetMember& operator=(SMDataSetMember&& other) noexcept = default;
    // Overwrites every number and each text the wire carries; a null text
    // keeps the member's current value.
    SMDataSetMember& operator=(const MM_SMDataSetMember& wire);

    void init();
    // 0, or -1 when a text cannot be allocated (the structure then holds what
    // was written, for its release).
    int fillXDRStruct(MM_SMDataSetMember& wire) const;
    // Appends the member's XML fragment.
    void xize(std::string& out) const;

    std::string getDataSetMemberId() const { return m_DataSetMemberId; }
    std::string getDataSetMemberName() const { return m_DataSetMemberName; }
    std::string getDataSetMemberType() const { return m_DataSetMemberType; }
    std::string getSrcDataSetMemberId() const { return m_SrcDataSetMemberId; }
    std::string getSrcDataSetMemberName() const { return m_SrcDataSetMemberName; }
    std::string getFileServerName() const { return m_FileServerName; }
    std::string getVolumeName() const { return m_VolumeName; }
    std::string getvFilerUnitId() const { return m_vFilerUnitId; }
    std::string getvFilerUnitName() const { return m_vFilerUnitName; }
    uint64_t getVolumeTotalSpace() const { return m_VolumeTotalSpace; }
    uint64_t getVolumeUsedSpace() const { return m_VolumeUsedSpace; }
    uint64_t getVolumeFreeSpace() const { return m_VolumeFreeSpace; }
    uint64_t getLagTime() const { return m_LagTime; }
    int getReserveField1() const { return m_ReserveField1; }
    int getReserveField2() const { return m_ReserveField2; }
    std::string getReserveFieldStr() const { return m_ReserveFieldStr; }

    void setDataSetMemberId(const std::string& v) { m_DataSetMemberId = v; }
    void setDataSetMemberName(const std::string& v) { m_DataSetMemberName = v; }
    void setDataSetMemberType(const std::string& v) { m_DataSetMemberType = v; }
    void setSrcDataSetMemberId(const std::string& v) { m_SrcDataSetMemberId = v; }
    void setSrcDataSetMemberName(const std::string& v) { m_SrcDataSetMemberName = v; }
    void setFileServerName(const std::string& v) { m_FileServerName = v; }
    void setVolumeName(const std::string& v) { m_VolumeName = v; }
    void setvFilerUnitId(const std::string& v) { m_vFilerUnitId = v; }
    void setvFilerUnitName(const std::string& v) { m_vFilerUnitName = v; }
    void setVolumeTotalSpace(uint64_t v) { m_VolumeTotalSpace = v; }
    void setVolumeUsedSpace(uint64_t v) { m_VolumeUsedSpace = v; }
    void setVolumeFreeSpace(uint64_t v) { m_VolumeFreeSpace = v; }
    void setLagTime(uint64_t v) { m_LagTime = v; }
    void setReserveField1(int v) { m_ReserveField1 = v; }
    void setReserveField2(int v) { m_ReserveField2 = v; }
    void setReserveFieldStr(const std::string& v) { m_ReserveFieldStr = v; }

private:
    void applyWire(const MM_SMDataSetMember& wire);

    std::string m_DataSetMemberId;
    std::string m_DataSetMemberName;
    std::string m_DataSetMemberType;
    std::string m_SrcDataSetMemberId;
    std::string m_SrcDataSetMemberName;
    std::string m_FileServerName;
    std::string m_VolumeName;
    std::string m_vFilerUnitId;
    std::string m_vFilerUnitName;
    uint64_t m_VolumeTotalSpace = 0;
    uint64_t m_VolumeUsedSpace = 0;
    uint64_t m_VolumeFreeSpace = 0;
    uint64_t m_LagTime = 0;
    int m_ReserveField1 = 0;
    int m_ReserveField2 = 0;
    std::string m_ReserveFieldStr;
};

class SNAPMODEL_API SMDataSetNodeInfo {
public:
    SMDataSetNodeInfo();
    SMDataSetNodeInfo(const SMDataSetNodeInfo& other);
    SMDataSetNodeInfo(SMDataSetNodeInfo&& other) noexcept = default;
    SMDataSetNodeInfo(const MM_SMDataSetNodeInfo& wire);
    ~SMDataSetNodeInfo();

    SMDataSetNodeInfo& operator=(const SMDataSetNodeInfo& other);
    SMDataSetNodeInfo& operator=(SMDataSetNodeInfo&& other) noexcept = default;
    // The node becomes exactly what the wire carries (a null text empties
    // its field).
    SMDataSetNodeInfo& operator=(const MM_SMDataSetNodeInfo& wire);

    void init();
    // 0, or -1 when a text or the member array cannot be allocated or a
    // member fails.
    int fillXDRStruct(MM_SMDataSetNodeInfo& wire) const;
    // Appends the node's XML fragment; the position has no effect on it.
    void xize(std::string& out, int position) const;

    std::string getRelation() const { return m_Relation; }
    std::string getProvisioningPolicyName() const { return m_ProvisioningPolicyName; }
    // (Spelt as the peers' interface spells it.)
    std::string getReourcePoolName() const { return m_ReourcePoolName; }
    std::string getvFilerUnitId() const { return m_vFilerUnitId; }
    std::string getvFilerUnitName() const { return m_vFilerUnitName; }
    std::string getStorageServiceNodeId() const { return m_StorageServiceNodeId; }
    int getReserveField1() const { return m_ReserveField1; }
    int getReserveField2() const { return m_ReserveField2; }
    std::string getReserveFieldStr() const { return m_ReserveFieldStr; }
    const std::vector<SMDataSetMember>& getDataSetMemberList() const { return m_DataSetMemberList; }

    void setRelation(const std::string& v) { m_Relation = v; }
    void setProvisioningPolicyName(const std::string& v) { m_ProvisioningPolicyName = v; }
    void setReourcePoolName(const std::string& v) { m_ReourcePoolName = v; }
    void setvFilerUnitId(const std::string& v) { m_vFilerUnitId = v; }
    void setvFilerUnitName(const std::string& v) { m_vFilerUnitName = v; }
    void setStorageServiceNodeId(const std::string& v) { m_StorageServiceNodeId = v; }
    void setReserveField1(int v) { m_ReserveField1 = v; }
    void setReserveField2(int v) { m_ReserveField2 = v; }
    void setReserveFieldStr(const std::string& v) { m_ReserveFieldStr = v; }
    void setDataSetMemberList(const std::vector<SMDataSetMember>& members) { m_DataSetMemberList = members; }
    void addDataSetMember(const SMDataSetMember& member) { m_DataSetMemberList.push_back(member); }

private:
    void applyWire(const MM_SMDataSetNodeInfo& wire);

    std::string m_Relation;
    std::string m_ProvisioningPolicyName;
    std::string m_ReourcePoolName;
    std::string m_vFilerUnitId;
    std::string m_vFilerUnitName;
    std::string m_StorageServiceNodeId;
    int m_ReserveField1 = 0;
    int m_ReserveField2 = 0;
    std::string m_ReserveFieldStr;
    std::vector<SMDataSetMember> m_DataSetMemberList;
};

class SNAPMODEL_API SMDataSetDetailsInfo {
public:
    SMDataSetDetailsInfo();
    SMDataSetDetailsInfo(const SMDataSetDetailsInfo& other);
    SMDataSetDetailsInfo(SMDataSetDetailsInfo&& other) noexcept = default;
    SMDataSetDetailsInfo(const MM_SMDataSetDetailsInfo& wire);
    ~SMDataSetDetailsInfo();

    SMDataSetDetailsInfo& operator=(const SMDataSetDetailsInfo& other);
    SMDataSetDetailsInfo& operator=(SMDataSetDetailsInfo&& other) noexcept = default;
    // The details become exactly what the wire carries.
    SMDataSetDetailsInfo& operator=(const MM_SMDataSetDetailsInfo& wire);

    void init();
    // 0, or -1 when a text or an element array cannot be allocated or a node
    // (or one of its members) fails.
    int fillXDRStruct(MM_SMDataSetDetailsInfo& wire) const;
    // Appends the dataset's XML fragment with its nodes and their members.
    void xize(std::string& out) const;

    int getStoragePolicyId() const { return m_StoragePolicyId; }
    std::string getDataSetId() const { return m_DataSetId; }
    std::string getDataSetName() const { return m_DataSetName; }
    std::string getDataSetDescription() const { return m_DataSetDescription; }
    std::string getStorageServiceId() const { return m_StorageServiceId; }
    std::string getStorageServiceName() const { return m_StorageServiceName; }
    std::string getStorageServiceDescription() const { return m_StorageServiceDescription; }
    std::string getProtectionPolicy() const { return m_ProtectionPolicy; }
    std::string getDataConformanceStatus() const { return m_DataConformanceStatus; }
    int getReserveField1() const { return m_ReserveField1; }
    int getReserveField2() const { return m_ReserveField2; }
    std::string getReserveFieldStr() const { return m_ReserveFieldStr; }
    const std::vector<SMDataSetNodeInfo>& getDataSetNodeInfoList() const { return m_DataSetNodeList; }

    void setStoragePolicyId(int v) { m_StoragePolicyId = v; }
    void setDataSetId(const std::string& v) { m_DataSetId = v; }
    void setDataSetName(const std::string& v) { m_DataSetName = v; }
    void setDataSetDescription(const std::string& v) { m_DataSetDescription = v; }
    void setStorageServiceId(const std::string& v) { m_StorageServiceId = v; }
    void setStorageServiceName(const std::string& v) { m_StorageServiceName = v; }
    void setStorageServiceDescription(const std::string& v) { m_StorageServiceDescription = v; }
    void setProtectionPolicy(const std::string& v) { m_ProtectionPolicy = v; }
    void setDataConformanceStatus(const std::string& v) { m_DataConformanceStatus = v; }
    void setReserveField1(int v) { m_ReserveField1 = v; }
    void setReserveField2(int v) { m_ReserveField2 = v; }
    void setReserveFieldStr(const std::string& v) { m_ReserveFieldStr = v; }
    void setDataSetNodeInfoList(const std::vector<SMDataSetNodeInfo>& nodes) { m_DataSetNodeList = nodes; }
    void addDataSetNode(const SMDataSetNodeInfo& node) { m_DataSetNodeList.push_back(node); }

private:
    void applyWire(const MM_SMDataSetDetailsInfo& wire);

    int m_StoragePolicyId = 0;
    std::string m_DataSetId;
    std::string m_DataSetName;
    std::string m_DataSetDescription;
    std::string m_StorageServiceId;
    std::string m_StorageServiceName;
    std::string m_StorageServiceDescription;
    std::string m_ProtectionPolicy;
    std::string m_DataConformanceStatus;
    int m_ReserveField1 = 0;
    int m_ReserveField2 = 0;
    std::string m_ReserveFieldStr;
    std::vector<SMDataSetNodeInfo> m_DataSetNodeList;
};

#endif
