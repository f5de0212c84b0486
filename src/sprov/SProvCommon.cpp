/*
 * Converts the three shared building blocks, the reserve block, the common block and the parameter
 * block, between in-memory objects and XDR wire structs. The reserve block is nested in the other
 * two, and the parameter block also nests a common block, so each fillXDRStruct calls the nested
 * fill and passes its -1 up. Reads go through operator= from the wire type after init, and nested
 * blocks are read by assigning the wire sub-struct, which runs the nested class's own wire
 * assignment.
 */
#include "snapmodel/sprov/SProvCommon.h"

#include "sprov/SProvSupport.h"

using snapmodel::sprov::resetWire;
using snapmodel::wire::readString;

// ---------------------------------------------------------------------------
// SProvReserve

SProvReserve::SProvReserve() = default;
SProvReserve::SProvReserve(const SProvReserve& other) = default;
SProvReserve::SProvReserve(const MM_SProvReserve& wire) { *this = wire; }
SProvReserve& SProvReserve::operator=(const SProvReserve& other) = default;
SProvReserve::~SProvReserve() = default;

// Two numbers and one text; the text is the only part a fill can fail on.
SProvReserve& SProvReserve::operator=(const MM_SProvReserve& wire) {
    init();
    ReserveField1 = wire.ReserveField1;
    ReserveField2 = wire.ReserveField2;
    ReserveFieldStr = readString(wire.ReserveFieldStr);
    return *this;
}

void SProvReserve::init() {
    ReserveField1 = 0;
    ReserveField2 = 0;
    ReserveFieldStr.clear();
}

// Returns -1 only when cpStr cannot store ReserveFieldStr; the two numbers are already in the wire
// by then.
int SProvReserve::fillXDRStruct(MM_SProvReserve& wire) const {
    resetWire(wire);
    wire.ReserveField1 = ReserveField1;
    wire.ReserveField2 = ReserveField2;
    if (cpStr(wire.ReserveFieldStr, ReserveFieldStr) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------------------
// SProvCommonInfo

SProvCommonInfo::SProvCommonInfo() = default;
SProvCommonInfo::SProvCommonInfo(const SProvCommonInfo& other) = default;
SProvCommonInfo::SProvCommonInfo(const MM_SProvCommonInfo& wire) { *this = wire; }
SProvCommonInfo& SProvCommonInfo::operator=(const SProvCommonInfo& other) = default;
SProvCommonInfo::~SProvCommonInfo() = default;

// Reserve is not cleared by init but is fully replaced by its own wire assignment at the end.
SProvCommonInfo& SProvCommonInfo::operator=(const MM_SProvCommonInfo& wire) {
    init();
    Text = readString(wire.Text);
    Number64 = wire.Number64;
    Number1 = wire.Number1;
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Flags = wire.Flags;
    Reserve = wire.Reserve;
    return *this;
}

void SProvCommonInfo::init() {
    Text.clear();
    Number64 = 0;
    Number1 = 0;
    Number2 = 0;
    Number3 = 0;
    Flags = 0;
}

// Fields are written in a different order than they are read; since each is a separate member,
// only the failure points matter: Number1 and Number64 are set even when the text copy fails.
int SProvCommonInfo::fillXDRStruct(MM_SProvCommonInfo& wire) const {
    resetWire(wire);
    wire.Number1 = Number1;
    wire.Number64 = Number64;
    if (cpStr(wire.Text, Text) != 0) return -1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    wire.Flags = Flags;
    // A reserve text that cannot be stored is a lost field: report it.
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}

// ---------------------------------------------------------------------------
// SProvParamInfo

SProvParamInfo::SProvParamInfo() = default;
SProvParamInfo::SProvParamInfo(const SProvParamInfo& other) = default;
SProvParamInfo::SProvParamInfo(const MM_SProvParamInfo& wire) { *this = wire; }
SProvParamInfo& SProvParamInfo::operator=(const SProvParamInfo& other) = default;
SProvParamInfo::~SProvParamInfo() = default;

// Common and Reserve are read last through their own wire assignments, each starting from its own
// init.
SProvParamInfo& SProvParamInfo::operator=(const MM_SProvParamInfo& wire) {
    init();
    ClientId = wire.ClientId;
    Number1 = wire.Number1;
    Number2 = wire.Number2;
    Number3 = wire.Number3;
    Number64 = wire.Number64;
    Number4 = wire.Number4;
    Operation = wire.Operation;
    // The slot at byte 88 carries nothing for the records and is not read.
    Number5 = wire.Number5;
    Number6 = wire.Number6;
    Number7 = wire.Number7;
    Number8 = wire.Number8;
    Number9 = wire.Number9;
    Number10 = wire.Number10;
    Number11 = wire.Number11;
    Common = wire.Common;
    Reserve = wire.Reserve;
    return *this;
}

// Unlike SProvCommonInfo::init, this calls init on both nested blocks, so after a bare init
// Common.Text and the reserve text are empty.
void SProvParamInfo::init() {
    ClientId = 0;
    Number1 = 0;
    Number2 = 0;
    Number3 = 0;
    Number64 = 0;
    Number4 = 0;
    Operation = 0;
    Number5 = 0;
    Number6 = 0;
    Number7 = 0;
    Number8 = 0;
    Number9 = 0;
    Number10 = 0;
    Number11 = 0;
    Common.init();
    Reserve.init();
}

// All fourteen scalars are written before either nested fill, so a -1 return still leaves them in
// the wire.
int SProvParamInfo::fillXDRStruct(MM_SProvParamInfo& wire) const {
    resetWire(wire);
    wire.ClientId = ClientId;
    wire.Number1 = Number1;
    wire.Number2 = Number2;
    wire.Number3 = Number3;
    wire.Number64 = Number64;
    wire.Number4 = Number4;
    wire.Operation = Operation;
    wire.Number5 = Number5;
    wire.Number6 = Number6;
    wire.Number7 = Number7;
    wire.Number8 = Number8;
    wire.Number9 = Number9;
    wire.Number10 = Number10;
    wire.Number11 = Number11;
    // A nested block that cannot store its texts is reported, so that a
    // caller never sends a request with silently lost fields.
    if (Common.fillXDRStruct(wire.Common) != 0) return -1;
    if (Reserve.fillXDRStruct(wire.Reserve) != 0) return -1;
    return 0;
}
