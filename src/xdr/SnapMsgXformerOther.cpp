// Wire forms of the test clone, the mount reservation and the array
// controller.  All three carry their entity's extended fields.

#include "snapmodel/xdr/SnapMsgXformer.h"

#include <cstdint>
#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/entities/KPTestCloneInfo.h"
#include "snapmodel/entities/KPVolMountRsrvInfo.h"
#include "snapmodel/entities/SMArrayControllerInfo.h"
#include "xdr/XdrFill.h"

using snapmodel::wire::deleteString;
using snapmodel::wire::readString;
using snapmodel::xdr::zeroFill;

// A 32-bit unsigned field in a 64-bit slot: zero-extended on the way out,
// the low 32 bits on the way in.
#define XF_SLOT_OUT(F) x.F = static_cast<uint64_t>(e.get##F())
// The mask keeps only the low 32 bits of the wire slot, so a larger value is truncated rather than
// rejected; for example, a slot holding 0x100000005 is set as 5.
#define XF_SLOT_IN(F) e.set##F(static_cast<unsigned int>(x.F & 0xFFFFFFFFu))

// ---------------------------------------------------------------- test clone

int SnapMsgXformer::releaseKPTestCloneDetailsXdr(KPTestCloneDetailsXdr& x) {
    // Frees the three wire strings and the nested status and extended-fields records; plain
    // numeric members need no release.
    deleteString(x.SourceEntityName);
    deleteString(x.TargetEntityName);
    deleteString(x.StatusMsg);
    releaseKPStatusXdr(x.Status);
    releaseKPExtendedFieldsXdr(x.ExtendedFields);
    return 0;
}

// Releasing before zeroFill matters: zeroing first would drop the owned pointers without freeing
// them.
int SnapMsgXformer::resetKPTestCloneDetailsXdr(KPTestCloneDetailsXdr& x) {
    releaseKPTestCloneDetailsXdr(x);
    zeroFill(x);
    return 0;
}

int SnapMsgXformer::wrapper2xdr(const KPTestCloneInfo& e, KPTestCloneDetailsXdr& x) {
    int rc = 0;
    // The reset frees whatever a previous conversion left in x, so a reused structure does not
    // leak.
    resetKPTestCloneDetailsXdr(x);
    // An entity without its implementation goes out as an all-zero structure, and this counts as
    // success.
    if (e.m_pImpl == nullptr) return 0;
    XF_NUM_OUT(UserId);
    XF_NUM_OUT(Id);
    XF_NUM_OUT(OpJobId);
    XF_SLOT_OUT(SourceClientId);
    XF_SLOT_OUT(SourceInstanceId);
    XF_SLOT_OUT(SourceSubClientId);
    XF_SLOT_OUT(TargetClientId);
    XF_SLOT_OUT(TargetInstanceId);
    XF_SLOT_OUT(TargetSubClientId);
    XF_NUM_OUT(ParentJobId);
    XF_NUM_OUT(SrcEntityType);
    XF_NUM_OUT(TgtEntityType);
    XF_SLOT_OUT(CreateTime);
    XF_SLOT_OUT(DeleteTime);
    XF_SLOT_OUT(ModifyTime);
    XF_SLOT_OUT(LastAlertTime);
    XF_SLOT_OUT(OpStatus);
    XF_SLOT_OUT(ReasonCode);
    XF_NUM_OUT(ParentId);
    XF_NUM_OUT(Flags);
    // A failed string copy marks rc but does not stop the conversion, so the remaining fields are
    // still written; the caller must release x either way.
    if (XF_STR_OUT(SourceEntityName) != 0) rc = -1;
    if (XF_STR_OUT(TargetEntityName) != 0) rc = -1;
    if (XF_STR_OUT(StatusMsg) != 0) rc = -1;
    // Each nested writer resets its own member first, so these calls also work on a reused
    // structure.
    if (wrapper2xdr(e.m_pImpl->getStatusObj(), x.Status) != 0) rc = -1;
    if (wrapper2xdr(e.m_pImpl->getExtdFieldsObj(), x.ExtendedFields) != 0) rc = -1;
    return rc;
}

int SnapMsgXformer::xdr2wrapper(const KPTestCloneDetailsXdr& x, KPTestCloneInfo& e) {
    XF_RESET_ENTITY(e);
    XF_NUM_IN(UserId);
    XF_NUM_IN(Id);
    XF_NUM_IN(OpJobId);
    XF_SLOT_IN(SourceClientId);
    XF_SLOT_IN(SourceInstanceId);
    XF_SLOT_IN(SourceSubClientId);
    XF_SLOT_IN(TargetClientId);
    XF_SLOT_IN(TargetInstanceId);
    XF_SLOT_IN(TargetSubClientId);
    XF_NUM_IN(ParentJobId);
    XF_NUM_IN(SrcEntityType);
    XF_NUM_IN(TgtEntityType);
    XF_SLOT_IN(CreateTime);
    XF_SLOT_IN(DeleteTime);
    XF_SLOT_IN(ModifyTime);
    XF_SLOT_IN(LastAlertTime);
    XF_SLOT_IN(OpStatus);
    XF_SLOT_IN(ReasonCode);
    XF_NUM_IN(ParentId);
    XF_NUM_IN(Flags);
    XF_STR_IN(SourceEntityName);
    XF_STR_IN(TargetEntityName);
    XF_STR_IN(StatusMsg);
    // Status and extended fields are decoded into locals and then handed to the setters; the
    // nested results are ignored, so this conversion always returns 0.
    KPStatusDS status;
    xdr2wrapper(x.Status, status);
    e.m_pImpl->setStatusObj(status);
    KPExtendedFieldsDS fields;
    xdr2wrapper(x.ExtendedFields, fields);
    e.m_pImpl->setExtdFieldsObj(fields);
    return 0;
}

// --------------------------------------------------------- mount reservation

int SnapMsgXformer::releaseKPVolMountRsrvXdr(KPVolMountRsrvXdr& x) {
    // Only the extended fields own memory; the two volume ids are plain numbers.
    releaseKPExtendedFieldsXdr(x.ExtendedFields);
    return 0;
}

int SnapMsgXformer::resetKPVolMountRsrvXdr(KPVolMountRsrvXdr& x) {
    releaseKPVolMountRsrvXdr(x);
    zeroFill(x);
    return 0;
}

int SnapMsgXformer::wrapper2xdr(const KPVolMountRsrvInfo& e, KPVolMountRsrvXdr& x) {
    int rc = 0;
    resetKPVolMountRsrvXdr(x);
    x.VolumeId = e.VolumeId;
    x.MountVolumeId = e.MountVolumeId;
    if (wrapper2xdr(e.ExtendedFields, x.ExtendedFields) != 0) rc = -1;
    return rc;
}

int SnapMsgXformer::xdr2wrapper(const KPVolMountRsrvXdr& x, KPVolMountRsrvInfo& e) {
    // MountJobId and ExpiryIntervalTime have no wire members, so this overload leaves them as
    // reset(0) set them.
    e.reset(0);
    e.VolumeId = x.VolumeId;
    e.MountVolumeId = x.MountVolumeId;
    xdr2wrapper(x.ExtendedFields, e.ExtendedFields);
    return 0;
}

int SnapMsgXformer::xdr2wrapper(const KPVolMountRsrvXdr& x, KPVolMountRsrvInfo& e, long mountJobId,
                                unsigned int expiryIntervalTime) {
    // The base conversion runs first because its reset would otherwise wipe the two values that
    // are set after it.
    xdr2wrapper(x, e);
    e.MountJobId = mountJobId;
    e.ExpiryIntervalTime = expiryIntervalTime;
    return 0;
}

// ---------------------------------------------------------- array controller

int SnapMsgXformer::releaseArrayControllerXdr(MM_KPArrayControllerXdr& x) {
    deleteString(x.ClientName);
    releaseKPStatusXdr(x.Status);
    releaseKPExtendedFieldsXdr(x.ExtendedFields);
    return 0;
}

int SnapMsgXformer::resetArrayControllerXdr(MM_KPArrayControllerXdr& x) {
    releaseArrayControllerXdr(x);
    zeroFill(x);
    return 0;
}

// Each owned member is released as it is rewritten (copyString and the two
// record writers release first), so the whole structure is not reset.
int SnapMsgXformer::wrapper2xdr(const SMArrayControllerInfo& e, MM_KPArrayControllerXdr& x) {
    int rc = 0;
    // With no implementation or no record there is nothing to write: x is cleared and the call
    // reports success.
    if (e.m_pImpl == nullptr || e.m_pImpl->m_pDS == nullptr) {
        resetArrayControllerXdr(x);
        return 0;
    }
    // Numeric members are overwritten in place, so they need no earlier release.
    XF_NUM_OUT(ArrayControllerId);
    XF_NUM_OUT(ControlHostId);
    XF_NUM_OUT(ClientId);
    XF_NUM_OUT(AssocId);
    XF_NUM_OUT(AssocType);
    XF_NUM_OUT(Options);
    XF_NUM_OUT(Flags);
    if (XF_STR_OUT(ClientName) != 0) rc = -1;
    // Status and extended fields are read straight from the record that the check above proved
    // present.
    const KPArrayControllerDS& rec = *e.m_pImpl->m_pDS;
    if (wrapper2xdr(rec.Status, x.Status) != 0) rc = -1;
    if (wrapper2xdr(rec.ExtendedFields, x.ExtendedFields) != 0) rc = -1;
    return rc;
}

int SnapMsgXformer::xdr2wrapper(MM_KPArrayControllerXdr& x, SMArrayControllerInfo& e) {
    XF_RESET_ENTITY(e);
    // Creates the record when it is missing, so that the dereference below has something to point
    // at.
    if (e.m_pImpl->m_pDS == nullptr) e.m_pImpl->init(true, 0);
    XF_NUM_IN(ArrayControllerId);
    XF_NUM_IN(ControlHostId);
    XF_NUM_IN(ClientId);
    XF_NUM_IN(AssocId);
    XF_NUM_IN(AssocType);
    XF_NUM_IN(Options);
    XF_NUM_IN(Flags);
    // readString turns a missing client name into the empty text.
    e.setClientName(readString(x.ClientName));
    KPArrayControllerDS& rec = *e.m_pImpl->m_pDS;
    // The results of the nested conversions are not checked, so a bad nested record still yields 0
    // here.
    xdr2wrapper(x.Status, rec.Status);
    xdr2wrapper(x.ExtendedFields, rec.ExtendedFields);
    return 0;
}
