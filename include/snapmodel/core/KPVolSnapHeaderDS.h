/*
 * Defines the two value records that together form a snapshot request header: KPVolSnapBasicDS
 * carries the job and operation identifiers, KPVolSnapExtdDS the volume, client, array and engine
 * identifiers. Both share one lifecycle of init, copy, reset and dump, and each carries its own
 * extended fields. Identifiers use fixed-width integers, so their ranges don't vary by platform.
 */
#ifndef SNAPMODEL_CORE_KPVOLSNAPHEADERDS_H
#define SNAPMODEL_CORE_KPVOLSNAPHEADERDS_H

#include <cstdint>
#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/platform/export.h"
#include "snapmodel/wire/PlatformEnums.h"

// Request header, first half: the job and the operation.
class SNAPMODEL_API KPVolSnapBasicDS {
public:
    KPVolSnapBasicDS();
    KPVolSnapBasicDS(const KPVolSnapBasicDS& other);
    KPVolSnapBasicDS& operator=(const KPVolSnapBasicDS& other);
    ~KPVolSnapBasicDS();

    // OpSource 1, OpMode 3, every other number 0, extended fields empty.
    void init(int unused = 0);
    void copy(const KPVolSnapBasicDS& other);
    void reset();
    void dump(std::string& text, bool nested) const;

    std::int64_t JobId;
    std::int64_t SnapJobId;
    std::uint32_t VornelId;
    std::int64_t ArchFileId;
    std::uint32_t MountHostId;
    std::uint32_t MountProxyId;
    std::uint32_t OpSource;
    // Typed as the SMOpMode enum rather than an integer, so a plain number needs an explicit cast
    // to be stored here.
    SMOpMode OpMode;
    std::uint32_t SnapOpType;
    std::uint64_t SnapActionFlags;
    std::uint32_t HopCount;
    std::uint64_t OpFlags;
    std::uint32_t OpExecModule;
    std::uint32_t RequestId;
    KPExtendedFieldsDS ExtendedFields;
};

// Request header, second half: the volume, the clients, the array and engine.
class SNAPMODEL_API KPVolSnapExtdDS {
public:
    KPVolSnapExtdDS();
    KPVolSnapExtdDS(const KPVolSnapExtdDS& other);
    KPVolSnapExtdDS& operator=(const KPVolSnapExtdDS& other);
    ~KPVolSnapExtdDS();

    // CopyParamType 2, every other number 0, extended fields empty.
    void init(int unused = 0);
    void copy(const KPVolSnapExtdDS& other);
    void reset();
    void dump(std::string& text, bool nested) const;

    std::int32_t VolumeId;
    std::uint32_t SourceClientId;
    std::uint32_t OriginClientId;
    std::uint32_t PseudoClientId;
    std::int32_t ArrayNum;
    std::uint32_t EngineId;
    std::uint32_t BackupSetId;
    std::int64_t RecoveryPointId;
    std::uint32_t CopyParam;
    SMCopyParamType CopyParamType;
    std::uint64_t RetrieveValidFlags;
    // Separate from the basic half's ExtendedFields, so a key stored in one record is not seen
    // when reading the other.
    KPExtendedFieldsDS ExtendedFields;
};

#endif
