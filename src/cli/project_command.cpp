/*
 * Runs the "project" command and its "new" and "add" subcommands on a project file. The bare
 * command reopens the file, recomputes every unit, and prints the schedule as a table, JSON or
 * CSV, or writes it as an .xlsx workbook. "new" writes an empty project with its details, and
 * "add" computes one unit from the point fields and adds it or replaces the unit with that tag.
 * addProjectCommand registers every option into one shared ProjectCommand, and after parsing
 * runProjectCommand checks which subcommand ran and dispatches. Both "new" and "add" take the
 * file's lock through holdProject before they touch the file, and "add" keeps it from its read to
 * its write.
 */
#include "cli/project_command.h"

#include "cli/cli_options.h"
#include "cli/command_words.h"
#include "cli/count_option.h"
#include "cli/outcome_output.h"
#include "cli/project_output.h"
#include "cli/project_storage.h"
#include "cli/rating_powers_input.h"
#include "core/documents/project_messages.h"
#include "core/documents/schedule_spreadsheet.h"
#include "core/documents/xlsx_file.h"
#include "core/texts/file_texts.h"

#include <sys/stat.h>

#include <cstdio>
#include <variant>

namespace rooftop::cli {

namespace {

constexpr const char* kCommand = "rooftop-calc project";

// Every diagnostic goes to stderr as "<command>: <text>", so stdout carries only the schedule or
// the summary.
void printLine(const std::string& command, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", command.c_str(), text.c_str());
}

// The schedule of the file: what opening it in the project window shows.
int showSchedule(const ProjectCommand& command) {
    const int languageCode = languageCodeOf(command.reading.language);
    const LoadedProject opened = openProject(command.file, languageCode);
    // A file that cannot be opened as a project exits with 2 before anything is printed.
    if (opened.refusal) {
        printLine(kCommand, opened.refusal->text);
        return 2;
    }
    const Project& project = *opened.project;
    const char separator = command.reading.separator;
    // With --xlsx the workbook is written and nothing goes to stdout, but the review and no-result
    // checks below still set the status.
    if (!command.xlsx.empty()) {
        // In the words of the schedule's table, as its CSV.
        const ScheduleBookContext context{kCommandWordsCode, separator, nowTimestamp()};
        FileProblem problem;
        if (!writeXlsxFile(scheduleSpreadsheet(project, opened.reviews, context), command.xlsx,
                           &problem)) {
            printLine(kCommand, fileNotSavedMessage(command.xlsx, problem, languageCode).text);
            return 2;
        }
    }
    // JSON comes before CSV and CSV before the table. The parser already keeps these options
    // apart.
    const std::string text = !command.xlsx.empty() ? std::string()
                             : command.json
                                 ? scheduleJson(project, opened.reviews, command.reading.language)
                             : command.csv ? scheduleCsv(project, opened.reviews, separator)
                                           : scheduleTable(project, opened.reviews, separator);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Results that differ from those the file saved give status 1 with the review on stderr.
    if (const auto review = reviewMessage(project, opened.reviews, languageCode, separator)) {
        printLine(kCommand, review->text);
        return 1;
    }
    // A unit saved without a result is as saved, and still has none.
    for (const ProjectUnit& unit : project.units) {
        if (!unit.results.hasResult) {
            return 1;
        }
    }
    return 0;
}

// Writes a new project file holding only its details. An existing file is refused as bad usage and
// left alone.
int createProject(const ProjectCommand& command) {
    const std::string name = std::string(kCommand) + " new";
    struct stat status {};
    // lstat does not follow links, so a link counts as an existing file even if its target is
    // missing.
    if (::lstat(command.file.c_str(), &status) == 0) {
        return usageError(name, commandWords("file_exists", {command.file}));
    }
    const int languageCode = languageCodeOf(command.reading.language);
    FileLock lock;
    if (const auto refused = holdProject(lock, command.file, Holding::New, languageCode)) {
        printLine(name, refused->message.text);
        // The refusal carries its own status, which the footer gives as 3 for a held file or a
        // lock that cannot be taken.
        return refused->status;
    }
    Project project = newProject(nowTimestamp());
    project.info.name = command.name;
    project.info.client = command.client;
    project.info.reference = command.reference;
    project.info.notes = command.notes;
    // Made by another program meanwhile: as if it had been there before.
    const ProjectSaving saved =
        saveProject(command.file, std::move(project), ExpectedOnDisk::absent(), languageCode);
    if (saved.failure) {
        printLine(name, saved.failure->text);
        return 2;
    }
    return 0;
}

// "Faroven 78, 81.2 kW", or without a result "Faroven 78, no result".
std::string unitSummary(const ProjectUnit& unit, const PointReading& reading) {
    return unit.model + ", " +
           (unit.results.hasResult
                ? shownText(unit.results.shown, Result::Capacity, reading.separator) + " kW"
                : std::string(commandWords("no_result_note")));
}

// The units other than `replaced` whose results today are not those the
// file saved, as opening the project names them.
std::optional<Message> changedOthers(const Project& project, const std::vector<UnitReview>& reviews,
                                     const ProjectUnit* replaced, int languageCode,
                                     char separator) {
    // Units and reviews are paired by index, up to the shorter list. The replaced unit is skipped
    // by address, and only the units are copied into `others`.
    Project others;
    std::vector<UnitReview> theirReviews;
    for (std::size_t i = 0; i < project.units.size() && i < reviews.size(); ++i) {
        if (&project.units[i] != replaced) {
            others.units.push_back(project.units[i]);
            theirReviews.push_back(reviews[i]);
        }
    }
    return reviewMessage(others, theirReviews, languageCode, separator);
}

// The unit computed as its screen would compute it, added under its tag or,
// asked to, put in the place of the unit of that tag.
int addUnit(const ProjectCommand& command) {
    const std::string name = std::string(kCommand) + " add";
    const int languageCode = languageCodeOf(command.reading.language);
    // Without point fields there is nothing to compute, and the file is not touched.
    if (command.fields.empty()) {
        return usageError(name, std::string(commandWords("give_a_model")));
    }
    // The request and the powers are checked before the lock is taken, so bad usage never waits
    // for the lock or touches the file.
    const auto request = buildRequest(command.fields, command.reading);
    if (const auto* bad = std::get_if<RequestError>(&request)) {
        return usageError(name, describe(*bad, "--"));
    }
    const auto powers = readRatingPowers(command.powers, command.reading.separator);
    if (const auto* bad = std::get_if<RequestError>(&powers)) {
        return usageError(name, describe(*bad, "--"));
    }
    // Held from the read to the write: two commands at once add both units.
    FileLock lock;
    if (const auto refused = holdProject(lock, command.file, Holding::Existing, languageCode)) {
        printLine(name, refused->message.text);
        return refused->status;
    }
    LoadedProject opened = openProject(command.file, languageCode);
    if (opened.refusal) {
        printLine(name, opened.refusal->text);
        return 2;
    }
    Project& project = *opened.project;
    // A given tag is normalised, so tags that read alike find the same unit. Without a tag,
    // suggestTag picks the next one free.
    const std::string tag = command.tag.empty() ? suggestTag(project) : normalisedTag(command.tag);
    if (const auto problem = tagProblem(tag)) {
        return usageError(name, tagMessage(*problem, languageCode).text);
    }
    // `replaced` points into project.units. The summary and tag below are taken while it still
    // points at the old unit, before placeUnit changes the list.
    const ProjectUnit* replaced = project.unit(tag);
    if (replaced != nullptr && !command.replace) {
        printLine(name, commandWords("tag_taken", {tag, replaced->tag, replaced->model}));
        return 2;
    }
    const std::string before =
        replaced == nullptr ? std::string() : unitSummary(*replaced, command.reading);
    // The kMaxUnits limit applies only to a unit added, so a full project still accepts
    // replacements.
    if (replaced == nullptr && project.units.size() >= kMaxUnits) {
        printLine(name, ownText("project_full", languageCode, {std::to_string(kMaxUnits)}));
        return 2;
    }
    // A replacement keeps the stored tag's spelling: "rtu-1" given for a unit tagged "RTU-1" is
    // placed as "RTU-1".
    const std::string placedTag = replaced == nullptr ? tag : replaced->tag;
    // A unit replaced keeps its quantity unless a new one is given.
    const int quantity = command.quantity > 0 ? command.quantity
                         : replaced           ? replaced->quantity
                                              : 1;
    const CalculationRequest& asked = std::get<CalculationRequest>(request);
    // The same machine replaced keeps the powers it was given, unless new ones
    // are; another machine has its own fans.
    ScreenExtras extras;
    extras.ratingPowers = std::get<RatingPowers>(powers);
    if (!extras.ratingPowers.anyEntered() && replaced != nullptr &&
        replaced->model == asked.model) {
        extras.ratingPowers = replaced->ratingPowers;
    }
    // No unit means a condition did not read as a number.
    std::optional<ProjectUnit> unit = unitFromScreen(asked, extras, tag, quantity);
    if (!unit) {
        return usageError(name, std::string(commandWords("condition_not_a_number")));
    }
    // A unit without a result is not saved: status 1, with the calculation's messages.
    if (!unit->results.hasResult) {
        printLine(name,
                  commandWords("unit_not_added", {tag, joinedMessages(unit->results.messages,
                                                                      command.reading.language)}));
        return 1;
    }
    const std::string after = unitSummary(*unit, command.reading);
    // The save writes every unit with today's results: those that differ
    // from what the file held are named, as opening the project names them.
    const std::optional<Message> othersChanged =
        changedOthers(project, opened.reviews, replaced, languageCode, command.reading.separator);
    placeUnit(project, std::move(*unit));
    // The count is read before the move empties `project`.
    const std::size_t units = project.units.size();
    const ProjectSaving saved =
        saveProject(command.file, std::move(project), ExpectedOnDisk::unchanged(opened.fingerprint),
                    languageCode);
    if (saved.failure) {
        printLine(name, saved.failure->text);
        return saved.problem == FileProblemKind::Changed ? kFileBusyStatus : 2;
    }
    const std::string what = before.empty()
                                 ? commandWords("unit_added", {placedTag, after})
                                 : commandWords("unit_replaced", {placedTag, before, after});
    const std::string summary = commandWords(units == 1 ? OwnTextKey("one_unit_in_project")
                                                        : OwnTextKey("units_in_project"),
                                             {what, std::to_string(units)});
    // The summary goes to stdout. A notice about changed units goes to stderr, and the status
    // stays 0.
    std::printf("%s\n", summary.c_str());
    if (othersChanged) {
        printLine(name, othersChanged->text + " " +
                            std::string(ownText("saved_with_todays_results", languageCode)));
    }
    return 0;
}

} // namespace

// Keeps the three App pointers in `command`, so runProjectCommand can ask which one was parsed.
// The project's own FILE is optional, so "new" and "add" can run without it.
CLI::App* addProjectCommand(CLI::App& app, ProjectCommand& command) {
    CLI::App* project = command.schedule = app.add_subcommand(
        "project", "A project file's schedule, recomputed; new and add build a project.");
    project->add_option("FILE", command.file, "the project file (.rooftop)")
        ->check(aValue())
        ->type_name("FILE");
    auto* json = project->add_flag("--json", command.json, "one JSON object instead of the table");
    auto* csv = project
                    ->add_flag("--csv", command.csv,
                               "one row a unit as CSV (';' between fields with a comma locale)")
                    ->excludes(json);
    project
        ->add_option("--xlsx", command.xlsx,
                     "write the schedule to an Excel workbook (.xlsx) instead of printing it: "
                     "figures as numbers, the totals as formulas, a sheet of the project's "
                     "details and one of notices")
        ->check(aValue())
        ->type_name("FILE")
        ->excludes(json)
        ->excludes(csv);
    addReadingOptions(*project, command.reading, false);
    project->footer("Opens the project as the desktop program does: every unit is computed again "
                    "and compared with the results the file saved.\n"
                    "Exit status: 0 when every unit gives its saved results, 1 when a unit has "
                    "no result or its results changed, 2 for bad usage or a file that is no "
                    "project or cannot be read.");

    command.create = project->add_subcommand("new", "Makes a new project file.");
    command.create->add_option("FILE", command.file, "the project file to make")
        ->required()
        ->check(aValue())
        ->type_name("FILE");
    command.create->add_option("--name", command.name, "the project's name")
        ->check(aValue())
        ->type_name("TEXT");
    command.create
        ->add_option("--client", command.client, "the client, as the data sheet prints it")
        ->check(aValue())
        ->type_name("TEXT");
    command.create
        ->add_option("--reference", command.reference, "the site or the client's reference")
        ->check(aValue())
        ->type_name("TEXT");
    command.create->add_option("--notes", command.notes, "notes")
        ->check(aValue())
        ->type_name("TEXT");
    addReadingOptions(*command.create, command.reading, false);
    command.create->footer("An existing file is left alone. A file another program holds is "
                           "waited for up to 5 seconds.\n"
                           "Exit status: 0 when the file is written, 3 when another program "
                           "holds it or its lock cannot be taken, 2 otherwise.");

    command.add = project->add_subcommand(
        "add", "Computes one unit and adds it to a project, or updates the unit of its tag.");
    command.add->add_option("FILE", command.file, "the project file")
        ->required()
        ->check(aValue())
        ->type_name("FILE");
    command.add
        ->add_option("--tag", command.tag,
                     "the unit's tag (default: the next tag no unit has, RTU-1, RTU-2, ...); "
                     "tags that read alike (\"rtu-1\", \"RTU-1\") are one tag")
        ->check(aValue())
        ->type_name("TAG");
    // --replace is accepted only together with --tag, since the default tag is always one that no
    // unit has.
    command.add
        ->add_flag("--replace", command.replace,
                   "replace the unit that has the tag already, in its place")
        ->needs("--tag");
    // --quantity accepts whole numbers from 1 to kMaxQuantity.
    addCountOption(*command.add, "--quantity", command.quantity, 1, kMaxQuantity,
                   "how many machines (default: 1, or what the unit of this tag has)")
        ->type_name("N");
    addPointOptions(*command.add, command.fields);
    addRatingPowerOptions(*command.add, command.powers);
    addReadingOptions(*command.add, command.reading, false);
    command.add->footer("The unit is computed as its calculation screen's Calculate command "
                        "computes it; a unit without a result is not added. The fans' and "
                        "controls' powers put the schedule's IEER on the unit basis; a unit "
                        "replaced by the same model keeps its powers unless new ones are given. "
                        "A tag holds no "
                        "invisible or direction-control characters and no white space but "
                        "single blanks between words. The file is held from its reading to its "
                        "writing; a file another program holds is waited for up to 5 seconds.\n"
                        "Exit status: 0 when the file is written, 1 when the unit has no "
                        "result, 2 for bad usage (a tag some unit has, without --replace), or "
                        "a file that is no project, cannot be read or cannot be written, 3 when "
                        "another program holds the file or changed it meanwhile, or its lock "
                        "cannot be taken (nothing is written: run it again once the reason "
                        "is seen to).");
    return project;
}

int runProjectCommand(const ProjectCommand& command) {
    // The three subcommands write into the same `file`, so an empty name is refused by name for
    // "new" and "add".
    if ((command.create->parsed() || command.add->parsed()) && command.file.empty()) {
        return usageError(std::string(kCommand) + (command.create->parsed() ? " new" : " add"),
                          std::string(commandWords("file_name_empty")));
    }
    // The schedule's file and options belong to it alone.
    if ((command.create->parsed() || command.add->parsed()) &&
        (command.json || command.csv || !command.xlsx.empty() ||
         command.schedule->count("FILE") > 0)) {
        return usageError(kCommand, std::string(commandWords("schedule_options_alone")));
    }
    if (command.create->parsed()) {
        return createProject(command);
    }
    if (command.add->parsed()) {
        return addUnit(command);
    }
    if (command.file.empty()) {
        return usageError(kCommand, std::string(commandWords("give_project_file")));
    }
    // A workbook cannot go to stdout, so "-" is refused instead of being taken as a file name.
    if (command.xlsx == "-") {
        return usageError(kCommand, std::string(commandWords("xlsx_to_a_file")));
    }
    return showSchedule(command);
}

} // namespace rooftop::cli
