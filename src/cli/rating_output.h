#pragma once

#include "core/ratings/unit_ratings.h"
#include "core/strings/message_texts.h"

#include <string>

namespace rooftop::cli {

// The steps at the IEER's point A and both ratings with their points, for a
// terminal: the command line's own words, the reasons in `messages`.
std::string ratingText(const UnitRatings& ratings, MessageLanguage messages, char separator);

// The same tables as CSV.
std::string ratingCsv(const UnitRatings& ratings, MessageLanguage messages, char separator);

// One JSON object: the unit, the notice, the basis and its powers, `stages`
// (the steps at the IEER's point A), `ieer` and `en14825` with their points,
// each point with the figures of the steps it used; reasons in `messages`.
std::string ratingJson(const UnitRatings& ratings, MessageLanguage messages);

} // namespace rooftop::cli
