/*
 * Collects every debug-log line as module, level and text while one of these objects lives, by
 * installing a sink that appends to `lines`. The destructor removes that sink again, so captures
 * must not overlap.
 */
#ifndef SNAPMODEL_TESTS_COMMON_LOGCAPTURE_H
#define SNAPMODEL_TESTS_COMMON_LOGCAPTURE_H

// Collects the debug-log lines written while it lives, in every test area.

#include <string>
#include <vector>

#include "snapmodel/platform/EvDebug.h"

namespace snapmodel_test {

struct LogLine {
    std::string module;
    int level;
    std::string text;
};

class LogCapture {
public:
    using Line = LogLine;

    LogCapture() {
        snapmodel::debuglog::setSink([this](const std::string& module, int level, const std::string& text) {
            lines.push_back(LogLine{module, level, text});
        });
    }
    ~LogCapture() {
        snapmodel::debuglog::resetSink();
        snapmodel::debuglog::setLevel(0);
    }
    // Copying is deleted because the installed sink holds this object's address: a copy would
    // collect nothing, and either destructor would remove the one shared sink.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines;
};

}  // namespace snapmodel_test

#endif
