#include "cli/map_command.h"

#include "cli/cli_options.h"
#include "cli/command_words.h"
#include "cli/map_output.h"
#include "core/calculation/performance_map.h"
#include "core/calculation/performance_map_table.h"

#include <cstdio>
#include <variant>

namespace rooftop::cli {

namespace {

constexpr const char* kCommand = "rooftop-calc map";

} // namespace

CLI::App* addMapCommand(CLI::App& app, MapCommand& command) {
    CLI::App* map = app.add_subcommand(
        "map", "The performance map of one unit over outdoor temperature or air flow.");
    map->add_option("--vary", command.vary, "the input swept: outdoor-temp or flow")
        ->required()
        ->check(aValue())
        ->check(CLI::IsMember({"outdoor-temp", "flow"}));
    addPointOptions(*map, command.fields);
    auto* json = map->add_flag("--json", command.json, "one JSON object instead of the table");
    map->add_flag("--csv", command.csv, "the table as CSV (';' between fields with a comma locale)")
        ->excludes(json);
    addReadingOptions(*map, command.reading);
    map->footer("The Calculate command of the series' screen run over one input, the others "
                "held. outdoor-temp: 20 degC up to the refrigerant's cap (45, or 50 with R134a) "
                "in cooling, -5 to 20 degC in heating, 1 K apart. flow: 0.6 to 1.1 of the model's "
                "nominal air flow, 0.05 apart. Points without a result stay in the table with the "
                "reason. The swept option, when given, still marks the operating point.\n"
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
        command.vary == "flow" ? MapVariable::AirFlow : MapVariable::OutdoorTemperature;
    const auto made = computePerformanceMap(std::get<CalculationRequest>(request), variable);
    if (const auto* refused = std::get_if<MapRefusal>(&made)) {
        std::fprintf(stderr, "%s: %s\n", kCommand,
                     messageText(refused->message, command.reading.language).c_str());
        return 1;
    }
    const PerformanceMap& map = std::get<PerformanceMap>(made);
    // The table's captions are the command line's words; its notes tell the
    // routine's messages in the language asked for.
    const MapTable table = mapTable(map, kCommandWordsCode, command.reading.language);
    const char separator = command.reading.separator;
    const std::string text = command.json ? mapJson(map, table, command.reading.language)
                             : command.csv
                                 ? mapCsv(table, separator)
                                 : mapText(map, table, kCommandWordsCode, command.reading.language);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace rooftop::cli
