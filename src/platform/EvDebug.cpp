/*
 * Process-wide debug logging: one lazily created State holds the threshold level, named switches,
 * an optional sink and the output file under a mutex, with a second, recursive mutex serialising
 * output. EvDebug's entry points pass their message to write, which drops it when its level is
 * above the threshold, then hands it either to the sink or to a timestamped line in a file or
 * stderr. Named switches are read once from the SNAPMODEL_DEBUG environment variable on first use
 * and can be overridden through setAppDebugLevel.
 */
#include "snapmodel/platform/EvDebug.h"

#include "platform/Format.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <sys/time.h>

namespace snapmodel {
namespace debuglog {
namespace {

struct State {
    std::mutex mutex;
    // Serialises the lines themselves; recursive so that a sink may log.
    std::recursive_mutex writeMutex;
    int level = 0;
    bool switchesRead = false;
    std::map<std::string, int> switches;
    Sink sink;
    FILE* file = nullptr;
    bool fileOpened = false;
};

State& state() {
    static State* s = new State();  // never destroyed: logging may happen during exit
    return *s;
}

// Reads SNAPMODEL_DEBUG ("Name=Level,Name=Level") once; values set through
// setAppDebugLevel before or after take precedence.  Caller holds the mutex.
void readSwitchesLocked(State& s) {
    if (s.switchesRead) return;
    s.switchesRead = true;
    const char* env = std::getenv("SNAPMODEL_DEBUG");
    if (env == nullptr) return;
    std::string text(env);
    size_t pos = 0;
    // Walks the comma-separated items; an item without '=', with an empty name, a non-numeric
    // value or a value outside ±1000000 is skipped. emplace keeps the first of duplicate names, so
    // "Net=3,Io=x,Net=5" yields only Net=3.
    while (pos <= text.size()) {
        size_t end = text.find(',', pos);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(pos, end - pos);
        size_t eq = item.find('=');
        if (eq != std::string::npos && eq > 0) {
            std::string name = item.substr(0, eq);
            errno = 0;
            char* stop = nullptr;
            long v = std::strtol(item.c_str() + eq + 1, &stop, 10);
            if (errno == 0 && stop != item.c_str() + eq + 1 && v >= -1000000 && v <= 1000000) {
                s.switches.emplace(name, static_cast<int>(v));
            }
        }
        pos = end + 1;
    }
}

// Opens the file only on the first call; if SNAPMODEL_LOG is unset, empty or cannot be opened,
// every line goes to stderr and no later call retries.
FILE* outputLocked(State& s) {
    if (!s.fileOpened) {
        s.fileOpened = true;
        const char* path = std::getenv("SNAPMODEL_LOG");
        if (path != nullptr && *path != '\0') s.file = std::fopen(path, "a");
    }
    return s.file != nullptr ? s.file : stderr;
}

int write(const char* module, int level, const char* format, va_list args) {
    State& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Levels of zero or below are always written; a positive level only when it does not
        // exceed the threshold set by setLevel.
        if (level > 0 && level > s.level) return 0;
    }
    std::string text = snapmodel::text::vformat(format, args);
    std::string mod = module != nullptr ? module : "";

    // The sink is copied under the mutex and called without it, so a sink may change the settings
    // or log again; the recursive write mutex still keeps lines from interleaving.
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        sink = s.sink;
    }
    std::lock_guard<std::recursive_mutex> writeLock(s.writeMutex);
    if (sink) {
        sink(mod, level, text);
        return 0;
    }
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tmv;
    localtime_r(&tv.tv_sec, &tmv);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m/%d %H:%M:%S", &tmv);
    FILE* out;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        out = outputLocked(s);
    }
    // Line layout: pid, thread id, month/day and time with milliseconds, module, level in
    // brackets, then the text.
    std::fprintf(out, "%d %ld %s.%03ld %s [%d] %s\n", static_cast<int>(getpid()),
                 static_cast<long>(syscall(SYS_gettid)), stamp,
                 static_cast<long>(tv.tv_usec / 1000), mod.c_str(), level, text.c_str());
    std::fflush(out);
    return 0;
}

}  // namespace

void setAppDebugLevel(const std::string& name, int value) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Reading the environment first means it can never later overwrite the value assigned here.
    readSwitchesLocked(s);
    s.switches[name] = value;
}

void setLevel(int value) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.level = value;
}

void setSink(Sink sink) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

void resetSink() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = nullptr;
}

}  // namespace debuglog
}  // namespace snapmodel

EvDebug::EvDebug() = default;

int EvDebug::DebugLvl(const char* module, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int rc = snapmodel::debuglog::write(module, level, format, args);
    va_end(args);
    return rc;
}

int EvDebug::Debug(const char* module, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int rc = snapmodel::debuglog::write(module, 0, format, args);
    va_end(args);
    return rc;
}

// A null name or an unknown switch gives 0.
int EvDebug::getAppDebugLevel(const char* switchName) {
    if (switchName == nullptr) return 0;
    auto& s = snapmodel::debuglog::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    snapmodel::debuglog::readSwitchesLocked(s);
    auto it = s.switches.find(switchName);
    return it == s.switches.end() ? 0 : it->second;
}
