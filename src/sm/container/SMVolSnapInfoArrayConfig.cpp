// SM request container: the array configuration of a control host, carried
// as a metadata entry of type 45 (RefType 5, RefId the control host), read
// with the one array-configuration record parser.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sm/ArrayConfigText.h"
#include "sm/SMText.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace {

// Type 45 entries that refer to a control host (RefType 5) carry that host's array-configuration
// text.
const int kArrayConfigType = 45;
const int kRefControlHost = 5;

// Record types 1 to 7 are numeric and read by the Int and Long getters; 8, 9, 12 and 13 are text
// for the Str getter; 10 is a list for the List getter.
bool isNumberType(int type) { return type >= 1 && type <= 7; }
bool isTextType(int type) { return type == 8 || type == 9 || type == 12 || type == 13; }
const int kListType = 10;

// The text of the control host's array-configuration entry; false when the
// host cannot be determined, has no entry, or the entry is empty.
bool configText(const SMVolSnapInfoDS& ds, int snapId, int controlHostId, std::string& text) {
    int hostId = 0;
    // An explicit host id of 1 or more wins; 0 or a negative id falls back to the host of the
    // snapshot whose SMSnapId is snapId, so snapId 7 on a snapshot with control host 3 reads host
    // 3's entry.
    if (controlHostId >= 1) {
        hostId = controlHostId;
    } else {
        auto snap = std::find_if(ds.SnapList.begin(), ds.SnapList.end(),
                                 [snapId](const SMSnapInfo& s) { return s.getSMSnapId() == snapId; });
        if (snap != ds.SnapList.end()) hostId = snap->getControlHostId();
    }
    // No such snapshot, or a snapshot whose control host is 0, means there is no configuration to
    // read.
    if (hostId == 0) return false;
    // Only the first matching entry is read; later entries for the same host are ignored.
    auto entry = std::find_if(ds.MetaDataList.begin(), ds.MetaDataList.end(),
                              findMetaDataByTypeRefIdRefType(hostId, kRefControlHost, kArrayConfigType));
    if (entry == ds.MetaDataList.end()) return false;
    text = entry->getMetaData();
    return !text.empty();
}

// The named record of the host's configuration (the last of that name).
bool findConfig(const SMVolSnapInfoDS& ds, int snapId, const std::string& name, int controlHostId,
                snapmodel::arrayconfig::Record& record) {
    std::string text;
    if (!configText(ds, snapId, controlHostId, text)) return false;
    return snapmodel::arrayconfig::findRecord(text, name, record);
}

}  // namespace

bool SMVolSnapInfo::getArrayConfigValues(int snapId, std::map<std::string, MMSMKPArrayConfig>& configs,
                                         int controlHostId) {
    std::string text;
    if (!configText(*m_pSMVolSnapInfoDS, snapId, controlHostId, text)) return false;
    // The map is cleared only once text has been found, so on failure the caller's map keeps its
    // contents.
    configs.clear();
    for (auto& named : snapmodel::arrayconfig::parseMap(text)) {
        MMSMKPArrayConfig& config = configs[named.first];
        config.ValueType = named.second.type;
        config.Value = std::move(named.second.value);
    }
    return true;
}

bool SMVolSnapInfo::getArrayConfigValueInt(int snapId, const std::string& name, int& value, int controlHostId) {
    // Reset first, so any failure, including a record of a non-numeric type, returns false with 0.
    value = 0;
    snapmodel::arrayconfig::Record record;
    if (!findConfig(*m_pSMVolSnapInfoDS, snapId, name, controlHostId, record) || !isNumberType(record.type))
        return false;
    value = snapmodel::smtext::readInt(record.value);
    return true;
}

bool SMVolSnapInfo::getArrayConfigValueLong(int snapId, const std::string& name, long& value, int controlHostId) {
    value = 0;
    snapmodel::arrayconfig::Record record;
    if (!findConfig(*m_pSMVolSnapInfoDS, snapId, name, controlHostId, record) || !isNumberType(record.type))
        return false;
    value = snapmodel::smtext::readLong(record.value);
    return true;
}

bool SMVolSnapInfo::getArrayConfigValueStr(int snapId, const std::string& name, std::string& value,
                                           int controlHostId) {
    // A record of a number or list type fails here even when its name matches, leaving value
    // empty.
    value.clear();
    snapmodel::arrayconfig::Record record;
    if (!findConfig(*m_pSMVolSnapInfoDS, snapId, name, controlHostId, record) || !isTextType(record.type))
        return false;
    value = std::move(record.value);
    return true;
}

bool SMVolSnapInfo::getArrayConfigValueList(int snapId, const std::string& name, std::vector<std::string>& values,
                                            int controlHostId) {
    values.clear();
    snapmodel::arrayconfig::Record record;
    if (!findConfig(*m_pSMVolSnapInfoDS, snapId, name, controlHostId, record) || record.type != kListType)
        return false;
    // An empty value gives an empty list together with true, not false.
    if (!record.value.empty()) splitByDelim(record.value, snapmodel::arrayconfig::kListItemSeparator, values);
    return true;
}
