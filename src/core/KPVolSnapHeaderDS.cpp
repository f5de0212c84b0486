/*
 * Defines two header records for a volume snapshot operation. KPVolSnapBasicDS holds job and
 * snapshot identifiers plus operation mode, type and flag values, and KPVolSnapExtdDS holds
 * volume, client, array, engine, backup set and recovery point identifiers plus copy parameters.
 * Each record also carries an ExtendedFields member that init, copy and dump pass through to. Both
 * follow the same pattern: construction and reset go through init, and copy construction and
 * assignment go through copy. dump writes one line of name/value pairs, then the nested
 * ExtendedFields dump.
 */
#include "snapmodel/core/KPVolSnapHeaderDS.h"

#include "core/DumpWriter.h"

// ---- KPVolSnapBasicDS -----------------------------------------------------

KPVolSnapBasicDS::KPVolSnapBasicDS() { init(0); }

// init runs before copy, although copy then overwrites every member including ExtendedFields.
KPVolSnapBasicDS::KPVolSnapBasicDS(const KPVolSnapBasicDS& other) {
    init(0);
    copy(other);
}

// copy checks identity first, so self-assignment does nothing.
KPVolSnapBasicDS& KPVolSnapBasicDS::operator=(const KPVolSnapBasicDS& other) {
    copy(other);
    return *this;
}

KPVolSnapBasicDS::~KPVolSnapBasicDS() = default;

// The int argument only travels on to ExtendedFields.init, and none of the scalar defaults depend
// on it.
void KPVolSnapBasicDS::init(int unused) {
    JobId = 0;
    SnapJobId = 0;
    VornelId = 0;
    ArchFileId = 0;
    MountHostId = 0;
    MountProxyId = 0;
    // OpSource starts at 1 and OpMode at SM_OPMODE_HWDB, so a fresh or reset record is not all
    // zeros; the other scalars start at 0.
    OpSource = 1;
    OpMode = SM_OPMODE_HWDB;
    SnapOpType = 0;
    SnapActionFlags = 0;
    HopCount = 0;
    OpFlags = 0;
    OpExecModule = 0;
    RequestId = 0;
    ExtendedFields.init(unused);
}

void KPVolSnapBasicDS::copy(const KPVolSnapBasicDS& other) {
    if (&other == this) return;
    JobId = other.JobId;
    SnapJobId = other.SnapJobId;
    VornelId = other.VornelId;
    ArchFileId = other.ArchFileId;
    MountHostId = other.MountHostId;
    MountProxyId = other.MountProxyId;
    OpSource = other.OpSource;
    OpMode = other.OpMode;
    SnapOpType = other.SnapOpType;
    SnapActionFlags = other.SnapActionFlags;
    HopCount = other.HopCount;
    OpFlags = other.OpFlags;
    OpExecModule = other.OpExecModule;
    RequestId = other.RequestId;
    // ExtendedFields goes through its own assignment operator, so any copying rules of that type
    // apply here too.
    ExtendedFields = other.ExtendedFields;
}

// reset is the same as a fresh construction: every member is back at its init default.
void KPVolSnapBasicDS::reset() { init(0); }

// The output is a "VolSnapBasic >>> " line of fields in declaration order, a newline, then the
// ExtendedFields text. Only a top-level call (nested false) adds the final newline.
void KPVolSnapBasicDS::dump(std::string& text, bool nested) const {
    snapmodel::dump::Writer w;
    w.text("VolSnapBasic >>> ")
        .field("JobId", JobId)
        .field("SnapJobId", SnapJobId)
        .field("VornelId", VornelId)
        .field("ArchFileId", ArchFileId)
        .field("MountHostId", MountHostId)
        .field("MountProxyId", MountProxyId)
        .field("OpSource", OpSource)
        .field("OpMode", OpMode)
        .field("SnapOpType", SnapOpType)
        .field("SnapActionFlags", SnapActionFlags)
        .field("HopCount", HopCount)
        .field("OpFlags", OpFlags)
        .field("OpExecModule", OpExecModule)
        .field("RequestId", RequestId)
        .text("\n");
    std::string extd;
    // The inner part is dumped as nested, so only this outer call decides whether a trailing
    // newline follows.
    ExtendedFields.dump(extd, true);
    w.text(extd);
    if (!nested) w.text("\n");
    // The finished text is handed over to text in one step, after the nested part has been
    // appended.
    w.moveTo(text);
}

// ---- KPVolSnapExtdDS ------------------------------------------------------

KPVolSnapExtdDS::KPVolSnapExtdDS() { init(0); }

// As in the basic record, init runs first and copy then overwrites every member.
KPVolSnapExtdDS::KPVolSnapExtdDS(const KPVolSnapExtdDS& other) {
    init(0);
    copy(other);
}

KPVolSnapExtdDS& KPVolSnapExtdDS::operator=(const KPVolSnapExtdDS& other) {
    copy(other);
    return *this;
}

KPVolSnapExtdDS::~KPVolSnapExtdDS() = default;

void KPVolSnapExtdDS::init(int unused) {
    VolumeId = 0;
    SourceClientId = 0;
    OriginClientId = 0;
    PseudoClientId = 0;
    ArrayNum = 0;
    EngineId = 0;
    BackupSetId = 0;
    RecoveryPointId = 0;
    CopyParam = 0;
    // CopyParamType starts at SM_COPYPARAM_TYPE_DEFAULT and every other scalar starts at 0.
    CopyParamType = SM_COPYPARAM_TYPE_DEFAULT;
    RetrieveValidFlags = 0;
    ExtendedFields.init(unused);
}

void KPVolSnapExtdDS::copy(const KPVolSnapExtdDS& other) {
    if (&other == this) return;
    VolumeId = other.VolumeId;
    SourceClientId = other.SourceClientId;
    OriginClientId = other.OriginClientId;
    PseudoClientId = other.PseudoClientId;
    ArrayNum = other.ArrayNum;
    EngineId = other.EngineId;
    BackupSetId = other.BackupSetId;
    RecoveryPointId = other.RecoveryPointId;
    CopyParam = other.CopyParam;
    CopyParamType = other.CopyParamType;
    RetrieveValidFlags = other.RetrieveValidFlags;
    // As in the basic record, ExtendedFields is copied through its own assignment operator.
    ExtendedFields = other.ExtendedFields;
}

void KPVolSnapExtdDS::reset() { init(0); }

// The layout matches the basic record, under a "VolSnapExtd >>> " prefix.
void KPVolSnapExtdDS::dump(std::string& text, bool nested) const {
    snapmodel::dump::Writer w;
    w.text("VolSnapExtd >>> ")
        .field("VolumeId", VolumeId)
        .field("SourceClientId", SourceClientId)
        .field("OriginClientId", OriginClientId)
        .field("PseudoClientId", PseudoClientId)
        .field("ArrayNum", ArrayNum)
        .field("EngineId", EngineId)
        .field("BackupSetId", BackupSetId)
        .field("RecoveryPointId", RecoveryPointId)
        .field("CopyParam", CopyParam)
        .field("CopyParamType", CopyParamType)
        .field("RetrieveValidFlags", RetrieveValidFlags)
        .text("\n");
    std::string extd;
    // The inner part is dumped as nested, so the newline choice stays with this call.
    ExtendedFields.dump(extd, true);
    w.text(extd);
    if (!nested) w.text("\n");
    w.moveTo(text);
}
