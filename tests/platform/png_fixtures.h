#pragma once

#include <cstdint>
#include <optional>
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

// One chunk as stored: its length, type, data and CRC. claimedLength, when given, replaces the
// length field (the CRC still covers the data given).
std::vector<uint8_t> pngChunk(const std::string& type, const std::vector<uint8_t>& data,
                              std::optional<uint32_t> claimedLength = std::nullopt);
// file with chunk put right after its IHDR chunk.
std::vector<uint8_t> withChunkAfterHeader(std::vector<uint8_t> file,
                                          const std::vector<uint8_t>& chunk);
// file with the width and height of its IHDR chunk replaced, and its CRC made anew.
std::vector<uint8_t> withPngSides(std::vector<uint8_t> file, uint32_t width, uint32_t height);

// The PngSuite folder, or "" when it is not there (the tests then skip).
std::string pngSuiteDir();
// The .png files of a folder under it ("suite", "suite/interlaced", "crashers", "badpal"),
// sorted, as full paths.
std::vector<std::string> pngSuiteFiles(const std::string& folder);

} // namespace glyvern::test
