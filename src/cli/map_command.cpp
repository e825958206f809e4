/*
 * Adds the map subcommand's options and runs it. The point fields become a calculation request,
 * and an optional range given by the user is parsed and checked against the bounds the map can
 * draw. The performance map is then computed and written to standard output as a text table, CSV
 * or JSON. Usage problems end with status 2. A map that cannot be drawn ends with 1 and its reason
 * on standard error.
 */
#include "cli/map_command.h"

#include "cli/cli_options.h"
#include "cli/command_words.h"
#include "cli/map_output.h"
#include "core/calculation/performance_map.h"
#include "core/calculation/performance_map_table.h"
#include "core/strings/number_text.h"

#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rooftop::cli {

namespace {

// The name placed before this subcommand's messages.
constexpr const char* kCommand = "rooftop-calc map";

// The range of --from, --to and --step, each not given taken from what the
// map draws, or why it cannot be drawn.
std::variant<SweepRange, std::string>
userRange(const MapCommand& command, const CalculationRequest& request, MapVariable variable) {
    // When the request's map cannot be drawn at all, the refusal's text is returned instead of a
    // range.
    const auto drawn = sweepBounds(request, variable);
    if (const auto* refused = std::get_if<MapRefusal>(&drawn)) {
        return messageText(refused->message, command.reading.language);
    }
    const SweepBounds bounds = std::get<SweepBounds>(drawn);
    const char separator = command.reading.separator;
    // Starting from the drawn bounds lets each option left empty keep its default; for example,
    // giving only --step 2 keeps the drawn lowest and highest values.
    SweepRange range{bounds.lowest, bounds.highest, bounds.step};
    // Each option is tied to its text and to the range field it overwrites, so one loop reads all
    // three.
    const struct {
        std::string_view option;
        const std::string& text;
        double& value;
    } given[] = {{"from", command.from, range.from},
                 {"to", command.to, range.to},
                 {"step", command.step, range.step}};
    for (const auto& g : given) {
        const std::string_view text = trimmed(g.text);
        if (g.text.empty()) {
            continue;
        }
        // A text that is not a number with the locale's separator stops the command. The message
        // names its option and an excerpt of the text.
        if (const std::string problem = numberProblem(text, separator); !problem.empty()) {
            return "--" + std::string(g.option) + " " + quotedExcerpt(text) + ": " + problem;
        }
        // Dereferenced only after numberProblem found nothing wrong with the same text.
        g.value = *parseNumber(text, separator);
    }
    const auto number = [&](double value) { return shortestText(value, separator); };
    const std::string_view unit = variable == MapVariable::AirFlow ? "m3/h" : "°C";
    // checkSweepRange reports one problem. OutsideBounds leaves the switch and gets the message
    // naming the drawn ends with their unit: °C for outdoor temperature, m3/h for flow.
    switch (checkSweepRange(range, bounds)) {
    case SweepRangeProblem::None:
        return range;
    case SweepRangeProblem::NotANumber:
        return std::string(commandWords("not_a_number"));
    case SweepRangeProblem::Reversed:
        return commandWords("map_range_reversed", {number(range.from), number(range.to)});
    case SweepRangeProblem::StepNotPositive:
        return commandWords("map_step_not_positive", {number(range.step)});
    case SweepRangeProblem::TooManyPoints:
        return commandWords("map_too_many_points", {std::to_string(kMaxSweepPoints)});
    case SweepRangeProblem::OutsideBounds:
        break;
    }
    return commandWords("map_outside_range", {number(bounds.lowest), number(bounds.highest), unit});
}

} // namespace

// --vary is required and must be one of the two words. --from, --to and --step are kept as text so
// they can be read later with the locale's separator. --csv excludes --json.
CLI::App* addMapCommand(CLI::App& app, MapCommand& command) {
    CLI::App* map = app.add_subcommand(
        "map", "The performance map of one unit over outdoor temperature or air flow.");
    map->add_option("--vary", command.vary, "the input swept: outdoor-temp or flow")
        ->required()
        ->check(aValue())
        ->check(CLI::IsMember({std::string(kVaryOutdoorTemperature), std::string(kVaryAirFlow)}));
    map->add_option("--from", command.from,
                    "the first value of the input swept: degC for outdoor-temp, m3/h for flow "
                    "(default: the lowest the map draws)")
        ->check(aValue())
        ->type_name("X");
    map->add_option("--to", command.to,
                    "the last value: the map stops where the steps would pass it (default: the "
                    "highest the map draws)")
        ->check(aValue())
        ->type_name("Y");
    map->add_option("--step", command.step,
                    "the distance between two values, above 0 (default: 1 K, or 0.05 of the "
                    "nominal flow)")
        ->check(aValue())
        ->type_name("S");
    addPointOptions(*map, command.fields);
    auto* json = map->add_flag("--json", command.json, "one JSON object instead of the table");
    map->add_flag("--csv", command.csv, "the table as CSV (';' between fields with a comma locale)")
        ->excludes(json);
    addReadingOptions(*map, command.reading);
    map->footer("The Calculate command of the series' screen run over one input, the others "
                "held. outdoor-temp: 20 degC up to the refrigerant's cap (45, or 50 with R134a) "
                "in cooling, -5 to 20 degC in heating, 1 K apart. flow: 0.6 to 1.1 of the model's "
                "nominal air flow, 0.05 apart. --from, --to and --step choose other values "
                "within those ends, up to 1000 points. Points without a result stay in the table "
                "with the reason. The swept option, when given, still marks the operating "
                "point.\n"
                "Exit status: 0 with a map (gaps included), 1 when no map can be drawn, 2 for "
                "bad usage.");
    return map;
}

int runMapCommand(const MapCommand& command) {
    const auto request = buildRequest(command.fields, command.reading);
    if (const auto* bad = std::get_if<RequestError>(&request)) {
        return usageError(kCommand, describe(*bad, "--"));
    }
    const MapVariable variable =
        command.vary == kVaryAirFlow ? MapVariable::AirFlow : MapVariable::OutdoorTemperature;
    // When none of the three range options is given, values stays empty and computePerformanceMap
    // sweeps its own default range.
    std::optional<std::vector<double>> values;
    if (!command.from.empty() || !command.to.empty() || !command.step.empty()) {
        const auto range = userRange(command, std::get<CalculationRequest>(request), variable);
        if (const auto* why = std::get_if<std::string>(&range)) {
            return usageError(kCommand, *why);
        }
        values = rangeValues(std::get<SweepRange>(range));
    }
    const auto made =
        computePerformanceMap(std::get<CalculationRequest>(request), variable, {}, values);
    // A refused map is not a usage error: its message goes to standard error and the status is 1.
    if (const auto* refused = std::get_if<MapRefusal>(&made)) {
        std::fprintf(stderr, "%s: %s\n", kCommand,
                     messageText(refused->message, command.reading.language).c_str());
        return 1;
    }
    const PerformanceMap& map = std::get<PerformanceMap>(made);
    // The table's captions are the command line's words; its notes tell the
    // routine's messages in the language asked for.
    // The CSV carries the values as the screen writes them, for other
    // programs; the text table lines its columns up.
    const MapTable table = mapTable(map, kCommandWordsCode, command.reading.language,
                                    command.csv ? MapNumbers::AsShown : MapNumbers::Aligned);
    const char separator = command.reading.separator;
    // --json takes precedence over --csv, and the text table is the default.
    const std::string text = command.json ? mapJson(map, table, command.reading.language)
                             : command.csv
                                 ? mapCsv(table, separator)
                                 : mapText(map, table, kCommandWordsCode, command.reading.language);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // 0 even when some points lack a result, since those stay in the output with their reason.
    return 0;
}

} // namespace rooftop::cli
