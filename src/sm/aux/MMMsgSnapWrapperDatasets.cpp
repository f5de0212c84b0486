// Release functions of the dataset family's wire structures.

#include "snapmodel/sm/MMMsgSnapWrapper.h"

#include "sm/aux/AuxWire.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/wire/KPRecordsXdr.h"
#include "snapmodel/wire/MM_SMControlHostInfo.h"
#include "snapmodel/wire/MM_SMDataset.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

using snapmodel::auxwire::releaseWireList;

// Each overload here releases the strings and nested wire lists that a structure owns. None of
// them zeroes the structure; releaseAndZero does that after calling the matching overload.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMDataSetMember& s) {
    freeString(s.DataSetMemberId);
    freeString(s.DataSetMemberName);
    freeString(s.DataSetMemberType);
    freeString(s.SrcDataSetMemberId);
    freeString(s.SrcDataSetMemberName);
    freeString(s.FileServerName);
    freeString(s.VolumeName);
    freeString(s.vFilerUnitId);
    freeString(s.vFilerUnitName);
    freeString(s.ReserveFieldStr);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMDataSetNodeInfo& s) {
    freeString(s.Relation);
    freeString(s.ProvisioningPolicyName);
    freeString(s.ReourcePoolName);
    freeString(s.vFilerUnitId);
    freeString(s.vFilerUnitName);
    freeString(s.StorageServiceNodeId);
    freeString(s.ReserveFieldStr);
    // releaseWireList releases each member element through the MM_SMDataSetMember overload above.
    releaseWireList(s.DataSetMemberList.DataSetMemberList_len, s.DataSetMemberList.DataSetMemberList_val);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMDataSetDetailsInfo& s) {
    freeString(s.DataSetId);
    freeString(s.DataSetName);
    freeString(s.DataSetDescription);
    freeString(s.StorageServiceId);
    freeString(s.StorageServiceName);
    freeString(s.StorageServiceDescription);
    freeString(s.ProtectionPolicy);
    freeString(s.DataConformanceStatus);
    freeString(s.ReserveFieldStr);
    // Releasing a details record descends through its node list and then into each node's member
    // list.
    releaseWireList(s.DataSetNodeList.DataSetNodeList_len, s.DataSetNodeList.DataSetNodeList_val);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMDFMReportInfo& s) {
    // The three lists are released first, then the strings. Releasing the details list reaches the
    // nodes and their members through the overloads above.
    releaseWireList(s.DataSetDetailsList.DataSetDetailsList_len, s.DataSetDetailsList.DataSetDetailsList_val);
    releaseWireList(s.ReportStringList1.ReportStringList1_len, s.ReportStringList1.ReportStringList1_val);
    releaseWireList(s.ReportStringList2.ReportStringList2_len, s.ReportStringList2.ReportStringList2_val);
    freeString(s.DFMServerName);
    freeString(s.ReportString1);
    freeString(s.ReportString2);
    freeString(s.ReportString3);
    freeString(s.ReserveFieldStr);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMDataSetMemberInfo& s) {
    freeString(s.MemberInfoText1);
    freeString(s.MemberInfoText2);
    freeString(s.MemberInfoText3);
    freeString(s.MemberInfoReserveStr);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMDataSetOpInfo& s) {
    freeString(s.ExtDataSetId);
    freeString(s.ExtDataSetName);
    freeString(s.ErrorString);
    // The extended fields are released by SnapMsgXformer, not by freeString.
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMDataSetMemberOpInfo& s) {
    freeString(s.ExtDataSetMemberId);
    freeString(s.ExtDataSetMemberName);
    freeString(s.ErrorString);
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}

void MMMsgSnapWrapper::freeXDRStruct(MM_SMRelationOpInfo& s) {
    freeString(s.ExtRelationId);
    freeString(s.ExtRelationName);
    freeString(s.ErrorString);
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}

// Four element lists are released one element at a time, then the error text and the extended
// fields.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMDataSetAndMemberPruneInfo& s) {
    releaseWireList(s.DataSetList.DataSetList_len, s.DataSetList.DataSetList_val);
    releaseWireList(s.DataSetMemberList.DataSetMemberList_len, s.DataSetMemberList.DataSetMemberList_val);
    releaseWireList(s.StorageServiceList.StorageServiceList_len, s.StorageServiceList.StorageServiceList_val);
    releaseWireList(s.ControlHostList.ControlHostList_len, s.ControlHostList.ControlHostList_val);
    freeString(s.ErrorString);
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}

// These request and response types release only their ReservedStr here.
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMAddDataSetMemberReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMAddDataSetMemberResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMMapSnapDataSetMemberReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMMapSnapDataSetMemberResp& s) { freeString(s.ReservedStr); }
