// Request container: array-configuration overrides.  A changed value is
// written into the control host's array configuration (metadata type 45) and
// recorded as name|type|value|origin in the host's override entry (type 128).

#include <string>
#include <vector>

#include "platform/Format.h"
#include "sm/ArrayConfigText.h"
#include "sm/container/SMMetaTypes.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

namespace {

using snapmodel::smmeta::kRefControlHost;
constexpr int kTypeArrayConfig = 45;
constexpr int kTypeOverrides = 128;

// A value is stored between a '|' and the record end "|::|", in the override
// record between two '|'.  One that would read back as a record end (it
// holds "|::|" or merges with the delimiters around it into one) cannot be
// stored without breaking the records that follow.
bool storableValue(const std::string& value) {
    const std::string end(snapmodel::arrayconfig::kRecordEnd);
    if (("|" + value + "|").find(end) != std::string::npos) return false;
    return ("|" + value + end).find(end) == value.size() + 1;
}

// Position of the n-th '|' (n from 1) in [from, to), or npos.
std::size_t nthBar(const std::string& text, std::size_t from, std::size_t to, int n) {
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] == '|' && --n == 0) return i;
    }
    return std::string::npos;
}

SMMetaDataInfo* findHostEntry(std::vector<SMMetaDataInfo>& list, int hostId, int type) {
    for (SMMetaDataInfo& m : list) {
        if (m.getRefType() == kRefControlHost && m.getRefId() == hostId && m.getMetaDataType() == type)
            return &m;
    }
    return nullptr;
}

}  // namespace

void joinByDelim(const std::vector<std::string>& items, const std::string& delim, std::string& result) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) joined += delim;
        joined += items[i];
    }
    result.swap(joined);
}

bool SMVolSnapInfo::updateArrayConfig(int snapId, int controlHostId, const std::string& name,
                                      const std::string& value, int origin) {
    namespace ac = snapmodel::arrayconfig;
    SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;

    int hostId = 0;
    if (controlHostId >= 1) {
        hostId = controlHostId;
    } else {
        for (const SMSnapInfo& s : ds.SnapList) {
            if (s.getSMSnapId() == snapId) {
                hostId = s.getControlHostId();
                break;
            }
        }
    }
    if (hostId == 0) return false;

    SMMetaDataInfo* config = findHostEntry(ds.MetaDataList, hostId, kTypeArrayConfig);
    if (config == nullptr) return false;
    std::string text = config->getMetaData();
    if (text.empty()) return false;
    if (!storableValue(value)) return false;

    // The records as the reader splits them, walked beside their positions.
    const std::vector<ac::Record> records = ac::parseRecords(text);
    const std::string end(ac::kRecordEnd);
    std::size_t start = 0;
    int typeCode = 0;
    bool found = false;
    for (const ac::Record& record : records) {
        const std::size_t recordEnd = text.find(end, start);
        if (record.name == name) {
            // The value runs from after the second '|' to the record end; a
            // record with fewer '|' is its own value.
            const std::size_t second = nthBar(text, start, recordEnd, 2);
            const std::size_t valueStart = second == std::string::npos ? start : second + 1;
            text.replace(valueStart, recordEnd - valueStart, value);
            typeCode = record.type;
            found = true;
            break;
        }
        start = recordEnd + end.size();
    }
    if (!found) return false;
    config->setMetaData(text);

    std::string overrideRecord = name;
    snapmodel::text::appendf(overrideRecord, "|%d|", typeCode);
    overrideRecord += value;
    snapmodel::text::appendf(overrideRecord, "|%d", origin);

    // config may move when the list grows: it is not used below.
    SMMetaDataInfo* overrides = findHostEntry(ds.MetaDataList, hostId, kTypeOverrides);
    if (overrides == nullptr) {
        SMMetaDataInfo entry;
        entry.setRefId(hostId);
        entry.setRefType(kRefControlHost);
        entry.setMetaDataType(kTypeOverrides);
        entry.setMetaData(overrideRecord + end);
        entry.setDbOpMode(MMSM_DBOP_TRANSIENT);
        addMetaData(entry, true);
        return true;
    }

    std::string overrideText = overrides->getMetaData();
    start = 0;
    for (;;) {
        const std::size_t recordEnd = overrideText.find(end, start);
        if (recordEnd == std::string::npos) break;
        const std::size_t first = nthBar(overrideText, start, recordEnd, 1);
        const std::size_t nameEnd = first == std::string::npos ? recordEnd : first;
        if (overrideText.compare(start, nameEnd - start, name) == 0 && nameEnd - start == name.size()) {
            // Name and type stay; value and origin are written anew.  A record
            // without a type field is written whole.
            const std::size_t second = nthBar(overrideText, start, recordEnd, 2);
            if (second == std::string::npos) {
                overrideText.replace(start, recordEnd - start, overrideRecord);
            } else {
                std::string tail = value;
                snapmodel::text::appendf(tail, "|%d", origin);
                overrideText.replace(second + 1, recordEnd - second - 1, tail);
            }
            overrides->setMetaData(overrideText);
            return true;
        }
        start = recordEnd + end.size();
    }
    overrideText += overrideRecord;
    overrideText += end;
    overrides->setMetaData(overrideText);
    return true;
}

bool SMVolSnapInfo::updateArrayConfigValueInt(int snapId, const std::string& name, const int& value,
                                              int origin, int controlHostId) {
    return updateArrayConfig(snapId, controlHostId, name, std::to_string(value), origin);
}

bool SMVolSnapInfo::updateArrayConfigValueLong(int snapId, const std::string& name, const long& value,
                                               int origin, int controlHostId) {
    return updateArrayConfig(snapId, controlHostId, name, std::to_string(value), origin);
}

bool SMVolSnapInfo::updateArrayConfigValueStr(int snapId, const std::string& name, const std::string& value,
                                              int origin, int controlHostId) {
    return updateArrayConfig(snapId, controlHostId, name, value, origin);
}

bool SMVolSnapInfo::updateArrayConfigValueList(int snapId, const std::string& name,
                                               const std::vector<std::string>& values, int origin,
                                               int controlHostId) {
    std::string joined;
    joinByDelim(values, "#", joined);
    return updateArrayConfig(snapId, controlHostId, name, joined, origin);
}
