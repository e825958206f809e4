#pragma once

#include "core/common/file_lock.h"
#include "core/common/file_problem.h"
#include "core/common/message.h"

#include <string>
#include <string_view>

// What the program says of files that are not what they seem and of files
// another program holds, in the language of its own windows.

namespace rooftop {

// The reason, to follow "cannot read/save the file X: "; the operating
// system's words for a System problem.
std::string fileProblemText(const FileProblem& problem, int languageCode);

// "rooftop (process 1234 of user mario on office-pc, since …)".
std::string lockHolderText(const LockHolder& holder, int languageCode);

// Nothing was written: another program holds the file.
Message fileInUseMessage(std::string_view fileName, const LockHolder& holder, int languageCode);

} // namespace rooftop
