#pragma once

#include "core/common/message.h"
#include "core/documents/project.h"

#include <optional>
#include <string>
#include <vector>

namespace rooftop::cli {

// A project file opened as the project window opens it: read, refused with the
// window's message when it is no project, every unit recomputed.
struct OpenedFile {
    std::optional<Project> project;
    std::vector<UnitReview> reviews; // one a unit
    std::optional<Message> refusal;
};

OpenedFile openProject(const std::string& path, int languageCode);

// The date and time of now, as a project keeps them.
std::string nowTimestamp();

// Writes the project, dated now, so that the file is either the old one or the
// whole new one. A project this program would refuse to open is not written.
// The message when nothing was written.
std::optional<Message> saveProject(const std::string& path, Project project, int languageCode);

} // namespace rooftop::cli
