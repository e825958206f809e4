#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rooftop {

// Who holds a file's lock, as its lock file says.
struct LockHolder {
    std::string program;
    long pid = 0;
    std::string user;
    std::string host;
    std::string since; // UTC, "2024-05-01T10:15:00Z"
};

// Why a lock was not to be had.
struct LockProblem {
    enum class Kind {
        None,
        // Something that is no lock of this program stands at the lock's name;
        // it is left as it is.
        Directory,
        NamedPipe,
        Socket,
        Device,
        Link,
        Special,  // any other kind of file
        NotALock, // a plain file, of someone else's
        System,   // the lock file cannot be made or read: `error`
        // A lock whose holder has ended, which this user may neither rewrite
        // nor remove (another user's, in a folder that keeps it): holder()
        // names whose it was.
        LeftByOther,
    };
    Kind kind = Kind::None;
    int error = 0; // errno, with System

    explicit operator bool() const { return kind != Kind::None; }
};

// One writer at a time: an advisory lock on a file, held for as long as a
// program reads, changes and writes it. The lock is a hidden file beside the
// file, ".NAME.lock", locked with flock: the kernel lets go of it when the
// holder ends however it ends, so the lock of a process that was killed is
// simply taken over by the next one. Its content names the holder for the
// others; a lock file is made whole under another name and then given its
// own, so that a file at that name is either this program's lock or someone
// else's file, which is never changed or removed. Lock files take the
// permissions the umask leaves, so the members of a group folder may take
// over each other's. The file is removed when the lock is let go.
class FileLock {
  public:
    enum class Outcome {
        Taken,
        HeldElsewhere, // holder() says by whom
        Unavailable,   // no lock can be had; problem() says why
    };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file of `file`: beside the file a symbolic link names (where
    // a write would follow the link), so that every name of one file shares
    // one lock; a name too long to take the dot and ".lock" is shortened
    // with a hash (sibling_name.h).
    static std::filesystem::path lockPathFor(const std::filesystem::path& file);

    // One try, without waiting; a lock held before is let go first.
    Outcome take(const std::filesystem::path& file, std::string_view program);
    void release();

    bool held() const { return descriptor_ >= 0; }
    // The lock file tried last; the lock's while held.
    const std::filesystem::path& lockPath() const { return lockPath_; }
    // The holder, or the one who left a lock behind (LeftByOther).
    const LockHolder& holder() const { return holder_; }
    const LockProblem& problem() const { return problem_; }

  private:
    enum class Step { Taken, HeldElsewhere, Unavailable, Again };
    int makeLockFile(std::string_view program);
    Step takeExisting(std::string_view program, int whyNotMade);
    Step unavailable(LockProblem::Kind kind, int error = 0);

    int descriptor_ = -1;
    std::filesystem::path lockPath_;
    LockHolder holder_;
    LockProblem problem_;
};

} // namespace rooftop
