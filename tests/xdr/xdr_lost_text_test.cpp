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
#include "snapmodel/entities/SMArrayControllerInfo.h"
#include "snapmodel/xdr/SnapMsgXformer.h"

using snapmodel::wire::faults::FailAllocationsAfter;

namespace {

// Writes a one-text entity with no memory left and releases the result.
template <class Entity, class Xdr>
int writeWithoutMemory(const Entity& e, int (*release)(Xdr&)) {
    Xdr x{};
    int rc;
    {
        FailAllocationsAfter guard(0);
        rc = SnapMsgXformer::wrapper2xdr(e, x);
    }
    release(x);
    return rc;
}

}  // namespace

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
    for (const Case& c : cases) EXPECT_EQ(-1, c.write()) << c.name;
}
