#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glyvern::cli {

// Writes several files so that either all of them are replaced or none is. Each add() writes
// its bytes to a temporary file beside the target and flushes it to disk; commit() then renames
// every temporary file over its target. A failed add(), or destruction without commit(),
// removes the temporary files and leaves every target as it was.
//
// add() throws FileCreateError when the temporary file cannot be created and FileWriteError
// when the system fails a write; both name the target.
class StagedFiles {
public:
    StagedFiles() = default;
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    void add(const std::string& path, const std::vector<uint8_t>& bytes);
    void commit();

private:
    struct Staged {
        std::string target;
        std::string temp;
    };
    void discard();

    std::vector<Staged> staged_;
};

} // namespace glyvern::cli
