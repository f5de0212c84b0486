/*
 * Value records for the flat members of a provisioning request. Each one is built from, assigned
 * from and filled into its own wire structure. SProvInfo holds them in its host, group, client,
 * criteria, protocol and endpoint lists, and a group in turn holds users in two lists of its own.
 * Only the host record carries a status, an error number and an error text, with methods to reset
 * and set them. Every record embeds a reserve block.
 */
#ifndef SNAPMODEL_SPROV_SPROVHOSTS_H
#define SNAPMODEL_SPROV_SPROVHOSTS_H

// The flat member records of a provisioning request: hosts, users, groups
// (with two lists of users), clients, criteria, protocols and endpoints.
// init leaves a record's Reserve block and its cursors alone; a copy never
// takes the source's cursors (a copy-constructed record has them unset, an
// assigned one keeps its own).

#include <cstdint>
#include <list>
#include <string>

#include "snapmodel/platform/export.h"
#include "snapmodel/sprov/SProvCommon.h"
#include "snapmodel/wire/MM_SProv.h"

// Held in SProvInfo::HostList. SProvInfo::numOfHostWithError counts the hosts of that list whose
// ErrorCode is not 0, so a failed host is counted there only once its ErrorCode has been set.
class SNAPMODEL_API SProvHostInfo {
public:
    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    int32_t Number4 = 0;
    int32_t Number5 = 0;
    int32_t Number6 = 0;
    int32_t Status = 0;
    int32_t ErrorCode = 0;
    std::string ErrorString;
    SProvReserve Reserve;

    SProvHostInfo();
    SProvHostInfo(const SProvHostInfo& other);
    SProvHostInfo(const MM_SProvHostInfo& wire);
    SProvHostInfo& operator=(const SProvHostInfo& other);
    SProvHostInfo& operator=(const MM_SProvHostInfo& wire);
    ~SProvHostInfo();

    int fillXDRStruct(MM_SProvHostInfo& wire) const;
    void init();

    void resetStatusAndError();
    // Keeps at most the first 65,535 characters and logs whether it cut.
    void setErrorString(std::string text);

    int32_t getErrorCode() const { return ErrorCode; }
};

// Element type of both user lists of SProvGroupInfo. Unlike a host it has no status or error
// fields.
class SNAPMODEL_API SProvUserInfo {
public:
    int32_t Number1 = 0;
    std::string Text;
    int32_t Number2 = 0;
    SProvReserve Reserve;

    SProvUserInfo();
    SProvUserInfo(const SProvUserInfo& other);
    SProvUserInfo(const MM_SProvUserInfo& wire);
    SProvUserInfo& operator=(const SProvUserInfo& other);
    SProvUserInfo& operator=(const MM_SProvUserInfo& wire);
    ~SProvUserInfo();

    int fillXDRStruct(MM_SProvUserInfo& wire) const;
    void init();
};

class SNAPMODEL_API SProvGroupInfo {
public:
    // Each cursor belongs to the list declared in the same order below. A default-constructed
    // std::list iterator may be neither compared nor dereferenced, so set a cursor from its list,
    // for example with begin(), before reading it.
    std::list<SProvUserInfo>::iterator FirstUserCursor;
    std::list<SProvUserInfo>::iterator SecondUserCursor;
    int32_t Number1 = 0;
    std::string Text;
    int32_t Number2 = 0;
    SProvReserve Reserve;
    // Because these are std::list, every cursor into them stays valid while other users are
    // inserted or erased; only erasing the user a cursor points at invalidates that cursor.
    std::list<SProvUserInfo> FirstUserList;
    std::list<SProvUserInfo> SecondUserList;

    SProvGroupInfo();
    SProvGroupInfo(const SProvGroupInfo& other);
    SProvGroupInfo(const MM_SProvGroupInfo& wire);
    SProvGroupInfo& operator=(const SProvGroupInfo& other);
    SProvGroupInfo& operator=(const MM_SProvGroupInfo& wire);
    ~SProvGroupInfo();

    int fillXDRStruct(MM_SProvGroupInfo& wire) const;
    void init();
};

// Element type of SProvInfo::ClientList.
class SNAPMODEL_API SProvClientInfo {
public:
    int32_t Number1 = 0;
    std::string Text;
    int32_t Number2 = 0;
    SProvReserve Reserve;

    SProvClientInfo();
    SProvClientInfo(const SProvClientInfo& other);
    SProvClientInfo(const MM_SProvClientInfo& wire);
    SProvClientInfo& operator=(const SProvClientInfo& other);
    SProvClientInfo& operator=(const MM_SProvClientInfo& wire);
    ~SProvClientInfo();

    int fillXDRStruct(MM_SProvClientInfo& wire) const;
    void init();
};

// Element type of SProvInfo::CriteriaList.
class SNAPMODEL_API SProvCriteriaInfo {
public:
    int32_t Number1 = 0;
    std::string Text;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    SProvReserve Reserve;

    SProvCriteriaInfo();
    SProvCriteriaInfo(const SProvCriteriaInfo& other);
    SProvCriteriaInfo(const MM_SProvCriteriaInfo& wire);
    SProvCriteriaInfo& operator=(const SProvCriteriaInfo& other);
    SProvCriteriaInfo& operator=(const MM_SProvCriteriaInfo& wire);
    ~SProvCriteriaInfo();

    int fillXDRStruct(MM_SProvCriteriaInfo& wire) const;
    void init();
};

// Element type of SProvInfo::ProtocolList.
class SNAPMODEL_API SProvProtocolInfo {
public:
    int32_t Number1 = 0;
    std::string Text;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    SProvReserve Reserve;

    SProvProtocolInfo();
    SProvProtocolInfo(const SProvProtocolInfo& other);
    SProvProtocolInfo(const MM_SProvProtocolInfo& wire);
    SProvProtocolInfo& operator=(const SProvProtocolInfo& other);
    SProvProtocolInfo& operator=(const MM_SProvProtocolInfo& wire);
    ~SProvProtocolInfo();

    int fillXDRStruct(MM_SProvProtocolInfo& wire) const;
    void init();
};

// Element type of SProvInfo::EndPointList.
class SNAPMODEL_API SProvEndPointInfo {
public:
    int32_t Number1 = 0;
    int32_t Number2 = 0;
    int32_t Number3 = 0;
    std::string Text;
    int32_t Number4 = 0;
    int32_t Number5 = 0;
    int32_t Number6 = 0;
    SProvReserve Reserve;

    SProvEndPointInfo();
    SProvEndPointInfo(const SProvEndPointInfo& other);
    SProvEndPointInfo(const MM_SProvEndPointInfo& wire);
    SProvEndPointInfo& operator=(const SProvEndPointInfo& other);
    SProvEndPointInfo& operator=(const MM_SProvEndPointInfo& wire);
    ~SProvEndPointInfo();

    int fillXDRStruct(MM_SProvEndPointInfo& wire) const;
    void init();
};

#endif
