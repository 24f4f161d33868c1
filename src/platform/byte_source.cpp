#include "platform/byte_source.h"

#include "platform/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glyvern {

namespace {
constexpr size_t BufferSize = 64 * 1024;
}

size_t MemorySource::read(void* dst, size_t n) {
    const size_t count = std::min(n, size_ - pos_);
    if (count > 0)
        std::memcpy(dst, data_ + pos_, count);
    pos_ += count;
    return count;
}

FileSource::FileSource(const std::string& path) : path_(path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; anything not a regular file is
    // refused before a byte is read.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0)
        throw FileOpenError(path, errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int error = errno;
        ::close(fd_);
        throw FileOpenError(path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd_);
        throw FileOpenError::notRegular(path);
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    size_ = static_cast<uint64_t>(st.st_size);
    buffer_.resize(BufferSize);
}

uint64_t FileSource::skip(uint64_t n) {
    const uint64_t buffered = std::min<uint64_t>(n, end_ - begin_);
    begin_ += static_cast<size_t>(buffered);
    n -= buffered;
    if (n == 0)
        return buffered;
    // Past the buffer: move the file position; the file's size says how much was there.
    const off_t here = ::lseek(fd_, 0, SEEK_CUR);
    if (here < 0)
        throw FileReadError(path_, errno);
    const uint64_t position = static_cast<uint64_t>(here);
    const uint64_t available = size_ > position ? size_ - position : 0;
    const uint64_t moved = std::min(n, available);
    if (moved > 0 && ::lseek(fd_, static_cast<off_t>(moved), SEEK_CUR) < 0)
        throw FileReadError(path_, errno);
    if (moved < n)
        atEnd_ = true;
    return buffered + moved;
}

FileSource::~FileSource() {
    if (fd_ >= 0)
        ::close(fd_);
}

// One system read, retried on interruption; 0 means the end of the file.
size_t FileSource::fill(void* dst, size_t n) {
    if (atEnd_)
        return 0;
    for (;;) {
        const ssize_t got = ::read(fd_, dst, n);
        if (got > 0)
            return static_cast<size_t>(got);
        if (got == 0) {
            atEnd_ = true;
            return 0;
        }
        if (errno != EINTR)
            throw FileReadError(path_, errno);
    }
}

size_t FileSource::readSlow(void* dst, size_t n) {
    auto* out = static_cast<uint8_t*>(dst);
    size_t done = 0;
    while (done < n) {
        if (begin_ < end_) {
            const size_t count = std::min(n - done, end_ - begin_);
            std::memcpy(out + done, buffer_.data() + begin_, count);
            begin_ += count;
            done += count;
            continue;
        }
        const size_t wanted = n - done;
        if (wanted >= buffer_.size()) {
            const size_t got = fill(out + done, wanted);
            if (got == 0)
                break;
            done += got;
            continue;
        }
        begin_ = 0;
        end_ = fill(buffer_.data(), buffer_.size());
        if (end_ == 0)
            break;
    }
    return done;
}

std::vector<uint8_t> readWholeFile(const std::string& path) {
    FileSource source(path);
    std::vector<uint8_t> bytes;
    // The size is a hint only: the file may grow or shrink while it is read.
    bytes.resize(static_cast<size_t>(source.size()));
    size_t got = source.read(bytes.data(), bytes.size());
    bytes.resize(got);
    uint8_t extra[4096];
    while ((got = source.read(extra, sizeof extra)) > 0)
        bytes.insert(bytes.end(), extra, extra + got);
    return bytes;
}

} // namespace glyvern
