// Reading files through POSIX file descriptors.
#include "platform/byte_source.h"

#include "platform/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace glyvern {

namespace {
int descriptor(intptr_t handle) {
    return static_cast<int>(handle);
}
} // namespace

FileSource::FileSource(const std::string& path) : path_(path) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; anything not a regular file is
    // refused before a byte is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw FileOpenError(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first because close() may overwrite errno. The destructor does not run when a
        // constructor throws, so the descriptor is closed here by hand.
        const int error = errno;
        ::close(fd);
        throw FileOpenError(path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileOpenError::notRegular(path);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    handle_ = fd;
    size_ = static_cast<uint64_t>(st.st_size);
    buffer_.resize(BufferSize);
}

FileSource::~FileSource() {
    if (handle_ >= 0)
        ::close(descriptor(handle_));
}

// A seek by 0 moves nothing and returns the kernel's offset, which already counts the bytes
// fillAndLookAhead() has put in buffer_.
uint64_t FileSource::position() const {
    const off_t here = ::lseek(descriptor(handle_), 0, SEEK_CUR);
    if (here < 0)
        throw FileReadError(path_, errno);
    return static_cast<uint64_t>(here);
}

// Moves on from the kernel's offset. Seeking beyond the end of a regular file succeeds, so running
// past it shows only at the next read, which gets 0 bytes.
void FileSource::moveForward(uint64_t n) {
    if (::lseek(descriptor(handle_), static_cast<off_t>(n), SEEK_CUR) < 0)
        throw FileReadError(path_, errno);
}

// One system read, retried on interruption; 0 means the end of the file.
size_t FileSource::fill(void* dst, size_t n) {
    // Once the end has been seen, no further system call is made, even if the file grows later.
    if (atEnd_)
        return 0;
    for (;;) {
        const ssize_t got = ::read(descriptor(handle_), dst, n);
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

// One readv() fills dst first and lets only the surplus spill into buffer_, saving a second call
// for the bytes that follow. The spill starts at the front of buffer_, so whatever was there must
// already be consumed.
size_t FileSource::fillAndLookAhead(void* dst, size_t n) {
    if (atEnd_)
        return 0;
    iovec parts[2] = {{dst, n}, {buffer_.data(), LookAhead}};
    for (;;) {
        const ssize_t got = ::readv(descriptor(handle_), parts, 2);
        if (got > 0) {
            const auto all = static_cast<size_t>(got);
            if (all <= n)
                return all;
            // With n = 100 and 130 bytes read, dst is full, buffer_ holds the next 30 as the range
            // 0 to 30, and 100 is returned.
            begin_ = 0;
            end_ = all - n;
            return n;
        }
        if (got == 0) {
            atEnd_ = true;
            return 0;
        }
        if (errno != EINTR)
            throw FileReadError(path_, errno);
    }
}

} // namespace glyvern
