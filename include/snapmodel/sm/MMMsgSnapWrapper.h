#ifndef SNAPMODEL_SM_MMMSGSNAPWRAPPER_H
#define SNAPMODEL_SM_MMMSGSNAPWRAPPER_H

// Release functions of the SM and core wire structures.
//
// A release frees every string, element and element array that a structure
// owns (array delete, the counterpart of the library's writers), nulls each
// freed pointer and zeroes each emptied count; numbers and fixed character
// arrays stay as they are.  A zero-filled or already released structure is
// released without effect, so a release may be repeated and a fill may follow.
// A count that a peer sent without its array is set to 0 and nothing else is
// touched.

#include "snapmodel/platform/export.h"

struct MMSResponseHdr;
struct MMString;
struct KPEngineXdr;
struct MM_KPArrayControllerXdr;
struct MM_SMVolumeInfo;
struct MM_SMSnapInfo;
struct MM_SMSnapInfo2;
struct MM_SMMetaDataInfo;
struct MM_SMVolSnapMapInfo;
struct MM_SMControlHostInfo;
struct MM_SMControlHostInfo2;
struct REL80_MM_SMControlHostInfo;
struct MM_SMSnapShotEngineInfo;
struct MM_SMVolSnapInfo;
struct MM_SMVolSnapInfo2;
struct MM_SMArrayInfo;
struct MM_SMStoragePoolInfo;
struct MM_SMArrayVolumeInfo;
struct MM_SMLUNInfo;
struct MM_SMArrayMountPathMap;
struct MM_SMVolSnapArrayInfo;
struct MM_SMDFMJobInfo;
struct MM_SMVolSnapOpReq;
struct MM_SMVolSnapOpResp;
struct MM_SMVolSnapOpQDFNResp;
struct QDFNVolSnapOperationParams;
struct MM_SMGetVolSnapListReq;
struct MM_SMGetVolSnapListResp;
struct MM_SMUpdateVolSnapReq;
struct MM_SMUpdateVolSnapResp;
struct MM_SMUpdateDFMJobInfoReq;
struct MM_SMUpdateDFMJobInfoResp;
struct MM_SMGetControlHostInfoReq;
struct MM_SMGetControlHostInfoResp;
struct MM_SMGetSnapToSnapReq;
struct MM_SMGetSnapToSnapResp;
struct MM_SMVolSnapOpReq2;
struct MM_SMVolSnapOpResp2;
struct KPSnapOpStatXdr;
struct KPSnapOpStatVolXdr;
struct MM_SMDataSetMember;
struct MM_SMDataSetNodeInfo;
struct MM_SMDataSetDetailsInfo;
struct MM_SMDFMReportInfo;
struct MM_SMDataSetMemberInfo;
struct MM_SMDataSetOpInfo;
struct MM_SMDataSetMemberOpInfo;
struct MM_SMRelationOpInfo;
struct MM_SMDataSetAndMemberPruneInfo;
struct MM_SMAddDataSetMemberReq;
struct MM_SMAddDataSetMemberResp;
struct MM_SMMapSnapDataSetMemberReq;
struct MM_SMMapSnapDataSetMemberResp;
struct MM_SMReplicaEntityInfo;
struct MM_SMReplicaGroupInfo;
struct MM_SMArrayReplicaInfo;
struct MM_SMActiveSnapInfo;
struct MM_SMActiveSnapInfoMsg;
struct MM_SMAppAwareSnapInfo;
struct MM_SMAppReplConfigInfo;
struct QDFNSMExecutePrePostCmdReq;
struct MM_SMSnapShotInfo;
struct MM_SMSnapToSnapInfo;
struct MM_SMGetAppReplConfigReq;
struct MM_SMGetAppReplConfigResp;
struct MM_SMAddAppReplConfigReq;
struct MM_SMAddAppReplConfigResp;
struct MM_SMIsReplEnabledReq;
struct MM_SMIsReplEnabledResp;
struct MM_SMProcessDetachVMDiskReq;
struct MM_SMProcessDetachVMDiskResp;

class SNAPMODEL_API MMMsgSnapWrapper {
public:
    MMMsgSnapWrapper() = delete;

    static void freeString(char*& text);

    // SM entity structures.
    static void freeXDRStruct(MM_SMVolumeInfo& s);
    static void freeXDRStruct(MM_SMSnapInfo& s);
    static void freeXDRStruct(MM_SMSnapInfo2& s);
    static void freeXDRStruct(MM_SMMetaDataInfo& s);
    static void freeXDRStruct(MM_SMVolSnapMapInfo& s);
    static void freeXDRStruct(MM_SMControlHostInfo& s);
    static void freeXDRStruct(MM_SMControlHostInfo2& s);
    static void freeXDRStruct(REL80_MM_SMControlHostInfo& s);
    static void freeXDRStruct(MM_SMSnapShotEngineInfo& s);

    // SM container structures.
    static void freeXDRStruct(MM_SMVolSnapInfo& s);
    static void freeXDRStruct(MM_SMVolSnapInfo2& s);

    // Core structures filled by the converter.
    static void freeXDRStruct(KPEngineXdr& s);
    static void freeXDRStruct(MM_KPArrayControllerXdr& s);

    // Array inventory (embedded in the second container form).
    static void freeXDRStruct(MM_SMArrayInfo& s);
    static void freeXDRStruct(MM_SMStoragePoolInfo& s);
    static void freeXDRStruct(MM_SMArrayVolumeInfo& s);
    static void freeXDRStruct(MM_SMLUNInfo& s);
    static void freeXDRStruct(MM_SMArrayMountPathMap& s);
    static void freeXDRStruct(MM_SMVolSnapArrayInfo& s);

    // Small auxiliary structures.
    static void freeXDRStruct(MM_SMDFMJobInfo& s);
    static void freeXDRStruct(MMString& s);

    // The reserved string of the SM requests and responses.
    static void freeXDRReservedStr(MM_SMVolSnapOpReq& s);
    static void freeXDRReservedStr(MM_SMVolSnapOpResp& s);
    static void freeXDRReservedStr(MM_SMVolSnapOpQDFNResp& s);
    static void freeXDRReservedStr(QDFNVolSnapOperationParams& s);
    static void freeXDRReservedStr(MM_SMGetVolSnapListReq& s);
    static void freeXDRReservedStr(MM_SMGetVolSnapListResp& s);
    static void freeXDRReservedStr(MM_SMUpdateVolSnapReq& s);
    static void freeXDRReservedStr(MM_SMUpdateVolSnapResp& s);
    // Also releases the request's list of DFM jobs.
    static void freeXDRReservedStr(MM_SMUpdateDFMJobInfoReq& s);
    static void freeXDRReservedStr(MM_SMUpdateDFMJobInfoResp& s);
    static void freeXDRReservedStr(MM_SMGetControlHostInfoReq& s);
    static void freeXDRReservedStr(MM_SMGetControlHostInfoResp& s);
    static void freeXDRReservedStr(MM_SMGetSnapToSnapReq& s);
    static void freeXDRReservedStr(MM_SMGetSnapToSnapResp& s);
    static void freeXDRReservedStr(MM_SMVolSnapOpReq2& s);
    static void freeXDRReservedStr(MM_SMVolSnapOpResp2& s);

    static void freeMMSResponseHdr(MMSResponseHdr& s);

    // ---- operation statistics ----
    // The record's extended fields, then every volume element and the array.
    static void freeXDRStruct(KPSnapOpStatXdr& s);
    // The element's extended fields.
    static void freeXDRStruct(KPSnapOpStatVolXdr& s);
    // ---- end operation statistics ----

    // ---- datasets, DFM reports, member info and operations ----
    // Nodes and details free their strings, then their list; the report and
    // the prune request free their lists first.
    static void freeXDRStruct(MM_SMDataSetMember& s);
    static void freeXDRStruct(MM_SMDataSetNodeInfo& s);
    static void freeXDRStruct(MM_SMDataSetDetailsInfo& s);
    static void freeXDRStruct(MM_SMDFMReportInfo& s);
    static void freeXDRStruct(MM_SMDataSetMemberInfo& s);
    static void freeXDRStruct(MM_SMDataSetOpInfo& s);
    static void freeXDRStruct(MM_SMDataSetMemberOpInfo& s);
    static void freeXDRStruct(MM_SMRelationOpInfo& s);
    static void freeXDRStruct(MM_SMDataSetAndMemberPruneInfo& s);
    static void freeXDRReservedStr(MM_SMAddDataSetMemberReq& s);
    static void freeXDRReservedStr(MM_SMAddDataSetMemberResp& s);
    static void freeXDRReservedStr(MM_SMMapSnapDataSetMemberReq& s);
    static void freeXDRReservedStr(MM_SMMapSnapDataSetMemberResp& s);
    // ---- end datasets ----

    // ---- replicas, active and app-aware snapshots, pre/post commands, small records ----
    static void freeXDRStruct(MM_SMReplicaEntityInfo& s);
    static void freeXDRStruct(MM_SMReplicaGroupInfo& s);
    static void freeXDRStruct(MM_SMArrayReplicaInfo& s);
    static void freeXDRStruct(MM_SMActiveSnapInfo& s);
    static void freeXDRStruct(MM_SMActiveSnapInfoMsg& s);
    static void freeXDRStruct(MM_SMAppAwareSnapInfo& s);
    static void freeXDRStruct(MM_SMAppReplConfigInfo& s);
    static void freeXDRStruct(QDFNSMExecutePrePostCmdReq& s);
    static void freeXDRStruct(MM_SMSnapShotInfo& s);  // the two heap texts; the arrays stay
    static void freeXDRStruct(MM_SMSnapToSnapInfo& s);
    // Frees a number array of a wire structure and nulls the pointer.
    static void freeIntArray(int*& array);
    static void freeXDRReservedStr(MM_SMGetAppReplConfigReq& s);
    static void freeXDRReservedStr(MM_SMGetAppReplConfigResp& s);
    static void freeXDRReservedStr(MM_SMAddAppReplConfigReq& s);
    static void freeXDRReservedStr(MM_SMAddAppReplConfigResp& s);
    static void freeXDRReservedStr(MM_SMIsReplEnabledReq& s);
    static void freeXDRReservedStr(MM_SMIsReplEnabledResp& s);
    static void freeXDRReservedStr(MM_SMProcessDetachVMDiskReq& s);
    static void freeXDRReservedStr(MM_SMProcessDetachVMDiskResp& s);
    // Only the reserved string; the four command texts stay allocated.
    static void freeXDRReservedStr(QDFNSMExecutePrePostCmdReq& s);
    // ---- end replicas ----
};

#endif
