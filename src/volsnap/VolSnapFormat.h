#ifndef SNAPMODEL_SRC_VOLSNAP_VOLSNAPFORMAT_H
#define SNAPMODEL_SRC_VOLSNAP_VOLSNAPFORMAT_H

// printf-style formatting into a std::string sized to fit, for the
// container's messages and summary lines.  The format is always one of the
// container's own literals, never data.

#include <cstdarg>
#include <cstdio>
#include <string>

namespace snapmodel {
namespace volsnap {

inline std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

inline std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    const int needed = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string out;
    if (needed > 0) {
        out.resize(static_cast<std::string::size_type>(needed) + 1);
        std::vsnprintf(&out[0], out.size(), format, args);
        out.resize(static_cast<std::string::size_type>(needed));
    }
    va_end(args);
    return out;
}

}  // namespace volsnap
}  // namespace snapmodel

#endif
