#pragma once

#include "core/documents/project.h"
#include "core/files/file_fingerprint.h"
#include "core/files/file_problem.h"
#include "core/files/replacing_file.h"
#include "core/strings/message.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// Project files on the disk, for the project window and rooftop-calc alike:
// read only when they are plain files, and replaced only when they are still
// what was read. Messages name the file as `shownName` gives it.

namespace rooftop {

// What reading a project file gave: the project with its units recomputed and
// how each compares with what was saved, or the reason it was refused.
struct LoadedProject {
    std::optional<Project> project;
    std::vector<UnitReview> reviews; // one a unit
    std::optional<Message> refusal;
    FileFingerprint fingerprint; // of the bytes read
};

LoadedProject loadProject(const std::filesystem::path& path, std::string_view shownName,
                          int languageCode);

struct ProjectSaving {
    std::optional<Message> failure;                  // nullopt when saved
    FileProblemKind problem = FileProblemKind::None; // Changed, ReadOnly … when not
    FileFingerprint written;                         // of the file saved
};

// Writes the project as it stands (dated by the caller) through a temporary
// file. A project this program would refuse to open is not written, nor is
// a file that is not as `expected`.
ProjectSaving saveProjectFile(const std::filesystem::path& path, std::string_view shownName,
                              const Project& project, const ExpectedOnDisk& expected,
                              int languageCode);

} // namespace rooftop
