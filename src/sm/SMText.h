#ifndef SNAPMODEL_SRC_SM_SMTEXT_H
#define SNAPMODEL_SRC_SM_SMTEXT_H

// Text helpers of the SM interface: XML elements and numbers read from the
// delimited texts that travel in metadata and control-host properties.
// printf-style appending is snapmodel::text::appendf (platform/Format.h).

#include <string>

namespace snapmodel {
namespace smtext {

// One XML element: <name>value</name>, the value inserted as stored.
void appendElement(std::string& out, const char* name, const std::string& value);
void appendElement(std::string& out, const char* name, int value);
// The same for a 64-bit number (its own name: an overload would make calls
// with other integer types ambiguous).
void appendNumberElement(std::string& out, const char* name, long long value);

// Decimal readers with the C library's strtol semantics (leading white space,
// an optional sign, digits up to the first other character; no digits give 0),
// clamped to the target's range instead of overflowing.
int readInt(const std::string& text);
long readLong(const std::string& text);

}  // namespace smtext
}  // namespace snapmodel

#endif
