// Safe saving with POSIX calls: mkostemp, fsync, rename.
#include "platform/safe_file_writer.h"

#include "platform/errors.h"
#include "platform/save_interrupt.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace glyvern {

namespace {

// Fixed and short, so that the temporary's name is legal whenever the target's folder is.
constexpr const char* TemporaryName = "/.glyvern-XXXXXX";

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Saving through a symbolic link replaces the file it points to, not the link; a dangling
// link gets the file it names.
std::string resolveLink(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        char resolved[PATH_MAX];
        if (::realpath(target.c_str(), resolved) != nullptr)
            return resolved;
        const ssize_t n = ::readlink(target.c_str(), resolved, sizeof resolved - 1);
        if (n <= 0)
            return target;
        const std::string next(resolved, static_cast<size_t>(n));
        target = next[0] == '/' || target.find('/') == std::string::npos
                     ? next
                     : target.substr(0, target.find_last_of('/') + 1) + next;
    }
    return target;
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

// The folder refuses a new file although the target itself may be written.
bool folderRefusesNewFiles(int error) {
    return error == EACCES || error == EPERM;
}

} // namespace

SafeFileWriter::SafeFileWriter(const std::string& path, Fallback fallback)
    : path_(path), target_(resolveLink(path)) {
    if (path.empty() || path.back() == '/')
        throw FileCreateError(path, EISDIR);
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        throw FileCreateError(path, EISDIR);
    if (exists && !S_ISREG(st.st_mode))
        throw FileCreateError::notRegular(path);
    // The rename would replace a file the user may not write; refuse it as writing it would be.
    if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
        throw FileCreateError(path, errno);

    try {
        createTemporary(folderOf(target_));
    } catch (const FileCreateError& e) {
        if (!exists || fallback != Fallback::InPlace || !folderRefusesNewFiles(e.systemError))
            throw;
        openInPlace();
        return;
    }

    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(descriptor(), mode) != 0) {
        const int error = errno;
        discard();
        throw FileCreateError(path, error);
    }
    if (exists && ::fchown(descriptor(), st.st_uid, st.st_gid) != 0) {
        // Not owning the old file is normal for other users' files; the owner then becomes us.
    }
}

void SafeFileWriter::createTemporary(const std::string& folder) {
    std::string name = folder + TemporaryName;
    const SaveSignalsHeld held; // no signal between creating the file and registering it
    handle_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (handle_ < 0)
        throw FileCreateError(path_, errno);
    temp_ = std::move(name);
    slot_ = registerTemporary(temp_.c_str());
}

void SafeFileWriter::openInPlace() {
    // O_NONBLOCK: should the name have become a FIFO meanwhile, opening it must not hang.
    handle_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (handle_ < 0)
        throw FileCreateError(path_, errno);
    struct stat st {};
    if (::fstat(descriptor(), &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(descriptor());
        handle_ = -1;
        throw FileCreateError::notRegular(path_);
    }
    ::fcntl(descriptor(), F_SETFL, ::fcntl(descriptor(), F_GETFL) & ~O_NONBLOCK);
    inPlace_ = true;
}

void SafeFileWriter::closeQuietly() {
    if (handle_ >= 0) {
        ::close(descriptor());
        handle_ = -1;
    }
}

void SafeFileWriter::removeTemporary() {
    ::unlink(temp_.c_str());
}

int SafeFileWriter::closedFileError() {
    return EBADF;
}

void SafeFileWriter::writeAll(const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t done = ::write(descriptor(), data, size);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (done == 0)
            fail(ENOSPC);
        data += done;
        size -= static_cast<size_t>(done);
        written_ += static_cast<uint64_t>(done);
    }
}

void SafeFileWriter::writeAll(const WriteBlock* blocks, size_t count) {
    // IOV_MAX (1024 on Linux) blocks and about 1 MiB a call: calls of hundreds of megabytes
    // were measured a third slower than calls of one. A short write goes on from the byte it
    // ended at.
    constexpr size_t Batch = 1024;
    constexpr size_t BatchBytes = size_t{1} << 20;
    iovec parts[Batch];
    size_t next = 0;   // the first block not yet wholly written
    size_t offset = 0; // what of it is
    while (next < count) {
        size_t n = 0;
        size_t bytes = 0;
        for (size_t b = next; b < count && n < Batch && bytes < BatchBytes; ++b) {
            const size_t skip = b == next ? offset : 0;
            const size_t size = std::min(blocks[b].size - skip, BatchBytes - bytes);
            if (size > 0)
                parts[n++] = {static_cast<char*>(const_cast<void*>(blocks[b].data)) + skip, size};
            bytes += size;
        }
        if (n == 0)
            return; // only empty blocks were left
        const ssize_t done = ::writev(descriptor(), parts, static_cast<int>(n));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (done == 0)
            fail(ENOSPC);
        written_ += static_cast<uint64_t>(done);
        // Past what was written: whole blocks (empty ones too), then part of one.
        auto left = static_cast<size_t>(done);
        while (next < count && left >= blocks[next].size - offset) {
            left -= blocks[next].size - offset;
            ++next;
            offset = 0;
        }
        offset += left;
    }
}

void SafeFileWriter::flushAndClose() {
    // Written in place over a longer old file, the old tail must go.
    if (inPlace_ && ::ftruncate(descriptor(), static_cast<off_t>(written_)) != 0)
        fail(errno);
    if (::fsync(descriptor()) != 0)
        fail(errno);
    const int fd = descriptor();
    handle_ = -1;
    if (::close(fd) != 0)
        fail(errno);
}

void SafeFileWriter::replaceTarget() {
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        fail(errno);
    syncFolder(folderOf(target_));
}

} // namespace glyvern
