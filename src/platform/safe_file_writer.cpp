#include "platform/safe_file_writer.h"

#include "platform/errors.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glyvern {

namespace {

constexpr size_t BufferSize = 1024 * 1024;

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Saving through a symbolic link replaces the file it points to, not the link.
std::string resolveLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

SafeFileWriter::SafeFileWriter(const std::string& path) : path_(path), target_(resolveLink(path)) {
    if (path.empty() || path.back() == '/')
        throw FileCreateError(path, EISDIR);
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        throw FileCreateError(path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);

    std::string pattern = folderOf(target_) + "/." + nameOf(target_) + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw FileCreateError(path, errno);
    temp_ = name.data();

    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(fd_, mode) != 0) {
        const int error = errno;
        discard();
        throw FileCreateError(path, error);
    }
    if (exists && ::fchown(fd_, st.st_uid, st.st_gid) != 0) {
        // Not owning the old file is normal for other users' files; the owner then becomes us.
    }
    buffer_.resize(BufferSize);
}

SafeFileWriter::~SafeFileWriter() {
    discard();
}

void SafeFileWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

void SafeFileWriter::fail(int systemError) {
    discard();
    throw FileWriteError(path_, systemError);
}

void SafeFileWriter::writeAll(const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(fd_, data, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (done == 0)
            fail(ENOSPC);
        data += done;
        size -= static_cast<size_t>(done);
    }
}

void SafeFileWriter::flushBuffer() {
    writeAll(buffer_.data(), used_);
    used_ = 0;
}

void SafeFileWriter::write(const void* data, size_t size) {
    if (fd_ < 0)
        throw FileWriteError(path_, EBADF);
    if (size == 0)
        return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (used_ + size <= buffer_.size()) {
        std::memcpy(buffer_.data() + used_, bytes, size);
        used_ += size;
        return;
    }
    flushBuffer();
    if (size >= buffer_.size()) {
        writeAll(bytes, size);
        return;
    }
    std::memcpy(buffer_.data(), bytes, size);
    used_ = size;
}

void SafeFileWriter::finish() {
    if (fd_ < 0) {
        if (temp_.empty())
            throw FileWriteError(path_, EBADF);
        return;
    }
    flushBuffer();
    if (::fsync(fd_) != 0)
        fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail(errno);
}

void SafeFileWriter::commit() {
    finish();
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        fail(errno);
    temp_.clear();
    syncFolder(folderOf(target_));
}

void writeFileSafely(const std::string& path, const uint8_t* data, size_t size) {
    SafeFileWriter writer(path);
    writer.write(data, size);
    writer.commit();
}

} // namespace glyvern
