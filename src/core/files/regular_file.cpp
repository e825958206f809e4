/*
 * Reads plain files and answers the questions a save asks about them beforehand. ReadableFile
 * checks the name with stat before opening and the opened descriptor with fstat after, so a FIFO
 * or device is never opened in blocking mode. readRegularFile builds on it: it waits out an
 * in-place rewrite under a shared flock, reads at most limit + 1 bytes, and hashes them into a
 * fingerprint. stillTheSame later reopens the file and compares size, modification time and hash
 * against that fingerprint. mayReplace judges the file a save would really replace, after
 * followLinksForWriting resolves the links.
 */
#include "core/files/regular_file.h"

#include "core/files/link_following.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rooftop {

namespace {

FileProblem systemProblem(int error) {
    return {FileProblemKind::System, std::strerror(error), error};
}

// Whole seconds scaled to nanoseconds plus the remainder: 2 s and 5 ns give 2000000005.
std::int64_t modifiedNsOf(const struct stat& status) {
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
           status.st_mtim.tv_nsec;
}

// The bytes of `file` from where it stands, at most `most` of them.
bool readUpTo(int descriptor, std::size_t most, std::string& bytes, int& error) {
    // Each round grows the string by at most 64 KiB and shrinks it back to what read returned, so
    // no unread filler is left in it; for 100001 bytes that is 65536, then 34465.
    constexpr std::size_t kChunk = 64 * 1024;
    bytes.clear();
    while (bytes.size() < most) {
        const std::size_t at = bytes.size();
        bytes.resize(at + std::min(kChunk, most - at));
        const ssize_t n = ::read(descriptor, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        // End of file returns true with error 0; a failed read returns false with errno. Stopping
        // at `most` also returns true without learning whether more follows, which is why callers
        // ask for one byte more than they expect.
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            bytes.resize(at);
            return n == 0;
        }
        bytes.resize(at + static_cast<std::size_t>(n));
    }
    return true;
}

// A file of several names is rewritten in place under an exclusive flock
// (replacing_file.h): a reader waits a moment for that to end, and holds a
// shared one while it reads (until the descriptor closes), so it never reads
// one half old and half new. A lock held longer, by whatever program, is not
// waited for.
void waitForRewriting(int descriptor) {
    // At most 100 tries of 20 ms, about two seconds. Any error other than EWOULDBLOCK returns at
    // once, and after the last try the read goes on without the lock.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::flock(descriptor, LOCK_SH | LOCK_NB) == 0) {
            return;
        }
        if (errno != EWOULDBLOCK) {
            return;
        }
        ::usleep(20 * 1000);
    }
}

} // namespace

FileProblemKind nonRegularKind(unsigned mode) {
    if (S_ISREG(mode)) {
        return FileProblemKind::None;
    }
    if (S_ISDIR(mode)) {
        return FileProblemKind::Directory;
    }
    if (S_ISFIFO(mode)) {
        return FileProblemKind::NamedPipe;
    }
    if (S_ISSOCK(mode)) {
        return FileProblemKind::Socket;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return FileProblemKind::Device;
    }
    return FileProblemKind::NotRegular;
}

ReadableFile::ReadableFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        problem_ = systemProblem(errno);
        return;
    }
    if (const FileProblemKind kind = nonRegularKind(status.st_mode);
        kind != FileProblemKind::None) {
        problem_.kind = kind;
        return;
    }
    // Not blocking, should the name have become a FIFO since.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0) {
        problem_ = systemProblem(errno);
        return;
    }
    if (::fstat(descriptor_, &status) != 0) {
        problem_ = systemProblem(errno);
    } else if (const FileProblemKind kind = nonRegularKind(status.st_mode);
               kind != FileProblemKind::None) {
        problem_.kind = kind;
    } else {
        // Blocking again only once the descriptor is known to be a plain file; if F_GETFL fails
        // the flag stays.
        const int flags = ::fcntl(descriptor_, F_GETFL);
        if (flags >= 0) {
            ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK);
        }
        size_ = static_cast<std::uint64_t>(status.st_size);
        modifiedNs_ = modifiedNsOf(status);
        return;
    }
    ::close(descriptor_);
    descriptor_ = -1;
}

ReadableFile::~ReadableFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

FileContent readRegularFile(const std::filesystem::path& path, std::size_t limit) {
    FileContent content;
    const ReadableFile file(path);
    if (file.problem()) {
        content.problem = file.problem();
        return content;
    }
    waitForRewriting(file.descriptor());
    struct stat now {};
    // Taken again after the wait, since a rewrite may have changed the size; the size at open is
    // the fallback.
    const std::uint64_t size = ::fstat(file.descriptor(), &now) == 0
                                   ? static_cast<std::uint64_t>(now.st_size)
                                   : file.size();
    content.fingerprint.size = size;
    content.fingerprint.modifiedNs = file.modifiedNs();
    // Too large: bytes and problem stay empty, the hash stays unset, and only the fingerprint's
    // size and time tell what was found.
    if (size > limit) {
        return content;
    }
    int error = 0;
    // One byte over the limit, so a file that grew during the read shows it by holding limit + 1
    // bytes.
    if (!readUpTo(file.descriptor(), limit + 1, content.bytes, error)) {
        content.bytes.clear();
        content.problem = systemProblem(error);
        return content;
    }
    ContentHash hash;
    hash.add(content.bytes);
    content.fingerprint.hash = hash.value();
    // What was read is what the fingerprint describes, should the file have
    // changed between the open and the end of the read.
    struct stat status {};
    if (::fstat(file.descriptor(), &status) == 0) {
        content.fingerprint.modifiedNs = modifiedNsOf(status);
    }
    // The count of bytes read, not the size stat reported.
    content.fingerprint.size = content.bytes.size();
    return content;
}

int ownStreamDescriptor(const std::filesystem::path& path) {
    const std::string& name = path.native();
    if (name == "/dev/stdin") {
        return 0;
    }
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (name.starts_with(folder)) {
            const std::string_view number = std::string_view(name).substr(folder.size());
            int descriptor = -1;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), descriptor);
            // The whole rest must be digits: "/dev/fd/12" gives 12, while "/dev/fd/1x" and
            // "/dev/fd/" give -1.
            if (error == std::errc() && end == number.data() + number.size() && !number.empty()) {
                return descriptor;
            }
        }
    }
    return -1;
}

bool namesAStream(const std::filesystem::path& path) {
    std::error_code ec;
    // Follows at most 40 links by their text alone, resolving a relative target against the link's
    // folder; any error, or a name that is no link, ends in false. Every "/proc/" name counts, not
    // only this process's.
    std::filesystem::path hop = std::filesystem::absolute(path, ec).lexically_normal();
    for (int links = 0; links < 40 && !ec; ++links) {
        const std::string& name = hop.native();
        if (name.starts_with("/proc/") || name.starts_with("/dev/fd/")) {
            return true;
        }
        if (!std::filesystem::is_symlink(hop, ec) || ec) {
            return false;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(hop, ec);
        hop = (target.is_absolute() ? target : hop.parent_path() / target).lexically_normal();
    }
    return false;
}

bool stillTheSame(const std::filesystem::path& path, const FileFingerprint& fingerprint) {
    const ReadableFile file(path);
    // Size and time are compared first, so an obviously changed file is never read; reading size +
    // 1 bytes catches one that grew since.
    if (file.problem() || file.size() != fingerprint.size ||
        file.modifiedNs() != fingerprint.modifiedNs) {
        return false;
    }
    std::string bytes;
    int error = 0;
    if (!readUpTo(file.descriptor(), fingerprint.size + 1, bytes, error)) {
        return false;
    }
    ContentHash hash;
    hash.add(bytes);
    return bytes.size() == fingerprint.size && hash.value() == fingerprint.hash;
}

bool isReadOnly(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return false;
    }
    // Judged with the effective ids; a missing file is never read-only, and an error other than
    // these three counts as writable.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno == EACCES || errno == EPERM || errno == EROFS;
    }
    // Writable by access, yet read-only when no write bit is set at all.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool mayReplace(const std::filesystem::path& path) {
    // Beside the file a link names, where the save writes; not through a
    // link a save would not follow.
    const WriteTarget target = followLinksForWriting(path);
    if (target.problem) {
        return false;
    }
    const std::filesystem::path folder = target.path.parent_path();
    // The folder needs write and search permission for the temporary file to be made and renamed
    // there.
    return !isReadOnly(target.path) &&
           ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

} // namespace rooftop
