#pragma once

#include "cli/point_request.h"

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace rooftop::cli {

// rooftop-calc select: the selection by required load from the shell.
// --series and --refrigerant: every one; --max-oversize: no limit.
inline constexpr std::string_view kEveryWord = "all";
inline constexpr std::string_view kNoLimitWord = "none";

struct SelectCommand {
    std::string load, sensible, series = "all", refrigerant = "all", mode, flow;
    std::string maxOversize; // empty: the default limit; "none": no limit
    PointFields conditions;
    PointReading reading;
    bool json = false;
    bool csv = false;
};

CLI::App* addSelectCommand(CLI::App& app, SelectCommand& command);

// Exit status: 0 when some model meets the load, 1 when none does, 2 for bad
// usage or a refused request.
int runSelectCommand(const SelectCommand& command);

} // namespace rooftop::cli
