#pragma once

#include "cli/point_request.h"

#include <CLI/CLI.hpp>

#include <string>

namespace rooftop::cli {

// rooftop-calc rating: a unit's capacity steps at the IEER's point A and its
// part-load ratings.
struct RatingCommand {
    std::string model;
    std::string refrigerant = "R407C";
    PointReading reading;
    PointFields powers; // the fans' and controls' powers as given
    bool json = false;
    bool csv = false;
};

CLI::App* addRatingCommand(CLI::App& app, RatingCommand& command);

// Exit status: 0 with the IEER, 1 without (the steps and points are written
// all the same), 2 for bad usage.
int runRatingCommand(const RatingCommand& command);

} // namespace rooftop::cli
