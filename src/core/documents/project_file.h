#pragma once

#include "core/documents/project.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A project as one UTF-8 JSON file (.rooftop). Reading is reading untrusted
// input: anything that is not a well-formed project of a version this program
// knows is refused with what is wrong and where, and nothing in a file names
// another file.

namespace rooftop {

inline constexpr std::string_view kProjectFormatName = "rooftop-project";
inline constexpr int kProjectFormatVersion = 1;
inline constexpr std::string_view kProjectFileSuffix = ".rooftop";

// Larger files are refused before they are read.
inline constexpr std::size_t kMaxProjectFileBytes = 8 * 1024 * 1024;
// Objects and arrays nest this deep in a project; deeper is no project.
inline constexpr int kMaxProjectNesting = 8;

enum class ProjectProblem {
    Empty,                // no bytes at all
    TooLarge,             // detail: the size in bytes
    NotJson,              // detail: what the parser found
    Truncated,            // the text ends inside the document
    TooDeep,              // nesting beyond kMaxProjectNesting
    NotAProject,          // no or another format name
    NewerVersion,         // detail: the file's version
    Missing,              // a member the format requires
    WrongType,            // detail: the type the format wants
    BadValue,             // detail: the value, or why it cannot be
    UnknownModel,         // detail: the model text
    DuplicateTag,         // detail: the tag
    TooMany,              // detail: the limit
    TooLong,              // detail: the limit
    DuplicateKey,         // detail: the key written a second time in one object
    TrailingBytes,        // detail: what follows the document
    NumberOutOfRange,     // detail: the number, beyond what a number (or a float) holds
    OutOfRange,           // detail: the value; other: the range, "1–9999"
    ControlCharacter,     // a control character in a text
    ModelNotOfSeries,     // detail: the model; other: the unit's series
    AccessoryNotOfOption, // detail: the heating option chosen
    NoOutdoorAir,         // detail: the series, which takes no outdoor air
};

struct ProjectFileError {
    ProjectProblem problem = ProjectProblem::NotJson;
    std::string path;     // "units[2].conditions.T_ricircolo"; empty for the whole file
    std::size_t line = 0; // where it is written, from 1; 0 for the file as a whole
    std::size_t column = 0;
    std::string detail;
    // A second value the problem names (ModelNotOfSeries, OutOfRange), or, for
    // NotJson, the text where the JSON stops, quoted where the parser's own
    // words (English) are not to be shown.
    std::string other{};

    friend bool operator==(const ProjectFileError&, const ProjectFileError&) = default;
};

struct ProjectReading {
    std::optional<Project> project; // set when the file is a project
    std::optional<ProjectFileError> error;
};

// A file of `size` bytes is refused before it is read when it is larger than
// any project.
std::optional<ProjectFileError> projectFileSizeError(std::uintmax_t size);

// The file's bytes as a project, its results as the file saved them.
ProjectReading readProjectFile(std::string_view bytes);

// The project's bytes: pretty-printed UTF-8 JSON ending in a newline.
std::string writeProjectFile(const Project& project);

// The bytes a save writes, or why this program would refuse the file they
// make (a project beyond its limits): no project is saved where it could not
// be opened again.
struct ProjectBytes {
    std::string bytes;
    std::optional<ProjectFileError> error;
};

ProjectBytes projectFileBytes(const Project& project);

// The file name the save dialog offers for a project never saved: its name,
// what a file name cannot hold replaced by '_'.
std::string projectFileName(const Project& project, int languageCode);

// Reading, then recomputing every unit with today's engine: what opening a
// project does.
struct OpenedProject {
    std::optional<Project> project;
    std::vector<UnitReview> reviews; // one a unit, in order
    std::optional<ProjectFileError> error;
};

OpenedProject openProjectFile(std::string_view bytes);

} // namespace rooftop
