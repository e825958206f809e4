/*
 * Reads the three auxiliary powers (indoor fan, outdoor fans and controls) from options or batch
 * columns into RatingPowers. kHelp and kMembers run parallel to kRatingPowerFields, so entry i of
 * each names the same power. The options only store raw text in the fields map. readRatingPowers
 * later parses that text and checks its range.
 */
#include "cli/rating_powers_input.h"

#include "cli/cli_options.h"
#include "cli/command_words.h"
#include "core/strings/number_text.h"

namespace rooftop::cli {

namespace {

constexpr std::array<std::string_view, 3> kHelp{
    "the indoor fan's absorbed power at the unit's air flow, kW: with any of the three the "
    "ratings are the unit's (net capacity over compressors, fans and controls)",
    "the outdoor (condenser) fans' absorbed power, kW", "the controls' absorbed power, kW"};

constexpr std::array<std::optional<double> RatingPowers::*, 3> kMembers{
    &RatingPowers::indoorFan, &RatingPowers::outdoorFans, &RatingPowers::controls};

} // namespace

std::optional<std::string_view> ratingPowerField(std::string_view name) {
    for (const std::string_view field : kRatingPowerFields) {
        // Returns the spelling held in kRatingPowerFields, so " Controls-Power " maps to
        // "controls-power".
        if (sameLetters(trimmed(name), field)) {
            return field;
        }
    }
    return std::nullopt;
}

void addRatingPowerOptions(CLI::App& app, PointFields& fields) {
    for (std::size_t i = 0; i < kRatingPowerFields.size(); ++i) {
        const std::string_view name = kRatingPowerFields[i];
        app.add_option_function<std::string>(
               "--" + std::string(name),
               [&fields, name](const std::string& value) { fields[std::string(name)] = value; },
               std::string(kHelp[i]))
            ->check(aValue())
            ->type_name("KW");
    }
}

std::variant<RatingPowers, RequestError> readRatingPowers(const PointFields& fields,
                                                          char separator) {
    RatingPowers powers;
    for (std::size_t i = 0; i < kRatingPowerFields.size(); ++i) {
        const std::string field(kRatingPowerFields[i]);
        const auto given = fields.find(field);
        const std::string_view text =
            given == fields.end() ? std::string_view() : trimmed(given->second);
        // A blank or missing field leaves that power unset rather than zero.
        if (text.empty()) {
            continue;
        }
        // The text is checked before parseNumber, so the dereference below only sees text that
        // passed the check.
        if (const std::string problem = numberProblem(text, separator); !problem.empty()) {
            return RequestError{field, "\"" + std::string(text) + "\": " + problem};
        }
        const double kilowatts = *parseNumber(text, separator);
        if (!isRatingPower(kilowatts)) {
            return RequestError{field, commandWords("rating_power_wrong",
                                                    {"\"" + std::string(text) + "\"",
                                                     shortestText(kMaxRatingPower, separator)})};
        }
        // Stores the value through the member pointer of the same index.
        powers.*kMembers[i] = kilowatts;
    }
    return powers;
}

} // namespace rooftop::cli
