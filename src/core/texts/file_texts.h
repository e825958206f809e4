#pragma once

#include "core/common/file_lock.h"
#include "core/common/file_problem.h"
#include "core/common/message.h"

#include <string>
#include <string_view>

// The words of files that are not what they seem and of files another program
// holds: the reasons a file is not read or written, who holds it, and the
// questions the project window asks about it. English with LanguageCode 1,
// Italian with any other code, as the other project words.

namespace rooftop {

enum class FileText {
    // Why a file is not read or written.
    IsDirectory,
    IsNamedPipe,
    IsSocket,
    IsDevice,
    IsNotRegular,
    IsStream,
    ReadOnly,
    ChangedOnDisk,
    AppearedOnDisk,
    // Another program holds the file.
    InUse,  // %1: the file, %2: the holder
    Holder, // %1: program, %2: process, %3: user, %4: host, %5: since
    UnknownHolder,
    // The project window.
    OpenedElsewhereQuestion, // %1: the file, %2: the holder
    OpenReadOnlyAnswer,
    ChangedOnDiskQuestion, // %1: the file
    SaveAsAnswer,
    ReloadAnswer,
    ReadOnlyMark,
    // rooftop-calc.
    StandardOutputHint,
};

std::string_view fileText(FileText which, int languageCode);

// The reason, to follow "cannot read/save the file X: "; the operating
// system's words for a System problem.
std::string fileProblemText(const FileProblem& problem, int languageCode);

// "rooftop (process 1234 of user mario on office-pc, since …)".
std::string lockHolderText(const LockHolder& holder, int languageCode);

// Nothing was written: another program holds the file.
Message fileInUseMessage(std::string_view fileName, const LockHolder& holder, int languageCode);

} // namespace rooftop
