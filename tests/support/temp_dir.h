#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glyvern::test {

// A fresh folder under the system's temporary folder, or under base, removed with its content at
// the end. Its path separates names with '/' on Windows too, as Qt's names of files do, so that
// a path a test makes reads the same as the one the editor shows.
class TempDir {
public:
    TempDir();
    explicit TempDir(const std::string& base);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> entries() const;

private:
    std::string path_;
};

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readBytes(const std::string& path);
bool fileExists(const std::string& path);

} // namespace glyvern::test
