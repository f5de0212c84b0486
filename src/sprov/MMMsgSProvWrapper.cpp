/*
 * Releases the heap memory that XDR wire structs own, so that a received or filled struct can be
 * discarded without leaking. Strings are freed and nulled, nested blocks are freed through the
 * overload for their type, and element arrays are released element by element through freeList.
 * Message overloads free a response header first, then the body blocks that request and response
 * share, using the two templates below. A record that contains a list reaches down through every
 * level of nested list, because each element is handed back to these overloads.
 */
#include "snapmodel/sprov/MMMsgSProvWrapper.h"

#include "snapmodel/core/WireMemory.h"

namespace {

// Releases every element of a received or filled list, then the array.
template <class T>
void freeList(uint32_t& count, T*& array) {
    // Each element goes to the freeXDRStruct overload for its own type, so elements that hold
    // lists of their own have those released first; count and array are passed by reference to the
    // release helper.
    snapmodel::wire::releaseList(count, array, [](T& e) { MMMsgSProvWrapper::freeXDRStruct(e); });
}

// The body and reserve block shared by the get-info, update-info and
// LUN-management messages.
template <class M>
void freeInfoMessage(M& m) {
    // Only Reserve and Info are released here; the response overloads free their Hdr before
    // calling this, and the request overloads call it alone.
    MMMsgSProvWrapper::freeXDRStruct(m.Reserve);
    MMMsgSProvWrapper::freeXDRStruct(m.Info);
}

// Frees the common, host and reserve blocks that the manage-host request and response both carry.
template <class M>
void freeHostMessage(M& m) {
    MMMsgSProvWrapper::freeXDRStruct(m.Common);
    MMMsgSProvWrapper::freeXDRStruct(m.Host);
    MMMsgSProvWrapper::freeXDRStruct(m.Reserve);
}

}  // namespace

// deleteString leaves a null pointer alone and nulls the one it frees.
void MMMsgSProvWrapper::freeString(char*& text) { snapmodel::wire::deleteString(text); }

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvReserve& s) { freeString(s.ReserveFieldStr); }

// The common block owns one text plus the text of its reserve block.
void MMMsgSProvWrapper::freeXDRStruct(MM_SProvCommonInfo& s) {
    freeString(s.Text);
    freeXDRStruct(s.Reserve);
}

// The parameter block owns no text directly; its strings live in the nested common and reserve
// blocks.
void MMMsgSProvWrapper::freeXDRStruct(MM_SProvParamInfo& s) {
    freeXDRStruct(s.Common);
    freeXDRStruct(s.Reserve);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvHostInfo& s) {
    freeString(s.ErrorString);
    freeXDRStruct(s.Reserve);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvUserInfo& s) {
    freeString(s.Text);
    freeXDRStruct(s.Reserve);
}

// A group frees its text and reserve, then both user lists, each element through the user
// overload.
void MMMsgSProvWrapper::freeXDRStruct(MM_SProvGroupInfo& s) {
    freeString(s.Text);
    freeXDRStruct(s.Reserve);
    freeList(s.FirstUserListCount, s.FirstUserList);
    freeList(s.SecondUserListCount, s.SecondUserList);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvClientInfo& s) {
    freeString(s.Text);
    freeXDRStruct(s.Reserve);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvCriteriaInfo& s) {
    freeString(s.Text);
    freeXDRStruct(s.Reserve);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvProtocolInfo& s) {
    freeString(s.Text);
    freeXDRStruct(s.Reserve);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvEndPointInfo& s) {
    freeString(s.Text);
    freeXDRStruct(s.Reserve);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvMountLUNInfo& s) {
    freeString(s.Text);
    freeString(s.ErrorString);
    freeXDRStruct(s.Reserve);
}

// The mount block is embedded, so its own text and error text are released through its overload
// before the reserve.
void MMMsgSProvWrapper::freeXDRStruct(MM_SProvLUNInfo& s) {
    freeString(s.ErrorString);
    freeXDRStruct(s.MountLUN);
    freeXDRStruct(s.Reserve);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvArrayVolumeInfo& s) {
    freeString(s.ErrorString);
    freeXDRStruct(s.Reserve);
    freeList(s.LUNListCount, s.LUNList);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvStoragePoolInfo& s) {
    freeString(s.ErrorString);
    freeXDRStruct(s.Reserve);
    freeList(s.ArrayVolumeListCount, s.ArrayVolumeList);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvArrayInfo& s) {
    freeString(s.ErrorString);
    freeXDRStruct(s.Reserve);
    freeList(s.StoragePoolListCount, s.StoragePoolList);
}

// Frees the family's three texts and its reserve, then its array list, whose elements release
// their own nested lists through their overloads.
void MMMsgSProvWrapper::freeXDRStruct(MM_SProvArrayFamilyInfo& s) {
    freeString(s.Text1);
    freeString(s.Text2);
    freeString(s.ErrorString);
    freeXDRStruct(s.Reserve);
    freeList(s.ArrayListCount, s.ArrayList);
}

// The top-level info block releases eight lists, its error text, its reserve and the nested
// parameter block.
void MMMsgSProvWrapper::freeXDRStruct(MM_SProvInfo& s) {
    freeList(s.GroupListCount, s.GroupList);
    freeList(s.ClientListCount, s.ClientList);
    freeList(s.HostListCount, s.HostList);
    freeList(s.CriteriaListCount, s.CriteriaList);
    freeList(s.ProtocolListCount, s.ProtocolList);
    freeList(s.EndPointListCount, s.EndPointList);
    freeList(s.ArrayFamilyListCount, s.ArrayFamilyList);
    freeList(s.LUNListCount, s.LUNList);
    freeString(s.ErrorString);
    freeXDRStruct(s.Reserve);
    freeXDRStruct(s.Param);
}

// The response header's only freed member is its error text.
void MMMsgSProvWrapper::freeXDRStruct(MMSResponseHdr& s) { freeString(s.ErrorString); }

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvManageHostReq& s) { freeHostMessage(s); }

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvManageHostResp& s) {
    freeXDRStruct(s.Hdr);
    freeHostMessage(s);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvGetInfoReq& s) { freeInfoMessage(s); }

// A response is released header first, then the same body a request carries.
void MMMsgSProvWrapper::freeXDRStruct(MM_SProvGetInfoResp& s) {
    freeXDRStruct(s.Hdr);
    freeInfoMessage(s);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvUpdateInfoReq& s) { freeInfoMessage(s); }

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvUpdateInfoResp& s) {
    freeXDRStruct(s.Hdr);
    freeInfoMessage(s);
}

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvManageLUNReq& s) { freeInfoMessage(s); }

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvManageLUNResp& s) {
    freeXDRStruct(s.Hdr);
    freeInfoMessage(s);
}

void MMMsgSProvWrapper::freeXDRStruct(QDFNSProvManageLunReq& s) { freeInfoMessage(s); }

void MMMsgSProvWrapper::freeXDRStruct(MM_SProvManageLUNQDFNResp& s) { freeInfoMessage(s); }
