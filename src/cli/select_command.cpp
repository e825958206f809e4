/*
 * Runs the select subcommand. addSelectCommand binds the options to a SelectCommand.
 * runSelectCommand turns that into a LoadSelectionRequest, calls selectByLoad and writes a table,
 * CSV or JSON. buildSelectionRequest checks the options one by one and stops at the first problem,
 * which it returns as a message. The conditions' defaults come from an ordinary point request for
 * the first size of the chosen series. Each condition given is then checked again by
 * conditionLeaveCheck with the chosen series and refrigerant.
 */
#include "cli/select_command.h"

#include "cli/cli_options.h"
#include "cli/command_words.h"
#include "cli/selection_output.h"
#include "core/calculation/load_selection.h"
#include "core/strings/number_text.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rooftop::cli {

namespace {

constexpr const char* kCommand = "rooftop-calc select";

// The conditions' options but the air flow, which --flow gives for every model.
std::vector<std::string_view> conditionOptions() {
    std::vector<std::string_view> options;
    for (const ConditionInfo& info : kConditions) {
        if (info.condition != Condition::AirFlow) {
            options.push_back(quantityRow(info.condition).option);
        }
    }
    return options;
}

bool isAll(const std::string& text) {
    return sameLetters(trimmed(text), kEveryWord);
}

// Empty when the trimmed text reads as a number. Otherwise it returns the option, an excerpt of
// the text and the problem, ready to use as a usage message.
std::string checkedNumber(std::string_view option, const std::string& text, char separator) {
    const std::string problem = numberProblem(trimmed(text), separator);
    return problem.empty() ? std::string()
                           : std::string(option) + " " + quotedExcerpt(text) + ": " + problem;
}

// Empty on success. The conditions are those one model's calculation would be
// given: the point request of a model of the series fills in the defaults.
std::string buildSelectionRequest(const SelectCommand& a, LoadSelectionRequest& request) {
    const char separator = a.reading.separator;
    if (std::string bad = checkedNumber("--load", a.load, separator); !bad.empty()) {
        return bad;
    }
    // The parser requires --load and the text was checked just above, so the dereference has a
    // value.
    request.requiredCapacity = *parseNumber(trimmed(a.load), separator);
    if (!a.sensible.empty()) {
        if (std::string bad = checkedNumber("--sensible", a.sensible, separator); !bad.empty()) {
            return bad;
        }
        request.requiredSensible = parseNumber(trimmed(a.sensible), separator);
    }
    // "none" drops the limit. An empty option leaves whatever limit the request already holds.
    if (sameLetters(trimmed(a.maxOversize), kNoLimitWord)) {
        request.maxOversize.reset();
    } else if (!trimmed(a.maxOversize).empty()) {
        if (std::string bad = checkedNumber("--max-oversize", a.maxOversize, separator);
            !bad.empty()) {
            return bad;
        }
        request.maxOversize = parseNumber(trimmed(a.maxOversize), separator);
        // Written as !(x >= 0), the test refuses negatives and would refuse a NaN as well; zero is
        // allowed.
        if (!(*request.maxOversize >= 0)) {
            return "--max-oversize " + quotedExcerpt(a.maxOversize) + ": " +
                   std::string(commandWords("oversize_not_negative"));
        }
    }
    // "all" leaves the refrigerant unset, and the series below likewise, and the request reads an
    // unset one as every one.
    const bool allRefrigerants = isAll(a.refrigerant);
    if (!allRefrigerants) {
        request.refrigerant = refrigerantFromName(a.refrigerant);
        if (!request.refrigerant) {
            return commandWords("unknown_refrigerant_or_all", {quotedExcerpt(a.refrigerant)});
        }
    }
    const bool allSeries = isAll(a.series);
    if (!allSeries) {
        request.series = seriesFromName(a.series);
        if (!request.series) {
            return commandWords("unknown_series_or_all", {quotedExcerpt(a.series)});
        }
    }
    // --flow is only checked here. Its trimmed text is stored below, where empty means each
    // model's nominal flow.
    if (!a.flow.empty()) {
        if (std::string bad = checkedNumber("--flow", a.flow, separator); !bad.empty()) {
            return bad;
        }
    }

    // The conditions a model choice fills in; each given one checked as the
    // selection window checks it, against every screen the selection may open.
    PointFields fields = a.conditions;
    // Without a chosen series, Faroven's first size fills the model fields so that buildRequest
    // can complete the defaults. The outdoor share is removed here and set to 0 below; a given one
    // is checked against the series in the loop.
    fields["series"] = std::string(seriesName(request.series.value_or(Series::Faroven)));
    fields["size"] = std::to_string(kSizes.front());
    fields["mode"] = a.mode;
    fields.erase("outdoor-share");
    PointReading reading = a.reading;
    // Range checks are off so that this one model's limits refuse nothing. The loop below checks
    // each condition with the selection's own scope.
    reading.rangeCheck = false;
    const auto point = buildRequest(fields, reading);
    if (const auto* bad = std::get_if<RequestError>(&point)) {
        return describe(*bad, "--");
    }
    const CalculationRequest& model = std::get<CalculationRequest>(point);
    SelectionConditions& c = request.conditions;
    c.mode = model.mode;
    c.conditions = model.conditions;
    c.conditions[Condition::AirFlow] = std::string(trimmed(a.flow));
    c.conditions[Condition::OutdoorShare] = "0";

    for (const ConditionInfo& info : kConditions) {
        const std::string_view name = quantityRow(info.condition).option;
        const auto found = a.conditions.find(std::string(name));
        if (info.condition == Condition::AirFlow || found == a.conditions.end() ||
            trimmed(found->second).empty()) {
            continue;
        }
        const std::string text(trimmed(found->second));
        const std::string option = "--" + std::string(name);
        // A text that is not a number passes this test and is left to conditionLeaveCheck. Any
        // other number problem is returned at once.
        if (std::string problem = numberProblem(text, separator);
            !problem.empty() && problem != commandWords("not_a_number")) {
            return option + " " + quotedExcerpt(text) + ": " + problem;
        }
        // A series that lacks this condition only accepts 0 for it. Any other number is refused,
        // and the message names that series.
        if (request.series && !hasCondition(*request.series, info.condition) &&
            *parseNumber(text, separator) != 0.0) {
            return option + " " + quotedExcerpt(text) + ": " +
                   commandWords("mixes_no_outdoor_air", {seriesName(*request.series)});
        }
        const LeaveVerdict verdict = conditionLeaveCheck(
            info.condition, text, c.mode, request.series, request.refrigerant, separator);
        // A refused verdict stops the request only when range checks were asked for or the text is
        // not a number. With range checks off, an out-of-range number still goes through. The
        // verdict's messages are joined with " | ".
        if (!verdict.accepted && (a.reading.rangeCheck || !parseNumber(text, separator))) {
            std::string why;
            for (const Message& m : verdict.messages) {
                why += (why.empty() ? "" : " | ") + messageText(m, a.reading.language);
            }
            return option + " " + quotedExcerpt(text) + ": " + why;
        }
        // The accepted text replaces the default taken from the model request.
        c.conditions[info.condition] = text;
    }
    request.languageCode = model.languageCode;
    request.decimalSeparator = separator;
    return {};
}

} // namespace

// Registers the options of select. --load is required, --csv excludes --json, and the condition
// options cover every condition except the air flow, which --flow gives.
CLI::App* addSelectCommand(CLI::App& app, SelectCommand& command) {
    CLI::App* select =
        app.add_subcommand("select", "The units that meet a load, ranked, and the others with "
                                     "the reason.");
    select
        ->add_option("--load", command.load,
                     "required capacity, kW: total cooling, or heating as the screen shows it")
        ->required()
        ->check(aValue())
        ->type_name("KW");
    select
        ->add_option("--sensible", command.sensible,
                     "required sensible cooling capacity, kW (cooling only)")
        ->check(aValue())
        ->type_name("KW");
    select
        ->add_option("--max-oversize", command.maxOversize,
                     "how far the capacity may exceed the load, % (0 or more); units larger are "
                     "left out as too large. \"none\": no limit. Default: 25")
        ->check(aValue())
        ->type_name("PCT");
    select->add_option("--mode", command.mode, pointFieldHelp("mode"))
        ->check(aValue())
        ->type_name("WORD");
    select
        ->add_option("--series", command.series,
                     "Faroven, Corvalo, Ustrane, Bristane or all (default)")
        ->check(aValue())
        ->type_name("NAME");
    select->add_option("--refrigerant", command.refrigerant, "R407C, R22, R134a or all (default)")
        ->check(aValue())
        ->type_name("NAME");
    addPointOptions(*select, command.conditions, conditionOptions());
    select
        ->add_option("--flow", command.flow,
                     "one air flow for every model, m3/h; models whose accepted window (0.6 to 1.1 "
                     "times the nominal flow) excludes it are left out. Default: each model's "
                     "nominal flow")
        ->check(aValue())
        ->type_name("V");
    auto* json = select->add_flag("--json", command.json, "one JSON object instead of the table");
    select->add_flag("--csv", command.csv, "one CSV row per model")->excludes(json);
    addReadingOptions(*select, command.reading);
    select->footer("Runs the Calculate command of each model of the chosen series and refrigerants "
                   "under the same conditions, and ranks the models that meet the load: smallest "
                   "size first, then smallest margin; models of the same capacity and COP as the "
                   "screen shows them cheapest first.\n"
                   "Exit status: 0 when some model meets the load, 1 when none does, 2 for bad "
                   "usage.");
    return select;
}

// Bad usage returns 2 through usageError before any selection runs. A refusal also gives 2:
// without --json only its message goes to stderr, while with --json the object is written first,
// with status "refused". Otherwise the result is 1 when no model is ranked and 0 when some model
// is.
int runSelectCommand(const SelectCommand& command) {
    LoadSelectionRequest request;
    if (const std::string bad = buildSelectionRequest(command, request); !bad.empty()) {
        return usageError(kCommand, bad);
    }
    const LoadSelection selection = selectByLoad(request);
    const MessageLanguage language = command.reading.language;
    if (selection.refusal && !command.json) {
        std::fprintf(stderr, "%s: %s\n", kCommand,
                     messageText(*selection.refusal, language).c_str());
        return 2;
    }
    const std::string text = command.json  ? selectionJson(request, selection, language)
                             : command.csv ? selectionCsv(request, selection, language)
                                           : selectionTable(request, selection, language);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (selection.refusal) {
        return 2;
    }
    return selection.ranked.empty() ? 1 : 0;
}

} // namespace rooftop::cli
