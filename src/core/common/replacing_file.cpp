#include "core/common/replacing_file.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rooftop {

namespace {

// A name beside the file that no other writer picks.
std::filesystem::path temporaryName(const std::filesystem::path& path) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::filesystem::path name = path;
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000000);
    return name;
}

// Flushes a folder, so the rename itself reaches the disk.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

ReplacingFile::ReplacingFile(std::filesystem::path path) : path_(std::move(path)) {
    // A link keeps pointing at its file: the file it names is replaced.
    std::error_code ec;
    if (std::filesystem::is_symlink(path_, ec)) {
        const std::filesystem::path target = std::filesystem::canonical(path_, ec);
        if (!ec) {
            path_ = target;
        }
    }
}

ReplacingFile::~ReplacingFile() {
    discard();
}

void ReplacingFile::discard() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool ReplacingFile::fail(const char* step) {
    error_ = std::string(step) + ": " + std::strerror(errno);
    discard();
    return false;
}

bool ReplacingFile::write(std::string_view bytes) {
    discard();
    for (int attempt = 0; attempt < 16 && descriptor_ < 0; ++attempt) {
        temporary_ = temporaryName(path_);
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST) {
            temporary_.clear();
            return fail("create");
        }
    }
    if (descriptor_ < 0) {
        temporary_.clear();
        return fail("create");
    }
    // The new file keeps the old one's permissions.
    struct stat old {};
    if (::stat(path_.c_str(), &old) == 0) {
        ::fchmod(descriptor_, old.st_mode & 07777);
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail("write");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReplacingFile::commit() {
    if (descriptor_ < 0) {
        errno = EBADF;
        return fail("commit");
    }
    if (::fsync(descriptor_) != 0) {
        return fail("flush");
    }
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) {
        return fail("close");
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        return fail("rename");
    }
    temporary_.clear();
    syncFolder(path_.parent_path());
    return true;
}

} // namespace rooftop
