/*
 * Converts three records, application-aware snapshot info, application replication config and the
 * pre/post command request, between member objects and their wire structs. For each, operator=
 * from a wire struct runs init and then copies each field, and fillXDRStruct writes the struct
 * back, returning -1 at the first failed string copy or allocation. The replication config carries
 * three SID texts that have no wire slot of their own: the packedsids helpers join them into
 * ReserveFieldStr on fill and split them back out on read, and that string carries the record's
 * own reserve text only when all three SIDs are empty.
 */
#include "snapmodel/sm/aux/SMAppAware.h"

#include <cstring>

#include "platform/Format.h"
#include "sm/aux/AuxWire.h"
#include "sm/aux/PackedSids.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"

using snapmodel::auxwire::releaseAndZero;
using snapmodel::text::appendf;
using snapmodel::wire::readString;

// ================================================ application-aware snapshot

SMAppAwareSnapInfo::SMAppAwareSnapInfo() { init(); }

SMAppAwareSnapInfo::SMAppAwareSnapInfo(const SMAppAwareSnapInfo& other) = default;

SMAppAwareSnapInfo::SMAppAwareSnapInfo(SMAppAwareSnapInfo&& other) noexcept = default;

// Construction from the wire struct goes through the wire assignment, so the int list is read with
// the same null check as on assignment.
SMAppAwareSnapInfo::SMAppAwareSnapInfo(const MM_SMAppAwareSnapInfo& wire) { *this = wire; }

SMAppAwareSnapInfo::~SMAppAwareSnapInfo() = default;

SMAppAwareSnapInfo& SMAppAwareSnapInfo::operator=(const SMAppAwareSnapInfo& other) = default;

SMAppAwareSnapInfo& SMAppAwareSnapInfo::operator=(SMAppAwareSnapInfo&& other) noexcept = default;

SMAppAwareSnapInfo& SMAppAwareSnapInfo::operator=(const MM_SMAppAwareSnapInfo& w) {
    init();
    const int* numbers = w.AppAwareIntList.AppAwareIntList_val;
    // A null array leaves the list empty whatever the count says; with AppAwareIntList_len 3 and a
    // null AppAwareIntList_val, the list stays empty after init.
    if (numbers != nullptr) AppAwareIntList.assign(numbers, numbers + w.AppAwareIntList.AppAwareIntList_len);
    AppAwareText = readString(w.AppAwareText);
    AppAwareValue1 = w.AppAwareValue1;
    AppAwareValue2 = w.AppAwareValue2;
    AppAwareValue64 = w.AppAwareValue64;
    return *this;
}

void SMAppAwareSnapInfo::init() {
    AppAwareIntList.clear();
    AppAwareValue1 = 0;
    AppAwareText.clear();
    AppAwareValue2 = 0;
    AppAwareValue64 = 0;
}

// Values are written before the text and the array, so a -1 return still leaves the three numbers
// set in w.
int SMAppAwareSnapInfo::fillXDRStruct(MM_SMAppAwareSnapInfo& w) const {
    releaseAndZero(w);
    w.AppAwareValue2 = AppAwareValue2;
    w.AppAwareValue1 = AppAwareValue1;
    w.AppAwareValue64 = AppAwareValue64;
    if (cpStr(w.AppAwareText, AppAwareText) != 0) return -1;
    // An empty list allocates nothing and leaves the wire array and count as releaseAndZero left
    // them.
    if (!AppAwareIntList.empty()) {
        int* numbers = snapmodel::wire::newArray<int>(AppAwareIntList.size());
        // If the allocation fails, -1 is returned with the text already copied and no array
        // attached.
        if (numbers == nullptr) return -1;
        std::memcpy(numbers, AppAwareIntList.data(), AppAwareIntList.size() * sizeof(int));
        w.AppAwareIntList.AppAwareIntList_val = numbers;
        // The count is cast to uint32_t and set only after the array is attached, so w never shows
        // a count without its array.
        w.AppAwareIntList.AppAwareIntList_len = static_cast<uint32_t>(AppAwareIntList.size());
    }
    return 0;
}

// ============================================ application replication config

SMAppReplConfigInfo::SMAppReplConfigInfo() { init(); }

SMAppReplConfigInfo::SMAppReplConfigInfo(const SMAppReplConfigInfo& other) = default;

SMAppReplConfigInfo::SMAppReplConfigInfo(SMAppReplConfigInfo&& other) noexcept = default;

SMAppReplConfigInfo::SMAppReplConfigInfo(const MM_SMAppReplConfigInfo& wire) { *this = wire; }

SMAppReplConfigInfo::~SMAppReplConfigInfo() = default;

SMAppReplConfigInfo& SMAppReplConfigInfo::operator=(const SMAppReplConfigInfo& other) = default;

SMAppReplConfigInfo& SMAppReplConfigInfo::operator=(SMAppReplConfigInfo&& other) noexcept = default;

SMAppReplConfigInfo& SMAppReplConfigInfo::operator=(const MM_SMAppReplConfigInfo& w) {
    init();
    AppId = w.AppId;
    ArchGroupCopyId = w.ArchGroupCopyId;
    ControlHostId = w.ControlHostId;
    RelationId = w.RelationId;
    ExtRelationId = w.ExtRelationId;
    ExtRelationName = readString(w.ExtRelationName);
    NodeId = w.NodeId;
    DataSetId = w.DataSetId;
    DataSetName = readString(w.DataSetName);
    Flags = w.Flags;
    ReserveField1 = w.ReserveField1;
    ReserveField2 = w.ReserveField2;
    // Without the guard a null char pointer would be used to build the std::string that unpack
    // takes; when it is null, ReserveFieldStr and the three SIDs keep their empty init values.
    if (w.ReserveFieldStr != nullptr)
        snapmodel::packedsids::unpack(w.ReserveFieldStr, {&ExternalRelationSID, &NodeSID, &DataSetSID},
                                      ReserveFieldStr);
    AppReplExtraText = readString(w.AppReplExtraText);
    AppReplExtraValue = w.AppReplExtraValue;
    return *this;
}

void SMAppReplConfigInfo::init() {
    AppId = 0;
    ArchGroupCopyId = 0;
    ControlHostId = 0;
    RelationId = 0;
    ExtRelationId = 0;
    ExtRelationName.clear();
    NodeId = 0;
    DataSetId = 0;
    DataSetName.clear();
    Flags = 0;
    ReserveField1 = 0;
    ReserveField2 = 0;
    // ReserveField3 and ReserveField4 exist only in this object: init clears them and dump prints
    // them, but neither wire direction carries them.
    ReserveField3 = 0;
    ReserveField4 = 0;
    ReserveFieldStr.clear();
    ExternalRelationSID.clear();
    NodeSID.clear();
    DataSetSID.clear();
    AppReplExtraValue = 0;
    AppReplExtraText.clear();
}

int SMAppReplConfigInfo::fillXDRStruct(MM_SMAppReplConfigInfo& w) const {
    releaseAndZero(w);
    w.AppId = AppId;
    w.ArchGroupCopyId = ArchGroupCopyId;
    w.ControlHostId = ControlHostId;
    w.RelationId = RelationId;
    w.ExtRelationId = ExtRelationId;
    if (cpStr(w.ExtRelationName, ExtRelationName) != 0) return -1;
    w.NodeId = NodeId;
    w.DataSetId = DataSetId;
    if (cpStr(w.DataSetName, DataSetName) != 0) return -1;
    w.Flags = Flags;
    w.ReserveField1 = ReserveField1;
    w.ReserveField2 = ReserveField2;
    w.AppReplExtraValue = AppReplExtraValue;
    if (cpStr(w.AppReplExtraText, AppReplExtraText) != 0) return -1;
    // If all three SIDs are empty, ReserveFieldStr is sent as it is; once any SID is set, the
    // reserve text is dropped, so NodeSID "N" alone is sent as "|::|N|::|".
    const std::string reserved =
        snapmodel::packedsids::pack({&ExternalRelationSID, &NodeSID, &DataSetSID}, ReserveFieldStr);
    // The packed text is copied last, so a failure in any earlier string returns before
    // ReserveFieldStr is set.
    if (cpStr(w.ReserveFieldStr, reserved) != 0) return -1;
    return 0;
}

// AppReplExtraValue and AppReplExtraText are not printed.
void SMAppReplConfigInfo::dump(std::string& text) const {
    text = "Dump of SMAppReplConfigInfo\n";
    appendf(text,
            "AppId[%llu] ArchGroupCopyId[%d] ControlHostId[%d] RelationId[%d] ExtRelationId[%d] ExtRelationName[",
            static_cast<unsigned long long>(AppId), ArchGroupCopyId, ControlHostId, RelationId, ExtRelationId);
    // The string members are appended directly, not passed through a format, so text holding a '%'
    // is copied unchanged.
    text += ExtRelationName;
    appendf(text, "] NodeId[%d] DataSetId[%d] DataSetName[", NodeId, DataSetId);
    text += DataSetName;
    text += "] ExternalRelationSID[";
    text += ExternalRelationSID;
    text += "] NodeSID[";
    text += NodeSID;
    text += "] DataSetSID[";
    text += DataSetSID;
    appendf(text,
            "] Flags[%d] ReserveField1[%d] ReserveField2[%d] ReserveField3[%d] ReserveField4[%d] ReserveFieldStr[",
            Flags, ReserveField1, ReserveField2, ReserveField3, ReserveField4);
    text += ReserveFieldStr;
    text += "]\n\n";
}

// ==================================================== pre/post command request

SMExecutePrePostCmdReq::SMExecutePrePostCmdReq() { init(); }

SMExecutePrePostCmdReq::SMExecutePrePostCmdReq(const SMExecutePrePostCmdReq& other) = default;

SMExecutePrePostCmdReq::SMExecutePrePostCmdReq(SMExecutePrePostCmdReq&& other) noexcept = default;

SMExecutePrePostCmdReq::SMExecutePrePostCmdReq(const QDFNSMExecutePrePostCmdReq& wire) { *this = wire; }

SMExecutePrePostCmdReq::~SMExecutePrePostCmdReq() = default;

SMExecutePrePostCmdReq& SMExecutePrePostCmdReq::operator=(const SMExecutePrePostCmdReq& other) = default;

SMExecutePrePostCmdReq& SMExecutePrePostCmdReq::operator=(SMExecutePrePostCmdReq&& other) noexcept = default;

// The leading block and the reserved bytes belong to the messaging layer and
// are not read.
SMExecutePrePostCmdReq& SMExecutePrePostCmdReq::operator=(const QDFNSMExecutePrePostCmdReq& w) {
    // init sets the three PrePost numbers to -1, but every one of them is then overwritten from w.
    init();
    PrePostValue64 = w.PrePostValue64;
    PrePostValue1 = w.PrePostValue1;
    PrePostText1 = readString(w.PrePostText1);
    PrePostValue2 = w.PrePostValue2;
    PrePostText2 = readString(w.PrePostText2);
    PrePostText3 = readString(w.PrePostText3);
    PrePostText4 = readString(w.PrePostText4);
    ReserveField1 = w.ReserveField1;
    ReserveField2 = w.ReserveField2;
    ReserveFieldStr = readString(w.ReserveFieldStr);
    return *this;
}

void SMExecutePrePostCmdReq::init() {
    // The three PrePost values default to -1 rather than 0, so a request built with the default
    // constructor sends -1 in each of them.
    PrePostValue64 = -1;
    PrePostValue1 = -1;
    PrePostText1.clear();
    PrePostValue2 = -1;
    PrePostText2.clear();
    PrePostText3.clear();
    PrePostText4.clear();
    ReserveField1 = 0;
    ReserveField2 = 0;
    // ReserveField3 and ReserveField4 are cleared here but are never read from or written to the
    // wire struct.
    ReserveField3 = 0;
    ReserveField4 = 0;
    ReserveFieldStr.clear();
}

// The fields go to w in the order they are read; any failed cpStr returns -1 and leaves the
// strings after it unwritten.
int SMExecutePrePostCmdReq::fillXDRStruct(QDFNSMExecutePrePostCmdReq& w) const {
    releaseAndZero(w);
    w.PrePostValue64 = PrePostValue64;
    w.PrePostValue1 = PrePostValue1;
    if (cpStr(w.PrePostText1, PrePostText1) != 0) return -1;
    w.PrePostValue2 = PrePostValue2;
    if (cpStr(w.PrePostText2, PrePostText2) != 0) return -1;
    if (cpStr(w.PrePostText3, PrePostText3) != 0) return -1;
    if (cpStr(w.PrePostText4, PrePostText4) != 0) return -1;
    w.ReserveField1 = ReserveField1;
    w.ReserveField2 = ReserveField2;
    if (cpStr(w.ReserveFieldStr, ReserveFieldStr) != 0) return -1;
    return 0;
}
