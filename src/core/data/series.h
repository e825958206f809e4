#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rooftop {

enum class Series { Faroven, Corvalo, Ustrane, Bristane };

// In the order of Series.
inline constexpr std::array<std::string_view, 4> kSeriesNames{"Faroven", "Corvalo", "Ustrane",
                                                              "Bristane"};

constexpr std::string_view seriesName(Series series) {
    return kSeriesNames[static_cast<std::size_t>(series)];
}

// The Bristane mixes in no outdoor air: its screen has no outdoor-share box and
// its calculations take a share of 0.
constexpr bool hasOutdoorShare(Series series) {
    return series != Series::Bristane;
}

} // namespace rooftop
