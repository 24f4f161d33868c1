#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glyvern::test {

// A PNG file written by libspng itself from samples in PNG's own layout (16-bit samples in
// host order), so tests can make pictures of any colour type and depth.
struct PngPicture {
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t depth = 8;
    uint8_t colourType = 6; // truecolour with alpha
    bool interlaced = false;
    std::vector<uint8_t> samples;
};
std::vector<uint8_t> encodeTestPng(const PngPicture& picture);

// The PngSuite folder, or "" when it is not there (the tests then skip).
std::string pngSuiteDir();
// The .png files of a folder under it ("suite", "suite/interlaced", "crashers", "badpal"),
// sorted, as full paths.
std::vector<std::string> pngSuiteFiles(const std::string& folder);

} // namespace glyvern::test
