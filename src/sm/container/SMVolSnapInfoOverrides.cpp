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

// The first record called name (compared exactly with the text before the
// record's first '|') of a text of records each ended by "|::|": its start
// and the position of its end marker.  false when there is none.
bool findFirstRecord(const std::string& text, const std::string& name, std::size_t& start,
                     std::size_t& end) {
    const std::string marker(snapmodel::arrayconfig::kRecordEnd);
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(marker, from);
        if (at == std::string::npos) return false;
        const std::size_t bar = nthBar(text, from, at, 1);
        const std::size_t nameEnd = bar == std::string::npos ? at : bar;
        if (nameEnd - from == name.size() && text.compare(from, name.size(), name) == 0) {
            start = from;
            end = at;
            return true;
        }
        from = at + marker.size();
    }
}

// Where the value of the record [start, end) begins: after its second '|';
// a record with fewer '|' is its own value.
std::size_t valueStart(const std::string& text, std::size_t start, std::size_t end) {
    const std::size_t second = nthBar(text, start, end, 2);
    return second == std::string::npos ? start : second + 1;
}

SMMetaDataInfo* findHostEntry(std::vector<SMMetaDataInfo>& list, int hostId, int type) {
    for (SMMetaDataInfo& m : list) {
        if (m.getRefType() == kRefControlHost && m.getRefId() == hostId && m.getMetaDataType() == type)
            return &m;
    }
    return nullptr;
}

}  // namespace

void SMVolSnapInfo::joinByDelim(const std::vector<std::string>& items, const std::string& delim,
                                 std::string& result) {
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
    const std::string recordEnd(ac::kRecordEnd);

    std::size_t start = 0;
    std::size_t end = 0;
    if (!findFirstRecord(text, name, start, end)) return false;
    // The type code as the readers take it from the record.
    const int typeCode = ac::parseRecords(text.substr(start, end + recordEnd.size() - start)).front().type;
    const std::size_t from = valueStart(text, start, end);
    text.replace(from, end - from, value);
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
        entry.setMetaData(overrideRecord + recordEnd);
        entry.setDbOpMode(MMSM_DBOP_TRANSIENT);
        addMetaData(entry, true);
        return true;
    }

    std::string overrideText = overrides->getMetaData();
    if (findFirstRecord(overrideText, name, start, end)) {
        // Name and type stay; value and origin are written anew.  A record
        // without a type field is written whole.
        const std::size_t from = valueStart(overrideText, start, end);
        if (from == start) {
            overrideText.replace(start, end - start, overrideRecord);
        } else {
            std::string tail = value;
            snapmodel::text::appendf(tail, "|%d", origin);
            overrideText.replace(from, end - from, tail);
        }
        overrides->setMetaData(overrideText);
        return true;
    }
    overrideText += overrideRecord;
    overrideText += recordEnd;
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
