#ifndef SNAPMODEL_SPROV_MMMSGSPROVWRAPPER_H
#define SNAPMODEL_SPROV_MMMSGSPROVWRAPPER_H

// Release functions of the provisioning wire structures.
//
// Each overload frees what the structure owns (texts, element arrays, nested
// blocks) and nothing else: the structure itself belongs to the caller.
// Afterwards every pointer is null and every count 0, so releasing again, or
// filling again, is harmless.  A count that arrives without an array is
// dropped without touching anything.

#include "snapmodel/platform/export.h"
#include "snapmodel/wire/MM_SProv.h"

class SNAPMODEL_API MMMsgSProvWrapper {
public:
    MMMsgSProvWrapper() = delete;

    // Frees a text of a wire structure and sets the pointer to null.
    static void freeString(char*& text);

    // Blocks and records.
    static void freeXDRStruct(MM_SProvReserve& s);
    static void freeXDRStruct(MM_SProvCommonInfo& s);
    static void freeXDRStruct(MM_SProvParamInfo& s);
    static void freeXDRStruct(MM_SProvHostInfo& s);
    static void freeXDRStruct(MM_SProvUserInfo& s);
    static void freeXDRStruct(MM_SProvGroupInfo& s);
    static void freeXDRStruct(MM_SProvClientInfo& s);
    static void freeXDRStruct(MM_SProvCriteriaInfo& s);
    static void freeXDRStruct(MM_SProvProtocolInfo& s);
    static void freeXDRStruct(MM_SProvEndPointInfo& s);
    static void freeXDRStruct(MM_SProvMountLUNInfo& s);
    static void freeXDRStruct(MM_SProvLUNInfo& s);
    static void freeXDRStruct(MM_SProvArrayVolumeInfo& s);
    static void freeXDRStruct(MM_SProvStoragePoolInfo& s);
    static void freeXDRStruct(MM_SProvArrayInfo& s);
    static void freeXDRStruct(MM_SProvArrayFamilyInfo& s);
    static void freeXDRStruct(MM_SProvInfo& s);

    // Messages: the response header's text and the provisioning members.
    static void freeXDRStruct(MMSResponseHdr& s);
    static void freeXDRStruct(MM_SProvManageHostReq& s);
    static void freeXDRStruct(MM_SProvManageHostResp& s);
    static void freeXDRStruct(MM_SProvGetInfoReq& s);
    static void freeXDRStruct(MM_SProvGetInfoResp& s);
    static void freeXDRStruct(MM_SProvUpdateInfoReq& s);
    static void freeXDRStruct(MM_SProvUpdateInfoResp& s);
    static void freeXDRStruct(MM_SProvManageLUNReq& s);
    static void freeXDRStruct(MM_SProvManageLUNResp& s);
    static void freeXDRStruct(QDFNSProvManageLunReq& s);
    static void freeXDRStruct(MM_SProvManageLUNQDFNResp& s);
};

#endif
