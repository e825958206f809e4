#pragma once

#include <cmath>

namespace rooftop {

// Sizes are kept in twips (1/1440 inch) as the windows were drawn; the screen
// works in pixels at 96 per inch.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips * 96.0 / 1440.0));
}

} // namespace rooftop
