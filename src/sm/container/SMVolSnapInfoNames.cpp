// SM request container: the name tables of the header fields and the
// one-line summaries of a request for log lines and messages.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "snapmodel/sm/container/SMVolSnapInfo.h"

using snapmodel::text::appendf;
using snapmodel::text::format;

namespace {

// Looks the value up by its position in the table and gives "Unknown" outside it. The bound comes
// from the table's size, so a name added at the end widens the range. 6 gives "Create"; 17 or -1
// gives "Unknown".
const char* snapOpTypeName(int value) {
    static const char* const names[] = {"Get",           "Delete",        "Mount",         "Unmount",
                                        "Revert",        "Prepare",       "Create",        "Recon",
                                        "DaCAD",         "RemoteExec",    "Remote-Prepare", "Remote-Create",
                                        "Remote-Delete", "Update",        "Pre-Create",    "Post-Create",
                                        "Process-VPD"};
    const int n = static_cast<int>(sizeof(names) / sizeof(names[0]));
    return value >= 0 && value < n ? names[value] : "Unknown";
}

const char* opSourceName(int value) {
    // Same lookup over four names: 2 gives "GUI", and 4 gives "Unknown".
    static const char* const names[] = {"None", "KRW", "GUI", "MM"};
    const int n = static_cast<int>(sizeof(names) / sizeof(names[0]));
    return value >= 0 && value < n ? names[value] : "Unknown";
}

const char* opModeName(int value) {
    // Same lookup over five names: 3 gives "HWDB", and 5 gives "Unknown".
    static const char* const names[] = {"None", "HW", "DB", "HWDB", "VSS"};
    const int n = static_cast<int>(sizeof(names) / sizeof(names[0]));
    return value >= 0 && value < n ? names[value] : "Unknown";
}

// A switch rather than a table, so 0 has no name of its own and reads "Unknown", as does anything
// above 4.
const char* snapOriginName(int value) {
    switch (value) {
    case 1: return "Application";
    case 2: return "User";
    case 3: return "Snap Cleanup";
    case 4: return "SnapTestTool";
    default: return "Unknown";
    }
}

const std::size_t kSummaryIds = 5;  // ids listed per list; the count is always complete

// " [<prefix><count>: id id ...]" with at most five ids.
template <class Entity, class IdOf>
void appendGroup(std::string& out, const char* prefix, const std::vector<Entity>& list, IdOf idOf) {
    out += " [";
    // The count is the full size of the list, cast for %u, while the loop below stops at
    // kSummaryIds. Seven volumes with ids 1 to 7 give " [V-7: 1 2 3 4 5]".
    appendf(out, "%s%u:", prefix, static_cast<unsigned>(list.size()));
    for (std::size_t i = 0; i < list.size() && i < kSummaryIds; ++i) appendf(out, " %d", idOf(list[i]));
    out += "]";
}

}  // namespace

// Writes "<number>: <name>" into text and also returns a copy of it; SnapOpType 6 gives "6:
// Create". The two getters below work the same way.
std::string SMVolSnapInfo::getSnapOpTypeStr(std::string& text) const {
    const int value = m_pSMVolSnapInfoDS->SnapOpType;
    text = format("%d: ", value) + snapOpTypeName(value);
    return text;
}

std::string SMVolSnapInfo::getOpSourceStr(std::string& text) const {
    const int value = m_pSMVolSnapInfoDS->OpSource;
    text = format("%d: ", value) + opSourceName(value);
    return text;
}

std::string SMVolSnapInfo::getOpModeStr(std::string& text) const {
    const int value = static_cast<int>(m_pSMVolSnapInfoDS->OpMode);
    text = format("%d: ", value) + opModeName(value);
    return text;
}

// Reads the same OpSource word as getOpSourceStr but names it through the origin switch. So 2
// gives "User" here and "2: GUI" there.
std::string SMVolSnapInfo::getSnapOpSource() const { return snapOriginName(m_pSMVolSnapInfoDS->OpSource); }

// Builds the one-line request summary, and the int argument is ignored. Source client and mount
// host come from the first volume and stay 0 when there are no volumes.
std::string SMVolSnapInfo::getReqeustInfoStr(std::string& text, int /*unused*/) const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    int sourceClient = 0;
    int mountHost = 0;
    if (!ds.VolumeList.empty()) {
        sourceClient = ds.VolumeList.front().getSourceClientId();
        mountHost = ds.VolumeList.front().getMountHostId();
    }
    std::string opType;
    std::string opSource;
    std::string opMode;
    getSnapOpTypeStr(opType);
    getOpSourceStr(opSource);
    getOpModeStr(opMode);
    std::string out = format(
        "OpType[%s] SnapJob[%d] SrcClient[%d] MountHost[%d] VmHostId[%d] OpSrc[%s] OpMode[%s] Flags[%d] "
        "HopCount[%d] Status[%d]",
        opType.c_str(), ds.SnapJobId, sourceClient, mountHost, getVmHostId(), opSource.c_str(), opMode.c_str(),
        getSnapActionFlags(), getHopCount(), ds.Status);
    // The error part is added only for a nonzero ErrorCode. ErrorString is appended as it is,
    // outside the format call, so a '%' in it is not read as a format sign.
    if (ds.ErrorCode != 0) {
        appendf(out, " Error[%d] ErrStr[", ds.ErrorCode);
        out += ds.ErrorString;
        out += "]";
    }
    text = out;
    return text;
}

std::string SMVolSnapInfo::getVolSnapInfoStr(std::string& text) const {
    const SMVolSnapInfoDS& ds = *m_pSMVolSnapInfoDS;
    std::string out;
    appendGroup(out, "V-", ds.VolumeList, [](const SMVolumeInfo& v) { return v.getSMVolumeId(); });
    // Mount statuses of the same first five volumes, with no count, so they line up by position
    // with the ids of the V- group.
    out += " [MS:";
    for (std::size_t i = 0; i < ds.VolumeList.size() && i < kSummaryIds; ++i)
        appendf(out, " %d", ds.VolumeList[i].getMountStatus());
    out += "]";
    appendGroup(out, "S-", ds.SnapList, [](const SMSnapInfo& s) { return s.getSMSnapId(); });
    appendGroup(out, "MD-", ds.MetaDataList, [](const SMMetaDataInfo& m) { return m.getMetaDataId(); });
    appendGroup(out, "M-", ds.VolSnapMapList, [](const SMVolSnapMapInfo& m) { return m.getSMVolSnapMapId(); });
    appendGroup(out, "C-", ds.ControlHostList, [](const SMControlHostInfo& h) { return h.getControlHostId(); });
    appendGroup(out, "E-", ds.SnapShotEngineList,
                [](const SMSnapShotEngineInfo& e) { return e.getSnapShotEngineId(); });
    text = out;
    return text;
}
