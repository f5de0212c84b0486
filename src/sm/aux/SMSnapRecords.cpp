/*
 * Converts three flat records, snapshot information, snapshot-to-snapshot information and DFM job
 * information, between members and their MM_ wire structs. Wire character arrays are read through
 * readFixed at their declared size and written back cut to fit, while pointer strings go through
 * readString or direct assignment on the way in and cpStr on the way out. Every fillXDRStruct
 * starts with releaseAndZero and returns -1 only when a cpStr copy fails. SMDFMJobInfo carries
 * four SID strings that have no wire field of their own: they travel packed together with
 * ReserveFieldStr in the one wire string, split apart on read and packed again on write.
 */
#include "snapmodel/sm/aux/SMSnapRecords.h"

#include <algorithm>
#include <cstring>

#include "platform/Format.h"
#include "sm/aux/AuxWire.h"
#include "sm/aux/PackedSids.h"
#include "snapmodel/core/StringHelpers.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"

using snapmodel::auxwire::releaseAndZero;
using snapmodel::text::appendf;
using snapmodel::wire::readFixed;
using snapmodel::wire::readString;

// The copy and move operations are member-wise: every field is a number or
// a std::string, and copying a record onto itself leaves it unchanged.

namespace {
// Writes text into a zeroed character array, cut to its size less one
// character so that the array always ends with a NUL.
template <std::size_t N>
void writeFixed(char (&array)[N], const std::string& text) {
    // Only the copied bytes are written, so this relies on the array being zeroed first, as
    // releaseAndZero does at the start of SMSnapShotInfo::fillXDRStruct; for N = 8 and a
    // 10-character text, 7 bytes are copied and array[7] stays 0.
    std::memcpy(array, text.data(), std::min(text.size(), N - 1));
}

// Passes the array's declared size to readFixed, so no caller states N by hand.
template <std::size_t N>
std::string readArray(const char (&array)[N]) {
    return readFixed(array, N);
}
}  // namespace

// ==================================================== snapshot information

SMSnapShotInfo::SMSnapShotInfo() { init(); }
SMSnapShotInfo::SMSnapShotInfo(const SMSnapShotInfo& other) = default;
SMSnapShotInfo::SMSnapShotInfo(SMSnapShotInfo&& other) noexcept = default;
SMSnapShotInfo::~SMSnapShotInfo() = default;
SMSnapShotInfo& SMSnapShotInfo::operator=(const SMSnapShotInfo& other) = default;
SMSnapShotInfo& SMSnapShotInfo::operator=(SMSnapShotInfo&& other) noexcept = default;

// init() runs before the wire assignment because that assignment does not reset Text11 and Text13
// when their wire pointers are null.
SMSnapShotInfo::SMSnapShotInfo(const MM_SMSnapShotInfo& wire) {
    init();
    *this = wire;
}

// Unlike the other wire assignments here it does not call init(), so on an existing object Text11
// and Text13 keep their previous values when the wire pointers are null.
SMSnapShotInfo& SMSnapShotInfo::operator=(const MM_SMSnapShotInfo& w) {
    Number1 = w.Number1;
    Text1 = readArray(w.Text1);
    Number2 = w.Number2;
    Number3 = w.Number3;
    Text2 = readArray(w.Text2);
    Text3 = readArray(w.Text3);
    Number4 = w.Number4;
    Number5 = w.Number5;
    Text4 = readArray(w.Text4);
    Text5 = readArray(w.Text5);
    Number6 = w.Number6;
    Text6 = readArray(w.Text6);
    Number7 = w.Number7;
    Number8 = w.Number8;
    Number9 = w.Number9;
    Text7 = readArray(w.Text7);
    Number10 = w.Number10;
    Number11 = w.Number11;
    Number12 = w.Number12;
    Number13 = w.Number13;
    Number14 = w.Number14;
    Number15 = w.Number15;
    Text8 = readArray(w.Text8);
    Number16 = w.Number16;
    Text9 = readArray(w.Text9);
    Number17 = w.Number17;
    Number18 = w.Number18;
    // Any positive wire value becomes true; zero and negatives become false, and fillXDRStruct
    // writes back 1 or 0.
    Flag = w.Flag > 0;
    Number19 = w.Number19;
    Number20 = w.Number20;
    Number21 = w.Number21;
    Text10 = readArray(w.Text10);
    if (w.Text11 != nullptr) Text11 = w.Text11;
    Text12 = readArray(w.Text12);
    Number22 = w.Number22;
    Number23 = w.Number23;
    Number24 = w.Number24;
    Number25 = w.Number25;
    if (w.Text13 != nullptr) Text13 = w.Text13;
    return *this;
}

void SMSnapShotInfo::init() {
    Number1 = Number2 = Number3 = Number4 = Number5 = 0;
    Number6 = Number7 = Number8 = Number9 = Number10 = 0;
    Number11 = Number12 = Number13 = Number14 = Number15 = 0;
    Number16 = Number17 = Number18 = Number19 = Number20 = 0;
    Number21 = Number22 = Number23 = Number24 = Number25 = 0;
    Flag = false;
    for (std::string* text : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10,
                              &Text11, &Text12, &Text13})
        text->clear();
}

// writeFixed truncates the fixed arrays instead of failing, so only the cpStr copies of Text11 and
// Text13 can return -1.
int SMSnapShotInfo::fillXDRStruct(MM_SMSnapShotInfo& w) const {
    releaseAndZero(w);
    w.Number1 = Number1;
    writeFixed(w.Text1, Text1);
    w.Number2 = Number2;
    w.Number3 = Number3;
    writeFixed(w.Text2, Text2);
    writeFixed(w.Text3, Text3);
    w.Number4 = Number4;
    w.Number5 = Number5;
    writeFixed(w.Text4, Text4);
    writeFixed(w.Text5, Text5);
    w.Number6 = Number6;
    writeFixed(w.Text6, Text6);
    w.Number7 = Number7;
    w.Number8 = Number8;
    w.Number9 = Number9;
    writeFixed(w.Text7, Text7);
    w.Number10 = Number10;
    w.Number11 = Number11;
    w.Number12 = Number12;
    w.Number13 = Number13;
    w.Number14 = Number14;
    w.Number15 = Number15;
    writeFixed(w.Text8, Text8);
    w.Number16 = Number16;
    writeFixed(w.Text9, Text9);
    w.Number17 = Number17;
    w.Number18 = Number18;
    w.Flag = Flag ? 1 : 0;
    w.Number19 = Number19;
    w.Number20 = Number20;
    w.Number21 = Number21;
    writeFixed(w.Text10, Text10);
    if (cpStr(w.Text11, Text11) != 0) return -1;
    writeFixed(w.Text12, Text12);
    w.Number22 = Number22;
    w.Number23 = Number23;
    w.Number24 = Number24;
    w.Number25 = Number25;
    if (cpStr(w.Text13, Text13) != 0) return -1;
    return 0;
}

// Leaves text exactly as it was passed in.
void SMSnapShotInfo::dump(std::string& /*text*/) const {}

// ======================================================== snapshot to snapshot

SMSnapToSnapInfo::SMSnapToSnapInfo() { init(); }
SMSnapToSnapInfo::SMSnapToSnapInfo(const SMSnapToSnapInfo& other) = default;
SMSnapToSnapInfo::SMSnapToSnapInfo(SMSnapToSnapInfo&& other) noexcept = default;
SMSnapToSnapInfo::~SMSnapToSnapInfo() = default;
SMSnapToSnapInfo& SMSnapToSnapInfo::operator=(const SMSnapToSnapInfo& other) = default;
SMSnapToSnapInfo& SMSnapToSnapInfo::operator=(SMSnapToSnapInfo&& other) noexcept = default;

SMSnapToSnapInfo::SMSnapToSnapInfo(const MM_SMSnapToSnapInfo& wire) { *this = wire; }

// Only Number1 to Number5, Number8 and the three texts come from the wire; the other numbers keep
// their init() values, -1 for Number6 and 0 for the rest.
SMSnapToSnapInfo& SMSnapToSnapInfo::operator=(const MM_SMSnapToSnapInfo& w) {
    init();
    Number1 = w.Number1;
    Number2 = w.Number2;
    Number3 = w.Number3;
    Number4 = w.Number4;
    Number5 = w.Number5;
    Number8 = w.Number8;
    Text1 = readString(w.Text1);
    Text2 = readString(w.Text2);
    Text3 = readString(w.Text3);
    return *this;
}

void SMSnapToSnapInfo::init() {
    Number1 = Number2 = Number3 = Number4 = Number5 = 0;
    Text1.clear();
    Text2.clear();
    // Number6 starts at -1 while every other number starts at 0.
    Number6 = -1;
    Number7 = Number8 = Number9 = Number10 = 0;
    Text3.clear();
}

// Writes the same subset the wire assignment reads; Number6, Number7, Number9 and Number10 are not
// written and stay as releaseAndZero left them.
int SMSnapToSnapInfo::fillXDRStruct(MM_SMSnapToSnapInfo& w) const {
    releaseAndZero(w);
    w.Number1 = Number1;
    w.Number2 = Number2;
    w.Number3 = Number3;
    w.Number4 = Number4;
    w.Number5 = Number5;
    if (cpStr(w.Text1, Text1) != 0) return -1;
    if (cpStr(w.Text2, Text2) != 0) return -1;
    w.Number8 = Number8;
    if (cpStr(w.Text3, Text3) != 0) return -1;
    return 0;
}

// ================================================================== DFM job

SMDFMJobInfo::SMDFMJobInfo() { init(); }
SMDFMJobInfo::SMDFMJobInfo(const SMDFMJobInfo& other) = default;
SMDFMJobInfo::SMDFMJobInfo(SMDFMJobInfo&& other) noexcept = default;
SMDFMJobInfo::~SMDFMJobInfo() = default;
SMDFMJobInfo& SMDFMJobInfo::operator=(const SMDFMJobInfo& other) = default;
SMDFMJobInfo& SMDFMJobInfo::operator=(SMDFMJobInfo&& other) noexcept = default;

SMDFMJobInfo::SMDFMJobInfo(const MM_SMDFMJobInfo& wire) { *this = wire; }

// init() first clears the four SID members, so they stay empty when the wire ReserveFieldStr is
// null.
SMDFMJobInfo& SMDFMJobInfo::operator=(const MM_SMDFMJobInfo& w) {
    init();
    AuxCopyJobId = w.AuxCopyJobId;
    VornelId = w.VornelId;
    ArchGroupCopyId = w.ArchGroupCopyId;
    ControlHostId = w.ControlHostId;
    DataSetId = w.DataSetId;
    ExtBackupVersion = w.ExtBackupVersion;
    ExtBackupInstanceId = w.ExtBackupInstanceId;
    ExtJobId = w.ExtJobId;
    Status = w.Status;
    FailureReason = readString(w.FailureReason);
    BytesTransferred = w.BytesTransferred;
    LastModifiedTime = w.LastModifiedTime;
    Flags = w.Flags;
    ReserveField1 = w.ReserveField1;
    ReserveField2 = w.ReserveField2;
    // unpack splits the one wire string into the four SID members and what remains for
    // ReserveFieldStr; fillXDRStruct packs the same four members in the same order, and both lists
    // must stay in step for a round trip.
    if (w.ReserveFieldStr != nullptr)
        snapmodel::packedsids::unpack(w.ReserveFieldStr,
                                      {&DataSetSID, &ExtBackupVersionSID, &ExtBackupInstanceSID, &ExtJobSID},
                                      ReserveFieldStr);
    return *this;
}

void SMDFMJobInfo::init() {
    AuxCopyJobId = VornelId = ArchGroupCopyId = ControlHostId = DataSetId = 0;
    ExtBackupVersion = ExtBackupInstanceId = ExtJobId = Status = 0;
    FailureReason.clear();
    BytesTransferred = 0;
    LastModifiedTime = Flags = ReserveField1 = ReserveField2 = 0;
    ReserveFieldStr.clear();
    DataSetSID.clear();
    ExtBackupVersionSID.clear();
    ExtBackupInstanceSID.clear();
    ExtJobSID.clear();
}

int SMDFMJobInfo::fillXDRStruct(MM_SMDFMJobInfo& w) const {
    releaseAndZero(w);
    w.AuxCopyJobId = AuxCopyJobId;
    w.VornelId = VornelId;
    w.ArchGroupCopyId = ArchGroupCopyId;
    w.ControlHostId = ControlHostId;
    w.DataSetId = DataSetId;
    w.ExtBackupVersion = ExtBackupVersion;
    w.ExtBackupInstanceId = ExtBackupInstanceId;
    w.ExtJobId = ExtJobId;
    w.Status = Status;
    if (cpStr(w.FailureReason, FailureReason) != 0) return -1;
    w.BytesTransferred = BytesTransferred;
    w.LastModifiedTime = LastModifiedTime;
    w.Flags = Flags;
    w.ReserveField1 = ReserveField1;
    w.ReserveField2 = ReserveField2;
    // The packed string is built as a local and copied with cpStr, so the members themselves are
    // not changed.
    const std::string reserved = snapmodel::packedsids::pack(
        {&DataSetSID, &ExtBackupVersionSID, &ExtBackupInstanceSID, &ExtJobSID}, ReserveFieldStr);
    if (cpStr(w.ReserveFieldStr, reserved) != 0) return -1;
    return 0;
}

void SMDFMJobInfo::dump(std::string& text) const {
    text = "Dump of SMDFMJobInfo\n";
    // Strings are appended with += rather than passed through the format, so any % in them is
    // printed as it stands.
    appendf(text, "AuxCopyJobId[%d] VornelId[%d] ArchGroupCopyId[%d] ControlHostId[%d] DataSetId[%d] DataSetSID[",
            AuxCopyJobId, VornelId, ArchGroupCopyId, ControlHostId, DataSetId);
    text += DataSetSID;
    appendf(text, "] ExtBackupVersion[%d] ExtBackupVersionSID[", ExtBackupVersion);
    text += ExtBackupVersionSID;
    appendf(text, "] ExtBackupInstanceId[%d] ExtBackupInstanceSID[", ExtBackupInstanceId);
    text += ExtBackupInstanceSID;
    appendf(text, "] ExtJobId[%d] ExtJobSID[", ExtJobId);
    text += ExtJobSID;
    appendf(text, "] Status[%d] FailureReason[", Status);
    text += FailureReason;
    // BytesTransferred is cast to long long to match %lld.
    appendf(text,
            "] BytesTransferred[%lld] LastModifiedTime[%d] Flags[%d] ReserveField1[%d] ReserveField2[%d] "
            "ReserveFieldStr[",
            static_cast<long long>(BytesTransferred), LastModifiedTime, Flags, ReserveField1, ReserveField2);
    text += ReserveFieldStr;
    text += "]\n\n";
}
