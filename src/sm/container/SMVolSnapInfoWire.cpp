// SM request container: construction from the two container wire forms, with
// the values that travel as metadata entries unpacked, and the fill of the
// first form, which packs those values into transient metadata entries.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sm/SMText.h"
#include "sm/container/SMListOps.h"
#include "sm/container/SMMetaTypes.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/sm/SnapScsiJson.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace meta = snapmodel::smmeta;
using snapmodel::smtext::readInt;

namespace {

// ---------------------------------------------------------------------------
// Receipt
// ---------------------------------------------------------------------------

// Appends one entity per wire element; a count without an array is an empty
// list.
template <class Entity, class Count, class Elem>
void readList(std::vector<Entity>& list, Count count, const Elem* array) {
    if (array == nullptr) return;
    list.reserve(list.size() + count);
    for (Count i = 0; i < count; ++i) list.emplace_back(array[i]);
}

// Position of the first element with each id: (id, position) pairs sorted by
// id, then position, so that the first pair of an id names its first
// element.  Built on the first look-up, as most requests carry no value
// that needs one.
class FirstById {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    template <class List, class IdOf>
    std::size_t find(const List& list, IdOf idOf, int id) {
        if (!built_) {
            built_ = true;
            pairs_.reserve(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) pairs_.emplace_back(idOf(list[i]), i);
            std::sort(pairs_.begin(), pairs_.end());
        }
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), std::make_pair(id, std::size_t{0}));
        return it != pairs_.end() && it->first == id ? it->second : npos;
    }

private:
    bool built_ = false;
    std::vector<std::pair<int, std::size_t>> pairs_;
};

// Every control host named by a type-164 entry (RefType 5, non-empty text)
// takes that entry's extended values; later entries overwrite earlier ones.
void applyHostExtendedValues(SMVolSnapInfoDS& ds) {
    std::unordered_map<int, std::vector<std::size_t>> hostsById;
    hostsById.reserve(ds.ControlHostList.size());
    for (std::size_t i = 0; i < ds.ControlHostList.size(); ++i)
        hostsById[ds.ControlHostList[i].getControlHostId()].push_back(i);
    if (hostsById.empty()) return;
    for (const SMMetaDataInfo& m : ds.MetaDataList) {
        if (m.getMetaDataType() != meta::kTypeHostExtendedValues || m.getRefType() != meta::kRefControlHost)
            continue;
        const std::string text = m.getMetaData();
        if (text.empty()) continue;
        auto it = hostsById.find(m.getRefId());
        if (it == hostsById.end()) continue;
        for (std::size_t i : it->second) ds.ControlHostList[i].setExtendedValues(text);
    }
}

// "new:source||new:source..." into SnapSourceIdMap.  A part without ":" names
// no pair and is skipped; numbers after the second are ignored.
void readSnapSourcePairs(const std::string& text, std::map<int, int>& target) {
    if (text.empty()) return;
    std::vector<std::string> parts;
    splitByDelim(text, "||", parts);
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        std::vector<std::string> fields;
        splitByDelim(part, ":", fields);
        if (fields.size() < 2) continue;
        target[readInt(fields[0])] = readInt(fields[1]);
    }
}

// The values carried by metadata entries of the first wire form, in list
// order, so that for every target the last entry decides.
void unpackCarriedValues(SMVolSnapInfoDS& ds) {
    FirstById volumes;
    FirstById snaps;
    auto volumeAt = [&](int id) {
        return volumes.find(ds.VolumeList, [](const SMVolumeInfo& v) { return v.getSMVolumeId(); }, id);
    };
    auto snapAt = [&](int id) {
        return snaps.find(ds.SnapList, [](const SMSnapInfo& s) { return s.getSMSnapId(); }, id);
    };
    KPExtendedFieldsDS& ext = ds.ExtendedFields;

    for (const SMMetaDataInfo& m : ds.MetaDataList) {
        const int type = m.getMetaDataType();
        switch (type) {
        case meta::kTypeSnapSourcePairs:
            readSnapSourcePairs(m.getMetaData(), ds.SnapSourceIdMap);
            break;
        case meta::kTypeHighActionFlags:
            if (m.getRefType() == meta::kRefRequest) {
                // Sign-extended and shifted in unsigned arithmetic: bit 62 of
                // the sender's word is the value's sign bit and comes back as
                // bits 62 and 63.
                const std::int64_t high = readInt(m.getMetaData());
                const std::uint64_t bits = static_cast<std::uint64_t>(high) << 31;
                ds.SnapActionFlags = static_cast<std::int64_t>(static_cast<std::uint64_t>(ds.SnapActionFlags) | bits);
            }
            break;
        case meta::kTypeCopyType:
            ext.setExtendedFieldInt32(meta::kKeyCopyType, readInt(m.getMetaData()));
            break;
        case meta::kTypeSourceCopyPrimary:
            ext.setExtendedFieldInt32(meta::kKeySourceCopyPrimary, readInt(m.getMetaData()));
            break;
        case meta::kTypeSourceCopyType:
            ext.setExtendedFieldInt32(meta::kKeySourceCopyType, readInt(m.getMetaData()));
            break;
        case meta::kTypeReplGroupInfo:
            ext.setExtendedFieldString(meta::kKeyReplGroupInfo, m.getMetaData());
            break;
        case meta::kTypeReplPairInfo:
            ext.setExtendedFieldString(meta::kKeyReplPairInfo, m.getMetaData());
            break;
        case meta::kTypeSubClientName:
            ext.setExtendedFieldString(meta::kKeySubClientName, m.getMetaData());
            break;
        case meta::kTypeStoragePolicyName:
            ext.setExtendedFieldString(meta::kKeyStoragePolicyName, m.getMetaData());
            break;
        case meta::kTypeCopyName:
            ext.setExtendedFieldString(meta::kKeyCopyName, m.getMetaData());
            break;
        case meta::kTypeScsiInquiry: {
            const std::size_t at = snapAt(m.getRefId());
            if (at == FirstById::npos) break;
            std::vector<QDSCSIInquiry> pages;
            parseQDSCSIInquiryJSON(m.getMetaData(), pages);
            ds.SnapList[at].setInquiryList(pages);
            break;
        }
        case meta::kTypeScsiIdentity: {
            const std::size_t at = snapAt(m.getRefId());
            if (at == FirstById::npos) break;
            SCSIInfo info;
            parseSCSIInfoJSON(m.getMetaData(), info);
            SMSnapInfo& snap = ds.SnapList[at];
            snap.setArray(info.Array);
            snap.setProduct(info.Product);
            snap.setVendor(info.Vendor);
            snap.setDevId(info.DevId);
            snap.setVolume(info.Volume);
            snap.setLun(info.Lun);
            break;
        }
        case meta::kTypeMountOptions: {
            const std::size_t at = volumeAt(m.getRefId());
            if (at != FirstById::npos) ds.VolumeList[at].setMNMMountOptionsStr(m.getMetaData());
            break;
        }
        case meta::kTypeMasterJobId: {
            const std::size_t at = volumeAt(m.getRefId());
            if (at != FirstById::npos) ds.VolumeList[at].setMasterJobId(readInt(m.getMetaData()));
            break;
        }
        default:
            break;
        }
    }
}

// The header, the strings, the counters and the mount maps, alike in both
// forms.
template <class Wire>
void readHeader(SMVolSnapInfoDS& ds, const Wire& w) {
    ds.JobId = w.JobId;
    ds.SnapJobId = w.SnapJobId;
    ds.VornelId = w.VornelId;
    ds.ArchFileId = w.ArchFileId;
    ds.SMVolumeId = w.SMVolumeId;
    ds.SourceClientId = w.SourceClientId;
    ds.MountHostId = w.MountHostId;
    ds.MountProxyId = w.MountProxyId;
    // A request without its own engine id takes that of its first engine.
    if (w.SnapShotEngineId >= 1)
        ds.SnapShotEngineId = w.SnapShotEngineId;
    else
        ds.SnapShotEngineId = ds.SnapShotEngineList.empty() ? 0 : ds.SnapShotEngineList.front().getSnapShotEngineId();
    ds.BackupSetId = w.BackupSetId;
    ds.RecoveryPointId = w.RecoveryPointId;
    ds.CopyParam = w.CopyParam;
    ds.CopyParamType = static_cast<SMCopyParamType>(w.CopyParamType);
    ds.OpSource = w.OpSource;
    ds.OpMode = static_cast<SMOpMode>(w.OpMode);
    ds.SnapOpType = w.SnapOpType;
    ds.SnapActionFlags = static_cast<std::int64_t>(w.SnapActionFlags);
    ds.RetrieveValidFlags = w.RetrieveValidFlags;
    ds.HopCount = w.HopCount;
    ds.OpFlags = w.OpFlags;
    ds.OpExecModule = w.OpExecModule;
    ds.RequestId = w.RequestId;
    ds.Status = w.Status;
    ds.ErrorCode = w.ErrorCode;
    if (w.ErrorString != nullptr) ds.ErrorString = w.ErrorString;
    ds.ReserveField1 = w.ReserveField1;
    ds.ReserveField2 = w.ReserveField2;
    ds.ReserveField3 = w.ReserveField3;
    ds.ReserveField4 = w.ReserveField4;
    if (w.ReserveFieldStr != nullptr) ds.ReserveFieldStr = w.ReserveFieldStr;

    ds.volCounter = static_cast<int>(ds.VolumeList.size());
    ds.snapCounter = static_cast<int>(ds.SnapList.size());
    ds.metaDataCounter = static_cast<int>(ds.MetaDataList.size());
    ds.volSnapMapCounter = static_cast<int>(ds.VolSnapMapList.size());

    ds.VolumeMountMap.clear();
    ds.SnapMountMap.clear();
    ds.MapMountMap.clear();
    ds.StringMap.clear();
}

enum class Form2Hosts { Skip, Apply };

void readForm1(SMVolSnapInfoDS& ds, const MM_SMVolSnapInfo& w) {
    readList(ds.VolumeList, w.VolumeList.VolumeList_len, w.VolumeList.VolumeList_val);
    readList(ds.SnapList, w.SnapList.SnapList_len, w.SnapList.SnapList_val);
    readList(ds.MetaDataList, w.MetaDataList.MetaDataList_len, w.MetaDataList.MetaDataList_val);
    readList(ds.VolSnapMapList, w.VolSnapMapList.VolSnapMapList_len, w.VolSnapMapList.VolSnapMapList_val);
    readList(ds.ControlHostList, w.ControlHostList.ControlHostList_len, w.ControlHostList.ControlHostList_val);
    applyHostExtendedValues(ds);
    readList(ds.SnapShotEngineList, w.SnapShotEngineList.SnapShotEngineList_len,
             w.SnapShotEngineList.SnapShotEngineList_val);
    readHeader(ds, w);
    unpackCarriedValues(ds);
}

void readForm2(SMVolSnapInfoDS& ds, const MM_SMVolSnapInfo2& w, Form2Hosts hosts) {
    readList(ds.VolumeList, w.VolumeList.VolumeList_len, w.VolumeList.VolumeList_val);
    readList(ds.SnapList, w.SnapList.SnapList_len, w.SnapList.SnapList_val);
    readList(ds.MetaDataList, w.MetaDataList.MetaDataList_len, w.MetaDataList.MetaDataList_val);
    readList(ds.VolSnapMapList, w.VolSnapMapList.VolSnapMapList_len, w.VolSnapMapList.VolSnapMapList_val);
    readList(ds.ControlHostList, w.ControlHostList.ControlHostList_len, w.ControlHostList.ControlHostList_val);
    if (hosts == Form2Hosts::Apply) applyHostExtendedValues(ds);
    readList(ds.SnapShotEngineList, w.SnapShotEngineList.SnapShotEngineList_len,
             w.SnapShotEngineList.SnapShotEngineList_val);
    readHeader(ds, w);
}

}  // namespace

SMVolSnapInfo::SMVolSnapInfo(const MM_SMVolSnapInfo& wire) : m_pSMVolSnapInfoDS(nullptr) {
    init();
    readForm1(*m_pSMVolSnapInfoDS, wire);
}

SMVolSnapInfo& SMVolSnapInfo::operator=(const MM_SMVolSnapInfo& wire) {
    init();
    readForm1(*m_pSMVolSnapInfoDS, wire);
    return *this;
}

SMVolSnapInfo::SMVolSnapInfo(const MM_SMVolSnapInfo2& wire) : m_pSMVolSnapInfoDS(nullptr) {
    init();
    readForm2(*m_pSMVolSnapInfoDS, wire, Form2Hosts::Skip);
}

SMVolSnapInfo& SMVolSnapInfo::operator=(const MM_SMVolSnapInfo2& wire) {
    init();
    readForm2(*m_pSMVolSnapInfoDS, wire, Form2Hosts::Apply);
    return *this;
}

// ---------------------------------------------------------------------------
// Metadata upserts
// ---------------------------------------------------------------------------
namespace {

// (metadata type, RefType, RefId): one carried value.
struct CarriedKey {
    int type;
    int refType;
    int refId;
    bool operator==(const CarriedKey& o) const { return type == o.type && refType == o.refType && refId == o.refId; }
};

struct CarriedKeyHash {
    std::size_t operator()(const CarriedKey& k) const {
        std::uint64_t h = static_cast<std::uint32_t>(k.refId);
        h = h * 1000003u ^ static_cast<std::uint32_t>(k.refType);
        h = h * 1000003u ^ static_cast<std::uint32_t>(k.type);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

CarriedKey keyOf(const SMMetaDataInfo& m) { return {m.getMetaDataType(), m.getRefType(), m.getRefId()}; }

SMMetaDataInfo newEntry(const CarriedKey& key, int mode, const std::string& text) {
    SMMetaDataInfo entry;
    entry.setRefType(key.refType);
    entry.setRefId(key.refId);
    entry.setMetaDataType(key.type);
    entry.setDbOpMode(static_cast<MMSMDbOpMode>(mode));
    entry.setMetaData(text);
    return entry;
}

// The reference kind with which a carried type is sent, 0 for other types.
int carriedRefType(int type) {
    switch (type) {
    case meta::kTypeMountOptions:
    case meta::kTypeMasterJobId:
        return meta::kRefVolume;
    case meta::kTypeScsiInquiry:
    case meta::kTypeScsiIdentity:
        return meta::kRefSnap;
    case meta::kTypeCopyType:
    case meta::kTypeReplGroupInfo:
    case meta::kTypeReplPairInfo:
    case meta::kTypeSubClientName:
    case meta::kTypeStoragePolicyName:
    case meta::kTypeCopyName:
    case meta::kTypeSourceCopyPrimary:
    case meta::kTypeSourceCopyType:
    case meta::kTypeHighActionFlags:
        return meta::kRefRequest;
    case meta::kTypeHostExtendedValues:
        return meta::kRefControlHost;
    default:
        return 0;
    }
}

// Whether the snapshot has any of the texts its identity JSON is built from.
bool hasScsiIdentity(const SMSnapInfo& s) {
    return !s.getArray().empty() || !s.getLun().empty() || !s.getVolume().empty() || !s.getVendor().empty() ||
           !s.getProduct().empty() || !s.getDevId().empty();
}

// A value to be carried, in the order the fill adds them.
struct Carried {
    CarriedKey key;
    std::string text;
};

}  // namespace

void SMVolSnapInfo::updateMetadata(int refId, int refType, int metaDataType, MMSMDbOpMode mode,
                                   const std::string& text) {
    const CarriedKey key{metaDataType, refType, refId};
    for (SMMetaDataInfo& m : m_pSMVolSnapInfoDS->MetaDataList) {
        if (m.getRefType() == refType && m.getRefId() == refId && m.getMetaDataType() == metaDataType) {
            m.setMetaData(text);
            return;
        }
    }
    addMetaData(newEntry(key, mode, text), true);
}

void SMVolSnapInfo::updateTransientMetadata(int refId, int refType, int metaDataType, const std::string& text) {
    updateMetadata(refId, refType, metaDataType, static_cast<MMSMDbOpMode>(meta::kDbOpTransient), text);
}

// ---------------------------------------------------------------------------
// Fill of the first form
// ---------------------------------------------------------------------------
namespace {

// Writes one list into a new array; each element is converted and then
// `after(i)` runs.  -1 when the array cannot be had or an element fails.
template <class List, class Count, class Elem, class After>
int writeList(List& list, Count& count, Elem*& array, After after) {
    return snapmodel::wire::fillArray(list.size(), count, array, [&](std::size_t i, Elem& element) {
        if (list[i].fillXDRStruct(element) != 0) return -1;
        after(i);
        return 0;
    });
}

}  // namespace

int SMVolSnapInfo::fillXDRStruct(MM_SMVolSnapInfo& out) {
    MMMsgSnapWrapper::freeXDRStruct(out);
    std::memset(&out, 0, sizeof out);

    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    // One transient entry may be added per carried value.
    const snapmodel::smlist::HeldIds held(ds);

    // The values without a slot, in the order they are added: per volume,
    // per snapshot, the request's extended fields, per control host, the
    // high action flags.  volumeEnd[i] / snapEnd[i] mark where the values of
    // volume (snapshot) i end.
    std::vector<Carried> carried;
    std::vector<std::size_t> volumeEnd(ds.VolumeList.size());
    std::vector<std::size_t> snapEnd(ds.SnapList.size());
    for (std::size_t i = 0; i < ds.VolumeList.size(); ++i) {
        const SMVolumeInfo& v = ds.VolumeList[i];
        const int id = v.getSMVolumeId();
        std::string options = v.getMNMMountOptionsStr();
        if (!options.empty()) carried.push_back({{meta::kTypeMountOptions, meta::kRefVolume, id}, std::move(options)});
        const int masterJob = v.getMasterJobId();
        if (masterJob >= 1)
            carried.push_back({{meta::kTypeMasterJobId, meta::kRefVolume, id}, std::to_string(masterJob)});
        volumeEnd[i] = carried.size();
    }
    for (std::size_t i = 0; i < ds.SnapList.size(); ++i) {
        SMSnapInfo& s = ds.SnapList[i];
        const int id = s.getSMSnapId();
        std::string json;
        buildQDSCSIInquiryJSONString(s, json);
        if (!json.empty()) carried.push_back({{meta::kTypeScsiInquiry, meta::kRefSnap, id}, std::move(json)});
        // A snapshot without any identity text has no identity to send; the
        // JSON text is built only for one that has.
        if (hasScsiIdentity(s)) {
            buildSCSIInfoJSONString(s, json);
            if (!json.empty()) carried.push_back({{meta::kTypeScsiIdentity, meta::kRefSnap, id}, std::move(json)});
        }
        snapEnd[i] = carried.size();
    }
    {
        const KPExtendedFieldsDS& ext = ds.ExtendedFields;
        auto request = [&carried](int type, std::string text) {
            carried.push_back({{type, meta::kRefRequest, 0}, std::move(text)});
        };
        // Each value starts at 0, so an absent field reads as 0 whatever
        // the look-up leaves behind.
        auto number = [&ext](const char* key) {
            int value = 0;
            ext.getExtendedFieldInt32(key, value);
            return value;
        };
        const int copyType = number(meta::kKeyCopyType);
        if (copyType >= 1) request(meta::kTypeCopyType, std::to_string(copyType));
        const int sourceCopyPrimary = number(meta::kKeySourceCopyPrimary);
        if (sourceCopyPrimary >= 0) request(meta::kTypeSourceCopyPrimary, std::to_string(sourceCopyPrimary));
        const int sourceCopyType = number(meta::kKeySourceCopyType);
        if (sourceCopyType >= 0) request(meta::kTypeSourceCopyType, std::to_string(sourceCopyType));
        const std::pair<const char*, int> texts[] = {
            {meta::kKeyReplGroupInfo, meta::kTypeReplGroupInfo},
            {meta::kKeyReplPairInfo, meta::kTypeReplPairInfo},
            {meta::kKeySubClientName, meta::kTypeSubClientName},
            {meta::kKeyStoragePolicyName, meta::kTypeStoragePolicyName},
            {meta::kKeyCopyName, meta::kTypeCopyName},
        };
        for (const auto& t : texts) {
            std::string value;
            ext.getExtendedFieldString(t.first, value);
            if (!value.empty()) request(t.second, std::move(value));
        }
    }
    for (const SMControlHostInfo& h : ds.ControlHostList) {
        std::string values = h.getExtendedValues();
        if (!values.empty())
            carried.push_back({{meta::kTypeHostExtendedValues, meta::kRefControlHost, h.getControlHostId()},
                               std::move(values)});
    }
    {
        const std::uint64_t high = static_cast<std::uint64_t>(ds.SnapActionFlags) >> 31;
        if (high != 0) {
            const int value = static_cast<int>(static_cast<std::uint32_t>(high));
            carried.push_back({{meta::kTypeHighActionFlags, meta::kRefRequest, 0}, std::to_string(value)});
        }
    }

    // A transient entry that an earlier fill added for a value that no longer
    // qualifies goes, so that the receiver does not bring the old value
    // back.  Entries the caller stored as existing or new stay.
    std::unordered_set<CarriedKey, CarriedKeyHash> wanted;
    wanted.reserve(carried.size());
    for (const Carried& c : carried) wanted.insert(c.key);
    auto stale = [&wanted](const SMMetaDataInfo& m) {
        if (m.getDbOpMode() != meta::kDbOpTransient) return false;
        const CarriedKey key = keyOf(m);
        const int refType = carriedRefType(key.type);
        if (refType == 0 || key.refType != refType) return false;
        if (refType == meta::kRefRequest && key.refId != 0) return false;
        return wanted.count(key) == 0;
    };
    std::vector<SMMetaDataInfo>& metaList = ds.MetaDataList;
    bool anyStale = false;
    for (const SMMetaDataInfo& m : metaList) {
        if (stale(m)) {
            anyStale = true;
            break;
        }
    }
    if (anyStale) {
        std::vector<SMMetaDataInfo> kept;
        kept.reserve(metaList.size());
        for (SMMetaDataInfo& m : metaList)
            if (!stale(m)) kept.push_back(m);
        metaList.swap(kept);
        ds.MetaDataIds.forget();
        ds.MetaDataListIter = metaList.begin();
    }

    // First entry of each kind, so that every upsert is one look-up; built
    // when the first carried value is applied.  A carried key always has a
    // carried type, so only entries of those types can match one: the other
    // entries (nearly all of a large request) stay out of the index.
    std::unordered_map<CarriedKey, std::size_t, CarriedKeyHash> entryAt;
    bool indexed = false;
    std::size_t next = 0;
    auto applyUpTo = [&](std::size_t end) {
        if (next < end && !indexed) {
            indexed = true;
            entryAt.reserve(carried.size());
            for (std::size_t i = 0; i < metaList.size(); ++i) {
                const CarriedKey key = keyOf(metaList[i]);
                if (carriedRefType(key.type) != 0) entryAt.emplace(key, i);
            }
        }
        for (; next < end; ++next) {
            const Carried& c = carried[next];
            auto it = entryAt.find(c.key);
            if (it != entryAt.end()) {
                ds.MetaDataList[it->second].setMetaData(c.text);
                continue;
            }
            addMetaData(newEntry(c.key, meta::kDbOpTransient, c.text), true);
            entryAt.emplace(c.key, ds.MetaDataList.size() - 1);
        }
    };

    if (writeList(ds.VolumeList, out.VolumeList.VolumeList_len, out.VolumeList.VolumeList_val,
                  [&](std::size_t i) { applyUpTo(volumeEnd[i]); }) != 0)
        return -1;
    if (writeList(ds.SnapList, out.SnapList.SnapList_len, out.SnapList.SnapList_val,
                  [&](std::size_t i) { applyUpTo(snapEnd[i]); }) != 0)
        return -1;
    applyUpTo(carried.size());

    using snapmodel::wire::fillList;
    if (fillList(ds.MetaDataList, out.MetaDataList.MetaDataList_len, out.MetaDataList.MetaDataList_val) != 0)
        return -1;
    if (fillList(ds.VolSnapMapList, out.VolSnapMapList.VolSnapMapList_len, out.VolSnapMapList.VolSnapMapList_val) != 0)
        return -1;
    if (fillList(ds.ControlHostList, out.ControlHostList.ControlHostList_len, out.ControlHostList.ControlHostList_val) !=
        0)
        return -1;
    if (fillList(ds.SnapShotEngineList, out.SnapShotEngineList.SnapShotEngineList_len,
                 out.SnapShotEngineList.SnapShotEngineList_val) != 0)
        return -1;

    out.JobId = ds.JobId;
    out.SnapJobId = ds.SnapJobId;
    out.VornelId = ds.VornelId;
    out.ArchFileId = ds.ArchFileId;
    out.SMVolumeId = ds.SMVolumeId;
    out.SourceClientId = ds.SourceClientId;
    out.MountHostId = ds.MountHostId;
    out.MountProxyId = ds.MountProxyId;
    out.SnapShotEngineId = ds.SnapShotEngineId;
    out.BackupSetId = ds.BackupSetId;
    out.RecoveryPointId = ds.RecoveryPointId;
    out.CopyParam = ds.CopyParam;
    out.CopyParamType = ds.CopyParamType;
    out.OpSource = ds.OpSource;
    out.OpMode = ds.OpMode;
    out.SnapOpType = ds.SnapOpType;
    out.SnapActionFlags = static_cast<std::int32_t>(ds.SnapActionFlags & 0x7FFFFFFF);
    out.RetrieveValidFlags = ds.RetrieveValidFlags;
    out.HopCount = ds.HopCount;
    out.OpFlags = ds.OpFlags;
    out.OpExecModule = ds.OpExecModule;
    out.RequestId = ds.RequestId;
    out.Status = ds.Status;
    out.ErrorCode = ds.ErrorCode;
    if (cpStr(out.ErrorString, ds.ErrorString) != 0) return -1;
    out.ReserveField1 = ds.ReserveField1;
    out.ReserveField2 = ds.ReserveField2;
    out.ReserveField3 = ds.ReserveField3;
    out.ReserveField4 = ds.ReserveField4;
    if (cpStr(out.ReserveFieldStr, ds.ReserveFieldStr) != 0) return -1;
    return 0;
}
