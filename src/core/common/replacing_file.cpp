#include "core/common/replacing_file.h"

#include "core/common/regular_file.h"
#include "core/common/temporary_files.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rooftop {

namespace {

// Flushes a folder, so the rename itself reaches the disk.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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

} // namespace

ReplacingFile::ReplacingFile(std::filesystem::path path, ExpectedOnDisk expected)
    : original_(std::move(path)), path_(original_), expected_(expected) {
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
    forgetTemporary(watch_);
    watch_ = -1;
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
    struct stat old {};
    const bool exists = ::stat(path_.c_str(), &old) == 0;
    if (exists) {
        if (const FileProblemKind kind = nonRegularKind(old.st_mode);
            kind != FileProblemKind::None) {
            return refuse(kind);
        }
        hadFile_ = true;
        if (isReadOnly(path_)) {
            return refuse(FileProblemKind::ReadOnly);
        }
    }
    removeLeftoverTemporaries(path_);
    for (int attempt = 0; attempt < 16 && descriptor_ < 0; ++attempt) {
        temporary_ = temporaryPathBeside(path_);
        // Watched before it exists: a signal between the two would otherwise
        // leave the file behind. The name holds this process's pid, so a file
        // of that name the handler could find is never another's.
        watch_ = watchTemporary(temporary_);
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0) {
            const int reason = errno;
            forgetTemporary(watch_);
            watch_ = -1;
            if (reason != EEXIST) {
                temporary_.clear();
                if (reason == ENOENT) {
                    return refuse(FileProblemKind::NoFolder);
                }
                errno = reason;
                return fail("create");
            }
        }
    }
    if (descriptor_ < 0) {
        temporary_.clear();
        return fail("create");
    }
    if (exists) {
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
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) {
        return fail("close");
    }
    // As late as can be: what another program did meanwhile is not lost.
    switch (expected_.state) {
    case ExpectedOnDisk::State::Anything:
        break;
    case ExpectedOnDisk::State::Absent: {
        struct stat there {};
        if (::lstat(path_.c_str(), &there) == 0) {
            return refuse(FileProblemKind::Appeared);
        }
        break;
    }
    case ExpectedOnDisk::State::Unchanged:
        if (!stillTheSame(path_, expected_.fingerprint)) {
            return refuse(FileProblemKind::Changed);
        }
        break;
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        return fail("rename");
    }
    temporary_.clear();
    forgetTemporary(watch_);
    watch_ = -1;
    written_.modifiedNs =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    written_.hash = hash_.value();
    syncFolder(path_.parent_path());
    return true;
}

bool replaceFileContent(const std::filesystem::path& path, std::string_view bytes) {
    ReplacingFile file(path);
    return file.write(bytes) && file.commit();
}

} // namespace rooftop
