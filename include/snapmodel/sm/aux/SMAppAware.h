#ifndef SNAPMODEL_SM_AUX_SMAPPAWARE_H
#define SNAPMODEL_SM_AUX_SMAPPAWARE_H

// Application records of the SM interface: the application-aware snapshot
// record, the replication configuration of one application, and the request
// that has a pre or post command run on the data-mover host.  Callers read
// and write the fields directly; the records carry the values and give them
// no meaning.

#include <cstdint>
#include <string>
#include <vector>

#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMSnapRecords.h"

class SNAPMODEL_API SMAppAwareSnapInfo {
public:
    SMAppAwareSnapInfo();
    SMAppAwareSnapInfo(const SMAppAwareSnapInfo& other);
    SMAppAwareSnapInfo(SMAppAwareSnapInfo&& other) noexcept;
    SMAppAwareSnapInfo(const MM_SMAppAwareSnapInfo& wire);
    ~SMAppAwareSnapInfo();

    SMAppAwareSnapInfo& operator=(const SMAppAwareSnapInfo& other);
    SMAppAwareSnapInfo& operator=(SMAppAwareSnapInfo&& other) noexcept;
    SMAppAwareSnapInfo& operator=(const MM_SMAppAwareSnapInfo& wire);

    // Empty list, every number 0, empty text.
    void init();

    // Releases what wire holds, zeroes it and writes every field.  0, or -1
    // when memory runs out (the release frees what was written).
    int fillXDRStruct(MM_SMAppAwareSnapInfo& wire) const;

    std::vector<int> AppAwareIntList;
    int AppAwareValue1;
    std::string AppAwareText;
    int AppAwareValue2;
    int64_t AppAwareValue64;
};

// The three SID texts have no slot of their own: they travel packed in the
// structure's reserved string, in place of ReserveFieldStr when any of them
// is set.  ReserveField3 and ReserveField4 stay in the record.
class SNAPMODEL_API SMAppReplConfigInfo {
public:
    SMAppReplConfigInfo();
    SMAppReplConfigInfo(const SMAppReplConfigInfo& other);
    SMAppReplConfigInfo(SMAppReplConfigInfo&& other) noexcept;
    SMAppReplConfigInfo(const MM_SMAppReplConfigInfo& wire);
    ~SMAppReplConfigInfo();

    SMAppReplConfigInfo& operator=(const SMAppReplConfigInfo& other);
    SMAppReplConfigInfo& operator=(SMAppReplConfigInfo&& other) noexcept;
    SMAppReplConfigInfo& operator=(const MM_SMAppReplConfigInfo& wire);

    // Every number 0, every text empty.
    void init();

    // Releases what wire holds, zeroes it and writes every field.  0, or -1
    // when a text cannot be allocated (the release frees what was written).
    int fillXDRStruct(MM_SMAppReplConfigInfo& wire) const;

    // Replaces text with "Dump of SMAppReplConfigInfo\n" and the field line.
    void dump(std::string& text) const;

    uint64_t AppId;
    int ArchGroupCopyId;
    int ControlHostId;
    int RelationId;
    int ExtRelationId;
    std::string ExtRelationName;
    int NodeId;
    int DataSetId;
    std::string DataSetName;
    int Flags;
    int ReserveField1;
    int ReserveField2;
    int ReserveField3;
    int ReserveField4;
    std::string ReserveFieldStr;
    std::string ExternalRelationSID;
    std::string NodeSID;
    std::string DataSetSID;
    int AppReplExtraValue;
    std::string AppReplExtraText;
};

// The three values are -1 when unset.  ReserveField3 and ReserveField4 stay
// in the record.
class SNAPMODEL_API SMExecutePrePostCmdReq {
public:
    SMExecutePrePostCmdReq();
    SMExecutePrePostCmdReq(const SMExecutePrePostCmdReq& other);
    SMExecutePrePostCmdReq(SMExecutePrePostCmdReq&& other) noexcept;
    SMExecutePrePostCmdReq(const QDFNSMExecutePrePostCmdReq& wire);
    ~SMExecutePrePostCmdReq();

    SMExecutePrePostCmdReq& operator=(const SMExecutePrePostCmdReq& other);
    SMExecutePrePostCmdReq& operator=(SMExecutePrePostCmdReq&& other) noexcept;
    SMExecutePrePostCmdReq& operator=(const QDFNSMExecutePrePostCmdReq& wire);

    // The three values -1, the reserve numbers 0, every text empty.
    void init();

    // Releases what wire holds, zeroes all of it (the leading block too) and
    // writes every field.  0, or -1 when a text cannot be allocated (the
    // release frees what was written).
    int fillXDRStruct(QDFNSMExecutePrePostCmdReq& wire) const;

    int64_t PrePostValue64;
    int PrePostValue1;
    std::string PrePostText1;
    int PrePostValue2;
    std::string PrePostText2;
    std::string PrePostText3;
    std::string PrePostText4;
    int ReserveField1;
    int ReserveField2;
    int ReserveField3;
    int ReserveField4;
    std::string ReserveFieldStr;
};

#endif
