/*
 * Reads, formats and refuses the fan and control powers entered for the unit basis.
 * readRatingPower trims the typed text and parses it with the caller's decimal separator. The
 * result is either no entry, a refused entry or a power in range. ratingPowerText turns a stored
 * power back into box text, and ratingPowerRefusal builds the error a box shows when its text is
 * refused.
 */
#include "core/ratings/rating_basis.h"

#include "core/strings/number_text.h"
#include "core/texts/own_texts.h"

namespace rooftop {

TypedRatingPower readRatingPower(std::string_view text, char separator) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // Blank or whitespace-only text means nothing was entered, not a refusal, so refused stays
    // false and kilowatts stays empty.
    if (text.empty()) {
        return {};
    }
    const std::optional<double> kilowatts = parseNumber(text, separator);
    // A non-number and an out-of-range number are refused alike. For example, "-1" and "120" both
    // fail against kMaxRatingPower 100.
    if (!kilowatts || !isRatingPower(*kilowatts)) {
        return {true, std::nullopt};
    }
    return {false, kilowatts};
}

std::string ratingPowerText(const std::optional<double>& kilowatts, char separator) {
    return kilowatts ? shortestText(*kilowatts, separator) : std::string();
}

Message ratingPowerRefusal(RatingPowerBox box, MessageLanguage language, char separator) {
    // Any box that is neither fan box falls through to the controls caption.
    const std::string_view caption =
        box == RatingPowerBox::IndoorFan     ? ownText("indoor_fan_power", language)
        : box == RatingPowerBox::OutdoorFans ? ownText("outdoor_fans_power", language)
                                             : ownText("controls_power", language);
    return {MessageIcon::Error, ownText("rating_power_wrong", language,
                                        {caption, shortestText(kMaxRatingPower, separator)})};
}

} // namespace rooftop
