/*
 * Takes and releases an exclusive advisory lock on a hidden lock file beside a given file, and
 * writes into that file who holds it. take() opens or creates the lock file and checks that it is
 * a regular file. It then tries a non-blocking flock, confirms the locked descriptor is still the
 * file at the lock path, and writes the holder lines. When the lock is held by another process,
 * readHolder parses that holder's "key: value" lines for display. release() removes the file only
 * while the path still names it, then closes the descriptor; moves hand the descriptor over and
 * leave -1 behind, so one object alone releases it.
 */
#include "core/common/file_lock.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rooftop {

namespace {

// A lock file's content may be anyone's: what is shown of it is short and
// printable.
constexpr std::size_t kLongestValue = 64;
// Only this many bytes from the start of the lock file are read; any lines past them are ignored.
constexpr std::size_t kLongestContent = 1024;

std::string userName() {
    char buffer[1024];
    passwd entry{};
    passwd* found = nullptr;
    // When the lookup fails or finds no entry, the numeric effective user ID is used instead.
    if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found) {
        return found->pw_name;
    }
    return std::to_string(::geteuid());
}

std::string hostName() {
    // The buffer is zero-filled and gethostname gets one byte less, so the name stays terminated
    // even if it is truncated.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

std::string nowUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    // The result is 20 characters plus the terminator, which fits in 32.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string printable(std::string_view text) {
    std::string out;
    for (const char ch : text.substr(0, kLongestValue)) {
        // The cast keeps bytes at or above 0x80 from counting as negative; those bytes pass
        // through, while control bytes and DEL become '?'.
        out += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f ? '?' : ch;
    }
    return out;
}

LockHolder readHolder(int descriptor) {
    std::string content(kLongestContent, '\0');
    // pread at offset 0 leaves the file position alone; a failed read (-1) empties the content, so
    // the holder stays default.
    const ssize_t n = ::pread(descriptor, content.data(), content.size(), 0);
    content.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    LockHolder holder;
    std::size_t at = 0;
    while (at < content.size()) {
        std::size_t end = content.find('\n', at);
        if (end == std::string::npos) {
            end = content.size();
        }
        const std::string_view line(content.data() + at, end - at);
        // Skips the newline; after a last line without one, at passes the size and the loop ends.
        at = end + 1;
        // Lines without ": " and unknown keys are ignored; a repeated key overwrites the earlier
        // value.
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view key = line.substr(0, colon);
        const std::string value = printable(line.substr(colon + 2));
        if (key == "program") {
            holder.program = value;
        } else if (key == "pid") {
            // A pid that is not a number becomes 0.
            holder.pid = std::strtol(value.c_str(), nullptr, 10);
        } else if (key == "user") {
            holder.user = value;
        } else if (key == "host") {
            holder.host = value;
        } else if (key == "since") {
            holder.since = value;
        }
    }
    return holder;
}

bool writeHolder(int descriptor, std::string_view program) {
    const std::string content = "program: " + std::string(program) +
                                "\npid: " + std::to_string(::getpid()) + "\nuser: " + userName() +
                                "\nhost: " + hostName() + "\nsince: " + nowUtc() + "\n";
    // Truncating first keeps a longer earlier content from trailing after the new lines; success
    // needs the whole text in one pwrite.
    return ::ftruncate(descriptor, 0) == 0 && ::pwrite(descriptor, content.data(), content.size(),
                                                       0) == static_cast<ssize_t>(content.size());
}

bool sameFile(int descriptor, const std::filesystem::path& path) {
    struct stat opened {
    }, named{};
    // lstat compares the link itself if the path is a symbolic link. Matching device and inode
    // tell whether the path still names the opened file rather than one made after it was removed.
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

FileLock::~FileLock() {
    release();
}

// The source gets -1, so its destructor releases nothing.
FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), lockPath_(std::move(other.lockPath_)),
      holder_(std::move(other.holder_)), error_(std::move(other.error_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    // Without this check, a self-move would release the lock and then take over its own -1.
    if (this != &other) {
        release();
        descriptor_ = std::exchange(other.descriptor_, -1);
        lockPath_ = std::move(other.lockPath_);
        holder_ = std::move(other.holder_);
        error_ = std::move(other.error_);
    }
    return *this;
}

std::filesystem::path FileLock::lockPathFor(const std::filesystem::path& file) {
    std::error_code ec;
    // weakly_canonical resolves links in the existing part of the path; on error, the path is only
    // made absolute and normalized.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(file, ec);
    if (ec) {
        resolved = std::filesystem::absolute(file, ec).lexically_normal();
    }
    // For example, /data/plan.txt gives /data/.plan.txt.lock.
    std::string name = ".";
    name += resolved.filename().string();
    name += ".lock";
    return resolved.parent_path() / name;
}

FileLock::Outcome FileLock::take(const std::filesystem::path& file, std::string_view program) {
    // Clearing these makes holder() and error() describe only this attempt.
    release();
    holder_ = {};
    error_.clear();
    const std::filesystem::path path = lockPathFor(file);
    // A holder lets go by removing the file while it still holds it: whoever
    // locked the removed file meanwhile sees it is no longer the one named,
    // and tries again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // O_NOFOLLOW refuses a link at the lock path, O_NONBLOCK keeps a FIFO from blocking the
        // open, and O_CLOEXEC keeps the descriptor out of started programs.
        const int flags = O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0644);
        // A lock opened only for reading can show its holder but can never be taken.
        bool ours = fd >= 0;
        if (fd < 0) {
            const int why = errno;
            // A folder this user may not write: a lock someone else made
            // there still tells whether that one is at work.
            fd = ::open(path.c_str(), O_RDONLY | flags);
            if (fd < 0) {
                error_ = std::strerror(why);
                return Outcome::Unavailable;
            }
            // Kept so that, if the lock proves free but unwritable, Unavailable reports why the
            // writable open failed.
            error_ = std::strerror(why);
        }
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(fd);
            error_ = std::strerror(EINVAL);
            return Outcome::Unavailable;
        }
        // EWOULDBLOCK means another open of the file holds the lock; any other failure makes the
        // lock unavailable.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            if (why == EWOULDBLOCK) {
                holder_ = readHolder(fd);
                ::close(fd);
                return Outcome::HeldElsewhere;
            }
            ::close(fd);
            error_ = std::strerror(why);
            return Outcome::Unavailable;
        }
        // The previous holder may have removed the file between the open and the lock; a fresh
        // open then reaches the current file.
        if (!sameFile(fd, path)) {
            ::close(fd);
            continue;
        }
        // The error from the failed writable open is preferred; otherwise the write's errno is
        // reported.
        if (!ours || !writeHolder(fd, program)) {
            ::close(fd);
            if (error_.empty()) {
                error_ = std::strerror(errno);
            }
            return Outcome::Unavailable;
        }
        descriptor_ = fd;
        lockPath_ = path;
        error_.clear();
        return Outcome::Taken;
    }
    // Eight removals in a row end the tries with EAGAIN.
    error_ = std::strerror(EAGAIN);
    return Outcome::Unavailable;
}

void FileLock::release() {
    if (descriptor_ < 0) {
        return;
    }
    // The unlink happens before the close, while the lock is still held, so a lock file made since
    // by someone else is never removed.
    if (sameFile(descriptor_, lockPath_)) {
        ::unlink(lockPath_.c_str());
    }
    ::close(descriptor_);
    descriptor_ = -1;
    lockPath_.clear();
}

} // namespace rooftop
