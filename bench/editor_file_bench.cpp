// The editor's open and save of the largest file against glyvern-cli's load and save of it, in
// one run: the main window opening the file as File > Load... does (the document's load and
// everything the window does on it), painting its grid for the first time, and saving it as
// File > Save As... does; against the tool's ReadFontFile and WriteFontFile. Each run is a fresh
// process (this program started with --probe), as a user's first open after starting is: no run
// finds memory an earlier one freed. The phases are counters of their own (milliseconds per
// run), so that the editor's open and save can be held against the tool's with the first paint
// set apart; the time is the three together. Run with QT_QPA_PLATFORM=offscreen.
#include "bench_files.h"

#include "fonts/font_file.h"
#include "ui/main_window/MainForm.h"
#include "ui_MainForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace glyvern::bench {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Phases {
    double load = -1;
    double paint = 0;
    double save = 0;
};

// The probe's side: one open, paint and save (or load and save), printed as "load paint save".
int probeEditor(int argc, char** argv, const QString& path, const QString& out) {
    // Never the user's settings: opening a file remembers it among the recent ones.
    QStandardPaths::setTestModeEnabled(true);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    TfrmMain form;
    QImage image(form.ui->FontGrid->size(), QImage::Format_ARGB32_Premultiplied);
    Phases p;
    auto start = Clock::now();
    form.openFile(path);
    p.load = msSince(start);
    start = Clock::now();
    form.ui->FontGrid->render(&image);
    p.paint = msSince(start);
    start = Clock::now();
    form.Document.saveAs(out);
    p.save = msSince(start);
    std::printf("%f %f %f\n", p.load, p.paint, p.save);
    return 0;
}

int probeTool(const std::string& path, const std::string& out) {
    Phases p;
    TFontSets sets;
    auto start = Clock::now();
    ReadFontFile(path, sets);
    p.load = msSince(start);
    start = Clock::now();
    WriteFontFile(out, sets);
    p.save = msSince(start);
    std::printf("%f %f %f\n", p.load, p.paint, p.save);
    return 0;
}

// Runs this program as a probe and reads its phases; load is negative when it failed.
Phases runProbe(const char* which, const std::string& out) {
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> args = {"/proc/self/exe", "--probe", which, largestFontFile(), out};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string text;
    char chunk[256];
    ssize_t got;
    while ((got = ::read(fds[0], chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<size_t>(got));
    ::close(fds[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    Phases p;
    std::istringstream(text) >> p.load >> p.paint >> p.save;
    return p;
}

void loadAndSave(benchmark::State& state, const char* which) {
    const std::string out = scratchPath(std::string(which) + "-saved.mul");
    Phases sum{0, 0, 0};
    for (auto _ : state) {
        const Phases p = runProbe(which, out);
        if (p.load < 0) {
            state.SkipWithError("the probe process failed");
            return;
        }
        state.SetIterationTime((p.load + p.paint + p.save) / 1e3);
        sum.load += p.load;
        sum.paint += p.paint;
        sum.save += p.save;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = sum.load / n;
    state.counters["save_ms"] = sum.save / n;
    if (sum.paint > 0)
        state.counters["first_paint_ms"] = sum.paint / n;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fileSize(largestFontFile())));
}

void BM_EditorOpenSaveLargest(benchmark::State& state) {
    loadAndSave(state, "editor");
}

void BM_ToolLoadSaveLargest(benchmark::State& state) {
    loadAndSave(state, "tool");
}

BENCHMARK(BM_EditorOpenSaveLargest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ToolLoadSaveLargest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace glyvern::bench

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--probe") == 0) {
        if (std::strcmp(argv[2], "editor") == 0)
            return glyvern::bench::probeEditor(argc, argv, QString::fromLocal8Bit(argv[3]),
                                               QString::fromLocal8Bit(argv[4]));
        return glyvern::bench::probeTool(argv[3], argv[4]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
