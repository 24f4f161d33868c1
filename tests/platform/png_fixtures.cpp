/*
 * Makes PNG test data as byte vectors and finds the PngSuite pictures on disk. encodeTestPng has
 * libspng write a whole file, which withPngSides and withChunkAfterHeader then alter at fixed IHDR
 * offsets. pngChunk builds the chunk to insert, and both it and withPngSides compute CRCs here, so
 * altered files still carry matching checksums.
 */
#include "png_fixtures.h"

#include <spng.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace glyvern::test {

// The buffer from spng_get_png_buffer belongs to the caller, so it outlives spng_ctx_free and is
// released with free() after the copy.
std::vector<uint8_t> encodeTestPng(const PngPicture& picture) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = picture.width;
    ihdr.height = picture.height;
    ihdr.bit_depth = picture.depth;
    ihdr.color_type = picture.colourType;
    ihdr.interlace_method = picture.interlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE;
    spng_set_ihdr(ctx, &ihdr);
    int error = spng_encode_image(ctx, picture.samples.data(), picture.samples.size(), SPNG_FMT_PNG,
                                  SPNG_ENCODE_FINALIZE);
    size_t size = 0;
    void* data = error == 0 ? spng_get_png_buffer(ctx, &size, &error) : nullptr;
    spng_ctx_free(ctx);
    if (error != 0 || data == nullptr)
        throw std::runtime_error(std::string("test PNG not written: ") + spng_strerror(error));
    std::vector<uint8_t> bytes(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    free(data);
    return bytes;
}

namespace {

// The signature, then IHDR: length (4), type (4), 13 bytes of data and the CRC (4).
constexpr size_t HeaderDataAt = 16;
// 16 + 13 bytes of data + 4 of CRC = 33, where the next chunk starts.
constexpr size_t HeaderEnd = 33;

// PNG's CRC-32, bit by bit, lowest bit first: 0u - (crc & 1) is all ones when the low bit is set,
// so the polynomial is mixed in only then.
uint32_t crc32(const uint8_t* bytes, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return crc ^ 0xFFFFFFFF;
}

void putBigEndian(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

} // namespace

std::vector<uint8_t> pngChunk(const std::string& type, const std::vector<uint8_t>& data,
                              std::optional<uint32_t> claimedLength) {
    // For a four-letter type and 3 data bytes this is 15 bytes, and the CRC covers the 7 from
    // offset 4.
    std::vector<uint8_t> chunk(4 + type.size() + data.size() + 4);
    putBigEndian(chunk.data(), claimedLength.value_or(static_cast<uint32_t>(data.size())));
    std::copy(type.begin(), type.end(), chunk.begin() + 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 4 + static_cast<ptrdiff_t>(type.size()));
    uint8_t* crc = chunk.data() + chunk.size() - 4;
    putBigEndian(crc, crc32(chunk.data() + 4, chunk.size() - 8));
    return chunk;
}

std::vector<uint8_t> withChunkAfterHeader(std::vector<uint8_t> file,
                                          const std::vector<uint8_t>& chunk) {
    file.insert(file.begin() + HeaderEnd, chunk.begin(), chunk.end());
    return file;
}

// The file must hold at least the 33 bytes up to HeaderEnd; nothing here checks it.
std::vector<uint8_t> withPngSides(std::vector<uint8_t> file, uint32_t width, uint32_t height) {
    putBigEndian(file.data() + HeaderDataAt, width);
    putBigEndian(file.data() + HeaderDataAt + 4, height);
    // the CRC covers the type and the data
    putBigEndian(file.data() + HeaderEnd - 4, crc32(file.data() + 12, HeaderEnd - 4 - 12));
    return file;
}

std::string pngSuiteDir() {
    return std::filesystem::is_directory(GLYVERN_PNGSUITE_DIR "/suite") ? GLYVERN_PNGSUITE_DIR : "";
}

std::vector<std::string> pngSuiteFiles(const std::string& folder) {
    std::vector<std::string> files;
    const std::filesystem::path dir = std::filesystem::path(pngSuiteDir()) / folder;
    // Without the first test an empty base would turn the folder into a path relative to the
    // working directory.
    if (pngSuiteDir().empty() || !std::filesystem::is_directory(dir))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            files.push_back(entry.path().string());
    // directory_iterator gives no fixed order.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace glyvern::test
