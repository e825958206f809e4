/*
 * Takes and lets go of an advisory lock on a file: a hidden lock file beside it, held with flock,
 * whose lines name the program, pid, user, host and time. take works out the lock path and runs up
 * to eight rounds. In each round, makeLockFile builds the lock under a temporary name and
 * hard-links it to the lock's name, or makes it at that name directly where hard links are not
 * supported. When a file already has the name, takeExisting finds it held elsewhere, left by an
 * ended holder and taken over, or something to leave alone. release removes the lock file only
 * while the name still names the file held.
 */
#include "core/files/file_lock.h"

#include "core/files/link_following.h"
#include "core/files/sibling_name.h"
#include "core/files/temporary_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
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
constexpr std::size_t kLongestContent = 1024;

// The effective user's name, or its number when the lookup fails or the name does not fit the
// buffer.
std::string userName() {
    char buffer[1024];
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found) {
        return found->pw_name;
    }
    return std::to_string(::geteuid());
}

// One byte less than the buffer holds is offered, so the zero-filled buffer stays terminated even
// when the name is cut.
std::string hostName() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

std::string nowUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string printable(std::string_view text) {
    std::string out;
    for (const char ch : text.substr(0, kLongestValue)) {
        out += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f ? '?' : ch;
    }
    return out;
}

// pread from offset 0 leaves the descriptor's offset as it was; a failed or empty read gives an
// empty string.
std::string readContent(int descriptor) {
    std::string content(kLongestContent, '\0');
    const ssize_t n = ::pread(descriptor, content.data(), content.size(), 0);
    content.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return content;
}

// What this program writes in its lock files, and no one else's file holds
// by chance.
bool isLockContent(std::string_view content) {
    return content.starts_with("program: ") && content.find("\npid: ") != std::string_view::npos;
}

// Lines without ": " are skipped and unknown keys are ignored. A key given twice keeps its last
// value, and a pid that is no number gives 0. The last line counts even without its newline.
LockHolder readHolder(std::string_view content) {
    LockHolder holder;
    std::size_t at = 0;
    while (at < content.size()) {
        std::size_t end = content.find('\n', at);
        if (end == std::string::npos) {
            end = content.size();
        }
        const std::string_view line = content.substr(at, end - at);
        at = end + 1;
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view key = line.substr(0, colon);
        const std::string value = printable(line.substr(colon + 2));
        if (key == "program") {
            holder.program = value;
        } else if (key == "pid") {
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
    return ::ftruncate(descriptor, 0) == 0 && ::pwrite(descriptor, content.data(), content.size(),
                                                       0) == static_cast<ssize_t>(content.size());
}

// Compares the device and inode of the open file with those of what the name names now, without
// following a link at the name. False when either stat fails, as when the name was removed.
bool sameFile(int descriptor, const std::filesystem::path& path) {
    struct stat opened {
    }, named{};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

LockProblem::Kind kindOfSpecial(mode_t mode) {
    if (S_ISDIR(mode)) {
        return LockProblem::Kind::Directory;
    }
    if (S_ISFIFO(mode)) {
        return LockProblem::Kind::NamedPipe;
    }
    if (S_ISSOCK(mode)) {
        return LockProblem::Kind::Socket;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return LockProblem::Kind::Device;
    }
    if (S_ISLNK(mode)) {
        return LockProblem::Kind::Link;
    }
    return LockProblem::Kind::Special;
}

// File systems without hard links (FAT, some shares) say so thus.
bool noHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

} // namespace

FileLock::~FileLock() {
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), lockPath_(std::move(other.lockPath_)),
      holder_(std::move(other.holder_)), problem_(other.problem_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // The lock this object holds is let go before it takes the other's. The other is left with
        // descriptor -1, so its destructor lets go of nothing.
        release();
        descriptor_ = std::exchange(other.descriptor_, -1);
        lockPath_ = std::move(other.lockPath_);
        holder_ = std::move(other.holder_);
        problem_ = other.problem_;
    }
    return *this;
}

// With kAdded telling siblingStem the six characters still to come, "plan.roof" gets
// ".plan.roof.lock" beside the file its links lead to.
std::filesystem::path FileLock::lockPathFor(const std::filesystem::path& file) {
    const std::filesystem::path resolved = followLinksForWriting(file).path;
    constexpr std::size_t kAdded = 1 + 5; // "." and ".lock"
    std::string name = ".";
    name += siblingStem(resolved.filename().string(), kAdded);
    name += ".lock";
    return resolved.parent_path() / name;
}

// A new lock file, locked and holding its holder before it takes the lock's
// name: the descriptor, or -1 with errno (EEXIST: a file has the name).
int FileLock::makeLockFile(std::string_view program) {
    removeLeftoverTemporaries(lockPath_);
    const std::filesystem::path temporary = temporaryPathBeside(lockPath_);
    // The temporary is watched before it is opened and forgotten only after its name is unlinked.
    const int watch = watchTemporary(temporary);
    const int fd =
        ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    int error = errno;
    bool named = false;
    if (fd >= 0) {
        error = 0;
        // The holder is written and the lock taken before link gives the file the lock's name.
        // link fails with EEXIST rather than replace a file already there, so the name never shows
        // an unlocked or empty lock.
        if (!writeHolder(fd, program) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error = errno;
        } else if (::link(temporary.c_str(), lockPath_.c_str()) == 0) {
            named = true;
        } else {
            error = errno;
        }
        ::unlink(temporary.c_str());
    }
    forgetTemporary(watch);
    // The fallback runs only when the temporary was made and the link failed for want of hard
    // links.
    if (fd >= 0 && !named && noHardLinks(error)) {
        // Made at its name at once: empty for an instant, while it is locked.
        ::close(fd);
        const int direct =
            ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (direct < 0) {
            return -1;
        }
        if (::flock(direct, LOCK_EX | LOCK_NB) == 0 && writeHolder(direct, program)) {
            return direct;
        }
        // The name just made is removed, so no empty lock is left, and the first error is what the
        // caller sees in errno.
        error = errno;
        ::unlink(lockPath_.c_str());
        ::close(direct);
        errno = error;
        return -1;
    }
    if (!named) {
        if (fd >= 0) {
            ::close(fd);
        }
        errno = error;
        return -1;
    }
    return fd;
}

FileLock::Step FileLock::unavailable(LockProblem::Kind kind, int error) {
    problem_ = {kind, error};
    return Step::Unavailable;
}

// A file has the lock's name: a lock held, one left by a holder that ended,
// or something else, which is left alone.
FileLock::Step FileLock::takeExisting(std::string_view program, int whyNotMade) {
    struct stat named {};
    if (::lstat(lockPath_.c_str(), &named) != 0) {
        // The name was gone at lstat. After EEXIST it was let go meanwhile, and another round is
        // tried. Any other reason the file could not be made, such as EACCES, is reported as it
        // is.
        if (errno == ENOENT) {
            // Let go meanwhile, unless the folder takes no file at all.
            return whyNotMade == EEXIST ? Step::Again
                                        : unavailable(LockProblem::Kind::System, whyNotMade);
        }
        return unavailable(LockProblem::Kind::System, errno);
    }
    if (!S_ISREG(named.st_mode)) {
        return unavailable(kindOfSpecial(named.st_mode));
    }
    // Not blocking, should the name have become a FIFO since.
    const int fd =
        ::open(lockPath_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT  ? Step::Again
               : errno == ELOOP ? unavailable(LockProblem::Kind::Link)
                                : unavailable(LockProblem::Kind::System, errno);
    }
    struct stat opened {};
    // Checked again on the opened file, as the name may have changed since lstat. Should fstat
    // fail, the zeroed mode gives Special.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return unavailable(kindOfSpecial(opened.st_mode));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        // A live process holds it. Its holder is read only from content that looks like a lock;
        // otherwise it is left empty.
        if (why == EWOULDBLOCK) {
            const std::string content = readContent(fd);
            holder_ = isLockContent(content) ? readHolder(content) : LockHolder{};
            ::close(fd);
            return Step::HeldElsewhere;
        }
        ::close(fd);
        return unavailable(LockProblem::Kind::System, why);
    }
    // A holder lets go by removing the file while it still holds it: whoever
    // locked the removed file meanwhile sees it is no longer the one named.
    if (!sameFile(fd, lockPath_)) {
        ::close(fd);
        return Step::Again;
    }
    const std::string content = readContent(fd);
    if (!isLockContent(content)) {
        ::close(fd);
        return unavailable(LockProblem::Kind::NotALock);
    }
    // Its holder has ended: the lock is taken over, by rewriting it where this
    // user may, or by making it anew where the folder lets this user remove it.
    holder_ = readHolder(content);
    // fd is read-only, so a second descriptor does the writing. The flock stays on fd, which
    // becomes the held descriptor, and holder_ is cleared because the lock is now this process's.
    const int writable = ::open(lockPath_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (writable >= 0) {
        const bool rewritten = sameFile(writable, lockPath_) && writeHolder(writable, program);
        ::close(writable);
        if (rewritten) {
            descriptor_ = fd;
            holder_ = {};
            return Step::Taken;
        }
    }
    // Removed only when the name is what kept a new lock from being made; the next round then
    // makes one. Otherwise holder_ keeps the ended holder for LeftByOther.
    if (whyNotMade == EEXIST && ::unlink(lockPath_.c_str()) == 0) {
        ::close(fd);
        return Step::Again;
    }
    ::close(fd);
    return unavailable(LockProblem::Kind::LeftByOther);
}

// lockPath_ is set before the rounds, so lockPath() names the file tried even on failure. Each
// round that ends in Again starts over. After eight such rounds the outcome is Unavailable with
// EAGAIN.
FileLock::Outcome FileLock::take(const std::filesystem::path& file, std::string_view program) {
    release();
    holder_ = {};
    problem_ = {};
    lockPath_ = lockPathFor(file);
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (const int fd = makeLockFile(program); fd >= 0) {
            descriptor_ = fd;
            return Outcome::Taken;
        }
        switch (takeExisting(program, errno)) {
        case Step::Taken:
            return Outcome::Taken;
        case Step::HeldElsewhere:
            return Outcome::HeldElsewhere;
        case Step::Unavailable:
            return Outcome::Unavailable;
        case Step::Again:
            break;
        }
    }
    problem_ = {LockProblem::Kind::System, EAGAIN};
    return Outcome::Unavailable;
}

// The name is unlinked only while it still names the file held, so a file someone else has put
// there is left alone. It is unlinked before the descriptor closes, so the flock lasts until the
// name is gone, which the sameFile check in takeExisting relies on.
void FileLock::release() {
    if (descriptor_ < 0) {
        return;
    }
    if (sameFile(descriptor_, lockPath_)) {
        ::unlink(lockPath_.c_str());
    }
    ::close(descriptor_);
    descriptor_ = -1;
}

} // namespace rooftop
