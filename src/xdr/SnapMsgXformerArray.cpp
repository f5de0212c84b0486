// Wire forms of the array entity (its own form and the older control-host
// form), of the snapshot engine, and of the core request container.

#include "snapmodel/xdr/SnapMsgXformer.h"

#include <cstdint>
#include <string>

#include "snapmodel/core/KPExtendedFieldsDS.h"
#include "snapmodel/core/KPStatusDS.h"
#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/volsnap/KPVolSnapInfo.h"
#include "xdr/XdrFill.h"

using snapmodel::wire::deleteString;
using snapmodel::xdr::zeroFill;

// The array readers take an empty text as absent: the field keeps the empty
// value its reset gave it.
#define XF_STR_IN_SET(F, slot)                                   \
    do {                                                         \
        if ((slot) != nullptr && (slot)[0] != '\0') e.set##F(std::string(slot)); \
    } while (0)

namespace {
// The low 32 bits of a 64-bit flag word, as the signed 32-bit slot carries
// them.
int32_t low32(uint64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v & 0xFFFFFFFFu)); }

// A signed 32-bit slot widened to a 64-bit flag word: a set bit 31 sets the
// upper half.  Done in unsigned arithmetic after the sign extension.
unsigned long signExtended(int32_t v) {
    // Going through int64_t makes the sign extension explicit. With a 64-bit unsigned long,
    // -2147483648 (bit 31 set) becomes 0xFFFFFFFF80000000, while 0x7FFFFFFF stays as it is. So
    // after low32, the upper half comes back all ones if bit 31 was set, and all zeros otherwise.
    return static_cast<unsigned long>(static_cast<int64_t>(v));
}
}  // namespace

// ------------------------------------------------------- array, its own form

int SnapMsgXformer::releaseKPArrayXdr(KPArrayXdr& x) {
    // Frees the nine texts, then the nested status and extended fields. It returns 0 whatever
    // happens.
    deleteString(x.VendorName);
    deleteString(x.ArrayId);
    deleteString(x.HostIP);
    deleteString(x.HostName);
    deleteString(x.UserName);
    deleteString(x.Password);
    deleteString(x.Description);
    deleteString(x.EngineName);
    deleteString(x.DeviceGroupName);
    releaseKPStatusXdr(x.Status);
    releaseKPExtendedFieldsXdr(x.ExtendedFields);
    return 0;
}

// Releases first, then zeroes every byte, so a reused structure starts with no texts and zero
// numbers. Every wrapper2xdr calls this first, so x must be either zeroed or filled by an earlier
// conversion before it is passed in.
int SnapMsgXformer::resetKPArrayXdr(KPArrayXdr& x) {
    releaseKPArrayXdr(x);
    zeroFill(x);
    return 0;
}

// Copies the array entity into its own wire form. A failed text copy sets rc to -1, but the
// remaining fields are still copied. A facade with no logic object gives an all-zero structure and
// returns 0.
int SnapMsgXformer::wrapper2xdr(const KPArrayInfo& e, KPArrayXdr& x) {
    int rc = 0;
    resetKPArrayXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    XF_NUM_OUT(MsgVer);
    XF_NUM_OUT(ArrayNum);
    XF_NUM_OUT(EngineId);
    XF_NUM_OUT(HostPortNumber);
    XF_NUM_OUT(HostFlags);
    XF_NUM_OUT(HostStatus);
    XF_NUM_OUT(HostOption);
    XF_NUM_OUT(SourceId);
    if (XF_STR_OUT(VendorName) != 0) rc = -1;
    if (XF_STR_OUT(ArrayId) != 0) rc = -1;
    if (XF_STR_OUT(HostIP) != 0) rc = -1;
    if (XF_STR_OUT(HostName) != 0) rc = -1;
    if (XF_STR_OUT(UserName) != 0) rc = -1;
    if (XF_STR_OUT(Password) != 0) rc = -1;
    if (XF_STR_OUT(Description) != 0) rc = -1;
    if (XF_STR_OUT(EngineName) != 0) rc = -1;
    if (XF_STR_OUT(DeviceGroupName) != 0) rc = -1;
    XF_NUM_OUT(CreateTime);
    XF_NUM_OUT(ModifyTime);
    XF_NUM_OUT(ClientId);
    XF_NUM_OUT(SoftState);
    XF_NUM_OUT(IsEnabled);
    XF_NUM_OUT(IsActive);
    XF_NUM_OUT(BrokenCode);
    XF_NUM_OUT(ReasonCode);
    XF_NUM_OUT(Flags);
    XF_NUM_OUT(GroupingId);
    // A failure in the nested status or extended-field conversion also makes the result -1.
    if (wrapper2xdr(e.m_pImpl->getStatusObj(), x.Status) != 0) rc = -1;
    // The extended fields carry values that have no member of their own;
    // losing them must not pass as success.
    if (wrapper2xdr(e.m_pImpl->getExtdFieldsObj(), x.ExtendedFields) != 0) rc = -1;
    return rc;
}

// Reads the wire form back. The entity is reset, numbers are copied, and texts are set only when
// non-null and non-empty. Status and extended fields are converted into locals and handed to the
// logic object. Always returns 0; the results of the nested conversions are not checked.
int SnapMsgXformer::xdr2wrapper(const KPArrayXdr& x, KPArrayInfo& e) {
    XF_RESET_ENTITY(e);
    XF_NUM_IN(MsgVer);
    XF_NUM_IN(ArrayNum);
    XF_NUM_IN(EngineId);
    XF_NUM_IN(HostPortNumber);
    XF_NUM_IN(HostFlags);
    XF_NUM_IN(HostStatus);
    XF_NUM_IN(HostOption);
    XF_NUM_IN(SourceId);
    XF_STR_IN_SET(VendorName, x.VendorName);
    XF_STR_IN_SET(ArrayId, x.ArrayId);
    XF_STR_IN_SET(HostIP, x.HostIP);
    XF_STR_IN_SET(HostName, x.HostName);
    XF_STR_IN_SET(UserName, x.UserName);
    XF_STR_IN_SET(Password, x.Password);
    XF_STR_IN_SET(Description, x.Description);
    XF_STR_IN_SET(EngineName, x.EngineName);
    XF_STR_IN_SET(DeviceGroupName, x.DeviceGroupName);
    XF_NUM_IN(CreateTime);
    XF_NUM_IN(ModifyTime);
    XF_NUM_IN(ClientId);
    XF_NUM_IN(SoftState);
    XF_NUM_IN(IsEnabled);
    XF_NUM_IN(IsActive);
    XF_NUM_IN(BrokenCode);
    XF_NUM_IN(ReasonCode);
    XF_NUM_IN(Flags);
    XF_NUM_IN(GroupingId);
    KPStatusDS status;
    xdr2wrapper(x.Status, status);
    e.m_pImpl->setStatusObj(status);
    KPExtendedFieldsDS fields;
    xdr2wrapper(x.ExtendedFields, fields);
    e.m_pImpl->setExtdFieldsObj(fields);
    return 0;
}

// ------------------------------------------------ array, control-host form

int SnapMsgXformer::releaseKPArrayXdr(MM_SMControlHostInfo& x) {
    deleteString(x.SnapVendorName);
    deleteString(x.SMArrayId);
    deleteString(x.SMHostIP);
    deleteString(x.SMHostName);
    deleteString(x.SMHostUserName);
    deleteString(x.SMHostPassword);
    deleteString(x.SMHostDescription);
    deleteString(x.SnapShotEngineName);
    deleteString(x.DeviceGroupName);
    deleteString(x.ReserveFieldStr);
    return 0;
}

int SnapMsgXformer::resetKPArrayXdr(MM_SMControlHostInfo& x) {
    releaseKPArrayXdr(x);
    zeroFill(x);
    return 0;
}

// The older form names its members differently and uses signed 32-bit slots, so each field is cast
// by hand instead of going through the macros. ArrayNum travels as ControlHostId. An unsigned
// value above 2147483647 is carried as a negative number.
int SnapMsgXformer::wrapper2xdr(const KPArrayInfo& e, MM_SMControlHostInfo& x) {
    int rc = 0;
    resetKPArrayXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    x.ControlHostId = e.getArrayNum();
    x.SnapShotEngineId = static_cast<int32_t>(e.getEngineId());
    x.SMHostPortNumber = static_cast<int32_t>(e.getHostPortNumber());
    // Only the low 32 bits of the host flags travel; for example, 0x100000001 goes out as 1.
    x.SMHostFlags = low32(e.getHostFlags());
    x.SMHostStatus = static_cast<int32_t>(e.getHostStatus());
    x.SMHostOption = static_cast<int32_t>(e.getHostOption());
    x.SourceId = static_cast<int32_t>(e.getSourceId());
    if (copyString(x.SnapVendorName, e.getVendorName()) != 0) rc = -1;
    if (copyString(x.SMArrayId, e.getArrayId()) != 0) rc = -1;
    if (copyString(x.SMHostIP, e.getHostIP()) != 0) rc = -1;
    if (copyString(x.SMHostName, e.getHostName()) != 0) rc = -1;
    if (copyString(x.SMHostUserName, e.getUserName()) != 0) rc = -1;
    // The peer reads the login password from this member; it travels as the
    // entity holds it.
    if (copyString(x.SMHostPassword, e.getPassword()) != 0) rc = -1;
    if (copyString(x.SMHostDescription, e.getDescription()) != 0) rc = -1;
    if (copyString(x.SnapShotEngineName, e.getEngineName()) != 0) rc = -1;
    if (copyString(x.DeviceGroupName, e.getDeviceGroupName()) != 0) rc = -1;
    // The reserve values travel only in this form; the array's own form above does not write them.
    x.ReserveField1 = e.getReserveField1();
    x.ReserveField2 = e.getReserveField2();
    x.ReserveField3 = e.getReserveField3();
    x.ReserveField4 = e.getReserveField4();
    if (copyString(x.ReserveFieldStr, e.getReserveFieldStr()) != 0) rc = -1;
    return rc;
}

// Reverses the conversion above. The signed slots are cast back to unsigned, so a negative wire
// value becomes a large unsigned one, and the flags are widened through signExtended.
int SnapMsgXformer::xdr2wrapper(const MM_SMControlHostInfo& x, KPArrayInfo& e) {
    XF_RESET_ENTITY(e);
    e.setArrayNum(x.ControlHostId);
    e.setEngineId(static_cast<unsigned int>(x.SnapShotEngineId));
    e.setHostPortNumber(static_cast<unsigned int>(x.SMHostPortNumber));
    // For example, SMHostFlags of -1 becomes all 64 bits set, not 0xFFFFFFFF.
    e.setHostFlags(signExtended(x.SMHostFlags));
    e.setHostStatus(static_cast<unsigned int>(x.SMHostStatus));
    e.setHostOption(static_cast<unsigned int>(x.SMHostOption));
    e.setSourceId(static_cast<unsigned int>(x.SourceId));
    XF_STR_IN_SET(VendorName, x.SnapVendorName);
    XF_STR_IN_SET(ArrayId, x.SMArrayId);
    XF_STR_IN_SET(HostIP, x.SMHostIP);
    XF_STR_IN_SET(HostName, x.SMHostName);
    XF_STR_IN_SET(UserName, x.SMHostUserName);
    XF_STR_IN_SET(Password, x.SMHostPassword);
    XF_STR_IN_SET(Description, x.SMHostDescription);
    XF_STR_IN_SET(EngineName, x.SnapShotEngineName);
    XF_STR_IN_SET(DeviceGroupName, x.DeviceGroupName);
    // All four reserve numbers are stored, zero ones included.
    e.setReserveField1(x.ReserveField1);
    e.setReserveField2(x.ReserveField2);
    e.setReserveField3(x.ReserveField3);
    e.setReserveField4(x.ReserveField4);
    XF_STR_IN_SET(ReserveFieldStr, x.ReserveFieldStr);
    return 0;
}

// -------------------------------------------------------------------- engine

int SnapMsgXformer::releaseKPEngineXdr(KPEngineXdr& x) {
    // Frees the engine form's eight texts and its extended fields; this form has no status.
    deleteString(x.VendorName);
    deleteString(x.EngineName);
    deleteString(x.EngineDLL);
    deleteString(x.Version);
    deleteString(x.ExePath);
    deleteString(x.SCSIVendorName);
    deleteString(x.ProductName);
    deleteString(x.VPDPages);
    releaseKPExtendedFieldsXdr(x.ExtendedFields);
    return 0;
}

int SnapMsgXformer::resetKPEngineXdr(KPEngineXdr& x) {
    releaseKPEngineXdr(x);
    zeroFill(x);
    return 0;
}

// Writes the numbers and texts. The extended fields are not filled and stay zeroed from the reset.
// A failed text copy sets rc, but the copying continues.
int SnapMsgXformer::wrapper2xdr(const KPEngineInfo& e, KPEngineXdr& x) {
    int rc = 0;
    resetKPEngineXdr(x);
    if (e.m_pImpl == nullptr) return 0;
    XF_NUM_OUT(MsgVer);
    XF_NUM_OUT(EngineId);
    if (XF_STR_OUT(VendorName) != 0) rc = -1;
    if (XF_STR_OUT(EngineName) != 0) rc = -1;
    if (XF_STR_OUT(EngineDLL) != 0) rc = -1;
    if (XF_STR_OUT(Version) != 0) rc = -1;
    if (XF_STR_OUT(ExePath) != 0) rc = -1;
    XF_NUM_OUT(Capabilities);
    XF_NUM_OUT(EngineFlags);
    XF_NUM_OUT(EngineType);
    XF_NUM_OUT(MountCacheExpiryInterval);
    XF_NUM_OUT(MountStatusUpdateExpiryInterval);
    XF_NUM_OUT(VendorId);
    if (XF_STR_OUT(SCSIVendorName) != 0) rc = -1;
    if (XF_STR_OUT(ProductName) != 0) rc = -1;
    if (XF_STR_OUT(VPDPages) != 0) rc = -1;
    return rc;
}

// Engine texts are read with XF_STR_IN rather than the XF_STR_IN_SET defined above.
int SnapMsgXformer::xdr2wrapper(const KPEngineXdr& x, KPEngineInfo& e) {
    XF_RESET_ENTITY(e);
    XF_NUM_IN(MsgVer);
    XF_NUM_IN(EngineId);
    XF_STR_IN(VendorName);
    XF_STR_IN(EngineName);
    XF_STR_IN(EngineDLL);
    XF_STR_IN(Version);
    XF_STR_IN(ExePath);
    XF_NUM_IN(Capabilities);
    XF_NUM_IN(EngineFlags);
    XF_NUM_IN(EngineType);
    XF_NUM_IN(MountCacheExpiryInterval);
    XF_NUM_IN(MountStatusUpdateExpiryInterval);
    XF_NUM_IN(VendorId);
    XF_STR_IN(SCSIVendorName);
    XF_STR_IN(ProductName);
    XF_STR_IN(VPDPages);
    return 0;
}

// --------------------------------------------------------- request container

int SnapMsgXformer::releaseKPVolSnapXdr(KPVolSnapXdr&) { return 0; }

// The container form owns nothing to release, so resetting it only zeroes x.
int SnapMsgXformer::resetKPVolSnapXdr(KPVolSnapXdr& x) {
    releaseKPVolSnapXdr(x);
    zeroFill(x);
    return 0;
}

int SnapMsgXformer::wrapper2xdr(const KPVolSnapInfo&, KPVolSnapXdr& x) {
    resetKPVolSnapXdr(x);
    return 0;
}

int SnapMsgXformer::xdr2wrapper(const KPVolSnapXdr&, KPVolSnapInfo& e) {
    // Resets e with 0 and copies nothing from x.
    e.reset(0);
    return 0;
}
