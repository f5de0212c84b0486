#ifndef SNAPMODEL_SM_AUX_SMREPLICA_H
#define SNAPMODEL_SM_AUX_SMREPLICA_H

// Array replication records: a replication entity (an object of one storage
// array that takes part in replication), a replication group (a source and a
// target entity with the group's id and name on the array), and the array
// replica request that carries lists of both with the operation's flags,
// status, error and three request properties.
//
// The records carry their values only: no field is interpreted, and nothing
// checks that a group's entity numbers name entities of the request.  Each
// record owns an extended-field store that travels with it unchanged.

#include <cstdint>
#include <string>
#include <vector>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/TemporaryIds.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMReplica.h"

class SNAPMODEL_API SMReplicaEntityInfo {
public:
    SMReplicaEntityInfo();
    SMReplicaEntityInfo(const SMReplicaEntityInfo& other);
    SMReplicaEntityInfo(SMReplicaEntityInfo&& other) noexcept;
    SMReplicaEntityInfo(const MM_SMReplicaEntityInfo& wire);
    ~SMReplicaEntityInfo();

    SMReplicaEntityInfo& operator=(const SMReplicaEntityInfo& other);
    SMReplicaEntityInfo& operator=(SMReplicaEntityInfo&& other) noexcept;
    SMReplicaEntityInfo& operator=(const MM_SMReplicaEntityInfo& wire);

    // Every number 0, every text empty, no extended fields.
    void init();

    // Releases what wire holds, then writes every field.  The structure is
    // not zeroed first: it must be default-built, zeroed or an earlier fill.
    // 0, or -1 when memory runs out (the structure's release frees what was
    // written).
    int fillXDRStruct(MM_SMReplicaEntityInfo& wire) const;

    // Replaces text with the two-line dump.
    void dump(std::string& text) const;

    int getReplicaEntityId() const;
    void setReplicaEntityId(int value);
    int getArrayNum() const;
    void setArrayNum(int value);
    int getEntityType() const;
    void setEntityType(int value);
    std::string getEntityId() const;
    void setEntityId(const std::string& value);
    std::string getEntityName() const;
    void setEntityName(const std::string& value);
    uint64_t getFlags() const;
    void setFlags(uint64_t value);

private:
    int m_ReplicaEntityId;
    int m_ArrayNum;
    int m_EntityType;
    std::string m_EntityId;
    std::string m_EntityName;
    uint64_t m_Flags;
    KPExtendedFieldsDS m_ExtendedFields;
};

class SNAPMODEL_API SMReplicaGroupInfo {
public:
    SMReplicaGroupInfo();
    SMReplicaGroupInfo(const SMReplicaGroupInfo& other);
    SMReplicaGroupInfo(SMReplicaGroupInfo&& other) noexcept;
    SMReplicaGroupInfo(const MM_SMReplicaGroupInfo& wire);
    ~SMReplicaGroupInfo();

    SMReplicaGroupInfo& operator=(const SMReplicaGroupInfo& other);
    SMReplicaGroupInfo& operator=(SMReplicaGroupInfo&& other) noexcept;
    SMReplicaGroupInfo& operator=(const MM_SMReplicaGroupInfo& wire);

    // Every number 0, every text empty, no extended fields.
    void init();

    // As SMReplicaEntityInfo::fillXDRStruct.
    int fillXDRStruct(MM_SMReplicaGroupInfo& wire) const;

    // Replaces text with the two-line dump.
    void dump(std::string& text) const;

    int getReplicaGroupId() const;
    void setReplicaGroupId(int value);
    int getSrcEntityId() const;
    void setSrcEntityId(int value);
    int getTgtEntityId() const;
    void setTgtEntityId(int value);
    std::string getGroupId() const;
    void setGroupId(const std::string& value);
    std::string getGroupName() const;
    void setGroupName(const std::string& value);
    int getGroupType() const;
    void setGroupType(int value);
    uint64_t getFlags() const;
    void setFlags(uint64_t value);
    int getErrorCode() const;
    void setErrorCode(int value);
    std::string getErrorString() const;
    void setErrorString(const std::string& value);

private:
    int m_ReplicaGroupId;
    int m_SrcEntityId;
    int m_TgtEntityId;
    std::string m_GroupId;
    std::string m_GroupName;
    int m_GroupType;
    uint64_t m_Flags;
    int m_ErrorCode;
    std::string m_ErrorString;
    KPExtendedFieldsDS m_ExtendedFields;
};

// Orders groups (entities) by their id as signed numbers.
struct lessForSMReplicaGroupInfo {
    bool operator()(const SMReplicaGroupInfo& a, const SMReplicaGroupInfo& b) const {
        return a.getReplicaGroupId() < b.getReplicaGroupId();
    }
};

struct lessForSMReplicaEntityInfo {
    bool operator()(const SMReplicaEntityInfo& a, const SMReplicaEntityInfo& b) const {
        return a.getReplicaEntityId() < b.getReplicaEntityId();
    }
};

class SNAPMODEL_API SMArrayReplicaInfo {
public:
    using GroupList = std::vector<SMReplicaGroupInfo>;
    using EntityList = std::vector<SMReplicaEntityInfo>;

    SMArrayReplicaInfo();
    SMArrayReplicaInfo(const SMArrayReplicaInfo& other);
    SMArrayReplicaInfo(const MM_SMArrayReplicaInfo& wire);
    ~SMArrayReplicaInfo();

    SMArrayReplicaInfo& operator=(const SMArrayReplicaInfo& other);
    SMArrayReplicaInfo& operator=(const MM_SMArrayReplicaInfo& wire);

    // Empty lists, every number 0, empty error text, no request properties.
    void init();

    // Appends a copy of the group (entity).  With tempId true the copy gets
    // a temporary id, one below the most negative id already in the list
    // (-1 when there is none), and that id is returned; when the list holds
    // INT_MIN there is no 32-bit id below it, so nothing is appended and 0 is
    // returned.  With false
    // the copy keeps its id, which is returned.
    int addReplGroup(const SMReplicaGroupInfo& group, bool tempId);
    int addReplEntity(const SMReplicaEntityInfo& entity, bool tempId);

    // The elements may be changed through these iterators.
    GroupList::iterator ReplicaGroupListBegin();
    GroupList::iterator ReplicaGroupListEnd();
    EntityList::iterator ReplicaEntityListBegin();
    EntityList::iterator ReplicaEntityListEnd();

    uint64_t getFlags() const;
    void setFlags(uint64_t value);
    int getOpStatus() const;
    void setOpStatus(int value);
    int getErrorCode() const;
    void setErrorCode(int value);
    std::string getErrorString() const;
    void setErrorString(const std::string& value);

    // Request properties, kept as extended fields; 0 when absent.
    int getReqCopyId();
    void setReqCopyId(int value);
    int getReqAppId();
    void setReqAppId(int value);
    int64_t getReqJobId();
    void setReqJobId(int64_t value);

    // Always the empty text.
    std::string getSummary() const;

    // Releases what wire holds, zeroes it and writes both lists, the fields
    // and the request properties.  0, or -1 when memory runs out (the
    // structure's release frees what was written).
    int fillXDRStruct(MM_SMArrayReplicaInfo& wire) const;

    // Replaces text with the request's dump, then every group's and every
    // entity's.
    void dump(std::string& text) const;

private:
    GroupList m_GroupList;
    EntityList m_EntityList;
    uint64_t m_Flags;
    int m_OpStatus;
    int m_ErrorCode;
    std::string m_ErrorString;
    KPExtendedFieldsDS m_ExtendedFields;
    snapmodel::TemporaryIdCache m_GroupIds;
    snapmodel::TemporaryIdCache m_EntityIds;
};

#endif
