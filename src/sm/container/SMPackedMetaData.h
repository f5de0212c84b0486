#ifndef SNAPMODEL_SRC_SM_CONTAINER_SMPACKEDMETADATA_H
#define SNAPMODEL_SRC_SM_CONTAINER_SMPACKEDMETADATA_H

// The packed-metadata carrier as the request container reads it outside the
// unfolding itself.  A carrier is a metadata entry with PruneFlags bit 4 whose
// text is "count#" followed by items, each ended by "|..|":
//
//   mask "#" type "|::|" text "|::|" [ReserveField1 "|::|"] [ReserveField2 "|::|"]
//   [ReserveFieldStr "|::|"] "|..|"

#include <cstddef>
#include <string>

namespace snapmodel {
namespace smpack {

constexpr int kCarrierFlag = 4;

// The items the text actually holds, whatever its count says: every piece
// that a "|..|" ends, plus an unterminated rest that is not empty.
std::size_t itemsPresent(const std::string& text);

// The text with everything after the type of each item of a credential type
// (4, 158, 159) replaced by "**", read as unfolding reads it; other items
// and the separators stay as they are.
std::string maskSecretItems(const std::string& text);

}  // namespace smpack
}  // namespace snapmodel

#endif
