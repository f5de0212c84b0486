#ifndef SNAPMODEL_SRC_SM_SMTEXT_H
#define SNAPMODEL_SRC_SM_SMTEXT_H

// printf-style appending for the SM entity dumps and XML fragments.  The
// texts are sized by a first vsnprintf pass, so no value is ever cut.

#include <string>

namespace snapmodel {
namespace smtext {

// Appends the formatted text to out.
void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// One XML element: <name>value</name>, the value inserted as stored.
void appendElement(std::string& out, const char* name, const std::string& value);
void appendElement(std::string& out, const char* name, int value);

}  // namespace smtext
}  // namespace snapmodel

#endif
