// Copies between a core array and the core array that an SM control host
// owns.  Kept apart from the other conversions: it is the only part of the
// converter that needs the SM control host.

#include "snapmodel/xdr/SnapMsgXformer.h"

#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/sm/SMControlHostInfo.h"

// A control host whose holder was dropped (deinit) gets a fresh one, and a
// released core array a fresh logic object, so the copy always lands instead
// of dereferencing null or being skipped while 0 reports success.
int SnapMsgXformer::arrayKP2SM(const KPArrayInfo& from, SMControlHostInfo& to) {
    if (to.m_pSMControlHostInfoDS == nullptr || to.m_pSMControlHostInfoDS->m_pKPArrayInfo == nullptr)
        to.init();
    KPArrayInfo& core = to.core();
    if (core.m_pImpl == nullptr) core.init(true, 0);
    core.copy(from, 0);
    return 0;
}

// A control host without its holder reads as a new one: the target gets the
// initial values of an array.
int SnapMsgXformer::arraySM2KP(const SMControlHostInfo& from, KPArrayInfo& to) {
    if (to.m_pImpl == nullptr) to.init(true, 0);
    if (from.m_pSMControlHostInfoDS == nullptr || from.m_pSMControlHostInfoDS->m_pKPArrayInfo == nullptr) {
        to.reset(0);
        return 0;
    }
    to = from.core();
    return 0;
}
