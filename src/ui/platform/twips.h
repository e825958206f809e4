/*
 * Turns twips into pixels, rounded to the nearest whole one, halves away from zero.
 */
#pragma once

#include "core/geometry/twips.h"

#include <cmath>

namespace rooftop {

inline int twipsToPixels(double twips) {
    return static_cast<int>(
        std::lround(twips * static_cast<double>(kPixelsPerInch) / kTwipsPerInch));
}

} // namespace rooftop
