#pragma once

#include "cli/point_request.h"
#include "core/ratings/rating_basis.h"

#include <CLI/CLI.hpp>

#include <array>
#include <string_view>
#include <variant>

namespace rooftop::cli {

// The fans' and controls' powers as options (with "--") and batch columns.
inline constexpr std::array<std::string_view, 3> kRatingPowerFields{
    "indoor-fan-power", "outdoor-fan-power", "controls-power"};

// The field `name` stands for, whatever its case and the blanks around it.
std::optional<std::string_view> ratingPowerField(std::string_view name);

// --indoor-fan-power, --outdoor-fan-power and --controls-power, each given one
// written to `fields`.
void addRatingPowerOptions(CLI::App& app, PointFields& fields);

// The powers the fields give (an empty or missing field is none entered), or
// why one is no power: not a number, or outside 0 to kMaxRatingPower kW.
std::variant<RatingPowers, RequestError> readRatingPowers(const PointFields& fields,
                                                          char separator);

} // namespace rooftop::cli
