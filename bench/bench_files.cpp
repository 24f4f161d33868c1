/*
 * Generates the font and picture files the benchmarks read, and runs the child programs whose CPU
 * time they report. Each input is written on first request into one temporary folder shared by the
 * whole process, and its path is kept in a function-local static, so later calls cost nothing.
 * Both generators get their paths from scratchPath, which creates the folder on first use. The
 * random engines have fixed seeds, so repeated runs of one build measure the same bytes.
 */
#include "bench_files.h"

#include "fonts/font_file.h"
#include "platform/little_endian.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace glyvern::bench {

namespace {

class Folder {
public:
    Folder() {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glyvern-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~Folder() {
        // With an error_code, remove_all reports failure there instead of throwing out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

Folder& folder() {
    static Folder f;
    return f;
}

// Streams the file glyph by glyph so that generating the largest file needs no copy of it.
std::string generate(const std::string& name, int minSide, int maxSide) {
    const std::string path = scratchPath(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> side(minSide, maxSide);
    std::vector<uint8_t> glyph;
    for (int s = 0; s < SetCount; ++s) {
        out.put(static_cast<char>(s));
        for (int i = 0; i < CharacterCount; ++i) {
            const int w = side(rng);
            const int h = side(rng);
            // Three header bytes, then two per pixel: a 255 × 255 glyph takes 3 + 65,025 * 2 =
            // 130,053 bytes. Reusing the vector avoids an allocation for each glyph.
            glyph.assign(3 + static_cast<size_t>(w) * h * 2, 0);
            glyph[0] = static_cast<uint8_t>(w);
            glyph[1] = static_cast<uint8_t>(h);
            glyph[2] = static_cast<uint8_t>(i);
            for (size_t p = 3; p < glyph.size(); p += 2)
                le::put16(&glyph[p], static_cast<uint16_t>(rng() & 0x7FFF));
            out.write(reinterpret_cast<const char*>(glyph.data()),
                      static_cast<std::streamsize>(glyph.size()));
        }
    }
    // A failed write leaves the stream in a failed state, so this one check covers all the writes
    // above.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string generatePicture(int bitsPerPixel) {
    constexpr int side = 255;
    const int bytesPerPixel = bitsPerPixel / 8;
    // BMP rows are padded to a multiple of four bytes: 765 becomes 768 at 24 bits, and 255 becomes
    // 256 at 8 bits.
    const uint32_t stride = (side * bytesPerPixel + 3) / 4 * 4;
    const uint32_t tableBytes = bitsPerPixel == 8 ? 256 * 4 : 0;
    // The pixels follow 14 + 40 header bytes and the colour table, so they start at 54 or, at 8
    // bits, at 1078.
    const uint32_t offset = 54 + tableBytes;
    std::vector<uint8_t> file(offset + stride * side, 0);
    file[0] = 'B';
    file[1] = 'M';
    le::put32(&file[2], static_cast<uint32_t>(file.size()));
    le::put32(&file[10], offset);
    le::put32(&file[14], 40);
    le::put32(&file[18], side);
    le::put32(&file[22], side);
    le::put16(&file[26], 1);
    le::put16(&file[28], static_cast<uint16_t>(bitsPerPixel));
    le::put32(&file[34], stride * side);
    std::mt19937 rng(77);
    // Fills the colour table; at 24 bits offset is 54 and the loop does nothing.
    for (uint32_t i = 54; i < offset; ++i)
        file[i] = static_cast<uint8_t>(rng());
    for (uint32_t i = offset; i < file.size(); ++i)
        file[i] = static_cast<uint8_t>(rng());
    const std::string path = scratchPath("picture" + std::to_string(bitsPerPixel) + ".bmp");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
    return path;
}

} // namespace

// The first call writes both pictures, whichever is asked for; a depth other than 8 gets the
// 24-bit one.
const std::string& pictureFile(int bitsPerPixel) {
    static const std::string path24 = generatePicture(24);
    static const std::string path8 = generatePicture(8);
    return bitsPerPixel == 8 ? path8 : path24;
}

std::string scratchPath(const std::string& name) {
    return folder().path + "/" + name;
}

const std::string& typicalFontFile() {
    static const std::string path = generate("typical.mul", 6, 20);
    return path;
}

const std::string& largestFontFile() {
    // Equal bounds give every glyph the same size, which the offsets computed in diff_bench.cpp
    // depend on.
    static const std::string path = generate("largest.mul", 255, 255);
    return path;
}

std::string cliPath() {
    const char* other = std::getenv("GLYVERN_CLI");
    // A variable that is set but empty counts as unset.
    return other != nullptr && *other != '\0' ? other : GLYVERN_CLI;
}

uint64_t fileSize(const std::string& path) {
    return std::filesystem::file_size(path);
}

// argv must hold at least the program's name. It is taken by value because the pointers in raw
// point into its strings, which must live until the spawn.
ChildRun runQuietly(std::vector<std::string> argv) {
    std::vector<char*> raw;
    for (std::string& a : argv)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = ::posix_spawnp(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ChildRun run;
    // posix_spawnp returns its error number directly; run still has status -1 here.
    if (started != 0)
        return run;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would add up all children waited
    // for. A child ended by a signal also leaves status at -1.
    if (::wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status))
        return run;
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    run.status = WEXITSTATUS(status);
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakKiB = usage.ru_maxrss;
    return run;
}

} // namespace glyvern::bench
