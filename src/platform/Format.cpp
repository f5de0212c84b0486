/*
 * Formats printf-style arguments into a string sized exactly to the output.
 */
#include "platform/Format.h"

#include <cstdio>

namespace snapmodel {
namespace text {

std::string vformat(const char* format, va_list args) {
    if (format == nullptr) return std::string();
    va_list sizing;
    // vsnprintf consumes the list, so the sizing pass works on a copy; zero output or an error
    // gives an empty string.
    va_copy(sizing, args);
    const int needed = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    if (needed <= 0) return std::string();
    // One extra byte for the terminator, cut off by resize: "%d" with 42 measures 2 and allocates
    // 3.
    std::string out(static_cast<std::string::size_type>(needed) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<std::string::size_type>(needed));
    return out;
}

std::string format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = vformat(format, args);
    va_end(args);
    return out;
}

void appendf(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    out += vformat(format, args);
    va_end(args);
}

}  // namespace text
}  // namespace snapmodel
