/*
 * Test helper whose lifetime scopes a debug-log sink that appends each module, level and text to
 * lines; the destructor calls resetSink.
 */
#ifndef SNAPMODEL_TESTS_ENTITIES_LOGCAPTURE_H
#define SNAPMODEL_TESTS_ENTITIES_LOGCAPTURE_H

#include <string>
#include <vector>

#include "snapmodel/platform/EvDebug.h"

namespace entities_test {

struct LogLine {
    std::string module;
    int level;
    std::string text;
};

// Collects every debug-log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        snapmodel::debuglog::setSink([this](const std::string& module, int level, const std::string& text) {
            lines.push_back({module, level, text});
        });
    }
    ~LogCapture() { snapmodel::debuglog::resetSink(); }
    // No copies: the sink captures this, so a copy's destructor would reset the sink that the
    // original installed.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines;
};

}  // namespace entities_test

#endif
