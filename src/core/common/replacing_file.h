#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rooftop {

// Writes a file so that it is either the old file or the whole new one,
// whatever happens meanwhile: the bytes go to a new file in the same folder,
// are flushed to the disk, and only then take the old file's name. Until
// commit() the old file is untouched; without commit() the new bytes are
// dropped.
class ReplacingFile {
  public:
    explicit ReplacingFile(std::filesystem::path path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The whole content; false, with error() set, when it cannot be written.
    bool write(std::string_view bytes);
    // Flushes and renames; false, with error() set, when the file keeps its
    // old content.
    bool commit();

    // Why the last step failed, as the operating system says it.
    const std::string& error() const { return error_; }
    // The new file while it is being written; empty before write().
    const std::filesystem::path& temporaryPath() const { return temporary_; }

  private:
    void discard();
    bool fail(const char* step);

    std::filesystem::path path_;
    std::filesystem::path temporary_;
    int descriptor_ = -1;
    std::string error_;
};

} // namespace rooftop
