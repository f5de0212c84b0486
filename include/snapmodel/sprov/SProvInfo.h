#ifndef SNAPMODEL_SPROV_SPROVINFO_H
#define SNAPMODEL_SPROV_SPROVINFO_H

// The storage-provisioning request: status, parameter block, reserve block
// and eight lists (groups, clients, hosts, criteria, protocols, endpoints,
// array families with their trees, and a flat list of LUNs of its own).
//
// init empties the lists, resets the status and runs init of Param and
// Reserve; it leaves the cursors alone.  Cursors never travel and are never
// copied; of them only LUNCursor is used, by getSProvInfoStr.

#include <cstdint>
#include <list>
#include <string>

#include "snapmodel/platform/export.h"
#include "snapmodel/sprov/SProvArrays.h"
#include "snapmodel/sprov/SProvCommon.h"
#include "snapmodel/sprov/SProvHosts.h"
#include "snapmodel/wire/MM_SProv.h"

class SNAPMODEL_API SProvInfo {
public:
    std::list<SProvGroupInfo>::iterator GroupCursor;
    std::list<SProvClientInfo>::iterator ClientCursor;
    std::list<SProvHostInfo>::iterator HostCursor;
    std::list<SProvCriteriaInfo>::iterator CriteriaCursor;
    std::list<SProvProtocolInfo>::iterator ProtocolCursor;
    std::list<SProvEndPointInfo>::iterator EndPointCursor;
    std::list<SProvArrayFamilyInfo>::iterator ArrayFamilyCursor;
    std::list<SProvArrayInfo>::iterator ArrayCursor;
    std::list<SProvStoragePoolInfo>::iterator StoragePoolCursor;
    std::list<SProvArrayVolumeInfo>::iterator ArrayVolumeCursor;
    std::list<SProvLUNInfo>::iterator LUNCursor;
    int32_t Status = 0;
    int32_t ErrorCode = 0;
    std::string ErrorString;
    SProvParamInfo Param;
    SProvReserve Reserve;
    std::list<SProvGroupInfo> GroupList;
    std::list<SProvClientInfo> ClientList;
    std::list<SProvHostInfo> HostList;
    std::list<SProvCriteriaInfo> CriteriaList;
    std::list<SProvProtocolInfo> ProtocolList;
    std::list<SProvEndPointInfo> EndPointList;
    std::list<SProvArrayFamilyInfo> ArrayFamilyList;
    std::list<SProvLUNInfo> LUNList;

    SProvInfo();
    SProvInfo(const SProvInfo& other);
    SProvInfo(const MM_SProvInfo& wire);
    SProvInfo& operator=(const SProvInfo& other);
    SProvInfo& operator=(const MM_SProvInfo& wire);
    ~SProvInfo();

    int fillXDRStruct(MM_SProvInfo& wire) const;
    void init();

    void resetStatusAndError();
    // Keeps at most the first 65,535 characters and logs whether it cut.
    void setErrorString(std::string text);

    // Flags of the common block inside Param.
    int32_t getFlags() const;

    std::list<SProvLUNInfo>::iterator lunListBegin();
    std::list<SProvLUNInfo>::iterator lunListEnd();

    // "<Operation>: <name>", e.g. "3: Map"; also stored in out.
    std::string getSProvOpTypeStr(std::string& out) const;
    // One-line summary: "OpType[...] ClientId[...] Flags[...] Status[...]
    // Error[...] ErrStr[...]"; also stored in out.  n has no effect.
    std::string getReqeustInfoStr(std::string& out, int n) const;
    // " [L-<count>: <id> ...]" with at most five LUN ids of LUNList; also
    // stored in out.  Leaves LUNCursor on the fifth LUN when there are five or
    // more, else at the end of the list.
    std::string getSProvInfoStr(std::string& out);

    // Records of LUNList (HostList) whose error number is not 0.
    int32_t numOfLUNWithError() const;
    int32_t numOfHostWithError() const;
};

#endif
