#pragma once

#include "cli/point_request.h"

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace rooftop::cli {

// rooftop-calc map: the performance map of one unit over outdoor temperature
// or air flow.
// The words of --vary: the input swept.
inline constexpr std::string_view kVaryOutdoorTemperature = "outdoor-temp";
inline constexpr std::string_view kVaryAirFlow = "flow";

struct MapCommand {
    PointFields fields;
    PointReading reading;
    std::string vary;
    // The user's range, as given (numbers in the locale); empty: the default.
    std::string from;
    std::string to;
    std::string step;
    bool json = false;
    bool csv = false;
};

CLI::App* addMapCommand(CLI::App& app, MapCommand& command);

// Exit status: 0 with a map (gaps included), 1 when no map can be drawn, 2 for
// bad usage.
int runMapCommand(const MapCommand& command);

} // namespace rooftop::cli
