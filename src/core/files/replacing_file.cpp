#include "core/files/replacing_file.h"

#include "core/files/link_following.h"
#include "core/files/regular_file.h"
#include "core/files/sibling_name.h"
#include "core/files/temporary_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rooftop {

namespace {

std::int64_t modifiedNsOf(const struct stat& status) {
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
           status.st_mtim.tv_nsec;
}

// The old file's owner, group and permissions on the new one. The owner
// first: changing it clears the set-user-ID bits the mode then puts back. A
// user who may not give the file away may still be in its group.
void keepOwnerAndMode(int descriptor, const struct stat& old) {
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0) {
        if (::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // The new file stays the process's own: nothing else to do.
        }
    }
    ::fchmod(descriptor, old.st_mode & 07777);
}

// All of `bytes` at `offset`, however many calls it takes.
bool writeAllAt(int descriptor, const char* bytes, std::size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(descriptor, bytes, size, offset);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

// The first `size` bytes of `from` over those of `to`, which is then cut to
// that size and flushed.
bool copyOver(int from, int to, off_t size) {
    std::array<char, 64 * 1024> buffer{};
    for (off_t at = 0; at < size;) {
        const std::size_t most =
            static_cast<std::size_t>(std::min<off_t>(size - at, static_cast<off_t>(buffer.size())));
        const ssize_t n = ::pread(from, buffer.data(), most, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO; // the new content is shorter than what was written
            }
            return false;
        }
        if (!writeAllAt(to, buffer.data(), static_cast<std::size_t>(n), at)) {
            return false;
        }
        at += n;
    }
    return ::ftruncate(to, size) == 0 && ::fsync(to) == 0;
}

// Where a rewrite in place stopped half way, the whole new content stays
// beside the file under a name no later run takes for its own leftover.
std::string keepCopy(int folder, const std::string& temporaryName, const std::string& name) {
    const std::string stem = siblingStem(name, 8);
    for (int n = 1; n < 100; ++n) {
        const std::string copy = stem + (n == 1 ? ".new" : ".new-" + std::to_string(n));
        if (::linkat(folder, temporaryName.c_str(), folder, copy.c_str(), 0) == 0) {
            ::unlinkat(folder, temporaryName.c_str(), 0);
            return copy;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return temporaryName;
}

} // namespace

ReplacingFile::ReplacingFile(std::filesystem::path path, ExpectedOnDisk expected)
    : original_(std::move(path)), expected_(expected) {}

ReplacingFile::~ReplacingFile() {
    discard();
}

void ReplacingFile::discard() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlinkat(folder_, temporaryName_.c_str(), 0);
        temporary_.clear();
    }
    forgetTemporary(watch_);
    watch_ = -1;
    if (folder_ >= 0) {
        ::close(folder_);
        folder_ = -1;
    }
}

bool ReplacingFile::fail(const char* step) {
    const int error = errno;
    problem_ = {FileProblemKind::System, std::string(step) + ": " + std::strerror(error), error,
                hadFile_};
    discard();
    return false;
}

bool ReplacingFile::refuse(FileProblemKind kind) {
    // What another program made meanwhile is no previous file of this save.
    problem_ = {kind, {}, 0, hadFile_ && kind != FileProblemKind::Appeared};
    discard();
    return false;
}

bool ReplacingFile::begin() {
    if (namesAStream(original_)) {
        return refuse(FileProblemKind::Stream);
    }
    WriteTarget target = followLinksForWriting(original_);
    path_ = std::move(target.path);
    if (target.problem) {
        problem_ = std::move(target.problem);
        discard();
        return false;
    }
    name_ = path_.filename().string();
    if (name_.empty()) {
        return refuse(FileProblemKind::Directory);
    }
    folder_ = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        return errno == ENOENT ? refuse(FileProblemKind::NoFolder) : fail("open the folder");
    }
    struct stat old {};
    const bool exists = ::fstatat(folder_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists) {
        if (const FileProblemKind kind = nonRegularKind(old.st_mode);
            kind != FileProblemKind::None) {
            return refuse(kind);
        }
        hadFile_ = true;
        if (isReadOnly(path_)) {
            return refuse(FileProblemKind::ReadOnly);
        }
        inPlace_ = old.st_nlink > 1;
    }
    removeLeftoverTemporaries(path_);
    for (int attempt = 0; attempt < 16 && descriptor_ < 0; ++attempt) {
        temporary_ = temporaryPathBeside(path_);
        temporaryName_ = temporary_.filename().string();
        // Watched before it exists: a signal between the two would otherwise
        // leave the file behind. The name holds this process's pid, so a file
        // of that name the handler could find is never another's.
        watch_ = watchTemporary(temporary_);
        descriptor_ = ::openat(folder_, temporaryName_.c_str(),
                               O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor_ < 0) {
            const int reason = errno;
            forgetTemporary(watch_);
            watch_ = -1;
            if (reason != EEXIST) {
                temporary_.clear();
                errno = reason;
                return fail("create");
            }
        }
    }
    if (descriptor_ < 0) {
        temporary_.clear();
        return fail("create");
    }
    if (exists && !inPlace_) {
        keepOwnerAndMode(descriptor_, old);
    }
    return true;
}

bool ReplacingFile::write(std::string_view bytes) {
    if (problem_) {
        return false;
    }
    if (descriptor_ < 0 && !begin()) {
        return false;
    }
    hash_.add(bytes);
    written_.size += bytes.size();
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
    if (problem_) {
        return false;
    }
    if (descriptor_ < 0 && !write({})) {
        return false;
    }
    if (::fsync(descriptor_) != 0) {
        return fail("flush");
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        return fail("flush");
    }
    if (!inPlace_) {
        const int closed = ::close(descriptor_);
        descriptor_ = -1;
        if (closed != 0) {
            return fail("close");
        }
    }
    // A file of several names is rewritten in place, and its other names
    // have locks of their own: the file itself is held while it is checked
    // and rewritten, so two rewritings never mix.
    int target = -1;
    if (inPlace_) {
        target = ::openat(folder_, name_.c_str(),
                          O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (target < 0) {
            return fail("open");
        }
        while (::flock(target, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    const auto refuseHeld = [&](FileProblemKind kind) {
        if (target >= 0) {
            ::close(target);
        }
        return refuse(kind);
    };
    // As late as can be: what another program did meanwhile is not lost.
    switch (expected_.state) {
    case ExpectedOnDisk::State::Anything:
        break;
    case ExpectedOnDisk::State::Absent: {
        struct stat there {};
        if (::fstatat(folder_, name_.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
            return refuseHeld(FileProblemKind::Appeared);
        }
        break;
    }
    case ExpectedOnDisk::State::Unchanged:
        if (!stillTheSame(path_, expected_.fingerprint)) {
            return refuseHeld(FileProblemKind::Changed);
        }
        break;
    }
    if (inPlace_) {
        return rewriteInPlace(target);
    }
    if (::renameat(folder_, temporaryName_.c_str(), folder_, name_.c_str()) != 0) {
        return fail("rename");
    }
    temporary_.clear();
    forgetTemporary(watch_);
    watch_ = -1;
    written_.modifiedNs = modifiedNsOf(status);
    written_.hash = hash_.value();
    // Flushes the folder, so the rename itself reaches the disk.
    ::fsync(folder_);
    discard();
    return true;
}

bool ReplacingFile::rewriteInPlace(int target) {
    struct stat before {};
    if (::fstat(target, &before) != 0 || nonRegularKind(before.st_mode) != FileProblemKind::None) {
        const int error = errno;
        ::close(target);
        errno = error;
        return before.st_mode == 0 ? fail("open") : refuse(nonRegularKind(before.st_mode));
    }
    const auto size = static_cast<off_t>(written_.size);
    // The room first: a full disk leaves the file as it was.
    if (size > before.st_size && ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        const int error = errno;
        ::close(target);
        errno = error;
        return fail("make room");
    }
    struct stat after {};
    bool copied = false;
    int error = 0;
    {
        const SignalsDeferred wholeOrNothing;
        copied = copyOver(descriptor_, target, size) && ::fstat(target, &after) == 0;
        error = errno;
        if (copied) {
            ::unlinkat(folder_, temporaryName_.c_str(), 0);
        } else {
            problem_.keptCopy =
                (path_.parent_path() / keepCopy(folder_, temporaryName_, name_)).string();
        }
        temporary_.clear();
        forgetTemporary(watch_);
        watch_ = -1;
    }
    ::close(target);
    if (!copied) {
        std::string kept = std::move(problem_.keptCopy);
        problem_ = {FileProblemKind::System, std::string("rewrite: ") + std::strerror(error), error,
                    false};
        problem_.keptCopy = std::move(kept);
        discard();
        return false;
    }
    written_.modifiedNs = modifiedNsOf(after);
    written_.hash = hash_.value();
    discard();
    return true;
}

bool replaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        FileProblem* problem) {
    ReplacingFile file(path);
    if (file.write(bytes) && file.commit()) {
        return true;
    }
    if (problem != nullptr) {
        *problem = file.problem();
    }
    return false;
}

} // namespace rooftop
