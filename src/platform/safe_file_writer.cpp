/*
 * Holds the buffering and the order of steps of a save, leaving system calls to the per-system
 * functions. Small writes gather in a buffer, while large ones and block lists flush it first and
 * go straight out, so the bytes keep their order. A handle_ of -1 marks a closed file and a
 * non-empty temp_ a temporary still to be removed, which lets discard() run again harmlessly.
 */
#include "platform/safe_file_writer.h"

#include "platform/errors.h"
#include "platform/save_interrupt.h"

#include <cstring>

namespace glyvern {

namespace {
constexpr size_t BufferSize = 1024 * 1024;
}

SafeFileWriter::~SafeFileWriter() {
    discard();
}

void SafeFileWriter::discard() {
    closeQuietly();
    if (!temp_.empty()) {
        removeTemporary();
        // The slot points at temp_'s own characters, so it is released before the string is
        // cleared.
        unregisterTemporary(slot_);
        slot_ = -1;
        temp_.clear();
    }
    buffer_.reset();
}

void SafeFileWriter::fail(int systemError) {
    discard();
    if (inPlace_)
        throw FileIncompleteError(path_, systemError);
    throw FileWriteError(path_, systemError);
}

void SafeFileWriter::flushBuffer() {
    writeAll(buffer_.get(), used_);
    used_ = 0;
}

void SafeFileWriter::write(const void* data, size_t size) {
    if (handle_ == -1)
        throw FileWriteError(path_, closedFileError());
    if (size == 0)
        return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (size >= BufferSize) {
        flushBuffer();
        writeAll(bytes, size);
        return;
    }
    if (!buffer_)
        buffer_.reset(new uint8_t[BufferSize]); // left uninitialised: every byte is copied in
    // With 1,000,000 bytes held, 100,000 more would pass 1,048,576, so the held ones go out first.
    if (used_ + size > BufferSize)
        flushBuffer();
    std::memcpy(buffer_.get() + used_, bytes, size);
    used_ += size;
}

void SafeFileWriter::write(const WriteBlock* blocks, size_t count) {
    if (handle_ == -1)
        throw FileWriteError(path_, closedFileError());
    flushBuffer();
    writeAll(blocks, count);
}

void SafeFileWriter::finish() {
    if (finished_)
        return;
    if (handle_ == -1)
        throw FileWriteError(path_, closedFileError());
    flushBuffer();
    buffer_.reset();
    flushAndClose();
    finished_ = true;
}

void SafeFileWriter::commit() {
    finish();
    if (inPlace_)
        return;
    if (temp_.empty())
        throw FileWriteError(path_, closedFileError());
    // Unregistered only after the rename, so a signal before it still removes the temporary.
    replaceTarget();
    unregisterTemporary(slot_);
    slot_ = -1;
    temp_.clear();
}

void writeFileSafely(const std::string& path, const uint8_t* data, size_t size) {
    SafeFileWriter writer(path);
    writer.write(data, size);
    writer.commit();
}

} // namespace glyvern
