#pragma once

#include "core/documents/project.h"
#include "core/documents/project_file.h"
#include "core/strings/message.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the program tells the user about project files and their units.

namespace rooftop {

// A file that is not a project it can open: what is wrong and where.
Message projectFileMessage(const ProjectFileError& error, std::string_view fileName,
                           int languageCode);

// The units whose results are no longer the saved ones, after opening a
// project; nullopt when every unit gives its saved results.
std::optional<Message> reviewMessage(const Project& project, const std::vector<UnitReview>& reviews,
                                     int languageCode, char separator);

// One unit's line of that message: what changed, or why it has no result;
// empty for a unit as saved.
std::string unitReviewText(const ProjectUnit& unit, const UnitReview& review, int languageCode,
                           char separator);

// One unit's line of that message for its burner or hot-water coil: the
// figures sized again for it, or taken out.
std::string accessoryReviewText(const ProjectUnit& unit, const AccessoryReview& review,
                                int languageCode, char separator);

// A project this program would refuse to open again, not saved: what is
// wrong and where; `previousKept` when a file stands at the name.
Message projectNotSavedMessage(const ProjectFileError& error, std::string_view fileName,
                               bool previousKept, int languageCode);

// Why a tag cannot be taken, naming the character at fault.
Message tagMessage(const TagFault& fault, int languageCode);

// The units of a submittal that have no result and so no data sheet page;
// nullopt when every unit has one.
std::optional<Message> unitsWithoutSheetMessage(const Project& project, int languageCode);

} // namespace rooftop
