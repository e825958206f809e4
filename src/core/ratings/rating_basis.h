#pragma once

// What a part-load rating is worked out on. The catalogue holds no fan or
// control powers, so the engineer enters them for each unit; with them the
// ratings are the unit's, as the standards rate it (the net capacity over the
// total power), without them the compressors' alone.

#include "core/strings/message.h"
#include "core/strings/text_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace rooftop {

// The absorbed powers besides the compressors', kW, as entered; none entered
// counts as 0 beside one that is.
struct RatingPowers {
    std::optional<double> indoorFan;   // at the unit's air flow; its heat enters the air
    std::optional<double> outdoorFans; // the condenser fans
    std::optional<double> controls;

    bool anyEntered() const { return indoorFan || outdoorFans || controls; }

    friend bool operator==(const RatingPowers&, const RatingPowers&) = default;
};

enum class RatingBasis {
    Compressors, // the capacity over the compressors' absorbed power
    Unit,        // the capacity less the indoor fan, over compressors, fans and controls
};

inline RatingBasis basisOf(const RatingPowers& powers) {
    return powers.anyEntered() ? RatingBasis::Unit : RatingBasis::Compressors;
}

// "unit", "compressors": for files.
constexpr std::string_view basisKey(RatingBasis basis) {
    return basis == RatingBasis::Unit ? "unit" : "compressors";
}

// An entered power is a number from 0 up to this, kW: a rooftop's fans and
// controls draw far less; more is a slip of the keyboard.
inline constexpr double kMaxRatingPower = 100;

inline bool isRatingPower(double kilowatts) {
    return kilowatts >= 0 && kilowatts <= kMaxRatingPower;
}

// A power as typed: nothing (none entered), a power, or a text that is none
// (not a number, or outside 0 to kMaxRatingPower kW).
struct TypedRatingPower {
    bool refused = false;
    std::optional<double> kilowatts;
};

TypedRatingPower readRatingPower(std::string_view text, char separator);

// The text a box shows for a power: empty for none.
std::string ratingPowerText(const std::optional<double>& kilowatts, char separator);

// The part-load window's boxes, one a power.
enum class RatingPowerBox { IndoorFan, OutdoorFans, Controls };

// What a box says that holds no power.
Message ratingPowerRefusal(RatingPowerBox box, MessageLanguage language, char separator);

} // namespace rooftop
