#ifndef SNAPMODEL_SRC_PLATFORM_FORMAT_H
#define SNAPMODEL_SRC_PLATFORM_FORMAT_H

// printf-style formatting into a std::string sized to fit, so no value is
// ever cut.  The format is always one of the library's own literals, never
// data.

#include <cstdarg>
#include <string>

namespace snapmodel {
namespace text {

std::string vformat(const char* format, va_list args);
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Appends the formatted text to out.
void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace text
}  // namespace snapmodel

#endif
