#ifndef SNAPMODEL_TESTS_SM_AUX_KEPTINDEXTESTLISTS_H
#define SNAPMODEL_TESTS_SM_AUX_KEPTINDEXTESTLISTS_H

// The lists of the auxiliary SM records whose add operations keep something
// between calls (temporary ids, key indexes), each behind one small adapter
// so that the tests of those indexes drive every list alike.
//
// Keys are numbers here: a key k stands for the fields a list is keyed by.

#include <string>

#include "snapmodel/sm/SMControlHostInfo.h"
#include "snapmodel/sm/aux/SMDatasetOps.h"
#include "snapmodel/sm/aux/SMReplica.h"
#include "snapmodel/sm/aux/SMVolSnapArrayInfo.h"

namespace kept_index_test {

// ------------------------------------------------ replica request: ids only

struct ReplicaGroups {
    using Iter = SMArrayReplicaInfo::GroupList::iterator;
    static int add(SMArrayReplicaInfo& r, int id, bool temporary) {
        SMReplicaGroupInfo g;
        g.setReplicaGroupId(id);
        return r.addReplGroup(g, temporary);
    }
    static Iter begin(SMArrayReplicaInfo& r) { return r.ReplicaGroupListBegin(); }
    static int id(const SMReplicaGroupInfo& g) { return g.getReplicaGroupId(); }
    static void setId(SMReplicaGroupInfo& g, int id) { g.setReplicaGroupId(id); }
};

struct ReplicaEntities {
    using Iter = SMArrayReplicaInfo::EntityList::iterator;
    static int add(SMArrayReplicaInfo& r, int id, bool temporary) {
        SMReplicaEntityInfo e;
        e.setReplicaEntityId(id);
        return r.addReplEntity(e, temporary);
    }
    static Iter begin(SMArrayReplicaInfo& r) { return r.ReplicaEntityListBegin(); }
    static int id(const SMReplicaEntityInfo& e) { return e.getReplicaEntityId(); }
    static void setId(SMReplicaEntityInfo& e, int id) { e.setReplicaEntityId(id); }
};

// ------------------------------------------------- prune request: keys only
//
// add(p, key) enters an item with that key and returns what the add returns,
// returned(key).

using Prune = SMDataSetAndMemberPruneInfo;

struct PruneDataSets {
    using Item = SMDataSetOpInfo;
    using Iter = Prune::DataSetIter;
    static int add(Prune& p, int key) {
        Item op;
        setKey(op, key);
        return p.addDataSet(op);
    }
    static int returned(int key) { return key; }
    static Iter begin(Prune& p) { return p.DataSetListBegin(); }
    static int key(const Item& op) { return op.getDataSetId(); }
    static void setKey(Item& op, int key) { op.setDataSetId(key); }
    static int count(const Prune& p) { return p.numOfDataSets(); }
};

struct PruneMembers {
    using Item = SMDataSetMemberOpInfo;
    using Iter = Prune::DataSetMemberIter;
    static int add(Prune& p, int key) {
        Item op;
        setKey(op, key);
        return p.addDataSetMember(op);
    }
    static int returned(int key) { return key; }
    static Iter begin(Prune& p) { return p.DataSetMemberListBegin(); }
    static int key(const Item& op) { return op.getDataSetMemberId(); }
    static void setKey(Item& op, int key) { op.setDataSetMemberId(key); }
    static int count(const Prune& p) { return p.numOfDataSetMembers(); }
};

// A key k stands for relation id k % 8 with relation node id k / 8.
struct PruneServices {
    using Item = SMRelationOpInfo;
    using Iter = Prune::StorageServiceIter;
    static int add(Prune& p, int key) {
        Item op;
        setKey(op, key);
        return p.addStorageService(op);
    }
    static int returned(int key) { return key % 8; }
    static Iter begin(Prune& p) { return p.StorageServiceListBegin(); }
    static int key(const Item& op) { return op.getSMRelationId() + 8 * op.getSMRelationNodeId(); }
    static void setKey(Item& op, int key) {
        op.setSMRelationId(key % 8);
        op.setSMRelationNodeId(key / 8);
    }
    static int count(const Prune& p) { return p.numOfStorageServices(); }
};

struct PruneHosts {
    using Item = SMControlHostInfo;
    using Iter = Prune::ControlHostIter;
    static int add(Prune& p, int key) {
        Item host;
        setKey(host, key);
        return p.addControlHost(host);
    }
    static int returned(int key) { return key; }
    static Iter begin(Prune& p) { return p.ControlHostListBegin(); }
    static int key(const Item& host) { return host.getControlHostId(); }
    static void setKey(Item& host, int key) { host.setControlHostId(key); }
    // The request has no count of its control hosts; its summary shows it.
    static int count(const Prune& p) {
        const std::string summary = p.getSummary();
        const std::string group = "[ControlHost-";
        return std::stoi(summary.substr(summary.find(group) + group.size()));
    }
};

// --------------------------------------------- array inventory: keys and ids
//
// make(key, id) is a record with that key and id.  The record facades have
// setters for few fields, so a caller changes a key or an id by assigning a
// whole record through a cursor.  numbered: new records get temporary ids
// (mount paths are appended as they are).

using Inventory = SMVolSnapArrayInfoIn;

struct InventoryArrays {
    using Rec = SMArrayInfo;
    static constexpr bool numbered = true;
    static Rec make(int key, int id) {
        SMArrayInfoIn in;
        in.setArrayName("a" + std::to_string(key));
        in.setId(id);
        return Rec(in);
    }
    static int key(const Rec& a) { return std::stoi(a.getArrayName().substr(1)); }
    template <class Owner>
    static void add(Owner& inv, const Rec& a, int& id) {
        inv.addArray(a, id);
    }
    static auto begin(Inventory& inv) { return inv.ArrayListBegin(); }
    static auto cbegin(const Inventory& inv) { return inv.ArrayListBegin(); }
    static auto cend(const Inventory& inv) { return inv.ArrayListEnd(); }
};

// Keyed by name and client id: k stands for name "p<k % 5>" of client k / 5.
struct InventoryPools {
    using Rec = SMStoragePoolInfo;
    static constexpr bool numbered = true;
    static Rec make(int key, int id) {
        SMStoragePoolInfoIn in;
        in.setName("p" + std::to_string(key % 5));
        in.setClientId(key / 5);
        in.setId(id);
        return Rec(in);
    }
    static int key(const Rec& p) { return std::stoi(p.getName().substr(1)) + 5 * p.getClientId(); }
    template <class Owner>
    static void add(Owner& inv, const Rec& p, int& id) {
        inv.addStoragePool(p, id);
    }
    static auto begin(Inventory& inv) { return inv.StoragePoolListBegin(); }
    static auto cbegin(const Inventory& inv) { return inv.StoragePoolListBegin(); }
    static auto cend(const Inventory& inv) { return inv.StoragePoolListEnd(); }
};

// Keyed by path and client id.
struct InventoryVolumes {
    using Rec = SMArrayVolumeInfo;
    static constexpr bool numbered = true;
    static Rec make(int key, int id) {
        SMArrayVolumeInfoIn in;
        in.setPath("/v" + std::to_string(key % 5));
        in.setClientId(key / 5);
        in.setName("v");
        in.setId(id);
        return Rec(in);
    }
    static int key(const Rec& v) { return std::stoi(v.getPath().substr(2)) + 5 * v.getClientId(); }
    template <class Owner>
    static void add(Owner& inv, const Rec& v, int& id) {
        inv.addArrayVolume(v, id);
    }
    static auto begin(Inventory& inv) { return inv.ArrayVolumeListBegin(); }
    static auto cbegin(const Inventory& inv) { return inv.ArrayVolumeListBegin(); }
    static auto cend(const Inventory& inv) { return inv.ArrayVolumeListEnd(); }
};

// Keyed by path and array volume id.
struct InventoryLuns {
    using Rec = SMLUNInfo;
    static constexpr bool numbered = true;
    static Rec make(int key, int id) {
        SMLUNInfoIn in;
        in.setPath("/l" + std::to_string(key % 5));
        in.setArrayVolumeId(key / 5);
        in.setId(id);
        return Rec(in);
    }
    static int key(const Rec& l) { return std::stoi(l.getPath().substr(2)) + 5 * l.getArrayVolumeId(); }
    template <class Owner>
    static void add(Owner& inv, const Rec& l, int& id) {
        inv.addLUN(l, id);
    }
    static auto begin(Inventory& inv) { return inv.LUNListBegin(); }
    static auto cbegin(const Inventory& inv) { return inv.LUNListBegin(); }
    static auto cend(const Inventory& inv) { return inv.LUNListEnd(); }
};

struct InventoryMountPaths {
    using Rec = SMArrayMountPathMapInfo;
    static constexpr bool numbered = false;
    static Rec make(int key, int id) {
        SMArrayMountPathMapInfoInt in;
        in.setMountPath("/m" + std::to_string(key));
        in.setId(id);
        return Rec(in);
    }
    static int key(const Rec& m) { return std::stoi(m.getMountPath().substr(2)); }
    template <class Owner>
    static void add(Owner& inv, const Rec& m, int& id) {
        inv.addMountPath(m, id);
    }
    static auto begin(Inventory& inv) { return inv.MagPathListBegin(); }
    static auto cbegin(const Inventory& inv) { return inv.MagPathListBegin(); }
    static auto cend(const Inventory& inv) { return inv.MagPathListEnd(); }
};

}  // namespace kept_index_test

#endif
