#ifndef SNAPMODEL_SM_AUX_SMACTIVESNAP_H
#define SNAPMODEL_SM_AUX_SMACTIVESNAP_H

// Active snapshots: one snapshot that is active on a storage array, and the
// message that carries a list of them with an operation type, status, job
// and error.  Callers read and write the fields directly; the records give
// the numbers no meaning.

#include <cstdint>
#include <string>
#include <vector>

#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SMSnapRecords.h"

class SNAPMODEL_API SMActiveSnapInfo {
public:
    SMActiveSnapInfo();
    SMActiveSnapInfo(const SMActiveSnapInfo& other);
    SMActiveSnapInfo(SMActiveSnapInfo&& other) noexcept;
    SMActiveSnapInfo(const MM_SMActiveSnapInfo& wire);
    ~SMActiveSnapInfo();

    SMActiveSnapInfo& operator=(const SMActiveSnapInfo& other);
    SMActiveSnapInfo& operator=(SMActiveSnapInfo&& other) noexcept;
    SMActiveSnapInfo& operator=(const MM_SMActiveSnapInfo& wire);

    // Every number 0, every text empty.
    void init();

    // Releases what wire holds, zeroes it and writes every field.  0, or -1
    // when a text cannot be allocated (the release frees what was written).
    int fillXDRStruct(MM_SMActiveSnapInfo& wire) const;

    // Replaces text with "Dump of SMActiveSnapInfo\n" and the field line.
    void dump(std::string& text) const;

    int SMSnapId;
    std::string sArrayName;
    std::string sSourceDevice;
    std::string sTargetDevice;
    int nStatus;
    int nFlags;
    int nReserveField1;
    int nReserveField2;
    std::string sReserveField1;
    std::string sReserveField2;
};

class SNAPMODEL_API SMActiveSnapInfoMsg {
public:
    SMActiveSnapInfoMsg();
    SMActiveSnapInfoMsg(const SMActiveSnapInfoMsg& other);
    SMActiveSnapInfoMsg(SMActiveSnapInfoMsg&& other) noexcept;
    SMActiveSnapInfoMsg(const MM_SMActiveSnapInfoMsg& wire);
    ~SMActiveSnapInfoMsg();

    SMActiveSnapInfoMsg& operator=(const SMActiveSnapInfoMsg& other);
    SMActiveSnapInfoMsg& operator=(SMActiveSnapInfoMsg&& other) noexcept;
    SMActiveSnapInfoMsg& operator=(const MM_SMActiveSnapInfoMsg& wire);

    // Empty list, every number 0, every text empty.
    void init();

    // Releases what wire holds, zeroes all of it (the leading block too) and
    // writes the list and every field.  0, or -1 when memory runs out, at the
    // first element that cannot be written included (the release frees what
    // was written).
    int fillXDRStruct(MM_SMActiveSnapInfoMsg& wire) const;

    // Replaces text with the message's dump and every element's.
    void dump(std::string& text) const;
    // Writes the dump into the debug log under title when the "SnapDebug"
    // switch is 1 or more (asked at every call).
    void dump(const char* title) const;

    std::vector<SMActiveSnapInfo> activeSnapInfoList;
    int eOpType;
    int nStatus;
    int64_t jobId;
    int nErrCode;
    std::string sErrString;
    int nReserveField1;
    int nReserveField2;
    std::string sReserveField1;
    std::string sReserveField2;
};

#endif
