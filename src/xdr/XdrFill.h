#ifndef SNAPMODEL_SRC_XDR_XDRFILL_H
#define SNAPMODEL_SRC_XDR_XDRFILL_H

#include <cstring>

namespace snapmodel {
namespace xdr {

// Zero-fills a whole wire structure, padding included.  The structures are
// plain data (some have a constructor that only zeroes), so raw clearing is
// what their users expect of a reset.
template <class T>
void zeroFill(T& x) {
    std::memset(static_cast<void*>(&x), 0, sizeof(T));
}

}  // namespace xdr
}  // namespace snapmodel

// Puts an entity facade back to its initial values before it is read into; a
// facade that was released owns nothing and gets a fresh logic object.  A
// macro, since only SnapMsgXformer may see the facades' owning pointer.
#define XF_RESET_ENTITY(e)              \
    do {                                \
        if ((e).m_pImpl == nullptr)     \
            (e).init(true, 0);          \
        else                            \
            (e).reset(0);               \
    } while (0)

#endif
