#pragma once

#include <string>

namespace rooftop {

// Why a file could not be read or written. Each kind has words of its own in
// every language; System has them for the reasons users meet (no such file,
// permission denied, no space left), the operating system's for the others.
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
    NoFolder,   // the folder a new file would go in does not exist
    // A symbolic link of another user in a folder anyone may write (/tmp):
    // `path` names the link, `owner` its owner.
    ForeignLink,
};

struct FileProblem {
    FileProblemKind kind = FileProblemKind::None;
    std::string system; // the operating system's words, in English
    int error = 0;      // errno, with System
    // A file stood at the name before and still holds what it held: a save
    // that failed may say that the previous file is untouched.
    bool previousKept = false;
    std::string path{};  // with ForeignLink: the link
    std::string owner{}; // with ForeignLink: the link's owner
    // The file was changed in place and the change did not end: its whole new
    // content is kept in this file beside it.
    std::string keptCopy{};

    explicit operator bool() const { return kind != FileProblemKind::None; }
};

} // namespace rooftop
