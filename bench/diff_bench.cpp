// glyvern-cli diff of two largest files (every glyph 255 × 255, about 291 MB each) a few glyphs
// apart, against cmp of the same two files, both as whole processes in one run. The glyphs that
// differ are in the last set, so that cmp, which stops at the first difference, reads nearly all
// of both files too. Prints the ratio of the two times at the end.
#include "bench_files.h"

#include "fonts/font_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace glyvern::bench {
namespace {

constexpr uint64_t GlyphBytes = 3 + uint64_t{MaxGlyphSide} * MaxGlyphSide * 2;
constexpr uint64_t SetBytes = 1 + CharacterCount * GlyphBytes;

// Runs a program; it must exit with status 1 ("different"), as both do for these files.
// Returns its CPU time in milliseconds.
double runChild(std::vector<std::string> argv) {
    const ChildRun run = runQuietly(argv);
    if (run.status != 1)
        throw std::runtime_error(argv[0] + " did not find the files different");
    return run.cpuMs;
}

// The largest file with one pixel word changed in three glyphs of set 9 and the third byte of a
// fourth.
const std::string& changedLargestFile() {
    static const std::string path = [] {
        const std::string changed = scratchPath("largest-changed.mul");
        std::filesystem::copy_file(largestFontFile(), changed);
        std::fstream file(changed, std::ios::binary | std::ios::in | std::ios::out);
        const auto flip = [&file](uint64_t offset) {
            char byte = 0;
            file.seekg(static_cast<std::streamoff>(offset));
            file.get(byte);
            file.seekp(static_cast<std::streamoff>(offset));
            file.put(static_cast<char>(byte ^ 0x01));
        };
        const auto glyph = [](int code) {
            return 9 * SetBytes + 1 + (code - FirstCharCode) * GlyphBytes;
        };
        flip(glyph(200) + 3 + 1000);
        flip(glyph(215) + 2);
        flip(glyph(230) + 3 + 64000);
        flip(glyph(255) + GlyphBytes - 2);
        if (!file.flush())
            throw std::runtime_error("cannot write " + changed);
        return changed;
    }();
    return path;
}

void report(benchmark::State& state, double cpuMs) {
    state.counters["child_cpu_ms"] =
        benchmark::Counter(cpuMs / static_cast<double>(state.iterations()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2 *
                            static_cast<int64_t>(fileSize(largestFontFile())));
}

void BM_CliDiffLargest(benchmark::State& state) {
    const std::string& changed = changedLargestFile();
    double cpu = 0;
    for (auto _ : state)
        cpu += runChild({cliPath(), "diff", largestFontFile(), changed});
    report(state, cpu);
}

void BM_CmpLargest(benchmark::State& state) {
    const std::string& changed = changedLargestFile();
    double cpu = 0;
    for (auto _ : state)
        cpu += runChild({"cmp", largestFontFile(), changed});
    report(state, cpu);
}

BENCHMARK(BM_CliDiffLargest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_CmpLargest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The console's report, keeping each benchmark's real time for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace
} // namespace glyvern::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    glyvern::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.times;
    const auto diff = t.find("BM_CliDiffLargest");
    const auto cmp = t.find("BM_CmpLargest");
    if (diff != t.end() && cmp != t.end() && cmp->second > 0)
        std::printf("glyvern-cli diff / cmp, largest files: %.0f ms / %.0f ms = %.2f\n",
                    diff->second, cmp->second, diff->second / cmp->second);
    benchmark::Shutdown();
    return 0;
}
