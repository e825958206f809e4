#include "cli/select_command.h"

#include "cli/cli_options.h"
#include "cli/point_request.h"
#include "cli/selection_output.h"
#include "core/calculation/load_selection.h"
#include "core/common/number_text.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

namespace rooftop::cli {

namespace {

constexpr const char* kUsage = R"(usage:
  rooftop-calc select --load KW [--sensible KW] [--mode WORD] [--series all|NAME]
                      [--refrigerant all|NAME] [conditions] [--json | --csv] [--locale NAME]

Runs the Calculate command of each model of the chosen series and refrigerants
under the same conditions, and ranks the models that meet the load: smallest
size first, then smallest margin. The others are listed with their reason.

  --load KW             required capacity: total cooling, or heating as the screen shows it
  --sensible KW         required sensible cooling capacity (cooling only)
  --mode WORD           cooling (default), heating, or a word of a screen's mode list
  --series NAME         Faroven, Corvalo, Ustrane, Bristane or all (default)
  --refrigerant NAME    R407C, R22, R134a or all (default)
  --return-temp T, --return-rh RH, --outdoor-share S, --outdoor-temp T,
  --outdoor-rh RH, --distance D
                        design conditions; not given: what a model choice fills in
  --flow V              one air flow for every model, m3/h; models whose accepted
                        window (0.6 to 1.1 times the nominal flow) excludes it are
                        left out. Default: each model's nominal flow
  --json                one JSON object instead of the table
  --csv                 one CSV row per model
  --locale NAME         read and write numbers as in this locale; default: a point

Exit status: 0 when some model meets the load, 1 when none does, 2 for bad usage.
)";

int usageError(const std::string& why) {
    std::fprintf(stderr, "rooftop-calc select: %s\n(see rooftop-calc select --help)\n",
                 why.c_str());
    return 2;
}

constexpr std::string_view kConditionFields[] = {"return-temp",  "return-rh",  "outdoor-share",
                                                 "outdoor-temp", "outdoor-rh", "distance"};

bool isConditionField(std::string_view name) {
    for (std::string_view field : kConditionFields) {
        if (field == name) {
            return true;
        }
    }
    return false;
}

enum class Format { Table, Json, Csv };

struct Arguments {
    std::string load, sensible, series = "all", refrigerant = "all", mode, flow;
    PointFields conditions;
    Format format = Format::Table;
    char separator = '.';
};

// Empty on success, otherwise why the arguments cannot be used.
std::string parseArguments(int argc, char** argv, Arguments& a, bool& help) {
    CommonOptions common;
    const std::string bad = readOptions(
        argc, argv, {"--json", "--csv"},
        [&](std::string_view flag) -> std::string {
            const Format format = flag == "--json" ? Format::Json : Format::Csv;
            if (a.format != Format::Table && a.format != format) {
                return "give --json or --csv, not both";
            }
            a.format = format;
            return {};
        },
        [&](const std::string& name, const std::string& value) {
            if (name == "load") {
                a.load = value;
            } else if (name == "sensible") {
                a.sensible = value;
            } else if (name == "series") {
                a.series = value;
            } else if (name == "refrigerant") {
                a.refrigerant = value;
            } else if (name == "mode") {
                a.mode = value;
            } else if (name == "flow") {
                a.flow = value;
            } else if (isConditionField(name)) {
                a.conditions[name] = value;
            } else {
                return false;
            }
            return true;
        },
        common);
    help = common.help;
    a.separator = common.separator;
    return bad;
}

// Empty on success. The conditions are those one model's calculation would be
// given: the point request of a model of the series fills in the defaults.
std::string buildSelectionRequest(const Arguments& a, LoadSelectionRequest& request) {
    if (a.load.empty()) {
        return "give --load";
    }
    const std::optional<double> load = parseNumber(a.load, a.separator);
    if (!load) {
        return "--load \"" + a.load + "\" is not a number";
    }
    request.requiredCapacity = *load;
    if (!a.sensible.empty()) {
        request.requiredSensible = parseNumber(a.sensible, a.separator);
        if (!request.requiredSensible) {
            return "--sensible \"" + a.sensible + "\" is not a number";
        }
    }
    if (a.refrigerant != "all") {
        request.refrigerant = refrigerantFromText(a.refrigerant);
        if (!request.refrigerant) {
            return "unknown refrigerant \"" + a.refrigerant + "\" (R407C, R22, R134a or all)";
        }
    }

    PointFields fields = a.conditions;
    fields["series"] = a.series == "all" ? std::string(kSeriesNames.front()) : a.series;
    fields["size"] = std::to_string(kSizes.front());
    fields["mode"] = a.mode;
    const auto point = buildRequest(fields, a.separator);
    if (const auto* bad = std::get_if<RequestError>(&point)) {
        return bad->text;
    }
    const CalculationRequest& model = std::get<CalculationRequest>(point);
    if (a.series != "all") {
        request.series = model.series;
    }
    SelectionConditions& c = request.conditions;
    c.mode = model.mode;
    c.returnTemperature = model.returnTemperature;
    c.returnHumidity = model.returnHumidity;
    c.airFlow = a.flow;
    c.outdoorShare = model.outdoorShare;
    c.outdoorTemperature = model.outdoorTemperature;
    c.outdoorHumidity = model.outdoorHumidity;
    c.distance = model.distance;
    request.languageCode = model.languageCode;
    request.decimalSeparator = a.separator;
    return {};
}

} // namespace

int runSelectCommand(int argc, char** argv) {
    Arguments arguments;
    bool help = false;
    if (const std::string bad = parseArguments(argc, argv, arguments, help); !bad.empty()) {
        return usageError(bad);
    }
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    LoadSelectionRequest request;
    if (const std::string bad = buildSelectionRequest(arguments, request); !bad.empty()) {
        return usageError(bad);
    }
    const LoadSelection selection = selectByLoad(request);
    if (selection.refusal && arguments.format != Format::Json) {
        std::fprintf(stderr, "rooftop-calc select: %s\n", selection.refusal->text.c_str());
        return 2;
    }
    const std::string text = arguments.format == Format::Json  ? selectionJson(request, selection)
                             : arguments.format == Format::Csv ? selectionCsv(request, selection)
                                                               : selectionTable(request, selection);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (selection.refusal) {
        return 2;
    }
    return selection.ranked.empty() ? 1 : 0;
}

} // namespace rooftop::cli
