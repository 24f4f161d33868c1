#pragma once

#include "platform/safe_file_writer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace glyvern::cli {

// Writes several files so that either all of them are replaced or none is. Each add() writes
// its bytes to a temporary file beside the target and flushes it to disk, keeping no buffer;
// commit() then renames every temporary file over its target. A failed add(), or destruction
// without commit(), removes the temporary files and leaves every target as it was. A folder
// that takes no temporary file is an error here, never a reason to write a target in place.
//
// add() throws FileCreateError when the temporary file cannot be created and FileWriteError
// when the system fails a write; both name the target.
class StagedFiles {
public:
    // fill writes the file's bytes into the writer it is given.
    void addWritten(const std::string& path, const std::function<void(SafeFileWriter&)>& fill);
    void add(const std::string& path, const std::vector<uint8_t>& bytes);
    void commit();

private:
    std::vector<std::unique_ptr<SafeFileWriter>> staged_;
};

} // namespace glyvern::cli
