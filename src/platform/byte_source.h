#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace glyvern {

// Bytes read front to back. read() delivers up to n bytes and fewer only at the end of the
// data; a failure of the underlying device throws instead of looking like the end.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual size_t read(void* dst, size_t n) = 0;
};

// Reads from a block of memory the caller keeps alive.
class MemorySource : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t read(void* dst, size_t n) override;
    size_t remaining() const { return size_ - pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// A regular file opened read-only, read through a fixed-size buffer; large reads go straight
// to the destination, and take the few bytes after them into the buffer in the same system call,
// so that a reader of small heads each before a large block makes one call per block. Throws
// FileOpenError when the file cannot be opened (missing, no rights) or is not a regular file (a
// folder, a FIFO, a device: refused without waiting), and FileReadError when the system fails a
// read.
class FileSource final : public ByteSource {
public:
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    // Small reads the buffer can serve are inline: a font file is thousands of 3-byte heads.
    size_t read(void* dst, size_t n) override {
        if (n <= end_ - begin_) {
            if (n > 0) // an empty destination may be null
                std::memcpy(dst, buffer_.data() + begin_, n);
            begin_ += n;
            return n;
        }
        return readSlow(dst, n);
    }
    // The file's size when it was opened.
    uint64_t size() const { return size_; }
    // Passes over up to n bytes without reading them, as far as the file's size when it was
    // opened goes; returns how many it passed.
    uint64_t skip(uint64_t n);

private:
    static constexpr size_t BufferSize = 64 * 1024;
    // Reads of this many bytes or more go straight to the destination.
    static constexpr size_t DirectRead = 16 * 1024;
    // What a direct read takes beyond its end: a font set's leading byte and a glyph's head.
    static constexpr size_t LookAhead = 4;

    // The system's side, one implementation per system.
    size_t fill(void* dst, size_t n);
    // As fill(), into dst, and up to LookAhead bytes after them into the (empty) buffer, which
    // it sets begin_ and end_ for; returns the bytes dst got.
    size_t fillAndLookAhead(void* dst, size_t n);
    uint64_t position() const;
    void moveForward(uint64_t n);
    size_t readSlow(void* dst, size_t n);

    std::string path_;
    intptr_t handle_ = -1; // a file descriptor, or on Windows a HANDLE
    uint64_t size_ = 0;
    std::vector<uint8_t> buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
    bool atEnd_ = false;
};

// The whole content of a file; FileOpenError or FileReadError on failure.
std::vector<uint8_t> readWholeFile(const std::string& path);

} // namespace glyvern
