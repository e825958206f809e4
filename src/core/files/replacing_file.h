#pragma once

#include "core/files/file_fingerprint.h"
#include "core/files/file_problem.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace rooftop {

// What the file on disk must still be when the new content takes its place:
// anything, no file at all (a new one), or the file as it was read.
struct ExpectedOnDisk {
    enum class State { Anything, Absent, Unchanged };
    State state = State::Anything;
    FileFingerprint fingerprint; // with Unchanged

    static ExpectedOnDisk anything() { return {}; }
    static ExpectedOnDisk absent() { return {State::Absent, {}}; }
    static ExpectedOnDisk unchanged(const FileFingerprint& read) {
        return {State::Unchanged, read};
    }
};

// The one way this program writes a file: so that it is either the old file
// or the whole new one, whatever happens meanwhile. The bytes go to a new file
// in the same folder, are flushed to the disk, and only then take the old
// file's name. Until commit() the old file is untouched; without commit() the
// new bytes are dropped, and so they are when SIGINT, SIGTERM or SIGHUP ends
// the program.
//
// The new file keeps the old one's permissions and, where the process may,
// its owner and group. A name that is no plain file (a directory, a FIFO, a
// device, a program's stream such as /dev/stdout) and a file the user may not
// write are refused, not replaced. A symbolic link keeps pointing at its
// file: the file it names is replaced, where the kernel's protected_symlinks
// rule would follow the link (link_following.h); another user's link in a
// sticky folder anyone may write is refused. A file with more than one name
// (hard links) keeps them all: once the whole new content is written and
// flushed beside it, it is rewritten in place, the room for it taken first.
class ReplacingFile {
  public:
    explicit ReplacingFile(std::filesystem::path path,
                           ExpectedOnDisk expected = ExpectedOnDisk::anything());
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Adds bytes to the new content (the first call makes the new file, and
    // refuses a name that cannot be written: write({}) asks before any work);
    // false, with problem() set, when they cannot be written.
    bool write(std::string_view bytes);
    // Flushes and renames; false, with problem() set, when the file keeps its
    // old content: among others when it is no longer what was expected.
    bool commit();

    // Why the last step failed; once failed, it stays so.
    const FileProblem& problem() const { return problem_; }
    // The new file while it is being written; empty before write().
    const std::filesystem::path& temporaryPath() const { return temporary_; }
    // The file as committed.
    const FileFingerprint& written() const { return written_; }

  private:
    bool begin();
    // Over the file open at `target` (held, and let go by closing it).
    bool rewriteInPlace(int target);
    void discard();
    bool fail(const char* step);
    bool refuse(FileProblemKind kind);

    std::filesystem::path original_; // as given
    std::filesystem::path path_;     // links followed
    std::string name_;               // path_'s file name
    std::string temporaryName_;
    ExpectedOnDisk expected_;
    std::filesystem::path temporary_;
    int folder_ = -1; // path_'s folder, where every name is made
    int descriptor_ = -1;
    int watch_ = -1;
    ContentHash hash_;
    FileFingerprint written_;
    FileProblem problem_;
    bool hadFile_ = false; // a plain file stood at the name when the save began
    bool inPlace_ = false; // it has other names, which its rewriting keeps
};

// `bytes` as the whole new content of the file at `path`, through a
// ReplacingFile: false, the old file untouched, when it cannot be.
bool replaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        FileProblem* problem = nullptr);

} // namespace rooftop
