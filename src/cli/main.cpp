// rooftop-calc: the Calculate command of a calculation screen, from the shell.
#include "cli/batch.h"
#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "cli/command_words.h"
#include "cli/file_streams.h"
#include "cli/outcome_output.h"
#include "cli/suggestions.h"
#include "core/data/model_catalogue.h"
#include "core/files/regular_file.h"
#include "core/files/replacing_file.h"
#include "core/texts/file_texts.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace {

using namespace rooftop;
using namespace rooftop::cli;

// The program's name, put before each message written to standard error and passed to usageError.
constexpr const char* kCommand = "rooftop-calc";

// Prints one row for each model and refrigerant pair that lookupModel finds, by walking every
// series, size and refrigerant and skipping the pairs it does not find. The captions come from the
// command line's words. The exit status is always 0.
int printCatalogue() {
    const auto caption = [](OwnTextKey key) { return std::string(commandWords(key)); };
    std::printf("%-14s %-7s %-13s %-13s %-13s %9s %8s\n", caption("model").c_str(),
                caption("refrigerant_abbreviated").c_str(), caption("compressors_1_2").c_str(),
                caption("compressors_3_4").c_str(), caption("coil").c_str(),
                caption("air_m3h").c_str(), caption("price").c_str());
    for (std::string_view series : kSeriesNames) {
        for (int size : kSizes) {
            const std::string model = modelText(series, size);
            for (Refrigerant refrigerant : kRefrigerants) {
                ModelRecord record;
                if (!lookupModel(model, refrigerant, record)) {
                    continue;
                }
                const std::string pair1(record.compressor1Code);
                // The second pair's code is shown only when compressor3Fitted is 1; otherwise the
                // column holds "-".
                const std::string pair2 =
                    record.compressor3Fitted == 1 ? std::string(record.compressor3Code) : "-";
                std::printf("%-14s %-7s %-13s %-13s %-13s %9.0f %8.0f\n", model.c_str(),
                            std::string(refrigerantText(refrigerant)).c_str(), pair1.c_str(),
                            pair2.c_str(), std::string(record.coilCode).c_str(),
                            record.nominalAirFlow, record.price);
            }
        }
    }
    return 0;
}

// On a terminal: a bar when the input's size is known, the rows done otherwise.
struct ProgressBar {
    // The input's size in bytes. It stays 0 for standard input or an already open stream, whose
    // size is unknown, and then the bar gives way to a bare count of rows.
    std::uint64_t inputBytes = 0;

    // Each call redraws the same line of standard error from its start with '\r'. The bar fills in
    // proportion to the bytes read: with kWidth 40, 250 of 1000 bytes give 10 marks and 30 spaces.
    // The min keeps reads past the known size at 40 marks.
    void operator()(const BatchProgress& at) const {
        constexpr int kWidth = 40;
        const std::string rows = commandWords("rows_done", {std::to_string(at.rows)});
        if (inputBytes == 0) {
            std::fprintf(stderr, "\r%s", rows.c_str());
            return;
        }
        const auto filled = static_cast<int>(std::min<std::uint64_t>(
            kWidth, at.bytesRead * static_cast<std::uint64_t>(kWidth) / inputBytes));
        // The precision cuts the literal's 40 '#' down to `filled`, and the empty field pads the
        // remaining kWidth - filled places with spaces.
        std::fprintf(stderr, "\r[%.*s%*s] %s", filled, "########################################",
                     kWidth - filled, "", rows.c_str());
    }
};

// Once, before any row: a column that is no option may be one misspelt.
void noteCarried(const std::vector<std::string>& carried) {
    // The point options are the candidates for a near-miss suggestion after each carried column's
    // name. The names are joined with ", " into one message.
    const std::vector<std::string> options(kPointOptions.begin(), kPointOptions.end());
    std::string names;
    for (const std::string& name : carried) {
        names += (names.empty() ? "" : ", ") + quotedExcerpt(name) +
                 didYouMeanAfterName(trimmed(name), options);
    }
    std::fprintf(stderr, "%s: %s\n", kCommand,
                 commandWords("columns_carried_through", {names}).c_str());
}

// The result rows go to a temporary file beside the output, renamed over it
// once complete: a batch that stops, or is stopped by a signal, leaves no
// half-written file, and the input may be the output. A name that is no
// plain file is refused before anything is computed ("-" is standard output).
int runBatchFiles(const PointCommand& command) {
    const int languageCode = languageCodeOf(command.reading.language);
    const auto say = [](const Message& message) {
        std::fprintf(stderr, "%s: %s\n", kCommand, message.text.c_str());
    };
    std::optional<ReadableFile> file;
    std::optional<DescriptorInput> reader;
    std::istream fromFile(nullptr);
    // Reading starts on standard input and moves to a DescriptorInput only when the input names
    // something other than "-".
    std::istream* in = &std::cin;
    std::uint64_t inputBytes = 0;
    // "-", and the names of the streams this process has open (a shell's
    // <(…)), are read as the streams they are: nothing there waits on an open.
    const int inputStream = command.input == "-" ? 0 : ownStreamDescriptor(command.input);
    // A descriptor above 0 is an open stream and is read directly. Below 0, the name is opened as
    // a file. 0 keeps std::cin.
    if (inputStream > 0) {
        reader.emplace(inputStream);
        fromFile.rdbuf(&*reader);
        in = &fromFile;
    } else if (inputStream < 0) {
        file.emplace(command.input);
        // An unreadable input ends with status 2 before the output is touched.
        if (file->problem()) {
            say(fileNotReadableMessage(command.input, file->problem(), languageCode));
            return 2;
        }
        // Only a file opened here has a known size, so only such a file gets a filling bar.
        inputBytes = file->size();
        reader.emplace(file->descriptor());
        fromFile.rdbuf(&*reader);
        in = &fromFile;
    }

    const bool toStdout = command.output == "-";
    std::optional<ReplacingFile> outFile;
    std::optional<ReplacingOutput> writer;
    std::ostream toFile(nullptr);
    // Reports why the output was not saved and returns 2. For a stream, pipe, device or socket it
    // adds the hint to use "-". It reads outFile, so it may only run once outFile holds a value.
    const auto notWritten = [&] {
        std::string why = fileProblemText(outFile->problem(), languageCode);
        switch (outFile->problem().kind) {
        case FileProblemKind::Stream:
        case FileProblemKind::NamedPipe:
        case FileProblemKind::Device:
        case FileProblemKind::Socket:
            why += " " + std::string(ownText("dash_for_standard_output", languageCode));
            break;
        default:
            break;
        }
        say(fileNotSavedMessage(command.output, why, outFile->problem().previousKept,
                                languageCode));
        return 2;
    };
    if (!toStdout) {
        outFile.emplace(command.output);
        // An empty write tests the output name before any row is computed, so an output that
        // cannot be written costs no work.
        if (!outFile->write({})) {
            return notWritten();
        }
        writer.emplace(*outFile);
        toFile.rdbuf(&*writer);
    }
    std::ostream& out = toStdout ? std::cout : toFile;

    BatchSettings settings;
    settings.reading = command.reading;
    // A --jobs of 0 or less means one job for each hardware thread. hardware_concurrency may
    // report 0, and max keeps at least one job.
    settings.jobs = command.jobs > 0
                        ? command.jobs
                        : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    settings.carried = noteCarried;
    // Progress is drawn only when standard error is a terminal, so redirected logs get no '\r'
    // lines.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    if (terminal) {
        settings.progress = ProgressBar{inputBytes};
    }
    BatchSummary summary;
    BatchError error;
    const bool done = runBatch(*in, out, settings, summary, error);
    // Ends the progress line so that the summary starts on a line of its own.
    if (terminal && summary.rows > 0) {
        std::fputc('\n', stderr);
    }
    // Output failures are checked before the batch's own result, so a write error is reported as
    // the file not saved rather than as a batch error.
    if (outFile && outFile->problem()) {
        return notWritten();
    }
    if (!done) {
        // A non-zero reader error means the input broke off during reading, not that its content
        // was refused.
        if (reader && reader->error() != 0) {
            // The file broke off: named with the system's reason, as one
            // that cannot be opened is.
            const int reason = reader->error();
            say(fileNotReadableMessage(command.input,
                                       {FileProblemKind::System, std::strerror(reason), reason},
                                       languageCode));
            return 2;
        }
        std::fprintf(stderr, "%s: %s: %s\n", kCommand, command.input.c_str(), error.text.c_str());
        return 2;
    }
    if (outFile) {
        // The flush pushes the buffered rows into the temporary file. A stream left bad, or a
        // failed commit, means the old output stays in place and status 2 is returned.
        toFile.flush();
        if (!toFile || !outFile->commit()) {
            return notWritten();
        }
    }
    std::fprintf(stderr, "%s\n", summaryText(summary).c_str());
    // 0 only when every row had a result, 1 when some had none; 2 is reserved for the problems
    // handled above.
    return summary.withResult == summary.rows ? 0 : 1;
}

// --input and --output choose the batch and must come together. In a batch, point fields, --json
// and --states are refused because the points come from the input. Without them, a single point is
// built from the fields and computed.
int runPoint(const PointCommand& command) {
    if (!command.input.empty() || !command.output.empty()) {
        if (command.input.empty() || command.output.empty()) {
            return usageError(kCommand, std::string(commandWords("input_output_together")));
        }
        if (!command.fields.empty() || command.json) {
            return usageError(kCommand, std::string(commandWords("batch_points_from_input")));
        }
        if (command.states) {
            return usageError(kCommand, std::string(commandWords("states_with_one_point")));
        }
        return runBatchFiles(command);
    }
    if (command.fields.empty()) {
        return usageError(kCommand, std::string(commandWords("give_a_model")));
    }
    const auto request = buildRequest(command.fields, command.reading);
    // A field that cannot be read is a usage error, named with its option prefix "--".
    if (const auto* bad = std::get_if<RequestError>(&request)) {
        return usageError(kCommand, describe(*bad, "--"));
    }
    const CalculationRequest& req = std::get<CalculationRequest>(request);
    const CalculationOutcome outcome = calcola(req, ReportData{});
    const MessageLanguage language = command.reading.language;
    std::string text = command.json ? outcomeJsonText(req, outcome, language)
                                    : outcomeTable(req, outcome, language);
    // The air states follow only the text table. The JSON form already carries them under
    // "states".
    if (command.states && !command.json) {
        text += statesTable(req, outcome);
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    // 0 with a result, 1 when the point has none.
    return outcome.hasResult() ? 0 : 1;
}

} // namespace

// With no arguments, the help goes to standard error and the status is 2. parseCommandLine returns
// a status when the program must stop right there.
int main(int argc, char** argv) {
    CommandLine line;
    CLI::App& app = line.app;
    const PointCommand& point = line.point;

    if (argc < 2) {
        std::fputs(app.help().c_str(), stderr);
        return 2;
    }
    if (const std::optional<int> status = parseCommandLine(app, argc, argv)) {
        return *status;
    }
    const std::vector<CLI::App*> chosen = app.get_subcommands();
    // Point options belong to the bare command, so they are refused once a subcommand is chosen.
    if (!chosen.empty() && (!point.fields.empty() || point.json || point.states ||
                            !point.input.empty() || !point.output.empty())) {
        return usageError(kCommand, std::string(commandWords("point_options_after_subcommand")));
    }
    if (chosen.empty()) {
        return runPoint(point);
    }
    // The catalogue and project schedule are matched by their App pointers, map and rating by
    // name. Any other subcommand is taken as selection.
    if (chosen.front() == line.catalogue) {
        return printCatalogue();
    }
    if (chosen.front()->get_name() == "map") {
        return runMapCommand(line.map);
    }
    if (chosen.front()->get_name() == "rating") {
        return runRatingCommand(line.rating);
    }
    if (chosen.front() == line.project.schedule) {
        return runProjectCommand(line.project);
    }
    return runSelectCommand(line.select);
}
