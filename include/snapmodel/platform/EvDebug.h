#ifndef SNAPMODEL_PLATFORM_EVDEBUG_H
#define SNAPMODEL_PLATFORM_EVDEBUG_H

#include <functional>
#include <string>

#include "snapmodel/platform/export.h"

// The debug log.  Objects are cheap and stateless: construct one on the
// stack, write lines, let it go.
//
// A line is written when its level is at most the process debug level
// (default 0, set with snapmodel::debuglog::setLevel); levels -1 and 0 are
// always written.  Lines go to standard error, or to the file named by the
// environment variable SNAPMODEL_LOG, each with time, process id, thread id,
// module and text.  Writes are serialised, so several threads may log at
// once.
class SNAPMODEL_API EvDebug {
public:
    EvDebug();

    // One line at the given level; printf-style format and arguments.
    int DebugLvl(const char* module, int level, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // One line without a level (written as level 0).
    int Debug(const char* module, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // The configured level of an application debug switch.  Switches come
    // from SNAPMODEL_DEBUG ("SnapDebug=1,Other=2") or from
    // snapmodel::debuglog::setAppDebugLevel; unknown names read 0.
    int getAppDebugLevel(const char* switchName);
};

namespace snapmodel {
namespace debuglog {

// Hooks for tests and embedding programs.
SNAPMODEL_API void setAppDebugLevel(const std::string& name, int level);
SNAPMODEL_API void setLevel(int level);

using Sink = std::function<void(const std::string& module, int level, const std::string& text)>;
// A sink receives every written line (module, level, text) instead of the file.
SNAPMODEL_API void setSink(Sink sink);
SNAPMODEL_API void resetSink();

}  // namespace debuglog
}  // namespace snapmodel

#endif
