/*
 * Gathers dataset, dataset member, storage service and control host operation records into one
 * prune request, and converts the request to and from its wire struct. Each of the four lists has
 * a KeyIndex, so the add methods append a record only when its key is not yet present. The keys
 * are the dataset id, the member id, the control host id, or the relation id combined with the
 * relation node id. listsReplaced, which init, copyFrom and applyWire call after reassigning
 * lists, keeps the indexes consistent, as does handedOut, which each non-const Begin and End
 * accessor calls before returning an iterator. getSummary and dump render the lists as text.
 */
#include <algorithm>
#include <cstring>

#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/aux/SMDatasetOps.h"
#include "snapmodel/xdr/SnapMsgXformer.h"
#include "platform/Format.h"
#include "sm/aux/AuxWire.h"

namespace {

using snapmodel::wire::readString;

// Ids a summary group lists at most.
const std::size_t kSummaryIds = 20;

// These are the uniqueness keys: each list is deduplicated on a single id, widened to int64_t so
// that the storage service key can use all 64 bits.
int64_t dataSetKey(const SMDataSetOpInfo& op) { return op.getDataSetId(); }
int64_t dataSetMemberKey(const SMDataSetMemberOpInfo& op) { return op.getDataSetMemberId(); }
int64_t controlHostKey(const SMControlHostInfo& host) { return host.getControlHostId(); }
// Both ids of a storage service in one number.
int64_t storageServiceKey(const SMRelationOpInfo& op) {
    // The relation id goes in the high 32 bits and the node id in the low 32, each cast through
    // uint32_t so a negative id cannot sign-extend over the other half. Example: relation 5 with
    // node 3 gives (5 << 32) | 3 = 21474836483, which differs from relation 5 with node 4.
    const uint64_t high = static_cast<uint32_t>(op.getSMRelationId());
    const uint64_t low = static_cast<uint32_t>(op.getSMRelationNodeId());
    return static_cast<int64_t>((high << 32) | low);
}

// "<opening><count>: " and up to kSummaryIds ids, each with a blank, then "] ".
void summaryGroup(std::string& out, const char* opening, std::size_t count, const std::vector<int>& ids) {
    using snapmodel::text::appendf;
    // count is printed as given and can exceed the ids shown: with count 25 and 25 ids, only the
    // first 20 appear after "25: ".
    out += opening;
    appendf(out, "%zu: ", count);
    const std::size_t shown = std::min(ids.size(), kSummaryIds);
    for (std::size_t i = 0; i < shown; ++i) appendf(out, "%d ", ids[i]);
    out += "] ";
}

// The distinct values, ascending.
std::vector<int> distinctAscending(std::vector<int> ids) {
    // Sorting first puts equal ids side by side, which std::unique needs in order to drop them;
    // erase then trims the tail that unique leaves. Example: {4, 2, 4} becomes {2, 4}.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// The first kSummaryIds keys in list order, duplicates included.
template <class Item, class IdOf>
std::vector<int> firstIds(const std::vector<Item>& list, IdOf idOf) {
    // At most kSummaryIds ids are collected however long the list is, and an empty list gives an
    // empty vector.
    std::vector<int> ids;
    ids.reserve(std::min(list.size(), kSummaryIds));
    for (const Item& item : list) {
        if (ids.size() == kSummaryIds) break;
        ids.push_back(idOf(item));
    }
    return ids;
}

}  // namespace

// While a cursor handed out may still change keys, the list is looked over
// and nothing is kept; otherwise the kept keys answer, gathered again first
// when the list was replaced or changed, or a cursor's reach has ended.
template <class Item, class KeyOf>
void SMDataSetAndMemberPruneInfo::KeyIndex::addUnique(std::vector<Item>& list, const Item& item, KeyOf keyOf) {
    // The key is computed once and used by whichever path runs.
    const int64_t key = keyOf(item);
    // The scanning path costs O(n) per call but never relies on keys_, which could be stale after
    // edits made through a handed-out iterator.
    if (!watch_.trusted(list)) {
        for (const Item& present : list)
            if (keyOf(present) == key) return;
        list.push_back(item);
        return;
    }
    // keys_ is refilled from the whole list only on the first trusted call after known_ was
    // cleared, so later adds cost one set insert each.
    if (!known_) {
        keys_.clear();
        keys_.reserve(list.size());
        for (const Item& present : list) keys_.insert(keyOf(present));
        known_ = true;
    }
    // insert both tests for the key and claims it; entered.second is false for a duplicate, so the
    // item is dropped and the list stays untouched.
    const auto entered = keys_.insert(key);
    if (!entered.second) return;
    try {
        list.push_back(item);
    } catch (...) {
        // Not appended: the index must not claim the key.
        keys_.erase(entered.first);
        throw;
    }
}

SMDataSetAndMemberPruneInfo::SMDataSetAndMemberPruneInfo() = default;
SMDataSetAndMemberPruneInfo::~SMDataSetAndMemberPruneInfo() = default;

// Members start default-constructed, and copyFrom copies the data. The key indexes are not copied;
// listsReplaced resets them at the end of copyFrom.
SMDataSetAndMemberPruneInfo::SMDataSetAndMemberPruneInfo(const SMDataSetAndMemberPruneInfo& other) {
    copyFrom(other);
}

SMDataSetAndMemberPruneInfo::SMDataSetAndMemberPruneInfo(const MM_SMDataSetAndMemberPruneInfo& wire) {
    applyWire(wire);
}

SMDataSetAndMemberPruneInfo& SMDataSetAndMemberPruneInfo::operator=(const SMDataSetAndMemberPruneInfo& other) {
    // The self-check matters: init would clear this object's lists, which are also other's lists,
    // before copyFrom could read them.
    if (this != &other) {
        init();
        copyFrom(other);
    }
    return *this;
}

SMDataSetAndMemberPruneInfo& SMDataSetAndMemberPruneInfo::operator=(const MM_SMDataSetAndMemberPruneInfo& wire) {
    init();
    applyWire(wire);
    return *this;
}

// m_ExtendedFields.init(0) resets the extended fields. listsReplaced runs last, so the indexes
// stop answering with keys from the cleared lists.
void SMDataSetAndMemberPruneInfo::init() {
    m_DataSetList.clear();
    m_DataSetMemberList.clear();
    m_StorageServiceList.clear();
    m_ControlHostList.clear();
    m_FerrynodeId = 0;
    m_OpType = 0;
    m_JobId = 0;
    m_Flags = 0;
    m_OpStatus = 0;
    m_ErrorCode = 0;
    m_ErrorString.clear();
    m_ExtendedFields.init(0);
    listsReplaced();
}

// Expects the values after init.
void SMDataSetAndMemberPruneInfo::copyFrom(const SMDataSetAndMemberPruneInfo& other) {
    m_DataSetList = other.m_DataSetList;
    m_DataSetMemberList = other.m_DataSetMemberList;
    m_StorageServiceList = other.m_StorageServiceList;
    m_ControlHostList = other.m_ControlHostList;
    m_FerrynodeId = other.m_FerrynodeId;
    m_OpType = other.m_OpType;
    m_JobId = other.m_JobId;
    m_Flags = other.m_Flags;
    m_OpStatus = other.m_OpStatus;
    m_ErrorCode = other.m_ErrorCode;
    m_ErrorString = other.m_ErrorString;
    m_ExtendedFields.copy(other.m_ExtendedFields);
    // Runs after all four list copies, so no index keeps the keys of the lists this object held
    // before.
    listsReplaced();
}

// Expects the values after init.
void SMDataSetAndMemberPruneInfo::applyWire(const MM_SMDataSetAndMemberPruneInfo& w) {
    using snapmodel::auxwire::readList;
    readList(m_DataSetList, w.DataSetList.DataSetList_len, w.DataSetList.DataSetList_val);
    readList(m_DataSetMemberList, w.DataSetMemberList.DataSetMemberList_len,
             w.DataSetMemberList.DataSetMemberList_val);
    readList(m_StorageServiceList, w.StorageServiceList.StorageServiceList_len,
             w.StorageServiceList.StorageServiceList_val);
    readList(m_ControlHostList, w.ControlHostList.ControlHostList_len, w.ControlHostList.ControlHostList_val);
    m_FerrynodeId = w.FerrynodeId;
    m_OpType = w.OpType;
    m_JobId = w.JobId;
    m_Flags = w.Flags;
    m_OpStatus = w.OpStatus;
    m_ErrorCode = w.ErrorCode;
    m_ErrorString = readString(w.ErrorString);
    SnapMsgXformer::xdr2wrapper(w.ExtendedFields, m_ExtendedFields);
    // Called last, after every readList, so all four indexes learn about their new lists.
    listsReplaced();
}

void SMDataSetAndMemberPruneInfo::listsReplaced() {
    // Covers all four indexes; any further list given a KeyIndex must also be listed here.
    for (KeyIndex* index : {&m_DataSetKeys, &m_DataSetMemberKeys, &m_StorageServiceKeys, &m_ControlHostKeys})
        index->replaced();
}

// ---------------------------------------------------------------- lists

SMDataSetAndMemberPruneInfo::DataSetIter SMDataSetAndMemberPruneInfo::DataSetListBegin() {
    // A non-const iterator lets callers change records and their keys, so the index is told before
    // the iterator is returned. After that, adds scan the list instead of trusting keys_.
    m_DataSetKeys.handedOut(m_DataSetList);
    return m_DataSetList.begin();
}
SMDataSetAndMemberPruneInfo::DataSetIter SMDataSetAndMemberPruneInfo::DataSetListEnd() {
    m_DataSetKeys.handedOut(m_DataSetList);
    return m_DataSetList.end();
}
SMDataSetAndMemberPruneInfo::DataSetMemberIter SMDataSetAndMemberPruneInfo::DataSetMemberListBegin() {
    m_DataSetMemberKeys.handedOut(m_DataSetMemberList);
    return m_DataSetMemberList.begin();
}
SMDataSetAndMemberPruneInfo::DataSetMemberIter SMDataSetAndMemberPruneInfo::DataSetMemberListEnd() {
    m_DataSetMemberKeys.handedOut(m_DataSetMemberList);
    return m_DataSetMemberList.end();
}
SMDataSetAndMemberPruneInfo::StorageServiceIter SMDataSetAndMemberPruneInfo::StorageServiceListBegin() {
    m_StorageServiceKeys.handedOut(m_StorageServiceList);
    return m_StorageServiceList.begin();
}
SMDataSetAndMemberPruneInfo::StorageServiceIter SMDataSetAndMemberPruneInfo::StorageServiceListEnd() {
    m_StorageServiceKeys.handedOut(m_StorageServiceList);
    return m_StorageServiceList.end();
}
SMDataSetAndMemberPruneInfo::ControlHostIter SMDataSetAndMemberPruneInfo::ControlHostListBegin() {
    m_ControlHostKeys.handedOut(m_ControlHostList);
    return m_ControlHostList.begin();
}
SMDataSetAndMemberPruneInfo::ControlHostIter SMDataSetAndMemberPruneInfo::ControlHostListEnd() {
    m_ControlHostKeys.handedOut(m_ControlHostList);
    return m_ControlHostList.end();
}

int SMDataSetAndMemberPruneInfo::numOfDataSets() const { return static_cast<int>(m_DataSetList.size()); }
int SMDataSetAndMemberPruneInfo::numOfDataSetMembers() const { return static_cast<int>(m_DataSetMemberList.size()); }
int SMDataSetAndMemberPruneInfo::numOfStorageServices() const {
    return static_cast<int>(m_StorageServiceList.size());
}

// Returns the dataset id of op whether it was appended or was already present, so the return value
// does not show whether anything was added.
int SMDataSetAndMemberPruneInfo::addDataSet(const SMDataSetOpInfo& op) {
    m_DataSetKeys.addUnique(m_DataSetList, op, dataSetKey);
    return op.getDataSetId();
}

int SMDataSetAndMemberPruneInfo::addDataSetMember(const SMDataSetMemberOpInfo& op) {
    m_DataSetMemberKeys.addUnique(m_DataSetMemberList, op, dataSetMemberKey);
    return op.getDataSetMemberId();
}

// Uniqueness uses the relation id plus the node id, but only the relation id is returned. Ops with
// relation 5 and nodes 3 and 4 are both kept, and both calls return 5.
int SMDataSetAndMemberPruneInfo::addStorageService(const SMRelationOpInfo& op) {
    m_StorageServiceKeys.addUnique(m_StorageServiceList, op, storageServiceKey);
    return op.getSMRelationId();
}

int SMDataSetAndMemberPruneInfo::addControlHost(const SMControlHostInfo& host) {
    m_ControlHostKeys.addUnique(m_ControlHostList, host, controlHostKey);
    return host.getControlHostId();
}

// ---------------------------------------------------------------- summary

std::string SMDataSetAndMemberPruneInfo::getSummary() const {
    // Storage services are summarized by distinct ascending relation ids and node ids, leaving out
    // node ids of 0 or less. The other three groups show the list size and the first twenty ids in
    // list order, duplicates included.
    std::vector<int> relationIds;
    std::vector<int> nodeIds;
    relationIds.reserve(m_StorageServiceList.size());
    for (const SMRelationOpInfo& op : m_StorageServiceList) {
        relationIds.push_back(op.getSMRelationId());
        const int node = op.getSMRelationNodeId();
        if (node > 0) nodeIds.push_back(node);
    }
    relationIds = distinctAscending(std::move(relationIds));
    nodeIds = distinctAscending(std::move(nodeIds));

    std::string out;
    // For these two groups count is the distinct count, so relations {5, 5, 2} print as "[Storage
    // Service-2: 2 5 ] ".
    summaryGroup(out, "[Storage Service-", relationIds.size(), relationIds);
    summaryGroup(out, "[Storage Service Node-", nodeIds.size(), nodeIds);
    summaryGroup(out, "[Dataset-", m_DataSetList.size(),
                 firstIds(m_DataSetList, [](const SMDataSetOpInfo& op) { return op.getDataSetId(); }));
    summaryGroup(out, "[DS Member-", m_DataSetMemberList.size(),
                 firstIds(m_DataSetMemberList,
                          [](const SMDataSetMemberOpInfo& op) { return op.getDataSetMemberId(); }));
    summaryGroup(out, "[ControlHost-", m_ControlHostList.size(),
                 firstIds(m_ControlHostList, [](const SMControlHostInfo& host) { return host.getControlHostId(); }));
    return out;
}

// ---------------------------------------------------------------- wire form

int SMDataSetAndMemberPruneInfo::fillXDRStruct(MM_SMDataSetAndMemberPruneInfo& w) const {
    using snapmodel::auxwire::fillList;
    // Lists are filled first, then the scalars, then the error string and extended fields. Any
    // failure, including a nonzero fillList, returns -1.
    snapmodel::auxwire::releaseAndZero(w);
    if (fillList(m_DataSetList, w.DataSetList.DataSetList_len, w.DataSetList.DataSetList_val) != 0) return -1;
    if (fillList(m_DataSetMemberList, w.DataSetMemberList.DataSetMemberList_len,
                 w.DataSetMemberList.DataSetMemberList_val) != 0)
        return -1;
    if (fillList(m_StorageServiceList, w.StorageServiceList.StorageServiceList_len,
                 w.StorageServiceList.StorageServiceList_val) != 0)
        return -1;
    if (fillList(m_ControlHostList, w.ControlHostList.ControlHostList_len, w.ControlHostList.ControlHostList_val) !=
        0)
        return -1;
    w.FerrynodeId = m_FerrynodeId;
    w.OpType = m_OpType;
    w.JobId = m_JobId;
    w.Flags = m_Flags;
    w.OpStatus = m_OpStatus;
    w.ErrorCode = m_ErrorCode;
    if (cpStr(w.ErrorString, m_ErrorString) != 0) return -1;
    return SnapMsgXformer::wrapper2xdr(m_ExtendedFields, w.ExtendedFields) == 0 ? 0 : -1;
}

// ---------------------------------------------------------------- dump

void SMDataSetAndMemberPruneInfo::dump(std::string& text) const {
    using snapmodel::text::appendf;
    // text is overwritten, not appended to. JobId prints signed and Flags unsigned, each cast to a
    // 64-bit type to match %lld and %llu.
    text = "Dump of SMDataSetAndMemberPruneInfo\n";
    appendf(text, "FerrynodeId-[%d] OpType-[%d] JobId-[%lld] Flags-[%llu] OpStatus-[%d] ErrorCode-[%d] ",
            m_FerrynodeId, m_OpType, static_cast<long long>(m_JobId), static_cast<unsigned long long>(m_Flags),
            m_OpStatus, m_ErrorCode);
    text += "ErrorString-[";
    text += m_ErrorString;
    text += "]\n";
    // item is reused for every record. The three operation dumps assign their text rather than
    // append, so no earlier record's text repeats.
    std::string item;
    for (const SMDataSetOpInfo& op : m_DataSetList) {
        op.dump(item);
        text += item;
    }
    for (const SMDataSetMemberOpInfo& op : m_DataSetMemberList) {
        op.dump(item);
        text += item;
    }
    for (const SMRelationOpInfo& op : m_StorageServiceList) {
        op.dump(item);
        text += item;
    }
    for (const SMControlHostInfo& host : m_ControlHostList) {
        host.dump(item);
        text += item;
    }
    text += "\n";
}
