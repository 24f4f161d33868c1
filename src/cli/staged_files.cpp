#include "cli/staged_files.h"

#include "platform/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace glyvern::cli {

namespace {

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

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Closes the descriptor on every path out of add().
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

StagedFiles::~StagedFiles() {
    discard();
}

void StagedFiles::discard() {
    for (const Staged& s : staged_)
        ::unlink(s.temp.c_str());
    staged_.clear();
}

void StagedFiles::add(const std::string& path, const std::vector<uint8_t>& bytes) {
    try {
        struct stat st {};
        const bool exists = ::stat(path.c_str(), &st) == 0;
        if (exists && !S_ISREG(st.st_mode))
            throw FileCreateError(path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);

        std::string pattern = folderOf(path) + "/." + nameOf(path) + ".tmp-XXXXXX";
        Descriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));
        if (fd.get() < 0)
            throw FileCreateError(path, errno);
        // Recorded at once, so that a failure below still removes it.
        staged_.push_back({path, pattern});

        const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());
        if (::fchmod(fd.get(), mode) != 0)
            throw FileCreateError(path, errno);
        const uint8_t* data = bytes.data();
        size_t left = bytes.size();
        while (left > 0) {
            const ssize_t done = ::write(fd.get(), data, left);
            if (done < 0 && errno == EINTR)
                continue;
            if (done < 0)
                throw FileWriteError(path, errno);
            if (done == 0)
                throw FileWriteError(path, ENOSPC);
            data += done;
            left -= static_cast<size_t>(done);
        }
        if (::fsync(fd.get()) != 0)
            throw FileWriteError(path, errno);
        if (::close(fd.release()) != 0)
            throw FileWriteError(path, errno);
    } catch (...) {
        discard();
        throw;
    }
}

void StagedFiles::commit() {
    std::set<std::string> folders;
    for (size_t i = 0; i < staged_.size(); ++i) {
        if (::rename(staged_[i].temp.c_str(), staged_[i].target.c_str()) != 0) {
            const int error = errno;
            // The files renamed so far are already in place; only the rest can be dropped.
            staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
            const std::string target = staged_.front().target;
            discard();
            throw FileWriteError(target, error);
        }
        folders.insert(folderOf(staged_[i].target));
    }
    staged_.clear();
    for (const std::string& folder : folders)
        syncFolder(folder);
}

} // namespace glyvern::cli
