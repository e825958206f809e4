#pragma once

#include "core/documents/project.h"
#include "core/documents/spreadsheet.h"

#include <string>
#include <vector>

// A project's schedule as a workbook: the units with their figures as
// numbers and the totals as formulas over them, the project's details, and
// what the figures are.

namespace rooftop {

struct ScheduleBookContext {
    int languageCode = 0;
    char separator = '.';  // of the figures in the notices' sentences
    std::string writtenAt; // now, "2024-05-01T10:15:00Z"
};

// Three sheets: the schedule (the columns in reading order, the IEER's
// marks beside it, the accessories' heat where a unit has one, and below the
// units the rows of totals, each a formula over the units' cells times their
// quantities), the project's details (name, client, site, notes, dates, the
// program's version) and the notices (what the IEER is, the units whose
// results changed or that have none). `reviews` may be shorter than the
// units.
Spreadsheet scheduleSpreadsheet(const Project& project, const std::vector<UnitReview>& reviews,
                                const ScheduleBookContext& context);

} // namespace rooftop
