// Cost of the Big5 collation against a plain byte comparison of the same UTF-8
// keys: sorts 100,000 random names of Chinese characters, letters and digits.
#include "platform/text/Big5.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) { out.push_back(char(cp)); return; }
    out.push_back(char(0xE0 | (cp >> 12)));
    out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(char(0x80 | (cp & 0x3F)));
}

// Names like asset keys: a shared prefix now and then, mixed scripts.
const std::vector<std::string>& names() {
    static const std::vector<std::string> list = [] {
        std::mt19937 random(20240115);
        std::uniform_int_distribution<int> length(2, 12), kind(0, 2), han(0x4E00, 0x9FA5), ascii(0x30, 0x7A);
        std::vector<std::string> out;
        out.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            std::string name = (i % 4 == 0) ? "辦公設備" : "";
            for (int k = length(random); k > 0; --k)
                appendUtf8(name, kind(random) == 0 ? char32_t(ascii(random)) : char32_t(han(random)));
            out.push_back(std::move(name));
        }
        return out;
    }();
    return list;
}

bool memcmpLess(const std::string& a, const std::string& b) {
    const int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    return r != 0 ? r < 0 : a.size() < b.size();
}
bool big5Less(const std::string& a, const std::string& b) { return orlex::text::big5Compare(a, b) < 0; }

template <bool (*Less)(const std::string&, const std::string&)>
void sortNames(benchmark::State& state) {
    orlex::text::big5Compare("a", "b");  // the code-page table is built outside the timing
    for (auto _ : state) {
        std::vector<std::string> copy = names();
        std::sort(copy.begin(), copy.end(), Less);
        benchmark::DoNotOptimize(copy.data());
    }
}

double secondsFor(bool (*less)(const std::string&, const std::string&)) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        std::vector<std::string> copy = names();
        const auto start = std::chrono::steady_clock::now();
        std::sort(copy.begin(), copy.end(), less);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

BENCHMARK(sortNames<memcmpLess>)->Name("sort_memcmp")->Unit(benchmark::kMillisecond);
BENCHMARK(sortNames<big5Less>)->Name("sort_big5Compare")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    orlex::text::big5Compare("a", "b");
    // big5Compare time over memcmp time, best of five sorts each.
    std::printf("ratio: %.2f\n", secondsFor(big5Less) / secondsFor(memcmpLess));
    return 0;
}
