#pragma once

#include "core/calculation/unit_ratings.h"
#include "core/common/message_texts.h"

#include <string>

namespace rooftop::cli {

// The steps at the IEER's point A and both ratings with their points, for a
// terminal.
std::string ratingText(const UnitRatings& ratings, MessageLanguage language, char separator);

// One JSON object: the unit, the disclaimer, `stages` (the steps at the IEER's
// point A), `ieer` and `en14825` with their points.
std::string ratingJson(const UnitRatings& ratings, MessageLanguage language);

} // namespace rooftop::cli
