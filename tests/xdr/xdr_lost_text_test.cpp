// Every writer reports a text it could not allocate with -1, and what it did
// write is still released leak-free.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "snapmodel/core/KPMetaDataInfo.h"
#include "snapmodel/core/KPSnapInfo.h"
#include "snapmodel/core/KPVolumeInfo.h"
#include "snapmodel/core/WireMemory.h"
#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/entities/KPEngineInfo.h"
#include "snapmodel/entities/KPTestCloneInfo.h"
#include "snapmodel/entities/KPVolMountRsrvInfo.h"
#include "snapmodel/entities/SMArrayControllerInfo.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

using snapmodel::wire::faults::FailAllocationsAfter;

namespace {

// Writes a one-text entity with no memory left and releases the result.
template <class Entity, class Xdr>
int writeWithoutMemory(const Entity& e, int (*release)(Xdr&)) {
    // x starts zeroed, so members the writer never reached are null when release runs.
    Xdr x{};
    int rc;
    {
        // Every allocation fails only inside this block. The release after it runs with normal
        // allocation.
        FailAllocationsAfter guard(0);
        rc = SnapMsgXformer::wrapper2xdr(e, x);
    }
    release(x);
    return rc;
}

}  // namespace

// Each case sets one text on a different entity and expects the writer to return -1 once that text
// cannot get memory.
TEST(XdrLostText, EveryWriterReportsIt) {
    struct Case {
        const char* name;
        std::function<int()> write;
    };
    const Case cases[] = {
        {"volume", [] {
             KPVolumeInfo v;
             v.setSourcePath("/src");
             return writeWithoutMemory(v, &SnapMsgXformer::releaseKPVolumeXdr);
         }},
        {"snapshot", [] {
             KPSnapInfo s;
             s.setSnapDevice("/dev/x");
             return writeWithoutMemory(s, &SnapMsgXformer::releaseKPSnapXdr);
         }},
        {"metadata", [] {
             KPMetaDataInfo m;
             m.setMetaData("text");
             return writeWithoutMemory(m, &SnapMsgXformer::releaseKPMetaDataXdr);
         }},
        {"status text of a metadata entry", [] {
             KPMetaDataInfo m;
             m.setErrorString("failed");
             return writeWithoutMemory(m, &SnapMsgXformer::releaseKPMetaDataXdr);
         }},
        {"array", [] {
             KPArrayInfo a;
             a.setHostName("host");
             // The structure type is named here because releaseKPArrayXdr also releases
             // MM_SMControlHostInfo. Taking its address needs the parameter type fixed first.
             return writeWithoutMemory<KPArrayInfo, KPArrayXdr>(a, &SnapMsgXformer::releaseKPArrayXdr);
         }},
        {"engine", [] {
             KPEngineInfo e;
             e.setVendorName("vendor");
             return writeWithoutMemory(e, &SnapMsgXformer::releaseKPEngineXdr);
         }},
        {"test clone", [] {
             KPTestCloneInfo t;
             t.setStatusMsg("message");
             return writeWithoutMemory(t, &SnapMsgXformer::releaseKPTestCloneDetailsXdr);
         }},
        {"array controller", [] {
             SMArrayControllerInfo c;
             c.setClientName("client");
             return writeWithoutMemory(c, &SnapMsgXformer::releaseArrayControllerXdr);
         }},
    };
    // Each case runs on its own, so one writer's failure does not hide another's.
    for (const Case& c : cases) EXPECT_EQ(-1, c.write()) << c.name;
}

// Each text member on its own: only that member needs memory, so a writer
// that drops the result of any single member (or of an embedded status or
// extended-field block) returns 0 here.
TEST(XdrLostText, EachMemberReportsItsOwnLoss) {
    struct Case {
        const char* name;
        std::function<int()> write;
    };
// The case name joins the entity and setter, as in "KPVolumeInfo.setMountPath". Each case sets
// only that member, to "t".
#define LOST(Entity, Xdr, Release, Setter)                                                 \
    {#Entity "." #Setter, [] {                                                             \
         Entity e;                                                                         \
         e.Setter("t");                                                                    \
         return writeWithoutMemory<Entity, Xdr>(e, &SnapMsgXformer::Release);              \
     }}
// The volume and snapshot rows cover every text of VOL_STR and SNAP_STR, plus the error string of
// the embedded status.
#define LOST_VOL(S) LOST(KPVolumeInfo, KPVolumeXdr, releaseKPVolumeXdr, S)
#define LOST_SNAP(S) LOST(KPSnapInfo, KPSnapXdr, releaseKPSnapXdr, S)
#define LOST_ARR(S) LOST(KPArrayInfo, KPArrayXdr, releaseKPArrayXdr, S)
// The array entity is written into the control-host structure instead of its own. Its reserve text
// is checked there in place of the error string and pseudo-client name.
#define LOST_CH(S) LOST(KPArrayInfo, MM_SMControlHostInfo, releaseKPArrayXdr, S)
#define LOST_ENG(S) LOST(KPEngineInfo, KPEngineXdr, releaseKPEngineXdr, S)
#define LOST_TC(S) LOST(KPTestCloneInfo, KPTestCloneDetailsXdr, releaseKPTestCloneDetailsXdr, S)
// The array-controller and mount-reserve rows check reserve text, which is written through the
// extended-field block rather than a direct member.
#define LOST_AC(S) LOST(SMArrayControllerInfo, MM_KPArrayControllerXdr, releaseArrayControllerXdr, S)
    const Case cases[] = {
        LOST_VOL(setSourcePath), LOST_VOL(setMountPath), LOST_VOL(setSourceGUID), LOST_VOL(setMountGUID),
        LOST_VOL(setSourceDevice), LOST_VOL(setMountDevice), LOST_VOL(setMountOptions),
        LOST_VOL(setShadowSetId), LOST_VOL(setShadowCopyId), LOST_VOL(setRepBasePath),
        LOST_VOL(setRepRelativePath), LOST_VOL(setOriginSourcePath), LOST_VOL(setRPMountPath),
        LOST_VOL(setUnmountedPath), LOST_VOL(setErrorString),
        LOST_SNAP(setSnapSourceDevice), LOST_SNAP(setSnapDevice), LOST_SNAP(setShadowCopyId),
        LOST_SNAP(setUniqueIdentifier), LOST_SNAP(setSourceIdentifier), LOST_SNAP(setTargetIdentifier),
        LOST_SNAP(setArraySrcDev), LOST_SNAP(setArrayTgtDev), LOST_SNAP(setErrorString),
        LOST(KPMetaDataInfo, KPMetaDataXdr, releaseKPMetaDataXdr, setMetaData),
        LOST(KPMetaDataInfo, KPMetaDataXdr, releaseKPMetaDataXdr, setErrorString),
        LOST_ARR(setVendorName), LOST_ARR(setArrayId), LOST_ARR(setHostIP), LOST_ARR(setHostName),
        LOST_ARR(setUserName), LOST_ARR(setPassword), LOST_ARR(setDescription), LOST_ARR(setEngineName),
        LOST_ARR(setDeviceGroupName), LOST_ARR(setErrorString), LOST_ARR(setPseudoClientName),
        LOST_CH(setVendorName), LOST_CH(setArrayId), LOST_CH(setHostIP), LOST_CH(setHostName),
        LOST_CH(setUserName), LOST_CH(setPassword), LOST_CH(setDescription), LOST_CH(setEngineName),
        LOST_CH(setDeviceGroupName), LOST_CH(setReserveFieldStr),
        LOST_ENG(setVendorName), LOST_ENG(setEngineName), LOST_ENG(setEngineDLL), LOST_ENG(setVersion),
        LOST_ENG(setExePath), LOST_ENG(setSCSIVendorName), LOST_ENG(setProductName), LOST_ENG(setVPDPages),
        LOST_TC(setSourceEntityName), LOST_TC(setTargetEntityName), LOST_TC(setStatusMsg),
        LOST_TC(setErrorString), LOST_TC(setReserveFieldStr),
        LOST_AC(setClientName), LOST_AC(setErrorString), LOST_AC(setReserveFieldStr),
        LOST(KPVolMountRsrvInfo, KPVolMountRsrvXdr, releaseKPVolMountRsrvXdr, setReserveFieldStr),
    };
#undef LOST_AC
#undef LOST_TC
#undef LOST_ENG
#undef LOST_CH
#undef LOST_ARR
#undef LOST_SNAP
#undef LOST_VOL
#undef LOST
    // Every row must return -1. A writer that ignored any single failed allocation would return 0
    // for that row.
    for (const Case& c : cases) EXPECT_EQ(-1, c.write()) << c.name;
}
