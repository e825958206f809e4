#pragma once

#include <string>

namespace rooftop {

// Why a file could not be read or written. Each kind but System has words of
// its own in every language; System carries the operating system's.
enum class FileProblemKind {
    None,
    System,    // system: "create: Permission denied"
    Directory, // the name is a directory, not a file
    NamedPipe, // a FIFO: opening it would wait for a writer
    Socket,
    Device,     // a character or block device
    NotRegular, // anything else that is not a plain file
    Stream,     // a name of one of the program's open streams (/dev/stdout, /dev/fd/3)
    ReadOnly,   // a file the user may not write
    Changed,    // the file on disk is no longer the one that was read
    Appeared,   // a file was made where there was none when the work began
};

struct FileProblem {
    FileProblemKind kind = FileProblemKind::None;
    std::string system;

    explicit operator bool() const { return kind != FileProblemKind::None; }
};

} // namespace rooftop
