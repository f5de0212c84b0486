/*
 * Converts active-snapshot records, and the message that carries a list of them, between member
 * objects and their MM_ wire structs, and dumps both as text for debug logs. For each class,
 * operator= from a wire struct runs init and then copies every field, reading text through
 * readString. fillXDRStruct writes the struct back and returns 0, or -1 at the first string or
 * list copy that fails. The message class moves its activeSnapInfoList in and out with the auxwire
 * readList and fillList helpers. Copying and moving between objects of the same class are the
 * member-wise defaults.
 */
#include "snapmodel/sm/aux/SMActiveSnap.h"

#include "platform/Format.h"
#include "sm/aux/AuxWire.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/platform/EvDebug.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"

using snapmodel::auxwire::fillList;
using snapmodel::auxwire::readList;
using snapmodel::auxwire::releaseAndZero;
using snapmodel::text::appendf;
using snapmodel::wire::readString;

// ============================================================ active snapshot

SMActiveSnapInfo::SMActiveSnapInfo() { init(); }

SMActiveSnapInfo::SMActiveSnapInfo(const SMActiveSnapInfo& other) = default;

SMActiveSnapInfo::SMActiveSnapInfo(SMActiveSnapInfo&& other) noexcept = default;

// Construction from a wire struct goes through the wire assignment below, so it gets the same
// init-then-read steps as assigning to an existing object.
SMActiveSnapInfo::SMActiveSnapInfo(const MM_SMActiveSnapInfo& wire) { *this = wire; }

SMActiveSnapInfo::~SMActiveSnapInfo() = default;

SMActiveSnapInfo& SMActiveSnapInfo::operator=(const SMActiveSnapInfo& other) = default;

SMActiveSnapInfo& SMActiveSnapInfo::operator=(SMActiveSnapInfo&& other) noexcept = default;

SMActiveSnapInfo& SMActiveSnapInfo::operator=(const MM_SMActiveSnapInfo& w) {
    // init runs before the fields are read, so the object holds only what comes from w and nothing
    // from its earlier state.
    init();
    SMSnapId = w.SMSnapId;
    // readString turns each wire text into a std::string; the wire struct keeps its own memory and
    // is not changed.
    sArrayName = readString(w.sArrayName);
    sSourceDevice = readString(w.sSourceDevice);
    sTargetDevice = readString(w.sTargetDevice);
    nStatus = w.nStatus;
    nFlags = w.nFlags;
    nReserveField1 = w.nReserveField1;
    nReserveField2 = w.nReserveField2;
    sReserveField1 = readString(w.sReserveField1);
    sReserveField2 = readString(w.sReserveField2);
    return *this;
}

void SMActiveSnapInfo::init() {
    SMSnapId = 0;
    sArrayName.clear();
    sSourceDevice.clear();
    sTargetDevice.clear();
    nStatus = 0;
    nFlags = 0;
    nReserveField1 = 0;
    nReserveField2 = 0;
    sReserveField1.clear();
    sReserveField2.clear();
}

int SMActiveSnapInfo::fillXDRStruct(MM_SMActiveSnapInfo& w) const {
    // The output struct goes through releaseAndZero before any field is set, so whatever w held
    // before the call is handled there and not simply overwritten.
    releaseAndZero(w);
    w.SMSnapId = SMSnapId;
    // A failed cpStr stops the fill with -1; fields already written, such as SMSnapId, stay in w,
    // and the fields after the failing one are not written.
    if (cpStr(w.sArrayName, sArrayName) != 0) return -1;
    if (cpStr(w.sSourceDevice, sSourceDevice) != 0) return -1;
    if (cpStr(w.sTargetDevice, sTargetDevice) != 0) return -1;
    w.nStatus = nStatus;
    w.nFlags = nFlags;
    w.nReserveField1 = nReserveField1;
    w.nReserveField2 = nReserveField2;
    if (cpStr(w.sReserveField1, sReserveField1) != 0) return -1;
    if (cpStr(w.sReserveField2, sReserveField2) != 0) return -1;
    return 0;
}

void SMActiveSnapInfo::dump(std::string& text) const {
    // The text is overwritten, not appended to, so a caller that gathers several dumps has to copy
    // each result out before the next call.
    text = "Dump of SMActiveSnapInfo\n";
    appendf(text,
            "SMSnapId-[%d] sArrayName-[%s] sSourceDevice-[%s] sTargetDevice-[%s] nStatus-[%d] nFlags-[%d] "
            "nReserveField1-[%d] nReserveField2-[%d] sReserveField1-[%s] sReserveField2-[%s]",
            SMSnapId, sArrayName.c_str(), sSourceDevice.c_str(), sTargetDevice.c_str(), nStatus, nFlags,
            nReserveField1, nReserveField2, sReserveField1.c_str(), sReserveField2.c_str());
}

// =================================================== active snapshot message

SMActiveSnapInfoMsg::SMActiveSnapInfoMsg() { init(); }

SMActiveSnapInfoMsg::SMActiveSnapInfoMsg(const SMActiveSnapInfoMsg& other) = default;

SMActiveSnapInfoMsg::SMActiveSnapInfoMsg(SMActiveSnapInfoMsg&& other) noexcept = default;

SMActiveSnapInfoMsg::SMActiveSnapInfoMsg(const MM_SMActiveSnapInfoMsg& wire) { *this = wire; }

SMActiveSnapInfoMsg::~SMActiveSnapInfoMsg() = default;

SMActiveSnapInfoMsg& SMActiveSnapInfoMsg::operator=(const SMActiveSnapInfoMsg& other) = default;

SMActiveSnapInfoMsg& SMActiveSnapInfoMsg::operator=(SMActiveSnapInfoMsg&& other) noexcept = default;

// The leading block belongs to the messaging layer and is not read.
SMActiveSnapInfoMsg& SMActiveSnapInfoMsg::operator=(const MM_SMActiveSnapInfoMsg& w) {
    // init empties activeSnapInfoList before readList fills it, so elements the object held before
    // the assignment do not survive it.
    init();
    eOpType = w.eOpType;
    readList(activeSnapInfoList, w.activeSnapInfoList.activeSnapInfoList_len,
             w.activeSnapInfoList.activeSnapInfoList_val);
    nStatus = w.nStatus;
    jobId = w.jobId;
    nErrCode = w.nErrCode;
    sErrString = readString(w.sErrString);
    nReserveField1 = w.nReserveField1;
    nReserveField2 = w.nReserveField2;
    sReserveField1 = readString(w.sReserveField1);
    sReserveField2 = readString(w.sReserveField2);
    return *this;
}

void SMActiveSnapInfoMsg::init() {
    activeSnapInfoList.clear();
    eOpType = 0;
    nStatus = 0;
    jobId = 0;
    nErrCode = 0;
    sErrString.clear();
    nReserveField1 = 0;
    nReserveField2 = 0;
    sReserveField1.clear();
    sReserveField2.clear();
}

// The element array is attached with its count before the elements are
// written, so that a failed element is reported and still released.
int SMActiveSnapInfoMsg::fillXDRStruct(MM_SMActiveSnapInfoMsg& w) const {
    releaseAndZero(w);
    w.eOpType = eOpType;
    if (fillList(activeSnapInfoList, w.activeSnapInfoList.activeSnapInfoList_len,
                 w.activeSnapInfoList.activeSnapInfoList_val) != 0)
        return -1;
    // When fillList fails, the function returns before nStatus, jobId and the later fields are
    // written.
    w.nStatus = nStatus;
    w.jobId = jobId;
    w.nErrCode = nErrCode;
    if (cpStr(w.sErrString, sErrString) != 0) return -1;
    w.nReserveField1 = nReserveField1;
    w.nReserveField2 = nReserveField2;
    if (cpStr(w.sReserveField1, sReserveField1) != 0) return -1;
    if (cpStr(w.sReserveField2, sReserveField2) != 0) return -1;
    return 0;
}

void SMActiveSnapInfoMsg::dump(std::string& text) const {
    text = "Dump of SMActiveSnapInfoMsg\n";
    appendf(text,
            "eOpType-[%d] nStatus-[%d] jobId-[%lld] nErrCode[%d] sErrString-[%s] activeSnapInfoListSize-[%u] "
            "nReserveField1-[%d] nReserveField2-[%d] sReserveField1-[%s] sReserveField2-[%s]",
            eOpType, nStatus, static_cast<long long>(jobId), nErrCode, sErrString.c_str(),
            static_cast<unsigned>(activeSnapInfoList.size()), nReserveField1, nReserveField2,
            sReserveField1.c_str(), sReserveField2.c_str());
    text += "\nPrinting activeSnapInfoList:";
    // An empty list ends the text right after the "Printing activeSnapInfoList:" header, with no
    // trailing newline.
    if (activeSnapInfoList.empty()) return;
    // One buffer serves every element: each snap.dump overwrites it, so only the current element
    // is appended.
    std::string element;
    int counter = 0;
    for (const SMActiveSnapInfo& snap : activeSnapInfoList) {
        // Elements are numbered from 0; a list of two gives "Device-[0]" and "Device-[1]".
        appendf(text, "\nDevice-[%d]: ", counter++);
        snap.dump(element);
        text += element;
    }
    // The closing newline is added only when at least one element was printed.
    text += "\n";
}

void SMActiveSnapInfoMsg::dump(const char* title) const {
    EvDebug log;
    // The level is checked before anything is formatted, so below level 1 of "SnapDebug" this call
    // builds no text.
    if (log.getAppDebugLevel("SnapDebug") < 1) return;
    std::string text;
    dump(text);
    // A null title is logged as an empty string, so callers may pass nullptr.
    log.DebugLvl("SMActiveSnapInfoMsg", 0, "##########  %s", title != nullptr ? title : "");
    log.DebugLvl("SMActiveSnapInfoMsg", 0, "%s", text.c_str());
}
