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

// One writer at a time: an advisory lock on a file, held for as long as a
// program reads, changes and writes it. The lock is a hidden file beside the
// file, ".NAME.lock", locked with flock: the kernel lets go of it when the
// holder ends however it ends, so the lock of a process that was killed is
// simply taken by the next one. Its content names the holder for the others.
// The file is removed when the lock is let go.
class FileLock {
  public:
    enum class Outcome {
        Taken,
        HeldElsewhere, // holder() says by whom
        Unavailable,   // no lock can be made (a read-only folder); error() says why
    };

    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // The lock file of `file`: beside the file a symbolic link names, so
    // that every name of one file shares one lock.
    static std::filesystem::path lockPathFor(const std::filesystem::path& file);

    // One try, without waiting; a lock held before is let go first.
    Outcome take(const std::filesystem::path& file, std::string_view program);
    void release();

    bool held() const { return descriptor_ >= 0; }
    // The lock file while held.
    const std::filesystem::path& lockPath() const { return lockPath_; }
    const LockHolder& holder() const { return holder_; }
    const std::string& error() const { return error_; }

  private:
    int descriptor_ = -1;
    std::filesystem::path lockPath_;
    LockHolder holder_;
    std::string error_;
};

} // namespace rooftop
