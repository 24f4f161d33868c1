// Peak memory of loading a font file and of loading and saving it, and of glyvern-cli's
// import-set with an empty folder (a load and a save of the largest file), export-set (a typical
// set, and a set of 224 glyphs of 255 × 255), info (the largest file) and import-sheet (a real
// sheet, and tiny pictures whose headers claim huge ones, which it must refuse for no more). Run
// without arguments it generates the files, runs each case in a child process of its own (so
// nothing of the generation counts) and prints the children's peak resident sizes, one "name value"
// a line.
#include "bench_files.h"

#include "fonts/font_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <utility>
#include <vector>

namespace {

int loadOnly(const char* path) {
    glyvern::TFontSets sets;
    glyvern::ReadFontFile(path, sets);
    return sets[9] ? 0 : 1;
}

int loadAndSave(const char* path, const char* out) {
    glyvern::TFontSets sets;
    glyvern::ReadFontFile(path, sets);
    glyvern::WriteFontFile(out, sets);
    return 0;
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

// A child that must fail: a picture it refuses.
bool printRefusalPeak(const char* name, std::vector<std::string> argv) {
    const glyvern::bench::ChildRun run = glyvern::bench::runQuietly(std::move(argv));
    if (run.status <= 0) {
        std::fprintf(stderr, "peak_memory: %s was not refused\n", name);
        return false;
    }
    std::printf("%s %.1f\n", name, static_cast<double>(run.peakKiB) / 1024.0);
    return true;
}

void put32(std::vector<uint8_t>& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// An uncompressed BMP file whose header claims width × height pixels at depth, holding only
// pixelBytes of them (after a two-colour table at 1 bit per pixel).
std::string claimFile(const std::string& name, uint32_t width, uint32_t height, uint16_t depth,
                      size_t pixelBytes) {
    const uint32_t table = depth == 1 ? 8 : 0;
    std::vector<uint8_t> file(54 + table + pixelBytes, 0x5A);
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<uint32_t>(file.size()));
    put32(file, 6, 0);
    put32(file, 10, 54 + table);
    put32(file, 14, 40);
    put32(file, 18, width);
    put32(file, 22, height);
    file[26] = 1; // planes
    file[27] = 0;
    file[28] = static_cast<uint8_t>(depth);
    file[29] = 0;
    for (size_t at = 30; at < 54 + table; at += 4)
        put32(file, at, 0); // compression, sizes, resolution, colour counts; black table
    if (table > 0)
        put32(file, 58, 0xFFFFFF);
    const std::string path = glyvern::bench::scratchPath(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    return path;
}

// import-sheet of a real sheet of the typical set, then of the two claims users and the
// fuzzers found: 62 bytes claiming 7,900 × 7,900 and 259 claiming 5,963,776 × 4.
bool printSheetImportPeaks() {
    namespace b = glyvern::bench;
    const std::string sheet = b::scratchPath("typical-sheet.bmp");
    const std::string font = b::typicalFontFile();
    const std::string output = b::scratchPath("imported.mul");
    if (b::runQuietly({b::cliPath(), "export-sheet", font, "0", sheet}).status != 0) {
        std::fprintf(stderr, "peak_memory: export-sheet failed\n");
        return false;
    }
    bool ok = printPeak("import_sheet_typical_mib",
                        {b::cliPath(), "import-sheet", font, "0", sheet, "--output", output});
    const std::string tall = claimFile("claim-7900.bmp", 7900, 7900, 1, 0);
    const std::string wide = claimFile("claim-5963776x4.bmp", 5963776, 4, 24, 205);
    ok = printRefusalPeak("import_sheet_claim_7900_mib",
                          {b::cliPath(), "import-sheet", font, "0", tall, "--output", output}) &&
         ok;
    ok = printRefusalPeak("import_sheet_claim_5963776x4_mib",
                          {b::cliPath(), "import-sheet", font, "0", wide, "--output", output}) &&
         ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0)
        return loadOnly(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--load-save") == 0)
        return loadAndSave(argv[2], argv[3]);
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
    const long savePeakKiB =
        childPeakKiB({"/proc/self/exe", "--load-save", path, b::scratchPath("saved.mul")});
    if (savePeakKiB < 0) {
        std::fprintf(stderr, "peak_memory: saving %s failed\n", path.c_str());
        return 1;
    }
    const double savePeakMiB = static_cast<double>(savePeakKiB) / 1024.0;
    std::printf("load_save_peak_mib %.1f\nload_save_ratio %.3f\n", savePeakMiB,
                savePeakMiB / fileMiB);
    if (argc == 2)
        return 0;

    const std::string empty = b::scratchPath("empty-folder");
    std::filesystem::create_directory(empty);
    bool ok = printPeak("import_set_largest_mib", {b::cliPath(), "import-set", path, "0", empty,
                                                   "--output", b::scratchPath("imported-set.mul")});

    const std::string typicalOut = b::scratchPath("typical-set");
    const std::string largestOut = b::scratchPath("largest-set");
    ok = printPeak("export_set_typical_mib",
                   {b::cliPath(), "export-set", b::typicalFontFile(), "0", typicalOut}) &&
         ok;
    ok = printPeak("export_set_largest_mib",
                   {b::cliPath(), "export-set", b::largestFontFile(), "0", largestOut}) &&
         ok;
    if (ok)
        std::printf("largest_set_pictures_mib %.1f\n", mib(folderBytes(largestOut)));
    ok = printPeak("info_largest_mib", {b::cliPath(), "info", b::largestFontFile()}) && ok;
    ok = printSheetImportPeaks() && ok;
    return ok ? 0 : 1;
}
