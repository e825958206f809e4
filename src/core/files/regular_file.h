#pragma once

#include "core/files/file_fingerprint.h"
#include "core/files/file_problem.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace rooftop {

// The problem a file of this mode (st_mode) is when a plain file is wanted;
// None for a plain file.
FileProblemKind nonRegularKind(unsigned mode);

// A plain file open for reading. A name that is a FIFO, a device, a socket or
// a directory is refused before any open that could wait or act on it, and
// again on what was opened, in case the name changed in between.
class ReadableFile {
  public:
    explicit ReadableFile(const std::filesystem::path& path);
    ~ReadableFile();
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    // -1 when refused.
    int descriptor() const { return descriptor_; }
    const FileProblem& problem() const { return problem_; }
    // As the file was when opened.
    std::uint64_t size() const { return size_; }
    std::int64_t modifiedNs() const { return modifiedNs_; }

  private:
    int descriptor_ = -1;
    FileProblem problem_;
    std::uint64_t size_ = 0;
    std::int64_t modifiedNs_ = 0;
};

// A file's bytes and its fingerprint. A file larger than `limit` is not read:
// its fingerprint's size tells how large it is; one that grows while it is
// read stops at `limit` + 1 bytes. A file being rewritten in place (a file of
// several names, replacing_file.h) is waited for a moment and read whole.
struct FileContent {
    std::string bytes;
    FileFingerprint fingerprint;
    FileProblem problem;
};

FileContent readRegularFile(const std::filesystem::path& path, std::size_t limit);

// The descriptor a name of this process's own open streams stands for
// (/dev/stdin 0, /dev/fd/N and /proc/self/fd/N N); -1 for any other name.
int ownStreamDescriptor(const std::filesystem::path& path);

// Whether `path`, or a link on the way from it, names an open stream of a
// process (/proc/…, /dev/fd/…) rather than a file: replacing what such a link
// points at would pull a file away from under whoever has it open.
bool namesAStream(const std::filesystem::path& path);

// Whether the file at `path` is still the one the fingerprint was taken of.
bool stillTheSame(const std::filesystem::path& path, const FileFingerprint& fingerprint);

// Whether the file exists and this process may not write it, or it has no
// write permission at all (which the superuser would ignore).
bool isReadOnly(const std::filesystem::path& path);

// Whether a save could replace the file at `path`: it is not read-only, and
// its folder takes the temporary file.
bool mayReplace(const std::filesystem::path& path);

} // namespace rooftop
