/*
 * Stores an error text in a record, cut to kMaxErrorStringLength characters, and logs under the
 * given module whether it was cut.
 */
#include "sprov/SProvSupport.h"

#include "snapmodel/platform/EvDebug.h"

namespace snapmodel {
namespace sprov {

void applyErrorString(std::string& target, const std::string& text, const char* module) {
    EvDebug log;
    const unsigned long length = static_cast<unsigned long>(text.size());
    // A text of exactly 65535 characters is kept whole, while one of 65536 is cut to 65535.
    if (text.size() > kMaxErrorStringLength) {
        target.assign(text, 0, kMaxErrorStringLength);
        log.DebugLvl(module, 0, "QLM: Truncating %lu to %d chars", length,
                     static_cast<int>(kMaxErrorStringLength));
    } else {
        target = text;
        log.DebugLvl(module, 0, "QLM: Not truncating %lu chars", length);
    }
}

}  // namespace sprov
}  // namespace snapmodel
