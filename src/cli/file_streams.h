#pragma once

#include "core/files/replacing_file.h"

#include <array>
#include <streambuf>

namespace rooftop::cli {

// A stream's bytes from a descriptor it does not own: the batch reads a file
// opened through the checks of regular_file.h. A read that fails breaks the
// stream (bad(), not the end of the input), and error() keeps why.
class DescriptorInput final : public std::streambuf {
  public:
    explicit DescriptorInput(int descriptor) : descriptor_(descriptor) {}

    // errno of the read that failed; 0 while none has.
    int error() const { return error_; }

  protected:
    int_type underflow() override;

  private:
    int descriptor_;
    int error_ = 0;
    std::array<char, 64 * 1024> buffer_{};
};

// A stream's bytes into a ReplacingFile, which publishes them once commit()
// is called and only then.
class ReplacingOutput final : public std::streambuf {
  public:
    explicit ReplacingOutput(ReplacingFile& file) : file_(file) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }

  protected:
    int_type overflow(int_type ch) override;
    int sync() override;

  private:
    bool drain();

    ReplacingFile& file_;
    std::array<char, 64 * 1024> buffer_{};
};

} // namespace rooftop::cli
