#pragma once

#include <cstdint>
#include <string_view>

namespace rooftop {

// FNV-1a over 64 bits: fed piece by piece, it gives what it gives over the
// whole. Not for secrets; it tells one content from another.
class ContentHash {
  public:
    void add(std::string_view bytes) {
        for (const char byte : bytes) {
            value_ = (value_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// What a file was when it was read: a save checks that the file on disk is
// still this one before it takes its place. The time alone misses a change
// within its resolution; the hash alone costs a read each time.
struct FileFingerprint {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // since the epoch
    std::uint64_t hash = 0;      // ContentHash of the bytes

    friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

} // namespace rooftop
