#pragma once

#include "cli/map_command.h"
#include "cli/point_request.h"
#include "cli/project_command.h"
#include "cli/rating_command.h"
#include "cli/select_command.h"

#include <CLI/CLI.hpp>

#include <string>

namespace rooftop::cli {

// rooftop-calc without a subcommand: one point, or a batch of them.
struct PointCommand {
    PointFields fields;
    PointReading reading;
    bool json = false;
    bool states = false;
    std::string input;
    std::string output;
    int jobs = 0; // 0: one per core
};

// Every command and option of rooftop-calc, each writing into its command's
// record when parsed. The program parses with it; its manual page and its
// shell completion are made from it, so neither can drift from what the
// program takes.
struct CommandLine {
    CommandLine();
    CommandLine(const CommandLine&) = delete; // the options write into this object
    CommandLine& operator=(const CommandLine&) = delete;

    CLI::App app;
    PointCommand point;
    CLI::App* catalogue = nullptr;
    MapCommand map;
    SelectCommand select;
    ProjectCommand project;
    RatingCommand rating;
};

} // namespace rooftop::cli
