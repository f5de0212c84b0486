#ifndef SNAPMODEL_SRC_XDR_XDRFILL_H
#define SNAPMODEL_SRC_XDR_XDRFILL_H

#include <cstring>
#include <string>

#include "snapmodel/core/WireMemory.h"

namespace snapmodel {
namespace xdr {

// Zero-fills a whole wire structure, padding included.  The structures are
// plain data (some have a constructor that only zeroes), so raw clearing is
// what their users expect of a reset.
template <class T>
void zeroFill(T& x) {
    std::memset(static_cast<void*>(&x), 0, sizeof(T));
}

// A wire text into a string in one copy; a null text reads as the empty one.
inline void assignText(std::string& to, const char* from) {
    if (from != nullptr)
        to.assign(from);
    else
        to.clear();
}

}  // namespace xdr
}  // namespace snapmodel

// Member-by-member copies between an entity facade `e` and a wire structure
// `x` whose members carry the facade's fields of the same name.
#define XF_NUM_OUT(F) x.F = e.get##F()
#define XF_NUM_IN(F) e.set##F(x.F)
// Gives copyString's result: a text that cannot be allocated leaves its
// member null, and the writer reports -1 so that a lost field never passes as
// success.
#define XF_STR_OUT(F) SnapMsgXformer::copyString(x.F, e.get##F())
// A null member reads as the empty text.
#define XF_STR_IN(F) e.set##F(snapmodel::wire::readString(x.F))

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
