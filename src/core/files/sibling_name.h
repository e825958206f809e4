#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rooftop {

// The longest name one folder entry may have on the file systems users keep
// files on (NAME_MAX of Linux's own, of FAT and of NTFS shares).
inline constexpr std::size_t kLongestFileName = 255;

// The part of a file's name that names made beside it (its temporary file, its
// lock) start with, so that `added` more bytes still fit: the name itself
// where it leaves room, otherwise its start, cut between characters, and a
// hash of the whole name, so two long names that start alike stay apart.
std::string siblingStem(std::string_view name, std::size_t added);

} // namespace rooftop
