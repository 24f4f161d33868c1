// Start-up: from creating the application object to the first painted main window, against the
// same for a plain QMainWindow with a menu bar. Each run is a fresh process (this program started
// with --probe), so no run finds Qt's caches warm from an earlier one.
#include "ui/Application.h"
#include "ui/MainForm.h"

#include <benchmark/benchmark.h>

#include <QMainWindow>
#include <QMenuBar>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Quits the loop once the watched window has handled its first paint.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // queued, so the loop ends after this paint has been done
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* window_;
    bool seen_ = false;
};

int probe(bool editor, int argc, char** argv) {
    const auto start = Clock::now();
    int exitCode = 0;
    if (editor) {
        glyvern::TApplication app(argc, argv);
        app.createForms();
        FirstPaint watch(app.mainForm());
        exitCode = app.run();
    } else {
        QApplication app(argc, argv);
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Load..."));
        window.menuBar()->addAction(QStringLiteral("About"));
        window.resize(623, 530);
        FirstPaint watch(&window);
        window.show();
        exitCode = app.exec();
    }
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    std::printf("%lld\n", static_cast<long long>(micros));
    return exitCode;
}

// Runs this program as a probe and returns the seconds it measured, or a negative value.
double runProbe(const char* which) {
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char self[] = "/proc/self/exe";
    char flag[] = "--probe";
    std::string kind = which;
    char* argv[] = {self, flag, kind.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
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

void startUp(benchmark::State& state, const char* which) {
    for (auto _ : state) {
        const double seconds = runProbe(which);
        if (seconds < 0) {
            state.SkipWithError("the probe process failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartMainWindow(benchmark::State& state) {
    startUp(state, "editor");
}
void BM_StartPlainWindow(benchmark::State& state) {
    startUp(state, "plain");
}

BENCHMARK(BM_StartMainWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartPlainWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0) {
        int qtArgc = 1;
        return probe(std::strcmp(argv[2], "editor") == 0, qtArgc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
