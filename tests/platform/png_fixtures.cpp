#include "png_fixtures.h"

#include <spng.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace glyvern::test {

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

std::string pngSuiteDir() {
    return std::filesystem::is_directory(GLYVERN_PNGSUITE_DIR "/suite") ? GLYVERN_PNGSUITE_DIR : "";
}

std::vector<std::string> pngSuiteFiles(const std::string& folder) {
    std::vector<std::string> files;
    const std::filesystem::path dir = std::filesystem::path(pngSuiteDir()) / folder;
    if (pngSuiteDir().empty() || !std::filesystem::is_directory(dir))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace glyvern::test
