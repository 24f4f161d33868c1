/*
 * Makes uniquely named scratch folders for tests and reads and writes files by UTF-8 path,
 * converting to a filesystem path at each call. Failures to make, write or read throw, so a test
 * stops at a broken setup, while the destructor ignores filesystem errors.
 */
#include "support/temp_dir.h"

#include "platform/utf8_path.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace glyvern::test {

TempDir::TempDir() : TempDir(utf8FromPath(std::filesystem::temp_directory_path())) {}

TempDir::TempDir(const std::string& base) {
    static std::mt19937 random{std::random_device{}()};
    // create_directory returns false for a name already taken, and another random one is tried; a
    // base that does not exist throws at once. path_ stays empty until a folder is really made.
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const std::filesystem::path candidate =
            pathFromUtf8(base) / ("glyvern-test-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate))
            path_ = utf8FromPath(candidate.generic_u8string());
    }
    if (path_.empty())
        throw std::runtime_error("cannot make a temporary folder under " + base);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // A test may have taken the owner's rights from the folder, and remove_all needs them to list
    // and empty it.
    std::filesystem::permissions(pathFromUtf8(path_), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(pathFromUtf8(path_), ignored);
}

std::vector<std::string> TempDir::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pathFromUtf8(path_)))
        names.push_back(utf8FromPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(pathFromUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write test file " + path);
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read test file " + path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool fileExists(const std::string& path) {
    return std::filesystem::exists(pathFromUtf8(path));
}

} // namespace glyvern::test
