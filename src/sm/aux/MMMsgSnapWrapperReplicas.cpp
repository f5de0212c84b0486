// Release functions of the replication, active-snapshot, application,
// pre/post-command and small snapshot records' wire structures.

#include "sm/aux/AuxWire.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/sm/MMMsgSnapWrapper.h"
#include "snapmodel/wire/MM_SMReplica.h"
#include "snapmodel/wire/MM_SMSnapRecords.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

using snapmodel::auxwire::releaseWireList;

// ---- replication ------------------------------------------------------------

void MMMsgSnapWrapper::freeXDRStruct(MM_SMReplicaEntityInfo& s) {
    // Each string the entity record owns is released with freeString, and its extended fields go
    // to SnapMsgXformer::releaseKPExtendedFieldsXdr; the numeric members are left as they are.
    freeString(s.EntityId);
    freeString(s.EntityName);
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}

// Releases the group record like the entity record, with one more string, ErrorString.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMReplicaGroupInfo& s) {
    freeString(s.GroupId);
    freeString(s.GroupName);
    freeString(s.ErrorString);
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}

// Both element lists are released with their own counts through releaseWireList before the
// record's own string and extended fields, so each count must still describe its array when this
// runs.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMArrayReplicaInfo& s) {
    releaseWireList(s.ReplicaGroupList.ReplicaGroupList_len, s.ReplicaGroupList.ReplicaGroupList_val);
    releaseWireList(s.ReplicaEntityList.ReplicaEntityList_len, s.ReplicaEntityList.ReplicaEntityList_val);
    freeString(s.ErrorString);
    SnapMsgXformer::releaseKPExtendedFieldsXdr(s.ExtendedFields);
}

// ---- active snapshots -------------------------------------------------------

void MMMsgSnapWrapper::freeXDRStruct(MM_SMActiveSnapInfo& s) {
    // Only the five strings are released here; SMSnapId, nStatus, nFlags and the two numeric
    // reserve fields need no release.
    freeString(s.sArrayName);
    freeString(s.sSourceDevice);
    freeString(s.sTargetDevice);
    freeString(s.sReserveField1);
    freeString(s.sReserveField2);
}

// The list of active-snapshot records is released with its count through releaseWireList; eOpType,
// jobId and the other numbers are left untouched.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMActiveSnapInfoMsg& s) {
    releaseWireList(s.activeSnapInfoList.activeSnapInfoList_len, s.activeSnapInfoList.activeSnapInfoList_val);
    freeString(s.sErrString);
    freeString(s.sReserveField1);
    freeString(s.sReserveField2);
}

// ---- application records ----------------------------------------------------

void MMMsgSnapWrapper::freeIntArray(int*& array) { snapmodel::wire::deleteArray(array); }

// The text and the int array are the two parts this record owns; its three numeric values are left
// as they are.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMAppAwareSnapInfo& s) {
    freeString(s.AppAwareText);
    freeIntArray(s.AppAwareIntList.AppAwareIntList_val);
    // The count is set to 0 after the array goes so that it no longer claims elements; with a
    // count of 3 left behind, a later reader or a second release would walk three ints of released
    // memory.
    s.AppAwareIntList.AppAwareIntList_len = 0;
}

// ReserveFieldStr here may hold the "|::|"-packed SID text that SMAppReplConfigInfo::fillXDRStruct
// wrote, and is released like any other string.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMAppReplConfigInfo& s) {
    freeString(s.ExtRelationName);
    freeString(s.DataSetName);
    freeString(s.ReserveFieldStr);
    freeString(s.AppReplExtraText);
}

// Each of these eight overloads releases only the ReservedStr of its request or response struct
// and leaves every other member alone.
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMGetAppReplConfigReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMGetAppReplConfigResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMAddAppReplConfigReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMAddAppReplConfigResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMIsReplEnabledReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMIsReplEnabledResp& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMProcessDetachVMDiskReq& s) { freeString(s.ReservedStr); }
void MMMsgSnapWrapper::freeXDRReservedStr(MM_SMProcessDetachVMDiskResp& s) { freeString(s.ReservedStr); }

// ---- pre/post command request -----------------------------------------------

void MMMsgSnapWrapper::freeXDRStruct(QDFNSMExecutePrePostCmdReq& s) {
    freeString(s.PrePostText1);
    freeString(s.PrePostText2);
    freeString(s.PrePostText3);
    freeString(s.PrePostText4);
    freeString(s.ReserveFieldStr);
}

// Unlike freeXDRStruct for the same type, this releases ReserveFieldStr alone and keeps the four
// PrePostText strings.
void MMMsgSnapWrapper::freeXDRReservedStr(QDFNSMExecutePrePostCmdReq& s) { freeString(s.ReserveFieldStr); }

// ---- snapshot records -------------------------------------------------------

void MMMsgSnapWrapper::freeXDRStruct(MM_SMSnapShotInfo& s) {
    // Only Text11 and Text13 are released; no other member of the snapshot record is touched here.
    freeString(s.Text11);
    freeString(s.Text13);
}

// The snapshot-to-snapshot record has three strings to release, Text1 to Text3.
void MMMsgSnapWrapper::freeXDRStruct(MM_SMSnapToSnapInfo& s) {
    freeString(s.Text1);
    freeString(s.Text2);
    freeString(s.Text3);
}
