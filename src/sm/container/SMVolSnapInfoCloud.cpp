// Cloud snapshot properties of the SM request: the tags of a snapshot (type
// 154), the operation properties (type 158) or guest-flush settings (type
// 166) of the request, and the clone options of a snapshot (type 159, JSON).
// Only the cloud snapshot engine is served.

#include <map>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "sm/container/SMMetaTypes.h"
#include "sm/container/SMPropsMeta.h"
#include "snapmodel/sm/container/SMCloudProps.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using snapmodel::smprops::findFirst;
using snapmodel::smprops::newEntry;
namespace meta = snapmodel::smmeta;
namespace props = snapmodel::smprops;

namespace {

// Every public method below returns false for any other engine value, before reading or writing
// anything.
const int kCloudEngine = 80;
// Only the first character of the delimiter string is used to split and join fields.
const char kDelim = QD_SNAP_METADATA_DELIM[0];

using Values = std::map<std::string, std::string>;

// The order of the keys fixes each value's field position in the stored text. Reordering them
// would misread entries that are already stored.
const std::vector<std::string>& tagKeys() {
    static const std::vector<std::string> keys{QD_CLOUDTAG_GCP_DISK_ZONE, QD_CLOUDTAG_GCP_DISK_REGION};
    return keys;
}

const std::vector<std::string>& opPropertyKeys() {
    static const std::vector<std::string> keys{
        QD_CLOUDTAG_GCP_DEST_PROJECT_ID,   QD_CLOUDTAG_GCP_DEST_DISK_ZONE, QD_CLOUDTAG_GCP_DEST_DISK_REGION,
        QD_CLOUDTAG_GCP_DEST_USER_NAME,    QD_CLOUDTAG_GCP_DEST_USER_PWD,  QD_CLOUDTAG_GCP_DEST_USER_P12FILE,
        QD_CLOUDTAG_GCP_IN_PLACE_RESTORE};
    return keys;
}

const std::vector<std::string>& guestFlushKeys() {
    static const std::vector<std::string> keys{QD_CLOUDTAG_GCP_ENABLE_GUEST_FLUSH, QD_CLOUDTAG_GCP_GUEST_FLUSH_STATUS,
                                               QD_CLOUDTAG_GCP_GUEST_FLUSH_ERROR};
    return keys;
}

const std::vector<std::string>& cloneOptionKeys() {
    static const std::vector<std::string> keys{QD_CLOUDTAG_GCP_DEST_DISK_REPLICA_ZONES,
                                               QD_CLOUDTAG_GCP_DEST_DISK_ENCRYPTION_KEY, QD_CLOUDTAG_GCP_CUSTOM_LABELS};
    return keys;
}

// The group of the operation properties that the caller's keys select.
struct OpGroup {
    int type;
    MMSMDbOpMode mode;
    // Points at one of the static key lists, which live for the whole program.
    const std::vector<std::string>* keys;
};

// The project id key takes precedence. A map holding both it and a guest-flush key selects the
// operation properties.
bool chooseOpGroup(const Values& values, OpGroup& group) {
    if (values.count(QD_CLOUDTAG_GCP_DEST_PROJECT_ID) != 0) {
        group = OpGroup{props::kTypeCloudOpProperties, MMSM_DBOP_NEW, &opPropertyKeys()};
        return true;
    }
    if (values.count(QD_CLOUDTAG_GCP_ENABLE_GUEST_FLUSH) != 0 || values.count(QD_CLOUDTAG_GCP_GUEST_FLUSH_STATUS) != 0) {
        group = OpGroup{props::kTypeGuestFlush, MMSM_DBOP_TRANSIENT, &guestFlushKeys()};
        return true;
    }
    return false;
}

// Every key of the group that the caller's map holds reads empty until the
// stored value is found.
void clearHeldKeys(Values& values, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        auto it = values.find(key);
        // Only keys the caller already holds are cleared. No key is added here.
        if (it != values.end()) it->second.clear();
    }
}

// Reads one "|"-ended field per key; false when the text runs out of fields
// first (the keys read by then keep their values).
bool readPositional(const std::string& text, const std::vector<std::string>& keys, Values& values) {
    // Example: with text "a|b|" and keys zone, region, zone is "a", region is "b", and the result
    // is true. With "a|", zone is "a", region is left as before, and the result is false.
    std::string::size_type p = 0;
    for (const std::string& key : keys) {
        const std::string::size_type n = text.find(kDelim, p);
        if (n == std::string::npos) return false;
        // operator[] adds the key when the caller's map lacked it, so every field read is
        // returned.
        values[key] = text.substr(p, n - p);
        p = n + 1;
    }
    return true;
}

}  // namespace

// ------------------------------------------------------------ the two merges

bool getNewMetadataString(const std::string& oldText, const std::map<std::string, std::string>& values,
                          const std::vector<std::string>& keys, std::string& newText) {
    // Example: old "z1|r1|" with values {region: "r2"} gives "z1|r2|". Old "z1|" with the same
    // values gives "z1|" plus the appended "r2|". A key missing from values keeps its field, or
    // appends an empty one when the fields have run out.
    std::string out = oldText;
    std::string appended;
    std::string::size_type p = 0;
    bool fieldsLeft = true;
    for (const std::string& key : keys) {
        std::string::size_type n = std::string::npos;
        if (fieldsLeft) {
            n = out.find(kDelim, p);
            // Once a delimiter is missing, fieldsLeft stays false. Every remaining key then
            // appends a field instead of replacing one.
            fieldsLeft = n != std::string::npos;
        }
        auto value = values.find(key);
        if (!fieldsLeft) {
            if (value != values.end()) appended += value->second;
            appended += kDelim;
        } else if (value != values.end()) {
            out.replace(p, n - p, value->second);
            // p moves past the replacement and its delimiter. This holds because out changed
            // length and n no longer marks the field's end.
            p += value->second.size() + 1;
        } else {
            p = n + 1;
        }
    }
    out += appended;
    newText.swap(out);
    return true;
}

bool getNewMetadataJSONString(const std::string& oldText, const std::map<std::string, std::string>& values,
                              const std::vector<std::string>& keys, std::string& newText) {
    snapmodel::json::Value object = snapmodel::json::Value::object();
    // Empty old text starts an empty object. Text that does not parse as an object gives false and
    // leaves newText unchanged.
    if (!oldText.empty() && !snapmodel::json::Value::parseObject(oldText, object)) return false;
    for (const std::string& key : keys) {
        auto value = values.find(key);
        // Keys already in the stored object that the caller does not pass keep their values.
        if (value != values.end()) object.set(key, value->second);
    }
    newText = object.print();
    return true;
}

// ------------------------------------------------------------ snapshot tags

bool SMVolSnapInfo::setCloudSnapMetadata(int snapId, int engine, const std::map<std::string, std::string>& values,
                                         bool newId) {
    SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    bool known = false;
    // The snapshot must be in this request's snapshot list. The lookup is a linear scan.
    for (const SMSnapInfo& snap : r.SnapList)
        if (snap.getSMSnapId() == snapId) {
            known = true;
            break;
        }
    // For an unknown snapshot or another engine nothing is written.
    if (!known || engine != kCloudEngine) return false;
    const long at = findFirst(r.MetaDataList, snapId, meta::kRefSnap, props::kTypeCloudSnapTags);
    std::string text;
    if (at >= 0) {
        // A found entry is rewritten in place; its mode and id are unchanged.
        getNewMetadataString(r.MetaDataList[at].getMetaData(), values, tagKeys(), text);
        r.MetaDataList[at].setMetaData(text);
        return true;
    }
    // Starting from empty text, every tag key gets a field in key order, and keys without a value
    // get an empty field.
    getNewMetadataString(std::string(), values, tagKeys(), text);
    addMetaData(newEntry(props::kTypeCloudSnapTags, meta::kRefSnap, snapId, MMSM_DBOP_NEW, text), newId);
    return true;
}

bool SMVolSnapInfo::getCloudSnapMetadata(int snapId, int engine, std::map<std::string, std::string>& values) {
    if (engine != kCloudEngine) return false;
    // The clearing happens before the snapshot check. A false result still leaves every held tag
    // key empty.
    clearHeldKeys(values, tagKeys());
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    bool known = false;
    for (const SMSnapInfo& snap : r.SnapList)
        if (snap.getSMSnapId() == snapId) {
            known = true;
            break;
        }
    if (!known) return false;
    const long at = findFirst(r.MetaDataList, snapId, meta::kRefSnap, props::kTypeCloudSnapTags);
    if (at < 0) return false;
    return readPositional(r.MetaDataList[at].getMetaData(), tagKeys(), values);
}

// ------------------------------------------------------------ operation properties

bool SMVolSnapInfo::setSnapOpProperties(int engine, const std::map<std::string, std::string>& values, bool newId) {
    SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    // Operation properties hang off the first volume of the request, so a request without volumes
    // has nowhere to keep them.
    if (r.VolumeList.empty() || engine != kCloudEngine) return false;
    OpGroup group{};
    // A map with neither selector key is rejected without writing anything.
    if (!chooseOpGroup(values, group)) return false;
    const int volumeId = r.VolumeList.front().getSMVolumeId();
    const long at = findFirst(r.MetaDataList, volumeId, meta::kRefVolume, group.type);
    std::string text;
    if (at >= 0) {
        getNewMetadataString(r.MetaDataList[at].getMetaData(), values, *group.keys, text);
        r.MetaDataList[at].setMetaData(text);
        return true;
    }
    getNewMetadataString(std::string(), values, *group.keys, text);
    // The entry's mode comes from the group: operation properties are stored as new and
    // guest-flush settings as transient.
    addMetaData(newEntry(group.type, meta::kRefVolume, volumeId, group.mode, text), newId);
    return true;
}

bool SMVolSnapInfo::getSnapOpProperties(int engine, std::map<std::string, std::string>& values) {
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    if (r.VolumeList.empty() || engine != kCloudEngine) return false;
    OpGroup group{};
    // The caller picks the group by putting a selector key in values. To read guest-flush
    // settings, the map must hold the enable or status key, with any value.
    if (!chooseOpGroup(values, group)) return false;
    // The clearing follows the group choice, so the selector value the caller passed is cleared
    // too.
    clearHeldKeys(values, *group.keys);
    const long at = findFirst(r.MetaDataList, r.VolumeList.front().getSMVolumeId(), meta::kRefVolume, group.type);
    if (at < 0) return false;
    return readPositional(r.MetaDataList[at].getMetaData(), *group.keys, values);
}

// ------------------------------------------------------------ clone options

bool SMVolSnapInfo::setCloudCloneOptions(int snapId, int engine, const std::map<std::string, std::string>& values,
                                         bool newId) {
    // Unlike the tag setter, this does not check that the snapshot is in the request.
    if (engine != kCloudEngine) return false;
    SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    const long at = findFirst(r.MetaDataList, snapId, meta::kRefSnap, props::kTypeCloudCloneOptions);
    std::string text;
    if (at >= 0) {
        // If the stored text does not parse, the result is false and the entry keeps its old text.
        if (!getNewMetadataJSONString(r.MetaDataList[at].getMetaData(), values, cloneOptionKeys(), text)) return false;
        r.MetaDataList[at].setMetaData(text);
        return true;
    }
    // The result is not checked: an empty old text skips parsing, so this call cannot fail.
    getNewMetadataJSONString(std::string(), values, cloneOptionKeys(), text);
    addMetaData(newEntry(props::kTypeCloudCloneOptions, meta::kRefSnap, snapId, MMSM_DBOP_TRANSIENT, text), newId);
    return true;
}

bool SMVolSnapInfo::getCloudCloneOptions(int snapId, int engine, std::map<std::string, std::string>& values) {
    if (engine != kCloudEngine) return false;
    clearHeldKeys(values, cloneOptionKeys());
    const SMVolSnapInfoDS& r = *m_pSMVolSnapInfoDS;
    const long at = findFirst(r.MetaDataList, snapId, meta::kRefSnap, props::kTypeCloudCloneOptions);
    if (at < 0) return false;
    const std::string text = r.MetaDataList[at].getMetaData();
    // An entry with empty text counts as found. The result is true, with the held keys cleared.
    if (text.empty()) return true;
    snapmodel::json::Value object;
    if (!snapmodel::json::Value::parseObject(text, object)) return false;
    for (const std::string& key : cloneOptionKeys())
        if (object.hasString(key)) values[key] = object.getString(key);
    return true;
}
