// Workloads of the SCSI texts: Base64 of inquiry pages and the JSON texts of
// the inquiry pages and the SCSI identity.

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "snapmodel/sm/SMSnapInfo.h"
#include "snapmodel/sm/SnapScsiJson.h"

namespace {

// Bytes in one inquiry page, used both as the page size and as the base64 input length.
constexpr unsigned int kPage = 256;

std::vector<unsigned char> pageBytes(int i) {
    std::vector<unsigned char> page(kPage);
    // Byte k is (k * 31 + i) truncated to 8 bits. For k = 10 and i = 3 that is 313 - 256 = 57, so
    // pages with different i differ.
    for (unsigned int k = 0; k < kPage; ++k) page[k] = static_cast<unsigned char>(k * 31 + i);
    return page;
}

void BM_Base64Encode(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::vector<unsigned char>> pages;
    pages.reserve(n);
    // The pages are built outside the timing loop, so only encoding is measured, n pages per
    // iteration.
    for (int i = 0; i < n; ++i) pages.push_back(pageBytes(i));
    for (auto _ : state) {
        for (const auto& page : pages) {
            std::string text = base64_encode(page.data(), kPage);
            benchmark::DoNotOptimize(text.data());
        }
    }
    bench::setEntities(state, n);
}

void BM_Base64Decode(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::string> texts;
    texts.reserve(n);
    // The inputs are produced by base64_encode itself, so each decode reads the well-formed text
    // of one 256-byte page.
    for (int i = 0; i < n; ++i) texts.push_back(base64_encode(pageBytes(i).data(), kPage));
    for (auto _ : state) {
        for (const auto& text : texts) {
            std::string bytes = base64_decode_msg(text);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    bench::setEntities(state, n);
}

void BM_Memcpy_Base64Pages(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // Baseline: a plain copy of the n * 256 raw page bytes, counted as n entities.
    bench::runMemcpy(state, static_cast<std::size_t>(n) * kPage, n);
}

std::vector<QDSCSIInquiry> inquiryPages(int n) {
    std::vector<QDSCSIInquiry> pages(n);
    for (int i = 0; i < n; ++i) {
        // The page code is i truncated to a byte, so with more than 256 pages the codes repeat.
        // For n = 300 they run 0 to 255 and then 0 to 43.
        pages[i].pageCode = static_cast<unsigned char>(i);
        pages[i].completed = 1;
        const std::vector<unsigned char> bytes = pageBytes(i);
        // Copies all kPage bytes of the generated page into response.
        std::copy(bytes.begin(), bytes.end(), pages[i].response);
    }
    return pages;
}

// The JSON text for n pages, built once. It is the parse input and sets the byte count of the copy
// baseline.
std::string inquiryText(int n) {
    SMSnapInfo snap;
    snap.setInquiryList(inquiryPages(n));
    std::string text;
    buildQDSCSIInquiryJSONString(snap, text);
    return text;
}

// One JSON text with n inquiry pages (a device reports a handful; the large
// texts show how the cost grows).
void BM_InquiryJsonParse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = inquiryText(n);
    for (auto _ : state) {
        // A fresh vector each iteration, so the cost of growing it is part of the parse.
        std::vector<QDSCSIInquiry> pages;
        parseQDSCSIInquiryJSON(text, pages);
        benchmark::DoNotOptimize(pages.data());
    }
    // Reports throughput as JSON text bytes per second: the iteration count times the text length.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    bench::setEntities(state, n);
}

void BM_InquiryJsonBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SMSnapInfo snap;
    snap.setInquiryList(inquiryPages(n));
    for (auto _ : state) {
        // A fresh string each iteration, so building time includes allocating the text.
        std::string text;
        buildQDSCSIInquiryJSONString(snap, text);
        benchmark::DoNotOptimize(text.data());
    }
    bench::setEntities(state, n);
}

void BM_Memcpy_InquiryJson(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The JSON text is built once, outside the timed copy.
    bench::runMemcpy(state, inquiryText(n).size(), n);
}

// n identity texts, one per snapshot device.
void BM_IdentityJsonParse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SMSnapInfo snap;
    snap.setArray("array-01");
    snap.setLun("lun-0042");
    snap.setVolume("vol-archive");
    snap.setVendor("VENDOR01");
    snap.setProduct("PRODUCT-MODEL-16");
    snap.setDevId("DEVID001");
    std::string text;
    // One identity text is built from fixed values and copied n times, so each iteration parses n
    // identical texts into fresh SCSIInfo objects.
    buildSCSIInfoJSONString(snap, text);
    const std::vector<std::string> texts(n, text);
    for (auto _ : state) {
        for (const std::string& t : texts) {
            SCSIInfo info;
            parseSCSIInfoJSON(t, info);
            benchmark::DoNotOptimize(info.DevId.data());
        }
    }
    bench::setEntities(state, n);
}

}  // namespace

// Every text benchmark uses the same sizes as the request benchmarks, where n counts pages or
// texts.
BENCHMARK(BM_Base64Encode)->Apply(bench::requestSizes);
BENCHMARK(BM_Base64Decode)->Apply(bench::requestSizes);
BENCHMARK(BM_Memcpy_Base64Pages)->Apply(bench::requestSizes);
BENCHMARK(BM_InquiryJsonParse)->Apply(bench::requestSizes);
BENCHMARK(BM_InquiryJsonBuild)->Apply(bench::requestSizes);
BENCHMARK(BM_Memcpy_InquiryJson)->Apply(bench::requestSizes);
BENCHMARK(BM_IdentityJsonParse)->Apply(bench::requestSizes);
