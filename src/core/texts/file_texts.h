#pragma once

#include "core/files/file_lock.h"
#include "core/files/file_problem.h"
#include "core/strings/message.h"

#include <optional>
#include <string>
#include <string_view>

// What the program says of files that are not what they seem and of files
// another program holds, in the language of its own windows.

namespace rooftop {

// The reason, to follow "cannot read/save the file X: "; the operating
// system's words for a System problem.
std::string fileProblemText(const FileProblem& problem, int languageCode);

// A file that could not be read, naming it and saying why.
Message fileNotReadableMessage(std::string_view fileName, const FileProblem& problem,
                               int languageCode);

// A file that could not be written, naming it and saying why; that the
// previous file is untouched only where there was one.
Message fileNotSavedMessage(std::string_view fileName, const FileProblem& problem,
                            int languageCode);
// The same with a reason of the caller's (`reason` follows the name), the
// previous file, if any, left as it was.
Message fileNotSavedMessage(std::string_view fileName, std::string_view reason, bool previousKept,
                            int languageCode);

// "rooftop (process 1234 of user mario on office-pc, since …)".
std::string lockHolderText(const LockHolder& holder, int languageCode);

// Why the lock `lock` tried last was not taken, naming the lock file, to
// follow "cannot take the lock: ".
std::string lockProblemText(const FileLock& lock, int languageCode);

// What the file itself would meet where its lock could not be made because
// of its path (a folder missing, a part that is no folder): said as the file's
// problem, not the lock's. nullopt for any other reason.
std::optional<FileProblem> pathProblemOf(const FileLock& lock);

// Nothing was written: the file's lock could not be taken (lockProblemText).
Message lockNotTakenMessage(std::string_view fileName, const FileLock& lock, int languageCode);

// A project opened read-only since its lock could not be taken, and why.
Message readOnlyWithoutLockMessage(std::string_view fileName, const FileLock& lock,
                                   int languageCode);

// A file not saved since its lock could not be taken, and why; that the
// previous file is untouched where there is one.
Message notSavedWithoutLockMessage(std::string_view fileName, const FileLock& lock,
                                   bool previousKept, int languageCode);

// `text` as one word of the shell, in single quotes.
std::string shellQuoted(std::string_view text);

// Nothing was written: another program holds the file.
Message fileInUseMessage(std::string_view fileName, const LockHolder& holder, int languageCode);

} // namespace rooftop
