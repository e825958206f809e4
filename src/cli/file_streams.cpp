/*
 * Two streambufs link iostreams to lower-level files. DescriptorInput refills its 64 KiB get area
 * with read(2) on a descriptor it does not own. ReplacingOutput gathers writes in a 64 KiB put
 * area and passes each full or synced block to ReplacingFile::write.
 */
#include "cli/file_streams.h"

#include <cerrno>
#include <ios>
#include <string_view>

#include <unistd.h>

namespace rooftop::cli {

DescriptorInput::int_type DescriptorInput::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    ssize_t n = 0;
    // A read interrupted by a signal is retried rather than taken as a failure.
    do {
        n = ::read(descriptor_, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        // The stream that reads turns this into its bad state.
        error_ = errno;
        // An istream catches an exception thrown by its streambuf and sets badbit, so the reader
        // sees bad() rather than the end of the input.
        throw std::ios_base::failure("read");
    }
    if (n == 0) {
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(*gptr());
}

bool ReplacingOutput::drain() {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The put area is emptied before the write, so after a failed write the pending bytes are gone
    // rather than kept.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return file_.write(pending);
}

ReplacingOutput::int_type ReplacingOutput::overflow(int_type ch) {
    if (!drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int ReplacingOutput::sync() {
    return drain() ? 0 : -1;
}

} // namespace rooftop::cli
