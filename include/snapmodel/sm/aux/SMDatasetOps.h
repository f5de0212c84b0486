#ifndef SNAPMODEL_SM_AUX_SMDATASETOPS_H
#define SNAPMODEL_SM_AUX_SMDATASETOPS_H

// Dataset member info and the snapshot-to-member map; the operations on a
// dataset, a dataset member and a relation (storage service) of an outside
// storage-management server; and the prune request that gathers such
// operations with the control hosts involved.
//
// The records carry their values unchanged and interpret none of them.  The
// 64-bit flag words travel whole and print unsigned.  Wire reading: a null
// text reads as empty, a count sent without its array as an empty list.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/TemporaryIds.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMDataset.h"

// ======================================================= member info, map

// Six numbers and three texts about a dataset member; callers use the fields
// directly.  The wire's reserved slots (bytes 56..71) are neither read nor
// written.
class SNAPMODEL_API SMDataSetMemberInfo {
public:
    SMDataSetMemberInfo();
    SMDataSetMemberInfo(const SMDataSetMemberInfo& other);
    SMDataSetMemberInfo(SMDataSetMemberInfo&& other) noexcept = default;
    SMDataSetMemberInfo(const MM_SMDataSetMemberInfo& wire);
    ~SMDataSetMemberInfo();

    SMDataSetMemberInfo& operator=(const SMDataSetMemberInfo& other);
    SMDataSetMemberInfo& operator=(SMDataSetMemberInfo&& other) noexcept = default;
    SMDataSetMemberInfo& operator=(const MM_SMDataSetMemberInfo& wire);

    void init();
    // 0, or -1 when a text cannot be allocated.
    int fillXDRStruct(MM_SMDataSetMemberInfo& wire) const;

    int MemberInfoValue1 = 0;
    int MemberInfoValue2 = 0;
    int MemberInfoValue3 = 0;
    std::string MemberInfoText1;
    int MemberInfoValue4 = 0;
    std::string MemberInfoText2;
    std::string MemberInfoText3;
    int MemberInfoValue5 = 0;
    int MemberInfoValue6 = 0;
};

// Four numbers mapping a snapshot to a dataset member; fields used directly.
class SNAPMODEL_API SMSnapDataSetMemberMapInfo {
public:
    SMSnapDataSetMemberMapInfo();
    SMSnapDataSetMemberMapInfo(const SMSnapDataSetMemberMapInfo& other);
    SMSnapDataSetMemberMapInfo(const MM_SMSnapDataSetMemberMapInfo& wire);
    ~SMSnapDataSetMemberMapInfo();

    SMSnapDataSetMemberMapInfo& operator=(const SMSnapDataSetMemberMapInfo& other);
    SMSnapDataSetMemberMapInfo& operator=(const MM_SMSnapDataSetMemberMapInfo& wire);

    void init();
    // Zeroes the structure (it owns nothing) and writes the four numbers;
    // always 0.
    int fillXDRStruct(MM_SMSnapDataSetMemberMapInfo& wire) const;

    int MapValue1 = 0;
    int MapValue2 = 0;
    int MapValue3 = 0;
    int MapValue4 = 0;
};

// ============================================================ operations
//
// Each operation builds from its wire structure (every value replaced, a
// null text emptying its field, the extended fields becoming exactly the
// wire's), fills it (0, or -1 when a text or the extended fields cannot be
// allocated; the structure then holds what was written, for its release) and
// replaces a text with its dump.

class SNAPMODEL_API SMDataSetOpInfo {
public:
    SMDataSetOpInfo();
    SMDataSetOpInfo(const SMDataSetOpInfo& other);
    SMDataSetOpInfo(SMDataSetOpInfo&& other) noexcept;
    SMDataSetOpInfo(const MM_SMDataSetOpInfo& wire);
    ~SMDataSetOpInfo();

    SMDataSetOpInfo& operator=(const SMDataSetOpInfo& other);
    SMDataSetOpInfo& operator=(SMDataSetOpInfo&& other) noexcept;
    SMDataSetOpInfo& operator=(const MM_SMDataSetOpInfo& wire);

    void init();
    int fillXDRStruct(MM_SMDataSetOpInfo& wire) const;
    void dump(std::string& text) const;

    int getDataSetId() const { return m_DataSetId; }
    int getSMRelationId() const { return m_SMRelationId; }
    int getControlHostId() const { return m_ControlHostId; }
    uint64_t getFlags() const { return m_Flags; }
    std::string getExtDataSetId() const { return m_ExtDataSetId; }
    std::string getExtDataSetName() const { return m_ExtDataSetName; }
    int getOpStatus() const { return m_OpStatus; }
    int getErrorCode() const { return m_ErrorCode; }
    std::string getErrorString() const { return m_ErrorString; }

    void setDataSetId(int v) { m_DataSetId = v; }
    void setSMRelationId(int v) { m_SMRelationId = v; }
    void setControlHostId(int v) { m_ControlHostId = v; }
    void setFlags(uint64_t v) { m_Flags = v; }
    void setExtDataSetId(const std::string& v) { m_ExtDataSetId = v; }
    void setExtDataSetName(const std::string& v) { m_ExtDataSetName = v; }
    void setOpStatus(int v) { m_OpStatus = v; }
    void setErrorCode(int v) { m_ErrorCode = v; }
    void setErrorString(const std::string& v) { m_ErrorString = v; }

    // The extended-field store, which travels with the operation.
    const KPExtendedFieldsDS& getExtendedFields() const { return m_ExtendedFields; }
    KPExtendedFieldsDS& getExtendedFields() { return m_ExtendedFields; }

private:
    void applyWire(const MM_SMDataSetOpInfo& wire);

    int m_DataSetId = 0;
    int m_SMRelationId = 0;
    int m_ControlHostId = 0;
    uint64_t m_Flags = 0;
    std::string m_ExtDataSetId;
    std::string m_ExtDataSetName;
    int m_OpStatus = 0;
    int m_ErrorCode = 0;
    std::string m_ErrorString;
    KPExtendedFieldsDS m_ExtendedFields;
};

class SNAPMODEL_API SMDataSetMemberOpInfo {
public:
    SMDataSetMemberOpInfo();
    SMDataSetMemberOpInfo(const SMDataSetMemberOpInfo& other);
    SMDataSetMemberOpInfo(SMDataSetMemberOpInfo&& other) noexcept;
    SMDataSetMemberOpInfo(const MM_SMDataSetMemberOpInfo& wire);
    ~SMDataSetMemberOpInfo();

    SMDataSetMemberOpInfo& operator=(const SMDataSetMemberOpInfo& other);
    SMDataSetMemberOpInfo& operator=(SMDataSetMemberOpInfo&& other) noexcept;
    SMDataSetMemberOpInfo& operator=(const MM_SMDataSetMemberOpInfo& wire);

    void init();
    int fillXDRStruct(MM_SMDataSetMemberOpInfo& wire) const;
    void dump(std::string& text) const;

    int getDataSetMemberId() const { return m_DataSetMemberId; }
    int getDataSetId() const { return m_DataSetId; }
    uint64_t getFlags() const { return m_Flags; }
    std::string getExtDataSetMemberId() const { return m_ExtDataSetMemberId; }
    std::string getExtDataSetMemberName() const { return m_ExtDataSetMemberName; }
    int getOpStatus() const { return m_OpStatus; }
    int getErrorCode() const { return m_ErrorCode; }
    std::string getErrorString() const { return m_ErrorString; }

    void setDataSetMemberId(int v) { m_DataSetMemberId = v; }
    void setDataSetId(int v) { m_DataSetId = v; }
    void setFlags(uint64_t v) { m_Flags = v; }
    void setExtDataSetMemberId(const std::string& v) { m_ExtDataSetMemberId = v; }
    void setExtDataSetMemberName(const std::string& v) { m_ExtDataSetMemberName = v; }
    void setOpStatus(int v) { m_OpStatus = v; }
    void setErrorCode(int v) { m_ErrorCode = v; }
    void setErrorString(const std::string& v) { m_ErrorString = v; }

    const KPExtendedFieldsDS& getExtendedFields() const { return m_ExtendedFields; }
    KPExtendedFieldsDS& getExtendedFields() { return m_ExtendedFields; }

private:
    void applyWire(const MM_SMDataSetMemberOpInfo& wire);

    int m_DataSetMemberId = 0;
    int m_DataSetId = 0;
    uint64_t m_Flags = 0;
    std::string m_ExtDataSetMemberId;
    std::string m_ExtDataSetMemberName;
    int m_OpStatus = 0;
    int m_ErrorCode = 0;
    std::string m_ErrorString;
    KPExtendedFieldsDS m_ExtendedFields;
};

// A relation (storage service) operation.  Its five properties live only in
// the extended-field store, under the "REL_..." keys; one never set is absent
// from the store and reads as 0, empty or false.
class SNAPMODEL_API SMRelationOpInfo {
public:
    SMRelationOpInfo();
    SMRelationOpInfo(const SMRelationOpInfo& other);
    SMRelationOpInfo(SMRelationOpInfo&& other) noexcept;
    SMRelationOpInfo(const MM_SMRelationOpInfo& wire);
    ~SMRelationOpInfo();

    SMRelationOpInfo& operator=(const SMRelationOpInfo& other);
    SMRelationOpInfo& operator=(SMRelationOpInfo&& other) noexcept;
    SMRelationOpInfo& operator=(const MM_SMRelationOpInfo& wire);

    void init();
    int fillXDRStruct(MM_SMRelationOpInfo& wire) const;
    void dump(std::string& text) const;

    int getSMRelationId() const { return m_SMRelationId; }
    int getControlHostId() const { return m_ControlHostId; }
    std::string getExtRelationId() const { return m_ExtRelationId; }
    std::string getExtRelationName() const { return m_ExtRelationName; }
    uint64_t getFlags() const { return m_Flags; }
    int getOpStatus() const { return m_OpStatus; }
    int getErrorCode() const { return m_ErrorCode; }
    std::string getErrorString() const { return m_ErrorString; }

    void setSMRelationId(int v) { m_SMRelationId = v; }
    void setControlHostId(int v) { m_ControlHostId = v; }
    void setExtRelationId(const std::string& v) { m_ExtRelationId = v; }
    void setExtRelationName(const std::string& v) { m_ExtRelationName = v; }
    void setFlags(uint64_t v) { m_Flags = v; }
    void setOpStatus(int v) { m_OpStatus = v; }
    void setErrorCode(int v) { m_ErrorCode = v; }
    void setErrorString(const std::string& v) { m_ErrorString = v; }

    int getArchGroupId() const;
    void setArchGroupId(int v);
    int getArchGroupCopyId() const;
    void setArchGroupCopyId(int v);
    int getSMRelationNodeId() const;
    void setSMRelationNodeId(int v);
    std::string getExtRelationNodeId() const;
    void setExtRelationNodeId(const std::string& v);
    // True when the stored number is above 0; the setter stores 1 or 0.
    bool getIsDeletePolicy() const;
    void setIsDeletePolicy(bool v);

    const KPExtendedFieldsDS& getExtendedFields() const { return m_ExtendedFields; }
    KPExtendedFieldsDS& getExtendedFields() { return m_ExtendedFields; }

private:
    void applyWire(const MM_SMRelationOpInfo& wire);

    int m_SMRelationId = 0;
    int m_ControlHostId = 0;
    std::string m_ExtRelationId;
    std::string m_ExtRelationName;
    uint64_t m_Flags = 0;
    int m_OpStatus = 0;
    int m_ErrorCode = 0;
    std::string m_ErrorString;
    KPExtendedFieldsDS m_ExtendedFields;
};

// ========================================================== prune request

// Asks for datasets and dataset members to be pruned: dataset operations,
// member operations, storage services (relation operations) and control
// hosts, with the request's own values and an extended-field store.
//
// The add functions keep one item per key (dataset id; member id; relation
// id with relation node id; control host id): a known key leaves the list
// unchanged.  Items may also be changed in place through the cursors; every
// add sees the keys the items hold at that moment.
class SNAPMODEL_API SMDataSetAndMemberPruneInfo {
public:
    typedef std::vector<SMDataSetOpInfo>::iterator DataSetIter;
    typedef std::vector<SMDataSetMemberOpInfo>::iterator DataSetMemberIter;
    typedef std::vector<SMRelationOpInfo>::iterator StorageServiceIter;
    typedef std::vector<SMControlHostInfo>::iterator ControlHostIter;

    SMDataSetAndMemberPruneInfo();
    SMDataSetAndMemberPruneInfo(const SMDataSetAndMemberPruneInfo& other);
    SMDataSetAndMemberPruneInfo(const MM_SMDataSetAndMemberPruneInfo& wire);
    ~SMDataSetAndMemberPruneInfo();

    SMDataSetAndMemberPruneInfo& operator=(const SMDataSetAndMemberPruneInfo& other);
    // Items are taken as they come, duplicates included.
    SMDataSetAndMemberPruneInfo& operator=(const MM_SMDataSetAndMemberPruneInfo& wire);

    void init();

    DataSetIter DataSetListBegin();
    DataSetIter DataSetListEnd();
    DataSetMemberIter DataSetMemberListBegin();
    DataSetMemberIter DataSetMemberListEnd();
    StorageServiceIter StorageServiceListBegin();
    StorageServiceIter StorageServiceListEnd();
    ControlHostIter ControlHostListBegin();
    ControlHostIter ControlHostListEnd();

    int numOfDataSets() const;
    int numOfDataSetMembers() const;
    int numOfStorageServices() const;

    // Each returns the item's key id (for a storage service its relation
    // id), whether the item was added or already known.
    int addDataSet(const SMDataSetOpInfo& op);
    int addDataSetMember(const SMDataSetMemberOpInfo& op);
    int addStorageService(const SMRelationOpInfo& op);
    int addControlHost(const SMControlHostInfo& host);

    // "[Storage Service-n: ids ] [Storage Service Node-n: ids ] [Dataset-n:
    // ids ] [DS Member-n: ids ] [ControlHost-n: ids ] ", at most 20 ids a
    // group: the storage-service groups list distinct ids in ascending order
    // (node ids above 0 only), the others the first ids in list order.
    std::string getSummary() const;

    // 0, or -1 when an allocation or an item's fill fails (the structure then
    // holds what was written, for its release).
    int fillXDRStruct(MM_SMDataSetAndMemberPruneInfo& wire) const;
    // Replaces the text with the request's dump and those of its items.
    void dump(std::string& text) const;

    int getFerrynodeId() const { return m_FerrynodeId; }
    int getOpType() const { return m_OpType; }
    int64_t getJobId() const { return m_JobId; }
    uint64_t getFlags() const { return m_Flags; }
    int getOpStatus() const { return m_OpStatus; }
    int getErrorCode() const { return m_ErrorCode; }
    std::string getErrorString() const { return m_ErrorString; }

    void setFerrynodeId(int v) { m_FerrynodeId = v; }
    void setOpType(int v) { m_OpType = v; }
    void setJobId(int64_t v) { m_JobId = v; }
    void setFlags(uint64_t v) { m_Flags = v; }
    void setOpStatus(int v) { m_OpStatus = v; }
    void setErrorCode(int v) { m_ErrorCode = v; }
    void setErrorString(const std::string& v) { m_ErrorString = v; }

    const KPExtendedFieldsDS& getExtendedFields() const { return m_ExtendedFields; }
    KPExtendedFieldsDS& getExtendedFields() { return m_ExtendedFields; }

private:
    // The keys present in one list, kept while items are only added.  A
    // mutable cursor handed out may change keys in place at any later time:
    // while it may still reach the items (see snapmodel::ListWatch) every add
    // looks the list over and the kept keys are neither used nor rebuilt.
    class KeyIndex : public snapmodel::KeptOverList {
    public:
        // Appends a copy of item unless the list holds one with the same key.
        template <class Item, class KeyOf>
        void addUnique(std::vector<Item>& list, const Item& item, KeyOf keyOf);

    private:
        std::unordered_set<int64_t> keys_;
    };

    void copyFrom(const SMDataSetAndMemberPruneInfo& other);
    void applyWire(const MM_SMDataSetAndMemberPruneInfo& wire);
    void listsReplaced();

    std::vector<SMDataSetOpInfo> m_DataSetList;
    std::vector<SMDataSetMemberOpInfo> m_DataSetMemberList;
    std::vector<SMRelationOpInfo> m_StorageServiceList;
    std::vector<SMControlHostInfo> m_ControlHostList;
    int m_FerrynodeId = 0;
    int m_OpType = 0;
    int64_t m_JobId = 0;
    uint64_t m_Flags = 0;
    int m_OpStatus = 0;
    int m_ErrorCode = 0;
    std::string m_ErrorString;
    KPExtendedFieldsDS m_ExtendedFields;

    KeyIndex m_DataSetKeys;
    KeyIndex m_DataSetMemberKeys;
    KeyIndex m_StorageServiceKeys;
    KeyIndex m_ControlHostKeys;
};

#endif
