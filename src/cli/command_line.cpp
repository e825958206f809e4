/*
 * Builds every command and option of rooftop-calc into one CLI::App. The constructor names the
 * program and its version flag, then attaches the point options to the top-level app itself and
 * each subcommand's options to its own record. Every parsed value is written into a field of this
 * CommandLine, so those fields must stay where they are while the app parses.
 */
#include "cli/command_line.h"

#include "cli/cli_options.h"
#include "cli/count_option.h"

namespace rooftop::cli {

namespace {

constexpr const char* kCommand = "rooftop-calc";

// The point command's options go on the top-level app, not on a subcommand, so `rooftop-calc
// --series ...` computes a point without any command word.
void addPointCommand(CLI::App& app, PointCommand& point) {
    addPointOptions(app, point.fields);
    app.add_flag("--json", point.json, "one JSON object instead of the table");
    app.add_flag("--states", point.states,
                 "the states of the air under the table: return, outdoor, mixed, coil leaving "
                 "and supply air (in --json always)");
    addReadingOptions(app, point.reading);
    app.add_option("--input", point.input,
                   "batch: a CSV file (\"-\" for standard input) whose header names the point "
                   "options above (without --), one point per row; empty cells take the "
                   "defaults; columns indoor-fan-power, outdoor-fan-power, controls-power (kW) "
                   "rate each row's unit on them; other columns are carried through")
        ->check(aValue())
        ->type_name("FILE");
    app.add_option("--output", point.output,
                   "batch: where the result rows go (\"-\" for standard output)")
        ->check(aValue())
        ->type_name("FILE");
    // An accepted --jobs lies between 1 and 1024. When it is not given, `jobs` keeps its initial
    // 0, which PointCommand reads as one per core.
    addCountOption(app, "--jobs", point.jobs, 1, 1024,
                   "batch: rows computed at once (default: one per core)")
        ->type_name("N");
    app.footer("Exit status: 0 with a result (every row, in batch), 1 without, 2 for bad usage "
               "or an unreadable file.\nSubcommands have their own --help.");
}

} // namespace

CommandLine::CommandLine()
    : app("Computes what the Calculate command of the series' calculation screen computes. "
          "Conditions not given take the values a model choice fills in on the screen.",
          kCommand) {
    // Extras are let through here so that arguments no command takes can be reported by
    // parseCommandLine after the parser's own errors, rather than by CLI11 at once.
    app.allow_extras();
    app.set_version_flag("--version", std::string(kCommand) + " " + ROOFTOP_VERSION);
    addPointCommand(app, point);
    // Only the subcommand pointer is kept, because catalogue is given no options here, only its
    // footer.
    catalogue = app.add_subcommand("catalogue", "Lists every model with its compressors, coil, "
                                                "nominal air flow and price.");
    catalogue->footer("One line per model and refrigerant, in the order of the series and "
                      "sizes.\nExit status: 0.");
    addMapCommand(app, map);
    addSelectCommand(app, select);
    addProjectCommand(app, project);
    addRatingCommand(app, rating);
}

} // namespace rooftop::cli
