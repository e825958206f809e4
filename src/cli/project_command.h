#pragma once

#include "cli/point_request.h"

#include <CLI/CLI.hpp>

#include <string>

namespace rooftop::cli {

// rooftop-calc project: a project file's schedule recomputed, and projects
// built from a script (project new, project add).
struct ProjectCommand {
    std::string file;
    PointReading reading;
    bool json = false;
    bool csv = false;
    std::string xlsx; // the workbook's file; empty: none
    // project new
    std::string name, client, reference, notes;
    // project add
    std::string tag;
    bool replace = false; // a unit of the tag may be replaced
    int quantity = 0;     // 0: not given
    PointFields fields;
    PointFields powers; // the fans' and controls' powers its ratings are on

    CLI::App* schedule = nullptr;
    CLI::App* create = nullptr;
    CLI::App* add = nullptr;
};

CLI::App* addProjectCommand(CLI::App& app, ProjectCommand& command);

// Exit status: 0 when every unit gives its saved results (the schedule) or the
// file was written (new, add); 1 when a unit has no result or changed, or the
// unit to add has no result; 2 for bad usage (a tag of another unit without
// --replace too) or a file refused, unreadable or not written; 3 (new, add)
// when another program holds the file or changed it meanwhile, or its lock
// cannot be taken.
int runProjectCommand(const ProjectCommand& command);

} // namespace rooftop::cli
