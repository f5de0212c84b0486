#ifndef SNAPMODEL_SM_AUX_SMSNAPRECORDS_H
#define SNAPMODEL_SM_AUX_SMSNAPRECORDS_H

// Small snapshot and job records of the SM interface: the snapshot
// information record (most of its texts travel in fixed character arrays),
// the snapshot-to-snapshot relation and the DFM job record.  Callers read and
// write the fields directly; the records carry the values and give them no
// meaning.

#include <cstdint>
#include <string>

#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMDFMJobInfo.h"
#include "snapmodel/wire/MM_SMSnapRecords.h"

// Texts that travel in character arrays are written cut to the array's size
// less one character; the record itself keeps the whole text.
class SNAPMODEL_API SMSnapShotInfo {
public:
    SMSnapShotInfo();
    SMSnapShotInfo(const SMSnapShotInfo& other);
    SMSnapShotInfo(SMSnapShotInfo&& other) noexcept;
    SMSnapShotInfo(const MM_SMSnapShotInfo& wire);
    ~SMSnapShotInfo();

    SMSnapShotInfo& operator=(const SMSnapShotInfo& other);
    SMSnapShotInfo& operator=(SMSnapShotInfo&& other) noexcept;
    // Replaces every number, Flag and every array-borne text; Text11 and
    // Text13 only when the structure holds them.
    SMSnapShotInfo& operator=(const MM_SMSnapShotInfo& wire);

    // Every number 0, Flag false, every text empty.
    void init();

    // Releases the two heap texts wire holds, zeroes all of it and writes
    // every field.  0, or -1 when a heap text cannot be allocated (the
    // release frees what was written).
    int fillXDRStruct(MM_SMSnapShotInfo& wire) const;

    // The record has no text dump: text is left as it is.
    void dump(std::string& text) const;

    int Number1;
    std::string Text1;
    int Number2;
    int Number3;
    std::string Text2;
    std::string Text3;
    int Number4;
    int Number5;
    std::string Text4;
    std::string Text5;
    int Number6;
    std::string Text6;
    int Number7;
    int Number8;
    int Number9;
    std::string Text7;
    int Number10;
    int Number11;
    int Number12;
    int Number13;
    int Number14;
    int Number15;
    std::string Text8;
    int Number16;
    std::string Text9;
    int Number17;
    int Number18;
    bool Flag;
    int Number19;
    int Number20;
    int Number21;
    std::string Text10;
    std::string Text11;
    std::string Text12;
    int Number22;
    int Number23;
    int Number24;
    int Number25;
    std::string Text13;
};

// Number6, Number7, Number9 and Number10 stay in the record; Number6 is -1
// after init.
class SNAPMODEL_API SMSnapToSnapInfo {
public:
    SMSnapToSnapInfo();
    SMSnapToSnapInfo(const SMSnapToSnapInfo& other);
    SMSnapToSnapInfo(SMSnapToSnapInfo&& other) noexcept;
    SMSnapToSnapInfo(const MM_SMSnapToSnapInfo& wire);
    ~SMSnapToSnapInfo();

    SMSnapToSnapInfo& operator=(const SMSnapToSnapInfo& other);
    SMSnapToSnapInfo& operator=(SMSnapToSnapInfo&& other) noexcept;
    SMSnapToSnapInfo& operator=(const MM_SMSnapToSnapInfo& wire);

    void init();

    // Releases what wire holds, zeroes it and writes the carried fields.  0,
    // or -1 when a text cannot be allocated (the release frees what was
    // written).
    int fillXDRStruct(MM_SMSnapToSnapInfo& wire) const;

    int Number1;
    int Number2;
    int Number3;
    int Number4;
    int Number5;
    std::string Text1;
    std::string Text2;
    int Number6;
    int Number7;
    int Number8;
    int Number9;
    int Number10;
    std::string Text3;
};

// The four SID texts have no slot of their own: they travel packed in the
// structure's reserved string, in place of ReserveFieldStr when any of them
// is set.
class SNAPMODEL_API SMDFMJobInfo {
public:
    SMDFMJobInfo();
    SMDFMJobInfo(const SMDFMJobInfo& other);
    SMDFMJobInfo(SMDFMJobInfo&& other) noexcept;
    SMDFMJobInfo(const MM_SMDFMJobInfo& wire);
    ~SMDFMJobInfo();

    SMDFMJobInfo& operator=(const SMDFMJobInfo& other);
    SMDFMJobInfo& operator=(SMDFMJobInfo&& other) noexcept;
    SMDFMJobInfo& operator=(const MM_SMDFMJobInfo& wire);

    // Every number 0, every text empty.
    void init();

    // Releases what wire holds, zeroes it and writes every field.  0, or -1
    // when a text cannot be allocated (the release frees what was written).
    int fillXDRStruct(MM_SMDFMJobInfo& wire) const;

    // Replaces text with "Dump of SMDFMJobInfo\n" and the field line.
    void dump(std::string& text) const;

    int AuxCopyJobId;
    int VornelId;
    int ArchGroupCopyId;
    int ControlHostId;
    int DataSetId;
    int ExtBackupVersion;
    int ExtBackupInstanceId;
    int ExtJobId;
    int Status;
    std::string FailureReason;
    int64_t BytesTransferred;
    int LastModifiedTime;
    int Flags;
    int ReserveField1;
    int ReserveField2;
    std::string ReserveFieldStr;
    std::string DataSetSID;
    std::string ExtBackupVersionSID;
    std::string ExtBackupInstanceSID;
    std::string ExtJobSID;
};

#endif
