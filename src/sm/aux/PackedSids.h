#ifndef SNAPMODEL_SRC_SM_AUX_PACKEDSIDS_H
#define SNAPMODEL_SRC_SM_AUX_PACKEDSIDS_H

// SID texts that have no slot of their own in a wire structure travel packed
// in its reserved string: all of them in a fixed order joined by "|::|"
// (empty ones included, no separator at the end).  When none is set the
// reserved string carries the record's reserve text instead.

#include <initializer_list>
#include <string>
#include <vector>

#include "snapmodel/core/StringHelpers.h"

namespace snapmodel {
namespace packedsids {

constexpr const char* kSeparator = "|::|";

// The text for the reserved string.
inline std::string pack(std::initializer_list<const std::string*> sids, const std::string& reserveText) {
    bool anySet = false;
    for (const std::string* sid : sids) anySet = anySet || !sid->empty();
    if (!anySet) return reserveText;
    std::string packed;
    bool first = true;
    for (const std::string* sid : sids) {
        if (!first) packed += kSeparator;
        packed += *sid;
        first = false;
    }
    return packed;
}

// Reads a received reserved string: a text without a separator is the
// reserve text; otherwise its parts go to the SIDs in order (missing parts
// leave their SID as it is, extra parts are ignored).  A reserve text that
// itself holds the separator therefore comes back as SIDs.
inline void unpack(const std::string& text, std::initializer_list<std::string*> sids, std::string& reserveText) {
    std::vector<std::string> parts;
    splitByDelim(text, kSeparator, parts);
    if (parts.size() < 2) {
        reserveText = text;
        return;
    }
    std::size_t i = 0;
    for (std::string* sid : sids) {
        if (i >= parts.size()) break;
        *sid = parts[i++];
    }
}

}  // namespace packedsids
}  // namespace snapmodel

#endif
