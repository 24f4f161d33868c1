// Start-up: from creating the application object to the first painted main window, against the
// same for a plain QMainWindow with a menu bar. Each run is a fresh process (this program started
// with --probe), so no run finds Qt's caches warm from an earlier one. The same pair for the
// Windows build under Wine on an X display, when GLYVERN_WINDOWS_STARTUP_PROBE names its probe
// program (build-windows/bench/glyvern_startup_probe.exe): the time is measured inside the
// process, so Wine's own start is not in it.
#include "startup_probe.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs a probe program (argv[0] looked up in PATH) with this program's environment and extra,
// and returns the seconds it measured, or a negative value.
double runProbe(std::vector<std::string> args, std::vector<std::string> extra = {}) {
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : extra)
        envp.push_back(e.data());
    for (char** e = environ; *e; ++e)
        envp.push_back(*e); // after extra: the first of a name counts
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string out;
    char chunk[64];
    ssize_t got;
    while ((got = ::read(fds[0], chunk, sizeof chunk)) > 0)
        out.append(chunk, static_cast<size_t>(got));
    ::close(fds[0]);
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty())
        return -1;
    return std::stod(out) / 1e6;
}

void startUp(benchmark::State& state, const std::vector<std::string>& probe,
             const std::vector<std::string>& extra = {}) {
    for (auto _ : state) {
        const double seconds = runProbe(probe, extra);
        if (seconds < 0) {
            state.SkipWithError("the probe process failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartMainWindow(benchmark::State& state) {
    startUp(state, {"/proc/self/exe", "--probe", "editor"});
}
void BM_StartPlainWindow(benchmark::State& state) {
    startUp(state, {"/proc/self/exe", "--probe", "plain"});
}

void startUpUnderWine(benchmark::State& state, const char* which) {
    const char* probe = std::getenv("GLYVERN_WINDOWS_STARTUP_PROBE");
    if (!probe || !*probe) {
        state.SkipWithError("GLYVERN_WINDOWS_STARTUP_PROBE does not name the Windows probe");
        return;
    }
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("the Windows probe needs an X display for Wine's windows");
        return;
    }
    // Qt's windows platform: offscreen, Qt for Windows never paints the window.
    startUp(state, {"wine", probe, which}, {"QT_QPA_PLATFORM=windows"});
}
void BM_StartMainWindowUnderWine(benchmark::State& state) {
    startUpUnderWine(state, "editor");
}
void BM_StartPlainWindowUnderWine(benchmark::State& state) {
    startUpUnderWine(state, "plain");
}

BENCHMARK(BM_StartMainWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartPlainWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartMainWindowUnderWine)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartPlainWindowUnderWine)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0) {
        int qtArgc = 1;
        return runStartupProbe(std::strcmp(argv[2], "editor") == 0, qtArgc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
