/*
 * Fixed-layout records whose byte positions are pinned by static_asserts on 64-bit targets, so a
 * structure filled here matches the messaging layer's view byte for byte. MM_SMActiveSnapInfoMsg
 * owns an array of MM_SMActiveSnapInfo through its counted list, and MM_SMAppAwareSnapInfo owns an
 * int array the same way; the remaining records stand alone. Only MM_SMActiveSnapInfo has a
 * constructor. Every other record here is a plain aggregate whose members stay indeterminate
 * unless it is value-initialized or filled field by field. Where LP64 is not defined, no layout is
 * checked at all.
 */
#ifndef SNAPMODEL_WIRE_MM_SMSNAPRECORDS_H
#define SNAPMODEL_WIRE_MM_SMSNAPRECORDS_H

// Wire structures of the smaller SM records: active snapshots and their
// message, the application-aware snapshot, the application replication
// configuration with the reserved strings of its messages, the pre/post
// command request, the snapshot information record and the
// snapshot-to-snapshot relation.
//
// Strings are owned NUL-terminated heap copies (null for the empty text);
// lists are an unsigned 32-bit count and an owned element array in the
// messaging layer's usual form { X_len; X_val }.  Blocks that belong to the
// messaging layer (leading headers, reserved bytes) are declared as opaque
// bytes: the library zeroes them when it fills a structure and never reads
// them.  Layouts of the 64-bit targets.

#include <cstddef>
#include <cstdint>

// ---- active snapshots --------------------------------------------------------

struct MM_SMActiveSnapInfo {
    // Four padding bytes follow SMSnapId, so sArrayName starts at byte 8. Each of the five
    // pointers takes 8 bytes, for 64 bytes in all.
    int32_t SMSnapId;
    char* sArrayName;
    char* sSourceDevice;
    char* sTargetDevice;
    // nStatus through nReserveField2 are four 32-bit values packed into bytes 32 to 47, which
    // leaves sReserveField1 aligned at 48 with no padding.
    int32_t nStatus;
    int32_t nFlags;
    int32_t nReserveField1;
    int32_t nReserveField2;
    char* sReserveField1;
    char* sReserveField2;

    // Every member zero or null; the padding is left as it is.
    MM_SMActiveSnapInfo()
        : SMSnapId(0), sArrayName(nullptr), sSourceDevice(nullptr), sTargetDevice(nullptr), nStatus(0), nFlags(0),
          nReserveField1(0), nReserveField2(0), sReserveField1(nullptr), sReserveField2(nullptr) {}
};

// Unlike its element type, this message has no constructor, so a default-initialized instance
// holds indeterminate members until the filling code sets them.
struct MM_SMActiveSnapInfoMsg {
    unsigned char MsgHeader[64];  // the messaging layer's leading block
    struct {
        // The count is how many 64-byte MM_SMActiveSnapInfo elements activeSnapInfoList_val holds,
        // so a count of 3 spans 192 bytes. Four padding bytes after the count put the pointer at
        // 72.
        uint32_t activeSnapInfoList_len;
        MM_SMActiveSnapInfo* activeSnapInfoList_val;
    } activeSnapInfoList;
    int32_t eOpType;
    int32_t nStatus;
    // eOpType and nStatus fill bytes 80 to 87, so this 64-bit value needs no padding at 88.
    // nErrCode at 96 is followed by four padding bytes before sErrString at 104.
    int64_t jobId;
    int32_t nErrCode;
    char* sErrString;
    int32_t nReserveField1;
    int32_t nReserveField2;
    char* sReserveField1;
    char* sReserveField2;
};

// ---- application-aware snapshot and application replication --------------

struct MM_SMAppAwareSnapInfo {
    // This is the same counted form as the other lists: AppAwareIntList_len ints starting at
    // AppAwareIntList_val, with four padding bytes after the count so the pointer sits at byte 8.
    struct {
        uint32_t AppAwareIntList_len;
        int* AppAwareIntList_val;
    } AppAwareIntList;
    char* AppAwareText;
    int32_t AppAwareValue1;
    int32_t AppAwareValue2;
    // AppAwareValue1 and AppAwareValue2 together fill bytes 24 to 31, so this 64-bit value lands
    // at 32 without padding.
    int64_t AppAwareValue64;
    // Sixteen bytes at 40 to 55 end the structure exactly at its asserted 56 bytes.
    unsigned char ReservedBytes[16];
};

struct MM_SMAppReplConfigInfo {
    // The leading 64-bit AppId makes the structure 8-byte aligned. The int32 pairs after it fill
    // whole 8-byte slots up to ExtRelationName at 24.
    uint64_t AppId;
    int32_t ArchGroupCopyId;
    int32_t ControlHostId;
    int32_t RelationId;
    int32_t ExtRelationId;
    char* ExtRelationName;
    int32_t NodeId;
    int32_t DataSetId;
    char* DataSetName;
    int32_t Flags;
    // Flags, ReserveField1, ReserveField2 and ReservedNumber occupy bytes 48 to 63, so
    // ReserveFieldStr lands on 64. Without ReservedNumber, four padding bytes would take its place
    // and the offsets would stay the same.
    int32_t ReserveField1;
    int32_t ReserveField2;
    int32_t ReservedNumber;  // zero when written, never read
    char* ReserveFieldStr;   // the reserve text, or the three SIDs packed
    // Four padding bytes follow AppReplExtraValue at 72, which puts AppReplExtraText at 80 and the
    // total at 88.
    int32_t AppReplExtraValue;
    char* AppReplExtraText;
};

// The messages that get, add and test an application replication
// configuration, and the request and response that detach a virtual-machine
// disk: only their reserved string is the library's concern; the members
// before it belong to the messaging layer.
struct MM_SMGetAppReplConfigReq {
    // Each MessageFields block is sized so ReservedStr lands on its asserted offset. Every block
    // size is a multiple of 8, so no padding sits before the pointer; here 56 opaque bytes give a
    // 64-byte structure.
    unsigned char MessageFields[56];
    char* ReservedStr;
};

struct MM_SMGetAppReplConfigResp {
    unsigned char MessageFields[256];
    char* ReservedStr;
};

struct MM_SMAddAppReplConfigReq {
    unsigned char MessageFields[136];
    char* ReservedStr;
};

struct MM_SMAddAppReplConfigResp {
    unsigned char MessageFields[40];
    char* ReservedStr;
};

// The request and response share a 48-byte block, so ReservedStr is at byte 48 in both.
struct MM_SMIsReplEnabledReq {
    unsigned char MessageFields[48];
    char* ReservedStr;
};

struct MM_SMIsReplEnabledResp {
    unsigned char MessageFields[48];
    char* ReservedStr;
};

// The request and response share a 96-byte block, so ReservedStr is at byte 96 in both.
struct MM_SMProcessDetachVMDiskReq {
    unsigned char MessageFields[96];
    char* ReservedStr;
};

struct MM_SMProcessDetachVMDiskResp {
    unsigned char MessageFields[96];
    char* ReservedStr;
};

// ---- pre/post command request ----------------------------------------------

struct QDFNSMExecutePrePostCmdReq {
    // MsgHeader ends at byte 96, so PrePostValue64 stays 8-aligned there.
    unsigned char MsgHeader[96];  // the messaging layer's leading block
    int64_t PrePostValue64;
    // PrePostValue1 at 104 and PrePostValue2 at 120 are each followed by four padding bytes before
    // the pointer after them.
    int32_t PrePostValue1;
    char* PrePostText1;
    int32_t PrePostValue2;
    char* PrePostText2;
    char* PrePostText3;
    char* PrePostText4;
    // The two reserve numbers fill bytes 152 to 159 and ReservedBytes fills 160 to 167, so
    // ReserveFieldStr is at 168 and the total is 176.
    int32_t ReserveField1;
    int32_t ReserveField2;
    unsigned char ReservedBytes[8];  // zero when written, never read
    char* ReserveFieldStr;           // the request's reserved string
};

// ---- snapshot information record -------------------------------------------

// Most texts travel in fixed character arrays inside the structure: each
// holds a NUL-terminated text of at most its size less one character.
struct MM_SMSnapShotInfo {
    // A long text holds at most 1023 characters plus its NUL.
    static constexpr std::size_t kLongTextSize = 1024;
    // A short text holds at most 39 characters plus its NUL.
    static constexpr std::size_t kShortTextSize = 40;
    // Only Text12 uses this size, so it holds at most 10983 characters.
    static constexpr std::size_t kText12Size = 10984;

    // No padding occurs anywhere in this record. Every array length is a multiple of 4, so each
    // int32 stays 4-aligned, and the members before each pointer end on an 8-byte boundary: Text11
    // at 8360 and Text13 at 19368.
    int32_t Number1;
    char Text1[kLongTextSize];
    int32_t Number2;
    int32_t Number3;
    char Text2[kLongTextSize];
    char Text3[kLongTextSize];
    int32_t Number4;
    int32_t Number5;
    char Text4[kLongTextSize];
    char Text5[kLongTextSize];
    int32_t Number6;
    char Text6[kLongTextSize];
    int32_t Number7;
    int32_t Number8;
    int32_t Number9;
    char Text7[kLongTextSize];
    int32_t Number10;
    int32_t Number11;
    int32_t Number12;
    int32_t Number13;
    int32_t Number14;
    int32_t Number15;
    char Text8[kShortTextSize];
    int32_t Number16;
    char Text9[kShortTextSize];
    int32_t Number17;
    int32_t Number18;
    int32_t Flag;  // 1 for true, 0 for false
    int32_t Number19;
    int32_t Number20;
    int32_t Number21;
    // Text10 ends at 8360, a multiple of 8. Adding or removing a single int32 above this point
    // would insert four padding bytes before Text11 and move every later offset.
    char Text10[kLongTextSize];
    char* Text11;  // owned heap text
    // Text12 runs from 8368 to 19351. The four numbers after it end at 19368, so Text13 again
    // lands 8-aligned.
    char Text12[kText12Size];
    int32_t Number22;
    int32_t Number23;
    int32_t Number24;
    int32_t Number25;
    char* Text13;  // owned heap text
};

// ---- snapshot-to-snapshot relation -----------------------------------------

struct MM_SMSnapToSnapInfo {
    // Number1 and Number2 fill bytes 0 to 7, so Text1 sits at 8. Number3 at 16 is followed by four
    // padding bytes before Text2 at 24.
    int32_t Number1;
    int32_t Number2;
    char* Text1;
    int32_t Number3;
    char* Text2;
    // Number4, Number5 and Number8 fill bytes 32 to 43. Four padding bytes then put Text3 at 48,
    // giving 56 bytes in all.
    int32_t Number4;
    int32_t Number5;
    int32_t Number8;
    char* Text3;
};

#if defined(__LP64__) || defined(_LP64)
// These checks compile only where LP64 is defined; on other targets nothing pins the layouts.
static_assert(sizeof(MM_SMActiveSnapInfo) == 64, "MM_SMActiveSnapInfo is 64 bytes");
static_assert(offsetof(MM_SMActiveSnapInfo, sArrayName) == 8 && offsetof(MM_SMActiveSnapInfo, sSourceDevice) == 16 &&
                  offsetof(MM_SMActiveSnapInfo, sTargetDevice) == 24 && offsetof(MM_SMActiveSnapInfo, nStatus) == 32 &&
                  offsetof(MM_SMActiveSnapInfo, nFlags) == 36 && offsetof(MM_SMActiveSnapInfo, nReserveField1) == 40 &&
                  offsetof(MM_SMActiveSnapInfo, nReserveField2) == 44 &&
                  offsetof(MM_SMActiveSnapInfo, sReserveField1) == 48 &&
                  offsetof(MM_SMActiveSnapInfo, sReserveField2) == 56,
              "MM_SMActiveSnapInfo layout");

static_assert(sizeof(MM_SMActiveSnapInfoMsg) == 136, "MM_SMActiveSnapInfoMsg is 136 bytes");
static_assert(offsetof(MM_SMActiveSnapInfoMsg, activeSnapInfoList) == 64 &&
                  offsetof(MM_SMActiveSnapInfoMsg, activeSnapInfoList.activeSnapInfoList_val) == 72 &&
                  offsetof(MM_SMActiveSnapInfoMsg, eOpType) == 80 && offsetof(MM_SMActiveSnapInfoMsg, nStatus) == 84 &&
                  offsetof(MM_SMActiveSnapInfoMsg, jobId) == 88 && offsetof(MM_SMActiveSnapInfoMsg, nErrCode) == 96 &&
                  offsetof(MM_SMActiveSnapInfoMsg, sErrString) == 104 &&
                  offsetof(MM_SMActiveSnapInfoMsg, nReserveField1) == 112 &&
                  offsetof(MM_SMActiveSnapInfoMsg, nReserveField2) == 116 &&
                  offsetof(MM_SMActiveSnapInfoMsg, sReserveField1) == 120 &&
                  offsetof(MM_SMActiveSnapInfoMsg, sReserveField2) == 128,
              "MM_SMActiveSnapInfoMsg layout");

static_assert(sizeof(MM_SMAppAwareSnapInfo) == 56, "MM_SMAppAwareSnapInfo is 56 bytes");
static_assert(offsetof(MM_SMAppAwareSnapInfo, AppAwareIntList.AppAwareIntList_val) == 8 &&
                  offsetof(MM_SMAppAwareSnapInfo, AppAwareText) == 16 &&
                  offsetof(MM_SMAppAwareSnapInfo, AppAwareValue1) == 24 &&
                  offsetof(MM_SMAppAwareSnapInfo, AppAwareValue2) == 28 &&
                  offsetof(MM_SMAppAwareSnapInfo, AppAwareValue64) == 32 &&
                  offsetof(MM_SMAppAwareSnapInfo, ReservedBytes) == 40,
              "MM_SMAppAwareSnapInfo layout");

static_assert(sizeof(MM_SMAppReplConfigInfo) == 88, "MM_SMAppReplConfigInfo is 88 bytes");
static_assert(offsetof(MM_SMAppReplConfigInfo, ArchGroupCopyId) == 8 &&
                  offsetof(MM_SMAppReplConfigInfo, ControlHostId) == 12 &&
                  offsetof(MM_SMAppReplConfigInfo, RelationId) == 16 &&
                  offsetof(MM_SMAppReplConfigInfo, ExtRelationId) == 20 &&
                  offsetof(MM_SMAppReplConfigInfo, ExtRelationName) == 24 &&
                  offsetof(MM_SMAppReplConfigInfo, NodeId) == 32 && offsetof(MM_SMAppReplConfigInfo, DataSetId) == 36 &&
                  offsetof(MM_SMAppReplConfigInfo, DataSetName) == 40 &&
                  offsetof(MM_SMAppReplConfigInfo, Flags) == 48 &&
                  offsetof(MM_SMAppReplConfigInfo, ReserveField1) == 52 &&
                  offsetof(MM_SMAppReplConfigInfo, ReserveField2) == 56 &&
                  offsetof(MM_SMAppReplConfigInfo, ReservedNumber) == 60 &&
                  offsetof(MM_SMAppReplConfigInfo, ReserveFieldStr) == 64 &&
                  offsetof(MM_SMAppReplConfigInfo, AppReplExtraValue) == 72 &&
                  offsetof(MM_SMAppReplConfigInfo, AppReplExtraText) == 80,
              "MM_SMAppReplConfigInfo layout");

// Only the reserved string's offset is checked for these messages. Their sizes follow from the
// opaque block plus the 8-byte pointer.
static_assert(offsetof(MM_SMGetAppReplConfigReq, ReservedStr) == 56, "reserved string at byte 56");
static_assert(offsetof(MM_SMGetAppReplConfigResp, ReservedStr) == 256, "reserved string at byte 256");
static_assert(offsetof(MM_SMAddAppReplConfigReq, ReservedStr) == 136, "reserved string at byte 136");
static_assert(offsetof(MM_SMAddAppReplConfigResp, ReservedStr) == 40, "reserved string at byte 40");
static_assert(offsetof(MM_SMIsReplEnabledReq, ReservedStr) == 48, "reserved string at byte 48");
static_assert(offsetof(MM_SMIsReplEnabledResp, ReservedStr) == 48, "reserved string at byte 48");
static_assert(offsetof(MM_SMProcessDetachVMDiskReq, ReservedStr) == 96, "reserved string at byte 96");
static_assert(offsetof(MM_SMProcessDetachVMDiskResp, ReservedStr) == 96, "reserved string at byte 96");

static_assert(sizeof(QDFNSMExecutePrePostCmdReq) == 176, "QDFNSMExecutePrePostCmdReq is 176 bytes");
static_assert(offsetof(QDFNSMExecutePrePostCmdReq, PrePostValue64) == 96 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, PrePostValue1) == 104 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, PrePostText1) == 112 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, PrePostValue2) == 120 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, PrePostText2) == 128 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, PrePostText3) == 136 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, PrePostText4) == 144 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, ReserveField1) == 152 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, ReserveField2) == 156 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, ReservedBytes) == 160 &&
                  offsetof(QDFNSMExecutePrePostCmdReq, ReserveFieldStr) == 168,
              "QDFNSMExecutePrePostCmdReq layout");

// The total of 19,376 is Text13's offset 19368 plus its 8 bytes, so there is no tail padding.
static_assert(sizeof(MM_SMSnapShotInfo) == 19376, "MM_SMSnapShotInfo is 19,376 bytes");
static_assert(offsetof(MM_SMSnapShotInfo, Text1) == 4 && offsetof(MM_SMSnapShotInfo, Number2) == 1028 &&
                  offsetof(MM_SMSnapShotInfo, Number3) == 1032 && offsetof(MM_SMSnapShotInfo, Text2) == 1036 &&
                  offsetof(MM_SMSnapShotInfo, Text3) == 2060 && offsetof(MM_SMSnapShotInfo, Number4) == 3084 &&
                  offsetof(MM_SMSnapShotInfo, Number5) == 3088 && offsetof(MM_SMSnapShotInfo, Text4) == 3092 &&
                  offsetof(MM_SMSnapShotInfo, Text5) == 4116 && offsetof(MM_SMSnapShotInfo, Number6) == 5140 &&
                  offsetof(MM_SMSnapShotInfo, Text6) == 5144 && offsetof(MM_SMSnapShotInfo, Number7) == 6168 &&
                  offsetof(MM_SMSnapShotInfo, Number8) == 6172 && offsetof(MM_SMSnapShotInfo, Number9) == 6176 &&
                  offsetof(MM_SMSnapShotInfo, Text7) == 6180 && offsetof(MM_SMSnapShotInfo, Number10) == 7204 &&
                  offsetof(MM_SMSnapShotInfo, Number15) == 7224 && offsetof(MM_SMSnapShotInfo, Text8) == 7228 &&
                  offsetof(MM_SMSnapShotInfo, Number16) == 7268 && offsetof(MM_SMSnapShotInfo, Text9) == 7272 &&
                  offsetof(MM_SMSnapShotInfo, Number17) == 7312 && offsetof(MM_SMSnapShotInfo, Number18) == 7316 &&
                  offsetof(MM_SMSnapShotInfo, Flag) == 7320 && offsetof(MM_SMSnapShotInfo, Number19) == 7324 &&
                  offsetof(MM_SMSnapShotInfo, Number21) == 7332 && offsetof(MM_SMSnapShotInfo, Text10) == 7336 &&
                  offsetof(MM_SMSnapShotInfo, Text11) == 8360 && offsetof(MM_SMSnapShotInfo, Text12) == 8368 &&
                  offsetof(MM_SMSnapShotInfo, Number22) == 19352 && offsetof(MM_SMSnapShotInfo, Number25) == 19364 &&
                  offsetof(MM_SMSnapShotInfo, Text13) == 19368,
              "MM_SMSnapShotInfo layout");

static_assert(sizeof(MM_SMSnapToSnapInfo) == 56, "MM_SMSnapToSnapInfo is 56 bytes");
static_assert(offsetof(MM_SMSnapToSnapInfo, Text1) == 8 && offsetof(MM_SMSnapToSnapInfo, Number3) == 16 &&
                  offsetof(MM_SMSnapToSnapInfo, Text2) == 24 && offsetof(MM_SMSnapToSnapInfo, Number4) == 32 &&
                  offsetof(MM_SMSnapToSnapInfo, Number5) == 36 && offsetof(MM_SMSnapToSnapInfo, Number8) == 40 &&
                  offsetof(MM_SMSnapToSnapInfo, Text3) == 48,
              "MM_SMSnapToSnapInfo layout");
#endif

#endif
