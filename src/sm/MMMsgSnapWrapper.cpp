/*
 * Releases the heap texts and lists that hang off the messaging layer's wire structures, with one
 * freeXDRStruct or freeXDRReservedStr overload per structure. Every text goes through freeString,
 * and every list goes through releaseWireList, which hands this wrapper class to the list helper
 * for per-element release. Container structures release their nested lists before their own texts.
 * Only pointed-to memory is released here; the structures themselves and their numeric members are
 * left as they are.
 */
#include "snapmodel/sm/MMMsgSnapWrapper.h"

#include "snapmodel/core/WireMemory.h"
#include "snapmodel/wire/KPEntitiesXdr.h"
#include "snapmodel/wire/KPRecordsXdr.h"
#include "snapmodel/wire/MMSResponseHdr.h"
#include "snapmodel/wire/MM_SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMDFMJobInfo.h"
#include "snapmodel/wire/MM_SMHostEngine.h"
#include "snapmodel/wire/MM_SMInventory.h"
#include "snapmodel/wire/MM_SMRequests.h"
#include "snapmodel/wire/MM_SMVolSnapEntities.h"
#include "snapmodel/wire/MM_SMVolSnapInfo.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

namespace {

// Releases a list of the messaging layer's form { X_len; X_val }, each
// element with its own release.
template <class Count, class T>
void releaseWireList(Count& count, T*& array) {
    // Count and T are deduced from the members passed, so this one call shape serves every list
    // type in the file. Both are passed by reference, so the helper can reach the caller's own
    // members.
    snapmodel::wire::releaseListWith<MMMsgSnapWrapper>(count, array);
}

// The six entity lists that both container forms hold, in their order.
template <class Container>
void releaseEntityLists(Container& s) {
    // Any container passed here must have all six list members under these names, otherwise the
    // template fails to compile; both MM_SMVolSnapInfo forms meet that.
    releaseWireList(s.VolumeList.VolumeList_len, s.VolumeList.VolumeList_val);
    releaseWireList(s.SnapList.SnapList_len, s.SnapList.SnapList_val);
    releaseWireList(s.MetaDataList.MetaDataList_len, s.MetaDataList.MetaDataList_val);
    releaseWireList(s.VolSnapMapList.VolSnapMapList_len, s.VolSnapMapList.VolSnapMapList_val);
    releaseWireList(s.ControlHostList.ControlHostList_len, s.ControlHostList.ControlHostList_val);
    releaseWireList(s.SnapShotEngineList.SnapShotEngineList_len, s.SnapShotEngineList.SnapShotEngineList_val);
}

}  // namespace

void MMMsgSnapWrapper::freeString(char*& text) {
    // Every text release in this file goes through this one function, so changing how wire texts
    // are freed needs a change here only.
    snapmodel::wire::deleteString(text);
}

// ---- SM entity structures ------------------------------------------------

void MMMsgSnapWrapper::freeXDRStruct(MM_SMVolumeInfo& s) {
    // Only the sixteen text members are released; the numeric members keep their values.
    freeString(s.SourcePath);
    freeString(s.MountPath);
    freeString(s.SourceGUID);
    freeString(s.MountGUID);
    freeString(s.SourceDevice);
    freeString(s.MountDevice);
    freeString(s.MountOptions);
    freeString(s.ShadowSetId);
    freeString(s.ShadowCopyId);
    freeString(s.RepBasePath);
    freeString(s.RepRelativePath);
    freeString(s.OriginSourcePath);
    freeString(s.RPMountPath);
    freeString(s.UnmountedPath);
    freeString(s.ErrorString);
    freeString(s.ReserveFieldStr);
}

namespace {
// Both snap forms are released through these same eight texts, so a text member added to either
// form has to be added here to be released.
template <class Snap>
void freeSnapStrings(Snap& s) {
    MMMsgSnapWrapper::freeString(s.SnapSourceDevice);
    MMMsgSnapWrapper::freeString(s.SnapDevice);
    MMMsgSnapWrapper::freeString(s.ShadowCopyId);
    MMMsgSnapWrapper::freeString(s.UniqueIdentifier);
    MMMsgSnapWrapper::freeString(s.SourceIdentifier);
    MMMsgSnapWrapper::freeString(s.TargetIdentifier);
    MMMsgSnapWrapper::freeString(s.ErrorString);
    MMMsgSnapWrapper::freeString(s.ReserveFieldStr);
}

// The nine texts that both pointer forms of a control host share.
template <class Host>
void freeHostStrings(Host& s) {
    // These nine are the texts that readHostMembers and writeHostMembers in the control-host code
    // also handle.
    MMMsgSnapWrapper::freeString(s.SnapVendorName);
    MMMsgSnapWrapper::freeString(s.SMArrayId);
    MMMsgSnapWrapper::freeString(s.SMHostIP);
    MMMsgSnapWrapper::freeString(s.SMHostName);
    MMMsgSnapWrapper::freeString(s.SMHostUserName);
    MMMsgSnapWrapper::freeString(s.SMHostPassword);
    MMMsgSnapWrapper::freeString(s.SMHostDescription);
    MMMsgSnapWrapper::freeString(s.SnapShotEngineName);
    MMMsgSnapWrapper::freeString(s.DeviceGroupName);
}
}  // namespace

// The two snap forms differ in nothing this release touches.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMSnapInfo& s) { freeSnapStrings(s); }

void MMMsgSnapWrapper::freeXDRStruct(MM_SMSnapInfo2& s) { freeSnapStrings(s); }

// Of this structure only MetaData and the reserve text are pointers to release.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMMetaDataInfo& s) {
    freeString(s.MetaData);
    freeString(s.ReserveFieldStr);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMVolSnapMapInfo& s) { freeString(s.ReserveFieldStr); }

// The first pointer form has the nine shared texts plus its reserve text.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMControlHostInfo& s) {
    freeHostStrings(s);
    freeString(s.ReserveFieldStr);
}

// The second form adds AdminConsole and Properties to what the first form releases.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMControlHostInfo2& s) {
    freeHostStrings(s);
    freeString(s.AdminConsole);
    freeString(s.Properties);
    freeString(s.ReserveFieldStr);
}

// In this older form the host texts are fixed character arrays inside the structure, so the
// reserve text is its only pointer to release.
void MMMsgSnapWrapper::freeXDRStruct(REL80_MM_SMControlHostInfo& s) { freeString(s.ReserveFieldStr); }

// The engine's texts are released one by one, and its numeric members are left as they are.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMSnapShotEngineInfo& s) {
    freeString(s.SnapVendorName);
    freeString(s.SnapEngineName);
    freeString(s.SnapEngineDLL);
    freeString(s.Version);
    freeString(s.SnapEngineExePath);
    freeString(s.ReserveFieldStr);
}

// ---- SM container structures ---------------------------------------------

void MMMsgSnapWrapper::freeXDRStruct(MM_SMVolSnapInfo& s) {
    // The six nested entity lists are released element by element before the container's own two
    // texts.
    releaseEntityLists(s);
    freeString(s.ErrorString);
    freeString(s.ReserveFieldStr);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMVolSnapInfo2& s) {
    releaseEntityLists(s);
    // The second container form also holds array information, released through its matching
    // overload after the six lists.
    freeXDRStruct(s.ArrayInfo);
    freeString(s.ErrorString);
    freeString(s.ReserveFieldStr);
}

// ---- core structures -----------------------------------------------------

void MMMsgSnapWrapper::freeXDRStruct(KPEngineXdr& s) {
    freeString(s.VendorName);
    freeString(s.EngineName);
    freeString(s.EngineDLL);
    freeString(s.Version);
    freeString(s.ExePath);
    freeString(s.SCSIVendorName);
    freeString(s.ProductName);
    freeString(s.VPDPages);
    // The extended fields are a structured member, so they go to SnapMsgXformer's own release
    // rather than to freeString.
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_KPArrayControllerXdr& s) {
    freeString(s.ClientName);
    // Status and ExtendedFields are likewise structured members with their own releases in
    // SnapMsgXformer.
    SnapMsgXformer::releaseKPStatusXdr(s.Status);
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}

// ---- array inventory -----------------------------------------------------

void MMMsgSnapWrapper::freeXDRStruct(MM_SMArrayInfo& s) {
    // In the inventory structures the reserve text member is named ReservedFieldStr, not
    // ReserveFieldStr as in the SM entity structures.
    freeString(s.ArrayName);
    freeString(s.LoginName);
    freeString(s.LoginPassword);
    freeString(s.UniqueId);
    freeString(s.SerialNumber);
    freeString(s.ProductOSVersion);
    freeString(s.ProductFirmwareVersion);
    freeString(s.ProductModel);
    freeString(s.AdminConsole);
    freeString(s.Properties);
    freeString(s.GUID);
    freeString(s.ReservedFieldStr);
}

// Storage pools carry five texts to release.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMStoragePoolInfo& s) {
    freeString(s.Name);
    freeString(s.UniqueId);
    freeString(s.Properties);
    freeString(s.GUID);
    freeString(s.ReservedFieldStr);
}

// Array volumes add Path to the pool's set of texts.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMArrayVolumeInfo& s) {
    freeString(s.Name);
    freeString(s.Path);
    freeString(s.UniqueId);
    freeString(s.Properties);
    freeString(s.GUID);
    freeString(s.ReservedFieldStr);
}

// LUNs add Description on top of what array volumes release.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMLUNInfo& s) {
    freeString(s.Name);
    freeString(s.Path);
    freeString(s.Description);
    freeString(s.UniqueId);
    freeString(s.Properties);
    freeString(s.GUID);
    freeString(s.ReservedFieldStr);
}

// The mount-path map has two pointer texts.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMArrayMountPathMap& s) {
    freeString(s.MountPath);
    freeString(s.ReserveFieldStr);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMVolSnapArrayInfo& s) {
    // The five inventory lists each release their elements through the matching overloads above,
    // before the two texts of the structure.
    releaseWireList(s.ArrayList.ArrayList_len, s.ArrayList.ArrayList_val);
    releaseWireList(s.StoragePoolList.StoragePoolList_len, s.StoragePoolList.StoragePoolList_val);
    releaseWireList(s.ArrayVolumeList.ArrayVolumeList_len, s.ArrayVolumeList.ArrayVolumeList_val);
    releaseWireList(s.LUNList.LUNList_len, s.LUNList.LUNList_val);
    releaseWireList(s.MountPathList.MountPathList_len, s.MountPathList.MountPathList_val);
    freeString(s.ErrorString);
    freeString(s.ReserveFieldStr);
}

// ---- small auxiliary structures ------------------------------------------

void MMMsgSnapWrapper::freeXDRStruct(MM_SMDFMJobInfo& s) {
    // The job information has two texts to release.
    freeString(s.FailureReason);
    freeString(s.ReserveFieldStr);
}

// The single Value text is the only member released.
void MMMsgSnapWrapper::freeXDRStruct(MMString& s) { freeString(s.Value); }

// ---- requests and responses ----------------------------------------------

void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMVolSnapOpReq& s) { freeString(s.ReservedStr); }
// Each overload in this group releases only its ReservedStr text.
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMVolSnapOpResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMVolSnapOpQDFNResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(QDFNVolSnapOperationParams& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMGetVolSnapListReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMGetVolSnapListResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMUpdateVolSnapReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMUpdateVolSnapResp& s) { freeString(s.ReservedStr); }

void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMUpdateDFMJobInfoReq& s) {
    // This request is the only one in the group that also carries a list, so its job entries are
    // released before its reserved text.
    releaseWireList(s.DFMJobList.DFMJobList_len, s.DFMJobList.DFMJobList_val);
    freeString(s.ReservedStr);
}

void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMUpdateDFMJobInfoResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMGetControlHostInfoReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMGetControlHostInfoResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMGetSnapToSnapReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMGetSnapToSnapResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMVolSnapOpReq2& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMVolSnapOpResp2& s) { freeString(s.ReservedStr); }

// Of the response header only ErrorString is released.
void MMMsgSnapWrapper::freeMMSResponseHdr(MMSResponseHdr& s) { freeString(s.ErrorString); }
