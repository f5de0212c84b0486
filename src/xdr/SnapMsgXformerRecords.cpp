// Conversion primitives and the wire forms of the shared records: status,
// extended fields, configuration store and the two request-header halves.

#include "snapmodel/xdr/SnapMsgXformer.h"

#include <cstdint>
#include <string>

#include "snapmodel/core/KPConfigsDS.h"
#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/core/KPVolSnapHeaderDS.h"
#include "snapmodel/core/StringHelpers.h"
#include "xdr/XdrFill.h"

using snapmodel::wire::deleteArray;
using snapmodel::wire::deleteString;
using snapmodel::wire::forEach;
using snapmodel::wire::newArray;
using snapmodel::wire::newString;
using snapmodel::wire::readString;
using snapmodel::wire::releaseList;
using snapmodel::xdr::zeroFill;

namespace {
// List entries of the configuration store with this type travel as value
// lists; every other entry as a single value.
constexpr unsigned short kConfigListType = 10;

// Writes a map as a wire list, one element per entry in key order; an empty
// map leaves the list empty.  The count is set with the array, so a fill
// that stops early (fill gives false when it cannot allocate) is still freed
// by the release.  0, or -1 when memory runs out.
template <class Map, class Elem, class Fill>
int writeList(const Map& map, uint32_t& count, Elem*& array, Fill fill) {
    if (map.empty()) return 0;
    const auto n = static_cast<uint32_t>(map.size());
    array = newArray<Elem>(n);
    if (array == nullptr) return -1;
    count = n;
    uint32_t i = 0;
    for (const auto& kv : map) {
        if (!fill(array[i++], kv.first, kv.second)) return -1;
    }
    return 0;
}
}  // namespace

// ---------------------------------------------------------------- primitives

// The same rule as every other wire text the library writes.
int SnapMsgXformer::copyString(char*& slot, const std::string& text) { return cpStr(slot, text); }

void SnapMsgXformer::freeString(char*& slot) { deleteString(slot); }

void SnapMsgXformer::freeStruct(void*& slot) { snapmodel::wire::deleteBlock(slot); }

// -------------------------------------------------------------------- status

int SnapMsgXformer::releaseKPStatusXdr(KPStatusXdr& x) {
    deleteString(x.ErrorString);
    return 0;
}

int SnapMsgXformer::resetKPStatusXdr(KPStatusXdr& x) {
    releaseKPStatusXdr(x);
    zeroFill(x);
    return 0;
}

int SnapMsgXformer::wrapper2xdr(const KPStatusDS& r, KPStatusXdr& x) {
    int rc = 0;
    resetKPStatusXdr(x);
    x.StatusCode = r.StatusCode;
    x.ErrorCode = r.ErrorCode;
    // A text that cannot be allocated leaves the member null; the codes still
    // go out, and the -1 tells the caller the text was lost.
    if (copyString(x.ErrorString, r.ErrorString) != 0) rc = -1;
    return rc;
}

int SnapMsgXformer::xdr2wrapper(const KPStatusXdr& x, KPStatusDS& r) {
    r.reset();
    r.StatusCode = x.StatusCode;
    r.ErrorCode = x.ErrorCode;
    snapmodel::xdr::assignText(r.ErrorString, x.ErrorString);
    return 0;
}

// ----------------------------------------------------------- extended fields

int SnapMsgXformer::releaseKPExtendedFieldsXdr(KPExtendedFieldsXdr& x) {
    releaseList(x.Int32Fields.Int32Fields_len, x.Int32Fields.Int32Fields_val,
                [](KPInt32ExtFieldXdr& e) { deleteString(e.Key); });
    releaseList(x.Int64Fields.Int64Fields_len, x.Int64Fields.Int64Fields_val,
                [](KPInt64ExtFieldXdr& e) { deleteString(e.Key); });
    releaseList(x.StringFields.StringFields_len, x.StringFields.StringFields_val,
                [](KPStringExtFieldXdr& e) {
                    deleteString(e.Key);
                    deleteString(e.Value);
                });
    return 0;
}

int SnapMsgXformer::resetKPExtendedFieldsXdr(KPExtendedFieldsXdr& x) {
    releaseKPExtendedFieldsXdr(x);
    zeroFill(x);
    return 0;
}

// Keys and values are written as allocated strings even when empty, so a
// peer can tell an empty key from a missing one.  The first allocation that
// fails ends the write with -1; what was written so far stays counted, so
// the release frees it.
int SnapMsgXformer::wrapper2xdr(const KPExtendedFieldsDS& r, KPExtendedFieldsXdr& x) {
    resetKPExtendedFieldsXdr(x);
    if (writeList(r.Int32Fields, x.Int32Fields.Int32Fields_len, x.Int32Fields.Int32Fields_val,
                  [](KPInt32ExtFieldXdr& el, const std::string& key, int value) {
                      el.Value = value;
                      el.Key = newString(key);
                      return el.Key != nullptr;
                  }) != 0)
        return -1;
    if (writeList(r.Int64Fields, x.Int64Fields.Int64Fields_len, x.Int64Fields.Int64Fields_val,
                  [](KPInt64ExtFieldXdr& el, const std::string& key, const KPInt64ExtField& value) {
                      el.Value = value.Value;
                      el.Kind = value.Kind;
                      el.Key = newString(key);
                      return el.Key != nullptr;
                  }) != 0)
        return -1;
    if (writeList(r.StringFields, x.StringFields.StringFields_len, x.StringFields.StringFields_val,
                  [](KPStringExtFieldXdr& el, const std::string& key, const std::string& value) {
                      el.Key = newString(key);
                      if (el.Key == nullptr) return false;
                      el.Value = newString(value);
                      return el.Value != nullptr;
                  }) != 0)
        return -1;
    return 0;
}

// Peer input: an element without a key names nothing and is skipped; a
// missing value reads as the empty text.  A later element with the same key
// overwrites an earlier one.
int SnapMsgXformer::xdr2wrapper(const KPExtendedFieldsXdr& x, KPExtendedFieldsDS& r) {
    r.reset();
    forEach(x.Int32Fields.Int32Fields_len, x.Int32Fields.Int32Fields_val,
            [&r](const KPInt32ExtFieldXdr& e) {
                if (e.Key == nullptr) return;
                r.Int32Fields[e.Key] = e.Value;
            });
    forEach(x.Int64Fields.Int64Fields_len, x.Int64Fields.Int64Fields_val,
            [&r](const KPInt64ExtFieldXdr& e) {
                if (e.Key == nullptr) return;
                r.Int64Fields[e.Key] = KPInt64ExtField(static_cast<long>(e.Value), e.Kind);
            });
    forEach(x.StringFields.StringFields_len, x.StringFields.StringFields_val,
            [&r](const KPStringExtFieldXdr& e) {
                if (e.Key == nullptr) return;
                r.StringFields[e.Key] = readString(e.Value);
            });
    return 0;
}

// ------------------------------------------------------- configuration store

int SnapMsgXformer::releaseKPConfigsXdr(KPConfigsXdr& x) {
    releaseList(x.Values.Values_len, x.Values.Values_val, [](KPConfigValueXdr& e) {
        deleteString(e.Name);
        deleteString(e.Value);
    });
    releaseList(x.ValueLists.ValueLists_len, x.ValueLists.ValueLists_val,
                [](KPConfigValueListXdr& e) {
                    deleteString(e.Name);
                    releaseList(e.Values.Values_len, e.Values.Values_val,
                                [](char*& s) { deleteString(s); });
                });
    return 0;
}

int SnapMsgXformer::resetKPConfigsXdr(KPConfigsXdr& x) {
    releaseKPConfigsXdr(x);
    zeroFill(x);
    return 0;
}

int SnapMsgXformer::wrapper2xdr(const KPConfigsDS& r, KPConfigsXdr& x) {
    resetKPConfigsXdr(x);
    if (r.Configs.empty()) return 0;

    uint32_t lists = 0;
    for (const auto& kv : r.Configs) {
        if (kv.second.Type == kConfigListType) ++lists;
    }
    const uint32_t scalars = static_cast<uint32_t>(r.Configs.size()) - lists;

    if (scalars > 0) {
        KPConfigValueXdr* arr = newArray<KPConfigValueXdr>(scalars);
        if (arr == nullptr) return -1;
        x.Values.Values_val = arr;
        x.Values.Values_len = scalars;
        uint32_t i = 0;
        for (const auto& kv : r.Configs) {
            const KPConfigValues& v = kv.second;
            if (v.Type == kConfigListType) continue;
            if (v.Values.size() >= 2) return -1;
            if (i >= scalars) return -2;
            KPConfigValueXdr& e = arr[i++];
            e.Type = static_cast<int32_t>(v.Type);
            e.Name = newString(kv.first);
            if (e.Name == nullptr) return -1;
            e.Value = newString(v.Values.empty() ? std::string() : v.Values.front());
            if (e.Value == nullptr) return -1;
        }
        if (i != scalars) return -2;
    }

    if (lists > 0) {
        KPConfigValueListXdr* arr = newArray<KPConfigValueListXdr>(lists);
        if (arr == nullptr) return -1;
        x.ValueLists.ValueLists_val = arr;
        x.ValueLists.ValueLists_len = lists;
        uint32_t i = 0;
        for (const auto& kv : r.Configs) {
            const KPConfigValues& v = kv.second;
            if (v.Type != kConfigListType) continue;
            if (i >= lists) return -3;
            KPConfigValueListXdr& e = arr[i++];
            e.Type = static_cast<int32_t>(v.Type);
            e.Name = newString(kv.first);
            if (e.Name == nullptr) return -1;
            if (!v.Values.empty()) {
                const auto n = static_cast<uint32_t>(v.Values.size());
                char** values = newArray<char*>(n);
                if (values == nullptr) return -1;
                e.Values.Values_val = values;
                e.Values.Values_len = n;
                for (uint32_t k = 0; k < n; ++k) {
                    values[k] = newString(v.Values[k]);
                    if (values[k] == nullptr) return -1;
                }
            }
        }
        if (i != lists) return -3;
    }
    return 0;
}

int SnapMsgXformer::xdr2wrapper(const KPConfigsXdr& x, KPConfigsDS& r) {
    r.reset();
    forEach(x.Values.Values_len, x.Values.Values_val, [&r](const KPConfigValueXdr& e) {
        KPConfigValues v;
        v.Type = static_cast<unsigned short>(static_cast<uint32_t>(e.Type) & 0xFFFFu);
        v.Values.push_back(readString(e.Value));
        r.Configs[readString(e.Name)] = v;
    });
    forEach(x.ValueLists.ValueLists_len, x.ValueLists.ValueLists_val,
            [&r](const KPConfigValueListXdr& e) {
                KPConfigValues v;
                v.Type = static_cast<unsigned short>(static_cast<uint32_t>(e.Type) & 0xFFFFu);
                forEach(e.Values.Values_len, e.Values.Values_val,
                        [&v](const char* s) { v.Values.push_back(readString(s)); });
                r.Configs[readString(e.Name)] = v;
            });
    return 0;
}

// ------------------------------------------------------------ request header

// The header's own extended fields do not travel, so these structures own
// nothing the converter writes.
int SnapMsgXformer::releaseKPVolSnapBasicXdr(KPVolSnapBasicXdr&) { return 0; }

int SnapMsgXformer::resetKPVolSnapBasicXdr(KPVolSnapBasicXdr& x) {
    releaseKPVolSnapBasicXdr(x);
    zeroFill(x);
    return 0;
}

int SnapMsgXformer::wrapper2xdr(const KPVolSnapBasicDS& r, KPVolSnapBasicXdr& x) {
    resetKPVolSnapBasicXdr(x);
    x.JobId = r.JobId;
    x.SnapJobId = r.SnapJobId;
    x.VornelId = r.VornelId;
    x.ArchFileId = r.ArchFileId;
    x.MountHostId = r.MountHostId;
    x.MountProxyId = r.MountProxyId;
    x.OpSource = r.OpSource;
    x.OpMode = static_cast<int32_t>(r.OpMode);
    x.SnapOpType = r.SnapOpType;
    x.SnapActionFlags = r.SnapActionFlags;
    x.HopCount = r.HopCount;
    x.OpFlags = r.OpFlags;
    x.OpExecModule = r.OpExecModule;
    x.RequestId = r.RequestId;
    return 0;
}

int SnapMsgXformer::xdr2wrapper(const KPVolSnapBasicXdr& x, KPVolSnapBasicDS& r) {
    r.reset();
    r.JobId = x.JobId;
    r.SnapJobId = x.SnapJobId;
    r.VornelId = x.VornelId;
    r.ArchFileId = x.ArchFileId;
    r.MountHostId = x.MountHostId;
    r.MountProxyId = x.MountProxyId;
    r.OpSource = x.OpSource;
    r.OpMode = static_cast<SMOpMode>(x.OpMode);
    r.SnapOpType = x.SnapOpType;
    r.SnapActionFlags = x.SnapActionFlags;
    r.HopCount = x.HopCount;
    r.OpFlags = x.OpFlags;
    r.OpExecModule = x.OpExecModule;
    r.RequestId = x.RequestId;
    return 0;
}

int SnapMsgXformer::releaseKPVolSnapExtdXdr(KPVolSnapExtdXdr&) { return 0; }

int SnapMsgXformer::resetKPVolSnapExtdXdr(KPVolSnapExtdXdr& x) {
    releaseKPVolSnapExtdXdr(x);
    zeroFill(x);
    return 0;
}

// ArrayNum does not travel in this structure, in either direction.
int SnapMsgXformer::wrapper2xdr(const KPVolSnapExtdDS& r, KPVolSnapExtdXdr& x) {
    resetKPVolSnapExtdXdr(x);
    x.VolumeId = r.VolumeId;
    x.SourceClientId = r.SourceClientId;
    x.OriginClientId = r.OriginClientId;
    x.PseudoClientId = r.PseudoClientId;
    x.EngineId = r.EngineId;
    x.BackupSetId = r.BackupSetId;
    x.RecoveryPointId = r.RecoveryPointId;
    x.CopyParam = r.CopyParam;
    x.CopyParamType = static_cast<int32_t>(r.CopyParamType);
    x.RetrieveValidFlags = r.RetrieveValidFlags;
    return 0;
}

int SnapMsgXformer::xdr2wrapper(const KPVolSnapExtdXdr& x, KPVolSnapExtdDS& r) {
    r.reset();
    r.VolumeId = x.VolumeId;
    r.SourceClientId = x.SourceClientId;
    r.OriginClientId = x.OriginClientId;
    r.PseudoClientId = x.PseudoClientId;
    r.EngineId = x.EngineId;
    r.BackupSetId = x.BackupSetId;
    r.RecoveryPointId = x.RecoveryPointId;
    r.CopyParam = x.CopyParam;
    r.CopyParamType = static_cast<SMCopyParamType>(x.CopyParamType);
    r.RetrieveValidFlags = x.RetrieveValidFlags;
    return 0;
}
