/*
 * Defines the rating subcommand and runs it. The options fill a RatingCommand. runRatingCommand
 * parses the model and refrigerant the same way a point request is parsed, and reads the optional
 * fan and controls powers. It then rates the unit and writes text, JSON or CSV to stdout. The exit
 * status tells a usage failure apart from a run whose ratings lack an IEER.
 */
#include "cli/rating_command.h"

#include "cli/cli_options.h"
#include "cli/command_words.h"
#include "cli/rating_output.h"
#include "cli/rating_powers_input.h"
#include "core/ratings/rating_table.h"
#include "core/ratings/unit_ratings.h"
#include "core/data/model_catalogue.h"

#include <cstdio>
#include <optional>

namespace rooftop::cli {

namespace {

constexpr const char* kCommand = "rooftop-calc rating";

} // namespace

CLI::App* addRatingCommand(CLI::App& app, RatingCommand& command) {
    CLI::App* rating = app.add_subcommand(
        "rating", "A unit's capacity steps and its part-load ratings: the IEER of AHRI 340/360 "
                  "and the part-load points and SEERon of EN 14825 for air-to-air units.");
    rating->add_option("--model", command.model, "the model, as \"Faroven 78\"")
        ->required()
        ->check(aValue());
    rating->add_option("--refrigerant", command.refrigerant, "R407C (default), R22 or R134a")
        ->check(aValue());
    auto* json = rating->add_flag("--json", command.json, "one JSON object instead of the tables");
    // Because --csv excludes --json, CLI11 rejects the two together. With neither flag, the plain
    // tables are printed.
    rating
        ->add_flag("--csv", command.csv,
                   "the tables as CSV (';' between fields with a comma "
                   "locale)")
        ->excludes(json);
    addRatingPowerOptions(*rating, command.powers);
    addReadingOptions(*rating, command.reading, false);
    rating->footer("The cooling balance with one compressor, two, ... up to every one fitted, at "
                   "each standard's indoor air, no outdoor air and the nominal air flow. With any "
                   "of the fans' and controls' powers the ratings are on the unit basis (the net "
                   "capacity over compressors, fans and controls), without them on the "
                   "compressors alone, and every output says which. A step without operating "
                   "point in the unit model is stood in for by the lowest step the model reaches, "
                   "cycling. The SEERon is taken over EN 14825's reference cooling season. These "
                   "are the program's own calculation from its model of the unit, not certified "
                   "figures.\n"
                   "Exit status: 0 with the IEER, 1 without (no step has an operating point at a "
                   "rating point; the tables say why), 2 for bad usage.");
    return rating;
}

int runRatingCommand(const RatingCommand& command) {
    // Read as a point is: names in any case, suggestions for a slip.
    PointFields fields{{"model", command.model}};
    // A refrigerant is passed only when one was given. Without it, buildRequest decides the
    // request's refrigerant.
    if (!command.refrigerant.empty()) {
        fields["refrigerant"] = command.refrigerant;
    }
    const auto request = buildRequest(fields, command.reading);
    // A bad request and bad powers both end as usage errors, with option names shown with the "--"
    // prefix.
    if (const auto* bad = std::get_if<RequestError>(&request)) {
        return usageError(kCommand, describe(*bad, "--"));
    }
    const auto powers = readRatingPowers(command.powers, command.reading.separator);
    if (const auto* bad = std::get_if<RequestError>(&powers)) {
        return usageError(kCommand, describe(*bad, "--"));
    }
    const CalculationRequest& unit = std::get<CalculationRequest>(request);
    // Refrigerant text that refrigerantFromText cannot map gives no ratings. This is reported the
    // same way as a model that cannot be rated.
    const std::optional<Refrigerant> refrigerant = refrigerantFromText(unit.refrigerant);
    const std::optional<UnitRatings> ratings =
        refrigerant ? rateUnit(unit.model, *refrigerant, std::get<RatingPowers>(powers))
                    : std::nullopt;
    // This failure goes through usageError, so it exits as bad usage rather than with status 1.
    if (!ratings) {
        return usageError(kCommand, commandWords("no_ratings", {unit.model, unit.refrigerant}));
    }
    const char separator = command.reading.separator;
    const MessageLanguage language = command.reading.language;
    // JSON is checked first. CSV and JSON cannot both be set once parsing has passed.
    const std::string text = command.json  ? ratingJson(*ratings, language)
                             : command.csv ? ratingCsv(*ratings, language, separator)
                                           : ratingText(*ratings, language, separator);
    // The text is written as raw bytes to stdout; no newline is added here.
    std::fwrite(text.data(), 1, text.size(), stdout);
    // The output is printed even without an IEER; only the exit status changes, to 1.
    return ratings->ahri.value ? 0 : 1;
}

} // namespace rooftop::cli
