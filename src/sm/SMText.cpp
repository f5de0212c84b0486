#include "sm/SMText.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace snapmodel {
namespace smtext {

void appendf(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (needed > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(needed) + 1, '\0');
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        out.append(buffer.data(), static_cast<std::size_t>(needed));
    }
    va_end(again);
}

void appendElement(std::string& out, const char* name, const std::string& value) {
    out += '<';
    out += name;
    out += '>';
    out += value;
    out += "</";
    out += name;
    out += '>';
}

void appendElement(std::string& out, const char* name, int value) {
    appendElement(out, name, std::to_string(value));
}

}  // namespace smtext
}  // namespace snapmodel
