#include "cli/map_command.h"

#include "cli/cli_options.h"
#include "cli/map_output.h"
#include "cli/point_request.h"
#include "core/calculation/performance_map.h"
#include "core/calculation/performance_map_table.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace rooftop;

constexpr const char* kMapUsage = R"(usage:
  rooftop-calc map --vary outdoor-temp|flow [--series NAME] (--model TEXT | --size N)
                   [conditions] [--json | --csv] [--locale NAME]

The performance map: the Calculate command of the series' screen run over one
input, the others held. outdoor-temp: 20 degC up to the refrigerant's cap (45,
or 50 with R134a) in cooling, -5 to 20 degC in heating, 1 K apart. flow: 0.6 to
1.1 of the model's nominal air flow, 0.05 apart. Points without a result stay
in the table with the reason.

The point options (--mode, --refrigerant, --return-temp, --flow, ...) are those
of a single calculation (see rooftop-calc --help); the one swept is ignored
for the map but still gives the operating point marked in the table.

  --json                one JSON object instead of the table
  --csv                 the table as CSV (';' between fields with a comma locale)
  --locale NAME         read and write numbers as in this locale

Exit status: 0 with a map (gaps included), 1 when no map can be drawn, 2 for
bad usage.
)";

int usageError(const std::string& why) {
    std::fprintf(stderr, "rooftop-calc map: %s\n(see rooftop-calc map --help)\n", why.c_str());
    return 2;
}

constexpr int kEnglish = 1;

} // namespace

int runMapCommand(int argc, char** argv) {
    cli::PointFields fields;
    bool json = false;
    bool csv = false;
    std::string vary;
    cli::CommonOptions common;
    const std::string bad = cli::readOptions(
        argc, argv, {"--json", "--csv"},
        [&](std::string_view flag) {
            (flag == "--json" ? json : csv) = true;
            return std::string();
        },
        [&](const std::string& name, const std::string& value) {
            if (name == "vary") {
                vary = value;
            } else if (cli::isPointField(name)) {
                fields[name] = value;
            } else {
                return false;
            }
            return true;
        },
        common);
    if (!bad.empty()) {
        return usageError(bad);
    }
    if (common.help) {
        std::fputs(kMapUsage, stdout);
        return 0;
    }
    const char separator = common.separator;
    if (json && csv) {
        return usageError("--json and --csv do not go together");
    }
    if (vary != "outdoor-temp" && vary != "flow") {
        return usageError(vary.empty() ? "give --vary outdoor-temp or --vary flow"
                                       : "--vary takes outdoor-temp or flow, not \"" + vary + "\"");
    }
    const auto request = cli::buildRequest(fields, separator);
    if (const auto* bad = std::get_if<cli::RequestError>(&request)) {
        return usageError(bad->text);
    }
    const MapVariable variable =
        vary == "flow" ? MapVariable::AirFlow : MapVariable::OutdoorTemperature;
    const auto made = computePerformanceMap(std::get<CalculationRequest>(request), variable);
    if (const auto* refused = std::get_if<MapRefusal>(&made)) {
        std::fprintf(stderr, "rooftop-calc map: %s\n", refused->message.text.c_str());
        return 1;
    }
    const PerformanceMap& map = std::get<PerformanceMap>(made);
    const MapTable table = mapTable(map, kEnglish);
    const std::string text = json  ? cli::mapJson(map, table)
                             : csv ? mapCsv(table, separator)
                                   : cli::mapText(map, table, kEnglish);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
