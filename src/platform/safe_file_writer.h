#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace glyvern {

// Writes a file so that it is either wholly replaced or left as it was. The bytes go to a new
// temporary file in the target's folder; commit() flushes it to disk and renames it over the
// target, keeping an existing target's permissions. A writer destroyed without commit(), or
// whose commit fails, removes its temporary file and leaves the target untouched.
//
// The constructor throws FileCreateError when the file cannot be created (no such folder, no
// rights, the target is a folder); write() and commit() throw FileWriteError with the system's
// reason (disk full, quota, I/O error).
class SafeFileWriter {
public:
    explicit SafeFileWriter(const std::string& path);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    void write(const void* data, size_t size);
    // Flushes the bytes to disk and closes the temporary file without replacing the target yet,
    // so that several files can be made ready before any of them is replaced.
    void finish();
    // Replaces the target; finishes first when finish() has not been called.
    void commit();

private:
    void flushBuffer();
    void writeAll(const uint8_t* data, size_t size);
    [[noreturn]] void fail(int systemError);
    void discard();

    std::string path_;   // the name the caller gave, for messages
    std::string target_; // the file actually replaced (a symbolic link's destination)
    std::string temp_;
    int fd_ = -1;
    std::vector<uint8_t> buffer_;
    size_t used_ = 0;
};

// The whole of bytes written safely to path.
void writeFileSafely(const std::string& path, const uint8_t* data, size_t size);

} // namespace glyvern
