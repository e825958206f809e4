#pragma once

#include "core/files/file_problem.h"

#include <filesystem>

namespace rooftop {

// Where a file written at `path` lands: the path with every symbolic link on
// the way followed, as the kernel follows links where its protected_symlinks
// rule is on. A link in a folder that anyone may write and that keeps others'
// files (sticky, as /tmp) is followed only when it is this user's own or the
// folder owner's; another one is the problem ForeignLink, naming the link and
// its owner, since a write through it would land where that other user
// aimed. Parts of the path that do not exist are kept as given.
struct WriteTarget {
    std::filesystem::path path; // absolute, without links, "." or ".."
    FileProblem problem;        // ForeignLink, or a loop of links (System, ELOOP)
};

WriteTarget followLinksForWriting(const std::filesystem::path& path);

} // namespace rooftop
