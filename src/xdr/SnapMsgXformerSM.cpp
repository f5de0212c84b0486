// Copies between a core array and the core array that an SM control host
// owns.  Kept apart from the other conversions: it is the only part of the
// converter that needs the SM control host.

#include "snapmodel/xdr/SnapMsgXformer.h"

#include "snapmodel/entities/KPArrayInfo.h"
#include "snapmodel/sm/SMControlHostInfo.h"

int SnapMsgXformer::arrayKP2SM(const KPArrayInfo& from, SMControlHostInfo& to) {
    to.core().copy(from, 0);
    return 0;
}

int SnapMsgXformer::arraySM2KP(const SMControlHostInfo& from, KPArrayInfo& to) {
    to = from.core();
    return 0;
}
