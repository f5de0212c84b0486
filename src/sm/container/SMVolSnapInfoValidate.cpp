// SM request container: the consistency checks before a database write.
//
// The checks run in a fixed order and stop at the first that fails; the
// error number and its text go into the request's ErrorCode and ErrorString.
// Id sets are flat sorted vectors built in one pass each, so the cost grows
// with n log n however large the request.

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/Format.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace {

// The distinct ids of a list in ascending order, with a mark on every
// position whose id occurred at an earlier position.
class IdSet {
public:
    // Pairs each id with its position and sorts them, so equal ids become adjacent with the
    // earliest position first. Only the later ones are marked repeated. For example, ids [5,3,5]
    // sort to (3,1),(5,0),(5,2), giving ids_ [3,5] and position 2 marked.
    template <class List, class IdOf>
    void build(const List& list, IdOf idOf) {
        std::vector<std::pair<int, std::size_t>> byId;
        byId.reserve(list.size());
        std::size_t i = 0;
        for (const auto& e : list) byId.emplace_back(idOf(e), i++);
        std::sort(byId.begin(), byId.end());
        // repeated_ covers every position of the list, so repeatedAt can be asked for any index of
        // it.
        repeated_.assign(list.size(), false);
        ids_.clear();
        ids_.reserve(byId.size());
        for (std::size_t k = 0; k < byId.size(); ++k) {
            if (k > 0 && byId[k].first == byId[k - 1].first)
                repeated_[byId[k].second] = true;
            else
                ids_.push_back(byId[k].first);
        }
    }
    // Ids gathered one by one, then sorted once.
    void add(int id) { ids_.push_back(id); }
    // Must run after the last add() and before contains() or ascending(), because binary_search
    // needs sorted ids; duplicates are removed here.
    void seal() {
        std::sort(ids_.begin(), ids_.end());
        ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
    }

    // Meaningful only for sets filled by build(); sets filled by add() have an empty repeated_.
    bool repeatedAt(std::size_t position) const { return repeated_[position]; }
    bool contains(int id) const { return std::binary_search(ids_.begin(), ids_.end(), id); }
    const std::vector<int>& ascending() const { return ids_; }

private:
    std::vector<int> ids_;
    std::vector<bool> repeated_;
};

// The first id of wanted (ascending) that have lacks, through found.
bool firstMissing(const IdSet& wanted, const IdSet& have, int& found, bool skipZero = false) {
    // Walks wanted in ascending order, so the smallest missing id is reported. For example, wanted
    // [2,4,7] and have [2,7] give 4. With skipZero, id 0 is never counted as missing.
    for (int id : wanted.ascending()) {
        if (skipZero && id == 0) continue;
        if (!have.contains(id)) {
            found = id;
            return true;
        }
    }
    return false;
}

}  // namespace

// Only a failure writes ErrorCode and ErrorString; success leaves whatever values were there
// before.
bool SMVolSnapInfo::isDataValidForDB() {
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;

    // Sets ErrorCode and ErrorString (base text, then the detail) and gives false.
    auto fail = [&ds](int number, const std::string& detail) {
        // The detail text is appended after whatever base text getErrStringForErrCode leaves for
        // the number.
        ds.ErrorCode = number;
        getErrStringForErrCode(number, ds.ErrorString);
        ds.ErrorString += detail;
        return false;
    };
    using snapmodel::text::format;

    // These three checks come before any set is built, so VolumeList.front() below always has an
    // element.
    if (ds.VolumeList.empty()) return fail(60234, "");
    if (ds.SnapList.empty()) return fail(60235, "");
    if (ds.VolSnapMapList.empty()) return fail(60236, "");

    IdSet volumeIds;
    volumeIds.build(ds.VolumeList, [](const SMVolumeInfo& v) { return v.getSMVolumeId(); });
    for (std::size_t i = 0; i < ds.VolumeList.size(); ++i) {
        const SMVolumeInfo& v = ds.VolumeList[i];
        const int id = v.getSMVolumeId();
        // Zero is checked before duplicates at each position, so two volumes with id 0 fail with
        // 60237, not 60241.
        if (id == 0) return fail(60237, "");
        // The first occurrence of an id passes; only later positions carrying the same id fail.
        if (volumeIds.repeatedAt(i)) return fail(60241, "");
        if (v.getSourceClientId() <= 0)
            return fail(60218, format(" - Invalid SourceClientId [%d] for SMVolumeId [%d].", v.getSourceClientId(), id));
        if (v.getVornelId() <= 0)
            return fail(60219, format(" - Invalid VornelId [%d] for SMVolumeId [%d].", v.getVornelId(), id));
        if (v.getJobId() <= 0) return fail(60220, format(" - Invalid JobId [%d] for SMVolumeId [%d].", v.getJobId(), id));
        if (v.getArchFileId() <= 0)
            return fail(60221, format(" - Invalid ArchFileId [%d] for SMVolumeId [%d].", v.getArchFileId(), id));
        if (v.getAppTypeId() <= 0)
            return fail(60222, format(" - Invalid AppTypeId [%d] for SMVolumeId [%d].", v.getAppTypeId(), id));
        if (v.getSourcePath().empty()) return fail(60229, format(" - SourcePath is empty for SMVolumeId [%d].", id));
        if (v.getSourceGUID().empty()) return fail(60230, format(" - SourceGuid is empty for SMVolumeId [%d].", id));
    }

    // Repeated snapshot ids are legitimate in a test clone of shared HPX
    // datastores (application type 106 on the first volume).
    const bool hpxTestClone = ds.VolumeList.front().getAppTypeId() == 106;
    // When snapshot ids repeat in a test clone, they are only logged and the remaining checks
    // continue.
    IdSet snapIds;
    snapIds.build(ds.SnapList, [](const SMSnapInfo& s) { return s.getSMSnapId(); });
    for (std::size_t i = 0; i < ds.SnapList.size(); ++i) {
        const SMSnapInfo& s = ds.SnapList[i];
        const int id = s.getSMSnapId();
        // A zero snapshot id is rejected even in a test clone.
        if (id == 0) return fail(60238, format(" - Invalid SMSnapId [%d] in SMSnapInfo.", id));
        if (snapIds.repeatedAt(i)) {
            if (!hpxTestClone) return fail(60242, format(" - Duplicated SMSnapId [%d] in SMSnapInfo", id));
            EvDebug log;
            log.Debug("isDataValidForDB",
                      "Duplicate SMSnapId [%d] in SMSnapInfo could be a valid case for HPX test clone where "
                      "multiple datastores are shared across multiple VMs",
                      id);
        }
        if (s.getSnapShotEngineId() <= 0)
            return fail(60225,
                        format(" - Invalid SnapShotEngineId [%d] for SMSnapId [%d].", s.getSnapShotEngineId(), id));
        if (s.getSnapSourceDevice().empty())
            return fail(60231, format(" - SnapSourceDevice is empty for SMSnapId [%d].", id));
    }

    IdSet controlHostIds;
    controlHostIds.build(ds.ControlHostList, [](const SMControlHostInfo& h) { return h.getControlHostId(); });

    IdSet metaDataIds;
    metaDataIds.build(ds.MetaDataList, [](const SMMetaDataInfo& m) { return m.getMetaDataId(); });
    IdSet mapEntryMetaDataIds;
    for (std::size_t i = 0; i < ds.MetaDataList.size(); ++i) {
        const SMMetaDataInfo& m = ds.MetaDataList[i];
        const int id = m.getMetaDataId();
        const int refType = m.getRefType();
        const int refId = m.getRefId();
        // Every metadata id must be non-zero and unique. What its reference must satisfy then
        // depends on RefType.
        if (id == 0) return fail(60239, format(" - Invalid MetaDataId [%d] in SMMetaDataInfo.", id));
        if (metaDataIds.repeatedAt(i))
            return fail(60243, format(" - Duplicated MetaDataId [%d] in SMMetaDataInfo.", id));
        // RefTypes 1, 2 and 5 must name an existing volume, snapshot or control host. Types 10 and
        // 12 need only a non-zero RefId, and type 4 needs RefId 0.
        switch (refType) {
        case 1:
            if (refId == 0)
                return fail(60227, format(" - Invalid RefId [SMVolumeId: %d] set for MetaDataId [%d] in SMMetaDataInfo.",
                                          refId, id));
            if (!volumeIds.contains(refId))
                return fail(60245, format(" - Ref Volume [SMVolumeId: %d] for MetaDataId [%d] not found in SMVolSnapInfo.",
                                          refId, id));
            break;
        case 10:
            if (refId == 0)
                return fail(60227, format(" - Invalid RefId [SMVolumeId: %d] set for MetaDataId [%d] RefType "
                                          "[SM_MRT_MOUNT_VOLUME] in SMMetaDataInfo.",
                                          refId, id));
            break;
        case 2:
            if (refId == 0)
                return fail(60227, format(" - Invalid RefId [SMSnapId: %d] set for MetaDataId [%d] in SMMetaDataInfo.",
                                          refId, id));
            if (!snapIds.contains(refId))
                return fail(60246, format(" - Ref Snap [SMSnapId: %d] for MetaDataId [%d] not found in SMVolSnapInfo.",
                                          refId, id));
            break;
        case 12:
            if (refId == 0)
                return fail(60227, format(" - Invalid RefId [SMMountSnapId: %d] set for MetaDataId [%d] RefType "
                                          "[SM_MRT_MOUNT_SNAP] in SMMetaDataInfo.",
                                          refId, id));
            break;
        case 4:
            if (refId != 0)
                return fail(60227, format(" - Invalid RefId[%d] set for MetaDataId[%d] RefType[%d] MetaDataType[%d] in "
                                          "SMMetaDataInfo.",
                                          refId, id, refType, m.getMetaDataType()));
            break;
        case 5:
            if (refId == 0)
                return fail(60227, format(" - Invalid RefId [SMControlHostId: %d] set for MetaDataId [%d] in "
                                          "SMMetaDataInfo.",
                                          refId, id));
            if (!controlHostIds.contains(refId))
                return fail(60295, format(" - Ref Snap [SMControlHostId: %d] for MetaDataId [%d] not found in "
                                          "SMVolSnapInfo.",
                                          refId, id));
            break;
        default:
            // MetaDataType 2 must have RefType 0 and RefId 0. Any other entry must have RefType 3
            // with RefId 0; for example, RefType 7 fails with 60228.
            if (m.getMetaDataType() == 2) {
                if (refType != 0 || refId != 0)
                    return fail(60261, format(" - Wrong MetaData Reference RefType [%d] RefId [%d] MetaDataType [%d] "
                                              "for MetaDataId [%d] in SMVolSnapInfo.",
                                              refType, refId, m.getMetaDataType(), id));
            } else {
                if (refType != 3)
                    return fail(60228, format(" - Invalid RefType [%d] for MetaDataId [%d] in SMVolSnapInfo.", refType, id));
                if (refId != 0)
                    return fail(60227, format(" - Invalid RefId [%d] for MetaDataId [%d] in SMVolSnapInfo.", refId, id));
                // Only these RefType 3 entries are ids that a map entry may name.
                mapEntryMetaDataIds.add(id);
            }
            break;
        }
    }
    mapEntryMetaDataIds.seal();

    // The map's ids need no per-position duplicate marks, so they are gathered with add() and
    // sealed once.
    IdSet mappedVolumeIds, mappedSnapIds, mappedMetaDataIds;
    for (const SMVolSnapMapInfo& m : ds.VolSnapMapList) {
        mappedVolumeIds.add(m.getSMVolumeId());
        mappedSnapIds.add(m.getSMSnapId());
        mappedMetaDataIds.add(m.getMetaDataId());
    }
    mappedVolumeIds.seal();
    mappedSnapIds.seal();
    mappedMetaDataIds.seal();

    int id = 0;
    // Every snapshot named in the map must be in SnapList.
    if (firstMissing(mappedSnapIds, snapIds, id))
        return fail(60248, format(" - SMSnapId [%d] in VolSnapMapList does not exist in SnapList.", id));
    // Skipped when there is no metadata; a map entry's metadata id of 0 is always accepted.
    if (!ds.MetaDataList.empty() && firstMissing(mappedMetaDataIds, mapEntryMetaDataIds, id, true))
        return fail(60249,
                    format(" - SMMetaDataId [%d] in VolSnapMapList does not exist in MetaDataList with RefId = 0.", id));
    // Every volume and every snapshot must appear in at least one map entry.
    if (firstMissing(volumeIds, mappedVolumeIds, id))
        return fail(60250, format(" - SMVolumeId [%d] in VolumeList does not exist in VolSnapMapList.", id));
    if (firstMissing(snapIds, mappedSnapIds, id))
        return fail(60251, format(" - SMSnapId [%d] in SnapList does not exist in VolSnapMapList.", id));
    return true;
}
