#pragma once

#include "core/documents/project.h"
#include "core/strings/message_texts.h"

#include <string>
#include <vector>

namespace rooftop::cli {

// A project's schedule as rooftop-calc prints it: the units recomputed, each
// with how it compares with what the file saved. `reviews` holds one review a
// unit.

// For a person: the project's fields, the schedule with English captions and
// the count of units and machines.
std::string scheduleTable(const Project& project, const std::vector<UnitReview>& reviews,
                          char separator);

// One JSON object: the project's fields and each unit with its selection, its
// state ("unchanged", "changed", "no_result"), today's figures as the screen
// shows them (null without a result), the figures that changed and the
// messages.
std::string scheduleJson(const Project& project, const std::vector<UnitReview>& reviews,
                         MessageLanguage language);

// One row a unit under a header of the schedule's keys. A comma decimal
// separator makes ';' the delimiter.
std::string scheduleCsv(const Project& project, const std::vector<UnitReview>& reviews,
                        char separator);

} // namespace rooftop::cli
