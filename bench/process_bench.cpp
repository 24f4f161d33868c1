// Whole processes on the largest file: glyvern-cli loading it, importing one glyph exported
// from it (so the output is byte for byte the input) and saving, against a safe copy of the
// same bytes by the system's tools (cp, sync, mv). Both are timed wall-clock in one run; the
// children's CPU time is a counter of its own.
#include "bench_files.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace glyvern::bench {
namespace {

// Runs a program to its end; returns its CPU time (user and system) in milliseconds.
double runChild(std::vector<std::string> argv) {
    std::vector<char*> raw;
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, raw[0], nullptr, nullptr, raw.data(), environ) != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed");
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

const std::string& exportedGlyph() {
    static const std::string picture = [] {
        const std::string path = scratchPath("glyph65.bmp");
        runChild({cliPath(), "export", largestFontFile(), "0", "65", path});
        return path;
    }();
    return picture;
}

void report(benchmark::State& state, double cpuMs) {
    state.counters["child_cpu_ms"] =
        benchmark::Counter(cpuMs / static_cast<double>(state.iterations()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fileSize(largestFontFile())));
}

void BM_CliImportLargest(benchmark::State& state) {
    const std::string& picture = exportedGlyph();
    const std::string out = scratchPath("imported.mul");
    double cpu = 0;
    for (auto _ : state)
        cpu +=
            runChild({cliPath(), "import", largestFontFile(), "0", "65", picture, "--output", out});
    report(state, cpu);
}

void BM_SafeCopyLargest(benchmark::State& state) {
    const std::string temp = scratchPath("copy.mul.tmp");
    const std::string out = scratchPath("copy.mul");
    double cpu = 0;
    for (auto _ : state) {
        cpu += runChild({"cp", largestFontFile(), temp});
        cpu += runChild({"sync", temp});
        cpu += runChild({"mv", temp, out});
    }
    report(state, cpu);
}

// Alternated, so that both see the same state of the machine and the disk.
BENCHMARK(BM_CliImportLargest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SafeCopyLargest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
} // namespace glyvern::bench

BENCHMARK_MAIN();
