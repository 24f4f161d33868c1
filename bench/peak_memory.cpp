// Peak memory of loading a font file. Run without arguments it generates the largest file the
// layout allows, loads it in a child process of its own (so nothing of the generation counts)
// and prints the child's peak resident size against the file's size.
#include "bench_files.h"

#include "fonts/font_file.h"

#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

int loadOnly(const char* path) {
    glyvern::TFontSets sets;
    glyvern::ReadFontFile(path, sets);
    return sets[9] ? 0 : 1;
}

long childPeakKiB(const std::string& path) {
    char self[] = "/proc/self/exe";
    std::string arg = path;
    char load[] = "--load";
    char* argv[] = {self, load, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0)
        return loadOnly(argv[2]);
    const std::string& path = argc == 2 ? std::string(argv[1]) : glyvern::bench::largestFontFile();
    const double fileMiB = static_cast<double>(glyvern::bench::fileSize(path)) / (1024.0 * 1024.0);
    const long peakKiB = childPeakKiB(path);
    if (peakKiB < 0) {
        std::fprintf(stderr, "peak_memory: loading %s failed\n", path.c_str());
        return 1;
    }
    const double peakMiB = static_cast<double>(peakKiB) / 1024.0;
    std::printf("file_mib %.1f\npeak_mib %.1f\nratio %.3f\n", fileMiB, peakMiB, peakMiB / fileMiB);
    return 0;
}
