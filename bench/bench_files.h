#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glyvern::bench {

// Font files generated once per process into a temporary folder that is removed at exit.
// Typical: ten sets of glyphs 6 to 20 pixels a side (about 1 MB).
// Largest: every one of the 2,240 glyphs 255 × 255 (about 291 MB).
const std::string& typicalFontFile();
const std::string& largestFontFile();

// A 255 × 255 BMP picture of random colours at 24 or 8 bits per pixel (8: a 256-entry colour
// table), bottom-up, uncompressed.
const std::string& pictureFile(int bitsPerPixel);

// A fresh path in the temporary folder, for files a benchmark writes.
std::string scratchPath(const std::string& name);

uint64_t fileSize(const std::string& path);

// The glyvern-cli to measure: this build's, or the one GLYVERN_CLI in the environment names
// (an older build, to compare against).
std::string cliPath();

// A program run with its standard output thrown away: its exit status (-1 when it could not be
// started or did not exit), the CPU time it used (user and system) and its peak memory.
struct ChildRun {
    int status = -1;
    double cpuMs = 0;
    long peakKiB = 0;
};
// Runs argv (the program looked up in PATH unless it names a path) and waits for it.
ChildRun runQuietly(std::vector<std::string> argv);

} // namespace glyvern::bench
