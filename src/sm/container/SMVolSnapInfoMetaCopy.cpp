// SM request container: the copy of the entries that belong to one mount
// volume into another request, led by the clone environment entries
// (metadata type 50) that pair entity ids with mount ids.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "sm/SMText.h"
#include "sm/container/SMMetaTypes.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace meta = snapmodel::smmeta;
using snapmodel::smtext::readInt;

namespace {

// Error codes that fail writes into the target's header when a copy stops; their text comes from
// getErrStringForErrCode.
const int kErrNoVolumeCopied = 60234;
const int kErrNoMountVolume = 60237;
const int kErrNoSnapInCloneEnv = 60238;
const int kErrNoMetaDataId = 60239;
const int kErrNoMapInCloneEnv = 60240;

// Each pair holds the number before ':' as first and the number after it as second. In clone
// environment text, first is the entity id and second the mount id.
typedef std::vector<std::pair<int, int>> Pairs;

// One list of a clone environment text: "a:b," pairs, each ending with ",";
// text after the last "," is ignored.  False for a pair without ":".
bool readPairs(const std::string& list, Pairs& pairs) {
    // start marks where the next pair begins and each comma closes a pair, so "3:7,4:9,x" yields
    // (3,7) and (4,9) and drops x.
    std::size_t start = 0;
    for (std::size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
        const std::string pair = list.substr(start, comma - start);
        start = comma + 1;
        const std::size_t colon = pair.find(':');
        // A pair without ':', such as "5" or the empty pair in ",,", fails the whole list. Pairs
        // read before it stay in the output for the caller to clear.
        if (colon == std::string::npos) return false;
        pairs.emplace_back(readInt(pair.substr(0, colon)), readInt(pair.substr(colon + 1)));
    }
    // A list that is empty, or that has no comma, succeeds with nothing added.
    return true;
}

// The volume, snapshot and map lists of a clone environment text: before the
// first "|", between the first and the second, after the second.  A text
// with fewer than two "|" or with a pair without ":" holds no pair at all.
bool readCloneEnvironment(const std::string& text, Pairs& volumes, Pairs& snaps, Pairs& maps) {
    // Text without a second '|' fails before any list is read, leaving the outputs as they were.
    const std::size_t first = text.find('|');
    if (first == std::string::npos) return false;
    const std::size_t second = text.find('|', first + 1);
    if (second == std::string::npos) return false;
    // For "1:11,|2:22,|3:33," the lists read as volumes (1,11), snapshots (2,22) and maps (3,33).
    if (!readPairs(text.substr(0, first), volumes) || !readPairs(text.substr(first + 1, second - first - 1), snaps) ||
        !readPairs(text.substr(second + 1), maps)) {
        // A bad pair in any list clears all three, so the caller never gets a partial result.
        volumes.clear();
        snaps.clear();
        maps.clear();
        return false;
    }
    return true;
}

void fail(SMVolSnapInfoDS& ds, int errorCode) {
    // Code and text are set together in the same header, so both describe the same failure.
    ds.ErrorCode = errorCode;
    SMVolSnapInfo::getErrStringForErrCode(errorCode, ds.ErrorString);
}

// Positions of the elements with each id, in list order.
template <class List, class IdOf>
std::unordered_map<int, std::vector<std::size_t>> positionsById(const List& list, IdOf idOf) {
    std::unordered_map<int, std::vector<std::size_t>> index;
    index.reserve(list.size());
    // Every element is indexed, duplicate ids included, with positions in ascending order, so a
    // look-up tests each element with that id in list order.
    for (std::size_t i = 0; i < list.size(); ++i) index[idOf(list[i])].push_back(i);
    return index;
}

}  // namespace

void SMVolSnapInfo::createCloneEnvMapFromMetaData(const SMMetaDataInfo& entry, bool entityToMount,
                                                  std::map<int, int>& volumes, std::map<int, int>& snaps,
                                                  std::map<int, int>& maps) {
    // Empty or malformed text leaves the three maps untouched. Otherwise the pairs are merged into
    // what the maps already hold, and a later pair overwrites an earlier one with the same key.
    const std::string text = entry.getMetaData();
    if (text.empty()) return;
    Pairs volumePairs;
    Pairs snapPairs;
    Pairs mapPairs;
    if (!readCloneEnvironment(text, volumePairs, snapPairs, mapPairs)) return;
    auto store = [entityToMount](const Pairs& pairs, std::map<int, int>& target) {
        for (const auto& p : pairs) {
            // True keys by the entity id (first) and false by the mount id, so the pair 4:9 stores
            // key 4 with value 9, or key 9 with value 4.
            if (entityToMount)
                target[p.first] = p.second;
            else
                target[p.second] = p.first;
        }
    };
    store(volumePairs, volumes);
    store(snapPairs, snaps);
    store(mapPairs, maps);
}

int SMVolSnapInfo::copyForMetaDataId(const SMVolSnapInfo& source, int metaDataId) {
    // Copying from itself works on a copy taken first.
    if (&source == this) {
        // Copying from itself would grow the very lists being read; the copy fixes the source
        // before the single recursive call.
        const SMVolSnapInfo snapshot(source);
        return copyForMetaDataId(snapshot, metaDataId);
    }
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    const SMVolSnapInfoDS& src = *source.m_pSMVolSnapInfoDS;

    // 1. The stored header; SMVolumeId, the status and the error stay ours.
    ds.JobId = src.JobId;
    ds.SnapJobId = src.SnapJobId;
    ds.VornelId = src.VornelId;
    ds.ArchFileId = src.ArchFileId;
    ds.SourceClientId = src.SourceClientId;
    ds.MountHostId = src.MountHostId;
    ds.MountProxyId = src.MountProxyId;
    ds.SnapShotEngineId = src.SnapShotEngineId;
    ds.BackupSetId = src.BackupSetId;
    ds.RecoveryPointId = src.RecoveryPointId;
    ds.CopyParam = src.CopyParam;
    ds.CopyParamType = src.CopyParamType;
    ds.OpSource = src.OpSource;
    ds.OpMode = src.OpMode;
    ds.SnapOpType = src.SnapOpType;
    ds.SnapActionFlags = src.SnapActionFlags;
    ds.RetrieveValidFlags = src.RetrieveValidFlags;
    ds.HopCount = src.HopCount;
    ds.OpFlags = src.OpFlags;
    ds.OpExecModule = src.OpExecModule;
    ds.RequestId = src.RequestId;
    ds.ReserveField1 = src.ReserveField1;
    ds.ReserveField2 = src.ReserveField2;
    ds.ReserveField3 = src.ReserveField3;
    ds.ReserveField4 = src.ReserveField4;
    ds.ReserveFieldStr = src.ReserveFieldStr;
    ds.AppTypeId = src.AppTypeId;
    ds.MountHostName = src.MountHostName;

    // A zero id stops here, with the header already copied and no list touched.
    if (metaDataId == 0) {
        fail(ds, kErrNoMetaDataId);
        return 1;
    }

    // The lists grow below without the adds.
    ds.VolumeIds.forget();
    ds.SnapIds.forget();
    ds.MetaDataIds.forget();
    ds.VolSnapMapIds.forget();

    // 3. What the target holds already.
    std::unordered_set<int> presentMountVolumes;
    std::unordered_set<int> presentMountSnaps;
    std::unordered_set<int> presentMountMaps;
    std::unordered_set<int> presentMetaData;
    std::unordered_set<int> presentHosts;
    std::unordered_set<int> presentEngines;
    // Volumes, snapshots and maps are tracked by their mount ids, while metadata, hosts and
    // engines are tracked by their own ids. Each set grows as elements are copied, so no id enters
    // twice.
    for (const SMVolumeInfo& v : ds.VolumeList) presentMountVolumes.insert(v.getMountVolumeId());
    for (const SMSnapInfo& s : ds.SnapList) presentMountSnaps.insert(s.getSMMountSnapId());
    for (const SMVolSnapMapInfo& m : ds.VolSnapMapList) presentMountMaps.insert(m.getMountMapId());
    presentMetaData.reserve(ds.MetaDataList.size() + src.MetaDataList.size());
    for (const SMMetaDataInfo& m : ds.MetaDataList) presentMetaData.insert(m.getMetaDataId());
    for (const SMControlHostInfo& h : ds.ControlHostList) presentHosts.insert(h.getControlHostId());
    for (const SMSnapShotEngineInfo& e : ds.SnapShotEngineList) presentEngines.insert(e.getSnapShotEngineId());
    std::unordered_set<int> wantedMetaData;
    std::unordered_set<int> copiedVolumes;
    std::unordered_set<int> copiedSnaps;

    // 4. Mount id -> entity id from every clone environment entry.
    std::vector<const SMMetaDataInfo*> cloneEnvironment;
    for (const SMMetaDataInfo& m : src.MetaDataList) {
        if (m.getMetaDataType() != meta::kTypeCloneEnvironment) continue;
        cloneEnvironment.push_back(&m);
        // Writes into the target's own mount maps, merged with what they held; a mount id given
        // again by a later entry takes that entry's entity id.
        createCloneEnvMapFromMetaData(m, false, ds.VolumeMountMap, ds.SnapMountMap, ds.MapMountMap);
    }

    // 5. The mount volume is the RefId of the entry with the given id.
    int mountVolumeId = 0;
    // Only the first entry with the id counts. If no entry has it, mountVolumeId stays 0 and the
    // next step looks up mount id 0.
    for (const SMMetaDataInfo& m : src.MetaDataList) {
        if (m.getMetaDataId() == metaDataId) {
            mountVolumeId = m.getRefId();
            wantedMetaData.insert(metaDataId);
            break;
        }
    }

    // 6. Its volume.
    const auto volumeEntry = ds.VolumeMountMap.find(mountVolumeId);
    // A mount id that is missing from VolumeMountMap, or that maps to 0, fails before any volume,
    // snapshot or map is copied.
    const int volumeId = volumeEntry == ds.VolumeMountMap.end() ? 0 : volumeEntry->second;
    if (volumeId == 0) {
        fail(ds, kErrNoMountVolume);
        return 1;
    }

    // 7. The volume itself, unless the target holds its mount volume.
    if (presentMountVolumes.count(mountVolumeId) == 0) {
        for (const SMVolumeInfo& v : src.VolumeList) {
            // The entity id and the mount id must both match. The first such volume is copied and
            // its ReserveField1 joins the metadata ids to copy.
            if (v.getSMVolumeId() != volumeId || v.getMountVolumeId() != mountVolumeId) continue;
            ds.VolumeList.push_back(v);
            presentMountVolumes.insert(mountVolumeId);
            copiedVolumes.insert(volumeId);
            wantedMetaData.insert(v.getReserveField1());
            break;
        }
    }

    // 8. One map entry and one snapshot per clone environment entry of the
    // volume: those with the smallest ids.
    const auto snapsById = positionsById(src.SnapList, [](const SMSnapInfo& s) { return s.getSMSnapId(); });
    const auto mapsById =
        positionsById(src.VolSnapMapList, [](const SMVolSnapMapInfo& m) { return m.getSMVolSnapMapId(); });
    for (const SMMetaDataInfo* entry : cloneEnvironment) {
        std::map<int, int> volumes;
        std::map<int, int> snaps;
        std::map<int, int> maps;
        createCloneEnvMapFromMetaData(*entry, true, volumes, snaps, maps);
        // Entries lacking any of the three lists are skipped, and so are those that do not pair
        // this volume with this mount volume.
        if (volumes.empty() || snaps.empty() || maps.empty()) continue;
        const auto mount = volumes.find(volumeId);
        if ((mount == volumes.end() ? 0 : mount->second) != mountVolumeId) continue;
        // These maps are keyed by entity id, so begin() gives the smallest snapshot and map ids:
        // keys 4 and 9 pick 4.
        const int snapId = snaps.begin()->first;
        const int mountSnapId = snaps.begin()->second;
        const int mapId = maps.begin()->first;
        const int mountMapId = maps.begin()->second;
        // A zero there stops the whole copy, and elements pushed for earlier entries stay in the
        // target.
        if (snapId == 0) {
            fail(ds, kErrNoSnapInCloneEnv);
            return 1;
        }
        if (mapId == 0) {
            fail(ds, kErrNoMapInCloneEnv);
            return 1;
        }
        const auto mapPositions = mapsById.find(mapId);
        // The first source map with this id and this mount map id is taken, and only when the
        // target holds no map with that mount id. Its MetaDataId becomes wanted.
        if (mapPositions != mapsById.end() && presentMountMaps.count(mountMapId) == 0) {
            for (std::size_t i : mapPositions->second) {
                const SMVolSnapMapInfo& m = src.VolSnapMapList[i];
                if (m.getMountMapId() != mountMapId) continue;
                ds.VolSnapMapList.push_back(m);
                presentMountMaps.insert(mountMapId);
                wantedMetaData.insert(m.getMetaDataId());
                break;
            }
        }
        const auto snapPositions = snapsById.find(snapId);
        // The snapshot is found the same way, and its id lets the metadata step copy the entries
        // that refer to it.
        if (snapPositions != snapsById.end() && presentMountSnaps.count(mountSnapId) == 0) {
            for (std::size_t i : snapPositions->second) {
                const SMSnapInfo& s = src.SnapList[i];
                if (s.getSMMountSnapId() != mountSnapId) continue;
                ds.SnapList.push_back(s);
                presentMountSnaps.insert(mountSnapId);
                copiedSnaps.insert(snapId);
                break;
            }
        }
    }

    // 9. The metadata entries of what was copied.
    for (const SMMetaDataInfo& m : src.MetaDataList) {
        const int id = m.getMetaDataId();
        // Entries already in the target, or copied earlier in this loop, are skipped, so an id
        // repeated in the source is copied once.
        if (presentMetaData.count(id) != 0) continue;
        const int refType = m.getRefType();
        const int refId = m.getRefId();
        // Wanted ids below 1 are ignored, so a zero ReserveField1 or MetaDataId pulls nothing in.
        // Entries referring to a control host are copied whatever their RefId.
        const bool wanted = (id >= 1 && wantedMetaData.count(id) != 0) ||
                            (refType == meta::kRefVolume && copiedVolumes.count(refId) != 0) ||
                            (refType == meta::kRefSnap && copiedSnaps.count(refId) != 0) ||
                            (refType == meta::kRefMountVolume && refId == mountVolumeId) ||
                            refType == meta::kRefControlHost;
        if (!wanted) continue;
        ds.MetaDataList.push_back(m);
        presentMetaData.insert(id);
    }

    // 10, 11. Every control host and engine not yet there.
    for (const SMControlHostInfo& h : src.ControlHostList) {
        // insert reports false for an id already seen, so hosts and engines already in the target,
        // or repeated in the source, are not copied twice.
        if (presentHosts.insert(h.getControlHostId()).second) ds.ControlHostList.push_back(h);
    }
    for (const SMSnapShotEngineInfo& e : src.SnapShotEngineList) {
        if (presentEngines.insert(e.getSnapShotEngineId()).second) ds.SnapShotEngineList.push_back(e);
    }

    // Runs after every push, so it sees the final lists.
    recalculateCounters();
    // Fails whenever the target ends up with no volume at all. A target that already held volumes
    // succeeds even when no volume was copied from the source.
    if (ds.VolumeList.empty()) {
        fail(ds, kErrNoVolumeCopied);
        return 1;
    }
    return 0;
}
