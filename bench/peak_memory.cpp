// Peak memory of loading a font file, and of glyvern-cli's export-set (a typical set, and a set
// of 224 glyphs of 255 × 255) and info (the largest file). Run without arguments it generates
// the files, runs each case in a child process of its own (so nothing of the generation
// counts) and prints the children's peak resident sizes, one "name value" a line.
#include "bench_files.h"

#include "fonts/font_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <utility>
#include <vector>

namespace {

int loadOnly(const char* path) {
    glyvern::TFontSets sets;
    glyvern::ReadFontFile(path, sets);
    return sets[9] ? 0 : 1;
}

// The child's reports go to /dev/null: this program's output is the figures alone.
long childPeakKiB(std::vector<std::string> argv) {
    const glyvern::bench::ChildRun run = glyvern::bench::runQuietly(std::move(argv));
    return run.status == 0 ? run.peakKiB : -1;
}

double mib(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

// The size of every file in folder together.
double folderBytes(const std::string& folder) {
    double total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        total += static_cast<double>(entry.file_size());
    return total;
}

bool printPeak(const char* name, std::vector<std::string> argv) {
    const long peakKiB = childPeakKiB(std::move(argv));
    if (peakKiB < 0) {
        std::fprintf(stderr, "peak_memory: %s failed\n", name);
        return false;
    }
    std::printf("%s %.1f\n", name, static_cast<double>(peakKiB) / 1024.0);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0)
        return loadOnly(argv[2]);
    namespace b = glyvern::bench;
    const std::string path = argc == 2 ? std::string(argv[1]) : b::largestFontFile();
    const double fileMiB = mib(static_cast<double>(b::fileSize(path)));
    const long peakKiB = childPeakKiB({"/proc/self/exe", "--load", path});
    if (peakKiB < 0) {
        std::fprintf(stderr, "peak_memory: loading %s failed\n", path.c_str());
        return 1;
    }
    const double peakMiB = static_cast<double>(peakKiB) / 1024.0;
    std::printf("file_mib %.1f\npeak_mib %.1f\nratio %.3f\n", fileMiB, peakMiB, peakMiB / fileMiB);
    if (argc == 2)
        return 0;

    const std::string typicalOut = b::scratchPath("typical-set");
    const std::string largestOut = b::scratchPath("largest-set");
    bool ok = printPeak("export_set_typical_mib",
                        {b::cliPath(), "export-set", b::typicalFontFile(), "0", typicalOut});
    ok = printPeak("export_set_largest_mib",
                   {b::cliPath(), "export-set", b::largestFontFile(), "0", largestOut}) &&
         ok;
    if (ok)
        std::printf("largest_set_pictures_mib %.1f\n", mib(folderBytes(largestOut)));
    ok = printPeak("info_largest_mib", {b::cliPath(), "info", b::largestFontFile()}) && ok;
    return ok ? 0 : 1;
}
