#pragma once

#include "core/documents/project.h"
#include "core/documents/project_disk.h"
#include "core/files/file_lock.h"
#include "core/files/replacing_file.h"
#include "core/strings/message.h"

#include <optional>
#include <string>

namespace rooftop::cli {

// The exit status when another program holds the file or changed it while
// it was worked on, or its lock cannot be taken: nothing was written, and
// running again (once the reason is seen to) may succeed.
inline constexpr int kFileBusyStatus = 3;

// A project file opened as the project window opens it: read, refused with the
// window's message when it is no project, every unit recomputed.
LoadedProject openProject(const std::string& path, int languageCode);

// Why a command cannot go on, and its exit status.
struct HoldRefusal {
    Message message;
    int status = kFileBusyStatus;
};

// Whether the project file is to be made or is there already.
enum class Holding { New, Existing };

// The lock of the project file, for the whole of a read, change and write.
// While another program holds it, waits a few seconds for it to let go; the
// message when it did not, or when no lock can be had (something else at
// the lock's name, a folder that takes no file, another user's lock left
// behind), naming why, with exit status 3. A folder that is missing is said
// as reading or saving the file would say it, with status 2.
std::optional<HoldRefusal> holdProject(FileLock& lock, const std::string& path, Holding holding,
                                       int languageCode);

// The date and time of now, as a project keeps them.
std::string nowTimestamp();

// Writes the project, dated now, so that the file is either the old one or the
// whole new one, and only when the file is as `expected`. A project this
// program would refuse to open is not written.
ProjectSaving saveProject(const std::string& path, Project project, const ExpectedOnDisk& expected,
                          int languageCode);

} // namespace rooftop::cli
