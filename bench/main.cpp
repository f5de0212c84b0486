// The benchmark program: Google Benchmark's own table, then a summary of the
// time per entity at each request size, its growth from the smallest to the
// largest size, and how it compares with a memcpy of the same bytes.
//
//   snapmodel_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
//
// With repetitions the summary uses the medians.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The memcpy each workload is compared with (the bytes it moves or reads).
const char* memcpyFor(const std::string& workload) {
    if (workload.rfind("Memcpy_", 0) == 0) return nullptr;
    if (workload.rfind("Core", 0) == 0) return "Memcpy_CoreRequest";
    if (workload.rfind("Inventory", 0) == 0) return "Memcpy_InventoryRequest";
    if (workload.rfind("SM", 0) == 0) return "Memcpy_SMRequest";
    if (workload.rfind("Base64", 0) == 0) return "Memcpy_Base64Pages";
    if (workload.rfind("InquiryJson", 0) == 0) return "Memcpy_InquiryJson";
    return nullptr;
}

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            auto n = run.counters.find("n");
            auto entities = run.counters.find("entities");
            if (n == run.counters.end() || entities == run.counters.end() || entities->second.value <= 0) continue;
            std::string name = run.run_name.function_name;
            if (name.rfind("BM_", 0) == 0) name = name.substr(3);
            const double ns = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit) /
                              entities->second.value;
            Cell& cell = table_[name][static_cast<long>(n->second.value)];
            // A median replaces the single runs of its repetitions.
            if (median || !cell.median) cell = Cell{ns, median};
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nns per entity (median when repeated)\n");
        std::printf("%-28s %12s %12s %12s %10s %12s\n", "workload", "1k", "10k", "100k", "growth", "x memcpy");
        for (const auto& row : table_) {
            const auto& cells = row.second;
            std::printf("%-28s", row.first.c_str());
            for (long n : {1000L, 10000L, 100000L}) {
                auto c = cells.find(n);
                if (c == cells.end())
                    std::printf(" %12s", "-");
                else
                    std::printf(" %12.1f", c->second.ns);
            }
            // Growth from the smallest to the largest size measured.
            if (cells.size() >= 2 && cells.begin()->second.ns > 0)
                std::printf(" %10.2f", cells.rbegin()->second.ns / cells.begin()->second.ns);
            else
                std::printf(" %10s", "-");
            const char* partner = memcpyFor(row.first);
            auto p = partner != nullptr ? table_.find(partner) : table_.end();
            auto mine = cells.rbegin();
            if (p != table_.end() && p->second.count(mine->first) != 0 && p->second.at(mine->first).ns > 0)
                std::printf(" %11.1fx", mine->second.ns / p->second.at(mine->first).ns);
            else
                std::printf(" %12s", "-");
            std::printf("\n");
        }
        std::printf("growth: largest size measured / 1k; x memcpy: at the largest size measured\n");
    }

private:
    struct Cell {
        double ns = 0;
        bool median = false;
    };
    std::map<std::string, std::map<long, Cell>> table_;
};

}  // namespace

int main(int argc, char** argv) {
    // A service handles request after request on a warm heap.  Freed memory
    // is kept for the next iteration, so that the figures show the library's
    // cost and not the first touch of fresh pages by the allocator, which on
    // a virtual machine can cost more than the work itself.  Set
    // SNAPMODEL_BENCH_COLD_HEAP=1 to measure with the allocator's defaults.
    if (std::getenv("SNAPMODEL_BENCH_COLD_HEAP") == nullptr) {
        // No block is mapped on its own: a large one (a list buffer or a
        // text of hundreds of megabytes at 100k) would otherwise come as
        // fresh pages from the kernel on every iteration.
        mallopt(M_MMAP_MAX, 0);
        mallopt(M_TRIM_THRESHOLD, -1);  // never give memory back
        mallopt(M_TOP_PAD, 64 << 20);
        // Touch the heap that the 100k workloads need once, so that the
        // first run of a workload does not pay for its pages either.
        constexpr std::size_t kBlock = std::size_t{1} << 20;
        std::vector<void*> blocks;
        for (int i = 0; i < 2048; ++i) {
            void* block = std::malloc(kBlock);
            if (block == nullptr) break;
            std::memset(block, 0, kBlock);
            blocks.push_back(block);
        }
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
