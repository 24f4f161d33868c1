/*
 * Delivers bytes in order from memory or a file, returning a short count only at the end of the
 * data. A file read uses up the buffer first, then reads straight into the destination or refills
 * the buffer. Skipping also starts with the buffered bytes, and the whole-file reader is built on
 * these reads.
 */
#include "platform/byte_source.h"

#include "platform/errors.h"

#include <algorithm>
#include <cstring>

namespace glyvern {

size_t MemorySource::read(void* dst, size_t n) {
    // pos_ never passes size_, so the subtraction cannot wrap.
    const size_t count = std::min(n, size_ - pos_);
    if (count > 0)
        std::memcpy(dst, data_ + pos_, count);
    pos_ += count;
    return count;
}

uint64_t FileSource::skip(uint64_t n) {
    const uint64_t buffered = std::min<uint64_t>(n, end_ - begin_);
    begin_ += static_cast<size_t>(buffered);
    n -= buffered;
    if (n == 0)
        return buffered;
    // Past the buffer: move the file position; the file's size says how much was there.
    const uint64_t here = position();
    // Reads can go beyond size_ if the file has grown since it was opened; the unsigned
    // subtraction would then wrap.
    const uint64_t available = size_ > here ? size_ - here : 0;
    const uint64_t moved = std::min(n, available);
    if (moved > 0)
        moveForward(moved);
    if (moved < n)
        atEnd_ = true;
    return buffered + moved;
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
        // The buffer is empty here. With 100 bytes buffered and 20000 requested, 100 are copied
        // first and the other 19900 go direct, being at least 16384; a remainder of 300 would
        // refill the buffer instead.
        if (wanted >= DirectRead) {
            const size_t got = fillAndLookAhead(out + done, wanted);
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
    // Appends whatever lies beyond the size hint, until a read returns 0.
    while ((got = source.read(extra, sizeof extra)) > 0)
        bytes.insert(bytes.end(), extra, extra + got);
    return bytes;
}

} // namespace glyvern
