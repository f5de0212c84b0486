// Request container: name tables, summary lines, error texts and the
// consistency check before a database write.

#include <algorithm>
#include <utility>
#include <cstdint>
#include <string>
#include <vector>

#include "snapmodel/platform/MMS2BaseError.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"
#include "platform/Format.h"
#include "volsnap/EntityIds.h"

using snapmodel::text::format;

// ---------------------------------------------------------------------------
// Name tables
// ---------------------------------------------------------------------------
namespace {

// Maps a snapshot operation code to its label by its position in the table: 0 gives "Get", 6 gives
// "Create" and 12 gives "Remote-Delete". Any code at or past the table's thirteen entries gives
// "Unknown", so a label added in the middle would renumber every label after it.
const char* snapOpTypeName(std::uint32_t value) {
    static const char* const names[] = {"Get",        "Delete",         "Mount",         "Unmount",
                                        "Revert",     "Prepare",        "Create",        "Recon",
                                        "DaCAD",      "RemoteExec",     "Remote-Prepare", "Remote-Create",
                                        "Remote-Delete"};
    // The entry count is computed at compile time from the array size. Because the argument is
    // unsigned, the upper bound is the only check needed.
    return value < sizeof(names) / sizeof(names[0]) ? names[value] : "Unknown";
}

// Uses the same lookup by position for the operation source. Codes 0 to 3 map to the four labels,
// and 4 or above maps to "Unknown".
const char* opSourceName(std::uint32_t value) {
    static const char* const names[] = {"None", "KRW", "GUI", "MM"};
    return value < sizeof(names) / sizeof(names[0]) ? names[value] : "Unknown";
}

// The mode arrives as a signed int, so both ends are checked. For example, -1 and 5 both give
// "Unknown", and 3 gives "HWDB".
const char* opModeName(int value) {
    static const char* const names[] = {"None", "HW", "DB", "HWDB", "VSS"};
    return value >= 0 && value < static_cast<int>(sizeof(names) / sizeof(names[0])) ? names[value]
                                                                                     : "Unknown";
}

// Origin codes are matched one by one rather than by position. So 0, and anything above 4, falls
// through to "Unknown".
const char* snapOriginName(std::uint32_t value) {
    switch (value) {
    case 1: return "Application";
    case 2: return "User";
    case 3: return "Snap Cleanup";
    case 4: return "SnapTestTool";
    default: return "Unknown";
    }
}

}  // namespace

// Names the OpSource value of the basic info through the origin switch. For example, 3 gives "Snap
// Cleanup", and 0 gives "Unknown".
std::string KPVolSnapImpl::getSnapOpSource() const { return snapOriginName(rd().BasicInfo.OpSource); }

// Writes the code and its label into text, for example 6 becomes "6: Create". It returns a copy of
// that same string, so the caller can use either one.
std::string KPVolSnapImpl::getSnapOpTypeStr(std::string& text) const {
    const std::uint32_t value = rd().BasicInfo.SnapOpType;
    text = format("%u: ", value) + snapOpTypeName(value);
    return text;
}

// Formats the source the same way, for example 1 becomes "1: KRW" and 9 becomes "9: Unknown".
std::string KPVolSnapImpl::getOpSourceStr(std::string& text) const {
    const std::uint32_t value = rd().BasicInfo.OpSource;
    text = format("%u: ", value) + opSourceName(value);
    return text;
}

std::string KPVolSnapImpl::getOpModeStr(std::string& text) const {
    // OpMode is converted to int once, so "%d" and opModeName see the same value. For example, 4
    // gives "4: VSS".
    const int value = static_cast<int>(rd().BasicInfo.OpMode);
    text = format("%d: ", value) + opModeName(value);
    return text;
}

// ---------------------------------------------------------------------------
// Summary lines
// ---------------------------------------------------------------------------
namespace {

// Caps how many ids each summary group prints. The number at the front of a group is the full list
// size, so 8 volumes print as " [V-8: a b c d e]" with only the first five ids.
const std::size_t kSummaryIds = 5;  // ids listed per group; the count is always complete

// Builds one bracketed summary group: the label, the list size, then up to kSummaryIds ids. Each
// id is what value returns for an entry, formatted with idFormat, so idFormat must match that
// return type. An empty list gives, for example, " [S-0:]".
template <class Entity, class Value>
std::string idGroup(const char* label, const std::vector<Entity>& list, const char* idFormat,
                    Value value) {
    // The size is cast to unsigned to match "%u".
    std::string body = format("%s%u:", label, static_cast<unsigned>(list.size()));
    for (std::size_t i = 0; i < list.size() && i < kSummaryIds; ++i) {
        body += format(idFormat, value(list[i]));
    }
    return " [" + body + "]";
}

}  // namespace

// Composes one summary line over every list, in a fixed order: volumes, their mount states,
// snapshots, metadata, maps, arrays, then engines. The result is stored in text and also returned.
std::string KPVolSnapImpl::getVolSnapInfoStr(std::string& text) const {
    const KPVolSnapDS& ds = rd();
    std::string out;
    out += idGroup("V-", ds.VolumeList, " %d", [](const KPVolumeInfo& v) { return v.getVolumeId(); });
    // The mount-state group has no count. It lists the status of the same first volumes as the V-
    // group, in the same order, so the two groups line up entry by entry.
    std::string mountStates = "MS:";
    for (std::size_t i = 0; i < ds.VolumeList.size() && i < kSummaryIds; ++i) {
        mountStates += format(" %d", static_cast<int>(ds.VolumeList[i].getMountStatus()));
    }
    out += " [" + mountStates + "]";
    out += idGroup("S-", ds.SnapList, " %d", [](const KPSnapInfo& s) { return s.getSnapId(); });
    out += idGroup("MD-", ds.MetaDataList, " %d",
                   [](const KPMetaDataInfo& m) { return m.getMetaDataId(); });
    out += idGroup("M-", ds.MapList, " %d", [](const KPMapInfo& m) { return m.getMapId(); });
    out += idGroup("A-", ds.ArrayList, " %d", [](const KPArrayInfo& a) { return a.getArrayNum(); });
    // Engine ids alone are printed with "%u"; every other group uses "%d".
    out += idGroup("E-", ds.EngineList, " %u", [](const KPEngineInfo& e) { return e.getEngineId(); });
    text = out;
    return text;
}

// Builds a one-line description of the request: operation type, job, the first volume's source
// client and mount host, VM host, source, mode, action flags in hex, hop count, status, error code
// and error text. The second parameter is ignored.
std::string KPVolSnapImpl::getReqeustInfoStr(std::string& text, std::uint32_t /*unused*/) const {
    const KPVolSnapDS& ds = rd();
    std::uint32_t sourceClient = 0;
    std::uint32_t mountHost = 0;
    // With no volumes, client and host both print as 0, so an empty VolumeList still gives a
    // complete line.
    if (!ds.VolumeList.empty()) {
        sourceClient = ds.VolumeList.front().getSourceClientId();
        mountHost = ds.VolumeList.front().getMountHostId();
    }
    std::string opType;
    std::string opSource;
    std::string opMode;
    // Each helper fills its local string; their return values are discarded.
    getSnapOpTypeStr(opType);
    getOpSourceStr(opSource);
    getOpModeStr(opMode);
    // Copy the error text first: text may be the container's own ErrorString.
    const std::string errorText = ds.Status.ErrorString;
    // Only the numbers and the three labels go through format. The error text is appended
    // afterwards, so a '%' inside ErrorString is never read as a conversion.
    std::string line = format(
        "OpType[%s] SnapJob[%lld] SrcClient[%d] MountHost[%d] VmHostId[%d] OpSrc[%s] OpMode[%s] "
        "Flags[0x%llX] HopCount[%d] Status[%d] Error[%d] ErrStr[",
        opType.c_str(), static_cast<long long>(ds.BasicInfo.SnapJobId), static_cast<int>(sourceClient),
        static_cast<int>(mountHost), static_cast<int>(getVmHostId()), opSource.c_str(), opMode.c_str(),
        static_cast<unsigned long long>(getSnapActionFlags()), static_cast<int>(getHopCount()),
        static_cast<int>(ds.Status.StatusCode), static_cast<int>(ds.Status.ErrorCode));
    // The closing bracket ends the "ErrStr[" opened at the end of the format.
    text = line + errorText + "]";
    return text;
}

// Static helper that fills text with the platform's message for errorCode and returns the code
// unchanged, so a caller can return it directly. If the platform writes nothing, text ends up
// empty because the buffer starts zeroed.
int KPVolSnapImpl::getErrStringForErrCode(int errorCode, std::string& text) {
    // The platform call wants a zeroed 2,048-byte buffer and size 2,047, so the
    // text always ends in a NUL.
    std::vector<char> buffer(2048, '\0');
    MMS2BaseError::getErrorStringForCode(errorCode, buffer.data(), 2047, 0);
    // Building the string stops at the first NUL, so text gets the message only, not the rest of
    // the 2,048 bytes.
    text = std::string(buffer.data());
    return errorCode;
}

// ---------------------------------------------------------------------------
// Validation before a database write
// ---------------------------------------------------------------------------
namespace {

// Records a validation failure in a status object. isDataValidForDB builds one over ds.Status and
// returns its result on the first rule that fails, so only the first problem found is ever
// reported. It holds a reference, so the status must outlive it.
class Failure {
public:
    explicit Failure(KPStatusDS& status) : m_status(status) {}

    // Stores the number, its base text and the detail; returns false so the
    // caller can "return fail(...)".
    bool operator()(int number, const std::string& detail = std::string()) {
        m_status.ErrorCode = number;
        std::string text;
        KPVolSnapImpl::getErrStringForErrCode(number, text);
        // Replaces the previous ErrorString rather than appending to it. For example, fail(60218,
        // " - Invalid SourceClientId [0] for VolumeId [7].") stores 60218 and the platform text
        // for 60218 followed by that detail.
        m_status.ErrorString = text + detail;
        return false;
    }

private:
    KPStatusDS& m_status;
};

// The checks below treat a false result from insert as a duplicate id, and use contains to resolve
// references.
typedef snapmodel::FlatIdTable IdSet;

// The ids in ascending order, each once.
std::vector<int> ascendingUnique(std::vector<int> ids) {
    // std::unique only collapses equal neighbours, so the sort must come first. For example, {7,
    // 3, 7, 1} becomes {1, 3, 7}.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

}  // namespace

// Checks the request before it is written to the database. The required lists must be present,
// each volume, snapshot and metadata entry must be well formed and unique, metadata references
// must resolve, and the map must cover every volume and snapshot. Returns true if all rules pass.
// Otherwise it sets ds.Status ErrorCode and ErrorString and returns false at the first failure;
// that is why it takes the writable record.
bool KPVolSnapImpl::isDataValidForDB() {
    KPVolSnapDS& ds = wr();
    Failure fail(ds.Status);

    // 1. The request as a whole.
    if (ds.VolumeList.empty()) return fail(60234);
    // Only these three lists are required. ArrayList, MetaDataList and EngineList may be empty.
    if (ds.SnapList.empty()) return fail(60235);
    if (ds.MapList.empty()) return fail(60236);

    // 2. Volumes, one at a time.
    IdSet volumeIds(ds.VolumeList.size());
    for (const KPVolumeInfo& v : ds.VolumeList) {
        const int id = v.getVolumeId();
        // Id 0 is refused before the duplicate check. So a zero is reported as invalid (60237)
        // even when it appears more than once.
        if (id == 0) return fail(60237);
        // A repeated volume id stops here with 60241, with no detail text added.
        if (!volumeIds.insert(id)) return fail(60241);
        if (v.getSourceClientId() == 0) {
            return fail(60218, format(" - Invalid SourceClientId [%u] for VolumeId [%d].",
                                          v.getSourceClientId(), id));
        }
        if (v.getVornelId() == 0) {
            return fail(60219, format(" - Invalid VornelId [%u] for VolumeId [%d].", v.getVornelId(), id));
        }
        // JobId and ArchFileId are checked with <= 0, so negative values fail too. The other
        // numeric fields only reject 0.
        if (v.getJobId() <= 0) {
            return fail(60220, format(" - Invalid JobId [%lld] for VolumeId [%d].",
                                          static_cast<long long>(v.getJobId()), id));
        }
        if (v.getArchFileId() <= 0) {
            return fail(60221, format(" - Invalid ArchFileId [%lld] for VolumeId [%d].",
                                          static_cast<long long>(v.getArchFileId()), id));
        }
        if (v.getAppTypeId() == 0) {
            return fail(60222, format(" - Invalid AppTypeId [%u] for VolumeId [%d].", v.getAppTypeId(), id));
        }
        // The source path and GUID must be non-empty; no mount field is checked.
        if (v.getSourcePath().empty()) {
            return fail(60229, format(" - SourcePath is empty for VolumeId [%d].", id));
        }
        if (v.getSourceGUID().empty()) {
            return fail(60230, format(" - SourceGuid is empty for VolumeId [%d].", id));
        }
    }

    // 3. Snapshots.
    IdSet snapIds(ds.SnapList.size());
    for (const KPSnapInfo& s : ds.SnapList) {
        const int id = s.getSnapId();
        // Only id 0 reaches this failure, so the detail always prints 0.
        if (id == 0) return fail(60238, format(" - Invalid SnapId [%d] in SnapInfo.", id));
        if (!snapIds.insert(id)) {
            return fail(60242, format(" - Duplicate SnapId [%d] in SMSnapInfo.", id));
        }
        // Only EngineId and SnapSourceDevice are required. A snapshot's ArrayNum is not compared
        // with the array list.
        if (s.getEngineId() == 0) {
            return fail(60225, format(" - Invalid EngineId [%u] for SnapId [%d].", s.getEngineId(), id));
        }
        if (s.getSnapSourceDevice().empty()) {
            return fail(60231, format(" - SnapSourceDevice is empty for SnapId [%d].", id));
        }
    }

    // 4. Arrays only contribute their numbers.
    IdSet arrayNums(ds.ArrayList.size());
    // Array numbers are not validated, so zeros and repeats are accepted. They serve only as
    // targets for kind 5 metadata references.
    for (const KPArrayInfo& a : ds.ArrayList) arrayNums.insert(a.getArrayNum());

    // 5. Metadata entries: the id, then the reference by its kind.
    IdSet metaDataIds(ds.MetaDataList.size());
    // Metadata ids must be nonzero and unique. They are gathered for the map check in step 6.
    for (const KPMetaDataInfo& m : ds.MetaDataList) {
        const int id = m.getMetaDataId();
        if (id == 0) return fail(60239, format(" - Invalid MetaDataId [%d] in MetaDataInfo.", id));
        if (!metaDataIds.insert(id)) {
            return fail(60243, format(" - Duplicated MetaDataId [%d] in MetaDataInfo.", id));
        }
        const std::uint32_t refType = m.getRefType();
        const int refId = m.getRefId();
        const std::uint32_t type = m.getMetaDataType();
        // The reference kind decides the rule. Kinds 1, 2 and 5 need a nonzero id found among the
        // volumes, snapshots or arrays. Kinds 10 and 12 need only a nonzero id, which is not
        // looked up. Kind 4 needs an id of 0. Every other kind goes to default.
        switch (refType) {
        case 1:
            if (refId == 0) {
                return fail(60227, format(" - Invalid RefId [VolumeId: %d] set for MetaDataId [%d] in "
                                              "MetaDataInfo.", refId, id));
            }
            // Only volumes in this request count. For example, RefId 9 with volumes {3, 7} fails
            // with 60245.
            if (!volumeIds.contains(refId)) {
                return fail(60245, format(" - Ref Volume [VolumeId: %d] for MetaDataId [%d] not found in "
                                              "VolSnapInfo.", refId, id));
            }
            break;
        case 10:
            if (refId == 0) {
                return fail(60227, format(" - Invalid RefId [VolumeId: %d] set for MetaDataId [%d] RefType "
                                              "[SM_MRT_MOUNT_VOLUME] in MetaDataInfo.", refId, id));
            }
            break;
        case 2:
            if (refId == 0) {
                return fail(60227, format(" - Invalid RefId [SnapId: %d] set for MetaDataId [%d] in "
                                              "MetaDataInfo.", refId, id));
            }
            if (!snapIds.contains(refId)) {
                return fail(60246, format(" - Ref Snap [SnapId: %d] for MetaDataId [%d] not found in "
                                              "VolSnapInfo.", refId, id));
            }
            break;
        case 12:
            if (refId == 0) {
                return fail(60227, format(" - Invalid RefId [MountSnapId: %d] set for MetaDataId [%d] "
                                              "RefType [SM_MRT_MOUNT_SNAP] in MetaDataInfo.", refId, id));
            }
            break;
        // For this kind a nonzero id is the error. The kind and type are printed with it.
        case 4:
            if (refId != 0) {
                return fail(60227, format(" - Invalid RefId[%d] set for MetaDataId[%d] RefType[%u] "
                                              "MetaDataType[%u] in MetaDataInfo.", refId, id, refType, type));
            }
            break;
        case 5:
            if (refId == 0) {
                return fail(60227, format(" - Invalid RefId [ArrayNum: %d] set for MetaDataId [%d] in "
                                              "MetaDataInfo.", refId, id));
            }
            if (!arrayNums.contains(refId)) {
                return fail(60295, format(" - Ref Snap [ArrayNum: %d] for MetaDataId [%d] not found in "
                                              "VolSnapInfo.", refId, id));
            }
            break;
        default:
            // For other kinds, type 2 metadata must carry kind 0 and id 0, and any other type must
            // carry kind 3 and id 0. For example, type 1 with kind 0 fails with 60228, while type
            // 2 with kind 3 fails with 60261.
            if (type == 2) {
                if (refType != 0 || refId != 0) {
                    return fail(60261, format(" - Wrong MetaData Reference RefType [%u] RefId [%d] "
                                                  "MetaDataType [%u] for MetaDataId [%d] in VolSnapInfo.",
                                                  refType, refId, type, id));
                }
            } else {
                if (refType != 3) {
                    return fail(60228, format(" - Invalid RefType [%u] for MetaDataId [%d] in VolSnapInfo.",
                                                  refType, id));
                }
                if (refId != 0) {
                    return fail(60227, format(" - Invalid RefId [%d] for MetaDataId [%d] in VolSnapInfo.",
                                                  refId, id));
                }
            }
            break;
        }
    }

    // 6. The map ties volumes, snapshots and metadata together; ids are
    // walked in ascending order so the lowest failing one is reported.
    std::vector<int> mapVolumeIds;
    std::vector<int> mapSnapIds;
    std::vector<int> mapMetaDataIds;
    mapVolumeIds.reserve(ds.MapList.size());
    mapSnapIds.reserve(ds.MapList.size());
    mapMetaDataIds.reserve(ds.MapList.size());
    for (const KPMapInfo& m : ds.MapList) {
        mapVolumeIds.push_back(m.getVolumeId());
        mapSnapIds.push_back(m.getSnapId());
        mapMetaDataIds.push_back(m.getMetaDataId());
    }
    mapVolumeIds = ascendingUnique(std::move(mapVolumeIds));
    mapSnapIds = ascendingUnique(std::move(mapSnapIds));
    mapMetaDataIds = ascendingUnique(std::move(mapMetaDataIds));
    // binary_search relies on the ascending order produced by ascendingUnique.
    auto inMap = [](const std::vector<int>& ids, int id) { return std::binary_search(ids.begin(), ids.end(), id); };
    // Every snapshot a map entry names must be in SnapList. A map SnapId of 0 therefore always
    // fails, because step 3 refused 0.
    for (int snapId : mapSnapIds) {
        if (!snapIds.contains(snapId)) {
            return fail(60248, format(" - SnapId [%d] in MapList does not exist in SnapList.", snapId));
        }
    }
    // When MetaDataList is empty, map metadata ids are not checked at all. Otherwise every nonzero
    // one must be a listed metadata id, and 0 is skipped.
    if (!ds.MetaDataList.empty()) {
        for (int metaDataId : mapMetaDataIds) {
            if (metaDataId != 0 && !metaDataIds.contains(metaDataId)) {
                return fail(60249, format(" - MetaDataId [%d] in MapList does not exist in MetaDataList "
                                              "with RefId = 0.", metaDataId));
            }
        }
    }
    // Now the other direction: every listed volume, then every listed snapshot, must appear in at
    // least one map entry. Ids are already unique by steps 2 and 3, so ascendingUnique only sorts
    // them here.
    std::vector<int> listVolumeIds;
    listVolumeIds.reserve(ds.VolumeList.size());
    for (const KPVolumeInfo& v : ds.VolumeList) listVolumeIds.push_back(v.getVolumeId());
    for (int volumeId : ascendingUnique(std::move(listVolumeIds))) {
        // For example, volumes {7, 3} with map volumes {3} report 7 with 60250.
        if (!inMap(mapVolumeIds, volumeId)) {
            return fail(60250, format(" - VolumeId [%d] in VolumeList does not exist in MapList.", volumeId));
        }
    }
    std::vector<int> listSnapIds;
    listSnapIds.reserve(ds.SnapList.size());
    for (const KPSnapInfo& s : ds.SnapList) listSnapIds.push_back(s.getSnapId());
    for (int snapId : ascendingUnique(std::move(listSnapIds))) {
        if (!inMap(mapSnapIds, snapId)) {
            return fail(60251, format(" - SnapId [%d] in SnapList does not exist in MapList.", snapId));
        }
    }
    // Every rule passed; ds.Status is left as it was.
    return true;
}
