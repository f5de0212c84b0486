#include "snapmodel/core/WireMemory.h"

#include <atomic>
#include <cstring>

namespace snapmodel {
namespace wire {
namespace {
// -1: no budget (every allocation may go ahead).
std::atomic<long> g_budget{-1};
}  // namespace

bool allocationAllowed() {
    long b = g_budget.load(std::memory_order_relaxed);
    while (b >= 0) {
        if (b == 0) return false;
        if (g_budget.compare_exchange_weak(b, b - 1, std::memory_order_relaxed)) return true;
    }
    return true;
}

char* newString(const char* text, std::size_t len) {
    if (!allocationAllowed()) return nullptr;
    char* p = new (std::nothrow) char[len + 1];
    if (p == nullptr) return nullptr;
    // The text up to its first NUL, then zeros to the end: every byte is
    // written once.
    std::size_t n = 0;
    if (text != nullptr && len > 0) {
        const void* nul = std::memchr(text, '\0', len);
        n = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - text) : len;
        std::memcpy(p, text, n);
    }
    std::memset(p + n, 0, len + 1 - n);
    return p;
}

std::string readFixed(const char* p, std::size_t size) {
    if (p == nullptr) return std::string();
    const void* nul = std::memchr(p, '\0', size);
    std::size_t n = nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - p) : size;
    return std::string(p, n);
}

namespace faults {
void failAllocationsAfter(long n) { g_budget.store(n < 0 ? 0 : n, std::memory_order_relaxed); }
void stopFailing() { g_budget.store(-1, std::memory_order_relaxed); }
}  // namespace faults

}  // namespace wire
}  // namespace snapmodel
