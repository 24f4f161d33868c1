#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace glyvern {

// Writes a file so that it is either wholly replaced or left as it was. The bytes go to a new
// temporary file with a short name of fixed length in the target's folder (so any legal name
// can be saved); commit() flushes it to disk and renames it over the target, keeping an
// existing target's permissions. A writer destroyed without commit(), or whose commit fails,
// removes its temporary file and leaves the target untouched; so does a signal that
// installSaveInterruptHandlers() covers.
//
// An existing target the user may not write is refused before anything is written (root may
// write any file, so root is not refused). When the folder takes no new file but the target
// exists and may be written, and fallback is InPlace, the writer writes the target itself
// instead: the old content is then lost if the save fails part-way.
//
// The constructor throws FileCreateError when the file cannot be created (no such folder, no
// rights, the target is a folder, a FIFO or a device); write() and commit() throw
// FileWriteError with the system's reason (disk full, quota, I/O error), or, writing in place,
// FileIncompleteError.
// Bytes somewhere in memory, one of many written one after another.
struct WriteBlock {
    const void* data;
    size_t size;
};

class SafeFileWriter {
public:
    enum class Fallback { InPlace, None };

    explicit SafeFileWriter(const std::string& path, Fallback fallback = Fallback::InPlace);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // The bytes are copied or written before it returns.
    void write(const void* data, size_t size);
    // The blocks' bytes one after another, as a write() of each would give, but handed to the
    // system many blocks at a time and without a copy: thousands of small and large blocks go
    // out in a few calls. Written before it returns.
    void write(const WriteBlock* blocks, size_t count);
    // Flushes the bytes to disk and closes the file without replacing the target yet, so that
    // several files can be made ready before any of them is replaced. Frees the buffer.
    void finish();
    // Replaces the target; finishes first when finish() has not been called.
    void commit();
    // Whether the target is being written in place (its folder takes no temporary file).
    bool inPlace() const { return inPlace_; }

private:
    // The system's side, one implementation per system.
    void createTemporary(const std::string& folder);
    void openInPlace();
    void flushBuffer();
    void writeAll(const uint8_t* data, size_t size);
    void writeAll(const WriteBlock* blocks, size_t count);
    void flushAndClose();   // in place, cut the old tail first
    void replaceTarget();   // the temporary over the target, in one step
    void closeQuietly();    // for a failure or an abandoned save
    void removeTemporary(); // temp_ from the disk
    [[noreturn]] void fail(int systemError);
    void discard();
    static int closedFileError();
    int descriptor() const { return static_cast<int>(handle_); }

    std::string path_;     // the name the caller gave, for messages
    std::string target_;   // the file actually replaced (a symbolic link's destination)
    std::string temp_;     // empty once renamed, and when writing in place
    int slot_ = -1;        // temp_'s registration with the signal handler
    intptr_t handle_ = -1; // a file descriptor, or on Windows a HANDLE
    bool inPlace_ = false;
    bool finished_ = false;
    uint64_t written_ = 0;
    std::unique_ptr<uint8_t[]> buffer_; // made on the first small write, freed by finish()
    size_t used_ = 0;
};

// The whole of bytes written safely to path.
void writeFileSafely(const std::string& path, const uint8_t* data, size_t size);

} // namespace glyvern
